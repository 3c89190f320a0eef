/*
 * Reads, writes and searches friend entries: single strings of key and value pairs joined by '|'.
 * A friend starts as a PlaceholderEntry; after a visit RewriteVisitedFriend replaces it with a
 * CompleteEntry built from the visited save. The two are told apart by the makeUpNariz key, which
 * CompleteEntry writes and IsComplete looks for. TileLook and ReadCalledFriend turn an entry back
 * into values for the tile and for a call, with defaults for what is missing.
 */
#include "game/online/social/friend_entry.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/core/state/game_manager_helpers.h"

namespace game::friends {
namespace {

// Changes the letters A to Z only, independent of the locale; other bytes, such as those of
// accented letters, pass unchanged.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

// The sizes are compared first because std::equal walks b for the length of a and would otherwise
// run past a shorter b.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// The whole text must be a number: "-12" is accepted, while "12a", " 12", "+12" and an empty text
// give nothing.
std::optional<long long> WholeNumber(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The visited save's values: another player's tree, so a key of another type counts as missing.
std::optional<std::string> SavedNumber(const nlohmann::json& save, const char* key) {
  const auto found = save.find(key);
  // A number stored with a fraction part, such as 5.0, is not an integer to the JSON library and
  // counts as missing.
  if (found == save.end() || !found->is_number_integer()) return std::nullopt;
  return std::to_string(found->get<long long>());
}
std::optional<std::string> SavedText(const nlohmann::json& save, const char* key) {
  const auto found = save.find(key);
  if (found == save.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}
std::optional<bool> SavedFlag(const nlohmann::json& save, const char* key) {
  const auto found = save.find(key);
  if (found == save.end() || !found->is_boolean()) return std::nullopt;
  return found->get<bool>();
}
// These spellings are what the call side tests for when it turns the flags back into booleans.
const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

// The entry's pairs after `ID:` and `Siguiendo:` up to `visitado:`, the keys taken without a default.
struct LookKey {
  const char* entryKey;
  const char* saveKey;  // none: the fixed value
  const char* fixed;
};
// Every key here that names a save key is required: if one is missing, CompleteEntry gives up.
// Only "pestanas:" has no save key and is written as 21.
constexpr LookKey kLookKeys[] = {
    {"color:", "Color", nullptr}, {"cabeza:", "Cabeza", nullptr}, {"orejas:", "Orejas", nullptr},
    {"cejas:", "Cejas", nullptr}, {"pestanas:", nullptr, "21"},   {"ojos:", "Ojos", nullptr},
    {"nariz:", "Nariz", nullptr}, {"boca:", "Boca", nullptr},     {"patron:", "Patron", nullptr},
};
// Worn items are optional, and a missing one is written as 0.
constexpr std::pair<const char*, const char*> kWornKeys[] = {
    {"sombrero:", "Sombrero"}, {"lentes:", "Lentes"}, {"mascara:", "Mascara"}, {"peluca:", "Peluca"},
    {"top:", "Top"},           {"pants:", "Pants"},   {"zapatos:", "Zapatos"}, {"handAcc:", "AccesorioMano"},
    {"wings:", "Alas"},        {"tail:", "Tail"}};
// "makeUpNariz:" must keep its name, since IsComplete recognises a visited friend by it.
constexpr std::pair<const char*, const char*> kLayoutFlags[] = {{"Anatomy:", "Anatomy2"},
                                                                {"makeUp:", "SLMUKOjos"},
                                                                {"makeUpBoca:", "SLMUKBoca"},
                                                                {"makeUpNariz:", "SLMUKNariz"}};

// The separator goes in front of each pair but the first, so an entry neither starts nor ends with
// an added '|'.
void Pair(std::string& entry, std::string_view key, std::string_view value) {
  if (!entry.empty()) entry += '|';
  entry.append(key).append(value);
}

// Each key is written even when its value is missing, so the result keeps a fixed set and order of
// keys. The keys bring their own leading '|'.
std::string RebuiltFrom(std::string_view entry, std::initializer_list<std::string_view> keys) {
  std::string text;
  for (std::string_view key : keys) text.append(key).append(EntryValue(entry, key).value_or(""));
  return text;
}

}  // namespace

std::optional<std::string> EntryValue(std::string_view entry, std::string_view key) {
  return GetDataValue(entry, key);
}

// A missing, malformed or too large value gives the fallback: "3000000000" parses as a long long
// but lies above INT32_MAX.
int EntryNumber(std::string_view entry, std::string_view key, int fallback) {
  const std::optional<std::string> value = EntryValue(entry, key);
  const std::optional<long long> number = value ? WholeNumber(*value) : std::nullopt;
  if (!number || *number < INT32_MIN || *number > INT32_MAX) return fallback;
  return static_cast<int>(*number);
}

bool ContainsIgnoringCase(std::string_view entry, std::string_view part) {
  return Lowered(entry).find(Lowered(part)) != std::string::npos;
}

// Tests for the key's name, not its value, so an entry ending in "makeUpNariz:False" is complete.
bool IsComplete(std::string_view entry) {
  return ContainsIgnoringCase(entry, "makeUpNariz");
}

std::string UserOf(std::string_view entry) {
  return EntryValue(entry, "Siguiendo:").value_or("");
}

// Returns the first match. An entry without "Siguiendo:" has an empty user name and so matches
// only an empty search.
std::optional<std::size_t> FindFriend(const std::vector<std::string>& list, std::string_view user,
                                      bool ignoreCase) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string found = UserOf(list[i]);
    if (ignoreCase ? EqualIgnoringCase(found, user) : found == user) return i;
  }
  return std::nullopt;
}

std::string WithoutSeparators(std::string_view name) {
  // A '|' inside a name would end its pair early and start another; "Ana|x;" becomes "Anax".
  std::string clean;
  for (char c : name)
    if (c != '|' && c != ';') clean += c;
  return clean;
}

std::string PlaceholderEntry(std::string_view typedName) {
  // The typed name is lowered and stripped, so "Ana|B" is stored as "anab". No makeUpNariz pair is
  // written, and a call therefore asks for a visit first.
  return "ID:5|Siguiendo:" + WithoutSeparators(Lowered(typedName)) +
         "|genero:R|color:-271426|cabeza:1|orejas:9|cejas:0|pestanas:2|ojos:3|nariz:0|boca:29|patron:0|"
         "nombre:cute pet|visitado:0|colorCeja:0";
}

// Gender, pet name and the look numbers are required, and nothing is returned if one is missing or
// has the wrong type. Brow colour, worn items, custom texts and flags have defaults.
std::optional<std::string> CompleteEntry(const nlohmann::json& visitedSave, std::string_view id,
                                         std::string_view user) {
  if (!visitedSave.is_object()) return std::nullopt;
  const std::optional<bool> male = SavedFlag(visitedSave, "Genero");
  const std::optional<std::string> petName = SavedText(visitedSave, "PetName");
  if (!male || !petName) return std::nullopt;
  std::string entry;
  Pair(entry, "ID:", id);
  Pair(entry, "Siguiendo:", WithoutSeparators(user));
  Pair(entry, "genero:", *male ? "T" : "F");
  for (const LookKey& key : kLookKeys) {
    const std::optional<std::string> value =
        key.saveKey ? SavedNumber(visitedSave, key.saveKey) : std::optional<std::string>(key.fixed);
    if (!value) return std::nullopt;
    Pair(entry, key.entryKey, *value);
  }
  // The pet name is another player's free text, so its separators are removed before it joins the
  // entry.
  Pair(entry, "nombre:", WithoutSeparators(*petName));
  Pair(entry, "visitado:", "0");
  Pair(entry,
       "colorCeja:", SavedNumber(visitedSave, "colorCeja").value_or(std::to_string(kDefaultBrowColor)));
  for (const auto& [entryKey, saveKey] : kWornKeys)
    Pair(entry, entryKey, SavedNumber(visitedSave, saveKey).value_or("0"));
  // The custom texts begin with "|": their inner pairs become pairs of the entry.
  Pair(entry, "configPetWig:", SavedText(visitedSave, "configPetWig").value_or(""));
  Pair(entry, "configPetShirt:", SavedText(visitedSave, "configPetShirt").value_or(""));
  for (const auto& [entryKey, saveKey] : kLayoutFlags)
    Pair(entry, entryKey, TrueFalse(SavedFlag(visitedSave, saveKey).value_or(false)));
  return entry;
}

// The search ignores case, so a placeholder stored in lower case is still found by the user's own
// spelling, which the new entry then takes over. The old ID is carried along.
bool RewriteVisitedFriend(std::vector<std::string>& list, std::string_view user,
                          const nlohmann::json& visitedSave) {
  const std::optional<std::size_t> at = FindFriend(list, user, true);
  if (!at) return false;
  const std::string id = EntryValue(list[*at], "ID:").value_or("");
  std::optional<std::string> complete = CompleteEntry(visitedSave, id, user);
  // The new entry is built in full before the old one is replaced, so a save that lacks required
  // values leaves the list unchanged.
  if (!complete) return false;
  list[*at] = std::move(*complete);
  return true;
}

// The first key decides whether a wig text exists at all. With it present, absent keys are written
// with empty values: "|c1:5" alone gives "|c1:5|c2:|c3:" and so on to "|c5:".
std::optional<std::string> RebuiltWig(std::string_view entry) {
  if (!ContainsIgnoringCase(entry, "|c1:")) return std::nullopt;
  return RebuiltFrom(entry, {"|c1:", "|c2:", "|c3:", "|c4:", "|b1:", "|b2:", "|b3:", "|b4:", "|c5:"});
}

// The colon directly after the t is part of the test, so "|top:" and "|tail:" do not count as a
// shirt text.
std::optional<std::string> RebuiltShirt(std::string_view entry) {
  if (!ContainsIgnoringCase(entry, "|t:")) return std::nullopt;
  return RebuiltFrom(entry, {"|t:"});
}

// The type name is part of the search key, so a hat of another type gives nothing.
std::optional<std::string> RebuiltHat(std::string_view entry) {
  if (!ContainsIgnoringCase(entry, "|type:customSnowglobe")) return std::nullopt;
  return RebuiltFrom(entry, {"|type:customSnowglobe"});
}

// Positions are fixed for the reader of the array. Slots 11, 12 and 14 have no key here and stay
// empty, as does any slot whose key the entry lacks.
std::array<std::string, 15> TileLook(std::string_view entry) {
  static constexpr std::pair<int, const char*> kSlots[] = {
      {0, "cabeza:"},   {1, "orejas:"}, {2, "ojos:"}, {3, "color:"},  {4, "cejas:"},     {5, "genero:"},
      {6, "pestanas:"}, {7, "nariz:"},  {8, "boca:"}, {9, "patron:"}, {10, "visitado:"}, {13, "colorCeja:"}};
  std::array<std::string, 15> look;
  for (const auto& [slot, key] : kSlots) look[slot] = EntryValue(entry, key).value_or("");
  return look;
}

// A missing pair compares unequal to "1", so such an entry counts as not mutual.
bool IsMutual(std::string_view entry) {
  return EntryValue(entry, "mutualidad:") == "1";
}

// Numbers, name and flags are overwritten on each read, with defaults for missing ones, so nothing
// of a previous friend remains in them. The three custom texts are the exception.
void ReadCalledFriend(std::string_view entry, CalledFriendLook& look) {
  const std::pair<int*, const char*> numbers[] = {
      {&look.color, "color:"},         {&look.cabeza, "cabeza:"},     {&look.orejas, "orejas:"},
      {&look.cejas, "cejas:"},         {&look.pestanas, "pestanas:"}, {&look.ojos, "ojos:"},
      {&look.nariz, "nariz:"},         {&look.boca, "boca:"},         {&look.patron, "patron:"},
      {&look.colorCeja, "colorCeja:"}, {&look.sombrero, "sombrero:"}, {&look.lentes, "lentes:"},
      {&look.mascara, "mascara:"},     {&look.peluca, "peluca:"},     {&look.top, "top:"},
      {&look.pants, "pants:"},         {&look.zapatos, "zapatos:"},   {&look.accesorio, "handAcc:"},
      {&look.alas, "wings:"},          {&look.tail, "tail:"}};
  for (const auto& [field, key] : numbers) *field = EntryNumber(entry, key);
  look.nombre = EntryValue(entry, "nombre:").value_or("");
  // Assigned only when the entry holds the text; a reused look keeps its earlier one, and a fresh
  // look stays without.
  if (auto wig = RebuiltWig(entry)) look.configPetWig = std::move(wig);
  if (auto shirt = RebuiltShirt(entry)) look.configPetShirt = std::move(shirt);
  if (auto hat = RebuiltHat(entry)) look.configPetHat = std::move(hat);
  // The flags stay text here and are turned into booleans when they are copied to the call holder.
  look.anatomy = EntryValue(entry, "Anatomy:").value_or("False");
  look.makeup = EntryValue(entry, "makeUp:").value_or("False");
  look.makeupBoca = EntryValue(entry, "makeUpBoca:").value_or("False");
  look.makeupNariz = EntryValue(entry, "makeUpNariz:").value_or("False");
}

}  // namespace game::friends
