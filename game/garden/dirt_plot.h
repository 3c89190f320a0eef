// One planting plot of a garden: a seed let go on it when empty plants it (by the device clock, or by
// the network time while the version record says so), a fertiliser of the plant's kind grows it at
// once, and each planted seed counts for the planting trophies. The restore fills it from the save and
// the room capture reads it back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/text/date_time_text.h"

namespace engine {
class Collider2D;
struct Collision2D;
}  // namespace engine

namespace game {

class ScriptManager;
struct Item;

// The tags of the bodies a plot reacts to, and of the plot objects ("DirtPlot" + number).
inline constexpr std::string_view kSeedBodyTag = "Semilla";
inline constexpr std::string_view kPlotTagStem = "DirtPlot";
// The young plant's child, first under the plot; the grown tree is the second child.
inline constexpr std::string_view kYoungPlantName = "Tronco";
// The planting light placed where a seed was planted by the network time.
inline constexpr std::string_view kPlantingLightPath = "Garden/Light";
inline constexpr std::size_t kFruitSlots = 5;

class DirtPlot : public engine::Behaviour {
 public:
  bool isActive = false;  // planted
  std::int32_t treeID = 0;
  engine::text::LocalTime tiempo{};
  std::string tiempoPlantaje;
  bool yacrecio = false;  // the grown tree is shown
  std::vector<bool> frutasStatus;
  engine::Ref<engine::GameObject> ArbolContenido;
  engine::Ref<ScriptManager> scriptManager;
  std::string tipoDePlanta;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // The network planting step of a seed body that touched this plot.
  void GetTimePlant(engine::GameObject& _col);

  // The young plant's child, and the grown tree (the second child); none when the plot has none.
  engine::GameObject* Tronco() const;
  engine::GameObject* Arbol() const;
  // The tree item's template placed on the plot as its second child.
  engine::GameObject& PlaceTree(const Item& tree);

 private:
  void OnContact(engine::GameObject& contact);
  void Plant(engine::GameObject& seed);
  // A fertiliser of `kind` grows a planted plot of that kind at once, as planted at `resetTime`.
  void Fertilise(engine::GameObject& contact, std::string_view kind, engine::text::LocalTime resetTime);
  // The seed's tree and kind taken, the seed gone, the young plant shown, the seed counted.
  void TakeSeed(engine::GameObject& seed);
  void GiveSeedBack(engine::GameObject& seed, const std::string& why);
  void CountSeed();

  std::shared_ptr<engine::Sprite> youngPicture_;  // the young plant's own picture in the scene
};

// "DirtPlot<n>".
std::string PlotTag(int plot);

// Counts one planted seed and runs the planting trophy at its tiers; a trophy is saved at once, so that
// leaving the garden without a save cannot give it again.
class DataInicialization;
void CountPlantedSeed(DataInicialization& data);

}  // namespace game
