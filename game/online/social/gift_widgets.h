// The text lines and picture buttons the gift panels of the house and of the shop floors are made of.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"

namespace game::gift_widgets {

// The messages and notes: short enough for a card, and the server's bound.
constexpr int kMessageLimit = 120;

// A line in the panels' ink that shrinks to fit, down to half its size; it takes no touches.
engine::Text& Line(engine::Transform& parent, std::string name, const ui::Place& place, int size,
                   bool rich = false);
// A picture button running `call` when pressed.
engine::Button& Picture(engine::Transform& parent, std::string name, const ui::Place& place,
                        std::string_view sprite, std::function<void()> call);

}  // namespace game::gift_widgets
