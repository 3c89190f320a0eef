// A house scene's services as a test of one subsystem offers them: the house data with its needs, a
// canvas with the rising icons and the points label, and one component that answers for experience,
// the inventory screen, the room on show, the purchase panel, the coins label and the dressing tools,
// recording what is asked of it. Put into a scene with FakeHouse::Build (in its builder, or later).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_services.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/pet/wearables/dressing_tools.h"

namespace game::testing {

class FakeHouse : public engine::Behaviour,
                  public Experience,
                  public InventoryScreen,
                  public RoomOnShow,
                  public PurchasePanel,
                  public CoinsLabel,
                  public DressingTools {
 public:
  // What the subsystem under test asked and did.
  int experience = 0;
  std::vector<TrophyLine> trophies;
  bool panelOpen = false;
  bool roomIndexShown = true;
  bool roomIndexClickable = true;
  int wornCollidersOff = 0;
  int room = 1;
  int purchaseOffered = 0;
  std::string coinsLabel;
  bool draggingGarment = false;
  int alreadyWornPanels = 0, toolsHidden = 0, dragsEnded = 0;

  engine::Ref<DataInicialization> data;

  // The house data (an own room, new pet's needs at 100) and the canvas with its labels, then the fake.
  static FakeHouse& Build(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.SetTag("Canvas");
    for (const char* icon : {"IconoSubiendoSalud", "IconoSubiendoHigiene", "IconoSubiendoHambre"})
      scene.CreateObject(icon, &canvas.transform()).SetActive(false);
    engine::GameObject& points = scene.CreateObject("SumaPointsText", &canvas.transform());
    points.AddComponent<engine::Text>();
    points.SetActive(false);
    engine::GameObject& managers = scene.CreateObject("FakeHouse");
    auto& house = managers.AddComponent<FakeHouse>();
    auto& d = managers.AddComponent<DataInicialization>();
    d.enHabitacionLocal = true;
    d.salud = d.higiene = 100;
    d.hambre = 100;
    d.canvas = &canvas;
    d.sumaPointsTextGO = &points;
    house.data = &d;
    return house;
  }

  DataInicialization& Data() const { return *data.Get(); }
  // Forgets what was recorded and hides the labels and icons again (between the cases of a table).
  void Clear() {
    experience = 0, trophies.clear(), wornCollidersOff = 0, purchaseOffered = 0, coinsLabel.clear();
    alreadyWornPanels = toolsHidden = dragsEnded = 0;
    engine::GameObject* canvas = Data().canvas.Get();
    for (int i = 0; canvas && i < canvas->transform().childCount(); ++i)
      canvas->transform().GetChild(i)->gameObject().SetActive(false);
  }
  // The text the points label last showed; empty while it was never shown.
  std::string PointsLabel() const {
    engine::GameObject* label = Data().sumaPointsTextGO.Get();
    return label && label->activeSelf() ? label->GetComponent<engine::Text>()->text() : "";
  }
  // Whether a rising need icon was shown ("IconoSubiendoSalud", ...).
  bool IconShown(std::string_view name) const {
    engine::Transform* icon = Data().canvas->transform().Find(name);
    return icon && icon->gameObject().activeSelf();
  }

  void Awake() override {
    engine::OfferService<Experience>(*this);
    engine::OfferService<InventoryScreen>(*this);
    engine::OfferService<RoomOnShow>(*this);
    engine::OfferService<PurchasePanel>(*this);
    engine::OfferService<CoinsLabel>(*this);
    engine::OfferService<DressingTools>(*this);
  }

  void ActualizaXP(int points) override { experience += points; }
  void TrophyAward(TrophyLine line) override { trophies.push_back(line); }
  bool PanelAbierto() const override { return panelOpen; }
  void ShowRoomIndexButton(bool shown) override { roomIndexShown = shown; }
  void RoomIndexButtonClickable(bool clickable) override { roomIndexClickable = clickable; }
  void DesactivaCollidersRopa() override { ++wornCollidersOff; }
  int ActualRoom() const override { return room; }
  bool AbrePanelCompra(int item, bool, bool) override {
    purchaseOffered = item;
    return true;
  }
  void ShowCoinsLabel(const std::string& text) override { coinsLabel = text; }
  bool ArrastrandoRopa() const override { return draggingGarment; }
  void EndDrag() override {
    draggingGarment = false;
    ++dragsEnded;
  }
  void GarmentAlreadyWorn() override { ++alreadyWornPanels; }
  std::optional<WornCustomText> CustomText(const engine::GameObject&) const override { return std::nullopt; }
  void HideItemTools(bool) override { ++toolsHidden; }
  void RemoveChestSwitch(engine::GameObject&) override {}
};

}  // namespace game::testing
