// The bunny maker of a house scene (the manager "bunny"): its picture tables, the random look of a new
// bunny and the painting of a bunny's bag slot or chest entry.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "game/core/state/run_random.h"
#include "game/items/inventory/slot_painting.h"
#include "game/plush/pony.h"

namespace game {

class Bunny : public engine::Behaviour, public BunnySlotPainter {
 public:
  static void Register();

  void Awake() override;

  // Body, eyes, head accessory, hand accessory, mouth and middle-body accessory, drawn in that order; the
  // mouth is written before the hand accessory.
  std::string RandomizeBunny();
  void SetBunnyPartsSlot(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                         int childIndexOjos, int childIndexAccCabeza, int childIndexAccMedio,
                         int childIndexAccMano, int childIndexBoca) override;
  void SetBunnyParts(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                     int childIndexOjos, int childIndexAccCabeza, int childIndexAccMedio,
                     int childIndexAccMano, int childIndexBoca);

  RandomRange randomRange = RunRandomRange();
  PlushPictures body, eyes, headAccessory, mouth, handAccessory, midBodyAccessory;
  std::shared_ptr<engine::Sprite> alpha;
};

}  // namespace game
