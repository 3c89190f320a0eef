// The daily shop and news panels of the house scenes: the day's banners from the banner package with
// the offers' prices, the news banners with today's date, and the grant of a daily item for free.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/text/date_time_text.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ScriptManager;

// The news panel's date as the culture writes it: es-MX for Spanish, en-US otherwise.
std::string NewsDateText(engine::text::LocalTime now, std::string_view language);
// The line shown: the Spanish one in title case.
std::string NewsDateLine(engine::text::LocalTime now, std::string_view language);

// The item number under a daily offer's key of the version record; none when absent or not whole.
std::optional<int> DailyOfferItem(std::string_view record, std::string_view key);

class CoinPurchase : public engine::Behaviour {
 public:
  static void Register();

  void Start() override;
  void EstadoPanelDailyShop(bool estado);
  // Grants the item with the thank-you popup; no balance changes.
  void DailyItemPurchase(int id);
  void EstadoPanelNews(bool estado);

  engine::Ref<ScriptManager> scriptManager;
  // The house's button to the daily shop, shown only when the version record says "DailyShop:1".
  engine::Ref<engine::GameObject> shopButton;
  engine::Ref<engine::GameObject> panelDailyShop;
  engine::Ref<engine::Image> imagenItemDiario, imagenItemDiario0, imagenItemDiario2, imagenItemDiario3;
  engine::Ref<engine::Text> dspt0, dspt2, dspt3;
  engine::Ref<engine::Text> dailyShop, itemsNotGiftableText;
  engine::Ref<engine::GameObject> panelCompraBloqueo;
  std::shared_ptr<engine::Sprite> iconoDailyShop;
  engine::Ref<engine::GameObject> panelNews;
  engine::Ref<engine::Image> imagenNews, imagenNews0, imagenNews1, imagenNews2;
  engine::Ref<engine::Text> newsdate;
  std::string newsdate2, textn;

 private:
  void CloseItemNeeded();
  engine::GameObject* CanvasChild(std::string_view name);
  void PlaceOffer(const engine::Ref<engine::Image>& image, std::string_view picture,
                  const engine::Ref<engine::Text>& price, std::string_view key);
};

// Markers without behaviour: the daily shop's and the daily wheel's.
class DailyShop : public engine::Behaviour {};
class DailyWheel : public engine::Behaviour {
 public:
  static void Register();
};

}  // namespace game
