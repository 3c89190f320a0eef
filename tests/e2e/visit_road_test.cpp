// Visits against the reference server over real HTTP, two devices: B ("bea") backs her home up from her
// device; A ("ann") adds her by name, opens her tile and accepts, and arrives in B's main room with B's pet
// dressed beside her own. The visit is counted and survives a restart, the friend entry becomes complete,
// and B's stored save is left as it was.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/house/editor/custom_loot_box.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friends.h"
#include "game/online/social/visiting.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

// Item ids used both to build bea's save and, through what stands in her room, to recognise it.
constexpr int kBronzeTrophy = 29, kSilverTrophy = 30, kHat = 400;

// Each test plays ann's side after preparing what the server holds. The helpers must run in order:
// bea's backup first, then ann's device, then the tile, since each starts from the scene the one
// before it left.
class VisitRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver_.Launch());
    driver_.AddAccount("ann", "secret", "Biscuit");
    driver_.AddAccount("bea", "pw", "Mochi");
    driver_.AddAccount("cid", "pw");  // no save: nothing to visit
  }
  // The visited save is reached through a static call and not through the driver, so it is cleared
  // here to keep one test's visit out of the next.
  void TearDown() override { game::DataVisitorInitialization::ClearVisitedSave(); }

  // Bea's home as she left it: two trophies in room 1, the third garden open, a hat on her pet.
  static game::SAVEDATA BeasHome() {
    game::SAVEDATA save;
    save.username = "bea";
    save.PetName = "Mochi";
    save.Color = 3;
    save.Nivel = 14;
    save.Sombrero = kHat;
    save.Jardin3 = true;
    // Items and Positions run side by side: the first trophy stands at the first position, the
    // second at the second. Both lists must have the same length.
    save.Room(1)->Items = {kBronzeTrophy, kSilverTrophy};
    save.Room(1)->Positions = {{-1.0f, 0.5f}, {1.0f, 0.5f}};
    save.Room(22)->Items = {kBronzeTrophy};
    save.Room(22)->Positions = {{0.5f, -0.5f}};
    return save;
  }
  // Bea on her own device backs her home up with the settings window's cloud backup.
  void BeaBacksUp() {
    // StoreSave puts the home on the server first, so that bea's device has something to load; the
    // backup below then replaces that stored record.
    driver_.StoreSave("bea", BeasHome());
    ASSERT_TRUE(driver_.LaunchOnNewDevice());
    EnterTheHouse("bea", "pw");
    driver_.Press("SettingsButton");
    driver_.Press("BackupButton");
    engine::GameObject* panel = driver_.game().runtime().Find("Canvas/PanelBackup");
    ASSERT_NE(panel, nullptr);
    driver_.Type(*panel, "PasswordField", "pw");
    driver_.Press("SaveBackupButton", panel);
    // The request needs a moment to start. Without this, the count in flight could still be 0 and
    // the next wait would end before anything was sent.
    driver_.game().RunFor(0.1f);
    ASSERT_TRUE(driver_.game().RunUntil([] { return game::GameServices::Http().InFlight() == 0; }, 20));
    // The record put there by StoreSave carries the road "test". Once the road differs, the upload
    // has really taken its place, which an idle connection alone does not show.
    ASSERT_TRUE(
        driver_.game().RunUntil([&] { return driver_.context().saves.Find("bea")->road != "test"; }, 5));
    // Kept after the upload so that the visit test can prove the stored text did not change.
    beasUpload_ = driver_.context().saves.Find("bea")->text;
  }
  // Ann's device is the first one: opened again from its set-up scene after bea's turn.
  void AnnOnHerDevice() {
    ASSERT_TRUE(driver_.Relaunch("MainTitle"));
    driver_.game().RunFor(0.1f);
    EnterTheHouse("ann", "secret");
  }
  // Logged in and standing in the first room past the greeting (and the saving tip, when it shows).
  void EnterTheHouse(const std::string& name, const std::string& password) {
    driver_.LogInAtTitle(name, password);
    ASSERT_TRUE(driver_.WaitForScene("Room1"));
    // Long enough for the greeting to pass; a tap made earlier could meet it instead of the room.
    driver_.game().RunFor(5.5f);
    // The tip does not show each time, so a missing canvas, a missing button and a hidden one all
    // simply skip the tap.
    engine::GameObject* canvas = driver_.game().runtime().Find("Canvas");
    engine::GameObject* tip = canvas ? FindChild(*canvas, "CerrarTip") : nullptr;
    if (tip && tip->activeInHierarchy()) driver_.Tap("CerrarTip");
  }
  // Looked up anew at each call, because a scene change can leave a different object in place. The
  // result is used unchecked, so the current scene must have one; the same goes for Data().
  game::Friends& Panel() { return *driver_.game().runtime().FindObjectOfType<game::Friends>(); }
  game::DataInicialization& Data() {
    return *driver_.game().runtime().FindObjectOfType<game::DataInicialization>();
  }
  // The friend panel opened, the name added when missing, and its tile pressed.
  void PressTile(const std::string& user) {
    driver_.Press("FriendsButton");
    // The panel has its page information only once the list has been answered; looking for the
    // tile sooner could add a friend who is already there.
    ASSERT_TRUE(driver_.game().RunUntil([&] { return Panel().pagination.has_value(); }, 20));
    if (!Tile(user)) {
      driver_.Type(*Panel().panelAmigos, "InputField", user);
      driver_.Press("AddFriendButton", Panel().panelAmigos.Get());
      driver_.game().RunFor(0.2f);
    }
    // Looked up a second time, since the first search may have come before the name was added.
    engine::GameObject* tile = Tile(user);
    ASSERT_NE(tile, nullptr) << user;
    // Clicks the button component directly, so the tile's place on the screen does not matter. The
    // step after it lets the click take effect.
    tile->GetComponent<engine::Button>()->OnPointerClick(engine::PointerEventData{});
    driver_.game().runtime().Step();
  }
  // Passes over tiles that are already destroyed but still listed as children. The name has to
  // match exactly, capitals included, so the mascot is found as "Tobble" and not as "tobble".
  engine::GameObject* Tile(const std::string& user) {
    for (engine::Transform* child : Panel().panelContenedorAmigos->transform().children())
      if (auto* tile = child->gameObject().GetComponent<game::FriendButton>();
          tile && child->gameObject().IsAlive() && tile->nombreUsuarioAmigo == user)
        return &child->gameObject();
    return nullptr;
  }
  // False both for a window that does not exist and for one hidden by itself or by a parent, so a
  // false answer does not tell these apart.
  bool Shown(const char* name) {
    engine::GameObject* object = driver_.game().runtime().Find(std::string("Canvas/") + name);
    return object && object->activeInHierarchy();
  }
  // Returns -1 when the scene has no container, so that case cannot be taken for an empty room,
  // which gives 0.
  int RoomItems() {
    engine::GameObject* container = driver_.game().runtime().FindWithTag("RoomItemContainer");
    return container ? container->transform().childCount() : -1;
  }
  // Looks at the player's own pet; the visited one has another tag. Without a pet or its
  // controller the answer is false.
  bool PetTouchable() {
    engine::GameObject* pet = driver_.game().runtime().FindWithTag("Mascota");
    auto* controller = pet ? pet->GetComponent<game::InteractuablePetController>() : nullptr;
    return controller && controller->puedeInteractuar;
  }
  // The closing bar is part of the search, so "bea" does not match an entry whose name merely
  // begins with those letters. Gives an empty text when nobody fits.
  static std::string Entry(const game::DataInicialization& data, const std::string& user) {
    for (const std::string& entry : data.amis)
      if (entry.find("Siguiendo:" + user + "|") != std::string::npos) return entry;
    return {};
  }

  std::string beasUpload_;
  TitleDriver driver_{"visit"};
};

TEST_F(VisitRoad, AFriendsHomeIsEnteredAsItsOwnerLeftItAndTheVisitIsKept) {
  BeaBacksUp();
  AnnOnHerDevice();
  const int visitsBefore = Data().visitas;
  PressTile("bea");
  ASSERT_TRUE(Shown("VentanaVisita"));
  driver_.Press("BotonVisitar", driver_.game().runtime().Find("Canvas/VentanaVisita"));
  // A visited room has its own scene, numbered 50 above the owner's: Room1 is shown as Room51.
  ASSERT_TRUE(driver_.WaitForScene("Room51", 20));
  // Taken before any further frames run, because the delay of the actions panel is measured from
  // here in game time.
  const float arrived = driver_.game().runtime().time().time;
  driver_.game().RunFor(0.1f);
  EXPECT_EQ(RoomItems(), 2) << "bea's trophies stand in her room";
  engine::GameObject* visited = driver_.game().runtime().FindWithTag("MascotaForanea");
  ASSERT_NE(visited, nullptr);
  engine::Transform* hat = visited->transform().Find("PetHead/PetHat");
  ASSERT_NE(hat, nullptr);
  EXPECT_GT(hat->childCount(), 0) << "bea's pet wears her hat";
  EXPECT_NE(driver_.game().runtime().FindWithTag("Mascota"), nullptr) << "ann's pet beside her";

  ASSERT_TRUE(driver_.game().RunUntil([&] { return Shown("PanelAcciones"); }, 3));
  // Accepts 0.35 to 0.85 after arrival; the 0.1 already run above is included in the measured
  // time.
  EXPECT_NEAR(driver_.game().runtime().time().time - arrived, 0.6f, 0.25f);
  // While the actions panel is up, ann's own pet must not react to touches.
  EXPECT_FALSE(PetTouchable());
  driver_.game().RunFor(2);
  // This field in the entry shows that the visit filled in the friend's looks, beyond the name
  // that adding her needs.
  EXPECT_NE(Entry(Data(), "bea").find("makeUpNariz"), std::string::npos) << Entry(Data(), "bea");
  EXPECT_EQ(Data().visitas, visitsBefore + 1);

  // Starting again and reading the stored text proves the count was saved, not just held by the
  // live object.
  ASSERT_TRUE(driver_.Relaunch("Room1"));
  const std::string stored = game::GameServices::Prefs().GetString("SaveData");
  const game::SAVEDATA kept =
      game::ReadSaveJson(game::DecryptFromHexText(stored, game::GameSettings::DataKey()));
  EXPECT_EQ(kept.visitas, visitsBefore + 1);
  EXPECT_EQ(driver_.context().saves.Find("bea")->text, beasUpload_) << "bea's stored save is unchanged";
}

TEST_F(VisitRoad, ARandomVisitReachesAPlayerWithASave) {
  // Gives the random choice a player with a save; cid, who has none, would be a wrong answer.
  BeaBacksUp();
  AnnOnHerDevice();
  const int visitsBefore = Data().visitas;
  driver_.Press("FriendsButton");
  driver_.Press("RandomVisitButton", Panel().panelAmigos.Get());
  ASSERT_TRUE(Shown("VentanaVisita"));
  driver_.Press("BotonVisitar", driver_.game().runtime().Find("Canvas/VentanaVisita"));
  ASSERT_TRUE(driver_.WaitForScene("Room51", 20));
  const std::string visited = game::GameManager::Current().visitedFriendUsername.value_or("");
  EXPECT_NE(visited, "ann");
  // Accounts are kept in lower case, while a shown name may have capitals. The cast to unsigned
  // char is needed because tolower is undefined for negative values. If no name was set, the text
  // stays empty and the lookup below fails.
  std::string account = visited;
  for (char& c : account) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_TRUE(driver_.context().saves.Find(account)) << visited << " has a save to visit";
  driver_.game().RunFor(0.5f);
  EXPECT_EQ(Data().visitas, visitsBefore + 1);
}

TEST_F(VisitRoad, TheMascotsHomeOpensNoPanelAndLeavesThePetTouchable) {
  // Stored under the lower-case account name, while the tile is pressed under the name as shown.
  driver_.StoreSave("tobble", BeasHome());
  AnnOnHerDevice();
  PressTile("Tobble");
  EXPECT_FALSE(driver_.game()
                   .runtime()
                   .Find("Canvas/VentanaVisita/RemoveFriendButton")
                   ->GetComponent<engine::Button>()
                   ->IsInteractable());
  driver_.Press("BotonVisitar", driver_.game().runtime().Find("Canvas/VentanaVisita"));
  ASSERT_TRUE(driver_.WaitForScene("Room51", 20));
  // Well past the 0.6 after which a friend's visit shows its actions, so a panel still missing now
  // is one that does not open.
  driver_.game().RunFor(1.5f);
  EXPECT_FALSE(Shown("PanelAcciones"));
  EXPECT_TRUE(PetTouchable());
  engine::GameObject* book = driver_.game().runtime().FindWithTag("BiografiaPetIcon");
  ASSERT_NE(book, nullptr);
  EXPECT_FALSE(book->GetComponent<engine::Button>()->interactable()) << "the mascot's info book is closed";
  EXPECT_FALSE(game::GameManager::Current().estaSaludandoVisita);
}

TEST_F(VisitRoad, APlayerWithoutASaveShowsTheErrorAndCountsNothing) {
  AnnOnHerDevice();
  const int visitsBefore = Data().visitas;
  PressTile("cid");
  driver_.Press("BotonVisitar", driver_.game().runtime().Find("Canvas/VentanaVisita"));
  // The window closes by itself once the refusal is in; after that the game must still be in the
  // room it started from.
  ASSERT_TRUE(driver_.game().RunUntil([&] { return !Shown("VentanaVisita"); }, 10));
  driver_.game().RunFor(0.5f);
  EXPECT_EQ(driver_.game().runtime().ActiveScene().name(), "Room1");
  EXPECT_FALSE(Shown("VentanaVisita"));
  // The refusal is shown on the error panel held by the loot box object, not by the visit window.
  auto* chest = driver_.game().runtime().FindObjectOfType<game::CustomLootBox>();
  ASSERT_TRUE(chest && chest->panelError);
  EXPECT_TRUE(chest->panelError->activeInHierarchy());
  EXPECT_EQ(driver_.TextOf(chest->panelError), driver_.Label("label_non_existent_player"));
  EXPECT_EQ(Data().visitas, visitsBefore);
  // The window is hidden by now, but its button and loading picture must be back at rest,
  // otherwise the next visit would open it in a busy state.
  const auto* visit = driver_.game().runtime().FindObjectOfType<game::Visiting>();
  ASSERT_NE(visit, nullptr);
  EXPECT_TRUE(visit->botonCancelaConfirmaVisita->interactable()) << "the window is usable again";
  EXPECT_FALSE(visit->cargandoPerfilForaneoImgGO->activeSelf());
}

}  // namespace
}  // namespace e2e
