/*
 * Moves sleeves, trouser legs or shoes from the limbs of the pet tagged "Mascota" back under their
 * garment. GatherLimbPieces picks the routine by kind; each routine finds its pieces by path below
 * the pet, reparents them and then sets their local pose. Sleeves and shoes copy that pose from
 * the children of the catalogue template, trouser legs use fixed numbers. A piece that is not
 * found is skipped without stopping its partner.
 */
#include "game/pet/wearables/limb_gathering.h"

#include "engine/core/runtime.h"
#include "game/items/catalogue/item_db.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;

Transform* PetPart(std::string_view path) {
  engine::Runtime* world = engine::Runtime::Current();
  GameObject* pet = world ? world->FindWithTag("Mascota") : nullptr;
  return pet ? pet->transform().Find(path) : nullptr;
}

Transform* FirstChildOf(std::string_view path) {
  Transform* part = PetPart(path);
  return part && part->childCount() > 0 ? part->GetChild(0) : nullptr;
}

// Without a source the piece keeps the local pose it had on the limb.
void CopyPose(Transform& piece, const Transform* from) {
  if (!from) return;
  piece.SetLocalPosition(from->localPosition());
  piece.SetLocalRotation(from->localRotation());
  piece.SetLocalScale(from->localScale());
}

void SetPose(Transform& piece, engine::Vector3 at, engine::Vector3 scale) {
  piece.SetLocalPosition(at);
  piece.SetLocalRotation(engine::Quaternion::Identity());
  piece.SetLocalScale(scale);
}

// The template is only read for its pose. Null for an unknown item, one without a template object,
// or an index past its children.
const Transform* TemplateChild(int id, int index) {
  Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
  const GameObject* original = item ? item->ObjetoRoot() : nullptr;
  if (!original || index >= original->transform().childCount()) return nullptr;
  return original->transform().GetChild(index);
}

// Sleeves are found by name, not as an arm's first child. Their poses come from template children
// 1 and 2, while the shoes use 0 and 1.
void GatherSleeves(GameObject& top, int id) {
  Transform* left = PetPart("PetTop/PetLeftArm/ArmLeft");
  Transform* right = PetPart("PetTop/PetRightArm/ArmRight");
  if (left) left->SetParent(&top.transform(), false), CopyPose(*left, TemplateChild(id, 1));
  if (right) right->SetParent(&top.transform(), false), CopyPose(*right, TemplateChild(id, 2));
}

void GatherLegs(GameObject& pants) {
  Transform* left = FirstChildOf("PetTop/PetLeftLeg/PetPants");
  Transform* right = FirstChildOf("PetTop/PetRightLeg/PetPants");
  if (left)
    left->SetParent(&pants.transform(), false), SetPose(*left, {-0.23f, -0.15f, 0}, {0.388f, 0.43f, 1});
  // The negative x scale mirrors the right leg.
  if (right)
    right->SetParent(&pants.transform(), false), SetPose(*right, {0.236f, -0.159f, 0}, {-0.39f, 0.43f, 1});
  pants.transform().SetLocalScale({1, 1, 1});
}

void GatherShoes(GameObject& shoes, int id) {
  Transform* left = FirstChildOf("PetTop/PetLeftLeg/PetShoes");
  Transform* right = FirstChildOf("PetTop/PetRightLeg/PetShoes");
  if (left) left->SetParent(&shoes.transform(), false);
  if (right) right->SetParent(&shoes.transform(), false);
  const engine::Vector3 scale = shoes.transform().localScale();
  shoes.transform().SetLocalScale({1, 1, scale.z});
  // The left shoe ends up first, the right one second.
  if (right) right->SetAsFirstSibling();
  // Each call moves its shoe to the front, so the left one goes last: it takes index 0 and pushes
  // the right one to 1, matching the template children read below.
  if (left) left->SetAsFirstSibling();
  if (left) CopyPose(*left, TemplateChild(id, 0));
  if (right) CopyPose(*right, TemplateChild(id, 1));
}

}  // namespace

// One child does not count as still holding the pieces: a garment with one goes on, one with two
// is left alone. A kind other than these three changes nothing.
void GatherLimbPieces(GameObject& garment, std::string_view itemType, int id) {
  if (garment.transform().childCount() > 1) return;
  if (itemType == "topLongSleeve") GatherSleeves(garment, id);
  if (itemType == "longPants") GatherLegs(garment);
  if (itemType == "shoes") GatherShoes(garment, id);
}

}  // namespace game
