// The account's background checks in a house scene: the minute version test on the game clock, the
// status answers as flags that stay set, the automatic and the pet uploads.
#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/time/frame_clock.h"
#include "engine/time/task.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/online/account/auto_back_up_save_data.h"
#include "game/online/account/player_ban.h"
#include "tests/game/online/account/account_house_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Checks the account's background requests from both sides: what reached the fake server, and what
// the GameManager flags, the stored save and the active scene show afterwards. A test queues its
// answers, opens the room, and starts the work by moving the game clock, calling the component or
// running a coroutine on it. Settle or WaitFor then steps frames so that replies arrive. Game time
// moves separately through RunGameSeconds, which is why a reply wait after it does not set off the
// next timer.
class AccountChecksTest : public AccountHouseTest {
 protected:
  // Moves the game clock on without frames, every timer on its second.
  void RunGameSeconds(double seconds) {
    PassTime(seconds);
    Clock().SetDelta(0);  // waiting for replies leaves the game clock where it is
  }
  // The cast is unchecked, so it relies on the fixture having started the runtime with a
  // ManualClock.
  engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(runtime->clock()); }
  // Dereferenced without a check: a room must be open before this or RunStep is used.
  AutoBackUpSaveData& Backup() { return *runtime->FindObjectOfType<AutoBackUpSaveData>(); }
  // The coroutine borrows the backup component as its host. Settle gives it a limited number of
  // frames, so one that waits on game time can still be pending on return.
  void RunStep(engine::Task step) {
    Backup().StartCoroutine(std::move(step));
    Settle();
  }
};

TEST_F(AccountChecksTest, TheVersionTestRunsEveryMinuteOfGameTimeWhileAPlayerIsLoggedIn) {
  OpenRoom();
  const double start = runtime->time().time;
  // Both waits are worked out from the start mark, not added up: the 120.05 below less the 60.05
  // already gone leaves 60, so small drifts do not pile up.
  RunGameSeconds(59 - (runtime->time().time - start));
  Settle();
  EXPECT_EQ(pets.Count("/pets/gameVersion2"), 0) << "none at 59 s";
  RunGameSeconds(1.05);
  EXPECT_TRUE(WaitFor([&] { return pets.Count("/pets/gameVersion2") == 1; })) << "one at 60 s";
  RunGameSeconds(120.05 - (runtime->time().time - start));
  EXPECT_TRUE(WaitFor([&] { return pets.Count("/pets/gameVersion2") == 2; })) << "one more at 120 s";
  // Gives a surplus request time to arrive before the count is read again.
  Settle();
  EXPECT_EQ(pets.Count("/pets/gameVersion2"), 2);
}

TEST_F(AccountChecksTest, WithoutAPlayerNoTimerCallAsksAnything) {
  OpenRoom();
  // Cleared after opening, because OpenRoom itself logs "ann" in.
  GameManager::Current().username.clear();
  // Long enough to pass the 60 s and 120 s marks of the version test.
  RunGameSeconds(125);
  Backup().LlamaCorrutinaChecaStatus();
  Backup().LlamaCorrutinaChecaDispositivo();
  Settle();
  EXPECT_TRUE(pets.Seen().empty());
}

TEST_F(AccountChecksTest, StatusAnswersSetTheirFlagsWhichStaySetWhateverComesLater) {
  // Answers for one path are used up in order: here the higher version first, then a lower one
  // that must not clear the flag.
  pets.Answer("/pets/gameVersion2", "103");
  pets.Answer("/pets/gameVersion2", "101.9");
  pets.Answer("/pets/playerstatus", "error");
  pets.Answer("/pets/playerstatus", "Error");
  pets.Answer("/pets/playerstatus", "OK");
  pets.Answer("/pets/uid", "ErrorUID");
  pets.Answer("/pets/uid", "OK");
  OpenRoom();
  GameManager& state = GameManager::Current();
  RunStep(PlayerBan::ChecaActualizaciones());
  EXPECT_TRUE(state.necesitaActualizar);
  RunStep(PlayerBan::ChecaActualizaciones());
  EXPECT_TRUE(state.necesitaActualizar);

  Backup().LlamaCorrutinaChecaStatus();
  Settle();
  EXPECT_FALSE(state.banStatus) << "only \"Error\" bans";
  // The first pass receives "Error" and raises the flag, the second receives "OK" and must leave
  // it raised.
  for (int i = 0; i < 2; ++i) {
    Backup().LlamaCorrutinaChecaStatus();
    Settle();
    EXPECT_TRUE(state.banStatus);
  }
  for (int i = 0; i < 2; ++i) {
    Backup().LlamaCorrutinaChecaDispositivo();
    Settle();
    EXPECT_TRUE(state.multipleDeviceDetected);
  }
  for (const auto& request : pets.Seen()) {
    if (request.path == "/pets/uid") {
      EXPECT_THAT(request.fields, ElementsAre("username", "uid"));
      EXPECT_EQ(request.values.at("uid"), GameServices::DeviceId());
    }
    if (request.path == "/pets/playerstatus") {
      EXPECT_THAT(request.fields, ElementsAre("username"));
    }
  }
}

TEST_F(AccountChecksTest, OnlyTheExactMailWordMeansNewGifts) {
  OpenRoom();
  GameManager& state = GameManager::Current();
  // The true row comes first: the same room serves the whole table, so the false rows also prove
  // that this flag is written anew by each check, unlike the status flags.
  const std::pair<const char*, bool> answers[] = {
      {"Tienes regalos nuevos", true}, {"Tienes regalos nuevos  ", false}, {"No", false}};
  for (const auto& [body, gifts] : answers) {
    pets.Answer("/pets/checkmailbox", body);
    RunStep(PlayerBan::CheckMailBox("ann"));
    EXPECT_EQ(state.tieneRegalosEnBandeja, gifts) << body;
    pets.Reset();
  }
}

TEST_F(AccountChecksTest, TheAutomaticUploadSendsFiveFieldsAfterItsTokenAndKeepsTheDeviceOnRefusal) {
  pets.Answer("/pets/SavePlayerDataActual", "Error al escribir archivo");
  OpenRoom();
  GameManager::Current().playerData = "saved text";
  const std::string before = StoredSave();
  Backup().LlamaCorrutinaEnviaPlayerData();
  ASSERT_TRUE(WaitFor([&] { return pets.Count("/pets/SavePlayerDataActual") == 1; }));
  const auto seen = pets.Seen();
  // Entry 0 is the request that fetched the token; the upload is entry 1.
  EXPECT_THAT(seen[1].fields, ElementsAre("fname", "data", "gmv", "bundleVersion", "key"));
  EXPECT_EQ(seen[1].values.at("data"), "saved text");
  EXPECT_EQ(seen[1].values.at("key"), testing::FakePetsServer::TokenNumber(1));
  // The count rises when the request arrives, so the refusal still has to be read before "nothing
  // changed" means anything.
  Settle();
  EXPECT_EQ(StoredSave(), before);
  EXPECT_EQ(runtime->ActiveScene().name(), "Room1");
}

TEST_F(AccountChecksTest, TheTokenFreeLogOutUploadWipesOnlyOnTheStoredWord) {
  for (const std::string body : {"PWNoMatch", "OK"}) {
    SCOPED_TRACE(body);
    pets.Answer("/pets/SavePlayerDataActual", body);
    OpenRoom();
    const std::string before = StoredSave();
    RunStep(UploadSaveDataDB::UploadSaveDataLogOut("ann", "saved text", "102.0"));
    EXPECT_EQ(pets.Count("/pets/SavePlayerDataActual"), 0) << "it waits two seconds first";
    // Crosses the coroutine's two-second wait, which RunStep left pending.
    RunGameSeconds(2.1);
    ASSERT_TRUE(WaitFor([&] { return pets.Count("/pets/SavePlayerDataActual") == 1; }));
    Settle();
    EXPECT_THAT(pets.Seen()[0].fields, ElementsAre("fname", "data", "gmv"));
    EXPECT_EQ(StoredSave(), body == "OK" ? "" : before);
    // Rebuilds the fixture for the next row. The loop has to end on SetUp, since the framework
    // runs its own TearDown after the test.
    TearDown();
    SetUp();
  }
}

TEST_F(AccountChecksTest, ThePetUploadSendsItsFourteenFieldsUnchanged) {
  OpenRoom();
  // Filled by position: the ninth value, "9", must come out as colorCejaPost and the last, "Pip",
  // as nombrePost.
  PetLookUpload look{"tok", "7", "3", "12", "12", "2", "False", "5", "9", "4", "1", "6", "ann", "Pip"};
  RunStep(UploadPetDB::ActualizaMascotaDB(look));
  ASSERT_EQ(pets.Count("/pets/uploadpet"), 1);
  const auto seen = pets.Seen();
  EXPECT_THAT(seen[0].fields, ElementsAre("hash", "cabezaPost", "bocaPost", "ojoPost", "pestanaPost",
                                          "cejaPost", "generoPost", "colorPost", "colorCejaPost", "orejaPost",
                                          "patronPost", "narizPost", "usernamePost", "nombrePost"));
  EXPECT_EQ(seen[0].values.at("colorCejaPost"), "9");
  EXPECT_EQ(seen[0].values.at("nombrePost"), "Pip");
}

}  // namespace
}  // namespace game
