// What progression reads and writes outside its own folder, in one place: the live values and the
// shared notice box of the house start-up, the level-up sound, the level title, the dimming overlay and
// the bag. Each piece has a stand-in until its owner points it at the real thing.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The seven trophy counters, in the trophy lines' order.
enum class TrophyLine { kVisits, kPurchases, kHarvest, kPlanting, kFeeding, kGiftsReceived, kGiftsSent };
inline constexpr int kTrophyLines = 7;

// Where the live values are kept (DataInicialization's fields: puntos, nivel, puntosMeta, puntosBase,
// coins, premiumCoins and the counters visitas ... regalosEnviados).
struct ProgressValues {
  int* puntos;
  int* nivel;
  int* puntosMeta;
  int* puntosBase;
  int* coins;
  int* premiumCoins;
  std::array<int*, kTrophyLines> counters;
};

// DataInicialization's notice box (notificationBox, descNotificationBox, imgNotificationBox,
// iconoTrofeo).
struct SharedNoticeBox {
  engine::Ref<engine::GameObject> box;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> image;
  std::shared_ptr<engine::Sprite> trophyIcon;
};

struct ProgressLink {
  ProgressValues values;
  SharedNoticeBox notice;
  std::function<void()> playLevelUpSound;          // Sonidos.ReproduceSonidoLevelUp
  std::function<void()> refreshLevelTitle;         // DataInicialization.LevelNames
  std::function<void(bool)> switchDimmingOverlay;  // GetGifts.SwitchImagenBloqueadora
  std::function<void(int item)> addToBag;          // Inventario.AddItemInventory

  // The run's link; starts on the stand-in values below, the kept sound manager's level-up sound, the
  // scene's bag and every other hook a no-op.
  static ProgressLink& Current();
  // Back to the stand-ins (a new run, a test).
  static void Reset();
};

// The stand-in storage the link points at until the house start-up points it at its own fields; a new
// pet's first values.
struct StandInProgress {
  int puntos = 10;
  int nivel = 1;
  int puntosMeta = 400;
  int puntosBase = 100;
  int coins = 0;
  int premiumCoins = 0;
  std::array<int, kTrophyLines> counters{};
  static StandInProgress& Current();
};

// Reading through the link, for code that just needs a value.
inline int& Counter(TrophyLine line) {
  return *ProgressLink::Current().values.counters[static_cast<int>(line)];
}

}  // namespace game
