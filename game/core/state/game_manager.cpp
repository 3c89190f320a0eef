// The run's game-wide state, its reset and its place-flag setters.
#include "game/core/state/game_manager.h"

#include "game/core/state/run_state.h"
#include "game/core/state/save_data.h"

namespace game {

namespace {

// Holds the game-wide state as one part of the run state, empties it between players and copies
// its saved fields into a save record. ClearPlayer hands the work to helpers that each reset one
// group of fields by name; a field that none of them names keeps its value, so a new per-player
// field must be added to one of them. The place setters all go through SetPlace, which switches
// one flag on and the rest of its list off.
void ClearIdentity(GameManager& state) {
  state.username.clear();
  state.password = "";
  state.playerData.clear();
  // Set to an empty text rather than made absent, so the optional still holds a value and a
  // presence test such as the one in UpdateFriendInFriendlist lets it through.
  state.visitedFriendUsername = "";
  state.enJuego = false;
  state.nuevoIngreso = false;
}

void ClearActivity(GameManager& state) {
  // Pointers to members let one loop reset flags that are separate fields. The place flags are in
  // the list too, so after a reset no place is set until one of the Sonido setters runs.
  for (bool GameManager::*flag : {&GameManager::estaArrastrando,
                                  &GameManager::estaTomandoFoto,
                                  &GameManager::estaSaludandoVisita,
                                  &GameManager::enMinijuego,
                                  &GameManager::giftingActivado,
                                  &GameManager::necesitaActualizar,
                                  &GameManager::banStatus,
                                  &GameManager::multipleDeviceDetected,
                                  &GameManager::estaTriste,
                                  &GameManager::yaSaludo,
                                  &GameManager::interactuandoUI,
                                  &GameManager::logroVisitaActivado,
                                  &GameManager::estaSentado,
                                  &GameManager::estaBanando,
                                  &GameManager::esta_Comiendo,
                                  &GameManager::esta_Durmiendo,
                                  &GameManager::inDoor,
                                  &GameManager::outDoor,
                                  &GameManager::deCompras,
                                  &GameManager::enJardin,
                                  &GameManager::enPesca,
                                  &GameManager::tieneRegalosEnBandeja,
                                  &GameManager::enMystery}) {
    state.*flag = false;
  }
  state.sillaActual.Reset();
  state.baneraActual.Reset();
  state.comidaActual.Reset();
  state.camaActual.Reset();
}

// The result differs from a newly built InsertionState: fishOverFishAreaID becomes 15 instead of
// 0, and typeOfInsertion becomes an empty text instead of an absent one.
void ClearInsertion(InsertionState& insertion) {
  insertion.fishOverFishArea = false;
  insertion.fishOverFishAreaID = 15;
  insertion.fishtankToModify.Reset();
  insertion.fishToSetFishTank.Reset();
  insertion.wigDyeOverArea = false;
  insertion.colorsToSet.reset();
  insertion.wigToModify.Reset();
  insertion.wigDyeToDestroy.Reset();
  insertion.typeOfInsertion = "";
  insertion.itemCounter = 0;
}

void ClearUnlocks(GameManager& state) {
  for (bool GameManager::*flag :
       {&GameManager::isRoom18Unlocked, &GameManager::isRoom19Unlocked, &GameManager::isRoom20Unlocked,
        &GameManager::isRoom21Unlocked, &GameManager::isRoom29Unlocked, &GameManager::isRoom30Unlocked,
        &GameManager::isRoom31Unlocked, &GameManager::isRoom34Unlocked, &GameManager::isGarden3Unlocked,
        &GameManager::isGarden4Unlocked, &GameManager::isGarden5Unlocked, &GameManager::isGarden6Unlocked,
        &GameManager::isGarden7Unlocked, &GameManager::isTreeHouseUnlocked, &GameManager::isIglooUnlocked,
        &GameManager::isLavaRoomUnlocked, &GameManager::canSendCustomizableItems}) {
    state.*flag = false;
  }
}

void ClearHeldItems(GameManager& state) {
  state.itemsBought.clear();
  state.inventarioCargado = false;
  state.foodCargado = false;
  state.ropaCargado = false;
}

}  // namespace

GameManager& GameManager::Current() {
  return RunState::Current().Get<GameManager>();
}

// The helpers write separate fields and read none, so their order does not matter.
void GameManager::ClearPlayer() {
  ClearIdentity(*this);
  ClearActivity(*this);
  ClearInsertion(insertion);
  ClearUnlocks(*this);
  ClearHeldItems(*this);
}

void GameManager::SetPlace(bool GameManager::*place) {
  for (bool GameManager::*flag : {&GameManager::inDoor, &GameManager::outDoor, &GameManager::deCompras,
                                  &GameManager::enJardin, &GameManager::enPesca, &GameManager::enMystery}) {
    // Compares pointers to members, not flag values: with &GameManager::enPesca the enPesca flag
    // becomes true and the other five false. A new place flag has to join this list, or it would
    // stay set beside the next place.
    this->*flag = flag == place;
  }
}

void GameManager::SonidoInterior() {
  SetPlace(&GameManager::inDoor);
}
void GameManager::SonidoExterior() {
  SetPlace(&GameManager::outDoor);
}
void GameManager::SonidoDeCompras() {
  SetPlace(&GameManager::deCompras);
}
void GameManager::SonidoEnJardin() {
  SetPlace(&GameManager::enJardin);
}
void GameManager::SonidoEnPesca() {
  SetPlace(&GameManager::enPesca);
}
void GameManager::SonidoMystery() {
  SetPlace(&GameManager::enMystery);
}

void GameManager::CopySavedStateTo(SAVEDATA& record) const {
  record.isRoom18Unlocked = isRoom18Unlocked;
  record.isRoom19Unlocked = isRoom19Unlocked;
  record.isRoom20Unlocked = isRoom20Unlocked;
  record.isRoom21Unlocked = isRoom21Unlocked;
  record.isRoom29Unlocked = isRoom29Unlocked;
  record.isRoom30Unlocked = isRoom30Unlocked;
  record.isRoom31Unlocked = isRoom31Unlocked;
  // From here several record fields have other names than their sources, so each pair has to be
  // matched by hand when a field is added.
  record.Jardin3 = isGarden3Unlocked;
  record.Jardin4 = isGarden4Unlocked;
  record.Jardin5 = isGarden5Unlocked;
  record.Jardin6 = isGarden6Unlocked;
  record.thu = isTreeHouseUnlocked;
  record.isru = isIglooUnlocked;
  record.lscu = isLavaRoomUnlocked;
  record.israun = isRainbowUnlocked;
  record.isragun = isRainbowGardenUnlocked;
  record.csendCI = canSendCustomizableItems;
  record.warningInventories = inventoryWarning;
  record.sletter = sletter;
  record.SLetterS = santaLSent;
  // The queue and its counters are copied, not moved: the method is const, and filling a record
  // does not empty them.
  record.itemsBought = itemsBought;
  record.itemsCompradosT = itemsComprados;
  record.xpearned = xpearned;
}

// A separate part of the run state, so GameManager::ClearPlayer does not touch it; it has a
// ClearPlayer of its own.
OnlineSavedata& OnlineSavedata::Current() {
  return RunState::Current().Get<OnlineSavedata>();
}

}  // namespace game
