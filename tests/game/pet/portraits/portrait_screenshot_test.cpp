// Portraits as the player sees them in a house room, against reference pictures: a sheet of friend slots
// (the three backgrounds, plain and make-up eyes, coloured brows, the coin mark), every eye style a slot
// knows, and the info window's portrait of the own pet and of a visited one.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/image.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/save_data_json.h"
#include "game/pet/portraits/friend_slot.h"
#include "game/pet/portraits/ui_friend_pet_reader.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/visited_save.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Draws rooms without a window and compares the result with stored pictures. A test first prepares
// the save or language it needs, then OpenDrawn starts a runtime on an offscreen backend and opens
// the scene. After that the test builds slots or opens a panel, runs some frames so the change is
// drawn, and hands sdl to the comparison. Tests that open more than one room end the runtime
// between them, and each OpenDrawn points sdl at the new backend.
class PortraitScreenshot : public HouseFixture {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already set in the environment; otherwise the dummy one
    // lets SDL run without a display. It is set before the base SetUp, ahead of any SDL start
    // there.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    HouseFixture::SetUp();
  }
  void TearDown() override {
    HouseFixture::TearDown();
    // The screen size is static and outlives the fixture, so the 1080 by 1920 test would otherwise
    // pass its size on to the next one.
    engine::Screen::SetSize(540, 960);
  }
  void OpenDrawn(const char* scene, int width = 540, int height = 960) {
    engine::Screen::SetSize(width, height);
    auto backend = engine::SdlRenderBackend::Offscreen(width, height);
    // Taken before the move below, which leaves backend empty.
    sdl = backend.get();
    ASSERT_NE(sdl, nullptr);
    Start(std::move(backend));
    Open(scene);
    // A picture taken during the fade would depend on how far it had got.
    WaitForFade();
  }
  // A grid over the room, filled with slots as a friend page fills its own.
  void SlotSheet(const std::vector<std::string>& entries, int columns, float scale) {
    engine::Transform& canvas = runtime->FindWithTag("Canvas")->transform();
    // The opaque sheet lies behind the slots and is their parent, so slot positions are measured
    // from it.
    engine::Image& sheet = ui::MakeImage(canvas, "SlotSheet", ui::Place::Fill(), {}, {1, 0.97f, 0.94f, 1});
    const engine::GameObject* slotTemplate = FindAny(kFriendSlotTemplate);
    // Rounds up, so a partly filled last row counts: 9 entries in 3 columns give 11 / 3 = 3 rows,
    // 68 in 8 columns give 75 / 8 = 9.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      engine::GameObject& slot = runtime->Instantiate(*slotTemplate, &sheet.transform());
      const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
      // Centres the grid on the sheet. With 3 columns the factors are -1, 0 and 1; with 8 they run
      // from -3.5 to 3.5. Scale multiplies the step as well as the slot, so the 12-unit gap
      // shrinks along with it.
      const float x = (column - (columns - 1) / 2.0f) * (kFriendSlotWidth + 12) * scale;
      // Row 0 gets the largest y and rows go down from there: for 3 rows the factors are 1, 0 and
      // -1.
      const float y = ((rows - 1) / 2.0f - row) * (kFriendSlotHeight + 12) * scale;
      slot.transform().SetLocalPosition({x, y, 0});
      slot.transform().SetLocalScale({scale, scale, 1});
      auto& reader = *slot.GetComponent<UIFriendPetReader>();
      reader.siluetaMascota = std::vector<std::string>(kFriendLookTexts);
      FillFriendSlot(reader, entries[i]);
      slot.SetActive(true);
    }
    // The slots were made between frames, so nothing of them is drawn until frames run.
    runtime->RunFrames(2);
  }

  // Not owned here: OpenDrawn gives the backend away to Start, and this pointer is good only as
  // long as that backend lives.
  engine::SdlRenderBackend* sdl = nullptr;
};

// Builds a friend's record as key:value fields split by bars. The brows come before the eyes in
// the text but after them in the arguments: head 4, ears 2, eyes 12, brows 5 gives
// cabeza:4|orejas:2|cejas:5|pestanas:2|ojos:12. Colours are text so that a test can pass a number
// or a word such as pink, and a caller can append further fields to the end.
std::string Entry(const char* gender, const char* colour, int head, int ears, int eyes, int brows,
                  const char* browColour, int nose, int mouth, int pattern, const char* visited) {
  return std::string("ID:5|Siguiendo:pal|genero:") + gender + "|color:" + colour +
         "|cabeza:" + std::to_string(head) + "|orejas:" + std::to_string(ears) +
         "|cejas:" + std::to_string(brows) + "|pestanas:2|ojos:" + std::to_string(eyes) +
         "|nariz:" + std::to_string(nose) + "|boca:" + std::to_string(mouth) +
         "|patron:" + std::to_string(pattern) + "|nombre:pal|visitado:" + visited +
         "|colorCeja:" + browColour;
}

TEST_F(PortraitScreenshot, ASheetOfFriendSlots) {
  OpenDrawn("Room1");
  // Nine entries fill a 3 by 3 grid. The first is written out in full because Entry fixes both
  // names to pal, while this one has a name with a space in it.
  SlotSheet(
      {
          std::string("ID:5|Siguiendo:luna|genero:R|color:-271426|cabeza:1|orejas:9|cejas:0|pestanas:2|"
                      "ojos:3|nariz:0|boca:29|patron:0|nombre:cute pet|visitado:0|colorCeja:0"),
          Entry("F", "3", 4, 2, 12, 5, "0", 4, 7, 0, "1") + "|mutualidad:1",
          Entry("T", "15", 7, 6, 17, 12, "0", 11, 18, 4, "0"),
          Entry("F", "22", 9, 3, 53, 27, "-13434880", 31, 52, 33, "1"),
          Entry("T", "-16724788", 12, 14, 64, 32, "-16777216", 25, 20, 36, "0"),
          Entry("F", "9", 15, 11, 71, 29, "-6737152", 33, 56, 37, "1"),
          Entry("T", "11", 2, 5, 26, 30, "0", 24, 44, 7, "1"),
          Entry("F", "19", 18, 17, 66, 31, "-10092442", 2, 55, 27, "0"),
          Entry("T", "pink", 6, 8, 21, 0, "0", 9, 3, 31, "1"),
      },
      3, 1.1f);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "portrait_friend_slots"));
}

TEST_F(PortraitScreenshot, EveryEyeStyleOfAFriendSlot) {
  OpenDrawn("Room1", 1080, 1920);  // large enough to tell the eyes apart
  std::vector<std::string> entries;
  // Leaves 68 styles, as 21, 38 and 39 are skipped. Odd styles get F and even ones T; the other
  // parts stay the same, so slots differ just in eyes and gender.
  for (int style = 1; style <= 71; ++style)
    if (style != 21 && style != 38 && style != 39)
      entries.push_back(Entry(style % 2 ? "F" : "T", "8", 1, 1, style, 1, "0", 1, 1, 0, "1"));
  SlotSheet(entries, 8, 0.55f);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "portrait_eye_styles"));
}

TEST_F(PortraitScreenshot, TheInfoWindowPortraitOfTheOwnAndTheVisitedPet) {
  SAVEDATA own = StoredRecord();
  own.Color = 16, own.Cabeza = 5, own.Orejas = 3, own.Ojos = 13, own.Cejas = 6, own.Nariz = 10, own.Boca = 17,
  own.Patron = 4, own.Genero = true;
  // Stored before the room opens, so that the record is there when the room starts.
  StoreSave(own);
  OpenDrawn("Room1");
  FindAny("PanelPetInfo")->SetActive(true);
  runtime->RunFrames(5);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "portrait_info_window_own"));
  runtime.reset();

  // Writing a default record gives well-formed save JSON, so the loop needs to set just the look
  // fields.
  nlohmann::json visited = nlohmann::json::parse(WriteSaveJson(SAVEDATA{}));
  for (auto [key, value] : std::map<std::string, int>{{"Color", -271426},
                                                      {"Cabeza", 9},
                                                      {"Orejas", 9},
                                                      {"Ojos", 22},
                                                      {"Cejas", 3},
                                                      {"Nariz", 27},
                                                      {"Boca", 20},
                                                      {"Patron", 18}})
    visited[key] = value;
  DownloadVisitedSave(visited);
  OpenDrawn("Room51");
  FindAny("PanelPetInfo")->SetActive(true);
  runtime->RunFrames(5);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "portrait_info_window_visited"));
}

// The pet info card as the dock's button opens it, in three languages, for a visited pet, and for a
// pet whose make-up eyes show their upper lashes alone.
TEST_F(PortraitScreenshot, ThePetInfoCard) {
  GameManager::Current().username = "cora";
  SAVEDATA own = StoredRecord();
  own.PetName = "Pip", own.fechaNacimiento = "01/02/2024", own.Genero = true;
  own.Color = 16, own.Cabeza = 5, own.Orejas = 3, own.Ojos = 13, own.Cejas = 28, own.colorCeja = -6737152;
  own.Nariz = 10, own.Boca = 17, own.Patron = 4, own.Nivel = 12;
  StoreSave(own);
  const std::pair<const char*, const char*> languages[] = {
      {"English", "pet_info_card_english"},
      {"Arabic", "pet_info_card_arabic"},
      {"TraditionalChinese", "pet_info_card_traditional_chinese"}};
  for (const auto& [language, reference] : languages) {
    SCOPED_TRACE(language);
    // Changed before the room opens, so its texts are made in this language from the start.
    CurrentLanguage::Change(language);
    OpenDrawn("Room1");
    DataInicialization& data = *runtime->FindObjectOfType<DataInicialization>();
    // Set on the live object after the room has opened and before the card is, so the card's
    // figures do not depend on the stored record.
    data.nivel = 12, data.puntos = 340, data.regalosEnviados = 2, data.visitas = 5, data.frutasCosechadas = 7;
    data.itemsComprados = 11, data.regalosRecibidos = 3, data.semillasPlantadas = 8;
    // Called after nivel changes, so it works from level 12.
    data.LevelNames();
    Tap("InfoButton");
    runtime->RunFrames(4);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, reference)) << reference;
    runtime.reset();
  }
  // The language is static and would stay TraditionalChinese for the cards below and for later
  // tests.
  CurrentLanguage::Change("English");

  // The rest of the record, such as name, birth date and colour, carries over from above.
  own.Ojos = 64, own.Cejas = 3, own.Boca = 55, own.Nariz = 33, own.Patron = 0;
  StoreSave(own);
  OpenDrawn("Room1");
  Tap("InfoButton");
  runtime->RunFrames(4);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "pet_info_card_lashes64"));
  runtime.reset();

  nlohmann::json visited = nlohmann::json::parse(WriteSaveJson(SAVEDATA{}));
  visited["PetName"] = "Miso", visited["fechaNacimiento"] = "03/04/2023", visited["Genero"] = false;
  // For the visited pet the level, points and visits come in with the downloaded save instead of
  // being set on DataInicialization.
  visited["Nivel"] = 37, visited["Puntos"] = 5120, visited["visitas"] = 9, visited["Color"] = 3;
  GameManager::Current().visitedFriendUsername = "dan";
  DownloadVisitedSave(visited);
  OpenDrawn("Room51");
  Tap("BiografiaPetIcon");
  runtime->RunFrames(4);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "pet_info_card_visited"));
}

}  // namespace
}  // namespace game
