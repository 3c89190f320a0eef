/*
 * Turns physics contacts into planting and growing. Both contact callbacks lead to OnContact,
 * which sends a seed to Plant and a fertiliser to Fertilise. Plant marks the plot as taken, then
 * dates the planting from the local clock or through GetTimePlant; TakeSeed completes it, while
 * GiveSeedBack empties the plot again if the network time cannot be read. The state runs from
 * empty, through planted (isActive), to grown (yacrecio), and the order of the plot's children
 * matters because the grown tree is found by its position.
 */
#include "game/garden/dirt_plot.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/platform/local_clock.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/network_time.h"
#include "game/core/state/script_manager.h"
#include "game/garden/garden_items.h"
#include "game/garden/planting_time.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/get_gifts.h"
#include "game/progress/trophies.h"

namespace game {
namespace {

// The planting light shows a moment and goes.
constexpr float kPlantingLightSeconds = 1.5f;
constexpr int kPlantingLightOrder = 60;

// The collider sits on a body below the item, so the item itself is the parent. A body without a
// parent gives null.
engine::GameObject* ItemObjectOf(engine::GameObject& body) {
  engine::Transform* parent = body.transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void PlaceLight(engine::Runtime& world, engine::Vector3 at) {
  // Created without the plot as its parent, so it cannot take the second child position where
  // Arbol() looks for the tree.
  engine::GameObject& light = world.CreateObject("Light");
  light.transform().SetPosition(at);
  auto& picture = light.AddComponent<engine::SpriteRenderer>();
  picture.SetSprite(engine::Pictures::SpriteOrPlaceholder(kPlantingLightPath));
  picture.SetSortingOrder(kPlantingLightOrder);
  world.Destroy(light, kPlantingLightSeconds);
}

}  // namespace

std::string PlotTag(int plot) {
  return std::string(kPlotTagStem) + std::to_string(plot);
}

void CountPlantedSeed(DataInicialization& data) {
  data.semillasPlantadas += 1;
  // The tier is tested on the count after the increase. Between tiers only the number in memory
  // changes, and no save is made here.
  if (TierReachedAt(TrophyLine::kPlanting, data.semillasPlantadas) == 0) return;
  // Awarded before the save, so that the save contains the trophy.
  TrophyAward(data, TrophyLine::kPlanting);
  data.GuardarJuego();
}

void DirtPlot::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("isActive", isActive);
  visit("treeID", treeID);
  visit("tiempoPlantaje", tiempoPlantaje);
  visit("yacrecio", yacrecio);
  // Anything but an array is refused and the old list stays. Elements that are not booleans count
  // as false: [true, 1, false] becomes true, false, false. The length follows the data read, not
  // kFruitSlots.
  visit("frutasStatus", engine::FieldParse([this](const nlohmann::json& value) {
          if (!value.is_array()) return false;
          std::vector<bool> slots;
          for (const auto& slot : value) slots.push_back(slot.is_boolean() && slot.get<bool>());
          frutasStatus = std::move(slots);
          return true;
        }));
  visit("tipoDePlanta", tipoDePlanta);
}

void DirtPlot::Start() {
  scriptManager = SceneRegistry(*this);
  // Keeps the scene's own picture of the young plant, which TakeSeed puts back at each new
  // planting.
  if (engine::GameObject* young = Tronco())
    if (auto* picture = young->GetComponent<engine::SpriteRenderer>()) youngPicture_ = picture->sprite();
}

engine::GameObject* DirtPlot::Tronco() const {
  engine::Transform* young = transform().Find(kYoungPlantName);
  return young ? &young->gameObject() : nullptr;
}

engine::GameObject* DirtPlot::Arbol() const {
  // A tree removed in this frame leaves only at its end.
  engine::GameObject* tree = transform().childCount() > 1 ? &transform().GetChild(1)->gameObject() : nullptr;
  // The tree is known only by being the second child, so nothing else may be added to the plot
  // ahead of it.
  return tree && tree->IsAlive() ? tree : nullptr;
}

// The item must have a template: ObjetoRoot() is dereferenced without a test, so the caller checks
// it first, as Fertilise does.
engine::GameObject& DirtPlot::PlaceTree(const Item& tree) {
  return runtime()->Instantiate(*tree.ObjetoRoot(), transform().position(), engine::Quaternion::Identity(),
                                &transform());
}

void DirtPlot::OnTriggerEnter2D(engine::Collider2D& other) {
  OnContact(other.gameObject());
}

void DirtPlot::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.collider) OnContact(collision.collider->gameObject());
}

void DirtPlot::OnContact(engine::GameObject& contact) {
  if (!enabled()) return;
  engine::GameObject* item = ItemObjectOf(contact);
  // A seed another plot took in this same step is gone already.
  if (!item || !item->IsAlive() || !item->activeInHierarchy()) return;
  if (contact.CompareTag(kSeedBodyTag) && !isActive) Plant(contact);
  const DataValues* values = scriptManager ? scriptManager->dataValues.Get() : nullptr;
  if (!values) return;
  // The fertiliser tags come from the data values, each paired with the one plant kind it works
  // on. An entry with an empty tag is skipped.
  const std::pair<const std::string*, std::string_view> fertilisers[] = {
      {&values->fertilizanteArbol1, plant_kind::kArbol},
      {&values->fertilizanteFlor1, plant_kind::kFlor},
      {&values->fertilizanteVegetal1, plant_kind::kVegetal}};
  for (const auto& [tag, kind] : fertilisers)
    if (!tag->empty() && contact.CompareTag(*tag)) Fertilise(contact, kind, values->spawnResetTime);
}

void DirtPlot::Plant(engine::GameObject& seedBody) {
  // OnContact has already made sure that the body has a parent.
  engine::GameObject& seed = *ItemObjectOf(seedBody);
  const TreeSeed* data = seed.GetComponent<TreeSeed>();
  if (!data)
    return engine::Log::Warning("garden: a seed without its seed data lies on " + gameObject().tag());
  // Checked before anything changes, so a seed with an unknown tree stays where it lies and the
  // plot stays empty.
  if (!ItemDB::Catalogue().InitDatabaseItem(data->treeID))
    return engine::Log::Warning("garden: the seed's tree " + std::to_string(data->treeID) +
                                " is not in the catalogue; the seed is not planted");
  // Marks the plot as taken before the time is read; on failure GiveSeedBack clears the mark.
  isActive = true;
  if (GameManager::Current().getTimeFromServer) {
    // Hidden while its fate is open; OnContact ignores items that are not active.
    seed.SetActive(false);
    GetTimePlant(seedBody);
    return;
  }
  tiempo = engine::LocalClock::LocalNow();
  tiempoPlantaje = PlantingTimeText(tiempo);
  TakeSeed(seed);
}

void DirtPlot::GetTimePlant(engine::GameObject& _col) {
  engine::GameObject* seed = ItemObjectOf(_col);
  if (!seed) return;
  const NetworkTimeReading reading = ReadNetworkTime();
  // All three must hold: a time was read, an answer came, and its status is 200. Without a failure
  // text the status is the reason, so an answer of 503 is logged as "status 503".
  if (!reading.time || !reading.answered || reading.status != 200) {
    const std::string why =
        reading.failure.empty() ? "status " + std::to_string(reading.status) : reading.failure;
    return GiveSeedBack(*seed, why);
  }
  tiempo = *reading.time;
  tiempoPlantaje = PlantingTimeText(tiempo);
  TakeSeed(*seed);
  PlaceLight(*runtime(), transform().position());
}

// The seed must carry TreeSeed, which Plant has checked. The data lives on the seed, so the tree
// and kind are copied out before the seed is destroyed.
void DirtPlot::TakeSeed(engine::GameObject& seed) {
  const TreeSeed& data = *seed.GetComponent<TreeSeed>();
  treeID = data.treeID;
  tipoDePlanta = data.tipoDePlanta;
  yacrecio = false;
  runtime()->Destroy(seed);
  if (engine::GameObject* young = Tronco()) {
    // A plant removed earlier in this scene may have left a later look on it.
    if (auto* picture = young->GetComponent<engine::SpriteRenderer>(); picture && youngPicture_)
      picture->SetSprite(youngPicture_);
    young->SetActive(true);
  }
  CountSeed();
}

void DirtPlot::GiveSeedBack(engine::GameObject& seed, const std::string& why) {
  engine::Log::Error("garden: the network time could not be read for planting (" + why +
                     "); the seed goes back to the bag");
  ScriptManager* registry = scriptManager.Get();
  // The item ID is read from the seed, so the bag must get it before the Destroy below.
  if (Inventario* bag = registry ? registry->inventory.Get() : nullptr)
    if (const auto* info = seed.GetComponent<ObjetoInfo>()) bag->AddItemInventory(info->ID);
  runtime()->Destroy(seed);
  if (GetGifts* gifts = registry ? registry->getGifts.Get() : nullptr) {
    SetShown(gifts->panelError.Get(), true);
    gifts->SwitchImagenBloqueadora(true);
  }
  // Back to an empty plot, so the next seed that touches it can be planted.
  isActive = false;
  yacrecio = false;
  treeID = 0;
  tiempoPlantaje.clear();
  frutasStatus.clear();
}

void DirtPlot::CountSeed() {
  // Without house data the seed is planted but not counted.
  if (DataInicialization* data = HouseData(*this)) CountPlantedSeed(*data);
}

void DirtPlot::Fertilise(engine::GameObject& contact, std::string_view kind,
                         engine::text::LocalTime resetTime) {
  // Works only on a planted, not yet grown plot of the same kind; otherwise the fertiliser is left
  // unused.
  if (!isActive || tipoDePlanta != kind || yacrecio) return;
  // Looked up before any change, so a missing tree or template leaves both plot and fertiliser as
  // they were.
  const Item* tree = ItemDB::Catalogue().InitDatabaseItem(treeID);
  if (!tree || !tree->ObjetoRoot())
    return engine::Log::Warning("garden: the tree " + std::to_string(treeID) + " of " + gameObject().tag() +
                                " is not in the catalogue; the fertiliser stays");
  // The planting time is replaced by the reset time from the data values, so the original planting
  // moment is lost.
  tiempoPlantaje = PlantingTimeText(resetTime);
  ArbolContenido = &PlaceTree(*tree);
  yacrecio = true;
  // Hidden, not destroyed: the young plant must remain the first child so that the tree stays
  // second, and TakeSeed shows it again for a later seed.
  SetShown(Tronco(), false);
  if (engine::GameObject* fertiliser = ItemObjectOf(contact)) runtime()->Destroy(*fertiliser);
}

}  // namespace game
