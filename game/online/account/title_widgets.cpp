// Building blocks over the UI kit; every picture comes from the app's resources.
#include "game/online/account/title_widgets.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game::title {

// The button sits on the picture's own object and takes that image as its target graphic. With a
// font size of 0 or less no label is made and `label` in the result is null, so a caller that
// leaves the size out must not write through it.
LabelledButton PictureButton(engine::Transform& parent, std::string name, const ui::Place& place,
                             std::string_view picture, int fontSize, engine::Color labelColor) {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, picture);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  engine::Text* label = nullptr;
  if (fontSize > 0) {
    label = &ui::MakeText(image.transform(), "Label", ui::Place{{0, 0}, {}, {24, 12}, true, {1, 1}}, "",
                          fontSize, engine::TextAnchor::kMiddleCenter, labelColor);
    // Presses on the text are left to the picture beneath, which carries the button.
    label->SetRaycastTarget(false);
    label->SetResizeTextForBestFit(true);
    // Long text may shrink to half the size: 44 goes down to 22, and 45 also to 22, since the
    // division drops the remainder.
    label->SetResizeTextMinSize(fontSize / 2);
    label->SetResizeTextMaxSize(fontSize);
  }
  return {&button, label};
}

// The text object itself is the button, so unlike a picture's label its raycast target is not
// switched off. Both returned pointers are set.
LabelledButton TextLink(engine::Transform& parent, std::string name, const ui::Place& place, int fontSize) {
  engine::Text& label =
      ui::MakeText(parent, std::move(name), place, "", fontSize, engine::TextAnchor::kMiddleCenter, kLinkInk);
  label.SetResizeTextForBestFit(true);
  label.SetResizeTextMinSize(fontSize / 2);
  label.SetResizeTextMaxSize(fontSize);
  auto& button = label.gameObject().AddComponent<engine::Button>();
  return {&button, &label};
}

engine::InputField& EntryField(engine::Transform& parent, std::string name, const ui::Place& place,
                               engine::InputField::ContentType type) {
  engine::Image& strip = ui::MakeImage(parent, std::move(name), place, "UI/ProgressBarBack");
  auto& field = strip.gameObject().AddComponent<engine::InputField>();
  engine::Text& text = ui::MakeText(strip.transform(), "Text", ui::Place{{0, 0}, {}, {48, 16}, true, {1, 1}},
                                    "", 44, engine::TextAnchor::kMiddleCenter, kInk);
  text.SetRaycastTarget(false);
  text.SetWrap(false);
  text.SetSupportRichText(false);
  field.SetTextComponent(&text);
  field.SetContentType(type);
  // An e-mail address may run to 80 characters, an entry of another type to 24.
  field.SetCharacterLimit(type == engine::InputField::ContentType::kEmailAddress ? 80 : 24);
  return field;
}

engine::GameObject& Blocker(engine::Transform& parent, std::string name) {
  engine::Image& dim = ui::MakeImage(parent, std::move(name), ui::Place::Fill(), {}, kDim);
  // Nothing is dimmed until the caller activates the returned object.
  dim.gameObject().SetActive(false);
  return dim.gameObject();
}

// The header strip is a child of the frame, so both show and hide together; it is 160 narrower
// than the panel, so a width of 900 gives 740. The panel is returned inactive, and `header` may be
// null.
engine::GameObject& FramedPanel(engine::Transform& parent, std::string name, engine::Vector2 size,
                                engine::Text** header) {
  engine::Image& frame =
      ui::MakeImage(parent, std::move(name), ui::Place::At(0.5f, 0.5f, size.x, size.y), "UI/Panel");
  engine::Image& strip = ui::MakeImage(frame.transform(), "Header",
                                       ui::Place::At(0.5f, 1, size.x - 160, 130, 0, 10), "UI/PanelHeader");
  strip.SetRaycastTarget(false);
  engine::Text& title =
      ui::MakeText(strip.transform(), "Title", ui::Place{{0, 0}, {}, {40, 16}, true, {1, 1}}, "", 56,
                   engine::TextAnchor::kMiddleCenter, engine::Color::White());
  title.SetResizeTextForBestFit(true);
  title.SetResizeTextMinSize(28);
  title.SetResizeTextMaxSize(56);
  title.SetRaycastTarget(false);
  if (header) *header = &title;
  frame.gameObject().SetActive(false);
  return frame.gameObject();
}

engine::Button& CloseButton(engine::Transform& panel) {
  return *PictureButton(panel, "Close", ui::Place::At(1, 1, 110, 110, -20, -20), "UI/ButtonClose").button;
}

// The call is kept for later presses, so whatever it captures must still be valid then; a captured
// engine::Ref can be checked at that time.
void OnClick(engine::Button& button, std::function<void()> call) {
  button.onClick().AddListener(std::move(call));
}

}  // namespace game::title
