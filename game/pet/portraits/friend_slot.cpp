/*
 * Builds the friend slot as a tree of images and passes a friend's entry on to it as texts. The
 * reader component sits on the background object, and the builder stores in it the images, objects
 * and sprites it is to work with. Filling comes second: it writes the look texts into that same
 * reader and reaches the mutual mark through the link made while building.
 */
#include "game/pet/portraits/friend_slot.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/picture_library.h"
#include "engine/ui/image.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/pet/portraits/portrait_face.h"
#include "game/pet/portraits/ui_friend_pet_reader.h"

namespace game {
namespace {

using ui::Place;

engine::Image& Mark(engine::Transform& slot, std::string name, const Place& place, std::string_view picture) {
  engine::Image& image = ui::MakeImage(slot, std::move(name), place, picture);
  // The marks take no pointer hits, so they do not get in the way of a press meant for the slot.
  image.SetRaycastTarget(false);
  return image;
}

void LinkFace(UIFriendPetReader& reader, const PortraitFace& face) {
  reader.petEarsUI = face.ears, reader.petHeadUI = face.head, reader.petFaceFillUI = face.faceFill;
  reader.petEyelashLeft = face.eyelashLeft, reader.petEyelashRight = face.eyelashRight;
  reader.petEyeLeftUI = face.eyeLeft, reader.petEyeRightUI = face.eyeRight;
  reader.petEyelashLeftUP = face.upperLashLeft, reader.petEyelashRightUP = face.upperLashRight;
  reader.petEyebrowUI = face.browLeft, reader.petEyebrowUIR = face.browRight;
  reader.petNoseUI = face.nose, reader.petMouthUI = face.mouth;
  // The head and brow groups hold the same images as the single fields above, so a part that is
  // exchanged has to be exchanged in both places.
  reader.cabeza = {face.head, face.ears};
  reader.cejas = {face.browLeft, face.browRight};
}

// Outfit images over the head, off until an outfit step shows one.
engine::Image& OutfitImage(engine::Transform& face, std::string name, engine::Vector2 position) {
  engine::Image& image = ui::MakeImage(face, std::move(name), Place::At(0.5f, 0.5f, 30, 20));
  image.SetRaycastTarget(false);
  image.transform().SetLocalPosition({position.x, position.y, 0});
  // Only the image component is switched off; the object stays active, so enabling the image is
  // enough to show it.
  image.SetEnabled(false);
  return image;
}

}  // namespace

engine::GameObject& MakeFriendSlot(engine::Transform& parent, std::string name) {
  engine::Image& back =
      ui::MakeImage(parent, std::move(name), Place::At(0.5f, 0.5f, kFriendSlotWidth, kFriendSlotHeight),
                    "UI/FriendBackNew");
  engine::Transform& slot = back.transform();
  auto& reader = back.gameObject().AddComponent<UIFriendPetReader>();
  const PortraitFace face = MakePortraitFace(slot, 3.3f, -28);
  LinkFace(reader, face);
  // The outfit images hang under the face root, not the slot, so their offsets are measured from
  // the portrait and move along with it.
  reader.petGlassesUI = &OutfitImage(*face.root, "Glasses", {0.5f, 2});
  reader.petHatUI = &OutfitImage(*face.root, "Hat", {0.5f, 24});
  reader.petMaskUI = &OutfitImage(*face.root, "Mask", {0.5f, 0});
  reader.genderUI = &Mark(slot, "Genero", Place::At(1, 1, 64, 64, -40, -40), "UI/GenderMale");
  engine::Image& coin = Mark(slot, "Coin", Place::At(0, 1, 64, 64, 40, -40), "UI/VisitCoin");
  // The coin and the mannequin are switched off as whole objects, and the reader is given the
  // object, not the image.
  coin.gameObject().SetActive(false);
  reader.coinImg = &coin.gameObject();
  engine::Image& mutual = Mark(slot, "Mutualidad", Place::At(1, 0, 56, 56, -36, 36), "UI/MutualMark");
  // Here just the image is disabled, to match FillFriendSlot, which lights the mark with
  // SetEnabled; on an inactive object that would show nothing.
  mutual.SetEnabled(false);
  reader.mutualidad = &mutual;
  engine::Image& mannequin = Mark(slot, "Maniqui", Place::At(0.5f, 0.5f, 150, 150), "UI/Mannequin");
  mannequin.gameObject().SetActive(false);
  reader.maniquiImg = &mannequin.gameObject();
  Mark(slot, "Frame", Place::Fill(), "UI/FriendSlotFrame");
  reader.generoM = engine::Pictures::SpriteOrPlaceholder("UI/GenderMale");
  reader.generoF = engine::Pictures::SpriteOrPlaceholder("UI/GenderFemale");
  reader.spriteHembra = engine::Pictures::SpriteOrPlaceholder("UI/FriendBackFemale");
  reader.spriteVaron = engine::Pictures::SpriteOrPlaceholder("UI/FriendBackMale");
  // This is the picture the background was built with, which gives the reader a way back from the
  // female and male ones.
  reader.spriteR = engine::Pictures::SpriteOrPlaceholder("UI/FriendBackNew");
  return back.gameObject();
}

void FillFriendSlot(UIFriendPetReader& reader, std::string_view friendEntry) {
  // Each pair names the text entry to write and the key it is read from. Entries 11 and 12 have no
  // key here and keep what they held.
  static constexpr std::pair<std::size_t, const char*> kKeys[] = {
      {0, "cabeza:"},   {1, "orejas:"}, {2, "ojos:"}, {3, "color:"},  {4, "cejas:"},     {5, "genero:"},
      {6, "pestanas:"}, {7, "nariz:"},  {8, "boca:"}, {9, "patron:"}, {10, "visitado:"}, {13, "colorCeja:"},
  };
  // The list only grows, so a longer one is not cut. The highest entry written below is 13, so
  // kFriendLookTexts must be at least 14.
  if (reader.siluetaMascota.size() < kFriendLookTexts) reader.siluetaMascota.resize(kFriendLookTexts);
  // A missing key writes an empty text, so nothing from an earlier fill remains in that entry.
  for (auto [entry, key] : kKeys) reader.siluetaMascota[entry] = GetDataValue(friendEntry, key).value_or("");
  // A missing key or any value other than "1" leaves the mark as it was, which is off in a newly
  // built slot.
  if (GetDataValue(friendEntry, "mutualidad:") == "1")
    if (engine::Image* mutual = reader.mutualidad.Get()) mutual->SetEnabled(true);
}

}  // namespace game
