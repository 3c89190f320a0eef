// Holds the run's settings; tests set their own.
#include "game/core/state/game_settings.h"

namespace game {
namespace {
engine::Settings& Stored() {
  static engine::Settings settings;
  return settings;
}
}  // namespace

const engine::Settings& GameSettings::Get() {
  return Stored();
}
void GameSettings::Set(engine::Settings settings) {
  Stored() = std::move(settings);
}

std::string GameSettings::PetsUrl(std::string_view name) {
  std::string url = Get().Get("webServer");
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url + "/pets/" + std::string(name);
}

}  // namespace game
