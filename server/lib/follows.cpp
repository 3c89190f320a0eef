/*
 * Turns pairs of account names into rows of the follows table and reads them back as the records
 * that friend entries are built from. Both reading queries select number, display name and save
 * text in that order, and one helper picks them out by position. The object holds nothing but the
 * database reference, so every answer comes from the tables at the time of the call.
 */
#include "server/lib/follows.h"

#include "server/lib/saves.h"

namespace server {
namespace {

FollowedPlayer PlayerOf(const Database::Row& row) {
  FollowedPlayer player;
  player.id = IntegerOf(row[0]);
  player.displayName = TextOf(row[1]);
  if (!std::holds_alternative<std::nullptr_t>(row[2])) player.saveText = TextOf(row[2]);
  // Only the list query selects this fourth column; a row from Player has three, so followsBack
  // stays false there.
  if (row.size() > 3) player.followsBack = IntegerOf(row[3]) != 0;
  return player;
}

}  // namespace

bool FollowStore::Follow(std::string_view follower, std::string_view followed) {
  if (follower == followed) return false;
  // Selecting both names from accounts inserts nothing when either is unknown. A repeated follow
  // also changes no row, so the second query tells the two apart: an existing pair still returns
  // true.
  return db_.Execute(
             "INSERT OR IGNORE INTO follows(follower, followed) SELECT a.name, b.name FROM accounts a, "
             "accounts b WHERE a.name = ? AND b.name = ?",
             {std::string(follower), std::string(followed)}) > 0 ||
         db_.QueryOne("SELECT 1 FROM follows WHERE follower = ? AND followed = ?",
                      {std::string(follower), std::string(followed)});
}

bool FollowStore::Unfollow(std::string_view follower, std::string_view followed) {
  return db_.Execute("DELETE FROM follows WHERE follower = ? AND followed = ?",
                     {std::string(follower), std::string(followed)}) > 0;
}

std::vector<FollowedPlayer> FollowStore::FollowedBy(std::string_view follower) const {
  std::vector<FollowedPlayer> players;
  // The left joins keep a followed account that has no save.
  for (const Database::Row& row : db_.Query(
           "SELECT a.rowid, a.display_name, " + std::string(kCurrentSaveText) +
               ", EXISTS(SELECT 1 FROM "
               "follows back WHERE back.follower = f.followed AND back.followed = f.follower) FROM follows f "
               "JOIN accounts a ON a.name = f.followed LEFT JOIN saves s ON s.account = a.name LEFT JOIN "
               "save_texts t ON t.id = s.history_id WHERE f.follower = ? ORDER BY f.rowid",
           {std::string(follower)}))
    players.push_back(PlayerOf(row));
  return players;
}

std::optional<FollowedPlayer> FollowStore::Player(std::string_view name) const {
  const std::optional<Database::Row> row =
      db_.QueryOne("SELECT a.rowid, a.display_name, " + std::string(kCurrentSaveText) +
                       " FROM accounts a LEFT JOIN saves s "
                       "ON s.account = a.name LEFT JOIN save_texts t ON t.id = s.history_id WHERE a.name = ?",
                   {std::string(name)});
  if (!row) return std::nullopt;
  return PlayerOf(*row);
}

}  // namespace server
