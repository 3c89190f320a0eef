// The title screen's reset of the game-wide state.
#include "game/core/scenes/main_title_state.h"

#include <map>

#include "game/core/state/game_manager.h"

namespace game {
namespace {

constexpr std::string_view kRunIdentifierLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

std::map<std::string, std::function<void()>>& Clearers() {
  static std::map<std::string, std::function<void()>> clearers;
  return clearers;
}

void ClearIdentity(GameManager& state) {
  state.username.clear();
  state.password = "";
  state.playerData.clear();
  state.visitedFriendUsername = "";
  state.enJuego = false;
  state.nuevoIngreso = false;
}

void ClearActivity(GameManager& state) {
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

std::string NewRunIdentifier(engine::text::RandomSource& random) {
  const int length = random.Int(5, 15);
  std::string identifier;
  for (int i = 0; i < length; ++i) {
    identifier += kRunIdentifierLetters[random.Int(0, static_cast<int>(kRunIdentifierLetters.size()))];
  }
  return identifier;
}

void ClearPreviousPlayer() {
  GameManager& state = GameManager::Current();
  ClearIdentity(state);
  ClearActivity(state);
  ClearInsertion(state.insertion);
  ClearUnlocks(state);
  ClearHeldItems(state);
  OnlineSavedata::Current().SaveDataOnline = "";
  for (const auto& [name, clear] : Clearers()) clear();
}

void AddPreviousPlayerClearer(std::string name, std::function<void()> clear) {
  Clearers()[std::move(name)] = std::move(clear);
}

}  // namespace game
