// Operator switches as rows of the operator_settings table, so the admin command changes a running server.
#include "server/lib/operator_settings.h"

#include <charconv>
#include <stdexcept>

namespace server {
namespace {

// Settings are kept as text under fixed keys, and every getter and setter goes through Read or
// Write, which run one statement each on the database. Nothing is cached here, so a getter sees a
// value as soon as it is stored. A missing row gives the caller's fallback.
constexpr std::string_view kDefaultGameVersion = "102.0";

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

bool IsCanonicalDecimal(std::string_view text) {
  const std::size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  // With no dot, whole is the entire text. "0.25" passes because a lone zero is allowed, and
  // "1.2.3" fails because the part after the first dot still holds a dot.
  if (!AllDigits(whole) || (whole.size() > 1 && whole.front() == '0')) return false;
  return dot == std::string_view::npos || AllDigits(text.substr(dot + 1));
}

std::string OperatorSettings::Read(std::string_view key, std::string_view fallback) const {
  auto row = db_.QueryOne("SELECT value FROM operator_settings WHERE key = ?", {std::string(key)});
  return row ? TextOf((*row)[0]) : std::string(fallback);
}

void OperatorSettings::Write(std::string_view key, std::string_view value) {
  db_.Execute(
      "INSERT INTO operator_settings(key, value) VALUES(?, ?) "
      "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
      {std::string(key), std::string(value)});
}

std::string OperatorSettings::GameVersion() const {
  return Read("game_version", kDefaultGameVersion);
}

void OperatorSettings::SetGameVersion(std::string_view version) {
  if (!IsCanonicalDecimal(version)) throw std::invalid_argument("the game version must be a decimal number");
  Write("game_version", version);
}

std::int64_t OperatorSettings::TimeOffsetSeconds() const {
  const std::string text = Read("time_offset", "0");
  std::int64_t seconds = 0;
  // Text with no leading number, or a number too large for 64 bits, leaves seconds at 0.
  std::from_chars(text.data(), text.data() + text.size(), seconds);
  return seconds;
}

void OperatorSettings::SetTimeOffsetSeconds(std::int64_t seconds) {
  Write("time_offset", std::to_string(seconds));
}

}  // namespace server
