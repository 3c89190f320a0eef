// A minigame reached from the city, run headless on the house fixture: the city package mounted as the
// set-up scene mounts it, and a seeded run.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "game/core/state/run_random.h"
#include "game/items/catalogue/item_db.h"
#include "tests/game/house/house_fixture.h"

namespace game {

class CityGameFixture : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    const std::filesystem::path build = PETHOUSE_BINARY_DIR;
    auto city = std::make_shared<engine::assets::Package>(
        "city", 1, engine::assets::PackageArchive::FromFile(build / "storage" / "Android33" / "city"));
    engine::assets::Resources::AddProvider(city);
    ItemDB::cityScene() = city;
    ItemDB::cityPath() = std::filesystem::path(city->ScenePaths().front()).stem().string();
    ResetRunRandom(20261227);
  }
  void TearDown() override {
    runtime.reset();
    ItemDB::cityScene().reset();
    HouseFixture::TearDown();
  }
};

}  // namespace game
