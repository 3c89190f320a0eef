// One followed player in the save's friend list ("amis"): a DataValueRecord that names the friend and
// describes the friend's pet for its tile and, once its home was visited, for calling it. The one place
// that writes and reads the format. Entries come from other players and the server, so every read takes
// a default for a missing or malformed value and none throws.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game::friends {

inline constexpr std::string_view kPlaceholderPetName = "cute pet";
// The brow colour a visited save without one gets (alpha 255, red 251, green 219, blue 190).
inline constexpr int kDefaultBrowColor = -271426;

// The value after the first occurrence of `key` up to the next "|" (the core reader's rule); none when
// the key does not occur. The panels' reader: record and key are always texts.
std::optional<std::string> EntryValue(std::string_view entry, std::string_view key);
// EntryValue as a whole decimal number; `fallback` when absent or not one.
int EntryNumber(std::string_view entry, std::string_view key, int fallback = 0);
// The "contains" tests, ignoring case.
bool ContainsIgnoringCase(std::string_view entry, std::string_view part);
bool IsComplete(std::string_view entry);  // holds "makeUpNariz": the friend's home was visited

// The friend's user name (`Siguiendo:`), empty when absent.
std::string UserOf(std::string_view entry);
// The first entry whose user name equals `user`: exactly (removal) or ignoring case (the visit writer).
std::optional<std::size_t> FindFriend(const std::vector<std::string>& list, std::string_view user,
                                      bool ignoreCase);

// A name without the record's separators "|" and ";", so it cannot shift the fields after it.
std::string WithoutSeparators(std::string_view name);

// The entry written when the player adds a friend by name (the name lower-cased and cleaned).
std::string PlaceholderEntry(std::string_view typedName);

// The complete entry of a visited player, built from the visited save tree: 31 keys in their order,
// keeping `id`. None when the tree lacks a key the entry has no default for (gender, the look's nine
// numbers but the brow colour, the pet name) or holds it in another type.
std::optional<std::string> CompleteEntry(const nlohmann::json& visitedSave, std::string_view id,
                                         std::string_view user);
// UpdateFriendInFriendlist's rewrite: the first entry of `user` (ignoring case) is replaced in place by
// its complete entry, keeping its `ID:`. False (nothing changed) without such an entry or a whole save.
bool RewriteVisitedFriend(std::vector<std::string>& list, std::string_view user,
                          const nlohmann::json& visitedSave);

// The custom texts rebuilt from the entry's inner keys; none when the entry holds no such text.
std::optional<std::string> RebuiltWig(std::string_view entry);
std::optional<std::string> RebuiltShirt(std::string_view entry);
std::optional<std::string> RebuiltHat(std::string_view entry);

// The tile portrait's 15 look texts: 0 head, 1 ears, 2 eyes, 3 colour, 4 brows, 5 gender, 6 lashes,
// 7 nose, 8 mouth, 9 pattern, 10 visited, 13 brow colour; 11, 12 and 14 empty. A missing key gives "".
std::array<std::string, 15> TileLook(std::string_view entry);
bool IsMutual(std::string_view entry);  // `mutualidad:` is "1"

// The call mode's read of a complete entry: the look, the name, the worn items, the custom texts and
// the four face-layout flags as read ("True"/"False").
struct CalledFriendLook {
  int color = 0, cabeza = 0, orejas = 0, cejas = 0, pestanas = 0, ojos = 0, nariz = 0, boca = 0, patron = 0;
  std::string nombre;
  int colorCeja = 0, mascara = 0, top = 0, pants = 0, lentes = 0, sombrero = 0, tail = 0, alas = 0,
      zapatos = 0, peluca = 0, accesorio = 0;
  std::optional<std::string> configPetShirt, configPetWig, configPetHat;
  std::string anatomy, makeup, makeupBoca, makeupNariz;
};
// Reads the entry into `look`; a custom text the entry lacks keeps the value `look` held.
void ReadCalledFriend(std::string_view entry, CalledFriendLook& look);

}  // namespace game::friends
