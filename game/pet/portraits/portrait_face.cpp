/*
 * Builds a flat pet head as a stack of images and returns pointers to its layers. A scaled root
 * element carries the whole face, so the parts are written once in portrait units and fit panels
 * of different sizes. Part creates each image with its picture and placement, in order from the
 * ears to the mouth. The images belong to the interface tree; the returned struct only points at
 * them.
 */
#include "game/pet/portraits/portrait_face.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/render/picture_library.h"
#include "engine/ui/image.h"
#include "game/core/scenes/ui_kit.h"
#include "game/pet/look/pet_parts.h"

namespace game {
namespace {

using engine::Vector2;
using ui::Place;

// The size sets the image's rectangle, while the scale is kept for mirroring: {-1, 1} flips a
// picture left to right without changing its size.
engine::Image& Part(engine::Transform& face, std::string name, Vector2 position, Vector2 size,
                    const std::string& picture, Vector2 scale = {1, 1}) {
  engine::Image& image = ui::MakeImage(face, std::move(name), Place::At(0.5f, 0.5f, size.x, size.y));
  image.SetSprite(engine::Pictures::SpriteOrPlaceholder(picture));
  image.SetRaycastTarget(false);
  image.transform().SetLocalPosition({position.x, position.y, 0});
  image.transform().SetLocalScale({scale.x, scale.y, 1});
  return image;
}

// Adds the pet parts folder, which pictures from elsewhere, such as the clear square, must go
// without.
std::string PetPart(const char* picture) {
  return std::string(kPetPartsFolder) + picture;
}

}  // namespace

PortraitFace MakePortraitFace(engine::Transform& parent, float scale, float lift) {
  engine::Transform& face = ui::MakeElement(parent, "Pet", Place::At(0.5f, 0.5f, 0, 0, 0, lift)).transform();
  // With a scale of 2, the head's 46.4 by 38.4 units come out as 92.8 by 76.8 reference pixels.
  face.SetLocalScale({scale, scale, 1});
  // Sets the root and leaves the image pointers null until the assignments below fill every one.
  PortraitFace f{&face};
  f.ears = &Part(face, "Ears", {0, 21.8f}, {54, 27}, PetPart("petEar1"));
  f.head = &Part(face, "Head", {0, 6.6f}, {46.4f, 38.4f}, PetPart("petHead1"));
  f.faceFill = &Part(face, "FaceFill", {0, 5.8f}, {46.4f, 38.4f}, PetPart("patron0"));
  f.eyelashLeft = &Part(face, "EyelashLeft", {-12.2f, 5}, {10.4f, 6.4f}, PetPart("slash1"));
  // The right lash reuses the left one's picture, flipped. The right upper lash and right brow do
  // the same, but the eyes aren't mirrored.
  f.eyelashRight = &Part(face, "EyelashRight", {12.8f, 5}, {10.4f, 6.4f}, PetPart("slash1"), {-1, 1});
  f.eyeLeft = &Part(face, "EyeLeft", {-9.7f, 2}, {11.7f, 11.5f}, PetPart("petEyes1"));
  f.eyeRight = &Part(face, "EyeRight", {11.1f, 2}, {11.7f, 11.5f}, PetPart("petEyes1"));
  // No upper lashes on a plain face: a clear picture, so the image stays on without showing.
  f.upperLashLeft = &Part(face, "EyelashLeftUp", {-14.4f, 0.9f}, {7.9f, 5.3f}, "UI/AlphaSquare");
  f.upperLashRight = &Part(face, "EyelashRightUp", {14.4f, 0.9f}, {7.9f, 5.3f}, "UI/AlphaSquare", {-1, 1});
  f.browLeft = &Part(face, "EyebrowLeft", {-11, 11.4f}, {8, 4}, PetPart("petEyebrow1"));
  f.browRight = &Part(face, "EyebrowRight", {11.6f, 11.4f}, {8, 4}, PetPart("petEyebrow1"), {-1, 1});
  f.nose = &Part(face, "Nose", {0.14f, -2.1f}, {4.9f, 3.9f}, PetPart("petNose1"));
  f.mouth = &Part(face, "Mouth", {0.24f, -7}, {8, 5.8f}, PetPart("petMouth1"));
  return f;
}

}  // namespace game
