/*
 * Turns the primary mouse button's state into clicks for buttons that exist only while they are
 * asked for. OnInput records where the button went down and came up, and each Button call draws
 * its rectangle and compares it with both points. The release flag lasts one frame, so buttons
 * must be asked for after OnInput and before its next run.
 */
#include "engine/ui/immediate_gui.h"

#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace engine {

ImmediateGui& ImmediateGui::Of(Runtime& runtime) {
  if (ImmediateGui* gui = runtime.GetSystem<ImmediateGui>()) return *gui;
  return runtime.AddSystem<ImmediateGui>(runtime);
}

void ImmediateGui::OnInput() {
  upThisFrame_ = false;
  const Vector3 at = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    down_ = true;
    downAt_ = {at.x, at.y};
  }
  if (Input::GetMouseButtonUp(0)) {
    // A release counts only if its press was seen here, so one begun before this system was added
    // is ignored.
    upThisFrame_ = down_;
    upAt_ = {at.x, at.y};
    down_ = false;
  }
}

bool ImmediateGui::Button(Rect topLeftPixels, const GuiStyle& style) {
  // The pointer counts y from the bottom; the rectangle from the top.
  const float height = static_cast<float>(Screen::height());
  // On a screen 600 high, a button 50 high at y 20 has its lower edge at 600 - 20 - 50 = 530.
  const Rect fromBottom{topLeftPixels.x, height - topLeftPixels.y - topLeftPixels.height, topLeftPixels.width,
                        topLeftPixels.height};
  if (const Sprite* sprite = style.normal.get()) {
    if (RenderSystem* render = runtime_.GetSystem<RenderSystem>()) {
      const std::shared_ptr<Texture>& texture = sprite->texture();
      Rect uv{0, 0, 1, 1};
      if (texture && texture->width() > 0 && texture->height() > 0) {
        const Rect r = sprite->rect();
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        uv = {r.x / tw, (th - r.y - r.height) / th, r.width / tw, r.height / th};
      }
      render->DrawOverlay(texture, style.color, fromBottom, uv);
    }
  }
  if (!upThisFrame_ || !fromBottom.Contains(downAt_) || !fromBottom.Contains(upAt_)) return false;
  upThisFrame_ = false;  // where buttons overlap, the one asked for first takes the press
  return true;
}

}  // namespace engine
