// The mascot's home as the reference server seeds it: the plain JSON of a save with a furnished main
// room and garden and a dressed pet, its "username" "Tobble".
#pragma once

#include <nlohmann/json.hpp>

namespace content {

nlohmann::json MascotSave();

}  // namespace content
