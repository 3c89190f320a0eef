// A returning player with a make-up kit in the bag restyles the pet part by part over real HTTP: head 7,
// ears 3 and the kit's eyes 60, then buys and turns on the second face layout and pays. The coins fall by
// the two prices and the star coins by 5, and the house draws the very look the stylist showed, also after
// the game is opened again.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "game/pet/creator/pet_stylist_scene.h"
#include "game/pet/look/pet_figure.h"
#include "server/lib/saves.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

// What the look readers and the setters set on a figure: pictures, and the places of the face parts.
struct Look {
  std::map<std::string, std::string> pictures;
  std::map<std::string, std::pair<engine::Vector3, engine::Vector3>> places;
  bool operator==(const Look&) const = default;
};

Look LookOf(const engine::GameObject& figure) {
  Look look;
  for (const char* path : {"PetHead", "PetFace/PetEar", "PetFace/PetEyeLeft", "PetFace/PetEyeRight",
                           "PetFace/PetEyelashLeft", "PetFace/PetEyelashLeftUp", "PetFace/PetMouth",
                           "PetFace/PetNose", "PetFace/PetEyebrowIzq", "PetFace/PetFaceFill"}) {
    const auto* r = game::FigureRenderer(figure, path);
    look.pictures[path] = r && r->sprite() ? r->sprite()->name() : "";
  }
  // The eyes themselves follow their centres every frame; their sizes are what the layouts set.
  for (const char* part :
       {"CentroOjoIzq", "CentroOjoDer", "PetEyelashLeft", "PetEyelashRight", "PetEyelashLeftUp",
        "PetEyelashRightUp", "PetMouth", "PetNose", "PetEyebrowIzq", "PetEyebrowDer", "PetFaceFill"}) {
    const engine::Transform* t = figure.transform().Find(std::string("PetFace/") + part);
    look.places[part] = {t->localPosition(), t->localScale()};
  }
  for (const char* eye : {"PetEyeLeft", "PetEyeRight"})
    look.places[eye] = {{}, figure.transform().Find(std::string("PetFace/") + eye)->localScale()};
  return look;
}

class StylistSettersRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver_.Launch());
    driver_.AddAccount("nube", "purr");
    game::SAVEDATA save;
    save.username = "nube";
    save.PetName = "Nube";
    save.Coins = 5000;
    save.PremiumCoins = 8;
    save.Color = 17;
    save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
    save.misItems = {game::kSweetMakeUpKit};  // bought on the Magic floor, waiting in the bag
    save.miCantidadItems = {1};
    save.containedInventory = {""};
    save.tutorialHecho = true;
    save.Mascara = save.Top = save.Pants = save.Lentes = save.Sombrero = save.Tail = save.Alas =
        save.Zapatos = save.Peluca = save.AccesorioMano = -1;
    driver_.StoreSave("nube", save);
    driver_.LogInToTheHouse("nube", "purr");
  }
  engine::Runtime& runtime() { return driver_.game().runtime(); }
  engine::GameObject* Section(const char* name) { return FindChild(*runtime().Find("Canvas"), name); }
  game::SAVEDATA SavedRecord() {
    return game::ReadSaveJson(game::DecryptFromHexText(game::GameServices::Prefs().GetString("SaveData"),
                                                       game::GameSettings::DataKey()));
  }

  TitleDriver driver_{"stylist-setters"};
};

TEST_F(StylistSettersRoad, APricedRestyleWithTheSecondLayoutIsPaidAndDrawnTheSameAtHome) {
  driver_.Tap("CityMapButton");
  ASSERT_TRUE(driver_.WaitForScene("City"));
  driver_.game().RunFor(0.2f);
  driver_.Tap("GoToStylist");
  ASSERT_TRUE(driver_.WaitForScene("PetStylist"));
  driver_.game().RunFor(0.2f);

  driver_.Tap("head7");
  driver_.Tap("TabEars");
  driver_.Tap("ear3");
  driver_.Tap("TabEyes");
  for (int page = 0; page < 3; ++page) driver_.Tap("MovDer", Section("EyeSection"));
  driver_.Tap("eyes60");
  EXPECT_EQ(TitleDriver::TextOf(runtime().Find("TotalCosto")), "4100");
  driver_.Tap("Face1");
  driver_.Tap("BotonComprar");
  EXPECT_EQ(TitleDriver::TextOf(runtime().Find("BCBalance")), "3");
  driver_.Tap("Face1");
  driver_.game().RunFor(0.6f);
  const Look restyled = LookOf(*runtime().FindWithTag("Mascota"));
  EXPECT_EQ(restyled.pictures.at("PetHead"), "petHead7");
  EXPECT_EQ(restyled.pictures.at("PetFace/PetEyeRight"), "petEyes56x");
  EXPECT_EQ(restyled.places.at("PetEyebrowIzq").first, (engine::Vector3{-0.689f, 0.188f, 0}));

  driver_.Tap("BotonGuardar");
  driver_.Tap("BotonConfirmar");
  ASSERT_TRUE(driver_.WaitForScene("City"));
  EXPECT_EQ(game::DataInicialization::coins(), 5000 - 600 - 3500);
  const game::SAVEDATA saved = SavedRecord();
  EXPECT_EQ(saved.Coins, 900);
  EXPECT_EQ(saved.PremiumCoins, 3);
  EXPECT_TRUE(saved.Anatomy2Purchased);
  EXPECT_TRUE(saved.Anatomy2);
  EXPECT_TRUE(saved.SLMUKOjos);
  EXPECT_EQ(saved.Cabeza, 7);
  EXPECT_EQ(saved.Orejas, 3);
  EXPECT_EQ(saved.Ojos, 60);

  driver_.Tap("GoToHome");
  ASSERT_TRUE(driver_.WaitForScene("Room1"));
  driver_.game().RunFor(0.5f);
  EXPECT_EQ(LookOf(*runtime().FindWithTag("Mascota")), restyled);
  ASSERT_TRUE(driver_.Relaunch("Room1"));
  driver_.game().RunFor(0.5f);
  EXPECT_EQ(LookOf(*runtime().FindWithTag("Mascota")), restyled);
}

}  // namespace
}  // namespace e2e
