// Every refusal is one of the two words the game reads as a refusal, so the sender gets the units back;
// "error" or an empty body would read as sent. The token is spent whatever the outcome, so a replayed
// request finds it spent.
#include "server/lib/gift_routes.h"

#include <httplib.h>

#include <optional>
#include <string>

#include "engine/base/log.h"
#include "server/lib/log_text.h"
#include "server/lib/mail_routes.h"
#include "server/lib/operator_settings.h"
#include "server/lib/route_table.h"
#include "server/lib/save_check.h"
#include "server/lib/user_names.h"

namespace server {
namespace {

constexpr std::string_view kDeviceError = "Device error";
constexpr std::string_view kNoRecipient = "ID NOT FOUND";
constexpr std::string_view kNoteItem = "305";
constexpr std::size_t kMostMessageChars = 200;
constexpr std::int64_t kMostUnits = 999, kMostWrap = 9;

std::optional<std::int64_t> Number(std::string_view text, std::int64_t low, std::int64_t high) {
  if (text.empty() || text.size() > 9 || !IsCanonicalDecimal(text)) return std::nullopt;
  const std::int64_t value = std::stoll(std::string(text));
  if (value < low || value > high) return std::nullopt;
  return value;
}

// Characters, not bytes: a message in Chinese or Arabic has the same room as one in English.
std::size_t Utf8Chars(std::string_view text) {
  std::size_t chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;
  return chars;
}

bool Refuse(httplib::Response& response, std::string_view sender, std::string_view word,
            std::string_view why) {
  engine::Log::Warning("gift from '" + LogText(sender) + "' refused: " + std::string(why));
  SendWord(response, word);
  return false;
}

// The row as the request describes it, or none when a field is out of its bounds.
std::optional<NewMail> ReadMail(const FormFields& fields, std::string_view sender) {
  NewMail mail;
  mail.tipo = fields.Get("tipo");
  mail.item = fields.Get("itemAEnviarPost");
  const std::optional<std::int64_t> qty = Number(fields.Get("qty"), 1, kMostUnits);
  const std::optional<std::int64_t> wrap = Number(fields.Get("envoltorio"), 0, kMostWrap);
  const bool note = mail.tipo == "0";
  if ((!note && mail.tipo != "1") || !qty || !wrap || !Number(mail.item, 1, INT32_MAX)) return std::nullopt;
  if (note != (mail.item == kNoteItem)) return std::nullopt;
  mail.contained = fields.Get("contained");
  if (mail.contained.find(';') != std::string::npos || mail.contained.find("|gifts") != std::string::npos)
    return std::nullopt;
  const std::string message = fields.Get("mensajePost");
  if (Utf8Chars(message) > kMostMessageChars) return std::nullopt;
  mail.message = MailText(message);
  mail.sender = std::string(sender);
  mail.recipient = LowerAscii(fields.Get("destinatarioPost"));
  mail.sentDate = MailText(fields.Get("fechaDeEnvioPost"));
  mail.qty = *qty;
  mail.wrap = *wrap;
  mail.lang = fields.Get("lang");
  mail.gsession = fields.Get("gsession");
  mail.senderDevice = fields.Get("key");
  return mail;
}

// The sender's save that left with the gift: stored only when it passes an upload's checks and names
// the sender, over the save this log-in last saw, so the units given cannot come back from an older copy.
void StoreSendersSave(ServerContext& context, const Caller& caller, const FormFields& fields,
                      std::string_view sender) {
  const std::string_view text = fields.Find("udata").value_or("");
  if (text.empty()) return;
  if (CheckSaveText(text, context.secrets.dataKey, sender) != SaveCheck::kValid) {
    engine::Log::Warning("gift from '" + LogText(sender) + "': its save does not read as the sender's; kept");
    return;
  }
  const std::optional<Session> session = context.sessions.Find(caller.session, context.Now());
  if (!session) return;
  const SaveToStore save{text, fields.Find("gmv").value_or(""), fields.Find("bundleVersion").value_or(""),
                         context.Now(), "gift"};
  if (const std::optional<std::int64_t> revision =
          context.saves.StoreOver(sender, save, session->saveRevision))
    context.sessions.SawSave(caller.session, *revision);
}

void SendGift(ServerContext& context, const Caller& caller, const FormFields& fields,
              httplib::Response& response) {
  const std::string sender = LowerAscii(fields.Get("remitentePost"));
  const std::int64_t now = context.Now();
  const bool tokenGood = context.tokens.Consume(fields.Get("hash"), sender, now, caller.session);
  const std::optional<Account> account = context.accounts.Find(sender);
  if (!tokenGood || !account || context.sessions.AccountOf(caller.session, now) != sender)
    return void(Refuse(response, sender, kDeviceError, "no unspent token of the sender's own log-in"));
  if (account->banned) return void(Refuse(response, sender, kDeviceError, "banned"));
  if (!account->loginDevice.empty() && account->loginDevice != fields.Get("key"))
    return void(Refuse(response, sender, kDeviceError, "not the device of the log-in"));
  const std::string recipient = LowerAscii(fields.Get("destinatarioPost"));
  if (recipient == sender || !context.accounts.Exists(recipient))
    return void(Refuse(response, sender, kNoRecipient, "no such recipient"));
  const std::optional<NewMail> mail = ReadMail(fields, sender);
  if (!mail) return void(Refuse(response, sender, kDeviceError, "a field out of its bounds"));
  context.db.Transaction([&] {
    context.mailbox.Store(*mail, now);
    StoreSendersSave(context, caller, fields, sender);
  });
  SendWord(response, "OK");
}

}  // namespace

void AddGiftRoutes(GuardedHttpServer& http, ServerContext& context) {
  AddCallerFormPath(http, context, PetsPath("sendgiftA2"), SendGift, kSaveBodyBytes);
}

}  // namespace server
