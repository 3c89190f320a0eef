/*
 * Runs the game headless for one test at a time over a private directory. Setup resets the
 * process-wide state, then installs settings, services, language and resources, and stores a
 * default save. The runtime comes later, from Start or the first Open, so a test can replace that
 * save or choose a backend beforehand. Scenes are then driven by stepping frames and sending taps
 * through the input system. Teardown drops the runtime before the services and directory it ran
 * on.
 */
#include "tests/game/house/house_fixture.h"

#include <unistd.h>

#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/system_locale.h"
#include "engine/render/picture_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/house/rooms/room_navigation.h"
#include "game/items/inventory/inventario.h"
#include "game/registry/game_start.h"
#include "tests/support/scene_taps.h"
#include "tests/support/source_files.h"

namespace game {

void HouseFixture::SetUp() {
  // Process id and test name keep parallel runs apart; removing the directory first clears what a
  // crashed run or a same-named test left.
  root_ = std::filesystem::temp_directory_path() /
          ("pethouse-house-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(root_);
  // Goes before the settings, language and save below, so the reset cannot undo them.
  ResetAsNewProcess();
  GameSettings::Set(engine::Settings::FromJson(engine::testing::ReadSourceFile("config/settings.json")));
  GameServices::Start(root_);
  // The once-a-run saving tip would lie over every tap a test makes after the fourth second; the tests
  // of the tip itself clear this.
  GameManager::Current().savingTip = true;
  CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
  CurrentLanguage::Change("English");
  engine::OverrideSystemLanguage(engine::SystemLanguage::kEnglish);
  engine::assets::Resources::SetSearchFolder(std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources");
  // A house scene starts from a stored save; a new pet's unless the test stores its own: a palette
  // colour and the first of each part, as the creator starts one.
  SAVEDATA newPet;
  newPet.Color = 8;
  newPet.Cabeza = newPet.Orejas = newPet.Ojos = newPet.Cejas = newPet.Nariz = newPet.Boca = 1;
  // Needs the services for the store and the settings for the key, so both are set up above.
  StoreSave(newPet);
  // Whatever setup logged is dropped, so Saves() counts from zero.
  saveLog_.Clear();
}

void HouseFixture::TearDown() {
  runtime.reset();
  GameServices::Stop();
  ResetAsNewProcess();
  std::filesystem::remove_all(root_);
}

SAVEDATA HouseFixture::StoredRecord() {
  // Undoes StoreSave in reverse order: hex text is decrypted with the same settings key, then
  // parsed as JSON.
  return ReadSaveJson(
      DecryptFromHexText(GameServices::Prefs().GetString("SaveData"), GameSettings::DataKey()));
}

void HouseFixture::StoreSave(const SAVEDATA& record) {
  GameServices::Prefs().SetString("SaveData",
                                  EncryptToHexText(WriteSaveJson(record), GameSettings::DataKey()));
}

void HouseFixture::EmptyInventories() {
  Inventario::nuevaListaItems().clear();
  Inventario::nuevaListaClothes().clear();
  Inventario::nuevaListaFood().clear();
  GameManager& gm = GameManager::Current();
  // The lists and these flags outlive the runtime, so they are reset together; otherwise an
  // emptied list would still be marked as loaded.
  gm.inventarioCargado = gm.ropaCargado = gm.foodCargado = false;
}

void HouseFixture::Start(std::unique_ptr<engine::RenderBackend> backend) {
  runtime = std::make_unique<engine::Runtime>();
  input = &InstallGame(*runtime, std::move(backend));
  engine::GameObject& kept = runtime->CreateObject("Database");
  kept.AddComponent<NextScene>();
  // Loading a scene would otherwise destroy the holder along with the scene before it.
  runtime->DontDestroyOnLoad(kept);
}

void HouseFixture::Open(std::string_view scene) {
  // A runtime already started, perhaps with a drawing backend, is kept; a second Open therefore
  // changes scene within the same run.
  if (!runtime) Start();
  runtime->LoadScene(scene);
  runtime->RunFrames(2);
}

bool HouseFixture::ReachScene(std::string_view scene, int frames) {
  if (!runtime->RunUntil([&] { return runtime->ActiveScene().name() == scene; }, frames)) return false;
  runtime->RunFrames(2);  // the arriving scene starts
  return true;
}

engine::GameObject* HouseFixture::FindAny(std::string_view name) const {
  return engine::testing::FindInActiveScene(*runtime, name);
}

engine::Text* HouseFixture::TextOf(std::string_view name) const {
  engine::GameObject* object = FindAny(name);
  // Null both when no object has the name and when the object carries no Text.
  return object ? object->GetComponent<engine::Text>() : nullptr;
}

RoomNavigation& HouseFixture::Navigation() const {
  auto* navigation = runtime->FindObjectOfType<RoomNavigation>();
  EXPECT_NE(navigation, nullptr);
  return *navigation;
}

void HouseFixture::WaitForFade() {
  runtime->RunUntil(
      [&] {
        engine::GameObject* fade = FindAny("FadeImg");
        // A scene without the fade object counts as clear. The wait ends after 120 frames either
        // way, and Tap then goes ahead.
        return !fade || !fade->activeInHierarchy();
      },
      120);
}

void HouseFixture::Tap(std::string_view element) {
  WaitForFade();
  engine::testing::TapElement(*runtime, *input, element);
}

}  // namespace game
