// The item database object of the set-up scene: brings the content packages up to date with a progress
// screen, keeps them for the run, serves the item catalogue and asks whether this device is banned.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/package_cache.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/items/catalogue/item_catalogue.h"
#include "game/items/catalogue/loading_texts.h"

namespace engine {
class Text;
class Image;
class Button;
}  // namespace engine

namespace game {

class UserPreferences;

class ItemDB : public engine::Behaviour {
 public:
  using PackageHandle = std::shared_ptr<engine::assets::Package>;
  // Where the chain ended up; kRunning until one of the other four.
  enum class ChainState { kRunning, kMaintenance, kError, kComplete };

  // Deployment settings (see ApplyDeploymentSettings).
  std::string bundleVersionURL, bannerURL, loadingURL, dataURL, cityURL, MaterialsURL, ItemIconsURL,
      BundleDecorationURL, BundleFoodURL, BundleClothesURL;
  std::string password;  // pass phrase of the device check's reply
  std::string key;       // data key: version record and data files
  std::string keyVolc;   // second data key: the volcano pair

  // Screen parts, set in the scene.
  engine::Ref<engine::GameObject> checkingForUpdatesGO;  // carries the status label
  engine::Ref<engine::Text> bundleVersionText;
  engine::Ref<engine::Text> porcentajeText;
  engine::Ref<engine::Image> imgLoadingFill;
  engine::Ref<engine::GameObject> errorText;
  engine::Ref<engine::Text> errorDownloadingText;
  engine::Ref<engine::GameObject> retryButton;
  engine::Ref<engine::Text> buttonRetryText;
  engine::Ref<engine::Text> rightsReservedText;
  engine::Ref<engine::GameObject> banner;
  engine::Ref<engine::GameObject> fondo;
  // Made from the loading package's template at run time.
  engine::Ref<engine::GameObject> loadingScreen;
  // The scene's user-preferences component (found at start), disabled until 100%.
  engine::Ref<UserPreferences> userPrefs;

  // Kept for the whole run (a part of the run state).
  struct Kept;
  static Kept& Run();
  static std::string& playerBanCheckerURL();
  static std::string& version();
  static PackageHandle& bannerImg();
  static PackageHandle& loadingBundle();
  static PackageHandle& data();
  static PackageHandle& cityScene();
  static PackageHandle& materials();
  static PackageHandle& itemIcons();
  static PackageHandle& bundleDecoration();
  static PackageHandle& bundleFood();
  static PackageHandle& bundleClothes();
  static std::string& cityPath();
  static ItemCatalogue& Catalogue();

  // Told every time the percentage label changes (the label's new text).
  std::function<void(const std::string&)> onPercentage;

  // The addresses, keys and pass phrase of this deployment (game settings).
  void ApplyDeploymentSettings();

  void Start() override;

  static void GenerateGS(int minCharAmount, int maxCharAmount);

  engine::Task DownloadBundlesVersion();
  engine::Task DownloadBanner();
  engine::Task DownloadLoading();
  engine::Task DescargarDataBundle();
  engine::Task DownloadLanguage();
  engine::Task DescargarCityBundle();
  engine::Task DescargarMateriales();
  engine::Task DescargarItemIcons();
  engine::Task DescargarBundleDecoration();
  engine::Task DescargarBundleFood();
  engine::Task DescargarBundleClothes();
  void ConstruyeItemDatabase();
  engine::Task ChecaBaneoDispositivo(std::string _deviceID);
  void ReintentarDescarga();

  void SwitchCheckingForUpdates();
  void SwitchDownloadingPackages();
  void SwitchVerifyingPackages();
  void SwitchLoadingGame();
  void SwitchErrorDescargando();
  void SwitchMantenimiento();
  void SwitchRetryButton();

  // The catalogue lookups the whole game uses.
  Item* InitDatabaseItem(int _id) { return Catalogue().InitDatabaseItem(_id); }
  bool ChecaSiExisteEnDatabase(int _id) const { return Catalogue().ChecaSiExisteEnDatabase(_id); }

  ChainState state() const { return state_; }
  const std::string& percentage() const { return percentage_; }
  float fill() const { return fill_; }

  // The data step's reading: the catalogue and every data table from the data package; why it failed.
  static std::optional<std::string> ReadDataFiles(const engine::assets::Package& package,
                                                  const std::string& dataKey,
                                                  const std::string& secondDataKey);

 private:
  // One of the ten package steps: its package, its version key, what it shows and its own work.
  struct PackageStep;
  static const std::array<PackageStep, 10>& PackageSteps();
  // Step `index` of the chain (0 is the banner), then the next one.
  engine::Task RunPackageStep(std::size_t index);
  // The cached packages of every step start reading on threads of their own; the steps still take them
  // one by one, in their order.
  void ReadPackagesAhead();
  // The step's package request under the record's version for its key. `out` stays empty when the
  // request took the error road; `cached` tells whether the package came from the cache.
  engine::Task FetchPackage(const PackageStep& step, PackageHandle& out, bool& cached);
  // What the package lacks for its step (its kind's check, then the step's own work, with the step's
  // label and fill); none when the step did its part.
  // A cached package is checked for what its kind holds first.
  std::optional<std::string> TakePackage(const PackageStep& step, const PackageHandle& package, bool cached);
  // The steps' own work; why the chain ends there, or none.
  std::optional<std::string> ShowBannerStep();
  std::optional<std::string> ShowLoadingStep();
  std::optional<std::string> ReadDataStep();
  std::optional<std::string> ReadLanguageStep();
  std::optional<std::string> ReadCityStep();
  std::optional<std::string> CompleteStep();
  void SetStatus(const std::string& text);
  void SetPercentage(std::string label);
  void SetFill(float amount);
  void ErrorRoad(std::string_view why);
  void ShowMessage(const std::string& message);
  void ShowBanner();
  void MakeLoadingScreen();
  void UnloadKeptPackages();

  LoadingTexts texts_ = LoadingTextsFor(engine::CurrentSystemLanguage());
  ChainState state_ = ChainState::kRunning;
  std::string percentage_;
  float fill_ = 0;
};

}  // namespace game
