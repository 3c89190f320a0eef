/*
 * Fills one panel slot from the plot its tag names and keeps its countdown current. Enabling the
 * slot finds the child widgets and the plot, then either clears the display or shows the tree's
 * name and picture. From then on each frame reads the plot's state again and turns it into one of
 * three displays through CountdownOf, which depends on nothing but its arguments. The plot is only
 * read here; removal is passed on to the harvest controller.
 */
#include "game/garden/slot_plot_info.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/local_clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/garden/dirt_plot.h"
#include "game/garden/garden_harvest.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"

namespace game {
namespace {

using namespace std::chrono;

// Gives null both when the slot has no such child and when the child lacks the component, so
// callers check one pointer.
template <class T>
T* ChildComponent(engine::Transform& slot, std::string_view name) {
  engine::Transform* child = slot.Find(name);
  return child ? child->gameObject().GetComponent<T>() : nullptr;
}

void Write(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

std::string Label(std::string_view key) {
  return CurrentLanguage::Table().getString(key);
}

}  // namespace

Countdown CountdownOf(bool planted, bool grown, engine::text::LocalTime planting,
                      engine::text::LocalTime now) {
  if (!planted) return {Countdown::Shows::kEmpty, {}};
  const seconds left = planting + hours{12} - now;
  // Exactly 12 hours after planting the time left is zero, which still counts down as "0h 0m 0s";
  // the grown message needs a negative rest or the grown flag.
  if (grown || left < seconds{0}) return {Countdown::Shows::kGrown, {}};
  // Planted at 10:00:00 and seen at 13:30:15, 30585 seconds are left: 30585 / 3600 is 8 hours, 509
  // whole minutes % 60 is 29, and 45 seconds remain, so "8h 29m 45s".
  const long long total = left.count();
  // Whole days are left out, as the display always did.
  const long long h = total / 3600 % 24, m = total / 60 % 60, s = total % 60;
  return {Countdown::Shows::kTimeLeft,
          std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s"};
}

engine::Vector2 TreePictureSize(engine::Vector2 templateUnits, engine::Vector2 itemPictureUnits) {
  const engine::Vector2 size{100 * templateUnits.x, 100 * templateUnits.y};
  // Both sides must pass 500: a 4 by 6 template stays 400 by 600, while a 6 by 7 one is replaced,
  // and an item picture of 4 by 5 then gives 300 by 400.
  if (size.x > 500 && size.y > 500) return {100 * itemPictureUnits.x - 100, 100 * itemPictureUnits.y - 100};
  return size;
}

void SlotPlotInfo::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  // The tag is the one field of this class visited here; the references are looked up again when
  // the slot is enabled.
  visit("tagDirtPlot", tagDirtPlot);
}

void SlotPlotInfo::FindChildren() {
  engine::Transform& slot = transform();
  tiempoRestanteTXT = ChildComponent<engine::Text>(slot, "TiempoRestanteText");
  nombreDelArbol = ChildComponent<engine::Text>(slot, "NombreDelArbol");
  tiempoRestanteTIEMPO = ChildComponent<engine::Text>(slot, "TiempoNumeros");
  iconoArbol = ChildComponent<engine::Image>(slot, "Image");
  botonEliminarArbol = ChildComponent<engine::Button>(slot, "BotonEliminarArbol");
  database = runtime()->FindObjectOfType<ItemDB>();
}

void SlotPlotInfo::OnEnable() {
  if (!firstShown_) {
    firstShown_ = true;
    gardenHarvest = runtime()->FindObjectOfType<GardenHarvest>();
  }
  // The children come first because ObtenDirtPlot writes the caption through one of them, and the
  // plot's component can be read only after ObtenDirtPlot has set dirtplot.
  FindChildren();
  ObtenDirtPlot(tagDirtPlot);
  DirtPlot* dirt = dirtplot ? dirtplot->GetComponent<DirtPlot>() : nullptr;
  plot = dirt;
  // Taking off the whole days leaves the time of day: a planting on 4 March at 02:33:28 gives 2 h
  // 33 min 28 s.
  plantajeTiempo = dirt ? duration_cast<seconds>(dirt->tiempo - floor<days>(dirt->tiempo)) : seconds{0};
  // ClearDisplay also wipes the caption that ObtenDirtPlot has just written, so an empty or
  // missing plot shows no time label.
  if (!dirt || !dirt->isActive) return ClearDisplay();
  ShowTree(dirt->treeID);
}

void SlotPlotInfo::ObtenDirtPlot(const std::string& tag) {
  // An empty tag skips the lookup but still ends in the warning below.
  dirtplot = tag.empty() ? nullptr : runtime()->FindWithTag(tag);
  if (!dirtplot) engine::Log::Warning("garden: no plot tagged \"" + tag + "\" for its panel slot");
  Write(tiempoRestanteTXT, Label("label_time_left"));
}

void SlotPlotInfo::ClearDisplay() {
  Write(nombreDelArbol, "");
  if (engine::Button* button = botonEliminarArbol.Get()) button->SetInteractable(false);
  if (engine::Image* icon = iconoArbol.Get()) {
    icon->SetSprite(nullptr);
    icon->gameObject().SetActive(false);
  }
  Write(tiempoRestanteTXT, "");
}

void SlotPlotInfo::ShowTree(int treeId) {
  const Item* tree = ItemDB::Catalogue().InitDatabaseItem(treeId);
  const engine::GameObject* root = tree ? tree->ObjetoRoot() : nullptr;
  const auto* info = root ? root->GetComponent<ObjetoInfo>() : nullptr;
  // Enabled before the picture is checked, so a tree without a catalogue entry or picture can
  // still be removed from its plot.
  if (engine::Button* button = botonEliminarArbol.Get()) button->SetInteractable(true);
  Write(nombreDelArbol, tree ? tree->Name : "");
  engine::Image* icon = iconoArbol.Get();
  if (!icon) return;
  if (!info || !info->spriteItem) {
    engine::Log::Warning("garden: no picture for the tree " + std::to_string(treeId) + " in its panel slot");
    icon->SetSprite(nullptr);
    icon->gameObject().SetActive(false);
    return;
  }
  icon->SetSprite(info->spriteItem);
  icon->gameObject().SetActive(true);
  const auto* own = root->GetComponent<engine::SpriteRenderer>();
  // The slot draws spriteItem but takes its size from the template's own sprite; without one,
  // spriteItem serves for both. A non-null info implies a non-null root, so root needs no check
  // here.
  const auto& picture = own && own->sprite() ? own->sprite() : info->spriteItem;
  if (auto* rect = icon->gameObject().GetComponent<engine::RectTransform>())
    rect->SetSizeDelta(TreePictureSize(picture->size(), info->spriteItem->size()));
}

void SlotPlotInfo::Update() {
  const DirtPlot* dirt = plot.Get();
  const Countdown countdown =
      CountdownOf(dirt && dirt->isActive, dirt && dirt->yacrecio,
                  dirt ? dirt->tiempo : engine::text::LocalTime{}, engine::LocalClock::LocalNow());
  // Not cut off at zero: it turns negative after 12 hours, and keeps its last value once the plot
  // is empty.
  if (dirt && dirt->isActive) tiempoRestante = dirt->tiempo + tiempoTotal - engine::LocalClock::LocalNow();
  engine::Text* figures = tiempoRestanteTIEMPO.Get();
  if (!figures) return;
  switch (countdown.shows) {
    case Countdown::Shows::kEmpty:
      figures->SetText(Label("label_empty_plot"));
      // Only the empty message moves the figures; the other two cases leave them where they stand.
      figures->transform().SetLocalPosition({kMessagePlace.x, kMessagePlace.y, 0});
      break;
    case Countdown::Shows::kGrown:
      Write(tiempoRestanteTXT, "");
      figures->SetText(Label("label_seed_grown"));
      break;
    case Countdown::Shows::kTimeLeft:
      figures->SetText(countdown.figures);
      break;
  }
}

void SlotPlotInfo::DestruyePlantaPlot() {
  GardenHarvest* harvest = gardenHarvest.Get();
  if (!harvest) return;
  // The controller learns the plot from this tag, so it is set before the panel is prepared and
  // shown. Without a controller from the first showing, the button does nothing.
  harvest->_tagDirtPlot = tagDirtPlot;
  harvest->InicializaPanelConfirmaTala();
  if (engine::GameObject* panel = harvest->panelConfirmaTalaArbol.Get()) panel->SetActive(true);
  if (engine::GameObject* blocker = harvest->imgBloqueaTala.Get()) blocker->SetActive(true);
}

}  // namespace game
