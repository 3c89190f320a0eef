// Friend panel costs for a long-played account with 5 000 friends: the list build at scene start, one
// search keystroke with its page redraw, a page turn, and the import of a 5 000-entry follow list
// (decrypt, split, append, build), against a plain scan of the same entries for the same word.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/crypto/reply_cipher.h"
#include "engine/render/render_backend.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/morvel_crypto.h"
#include "game/online/social/friend_panel.h"
#include "game/online/social/friends.h"
#include "game/registry/game_start.h"

namespace {

constexpr int kFriends = 5000;
constexpr const char* kPhrase = "benchPhrase";

std::string Entry(int i) {
  return "ID:" + std::to_string(1000 + i) +
         "|genero:F|color:7|cabeza:3|orejas:12|cejas:2|ojos:54|nariz:31|boca:12|patron:4|pestanas:21|"
         "visitado:0|"
         "colorCeja:-271426|mutualidad:0|Siguiendo:player" +
         std::to_string(i) + "|nombre:Pet " + std::to_string(i % 97);
}

std::vector<std::string> Entries() {
  std::vector<std::string> entries;
  for (int i = 0; i < kFriends; ++i) entries.push_back(Entry(i));
  return entries;
}

// A house canvas with the friend panel over a save of 5 000 friends, the panel open on page 1.
struct Stage {
  engine::Runtime runtime;
  game::Friends* friends = nullptr;
  game::DataInicialization* data = nullptr;
  Stage() {
    game::InstallGame(runtime, nullptr);
    runtime.RegisterScene("Bench", [this](engine::Scene& scene) {
      game::ui::MakeCamera(scene);
      auto& canvas = game::ui::MakeCanvas(scene);
      auto& managers = scene.CreateObject("Managers");
      data = &managers.AddComponent<game::DataInicialization>();
      data->amis = Entries();
      data->friendsChecked = true;
      friends = &game::BuildFriendPanel(canvas.transform(), managers, nullptr);
    });
    runtime.LoadScene("Bench");
    runtime.RunFrames(1);
    friends->InstanciaCasillasSeguidores();
    friends->ActivaPanelAmigos();
    runtime.RunFrames(1);
  }
};

Stage& SharedStage() {
  static Stage* stage = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return new Stage();
  }();
  return *stage;
}

void BM_ListBuild(benchmark::State& state) {
  Stage& stage = SharedStage();
  for (auto _ : state) {
    stage.friends->InstanciaCasillasSeguidores();
    stage.friends->ActivaPanelAmigosRegalos();
    state.PauseTiming();
    stage.runtime.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ListBuild)->Unit(benchmark::kMicrosecond);

// The keystrokes of typing "pet 4" and taking it back.
const std::vector<std::string> kTyping = {"p", "pe", "pet", "pet ", "pet 4", "pet ", "pet", "pe", "p", ""};

void BM_SearchKeystroke(benchmark::State& state) {
  Stage& stage = SharedStage();
  std::size_t k = 0;
  for (auto _ : state) {
    stage.friends->BusquedaAmigos(kTyping[k++ % kTyping.size()]);
    state.PauseTiming();
    stage.runtime.Step();  // the old tiles go at the end of the frame
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

void BM_PageTurn(benchmark::State& state) {
  Stage& stage = SharedStage();
  stage.friends->BusquedaAmigos("");
  int turns = 0;
  for (auto _ : state) {
    stage.friends->CambiaPagina(turns++ % 40 < 20 ? "derecha" : "izquierda");
    state.PauseTiming();
    stage.runtime.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMicrosecond);

void BM_Import(benchmark::State& state) {
  Stage& stage = SharedStage();
  std::string plain;
  for (const std::string& entry : Entries()) plain += entry + ";";
  const std::string reply = engine::crypto::EncryptReply(kPhrase, plain);
  for (auto _ : state) {
    state.PauseTiming();
    stage.data->amis.clear();
    state.ResumeTiming();
    const std::optional<std::string> decrypted = game::MorvelCrypto::TryDecryptReply(reply, kPhrase);
    stage.friends->ImportaSeguidores(*decrypted);
    stage.friends->InstanciaCasillasSeguidores();
    stage.friends->ActivaPanelAmigosRegalos();
    state.PauseTiming();
    stage.runtime.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

// Baseline: one keystroke as a bare loop over the same entries, lower-casing ASCII.
void BM_PlainScan(benchmark::State& state) {
  const std::vector<std::string> entries = Entries();
  std::size_t k = 0;
  for (auto _ : state) {
    const std::string& word = kTyping[k++ % kTyping.size()];
    std::vector<const std::string*> found;
    std::string lower;
    for (const std::string& entry : entries) {
      lower.assign(entry);
      for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
      if (lower.find(word) != std::string::npos) found.push_back(&entry);
    }
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMicrosecond);

}  // namespace
