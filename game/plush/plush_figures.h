// The pony and bunny plush figures: which picture each part shows for a content text, and the painting
// of a room figure (its parts are the sprite renderers under its child 1).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace game {

// A picture number of one part; 0 is the transparent picture.
struct PonyPictures {
  int body = 1, head = 1, ears = 1, leftHair = 1, topHair = 1, rightHair = 1, eyes = 1, tail = 1,
      accessory = 1;
};
struct BunnyPictures {
  int body = 1, eyes = 1, headAccessory = 1, mouth = 1, handAccessory = 1, midBodyAccessory = 1;
};

PonyPictures PonyPicturesOf(std::string_view contained);
BunnyPictures BunnyPicturesOf(std::string_view contained);
// Left-hair values whose hair goes behind the head in a room figure (sorting order -2).
bool LeftHairBehind(std::string_view contained);

// "CustomItems/Pony/<stem><n>", or the transparent picture for 0.
std::string PonyPicturePath(std::string_view stem, int picture);
std::string BunnyPicturePath(std::string_view stem, int picture);

// The room painters with the child indices of each part, in the order body, head, ears, left hair, top
// hair, right hair, eyes, tail, accessory (pony) and body, eyes, head accessory, middle-body accessory,
// hand accessory, mouth (bunny). A missing child is skipped.
void SetPonyPartsObject(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                        int childIndexCabeza, int childIndexOrejas, int childIndexLeftHair,
                        int childIndexUpHair, int childIndexRightHair, int childIndexEyes, int childIndexTail,
                        int childIndexAccessory);
void SetBunnyParts(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                   int childIndexOjos, int childIndexAccCabeza, int childIndexAccMedio, int childIndexAccMano,
                   int childIndexBoca);

}  // namespace game
