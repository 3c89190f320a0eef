// The visit action panel "PanelAcciones" of a visited home: once per visit the two pets hug, kiss, dance,
// fight or wash together for coins, experience, health and the visit missions' counters, or part with a
// wave for nothing. Also the visit missions panel's page arrows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/core/state/run_random.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

class DataInicialization;
class ScriptManager;

// One paid visit action: its counter, the two pets' triggers, the health it gives, whether the bodies are
// held still and how often the coin sound plays.
struct VisitAction {
  std::int32_t DataInicialization::*counter;
  const char* playerTrigger;
  const char* visitedTrigger;
  float health;
  bool holdsBodiesStill;
  int coinSounds;
};

class AccionesVisita : public engine::Behaviour {
 public:
  static constexpr const char* kPanel = "PanelAcciones";
  static constexpr int kCoinsLow = 10, kCoinsHigh = 39, kXpLow = 5, kXpHigh = 19;
  static const VisitAction kFeliz, kBeso, kBaile, kPelear, kBanar;

  engine::Ref<engine::GameObject> PanelAcciones;
  engine::Ref<DataInicialization> inicializa;
  engine::Ref<ScriptManager> scriptManager;
  std::int32_t coinsRandom = 0;
  std::int32_t xpRandom = 0;
  // The coin and experience draws, whole numbers from low to high; a test fixes them.
  RandomRange draw = RunRandomRange();

  void Start() override;
  void Feliz() { Pay(kFeliz); }
  void Beso() { Pay(kBeso); }
  void Baile() { Pay(kBaile); }
  void Pelear() { Pay(kPelear); }
  void Banar() { Pay(kBanar); }
  // The parting wave: nothing paid or counted.
  void Salir();

 private:
  void Pay(const VisitAction& action);
  void StartAnimations(const char* playerTrigger, const char* visitedTrigger);
  void HoldBodiesStill();
  // Both pets and the room free again, the panel and the overlay closed, the meeting over.
  void Close();
};

// The two arrows of the visit missions panel, one page per visit action (Hug, Kiss, Dance, Fight, Bath).
class ArrowsMisionesVisitas : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Hug, Kiss, Dance, Fight, Bath;
  engine::Ref<engine::Image> BotonAtras, BotonSig;
  // [0] an arrow whose way has reached its last page, [1] one that can still move.
  std::array<std::shared_ptr<engine::Sprite>, 2> Arrows;

  // Towards Bath.
  void Atras();
  // Towards Hug.
  void Siguiente();
};

// The panel's six buttons on the canvas's "PanelAcciones".
void BuildVisitActionPanel(engine::Transform& canvas);

}  // namespace game
