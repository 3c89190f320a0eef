/*
 * Recolours the room at regular intervals according to whether the darkness object is active.
 * Start looks up the scene objects and begins the repeated CheckState, which whitens the pet's
 * clothes in the dark and then, unless an inventory panel is open, runs Darken or Lighten. No
 * earlier state is remembered: a pass sets the colours anew, so items added since the last one are
 * covered too. Darken depends on its order, greying an item with its parts first and then lighting
 * what glows.
 */
#include "game/house/rooms/glow_in_the_dark.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/inventory/inventory_modes.h"
#include "game/house/rooms/light_reactors.h"
#include "game/house/rooms/room_item_checks.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

constexpr int kDeepWalk = 5;

int Children(const GameObject& o) {
  return o.transform().childCount();
}

// There is no range check: callers compare the index with Children first.
GameObject& ChildOf(const GameObject& o, int i) {
  return o.transform().GetChild(i)->gameObject();
}

// Replaces the sprite's colour outright, so a tint the object had before is lost. Objects without
// a sprite are passed over, but the walks still go on to their children.
void Tint(GameObject& o, Color c) {
  if (auto* sprite = o.GetComponent<engine::SpriteRenderer>()) sprite->SetColor(c);
}

void TintChildren(const GameObject& o, Color c) {
  for (int i = 0; i < Children(o); ++i) Tint(ChildOf(o, i), c);
}

// Every object from one to `levels` levels below `o`.
void TintBelow(const GameObject& o, Color c, int levels) {
  // Ends the recursion: with levels at 2, children and grandchildren are tinted and anything
  // deeper is left.
  if (levels == 0) return;
  for (int i = 0; i < Children(o); ++i) {
    Tint(ChildOf(o, i), c);
    TintBelow(ChildOf(o, i), c, levels - 1);
  }
}

// Tints the grandchildren only. TintPetItems adds the item and its children with separate calls.
void TintTwoLevelsBelow(const GameObject& o, Color c) {
  for (int i = 0; i < Children(o); ++i) TintChildren(ChildOf(o, i), c);
}

bool Placeable(const GameObject& o) {
  return o.layer() == 8 || o.layer() == 14;
}

// Placeable items on layer 14, and those of layer 8 with parts, are walked to five levels.
bool WalkedDeep(const GameObject& o) {
  return o.layer() == 14 || (o.layer() == 8 && Children(o) > 0);
}

bool Glows(const GameObject& o) {
  return o.GetComponent<GlowInTheDark>() != nullptr;
}

// An item whose glowing part (child 1's child 0) keeps its pictures lit in the dark.
void LightNestedGlow(const GameObject& item, Color white) {
  // Expects the chain item, child 1, child 0, with GlowInTheDark on the last. An item that breaks
  // the chain at some step keeps the grey it was given before.
  if (!Placeable(item) || Children(item) < 2) return;
  const GameObject& holder = ChildOf(item, 1);
  if (Children(holder) < 1) return;
  const GameObject& glow = ChildOf(holder, 0);
  if (Children(glow) < 1 || !Glows(glow)) return;
  TintChildren(glow, white);
  const bool deep = item.layer() == 14 || (Children(item) >= 2 && item.layer() == 8);
  if (!deep || Children(holder) < 2 || Children(glow) < 2) return;
  // Counted from the item, the glowing object is level 2, its parts level 3 and these pieces level
  // 4. The parts are white already; the grey walk of five levels also reached the pieces and their
  // children, so these need lighting separately.
  for (int i = 0; i < Children(glow); ++i) {
    const GameObject& part = ChildOf(glow, i);
    for (int j = 0; j < Children(part); ++j) {
      GameObject& piece = ChildOf(part, j);
      // A piece without children keeps its grey.
      if (Children(piece) == 0) continue;
      Tint(piece, white);
      TintBelow(piece, white, 2);
    }
  }
}

// Pet items standing in the room (layer 10) are greyed with their parts; custom containers never.
void TintPetItems(const GameObject& room, Color c) {
  for (int i = 0; i < Children(room); ++i) {
    GameObject& item = ChildOf(room, i);
    // The container test comes before any tint, so the contents of a custom container are skipped
    // along with it.
    if (item.layer() != 10 || item.GetComponent<ContainableCustomItem>()) continue;
    Tint(item, c);
    TintChildren(item, c);
    TintTwoLevelsBelow(item, c);
  }
}

void TintLayer(const GameObject& room, const std::function<bool(const GameObject&)>& on, Color c) {
  for (int i = 0; i < Children(room); ++i)
    if (on(ChildOf(room, i))) Tint(ChildOf(room, i), c);
}

void SetOrder(GameObject& o, int order) {
  if (auto* sprite = o.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
}

GameObject* PetPart(GameObject& pet, std::string_view path) {
  engine::Transform* found = pet.transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

// The worn piece is the first child of its slot. Null covers both a missing slot and an empty one.
GameObject* FirstPiece(GameObject& pet, std::string_view slot) {
  GameObject* holder = PetPart(pet, slot);
  return holder && Children(*holder) > 0 ? &ChildOf(*holder, 0) : nullptr;
}

// Hats and masks: the piece and, when its second part holds pieces, those.
void WhitenHeadwear(GameObject& pet, std::string_view slot, Color white) {
  GameObject* piece = FirstPiece(pet, slot);
  if (!piece) return;
  Tint(*piece, white);
  if (Children(*piece) >= 2 && Children(ChildOf(*piece, 1)) > 0) TintChildren(ChildOf(*piece, 1), white);
}

}  // namespace

void GlowInTheDark::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("animacionmodificado", animacionmodificado);
  visit("animacionnormal", animacionnormal);
  visit("tagMascota", tagMascota);
}

void GlowInTheDark::Start() {
  scriptManager = runtime()->FindObjectOfType<ScriptManager>();
  // Uses tagMascota as the template left it, so a changed tag must be in place before Start.
  Mascota = runtime()->FindWithTag(tagMascota);
  itemAnimator = gameObject().GetComponent<engine::Animator>();
  inventario = runtime()->FindObjectOfType<InventoryModes>();
  Item = &gameObject();
  // Without a registry itemsInRoom stays as it was; if that is empty, Darken and Lighten skip the
  // room but still handle the darkness object and the animation.
  if (ScriptManager* registry = SceneRegistry(*this)) itemsInRoom = registry->itemsInRoom;
  // Shares its timing with LightOnOffReactor, so glowing items and lamps follow a change of light
  // at the same pace.
  StartCoroutine(CheckRepeatedly(LightOnOffReactor::kFirstCheck, LightOnOffReactor::kCheckEvery,
                                 [this] { CheckState(); }));
}

void GlowInTheDark::CheckState() {
  ScriptManager* registry = scriptManager.Get();
  // Each link may be missing, for example while the scene is still being built; the look then does
  // nothing and the next one tries again.
  DataInicialization* data = registry ? registry->dataInit.Get() : nullptr;
  GameObject* luz = data ? data->luz.Get() : nullptr;
  if (!luz) return;
  const bool dark = luz->activeSelf();
  // Comes before the panel test, so clothes put on while a panel is open are whitened as well. The
  // room's colours wait until the panel closes.
  if (dark) WhitenWornClothes();
  if (PanelOpen()) return;
  if (dark) {
    Darken(*luz);
  } else {
    Lighten(*luz);
  }
}

// A scene without InventoryModes counts as having no panel open.
bool GlowInTheDark::PanelOpen() const {
  const InventoryModes* modes = inventario.Get();
  return modes && modes->AnyPanelOpen();
}

void GlowInTheDark::WhitenWornClothes() {
  GameObject* pet = Mascota.Get();
  if (!pet) return;
  const Color white = colorItemActivado;
  for (std::string_view slot :
       {"PetHead/PetGlasses", "PetTop/PetTopCloth", "PetTop/PetLeftArm", "PetTop/PetTailCloth"})
    if (GameObject* piece = FirstPiece(*pet, slot)) Tint(*piece, white);
  WhitenHeadwear(*pet, "PetHead/PetHat", white);
  WhitenHeadwear(*pet, "PetHead/PetMask", white);
  if (GameObject* wig = FirstPiece(*pet, "PetHead/PetWig")) {
    Tint(*wig, white);
    const auto* kind = wig->GetComponent<PetWig>();
    // A custom wig keeps the dye of its second part.
    if (!(kind && kind->isCustomWig) && Children(*wig) > 1) Tint(ChildOf(*wig, 1), white);
  }
  // On the right arm the piece to whiten is the second child, not the first as in the other slots.
  if (GameObject* arm = PetPart(*pet, "PetTop/PetRightArm"); arm && Children(*arm) >= 2)
    Tint(ChildOf(*arm, 1), white);
  const auto bothLegs = [&](std::string_view piece) {
    for (std::string_view leg : {"PetTop/PetRightLeg/", "PetTop/PetLeftLeg/"})
      if (GameObject* worn = FirstPiece(*pet, std::string(leg) + std::string(piece))) Tint(*worn, white);
  };
  // The pants cloth on the body decides for both leg pieces, and below, the right shoe decides for
  // both shoes.
  if (FirstPiece(*pet, "PetTop/PetPantsCloth")) bothLegs("PetPants");
  if (FirstPiece(*pet, "PetTop/PetRightLeg/PetShoes")) bothLegs("PetShoes");
  // Wings are drawn by the children of the worn piece, so these are tinted and the piece itself is
  // not.
  if (GameObject* wings = FirstPiece(*pet, "PetTop/PetWings")) TintChildren(*wings, white);
}

void GlowInTheDark::Darken(GameObject& luz) {
  SetOrder(luz, LuzDarkOrder(*runtime()));
  Play(animacionmodificado);
  const Color grey = colorItemDesactivado, white = colorItemActivado;
  // Lights this item's own parts. The item itself turns white in the room walk below, where Glows
  // finds it among the direct children of the room.
  for (int i = 0; i < Children(gameObject()); ++i)
    if (Placeable(ChildOf(gameObject(), i))) Tint(ChildOf(gameObject(), i), white);
  GameObject* room = itemsInRoom.Get();
  if (!room) return;
  // Layer 11 objects are greyed alone, without their children.
  TintLayer(
      *room, [](const GameObject& o) { return o.layer() == 11; }, grey);
  TintLayer(*room, Placeable, grey);
  for (int i = 0; i < Children(*room); ++i) {
    GameObject& item = ChildOf(*room, i);
    // The grey steps must come before the three glow steps: the deep walk would otherwise paint
    // over the lit parts.
    if (Placeable(item)) Tint(item, grey);
    if (WalkedDeep(item)) TintBelow(item, grey, kDeepWalk);
    LightNestedGlow(item, white);
    if (Glows(item)) Tint(item, white);
    // Covers an item whose second child is itself the glowing object, one level higher than the
    // chain LightNestedGlow looks for.
    if (Children(item) >= 2 && Children(ChildOf(item, 1)) > 0 && Glows(ChildOf(item, 1)))
      TintChildren(ChildOf(item, 1), white);
  }
  TintPetItems(*room, grey);
}

// Needs no exceptions for glowing items, since everything it touches turns white. The walks match
// those of Darken, so what was greyed there is reached again here.
void GlowInTheDark::Lighten(GameObject& luz) {
  SetOrder(luz, kLuzOrderInLight);
  const Color white = colorItemActivado;
  if (GameObject* room = itemsInRoom.Get()) {
    TintLayer(
        *room, [](const GameObject& o) { return o.layer() == 11; }, white);
    for (int i = 0; i < Children(*room); ++i) {
      GameObject& item = ChildOf(*room, i);
      if (Placeable(item)) Tint(item, white);
      if (WalkedDeep(item)) TintBelow(item, white, kDeepWalk);
    }
    TintPetItems(*room, white);
  }
  Play(animacionnormal);
}

// An empty state name means the item has no animation for that light, and the machine is left in
// its current state.
void GlowInTheDark::Play(const std::string& state) {
  if (engine::Animator* machine = itemAnimator.Get(); machine && !state.empty()) machine->Play(state);
}

void RegisterGlowInTheDark(engine::ComponentRegistry& registry) {
  registry.Register<GlowInTheDark>("GlowInTheDark");
}

}  // namespace game
