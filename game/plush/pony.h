// The pony maker of a house scene (the manager "pony"): its picture tables, the random look of a new
// pony and the painting of a pony's bag slot or chest entry.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "game/core/state/run_random.h"
#include "game/items/inventory/slot_painting.h"

namespace game {

using PlushPictures = std::vector<std::shared_ptr<engine::Sprite>>;

class Pony : public engine::Behaviour, public PonySlotPainter {
 public:
  static void Register();

  // Loads the tables before any slot of the scene is painted, and offers the slot painter.
  void Awake() override;

  // A new pony's look: colour, hair group, accessory, eyes, left hair, top hair, tail, right hair and the
  // bonus roll, drawn in that order; the bonus item goes into the bag before the caller adds the pony.
  std::string RandomizePonyV1();
  void SetPonyPartsSlot(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                        int childIndexCabeza, int childIndexOrejas, int childIndexLeftHair,
                        int childIndexUpHair, int childIndexRightHair, int childIndexEyes, int childIndexTail,
                        int childIndexAccessory) override;
  void SetPonyPartsObject(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                          int childIndexCabeza, int childIndexOrejas, int childIndexLeftHair,
                          int childIndexUpHair, int childIndexRightHair, int childIndexEyes,
                          int childIndexTail, int childIndexAccessory);

  RandomRange randomRange = RunRandomRange();
  // Picture n of a part is entry n - 1; an entry whose resource is missing stays empty.
  PlushPictures head, ear, eyes, body, tail, topHair, rightHair, leftHair, ponyAccessory;
  std::shared_ptr<engine::Sprite> alpha;
  // The last draw: left hair, top hair, right hair, tail, eyes, accessory.
  int hl = 0, hu = 0, hr = 0, pt = 0, pe = 0, pa = 0;
};

// Picture `n` of a table, the transparent one for 0, none when the table lacks it.
std::shared_ptr<engine::Sprite> PlushPicture(const PlushPictures& table, int n,
                                             const std::shared_ptr<engine::Sprite>& alpha);
// Sets the sprite of the interface image at child `child` of `objeto`'s child 2; a missing child is
// skipped, a missing picture leaves the image empty.
void PaintSlotPart(engine::GameObject& objeto, int child, std::shared_ptr<engine::Sprite> picture);
PlushPictures LoadPlushTable(std::string_view folder, std::string_view stem, int entries);

}  // namespace game
