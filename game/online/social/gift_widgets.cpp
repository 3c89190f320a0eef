/*
 * Builds the gift panels' text lines and picture buttons by making a stock widget from the shared
 * kits, adjusting it and returning a reference to it for further setup by the caller.
 */
#include "game/online/social/gift_widgets.h"

#include <utility>

#include "game/online/account/title_widgets.h"

namespace game::gift_widgets {

engine::Text& Line(engine::Transform& parent, std::string name, const ui::Place& place, int size, bool rich) {
  engine::Text& text =
      ui::MakeText(parent, std::move(name), place, "", size, engine::TextAnchor::kMiddleCenter, title::kInk);
  text.SetRaycastTarget(false);
  text.SetResizeTextForBestFit(true);
  // Integer division rounds an odd size down: 25 may shrink to 12 but never grows past 25.
  text.SetResizeTextMinSize(size / 2);
  text.SetResizeTextMaxSize(size);
  text.SetSupportRichText(rich);
  return text;
}

engine::Button& Picture(engine::Transform& parent, std::string name, const ui::Place& place,
                        std::string_view sprite, std::function<void()> call) {
  engine::Button& button = *title::PictureButton(parent, std::move(name), place, sprite).button;
  title::OnClick(button, std::move(call));
  return button;
}

}  // namespace game::gift_widgets
