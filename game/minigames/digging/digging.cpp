/*
 * Runs a visit to a dig area: a tap on a plot makes the pet walk there, dig and win coins,
 * experience or a treasure. DigArea holds the shared flow, and Digging and Volcano supply the
 * lists, the price and the payout. Each frame Update tests for arrival, moves the pet and reads
 * taps, while excaba carries a dig through its timed steps as a coroutine. The two halves meet in
 * target, plotAExcavar and the walking flags, which AcceptTap sets and ArrivalTest consumes. An
 * opening must parse the lists before plots are filled, and enough dug plots or treasures start
 * FinalizaExcavacion, which saves and shows the closing panel.
 */
#include "game/minigames/digging/digging.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time_state.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/run_random.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/minigames/digging/dig_lists.h"
#include "game/minigames/digging/dig_parts.h"
#include "game/online/social/get_gifts.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/shop/rewards.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Tests the whole parent chain, so an object that is itself switched on but sits under a hidden
// parent counts as not shown. A missing object also counts as not shown.
bool Shown(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.Get();
  return o && o->activeInHierarchy();
}

bool Arabic() {
  return CurrentLanguage::Get() == "Arabic";
}

void LayOut(const engine::Ref<engine::Text>& text) {
  if (engine::Text* t = text.Get()) ui::InicializarTextoMultilinea(*t, Arabic(), false, !Arabic());
}

// Gives null when the slot has no child called Tesoro or that child has no Image, so callers have
// to test the result.
engine::Image* SlotImage(const engine::GameObject& slot) {
  engine::Transform* tesoro = slot.transform().Find("Tesoro");
  return tesoro ? tesoro->gameObject().GetComponent<engine::Image>() : nullptr;
}

std::string PictureName(const engine::Image& image) {
  return image.sprite() ? image.sprite()->name() : std::string();
}

void ShowIcon(engine::Image& image, const Item& item, engine::Vector2 size, engine::Vector3 scale) {
  image.SetSprite(item.Sprite);
  if (auto* rect = image.gameObject().GetComponent<engine::RectTransform>()) rect->SetSizeDelta(size);
  image.transform().SetLocalScale(scale);
  image.gameObject().SetActive(true);
}

PetAnimationsManager* PetDriver() {
  return engine::FindObjectOfType<PetAnimationsManager>();
}

engine::Animator* PetMachine() {
  PetAnimationsManager* driver = PetDriver();
  return driver ? driver->MascotaAnimator.Get() : nullptr;
}

engine::GameObject* PetFigure() {
  return engine::Runtime::Current()->FindWithTag("Mascota");
}

// The place flags are kept exclusive: outDoor goes on and the other four go off together, so no
// earlier place stays marked as current.
void OutdoorPlaceFlags() {
  GameManager& game = GameManager::Current();
  game.outDoor = true;
  game.inDoor = game.enJardin = game.deCompras = game.enPesca = false;
}

}  // namespace

// Both bounds are inclusive: 59 still gives a coin, 60 to 149 give nothing, and 150 and above give
// experience.
PlotPrize PrizeOfLayoutDraw(int r) {
  if (r <= 59) return PlotPrize::kCoin;
  if (r >= 150) return PlotPrize::kExperience;
  return PlotPrize::kNothing;
}

std::string DigArea::Label(std::string_view key) {
  return CurrentLanguage::Table().getString(std::string(key));
}

void DigArea::Start() {
  Opening();
}

void DigArea::Opening() {}

// The area's own Opening has to call this before it uses tesoros or tesorosToCheck. listName
// serves only to name the lists in parsing and log messages. When CheckDigLists rejects the lists,
// the area ends up closed and the caller must test closedByLists before going on.
void DigArea::OpeningCommon(std::string_view treasureList, std::string_view weeklyList,
                            std::string_view listName) {
  colorBlanco = engine::Color(1, 1, 1, 1);
  tamanoSlot = {100, 100};
  escalaIconoSlot = {0.24f, 0.24f, 0.24f};
  tesoros = ParseItemList(treasureList, listName);
  tesorosToCheck = ParseItemList(weeklyList, std::string(listName) + "ToCheck");
  std::string line = "Los tesoros son ";
  for (std::int32_t t : tesoros) line += std::to_string(t) + " ";
  engine::Log::Info(line);
  const ListCheck check = CheckDigLists(tesoros, tesorosToCheck, tesorosEncontradosPanelExcavacion.size());
  if (!check.usable) CloseForLists(std::string(listName) + ": " + check.problem);
}

// Sets the flag that makes Update return at once, so a closed area neither walks the pet nor takes
// taps. The overlay is raised along with the message panel.
void DigArea::CloseForLists(const std::string& problem) {
  closedByLists = true;
  engine::Log::Error("The dig area cannot open: " + problem);
  Show(panelListasRotas, true);
  SetText(listasRotasText, Label("label_dig_area_closed"));
  ShowOverlay(true);
}

// Arrival is tested before the walk, so on the frame the pet arrives the flags are already cleared
// and it takes no further step.
void DigArea::Update() {
  if (closedByLists) return;
  ArrivalTest();
  AnalizaCaminado();
  TapHandling();
}

void DigArea::ArrivalTest() {
  // A target of exactly (0, 0, 0) means that no walk is pending. This keeps a pet standing near
  // the origin from starting a dig.
  if (target == engine::Vector3{0, 0, 0}) return;
  engine::GameObject* pet = PetFigure();
  // Arrival means coming within 0.8 units of the target, so the pet need not land on it exactly.
  // Without a pet the target stays set and the test is repeated next frame.
  if (!pet || engine::Vector3::Distance(pet->transform().position(), target) > 0.8f) return;
  caminandoDer = caminandoIzq = false;
  if (PetAnimationsManager* driver = PetDriver())
    driver->estaCaminandoDerecha = driver->estaCaminandoIzquierda = false;
  // Clearing the target right after the start is what keeps one tap to one dig; otherwise the next
  // frame would pass the distance test again.
  StartCoroutine(excaba(plotAExcavar));
  target = {0, 0, 0};
}

// Walks in a straight line at 3 units per second. With a frame of 0.02 s the limit is 0.06, so a
// remaining 0.6 is scaled by 0.1. A remainder within the limit is taken whole, which prevents
// overshooting and also means a zero length is never used as a divisor.
void DigArea::AnalizaCaminado() {
  if (!caminandoDer && !caminandoIzq) return;
  engine::GameObject* pet = PetFigure();
  if (!pet) return;
  const engine::Vector3 from = pet->transform().position();
  const engine::Vector2 to{target.x, target.y};
  engine::Vector2 step{to.x - from.x, to.y - from.y};
  const float most = 3 * engine::Time::deltaTime();
  if (const float length = step.Length(); length > most) step = step * (most / length);
  pet->transform().SetPosition({from.x + step.x, from.y + step.y, 0});
}

// Ignores taps while a dig is under way, while the area's panel blocker is visible or while the
// shared overlay is up. The first hit that carries the tag and a DiggingPlot settles the tap, and
// colliders behind it are not looked at.
void DigArea::TapHandling() {
  if (!puedeInteractuar || !engine::Input::GetMouseButtonDown(0) || Shown(imagenBloqueoExcabacion)) return;
  if (GetGifts* gifts = runtime()->FindObjectOfType<GetGifts>(); gifts && Shown(gifts->imagenBloqueadora))
    return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 at = camera->ScreenToWorldPoint(engine::Input::mousePosition());
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({at.x, at.y})) {
    if (!hit->gameObject().CompareTag("DiggingPlot")) continue;
    auto* plot = hit->gameObject().GetComponent<DiggingPlot>();
    if (!plot) continue;
    // The price is tested before the plot's enabled flag, so a player who cannot pay gets the
    // price panel even when tapping a plot already used.
    if (!PriceTest()) {
      OpenPricePanel();
    } else if (plot->enabled) {
      AcceptTap(*plot);
      TakePrice();
    }
    return;
  }
}

// Locks input until excaba unlocks it, and disables the plot so that it cannot be paid for twice.
// The count raised here is lowered at the end of excaba.
void DigArea::AcceptTap(DiggingPlot& plot) {
  puedeInteractuar = false;
  ++digsRunning_;
  const engine::Vector3 place = plot.transform().position();
  // The pet stops up and to the left of the plot instead of on it: a plot at (2, 1) gives a target
  // of (1.399, 1.918).
  target = place + engine::Vector3{-0.601f, 0.918f, 0};
  const engine::GameObject* pet = PetFigure();
  const float petX = pet ? pet->transform().position().x : 0;
  PetAnimationsManager* driver = PetDriver();
  if (place.x >= petX) {
    caminandoDer = true, caminandoIzq = false;
    if (driver) driver->estaCaminandoDerecha = true, driver->estaCaminandoIzquierda = false;
  }
  // Both tests include equality, so when the pet and the plot share the same x this second one
  // wins and the pet walks left.
  if (place.x <= petX) {
    caminandoIzq = true, caminandoDer = false;
    if (driver) driver->estaCaminandoIzquierda = true, driver->estaCaminandoDerecha = false;
  }
  plot.enabled = false;
  plotAExcavar = &plot;
}

// Each clod is switched off, moved and switched on again, so it appears at the new plot as a fresh
// activation even if it was still showing from the previous stroke. Indexes beyond the list are
// skipped.
void DigArea::ShowClods(std::initializer_list<int> clods, engine::Vector3 at) {
  for (int i : clods) {
    if (i >= static_cast<int>(tierrasExcavacion.size())) continue;
    if (engine::GameObject* clod = tierrasExcavacion[static_cast<std::size_t>(i)].Get()) {
      clod->SetActive(false);
      clod->transform().SetPosition(at);
      clod->SetActive(true);
    }
  }
}

// Plays four shovel strokes over about 2.9 seconds, then pays, refreshes the hints and saves. The
// plot comes as a Ref because it may be gone after a wait, in which case the payout is skipped but
// the save and the count still happen.
engine::Task DigArea::excaba(engine::Ref<DiggingPlot> plot) {
  GameManager::Current().enMinijuego = true;
  if (engine::Animator* machine = PetMachine()) {
    // Leftover walking triggers are reset first, since a trigger still pending could pull the
    // animator out of the digging state.
    for (const char* trigger : {"WalkingPet", "WalkingPetLeft", "MovingBody"}) machine->ResetTrigger(trigger);
    machine->SetTrigger("PetDigging");
  }
  co_await engine::WaitForSeconds(0.2f);
  Sonidos* sonidos = Sonidos::Find();
  const engine::Vector3 at = plot.Get() ? plot->transform().position() : engine::Vector3{0, 0, 0};
  if (sonidos) sonidos->ReproduceSonidoShovelDig();
  ShowClods({0, 2}, at);
  co_await engine::WaitForSeconds(0.8f);
  ShowClods({1, 3}, at);
  if (sonidos) sonidos->ReproduceSonidoShovelDig();
  co_await engine::WaitForSeconds(0.7f);
  ShowClods({0, 1}, at);
  if (sonidos) sonidos->ReproduceSonidoShovelDig();
  co_await engine::WaitForSeconds(0.6f);
  ShowClods({1, 3}, at);
  if (sonidos) sonidos->ReproduceSonidoShovelDig();
  co_await engine::WaitForSeconds(0.6f);
  // The animator is looked up again here because the waits above may have outlived the one found
  // at the start.
  if (engine::Animator* machine = PetMachine()) {
    machine->SetTrigger("MovingBody");
    machine->ResetTrigger("PetDigging");
  }
  if (DiggingPlot* dug = plot.Get()) {
    ShowDugPlot(*dug);
    // Input opens before Pay finishes, so a second dig can begin while an experience notice is
    // still up. That is why running digs are counted instead of held in a single flag.
    puedeInteractuar = true;
    ++totalPlotsExcavados;
    co_await Pay(*dug);
  }
  Hints();
  // Checked after Pay, since a treasure found by this very dig has to be included in
  // tesorosEncontrados.
  if (totalPlotsExcavados >= PlotsPerVisit() || tesorosEncontrados >= kTreasuresPerVisit)
    StartCoroutine(FinalizaExcavacion());
  if (DataInicialization* data = HouseData(*this)) data->GuardarJuego();
  // Comes last, after the payout and the save, so the dig counts as running until its result has
  // been handed to GuardarJuego.
  --digsRunning_;
}

// The new sprite is also the record that a plot has been dug: Hints compares against
// spriteYaExcavado to pass over such plots.
void DigArea::ShowDugPlot(DiggingPlot& plot) {
  if (auto* picture = plot.gameObject().GetComponent<engine::SpriteRenderer>()) {
    picture->SetSprite(spriteYaExcavado);
    picture->SetColor(colorBlanco);
  }
}

// Makes four random draws and reveals the hint, the first child, of each undug plot drawn. Draws
// may repeat or land on dug plots, so a call can reveal fewer than four. Indexing by the draw
// relies on Int leaving out its upper bound.
void DigArea::Hints() {
  if (plotsExcavacion.empty()) return;
  for (int draw = 0; draw < 4; ++draw) {
    numeroRandom = RunRandom().Int(0, static_cast<int>(plotsExcavacion.size()));
    engine::GameObject* plot = plotsExcavacion[static_cast<std::size_t>(numeroRandom)].Get();
    if (!plot) continue;
    const auto* picture = plot->GetComponent<engine::SpriteRenderer>();
    if (picture && picture->sprite() == spriteYaExcavado) continue;
    if (plot->transform().childCount() > 0) plot->transform().GetChild(0)->gameObject().SetActive(true);
  }
}

// The item's Inventory text decides which store receives it. Any other kind is put in none of the
// three, yet it still gets the reward panel, the count and the side column. An id missing from the
// catalogue returns early and does not count as found.
void DigArea::DeliverTreasure(int itemId) {
  Item* item = ItemDB::Catalogue().InitDatabaseItem(itemId);
  Rewards* rewards = runtime()->FindObjectOfType<Rewards>();
  if (!item) {
    engine::Log::Warning("The treasure " + std::to_string(itemId) +
                         " is not in the catalogue; it pays nothing");
    return;
  }
  if (rewards && item->ObjetoRoot()) rewards->InicializaPanelRewards(*item->ObjetoRoot());
  if (Inventario* inventario = runtime()->FindObjectOfType<Inventario>()) {
    const std::string& kind = item->Inventory;
    if (kind == "decoration" || kind == "decoration2") inventario->AddItemInventory(itemId);
    if (kind == "clothes" || kind == "clothes2") inventario->AddItemCloset(itemId);
    if (kind == "food" || kind == "food2") inventario->AddItemFood(itemId);
  }
  if (rewards) {
    SetText(rewards->descriptionRP, Label("label_got_treasure"));
    rewards->EstadoPanelRewards(true);
  }
  if (Sonidos* sonidos = Sonidos::Find()) sonidos->ReproduceSonidoTesoro();
  ++tesorosEncontrados;
  ShowOnSideColumn(*item);
}

// Fills the first free slot, where free means having exactly one child and still showing the
// placeholder picture. Replacing that picture is what marks the slot as taken for the next
// treasure.
void DigArea::ShowOnSideColumn(const Item& item) {
  for (const auto& ref : tesorosLateralesUI) {
    engine::GameObject* slot = ref.Get();
    if (!slot || slot->transform().childCount() != 1) continue;
    engine::Image* image = SlotImage(*slot);
    if (!image || PictureName(*image) != SidePlaceholderName()) continue;
    ShowIcon(*image, item, tamanoSlot, escalaIconoSlot);
    return;
  }
}

// Hiding first forces a new activation, so a notice still on screen from an earlier prize starts
// over.
void DigArea::ShowNotice(const engine::Ref<engine::GameObject>& notice) {
  Show(notice, false);
  Show(notice, true);
}

void DigArea::ShowTreasureNear(bool shown) {
  if (engine::GameObject* canvas = runtime()->FindWithTag("Canvas"))
    if (engine::Transform* near = canvas->transform().Find("TreasureNear"))
      near->gameObject().SetActive(shown);
}

// Reads the mark's own switch and ignores hidden parents, unlike Shown. A missing canvas or mark
// counts as inactive.
bool DigArea::CloudLandXActive() const {
  engine::GameObject* canvas = runtime()->FindWithTag("Canvas");
  engine::Transform* mark = canvas ? canvas->transform().Find("CloudLandX") : nullptr;
  return mark && mark->gameObject().activeSelf();
}

void DigArea::RefreshCounters() {
  if (DataInicialization* data = HouseData(*this)) data->ActualizaStatsUI();
}

void DigArea::ShowOverlay(bool shown) {
  if (GetGifts* gifts = runtime()->FindObjectOfType<GetGifts>()) gifts->SwitchImagenBloqueadora(shown);
}

// Saves before the first wait, so leaving during the two seconds ahead of the panel does not lose
// the visit. The rooms are captured first so that Guardar writes their current state.
engine::Task DigArea::FinalizaExcavacion() {
  ShowOverlay(true);
  BeforeEndPanel();
  if (DataInicialization* data = HouseData(*this)) {
    if (RoomSaveShare* share = engine::FindService<RoomSaveShare>(*this)) share->CaptureForSave(*data);
    data->Guardar();
  }
  co_await engine::WaitForSeconds(1.5f);
  ChecaTesorosEncontrados();
  co_await engine::WaitForSeconds(0.5f);
  Show(botonDig, false);
  Show(botonSalir, true);
  // Raised a second time because anything that ran during the waits may have lowered it.
  ShowOverlay(true);
  Show(panelExcavacion, true);
  Show(imagenBloqueadoraPanelExcavacionFinal, true);
  AfterEndPanel();
}

engine::Task DigArea::ChecaTesoros() {
  co_await engine::WaitForSeconds(OwnedCheckDelay());
  ChecaTesorosEncontrados();
}

bool DigArea::InventoryOccurrenceMarks(int item) const {
  return ItemDB::Catalogue().ChecaSiExisteEnDatabase(item);
}

// Marks the weekly treasures the player already owns, looking through the items, food and clothes
// lists and then rooms 1 to 10. Ids are written into the slots first because MarkSlot compares
// against them. The shorter of the two lists sets the limit, so with 5 slots and 4 ids the fifth
// slot is left alone.
void DigArea::ChecaTesorosEncontrados() {
  const std::size_t slots = std::min(tesorosEncontradosPanelExcavacion.size(), tesorosToCheck.size());
  for (std::size_t i = 0; i < slots; ++i)
    if (engine::GameObject* slot = tesorosEncontradosPanelExcavacion[i].Get())
      if (auto* prize = slot->transform().Find("Tesoro"))
        if (auto* id = prize->gameObject().GetComponent<DiggingPrizeSlot>()) id->itemID = tesorosToCheck[i];
  const DataInicialization* data = HouseData(*this);
  if (!data) return;
  const SAVEDATA& record = data->Progreso;
  for (std::size_t i = 0; i < slots; ++i) {
    const int item = tesorosToCheck[i];
    // A match in these three lists also has to pass InventoryOccurrenceMarks, which areas may
    // override; a match in a room marks the slot directly.
    for (const auto* list : {&record.misItems, &record.miComida, &record.miRopa})
      for (std::int32_t held : *list)
        if (held == item && InventoryOccurrenceMarks(item)) MarkSlot(static_cast<int>(i), item);
    for (int room = 1; room <= 10; ++room)
      if (const RoomLists* lists = record.Room(room))
        for (std::int32_t held : lists->Items)
          if (held == item) MarkSlot(static_cast<int>(i), item);
  }
  AfterOwnedCheck();
}

// Safe to repeat for the same item: once the icon replaces the placeholder, the picture name no
// longer matches and later calls return. A slot without a DiggingPrizeSlot is accepted, but one
// holding a different id is refused.
void DigArea::MarkSlot(int slot, int item) {
  engine::GameObject* object = tesorosEncontradosPanelExcavacion[static_cast<std::size_t>(slot)].Get();
  engine::Image* image = object ? SlotImage(*object) : nullptr;
  if (!image) return;
  const std::string shows = PictureName(*image);
  if (shows != PlaceholderName() && shows != "RareSlot_1") return;
  const auto* prize = image->gameObject().GetComponent<DiggingPrizeSlot>();
  if (prize && prize->itemID != item) return;
  if (const Item* built = ItemDB::Catalogue().InitDatabaseItem(item))
    ShowIcon(*image, *built, tamanoSlot, escalaIconoSlot);
}

// The panel and its blocker move together, and TapHandling tests the blocker, so plots cannot be
// tapped while the panel is open.
void DigArea::EstadoPanelExcabacion(bool _estado) {
  Show(panelExcavacion, _estado);
  Show(imagenBloqueoExcabacion, _estado);
}

// Closing returns before the texts are touched, so labels are looked up just when the panel opens.
void DigArea::EstadoPanelMonedasInsuficientes(bool _estado) {
  Show(panelMonedasInsuficientes, _estado);
  ShowOverlay(_estado);
  if (!_estado) return;
  LayOut(monedasInsuficientesExcavar);
  SetText(monedasInsuficientesExcavar, Label("label_insuf_coins_digging"));
  SetText(botonSalirMonedasEscavar, Label("label_exit_digging"));
}

// The price is taken at the tap but the prize is saved at the end of excaba, so leaving in between
// would cut the payout off. The player has to press Exit again once the dig is over.
void DigArea::SalirAlMapaTesoro() {
  if (DigRunning()) {
    engine::Log::Info("The dig has not been saved yet; Exit waits for it");
    return;
  }
  OutdoorPlaceFlags();
  GameManager::Current().enMinijuego = false;
  runtime()->LoadScene(scenes::kTreasureMap);
}

bool DigArea::CheckExistentTreasure(int _tesoro) const {
  return std::find(tesorosToCheck.begin(), tesorosToCheck.end(), _tesoro) != tesorosToCheck.end();
}

std::string DigArea::GetDataValue(const std::string& data, const std::string& index) {
  // The namespace must be spelled out, or the call would find this member instead of the free
  // function. A missing field comes back as empty text.
  return game::GetDataValue(data, index).value_or("");
}

// The coin area.

std::string_view Digging::TreasureList() const {
  return DataTables::Current().tesoros;
}

std::string_view Digging::WeeklyList() const {
  return DataTables::Current().tesorosToCheck;
}

// The early return leaves plots unfilled and input locked when the lists are unusable. Plots get
// their ordinary prizes before treasures are placed, because a treasure has to overwrite the hint
// picture chosen in the first pass.
void Digging::Opening() {
  OutdoorPlaceFlags();
  GameManager::Current().enMinijuego = true;
  OpeningCommon(TreasureList(), WeeklyList(),
                TitleKey() == "label_volcano_digging" ? "volcano" : "lostForest");
  GameManager::Current().yaSaludo = true;
  scriptManager = SceneRegistry(*this);
  if (closedByLists) return;
  puedeInteractuar = true;
  InicializaPlotsExcabacion();
  SpawneaCuatroTesoros();
  if (scriptManager.Get()) EstadoPanelExcabacion(true);
  StartCoroutine(ChecaTesoros());
  if (Inventario* inventario = runtime()->FindObjectOfType<Inventario>()) inventario->InitializePagination();
}

// Draws one prize per plot. For example, a draw of 30 makes it a coin plot with the correct hint,
// while 100 leaves it empty with the incorrect hint.
void Digging::InicializaPlotsExcabacion() {
  for (const auto& ref : plotsExcavacion) {
    engine::GameObject* object = ref.Get();
    DiggingPlot* plot = object ? object->GetComponent<DiggingPlot>() : nullptr;
    if (!plot) continue;
    numeroRandom = RunRandom().Int(1, 200);
    const PlotPrize prize = PrizeOfLayoutDraw(numeroRandom);
    if (prize == PlotPrize::kCoin) plot->esDeCoin = true, plot->cantidadCoin = RunRandom().Int(1, 10);
    if (prize == PlotPrize::kExperience) plot->esDeXP = true, plot->cantidadXP = RunRandom().Int(1, 10);
    if (object->transform().childCount() == 0) continue;
    if (auto* hint = object->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>())
      hint->SetSprite(prize == PlotPrize::kNothing ? diggingHintIncorrect : diggingHintCorrect);
  }
}

// Adds treasures on top of the first layout, so a plot may pay coins or experience and a treasure
// as well. Draws are independent: a plot drawn twice keeps the later id, and the visit then has
// fewer than four treasure plots. The size test covers the highest list index used, 50.
void Digging::SpawneaCuatroTesoros() {
  if (plotsExcavacion.empty() || tesoros.size() < 51) return;
  for (int draw = 0; draw < kTreasuresPerVisit; ++draw) {
    numeroRandomPlotATesorar = RunRandom().Int(0, static_cast<int>(plotsExcavacion.size()));
    numeroRandom = RunRandom().Int(1, 51);
    engine::GameObject* object = plotsExcavacion[static_cast<std::size_t>(numeroRandomPlotATesorar)].Get();
    DiggingPlot* plot = object ? object->GetComponent<DiggingPlot>() : nullptr;
    if (!plot) continue;
    plot->esTesoro = true;
    plot->tesoroID = tesoros[static_cast<std::size_t>(numeroRandom)];
    if (object->transform().childCount() > 0)
      if (auto* hint = object->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>())
        hint->SetSprite(diggingHintCorrect);
  }
}

// Whole coins above 14 means at least 15, which is the amount TakePrice removes: 15 coins allow
// one dig and leave 0, while 14 are refused.
bool Digging::AnalizaCoinsParaExcabar() const {
  const std::int32_t coins = DataInicialization::coins();
  return coins > 0 && coins > 14;
}

void Digging::TakePrice() {
  DataInicialization::coins() -= 15;
  RefreshCounters();
}

// Coins and experience are credited before any wait, so the notice's timing cannot affect them.
// Experience holds the coroutine for 3.3 seconds, which delays the treasure, the save and the end
// of the dig.
engine::Task Digging::Pay(DiggingPlot& plot) {
  engine::Ref<DiggingPlot> kept = &plot;
  Sonidos* sonidos = Sonidos::Find();
  if (plot.esDeCoin) {
    DataInicialization::coins() += plot.cantidadCoin;
    RefreshCounters();
    if (sonidos) sonidos->ReproduceSonidoCoin();
    ShowNotice(coin);
  }
  if (plot.esDeXP) {
    if (Experience* experience = engine::FindService<Experience>(*this))
      experience->ActualizaXP(plot.cantidadXP);
    RefreshCounters();
    if (sonidos) sonidos->ReproduceSonidoPoint();
    ShowNotice(xp);
    ShowTreasureNear(true);
    co_await engine::WaitForSeconds(3.3f);
    ShowTreasureNear(false);
  }
  // The plot may have been destroyed during the wait, so it is reached through the Ref here and
  // not through the parameter.
  if (DiggingPlot* still = kept.Get(); still && still->esTesoro) DeliverTreasure(still->tesoroID);
}

void Digging::EstadoPanelExcabacion(bool _estado) {
  DigArea::EstadoPanelExcabacion(_estado);
  if (!_estado) return;
  SetText(textoLostForest, Label(TitleKey()));
  SetText(tituloCanvasLostForest, Label(TitleKey()));
  SetText(treasuresFoundText, Label("label_treasures_found"));
  SetText(weeklyTreasureText, Label("label_weekly_treasure"));
  SetText(botonExcavarText, Label("label_dig"));
  SetText(botonSalirText, Label("label_exit_digging"));
}

// The volcano.

std::string_view Volcano::TreasureList() const {
  return DataTables::Current().tesorosVolcano;
}

std::string_view Volcano::WeeklyList() const {
  return DataTables::Current().tesorosVolcanoToCheck;
}

// Without house data the answer is no, so a missing record reads as being unable to pay. The price
// here is one premium coin, where the coin area takes 15 ordinary ones.
bool Volcano::AnalizaCoinsParaExcabar() const {
  const DataInicialization* data = HouseData(*this);
  return data && data->premiumCoins > 0;
}

void Volcano::TakePrice() {
  if (DataInicialization* data = HouseData(*this)) data->premiumCoins -= 1;
  RefreshCounters();
}

// Unlike the base rule, an item not yet in the database is no reason to skip it: it is built on
// the spot and the match counts. Should the build yield nothing, MarkSlot still leaves the slot
// unchanged.
bool Volcano::InventoryOccurrenceMarks(int item) const {
  if (!ItemDB::Catalogue().ChecaSiExisteEnDatabase(item)) ItemDB::Catalogue().InitDatabaseItem(item);
  return true;
}

}  // namespace game
