// Pictures are written with every row unfiltered and decode to the very pixels cairo's own PNG held.
#include "content/tool/art/png_rows.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace content::art {
namespace {

// Cairo draws a small picture into a PNG string, the row rewriter turns it into a second PNG, and
// the two are compared in two ways. PixelsOf lets cairo decode both, which proves the picture
// unchanged but cannot show how its rows were stored. RowFilters therefore walks the PNG chunks
// itself and inflates the data to see each row's filter byte. Append and Reader are the stream
// callbacks that keep all of this in memory.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Holds only a view, so the PNG string must outlive the reader. Each read takes bytes off the
// front, and a request for more than is left fails instead of running past the end, so a cut PNG
// gives an error surface.
struct Reader {
  std::string_view bytes;
  static cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<Reader*>(closure);
    if (reader->bytes.size() < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes.data(), length);
    reader->bytes.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
  }
};

// A picture in cairo's PNG: a soft gradient, and translucent shapes unless it is to be opaque.
std::string CairoPng(bool opaque) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 97, 61);
  cairo_t* cr = cairo_create(surface);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 97, 61);
  cairo_pattern_add_color_stop_rgb(gradient, 0, 0.9, 0.4, 0.6);
  cairo_pattern_add_color_stop_rgb(gradient, 1, 0.2, 0.7, 0.95);
  cairo_set_source(cr, gradient);
  cairo_paint(cr);
  if (!opaque) {
    // CLEAR leaves a fully transparent corner, and SOURCE then replaces the pixels instead of
    // blending, so the circle keeps its alpha of 0.35. The angle 6.3 is just over a full turn,
    // which closes the circle.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 0, 0, 30, 20);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 1, 0.9, 0.3, 0.35);
    cairo_arc(cr, 60, 30, 22, 0, 6.3);
    cairo_fill(cr);
  }
  cairo_pattern_destroy(gradient);
  cairo_destroy(cr);
  std::string png;
  cairo_surface_write_to_png_stream(surface, Append, &png);
  cairo_surface_destroy(surface);
  return png;
}

// Width, height and every pixel, as cairo reads the PNG back.
std::vector<std::uint32_t> PixelsOf(const std::string& png) {
  Reader reader{png};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(&Reader::Read, &reader);
  std::vector<std::uint32_t> pixels;
  // A picture that fails to decode gives an empty list, with not even a width and height in it.
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    const int width = cairo_image_surface_get_width(surface),
              height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    pixels = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    // The stride counts bytes and may exceed the row's pixels, so the step is made on the byte
    // pointer and only width pixels are copied; padding never enters the comparison.
    for (int y = 0; y < height; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) + y * stride);
      pixels.insert(pixels.end(), row, row + width);
    }
  }
  cairo_surface_destroy(surface);
  return pixels;
}

// The filter byte that starts each row of the picture's data.
std::vector<int> RowFilters(const std::string& png) {
  std::string compressed;
  std::uint32_t width = 0, height = 0;
  int channels = 0;
  // Chunks start after the 8-byte signature. Each has 4 bytes of length, 4 of type and 4 of
  // checksum around its data, so an IHDR of 13 bytes at 8 puts the next chunk at 8 + 12 + 13 = 33.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const auto byte = [&](std::size_t i) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(png[i]));
    };
    const std::uint32_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    const std::string_view type(png.data() + at + 4, 4);
    if (type == "IHDR") {
      width = byte(at + 8) << 24 | byte(at + 9) << 16 | byte(at + 10) << 8 | byte(at + 11);
      height = byte(at + 12) << 24 | byte(at + 13) << 16 | byte(at + 14) << 8 | byte(at + 15);
      // Colour type 6 is RGBA; anything else is counted as three channels of one byte each.
      channels = byte(at + 17) == 6 ? 4 : 3;
    }
    // The IDAT chunks together form one zlib stream, so they are joined before inflating.
    if (type == "IDAT") compressed.append(png, at + 8, length);
    at += 12 + length;
  }
  // A row is its filter byte and then its pixels: 97 * 4 + 1 = 389 bytes with alpha, 97 * 3 + 1 =
  // 292 without. A wrong channel count would misplace every filter byte after the first.
  std::vector<unsigned char> raw(static_cast<std::size_t>(height) * (width * channels + 1));
  uLongf size = raw.size();
  EXPECT_EQ(
      uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()),
      Z_OK);
  std::vector<int> filters;
  for (std::uint32_t y = 0; y < height; ++y) filters.push_back(raw[y * (width * channels + 1)]);
  return filters;
}

TEST(PngRowsTest, PicturesAreWrittenUnfilteredWithEveryPixelKept) {
  for (const bool opaque : {true, false}) {
    const std::string original = CairoPng(opaque);
    const std::string unfiltered = WithoutRowFilters(original);
    // The rewriter hands back unreadable input as it came, and the pixel comparison alone would
    // pass on such an untouched copy.
    ASSERT_NE(unfiltered, original) << "opaque " << opaque;
    EXPECT_EQ(PixelsOf(unfiltered), PixelsOf(original)) << "opaque " << opaque;
    // Two failed decodes would compare equal as empty lists; requiring 2 + 5917 entries rules that
    // out.
    ASSERT_EQ(PixelsOf(original).size(), 2u + 97 * 61);
    const std::vector<int> filters = RowFilters(unfiltered);
    EXPECT_EQ(filters, std::vector<int>(61, 0)) << "opaque " << opaque;
    EXPECT_NE(RowFilters(original), std::vector<int>(61, 0)) << "cairo's own rows are filtered";
  }
}

TEST(PngRowsTest, WhatIsNotAPictureItCanReadComesBackAsItCame) {
  const std::string whole = CairoPng(false);
  // The signature and IHDR take 33 bytes, so the 40-byte piece has a whole header but breaks off
  // inside the next chunk's type.
  for (const std::string& bytes : {std::string(), std::string("not a picture"),
                                   whole.substr(0, whole.size() / 2), whole.substr(0, 40)}) {
    EXPECT_EQ(WithoutRowFilters(bytes), bytes);
  }
}

}  // namespace
}  // namespace content::art
