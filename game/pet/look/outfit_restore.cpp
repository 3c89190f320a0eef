// The player's pet's slot table on the one dresser: anchor, place, size, rotation and drawing order of
// each worn piece in the house.
#include "game/pet/look/outfit_restore.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/catalogue/item.h"
#include "game/pet/wearables/companion_creature.h"
#include "game/pet/wearables/limb_pieces.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {
namespace {

using engine::GameObject;
using namespace dress;

// Dresses the player's own pet: DressPetFromSave runs the shared dresser over kSlots, whose rows
// tie a save key and an anchor to one step function here. The steps place, size and order the
// copy, partly from the garment's PetWearable and partly from fixed numbers. Because the placement
// data can be null, they test it and still do the remaining work without it. Shirt, hat and wig
// can also be painted from a saved text, for which CustomOutfitText supplies defaults.
void TagPieces(GameObject& piece, int first) {
  TagLimbPieces(piece, first, "Mascota");
}

using Worn = WornPiece;
using Context = DressingContext;

void DressMask(const Context& c, Worn w) {
  PetWearable* p = w.place;
  if (p) {
    Place(w.piece, p->posicionX, p->posicionY);
    // Both keys must exist and either flag be on; the mask then sits 0.015 lower, for example at
    // -0.215 instead of -0.2.
    if (SaveHasKey(c.tree, "Anatomy2") && SaveHasKey(c.tree, "SLMUKOjos") &&
        (c.flags.Anatomy2 || c.flags.SLMUKOjos)) {
      // Written to the worn copy's own component, so the catalogue template keeps its values.
      p->posicionX2 = p->posicionX;
      p->posicionY2 = p->posicionY - 0.015f;
      Place(w.piece, p->posicionX2, p->posicionY2);
    }
    Size(w.piece, p->escalaX, p->escalaY);
    SetOrder(w.piece, p->orderInLayerOverPet + 60);
  }
  w.piece.transform().SetLocalRotation({});
  RemoveBody(w.piece);
  HideColliderChild(w.piece);
  // The same 60 as the mask's own base, so the inner pictures keep their distance to it.
  RaiseChildrenOfSecondChild(w.piece, 60);
}

void DressTop(const Context& c, Worn w) {
  // The comma puts both calls under the one null test; splitting them into two statements would
  // leave Size unguarded.
  if (w.place)
    Place(w.piece, w.place->posicionX, w.place->posicionY), Size(w.piece, w.place->escalaX, w.place->escalaY);
  SetOrder(w.piece, 77);
  // Children 1 and 2 are the limb pieces here; child 0 is not tagged.
  TagPieces(w.piece, 1);
  PaintCustom(w.piece, c.tree, "configPetShirt");
}

void DressPants(const Context&, Worn w) {
  // Fixed place, the same as for the shoes; the garment's own placement data is not used.
  Place(w.piece, 0, -0.17f);
  TagPieces(w.piece, 1);
}

void DressGlasses(const Context& c, Worn w) {
  // Unlike the mask and the wig, the glasses ignore SLMUKOjos: only Anatomy2 lowers them, from
  // -0.191 to -0.2945005.
  const bool second = SaveHasKey(c.tree, "Anatomy2") && c.flags.Anatomy2;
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
  // The inner item is sorted only after a successful paint, one step above the hat: a garment
  // order of 2 gives the hat 64 and the inside 65. Without placement data the inside gets 63.
  if (PaintCustom(w.piece, c.tree, "configPetHat"))
    SortGlobeInside(w.piece, (w.place ? w.place->orderInLayerOverPet : 0) + 63);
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
  // Fixed between the wings at 64 and the top at 77.
  SetOrder(w.piece, 69);
  RemoveBody(w.piece);
  HideColliderChild(w.piece);
}

void DressWings(const Context&, Worn w) {
  // Height and size come from the catalogue's own figure, whatever the worn copy holds.
  const GameObject* original = w.item.ObjetoRoot();
  const auto* templatePlace = original ? original->GetComponent<PetWings>() : nullptr;
  // Without PetWings on the template the height falls back to 0.
  Place(w.piece, -0.08f, templatePlace ? templatePlace->posicionY : 0);
  if (original) w.piece.transform().SetLocalScale(original->transform().localScale());
  for (int i = 0; i < 2 && i < w.piece.transform().childCount(); ++i)
    SetOrder(w.piece.transform().GetChild(i)->gameObject(), 64);
  if (auto* animator = w.piece.GetComponent<engine::Animator>()) {
    // Enabled before the trigger is set, so that the trigger reaches a running animator.
    animator->SetEnabled(true);
    animator->SetTrigger("PetWingsAnimation");
  }
}

void DressShoes(const Context&, Worn w) {
  Place(w.piece, 0, -0.17f);
  // Shoes have their limb pieces at children 0 and 1, one earlier than tops and pants.
  TagPieces(w.piece, 0);
}

void DressWig(const Context& c, Worn w) {
  auto* wig = w.piece.GetComponent<PetWig>();
  if (wig) {
    // The wig must carry Anatomy2 itself, besides both save keys and one of the flags. If any of
    // these is missing, it takes its first position.
    const bool second = SaveHasKey(c.tree, "Anatomy2") && SaveHasKey(c.tree, "SLMUKOjos") && wig->Anatomy2 &&
                        (c.flags.Anatomy2 || c.flags.SLMUKOjos);
    Place(w.piece, second ? wig->posicionX2 : wig->posicionX, second ? wig->posicionY2 : wig->posicionY);
    Size(w.piece, wig->escalaX, wig->escalaY);
    // Keeps the pointer to the child that is deactivated below, or null when there is none.
    wig->colliderPeluca = ColliderChild(w.piece);
  }
  RemoveBody(w.piece);
  HideColliderChild(w.piece);
  SetOrder(w.piece, 90);
  engine::Transform* parts = w.piece.transform().childCount() > 1 ? w.piece.transform().GetChild(1) : nullptr;
  // Parts get separate orders only if the painting succeeded; another wig keeps its template's
  // orders and group.
  if (parts && PaintCustom(w.piece, c.tree, "configPetWig")) OrderWigParts(w.piece);
  // Sets child 1's own renderer, which OrderWigParts does not touch, as that handles only the
  // children below it.
  if (parts) SetOrder(parts->gameObject(), 68);
}

void MakeCompanion(const Context& c, Worn w) {
  // The creature is made for the whole figure, not for the hand; items without CompanionAnimal
  // pass through unchanged.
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
  HideColliderChild(w.piece);
  MakeCompanion(c, w);
}

// Row order is dressing order. A row marked true is skipped when the save lacks its key.
const OutfitSlot kSlots[] = {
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

}  // namespace

std::string CustomOutfitText(std::string_view key, const nlohmann::json* stored) {
  // A missing, non-string or empty value falls through to the defaults, where any key other than
  // shirt and hat gets the wig text.
  if (stored && stored->is_string() && !stored->get<std::string>().empty()) return stored->get<std::string>();
  if (key == "configPetShirt") return "|type:customShirt|t:Tobble";
  if (key == "configPetHat") return "|type:customSnowglobe|idE:na|cn:na";
  return "|type:customWig|b1:#AA8A4C|b2:#D4B66C|b3:#F5E6A4|b4:#FCF6D4|c1:#AA8A4C|c2:#D4B66C|c3:#F5E6A4|"
         "c4:#FCF6D4|c5:#FFFFFF";
}

void DressPetFromSave(GameObject& figure, const nlohmann::json& tree, const OutfitFlags& flags,
                      SAVEDATA& progreso) {
  DressOutfit(figure, tree, flags, kSlots);
  // DressOutfit treats -1 as an empty slot, so the record then states that nothing is worn there.
  if (!SaveHasKey(tree, "Tail")) progreso.Tail = -1;
  if (!SaveHasKey(tree, "AccesorioMano")) progreso.AccesorioMano = -1;
}

}  // namespace game
