/*
 * Drives a running house scene as a player would: a save is written to the preferences, the scene
 * opens on it, and pointer events go in through the input, with frames run so the editor's movers
 * can react. StoreSave comes before OpenRoom, and the lookups of room items, bag and registry need
 * an open scene. Screen points come from the UI elements or the main camera, so they hold only for
 * the layout and camera position at that moment.
 */
#include "tests/game/house/editor/editor_fixture.h"

#include <fstream>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/slot_handles.h"
#include "game/pet/life/interactuable_pet_controller.h"

namespace game {

void EditorFixture::SetUp() {
  // The real catalogue is loaded from the source tree before a scene opens, so that the item
  // numbers in a save resolve to actual items.
  HouseFixture::SetUp();
  std::ifstream in(std::string(PETHOUSE_SOURCE_DIR) + "/content/items/catalogue.json");
  std::stringstream text;
  text << in.rdbuf();
  ItemDB::Catalogue().Load(text.str());
}

void EditorFixture::TearDown() {
  HouseFixture::TearDown();
}

SAVEDATA EditorFixture::Furnished() {
  SAVEDATA save;
  save.Color = 8;
  save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
  // Numbers and quantities are parallel lists: entry i of one belongs to entry i of the other, so
  // an item added here needs its quantity at the same place.
  save.misItems = {kMintTable, kLilacWindow, kBronzeTrophy};
  save.miCantidadItems = {2, 1, 1};
  save.miComida = {kWater, kRedApple};
  save.miCantidadComida = {3, 2};
  save.Salud = 50;
  save.Higiene = 50;
  save.Hambre = 40;
  return save;
}

void EditorFixture::StoreSave(const SAVEDATA& save) {
  // The save goes in as JSON encrypted with the game's own data key, the form in which the
  // preferences keep it.
  GameServices::Prefs().SetString(kSaveDataKey,
                                  EncryptToHexText(WriteSaveJson(save), GameSettings::DataKey()));
}

void EditorFixture::OpenRoom(std::string_view scene) {
  Open(scene);
  // The pet wanders by its own draws; here it stays where it stands.
  if (auto* controller = runtime->FindObjectOfType<InteractuablePetController>())
    controller->randomRange = [](int low, int) { return low; };
  runtime->RunFrames(60);  // the bag waits half a second
}

// An inventory mode holds the pet still: its controller off while a panel is open.
void EditorFixture::HoldPetStill() {
  if (auto* controller = runtime->FindObjectOfType<InteractuablePetController>())
    controller->SetEnabled(false);
}

// Shows the panel directly, without tapping the mode's button. The list is refilled once the panel
// is active, and the mover that handles drags is switched on last.
void EditorFixture::OpenBag() {
  HoldPetStill();
  FindAny("Inventory Panel")->SetActive(true);
  Bag().RecargaFiltro(false);
  SceneRegistry()->dragDropScript->SetEnabled(true);
  runtime->RunFrames(2);
}

void EditorFixture::OpenPantry() {
  HoldPetStill();
  FindAny("Food Inventory Panel")->SetActive(true);
  FindAny("PetCarePanel")->SetActive(true);
  Bag().RecargaFiltroFood(false);
  SceneRegistry()->dragDropFoodScript->SetEnabled(true);
  runtime->RunFrames(2);
}

// The single step gives the press a frame of its own, before a move can arrive.
void EditorFixture::Press(engine::Vector2 at) {
  input->Inject([at](engine::InputState& state) { state.PointerDown(0, at); });
  runtime->Step();
}

// The pointer jumps to the point in one go and rests there for the given frames; a path through
// several places needs a call for each.
void EditorFixture::MoveTo(engine::Vector2 at, int frames) {
  input->Inject([at](engine::InputState& state) { state.PointerMove(0, at); });
  runtime->RunFrames(frames);
}

void EditorFixture::Release(engine::Vector2 at) {
  input->Inject([at](engine::InputState& state) { state.PointerUp(0, at); });
  runtime->Step();
}

// Needs at least one point. With {a, b, c} and the default of 2 it presses a, rests 2 frames at b
// and 2 at c, releases at c, then runs 2 more frames for the drop to settle.
void EditorFixture::Drag(std::initializer_list<engine::Vector2> points, int framesPerMove) {
  const engine::Vector2* p = points.begin();
  Press(*p);
  for (++p; p != points.end(); ++p) MoveTo(*p, framesPerMove);
  Release(*(points.end() - 1));
  runtime->RunFrames(2);
}

engine::GameObject* EditorFixture::PullIntoRoom(int id, engine::Vector2 to) {
  engine::GameObject* handle = SlotHandleOf("Slot Panel", id);
  EXPECT_NE(handle, nullptr) << id;
  if (!handle) return nullptr;
  const int before = RoomItems().childCount();
  const engine::Vector2 slot = ScreenOfElement(*handle);
  // The path first rises inside the slot, then clears the bar line before heading for the target.
  // On a screen 960 high the line is near 174.5, so the third point is at about 234.5.
  Drag({slot, {slot.x, slot.y + 20}, {slot.x, BarLine() + 60}, to});
  // A refused item leaves the child count as it was, and the answer is then null. A kept one is
  // expected as the last child.
  if (RoomItems().childCount() != before + 1) return nullptr;
  return &RoomItems().GetChild(RoomItems().childCount() - 1)->gameObject();
}

engine::Vector2 EditorFixture::ScreenOfElement(engine::GameObject& element) {
  // Corners 0 and 2 lie diagonally, so their mean is the centre: (10, 20) and (50, 60) give (30,
  // 40). The corners are taken as screen points without passing through a camera.
  const auto corners = element.GetComponent<engine::RectTransform>()->WorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

engine::Vector2 EditorFixture::ScreenOfWorld(engine::Vector3 world) {
  const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

engine::GameObject* EditorFixture::SlotHandleOf(std::string_view container, int id) {
  engine::GameObject* panel = FindAny(container);
  if (!panel) return nullptr;
  for (int i = 0; i < panel->transform().childCount(); ++i) {
    engine::Transform* slot = panel->transform().GetChild(i);
    // An empty slot has no child, and GetChild(0) would have nothing to return.
    if (slot->childCount() == 0) continue;
    auto* handle = slot->GetChild(0)->gameObject().GetComponent<SlotHandle>();
    if (handle && handle->item && handle->item->ID == id) return &handle->gameObject();
  }
  return nullptr;
}

int EditorFixture::Quantity(const SlotList& list, int id) const {
  // An item can fill more than one slot, for instance with different content texts, so the
  // quantities are summed.
  int total = 0;
  for (const NuevoSlotItem& slot : list)
    if (slot.id() == id) total += slot.quantity;
  return total;
}

engine::Transform& EditorFixture::RoomItems() const {
  // Found by tag at each call, because opening another scene replaces the container.
  return runtime->FindWithTag("RoomItemContainer")->transform();
}

engine::GameObject* EditorFixture::RoomItemWithId(int id) const {
  for (int i = 0; i < RoomItems().childCount(); ++i) {
    auto& item = RoomItems().GetChild(i)->gameObject();
    const auto* info = item.GetComponent<ObjetoInfo>();
    if (info && info->ID == id) return &item;
  }
  return nullptr;
}

engine::Vector3 EditorFixture::TemplateScale(int id) const {
  // The scale of the catalogue's template object, to compare with that of an item placed in the
  // room.
  return ItemDB::Catalogue().InitDatabaseItem(id)->ObjetoRoot()->transform().localScale();
}

DataInicialization& EditorFixture::Data() const {
  return *SceneRegistry()->dataInit.Get();
}

Inventario& EditorFixture::Bag() const {
  return *runtime->FindObjectOfType<Inventario>();
}

float EditorFixture::ScreenW() const {
  return static_cast<float>(engine::Screen::width());
}
float EditorFixture::ScreenH() const {
  return static_cast<float>(engine::Screen::height());
}

}  // namespace game
