// What the server knows of each account's pet besides its save: when the creator reported it, and the
// look the creator's pet upload sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/lib/database.h"

namespace server {

struct PetCreation {
  std::int64_t firstReportedAt = 0;
  std::int64_t lastReportedAt = 0;
  std::int64_t reports = 0;
};

class PetCreationStore {
 public:
  explicit PetCreationStore(Database& db) : db_(db) {}

  // Records a report; a repeated one keeps the first time and counts.
  void Report(std::string_view account, std::int64_t now);
  std::optional<PetCreation> Find(std::string_view account) const;

  // Stores the look text when the account has none yet; false when one was stored before.
  bool StoreLook(std::string_view account, std::string_view look, std::string_view petName, std::int64_t now);
  std::optional<std::string> Look(std::string_view account) const;

 private:
  Database& db_;
};

}  // namespace server
