// The stand-ins of the dressing links: the clothes drag's state lives in the living pet's record.
#include "game/pet/wearables/dressing_links.h"

#include "game/pet/life/life_seam.h"

namespace game {
namespace {

DressingLinks StandIns() {
  auto r = [] { return &DressingRecord::Current(); };
  DressingLinks links;
  links.endDrag = [] { LifeSeamRecord::Current().draggingGarment = false; };
  links.garmentAlreadyWorn = [r] { ++r()->alreadyWornPanels; };
  links.customText = [](const engine::GameObject&) { return std::optional<WornCustomText>(); };
  links.hideItemTools = [r](bool) { ++r()->toolsHidden; };
  links.removeChestSwitch = [](engine::GameObject&) {};
  return links;
}

}  // namespace

DressingRecord& DressingRecord::Current() {
  static DressingRecord record;
  return record;
}

DressingLinks& DressingLinks::Current() {
  static DressingLinks links = StandIns();
  return links;
}

void DressingLinks::Reset() {
  DressingRecord::Current() = {};
  Current() = StandIns();
}

}  // namespace game
