// The one table of room numbers: each own area's scene, visited twin, room-list button and label, saved
// layout stem, surface slot, planting plots and entry requirement, and the landing of a visit.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct GameManager;
struct SAVEDATA;

enum class RoomNumberKind {
  kOwn,          // 1 to 35
  kVisited,      // 51 to 85
  kPetOnly,      // 100, and 120 and above: only the pet, its outfit and the inventories
  kRestoresNothing,  // 101 to 119
  kNoArea,       // 0, 36 to 50, 86 to 99, negative numbers
};
RoomNumberKind KindOfRoomNumber(int number);

enum class Requirement {
  kNone,
  kLevel,        // own level (or the visited save's "Nivel") at least `level`
  kOffer,        // flag set, else the cookie-coin offer `offer`
  kSpecialItem,  // flag set, else the special-item message
  kBuildItYourself,  // the record's flag set, else the piece check for `pieceItem`
};

struct PlotRange {
  int first = 0;
  int last = -1;  // empty when last < first
  constexpr bool empty() const { return last < first; }
  constexpr int size() const { return empty() ? 0 : last - first + 1; }
};

struct RoomArea {
  int number = 0;
  std::string_view scene;
  bool garden = false;
  std::string_view button;  // the navigator field of its room-list button
  std::string_view label;
  std::string_view visitedLabel;
  int slot = 0;  // wallpaper and floor slot; 0 = no surface keys
  bool hasLight = false;  // "lucesRoom<slot>" is read and written
  PlotRange plots;
  int visitedNumber = 0;
  std::string_view visitedScene;
  Requirement requirement = Requirement::kNone;
  int level = 0;
  std::string_view flagKey;  // save key of the unlock flag (also the twin test's key)
  bool GameManager::*flag = nullptr;  // live flag; none for 34 and 35 (the save record holds them)
  std::string_view offer;  // DataValues field of the cookie-coin offer
  std::int32_t pieceItem = 0;
  int welcomeMatMainRoom = 0;  // what a welcome mat in this area stores as the main room
  std::string_view captureLogOverride;  // the capture's log line when it is not "GuardandoRoom<n>"

  // "room<n>": the prefix of the seven item-list keys.
  std::string Stem() const { return "room" + std::to_string(number); }
  std::string CaptureLogLine() const {
    return captureLogOverride.empty() ? "GuardandoRoom" + std::to_string(number) : std::string(captureLogOverride);
  }
};

inline constexpr int kOwnAreaCount = 35;
const std::array<RoomArea, kOwnAreaCount>& RoomAreas();

// The own area of number 1 to 35, or none.
const RoomArea* OwnArea(int number);
// The own area whose visited twin is 51 to 85, or none.
const RoomArea* AreaOfVisitedTwin(int visitedNumber);
// The own area a room number shows the layout of: itself for 1 to 35, its own area for a twin.
const RoomArea* LayoutAreaOf(int number);

// The own test of the room list (level = the live level).
bool OwnTestPasses(const RoomArea& area, int level, const GameManager& flags, const SAVEDATA& progreso);
// The twin test on a visited save tree; a missing or mistyped key counts as not met.
bool TwinTestPasses(const RoomArea& area, const nlohmann::json& visitedSave);

// Where a visit lands for the visited save's "mainRoom" (none when the key is absent).
struct VisitLanding {
  int number = 0;
  std::string_view scene;
};
VisitLanding LandingForMainRoom(std::optional<std::int64_t> mainRoom);

}  // namespace game
