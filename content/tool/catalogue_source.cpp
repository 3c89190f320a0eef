// Reads the catalogue source and writes the game's plain catalogue from it.
#include "content/tool/catalogue_source.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace content {
namespace {

// Turns the catalogue's JSON text into checked entries and writes the plain catalogue back out of
// them. Parsing copies the keys of one table into each entry, fills the typed fields from that
// copy and keeps the drawing hints apart in "look", so the hints do not reach the written text.
// The first broken rule throws, and no partial list is returned.
struct Key {
  const char* name;
  Json::value_t type;
};
// This table is both the check and the output order: the entry is an ordered JSON object filled in
// this sequence, and a source key that is not listed here is left out of it.
const Key kKeys[] = {
    {"id", Json::value_t::number_integer},   {"name", Json::value_t::string},
    {"cost", Json::value_t::number_integer}, {"type", Json::value_t::string},
    {"canBeSold", Json::value_t::boolean},   {"canBeGifted", Json::value_t::boolean},
    {"stackable", Json::value_t::boolean},   {"icon", Json::value_t::string},
    {"reference", Json::value_t::string},    {"referenceMaterial", Json::value_t::string},
    {"inventory", Json::value_t::string},    {"sType", Json::value_t::number_integer},
};
// The words ending in 2 are those for which fromPackages() is true.
const std::set<std::string> kInventories = {"decoration",  "food",  "clothes",
                                            "decoration2", "food2", "clothes2"};

bool HasType(const Json& value, Json::value_t type) {
  // The parser stores a non-negative number as unsigned, so a plain type comparison would reject
  // an id of 5. is_number_integer accepts both kinds.
  if (type == Json::value_t::number_integer) return value.is_number_integer();
  return value.type() == type;
}

}  // namespace

std::vector<CatalogueEntry> ParseCatalogue(std::string_view text) {
  // With exceptions off, bad JSON comes back as a discarded value, and the next line turns it into
  // this tool's own error.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_array()) throw std::runtime_error("the catalogue is not a JSON array");
  std::vector<CatalogueEntry> entries;
  // A reference may occur once per asset source: "Lamp" can be in decoration and in decoration2,
  // but not in both decoration and food.
  std::set<std::pair<bool, std::string>> references;
  for (std::size_t i = 0; i < root.size(); ++i) {
    const Json& source = root[i];
    const std::string where = "catalogue entry " + std::to_string(i + 1);
    if (!source.is_object()) throw std::runtime_error(where + " is not an object");
    CatalogueEntry e;
    e.entry = Json::object();
    for (const Key& key : kKeys) {
      if (!source.contains(key.name) || !HasType(source[key.name], key.type))
        throw std::runtime_error(where + " lacks \"" + key.name + "\" or has the wrong type");
      e.entry[key.name] = source[key.name];
    }
    e.id = e.entry["id"].get<int>();
    e.name = e.entry["name"].get<std::string>();
    e.reference = e.entry["reference"].get<std::string>();
    e.icon = e.entry["icon"].get<std::string>();
    e.material = e.entry["referenceMaterial"].get<std::string>();
    e.inventory = e.entry["inventory"].get<std::string>();
    if (!kInventories.count(e.inventory))
      throw std::runtime_error(where + " (" + std::to_string(e.id) + ") has the unknown inventory " +
                               e.inventory);
    if (e.reference.empty() || e.icon.empty())
      throw std::runtime_error(where + " needs its icon and reference");
    if (!references.emplace(e.fromPackages(), e.reference).second)
      throw std::runtime_error(where + " repeats the reference " + e.reference);
    // An entry without a "look" gets an empty object, so later lookups fall back to their
    // defaults.
    e.look = source.value("look", Json::object());
    entries.push_back(std::move(e));
  }
  return entries;
}

std::vector<CatalogueEntry> LoadCatalogue(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return ParseCatalogue(text.str());
}

std::string CatalogueText(const std::vector<CatalogueEntry>& entries) {
  std::string text = "[";
  // The separator goes before each entry, so none trails the last one. An empty list gives "[" and
  // "]" on two lines.
  for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? ",\n" : "\n") + entries[i].entry.dump();
  return text + "\n]\n";
}

}  // namespace content
