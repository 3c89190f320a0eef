// The second face layout: which shown pictures belong to the newer part set (drawn for the second
// layout already), and the two layout tables that place the face parts inside "PetFace".
#pragma once

#include <string_view>

#include "engine/core/game_object.h"

namespace game {

bool IsNewerEye(std::string_view picture);
bool IsNewerMouth(std::string_view picture);
bool IsNewerNose(std::string_view picture);  // "" (no nose picture) counts as newer

struct FaceClassification {
  bool eyes = false;  // the right eye's picture is newer
  bool mouth = false;
  bool nose = false;
};
FaceClassification ClassifyFace(const engine::GameObject& figure);

// What the face-layout step knows besides the pictures: which keys the save holds and their values.
struct FaceLayoutFlags {
  bool hasAnatomy2Key = false;
  bool hasSLMUKOjosKey = false;
  bool anatomy2 = false;   // the second layout is on
  bool slmukOjos = false;  // stored value: the eyes are newer
};

struct FaceLayoutResult {
  bool ran = false;  // false: neither key, nothing classified
  FaceClassification newer;
};

// The four groups the layouts move: the eyes (centres, eyes, lower eyelashes; never the upper lashes),
// the mouth, the nose and the brows.
enum class FaceGroup { kEyes, kMouth, kNose, kBrows };
// Puts one group at its place of the first or the second layout; the brows' second place follows the
// left brow's picture ("petEyebrow10" sits lower and nearer the middle).
void PlaceFaceGroup(engine::GameObject& figure, FaceGroup group, bool secondLayout);

// Classifies the face and, with both keys present, puts it at the second layout (the groups whose
// pictures are not newer, the brows always) or, with the second layout off and nothing newer, at the
// first layout.
FaceLayoutResult ApplyFaceLayout(engine::GameObject& figure, const FaceLayoutFlags& flags);

}  // namespace game
