// The title screen's building blocks: picture buttons with a label, text links, entry fields, panels.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"

namespace game::title {

inline const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);
inline const engine::Color kWarning = engine::Color::FromBytes(204, 62, 86);
inline const engine::Color kLinkInk = engine::Color::FromBytes(58, 104, 196);
inline const engine::Color kDim{0, 0, 0, 0.55f};

struct LabelledButton {
  engine::Button* button;
  engine::Text* label;
};

// A picture with a button; `label` sits on it when the font size is above 0.
LabelledButton PictureButton(engine::Transform& parent, std::string name, const ui::Place& place,
                             std::string_view picture, int fontSize = 0,
                             engine::Color labelColor = engine::Color::White());
// A text that is pressed like a button.
LabelledButton TextLink(engine::Transform& parent, std::string name, const ui::Place& place, int fontSize);
// A one-line entry on a light strip, its text centred.
engine::InputField& EntryField(engine::Transform& parent, std::string name, const ui::Place& place,
                               engine::InputField::ContentType type);
// A full-screen dimming image that also catches presses below it.
engine::GameObject& Blocker(engine::Transform& parent, std::string name);
// A framed panel with a header strip; `header` receives the header's label.
engine::GameObject& FramedPanel(engine::Transform& parent, std::string name, engine::Vector2 size,
                                engine::Text** header);
// The close mark in a panel's upper right corner.
engine::Button& CloseButton(engine::Transform& panel);

void OnClick(engine::Button& button, std::function<void()> call);

}  // namespace game::title
