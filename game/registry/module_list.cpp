// The module list. A new subsystem adds its module's declaration and one entry; the order is the
// start order, and its scenes take their build numbers from it (the core's notice is number 0).
#include "game/registry/module_list.h"

namespace game {

const GameModule& CoreModule();
const GameModule& WorldModule();
const GameModule& ItemsModule();
const GameModule& InventoryModule();
const GameModule& AccountModule();
const GameModule& CreatorModule();
const GameModule& LookModule();
const GameModule& LoadersModule();
const GameModule& PortraitsModule();
const GameModule& WearablesModule();
const GameModule& RoomsModule();
const GameModule& ScenesModule();
const GameModule& EditorModule();
const GameModule& ProgressModule();
const GameModule& LifeModule();
const GameModule& WeatherModule();
const GameModule& CityModule();
const GameModule& ShopModule();
const GameModule& SocialModule();
const GameModule& MeetingModule();
const GameModule& GardenModule();
const GameModule& MinigamesModule();
const GameModule& FrogModule();
const GameModule& RocketModule();
const GameModule& PlushModule();
const GameModule& JumperModule();
const GameModule& DiggingModule();
const GameModule& FishingModule();

std::span<const GameModule* const> GameModules() {
  static const GameModule* const modules[] = {
      &CoreModule(),      &WorldModule(),     &ItemsModule(),   &InventoryModule(), &AccountModule(),
      &LookModule(),      &WearablesModule(), &LifeModule(),    &LoadersModule(),   &CreatorModule(),
      &RoomsModule(),     &ShopModule(),      &SocialModule(),  &ScenesModule(),    &EditorModule(),
      &ProgressModule(),  &WeatherModule(),   &CityModule(),    &GardenModule(),    &PortraitsModule(),
      &MinigamesModule(), &FrogModule(),      &RocketModule(),  &PlushModule(),     &JumperModule(),
      &DiggingModule(),   &FishingModule(),   &MeetingModule(),
  };
  return modules;
}

}  // namespace game
