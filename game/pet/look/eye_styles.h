// The eye style table: the eye, eyelash and upper-lash pictures of each style, the make-up styles' face
// layout and eye-follow tuning, the fallback row and the accounts allowed style 71.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace game {

struct EyeStyleLayout {
  struct Follow {
    float limit;
    float factor;
  };
  struct Pair {
    engine::Vector2 right;
    engine::Vector2 left;
  };
  std::optional<Follow> follow;    // none: the follow tuning stays
  std::optional<Pair> eyeCentres;  // "CentroOjoDer"; "CentroOjoIzq"
  Pair upperLashes;                // "PetEyelashRightUp"; "PetEyelashLeftUp"
  engine::Vector2 upperLashScale;
  std::optional<Pair> eyelashes;  // "PetEyelashRight"; "PetEyelashLeft"
  engine::Vector2 eyelashScale;
  std::string upperLashPicture;  // a catalogue field ("lashes55")
};

struct EyeStyleRow {
  int style = 3;
  std::string leftEye;   // catalogue fields ("eye56")
  std::string rightEye;  // ("eye56x")
  std::string eyelash;   // "" empties both eyelash renderers
  std::optional<EyeStyleLayout> layout;
};

// The row a style text selects: exact decimal text of 1 to 37 or 40 to 71; style 71 only when
// `style71Allowed`; anything else gives the fallback (the pictures of style 3).
const EyeStyleRow& EyeStyleFor(std::string_view styleText, bool style71Allowed);
const EyeStyleRow& FallbackEyeStyle();

// The privileged account names of the settings file ("privilegedAccountNames", names separated by
// commas); compared exactly, capitals included.
std::vector<std::string> PrivilegedAccountNames();
bool IsPrivilegedAccount(std::string_view accountName);

}  // namespace game
