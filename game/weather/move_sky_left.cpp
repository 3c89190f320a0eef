/*
 * Moves two pictures left by speed times frame time and sends each back to the spawn x once it has
 * reached the limit, the first being handled before the second.
 */
#include "game/weather/move_sky_left.h"

#include "engine/core/game_object.h"
#include "engine/time/time_state.h"

namespace game {

void MoveSkyLeft::Update() {
  engine::GameObject* first = objetoAMover.Get();
  engine::GameObject* second = objeto2AMover.Get();
  const float step = velocidad * engine::Time::deltaTime();
  if (first) {
    engine::Vector3 at = first->transform().position();
    if (at.x <= distanciaMaximaX) at.x = spawnPointX;
    // A wrapped picture still takes this frame's step: with a step of 0.02 it goes from 20 to
    // 19.98.
    at.x -= step;
    first->transform().SetPosition(at);
  }
  if (second) {
    engine::Vector3 at = second->transform().position();
    if (at.x <= distanciaMaximaX) {
      // The second picture lines up with the first's height and depth when it wraps.
      const engine::Vector3 lead = first ? first->transform().position() : at;
      at = {spawnPointX, lead.y, lead.z};
    }
    at.x -= step;
    second->transform().SetPosition(at);
  }
}

}  // namespace game
