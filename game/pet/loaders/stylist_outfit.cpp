// The stylist's slot table: anchors, places and drawing orders of its own (77, 79, 108, 69, 100), the
// custom pieces with their stored texts (only the hat has a built-in one).
#include "game/pet/loaders/stylist_outfit.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene_services.h"
#include "engine/ui/canvas.h"
#include "game/pet/look/outfit_dresser.h"
#include "game/pet/look/outfit_restore.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {
namespace {

using engine::GameObject;
using namespace dress;

// The stored text of the key painted onto the piece; an empty one takes `whenEmpty` when given.
bool PaintStored(GameObject& piece, const nlohmann::json& tree, const char* key, const char* whenEmpty) {
  // A piece outside a scene gets no painter. Without a painter or without the key the piece is
  // left as it was and the result is false, which the hat and wig use to skip or change their
  // ordering.
  auto* painter = piece.scene() ? engine::FindService<CustomPiecePainter>(*piece.scene()) : nullptr;
  if (!SaveHasKey(tree, key) || !painter) return false;
  const nlohmann::json& stored = tree.at(key);
  // A stored value of another type becomes an empty text here, since get<std::string>() would
  // throw on it. It then takes `whenEmpty` just as an empty string does.
  std::string text = stored.is_string() ? stored.get<std::string>() : std::string();
  if (text.empty() && whenEmpty) text = whenEmpty;
  return painter->PaintPiece(piece, text);
}

// The flags come from the record, the keys from the tree: both keys must be in the save before
// either flag counts. A save with Anatomy2 true but no SLMUKOjos key keeps the first places.
bool SecondPlaces(const DressingContext& c) {
  return SaveHasKey(c.tree, "Anatomy2") && SaveHasKey(c.tree, "SLMUKOjos") &&
         (c.flags.Anatomy2 || c.flags.SLMUKOjos);
}

// The garment's slot behaviour would move it by the house's face layout every frame.
void StandStill(WornPiece w) {
  // Only the behaviour is switched off. The component stays on the piece, so the dressing steps
  // can still read its places, scales and orders afterwards.
  if (w.place) w.place->SetEnabled(false);
}

// The mask's place, size and order come from its PetWearable; a piece without one only gets the
// turn reset and the body and collider steps.
void DressMask(const DressingContext& c, WornPiece w) {
  StandStill(w);
  if (PetWearable* p = w.place) {
    Place(w.piece, p->posicionX, p->posicionY);
    // The second place is worked out from the first and written back to the component: a posicionY
    // of -0.2 gives a posicionY2 of -0.215.
    if (SecondPlaces(c)) {
      p->posicionX2 = p->posicionX;
      p->posicionY2 = p->posicionY - 0.015f;
      Place(w.piece, p->posicionX2, p->posicionY2);
    }
    Size(w.piece, p->escalaX, p->escalaY);
    // This order is relative to the garment's own number, not fixed as for the other slots: an
    // orderInLayerOverPet of 5 gives 65.
    SetOrder(w.piece, p->orderInLayerOverPet + 60);
  }
  w.piece.transform().SetLocalRotation({});
  RemoveBody(w.piece);
  HideColliderChild(w.piece);
}

void DressTop(const DressingContext& c, WornPiece w) {
  StandStill(w);
  if (w.place)
    Place(w.piece, w.place->posicionX, w.place->posicionY), Size(w.piece, w.place->escalaX, w.place->escalaY);
  SetOrder(w.piece, 77);
  // A canvas on the first child's first child is drawn at 78, one above the top itself. Both child
  // counts are tested because a top may have neither level.
  if (w.piece.transform().childCount() > 0) {
    engine::Transform* first = w.piece.transform().GetChild(0);
    if (first->childCount() > 0)
      if (auto* canvas = first->GetChild(0)->gameObject().GetComponent<engine::Canvas>())
        canvas->SetSortingOrder(78);
  }
  // No replacement text is given, so an empty stored text goes to the painter as it is.
  PaintStored(w.piece, c.tree, "configPetShirt", nullptr);
}

void DressPants(const DressingContext&, WornPiece w) {
  StandStill(w);
  Place(w.piece, 0, -0.17f);
}

// Only Anatomy2 moves the glasses, and only when its key is saved; SLMUKOjos has no say here,
// unlike for masks and wigs. The second place is about 0.1035 lower than the first.
void DressGlasses(const DressingContext& c, WornPiece w) {
  StandStill(w);
  const bool second = SaveHasKey(c.tree, "Anatomy2") && c.flags.Anatomy2;
  Place(w.piece, 0.001f, second ? -0.2945005f : -0.191f);
  SetOrder(w.piece, 79);
  RemoveBody(w.piece);
}

void DressHat(const DressingContext& c, WornPiece w) {
  StandStill(w);
  if (PetWearable* p = w.place) {
    Place(w.piece, p->posicionX, p->posicionY);
    Size(w.piece, p->escalaX, p->escalaY);
    TurnByTemplate(w.piece, p->rotacion);
  }
  SetOrder(w.piece, 108);
  // The built-in text serves a key that is present but empty or not a string; a save without the
  // key leaves the hat unpainted. The globe is sorted only after a successful paint, at the
  // garment's own order plus 63, or at 63 without a PetWearable.
  if (PaintStored(w.piece, c.tree, "configPetHat", "|type:customSnowglobe|idE:na|cn:na"))
    SortGlobeInside(w.piece, (w.place ? w.place->orderInLayerOverPet : 0) + 63);
  RemoveBody(w.piece);
}

void DressTail(const DressingContext&, WornPiece w) {
  StandStill(w);
  if (PetWearable* p = w.place) {
    Place(w.piece, p->posicionX, p->posicionY);
    Size(w.piece, p->escalaX, p->escalaY);
    TurnByTemplate(w.piece, p->rotacion);
  }
  SetOrder(w.piece, 69);
  RemoveBody(w.piece);
}

void DressWings(const DressingContext&, WornPiece w) {
  StandStill(w);
  Place(w.piece, -0.08f, -0.38f);
}

void DressShoes(const DressingContext&, WornPiece w) {
  StandStill(w);
  Place(w.piece, 0, -0.17f);
}

// The painting comes first because its result chooses the ordering: a painted wig has its parts
// ordered one by one, a plain one is set to 90.
void DressWig(const DressingContext& c, WornPiece w) {
  StandStill(w);
  auto* wig = w.piece.GetComponent<PetWig>();
  if (PaintStored(w.piece, c.tree, "configPetWig", nullptr)) {
    OrderWigParts(w.piece);
  } else {
    SetOrder(w.piece, 90);
  }
  // Placed after both branches, so the second child is set to 68 for painted and plain wigs alike.
  if (w.piece.transform().childCount() > 1) SetOrder(w.piece.transform().GetChild(1)->gameObject(), 68);
  if (wig) {
    // The wig takes hold of its collider child before that child is hidden at the end.
    wig->colliderPeluca = ColliderChild(w.piece);
    // The save's flags are not enough: the wig's own Anatomy2 must be set too, otherwise it stays
    // at its first place.
    const bool second = SecondPlaces(c) && wig->Anatomy2;
    Place(w.piece, second ? wig->posicionX2 : wig->posicionX, second ? wig->posicionY2 : wig->posicionY);
    Size(w.piece, wig->escalaX, wig->escalaY);
  }
  HideColliderChild(w.piece);
  RemoveBody(w.piece);
}

void DressHand(const DressingContext&, WornPiece w) {
  StandStill(w);
  if (PetWearable* p = w.place) {
    Place(w.piece, p->posicionX, p->posicionY);
    Size(w.piece, p->escalaX, p->escalaY);
    TurnByTemplate(w.piece, p->rotacion);
  }
  SetOrder(w.piece, 100);
  RemoveBody(w.piece);
  HideColliderChild(w.piece);
}

// Each row gives the save key, the anchor's path under the figure, whether a save without the key
// leaves the slot empty, and the function that finishes the built piece. Only the hand slot has
// that third value set here.
const OutfitSlot kStylistSlots[] = {
    {"Mascara", "PetHead/PetMask", false, DressMask},
    {"Top", "PetTop/PetTopCloth", false, DressTop},
    {"Pants", "PetTop/PetPantsCloth", false, DressPants},
    {"Lentes", "PetHead/PetGlasses", false, DressGlasses},
    {"Sombrero", "PetHead/PetHat", false, DressHat},
    {"Tail", "PetTop/PetTailCloth", false, DressTail},
    {"Alas", "PetTop/PetWings", false, DressWings},
    {"Zapatos", "PetTop/PetShoes", false, DressShoes},
    {"Peluca", "PetHead/PetWig", false, DressWig},
    {"AccesorioMano", "PetTop/PetRightArm/Acc", true, DressHand},
};

}  // namespace

// The flags are filled by position, Anatomy2 then SLMUKOjos, so their order must match
// OutfitFlags. The record is written in one case only: a missing hand key sets it to -1, the
// number of an empty slot.
void DressStylistFigure(GameObject& figure, const nlohmann::json& tree, SAVEDATA& progreso) {
  DressOutfit(figure, tree, {progreso.Anatomy2, progreso.SLMUKOjos}, kStylistSlots);
  if (!SaveHasKey(tree, "AccesorioMano")) progreso.AccesorioMano = -1;
}

}  // namespace game
