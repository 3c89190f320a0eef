// Drawing cost with the software renderer into an offscreen target: 5 000 sprites from one atlas with
// whole-pixel edges against the float-edged drawing they replaced, SDL's render batching on against off
// (all drawn every frame, the static layer off), and the title screen at 540 x 960 as the game draws it
// against float edges without kept stretched pictures. Building the same frames headless is the floor
// under each.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <SDL2/SDL.h>
#include <unistd.h>

#include "bench/game_files.h"
#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/online/account/title_scene.h"
#include "game/registry/game_start.h"

namespace {

constexpr int kSprites = 5000;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A 256 x 256 atlas of sixteen 64 x 64 cells in different colours.
std::shared_ptr<engine::Texture> MakeAtlas() {
  auto atlas = std::make_shared<engine::Texture>("atlas", 256, 256);
  std::uint32_t* px = atlas->pixels();
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const int cell = (y / 64) * 4 + x / 64;
      const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(cell * 15),
                                    static_cast<std::uint8_t>(255 - cell * 12),
                                    static_cast<std::uint8_t>((x ^ y) & 0xff), 255};
      std::memcpy(&px[y * 256 + x], rgba, 4);
    }
  }
  return atlas;
}

void BuildScene(engine::Runtime& runtime) {
  auto atlas = MakeAtlas();
  engine::GameObject& cam = runtime.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<engine::Camera>().SetOrthographicSize(4.8f);
  for (int i = 0; i < kSprites; ++i) {
    const int cell = i % 16;
    auto sprite = engine::Sprite::Create(
        atlas, {static_cast<float>(cell % 4 * 64), static_cast<float>(cell / 4 * 64), 64, 64}, {0.5f, 0.5f},
        100);
    engine::GameObject& go = runtime.CreateObject("s");
    go.transform().SetPosition({(i * 37 % 540) / 100.0f - 2.7f, (i * 53 % 960) / 100.0f - 4.8f, 0});
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    r.SetSprite(sprite);
    r.SetSortingOrder(i % 7);
  }
}

void RunFrames(benchmark::State& state, std::unique_ptr<engine::RenderBackend> backend) {
  engine::Screen::SetSize(kWidth, kHeight);
  engine::Runtime runtime;
  runtime.AddSystem<engine::RenderSystem>(std::move(backend));
  BuildScene(runtime);
  runtime.Step();  // uploads the atlas
  for (auto _ : state) runtime.Step();
  state.SetItemsProcessed(state.iterations() * kSprites);
  state.counters["sprites_per_ms"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kSprites / 1000.0, benchmark::Counter::kIsRate);
}

// The floor: sorting and building the frame without drawing a pixel.
void BM_BuildFrameHeadless(benchmark::State& state) {
  RunFrames(state, std::make_unique<engine::HeadlessBackend>());
}
BENCHMARK(BM_BuildFrameHeadless)->Unit(benchmark::kMillisecond);

// Arguments: whole-pixel edges (0 is the float-edged baseline), batching.
void BM_SoftwareDraw(benchmark::State& state) {
  engine::SdlDrawOptions options;
  options.wholePixelEdges = state.range(0) != 0;
  options.batching = state.range(1) != 0;
  options.keepStaticLayer = false;  // these sprites never move: every one is drawn, every frame
  auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight, options);
  if (!backend) {
    state.SkipWithError("no software renderer");
    return;
  }
  state.SetLabel(std::string(options.wholePixelEdges ? "whole-pixel edges" : "float edges") +
                 (options.batching ? ", batching on" : ", batching off"));
  RunFrames(state, std::move(backend));
}
BENCHMARK(BM_SoftwareDraw)->Args({0, 1})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond);

// The same sprites through an OpenGL renderer (Mesa's, under SDL's offscreen video driver), where
// batching is what SDL's draw-call merging rests on. Argument: batching.
void BM_AcceleratedDraw(benchmark::State& state) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") != 0) {
    state.SkipWithError("needs SDL_VIDEODRIVER=offscreen");
    return;
  }
  SDL_Window* window =
      SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  engine::SdlDrawOptions options;
  options.batching = state.range(0) != 0;
  options.keepStaticLayer = false;
  auto backend = window ? engine::SdlRenderBackend::ForWindow(window, options) : nullptr;
  SDL_RendererInfo info{};
  if (!backend || SDL_GetRendererInfo(backend->renderer(), &info) != 0 ||
      (info.flags & SDL_RENDERER_ACCELERATED) == 0) {
    state.SkipWithError("no accelerated renderer");
  } else {
    state.SetLabel(std::string(info.name) + (options.batching ? ", batching on" : ", batching off"));
    RunFrames(state, std::move(backend));
  }
  backend.reset();
  if (window) SDL_DestroyWindow(window);
}
BENCHMARK(BM_AcceleratedDraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The title screen in English at 540 x 960, after it has settled.
void RunTitleFrames(benchmark::State& state, std::unique_ptr<engine::RenderBackend> backend) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("pethouse-render-bench-" + std::to_string(::getpid()));
  game::GameSettings::Set(engine::Settings::FromJson(R"({"webServer":"http://127.0.0.1:9"})"));
  game::GameServices::Start(folder);
  game::ResetRunState();
  game::CurrentLanguage::ArchivoTarget() = bench::SourceText("content/lang/lang.xml");
  engine::assets::Resources::SetSearchFolder(bench::ResourcesFolder());
  engine::Screen::SetSize(kWidth, kHeight);
  {
    engine::Runtime runtime;
    runtime.AddSystem<engine::RenderSystem>(std::move(backend));
    runtime.RegisterScene("MainTitle", game::BuildMainTitle);
    game::Lenguajes::lenguaje() = "English";
    runtime.LoadScene("MainTitle");
    runtime.RunFrames(10);
    for (auto _ : state) runtime.Step();
  }
  game::GameServices::Stop();
  std::filesystem::remove_all(folder);
  engine::Pictures::ClearCache();
  game::ResetRunState();
}

// Argument 0: headless; 1: float edges, pictures stretched every frame (the baseline); 2: whole-pixel
// edges; 3: whole-pixel edges and stretched pictures kept; 4: and the static layer (as the game draws).
void BM_TitleFrame(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  if (mode == 0) {
    state.SetLabel("headless");
    return RunTitleFrames(state, std::make_unique<engine::HeadlessBackend>());
  }
  engine::SdlDrawOptions options;
  options.wholePixelEdges = mode >= 2;
  options.keepScaledPictures = mode >= 3;
  options.keepStaticLayer = mode >= 4;
  auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight, options);
  if (!backend) {
    state.SkipWithError("no software renderer");
    return;
  }
  state.SetLabel(mode == 1   ? "float edges, stretched every frame"
                 : mode == 2 ? "whole-pixel edges, stretched every frame"
                 : mode == 3 ? "whole-pixel edges, stretched pictures kept"
                             : "as the game draws: and the static layer");
  RunTitleFrames(state, std::move(backend));
}
BENCHMARK(BM_TitleFrame)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
