/*
 * Builds the header portrait as a background image whose game object also carries the reader
 * component. The face pieces are created beneath that background and their images handed to the
 * reader's fields, so the reader works on this window's images. Pieces this window does not use
 * are switched off, and the gender picture and frame are added after the face.
 */
#include "game/pet/portraits/info_window_portrait.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/picture_library.h"
#include "engine/ui/image.h"
#include "game/core/scenes/ui_kit.h"
#include "game/pet/portraits/portrait_face.h"
#include "game/pet/portraits/ui_pet_info_pet_reader.h"

namespace game {

UIPetInfoPetReader& MakeInfoWindowPortrait(engine::Transform& panel, bool visitedPet) {
  using ui::Place;
  engine::Image& back =
      ui::MakeImage(panel, kInfoHeaderPortrait, Place::At(1, 1, 150, 177, -105, -115), "UI/FriendBackNew");
  back.SetRaycastTarget(false);
  auto& reader = back.gameObject().AddComponent<UIPetInfoPetReader>();
  reader.esMascotaForanea = visitedPet;
  reader.eyeLash22PosL = {-10.7f, 0.2f}, reader.eyeLash22PosR = {12.3f, 0.2f};
  const PortraitFace face = MakePortraitFace(back.transform(), 2.25f, -20);
  // Each image the reader is to fill must be assigned here, as the `face` struct is local and its
  // fields are not kept otherwise.
  reader.petHeadUI = face.head, reader.petEarsUI = face.ears, reader.petFaceFillUI = face.faceFill;
  reader.petEyeLeftUI = face.eyeLeft, reader.petEyeRightUI = face.eyeRight;
  reader.petEyelashLeft = face.eyelashLeft, reader.petEyelashRight = face.eyelashRight;
  reader.petEyebrowUI = face.browLeft, reader.petMouthUI = face.mouth, reader.petNoseUI = face.nose;
  reader.cabeza = {face.head, face.ears};
  // One brows picture in this window: the right image repeats the left one mirrored, untinted.
  face.browRight->SetEnabled(false);
  // Eyes of this window carry no upper lashes.
  face.upperLashLeft->SetEnabled(false), face.upperLashRight->SetEnabled(false);
  engine::Image& gender = ui::MakeImage(back.transform(), "Genero", Place::At(1, 1, 44, 44, -26, -26));
  gender.SetRaycastTarget(false);
  reader.genderUI = &gender;
  reader.generoM = engine::Pictures::SpriteOrPlaceholder("UI/GenderMale");
  reader.generoF = engine::Pictures::SpriteOrPlaceholder("UI/GenderFemale");
  // The male picture is the starting one; both sprites stay on the reader for a later choice.
  gender.SetSprite(reader.generoM);
  ui::MakeImage(back.transform(), "Frame", Place::Fill(), "UI/FriendSlotFrame").SetRaycastTarget(false);
  return reader;
}

}  // namespace game
