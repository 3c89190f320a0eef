// The scripted road of the game executable: a returning player's stored pet, the server's time and the
// device clock it runs on, and the taps of a player's first half minute in the house.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/core/state/save_data.h"

namespace e2e {

// The server's time and the device clock's start: Tuesday 2024-03-05 14:07:09 UTC.
inline constexpr std::int64_t kServerSeconds = 1709647629;
inline constexpr const char* kClock = "2024-03-05T14:07:09Z";
inline constexpr int kStartCoins = 500, kHugPrize = 5000, kStartPoints = 15000;
// The script's last frame: launch, notice and download take the first ~900, the taps the rest.
inline constexpr int kFrames = 1550;

// The taps as an input script, and the hand rubbed over the pet between its taking up and its letting go.
std::string PlayerScript();
// A returning player's pet with a furnished main room, a met mission and needs half full.
game::SAVEDATA FurnishedSave();
std::string ReadText(const std::filesystem::path& file);

}  // namespace e2e
