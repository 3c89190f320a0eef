// The rows of the room number table and the tests made on them.
#include "game/house/rooms/room_table.h"

#include <nlohmann/json.hpp>

#include "game/core/state/game_manager.h"
#include "game/core/state/save_data.h"

namespace game {

namespace {

using R = Requirement;
using GM = GameManager;

// Base of each row; the helpers below take the finished row and change parts of it. The light
// follows from having a surface slot, the visited label starts as the own label, and a welcome mat
// leads to the room itself. The requirement stays at RoomArea's default unless Level, Flag or
// Piece sets one.
constexpr RoomArea Room(int n, std::string_view scene, std::string_view button, std::string_view label, int slot,
                        int visited, std::string_view visitedScene) {
  RoomArea a;
  a.number = n;
  a.scene = scene;
  a.button = button;
  a.label = label;
  a.visitedLabel = label;
  a.slot = slot;
  a.hasLight = slot != 0;
  a.visitedNumber = visited;
  a.visitedScene = visitedScene;
  a.welcomeMatMainRoom = n;
  return a;
}

// Has to wrap Room, because it takes back the light that a nonzero slot switched on. The mat's
// room is given explicitly: gardens 10 and 11 name themselves, the later ones name 11.
constexpr RoomArea Garden(RoomArea a, PlotRange plots, int welcomeMat) {
  a.garden = true;
  a.hasLight = false;
  a.plots = plots;
  a.welcomeMatMainRoom = welcomeMat;
  return a;
}

constexpr RoomArea Level(RoomArea a, int level) {
  a.requirement = R::kLevel;
  a.level = level;
  return a;
}

// Carries two ways to the same unlock: the member pointer is read by OwnTestPasses for the player,
// the key by TwinTestPasses in a visited save. Special items leave the offer empty.
constexpr RoomArea Flag(RoomArea a, Requirement requirement, std::string_view key, bool GM::*flag,
                        std::string_view offer = {}) {
  a.requirement = requirement;
  a.flagKey = key;
  a.flag = flag;
  a.offer = offer;
  return a;
}

// Sets no member pointer, so OwnTestPasses must not read the flag for these rows and takes its
// answer from the save data instead.
constexpr RoomArea Piece(RoomArea a, std::string_view key, std::int32_t piece) {
  a.requirement = R::kBuildItYourself;
  a.flagKey = key;
  a.pieceItem = piece;
  return a;
}

// Applied outside Room, which sets both labels alike; only the visitor's label changes here.
constexpr RoomArea Labels(RoomArea a, std::string_view visitedLabel) {
  a.visitedLabel = visitedLabel;
  return a;
}

constexpr RoomArea LogLine(RoomArea a, std::string_view line) {
  a.captureLogOverride = line;
  return a;
}

// Row order is part of the contract: OwnArea finds number n at index n - 1, so a row must never be
// moved or left out. The slot is a separate numbering, for example room 12 uses slot 10. The
// visited number is the own number plus 50 except for rows 22 to 26, where garden 22 has 75 and
// the tree house, 24, has 72.
const std::array<RoomArea, kOwnAreaCount> kAreas = {
    Room(1, "Room1", "Room1", "1", 1, 51, "Room51"),
    Level(Room(2, "Room2", "Room2", "2", 2, 52, "Room52"), 4),
    Level(Room(3, "Room3", "Room3", "3", 3, 53, "Room53"), 8),
    Level(Room(4, "Room4", "Room4", "4", 4, 54, "Room54"), 11),
    Level(Room(5, "Room5", "Room5", "5", 5, 55, "Room55"), 15),
    Level(Room(6, "Room6", "Room6", "6", 6, 56, "Room56"), 19),
    Level(Room(7, "Room7", "Room7", "7", 7, 57, "Room57"), 25),
    Level(Room(8, "Room8", "Room8", "8", 8, 58, "Room58"), 30),
    Level(Room(9, "Room9", "Room9", "9", 9, 59, "Room59"), 35),
    Garden(Room(10, "Room10", "Garden1", "G1", 0, 60, "Room60"), {1, 5}, 10),
    Level(Garden(Room(11, "Room11", "Garden2", "G2", 0, 61, "Room61"), {6, 10}, 11), 10),
    Level(Room(12, "Room12", "Room10", "10", 10, 62, "Room62"), 55),
    Level(Room(13, "Room13", "Room11", "11", 11, 63, "Room63"), 59),
    Level(Room(14, "Room14", "Room12", "12", 12, 64, "Room64"), 62),
    Level(Room(15, "Room15", "Room13", "13", 13, 65, "Room65"), 64),
    Level(Room(16, "Room16", "Room14", "14", 14, 66, "Room66"), 68),
    Level(Room(17, "Room17", "Room15", "15", 15, 67, "Room67"), 70),
    Flag(Room(18, "Room18", "Room16", "L1", 16, 68, "Room68"), R::kOffer, "isRoom18Unlocked",
         &GM::isRoom18Unlocked, "room18"),
    Flag(Room(19, "Room19", "Room18", "L3", 17, 69, "Room69"), R::kOffer, "isRoom19Unlocked",
         &GM::isRoom19Unlocked, "room19"),
    Flag(Room(20, "Room20", "Room17", "L2", 18, 70, "Room70"), R::kOffer, "isRoom20Unlocked",
         &GM::isRoom20Unlocked, "room20"),
    Flag(Room(21, "Room21", "Room19", "RT", 19, 71, "Room71"), R::kOffer, "isRoom21Unlocked",
         &GM::isRoom21Unlocked, "room21"),
    Labels(Flag(Garden(Room(22, "Room22", "Garden3", "XG", 22, 75, "Garden3Visitor"), {11, 15}, 11), R::kOffer,
                "Jardin3", &GM::isGarden3Unlocked, "garden3"),
           "G3"),
    Labels(Flag(Garden(Room(23, "Room23", "Garden4", "XG", 23, 76, "Garden4Visitor"), {16, 20}, 11), R::kOffer,
                "Jardin4", &GM::isGarden4Unlocked, "garden4"),
           "G4"),
    Flag(Room(24, "TreeHouse", "RoomTreeHouse", "TH", 0, 72, "TreeHouseVisitor"), R::kOffer, "thu",
         &GM::isTreeHouseUnlocked, "treeHouse"),
    Flag(Room(25, "Igloo", "RoomIgloo", "CL", 0, 73, "IglooVisitor"), R::kSpecialItem, "isru", &GM::isIglooUnlocked),
    Flag(Room(26, "Lava", "RoomLava", "VO", 0, 74, "LavaVisitor"), R::kSpecialItem, "lscu", &GM::isLavaRoomUnlocked),
    LogLine(Flag(Room(27, "RainbowHeaven", "RoomArcoiris", "RA", 0, 77, "RainbowHeavenVisitor"), R::kSpecialItem,
                 "israun", &GM::isRainbowUnlocked),
            "GuardandoRoomRainbow"),
    LogLine(Flag(Garden(Room(28, "RainbowGarden", "JardinArcoiris", "RG", 0, 78, "RainbowGardenVisitor"), {21, 25},
                        11),
                 R::kSpecialItem, "isragun", &GM::isRainbowGardenUnlocked),
            "GuardandoRoomGardenArcoiris"),
    Flag(Room(29, "Room29", "Room29", "L4", 29, 79, "Room79"), R::kOffer, "isRoom29Unlocked", &GM::isRoom29Unlocked,
         "room29"),
    Flag(Room(30, "Room30", "Room30", "L5", 30, 80, "Room80"), R::kOffer, "isRoom30Unlocked", &GM::isRoom30Unlocked,
         "room30"),
    Flag(Room(31, "Room31", "Room31", "L6", 31, 81, "Room81"), R::kOffer, "isRoom31Unlocked", &GM::isRoom31Unlocked,
         "room31"),
    Flag(Garden(Room(32, "Room32", "Garden5", "XG", 32, 82, "Room82"), {31, 40}, 11), R::kOffer, "Jardin5",
         &GM::isGarden5Unlocked, "garden5"),
    Flag(Garden(Room(33, "Room33", "Garden6", "XG", 33, 83, "Room83"), {41, 50}, 11), R::kOffer, "Jardin6",
         &GM::isGarden6Unlocked, "garden6"),
    Piece(Room(34, "Room34", "Room34", "L7", 34, 84, "Room84"), "isRoom34Unlocked", 592008),
    Piece(Garden(Room(35, "Room35", "Garden7", "XG", 35, 85, "Room85"), {51, 55}, 11), "Jardin7", 592007),
};

}  // namespace

// Numbers outside the tested ranges, such as 0, 36 to 50 and 86 to 99, have no area. The own range
// must stay within the table, because the room capture dereferences OwnArea's result after this
// test alone.
RoomNumberKind KindOfRoomNumber(int number) {
  if (number >= 1 && number <= 35) return RoomNumberKind::kOwn;
  if (number >= 51 && number <= 85) return RoomNumberKind::kVisited;
  if (number == 100 || number >= 120) return RoomNumberKind::kPetOnly;
  if (number >= 101 && number <= 119) return RoomNumberKind::kRestoresNothing;
  return RoomNumberKind::kNoArea;
}

const std::array<RoomArea, kOwnAreaCount>& RoomAreas() {
  return kAreas;
}

// The bounds are checked before the subtraction and cast, so 0 or a negative number gives null
// instead of a huge index. The pointer refers to the constant table and must not be freed.
const RoomArea* OwnArea(int number) {
  if (number < 1 || number > kOwnAreaCount) return nullptr;
  return &kAreas[static_cast<std::size_t>(number - 1)];
}

// Searches the rows because the visited numbers do not follow one fixed offset. Gives null when no
// row has that number.
const RoomArea* AreaOfVisitedTwin(int visitedNumber) {
  for (const RoomArea& area : kAreas) {
    if (area.visitedNumber == visitedNumber) return &area;
  }
  return nullptr;
}

// Own numbers are tried first, which is unambiguous since the visited ones start at 51. Both 22
// and 75 lead to the row of garden 22.
const RoomArea* LayoutAreaOf(int number) {
  if (const RoomArea* own = OwnArea(number)) return own;
  return AreaOfVisitedTwin(number);
}

// Decides whether the player may enter one of the own areas. The offer and special item cases
// dereference the row's member pointer, so such a row must be built with Flag.
bool OwnTestPasses(const RoomArea& area, int level, const GameManager& flags, const SAVEDATA& progreso) {
  switch (area.requirement) {
    case R::kNone:
      return true;
    case R::kLevel:
      return level >= area.level;
    case R::kOffer:
    case R::kSpecialItem:
      return flags.*area.flag;
    case R::kBuildItYourself:
      // Only two rows use this requirement, 34 and 35. A further one would read the garden's value
      // here unless it gets its own branch.
      return area.number == 34 ? progreso.isRoom34Unlocked : progreso.Jardin7;
  }
  return false;
}

// Makes the same decision for another player's house from the raw save. Types are checked before
// each read, so a missing or mistyped value counts as locked instead of throwing.
bool TwinTestPasses(const RoomArea& area, const nlohmann::json& visitedSave) {
  if (area.requirement == R::kNone) return true;
  if (!visitedSave.is_object()) return false;
  if (area.requirement == R::kLevel) {
    const auto found = visitedSave.find("Nivel");
    // The level is compared as a double, so a fractional value is not cut: 10.5 opens garden 11,
    // which needs 10, but not room 4, which needs 11.
    return found != visitedSave.end() && found->is_number() && found->get<double>() >= area.level;
  }
  const auto found = visitedSave.find(area.flagKey);
  return found != visitedSave.end() && found->is_boolean() && found->get<bool>();
}

// Turns a saved main room into the visited number and scene: 24 gives 72 and "TreeHouseVisitor".
// No value, or one outside the table, lands in the first room's twin, 51.
VisitLanding LandingForMainRoom(std::optional<std::int64_t> mainRoom) {
  const RoomArea& first = kAreas[0];
  if (!mainRoom) return {first.visitedNumber, first.visitedScene};
  // The range is tested on the 64-bit value before narrowing; otherwise a number such as
  // 4294967297 could turn into 1 and pass as a real room.
  const RoomArea* area = *mainRoom >= 1 && *mainRoom <= kOwnAreaCount ? OwnArea(static_cast<int>(*mainRoom)) : nullptr;
  if (!area) return {first.visitedNumber, first.visitedScene};
  return {area->visitedNumber, area->visitedScene};
}

}  // namespace game
