/*
 * Loads the bunny's picture tables, makes up random bunny descriptions and paints a described
 * bunny onto an object's children. Awake fills one table per body part and then offers the object
 * as the slot painter. Slot painting turns the description text into one picture per part from
 * those tables, so it depends on Awake having run, while SetBunnyParts hands its arguments to the
 * shared function of the same name.
 */
#include "game/plush/bunny.h"

#include "engine/core/scene_services.h"
#include "engine/render/picture_library.h"
#include "game/core/state/script_manager.h"
#include "game/plush/plush_figures.h"

namespace game {

void Bunny::Register() {
  ScriptManager::RegisterManager<Bunny>("bunny", &ScriptManager::bunny);
}

void Bunny::Awake() {
  alpha = engine::Pictures::LoadSprite("CustomItems/Pony/alpha");
  body = LoadPlushTable("Bunny", "bunnyBody", 36);
  eyes = LoadPlushTable("Bunny", "bunnyEyes", 7);
  headAccessory = LoadPlushTable("Bunny", "bunnyHeadAccessory", 17);
  mouth = LoadPlushTable("Bunny", "bunnyMouth", 9);
  handAccessory = LoadPlushTable("Bunny", "handAccessory", 5);
  midBodyAccessory = LoadPlushTable("Bunny", "midBodyAccessory", 11);
  engine::OfferService<BunnySlotPainter>(*this);
}

std::string Bunny::RandomizeBunny() {
  // Separate statements fix the order of the draws, which differs from the text, where m precedes
  // a. Draws of 3, 2, 5, 4, 1, 6 give "|type:bunny|b:3|o:2|ha:5|m:1|a:4|ma:6".
  const int b = randomRange(1, 36);
  const int o = randomRange(1, 7);
  const int ha = randomRange(1, 19);
  const int a = randomRange(1, 9);
  const int m = randomRange(1, 7);
  const int ma = randomRange(1, 14);
  return "|type:bunny|b:" + std::to_string(b) + "|o:" + std::to_string(o) + "|ha:" + std::to_string(ha) +
         "|m:" + std::to_string(m) + "|a:" + std::to_string(a) + "|ma:" + std::to_string(ma);
}

// The six indexes are plain ints told apart by position alone, and the mouth comes last, so a
// swapped pair compiles and paints the wrong child.
void Bunny::SetBunnyPartsSlot(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                              int childIndexOjos, int childIndexAccCabeza, int childIndexAccMedio,
                              int childIndexAccMano, int childIndexBoca) {
  const BunnyPictures p = BunnyPicturesOf(contained);
  PaintSlotPart(objeto, childIndexCuerpo, PlushPicture(body, p.body, alpha));
  PaintSlotPart(objeto, childIndexOjos, PlushPicture(eyes, p.eyes, alpha));
  PaintSlotPart(objeto, childIndexAccCabeza, PlushPicture(headAccessory, p.headAccessory, alpha));
  PaintSlotPart(objeto, childIndexBoca, PlushPicture(mouth, p.mouth, alpha));
  PaintSlotPart(objeto, childIndexAccMano, PlushPicture(handAccessory, p.handAccessory, alpha));
  PaintSlotPart(objeto, childIndexAccMedio, PlushPicture(midBodyAccessory, p.midBodyAccessory, alpha));
}

void Bunny::SetBunnyParts(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                          int childIndexOjos, int childIndexAccCabeza, int childIndexAccMedio,
                          int childIndexAccMano, int childIndexBoca) {
  // The namespace qualifier is needed: without it the name finds this member, which would call
  // itself endlessly.
  game::SetBunnyParts(objeto, contained, childIndexCuerpo, childIndexOjos, childIndexAccCabeza,
                      childIndexAccMedio, childIndexAccMano, childIndexBoca);
}

}  // namespace game
