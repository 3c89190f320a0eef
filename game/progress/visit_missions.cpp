/*
 * Runs the visit missions panel: shows progress, enables due claims and pays them. One slot number
 * from 0 to 19 ties together the widgets, prizes and claimed flags; dividing it by the tier count
 * gives the line and the remainder the tier. Counters and flags live in DataInicialization, which
 * has to be loaded before Start fills the panel. A claim enters through Reclama, which checks it,
 * marks it, pays it and saves the game.
 */
#include "game/progress/visit_missions.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/header_counters.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"

namespace game {
namespace {

// By slot: hug and fight pay star coins alone past the first tier, kiss, dance and bath add their food.
constexpr std::array<MissionPrize, kMissions> kPrizes = {{
    {5000, 0, 0, 0}, {10000, 10, 0, 0},  {15000, 15, 0, 0},    {0, 20, 0, 0},     // hug
    {5000, 0, 0, 0}, {10000, 5, 261, 5}, {15000, 10, 261, 10}, {0, 15, 261, 15},  // kiss
    {5000, 0, 0, 0}, {10000, 5, 259, 5}, {15000, 10, 259, 10}, {0, 15, 259, 15},  // dance
    {5000, 0, 0, 0}, {10000, 10, 0, 0},  {15000, 15, 0, 0},    {0, 20, 0, 0},     // fight
    {5000, 0, 0, 0}, {10000, 5, 258, 5}, {15000, 10, 258, 10}, {0, 15, 258, 15},  // bath
}};

std::string Localised(const std::string& key) {
  return CurrentLanguage::Table().getString(key);
}

// Unset references are skipped, so a panel that lacks some of its texts still fills the others.
template <class T>
void SetText(const engine::Ref<T>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// The sell panel's "+N" coin popup and its shadow, by their canvas names.
void ShowCoinPopup(engine::Runtime& runtime, const std::string& text) {
  engine::GameObject* canvas = runtime.FindWithTag("Canvas");
  if (!canvas) return;
  // The text and its shadow are separate objects and must get the same value; if one is missing,
  // the other is still shown.
  for (const char* name : {"SumaCoinsText", "SumaCoinsTextS"}) {
    engine::Transform* popup = canvas->transform().Find(name);
    engine::Text* label = popup ? popup->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!label) continue;
    label->SetText(text);
    popup->gameObject().SetActive(true);
  }
}

// Call it after the amounts have changed, since it copies the current values into the header.
// Coins come from a static accessor, the rest from the instance.
void RefreshHeader(engine::Runtime& runtime, const DataInicialization& d) {
  if (engine::GameObject* canvas = runtime.FindWithTag("Canvas"))
    ActualizaStatsUI(FindHeaderTexts(*canvas), {DataInicialization::coins(), d.premiumCoins, d.cookieCoins,
                                                d.nivel, d.puntos, d.puntosMeta});
}

}  // namespace

// at() throws std::out_of_range for a slot outside the table; a negative slot becomes a huge index
// and throws as well.
const MissionPrize& PrizeOf(int slot) {
  return kPrizes.at(static_cast<std::size_t>(slot));
}

// The count is capped at the goal: 163 towards 150 reads "150/150".
std::string MissionProgress(int count, int threshold) {
  const std::string goal = "/" + std::to_string(threshold);
  return (count >= threshold ? std::to_string(threshold) : std::to_string(count)) + goal;
}

// Looks the house data up on first use and keeps it; while nothing is found, each call tries
// again. The result can be null, so callers have to test it.
DataInicialization* MisionesCompletadas::Data() {
  if (!data_ && runtime()) data_ = runtime()->FindObjectOfType<DataInicialization>();
  return data_.Get();
}

int MisionesCompletadas::Counter(int line) {
  DataInicialization* d = Data();
  if (!d) return 0;
  // The order must match kMissionLineNames: hug, kiss, dance, fight, bath. A swapped pair would
  // credit one line's deeds to another.
  const std::array<int, kMissionLines> counters = {d->numfelizvecino, d->numbesosvecino, d->numbailevecino,
                                                   d->numpeleasvecino, d->numbanovecino};
  return counters[static_cast<std::size_t>(line)];
}

bool MisionesCompletadas::Claimable(int slot) {
  DataInicialization* d = Data();
  return d && !d->Reclamo[static_cast<std::size_t>(slot)] &&
         Counter(slot / kMissionTiers) >= kMissionThresholds[static_cast<std::size_t>(slot % kMissionTiers)];
}

void MisionesCompletadas::Start() {
  scriptManager = runtime()->FindObjectOfType<ScriptManager>();
  ShowFoodPictures();
  ChecaCantidadesLogros();
  ChecaLogros();
  for (int line = 0; line < kMissionLines; ++line)
    SetText(Total[static_cast<std::size_t>(line)], std::to_string(Counter(line)));
  // Claims stored by an earlier session get their mark back here; without house data the loop does
  // not run.
  DataInicialization* d = Data();
  for (int slot = 0; slot < kMissions && d; ++slot)
    if (d->Reclamo[static_cast<std::size_t>(slot)] && OkBtn[static_cast<std::size_t>(slot)])
      OkBtn[static_cast<std::size_t>(slot)]->SetActive(true);
}

void MisionesCompletadas::ShowFoodPictures() {
  for (int slot = 0; slot < kMissions; ++slot) {
    const auto s = static_cast<std::size_t>(slot);
    // Prizes without food have number 0 and skip the catalogue lookup; their picture is left as it
    // is.
    const Item* food =
        PrizeOf(slot).food ? ItemDB::Catalogue().InitDatabaseItem(PrizeOf(slot).food) : nullptr;
    if (food && comidaPremio[s]) comidaPremio[s]->SetSprite(food->Sprite);
  }
}

void MisionesCompletadas::ChecaCantidadesLogros() {
  for (int slot = 0; slot < kMissions; ++slot)
    SetText(quantity_logro[static_cast<std::size_t>(slot)],
            MissionProgress(Counter(slot / kMissionTiers),
                            kMissionThresholds[static_cast<std::size_t>(slot % kMissionTiers)]));
}

void MisionesCompletadas::ChecaLogros() {
  // This only enables buttons. Disabling one is left to Reclama, so a claimed slot is merely
  // passed over here.
  for (int slot = 0; slot < kMissions; ++slot)
    if (Claimable(slot) && Boton[static_cast<std::size_t>(slot)])
      Boton[static_cast<std::size_t>(slot)]->SetInteractable(true);
  for (const char* prefix : {"label_", "label_desc_"})
    for (int slot = 0; slot < kMissions; ++slot) {
      const std::string key = std::string(prefix) +
                              kMissionLineKeys[static_cast<std::size_t>(slot / kMissionTiers)] + "_" +
                              kMissionTierKeys[static_cast<std::size_t>(slot % kMissionTiers)];
      // Wrapping the prefix in a string_view compares its characters; comparing the bare pointers
      // would not be reliable.
      SetText(std::string_view(prefix) == "label_" ? logro[static_cast<std::size_t>(slot)]
                                                   : desc_logro[static_cast<std::size_t>(slot)],
              Localised(key));
    }
}

// Turns on the display of this slot and turns off the others, so an earlier claim's prize does not
// linger. The window opens last, with its content in place.
void MisionesCompletadas::ShowPrize(int slot) {
  if (IconoAccion) IconoAccion->SetSprite(Acciones[static_cast<std::size_t>(slot)]);
  for (int other = 0; other < kMissions; ++other)
    if (Premio[static_cast<std::size_t>(other)])
      Premio[static_cast<std::size_t>(other)]->SetActive(other == slot);
  if (ventanaPremio) ventanaPremio->SetActive(true);
}

// Needs house data to exist, as it dereferences Data() untested; Reclama has made sure of that
// through Claimable. Slot 5 pays 10000 coins, 5 star coins and 5 units of food 261.
void MisionesCompletadas::Pay(const MissionPrize& prize) {
  DataInicialization& d = *Data();
  // The top tier of each line pays no coins, so no "+0" popup appears.
  if (prize.coins > 0) {
    ShowCoinPopup(*runtime(), "+" + std::to_string(prize.coins));
    DataInicialization::coins() += prize.coins;
  }
  d.premiumCoins += prize.starCoins;
  if (prize.food != 0)
    if (auto* pantry = runtime()->FindObjectOfType<Inventario>())
      for (int unit = 0; unit < prize.units; ++unit) pantry->AddItemFood(prize.food);
  if (Sonidos* sonidos = Sonidos::Find()) sonidos->ReproduceSonidoCoin();
  // Comes after both balances have changed, so the header shows the new totals.
  RefreshHeader(*runtime(), d);
}

// The button is not the guard: a second tap in the same frame, or a handler reached another way, must
// not pay twice. The claim is stored with its prize at once.
void MisionesCompletadas::Reclama(int slot) {
  // The range test has to come first, because Claimable indexes the flags without checking the
  // slot.
  if (slot < 0 || slot >= kMissions || !Claimable(slot)) return;
  const auto s = static_cast<std::size_t>(slot);
  ShowPrize(slot);
  if (Boton[s]) Boton[s]->SetInteractable(false);
  // Marked before paying, so any further call for this slot fails the Claimable test.
  Data()->Reclamo[s] = true;
  if (OkBtn[s]) OkBtn[s]->SetActive(true);
  Pay(PrizeOf(slot));
  // Saved after the payment, so the flag and the prize are stored together. If saving fails, both
  // remain in memory and the failure is logged.
  if (!Data()->GuardarJuego()) engine::Log::Error("missions: the claimed prize could not be saved yet");
}

}  // namespace game
