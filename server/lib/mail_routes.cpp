// There is no refusal word for the mailbox and the two reports: a refusal is a status other than 200, which
// the client reads as a failed request and so grants or removes nothing.
#include "server/lib/mail_routes.h"

#include <httplib.h>

#include "engine/crypto/reply_cipher.h"
#include "server/lib/route_table.h"
#include "server/lib/user_names.h"

namespace server {
namespace {

constexpr int kRefused = 403;

void RemoveAll(std::string& text, std::string_view part) {
  for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}

void PendingMail(ServerContext& context, const Caller& caller, const FormFields& fields,
                 httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("usernamePost"));
  // The token is spent whatever the outcome, so a replayed one finds nothing.
  const bool tokenGood = context.tokens.Consume(fields.Get("hash"), name, context.Now(), caller.session);
  if (!tokenGood || !IsOwnLogIn(context, caller, name)) {
    response.status = kRefused;
    return;
  }
  SendText(response, MailboxReplyOf(context.mailbox.Pending(name), context.secrets.replyPassPhrase));
}

void GiftCheck(ServerContext& context, const Caller& caller, const FormFields& fields,
               httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("usernameToCheck"));
  if (!IsOwnLogIn(context, caller, name)) return SendWord(response, "Error");
  const std::optional<MailRow> row = context.mailbox.PendingRow(fields.Get("id"), name);
  if (!row || row->item != fields.Get("itemID")) return SendWord(response, "Error");
  SendEncrypted(response, context.secrets.replyPassPhrase, "door:" + row->item);
}

void Decide(ServerContext& context, const Caller& caller, const FormFields& fields,
            httplib::Response& response, MailDecision decision) {
  const std::string name = LowerAscii(fields.Get("usernameToCheck"));
  if (!IsOwnLogIn(context, caller, name) ||
      !context.mailbox.Decide(fields.Get("id"), name, fields.Get("itemID"), decision, context.Now())) {
    response.status = kRefused;
    return;
  }
  SendWord(response, "OK");
}

}  // namespace

std::string MailText(std::string_view text) {
  std::string clean;
  for (char c : text)
    if (c != '|' && c != ';') clean += c;
  for (std::string_view key : {"msg:", "content:", "gifts:", "Mensaje:", "Contenido:", "Remitente:"})
    RemoveAll(clean, key);
  return clean;
}

// Base64 holds no ':' or '|', so "msg:" and "content:" are found after the gifts; the short key "ID:"
// stands before "ItemID:", which ends with it.
std::string MailboxReplyOf(const std::vector<MailRow>& rows, std::string_view passPhrase) {
  std::string records, messages, contents;
  for (const MailRow& row : rows) {
    records += "ID:" + row.id + "|Tipo:" + row.tipo + "|ItemID:" + row.item +
               "|Wrap:" + std::to_string(row.wrap) + "|Cantidad:" + std::to_string(row.qty) +
               "|Fecha:" + MailText(row.sentDate) + "|Remitente:" + MailText(row.sender) + ";";
    messages += "Mensaje:" + MailText(row.message) + ";";
    contents += "Contenido:" + row.contained + ";";
  }
  return "gifts:" + engine::crypto::EncryptReply(passPhrase, records) + "|msg:" + messages +
         "|content:" + contents;
}

void AddMailRoutes(GuardedHttpServer& http, ServerContext& context) {
  AddCallerFormPath(http, context, PetsPath("checaregalos"), PendingMail);
  AddCallerFormPath(http, context, PetsPath("giftchecker"), GiftCheck);
  AddCallerFormPath(http, context, PetsPath("updategiftreceived2"),
                    [](ServerContext& c, const Caller& caller, const FormFields& f, httplib::Response& r) {
                      Decide(c, caller, f, r, MailDecision::kAccepted);
                    });
  AddCallerFormPath(http, context, PetsPath("updategiftdeclined"),
                    [](ServerContext& c, const Caller& caller, const FormFields& f, httplib::Response& r) {
                      Decide(c, caller, f, r, MailDecision::kDeclined);
                    });
}

}  // namespace server
