// The run's game-wide state, its reset and its place-flag setters.
#include "game/core/state/game_manager.h"

#include "game/core/state/save_data.h"

namespace game {

GameManager& GameManager::Current() {
  static GameManager state;
  return state;
}

void GameManager::Reset() {
  *this = GameManager{};
}

void GameManager::SetPlace(bool GameManager::*place) {
  for (bool GameManager::*flag : {&GameManager::inDoor, &GameManager::outDoor, &GameManager::deCompras,
                                  &GameManager::enJardin, &GameManager::enPesca, &GameManager::enMystery}) {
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
  record.itemsBought = itemsBought;
  record.itemsCompradosT = itemsComprados;
  record.xpearned = xpearned;
}

OnlineSavedata& OnlineSavedata::Current() {
  static OnlineSavedata holder;
  return holder;
}

}  // namespace game
