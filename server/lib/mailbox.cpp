// Rows are written by the gift paths and the admin command, read by the mailbox paths.
#include "server/lib/mailbox.h"

#include <string>

#include "server/lib/random_text.h"

namespace server {
namespace {

// Stores mail rows, lists a recipient's pending ones and records the decision on each. Store
// writes a row as pending, and Decide moves it to accepted or declined, after which the
// pending-only queries pass it by. Both listing methods share kListed and RowOf, whose left join
// keeps mail from senders without an account.
constexpr std::string_view kRowIdAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRowIdLength = 16;

// The listing's columns, the sender's display name in place of the stored name.
constexpr std::string_view kListed =
    "SELECT m.id, m.tipo, m.item, COALESCE(a.display_name, m.sender), m.sent_date, m.message, m.qty, m.wrap, "
    "m.contained FROM mail_rows m LEFT JOIN accounts a ON a.name = m.sender ";

// A NULL or a value of another type reads as empty text; the position itself isn't checked.
std::string TextAt(const Database::Row& row, std::size_t at) {
  const auto* text = std::get_if<std::string>(&row[at]);
  return text ? *text : std::string();
}

std::int64_t NumberAt(const Database::Row& row, std::size_t at) {
  const auto* number = std::get_if<std::int64_t>(&row[at]);
  return number ? *number : 0;
}

// Positions follow the column order of kListed and the member order of MailRow, so a change to one
// needs the same change in the others.
MailRow RowOf(const Database::Row& row) {
  return {TextAt(row, 0), TextAt(row, 1),   TextAt(row, 2),   TextAt(row, 3), TextAt(row, 4),
          TextAt(row, 5), NumberAt(row, 6), NumberAt(row, 7), TextAt(row, 8)};
}

}  // namespace

bool Mailbox::HasPending(std::string_view recipient) const {
  return db_
      .QueryOne("SELECT 1 FROM mail_rows WHERE recipient = ? AND state = 'pending' LIMIT 1",
                {std::string(recipient)})
      .has_value();
}

std::vector<MailRow> Mailbox::Pending(std::string_view recipient) const {
  std::vector<MailRow> rows;
  for (const Database::Row& row :
       db_.Query(std::string(kListed) +
                     "WHERE m.recipient = ? AND m.state = 'pending' ORDER BY m.received_at, m.rowid",
                 {std::string(recipient)}))
    rows.push_back(RowOf(row));
  return rows;
}

// The recipient is part of the search, so an id belonging to another player's mail finds nothing.
std::optional<MailRow> Mailbox::PendingRow(std::string_view id, std::string_view recipient) const {
  const std::optional<Database::Row> row =
      db_.QueryOne(std::string(kListed) + "WHERE m.id = ? AND m.recipient = ? AND m.state = 'pending'",
                   {std::string(id), std::string(recipient)});
  if (!row) return std::nullopt;
  return RowOf(*row);
}

std::string Mailbox::Store(const NewMail& mail, std::int64_t now) {
  // The mailbox reply inserts this id uncleaned, so its alphabet must stay free of '|' and ';'.
  std::string id = RandomText(kRowIdAlphabet, kRowIdLength);
  db_.Execute(
      "INSERT INTO mail_rows(id, tipo, item, sender, recipient, sent_date, message, qty, wrap, contained, "
      "lang, "
      "gsession, sender_device, state, received_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'pending', "
      "?)",
      {id, mail.tipo, mail.item, mail.sender, mail.recipient, mail.sentDate, mail.message, mail.qty,
       mail.wrap, mail.contained, mail.lang, mail.gsession, mail.senderDevice, now});
  return id;
}

bool Mailbox::Decide(std::string_view id, std::string_view recipient, std::string_view item,
                     MailDecision decision, std::int64_t now) {
  const std::string state = decision == MailDecision::kAccepted ? "accepted" : "declined";
  // The state test and the change are one statement, so of two reports for the same row the first
  // changes one row and returns true, and the second changes none and returns false. A wrong item
  // or recipient gives false as well.
  return db_.Execute(
             "UPDATE mail_rows SET state = ?, decided_at = ? WHERE id = ? AND recipient = ? AND item = ? AND "
             "state = 'pending'",
             {state, now, std::string(id), std::string(recipient), std::string(item)}) == 1;
}

}  // namespace server
