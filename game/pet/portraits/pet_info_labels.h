// The pet info card's own labels in the eight languages; the user-name label alone comes from the
// localisation table.
#pragma once

#include <optional>
#include <string_view>

namespace game {

struct PetInfoLabels {
  std::string_view name, born, male, female, level, points, giftsSent, visits, fruits, itemsBought,
      giftsReceived, seedsPlanted, rank;
};

// None for a language the card has no labels for.
std::optional<PetInfoLabels> PetInfoLabelsFor(std::string_view language);

}  // namespace game
