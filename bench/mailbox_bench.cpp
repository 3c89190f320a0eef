// Mailbox costs for 500 waiting gifts: the reply read whole (decrypt, split, every record) with the grid
// rebuilt, a frame of the open panel scrolled, against the decryption of the same reply alone.
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/crypto/reply_cipher.h"
#include "engine/render/render_backend.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/morvel_crypto.h"
#include "game/items/catalogue/item_db.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/mailbox_panels.h"
#include "game/registry/game_start.h"

namespace {

// Builds one long reply and feeds it to a live GetGifts component, timing first the read and then
// frames in which the list is scrolled. Only the gifts value inside the reply is encrypted, under
// the same phrase that the stage sets as the component's password. The two panel benchmarks share
// one stage, built on first use, while the baseline works on the encrypted value alone.
constexpr int kGifts = 500;
constexpr const char* kPhrase = "benchPhrase";

// Every tenth record takes the other Tipo and ItemID, so 50 of the 500 carry item 305 and the rest
// 32002. For i = 10 the record begins ID:row10|Tipo:0|ItemID:305|Wrap:2|Cantidad:1.
std::string GiftsValue() {
  std::string records;
  for (int i = 0; i < kGifts; ++i)
    records += "ID:row" + std::to_string(i) + "|Tipo:" + (i % 10 == 0 ? "0" : "1") +
               "|ItemID:" + (i % 10 == 0 ? "305" : "32002") + "|Wrap:" + std::to_string(1 + i % 9) +
               "|Cantidad:" + std::to_string(1 + i % 5) + "|Fecha:1/2/2025 10:00:00 AM|Remitente:player" +
               std::to_string(i) + ";";
  return engine::crypto::EncryptReply(kPhrase, records);
}

// Messages and contents follow the order of the gift records, one of each per gift. A gift without
// content still gets an empty Contenido entry, so the counts stay equal; 72 of the 500 (i = 0, 7,
// ... 497) hold a shirt text.
std::string Reply() {
  std::string messages, contents;
  for (int i = 0; i < kGifts; ++i) {
    messages += "Mensaje:Happy day number " + std::to_string(i) + ";";
    contents += std::string("Contenido:") + (i % 7 == 0 ? "|type:customShirt|t:I love my pet" : "") + ";";
  }
  return "gifts:" + GiftsValue() + "|msg:" + messages + "|content:" + contents;
}

// A house canvas with the mailbox panel open.
struct Stage {
  engine::Runtime runtime;
  game::GetGifts* gifts = nullptr;
  Stage() {
    game::InstallGame(runtime, nullptr);
    std::ifstream file(std::string(PETHOUSE_SOURCE_DIR) + "/content/items/catalogue.json");
    std::stringstream catalogue;
    catalogue << file.rdbuf();
    game::ItemDB::Catalogue().Load(catalogue.str());
    // The lambda keeps this and sets gifts through it, so the Stage must stay at the address where
    // it was built.
    runtime.RegisterScene("Bench", [this](engine::Scene& scene) {
      game::ui::MakeCamera(scene);
      auto& canvas = game::ui::MakeCanvas(scene);
      auto& managers = scene.CreateObject("Managers");
      managers.SetTag(std::string(game::GetGifts::kTag));
      gifts = &managers.AddComponent<game::GetGifts>();
      gifts->password = kPhrase;
      game::BuildMailboxPanels(canvas.transform(), *gifts);
    });
    runtime.LoadScene("Bench");
    runtime.RunFrames(1);
    gifts->ActivaPanelRegalos();
    runtime.RunFrames(1);
  }
};

// Built on the first call and kept until the process ends; the log is silenced before the stage is
// built.
Stage& SharedStage() {
  static Stage* stage = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return new Stage();
  }();
  return *stage;
}

void BM_ReadAndRebuild(benchmark::State& state) {
  Stage& stage = SharedStage();
  const std::string reply = Reply();
  for (auto _ : state) {
    benchmark::DoNotOptimize(stage.gifts->LeeRespuesta(reply));
    // The frame that swaps the entries stays out of the measured time, but has to run each round
    // or the old entries would pile up.
    state.PauseTiming();
    stage.runtime.Step();  // the old entries go, the new ones start
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReadAndRebuild)->Unit(benchmark::kMillisecond);

void BM_ScrolledFrame(benchmark::State& state) {
  Stage& stage = SharedStage();
  stage.gifts->LeeRespuesta(Reply());
  stage.runtime.Step();
  float at = 0;
  for (auto _ : state) {
    // Climbs by 0.05 a frame and starts again at 0 once it has reached 1, so each frame shows
    // another part of the list.
    at = at >= 1 ? 0 : at + 0.05f;
    stage.gifts->scrollRegalos->SetVerticalNormalizedPosition(at);
    stage.runtime.Step();
  }
}
BENCHMARK(BM_ScrolledFrame)->Unit(benchmark::kMicrosecond);

// Baseline: the gifts value decrypted alone.
void BM_DecryptOnly(benchmark::State& state) {
  // Encrypted once ahead of the loop, which leaves only the decryption in the measured time.
  const std::string value = GiftsValue();
  for (auto _ : state) benchmark::DoNotOptimize(game::MorvelCrypto::TryDecryptReply(value, kPhrase));
}
BENCHMARK(BM_DecryptOnly)->Unit(benchmark::kMillisecond);

}  // namespace
