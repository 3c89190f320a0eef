/*
 * Turns one JSON record of the resources into a RopeLevel with its templates loaded, all or
 * nothing. ReadRopeLevel parses the text and the helpers pick it apart; they let the JSON
 * library's exceptions through to its single catch, which logs the reason and returns nothing. A
 * half-filled level therefore never reaches the caller.
 */
#include "game/minigames/rope/rope_levels.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "game/minigames/template_loading.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Expects an array of two numbers, [x, y]. A shorter array or a value that is not a number throws,
// which refuses the whole record.
engine::Vector2 Point(const Json& value) {
  return {value.at(0).get<float>(), value.at(1).get<float>()};
}

RopeArea Area(const Json& value) {
  return {Point(value.at("at")), Point(value.at("size"))};
}

bool LoadTemplates(const Json& names, RopeLevel& level) {
  // Each key is paired with the address of the member it fills, so the loop writes straight into
  // the level. A missing key throws from at(), while a template that does not load returns false.
  const std::pair<const char*, std::shared_ptr<const engine::ObjectTemplate>*> wanted[] = {
      {"hook", &level.hook},     {"link", &level.link}, {"target", &level.target},
      {"pickup", &level.pickup}, {"trap", &level.trap}, {"win", &level.win}};
  for (const auto& [key, field] : wanted) {
    *field = LoadMinigameTemplate(names.at(key).get<std::string>());
    if (!*field) return false;
  }
  return true;
}

}  // namespace

std::string RopeLevelScene(int level) {
  return "Level" + std::to_string(level) + "ST";
}

std::optional<RopeLevel> ReadRopeLevel(int number) {
  const std::string name = "Minigames/Rope/Levels/Level" + std::to_string(number);
  const auto data = engine::assets::Resources::Load(name, engine::assets::AssetKind::kText);
  if (!data) {
    engine::Log::Error("the rope level record \"" + name + "\" is missing; its button stays closed");
    return std::nullopt;
  }
  try {
    const Json record = Json::parse(data->bytes);
    RopeLevel level;
    // hooks, strawberry, goal and templates must be present, as at() throws without them. links
    // falls back to 7, and pickups, traps and die may be left out.
    for (const Json& hook : record.at("hooks"))
      level.hooks.push_back({Point(hook.at("at")), hook.value("links", 7)});
    level.strawberry = Point(record.at("strawberry"));
    for (const Json& pickup : record.value("pickups", Json::array()))
      level.pickups.push_back({Point(pickup.at("at")), pickup.at("coinQuantity").get<int>()});
    for (const Json& trap : record.value("traps", Json::array())) level.traps.push_back(Area(trap));
    level.goal = Area(record.at("goal"));
    if (record.contains("die")) level.die = Area(record.at("die"));
    // An empty list parses well, so it needs its own test; the throw takes it through the same log
    // line as a malformed record.
    if (level.hooks.empty()) throw std::runtime_error("no hooks");
    // Templates come last, so a record with bad data is refused before any of them is loaded.
    if (!LoadTemplates(record.at("templates"), level)) throw std::runtime_error("a template is missing");
    return level;
  } catch (const std::exception& e) {
    engine::Log::Error("the rope level record \"" + name + "\" cannot be read (" + e.what() +
                       "); its button stays closed");
    return std::nullopt;
  }
}

}  // namespace game
