// The called friend's slot tables: anchors below "PetFriend", its own drawing orders (mask +60, top 77
// with sleeves 110/74, pants 71, glasses +31, hat +62/+63, tail 64, wings 62/63, shoes 72, wig 90-94 and
// 65-68, hand +50), the limb pieces serving "PetFriend", and the companion creature beside it.
#include "game/pet/loaders/called_friend_outfit.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/render/renderer.h"
#include "engine/text/color_text.h"
#include "engine/ui/canvas.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/items/catalogue/item.h"
#include "game/pet/loaders/called_friend.h"
#include "game/pet/look/outfit_dresser.h"
#include "game/pet/look/outfit_restore.h"
#include "game/pet/wearables/companion_creature.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {
namespace {

using engine::GameObject;
using namespace dress;

// The top, pants and shoes steps hand this word to TagLimbPieces, which is how their sleeve and
// leg pieces come to serve the friend's figure and not the player's pet.
constexpr const char* kFigureTag = "PetFriend";

// The figure stays where the dresser put it: the garment's slot behaviour serves the player's pet.
void StandStill(WornPiece w) {
  // Only the behaviour is switched off, not removed: the steps that follow still read position,
  // scale and order from it. A piece without one passes through untouched.
  if (w.place) w.place->SetEnabled(false);
}

// The second face layout, or a newer eye picture, moves the mask and a wig that has a second place.
bool SecondPlaces(const DressingContext& c) {
  return c.flags.Anatomy2 || c.flags.SLMUKOjos;
}

// Takes the wearable by reference, so callers test w.place first; a piece without one keeps the
// position and size it was built with.
void PlaceAndSize(GameObject& piece, const PetWearable& p) {
  Place(piece, p.posicionX, p.posicionY);
  Size(piece, p.escalaX, p.escalaY);
}

// The place depends on SecondPlaces, while size and order are the same for both layouts. Rotation,
// body and collider are handled outside the null test, so they also apply to a mask without a
// PetWearable.
void DressMask(const DressingContext& c, WornPiece w) {
  StandStill(w);
  if (PetWearable* p = w.place) {
    if (SecondPlaces(c)) {
      // The second place is worked out here from the first and written back into the component,
      // replacing what it held: a posicionY of 0.1 gives a posicionY2 of 0.085, with x unchanged.
      p->posicionX2 = p->posicionX;
      p->posicionY2 = p->posicionY - 0.015f;
      Place(w.piece, p->posicionX2, p->posicionY2);
    } else {
      Place(w.piece, p->posicionX, p->posicionY);
    }
    Size(w.piece, p->escalaX, p->escalaY);
    SetOrder(w.piece, p->orderInLayerOverPet + 60);
  }
  w.piece.transform().SetLocalRotation({});
  RemoveBody(w.piece);
  HideColliderChild(w.piece);
  RaiseChildrenOfSecondChild(w.piece, 60);
}

// Shared by the own and the wedding tops. TagLimbPieces gets no order here, unlike for pants and
// shoes, because the two sleeve children need different ones: 110 for child 1 and 74 for child 2,
// on either side of the cloth's 77.
void DressTopPlain(WornPiece w) {
  StandStill(w);
  TagLimbPieces(w.piece, 1, kFigureTag);
  if (w.piece.transform().childCount() > 1) SetOrder(w.piece.transform().GetChild(1)->gameObject(), 110);
  if (w.piece.transform().childCount() > 2) SetOrder(w.piece.transform().GetChild(2)->gameObject(), 74);
  if (w.place) PlaceAndSize(w.piece, *w.place);
  SetOrder(w.piece, 77);
  if (w.piece.transform().childCount() > 0) {
    engine::Transform* first = w.piece.transform().GetChild(0);
    // A canvas below the first child sorts by itself, so it is given 78, one above the cloth. Each
    // level's child count is tested before GetChild, since plain tops may lack these children.
    if (first->childCount() > 0)
      if (auto* canvas = first->GetChild(0)->gameObject().GetComponent<engine::Canvas>())
        canvas->SetSortingOrder(78);
  }
}

// Painting comes after the plain dressing and uses the friend's own shirt text. The wedding tops
// skip it, as FixedTree carries no "configPetShirt".
void DressTop(const DressingContext& c, WornPiece w) {
  DressTopPlain(w);
  PaintCustom(w.piece, c.tree, "configPetShirt");
}

void DressWeddingTop(const DressingContext&, WornPiece w) {
  DressTopPlain(w);
}

// The place is a fixed one and not the wearable's, so pants sit right even without a PetWearable.
// The shoes use the same offset with order 72, one above the 71 given here.
void DressPants(const DressingContext&, WornPiece w) {
  StandStill(w);
  TagLimbPieces(w.piece, 1, kFigureTag, 71);
  Place(w.piece, 0, -0.17f);
}

void DressGlasses(const DressingContext& c, WornPiece w) {
  StandStill(w);
  RemoveBody(w.piece);
  if (w.place) SetOrder(w.piece, w.place->orderInLayerOverPet + 31);
  // Only the second layout lowers them; a newer eye alone does not.
  Place(w.piece, 0.001f, c.flags.Anatomy2 ? -0.2945005f : -0.191f);
}

// Position, size, turn and order all come from the PetWearable; without one the hat only loses its
// body and keeps the rest as built.
void DressHatPlain(WornPiece w) {
  StandStill(w);
  RemoveBody(w.piece);
  if (PetWearable* p = w.place) {
    PlaceAndSize(w.piece, *p);
    TurnByTemplate(w.piece, p->rotacion);
    SetOrder(w.piece, p->orderInLayerOverPet + 62);
  }
}

void DressHat(const DressingContext& c, WornPiece w) {
  DressHatPlain(w);
  RaiseChildrenOfSecondChild(w.piece, 62);
  // Only a hat that was really painted has its globe sorted. The inside goes one above the hat: a
  // base order of 5 puts the hat at 67 and the inside at 68; without a wearable the base counts as
  // 0.
  if (PaintCustom(w.piece, c.tree, "configPetHat"))
    SortGlobeInside(w.piece, (w.place ? w.place->orderInLayerOverPet : 0) + 63);
}

void DressWeddingHat(const DressingContext&, WornPiece w) {
  DressHatPlain(w);
  HideColliderChild(w.piece);
}

void DressTail(const DressingContext&, WornPiece w) {
  StandStill(w);
  RemoveBody(w.piece);
  SetOrder(w.piece, 64);
  // The comma keeps both calls under the one null test; split into two statements, the second
  // would read through a null place.
  if (PetWearable* p = w.place) PlaceAndSize(w.piece, *p), TurnByTemplate(w.piece, p->rotacion);
  HideColliderChild(w.piece);
}

void DressWings(const DressingContext&, WornPiece w) {
  StandStill(w);
  // Height and size come from the catalogue's own figure, whatever the worn copy holds.
  const GameObject* original = w.item.ObjetoRoot();
  // Without a catalogue figure, or one that has no PetWings, the height falls back to 0, and the
  // scale further down is left as the worn copy has it.
  const auto* templatePlace = original ? original->GetComponent<PetWings>() : nullptr;
  Place(w.piece, -0.08f, templatePlace ? templatePlace->posicionY : 0);
  if (auto* animator = w.piece.GetComponent<engine::Animator>()) {
    animator->SetEnabled(true);
    animator->SetTrigger("PetWingsAnimation");
  }
  engine::Transform& t = w.piece.transform();
  // The first two children are ordered at 62 and the renderers under the third at 63, so the
  // sparkle stays one above the wings. The loops stop early when a wing has fewer children.
  for (int i = 0; i < 2 && i < t.childCount(); ++i) SetOrder(t.GetChild(i)->gameObject(), 62);
  if (original) t.SetLocalScale(original->transform().localScale());
  if (t.childCount() > 2)
    for (int i = 0; i < 2 && i < t.GetChild(2)->childCount(); ++i)
      if (auto* sparkle = t.GetChild(2)->GetChild(i)->gameObject().GetComponent<engine::Renderer>())
        sparkle->SetSortingOrder(63);
}

void DressShoes(const DressingContext&, WornPiece w) {
  StandStill(w);
  TagLimbPieces(w.piece, 0, kFigureTag, 72);
  Place(w.piece, 0, -0.17f);
}

void DressWig(const DressingContext& c, WornPiece w) {
  StandStill(w);
  RemoveBody(w.piece);
  // The result of the painting picks the ordering: a painted wig is layered part by part by
  // OrderWigParts, while a plain one gets 90 and its second child 68.
  if (PaintCustom(w.piece, c.tree, "configPetWig")) {
    OrderWigParts(w.piece);
  } else {
    SetOrder(w.piece, 90);
    if (w.piece.transform().childCount() > 1) SetOrder(w.piece.transform().GetChild(1)->gameObject(), 68);
  }
  if (auto* wig = w.piece.GetComponent<PetWig>()) {
    wig->colliderPeluca = ColliderChild(w.piece);
    // Both sides must agree: the wig has to offer a second place and the face has to call for it.
    // With makeup on but the wig's Anatomy2 false, the first place is used. The mask needs no such
    // flag because its second place is computed.
    const bool second = wig->Anatomy2 && SecondPlaces(c);
    Place(w.piece, second ? wig->posicionX2 : wig->posicionX, second ? wig->posicionY2 : wig->posicionY);
    Size(w.piece, wig->escalaX, wig->escalaY);
  }
  HideColliderChild(w.piece);
}

void DressHandPlain(WornPiece w) {
  StandStill(w);
  if (w.piece.transform().childCount() > 0) HideColliderChild(w.piece);
  RemoveBody(w.piece);
  if (PetWearable* p = w.place) {
    SetOrder(w.piece, p->orderInLayerOverPet + 50);
    PlaceAndSize(w.piece, *p);
  }
}

// The companion is made only here, so a bride or groom holding the same kind of item, dressed by
// DressWeddingHand, gets none.
void DressHand(const DressingContext& c, WornPiece w) {
  DressHandPlain(w);
  if (const auto* companion = w.piece.GetComponent<CompanionAnimal>())
    MakeCompanionBeside(c.figure, *companion, w.item.Inventory);
}

void DressWeddingHand(const DressingContext&, WornPiece w) {
  DressHandPlain(w);
}

// The first column is the key under which DressOutfit finds the item number, so each must match a
// key of OwnTree. Rows are dressed from top to bottom.
const OutfitSlot kOwnSlots[] = {
    {"Mascara", "PetHead/PetMask", false, DressMask},
    {"Top", "PetTop/PetTopCloth", false, DressTop},
    {"Pants", "PetTop/PetPantsCloth", false, DressPants},
    {"Lentes", "PetHead/PetGlasses", false, DressGlasses},
    {"Sombrero", "PetHead/PetHat", false, DressHat},
    {"Tail", "PetTop/PetTailCloth", false, DressTail},
    {"Alas", "PetTop/PetWings", false, DressWings},
    {"Zapatos", "PetTop/PetShoes", false, DressShoes},
    {"Peluca", "PetHead/PetWig", false, DressWig},
    {"AccesorioMano", "PetTop/PetRightArm/Acc", false, DressHand},
};

// Rows pair by position with kBrideItems, so reordering or inserting one here means doing the same
// there. Slots left out, such as mask and wings, stay bare whatever the friend wears.
const OutfitSlot kBrideSlots[] = {
    {"Top", "PetTop/PetTopCloth", false, DressWeddingTop},
    {"Sombrero", "PetHead/PetHat", false, DressWeddingHat},
    {"Tail", "PetTop/PetTailCloth", false, DressTail},
    {"Zapatos", "PetTop/PetShoes", false, DressShoes},
    {"Peluca", "PetHead/PetWig", false, DressWig},
    {"AccesorioMano", "PetTop/PetRightArm/Acc", false, DressWeddingHand},
};

// Paired by position with kGroomItems, and in a different order from the bride's: here the shoes
// come second.
const OutfitSlot kGroomSlots[] = {
    {"Top", "PetTop/PetTopCloth", false, DressWeddingTop},
    {"Zapatos", "PetTop/PetShoes", false, DressShoes},
    {"Pants", "PetTop/PetPantsCloth", false, DressPants},
    {"Peluca", "PetHead/PetWig", false, DressWig},
    {"AccesorioMano", "PetTop/PetRightArm/Acc", false, DressWeddingHand},
};

constexpr std::array kBrideItems = {35413, 35415, 35414, 35412, 35416, 35411};
constexpr std::array kGroomItems = {35408, 35406, 35407, 35409, 35378};

// A custom text the friend's data gives; one that is empty, or a wig that is no wig, takes the default.
std::string CustomText(const std::string& text, bool wig) {
  // Shirt and hat texts pass through as they are; a wig text lacking even one of its nine colours
  // is dropped whole instead of being painted in part.
  if (wig && !IsWigContent(text)) return {};
  return text;
}

// Puts the holder's copied fields into the tree form the dresser reads, so the friend's outfit
// takes the same path as a fixed one.
nlohmann::json OwnTree(const ClickToCallFriend& h) {
  return {{"Mascara", h.mascara},
          {"Top", h.top},
          {"Pants", h.pants},
          {"Lentes", h.lentes},
          {"Sombrero", h.sombrero},
          {"Tail", h.tail},
          {"Alas", h.alas},
          {"Zapatos", h.zapatos},
          {"Peluca", h.peluca},
          {"AccesorioMano", h.accesorio},
          {"configPetShirt", CustomText(h.configPetShirt, false)},
          {"configPetHat", CustomText(h.configPetHat, false)},
          {"configPetWig", CustomText(h.configPetWig, true)}};
}

nlohmann::json FixedTree(std::span<const OutfitSlot> slots, std::span<const int> items) {
  nlohmann::json tree = {{"configPetWig", kWeddingWig}};
  // Number i goes under the key of row i: for the groom, i = 1 stores 35406 under "Zapatos". The
  // shorter list ends the loop.
  for (std::size_t i = 0; i < slots.size() && i < items.size(); ++i) tree[slots[i].key] = items[i];
  return tree;
}

}  // namespace

std::span<const int> FixedOutfitItems(FriendOutfit outfit) {
  switch (outfit) {
    case FriendOutfit::kBride:
      return kBrideItems;
    case FriendOutfit::kGroom:
      return kGroomItems;
    case FriendOutfit::kOwn:
      break;
  }
  // Reached for the own outfit, whose numbers live in the holder. The other spans point at
  // constants of this file and stay valid for the whole run.
  return {};
}

bool IsWigContent(std::string_view text) {
  // All of b1 to b4 and c1 to c5 are required; the first one missing or unreadable ends the test.
  for (const char* key : {"b1:", "b2:", "b3:", "b4:", "c1:", "c2:", "c3:", "c4:", "c5:"}) {
    const std::optional<std::string> value = GetDataValue(text, key);
    if (!value || !engine::text::ParseHtmlColor(*value)) return false;
  }
  return true;
}

void DressCalledFriend(GameObject& figure, const ClickToCallFriend& holder, FriendOutfit outfit) {
  // The flags are copied from the holder at this moment, so the face step that updates `makeup`
  // has to run before dressing. Fixed outfits get them too, since their wigs also choose a place
  // by them.
  const OutfitFlags flags{.Anatomy2 = holder.anatomy, .SLMUKOjos = holder.makeup};
  switch (outfit) {
    case FriendOutfit::kOwn:
      return DressOutfit(figure, OwnTree(holder), flags, kOwnSlots);
    case FriendOutfit::kBride:
      return DressOutfit(figure, FixedTree(kBrideSlots, kBrideItems), flags, kBrideSlots);
    case FriendOutfit::kGroom:
      return DressOutfit(figure, FixedTree(kGroomSlots, kGroomItems), flags, kGroomSlots);
  }
}

}  // namespace game
