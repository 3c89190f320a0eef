/*
 * Puts in place the packages, catalogue and save a shop floor reads, then plays the floor through
 * injected pointer input and stepped frames. SetUp fills the resource providers and the static
 * slots of ItemDB; TearDown empties both, because they outlive the fixture object. A runtime has
 * to be started before a helper looks for objects, and OpenFloor starts one when the test has not.
 * The tap helpers build on each other: TapItem finds the item, pans the camera to it and passes
 * its world position to TapWorld, which turns it into a screen point.
 */
#include "tests/game/shop/shop_fixture.h"

#include <filesystem>

#include "engine/assets/package_archive.h"
#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/shop/buy_controller.h"
#include "game/shop/load_shop.h"
#include "tests/support/scene_taps.h"

namespace game {

namespace fs = std::filesystem;

void ShopFixture::SetUp() {
  HouseFixture::SetUp();
  Lenguajes::lenguaje() = "English";
  const fs::path storage = fs::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33";
  // As the package cache keeps them: their assets found by name.
  const auto load = [&](const char* name) {
    // One package is held in three places: as a provider, in packages_ so TearDown can unregister
    // it, and in the ItemDB slot that receives the return value.
    auto package = std::make_shared<engine::assets::Package>(
        name, 1, engine::assets::PackageArchive::FromFile(storage / name));
    engine::assets::Resources::AddProvider(package);
    packages_.push_back(package);
    return package;
  };
  ItemDB::data() = load("data");
  // The catalogue is read out of the data package, so that slot must be filled first. A returned
  // string is the error text; the assertion then leaves SetUp, and the later slots stay as they
  // were.
  const std::optional<std::string> failed =
      ItemDB::ReadDataFiles(*ItemDB::data(), GameSettings::DataKey(), GameSettings::SecondDataKey());
  ASSERT_FALSE(failed) << *failed;
  ItemDB::itemIcons() = load("icons");
  ItemDB::materials() = load("material");
  ItemDB::bundleDecoration() = load("items");
  ItemDB::bundleFood() = load("food");
  ItemDB::bundleClothes() = load("clothes");
}

void ShopFixture::TearDown() {
  HouseFixture::TearDown();
  // Providers are removed by raw pointer, so packages_ may be cleared only after this loop.
  for (const auto& package : packages_) engine::assets::Resources::RemoveProvider(package.get());
  packages_.clear();
  for (auto* kept : {&ItemDB::data(), &ItemDB::itemIcons(), &ItemDB::materials(), &ItemDB::bundleDecoration(),
                     &ItemDB::bundleFood(), &ItemDB::bundleClothes()})
    kept->reset();
  engine::Pictures::ClearCache();
}

// Changes global state besides building the save: Player(500, 40) puts 500 in both the save and
// the live coin count, while the 40 star coins go into the save alone.
SAVEDATA ShopFixture::Player(int coins, int starCoins) {
  SAVEDATA save;
  save.Color = 8;
  save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
  save.Coins = coins;
  save.PremiumCoins = starCoins;
  save.tutorialHecho = true;
  DataInicialization::coins() = coins;
  return save;
}

void ShopFixture::StartWithSound(std::unique_ptr<engine::RenderBackend> backend) {
  Start(std::move(backend));
  engine::GameObject* kept = runtime->Find("Database");
  Lenguajes::sonido() = Lenguajes::efectos() = true;
  AddSoundManager(runtime->ActiveScene(), *kept).InicializaBocinas();
}

void ShopFixture::OpenFloor(std::string_view scene) {
  if (!runtime) StartWithSound();
  Open(scene);
  runtime->RunFrames(2);  // the placing task's frame
}

bool ShopFixture::ReachFloor(std::string_view scene) {
  if (!ReachScene(scene, 240)) return false;
  runtime->RunFrames(2);
  return true;
}

// Looks at direct children only and returns the first match, so with duplicates the earlier child
// wins. Children without an ObjetoInfo, or no longer alive, are passed over.
engine::GameObject* ShopFixture::FloorItem(int id) const {
  engine::GameObject* container = runtime->FindWithTag(kRoomItemContainerTag);
  if (!container) return nullptr;
  for (int i = 0; i < container->transform().childCount(); ++i) {
    engine::GameObject& item = container->transform().GetChild(i)->gameObject();
    if (const auto* info = item.GetComponent<ObjetoInfo>(); info && info->ID == id && item.IsAlive())
      return &item;
  }
  return nullptr;
}

void ShopFixture::PanTo(float x) {
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // The side is chosen once. From 0 to 1.2 the right button is held until the camera reaches 1.1;
  // from 0 to -6 the left one until -5.9.
  const bool right = camera->transform().position().x < x;
  engine::GameObject* button = FindAny(right ? "RightButtonCam" : "LeftButtonCam");
  ASSERT_NE(button, nullptr);
  runtime->Step();
  const auto corners = button->GetComponent<engine::RectTransform>()->WorldCorners();
  const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  input->Inject([at](engine::InputState& state) { state.PointerDown(0, at); });
  // The frame cap ends the hold when the camera stops short of x at its limit. That is no failure,
  // and the button is released either way.
  for (int frame = 0; frame < 600; ++frame) {
    runtime->Step();
    const float now = camera->transform().position().x;
    if (right ? now >= x - 0.1f : now <= x + 0.1f) break;
  }
  input->Inject([at](engine::InputState& state) { state.PointerUp(0, at); });
  runtime->Step();
}

void ShopFixture::TapWorld(engine::Vector2 world) {
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
  const engine::Vector2 at{screen.x, screen.y};
  input->Inject([at](engine::InputState& state) { state.PointerDown(0, at); });
  // Press and release fall in separate frames, so the game sees the pointer down before it goes
  // up.
  runtime->Step();
  input->Inject([at](engine::InputState& state) { state.PointerUp(0, at); });
  runtime->Step();
}

void ShopFixture::TapItem(int id) {
  engine::GameObject* item = FloorItem(id);
  ASSERT_NE(item, nullptr) << "item " << id << " is not on the floor";
  PanTo(item->transform().position().x);
  TapWorld(item->transform().position().xy());
}

void ShopFixture::Type(std::string_view field, std::string_view text) {
  engine::GameObject* object = FindAny(field);
  ASSERT_NE(object, nullptr) << field;
  auto* entry = object->GetComponent<engine::InputField>();
  ASSERT_NE(entry, nullptr) << field;
  Tap(field);
  entry->SetText("");
  entry->ProcessTyping(std::string(text));
  entry->DeactivateInputField();
  runtime->Step();
}

LoadShop& ShopFixture::Shop() const {
  auto* shop = runtime->FindObjectOfType<LoadShop>();
  EXPECT_NE(shop, nullptr);
  return *shop;
}

BuyController& ShopFixture::Buy() const {
  auto* buy = runtime->FindObjectOfType<BuyController>();
  EXPECT_NE(buy, nullptr);
  return *buy;
}

std::string ShopFixture::TextIn(std::string_view name) const {
  engine::Text* text = TextOf(name);
  // A missing text yields a string naming the object, so a failed comparison shows which one was
  // absent.
  return text ? text->text() : "<no text " + std::string(name) + ">";
}

bool ShopFixture::Shown(std::string_view name) const {
  engine::GameObject* object = FindAny(name);
  return object && object->activeInHierarchy();
}

void ShopFixture::SilenceEffects() {
  if (engine::AudioSource* effects = Sonidos::Find()->bocinas[1].Get()) effects->Stop();
}

bool ShopFixture::EffectSounds() {
  engine::AudioSource* effects = Sonidos::Find()->bocinas[1].Get();
  return effects && effects->isPlaying();
}

}  // namespace game
