// Save rows: a store moves the current save into the kept ones and writes the new one in one transaction.
#include "server/lib/saves.h"

namespace server {

std::int64_t SaveStore::Revision(std::string_view account) {
  const auto row = db_.QueryOne("SELECT revision FROM saves WHERE account = ?", {account});
  return row ? IntegerOf((*row)[0]) : 0;
}

// Inside a transaction: the current save joins the kept ones, the oldest past the count are dropped.
std::int64_t SaveStore::Replace(std::string_view account, const SaveToStore& save, std::int64_t now) {
  db_.Execute(
      "INSERT INTO save_history(account, save_text, game_version, bundle_version, uploaded_at, road, "
      "replaced_at) "
      "SELECT account, save_text, game_version, bundle_version, uploaded_at, road, ? FROM saves WHERE "
      "account = ?",
      {now, account});
  const auto row = db_.QueryOne(
      "INSERT INTO saves(account, save_text, game_version, bundle_version, uploaded_at, road, revision) "
      "VALUES(?, ?, ?, ?, ?, ?, 1) ON CONFLICT(account) DO UPDATE SET save_text = excluded.save_text, "
      "game_version = excluded.game_version, bundle_version = excluded.bundle_version, "
      "uploaded_at = excluded.uploaded_at, road = excluded.road, revision = saves.revision + 1 "
      "RETURNING revision",
      {account, save.text, save.gameVersion, save.bundleVersion, save.uploadedAt, save.road});
  db_.Execute(
      "DELETE FROM save_history WHERE account = ? AND id NOT IN "
      "(SELECT id FROM save_history WHERE account = ? ORDER BY id DESC LIMIT ?)",
      {account, account, kKeptSaves - 1});
  return row ? IntegerOf((*row)[0]) : 0;
}

std::int64_t SaveStore::Store(std::string_view account, const StoredSave& save) {
  std::int64_t revision = 0;
  db_.Transaction([&] {
    revision = Replace(account, {save.text, save.gameVersion, save.bundleVersion, save.uploadedAt, save.road},
                       save.uploadedAt);
  });
  return revision;
}

std::optional<std::int64_t> SaveStore::StoreOver(std::string_view account, const SaveToStore& save,
                                                 std::int64_t seenRevision) {
  std::optional<std::int64_t> revision;
  db_.Transaction([&] {
    if (Revision(account) == seenRevision) revision = Replace(account, save, save.uploadedAt);
  });
  return revision;
}

std::optional<StoredSave> SaveStore::Find(std::string_view account) const {
  auto row = db_.QueryOne(
      "SELECT save_text, game_version, bundle_version, uploaded_at, road, revision FROM saves WHERE account "
      "= ?",
      {account});
  if (!row) return std::nullopt;
  return StoredSave{TextOf((*row)[0]),    TextOf((*row)[1]), TextOf((*row)[2]),
                    IntegerOf((*row)[3]), TextOf((*row)[4]), IntegerOf((*row)[5])};
}

std::vector<KeptSave> SaveStore::List(std::string_view account) const {
  const auto rows = db_.Query(
      "SELECT 0, uploaded_at, road, game_version, bundle_version, length(CAST(save_text AS BLOB)), 0, 0 AS "
      "rank "
      "FROM saves WHERE account = ? UNION ALL "
      "SELECT id, uploaded_at, road, game_version, bundle_version, length(CAST(save_text AS BLOB)), "
      "replaced_at, "
      "1 AS rank FROM save_history WHERE account = ? ORDER BY rank, 1 DESC",
      {account, account});
  std::vector<KeptSave> kept;
  for (const auto& row : rows) {
    kept.push_back({IntegerOf(row[0]), IntegerOf(row[1]), TextOf(row[2]), TextOf(row[3]), TextOf(row[4]),
                    IntegerOf(row[5]), IntegerOf(row[6])});
  }
  return kept;
}

bool SaveStore::Restore(std::string_view account, std::int64_t id, std::int64_t now) {
  bool restored = false;
  db_.Transaction([&] {
    const auto row = db_.QueryOne(
        "DELETE FROM save_history WHERE id = ? AND account = ? "
        "RETURNING save_text, game_version, bundle_version, uploaded_at, road",
        {id, account});
    if (!row) return;
    const std::string text = TextOf((*row)[0]);
    const std::string gameVersion = TextOf((*row)[1]);
    const std::string bundleVersion = TextOf((*row)[2]);
    const std::string road = TextOf((*row)[4]);
    Replace(account, {text, gameVersion, bundleVersion, IntegerOf((*row)[3]), road}, now);
    restored = true;
  });
  return restored;
}

}  // namespace server
