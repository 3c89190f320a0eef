// The pet info window as the player opens it from the dock in the house, or from the info book in a
// visited home: the card's lines in the eight languages, Arabic shaping, saves that lack keys; and
// the pet-book portrait copied from the figure on show, placed by its rows and tinted from the save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/arabic_shaper.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/save_data_json.h"
#include "game/core/state/script_manager.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/portraits/pet_book_reader.h"
#include "game/pet/portraits/pet_info_board.h"
#include "game/pet/portraits/pet_info_labels.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/pet/portraits/portrait_checks.h"
#include "tests/game/visited_save.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;
using testing::Near;
using testing::PictureOf;
using testing::PositionOf;
using testing::ScaleOf;
using testing::SizeOf;

// PetInfoLabelsFor must know each name here, because the test reads its result without checking
// it.
constexpr const char* kLanguages[] = {
    "English",           "Italiano",           "French", "Spanish", "Indonesian",
    "SimplifiedChinese", "TraditionalChinese", "Arabic"};

// The default record supplies the remaining keys, so a test that wants one missing has to erase
// it. The counters all differ, so two lines that swapped their values would fail. The brow colour
// -13434880 is FF330000 in 32 bits, which tints the brows 51, 0, 0.
json VisitedSave() {
  json save = json::parse(WriteSaveJson(SAVEDATA{}));
  save["PetName"] = "Miso", save["fechaNacimiento"] = "03/04/2023", save["Genero"] = false;
  save["Nivel"] = 37, save["Puntos"] = 5120, save["regalosEnviados"] = 4, save["visitas"] = 9;
  save["frutasCosechadas"] = 31, save["itemsComprados"] = 12, save["regalosRecibidos"] = 6;
  save["semillasPlantadas"] = 15, save["Color"] = 15, save["Cejas"] = 27, save["colorCeja"] = -13434880;
  return save;
}

// The own card takes its counters from the room's live data, the visited card from the downloaded
// save. The two pets differ in name, gender and level, so a card that read the wrong source is
// noticed.
class PetInfoCard : public HouseFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the stored record is read and changed right after it.
    HouseFixture::SetUp();
    SAVEDATA own = StoredRecord();
    own.PetName = "Pip", own.fechaNacimiento = "01/02/2024", own.Genero = true, own.Nivel = 12;
    own.Color = 8;
    StoreSave(own);
    GameManager::Current().username = "cora";
    // The markup in this name lets a test see that the card prints it as text.
    GameManager::Current().visitedFriendUsername = "<color=#ff0000>dan</color>";
  }
  // The own card from the dock, with the live counters the room has counted.
  void OpenOwnCard() {
    // The room must be open before the counters are set, because they live on an object of its
    // scene.
    Open("Room1");
    DataInicialization& data = *runtime->FindObjectOfType<DataInicialization>();
    data.nivel = 12, data.puntos = 340, data.regalosEnviados = 2, data.visitas = 5, data.frutasCosechadas = 7;
    data.itemsComprados = 11, data.regalosRecibidos = 3, data.semillasPlantadas = 8;
    // The level title follows from the level, so this runs after nivel is set: level 12 gives
    // "Playful Pet".
    data.LevelNames();
    Tap("InfoButton");
    // The frames let the card's delayed steps finish, such as the book portrait's tint from the
    // save.
    runtime->RunFrames(3);
  }
  // The order matters: the save before the room that reads it, two frames for the visit to start,
  // then the rank, and the tap last so that the card finds all of them.
  void OpenVisitedCard(json save) {
    DownloadVisitedSave(std::move(save));
    Open("Room51");
    runtime->RunFrames(2);
    runtime->FindObjectOfType<PetInfoBoard>()->rank3 = "Famous Pet";  // as the visit writes it
    Tap("BiografiaPetIcon");
    runtime->RunFrames(3);
  }
  std::string Line(std::string_view name) const { return TextOf(name)->text(); }
  // False both for an object that doesn't exist and for one that is hidden, itself or through a
  // parent.
  bool Shown(std::string_view name) const {
    engine::GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
};

// Each language goes through the own card and the visited card in a fresh runtime, so no line can
// pass on text left by the card before.
TEST_F(PetInfoCard, BothCardsShowTheirValuesUnderEachLanguagesLabels) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    const PetInfoLabels labels = *PetInfoLabelsFor(language);
    const bool arabic = std::string(language) == "Arabic";
    // Label and value are joined before shaping, because Arabic letter forms and order depend on
    // the whole line. Other languages get the plain join: "Level: " and "12" give "Level: 12".
    auto shaped = [&](std::string_view label, const std::string& value) {
      const std::string whole = std::string(label) + value;
      return arabic ? engine::text::ShapeArabic(whole) : whole;
    };
    // The language is set before the room opens, so the whole scene starts in it.
    CurrentLanguage::Change(language);
    OpenOwnCard();
    EXPECT_TRUE(Shown("PanelPetInfo"));
    EXPECT_EQ(Line("Username"), "cora");
    EXPECT_EQ(Line("PetNameLine"), shaped(labels.name, "Pip"));
    EXPECT_EQ(Line("BornDateLine"), shaped(labels.born, "01/02/2024"));
    // The gender label already holds the word for male or female, so no value is added.
    EXPECT_EQ(Line("GenderLine"), shaped(labels.male, ""));
    EXPECT_EQ(Line("LevelLine"), shaped(labels.level, "12"));
    EXPECT_EQ(Line("PointsLine"), shaped(labels.points, "340"));
    EXPECT_EQ(Line("GiftsSentLine"), shaped(labels.giftsSent, "2"));
    EXPECT_EQ(Line("VisitsLine"), shaped(labels.visits, "5"));
    EXPECT_EQ(Line("FruitsLine"), shaped(labels.fruits, "7"));
    EXPECT_EQ(Line("ItemsBoughtLine"), shaped(labels.itemsBought, "11"));
    EXPECT_EQ(Line("GiftsReceivedLine"), shaped(labels.giftsReceived, "3"));
    EXPECT_EQ(Line("SeedsPlantedLine"), shaped(labels.seedsPlanted, "8"));
    EXPECT_EQ(Line("Rank"), std::string(labels.rank) + "Playful Pet") << "the rank is never shaped";
    runtime.reset();

    OpenVisitedCard(VisitedSave());
    EXPECT_EQ(Line("Username"), "<color=#ff0000>dan</color>");
    // With rich text off, the colour tag is drawn letter by letter and can't restyle the line.
    EXPECT_FALSE(TextOf("Username")->supportRichText()) << "another player's name shows as written";
    EXPECT_EQ(Line("PetNameLine"), shaped(labels.name, "Miso"));
    EXPECT_EQ(Line("GenderLine"), shaped(labels.female, ""));
    EXPECT_EQ(Line("LevelLine"), shaped(labels.level, "37"));
    EXPECT_EQ(Line("SeedsPlantedLine"), shaped(labels.seedsPlanted, "15"));
    EXPECT_EQ(Line("Rank"), std::string(labels.rank) + "Famous Pet");
    runtime.reset();
  }
}

// German has no label set, so the card's labelled lines stay empty, while the user name, which
// needs no translation, is still written.
TEST_F(PetInfoCard, ALanguageWithoutLabelsSetsOnlyTheUserNameLines) {
  Open("Room1");
  EXPECT_EQ(runtime->FindObjectOfType<ScriptManager>()->petInfoBoard.Get(),
            runtime->FindObjectOfType<PetInfoBoard>())
      << "the scene registry knows the card";
  CurrentLanguage::Set("German");
  Tap("InfoButton");
  EXPECT_EQ(Line("Username"), "cora");
  EXPECT_EQ(Line("UsernameLabel").empty(), false);
  EXPECT_EQ(Line("PetNameLine"), "");
  // No "Rank: " stands in front, which shows that the card didn't rewrite this line.
  EXPECT_EQ(Line("Rank"), "Playful Pet") << "as the level-title step left it";
}

// The lines are filled independently: a value that is missing or of the wrong type leaves its
// label alone and doesn't stop the lines after it.
TEST_F(PetInfoCard, AVisitedSaveLackingKeysShowsTheOtherLinesAndTheMissingOnesLabelAlone) {
  json save = VisitedSave();
  save.erase("PetName"), save.erase("Nivel"), save.erase("Genero");
  // An empty array is present but is no number, and it is treated like a missing key.
  save["visitas"] = json::array();
  OpenVisitedCard(save);
  EXPECT_EQ(Line("PetNameLine"), "Name: ");
  EXPECT_EQ(Line("LevelLine"), "Level: ");
  // Without the key the card picks neither male nor female and shows the bare label.
  EXPECT_EQ(Line("GenderLine"), "Gender: ");
  EXPECT_EQ(Line("VisitsLine"), "Visits: ");
  EXPECT_EQ(Line("BornDateLine"), "Born date: 03/04/2023");
  EXPECT_EQ(Line("PointsLine"), "Points: 5120");
  EXPECT_EQ(Line("SeedsPlantedLine"), "Planted seeds: 15");
  EXPECT_EQ(Line("Rank"), "Rank: Famous Pet");
}

// The book's images, found under the panel.
class PetBookPortrait : public PetInfoCard {
 protected:
  // The book's images are children of the panel's "Pet" object, so the same names elsewhere in the
  // scene can't be picked up.
  engine::Image& Book(std::string_view name) const {
    engine::Transform* found =
        FindAny("PanelPetInfo")->transform().Find(std::string("Pet/") + std::string(name));
    EXPECT_NE(found, nullptr) << name;
    return *found->gameObject().GetComponent<engine::Image>();
  }
  PetBookReader& Reader() const { return *FindAny("PanelPetInfo")->GetComponent<PetBookReader>(); }
  // Puts a picture on a renderer of the figure, as the look reader or an animation does.
  void Show(const char* tag, std::string_view part, const std::string& picture) const {
    // The tag chooses the figure: "Mascota" is the own pet and "MascotaForanea" the visited one.
    engine::Transform* child = runtime->FindWithTag(tag)->transform().Find(part);
    // ASSERT needs a function that returns void, and a failure leaves this helper, not the calling
    // test.
    ASSERT_NE(child, nullptr) << part;
    // An empty name clears the renderer, which is how a test makes a part without a picture.
    child->gameObject().GetComponent<engine::SpriteRenderer>()->SetSprite(
        picture.empty() ? nullptr : engine::Pictures::LoadSprite("Pet Parts/" + picture));
  }
  // The picture's own size, which the book gives to an image when no row sets another.
  Vector2 PictureSize(const std::string& picture) const {
    return engine::Pictures::LoadSprite("Pet Parts/" + picture)->size();
  }
};

// The pictures are put on the figure after the card has opened, so finding them in the book after
// the close tap proves that hiding the panel copies the figure again.
TEST_F(PetBookPortrait, TheBookCopiesWhatTheFigureShowsSizedAfterItsPictures) {
  OpenOwnCard();
  // An animation's picture at the moment of the call is what the copy takes.
  Show("Mascota", "PetFace/PetMouth", "petMouth3");
  Show("Mascota", "PetFace/PetEyeLeft", "petEyes12");
  Show("Mascota", "PetFace/PetEyeRight", "petEyes12");
  Show("Mascota", "PetFace/PetNose", "");
  // Read before the close tap, as the place the second copy must leave alone.
  const Vector2 mouthAt = PositionOf(Book("Boca"));
  Tap("PetInfoCloseButton");
  EXPECT_FALSE(Shown("PanelPetInfo"));
  EXPECT_EQ(PictureOf(Book("Boca")), "petMouth3");
  EXPECT_TRUE(Near(SizeOf(Book("Boca")), PictureSize("petMouth3")));
  EXPECT_TRUE(Near(PositionOf(Book("Boca")), mouthAt)) << "an unlisted mouth keeps the scene's place";
  EXPECT_EQ(PictureOf(Book("OjoIzq")), "petEyes12");
  EXPECT_TRUE(Near(SizeOf(Book("OjoIzq")), PictureSize("petEyes12")));
  EXPECT_EQ(PictureOf(Book("Head")), "petHead1");
  // A part without a picture is hidden by zero alpha; its object stays in place for the next copy.
  EXPECT_EQ(Book("Nariz").color().a, 0) << "a nose without a picture is hidden";
  EXPECT_EQ(Book("PesOjoIzqUP").color().a, 0) << "no upper lashes on plain eyes";
}

// The rows are chosen by the picture's name on the figure's left side, and that one picture places
// both sides of the book. petEyebrow32 on the left brow puts the left one at x -0.671 and the
// right one at 0.7659936, mirrored by a negative x scale.
TEST_F(PetBookPortrait, RowsPlaceTheSpecialPicturesByName) {
  OpenOwnCard();
  // The position is checked for each row. A size or scale left as {} has x 0 and is skipped.
  struct Case {
    const char* part;  // on the figure's face
    const char* picture;
    const char* image;  // of the book
    Vector2 position, size;
    Vector3 scale;
  };
  const Case cases[] = {
      {"PetEyeLeft", "petEyes1", "OjoIzq", {-0.741f, -0.29f}, {}, {}},
      {"PetEyeLeft", "petEyes30", "OjoIzq", {-0.78f, -0.29f}, {}, {1.543222f, 1.537157f, 0}},
      {"PetEyeLeft", "petEyes53", "OjoDer", {0.72f, -0.2700001f}, {0.54f, 0.56f}, {1.459669f, 1.453932f, 0}},
      {"PetEyelashLeft",
       "slash71",
       "PesOjoDer",
       {0.77f, -0.3300001f},
       {1.95f, 1.25f},
       {0.4421556f, 0.4444035f, 0}},
      {"PetEyelashLeft",
       "slash53",
       "PesOjoDer",
       {0.8402182f, -0.1500001f},
       {0.53f, 0.49f},
       {-2.666007f, 2.67956f, 0}},
      {"PetEyelashLeftUp",
       "lashes64",
       "PesOjoIzqUP",
       {-0.824f, -0.4263f},
       {2.3717f, 2.5278f},
       {0.3966685f, 0.3200792f, 0}},
      {"PetEyelashLeftUp",
       "lashes64",
       "PesOjoDerUP",
       {0.864f, -0.4263f},
       {2.533f, 2.5278f},
       {-0.3966685f, 0.3200792f, 0}},
      {"PetEyebrowIzq",
       "petEyebrow32",
       "CejaIzq",
       {-0.671f, 0.181f},
       {0.79f, 0.41f},
       {1.17113f, 1.17113f, 0}},
      {"PetEyebrowIzq",
       "petEyebrow32",
       "CejaDer",
       {0.7659936f, 0.228f},
       {0.79f, 0.41f},
       {-1.17113f, 1.17113f, 0}},
      {"PetMouth", "petMouth55", "Boca", {0.01f, -0.86f}, {0.95f, 0.56f}, {0.7150724f, 0.7978849f, 0}},
      {"PetNose", "petNose33", "Nariz", {0.01f, -0.4f}, {}, {1.165067f, 1.165067f, 0}},
      {"PetFaceFill", "patron10", "FaceFill", {-0.01389569f, -0.44f}, {2.55f, 1.57f}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.image);
    // The runtime lives through the whole loop, so pictures from earlier rows stay on the figure;
    // the checks after the loop rely on lashes64 still being there.
    Show("Mascota", std::string("PetFace/") + c.part, c.picture);
    // The upper lashes have a renderer on each side of the figure, so both get the picture before
    // the right book image is checked.
    if (std::string(c.part) == "PetEyelashLeftUp") Show("Mascota", "PetFace/PetEyelashRightUp", c.picture);
    Tap("InfoButton");
    engine::Image& image = Book(c.image);
    EXPECT_TRUE(Near(PositionOf(image), c.position)) << testing::Show(PositionOf(image));
    // Eye 1, for example, has neither size nor scale in its row, so its place alone is compared.
    if (c.size.x != 0) {
      EXPECT_TRUE(Near(SizeOf(image), c.size)) << testing::Show(SizeOf(image));
    }
    if (c.scale.x != 0) {
      EXPECT_TRUE(Near(ScaleOf(image), c.scale));
    }
    // The panel has to be hidden again so that the next row's tap opens it and takes a new copy.
    Tap("PetInfoCloseButton");
  }
  // "lashes64" shows only the upper lashes of the whole eye.
  EXPECT_EQ(Book("OjoIzq").color().a, 0);
  EXPECT_EQ(Book("PesOjoIz").color().a, 0);
  EXPECT_EQ(Book("PesOjoIzqUP").color().a, 1);
  // The right eye's picture selects nothing.
  Show("Mascota", "PetFace/PetEyeLeft", "petEyes3");
  // The left eye has plain petEyes3 and the right eye petEyes71. If the right one chose the row,
  // the image would move from the place saved below.
  Show("Mascota", "PetFace/PetEyeRight", "petEyes71");
  const Vector2 rightAt = PositionOf(Book("OjoDer"));
  Tap("InfoButton");
  EXPECT_TRUE(Near(PositionOf(Book("OjoDer")), rightAt));
  // Ear 9 moves the portrait.
  Show("Mascota", "PetFace/PetEar", "petEar9");
  Tap("PetInfoCloseButton");
  // The whole "Pet" object is moved, not the ear image, and the close tap is enough to do it.
  EXPECT_TRUE(Near(FindAny("PanelPetInfo")->transform().Find("Pet")->localPosition(), Vector3{-188, 224, 0}));
}

// The entries are text and are matched as text: "1" is the named black1, while "01" matches no
// name and is read as the number 1, giving 0, 0, 1.
TEST_F(PetBookPortrait, TintsComeFromTheSaveEntries) {
  OpenOwnCard();
  PetBookReader& reader = Reader();
  const PetParts& parts = *runtime->FindObjectOfType<PetParts>();
  const struct {
    const char* colour;
    Color expected;
  } cases[] = {
      {"1", parts.black1},
      {"7", parts.darkBrown},
      {"25", parts.brightred},
      {"01", Color::FromBytes(0, 0, 1)},
      {"-271426", Color::FromBytes(251, 219, 190)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour);
    // Writing entry 3 and calling the tint step directly tries many colours on one open card. No
    // reset is needed, as each call overwrites the last tint.
    reader.siluetaMascota[3] = c.colour;
    reader.DefineColorCabeza();
    EXPECT_TRUE(Near(Book("Head").color(), c.expected));
    EXPECT_TRUE(Near(Book("Ears").color(), c.expected));
  }
  // The own save has "colorCeja": the delayed step wrote every entry and tinted the brows.
  EXPECT_EQ(reader.siluetaMascota[6], "");
  // The save's true becomes the word "True" with a capital, so code comparing this entry must use
  // that spelling.
  EXPECT_EQ(reader.siluetaMascota[5], "True");
  EXPECT_EQ(reader.siluetaMascota[10], "0");
}

// The head and the brows are tinted separately: "pink" can't be read as a colour and leaves the
// head alone, but the brows still get theirs from "colorCeja".
TEST_F(PetBookPortrait, AVisitedSavesBadColourLeavesTheHeadWhileItsBrowsAreTinted) {
  json save = VisitedSave();
  save["Color"] = "pink";
  DownloadVisitedSave(save);
  Open("Room51");
  runtime->RunFrames(2);  // the visit's start-up draws its figure a frame after the start
  // The visited figure appears a little after the room opens, and the next step needs it, so the
  // test stops here without it.
  ASSERT_NE(runtime->FindWithTag("MascotaForanea"), nullptr);
  Show("MascotaForanea", "PetFace/PetEyeLeft", "petEyes58");
  runtime->RunFrames(2);
  // Taken before the card opens, because the expected head colour is whatever the scene already
  // has.
  const Color before = Book("Head").color();
  Tap("BiografiaPetIcon");
  runtime->RunFrames(3);
  EXPECT_EQ(PictureOf(Book("OjoIzq")), "petEyes58") << "the visited figure was copied";
  EXPECT_TRUE(Near(Book("Head").color(), before));
  EXPECT_TRUE(Near(Book("CejaIzq").color(), Color::FromBytes(51, 0, 0)));

  // Hiding copies the visited figure too.
  Show("MascotaForanea", "PetFace/PetEyeLeft", "petEyes61");
  Tap("PetInfoCloseButton");
  EXPECT_EQ(PictureOf(Book("OjoIzq")), "petEyes61");

  // A save without "colorCeja" keeps the brows' colour.
  save.erase("colorCeja");
  save["Color"] = 15;
  // The card reads this shared save when it opens, so replacing it changes the next opening
  // without another visit.
  DataVisitorInitialization::itemData() = std::make_shared<json>(save);  // the same card read again
  Tap("BiografiaPetIcon");
  runtime->RunFrames(3);
  // Blue, the named colour 15, proves that the new save was read, so the brows below kept their
  // tint because the key is missing and not because the card went unread.
  EXPECT_TRUE(Near(Book("Head").color(), runtime->FindObjectOfType<PetParts>()->blue));
  EXPECT_TRUE(Near(Book("CejaIzq").color(), Color::FromBytes(51, 0, 0)));
}

// The panel is never opened here. Hiding alone must start the copy, and the frames after it give a
// delayed start time to finish.
TEST_F(PetBookPortrait, HidingInAHouseRoomStartsTheOwnPortrait) {
  Open("Room12");
  Show("Mascota", "PetFace/PetMouth", "petMouth44");
  runtime->FindObjectOfType<PetInfoBoard>()->EstadoPanelInfo(false);
  runtime->RunFrames(3);
  EXPECT_EQ(PictureOf(Book("Boca")), "petMouth44");
}

}  // namespace
}  // namespace game
