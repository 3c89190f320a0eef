// The item catalogue source: the game's catalogue entries plus a "look" telling the tool how to draw
// each item and which behaviours its template carries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

using Json = nlohmann::ordered_json;

struct CatalogueEntry {
  Json entry;  // the twelve catalogue keys, in the catalogue's order
  Json look;   // art recipe, colours, itemType, behaviour and template values
  int id = 0;
  std::string name, reference, icon, material, inventory;
  bool fromPackages() const { return inventory.size() > 1 && inventory.back() == '2'; }
};

// Reads and checks the source (keys, types, inventory words, unique references per asset source).
// Throws std::runtime_error naming the entry at fault.
std::vector<CatalogueEntry> LoadCatalogue(const std::filesystem::path& path);
std::vector<CatalogueEntry> ParseCatalogue(std::string_view text);

// The plain catalogue the game reads ("Database/ItemsJ"): a JSON array of the twelve-key entries,
// one entry per line.
std::string CatalogueText(const std::vector<CatalogueEntry>& entries);

}  // namespace content
