// libpng reports errors by jumping back to a setjmp: the functions that call it make no object between
// the setjmp and their last call into libpng, so no jump skips a destructor.
#include "content/tool/art/png_rows.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace content::art {
namespace {

struct Picture {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int colourType = 0;
  std::vector<unsigned char> pixels;
  std::vector<png_bytep> rows;
};

struct ReadPlace {
  const std::string* bytes = nullptr;
  std::size_t at = 0;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* place = static_cast<ReadPlace*>(png_get_io_ptr(png));
  if (place->bytes->size() - place->at < count) png_error(png, "the picture ends early");
  std::memcpy(out, place->bytes->data() + place->at, count);
  place->at += count;
}

void WriteBytes(png_structp png, png_bytep data, png_size_t count) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), count);
}

void Flush(png_structp) {}

// A picture that cannot be read is kept as it came, so libpng's complaints about it need not be shown.
[[noreturn]] void JumpBack(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

bool IsTruecolour(int bitDepth, int colourType, int interlace) {
  return bitDepth == 8 && interlace == PNG_INTERLACE_NONE &&
         (colourType == PNG_COLOR_TYPE_RGB || colourType == PNG_COLOR_TYPE_RGBA);
}

// Rows point into the pixels, made before the read so that the read itself makes nothing.
void MakeRows(Picture& picture) {
  const std::size_t stride = picture.width * (picture.colourType == PNG_COLOR_TYPE_RGBA ? 4 : 3);
  picture.pixels.resize(stride * picture.height);
  picture.rows.resize(picture.height);
  for (png_uint_32 y = 0; y < picture.height; ++y) picture.rows[y] = picture.pixels.data() + y * stride;
}

bool ReadHeader(png_structp png, png_infop info, Picture& picture) {
  png_read_info(png, info);
  int bitDepth = 0;
  int interlace = 0;
  png_get_IHDR(png, info, &picture.width, &picture.height, &bitDepth, &picture.colourType, &interlace,
               nullptr, nullptr);
  return IsTruecolour(bitDepth, picture.colourType, interlace);
}

bool Read(const std::string& bytes, Picture& picture) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, IgnoreWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  ReadPlace place{&bytes, 0};
  bool read = false;
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_set_read_fn(png, &place, ReadBytes);
    if (ReadHeader(png, info, picture)) {
      MakeRows(picture);
      png_read_image(png, picture.rows.data());
      png_read_end(png, nullptr);
      read = true;
    }
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  return read;
}

bool Write(Picture& picture, std::string& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, IgnoreWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  bool written = false;
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_set_write_fn(png, &out, WriteBytes, Flush);
    png_set_IHDR(png, info, picture.width, picture.height, 8, picture.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    png_write_image(png, picture.rows.data());
    png_write_end(png, nullptr);
    written = true;
  }
  png_destroy_write_struct(&png, info ? &info : nullptr);
  return written;
}

}  // namespace

std::string WithoutRowFilters(const std::string& png) {
  Picture picture;
  std::string unfiltered;
  if (!Read(png, picture) || !Write(picture, unfiltered)) return png;
  return unfiltered;
}

}  // namespace content::art
