// The item tools of a house scene: the selected room item's drawing order one step up or down, mirror,
// scale presets and a scale slider. Every frame the panels follow the selected item and hide once nothing
// is selected.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class RadialSlider;

// A room item's drawing order: child 1's sorting group when it has one, otherwise its own sprite.
int RoomItemDrawingOrder(const engine::GameObject& item);
void SetRoomItemDrawingOrder(engine::GameObject& item, int order);

class CustomLayer : public engine::Behaviour {
 public:
  static constexpr int kHighestOrder = 25;
  static constexpr int kLowestOrder = -48;

  engine::Ref<engine::GameObject> panelLayer;
  engine::Ref<engine::Text> currentItemLayerText;
  engine::Ref<engine::GameObject> scaleButton;
  engine::Ref<engine::Image> increaseLayerImage;
  engine::Ref<engine::Image> decreaseLayerImage;
  std::shared_ptr<engine::Sprite> plusButton, lessButton, plusDisabledButton, lessDisabledButton;
  engine::Ref<engine::GameObject> panelDeformation;
  engine::Ref<engine::GameObject> panelRotation;
  engine::Ref<engine::GameObject> panelCustomProperties;
  engine::Ref<RadialSlider> radialSlider;
  engine::Ref<engine::Slider> sliderEscala;

  void Start() override;
  void Update() override;

  void IncreaseItemLayer();
  void DecreaseItemLayer();
  void InvertScale();
  void ScaleX1() { ScaleFromTemplate(1); }
  void ScaleX15() { ScaleFromTemplate(1.5f); }
  void ScaleX2() { ScaleFromTemplate(2); }
  void Escalar();
  void ShowScaleSlider();
  void HideScaleSlider();
  void DesactivaCustomLayer();
  void DesactivaEscala();

  // A new item out of the bar: with advanced editing on, its layer panel and scale button as its kind
  // allows, placed next to it; the scale panel placed below it.
  void ShowForNewItem(engine::GameObject& item, bool advanced);

 private:
  void ScaleFromTemplate(float factor);
  void ShowOrder(int order);
  void FollowSelection(engine::GameObject& item);
  void HideWhenNothingSelected();
};

}  // namespace game
