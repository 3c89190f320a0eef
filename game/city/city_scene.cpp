/*
 * Builds the city scene from the city package's record and lays the screen controls over it.
 * BuildCityScene reads the record, places its objects in the world, then finds them again by name
 * or by their CityButton to set up the night look, the sky and one button per building. The order
 * matters, because those searches find only what PlaceObjects has already put in. Clicks reach
 * CityNavigation through references that are checked when the click comes. Without a readable
 * record the scene still gets its dock and minigames panel.
 */
#include "game/city/city_scene.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/json.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/city/city_map_parts.h"
#include "game/city/city_navigation.h"
#include "game/city/time_controller_city.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/world/move_camera.h"
#include "game/house/scenes/house_camera.h"
#include "game/items/catalogue/item_db.h"
#include "game/weather/move_sky_left.h"

namespace game {
namespace {

using Json = nlohmann::json;
using ui::Place;

const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);
constexpr float kCaptionDrop = 1.2f;  // world units from a building's middle down to its caption

// The first scene record of the city package; none (logged) when the package or its record is missing.
std::optional<Json> ReadCityRecord() {
  const ItemDB::PackageHandle& package = ItemDB::cityScene();
  // Checked in this order because each test relies on the one before; the last also guards front()
  // below.
  if (!package || !package->loaded() || package->ScenePaths().empty()) {
    engine::Log::Error("the city package is not loaded: the city shows no map");
    return std::nullopt;
  }
  const std::string path = package->ScenePaths().front();
  const std::optional<std::string> text = package->archive().Read(path, engine::assets::AssetKind::kScene);
  // A scene text that is absent or does not parse becomes a null value here, so the test below
  // catches both, along with a record that is not an object or has no "objects" array. An empty
  // array passes.
  const Json record = text ? engine::text::ParseKeyedJson(*text).value_or(Json()) : Json();
  if (!record.is_object() || !record.value("objects", Json()).is_array()) {
    engine::Log::Error("the city package's scene \"" + path + "\" does not read: the city shows no map");
    return std::nullopt;
  }
  return record;
}

// The record's objects in the scene, under their own names; an object that does not build is logged
// and left out.
void PlaceObjects(engine::Scene& scene, const Json& record) {
  // Relies on ReadCityRecord having checked the "objects" key: on a const value, operator[] with a
  // missing key is undefined behaviour.
  for (const Json& tree : record["objects"]) {
    // The try sits inside the loop, so a TemplateError costs one object and the rest are still
    // placed.
    try {
      const auto prototype = engine::ObjectTemplate::FromJson(tree);
      engine::GameObject& object = scene.runtime().Instantiate(prototype->root());
      // Later steps look objects up by these names, "CityMap", "Palm" and "SkyBand1" among them.
      object.SetName(prototype->root().name());
    } catch (const engine::TemplateError& e) {
      engine::Log::Error(std::string("the city package's object does not build: ") + e.what());
    }
  }
}

engine::SpriteRenderer* RendererOf(engine::Runtime& runtime, std::string_view name) {
  engine::GameObject* object = runtime.Find(name);
  return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Hands the controller the scene's renderers and the night pictures the record names for them. A
// record without a "night" section is read as having an empty one, so the scene still builds.
void SetUpNightLook(engine::Scene& scene, const Json& record, TimeControllerCity& night) {
  engine::Runtime& runtime = scene.runtime();
  const Json pictures = record.value("night", Json::object());
  night.fondoCiudad = RendererOf(runtime, "CityMap");
  night.palmera = RendererOf(runtime, "Palm");
  night.ciudadNoche = engine::Pictures::SpriteOrPlaceholder(pictures.value("CityMap", ""));
  night.palmeraNoche = engine::Pictures::SpriteOrPlaceholder(pictures.value("Palm", ""));
  night.fuente = runtime.Find("Fountain");
  night.arbolFurniture = runtime.Find("FurnitureTree");
  for (CityButton* building : runtime.FindObjectsOfType<CityButton>())
    night.iconosCiudad.push_back(building->gameObject().GetComponent<engine::SpriteRenderer>());
  // The drifting clouds darken with the buildings.
  for (std::string_view band : {"SkyBand1", "SkyBand2"})
    if (engine::SpriteRenderer* clouds = RendererOf(runtime, band)) night.iconosCiudad.push_back(clouds);
}

// Does nothing unless both bands were placed, since the one MoveSkyLeft on the first band is given
// both to move. Keys missing from "sky" keep the component's own defaults.
void SetUpSky(engine::Scene& scene, const Json& record) {
  const Json sky = record.value("sky", Json::object());
  engine::GameObject* first = scene.runtime().Find("SkyBand1");
  engine::GameObject* second = scene.runtime().Find("SkyBand2");
  if (!first || !second) return;
  auto& drift = first->AddComponent<MoveSkyLeft>();
  drift.objetoAMover = first;
  drift.objeto2AMover = second;
  drift.velocidad = sky.value("velocidad", drift.velocidad);
  drift.distanciaMaximaX = sky.value("distanciaMaximaX", drift.distanciaMaximaX);
  drift.spawnPointX = sky.value("spawnPointX", drift.spawnPointX);
}

// Starts with no text; the caller or CityNavigation supplies it. With raycasts off, the letters do
// not take a tap meant for a button.
engine::Text& Caption(engine::Transform& parent, std::string name, const Place& place, int size = 36) {
  engine::Text& text =
      ui::MakeText(parent, std::move(name), place, "", size, engine::TextAnchor::kMiddleCenter, kInk);
  text.SetRaycastTarget(false);
  return text;
}

void OnClick(engine::Button& button, engine::Ref<CityNavigation> city, std::string operation) {
  // The listener holds its own copy of the operation and asks the reference for the component at
  // click time; when there is none, the click does nothing.
  button.onClick().AddListener([city, operation] {
    if (CityNavigation* c = city.Get()) c->GoTo(operation);
  });
}

// The picture on the sign of a building without a caption.
std::string_view SignOf(std::string_view operation) {
  if (operation == "GoToHome") return "UI/Home";
  if (operation == "GoToItemBank") return "UI/Coin";
  return "UI/Star";
}

template <class Follower>
Follower& Follow(engine::GameObject& element, engine::GameObject& building, engine::Vector3 offset) {
  auto& follow = element.AddComponent<Follower>();
  follow.target = &building;
  follow.offset = offset;
  follow.SetExecutionOrder(1100);  // after the camera's clamp
  return follow;
}

// One invisible button over each building, with its caption under it; both follow the map.
void BuildBuildingButtons(engine::Scene& scene, engine::Transform& map, CityNavigation& city,
                          MoveCamera& move) {
  for (CityButton* building : scene.runtime().FindObjectsOfType<CityButton>()) {
    engine::GameObject& target = building->gameObject();
    // Alpha 0 keeps the area unseen while it still takes taps and drags. The position 0, 0 is only
    // a start, as FollowWorldPoint moves it over the building.
    engine::Image& area = ui::MakeImage(map, building->operation, Place::At(0, 0, 380, 380), "UI/AlphaSquare",
                                        engine::Color(1, 1, 1, 0));
    OnClick(area.gameObject().AddComponent<engine::Button>(), &city, building->operation);
    area.gameObject().AddComponent<DragToPan>().controller = &move;  // a drag from a building pans too
    Follow<FollowWorldPoint>(area.gameObject(), target, {});
    // Three cases: "GoToClothes" has a caption field, filled here and given its text by
    // CityNavigation; "GoToMinigames" has no field but a key, so its text is set at once;
    // "GoToHome" has neither and gets a round plate with a picture.
    engine::Ref<engine::Text>* field = city.CaptionOf(building->operation);
    const std::string_view key = CityPlaceCaptionKey(building->operation);
    const bool sign = !field && key.empty();
    engine::Image& plate = ui::MakeImage(map, building->operation + "Caption",
                                         sign ? Place::At(0, 0, 100, 100) : Place::At(0, 0, 330, 80),
                                         sign ? "UI/ButtonRound" : "UI/ButtonYellow");
    plate.SetRaycastTarget(false);
    // The drop is in world units because FollowWorldPoint adds the offset before projecting to the
    // screen.
    Follow<FollowWorldPoint>(plate.gameObject(), target, {0, -kCaptionDrop, 0});
    if (sign) {
      ui::MakeImage(plate.transform(), "Icon", Place::At(0.5f, 0.5f, 64, 64), SignOf(building->operation))
          .SetRaycastTarget(false);
      continue;
    }
    engine::Text& label = Caption(plate.transform(), "Text", Place::Fill());
    if (field)
      *field = &label;
    else
      label.SetText(CurrentLanguage::Table().getString(key));
  }
}

// The minigames panel: one picture button per arcade game, over a dimming screen.
void BuildMinigamesPanel(engine::Transform& canvas, CityNavigation& city) {
  engine::Image& dim =
      ui::MakeImage(canvas, "ImagenBloqueo", Place::Fill(), {}, engine::Color(0, 0, 0, 0.45f));
  dim.gameObject().SetActive(false);
  city.imagenBloqueo = &dim.gameObject();
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelMinijuegos", Place::At(0.5f, 0.5f, 940, 1200));
  city.panelMinijuegos = &panel;
  city.minijuegosTitle =
      &Caption(panel.transform(), "MinijuegosTitle", Place::At(0.5f, 1, 800, 110, 0, -90), 58);
  // Relies on the order of MinigameTiles: the first six entries are shown, and the two after them,
  // "GoToFishing" and "GoToFruitCatcher", are left out.
  const std::span<const MinigameTile> games = MinigameTiles().first(6);  // the arcade games
  for (std::size_t i = 0; i < std::size(games); ++i) {
    const auto& [operation, picture, nameKey] = games[i];
    // Two columns and three rows: an even index goes left, an odd one right, and i / 2 is the row.
    // For i = 3 that gives x = 200 and y = -300 - 260 = -560.
    const float x = i % 2 ? 200.0f : -200.0f, y = -300.0f - 260.0f * static_cast<float>(i / 2);
    engine::Image& tile = ui::MakeImage(panel.transform(), std::string(operation) + "Panel",
                                        Place::At(0.5f, 1, 360, 210, x, y), picture);
    OnClick(tile.gameObject().AddComponent<engine::Button>(), &city, std::string(operation));
    // Only this tile gets a written label, kept in the field whose text EstadoPanelMinijuegos
    // sets.
    if (operation == "GoToBalloonMinigame")
      city.revientaGlobosTitle =
          &Caption(tile.transform(), "RevientaGlobosTitle", Place::At(0.5f, 0, 360, 60, 0, 30), 34);
  }
  engine::Image& close = ui::MakeImage(panel.transform(), "CloseMinijuegos",
                                       Place::At(1, 1, 90, 90, -40, -40), "UI/ButtonClose");
  engine::Ref<CityNavigation> nav = &city;
  close.gameObject().AddComponent<engine::Button>().onClick().AddListener([nav] {
    if (CityNavigation* c = nav.Get()) c->EstadoPanelMinijuegos(false);
  });
}

// The city's dock: home, and the minigames panel.
void BuildCityDock(engine::Transform& canvas, CityNavigation& city) {
  engine::Transform& dock =
      ui::MakeElement(canvas, "DockPanel", Place::At(0.5f, 0, 1060, 200, 0, 120)).transform();
  ui::MakeImage(dock, "DockBack", Place::Fill(), "UI/Dock").SetRaycastTarget(false);
  engine::Image& home =
      ui::MakeImage(dock, "HomeButton", Place::At(0.5f, 0.5f, 150, 150, -140, 0), "UI/ButtonRound");
  ui::MakeImage(home.transform(), "Icon", Place::At(0.5f, 0.5f, 90, 90), "UI/Home").SetRaycastTarget(false);
  OnClick(home.gameObject().AddComponent<engine::Button>(), &city, "GoToHome");
  engine::Image& games =
      ui::MakeImage(dock, "MinigamesButton", Place::At(0.5f, 0.5f, 150, 150, 140, 0), "UI/ButtonRound");
  ui::MakeImage(games.transform(), "Icon", Place::At(0.5f, 0.5f, 90, 90), "UI/Star").SetRaycastTarget(false);
  engine::Ref<CityNavigation> nav = &city;
  // Opens the panel over the city; unlike the "GoToMinigames" destination, it loads no scene.
  games.gameObject().AddComponent<engine::Button>().onClick().AddListener([nav] {
    if (CityNavigation* c = nav.Get()) c->EstadoPanelMinijuegos(true);
  });
}

}  // namespace

// BuildMinigamesPanel takes the first six by position, so inserting or reordering entries among
// them changes the panel. The array is static, so the span stays valid after the return.
std::span<const MinigameTile> MinigameTiles() {
  static constexpr MinigameTile kTiles[] = {
      {"GoToRocketSpace", "Backgrounds/RocketSpace", "label_rocket_title"},
      {"GoToTiki", "Backgrounds/Jumper", "label_jumper_title"},
      {"GoToFrogTap", "Backgrounds/FrogGame", "label_frog_title"},
      {"GoToRopeCut", "Backgrounds/RopeCut", "label_title_st"},
      {"GoToBalloonMinigame", "Backgrounds/Balloon", "label_balloon_popper"},
      {"GoToTreasureMap", "Backgrounds/TreasureMap", "label_treasure_map_title"},
      {"GoToFishing", "Backgrounds/Fishing", "label_fishing_title"},
      {"GoToFruitCatcher", "Backgrounds/FruitCatcher", "label_fruit_catcher"}};
  return kTiles;
}

// Falls back to the fixed scene name while ItemDB has no city path.
std::string CitySceneName() {
  return ItemDB::cityPath().empty() ? std::string(scenes::kCity) : ItemDB::cityPath();
}

void BuildCityScene(engine::Scene& scene) {
  MoveCamera& move = BuildMovingCamera(scene, engine::Color::FromBytes(191, 230, 255));
  engine::GameObject& managers = scene.CreateObject("CityManager");
  auto& city = managers.AddComponent<CityNavigation>();
  auto& night = managers.AddComponent<TimeControllerCity>();
  if (const std::optional<Json> record = ReadCityRecord()) {
    // A record without "camera", or without one of its limits, leaves that limit at 0.
    const Json limits = record->value("camera", Json::object());
    move.limiteCamIzquierda = limits.value("limiteCamIzquierda", 0.0f);
    move.limiteCamDerecha = limits.value("limiteCamDerecha", 0.0f);
    PlaceObjects(scene, *record);
    SetUpNightLook(scene, *record, night);
    SetUpSky(scene, *record);
  }
  engine::GameObject& canvas = ui::MakeCanvas(scene);
  // An unseen image over the whole canvas takes the drags that start between buildings; the
  // building buttons become its children.
  engine::Image& map = ui::MakeImage(canvas.transform(), "CityMapDrag", Place::Fill(), "UI/AlphaSquare",
                                     engine::Color(1, 1, 1, 0));
  map.gameObject().AddComponent<DragToPan>().controller = &move;
  // Fills the caption fields of CityNavigation, so it has to run before that component's Start,
  // which writes their texts.
  BuildBuildingButtons(scene, map.transform(), city, move);
  BuildCameraButtons(canvas.transform(), move);
  BuildCityDock(canvas.transform(), city);
  BuildMinigamesPanel(canvas.transform(), city);
}

void RegisterCityScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kCity), BuildCityScene);
  runtime.RegisterScene(std::string(scenes::kMinigamesRoom), BuildMinigamesRoom);
}

}  // namespace game
