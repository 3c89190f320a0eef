// Writing and reading the user-preferences file.
#include "game/core/scenes/user_prefs_file.h"

#include "engine/base/log.h"
#include "engine/text/json.h"
#include "game/core/state/blowfish_hex_text.h"

namespace game::UserPrefsFile {

// Turns the preferences record into encrypted JSON text on disk and back. Write goes through
// ToJson and encryption to the file, and Read takes the reverse path through decryption and
// FromJson. The same key must be used for both, and a key that is not 16 bytes throws from the
// cipher step instead of giving an empty result.
std::string ToJson(const SaveDataUserPrefs& prefs) {
  engine::text::Json json = engine::text::Json::object();
  json["lenguaje"] = prefs.lenguaje;
  json["sonido"] = prefs.sonido;
  json["efectos"] = prefs.efectos;
  json["uname"] = prefs.uname;
  json["identifier"] = prefs.identifier;
  return json.dump();
}

std::optional<SaveDataUserPrefs> FromJson(std::string_view text) {
  auto json = engine::text::ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  // Gives null for a missing key and for a wrong type alike. The pointer refers into json, so it
  // is valid only while that lives.
  auto string = [&](const char* key) -> const engine::text::Json* {
    auto it = json->find(key);
    return it != json->end() && it->is_string() ? &*it : nullptr;
  };
  auto boolean = [&](const char* key) -> const engine::text::Json* {
    auto it = json->find(key);
    return it != json->end() && it->is_boolean() ? &*it : nullptr;
  };
  const auto* lenguaje = string("lenguaje");
  const auto* sonido = boolean("sonido");
  const auto* efectos = boolean("efectos");
  // Only these three are required; uname and identifier stay empty when absent. A record with
  // "efectos": 1 is refused, because a number is not accepted as a switch.
  if (!lenguaje || !sonido || !efectos) return std::nullopt;
  SaveDataUserPrefs prefs;
  prefs.lenguaje = lenguaje->get<std::string>();
  prefs.sonido = sonido->get<bool>();
  prefs.efectos = efectos->get<bool>();
  if (const auto* uname = string("uname")) prefs.uname = uname->get<std::string>();
  if (const auto* identifier = string("identifier")) prefs.identifier = identifier->get<std::string>();
  return prefs;
}

bool Write(const engine::AppDataFolder& folder, const SaveDataUserPrefs& prefs, const std::string& key) {
  folder.CreateFolder(kFolder);
  // The text is encrypted before WriteText is called, so a key error leaves the existing file as
  // it was.
  return folder.WriteText(kPath, EncryptToHexText(ToJson(prefs), key));
}

std::optional<SaveDataUserPrefs> Read(const engine::AppDataFolder& folder, const std::string& key) {
  folder.CreateFolder(kFolder);
  auto text = folder.ReadText(kPath);
  // A missing file is normal on a first launch and returns without a warning; only unreadable
  // content is logged.
  if (!text) return std::nullopt;
  auto prefs = FromJson(DecryptFromHexText(*text, key));
  if (!prefs) engine::Log::Warning("the user-preferences file is not a readable record");
  return prefs;
}

}  // namespace game::UserPrefsFile
