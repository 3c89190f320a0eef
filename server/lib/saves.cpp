// Save rows: an upload replaces the account's previous save in one statement.
#include "server/lib/saves.h"

namespace server {

void SaveStore::Store(std::string_view account, const StoredSave& save) {
  db_.Execute(
      "INSERT INTO saves(account, save_text, game_version, bundle_version, uploaded_at, road) "
      "VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(account) DO UPDATE SET save_text = excluded.save_text, "
      "game_version = excluded.game_version, bundle_version = excluded.bundle_version, "
      "uploaded_at = excluded.uploaded_at, road = excluded.road",
      {std::string(account), save.text, save.gameVersion, save.bundleVersion, save.uploadedAt, save.road});
}

std::optional<StoredSave> SaveStore::Find(std::string_view account) const {
  auto row = db_.QueryOne(
      "SELECT save_text, game_version, bundle_version, uploaded_at, road FROM saves WHERE account = ?",
      {std::string(account)});
  if (!row) return std::nullopt;
  return StoredSave{TextOf((*row)[0]), TextOf((*row)[1]), TextOf((*row)[2]), IntegerOf((*row)[3]),
                    TextOf((*row)[4])};
}

}  // namespace server
