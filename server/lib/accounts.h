// Player accounts: creation at sign-up, the password check, the ban flag and the device holding the log-in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/lib/database.h"

namespace server {

struct NewAccount {
  std::string name;  // lower case, already of the allowed form
  std::string displayName;
  std::string passwordDigest;
  std::string email;  // lower case
  std::string device;
  std::string dateText;
  bool guest = false;
};

struct Account {
  std::string name;
  bool banned = false;
  std::string loginDevice;  // "" when no device holds the log-in
  std::int64_t loginTime = 0;
};

inline constexpr std::int64_t kRememberedDevices = 20;

enum class CreateResult { kCreated, kNameTaken, kEmailTaken };

class AccountStore {
 public:
  explicit AccountStore(Database& db) : db_(db) {}

  CreateResult Create(const NewAccount& account, std::int64_t now);
  std::optional<Account> Find(std::string_view name) const;
  bool Exists(std::string_view name) const { return Find(name).has_value(); }
  bool CheckPassword(std::string_view name, std::string_view digest) const;

  // Returns false for an unknown account.
  bool SetBanned(std::string_view name, bool banned);
  void HoldLogin(std::string_view name, std::string_view device, std::int64_t now);
  void ReleaseLogin(std::string_view name);

  // The devices an account logged in from (its latest kRememberedDevices), so others' wrong guesses
  // never lock its owner out.
  void RememberDevice(std::string_view name, std::string_view device, std::int64_t now);
  bool KnowsDevice(std::string_view name, std::string_view device) const;

 private:
  Database& db_;
};

}  // namespace server
