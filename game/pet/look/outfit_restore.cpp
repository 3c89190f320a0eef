// The outfit slot table: anchor, place, size, rotation and drawing order of each worn piece.
#include "game/pet/look/outfit_restore.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/state/game_manager.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/look/look_values.h"
#include "game/pet/wearables/companion_creature.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

bool Has(const nlohmann::json& tree, const char* key) {
  return tree.is_object() && tree.contains(key);
}

engine::SpriteRenderer* OwnRenderer(GameObject& piece) {
  return piece.GetComponent<engine::SpriteRenderer>();
}

void SetOrder(GameObject& piece, int order) {
  if (auto* r = OwnRenderer(piece)) r->SetSortingOrder(order);
}

void RaiseChildrenOfSecondChild(GameObject& piece, int by) {
  if (piece.transform().childCount() < 2) return;
  for (engine::Transform* child : piece.transform().GetChild(1)->children())
    if (auto* r = OwnRenderer(child->gameObject())) r->SetSortingOrder(r->sortingOrder() + by);
}

void RemoveBody(GameObject& piece) {
  if (auto* body = piece.GetComponent<engine::Rigidbody2D>()) engine::Runtime::Current()->Destroy(*body);
}

GameObject* ColliderChild(GameObject& piece) {
  engine::Transform* t = piece.transform().Find("Collider");
  return t ? &t->gameObject() : nullptr;
}

void SwitchOffColliderChild(GameObject& piece) {
  if (GameObject* collider = ColliderChild(piece)) collider->SetActive(false);
}

void Place(GameObject& piece, float x, float y) {
  piece.transform().SetLocalPosition({x, y, 0});
}

void Size(GameObject& piece, float x, float y) {
  piece.transform().SetLocalScale({x, y, 1});
}

void Turn(GameObject& piece, float degrees) {
  piece.transform().SetLocalEulerAngles({0, 0, degrees});
}

void TagPieces(GameObject& piece, int first) {
  for (int i = first; i < first + 2 && i < piece.transform().childCount(); ++i)
    if (auto* p = piece.transform().GetChild(i)->gameObject().GetComponent<WearablePiece>())
      p->tagMascota = "Mascota";
}

// The saved custom text of the slot (or its default) painted onto the piece; false when the save lacks
// the key or the piece is not custom.
bool PaintCustom(GameObject& piece, const nlohmann::json& tree, const char* key) {
  CustomPiecePainter* painter =
      piece.scene() ? engine::FindService<CustomPiecePainter>(*piece.scene()) : nullptr;
  if (!Has(tree, key) || !painter) return false;
  return painter->PaintPiece(piece, CustomOutfitText(key, &tree.at(key)));
}

struct Worn {
  GameObject& piece;
  PetWearable* place;  // the garment's placement data; none when its template lacks it
  const Item& item;
};

struct Context {
  GameObject& figure;
  const nlohmann::json& tree;
  const OutfitFlags& flags;
};

void DressMask(const Context& c, Worn w) {
  PetWearable* p = w.place;
  if (p) {
    Place(w.piece, p->posicionX, p->posicionY);
    if (Has(c.tree, "Anatomy2") && Has(c.tree, "SLMUKOjos") && (c.flags.Anatomy2 || c.flags.SLMUKOjos)) {
      p->posicionX2 = p->posicionX;
      p->posicionY2 = p->posicionY - 0.015f;
      Place(w.piece, p->posicionX2, p->posicionY2);
    }
    Size(w.piece, p->escalaX, p->escalaY);
    SetOrder(w.piece, p->orderInLayerOverPet + 60);
  }
  w.piece.transform().SetLocalRotation({});
  RemoveBody(w.piece);
  SwitchOffColliderChild(w.piece);
  RaiseChildrenOfSecondChild(w.piece, 60);
}

void DressTop(const Context& c, Worn w) {
  if (w.place)
    Place(w.piece, w.place->posicionX, w.place->posicionY), Size(w.piece, w.place->escalaX, w.place->escalaY);
  SetOrder(w.piece, 77);
  TagPieces(w.piece, 1);
  PaintCustom(w.piece, c.tree, "configPetShirt");
}

void DressPants(const Context&, Worn w) {
  Place(w.piece, 0, -0.17f);
  TagPieces(w.piece, 1);
}

void DressGlasses(const Context& c, Worn w) {
  const bool second = Has(c.tree, "Anatomy2") && c.flags.Anatomy2;
  Place(w.piece, 0.001f, second ? -0.2945005f : -0.191f);
  if (w.place) SetOrder(w.piece, w.place->orderInLayerOverPet + 31);
  RemoveBody(w.piece);
}

void DressHat(const Context& c, Worn w) {
  if (PetWearable* p = w.place) {
    Place(w.piece, p->posicionX, p->posicionY);
    Size(w.piece, p->escalaX, p->escalaY);
    Turn(w.piece, p->rotacion);
    SetOrder(w.piece, p->orderInLayerOverPet + 62);
  }
  if (PaintCustom(w.piece, c.tree, "configPetHat")) {
    engine::Transform* glass = w.piece.transform().Find("Esfera");
    if (glass && glass->childCount() > 0) {
      GameObject& inner = glass->GetChild(0)->gameObject();
      auto* group = inner.GetComponent<engine::SortingGroup>();
      if (!group) group = &inner.AddComponent<engine::SortingGroup>();
      group->SetSortingOrder((w.place ? w.place->orderInLayerOverPet : 0) + 63);
    }
  }
  RemoveBody(w.piece);
  if (GameObject* collider = ColliderChild(w.piece)) {
    collider->SetActive(false);
    if (auto* box = collider->GetComponent<engine::Collider2D>()) box->SetEnabled(false);
  }
  RaiseChildrenOfSecondChild(w.piece, 62);
}

void DressTail(const Context&, Worn w) {
  if (PetWearable* p = w.place)
    Place(w.piece, p->posicionX, p->posicionY), Size(w.piece, p->escalaX, p->escalaY),
        Turn(w.piece, p->rotacion);
  SetOrder(w.piece, 69);
  RemoveBody(w.piece);
  SwitchOffColliderChild(w.piece);
}

void DressWings(const Context&, Worn w) {
  // Height and size come from the catalogue's own figure, whatever the worn copy holds.
  const GameObject* original = w.item.ObjetoRoot();
  const auto* templatePlace = original ? original->GetComponent<PetWings>() : nullptr;
  Place(w.piece, -0.08f, templatePlace ? templatePlace->posicionY : 0);
  if (original) w.piece.transform().SetLocalScale(original->transform().localScale());
  for (int i = 0; i < 2 && i < w.piece.transform().childCount(); ++i)
    SetOrder(w.piece.transform().GetChild(i)->gameObject(), 64);
  if (auto* animator = w.piece.GetComponent<engine::Animator>()) {
    animator->SetEnabled(true);
    animator->SetTrigger("PetWingsAnimation");
  }
}

void DressShoes(const Context&, Worn w) {
  Place(w.piece, 0, -0.17f);
  TagPieces(w.piece, 0);
}

void DressWig(const Context& c, Worn w) {
  auto* wig = w.piece.GetComponent<PetWig>();
  if (wig) {
    const bool second = Has(c.tree, "Anatomy2") && Has(c.tree, "SLMUKOjos") && wig->Anatomy2 &&
                        (c.flags.Anatomy2 || c.flags.SLMUKOjos);
    Place(w.piece, second ? wig->posicionX2 : wig->posicionX, second ? wig->posicionY2 : wig->posicionY);
    Size(w.piece, wig->escalaX, wig->escalaY);
    wig->colliderPeluca = ColliderChild(w.piece);
  }
  RemoveBody(w.piece);
  SwitchOffColliderChild(w.piece);
  SetOrder(w.piece, 90);
  engine::Transform* parts = w.piece.transform().childCount() > 1 ? w.piece.transform().GetChild(1) : nullptr;
  if (parts && PaintCustom(w.piece, c.tree, "configPetWig")) {
    static constexpr int kPartOrders[] = {90, 91, 92, 93, 65, 66, 67, 68, 94};
    for (int k = 0; k < 9 && k < parts->childCount(); ++k)
      SetOrder(parts->GetChild(k)->gameObject(), kPartOrders[k]);
    if (auto* group = parts->gameObject().GetComponent<engine::SortingGroup>()) group->SetEnabled(false);
  }
  if (parts) SetOrder(parts->gameObject(), 68);
}

void MakeCompanion(const Context& c, Worn w) {
  if (const auto* companion = w.piece.GetComponent<CompanionAnimal>())
    MakeCompanionCreature(c.figure, *companion, w.item.Inventory);
}

void DressHand(const Context& c, Worn w) {
  if (PetWearable* p = w.place) {
    Place(w.piece, p->posicionX, p->posicionY);
    Size(w.piece, p->escalaX, p->escalaY);
    Turn(w.piece, p->rotacion);
    SetOrder(w.piece, p->orderInLayerOverPet + 50);
  }
  RemoveBody(w.piece);
  SwitchOffColliderChild(w.piece);
  MakeCompanion(c, w);
}

struct Slot {
  const char* key;
  const char* anchor;
  bool testedForPresence;
  void (*dress)(const Context&, Worn);
};

const Slot kSlots[] = {
    {"Mascara", "PetHead/PetMask", true, DressMask},
    {"Top", "PetTop/PetTopCloth", false, DressTop},
    {"Pants", "PetTop/PetPantsCloth", false, DressPants},
    {"Lentes", "PetHead/PetGlasses", false, DressGlasses},
    {"Sombrero", "PetHead/PetHat", false, DressHat},
    {"Tail", "PetTop/PetTailCloth", true, DressTail},
    {"Alas", "PetTop/PetWings", false, DressWings},
    {"Zapatos", "PetTop/PetShoes", false, DressShoes},
    {"Peluca", "PetHead/PetWig", false, DressWig},
    {"AccesorioMano", "PetTop/PetRightArm/Acc", true, DressHand},
};

void SwitchOffColliders(GameObject& piece) {
  for (auto* collider : piece.GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(false);
}

}  // namespace

std::string CustomOutfitText(std::string_view key, const nlohmann::json* stored) {
  if (stored && stored->is_string() && !stored->get<std::string>().empty()) return stored->get<std::string>();
  if (key == "configPetShirt") return "|type:customShirt|t:Tobble";
  if (key == "configPetHat") return "|type:customSnowglobe|idE:na|cn:na";
  return "|type:customWig|b1:#AA8A4C|b2:#D4B66C|b3:#F5E6A4|b4:#FCF6D4|c1:#AA8A4C|c2:#D4B66C|c3:#F5E6A4|"
         "c4:#FCF6D4|c5:#FFFFFF";
}

void DressPetFromSave(GameObject& figure, const nlohmann::json& tree, const OutfitFlags& flags,
                      SAVEDATA& progreso) {
  const TreeLookValues values(&tree);
  const Context context{figure, tree, flags};
  for (const Slot& slot : kSlots) {
    if (slot.testedForPresence && !Has(tree, slot.key)) continue;
    const std::optional<std::int32_t> number = values.Int32(slot.key);
    if (!number || *number == -1 || *number == 0) continue;
    engine::Transform* anchor = figure.transform().Find(slot.anchor);
    Item* item = ItemDB::Catalogue().InitDatabaseItem(*number);
    if (!anchor || !item || !item->ObjetoRoot()) {
      engine::Log::Warning(std::string("the worn ") + slot.key + " " + std::to_string(*number) +
                           " cannot be put on the pet");
      continue;
    }
    GameObject& piece = engine::Runtime::Current()->Instantiate(*item->ObjetoRoot(), anchor, false);
    slot.dress(context, Worn{piece, piece.GetComponent<PetWearable>(), *item});
    piece.SetTag("Untagged");
    SwitchOffColliders(piece);
  }
  if (!Has(tree, "Tail")) progreso.Tail = -1;
  if (!Has(tree, "AccesorioMano")) progreso.AccesorioMano = -1;
}

}  // namespace game
