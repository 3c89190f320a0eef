// The server program killed (SIGKILL) again and again while players upload side by side: every save it
// answered "OK" for is stored after the restart, and the database stays whole.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/crypto/hex_text.h"
#include "engine/crypto/reply_cipher.h"
#include "engine/platform/settings.h"
#include "server/lib/database.h"
#include "server/lib/pethouse_server.h"
#include "server/lib/saves.h"
#include "server/lib/server_fixture.h"
#include "server/server_process.h"

namespace server::testing {
namespace {

// Runs several rounds on one data folder: start the server, let one thread per player upload, kill
// the process, then open the database directly and compare. Each player counts the coins it sent
// and the coins the server acknowledged, and the stored save must lie between the two. The counts
// carry over from round to round, so every save a player sends has a new number.
constexpr int kPlayers = 8;
constexpr int kKills = 5;

// One player's device: signed up once, then uploading ever more coins until told to stop.
class UploadingPlayer {
 public:
  explicit UploadingPlayer(int index) : name_("player" + std::to_string(index)) {}

  const std::string& Name() const { return name_; }
  int Acknowledged() const { return acknowledged_; }
  int Sent() const { return sent_; }

  bool SignUp(int port) {
    const httplib::Result reply =
        Client(port).Post("/pets/signup", httplib::Params{{"usernamePost", name_},
                                                          {"passwordPost", Md5("pw")},
                                                          {"emailPost", name_ + "@example.com"},
                                                          {"uDeviceID", "d-" + name_},
                                                          {"date", "today"}});
    if (!reply || !reply->has_header("Set-Cookie")) return false;
    const std::string header = reply->get_header_value("Set-Cookie");
    // Keeps only the name=value part before the first semicolon; the attributes after it do not
    // belong in a Cookie request header.
    cookie_ = header.substr(0, header.find(';'));
    return true;
  }

  // Each upload first fetches a token and sends it back decrypted as the key. A failed token
  // request just starts the loop again, so the thread outlives the kill and ends only when stop is
  // set.
  void UploadUntil(int port, const std::atomic<bool>& stop) {
    httplib::Client client = Client(port);
    while (!stop) {
      const httplib::Result token =
          client.Post("/pets/preconfg", {{"Cookie", cookie_}}, httplib::Params{{"username", name_}});
      if (!token || token->body == "error") {
        if (!token) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      const int coins = sent_ + 1;
      // Counted before the post, because a kill can come after the save is stored but before the
      // reply arrives; such a save must still count as sent.
      sent_ = coins;
      const httplib::Result stored = client.Post(
          "/pets/SavePlayerDataActual", {{"Cookie", cookie_}},
          httplib::Params{{"fname", name_},
                          {"data", SaveText(coins)},
                          {"gmv", "102.0"},
                          {"key", engine::crypto::DecryptReply(Setting("replyPassPhrase"), token->body)}});
      if (stored && stored->status == 200 && stored->body == "OK") acknowledged_ = coins;
    }
  }

  // A save of some tens of kilobytes, so a kill often lands inside a write.
  std::string SaveText(int coins) const {
    return engine::crypto::EncryptHexText(
        Setting("dataKey"), "{\"username\":\"" + name_ + "\",\"coins\":" + std::to_string(coins) +
                                ",\"pad\":\"" + std::string(30'000, 'p') + "\"}");
  }

  static std::string Setting(std::string_view key) {
    // Loaded once, on first use; C++ makes this initialisation safe when several upload threads
    // arrive together.
    static const engine::Settings settings = engine::Settings::LoadFile(kDevelopmentSettings);
    return settings.Get(key);
  }

 private:
  static httplib::Client Client(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10, 0);
    return client;
  }

  std::string name_;
  std::string cookie_;
  int sent_ = 0;
  int acknowledged_ = 0;
};

// The coins of the stored save, read with the server down; -1 for a save the player never sent.
int StoredCoins(Database& db, const UploadingPlayer& player) {
  const std::optional<StoredSave> save = SaveStore(db).Find(player.Name());
  // No save counts as 0, which passes only while the player has had nothing acknowledged.
  if (!save) return 0;
  const std::string plain = engine::crypto::DecryptHexText(UploadingPlayer::Setting("dataKey"), save->text);
  const std::size_t at = plain.find("\"coins\":");
  if (at == std::string::npos) return -1;
  const int coins = std::atoi(plain.c_str() + at + 8);
  // Building the whole text again catches a torn or mixed save that still has a readable coin
  // count. This relies on the encryption giving the same text for the same input.
  return coins <= player.Sent() && save->text == player.SaveText(coins) ? coins : -1;
}

TEST(ServerSaveKillTest, EveryAcknowledgedSaveSurvivesAKill) {
  TempFolder folder;
  const std::filesystem::path data = folder.Path() / "db";
  std::vector<UploadingPlayer> players;
  for (int i = 0; i < kPlayers; ++i) players.emplace_back(i);
  std::mt19937 random(7);
  for (int kill = 0; kill < kKills; ++kill) {
    ServerProcess process;
    const std::optional<int> port = process.StartOnFreePort(data);
    ASSERT_TRUE(port);
    // Players sign up only in the first round; later rounds reuse their cookies, so log-ins must
    // survive the kills too.
    if (kill == 0) {
      for (UploadingPlayer& player : players) ASSERT_TRUE(player.SignUp(*port));
    }
    std::atomic<bool> stop{false};
    std::vector<std::thread> uploads;
    for (UploadingPlayer& player : players) {
      uploads.emplace_back([&player, &stop, port] { player.UploadUntil(*port, stop); });
    }
    // Waits 300 to 799 ms, so the kills land at different points of the uploads; the fixed seed
    // repeats the same waits in each run.
    std::this_thread::sleep_for(std::chrono::milliseconds(300 + random() % 500));
    EXPECT_EQ(process.Stop(SIGKILL), -1);
    // Set only after the kill, so that uploads are still running when it strikes.
    stop = true;
    // The counters are plain ints written by the upload threads, so they may be read only after
    // the joins.
    for (std::thread& upload : uploads) upload.join();

    // Opened once the server process has ended, and closed at the end of the round before the next
    // one starts.
    Database db(DatabaseFile(data));
    for (const UploadingPlayer& player : players) {
      const int stored = StoredCoins(db, player);
      // With 12 acknowledged and 13 sent, a stored 12 or 13 passes and 11 is a lost save; -1 fails
      // even when nothing was acknowledged.
      EXPECT_GE(stored, player.Acknowledged()) << player.Name() << " after kill " << kill;
    }
    EXPECT_EQ(TextOf((*db.QueryOne("PRAGMA integrity_check"))[0]), "ok");
  }
  int answered = 0;
  int sent = 0;
  for (const UploadingPlayer& player : players) {
    // Without an acknowledged upload the checks above would pass without proving anything.
    EXPECT_GT(player.Acknowledged(), 0) << player.Name() << " had no upload answered";
    answered += player.Acknowledged();
    sent += player.Sent();
  }
  std::printf("%d kills: %d uploads sent, %d answered OK, none lost\n", kKills, sent, answered);
}

}  // namespace
}  // namespace server::testing
