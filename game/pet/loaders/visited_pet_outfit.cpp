// The visited pet's slot table: its own drawing orders (mask 165 and +160, top 137/138, glasses 148 or
// 160, hat 167 with its globe at +162, tail 119, wings 127/128, wig 150-154 and 129-132 or 150/136, hand
// 160) and the limb pieces serving "MascotaForanea".
#include "game/pet/loaders/visited_pet_outfit.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/look/face_layout.h"
#include "game/pet/look/look_values.h"
#include "game/pet/look/outfit_dresser.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/pet/wearables/companion_creature.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {
namespace {

using engine::GameObject;
using namespace dress;

// Figure() finds the visited pet by this tag, and the top, pants and shoes pass the same tag to
// TagLimbPieces, so both uses change together.
constexpr const char* kFigureTag = "MascotaForanea";
// Handed whole to OrderWigParts for a painted wig. The entries are matched by position and are not
// in rising order, so they must not be sorted.
constexpr int kVisitedWigOrders[9] = {150, 151, 152, 153, 129, 130, 131, 132, 154};

// The figure keeps what the dresser put on it: the garment's slot behaviour serves the player's pet.
void StandStill(WornPiece w) {
  if (w.place) w.place->SetEnabled(false);
}

// No key test is needed here, because SavedTrue has already turned a missing key into false.
// Either flag alone is enough.
bool SecondPlaces(const DressingContext& c) {
  return c.flags.Anatomy2 || c.flags.SLMUKOjos;
}

// Uses the first place only; the mask and the wig choose between first and second places
// themselves.
void PlaceAndSize(GameObject& piece, const PetWearable& p) {
  Place(piece, p.posicionX, p.posicionY);
  Size(piece, p.escalaX, p.escalaY);
}

void DressMask(const DressingContext& c, WornPiece w) {
  StandStill(w);
  if (PetWearable* p = w.place) {
    // The second place is the first one lowered by 0.015 and is also stored in the component, so
    // posicionX2 and posicionY2 match where the mask really is.
    if (SecondPlaces(c)) {
      p->posicionX2 = p->posicionX;
      p->posicionY2 = p->posicionY - 0.015f;
      Place(w.piece, p->posicionX2, p->posicionY2);
    } else {
      Place(w.piece, p->posicionX, p->posicionY);
    }
    Size(w.piece, p->escalaX, p->escalaY);
  }
  w.piece.transform().SetLocalRotation({});
  RemoveBody(w.piece);
  HideColliderChild(w.piece);
  // The order is fixed at 165 even for a mask without a PetWearable; only its place and size
  // depend on that component.
  SetOrder(w.piece, 165);
  RaiseChildrenOfSecondChild(w.piece, 160);
}

void DressTop(const DressingContext& c, WornPiece w) {
  StandStill(w);
  TagLimbPieces(w.piece, 1, kFigureTag);
  if (w.place) PlaceAndSize(w.piece, *w.place);
  SetOrder(w.piece, 137);
  if (w.piece.transform().childCount() > 0) {
    // The canvas, when there is one, sits on the first child's first child and goes to 138, so
    // that it draws just over the top at 137.
    engine::Transform* first = w.piece.transform().GetChild(0);
    if (first->childCount() > 0)
      if (auto* canvas = first->GetChild(0)->gameObject().GetComponent<engine::Canvas>())
        canvas->SetSortingOrder(138);
  }
  PaintCustom(w.piece, c.tree, "configPetShirt");
}

void DressPants(const DressingContext&, WornPiece w) {
  StandStill(w);
  TagLimbPieces(w.piece, 1, kFigureTag);
  Place(w.piece, 0, -0.17f);
}

// The order depends on glassesBuiltBefore, which DressVisitedPet works out before any slot is
// dressed: 160 when the catalogue already had the number, 148 otherwise. The height depends on
// Anatomy2 alone.
void DressGlasses(const DressingContext& c, WornPiece w) {
  StandStill(w);
  RemoveBody(w.piece);
  SetOrder(w.piece, c.flags.glassesBuiltBefore ? 160 : 148);
  Place(w.piece, 0.001f, c.flags.Anatomy2 ? -0.2945005f : -0.191f);
}

void DressHat(const DressingContext& c, WornPiece w) {
  StandStill(w);
  RemoveBody(w.piece);
  // The child object and its Collider2D are switched off separately, so activating the object
  // again would not bring the collider back.
  if (GameObject* collider = ColliderChild(w.piece)) {
    collider->SetActive(false);
    if (auto* box = collider->GetComponent<engine::Collider2D>()) box->SetEnabled(false);
  }
  if (PetWearable* p = w.place) PlaceAndSize(w.piece, *p), TurnByTemplate(w.piece, p->rotacion);
  SetOrder(w.piece, 167);
  RaiseChildrenOfSecondChild(w.piece, 160);
  // Only a hat that was really painted has its globe sorted. The globe's order is the garment's
  // own plus 162: an orderInLayerOverPet of 3 gives 165, and a hat without a PetWearable gives
  // 162.
  if (PaintCustom(w.piece, c.tree, "configPetHat"))
    SortGlobeInside(w.piece, (w.place ? w.place->orderInLayerOverPet : 0) + 162);
}

void DressTail(const DressingContext&, WornPiece w) {
  StandStill(w);
  RemoveBody(w.piece);
  SetOrder(w.piece, 119);
  if (PetWearable* p = w.place) PlaceAndSize(w.piece, *p), TurnByTemplate(w.piece, p->rotacion);
  HideColliderChild(w.piece);
}

// Height and scale are taken from the item's template object rather than from the worn copy.
// Without a template the height is 0 and the scale is left alone.
void DressWings(const DressingContext&, WornPiece w) {
  StandStill(w);
  const GameObject* original = w.item.ObjetoRoot();
  const auto* templatePlace = original ? original->GetComponent<PetWings>() : nullptr;
  Place(w.piece, -0.08f, templatePlace ? templatePlace->posicionY : 0);
  // The animator is enabled before its trigger is set, so the wing animation can run on a copy
  // that came with it switched off.
  if (auto* animator = w.piece.GetComponent<engine::Animator>()) {
    animator->SetEnabled(true);
    animator->SetTrigger("PetWingsAnimation");
  }
  engine::Transform& t = w.piece.transform();
  // The first two children go to 127, and the first two children of the third go to 128, in front
  // of them. The loop bounds let wings with fewer children pass.
  for (int i = 0; i < 2 && i < t.childCount(); ++i) SetOrder(t.GetChild(i)->gameObject(), 127);
  if (original) t.SetLocalScale(original->transform().localScale());
  if (t.childCount() > 2)
    for (int i = 0; i < 2 && i < t.GetChild(2)->childCount(); ++i)
      if (auto* sparkle = t.GetChild(2)->GetChild(i)->gameObject().GetComponent<engine::Renderer>())
        sparkle->SetSortingOrder(128);
}

void DressShoes(const DressingContext&, WornPiece w) {
  StandStill(w);
  TagLimbPieces(w.piece, 0, kFigureTag);
  Place(w.piece, 0, -0.17f);
}

// Unlike on the stylist figure, the second child gets its own order, 136, only when the wig was
// not painted; a painted wig takes all its orders from kVisitedWigOrders.
void DressWig(const DressingContext& c, WornPiece w) {
  StandStill(w);
  RemoveBody(w.piece);
  if (PaintCustom(w.piece, c.tree, "configPetWig")) {
    OrderWigParts(w.piece, kVisitedWigOrders);
  } else {
    SetOrder(w.piece, 150);
    if (w.piece.transform().childCount() > 1) SetOrder(w.piece.transform().GetChild(1)->gameObject(), 136);
  }
  if (auto* wig = w.piece.GetComponent<PetWig>()) {
    wig->colliderPeluca = ColliderChild(w.piece);
    // The wig must have its own Anatomy2 set and the save one of its two flags; in any other case
    // the first place is used.
    const bool second = wig->Anatomy2 && SecondPlaces(c);
    Place(w.piece, second ? wig->posicionX2 : wig->posicionX, second ? wig->posicionY2 : wig->posicionY);
    Size(w.piece, wig->escalaX, wig->escalaY);
  }
  HideColliderChild(w.piece);
}

void DressHand(const DressingContext& c, WornPiece w) {
  StandStill(w);
  RemoveBody(w.piece);
  SetOrder(w.piece, 160);
  if (w.place) PlaceAndSize(w.piece, *w.place);
  HideColliderChild(w.piece);
  // A hand piece that carries a CompanionAnimal also brings a creature. It is made for the figure,
  // not for the piece, from the companion's data and the item's Inventory value.
  if (const auto* companion = w.piece.GetComponent<CompanionAnimal>())
    MakeCompanionBeside(c.figure, *companion, w.item.Inventory);
}

// The columns are the save key, the anchor path, whether a missing key leaves the slot empty, and
// the finishing function. Tail and AccesorioMano have the third value set, so older saves without
// them show nothing there.
const OutfitSlot kVisitedSlots[] = {
    {"Mascara", "PetHead/PetMask", false, DressMask},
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

// Another player's flag: only a stored true counts.
bool SavedTrue(const nlohmann::json& save, const char* key) {
  // The type is tested before get<bool>(), which would throw on anything else: a stored 1 or
  // "true" counts as false, and so does a save that is not an object.
  const auto found = save.is_object() ? save.find(key) : save.end();
  return save.is_object() && found != save.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

void DressVisitedPet(GameObject& figure, const nlohmann::json& visitedSave) {
  // Stays without a value when the save gives no number for the glasses, and the flag below is
  // then false. The catalogue is asked before DressOutfit runs, so the answer does not reflect
  // this dressing.
  const std::optional<std::int32_t> glasses = TreeLookValues(&visitedSave).Int32("Lentes");
  const OutfitFlags flags{
      .Anatomy2 = SavedTrue(visitedSave, "Anatomy2"),
      .SLMUKOjos = SavedTrue(visitedSave, "SLMUKOjos"),
      .glassesBuiltBefore = glasses && ItemDB::Catalogue().ChecaSiExisteEnDatabase(*glasses)};
  DressOutfit(figure, visitedSave, flags, kVisitedSlots);
}

// Key presence and value are passed separately, so the layout can tell a stored false from a
// missing key. Only the mouth and nose results are handed back; a layout that did not run gives
// default flags.
VisitedFaceFlags LayVisitedFace(GameObject& figure, const nlohmann::json& visitedSave) {
  const FaceLayoutResult result =
      ApplyFaceLayout(figure, FaceLayoutFlags{.hasAnatomy2Key = SaveHasKey(visitedSave, "Anatomy2"),
                                              .hasSLMUKOjosKey = SaveHasKey(visitedSave, "SLMUKOjos"),
                                              .anatomy2 = SavedTrue(visitedSave, "Anatomy2"),
                                              .slmukOjos = SavedTrue(visitedSave, "SLMUKOjos")});
  if (!result.ran) return {};
  return {.SLMUKBoca = result.newer.mouth, .SLMUKNariz = result.newer.nose};
}

void VisitedPetLoader::Awake() {
  engine::OfferService<VisitedPetDrawing>(*this);
}

// The figure is looked up on each call and never kept, so a figure that has been replaced or
// removed is noticed. Callers must handle null, which is logged here.
GameObject* VisitedPetLoader::Figure() const {
  engine::Runtime* world = runtime();
  GameObject* figure = world ? world->FindWithTag(kFigureTag) : nullptr;
  if (!figure) engine::Log::Warning("visit: no visited pet figure in this scene");
  return figure;
}

// Reader, save and figure are all checked before anything changes, so a call that cannot draw
// leaves the earlier save and values in place.
void VisitedPetLoader::LeeMascotaForanea(std::shared_ptr<const nlohmann::json> visitedSave) {
  engine::Runtime* world = runtime();
  auto* reader = world ? world->FindObjectOfType<LeerMascotaForanea>() : nullptr;
  if (!reader || !visitedSave || !Figure()) return;
  // The reader's values hold a bare pointer into this save, so the member must own it first. The
  // assignment may free the previous save, so SetValues has to follow before the reader is used
  // again.
  readSave_ = std::move(visitedSave);
  reader->SetValues(std::make_shared<TreeLookValues>(readSave_.get()));
  reader->LeeMascotaForanea();
}

void VisitedPetLoader::CargaRopa(const nlohmann::json& visitedSave) {
  if (GameObject* figure = Figure()) DressVisitedPet(*figure, visitedSave);
}

VisitedFaceFlags VisitedPetLoader::ChecaAnatomia(const nlohmann::json& visitedSave) {
  GameObject* figure = Figure();
  return figure ? LayVisitedFace(*figure, visitedSave) : VisitedFaceFlags{};
}

}  // namespace game
