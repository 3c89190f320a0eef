// Wires the network-time read to the run's HTTP client and the network-time setting.
#include "game/core/state/network_time.h"

#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"

namespace game {

std::optional<std::string> AnsweredDateHeader(const engine::HttpReply& reply) {
  const bool answered = reply.Ok() || reply.error == engine::TransportError::kHttpStatus;
  if (!answered) return std::nullopt;
  return reply.Header("date");
}

engine::text::LocalTime GetNistTime() {
  return GetNistTime(
      [](const std::string& url) {
        return AnsweredDateHeader(GameServices::Http().GetBlocking(url, kNetworkTimeWait));
      },
      GameSettings::NetworkTimePage());
}

}  // namespace game
