// The six limb pieces: joining the limb, the worn pose and order, and the removal of older pieces.
#include "game/pet/wearables/limb_pieces.h"

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/house_services.h"
#include "game/core/state/script_manager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;

// Room numbers above this are visited homes and pet-only scenes.
constexpr int kLastOwnRoom = 50;

// Accepts a null figure, so Start can look up both slots even when no pet carries the tag.
GameObject* Below(const GameObject* figure, const char* path) {
  Transform* found = figure ? figure->transform().Find(path) : nullptr;
  return found ? &found->gameObject() : nullptr;
}

// The last name of a slot path ("PetTop/PetShoes" -> "PetShoes").
std::string_view LastName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void WearablePiece::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("tagMascota", tagMascota);
  visit("posicionX", posicionX);
  visit("posicionY", posicionY);
  visit("escalaX", escalaX);
  visit("escalaY", escalaY);
  visit("rotacionZ", rotacionZ);
}

// Looks up everything once and builds the pose that HoldPose applies later. The slots are not
// searched again, so a pet that appears after this is not picked up, and Update then does nothing.
void WearablePiece::Start() {
  const LimbPieceKind& kind = Kind();
  Mascota = runtime()->FindWithTag(tagMascota);
  limbSlot = Below(Mascota.Get(), kind.limbSlot);
  wearingSlot = Below(Mascota.Get(), kind.wearingSlot);
  rendererGO = gameObject().GetComponent<engine::SpriteRenderer>();
  // Only sleeves need the registry; RemoveOlderPiece reads it for them alone.
  if (kind.sleeve) scriptManager = runtime()->FindObjectOfType<ScriptManager>();
  posicion = {posicionX, posicionY, 0};
  // For a kind that does not turn, rotacionZ is ignored and the angle is 0.
  rotacionPieza = engine::Quaternion::Euler({0, 0, kind.turns ? rotacionZ : 0});
  escala = {escalaX, escalaY, 1};
  // A garment put straight into its slot (an outfit restore) sends its pieces to the limbs at once.
  const Transform* parent = transform().parent();
  // Compares the grandparent's name with the end of the path, so a shoe whose garment hangs in an
  // object called "PetShoes" joins its limb here. Update later checks for the very slot object
  // instead.
  if (parent && parent->parent() && parent->parent()->gameObject().name() == LastName(kind.wearingSlot))
    JoinLimb();
}

void WearablePiece::Update() {
  if (!Mascota) return;
  // The garment left the pet (replaced, or gone back to the closet): its piece goes with it.
  if (OnLimb() && cameFromGarment_ && !garment_) {
    // A null garment_ alone is not enough, since a piece that never went through JoinLimb has none
    // either; cameFromGarment_ tells the two cases apart.
    engine::Destroy(gameObject());
    return;
  }
  RemoveOlderPiece();
  // Runs before joining, so a piece that joins below gets its limb pose on the next Update, or in
  // OnDisable if it is switched off first.
  if (OnLimb()) HoldPose();
  if (GrandparentIsWearingSlot()) JoinLimb();
}

// Update no longer runs on a disabled piece, so the pose and order are set one last time here.
void WearablePiece::OnDisable() {
  if (OnLimb()) HoldPose();
}

bool WearablePiece::OnLimb() const {
  const GameObject* limb = limbSlot.Get();
  return limb && transform().parent() == &limb->transform();
}

// The chain is piece, garment, slot: true while the piece still hangs on a garment that is being
// worn.
bool WearablePiece::GrandparentIsWearingSlot() const {
  const GameObject* slot = wearingSlot.Get();
  const Transform* parent = transform().parent();
  return slot && parent && parent->parent() == &slot->transform();
}

// Both callers have already made sure that there is a parent. The garment must be noted before
// SetParent, because afterwards the parent is the limb and the link that Update watches would be
// lost.
void WearablePiece::JoinLimb() {
  GameObject* limb = limbSlot.Get();
  if (!limb) return;
  garment_ = &transform().parent()->gameObject();
  cameFromGarment_ = true;
  transform().SetParent(&limb->transform(), false);
}

// Removes at most one piece per call, and Update repeats it until the limit is met. A left leg
// keeps one shoe: with two, child 0 goes, the one that was there before the newcomer. On the right
// arm two children are kept, so with holder, old sleeve and new sleeve it is child 1 that goes.
void WearablePiece::RemoveOlderPiece() {
  const LimbPieceKind& kind = Kind();
  GameObject* limb = limbSlot.Get();
  if (!limb || limb->transform().childCount() <= kind.piecesKept) return;
  if (kind.sleeve) {
    ScriptManager* registry = scriptManager.Get();
    if (!registry) return;
    // Sleeves stay when the room number is above 50, so room 51 keeps the older one and room 50
    // does not. Without room navigation or the room service the removal goes ahead, but without
    // the registry it does not.
    const RoomOnShow* room = registry->roomNavigation ? engine::FindService<RoomOnShow>(*this) : nullptr;
    if (room && room->ActualRoom() > kLastOwnRoom) return;
  }
  engine::Destroy(limb->transform().GetChild(kind.oldestIndex)->gameObject());
}

void WearablePiece::HoldPose() {
  transform().SetLocalPosition(posicion);
  transform().SetLocalRotation(rotacionPieza);
  transform().SetLocalScale(escala);
  engine::SpriteRenderer* renderer = rendererGO.Get();
  if (!renderer) return;
  // The tag the piece was set up with decides the order; with a tag other than these two the
  // sprite keeps the order it has.
  if (tagMascota == "Mascota") renderer->SetSortingOrder(Kind().orderForOwnPet);
  if (tagMascota == "MascotaForanea") renderer->SetSortingOrder(Kind().orderForVisitedPet);
}

// Both shoes share one wearing slot and differ only in the leg they join. They draw at 72 on the
// own pet and 132 on a visited one.
const LimbPieceKind& LeftShoe::Kind() const {
  static constexpr LimbPieceKind kind{
      "PetTop/PetShoes", "PetTop/PetLeftLeg/PetShoes", 72, 132, false, false, 1, 0};
  return kind;
}
const LimbPieceKind& RightShoe::Kind() const {
  static constexpr LimbPieceKind kind{
      "PetTop/PetShoes", "PetTop/PetRightLeg/PetShoes", 72, 132, false, false, 1, 0};
  return kind;
}
const LimbPieceKind& LongArmLeft::Kind() const {
  // The left sleeve has the highest order of the six pieces, 111 against 74 for the right one, so
  // it draws in front of the other limbs' pieces.
  static constexpr LimbPieceKind kind{"PetTop/PetTopCloth", "PetTop/PetLeftArm", 111, 161, true, true, 1, 0};
  return kind;
}
// The right arm's first child is the hand-accessory holder, so its sleeves start at child 1.
const LimbPieceKind& LongArmRight::Kind() const {
  static constexpr LimbPieceKind kind{"PetTop/PetTopCloth", "PetTop/PetRightArm", 74, 134, true, true, 2, 1};
  return kind;
}
// Trouser legs draw one order behind the shoes, 71 against 72 and 131 against 132, so a shoe
// covers the end of the leg.
const LimbPieceKind& LongLegLeft::Kind() const {
  static constexpr LimbPieceKind kind{
      "PetTop/PetPantsCloth", "PetTop/PetLeftLeg/PetPants", 71, 131, true, false, 1, 0};
  return kind;
}
const LimbPieceKind& LongLegRight::Kind() const {
  static constexpr LimbPieceKind kind{
      "PetTop/PetPantsCloth", "PetTop/PetRightLeg/PetPants", 71, 131, true, false, 1, 0};
  return kind;
}

}  // namespace game
