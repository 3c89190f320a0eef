// The part catalogue of every scene that draws a pet: body palette, brow tints, part pictures by
// kind and number, and the placement pairs of the flat face portraits.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace game {

// Where the part pictures live; a picture's name is the last element of its path.
inline constexpr std::string_view kPetPartsFolder = "Pet Parts/";
// Ears are numbered 1 to this, each with its own picture "petEar<n>" (0, tried by the readers, has none).
inline constexpr int kEarStyles = 20;

class PetParts : public engine::Behaviour {
 public:
  // Colours in declaration order; the palette numbers skip black2, grey2 and lightPink2.
  engine::Color black1, black2, grey, grey2, lightPink, lightPink2, brown, orange, heavyYellow, darkBrown,
      beige, yellow, green, lightgreen, darkgreen, white, aquablue, blue, darkblue, lightblue, denim, purple,
      darkpurple, weirdpurple, pink, red, wine, brightred, cejaBrown, cejaPurple, cejaBlue, cejaBlack;

  // Filled before any Start of the scene, so the readers that run from a Start find it ready.
  void Awake() override { Fill(); }
  // Writes the colours, loads the pictures and writes the placement pairs; once per catalogue.
  void Fill();
  bool filled() const { return filled_; }

  // Body colour of palette numbers 1 to 25; none for any other number.
  std::optional<engine::Color> BodyColour(int number) const;

  // A sprite field by its declared name ("eye56x", "slash22", "mouth1"); none when the field is empty
  // or not declared.
  std::shared_ptr<engine::Sprite> Sprite(std::string_view field) const;
  std::shared_ptr<engine::Sprite> Sprite(std::string_view kind, int number) const;
  // Scene-supplied pictures (mouths 1 to 22, noses 0, 21, 22); false for an undeclared field.
  bool SetSprite(std::string_view field, std::shared_ptr<engine::Sprite> sprite);
  static bool IsSpriteField(std::string_view field);
  static const std::vector<std::string>& SpriteFields();  // declaration order

  // A placement pair by its name ("mouth17Pos", "eye6scaleR", "eyeLash1PosL"); none when undeclared.
  std::optional<engine::Vector2> Placement(std::string_view pair) const;
  bool SetPlacement(std::string_view pair, engine::Vector2 value);
  static const std::vector<std::string>& PlacementPairs();  // declaration order

 private:
  void WriteColours();
  void LoadSprites();
  void WritePlacements();

  bool filled_ = false;
  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites_;
  std::map<std::string, engine::Vector2, std::less<>> placements_;
};

}  // namespace game
