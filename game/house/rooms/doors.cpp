/*
 * Lets the pet leave an area through a door. Both trigger messages run HouseDoor::Pass, which
 * checks the contact, cancels what the pet is doing, and then calls SetFlag, saves the game and
 * calls Move; a subclass supplies only the flag and the destination. Once puertaUsada is set,
 * later contacts return early. IndexHouseReader works apart from the doors: when enabled it has
 * the room navigation check what is unlocked, with a different call for a visited house.
 */
#include "game/house/rooms/doors.h"

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/rooms/room_navigation.h"
#include "game/pet/life/interactuable_pet_controller.h"

namespace game {

void HouseDoor::Start() {
  scriptManager = engine::FindObjectOfType<ScriptManager>();
}

namespace {

// A pet asleep, bathing or seated may reach into a door with its body; it is not walking out.
bool PetIsBusyInFurniture() {
  const GameManager& gm = GameManager::Current();
  return gm.esta_Durmiendo || gm.estaBanando || gm.estaSentado;
}

}  // namespace

void HouseDoor::Pass(engine::Collider2D& other) {
  if (!enabled() || puertaUsada || other.gameObject().tag() != "Mascota") return;
  if (PetIsBusyInFurniture()) return;
  // A pet already standing in a door that was just made touches it before the door's start.
  if (!scriptManager) scriptManager = engine::FindObjectOfType<ScriptManager>();
  ScriptManager* registry = scriptManager.Get();
  if (InteractuablePetController* pet = registry ? registry->interactPet.Get() : nullptr) {
    pet->AnulaAccionesMascota();
    pet->SueltaJugueteManos();
  }
  // The flag goes up before the save, so the unlocked area is already in the game state when
  // GuardarJuego runs. The move comes last because it leads out of the scene.
  SetFlag();
  if (DataInicialization* data = HouseData(*this)) data->GuardarJuego();
  if (RoomNavigation* navigation = registry ? registry->roomNavigation.Get() : nullptr) Move(*navigation);
  // Contacts keep arriving until the scene is replaced: one passage per door.
  puertaUsada = true;
}

// This door keeps the empty SetFlag of HouseDoor, so a passage to the city saves and moves without
// unlocking anything.
void Door::Move(RoomNavigation& navigation) {
  navigation.GoToCity();
}

void DoorTreeHouse::SetFlag() {
  GameManager::Current().isTreeHouseUnlocked = true;
}
void DoorTreeHouse::Move(RoomNavigation& navigation) {
  navigation.GoToTreeHouseDoor();
}
void DoorIgloo::SetFlag() {
  GameManager::Current().isIglooUnlocked = true;
}
void DoorIgloo::Move(RoomNavigation& navigation) {
  navigation.GoToIglooDoor();
}
void DoorLava::SetFlag() {
  GameManager::Current().isLavaRoomUnlocked = true;
}
void DoorLava::Move(RoomNavigation& navigation) {
  navigation.GoToLavaDoor();
}
void DoorRainbow::SetFlag() {
  GameManager::Current().isRainbowUnlocked = true;
}
void DoorRainbow::Move(RoomNavigation& navigation) {
  navigation.GoToRainbowDoor();
}
void DoorRainbowGarden::SetFlag() {
  GameManager::Current().isRainbowGardenUnlocked = true;
}
void DoorRainbowGarden::Move(RoomNavigation& navigation) {
  navigation.GoToRainbowGardenDoor();
}

void IndexHouseReader::Start() {
  scriptManager = engine::FindObjectOfType<ScriptManager>();
}

void IndexHouseReader::OnEnable() {
  // Looked up here as well as in Start, because a component is first enabled before its Start
  // runs, when the reference is still empty.
  scriptManager = engine::FindObjectOfType<ScriptManager>();
  ScriptManager* registry = scriptManager.Get();
  RoomNavigation* navigation = registry ? registry->roomNavigation.Get() : nullptr;
  if (!navigation) return;
  if (habitacionVisita)
    navigation->ChecaSiEstaDesbloqueadaVisitado();
  else
    navigation->ChecaSiEstaDesbloqueada();
}

// Templates and scenes refer to the components by these strings, so a renamed class has to keep
// its string.
void RegisterDoorComponents(engine::ComponentRegistry& registry) {
  registry.Register<Door>("Door");
  registry.Register<DoorTreeHouse>("DoorTreeHouse");
  registry.Register<DoorIgloo>("DoorIgloo");
  registry.Register<DoorLava>("DoorLava");
  registry.Register<DoorRainbow>("DoorRainbow");
  registry.Register<DoorRainbowGarden>("DoorRainbowGarden");
  registry.Register<IndexHouseReader>("IndexHouseReader");
}

}  // namespace game
