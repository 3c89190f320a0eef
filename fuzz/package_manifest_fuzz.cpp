// A well-formed zip whose manifest is the fuzzed text, beside a picture, a template and a text it may name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <zip.h>

#include "engine/assets/package_archive.h"

namespace {

// A PNG signature and header of a 4 x 4 picture: all the reader checks of a picture.
constexpr char kPictureBytes[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04\x08\x06\0\0\0\0\0\0\0";
const std::string kPicture(kPictureBytes, sizeof kPictureBytes - 1);

std::string ZipOf(std::string_view manifest) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* sink = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = sink ? zip_open_from_source(sink, ZIP_TRUNCATE, &error) : nullptr;
  if (!archive) std::abort();
  zip_source_keep(sink);
  auto add = [&](const char* path, std::string_view bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, path, source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) std::abort();
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  };
  add("manifest.json", manifest);
  add("texture/pic.png", kPicture);
  add("template/thing.json", R"({"name":"thing","components":[]})");
  add("text/words", "hello");
  if (zip_close(archive) != 0 || zip_source_open(sink) != 0) std::abort();
  std::string out;
  char buffer[4096];
  zip_int64_t got;
  while ((got = zip_source_read(sink, buffer, sizeof buffer)) > 0)
    out.append(buffer, static_cast<std::size_t>(got));
  zip_source_close(sink);
  zip_source_free(sink);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto package =
        engine::assets::PackageArchive::FromBytes(ZipOf({reinterpret_cast<const char*>(data), size}));
    for (const auto& asset : package.Assets()) package.Read(asset.name, asset.kind);
  } catch (const engine::assets::PackageError&) {
  }
  return 0;
}
