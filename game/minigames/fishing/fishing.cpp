/*
 * Runs a loop of cast, wait, bite and reel-in driven by taps. Update hands an allowed tap to
 * TapHandling, which flips anzueloEnAgua and either casts or pulls out. A cast starts EscogePez,
 * which waits, picks an item and opens the catch window in PermiteSacarPez. A pull inside that
 * window leads to the reward and the inventory, a missed one to the escape panel. The hook
 * component shares two flags with the spot: puedeLanzarAnzuelo blocks taps during the flight,
 * sacandoAnzuelo during the reel-in.
 */
#include "game/minigames/fishing/fishing.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/field_table.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time_state.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/motions.h"
#include "game/core/world/sonidos.h"
#include "game/house/rooms/room_navigation.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/minigames/digging/dig_lists.h"
#include "game/online/social/get_gifts.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/shop/rewards.h"

namespace game {
namespace {

std::string Label(std::string_view key) {
  return CurrentLanguage::Table().getString(std::string(key));
}

// This helper and Show do nothing on an empty Ref, so a text or panel may be left unwired.
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.Get();
  return o && o->activeInHierarchy();
}

engine::Animator* PetMachine() {
  PetAnimationsManager* driver = engine::FindObjectOfType<PetAnimationsManager>();
  return driver ? driver->MascotaAnimator.Get() : nullptr;
}

// Near its end the state hands the pet back to its fishing pose.
void BackToFishingPose(engine::Animator& animator, const engine::AnimatorStateInfo& state, const char* own) {
  // normalizedTime counts in lengths of the state, so a two-second state passes this test after
  // 1.8 s.
  if (state.normalizedTime <= 0.9f) return;
  engine::Animator* machine = &animator;
  // The triggers go to the pet's own machine if a parent holds one, otherwise to the animator that
  // runs this state.
  if (auto* driver = animator.gameObject().GetComponentInParent<PetAnimationsManager>())
    if (engine::Animator* pet = driver->MascotaAnimator.Get()) machine = pet;
  machine->ResetTrigger(own);
  machine->SetTrigger("Fishing");
}

}  // namespace

// Matching is exact and case-sensitive. A kind outside the six names gets kNone, and
// MuestraRewardPez then adds the item to no inventory.
CatchDelivery DeliveryOfKind(std::string_view kind) {
  using I = CatchDelivery::Inventory;
  if (kind == "decoration" || kind == "decoration2") return {I::kBag, "label_bad_luck_fishing"};
  if (kind == "clothes" || kind == "clothes2") return {I::kCloset, "label_bad_luck_fishing"};
  if (kind == "food" || kind == "food2") return {I::kPantry, "label_fish_caught"};
  return {};
}

// The hook.

void LanzarAnzuelo::Awake() {
  // Equal parts of 0.7071 make a unit vector at 45 degrees, so magnitude alone sets the strength:
  // at 6, each axis gets an impulse of about 4.24.
  const float half = 0.70710678f;
  direction = {half, half};
  rb = gameObject().GetComponent<engine::Rigidbody2D>();
  colisionador = gameObject().GetComponent<engine::CircleCollider2D>();
}

void LanzarAnzuelo::Start() {
  fishing = runtime()->FindObjectOfType<Fishing>();
}

void LanzarAnzuelo::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("magnitude", magnitude);
  visit("velocidadLerp", velocidadLerp);
}

Flotacion* LanzarAnzuelo::Bobbing() const {
  return gameObject().GetComponent<Flotacion>();
}

// Needs a dynamic body, since a static one ignores the impulse; Cast sees to that first. The
// collider must be on for the water to report the landing.
void LanzarAnzuelo::Lanzar() {
  if (Flotacion* bob = Bobbing()) bob->velocidad = Fishing::kCastBobbing;
  if (engine::CircleCollider2D* collider = colisionador.Get()) collider->SetEnabled(true);
  if (engine::Rigidbody2D* body = rb.Get())
    body->AddRelativeForce(direction * magnitude, engine::ForceMode2D::kImpulse);
}

// Only raises the flag. Update moves the hook over the following frames and clears the flag near
// the rest point.
void LanzarAnzuelo::Sacar() {
  sacandoAnzuelo = true;
}

// Ends the flight: taps are allowed again, bobbing starts, and the static body stops gravity from
// pulling the hook further down. The other collider is not examined, so any trigger contact counts
// as the landing.
void LanzarAnzuelo::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
  if (Sonidos* sonidos = Sonidos::Find()) sonidos->ReproduceSonidoSplashAnzuelo();
  if (Fishing* spot = fishing.Get()) spot->puedeLanzarAnzuelo = true;
  if (Flotacion* bob = Bobbing()) bob->SetEnabled(true);
  if (engine::Rigidbody2D* body = rb.Get()) body->SetBodyType(engine::RigidbodyType2D::kStatic);
}

void LanzarAnzuelo::Update() {
  if (!sacandoAnzuelo) return;
  // With its collider off, the hook cannot set off another landing while it is drawn back through
  // the water.
  if (engine::CircleCollider2D* collider = colisionador.Get()) collider->SetEnabled(false);
  if (Flotacion* bob = Bobbing()) bob->SetEnabled(false);
  // Set again on each frame of the reel-in because Fishing makes the body dynamic right after
  // calling Sacar, and gravity would then work against the movement below.
  if (engine::Rigidbody2D* body = rb.Get()) body->SetBodyType(engine::RigidbodyType2D::kStatic);
  const engine::GameObject* rest = anzueloStartPos.Get();
  if (!rest) return;
  const engine::Vector3 from = transform().position(), to = rest->transform().position();
  // The hook covers a share of the remaining distance: at 60 frames a second and a speed of 4,
  // about 6.7 percent per frame. The cap at 1 prevents overshooting when a long frame, say 0.5 s,
  // would give 2.
  const float k = std::min(1.0f, engine::Time::deltaTime() * velocidadLerp);
  transform().SetPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, 0});
  // The steps shrink as the hook gets closer, so half a unit counts as arrived instead of waiting
  // for an exact match.
  if (engine::Vector3::Distance(transform().position(), to) <= 0.5f) {
    sacandoAnzuelo = false;
    if (engine::CircleCollider2D* collider = colisionador.Get()) collider->SetEnabled(true);
  }
}

// The spot.

void Fishing::Start() {
  if (engine::GameObject* pet = runtime()->FindWithTag("Mascota"))
    if (pet->transform().childCount() > 2)
      if (engine::Transform* body = pet->transform().GetChild(2); body && body->childCount() > 12)
        body->GetChild(12)->gameObject().SetActive(false);
  GameManager::Current().yaSaludo = true;
  peces = ParseItemList(DataTables::Current().peces, "fishing");
  // A rejected list closes the spot without stopping it: closedByList makes Update skip the taps
  // while the line still follows the hook.
  if (const ListCheck check = CheckCatchList(peces); !check.usable) {
    closedByList = true;
    engine::Log::Error("The fishing spot cannot open: " + check.problem);
    Show(panelListaRota, true);
    if (GetGifts* gifts = runtime()->FindObjectOfType<GetGifts>()) gifts->SwitchImagenBloqueadora(true);
  }
  scriptManager = SceneRegistry(*this);
  StartCoroutine(ActivaFishing());
  // The scene must have set anzuelo by now. Otherwise lanzarAnzuelo stays empty and the bobbing
  // and body helpers do nothing.
  if (engine::GameObject* hook = anzuelo.Get()) lanzarAnzuelo = hook->GetComponent<LanzarAnzuelo>();
  puedeLanzarAnzuelo = true;
  anzueloEnAgua = false;
  InstructionTexts();
  if (engine::Animator* machine = PetMachine()) machine->SetLayerWeight(4, 0);
  SetLine(HiloCafe);
}

void Fishing::InstructionTexts() {
  SetText(instrucciones1, Label("label_tap_to_cast"));
  SetText(instrucciones2, Label("label_tap_to_caught"));
}

void Fishing::Trigger(const char* name, bool set) {
  if (engine::Animator* machine = PetMachine()) set ? machine->SetTrigger(name) : machine->ResetTrigger(name);
}

engine::Task Fishing::ActivaFishing() {
  co_await engine::WaitForSeconds(1);
  Trigger("Fishing");
  if (engine::Button* cancel = botonCancelar.Get()) cancel->SetInteractable(true);
  GameManager::Current().enMinijuego = true;
  BobbingOn(false);
  if (engine::GameObject* hook = anzuelo.Get())
    hook->transform().SetLocalPosition({-0.6684214f, 0.09504688f, 0});
  RedrawWornWig();
}

// Gives the worn wig new sorting orders for this scene. If the wig's second child has parts of its
// own, they are ordered one by one; otherwise the wig's own picture gets 90.
void Fishing::RedrawWornWig() {
  engine::GameObject* pet = runtime()->FindWithTag("Mascota");
  engine::Transform* slot = pet ? pet->transform().Find("PetHead/PetWig") : nullptr;
  if (!slot || slot->childCount() == 0) return;
  engine::Transform& wig = *slot->GetChild(0);
  engine::Transform* second = wig.childCount() > 1 ? wig.GetChild(1) : nullptr;
  if (second && second->childCount() > 0) {
    // Orders by child position: 90 to 94 rank above the scene's rod at 70 and line at 69, while 65
    // to 68 rank below both. A wig with four parts uses just the first four values, and parts
    // after the ninth keep their order.
    const int orders[] = {90, 91, 92, 93, 65, 66, 67, 68, 94};
    for (int i = 0; i < 9 && i < second->childCount(); ++i)
      if (auto* part = second->GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>())
        part->SetSortingOrder(orders[i]);
    if (auto* group = second->gameObject().GetComponent<engine::SortingGroup>()) group->SetEnabled(false);
    if (auto* box = second->gameObject().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  } else if (auto* picture = wig.gameObject().GetComponent<engine::SpriteRenderer>()) {
    picture->SetSortingOrder(90);
  }
  if (second)
    if (auto* picture = second->gameObject().GetComponent<engine::SpriteRenderer>())
      picture->SetSortingOrder(68);
}

void Fishing::Update() {
  FollowLine();
  if (closedByList) return;
  TapHandling();
}

// A tap counts only if no blocking image is shown, no UI object is selected, the button went down
// in this frame and the hook is neither flying nor being drawn back.
bool Fishing::TapAllowed() const {
  if (GetGifts* gifts = runtime()->FindObjectOfType<GetGifts>(); gifts && Shown(gifts->imagenBloqueadora))
    return false;
  if (const engine::EventSystem* events = engine::EventSystem::current();
      events && events->currentSelectedGameObject())
    return false;
  if (!engine::Input::GetMouseButtonDown(0) || !puedeLanzarAnzuelo) return false;
  // PullOut sets puedeLanzarAnzuelo before the hook has returned, so this flag is what holds off a
  // new cast until it arrives.
  if (const LanzarAnzuelo* hook = lanzarAnzuelo.Get(); hook && hook->sacandoAnzuelo) return false;
  return !Shown(imgBloqueadoraFishing);
}

void Fishing::TapHandling() {
  if (!TapAllowed()) return;
  // Ends the running wait: a tap before the bite cancels the draw in EscogePez, and a tap inside
  // the window cancels the escape in PermiteSacarPez.
  StopAllCoroutines();
  anzueloEnAgua = !anzueloEnAgua;
  if (anzueloEnAgua)
    Cast();
  else
    PullOut();
}

void Fishing::Cast() {
  Trigger("ThrowBait");
  BodyType(true);
  if (LanzarAnzuelo* hook = lanzarAnzuelo.Get()) hook->Lanzar();
  // Stays false until the hook's OnTriggerEnter2D sets it, so a second tap in mid-flight is not
  // taken as a pull.
  puedeLanzarAnzuelo = false;
  StartCoroutine(EscogePez());
}

void Fishing::PullOut() {
  Trigger("GetBait");
  puedeLanzarAnzuelo = true;
  Show(tapAlert, false);
  BobbingOn(false);
  if (LanzarAnzuelo* hook = lanzarAnzuelo.Get()) hook->Sacar();
  BodyType(true);
  SetLine(HiloCafe);
  // True only while the catch window is open, so a pull before the bite brings the hook back
  // without a fish.
  if (permitidoSacarPez) {
    MuestraPescado();
    permitidoSacarPez = false;
  }
}

// Clears the permission first so that none carries over from an earlier cast. The draw relies on
// Int leaving out its upper bound: with three entries, index 3 would lie past the end.
engine::Task Fishing::EscogePez() {
  permitidoSacarPez = false;
  co_await engine::WaitForSeconds(static_cast<float>(RunRandom().Int(5, 15)));
  // Entry 0 is never drawn; the list was checked to hold two entries when the spot opened.
  if (peces.size() >= 2)
    pezElegido = peces[static_cast<std::size_t>(RunRandom().Int(1, static_cast<int>(peces.size())))];
  BobbingSpeed(kBiteBobbing);
  Trigger("Fishing", false);
  Trigger("GetBiteFish");
  co_await PermiteSacarPez();
}

// The code after the 1.5 s wait is the escape, reached only if no tap stopped the coroutine. It
// undoes the cast without PullOut: bobbing off, hook drawn back, line in its usual colour.
engine::Task Fishing::PermiteSacarPez() {
  SetLine(HiloRojo);
  Show(tapAlert, true);
  permitidoSacarPez = puedeLanzarAnzuelo = true;
  co_await engine::WaitForSeconds(lapsoSacarPez);
  Show(tapAlert, false);
  // Both flags drop before the one-frame wait, so a tap in that frame can neither land the fish
  // nor start a cast.
  puedeLanzarAnzuelo = permitidoSacarPez = false;
  BobbingSpeed(kCastBobbing);
  co_await engine::NextFrame();
  Trigger("GetBiteFish", false);
  Trigger("Fishing");
  EstadoPanelPezEscape(true);
  puedeLanzarAnzuelo = true;
  BobbingOn(false);
  if (LanzarAnzuelo* hook = lanzarAnzuelo.Get()) hook->Sacar();
  BodyType(true);
  // The hook was in the water until now, so this flips the flag to false and the next tap casts.
  anzueloEnAgua = !anzueloEnAgua;
  SetLine(HiloCafe);
}

void Fishing::MuestraPescado() {
  MuestraRewardPez();
  if (Sonidos* sonidos = Sonidos::Find()) sonidos->ReproduceSonidoTesoro();
  anzueloEnAgua = false;
  puedeLanzarAnzuelo = true;
}

// Looks the drawn id up in the catalogue, fills the reward panel, stores the item by its kind and
// opens the panel last, once its text is set.
void Fishing::MuestraRewardPez() {
  Item* item = ItemDB::Catalogue().InitDatabaseItem(pezElegido);
  // PullOut has just set GetBait, so it is cleared here to let Fishing take over. This comes
  // before the item check, so an unknown id still returns the pet to its pose.
  Trigger("GetBait", false);
  Trigger("GetBiteFish", false);
  Trigger("Fishing");
  if (!item) {
    engine::Log::Warning("The catch " + std::to_string(pezElegido) +
                         " is not in the catalogue; it is not delivered");
    return;
  }
  Rewards* rewards = runtime()->FindObjectOfType<Rewards>();
  if (rewards && item->ObjetoRoot()) rewards->InicializaPanelRewards(*item->ObjetoRoot());
  const CatchDelivery delivery = DeliveryOfKind(item->Inventory);
  if (Inventario* inventario = runtime()->FindObjectOfType<Inventario>()) {
    using I = CatchDelivery::Inventory;
    if (delivery.inventory == I::kBag) inventario->AddItemInventory(pezElegido);
    if (delivery.inventory == I::kCloset) inventario->AddItemCloset(pezElegido);
    if (delivery.inventory == I::kPantry) inventario->AddItemFood(pezElegido);
  }
  // Tested after the inventory step, so a catch can be stored even where there is no Rewards
  // object to show it.
  if (!rewards) return;
  SetText(rewards->descriptionRP, Label(delivery.description));
  rewards->EstadoPanelRewards(true);
}

// The blocking image follows the panel, and TapAllowed refuses taps while it is shown, so no cast
// happens behind open instructions.
void Fishing::EstadoPanelInstrucciones(bool estado) {
  Show(panelInstrucciones, estado);
  Show(imgBloqueadoraFishing, estado);
  InstructionTexts();
  Trigger("Fishing");
  if (engine::Animator* machine = PetMachine()) machine->SetLayerWeight(4, 0);
}

void Fishing::EstadoPanelPezEscape(bool estado) {
  Show(panelPezEscapo, estado);
  Show(imgBloqueadoraFishing, estado);
  SetText(seFuePezText, Label("label_fish_got_away"));
}

void Fishing::Cancelar() {
  if (RoomNavigation* navigation = runtime()->FindObjectOfType<RoomNavigation>()) navigation->GoToCity();
}

void Fishing::SetLine(engine::Color colour) {
  if (engine::LineRenderer* line = HiloCanaR.Get()) line->color = colour;
}

// Runs on each Update, since the hook moves in flight, while bobbing and on the way back. It needs
// the line, the rod's tip and the hook, and leaves the line as it was if one is missing.
void Fishing::FollowLine() {
  engine::LineRenderer* line = HiloCanaR.Get();
  const engine::GameObject* tip = puntaCana.Get();
  const engine::GameObject* hook = anzuelo.Get();
  if (!line || !tip || !hook) return;
  line->SetPositions({tip->transform().position(), hook->transform().position()});
}

void Fishing::BobbingSpeed(float speed) {
  if (const LanzarAnzuelo* hook = lanzarAnzuelo.Get())
    if (Flotacion* bob = hook->Bobbing()) bob->velocidad = speed;
}

void Fishing::BobbingOn(bool on) {
  if (const LanzarAnzuelo* hook = lanzarAnzuelo.Get())
    if (Flotacion* bob = hook->Bobbing()) bob->SetEnabled(on);
}

void Fishing::BodyType(bool dynamic) {
  if (const LanzarAnzuelo* hook = lanzarAnzuelo.Get())
    if (engine::Rigidbody2D* body = hook->rb.Get())
      body->SetBodyType(dynamic ? engine::RigidbodyType2D::kDynamic : engine::RigidbodyType2D::kStatic);
}

// Called repeatedly while the throw's state plays, so the hand-over is requested again until the
// machine leaves the state.
void ThrowBaitBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                       int /*layerIndex*/) {
  BackToFishingPose(animator, state, "ThrowBait");
}

void GetBaitFishingBehaviour::OnStateUpdate(engine::Animator& animator,
                                            const engine::AnimatorStateInfo& state, int /*layerIndex*/) {
  BackToFishingPose(animator, state, "GetBait");
}

}  // namespace game
