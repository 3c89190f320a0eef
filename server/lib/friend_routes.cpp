// Follows come from the operator and the tests only: the game adds friends locally. A follow list is
// read only by its own account's log-in, one user's record by any logged-in player.
#include "server/lib/friend_routes.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/crypto/hex_text.h"
#include "server/lib/follows.h"
#include "server/lib/log_text.h"
#include "server/lib/route_table.h"
#include "server/lib/server_context.h"
#include "server/lib/user_names.h"

namespace server {
namespace {

constexpr const char* kDefaultBrowColor = "-271426";

// Gives a save's integer as text. A missing key, a quoted "5" or a fractional 5.0 gives the
// fallback instead, so a record's number is never blank.
std::string Number(const nlohmann::json& save, const char* key, const char* fallback = "0") {
  const auto found = save.find(key);
  if (found == save.end() || !found->is_number_integer()) return fallback;
  return std::to_string(found->get<long long>());
}

// Free text placed into a record: no separator, no colon that could start a key.
std::string Clean(std::string_view text) {
  std::string clean;
  // "a|b:c;d" becomes "abcd", so a name cannot end its field or its entry early.
  for (char c : text)
    if (c != '|' && c != ';' && c != ':') clean += c;
  return clean;
}

std::optional<std::string> AccountOfSession(ServerContext& context, const Caller& caller) {
  return context.sessions.AccountOf(caller.session, context.Now());
}

// An account without a save and one whose save does not read both give the empty string; callers
// need to test only for that.
std::string EntryOf(ServerContext& context, const FollowedPlayer& player) {
  if (!player.saveText) return {};
  return FriendEntryOfSave(*player.saveText, context.secrets.dataKey, player.id, player.displayName,
                           player.followsBack)
      .value_or("");
}

// Answers the log-in's import with one encrypted list, each entry closed by ";". Followed players
// whose entry is empty are left out, so the list can be shorter than the follows.
void FollowingUsers(ServerContext& context, const Caller& caller, const FormFields& fields,
                    httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("usernamePost"));
  // An expired or unknown session yields no account, which compares unequal to every name and so
  // ends here too. The posted name is lowercased first, since it is compared with the session's
  // account as it stands.
  if (!context.accounts.Exists(name) || AccountOfSession(context, caller) != name)
    return SendWord(response, "error");
  std::string list;
  for (const FollowedPlayer& player : FollowStore(context.db).FollowedBy(name)) {
    const std::string entry = EntryOf(context, player);
    if (!entry.empty()) list += entry + ";";
  }
  // Reached both when nobody is followed and when none of the followed has a readable save.
  if (list.empty()) return SendWord(response, "no friends");
  SendEncrypted(response, context.secrets.replyPassPhrase, list);
}

// Every key the tiles read is sent, with empty values where there is nothing to say.
std::string EmptyEntry(std::string_view petName) {
  return "ID:|genero:|color:|cabeza:|orejas:|cejas:|ojos:|nariz:|boca:|patron:|pestanas:|visitado:|colorCeja:"
         "|"
         "mutualidad:|Siguiendo:|nombre:" +
         std::string(petName);
}

void UserData(ServerContext& context, const Caller& caller, const FormFields& fields,
              httplib::Response& response) {
  if (!AccountOfSession(context, caller)) {
    response.status = 403;
    return;
  }
  // Player does not work out the follow back, so a record built here carries "mutualidad:0"
  // whatever the follows table says.
  const std::optional<FollowedPlayer> player = FollowStore(context.db).Player(LowerAscii(fields.Get("user")));
  if (!player) return SendWord(response, EmptyEntry(""));
  const std::string entry = EntryOf(context, *player);
  if (!entry.empty()) return SendWord(response, entry);
  // A player without a pet: the tile shows the mannequin under the player's name.
  SendWord(response,
           "ID:" + std::to_string(player->id) +
               "|genero:R|color:0|cabeza:|orejas:0|cejas:0|ojos:0|nariz:0|boca:0|patron:0|pestanas:21|"
               "visitado:0|colorCeja:0|mutualidad:0|Siguiendo:" +
               Clean(player->displayName) + "|nombre:" + Clean(player->displayName));
}

}  // namespace

std::optional<std::string> FriendEntryOfSave(std::string_view saveText, std::string_view dataKey,
                                             std::int64_t id, std::string_view displayName, bool mutual) {
  // With exceptions turned off, text that is not JSON parses to a discarded value rather than
  // throwing, and the object test below rejects it along with valid JSON of another kind, such as
  // a list.
  const nlohmann::json save =
      nlohmann::json::parse(engine::crypto::DecryptHexText(dataKey, saveText), nullptr, false);
  if (!save.is_object()) return std::nullopt;
  const auto male = save.find("Genero");
  const auto petName = save.find("PetName");
  std::string entry = "ID:" + std::to_string(id);
  // Only a boolean true gives "T"; a missing key, a number or a string gives "F".
  entry +=
      std::string("|genero:") + (male != save.end() && male->is_boolean() && male->get<bool>() ? "T" : "F");
  // The first of each pair is the record's key with its colon, the second the save's own spelling.
  // A save with "Color": 5 adds "|color:5", and one without "Boca" adds "|boca:0".
  for (const auto& [key, saveKey] : {std::pair{"color:", "Color"},
                                     {"cabeza:", "Cabeza"},
                                     {"orejas:", "Orejas"},
                                     {"cejas:", "Cejas"},
                                     {"ojos:", "Ojos"},
                                     {"nariz:", "Nariz"},
                                     {"boca:", "Boca"},
                                     {"patron:", "Patron"}})
    entry += std::string("|") + key + Number(save, saveKey);
  // The brow colour is the one number whose fallback is not "0".
  entry += "|pestanas:21|visitado:0|colorCeja:" + Number(save, "colorCeja", kDefaultBrowColor);
  entry += std::string("|mutualidad:") + (mutual ? "1" : "0");
  entry += "|Siguiendo:" + Clean(displayName);
  entry +=
      "|nombre:" + Clean(petName != save.end() && petName->is_string() ? petName->get<std::string>() : "");
  return entry;
}

void SeedMascotSave(ServerContext& context, const std::filesystem::path& plainSave) {
  // A save already stored is kept, so calling this again does not overwrite it. An empty path
  // skips the seed without a warning.
  if (plainSave.empty() || context.saves.Find(kMascotName)) return;
  std::ifstream file(plainSave, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const nlohmann::json save = nlohmann::json::parse(text.str(), nullptr, false);
  // A file that did not open leaves the stream failed and the text empty; an empty or damaged file
  // is caught by the object test.
  if (!file || !save.is_object())
    return engine::Log::Warning("mascot save " + LogText(plainSave.string()) +
                                " not read: its home stays empty");
  // The parsed save is written out again and encrypted under the same data key that
  // FriendEntryOfSave decrypts with, so the mascot's entry is built like any other player's.
  context.saves.Store(kMascotName, {engine::crypto::EncryptHexText(context.secrets.dataKey, save.dump()),
                                    context.operatorSettings.GameVersion(), "0", context.Now(), "mascot"});
}

void AddFriendRoutes(GuardedHttpServer& http, ServerContext& context) {
  AddCallerFormPath(http, context, PetsPath("getfollowingusersv3"), FollowingUsers);
  AddCallerFormPath(http, context, PetsPath("getdatauserv2"), UserData);
}

}  // namespace server
