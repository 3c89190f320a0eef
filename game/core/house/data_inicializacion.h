// The house scene's data manager: the save road (Cargar, Guardar, GuardarJuego) and the live values that
// every other subsystem reads and changes between saves.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/core/house/trophy_line.h"
#include "game/core/state/save_data.h"

namespace engine {
class Image;
class PhysicsMaterial2D;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class DataInicialization;
class RoomSavingHolder;
class ScriptManager;

// The preference that holds the save text.
inline constexpr const char* kSaveDataKey = "SaveData";
// The built-in content texts a save writes for an empty captured wig or hat.
inline constexpr const char* kDefaultWigText =
    "|type:customWig|b1:#AA8A4C|b2:#D4B66C|b3:#F5E6A4|b4:#FCF6D4|c1:#AA8A4C|c2:#D4B66C|c3:#F5E6A4|c4:#FCF6D4|"
    "c5:#FFFFFF";
inline constexpr const char* kDefaultHatText = "|type:customSnowglobe|idE:na|cn:na";

// Offered to its scene as the "house data" service: the needs, balances and the save of the house.
class DataInicialization : public engine::Behaviour {
 public:
  static constexpr std::string_view kServiceName = "house data";

  // The coin balance outlives the scene ("Coins"); it is the player's, so the title clears it.
  static std::int32_t& coins();

  // Offers itself to the scene; finds the scene's capture holder and the darkness object.
  void Awake() override;

  // Reads the stored save into Progreso and itemData and fills the live values. A save text that does
  // not decrypt to a readable record loads "MainTitle" at once, keeps every stored value and blocks
  // every later save of this scene; false then.
  bool Cargar();
  // Copies the live values and what the scene captured into Progreso and stores it as the save text
  // (one synced write) and as GameManager.playerData; false (with a log line) when nothing was stored.
  bool Guardar();
  // Guardar without the write: copies into Progreso and gives the save text; none (with a log line)
  // when the save cannot be made.
  std::optional<std::string> ComposeSaveText();
  // Captures first (the scene's room save share: the room on show in the own house, else pet and
  // inventories), then Guardar. A scene without rooms saves what it holds.
  bool GuardarJuego();
  // The copy of the room on show into the record; Guardar runs it at its place in the order.
  void GuardaRoomActual();
  // Live values from Progreso, as the scene start reads them (a missing key kept the record's default).
  void FillLiveValues();

  // The header counters from the live values, and the level title from the level they show.
  void ActualizaStatsUI();
  void LevelNames();
  // The counter a trophy line counts.
  std::int32_t& Counter(TrophyLine line);

  // The scene's capture holder, looked up on first use when the scene did not set it.
  RoomSavingHolder* Holder();

  // Scene settings.
  bool enHabitacionLocal = false;
  engine::Ref<RoomSavingHolder> roomSaving;
  // The room's darkness object (tag "Luz"), kept from the scene's wake so it stays reachable hidden.
  engine::Ref<engine::GameObject> luz;
  // The room's coin sprites a visit's actions switch on: thrown out of the pet to the left and right.
  std::vector<engine::Ref<engine::GameObject>> monedasRoom;
  // The bouncy material of worn items dropped in a room.
  std::shared_ptr<engine::PhysicsMaterial2D> bounceMaterial;
  // The scene's canvas (header counters, level title; found by tag when the scene did not set it), the
  // floating points label and the shared notice box.
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::GameObject> sumaPointsTextGO;
  engine::Ref<engine::GameObject> notificationBox;
  engine::Ref<engine::Text> descNotificationBox;
  engine::Ref<engine::Image> imgNotificationBox;
  std::shared_ptr<engine::Sprite> iconoTrofeo;

  // The save as read and rewritten.
  SAVEDATA Progreso;
  std::shared_ptr<const nlohmann::json> itemData;
  bool saveUnreadable = false;

  // Needs, level and balances.
  float salud = 0;
  std::int32_t hambre = 0;
  float higiene = 0;
  std::int32_t premiumCoins = 0;
  std::int32_t nivel = 0;
  std::int32_t puntos = 0;
  std::int32_t puntosMeta = 0;
  std::int32_t puntosBase = 100;
  std::int32_t cookieCoins = 0;

  // Counters; they only grow.
  std::int32_t regalosEnviados = 0, visitas = 0, frutasCosechadas = 0, itemsComprados = 0,
               regalosRecibidos = 0, semillasPlantadas = 0, vecesAlimentada = 0;
  std::int32_t numpeleasvecino = 0, numbanovecino = 0, numbailevecino = 0, numbesosvecino = 0,
               numfelizvecino = 0;
  // Claimed mission rewards, indexed like SAVEDATA::Reclamo ("Reclamo<L><T>").
  std::array<bool, kRewardLetters.size() * kRewardTiers.size()> Reclamo{};

  bool tutorialRealizado = false;
  bool isRoom34Unlocked = false;
  bool Jardin7 = false;
  bool eec = false;
  bool RewardItem = false;
  std::int32_t IDRewardItem = 0;
  bool friendsChecked = false;
  std::vector<std::string> amis;
  bool Anatomy2 = false;
  bool Anatomy2Purchased = false;
  bool SLMUKOjos = false;
  bool SLMUKBoca = false;
  bool SLMUKNariz = false;
  std::string FechaUltimoGuardado, FechaUltimoGiroRuleta;
  std::int32_t DiaRuleta = 0;
  std::int32_t palas = 0, palasPremium = 0;
  bool trofeoCompraBronce = false, trofeoCompraPlata = false, trofeoCompraOro = false;

 private:
  // The loaded save tree holds the key (older saves lack some).
  bool Stored(std::string_view key) const;
  void CopyLiveValues(SAVEDATA& p) const;
  void CopyCaptured(SAVEDATA& p);
  bool StoreSaveText(std::string saveText);
};

// The house data of the scene `from` runs in, or of the active scene; none (logged once) elsewhere.
DataInicialization* HouseData(const engine::Component& from);
DataInicialization* HouseData();

}  // namespace game
