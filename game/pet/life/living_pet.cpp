#include "game/pet/life/living_pet.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/picture_library.h"
#include "game/core/state/game_manager.h"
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
