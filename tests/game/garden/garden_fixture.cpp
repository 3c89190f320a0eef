/*
 * Runs the garden tests against the built content packages and a real server on this machine,
 * which serves the network time. SetUp fixes the device clock, loads the content and starts the
 * server on its own thread; a test then stores a save, opens a garden scene and acts through
 * injected pointer events. The server reads the same fixed clock, so network time differs from
 * device time only by the offset a test sets. Packages, catalogue, settings and inventories are
 * shared by the process, so the order of setting up and taking down matters.
 */
#include "tests/game/garden/garden_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/package_archive.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/platform/local_clock.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/core/state/script_manager.h"
#include "game/garden/dirt_plot.h"
#include "game/garden/planting_time.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/slot_handles.h"
#include "game/online/social/visited_home.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/registry/game_start.h"
#include "server/lib/pethouse_server.h"
#include "tests/game/visited_save.h"
#include "tests/support/serve_in_background.h"
#include "tests/support/source_files.h"
#include "tests/support/time_page.h"

namespace game {
namespace {

using namespace std::chrono;

// Starts from the settings file on each call and changes one key, then replaces the game's
// settings as a whole. An earlier change made in memory is therefore lost.
void UseTimePageAt(const std::string& url) {
  auto settings = nlohmann::json::parse(engine::testing::ReadSourceFile("config/settings.json"));
  settings["networkTimePage"] = url;
  GameSettings::Set(engine::Settings::FromJson(settings.dump()));
}

// Reads an archive from the build folder, so the content packages must be built before these tests
// run.
std::shared_ptr<engine::assets::Package> BuiltPackage(const char* name) {
  return std::make_shared<engine::assets::Package>(
      name, 1,
      engine::assets::PackageArchive::FromFile(std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" /
                                               "Android33" / name));
}

}  // namespace

GardenFixture::GardenFixture() = default;
GardenFixture::~GardenFixture() = default;

// Must name the same moment as the clock fixed in SetUp. If one is changed alone, the expected
// planting times and the ages of plants no longer agree with the game's.
engine::text::LocalTime GardenFixture::Now() {
  return local_days{2024y / March / 5} + 14h + 7min + 9s;
}

std::string GardenFixture::TimeText(engine::text::LocalTime time) {
  // Uses the game's own writer, so an expected text follows its format.
  return PlantingTimeText(time);
}

// Takes the counter twice, as the save holds it and as the house data holds it, and checks one
// step up to each listed count. For {10, 38} the save starts at 9, the step makes 10, one save is
// written and item 38 is in the bag. For {11, 0} the live count becomes 11, nothing is saved and
// the record stays at 10.
void GardenFixture::ExpectTrophyTiers(std::int32_t SAVEDATA::*stored, std::int32_t DataInicialization::*live,
                                      void (*step)(DataInicialization&), std::initializer_list<int> trophies,
                                      std::initializer_list<std::pair<int, int>> cases) {
  for (const auto& [count, trophy] : cases) {
    SCOPED_TRACE(count);
    SAVEDATA save = PetWith();
    save.*stored = count - 1;
    StoreSave(save);
    OpenGarden("Room10");
    // Opening the garden may save too; forgetting that leaves just the saves made by the step.
    ForgetSaves();
    step(Data());
    EXPECT_EQ(Data().*live, count);
    EXPECT_EQ(Saves(), trophy ? 1 : 0);
    const SAVEDATA record = StoredRecord();
    EXPECT_EQ(record.*stored, trophy ? count : count - 1);
    // Goes through the whole ladder, so a trophy of another tier given by mistake is caught in the
    // bag and in the record.
    for (int item : trophies) {
      EXPECT_EQ(InBag(item), item == trophy ? 1 : 0) << item;
      const bool saved =
          std::find(record.misItems.begin(), record.misItems.end(), item) != record.misItems.end();
      EXPECT_EQ(saved, item == trophy) << item;
    }
    EXPECT_EQ(Data().notificationBox->activeSelf(), trophy != 0);
    // The bag outlives the scene, and a trophy left in it would be counted in the next case.
    EmptyInventories();
  }
}

void GardenFixture::SetUp() {
  HouseFixture::SetUp();
  engine::LocalClock::Fix(sys_days{2024y / March / 5} + 14h + 7min + 9s);
  ItemDB::Catalogue().Load(engine::testing::ReadSourceFile("content/items/catalogue.json"));
  // The plants, their fruit and bonsai come with the downloaded packages, as the set-up scene leaves them.
  for (auto [handle, file] : {std::pair{&ItemDB::itemIcons(), "icons"},
                              {&ItemDB::bundleDecoration(), "items"},
                              {&ItemDB::bundleFood(), "food"},
                              {&ItemDB::bundleClothes(), "clothes"}}) {
    *handle = BuiltPackage(file);
    // As a provider, the package also answers resource lookups made by name, besides those through
    // its ItemDB handle.
    engine::assets::Resources::AddProvider(*handle);
  }
  // The process id and the test's name keep runs side by side from sharing one server folder.
  serverData_ = std::filesystem::temp_directory_path() /
                ("pethouse-garden-server-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(serverData_);
  server::ServerOptions options;
  options.dataDir = serverData_;
  // Gives the server the fixed device time in seconds since the epoch, so a test's offset is
  // counted from that time and not from the real one.
  options.clock = [] {
    return duration_cast<seconds>(engine::LocalClock::UtcNow().time_since_epoch()).count();
  };
  server_ = std::make_unique<server::PetHouseServer>(options);
  // Binding comes before the thread starts because it yields the port, which UseServer needs for
  // the page's address.
  port_ = server_->Bind();
  serving_ = std::thread([this] { server_->Run(); });
  UseServer();
}

// The plants, their fruit and bonsai come with the downloaded packages, as the set-up scene leaves them.
void GardenFixture::LoadContent() {
  ItemDB::Catalogue().Load(engine::testing::ReadSourceFile("content/items/catalogue.json"));
  for (auto [handle, file] : {std::pair{&ItemDB::itemIcons(), "icons"},
                              {&ItemDB::bundleDecoration(), "items"},
                              {&ItemDB::bundleFood(), "food"},
                              {&ItemDB::bundleClothes(), "clothes"}}) {
    *handle = BuiltPackage(file);
    engine::assets::Resources::AddProvider(*handle);
  }
}

// Acts out a new launch of the game while the server thread and its data carry on untouched.
void GardenFixture::Restart() {
  // The runtime is destroyed before the run state is reset, so no live object sees that state
  // vanish. The language, the saving tip and the content are then set again before the start.
  runtime.reset();
  ResetRunState();
  CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
  CurrentLanguage::Change("English");
  GameManager::Current().savingTip = true;
  LoadContent();
  Start();
}

void GardenFixture::TearDown() {
  HouseFixture::TearDown();
  // The handles are static and would keep the packages open into the next test.
  for (auto* handle :
       {&ItemDB::itemIcons(), &ItemDB::bundleDecoration(), &ItemDB::bundleFood(), &ItemDB::bundleClothes()})
    handle->reset();
  // Stopping makes Run return, which lets the join finish. The server must outlive its thread, and
  // a thread still joinable at destruction would end the program.
  server_->Stop();
  serving_.join();
  server_.reset();
  std::filesystem::remove_all(serverData_);
  engine::LocalClock::Reset();
}

// Builds a save with the tutorial done and a bag with one of each listed id. An id listed twice
// makes two entries of 1, not one entry of 2.
SAVEDATA GardenFixture::PetWith(std::initializer_list<int> bag) {
  SAVEDATA save;
  save.Color = 8;
  save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
  save.tutorialHecho = true;
  for (int id : bag) {
    // Items and amounts are two lists matched by position, so they must grow together.
    save.misItems.push_back(id);
    save.miCantidadItems.push_back(1);
  }
  return save;
}

void GardenFixture::Visit(const SAVEDATA& friendSave) {
  // The friend's save goes out through the game's JSON writer and is parsed again, so it arrives
  // as text would from a download.
  DownloadVisitedSave(nlohmann::json::parse(WriteSaveJson(friendSave)));
}

void GardenFixture::Planted(SAVEDATA& save, int plot, int tree, engine::text::LocalTime planted,
                            std::vector<bool> fruit) {
  // The plot number must be one the save has, since the result is used without a null test.
  PlotRecord& record = *save.Plot(plot);
  record.TreeID = tree;
  record.Status = true;
  record.Tiempo = PlantingTimeText(planted);
  record.frutas = std::move(fruit);
}

void GardenFixture::NetworkAhead(std::chrono::seconds ahead) {
  // The offset is in seconds: 3h becomes 10800, and the served time reads 17:07:09 while the
  // device stays at 14:07:09.
  server_->Context().operatorSettings.SetTimeOffsetSeconds(ahead.count());
}

void GardenFixture::NetworkFailing(bool failing) {
  server_->Context().operatorSettings.SetTimeFailure(failing);
}

void GardenFixture::UseServer() {
  UseTimePageAt("http://127.0.0.1:" + std::to_string(port_) + "/time");
}

void GardenFixture::UseTimePage() {
  UseTimePageAt(TimePage().url());
}

void GardenFixture::NetworkGone() {
  // Nothing is expected to listen on this local port, so the request gets no answer at all, unlike
  // the error answer from NetworkFailing.
  UseTimePageAt("http://127.0.0.1:9/time");
}

void GardenFixture::OpenGarden(std::string_view scene) {
  Open(scene);
  // The pet wanders by its own draws; here it stays where it stands.
  if (auto* controller = runtime->FindObjectOfType<InteractuablePetController>())
    controller->randomRange = [](int low, int) { return low; };
  runtime->RunFrames(40);  // past the bag's refill
}

DirtPlot* GardenFixture::Plot(int plot) const {
  engine::GameObject* object = runtime->FindWithTag(PlotTag(plot));
  // Gives null when the scene has no object with that plot's tag; tests that follow the pointer
  // directly rely on the garden being open.
  return object ? object->GetComponent<DirtPlot>() : nullptr;
}

DataInicialization& GardenFixture::Data() const {
  return *SceneRegistry()->dataInit.Get();
}

// Gives an empty text when there is no plot, no young plant or a hidden one, and "?" when the
// plant shows but has no picture. The question mark keeps a missing sprite from passing as an
// empty plot.
std::string GardenFixture::YoungLook(int plot) const {
  DirtPlot* dirt = Plot(plot);
  engine::GameObject* young = dirt ? dirt->Tronco() : nullptr;
  if (!young || !young->activeSelf()) return "";
  const auto* picture = young->GetComponent<engine::SpriteRenderer>();
  return picture && picture->sprite() ? picture->sprite()->name() : "?";
}

void GardenFixture::OpenBag() {
  // The pet's controller is switched off while the bag is in use, leaving the pointer to the drag.
  if (auto* controller = runtime->FindObjectOfType<InteractuablePetController>())
    controller->SetEnabled(false);
  FindAny("Inventory Panel")->SetActive(true);
  // The slots are filled after the panel is shown, and two frames follow before a test looks for a
  // handle in them.
  runtime->FindObjectOfType<Inventario>()->RecargaFiltro(false);
  SceneRegistry()->dragDropScript->SetEnabled(true);
  runtime->RunFrames(2);
}

engine::Vector2 GardenFixture::ScreenOf(engine::Vector3 world) const {
  const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

engine::GameObject* GardenFixture::Under(std::string_view parent, std::string_view path) const {
  engine::GameObject* root = FindAny(parent);
  engine::Transform* found = root ? root->transform().Find(path) : nullptr;
  return found ? &found->gameObject() : nullptr;
}

void GardenFixture::TapUnder(std::string_view parent, std::string_view path) {
  engine::GameObject* element = Under(parent, path);
  ASSERT_NE(element, nullptr) << parent << "/" << path;
  ASSERT_TRUE(element->activeInHierarchy()) << path << " is not shown";
  // One frame runs before the corners are read, so that a layout changed just now has settled.
  runtime->Step();
  const auto corners = element->GetComponent<engine::RectTransform>()->WorldCorners();
  // Corners 0 and 2 are opposite, so their average is the middle: (100, 40) and (180, 80) give
  // (140, 60).
  const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  Press(middle);
  Release(middle);
  runtime->Step();
}

void GardenFixture::TapWorld(engine::Vector3 world) {
  const engine::Vector2 at = ScreenOf(world);
  Press(at);
  Release(at);
  runtime->RunFrames(2);
}

void GardenFixture::Press(engine::Vector2 at) {
  input->Inject([at](engine::InputState& state) { state.PointerDown(0, at); });
  // The step makes the press a frame of its own; a release injected before it would share that
  // frame.
  runtime->Step();
}

void GardenFixture::MoveTo(engine::Vector2 at, int frames) {
  input->Inject([at](engine::InputState& state) { state.PointerMove(0, at); });
  runtime->RunFrames(frames);
}

void GardenFixture::Release(engine::Vector2 at) {
  input->Inject([at](engine::InputState& state) { state.PointerUp(0, at); });
  runtime->Step();
}

// Plays the drag a player makes, from the middle of the bag slot to the plot, and leaves what
// happens there to the game.
void GardenFixture::CarryOntoPlot(int id, int plot) {
  engine::GameObject* slots = FindAny("Slot Panel");
  ASSERT_NE(slots, nullptr);
  engine::GameObject* handle = nullptr;
  for (int i = 0; i < slots->transform().childCount() && !handle; ++i) {
    engine::Transform* slot = slots->transform().GetChild(i);
    // An empty slot has no child and is passed over. The search stops at the first slot that holds
    // the id.
    auto* found = slot->childCount() ? slot->GetChild(0)->gameObject().GetComponent<SlotHandle>() : nullptr;
    if (found && found->item && found->item->ID == id) handle = &found->gameObject();
  }
  ASSERT_NE(handle, nullptr) << "no bag slot holds " << id;
  const auto corners = handle->GetComponent<engine::RectTransform>()->WorldCorners();
  const engine::Vector2 from{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  const engine::Vector2 to = ScreenOf(Plot(plot)->transform().position());
  Press(from);
  // A short pull of 20 upwards starts the drag, then the item is brought in from above: for a plot
  // at (300, 200) it goes to (300, 320) first. It rests on the plot for 4 frames before the
  // release, so the plot can notice it.
  MoveTo({from.x, from.y + 20});
  MoveTo({to.x, to.y + 120});
  MoveTo(to, 4);
  Release(to);
  runtime->RunFrames(2);
}

// Adds up the slots that hold the id, so 2 in one and 1 in another give 3, and an id not in the
// bag gives 0.
int GardenFixture::InBag(int id) const {
  int total = 0;
  for (const NuevoSlotItem& slot : Inventario::nuevaListaItems())
    if (slot.id() == id) total += slot.quantity;
  return total;
}

engine::GameObject* GardenFixture::RoomItem(int id) const {
  engine::Transform& items = runtime->FindWithTag("RoomItemContainer")->transform();
  for (int i = 0; i < items.childCount(); ++i) {
    engine::GameObject& item = items.GetChild(i)->gameObject();
    const auto* info = item.GetComponent<ObjetoInfo>();
    // A destroyed item can still be listed under the container, so it must be alive to count as
    // being in the room.
    if (item.IsAlive() && info && info->ID == id) return &item;
  }
  return nullptr;
}

int GardenFixture::RoomItemCount() const {
  // Counts the container's children as they are, without the tests for life and item info that
  // RoomItem makes, so the two can disagree just after an item is destroyed.
  return runtime->FindWithTag("RoomItemContainer")->transform().childCount();
}

}  // namespace game
