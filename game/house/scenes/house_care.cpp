#include "game/house/scenes/house_care.h"

#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/header_counters.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/pet/life/care_manager.h"
#include "game/pet/life/need_bars.h"
#include "game/pet/life/need_bubbles.h"
#include "game/progress/level_controller.h"
#include "game/progress/trophies.h"

namespace game {
namespace {

// The house data of the scene on show; none between house scenes.
DataInicialization* LiveData() {
  ScriptManager* registry = DataInicialization::scriptManager.Get();
  return registry ? registry->dataInit.Get() : nullptr;
}

// The need of the scene on show, or the stand-in's while no house scene is.
template <class T>
T& Need(T DataInicialization::*need, T LifeSeamRecord::*standIn) {
  DataInicialization* data = LiveData();
  return data ? data->*need : LifeSeamRecord::Current().*standIn;
}

}  // namespace

void HouseCareLink::Start() {
  LinkLifeSeamToHouse();
}

// The hooks find the scene on show each time, so a scene that goes while the next one starts leaves
// nothing pointing at it.
void LinkLifeSeamToHouse() {
  LifeSeam& seam = LifeSeam::Current();
  seam.salud = []() -> float& { return Need(&DataInicialization::salud, &LifeSeamRecord::salud); };
  seam.hambre = []() -> int& { return Need(&DataInicialization::hambre, &LifeSeamRecord::hambre); };
  seam.higiene = []() -> float& { return Need(&DataInicialization::higiene, &LifeSeamRecord::higiene); };
  seam.coins = []() -> int& { return DataInicialization::coins; };
  seam.enHabitacionLocal = [] {
    DataInicialization* data = LiveData();
    return data && data->enHabitacionLocal;
  };
  seam.actualizaXP = [](int points) {
    if (auto* level = engine::Runtime::Current()->FindObjectOfType<LevelController>())
      level->ActualizaXP(points);
  };
  seam.actualizaStatsUI = [] {
    engine::GameObject* canvas = engine::Runtime::Current()->FindWithTag("Canvas");
    DataInicialization* data = LiveData();
    if (!canvas || !data) return;
    ActualizaStatsUI(FindHeaderTexts(*canvas),
                     {DataInicialization::coins, data->premiumCoins, data->cookieCoins, data->nivel,
                      data->puntos, data->puntosMeta});
  };
  seam.showPointsLabel = [](const std::string& text) {
    engine::GameObject* canvas = engine::Runtime::Current()->FindWithTag("Canvas");
    engine::Transform* label = canvas ? canvas->transform().Find("SumaPointsText") : nullptr;
    if (!label) return;
    if (auto* shown = label->gameObject().GetComponent<engine::Text>()) shown->SetText(text);
    ShowRisingIcon(label->gameObject());
  };
  seam.feedingTrophy = [] { TrophyAward(TrophyLine::kFeeding); };
  seam.luz = []() -> engine::GameObject* {
    DataInicialization* data = LiveData();
    return data ? data->luz.Get() : nullptr;
  };
  seam.playSound = [](const std::string& name) {
    static const std::map<std::string, void (Sonidos::*)(), std::less<>> kSounds = {
        {"lightSwitch", &Sonidos::ReproduceSonidoLightSwitch},
        {"coin", &Sonidos::ReproduceSonidoCoin},
        {"eating", &Sonidos::ReproduceSonidoComiendo},
        {"bathing", &Sonidos::ReproduceSonidoBanando}};
    Sonidos* sounds = Sonidos::Find();
    if (auto sound = kSounds.find(name); sounds && sound != kSounds.end()) (sounds->*sound->second)();
  };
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
  engine::Text& points =
      ui::MakeText(canvas.transform(), "SumaPointsText", ui::Place::At(0, 0, 200, 80), "", 56,
                   engine::TextAnchor::kMiddleCenter, engine::Color::FromBytes(143, 209, 139));
  points.SetRaycastTarget(false);
  points.gameObject().AddComponent<MovimientoIconoHambre>();
  points.gameObject().SetActive(false);
  // Under every panel the canvas opens over the room.
  for (const char* name : {"SumaPointsText", "IconoSubiendoSalud", "IconoSubiendoHigiene",
                           "IconoSubiendoHambre", "DialogoHambre", "StatusNeeds"})
    if (engine::Transform* shown = canvas.transform().Find(name)) shown->SetAsFirstSibling();
}

}  // namespace game
