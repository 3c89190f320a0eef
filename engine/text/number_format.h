// Numbers as the game's labels write them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/text/culture.h"

namespace engine::text {

// "{0:n0}": whole number with the culture's group separator every three digits ("1,234,567").
std::string FormatGrouped(std::int64_t value, const Culture& culture);

}  // namespace engine::text
