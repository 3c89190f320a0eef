// The stored save of each account, kept byte for byte with the versions it was uploaded with, and the
// saves it replaced: the ten latest of each account are kept, so an overwritten save can be restored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/lib/database.h"

namespace server {

// The text of the current save in a query that joins `saves s` and `save_texts t` on the current one.
inline constexpr std::string_view kCurrentSaveText =
    "COALESCE(hex_text(t.save_bytes), t.save_text, s.save_text)";

// The current save and the ones before it.
inline constexpr std::int64_t kKeptSaves = 10;

struct StoredSave {
  std::string text;
  std::string gameVersion;
  std::string bundleVersion;
  std::int64_t uploadedAt = 0;
  std::string road;
  // Grows with every store and restore of any account, never reused; 0 for a save stored before the kept
  // saves existed, or none.
  std::int64_t revision = 0;
};

// A save to store, read where it lies (an upload's body).
struct SaveToStore {
  std::string_view text;
  std::string_view gameVersion;
  std::string_view bundleVersion;
  std::int64_t uploadedAt = 0;
  std::string_view road;
};

// One kept save as the operator's list shows it.
struct KeptSave {
  std::int64_t id = 0;  // 0 for the current save
  std::int64_t uploadedAt = 0;
  std::string road;
  std::string gameVersion;
  std::string bundleVersion;
  std::int64_t bytes = 0;
  std::int64_t replacedAt = 0;  // 0 for the current save
};

class SaveStore {
 public:
  explicit SaveStore(Database& db) : db_(db) {}

  // Makes the save the account's current one; the one it replaces is kept. Returns the new revision.
  std::int64_t Store(std::string_view account, const StoredSave& save);
  // As Store, but only unless a save newer than the one of `seenRevision` (0: none) is the current one;
  // nullopt, storing nothing, when one was stored since.
  std::optional<std::int64_t> StoreOver(std::string_view account, const SaveToStore& save,
                                        std::int64_t seenRevision);
  std::optional<StoredSave> Find(std::string_view account) const;
  // The current save first, then the kept ones, newest first.
  std::vector<KeptSave> List(std::string_view account) const;
  // Makes (a copy of) the kept save `id` the current one, under a new revision, keeping the one it
  // replaces; false when the account has no kept save of that id.
  bool Restore(std::string_view account, std::int64_t id, std::int64_t now);

 private:
  std::int64_t Revision(std::string_view account);
  std::int64_t Replace(std::string_view account, const SaveToStore& save, std::int64_t now);
  void MakeCurrent(std::string_view account, std::int64_t current, std::int64_t now);

  Database& db_;
};

}  // namespace server
