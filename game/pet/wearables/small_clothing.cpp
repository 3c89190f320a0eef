// The glowing and dated clothes, the hand-accessory remover and the hide-pet button.
#include "game/pet/wearables/small_clothing.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/calendar_date.h"
#include "game/items/catalogue/objeto_info.h"

namespace game {
namespace {

// A missing animator or an empty state name is skipped, so a garment with no state given for a
// case keeps whatever it is showing.
void Play(engine::Animator* machine, const std::string& state) {
  if (machine && !state.empty()) machine->Play(state);
}

// Searches depth first without testing the root itself. A match inside an earlier child's subtree
// wins over a later direct child of the same name; null when nothing matches.
engine::Transform* Descendant(engine::Transform& root, std::string_view name) {
  for (engine::Transform* child : root.children()) {
    if (child->gameObject().name() == name) return child;
    if (engine::Transform* found = Descendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// ---- glowing clothes ----

void GlowClothes::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("animacionmodificado", animacionmodificado);
  visit("animacionnormal", animacionnormal);
}

void GlowClothes::Start() {
  scriptManager = runtime()->FindObjectOfType<ScriptManager>();
  itemAnimator = gameObject().GetComponent<engine::Animator>();
  InvokeRepeating([this] { CheckLight(); }, kFirstCheck, kCheckEvery);
}

void GlowClothes::CheckLight() {
  ScriptManager* registry = scriptManager.Get();
  DataInicialization* data = registry ? registry->dataInit.Get() : nullptr;
  // The light object is reached anew through the manager at each check, so one that is set later
  // is still picked up. Until then the garment's animation is left alone.
  const engine::GameObject* luz = data ? data->luz.Get() : nullptr;
  if (!luz) return;
  Play(itemAnimator.Get(), luz->activeInHierarchy() ? animacionmodificado : animacionnormal);
}

// ---- dated clothes ----

void EvolvingItemClothes::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  for (int d = 0; d < kDates; ++d) {
    // Field names count from 1 while the arrays count from 0: d = 0 reads "dia1" and "animacion1",
    // d = 9 reads "dia10" and "animacion10".
    const std::string n = std::to_string(d + 1);
    visit("dia" + n, dia[d]);
    visit("animacion" + n, animacion[d]);
  }
  visit("diaFinal", diaFinal);
  visit("animacionFinal", animacionFinal);
  visit("animoriginal", animoriginal);
}

void EvolvingItemClothes::Start() {
  itemAnimator = gameObject().GetComponent<engine::Animator>();
  InvokeRepeating([this] { CheckDate(); }, kFirstCheck, kCheckEvery);
}

// Each test on its own, in this order: the state played last is the one that shows.
void EvolvingItemClothes::CheckDate() {
  const std::chrono::sys_days today = LocalToday();
  // All ten dates and the final one are parsed before anything plays, so a single unreadable date
  // leaves the look unchanged. The repeating check goes on after such a return, and the warning
  // comes again each time.
  std::array<std::chrono::sys_days, kDates> dates;
  for (int d = 0; d < kDates; ++d) {
    const auto date = ParseCalendarDate(dia[d]);
    if (!date) {
      engine::Log::Warning("a dated garment has a date that is not MM/dd/yyyy: \"" + dia[d] + "\"");
      return;
    }
    dates[d] = *date;
  }
  const auto last = ParseCalendarDate(diaFinal);
  if (!last) {
    engine::Log::Warning("a dated garment has a final date that is not MM/dd/yyyy: \"" + diaFinal + "\"");
    return;
  }
  engine::Animator* machine = itemAnimator.Get();
  // Only an exact match plays a look. On a day between two dates nothing plays here and the
  // animator stays in its current state.
  for (int d = 0; d < kDates; ++d)
    if (today == dates[d]) Play(machine, animacion[d]);
  // Later days count too, so a garment first started after the final date still gets the final
  // look. If dia10 equals diaFinal, that day plays animacion10 and then animacionFinal, which
  // shows.
  const bool finalLook = today >= *last;
  if (finalLook) Play(machine, animacionFinal);
  if (today < dates[0]) Play(machine, animoriginal);
  if (!finalLook) return;
  CancelInvoke();  // the garment keeps the look this check left
  // Destroys this behaviour alone; the garment and its animator stay.
  engine::Destroy(*this);
}

// ---- hand-accessory remover ----

void HandAccessoryRemover::Start() {
  Invoke([this] { HideHeldAccessory(); }, kDelay);
}

// The pet is looked up when the delay ends, not at start. Only the sprite renderer is switched
// off, so the accessory stays in its slot as an object.
void HandAccessoryRemover::HideHeldAccessory() {
  Mascota = runtime()->FindWithTag("Mascota");
  const engine::GameObject* pet = Mascota.Get();
  const engine::Transform* holder = pet ? pet->transform().Find("PetTop/PetRightArm/Acc") : nullptr;
  if (!holder) return;
  for (engine::Transform* child : holder->children()) {
    const auto* info = child->gameObject().GetComponent<ObjetoInfo>();
    if (!info || info->itemType != "handAccessory") continue;
    if (auto* renderer = child->gameObject().GetComponent<engine::SpriteRenderer>())
      renderer->SetEnabled(false);
    // Ends at the first hand accessory, even one without a renderer; children of other item types
    // are passed over.
    return;
  }
}

// ---- hide-pet button ----

void SpecialChanges::OcultaPet() {
  engine::GameObject* pet = Pet.Get();
  if (!pet) return;
  // Read before the switch, because the button shows the opposite action: a pet that was shown is
  // now hidden, so the button gets ShowPet.
  const bool shown = pet->activeSelf();
  pet->SetActive(!shown);
  ButtonShows(shown ? ShowPet : HidePet);
}

// Only ever shows the pet. When it is already active, the button's picture is not touched either.
void SpecialChanges::MuestraPetInventario() {
  engine::GameObject* pet = Pet.Get();
  if (!pet || pet->activeSelf()) return;
  pet->SetActive(true);
  ButtonShows(HidePet);
}

// Canvas and button are searched for on each call; if either or the image is absent, the pet's
// change stands and no picture is set.
void SpecialChanges::ButtonShows(const std::shared_ptr<engine::Sprite>& picture) {
  engine::GameObject* canvas = runtime()->FindWithTag("Canvas");
  engine::Transform* button = canvas ? Descendant(canvas->transform(), "HidePet") : nullptr;
  if (auto* image = button ? button->gameObject().GetComponent<engine::Image>() : nullptr)
    image->SetSprite(picture);
}

void RegisterSmallClothing(engine::ComponentRegistry& registry) {
  registry.Register<GlowClothes>("GlowClothes");
  registry.Register<EvolvingItemClothes>("EvolvingItemClothes");
  registry.Register<HandAccessoryRemover>("HandAccessoryRemover");
  registry.Register<SpecialChanges>("SpecialChanges");
}

}  // namespace game
