/*
 * Opens and closes the three inventory modes of a room: editing with the bag, dressing with the
 * closet and care with the pantry. Each opening method hides the room's controls, shows its panel,
 * enables one drag handler, disables the pet controller and dims the room's items.
 * DesctivaInventario undoes all three alike, saves, and starts the camera's way back. No mode is
 * stored: OpenMode reads it from the visible panels. Update eases the camera through the flags
 * zoomInicial and zoomFinal, and keeps the empty-list notes current.
 */
#include "game/house/inventory/inventory_modes.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/render/camera.h"
#include "engine/time/time_state.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/panel_properties_object.h"
#include "game/house/inventory/inventory_pet_services.h"
#include "game/house/rooms/room_navigation.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/life/interactuable_pet_controller.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;

// An unset or destroyed reference is skipped, so the mode methods can name controls that a scene
// does not have.
void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
  for (const Ref<GameObject>& object : objects) Show(object, shown);
}

// Reads activeInHierarchy, so a panel that is switched on beneath a hidden parent counts as not
// active.
bool Active(const Ref<GameObject>& object) {
  const GameObject* o = object.Get();
  return o && o->activeInHierarchy();
}

void EndTextEntry(const Ref<GameObject>& bar) {
  if (GameObject* o = bar.Get())
    for (auto* input : o->GetComponentsInChildren<engine::InputField>(true)) input->DeactivateInputField();
}

// One slot a frame; the wait happens for every slot, shown already or not.
engine::Task ActivateSlotsOneByOne(Ref<GameObject> slots) {
  // The Ref is a by-value parameter, so it lives in the coroutine across its waits. Panel and
  // child count are tested again each frame because either may change meanwhile; 30 slots take 30
  // frames.
  for (int i = 0; slots && i < slots->transform().childCount(); ++i) {
    slots->transform().GetChild(i)->gameObject().SetActive(true);
    co_await engine::NextFrame();
  }
}

}  // namespace

void InventoryModes::Start() {
  // References that are already set are kept; the lookups fill in just the empty ones.
  if (!LockRoomButton) LockRoomButton = CanvasChild("LockRoomButton");
  if (!scriptManager) scriptManager = runtime()->FindObjectOfType<ScriptManager>();
  if (!itemsInRoom) itemsInRoom = runtime()->FindWithTag(std::string(kRoomItemContainerTag));
  if (!inventario) inventario = runtime()->FindObjectOfType<Inventario>();
  if (!petServices) petServices = runtime()->FindObjectOfType<InventoryPetServices>();
  if (!dataInit) dataInit = runtime()->FindObjectOfType<DataInicialization>();
}

void InventoryModes::Awake() {
  // Offered in Awake, so the service can be found before Start has filled the missing references.
  engine::OfferService<InventoryScreen>(*this);
}

void InventoryModes::ShowRoomIndexButton(bool shown) {
  Show(RoomIndexButton, shown);
}

void InventoryModes::RoomIndexButtonClickable(bool clickable) {
  if (engine::GameObject* index = RoomIndexButton.Get())
    if (auto* button = index->GetComponent<engine::Button>()) button->SetInteractable(clickable);
}

void InventoryModes::DesactivaCollidersRopa() {
  if (InventoryPetServices* services = petServices.Get()) services->DesactivaCollidersRopa();
}

void InventoryModes::Update() {
  // At most one flag should be up at a time, or the two eases would pull the camera towards
  // different sizes in the same frame. The methods that raise one flag lower the other.
  EaseCamera(zoomInicial, kZoomInSize, 10);
  EaseCamera(zoomFinal, kRoomViewSize, 20);
  if (!inventario) return;
  ShowEmptyNote(InventoryPanel, inventarioVacioTexto, Inventario::nuevaListaItems().empty(),
                "label_inventory_empty");
  ShowEmptyNote(ClosetPanel, closetVacioTexto, Inventario::nuevaListaClothes().empty(), "label_closet_empty");
}

void InventoryModes::EaseCamera(bool& flag, float target, float speed) {
  engine::Camera* camera = flag ? engine::Camera::main() : nullptr;
  if (!camera) return;
  // The share of the remaining distance covered this frame: 0.02 s at speed 10 gives 0.2, a fifth
  // of the way. The clamp makes a slow frame of 0.2 s, which would give 2, land on the target
  // instead of overshooting it.
  const float factor = std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f);
  const float size = camera->orthographicSize();
  float eased = size + (target - size) * factor;
  // A float ease stalls a few steps short of its target; within sight of it the camera is there.
  if (std::abs(target - eased) < kZoomArrived) eased = target;
  camera->SetOrthographicSize(eased);
  // An exact float comparison works here because the snap above assigns the target itself.
  // Lowering the flag ends the ease and leaves the size free for others to set.
  if (camera->orthographicSize() == target) flag = false;
}

void InventoryModes::ShowEmptyNote(const Ref<GameObject>& panel, const Ref<engine::Text>& note, bool empty,
                                   const char* key) {
  engine::Text* shown = note.Get();
  // A hidden panel's note is left as it was; it is brought up to date in the first Update after
  // the panel shows.
  if (!Active(panel) || !shown) return;
  // Looked up again on each frame the list is empty, so the note follows a change of language
  // while the panel is open.
  if (empty) shown->SetText(CurrentLanguage::Table().getString(key));
  shown->gameObject().SetActive(empty);
}

InventoryMode InventoryModes::OpenMode() const {
  // The order decides when more than one panel is active: the bag wins over the closet, and the
  // closet over care.
  if (Active(InventoryPanel)) return InventoryMode::kEdit;
  if (Active(ClosetPanel)) return InventoryMode::kDressing;
  if (Active(PetCarePanel)) return InventoryMode::kCare;
  return InventoryMode::kClosed;
}

ModeColors InventoryModes::Colors() const {
  ModeColors colors;
  // Without an inventory the two item colours keep ModeColors' own defaults, while the glows are
  // still passed on.
  if (const Inventario* inv = inventario.Get()) {
    colors.dimmed = inv->colorItemDesactivado;
    colors.full = inv->colorItemActivado;
  }
  colors.glows = glows;
  return colors;
}

bool InventoryModes::InFirstRoom() const {
  const RoomNavigation* navigation = scriptManager ? scriptManager->roomNavigation.Get() : nullptr;
  // The scene is searched when the script manager has no navigation to give. If that finds none
  // either, the answer is false and the event buttons are left alone.
  if (!navigation) navigation = runtime()->FindObjectOfType<RoomNavigation>();
  return navigation && navigation->actualRoom == 1;
}

GameObject* InventoryModes::CanvasChild(std::string_view path) const {
  // Looked up on each call and not cached; a missing canvas or child gives null, which the callers
  // test for.
  GameObject* canvas = runtime()->FindWithTag("Canvas");
  engine::Transform* found = canvas ? canvas->transform().Find(path) : nullptr;
  return found ? &found->gameObject() : nullptr;
}

void InventoryModes::ShowEventButtons(bool shown) {
  // Outside room 1 this neither shows nor hides, so callers can use it without checking the room.
  if (!InFirstRoom()) return;
  for (std::string_view path : {"CoinsPanel/BIY", "CoinsPanel/Misiones"})
    if (GameObject* button = CanvasChild(path)) button->SetActive(shown);
}

// The way to the city is a scene change without a save: while a mode is open it would leave behind
// what the mode has moved and not yet stored.
// The photo button goes with it: the photo's restore shows the room's whole interface again, the panels
// the mode hides included, and it sits where the mode's camera buttons stand.
void InventoryModes::ShowCityWay(bool shown) {
  for (std::string_view name : {"CityMapButton", "PhotoButton"})
    if (GameObject* button = CanvasChild(name)) button->SetActive(shown);
}

void InventoryModes::HideRoomControls() {
  ShowCityWay(false);
  Show(RoomIndexButton, false);
  ShowEventButtons(false);
  Show(RoomPanel, false);
  Show(DockPanel, false);
  Show(EstatusPanel, false);
}

void InventoryModes::ShowSettings(bool shown) {
  if (GameObject* settings = CanvasChild("SettingsButton")) settings->SetActive(shown);
}

void InventoryModes::ShowDressingButtons() {
  for (const Ref<GameObject>* button :
       {&ZoomInButton, &ZoomOutButton, &UpButton, &DownButton, &LockRoomButton})
    Show(*button, true);
}

// Page 1 of the whole list, laid out afresh.
void InventoryModes::ShowFirstPage(InventoryKind kind) {
  Inventario* inv = inventario.Get();
  if (!inv) return;
  // Pages count from 0, so this is page 1. Page and filter are both reset before the Instancia
  // call, which then builds the slots from the reset state.
  inv->PaginationOf(kind).actualPage = 0;
  inv->InitFilterList();
  if (kind == InventoryKind::kBag) inv->InstanciaInventario();
  if (kind == InventoryKind::kCloset) inv->InstanciaCloset();
  if (kind == InventoryKind::kPantry) inv->InstanciaFood();
}

void InventoryModes::SetCameraSize(float size) {
  if (engine::Camera* camera = engine::Camera::main()) camera->SetOrthographicSize(size);
}

void InventoryModes::EnableOnly(const Ref<engine::Behaviour>& handler) {
  // Compares addresses, not targets, so the argument must be one of these three members itself; a
  // copy of one would match none and switch all three off.
  for (const Ref<engine::Behaviour>* each : {&dragDropScript, &dragDropClothesScript, &dragDropFood})
    if (engine::Behaviour* b = each->Get()) b->SetEnabled(each == &handler);
}

void InventoryModes::SetPetController(bool on) {
  if (InteractuablePetController* pet = scriptManager ? scriptManager->interactPet.Get() : nullptr)
    pet->SetEnabled(on);
}

void InventoryModes::CancelPet() {
  if (InventoryPetServices* services = petServices.Get()) {
    services->VerificaEstaSaludando();
    services->AnulaAccionesMascota();
  }
}

void InventoryModes::ActivaInventario() {
  ShowCityWay(false);
  ShowAll(botonesZoomInventario, true);
  ShowAll(botonesUpDownInventario, true);
  Show(HidePetButton, true);
  Show(LockRoomButton, true);
  ShowSettings(false);
  if (petServices) petServices->DesactivaCollidersRopa();
  Show(EditionMode, true);
  Show(RoomPanel, false);
  Show(DockPanel, false);
  Show(EstatusPanel, false);
  Show(InventoryPanel, true);
  Show(RoomIndexButton, false);
  ShowEventButtons(false);
  // Both flags go down before the size is set, or the next Update would ease the camera away from
  // kModeViewSize.
  zoomInicial = zoomFinal = false;
  SetCameraSize(kModeViewSize);
  EnableOnly(dragDropScript);
  SetPetController(false);
  Show(inventoryEmptyBtn, true);
  CancelPet();
  if (GameObject* room = itemsInRoom.Get()) DimEditMode(*room, Colors());
  // Comes last, once the panel is active, and rebuilds the bag from its first page, dropping any
  // earlier filter.
  ShowFirstPage(InventoryKind::kBag);
}

void InventoryModes::ActivaCloset() {
  ShowCityWay(false);
  ShowSettings(false);
  zoomInicial = zoomFinal = false;
  Show(RoomIndexButton, false);
  ShowEventButtons(false);
  Show(RoomPanel, false);
  Show(DockPanel, false);
  Show(EstatusPanel, false);
  ShowDressingButtons();
  // The clothes colliders are switched on for dressing alone; the other modes and the closing
  // method switch them off.
  if (petServices) petServices->ActivaCollidersRopa();
  Show(EditionMode, true);
  Show(ClosetPanel, true);
  EnableOnly(dragDropClothesScript);
  SetPetController(false);
  Show(clothesEmptyBtn, true);
  SetCameraSize(kModeViewSize);
  CancelPet();
  if (GameObject* room = itemsInRoom.Get()) DimDressingMode(*room, Colors());
  ShowFirstPage(InventoryKind::kCloset);
}

void InventoryModes::ActivaPetCareInventario() {
  ShowCityWay(false);
  ShowSettings(false);
  ShowAll(botonesZoomInventario, true);
  ShowAll(botonesUpDownInventario, true);
  Show(LockRoomButton, true);
  // Stops an ease still under way. No size is set afterwards, so care mode keeps the camera at the
  // size it has reached.
  zoomInicial = zoomFinal = false;
  CancelPet();
  if (petServices) petServices->DesactivaCollidersRopa();
  Show(EditionMode, true);
  Show(RoomPanel, false);
  Show(DockPanel, false);
  // Care keeps the status panel visible, while the other two modes hide it.
  Show(EstatusPanel, true);
  // Needed for OpenMode, which tests the bag's panel first: left active, it would make care mode
  // read as editing.
  Show(InventoryPanel, false);
  Show(PetCarePanel, true);
  Show(RoomIndexButton, false);
  ShowEventButtons(false);
  Show(foodEmptyBtn, true);
  EnableOnly(dragDropFood);
  SetPetController(false);
  if (GameObject* room = itemsInRoom.Get()) DimCareMode(*room, Colors());
  ShowFirstPage(InventoryKind::kPantry);
}

engine::Task InventoryModes::ActivaItemsInventario() {
  // Unlike ActivaInventario, which sets the size at once, this lets Update ease the camera to
  // kZoomInSize while the slots are still being activated.
  zoomInicial = true;
  zoomFinal = false;
  HideRoomControls();
  // The room's controls are already hidden, so they are out of the way during the wait, and the
  // panel appears when its slots are all active. Without an inventory there is no wait and the
  // rest runs straight on.
  if (inventario) co_await ActivateSlotsOneByOne(inventario->slotPanel);
  if (petServices) petServices->DesactivaCollidersRopa();
  Show(EditionMode, true);
  Show(InventoryPanel, true);
  CancelPet();
  if (GameObject* room = itemsInRoom.Get()) DimEditMode(*room, Colors());
  EnableOnly(dragDropScript);
  SetPetController(false);
}

engine::Task InventoryModes::ActivaItemsCloset() {
  zoomInicial = zoomFinal = false;
  HideRoomControls();
  // The dressing controls, camera size and drag handler follow after this wait, so until it ends
  // the camera stays at its old size.
  if (inventario) co_await ActivateSlotsOneByOne(inventario->slotClothesPanel);
  CancelPet();
  ShowDressingButtons();
  if (petServices) petServices->ActivaCollidersRopa();
  Show(EditionMode, true);
  Show(ClosetPanel, true);
  SetCameraSize(kModeViewSize);
  EnableOnly(dragDropClothesScript);
  SetPetController(false);
  if (GameObject* room = itemsInRoom.Get()) DimDressingMode(*room, Colors());
}

void InventoryModes::CloseSearchBars() {
  Inventario* inv = inventario.Get();
  if (!inv) return;
  // Each Switch call is guarded by its bar's own flag, so a bar that is already closed is not
  // switched.
  if (inv->estadoBarraCloth) inv->SwitchLupaBarraBusquedaClothes();
  if (inv->estadoBarraInv) inv->SwitchLupaBarraBusquedaInventario();
  if (inv->estadoBarraFood) inv->SwitchLupaBarraBusquedaFood();
}

// An own room is captured before the write, so the room as the mode left it is what gets stored; a
// plain write would store the layout captured last (or none at all before the first capture).
void InventoryModes::SaveOnClose() {
  DataInicialization* data = dataInit.Get();
  if (!data) return;
  if (data->enHabitacionLocal)
    data->GuardarJuego();
  else
    data->Guardar();
}

void InventoryModes::RestoreRoomColors() {
  GameObject* room = itemsInRoom.Get();
  if (!room) return;
  RestoreColors(*room, Colors());
  // With no items in the room the properties panel is not looked up.
  if (room->transform().childCount() > 0)
    if (PanelPropertiesObject* properties = ScenePropertiesPanel()) properties->DesactivaPanel();
}

void InventoryModes::DesctivaInventario() {
  // The closing does not ask which mode was open: it hides the controls of all three, and hiding
  // one that is already hidden changes nothing.
  ShowAll(botonesZoomInventario, false);
  ShowAll(botonesUpDownInventario, false);
  Show(HidePetButton, false);
  Show(LockRoomButton, false);
  GameManager& state = GameManager::Current();
  state.yaSaludo = true;
  InteractuablePetController* pet = scriptManager ? scriptManager->interactPet.Get() : nullptr;
  if (pet) pet->puedeInteractuar = true;
  ShowEventButtons(true);
  // Runs before the text fields are deactivated below, which is why EndTextEntry asks for inactive
  // children as well.
  CloseSearchBars();
  ShowSettings(true);
  if (Inventario* inv = inventario.Get())
    for (const Ref<GameObject>* bar :
         {&inv->inventarioBarraBusqueda, &inv->closetBarraBusqueda, &inv->foodBarraBusqueda})
      EndTextEntry(*bar);
  state.insertion.objectLayering = nullptr;
  // The item tools' deformation panel; the layer panel and the chest's open button come with their tools.
  if (GameObject* panel = CanvasChild("PanelDeformation")) panel->SetActive(false);
  if (GameObject* open = CanvasChild("OpenChestButton")) open->SetActive(false);
  // The Active test depends on the parents, so this runs before EditionMode is hidden: a button
  // under that panel would then read as inactive and keep its own flag on.
  for (const Ref<GameObject>* button :
       {&ZoomInButton, &ZoomOutButton, &UpButton, &DownButton, &HidePetButton, &LockRoomButton})
    if (Active(*button)) Show(*button, false);
  Show(inventoryEmptyBtn, false);
  Show(clothesEmptyBtn, false);
  Show(foodEmptyBtn, false);
  // The save comes before the colours are restored and before the pet controller is enabled again.
  SaveOnClose();
  zoomInicial = false;
  // Starts the way back to kRoomViewSize, which Update then carries out at twice the speed of the
  // zoom in.
  zoomFinal = true;
  if (engine::Camera* camera = engine::Camera::main()) {
    const engine::Vector3 at = camera->transform().position();
    // Drops any vertical shift but keeps the place along the room: a camera at (3, 2, 5) goes to
    // (3, 0, 0).
    camera->transform().SetPosition({at.x, 0, 0});
  }
  Show(EditionMode, false);
  Show(RoomPanel, false);
  Show(DockPanel, true);
  Show(PetCarePanel, false);
  Show(ClosetPanel, false);
  Show(RoomIndexButton, true);
  ShowCityWay(true);
  // The event buttons stay shown after closing in the first room.
  Show(EstatusPanel, true);
  Show(InventoryPanel, false);
  // The null makes a temporary Ref whose address matches none of the three members, so every drag
  // handler is switched off.
  EnableOnly(nullptr);
  RestoreRoomColors();
  if (petServices) petServices->DesactivaCollidersRopa();
  SetPetController(true);
  // GetChild(1) is the second child, so the dock needs at least two before it is asked for.
  if (GameObject* dock = DockPanel.Get(); dock && dock->transform().childCount() > 1)
    if (auto* tabs = dock->transform().GetChild(1)->gameObject().GetComponent<engine::Animator>())
      tabs->SetTrigger("MenuTab");
}

engine::Task InventoryModes::EnableHouseIndex() {
  // The closet and care panels are tested after the wait, not before it, so one opened during that
  // second keeps the button hidden.
  co_await engine::WaitForSeconds(1);
  if (!Active(inventoryPanel) && !Active(PetCarePanel) && !Active(ClosetPanel)) Show(RoomIndexButton, true);
}

}  // namespace game
