/*
 * Fits the shared clothes drag to a house scene by overriding its hooks and by answering the
 * DressingTools calls on the same object. The hooks reach the scale button, layer panel and
 * deformation panel through the registry's CustomLayer, and leave them alone when there is none.
 * Chest and globe drops are forwarded to the functions the room item mover also uses. ShowTools
 * notes the garment in the insertion state, where the layering tools share it with room items.
 * BuildClothesDrag creates the object and wires its already-worn panel.
 */
#include "game/house/editor/editor_clothes_drag.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/bar_zones.h"
#include "game/house/editor/chest_insertion.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/container_insertion.h"
#include "game/house/editor/custom_layer.h"
#include "game/house/editor/editor_scene.h"
#include "game/house/editor/loot_box.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/online/social/get_gifts.h"

namespace game {
namespace {

using engine::GameObject;
using ui::Place;

// Null without a registry or without a registered CustomLayer, so each caller checks before use.
CustomLayer* Tools() {
  ScriptManager* registry = SceneRegistry();
  return registry ? registry->customLayer.Get() : nullptr;
}

// dx and dy are world units, added before the projection to the screen: a garment at (1, 3) with
// offsets -2 and 0.5 puts the widget at the screen point of (-1, 3.5). The widget is moved but not
// switched on.
void PlaceNear(const engine::Ref<GameObject>& widget, engine::Vector3 p, float dx, float dy) {
  GameObject* w = widget.Get();
  if (!w) return;
  const engine::Vector2 at = ScreenPointOf({p.x + dx, p.y + dy, p.z});
  w->transform().SetPosition({at.x, at.y, 0});
}

void Hide(const engine::Ref<GameObject>& widget) {
  if (GameObject* w = widget.Get()) w->SetActive(false);
}

}  // namespace

void EditorClothesDrag::Awake() {
  // The base class sets itself up first, so the service is offered on an object that has already
  // been through its own Awake.
  DragDropClothesScript::Awake();
  engine::OfferService<DressingTools>(*this);
}

void EditorClothesDrag::GarmentAlreadyWorn() {
  ActivaPanelPrendaExistente();
  if (GameObject* dim = ImagenBloqueoPopUp.Get()) dim->SetActive(true);
}

// No value means the garment is not a custom one, which differs from a custom garment whose
// content happens to be empty.
std::optional<WornCustomText> EditorClothesDrag::CustomText(const GameObject& garment) const {
  const auto* custom = garment.GetComponent<ContainableCustomItem>();
  if (!custom) return std::nullopt;
  return WornCustomText{custom->typeOf, custom->contained};
}

// The deformation panel stays as it is unless the caller asks for it too.
void EditorClothesDrag::HideItemTools(bool deformationToo) {
  CustomLayer* tools = Tools();
  if (!tools) return;
  Hide(tools->panelLayer);
  Hide(tools->scaleButton);
  if (deformationToo) Hide(tools->panelDeformation);
}

void EditorClothesDrag::RemoveChestSwitch(GameObject& garment) {
  // Destroys the switch component, not the garment that carries it.
  if (auto* chestSwitch = garment.GetComponent<CustomLootBoxSwitch>()) engine::Destroy(*chestSwitch);
}

// The two abilities are handled separately, and either one is enough to make the garment the
// insertion state's objectLayering. The scale button is placed but not switched on here, while the
// layer panel is filled with the drawing order and then shown.
void EditorClothesDrag::ShowTools(GameObject& garment) {
  CustomLayer* tools = Tools();
  if (!tools) return;
  const auto* info = garment.GetComponent<ObjetoInfo>();
  const engine::Vector3 p = garment.transform().position();
  InsertionState& insertion = GameManager::Current().insertion;
  if (info && info->canBeScaled) {
    insertion.objectLayering = &garment;
    PlaceNear(tools->scaleButton, p, -2, 0.5f);
  } else {
    Hide(tools->scaleButton);
  }
  if (!info || !info->canBeLayered) return Hide(tools->panelLayer);
  insertion.objectLayering = &garment;
  if (engine::Text* text = tools->currentItemLayerText.Get())
    text->SetText(std::to_string(RoomItemDrawingOrder(garment)));
  if (GameObject* layer = tools->panelLayer.Get()) layer->SetActive(true);
  PlaceNear(tools->panelLayer, p, 2, 2);
}

// Uses the same offsets as ShowTools for the layer panel and the scale button, so they do not jump
// when the drag begins; change both places together. Hidden widgets are moved as well, which keeps
// them in position for when they open.
void EditorClothesDrag::FollowTools(GameObject& garment) {
  CustomLayer* tools = Tools();
  if (!tools) return;
  const engine::Vector3 p = garment.transform().position();
  PlaceNear(tools->panelLayer, p, 2, 2);
  PlaceNear(tools->scaleButton, p, -2, 0.5f);
  PlaceNear(tools->panelDeformation, p, 0, -2);
}

void EditorClothesDrag::HideTools() {
  CustomLayer* tools = Tools();
  if (!tools) return;
  Hide(tools->scaleButton);
  Hide(tools->panelLayer);
  Hide(tools->panelDeformation);
}

void EditorClothesDrag::EditButtons(bool dragging) {
  EditButtonsDuringDrag(dragging);
}

int EditorClothesDrag::RoomNumber() const {
  return RoomNumberOnShow();
}

void EditorClothesDrag::NoteContainers(GameObject& garment) {
  ChestOnSelect(garment);
}

void EditorClothesDrag::ForgetContainers(GameObject& garment) {
  RemoveChestSwitch(garment);
}

void EditorClothesDrag::DropIntoGlobe() {
  OpenSnowglobeConfirmation(false);
}

void EditorClothesDrag::DropIntoChest(GameObject& garment) {
  // The namespace must be spelled out: inside the class the plain name finds this one-argument
  // method and hides the free function. The insertion result is not used here.
  game::DropIntoChest(garment, id);
}

DragDropClothesScript& BuildClothesDrag(engine::Scene& scene, engine::Transform& canvas, GetGifts& gifts) {
  auto& drag = scene.CreateObject("ClothesDrag").AddComponent<EditorClothesDrag>();
  GameObject& panel = ui::MakePanel(canvas, "PanelPrendaExistente", Place::At(0.5f, 0.5f, 760, 420));
  drag.PanelPrendaExistete = &panel;
  drag.textoPrendaExistente =
      &ui::MakeText(panel.transform(), "Text", Place::At(0.5f, 0.5f, 640, 220, 0, 20), "", 40);
  // This dimming image belongs to the gifts panel and is shared, not created here.
  // GarmentAlreadyWorn switches it on behind the notice.
  drag.ImagenBloqueoPopUp = gifts.imagenBloqueadora;
  auto& close =
      ui::MakeImage(panel.transform(), "CloseButton", Place::At(1, 1, 80, 80, -40, -40), "UI/ButtonClose");
  auto& button = close.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&close);
  // The listener captures a reference that can turn null instead of a bare pointer, so a tap after
  // the drag object is gone does nothing.
  engine::Ref<DragDropClothesScript> owner(&drag);
  button.onClick().AddListener([owner] {
    if (DragDropClothesScript* d = owner.Get()) d->DesactivaPanelPrendaExistente();
  });
  return drag;
}

}  // namespace game
