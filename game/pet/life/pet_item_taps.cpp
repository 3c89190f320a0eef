// The controller's side of the pet's meetings with room items: the instant taps, the walk-to-item
// table, the walk and the arrival, and the two cancel operations.
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/scene_services.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time_state.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/item_kinds.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/life/pet_animator_names.h"
#include "game/pet/life/pet_house.h"

namespace game {
namespace {

constexpr float kAnyY = std::numeric_limits<float>::infinity();

enum class TapKind { kFood, kToy, kAnimate, kFloatingChair };

// One row of the walk-to-item table; later matches overwrite earlier ones.
struct ItemTapRow {
  int layer;
  bool needsHappy;
  std::string_view kind;  // "" any object
  float below;            // the object's y must be below this
  bool ownRoom;
  TapKind then;
};

// Every matching row runs, in this order. A layer 14 object at y -2 with an "AnimatedChair" first
// matches the row for any object below -1, if the pet isn't sad, and then the last row, which adds
// the chair's own steps. That last row is open to a sad pet as well.
constexpr ItemTapRow kItemTaps[] = {
    {11, false, "", -2, false, TapKind::kFood},
    {14, true, "Door", kAnyY, false, TapKind::kToy},
    {14, true, "ClickToAnimate", kAnyY, true, TapKind::kAnimate},
    {14, true, "DoorTreeHouse", kAnyY, true, TapKind::kToy},
    {14, true, "DoorIgloo", kAnyY, true, TapKind::kToy},
    {14, true, "DoorLava", kAnyY, true, TapKind::kToy},
    {14, true, "DoorRainbow", kAnyY, false, TapKind::kToy},
    {14, true, "DoorRainbowGarden", kAnyY, false, TapKind::kToy},
    {14, true, "", -1, false, TapKind::kToy},
    {14, false, "AnimatedChair", kAnyY, false, TapKind::kFloatingChair},
};

// Switched on at arrival with a toy or piece of furniture; the second list only in an own room.
constexpr std::string_view kArrivalKinds[] = {"Toy", "Chair",          "AnimatedChair", "Bathtub",
                                              "Bed", "ClickToAnimate", "Door"};
constexpr std::string_view kOwnRoomArrivalKinds[] = {
    "DoorTreeHouse",     "DoorIgloo", "DoorLava",   "DoorRainbow",
    "DoorRainbowGarden", "Bundle",    "PremiumBag", "CoinBag"};

// The height test is strict: food at y -2 doesn't match the first row, at -2.1 it does. The room,
// which needs a lookup of the house data, is asked only when the rest has passed.
bool Matches(const engine::Component& from, const ItemTapRow& row, const engine::GameObject& hit) {
  if (hit.layer() != row.layer) return false;
  if (row.needsHappy && GameManager::Current().estaTriste) return false;
  if (!row.kind.empty() && !HasItemKind(hit, row.kind)) return false;
  if (row.below != kAnyY && !(hit.transform().position().y < row.below)) return false;
  return !row.ownRoom || InOwnRoom(from);
}

engine::GameObject* Child(const engine::GameObject& object, std::string_view path) {
  engine::Transform* found = object.transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

void SetOrder(engine::GameObject& object, int order) {
  if (auto* r = object.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(order);
}

// An object that already has a body keeps it unchanged, material included, so repeated releases
// add no second one.
void GiveBody(engine::GameObject& object, const std::shared_ptr<engine::PhysicsMaterial2D>& material) {
  if (object.GetComponent<engine::Rigidbody2D>()) return;
  auto& body = object.AddComponent<engine::Rigidbody2D>();
  body.SetFreezeRotation(true);
  body.SetSharedMaterial(material);
}

void SetBoxCollider(engine::GameObject& object, bool on) {
  if (auto* box = object.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

// The registry's container wins over the tagged one. Null when there is neither, and callers then
// leave the object under its present parent.
engine::Transform* RoomItemContainer(const ScriptManager* registry) {
  if (registry && registry->itemsInRoom) return &registry->itemsInRoom->transform();
  engine::Runtime* world = engine::Runtime::Current();
  engine::GameObject* found = world ? world->FindWithTag(kRoomItemContainerTag) : nullptr;
  return found ? &found->transform() : nullptr;
}

// The Car or Piano on the seat's child "Trigger", by the item's kind text.
void SwitchRide(const engine::GameObject& item, bool on) {
  const auto* info = item.GetComponent<ObjetoInfo>();
  engine::GameObject* trigger = Child(item, "Trigger");
  if (!info || !trigger) return;
  if (info->itemType == "interactuableCar") EnableItemKind(*trigger, "Car", on);
  if (info->itemType == "interactuablePiano") EnableItemKind(*trigger, "Piano", on);
}

}  // namespace

// Sets the colour outright, so 0 gives the full white of an untinted sprite and 0.2 a grey of 0.8.
// It acts on the current target, so a highlight has to be cleared before target changes.
void InteractuablePetController::TintTarget(float fraction) {
  if (engine::GameObject* t = target.Get())
    if (auto* r = t->GetComponent<engine::SpriteRenderer>()) {
      const float v = 1 - fraction;
      r->SetColor({v, v, v, 1});
    }
}

// Only a tap on the pet itself cancels what it is doing. SueltaJugueteManos goes first and puts
// held food back in the room; AnulaAccionesMascota then finds comidaActual empty and doesn't
// release it a second time.
void InteractuablePetController::TappedWhileBusy(engine::GameObject* hit) {
  TintTarget(0);
  if (hit && hit->CompareTag("Mascota")) {
    SueltaJugueteManos();
    AnulaAccionesMascota();
  }
}

void InteractuablePetController::InstantTaps(engine::GameObject* hit) {
  if (!hit) return;
  const auto* info = hit->GetComponent<ObjetoInfo>();
  Sonidos* sounds = Sonidos::Find();
  if (info && info->nombre.find("Poop") != std::string::npos && InOwnRoom(*this)) {
    if (sounds) sounds->ReproduceSonidoCoin();
    // Read before Destroy, since the coin appears where the dropping was.
    const engine::Vector3 at = hit->transform().position();
    if (engine::GameObject* coin = coinInstance.Get())
      engine::Instantiate(*coin, at, engine::Quaternion::Identity());
    runtime()->Destroy(*hit);
    if (auto* label = engine::FindService<CoinsLabel>(*this)) label->ShowCoinsLabel("+2");
    DataInicialization::coins() += 2;
    ShowPointsLabel(*this, "+2");
    GrantExperience(*this, 2);
    return;  // the dropping is gone
  }
  const DataInicialization* data = HouseData(*this);
  if (info && info->itemType == "lightSwitch")
    if (engine::GameObject* luz = data ? data->luz.Get() : nullptr) {
      if (sounds) sounds->ReproduceSonidoLightSwitch();
      luz->SetActive(!luz->activeSelf());
    }
  if (info) OfferPlushMaker(*info);
}

// The plush makers and the custom machine open the cookie-coin purchase panel, in any home.
void InteractuablePetController::OfferPlushMaker(const ObjetoInfo& info) {
  // The two plush IDs come from here, and without it those makers open nothing; the custom machine
  // passes its own ID and works regardless.
  const DataValues* values = scriptManager && scriptManager->dataValues
                                 ? scriptManager->dataValues.Get()
                                 : runtime()->FindObjectOfType<DataValues>();
  const bool maker = info.itemType == "ponyMakerv1" || info.itemType == "bunnyMakerv1";
  if (!maker && info.itemType != "customMachine") return;
  PurchasePanel* panel = engine::FindService<PurchasePanel>(*this);
  if (!panel) return;
  if (info.itemType == "ponyMakerv1" && values) panel->AbrePanelCompra(values->stuffedPonyv1, true, false);
  if (info.itemType == "bunnyMakerv1" && values) panel->AbrePanelCompra(values->stuffedBunnyv1, true, false);
  if (info.itemType == "customMachine") panel->AbrePanelCompra(info.ID, false, true);
}

void InteractuablePetController::WalkToItemTaps(engine::GameObject* hit) {
  TintTarget(0);
  if (!hit) return;
  for (const ItemTapRow& row : kItemTaps) {
    if (!Matches(*this, row, *hit)) continue;
    // Has to come before the flags below, because it resets tocoComida and tocoJuguete, which
    // Arrive reads to decide what to switch on.
    SueltaJugueteManos();
    if (row.then == TapKind::kFood) {
      estaCaminando = permitidoCaminar = false, tocoComida = true, tocoJuguete = false;
    } else if (row.then == TapKind::kAnimate) {
      // With both flags off Arrive switches nothing on; this kind acts at the tap, further down,
      // and the pet merely walks over.
      tocoComida = tocoJuguete = false;
    } else {
      estaCaminando = permitidoCaminar = false, tocoComida = false, tocoJuguete = true;
    }
    if (row.then == TapKind::kFloatingChair) {
      // The chair goes back to the size of its catalogue object and to no rotation, and its
      // floating is switched off, so that the pet walks to a chair at rest.
      if (const auto* info = hit->GetComponent<ObjetoInfo>())
        if (const Item* item = ItemDB::Catalogue().InitDatabaseItem(info->ID); item && item->ObjetoRoot())
          hit->transform().SetLocalScale(item->ObjetoRoot()->transform().localScale());
      hit->transform().SetLocalRotation(engine::Quaternion::Identity());
      EnableItemKind(*hit, "FlotacionItem", false);
    }
    ChooseSide(*hit);
    if (row.then == TapKind::kAnimate) ActOnItemKind(*hit, "ClickToAnimate");
  }
}

// Both tests include equality, so an item exactly at the pet's x sets both flags. Its y is stored
// too, though WalkToTarget uses only x and keeps the walk level.
void InteractuablePetController::ChooseSide(engine::GameObject& item) {
  const engine::Vector3 p = item.transform().position();
  if (p.x >= PetX()) foodTarget = {p.x, p.y}, target = &item, clickeoObjetoDelante = true;
  if (p.x <= PetX()) foodTarget = {p.x, p.y}, target = &item, clickeoObjetoAtras = true;
}

void InteractuablePetController::WalkToTarget(bool right) {
  PetAnimationsManager* driver = petAnimatorManager.Get();
  if (driver && driver->MascotaAnimator) driver->MascotaAnimator->ResetTrigger(pet_anim::kTouchedPet);
  // The darkening rises and falls in a triangle every 0.4 s: 0 at 0 s, 0.1 at 0.1 s, 0.2 at 0.2 s,
  // back to 0 at 0.4 s.
  if (target) TintTarget(0.2f - std::abs(std::fmod(engine::Time::time(), 0.4f) - 0.2f));
  engine::Vector3 from = transform().position();
  from.z = 0;
  const engine::Vector3 goal{foodTarget.x, from.y, 0};
  const engine::Vector3 d = goal - from;
  const float step = velocidad * engine::Time::deltaTime();
  // A last step longer than the distance left lands on the goal instead of passing it, and a
  // distance of 0 takes that branch too, so there is no division by zero.
  transform().SetPosition(d.Length() <= step ? goal : from + d * (step / d.Length()));
  caminandoIzquierda = caminandoDerecha = false;
  if (driver) driver->estaCaminandoDerecha = right, driver->estaCaminandoIzquierda = !right;
  // The pet stops 0.4 short: for an item at x 3 it has arrived at 2.6 from the left or 3.4 from
  // the right.
  const bool arrived = right ? PetX() >= foodTarget.x - 0.4f : PetX() <= foodTarget.x + 0.4f;
  if (!arrived) return;
  TintTarget(0);
  (right ? clickeoObjetoDelante : clickeoObjetoAtras) = false;
  Arrive();
}

// Food and mystery boxes work only in an own room; elsewhere reaching one cancels everything. Toys
// and furniture from the first list are switched on in any home. With target empty nothing is
// switched on, but the pet may walk again.
void InteractuablePetController::Arrive() {
  const bool own = InOwnRoom(*this);
  engine::GameObject* item = target.Get();
  const auto cancel = [this] {
    SueltaJugueteManos();
    AnulaAccionesMascota();
    TintTarget(0);
  };
  if (item && tocoComida) {
    if (own)
      EnableItemKind(*item, "Food", true);
    else
      cancel();
  }
  if (item && tocoJuguete) {
    for (std::string_view kind : kArrivalKinds) EnableItemKind(*item, kind, true);
    if (own)
      for (std::string_view kind : kOwnRoomArrivalKinds) EnableItemKind(*item, kind, true);
    SwitchRide(*item, true);
    if (HasItemKind(*item, "MysteryBox")) {
      if (own)
        EnableItemKind(*item, "MysteryBox", true);
      else
        cancel();
    }
  }
  // Given back at the end because WalkToItemTaps took it away at the tap. Emptying target stops
  // the pulsing in WalkToTarget.
  permitidoCaminar = true;
  target = nullptr;
}

// ---- cancel operations ----

void InteractuablePetController::ReleaseSeatedLayers() {
  PetAnimationsManager* driver = petAnimatorManager.Get();
  engine::Animator* machine = driver ? driver->MascotaAnimator.Get() : nullptr;
  if (!machine) return;
  for (int layer : {pet_anim::kSeated, pet_anim::kCar, pet_anim::kPiano}) {
    // Weight 1 marks a layer in use. It is set to 0 right after the push, so a second call in the
    // same cancel pushes the pet no further.
    if (machine->GetLayerWeight(layer) != 1) continue;
    if (auto* body = Pet().GetComponent<engine::Rigidbody2D>()) body->AddForce({0, 100});
    machine->SetLayerWeight(layer, 0);
  }
}

// Does nothing without a seat. The seat's parts are switched off before sillaActual and
// estaSentado are cleared; with estaSentado gone CancelOnPanel can act again.
void InteractuablePetController::ReleaseSeat() {
  GameManager& gm = GameManager::Current();
  engine::GameObject* seat = gm.sillaActual.Get();
  if (!seat) return;
  if (seat->transform().childCount() > 0) SetBoxCollider(seat->transform().GetChild(0)->gameObject(), false);
  EnableItemKind(*seat, "Chair", false);
  EnableItemKind(*seat, "AnimatedChair", false);
  SwitchRide(*seat, false);
  if (auto* machine = seat->GetComponent<engine::Animator>()) machine->SetEnabled(false);
  SetOrder(*seat, 0);
  gm.sillaActual = nullptr;
  gm.estaSentado = false;
}

void InteractuablePetController::ReleaseBathtub() {
  GameManager& gm = GameManager::Current();
  engine::GameObject* tub = gm.baneraActual.Get();
  if (!tub) return;
  ReleaseItemKind(*tub, "Bathtub");
  SetOrder(*tub, -2);
  EnableItemKind(*tub, "Bathtub", false);
  gm.baneraActual = nullptr;
  gm.estaBanando = false;
  if (PetAnimationsManager* driver = petAnimatorManager.Get()) {
    // IdleStep stays blocked while this flag is set, so it has to be cleared together with
    // GameManager's.
    driver->estaBanandose = false;
    if (driver->MascotaAnimator) driver->MascotaAnimator->ResetTrigger(pet_anim::kTakingShower);
    if (auto* bubbles = driver->burbujasBanera.Get(); bubbles && bubbles->isPlaying()) bubbles->Stop();
  }
}

// `back` puts the food under the room's container again; AnulaAccionesMascota passes false because
// it has already taken the food out of the mouth itself.
void InteractuablePetController::ReleaseFood(bool back) {
  GameManager& gm = GameManager::Current();
  engine::GameObject* food = gm.comidaActual.Get();
  if (!food) return;
  if (back) {
    SetOrder(*food, 0);
    if (engine::Transform* container = RoomItemContainer(scriptManager.Get()))
      food->transform().SetParent(container);
  }
  EnableItemKind(*food, "Food", false);
  SetBoxCollider(*food, true);
  food->SetTag("ObjetoDeJuego");
  // Layer 11 is the one the food row of kItemTaps asks for, so the food can be tapped again.
  food->SetLayer(11);
  GiveBody(*food, bouncyMaterial);
  gm.comidaActual = nullptr;
  gm.esta_Comiendo = false;
}

// With bedOff false the bed is told to let go but its "Bed" behaviour stays enabled.
void InteractuablePetController::ReleaseBed(bool bedOff) {
  GameManager& gm = GameManager::Current();
  engine::GameObject* bed = gm.camaActual.Get();
  if (!bed) return;
  ReleaseItemKind(*bed, "Bed");
  if (bedOff) EnableItemKind(*bed, "Bed", false);
  gm.camaActual = nullptr;
  gm.esta_Durmiendo = false;
  if (PetAnimationsManager* driver = petAnimatorManager.Get()) {
    driver->estaDurmiendo = false;
    if (driver->MascotaAnimator) driver->MascotaAnimator->ResetTrigger(pet_anim::kSleeping);
    if (auto* z = driver->z_Durmiendo.Get(); z && z->isPlaying()) z->Stop();
  }
}

// Puts down whatever the pet holds or uses. Each release at the end does nothing when there is
// nothing to release, so a tap can call this whatever the pet is doing.
void InteractuablePetController::SueltaJugueteManos() {
  if (engine::GameObject* shadow = petShadow.Get()) shadow->SetActive(true);
  tocoComida = tocoJuguete = false;
  engine::GameObject* hands = Child(Pet(), "PetTop/PetHandsObject");
  if (hands && hands->transform().childCount() > 0) {
    engine::GameObject& toy = hands->transform().GetChild(0)->gameObject();
    if (toy.transform().childCount() > 1) SetOrder(toy.transform().GetChild(1)->gameObject(), 0);
    GiveBody(toy, bouncyMaterial);
    if (PetAnimationsManager* driver = petAnimatorManager.Get(); driver && driver->MascotaAnimator)
      driver->MascotaAnimator->SetLayerWeight(pet_anim::kHands, 0);
    EnableItemKind(toy, "Toy", false);
    SetOrder(toy, -1);
    if (engine::Transform* container = RoomItemContainer(scriptManager.Get()))
      toy.transform().SetParent(container);
  }
  ReleaseSeatedLayers();
  ReleaseSeat();
  ReleaseFood(true);
  ReleaseBathtub();
  ReleaseBed(false);
}

// Breaks off the current activity and leaves the controller disabled; the driver's IdleStep
// enables it again once the pet is idle and no panel is open. That needs the driver's walking and
// eating flags cleared, as is done below.
void InteractuablePetController::AnulaAccionesMascota() {
  petPos = transform().position();
  clickeoObjetoDelante = clickeoObjetoAtras = false;
  estaCaminando = permitidoCaminar = true;
  SetEnabled(false);
  if (engine::GameObject* shadow = petShadow.Get()) shadow->SetActive(true);
  // The flying chair the pet rides hands it back itself.
  if (engine::GameObject* holder = Child(Pet(), "Seat(Clone)");
      holder && holder->transform().childCount() > 0)
    ReleaseItemKind(holder->transform().GetChild(0)->gameObject(), "AnimatedChair");
  if (engine::GameObject* mouth = Child(Pet(), "PetTop/PetFood");
      mouth && mouth->transform().childCount() > 0) {
    engine::GameObject& food = mouth->transform().GetChild(0)->gameObject();
    // The meal's coroutines stop before the food leaves the mouth, so that none goes on with food
    // that is back in the room.
    if (engine::Behaviour* eating = FindItemKind(food, "Food")) eating->StopAllCoroutines();
    if (engine::Transform* container = RoomItemContainer(scriptManager.Get()))
      food.transform().SetParent(container);
  }
  if (PetAnimationsManager* driver = petAnimatorManager.Get())
    driver->estaComiendo = driver->estaVolando = driver->estaCaminandoIzquierda =
        driver->estaCaminandoDerecha = false;
  TintTarget(0);
  tocoComida = false;
  ReleaseSeatedLayers();
  ReleaseSeat();
  ReleaseBathtub();
  ReleaseFood(false);
  ReleaseBed(true);
}

}  // namespace game
