/*
 * Writes content texts by plain concatenation and counts their records by searching for key
 * strings; no item number is checked here.
 */
#include "game/house/editor/container_contents.h"

namespace game {
namespace {

// The key must not be empty, or the search would never advance.
int Occurrences(std::string_view text, std::string_view key) {
  int count = 0;
  for (std::size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + key.size()))
    ++count;
  return count;
}

std::string Hex(engine::text::Color32 colour) {
  return "#" + engine::text::ColorToHex(colour);
}

}  // namespace

std::string WithFishAdded(std::string_view tank, int fish) {
  return std::string(tank) + "|pez:" + std::to_string(fish);
}

int FishFieldCount(std::string_view tank) {
  return Occurrences(tank, "|pez:");
}

std::string WigContentText(const std::array<engine::text::Color32, 9>& parts) {
  // Parts 4 to 7 are written first, as b1 to b4; PaintWig looks fields up by key, so their order
  // in the text is free.
  return "|type:customWig|b1:" + Hex(parts[4]) + "|b2:" + Hex(parts[5]) + "|b3:" + Hex(parts[6]) +
         "|b4:" + Hex(parts[7]) + "|c1:" + Hex(parts[0]) + "|c2:" + Hex(parts[1]) + "|c3:" + Hex(parts[2]) +
         "|c4:" + Hex(parts[3]) + "|c5:" + Hex(parts[8]);
}

std::string SnowglobeContentText(int inner, std::string_view innerText) {
  return "|type:customSnowglobe|idE:" + std::to_string(inner) +
         "|cn:" + (innerText.empty() ? std::string("na") : std::string(innerText));
}

int SnowglobeRecordCount(std::string_view text) {
  // A globe holding a globe counts 2.
  return Occurrences(text, "type:customSnowglobe");
}

}  // namespace game
