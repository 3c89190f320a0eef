// The endless jumper's content: its characters, the templates its game scene copies (characters,
// plain and moving columns, pick-up items, the sparkle) and the scene values, as resources.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/tool/catalogue_source.h"

namespace content {

struct JumperCharacter {
  std::string name;
  std::string fur, belly, ears;  // colours
  int tokensToUnlock = 0;
};

const std::vector<JumperCharacter>& JumperCharacters();

// Templates by resource path ("Jumper/Templates/Column") with their object trees.
std::vector<std::pair<std::string, Json>> JumperTemplates();
// Clips the scene gives its objects, by resource path ("Jumper/BonusPop").
std::vector<std::pair<std::string, Json>> JumperClips();
// The scene values ("Jumper/Level"): the controller's settings, the characters and the templates.
Json JumperLevel();

}  // namespace content
