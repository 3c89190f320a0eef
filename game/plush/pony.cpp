/*
 * Makes new ponies as content texts and paints such texts onto inventory slots. Awake fills one
 * picture table per part and then offers the object as the scene's slot painter. RandomizePonyV1
 * draws a look, reports it to the bag and returns the text; painting later decodes that text with
 * PonyPicturesOf and takes each picture from its table. The table helpers are free functions that
 * work on any table, and room figures are passed on to the painter in plush_figures.
 */
#include "game/plush/pony.h"

#include "engine/core/scene_services.h"
#include "engine/core/transform.h"
#include "engine/render/picture_library.h"
#include "engine/ui/image.h"
#include "game/core/state/script_manager.h"
#include "game/items/inventory/inventario.h"
#include "game/plush/plush_figures.h"

namespace game {

PlushPictures LoadPlushTable(std::string_view folder, std::string_view stem, int entries) {
  PlushPictures table;
  table.reserve(static_cast<std::size_t>(entries));
  // Resources count from 1 and the vector from 0. An entry is pushed even when its load gives
  // nothing, because skipping it would shift every later picture by one.
  for (int n = 1; n <= entries; ++n)
    table.push_back(engine::Pictures::LoadSprite("CustomItems/" + std::string(folder) + "/" +
                                                 std::string(stem) + std::to_string(n)));
  return table;
}

std::shared_ptr<engine::Sprite> PlushPicture(const PlushPictures& table, int n,
                                             const std::shared_ptr<engine::Sprite>& alpha) {
  if (n == 0) return alpha;
  // An empty table, as before Awake, also ends here and gives no picture.
  if (n < 1 || n > static_cast<int>(table.size())) return nullptr;
  return table[static_cast<std::size_t>(n - 1)];
}

void PaintSlotPart(engine::GameObject& objeto, int child, std::shared_ptr<engine::Sprite> picture) {
  // A slot keeps its parts under child 2, while a room figure keeps them under child 1, so the two
  // painters can't stand in for each other.
  engine::Transform* parts = objeto.transform().childCount() > 2 ? objeto.transform().GetChild(2) : nullptr;
  engine::Transform* part =
      parts && child >= 0 && child < parts->childCount() ? parts->GetChild(child) : nullptr;
  auto* image = part ? part->gameObject().GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  // An image without a sprite draws a white square: a missing picture shows nothing instead.
  image->SetEnabled(picture != nullptr);
  // The move comes last because the enabling above still has to read the pointer.
  image->SetSprite(std::move(picture));
}

void Pony::Register() {
  ScriptManager::RegisterManager<Pony>("pony", &ScriptManager::pony);
}

void Pony::Awake() {
  alpha = engine::Pictures::LoadSprite("CustomItems/Pony/alpha");
  head = LoadPlushTable("Pony", "ponyHead", 7);
  ear = LoadPlushTable("Pony", "ponyEar", 7);
  eyes = LoadPlushTable("Pony", "ponyEyes", 8);
  body = LoadPlushTable("Pony", "ponyBody", 7);
  tail = LoadPlushTable("Pony", "ponyTail", 78);
  topHair = LoadPlushTable("Pony", "ponyUpHair", 78);
  rightHair = LoadPlushTable("Pony", "ponyRightHair", 39);
  leftHair = LoadPlushTable("Pony", "ponyLeftHair", 78);
  // 21 entries are enough for accessory values up to 22, since PonyPicturesOf maps 22 to picture
  // 21. The other sizes equal the limits used there.
  ponyAccessory = LoadPlushTable("Pony", "ponyAccessory", 21);
  // Offered after the loads, so that whoever finds the painter finds filled tables.
  engine::OfferService<PonySlotPainter>(*this);
}

std::string Pony::RandomizePonyV1() {
  const int colour = randomRange(1, 7);
  // One group ties the hair and tail together. Group 3 gives bounds 13 and 18 for left hair, top
  // hair and tail, and 7 and 9 for right hair, which has three pictures a group instead of six.
  const int group = randomRange(1, 13);
  pa = randomRange(1, 22);
  pe = randomRange(1, 7);
  hl = randomRange(6 * group - 5, 6 * group);
  hu = randomRange(6 * group - 5, 6 * group);
  pt = randomRange(6 * group - 5, 6 * group);
  hr = randomRange(3 * group - 2, 3 * group);
  const int roll = randomRange(1, 149);
  // Without a bag the bonus check is skipped, but the roll is already drawn, so the number of
  // draws stays the same.
  if (Inventario* bag = SceneManager(*this, &ScriptManager::inventory))
    bag->CheckCombination(colour, hl, hu, hr, pe, pa, pt, roll);
  const std::string c = std::to_string(colour);
  // The keys must stay those that PonyPicturesOf reads. Body, head and ears repeat one colour, and
  // accessory values 21 and 22 are written as drawn and mapped only when painted.
  return "|type:pony|b:" + c + "|h:" + c + "|ea:" + c + "|hl:" + std::to_string(hl) +
         "|hu:" + std::to_string(hu) + "|hr:" + std::to_string(hr) + "|eyes:" + std::to_string(pe) +
         "|ta:" + std::to_string(pt) + "|ac:" + std::to_string(pa);
}

// LeftHairBehind isn't asked here: slot parts are interface images and get no sorting order.
void Pony::SetPonyPartsSlot(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                            int childIndexCabeza, int childIndexOrejas, int childIndexLeftHair,
                            int childIndexUpHair, int childIndexRightHair, int childIndexEyes,
                            int childIndexTail, int childIndexAccessory) {
  const PonyPictures p = PonyPicturesOf(contained);
  PaintSlotPart(objeto, childIndexCuerpo, PlushPicture(body, p.body, alpha));
  PaintSlotPart(objeto, childIndexCabeza, PlushPicture(head, p.head, alpha));
  PaintSlotPart(objeto, childIndexOrejas, PlushPicture(ear, p.ears, alpha));
  PaintSlotPart(objeto, childIndexLeftHair, PlushPicture(leftHair, p.leftHair, alpha));
  PaintSlotPart(objeto, childIndexUpHair, PlushPicture(topHair, p.topHair, alpha));
  PaintSlotPart(objeto, childIndexRightHair, PlushPicture(rightHair, p.rightHair, alpha));
  PaintSlotPart(objeto, childIndexEyes, PlushPicture(eyes, p.eyes, alpha));
  PaintSlotPart(objeto, childIndexTail, PlushPicture(tail, p.tail, alpha));
  PaintSlotPart(objeto, childIndexAccessory, PlushPicture(ponyAccessory, p.accessory, alpha));
}

void Pony::SetPonyPartsObject(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                              int childIndexCabeza, int childIndexOrejas, int childIndexLeftHair,
                              int childIndexUpHair, int childIndexRightHair, int childIndexEyes,
                              int childIndexTail, int childIndexAccessory) {
  // The game:: prefix is needed: without it the name would find this method and call itself
  // without end.
  game::SetPonyPartsObject(objeto, contained, childIndexCuerpo, childIndexCabeza, childIndexOrejas,
                           childIndexLeftHair, childIndexUpHair, childIndexRightHair, childIndexEyes,
                           childIndexTail, childIndexAccessory);
}

}  // namespace game
