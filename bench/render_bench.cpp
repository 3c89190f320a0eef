// Drawing cost: 5 000 sprites from one atlas per frame with the software renderer into an offscreen
// target, with SDL's render batching on against off in the same run, beside the cost of building the
// frame alone (headless) as the baseline.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"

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

// The baseline: sorting and building the frame without drawing a pixel.
void BM_BuildFrameHeadless(benchmark::State& state) {
  RunFrames(state, std::make_unique<engine::HeadlessBackend>());
}
BENCHMARK(BM_BuildFrameHeadless)->Unit(benchmark::kMillisecond);

void BM_SoftwareDraw(benchmark::State& state) {
  const bool batching = state.range(0) != 0;
  auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight, batching);
  if (!backend) {
    state.SkipWithError("no software renderer");
    return;
  }
  state.SetLabel(batching ? "batching on" : "batching off");
  RunFrames(state, std::move(backend));
}
BENCHMARK(BM_SoftwareDraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
