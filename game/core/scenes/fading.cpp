// The fade overlay, drawn as an immediate overlay after every canvas.
#include "game/core/scenes/fading.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/render_system.h"
#include "engine/time/time_state.h"

namespace game {

float Fading::BeginFade(int direction) {
  fadeDir = direction;
  return fadeSpeed;
}

void Fading::LateUpdate() {
  alpha = std::clamp(alpha + static_cast<float>(fadeDir) * fadeSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
  if (alpha <= 0) return;  // uncovered: nothing to draw
  engine::Runtime* runtime = engine::Runtime::Current();
  engine::RenderSystem* render = runtime ? runtime->GetSystem<engine::RenderSystem>() : nullptr;
  if (!render) return;
  engine::Color color = interfaceColor;
  color.a = alpha;
  render->DrawOverlay(fadeOutTexture, color, drawDepth);
}

}  // namespace game
