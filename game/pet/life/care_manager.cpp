/*
 * Lowers the pet's health, fullness and hygiene on timers, turns low fullness into a sad look and
 * a request for food, and drops droppings at random. The decisions sit in free functions on plain
 * values; CareManager feeds them from the house data, GameManager and the pet's animation driver,
 * then acts on the scene. Start has to come first: it chooses the dropping kind and finds the
 * mouth and container that the timers and Update use. The pet and the house data are looked up
 * anew on each use, so either may be absent.
 */
#include "game/pet/life/care_manager.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/pet_animations_manager.h"

namespace game {
namespace {

// SadPose raises this animator layer, and ChecaEstadoAnimoTriste reads a weight of exactly zero on
// it as the end of the sad look.
constexpr int kSadLayer = 4;
constexpr float kSadWeight = 0.9f;
// Droppings come from this rule only while fewer than three lie in the room.
constexpr int kDroppingsBefore = 2;
constexpr float kDirtyBelow = 10;
constexpr int kFullAbove = 90;

// The scene's data manager, before the registry has looked it up too.
DataInicialization* Needs() {
  return HouseData();
}

engine::GameObject* PetFigure() {
  return engine::Runtime::Current()->FindWithTag("Mascota");
}

PetAnimationsManager* Driver() {
  engine::GameObject* pet = PetFigure();
  return pet ? pet->GetComponent<PetAnimationsManager>() : nullptr;
}

// Without a driver the GameManager flags alone decide. Eating is recorded in both places, and
// either one is enough.
bool Busy(const GameManager& gm, const PetAnimationsManager* driver) {
  return (driver && driver->estaComiendo) || gm.estaSaludandoVisita || gm.esta_Comiendo || gm.estaBanando ||
         gm.estaSentado || gm.esta_Durmiendo;
}

}  // namespace

// A fraction can settle below one: 1.5 falls to 0.5 and stays there, while a whole 2 falls to 1
// and stays.
float NeedAfterFall(float need) {
  return need > 1 ? need - 1 : need;
}
int NeedAfterFall(int need) {
  return need > 1 ? need - 1 : need;
}

// Being busy or not having greeted holds back the sad look but not the request for food. With
// fullness 19, greeted and busy, the pet asks for food without looking sad; at 20 it is not hungry
// and does neither.
Mood MoodOf(const MoodReading& r) {
  Mood mood;
  mood.hungry = r.fullness < kHungryBelow && !r.inMinigame;
  mood.sadLook = mood.hungry && !r.busy && r.greeted;
  mood.asksForFood = mood.hungry && !r.askedForFood;
  return mood;
}

bool MayLeaveDropping(float hygiene, int fullness, bool inMinigame, bool ownRoom) {
  return hygiene < kDirtyBelow && fullness > kFullAbove && !inMinigame && ownRoom;
}

// Four of 7999 values is about one frame in 2000, or some 33 seconds apart at 60 frames a second.
// With two lying a third may still come; with three none does.
bool DropsOne(int draw, int lying) {
  const bool lucky = draw == 500 || draw == 1590 || draw == 4900 || draw == 7500;
  return lucky && lying <= kDroppingsBefore;
}

void AddToNeeds(DataInicialization& data, float salud, int hambre, float higiene) {
  // Capping the sum and then taking the larger value means a rise never lowers a need: 95 plus 20
  // gives 100, while a stored 120 plus 5 stays 120. Zero or negative amounts are added as they
  // are.
  auto raise = [](auto& need, auto by) {
    using T = std::remove_reference_t<decltype(need)>;
    need = by > 0 ? std::max(need, std::min<T>(need + by, kNeedFull)) : need + by;
  };
  raise(data.salud, salud);
  raise(data.hambre, hambre);
  raise(data.higiene, higiene);
}

void CareManager::Start() {
  ReadDroppingKinds();
  scriptManager = SceneRegistry(*this);
  if (engine::GameObject* pet = PetFigure())
    if (engine::Transform* mouth = pet->transform().Find("PetFace/PetMouth"))
      rendererBoca = mouth->gameObject().GetComponent<engine::SpriteRenderer>();
  if (!pooContainer) pooContainer = runtime()->FindWithTag("PooContainer");
  InvokeRepeating([this] { RestaHealth(); }, 0, kHealthFallsEvery);
  InvokeRepeating([this] { RestaHambre(); }, 0, kFullnessFallsEvery);
  InvokeRepeating([this] { RestaHigiene(); }, 0, kHygieneFallsEvery);
  InvokeRepeating([this] { ChecaEstadoAnimoTriste(); }, 0.5f, 0.2f);
}

// A piece that is not a number is skipped; with no kind at all the pet makes no droppings.
void CareManager::ReadDroppingKinds() {
  PoopTemp.clear();
  Poop.clear();
  const std::string& table = DataTables::Current().Poop;
  // The bound includes the table's size, so an empty table or a trailing comma yields one last
  // blank piece, which the next loop skips without a warning.
  for (std::size_t from = 0; from <= table.size();) {
    std::size_t comma = table.find(',', from);
    if (comma == std::string::npos) comma = table.size();
    PoopTemp.push_back(table.substr(from, comma - from));
    from = comma + 1;
  }
  for (const std::string& piece : PoopTemp) {
    std::size_t start = piece.find_first_not_of(" \t\r\n");
    std::size_t end = piece.find_last_not_of(" \t\r\n");
    int id = 0;
    if (start == std::string::npos) continue;
    const char* first = piece.data() + start;
    const char* last = piece.data() + end + 1;
    // The number must fill the whole trimmed piece: " 7 " gives 7, but "7a" stops early and is
    // reported, as is a value too large for an int.
    auto [stop, error] = std::from_chars(first, last, id);
    if (error == std::errc() && stop == last)
      Poop.push_back(id);
    else
      engine::Log::Warning("care: the droppings table holds \"" + piece + "\", not an item number");
  }
  // One kind is drawn here for the whole scene. The range includes both ends, hence the minus one;
  // 0 means no kind, and MakeDropping then makes nothing.
  pooRandom = Poop.empty() ? 0 : Poop[randomRange(0, static_cast<int>(Poop.size()) - 1)];
}

void CareManager::RestaHealth() {
  if (DataInicialization* d = Needs()) d->salud = NeedAfterFall(d->salud);
}
void CareManager::RestaHambre() {
  if (DataInicialization* d = Needs()) d->hambre = NeedAfterFall(d->hambre);
}
void CareManager::RestaHigiene() {
  if (DataInicialization* d = Needs()) d->higiene = NeedAfterFall(d->higiene);
}

void CareManager::ChecaEstadoAnimoTriste() {
  DataInicialization* d = Needs();
  if (!d) return;
  GameManager& gm = GameManager::Current();
  PetAnimationsManager* driver = Driver();
  const Mood mood = MoodOf({.fullness = d->hambre,
                            .inMinigame = gm.enMinijuego,
                            .busy = Busy(gm, driver),
                            .greeted = gm.yaSaludo,
                            .askedForFood = yaSeActivoDialogoHambre});
  // Runs before the layer weight is read below, so that a pose cleared in this pass also gets its
  // flag and mouth restored in this pass.
  SadPose(mood.sadLook);
  if (mood.asksForFood) {
    if (engine::GameObject* bubble = dialogHambreBox.Get()) bubble->SetActive(true);
    // Set even when there is no bubble to show, so the request counts as made.
    yaSeActivoDialogoHambre = true;
  }
  engine::Animator* machine = driver ? driver->MascotaAnimator.Get() : nullptr;
  const bool eating = gm.esta_Comiendo || (driver && driver->estaComiendo);
  // While the pet eats, its mouth and the sad flag are left alone; a later check restores them.
  if (machine && machine->GetLayerWeight(kSadLayer) == 0 && !eating) {
    gm.estaTriste = false;
    if (engine::SpriteRenderer* mouth = rendererBoca.Get(); mouth && driver->spriteBocaActual)
      mouth->SetSprite(driver->spriteBocaActual);
  }
}

void CareManager::SadPose(bool sad) {
  GameManager& gm = GameManager::Current();
  PetAnimationsManager* driver = Driver();
  engine::Animator* machine = driver ? driver->MascotaAnimator.Get() : nullptr;
  // Clears the layer weight only. The sad flag and the normal mouth are put back by
  // ChecaEstadoAnimoTriste, once it sees the zero weight.
  if (!sad) {
    if (machine) machine->SetLayerWeight(kSadLayer, 0);
    return;
  }
  gm.estaTriste = true;
  if (engine::SpriteRenderer* mouth = rendererBoca.Get(); mouth && driver && driver->bocaTriste)
    mouth->SetSprite(driver->bocaTriste);
  engine::GameObject* pet = PetFigure();
  engine::Transform* hands = pet ? pet->transform().Find("PetTop/PetHandsObject") : nullptr;
  // The pose is applied again at every check while the pet is sad, so the controller is called
  // only if something is in the hands.
  if (hands && hands->childCount() > 0)
    if (auto* controller = pet->GetComponent<InteractuablePetController>()) controller->SueltaJugueteManos();
  if (machine) machine->SetLayerWeight(kSadLayer, kSadWeight);
}

void CareManager::Update() {
  DataInicialization* d = Needs();
  if (!d ||
      !MayLeaveDropping(d->higiene, d->hambre, GameManager::Current().enMinijuego, d->enHabitacionLocal))
    return;
  const int draw = randomRange(1, 7999);
  engine::GameObject* container = pooContainer.Get();
  engine::GameObject* pet = PetFigure();
  if (container && pet && DropsOne(draw, container->transform().childCount()))
    MakeDropping(pet->transform().position());
}

// Applies no limit on how many lie there; that rule belongs to Update, and a food that leaves
// droppings calls this directly.
engine::GameObject* CareManager::MakeDropping(engine::Vector3 where) {
  engine::GameObject* container = pooContainer.Get();
  const Item* item = pooRandom ? ItemDB::Catalogue().InitDatabaseItem(pooRandom) : nullptr;
  const engine::GameObject* original = item ? item->ObjetoRoot() : nullptr;
  if (!original || !container) return nullptr;
  return &runtime()->Instantiate(*original, where, engine::Quaternion::Identity(), &container->transform());
}

// Update counts the container's children, so a dropping parented elsewhere would not count toward
// the limit.
void Poop::OnEnable() {
  engine::GameObject* container = runtime()->FindWithTag("PooContainer");
  if (container && transform().parent() != &container->transform())
    transform().SetParent(&container->transform(), true);
}

}  // namespace game
