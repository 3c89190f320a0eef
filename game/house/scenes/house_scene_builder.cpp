// One builder for every house scene: the world (backdrop, wallpaper, floor, darkness, item container,
// the pet's place, doors), the managers, and the canvas.
#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/json.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_values.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/motions.h"
#include "game/core/world/move_camera.h"
#include "game/garden/dirt_plot.h"
#include "game/garden/garden_scene.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/editor_clothes_drag.h"
#include "game/house/editor/room_editor_scene.h"
#include "game/house/inventory/inventory_modes.h"
#include "game/house/inventory/inventory_modes_canvas.h"
#include "game/house/rooms/doors.h"
#include "game/house/rooms/glow_in_the_dark.h"
#include "game/house/rooms/room_navigation.h"
#include "game/house/rooms/room_saving.h"
#include "game/house/rooms/room_surfaces.h"
#include "game/house/rooms/room_table.h"
#include "game/house/scenes/city_entry.h"
#include "game/house/scenes/house_camera.h"
#include "game/house/scenes/house_canvas.h"
#include "game/house/scenes/house_care.h"
#include "game/house/scenes/house_scenes.h"
#include "game/house/scenes/house_start_up.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/inventory_panels.h"
#include "game/online/account/account_panels.h"
#include "game/online/account/photo_panel.h"
#include "game/online/account/report_window.h"
#include "game/online/social/friend_panel.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gift_panels.h"
#include "game/online/social/gifting.h"
#include "game/online/social/mailbox_panels.h"
#include "game/online/social/staff_badge.h"
#include "game/online/social/visit_window.h"
#include "game/online/social/visiting.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/living_pet.h"
#include "game/pet/loaders/visited_pet_outfit.h"
#include "game/pet/look/house_pet_look.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_look_readers.h"
#include "game/pet/look/pet_stage.h"
#include "game/pet/wearables/small_clothing.h"
#include "game/plush/bunny.h"
#include "game/plush/pony.h"
#include "game/progress/guide_panels.h"
#include "game/progress/level_controller.h"
#include "game/progress/progress_panels.h"
#include "game/shop/biy_panel.h"
#include "game/shop/coin_purchase.h"
#include "game/shop/cookie_purchase_controller.h"
#include "game/shop/daily_ad_reward.h"
#include "game/shop/fortune_wheel.h"
#include "game/shop/prize_objects.h"
#include "game/shop/rewards.h"
#include "game/shop/selling.h"
#include "game/shop/xray.h"
#include "game/weather/garden_night_look.h"
#include "game/weather/weather_display.h"

namespace game {
namespace {

// Where the pet stands when the scene opens; the pet figure is made there as a child.
constexpr engine::Vector3 kPetPlace{0, -2.6f, 0};
// In a visited home the two pets stand this far apart, either side of the pet's place, so a narrow
// screen shows both.
constexpr float kVisitedPetOffset = 2.7f;

bool VisitorRoom(const HouseScene& house) {
  return house.room >= 51 && house.room <= 85;
}

// The pet starts where the camera starts: rooms whose pan range begins right of the middle would
// otherwise open with the pet off screen.
engine::Vector3 PetPlaceIn(const HouseScene& house) {
  const bool tablet = EsPantallaTablet(engine::Screen::width(), engine::Screen::height());
  const auto [left, right] = LimitsForRoom(house.room, tablet).value_or(CameraLimits{0, 0});
  engine::Vector3 place = kPetPlace;
  if (left <= right) place.x = std::clamp(place.x, left, right);
  return place;
}
constexpr int kDoorLayer = 14;
// The door stands against the wall, just over the floor: the pets and whatever lies or stands in the room
// draw in front of it.
constexpr int kDoorOrder = -35;
constexpr float kSurfaceDepth = 20;
// Worn items dropped in a room bounce a little and slide.
constexpr float kWornFriction = 0.4f, kWornBounciness = 0.5f;

engine::GameObject& Picture(engine::Scene& scene, std::string name, std::string_view sprite,
                            engine::Vector3 at, float scale, int order) {
  engine::GameObject& object = scene.CreateObject(std::move(name));
  object.transform().SetLocalPosition(at);
  object.transform().SetLocalScale({scale, scale, 1});
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Pictures::SpriteOrPlaceholder(sprite));
  renderer.SetSortingOrder(order);
  return object;
}

bool Garden(HouseKind kind) {
  return kind == HouseKind::kGarden || kind == HouseKind::kRainbowGarden;
}

// Surfaces with saved keys take the saved material; the others keep their own look.
bool HasSurfaceKeys(const HouseScene& house) {
  const RoomArea* area = LayoutAreaOf(house.room);
  return area && area->slot != 0;
}

// A dropped wallpaper or floor item learns by this area which surface it was let go over. The surfaces
// stand behind everything else, so a touch finds the room's items and the pet before them.
void SurfaceArea(engine::GameObject& surface) {
  engine::Vector3 at = surface.transform().localPosition();
  at.z = kSurfaceDepth;
  surface.transform().SetLocalPosition(at);
  auto& area = surface.AddComponent<engine::BoxCollider2D>();
  if (auto* renderer = surface.GetComponent<engine::SpriteRenderer>(); renderer && renderer->sprite()) {
    const engine::Sprite& picture = *renderer->sprite();
    area.SetSize(picture.size());
    area.SetOffset(
        {(0.5f - picture.pivot().x) * picture.size().x, (0.5f - picture.pivot().y) * picture.size().y});
  }
  area.SetIsTrigger(true);
}

void BuildSurfaces(engine::Scene& scene, const HouseScene& house) {
  Picture(scene, "Fondo", house.look.background, {0, 0, 0}, 1.9f, -100);
  const bool garden = Garden(house.look.kind), keyed = HasSurfaceKeys(house);
  engine::GameObject& wall =
      Picture(scene, garden ? "GardenWallpaper" : "RoomWallpaper", house.wallpaper, {0, 1.8f, 0}, 1, -50);
  engine::GameObject& floor =
      Picture(scene, garden ? "GardenFloor" : "RoomFloor", house.floor, {0, -3.0f, 0}, 1, -40);
  wall.SetTag(!keyed ? "NotWallpaper" : garden ? "GardenWallpaper" : "Wallpaper");
  floor.SetTag(!keyed ? "NotFloor" : garden ? "GardenFloor" : "Floor");
  SurfaceArea(wall);
  SurfaceArea(floor);
  if (!keyed) return;
  // The markers the capture reads the shown surface numbers from.
  wall.AddComponent<Wallpaper>();
  floor.AddComponent<Floor>();
}

// The planting plots of a garden over the lawn its camera can show, built by the garden.
GardenPlots PlotsOf(const HouseScene& house) {
  const RoomArea* area = LayoutAreaOf(house.room);
  if (!area || area->plots.empty()) return {};
  const bool tablet = EsPantallaTablet(engine::Screen::width(), engine::Screen::height());
  const auto [left, right] = LimitsForRoom(house.room, tablet).value_or(CameraLimits{0, 0});
  const engine::Camera* camera = engine::Camera::main();
  const float halfView = camera ? camera->orthographicSize() * engine::Screen::aspect() : 0;
  return {area->plots.first, area->plots.size(), left - halfView, right + halfView};
}

// A garden's sky and its night look: behind the hedge the sun beside the garden's clouds (a rainy or snowy
// sky covers them), and hidden until night the night sky and the shade over the garden; the controller swaps
// them once when the garden starts.
void BuildGardenSky(engine::Scene& scene, const HouseScene& house) {
  if (!Garden(house.look.kind)) return;
  auto& night = scene.CreateObject("GardenTimeController").AddComponent<GardenTimeController>();
  night.rendererSol =
      Picture(scene, "Sol", "Sky/Sun", {0.4f, 2.1f, 0}, 0.7f, -55).GetComponent<engine::SpriteRenderer>();
  engine::GameObject& shade = Picture(scene, "OscuridadJardin", "House/Darkness", {0, 0, 0}, 1, 39);
  shade.GetComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 0.35f});
  shade.SetActive(false);
  night.oscuridadCapa = &shade;
  const engine::Transform* backdrop = nullptr;
  for (engine::GameObject* object : scene.rootObjects()) {
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    if (!renderer) continue;
    if (object->name() == "Fondo") backdrop = &object->transform();
    if (object->name() == "GardenWallpaper") night.rendererWallpaper = renderer;
    if (object->name() == "GardenFloor") night.renderersFloor.push_back(renderer);
    if (object->GetComponent<DirtPlot>()) night.renderersDirtPlots.push_back(renderer);
  }
  if (backdrop) {
    // The starry sky over the day backdrop, as wide as it.
    engine::GameObject& sky =
        Picture(scene, "Estrellas", "Backgrounds/GardenNight", backdrop->localPosition(), 1, -99);
    sky.transform().SetLocalScale(backdrop->localScale());
    sky.SetActive(false);
    night.estrellas.push_back(&sky);
  }
  night.spriteWallGardenNight = engine::Pictures::SpriteOrPlaceholder("House/GardenWallNight");
  night.spriteFloorGardenNight = engine::Pictures::SpriteOrPlaceholder("House/GardenFloorNight");
  night.spriteLuna = engine::Pictures::SpriteOrPlaceholder("Sky/Moon");
  night.dirtPlotNight = engine::Pictures::SpriteOrPlaceholder("House/DirtPlotNight");
}

// The night look hides the garden's drifting clouds, built with the garden's parts.
void HideCloudsAtNight(engine::Scene& scene) {
  GardenTimeController* night = nullptr;
  engine::GameObject* sky = nullptr;
  for (engine::GameObject* object : scene.rootObjects()) {
    if (auto* controller = object->GetComponent<GardenTimeController>()) night = controller;
    if (object->name() == "Nubes") sky = object;
  }
  if (!night || !sky) return;
  for (int i = 0; i < sky->transform().childCount(); ++i) {
    engine::GameObject& cloud = sky->transform().GetChild(i)->gameObject();
    if (cloud.name().starts_with("Nube")) night->nubes.push_back(&cloud);
  }
}

// The room's darkness, built hidden: shown only while the lights are off; the restore sets it per room.
engine::GameObject& BuildDarkness(engine::Scene& scene) {
  engine::GameObject& luz = Picture(scene, "Luz", "House/Darkness", {0, 0, 0}, 1, 40);
  luz.SetTag("Luz");
  luz.SetActive(false);
  return luz;
}

// The way out to the city stands in the main room. Like every door it opens only when the pet, sent by a
// tap on it, reaches it; a wander or a push does not take the pet out.
void BuildCityDoor(engine::Scene& scene) {
  // The door stands at its near edge, where a pet sent to it stops: the room's wall keeps the pet's
  // middle short of the door's.
  constexpr engine::Vector3 kNearEdge{1.6f, -0.9f, 0};
  constexpr float kHalfWidth = 0.5f;
  engine::GameObject& door = scene.CreateObject("CityDoor");
  door.transform().SetLocalPosition(kNearEdge);
  door.SetLayer(kDoorLayer);
  engine::GameObject& picture = Picture(scene, "Puerta", "House/Door", {kHalfWidth, 0, 0}, 1, kDoorOrder);
  picture.transform().SetParent(&door.transform(), false);
  door.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::kStatic);
  auto& area = door.AddComponent<engine::BoxCollider2D>();
  area.SetSize({2 * kHalfWidth, 2.0f});
  area.SetOffset({kHalfWidth, 0});
  area.SetIsTrigger(true);
  door.AddComponent<Door>().SetEnabled(false);
}

// Progression's bar runs along the foot of the header's level band, under its labels.
void BuildHeaderLevelBar(engine::Transform& canvas) {
  engine::Transform* band = canvas.Find("CoinsPanel/BarraNivel");
  if (!band) return;
  LevelBarController& bar = BuildLevelBar(*band);
  auto& rect = *bar.gameObject().GetComponent<engine::RectTransform>();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({560, 12});
  rect.SetAnchoredPosition({10, -28});
  bar.transform().SetAsFirstSibling();
}

// The edit mode's hide-pet button; closing the mode shows a pet hidden in it again, since the button
// hides with the mode.
void WireHidePetButton(engine::GameObject& managers, engine::Transform& canvas) {
  auto& changes = managers.AddComponent<SpecialChanges>();
  changes.Pet = managers.runtime()->FindWithTag("Mascota");
  changes.HidePet = engine::Pictures::SpriteOrPlaceholder("UI/HidePet");
  changes.ShowPet = engine::Pictures::SpriteOrPlaceholder("UI/ShowPet");
  const engine::Ref<SpecialChanges> ref(&changes);
  const auto bind = [&](std::string_view path, void (SpecialChanges::*call)()) {
    engine::Transform* found = canvas.Find(path);
    auto* button = found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!button) return engine::Log::Error("house scene: no " + std::string(path));
    button->onClick().AddListener([ref, call] {
      if (SpecialChanges* c = ref.Get()) (c->*call)();
    });
  };
  bind("HidePet", &SpecialChanges::OcultaPet);
  bind("EditionMode/CancelInvButton", &SpecialChanges::MuestraPetInventario);
}

// A coin sprite with its throw: a dynamic body that gravity brings down again.
engine::GameObject& ThrownCoin(engine::Scene& scene, const std::string& name, std::string_view direction,
                               float strength) {
  engine::GameObject& coin = scene.CreateObject(name);
  coin.transform().SetLocalScale({0.45f, 0.45f, 1});
  auto& picture = coin.AddComponent<engine::SpriteRenderer>();
  picture.SetSprite(engine::Pictures::SpriteOrPlaceholder("UI/Coin"));
  picture.SetSortingOrder(60);
  auto& body = coin.AddComponent<engine::Rigidbody2D>();
  body.SetMass(2.5f);
  body.SetGravityScale(1.5f);
  auto& thrower = coin.AddComponent<CoinLerp>();
  thrower.tipoMoneda = std::string(direction);
  thrower.fuerza = strength;
  coin.SetActive(false);
  return coin;
}

// The coins paid in the room fly: the dropping pick-up's coin goes up from the dropping, and the room's
// two coins, which a visit's actions switch on, jump out of the pet to either side.
void MakeRoomCoinsFly(engine::Scene& scene, DataInicialization& data) {
  engine::GameObject* pet = scene.runtime().FindWithTag("Mascota");
  auto* controller = pet ? pet->GetComponent<InteractuablePetController>() : nullptr;
  if (engine::GameObject* coin = controller ? controller->coinInstance.Get() : nullptr) {
    if (auto* push = coin->GetComponent<AnadeFuerzaToque>()) engine::Destroy(*push);
    auto& thrower = coin->AddComponent<CoinLerp>();
    thrower.tipoMoneda = "arriba";
    thrower.fuerza = 330;
    if (auto* body = coin->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(1.5f);
  }
  data.monedasRoom = {&ThrownCoin(scene, "MonedaIzquierda", "izquierda", 250),
                      &ThrownCoin(scene, "MonedaDerecha", "derecha", 250)};
}

// The visited home's start-up and its pet beside the player's: the save is in place before any reader of
// it starts, and the pet is read, dressed and laid out one frame later.
void BuildVisitedHome(engine::Scene& scene, engine::GameObject& managers, engine::Vector3 petPlace) {
  auto& startUp = managers.AddComponent<DataVisitorInitialization>();
  startUp.SetExecutionOrder(-100);
  managers.AddComponent<VisitedPetLoader>();
  scene.CreateObject("LeerMascotaForanea").AddComponent<LeerMascotaForanea>();
  MakePetFigure("MascotaForanea", {petPlace.x + kVisitedPetOffset / 2, petPlace.y + 0.6f, 0});
}

}  // namespace

engine::GameObject& BuildRoomContents(engine::Scene& scene, engine::Vector3 petPlace) {
  engine::GameObject& luz = BuildDarkness(scene);
  scene.CreateObject("ItemsInRoom").SetTag(std::string(kRoomItemContainerTag));
  scene.CreateObject("PetPlace").transform().SetLocalPosition(petPlace);
  return luz;
}

void BuildHouseScene(engine::Scene& scene, const HouseScene& house) {
  MoveCamera& camera = BuildMovingCamera(scene, engine::Color::FromBytes(255, 240, 246));
  BuildSurfaces(scene, house);
  SpreadSurfacesOverPanRange(scene, house);
  const engine::Vector3 petPlace = PetPlaceIn(house);
  engine::GameObject& luz = BuildRoomContents(scene, petPlace);
  if (const GardenPlots plots = PlotsOf(house); plots.count > 0) BuildPlots(scene, plots);
  BuildGardenSky(scene, house);
  if (house.room == 1) BuildCityDoor(scene);

  engine::GameObject& managers = scene.CreateObject("Managers");
  managers.AddComponent<ScriptManager>();
  auto& values = managers.AddComponent<DataValues>();
  ReadSceneConstants(values);
  auto& data = managers.AddComponent<DataInicialization>();
  data.luz = &luz;  // hidden, it escapes the wake's search by tag
  data.enHabitacionLocal = house.own;
  data.bounceMaterial = std::make_shared<engine::PhysicsMaterial2D>(kWornFriction, kWornBounciness);
  data.roomSaving = &managers.AddComponent<RoomSaving>();
  auto& inventario = managers.AddComponent<Inventario>();
  managers.AddComponent<Pony>();  // the makers' tables before the bag's first page is painted
  managers.AddComponent<Bunny>();
  auto& startUp = managers.AddComponent<HouseStartUp>();
  startUp.SetExecutionOrder(100);  // after the pet reader binds its links
  startUp.data = &data;
  // The player's own pet, in a visited home too (the visited pet comes with the visit). It reads the
  // save the data manager loads.
  MakePetPreview(scene, petPlace.x - (VisitorRoom(house) ? kVisitedPetOffset / 2 : 0), petPlace.y + 0.6f);
  if (engine::GameObject* pet = scene.runtime().FindWithTag("Mascota")) MakePetLiving(*pet);
  if (VisitorRoom(house)) BuildVisitedHome(scene, managers, petPlace);
  MakeRoomCoinsFly(scene, data);
  MakeRoomBounds(scene, {petPlace.x, petPlace.y - 1.1f}, 2.5f);  // the floor under the pet's feet
  startUp.petLook = &managers.AddComponent<HousePetLook>();
  auto& navigation = managers.AddComponent<RoomNavigation>();
  navigation.actualRoom = house.room;
  auto& gifts = managers.AddComponent<GetGifts>();
  managers.SetTag(std::string(GetGifts::kTag));  // the mailbox entries find the mailbox by it
  auto& offer = managers.AddComponent<CookiePurchaseController>();
  auto& dailyShop = managers.AddComponent<CoinPurchase>();
  auto& xray = managers.AddComponent<XRay>();

  engine::GameObject& canvas = BuildHouseCanvas(scene, house, {navigation, gifts, offer, dailyShop});
  const InventoryPanels panels = BuildInventoryPanels(canvas.transform(), inventario, values);
  InventoryModes& modes = BuildInventoryModes(managers, canvas.transform(), inventario, panels, gifts);
  modes.glows = [](const engine::GameObject& item) { return item.GetComponent<GlowInTheDark>() != nullptr; };
  BuildHeaderLevelBar(canvas.transform());
  WireHidePetButton(managers, canvas.transform());
  BuildCameraButtons(canvas.transform(), camera);
  BuildCityEntry(canvas.transform(), navigation);
  BuildWeatherDisplay(scene, canvas.transform());
  BuildLevelUpPanel(scene, canvas.transform());
  BuildTrophyBook(canvas.transform());
  BuildProgressGuides(scene, canvas.transform());
  BuildHouseCare(scene, managers, canvas);
  LinkNeedDisplays(canvas.transform(), modes);
  offer.imagenBloqueadora = gifts.imagenBloqueadora;
  // Each mode lets only its own mover take the finger.
  const RoomEditorParts editor = BuildRoomEditor(scene, canvas.transform(), managers, gifts);
  modes.dragDropScript = &editor.roomItemMover;
  modes.dragDropFood = &editor.foodMover;
  modes.dragDropClothesScript = &BuildClothesDrag(scene, canvas.transform(), gifts);
  BuildFriendPanel(canvas.transform(), managers, managers.GetComponent<Gifting>());
  if (house.own) BuildFriendCall(canvas.transform(), managers);
  BuildMailboxPanels(canvas.transform(), gifts);
  Visiting& visit = BuildVisitWindow(canvas.transform(), managers);
  if (engine::Transform* rooms = canvas.transform().Find("DockPanel/DockButtons/RoomListButton"))
    visit.roomIndexButton = rooms->gameObject().GetComponent<engine::Button>();
  if (Gifting* gifting = managers.GetComponent<Gifting>())
    BuildGiftPanels(canvas.transform(), *gifting, gifts, VisitorRoom(house));
  if (VisitorRoom(house)) BuildStaffBadge(canvas.transform());
  const engine::Ref<RoomSaving> rooms = managers.GetComponent<RoomSaving>();
  BuildAccountPanels(canvas.transform(), managers, {data, gifts, [rooms] {
                                                      if (RoomSaving* r = rooms.Get())
                                                        r->GuardaInventariosMascota();
                                                    }});
  if (VisitorRoom(house)) BuildReportWindows(canvas.transform(), managers);
  // The garden's panels over everything else; its own buttons and clock go under every panel.
  if (const RoomArea* area = LayoutAreaOf(house.room); area && area->garden)
    BuildGardenParts(scene, canvas.transform(),
                     {house.room, house.own, {area->plots.first, area->plots.size()}});
  HideCloudsAtNight(scene);
  if (house.own) BuildWheelPanel(canvas.transform());
  engine::GameObject* items = nullptr;
  for (engine::GameObject* object : scene.rootObjects())
    if (object->name() == "ItemsInRoom") items = object;
  if (items) BuildPhotoPanel(scene, canvas.transform(), managers, {*items, luz});
  if (house.own) BuildSeasonLetter(canvas.transform(), xray);
  if (house.own) BuildBIYPanel(canvas.transform(), xray);
  Rewards& popup = BuildRewardPopup(canvas.transform(), managers);  // over every other panel
  if (house.own) BuildAdReward(canvas.transform(), managers, popup);
}

}  // namespace game
