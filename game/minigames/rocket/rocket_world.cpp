/*
 * Generate::FixedUpdate creates rocks, enemies and pick-ups from templates on a timer; after that
 * each spawned object runs itself, finding the Manager in Start and destroying itself on a
 * "Destroyer" trigger or past kFarBehind. The Manager is the shared state: its start and death
 * flags gate spawning, bobbing, pick-up drift and scrolling, its powerUpFlash scales speeds, and
 * dying hazards add to its score. For hazards the physics step chooses a vertical speed and Update
 * turns it into a body velocity. The random draws are made in the components, while the plain
 * functions at the top turn draws into outcomes.
 */
#include "game/minigames/rocket/rocket_world.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time_state.h"
#include "game/core/state/run_random.h"
#include "game/minigames/rocket/rocket_fields.h"
#include "game/minigames/rocket/rocket_manager.h"
#include "game/minigames/rocket/rocket_ship.h"

namespace game::rocket {
namespace {

// Not the opposite of Over: before startGame, or with no manager, both are false, so hazards and
// pick-ups are then neither steered nor stopped.
bool Running(const Manager* m) {
  return m && m->startGame && !m->deadPlayer;
}

bool Over(const Manager* m) {
  return m && m->startGame && m->deadPlayer;
}

float Draw(float min, float max) {
  return RunRandom().Float(min, max);
}

}  // namespace

// With uniform draws half the calls give nothing, 3/8 give one coin and a chance, and 1/8 give
// three coins. For example v = 0.6 with w = 0.8 gives three coins, and with w = 0.7 the single
// coin.
PickUps PickUpsFor(float v, float w) {
  if (v < 0.5f) return PickUps::kNone;
  return w >= 0.75f ? PickUps::kThreeCoins : PickUps::kCoinAndChance;
}

// Health is decided first, so a power-up needs u below 0.85 and u2 at or above it: 0.85 * 0.15,
// about 13% with uniform draws, against 15% for health.
Bonus BonusFor(float u, float u2) {
  if (u >= 0.85f) return Bonus::kHealt;
  return u2 >= 0.85f ? Bonus::kPowerUp : Bonus::kNone;
}

bool EnemyFor(float u) {
  return u >= 0.75f;
}

// --- Generate ---------------------------------------------------------------------------------------

void Generate::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("rocks", TemplateField(rocks));
  visit("enemies", TemplateField(enemies));
  visit("coins", TemplateField(coins));
  visit("healts", TemplateField(healts));
  visit("powerUps", TemplateField(powerUps));
  visit("createCoinsAfterNObstacles", createCoinsAfterNObstacles);
  visit("SpawnInterval", SpawnInterval);
}

void Generate::Start() {
  manager = Manager::Find();
}

void Generate::FixedUpdate() {
  // _nextSpawn starts at 0, so the first rock comes as soon as the game runs. The next time is
  // counted from now and not from the missed moment, so a long stop brings one spawn and no burst.
  if (!Running(manager.Get()) || engine::Time::time() < _nextSpawn) return;
  CreateObstacle();
  CreateEnemy();
  _nextSpawn = engine::Time::time() + SpawnInterval;
}

void Generate::CreateObstacle() {
  // Counted even when there is no rock template. With the default of 30 the first 29 obstacles
  // bring no pick-ups and the 30th is the first that can.
  ++countObstacles;
  if (!rocks) return;
  const engine::GameObject& tmpl = rocks->root();
  // The rock stands where its template stands; the spawner's own position only gives the height
  // around which pick-ups are placed.
  engine::GameObject& rock =
      runtime()->Instantiate(tmpl, tmpl.transform().localPosition(), tmpl.transform().localRotation());
  if (countObstacles < createCoinsAfterNObstacles) return;
  const float v = Draw(0, 1);
  createdCoin = v >= 0.5f;
  if (v < 0.5f) return;
  createdCoin = false;
  const engine::Transform* rockDown = rock.transform().Find("rockDown");
  if (!rockDown) return;
  const float w = Draw(0, 1);
  const engine::Vector3 at{rockDown->position().x, transform().position().y, 0};
  if (PickUpsFor(v, w) == PickUps::kThreeCoins) {
    // The coins start one unit apart, but CreateCoin gives each its own random offset, so they
    // come out scattered and not as a neat row.
    for (int i = 0; i < 3; ++i) CreateCoin({at.x + static_cast<float>(i), at.y, 0});
  } else {
    CreateCoin(at);
    CreateHealtAndPowerUp(at);
  }
}

engine::Vector3 Generate::PickUpPlace(engine::Vector3 pos) const {
  // The offset is to the right only, which puts the pick-up behind the rock as both move left.
  // From (10, 0) it lands at x 11.5 to 15.5 and y -2.5 to 2.5.
  const float dx = Draw(kPickUpDxMin, kPickUpDxMax);
  const float dy = Draw(-kPickUpDy, kPickUpDy);
  return {pos.x + dx, pos.y + dy, 0};
}

void Generate::CreateCoin(engine::Vector3 pos) {
  const engine::Vector3 at = PickUpPlace(pos);
  if (coins) runtime()->Instantiate(coins->root(), at, engine::Quaternion{});
}

void Generate::CreateHealtAndPowerUp(engine::Vector3 pos) {
  const engine::Vector3 at = PickUpPlace(pos);
  const float u = Draw(0, 1);
  // The second draw is made only when health has failed. The 0 is never looked at, since BonusFor
  // returns on u before it reads u2.
  const float u2 = u >= 0.85f ? 0 : Draw(0, 1);
  const Bonus bonus = BonusFor(u, u2);
  const engine::ObjectTemplate* made = bonus == Bonus::kHealt     ? healts.get()
                                       : bonus == Bonus::kPowerUp ? powerUps.get()
                                                                  : nullptr;
  if (made) runtime()->Instantiate(made->root(), at, engine::Quaternion{});
}

void Generate::CreateEnemy() {
  // The draw comes before the template test, so a spawner without enemies still uses up the same
  // number of draws.
  if (!EnemyFor(Draw(0, 1)) || !enemies) return;
  const engine::GameObject& tmpl = enemies->root();
  runtime()->Instantiate(tmpl, tmpl.transform().localPosition(), tmpl.transform().localRotation());
}

engine::Task Generate::invokeCreateObstacle(float seconds) {
  // Spawns beside the timer: the rock counts in countObstacles, but _nextSpawn does not move.
  co_await engine::WaitForSeconds(seconds);
  CreateObstacle();
}

// --- Hazards ----------------------------------------------------------------------------------------

const Hazard::Kind& Obstacle::kind() const {
  // In the order of Kind: heights -3.02 to -0.7, bobbing on draws above 0.75, downward speeds -2.5
  // to -1, upward 1 to 2.5. The score of -1 means that destroying a rock costs a point.
  static constexpr Kind kRock{"rock", -3.02f, -0.7f, 0.75f, -2.5f, -1, 1, 2.5f, -1};
  return kRock;
}

const Hazard::Kind& Enemy::kind() const {
  // The speeds look large because BobVelocity multiplies them by 5 and the frame time: at 60
  // frames a second, -60.5 becomes about -5 units a second. Destroying an enemy earns 10.
  static constexpr Kind kEnemy{"enemy", -2.02f, 1.7f, 0.45f, -60.5f, -30, 30, 60.5f, 10};
  return kEnemy;
}

void Hazard::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("velocity", velocity);
  visit("HP", HP);
  visit("damagedEnemy", engine::Pictures::SpriteField(damagedEnemy));
}

engine::Rigidbody2D* Hazard::body() const {
  return gameObject().GetComponent<engine::Rigidbody2D>();
}

void Hazard::Start() {
  const Kind& k = kind();
  if (engine::Transform* child = transform().Find(k.child))
    ren = child->gameObject().GetComponent<engine::SpriteRenderer>();
  manager = Manager::Find();
  // A hazard that does not bob keeps this velocity until the game is over, as Update rewrites the
  // velocity of bobbing ones only. powerUpFlash therefore does not change its speed.
  if (engine::Rigidbody2D* b = body()) b->SetVelocity(velocity);
  heigthRange = Draw(k.low, k.high);
  const engine::Vector3 at = transform().position();
  transform().SetPosition({at.x, heigthRange, at.z});
  moveY = Draw(0, 1) > k.bobChance;
}

void Hazard::Update() {
  if (transform().position().x < kFarBehind) {
    runtime()->Destroy(gameObject());
    return;
  }
  engine::Rigidbody2D* b = body();
  if (!b) return;
  const Manager* m = manager.Get();
  // Over is tested before moveY, so after the ship's death a bobbing hazard stands still too.
  // Without a manager the flash factor falls back to 1.
  if (Over(m))
    b->SetVelocity({0, 0});
  else if (moveY)
    b->SetVelocity(BobVelocity(m ? m->powerUpFlash : 1, engine::Time::deltaTime()));
}

void Hazard::FixedUpdate() {
  if (!Running(manager.Get())) return;
  const Kind& k = kind();
  const float y = transform().position().y;
  // The speed is drawn before the turn is tested, so the step that finds a rock at or below -3.02
  // still draws a downward speed and the next one draws upward. The flag then holds until the
  // other bound, so a small overshoot does not make it jitter there.
  if (!moveY) {
    velocityY = 0;
  } else if (downY) {
    velocityY = Draw(k.downMin, k.downMax);
    if (y <= k.low) downY = false;
  } else {
    velocityY = Draw(k.upMin, k.upMax);
    if (y >= k.high) downY = true;
  }
  // Hurt only lowers HP; its effects appear here, on the next step while the game runs. Two hits
  // between steps take HP from 2 to 0 and the damaged picture is skipped.
  if (HP == 1 && damagedEnemy)
    if (engine::SpriteRenderer* r = ren.Get()) r->SetSprite(damagedEnemy);
  if (HP <= 0) Death();
}

void Hazard::Death() {
  // Only this path scores. A hazard removed by the trigger or by kFarBehind leaves the score
  // alone.
  if (Manager* m = manager.Get()) m->score += kind().deathScore;
  runtime()->Destroy(gameObject());
}

void Hazard::OnTriggerEnter2D(engine::Collider2D& other) {
  // "Destroyer" is a tag on the other object here; the Destroyer component below is not looked
  // for.
  if (other.gameObject().CompareTag("Destroyer")) runtime()->Destroy(gameObject());
}

// --- Pick-ups ---------------------------------------------------------------------------------------

void PickUp::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("velocity", velocity);
}

void PickUp::Start() {
  manager = Manager::Find();
}

void PickUp::Update() {
  if (transform().position().x < kFarBehind) {
    runtime()->Destroy(gameObject());
    return;
  }
  // FixedUpdate merely stops setting the drift once the ship is dead, and the body would glide on
  // with its last velocity, so it is zeroed here.
  if (!Over(manager.Get())) return;
  if (auto* b = gameObject().GetComponent<engine::Rigidbody2D>()) b->SetVelocity({0, 0});
}

void PickUp::FixedUpdate() {
  const Manager* m = manager.Get();
  // Running is true only for a manager that exists, which is why m is read below without a test of
  // its own.
  if (!Running(m)) return;
  if (auto* b = gameObject().GetComponent<engine::Rigidbody2D>()) b->SetVelocity(Drift(m->powerUpFlash));
}

void PickUp::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().CompareTag("Destroyer")) runtime()->Destroy(gameObject());
}

engine::Vector2 Coin::Drift(float flash) const {
  // The speed depends on the physics step: with velocity.x -4, a flash of 1 and a step of 0.02 the
  // coin moves at -1.92, where the other pick-ups would move at -4.
  const float step = engine::Time::fixedDeltaTime();
  return {step * velocity.x * flash * 24, velocity.y * 10 * step};
}

// --- Scroll -----------------------------------------------------------------------------------------

float ScrollX(float pos, float speed, float powerUpFlash, std::int32_t distance) {
  // Without this the integer division below would divide by zero.
  if (distance == 0) return 0;
  float s = pos * (speed * powerUpFlash);
  if (pos < 0) s += static_cast<float>(distance);
  // The whole laps are taken off and the fraction is kept, so the layer moves smoothly: with
  // distance 8, s = 19.5 gives k = 19, q = 2 and a result of 3.5.
  const auto k = static_cast<std::int64_t>(std::trunc(s));
  const std::int64_t q = k / distance;
  return s - static_cast<float>(q * distance);
}

void Scroll::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("speed", speed);
  visit("distance", distance);
}

void Scroll::Start() {
  manager = Manager::Find();
}

void Scroll::Update() {
  const Manager* m = manager.Get();
  if (!Running(m)) return;
  // Looked up only while the reference is empty, and tried again on each running frame, so a ship
  // that appears after this layer is still found.
  if (!playerCode) {
    player = runtime()->FindWithTag("Player");
    playerCode = player ? player->GetComponent<Player>() : nullptr;
  }
  const Player* ship = playerCode.Get();
  if (!ship) return;
  const engine::Vector3 at = transform().position();
  // The place is computed afresh from the ship's distance and not added up frame by frame, so
  // rounding errors do not pile up. The minus sign makes the layer slide left.
  transform().SetPosition({-ScrollX(ship->pos, speed, m->powerUpFlash, distance), at.y, at.z});
}

// --- Destroyer --------------------------------------------------------------------------------------

void Destroyer::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("destroyOnAwake", destroyOnAwake);
  visit("awakeDestroyDelay", awakeDestroyDelay);
  visit("findChild", findChild);
  visit("namedChild", namedChild);
}

void Destroyer::Awake() {
  if (!destroyOnAwake) return;
  // The delay applies to the whole object only; a named child is destroyed without it.
  if (findChild)
    DestroyChild();
  else
    runtime()->Destroy(gameObject(), awakeDestroyDelay);
}

void Destroyer::DestroyChild() {
  if (engine::Transform* child = transform().Find(namedChild)) runtime()->Destroy(child->gameObject());
}

void Destroyer::HideChild() {
  engine::Transform* child = transform().Find(namedChild);
  // activeSelf is the child's own flag, so a child hidden merely through its parent is still
  // switched off.
  if (child && child->gameObject().activeSelf()) child->gameObject().SetActive(false);
}

void Destroyer::DestroyObject() {
  runtime()->Destroy(gameObject());
}

}  // namespace game::rocket
