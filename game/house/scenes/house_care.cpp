#include "game/house/scenes/house_care.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/header_counters.h"
#include "game/core/scenes/ui_kit.h"
#include "game/pet/life/care_manager.h"
#include "game/pet/life/need_bars.h"
#include "game/pet/life/need_bubbles.h"
#include "game/progress/level_controller.h"
#include "game/progress/trophies.h"

namespace game {
namespace {

void ShowOnCanvas(const char* name) {
  engine::GameObject* canvas = engine::Runtime::Current()->FindWithTag("Canvas");
  engine::Transform* icon = canvas ? canvas->transform().Find(name) : nullptr;
  if (icon) ShowRisingIcon(icon->gameObject());
}

}  // namespace

void HouseCareLink::Start() {
  if (auto* data = gameObject().GetComponent<DataInicialization>()) Link(*data);
}

void HouseCareLink::Link(DataInicialization& data) {
  LifeSeam& seam = LifeSeam::Current();
  if (!linked_) before_ = seam;
  linked_ = true;
  engine::Ref<DataInicialization> ref = &data;
  // A hook never outlives the scene (OnDestroy gives the old ones back), so the data is there.
  seam.salud = [ref]() -> float& { return ref->salud; };
  seam.hambre = [ref]() -> int& { return ref->hambre; };
  seam.higiene = [ref]() -> float& { return ref->higiene; };
  seam.coins = []() -> int& { return DataInicialization::coins; };
  seam.enHabitacionLocal = [ref] { return ref && ref->enHabitacionLocal; };
  seam.actualizaXP = [](int points) {
    if (auto* level = engine::Runtime::Current()->FindObjectOfType<LevelController>()) level->ActualizaXP(points);
  };
  seam.actualizaStatsUI = [ref] {
    engine::GameObject* canvas = engine::Runtime::Current()->FindWithTag("Canvas");
    if (!canvas || !ref) return;
    ActualizaStatsUI(FindHeaderTexts(*canvas), {DataInicialization::coins, ref->premiumCoins, ref->cookieCoins,
                                                ref->nivel, ref->puntos, ref->puntosMeta});
  };
  seam.showPointsLabel = [](const std::string& text) {
    engine::GameObject* canvas = engine::Runtime::Current()->FindWithTag("Canvas");
    engine::Transform* label = canvas ? canvas->transform().Find("SumaPointsText") : nullptr;
    if (!label) return;
    if (auto* shown = label->gameObject().GetComponent<engine::Text>()) shown->SetText(text);
    ShowRisingIcon(label->gameObject());
  };
  seam.risingHealthIcon = [] { ShowOnCanvas("IconoSubiendoSalud"); };
  seam.risingHygieneIcon = [] { ShowOnCanvas("IconoSubiendoHigiene"); };
  seam.risingHungerIcon = [] { ShowOnCanvas("IconoSubiendoHambre"); };
  seam.feedingTrophy = [] { TrophyAward(TrophyLine::kFeeding); };
}

void HouseCareLink::OnDestroy() {
  if (!linked_) return;
  LifeSeam::Current() = before_;
  linked_ = false;
}

void BuildHouseCare(engine::Scene& scene, engine::GameObject& managers, engine::GameObject& canvas) {
  engine::GameObject& droppings = scene.CreateObject("PooContainer");
  droppings.SetTag("PooContainer");
  managers.AddComponent<HouseCareLink>();
  auto& care = managers.AddComponent<CareManager>();
  care.SetExecutionOrder(110);  // its first drop lands on the needs the start-up loaded
  care.pooContainer = &droppings;
  engine::Transform* level = canvas.transform().Find("CoinsPanel/BarraNivel");
  BuildNeedBars(canvas.transform(), level ? &level->gameObject() : nullptr);
  care.dialogHambreBox = &BuildNeedBubbles(canvas.transform());
  engine::Text& points = ui::MakeText(canvas.transform(), "SumaPointsText", ui::Place::At(0, 0, 200, 80), "", 56,
                                      engine::TextAnchor::kMiddleCenter, engine::Color::FromBytes(143, 209, 139));
  points.SetRaycastTarget(false);
  points.gameObject().AddComponent<MovimientoIconoHambre>();
  points.gameObject().SetActive(false);
  // Under every panel the canvas opens over the room.
  for (const char* name : {"SumaPointsText", "IconoSubiendoSalud", "IconoSubiendoHigiene", "IconoSubiendoHambre",
                           "DialogoHambre", "StatusNeeds"})
    if (engine::Transform* shown = canvas.transform().Find(name)) shown->SetAsFirstSibling();
}

}  // namespace game
