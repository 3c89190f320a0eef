/*
 * Switches limited-time offers between on sale and sold out by the network date, and writes the
 * countdown texts. The shop offer checks the date repeatedly until its last day; the countdown
 * offer reads it once at its start, then steps a clock held in the run state and tests clock and
 * date at every update. Both look for their item among the floor's placed objects when they need
 * it, so an offer may start before the floor has placed anything. The tag for the time left in the
 * day uses the device clock alone.
 */
#include "game/shop/limited_items.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/local_clock.h"
#include "engine/time/time_state.h"
#include "engine/ui/text.h"
#include "game/core/state/network_time.h"
#include "game/core/state/run_state.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/shop/load_shop.h"

namespace game {
namespace {

using namespace std::chrono;

constexpr float kFirstCheck = 1, kCheckPeriod = 60;

// Takes decimal digits only, so a sign or a space fails. It does not check bounds: the caller must
// have tested the length first, as ParseOfferDay does.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

std::optional<local_days> ParseOfferDay(std::string_view text) {
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
  int month = 0, day = 0, year = 0;
  if (!Digits(text, 0, 2, month) || !Digits(text, 3, 2, day) || !Digits(text, 6, 4, year))
    return std::nullopt;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // Digits alone do not make a date: "02/30/2027" passes the reads above and is refused here, as
  // is month 00 or 13.
  if (!date.ok()) return std::nullopt;
  return local_days(date);
}

engine::GameObject* LimitedOffer::ItemObject() {
  // An itemId of 0 means there is nothing to look up. A miss is not remembered, so a later call
  // searches again once the floor has placed its items.
  if (Item.Get() || itemId == 0) return Item.Get();
  engine::Runtime* world = runtime();
  engine::GameObject* container = world ? world->FindWithTag(kRoomItemContainerTag) : nullptr;
  // Only direct children are searched, and the loop goes on after a match, so the last living copy
  // with this ID is the one kept.
  for (int i = 0; container && i < container->transform().childCount(); ++i) {
    engine::GameObject& placed = container->transform().GetChild(i)->gameObject();
    if (const auto* info = placed.GetComponent<ObjetoInfo>(); info && info->ID == itemId && placed.IsAlive())
      Item = &placed;
  }
  return Item.Get();
}

// The floor's tags stand in the item's column, under it; one wider than this off belongs to a neighbour.
engine::GameObject* LimitedOffer::PriceTagObject() {
  if (priceTag_.Get() || itemId == 0) return priceTag_.Get();
  constexpr float kSameColumn = 0.5f;
  const engine::GameObject* item = ItemObject();
  engine::Runtime* world = runtime();
  engine::GameObject* canvas = item && world ? world->Find("CanvasPrices") : nullptr;
  const engine::Vector3 at = item ? item->transform().position() : engine::Vector3{};
  float nearest = kSameColumn;
  for (int i = 0; canvas && i < canvas->transform().childCount(); ++i) {
    engine::GameObject& tag = canvas->transform().GetChild(i)->gameObject();
    // The floor marks the tags it placed; the two templates beside them carry no mark.
    if (!tag.GetComponent<PriceTag>() || !tag.CompareTag("Purchaser")) continue;
    const engine::Vector3 p = tag.transform().position();
    // Keeps the closest tag below the item, tightening `nearest` at each hit. With the item at x =
    // -3.6, a tag at -3.2 (0.4 off) is taken and then replaced by one at -3.5 (0.1 off), while one
    // at -3.0 (0.6 off) does not qualify.
    if (p.y < at.y && std::abs(p.x - at.x) < nearest) nearest = std::abs(p.x - at.x), priceTag_ = &tag;
  }
  return priceTag_.Get();
}

void LimitedOffer::SetItemShown(bool shown) {
  SetShown(ItemObject(), shown);
  SetShown(PriceTagObject(), shown);
}

void LimitedOffer::ShowSoldOut() {
  SetShown(EtiquetaSold.Get(), true);
  SetShown(Etiqueta.Get(), false);
  SetItemShown(false);
}

std::optional<local_days> LimitedOffer::ReadNetworkDate(engine::text::LocalTime& time) {
  // The one bounded read; a dead or slow page is a transport failure that keeps the offer as it is.
  const NetworkTimeReading reading = ReadNetworkTime();
  if (!reading.time) {
    engine::Log::Warning("limited offer: no network time (" + reading.failure + ")");
    return std::nullopt;
  }
  if (reading.status != 200) return std::nullopt;
  // Written only on success, so a failed read leaves the caller's time untouched.
  time = *reading.time;
  return floor<days>(*reading.time);
}

bool LimitedOffer::ReadDays(local_days& first, local_days& last) const {
  const auto firstDay = ParseOfferDay(diaInicial), lastDay = ParseOfferDay(diaFinal);
  if (!firstDay || !lastDay) {
    engine::Log::Warning("limited offer: its days \"" + diaInicial + "\" to \"" + diaFinal +
                         "\" do not read");
    return false;
  }
  first = *firstDay;
  last = *lastDay;
  return true;
}

void LimitedItemsShop::Start() {
  // The repeating call holds a Ref instead of `this`, so a check that comes after the component is
  // gone does nothing.
  engine::Ref<LimitedItemsShop> self = this;
  InvokeRepeating(
      [self] {
        if (LimitedItemsShop* shop = self.Get()) shop->CheckState();
      },
      kFirstCheck, kCheckPeriod);
}

// With the days 12/20/2026 and 12/20/2027, a check on the first shows the item, one on a day
// between changes nothing, and one from 12/20/2027 on sells out and ends the checks. Without a
// date or readable days the objects stay as they are until the next check.
void LimitedItemsShop::CheckState() {
  if (done_) return;
  const std::optional<local_days> date = ReadNetworkDate(tiempo);
  if (!date) return;
  tiempoEvolving = *date;
  local_days first, last;
  if (!ReadDays(first, last)) return;
  if (*date == first) {
    SetItemShown(true);
    SetShown(Etiqueta.Get(), true);
  }
  if (*date >= last) {
    ShowSoldOut();
    done_ = true;
    CancelInvoke();
    if (engine::Runtime* world = runtime()) world->Destroy(*this);
  }
}

CountdownClock& SharedCountdownClock() {
  return RunState::Current().Get<CountdownClock>();
}

std::string CountdownText(const CountdownClock& clock) {
  char text[32];
  // Seconds can stand slightly below zero after a step; rounding shows -0.4 as 00.
  std::snprintf(text, sizeof text, "%d:%02d:%02d", static_cast<int>(std::lround(clock.Hours)),
                static_cast<int>(std::lround(clock.Minutes)), static_cast<int>(std::lround(clock.Seconds)));
  return text;
}

void LimitedItemsCountdown::Start() {
  local_days first, last;
  if (ReadDays(first, last)) lastDay_ = last;
  CountdownClock& clock = SharedCountdownClock();
  engine::text::LocalTime time{};
  const std::optional<local_days> date = ReadNetworkDate(time);
  if (!date) return;
  clock.tiempo = time;
  clock.tiempoEvolving = *date;
  Tests();
}

void LimitedItemsCountdown::Update() {
  Step(engine::Time::deltaTime());
  if (engine::Text* text = tiempoRestanteTIEMPO.Get()) text->SetText(CountdownText(SharedCountdownClock()));
  Tests();
}

// Seconds at zero borrow a minute, and empty minutes borrow an hour. From 24:00:00 the first block
// leaves minutes and seconds at 0, then the second sets both to 59 and takes an hour, giving
// 23:59:59. At 0:00:00 there is no hour to borrow, so the clock stays at zero.
void LimitedItemsCountdown::Step(float dt) {
  CountdownClock& c = SharedCountdownClock();
  if (c.Seconds > 0) {
    c.Seconds -= dt;
  } else {
    c.Seconds = 59;
    if (c.Minutes >= 1)
      c.Minutes -= 1;
    else
      c.Minutes = c.Seconds = 0;
  }
  if (c.Seconds == 0 && c.Minutes == 0) {
    c.Seconds = c.Minutes = 59;
    if (c.Hours >= 1)
      c.Hours -= 1;
    else
      c.Hours = c.Minutes = c.Seconds = 0;
  }
}

// The date test follows the clock test, so when both hold, ShowSoldOut overrides the labels set
// for a finished clock. The date is shared: a countdown whose own read failed can still be judged
// by one that another countdown stored.
bool LimitedItemsCountdown::Tests() {
  const CountdownClock& c = SharedCountdownClock();
  if (c.Hours <= 0 && c.Minutes <= 0 && c.Seconds <= 0) {
    SetItemShown(false);
    SetShown(Etiqueta.Get(), true);
    SetShown(EtiquetaSold.Get(), false);
  }
  // Sold out on and after the last day, as the shop item is.
  if (!c.tiempoEvolving || !lastDay_ || *c.tiempoEvolving < *lastDay_) return false;
  ShowSoldOut();
  SetShown(Countdown.Get(), false);
  // The floor places its items a frame after it starts: the test stays until the item is there to hide.
  if (itemId != 0 && !ItemObject()) return false;
  if (engine::Runtime* world = runtime()) world->Destroy(*this);
  return true;
}

std::string DayLeftText(local_time<milliseconds> now) {
  const milliseconds timeOfDay = now - floor<days>(now);
  // This is 72 hours less the time of day, and the remainders below drop the whole days. At
  // 21:30:15 it is 50:29:45, shown as "2h 29m 45s"; at midnight exactly it is 72:00:00, shown as
  // "0h 0m 0s".
  const milliseconds left = hours(24) - (timeOfDay - hours(48));
  const auto h = duration_cast<hours>(left).count() % 24;
  const auto m = duration_cast<minutes>(left).count() % 60;
  const auto s = duration_cast<seconds>(left).count() % 60;
  return std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s";
}

void LimitedItemsTag::Update() {
  const engine::text::LocalTime now = engine::LocalClock::LocalNow();
  // With the default totals this keeps the extra 48 hours that DayLeftText drops, so it is not the
  // figure shown.
  tiempoRestante = tiempoTotal - ((now - floor<days>(now)) - tiempoTotal2);
  if (engine::Text* text = tiempoRestanteTIEMPO.Get()) text->SetText(DayLeftText(now));
}

}  // namespace game
