// The one pet look reader: draws a PetLook from a value source onto a figure's renderers, step by
// step (colour, head, ears, eyes, mouth, brows, pattern, nose). Each use (the player's pet, a visited
// pet, the stylist's, later the called friend's) says which figure it draws, where its values come
// from, who may wear eye style 71, its ranges and what it records.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "game/pet/look/look_values.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_parts.h"

namespace game {

struct EyeStyleLayout;

struct PetLookUse {
  std::string figureTag = "Mascota";
  // Whether the values' account may wear eye style 71.
  std::function<bool(const LookValues&)> style71Allowed;
  // The player's reader looks a missing nose or left-brow renderer up on the figure.
  bool refindNoseAndLeftBrow = false;
  // The stylist's reader differs in its ranges: the last head drawn (21 is placed bigger), the last ear
  // number tried, and the last nose of the special placement (from 31).
  int lastHead = 21;
  int lastEar = kEarStyles;
  int lastPlacedNose = 32;
  // Called after the eye step and after the mouth step (the visited pet records its face pictures).
  std::function<void(const PetFigureLinks&)> afterEyes;
  std::function<void(engine::GameObject& figure)> afterMouth;
};

class PetLookReader {
 public:
  explicit PetLookReader(PetLookUse use) : use_(std::move(use)) {}

  PetFigureLinks links;
  engine::Ref<PetParts> petParts;
  std::shared_ptr<const LookValues> values;

  const PetLookUse& use() const { return use_; }
  // The active figure of this use's tag; none when the scene has none.
  engine::GameObject* Figure() const;

  void LeeColor();
  void LeeCabeza();
  void LeerOrejas();
  void LeeOjos();
  void LeerBoca();
  void LeerCejas();
  void LeePatron();
  void LeeNariz();
  // The eight steps once each, in the readers' order.
  void ReadAll();

  void AsignarColorCuerpo(engine::Color colour);
  void AsignarColorCeja(engine::Color colour);

 private:
  std::optional<std::string> Text(const char* key) const;
  std::optional<int> MatchNumber(const char* key, int from, int to) const;
  std::shared_ptr<engine::Sprite> Part(std::string_view field) const;

  PetLookUse use_;
};

// Places a make-up eye style on the figure: the follow tuning of both eyes, the eye centres and the
// lower and upper eyelashes, as far as the style has them (not their pictures).
void PlaceEyeStyle(engine::GameObject* figure, const EyeStyleLayout& layout);

// Body colour of a palette number or a packed colour (red bits 16-23, green 8-15, blue 0-7, opaque).
engine::Color PackedPetColour(int packed);

}  // namespace game
