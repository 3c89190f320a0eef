// The confirmation panel of a container insertion: the item to put in beside its container, the
// question, and the confirm and decline buttons, over the dimming overlay.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class CustomItemsUIController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panelConfirmacionInsercion;
  engine::Ref<engine::Image> iconoObjetoInsertar;
  engine::Ref<engine::Image> iconoObjetoDestino;
  engine::Ref<engine::Text> mensaje;

  void EstadoPanelInsercion(bool _estado);
  // The two pictures the panel shows; a size of 0 keeps the icon's size.
  void ShowIcons(std::shared_ptr<engine::Sprite> insert, engine::Vector2 insertSize,
                 std::shared_ptr<engine::Sprite> target, engine::Vector2 targetSize);
};

// The panel on the canvas and its controller on the scene's managers; confirming runs the scene food
// mover's ConfirmInsertion.
CustomItemsUIController& BuildInsertionPanel(engine::Transform& canvas, engine::GameObject& managers);

}  // namespace game
