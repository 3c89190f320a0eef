// The rope game's levels as the content writes them: one record a level, read by name from the
// resources, with the templates it names.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object_template.h"

namespace game {

inline constexpr int kRopeLevelCount = 15;
inline constexpr int kRopeLevelsPerPage = 5;

struct RopeArea {
  engine::Vector2 at;
  engine::Vector2 size{1, 1};
};

struct RopeLevel {
  struct Hook {
    engine::Vector2 at;
    int links = 7;
  };
  struct Pickup {
    engine::Vector2 at;
    int coinQuantity = 0;
  };
  std::vector<Hook> hooks;
  engine::Vector2 strawberry;
  std::vector<Pickup> pickups;
  std::vector<RopeArea> traps;
  RopeArea goal;
  std::optional<RopeArea> die;
  // The templates, read with the record; a level whose record names one the content lacks is refused.
  std::shared_ptr<const engine::ObjectTemplate> hook, link, target, pickup, trap, win;
};

// "Level<n>ST"
std::string RopeLevelScene(int level);
// The record of level `level` (1 to kRopeLevelCount) with its templates; none, with a log line, when
// it is missing, does not read or names a template the content lacks.
std::optional<RopeLevel> ReadRopeLevel(int level);

}  // namespace game
