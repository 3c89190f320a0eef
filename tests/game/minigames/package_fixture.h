// A house-type minigame with the content build's data package and item packages loaded, as the set-up
// scene loads them: the catalogue and the data tables the dig areas and the fishing spot draw from.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/package_archive.h"
#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/render/picture_library.h"
#include "game/core/state/game_settings.h"
#include "game/items/catalogue/item_db.h"
#include "tests/game/minigames/minigame_fixture.h"

namespace game::testing {

class PackagedMinigameFixture : public MinigameFixture {
 protected:
  void SetUp() override {
    MinigameFixture::SetUp();
    LoadPackages();
  }
  void TearDown() override {
    MinigameFixture::TearDown();
    DropPackages();
  }
  void LoadPackages() {
    const std::filesystem::path storage =
        std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33";
    const auto load = [&](const char* name) {
      auto package = std::make_shared<engine::assets::Package>(
          name, 1, engine::assets::PackageArchive::FromFile(storage / name));
      engine::assets::Resources::AddProvider(package);
      packages_.push_back(package);
      return package;
    };
    ItemDB::data() = load("data");
    const std::optional<std::string> failed =
        ItemDB::ReadDataFiles(*ItemDB::data(), GameSettings::DataKey(), GameSettings::SecondDataKey());
    ASSERT_FALSE(failed) << *failed;
    ItemDB::itemIcons() = load("icons");
    ItemDB::materials() = load("material");
    ItemDB::bundleDecoration() = load("items");
    ItemDB::bundleFood() = load("food");
    ItemDB::bundleClothes() = load("clothes");
  }
  void DropPackages() {
    for (const auto& package : packages_) engine::assets::Resources::RemoveProvider(package.get());
    packages_.clear();
    for (auto* kept : {&ItemDB::data(), &ItemDB::itemIcons(), &ItemDB::materials(),
                       &ItemDB::bundleDecoration(), &ItemDB::bundleFood(), &ItemDB::bundleClothes()})
      kept->reset();
    engine::Pictures::ClearCache();
  }
  // The game closed and started again with its packages.
  void RestartWithPackages() {
    DropPackages();
    Restart();
    LoadPackages();
  }

 private:
  std::vector<std::shared_ptr<engine::assets::Package>> packages_;
};

}  // namespace game::testing
