/*
 * Runs the tool bar of the selected room item: which tools are open, which buttons can be pressed
 * and whether the item has a physics body. The selection comes from the shared InsertionState, the
 * tool panels from the scene's CustomLayer. UpdateCustomTool sets the buttons and fills
 * objetosEncontrados; CheckRotationAvailability reads that list, may allow rotation again and
 * empties it, so it has to run second. MakeStaticItem and UndoStaticItem change the body first and
 * then call both in that order.
 */
#include "game/house/editor/panel_properties_object.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/bar_zones.h"
#include "game/house/editor/custom_layer.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/editor_scene.h"
#include "game/house/editor/radial_slider.h"
#include "game/house/rooms/furniture.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"

namespace game {
namespace {

engine::GameObject* Selected() {
  return GameManager::Current().insertion.objectLayering.Get();
}

CustomLayer* Tools() {
  ScriptManager* registry = SceneRegistry();
  return registry ? registry->customLayer.Get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void Usable(const engine::Ref<engine::Button>& button, bool usable) {
  if (engine::Button* b = button.Get()) b->SetInteractable(usable);
}

void ShownAndUsable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) {
    b->gameObject().SetActive(on);
    b->SetInteractable(on);
  }
}

bool HasBody(const engine::GameObject& item) {
  return item.HasComponent<engine::Rigidbody2D>();
}

bool IsShelf(const engine::GameObject& object) {
  return object.HasComponent<ShelfScript>();
}

// The panel goes to the screen point of the item's place up and to the left.
void PlaceBesideSelected(const engine::Ref<engine::GameObject>& panel, const engine::GameObject& item) {
  engine::GameObject* p = panel.Get();
  if (!p) return;
  const engine::Vector3 at = item.transform().position();
  const engine::Vector2 screen = ScreenPointOf({at.x - 3, at.y + 3, at.z});
  p->transform().SetPosition({screen.x, screen.y, 0});
}

// The four tool panels exclude each other: those in `shown` show, the others hide.
using ToolPanel = engine::Ref<engine::GameObject> CustomLayer::*;
// An empty list hides all four, which is how DesactivaTodo closes the tools.
// CustomLayer::scaleButton is a tool object here, not the Button of the same name that
// UpdateCustomTool enables.
void ShowOnly(CustomLayer& tools, std::initializer_list<ToolPanel> shown) {
  for (ToolPanel panel : {&CustomLayer::panelRotation, &CustomLayer::scaleButton,
                          &CustomLayer::panelDeformation, &CustomLayer::panelLayer})
    Show(tools.*panel, std::find(shown.begin(), shown.end(), panel) != shown.end());
}

// The scale and layer tools open only for a selected item, next to it.
void OpenBesideSelected(PanelPropertiesObject& properties, std::initializer_list<ToolPanel> shown,
                        ToolPanel placed) {
  // Without a selection or the layer tools nothing changes, so a tool already open stays open.
  engine::GameObject* item = Selected();
  CustomLayer* tools = Tools();
  if (!item || !tools) return;
  ShowOnly(*tools, shown);
  PlaceBesideSelected(tools->*placed, *item);
  properties.UpdateCustomTool();
}

// The catalogue's own object for this item, from which UndoStaticItem takes the original rotation
// and scale. Null when the item has no ObjetoInfo or the catalogue has no entry for its ID.
engine::GameObject* TemplateOf(const engine::GameObject& item) {
  const auto* info = item.GetComponent<ObjetoInfo>();
  Item* entry = info ? ItemDB::Catalogue().InitDatabaseItem(info->ID) : nullptr;
  return entry ? entry->ObjetoRoot() : nullptr;
}

}  // namespace

PanelPropertiesObject* ScenePropertiesPanel() {
  // The tool bar the scene's layer tools hold is the panel; the scene walk serves scenes built otherwise.
  if (CustomLayer* tools = Tools(); tools && tools->panelCustomProperties)
    if (auto* panel = tools->panelCustomProperties->GetComponent<PanelPropertiesObject>()) return panel;
  engine::Runtime* world = engine::Runtime::Current();
  return world ? world->FindObjectOfType<PanelPropertiesObject>() : nullptr;
}

RadialSlider* SceneRotationDial() {
  CustomLayer* tools = Tools();
  // A dial found by the scene search is stored in the layer tools, so later calls end here.
  // Without layer tools each call searches the scene.
  if (tools && tools->radialSlider) return tools->radialSlider.Get();
  engine::Runtime* world = engine::Runtime::Current();
  RadialSlider* dial = world ? world->FindObjectOfType<RadialSlider>() : nullptr;
  if (tools) tools->radialSlider = dial;
  return dial;
}

void ClosePropertiesTools() {
  if (PanelPropertiesObject* panel = ScenePropertiesPanel()) panel->DesactivaTodo();
}

bool RotationPanelShown() {
  CustomLayer* tools = Tools();
  engine::GameObject* panel = tools ? tools->panelRotation.Get() : nullptr;
  return panel && panel->activeInHierarchy();
}

// Runs after the frame's ordinary updates, so it corrects the place they gave the bar. Without a
// selection the bar is left where it is, its hidden place included.
void PanelPropertiesObject::LateUpdate() {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!Selected() || !rect) return;
  const auto corners = rect->WorldCorners();
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // The shift that brings one axis back on screen. With a limit of 1000, edges at -20 and 180 give
  // 20, and edges at 900 and 1050 give -50. A bar larger than the limit gets 0, because correcting
  // one edge would push the other out and the bar would jump to and fro each frame.
  const auto inside = [](float low, float high, float limit) {
    if (high - low > limit) return 0.0f;
    return low < 0 ? -low : high > limit ? limit - high : 0.0f;
  };
  const engine::Vector3 shift{inside(corners[0].x, corners[2].x, width),
                              inside(corners[0].y, corners[2].y, height), 0};
  if (shift.x != 0 || shift.y != 0) transform().SetPosition(transform().position() + shift);
}

void PanelPropertiesObject::UpdateCustomTool() {
  engine::GameObject* item = Selected();
  if (!item) return;
  const auto* info = item->GetComponent<ObjetoInfo>();
  Usable(layeringButton, info && info->canBeLayered);
  Usable(scaleButton, info && info->canBeScaled);
  // A body rules out the rotation tool. This method only ever switches rotation off;
  // CheckRotationAvailability is what switches it on again.
  if (HasBody(*item)) {
    Usable(rotationButton, false);
    ShownAndUsable(physicsButtonEnabled, true);
    ShownAndUsable(physicsButtonDisabled, false);
  } else {
    ShownAndUsable(physicsButtonEnabled, false);
    ShownAndUsable(physicsButtonDisabled, true);
  }
  objetosEncontrados = BuscaHijosDeHijos(*item);
  // One shelf among the found objects is enough to block rotation for the whole item.
  for (const engine::Ref<engine::GameObject>& entry : objetosEncontrados) {
    const engine::GameObject* below = entry.Get();
    if ((below && IsShelf(*below)) || IsShelf(*item)) Usable(rotationButton, false);
  }
}

// Needs a list freshly filled by UpdateCustomTool: it empties the list at the end, so a second
// call in a row would find no shelf and allow rotation for an item without a body. The body test
// comes last so that it overrides the shelf result.
void PanelPropertiesObject::CheckRotationAvailability() {
  engine::GameObject* item = Selected();
  if (!item) return;
  bool shelf = false;
  for (const engine::Ref<engine::GameObject>& entry : objetosEncontrados) {
    const engine::GameObject* below = entry.Get();
    if ((below && IsShelf(*below)) || IsShelf(*item)) shelf = true;
  }
  if (!shelf) Usable(rotationButton, true);
  objetosEncontrados.clear();
  if (HasBody(*item)) Usable(rotationButton, false);
}

// Unlike the scale and layer tools, this panel opens even without a selection and is not moved
// beside the item.
void PanelPropertiesObject::ActivaRotacion() {
  if (CustomLayer* tools = Tools()) ShowOnly(*tools, {&CustomLayer::panelRotation});
  UpdateCustomTool();
}

void PanelPropertiesObject::ActivaEscala() {
  OpenBesideSelected(*this, {&CustomLayer::scaleButton, &CustomLayer::panelDeformation},
                     &CustomLayer::panelDeformation);
}

void PanelPropertiesObject::ActivaLayering() {
  OpenBesideSelected(*this, {&CustomLayer::panelLayer}, &CustomLayer::panelLayer);
}

void PanelPropertiesObject::MakeStaticItem() {
  engine::GameObject* item = Selected();
  if (item) {
    // A body already marked as removed is not destroyed a second time.
    if (auto* body = item->GetComponent<engine::Rigidbody2D>(); body && !body->IsRemoved())
      engine::Runtime::Current()->Destroy(*body);
    SetRestingBox(*item, false);
  }
  UpdateCustomTool();
  CheckRotationAvailability();
  // Comes after UpdateCustomTool so that the bar ends up with the buttons for an item without a
  // body, whatever HasBody answered there.
  FixButtonsGravity();
}

void PanelPropertiesObject::UndoStaticItem() {
  // Rotation is not offered for an item with a body, so an open rotation panel closes first.
  if (CustomLayer* tools = Tools()) Show(tools->panelRotation, false);
  engine::GameObject* item = Selected();
  // An item that already has a body keeps it as it is, with its present rotation and scale.
  if (item && !HasBody(*item)) {
    auto& body = item->AddComponent<engine::Rigidbody2D>();
    engine::Transform& t = item->transform();
    const engine::GameObject* shape = TemplateOf(*item);
    // The template's rotation is restored before the freeze, since physics will not turn the item
    // from then on. Without a template the item keeps the rotation and scale the player gave it.
    if (shape) t.SetLocalRotation(shape->transform().localRotation());
    body.SetConstraints(engine::kFreezeRotation);
    if (shape) t.SetLocalScale(shape->transform().localScale());
    SetRestingBox(*item, true);
  }
  UpdateCustomTool();
  CheckRotationAvailability();
}

void PanelPropertiesObject::FixButtonsGravity() {
  ShownAndUsable(physicsButtonEnabled, false);
  ShownAndUsable(physicsButtonDisabled, true);
}

void PanelPropertiesObject::DesactivaTodo() {
  if (CustomLayer* tools = Tools()) ShowOnly(*tools, {});
}

void PanelPropertiesObject::DesactivaPanel() {
  // Hiding is a matter of place alone: the object stays active, and Shown compares against this
  // exact position, so a bar hidden in another way would still read as shown.
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition(kHiddenPlace);
  DesactivaTodo();
}

bool PanelPropertiesObject::Shown() const {
  const auto* rect = gameObject().GetComponent<engine::RectTransform>();
  return rect && rect->anchoredPosition() != kHiddenPlace;
}

std::vector<engine::Ref<engine::GameObject>> PanelPropertiesObject::BuscaHijosDeHijos(
    engine::GameObject& root) {
  return DragDropScript::BuscaHijosDeHijos(root);
}

}  // namespace game
