// What the stylist loader needs of the restyle screen of its scene: the name and the total being edited,
// the body tint of the figure and the part icons, the colour picker's start, and the save road's
// panels. The screen offers it when it wakes; a scene without it loads and draws the pet and saves
// nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace game {

class StylistScreen {
 public:
  static constexpr std::string_view kServiceName = "stylist screen";
  virtual ~StylistScreen() = default;

  // NombreMascota and the name field take the saved name.
  virtual void ShowSavedName(const std::string& name) = 0;
  // The name as typed when it may become the pet's (the creator's pet-name rule); none otherwise.
  virtual std::optional<std::string> AcceptedName() const = 0;
  // totalCosto: the restyle price in coins.
  virtual int Total() const = 0;
  // Paints the figure's body and the shown part icons.
  virtual void AsignarColorCuerpo(engine::Color colour) = 0;
  // Sets the colour picker up on the saved body colour (a palette number or a packed colour).
  virtual void PrimeColourPicker(int savedColour) = 0;

  enum class Notice { kEmptyName, kConfirmation, kNotEnoughCoins, kSaveFailed };
  // Shows that panel together with the screen's blocking image.
  virtual void ShowNotice(Notice notice) = 0;
};

}  // namespace game
