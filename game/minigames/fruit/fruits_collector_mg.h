// The fruit catcher: fruit falls from five spawn points for a minute and each fruit that touches the pet
// adds its value to the score. It pays nothing and saves nothing; the result panel shows the score.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// What one frame's draw (0 to 299) creates: a fruit at a spawn point, of a template index drawn from
// `firstTemplate` to `lastTemplate`; none for most draws.
struct FruitSpawn {
  int spawner = 0;
  int firstTemplate = 0;
  int lastTemplate = 0;
};
std::optional<FruitSpawn> FruitSpawnForDraw(int draw);

class FruitsCollectorMG : public engine::Behaviour {
 public:
  static constexpr float kGameSeconds = 60;

  void Start() override;
  void Update() override;

  // The start panel's button: a fresh game of 60 s with the score at 0.
  void IniciarFruitCollector();
  void InicializaValores() { tiempo = kGameSeconds; }
  // A fruit reached the pet while a game runs.
  void Catch(std::int32_t valor);

  std::vector<engine::Ref<engine::GameObject>> spawners;
  // The fruit templates' resource names; loaded when the scene starts.
  std::vector<std::string> frutas;
  engine::Ref<engine::GameObject> panelJuego;
  engine::Ref<engine::GameObject> panelResultado;
  engine::Ref<engine::Text> resultadoScoreText;
  float tiempo = kGameSeconds;
  bool enJuego = false;
  std::int32_t score = 0;
  std::int32_t randSpawn = 0;
  std::int32_t frutaAleatoria = 0;
  engine::Ref<engine::Text> tiempoText;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Button> goOutsideButton;

 private:
  void ShowOverlay(bool shown);
  void EndGame();
  void SpawnByDraw();
  void ShowCounters();

  // Shared, so a copy of the component (a cloned scene object) reads the same templates.
  std::vector<std::shared_ptr<const engine::ObjectTemplate>> templates_;
};

// On each fruit template: its value, the catch on the pet, and its removal once it fell past the floor.
class FruitMG : public engine::Behaviour {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  std::int32_t valor = 1;
  // A fruit below this height missed the pet and goes.
  float alturaMinima = -9;
  engine::Ref<FruitsCollectorMG> fruitCollector;
};

}  // namespace game
