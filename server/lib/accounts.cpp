// Account rows keyed by the lower-case name; the digest is stored only as its salted hash.
#include "server/lib/accounts.h"

#include "server/lib/password_hash.h"

namespace server {
namespace {

// Device identifiers are a few dozen characters; a longer claim is kept cut.
constexpr std::size_t kMaxDeviceBytes = 200;

}  // namespace

// The hash is made before the transaction opens, so the database is not kept waiting for it. The
// checks and the insert share that transaction, so what the checks saw still holds when the row
// goes in. With both name and address taken, the name is reported.
CreateResult AccountStore::Create(const NewAccount& account, std::int64_t now) {
  CreateResult result = CreateResult::kCreated;
  const std::string hash = HashPasswordDigest(account.passwordDigest);
  db_.Transaction([&] {
    if (db_.QueryOne("SELECT 1 FROM accounts WHERE name = ?", {account.name})) {
      result = CreateResult::kNameTaken;
      return;
    }
    if (db_.QueryOne("SELECT 1 FROM accounts WHERE email = ?", {account.email})) {
      result = CreateResult::kEmailTaken;
      return;
    }
    // The sign-up device and time also fill the log-in columns, so a new account starts out held
    // by the device that created it.
    db_.Execute(
        "INSERT INTO accounts(name, display_name, password_hash, email, signup_device, signup_date, "
        "is_guest, "
        "login_device, login_time, created_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {account.name, account.displayName, hash, account.email, account.device, account.dateText,
         std::int64_t{account.guest ? 1 : 0}, account.device, now, now});
  });
  return result;
}

std::optional<Account> AccountStore::Find(std::string_view name) const {
  auto row = db_.QueryOne("SELECT name, banned, login_device, login_time FROM accounts WHERE name = ?",
                          {std::string(name)});
  if (!row) return std::nullopt;
  // The values are taken by position: the SELECT list and the fields of Account must keep the same
  // order.
  return Account{TextOf((*row)[0]), IntegerOf((*row)[1]) != 0, TextOf((*row)[2]), IntegerOf((*row)[3])};
}

// The stored hash is salted, so it cannot be matched in SQL; the row is fetched and the digest
// verified against it. An unknown name gives false.
bool AccountStore::CheckPassword(std::string_view name, std::string_view digest) const {
  auto row = db_.QueryOne("SELECT password_hash FROM accounts WHERE name = ?", {std::string(name)});
  return row && VerifyPasswordDigest(digest, TextOf((*row)[0]));
}

bool AccountStore::SetBanned(std::string_view name, bool banned) {
  return db_.Execute("UPDATE accounts SET banned = ? WHERE name = ?",
                     {std::int64_t{banned ? 1 : 0}, std::string(name)}) > 0;
}

// Replaces whatever device held the log-in without asking; the caller checks the hold first. An
// unknown name changes nothing.
void AccountStore::HoldLogin(std::string_view name, std::string_view device, std::int64_t now) {
  db_.Execute("UPDATE accounts SET login_device = ?, login_time = ? WHERE name = ?",
              {std::string(device), now, std::string(name)});
}

// A device seen again only gets a new time, so it counts as recent and not as a second entry. An
// empty device is not remembered.
void AccountStore::RememberDevice(std::string_view name, std::string_view device, std::int64_t now) {
  if (device.empty()) return;
  db_.Transaction([&] {
    db_.Execute(
        "INSERT INTO account_devices(account, device, last_login_at) VALUES(?, ?, ?) "
        "ON CONFLICT(account, device) DO UPDATE SET last_login_at = excluded.last_login_at",
        {name, device.substr(0, kMaxDeviceBytes), now});
    // With 20 devices stored, a 21st pushes out the one unused for longest. Both conditions on the
    // account are needed: without the outer one, other accounts' devices would be deleted too.
    db_.Execute(
        "DELETE FROM account_devices WHERE account = ? AND device NOT IN (SELECT device FROM account_devices "
        "WHERE account = ? ORDER BY last_login_at DESC LIMIT ?)",
        {name, name, kRememberedDevices});
  });
}

// Cuts the device to the same 200 bytes as RememberDevice; otherwise a longer one would be stored
// but never found again.
bool AccountStore::KnowsDevice(std::string_view name, std::string_view device) const {
  return !device.empty() && db_.QueryOne("SELECT 1 FROM account_devices WHERE account = ? AND device = ?",
                                         {name, device.substr(0, kMaxDeviceBytes)})
                                .has_value();
}

void AccountStore::ReleaseLogin(std::string_view name) {
  db_.Execute("UPDATE accounts SET login_device = NULL, login_time = NULL WHERE name = ?",
              {std::string(name)});
}

}  // namespace server
