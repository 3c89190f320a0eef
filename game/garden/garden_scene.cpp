#include "game/garden/garden_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/picture_library.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/garden/dirt_plot.h"

namespace game {
namespace {

// Each plot draws with its plant and tree as one group in front of the lawn, the front row over the
// back one; inside it the soil, the young plant, then the tree and its fruit (the templates' orders).
constexpr int kPlotOrder = -30;
constexpr engine::Vector2 kPlotArea{1.5f, 0.6f};
// The young plant stands on the soil, its foot at the plot's middle.
constexpr engine::Vector3 kYoungPlantPlace{0, 0.35f, 0};
constexpr std::string_view kYoungPlantPicture = "Garden/Sprout";

engine::SpriteRenderer& Picture(engine::GameObject& object, std::string_view path, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Pictures::SpriteOrPlaceholder(path));
  renderer.SetSortingOrder(order);
  return renderer;
}

void BuildPlot(engine::Scene& scene, int plot, engine::Vector3 at, int order) {
  engine::GameObject& object = scene.CreateObject(PlotTag(plot));
  object.SetTag(PlotTag(plot));
  object.transform().SetLocalPosition(at);
  object.AddComponent<engine::SortingGroup>().SetSortingOrder(order);
  Picture(object, "House/DirtPlot", 0);
  // A seed or a fertiliser carried over the soil meets this area.
  auto& area = object.AddComponent<engine::BoxCollider2D>();
  area.SetSize(kPlotArea);
  area.SetIsTrigger(true);
  auto& dirt = object.AddComponent<DirtPlot>();
  dirt.frutasStatus.assign(kFruitSlots, false);
  engine::GameObject& young = scene.CreateObject(std::string(kYoungPlantName), &object.transform());
  young.transform().SetLocalPosition(kYoungPlantPlace);
  Picture(young, kYoungPlantPicture, 1);
  young.SetActive(false);
}

}  // namespace

// The plots stand in a row on the lawn to the right of where the pet comes in, high enough to stay
// clear of the open inventory bar; ten make two staggered rows, the back one a little higher.
void BuildPlots(engine::Scene& scene, GardenPlots plots) {
  constexpr float kFirstX = 1.4f, kSpacing = 1.8f, kRowY = -2.45f, kBackRowY = -2.15f, kFrontRowY = -2.75f;
  const int perRow = plots.count > 5 ? (plots.count + 1) / 2 : plots.count;
  for (int i = 0; i < plots.count; ++i) {
    const int row = i / perRow, column = i % perRow;
    const float x = kFirstX + kSpacing * (static_cast<float>(column) + 0.5f * static_cast<float>(row));
    const float y = plots.count > 5 ? (row == 0 ? kBackRowY : kFrontRowY) : kRowY;
    BuildPlot(scene, plots.first + i, {x, y, 0}, kPlotOrder + row);
  }
}

}  // namespace game
