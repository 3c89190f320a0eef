/*
 * Runs the fruit catcher's timed round and the falling fruits. While a round is on, each frame
 * lowers the clock, draws a number and may drop a fruit from one of the spawn points. A fruit that
 * touches the pet reports its value to the collector and goes away; one that falls too low just
 * goes away. When time runs out, the result panel appears and can start the next round.
 */
#include "game/minigames/fruit/fruits_collector_mg.h"

#include <cmath>
#include <string>

#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/time/time_state.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/state/run_random.h"
#include "game/minigames/template_loading.h"
#include "game/online/social/get_gifts.h"

namespace game {

// Five of the 300 possible draws drop a fruit. Draw 50 uses spawner 0 with templates 0 to 3; draw
// 150 gives 150 / 50 - 1 = spawner 2 with templates 1 to 5.
std::optional<FruitSpawn> FruitSpawnForDraw(int draw) {
  switch (draw) {
    case 50:
      return FruitSpawn{0, 0, 3};
    case 100:
    case 150:
    case 200:
    case 250:
      return FruitSpawn{draw / 50 - 1, 1, 5};
    default:
      return std::nullopt;
  }
}

void FruitsCollectorMG::Start() {
  // Kept in place, so the indices stay the table's; a missing one creates nothing.
  for (const std::string& name : frutas) templates_.push_back(LoadMinigameTemplate(name));
  ShowOverlay(true);
  if (engine::GameObject* panel = panelJuego.Get()) panel->SetActive(true);
}

void FruitsCollectorMG::ShowOverlay(bool shown) {
  if (engine::Runtime* world = runtime())
    if (GetGifts* gifts = world->FindObjectOfType<GetGifts>()) gifts->SwitchImagenBloqueadora(shown);
}

void FruitsCollectorMG::IniciarFruitCollector() {
  if (engine::GameObject* panel = panelJuego.Get()) panel->SetActive(false);
  if (engine::GameObject* panel = panelResultado.Get()) panel->SetActive(false);
  ShowOverlay(false);
  score = 0;
  tiempo = kGameSeconds;
  enJuego = true;
}

// Fruits still falling after the round ends add nothing.
void FruitsCollectorMG::Catch(std::int32_t valor) {
  if (enJuego) score += valor;
}

void FruitsCollectorMG::Update() {
  if (!enJuego) return;
  if (engine::Button* out = goOutsideButton.Get(); out && out->interactable()) out->SetInteractable(false);
  tiempo -= engine::Time::deltaTime();
  ShowCounters();
  // One draw per frame ties the rate to the frame rate: at 60 frames a second, about one fruit a
  // second.
  randSpawn = RunRandom().Int(0, 300);
  const bool over = tiempo <= 0;
  // Cleared before the spawn, so a fruit dropped on the last frame can't score in this round.
  if (over) enJuego = false;
  SpawnByDraw();
  if (over) EndGame();
}

void FruitsCollectorMG::ShowCounters() {
  // 59.4 shows as 59, and the clamp keeps a long last frame from showing a negative time.
  if (engine::Text* t = tiempoText.Get())
    t->SetText(std::to_string(static_cast<int>(std::lround(std::fmax(tiempo, 0.0f)))));
  if (engine::Text* t = scoreText.Get()) t->SetText(std::to_string(score));
}

void FruitsCollectorMG::SpawnByDraw() {
  const std::optional<FruitSpawn> spawn = FruitSpawnForDraw(randSpawn);
  if (!spawn) return;
  const auto point = static_cast<std::size_t>(spawn->spawner);
  const engine::GameObject* at = point < spawners.size() ? spawners[point].Get() : nullptr;
  if (!at) return;
  // The upper bound is exclusive, hence the + 1.
  frutaAleatoria = RunRandom().Int(spawn->firstTemplate, spawn->lastTemplate + 1);
  const auto index = static_cast<std::size_t>(frutaAleatoria);
  if (index >= templates_.size() || !templates_[index]) return;
  runtime()->Instantiate(templates_[index]->root(), at->transform().position(), engine::Quaternion{});
}

// The result with the score, the way out given back and the overlay hidden.
void FruitsCollectorMG::EndGame() {
  ShowCounters();
  if (engine::Button* out = goOutsideButton.Get()) out->SetInteractable(true);
  if (engine::Text* t = resultadoScoreText.Get()) t->SetText(std::to_string(score));
  if (engine::GameObject* panel = panelResultado.Get()) panel->SetActive(true);
  ShowOverlay(false);
}

void FruitMG::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("valor", valor);
  visit("alturaMinima", alturaMinima);
}

void FruitMG::Start() {
  if (!fruitCollector) fruitCollector = runtime()->FindObjectOfType<FruitsCollectorMG>();
}

void FruitMG::Update() {
  if (transform().position().y < alturaMinima) runtime()->Destroy(gameObject());
}

void FruitMG::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject().activeSelf() || !other.gameObject().CompareTag("Mascota")) return;
  if (FruitsCollectorMG* collector = fruitCollector.Get()) collector->Catch(valor);
  // Going inactive at once makes a second touch of the same fruit stop at the check above, so it
  // scores once.
  gameObject().SetActive(false);
  runtime()->Destroy(gameObject());
}

}  // namespace game
