// The friend panel as the player meets it in a house scene against a scripted server: the one import of
// the follow list, the pages, search, adding a friend by name, and what a tile does in each mode.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/crypto/reply_cipher.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/morvel_crypto.h"
#include "game/core/state/run_state.h"
#include "game/core/world/scene_utilities.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friend_entry.h"
#include "game/online/social/friend_lists.h"
#include "game/online/social/friends.h"
#include "game/online/social/gifting.h"
#include "tests/game/online/account/account_house_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Runs the friend panel in house scenes while a scripted server gives the answers. OpenWith stores
// a save and opens Room1; with an unchecked list the panel asks for the follow list, otherwise it
// builds its pages from the save. The tests wait until the pagination exists, open the panel and
// read the tiles from the children of its container. The game manager and the friend lists outlive
// a scene, so tests that open several have to reset them or switch their modes off again.
constexpr const char* kFollowPath = "/pets/getfollowingusersv3";

// The keys stand in another order than in a placeholder, with the user and pet name last; the
// readers look for the key and not the position. No ';' is added, so each caller decides how
// entries are joined and ended.
std::string ServerEntry(int id, const std::string& user, const std::string& pet, bool mutual = false) {
  return "ID:" + std::to_string(id) +
         "|genero:F|color:7|cabeza:3|orejas:12|cejas:2|ojos:54|nariz:31|boca:12|patron:4|pestanas:21|"
         "visitado:0|"
         "colorCeja:-271426|mutualidad:" +
         (mutual ? "1" : "0") + "|Siguiendo:" + user + "|nombre:" + pet;
}

class FriendPanelTest : public AccountHouseTest {
 protected:
  // A save that holds `held` friends and has or has not imported the server's list.
  void OpenWith(std::vector<std::string> held, bool checked) {
    // Starts from an empty save, so nothing but the name, pet, friends and the import mark reaches
    // the scene.
    SAVEDATA save;
    save.username = "ann";
    save.PetName = "Biscuit";
    save.amis = std::move(held);
    save.friendsChecked = checked;
    StoreSave(save);
    // The name is in the save and in the game manager, and both have to be ann for the check
    // against the player's own name.
    GameManager::Current().username = "ann";
    Open("Room1");
  }
  // Encrypts a reply with the pass phrase the game reads it with, so an entry list in a scripted
  // answer has to go through here.
  std::string Encrypted(const std::string& plain) {
    return engine::crypto::EncryptReply(PassPhrase(), plain);
  }
  std::string PassPhrase() { return GameSettings::ReplyPassPhrase(); }
  Friends& Panel() { return *runtime->FindObjectOfType<Friends>(); }
  DataInicialization& Data() { return *runtime->FindObjectOfType<DataInicialization>(); }
  // The pagination is only there once the list has been built, so its presence is the sign the
  // tests wait for.
  bool ListBuilt() { return Panel().pagination.has_value(); }
  void Settled() {
    // The request count runs on since the last Reset, so after a first import this is met at once
    // and Settle does the rest.
    WaitFor([&] { return ListBuilt() || pets.Count(kFollowPath) > 0; });
    Settle();
  }
  // The names on the tiles shown, in order, after the fixed tile.
  std::vector<std::string> Tiles() {
    std::vector<std::string> names;
    for (engine::Transform* child : Panel().panelContenedorAmigos->transform().children()) {
      if (!child->gameObject().IsAlive() || !child->gameObject().activeSelf()) continue;
      if (auto* tile = child->gameObject().GetComponent<FriendButton>())
        names.push_back(tile->nombreUsuarioAmigo);
    }
    return names;
  }
  bool FixedTileShown() {
    // The fixed tile is the container's first child on every page and is only hidden on the later
    // ones, so index 0 always finds it.
    return Panel().panelContenedorAmigos->transform().GetChild(0)->gameObject().activeSelf();
  }
  void TypeName(const std::string& field, const std::string& text) {
    engine::Transform* found = Panel().panelAmigos->transform().Find(field);
    ASSERT_NE(found, nullptr) << field;
    found->gameObject().GetComponent<engine::InputField>()->SetText(text);
  }
  // A reference has to be returned, so a missing user is recorded as a failure first and some
  // other tile is handed back.
  FriendButton& TileOf(const std::string& user) {
    for (engine::Transform* child : Panel().panelContenedorAmigos->transform().children())
      if (auto* tile = child->gameObject().GetComponent<FriendButton>();
          tile && child->gameObject().IsAlive() && tile->nombreUsuarioAmigo == user)
        return *tile;
    ADD_FAILURE() << "no tile of " << user;
    return *runtime->FindObjectOfType<FriendButton>();
  }
  void Press(FriendButton& tile) {
    // Calls the button's event directly, so a tile can be pressed wherever the list has placed it.
    tile.gameObject().GetComponent<engine::Button>()->onClick().Invoke();
    runtime->Step();
  }
  bool Outlined(FriendButton& tile) { return tile.transform().Find("Outline")->gameObject().activeSelf(); }
  std::string AlertText() {
    // The marker "<hidden>" tells an alert that is not shown from one shown with an empty text.
    return Shown("Alerta") ? Part("Alerta")->GetComponent<engine::Text>()->text() : std::string("<hidden>");
  }
  // The panel's own parts: other panels use some of the same names.
  engine::GameObject* Part(std::string_view name) {
    engine::Transform* found = Panel().panelAmigos->transform().Find(name);
    return found ? &found->gameObject() : nullptr;
  }
  bool Shown(std::string_view name) {
    engine::GameObject* part = Part(name);
    return part && part->activeInHierarchy();
  }
  std::string PartText(std::string_view name) { return Part(name)->GetComponent<engine::Text>()->text(); }
  void TapPart(std::string_view name) {
    // A fade still running could take the press, so it is waited out first.
    WaitForFade();
    engine::GameObject* part = Part(name);
    ASSERT_TRUE(part && part->activeInHierarchy()) << name;
    runtime->Step();
    const auto corners = part->GetComponent<engine::RectTransform>()->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the part.
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // Press and release go into separate frames, because the input is read once a frame and a
    // click needs to see both.
    input->Inject([middle](engine::InputState& state) { state.PointerDown(0, middle); });
    runtime->Step();
    input->Inject([middle](engine::InputState& state) { state.PointerUp(0, middle); });
    runtime->Step();
  }
};

TEST_F(FriendPanelTest, TheImportKeepsTheSavesEntriesWhateverTheServerAnswers) {
  const std::string held = friends::PlaceholderEntry("zoe");
  // Every entry ends in ';' here, the last one too; the case without the final one shows why that
  // matters.
  const std::string three = ServerEntry(11, "bea", "Mochi", true) + ";" + ServerEntry(12, "cid", "Cub") +
                            ";" + ServerEntry(13, "dan", "Dot") + ";";
  struct Case {
    const char* label;
    int status;
    std::string body;
    std::vector<std::string> users;  // the list after the import
    bool checked;
  };
  // Only an entry list or "no friends" marks the list as checked; an error, a 500 or an unreadable
  // text leaves it unchecked. An entry counts only when a ';' follows it, so without the final one
  // cid is lost and bea stays. In every case zoe, held by the save, remains and comes first.
  const Case cases[] = {
      {"three entries", 200, Encrypted(three), {"zoe", "bea", "cid", "dan"}, true},
      {"no final ';'",
       200,
       Encrypted(ServerEntry(11, "bea", "Mochi") + ";" + ServerEntry(12, "cid", "Cub")),
       {"zoe", "bea"},
       true},
      {"no friends", 200, "no friends", {"zoe"}, true},
      {"error", 200, "error", {"zoe"}, false},
      {"transport error", 500, "", {"zoe"}, false},
      {"garbled", 200, "%%%not base64%%%", {"zoe"}, false},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The runtime is started once for all cases, so the request count and the old answer have to
    // go before the next one; otherwise the wait for exactly one request would fail.
    pets.Reset();
    pets.Answer(kFollowPath, c.status, c.body);
    // The lists outlive the scene, and without this the friends of the last case would still be
    // there.
    FriendLists::Current().ClearPlayer();
    OpenWith({held}, false);
    // One request and no loading picture: the second part alone would also be true before the
    // request starts.
    ASSERT_TRUE(WaitFor([&] { return pets.Count(kFollowPath) == 1 && !Shown("ImagenLoading"); }));
    Settle();
    std::vector<std::string> users;
    for (const std::string& entry : Data().amis) users.push_back(friends::UserOf(entry));
    EXPECT_EQ(users, c.users);
    EXPECT_EQ(Data().friendsChecked, c.checked);
    EXPECT_EQ(ListBuilt(), c.checked) << "a failed import builds nothing";
    EXPECT_FALSE(Shown("ImagenLoading"));
    EXPECT_TRUE(Panel().botonReload->interactable()) << "the reload button comes back";
    Tap("FriendsButton");
    EXPECT_TRUE(IsShownNamed("PanelAmigos"));
    // After a failed import no pages exist, so there are no tiles to compare.
    if (c.checked) {
      EXPECT_EQ(Tiles(), c.users);
    }
  }
}

TEST_F(FriendPanelTest, AnImportedListIsAskedOnceAndNeverShownTwice) {
  pets.Answer(kFollowPath,
              Encrypted(ServerEntry(11, "bea", "Mochi") + ";" + ServerEntry(12, "cid", "Cub") + ";"));
  Start();
  OpenWith({}, false);
  ASSERT_TRUE(WaitFor([&] { return ListBuilt(); }));
  // Writes the imported friends and the import mark, so the next scene finds a checked list in the
  // save.
  ASSERT_TRUE(Data().Guardar());
  // Room1 comes up a second time, so going back to a scene is covered as well as entering a new
  // one.
  for (const char* scene : {"Room2", "Room1", "Room3"}) {
    Open(scene);
    Settled();
    Tap("FriendsButton");
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"bea", "cid"})) << scene;
    EXPECT_TRUE(FixedTileShown());
  }
  // Counts the whole test, four scene openings in all, and not just the last room.
  EXPECT_EQ(pets.Count(kFollowPath), 1);
}

TEST_F(FriendPanelTest, PagesHoldTheFixedTileAndFifteenThenSixteenAndTurnWithinTheirBounds) {
  std::vector<std::string> forty;
  // The names carry their index, so the first and last tile of a page show exactly which slice it
  // holds.
  for (int i = 0; i < 40; ++i) forty.push_back(ServerEntry(i, "p" + std::to_string(i), "Pet"));
  Start();
  OpenWith(forty, true);
  ASSERT_TRUE(WaitFor([&] { return ListBuilt(); }));
  Tap("FriendsButton");
  struct Step {
    const char* arrow;
    bool fixed;
    std::string first, last;
    std::size_t count;
  };
  // The 40 friends split into p0 to p14, p15 to p30 and p31 to p39, that is 15, 16 and 9. The
  // first page has one fewer because the fixed tile takes a place. Left on the first page and
  // right on the last one change nothing; the null arrow is the panel as it opens.
  const Step steps[] = {{nullptr, true, "p0", "p14", 15},    {"MovIzq", true, "p0", "p14", 15},
                        {"MovDer", false, "p15", "p30", 16}, {"MovDer", false, "p31", "p39", 9},
                        {"MovDer", false, "p31", "p39", 9},  {"MovIzq", false, "p15", "p30", 16}};
  for (const Step& s : steps) {
    if (s.arrow) TapPart(s.arrow);
    const std::vector<std::string> tiles = Tiles();
    // An ASSERT, since front and back on an empty list are undefined.
    ASSERT_EQ(tiles.size(), s.count) << (s.arrow ? s.arrow : "open");
    EXPECT_EQ(tiles.front(), s.first);
    EXPECT_EQ(tiles.back(), s.last);
    EXPECT_EQ(FixedTileShown(), s.fixed);
  }
  EXPECT_FALSE(Part("MovDer")->GetComponent<UI_HoldButtonCooldown>()) << "one press, one page";
}

TEST_F(FriendPanelTest, SearchMatchesTheWholeEntryTextAndShowsPageOne) {
  Start();
  OpenWith({ServerEntry(1, "bea", "Mochi"), ServerEntry(2, "cid", "Bean"), friends::PlaceholderEntry("dan")},
           true);
  ASSERT_TRUE(WaitFor([&] { return ListBuilt(); }));
  Tap("FriendsButton");
  struct Case {
    const char* word;
    std::vector<std::string> shown;
  };
  // Capitals do not count, and the pet's name is searched too, so BEA also finds cid, whose pet is
  // Bean. "cute" is in the placeholder's pet name, and "cabeza" is a key every entry has. An empty
  // word brings all of them back.
  const Case cases[] = {{"BEA", {"bea", "cid"}},
                        {"cute", {"dan"}},
                        {"cabeza", {"bea", "cid", "dan"}},
                        {"", {"bea", "cid", "dan"}},
                        {"nobody", {}}};
  for (const Case& c : cases) {
    TypeName("BuscarAmigo", c.word);
    runtime->Step();
    EXPECT_EQ(Tiles(), c.shown) << c.word;
  }
}

TEST_F(FriendPanelTest, AddingAFriendRefusesTheOwnNameAnEmptyNameAndAFullPanel) {
  Start();
  OpenWith({}, true);
  ASSERT_TRUE(WaitFor([&] { return ListBuilt(); }));
  Tap("FriendsButton");
  const Lang& lang = CurrentLanguage::Table();
  struct Case {
    const char* typed;
    std::string alert;
    std::vector<std::string> added;
  };
  // ANN is refused although the player is ann, so capitals do not matter in the own name. Bea is
  // taken and stored in small letters.
  const Case cases[] = {{"ANN", lang.getString("label_insert_different_username"), {}},
                        {"", lang.getString("label_username_placeholder"), {}},
                        {"Bea", "<hidden>", {"bea"}}};
  // The cases share one panel, and only the last adds a friend, so the list still has to be empty
  // after the first two.
  for (const Case& c : cases) {
    TypeName("InputField", c.typed);
    TapPart("AddFriendButton");
    runtime->Step();
    EXPECT_EQ(AlertText(), c.alert) << c.typed;
    std::vector<std::string> users;
    for (const std::string& entry : Data().amis) users.push_back(friends::UserOf(entry));
    EXPECT_EQ(users, c.added) << c.typed;
  }
  // A friend added by name starts as a placeholder with the fixed look, and goes to the end of the
  // list.
  EXPECT_EQ(Data().amis.back(), friends::PlaceholderEntry("bea"));
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"bea"})) << "the new tile joins the page on show";
  // Closing and opening again shows the pages as they were built before bea was added.
  TapPart("CerrarAmigos");
  Tap("FriendsButton");
  EXPECT_TRUE(Tiles().empty()) << "missing from the pages until a search";
  TypeName("BuscarAmigo", "bea");
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"bea"}));
  // The limit counts the container's children.
  for (int i = 0; i < Friends::kMaxTiles; ++i) {
    TypeName("InputField", "f" + std::to_string(i));
    TapPart("AddFriendButton");
    if (AlertText() != "<hidden>") break;
  }
  EXPECT_EQ(AlertText(), lang.getString("label_no_more_friends"));
  // Exactly the limit: the refused name left no child behind, and the fixed tile is one of those
  // counted.
  EXPECT_EQ(Panel().panelContenedorAmigos->transform().childCount(), Friends::kMaxTiles);
}

TEST_F(FriendPanelTest, ATileNamesTheRecipientReadsACompleteFriendOrSendsToAVisit) {
  nlohmann::json visited = {{"Genero", true},   {"Color", 2}, {"Cabeza", 3},
                            {"Orejas", 4},      {"Cejas", 5}, {"Ojos", 6},
                            {"Nariz", 7},       {"Boca", 8},  {"Patron", 9},
                            {"PetName", "Rex"}, {"Top", 400}, {"configPetShirt", "|type:customShirt|t:Hi"}};
  std::vector<std::string> list = {friends::PlaceholderEntry("bea"), friends::PlaceholderEntry("cid")};
  // Gives cid a complete entry with top 400 and a shirt, while bea stays a placeholder. Call mode
  // below needs one friend of each kind.
  ASSERT_TRUE(friends::RewriteVisitedFriend(list, "cid", visited));
  Start();
  OpenWith(list, true);
  ASSERT_TRUE(WaitFor([&] { return ListBuilt(); }));
  Tap("FriendsButton");
  GameManager& state = GameManager::Current();
  Gifting& gifts = *runtime->FindObjectOfType<Gifting>();

  state.giftingActivado = true;
  Press(TileOf("bea"));
  // A second press straight after the first, so the recipient and the outline have to move from
  // bea to cid.
  Press(TileOf("cid"));
  EXPECT_EQ(gifts.destinatario, "cid");
  EXPECT_FALSE(Outlined(TileOf("bea"))) << "the outline moves";
  EXPECT_TRUE(Outlined(TileOf("cid")));
  // Each mode is switched off before the next one starts, because the flags decide what a press on
  // a tile does.
  state.giftingActivado = false;

  state.callFriendActivado = true;
  Press(TileOf("cid"));
  EXPECT_EQ(PartText("InvitadoText"), "You'll invite: <color=#e84a5f>cid </color>");
  EXPECT_TRUE(Shown("CallButton"));
  // In call mode the press reads the entry into the tile's own look; 400 comes from the save
  // merged in above.
  EXPECT_EQ(TileOf("cid").llamado.top, 400);
  // The shirt comes back without its type field, as the called pet's reader leaves it.
  EXPECT_EQ(TileOf("cid").llamado.configPetShirt, "|t:Hi");
  // The Ref turns false once its object is destroyed, so the check below can ask about a pet that
  // is gone without touching it.
  const engine::Ref<engine::GameObject> called = &runtime->CreateObject("PetFriend");
  called->SetTag("PetFriend");
  // bea has only a placeholder, so instead of an invitation the text asks for a visit first.
  Press(TileOf("bea"));
  EXPECT_EQ(PartText("InvitadoText"), "You need to visit: <color=#e84a5f>bea </color>");
  EXPECT_FALSE(called) << "a called pet goes";
  EXPECT_EQ(gifts.destinatario, "bea") << "the recipient is set in call mode too";
  state.callFriendActivado = false;

  state.visitaRandom = true;
  // With both modes off a press leads to a visit, and it also clears the mark of a random visit.
  Press(TileOf("bea"));
  EXPECT_FALSE(state.visitaRandom);
  EXPECT_FALSE(Shown("InvitadoText"));
  EXPECT_TRUE(IsShownNamed("VentanaVisita")) << "the visit window asks about bea";
  Tap("CerrarVisita");
  EXPECT_FALSE(IsShownNamed("VentanaVisita"));
  TapPart("CerrarAmigos");
  EXPECT_FALSE(IsShownNamed("PanelAmigos"));
  EXPECT_FALSE(state.giftingActivado || state.callFriendActivado);
}

// The one-user fetch, which no control offers: a tile under the requested name, the mannequin for a
// player without a pet, nothing for an unknown name or a dead server.
TEST_F(FriendPanelTest, OneUsersRecordAddsATileUnderTheRequestedName) {
  Start();
  OpenWith({}, true);
  ASSERT_TRUE(WaitFor([&] { return ListBuilt(); }));
  Tap("FriendsButton");
  struct Case {
    const char* user;
    int status;
    std::string body;
    bool tile, mannequin;
  };
  // An empty cabeza with an ID still gives a tile, shown as the mannequin. An empty ID means an
  // unknown user and gives none, and neither does a 500.
  const Case cases[] = {
      {"bea", 200, ServerEntry(3, "bea", "Mochi"), true, false},
      {"dan", 200, "ID:4|genero:R|color:0|cabeza:|Siguiendo:dan|nombre:dan", true, true},
      {"nobody", 200, "ID:|cabeza:|Siguiendo:|nombre:", false, false},
      {"eve", 500, "", false, false},
  };
  for (const Case& c : cases) {
    pets.Answer("/pets/getdatauserv2", c.status, c.body);
    // Tiles of earlier cases stay in the container, so each case counts from what is there now.
    const std::size_t before = Panel().panelContenedorAmigos->transform().childCount();
    Panel().InstanciaBloqueAmigo(c.user);
    // The request having been sent does not mean the answer was handled; Settle gives it that time
    // before the children are counted.
    ASSERT_TRUE(WaitFor([&] { return pets.Count("/pets/getdatauserv2") > 0; }));
    Settle();
    // Clears the count, so the wait in the next case cannot be met by this request.
    pets.Reset();
    engine::Transform& container = Panel().panelContenedorAmigos->transform();
    ASSERT_EQ(container.childCount(), before + (c.tile ? 1 : 0)) << c.user;
    if (!c.tile) continue;
    // A new tile is added as the last child, so the end of the container is the one to look at.
    auto& tile = *container.GetChild(container.childCount() - 1)->gameObject().GetComponent<FriendButton>();
    EXPECT_EQ(tile.nombreUsuarioAmigo, c.user);
    EXPECT_EQ(tile.usuarioAmigoAMostrar->text(), c.user) << "the requested name, not the pet's";
    EXPECT_EQ(tile.transform().Find("Maniqui")->gameObject().activeSelf(), c.mannequin) << c.user;
  }
}

TEST_F(FriendPanelTest, ATitleScreenResetLeavesNoListOfTheLastPlayer) {
  pets.Answer(kFollowPath, Encrypted(ServerEntry(11, "bea", "Mochi") + ";"));
  Start();
  OpenWith({}, false);
  ASSERT_TRUE(WaitFor([&] { return ListBuilt(); }));
  // Makes sure the import filled the temporary list; without it the check after the reset would
  // prove nothing.
  ASSERT_TRUE(FriendLists::Current().seguidosTemp);
  // Clearing the run state has to clear the friend lists as well; the test does not call their own
  // ClearPlayer.
  RunState::Current().ClearPlayer();
  EXPECT_FALSE(FriendLists::Current().seguidosTemp);
  EXPECT_FALSE(FriendLists::Current().mascotasSeguidos);
  // Compares addresses and not contents: a list that is not empty must at least not be the one the
  // old scene's data still holds.
  EXPECT_TRUE(FriendLists::Current().seguidos().empty() ||
              &FriendLists::Current().seguidos() != &Data().amis);
}

class FriendPanelScreenshotTest : public FriendPanelTest {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Has to match the offscreen backend's 540 by 960 and be set before the base fixture is built.
    engine::Screen::SetSize(540, 960);
    FriendPanelTest::SetUp();
  }
};

TEST_F(FriendPanelScreenshotTest, PageOneAndASearchInEnglishAndArabic) {
  auto backend = engine::SdlRenderBackend::Offscreen(540, 960);
  // Taken before the backend is moved into the runtime, as the pictures are read through it later.
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  for (const char* language : {"English", "Arabic"}) {
    SCOPED_TRACE(language);
    // Changed before the scene opens, so the panel's texts are built in this language.
    CurrentLanguage::Change(language);
    // Mixes a mutual friend, plain ones and a placeholder, so one picture covers the kinds of tile
    // side by side.
    OpenWith({ServerEntry(1, "bea", "Mochi", true), ServerEntry(2, "cid", "Bean"),
              friends::PlaceholderEntry("dan"), ServerEntry(4, "eve", "Pumpkin"),
              ServerEntry(5, "fay", "Biscotti")},
             true);
    ASSERT_TRUE(WaitFor([&] { return ListBuilt(); }));
    Tap("FriendsButton");
    runtime->RunFrames(2);
    // One reference picture per language, for example friend_panel_page1_Arabic.
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, std::string("friend_panel_page1_") + language));
    // Leaves two tiles, bea and cid, because cid's pet Bean matches as well.
    TypeName("BuscarAmigo", "bea");
    runtime->RunFrames(2);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, std::string("friend_panel_search_") + language));
  }
}

}  // namespace
}  // namespace game
