// The players' mail rows (gifts and notes). A pending row is one neither accepted nor declined; a row is
// decided once, by its recipient, and a decided row never shows again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/lib/database.h"

namespace server {

// A row as the mailbox lists it; `sender` is the sender's display name when the account exists.
struct MailRow {
  std::string id;
  std::string tipo;  // "1" gift, "0" note
  std::string item;
  std::string sender;
  std::string sentDate;
  std::string message;
  std::int64_t qty = 1;
  std::int64_t wrap = 0;
  std::string contained;
};

// What a sender stores; names lower-case, the texts already free of the records' separators.
struct NewMail {
  std::string tipo, item, sender, recipient, sentDate, message;
  std::int64_t qty = 1, wrap = 0;
  std::string contained, lang, gsession, senderDevice;
};

enum class MailDecision { kAccepted, kDeclined };

class Mailbox {
 public:
  explicit Mailbox(Database& db) : db_(db) {}

  bool HasPending(std::string_view recipient) const;
  // The recipient's pending rows, oldest first.
  std::vector<MailRow> Pending(std::string_view recipient) const;
  // The pending row of this recipient with this id, if any.
  std::optional<MailRow> PendingRow(std::string_view id, std::string_view recipient) const;
  // Stores a pending row under a new id of 16 [a-z0-9] characters, and returns the id.
  std::string Store(const NewMail& mail, std::int64_t now);
  // Marks the recipient's pending row of that item decided, in one statement: true only for the call
  // that changed it.
  bool Decide(std::string_view id, std::string_view recipient, std::string_view item, MailDecision decision,
              std::int64_t now);

 private:
  Database& db_;
};

}  // namespace server
