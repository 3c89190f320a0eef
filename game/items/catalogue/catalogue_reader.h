// Reading the item catalogue text into compact entries: one pass, no JSON document kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// One catalogue entry's twelve values.
struct CatalogueEntry {
  int id = 0;
  std::string name;
  int cost = 0;
  std::string type;
  bool canBeSold = false;
  bool canBeGifted = false;
  bool stackable = false;
  std::string icon;
  std::string reference;
  std::string referenceMaterial;
  std::string inventory;
  int sType = 0;
  // Why no item can be built from it (a value missing or of another JSON type); empty when sound.
  std::string fault;
};

// The entries whose "id" is a 32-bit JSON integer, in file order; other elements are left out.
// Throws std::runtime_error when the text is not a JSON array.
std::vector<CatalogueEntry> ReadCatalogue(std::string_view jsonText);

}  // namespace game
