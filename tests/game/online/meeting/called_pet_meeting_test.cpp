// A friend's pet called into the own room, driven as the player does it: call mode from the room's call
// button, an outfit, then the action panel; the called pet walks up to the player's pet and the two meet
// with happy faces, get their own faces back and end the meeting. Sending the friend away at any point
// leaves the player's pet free.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/package_archive.h"
#include "engine/assets/resources.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time_state.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"
#include "game/core/state/script_manager.h"
#include "game/house/rooms/room_navigation.h"
#include "game/items/catalogue/item_db.h"
#include "game/online/meeting/called_pet_actions.h"
#include "game/online/meeting/pet_walking.h"
#include "game/online/social/friend_call.h"
#include "game/online/social/friend_entry.h"
#include "game/online/social/friends.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/loaders/called_friend.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

using nlohmann::json;

// Plays a friend's call from the room to the end of the meeting and checks flags, positions,
// sprites and draw order on the way. The friend comes from the save file read here; the fixture
// turns it into an entry, opens call mode, taps an outfit and waits until the action panel is
// there. A tapped action makes the called pet walk up, and the meeting flag in GameManager marks
// where the meeting starts and ends. The order is fixed: room, call mode, outfit, action. The
// screenshot fixture at the end runs the same steps on an offscreen renderer.
json MascotSave() {
  std::ifstream in(std::string(PETHOUSE_BINARY_DIR) + "/server/mascot_save.json");
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

class CalledPetMeeting : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    ItemDB::Catalogue().Load(engine::testing::ReadSourceFile("content/items/catalogue.json"));
    // The clothes package is held by ItemDB and also registered with Resources, so the outfits'
    // pictures can be found by either way. It has to be there before a room opens and a friend is
    // dressed.
    ItemDB::bundleClothes() = std::make_shared<engine::assets::Package>(
        "clothes", 1,
        engine::assets::PackageArchive::FromFile(std::string(PETHOUSE_BINARY_DIR) +
                                                 "/storage/Android33/clothes"));
    engine::assets::Resources::AddProvider(ItemDB::bundleClothes());
  }
  void TearDown() override {
    // The house goes first, while the catalogue and the clothes its objects may still use are
    // there. Both are static and would otherwise stay filled for the next test.
    HouseFixture::TearDown();
    ItemDB::Catalogue().Clear();
    ItemDB::bundleClothes().reset();
  }
  // The seed and the stored save come before Start, so that the game starts with both. Without a
  // backend the room runs undrawn, which is enough for tests that look only at objects.
  void OpenRoom(std::unique_ptr<engine::RenderBackend> backend = nullptr) {
    ResetRunRandom(46);
    SAVEDATA save = StoredRecord();
    save.tutorialHecho = true;  // no guide opens over the meeting
    StoreSave(save);
    Start(std::move(backend));
    Open("Room1");
    WaitForFade();
  }
  // Call mode from the room's call button (the editor shows it beside a calling item, and presses it
  // there), the friend of a complete entry chosen as its tile does it.
  void OpenCallMode() {
    FindAny(ClickToCallFriend::kCanvasChild)->SetActive(true);
    FindAny(ClickToCallFriend::kCanvasChild)->GetComponent<engine::Button>()->onClick().Invoke();
    runtime->RunFrames(1);
    ASSERT_TRUE(CopyFriendToCall(*friends::CompleteEntry(MascotSave(), "7", "Tobble"),
                                 *ClickToCallFriend::OfScene()));
    FindAny("PanelOutfit")->SetActive(true);  // what the tile's call button shows
  }
  // The friend in its own clothes, standing still unless a test asks it to wander.
  void CallInOwnOutfit() {
    OpenCallMode();
    Tap("Free");
    runtime->RunFrames(2);
    ASSERT_NE(Walker(), nullptr);
    // `draw` is the walker's source of random numbers; giving back the lower end each time makes
    // its behaviour the same in every run.
    Walker()->draw = [](int low, int) { return low; };
    // The action panel appears only after the puff, so tests that tap an action need this wait.
    PassTime(0.3);
  }
  engine::GameObject* Friend() const { return runtime->FindWithTag("PetFriend"); }
  engine::GameObject* Pet() const { return runtime->FindWithTag("Mascota"); }
  // Null once the friend has been sent away, as Friend is, so callers check it or call it only
  // while a friend is in the room.
  ManagerFriend* Walker() const { return Friend() ? Friend()->GetComponent<ManagerFriend>() : nullptr; }
  InteractuablePetController& Controller() const {
    return *runtime->FindObjectOfType<ScriptManager>()->interactPet;
  }
  // An object counts as shown only if it and all its parents are active; one that does not exist
  // counts as hidden. A misspelt name would therefore pass an EXPECT_FALSE.
  bool Shown(std::string_view name) const {
    engine::GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
  // Gives the name of the eye's picture, or an empty string when the part, its renderer or its
  // sprite is missing. Two missing eyes would compare equal, which is why the hug test first
  // asserts that the name is not empty.
  static std::string Eye(const engine::GameObject& figure, const char* eye = "PetEyeLeft") {
    auto* t = figure.transform().Find(std::string("PetFace/") + eye);
    auto* r = t ? t->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->name() : "";
  }
  static std::string Remembered(const std::shared_ptr<engine::Sprite>& picture) {
    return picture ? picture->name() : "";
  }
  bool Meeting() const { return GameManager::Current().estaSaludandoVisita; }
  // The friend panel's title and search label as they read.
  using PanelWords = std::pair<std::string, std::string>;
  PanelWords PanelTexts() const {
    const Friends* panel = runtime->FindObjectOfType<Friends>();
    const engine::Text* title = panel ? panel->panelAmigosTitle.Get() : nullptr;
    const engine::Text* search = panel ? panel->buscarAmigoText.Get() : nullptr;
    return {title ? title->text() : "", search ? search->text() : ""};
  }
  // Frames until the meeting begins; false after 5 s without one.
  bool UntilTheMeeting() {
    // 300 frames are the 5 s, at 60 frames a second.
    return runtime->RunUntil([&] { return Meeting(); }, 300);
  }
};

TEST_F(CalledPetMeeting, CallModeOffersTheOutfitsAndTheFriendStandsLeftWithTheActionPanel) {
  OpenRoom();
  OpenCallMode();
  EXPECT_TRUE(GameManager::Current().callFriendActivado);
  EXPECT_TRUE(Shown("PanelAmigos"));
  EXPECT_TRUE(Shown("Bride") && Shown("Groom") && Shown("Free"));
  EXPECT_FALSE(Shown("InputField") || Shown("AddFriendButton") || Shown("RandomVisitButton"));
  const engine::Vector3 groom = FindAny("Groom")->transform().localPosition();
  const engine::Vector3 free = FindAny("Free")->transform().localPosition();
  EXPECT_FLOAT_EQ(free.x, groom.x + 387);
  EXPECT_FLOAT_EQ(free.y, groom.y - 15);
  EXPECT_EQ(PanelTexts(), PanelWords("Friends", "Search"))
      << "the panel never opened for a visit still has its texts";

  Tap("Free");
  runtime->RunFrames(2);
  ASSERT_NE(Friend(), nullptr);
  // The friend appears 2 units to the left of the player's pet: with the pet at x = 0 it stands at
  // -2.
  EXPECT_FLOAT_EQ(Friend()->transform().position().x, Pet()->transform().position().x - 2);
  EXPECT_FALSE(Shown("PanelAccionesVisita")) << "the action panel waits for the puff";
  PassTime(0.3);
  EXPECT_FALSE(Shown("PanelAmigos"));
  EXPECT_FALSE(Shown("PanelOutfit"));
  EXPECT_TRUE(Shown("PanelAccionesVisita"));
  EXPECT_FALSE(Shown("Lottery"));
  // Call mode ends by itself once the friend stands there; no further tap is needed.
  EXPECT_FALSE(GameManager::Current().callFriendActivado);
}

TEST_F(CalledPetMeeting, TheFriendPanelsOwnCallButtonOffersTheOwnOutfitOnly) {
  OpenRoom();
  engine::GameObject* opener = FindAny("callFriendButton");
  ASSERT_NE(opener, nullptr);
  opener->GetComponent<CallFriend>()->AbreVentanaAmigos();
  runtime->RunFrames(1);
  EXPECT_TRUE(GameManager::Current().callFriendActivado);
  EXPECT_TRUE(Shown("PanelAmigos"));
  // activeSelf asks for the buttons' own state. Shown would also be false if just a parent were
  // hidden, and so would not prove that these two outfits are switched off.
  EXPECT_FALSE(FindAny("Bride")->activeSelf() || FindAny("Groom")->activeSelf());
  // With the other outfits off, Free takes Groom's place instead of standing 387 to its right and
  // 15 below.
  EXPECT_EQ(FindAny("Free")->transform().localPosition(), FindAny("Groom")->transform().localPosition());
  EXPECT_FALSE(Shown("ReloadButton") || Shown("SendGiftButton") || Shown("CallButton"));
  EXPECT_EQ(PanelTexts(), PanelWords("Friends", "Search"));
}

TEST_F(CalledPetMeeting, AHugWalksUpMeetsWithHappyEyesForFiveSecondsAndGivesTheFacesBack) {
  OpenRoom();
  CallInOwnOutfit();
  // The eyes are read before the hug, since the happy ones replace them; the friend's name is
  // compared again at the end.
  const std::string ownEye = Eye(*Pet()), friendEye = Eye(*Friend());
  ASSERT_FALSE(ownEye.empty());
  const float startX = Friend()->transform().position().x;
  Tap("Hug");
  runtime->RunFrames(5);
  EXPECT_GT(Friend()->transform().position().x, startX) << "the called pet walks up";
  EXPECT_FALSE(Controller().enabled()) << "the player's pet waits for it";
  ASSERT_TRUE(UntilTheMeeting());
  // Two separate locks hold the player's pet. The controller is disabled while the friend walks up
  // and enabled again when the meeting starts; from then on puedeInteractuar is false until the
  // meeting ends.
  EXPECT_TRUE(Controller().enabled());
  EXPECT_FALSE(Controller().puedeInteractuar);
  // The friend walks past the pet and stops on its other side: with the pet at x = 0 it goes from
  // -2 to 2.
  EXPECT_FLOAT_EQ(Friend()->transform().position().x, Pet()->transform().position().x + 2);
  const AccionesVisitaHome& panel = *AccionesVisitaHome::OfScene();
  EXPECT_FALSE(panel.AbrazoX || panel.BesoX || panel.BaileX || panel.PeleaX);
  runtime->RunFrames(30);
  EXPECT_EQ(Eye(*Pet()), "OjoFeliz");
  EXPECT_EQ(Eye(*Pet(), "PetEyeRight"), "OjoFeliz");
  EXPECT_EQ(Eye(*Friend()), "OjoFeliz");
  // 30 + 240 frames are 4.5 s into the meeting, just before its end; the 80 frames that follow
  // make 350, about 5.8 s, just after it.
  runtime->RunFrames(4 * 60);
  EXPECT_TRUE(Meeting()) << "the hug holds for its 5 s";
  runtime->RunFrames(60 + 20);
  EXPECT_FALSE(Meeting());
  // Each pet gets back the eye remembered for it: the player's in PetAnimationsManager, the
  // friend's in LeerFriend.
  EXPECT_EQ(Eye(*Pet()), Remembered(Pet()->GetComponent<PetAnimationsManager>()->spriteOjoActual));
  EXPECT_EQ(Eye(*Friend()), Remembered(Friend()->GetComponent<LeerFriend>()->spriteOjoActual));
  EXPECT_EQ(Eye(*Friend()), friendEye);
  EXPECT_TRUE(Controller().puedeInteractuar);
  EXPECT_FALSE(Walker()->AbrazandoVecino);
}

// Both pets stand in front of the main room's door: every part of either is drawn after the door.
TEST_F(CalledPetMeeting, BothPetsDrawOverTheRoomsDoor) {
  OpenRoom();
  CallInOwnOutfit();
  Tap("Hug");
  ASSERT_TRUE(UntilTheMeeting());
  runtime->RunFrames(2);
  const engine::GameObject* door = FindAny("Puerta");
  ASSERT_NE(door, nullptr);
  // Climbs from the drawn part through its parents until it meets the figure, so the figure itself
  // and parts at any depth count. A command without a source belongs to no figure.
  const auto within = [](const engine::Component* part, const engine::GameObject* figure) {
    for (const engine::Transform* t = part ? &part->transform() : nullptr; t; t = t->parent())
      if (&t->gameObject() == figure) return true;
    return false;
  };
  // The commands stand in drawing order, so a higher position means drawn later and on top. The
  // list is that of the last frame; no frame may run while the iterators below are in use.
  const auto& commands = runtime->GetSystem<engine::RenderSystem>()->lastFrame().commands;
  const auto doorAt = std::find_if(commands.begin(), commands.end(),
                                   [&](const engine::DrawCommand& c) { return within(c.source, door); });
  ASSERT_NE(doorAt, commands.end()) << "the door is drawn";
  for (const auto& [figure, name] : {std::pair{Pet(), "the player's pet"}, {Friend(), "the called pet"}}) {
    SCOPED_TRACE(name);
    int parts = 0;
    for (auto c = commands.begin(); c != commands.end(); ++c) {
      if (!within(c->source, figure)) continue;
      ++parts;
      EXPECT_GT(c - doorAt, 0) << c->label << " is drawn under the door";
    }
    // Without this count the loop would also pass for a figure that drew nothing.
    EXPECT_GT(parts, 5);
  }
}

TEST_F(CalledPetMeeting, OnlyTheFirstPendingActionPlaysAndAllAreCleared) {
  OpenRoom();
  CallInOwnOutfit();
  // Dance is tapped first and yet the kiss plays: with several actions pending, a fixed order
  // decides and not the order of the taps. The dance is dropped, not kept for later.
  Tap("Dance");
  Tap("Kiss");
  ASSERT_TRUE(UntilTheMeeting());
  const AccionesVisitaHome& panel = *AccionesVisitaHome::OfScene();
  EXPECT_FALSE(panel.BesoX || panel.BaileX);
  runtime->RunFrames(20);
  engine::Animator* machine = Friend()->GetComponent<engine::Animator>();
  EXPECT_EQ(machine->GetCurrentAnimatorStateInfo(0).name, "Kiss") << "kiss comes before dance";
  auto* mouth =
      Friend()->transform().Find("PetFace/PetMouth")->gameObject().GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(mouth->sprite()->name(), "BocaKiss");
  // Already beside the player's pet: the next action starts the next frame, with no walk.
  const float besideX = Friend()->transform().position().x;
  Tap("Fight");
  // The flag is already down right after the tap, because no walk comes between the tap and the
  // action.
  EXPECT_FALSE(panel.PeleaX);
  EXPECT_FLOAT_EQ(Friend()->transform().position().x, besideX);
}

TEST_F(CalledPetMeeting, AFightEndsOnlyWithTheMeetingStep) {
  OpenRoom();
  CallInOwnOutfit();
  Tap("Fight");
  ASSERT_TRUE(UntilTheMeeting());
  // 280 frames are about 4.7 s and the meeting still runs; 30 more make 310, about 5.2 s, and it
  // is over.
  runtime->RunFrames(60 * 5 - 20);
  EXPECT_TRUE(Meeting());
  runtime->RunFrames(30);
  EXPECT_FALSE(Meeting());
  EXPECT_TRUE(Controller().puedeInteractuar);
}

// Sent away while walking up, or in the middle of the hug: the player's pet is never left held.
TEST_F(CalledPetMeeting, SendingTheFriendAwayLeavesThePlayersPetFree) {
  struct Case {
    const char* when;
    bool untilMeeting;
  };
  for (const Case& c : {Case{"walking up", false}, Case{"meeting", true}}) {
    SCOPED_TRACE(c.when);
    OpenRoom();
    CallInOwnOutfit();
    Tap("Hug");
    // Five frames are enough for the walk to begin but not to end, so the first case sends the
    // friend away while the pet's controller is still disabled.
    runtime->RunFrames(5);
    if (c.untilMeeting) {
      ASSERT_TRUE(UntilTheMeeting());
      runtime->RunFrames(30);
    }
    runtime->FindObjectOfType<Friends>()->EliminaAmigoF();
    runtime->RunFrames(2);
    EXPECT_EQ(Friend(), nullptr);
    EXPECT_TRUE(Controller().enabled());
    EXPECT_TRUE(Controller().puedeInteractuar);
    EXPECT_FALSE(Meeting());
    EXPECT_FALSE(Shown("PanelAccionesVisita"));
    // Called by hand to give each case a fresh house. The SetUp after the last case is needed too,
    // because the test framework calls TearDown once more when the test ends.
    TearDown();
    SetUp();
  }
}

// A called figure without its wing anchor or its ground collider skips what needs them and still meets.
TEST_F(CalledPetMeeting, AFigureMissingPartsStillWalksUpAndMeets) {
  OpenRoom();
  CallInOwnOutfit();
  for (const char* part : {"PetTop/PetWings", "PetTop/ColliderSuelo"})
    engine::Destroy(Friend()->transform().Find(part)->gameObject());
  // The removed parts are gone before the action is tapped, so the whole walk runs without them.
  runtime->RunFrames(1);
  Tap("Dance");
  ASSERT_TRUE(UntilTheMeeting());
  // 6 s, longer than the 5 s a meeting lasts.
  runtime->RunFrames(6 * 60);
  EXPECT_FALSE(Meeting());
  EXPECT_TRUE(Controller().puedeInteractuar);
}

// The called pet's facing: walking turns it the way it walks (a winged pet once, by its mark); in a
// meeting, standing right of the player's pet, it turns to face it.
TEST_F(CalledPetMeeting, FacingByWalkWingsAndMeeting) {
  struct Case {
    const char* what;
    bool right, left, winged, meeting;
    float scale, expected;
  };
  const float k = kFacingScale;
  // The sign of the x scale is the facing: k looks right, -k looks left. Each case starts from
  // `scale` and must end at `expected`; walking right from -k, for example, has to end at k.
  const Case cases[] = {
      {"walks right facing left", true, false, false, false, -k, k},
      {"walks left facing right", false, true, false, false, k, -k},
      {"walks right facing right", true, false, false, false, k, k},
      {"winged walks right facing left", true, false, true, false, -k, k},
      {"winged walks left facing right", false, true, true, false, k, -k},
      {"meeting, right of the pet, facing right", false, false, false, true, k, -k},
      {"meeting, right of the pet, facing left", false, false, false, true, -k, -k},
  };
  OpenRoom();
  CallInOwnOutfit();
  ManagerFriend& walker = *Walker();
  engine::GameObject& figure = *Friend();
  // Placed 3 units right of the pet, so facing it means looking left. Both meeting cases therefore
  // expect -k, whichever way the friend looked before.
  figure.transform().SetPosition({Pet()->transform().position().x + 3, figure.transform().position().y, 0});
  engine::GameObject* wing = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An object under PetWings is what makes the figure winged. It is kept for neighbouring winged
    // cases and removed at the next case without wings, with one frame for the removal to take
    // effect.
    if (c.winged && !wing)
      wing = &runtime->ActiveScene().CreateObject("Wings", figure.transform().Find("PetTop/PetWings"));
    if (!c.winged && wing) engine::Destroy(*wing), wing = nullptr, runtime->RunFrames(1);
    walker.estaCaminandoDerecha = c.right, walker.estaCaminandoIzquierda = c.left;
    walker.AbrazandoVecino = c.meeting;
    // Cleared for each case, so that a turn made in the case before does not keep a winged pet
    // from turning now.
    walker.sentidoMascota = false;
    figure.transform().SetLocalScale({c.scale, 1, 1});
    runtime->RunFrames(3);
    EXPECT_FLOAT_EQ(figure.transform().localScale().x, c.expected);
  }
  walker.AbrazandoVecino = false;
}

// A winged called pet floats between -1.66 and -1.26 at 3 rad/s, whatever the floor.
TEST_F(CalledPetMeeting, AWingedCalledPetHovers) {
  OpenRoom();
  CallInOwnOutfit();
  runtime->ActiveScene().CreateObject("Wings", Friend()->transform().Find("PetTop/PetWings"));
  // Both start on the wrong side of the range, low above it and high below it, so the first frame
  // replaces them.
  float low = 0, high = -10;
  // 150 frames are 2.5 s. At 3 rad/s one swing takes 2π/3, about 2.1 s, so both the lowest and the
  // highest point are passed.
  for (int frame = 0; frame < 150; ++frame) {
    runtime->RunFrames(1);
    const float y = Friend()->transform().position().y;
    // The middle is -1.46 and the swing 0.2, which gives -1.66 and -1.26. The phase follows the
    // engine's clock, not the moment of the call.
    EXPECT_NEAR(y, -1.46f + 0.2f * std::sin(3 * engine::Time::time()), 1e-4);
    low = std::min(low, y), high = std::max(high, y);
  }
  EXPECT_NEAR(low, -1.66f, 0.01);
  EXPECT_NEAR(high, -1.26f, 0.01);
}

// Side tracking: the player's pet to the right, to the left, and at the same x (the flags stay).
TEST_F(CalledPetMeeting, TheSidesFollowThePlayersPet) {
  OpenRoom();
  CallInOwnOutfit();
  ManagerFriend& walker = *Walker();
  const engine::Vector3 pet = Pet()->transform().position();
  struct Case {
    float friendOffset;
    bool adelante, atras;
  };
  // The order matters: at offset 0 nothing is set anew, so the last case expects the flags that
  // offset 3 left behind.
  for (const Case& c : {Case{-3, true, false}, Case{3, false, true}, Case{0, false, true}}) {
    SCOPED_TRACE(c.friendOffset);
    // The player's pet is put back in each pass, so the offset is measured from the same point
    // even if it moved during the frame.
    Pet()->transform().SetPosition(pet);
    Friend()->transform().SetPosition({pet.x + c.friendOffset, pet.y, 0});
    runtime->RunFrames(1);
    EXPECT_EQ(walker.MascotaAdelante, c.adelante);
    EXPECT_EQ(walker.MascotaAtras, c.atras);
  }
}

// A wander target reaches x = 56 in the wide rooms, never past 25 in the others.
TEST_F(CalledPetMeeting, TheWanderTargetGoesByTheRoom) {
  OpenRoom();
  CallInOwnOutfit();
  ManagerFriend& walker = *Walker();
  for (const auto& [room, low, high] : {std::tuple{20, -18, 56}, std::tuple{5, -8, 25}}) {
    SCOPED_TRACE(room);
    Navigation().AjustaHabitacion(room);
    std::vector<std::pair<int, int>> asked;
    // This flag makes the walker choose a new target in the next frame; it is down again once the
    // target is chosen.
    walker.yaSeDetuvoDelCaminado = true;
    // Records the bounds of each draw. A draw that starts at 1 gets 50; the others get their upper
    // bound, so the target becomes the far end of the room's range: 56 in room 20, 25 in room 5.
    walker.draw = [&](int from, int to) {
      asked.emplace_back(from, to);
      return from == 1 ? 50 : to;
    };
    runtime->RunFrames(1);
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::pair{low, high}), asked.end());
    EXPECT_FLOAT_EQ(walker.posicionRandomACaminar, static_cast<float>(high));
    EXPECT_FALSE(walker.yaSeDetuvoDelCaminado);
    // Replaced before the pass ends, since the recording function refers to `asked`, which lives
    // only as long as the pass.
    walker.draw = [](int from, int) { return from; };
    // Stops the walk that was just started, so the next room begins with a standing pet.
    walker.estaCaminandoDerecha = walker.caminandoDerecha = false;
  }
}

// Runs the meeting with a renderer and compares frames with stored pictures. The screen size is
// set before the house is built, so the layout is made for 720 by 960, and SetUp already opens the
// room: the tests here start at call mode.
class CalledPetMeetingScreenshot : public CalledPetMeeting {
 protected:
  void SetUp() override {
    // The 0 keeps a video driver already chosen in the environment; the dummy driver is used only
    // when none is set, so no display is needed.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(720, 960);
    CalledPetMeeting::SetUp();
    auto backend = engine::SdlRenderBackend::Offscreen(720, 960);
    // Taken before OpenRoom receives the backend; from then on the test only borrows it.
    sdl_ = backend.get();
    ASSERT_NE(sdl_, nullptr);
    OpenRoom(std::move(backend));
  }
  void Expect(const char* reference) {
    // The picture is that of the last drawn frame, so one more frame brings the latest taps into
    // it.
    runtime->RunFrames(1);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, reference));
  }
  engine::SdlRenderBackend* sdl_ = nullptr;
};

// On a tablet's 3:4 screen the whole friend panel shows, its title and close button on screen.
TEST_F(CalledPetMeetingScreenshot, TheCallModePanelWithItsOutfits) {
  OpenCallMode();
  runtime->RunFrames(1);
  for (const char* part : {"PanelAmigos", "CerrarAmigos"}) {
    SCOPED_TRACE(part);
    engine::GameObject* shown = runtime->Find(part);
    ASSERT_NE(shown, nullptr);
    const auto corners = shown->GetComponent<engine::RectTransform>()->WorldCorners();
    // All four corners are checked against the 720 by 960 screen, edges included; a panel wider
    // than the screen would fail on at least one side.
    for (const engine::Vector3& corner : corners) {
      EXPECT_GE(corner.x, 0);
      EXPECT_LE(corner.x, 720);
      EXPECT_GE(corner.y, 0);
      EXPECT_LE(corner.y, 960);
    }
  }
  Expect("called_pet_call_mode");
}

// The hug and the kiss a second into the meeting, both pets with their meeting faces.
TEST_F(CalledPetMeetingScreenshot, AHugAndAKiss) {
  CallInOwnOutfit();
  runtime->RunFrames(60);  // the puff has gone
  Expect("called_pet_beside");
  for (const auto& [button, reference] : {std::pair{"Hug", "called_pet_hug"}, {"Kiss", "called_pet_kiss"}}) {
    Tap(button);
    ASSERT_TRUE(UntilTheMeeting());
    runtime->RunFrames(60);
    Expect(reference);
    // The kiss is tapped only after both the meeting flag and the walker's own flag are down, at
    // most 600 frames or 10 s later; otherwise its picture could still show the hug.
    runtime->RunUntil([&] { return !Meeting() && !Walker()->AbrazandoVecino; }, 600);
    runtime->RunFrames(30);
  }
}

}  // namespace
}  // namespace game
