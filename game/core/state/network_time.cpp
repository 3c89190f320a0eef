// Wires the network-time read to the run's HTTP client and the network-time setting.
#include "game/core/state/network_time.h"

#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"

namespace game {

engine::text::LocalTime GetNistTime() {
  return GetNistTime(
      [](const std::string& url) -> std::optional<std::string> {
        const engine::HttpReply reply = GameServices::Http().GetBlocking(url, kNetworkTimeWait);
        if (!reply.Ok()) return std::nullopt;
        return reply.Header("date");
      },
      GameSettings::NetworkTimePage());
}

}  // namespace game
