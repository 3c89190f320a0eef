// The visit window in a house scene against a scripted web server: the question in each language, the
// availability test by versions, the trophies the visit pays, the replies that end without a visit, the
// removal of a friend; and in a visited room the rank title of the visited pet.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/text/arabic_shaper.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/items/catalogue/item_db.h"
#include "game/online/social/friend_lists.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/visiting.h"
#include "game/pet/portraits/pet_info_board.h"
#include "tests/game/online/account/account_house_fixture.h"
#include "tests/game/visited_save.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Drives the visit window against scripted web replies, from the question to the arrival in the
// friend's room. Accepting asks the check address first, and only a suitable version leads on to
// the download, whose body is an encrypted save. A good save is followed by the counted visit, its
// trophy and the change of scene; a bad reply ends with the error panel up, the window closed and
// the answer button usable again. Cases that loop reopen the room and reset the scripted server,
// so that one case's requests don't count in the next.
constexpr const char* kCheck = "/pets/checkvisitorsd2";
constexpr const char* kDownload = "/pets/getvisitedhomev7";
constexpr const char* kRandom = "/pets/randomVisit";

class VisitingTest : public AccountHouseTest {
 protected:
  void SetUp() override {
    AccountHouseTest::SetUp();
    ItemDB::Catalogue().Load(engine::testing::ReadSourceFile("content/items/catalogue.json"));
  }
  // The catalogue, the visited save and the language outlive a test. Only the Lenguajes value is
  // put back, because these tests change no other language setting.
  void TearDown() override {
    ItemDB::Catalogue().Clear();
    DataVisitorInitialization::ClearVisitedSave();
    Lenguajes::lenguaje() = "English";
    AccountHouseTest::TearDown();
  }
  // Looked up afresh on each call, because the tests open rooms repeatedly and a kept reference
  // could belong to an earlier scene. A room holding the component must be open first.
  Visiting& Visit() const { return *runtime->FindObjectOfType<Visiting>(); }
  DataInicialization& Data() const { return *runtime->FindObjectOfType<DataInicialization>(); }
  // The window opened from bea's tile, as the tile opens it.
  void OpenWindowFor(const std::string& user, const std::string& pet = "Mochi") {
    Visit().PreparaVisita(user, pet);
    Visit().usuarioAVisitar = user;
  }
  std::string Question() const { return Visit().textoVisita->text(); }
  bool WindowShown() const { return Visit().ventanaVisita->activeInHierarchy(); }
  bool AnswerUsable() const { return Visit().botonCancelaConfirmaVisita->interactable(); }
  // Builds a download body in the form the visit expects: the JSON text encrypted with the game's
  // data key and written as hex.
  static std::string SaveText(const nlohmann::json& save) {
    return EncryptToHexText(save.dump(), GameSettings::DataKey());
  }
  static nlohmann::json BeasSave() { return {{"username", "bea"}, {"PetName", "Mochi"}, {"mainRoom", 3}}; }
  // Must run before OpenRoom for the room to start from this visit count.
  void StoreVisits(int visitas) {
    SAVEDATA own;
    own.username = "ann";
    own.visitas = visitas;
    StoreSave(own);
  }
  // Accept pressed, the replies read; the move waits its second.
  void Accept() {
    Tap("BotonVisitar");
    Settle();
  }
  GetGifts& Mailbox() const { return *runtime->FindObjectOfType<GetGifts>(); }
  // The panel pointer may be null, which counts as not shown.
  bool ErrorPanelShown() const { return Mailbox().panelError && Mailbox().panelError->activeInHierarchy(); }
};

TEST_F(VisitingTest, TheQuestionIsAskedInEachLanguageAndTheMascotCannotBeRemoved) {
  const std::pair<const char*, const char*> cases[] = {
      {"English", "Do you want to visit Mochi ?"},   {"Italiano", "Vuoi visitare Mochi ?"},
      {"SimplifiedChinese", "你想访问 Mochi 吗？"},  {"French", "Veux-tu rendre visite à Mochi ?"},
      {"TraditionalChinese", "你想拜訪 Mochi 嗎？"}, {"Spanish", "¿Quieres visitar a Mochi ?"},
      {"Indonesian", "Ingin mengunjungi Mochi ?"},
  };
  OpenRoom();
  for (const auto& [language, question] : cases) {
    Lenguajes::lenguaje() = language;
    OpenWindowFor("bea");
    EXPECT_EQ(Question(), question) << language;
    EXPECT_TRUE(WindowShown());
    EXPECT_TRUE(FindAny("RemoveFriendButton")->GetComponent<engine::Button>()->interactable());
  }
  Lenguajes::lenguaje() = "Arabic";
  OpenWindowFor("bea");
  // The label holds the shaped text, so the expected string has to go through the same shaper; the
  // raw Arabic would not match.
  EXPECT_EQ(Question(), engine::text::ShapeArabic("اتريد زيارة Mochi ؟"));
  Lenguajes::lenguaje() = "German";  // no question of its own: the last one stays
  OpenWindowFor("bea", "Pip");
  EXPECT_EQ(Question(), engine::text::ShapeArabic("اتريد زيارة Mochi ؟"));
  Lenguajes::lenguaje() = "English";
  // The mascot's own name is the one case here that turns the remove button off; the cases above
  // had it usable for bea.
  OpenWindowFor("Tobble", "Tobble");
  EXPECT_FALSE(FindAny("RemoveFriendButton")->GetComponent<engine::Button>()->interactable());
  Tap("CerrarVisita");
  EXPECT_FALSE(WindowShown());
  // activeSelf shows that the blocker itself was switched off, not merely hidden along with a
  // parent.
  EXPECT_FALSE(FindAny("ImagenBloqueadoraVisitas")->activeSelf());
}

TEST_F(VisitingTest, AFriendOnANewerVersionCannotBeVisitedAndEqualOrOlderOnesCan) {
  struct Case {
    const char* reply;
    bool visits;
  };
  // The player's own version is 102.0 with bundle 0. 103.0 is newer outright, while 102.0 with
  // bundle 1 is newer by its bundle alone; an equal pair and the older 101.5 both let the visit go
  // on.
  const Case cases[] = {{"version:103.0|bundleVersion:0", false},
                        {"version:102.0|bundleVersion:1", false},
                        {"version:102.0|bundleVersion:0", true},
                        {"version:101.5|bundleVersion:0", true}};
  GameManager::Current().gameVersion = "102.0";
  GameManager::Current().bundleVersion = "0";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    OpenRoom();
    // Clears what earlier cases asked for, so the download count below belongs to this case alone.
    pets.Reset();
    pets.Answer(kCheck, c.reply);
    pets.Answer(kDownload, SaveText(BeasSave()));
    OpenWindowFor("bea");
    Accept();
    // A count of 0 proves that a newer version stops the visit before the friend's save is even
    // requested.
    EXPECT_EQ(pets.Count(kDownload), c.visits ? 1 : 0);
    EXPECT_EQ(ErrorPanelShown(), !c.visits);
    if (!c.visits) {
      EXPECT_FALSE(WindowShown());
      EXPECT_TRUE(AnswerUsable());
      engine::Transform* line = Mailbox().panelError->transform().Find("Descripcion");
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->gameObject().GetComponent<engine::Text>()->text(),
                CurrentLanguage::Table().getString("label_neighbor_not_available"));
    }
  }
}

TEST_F(VisitingTest, TheVisitIsCountedSavedAndPaysItsTrophiesAtTheirTiersOnly) {
  // Each pair is the visit count before the visit and the item it pays, with 0 for none. A count
  // of 29 becomes 30 and pays item 29, 79 becomes 80 and pays item 30, and 199 becomes 200 and
  // pays item 31; starting one visit later, at 30, 80 or 200, pays nothing.
  const std::pair<int, int> cases[] = {{29, 29}, {30, 0}, {79, 30}, {80, 0}, {199, 31}, {200, 0}};
  for (const auto& [before, trophy] : cases) {
    SCOPED_TRACE(before);
    // Trophies from an earlier case would otherwise still be in the stored inventory and spoil the
    // counts below.
    EmptyInventories();
    StoreVisits(before);
    OpenRoom();
    pets.Reset();
    pets.Answer(kCheck, "version:102.0|bundleVersion:0");
    pets.Answer(kDownload, SaveText(BeasSave()));
    OpenWindowFor("bea");
    Accept();
    const SAVEDATA stored = StoredRecord();
    EXPECT_EQ(stored.visitas, before + 1);
    // All three items are counted in each case, so a trophy from the wrong tier or one paid twice
    // also fails.
    for (int item : {29, 30, 31})
      EXPECT_EQ(std::count(stored.misItems.begin(), stored.misItems.end(), item), item == trophy ? 1 : 0)
          << item;
    EXPECT_EQ(GameManager::Current().logroVisitaActivado, trophy != 0);
    // The flag lives in the shared game state and has to be lowered by hand, or the next case that
    // pays nothing would still see it raised.
    GameManager::Current().logroVisitaActivado = false;
    EXPECT_EQ(GameManager::Current().visitedFriendUsername, "bea");
    EXPECT_TRUE(GameManager::Current().estaSaludandoVisita);
    ASSERT_TRUE(ReachScene("Room53")) << "bea's main room 3";
  }
}

TEST_F(VisitingTest, TheVisitLandsInTheVisitorRoomOfTheFriendsMainRoom) {
  // Numbers with a visitor room of their own lead there, such as 24 and 22. A missing value, 0 and
  // 36 fall back to Room51, and so does the string "3", although the number 3 leads to Room53.
  const std::pair<nlohmann::json, const char*> cases[] = {{nullptr, "Room51"},      {0, "Room51"},
                                                          {24, "TreeHouseVisitor"}, {36, "Room51"},
                                                          {"3", "Room51"},          {22, "Garden3Visitor"}};
  for (const auto& [mainRoom, scene] : cases) {
    SCOPED_TRACE(mainRoom.dump());
    OpenRoom();
    nlohmann::json save = BeasSave();
    save.erase("mainRoom");
    // A null case leaves the key out of the save altogether; it does not send a JSON null.
    if (!mainRoom.is_null()) save["mainRoom"] = mainRoom;
    pets.Reset();
    pets.Answer(kCheck, "version:102.0|bundleVersion:0");
    pets.Answer(kDownload, SaveText(save));
    OpenWindowFor("bea");
    Accept();
    ASSERT_TRUE(ReachScene(scene));
  }
}

TEST_F(VisitingTest, AGarbledOrEmptyReplyEndsWithoutAVisitAndTheWindowUsable) {
  struct Case {
    const char* what;
    bool random;
    std::string path;
    int status;
    std::string body;
  };
  // The path names the request that gets the bad reply. The cut save keeps only the first ten
  // characters of a real encrypted text, so it begins like a download but is incomplete.
  const Case cases[] = {
      {"a dead check", false, kCheck, 500, ""},
      {"a check without version", false, kCheck, 200, "bundleVersion:0"},
      {"an empty download", false, kDownload, 200, ""},
      {"a download that is not hex", false, kDownload, 200, "not a save at all"},
      {"a download that is no save", false, kDownload, 200, SaveText({}).substr(0, 10)},
      {"a refused download", false, kDownload, 404, ""},
      {"no random player", true, kRandom, 200, "error"},
      {"a random pick without a name", true, kRandom, 200, "key:abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreVisits(5);
    OpenRoom();
    pets.Reset();
    // A failing download can only be reached past a good check, so that one is scripted as well;
    // the other cases fail at their first request.
    if (c.path != kCheck && !c.random) pets.Answer(kCheck, "version:102.0|bundleVersion:0");
    pets.Answer(c.path, c.status, c.body);
    // Forgets the saves made while the room opened, so the zero below speaks for the failed visit
    // alone.
    ForgetSaves();
    if (c.random) {
      Visit().HacerVisitaRandom();
    } else {
      OpenWindowFor("bea");
    }
    Accept();
    // Longer than the one second a successful visit waits before it moves, so a move started by
    // mistake would already have left Room1.
    PassTime(1.5);
    EXPECT_EQ(runtime->ActiveScene().name(), "Room1");
    EXPECT_TRUE(ErrorPanelShown());
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(AnswerUsable());
    EXPECT_FALSE(FindAny("CargandoPerfilForaneo")->activeSelf());
    // The visit count is unchanged in memory too, so a later save cannot carry a visit that never
    // happened.
    EXPECT_EQ(Data().visitas, 5);
    EXPECT_EQ(Saves(), 0);
  }
}

TEST_F(VisitingTest, RemovingAFriendTakesItsEntriesOutOfTheListsButNotTheServer) {
  OpenRoom();
  // Both entries for bea must go, whatever their ID, while beatrix stays: the whole name has to
  // match, not just its beginning.
  Data().amis = {"Siguiendo:bea|ID:1|", "Siguiendo:beatrix|ID:2|", "Siguiendo:bea|ID:3|"};
  FriendLists::Current().seguidosTemp =
      std::vector<std::string>{"Siguiendo:bea|ID:1|", "Siguiendo:cid|ID:4|", "Siguiendo:bea|ID:5|"};
  OpenWindowFor("bea");
  Tap("RemoveFriendButton");
  runtime->RunFrames(2);
  EXPECT_EQ(Data().amis, (std::vector<std::string>{"Siguiendo:beatrix|ID:2|"}));
  EXPECT_EQ(*FriendLists::Current().seguidosTemp,
            (std::vector<std::string>{"Siguiendo:cid|ID:4|", "Siguiendo:bea|ID:5|"}))
      << "the last piece is never examined";
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(pets.Seen().empty());
  // The list is shared between tests, so it is emptied again for those that follow.
  FriendLists::Current().seguidosTemp.reset();
}

TEST_F(VisitingTest, AVisitedPetGetsTheRankTitleOfItsLevel) {
  // Levels 1 and 10 share a title and 11 starts the next, while 100 still has one. Levels 0 and
  // 101 lie outside the range and leave the title as it was.
  const std::pair<nlohmann::json, const char*> cases[] = {
      {0, "kept"}, {1, "Newbie!"}, {10, "Newbie!"}, {11, "Playful Pet"}, {100, "VIP Pet"}, {101, "kept"}};
  OpenRoom();
  for (const auto& [nivel, title] : cases) {
    SCOPED_TRACE(nivel.dump());
    DownloadVisitedSave({{"username", "bea"}, {"Nivel", nivel}});
    Open("Room51");
    // The marker goes in after the scene has opened but before the board sets its title, so
    // finding it later proves that no title was assigned.
    runtime->FindObjectOfType<PetInfoBoard>()->rank3 = "kept";
    PassTime(2.1);
    EXPECT_EQ(runtime->FindObjectOfType<PetInfoBoard>()->rank3, title);
  }
}

}  // namespace
}  // namespace game
