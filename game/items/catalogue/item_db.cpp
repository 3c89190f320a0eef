// The set-up chain: version record, ten package steps, completion and device check, with the error road.
#include "game/items/catalogue/item_db.h"

#include <array>
#include <exception>

#include "engine/assets/package_archive.h"
#include "engine/base/log.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/net/http_await.h"
#include "engine/net/http_request.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/number_parse.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/scenes/user_preferences.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/morvel_crypto.h"
#include "game/core/state/run_random.h"
#include "game/core/state/run_state.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/version_record.h"

namespace game {
namespace {

using engine::assets::AssetKind;
using engine::assets::PackageResult;

// GenerateGS draws an index below this text's size, so characters can be added or removed here
// without touching the drawing code.
constexpr std::string_view kRunIdAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
// The ban branch of ChecaBaneoDispositivo deletes these two files; wiping the preferences and
// cookies is a separate call there.
constexpr std::string_view kSaveFile = "/Data/GameSaveData.json";
constexpr std::string_view kPrefsFile = "/Data/GameUserPrefs.json";

// A label the scene leaves unset is skipped, so the chain also runs with part of the screen
// missing.
void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

// Switches the whole object that carries the component, so whatever else sits on that object
// disappears and returns with it.
template <class T>
void Show(const engine::Ref<T>& component, bool visible) {
  if (component) component->gameObject().SetActive(visible);
}

// "Scenes/City.scene" -> "City".
std::string SceneNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  const std::size_t dot = path.find_last_of('.');
  // The last dot counts, so "City.v2.scene" gives "City.v2". A name that starts with its single
  // dot, such as ".scene", stays whole instead of becoming empty.
  if (dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
  return std::string(path);
}

// The slash before the folder is added here, so the endpoint is expected without one at its end:
// "banner" becomes the endpoint followed by "/Android33/banner".
std::string StorageAddress(std::string_view name) {
  return GameSettings::StorageEndpoint() + "/Android33/" + std::string(name);
}

}  // namespace

// The part of the run state behind ItemDB's static accessors. The asset source gets a function
// instead of the handles themselves, because no package is loaded yet at construction and a retry
// replaces the handles; the function must not be called from the constructor, since the accessors
// it uses look up this same object.
struct ItemDB::Kept {
  Kept() {
    catalogue.SetAssetSource(std::make_shared<ItemAssetSource>([] {
      return ItemPackages{ItemDB::itemIcons(), ItemDB::materials(), ItemDB::bundleDecoration(),
                          ItemDB::bundleFood(), ItemDB::bundleClothes()};
    }));
  }
  std::string playerBanCheckerURL, version, cityPath;
  PackageHandle bannerImg, loadingBundle, data, cityScene, materials, itemIcons, bundleDecoration, bundleFood,
      bundleClothes;
  ItemCatalogue catalogue;
};

// Looks up the current run state on each call. The accessors below go through here, so packages
// and catalogue belong to the run and not to one ItemDB object.
ItemDB::Kept& ItemDB::Run() {
  return RunState::Current().Get<Kept>();
}
std::string& ItemDB::playerBanCheckerURL() {
  return Run().playerBanCheckerURL;
}
std::string& ItemDB::version() {
  return Run().version;
}
std::string& ItemDB::cityPath() {
  return Run().cityPath;
}
ItemCatalogue& ItemDB::Catalogue() {
  return Run().catalogue;
}
ItemDB::PackageHandle& ItemDB::bannerImg() {
  return Run().bannerImg;
}
ItemDB::PackageHandle& ItemDB::loadingBundle() {
  return Run().loadingBundle;
}
ItemDB::PackageHandle& ItemDB::data() {
  return Run().data;
}
ItemDB::PackageHandle& ItemDB::cityScene() {
  return Run().cityScene;
}
ItemDB::PackageHandle& ItemDB::materials() {
  return Run().materials;
}
ItemDB::PackageHandle& ItemDB::itemIcons() {
  return Run().itemIcons;
}
ItemDB::PackageHandle& ItemDB::bundleDecoration() {
  return Run().bundleDecoration;
}
ItemDB::PackageHandle& ItemDB::bundleFood() {
  return Run().bundleFood;
}
ItemDB::PackageHandle& ItemDB::bundleClothes() {
  return Run().bundleClothes;
}

// Start does not call this. The addresses and keys have to be in place before the chain runs,
// since its first request already uses bundleVersionURL and its reply is decrypted with key. The
// ban checker's address goes to the run state, while the others stay in this object.
void ItemDB::ApplyDeploymentSettings() {
  bundleVersionURL = StorageAddress("bundleversionAndroid");
  bannerURL = StorageAddress("banner");
  loadingURL = StorageAddress("loading");
  dataURL = StorageAddress("data");
  cityURL = StorageAddress("city");
  MaterialsURL = StorageAddress("material");
  ItemIconsURL = StorageAddress("icons");
  BundleDecorationURL = StorageAddress("items");
  BundleFoodURL = StorageAddress("food");
  BundleClothesURL = StorageAddress("clothes");
  playerBanCheckerURL() = GameSettings::PetsUrl("chdev");
  password = GameSettings::SecondReplyPassPhrase();
  key = GameSettings::DataKey();
  keyVolc = GameSettings::SecondDataKey();
}

void ItemDB::Start() {
  GenerateGS(5, 15);
  GameManager::Current().nuevoIngreso = true;
  if (runtime()) runtime()->DontDestroyOnLoad(gameObject());
  // Chosen before the first status text is shown, because the Switch methods read their words from
  // texts_.
  texts_ = LoadingTextsFor(engine::CurrentSystemLanguage());
  SwitchCheckingForUpdates();
  // Looked up before the chain starts, because ConstruyeItemDatabase enables this component at the
  // end and merely logs a warning when there is none.
  if (runtime()) userPrefs = runtime()->FindObjectOfType<UserPreferences>();
  StartCoroutine("DownloadBundlesVersion", DownloadBundlesVersion());
}

// Appends random characters to the run's session text and does not replace it: a session "abc"
// with a drawn count of 6 ends up 9 characters long. Calling it again therefore makes the text
// longer.
void ItemDB::GenerateGS(int minCharAmount, int maxCharAmount) {
  auto& random = RunRandom();
  // value_or makes its copy of the old text before emplace destroys the old value, so existing
  // text survives and a missing session becomes an empty string to append to.
  std::string& session =
      GameManager::Current().gameSession.emplace(GameManager::Current().gameSession.value_or(""));
  const int count = random.Int(minCharAmount, maxCharAmount);
  for (int i = 0; i < count; ++i)
    session +=
        kRunIdAlphabet[static_cast<std::size_t>(random.Int(0, static_cast<int>(kRunIdAlphabet.size())))];
}

// ---- the chain ----

engine::Task ItemDB::DownloadBundlesVersion() {
  // A retry arrives here with kError or kMaintenance left over from the previous attempt.
  state_ = ChainState::kRunning;
  SwitchCheckingForUpdates();
  const engine::HttpReply reply = co_await GameServices::Http().GetAsync(bundleVersionURL);
  if (!reply.Ok()) {
    ErrorRoad("the content version record could not be fetched: " +
              std::string(engine::TransportErrorName(reply.error)));
    co_return;
  }
  // A successful transfer can still carry no text; catching that here gives it a log line of its
  // own instead of a decryption error.
  if (reply.body.empty()) {
    ErrorRoad("the content version record came back empty");
    co_return;
  }
  // The decrypted record is kept for the run, because each package step later looks up its own
  // version in it by key. A failed decryption ends on the error road and does not escape from the
  // task.
  try {
    version() = DecryptFromHexText(reply.body, key);
  } catch (const std::exception& e) {
    ErrorRoad(std::string("the content version record cannot be read: ") + e.what());
    co_return;
  }
  SetPercentage("5%");
  GameManager& manager = GameManager::Current();
  // The manager is passed along for the reading, and its bundleVersion is used further down for
  // the label and the cache decision, so neither may move above this call.
  const VersionRecordReading reading = ReadVersionRecord(version(), manager);
  if (!reading.Ok()) {
    ErrorRoad("the content version record has a bad switch " + reading.badKey);
    co_return;
  }
  // Maintenance ends the chain before any package is requested. The screen is set as on the error
  // road but with the maintenance text, and a separate state lets callers tell the two apart.
  if (reading.maintenance) {
    SetStatus("");
    Show(bundleVersionText, false);
    SwitchMantenimiento();
    SwitchRetryButton();
    Show(errorText, true);
    Show(retryButton, true);
    state_ = ChainState::kMaintenance;
    engine::Log::Info("the content is under maintenance");
    StopAllCoroutines();
    co_return;
  }
  SetLabel(bundleVersionText, "Theme version: " + manager.bundleVersion);
  // A version text that is not a number counts as 0 here. Clearing the cache has to come before
  // ReadPackagesAhead, which would otherwise start reading packages that are about to be dropped.
  if (ApplyThemeVersion(engine::text::ParseIntOrZero(manager.bundleVersion), GameServices::Prefs())) {
    engine::Log::Info("content version " + manager.bundleVersion + ": the package cache is cleared");
    GameServices::Packages().ClearAll();
  }
  SetFill(0.05f);
  ReadPackagesAhead();
  StartCoroutine("DownloadBanner", DownloadBanner());
}

namespace {
// Where a step shows its label and fill against its own work.
enum class Progress { kAfterWork, kBeforeWork, kFillBeforeWork };

// What a package of each kind must hold; a cached package without it is another one (two cache entries
// swapped, say) and is fetched again.
bool HoldsBanner(const engine::assets::Package& package) {
  return package.archive().Find("Banner", AssetKind::kTexture) != nullptr;
}
// Resources.txt is the file ReadDataFiles cannot do without, so a cached package lacking it is
// replaced before the data step's work begins.
bool HoldsCatalogue(const engine::assets::Package& package) {
  return package.archive().Find("Resources.txt", AssetKind::kText) != nullptr;
}
// The kind is a template parameter so that each use is a plain function whose address fits the
// holdsItsKind column of the step table.
template <AssetKind kind>
bool HoldsAny(const engine::assets::Package& package) {
  return !package.archive().Names(kind).empty();
}
}  // namespace

// One row of the step table. The address and the work are member pointers because the table is
// static and shared, while the values they lead to belong to the ItemDB object running the chain.
struct ItemDB::PackageStep {
  const char* task;  // the step's task name
  std::string ItemDB::*url;
  // Ends in a colon as in the record; TakePackage cuts off that last character for its message, so
  // a key without it would lose a letter.
  const char* versionKey;
  bool waitsForCache;         // the downloading text and the wait for the package cache first
  bool verifyingText;         // the verifying text once the package is there
  // Points into Kept, so the package outlives the step and can be reached through the static
  // accessors.
  PackageHandle Kept::*kept;  // none: only the request's error counts
  const char* label;
  float fill;
  Progress progress;
  // A returned text is the reason the step failed; an empty optional lets the chain go on.
  std::optional<std::string> (ItemDB::*work)();          // none for the steps that only keep their package
  float pauseSeconds;                                    // before the next step starts
  bool (*holdsItsKind)(const engine::assets::Package&);  // none: the step takes any package
};

// The ten package steps in chain order.
const std::array<ItemDB::PackageStep, 10>& ItemDB::PackageSteps() {
  // Row order is chain order. The language step must follow the data step, whose kept package it
  // reads, and the clothes step must stay last because its work completes the set-up. Banner and
  // loading share one version key, so a new number in the record applies to both. Labels need not
  // rise: after the 5% of the version record the banner step shows 2%, then 3% and 8% follow.
  static const std::array<PackageStep, 10> steps{{
      {"DownloadBanner", &ItemDB::bannerURL, "banner:", false, false, &Kept::bannerImg, "2%", 0.02f,
       Progress::kAfterWork, &ItemDB::ShowBannerStep, 1, &HoldsBanner},
      {"DownloadLoading", &ItemDB::loadingURL, "banner:", false, false, &Kept::loadingBundle, "3%", 0.03f,
       Progress::kAfterWork, &ItemDB::ShowLoadingStep, 2, &HoldsAny<AssetKind::kTemplate>},
      {"DescargarDataBundle", &ItemDB::dataURL, "data:", true, true, &Kept::data, "8%", 0.08f,
       Progress::kBeforeWork, &ItemDB::ReadDataStep, 0, &HoldsCatalogue},
      {"DownloadLanguage", &ItemDB::dataURL, "data:", true, false, nullptr, "10%", 0.1f,
       Progress::kBeforeWork, &ItemDB::ReadLanguageStep, 0, nullptr},
      {"DescargarCityBundle", &ItemDB::cityURL, "city:", true, true, &Kept::cityScene, "50%", 0.5f,
       Progress::kFillBeforeWork, &ItemDB::ReadCityStep, 0, &HoldsAny<AssetKind::kScene>},
      {"DescargarMateriales", &ItemDB::MaterialsURL, "materials:", true, true, &Kept::materials, "60%", 0.6f,
       Progress::kAfterWork, nullptr, 0, &HoldsAny<AssetKind::kMaterial>},
      {"DescargarItemIcons", &ItemDB::ItemIconsURL, "icons:", true, true, &Kept::itemIcons, "70%", 0.7f,
       Progress::kAfterWork, nullptr, 0, &HoldsAny<AssetKind::kSprite>},
      {"DescargarBundleDecoration", &ItemDB::BundleDecorationURL, "decoration:", true, true,
       &Kept::bundleDecoration, "80%", 0.8f, Progress::kAfterWork, nullptr, 0,
       &HoldsAny<AssetKind::kTemplate>},
      {"DescargarBundleFood", &ItemDB::BundleFoodURL, "food:", true, true, &Kept::bundleFood, "85%", 0.85f,
       Progress::kAfterWork, nullptr, 0, &HoldsAny<AssetKind::kTemplate>},
      {"DescargarBundleClothes", &ItemDB::BundleClothesURL, "clothes:", true, true, &Kept::bundleClothes,
       "90%", 0.9f, Progress::kBeforeWork, &ItemDB::CompleteStep, 0, &HoldsAny<AssetKind::kTemplate>},
  }};
  return steps;
}

// This method and the nine after it start the chain at a fixed row, and RunPackageStep then
// carries on to the rows behind it. The numbers must be changed together with the table's order.
engine::Task ItemDB::DownloadBanner() {
  return RunPackageStep(0);
}
engine::Task ItemDB::DownloadLoading() {
  return RunPackageStep(1);
}
engine::Task ItemDB::DescargarDataBundle() {
  return RunPackageStep(2);
}
engine::Task ItemDB::DownloadLanguage() {
  return RunPackageStep(3);
}
engine::Task ItemDB::DescargarCityBundle() {
  return RunPackageStep(4);
}
engine::Task ItemDB::DescargarMateriales() {
  return RunPackageStep(5);
}
engine::Task ItemDB::DescargarItemIcons() {
  return RunPackageStep(6);
}
engine::Task ItemDB::DescargarBundleDecoration() {
  return RunPackageStep(7);
}
engine::Task ItemDB::DescargarBundleFood() {
  return RunPackageStep(8);
}
engine::Task ItemDB::DescargarBundleClothes() {
  return RunPackageStep(9);
}

void ItemDB::ReadPackagesAhead() {
  for (const PackageStep& step : PackageSteps()) {
    // A missing version is passed over silently here; FetchPackage reports it when the step's turn
    // comes.
    const std::optional<int> packageVersion = PackageVersion(version(), step.versionKey);
    if (packageVersion) GameServices::Packages().ReadAhead(this->*step.url, *packageVersion);
  }
}

engine::Task ItemDB::RunPackageStep(std::size_t index) {
  const PackageStep& step = PackageSteps()[index];
  // Stands in for a kept handle when the step keeps none. It lives in the task's frame, so the
  // reference below stays valid across the awaits.
  PackageHandle checkOnly;
  PackageHandle& handle = step.kept ? Run().*step.kept : checkOnly;
  bool cached = false;
  co_await FetchPackage(step, handle, cached);
  // An empty handle means FetchPackage has already taken the error road, so nothing more is
  // reported.
  if (!handle) co_return;
  std::optional<std::string> lack = TakePackage(step, handle, cached);
  // The second attempt runs the step's work again, so that work must bear repeating; the data step
  // does, as Load replaces the entries. Being an if and not a loop, it leaves a second failure to
  // the error road below.
  if (lack && cached) {
    // Readable but not this step's package: dropped from the cache and downloaded, once.
    engine::Log::Warning(std::string("a cached package failed its checks and is fetched again: ") +
                         step.task + ": " + *lack);
    // Has to come before the new request, which could otherwise be answered with the same cached
    // package.
    GameServices::Packages().Discard(handle);
    co_await FetchPackage(step, handle, cached);
    if (!handle) co_return;
    lack = TakePackage(step, handle, cached);
  }
  if (lack) {
    ErrorRoad(std::string(step.task) + ": " + *lack);
    co_return;
  }
  // Holds the chain after the step's work: 1 second for the banner, 2 for the loading screen, none
  // for the other steps.
  if (step.pauseSeconds > 0) co_await engine::WaitForSeconds(step.pauseSeconds);
  // Each step starts the next as a new task under its table name. At index 9 the test is 10 < 10,
  // so the chain ends there.
  if (index + 1 < PackageSteps().size())
    StartCoroutine(PackageSteps()[index + 1].task, RunPackageStep(index + 1));
}

std::optional<std::string> ItemDB::TakePackage(const PackageStep& step, const PackageHandle& package,
                                               bool cached) {
  // A downloaded package without what its kind holds goes on as before: the step's own work decides.
  if (cached && step.holdsItsKind && !step.holdsItsKind(*package)) {
    const std::string_view kind = step.versionKey;  // "city:" -> "city"
    return "the package holds none of what a \"" + std::string(kind.substr(0, kind.size() - 1)) +
           "\" package holds";
  }
  // Whatever a package holds, a fault in the step's own work ends on the error road.
  const auto work = [&]() -> std::optional<std::string> {
    try {
      return step.work ? (this->*step.work)() : std::nullopt;
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
  };
  // The city step sets the fill to 0.5, does its work and then shows "50%"; if the work fails, the
  // bar stands at 0.5 while the label still reads "10%". The clothes step has to show "90%" before
  // its work, because CompleteStep moves the label to "100%" and a later update would pull it
  // back.
  if (step.progress == Progress::kBeforeWork) SetPercentage(step.label);
  if (step.progress != Progress::kAfterWork) SetFill(step.fill);
  if (std::optional<std::string> failure = work()) return failure;
  if (step.progress != Progress::kBeforeWork) SetPercentage(step.label);
  if (step.progress == Progress::kAfterWork) SetFill(step.fill);
  return std::nullopt;
}

engine::Task ItemDB::FetchPackage(const PackageStep& step, PackageHandle& out, bool& cached) {
  // Emptied first, so that each early return below leaves the empty handle by which RunPackageStep
  // recognises a failure. It also lets go of a package held from an earlier attempt.
  out.reset();
  if (step.waitsForCache) {
    SwitchDownloadingPackages();
    while (!GameServices::Packages().ready()) co_await engine::NextFrame();
  }
  const std::optional<int> packageVersion = PackageVersion(version(), step.versionKey);
  if (!packageVersion) {
    ErrorRoad(std::string("the content version record has no decimal version under ") + step.versionKey);
    co_return;
  }
  const std::string& url = this->*step.url;
  PackageResult result = co_await GameServices::Packages().Request(url, *packageVersion);
  if (!result.Ok()) {
    ErrorRoad(engine::PathForLog(url) + ": " + result.error);
    co_return;
  }
  if (step.verifyingText) SwitchVerifyingPackages();
  cached = result.fromCache;
  out = std::move(result.package);
}

// Reports no failure even when the picture is missing or unreadable: ShowBanner logs a warning and
// the chain goes on without it.
std::optional<std::string> ItemDB::ShowBannerStep() {
  ShowBanner();
  return std::nullopt;
}

// The background object is hidden after the attempt to make the loading screen, whether or not
// that succeeded.
std::optional<std::string> ItemDB::ShowLoadingStep() {
  MakeLoadingScreen();
  Show(fondo, false);
  return std::nullopt;
}

std::optional<std::string> ItemDB::ReadDataStep() {
  return ReadDataFiles(*data(), key, keyVolc);
}

// Only the second request's failure matters; the text comes from the package the data step kept.
std::optional<std::string> ItemDB::ReadLanguageStep() {
  const PackageHandle& kept = data();
  const std::optional<std::string> lang = kept && kept->loaded() ? kept->ReadText("lang.txt") : std::nullopt;
  if (!lang) engine::Log::Warning("the data package holds no lang.txt: texts stay as they were");
  CurrentLanguage::ArchivoTarget() = lang.value_or("");
  return std::nullopt;
}

std::optional<std::string> ItemDB::ReadCityStep() {
  // The first listed scene is taken and stored without folder and extension: "Scenes/City.scene"
  // is kept as "City".
  const std::vector<std::string> scenes = cityScene()->ScenePaths();
  if (scenes.empty()) return "the city package holds no scene";
  cityPath() = SceneNameOf(scenes.front());
  return std::nullopt;
}

// The screen reaches 100% before the device check is started, so completion does not wait for the
// server's answer. The check runs as a task of its own and may change the state afterwards.
std::optional<std::string> ItemDB::CompleteStep() {
  ConstruyeItemDatabase();
  StartCoroutine("ChecaBaneoDispositivo", ChecaBaneoDispositivo(GameServices::DeviceId()));
  return std::nullopt;
}

// Builds no item, as those are made on their first request. It moves the screen to its end, and a
// listener on onPercentage hears "95%" and "100%" within one call. It runs again when the device
// check answers "0", setting the same values once more.
void ItemDB::ConstruyeItemDatabase() {
  SetPercentage("95%");
  SetFill(0.95f);
  SwitchLoadingGame();
  SetPercentage("100%");
  SetFill(1.0f);
  state_ = ChainState::kComplete;
  if (userPrefs)
    userPrefs->SetEnabled(true);
  else
    engine::Log::Warning("the set-up scene has no user preferences to enable");
}

engine::Task ItemDB::ChecaBaneoDispositivo(std::string _deviceID) {
  // Built outside the await: a braced list inside co_await trips the compiler.
  engine::FormFields fields;
  fields.emplace_back("udid", std::move(_deviceID));
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(playerBanCheckerURL(), std::move(fields));
  if (!reply.Ok()) {
    ErrorRoad("the device check failed: " + std::string(engine::TransportErrorName(reply.error)));
    co_return;
  }
  const std::optional<std::string> plain = MorvelCrypto::TryDecryptReply(reply.body, password);
  if (!plain) co_return;
  const std::optional<std::string> estado = GetDataValue(*plain, "Estado:");
  // Comparing the optional directly covers a missing field as well: it equals neither "1" nor "0"
  // and falls through to the error road.
  if (estado == "1") {
    engine::Log::Warning("this device is banned: the local account is removed");
    // Both flags are set before the preferences component is enabled and the account wiped, so
    // code that runs on either event already finds the ban recorded.
    GameManager::Current().banStatus = true;
    GameManager::Current().dispositivoBaneado = true;
    if (userPrefs) userPrefs->SetEnabled(true);
    GameServices::WipeLocalAccount();  // every preference and the cookies
    GameServices::Data().Delete(kSaveFile);
    GameServices::Data().Delete(kPrefsFile);
  } else if (estado == "0") {
    ConstruyeItemDatabase();
  } else {
    ErrorRoad("the device check answered something unknown");
  }
}

// Starts the set-up over from the version record. Running tasks are stopped first, since a step
// still waiting could otherwise store a package or start its successor while the kept ones are
// being unloaded.
void ItemDB::ReintentarDescarga() {
  StopAllCoroutines();
  Show(bundleVersionText, true);
  SwitchCheckingForUpdates();
  Show(retryButton, false);
  Show(errorText, false);
  // ShowMessage hid this label when the error or maintenance text appeared.
  Show(rightsReservedText, true);
  UnloadKeptPackages();
  // The old screen is destroyed and its reference cleared because the loading step of the new
  // chain creates another one.
  if (loadingScreen && runtime()) runtime()->Destroy(*loadingScreen);
  loadingScreen.Reset();
  StartCoroutine("DownloadBundlesVersion", DownloadBundlesVersion());
}

// ---- steps' own work ----

std::optional<std::string> ItemDB::ReadDataFiles(const engine::assets::Package& package,
                                                 const std::string& dataKey,
                                                 const std::string& secondDataKey) {
  // The catalogue is read as a view into the package's own text, so the package must stay loaded
  // during this call.
  const std::optional<std::string_view> catalogue = package.ViewText("Resources.txt");
  if (!catalogue) return "the data package holds no Resources.txt";
  try {
    Catalogue().Load(DecryptFromHexText(*catalogue, dataKey));
  } catch (const std::exception& e) {
    return std::string("the item catalogue cannot be read: ") + e.what();
  }
  // A separate try block lets the message say which part failed. The catalogue loaded above stays
  // in place when the tables fail, until the next Load or Clear.
  try {
    DataTables::Read([&package](const std::string& name) { return package.ReadText(name); }, dataKey,
                     secondDataKey);
  } catch (const std::exception& e) {
    return std::string("the data tables cannot be read: ") + e.what();
  }
  return std::nullopt;
}

void ItemDB::ShowBanner() {
  const auto found = bannerImg()->Find("Banner", AssetKind::kTexture);
  std::shared_ptr<engine::Texture> texture =
      found ? engine::Texture::FromImageBytes("Banner", found->bytes) : nullptr;
  if (!texture) {
    engine::Log::Warning("the banner package holds no readable \"Banner\" picture");
    return;
  }
  // The sprite takes a fixed area of 1024 by 576 whatever the picture's own size, so banner
  // pictures are expected to match it.
  auto sprite = engine::Sprite::Create(std::move(texture), engine::Rect{0, 0, 1024, 576}, {0.5f, 0.5f});
  if (!banner) return;
  if (auto* image = banner->GetComponent<engine::Image>()) image->SetSprite(std::move(sprite));
  banner->SetActive(true);
}

void ItemDB::MakeLoadingScreen() {
  // When the package holds several templates, the first listed one becomes the loading screen.
  const std::vector<std::string> templates = loadingBundle()->archive().Names(AssetKind::kTemplate);
  if (templates.empty() || !runtime()) {
    engine::Log::Warning("the loading package holds no template");
    return;
  }
  // The loading screen is not needed for the set-up, so a template that cannot be read or parsed
  // costs a warning and the chain continues.
  try {
    const auto tree = engine::ObjectTemplate::Parse(
        loadingBundle()->archive().Read(templates.front(), AssetKind::kTemplate).value());
    loadingScreen = &runtime()->Instantiate(tree->root(), engine::Vector3{}, engine::Quaternion{});
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("the loading screen cannot be made: ") + e.what());
  }
}

// Gives up everything the packages supplied, so Item pointers handed out earlier must not be used
// after it, as the catalogue owns those items.
void ItemDB::UnloadKeptPackages() {
  Kept& kept = Run();
  // The list names each package handle in Kept; a handle added there has to be added here too, or
  // a retry would leave its package loaded.
  for (PackageHandle Kept::*member :
       {&Kept::data, &Kept::bundleDecoration, &Kept::bundleFood, &Kept::bundleClothes, &Kept::cityScene,
        &Kept::materials, &Kept::itemIcons, &Kept::bannerImg, &Kept::loadingBundle}) {
    PackageHandle& handle = kept.*member;
    if (handle) GameServices::Packages().Unload(handle);
    handle.reset();
  }
  engine::Pictures::ClearCache();
  // Items built from the unloaded packages would keep dead assets: they are built again on request.
  Catalogue().Clear();
}

// ---- screen ----

void ItemDB::SetStatus(const std::string& text) {
  if (!checkingForUpdatesGO) return;
  if (auto* status = checkingForUpdatesGO->GetComponent<engine::Text>()) status->SetText(text);
}

// The text is stored before the label and the listener are served, so percentage() already gives
// the new value inside the callback, even when the scene has no label.
void ItemDB::SetPercentage(std::string label) {
  percentage_ = label;
  SetLabel(porcentajeText, label);
  if (onPercentage) onPercentage(percentage_);
}

// Takes a fraction and not a percentage: the step labelled "60%" passes 0.6.
void ItemDB::SetFill(float amount) {
  fill_ = amount;
  if (imgLoadingFill) imgLoadingFill->SetFillAmount(amount);
}

// Puts the screen and the state into the failed form but stops no task, so a task that calls it
// has to return by itself. ReintentarDescarga undoes these changes to the screen.
void ItemDB::ErrorRoad(std::string_view why) {
  engine::Log::Error("set-up stopped: " + std::string(why));
  SetStatus("");
  Show(bundleVersionText, false);
  SwitchErrorDescargando();
  SwitchRetryButton();
  Show(errorText, true);
  Show(retryButton, true);
  state_ = ChainState::kError;
}

void ItemDB::ShowMessage(const std::string& message) {
  // The rights line gives way to the message even when the scene has no label to show that
  // message.
  Show(rightsReservedText, false);
  if (!errorDownloadingText) return;
  // The label is prepared for right-to-left text before it receives the message.
  if (texts_.rightToLeft) ui::InicializarTextoMultilinea(*errorDownloadingText, true);
  errorDownloadingText->SetText(message);
}

void ItemDB::SwitchCheckingForUpdates() {
  SetStatus(texts_.checking);
  SetLabel(rightsReservedText, texts_.rights);
}

void ItemDB::SwitchDownloadingPackages() {
  SetStatus(texts_.downloading);
}

void ItemDB::SwitchVerifyingPackages() {
  SetStatus(texts_.verifying);
}

void ItemDB::SwitchLoadingGame() {
  SetStatus(texts_.loading);
}

void ItemDB::SwitchErrorDescargando() {
  ShowMessage(texts_.error);
}

void ItemDB::SwitchMantenimiento() {
  ShowMessage(texts_.maintenance);
}

void ItemDB::SwitchRetryButton() {
  SetLabel(buttonRetryText, texts_.retry);
}

}  // namespace game
