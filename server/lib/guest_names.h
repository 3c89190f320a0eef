// Fresh guest names for the guest button, reserved for a while so two players never get the same one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/lib/database.h"

namespace server {

inline constexpr std::int64_t kGuestReservationSeconds = 600;

class GuestNames {
 public:
  explicit GuestNames(Database& db) : db_(db) {}

  // "guest" and eight digits, lower case, neither an account nor reserved; throws std::runtime_error
  // when no free name was found.
  std::string Reserve(std::int64_t now);
  bool IsReserved(std::string_view name, std::int64_t now) const;
  void Release(std::string_view name);

 private:
  Database& db_;
};

}  // namespace server
