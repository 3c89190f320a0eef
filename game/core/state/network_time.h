// The network time of this run: the Date header of the network-time page, read with a bounded wait.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/net/http_reply.h"
#include "engine/text/date_time_text.h"

namespace game {

inline constexpr std::chrono::milliseconds kNetworkTimeWait{5000};

// The Date header of any answer, an error page's too: the time is right whatever the status says. Nothing
// when no answer came (transport failure) or the answer has no Date.
std::optional<std::string> AnsweredDateHeader(const engine::HttpReply& reply);

// Blocks the frame for at most kNetworkTimeWait; throws NetworkTimeError when no usable time came.
engine::text::LocalTime GetNistTime();

// One read of the page for a caller that also judges the answer: the time when a Date header of the
// expected form came, whether the page answered without a transport failure or an error status, the
// status (0 without an answer) and why no time came.
struct NetworkTimeReading {
  std::optional<engine::text::LocalTime> time;
  bool answered = false;
  int status = 0;
  std::string failure;
};
// Blocks the frame for at most kNetworkTimeWait, never throws.
NetworkTimeReading ReadNetworkTime();

}  // namespace game
