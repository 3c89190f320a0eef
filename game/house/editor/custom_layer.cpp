/*
 * Edits the drawing order and scale of the selected room item and keeps the tool panels beside it.
 * The selection is shared state, objectLayering in the InsertionState, and is read afresh on each
 * call, so every tool must cope with there being none. Start wires the slider to Escalar, and the
 * slider and the fixed presets all end in ScaleFromTemplate. Update moves the panels with the item
 * or hides them when the selection is empty.
 */
#include "game/house/editor/custom_layer.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/bar_zones.h"
#include "game/house/editor/editor_scene.h"
#include "game/house/editor/panel_properties_object.h"
#include "game/house/editor/radial_slider.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"

namespace game {
namespace {

// The group is looked for on the second child, so an item with one child or none falls back to its
// own sprite. Reading and writing both go through here and therefore act on the same renderer.
engine::SortingGroup* OrderGroup(const engine::GameObject& item) {
  const engine::Transform& t = item.transform();
  return t.childCount() > 1 ? t.GetChild(1)->gameObject().GetComponent<engine::SortingGroup>() : nullptr;
}

engine::GameObject* Selected() {
  return GameManager::Current().insertion.objectLayering.Get();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool Active(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.Get();
  return o && o->activeSelf();
}

// The offsets are in world units and are added before the conversion to screen points, so the gap
// on screen follows the camera's view. An unset panel is ignored.
void PlaceNear(const engine::Ref<engine::GameObject>& panel, engine::Vector3 item, float dx, float dy) {
  engine::GameObject* p = panel.Get();
  if (!p) return;
  const engine::Vector2 screen = ScreenPointOf({item.x + dx, item.y + dy, item.z});
  p->transform().SetPosition({screen.x, screen.y, 0});
}

void SetPicture(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
  if (engine::Image* i = image.Get(); i && sprite) i->SetSprite(sprite);
}

}  // namespace

int RoomItemDrawingOrder(const engine::GameObject& item) {
  if (engine::SortingGroup* group = OrderGroup(item)) return group->sortingOrder();
  auto* sprite = item.GetComponent<engine::SpriteRenderer>();
  return sprite ? sprite->sortingOrder() : 0;
}

void SetRoomItemDrawingOrder(engine::GameObject& item, int order) {
  if (engine::SortingGroup* group = OrderGroup(item)) {
    group->SetSortingOrder(order);
  } else if (auto* sprite = item.GetComponent<engine::SpriteRenderer>()) {
    sprite->SetSortingOrder(order);
  }
}

void CustomLayer::Start() {
  if (!panelDeformation) panelDeformation = CanvasChild("PanelDeformation");
  ScriptManager* registry = SceneRegistry();
  DataValues* values = registry ? registry->dataValues.Get() : nullptr;
  // The slider can be known from either side, so each fills in the other. The registry's value is
  // completed first, from the tagged object or else from this component's own slider; only then
  // can a missing sliderEscala be read back from it.
  if (values && !values->sliderScaling) {
    engine::GameObject* tagged = runtime()->FindWithTag("scalingSlider");
    values->sliderScaling = tagged ? tagged : (sliderEscala ? &sliderEscala->gameObject() : nullptr);
  }
  if (!sliderEscala && values && values->sliderScaling)
    sliderEscala = values->sliderScaling->GetComponent<engine::Slider>();
  // The listener can outlive this component, so it goes through a reference that is tested on each
  // change.
  engine::Ref<CustomLayer> self(this);
  if (engine::Slider* slider = sliderEscala.Get())
    slider->onValueChanged().AddListener([self](float) {
      if (CustomLayer* tools = self.Get()) tools->Escalar();
    });
  if (!radialSlider) radialSlider = runtime()->FindObjectOfType<RadialSlider>();
}

void CustomLayer::Update() {
  if (engine::GameObject* item = Selected()) {
    FollowSelection(*item);
  } else {
    HideWhenNothingSelected();
  }
}

void CustomLayer::FollowSelection(engine::GameObject& item) {
  const engine::Vector3 p = item.transform().position();
  PlaceNear(panelCustomProperties, p, 3, 1);
  PlaceNear(panelLayer, p, -3, 3);
  PlaceNear(panelDeformation, p, -3, 3);
  if (engine::GameObject* callFriend = CanvasChild("callFriendButtonX")) PlaceNear(callFriend, p, -3, 2);
}

void CustomLayer::HideWhenNothingSelected() {
  // An item can leave the room without going back through the mover (a wallpaper taken by the wall).
  if (PanelPropertiesObject* properties = ScenePropertiesPanel(); properties && properties->Shown())
    properties->DesactivaPanel();
  engine::GameObject* callFriend = CanvasChild("callFriendButtonX");
  // This runs every frame while nothing is selected, so it stops here once the panels are already
  // hidden.
  if (!Active(panelLayer) && !Active(scaleButton) && !(callFriend && callFriend->activeSelf())) return;
  Show(panelLayer, false);
  Show(scaleButton, false);
  Show(panelDeformation, false);
  HideCallFriendButton();
}

void CustomLayer::ShowForNewItem(engine::GameObject& item, bool advanced) {
  const auto* info = item.GetComponent<ObjetoInfo>();
  const engine::Vector3 p = item.transform().position();
  const bool layered = advanced && info && info->canBeLayered;
  const bool scaled = advanced && info && info->canBeScaled;
  Show(panelLayer, layered);
  if (layered) {
    auto* sprite = item.GetComponent<engine::SpriteRenderer>();
    ShowOrder(sprite ? sprite->sortingOrder() : 0);
    PlaceNear(panelLayer, p, 1, 0);
  }
  Show(scaleButton, scaled);
  if (scaled) PlaceNear(scaleButton, p, -2, 0.5f);
  // Makes the new item the selection, so from the next Update its panels follow it with the
  // offsets used there, and the positions set here serve for the first moment.
  GameManager::Current().insertion.objectLayering = &item;
  PlaceNear(panelDeformation, p, 0, -2);
}

void CustomLayer::ShowOrder(int order) {
  if (engine::Text* text = currentItemLayerText.Get()) text->SetText(std::to_string(order));
}

void CustomLayer::IncreaseItemLayer() {
  engine::GameObject* item = Selected();
  if (!item) return;
  // Moving up always makes a step down possible again, so the other arrow gets its normal picture
  // first.
  SetPicture(decreaseLayerImage, lessButton);
  const int order = RoomItemDrawingOrder(*item);
  // The disabled picture appears on the press that finds the item already at the top. From 24 a
  // press gives 25 with the normal arrow; the next press leaves 25 and shows the disabled one. An
  // order above the limit is left unchanged.
  if (order < kHighestOrder) {
    SetRoomItemDrawingOrder(*item, order + 1);
    SetPicture(increaseLayerImage, plusButton);
  } else if (order == kHighestOrder) {
    SetPicture(increaseLayerImage, plusDisabledButton);
  }
  ShowOrder(RoomItemDrawingOrder(*item));
}

void CustomLayer::DecreaseItemLayer() {
  engine::GameObject* item = Selected();
  if (!item) return;
  SetPicture(increaseLayerImage, plusButton);
  const int order = RoomItemDrawingOrder(*item);
  // Mirrors the upward step: from -47 a press gives -48, and the next press changes only the
  // picture. An order already below the limit is not touched.
  if (order > kLowestOrder) {
    SetRoomItemDrawingOrder(*item, order - 1);
    SetPicture(decreaseLayerImage, lessButton);
  } else if (order == kLowestOrder) {
    SetPicture(decreaseLayerImage, lessDisabledButton);
  }
  ShowOrder(RoomItemDrawingOrder(*item));
}

// Only x is multiplied, so with a factor of -1 a width of 2 becomes -2 and the item flips about
// its own pivot.
void CustomLayer::InvertScale() {
  engine::GameObject* item = Selected();
  if (!item) return;
  engine::Vector3 scale = item->transform().localScale();
  scale.x *= static_cast<float>(GameManager::Current().insertion.invertedScaleFactor);
  item->transform().SetLocalScale(scale);
}

void CustomLayer::Escalar() {
  if (engine::Slider* slider = sliderEscala.Get()) ScaleFromTemplate(slider->value());
}

// Starts from the scale of the catalogue template, not from the item's current one, so presets do
// not build up: a template at 0.8 with factor 1.5 gives 1.2 however often the button is pressed.
// Without a template the base is 1 on each axis.
void CustomLayer::ScaleFromTemplate(float factor) {
  engine::GameObject* item = Selected();
  if (!item) return;
  const auto* info = item->GetComponent<ObjetoInfo>();
  Item* entry = info ? ItemDB::Catalogue().InitDatabaseItem(info->ID) : nullptr;
  engine::GameObject* shape = entry ? entry->ObjetoRoot() : nullptr;
  const engine::Vector3 base = shape ? shape->transform().localScale() : engine::Vector3::One();
  engine::Transform& t = item->transform();
  engine::Transform* parent = t.parent();
  // Scaled against the room's container, so an item resting on a shelf keeps its size there.
  if (engine::Transform* room = RoomItemContainer()) t.SetParent(room, true);
  // z stays as it is: a flat scale would leave no inverse for keeping the pose when re-parented.
  t.SetLocalScale({base.x * factor, base.y * factor, t.localScale().z});
  // Going back to the old parent keeps the world pose, so the local scale is recomputed and the
  // size just set is the one seen.
  t.SetParent(parent, true);
}

// Acts on the slider held by the scene's DataValues, which Start fills in, so it has no effect
// before that.
void CustomLayer::ShowScaleSlider() {
  ScriptManager* registry = SceneRegistry();
  if (DataValues* values = registry ? registry->dataValues.Get() : nullptr) Show(values->sliderScaling, true);
}

void CustomLayer::HideScaleSlider() {
  ScriptManager* registry = SceneRegistry();
  if (DataValues* values = registry ? registry->dataValues.Get() : nullptr)
    Show(values->sliderScaling, false);
}

void CustomLayer::DesactivaCustomLayer() {
  Show(panelLayer, false);
}

void CustomLayer::DesactivaEscala() {
  Show(panelDeformation, false);
  Show(scaleButton, false);
}

}  // namespace game
