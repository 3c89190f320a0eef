// The planting time as the plots write and read it: the invariant pattern exactly, nothing else.
#include "game/garden/planting_time.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace std::chrono;

// Both directions are checked against literals, so a mistake shared by the writer and the reader
// can't cancel out. Hour 21 needs the 24-hour clock, and the single-digit day, minute and second
// need their leading zeros.
TEST(PlantingTime, IsWrittenInTheInvariantPatternAndReadBack) {
  const engine::text::LocalTime evening = local_days{2025y / January / 7} + 21h + 5min + 3s;
  EXPECT_EQ(PlantingTimeText(evening), "07 Jan 2025 21:05:03");
  EXPECT_EQ(ReadPlantingTime("07 Jan 2025 21:05:03"), evening);
  EXPECT_EQ(PlantingTimeText(local_days{2019y / March / 4} + 2h + 33min + 28s), "04 Mar 2019 02:33:28");
  EXPECT_EQ(OlderSaveTime(), local_days{2019y / March / 4} + 2h + 33min + 28s);
  EXPECT_EQ(EarliestTime(), local_days{year{1} / January / 1});
}

TEST(PlantingTime, VerificaFechaTakesOnlyTheExactPattern) {
  // The refused texts mostly differ from an accepted one in a single respect: one space more, a
  // zero less, a month by number. Others have the right shape but name no real moment: hour 24, 31
  // April, 29 February in 2023, which is no leap year, while the same day in 2024 passes.
  const std::pair<const char*, bool> cases[] = {
      {"04 Mar 2019 02:33:28", true},   {"30 Apr 2010 00:00:00", true},    {"29 Feb 2024 23:59:59", true},
      {"04 mar 2019 02:33:28", true},  // month names match as the platform's parser matches them
      {" 04 Mar 2019 02:33:28", false}, {"04 Mar 2019 02:33:28 ", false},  {"04  Mar 2019 02:33:28", false},
      {"4 Mar 2019 02:33:28", false},   {"04 March 2019 02:33:28", false}, {"04 03 2019 02:33:28", false},
      {"03/04/2019 02:33:28", false},   {"03/15/2019 10:00:00", false},    {"2019-03-04T02:33:28", false},
      {"04 Mar 2019 2:33:28", false},   {"04 Mar 2019 24:00:00", false},   {"31 Apr 2019 10:00:00", false},
      {"29 Feb 2023 10:00:00", false},  {"04 Mar 0000 02:33:28", false},   {"", false},
  };
  for (const auto& [text, accepted] : cases) EXPECT_EQ(VerificaFecha(text), accepted) << '"' << text << '"';
}

}  // namespace
}  // namespace game
