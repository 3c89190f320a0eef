// Template names of the UI components.
#include "engine/ui/ui_components.h"

#include "engine/anim/animated_properties.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

// Binds names to the UI component types and then exposes the colour of graphics to animation, as a
// whole and per channel. The animated properties are pairs of set and get functions that look up
// the object's Graphic on each call, so they hold no pointer to a component. A setter returns
// false when the object has no graphic.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Canvas>("Canvas");
  registry.Register<GraphicRaycaster>("GraphicRaycaster");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<Button>("Button");
  registry.Register<Toggle>("Toggle");
  registry.Register<InputField>("InputField");
  registry.Register<Slider>("Slider");
  registry.Register<ScrollRect>("ScrollRect");
  RegisterUiAnimatedProperties();
}

void RegisterUiAnimatedProperties() {
  // "Graphic.color" and one channel of it, so clips fade and tint images and labels.
  using Kind = AnimatedValue::Kind;
  AnimatedProperty color;
  color.kind = Kind::kColor;
  color.set = [](GameObject& go, const AnimatedValue& v) {
    auto* graphic = go.GetComponent<Graphic>();
    if (graphic) graphic->SetColor(v.color);
    return graphic != nullptr;
  };
  color.get = [](GameObject& go) {
    AnimatedValue v;
    v.kind = Kind::kColor;
    // Without a graphic the value keeps its default colour, though its kind is still colour.
    if (auto* graphic = go.GetComponent<Graphic>()) v.color = graphic->color();
    return v;
  };
  AnimatedProperties::Register("Graphic.color", color);
  // Must stay in the order of the parts arrays below, since one index picks both the name and the
  // float: 3 registers "Graphic.color.a" and reaches c.a.
  const char* channels[] = {"r", "g", "b", "a"};
  for (int i = 0; i < 4; ++i) {
    AnimatedProperty channel;
    channel.kind = Kind::kNumber;
    // The index is captured by value because the function is called after the loop variable is
    // gone.
    channel.set = [i](GameObject& go, const AnimatedValue& v) {
      auto* graphic = go.GetComponent<Graphic>();
      if (!graphic) return false;
      // Starts from the current colour so the other three channels survive; animating alpha leaves
      // red, green and blue alone.
      Color c = graphic->color();
      float* parts[] = {&c.r, &c.g, &c.b, &c.a};
      *parts[i] = v.number;
      graphic->SetColor(c);
      return true;
    };
    channel.get = [i](GameObject& go) {
      AnimatedValue v;
      if (auto* graphic = go.GetComponent<Graphic>()) {
        const Color c = graphic->color();
        const float parts[] = {c.r, c.g, c.b, c.a};
        v.number = parts[i];
      }
      return v;
    };
    AnimatedProperties::Register(std::string("Graphic.color.") + channels[i], channel);
  }
}

}  // namespace engine
