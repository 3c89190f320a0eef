/*
 * Runs a daily prize wheel from button press to payout. Start repairs the stored date, refreshes
 * the day counter and lets ChecaTiempoRuleta decide whether the button unlocks. TurnWheel fixes
 * the result at once by choosing a final angle, Update plays the turn, and on its last frame
 * GiveAwardByAngle turns the resting angle back into a prize. The reward methods then pay, save
 * and call SeteaContador, which closes a finished cycle. The parts meet in DiaRuleta, the stored
 * spin count, and in startAngle, which is both the last resting place and the key to the prize.
 */
#include "game/shop/fortune_wheel.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/assets/package_cache.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/platform/local_clock.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/time/time_state.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/network_time.h"
#include "game/core/state/run_random.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"

namespace game {
namespace {

using namespace std::chrono;
using engine::assets::AssetKind;

const engine::Color kGrey = engine::Color::FromBytes(133, 133, 133, 255);
const engine::Color kWhite = engine::Color::FromBytes(255, 255, 255, 255);

struct SectorRow {
  int restingAngle;
  WheelPrize prize;
};
// Each angle is the negative of an entry in kWheelSectors, and each row fills just one of the two
// amounts, coins first and premiumCoins second. A sector changed in one table must be changed in
// the other, or the lookup finds no prize.
constexpr SectorRow kSectorTable[] = {
    {-18, {1000, 0}}, {-54, {0, 6}},     {-90, {200, 0}},   {-126, {0, 3}},   {-162, {600, 0}},
    {-198, {0, 5}},   {-234, {3000, 0}}, {-270, {1500, 0}}, {-306, {350, 0}}, {-342, {0, 1}},
};
constexpr int kExtraPrizeAngle = -54;

// Reads count decimal digits from position at, so "20" goes 2, then 2 * 10 + 0 = 20. The caller
// must make sure that at + count lies within the text, as no length is tested here. On false,
// value may hold a partial number.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

// The item's picture from its template, at its purchase icon size; none when the catalogue lacks it.
void ShowItemPicture(const engine::Ref<engine::Image>& target, int id) {
  engine::Image* image = target.Get();
  if (!image) return;
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
  const engine::GameObject* root = item ? item->ObjetoRoot() : nullptr;
  const ObjetoInfo* info = root ? root->GetComponent<ObjetoInfo>() : nullptr;
  // The template's shop picture, else the catalogue's pictures of the item.
  std::shared_ptr<engine::Sprite> sprite = info ? info->spriteItem : nullptr;
  // The template's own picture wins, then the item's SpriteItem, then its Sprite.
  if (!sprite && item) sprite = item->SpriteItem ? item->SpriteItem : item->Sprite;
  if (!sprite) {
    engine::Log::Warning("daily wheel: the catalogue has no picture of prize " + std::to_string(id));
    // Clearing the sprite as well as disabling the image keeps the picture of an earlier prize
    // from coming back when the image is enabled again.
    image->SetSprite(nullptr);
    image->SetEnabled(false);
    return;
  }
  image->SetEnabled(true);
  image->SetSprite(std::move(sprite));
  // Without a positive width in the template the rectangle keeps the size it already has.
  if (auto* rect = image->rectTransform(); rect && info && info->medidaIconoCompraX > 0)
    rect->SetSizeDelta(
        {static_cast<float>(info->medidaIconoCompraX), static_cast<float>(info->medidaIconoCompraY)});
}

}  // namespace

// Matches whole degrees exactly, with no tolerance: -54 gives 6 premium coins, -55 gives nothing.
std::optional<WheelPrize> WheelPrizeAt(int restingAngle) {
  for (const SectorRow& row : kSectorTable)
    if (row.restingAngle == restingAngle) return row.prize;
  return std::nullopt;
}

// Starts and ends with zero slope, so the wheel speeds up and slows down gently. At t = 0.5 it
// gives 0.125 * (0.5 * (3 - 15) + 10) = 0.5. The input is not clamped, so the caller must keep t
// within 0 and 1.
float Smootherstep(float t) {
  return t * t * t * (t * (6 * t - 15) + 10);
}

std::optional<engine::text::LocalTime> ParseWheelDate(std::string_view text) {
  // The length test comes first because the fixed positions read after it, here and in Digits,
  // rely on exactly 19 characters.
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (!Digits(text, 0, 2, day) || !Digits(text, 3, 2, month) || !Digits(text, 6, 4, year) ||
      !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
    return std::nullopt;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // ok() refuses days the calendar lacks, such as 31/02, which the digit checks alone let through.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

// ParseWheelDate accepts only this layout, so the two must change together, or each stored spin
// would later read as the default date.
std::string WheelDateText(engine::text::LocalTime time) {
  return engine::text::FormatDateTime(time, "dd/MM/yyyy HH:mm:ss", engine::text::Culture::Invariant());
}

void FortuneWheelManagerX::Awake() {
  if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
  SetShown(interrog, true);
}

void FortuneWheelManagerX::Start() {
  // Filling an empty date first means that the warning below is kept for text that is present but
  // unreadable.
  SeteaFechaVacia();
  // An older or altered save's last spin that does not read counts as the default date.
  if (DataInicialization* data = HouseData(*this); data && !ParseWheelDate(data->FechaUltimoGiroRuleta)) {
    engine::Log::Warning("daily wheel: the stored last spin \"" + data->FechaUltimoGiroRuleta +
                         "\" is not a date; the default date counts");
    data->FechaUltimoGiroRuleta = std::string(kDefaultWheelDate);
  }
  SeteaContador();
  if (engine::Image* image = rewardImg.Get()) {
    const ItemDB::PackageHandle& banner = ItemDB::bannerImg();
    // A missing package, a missing entry and bytes that do not decode all end in the warning
    // below, and the image keeps the sprite it had.
    const auto found = banner ? banner->Find("WeeklyPrize", AssetKind::kTexture) : std::nullopt;
    auto texture = found ? engine::Texture::FromImageBytes("WeeklyPrize", found->bytes) : nullptr;
    if (texture)
      image->SetSprite(engine::Sprite::Create(std::move(texture), engine::Rect{0, 0, 86, 82}, {0.5f, 0.5f}));
    else
      engine::Log::Warning("daily wheel: the banner package holds no \"WeeklyPrize\" picture");
  }
  SetShown(interrog, true);
  SetShown(coinsPrize, false);
  SetShown(premiumCoinsPrize, false);
  Lock();
  // The check comes last and starts from a locked button, so the wheel can be turned only after
  // both clocks have agreed.
  ChecaTiempoRuleta();
}

void FortuneWheelManagerX::SeteaFechaVacia() {
  if (DataInicialization* data = HouseData(*this); data && data->FechaUltimoGiroRuleta.empty())
    data->FechaUltimoGiroRuleta = std::string(kDefaultWheelDate);
}

// The default is dereferenced without a test, so kDefaultWheelDate must stay readable by
// ParseWheelDate.
engine::text::LocalTime FortuneWheelManagerX::LastSpin() const {
  const DataInicialization* data = HouseData(*this);
  const auto last = data ? ParseWheelDate(data->FechaUltimoGiroRuleta) : std::nullopt;
  return last ? *last : *ParseWheelDate(kDefaultWheelDate);
}

// Changes only the button and its tint; puedeGirar, which TurnWheel tests, is set separately by
// the callers.
void FortuneWheelManagerX::Lock() {
  if (engine::Button* button = TurnButton.Get()) {
    button->SetInteractable(false);
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetColor(kGrey);
  }
}

void FortuneWheelManagerX::Unlock() {
  if (engine::Button* button = TurnButton.Get()) {
    button->SetInteractable(true);
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetColor(kWhite);
  }
}

// Also decides the label: Update and ChecaHoras show "Now!" when this is true. A missing button
// counts as locked.
bool FortuneWheelManagerX::Interactable() const {
  const engine::Button* button = TurnButton.Get();
  return button && button->interactable();
}

void FortuneWheelManagerX::ChecaTiempoRuleta() {
  Lock();
  const engine::text::LocalTime due = LastSpin() + days(1);
  // The device clock is asked first, so no network read is made before a day has passed. A last
  // spin at 10/09/2020 03:12:39 is due at 11/09/2020 03:12:39, and that exact second still counts
  // as too early.
  if (engine::LocalClock::LocalNow() <= due) return;
  // The one bounded read: a dead or slow page is a transport failure, and the wheel stays locked.
  const NetworkTimeReading reading = ReadNetworkTime();
  if (!reading.time) {
    engine::Log::Warning("daily wheel: no network time (" + reading.failure + "); the wheel stays locked");
    return;
  }
  // A time that came with any status other than 200 is not used, and the wheel stays locked.
  if (reading.status != 200) {
    engine::Log::Info("daily wheel: the network time page answered " + std::to_string(reading.status));
    return;
  }
  tiempoReal = *reading.time;
  puedeGirar = tiempoReal > due;
  if (puedeGirar) Unlock();
}

void FortuneWheelManagerX::ChecaHoras() {
  const DataInicialization* data = HouseData(*this);
  // A count of 7 means the coming spin is the eighth, the one that can win the extra prize, so its
  // picture replaces the coins on that sector.
  const bool extraOnShow = data && data->DiaRuleta == 7;
  SetShown(premioCambiable, extraOnShow);
  SetShown(coinCambiable, !extraOnShow);
  SetShown(coinsCambiables, !extraOnShow);
  if (extraOnShow)
    if (engine::GameObject* picture = premioCambiable.Get())
      ShowItemPicture(picture->GetComponent<engine::Image>(), GameManager::Current().dwPE);
  // The minutes are taken from the whole span and then cut to the hour: 5 h 30 min 20 s is 330
  // minutes, 330 % 60 = 30, shown as "5 hrs, 30 min".
  const seconds remaining = duration_cast<seconds>(LastSpin() + days(1) - engine::LocalClock::LocalNow());
  const auto hoursPart = duration_cast<hours>(remaining).count() % 24;
  const auto minutesPart = duration_cast<minutes>(remaining).count() % 60;
  spinTimer = "Next Spin: " + std::to_string(hoursPart) + " hrs, " + std::to_string(minutesPart) + " min";
  SetText(nextSpin, Interactable() ? "Next Spin: Now!" : spinTimer);
}

void FortuneWheelManagerX::SeteaContador() {
  DataInicialization* data = HouseData(*this);
  if (!data) return;
  // Keeps the count from before a possible reset; GiveAwardByAngle later needs to see the 8 here.
  DiaAnterior = data->DiaRuleta;
  ChecaHoras();
  // Counts 0 to 7 index kWheelCounterFill, which has eight entries, so a negative count must leave
  // before the lookup.
  if (data->DiaRuleta < 0) return;
  if (data->DiaRuleta <= 7) {
    if (engine::Image* bar = imgFillDays.Get()) bar->SetFillAmount(kWheelCounterFill[data->DiaRuleta]);
    return;
  }
  // A count of 8 or more ends the cycle: the bar empties and both counters go to 0. DiaAnterior 8
  // with DiaActual 0 is the mark of a cycle that has just closed.
  if (engine::Image* bar = imgFillDays.Get()) bar->SetFillAmount(0);
  data->DiaRuleta = 0;
  DiaActual = 0;
}

// Uses up the day's spin before the face moves: the date is stored, the count raised and the
// button locked here, while the prize is paid by Update when the turn ends. Without house data it
// returns before changing anything.
void FortuneWheelManagerX::TurnWheel() {
  if (!puedeGirar) return;
  DataInicialization* data = HouseData(*this);
  if (!data) return;
  FechaPrimerGiro = engine::LocalClock::LocalNow();
  SetText(nextSpin, "Next Spin: Calculating...");
  data->FechaUltimoGiroRuleta = WheelDateText(FechaPrimerGiro);
  currentLerpRotationTime = 0;
  sectorsAngles = kWheelSectors;
  // value_or receives a finished value, so a random number is drawn even when nextSector is set.
  // The result indexes sectorsAngles and must stay within 0 and 9.
  const int drawn = nextSector.value_or(RunRandom().Int(0, static_cast<int>(sectorsAngles.size())));
  nextSector.reset();
  isStarted = true;
  // The 1800 adds five full turns, which do not alter the resting place: sector 54 gives -1854,
  // and -1854 + 1800 = -54.
  finalAngle = -(sectorsAngles[static_cast<std::size_t>(drawn)] + 1800);
  data->DiaRuleta += 1;
  DiaActual = data->DiaRuleta;
  Lock();
  puedeGirar = false;
}

void FortuneWheelManagerX::Update() {
  if (Interactable()) SetText(nextSpin, "Next Spin: Now!");
  if (!isStarted) return;
  currentLerpRotationTime += engine::Time::deltaTime();
  // Clamping the time to the full length makes the ease end at exactly 1 however long the last
  // frame was. Clearing isStarted here makes the prize fall due once per spin.
  if (currentLerpRotationTime > kWheelTurnSeconds) {
    currentLerpRotationTime = kWheelTurnSeconds;
    isStarted = false;
    // fmod keeps the sign, so -1854 becomes -54, the form used in kSectorTable. This must precede
    // GiveAwardByAngle, which reads startAngle, and it is also where the next turn begins.
    startAngle = std::fmod(finalAngle, 360.0f);
    GiveAwardByAngle();
    StartCoroutine(HideCoinsDelta());
  }
  // The factor 0.25 is 1 / kWheelTurnSeconds and must change with it. Two seconds into a turn from
  // 0 to -1854, s is 0.5 and the angle -927.
  const float s = Smootherstep(currentLerpRotationTime * 0.25f);
  // On the last frame the face rests at the final angle, the same place as the remainder.
  const float angle = isStarted ? startAngle + (finalAngle - startAngle) * s : finalAngle;
  if (engine::GameObject* face = Circle.Get()) face->transform().SetLocalEulerAngles({0, 0, angle});
}

void FortuneWheelManagerX::GiveAwardByAngle() {
  // The angles are whole numbers that a float holds exactly, so the cast loses nothing.
  const int resting = static_cast<int>(startAngle);
  const std::optional<WheelPrize> prize = WheelPrizeAt(resting);
  if (!prize) {
    engine::Log::Error("daily wheel: no sector rests at " + std::to_string(resting));
    return;
  }
  if (prize->coins > 0) return RewardCoins(prize->coins);
  RewardPremiumCoins(prize->premiumCoins);
  // Runs after RewardPremiumCoins because SeteaContador, called in there, sets both values. On the
  // eighth spin DiaAnterior becomes 8 and DiaActual 0; on a third spin they are both 3 and nothing
  // is added.
  if (resting == kExtraPrizeAngle && DiaAnterior == 8 && DiaActual == 0)
    AnadirPremioExtra(GameManager::Current().dwPE);
}

void FortuneWheelManagerX::RewardCoins(int awardCoins) {
  DataInicialization* data = HouseData(*this);
  if (!data) return;
  DataInicialization::coins() += awardCoins;
  data->ActualizaStatsUI();
  SetText(coinsPrizeText, std::to_string(awardCoins));
  SetShown(interrog, false);
  SetShown(coinsPrize, true);
  SetShown(premiumCoinsPrize, false);
  // Must come before SeteaContador, which puts the count back to 0 and would hide that this was
  // the eighth spin.
  if (data->DiaRuleta > 7) EntregaPremioSemanal(GameManager::Current().dwPz);
  data->GuardarJuego();
  SeteaContador();
  ChecaHoras();
}

// Follows the same order as RewardCoins, but adds to the premiumCoins of this data object and
// shows the other display.
void FortuneWheelManagerX::RewardPremiumCoins(int awardCoins) {
  DataInicialization* data = HouseData(*this);
  if (!data) return;
  data->premiumCoins += awardCoins;
  data->ActualizaStatsUI();
  SetText(premiumCoinsPrizeText, std::to_string(awardCoins));
  SetShown(interrog, false);
  SetShown(premiumCoinsPrize, true);
  SetShown(coinsPrize, false);
  if (data->DiaRuleta > 7) EntregaPremioSemanal(GameManager::Current().dwPz);
  data->GuardarJuego();
  SeteaContador();
  ChecaHoras();
}

bool FortuneWheelManagerX::Deliver(int id) {
  const DataValues* values = SceneManager(*this, &ScriptManager::dataValues);
  // The room opens before the catalogue is consulted, so it stays unlocked even if the delivery
  // below returns false.
  if (values && id == values->volcanoRoom) GameManager::Current().isLavaRoomUnlocked = true;
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
  Inventario* inventory = SceneManager(*this, &ScriptManager::inventory);
  if (!item || !inventory) {
    engine::Log::Warning("daily wheel: prize " + std::to_string(id) +
                         " is not in the catalogue; not delivered");
    return false;
  }
  const std::string& kind = item->Inventory;
  // Each kind has a second spelling ending in 2 that goes to the same store; a kind outside these
  // pairs is not delivered.
  if (kind == "decoration" || kind == "decoration2") {
    inventory->AddItemInventory(id);
  } else if (kind == "food" || kind == "food2") {
    inventory->AddItemFood(id);
  } else if (kind == "clothes" || kind == "clothes2") {
    inventory->AddItemCloset(id);
  } else {
    engine::Log::Warning("daily wheel: prize " + std::to_string(id) +
                         " has no inventory kind; not delivered");
    return false;
  }
  return true;
}

// The panel opens before the delivery is tried, so it shows even when Deliver fails; only a
// delivered item is saved here. The picture comes from dwPz, not from id, so callers must pass
// that same value.
void FortuneWheelManagerX::EntregaPremioSemanal(int id) {
  EstadoPanelReward(true);
  SetText(rewardDescription, CurrentLanguage::Table().getString("label_got_weekly_reward"));
  ShowItemPicture(rewardPanelImg, GameManager::Current().dwPz);
  if (!Deliver(id)) return;
  if (DataInicialization* data = HouseData(*this)) data->GuardarJuego();
}

void FortuneWheelManagerX::AnadirPremioExtra(int id) {
  SetShown(panelRewardExtra, true);
  if (Deliver(id))
    if (DataInicialization* data = HouseData(*this)) data->GuardarJuego();
  // The panel says what came even when the item could not be delivered; its picture is then empty.
  SetText(rewardExtraDescription, CurrentLanguage::Table().getString("label_got_weekly_reward"));
  ShowItemPicture(rewardExtraPanelImg, GameManager::Current().dwPE);
}

// The blocker follows the panel both ways, so closing the panel also frees the screen behind it.
void FortuneWheelManagerX::EstadoPanelReward(bool estado) {
  SetShown(panelReward, estado);
  SetShown(imagenBloqueoReward, estado);
}

engine::Task FortuneWheelManagerX::HideCoinsDelta() {
  co_await engine::WaitForSeconds(1);
  // The reference is looked up after the wait, since the text may have gone during that second.
  if (engine::Text* text = CoinsDeltaText.Get()) text->gameObject().SetActive(false);
}

// The wheel panel closes whether or not the purchase panel took the offer; a refusal only leaves a
// warning in the log.
void FortuneWheelManagerX::BuyWPrize() {
  PurchasePanel* panel = engine::FindService<PurchasePanel>(*this);
  if (!panel || !panel->CompraObjetoCookie(GameManager::Current().dwPz))
    engine::Log::Warning("daily wheel: the purchase panel cannot offer the weekly prize");
  gameObject().SetActive(false);
  SetShown(imagenBloqueoReward, false);
}

}  // namespace game
