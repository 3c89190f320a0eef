// What the creator's buttons may pass: the style names of each face part, the palette names, and the
// rules a pet's name must meet before the pet is made.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct StyleRun {
  int from;
  int to;
};

// One face part of the creator: the prefix of its style names and the numbers it offers.
struct CreatorPart {
  std::string_view prefix;
  std::span<const StyleRun> runs;
};

inline constexpr std::array<StyleRun, 1> kHeadRuns{{{1, 20}}};
inline constexpr std::array<StyleRun, 1> kEarRuns{{{1, 20}}};
inline constexpr std::array<StyleRun, 3> kEyeRuns{{{1, 20}, {30, 37}, {40, 54}}};
inline constexpr std::array<StyleRun, 1> kBrowRuns{{{1, 25}}};
inline constexpr std::array<StyleRun, 1> kNoseRuns{{{1, 30}}};
inline constexpr std::array<StyleRun, 3> kMouthRuns{{{1, 20}, {23, 30}, {40, 50}}};
inline constexpr std::array<StyleRun, 1> kPatternRuns{{{0, 20}}};

inline constexpr CreatorPart kCreatorHead{"head", kHeadRuns};
inline constexpr CreatorPart kCreatorEar{"ear", kEarRuns};
inline constexpr CreatorPart kCreatorEyes{"eyes", kEyeRuns};
inline constexpr CreatorPart kCreatorBrow{"eyebrow", kBrowRuns};
inline constexpr CreatorPart kCreatorNose{"nose", kNoseRuns};
inline constexpr CreatorPart kCreatorMouth{"petMouth", kMouthRuns};
inline constexpr CreatorPart kCreatorPattern{"patron", kPatternRuns};

// The style number of an exact style name of the part ("eyes53" gives 53); none for any other text,
// a capital letter, a leading zero, a sign or a space included.
std::optional<int> CreatorStyleNumber(const CreatorPart& part, std::string_view styleName);

// Every style name the part offers, in button order.
std::vector<std::string> CreatorStyleNames(const CreatorPart& part);

// The 25 body colours by name, in palette order: entry k-1 is stored as colour k.
inline constexpr std::array<std::string_view, 25> kPaletteNames{
    "black", "grey",     "lightPink", "brown",      "orange",    "heavyYellow", "darkBrown",
    "beige", "yellow",   "green",     "lightGreen", "darkGreen", "white",       "aquaBlue",
    "blue",  "darkBlue", "lightBlue", "denim",      "purple",    "darkPurple",  "weirdPurple",
    "pink",  "red",      "wine",      "brightRed"};

// The palette number 1 to 25 of an exact palette name.
std::optional<int> PaletteNumber(std::string_view name);

// Letters a pet's name may have at most: it is shown on labels and sent in lists the server joins.
inline constexpr std::size_t kMaxPetNameLetters = 24;

// Whether a typed name may become the pet's: one word of valid UTF-8 with at least one letter that is
// not white space, no blank or control character, none of the server's list separators "|" and ";",
// and at most kMaxPetNameLetters letters. Any script is welcome.
bool IsAcceptablePetName(std::string_view name);

}  // namespace game
