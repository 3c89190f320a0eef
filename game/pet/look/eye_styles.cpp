// The rows of the eye style table as the game ships them.
#include "game/pet/look/eye_styles.h"

#include <algorithm>
#include <map>

#include "game/core/state/game_settings.h"

namespace game {
namespace {

using engine::Vector2;
using Layout = EyeStyleLayout;

// For styles that have every part of a layout. A style lacking some of them, such as 64, builds
// its Layout directly, because the optional parts cannot be left out here.
Layout MakeUp(Layout::Follow follow, Layout::Pair centres, Layout::Pair upper, Vector2 upperScale,
              Layout::Pair lashes, Vector2 lashScale, std::string upperPicture) {
  return Layout{follow, centres, upper, upperScale, lashes, lashScale, std::move(upperPicture)};
}

// Gives the eye placement of styles 53 to 71 and nothing for the others. Styles listed together
// share all their numbers, but not always their upper picture: lash(s) gives each its own, while a
// fixed number such as lash(55) shares one.
std::optional<Layout> LayoutOf(int s) {
  const Layout::Pair lashes69{{0.867f, -0.518f}, {-0.822f, -0.518f}};
  const Layout::Pair lashes65{{0.797f, -0.5000001f}, {-0.753f, -0.5000001f}};
  const Vector2 wide{2.259539f, 2.265713f};
  auto lash = [](int n) { return "lashes" + std::to_string(n); };
  switch (s) {
    case 53:
      return MakeUp({0.04f, 95}, {{0.7500002f, -0.3899999f}, {-0.68f, -0.39f}},
                    {{0.98f, -0.36f}, {-0.9f, -0.36f}}, {1.1561f, 1.1561f},
                    {{0.8578585f, -0.21f}, {-0.8f, -0.21f}}, {2.554643f, 2.561624f}, lash(53));
    case 54:
    // Same numbers, different upper pictures: 54 uses "lashes54" and 59 uses "lashes59".
    case 59:
      return MakeUp({0.04f, 95}, {{0.7489999f, -0.43f}, {-0.74f, -0.43f}}, {{0.94f, -0.36f}, {-0.9f, -0.36f}},
                    {1.116509f, 1.116509f}, {{0.87f, -0.3568031f}, {-0.8510464f, -0.3568031f}}, wide,
                    lash(s));
    case 55:
    case 56:
      // Style 56 borrows "lashes55"; its eyes are still its own, as RowOf sets them.
      return MakeUp({0.05f, 100}, {{0.82f, -0.43f}, {-0.79f, -0.43f}}, {{0.97f, -0.35f}, {-0.938f, -0.35f}},
                    {1.150004f, 1.150004f}, {{0.9282526f, -0.36f}, {-0.9f, -0.36f}}, wide, lash(55));
    case 57:
      return MakeUp({0.05f, 100}, {{0.776f, -0.43f}, {-0.755f, -0.43f}}, {{0.97f, -0.41f}, {-0.962f, -0.41f}},
                    {0.9904647f, 0.9043342f}, {{0.839f, -0.36f}, {-0.831f, -0.36f}}, wide, lash(57));
    case 58:
      return MakeUp({0.05f, 100}, {{0.74f, -0.378f}, {-0.693f, -0.378f}},
                    {{0.858216f, -0.3596951f}, {-0.83f, -0.3596951f}}, {0.9874159f, 1.084581f},
                    {{0.766f, -0.379f}, {-0.734f, -0.379f}}, {1.567004f, 1.725907f}, lash(58));
    case 60:
      // The negative x scale mirrors the lashes; styles 62 and 71 do the same, so the signs must
      // be kept when these sizes are changed.
      return MakeUp({0.05f, 100}, {{0.84f, -0.38f}, {-0.8f, -0.38f}}, {{0.89f, -0.38f}, {-0.85f, -0.38f}},
                    {1.074815f, 1.074815f}, {{0.8399997f, -0.3599998f}, {-0.8119997f, -0.3599998f}},
                    {-1.985099f, 1.990523f}, lash(60));
    case 61:
      return MakeUp({0.05f, 100}, {{0.741f, -0.41f}, {-0.727f, -0.41f}},
                    {{0.843f, -0.4059999f}, {-0.8349999f, -0.4059999f}}, {0.9904647f, 0.9043342f},
                    {{0.804f, -0.3589999f}, {-0.8029999f, -0.3589999f}}, wide, lash(61));
    case 62:
      return MakeUp({0.05f, 100}, {{0.804f, -0.382f}, {-0.757f, -0.382f}},
                    {{0.863f, -0.4069999f}, {-0.827f, -0.4069999f}}, {0.9795867f, 0.9795867f},
                    {{0.791f, -0.4789999f}, {-0.759f, -0.478f}}, {-0.8338855f, 0.8361638f}, lash(62));
    case 63:
      return MakeUp({0.04f, 90}, {{0.7850002f, -0.3970001f}, {-0.7109995f, -0.3970001f}},
                    {{0.7857617f, -0.4329999f}, {-0.7179995f, -0.4329999f}}, {0.8925638f, 0.8925638f},
                    {{0.8230008f, -0.44f}, {-0.763f, -0.44f}}, {0.8873289f, 0.8897533f}, lash(63));
    case 64:
      // This style has no follow values, no eye centres and no lash places, only the upper picture
      // with its places and scale. Code reading a layout must therefore test these three before
      // using them.
      return Layout{std::nullopt,
                    std::nullopt,
                    {{0.761f, -0.399f}, {-0.758f, -0.399f}},
                    {0.9560085f, 0.9560085f},
                    std::nullopt,
                    {},
                    lash(64)};
    case 65:
    case 66:
    case 67:
    case 68:
      // Four styles with one set of numbers, each with its own upper picture, "lashes65" to
      // "lashes68", although EyelashOf gives all four "slash65".
      return MakeUp({0.06f, 90}, {{0.8f, -0.39f}, {-0.75f, -0.39f}},
                    {{0.9230001f, -0.4213998f}, {-0.8829456f, -0.4213998f}}, {1.209517f, 1.179694f}, lashes65,
                    {1.168349f, 1.168349f}, lash(s));
    case 69:
    case 70:
      // Both styles show "lashes69", so style 70 needs no upper picture of its own name.
      return MakeUp({0.055f, 90}, {{0.839f, -0.436f}, {-0.802f, -0.436f}},
                    {{0.8799999f, -0.46f}, {-0.8449999f, -0.46f}}, {1.109881f, 1.082515f}, lashes69,
                    {1.072105f, 1.072105f}, lash(69));
    case 71:
      // The follow values are zero but present, which is not the same as the missing ones of style
      // 64.
      return MakeUp({0, 0}, {{0.81f, -0.45f}, {-0.73f, -0.45f}}, {{0.89f, -0.33f}, {-0.83f, -0.33f}},
                    {-0.3835539f, 0.3835539f}, {{0.7712187f, -0.46f}, {-0.72f, -0.46f}},
                    {-0.4295804f, 0.4295804f}, lash(71));
    default:
      return std::nullopt;
  }
}

// Gives the "slash" picture name, which is separate from the "lashes" name in the layout. Most
// styles use their own number; the cases are the exceptions. Styles 2 and 3 are crossed, 2 taking
// "slash3" and 3 taking "slash2", and 21, 26 and 27 have an empty name.
std::string EyelashOf(int s) {
  switch (s) {
    case 2:
      return "slash3";
    case 3:
      return "slash2";
    case 21:
    case 26:
    case 27:
      return "";
    case 56:
      return "slash55";
    case 61:
      return "slash57";
    case 64:
      return "slash22";
    case 66:
    case 67:
    case 68:
      return "slash65";
    case 70:
      return "slash69";
    default:
      return "slash" + std::to_string(s);
  }
}

EyeStyleRow RowOf(int s) {
  EyeStyleRow row;
  row.style = s;
  // Styles 56 and 60 are the ones whose eyes differ from each other, and both use the pair "eye56"
  // and "eye56x". Any other style has one picture for both eyes, so 12 gives "eye12" twice.
  const bool split = s == 56 || s == 60;
  row.leftEye = split ? "eye56" : "eye" + std::to_string(s);
  row.rightEye = split ? "eye56x" : "eye" + std::to_string(s);
  row.eyelash = EyelashOf(s);
  row.layout = LayoutOf(s);
  return row;
}

// The table is built on the first call and never changed, so references to its rows stay valid.
// The std::less<> comparator lets a string_view be looked up without making a string.
const std::map<std::string, EyeStyleRow, std::less<>>& Rows() {
  static const auto rows = [] {
    std::map<std::string, EyeStyleRow, std::less<>> out;
    // Numbers 38 and 39 have no row, which leaves 69 of the 71; asking for either gives the
    // fallback style.
    for (int s = 1; s <= 71; ++s)
      if (s != 38 && s != 39) out.emplace(std::to_string(s), RowOf(s));
    return out;
  }();
  return rows;
}

}  // namespace

const EyeStyleRow& FallbackEyeStyle() {
  // at() would throw if this row were missing, so style 3 must stay in the table.
  return Rows().at("3");
}

// The text must match a key exactly: "7" finds its row, while "07", "38" and "72" get the
// fallback. Style 71 also falls back unless the caller allows it.
const EyeStyleRow& EyeStyleFor(std::string_view styleText, bool style71Allowed) {
  auto it = Rows().find(styleText);
  if (it == Rows().end() || (it->second.style == 71 && !style71Allowed)) return FallbackEyeStyle();
  return it->second;
}

std::vector<std::string> PrivilegedAccountNames() {
  std::vector<std::string> names;
  const std::string& list = GameSettings::Get().Get("privilegedAccountNames");
  std::size_t start = 0;
  // Empty pieces between commas are dropped, so "a,,b" gives "a" and "b". Nothing is trimmed: a
  // space after a comma becomes part of the name. The last piece has no comma and ends at the
  // list's size, and the next start then lies past it and stops the loop.
  while (start <= list.size()) {
    std::size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) names.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// The setting is read and split again on each call, so a changed list counts at once. The
// comparison is exact, including upper and lower case.
bool IsPrivilegedAccount(std::string_view accountName) {
  const auto names = PrivilegedAccountNames();
  return std::find(names.begin(), names.end(), accountName) != names.end();
}

}  // namespace game
