// Switches the operator sets with the admin command and the server reads on every request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/lib/database.h"

namespace server {

class OperatorSettings {
 public:
  explicit OperatorSettings(Database& db) : db_(db) {}

  // The answer of the version test; "102.0" until set.
  std::string GameVersion() const;
  // Throws std::invalid_argument unless the text is a canonical decimal number ("103" or "102.5").
  void SetGameVersion(std::string_view version);

  // Maintenance makes the served content version record say "status:0".
  bool Maintenance() const { return Flag("maintenance"); }
  void SetMaintenance(bool on) { SetFlag("maintenance", on); }

  // The optional log-in rule: refuse a log-in while another device holds the account.
  bool UidRule() const { return Flag("uid_rule"); }
  void SetUidRule(bool on) { SetFlag("uid_rule", on); }

  // Seconds added to the network-time page's clock.
  std::int64_t TimeOffsetSeconds() const;
  void SetTimeOffsetSeconds(std::int64_t seconds);

  // Makes the network-time page fail (500) for the failure roads.
  bool TimeFailure() const { return Flag("time_failure"); }
  void SetTimeFailure(bool on) { SetFlag("time_failure", on); }

 private:
  std::string Read(std::string_view key, std::string_view fallback) const;
  void Write(std::string_view key, std::string_view value);
  bool Flag(std::string_view key) const { return Read(key, "0") == "1"; }
  void SetFlag(std::string_view key, bool on) { Write(key, on ? "1" : "0"); }

  Database& db_;
};

// True for "7", "102.0", "0.25"; false for "", "07", "+7", " 7", "1.", "1e3".
bool IsCanonicalDecimal(std::string_view text);

}  // namespace server
