/*
 * Turns taps and confirmed removals into changes on a DirtPlot and room items lying in the garden.
 * Update finds the tapped fruit and hands it to PickFruit, which clears the fruit's slot, hides
 * it, counts it and lays a copy through LayInGarden. The removal runs on _tagDirtPlot:
 * InicializaPanelConfirmaTala reads the plot it names to word the question, and EliminaArbol
 * empties that plot and then clears the tag. The tag therefore has to be set before either of them
 * runs.
 */
#include "game/garden/garden_harvest.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/object_tags.h"
#include "game/core/state/script_manager.h"
#include "game/garden/dirt_plot.h"
#include "game/garden/garden_items.h"
#include "game/garden/slot_plot_info.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/progress/trophies.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Compares addresses among the parent's children, so the third child gives 2. A transform without
// a parent skips the loop and gives -1, which callers must rule out before using the result as an
// index.
int SiblingIndex(const engine::Transform& child) {
  const engine::Transform* parent = child.parent();
  for (int i = 0; parent && i < parent->childCount(); ++i)
    if (parent->GetChild(i) == &child) return i;
  return -1;
}

}  // namespace

std::string_view PlotPanelOf(int room) {
  for (const PlotPanelName& row : kPlotPanels)
    if (row.room == room) return row.panel;
  return {};
}

std::string SlotNameOf(std::string_view plotTag) {
  return "Slot" + std::string(plotTag);
}

void CountPickedFruit(DataInicialization& data) {
  data.frutasCosechadas += 1;
  // Between tiers only the counter in memory moves; nothing is written here. At a tier the save
  // follows the award, so it includes what the award changed in data.
  if (TierReachedAt(TrophyLine::kHarvest, data.frutasCosechadas) == 0) return;
  TrophyAward(data, TrophyLine::kHarvest);
  data.GuardarJuego();
}

void GardenHarvest::Start() {
  scriptManager = SceneRegistry(*this);
  itemsContainer = runtime()->FindWithTag(kRoomItemContainerTag);
}

void GardenHarvest::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
  // A zero direction makes the ray a test of the single tapped point.
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, {0, 0});
  if (hit && hit.collider->CompareTag(kFruitOnTreeTag)) PickFruit(hit.collider->gameObject());
}

void GardenHarvest::PickFruit(engine::GameObject& fruit) {
  const auto* info = fruit.GetComponent<ObjetoInfo>();
  const int item = info ? info->ID : 0;
  const int slot = SiblingIndex(fruit.transform());
  engine::Transform* tree = fruit.transform().parent();
  engine::Transform* plotObject = tree ? tree->parent() : nullptr;
  DirtPlot* plot = plotObject ? plotObject->gameObject().GetComponent<DirtPlot>() : nullptr;
  // The fruit's place among the tree's children is also its index in frutasStatus, so reordering
  // those children would clear the wrong slot. The sign is checked before the cast because -1
  // would turn into a huge size_t.
  if (plot && slot >= 0 && static_cast<std::size_t>(slot) < plot->frutasStatus.size())
    plot->frutasStatus[static_cast<std::size_t>(slot)] = false;
  // Hidden, not destroyed: its transform is still read below for the place where the item is laid.
  fruit.SetActive(false);
  if (DataInicialization* data = HouseData(*this)) CountPickedFruit(*data);
  engine::Vector3 at = fruit.transform().position();
  at.z = 0;
  if (!LayInGarden(item, at))
    engine::Log::Warning("garden: the fruit " + std::to_string(item) +
                         " is not in the catalogue; it was picked and nothing lies in the garden");
}

engine::GameObject* GardenHarvest::LayInGarden(int item, engine::Vector3 at) const {
  const Item* entry = ItemDB::Catalogue().InitDatabaseItem(item);
  // Covers both an id the catalogue lacks and an entry without a template; callers log the null.
  if (!entry || !entry->ObjetoRoot()) return nullptr;
  engine::GameObject* container = itemsContainer.Get();
  engine::GameObject& copy = runtime()->Instantiate(*entry->ObjetoRoot(), at, engine::Quaternion::Identity(),
                                                    container ? &container->transform() : nullptr);
  // A room item like any other: the capture of the next save takes it.
  copy.SetTag(std::string(kRoomItemTag));
  return &copy;
}

DirtPlot* GardenHarvest::PlotTagged(const std::string& tag) const {
  engine::GameObject* object = tag.empty() ? nullptr : runtime()->FindWithTag(tag);
  return object ? object->GetComponent<DirtPlot>() : nullptr;
}

void GardenHarvest::InicializaPanelConfirmaTala() {
  engine::Text* text = removeTreeDesc.Get();
  if (!text) return;
  const Lang& lang = CurrentLanguage::Table();
  std::string question = lang.getString("label_remove_tree");
  // Only a grown plant leaves a bonsai, the same yacrecio test EliminaArbol makes, so the question
  // promises just what the removal tries to give.
  if (DirtPlot* plot = PlotTagged(_tagDirtPlot); plot && plot->yacrecio)
    question += " " + lang.getString("label_get_bonsai");
  text->SetText(std::move(question));
}

// Walks from room to panel name to canvas to slot, and any missing step gives null. In room 11 a
// plot tagged T is looked up as PanelPlantajeG2, then SlotT, under the object tagged Canvas.
SlotPlotInfo* GardenHarvest::SlotOfPlot(const std::string& tag) const {
  const RoomOnShow* room = engine::FindService<RoomOnShow>(*this);
  const std::string_view panelName = room ? PlotPanelOf(room->ActualRoom()) : std::string_view{};
  engine::GameObject* canvas = runtime()->FindWithTag("Canvas");
  engine::Transform* panel = canvas && !panelName.empty() ? canvas->transform().Find(panelName) : nullptr;
  engine::Transform* slot = panel ? panel->Find(SlotNameOf(tag)) : nullptr;
  return slot ? slot->gameObject().GetComponent<SlotPlotInfo>() : nullptr;
}

// The order matters: the slot is found while the tag still names the plot, and the bonsai is
// looked up while treeID still holds the tree. A missing plot or slot skips its own part, and the
// question closes regardless.
void GardenHarvest::EliminaArbol() {
  DirtPlot* plot = PlotTagged(_tagDirtPlot);
  panelPlantajeSlotInfo = SlotOfPlot(_tagDirtPlot);
  if (SlotPlotInfo* slot = panelPlantajeSlotInfo.Get()) slot->ClearDisplay();
  if (plot && plot->yacrecio) {
    const BonsaiID* bonsai = BonsaiOf(ItemDB::Catalogue().InitDatabaseItem(plot->treeID));
    if (!bonsai || !LayInGarden(bonsai->bonsaiID, plot->transform().position()))
      engine::Log::Warning("garden: the tree " + std::to_string(plot->treeID) + " leaves no bonsai");
  }
  if (plot) {
    plot->tiempoPlantaje.clear();
    plot->treeID = 0;
    plot->isActive = false;
    // Keeps the number of slots and empties each one; PickFruit checks its index against this
    // size.
    plot->frutasStatus.assign(plot->frutasStatus.size(), false);
    if (engine::GameObject* young = plot->Tronco(); young && young->activeSelf()) young->SetActive(false);
    if (engine::GameObject* tree = plot->Arbol()) runtime()->Destroy(*tree);
  }
  panelPlantajeSlotInfo = nullptr;
  _tagDirtPlot.clear();
  SetShown(panelConfirmaTalaArbol, false);
  SetShown(imgBloqueaTala, false);
}

// Cancelling touches neither the plot nor _tagDirtPlot.
void GardenHarvest::DesactivaPanelConfirmaTala() {
  SetShown(panelConfirmaTalaArbol, false);
  SetShown(imgBloqueaTala, false);
}

void TreeInfo::EstadoPanelArbolInfo(bool _estado) {
  SetShown(arbolInfoPanel, _estado);
}

}  // namespace game
