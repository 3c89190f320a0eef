/*
 * Runs a dig area where shovels are the price. Opening picks the treasure lists by area flag and
 * shows the panel where the player chooses a normal or premium shovel. That choice stays in
 * `tipoDePala`, which the price test, the price taken and the prize draw all read, so it must not
 * change during a dig. The shop refills the same two shovel counts held in the house data, and the
 * labels are rewritten after each change made here.
 */
#include "game/minigames/digging/shovel_areas.h"

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/inventory/inventario.h"
#include "game/minigames/digging/dig_parts.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Columns follow the fields of `ShovelPack`: id, price, paid in star coins, shovels added. Packs 1
// to 5 sell normal shovels for coins, packs 6 to 10 premium ones for star coins.
constexpr std::array<ShovelPack, 10> kPacks = {{{1, 500, false, 20},
                                                {2, 1200, false, 30},
                                                {3, 1700, false, 40},
                                                {4, 2200, false, 50},
                                                {5, 4000, false, 100},
                                                {6, 20, true, 10},
                                                {7, 38, true, 20},
                                                {8, 55, true, 30},
                                                {9, 70, true, 40},
                                                {10, 85, true, 50}}};

}  // namespace

// Of the 30 draws, a normal shovel gives coins on 20 (0 to 19), nothing on 1, experience on 5 (21
// to 25) and a treasure on 4 (26 to 29). A premium shovel never gives coins: 14 draws give a
// treasure, 14 experience and 2 nothing.
ShovelPrize PrizeOfShovelDraw(int r, bool premium) {
  if (!premium) {
    if (r <= 19) return ShovelPrize::kCoins;
    if (r == 20) return ShovelPrize::kNothing;
    if (r <= 25) return ShovelPrize::kExperience;
    return ShovelPrize::kTreasure;
  }
  // Must come before the next test, because 0 would otherwise count as a treasure draw.
  if (r == 0 || r == 15) return ShovelPrize::kNothing;
  if (r <= 14) return ShovelPrize::kTreasure;
  return ShovelPrize::kExperience;
}

// The result points into the static pack table, so callers must not free it and must test it for
// null.
const ShovelPack* FindShovelPack(int id) {
  for (const ShovelPack& pack : kPacks)
    if (pack.id == id) return &pack;
  return nullptr;
}

void AncientEgypt::Opening() {
  GameManager& game = GameManager::Current();
  game.outDoor = game.inDoor = game.enJardin = game.deCompras = game.enPesca = false;
  game.enMinijuego = true;
  if (Sonidos* sonidos = Sonidos::Find())
    if (engine::AudioSource* music = sonidos->bocinaSonido.Get()) music->SetEnabled(false);
  AmbienceForMusicSwitch();
  const DataTables& tables = DataTables::Current();
  std::string_view list, weekly, name;
  // The flags are tested one by one, so exactly one should be set: with two, the later area wins,
  // and with none the lists and the name stay empty.
  if (desierto) list = tables.tesorosEgypt, weekly = tables.tesorosEgyptToCheck, name = "ancientEgypt";
  if (oceano) list = tables.tesorosDeepOcean, weekly = tables.tesorosDeepOceanToCheck, name = "deepOcean";
  if (nubes) list = tables.tesorosCloudLand, weekly = tables.tesorosCloudLandToCheck, name = "cloudLand";
  OpeningCommon(list, weekly, name);
  game.yaSaludo = true;
  scriptManager = SceneRegistry(*this);
  // An area closed over its lists stops here, before taps are enabled, the choice panel opens or
  // the owned check starts.
  if (closedByLists) return;
  puedeInteractuar = true;
  if (scriptManager.Get()) EstadoPanelExcabacion(true);
  StartCoroutine(ChecaTesoros());
  ActualizaPalas();
  if (Inventario* inventario = runtime()->FindObjectOfType<Inventario>()) inventario->InitializePagination();
}

void AncientEgypt::AmbienceForMusicSwitch() {
  const bool on = Lenguajes::sonido();
  if (desierto) Show(sonidoDesierto, on);
  if (oceano) Show(sonidoOceano, on);
  if (nubes) Show(sonidoNubes, on);
}

// Only records the choice, shows it and closes the panel; no shovel is spent until `TakePrice`.
void AncientEgypt::ChooseShovel(bool premium) {
  tipoDePala = premium;
  Show(premium ? palaPremiumSelected : palaNormalSelected, true);
  if (engine::Image* picture = ShovelSelection.Get())
    picture->SetSprite(premium ? ShovelPremiumSel : ShovelNormalSel);
  EstadoPanelExcabacion(false);
}

void AncientEgypt::ExcavaGratis() {
  ChooseShovel(false);
}

void AncientEgypt::ExcavaPremium() {
  ChooseShovel(true);
}

// Missing house data counts as having no shovel.
bool AncientEgypt::AnalizaPalasParaExcabar() const {
  const DataInicialization* data = HouseData(*this);
  if (!data) return false;
  return (tipoDePala ? data->palasPremium : data->palas) > 0;
}

void AncientEgypt::EstadoPanelPalasInsuficientes(bool estado) {
  Show(panelPalasInsuf, estado);
  ShowOverlay(estado);
  if (!estado) return;
  if (engine::Text* text = descripcionPalasInsuf.Get()) {
    const bool arabic = CurrentLanguage::Get() == "Arabic";
    ui::InicializarTextoMultilinea(*text, arabic, false, !arabic);
  }
  SetText(descripcionPalasInsuf, Label("label_insuf_shovel_digging"));
  SetText(comprarPalas, Label("label_buy_digging"));
}

void AncientEgypt::EstadoPanelComprarPalas(bool valor) {
  // Comes first because it also hides the overlay; run last, it would leave an open shop without
  // one.
  EstadoPanelPalasInsuficientes(false);
  Show(panelComprarPalas, valor);
  ShowOverlay(valor);
}

void AncientEgypt::CompraShovels(int id) {
  const ShovelPack* pack = FindShovelPack(id);
  DataInicialization* data = HouseData(*this);
  if (!pack || !data) return;
  // A reference to the balance itself, so the subtraction below changes the stored coins. Pack 6
  // costs 20 star coins: with 19 the purchase stops with nothing changed, with 20 it leaves 0 and
  // adds 10 premium shovels.
  std::int32_t& balance = pack->starCoins ? data->premiumCoins : DataInicialization::coins();
  if (balance < pack->price) {
    // The shop closes before the coin panel opens, since closing it switches the overlay off.
    EstadoPanelComprarPalas(false);
    EstadoPanelMonedasInsuficientes(true);
    return;
  }
  balance -= pack->price;
  (pack->starCoins ? data->palasPremium : data->palas) += pack->shovels;
  data->ActualizaStatsUI();
  EstadoPanelComprarPalas(false);
  ActualizaPalas();
}

void AncientEgypt::ActualizaPalas() {
  const DataInicialization* data = HouseData(*this);
  if (!data) return;
  SetText(coinSh, std::to_string(data->palas));
  SetText(coinShs, std::to_string(data->palas));
  SetText(cashSh, std::to_string(data->palasPremium));
  SetText(cashShs, std::to_string(data->palasPremium));
}

void AncientEgypt::InfoPanel(bool estado) {
  Show(infoPanel, estado);
  SetText(infoPremium, Label("premium_shovel_info"));
  SetText(infoNormal, Label("normal_shovel_info"));
}

void AncientEgypt::EstadoPanelExcabacion(bool estado) {
  DigArea::EstadoPanelExcabacion(estado);
  if (!estado) return;
  SetText(comprarText, Label("label_buy_digging"));
  SetText(comprarText2, Label("label_buy_digging"));
  SetText(botonSalirText, Label("label_exit_digging"));
}

// Relies on `PriceTest` having passed for the same shovel kind; there is no lower limit here, so
// an untested call could take the count below zero.
void AncientEgypt::TakePrice() {
  if (DataInicialization* data = HouseData(*this)) (tipoDePala ? data->palasPremium : data->palas) -= 1;
  ActualizaPalas();
  RefreshCounters();
}

void AncientEgypt::ShowDugPlot(DiggingPlot& plot) {
  DigArea::ShowDugPlot(plot);
  if (!CloudLandXActive()) plot.transform().SetLocalScale({0.6447406f, 0.6447406f, 0});
}

engine::Task AncientEgypt::Pay(DiggingPlot& plot) {
  // The upper bound is exclusive, giving 0 to 29. Likewise `Int(1, 5)` pays 1 to 4 coins or
  // points, and a premium shovel's `Int(1, 10)` pays 1 to 9 points.
  numeroRandom = RunRandom().Int(0, 30);
  Sonidos* sonidos = Sonidos::Find();
  switch (PrizeOfShovelDraw(numeroRandom, tipoDePala)) {
    case ShovelPrize::kCoins:
      plot.cantidadCoin = RunRandom().Int(1, 5);
      DataInicialization::coins() += plot.cantidadCoin;
      RefreshCounters();
      if (sonidos) sonidos->ReproduceSonidoCoin();
      ShowNotice(coin);
      break;
    case ShovelPrize::kExperience:
      plot.cantidadXP = tipoDePala ? RunRandom().Int(1, 10) : RunRandom().Int(1, 5);
      if (Experience* experience = engine::FindService<Experience>(*this))
        experience->ActualizaXP(plot.cantidadXP);
      RefreshCounters();
      if (sonidos) sonidos->ReproduceSonidoPoint();
      ShowNotice(xp);
      ShowTreasureNear(true);
      break;
    case ShovelPrize::kTreasure:
      // Draws index 1 to 50, so entry 0 is never delivered and the list needs at least 51 entries;
      // with a shorter one this draw delivers nothing.
      if (tesoros.size() >= 51) DeliverTreasure(tesoros[static_cast<std::size_t>(RunRandom().Int(1, 51))]);
      break;
    case ShovelPrize::kNothing:
      break;
  }
  // Makes this function a coroutine, as its `Task` result requires; it awaits nothing, so the
  // payment has no pause of its own.
  co_return;
}

void AncientEgypt::BeforeEndPanel() {
  Show(palaNormalSelected, false);
  Show(palaPremiumSelected, false);
}

void AncientEgypt::AfterEndPanel() {
  Show(selectionNormalButton, false);
  Show(selectionPremiumButton, false);
}

}  // namespace game
