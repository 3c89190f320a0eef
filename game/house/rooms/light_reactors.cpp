/*
 * Switches lamps and similar items between their dark and light looks. Start begins a repeated
 * CheckState, which reads the darkness object through the script manager and passes its active
 * state to Look. Look then sets drawing orders and plays the matching animation, repeating this at
 * each check even when the light has not changed.
 */
#include "game/house/rooms/light_reactors.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/run_state.h"
#include "game/core/state/script_manager.h"
#include "game/house/rooms/glow_in_the_dark.h"
#include "game/house/rooms/room_item_checks.h"

namespace game {
namespace {

void SetOrder(engine::GameObject& object, int order) {
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
}

}  // namespace

// The answer depends on the scene, not on the caller, so all reactors that set the darkness
// object's order in one look agree. A single GlowInTheDark is enough to change it.
int LuzDarkOrder(const engine::Runtime& world) {
  return world.FindObjectOfType<GlowInTheDark>() ? kLuzOrderUnderGlow : kLuzOrderUnderLamps;
}

namespace {
struct PlushDarkOrder {
  int order = PelucheAnimationLightOnOff::kStartOrder;
};
}  // namespace

// One value held in the run state and shared by all plush toys. The reference is writable, so a
// change through one toy shows in the others.
int& PelucheAnimationLightOnOff::capamodificado() {
  return RunState::Current().Get<PlushDarkOrder>().order;
}

void LightOnOffReactor::Start() {
  scriptManager = engine::FindObjectOfType<ScriptManager>();
  // An Item set beforehand is kept; otherwise the reactor works on its own object.
  if (!Item) Item = &gameObject();
  StartCoroutine(CheckRepeatedly(kFirstCheck, kCheckEvery, [this] { CheckState(); }));
}

void LightOnOffReactor::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("animacionmodificado", animacionmodificado);
  visit("animacionnormal", animacionnormal);
  visit("capaSortingGroupOn", capaSortingGroupOn);
  visit("capaSortingGroupOff", capaSortingGroupOff);
}

void ItemAnimationLightOnOff::VisitFields(engine::FieldVisitor& visit) {
  // The base fields must be visited too, or the animation names and group orders would not be
  // filled.
  LightOnOffReactor::VisitFields(visit);
  visit("capamodificado", capamodificado);
}

void LightOnOffReactor::CheckState() {
  ScriptManager* registry = scriptManager.Get();
  DataInicialization* data = registry ? registry->dataInit.Get() : nullptr;
  engine::GameObject* luz = data ? data->luz.Get() : nullptr;
  if (!luz) return;
  Look(luz->activeSelf(), *luz);
}

void LightOnOffReactor::Look(bool dark, engine::GameObject& luz) {
  // Only the dark changes this object's own order; in the light it is left as it stands.
  if (dark) SetOrder(gameObject(), DarkOrder());
  SetOrder(luz, dark ? LuzDarkOrder(*runtime()) : kLuzOrderInLight);
  const std::string& state = dark ? animacionmodificado : animacionnormal;
  if (auto* machine = gameObject().GetComponent<engine::Animator>(); machine && !state.empty())
    machine->Play(state);
  engine::GameObject* item = Item.Get();
  // The group is looked for on the second child, so an item with fewer than two children has none
  // to set.
  if (item && item->transform().childCount() >= 2)
    if (auto* group = item->transform().GetChild(1)->gameObject().GetComponent<engine::SortingGroup>())
      group->SetSortingOrder(dark ? capaSortingGroupOn : capaSortingGroupOff);
}

void RegisterLightReactorComponents(engine::ComponentRegistry& registry) {
  registry.Register<ItemAnimationLightOnOff>("ItemAnimationLightOnOff");
  registry.Register<PelucheAnimationLightOnOff>("PelucheAnimationLightOnOff");
  RegisterGlowInTheDark(registry);
}

}  // namespace game
