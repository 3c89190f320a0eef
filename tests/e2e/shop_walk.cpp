/*
 * Drives the real game through a TitleDriver as a player's finger would, from login to shop floors
 * and back, and through sending food as a gift. The walks come down to named taps, scene waits and
 * short runs of game time. Taps on floor items and friend tiles turn an object's position into a
 * screen point and pass it to Drag, which injects input and steps the runtime. A failed ASSERT
 * leaves only the helper it stands in, so a caller that must stop too wraps the call in
 * ASSERT_NO_FATAL_FAILURE.
 */
#include "tests/e2e/shop_walk.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/slot_handles.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friends.h"
#include "game/online/social/gifting.h"
#include "server/lib/saves.h"

namespace e2e {

void ShopWalk::StoreSave(const std::string& owner, game::SAVEDATA save) {
  driver_.StoreSave(owner, TitleDriver::ReturningPlayerSave(owner, std::move(save)));
}

void ShopWalk::LogInToTheHouse(const std::string& owner, int coins, int starCoins) {
  game::SAVEDATA save;
  save.Coins = coins;
  save.PremiumCoins = starCoins;
  LogInToTheHouse(owner, save);
}

// The account and its save are put in place before the login, so that the login finds them.
// StoreSave passes the save through ReturningPlayerSave first, so what is stored is not exactly
// what the test handed in.
void ShopWalk::LogInToTheHouse(const std::string& owner, game::SAVEDATA save) {
  ASSERT_TRUE(driver_.Launch());
  driver_.AddAccount(owner, "secret");
  StoreSave(owner, std::move(save));
  driver_.LogInToTheHouse(owner, "secret");
}

void ShopWalk::WalkToFloor(std::string_view building, const std::string& floor) {
  driver_.Tap("CityMapButton");
  ASSERT_TRUE(driver_.WaitForScene("City"));
  driver_.game().RunFor(0.5f);
  TapBuilding(building);
  ASSERT_TRUE(driver_.WaitForScene(floor));
  driver_.game().RunFor(0.3f);
}

void ShopWalk::LiftToFloor(const std::string& button, const std::string& floor, float settle) {
  driver_.Tap("LiftButton");
  driver_.Tap(button);
  ASSERT_TRUE(driver_.WaitForScene(floor));
  driver_.game().RunFor(settle);
}

void ShopWalk::WalkHome() {
  TapShown("CityButton");
  ASSERT_TRUE(driver_.WaitForScene("City"));
  driver_.game().RunFor(0.5f);
  driver_.Tap("HomeButton");
  ASSERT_TRUE(driver_.WaitForScene("Room1"));
  driver_.game().RunFor(2);  // the delivery waits a second
}

engine::Runtime& ShopWalk::Runtime() {
  return driver_.game().runtime();
}
engine::Camera& ShopWalk::Camera() {
  return *engine::Camera::main();
}

// The search ends at the first active object of that name. Names are not unique, so where several
// show, the walk order of the runtime decides which one is returned.
engine::GameObject* ShopWalk::Shown(std::string_view name) {
  engine::GameObject* found = nullptr;
  Runtime().ForEachLiveObject([&](engine::GameObject& object) {
    if (object.name() == name && object.activeInHierarchy()) found = &object;
    return found == nullptr;
  });
  return found;
}

// A hidden element, a missing one and one without a Text component all give "", so an empty result
// does not prove that a label is blank.
std::string ShopWalk::Text(std::string_view name) {
  engine::GameObject* object = Shown(name);
  auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : "";
}

// Each round asks for the side again, since the last step may have moved the view. A positive side
// presses the right button, a negative one the left, and 0 ends the loop. After 900 rounds it
// gives up without failing, so a target out of reach shows up only in what the caller does next.
void ShopWalk::PanWhile(const std::function<int()>& far) {
  for (int side = far(), frames = 0; side != 0 && frames < 900; side = far(), ++frames) {
    engine::GameObject* button = Runtime().Find(side > 0 ? "RightButtonCam" : "LeftButtonCam");
    ASSERT_NE(button, nullptr);
    const engine::Vector2 at = ScreenOfElement(*button);
    driver_.game().input().Inject([at](engine::InputState& s) { s.PointerDown(0, at); });
    Runtime().Step();
    driver_.game().input().Inject([at](engine::InputState& s) { s.PointerUp(0, at); });
  }
  // The last release was injected after its round's step; this step gives the game a frame with
  // the finger up before the next gesture.
  Runtime().Step();
}

void ShopWalk::TapBuilding(std::string_view operation) {
  engine::GameObject* button = FindChild(*Runtime().Find("Canvas"), operation);
  ASSERT_NE(button, nullptr) << operation;
  // The button must lie between 30% and 70% of the screen width. On a screen 1000 wide, x = 250
  // pans left, x = 750 pans right and x = 500 stops.
  PanWhile([&] {
    const float x = ScreenOfElement(*button).x, width = static_cast<float>(engine::Screen::width());
    return x < width * 0.3f ? -1 : x > width * 0.7f ? 1 : 0;
  });
  driver_.Tap(operation);
}

void ShopWalk::TapShown(std::string_view name) {
  engine::GameObject* shown = Shown(name);
  ASSERT_NE(shown, nullptr) << name;
  driver_.Tap(name, shown);
}

engine::GameObject* ShopWalk::FloorItem(int id) {
  for (engine::GameObject* item : Runtime().FindGameObjectsWithTag("ObjetoDeJuego"))
    if (auto* info = item->GetComponent<game::ObjetoInfo>(); info && info->ID == id) return item;
  return nullptr;
}

void ShopWalk::TapItem(int id) {
  engine::GameObject* item = FloorItem(id);
  ASSERT_NE(item, nullptr) << id;
  const float x = item->transform().position().x;
  // Stops once the camera is within 0.2 world units of the item. For an item at x = 5, a camera at
  // 4.7 pans right, one at 5.3 pans left and one at 4.9 stays.
  PanWhile([&] {
    const float camera = Camera().transform().position().x;
    return camera < x - 0.2f ? 1 : camera > x + 0.2f ? -1 : 0;
  });
  // Worked out only after the pan, because the camera's movement changes where the item appears on
  // screen.
  const engine::Vector2 at = ScreenOfWorld(item->transform().position());
  Drag({at, at});
}

// Press, each move and release get a frame of their own, so the game sees them one after another.
// Two equal points make a tap: the loop over middle points is skipped, leaving press, move and
// release in three frames. Three points take four frames.
void ShopWalk::Drag(std::initializer_list<engine::Vector2> points) {
  const engine::Vector2* point = points.begin();
  const engine::Vector2 first = *point;
  driver_.game().input().Inject([first](engine::InputState& s) { s.PointerDown(0, first); });
  Runtime().Step();
  for (++point; point + 1 < points.end(); ++point) {
    const engine::Vector2 to = *point;
    driver_.game().input().Inject([to](engine::InputState& s) { s.PointerMove(0, to); });
    Runtime().Step();
  }
  const engine::Vector2 last = *(points.end() - 1);
  driver_.game().input().Inject([last](engine::InputState& s) { s.PointerMove(0, last); });
  Runtime().Step();
  driver_.game().input().Inject([last](engine::InputState& s) { s.PointerUp(0, last); });
  Runtime().Step();
}

// Corners 0 and 2 are opposite, so their mean is the centre: (100, 40) and (180, 80) give (140,
// 60). No camera is involved; the corners are taken as screen coordinates.
engine::Vector2 ShopWalk::ScreenOfElement(engine::GameObject& element) {
  const auto c = element.GetComponent<engine::RectTransform>()->WorldCorners();
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

engine::Vector2 ShopWalk::ScreenOfWorld(engine::Vector3 world) {
  const engine::Vector3 at = Camera().WorldToScreenPoint(world);
  return {at.x, at.y};
}

// Reads the save from the game's own prefs, not from the server's database.
game::SAVEDATA ShopWalk::StoredSave() {
  return game::ReadSaveJson(game::DecryptFromHexText(game::GameServices::Prefs().GetString("SaveData"),
                                                     game::GameSettings::DataKey()));
}

// Returns the object holding the SlotHandle, which is the slot's first child, not the slot itself.
// Null means the panel is hidden or no slot holds the item.
engine::GameObject* ShopWalk::PantrySlotOf(int id) {
  engine::GameObject* panel = Shown("Slot Food Panel");
  if (!panel) return nullptr;
  for (engine::Transform* slot : panel->transform().children()) {
    if (slot->childCount() == 0) continue;
    auto* handle = slot->GetChild(0)->gameObject().GetComponent<game::SlotHandle>();
    if (handle && handle->item && handle->item->ID == id) return &handle->gameObject();
  }
  return nullptr;
}

void ShopWalk::DropFoodOnTheGiftBox(int id) {
  if (!PantrySlotOf(id)) {
    driver_.Tap("FoodButton");
    driver_.game().RunFor(0.5f);
  }
  engine::GameObject* food = PantrySlotOf(id);
  ASSERT_NE(food, nullptr);
  const engine::Vector2 slot = ScreenOfElement(*food);
  // The target follows the screen width: 1065 wide gives about 1006. The height stays that of the
  // slot, so the drag runs level.
  const float giftX = static_cast<float>(engine::Screen::width()) / 1.065f + 6;
  Drag({slot, {slot.x + 20, slot.y}, {giftX, slot.y}});
  driver_.game().RunFor(0.3f);
  ASSERT_NE(Shown("PanelAmigos"), nullptr) << "the friend panel opens for the recipient";
}

void ShopWalk::TapGiftFriend(const std::string& user) {
  auto* gifting = Runtime().FindObjectOfType<game::Gifting>();
  ASSERT_NE(gifting, nullptr);
  engine::GameObject* container = gifting->friends->panelContenedorAmigos.Get();
  ASSERT_NE(container, nullptr);
  const auto tileOf = [&]() -> engine::GameObject* {
    for (engine::Transform* tile : container->transform().children())
      if (auto* button = tile->gameObject().GetComponent<game::FriendButton>();
          button && tile->gameObject().IsAlive() && tile->gameObject().activeInHierarchy() &&
          button->nombreUsuarioAmigo == user)
        return &tile->gameObject();
    return nullptr;
  };
  // The list may still be filling from the server.
  driver_.game().RunUntil([&] { return tileOf() != nullptr; }, 5);
  // Looked up afresh after the wait, whose result is ignored; a list that never filled fails at
  // the next check.
  engine::GameObject* tile = tileOf();
  ASSERT_NE(tile, nullptr) << "no tile of " << user;
  // Every tile has the same name: the finger goes to this one.
  Runtime().Step();
  const engine::Vector2 at = ScreenOfElement(*tile);
  Drag({at, at});
  ASSERT_EQ(gifting->destinatario, user);
}

void ShopWalk::SendFood(int id, int units, const std::string& to, const std::string& message, int wrap) {
  ASSERT_NO_FATAL_FAILURE(DropFoodOnTheGiftBox(id));
  // The drop itself counts as the first unit, so 3 units need two taps and 1 needs none.
  for (int i = 1; i < units; ++i) TapShown("MasButton");
  ASSERT_NO_FATAL_FAILURE(TapGiftFriend(to));
  TapShown("SendGiftButton");
  driver_.Type(*Shown("PanelMensajeRegalo"), "InputMensaje", message);
  TapShown("EnviarRegaloButton");
  TapShown("Wrap" + std::to_string(wrap));
  TapShown("EnviarConEnvoltorioButton");
}

// Waits for both signs, no request in flight and the sending box hidden, because the reply's
// arrival alone does not show that the game has handled it. Also false when the scene has no
// Gifting object.
bool ShopWalk::GiftAnswered() {
  auto* gifting = Runtime().FindObjectOfType<game::Gifting>();
  return gifting && driver_.game().RunUntil(
                        [&] {
                          return game::GameServices::Http().InFlight() == 0 &&
                                 !gifting->cajaEnviandoRegaloGO->activeSelf();
                        },
                        15);
}

}  // namespace e2e
