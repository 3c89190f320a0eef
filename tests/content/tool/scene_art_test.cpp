// The screens set their texts over the middle of the title and loading backgrounds: the decorative
// flowers of those pictures stay clear of it.
#include "content/tool/art/scene_art.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace content::art {
namespace {

// Background pictures are rendered to PNG, decoded again from memory through this reader, and
// searched for pixels close to one yellow. The count over the full width shows that there are
// flowers to find, and the count over the middle half must then be zero. The reader holds a view
// that shrinks with each read, so the PNG string has to stay alive while cairo decodes.
struct PngReader {
  std::string_view bytes;
  static cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    if (reader->bytes.size() < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes.data(), length);
    reader->bytes.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
  }
};

// Pixels of the flowers' yellow (#ffe78a) in the columns between the two fractions of the width.
int FlowerPixelsBetween(const PictureJob& job, double left, double right) {
  const std::string png = RenderPng(job.width, job.height, job.unit, job.draw);
  PngReader reader{png};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(&PngReader::Read, &reader);
  EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int count = 0;
  for (int y = 0; y < height; ++y) {
    // Both edges are cut down to whole columns, the left one included and the right one not: a
    // width of 1000 with 0.25 and 0.75 scans columns 250 to 749.
    for (int x = static_cast<int>(width * left); x < static_cast<int>(width * right); ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, data + y * stride + x * 4, 4);
      const int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
      // Each channel may be off by at most 11, so red 244 to 255, green 220 to 242 and blue 127 to
      // 149 count. Edge pixels blended further towards the background do not.
      if (std::abs(r - 0xff) < 12 && std::abs(g - 0xe7) < 12 && std::abs(b - 0x8a) < 12) ++count;
    }
  }
  cairo_surface_destroy(surface);
  return count;
}

TEST(SceneArtTest, TitleAndLoadingBackgroundsKeepTheirFlowersOffTheMiddle) {
  std::vector<PictureJob> jobs = BackgroundPictures();
  // Joined into one list so that a name is found whichever set holds it.
  for (PictureJob& job : LoadingPictures()) jobs.push_back(std::move(job));
  for (const char* name : {"Backgrounds/Title", "LoadingBackground"}) {
    const auto job =
        std::find_if(jobs.begin(), jobs.end(), [&](const PictureJob& j) { return j.name == name; });
    ASSERT_NE(job, jobs.end()) << name;
    // Without this check, flowers drawn in another colour would make the zero below pass for the
    // wrong reason.
    EXPECT_GT(FlowerPixelsBetween(*job, 0, 1), 0) << name << ": the flowers are still drawn";
    EXPECT_EQ(FlowerPixelsBetween(*job, 0.25, 0.75), 0) << name;
  }
}

}  // namespace
}  // namespace content::art
