// A zip made of raw entries, for package manifests the package writer would never produce.
#pragma once

#include <zip.h>

#include <cstdint>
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

// The zip with the uncompressed size of every entry, in its local and its central header, said to be
// `claimed`: an entry that lies about what it inflates to.
inline std::string WithClaimedSizes(std::string zip, std::uint32_t claimed) {
  auto patch = [&](std::size_t at) {
    for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<char>((claimed >> (8 * i)) & 0xff);
  };
  for (std::size_t at = 0; at + 30 <= zip.size(); ++at) {
    if (zip.compare(at, 4, "PK\x03\x04") == 0) patch(at + 22);
    if (zip.compare(at, 4, "PK\x01\x02") == 0 && at + 28 <= zip.size()) patch(at + 24);
  }
  return zip;
}

// A package whose manifest has the wrong JSON type where the format name belongs.
inline std::string PackageWithWrongManifestType() {
  return RawZip({{"manifest.json", R"({"format":{},"version":1,"assets":[]})"}});
}

}  // namespace test_support
