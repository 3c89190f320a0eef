/*
 * Holds the table of trophy lines and turns a counter that has just grown into an award.
 * TrophyAward asks TierReachedAt whether the new count hits a threshold, puts the item into the
 * bag and shows the notice box. For visits it sets a flag in GameManager instead, and
 * VisitsTrophyNotice shows the box later if that flag is set. The notices share the one picture
 * and box held by the house data.
 */
#include "game/progress/trophies.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/items/inventory/inventario.h"
#include "game/progress/pet_achievements.h"

namespace game {
namespace {

// LineData indexes this table by the enum value, so entries must stay in TrophyLine order.
// Thresholds and items pair up by position: a harvest count of 60 is the second threshold, hence
// tier 2 and item 36.
constexpr std::array<TrophyLineData, kTrophyLines> kLines = {{
    {TrophyLine::kVisits,
     "visitas",
     {30, 80, 200},
     {29, 30, 31},
     "social",
     "label_ach_visiting",
     "label_mission_visiting"},
    {TrophyLine::kPurchases,
     "itemsComprados",
     {50, 200, 500},
     {0, 0, 0},
     "shopping",
     "label_ach_shopp",
     "label_mission_shopp"},
    {TrophyLine::kHarvest,
     "frutasCosechadas",
     {20, 60, 90},
     {35, 36, 37},
     "harvesting",
     "label_ach_harvesting",
     "label_mission_harvest"},
    {TrophyLine::kPlanting,
     "semillasPlantadas",
     {10, 50, 100},
     {38, 39, 40},
     "gardening",
     "label_ach_gardening",
     "label_mission_plant"},
    {TrophyLine::kFeeding,
     "vecesAlimentada",
     {30, 80, 200},
     {41, 43, 42},
     "hamburguer",
     "label_ach_feed",
     "label_mission_feed"},
    {TrophyLine::kGiftsReceived,
     "regalosRecibidos",
     {20, 60, 100},
     {47, 48, 49},
     "lovedpet",
     "label_ach_get_gifts",
     "label_mission_getgifts"},
    {TrophyLine::kGiftsSent,
     "regalosEnviados",
     {30, 100, 200},
     {44, 45, 46},
     "gifting",
     "label_ach_send_gifts",
     "label_mission_sendgifts"},
}};

// The box is activated last, after its picture and message have been dealt with, so it does not
// appear with the previous notice.
void ShowTrophyNotice(DataInicialization& data, TrophyLine line, int tier) {
  if (engine::Image* picture = data.imgNotificationBox.Get()) picture->SetSprite(data.iconoTrofeo);
  PetAchievements::NotificacionesBox(line, tier);
  if (engine::GameObject* box = data.notificationBox.Get()) box->SetActive(true);
}

// The bag is reached through the scene registry; the item is added only if both the registry and
// its inventory resolve.
void AddToBag(const DataInicialization& data, int item) {
  ScriptManager* registry = SceneRegistry(data);
  if (Inventario* bag = registry ? registry->inventory.Get() : nullptr) bag->AddItemInventory(item);
}

}  // namespace

const std::array<TrophyLineData, kTrophyLines>& TrophyLines() {
  return kLines;
}

const TrophyLineData& LineData(TrophyLine line) {
  return kLines[static_cast<int>(line)];
}

// Tier must be 1 to 3, as it indexes kTierWords without a check. Planting at tier 2 gives
// ItemIcons/gardening_silver_trophy.
std::string TrophyPicturePath(TrophyLine line, int tier) {
  return "ItemIcons/" + std::string(LineData(line).iconWord) + "_" + std::string(kTierWords[tier - 1]) +
         "_trophy";
}

std::string TrophyTitleKey(TrophyLine line, int tier) {
  return std::string(LineData(line).titleKey) + std::to_string(tier);
}

std::string TrophyDescriptionKey(TrophyLine line, int tier) {
  return std::string(LineData(line).descriptionKey) + std::to_string(tier);
}

// Tests for equality, not for having passed the threshold, so a tier is reported at one exact
// count: 30 visits give 1, 31 give 0. Callers therefore have to ask after each single step of the
// counter.
int TierReachedAt(TrophyLine line, int count) {
  const auto& thresholds = LineData(line).thresholds;
  for (int tier = 1; tier <= kTrophyTiers; ++tier)
    if (count == thresholds[tier - 1]) return tier;
  return 0;
}

void TrophyAward(DataInicialization& data, TrophyLine line) {
  // Purchases leave before the bag step, because their item numbers are 0, meaning no item.
  if (line == TrophyLine::kPurchases) return;
  const int tier = TierReachedAt(line, data.Counter(line));
  if (tier == 0) return;
  AddToBag(data, LineData(line).items[tier - 1]);
  // The item is already in the bag at this point; only the notice is put off.
  if (line == TrophyLine::kVisits) {
    GameManager::Current().logroVisitaActivado = true;
    return;
  }
  ShowTrophyNotice(data, line, tier);
}

void VisitsTrophyNotice(DataInicialization& data) {
  if (!GameManager::Current().logroVisitaActivado) return;
  if (engine::Image* picture = data.imgNotificationBox.Get()) picture->SetSprite(data.iconoTrofeo);
  // The tier is worked out again from the current count, so the box appears only while the count
  // still stands on a threshold.
  const int tier = TierReachedAt(TrophyLine::kVisits, data.Counter(TrophyLine::kVisits));
  if (tier == 0) return;
  PetAchievements::NotificacionesBoxVisita(tier);
  if (engine::GameObject* box = data.notificationBox.Get()) box->SetActive(true);
}

// Unlike VisitsTrophyNotice, this does not look at the GameManager flag; the visit count alone
// decides.
void ShowVisitTrophy(DataInicialization& data) {
  if (engine::Image* picture = data.imgNotificationBox.Get()) picture->SetSprite(data.iconoTrofeo);
  const int visitas = data.visitas;
  // These numbers repeat the kVisits thresholds of the table, so a change there has to be made
  // here too.
  const int tier = visitas == 30 ? 1 : visitas == 80 ? 2 : visitas == 200 ? 3 : 0;
  if (tier == 0) return;
  PetAchievements::NotificacionesBoxVisita(tier);
  if (engine::GameObject* box = data.notificationBox.Get()) box->SetActive(true);
}

}  // namespace game
