// Time-limited offers on the shop floors: an item shown from its first day and sold out from its last
// day on, judged by the network date; a countdown clock shared by every countdown of the run; and the
// time left in the device's day.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/text/date_time_text.h"

namespace engine {
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace game {

// "MM/dd/yyyy" exactly, as that day at midnight; nothing for any other text.
std::optional<std::chrono::local_days> ParseOfferDay(std::string_view text);

// The three objects an offer switches; the item is the floor's copy of `itemId` when none was set, and
// the floor's price tag standing under that copy goes with it.
class LimitedOffer : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Item, Etiqueta, EtiquetaSold;
  std::string diaFinal, diaInicial;
  int itemId = 0;

 protected:
  engine::GameObject* ItemObject();
  // The item and its price tag, shown or hidden together: a price under no item sells nothing.
  void SetItemShown(bool shown);
  void ShowSoldOut();
  // The network date of one bounded read of the network time, when it came with status 200.
  std::optional<std::chrono::local_days> ReadNetworkDate(engine::text::LocalTime& time);
  // The first and last days; nothing (logged) when either does not read.
  bool ReadDays(std::chrono::local_days& first, std::chrono::local_days& last) const;

 private:
  engine::GameObject* PriceTagObject();
  engine::Ref<engine::GameObject> priceTag_;
};

class LimitedItemsShop : public LimitedOffer {
 public:
  engine::text::LocalTime tiempo{};
  std::chrono::local_days tiempoEvolving{};

  void Start() override;
  void CheckState();

 private:
  bool done_ = false;
};

// The clock every countdown shares for the whole run (24:00:00 at launch), and the network date the
// latest countdown start read.
struct CountdownClock {
  float Hours = 24, Minutes = 0, Seconds = 0;
  engine::text::LocalTime tiempo{};
  std::optional<std::chrono::local_days> tiempoEvolving;
};
CountdownClock& SharedCountdownClock();
// H:MM:SS, each part rounded to a whole number.
std::string CountdownText(const CountdownClock& clock);

class LimitedItemsCountdown : public LimitedOffer {
 public:
  engine::Ref<engine::GameObject> Countdown;
  engine::Ref<engine::Text> tiempoRestanteTIEMPO;

  void Start() override;
  void Update() override;

 private:
  void Step(float dt);
  // Both tests; true when the last day removed the component.
  bool Tests();
  std::optional<std::chrono::local_days> lastDay_;
};

// "Hh Mm Ss" of the time left until the device's next midnight.
std::string DayLeftText(std::chrono::local_time<std::chrono::milliseconds> now);

class LimitedItemsTag : public engine::Behaviour {
 public:
  std::chrono::seconds tiempoTotal{std::chrono::hours(24)}, tiempoTotal2{std::chrono::hours(48)};
  std::chrono::seconds tiempoRestante{};
  engine::Ref<engine::Text> tiempoRestanteTIEMPO;

  void Update() override;
};

// The offers of a floor scene (the content places them on two floors), over its price canvas.
void BuildLimitedOffers(std::string_view scene, engine::Transform& prices);

}  // namespace game
