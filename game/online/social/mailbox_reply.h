// The mailbox reply and its records: three values found by their keys, each a list of pieces each
// followed by ";", the records' list encrypted. Read whole before anything changes on screen, so a reply
// that cannot be read changes no entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One waiting gift or note, as its mailbox entry holds it.
struct MailRecord {
  enum class Kind { kGift, kNote, kNone };  // "Tipo:" 1, 0, anything else (no entry)
  Kind kind = Kind::kNone;
  int wrap = 2;  // 1 to 9; any other "Wrap:" gives wrap 2
  std::string itemID, itemRegalosDBID, sender, message, fecha, contained;
  int cantidad = 1;  // clamped to 1 ... 999
};

struct MailboxReply {
  std::string itemsDataString, mensajes, contenidos;  // the three values as received
  std::vector<std::string> items;                     // the decrypted records split at ";"
  std::vector<std::string> mensajesList, contenidosList;
  std::vector<MailRecord> records;  // one per piece of `items` but the last
};

namespace mailbox {

inline constexpr int kMostUnits = 999;

// The text after the first occurrence of the key, up to the next "|" or the end; empty when the key does
// not occur.
std::string GetDataValue(std::string_view data, std::string_view key);
// The text after the key up to "|gifts" or the end.
std::string GetDataValueContainedGifts(std::string_view data, std::string_view key);
// Every piece between the ";" (the one after the last ";" too).
std::vector<std::string> Pieces(std::string_view list);
// The wrap number a "Wrap:" value shows: 1 to 9 as written, 2 for anything else.
int WrapOf(std::string_view value);
// A decimal integer and nothing else; none otherwise.
std::optional<long long> WholeNumber(std::string_view text);
// An item number as a 32-bit decimal integer; 0 when it is not one.
int ItemNumber(std::string_view text);

// None when the gifts value does not decrypt, a "Cantidad:" of an entry is not a number, or the message or
// content list holds fewer pieces than there are records.
std::optional<MailboxReply> Read(std::string_view body, std::string_view passPhrase);

}  // namespace mailbox
}  // namespace game
