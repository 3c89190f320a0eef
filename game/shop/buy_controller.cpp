/*
 * Turns a tap on an item of the shop floor into a pending purchase, then into queued units and a
 * smaller balance. A press in Update finds the object under the pointer, and OpenFor fills the
 * pending fields from it and its catalogue template, draws the icon and words the question. The
 * quantity buttons recompute the total from the unit price, and CompraConfirmada tests the item
 * and the balance before it pays, queues, unlocks and saves. These steps share the pending fields,
 * so OpenFor has to come first. Start must have found the LoadShop, or a confirmation returns
 * without doing anything.
 */
#include "game/shop/buy_controller.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/core/state/typed_text.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/custom_item_kind.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/online/social/shop_gifting.h"
#include "game/shop/buy_question.h"
#include "game/shop/load_shop.h"
#include "game/shop/queued_units.h"

namespace game {
namespace {

using engine::GameObject;

constexpr float kDiscountLabelSeconds = 1.5f;
constexpr float kCountdownStep = 0.001f;  // in practice one frame

// Write and Show accept references that are unset or whose object is gone and then do nothing, so
// a scene may lack some of the parts.
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

void Show(const engine::Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

// Asks for the state in the hierarchy: a panel that is switched on under a hidden parent counts as
// not shown and does not block taps.
bool Shown(const engine::Ref<GameObject>& object) {
  const GameObject* o = object.Get();
  return o && o->activeInHierarchy();
}

// Reads the template of the catalogue item, not the object standing on the floor. It gives null if
// there is no template or the template carries no ObjetoInfo.
const ObjetoInfo* InfoOfTemplate(const Item& item) {
  const GameObject* root = item.ObjetoRoot();
  return root ? root->GetComponent<ObjetoInfo>() : nullptr;
}

// The custom kind the item's template carries, if any.
std::optional<std::string_view> CustomKindOf(const Item& item) {
  // No component gives nullopt, which is kept apart from a component with some kind. The view owns
  // no characters, so it must not be kept longer than the component.
  const GameObject* root = item.ObjetoRoot();
  const auto* custom = root ? root->GetComponent<CustomItemKind>() : nullptr;
  if (!custom) return std::nullopt;
  return std::string_view(custom->CustomKind());
}

// The gift purchase's content text for a template's custom kind; none leaves it as it was.
std::optional<std::string> GiftContent(const std::optional<std::string_view>& kind, const DataValues& kinds) {
  // Three outcomes: an item without a custom kind clears the content, a listed kind gives its text
  // or an empty one, and an unlisted kind returns nullopt, which makes the caller keep the old
  // content.
  if (!kind) return std::string();
  if (*kind == kinds.typeOfFishTank) return std::string(kEmptyFishTankText);
  if (*kind == "customDisplay") return DisplayContent(kDefaultCustomName);
  if (*kind == "customLootBox" || *kind == "shelf") return std::string();
  if (*kind == "customSnowglobe") return std::string(kEmptyGlobeText);
  return std::nullopt;
}

// Falls back to default values if there is no world or no DataValues in it. The fallback is static
// because a reference is returned and has to stay valid after the call.
const DataValues& KindsOf(const engine::Runtime* world) {
  static const DataValues defaults;
  const DataValues* found = world ? world->FindObjectOfType<DataValues>() : nullptr;
  return found ? *found : defaults;
}

}  // namespace

// The result never exceeds the total, so the first figure shown is never above the old balance. A
// total of 9 gives 2 units, 10 gives 5 for coins or 10 for star coins, and 50 gives 20.
int CountdownUnits(int total, bool starCoins) {
  if (total <= 2) return 0;
  if (total <= 9) return 2;
  if (total <= 49) return starCoins ? 10 : 5;
  return 20;
}

// With a total of 12 coins and a balance of 100 there are 5 units, so the first figure is 100 -
// (12 - 5) = 93. The list is 93, 93, 92, 91, 90, 89: the first entry is written at once, and the
// loop starts again from the same number. The real balance, 88, is left to the caller.
std::vector<int> CountdownFigures(int total, int balance, bool starCoins) {
  const int units = CountdownUnits(total, starCoins);
  if (units == 0) return {};
  const int first = balance - (total - units);  // the new balance plus the units
  std::vector<int> figures{first};
  for (int i = 0; i < units; ++i) figures.push_back(first - i);
  return figures;
}

void BuyController::Start() {
  engine::Runtime* world = runtime();
  if (!world) return;
  loadShop = world->FindObjectOfType<LoadShop>();
  scriptManager = world->FindObjectOfType<ScriptManager>();
  // The pictures are swapped on the Image of the button objects themselves, so the images are
  // fetched once here and Update and the quantity buttons reuse them.
  if (GameObject* plus = botonSuma.Get()) botonSumaImg = plus->GetComponent<engine::Image>();
  if (GameObject* minus = botonResta.Get()) botonRestaImg = minus->GetComponent<engine::Image>();
  customNameShirt = std::string(kDefaultCustomName);
  if (engine::Text* print = ILoveCustomShirt.Get()) print->SetText(customNameShirt);
  prohibitedWords = BlockedWords();
}

void BuyController::Update() {
  // Only the two ends are set here; in between, each quantity button reactivates the opposite one.
  // The plus picture is also reset at 1, because a new item may be opened after the last one was
  // left at 49.
  if (maximumQuantity == 1) {
    if (engine::Image* minus = botonRestaImg.Get()) minus->SetSprite(botonMenosInactivo);
    if (engine::Image* plus = botonSumaImg.Get()) plus->SetSprite(botonMasActivo);
  }
  if (maximumQuantity == kMaxQuantity)
    if (engine::Image* plus = botonSumaImg.Get()) plus->SetSprite(botonMasInactivo);
  if (!engine::Input::GetMouseButtonDown(0)) return;
  GameObject* target = RetornaGOClickeado();
  targetObtenido = target;
  if (target && TapAllowed()) OpenFor(*target);
}

GameObject* BuyController::RetornaGOClickeado() const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  // The ray has no direction, so it tests the single point under the pointer, and the mask limits
  // it to the item layer.
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(world.xy(), {0, 0}, engine::Physics2D::kInfinity, mascaraItems);
  return hit ? &hit.collider->gameObject() : nullptr;
}

// A selected interface object means the press may belong to a button or an input field, so the
// floor ignores it. An open purchase or notice panel blocks the floor as well.
bool BuyController::TapAllowed() const {
  const engine::EventSystem* events = engine::EventSystem::current();
  if (events && events->currentSelectedGameObject()) return false;
  // The not-enough panel too: an item behind it would open a second purchase over it.
  return !Shown(buyPanel) && !Shown(buyPanelWings) && !Shown(panelMonedasInsuficientes) &&
         !Shown(buyPanelCustomShirt);
}

// The object needs an ObjetoInfo, a catalogue entry for its ID and a template with a price. If one
// of them is missing, it returns false before the pending id, price and quantity are touched.
bool BuyController::OpenFor(GameObject& target) {
  const auto* info = target.GetComponent<ObjetoInfo>();
  Item* item = info ? ItemDB::Catalogue().InitDatabaseItem(info->ID) : nullptr;
  const ObjetoInfo* sold = item ? InfoOfTemplate(*item) : nullptr;
  if (!sold) {
    engine::Log::Warning("shop floor: the tapped object is no item of the catalogue");
    return false;
  }
  targetObtenido = &target;
  SetQuantity(1);
  idObtenidaDeCompra = info->ID;
  // Price and currency come from the catalogue template, while the name and the picture come from
  // the tapped object.
  costoObj = sold->costo;
  // SetQuantity ran above while costoObj still held the previous item's price, so the total is set
  // again here; at quantity 1 it equals the unit price.
  costoObtenidoDeCompra = costoObj;
  tipoDeItemObtenido = item->Inventory;
  nombreObtenido = info->nombre;
  costoObtenido = std::to_string(costoObj);
  Write(itemNameText, nombreObtenido);
  Write(itemCostText, costoObtenido);
  if (engine::Image* picture = icono.Get()) picture->SetSprite(info->spriteItem);
  idObjetivo = idObtenidaDeCompra;
  // If the scene has gifting, its item and quantity follow the pending purchase, so that a gift
  // started from this panel concerns the same item.
  if (auto* gift = runtime()->FindObjectOfType<ShopGifting>()) {
    gift->itemAEnviar2 = std::to_string(idObtenidaDeCompra);
    if (std::optional<std::string> content = GiftContent(CustomKindOf(*item), KindsOf(runtime())))
      gift->contenido = *content;
    gift->cantidadRegalar = 1;
  }
  esDePaga = sold->moneda;
  // Has to come before WriteQuestion, which puts the currency word chosen here into the sentence.
  ShowCurrency();
  Show(imagenBloqueo, true);
  if (IsCustomShirtItem(idObtenidaDeCompra) || IsCustomDisplayItem(idObtenidaDeCompra)) {
    // The five items that print a word open the custom garment panel instead.
    idObjetivo = IsCustomShirtItem(idObtenidaDeCompra) ? 38332 : 50020;
    ActivaCustomShirtPanel(true);
  } else {
    LayOut(target, GarmentKindOf(item->Type));
    Show(buyPanel, true);
  }
  WriteQuestion();
  return true;
}

void BuyController::ShowCurrency() {
  const Picture& picture = esDePaga ? premiumCoin : coin;
  if (engine::Image* image = moneda.Get()) image->SetSprite(picture);
  if (engine::Image* image = monedaParaAlas.Get()) image->SetSprite(picture);
  if (engine::Image* turning = fondoGiratorio.Get()) turning->SetColor(esDePaga ? azulPremium : amarilloCoin);
  // A language without a row gives no word, and the one from the previous item stays.
  if (std::optional<std::string> word = CurrencyWord(Lenguajes::lenguaje(), esDePaga))
    tipoDeMonedaAMostrar = *word;
}

void BuyController::LayOut(GameObject& target, GarmentKind kind) {
  // The buy panel tests trousers, top, shoes and wings in this order; the kinds exclude each other.
  switch (kind) {
    case GarmentKind::kTrousers:
      return ActivaPantsPanelVender(target);
    case GarmentKind::kTop:
      return ActivaTopPanelVender(target);
    case GarmentKind::kShoes:
      return ActivaZapatosPanelVender(target);
    case GarmentKind::kWings:
      return ActivaAlasPanelVender(target);
    case GarmentKind::kRegular:
      break;
  }
  ActivaItemRegularPanelVender(target);
}

// The images are placed by named slot, so the order of these lines is free, but each left and
// right has to match the slot that the layout fills.
GarmentIconImages BuyController::IconImages() const {
  GarmentIconImages images;
  images[kRegularIcon] = icono;
  images[kLeftWing] = iconoAlaIzquierda;
  images[kRightWing] = iconoAlaDerecha;
  images[kLeftLeg] = pantsIzquierdo;
  images[kRightLeg] = pantsDerecho;
  images[kLeftSleeve] = mangaIzquierda;
  images[kRightSleeve] = mangaDerecha;
  images[kTopBody] = topCamisa;
  images[kLeftShoe] = zapatoIzquierdo;
  images[kRightShoe] = zapatoDerecho;
  return images;
}

// Looked up again from the pending id on each call, so there is no stored pointer to keep in step;
// the result can be null.
const Item* BuyController::PendingItem() const {
  return ItemDB::Catalogue().InitDatabaseItem(idObtenidaDeCompra);
}

void BuyController::ActivaItemRegularPanelVender(GameObject& target) {
  GarmentIcon icon = ReadGarmentIcon(target, nullptr);
  LayOutGarmentIcon(IconImages(), icon);
  Show(buyPanelWings, false);
}

// A garment whose object lacks its kind's measures falls back to the regular icon inside the read.
void BuyController::ActivaPantsPanelVender(GameObject& target) {
  // Reads the pending item, so idObtenidaDeCompra must already be that of the target, as OpenFor
  // makes sure before it calls LayOut.
  LayOutGarmentIcon(IconImages(), ReadGarmentIcon(target, PendingItem()));
  Show(buyPanelWings, false);
}

void BuyController::ActivaTopPanelVender(GameObject& target) {
  // Tops and shoes take the same steps as trousers, since the pending item handed to the read
  // tells the garments apart, not the method called.
  ActivaPantsPanelVender(target);
}

void BuyController::ActivaZapatosPanelVender(GameObject& target) {
  ActivaPantsPanelVender(target);
}

void BuyController::ActivaAlasPanelVender(GameObject& target) {
  const GarmentIcon icon = ReadGarmentIcon(target, PendingItem());
  LayOutGarmentIcon(IconImages(), icon);
  // Tests the kind that the read returned, not the item's type: a pair of wings that fell back to
  // the regular icon must not open the wings panel.
  Show(buyPanelWings, icon.kind == GarmentKind::kWings);
}

void BuyController::WriteQuestion() {
  engine::Text* question = buyInfo.Get();
  if (!question) return;
  const bool arabic = CurrentLanguage::Get() == "Arabic";
  ui::InicializarTextoMultilinea(*question, arabic, !arabic);
  // A language without a question returns nothing, and the text already on the panel stays.
  if (std::optional<std::string> text = BuyQuestion(Lenguajes::lenguaje(), maximumQuantity, nombreObtenido,
                                                    costoObtenidoDeCompra, tipoDeMonedaAMostrar))
    question->SetText(*text);
}

// Keeps quantity, label and total in step, so changes of quantity should go through here. With a
// unit price of 15, a quantity of 3 gives 45; a request for 0 becomes 1, and one for 50 becomes
// 49.
void BuyController::SetQuantity(int quantity) {
  maximumQuantity = std::clamp(quantity, 1, kMaxQuantity);
  Write(cantidadCompraText, std::to_string(maximumQuantity));
  costoObtenidoDeCompra = costoObj * maximumQuantity;
}

void BuyController::IncrementaCantidadCompra() {
  if (engine::Image* minus = botonRestaImg.Get()) minus->SetSprite(botonMenosActivo);
  // At 49 the test still passes, but SetQuantity brings 50 back to 49: the button sounds and the
  // quantity stays.
  if (maximumQuantity > 0 && maximumQuantity < 50) {
    PlaySound(&Sonidos::ReproduceSonidoBoton);
    SetQuantity(maximumQuantity + 1);
  }
  WriteQuestion();
  if (auto* gift = runtime()->FindObjectOfType<ShopGifting>()) gift->cantidadRegalar = maximumQuantity;
}

void BuyController::DecrementaCantidadCompra() {
  if (engine::Image* plus = botonSumaImg.Get()) plus->SetSprite(botonMasActivo);
  // At 1 the test passes too, and SetQuantity turns 0 back into 1, so the total never drops below
  // one unit's price.
  if (maximumQuantity > 0 && maximumQuantity < 50) {
    PlaySound(&Sonidos::ReproduceSonidoBoton);
    SetQuantity(maximumQuantity - 1);
  }
  WriteQuestion();
  if (auto* gift = runtime()->FindObjectOfType<ShopGifting>()) gift->cantidadRegalar = maximumQuantity;
}

// Takes the effect as a member pointer so that the search for Sonidos is written once; without one
// in the scene the purchase goes on in silence.
void BuyController::PlaySound(void (Sonidos::*effect)()) {
  if (Sonidos* sounds = Sonidos::Find()) (sounds->*effect)();
}

// The refusals come first and change neither balance nor queue. After them the payment starts, the
// units are queued, the unlocks are set, the panel closes, and the purchase is saved.
void BuyController::CompraConfirmada() {
  LoadShop* shop = loadShop.Get();
  const Item* item = PendingItem();
  if (!shop || !item) return;
  GameManager& gm = GameManager::Current();
  // The queued form is known before anything is paid: an item with none is refused and costs nothing.
  const std::optional<BuyQueue> unit =
      QueuedUnit({idObtenidaDeCompra, item->Inventory, CustomKindOf(*item), esDePaga}, customNameShirt,
                 KindsOf(runtime()));
  // Closes the custom garment panel on the refusals below as well as after a purchase; it captures
  // by reference, so it must not be kept beyond this call.
  const auto finish = [&] {
    engine::Log::Info("Items en la cola de compras: " + std::to_string(gm.itemsBought.size()));
    ActivaCustomShirtPanel(false);
  };
  if (!unit) {
    engine::Log::Warning("No puedo agregar un item no reconocido: " + std::to_string(idObtenidaDeCompra));
    ShowNotice("label_cant_buy_item");
    return finish();
  }
  const std::int32_t balance = esDePaga ? shop->bc : shop->gc;
  // A balance equal to the total is enough.
  if (balance < costoObtenidoDeCompra) {
    ShowNotice("label_not_coins");
    return finish();
  }
  StartCoroutine(esDePaga ? RestaBC() : RestaCoins());
  if (esDePaga)
    gm.itemsComprados += 1;
  else
    PlaySound(&Sonidos::ReproduceSonidoComprar);
  const bool customShirt = unit->type == KindsOf(runtime()).typeOfCustomShirt;
  // The queue has no quantity field filled here: buying 3 pieces appends three copies of the same
  // unit.
  for (int i = 0; i < maximumQuantity; ++i) {
    gm.itemsComprados += 1;
    gm.itemsBought.push_back(*unit);
    if (customShirt) CancelaCompraShirt();
  }
  const DataValues& kinds = KindsOf(runtime());
  // An id of 0 in the data counts as not set, so the test for it stops an unset entry from
  // matching a pending id of 0.
  if (kinds.blueModernCloset != 0 && idObtenidaDeCompra == kinds.blueModernCloset) gm.isIglooUnlocked = true;
  if (kinds.secretLake != 0 && idObtenidaDeCompra == kinds.secretLake) gm.isRainbowGardenUnlocked = true;
  // Closet items show no picture here; pantry items use the food image and the rest the general
  // one.
  if (!IsClosetWord(tipoDeItemObtenido)) {
    const engine::Ref<engine::Image>& shown =
        IsPantryWord(tipoDeItemObtenido) ? itemFoodToAddSprite : itemToAddSprite;
    if (engine::Image* picture = shown.Get()) {
      picture->SetSprite(item->Sprite);
      picture->gameObject().SetActive(true);
    }
  }
  if (esDePaga) PlaySound(&Sonidos::ReproduceSonidoComprar);
  // Closes the panels but leaves the pending fields alone, so the total and the quantity can still
  // be read below.
  CancelaCompra();
  Write(esDePaga ? descuentoPremium : descuentoCoins, "-" + std::to_string(costoObtenidoDeCompra));
  gm.xpearned += maximumQuantity;
  Write(pointsOBJ, "+" + std::to_string(gm.xpearned));
  shop->UpdateShopBalances();
  StartCoroutine(esDePaga ? TextoDescuentoPremium() : TextoDescuentoCoins());
  // Saving follows the queue, the counters and the unlock flags, so that they already hold this
  // purchase when it runs.
  shop->SavePurchases();
  finish();
}

void BuyController::ShowNotice(const std::string& key) {
  Show(buyPanel, false);
  Show(buyPanelWings, false);
  Show(buyPanelCustomShirt, false);
  Show(panelMonedasInsuficientes, true);
  // This call writes the not-enough-coins message into the same text that the next line fills, so
  // the requested key has to be written after it.
  InitLenguajePanelMonedasIsuficientes();
  Write(cantidadInsuficienteText, CurrentLanguage::Table().getString(key));
}

void BuyController::CancelaCompra() {
  Show(buyPanel, false);
  Show(imagenBloqueo, false);
  Show(buyPanelWings, false);
  PlaySound(&Sonidos::ReproduceSonidoBoton);
}

// The notice leaves the dimming image on, so closing the notice must also switch it off or the
// floor stays dimmed.
void BuyController::DesactivaPanelMonedasInsuficientes() {
  Show(panelMonedasInsuficientes, false);
  Show(imagenBloqueo, false);
}

void BuyController::InitLenguajePanelMonedasIsuficientes() {
  const Lang& lang = CurrentLanguage::Table();
  if (engine::Text* message = cantidadInsuficienteText.Get()) {
    const bool arabic = CurrentLanguage::Get() == "Arabic";
    ui::InicializarTextoMultilinea(*message, arabic, false, !arabic);
    message->SetText(lang.getString("label_not_coins"));
  }
  Write(comprarMasCoinsText, lang.getString("label_buy"));
}

engine::Task BuyController::RestaCoins() {
  return CountDown(false);
}

engine::Task BuyController::RestaBC() {
  return CountDown(true);
}

// Debits the whole total before the first wait; the figures afterwards are only for show. A total
// of 2 or less has no figures and goes straight to the refresh at the end.
engine::Task BuyController::CountDown(bool starCoins) {
  engine::Ref<LoadShop> shop = loadShop;
  if (!shop) co_return;
  const int total = costoObtenidoDeCompra;  // taken once: a later tap changes the pending purchase only
  // Points into the LoadShop, so it may be used only before the first wait; after that the shop
  // can be gone, and the loop tests it again after each step.
  std::int32_t& balance = starCoins ? shop->bc : shop->gc;
  const std::vector<int> figures = CountdownFigures(total, balance, starCoins);
  balance -= total;
  // Each currency has two labels, and both get the same figure so that they never differ during
  // the count.
  const auto show = [shop, starCoins](int figure) {
    const std::string text = GroupedFigure(figure);
    Write(starCoins ? shop->txt_bc : shop->txt_gc, text);
    Write(starCoins ? shop->txt_bcs : shop->txt_gcs, text);
  };
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (i > 0) {
      co_await engine::WaitForSeconds(kCountdownStep);
      if (!shop) co_return;
      coinsT = figures[i];
    }
    show(figures[i]);
  }
  shop->UpdateShopBalances();
}

engine::Task BuyController::TextoDescuentoCoins() {
  return ShowForAWhile(descuentoCoinsGO);
}

engine::Task BuyController::TextoDescuentoPremium() {
  return ShowForAWhile(descuentoPremiumGO);
}

// The label is taken by value because the coroutine lives on after the caller returns. Show tests
// it again after the wait, in case the object has gone meanwhile.
engine::Task BuyController::ShowForAWhile(engine::Ref<GameObject> label) {
  Show(label, true);
  co_await engine::WaitForSeconds(kDiscountLabelSeconds);
  Show(label, false);
}

}  // namespace game
