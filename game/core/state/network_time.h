// The network time of this run: the Date header of the network-time page, read with a bounded wait.
#pragma once

#include <chrono>

#include "engine/text/date_time_text.h"

namespace game {

inline constexpr std::chrono::milliseconds kNetworkTimeWait{5000};

// Blocks the frame for at most kNetworkTimeWait; throws NetworkTimeError when no usable time came.
engine::text::LocalTime GetNistTime();

}  // namespace game
