// A returning player restyles the pet at the stylist over real HTTP: log in, walk to the city and the
// stylist, recolour the body from the palette and the brows with the picker, rename the pet and pay;
// home shows the new look, also after the game is opened again. Leaving by the discard panel changes
// nothing.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "game/pet/creator/color_picker.h"
#include "game/pet/loaders/leer_mascota_stylist.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_parts.h"
#include "server/lib/saves.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

// Each test starts logged in at the house with the save from SetUp; the helpers move by tapping,
// and read the drawn pet and the stored record.
class StylistRoad : public ::testing::Test {
 protected:
  // The account and its save are put in place before the log in, so that the house opens on this
  // record.
  void SetUp() override {
    ASSERT_TRUE(driver_.Launch());
    driver_.AddAccount("lumi", "purr");
    game::SAVEDATA save;
    save.username = "lumi";
    save.PetName = "Lumi";
    save.Coins = 500;
    // Differs from the 15 that the blue button gives, so a restyle that did nothing would be
    // noticed.
    save.Color = 8;
    save.Cabeza = save.Orejas = save.Ojos = save.Nariz = save.Boca = 1;
    save.Cejas = 28;  // a tinted brow, so the brow colour shows at home
    save.tutorialHecho = true;
    save.Mascara = save.Top = save.Pants = save.Lentes = save.Sombrero = save.Tail = save.Alas =
        save.Zapatos = save.Peluca = save.AccesorioMano = -1;
    driver_.StoreSave("lumi", save);
    driver_.LogInToTheHouse("lumi", "purr");
  }

  engine::Runtime& runtime() { return driver_.game().runtime(); }
  // A failed ASSERT in here leaves only this helper, and the test itself goes on. The 0.2 seconds
  // after each scene change are 12 frames at 60 a second.
  void WalkToTheStylist() {
    driver_.Tap("CityMapButton");
    ASSERT_TRUE(driver_.WaitForScene("City"));
    driver_.game().RunFor(0.2f);
    driver_.Tap("GoToStylist");
    ASSERT_TRUE(driver_.WaitForScene("PetStylist"));
    driver_.game().RunFor(0.2f);
  }
  void GoHome() {
    driver_.Tap("GoToHome");
    ASSERT_TRUE(driver_.WaitForScene("Room1"));
    driver_.game().RunFor(0.5f);
  }
  // A finger on the element at that fraction of its width and height, then let go.
  void TapAt(std::string_view element, float fx, float fy) {
    engine::GameObject* object = FindChild(*runtime().Find("Canvas"), element);
    ASSERT_NE(object, nullptr) << element;
    // One frame passes before the corners are read, so that a panel opened by the last tap has
    // been stepped once.
    runtime().Step();
    const auto corners = object->GetComponent<engine::RectTransform>()->WorldCorners();
    // Corners 0 and 2 are opposite ones, and the fractions run from the first to the second: on a
    // pad from x 100 to 300, an fx of 0.62 lands at 100 + 200 * 0.62 = 224.
    const engine::Vector2 at{corners[0].x + (corners[2].x - corners[0].x) * fx,
                             corners[0].y + (corners[2].y - corners[0].y) * fy};
    // Press and release get a frame each, so the game sees the finger down before it sees it
    // lifted.
    driver_.game().input().Inject([at](engine::InputState& state) { state.PointerDown(0, at); });
    runtime().Step();
    driver_.game().input().Inject([at](engine::InputState& state) { state.PointerUp(0, at); });
    runtime().Step();
  }
  // Decrypts the game's own prefs entry with the data key and parses it, so it shows what was
  // stored, not what the scene holds.
  game::SAVEDATA SavedRecord() {
    return game::ReadSaveJson(game::DecryptFromHexText(game::GameServices::Prefs().GetString("SaveData"),
                                                       game::GameSettings::DataKey()));
  }
  engine::Color Shown(const char* path) {
    return game::FigureRenderer(*runtime().FindWithTag("Mascota"), path)->color();
  }
  void ExpectHomeShows(engine::Color body, std::int32_t brow, const std::string& name) {
    EXPECT_EQ(Shown("PetHead"), body);
    EXPECT_EQ(Shown("PetFace/PetEyebrowIzq"), game::getColor32(brow).ToColor());
    engine::GameObject* label = runtime().Find("PetName");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(TitleDriver::TextOf(label), name);
  }

  TitleDriver driver_{"stylist"};
};

TEST_F(StylistRoad, ARestyleIsPaidSavedAndDrawnAtHomeAlsoAfterARestart) {
  WalkToTheStylist();
  auto* loader = runtime().FindObjectOfType<game::LeerMascotaStylist>();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(TitleDriver::TextOf(runtime().Find("MonedasBalance")), "500");
  driver_.Tap("blue");
  EXPECT_EQ(loader->Progreso.Color, 15);
  // Copied by value while the stylist is open, so the same colour can be compared in the house and
  // after the restart.
  const engine::Color blue = *runtime().FindObjectOfType<game::PetParts>()->BodyColour(15);
  EXPECT_EQ(Shown("PetHead"), blue);
  driver_.Tap("TabBrows");
  driver_.Tap("ColorPickerButton");
  TapAt("ColorPad", 0.62f, 0.9f);  // a blue from the pad
  TapAt("RedSlider", 0.1f, 0.5f);  // and a little less red
  auto* picker = runtime().Find("ColorPickerPanel")->GetComponent<game::ColorPicker>();
  // The picked colour is not predicted: the test takes whatever the two taps gave and follows that
  // number through the progress, the record and the brow at home.
  const std::int32_t brow = picker->selectedColor;
  EXPECT_NE(brow, 0);
  EXPECT_EQ(loader->Progreso.colorCeja, brow);
  EXPECT_EQ(loader->Progreso.Color, 15) << "the brow section takes the picker's colour";
  driver_.Tap("CerrarPicker");
  driver_.Type(*runtime().Find("Canvas"), "InputNombreMascota", "Nube");
  driver_.Tap("BotonGuardar");
  driver_.Tap("BotonConfirmar");
  ASSERT_TRUE(driver_.WaitForScene("City"));
  // Still the 500 from SetUp: neither the two colours nor the new name cost anything.
  EXPECT_EQ(game::DataInicialization::coins(), 500);
  const game::SAVEDATA saved = SavedRecord();
  EXPECT_EQ(saved.Color, 15);
  EXPECT_EQ(saved.colorCeja, brow);
  EXPECT_EQ(saved.PetName, "Nube");

  GoHome();
  ExpectHomeShows(blue, brow, "Nube");
  ASSERT_TRUE(driver_.Relaunch("Room1"));
  driver_.game().RunFor(0.5f);
  ExpectHomeShows(blue, brow, "Nube");
}

TEST_F(StylistRoad, LeavingByTheDiscardPanelChangesNothing) {
  // The stored text is compared whole and still encrypted, so a change to a field this test never
  // touches would show too.
  const std::string before = game::GameServices::Prefs().GetString("SaveData");
  const engine::Color body = Shown("PetHead");
  WalkToTheStylist();
  driver_.Tap("green");
  driver_.Tap("GeneroMasculino");
  driver_.Tap("BotonSalir");
  driver_.Tap("BotonSalirSinGuardar");
  ASSERT_TRUE(driver_.WaitForScene("City"));
  EXPECT_EQ(game::GameServices::Prefs().GetString("SaveData"), before);
  EXPECT_EQ(game::DataInicialization::coins(), 500);
  GoHome();
  EXPECT_EQ(Shown("PetHead"), body);
  EXPECT_EQ(TitleDriver::TextOf(runtime().Find("PetName")), "Lumi");
}

}  // namespace
}  // namespace e2e
