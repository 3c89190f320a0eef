// Small builders for the screens' UI trees: a portrait canvas, images, texts and panels in one call each.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "engine/render/text_layout.h"

namespace engine {
class Button;
class Camera;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace game::ui {

// The phone-shaped layout every screen is drawn for.
inline constexpr engine::Vector2 kReferenceSize{1080, 1920};

// Where an element sits in its parent: anchors (fractions of the parent), then an offset and a size in
// reference pixels from the anchor point.
struct Place {
  engine::Vector2 anchor{0.5f, 0.5f};
  engine::Vector2 offset;
  engine::Vector2 size{200, 100};
  // Stretch to the anchors' rectangle instead (anchorMax given): `size` then insets it.
  bool stretch = false;
  engine::Vector2 anchorMax{0.5f, 0.5f};

  static Place Fill() { return Place{{0, 0}, {}, {0, 0}, true, {1, 1}}; }
  static Place At(float ax, float ay, float w, float h, float dx = 0, float dy = 0) {
    return Place{{ax, ay}, {dx, dy}, {w, h}};
  }
};

// The scene's main camera (orthographic, background colour) and an overlay canvas with its raycaster.
engine::Camera& MakeCamera(engine::Scene& scene,
                           engine::Color background = engine::Color::FromBytes(250, 238, 226));
engine::GameObject& MakeCanvas(engine::Scene& scene, std::string name = "Canvas");

engine::GameObject& MakeElement(engine::Transform& parent, std::string name, const Place& place);
engine::Image& MakeImage(engine::Transform& parent, std::string name, const Place& place,
                         std::string_view spritePath = {}, engine::Color color = engine::Color::White());
engine::Text& MakeText(engine::Transform& parent, std::string name, const Place& place, std::string text,
                       int fontSize = 44, engine::TextAnchor alignment = engine::TextAnchor::kMiddleCenter,
                       engine::Color color = engine::Color::FromBytes(74, 58, 84));

// A picture button with a label as its first child ("Text").
struct ButtonParts {
  engine::Button& button;
  engine::Text& label;
};
ButtonParts MakeButton(engine::Transform& parent, std::string name, const Place& place, std::string label,
                       std::string_view spritePath = "UI/ButtonBlue", int fontSize = 44);
// A panel: a picture that fills the place, started hidden when asked.
engine::GameObject& MakePanel(engine::Transform& parent, std::string name, const Place& place,
                              std::string_view spritePath = "UI/Panel", bool hidden = true);

// Lays a label out for its language (the shared multi-line rule): Arabic upper right with spacing -1.
void InicializarTextoMultilinea(engine::Text& label, bool arabe, bool alineacionIzquierda = false,
                                bool middleCenter = false);

}  // namespace game::ui
