/*
 * Turns the text of a mailbox reply into records, touching no screen or shared state. Read cuts
 * out three values, decrypts the gifts one, splits each at ";" and joins the pieces by position:
 * record i takes message i and content i. A failed check gives an empty optional, so the caller
 * gets the whole list or nothing.
 */
#include "game/online/social/mailbox_reply.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "game/core/state/morvel_crypto.h"

namespace game::mailbox {
namespace {

std::string ValueTo(std::string_view data, std::string_view key, std::string_view end) {
  // With "Tipo:1|Wrap:4|" and the key "Wrap:", the key is at 7, the value starts at 12 and ends
  // before the "|" at 13: "4".
  const std::size_t at = data.find(key);
  if (at == std::string_view::npos) return {};
  const std::size_t from = at + key.size();
  const std::size_t to = data.find(end, from);
  return std::string(data.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
}

// Runs to the end of the piece, so a "|" inside the content is kept.
std::string AfterKey(std::string_view piece, std::string_view key) {
  const std::size_t at = piece.find(key);
  return at == std::string_view::npos ? std::string() : std::string(piece.substr(at + key.size()));
}

std::optional<MailRecord> RecordOf(const std::string& record, const std::string& message,
                                   const std::string& content) {
  MailRecord entry;
  const std::string tipo = GetDataValue(record, "Tipo:");
  entry.kind = tipo == "1"   ? MailRecord::Kind::kGift
               : tipo == "0" ? MailRecord::Kind::kNote
                             : MailRecord::Kind::kNone;
  // Returned before the quantity is read, so an unknown type cannot fail the reply and still keeps
  // its position in the list.
  if (entry.kind == MailRecord::Kind::kNone) return entry;
  const std::optional<long long> units = WholeNumber(GetDataValue(record, "Cantidad:"));
  if (!units) return std::nullopt;
  // Clamped while still 64 bits wide, then narrowed: 5000000000 becomes 999 and -3 becomes 1.
  entry.cantidad = static_cast<int>(std::clamp<long long>(*units, 1, kMostUnits));
  entry.wrap = WrapOf(GetDataValue(record, "Wrap:"));
  entry.itemID = GetDataValue(record, "ItemID:");
  entry.itemRegalosDBID = GetDataValue(record, "ID:");
  entry.sender = GetDataValue(record, "Remitente:");
  entry.fecha = GetDataValue(record, "Fecha:");
  entry.message = GetDataValue(message, "Mensaje:");
  entry.contained = AfterKey(content, "Contenido:");
  return entry;
}

}  // namespace

std::string GetDataValue(std::string_view data, std::string_view key) {
  return ValueTo(data, key, "|");
}

// Content may hold "|" itself, so only "|gifts" ends it.
std::string GetDataValueContainedGifts(std::string_view data, std::string_view key) {
  return ValueTo(data, key, "|gifts");
}

// Never returns an empty list: "a;b;" gives "a", "b" and "", and empty text gives one empty piece.
// Read counts on this when it subtracts one.
std::vector<std::string> Pieces(std::string_view list) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0;;) {
    const std::size_t end = list.find(';', at);
    pieces.emplace_back(list.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return pieces;
    at = end + 1;
  }
}

int WrapOf(std::string_view value) {
  return value.size() == 1 && value[0] >= '1' && value[0] <= '9' ? value[0] - '0' : 2;
}

std::optional<long long> WholeNumber(std::string_view text) {
  long long number = 0;
  // A number too large for 64 bits sets the error, and "12a" stops before the end; both give none.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

int ItemNumber(std::string_view text) {
  const std::optional<long long> number = WholeNumber(text);
  return number && *number >= INT32_MIN && *number <= INT32_MAX ? static_cast<int>(*number) : 0;
}

std::optional<MailboxReply> Read(std::string_view body, std::string_view passPhrase) {
  MailboxReply reply;
  reply.itemsDataString = GetDataValue(body, "gifts:");
  reply.mensajes = GetDataValue(body, "msg:");
  reply.contenidos = GetDataValueContainedGifts(body, "content:");
  const std::optional<std::string> plain = MorvelCrypto::TryDecryptReply(reply.itemsDataString, passPhrase);
  if (!plain) return std::nullopt;
  reply.items = Pieces(*plain);
  reply.mensajesList = Pieces(reply.mensajes);
  reply.contenidosList = Pieces(reply.contenidos);
  // The piece after the last ";" is not a record: "r1;r2;" splits in three and counts two. Empty
  // plain text counts none and reads as an empty mailbox.
  const std::size_t count = reply.items.size() - 1;
  // Longer lists pass, their extra pieces unused.
  if (reply.mensajesList.size() < count || reply.contenidosList.size() < count) return std::nullopt;
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<MailRecord> record =
        RecordOf(reply.items[i], reply.mensajesList[i], reply.contenidosList[i]);
    if (!record) return std::nullopt;
    reply.records.push_back(std::move(*record));
  }
  return reply;
}

}  // namespace game::mailbox
