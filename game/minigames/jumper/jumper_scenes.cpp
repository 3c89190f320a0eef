/*
 * Builds the objects of the menu and of the game scene in code, with the values that vary read
 * from one JSON resource. Both builders first read that resource, then make camera, music and
 * canvas, and then hang the panels and buttons below the canvas. Buttons reach their components
 * through weak references bound by Call. In the game scene the controller comes first and its
 * fields are filled at once, because the later builders read its start position and power-up rows
 * and store references to the objects they make in it. Several child names are a contract with the
 * controller, which looks texts, bars and buttons up by name.
 */
#include "game/minigames/jumper/jumper_scenes.h"

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_player.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/field_table.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/text/json.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/minigames/jumper/zlp_game_controller.h"
#include "game/minigames/jumper/zlp_menus.h"
#include "game/minigames/jumper/zlp_player.h"
#include "game/minigames/template_loading.h"

namespace game::Zintaloop {
namespace {

using Json = nlohmann::json;
using ui::Place;

// The two colours shared by both scenes: the text colour of the labels and the camera background.
const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);
const engine::Color kSky = engine::Color::FromBytes(201, 232, 250);

// Gives back a JSON object in all cases: a missing resource, a failed parse or a document of
// another kind logs an error and yields an empty object. The builders rely on this, since calling
// value() with a key on anything but an object throws. With the empty object their defaults apply.
Json ReadLevel() {
  const auto data = engine::assets::Resources::Load("Jumper/Level", engine::assets::AssetKind::kText);
  Json level = data ? engine::text::ParseKeyedJson(data->bytes).value_or(Json()) : Json();
  if (!level.is_object()) {
    engine::Log::Error("the jumper's scene values are missing or do not read: it starts with none");
    return Json::object();
  }
  return level;
}

// Loads the templates named in a JSON array, in order. Null, which stands for an absent key, gives
// an empty list. Entries that are not strings and templates that fail to load are left out, so the
// result can be shorter than the array and its indexes need not match.
std::vector<Template> Templates(const Json& names) {
  std::vector<Template> loaded;
  if (!names.is_array()) return loaded;
  for (const Json& name : names)
    if (name.is_string())
      if (Template t = LoadMinigameTemplate(name.get<std::string>())) loaded.push_back(std::move(t));
  return loaded;
}

// Wraps an operation on a component as a button listener. It holds a Ref instead of the address,
// so a press after the component is gone does nothing. Callers name T explicitly because it cannot
// be deduced from a lambda passed as a std::function.
template <class T>
std::function<void()> Call(T& component, std::function<void(T&)> operation) {
  return [ref = engine::Ref<T>(&component), operation] {
    if (T* c = ref.Get()) operation(*c);
  };
}

// An image that is also a button: the picture serves as the button's target graphic, and the press
// handler is its click listener. The image is returned so that a caller could adjust it further.
engine::Image& IconButton(engine::Transform& parent, std::string name, const Place& place,
                          const std::string& picture, std::function<void()> press) {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, picture);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  button.onClick().AddListener(std::move(press));
  return image;
}

engine::Text& Label(engine::Transform& parent, std::string name, const Place& place, std::string text,
                    int size) {
  engine::Text& label = ui::MakeText(parent, std::move(name), place, std::move(text), size,
                                     engine::TextAnchor::kMiddleCenter, kInk);
  // Taps pass through the text, so a label lying over a button or the jump area does not take
  // them.
  label.SetRaycastTarget(false);
  return label;
}

// The tagged object that plays the scene's looping music. Each scene adds its own components to
// the returned object: the menu adds ZLPGlobalMusic, the game adds the controller and the level
// loader.
engine::GameObject& Speaker(engine::Scene& scene, const char* music) {
  engine::GameObject& holder = scene.CreateObject("GameController");
  holder.SetTag("GameController");
  auto& audio = holder.AddComponent<engine::AudioSource>();
  audio.SetClip(engine::AudioClip::Load(music));
  audio.SetLoop(true);
  audio.SetPlayOnAwake(true);
  return holder;
}

// A sound button whose ZLPToggleSound sits on the same object. The menu depends on that, because
// it fetches the component from the returned object for its city button as well.
engine::GameObject& SoundSwitch(engine::Transform& parent, const Place& place) {
  engine::Image& image = ui::MakeImage(parent, "ButtonSound", place, "Jumper/UI/Sound");
  auto& toggle = image.gameObject().AddComponent<ZLPToggleSound>();
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  button.onClick().AddListener(Call<ZLPToggleSound>(toggle, [](ZLPToggleSound& t) { t.ToggleSound(); }));
  return image.gameObject();
}

// --- The menu ----------------------------------------------------------------------------------------

void BuildSelection(engine::Transform& root, const Json& level) {
  // The selection's holder is placed around the middle of the screen, 150 above it, and the icons,
  // lock and arrows are positioned relative to it.
  engine::GameObject& holder =
      ui::MakeElement(root, "PlayerSelection", Place::At(0.5f, 0.5f, 1000, 600, 0, 150));
  auto& selection = holder.AddComponent<ZLPPlayerSelection>();
  for (const Json& row : level.value("characters", Json::array())) {
    const std::string icon = row.value("icon", "");
    // The object is named after the last part of the picture's path: "A/B/Cat" gives "IconCat".
    // With no slash, rfind returns npos, adding 1 wraps to 0, and the whole string is used.
    engine::Image& picture = ui::MakeImage(holder.transform(), "Icon" + icon.substr(icon.rfind('/') + 1),
                                           Place::At(0.5f, 0.5f, 420, 420), icon);
    picture.SetRaycastTarget(false);
    // One entry per row, in the order of the content. All the icons share the same place, so they
    // lie on top of each other until the selection picks one. A row without a price costs 5
    // tokens.
    selection.playerList.push_back({&picture.gameObject(), row.value("tokensToUnlock", 5)});
  }
  // Made after the icons and therefore drawn over them. Its text starts empty.
  engine::Image& lock = ui::MakeImage(holder.transform(), "TokenIcon",
                                      Place::At(0.5f, 0.5f, 200, 200, 190, -170), "Jumper/UI/Lock");
  lock.SetRaycastTarget(false);
  Label(lock.transform(), "Text", Place::At(0.5f, 0.5f, 160, 90, 0, -20), "", 54);
  selection.tokenIcon = &lock.gameObject();
  // The arrows pass a step of -1 or 1; wrapping or stopping at the ends of the list is left to
  // ChangePlayer.
  IconButton(holder.transform(), "ButtonPrevious", Place::At(0.5f, 0.5f, 170, 170, -400, 0), "Jumper/UI/Left",
             Call<ZLPPlayerSelection>(selection, [](ZLPPlayerSelection& s) { s.ChangePlayer(-1); }));
  IconButton(holder.transform(), "ButtonNext", Place::At(0.5f, 0.5f, 170, 170, 400, 0), "Jumper/UI/Right",
             Call<ZLPPlayerSelection>(selection, [](ZLPPlayerSelection& s) { s.ChangePlayer(1); }));
}

// The statistics panel with six labels that start empty, and a close button. Closing only
// deactivates the panel, so the menu's statistics button can show the same object again.
engine::GameObject& BuildStatistics(engine::Transform& root) {
  engine::GameObject& panel =
      ui::MakePanel(root, "StatisticsPanel", Place::At(0.5f, 0.5f, 960, 1150, 0, 120), "UI/Panel");
  panel.AddComponent<ZLPStatistics>();
  // Offsets from the panel's top edge, going down by 150 per label: -170, -320 and so on to -920
  // for the sixth. Another label needs a taller panel, as the close button is anchored to the
  // bottom edge.
  float y = -170;
  for (const char* name :
       {"TextDistance", "TextStreak", "TextTokens", "TextPowerups", "TextPowerupStreak", "TextCharacters"}) {
    Label(panel.transform(), name, Place::At(0.5f, 1, 860, 110, 0, y), "", 50);
    y -= 150;
  }
  IconButton(panel.transform(), "ButtonStatisticsClose", Place::At(0.5f, 0, 170, 170, 0, 130),
             "Jumper/UI/Close", [ref = engine::Ref<engine::GameObject>(&panel)] {
               if (engine::GameObject* p = ref.Get()) p->SetActive(false);
             });
  return panel;
}

}  // namespace

// Builds the menu from back to front, since later children of the canvas are drawn over earlier
// ones.
void BuildStartMenu(engine::Scene& scene) {
  const Json level = ReadLevel();
  ui::MakeCamera(scene, kSky);
  // The music component shares the object with the audio source that Speaker set up.
  Speaker(scene, "Sounds/jumperMusic").AddComponent<ZLPGlobalMusic>();
  // A jingle as the menu opens.
  scene.CreateObject("MenuJingle").AddComponent<ZLPPlaySound>().audioList = {
      engine::AudioClip::Load("Sounds/jumperPerfect")};
  engine::GameObject& canvas = ui::MakeCanvas(scene);
  engine::Transform& root = canvas.transform();
  engine::GameObject& loader = scene.CreateObject("LevelLoader");
  // Made before the buttons because the play button binds to this component.
  auto& load = loader.AddComponent<ZLPLoadLevel>();
  engine::Image& band =
      ui::MakeImage(root, "Title", Place::At(0.5f, 1, 820, 285, 0, -260), "Jumper/UI/Title");
  band.SetRaycastTarget(false);
  Label(band.transform(), "TitleText", Place::Fill(),
        CurrentLanguage::Table().getString("label_jumper_title"), 84)
      .SetColor(engine::Color::White());
  // Reads the same "characters" rows as the game scene: the icon and price here, the template
  // there.
  BuildSelection(root, level);
  Label(root, "TextStart", Place::At(0.5f, 0, 900, 100, 0, 560), "", 64)
      .gameObject()
      .AddComponent<ZLPTextByPlatform>();
  IconButton(root, "ButtonPlay", Place::At(0.5f, 0, 260, 260, 0, 340), "Jumper/UI/Play",
             Call<ZLPLoadLevel>(load, [](ZLPLoadLevel& l) { l.LoadLevel(std::string(kGameScene)); }));
  engine::GameObject& sound = SoundSwitch(root, Place::At(0.5f, 0, 170, 170, -300, 150));
  // The city button uses the sound switch's component, which also carries GoToCity. The pointer is
  // dereferenced without a test because SoundSwitch adds that component itself.
  IconButton(
      root, "ButtonCity", Place::At(0.5f, 0, 170, 170, 300, 150), "Jumper/UI/City",
      Call<ZLPToggleSound>(*sound.GetComponent<ZLPToggleSound>(), [](ZLPToggleSound& t) { t.GoToCity(); }));
  engine::GameObject& statistics = BuildStatistics(root);
  IconButton(root, "ButtonStatistics", Place::At(0.5f, 0, 170, 170, 0, 150), "Jumper/UI/Stats",
             [ref = engine::Ref<engine::GameObject>(&statistics)] {
               if (engine::GameObject* panel = ref.Get()) panel->SetActive(true);
             });
  statistics.transform().SetAsLastSibling();  // drawn over the menu
}

// --- The game ----------------------------------------------------------------------------------------

namespace {

// What the panel builders need in common. It holds references only and lives as long as
// BuildGameScene runs, so listeners must not capture it; they bind to the components through Call
// instead.
struct GameParts {
  ZLPGameController& controller;
  ZLPLoadLevel& load;
  engine::Transform& root;
};

// The layer shown while a run is going on. The controller hides it as a whole on pause and at the
// game's end, so whatever should vanish then belongs below it.
void BuildInGame(const GameParts& g) {
  engine::GameObject& layer = ui::MakeElement(g.root, "GameLayer", Place::Fill());
  g.controller.gameCanvas = &layer;
  // Press and hold anywhere charges the jump; the buttons above it take their own taps.
  engine::Image& area =
      ui::MakeImage(layer.transform(), "JumpArea", Place::Fill(), "", engine::Color(1, 1, 1, 0));
  // The area is the layer's first child and has an alpha of 0: it is invisible but still receives
  // presses. Moved behind the pause button in the order, it would cover that button.
  area.gameObject().AddComponent<ZLPButtonFunction>();
  g.controller.scoreText =
      &Label(layer.transform(), "TextRunScore", Place::At(0.5f, 1, 500, 150, 0, -150), "0", 110);
  ui::MakeImage(layer.transform(), "CoinIcon", Place::At(0, 1, 90, 90, 70, -150), "UI/Coin")
      .SetRaycastTarget(false);
  g.controller.coinText =
      &Label(layer.transform(), "TextCoins", Place::At(0, 1, 260, 90, 250, -150), "0", 60);
  IconButton(layer.transform(), "ButtonPause", Place::At(1, 1, 150, 150, -100, -150), "Jumper/UI/Pause",
             Call<ZLPGameController>(g.controller, [](ZLPGameController& c) { c.Pause(); }));
  engine::Image& icon = ui::MakeImage(layer.transform(), "PowerupIcon", Place::At(1, 1, 120, 120, -100, -320),
                                      "Jumper/Item/Powerup");
  icon.SetRaycastTarget(false);
  // ActivatePowerup finds this bar by the name "FillAmount" below the icon and sets its fill to
  // the share of time left.
  engine::Image& fill =
      ui::MakeImage(icon.transform(), "FillAmount", Place::At(0.5f, 0, 120, 20, 0, -10), "Jumper/UI/BarFill");
  fill.SetType(engine::Image::Type::kFilled);
  fill.SetFillMethod(engine::Image::FillMethod::kHorizontal);
  // All power-ups share one icon and one bar. The rows must have been read before this, because
  // reading them clears the list and would drop the icons set here.
  for (Types::Powerup& powerup : g.controller.powerups) powerup.icon = &icon.gameObject();

  // Set at the character's feet, the label shows above its head.
  engine::GameObject& bonus = ui::MakeElement(g.root, "BonusText", Place::At(0.5f, 0.5f, 320, 120));
  ui::MakeImage(bonus.transform(), "Back", Place::At(0.5f, 0.5f, 320, 120, 0, 190), "Jumper/UI/Bonus")
      .SetRaycastTarget(false);
  // ShowBonus writes its text into the child named "Text".
  Label(bonus.transform(), "Text", Place::At(0.5f, 0.5f, 320, 120, 0, 190), "", 56);
  auto& pop = bonus.AddComponent<engine::ClipPlayer>();
  pop.AddClip(engine::AnimationClip::Load("Jumper/BonusPop"));
  // Hidden until ShowBonus activates it at the first bonus. It hangs below the canvas root and not
  // the game layer, so hiding that layer leaves it alone.
  bonus.SetActive(false);
  g.controller.bonusText = &bonus;
}

// The bar for the charge of a jump, starting hidden. It is made before the panels and so lies
// under them, and BuildWorld hands this one bar to every character that has a ZLPPlayer.
engine::GameObject& BuildPowerBar(engine::Transform& root) {
  engine::GameObject& bar = ui::MakeElement(root, "PowerBar", Place::At(0.5f, 0.5f, 200, 40));
  engine::Image& base =
      ui::MakeImage(bar.transform(), "Base", Place::At(0.5f, 0.5f, 200, 40, 0, -60), "Jumper/UI/BarBase");
  base.SetRaycastTarget(false);
  engine::Image& fill = ui::MakeImage(base.transform(), "FillAmount", Place::Fill(), "Jumper/UI/BarFill");
  fill.SetRaycastTarget(false);
  fill.SetType(engine::Image::Type::kFilled);
  fill.SetFillMethod(engine::Image::FillMethod::kHorizontal);
  bar.SetActive(false);
  return bar;
}

// This panel also serves as the start screen: the controller's Start ends in Pause, which shows
// it, and the resume button's Unpause sets the game going for the first time as well as after a
// break.
void BuildPause(const GameParts& g) {
  engine::GameObject& layer =
      ui::MakePanel(g.root, "PauseLayer", Place::At(0.5f, 0.5f, 900, 1000), "UI/Panel");
  g.controller.pauseCanvas = &layer;
  Label(layer.transform(), "TextStart", Place::At(0.5f, 1, 800, 120, 0, -150), "", 64)
      .gameObject()
      .AddComponent<ZLPTextByPlatform>();
  IconButton(layer.transform(), "ButtonResume", Place::At(0.5f, 0.5f, 280, 280, 0, 60), "Jumper/UI/Play",
             Call<ZLPGameController>(g.controller, [](ZLPGameController& c) { c.Unpause(); }));
  IconButton(layer.transform(), "ButtonPauseMenu", Place::At(0.5f, 0, 180, 180, -250, 160), "Jumper/UI/Menu",
             Call<ZLPLoadLevel>(g.load, [](ZLPLoadLevel& l) { l.LoadLevel(std::string(kStartMenu)); }));
  IconButton(layer.transform(), "ButtonPauseRestart", Place::At(0.5f, 0, 180, 180, 0, 160),
             "Jumper/UI/Restart", Call<ZLPLoadLevel>(g.load, [](ZLPLoadLevel& l) { l.RestartLevel(); }));
  SoundSwitch(layer.transform(), Place::At(0.5f, 0, 180, 180, 250, 160));
}

// The panel for the end of a run, hidden by the controller's Start and shown by GameOver.
void BuildGameOver(const GameParts& g) {
  engine::GameObject& layer =
      ui::MakePanel(g.root, "GameOverLayer", Place::At(0.5f, 0.5f, 900, 1100), "UI/Panel");
  g.controller.gameOverCanvas = &layer;
  // GameOver fills both texts by their names, "TextScore" and "TextHighScore".
  Label(layer.transform(), "TextScore", Place::At(0.5f, 1, 800, 150, 0, -200), "", 90);
  Label(layer.transform(), "TextHighScore", Place::At(0.5f, 1, 800, 100, 0, -340), "", 60);
  // ChangeContinues shows or hides this button by its name, according to whether continues are
  // left.
  IconButton(layer.transform(), "ButtonContinue", Place::At(0.5f, 0.5f, 240, 240, 0, -20),
             "Jumper/UI/Continue",
             Call<ZLPGameController>(g.controller, [](ZLPGameController& c) { c.Continue(); }));
  IconButton(layer.transform(), "ButtonRestart", Place::At(0.5f, 0, 200, 200, -150, 160), "Jumper/UI/Restart",
             Call<ZLPLoadLevel>(g.load, [](ZLPLoadLevel& l) { l.RestartLevel(); }));
  IconButton(layer.transform(), "ButtonMenu", Place::At(0.5f, 0, 200, 200, 150, 160), "Jumper/UI/Menu",
             Call<ZLPLoadLevel>(g.load, [](ZLPLoadLevel& l) { l.LoadLevel(std::string(kStartMenu)); }));
}

// Places the camera, backgrounds and characters and loads the templates for columns and items. The
// controller's fields must already be read, as the characters stand at its nextColumnPosition.
void BuildWorld(engine::Scene& scene, const Json& level, ZLPGameController& controller,
                engine::GameObject& bar) {
  engine::Camera& camera = ui::MakeCamera(scene, kSky);
  camera.SetOrthographicSize(level.value("orthographicSize", 10.0f));
  camera.transform().SetPosition({0, level.value("cameraHeight", 3.0f), -10});
  // The controller moves the camera by setting this body's velocity; being kinematic, the body is
  // not pulled down by gravity.
  auto& body = camera.gameObject().AddComponent<engine::Rigidbody2D>();
  body.SetBodyType(engine::RigidbodyType2D::kKinematic);
  controller.cameraObject = &camera.gameObject();
  for (const Json& row : level.value("backgrounds", Json::array())) {
    const Template layer = LoadMinigameTemplate(row.value("template", ""));
    // A row whose template does not load is skipped, and the scene is built without it.
    if (!layer) continue;
    // The background is a child of the camera and travels with it, so its apparent scrolling comes
    // from its clip, whose speed the controller sets.
    engine::GameObject& copy = scene.runtime().Instantiate(layer->root(), &camera.transform());
    // Centred on the camera, at the height its template has. The local depth of 10 cancels the
    // camera's -10 and puts the layer at world depth 0.
    copy.transform().SetLocalPosition({0, layer->root().transform().localPosition().y, 10});
    controller.loopingBackground.push_back(
        {&copy, row.value("animationSpeed", 1.0f), row.value("animationOffset", 0.0f)});
  }
  for (const Json& row : level.value("characters", Json::array())) {
    const Template character = LoadMinigameTemplate(row.value("template", ""));
    if (!character) continue;
    // All characters are created at the same spot, above where the first column will stand. The
    // controller's Start activates the chosen one and deactivates the others.
    engine::GameObject& copy = scene.runtime().Instantiate(
        character->root(), {controller.nextColumnPosition.x, 4.5f, 0}, engine::Quaternion{});
    copy.SetName(character->root().name());
    if (auto* player = copy.GetComponent<ZLPPlayer>()) player->powerBar = &bar;
    // The position in this list is the character's number, the one that currentPlayer holds.
    controller.playerObjects.emplace_back(&copy);
  }
  // An absent key arrives here as null and gives an empty list, which the controller treats as
  // nothing to draw from.
  controller.columns = Templates(level.value("columns", Json()));
  controller.movingColumns = Templates(level.value("movingColumns", Json()));
  controller.items = Templates(level.value("items", Json()));
}

}  // namespace

// The order matters: controller and fields, then the power bar, then the world that uses both,
// then the panels that store themselves in the controller. The controller's Start expects all of
// this to be in place.
void BuildGameScene(engine::Scene& scene) {
  const Json level = ReadLevel();
  engine::GameObject& holder = Speaker(scene, "Sounds/jumperMusic");
  auto& controller = holder.AddComponent<ZLPGameController>();
  const Json values = level.value("controller", Json::object());
  engine::FieldReader read(values, "ZLPGameController of the jumper");
  // Fills the controller from the "controller" object, or from an empty one when the key is
  // absent. This has to precede BuildWorld and BuildInGame, which use the start position and the
  // power-up rows.
  controller.VisitFields(read);
  auto& load = holder.AddComponent<ZLPLoadLevel>();
  engine::GameObject& canvas = ui::MakeCanvas(scene);
  engine::GameObject& bar = BuildPowerBar(canvas.transform());
  BuildWorld(scene, level, controller, bar);
  const GameParts parts{controller, load, canvas.transform()};
  BuildInGame(parts);
  BuildPause(parts);
  BuildGameOver(parts);
}

}  // namespace game::Zintaloop
