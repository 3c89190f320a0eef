/*
 * Builds the frog game's world for the frog named in the preference store and swaps it for another
 * when the shop asks. At start the first world takes a short path of its own, while another goes
 * through SelectWorld and ChangeSkin, the same way the shop uses later. Both paths end by making
 * the frog and handing it to the game controller, where the next swap finds it to destroy it. A
 * frog's template name ties it together: it finds the world, marks the purchase and stores the
 * choice. The drifting elements place themselves and need the controller's walls to come round
 * again.
 */
#include "game/minigames/frog/reskin_manager.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/time/time_state.h"
#include "engine/ui/text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/run_random.h"
#include "game/minigames/frog/game_controller.h"
#include "game/minigames/frog/level_manager.h"
#include "game/minigames/frog/player_control.h"

namespace game::frog {
namespace {

// The name getters return a reference, so the empty answer has to be an object that outlives the
// call.
const std::string kNoName;

// A world that brings no picture leaves the object with the one it already shows.
void ShowPicture(engine::GameObject* object, const std::shared_ptr<engine::Sprite>& picture) {
  if (!object || !picture) return;
  if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(picture);
}

}  // namespace

const std::string& World::name() const {
  return character ? character->root().name() : kNoName;
}

// --- ReskinManager ----------------------------------------------------------------------------------

void ReskinManager::Awake() {
  SetExecutionOrder(-50);  // after the level manager's start, before the frog's
}

// The search runs from the front, so of two worlds with the same name the lower index wins.
int ReskinManager::WorldOf(std::string_view nameCharacter) const {
  for (std::size_t i = 0; i < worlds.size(); ++i)
    if (worlds[i].name() == nameCharacter) return static_cast<int>(i);
  return -1;
}

void ReskinManager::Start() {
  if (worlds.empty()) {
    engine::Log::Error("the frog game has no world it can build: no frog to play");
    return;
  }
  const World& first = worlds.front();
  engine::PreferenceStore& prefs = GameServices::Prefs();
  // Without a stored choice the first world's name is the default, which leads to the short path
  // below.
  std::string name = prefs.GetString(kFrogSelectedKey, first.name());
  if (WorldOf(name) < 0) {
    // A choice of a frog no world brings would leave the scene without one.
    engine::Log::Warning("the chosen frog \"" + name + "\" has no world; the game starts in \"" +
                         first.name() + "\"");
    name = first.name();
    // Storing the replacement means the next start finds a name that has a world and does not warn
    // again.
    prefs.SetString(kFrogSelectedKey, name);
  }
  if (name != first.name()) {
    // ChangeSkin makes the elements and the frog itself, so going on from here would build a
    // second set.
    SelectWorld(name);
    return;
  }
  // For the first world the backdrop and platform pictures are left as the scene has them;
  // ChangeSkin is what replaces them.
  CreateBackgroundElements(first.bgElements);
  GameController* controller = GameController::Live(*this);
  LevelManager* level = controller ? controller->levelManager.Get() : nullptr;
  if (level)
    if (engine::GameObject* start = level->startPlatform.Get())
      if (auto* mover = start->GetComponent<PlatformBehaviour>())
        mover->startPosition = first.startPlatformPosition;
  CreateFrog(first);
  if (level && first.fly) level->PlaceFirstContainer(first.fly->root());
  gameStarts = false;
}

void ReskinManager::SelectWorld(std::string_view nameCharacter) {
  // ChangeSkin indexes worlds without a check, so the -1 for an unknown name must stop here.
  const int index = WorldOf(nameCharacter);
  if (index >= 0) ChangeSkin(index);
}

void ReskinManager::ChangeSkin(int worldIndex) {
  const World& world = worlds[worldIndex];
  if (engine::SpriteRenderer* backdrop = background.Get()) backdrop->SetSprite(world.background);
  // The old holder must go before CreateBackgroundElements, which overwrites parentElements and
  // with it the reference to that holder.
  if (engine::GameObject* old = parentElements.Get()) runtime()->Destroy(*old);
  CreateBackgroundElements(world.bgElements);
  GameController* controller = GameController::Live(*this);
  LevelManager* level = controller ? controller->levelManager.Get() : nullptr;
  if (level) {
    if (engine::GameObject* start = level->startPlatform.Get()) {
      ShowPicture(start, world.startPlatform);
      // The transform and the mover's startPosition get the same point, so the platform stands
      // where its mover takes its start to be.
      start->transform().SetPosition(world.startPlatformPosition);
      if (auto* mover = start->GetComponent<PlatformBehaviour>())
        mover->startPosition = world.startPlatformPosition;
    }
    if (world.fly) {
      // True when the stored frog is built at start: the first container is placed then. On a
      // later swap the flies are already out and get replaced.
      if (gameStarts)
        level->PlaceFirstContainer(world.fly->root());
      else
        level->ReplaceFlies(world.fly->root());
    }
    gameStarts = false;
    for (const auto& platform : level->platformsList) ShowPicture(platform.Get(), world.platform);
  }
  // This has to come before CreateFrog, which points playerControlScript at the new frog.
  if (controller)
    if (PlayerControl* frog = controller->playerControlScript.Get()) runtime()->Destroy(frog->gameObject());
  CreateFrog(world);
}

void ReskinManager::CreateFrog(const World& world) {
  if (!world.character) return;
  const engine::GameObject& tmpl = world.character->root();
  engine::GameObject& frog = runtime()->Instantiate(tmpl, startFrogPosition, engine::Quaternion{});
  // The copy takes the template's exact name because SelectProduct compares the two to tell
  // whether this frog is already in play.
  frog.SetName(tmpl.name());
  if (GameController* controller = GameController::Live(*this))
    controller->playerControlScript = frog.GetComponent<PlayerControl>();
}

engine::GameObject& ReskinManager::InstantiateObject(const engine::GameObject& obj, engine::Vector3 pos,
                                                     engine::GameObject& parentObject) {
  engine::GameObject& copy = runtime()->Instantiate(obj, pos, engine::Quaternion{});
  copy.transform().SetParent(&parentObject.transform(), true);
  return copy;
}

void ReskinManager::CreateBackgroundElements(const std::vector<BgElement>& bgElements) {
  GameController* controller = GameController::Live(*this);
  engine::GameObject& holder = runtime()->CreateObject("BG_elements");
  parentElements = &holder;
  // Hanging under the shaking object, the elements move along when it shakes.
  if (controller)
    if (CameraShake* shake = controller->cameraShake.Get())
      holder.transform().SetParent(&shake->transform(), false);
  for (const BgElement& entry : bgElements) {
    if (!entry.element) continue;
    // An amount of 3 makes three copies, zero or less makes none. They can all begin at the
    // origin, since BackgroundElement::Start scatters them.
    for (int i = 0; i < entry.amount; ++i) InstantiateObject(entry.element->root(), {}, holder);
  }
}

// --- CharacterProduct -------------------------------------------------------------------------------

const std::string& CharacterProduct::FrogName() const {
  return frog ? frog->root().name() : kNoName;
}

void CharacterProduct::Start() {
  // The purchase is stored under the frog's name, so renaming the template would make a bought
  // frog count as unbought.
  isBought = Utilities::GetBool(FrogName(), false);
  if (engine::GameObject* panel = panelPrice.Get()) panel->SetActive(!isBought);
  if (!isBought)
    if (engine::Text* label = txtPrice.Get()) label->SetText(std::to_string(price));
}

// A tap either chooses a bought frog or tries to buy it. With 120 flies and a price of 50, the
// first tap leaves 70 and hides the price; the second switches the world and goes home.
void CharacterProduct::SelectProduct() {
  GameController* controller = GameController::Live(*this);
  if (!controller || !frog) return;
  // This refers to the shop template's name, not the name of the frog in play, so it still holds
  // after SelectWorld destroys that frog.
  const std::string& name = FrogName();
  if (isBought) {
    PlayerControl* current = controller->playerControlScript.Get();
    // Choosing the frog already in play skips the rebuild and just leaves the shop.
    if (!current || current->gameObject().name() != name) {
      if (ReskinManager* reskin = controller->reskinManager.Get()) reskin->SelectWorld(name);
      GameServices::Prefs().SetString(kFrogSelectedKey, name);
    }
    controller->GoHomeFromShop();
    return;
  }
  // Having exactly the price is enough and leaves zero flies.
  if (controller->fliesCounter < price) {
    Utilities::PlaySFX(controller->audioGame.generalAudioSource.Get(), controller->audioGame.noEnoughFliesSFX,
                       1, false);
    return;
  }
  isBought = true;
  if (engine::GameObject* panel = panelPrice.Get()) panel->SetActive(false);
  Utilities::SetBool(name, true);
  controller->fliesCounter -= price;
  // The lowered count is stored right after the purchase mark, so the two agree at the next start.
  GameServices::Prefs().SetInt(kFliesKey, controller->fliesCounter);
  if (engine::Text* label = controller->uiGame.txtFliesShop.Get())
    label->SetText(std::to_string(controller->fliesCounter));
}

// --- BackgroundElement ------------------------------------------------------------------------------

void BackgroundElement::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("minY", minY);
  visit("maxY", maxY);
  visit("minSize", minSize);
  visit("maxSize", maxSize);
  visit("maxSpeed", maxSpeed);
}

void BackgroundElement::Start() {
  auto& random = RunRandom();
  const float s = random.Float(minSize, maxSize);
  transform().SetLocalScale({s, s, 1});
  // Small elements drift fastest. With the default fields a size of 0.5 gives -0.6, 1 gives -0.4
  // and 1.5 gives -0.2; negative is leftward. maxSize must not be zero.
  speed = {maxSpeed + minSize * maxSpeed / maxSize - s * maxSpeed / maxSize, 0};
  // These edges stand in for a wall that can't be found.
  float left = -3, right = 3;
  if (GameController* controller = GameController::Live(*this)) {
    if (engine::GameObject* wall = controller->leftWall.Get()) left = wall->transform().position().x;
    if (engine::GameObject* wall = controller->rightWall.Get()) right = wall->transform().position().x;
  }
  const float z = transform().position().z;
  // A random place between the walls fills the backdrop from the start instead of letting
  // everything drift in from the right.
  transform().SetPosition({random.Float(left, right), random.Float(minY, maxY), z});
}

void BackgroundElement::FixedUpdate() {
  engine::Rigidbody2D* body = gameObject().GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  body->MovePosition(body->position() + speed * engine::Time::fixedDeltaTime());
}

// Acting on the exit, not the entry, lets the element pass through the left wall before it jumps.
// It returns at the right wall with a new height but keeps its size and speed.
void BackgroundElement::OnTriggerExit2D(engine::Collider2D& other) {
  GameController* controller = GameController::Live(*this);
  engine::GameObject* left = controller ? controller->leftWall.Get() : nullptr;
  engine::GameObject* right = controller ? controller->rightWall.Get() : nullptr;
  if (!left || !right || other.gameObject().name() != left->name()) return;
  const float z = transform().position().z;
  transform().SetPosition({right->transform().position().x, RunRandom().Float(minY, maxY), z});
}

}  // namespace game::frog
