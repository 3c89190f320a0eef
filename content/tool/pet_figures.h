// The pet figure templates "Mascota", "MascotaForanea" and "PetFriend": one child layout for all
// three, found by name by every part of the game that draws or dresses a pet.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/tool/catalogue_source.h"

namespace content {

// (template name, object tree), sprites named by their resource paths.
std::vector<std::pair<std::string, Json>> PetFigureTemplates();

}  // namespace content
