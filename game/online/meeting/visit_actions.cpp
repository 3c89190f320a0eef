/*
 * Carries out the actions two pets can share during a visit and steps through the pages of the
 * visit missions panel. BuildVisitActionPanel wires six buttons to AccionesVisita: five lead to
 * Pay with a different VisitAction row, the sixth to Salir. Pay changes the house data, triggers
 * both pets' animators, ends the meeting through Close and then saves; Salir animates and closes
 * without touching the house data. Start has to run first, because the player's pet is reached
 * through the ScriptManager found there. ArrowsMisionesVisitas stores no page index and reads its
 * position from which page object is active.
 */
#include "game/online/meeting/visit_actions.h"

#include <string>
#include <tuple>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/online/account/title_widgets.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/visiting.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/life/pet_animator_names.h"

namespace game {

// This row adds one to numfelizvecino, gives 3 health, holds the bodies still and plays the coin
// sound once; the other four rows play it twice.
const VisitAction AccionesVisita::kFeliz{
    &DataInicialization::numfelizvecino, "HugPet", "HugPetN", 3, true, 1};
const VisitAction AccionesVisita::kBeso{
    &DataInicialization::numbesosvecino, "KissPet", "KissPetN", 3.5f, true, 2};
// With holdsBodiesStill false, here and in the two rows below, Pay sends the triggers before it
// gives any reward and leaves the rigid bodies alone.
const VisitAction AccionesVisita::kBaile{
    &DataInicialization::numbailevecino, "JumpingPet", "JumpingPetN", 4.3f, false, 2};
const VisitAction AccionesVisita::kPelear{
    &DataInicialization::numpeleasvecino, "FightPet", "FightPetN", 5.4f, false, 2};
const VisitAction AccionesVisita::kBanar{
    &DataInicialization::numbanovecino, "WashPet", "WashPetN", 5.4f, false, 2};

namespace {

engine::GameObject* Tagged(const engine::Runtime& world, const char* tag) {
  return world.FindWithTag(tag);
}

// Follows registry, pet and animation driver to the animator; a missing link at any step gives
// null, which Trigger accepts.
engine::Animator* PlayersMachine(const ScriptManager* registry) {
  const InteractuablePetController* pet = registry ? registry->interactPet.Get() : nullptr;
  const PetAnimationsManager* driver = pet ? pet->petAnimatorManager.Get() : nullptr;
  return driver ? driver->MascotaAnimator.Get() : nullptr;
}

// A missing animator is skipped, so one absent pet does not stop the other from animating. The
// movement trigger is reset first so that it is not left pending beside the new one.
void Trigger(engine::Animator* machine, const char* trigger) {
  if (!machine) return;
  machine->ResetTrigger(pet_anim::kMovingBody);
  machine->SetTrigger(trigger);
}

}  // namespace

void AccionesVisita::Start() {
  if (engine::Runtime* world = runtime()) {
    inicializa = world->FindObjectOfType<DataInicialization>();
    scriptManager = world->FindObjectOfType<ScriptManager>();
  }
  // BuildVisitActionPanel has already set the panel; the fallback serves a component placed
  // without one, and Close then hides the component's own object.
  if (!PanelAcciones) PanelAcciones = &gameObject();
}

// The two pets are found in different ways: the player's through the script manager, the visited
// one by its tag, with the animator expected on the tagged object itself.
void AccionesVisita::StartAnimations(const char* playerTrigger, const char* visitedTrigger) {
  Trigger(PlayersMachine(scriptManager.Get()), playerTrigger);
  engine::GameObject* visited = Tagged(*runtime(), "MascotaForanea");
  Trigger(visited ? visited->GetComponent<engine::Animator>() : nullptr, visitedTrigger);
}

// Makes both bodies kinematic, so physics forces no longer move them, and switches off their
// ground collider objects. A pet, body or collider that is absent is skipped on its own, and the
// rest is still handled.
void AccionesVisita::HoldBodiesStill() {
  for (const char* tag : {"Mascota", "MascotaForanea"}) {
    engine::GameObject* figure = Tagged(*runtime(), tag);
    if (!figure) continue;
    if (auto* body = figure->GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(true);
    if (engine::Transform* ground = figure->transform().Find("PetTop/ColliderSuelo"))
      ground->gameObject().SetActive(false);
  }
}

// Without house data this returns before any change, so the counter stays as it was and the panel
// stays open. The remaining services are optional: if one is missing, its display or sound is
// skipped and the payment continues.
void AccionesVisita::Pay(const VisitAction& action) {
  DataInicialization* data = HouseData(*this);
  if (!data) return engine::Log::Warning("visit action: no house data in this scene; nothing is paid");
  // The row holds a pointer to a member, so this one line raises whichever counter belongs to the
  // chosen action.
  ++(data->*action.counter);
  // Both bounds can be drawn: 10 to 39 coins and 5 to 19 experience. The results stay in members
  // because they are used for the labels and again for the totals.
  coinsRandom = draw(kCoinsLow, kCoinsHigh);
  xpRandom = draw(kXpLow, kXpHigh);
  // Exactly one of the two StartAnimations calls in this method runs. Actions that hold the bodies
  // still get their triggers further down, after the bodies are fixed and the stats refreshed.
  if (!action.holdsBodiesStill) StartAnimations(action.playerTrigger, action.visitedTrigger);
  if (action.holdsBodiesStill) HoldBodiesStill();
  inicializa = data;
  data->salud += action.health;  // no upper limit here
  if (engine::GameObject* points = data->sumaPointsTextGO.Get()) {
    // The text is written before the object is activated, so it does not appear with the previous
    // amount. A draw of 12 reads "+12".
    if (auto* text = points->GetComponent<engine::Text>()) text->SetText("+" + std::to_string(xpRandom));
    points->SetActive(true);
  }
  if (Experience* experience = engine::FindService<Experience>(*this)) experience->ActualizaXP(xpRandom);
  // This refresh comes after the health was added but before the coins are; the loop below
  // refreshes again once the coins are in.
  data->ActualizaStatsUI();
  if (action.holdsBodiesStill) StartAnimations(action.playerTrigger, action.visitedTrigger);
  if (CoinsLabel* label = engine::FindService<CoinsLabel>(*this))
    label->ShowCoinsLabel(" +" + std::to_string(coinsRandom));
  // The coin total is reached through a static accessor that is written to directly, not through
  // the data instance.
  DataInicialization::coins() += coinsRandom;
  // A row with coinSounds 2 asks for two sounds and refreshes the stats twice. The refresh does
  // not depend on a Sonidos being found, but a row with 0 would skip it after the coins were
  // added.
  for (int i = 0; i < action.coinSounds; ++i) {
    if (Sonidos* sounds = Sonidos::Find()) sounds->ReproduceSonidoCoin();
    data->ActualizaStatsUI();
  }
  for (const engine::Ref<engine::GameObject>& coin : data->monedasRoom)
    if (engine::GameObject* shown = coin.Get()) shown->SetActive(true);
  Close();
  // Saved at once: leaving the visited home before another save would lose the pay and the counter.
  data->GuardarJuego();
}

// Uses the same animation path as the paid actions but skips Pay, so there is no draw, no counter
// and no save.
void AccionesVisita::Salir() {
  StartAnimations("HappyToVisit", "HappyToVisitBackwards");
  Close();
}

// Shared ending of Pay and Salir. Each step looks up its own target and tolerates its absence, so
// the meeting flag is cleared even when the inventory screen or the gifts object is not in the
// scene.
void AccionesVisita::Close() {
  if (ScriptManager* registry = scriptManager.Get())
    if (InteractuablePetController* pet = registry->interactPet.Get()) pet->puedeInteractuar = true;
  if (InventoryScreen* screen = engine::FindService<InventoryScreen>(*this))
    screen->RoomIndexButtonClickable(true);
  if (engine::GameObject* panel = PanelAcciones.Get()) panel->SetActive(false);
  if (GetGifts* gifts = runtime()->FindObjectOfType<GetGifts>()) gifts->SwitchImagenBloqueadora(false);
  // The meeting ends here too: after a fight, a wash or the wave no animation state clears it.
  GameManager::Current().estaSaludandoVisita = false;
}

// ---- the missions panel's pages ----

namespace {

void Show(const engine::Ref<engine::GameObject>& page, bool shown) {
  if (engine::GameObject* object = page.Get()) object->SetActive(shown);
}

// Reads the page's own active flag, not that of its parents, so the current page is still
// recognised while the panel around it is hidden. An unset page counts as not shown.
bool Shown(const engine::Ref<engine::GameObject>& page) {
  const engine::GameObject* object = page.Get();
  return object && object->activeSelf();
}

void Look(const engine::Ref<engine::Image>& arrow, const std::shared_ptr<engine::Sprite>& picture) {
  if (engine::Image* image = arrow.Get()) image->SetSprite(picture);
}

}  // namespace

// Moves one page along Hug, Kiss, Dance, Fight, Bath. Bath has no row of its own, so pressing on
// the last page changes nothing.
void ArrowsMisionesVisitas::Atras() {
  using Page = engine::Ref<engine::GameObject> ArrowsMisionesVisitas::*;
  // Tested in this order: the page shown, the one that shows next, the ones hidden.
  struct Move {
    Page from, to;
    // Rows that hide three pages fill the fourth place with nullptr, which the loop skips.
    std::array<Page, 4> hides;
  };
  // The later rows do not list Hug among the pages to hide: a row is reached only when the pages
  // of the rows before it are not shown.
  static const Move kMoves[] = {
      {&ArrowsMisionesVisitas::Hug,
       &ArrowsMisionesVisitas::Kiss,
       {&ArrowsMisionesVisitas::Dance, &ArrowsMisionesVisitas::Fight, &ArrowsMisionesVisitas::Bath,
        &ArrowsMisionesVisitas::Hug}},
      {&ArrowsMisionesVisitas::Kiss,
       &ArrowsMisionesVisitas::Dance,
       {&ArrowsMisionesVisitas::Kiss, &ArrowsMisionesVisitas::Fight, &ArrowsMisionesVisitas::Bath, nullptr}},
      {&ArrowsMisionesVisitas::Dance,
       &ArrowsMisionesVisitas::Fight,
       {&ArrowsMisionesVisitas::Kiss, &ArrowsMisionesVisitas::Dance, &ArrowsMisionesVisitas::Bath, nullptr}},
      {&ArrowsMisionesVisitas::Fight,
       &ArrowsMisionesVisitas::Bath,
       {&ArrowsMisionesVisitas::Kiss, &ArrowsMisionesVisitas::Dance, &ArrowsMisionesVisitas::Fight, nullptr}},
  };
  // Only the first matching row may run. Without the return, Hug would show Kiss, the next row
  // would then find Kiss shown and go on to Dance, and one press would run through to Bath.
  for (const Move& move : kMoves) {
    if (!Shown(this->*move.from)) continue;
    Show(this->*move.to, true);
    for (Page hidden : move.hides)
      if (hidden) Show(this->*hidden, false);
    // Moving from Fight to Bath gives this arrow the end picture. The opposite arrow gets the
    // movable one, since the page just left lies in its direction.
    Look(BotonAtras, move.to == &ArrowsMisionesVisitas::Bath ? Arrows[0] : Arrows[1]);
    Look(BotonSig, Arrows[1]);
    return;
  }
}

// The mirror of Atras, walking from Bath back to Hug; Hug has no row, so the press does nothing
// there.
void ArrowsMisionesVisitas::Siguiente() {
  using Page = engine::Ref<engine::GameObject> ArrowsMisionesVisitas::*;
  struct Move {
    Page from, to;
    std::array<Page, 4> hides;
  };
  // With Dance shown, the Kiss row is passed over and the Dance row shows Kiss, then hides Hug,
  // Fight, Bath and Dance itself.
  static const Move kMoves[] = {
      {&ArrowsMisionesVisitas::Kiss,
       &ArrowsMisionesVisitas::Hug,
       {&ArrowsMisionesVisitas::Dance, &ArrowsMisionesVisitas::Fight, &ArrowsMisionesVisitas::Bath,
        &ArrowsMisionesVisitas::Kiss}},
      {&ArrowsMisionesVisitas::Dance,
       &ArrowsMisionesVisitas::Kiss,
       {&ArrowsMisionesVisitas::Hug, &ArrowsMisionesVisitas::Fight, &ArrowsMisionesVisitas::Bath,
        &ArrowsMisionesVisitas::Dance}},
      {&ArrowsMisionesVisitas::Fight,
       &ArrowsMisionesVisitas::Dance,
       {&ArrowsMisionesVisitas::Kiss, &ArrowsMisionesVisitas::Fight, &ArrowsMisionesVisitas::Bath, nullptr}},
      {&ArrowsMisionesVisitas::Bath,
       &ArrowsMisionesVisitas::Fight,
       {&ArrowsMisionesVisitas::Kiss, &ArrowsMisionesVisitas::Dance, &ArrowsMisionesVisitas::Bath, nullptr}},
  };
  for (const Move& move : kMoves) {
    if (!Shown(this->*move.from)) continue;
    Show(this->*move.to, true);
    for (Page hidden : move.hides)
      if (hidden) Show(this->*hidden, false);
    // Only the step from Kiss to Hug reaches this arrow's end; a step from Bath to Fight leaves
    // both arrows movable.
    Look(BotonSig, move.to == &ArrowsMisionesVisitas::Hug ? Arrows[0] : Arrows[1]);
    Look(BotonAtras, Arrows[1]);
    return;
  }
}

// ---- the panel ----

void BuildVisitActionPanel(engine::Transform& canvas) {
  using ui::Place;
  engine::GameObject& panel =
      ui::MakePanel(canvas, AccionesVisita::kPanel, Place::At(0.5f, 1, 1000, 190, 0, -650));
  auto& actions = panel.AddComponent<AccionesVisita>();
  actions.PanelAcciones = &panel;
  // The button callbacks hold this reference by value and check it on each press, so a press after
  // the component is gone does nothing.
  const engine::Ref<AccionesVisita> owner(actions);
  using Press = void (AccionesVisita::*)();
  // The positions are 160 apart, from -400 to 400, which leaves 20 between buttons 140 wide. A new
  // button needs its own tuple and a free position.
  for (const auto& [name, picture, x, press] :
       {std::tuple{"Hug", "UI/MeetHug", -400.0f, Press{&AccionesVisita::Feliz}},
        std::tuple{"Kiss", "UI/MeetKiss", -240.0f, Press{&AccionesVisita::Beso}},
        std::tuple{"Dance", "UI/MeetDance", -80.0f, Press{&AccionesVisita::Baile}},
        std::tuple{"Fight", "UI/MeetFight", 80.0f, Press{&AccionesVisita::Pelear}},
        std::tuple{"Bath", "UI/MeetBath", 240.0f, Press{&AccionesVisita::Banar}},
        std::tuple{"Leave", "UI/MeetBye", 400.0f, Press{&AccionesVisita::Salir}}}) {
    engine::Button& button =
        *title::PictureButton(panel.transform(), name, Place::At(0.5f, 0.5f, 140, 140, x, 0), picture).button;
    title::OnClick(button, [owner, press] {
      if (AccionesVisita* a = owner.Get()) (a->*press)();
    });
  }
  // The panel starts hidden; whatever opens the meeting has to activate it.
  panel.SetActive(false);
}

}  // namespace game
