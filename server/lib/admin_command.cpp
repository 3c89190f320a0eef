// A running server reads these rows on every request, so a command takes effect at once.
#include "server/lib/admin_command.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>

#include "server/lib/accounts.h"
#include "server/lib/command_line.h"
#include "server/lib/device_bans.h"
#include "server/lib/follows.h"
#include "server/lib/http_date.h"
#include "server/lib/mail_routes.h"
#include "server/lib/mailbox.h"
#include "server/lib/operator_settings.h"
#include "server/lib/pethouse_server.h"
#include "server/lib/saves.h"
#include "server/lib/user_names.h"

namespace server {
namespace {

// Runs one operator command against the server's database and reports the outcome as text and an
// exit code. RunAdminCommand parses the arguments, sends follow and unfollow down a path of their
// own, and looks up other command words in the table that Commands builds. The action found there
// gets an AdminTools, which bundles the stores opened on one Database with the output stream, and
// the values after the command word. An action that returns false has printed nothing yet; the
// caller then writes the "refused:" line and returns 1.
struct AdminTools {
  AdminTools(Database& db, std::ostream& output)
      : accounts(db), deviceBans(db), settings(db), saves(db), mail(db), out(output) {}

  AccountStore accounts;
  DeviceBans deviceBans;
  OperatorSettings settings;
  SaveStore saves;
  Mailbox mail;
  // Held by reference, so the caller's stream must outlive this object.
  std::ostream& out;
};

using Values = std::vector<std::string>;
using SingleValueCommand = std::function<bool(AdminTools&, const std::string& value)>;

// A command word's action and how many values it takes at most.
struct Command {
  // RunAdminCommand checks only this upper bound. An action that needs a minimum number of values
  // must refuse shorter lists itself, as RestoreSave and StoreMail do.
  std::size_t mostValues = 1;
  std::function<bool(AdminTools&, const Values& values)> run;
};

// Adapts a one-value action to the signature the table stores. When no value was given the action
// receives an empty string, so each action decides whether that is acceptable.
Command Single(SingleValueCommand command) {
  return {1, [command = std::move(command)](AdminTools& tools, const Values& values) {
            return command(tools, values.empty() ? std::string() : values.front());
          }};
}

// The match is exact: "ON" or an empty string gives nullopt, which keeps a mistyped word apart
// from a real "off".
std::optional<bool> OnOff(const std::string& value) {
  if (value == "on") return true;
  if (value == "off") return false;
  return std::nullopt;
}

// Builds the action for an on/off setting around the given OperatorSettings setter. The lambda
// captures set and label by copy because it lives on in the static table after this call has
// returned.
SingleValueCommand Switch(void (OperatorSettings::*set)(bool), std::string label) {
  return [set, label](AdminTools& tools, const std::string& value) {
    const std::optional<bool> on = OnOff(value);
    // This asks whether a value was recognised, not whether it is true: "off" holds false and must
    // still reach the setter.
    if (!on) return false;
    (tools.settings.*set)(*on);
    tools.out << label << ' ' << value << '\n';
    return true;
  };
}

bool BanAccount(AdminTools& tools, const std::string& value, bool banned) {
  // The name is lowered first, so "Ann" and "ann" address the same account. A false from SetBanned
  // becomes a refusal.
  if (!tools.accounts.SetBanned(LowerAscii(value), banned)) return false;
  tools.out << (banned ? "account banned: " : "account unbanned: ") << LowerAscii(value) << '\n';
  return true;
}

bool SetTimeOffset(AdminTools& tools, const std::string& value) {
  std::int64_t seconds = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "60s".
  // Empty and overflowing text set the error instead, while "-60" is accepted.
  if (error != std::errc() || end != value.data() + value.size()) return false;
  tools.settings.SetTimeOffsetSeconds(seconds);
  tools.out << "time offset " << seconds << " s\n";
  return true;
}

bool Show(AdminTools& tools, const std::string&) {
  const OperatorSettings& s = tools.settings;
  tools.out << "game version " << s.GameVersion() << "\nmaintenance " << (s.Maintenance() ? "on" : "off")
            << "\nuid rule " << (s.UidRule() ? "on" : "off") << "\ntime offset " << s.TimeOffsetSeconds()
            << " s\ntime failure " << (s.TimeFailure() ? "on" : "off") << '\n';
  return true;
}

// One line per kept save, the current one first: what an operator needs to pick the one to restore.
bool ListSaves(AdminTools& tools, const std::string& value) {
  const std::string name = LowerAscii(value);
  // An unknown account is refused, whereas a known one with nothing to list succeeds without
  // output.
  if (!tools.accounts.Exists(name)) return false;
  for (const KeptSave& save : tools.saves.List(name)) {
    // Id 0 marks the current save; the others print the id that restore-save takes.
    tools.out << (save.id == 0 ? std::string("current") : std::to_string(save.id)) << "  uploaded "
              << HttpDate(save.uploadedAt) << "  " << save.road << "  game " << save.gameVersion
              << "  content " << (save.bundleVersion.empty() ? "-" : save.bundleVersion) << "  " << save.bytes
              << " bytes";
    // A zero replacedAt means there is no replacement time to show.
    if (save.replacedAt != 0) tools.out << "  replaced " << HttpDate(save.replacedAt);
    tools.out << '\n';
  }
  return true;
}

bool RestoreSave(AdminTools& tools, const Values& values) {
  // The table already caps the count at two, so this refuses a missing name or id.
  if (values.size() != 2) return false;
  const std::string name = LowerAscii(values[0]);
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(values[1].data(), values[1].data() + values[1].size(), id);
  if (error != std::errc() || end != values[1].data() + values[1].size()) return false;
  if (!tools.saves.Restore(name, id, SystemSeconds())) return false;
  tools.out << "save " << id << " of " << name << " is the current one; the one it replaced is kept\n";
  return true;
}

// Both bounds are inclusive and the whole text must be a number. With 1 and 999, "999" passes,
// while "0", "1000", "12x" and an empty string give nullopt.
std::optional<std::int64_t> WholeNumber(const std::string& text, std::int64_t least, std::int64_t most) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < least || number > most)
    return std::nullopt;
  return number;
}

// "mail FROM TO ITEM QTY WRAP [CONTENT] [MESSAGE]": a pending gift as the gift sending stores one.
bool StoreMail(AdminTools& tools, const Values& values) {
  // The first five values are required. The last two are positional, so a message without content
  // needs an empty argument in the content's place.
  if (values.size() < 5) return false;
  NewMail mail;
  mail.sender = LowerAscii(values[0]);
  mail.recipient = LowerAscii(values[1]);
  const std::optional<std::int64_t> item = WholeNumber(values[2], 0, INT32_MAX);
  const std::optional<std::int64_t> qty = WholeNumber(values[3], 1, 999);
  const std::optional<std::int64_t> wrap = WholeNumber(values[4], 0, 9);
  // Everything is checked before Store is reached, so a refused command leaves no mail behind. The
  // number checks come first, so a malformed number ends the test without an account lookup.
  if (!item || !qty || !wrap || !tools.accounts.Exists(mail.sender) || !tools.accounts.Exists(mail.recipient))
    return false;
  mail.contained = values.size() > 5 ? values[5] : "";
  // Content may not hold ";" or the sequence "|gifts"; a "|" followed by anything else passes this
  // test.
  if (mail.contained.find(';') != std::string::npos || mail.contained.find("|gifts") != std::string::npos)
    return false;
  mail.tipo = *item == 305 ? "0" : "1";
  mail.item = std::to_string(*item);
  mail.qty = *qty;
  mail.wrap = *wrap;
  mail.message = MailText(values.size() > 6 ? values[6] : "");
  mail.sentDate = MailText(HttpDate(SystemSeconds()));
  mail.lang = "English";
  tools.out << "mail " << tools.mail.Store(mail, SystemSeconds()) << " for " << mail.recipient << '\n';
  return true;
}

const std::map<std::string, Command>& Commands() {
  // Built on the first call and then kept. RunAdminCommand compares an iterator from one call with
  // end() from another, which is valid only because each call returns the same map.
  static const std::map<std::string, Command> commands = {
      {"ban-device", Single([](AdminTools& t, const std::string& v) {
         // Single passes an empty string when the value is missing, and that must not be stored as
         // a device.
         if (v.empty()) return false;
         t.deviceBans.Ban(v, SystemSeconds());
         t.out << "device banned\n";
         return true;
       })},
      {"unban-device", Single([](AdminTools& t, const std::string& v) {
         // Unbanning a device that was not banned still counts as done, with exit code 0; only the
         // message differs.
         t.out << (t.deviceBans.Unban(v) ? "device unbanned\n" : "device was not banned\n");
         return true;
       })},
      {"ban-account", Single([](AdminTools& t, const std::string& v) { return BanAccount(t, v, true); })},
      {"unban-account", Single([](AdminTools& t, const std::string& v) { return BanAccount(t, v, false); })},
      {"game-version", Single([](AdminTools& t, const std::string& v) {
         if (!IsCanonicalDecimal(v)) return false;
         t.settings.SetGameVersion(v);
         t.out << "game version " << v << '\n';
         return true;
       })},
      {"maintenance", Single(Switch(&OperatorSettings::SetMaintenance, "maintenance"))},
      {"uid-rule", Single(Switch(&OperatorSettings::SetUidRule, "uid rule"))},
      {"time-failure", Single(Switch(&OperatorSettings::SetTimeFailure, "time failure"))},
      {"time-offset", Single(SetTimeOffset)},
      {"show", Single(Show)},
      {"saves", Single(ListSaves)},
      {"restore-save", {2, RestoreSave}},
      {"mail", {7, StoreMail}},
  };
  return commands;
}

// Needs a non-empty command, which ParseAdminArguments guarantees by rejecting a missing command
// word.
bool IsFollowCommand(const std::vector<std::string>& command) {
  return command.front() == "follow" || command.front() == "unfollow";
}

// "follow NAME OTHER" / "unfollow NAME OTHER": NAME follows OTHER, or stops following.
int RunFollowCommand(const AdminArguments& admin, std::ostream& out, std::ostream& err) {
  // The count includes the command word itself, so exactly two names must follow it.
  if (admin.command.size() != 3) {
    err << "usage: " << admin.command.front() << " NAME OTHER\n";
    return 2;
  }
  const bool follow = admin.command[0] == "follow";
  const std::string name = LowerAscii(admin.command[1]), other = LowerAscii(admin.command[2]);
  try {
    Database db(DatabaseFile(admin.dataDir));
    FollowStore follows(db);
    if (follow ? follows.Follow(name, other) : follows.Unfollow(name, other)) {
      out << name << (follow ? " follows " : " no longer follows ") << other << '\n';
      return 0;
    }
    err << "refused: " << admin.command[0] << ' ' << name << ' ' << other << '\n';
    return 1;
  } catch (const std::exception& error) {
    err << error.what() << '\n';
    return 1;
  }
}

}  // namespace

int RunAdminCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseAdminArguments(args);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    err << *message << '\n' << UsageText();
    return 2;
  }
  const AdminArguments& admin = std::get<AdminArguments>(parsed);
  if (IsFollowCommand(admin.command)) return RunFollowCommand(admin, out, err);
  const auto command = Commands().find(admin.command.front());
  const Values values(admin.command.begin() + 1, admin.command.end());
  // The end() test must come first, because command->second may not be read when the word was not
  // found. Too many values give the same message and exit code 2, before any database is opened.
  if (command == Commands().end() || values.size() > command->second.mostValues) {
    err << "unknown admin command\n" << UsageText();
    return 2;
  }
  try {
    // Creates a missing data directory, parents included, and does nothing when it already exists.
    std::filesystem::create_directories(admin.dataDir);
    Database db(DatabaseFile(admin.dataDir));
    // Declared after db, so the stores are destroyed before the database they were built on.
    AdminTools tools(db, out);
    if (command->second.run(tools, values)) return 0;
    err << "refused:";
    for (const std::string& word : admin.command) err << ' ' << word;
    err << '\n';
    return 1;
  } catch (const std::exception& error) {
    err << error.what() << '\n';
    return 1;
  }
}

}  // namespace server
