// The rope game's scenes, built from the content's pictures, templates and level records.
#include "game/minigames/rope/rope_scenes.h"

#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/line_renderer.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/minigames/rope/rope_levels.h"
#include "game/minigames/rope/rope_menus.h"
#include "game/minigames/rope/rope_play.h"

namespace game {
namespace {

using ui::Place;

const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);

// Makes a text that lets touches through. A caption often lies on top of something that is
// pressed, such as the number filling a level tile, and as a raycast target it would take the
// touch meant for the button below it.
engine::Text& Caption(engine::Transform& parent, std::string name, const Place& place, int size,
                      std::string text = "") {
  engine::Text& label = ui::MakeText(parent, std::move(name), place, std::move(text), size);
  label.SetRaycastTarget(false);
  return label;
}

// An image that is only looked at. Anything that has to take touches is made with ui::MakeImage
// directly, as the round back of IconButton and the level tiles are.
engine::Image& Picture(engine::Transform& parent, std::string name, const Place& place,
                       std::string_view sprite) {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, sprite);
  image.SetRaycastTarget(false);
  return image;
}

// A round button with an icon. The back image carries the Button and takes the touch over the full
// size, while the icon is a Picture and so cannot get in the way.
engine::Button& IconButton(engine::Transform& parent, std::string name, const Place& place,
                           std::string_view icon, std::function<void()> call) {
  engine::Image& back = ui::MakeImage(parent, std::move(name), place, "UI/ButtonRound");
  // The icon is 60 percent of the button in both directions: a 150 by 150 button gets an icon of
  // 90 by 90.
  Picture(back.transform(), "Icon", Place::At(0.5f, 0.5f, place.size.x * 0.6f, place.size.y * 0.6f), icon);
  auto& button = back.gameObject().AddComponent<engine::Button>();
  button.onClick().AddListener(std::move(call));
  return button;
}

// Sets up what the menu, the selection and the levels share, the camera and the background, and
// returns the canvas, on which the builders hang their controls.
engine::GameObject& Backdrop(engine::Scene& scene) {
  ui::MakeCamera(scene, engine::Color::FromBytes(232, 240, 200));
  // Behind the ropes, so it is a picture of the world, not of the canvas over it.
  engine::GameObject& back = scene.CreateObject("Fondo");
  back.transform().SetPosition({0, 0, 10});
  back.transform().SetLocalScale({1.8f, 1.8f, 1});
  auto& picture = back.AddComponent<engine::SpriteRenderer>();
  picture.SetSprite(engine::Pictures::LoadSprite("Backgrounds/RopeCut"));
  // The world's pictures are stacked by this number. The menu's vine uses 4, its strawberry 5 and
  // a level's helper picture 15, so -100 leaves room for more layers between the background and
  // the play.
  picture.SetSortingOrder(-100);
  return ui::MakeCanvas(scene);
}

// A vine that sags and sways from the top corner to a hanging strawberry.
void Vine(engine::Scene& scene) {
  engine::GameObject& end = scene.CreateObject("VineEnd");
  end.transform().SetPosition({1.4f, 1.2f, 0});
  auto& berry = end.AddComponent<engine::SpriteRenderer>();
  berry.SetSprite(engine::Pictures::LoadSprite("Minigames/Rope/Strawberry"));
  // One above the vine's 4, so the strawberry covers the end of the line that it hangs from.
  berry.SetSortingOrder(5);
  engine::GameObject& start = scene.CreateObject("Vine");
  start.transform().SetPosition({-2.4f, 4.2f, 0});
  auto& line = start.AddComponent<engine::LineRenderer>();
  line.startWidth = 0.14f;
  line.endWidth = 0.08f;
  line.color = engine::Color::FromBytes(120, 170, 90);
  line.SetSortingOrder(4);
  auto& cable = start.AddComponent<Cable_Procedural_Simple>();
  cable.endPointTransform = &end;
  // Twelve points in place of the component's default of five make the sagging curve look rounder.
  // The lower sway keeps its movement gentle beside the default of 1.
  cable.pointsInLineRenderer = 12;
  cable.sagAmplitude = 0.8f;
  cable.swayMultiplier = 0.25f;
}

// The manager component is made before the controls, because each text is stored in one of its
// fields as soon as it exists and the buttons call back into it.
void BuildMenu(engine::Scene& scene) {
  engine::Transform& canvas = Backdrop(scene).transform();
  Vine(scene);
  engine::GameObject& managers = scene.CreateObject("RopeMenuManager");
  auto& menu = managers.AddComponent<RopeCutMainMenu>();
  engine::Image& band = Picture(canvas, "TitleBand", Place::At(0.5f, 1, 860, 170, 0, -260), "UI/ButtonPink");
  menu.minigameTitle = &Caption(band.transform(), "MinigameTitle", Place::Fill(), 70);
  // Each row gives a label's object name and its icon. The row index also picks the field in
  // labels below, so both lists must keep the same order, or a text would end up beside the wrong
  // picture.
  const std::pair<const char*, const char*> rows[] = {{"SlideFingerText", "Minigames/Rope/Link"},
                                                      {"BewareTimerText", "Minigames/Clock"},
                                                      {"AvoidTrapText", "Minigames/Rope/Trap"},
                                                      {"DeliverStrawberryText", "Minigames/Rope/Goal"}};
  engine::Ref<engine::Text>* labels[] = {&menu.slideFigerText, &menu.bewareTimerText, &menu.avoidTrapText,
                                         &menu.deliverStrawberryText};
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelInstrucciones",
                                            Place::At(0.5f, 0.5f, 900, 760, 0, -260), "UI/Panel", false);
  for (int i = 0; i < 4; ++i) {
    // Rows go down in steps of 175 from the panel's middle: 270, 95, -80 and -255. A fifth row
    // would fall at -430, below the panel's lower edge at -380.
    const float y = 270.0f - 175.0f * static_cast<float>(i);
    Picture(panel.transform(), std::string("Icono") + rows[i].first, Place::At(0.5f, 0.5f, 110, 110, -340, y),
            rows[i].second);
    *labels[i] = &Caption(panel.transform(), rows[i].first, Place::At(0.5f, 0.5f, 620, 150, 60, y), 38);
  }
  ui::ButtonParts play =
      ui::MakeButton(canvas, "PlayButton", Place::At(0.5f, 0, 460, 150, 0, 200), "", "UI/ButtonGreen", 56);
  // The listeners keep a Ref and ask it at each press, so a press that finds no menu does nothing.
  // A captured plain reference would have no such test.
  engine::Ref<RopeCutMainMenu> ref = &menu;
  play.button.onClick().AddListener([ref] {
    if (RopeCutMainMenu* m = ref.Get()) m->Play();
  });
  menu.playButtonText = &play.label;
  IconButton(canvas, "ExitButton", Place::At(0, 0, 150, 150, 120, 200), "UI/City", [ref] {
    if (RopeCutMainMenu* m = ref.Get()) m->Exit();
  });
}

// Builds all three pages at once, one panel each, and hands them to the selection component with
// the list of tiles. Turning a page then only needs the component, not a new scene.
void BuildSelection(engine::Scene& scene) {
  engine::Transform& canvas = Backdrop(scene).transform();
  engine::GameObject& managers = scene.CreateObject("RopeSelectionManager");
  auto& selection = managers.AddComponent<RopeCutLevelSelection>();
  // Only the way back to the menu uses this second manager; the pages and the tiles work with the
  // selection component.
  auto& leave = managers.AddComponent<UIMinigameCutManager>();
  engine::Image& band = Picture(canvas, "TitleBand", Place::At(0.5f, 1, 860, 170, 0, -260), "UI/ButtonPink");
  selection.textoLevelSelection = &Caption(band.transform(), "TextoLevelSelection", Place::Fill(), 64,
                                           "1 - " + std::to_string(kRopeLevelCount));
  engine::Ref<RopeCutLevelSelection> ref = &selection;
  engine::Ref<engine::GameObject>* pages[] = {&selection.panelPage1, &selection.panelPage2,
                                              &selection.panelPage3};
  for (int page = 0; page < 3; ++page) {
    engine::GameObject& panel =
        ui::MakePanel(canvas, "PanelPage" + std::to_string(page + 1),
                      Place::At(0.5f, 0.5f, 900, 1100, 0, -60), "UI/Panel", page != 0);
    *pages[page] = &panel;
    for (int slot = 0; slot < kRopeLevelsPerPage; ++slot) {
      // Levels count from 1 and run on across pages: the first tile of the second page is
      // kRopeLevelsPerPage + 1. The tile's name, number and target scene all come from this value.
      const int level = page * kRopeLevelsPerPage + slot + 1;
      // Slots 0 to 2 form the upper row at x -250, 0 and 250. Later slots form the lower row,
      // where slots 3 and 4 stand at -125 and 125, centred under the gaps. The layout suits five
      // tiles; a sixth would stand at 375 and unbalance the row.
      const float x = slot < 3 ? -250.0f + 250.0f * static_cast<float>(slot)
                               : -125.0f + 250.0f * static_cast<float>(slot - 3);
      const float y = slot < 3 ? 220.0f : -120.0f;
      engine::Image& tile =
          ui::MakeImage(panel.transform(), "Level" + std::to_string(level) + "Button",
                        Place::At(0.5f, 0.5f, 200, 200, x, y), "Minigames/Rope/LevelButton");
      Caption(tile.transform(), "Number", Place::Fill(), 80, std::to_string(level));
      auto& button = tile.gameObject().AddComponent<engine::Button>();
      // Level 1 alone is open when the scene is built; the other tiles start closed.
      button.SetInteractable(level == 1);
      // The listener takes its own copy of the scene name, because this string ends with the
      // current pass of the loop while the button lives on.
      const std::string target = RopeLevelScene(level);
      button.onClick().AddListener([target] { game::GoToScene(target); });
      // A tile and its playable flag are added in the same pass, so both lists share an index:
      // level n is at n - 1. Adding to one without the other would shift every later level.
      selection.levels.emplace_back(&tile.gameObject());
      // Reads the level's record here just to learn whether it reads at all; the record itself is
      // dropped, and BuildLevel reads it again when the level opens.
      selection.playable.push_back(ReadRopeLevel(level).has_value());
      if (level == 1) {
        tile.gameObject().AddComponent<ButtonPulse>();
        selection.levelOneButton = &tile.gameObject();
      }
    }
    // Page turns by zero-based page number. From the middle page, page 1, the left arrow calls
    // goTo[0], which is GoToPage1, and the right arrow calls goTo[2], which is GoToPage3.
    const std::array<void (RopeCutLevelSelection::*)(), 3> goTo = {&RopeCutLevelSelection::GoToPage1,
                                                                   &RopeCutLevelSelection::GoToPage2,
                                                                   &RopeCutLevelSelection::GoToPage3};
    // The first page gets no left arrow and, below, the last gets no right arrow. This keeps page
    // - 1 and page + 1 inside the three entries of goTo.
    if (page > 0)
      IconButton(panel.transform(), "PageLeft", Place::At(0, 0, 130, 130, 110, 110), "UI/ArrowLeft",
                 [ref, goTo, page] {
                   if (RopeCutLevelSelection* s = ref.Get()) (s->*goTo[static_cast<std::size_t>(page - 1)])();
                 });
    if (page < 2)
      IconButton(panel.transform(), "PageRight", Place::At(1, 0, 130, 130, -110, 110), "UI/ArrowRight",
                 [ref, goTo, page] {
                   if (RopeCutLevelSelection* s = ref.Get()) (s->*goTo[static_cast<std::size_t>(page + 1)])();
                 });
  }
  engine::Ref<UIMinigameCutManager> back = &leave;
  IconButton(canvas, "BackToMenu", Place::At(0, 0, 150, 150, 120, 200), "UI/ArrowLeft", [back] {
    if (UIMinigameCutManager* m = back.Get()) m->GoToScene(std::string(scenes::kRopeCutMenu));
  });
}

// Puts a copy of a template's root into the running scene at z 0. The template is taken by
// reference, so callers dereference the level's pointer first and it must be set: target and win
// for each level, the others where the level lists such a piece.
engine::GameObject& Place2D(engine::Scene& scene, const engine::ObjectTemplate& piece, engine::Vector2 at) {
  return scene.runtime().Instantiate(piece.root(), engine::Vector3{at.x, at.y, 0}, engine::Quaternion{});
}

// Stretches a piece until its box has the size the level asks for, by scaling the whole object: a
// wanted 3 by 1 over a box of 2 by 2 gives a scale of 1.5 by 0.5. The box's own size must not be
// zero. A piece without a box keeps its template's scale.
void SizeArea(engine::GameObject& object, const RopeArea& area) {
  if (auto* box = object.GetComponent<engine::BoxCollider2D>()) {
    const engine::Vector2 base = box->size();
    object.transform().SetLocalScale({area.size.x / base.x, area.size.y / base.y, 1});
  }
}

// An end panel: its picture, three captions, the score and its buttons.
struct EndPanel {
  engine::GameObject* panel;
  std::array<engine::Ref<engine::Text>, 3> captions;
  engine::Text* score;
};

// Builds the panel for either ending and returns the parts that TargetPlayer needs. The captions
// go over as a whole array, so their order of title, description, total is fixed for whoever fills
// them in.
EndPanel BuildEndPanel(engine::Transform& canvas, std::string name, std::string_view picture,
                       UIMinigameCutManager& manager, bool won) {
  engine::GameObject& panel = ui::MakePanel(canvas, std::move(name), Place::At(0.5f, 0.5f, 860, 1000));
  EndPanel parts{&panel, {}, nullptr};
  Picture(panel.transform(), "Picture", Place::At(0.5f, 1, 220, 220, 0, -160), picture);
  parts.captions[0] = &Caption(panel.transform(), "Title", Place::At(0.5f, 1, 760, 110, 0, -330), 60);
  parts.captions[1] = &Caption(panel.transform(), "Description", Place::At(0.5f, 0.5f, 760, 150, 0, 40), 40);
  parts.captions[2] =
      &Caption(panel.transform(), "TotalCollected", Place::At(0.5f, 0.5f, 500, 80, -60, -90), 42);
  Picture(panel.transform(), "Star", Place::At(0.5f, 0.5f, 80, 80, 230, -90), "Minigames/Rope/Pickup");
  parts.score = &Caption(panel.transform(), "Score", Place::At(0.5f, 0.5f, 200, 90, 230, -170), 56, "0");
  engine::Ref<UIMinigameCutManager> ref = &manager;
  // Two buttons stand at -120 and 120 after a loss. A win adds the next-level button, so the three
  // spread to -220, 0 and 220.
  IconButton(panel.transform(), "RetryButton", Place::At(0.5f, 0, 150, 150, won ? -220.0f : -120.0f, 110),
             "UI/ArrowLeft", [ref] {
               if (UIMinigameCutManager* m = ref.Get()) m->ResetLevel();
             });
  IconButton(panel.transform(), "SelectionButton", Place::At(0.5f, 0, 150, 150, won ? 0.0f : 120.0f, 110),
             "UI/Home", [ref] {
               if (UIMinigameCutManager* m = ref.Get())
                 m->GoToScene(std::string(scenes::kRopeCutLevelSelection));
             });
  if (won)
    IconButton(panel.transform(), "NextButton", Place::At(0.5f, 0, 150, 150, 220, 110), "UI/ArrowRight",
               [ref] {
                 if (UIMinigameCutManager* m = ref.Get()) m->NextLevel();
               });
  return parts;
}

// Places the level's pieces and then connects the strawberry's TargetPlayer to the sounds, texts
// and panels it uses. The strawberry comes first because each rope needs its Target.
void BuildPlay(engine::Scene& scene, const RopeLevel& level, engine::Transform& canvas,
               UIMinigameCutManager& manager) {
  // Asked once, while the scene is built. When it is false there is no music object at all, so a
  // later change has nothing here to switch on.
  if (Lenguajes::sonido()) {
    engine::GameObject& music = scene.CreateObject("LevelMusic");
    music.SetTag("backgroundmusic");
    auto& speaker = music.AddComponent<engine::AudioSource>();
    speaker.SetClip(engine::AudioClip::Load("Sounds/enJardin"));
    speaker.SetLoop(true);
    speaker.SetVolume(0.4f);
    speaker.Play();
  }
  engine::GameObject& berry = Place2D(scene, *level.target, level.strawberry);
  auto* player = berry.GetComponent<TargetPlayer>();
  for (const RopeLevel::Hook& hook : level.hooks) {
    engine::GameObject& anchor = Place2D(scene, *level.hook, hook.at);
    // HookScript makes its links in Start from the fields filled in below, so they must all be set
    // before Start runs.
    auto& rope = anchor.AddComponent<HookScript>();
    rope.hookObject = anchor.GetComponent<engine::Rigidbody2D>();
    rope.linkPrefab = level.link;
    rope.targetObject = berry.GetComponent<Target>();
    rope.links = hook.links;
  }
  // A pickup template without a CoinReward is still placed, but the level's points for it are
  // dropped.
  for (const RopeLevel::Pickup& pickup : level.pickups)
    if (auto* reward = Place2D(scene, *level.pickup, pickup.at).GetComponent<CoinReward>())
      reward->coinQuantity = pickup.coinQuantity;
  for (const RopeArea& trap : level.traps) SizeArea(Place2D(scene, *level.trap, trap.at), trap);
  SizeArea(Place2D(scene, *level.win, level.goal.at), level.goal);
  // An optional piece of the level. It has a picture and a tag but no collider, so the strawberry
  // cannot touch it, and its order of 15 puts it in front.
  if (level.die) {
    engine::GameObject& helper = scene.CreateObject("Helper");
    helper.SetTag("die");
    helper.transform().SetPosition({level.die->at.x, level.die->at.y, 0});
    auto& picture = helper.AddComponent<engine::SpriteRenderer>();
    picture.SetSprite(engine::Pictures::LoadSprite("Minigames/Fruit/Fruit3"));
    picture.SetSortingOrder(15);
  }
  engine::GameObject& cutter = scene.CreateObject("Cutter");
  cutter.AddComponent<engine::AudioSource>();
  cutter.AddComponent<CutterFeature>().CutSound = engine::AudioClip::Load("Sounds/ropeCut");
  // Without a TargetPlayer on the strawberry there is nothing to hold the score or the panels, so
  // none are built; the ropes, pieces and cutter above stay.
  if (!player) return;
  player->ScoreSound = engine::AudioClip::Load("Sounds/ropePickup");
  player->EndGameSound = engine::AudioClip::Load("Sounds/ropeLoss");
  player->WinGameSound = engine::AudioClip::Load("Sounds/ropeWin");
  engine::Image& band =
      Picture(canvas, "ScoreBand", Place::At(1, 1, 300, 120, -200, -150), "UI/ButtonYellow");
  Picture(band.transform(), "Star", Place::At(0, 0.5f, 80, 80, 60, 0), "Minigames/Rope/Pickup");
  player->textoCoinsReward =
      &Caption(band.transform(), "TextoCoinsReward", Place::At(0, 0.5f, 150, 100, 180, 0), 56, "0");
  // A dark sheet over the whole canvas, hidden until it is needed. It is made with MakeImage and
  // not Picture, so it stays a raycast target. It comes after the level's buttons and before the
  // end panels, so keep this order for the panels to lie above it.
  engine::Image& block =
      ui::MakeImage(canvas, "ImagenBloqueo", Place::Fill(), {}, engine::Color(0, 0, 0, 0.45f));
  block.gameObject().SetActive(false);
  player->imagenBloqueo = &block.gameObject();
  const EndPanel lost = BuildEndPanel(canvas, "PanelGameOver", "Minigames/Rope/Lost", manager, false);
  player->panelGameover = lost.panel;
  player->textosPanelGameOver = lost.captions;
  player->textoMonedasRecolectadasGO = lost.score;
  const EndPanel won = BuildEndPanel(canvas, "PanelWin", "Minigames/Rope/Win", manager, true);
  player->panelWin = won.panel;
  player->textosPanelWin = won.captions;
  player->textoMonedasRecolectadasWin = won.score;
}

// The retry and back buttons are made before the record is read, so the player can leave even a
// level that has no play.
void BuildLevel(engine::Scene& scene, int number) {
  engine::Transform& canvas = Backdrop(scene).transform();
  engine::GameObject& managers = scene.CreateObject("RopeLevelManager");
  auto& manager = managers.AddComponent<UIMinigameCutManager>();
  // The manager is told its level before any button can call it; the number counts from 1, as in
  // the selection.
  manager.currentLevel = number;
  manager.insideALevel = true;
  engine::Ref<UIMinigameCutManager> ref = &manager;
  IconButton(canvas, "RetryLevel", Place::At(0, 1, 130, 130, 110, -150), "UI/ArrowLeft", [ref] {
    if (UIMinigameCutManager* m = ref.Get()) m->ResetLevel();
  });
  IconButton(canvas, "BackToSelection", Place::At(0, 1, 130, 130, 260, -150), "UI/Home", [ref] {
    if (UIMinigameCutManager* m = ref.Get()) m->GoToScene(std::string(scenes::kRopeCutLevelSelection));
  });
  Caption(canvas, "LevelNumber", Place::At(0.5f, 1, 300, 120, 0, -150), 64, std::to_string(number))
      .SetColor(kInk);
  // A level whose record does not read keeps only its way back (its button stays closed).
  if (const std::optional<RopeLevel> level = ReadRopeLevel(number)) BuildPlay(scene, *level, canvas, manager);
}

}  // namespace

// Hands over the builders without building anything; a scene's objects are made when its builder
// is called with that scene.
void RegisterRopeScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kRopeCutMenu), BuildMenu);
  runtime.RegisterScene(std::string(scenes::kRopeCutLevelSelection), BuildSelection);
  // Each builder captures its own copy of the number. The name comes from RopeLevelScene, the same
  // function the selection's tiles use, so the two cannot drift apart.
  for (int level = 1; level <= kRopeLevelCount; ++level)
    runtime.RegisterScene(RopeLevelScene(level), [level](engine::Scene& scene) { BuildLevel(scene, level); });
}

}  // namespace game
