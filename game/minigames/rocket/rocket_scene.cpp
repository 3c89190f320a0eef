/*
 * Builds the whole scene in code from one JSON text, where a missing value falls back to a default
 * given at the place it is read. BuildRocketScene reads the values once and passes them to a
 * builder for each part, the Scripts object last. That object's Manager is the hub: the panel
 * builders store their panels and changing labels in its fields, and the buttons call its methods.
 * Component settings take another path, from a JSON section named after the component through its
 * own VisitFields.
 */
#include "game/minigames/rocket/rocket_scene.h"

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/json.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/minigames/rocket/rocket_fields.h"
#include "game/minigames/rocket/rocket_manager.h"
#include "game/minigames/rocket/rocket_world.h"

namespace game::rocket {
namespace {

using Json = nlohmann::json;
using ui::Place;

constexpr const char* kLevelPath = "Rocket/Level";
const engine::Color kLight = engine::Color::FromBytes(255, 250, 240);

// A missing resource, text that does not parse and a top level that is not an object all end as an
// empty object. The builders rely on this, because value() throws on anything but an object.
Json ReadLevel() {
  const auto data = engine::assets::Resources::Load(kLevelPath, engine::assets::AssetKind::kText);
  Json level = data ? engine::text::ParseKeyedJson(data->bytes).value_or(Json()) : Json();
  if (!level.is_object()) {
    engine::Log::Error("the rocket runner's scene values are missing or do not read: it starts with none");
    return Json::object();
  }
  return level;
}

// A missing section becomes an empty object, so the component is still visited and there is simply
// nothing to read for its fields.
void ReadFields(engine::Component& component, const Json& values, const char* key) {
  const Json fields = values.value(key, Json::object());
  engine::FieldReader read(fields, std::string(key) + " of \"RocketSpaceGame\"");
  component.VisitFields(read);
}

// PointField writes into v and tells whether it succeeded. On failure the untouched fallback is
// returned instead of v, so a partly read point is not used. A missing position reaches this as a
// null value.
engine::Vector3 Point(const Json& value, engine::Vector3 fallback) {
  engine::Vector3 v = fallback;
  return PointField(v)(value) ? v : fallback;
}

// The lookup happens while the scene is being built and the label gets the resulting string, so a
// later change of language does not reach labels already made.
std::string Text(std::string_view key) {
  return CurrentLanguage::Table().getString(key);
}

// The handler holds a Ref and asks it again at each press, so a press after the manager is gone
// does nothing instead of calling into a dead object.
std::function<void()> Call(Manager& manager, void (Manager::*operation)()) {
  engine::Ref<Manager> ref = &manager;
  return [ref, operation] {
    if (Manager* m = ref.Get()) (m->*operation)();
  };
}

// The button sits on the same object as its picture and uses it as target graphic. The image is
// returned so that a caller can keep it, as the start panel does for the sound button.
engine::Image& IconButton(engine::Transform& parent, std::string name, const Place& place,
                          const std::string& picture, std::function<void()> press) {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, picture);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  button.onClick().AddListener(std::move(press));
  return image;
}

// Labels are no raycast targets, so a text lying over a button does not take the press meant for
// it. The reference returned is to the component in the scene, so callers may store its address.
engine::Text& Label(engine::Transform& parent, std::string name, const Place& place, std::string text,
                    int size, engine::Color colour = kLight) {
  engine::Text& label = ui::MakeText(parent, std::move(name), place, std::move(text), size,
                                     engine::TextAnchor::kMiddleCenter, colour);
  label.SetRaycastTarget(false);
  return label;
}

void Icon(engine::Transform& parent, std::string name, const Place& place, const std::string& picture) {
  ui::MakeImage(parent, std::move(name), place, picture).SetRaycastTarget(false);
}

void BuildStartPanel(engine::Transform& root, Manager& m) {
  engine::GameObject& panel = ui::MakeElement(root, "PanelStart", Place::Fill());
  m.panelStart = &panel;
  // The title is a child of this band and fills it, so moving or resizing the band takes the text
  // along.
  engine::Image& band =
      ui::MakeImage(panel.transform(), "TitleBand", Place::At(0.5f, 1, 860, 300, 0, -360), "Rocket/UI/Title");
  band.SetRaycastTarget(false);
  Label(band.transform(), "TitleText", Place::Fill(), Text("label_rocket_title"), 84);
  Icon(panel.transform(), "ShipPicture", Place::At(0.5f, 0.5f, 360, 240, 0, 200), "Rocket/Ship");
  Label(panel.transform(), "HintText", Place::At(0.5f, 0.5f, 900, 120, 0, 10), Text("label_rocket_hint"), 52);
  IconButton(panel.transform(), "ButtonStart", Place::At(0.5f, 0.5f, 300, 300, 0, -250), "Rocket/UI/Play",
             Call(m, &Manager::StartGame));
  // The picture starts as SoundOn whatever the stored switch says. The kept reference is what lets
  // the manager change it later.
  m.botonSonidoStart =
      &IconButton(panel.transform(), "ButtonSound", Place::At(0.5f, 0.5f, 180, 180, -220, -520),
                  "Rocket/UI/SoundOn", Call(m, &Manager::SetSound));
  IconButton(panel.transform(), "ButtonStartCity", Place::At(0.5f, 0.5f, 180, 180, 220, -520),
             "Rocket/UI/City", Call(m, &Manager::GoToCity));
}

// The zeros in the counters are placeholders for the manager to overwrite through the references
// stored here; titles and icons are not kept, as they do not change. The band is 420 high with its
// centre 210 below the top edge, so it reaches exactly to the top of the canvas.
void BuildPlayPanel(engine::Transform& root, Manager& m) {
  engine::GameObject& panel = ui::MakeElement(root, "PanelMainUI", Place::Fill());
  // The panel is switched off before its children are made. They are still created and linked to
  // the manager, so showing the panel later needs no further setup.
  panel.SetActive(false);
  m.panelMainUI = &panel;
  // A dark band keeps the counters readable over the sky.
  ui::MakeImage(panel.transform(), "HudBand", Place::At(0.5f, 1, 1080, 420, 0, -210), "Rocket/UI/Band",
                engine::Color(0.1f, 0.08f, 0.25f, 0.45f))
      .SetRaycastTarget(false);
  Label(panel.transform(), "ScoreTitle", Place::At(0.5f, 1, 400, 70, 0, -90), Text("label_score_fc"), 44);
  m.pointsTxt = &Label(panel.transform(), "TextScore", Place::At(0.5f, 1, 400, 130, 0, -180), "0", 110);
  Icon(panel.transform(), "LivesIcon", Place::At(0, 1, 90, 90, 80, -110), "Rocket/UI/Heart");
  m.livesTxt = &Label(panel.transform(), "TextLives", Place::At(0, 1, 140, 90, 190, -110), "0", 64);
  Icon(panel.transform(), "CoinIcon", Place::At(0, 1, 90, 90, 80, -220), "UI/Coin");
  m.coinTxt = &Label(panel.transform(), "TextCoins", Place::At(0, 1, 260, 90, 250, -220), "0", 60);
  Label(panel.transform(), "BestTitle", Place::At(1, 1, 260, 60, -170, -300), Text("label_rocket_best"), 40);
  m.highScoreTxt = &Label(panel.transform(), "TextHighScore", Place::At(1, 1, 260, 80, -170, -360), "0", 60);
  IconButton(panel.transform(), "ButtonPause", Place::At(1, 1, 150, 150, -100, -140), "Rocket/UI/Pause",
             Call(m, &Manager::Pause));
  IconButton(panel.transform(), "ButtonFire", Place::At(1, 0, 230, 230, -160, 330), "Rocket/UI/Fire",
             Call(m, &Manager::Shot));
}

// The score and best texts here are separate from those of the play panel, so the manager has to
// fill both sets.
void BuildGameOverPanel(engine::Transform& root, Manager& m) {
  engine::GameObject& panel =
      ui::MakePanel(root, "PanelGameOver", Place::At(0.5f, 0.5f, 900, 1100), "Rocket/UI/Panel");
  m.panelGameOver = &panel;
  Label(panel.transform(), "GameOverTitle", Place::At(0.5f, 1, 800, 140, 0, -120), Text("m_label_game_over"),
        80);
  Label(panel.transform(), "ScoreTitle", Place::At(0.5f, 1, 600, 80, 0, -250), Text("label_score_fc"), 50);
  m.scoreGameoverTxt =
      &Label(panel.transform(), "TextScoreGameOver", Place::At(0.5f, 1, 600, 180, 0, -370), "0", 150);
  Label(panel.transform(), "BestTitle", Place::At(0.5f, 1, 600, 70, 0, -510), Text("label_rocket_best"), 46);
  m.highscoreGameOverTxt =
      &Label(panel.transform(), "TextHighScoreGameOver", Place::At(0.5f, 1, 600, 110, 0, -600), "0", 80);
  IconButton(panel.transform(), "ButtonReplay", Place::At(0.5f, 0, 240, 240, -170, 190), "Rocket/UI/Replay",
             Call(m, &Manager::ReloadLevel));
  IconButton(panel.transform(), "ButtonGameOverCity", Place::At(0.5f, 0, 240, 240, 170, 190),
             "Rocket/UI/City", Call(m, &Manager::GoToCity));
}

// All three panels share one canvas. Each builder fills different fields of the manager, so none
// depends on another having run.
void BuildPanels(engine::Scene& scene, Manager& manager) {
  engine::GameObject& canvas = ui::MakeCanvas(scene);
  BuildPlayPanel(canvas.transform(), manager);
  BuildStartPanel(canvas.transform(), manager);
  BuildGameOverPanel(canvas.transform(), manager);
}

// Each layer's picture spans two periods of its art, so the slide from 0 to -distance shows no edge.
void BuildLayers(engine::Scene& scene, const Json& values) {
  // Without a "layers" list the loop runs over an empty array and the scene has no background.
  for (const Json& entry : values.value("layers", Json::array())) {
    // An entry that is not an object is skipped, since value() below would throw on it and stop
    // the build.
    if (!entry.is_object()) continue;
    engine::GameObject& layer = scene.CreateObject(entry.value("name", "Layer"));
    layer.transform().SetPosition({0, entry.value("y", 0.0f), entry.value("z", 5.0f)});
    auto& scroll = layer.AddComponent<Scroll>();
    // The same entry gives both the placement read above and the fields of Scroll, so the two sets
    // of keys share one object and must not clash.
    engine::FieldReader read(entry, "Scroll of \"RocketSpaceGame\"");
    scroll.VisitFields(read);
    // The picture hangs on a child with its own offset, 4 by default, so the layer itself can
    // start at x 0 whatever the width of its art.
    engine::GameObject& art = scene.CreateObject("Art", &layer.transform());
    art.transform().SetLocalPosition({entry.value("artX", 4.0f), 0, 0});
    auto& renderer = art.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Pictures::SpriteOrPlaceholder(entry.value("picture", "")));
    renderer.SetSortingOrder(entry.value("order", -40));
  }
}

void BuildKillZone(engine::Scene& scene, const Json& values) {
  const Json zone = values.value("killZone", Json::object());
  engine::GameObject& kill = scene.CreateObject("KillZone");
  kill.SetTag("Destroyer");
  // With the default place and size the zone covers x from -7.5 to -6.5 and y from -15 to 15.
  kill.transform().SetPosition(Point(zone.value("position", Json()), {-7, 0, 0}));
  // A body that never moves, so that the hazards' moving bodies meet it.
  auto& body = kill.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetConstraints(engine::kFreezeAll);
  auto& box = kill.AddComponent<engine::BoxCollider2D>();
  engine::Vector2 size{1, 30};
  // The size is read over the default, so a level without this key keeps the 1 by 30 box.
  if (zone.contains("size")) engine::ParseField(zone["size"], size);
  box.SetSize(size);
  // As a trigger the zone reports what enters it without pushing it away.
  box.SetIsTrigger(true);
}

void BuildScripts(engine::Scene& scene, const Json& values) {
  engine::GameObject& scripts = scene.CreateObject(std::string(kScriptsObject));
  auto& music = scripts.AddComponent<engine::AudioSource>();
  // The source stays silent until it is told to play, so the stored music switch can be respected
  // first.
  music.SetPlayOnAwake(false);
  music.SetLoop(true);
  music.SetVolume(values.value("musicVolume", 0.5f));
  ReadFields(scripts.AddComponent<Sound>(), values, "Sound");
  // The manager has to exist before the panels, because their builders write into its fields and
  // bind their buttons to it.
  auto& manager = scripts.AddComponent<Manager>();
  ReadFields(manager, values, "Manager");
  BuildPanels(scene, manager);
  auto& buttons = scripts.AddComponent<OnScreenButtons>();
  ReadFields(buttons, values, "OnScreenButtons");
}

void BuildSpawner(engine::Scene& scene, const Json& values) {
  engine::GameObject& spawner = scene.CreateObject("Generate");
  const Json fields = values.value("Generate", Json::object());
  // The position is taken from the same "Generate" section that fills the component below; without
  // one the spawner stands at the origin.
  spawner.transform().SetPosition(Point(fields.value("position", Json()), {0, 0, 0}));
  ReadFields(spawner.AddComponent<Generate>(), values, "Generate");
}

}  // namespace

void BuildRocketScene(engine::Scene& scene) {
  const Json values = ReadLevel();
  engine::Camera& camera = ui::MakeCamera(scene, engine::Color::FromBytes(43, 42, 92));
  camera.SetOrthographicSize(values.value("orthographicSize", 5.5f));
  // Nothing is added to this object here, but Player::Start looks it up by this exact name.
  scene.CreateObject("EventSystem");
  BuildLayers(scene, values);
  BuildKillZone(scene, values);
  BuildSpawner(scene, values);
  // Scripts comes last, so no Manager exists yet while the layers, the kill zone and the spawner
  // are being built.
  BuildScripts(scene, values);
}

}  // namespace game::rocket
