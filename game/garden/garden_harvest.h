// The harvest and removal of a garden: a tap on a shown fruit picks it (the fruit lies in the garden as a
// room item and counts for the harvest trophies), and the plot panel's remove button asks, then empties
// a plot, a grown tree leaving its bonsai. One per own garden scene; visitors pick nothing.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class DataInicialization;
class DirtPlot;
class ScriptManager;
class SlotPlotInfo;

inline constexpr std::string_view kFruitOnTreeTag = "FrutaEnArbol";

// Each own garden's plot panel object, by room number.
struct PlotPanelName {
  int room;
  std::string_view panel;
};
inline constexpr std::array<PlotPanelName, 8> kPlotPanels = {{{10, "PanelPlantaje"},
                                                              {11, "PanelPlantajeG2"},
                                                              {22, "PanelPlantajeG3"},
                                                              {23, "PanelPlantajeG4"},
                                                              {32, "PanelPlantajeG5"},
                                                              {33, "PanelPlantajeG6"},
                                                              {35, "PanelPlantajeG7"},
                                                              {28, "PanelPlantajeGRainbow"}}};
// The panel of an own garden's room number; empty for any other.
std::string_view PlotPanelOf(int room);
// "Slot" + the plot's tag: the slot of that plot in its panel.
std::string SlotNameOf(std::string_view plotTag);

class GardenHarvest : public engine::Behaviour {
 public:
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::GameObject> panelConfirmaTalaArbol;
  engine::Ref<engine::GameObject> imgBloqueaTala;
  std::string _tagDirtPlot;
  engine::Ref<engine::Text> removeTreeDesc;
  engine::Ref<engine::GameObject> itemsContainer;
  engine::Ref<SlotPlotInfo> panelPlantajeSlotInfo;

  void Start() override;
  // The fruit tap, on the frame the first touch goes down.
  void Update() override;

  void InicializaPanelConfirmaTala();
  void EliminaArbol();
  void DesactivaPanelConfirmaTala();

  // What the tap does with a shown fruit: the slot cleared, the fruit hidden and counted, its item laid
  // in the garden where it hung (none, with a log line, when the catalogue lacks it).
  void PickFruit(engine::GameObject& fruit);

 private:
  DirtPlot* PlotTagged(const std::string& tag) const;
  SlotPlotInfo* SlotOfPlot(const std::string& tag) const;
  // A copy of the item's template laid in the garden at `at`, as a room item; none when it has none.
  engine::GameObject* LayInGarden(int item, engine::Vector3 at) const;
};

// Counts one picked fruit and runs the harvest trophy at its tiers; a trophy is saved at once.
void CountPickedFruit(DataInicialization& data);

// `TreeInfo`: shows or hides the panel of what trees need.
class TreeInfo : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> arbolInfoPanel;
  void EstadoPanelArbolInfo(bool _estado);
};

}  // namespace game
