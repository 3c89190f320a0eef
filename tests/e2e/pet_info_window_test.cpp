// A player with a stored save logs in against the reference server and opens the pet info window from
// the dock: the card in English, then in Arabic and in Traditional Chinese after a change in the
// settings window, with the portrait copied from the pet as it stands; and in a visited room the same
// window shows the visited pet.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/arabic_shaper.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "game/pet/look/look_values.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_look_readers.h"
#include "server/lib/saves.h"
#include "tests/e2e/title_driver.h"
#include "tests/game/visited_save.h"

namespace e2e {
namespace {

// Fixture for reading the card as a player sees it. StoreSave puts a known pet on the server, the
// log-in brings it into the room, and Line and Book read the card's texts and portrait, while
// Shown reads the figure standing in the room, so that the portrait can be compared with its
// model.
class PetInfoWindow : public ::testing::Test {
 protected:
  // The counters all differ, so a line that reads the wrong field shows the wrong number.
  void StoreSave(const std::string& owner) {
    game::SAVEDATA save;
    save.username = owner;
    save.PetName = "Pip", save.fechaNacimiento = "01/02/2024", save.Genero = true;
    save.Nivel = 12, save.Puntos = 340;
    save.regalosEnviados = 2, save.visitas = 5, save.frutasCosechadas = 7, save.itemsComprados = 11;
    save.regalosRecibidos = 3, save.semillasPlantadas = 8;
    save.Color = 16, save.Cabeza = 5, save.Orejas = 3, save.Ojos = 60, save.Cejas = 28;
    // The brow colour is a signed 32-bit ARGB value: -6737152 is 0xFF993300, that is red 153,
    // green 51, blue 0, the tint expected on the card.
    save.colorCeja = -6737152, save.Nariz = 10, save.Boca = 17, save.Patron = 4;
    save.tutorialHecho = true;
    driver_.StoreSave(owner, save);
  }
  void LogIn(const std::string& name, const std::string& password) { driver_.LogInAtTitle(name, password); }
  // Gives null when there is no canvas or no such child. Line and Book dereference the result
  // unchecked, so the name they are given must exist.
  engine::GameObject* Find(std::string_view name) {
    engine::GameObject* canvas = driver_.game().runtime().Find("Canvas");
    return canvas ? FindChild(*canvas, name) : nullptr;
  }
  std::string Line(std::string_view name) { return Find(name)->GetComponent<engine::Text>()->text(); }
  // The portrait's parts are looked up under the card's own Pet node, so an object of the same
  // name elsewhere on the canvas is not picked up.
  engine::Image& Book(std::string_view name) {
    return *Find("PanelPetInfo")
                ->transform()
                .Find("Pet/" + std::string(name))
                ->gameObject()
                .GetComponent<engine::Image>();
  }
  // The tag chooses the figure and the path its part. A part without a sprite gives an empty name,
  // as in BookPicture, so two blank pictures would compare as equal.
  std::string Shown(const char* tag, std::string_view part) {
    engine::GameObject* figure = driver_.game().runtime().FindWithTag(tag);
    auto* renderer = figure->transform().Find(part)->gameObject().GetComponent<engine::SpriteRenderer>();
    return renderer->sprite() ? renderer->sprite()->name() : "";
  }
  static std::string BookPicture(engine::Image& image) {
    return image.sprite() ? image.sprite()->name() : "";
  }
  void OpenCard() {
    driver_.Tap("InfoButton");
    driver_.game().RunFor(0.1f);
  }
  void CloseCard() { driver_.Tap("PetInfoCloseButton"); }
  // The language is the end of the flag's object name, as in "FlagArabic". The card is closed
  // before this and opened after it, so its lines are filled in again in the new language.
  void ChangeLanguage(const std::string& language) {
    driver_.Tap("SettingsButton");
    driver_.game().RunFor(0.3f);
    driver_.Tap("Flag" + language);
    driver_.Tap("CerrarAjustes");
    driver_.game().RunFor(0.3f);
  }

  TitleDriver driver_{"pet-info-window"};
};

TEST_F(PetInfoWindow, TheCardShowsTheOwnPetInThreeLanguagesAndTheVisitedPetInAVisitedRoom) {
  ASSERT_TRUE(driver_.Launch());
  driver_.AddAccount("cora", "secret");
  StoreSave("cora");
  LogIn("cora", "secret");
  ASSERT_TRUE(driver_.WaitForScene("Room1"));
  driver_.game().RunFor(5.5f);  // past the greeting and the saving tip
  driver_.Tap("CerrarTip");

  OpenCard();
  EXPECT_TRUE(Find("PanelPetInfo")->activeInHierarchy());
  EXPECT_EQ(Line("Username"), "cora");
  EXPECT_EQ(Line("PetNameLine"), "Name: Pip");
  EXPECT_EQ(Line("BornDateLine"), "Born date: 01/02/2024");
  // Genero true reads as Male; the visited pet below has false and reads as Female.
  EXPECT_EQ(Line("GenderLine"), "Gender: Male");
  EXPECT_EQ(Line("LevelLine"), "Level: 12");
  EXPECT_EQ(Line("PointsLine"), "Points: 340");
  EXPECT_EQ(Line("GiftsSentLine"), "Gifts Sent: 2");
  EXPECT_EQ(Line("VisitsLine"), "Visits: 5");
  EXPECT_EQ(Line("SeedsPlantedLine"), "Planted seeds: 8");
  EXPECT_EQ(Line("Rank"), "Rank: Playful Pet");
  // The portrait is the pet as it stands: eye style 60's pictures placed by its row, the brow tint.
  EXPECT_EQ(BookPicture(Book("OjoIzq")), Shown("Mascota", "PetFace/PetEyeLeft"));
  // A fixed name besides the comparison, which would also hold if both pictures were blank. The
  // eye picture's number need not be the style's: style 60 draws petEyes56, yet its lashes are
  // lashes60.
  EXPECT_EQ(BookPicture(Book("OjoIzq")), "petEyes56");
  EXPECT_EQ(BookPicture(Book("PesOjoIzqUP")), "lashes60");
  // Full alpha, because a lash picture could be set and still be invisible.
  EXPECT_EQ(Book("PesOjoIzqUP").color().a, 1);
  EXPECT_EQ(BookPicture(Book("Boca")), Shown("Mascota", "PetFace/PetMouth"));
  const engine::Color brow = engine::Color::FromBytes(153, 51, 0);
  // Channels run from 0 to 1, so 153 becomes 0.6 and 51 becomes 0.2; the tolerance absorbs
  // rounding.
  EXPECT_NEAR(Book("CejaIzq").color().r, brow.r, 1e-3);
  EXPECT_NEAR(Book("CejaIzq").color().g, brow.g, 1e-3);
  CloseCard();

  ChangeLanguage("Arabic");
  OpenCard();
  // The label holds text already shaped for drawing, so the expected line goes through the same
  // shaper; the plain letters would not match.
  EXPECT_EQ(Line("PetNameLine"), engine::text::ShapeArabic("الاسم:  Pip"));
  EXPECT_EQ(Line("LevelLine"), engine::text::ShapeArabic("المستوى:  12"));
  // Only the word before the rank is translated; the rank's own name stays in English, and this
  // line is compared unshaped.
  EXPECT_EQ(Line("Rank"), "مرتبة: Playful Pet");
  CloseCard();
  ChangeLanguage("TraditionalChinese");
  OpenCard();
  // The label brings its own full-width colon with no space after it, unlike the gender line,
  // which has a plain colon and a space.
  EXPECT_EQ(Line("BornDateLine"), "出生日期：01/02/2024");
  EXPECT_EQ(Line("PointsLine"), "點數：340");
  EXPECT_EQ(Line("GenderLine"), "性別: 男生");
  CloseCard();
  // Back to English, so the visited pet's lines can be checked against the same wording as the
  // first card.
  ChangeLanguage("English");

  // A visit leaves the friend's save and name, and its room draws the visited pet.
  nlohmann::json visited = nlohmann::json::parse(game::WriteSaveJson(game::SAVEDATA{}));
  // Starting from a default save keeps every field present. The values set here differ from the
  // own pet's, so anything left over from the first card would show.
  visited["PetName"] = "Miso", visited["fechaNacimiento"] = "03/04/2023", visited["Genero"] = false;
  visited["Nivel"] = 37, visited["Puntos"] = 5120, visited["visitas"] = 9, visited["Color"] = 3;
  // -16777063 is 0xFF000099: no red or green and blue 153, the value checked on the last line.
  visited["Ojos"] = 53, visited["Cejas"] = 30, visited["colorCeja"] = -16777063;
  game::DownloadVisitedSave(visited);
  // Save and name are set before the scene loads, because the room's start-up draws the visited
  // pet from them.
  game::GameManager::Current().visitedFriendUsername = "dan";
  driver_.holder().nextScene = "Room51";
  driver_.game().runtime().LoadScene("SceneLoader");
  ASSERT_TRUE(driver_.WaitForScene("Room51"));
  driver_.game().RunFor(0.5f);  // the visit's start-up draws the visited pet

  driver_.Tap("BiografiaPetIcon");
  driver_.game().RunFor(0.1f);
  // The name comes from visitedFriendUsername, since the visited save is given no username of its
  // own here.
  EXPECT_EQ(Line("Username"), "dan");
  EXPECT_EQ(Line("PetNameLine"), "Name: Miso");
  EXPECT_EQ(Line("GenderLine"), "Gender: Female");
  EXPECT_EQ(Line("LevelLine"), "Level: 37");
  // For style 53 the eye and lash pictures both carry the style's number, unlike style 60 above.
  EXPECT_EQ(BookPicture(Book("OjoIzq")), "petEyes53");
  EXPECT_EQ(BookPicture(Book("PesOjoIzqUP")), "lashes53");
  EXPECT_EQ(BookPicture(Book("CejaIzq")), "petEyebrow30");
  EXPECT_NEAR(Book("CejaIzq").color().b, 153 / 255.0f, 1e-3);
}

}  // namespace
}  // namespace e2e
