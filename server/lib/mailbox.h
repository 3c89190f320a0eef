// The players' mail rows (gifts and notes); here only what the new-mail test needs to read.
#pragma once

#include <string_view>

#include "server/lib/database.h"

namespace server {

class Mailbox {
 public:
  explicit Mailbox(Database& db) : db_(db) {}

  bool HasPending(std::string_view recipient) const;

 private:
  Database& db_;
};

}  // namespace server
