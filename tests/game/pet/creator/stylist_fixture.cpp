// The stylist scene fixture.
#include "tests/game/pet/creator/stylist_fixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/look/pet_figure.h"
#include "game/registry/game_start.h"
#include "tests/support/scene_taps.h"
#include "tests/support/source_files.h"

namespace game::testing {

// Sets the stylist scene up for tests and offers helpers to drive and read it. SetUp starts the
// services and loads the item catalogue and the English texts, but opens no scene. A test first
// stores a save with StoreSave, then calls Open, and only then uses Find, Press and the figure
// helpers, which need the runtime that Open creates. StoredRecord reads back what the game has
// written to the preferences.
void StylistFixture::SetUp() {
  ResetAsNewProcess();
  root_ = std::filesystem::temp_directory_path() / ("pethouse-stylist-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root_);
  StartServices(engine::Settings::FromJson(engine::testing::ReadSourceFile("config/settings.json")), root_);
  engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
  ItemDB::Catalogue().Load(engine::testing::ReadSourceFile("content/items/catalogue.json"));
  CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
  Lenguajes::lenguaje() = "English";
  CurrentLanguage::Change("English");
}

// The runtime goes first, while the catalogue and services its objects may use are still there.
// The folder is removed only after the services have stopped.
void StylistFixture::TearDown() {
  runtime_.reset();
  ItemDB::Catalogue().Clear();
  StopServices();
  std::filesystem::remove_all(root_);
  ResetAsNewProcess();
}

// A complete look for tests to vary by overwriting single keys. The -1 entries are empty clothing
// slots, so nothing worn changes what the figure shows.
nlohmann::json StylistFixture::BasicSave() {
  return {{"username", "mochi"},
          {"PetName", "Mochi"},
          {"Genero", false},
          {"Coins", 900},
          {"PremiumCoins", 12},
          {"Color", 3},
          {"Cabeza", 4},
          {"Orejas", 2},
          {"Ojos", 5},
          {"Cejas", 28},
          {"colorCeja", -16777216},
          {"Nariz", 6},
          {"Boca", 7},
          {"Patron", 2},
          {"Anatomy2", false},
          {"SLMUKOjos", false},
          {"Mascara", -1},
          {"Top", -1},
          {"Pants", -1},
          {"Lentes", -1},
          {"Sombrero", -1},
          {"Tail", -1},
          {"Alas", -1},
          {"Zapatos", -1},
          {"Peluca", -1},
          {"AccesorioMano", -1}};
}

void StylistFixture::StoreSave(const nlohmann::json& save) {
  // The save is encrypted with the same key that StoredRecord decrypts with, so a stored save can
  // be read back by it.
  StoreSaveText(EncryptToHexText(save.dump(), GameSettings::DataKey()));
}

// The text is stored as given, with no encryption, which also lets a test put text there that is
// not a proper save.
void StylistFixture::StoreSaveText(const std::string& text) {
  GameServices::Prefs().SetString(kSaveDataKey, text);
}

// Reads the preferences, not the scene's record, so a change shows up here only after the game has
// saved it.
SAVEDATA StylistFixture::StoredRecord() {
  return ReadSaveJson(
      DecryptFromHexText(GameServices::Prefs().GetString(kSaveDataKey), GameSettings::DataKey()));
}

// A second call replaces the earlier runtime, and pointers taken from the old scene are dead after
// it. The coins are set before the scene loads so that it can start with them, and three frames
// let its objects start up.
void StylistFixture::Open(int coins, std::unique_ptr<engine::RenderBackend> backend) {
  runtime_ = std::make_unique<engine::Runtime>();
  InstallGame(*runtime_, std::move(backend));
  DataInicialization::coins() = coins;
  runtime_->LoadScene(std::string(scenes::kPetStylist));
  runtime_->RunFrames(3);
}

// Without a panel the whole active scene is searched. With one, the name is looked up below that
// panel, which tells apart buttons of the same name. Null comes back when either is not found.
engine::GameObject* StylistFixture::Find(std::string_view name, std::string_view panel) const {
  if (panel.empty()) return engine::testing::FindInActiveScene(*runtime_, name);
  engine::GameObject* root = engine::testing::FindInActiveScene(*runtime_, panel);
  engine::Transform* found = root ? root->transform().Find(name) : nullptr;
  return found ? &found->gameObject() : nullptr;
}

// Checks what a player would need before firing the event: the button is there, visible and not
// locked. A failed check ends only this helper, so the test continues with its next line.
void StylistFixture::Press(std::string_view name, std::string_view panel) {
  engine::GameObject* object = Find(name, panel);
  ASSERT_NE(object, nullptr) << name;
  ASSERT_TRUE(object->activeInHierarchy()) << name << " is hidden";
  auto* button = object->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr) << name;
  ASSERT_TRUE(button->IsInteractable()) << name << " is locked";
  button->onClick().Invoke();
  runtime_->RunFrames(1);
}

bool StylistFixture::Shown(std::string_view name) const {
  engine::GameObject* object = Find(name);
  return object && object->activeInHierarchy();
}

// Gives an empty string for an absent object as well as for an empty text, so comparing with ""
// can't tell them apart.
std::string StylistFixture::TextOf(std::string_view name) const {
  engine::GameObject* object = Find(name);
  auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : "";
}

engine::GameObject& StylistFixture::Figure() const {
  return *runtime_->FindWithTag("Mascota");
}

// A part without a renderer and one with no sprite both give an empty name, so tests can compare
// names directly.
std::string StylistFixture::Picture(std::string_view path) const {
  auto* renderer = FigureRenderer(Figure(), path);
  return renderer && renderer->sprite() ? renderer->sprite()->name() : "";
}

// The name is looked up directly under PetFace and the result is dereferenced unchecked, so it
// must be an existing part of the open scene.
engine::Transform& StylistFixture::FacePart(std::string_view name) const {
  return *Figure().transform().Find("PetFace/" + std::string(name));
}

ColorPicker& StylistFixture::picker() const {
  return *Find("ColorPickerPanel")->GetComponent<ColorPicker>();
}

}  // namespace game::testing
