/*
 * Adds the pet's needs to a scene whose managers and canvas already exist: CareManager goes on the
 * managers, its displays go on the canvas, and DataInicialization receives the canvas and the
 * points label. It runs after the header is built, because the level band is looked up by its
 * path. The closing loop moves each name found to first place in turn, so of those found the last
 * listed ends lowest and SumaPointsText highest.
 */
#include "game/house/scenes/house_care.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/ui_kit.h"
#include "game/pet/life/care_manager.h"
#include "game/pet/life/need_bars.h"
#include "game/pet/life/need_bubbles.h"

namespace game {

void BuildHouseCare(engine::Scene& scene, engine::GameObject& managers, engine::GameObject& canvas) {
  engine::GameObject& droppings = scene.CreateObject("PooContainer");
  droppings.SetTag("PooContainer");
  auto& care = managers.AddComponent<CareManager>();
  care.SetExecutionOrder(110);  // its first drop lands on the needs the start-up loaded
  care.pooContainer = &droppings;
  // Without the level band the need bars are still built, with null in its place.
  engine::Transform* level = canvas.transform().Find("CoinsPanel/BarraNivel");
  BuildNeedBars(canvas.transform(), level ? &level->gameObject() : nullptr);
  care.dialogHambreBox = &BuildNeedBubbles(canvas.transform());
  engine::Text& points =
      ui::MakeText(canvas.transform(), "SumaPointsText", ui::Place::At(0, 0, 200, 80), "", 56,
                   engine::TextAnchor::kMiddleCenter, engine::Color::FromBytes(143, 209, 139));
  points.SetRaycastTarget(false);
  points.gameObject().AddComponent<MovimientoIconoHambre>();
  points.gameObject().SetActive(false);
  // The label reaches its user only through this hand-over, so DataInicialization has to be on the
  // managers before this call.
  if (auto* data = managers.GetComponent<DataInicialization>()) {
    data->canvas = &canvas;
    data->sumaPointsTextGO = &points.gameObject();
  }
  // Under every panel the canvas opens over the room.
  for (const char* name : {"SumaPointsText", "IconoSubiendoSalud", "IconoSubiendoHigiene",
                           "IconoSubiendoHambre", "DialogoHambre", "StatusNeeds"})
    if (engine::Transform* shown = canvas.transform().Find(name)) shown->SetAsFirstSibling();
}

}  // namespace game
