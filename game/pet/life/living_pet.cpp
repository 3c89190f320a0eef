#include "game/pet/life/living_pet.h"

#include <nlohmann/json.hpp>

#include "engine/anim/particle_system.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/state/game_manager.h"
#include "game/core/world/motions.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/life/pet_companions.h"

namespace game {
namespace {

std::shared_ptr<engine::Sprite> Part(const char* name) {
  return engine::Pictures::LoadSprite(std::string("Pet Parts/") + name);
}

void Wall(engine::Scene& scene, const char* name, const char* tag, engine::Vector3 at, engine::Vector2 size) {
  auto& wall = scene.CreateObject(name);
  wall.SetTag(tag);
  wall.transform().SetPosition(at);
  wall.AddComponent<engine::BoxCollider2D>().SetSize(size);
}

// Above the pet's worn pieces.
constexpr int kEffectsOrder = 170;

struct EffectLook {
  const char* name;
  const char* sprite;
  float lifetime, speed, size, rate, spread;
  engine::ParticleSystem::Space space;
  unsigned seed;  // its own, so a room looks the same however many emitters came before
};

// The flies swarm about the head and go with the pet; the Zs and bubbles rise and drift off.
constexpr EffectLook kFlies{
    "MoscasParti", "Effects/Fly", 1.2f, 1.5f, 0.42f, 8, 180, engine::ParticleSystem::Space::kLocal, 7};
constexpr EffectLook kSleepZs{
    "ZDurmiendo", "Effects/SleepZ", 2.2f, 0.9f, 0.55f, 1.6f, 18, engine::ParticleSystem::Space::kWorld, 8};
constexpr EffectLook kBathBubbles{
    "BurbujasBanera", "Effects/Bubble", 1.6f, 1.3f, 0.4f, 9, 35, engine::ParticleSystem::Space::kWorld, 9};

// The flies are the figure's own; the Zs and bubbles stand in the room, where the bed or tub puts them.
engine::ParticleSystem& Effect(engine::GameObject& figure, const EffectLook& look, engine::Vector3 at) {
  const bool own = look.space == engine::ParticleSystem::Space::kLocal;
  engine::GameObject& object = figure.runtime()->CreateObject(look.name, own ? &figure.transform() : nullptr);
  object.transform().SetLocalPosition(own ? at : figure.transform().position() + at);
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  particles.ReadFields({{"seed", look.seed}});
  particles.playOnAwake = false;
  particles.startLifetime = look.lifetime;
  particles.startSpeed = look.speed;
  particles.startSize = look.size;
  particles.rateOverTime = look.rate;
  particles.spreadAngle = look.spread;
  particles.simulationSpace = look.space;
  particles.colorOverLifetime.keys = {
      {0, engine::Color::White()}, {0.75f, engine::Color::White()}, {1, engine::Color(1, 1, 1, 0)}};
  particles.sprite = engine::Pictures::LoadSprite(look.sprite);
  particles.SetSortingOrder(kEffectsOrder);
  return particles;
}

// The coin that pops out of a picked-up dropping; hidden, it is the original each copy is made from.
engine::GameObject& CoinEffect(engine::GameObject& figure) {
  engine::GameObject& coin = figure.runtime()->CreateObject("CoinInstance");
  coin.transform().SetLocalScale({0.45f, 0.45f, 1});
  auto& picture = coin.AddComponent<engine::SpriteRenderer>();
  picture.SetSprite(engine::Pictures::SpriteOrPlaceholder("UI/Coin"));
  picture.SetSortingOrder(kEffectsOrder);
  // Heavy enough that the push sends it a little way up before it falls out of the room.
  coin.AddComponent<engine::Rigidbody2D>().SetMass(2.5f);
  coin.AddComponent<AnadeFuerzaToque>();
  coin.SetActive(false);
  return coin;
}

void MakePetEffects(engine::GameObject& figure, PetAnimationsManager& driver,
                    InteractuablePetController& controller) {
  driver.moscasParti = &Effect(figure, kFlies, {0, 1.6f, 0});
  driver.z_Durmiendo = &Effect(figure, kSleepZs, {0, 1.5f, 0});
  driver.burbujasBanera = &Effect(figure, kBathBubbles, {0, 0.5f, 0});
  controller.coinInstance = &CoinEffect(figure);
}

}  // namespace

InteractuablePetController& MakePetLiving(engine::GameObject& figure) {
  auto& body = figure.AddComponent<engine::Rigidbody2D>();
  body.SetFreezeRotation(true);
  auto& box = figure.AddComponent<engine::BoxCollider2D>();
  box.SetSize({2.4f, 3.5f});
  box.SetOffset({0, 0.1f});
  figure.SetLayer(10);

  auto& driver = figure.AddComponent<PetAnimationsManager>();
  driver.OjoFeliz = Part("petEyes6");
  driver.OjoCerrado = Part("petEyes13");
  driver.BocaComiendo = Part("petMouth3");
  driver.bocaTriste = Part("petMouth9");
  driver.SetExecutionOrder(-1);  // the driver's idle step runs before a tap fires the reaction

  auto& controller = figure.AddComponent<InteractuablePetController>();
  if (engine::Transform* shadow = figure.transform().Find("PetShadow")) {
    auto& follow = shadow->gameObject().AddComponent<PetShadow>();
    follow.mascota = &figure;
    controller.petShadow = &shadow->gameObject();
  }
  MakePetEffects(figure, driver, controller);
  return controller;
}

// The flag is cleared after the controller's set-up has read it, so that only the greeting arms taps.
static engine::Task ClearFreshEntry() {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  GameManager::Current().nuevoIngreso = false;
}

void StartFreshEntryGreeting(engine::GameObject& figure) {
  if (!GameManager::Current().nuevoIngreso) return;
  if (PetAnimationsManager* driver = DriverOf(figure)) {
    driver->StartCoroutine(driver->SaludarAlJugador());
    driver->StartCoroutine(ClearFreshEntry());
  }
}

void MakeRoomBounds(engine::Scene& scene, engine::Vector2 floorMiddle, float halfWidth) {
  const float x = floorMiddle.x, floorY = floorMiddle.y;
  Wall(scene, "Suelo", "Untagged", {x, floorY - 0.5f, 0}, {4 * halfWidth, 1});
  Wall(scene, "LimiteRoomLeft", "LimiteRoom", {x - halfWidth - 0.5f, floorY + 3, 0}, {1, 8});
  Wall(scene, "LimiteRoomRight", "LimiteRoom", {x + halfWidth + 0.5f, floorY + 3, 0}, {1, 8});
}

}  // namespace game
