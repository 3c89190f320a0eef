// The head slots: hat, glasses, mask and wig, as they differ from the pattern.
#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/wearables/dressing_tools.h"
#include "game/pet/wearables/garment_steps.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {
namespace {

using engine::GameObject;

constexpr const char* kSnowGlobeHat = "customSnowglobe";

// Adds to the present order instead of setting it, so each further call would lift the children
// again: order 3 raised by 62 is 65, and 127 after a second call. It therefore belongs in a start
// step, not in one that repeats. Only direct children of the second child are touched.
void RaiseChildrenOfSecondChild(GameObject& garment, int by) {
  GameObject* second = ChildAt(garment, 1);
  if (!second) return;
  for (engine::Transform* child : second->transform().children())
    if (auto* r = child->gameObject().GetComponent<engine::SpriteRenderer>())
      r->SetSortingOrder(r->sortingOrder() + by);
}

// The snow-globe hat's globe draws over the hat with a group of its own.
void SortGlobe(GameObject& hat, int order) {
  // The group is added on the first call and found again on later ones, so repeated calls from
  // KeepWorn do not pile up groups.
  const auto text = CustomTextOf(hat);
  if (!text || text->typeOf != kSnowGlobeHat) return;
  engine::Transform* globe = hat.transform().Find("Esfera");
  if (!globe || globe->childCount() == 0) return;
  GameObject& inside = globe->GetChild(0)->gameObject();
  auto* group = inside.GetComponent<engine::SortingGroup>();
  if (!group) group = &inside.AddComponent<engine::SortingGroup>();
  group->SetSortingOrder(order);
}

}  // namespace

// ---- hat ----

void PetHat::StartSlot() {
  RaiseChildrenOfSecondChild(gameObject(), 62);
}

// The globe stays three orders in front of the hat: with orderInLayerOverPet at 0 the hat draws at
// 60 and the globe at 63.
void PetHat::KeepWorn() {
  SetOwnOrder(orderInLayerOverPet + 60);
  SortGlobe(gameObject(), orderInLayerOverPet + 63);
}

// The snow globe's text goes through the custom shirt's closet method; the kind passed along is
// what tells the two apart.
void PetHat::SendBack(GameObject& worn, Inventario& closet) {
  SendBackKeepingText(worn, closet, kSnowGlobeHat, &Inventario::AddItemCustomShirt);
}

// ---- glasses ----

void PetGlasses::KeepWorn() {
  // Either flag of the face layout is enough for the lower place, about 0.10 further down. The
  // choice is kept in pos, which Wear reads without asking for the layout again.
  SetOwnOrder(orderInLayerOverPet + 31);
  const FaceLayout layout = PetFaceLayout();
  pos = layout.anatomy2 || layout.specialEyes ? engine::Vector2{0.001f, -0.2945005f}
                                              : engine::Vector2{0.001f, -0.191f};
  transform().SetLocalPosition({pos.x, pos.y, 0});
}

void PetGlasses::SwitchedOffWorn() {
  SetOwnOrder(orderInLayerOverPet + 31);
}

// The parent is set first because the position is local to the slot.
void PetGlasses::Wear(engine::Transform& slot) {
  transform().SetParent(&slot, false);
  transform().SetLocalPosition({pos.x, pos.y, 0});
  gameObject().SetTag("Untagged");
}

// ---- mask ----

// A mask's behaviour runs only while the clothes drag switches it on: one the outfit restore put on the
// pet stays passive.
void PetMask::StartSlot() {
  // The second place is derived here, 0.015 below the first: a posicionY of 0.1 gives 0.085. Place
  // depends on it, so this step has to come before the mask is placed on a pet with the second
  // anatomy.
  SetEnabled(false);
  posicionX2 = posicionX;
  posicionY2 = posicionY - 0.015f;
  RaiseChildrenOfSecondChild(gameObject(), 60);
}

// Only anatomy2 moves the mask; special eyes alone leave it at the first place, unlike the
// glasses.
engine::Vector2 PetMask::Place() const {
  return PetFaceLayout().anatomy2 ? engine::Vector2{posicionX2, posicionY2}
                                  : engine::Vector2{posicionX, posicionY};
}

void PetMask::KeepWorn() {
  SetOwnOrder(orderInLayerOverPet + 60);
  const engine::Vector2 at = Place();
  transform().SetLocalPosition({at.x, at.y, 0});
}

void PetMask::SwitchedOffWorn() {
  SetOwnOrder(orderInLayerOverPet + 60);
}

void PetMask::Wear(engine::Transform& slot) {
  transform().SetParent(&slot, false);
  PlaceScaleTurn(Place(), false);
  gameObject().SetTag("Untagged");
}

// A mask still touching the pet after it was picked up, with a mask worn, is refused.
void PetMask::TouchPet(engine::Transform& slot, bool begins) {
  // The refusal needs a continuing touch and exactly one child in the slot. A touch that just
  // begins, or a slot with no child or several, takes the common path, after which a continuing
  // touch also resets the mask's rotation.
  if (begins || slot.childCount() != 1) {
    PetWearable::TouchPet(slot, begins);
    if (!begins) transform().SetLocalRotation({});
    return;
  }
  DressingTools* tools = DressingToolsOf(gameObject());
  if (tools) tools->GarmentAlreadyWorn();
  // The item number is read and put in the closet before the mask is destroyed, because it lives
  // on the mask's own component. The drag is ended last, since this mask was the garment being
  // carried.
  const auto* info = gameObject().GetComponent<ObjetoInfo>();
  if (Inventario* closet = Closet(); closet && info) closet->AddItemCloset(info->ID);
  engine::Destroy(gameObject());
  if (tools) tools->EndDrag();
}

// ---- wig ----

void PetWig::PlaceAndSize() {
  // The wig's own Anatomy2 flag must agree with the pet: a wig without it stays at the first place
  // whatever the face. With it, either the second anatomy or special eyes selects the second
  // place.
  const FaceLayout layout = PetFaceLayout();
  const bool second = Anatomy2 && (layout.anatomy2 || layout.specialEyes);
  PlaceScaleTurn(second ? engine::Vector2{posicionX2, posicionY2} : engine::Vector2{posicionX, posicionY},
                 false);
}

// A wig that already sits in the slot named "PetWig" at start is placed at once with its collider
// off; one lying elsewhere keeps its pose.
void PetWig::StartSlot() {
  colliderPeluca = colliderMascaraGO;
  const engine::Transform* parent = transform().parent();
  if (parent && parent->gameObject().name() == "PetWig") {
    ShowCollider(false);
    PlaceAndSize();
  }
}

void PetWig::LieInRoom() {
  // Read before BecomeRoomItem so that it reflects the state before that call. A wig that already
  // had a body only gets its collider switched off and skips the order and tag steps below.
  const bool hadBody = gameObject().GetComponent<engine::Rigidbody2D>() != nullptr;
  BecomeRoomItem(true);
  if (hadBody) {
    ShowCollider(false);
    return;
  }
  GameObject* parts = ChildAt(gameObject(), 1);
  if (isCustomWig) {
    // A custom wig's parts are sorted as a group in the room; Worn switches that group off again,
    // so the two methods must stay paired.
    if (auto* group = parts ? parts->GetComponent<engine::SortingGroup>() : nullptr) group->SetEnabled(true);
    if (parts) parts->SetTag("wigArea");
  } else {
    // The plain wig's second child goes one order behind the wig itself, 0 against 1.
    SetOwnOrder(1);
    if (parts) SetChildOrder(gameObject(), 1, 0);
  }
}

void PetWig::Worn(bool untagParts) {
  ShowCollider(false);
  PlaceAndSize();
  GameObject* parts = ChildAt(gameObject(), 1);
  if (!isCustomWig) {
    // A plain wig is split around the head: the wig at 90 and its second child well behind at 68.
    SetOwnOrder(90);
    if (parts) SetChildOrder(gameObject(), 1, 68);
    return;
  }
  if (!parts) return;
  // One order for each child by index: children 4 to 7 take 65 to 68 and lie behind, the others
  // take 90 to 94 in front. For example child 8 gets 94, the frontmost. A wig with fewer children
  // is fine, as SetChildOrder skips those it does not find.
  static constexpr int kPartOrders[] = {90, 91, 92, 93, 65, 66, 67, 68, 94};
  for (int i = 0; i < 9; ++i) SetChildOrder(*parts, i, kPartOrders[i]);
  // With the group off, each part's order counts against the pet's own sprites, which is what lets
  // the wig lie both behind and in front.
  if (auto* group = parts->GetComponent<engine::SortingGroup>()) group->SetEnabled(false);
  if (untagParts) parts->SetTag("Untagged");
}

void PetWig::SendBack(GameObject& worn, Inventario& closet) {
  SendBackKeepingText(worn, closet, CustomWigKind(), &Inventario::AddItemCustomWig);
}

// Parenting comes before PlaceAndSize because the place is meant relative to the slot.
void PetWig::Wear(engine::Transform& slot) {
  transform().SetParent(&slot, false);
  PlaceAndSize();
  gameObject().SetTag("Untagged");
}

}  // namespace game
