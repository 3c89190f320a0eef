// Builders of the screens' UI trees.
#include "game/core/scenes/ui_kit.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/state/game_manager_helpers.h"

namespace game::ui {

// Builds the object trees of the screens, from camera and canvas down to labelled buttons and
// panels. MakeElement is the base: it creates the object under its parent and turns a Place into
// anchors, size and offset. MakeImage and MakeText add one component to such an element, and
// MakeButton and MakePanel are built from those two. The builders return references to what they
// made, so a caller can use the result as the parent of the next call.
engine::Camera& MakeCamera(engine::Scene& scene, engine::Color background) {
  auto& object = scene.CreateObject("Main Camera");
  object.SetTag("MainCamera");
  object.transform().SetLocalPosition({0, 0, -10});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(5);
  camera.SetBackgroundColor(background);
  return camera;
}

engine::GameObject& MakeCanvas(engine::Scene& scene, std::string name) {
  auto& object = scene.CreateObject(std::move(name));
  object.SetTag("Canvas");
  engine::EnsureRectTransform(object);
  auto& canvas = object.AddComponent<engine::Canvas>();
  // Every panel is laid out for the reference: on a tablet or a tall phone it must still fit whole.
  canvas.SetExpandingReferenceResolution(kReferenceSize);
  object.AddComponent<engine::GraphicRaycaster>();
  return object;
}

engine::GameObject& MakeElement(engine::Transform& parent, std::string name, const Place& place) {
  auto& object = engine::CreateUiObject(std::move(name), &parent);
  auto& rect = *object.GetComponent<engine::RectTransform>();
  if (place.stretch) {
    // With the anchors apart, the size delta is added to the anchored rectangle, so the negated
    // size shrinks it. In a parent of 1080 by 1920 anchored from 0 to 1, a size of {40, 60} gives
    // an element of 1040 by 1860; Place::Fill uses zero and covers the parent.
    rect.SetAnchors(place.anchor, place.anchorMax);
    rect.SetSizeDelta({-place.size.x, -place.size.y});
  } else {
    // Both anchors on one point leave a rectangle of no extent, so the size delta is the element's
    // size itself.
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetSizeDelta(place.size);
  }
  rect.SetAnchoredPosition(place.offset);
  return object;
}

engine::Image& MakeImage(engine::Transform& parent, std::string name, const Place& place,
                         std::string_view spritePath, engine::Color color) {
  auto& image = MakeElement(parent, std::move(name), place).AddComponent<engine::Image>();
  // An empty path sets no sprite, so the image shows only its colour.
  if (!spritePath.empty()) image.SetSprite(engine::Pictures::SpriteOrPlaceholder(spritePath));
  image.SetColor(color);
  return image;
}

engine::Text& MakeText(engine::Transform& parent, std::string name, const Place& place, std::string text,
                       int fontSize, engine::TextAnchor alignment, engine::Color color) {
  auto& label = MakeElement(parent, std::move(name), place).AddComponent<engine::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetAlignment(alignment);
  label.SetColor(color);
  label.SetWrap(true);
  return label;
}

ButtonParts MakeButton(engine::Transform& parent, std::string name, const Place& place, std::string label,
                       std::string_view spritePath, int fontSize) {
  auto& image = MakeImage(parent, std::move(name), place, spritePath);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  // The label stretches over the whole picture, so centred text stays in the middle whatever size
  // the button has.
  auto& text = MakeText(image.transform(), "Text", Place::Fill(), std::move(label), fontSize,
                        engine::TextAnchor::kMiddleCenter, engine::Color::White());
  return {button, text};
}

engine::GameObject& MakePanel(engine::Transform& parent, std::string name, const Place& place,
                              std::string_view spritePath, bool hidden) {
  auto& panel = MakeImage(parent, std::move(name), place, spritePath).gameObject();
  // Deactivated only after the picture is in place; children added later under the panel stay
  // hidden with it until it is activated.
  if (hidden) panel.SetActive(false);
  return panel;
}

void InicializarTextoMultilinea(engine::Text& label, bool arabe, bool alineacionIzquierda,
                                bool middleCenter) {
  // The game:: qualifier is needed: the plain name would find this function, not the shared rule.
  // The label's present alignment goes in as an input, so it must be read before the new one is
  // set.
  const MultilineLayout layout =
      game::InicializarTextoMultilinea(label.alignment(), arabe, alineacionIzquierda, middleCenter);
  label.SetAlignment(layout.alignment);
  label.SetLineSpacing(layout.lineSpacing);
}

}  // namespace game::ui
