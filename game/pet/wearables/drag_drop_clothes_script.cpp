#include "game/pet/wearables/drag_drop_clothes_script.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/object_tags.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/wearables/limb_gathering.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;

// Drawing orders of a garment carried over the room, and of a snow-globe hat's inner item.
constexpr int kCarriedOrder = 110, kCarriedGlobeOrder = 111;

engine::Vector3 WorldPointOf(engine::Vector2 screen) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return {screen.x, screen.y, 0};
  engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  world.z = 0;
  return world;
}

engine::Vector2 Pointer() {
  return engine::Input::mousePosition().xy();
}

void SetOrder(GameObject& object, int order) {
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
}

// Children `first` and `first + 1`, when the garment has more than `first + 1` children.
void SetPairOrder(GameObject& garment, int first, int order) {
  Transform& t = garment.transform();
  if (t.childCount() <= first + 1) return;
  for (int i = first; i < first + 2; ++i) SetOrder(t.GetChild(i)->gameObject(), order);
}

void RemoveBody(GameObject& garment) {
  auto* body = garment.GetComponent<engine::Rigidbody2D>();
  if (body && !body->IsRemoved()) engine::Runtime::Current()->Destroy(*body);
}

GameObject* Child(GameObject& garment, std::string_view name) {
  Transform* child = garment.transform().Find(name);
  return child ? &child->gameObject() : nullptr;
}

void ShowChild(GameObject& garment, std::string_view name, bool shown) {
  if (GameObject* child = Child(garment, name)) child->SetActive(shown);
}

void EnableChildCollider(GameObject& garment) {
  GameObject* child = Child(garment, "Collider");
  if (auto* collider = child ? child->GetComponent<engine::Collider2D>() : nullptr)
    collider->SetEnabled(true);
}

// The inner item of a snow-globe hat: the first child of its "Esfera", drawn as one group.
void SetGlobeOrder(GameObject& hat, int order) {
  GameObject* sphere = Child(hat, "Esfera");
  if (!sphere || sphere->transform().childCount() == 0) return;
  GameObject& inner = sphere->transform().GetChild(0)->gameObject();
  auto* group = inner.GetComponent<engine::SortingGroup>();
  if (!group) group = &inner.AddComponent<engine::SortingGroup>();
  group->SetSortingOrder(order);
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// A release in a frame without a physics step, or over a pet at rest (asleep in the physics, it meets no
// bodiless garment), would leave a garment let go over the pet lying in the room: the pet gets the
// contact that step would have brought. It is the contact's beginning, since none was reported before
// (a mask counts a continued contact as a second mask pressed onto the pet, and refuses it).
void PutOnIfOverPet(GameObject& garment) {
  auto* wearable = garment.GetComponent<PetWearable>();
  if (!wearable || !wearable->isActiveAndEnabled() || wearable->IsWorn()) return;
  GameObject* pet = engine::Runtime::Current()->FindWithTag("Mascota");
  auto* figure = pet ? pet->GetComponent<engine::Collider2D>() : nullptr;
  const auto* area = garment.GetComponent<engine::Collider2D>();
  if (!figure || !area || !area->enabled() || !Overlap(figure->bounds(), area->bounds())) return;
  wearable->OnTriggerEnter2D(*figure);
}

Transform* RoomContainer(const ScriptManager* registry) {
  if (registry && registry->itemsInRoom) return &registry->itemsInRoom.Get()->transform();
  GameObject* found = engine::Runtime::Current()->FindWithTag(kRoomItemContainerTag);
  return found ? &found->transform() : nullptr;
}

}  // namespace

void DragDropClothesScript::Start() {
  SetEnabled(false);
  if (!scriptManager) scriptManager = runtime()->FindObjectOfType<ScriptManager>();
}

void DragDropClothesScript::Update() {
  const GameManager& gm = GameManager::Current();
  if (engine::Input::GetMouseButtonDown(0) && !gm.interactuandoUI) Press();
  if (engine::Input::GetMouseButtonUp(0) && !gm.interactuandoUI) Release();
  if (isMouseDragging) {
    if (GameObject* garment = getTarget.Get()) {
      DragStep(*garment);
      return;
    }
    isMouseDragging = false;
  }
  if (GameObject* garment = getTarget.Get()) Settle(*garment);
}

GameObject* DragDropClothesScript::ReturnClickedObject() const {
  const engine::Vector3 world = WorldPointOf(Pointer());
  // Of overlapping garments (a top over trousers) the one drawn in front is the one pressed.
  GameObject* pressed = nullptr;
  int front = 0;
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({world.x, world.y}, ClothObjects)) {
    for (Transform* t = &hit->gameObject().transform(); t; t = t->parent()) {
      GameObject& garment = t->gameObject();
      if (!garment.GetComponent<PetWearable>()) continue;
      const auto* sprite = garment.GetComponent<engine::SpriteRenderer>();
      const int order = sprite ? sprite->sortingOrder() : 0;
      if (!pressed || order > front) pressed = &garment, front = order;
      break;
    }
  }
  return pressed;
}

std::optional<WornCustomText> DragDropClothesScript::CustomOf(const GameObject& garment) const {
  const DressingTools* tools = DressingToolsOf(garment);
  return tools ? tools->CustomText(garment) : std::nullopt;
}

std::string DragDropClothesScript::KindOf(const GameObject& garment) const {
  const auto* info = garment.GetComponent<ObjetoInfo>();
  return info ? info->itemType : "";
}

void DragDropClothesScript::Press() {
  GameObject* target = ReturnClickedObject();
  getTarget = target;
  if (!target) return;
  // While a control is selected the press is the interface's: the garment only settles where it is.
  const engine::EventSystem* events = engine::EventSystem::current();
  if (events && events->currentSelectedGameObject()) return;
  isMouseDragging = true;
  const auto* info = target->GetComponent<ObjetoInfo>();
  id = info ? info->ID : 0;
  NoteContainers(*target);
  ShowTools(*target);
  offsetValue = target->transform().position() - WorldPointOf(Pointer());
}

void DragDropClothesScript::Release() {
  isMouseDragging = false;
  EditButtons(false);
  InsertionState& insertion = GameManager::Current().insertion;
  if (insertion.itemOverSphere && insertion.sphereToModify) {
    insertion.typeOfInsertion = "snowglobe";
    insertion.itemOverSphere = false;
    DropIntoGlobe();
  }
  GameObject* target = getTarget.Get();
  if (target && insertion.objectOverSwitchArea && insertion.lootBoxToModify) DropIntoChest(*target);
  if (GameObject* still = getTarget.Get()) ForgetContainers(*still);
}

void DragDropClothesScript::DragStep(GameObject& garment) {
  FollowTools(garment);
  EditButtons(true);
  const engine::Vector2 pointer = Pointer();
  garment.transform().SetPosition(WorldPointOf(pointer) + offsetValue);
  const std::string kind = KindOf(garment);
  Prepare(garment, kind);
  GatherLimbPieces(garment, kind, id);
  if (pointer.y < static_cast<float>(engine::Screen::height()) / kClosetBarShare) SendBackToCloset(garment);
}

void DragDropClothesScript::Prepare(GameObject& garment, std::string_view kind) {
  if (kind.empty()) return;
  // A short-sleeved top follows the finger as it is, but the pet can put it on: its behaviour is off in
  // its template and once it has lain in the room. Taken off the pet, it leaves the pet's slot like any
  // garment, or the worn top's frame step would put it back on.
  if (auto* wearable = garment.GetComponent<PetWearable>()) wearable->SetEnabled(true);
  if (Transform* room = RoomContainer(scriptManager.Get()); room && garment.transform().parent() != room) {
    garment.transform().SetParent(room, true);
    // Taken off the pet it is the room's until it is put on again or sent back: a save made meanwhile
    // keeps it.
    garment.SetTag(std::string(kRoomItemTag));
  }
  if (kind == "topShortSleeve") return;
  garment.transform().SetRotation(engine::Quaternion::Identity());
  if (kind == "wings") {
    SetPairOrder(garment, 0, 0);
    return;
  }
  if (kind == "wig" || kind == "shoes") ShowChild(garment, "Collider", false);
  if (kind != "topLongSleeve" && kind != "longPants") RemoveBody(garment);
  if (kind == "shoes") return;
  SetOrder(garment, kCarriedOrder);
  if (kind == "topLongSleeve") SetPairOrder(garment, 1, kCarriedOrder + 1);
  if (kind == "longPants") SetPairOrder(garment, 1, kCarriedOrder - 1);
  if (kind == "hat") {
    const std::optional<WornCustomText> custom = CustomOf(garment);
    if (custom && custom->typeOf == "customSnowglobe") SetGlobeOrder(garment, kCarriedGlobeOrder);
  }
  if (kind == "handAccessory") {
    GameManager& gm = GameManager::Current();
    if (GameObject* creature = gm.companionAnimal.Get()) runtime()->Destroy(*creature);
  }
}

void DragDropClothesScript::Settle(GameObject& garment) {
  PutOnIfOverPet(garment);
  const std::string kind = KindOf(garment);
  const bool bounded = kind != "wings" && kind != "shoes";
  if (kind == "mask" || kind == "handAccessory") SetOrder(garment, 4);
  if (kind == "glasses") SetOrder(garment, 6);
  if (kind == "wig") SetOrder(garment, 9), ShowChild(garment, "Collider", true);
  if (kind == "hat" || kind == "tail") SetOrder(garment, 5), EnableChildCollider(garment);
  if (kind == "hat") {
    const std::optional<WornCustomText> custom = CustomOf(garment);
    if (custom && custom->typeOf == "customSnowglobe") SetGlobeOrder(garment, 6);
  }
  if (kind == "topLongSleeve" || kind == "topShortSleeve")
    SetOrder(garment, -27), SetPairOrder(garment, 1, -28);
  if (kind == "longPants") SetPairOrder(garment, 1, -31);
  if (bounded) garment.transform().SetPosition(KeepInRoom(RoomNumber(), garment.transform().position()));
  if (auto* body = garment.GetComponent<engine::Rigidbody2D>(); body && !body->IsRemoved())
    body->SetGravityScale(1);
  getTarget = nullptr;
  offsetValue = {};
}

engine::Vector3 DragDropClothesScript::KeepInRoom(int room, engine::Vector3 at) {
  if (room >= 22) return at;
  const bool wide = room >= 18;
  if (at.y < -1.94f) at.y = -1.44f;
  if (at.y > 4.54f) at.y = 4.04f;
  if (at.x < (wide ? -16.0f : -7.91f)) at.x = wide ? -15.5f : -7.4f;
  if (at.x > (wide ? 64.0f : 28.0f)) at.x = wide ? 63.5f : 27.5f;
  return at;
}

void DragDropClothesScript::SendBackToCloset(GameObject& garment) {
  GameManager::Current().insertion.objectLayering = nullptr;
  HideTools();
  isMouseDragging = false;
  ScriptManager* registry = scriptManager.Get();
  Inventario* closet = registry ? registry->inventory.Get() : nullptr;
  if (!closet) closet = runtime()->FindObjectOfType<Inventario>();
  const std::optional<WornCustomText> custom = CustomOf(garment);
  if (closet && custom && custom->typeOf == custom_kind::kCustomWig) {
    closet->AddItemCustomWig(id, custom->contained, custom->typeOf, true);
  } else if (closet && custom && custom->typeOf == custom_kind::kCustomShirt) {
    closet->AddItemCustomShirt(id, custom->contained, custom->typeOf, true);
  } else if (closet && custom && custom->typeOf == "customSnowglobe") {
    closet->AddItemCustomSnowglobeClothes(id, custom->contained, custom->typeOf, true);
  } else if (closet) {
    closet->AddItemCloset(id);
  }
  getTarget = nullptr;
  runtime()->Destroy(garment);
  InsertionState& insertion = GameManager::Current().insertion;
  insertion.objectOverSwitchArea = false;
  insertion.lootBoxToModify = nullptr;
  insertion.objectToSetLootBox = nullptr;
}

void DragDropClothesScript::ActivaPanelPrendaExistente() {
  if (engine::Text* label = textoPrendaExistente.Get()) {
    const bool arabic = CurrentLanguage::Get() == LanguageNames::kArabic;
    ui::InicializarTextoMultilinea(*label, arabic, false, !arabic);
    label->SetText(CurrentLanguage::Table().getString("label_already_using_accesory"));
  }
  if (GameObject* panel = PanelPrendaExistete.Get()) panel->SetActive(true);
}

void DragDropClothesScript::DesactivaPanelPrendaExistente() {
  if (GameObject* panel = PanelPrendaExistete.Get()) panel->SetActive(false);
  if (GameObject* dim = ImagenBloqueoPopUp.Get()) dim->SetActive(false);
}

}  // namespace game
