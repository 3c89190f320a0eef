/*
 * Turns dragging a care tool over the pet into a higher need, a reaction and, at intervals,
 * experience. OnBeginDrag lifts the tool out of its slot, OnDrag places it and runs Step, and
 * OnEndDrag puts it back. Step tests what lies under the pointer, and CareStepOn works out the new
 * need and counter, which Step writes to the shared pet data and to contador. The counter lives on
 * the component, so it carries over from one drag to the next.
 */
#include "game/house/editor/item_data_care.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/pointer_event.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/house/editor/bar_zones.h"
#include "game/house/editor/editor_scene.h"
#include "game/house/editor/panel_properties_object.h"
#include "game/pet/life/pet_house.h"
#include "game/shop/selling.h"

namespace game {
namespace {

// The living pet's figure stands on this layer; the tools react to it alone.
constexpr int kPetFigureLayer = 10;
constexpr float kStep = 0.1f;
constexpr float kCounterStep = 0.03f;

bool IsSoap(const std::string& kind) {
  return kind == "jabon";
}

Selling* SceneSelling() {
  ScriptManager* registry = SceneRegistry();
  return registry ? registry->selling.Get() : nullptr;
}

}  // namespace

// The counter falls from 1 by 0.03 a step: after 33 steps about 0.01 is left, and the 34th takes
// it below zero, which pays and sets it back to 1. At a need of 100 or more the counter stands
// still, so a full pet pays nothing. The sum is not capped: 99.95 becomes 100.05, which the next
// soap step brings to 100 and the hand leaves.
CareStep CareStepOn(float need, float contador, bool soap) {
  if (need >= 100) return {soap ? 100.0f : need, contador, false};
  contador -= kCounterStep;
  bool pays = false;
  if (contador < 0) contador = 1, pays = true;
  return {need + kStep, contador, pays};
}

void ItemDataCare::Start() {
  for (const auto& particles : {parti_burbujas, parti_corazon}) {
    if (engine::ParticleSystem* system = particles.Get()) system->SetSortingOrder(60);
  }
  if (!botonCancel) botonCancel = CanvasChild("EditionMode/CancelInvButton");
  if (!botonCancel) botonCancel = CanvasChild("CancelInvButton");
  if (!PetAnimator) {
    if (engine::GameObject* pet = runtime()->FindWithTag("Mascota"))
      PetAnimator = pet->GetComponent<engine::Animator>();
  }
}

unsigned ItemDataCare::PointerEvents() const {
  return engine::kBeginDrag | engine::kDrag | engine::kEndDrag;
}

void ItemDataCare::MoveTo(engine::Vector2 pointer, float scale) {
  transform().SetPosition({pointer.x, pointer.y, 0});
  transform().SetLocalScale({scale, scale, 1});
}

// During the drag the tool hangs from its great-grandparent, and Parent remembers the slot for
// OnEndDrag. With fewer ancestors it keeps its parent and just follows the pointer.
void ItemDataCare::OnBeginDrag(const engine::PointerEventData& data) {
  if (engine::GameObject* cancel = botonCancel.Get()) cancel->SetActive(false);
  engine::Transform* parent = transform().parent();
  Parent = parent ? &parent->gameObject() : nullptr;
  engine::Transform* up = parent && parent->parent() ? parent->parent()->parent() : nullptr;
  if (up) transform().SetParent(up, true);
  MoveTo(data.position, 1);
  ClosePropertiesTools();
}

void ItemDataCare::OnDrag(const engine::PointerEventData& data) {
  if (engine::GameObject* cancel = botonCancel.Get()) cancel->SetActive(false);
  if (Selling* selling = SceneSelling())
    HoverZone(selling->registerCashMachine[1], InRegisterZone(data.position.x, engine::Screen::width()));
  if (!IsSoap(tipoDeItem)) {
    if (tipoDeItem == "manita") {
      MoveTo(data.position, 1.5f);
      Acariciar();
    }
    // A wash trigger still pending from the soap could otherwise play while another tool is
    // dragged.
    if (engine::Animator* animator = PetAnimator.Get()) animator->ResetTrigger("WashingPet");
    return;
  }
  Banar();
  MoveTo(data.position, 1.5f);
}

void ItemDataCare::Step(bool soap) {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  const engine::Vector3 world = PointerWorldPoint(pointer.xy());
  // A ray without direction tests the single world point under the pointer.
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(world.xy(), {0, 0});
  if (!hit || !hit.collider) return;
  const engine::GameObject& touched = hit.collider->gameObject();
  if (!touched.CompareTag("Mascota") || touched.layer() != kPetFigureLayer) return;
  // A selected UI object drops the step before any need or counter changes.
  if (engine::EventSystem* events = engine::EventSystem::current();
      events && events->currentSelectedGameObject())
    return;
  if (engine::Animator* animator = PetAnimator.Get()) {
    animator->ResetTrigger("MovingBody");
    animator->SetTrigger(soap ? "WashingPet" : "PetLoved");
  }
  ScriptManager* registry = SceneRegistry();
  if (Sonidos* sounds = registry ? registry->sonidos.Get() : nullptr) {
    if (soap)
      sounds->ReproduceSonidoBanando();
    else
      sounds->ReproduceSonidoAcariciando();
  }
  if (DataInicialization* data = registry ? registry->dataInit.Get() : nullptr) {
    // A reference into the shared data: assigning it below changes the pet's own hygiene or
    // health.
    float& need = soap ? data->higiene : data->salud;
    const CareStep step = CareStepOn(need, contador, soap);
    need = step.need;
    contador = step.contador;
    if (step.paysPoint) {
      if (engine::GameObject* label = CanvasChild("SumaPointsText")) label->SetActive(true);
      GrantExperience(*this, 1);  // the header shows the point, and a level reached, at once
    }
  }
  engine::ParticleSystem* particles = (soap ? parti_burbujas : parti_corazon).Get();
  if (!particles) return;
  // A stopped effect is only started, where it stands; later steps move it to the touched point,
  // the hearts 3 units higher.
  if (!particles->isPlaying()) {
    particles->Play();
  } else {
    particles->transform().SetPosition({hit.point.x, hit.point.y + (soap ? 0.0f : 3.0f), 0});
  }
}

void ItemDataCare::OnEndDrag(const engine::PointerEventData& data) {
  // The position is set after the parent, because SetParent alone would leave the tool at the drop
  // point.
  if (engine::GameObject* parent = Parent.Get()) {
    transform().SetParent(&parent->transform(), true);
    transform().SetPosition(parent->transform().position());
  }
  transform().SetLocalScale({1, 1, 1});
  if (engine::GameObject* cancel = botonCancel.Get()) cancel->SetActive(true);
  const float w = static_cast<float>(engine::Screen::width()),
              h = static_cast<float>(engine::Screen::height());
  Selling* selling = SceneSelling();
  // The tool and the cancel button are restored by now, so a drop away from the bar can simply end
  // here.
  if (!selling || !BelowBarLine(data.position.y, h)) return;
  if (InRegisterZone(data.position.x, w)) selling->ShowRefusal("label_cant_sell_item", picture);
  if (InGiftZone(data.position.x, w)) selling->ShowRefusal("label_cant_send_item", picture);
  HoverZone(selling->registerCashMachine[1], false);
}

}  // namespace game
