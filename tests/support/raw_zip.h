// A zip made of raw entries, for package manifests the package writer would never produce.
#pragma once

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace test_support {

inline std::string RawZip(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* sink = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(sink, ZIP_TRUNCATE, &error);
  zip_source_keep(sink);
  for (const auto& [name, bytes] : entries)
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  zip_close(archive);
  zip_source_open(sink);
  std::string out;
  char buffer[4096];
  zip_int64_t got;
  while ((got = zip_source_read(sink, buffer, sizeof buffer)) > 0) out.append(buffer, got);
  zip_source_close(sink);
  zip_source_free(sink);
  return out;
}

// A package whose manifest has the wrong JSON type where the format name belongs.
inline std::string PackageWithWrongManifestType() {
  return RawZip({{"manifest.json", R"({"format":{},"version":1,"assets":[]})"}});
}

}  // namespace test_support
