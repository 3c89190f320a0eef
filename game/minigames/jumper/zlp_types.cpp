/*
 * Turns JSON rows into records: each reader starts from the struct's defaults and lets a
 * FieldReader write the named fields over them.
 */
#include "game/minigames/jumper/zlp_types.h"

#include "engine/core/field_table.h"

namespace game::Zintaloop::Types {

LandingBonus ReadLandingBonus(const nlohmann::json& row) {
  LandingBonus bonus;
  engine::FieldReader read(row, "a landing bonus row");
  read("landDistance", bonus.landDistance);
  read("bonusValue", bonus.bonusValue);
  return bonus;
}

Powerup ReadPowerup(const nlohmann::json& row) {
  Powerup powerup;
  engine::FieldReader read(row, "a power-up row");
  read("startFunction", powerup.startFunction);
  // The key is spelled like the member, and rows must use this same spelling to be read.
  read("startParamater", powerup.startParamater);
  read("duration", powerup.duration);
  read("endFunction", powerup.endFunction);
  read("endParamater", powerup.endParamater);
  // durationMax and icon are not read from the row, so they leave here as 0 and an empty
  // reference.
  return powerup;
}

TouchFunction ReadTouchFunction(const nlohmann::json& row) {
  TouchFunction touch;
  engine::FieldReader read(row, "a touch function");
  read("functionName", touch.functionName);
  read("targetTag", touch.targetTag);
  read("functionParameter", touch.functionParameter);
  return touch;
}

}  // namespace game::Zintaloop::Types
