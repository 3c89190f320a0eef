// The stylist's save road as the player meets it: the name check, the balance check and the paid save
// into the device's save text, then straight to the city.
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/items/catalogue/item_db.h"
#include "tests/game/pet/creator/stylist_fixture.h"

namespace game {
namespace {

// Plays the save button of the stylist screen from outside. A test stores a save, opens the screen
// with a number of coins, writes a price into one of the stylist's section totals, lets a frame
// run and presses the buttons. What happened is then read from the panels, the stored record, the
// static coin count and the active scene. SetUp stores the basic save again before each test, so
// no test sees the record an earlier one paid from.
class StylistSaveRoad : public testing::StylistFixture {
 protected:
  void SetUp() override {
    StylistFixture::SetUp();
    ItemDB::cityPath() = "City";
    StoreSave(BasicSave());
  }
  void Type(const std::string& name) {
    Find("InputNombreMascota")->GetComponent<engine::InputField>()->SetText(name);
  }
};

TEST_F(StylistSaveRoad, TheBalanceDecidesBetweenTheConfirmationAndTheNotEnoughPanel) {
  struct Case {
    int coins, total;
    bool confirms;
  };
  // A balance equal to the price is enough: 600 for 600 confirms and leaves 0, while 599 is one
  // coin short. A free restyle passes even with no coins.
  const Case cases[] = {{600, 600, true}, {599, 600, false}, {0, 0, true}};
  for (const Case& c : cases) {
    // A confirmed case rewrites the record and leaves for the city, so each case stores a fresh
    // save and opens the screen again.
    StoreSave(BasicSave());
    Open(c.coins);
    stylist().seccion1 = c.total;
    runtime_->RunFrames(1);
    Press("BotonGuardar");
    EXPECT_TRUE(Shown("IMGB"));
    EXPECT_EQ(Shown("PanelMascotaConfirmacion"), c.confirms) << c.coins << " for " << c.total;
    EXPECT_EQ(Shown("PanelMonedasInsuficientes"), !c.confirms) << c.coins << " for " << c.total;
    if (!c.confirms) {
      EXPECT_EQ(loader().monedasInsuficientesText->text(),
                CurrentLanguage::Table().getString("label_insuf_coins_pet_look"));
      continue;
    }
    EXPECT_EQ(loader().textoConfirmarCambiosMascota->text(),
              CurrentLanguage::Table().getString("label_save_new_look"));
    EXPECT_EQ(TextOf("TotalText"), "Total: " + std::to_string(c.total) + " coins");
    Press("BotonConfirmar");
    runtime_->RunFrames(1);
    EXPECT_EQ(DataInicialization::coins(), c.coins - c.total);
    const SAVEDATA saved = StoredRecord();
    EXPECT_EQ(saved.Coins, c.coins - c.total);
    EXPECT_EQ(saved.PetName, "Mochi");
    // The save text is held both by the game manager and in the preferences, and the two copies
    // have to match after a save.
    EXPECT_EQ(GameManager::Current().playerData, GameServices::Prefs().GetString("SaveData"));
    EXPECT_TRUE(GameServices::Data().Exists("Data"));
    EXPECT_EQ(runtime_->ActiveScene().name(), "City");
  }
}

TEST_F(StylistSaveRoad, ANameThatCannotBeThePetsShowsTheEmptyNamePanelAndSavesNothing) {
  const std::string stored = GameServices::Prefs().GetString("SaveData");
  Open(100);
  for (const char* name : {"", " ", "a b", "a|b", "a;b"}) {
    Type(name);
    Press("BotonGuardar");
    EXPECT_TRUE(Shown("PanelNombreVacio")) << '"' << name << '"';
    EXPECT_FALSE(Shown("PanelMascotaConfirmacion"));
    // Closing the panel hides IMGB too, so the next name starts from the same screen as the first.
    Press("BotonCerrar");
    EXPECT_FALSE(Shown("IMGB"));
  }
  // The whole text is compared, so even a changed coin count after five refusals would show.
  EXPECT_EQ(GameServices::Prefs().GetString("SaveData"), stored);
  Type("Luna");
  Press("BotonGuardar");
  Press("BotonConfirmar");
  EXPECT_EQ(StoredRecord().PetName, "Luna");
}

TEST_F(StylistSaveRoad, ThePaidSaveKeepsTheRestOfTheSaveAndStoresTheRestyle) {
  nlohmann::json save = BasicSave();
  save["misItems"] = {7, 8};
  save["Nivel"] = 9;
  StoreSave(save);
  Open(500);
  Press("blue");
  Press("GeneroMasculino");
  // The first test puts its price in section 1, this one in section 2; 500 coins less 200 leaves
  // the 300 expected below.
  stylist().seccion2 = 200;
  runtime_->RunFrames(1);
  Press("BotonGuardar");
  Press("BotonConfirmar");
  const SAVEDATA saved = StoredRecord();
  EXPECT_EQ(saved.Color, 15);
  EXPECT_TRUE(saved.Genero);
  EXPECT_EQ(saved.Coins, 300);
  EXPECT_EQ(saved.Nivel, 9);
  EXPECT_EQ(saved.misItems, (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(saved.AccesorioMano, -1);
  EXPECT_EQ(saved.PremiumCoins, 12);
}

}  // namespace
}  // namespace game
