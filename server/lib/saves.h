// The one stored save per account, kept byte for byte with the versions it was uploaded with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/lib/database.h"

namespace server {

struct StoredSave {
  std::string text;
  std::string gameVersion;
  std::string bundleVersion;
  std::int64_t uploadedAt = 0;
  std::string road;
};

class SaveStore {
 public:
  explicit SaveStore(Database& db) : db_(db) {}

  void Store(std::string_view account, const StoredSave& save);
  std::optional<StoredSave> Find(std::string_view account) const;

 private:
  Database& db_;
};

}  // namespace server
