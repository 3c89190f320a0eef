// Wires the network-time read to the run's HTTP client and the network-time setting.
#include "game/core/state/network_time.h"

#include "engine/platform/local_clock.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"

namespace game {

// Takes the time from a web reply's Date header, in a throwing form and in one that reports why it
// failed. Both send one blocking GET through the run's HTTP client, so GameServices must be
// started, and both filter the reply here.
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

NetworkTimeReading ReadNetworkTime() {
  const engine::HttpReply reply =
      GameServices::Http().GetBlocking(GameSettings::NetworkTimePage(), kNetworkTimeWait);
  NetworkTimeReading reading;
  // Stricter than the header test: a 404 with a good Date gives a time while answered stays false,
  // so callers must check the two separately.
  reading.answered = reply.Ok();
  reading.status = reply.status;
  const std::optional<std::string> header = AnsweredDateHeader(reply);
  if (!header) {
    reading.failure = "no date from the network time page (" +
                      std::string(engine::TransportErrorName(reply.error)) + ", status " +
                      std::to_string(reply.status) + ")";
    return reading;
  }
  // Parsed as universal time; the shift to local time comes only after the parse succeeded.
  const auto utc = engine::text::ParseHttpDate(*header);
  if (!utc) {
    reading.failure = "the network time page sent a date header of an unknown form";
    return reading;
  }
  reading.time = engine::LocalClock::ToLocal(*utc);
  return reading;
}

}  // namespace game
