// Save rows: every kept save, the current one included, is a row of save_history with its text in
// save_texts, written once; the saves row points at the current one and carries its versions. The id of
// the current row is the save's revision: ids are never reused, so a later save has a larger one.
#include "server/lib/saves.h"

namespace server {
namespace {

// Kept beside the current one.
constexpr std::int64_t kEarlierSaves = kKeptSaves - 1;

}  // namespace

std::int64_t SaveStore::Revision(std::string_view account) {
  const auto row = db_.QueryOne("SELECT history_id FROM saves WHERE account = ?", {account});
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
      "INSERT INTO saves(account, save_text, game_version, bundle_version, uploaded_at, road, history_id) "
      "SELECT account, '', game_version, bundle_version, uploaded_at, road, id FROM save_history WHERE id = "
      "? "
      "ON CONFLICT(account) DO UPDATE SET save_text = '', game_version = excluded.game_version, "
      "bundle_version = excluded.bundle_version, uploaded_at = excluded.uploaded_at, road = excluded.road, "
      "history_id = excluded.history_id",
      {current});
  const auto dropped = db_.Query(
      "SELECT id FROM save_history WHERE account = ? AND id != ? ORDER BY replaced_at DESC, id DESC "
      "LIMIT -1 OFFSET ?",
      {account, current, kEarlierSaves});
  for (const Database::Row& row : dropped) {
    db_.Execute("DELETE FROM save_texts WHERE id = ?", {row[0]});
    db_.Execute("DELETE FROM save_history WHERE id = ?", {row[0]});
  }
}

// Inside a transaction: a new kept save (its text written once), made the current one; its revision.
std::int64_t SaveStore::Replace(std::string_view account, const SaveToStore& save, std::int64_t now) {
  const auto added = db_.QueryOne(
      "INSERT INTO save_history(account, game_version, bundle_version, uploaded_at, road, bytes) "
      "VALUES(?, ?, ?, ?, ?, ?) RETURNING id",
      {account, save.gameVersion, save.bundleVersion, save.uploadedAt, save.road,
       static_cast<std::int64_t>(save.text.size())});
  const std::int64_t id = added ? IntegerOf((*added)[0]) : 0;
  const auto spelled = db_.QueryOne(
      "INSERT INTO save_texts(id, save_bytes, save_text) VALUES(?, hex_bytes(?), '') "
      "RETURNING save_bytes IS NULL",
      {id, save.text});
  if (!spelled || IntegerOf((*spelled)[0]) != 0) {
    db_.Execute("UPDATE save_texts SET save_text = ? WHERE id = ?", {save.text, id});
  }
  MakeCurrent(account, id, now);
  return id;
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
    if (Revision(account) <= seenRevision) revision = Replace(account, save, save.uploadedAt);
  });
  return revision;
}

std::optional<StoredSave> SaveStore::Find(std::string_view account) const {
  auto row =
      db_.QueryOne("SELECT " + std::string(kCurrentSaveText) +
                       ", s.game_version, s.bundle_version, s.uploaded_at, s.road, "
                       "COALESCE(s.history_id, 0) FROM saves s LEFT JOIN save_texts t ON t.id = s.history_id "
                       "WHERE s.account = ?",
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

// The restored save comes back as a copy under a new revision, so every session that saw a later save is
// refused until it logs in and sees this one.
bool SaveStore::Restore(std::string_view account, std::int64_t id, std::int64_t now) {
  bool restored = false;
  db_.Transaction([&] {
    const auto earlier = db_.QueryOne(
        "SELECT h.game_version, h.bundle_version, h.uploaded_at, h.road, COALESCE(hex_text(t.save_bytes), "
        "t.save_text) FROM save_history h "
        "JOIN save_texts t ON t.id = h.id WHERE h.id = ? AND h.account = ? AND "
        "h.id IS NOT (SELECT history_id FROM saves WHERE account = ?)",
        {id, account, account});
    if (!earlier) return;
    const std::string gameVersion = TextOf((*earlier)[0]);
    const std::string bundleVersion = TextOf((*earlier)[1]);
    const std::string road = TextOf((*earlier)[3]);
    const std::string text = TextOf((*earlier)[4]);
    db_.Execute("DELETE FROM save_texts WHERE id = ?", {id});
    db_.Execute("DELETE FROM save_history WHERE id = ?", {id});
    Replace(account, {text, gameVersion, bundleVersion, IntegerOf((*earlier)[2]), road}, now);
    restored = true;
  });
  return restored;
}

}  // namespace server
