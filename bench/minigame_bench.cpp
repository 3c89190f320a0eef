// A frame of a dig area (23 plots, the clods flying and the pet digging) and of the fishing spot (the hook
// bobbing on the water under its line), headless and drawn by the software renderer at 540 x 960, each
// against the same scene empty: the plots, clods and notices, or the hook and its line, switched off, in
// alternating blocks so both see the same load. The goals are printed at the end, one line each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "bench/goal_lines.h"
#include "engine/anim/animator.h"
#include "engine/assets/package_archive.h"
#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "engine/platform/settings.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "game/core/world/motions.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/digging/dig_parts.h"
#include "game/minigames/digging/digging.h"
#include "game/minigames/fishing/fishing.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/registry/game_start.h"

namespace {

// Measures what the active parts of two minigame scenes add to a frame. Each benchmark builds a
// MinigameRun, which prepares the settings, services, data package, save and runtime, and must
// check ok() before loading its scene. It then finds the scene's main component and hands
// AlternateFrames a function that switches the parts off and on. The medians of both states and
// their ratio end up in the benchmark's counters, and main pairs each variant with its goal.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Reads the file byte for byte. A file that can't be opened gives an empty string, which the JSON
// parse of the settings answers with an exception.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A game run with the built resources and the content build's data package, and a player's save.
class MinigameRun {
 public:
  // Sets up process-wide state (settings, services, language, item data, screen size), so only one
  // run may exist at a time. The process id in the folder name keeps benchmarks running side by
  // side out of each other's files.
  explicit MinigameRun(bool drawn)
      : folder_(std::filesystem::temp_directory_path() /
                ("pethouse-minigame-bench-" + std::to_string(::getpid()))) {
    auto settings =
        nlohmann::json::parse(ReadText(std::filesystem::path(PETHOUSE_SOURCE_DIR) / "config/settings.json"));
    // Points the game's web server at this machine, so the measurement doesn't depend on a remote
    // one.
    settings["webServer"] = "http://127.0.0.1:9";
    game::GameSettings::Set(engine::Settings::FromJson(settings.dump()));
    game::GameServices::Start(folder_);
    game::ResetRunState();
    game::GameManager::Current().savingTip = true;
    game::CurrentLanguage::ArchivoTarget() =
        ReadText(std::filesystem::path(PETHOUSE_SOURCE_DIR) / "content/lang/lang.xml");
    game::CurrentLanguage::Change("English");
    engine::assets::Resources::SetSearchFolder(std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources");
    const auto storage = std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33";
    data_ = std::make_shared<engine::assets::Package>(
        "data", 1, engine::assets::PackageArchive::FromFile(storage / "data"));
    game::ItemDB::data() = data_;
    // ReadDataFiles gives a true value on failure, hence the negation.
    ok_ = !game::ItemDB::ReadDataFiles(*data_, game::GameSettings::DataKey(),
                                       game::GameSettings::SecondDataKey());
    engine::Screen::SetSize(kWidth, kHeight);
    std::unique_ptr<engine::RenderBackend> backend;
    if (drawn)
      backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
    else
      backend = std::make_unique<engine::HeadlessBackend>();
    // Must come before the backend is moved into InstallGame, since the move leaves the pointer
    // empty. Offscreen may give no backend, and that turns ok_ false as well; the constructor
    // still runs to its end, so callers learn of it only through ok().
    ok_ = ok_ && backend;
    runtime = std::make_unique<engine::Runtime>();
    game::InstallGame(*runtime, std::move(backend));
    // Created outside the benchmark scene and marked to outlive scene loads, so NextScene is still
    // there after LoadScene.
    engine::GameObject& kept = runtime->CreateObject("Database");
    kept.AddComponent<game::NextScene>();
    runtime->DontDestroyOnLoad(kept);
    game::SAVEDATA save;
    save.Color = 8;
    save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
    save.tutorialHecho = true;
    save.Coins = 10000;
    // The save is in the preferences before a benchmark loads its scene. It is encrypted with the
    // same DataKey that was passed to ReadDataFiles.
    game::GameServices::Prefs().SetString(
        game::kSaveDataKey, game::EncryptToHexText(game::WriteSaveJson(save), game::GameSettings::DataKey()));
  }
  // The runtime goes first, while the item data, services and folder its objects may use still
  // exist. The services stop before their folder is deleted.
  ~MinigameRun() {
    runtime.reset();
    game::ItemDB::data().reset();
    game::ItemDB::Catalogue().Clear();
    game::GameServices::Stop();
    std::filesystem::remove_all(folder_);
    engine::Pictures::ClearCache();
  }
  bool ok() const { return ok_; }

  std::unique_ptr<engine::Runtime> runtime;

 private:
  std::filesystem::path folder_;
  std::shared_ptr<engine::assets::Package> data_;
  bool ok_ = false;
};

// Takes a copy because nth_element reorders the values. With an even count it gives the upper of
// the two middle values: 4, 1, 3, 2 gives 3. An empty list gives 0. A few stalled frames hardly
// move a median, as they would a mean.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// Frames alternately with the scene's parts off (the baseline) and on, in blocks.
template <class Switch>
void AlternateFrames(benchmark::State& state, engine::Runtime& runtime, Switch&& turn) {
  // Timed frames per block: 40 iterations give 200 samples with the parts off and 200 with them
  // on.
  constexpr int kBlock = 5;
  std::vector<double> off, on;
  for (auto _ : state) {
    double onBlock = 0;
    for (const bool enabled : {false, true}) {
      turn(enabled);
      // This frame is not timed, so the cost of the switch itself stays out of both sets of
      // samples.
      runtime.Step();
      for (int i = 0; i < kBlock; ++i) {
        const auto start = std::chrono::steady_clock::now();
        runtime.Step();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        (enabled ? on : off).push_back(seconds);
        if (enabled) onBlock += seconds;
      }
    }
    // The reported time is the mean of the block with the parts on; the baseline frames show up
    // only in the counters. It takes effect because the benchmarks are registered with
    // UseManualTime.
    state.SetIterationTime(onBlock / kBlock);
  }
  // The last block already ran with the parts on; this leaves the scene whole whatever the loop
  // did.
  turn(true);
  state.counters["off_ms"] = Median(off) * 1e3;
  state.counters["on_ms"] = Median(on) * 1e3;
  // For example, 2 ms off and 5 ms on give 2.5. A baseline median of 0 gives 0 instead of a
  // division by zero.
  state.counters["ratio"] = Median(off) > 0 ? Median(on) / Median(off) : 0;
}

// References that no longer lead to an object are skipped.
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
  for (const auto& ref : objects)
    if (engine::GameObject* object = ref.Get()) object->SetActive(shown);
}

// Argument: headless or drawn. The forest with its 23 plots while the pet digs one, its clods flying.
void BM_DigAreaFrame(benchmark::State& state) {
  const bool drawn = state.range(0) == 1;
  MinigameRun run(drawn);
  if (!run.ok()) return state.SkipWithError("no data package or no software renderer");
  run.runtime->LoadScene(game::scenes::kLostForest);
  run.runtime->RunFrames(3);
  auto* area = run.runtime->FindObjectOfType<game::DigArea>();
  // The plot count is checked because the goal and the label speak of 23 plots; another layout
  // would give a figure that can't be compared.
  if (!area || area->plotsExcavacion.size() != 23) return state.SkipWithError("the forest did not open");
  area->EstadoPanelExcabacion(false);
  if (auto* driver = run.runtime->FindObjectOfType<game::PetAnimationsManager>())
    if (engine::Animator* machine = driver->MascotaAnimator.Get()) machine->SetTrigger("PetDigging");
  // Lets the trigger take hold and the animation get going before the first measured block.
  run.runtime->RunFrames(20);
  state.SetLabel(std::string(drawn ? "software 540x960, " : "headless, ") + "23 plots, clods, digging pet");
  AlternateFrames(state, *run.runtime, [&](bool on) {
    ShowAll(area->plotsExcavacion, on);
    // Shown again, each clod is pushed and flies for 0.4 s, as in a dig.
    ShowAll(area->tierrasExcavacion, false);
    // With on true, the pair of calls gives each clod a fresh activation even if it was already
    // shown; with on false both calls hide it.
    ShowAll(area->tierrasExcavacion, on);
  });
}
// The iteration count is fixed, so both variants collect equally many samples however long a frame
// takes.
BENCHMARK(BM_DigAreaFrame)->Arg(0)->Arg(1)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

// Argument: headless or drawn. The spot with the hook bobbing on the water under its line.
void BM_FishingFrame(benchmark::State& state) {
  const bool drawn = state.range(0) == 1;
  MinigameRun run(drawn);
  if (!run.ok()) return state.SkipWithError("no data package or no software renderer");
  run.runtime->LoadScene(game::scenes::kFishing);
  run.runtime->RunFrames(70);
  auto* spot = run.runtime->FindObjectOfType<game::Fishing>();
  // Both the component and its hook are needed, as the switch below works on the hook directly.
  if (!spot || !spot->anzuelo.Get()) return state.SkipWithError("the fishing spot did not open");
  // Bobbing is turned on directly here, without playing through a cast.
  spot->lanzarAnzuelo->Bobbing()->SetEnabled(true);
  state.SetLabel(std::string(drawn ? "software 540x960, " : "headless, ") + "hook bobbing under its line");
  AlternateFrames(state, *run.runtime, [&](bool on) {
    // Hook and line are switched together, so the baseline shows neither.
    spot->anzuelo->SetActive(on);
    spot->HiloCana->SetActive(on);
  });
}
BENCHMARK(BM_FishingFrame)->Arg(0)->Arg(1)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The ending /0 or /1 is the benchmark's argument, headless or drawn. Each goal of 3.0 is for
  // the ratio of the two medians, not for a time, so it depends less on the speed of the machine.
  return bench::RunWithGoals(argc, argv,
                             {{"headless dig area frame, against the area empty", "BM_DigAreaFrame/0", 3.0},
                              {"drawn dig area frame, against the area empty", "BM_DigAreaFrame/1", 3.0},
                              {"headless fishing frame, against the spot empty", "BM_FishingFrame/0", 3.0},
                              {"drawn fishing frame, against the spot empty", "BM_FishingFrame/1", 3.0}});
}
