// One-time tokens of the handshake: random, bound to one account name and the session that asked, single
// use and short-lived. They live in memory: a token lost with a restart only makes its client ask again,
// and a handshake then writes nothing to disk.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

inline constexpr std::int64_t kTokenLifetimeSeconds = 120;

class TokenStore {
 public:
  // Unexpired tokens held at most: far above two minutes of every player's handshakes.
  static constexpr std::size_t kMostHeld = 200000;

  // 32 characters of [A-Za-z0-9] for the lower-case name, issued to the log-in session `session`; none
  // while kMostHeld unexpired tokens are held.
  std::optional<std::string> Issue(std::string_view name, std::string_view session, std::int64_t now);

  // Spends the token whatever the outcome; true only when it was unexpired and issued to this name
  // (compared in lower case) and, when `session` is given, to that session.
  bool Consume(std::string_view token, std::string_view name, std::int64_t now,
               std::optional<std::string_view> session = std::nullopt);

  // True when Consume would be, spending nothing: a request is checked before its token is spent.
  bool Accepts(std::string_view token, std::string_view name, std::int64_t now, std::string_view session);

  // Spends every token issued to the session (its log-out).
  void RevokeSession(std::string_view session);

  // Tokens held, expired ones included until the next sweep.
  std::size_t Held();

 private:
  static constexpr std::size_t kTokenLength = 32;
  using Text = std::array<char, kTokenLength>;
  struct TextHash {
    std::size_t operator()(const Text& text) const noexcept;
  };
  // Kept small, a few tens of bytes a token: a burst of handshakes leaves little behind.
  struct Issued {
    std::string account;
    std::uint64_t session = 0;  // a digest of the session id
    std::int64_t issuedAt = 0;
  };

  static std::optional<Text> TextOf(std::string_view token);
  static std::uint64_t SessionDigest(std::string_view session);
  void SweepWhenDue(std::int64_t now);
  static bool Fits(const Issued& issued, std::string_view name, std::int64_t now,
                   std::optional<std::string_view> session);

  std::mutex mutex_;
  std::unordered_map<Text, Issued, TextHash> issued_;
  std::int64_t nextSweep_ = 0;
};

}  // namespace server
