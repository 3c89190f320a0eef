// The stylist screen pressed as the player does: the total sentence by language, the palette, gender,
// the clothes button and the way out without saving.
#include <gtest/gtest.h>

#include "engine/text/arabic_shaper.h"
#include "engine/ui/image.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/look/pet_figure.h"
#include "tests/game/pet/creator/stylist_fixture.h"

namespace game {
namespace {

// Drives the open stylist scene by pressing named buttons or calling the stylist component, then
// reads back texts, sprites, active flags and the loader's Progreso record. A save has to be
// stored before Open. Prices are written into the seccion fields, and the total and its sentence
// follow on the next frame, so tests run a frame between a write and a check. Language,
// preferences, coins and player data are reached through static accessors, outside the scene
// itself.
class StylistScreenTest : public testing::StylistFixture {
 protected:
  void SetUp() override {
    StylistFixture::SetUp();
    // The discard test expects to land in a scene of this name.
    ItemDB::cityPath() = "City";
  }
};

// Needs no scene, because TotalSentence depends on its two arguments alone. An unknown language
// gives nullopt, not an empty string, so a caller can tell "no sentence" from a blank one.
TEST(StylistTotalSentence, EachLanguageHasItsWordsAndAnyOtherNone) {
  const std::pair<const char*, const char*> rows[] = {
      {"English", "Total: 120 coins"},         {"Spanish", "Total: 120 coins"},
      {"Italiano", "Totale: 120 monete"},      {"French", "Total: 120 pièces"},
      {"Indonesian", "Total: 120 koin"},       {"SimplifiedChinese", "共： 120 金币"},
      {"TraditionalChinese", "共： 120 金幣"},
  };
  for (const auto& [language, sentence] : rows) EXPECT_EQ(TotalSentence(language, 120), sentence) << language;
  // The expected text goes through the shaper too, since the sentence comes back already shaped
  // for drawing.
  EXPECT_EQ(TotalSentence("Arabic", 120), engine::text::ShapeArabic("المجموع:  120  نقدا"));
  EXPECT_EQ(TotalSentence("Klingon", 120), std::nullopt);
}

TEST_F(StylistScreenTest, TheTotalFollowsThePricesAndAnUnknownLanguageKeepsTheSentence) {
  StoreSave(BasicSave());
  Open();
  EXPECT_EQ(TextOf("TotalCosto"), "0");
  EXPECT_EQ(TextOf("TotalText"), "Total: 0 coins");
  Lenguajes::lenguaje() = "Italiano";
  // The prices of two features add up: 100 + 20 = 120 after the frame.
  stylist().seccion1 = 100, stylist().seccion7 = 20;
  runtime_->RunFrames(1);
  EXPECT_EQ(TextOf("TotalText"), "Totale: 120 monete");
  Lenguajes::lenguaje() = "Klingon";
  stylist().seccion3 = 5;
  runtime_->RunFrames(1);
  // The number and the sentence part ways here: 120 + 5 gives 125 in TotalCosto, while TotalText
  // still holds the Italian sentence with 120.
  EXPECT_EQ(TextOf("TotalCosto"), "125");
  EXPECT_EQ(TextOf("TotalText"), "Totale: 120 monete");
}

TEST_F(StylistScreenTest, PaletteNamesAreExactAndPaletteGenderAndNameAreFree) {
  StoreSave(BasicSave());
  Open();
  Press("white");
  EXPECT_EQ(loader().Progreso.Color, 13);
  // A capital letter or a trailing digit makes the name unknown, and the colour stays at 13.
  stylist().ChangeColor("White");
  stylist().ChangeColor("black1");
  EXPECT_EQ(loader().Progreso.Color, 13);
  EXPECT_EQ(stylist().GeneroFemenino->sprite(), stylist().GeneroFemeninoActivado) << "saved as female";
  Press("GeneroMasculino");
  EXPECT_TRUE(loader().Progreso.Genero);
  EXPECT_EQ(stylist().GeneroMasculino->sprite(), stylist().GeneroMasculinoActivado);
  stylist().RecibirNombreMascota("Kiki");
  runtime_->RunFrames(1);
  // The frame before this recomputes the total, so 0 shows that colour, gender and name add no
  // price.
  EXPECT_EQ(stylist().totalCosto, 0);
}

TEST_F(StylistScreenTest, TheShownIconsTakeTheStylistHeadsColourWhenATabOpens) {
  StoreSave(BasicSave());
  Open();
  Press("TabEars");
  Press("darkBlue");
  // Copied after darkBlue is applied, so it is the new head colour that the icons are compared
  // with.
  const engine::Color head = FigureRenderer(Figure(), "PetHead")->color();
  EXPECT_EQ(Find("Icon", "ear2")->GetComponent<engine::Image>()->color(), head);
  // A colour change reaches the icons of the open tab; the pattern icons catch up when their own
  // tab is pressed.
  EXPECT_NE(Find("Icon", "patron2")->GetComponent<engine::Image>()->color(), head)
      << "hidden icons keep theirs";
  Press("TabPattern");
  EXPECT_EQ(Find("Icon", "patron2")->GetComponent<engine::Image>()->color(), head);
  EXPECT_EQ(Find("Icon", "nose2")->GetComponent<engine::Image>()->color(), engine::Color::White())
      << "nose icons keep their own colours";
}

TEST_F(StylistScreenTest, TheClothesButtonHidesTheWornPiecesByTheSlotRules) {
  nlohmann::json save = BasicSave();
  save["Sombrero"] = 400;
  save["Lentes"] = 415;
  StoreSave(save);
  Open();
  engine::Transform& figure = Figure().transform();
  // A glasses slot holding two pieces stays as it is; the right arm's pieces all go.
  runtime_->Instantiate(*ItemDB::Catalogue().InitDatabaseItem(415)->ObjetoRoot(),
                        figure.Find("PetHead/PetGlasses"), false);
  engine::GameObject& sleeve =
      runtime_->ActiveScene().CreateObject("Sleeve", figure.Find("PetTop/PetRightArm"));
  // Reads the child's own active flag, not the slot's. The slot must exist and have a child at
  // that index.
  const auto shown = [&](const char* slot, int child = 0) {
    return figure.Find(slot)->GetChild(child)->gameObject().activeSelf();
  };
  Press("QuitaPrendas");
  EXPECT_FALSE(stylist().estadoPrendas);
  EXPECT_FALSE(shown("PetHead/PetHat"));
  // With one piece the slot would not test the rule; the second copy of item 415 makes children 0
  // and 1, and both stay active.
  EXPECT_TRUE(shown("PetHead/PetGlasses", 0) && shown("PetHead/PetGlasses", 1));
  EXPECT_FALSE(sleeve.activeSelf());
  EXPECT_FALSE(shown("PetTop/PetRightArm", 0)) << "the hand anchor goes with it";
  EXPECT_EQ(Find("QuitaPrendas")->GetComponent<engine::Image>()->sprite(), stylist().prendaInactivaSprite);
  Press("QuitaPrendas");
  EXPECT_TRUE(shown("PetHead/PetHat"));
  EXPECT_TRUE(sleeve.activeSelf());
  EXPECT_EQ(Find("QuitaPrendas")->GetComponent<engine::Image>()->sprite(), stylist().prendaActivaSprite);
  EXPECT_EQ(loader().Progreso.Sombrero, 400) << "the outfit stays";
}

TEST_F(StylistScreenTest, LeavingByTheDiscardPanelChangesNothing) {
  StoreSave(BasicSave());
  // Kept as text, so the later comparison also catches a save rewritten with equal values in
  // another form.
  const std::string stored = GameServices::Prefs().GetString("SaveData");
  GameManager::Current().playerData = "before";
  Open(300);
  Press("darkBlue");
  Press("GeneroMasculino");
  // 250 is within the 300 coins, so an unchanged balance at the end means that leaving charged
  // nothing.
  stylist().seccion1 = 250;
  Press("BotonSalir");
  EXPECT_TRUE(Shown("PanelSalirSinGuardar"));
  EXPECT_EQ(stylist().salirSinGuardarText->text(),
            CurrentLanguage::Table().getString("label_discard_changes"));
  Press("BotonQuedarse");
  EXPECT_FALSE(Shown("IMGB"));
  // Staying closed the panel, so the exit has to be pressed again before the discard button can be
  // used.
  Press("BotonSalir");
  Press("BotonSalirSinGuardar");
  runtime_->RunFrames(1);
  EXPECT_EQ(runtime_->ActiveScene().name(), "City");
  EXPECT_EQ(GameServices::Prefs().GetString("SaveData"), stored);
  EXPECT_EQ(GameManager::Current().playerData, "before");
  EXPECT_EQ(DataInicialization::coins(), 300);
  // Opening again loads the record from the stored save, which shows that the colour and gender
  // edits lived in the scene's copy.
  Open(300);
  EXPECT_EQ(loader().Progreso.Color, 3);
  EXPECT_FALSE(loader().Progreso.Genero);
}

}  // namespace
}  // namespace game
