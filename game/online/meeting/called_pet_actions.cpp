/*
 * Builds a hidden strip of four picture buttons for acting with a called pet, and runs the
 * component that sits on it. OfScene finds that component again through the canvas and the panel
 * name the builder used. ActivInteractuar makes two pets touchable after a wait, reaching one of
 * them through the script manager that Start looks up.
 */
#include "game/online/meeting/called_pet_actions.h"

#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/script_manager.h"
#include "game/online/account/title_widgets.h"
#include "game/pet/life/interactuable_pet_controller.h"

namespace game {

void AccionesVisitaHome::Start() {
  if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
}

engine::Task AccionesVisitaHome::ActivInteractuar() {
  co_await engine::WaitForSeconds(kTouchableAfter);
  if (ScriptManager* registry = scriptManager.Get())
    if (InteractuablePetController* pet = registry->interactPet.Get()) pet->puedeInteractuar = true;
  // The tagged pet is looked up after the wait, so one that arrived meanwhile is included and one
  // that has gone is skipped.
  engine::GameObject* called = runtime() ? runtime()->FindWithTag("PetFriend") : nullptr;
  if (auto* controller = called ? called->GetComponent<InteractuablePetController>() : nullptr)
    controller->puedeInteractuar = true;
}

AccionesVisitaHome* AccionesVisitaHome::OfScene() {
  engine::Runtime* world = engine::Runtime::Current();
  engine::GameObject* canvas = world ? world->FindWithTag("Canvas") : nullptr;
  engine::Transform* panel = canvas ? canvas->transform().Find(kPanel) : nullptr;
  return panel ? panel->gameObject().GetComponent<AccionesVisitaHome>() : nullptr;
}

void BuildCalledPetActionPanel(engine::Transform& canvas) {
  using ui::Place;
  // A strip under the need bars, above the pets' heads: both pets stay in sight while the player picks.
  engine::GameObject& panel =
      ui::MakePanel(canvas, AccionesVisitaHome::kPanel, Place::At(0.5f, 1, 680, 170, 0, -650));
  auto& actions = panel.AddComponent<AccionesVisitaHome>();
  const engine::Ref<AccionesVisitaHome> owner(actions);
  using Press = void (AccionesVisitaHome::*)();
  // Centres 160 apart with buttons 140 wide leave gaps of 20; the row runs from -310 to 310,
  // inside the strip's 680.
  for (const auto& [name, picture, x, press] :
       {std::tuple{"Hug", "UI/MeetHug", -240.0f, Press{&AccionesVisitaHome::Abrazo}},
        std::tuple{"Kiss", "UI/MeetKiss", -80.0f, Press{&AccionesVisitaHome::Beso}},
        std::tuple{"Dance", "UI/MeetDance", 80.0f, Press{&AccionesVisitaHome::Baile}},
        std::tuple{"Fight", "UI/MeetFight", 240.0f, Press{&AccionesVisitaHome::Pelea}}}) {
    engine::Button& button =
        *title::PictureButton(panel.transform(), name, Place::At(0.5f, 0.5f, 140, 140, x, 0), picture).button;
    // The press holds a Ref, checked on each click, so nothing is called once the component is
    // gone.
    title::OnClick(button, [owner, press] {
      if (AccionesVisitaHome* a = owner.Get()) (a->*press)();
    });
  }
  panel.SetActive(false);
}

}  // namespace game
