// Log-in answers plain refusal words or an encrypted record; sign-up answers only encrypted records.
#include "server/lib/account_routes.h"

#include <httplib.h>

#include <optional>
#include <string>

#include "server/lib/login_hold.h"
#include "server/lib/password_hash.h"
#include "server/lib/record_text.h"
#include "server/lib/route_table.h"
#include "server/lib/user_names.h"

namespace server {
namespace {

// Limit in bytes, not characters, for the sign-up texts that have no form of their own to meet;
// exactly 200 still passes.
constexpr std::size_t kMaxFreeTextBytes = 200;

// Without a save the record keeps the same three fields, with "0" and two empty values, so its
// shape does not depend on the account.
std::string LoginRecord(const std::optional<StoredSave>& save) {
  if (!save) return JoinRecord({{"petcreated:", "0"}, {"gameversion:", ""}, {"data:", ""}});
  return JoinRecord({{"petcreated:", "1"}, {"gameversion:", save->gameVersion}, {"data:", save->text}});
}

// Wrong guesses are counted per client address, and those from a device the account logged in from
// before apart, so others' guesses from its address never refuse its owner.
std::string LoginClient(ServerContext& context, const Caller& caller, std::string_view name,
                        std::string_view device) {
  // From address A, a known device D is counted under "A device D" and an unknown one under plain
  // A, together with the other unknown devices there.
  const std::string address(caller.address);
  return context.accounts.KnowsDevice(name, device) ? address + " device " + std::string(device) : address;
}

void LogIn(ServerContext& context, const Caller& caller, const FormFields& fields,
           httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("usernamePost"));
  const std::string device = fields.Get("uid");
  // The limiter is asked before the account is looked up, so a caller over the limit costs no
  // password check and gets the same word as for a wrong password.
  if (!context.loginLimiter.Allow(LoginClient(context, caller, name, device), name, context.Now()))
    return SendWord(response, "Login fallido");
  const std::optional<Account> account = context.accounts.Find(name);
  if (!account) return SendWord(response, "Usuario No Existe");
  // A banned account answers like a wrong password. The device rule comes after this test, so
  // "UID" is only told to someone who gave the right password.
  if (!context.accounts.CheckPassword(name, fields.Get("passwordPost")) || account->banned) {
    return SendWord(response, "Login fallido");
  }
  if (context.operatorSettings.UidRule() &&
      HeldByOtherDevice(*account, device, context.Now(), context.limits.loginHoldSeconds)) {
    return SendWord(response, "UID");
  }
  // The hold moves to this device only once all refusals are behind; taken earlier, a refused
  // log-in would push out the device that holds it.
  context.accounts.HoldLogin(name, device, context.Now());
  context.accounts.RememberDevice(name, device, context.Now());
  // The save is read once, so the revision kept in the session and the text sent to the player
  // belong together. Revision 0 stands for no save.
  const std::optional<StoredSave> save = context.saves.Find(name);
  SendSessionCookie(response, context.sessions.Open(name, device, save ? save->revision : 0, context.Now()));
  SendEncrypted(response, context.secrets.replyPassPhrase, LoginRecord(save));
}

// Wants 3 to 254 bytes with exactly one '@', neither first nor last: "a@b" passes, "ab@" and
// "a@b@c" do not. Spaces, control characters, '|' and ';' are refused. Reading the bytes as
// unsigned lets those above 127 through; as negative values they would fall under the space test.
bool IsPlausibleEmail(std::string_view email) {
  const std::size_t at = email.find('@');
  if (email.size() < 3 || email.size() > 254 || at == 0 || at == std::string_view::npos ||
      at + 1 == email.size() || email.find('@', at + 1) != std::string_view::npos) {
    return false;
  }
  for (unsigned char c : email) {
    if (c <= ' ' || c == '|' || c == ';' || c == 127) return false;
  }
  return true;
}

// A guest signs up as "<name>@<guest mail domain>".
bool IsGuestEmail(std::string_view email, std::string_view name, std::string_view guestDomain) {
  // An empty guest domain means no guests; without that test "name@" would count as a guest
  // address.
  return !guestDomain.empty() && email == std::string(name) + "@" + LowerAscii(guestDomain);
}

// The value of "yaexiste:" for a request, before the account is created.
std::optional<std::string_view> SignUpRefusal(ServerContext& context, const FormFields& fields,
                                              const NewAccount& account) {
  if (!IsAllowedNewName(account.name)) return "Usuario";
  // A reserved name was handed out by GuestName, so a guest may sign up with it while anyone else
  // is told it is taken.
  if (!account.guest && context.guests.IsReserved(account.name, context.Now())) return "Usuario";
  if (!IsPlausibleEmail(account.email)) return "Correo";
  if (!IsPasswordDigestForm(account.passwordDigest) || account.device.size() > kMaxFreeTextBytes ||
      account.dateText.size() > kMaxFreeTextBytes || fields.Get("usernamePost").size() > kMaxFreeTextBytes) {
    return "Error";
  }
  return std::nullopt;
}

// Create has the last word on whether name and address are free. The reservation is released only
// once the account row exists and itself keeps the name taken; after a refusal it stays.
std::string_view CreateAccount(ServerContext& context, const NewAccount& account) {
  switch (context.accounts.Create(account, context.Now())) {
    case CreateResult::kNameTaken:
      return "Usuario";
    case CreateResult::kEmailTaken:
      return "Correo";
    case CreateResult::kCreated:
      break;
  }
  context.guests.Release(account.name);
  return "Adelante";
}

void SignUp(ServerContext& context, const FormFields& fields, httplib::Response& response) {
  NewAccount account;
  account.displayName = fields.Get("usernamePost");
  account.name = LowerAscii(account.displayName);
  account.passwordDigest = fields.Get("passwordPost");
  account.email = LowerAscii(fields.Get("emailPost"));
  account.device = fields.Get("uDeviceID");
  account.dateText = fields.Get("date");
  account.guest = IsGuestEmail(account.email, account.name, context.secrets.guestMailDomain);
  // The first rule that fails gives the answer, and CreateAccount runs only when none did. The
  // views point at string literals, so they outlive both calls.
  const std::optional<std::string_view> refusal = SignUpRefusal(context, fields, account);
  const std::string_view answer = refusal ? *refusal : CreateAccount(context, account);
  if (answer == "Adelante") {
    context.accounts.RememberDevice(account.name, account.device, context.Now());
    SendSessionCookie(response, context.sessions.Open(account.name, account.device, 0, context.Now()));
  }
  SendEncrypted(response, context.secrets.replyPassPhrase, "yaexiste:" + std::string(answer));
}

void GuestName(ServerContext& context, httplib::Response& response) {
  SendWord(response, context.guests.Reserve(context.Now()));
}

}  // namespace

void AddAccountRoutes(GuardedHttpServer& http, ServerContext& context) {
  // Only log-in needs the Caller, for the address its guesses are counted under.
  AddCallerFormPath(http, context, PetsPath("loginv2"), LogIn);
  AddFormPath(http, context, PetsPath("signup"), SignUp);
  AddGetPath(http, context, PetsPath("generateRandomPlayer"), GuestName);
}

}  // namespace server
