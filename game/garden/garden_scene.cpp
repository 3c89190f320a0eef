#include "game/garden/garden_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/picture_library.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/garden/dirt_plot.h"
#include "game/garden/garden_harvest.h"
#include "game/garden/garden_sky.h"
#include "game/garden/plot_pagers.h"
#include "game/garden/slot_plot_info.h"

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

engine::GameObject& BuildPlot(engine::Scene& scene, int plot, engine::Vector3 at, int order) {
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
  return object;
}

using ui::Place;

const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);

// ---- the sky ----

// Three clouds over the first screens of the lawn, each at its own slowness; the marker to their left
// sends each back in at the right.
constexpr float kSkyY = 2.2f, kWrapMarkerX = -5.6f;
struct CloudPlace {
  float x, y, scale, velocidad;
};
constexpr CloudPlace kClouds[] = {
    {-1.2f, 0.2f, 1.0f, 2.5f}, {1.6f, -0.5f, 0.75f, 4.0f}, {3.4f, 0.6f, 0.9f, 3.2f}};
constexpr int kCloudOrder = -60;  // over the sky behind the hedge

void BuildSky(engine::Scene& scene) {
  engine::GameObject& sky = scene.CreateObject("Nubes");
  sky.transform().SetLocalPosition({0, kSkyY, 0});
  for (std::size_t i = 0; i < std::size(kClouds); ++i) {
    const CloudPlace& place = kClouds[i];
    engine::GameObject& cloud = scene.CreateObject("Nube" + std::to_string(i + 1), &sky.transform());
    cloud.transform().SetLocalPosition({place.x, place.y, 0});
    cloud.transform().SetLocalScale({place.scale, place.scale, 1});
    Picture(cloud, "Garden/Cloud", kCloudOrder);
    cloud.AddComponent<Nube>().velocidad = place.velocidad;
  }
  engine::GameObject& marker = scene.CreateObject("TriggerNube", &sky.transform());
  marker.SetTag(std::string(kCloudWrapTag));
  marker.transform().SetLocalPosition({kWrapMarkerX, 0, 0});
  marker.AddComponent<engine::BoxCollider2D>().SetSize({0.4f, 4.0f});
}

// ---- the interface ----

engine::Text& Label(engine::Transform& parent, std::string name, const Place& place, std::string text,
                    int size, engine::TextAnchor alignment = engine::TextAnchor::kMiddleCenter) {
  engine::Text& label = ui::MakeText(parent, std::move(name), place, std::move(text), size, alignment, kInk);
  label.SetRaycastTarget(false);
  return label;
}

engine::Button& IconButton(engine::Transform& parent, std::string name, const Place& place,
                           std::string_view back, std::string_view icon = {}) {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, back);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  if (!icon.empty())
    ui::MakeImage(image.transform(), "Icon", Place::At(0.5f, 0.5f, place.size.x * 0.6f, place.size.y * 0.6f),
                  icon)
        .SetRaycastTarget(false);
  return button;
}

template <class T, class Call>
void OnClick(engine::Button& button, T& owner, Call call) {
  const engine::Ref<T> target = &owner;
  button.onClick().AddListener([target, call] {
    if (T* live = target.Get()) call(*live);
  });
}

std::string Localised(std::string_view key) {
  return CurrentLanguage::Table().getString(key);
}

// The heads-up display's own pieces lie under every panel of the canvas.
void UnderThePanels(engine::GameObject& piece) {
  piece.transform().SetAsFirstSibling();
}

// The clock on its face, under the weather display and beside the photo button.
void BuildClock(engine::Transform& canvas) {
  engine::Image& face =
      ui::MakeImage(canvas, "GardenClock", Place::At(0, 1, 200, 90, 250, -895), "Garden/ClockFace");
  face.SetRaycastTarget(false);
  UnderThePanels(face.gameObject());
  engine::Text& time = Label(face.transform(), "TextoTiempo", Place::At(0.5f, 0.5f, 180, 70, 12, 0), "", 38);
  time.gameObject().SetTag(std::string(kClockTextTag));
  face.gameObject().AddComponent<TIEMPO>();
}

// A slot of the plot panel with the children its component reads, the figures where a growing tree's
// countdown stands.
engine::GameObject& BuildSlot(engine::Transform& panel, int plot, float y) {
  const std::string tag = PlotTag(plot);
  engine::Image& frame =
      ui::MakeImage(panel, SlotNameOf(tag), Place::At(0.5f, 1, 820, 270, 0, y), "UI/SlotFrameDefault");
  engine::Transform& slot = frame.transform();
  ui::MakeImage(slot, "Image", Place::At(0.5f, 0.5f, 230, 230, -270, 0)).SetRaycastTarget(false);
  Label(slot, "NombreDelArbol", Place::At(0.5f, 0.5f, 470, 70, 61, 70), "", 40);
  Label(slot, "TiempoRestanteText", Place::At(0.5f, 0.5f, 470, 60, 61, -40), "", 32);
  Label(slot, "TiempoNumeros", Place::At(0.5f, 0.5f, 470, 60, kCountdownPlace.x, kCountdownPlace.y), "", 38);
  engine::Button& remove = IconButton(slot, "BotonEliminarArbol", Place::At(1, 0.5f, 110, 110, -80, 40),
                                      "UI/ButtonRound", "UI/Trash");
  auto& info = frame.gameObject().AddComponent<SlotPlotInfo>();
  info.tagDirtPlot = tag;
  OnClick(remove, info, [](SlotPlotInfo& s) { s.DestruyePlantaPlot(); });
  return frame.gameObject();
}

template <class Pager>
void WirePager(engine::Transform& panel, Pager& pager) {
  OnClick(IconButton(panel, "BotonAtras", Place::At(0, 0, 110, 110, 90, 90), "UI/ArrowLeft"), pager,
          [](Pager& p) { p.Atras(); });
  OnClick(IconButton(panel, "BotonSiguiente", Place::At(1, 0, 110, 110, -90, 90), "UI/ArrowRight"), pager,
          [](Pager& p) { p.Siguiente(); });
}

// The plot panel: one slot per plot, four to a page, the pages' buttons, the close button; the panel's
// button in the heads-up display opens it on its first page.
template <class Pager>
void BuildPlotPanel(engine::Transform& canvas, std::string_view name, GardenPlots plots) {
  engine::GameObject& panel = ui::MakePanel(canvas, std::string(name), Place::At(0.5f, 0.5f, 940, 1420));
  engine::Transform& root = panel.transform();
  Label(root, "TituloPlantaje", Place::At(0.5f, 1, 700, 90, 0, -70), Localised("label_garden"), 50);
  auto& pager = panel.AddComponent<Pager>();
  for (int i = 0; i < plots.count && i < static_cast<int>(pager.Arbol.size()); ++i) {
    engine::GameObject& slot = BuildSlot(root, plots.first + i, -270 - 290.0f * static_cast<float>(i % 4));
    pager.Arbol[static_cast<std::size_t>(i)] = &slot;
    pager.TiempoN[static_cast<std::size_t>(i)] = &slot.transform().Find("TiempoNumeros")->gameObject();
  }
  WirePager(root, pager);
  engine::GameObject* shown = &panel;
  OnClick(IconButton(root, "CerrarPanelPlantaje", Place::At(1, 1, 90, 90, -40, -40), "UI/ButtonClose"),
          *shown, [](engine::GameObject& p) { p.SetActive(false); });
  engine::Button& open = IconButton(canvas, "PlotPanelButton", Place::At(0, 1, 110, 110, 80, -1000),
                                    "UI/ButtonRound", "Garden/PlotPanelIcon");
  UnderThePanels(open.gameObject());
  OnClick(open, pager, [](Pager& p) {
    ShowSlots(p.Arbol, 1, 4);
    p.gameObject().SetActive(true);
  });
}

// The removal's question over its blocking image, with its confirm and cancel buttons.
void BuildRemoval(engine::Transform& canvas, GardenHarvest& harvest) {
  engine::Image& blocker =
      ui::MakeImage(canvas, "ImgBloqueaTala", Place::Fill(), {}, engine::Color(0, 0, 0, 0.45f));
  blocker.gameObject().SetActive(false);
  harvest.imgBloqueaTala = &blocker.gameObject();
  engine::GameObject& panel =
      ui::MakePanel(canvas, "PanelConfirmaTalaArbol", Place::At(0.5f, 0.5f, 860, 620));
  engine::Transform& root = panel.transform();
  ui::MakeImage(root, "IconoTala", Place::At(0.5f, 1, 150, 150, 0, -110), "UI/Trash").SetRaycastTarget(false);
  harvest.removeTreeDesc = &Label(root, "RemoveTreeDesc", Place::At(0.5f, 0.5f, 760, 220, 0, 0), "", 40);
  OnClick(IconButton(root, "BotonConfirmaTala", Place::At(0.5f, 0, 150, 150, 130, 110), "UI/ButtonRound",
                     "UI/Check"),
          harvest, [](GardenHarvest& h) { h.EliminaArbol(); });
  OnClick(IconButton(root, "BotonCancelaTala", Place::At(0.5f, 0, 150, 150, -130, 110), "UI/ButtonClose"),
          harvest, [](GardenHarvest& h) { h.DesactivaPanelConfirmaTala(); });
  harvest.panelConfirmaTalaArbol = &panel;
}

// The tree information: how planting goes, from the heads-up display's button.
void BuildTreeInfo(engine::Transform& canvas, engine::GameObject& managers) {
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelArbolInfo", Place::At(0.5f, 0.5f, 880, 900));
  engine::Transform& root = panel.transform();
  Label(root, "TituloArbolInfo", Place::At(0.5f, 1, 760, 100, 0, -90),
        Localised("label_planting_title_tutorial"), 52);
  ui::MakeImage(root, "ImagenArbolInfo", Place::At(0.5f, 1, 220, 220, 0, -270), "HUD/PlantPhase3")
      .SetRaycastTarget(false);
  engine::Text& description = Label(root, "DescArbolInfo", Place::At(0.5f, 0, 760, 380, 0, 250),
                                    Localised("label_planting_desc_tutorial"), 38);
  const bool arabic = Lenguajes::lenguaje() == LanguageNames::kArabic;
  ui::InicializarTextoMultilinea(description, arabic, false, !arabic);
  auto& info = managers.AddComponent<TreeInfo>();
  info.arbolInfoPanel = &panel;
  OnClick(IconButton(root, "CerrarArbolInfo", Place::At(1, 1, 90, 90, -40, -40), "UI/ButtonClose"), info,
          [](TreeInfo& t) { t.EstadoPanelArbolInfo(false); });
  engine::Button& open = IconButton(canvas, "TreeInfoButton", Place::At(0, 1, 110, 110, 205, -1000),
                                    "UI/ButtonRound", "Garden/TreeInfoIcon");
  UnderThePanels(open.gameObject());
  OnClick(open, info, [](TreeInfo& t) { t.EstadoPanelArbolInfo(true); });
}

}  // namespace

// The plots stand in a row on the lawn to the right of where the pet comes in, high enough to stay clear
// of the open inventory bar; ten make two staggered rows, the back one a little higher. A garden the
// camera cannot pan along takes them smaller, spread over the one screen it shows.
void BuildPlots(engine::Scene& scene, GardenPlots plots) {
  constexpr float kFirstX = 1.4f, kSpacing = 1.8f, kRowY = -2.45f, kBackRowY = -2.15f, kFrontRowY = -2.75f;
  constexpr float kSmall = 0.62f, kSmallSpacing = 1.12f, kSmallBackRowY = -1.95f;
  const int perRow = plots.count > 5 ? (plots.count + 1) / 2 : plots.count;
  const bool roomy = kFirstX + kSpacing * (static_cast<float>(perRow) - 0.5f) + 0.8f <= plots.toX;
  for (int i = 0; i < plots.count; ++i) {
    const int row = i / perRow, column = i % perRow;
    const bool twoRows = plots.count > 5;
    float x = 0, y = twoRows ? (row == 0 ? kBackRowY : kFrontRowY) : kRowY;
    if (roomy) {
      x = kFirstX + kSpacing * (static_cast<float>(column) + 0.5f * static_cast<float>(row));
    } else {
      x = kSmallSpacing * (static_cast<float>(column) - static_cast<float>(perRow - 1) / 2);
      if (twoRows && row == 0) y = kSmallBackRowY;
    }
    engine::GameObject& plot = BuildPlot(scene, plots.first + i, {x, y, 0}, kPlotOrder + row);
    if (!roomy) plot.transform().SetLocalScale({kSmall, kSmall, 1});
  }
}

void BuildGardenParts(engine::Scene& scene, engine::Transform& canvas, const GardenSceneSpec& garden) {
  BuildSky(scene);
  BuildClock(canvas);
  if (!garden.own) return;
  engine::GameObject& managers = scene.CreateObject("GardenManagers");
  auto& harvest = managers.AddComponent<GardenHarvest>();
  const std::string_view panel = PlotPanelOf(garden.room);
  if (garden.plots.count > 5)
    BuildPlotPanel<PlantajeG6>(canvas, panel, garden.plots);
  else
    BuildPlotPanel<PlantajeNormal>(canvas, panel, garden.plots);
  BuildTreeInfo(canvas, managers);
  BuildRemoval(canvas, harvest);
}

}  // namespace game
