/*
 * Builds and drives the panel that asks whether to put one item into another. BuildInsertionPanel
 * creates the widgets once and stores references to them in the controller; an opener then calls
 * ShowIcons for the pictures and EstadoPanelInsercion to show the panel. The panel decides nothing
 * itself: confirming calls the food mover, which closes the panel when its work is done.
 */
#include "game/house/editor/custom_items_ui_controller.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/house/editor/editor_scene.h"
#include "game/online/social/get_gifts.h"

namespace game {
namespace {

using ui::Place;

// The size is applied only when both sides are above zero, so {0, 90} leaves the icon as it was.
// The sprite is replaced in every case, even by null.
void ShowIcon(engine::Image* icon, std::shared_ptr<engine::Sprite> sprite, engine::Vector2 size) {
  if (!icon) return;
  icon->SetSprite(std::move(sprite));
  auto* rect = icon->gameObject().GetComponent<engine::RectTransform>();
  if (rect && size.x > 0 && size.y > 0) rect->SetSizeDelta(size);
}

engine::Button& PictureButton(engine::Transform& parent, std::string name, const Place& place,
                              std::string_view sprite) {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, sprite);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

}  // namespace

void CustomItemsUIController::EstadoPanelInsercion(bool _estado) {
  // The question is fetched from the language table on each call, so a language changed since the
  // panel was built shows the next time it opens.
  if (engine::Text* text = mensaje.Get())
    text->SetText(CurrentLanguage::Table().getString("label_insert_item"));
  if (engine::GameObject* panel = panelConfirmacionInsercion.Get()) panel->SetActive(_estado);
  ScriptManager* registry = SceneRegistry();
  // The overlay is switched with the same flag as the panel, so the two appear and disappear
  // together.
  if (GetGifts* gifts = registry ? registry->getGifts.Get() : nullptr)
    gifts->SwitchImagenBloqueadora(_estado);
}

void CustomItemsUIController::ShowIcons(std::shared_ptr<engine::Sprite> insert, engine::Vector2 insertSize,
                                        std::shared_ptr<engine::Sprite> target, engine::Vector2 targetSize) {
  ShowIcon(iconoObjetoInsertar.Get(), std::move(insert), insertSize);
  ShowIcon(iconoObjetoDestino.Get(), std::move(target), targetSize);
}

CustomItemsUIController& BuildInsertionPanel(engine::Transform& canvas, engine::GameObject& managers) {
  auto& controller = managers.AddComponent<CustomItemsUIController>();
  engine::GameObject& panel =
      ui::MakePanel(canvas, "PanelConfirmacionInsercion", Place::At(0.5f, 0.5f, 820, 640));
  engine::Transform& root = panel.transform();
  controller.panelConfirmacionInsercion = &panel;
  controller.mensaje = &ui::MakeText(root, "MensajeInsercion", Place::At(0.5f, 1, 720, 140, 0, -110), "", 44);
  controller.mensaje->SetRaycastTarget(false);
  controller.iconoObjetoInsertar =
      &ui::MakeImage(root, "IconoObjetoInsertar", Place::At(0.5f, 0.5f, 90, 90, -190, 10));
  ui::MakeImage(root, "Flecha", Place::At(0.5f, 0.5f, 90, 90, 0, 10), "UI/ArrowRight")
      .SetRaycastTarget(false);
  controller.iconoObjetoDestino =
      &ui::MakeImage(root, "IconoObjetoDestino", Place::At(0.5f, 0.5f, 90, 90, 190, 10));
  // The pictures and the arrow ignore touches, which leaves the two buttons to receive them.
  for (engine::Image* icon : {controller.iconoObjetoInsertar.Get(), controller.iconoObjetoDestino.Get()})
    icon->SetRaycastTarget(false);
  // The listener holds a reference it can test, not a bare pointer, so a tap after the controller
  // is gone does nothing.
  engine::Ref<CustomItemsUIController> self = &controller;
  PictureButton(root, "ConfirmButton", Place::At(0.5f, 0, 130, 130, -130, 110), "UI/ButtonOk")
      .onClick()
      .AddListener([] {
        // The food mover is looked up at the moment of the tap, so it need not exist yet when the
        // panel is built.
        ScriptManager* registry = SceneRegistry();
        if (DragDropFood* food = registry ? registry->dragDropFoodScript.Get() : nullptr)
          food->ConfirmInsertion();
      });
  PictureButton(root, "CancelButton", Place::At(0.5f, 0, 130, 130, 130, 110), "UI/ButtonClose")
      .onClick()
      .AddListener([self] {
        // Declining just hides the panel and moves no item.
        if (CustomItemsUIController* c = self.Get()) c->EstadoPanelInsercion(false);
      });
  return controller;
}

}  // namespace game
