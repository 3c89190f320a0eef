// The house scene's start: the one save load, the notices, the pet drawn from that same tree, the keys
// older saves lack, the room restore by room number, the unlock repairs and the scene's timers.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class XRay;

class DataInicialization;
class HousePetLook;

// The scene's delayed steps, in seconds after the start-up.
inline constexpr float kNewGiftsFirstCheck = 30, kNewGiftsPeriod = 120;
inline constexpr float kUnlockRepairDelay = 1;  // after the buy-queue delivery of the same second
inline constexpr float kGreetingDelay = 2;
inline constexpr float kMountDelay = 3;
inline constexpr float kSavingTipDelay = 4;
// How often a saving tip kept back by the tour or the help panel looks again.
inline constexpr float kSavingTipRetry = 1;
inline constexpr std::int32_t kMountableId = 39880;

class HouseStartUp : public engine::Behaviour {
 public:
  // Runs after every other Start of the scene (the pet reader binds its links in its own Start).
  void Start() override;

  engine::Ref<DataInicialization> data;
  engine::Ref<HousePetLook> petLook;                // none in a scene without the player's pet
  engine::Ref<engine::GameObject> savingTipCanvas;  // the saving tip shown at 4 s, once per run

 private:
  void SetUsername(const DataInicialization& data);
  void ShowNotices();
  void ClearPetActivity();
  void FindNoticeBox(DataInicialization& data);
  void ShowCounters(const DataInicialization& data);
  void DrawPet(const DataInicialization& data, HousePetLook& look);
  void RestoreRoom(DataInicialization& data);
  void StartCollectionChecks(const DataInicialization& data, XRay& xray);
  void StartTimers(DataInicialization& data);
  void GreetAfterFreshEntry();
  void ShowSavingTip();
  engine::Task CheckMailThenMarker();
  void ShowNewGiftMarker();
};

}  // namespace game
