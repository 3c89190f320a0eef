// The scene constants of a house scene: starter values, reward item numbers, kind names, offers, slots.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/text/date_time_text.h"

namespace game {

// The kind names of custom items; content texts open with "|type:" and one of them.
namespace custom_kind {
inline constexpr std::string_view kPony = "pony";
inline constexpr std::string_view kFishTank = "fishTank";
inline constexpr std::string_view kBunny = "bunny";
inline constexpr std::string_view kCustomWig = "customWig";
inline constexpr std::string_view kCustomShirt = "customShirt";
}  // namespace custom_kind

// Empty when there is none.
using Picture = std::shared_ptr<engine::Sprite>;
using PictureLoader = std::function<Picture(std::string_view path)>;
using TemplateRef = engine::Ref<engine::GameObject>;

inline constexpr std::string_view kFishTankEmptyPath = "CustomItems/FishTank/fishTankEmpty";
inline constexpr std::string_view kFishTankFullPath = "CustomItems/FishTank/fishTankFull";

// Values are set in the scene (or read from its fields); only the kind names, spawnResetTime and the
// two fish tank pictures are fixed here.
class DataValues : public engine::Behaviour {
 public:
  // Where Start takes its pictures from; nullptr restores the engine's picture library.
  static void SetPictureLoader(PictureLoader loader);

  void Start() override;
  // The number and text fields of a scene or template ("starterCoins": 500, "typeOfPony": "pony", ...).
  void VisitFields(engine::FieldVisitor& visit) override;

  int starterCoins = 0;
  int starterPremiumCoins = 0;
  std::vector<int> starterRoomItems;           // the first 12 are placed in a new pet's first room
  std::vector<int> miStarterInventoryItems;    // the first 4 go into the bag, one each
  std::vector<int> miStarterInventoryFood;     // the first goes into the pantry, three of it
  std::vector<int> miStarterInventoryClothes;  // the first 4 go into the closet, one each

  int littlePremiumReward = 0;
  int mediumPremiumReward = 0;
  int bigPremiumReward = 0;
  int littlePremiumRewardID = 0;
  int mediumPremiumRewardID = 0;
  int bigPremiumRewardID = 0;
  int littleReward = 0;
  int mediumReward = 0;
  int bigReward = 0;
  int littleRewardID = 0;
  int mediumRewardID = 0;
  int bigRewardID = 0;

  std::string fertilizanteArbol1;
  std::string fertilizanteFlor1;
  std::string fertilizanteVegetal1;
  // The planting time of a fertilised plot, so that its grown plant shows at once.
  const engine::text::LocalTime spawnResetTime{
      std::chrono::local_days{std::chrono::year{2010} / std::chrono::April / 30}};

  int cookieRewardID = 0;
  int cookieReward = 0;
  int stuffedPonyv1 = 0;
  int stuffedBunnyv1 = 0;

  std::string typeOfPony{custom_kind::kPony};
  std::string typeOfFishTank{custom_kind::kFishTank};
  std::string typeOfBunny{custom_kind::kBunny};
  std::string typeOfCustomWig{custom_kind::kCustomWig};
  std::string typeOfCustomShirt{custom_kind::kCustomShirt};

  Picture fishTankEmpty;
  Picture fishTankFull;
  Picture lootBoxFull;
  Picture lootBoxEmpty;

  int srp = 0;  // bonus item of the pony maker's winning combination or a roll of 61
  int rp = 0;   // bonus item of a roll of 100

  // Item numbers of the cookie-coin offers of rooms, gardens and tickets.
  int room18 = 0;
  int room19 = 0;
  int room20 = 0;
  int room21 = 0;
  int room29 = 0;
  int room30 = 0;
  int room31 = 0;
  int garden3 = 0;
  int garden4 = 0;
  int garden5 = 0;
  int garden6 = 0;
  int secretLake = 0;
  int rainbowHeaven = 0;
  int vipAccessTicket = 0;
  int treeHouse = 0;
  int volcanoRoom = 0;

  // Inventory slot templates, one per slot kind.
  TemplateRef normalSlot;
  TemplateRef ponySlot;
  TemplateRef bunnySlot;
  TemplateRef displaySlot;
  TemplateRef lootboxSlot;
  TemplateRef customShirtSlot;
  TemplateRef customWigSlot;
  TemplateRef fishtankSlot;
  TemplateRef closetSlot;
  TemplateRef foodSlot;
  TemplateRef customSnowglobeSlot;
  TemplateRef customSnowglobeSlotClothes;

  Picture alphaSquare;
  engine::Ref<engine::GameObject> sliderScaling;  // when empty, the layer tool finds it by "scalingSlider"
  Picture spriteNormalCoin;
  Picture spriteBlueCoin;
  Picture spriteCookieCoin;
  Picture spriteNormalSlot;
  Picture spriteBlueSlot;
  Picture spriteRareSlot;
  TemplateRef canvasSavingTip;
};

}  // namespace game
