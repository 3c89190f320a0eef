// The tables are matched on exact pixel sizes, first row first; a size none lists takes the default.
#include "game/online/account/photo_framing.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace game {
namespace {

// These counts size the tables below; a new row or group needs its entry in each of them.
constexpr int kRows = 8, kGroups = 7;
constexpr float kDefaultX = 10.07154f, kDefaultSize = 11.19f;

struct Size {
  int width, height;
};

// Rows A to H of screen sizes.
const std::array<std::initializer_list<Size>, kRows> kScreenRows = {{
    {{1792, 828}, {2436, 1125}, {2688, 1242}, {2960, 1440}},
    {{1920, 1080}, {1136, 640}, {1366, 768}, {960, 540}},
    {{2732, 2048}, {2224, 1668}, {2388, 1668}, {1024, 768}},
    {{1334, 750}, {2560, 1440}, {1024, 600}},
    {{3120, 1440}},
    {{2160, 1620}, {2048, 1536}},
    {{2560, 1600}, {1280, 800}, {1280, 768}},
    {{960, 640}},
}};

// Camera x of groups I to VII.
constexpr std::array<float, kGroups> kGroupX = {10.07154f, 18.2f, 7.83f, 13.2f, 32.4f, 7.26f, 8.1f};

// Orthographic size by row (A to H) and group (I to VII).
constexpr std::array<std::array<float, kGroups>, kRows> kSizes = {{
    {9.49f, 18.8f, 7.91f, 9.4f, 17.5f, 8.43f, 15.43f},
    {11.19f, 22.7f, 9.67f, 11.7f, 21.9f, 9.9f, 18.63f},
    {15.02f, 30.5f, 12.7f, 15.44f, 28.6f, 13.3f, 24.6f},
    {11.5f, 22.5f, 9.6f, 11.61f, 21.6f, 10.1f, 18.3f},
    {9.15f, 18.77f, 7.8f, 9.6f, 17.7f, 8.2f, 14.9f},
    {14.71f, 30.2f, 12.8f, 15.5f, 28.8f, 14.0f, 24.2f},
    {12.15f, 25.3f, 11.3f, 12.87f, 23.9f, 11.3f, 20.3f},
    {13.1f, 27.2f, 11.4f, 13.86f, 25.2f, 11.8f, 21.4f},
}};

// Zero-based places in the tables above, named for the cells treated apart: row D is 3 and group
// II is 1. They must move along if rows or groups are reordered.
constexpr int kRowA = 0, kRowD = 3, kRowG = 6;
constexpr int kGroupII = 1, kGroupIII = 2, kGroupV = 4, kGroupVII = 6;

// Width and height must both match, in that order: 1920×1080 gives row B (1), while 1080×1920
// gives none.
std::optional<int> RowOf(int width, int height) {
  for (int row = 0; row < kRows; ++row)
    for (const Size& size : kScreenRows[row])
      if (size.width == width && size.height == height) return row;
  return std::nullopt;
}

// Both ends of a range count as inside, so a single room is written as a pair of equal numbers,
// such as {35, 35}.
bool In(int room, std::initializer_list<std::pair<int, int>> ranges) {
  for (const auto& [first, last] : ranges)
    if (room >= first && room <= last) return true;
  return false;
}

// The ranges cover rooms 1 to 35 without overlap, so the order of the tests does not matter; any
// other number has no group.
std::optional<int> GroupOf(int room) {
  if (In(room, {{1, 17}, {22, 23}, {35, 35}})) return 0;
  if (In(room, {{18, 21}, {26, 26}, {29, 31}, {34, 34}})) return kGroupII;
  if (room == 24) return kGroupIII;
  if (room == 25) return 3;
  if (room == 27) return kGroupV;
  if (room == 28) return 5;
  if (In(room, {{32, 33}})) return kGroupVII;
  return std::nullopt;
}

// The camera's x depends on the group alone, except in these two cells.
float CameraX(int row, int group) {
  if (group == kGroupIII && row == kRowG) return 10.5f;
  if (group == kGroupVII && row == kRowA) return 8.3f;
  return kGroupX[group];
}

// A few sizes need their own value inside a shared row. Room 18 is in group II: at 2960×1440 it
// gets 21.6, while the other sizes of row A get 18.8 from the table.
float OrthographicSize(int row, int group, int width, int height) {
  const bool wide2960 = width == 2960 && height == 1440;
  if (row == kRowA && group == kGroupII && wide2960) return 21.6f;
  if (row == kRowA && group == kGroupV && wide2960) return 18.23f;
  if (row == kRowD && group == kGroupII && width == 1024 && height == 600) return 23.9f;
  return kSizes[row][group];
}

}  // namespace

// The room is checked before the screen, so a room without a group gets no framing even on a
// listed size. Room 24 at 2560×1600 is group III, row G: x is 10.5 and the size 11.3.
std::optional<PhotoFraming> FramingFor(int room, int width, int height) {
  const std::optional<int> group = GroupOf(room);
  if (!group) return std::nullopt;
  const std::optional<int> row = RowOf(width, height);
  if (!row) return PhotoFraming{kDefaultX, kDefaultSize};
  return PhotoFraming{CameraX(*row, *group), OrthographicSize(*row, *group, width, height)};
}

// These ranges are not the framing groups: rooms 1 and 10 share a framing group, yet room 1 gets
// -60 and -49 and room 10 gets -82 and -80. The portrait backdrop's order comes first, the tape
// wall's second.
std::optional<BackdropOrders> BackdropOrdersFor(int room) {
  if (In(room, {{1, 9}, {12, 21}, {24, 25}, {29, 31}, {34, 34}})) return BackdropOrders{-60, -49};
  if (room == 26) return BackdropOrders{-61, -59};
  if (room == 27) return BackdropOrders{-151, -180};
  if (room == 28) return BackdropOrders{-151, -149};
  if (In(room, {{10, 11}})) return BackdropOrders{-82, -80};
  if (In(room, {{22, 23}, {32, 33}, {35, 35}})) return BackdropOrders{-104, -102};
  return std::nullopt;
}

}  // namespace game
