// The set-up scene against the reference server: downloads, the cache, maintenance, a dead server, bans.
#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/crypto/hex_text.h"
#include "engine/platform/system_locale.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/user_preferences.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/items/catalogue/item_db.h"
#include "game/registry/game_start.h"
#include "server/lib/record_text.h"
#include "server/lib/storage_files.h"
#include "tests/e2e/support/online_game.h"
#include "tests/support/raw_zip.h"
#include "tests/support/screenshot_compare.h"

namespace e2e {
namespace {

using game::ItemDB;
using State = ItemDB::ChainState;

// The package files a start fetches, named as in the storage folder and in the request path. The
// tests count on there being nine, so a package added to the chain needs its name here and new
// expected counts below.
const char* const kPackages[] = {"banner", "loading", "data", "city",   "material",
                                 "icons",  "items",   "food", "clothes"};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Runs the real set-up scene against a server living in this same process, so a test can change
// the server's settings, storage or bans between two steps of the game. The app data folder lasts
// for the whole test, which is why a second StartGame finds the preferences and packages the first
// one left; a new test begins with empty folders.
class SetUpSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests delete and overwrite packages, so they work on a copy and leave the built storage
    // folder whole for the tests after them.
    std::filesystem::copy(
        std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33", storage_.path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ServeStorageCopy();
  }
  void TearDown() override {
    // The run is destroyed before the global state it works with is reset, and while the server
    // and the folders, which are fixture members, still exist.
    game_.reset();
    game::ResetRunState();
  }

  // The server reads the storage files from our copy, so a test may change the version record; a
  // restarted server starts on the copy, never swapping it under a running server.
  void ServeStorageCopy() {
    server::ServerContext& context = server_.server().Context();
    // The storage reader gets the server's own data key, the same one SetRecordValue encrypts
    // with, so an edited record can still be read.
    context.storage = server::StorageFiles(storage_.path(), context.secrets.dataKey);
    server_.SetStorageDir(storage_.path());
  }

  // Changes one value of the encrypted version record in the served copy. The key is given with
  // its colon, as in "data:", and the other values stay. No restart follows: the next fetch of the
  // record gets the new value.
  void SetRecordValue(const std::string& key, const std::string& value) {
    const std::string dataKey = server_.server().Context().secrets.dataKey;
    const std::filesystem::path file = storage_.path() / "bundleversionAndroid";
    // The record must be read in full before the next statement, because opening the file with
    // trunc empties it.
    const std::string record = engine::crypto::DecryptHexText(dataKey, ReadFile(file));
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << engine::crypto::EncryptHexText(dataKey, server::ReplaceRecordValue(record, key, value));
  }

  // A new run of the game on the same app data folder (its preferences and package cache); with a back
  // end that draws, its screen can be looked at.
  void StartGame(std::unique_ptr<engine::RenderBackend> backend = nullptr) {
    // Without this the assignment below would build the new run while the old one still lived,
    // with two games on one app data folder.
    game_.reset();
    game_ = std::make_unique<GameRun>(appData_.path(), server_.url(),
                                      std::move(backend));  // resets the run state first
    game_->Start(std::string(game::scenes::kEscenaCero));
    // The ItemDB belongs to the run, so the pointer from an earlier start is dead by now and has
    // to be looked up again.
    itemDb_ = game_->runtime().FindObjectOfType<ItemDB>();
    ASSERT_NE(itemDb_, nullptr);
    // Labels are appended across starts and never cleared here. A test that looks at the full list
    // of a later start clears percentages_ first.
    itemDb_->onPercentage = [this](const std::string& label) { percentages_.push_back(label); };
  }

  // Gives false when the state is not reached in time, so callers assert on the result before they
  // look at the screen.
  bool RunUntilState(State state, float seconds = 30) {
    return game_->RunUntil([&] { return itemDb_->state() == state; }, seconds);
  }

  // A missing object counts as not visible, just like one that is switched off itself or through a
  // parent.
  bool Visible(const char* name) {
    engine::GameObject* object = game_->runtime().Find(name);
    return object && object->activeInHierarchy();
  }

  std::string TextOf(const char* name) {
    engine::GameObject* object = game_->runtime().Find(name);
    engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }

  // Invokes the click handlers directly, with no pointer and no frame in between. What the handler
  // does at once can therefore be checked right after this call, before any new answer from the
  // server is handled.
  void PressRetry() {
    engine::GameObject* retry = game_->runtime().Find("Canvas/RetryButton");
    ASSERT_NE(retry, nullptr);
    retry->GetComponent<engine::Button>()->onClick().Invoke();
  }

  // Counts the server's own request lines, so a package taken from the cache adds nothing and
  // neither does a failed request. The version record is not in the list and is counted separately
  // where it matters.
  static int PackageDownloads(const engine::LogCapture& log) {
    int count = 0;
    for (const char* name : kPackages)
      count += log.Count(std::string("GET /storage/Android33/") + name + " 200");
    return count;
  }

  // The folders are declared before the server and the game because members are destroyed in
  // reverse order: the game goes first, then the server, then the folders both were using.
  TempFolder serverData_{"server"}, appData_{"app"}, storage_{"storage"};
  ReferenceServer server_{serverData_.path()};
  std::unique_ptr<GameRun> game_;
  ItemDB* itemDb_ = nullptr;
  std::vector<std::string> percentages_;
};

TEST_F(SetUpSceneTest, AFirstStartDownloadsEverythingAndASecondTakesItFromTheCache) {
  // The capture has to exist before the game starts, or the first requests would be missed.
  engine::LogCapture firstLog;
  StartGame();
  ASSERT_TRUE(RunUntilState(State::kComplete)) << itemDb_->percentage();
  // The labels name steps and do not simply rise: 5% comes before 2%. Other tests rely on which
  // step a label marks: a bad switch in the record stops at 5%, a bad city package at 10% and a
  // missing icons package at 60%.
  EXPECT_THAT(percentages_, ::testing::ElementsAre("5%", "2%", "3%", "8%", "10%", "50%", "60%", "70%", "80%",
                                                   "85%", "90%", "95%", "100%"));
  EXPECT_FLOAT_EQ(itemDb_->fill(), 1.0f);
  EXPECT_EQ(PackageDownloads(firstLog), 9);
  EXPECT_EQ(ItemDB::cityPath(), "City");
  EXPECT_NE(game::CurrentLanguage::ArchivoTarget().find('<'), std::string::npos);
  EXPECT_FALSE(ItemDB::Catalogue().itemData().empty());
  EXPECT_EQ(TextOf("Canvas/BundleVersionText"),
            "Theme version: " + game::GameManager::Current().bundleVersion);
  EXPECT_TRUE(Visible("Canvas/Banner"));
  EXPECT_FALSE(Visible("Canvas/Fondo"));
  EXPECT_FALSE(Visible("Canvas/RetryButton"));
  EXPECT_EQ(game::GameServices::Prefs().GetInt("ThemeVersion"),
            std::stoi(game::GameManager::Current().bundleVersion));
  // The identifier is drawn at random, so only its length can be checked. One that was never set
  // counts as length 0 and fails the lower bound.
  const std::size_t session = game::GameManager::Current().gameSession.value_or("").size();
  EXPECT_GE(session, 5u);
  EXPECT_LE(session, 14u);
  EXPECT_TRUE(game::GameManager::Current().nuevoIngreso);
  // The device check's "0" repeats the completion; the routing moves on and "Database" stays.
  ASSERT_TRUE(game_->RunUntil([&] { return percentages_.size() == 15; }, 10));
  // The chain gave 13 labels, ending in 95% and 100%; the repeated completion adds the same two,
  // which makes 15 and this ending.
  EXPECT_EQ(std::vector<std::string>(percentages_.end() - 4, percentages_.end()),
            (std::vector<std::string>{"95%", "100%", "95%", "100%"}));
  EXPECT_TRUE(itemDb_->userPrefs && itemDb_->userPrefs->enabled());
  EXPECT_TRUE(game_->RunUntil([&] { return game_->ActiveScene() != game::scenes::kEscenaCero; }, 10));
  EXPECT_EQ(game_->runtime().FindObjectOfType<ItemDB>(), itemDb_);
  EXPECT_NE(game_->runtime().Find("Database"), nullptr);

  engine::LogCapture secondLog;
  percentages_.clear();
  StartGame();
  ASSERT_TRUE(RunUntilState(State::kComplete));
  EXPECT_EQ(PackageDownloads(secondLog), 0);
  // The record is fetched even when the packages are cached, since its versions decide whether the
  // cached ones may still be used.
  EXPECT_EQ(secondLog.Count("GET /storage/Android33/bundleversionAndroid 200"), 1);
  EXPECT_EQ(percentages_.back(), "100%");
}

// The city package as downloaded: its first scene opens as the city with its own pictures.
TEST_F(SetUpSceneTest, TheDownloadedCityPackageOpensAsTheCity) {
  StartGame();
  ASSERT_TRUE(RunUntilState(State::kComplete)) << itemDb_->percentage();
  engine::Runtime& runtime = game_->runtime();
  runtime.LoadScene(ItemDB::cityPath());
  ASSERT_TRUE(runtime.RunUntil([&] { return runtime.ActiveScene().name() == game::scenes::kCity; }, 60));
  runtime.RunFrames(2);
  for (const char* name : {"CityMap", "BuildingClothes", "BuildingHome", "Palm"}) {
    engine::GameObject* object = runtime.Find(name);
    ASSERT_NE(object, nullptr) << name;
    const auto* picture = object->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr) << name;
    // A renderer can hold a sprite that is only a placeholder, so finding the object and its
    // renderer does not yet prove that the picture came out of the package.
    EXPECT_FALSE(picture->sprite()->isPlaceholder()) << name << " shows no picture of the package";
  }
}

TEST_F(SetUpSceneTest, ARaisedDataVersionClearsTheCacheAndDownloadsAgain) {
  StartGame();
  ASSERT_TRUE(RunUntilState(State::kComplete));
  // If the record began at 7, the first start stores 7 and the raised record makes that 8. Going
  // back to 7 then leaves the stored 8 alone.
  const int before = std::stoi(game::GameManager::Current().bundleVersion);

  // Only the data version goes up, yet nine packages are expected again: a higher number clears
  // the whole cache, not just the entry of the data package.
  SetRecordValue("data:", std::to_string(before + 1));
  engine::LogCapture log;
  StartGame();
  ASSERT_TRUE(RunUntilState(State::kComplete));
  EXPECT_EQ(PackageDownloads(log), 9);
  EXPECT_EQ(game::GameServices::Prefs().GetInt("ThemeVersion"), before + 1);

  // A lower version clears nothing and leaves the stored number; only the data package, not cached under
  // that version any more, comes again.
  SetRecordValue("data:", std::to_string(before));
  engine::LogCapture lower;
  StartGame();
  ASSERT_TRUE(RunUntilState(State::kComplete));
  EXPECT_EQ(PackageDownloads(lower), 1);
  EXPECT_EQ(lower.Count("GET /storage/Android33/data 200"), 1);
  EXPECT_EQ(game::GameServices::Prefs().GetInt("ThemeVersion"), before + 1);
}

TEST_F(SetUpSceneTest, MaintenanceShowsItsMessageAndRetryFetchesTheRecordAgain) {
  server_.server().Context().operatorSettings.SetMaintenance(true);
  StartGame();
  ASSERT_TRUE(RunUntilState(State::kMaintenance));
  // The chain stopped right after the record was read, before any package step gave its label.
  EXPECT_EQ(itemDb_->percentage(), "5%");
  EXPECT_TRUE(game::GameManager::Current().nubes);  // switches before "status:" are set
  EXPECT_EQ(TextOf("Canvas/ErrorText/ErrorDownloadingText"), "Under maintenance, please come back later.");
  EXPECT_EQ(TextOf("Canvas/RetryButton/ButtonRetryText"), "Retry");
  EXPECT_TRUE(Visible("Canvas/RetryButton"));
  EXPECT_FALSE(Visible("Canvas/BundleVersionText"));
  EXPECT_FALSE(Visible("Canvas/RightsReservedText"));
  game_->RunFor(1);
  EXPECT_EQ(itemDb_->state(), State::kMaintenance);  // nothing retries by itself

  server_.server().Context().operatorSettings.SetMaintenance(false);
  PressRetry();
  // These two hold straight after the press, before the record has come back: the handler itself
  // hides the button and brings the rights text back.
  EXPECT_FALSE(Visible("Canvas/RetryButton"));
  EXPECT_TRUE(Visible("Canvas/RightsReservedText"));
  ASSERT_TRUE(RunUntilState(State::kComplete));
}

TEST_F(SetUpSceneTest, ADeadServerShowsTheErrorAndRetryRecoversWhenItIsBack) {
  // Stopped before the start, so that not even the version record can be fetched.
  server_.Stop();
  StartGame();
  ASSERT_TRUE(RunUntilState(State::kError));
  EXPECT_THAT(TextOf("Canvas/ErrorText/ErrorDownloadingText"),
              ::testing::HasSubstr("Error while downloading"));
  EXPECT_TRUE(Visible("Canvas/RetryButton"));
  EXPECT_TRUE(Visible("Canvas/ErrorText"));
  EXPECT_EQ(TextOf("Canvas/CheckingForUpdates"), "");

  // The server returns on the same port, so the address the running game was given at its start is
  // good again.
  server_.Restart();
  PressRetry();
  ASSERT_TRUE(RunUntilState(State::kComplete));
  EXPECT_FALSE(Visible("Canvas/ErrorText"));
  EXPECT_EQ(percentages_.back(), "100%");
}

TEST_F(SetUpSceneTest, APackageThatFailsMidwayTakesTheErrorRoadAndRetryUnloadsWhatWasKept) {
  // The chain now fails at the icons, after the data package has been loaded and kept, which gives
  // the retry something to unload.
  std::filesystem::remove(storage_.path() / "icons");
  StartGame();
  ASSERT_TRUE(RunUntilState(State::kError));
  EXPECT_EQ(itemDb_->percentage(), "60%");
  ASSERT_TRUE(ItemDB::data());
  // A weak pointer, because a strong one held here would itself keep the old package alive and
  // spoil the check after the retry.
  const std::weak_ptr<engine::assets::Package> data = ItemDB::data();
  // An item built before the retry must not keep assets of the packages the retry unloads.
  const int id = ItemDB::Catalogue().itemData().at(0).id;
  // The item can be built although the icons never arrived, so the catalogue now holds an item
  // made during the failed attempt.
  ASSERT_NE(ItemDB::Catalogue().InitDatabaseItem(id), nullptr);

  std::filesystem::copy(std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33" / "icons",
                        storage_.path() / "icons");
  PressRetry();
  // Checked before any frame runs, so the new download cannot have put a package back yet. The old
  // one may be freed, or still be held somewhere as long as its contents are unloaded.
  EXPECT_TRUE(data.expired() || !data.lock()->loaded());
  EXPECT_FALSE(ItemDB::Catalogue().ChecaSiExisteEnDatabase(id));
  ASSERT_TRUE(RunUntilState(State::kComplete));
  EXPECT_TRUE(ItemDB::data() && ItemDB::data()->loaded());
  EXPECT_NE(ItemDB::Catalogue().InitDatabaseItem(id), nullptr);
}

// The error road leaves the loading picture on screen: the message and the retry button must stay readable.
TEST_F(SetUpSceneTest, TheErrorMessageSitsOnItsOwnPanelOverTheLoadingPicture) {
  std::filesystem::remove(storage_.path() / "icons");
  // The reference picture is in English, so the language must not depend on the machine. The
  // override outlives the run, which is why the test lifts it at the end.
  engine::OverrideSystemLanguage(engine::SystemLanguage::kEnglish);
  engine::Screen::SetSize(540, 960);
  auto backend = engine::SdlRenderBackend::Offscreen(540, 960);
  // The run takes ownership of the back end, so this plain pointer is kept for the comparison and
  // is good only while game_ lives.
  engine::SdlRenderBackend* sdl = backend.get();
  StartGame(std::move(backend));
  ASSERT_TRUE(RunUntilState(State::kError));
  ASSERT_FALSE(Visible("Canvas/Fondo"));  // the loading picture took its place
  // One more frame, so that the picture compared is drawn after the error state was reached.
  game_->runtime().Step();
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "set_up_error_english"));
  engine::OverrideSystemLanguage(std::nullopt);
}

// A package whose manifest holds a value of another JSON type stops the chain on the error road, the
// game keeps running, and a retry once the server has the right package again completes.
TEST_F(SetUpSceneTest, APackageWithAWrongManifestTypeTakesTheErrorRoad) {
  std::ofstream(storage_.path() / "city", std::ios::binary | std::ios::trunc)
      << test_support::PackageWithWrongManifestType();
  engine::LogCapture log;
  StartGame();
  ASSERT_TRUE(RunUntilState(State::kError));
  // The label is still that of the city step, so the chain did not go on to the packages after it.
  EXPECT_EQ(itemDb_->percentage(), "10%");
  EXPECT_TRUE(Visible("Canvas/RetryButton"));
  EXPECT_THAT(TextOf("Canvas/ErrorText/ErrorDownloadingText"),
              ::testing::HasSubstr("Error while downloading"));
  EXPECT_GE(log.Count("damaged"), 1);
  EXPECT_FALSE(ItemDB::cityScene());

  // The damaged file is still in place here, unlike a removed package, so the copy must be told to
  // overwrite it.
  std::filesystem::copy(std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33" / "city",
                        storage_.path() / "city", std::filesystem::copy_options::overwrite_existing);
  PressRetry();
  ASSERT_TRUE(RunUntilState(State::kComplete));
  EXPECT_EQ(ItemDB::cityPath(), "City");
}

// Two entries of the package cache swapped (a readable package under another package's address): each
// fails its kind's checks, is dropped and downloaded again, and the start completes as before.
TEST_F(SetUpSceneTest, SwappedCacheEntriesAreDroppedAndFetchedAgain) {
  StartGame();
  ASSERT_TRUE(RunUntilState(State::kComplete));
  engine::assets::PackageCache& cache = game::GameServices::Packages();
  // An entry's place in the cache follows from the package's address and version, so exchanging
  // two files puts each package under the other's address.
  const auto entryOf = [&](const ItemDB::PackageHandle& package) {
    return cache.EntryPath(package->url(), package->version());
  };
  // Each pair joins packages of different kinds. The files themselves are undamaged, so only a
  // check of what a package holds can notice the swap.
  const std::vector<std::pair<ItemDB::PackageHandle, ItemDB::PackageHandle>> swaps = {
      {ItemDB::data(), ItemDB::cityScene()}, {ItemDB::materials(), ItemDB::itemIcons()}};
  for (const auto& [one, other] : swaps) {
    // Three renames by way of a spare name, since renaming one file straight onto the other would
    // destroy it.
    const std::filesystem::path a = entryOf(one), b = entryOf(other), aside = a.string() + ".aside";
    std::filesystem::rename(a, aside);
    std::filesystem::rename(b, a);
    std::filesystem::rename(aside, b);
  }
  // Two pairs make four wrong entries, hence four drops and four downloads on the first start.
  // None on the second shows that the fresh copies were stored in their proper places.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "the start after the swap" : "the start after that");
    engine::LogCapture log;
    StartGame();
    ASSERT_TRUE(RunUntilState(State::kComplete)) << itemDb_->percentage();
    EXPECT_EQ(PackageDownloads(log), start == 0 ? 4 : 0);
    EXPECT_EQ(log.Count("a cached package failed its checks and is fetched again"), start == 0 ? 4 : 0);
    EXPECT_EQ(ItemDB::cityPath(), "City");
    EXPECT_FALSE(ItemDB::Catalogue().itemData().empty());
  }
}

// What the game downloads is bounded: a small package that claims a huge picture or inflates past its
// entry cap is a damaged download on the error road, is not kept, and a retry with a good package
// completes.
TEST_F(SetUpSceneTest, PackagesPastTheirCapsAreDamagedDownloadsOnTheErrorRoad) {
  // The manifest is well formed and asks for a small 8 x 8 sprite, so what gets the package
  // refused is the content of n.png.
  const std::string manifest =
      R"({"format":"pethouse-package","version":1,"assets":[{"name":"n","kind":"sprite","file":"n.png",)"
      R"("rect":[0,0,8,8],"pivot":[0.5,0.5]}]})";
  // The length of 16 is needed because the text holds zero bytes, at which a plain C string would
  // end: 8 bytes of PNG signature, 4 of chunk length (13) and the 4 letters IHDR.
  std::string hugePicture("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // Appends width and height with the high byte first, as PNG stores them: 40000 is 0x9c40, so
  // each side becomes the bytes 00 00 9c 40.
  for (std::uint32_t side : {40000u, 40000u})
    for (int shift = 24; shift >= 0; shift -= 8) hugePicture += static_cast<char>((side >> shift) & 0xff);
  // Zeros fill the rest, so about 70 KB of file claims 1.6 billion pixels.
  hugePicture += std::string(70000, '\0');
  // Each case names the text its own limit leaves in the log, so a package refused for another
  // reason does not pass. The second entry is 65 MiB of zeros (65 << 20), which packs down to very
  // little.
  const struct {
    const char* what;
    std::string package;
    const char* logged;
  } cases[] = {
      {"a picture header claiming 40000 x 40000",
       test_support::RawZip({{"manifest.json", manifest}, {"n.png", hugePicture}}), "40000 x 40000"},
      {"an entry inflating past its cap",
       test_support::RawZip({{"manifest.json", manifest}, {"n.png", std::string(65u << 20, '\0')}}),
       "larger than any package entry"},
  };
  const std::filesystem::path icons = storage_.path() / "icons";
  // The cases share one app data folder. The second can log its own reason only if the first
  // case's package was not kept in the cache.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(icons, std::ios::binary | std::ios::trunc) << c.package;
    engine::LogCapture log;
    StartGame();
    ASSERT_TRUE(RunUntilState(State::kError));
    EXPECT_EQ(itemDb_->percentage(), "60%");
    EXPECT_TRUE(Visible("Canvas/RetryButton"));
    EXPECT_GE(log.Count("damaged"), 1);
    EXPECT_GE(log.Count(c.logged), 1);
    EXPECT_FALSE(ItemDB::itemIcons());
  }
  std::filesystem::copy(std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33" / "icons", icons,
                        std::filesystem::copy_options::overwrite_existing);
  // The game of the last case is still waiting on its error screen, so this retry recovers that
  // run without a new start.
  PressRetry();
  ASSERT_TRUE(RunUntilState(State::kComplete));
}

// Records the encrypter would never write still end on the message and the retry button, never on a
// silent screen.
TEST_F(SetUpSceneTest, AFaultyRecordTakesTheErrorRoad) {
  // The first two cases damage one value each: a switch that is neither on nor off, and a version
  // that is not a number. The null key stands for a record file with nothing in it.
  const struct {
    const char* key;
    const char* value;
    const char* lastPercentage;
  } cases[] = {{"nubes:", "maybe", "5%"}, {"city:", "x", "10%"}, {nullptr, nullptr, ""}};
  // Kept so that each case begins from the good record and holds just its own fault.
  const std::string original = ReadFile(storage_.path() / "bundleversionAndroid");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key ? c.key : "empty record");
    std::ofstream(storage_.path() / "bundleversionAndroid", std::ios::binary | std::ios::trunc) << original;
    if (c.key)
      SetRecordValue(c.key, c.value);
    else
      std::ofstream(storage_.path() / "bundleversionAndroid", std::ios::binary | std::ios::trunc);
    percentages_.clear();
    StartGame();
    ASSERT_TRUE(RunUntilState(State::kError));
    // With the empty record the chain fails before it reports a label, so an empty list is read as
    // "" and matches.
    EXPECT_EQ(percentages_.empty() ? "" : percentages_.back(), std::string(c.key ? c.lastPercentage : ""));
    EXPECT_TRUE(Visible("Canvas/RetryButton"));
    EXPECT_TRUE(Visible("Canvas/ErrorText"));
  }
}

// The check runs beside the routing; here its "1" arrives once the next scene has loaded.
TEST_F(SetUpSceneTest, ABanArrivingAfterTheRoutingStillWipesTheLocalAccount) {
  StartGame();
  ASSERT_TRUE(RunUntilState(State::kComplete));
  ASSERT_TRUE(game_->RunUntil([&] { return game_->ActiveScene() != game::scenes::kEscenaCero; }, 10));
  // Gives the first check time to answer, so that the ban seen later can only come from the second
  // one.
  game_->RunFor(1);
  EXPECT_FALSE(game::GameManager::Current().dispositivoBaneado);  // the first check said "0"
  // Puts local data in place for the ban to remove. The user preferences file must already exist
  // from the start itself, or finding it gone later would prove nothing.
  game::GameServices::Prefs().SetString("SaveData", "something");
  ASSERT_TRUE(game::GameServices::Data().WriteText("/Data/GameSaveData.json", "{}"));
  ASSERT_TRUE(game::GameServices::Data().Exists("/Data/GameUserPrefs.json"));

  server_.server().Context().deviceBans.Ban(game::GameServices::DeviceId(), 0);
  // The check is started by hand on the ItemDB, which outlives the change of scene and so can
  // still run the coroutine.
  itemDb_->StartCoroutine(itemDb_->ChecaBaneoDispositivo(game::GameServices::DeviceId()));
  ASSERT_TRUE(game_->RunUntil([] { return game::GameManager::Current().dispositivoBaneado; }, 10));
  // The flags alone are not enough: the stored save and both data files must be gone as well.
  EXPECT_TRUE(game::GameManager::Current().banStatus);
  EXPECT_FALSE(game::GameServices::Prefs().HasKey("SaveData"));
  EXPECT_FALSE(game::GameServices::Data().Exists("/Data/GameSaveData.json"));
  EXPECT_FALSE(game::GameServices::Data().Exists("/Data/GameUserPrefs.json"));
}

}  // namespace
}  // namespace e2e
