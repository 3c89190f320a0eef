// One place for every table, so the stores and the admin command agree on names and columns.
#include "server/lib/schema.h"

namespace server {

namespace {

// The first step is the schema of the databases written before the steps were numbered; it creates only
// what is missing, so such a database (user_version 0) takes it in place.
constexpr std::string_view kFirstTables = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  name TEXT PRIMARY KEY,
  display_name TEXT NOT NULL,
  password_hash TEXT NOT NULL,
  email TEXT NOT NULL UNIQUE,
  signup_device TEXT NOT NULL,
  signup_date TEXT NOT NULL,
  is_guest INTEGER NOT NULL DEFAULT 0,
  banned INTEGER NOT NULL DEFAULT 0,
  login_device TEXT,
  login_time INTEGER,
  pet_created_time INTEGER,
  created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS saves (
  account TEXT PRIMARY KEY REFERENCES accounts(name),
  save_text TEXT NOT NULL,
  game_version TEXT NOT NULL,
  bundle_version TEXT NOT NULL,
  uploaded_at INTEGER NOT NULL,
  road TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS tokens (
  token TEXT PRIMARY KEY,
  account TEXT NOT NULL,
  issued_at INTEGER NOT NULL,
  used INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS device_bans (
  device TEXT PRIMARY KEY,
  banned_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS guest_reservations (
  name TEXT PRIMARY KEY,
  reserved_until INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS mail_rows (
  id TEXT PRIMARY KEY,
  tipo TEXT NOT NULL,
  item TEXT NOT NULL,
  sender TEXT NOT NULL,
  recipient TEXT NOT NULL,
  sent_date TEXT NOT NULL,
  message TEXT NOT NULL,
  qty INTEGER NOT NULL,
  wrap INTEGER NOT NULL,
  contained TEXT NOT NULL,
  lang TEXT NOT NULL,
  gsession TEXT NOT NULL,
  sender_device TEXT NOT NULL,
  state TEXT NOT NULL DEFAULT 'pending',
  received_at INTEGER NOT NULL,
  decided_at INTEGER
);
CREATE INDEX IF NOT EXISTS mail_rows_by_recipient ON mail_rows(recipient, state, received_at);
CREATE TABLE IF NOT EXISTS operator_settings (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
)sql";

// The creator's reports and the looks of the creator's pet upload, one row per account each.
constexpr std::string_view kPetCreationTables = R"sql(
CREATE TABLE pet_creations (
  account TEXT PRIMARY KEY REFERENCES accounts(name),
  first_reported_at INTEGER NOT NULL,
  last_reported_at INTEGER NOT NULL,
  reports INTEGER NOT NULL DEFAULT 1
);
CREATE TABLE pet_looks (
  account TEXT PRIMARY KEY REFERENCES accounts(name),
  look TEXT NOT NULL,
  pet_name TEXT NOT NULL,
  stored_at INTEGER NOT NULL
);
)sql";

// Log-in sessions, the cookies that bind a token to the device that logged in.
constexpr std::string_view kSessionTables = R"sql(
CREATE TABLE sessions (
  id TEXT PRIMARY KEY,
  account TEXT NOT NULL REFERENCES accounts(name),
  device TEXT NOT NULL,
  opened_at INTEGER NOT NULL
);
CREATE INDEX sessions_by_account ON sessions(account);
)sql";

// Who follows whom, seeded by the operator and the tests (the game never writes a follow). The mascot
// account is built in and cannot log in (its hash verifies nothing); every new account follows it.
constexpr std::string_view kFollowTables = R"sql(
CREATE TABLE follows (
  follower TEXT NOT NULL REFERENCES accounts(name),
  followed TEXT NOT NULL REFERENCES accounts(name),
  PRIMARY KEY (follower, followed)
);
CREATE INDEX follows_by_followed ON follows(followed);
INSERT OR IGNORE INTO accounts(name, display_name, password_hash, email, signup_device, signup_date,
                               created_at)
  VALUES('tobble', 'Tobble', '!', 'tobble@mascot.invalid', '', '', 0);
CREATE TRIGGER new_accounts_follow_the_mascot AFTER INSERT ON accounts WHEN NEW.name <> 'tobble'
BEGIN
  INSERT OR IGNORE INTO follows(follower, followed) VALUES(NEW.name, 'tobble');
END;
)sql";

// Sessions that remember the save they last saw (the tokens of the first step now live in memory, and
// their table stays empty); the ten latest saves of each account, the current one among them (the saves row
// points at it, so a save text is written once, in a table of its own that is never updated: an update
// rewrites a row whole; the link is indexed, so dropping a kept save checks it without a scan of every
// account); the devices each account logged in from.
constexpr std::string_view kSaveHistoryTables = R"sql(
ALTER TABLE sessions ADD COLUMN save_revision INTEGER NOT NULL DEFAULT 0;
CREATE INDEX sessions_by_opening ON sessions(opened_at);
CREATE TABLE save_history (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account TEXT NOT NULL REFERENCES accounts(name),
  game_version TEXT NOT NULL,
  bundle_version TEXT NOT NULL,
  uploaded_at INTEGER NOT NULL,
  road TEXT NOT NULL,
  bytes INTEGER NOT NULL,
  replaced_at INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE save_texts (
  id INTEGER PRIMARY KEY REFERENCES save_history(id),
  save_text TEXT NOT NULL
);
CREATE INDEX save_history_by_account ON save_history(account, id);
ALTER TABLE saves ADD COLUMN history_id INTEGER REFERENCES save_history(id);
CREATE INDEX saves_by_history ON saves(history_id);
CREATE TABLE account_devices (
  account TEXT NOT NULL REFERENCES accounts(name),
  device TEXT NOT NULL,
  last_login_at INTEGER NOT NULL,
  PRIMARY KEY (account, device)
);
)sql";

// The daily ad rewards taken, one row per account and server day.
constexpr std::string_view kAdRewardTables = R"sql(
CREATE TABLE ad_rewards (
  account TEXT NOT NULL REFERENCES accounts(name),
  day TEXT NOT NULL,
  taken_at INTEGER NOT NULL,
  PRIMARY KEY (account, day)
);
)sql";

// Reports of visited homes' owners (one a day per pair) and every code sent for redemption.
constexpr std::string_view kReportTables = R"sql(
CREATE TABLE player_reports (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  reporter TEXT NOT NULL REFERENCES accounts(name),
  reported TEXT NOT NULL REFERENCES accounts(name),
  device TEXT NOT NULL,
  reported_at INTEGER NOT NULL
);
CREATE INDEX player_reports_by_pair ON player_reports(reporter, reported, reported_at);
CREATE TABLE code_redemptions (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account TEXT NOT NULL,
  code TEXT NOT NULL,
  bundle_version TEXT NOT NULL,
  tried_at INTEGER NOT NULL
);
)sql";

// The VIP tickets the game confirmed, one per account, with the system the purchase came from.
constexpr std::string_view kVipTicketTables = R"sql(
CREATE TABLE vip_tickets (
  account TEXT PRIMARY KEY REFERENCES accounts(name),
  os TEXT NOT NULL,
  bought_at INTEGER NOT NULL
);
)sql";

// Every seasonal letter sent, with its prize.
constexpr std::string_view kSeasonLetterTables = R"sql(
CREATE TABLE season_letters (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account TEXT NOT NULL REFERENCES accounts(name),
  item INTEGER NOT NULL,
  sent_at INTEGER NOT NULL
);
)sql";

// Save texts of lower-case hex (what the game writes) are kept as the bytes they spell, half the pages to
// write; hex_text() gives the same text back. Any other text stays as it came.
constexpr std::string_view kSaveBytes = R"sql(
ALTER TABLE save_texts ADD COLUMN save_bytes BLOB;
UPDATE save_texts SET save_bytes = hex_bytes(save_text), save_text = '' WHERE hex_bytes(save_text) IS NOT NULL;
)sql";

constexpr std::string_view kSteps[] = {
    kFirstTables,    kPetCreationTables, kSessionTables,   kFollowTables,       kSaveHistoryTables,
    kAdRewardTables, kReportTables,      kVipTicketTables, kSeasonLetterTables, kSaveBytes};

}  // namespace

std::span<const std::string_view> SchemaSteps() {
  return kSteps;
}

}  // namespace server
