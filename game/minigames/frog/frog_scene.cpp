/*
 * Assembles the whole scene in code from one JSON document of values and a set of object
 * templates. BuildFrogScene reads the values and the worlds first, then makes the camera and one
 * object that holds the controller, the level and the reskin manager. The world, the containers,
 * the sound and the menus come after that, because their builders store pointers to what they make
 * in those three components. Buttons reach back to the controller through references that are
 * checked at each press. Absent values fall back to defaults, and a world without its templates is
 * logged and left out.
 */
#include "game/minigames/frog/frog_scene.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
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
#include "game/minigames/frog/frog_effects.h"
#include "game/minigames/frog/frog_fields.h"
#include "game/minigames/frog/game_controller.h"
#include "game/minigames/frog/level_manager.h"
#include "game/minigames/frog/player_control.h"
#include "game/minigames/frog/reskin_manager.h"

namespace game::frog {
namespace {

using Json = nlohmann::json;
using ui::Place;

constexpr const char* kLevelPath = "Frog/Level";
const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);

// Gives null both for a missing template and for one that does not parse, after logging the path,
// so callers test only the pointer. Parse reports bad content by throwing TemplateError; it is
// caught here so that one bad template does not stop the scene from being built.
std::shared_ptr<const engine::ObjectTemplate> LoadTemplate(const std::string& path) {
  const auto data = engine::assets::Resources::Load(path, engine::assets::AssetKind::kTemplate);
  if (!data) {
    engine::Log::Error("the frog game's template \"" + path + "\" is missing");
    return nullptr;
  }
  try {
    return engine::ObjectTemplate::Parse(data->bytes);
  } catch (const engine::TemplateError& e) {
    engine::Log::Error("the frog game's template \"" + path + "\" cannot be read: " + e.what());
    return nullptr;
  }
}

// The result is an object in every case, if need be an empty one, because value(key, default)
// throws when it is called on JSON of another kind. Missing data, text that does not parse and a
// top level that is an array or a number all end in the same fallback.
Json ReadLevel() {
  const auto data = engine::assets::Resources::Load(kLevelPath, engine::assets::AssetKind::kText);
  Json level = data ? engine::text::ParseKeyedJson(data->bytes).value_or(Json()) : Json();
  if (!level.is_object()) {
    engine::Log::Error("the frog game's scene values are missing or do not read: it starts with none");
    return Json::object();
  }
  return level;
}

// Vector3Field writes to its target only after all its checks have passed, so a null, too short or
// non-numeric value gives the fallback. Two numbers are enough: [1, 2] becomes (1, 2, 0), with z
// set to zero and not taken from the fallback.
engine::Vector3 Vec3(const Json& value, engine::Vector3 fallback) {
  engine::Vector3 v = fallback;
  if (!Vector3Field(v)(value)) return fallback;
  return v;
}

engine::GameObject& SpriteObject(engine::Scene& scene, std::string name, const std::string& picture,
                                 int order, engine::Vector3 at) {
  engine::GameObject& object = scene.CreateObject(std::move(name));
  object.transform().SetPosition(at);
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  // An empty name leaves the renderer without a sprite. The backdrop and the start platform are
  // made that way and get their sprites from the first world right afterwards.
  if (!picture.empty()) renderer.SetSprite(engine::Pictures::SpriteOrPlaceholder(picture));
  // The orders in use are -50 for the backdrop, 5 for the spikes, 10 for the start platform and 40
  // for the crash effect; a new sprite needs a value that fits between these.
  renderer.SetSortingOrder(order);
  return object;
}

// A trigger reports what overlaps it but does not block it, so the walls and spikes built with
// this are noticed by what touches them and do not stop it by themselves.
void Trigger(engine::GameObject& object, float w, float h) {
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.SetSize({w, h});
  box.SetIsTrigger(true);
}

// A world with every template it needs; none (logged) when the content lacks one.
std::optional<World> ReadWorld(const Json& entry) {
  World world;
  const std::string character = entry.value("character", "");
  world.character = LoadTemplate(character);
  world.fly = LoadTemplate(entry.value("fly", ""));
  // Both templates are required, and the character's root must also carry a PlayerControl: a
  // character template that parses but has none is treated like a missing one.
  if (!world.character || !world.fly || !world.character->root().GetComponent<PlayerControl>()) {
    engine::Log::Error("the frog world of \"" + character + "\" lacks its templates: it is left out");
    return std::nullopt;
  }
  // Pictures are not tested the way the templates are, so a world that lacks one is still kept.
  world.background = engine::Pictures::SpriteOrPlaceholder(entry.value("background", ""));
  world.startPlatform = engine::Pictures::SpriteOrPlaceholder(entry.value("startPlatform", ""));
  world.platform = engine::Pictures::SpriteOrPlaceholder(entry.value("platform", ""));
  world.startPlatformPosition = Vec3(entry.value("startPlatformPosition", Json()), {0, -2.75f, 0});
  // An element whose template does not load is skipped by itself and the world stays. An element
  // that names no amount gets 0. value() returns a copy, which the loop keeps alive until it ends.
  for (const Json& element : entry.value("bgElements", Json::array()))
    if (auto tmpl = LoadTemplate(element.value("element", "")))
      world.bgElements.push_back({std::move(tmpl), element.value("amount", 0)});
  return world;
}

// What the menu builders share: the canvas root to hang a menu under, and the controller whose
// fields they fill and whose operations they wire. It holds references only, so it must not
// outlive BuildMenus, where it is made.
struct Screen {
  engine::Transform& root;
  GameController& controller;
};

// A round picture button that runs one of the controller's operations.
engine::Image& IconButton(engine::Transform& parent, std::string name, const Place& place,
                          const std::string& picture, std::function<void()> press) {
  // The same image is the button's picture and its target graphic. It is returned because the
  // sound buttons' images are stored in the controller, which changes their sprites later.
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, picture);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  button.onClick().AddListener(std::move(press));
  return image;
}

// Turns one of the controller's member functions into a press callback. The callback keeps a Ref
// and asks it for the controller at each press, so a press for which it gives null does nothing.
std::function<void()> Call(GameController& controller, void (GameController::*operation)()) {
  engine::Ref<GameController> ref = &controller;
  return [ref, operation] {
    if (GameController* c = ref.Get()) (c->*operation)();
  };
}

engine::Text& Label(engine::Transform& parent, std::string name, const Place& place, std::string text,
                    int size, engine::Color colour = kInk) {
  engine::Text& label = ui::MakeText(parent, std::move(name), place, std::move(text), size,
                                     engine::TextAnchor::kMiddleCenter, colour);
  // Text takes no raycasts, so a tap on it goes through to the button below, such as a shop entry
  // under its price.
  label.SetRaycastTarget(false);
  return label;
}

// The string is fetched once, while the scene is being built, and the label made from it keeps no
// link to the key.
std::string Text(std::string_view key) {
  return CurrentLanguage::Table().getString(key);
}

// A window of 900 by 1100 in the middle of the canvas. Places inside it are given from an anchor:
// (0.5, 1) is the middle of its top edge, so the title's y of -110 lies below that edge.
engine::GameObject& Panel(engine::Transform& root, std::string name, std::string_view titleKey) {
  engine::GameObject& panel =
      ui::MakePanel(root, std::move(name), Place::At(0.5f, 0.5f, 900, 1100), "UI/Panel");
  if (!titleKey.empty())
    Label(panel.transform(), "Title", Place::At(0.5f, 1, 800, 140, 0, -110), Text(titleKey), 72);
  return panel;
}

void BuildMainMenu(const Screen& s) {
  GameController& c = s.controller;
  engine::GameObject& menu = ui::MakeElement(s.root, "MenuMain", Place::Fill());
  c.uiGame.menuMain = &menu;
  engine::Image& band =
      ui::MakeImage(menu.transform(), "TitleBand", Place::At(0.5f, 1, 800, 300, 0, -330), "Frog/UI/Title");
  band.SetRaycastTarget(false);
  Label(band.transform(), "TitleText", Place::Fill(), Text("label_frog_title"), 80, engine::Color::White());
  IconButton(menu.transform(), "ButtonPlay", Place::At(0.5f, 0.5f, 300, 300, 0, 330), "Frog/UI/Play",
             Call(c, &GameController::StartGame));
  // The four small buttons form one row: centres at -330, -110, 110 and 330 are 220 apart, which
  // leaves gaps of 40 between buttons 180 wide.
  IconButton(menu.transform(), "ButtonShop", Place::At(0.5f, 0.5f, 180, 180, -330, 60), "Frog/UI/Shop",
             Call(c, &GameController::OpenShopMenu));
  // The picture given here is only a first value: the controller's Start reads the saved setting
  // and UpdateSoundState then puts the matching sprite on this image.
  c.uiGame.imgBtnSound =
      &IconButton(menu.transform(), "ButtonSound", Place::At(0.5f, 0.5f, 180, 180, -110, 60),
                  "Frog/UI/SoundOn", Call(c, &GameController::ChangeSoundState));
  IconButton(menu.transform(), "ButtonCredits", Place::At(0.5f, 0.5f, 180, 180, 110, 60), "Frog/UI/Credits",
             Call(c, &GameController::OpenCredits));
  IconButton(menu.transform(), "ButtonCity", Place::At(0.5f, 0.5f, 180, 180, 330, 60), "Frog/UI/City",
             Call(c, &GameController::GoToCity));
}

void BuildCredits(const Screen& s) {
  engine::GameObject& menu = Panel(s.root, "MenuCredits", "label_credits");
  s.controller.uiGame.menuCredits = &menu;
  // The first line stands 300 below the panel's top edge and each next one 150 lower, so the four
  // lie at -300, -450, -600 and -750. A fifth would come to -900, close to the button at the
  // bottom.
  float y = -300;
  for (const char* key : {"label_credits1", "label_credits2", "label_credits3", "label_credits4"}) {
    Label(menu.transform(), key, Place::At(0.5f, 1, 780, 90, 0, y), Text(key), 48);
    y -= 150;
  }
  IconButton(menu.transform(), "ButtonCreditsClose", Place::At(0.5f, 0, 160, 160, 0, 130), "Frog/UI/Home",
             Call(s.controller, &GameController::CloseCredits));
}

// Makes one row per world, in list order. `prices` runs parallel to `worlds`, so the same index
// must mean the same world in both; a world past the end of `prices` costs 0.
void BuildShop(const Screen& s, const std::vector<World>& worlds, const std::vector<int>& prices) {
  GameController& c = s.controller;
  engine::GameObject& menu = Panel(s.root, "MenuShop", "label_frog_shop");
  c.uiGame.menuShop = &menu;
  ui::MakeImage(menu.transform(), "FliesIcon", Place::At(0.5f, 1, 90, 90, -70, -240), "Frog/UI/FlyIcon")
      .SetRaycastTarget(false);
  c.uiGame.txtFliesShop =
      &Label(menu.transform(), "TextFliesShop", Place::At(0.5f, 1, 200, 90, 60, -240), "0", 60);
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    const World& world = worlds[i];
    // Rows are 200 apart and 180 high, which leaves a gap of 20: world 0 stands at -420, world 1
    // at -620 and world 2 at -820.
    const float y = -420.0f - 200.0f * static_cast<float>(i);
    engine::Image& entry = ui::MakeImage(menu.transform(), "Product" + world.name(),
                                         Place::At(0.5f, 1, 760, 180, 0, y), "UI/ButtonYellow");
    auto& product = entry.gameObject().AddComponent<CharacterProduct>();
    product.frog = world.character;
    product.price = i < prices.size() ? prices[i] : 0;
    // The button shares the object of the row's own image, so the whole row can be pressed; the
    // face, the icon and the price text take no raycasts and let the press through. The product is
    // held by a Ref that is checked at each press.
    entry.gameObject().AddComponent<engine::Button>().onClick().AddListener(
        [ref = engine::Ref<CharacterProduct>(&product)] {
          if (CharacterProduct* p = ref.Get()) p->SelectProduct();
        });
    // The face is found by the world's name(), so a new world also needs a picture of that name
    // under Frog/Head.
    ui::MakeImage(entry.transform(), "Face", Place::At(0, 0.5f, 150, 112, 110, 0),
                  "Frog/Head/" + world.name())
        .SetRaycastTarget(false);
    // The fly icon and the number share this parent, so the product needs just one reference to
    // show or hide the whole price.
    engine::GameObject& price =
        ui::MakeElement(entry.transform(), "PanelPrice", Place::At(1, 0.5f, 260, 120, -170, 0));
    ui::MakeImage(price.transform(), "FlyIcon", Place::At(0, 0.5f, 90, 90, 50, 0), "Frog/UI/FlyIcon")
        .SetRaycastTarget(false);
    product.txtPrice = &Label(price.transform(), "TextPrice", Place::At(1, 0.5f, 150, 100, -80, 0), "0", 56);
    product.panelPrice = &price;
  }
  IconButton(menu.transform(), "ButtonShopBack", Place::At(0.5f, 0, 160, 160, 0, 130), "Frog/UI/Home",
             Call(c, &GameController::GoHomeFromShop));
}

void BuildRunDisplay(const Screen& s) {
  GameController& c = s.controller;
  engine::GameObject& menu = ui::MakeElement(s.root, "MenuGame", Place::Fill());
  // Hidden until StartGame shows it. The back key and OnApplicationPause take an active run
  // display as the sign that a round is going on, so it must not be left active in the main menu.
  menu.SetActive(false);
  c.uiGame.menuGame = &menu;
  // Everything here stands in the top tenth of the screen, above the world's y of 5 where taps aim.
  c.uiGame.txtScore = &Label(menu.transform(), "TextScore", Place::At(0.5f, 1, 300, 150, 0, -150), "0", 110);
  ui::MakeImage(menu.transform(), "FliesIcon", Place::At(0, 1, 80, 80, 70, -300), "Frog/UI/FlyIcon")
      .SetRaycastTarget(false);
  // The zero is a placeholder: StartGame writes the player's count of flies before it shows this
  // menu.
  c.uiGame.txtFlies = &Label(menu.transform(), "TextFlies", Place::At(0, 1, 160, 80, 190, -300), "0", 56);
  IconButton(menu.transform(), "ButtonPause", Place::At(1, 1, 150, 150, -100, -150), "Frog/UI/Pause",
             Call(c, &GameController::PauseGame));
}

void BuildPause(const Screen& s) {
  GameController& c = s.controller;
  engine::GameObject& menu = Panel(s.root, "MenuPause", "label_minigamepaused");
  c.uiGame.menuPause = &menu;
  IconButton(menu.transform(), "ButtonResume", Place::At(0.5f, 0.5f, 260, 260, 0, 60), "Frog/UI/Play",
             Call(c, &GameController::ResumeGame));
  IconButton(menu.transform(), "ButtonPauseHome", Place::At(0.5f, 0.5f, 180, 180, -150, -260), "Frog/UI/Home",
             Call(c, &GameController::GoHomeFromPauseMenu));
  // Each menu's sound button has its own field, and UpdateSoundState sets all three together, so a
  // switch made in one menu is right in the others too.
  c.uiGame.imgBtnSoundPauseMenu =
      &IconButton(menu.transform(), "ButtonPauseSound", Place::At(0.5f, 0.5f, 180, 180, 150, -260),
                  "Frog/UI/SoundOn", Call(c, &GameController::ChangeSoundState));
}

void BuildGameOver(const Screen& s) {
  GameController& c = s.controller;
  engine::GameObject& menu = Panel(s.root, "MenuGameOver", "m_label_game_over");
  c.uiGame.menuGameOver = &menu;
  c.uiGame.txtScoreGameOver =
      &Label(menu.transform(), "TextScoreGameOver", Place::At(0.5f, 1, 600, 200, 0, -320), "0", 150);
  // Starts without text, because GameOver writes the whole line, its "BEST " prefix included.
  c.uiGame.txtBestScoreGameOver =
      &Label(menu.transform(), "TextBest", Place::At(0.5f, 1, 700, 100, 0, -470), "", 60);
  IconButton(menu.transform(), "ButtonRestart", Place::At(0.5f, 0, 220, 220, -250, 180), "Frog/UI/Restart",
             Call(c, &GameController::RestartGame));
  IconButton(menu.transform(), "ButtonGameOverHome", Place::At(0.5f, 0, 220, 220, 0, 180), "Frog/UI/Home",
             Call(c, &GameController::GoHomeFromGameOver));
  // The shop opens on top and this menu stays active below it. GoHomeFromShop and the back key
  // rely on that: an active game-over menu tells them that a round has ended and a reset is due.
  IconButton(menu.transform(), "ButtonGameOverShop", Place::At(0.5f, 0, 220, 220, 250, 180), "Frog/UI/Shop",
             Call(c, &GameController::OpenShopMenu));
  c.uiGame.imgBtnSoundGameOverMenu =
      &IconButton(menu.transform(), "ButtonGameOverSound", Place::At(0.5f, 0, 150, 150, 0, 420),
                  "Frog/UI/SoundOn", Call(c, &GameController::ChangeSoundState));
}

// The coin display hangs on the canvas root and not in a menu, so showing and hiding menus does
// not switch it off.
void BuildCoins(const Screen& s) {
  GameController& c = s.controller;
  ui::MakeImage(s.root, "CoinIcon", Place::At(0, 1, 90, 90, 70, -150), "UI/Coin").SetRaycastTarget(false);
  c.textoCoins = &Label(s.root, "TextCoins", Place::At(0, 1, 260, 90, 250, -150), "0", 64);
  engine::Text& gain = Label(s.root, "TextCoinGain", Place::At(0, 1, 200, 80, 250, -230),
                             "+" + std::to_string(c.coinReward), 50, engine::Color::FromBytes(214, 150, 40));
  // IncreaseScore only activates this text; HideAfter switches it off again once 0.6 seconds of
  // game time have passed.
  gain.gameObject().AddComponent<HideAfter>().seconds = 0.6f;
  gain.gameObject().SetActive(false);
  c.textoCoinSuma = &gain.gameObject();
}

void BuildMenus(engine::Scene& scene, GameController& controller, const std::vector<World>& worlds,
                const std::vector<int>& prices) {
  engine::GameObject& canvas = ui::MakeCanvas(scene);
  const Screen s{canvas.transform(), controller};
  controller.uiGame.spriteSoundOn = engine::Pictures::SpriteOrPlaceholder("Frog/UI/SoundOn");
  controller.uiGame.spriteSoundOff = engine::Pictures::SpriteOrPlaceholder("Frog/UI/SoundOff");
  // The order of these calls sets the order of the canvas's children, and later children lie over
  // earlier ones. The panels therefore cover the run display and the coins, and the fade, made
  // last, covers everything.
  BuildCoins(s);
  BuildRunDisplay(s);
  BuildMainMenu(s);
  BuildCredits(s);
  BuildPause(s);
  BuildGameOver(s);
  BuildShop(s, worlds, prices);  // also opened above the game-over menu
  engine::Image& fade = ui::MakeImage(canvas.transform(), "ScreenFade", Place::Fill(), "Frog/UI/Fade");
  // The picture fills the screen, so it would catch the taps meant for the menus below while it is
  // shown.
  fade.SetRaycastTarget(false);
  auto& hide = fade.gameObject().AddComponent<HideAfter>();
  hide.seconds = 0.6f;
  hide.fade = true;
  // It waits switched off until ResetValues activates it; HideAfter then takes it from opaque to
  // clear and hides it again.
  fade.gameObject().SetActive(false);
  controller.uiGame.screenFade = &fade.gameObject();
}

// Each source sits on a child object of its own below the controller's, so clip, volume and loop
// of one do not disturb another, and all of them share the controller's lifetime.
engine::AudioSource& Speaker(engine::GameObject& parent, std::string name) {
  engine::GameObject& object = parent.runtime()->CreateObject(std::move(name), &parent.transform());
  return object.AddComponent<engine::AudioSource>();
}

void BuildAudio(GameController& controller) {
  engine::GameObject& holder = controller.gameObject();
  AudioGame& audio = controller.audioGame;
  audio.generalAudioSource = &Speaker(holder, "GeneralAudio");
  audio.frogAudioSource = &Speaker(holder, "FrogAudio");
  engine::AudioSource& music = Speaker(holder, "Music");
  music.SetClip(engine::AudioClip::Load("Sounds/frogMusic"));
  music.SetLoop(true);
  music.SetVolume(0.4f);
  // The controller has no call that starts the music; play-on-awake does that, and
  // UpdateSoundState silences it by disabling the source.
  music.SetPlayOnAwake(true);
  audio.musicaudioSource = &music;
  audio.buttonSFX = engine::AudioClip::Load("Sounds/frogButton");
  audio.noEnoughFliesSFX = engine::AudioClip::Load("Sounds/frogNoFlies");
  audio.flySFX = engine::AudioClip::Load("Sounds/frogFly");
}

// The still parts of the world: the backdrop, the walls, the spikes, the start platform, the effects.
void BuildWorld(engine::Scene& scene, const Json& values, GameController& controller, LevelManager& level,
                ReskinManager& reskin, const World& first) {
  // The first world supplies the look the scene opens with. The renderer is handed to the reskin
  // manager, so that the backdrop can change without a search for its object.
  engine::GameObject& backdrop = SpriteObject(scene, "Background", "", -50, {0, 0, 5});
  backdrop.GetComponent<engine::SpriteRenderer>()->SetSprite(first.background);
  reskin.background = backdrop.GetComponent<engine::SpriteRenderer>();
  // The walls have no picture and get no position here. Their x depends on the shape of the
  // screen, so the controller's PlaceWalls sets it at Start through the two references stored
  // below.
  for (const char* name : {"LeftWall", "RightWall"}) {
    engine::GameObject& wall = scene.CreateObject(name);
    wall.SetTag("Wall");
    Trigger(wall, 0.3f, 30);
    (std::string_view(name) == "LeftWall" ? controller.leftWall : controller.rightWall) = &wall;
  }
  // The default view reaches 6.4 up and down from its centre, so with the centre at y 0 the
  // default spikes stand 0.5 inside the top edge and 0.3 inside the bottom one. A change of
  // orthographicSize in the content calls for new values here too.
  const float top = values.value("spikesTop", 5.9f), bottom = values.value("spikesBottom", -6.1f);
  engine::GameObject& spikesTop = SpriteObject(scene, "Spikes_top", "Frog/SpikesDown", 5, {0, top, 0});
  Trigger(spikesTop, 8, 0.6f);
  spikesTop.AddComponent<SpikesPosition>();
  engine::GameObject& spikesBottom = SpriteObject(scene, "Spikes_bottom", "Frog/SpikesUp", 5, {0, bottom, 0});
  Trigger(spikesBottom, 8, 0.6f);
  spikesBottom.AddComponent<SpikesPosition>();
  engine::GameObject& start = SpriteObject(scene, "StartPlatform", "", 10, first.startPlatformPosition);
  start.GetComponent<engine::SpriteRenderer>()->SetSprite(first.startPlatform);
  // The position is stored twice, in the transform and as the behaviour's startPosition; the two
  // have to be changed together.
  start.AddComponent<PlatformBehaviour>().startPosition = first.startPlatformPosition;
  level.startPlatform = &start;
  level.parentPlatforms = &scene.CreateObject("Platforms");
  engine::GameObject& crash = SpriteObject(scene, "CrashFX", "Frog/Crash", 40, {});
  // Code that shows the crash effect need not hide it: HideAfter does so after 0.6 seconds, and
  // counts from zero again at the next showing.
  crash.AddComponent<HideAfter>().seconds = 0.6f;
  crash.SetActive(false);
  controller.crashingFX = &crash;
}

void BuildContainers(engine::Scene& scene, const Json& values, LevelManager& level) {
  // All containers are made at the same point. The default height of 9 is above the default view,
  // which ends at 6.4 when centred on y 0.
  const engine::Vector3 at = Vec3(values.value("containerStart", Json()), {0, 9, 0});
  for (const Json& name : values.value("containers", Json::array())) {
    // Entries that are not strings and names whose template does not load are passed over, so the
    // cycle can be shorter than the content's list, or empty.
    if (!name.is_string()) continue;
    auto tmpl = LoadTemplate("Frog/Templates/" + name.get<std::string>());
    if (!tmpl) continue;
    engine::GameObject& box = scene.runtime().Instantiate(tmpl->root(), at, engine::Quaternion{});
    box.SetName(tmpl->root().name());
    level.containersCycle.emplace_back(&box);
  }
}

}  // namespace

void BuildFrogScene(engine::Scene& scene) {
  const Json values = ReadLevel();
  std::vector<World> worlds;
  std::vector<int> prices;
  for (const Json& entry : values.value("worlds", Json::array()))
    if (std::optional<World> world = ReadWorld(entry)) {
      // The two lists grow together, so prices[i] belongs to worlds[i]. With entries A, B and C
      // where B lacks a template, they hold A and C and the prices of A and C; adding B's price
      // anyway would give it to C.
      worlds.push_back(std::move(*world));
      prices.push_back(entry.value("price", 0));
    }
  engine::Camera& camera = ui::MakeCamera(scene, engine::Color::FromBytes(191, 230, 255));
  // This is half the height of the view: 6.4 shows 12.8 units from top to bottom. PlaceWalls works
  // out the walls' x from it.
  camera.SetOrthographicSize(values.value("orthographicSize", 6.4f));
  auto& shake = camera.gameObject().AddComponent<CameraShake>();

  engine::GameObject& managers = scene.CreateObject("GameController");
  auto& controller = managers.AddComponent<GameController>();
  // Must be set before the menus are built, because BuildCoins writes the amount into its "+"
  // label only once.
  controller.coinReward = values.value("coinReward", controller.coinReward);
  controller.cameraShake = &shake;
  auto& level = managers.AddComponent<LevelManager>();
  // A named variable, so that the values outlive the reader, which is used in the line after it is
  // made. Content without a "level" gives the reader an empty object.
  const Json levelValues = values.value("level", Json::object());
  engine::FieldReader read(levelValues, "LevelManager of \"MainGameFrog\"");
  level.VisitFields(read);
  auto& reskin = managers.AddComponent<ReskinManager>();
  // The member's present value goes in as the fallback, so a missing or malformed entry leaves it
  // unchanged.
  reskin.startFrogPosition = Vec3(values.value("startFrogPosition", Json()), reskin.startFrogPosition);
  controller.levelManager = &level;
  controller.reskinManager = &reskin;
  // The templates live as long as the scene's controller; the pool and the effect copy them.
  level.platformTemplate = LoadTemplate("Frog/Templates/Platform");
  // The pointer leads to the root inside the template, so the template has to be stored first. If
  // it did not load, `platform` is left as it was.
  if (level.platformTemplate) level.platform = &level.platformTemplate->root();
  controller.coinTemplate = LoadTemplate("Frog/Templates/Coin");
  if (controller.coinTemplate) controller.coinAInstanciar = &controller.coinTemplate->root();
  // Without a usable world there is no first look to take, so the backdrop, walls, spikes, start
  // platform and crash effect are left out, while the menus are still built.
  if (!worlds.empty()) BuildWorld(scene, values, controller, level, reskin, worlds.front());
  BuildContainers(scene, values, level);
  BuildAudio(controller);
  // Copied and not moved, because BuildMenus reads the local list on the next line.
  reskin.worlds = worlds;
  BuildMenus(scene, controller, worlds, prices);
}

}  // namespace game::frog
