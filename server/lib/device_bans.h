// Device identifiers the operator has banned; the device check answers from this list.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/lib/database.h"

namespace server {

class DeviceBans {
 public:
  explicit DeviceBans(Database& db) : db_(db) {}

  bool IsBanned(std::string_view device) const;
  void Ban(std::string_view device, std::int64_t now);
  // Returns false when the device was not banned.
  bool Unban(std::string_view device);

 private:
  Database& db_;
};

}  // namespace server
