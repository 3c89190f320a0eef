// The follows table: who follows whom. Only the operator, the tests and the sign-up seed write it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/lib/database.h"

namespace server {

inline constexpr std::string_view kMascotName = "tobble";

// One followed account as its friend entry needs it.
struct FollowedPlayer {
  std::int64_t id = 0;  // the account's number
  std::string displayName;
  std::optional<std::string> saveText;  // none without a stored save
  bool followsBack = false;
};

class FollowStore {
 public:
  explicit FollowStore(Database& db) : db_(db) {}

  // False when either account is unknown or both are one.
  bool Follow(std::string_view follower, std::string_view followed);
  bool Unfollow(std::string_view follower, std::string_view followed);
  // In the order the follows were made.
  std::vector<FollowedPlayer> FollowedBy(std::string_view follower) const;
  // The account's number, display name and save; none for an unknown name.
  std::optional<FollowedPlayer> Player(std::string_view name) const;

 private:
  Database& db_;
};

}  // namespace server
