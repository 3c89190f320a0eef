// The save road of a house scene: the stored text into the record, the live values and the captured
// scene back into the record, and one synced write of the save text.
#include "game/core/house/data_inicializacion.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/core/house/header_counters.h"
#include "game/core/house/house_services.h"
#include "game/core/house/room_saving_holder.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_state.h"
#include "game/core/state/save_data_json.h"

namespace game {

namespace {

// Writes the shared log line for a save that was given up. It only logs, so each caller still has
// to return its own false or empty result.
void Fail(std::string_view what) {
  engine::Log::Error(std::string("the game was not saved: ") + std::string(what));
}

}  // namespace

DataInicialization* HouseData(const engine::Component& from) {
  return engine::FindService<DataInicialization>(from);
}

// For callers that have no component at hand: it searches the active scene of the current runtime,
// and gives null when no runtime exists.
DataInicialization* HouseData() {
  engine::Runtime* world = engine::Runtime::Current();
  return world ? engine::FindService<DataInicialization>(world->ActiveScene()) : nullptr;
}

namespace {

// Kept in RunState under its type, so successive DataInicialization objects work on the same
// balance instead of each starting at 0.
struct CoinBalance {
  std::int32_t coins = 0;
  void ClearPlayer() { coins = 0; }
};

}  // namespace

// The result is a reference into the run state: an assignment such as the one in FillLiveValues
// changes the shared balance itself, not a copy.
std::int32_t& DataInicialization::coins() {
  return RunState::Current().Get<CoinBalance>().coins;
}

// The service is offered before the runtime check, so that step does not depend on a runtime. The
// tag lookups fill only references that the scene left empty.
void DataInicialization::Awake() {
  engine::OfferService<DataInicialization>(*this);
  engine::Runtime* world = runtime();
  if (!world) return;
  Holder();
  if (!luz) luz = world->FindWithTag("Luz");
  if (!canvas) canvas = world->FindWithTag("Canvas");
}

// A found holder is remembered, while a failed search is repeated on the next call. The result can
// be null, so callers must check it.
RoomSavingHolder* DataInicialization::Holder() {
  if (!roomSaving) {
    if (engine::Runtime* world = runtime()) roomSaving = world->FindObjectOfType<RoomSavingHolder>();
  }
  return roomSaving.Get();
}

// Decrypting and parsing finish before anything is assigned, so a text that fails leaves Progreso
// and itemData as they were. The live values are filled last because FillLiveValues reads both the
// record and, through Stored, the tree.
bool DataInicialization::Cargar() {
  try {
    const std::string stored = GameServices::Prefs().GetString(kSaveDataKey);
    // One pass gives the record and the keyed tree; a save nested too deep is refused unbuilt.
    SaveReading read = ReadSaveWithTree(DecryptFromHexText(stored, GameSettings::DataKey()));
    Progreso = std::move(read.record);
    itemData = std::make_shared<const nlohmann::json>(std::move(read.tree));
  } catch (const std::exception& e) {
    // The message names a key or a reason, never the text itself.
    engine::Log::Error(std::string("the stored save cannot be read, back to the title: ") + e.what());
    // Both GuardarJuego and ComposeSaveText refuse while this is set. Without it, a save from this
    // scene would replace the stored text with values that were never loaded.
    saveUnreadable = true;
    if (engine::Runtime* world = runtime()) world->LoadScene(scenes::kMainTitle);
    return false;
  }
  FillLiveValues();
  return true;
}

// Tells a key that is missing from the save from one that holds a default, which the record alone
// cannot show. Before a successful load there is no tree, and the answer is false.
bool DataInicialization::Stored(std::string_view key) const {
  return itemData && itemData->is_object() && itemData->contains(key);
}

// The counterpart of CopyLiveValues: a field read here but not copied back there would lose its
// changes at the next save. SLMUKOjos is the exception, since CopyCaptured writes it from the
// holder once an outfit was captured.
void DataInicialization::FillLiveValues() {
  const SAVEDATA& p = Progreso;
  salud = p.Salud;
  hambre = p.Hambre;
  higiene = p.Higiene;
  coins() = p.Coins;
  premiumCoins = p.PremiumCoins;
  nivel = p.Nivel;
  puntos = p.Puntos;
  // Derived from the level and not copied back into the record: level 0 gives 100, and level 4
  // gives 100 * 5 * 5 = 2500.
  puntosMeta = 100 * (nivel + 1) * (nivel + 1);
  regalosEnviados = p.regalosEnviados;
  visitas = p.visitas;
  frutasCosechadas = p.frutasCosechadas;
  itemsComprados = p.itemsComprados;
  regalosRecibidos = p.regalosRecibidos;
  semillasPlantadas = p.semillasPlantadas;
  vecesAlimentada = p.vecesAlimentada;
  tutorialRealizado = p.tutorialHecho;
  cookieCoins = p.cookieCoins;
  isRoom34Unlocked = p.isRoom34Unlocked;
  Jardin7 = p.Jardin7;
  eec = p.eec;
  RewardItem = p.RewardItem;
  IDRewardItem = p.IDRewardItem;
  friendsChecked = p.friendsChecked;
  amis = p.amis;
  Anatomy2 = p.Anatomy2;
  Anatomy2Purchased = p.Anatomy2Purchased;
  SLMUKOjos = p.SLMUKOjos;
  numpeleasvecino = p.numpeleasvecino;
  numbanovecino = p.numbanovecino;
  numbailevecino = p.numbailevecino;
  numbesosvecino = p.numbesosvecino;
  numfelizvecino = p.numfelizvecino;
  Reclamo = p.Reclamo;
  FechaUltimoGuardado = p.FechaUltimoGuardado;
  FechaUltimoGiroRuleta = p.FechaUltimoGiroRuleta;
  DiaRuleta = p.DiaRuleta;
  palas = p.palas;
  palasPremium = p.palasPremium;
  trofeoCompraBronce = p.tieneTrofeoBronceShop;
  trofeoCompraPlata = p.tieneTrofeoPlataShop;
  trofeoCompraOro = p.tieneTrofeoOroShop;

  // These flags live in the GameManager, not in this component, and return to the record through
  // CopySavedStateTo.
  GameManager& gm = GameManager::Current();
  gm.isRoom18Unlocked = p.isRoom18Unlocked;
  gm.isRoom19Unlocked = p.isRoom19Unlocked;
  gm.isRoom20Unlocked = p.isRoom20Unlocked;
  gm.isRoom21Unlocked = p.isRoom21Unlocked;
  gm.isRoom29Unlocked = p.isRoom29Unlocked;
  gm.isRoom30Unlocked = p.isRoom30Unlocked;
  gm.isRoom31Unlocked = p.isRoom31Unlocked;
  gm.isGarden3Unlocked = p.Jardin3;
  gm.isGarden4Unlocked = p.Jardin4;
  gm.isGarden5Unlocked = p.Jardin5;
  gm.isGarden6Unlocked = p.Jardin6;
  gm.isTreeHouseUnlocked = p.thu;
  gm.isIglooUnlocked = p.isru;
  gm.isLavaRoomUnlocked = p.lscu;
  gm.isRainbowUnlocked = p.israun;
  gm.isRainbowGardenUnlocked = p.isragun;
  gm.inventoryWarning = p.warningInventories;
  gm.santaLSent = p.SLetterS;
  gm.sletter = p.sletter;
  // A save without this key leaves the GameManager's present value alone instead of overwriting it
  // with the record's default.
  if (Stored("csendCI")) gm.canSendCustomizableItems = p.csendCI;
  if (!Stored("FechaUltimoGiroRuleta")) FechaUltimoGiroRuleta = "10/09/2020 03:12:39";

  if (RoomSavingHolder* holder = Holder()) {
    holder->_mainRoom = p.mainRoom;
    // Lets CopyCaptured write the main room back even when no capture has run in this scene.
    holder->mainRoomKnown = true;
    // The custom texts outlive their piece; a first capture without the piece keeps the stored ones.
    holder->_configPetWig = p.configPetWig;
    holder->_configPetShirt = p.configPetShirt;
    holder->_configPetHat = p.configPetHat;
  }
}

// The unreadable flag is tested before the capture, so a blocked save does not start one.
bool DataInicialization::GuardarJuego() {
  if (saveUnreadable) {
    Fail("the stored save could not be read when the scene started");
    return false;
  }
  // The capture has to come before Guardar, because CopyCaptured reads what the holder contains by
  // then. A scene that offers no share goes straight on to Guardar.
  if (auto* rooms = engine::FindService<RoomSaveShare>(*this)) rooms->CaptureForSave(*this);
  return Guardar();
}

// When composing fails, the && stops before the store is touched, so the previous save text stays
// in place.
bool DataInicialization::Guardar() {
  std::optional<std::string> saveText = ComposeSaveText();
  return saveText && StoreSaveText(std::move(*saveText));
}

// Repeats the flag test because this can be reached without GuardarJuego. Progreso is updated
// before the text is made, so it keeps the new values even when writing or encrypting throws and
// no text is returned.
std::optional<std::string> DataInicialization::ComposeSaveText() {
  if (saveUnreadable) {
    Fail("the stored save could not be read when the scene started");
    return std::nullopt;
  }
  CopyLiveValues(Progreso);
  CopyCaptured(Progreso);
  try {
    return EncryptToHexText(WriteSaveJson(Progreso), GameSettings::DataKey());
  } catch (const std::exception& e) {
    Fail(e.what());
    return std::nullopt;
  }
}

// Steps 2 to 7, 9 to 17, 19 to 23 and 26 of the save: the live values, each into its own keys.
void DataInicialization::CopyLiveValues(SAVEDATA& p) const {
  p.Salud = salud;
  p.Hambre = hambre;
  p.Higiene = higiene;
  p.Coins = coins();
  p.PremiumCoins = premiumCoins;
  p.Nivel = nivel;
  p.Puntos = puntos;
  p.regalosEnviados = regalosEnviados;
  p.visitas = visitas;
  p.frutasCosechadas = frutasCosechadas;
  p.itemsComprados = itemsComprados;
  p.regalosRecibidos = regalosRecibidos;
  p.semillasPlantadas = semillasPlantadas;
  p.vecesAlimentada = vecesAlimentada;
  p.tutorialHecho = tutorialRealizado;
  p.cookieCoins = cookieCoins;
  // Unlock flags, letters, gifting switch, inventory warning and the buy queue with its counters.
  GameManager::Current().CopySavedStateTo(p);
  p.isRoom34Unlocked = isRoom34Unlocked;
  p.Jardin7 = Jardin7;
  p.eec = eec;
  p.RewardItem = RewardItem;
  p.IDRewardItem = IDRewardItem;
  p.friendsChecked = friendsChecked;
  p.amis = amis;
  p.Anatomy2 = Anatomy2;
  p.Anatomy2Purchased = Anatomy2Purchased;
  p.numpeleasvecino = numpeleasvecino;
  p.numbanovecino = numbanovecino;
  p.numbailevecino = numbailevecino;
  p.numbesosvecino = numbesosvecino;
  p.numfelizvecino = numfelizvecino;
  p.Reclamo = Reclamo;
  p.FechaUltimoGuardado = FechaUltimoGuardado;
  p.FechaUltimoGiroRuleta = FechaUltimoGiroRuleta;
  p.DiaRuleta = DiaRuleta;
  p.palas = palas;
  p.palasPremium = palasPremium;
  p.tieneTrofeoBronceShop = trofeoCompraBronce;
  p.tieneTrofeoPlataShop = trofeoCompraPlata;
  p.tieneTrofeoOroShop = trofeoCompraOro;
}

// Steps 1, 8, 18, 24, 25 and 27 to 30: what the scene's captures hold. A holder part that no capture of
// this scene filled is not copied, so a save before the first capture keeps the stored rooms, outfit
// and inventories.
void DataInicialization::CopyCaptured(SAVEDATA& p) {
  RoomSavingHolder* holder = Holder();
  // Each part has its own flag, so a captured bag is saved even if closet and pantry were not
  // captured, and those two keep their stored content.
  if (holder && holder->bagCaptured) {
    p.misItems = holder->_itemsToSave;
    p.miCantidadItems = holder->_itemsAmount;
    p.containedInventory = holder->_containedInventory;
  }
  if (holder && holder->closetCaptured) {
    p.miRopa = holder->_clothesToSave;
    p.miCantidadRopa = holder->_clothAmount;
    p.containedClothes = holder->_containedClothes;
  }
  if (holder && holder->pantryCaptured) {
    p.miComida = holder->_foodToSave;
    p.miCantidadComida = holder->_foodAmount;
    p.containedFood = holder->_containedFood;
  }
  if (holder && holder->mainRoomKnown) p.mainRoom = holder->_mainRoom;
  if (holder && holder->outfitCaptured) p.SLMUKOjos = holder->_SLMUKOjos;
  const auto* navigation = engine::FindService<RoomOnShow>(*this);
  const int room = navigation ? navigation->ActualRoom() : 0;
  // Without a navigation service room is 0, which falls outside 1 to 23, so the record keeps its
  // last ActualRoom. The same holds for a room numbered 24 or more.
  if (room >= 1 && room <= 23) p.ActualRoom = room;
  // Runs after ActualRoom is settled, so the share is handed an object whose record already names
  // the room being saved.
  GuardaRoomActual();
  if (holder && holder->outfitCaptured) {
    // An empty wig or hat is replaced by its default text, while the shirt is copied as it is,
    // even when empty. FillLiveValues put the stored texts into the holder, so a capture that
    // leaves them alone writes the same texts back.
    p.configPetWig = holder->_configPetWig.empty() ? kDefaultWigText : holder->_configPetWig;
    p.configPetShirt = holder->_configPetShirt;
    p.configPetHat = holder->_configPetHat.empty() ? kDefaultHatText : holder->_configPetHat;
  }
}

void DataInicialization::GuardaRoomActual() {
  if (auto* rooms = engine::FindService<RoomSaveShare>(*this)) rooms->CopyRoomOnShow(*this);
}

// Shows the live values, not the record, so changes appear before they are saved. Without a canvas
// it does nothing.
void DataInicialization::ActualizaStatsUI() {
  if (engine::GameObject* shown = canvas.Get())
    game::ActualizaStatsUI(FindHeaderTexts(*shown),
                           {coins(), premiumCoins, cookieCoins, nivel, puntos, puntosMeta});
}

// The rank label is optional: if the panel path is not found, null is passed on in its place. Only
// a missing canvas ends the call early.
void DataInicialization::LevelNames() {
  engine::GameObject* shown = canvas.Get();
  if (!shown) return;
  engine::Transform* rank = shown->transform().Find("PanelPetInfo/Rank");
  game::LevelNames(*shown, rank ? rank->gameObject().GetComponent<engine::Text>() : nullptr);
}

// Gives a reference to the live counter, so a caller can raise it in place and the next
// CopyLiveValues carries it into the record.
std::int32_t& DataInicialization::Counter(TrophyLine line) {
  switch (line) {
    case TrophyLine::kVisits:
      return visitas;
    case TrophyLine::kPurchases:
      return itemsComprados;
    case TrophyLine::kHarvest:
      return frutasCosechadas;
    case TrophyLine::kPlanting:
      return semillasPlantadas;
    case TrophyLine::kFeeding:
      return vecesAlimentada;
    case TrophyLine::kGiftsReceived:
      return regalosRecibidos;
    // Leaves the switch for the final return, which also answers for a value outside the listed
    // lines, so the function always has a counter to refer to.
    case TrophyLine::kGiftsSent:
      break;
  }
  return regalosEnviados;
}

// The write comes first and playerData follows only on success, so a refused write leaves the
// GameManager with its earlier text. The text is moved only after the store has been given it.
bool DataInicialization::StoreSaveText(std::string saveText) {
  if (!GameServices::Prefs().SetString(kSaveDataKey, saveText)) {
    Fail("the preference store refused the save text");
    return false;
  }
  GameManager::Current().playerData = std::move(saveText);
  engine::Log::Info("Se ha guardado la partida");
  return true;
}

}  // namespace game
