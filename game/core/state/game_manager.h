// The game-wide state that outlives every scene change: identity, activity flags, unlocks, buy queue.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/core/state/buy_queue.h"

namespace game {

struct SAVEDATA;

using SceneObjectRef = engine::Ref<engine::GameObject>;

// Hand-over between the room editor's drag handlers, the containers' trigger areas and the insertion
// confirmation panel.
struct InsertionState {
  SceneObjectRef objectLayering;
  bool fishOverFishArea = false;
  int fishOverFishAreaID = 0;
  SceneObjectRef fishtankToModify;
  SceneObjectRef fishToSetFishTank;
  bool objectOverSwitchArea = false;
  int objectOverSwitchAreaID = 0;
  SceneObjectRef lootBoxToModify;
  SceneObjectRef objectToSetLootBox;
  bool wigDyeOverArea = false;
  std::optional<std::vector<engine::Color>> colorsToSet;
  SceneObjectRef wigToModify;
  SceneObjectRef wigDyeToDestroy;
  bool itemOverSphere = false;
  SceneObjectRef sphereToModify;
  SceneObjectRef itemToDestroy;
  std::optional<std::string> typeOfInsertion;  // "fish", "wigDye" or "snowglobe"
  int itemCounter = 0;
  int itemAnimatedCounter = 0;
  bool lootBoxOpened = false;
  int invertedScaleFactor = -1;
};

// One instance per run (Current(), a part of the run state); the member initialisers are the app-start
// values. An absent optional text is "no text", which differs from an empty text.
struct GameManager {
  static GameManager& Current();
  // What the previous player left: identity, activity and place flags, the held items, the insertion
  // hand-over, the unlocks and the buy queue. Keeps dispositivoBaneado, primeraVezJugando,
  // callFriendActivado and the rainbow unlocks.
  void ClearPlayer();

  // Identity and run.
  bool savingTip = false;
  bool enJuego = false;
  std::string gameVersion = "102.0";
  std::string bundleVersion;
  std::string username;
  std::optional<std::string> password;
  std::string playerData;  // the latest save text
  std::optional<std::string> visitedFriendUsername;
  std::optional<std::string> gameSession;
  bool nuevoIngreso = false;
  bool primeraVezJugando = false;
  bool sessionExpired = false;

  // Pet activity and screen flags.
  bool estaArrastrando = false;
  bool estaTomandoFoto = false;
  bool estaSaludandoVisita = false;
  bool enMinijuego = false;
  bool giftingActivado = false;
  bool callFriendActivado = false;
  bool estaTriste = false;
  bool yaSaludo = false;
  bool interactuandoUI = false;
  bool tieneRegalosEnBandeja = false;
  bool logroVisitaActivado = false;
  bool visitaRandom = false;
  bool puedeChecarEstausVisitado = false;
  bool inventoryWarning = false;
  SceneObjectRef sillaActual;
  bool estaSentado = false;
  bool sletter = false;
  SceneObjectRef baneraActual;
  bool estaBanando = false;
  SceneObjectRef comidaActual;
  bool esta_Comiendo = false;
  bool advancedEdition = false;
  SceneObjectRef camaActual;
  bool esta_Durmiendo = false;
  SceneObjectRef regaloADestruir;
  bool canSendCustomizableItems = false;
  SceneObjectRef companionAnimal;
  bool inventarioCargado = false;
  bool foodCargado = false;
  bool ropaCargado = false;
  bool santaLSent = false;

  // Place flags: exactly one is set by the setters below.
  bool inDoor = false;
  bool outDoor = false;
  bool deCompras = false;
  bool enJardin = false;
  bool enPesca = false;
  bool enMystery = false;
  void SonidoInterior();
  void SonidoExterior();
  void SonidoDeCompras();
  void SonidoEnJardin();
  void SonidoEnPesca();
  void SonidoMystery();

  InsertionState insertion;

  // Room and garden unlocks.
  bool isRoom18Unlocked = false;
  bool isRoom19Unlocked = false;
  bool isRoom20Unlocked = false;
  bool isRoom21Unlocked = false;
  bool isRoom29Unlocked = false;
  bool isRoom30Unlocked = false;
  bool isRoom31Unlocked = false;
  bool isRoom34Unlocked = false;
  bool isGarden3Unlocked = false;
  bool isGarden4Unlocked = false;
  bool isGarden5Unlocked = false;
  bool isGarden6Unlocked = false;
  bool isGarden7Unlocked = false;
  bool isTreeHouseUnlocked = false;
  bool isIglooUnlocked = false;
  bool isLavaRoomUnlocked = false;
  bool isRainbowUnlocked = false;
  bool isRainbowGardenUnlocked = false;

  // Buy queue: units bought on the shop floors, not yet delivered or counted.
  std::vector<BuyQueue> itemsBought;
  int itemsComprados = 0;
  int xpearned = 0;

  // Account and moderation flags set from the server's answers.
  bool necesitaActualizar = false;
  bool banStatus = false;
  bool multipleDeviceDetected = false;
  bool dispositivoBaneado = false;

  // Switches from the content version record.
  int dailyItem = 0;
  int dwPz = 0;
  int dwPE = 0;
  int dsIP = 0;
  int dsIP0 = 0;
  int dsIP2 = 0;
  int dsIP3 = 0;
  bool di0Enabled = false;
  bool di1Enabled = false;
  bool di2Enabled = false;
  bool di3Enabled = false;
  bool RewardItemEnabled = false;
  int numItemsForReward = 0;
  bool getTimeFromServer = false;
  bool canLogOut = false;
  bool desierto = false;
  bool oceano = false;
  bool nubes = false;

  // Copies the fields that every save carries (unlock flags, letter flags, gifting switch, inventory
  // warning, buy queue and its counters) into their keys of the record. "isRoom34Unlocked" and
  // "Jardin7" are not among them: they come from the house scene's own fields.
  void CopySavedStateTo(SAVEDATA& record) const;

 private:
  void SetPlace(bool GameManager::*place);
};

// The online save text holder, emptied by the title screen.
struct OnlineSavedata {
  static OnlineSavedata& Current();
  void ClearPlayer() { SaveDataOnline = ""; }
  std::optional<std::string> SaveDataOnline;
};

}  // namespace game
