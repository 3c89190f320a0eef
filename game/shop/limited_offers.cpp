// The floors' time-limited offers: the offer tag with the time left in the day over the first item of the
// toy shop's ground floor, and the same over the furniture shop's with the shared countdown beneath. Their
// days put them on show for a year; the scene shows them as on a day inside the period.
#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/shop/limited_items.h"

namespace game {
namespace {

using ui::Place;

struct OfferPlace {
  std::string_view scene;
  int item;
  engine::Vector2 at;  // the tag's place in the world, over the item
  bool countdown;
};
constexpr std::string_view kFirstDay = "12/20/2026", kLastDay = "12/20/2027";
constexpr std::array<OfferPlace, 2> kOffers = {{
    {"Toys", 39880, {-3.6f, 1.5f}, false},
    {"Furniture", 100, {-3.6f, 1.5f}, true},
}};

const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);

engine::Text& Label(engine::Transform& parent, std::string name, const Place& place, int size) {
  engine::Text& text =
      ui::MakeText(parent, std::move(name), place, "", size, engine::TextAnchor::kMiddleCenter, kInk);
  text.SetRaycastTarget(false);
  return text;
}

engine::Image& Tag(engine::Transform& prices, std::string name, std::string_view picture,
                   engine::Vector2 at) {
  engine::Image& tag = ui::MakeImage(prices, std::move(name), Place::At(0.5f, 0.5f, 220, 90), picture);
  tag.SetRaycastTarget(false);
  tag.transform().SetPosition({at.x, at.y, 0});
  return tag;
}

}  // namespace

void BuildLimitedOffers(std::string_view scene, engine::Transform& prices) {
  for (const OfferPlace& place : kOffers) {
    if (place.scene != scene) continue;
    engine::GameObject& offer = ui::MakeElement(prices, "LimitedOffer", Place::At(0.5f, 0.5f, 10, 10));
    engine::Image& tag = Tag(prices, "Etiqueta", "UI/LimitedTag", place.at);
    auto& dayLeft = tag.gameObject().AddComponent<LimitedItemsTag>();
    dayLeft.tiempoRestanteTIEMPO =
        &Label(tag.transform(), "TiempoDia", Place::At(0.5f, 0, 260, 50, 0, -30), 34);
    engine::Image& sold = Tag(prices, "EtiquetaSold", "UI/SoldOutTag", place.at);
    sold.gameObject().SetActive(false);
    LimitedOffer* switches = nullptr;
    if (place.countdown) {
      auto& countdown = offer.AddComponent<LimitedItemsCountdown>();
      engine::Image& clock = Tag(prices, "Countdown", "UI/WheelBarBack", {place.at.x, place.at.y - 1.25f});
      countdown.Countdown = &clock.gameObject();
      countdown.tiempoRestanteTIEMPO =
          &Label(clock.transform(), "TiempoRestante", Place::At(0.5f, 0.5f, 220, 70), 40);
      switches = &countdown;
    } else {
      switches = &offer.AddComponent<LimitedItemsShop>();
    }
    switches->itemId = place.item;
    switches->Etiqueta = &tag.gameObject();
    switches->EtiquetaSold = &sold.gameObject();
    switches->diaInicial = std::string(kFirstDay);
    switches->diaFinal = std::string(kLastDay);
  }
}

}  // namespace game
