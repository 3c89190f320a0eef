// Save rows: every kept save, the current one included, is a row of save_history with its text in
// save_texts, written once; the saves row points at the current one and carries its versions and the
// account's revision.
#include "server/lib/saves.h"

namespace server {
namespace {

// Kept beside the current one.
constexpr std::int64_t kEarlierSaves = kKeptSaves - 1;

}  // namespace

std::int64_t SaveStore::Revision(std::string_view account) {
  const auto row = db_.QueryOne("SELECT revision FROM saves WHERE account = ?", {account});
  return row ? IntegerOf((*row)[0]) : 0;
}

// Inside a transaction: the current save becomes an earlier one (a save from before the kept saves moves
// in among them), `current` becomes the current one, and the earliest past the count are dropped.
void SaveStore::MakeCurrent(std::string_view account, std::int64_t current, std::int64_t now) {
  const auto legacy = db_.QueryOne(
      "INSERT INTO save_history(account, game_version, bundle_version, uploaded_at, road, bytes, "
      "replaced_at) "
      "SELECT account, game_version, bundle_version, uploaded_at, road, length(CAST(save_text AS BLOB)), ? "
      "FROM saves WHERE account = ? AND history_id IS NULL RETURNING id",
      {now, account});
  if (legacy) {
    db_.Execute("INSERT INTO save_texts(id, save_text) SELECT ?, save_text FROM saves WHERE account = ?",
                {IntegerOf((*legacy)[0]), account});
  }
  db_.Execute(
      "UPDATE save_history SET replaced_at = ? WHERE id = (SELECT history_id FROM saves WHERE account = ?)",
      {now, account});
  db_.Execute(
      "INSERT INTO saves(account, save_text, game_version, bundle_version, uploaded_at, road, revision, "
      "history_id) "
      "SELECT account, '', game_version, bundle_version, uploaded_at, road, 1, id FROM save_history WHERE id "
      "= ? "
      "ON CONFLICT(account) DO UPDATE SET save_text = '', game_version = excluded.game_version, "
      "bundle_version = excluded.bundle_version, uploaded_at = excluded.uploaded_at, road = excluded.road, "
      "revision = saves.revision + 1, history_id = excluded.history_id",
      {current});
  db_.Execute("UPDATE save_history SET replaced_at = 0 WHERE id = ?", {current});
  const auto dropped = db_.Query(
      "SELECT id FROM save_history WHERE account = ? AND id != ? ORDER BY replaced_at DESC, id DESC "
      "LIMIT -1 OFFSET ?",
      {account, current, kEarlierSaves});
  for (const Database::Row& row : dropped) {
    db_.Execute("DELETE FROM save_texts WHERE id = ?", {row[0]});
    db_.Execute("DELETE FROM save_history WHERE id = ?", {row[0]});
  }
}

std::int64_t SaveStore::Replace(std::string_view account, const SaveToStore& save) {
  const auto added = db_.QueryOne(
      "INSERT INTO save_history(account, game_version, bundle_version, uploaded_at, road, bytes) "
      "VALUES(?, ?, ?, ?, ?, ?) RETURNING id",
      {account, save.gameVersion, save.bundleVersion, save.uploadedAt, save.road,
       static_cast<std::int64_t>(save.text.size())});
  const std::int64_t id = added ? IntegerOf((*added)[0]) : 0;
  db_.Execute("INSERT INTO save_texts(id, save_text) VALUES(?, ?)", {id, save.text});
  MakeCurrent(account, id, save.uploadedAt);
  return Revision(account);
}

std::int64_t SaveStore::Store(std::string_view account, const StoredSave& save) {
  std::int64_t revision = 0;
  db_.Transaction([&] {
    revision =
        Replace(account, {save.text, save.gameVersion, save.bundleVersion, save.uploadedAt, save.road});
  });
  return revision;
}

std::optional<std::int64_t> SaveStore::StoreOver(std::string_view account, const SaveToStore& save,
                                                 std::int64_t seenRevision) {
  std::optional<std::int64_t> revision;
  db_.Transaction([&] {
    if (Revision(account) == seenRevision) revision = Replace(account, save);
  });
  return revision;
}

std::optional<StoredSave> SaveStore::Find(std::string_view account) const {
  auto row = db_.QueryOne(
      "SELECT COALESCE(t.save_text, s.save_text), s.game_version, s.bundle_version, s.uploaded_at, s.road, "
      "s.revision FROM saves s LEFT JOIN save_texts t ON t.id = s.history_id WHERE s.account = ?",
      {account});
  if (!row) return std::nullopt;
  return StoredSave{TextOf((*row)[0]),    TextOf((*row)[1]), TextOf((*row)[2]),
                    IntegerOf((*row)[3]), TextOf((*row)[4]), IntegerOf((*row)[5])};
}

std::vector<KeptSave> SaveStore::List(std::string_view account) const {
  const auto rows = db_.Query(
      "SELECT 0, s.uploaded_at, s.road, s.game_version, s.bundle_version, "
      "COALESCE(h.bytes, length(CAST(s.save_text AS BLOB))), 0 FROM saves s "
      "LEFT JOIN save_history h ON h.id = s.history_id WHERE s.account = ? "
      "UNION ALL SELECT * FROM (SELECT id, uploaded_at, road, game_version, bundle_version, bytes, "
      "replaced_at "
      "FROM save_history WHERE account = ? AND id IS NOT (SELECT history_id FROM saves WHERE account = ?) "
      "ORDER BY replaced_at DESC, id DESC)",
      {account, account, account});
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
    const auto earlier = db_.QueryOne(
        "SELECT 1 FROM save_history WHERE id = ? AND account = ? AND "
        "id IS NOT (SELECT history_id FROM saves WHERE account = ?)",
        {id, account, account});
    if (!earlier) return;
    MakeCurrent(account, id, now);
    restored = true;
  });
  return restored;
}

}  // namespace server
