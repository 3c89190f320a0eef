// The home purchase panel of the house scenes: room and garden unlocks and other fixed offers for cookie
// coins, the daily item, plush figures from the makers for star coins and custom machines' items for
// coins. An opener sets the item and one mode and opens it; its confirm control buys: the balance is
// tested, the price taken whole, the item or unlock granted, the game saved and the gain announced.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/time/task.h"
#include "game/core/house/house_services.h"
#include "game/core/state/run_random.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

struct Item;
class Inventario;
class CoinPurchase;

// The grant of a home purchase by the item's inventory kind; the thank-you label key, none when the item
// fits no inventory and was not added.
std::optional<std::string> GrantByInventoryKind(Inventario& bag, const Item& item);
// The gain announced: the daily shop closed, the reward popup with the daily shop's picture and the
// label (the popup's text unchanged without one), the reward sound, the wait overlay hidden.
void AnnounceHomeGain(const engine::Component& from, const std::optional<std::string>& labelKey);

// The template component of a custom machine: the items it can give and its name in the question.
class CustomMachine : public engine::Behaviour {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;
  std::vector<int> contained;
  std::string itemName;
};

enum class PurchaseMode { kNone, kDaily, kPlush, kMachine, kCookie };

// The question of the panel in the language, for the mode's ending; none for a language without one.
std::optional<std::string> HomePurchaseQuestion(std::string_view language, std::string_view name, int price,
                                                PurchaseMode mode);

// Offered to its scene as the purchase panel the plush makers and machines open.
class CookiePurchaseController : public engine::Behaviour, public PurchasePanel {
 public:
  static void Register();

  CookiePurchaseController();
  void Awake() override;
  // The three daily offer buttons from the version record and their switches.
  void Start() override;
  // The service's opener: the plush mode (isAnItem) or the machine mode, the panel shown.
  bool AbrePanelCompra(int item, bool anItem, bool machineItem) override;
  // The cookie mode for a fixed item (the daily wheel's prize, the daily offers).
  bool CompraObjetoCookie(int objeto) override;
  // The daily mode.
  void CompraItemDiario();

  // Shows the offer (its picture, the dark screen, the question) or closes the panel.
  void EstadoPanelCompra(bool estado);
  // The confirm control: buys the offer in its mode, or opens the not-enough panel.
  void Compra();
  void EstadoPanelGalletasInsuficientes(bool estado);
  void EstadoPanelMonedasInsuficientes(bool estado);

  PurchaseMode Mode() const;
  // True while the VIP ticket waits for the server.
  bool TicketPending() const { return ticketPending_; }
  // The machine's item and price drawn when its offer opened; the one shown, charged and granted.
  int machineDraw = 0;

  std::int32_t purchasingItem = 0;
  bool isAnItem = false;
  bool isDailyItem = false;
  bool isCookieItem = false;
  bool isMachineItem = false;

  engine::Ref<engine::GameObject> panelCompra;
  // The panel's own dark screen behind the offer (and while the VIP ticket waits for the server).
  engine::Ref<engine::GameObject> imagenBloqueo;
  // The house's shared dimming overlay, behind the not-enough panel.
  engine::Ref<engine::GameObject> imagenBloqueadora;
  engine::Ref<engine::GameObject> itemIcon;
  engine::Ref<engine::Text> textoCompra;
  engine::Ref<engine::GameObject> panelGalletasInsuficientes;
  engine::Ref<engine::Text> noGalletasText, comprarGalletasText;
  engine::Ref<engine::GameObject> restaCoins, restaCoinsS;
  // The item numbers of the three daily cookie offers and their buttons.
  int dsp0 = 0, dsp2 = 0, dsp3 = 0;
  engine::Ref<engine::GameObject> botonDaily0, botonDaily2, botonDaily3;
  // The handshake and the ticket's addresses on the game's server, and the replies' pass phrase.
  std::string permissionPurchase, ticketPurchase, decp;
  RandomRange randomRange = RunRandomRange();

 private:
  void SetMode(PurchaseMode mode);
  void SetUpDailyOffer(const engine::Ref<engine::GameObject>& button, std::string_view key, bool enabled,
                       int& item);
  const Item* OfferItem() const;
  int Price() const;
  std::string OfferName() const;
  bool Afford(PurchaseMode mode, int price) const;
  void NotEnough(PurchaseMode mode);
  // The grant by inventory kind; the thank-you label key, none when nothing was added.
  std::optional<std::string> Grant(const Item& item);
  // The unlock table; the popup key of a room or garden opened, if any.
  std::optional<std::string> Unlock(int item);
  void Announce(const std::optional<std::string>& labelKey);
  void Save();
  void Close();
  engine::Task RestaCoins(int amount, int balanceAfter);
  engine::Task AgregaPlush(bool pony);
  // The VIP ticket: charged, kept, granted and saved only once the server took it.
  void BuyTicket(const Item& ticket, int price);
  engine::Task RequestPermission(std::string _username);
  engine::Task ConfirmPurchase(std::string _dec);
  void KeepTicket();
  void DropTicket(std::string_view why);
  void ShowDarkScreen(bool shown, float alpha);

  bool ticketPending_ = false;
  int ticketPrice_ = 0;
  int ticketItem_ = 0;
};

}  // namespace game
