// One slot of a garden's plot panel: the tree planted on its plot, its picture, and the time left until
// it is grown, counted from the planting date and time; its remove button opens the removal's
// confirmation.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/text/date_time_text.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class DirtPlot;
class GardenHarvest;
class ItemDB;

// Where a slot's figures stand: the grown and empty messages, the countdown of a growing tree.
inline constexpr engine::Vector2 kMessagePlace{28, -86};
inline constexpr engine::Vector2 kCountdownPlace{61, -109};

// The slot's figures for a plot: none when the plot is empty, the grown message (empty optional text
// and `grown` set) once the time left is below zero or the tree is grown, else "Hh Mm Ss".
struct Countdown {
  enum class Shows { kEmpty, kGrown, kTimeLeft } shows = Shows::kEmpty;
  std::string figures;  // "8h 29m 45s" for kTimeLeft
};
// Time left = planting time + 12 h − now; the figures show its hours (whole days left out), minutes and
// seconds without leading zeros.
Countdown CountdownOf(bool planted, bool grown, engine::text::LocalTime planting,
                      engine::text::LocalTime now);

// The tree picture's size in the slot: 100 interface units to a world unit of the template's own picture;
// one past 500 both ways takes the item picture's size less one unit each way.
engine::Vector2 TreePictureSize(engine::Vector2 templateUnits, engine::Vector2 itemPictureUnits);

class SlotPlotInfo : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> tiempoRestanteTXT;
  engine::Ref<engine::Text> tiempoRestanteTIEMPO;
  engine::Ref<engine::Text> nombreDelArbol;
  engine::Ref<engine::Image> iconoArbol;
  engine::Ref<engine::GameObject> dirtplot;
  engine::Ref<ItemDB> database;
  std::chrono::seconds plantajeTiempo{0};  // time of day of the planting, taken when shown
  const std::chrono::hours tiempoTotal{12};
  std::string tagDirtPlot;
  std::chrono::seconds tiempoRestante{0};
  engine::Ref<engine::Button> botonEliminarArbol;
  engine::Ref<DirtPlot> plot;
  engine::Ref<GardenHarvest> gardenHarvest;

  void VisitFields(engine::FieldVisitor& visit) override;
  // Each time the slot is shown: its children, its plot, the tree's name and picture.
  void OnEnable() override;
  // The countdown, every frame while shown.
  void Update() override;

  void ObtenDirtPlot(const std::string& tag);
  // The remove button: the harvest controller's confirmation for this slot's plot.
  void DestruyePlantaPlot();
  // What the removal leaves on the slot: no name, no picture, no button, no caption.
  void ClearDisplay();

 private:
  void FindChildren();
  void ShowTree(int treeId);
  bool firstShown_ = false;
};

}  // namespace game
