// Pictures written with no row filter: the game's art is flat colour, which compresses smaller unfiltered
// and decodes about three times faster, since no row is rebuilt from the one above it.
#pragma once

#include <string>

namespace content::art {

// The same picture (its size, colour type and every pixel) written again with every row unfiltered; the
// bytes as they came when they are not an 8-bit truecolour PNG without interlacing, or cannot be read.
std::string WithoutRowFilters(const std::string& png);

}  // namespace content::art
