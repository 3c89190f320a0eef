/*
 * Builds a shop floor's scene in code: camera, backdrop, managers, price canvas, keeper, and the
 * screen canvases with header, dock and panels. RegisterShopFloors ties each floor's scene name to
 * BuildShopFloor. That function adds the manager components first, because the builders after them
 * hand over their texts, images and panels by filling the managers' fields. In the other
 * direction, buttons call the managers through references that are checked at each press. Order
 * also matters within a canvas, where later children are drawn over earlier ones.
 */
#include "game/shop/shop_floor_scene.h"

#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_values.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/motions.h"
#include "game/core/world/move_camera.h"
#include "game/online/social/shop_gift_panels.h"
#include "game/online/social/shop_gifting.h"
#include "game/shop/buy_controller.h"
#include "game/shop/limited_items.h"
#include "game/shop/load_shop.h"
#include "game/shop/load_shop_floors.h"
#include "game/shop/purchase_pictures.h"
#include "game/shop/shop_floors.h"
#include "game/shop/shop_gift_payment.h"
#include "game/shop/shopkeepers.h"

namespace game {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using ui::Place;

const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);
// The ink colour again with an alpha of 150 out of 255, so the shadow under a counter is partly
// see-through.
const engine::Color kShadow = engine::Color::FromBytes(74, 58, 84, 150);
const engine::Color kWhite = engine::Color::White();
const engine::Color kPrice = engine::Color::FromBytes(232, 74, 95);
const engine::Color kPoints = engine::Color::FromBytes(76, 175, 106);

// The backdrop tiles sideways over every floor's pan range.
constexpr float kBackdropScale = 1.9f;
constexpr float kBackdropFrom = -30, kBackdropTo = 90;
// The price canvas: one reference pixel of a tag is this many world units.
constexpr float kPriceCanvasScale = 0.01f;
// Where the keeper stands: left of the first items, where the floor's left limit lets the camera look.
constexpr float kKeeperX = -6.0f;

// The button calls `call` on `owner` while the owner lives.
template <class Owner, class Call>
void OnClick(engine::Button& button, Owner& owner, Call call) {
  engine::Ref<Owner> ref = &owner;
  button.onClick().AddListener([ref, call] {
    if (Owner* o = ref.Get()) call(*o);
  });
}

engine::Text& Label(Transform& parent, std::string name, const Place& place, int size,
                    engine::Color color = kInk, TextAnchor alignment = TextAnchor::kMiddleCenter) {
  engine::Text& text = ui::MakeText(parent, std::move(name), place, "", size, alignment, color);
  // Labels ignore raycasts, so a text lying over a control does not take the touch from it.
  text.SetRaycastTarget(false);
  return text;
}

engine::Button& IconButton(Transform& parent, std::string name, const Place& place, std::string_view icon,
                           std::string_view back = "UI/ButtonRound") {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, back);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  // With an empty `icon` the back picture is the whole drawing, as for the close, plus and minus
  // buttons. Otherwise the icon takes 64 percent of the button, 96 of 150 for the dock.
  if (!icon.empty())
    ui::MakeImage(image.transform(), "Icon",
                  Place::At(0.5f, 0.5f, place.size.x * 0.64f, place.size.y * 0.64f), icon)
        .SetRaycastTarget(false);
  return button;
}

engine::Image& Picture(Transform& parent, std::string name, const Place& place,
                       std::string_view sprite = {}) {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, sprite);
  image.SetRaycastTarget(false);
  return image;
}

std::string_view ShopTitleKey(ShopKind shop) {
  switch (shop) {
    case ShopKind::kClothes:
      return "label_clothes";
    case ShopKind::kFurniture:
      return "label_funiture";
    case ShopKind::kDiy:
      return "label_diy";
    case ShopKind::kToys:
      return "label_toy_shop";
    case ShopKind::kGarden:
      return "label_garden_shop";
    case ShopKind::kFood:
      return "label_food_shop";
    case ShopKind::kMagic:
      return "label_magic_shop";
    // The bank has no title key. The title is asked for by the lift panel alone, which is not
    // built for a floor without a lift operation.
    case ShopKind::kBank:
      break;
  }
  return {};
}

void BuildBackdrop(engine::Scene& scene, const ShopFloor& floor) {
  // The floor's scene name is also the name of its backdrop picture, so renaming a scene means
  // renaming the picture.
  const auto sprite = engine::Pictures::SpriteOrPlaceholder("ShopFloors/" + std::string(floor.scene));
  const float width = sprite->size().x * kBackdropScale;
  int n = 0;
  // Stepping by the scaled width puts the tiles edge to edge. A sprite 10 units wide becomes 19,
  // which gives seven tiles from x -30 to x 84. The width has to be above zero, or x would not
  // advance.
  for (float x = kBackdropFrom; x < kBackdropTo; x += width) {
    GameObject& tile = scene.CreateObject("Fondo" + std::to_string(n++));
    tile.transform().SetLocalPosition({x, 0, 0});
    tile.transform().SetLocalScale({kBackdropScale, kBackdropScale, 1});
    auto& renderer = tile.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingOrder(-100);
  }
}

// A price-tag template: the plate, child 0 its currency, child 1 the price.
GameObject& PriceTagTemplate(Transform& canvas, bool starCoin) {
  engine::Image& plate =
      ui::MakeImage(canvas, starCoin ? "PriceTagStar" : "PriceTagCoin", Place::At(0.5f, 0.5f, 170, 64),
                    starCoin ? "UI/PriceTagStar" : "UI/PriceTagCoin");
  plate.SetRaycastTarget(false);
  // Made before the price so that it becomes child 0; swapping the two would break the child order
  // a tag is built on.
  Picture(plate.transform(), "Moneda", Place::At(0, 0.5f, 50, 50, 32, 0),
          starCoin ? "UI/StarCoin" : "UI/Coin");
  Label(plate.transform(), "Precio", Place::At(0.5f, 0.5f, 110, 60, 22, 0), 38, starCoin ? kWhite : kInk);
  plate.gameObject().AddComponent<PriceTag>().type = starCoin;
  // Kept inactive so that the template itself is not drawn among the prices.
  plate.gameObject().SetActive(false);
  return plate.gameObject();
}

Transform& BuildPriceCanvas(engine::Scene& scene, LoadShop& shop) {
  GameObject& prices = scene.CreateObject("CanvasPrices");
  engine::EnsureRectTransform(prices);
  auto& canvas = prices.AddComponent<engine::Canvas>();
  canvas.SetRenderMode(engine::RenderMode::kWorldSpace);
  // Above the backdrop at -100 and the keeper's pictures at 19 to 21, so tags and the speech
  // bubble are not hidden by them.
  canvas.SetSortingOrder(50);
  // At this scale a tag of 170 by 64 reference pixels measures 1.7 by 0.64 world units.
  prices.transform().SetLocalScale({kPriceCanvasScale, kPriceCanvasScale, 1});
  shop.pricetgc = &PriceTagTemplate(prices.transform(), false);
  shop.pricetbc = &PriceTagTemplate(prices.transform(), true);
  return prices.transform();
}

void Counter(Transform& header, std::string_view icon, std::string name, float x,
             engine::Ref<engine::Text>& text, engine::Ref<engine::Text>& shadow) {
  // Cuts off the leading "UI/", so "UI/Coin" names the object "CoinIcon". An icon path shorter
  // than three characters would make substr throw.
  Picture(header, std::string(icon.substr(3)) + "Icon", Place::At(0.5f, 0.5f, 90, 90, x - 130, 0), icon);
  // The shadow is made first and stands 3 right of and 3 below the text, so the text is drawn over
  // it. `name` is still needed here and may be moved from only in the next call.
  shadow = &Label(header, name + "S", Place::At(0.5f, 0.5f, 260, 80, x + 33, -3), 52, kShadow,
                  TextAnchor::kMiddleLeft);
  text = &Label(header, std::move(name), Place::At(0.5f, 0.5f, 260, 80, x + 30, 0), 52, kWhite,
                TextAnchor::kMiddleLeft);
}

// A label under the header shown for a moment after a purchase.
engine::Text& FlashLabel(Transform& canvas, std::string name, float x, engine::Color color,
                         engine::Ref<GameObject>* holder) {
  engine::Text& text = Label(canvas, std::move(name), Place::At(0.5f, 1, 260, 80, x, -230), 52, color);
  // Starts hidden, since it is meant to be seen just after a purchase.
  text.gameObject().SetActive(false);
  // A null `holder` means that the caller keeps the text alone, as the points label does.
  if (holder) *holder = &text.gameObject();
  return text;
}

void BuildHeader(Transform& canvas, LoadShop& shop, BuyController& buy) {
  Transform& header =
      ui::MakeImage(canvas, "ShopHeader", Place::At(0.5f, 1, 1080, 180, 0, -100), "UI/PanelHeader")
          .transform();
  Counter(header, "UI/Coin", "CoinsText", -250, shop.txt_gc, shop.txt_gcs);
  Counter(header, "UI/StarCoin", "StarCoinsText", 250, shop.txt_bc, shop.txt_bcs);
  // The two deductions use the x of their counters, -250 and 250, so each shows under the amount
  // it belongs to, with the points between them.
  buy.descuentoCoins = &FlashLabel(canvas, "RestaCoins", -250, kPrice, &buy.descuentoCoinsGO);
  buy.descuentoPremium = &FlashLabel(canvas, "RestaBC", 250, kPrice, &buy.descuentoPremiumGO);
  buy.pointsOBJ = &FlashLabel(canvas, "SumaPuntos", 0, kPoints, nullptr);
}

void BuildDock(Transform& canvas, const ShopFloor& floor, LoadShop& shop, LoadShopFloors& lift) {
  Transform& dock = ui::MakeElement(canvas, "ShopDock", Place::At(0.5f, 0, 1060, 200, 0, 120)).transform();
  // The first child, so it lies behind the buttons; without raycasts it does not take touches
  // itself.
  ui::MakeImage(dock, "DockBack", Place::Fill(), "UI/Dock").SetRaycastTarget(false);
  OnClick(IconButton(dock, "CityButton", Place::At(0.5f, 0.5f, 150, 150, -140, 0), "UI/City"), shop,
          [](LoadShop& s) { s.ExitToCity(); });
  if (floor.liftOperation.empty()) return;  // the bank has no lift
  OnClick(IconButton(dock, "LiftButton", Place::At(0.5f, 0.5f, 150, 150, 140, 0), "UI/Lift"), lift,
          [](LoadShopFloors& l) { l.Activar(); });
}

void BuildLiftPanel(Transform& canvas, const ShopFloor& here, LoadShopFloors& lift) {
  GameObject& panel =
      ui::MakePanel(canvas, "FloorShopPanel", Place::At(0.5f, 0.5f, 760, 980), "UI/LiftPanel");
  lift.FloorShopPanel = &panel;
  // Written once while the scene is built, in the language current at that time.
  Label(panel.transform(), "LiftTitle", Place::At(0.5f, 1, 620, 100, 0, -90), 52)
      .SetText(CurrentLanguage::Table().getString(ShopTitleKey(here.shop)));
  int level = 0;
  // The shop's floors from the top down, the one on show marked.
  for (const ShopFloor& floor : ShopFloors()) {
    // Skipped floors do not use up a number, so the levels of this shop run on from 1 without
    // gaps.
    if (floor.shop != here.shop || floor.liftOperation.empty()) continue;
    ++level;
    // The button is placed at 80 - y, which turns the direction round: level 1 lands at -150,
    // level 2 at 10 and level 3 at 170. Higher numbers therefore stand higher on the panel.
    const float y = 230 - 160.0f * static_cast<float>(level - 1);
    // This changes the button's picture and nothing else; the button of the current floor gets the
    // same listener as the others.
    const bool current = floor.scene == here.scene;
    auto parts = ui::MakeButton(panel.transform(), std::string(floor.liftOperation),
                                Place::At(0.5f, 0.5f, 420, 130, 0, 80 - y), std::to_string(level),
                                current ? "UI/FloorButtonOn" : "UI/FloorButton", 64);
    // The listener uses this pointer when the button is pressed, long after the loop has ended, so
    // the entries of ShopFloors must outlive the panel.
    const ShopFloor* target = &floor;
    OnClick(parts.button, lift, [target](LoadShopFloors& l) { l.GoTo(*target); });
  }
  OnClick(IconButton(panel.transform(), "CloseLift", Place::At(1, 1, 90, 90, -40, -40), "", "UI/ButtonClose"),
          lift, [](LoadShopFloors& l) {
            if (GameObject* shown = l.FloorShopPanel.Get()) shown->SetActive(false);
          });
}

// Parts start disabled because an item uses just some of them. The 100 by 100 size is a starting
// value, and BuyController reaches the image through `field`.
engine::Image& IconPart(Transform& area, std::string name, engine::Ref<engine::Image>& field) {
  engine::Image& image = Picture(area, std::move(name), Place::At(0.5f, 0.5f, 100, 100));
  image.SetEnabled(false);
  field = &image;
  return image;
}

void BuildIconArea(Transform& panel, BuyController& buy) {
  // The garment measures are the sale panel's: the buy panel draws them twice as large.
  Transform& area = ui::MakeElement(panel, "IconArea", Place::At(0.5f, 1, 210, 210, 0, -340)).transform();
  area.SetLocalScale({2, 2, 1});
  // The first child of the area, so the icon parts are drawn over the rays. With the area's scale
  // its 250 by 250 appears as 500 by 500.
  engine::Image& rays = Picture(area, "FondoGiratorio", Place::At(0.5f, 0.5f, 250, 250), "UI/TurningRays");
  rays.gameObject().AddComponent<RectTransformRotation>().velocidad = 30;
  buy.fondoGiratorio = &rays;
  engine::Image& regular = IconPart(area, "IconoItem", buy.icono);
  // The plain icon is the one item picture that starts enabled; its size of 160 appears as 320
  // through the area's scale.
  regular.SetEnabled(true);
  regular.gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({160, 160});
  IconPart(area, "PantsIzquierdo", buy.pantsIzquierdo);
  IconPart(area, "PantsDerecho", buy.pantsDerecho);
  IconPart(area, "MangaIzquierda", buy.mangaIzquierda);
  IconPart(area, "MangaDerecha", buy.mangaDerecha);
  IconPart(area, "TopCamisa", buy.topCamisa);
  IconPart(area, "ZapatoIzquierdo", buy.zapatoIzquierdo);
  IconPart(area, "ZapatoDerecho", buy.zapatoDerecho);
  // The wings have a holder of their own that starts inactive. Enabling the wing images is not
  // enough to show them: the holder has to be switched on too, and it carries the wings' coin with
  // it.
  GameObject& wings = ui::MakeElement(area, "BuyPanelWings", Place::Fill());
  wings.SetActive(false);
  buy.buyPanelWings = &wings;
  IconPart(wings.transform(), "IconoAlaIzquierda", buy.iconoAlaIzquierda);
  IconPart(wings.transform(), "IconoAlaDerecha", buy.iconoAlaDerecha);
  buy.monedaParaAlas = &Picture(wings.transform(), "MonedaAlas", Place::At(1, 0, 36, 36, -10, 10));
}

void BuildQuantityRow(Transform& panel, BuyController& buy) {
  Transform& row = ui::MakeElement(panel, "Cantidad", Place::At(0.5f, 0, 520, 130, 0, 290)).transform();
  engine::Button& minus = IconButton(row, "BotonResta", Place::At(0, 0.5f, 120, 120, 60, 0), "", "UI/Minus");
  OnClick(minus, buy, [](BuyController& b) { b.DecrementaCantidadCompra(); });
  buy.botonResta = &minus.gameObject();
  buy.cantidadCompraText = &Label(row, "CantidadCompra", Place::At(0.5f, 0.5f, 200, 110), 72);
  engine::Button& plus = IconButton(row, "BotonSuma", Place::At(1, 0.5f, 120, 120, -60, 0), "", "UI/Plus");
  OnClick(plus, buy, [](BuyController& b) { b.IncrementaCantidadCompra(); });
  buy.botonSuma = &plus.gameObject();
  // Both looks of each button are handed over here, so a change of state needs no picture lookup.
  // The buttons themselves are built with the active look.
  buy.botonMasActivo = engine::Pictures::SpriteOrPlaceholder("UI/Plus");
  buy.botonMasInactivo = engine::Pictures::SpriteOrPlaceholder("UI/PlusOff");
  buy.botonMenosActivo = engine::Pictures::SpriteOrPlaceholder("UI/Minus");
  buy.botonMenosInactivo = engine::Pictures::SpriteOrPlaceholder("UI/MinusOff");
}

void BuildBuyPanel(Transform& canvas, BuyController& buy) {
  // Texts taken from this table are written once, while building. The item's name, price and
  // description are made empty and left to BuyController through its fields.
  const Lang& lang = CurrentLanguage::Table();
  GameObject& panel = ui::MakePanel(canvas, "BuyPanel", Place::At(0.5f, 0.5f, 940, 1360));
  buy.buyPanel = &panel;
  Transform& p = panel.transform();
  buy.itemNameText = &Label(p, "ItemName", Place::At(0.5f, 1, 760, 90, 0, -105), 50);
  BuildIconArea(p, buy);
  Transform& price = ui::MakeElement(p, "ItemPrice", Place::At(0.5f, 1, 360, 90, 0, -590)).transform();
  buy.moneda = &Picture(price, "Moneda", Place::At(0, 0.5f, 76, 76, 60, 0), "UI/Coin");
  buy.itemCostText =
      &Label(price, "ItemCost", Place::At(0.5f, 0.5f, 220, 90, 40, 0), 56, kPrice, TextAnchor::kMiddleLeft);
  buy.buyInfo = &Label(p, "BuyInfo", Place::At(0.5f, 1, 800, 220, 0, -760), 42, kInk, TextAnchor::kUpperLeft);
  BuildQuantityRow(p, buy);
  auto confirm = ui::MakeButton(p, "ComprarButton", Place::At(0.5f, 0, 420, 130, 0, 120),
                                lang.getString("label_buy"), "UI/ButtonGreen", 52);
  OnClick(confirm.button, buy, [](BuyController& b) { b.CompraConfirmada(); });
  OnClick(IconButton(p, "ComprarComoRegaloButton", Place::At(0.5f, 0, 130, 130, 330, 120), "", "UI/GiftBox"),
          buy, [](BuyController& b) { b.ComprarComoRegalo(); });
  OnClick(IconButton(p, "CerrarCompra", Place::At(1, 1, 100, 100, -45, -45), "", "UI/ButtonClose"), buy,
          [](BuyController& b) { b.CancelaCompra(); });
  // Both currency pictures are kept for swapping later; the price row starts with the ordinary
  // coin.
  buy.coin = engine::Pictures::SpriteOrPlaceholder("UI/Coin");
  buy.premiumCoin = engine::Pictures::SpriteOrPlaceholder("UI/StarCoin");
  buy.amarilloCoin = engine::Color::FromBytes(255, 216, 107, 150);
  buy.azulPremium = engine::Color::FromBytes(127, 179, 245, 150);
}

void BuildNotEnoughPanel(Transform& canvas, BuyController& buy) {
  GameObject& panel = ui::MakePanel(canvas, "PanelMonedasInsuficientes", Place::At(0.5f, 0.5f, 820, 600));
  buy.panelMonedasInsuficientes = &panel;
  Transform& p = panel.transform();
  Picture(p, "MonedasIcon", Place::At(0.5f, 1, 130, 130, 0, -110), "UI/Coin");
  // Made without words, like the yellow button's label below; BuyController gets both texts
  // through its fields.
  buy.cantidadInsuficienteText =
      &Label(p, "CantidadInsuficienteText", Place::At(0.5f, 0.5f, 700, 200, 0, 0), 44);
  auto more =
      ui::MakeButton(p, "ComprarMasCoins", Place::At(0.5f, 0, 380, 120, 0, 100), "", "UI/ButtonYellow", 48);
  buy.comprarMasCoinsText = &more.label;
  OnClick(more.button, buy, [](BuyController& b) { b.DesactivaPanelMonedasInsuficientes(); });
  OnClick(IconButton(p, "CerrarMonedas", Place::At(1, 1, 90, 90, -40, -40), "", "UI/ButtonClose"), buy,
          [](BuyController& b) { b.DesactivaPanelMonedasInsuficientes(); });
}

// The preview's parts stand where the custom garment layouts put them: x 290 is the preview's middle,
// drawn larger than those layouts' units.
constexpr float kPreviewScale = 1.8f;

void BuildCustomPreview(Transform& panel, BuyController& buy) {
  // Moves the origin left by 290 * 1.8 = 522, so a part at x 290 lands in the panel's middle. The
  // right sleeve at 377 then stands 156.6 right of it, and the left one at 205 stands 153 left of
  // it.
  Transform& preview =
      ui::MakeElement(panel, "Preview", Place::At(0.5f, 1, 0, 0, -290 * kPreviewScale, -340)).transform();
  preview.SetLocalScale({kPreviewScale, kPreviewScale, 1});
  const auto part = [&](const char* name, const char* picture, Vector2 at, Vector2 size) -> engine::Image& {
    engine::Image& image = Picture(preview, name, Place::At(0.5f, 0.5f, size.x, size.y, at.x, at.y), picture);
    return image;
  };
  part("IconoMangaDerecha", "HUD/ILoveShirtArm", {377, 45}, {75.1f, 99.5f});
  part("IconoMangaIzquierda", "HUD/ILoveShirtArm", {205, 45}, {75.1f, 99.5f});
  // Made after the sleeves so that the body covers their inner edges, and before the print so that
  // the word lies on the shirt.
  part("IconoTopCamisa", "HUD/CustomILoveShirt", {294, 12}, {198.6f, 169.25f});
  engine::Text& print = Label(preview, "CamisaText", Place::At(0.5f, 0.5f, 180.1f, 46.65f, 293.9f, -24.4f),
                              22, engine::Color::FromBytes(232, 74, 95));
  print.SetSupportRichText(false);  // the word as typed
  buy.ILoveCustomShirt = &print;
}

void BuildCustomShirtPanel(Transform& canvas, BuyController& buy) {
  GameObject& panel = ui::MakePanel(canvas, "BuyPanelCustomTop", Place::At(0.5f, 0.5f, 940, 1360));
  buy.buyPanelCustomShirt = &panel;
  Transform& p = panel.transform();
  // Made before the preview, so the shirt is drawn over the turning rays.
  engine::Image& rays = Picture(p, "FondoCustom", Place::At(0.5f, 1, 560, 560, 0, -340), "UI/TurningRays");
  rays.SetColor(engine::Color::FromBytes(246, 165, 192, 150));
  rays.gameObject().AddComponent<RectTransformRotation>().velocidad = 30;
  BuildCustomPreview(p, buy);
  buy.descriptionPanelCustomShirt =
      &Label(p, "DescriptionCustom", Place::At(0.5f, 1, 800, 190, 0, -700), 42, kInk, TextAnchor::kUpperLeft);
  buy.descriptionILoveShirt = &Label(p, "InstructionsCustom", Place::At(0.5f, 1, 800, 140, 0, -830), 32);
  engine::Image& strip =
      ui::MakeImage(p, "InputCustomShirt", Place::At(0.5f, 0, 620, 110, 0, 420), "UI/ProgressBarBack");
  auto& field = strip.gameObject().AddComponent<engine::InputField>();
  engine::Text& typed = ui::MakeText(strip.transform(), "Text", Place{{0, 0}, {}, {48, 16}, true, {1, 1}}, "",
                                     46, TextAnchor::kMiddleCenter, kInk);
  typed.SetRaycastTarget(false);
  typed.SetWrap(false);
  // Plain text here as in the preview, so typed tags show as characters and are not read as
  // markup.
  typed.SetSupportRichText(false);
  field.SetTextComponent(&typed);
  field.SetCharacterLimit(kCustomWordLimit);
  // The listener captures Refs to both objects and checks them at each change, so it does nothing
  // to one that is gone.
  engine::Ref<BuyController> buyRef = &buy;
  engine::Ref<engine::InputField> fieldRef = &field;
  field.onValueChanged().AddListener([buyRef, fieldRef](const std::string& text) {
    BuyController* b = buyRef.Get();
    if (!b) return;
    // Has to run before the comparison below, which reads the customNameShirt this call leaves
    // behind. When the two differ the field is rewritten without notice, because a notifying write
    // would call this listener again.
    b->GetCustomShirtString(text);
    // The field shows what will be printed.
    if (engine::InputField* f = fieldRef.Get(); f && f->text() != b->customNameShirt)
      f->SetTextWithoutNotify(b->customNameShirt);
  });
  engine::Text& refusal = Label(p, "ProhibitedWord", Place::At(0.5f, 0, 800, 90, 0, 330), 36, kPrice);
  // Hidden at first, so the panel opens without a refusal; BuyController holds the text and can
  // show it.
  refusal.gameObject().SetActive(false);
  buy.prohibitedWordText = &refusal;
  auto confirm = ui::MakeButton(p, "ComprarCustom", Place::At(0.5f, 0, 420, 130, 0, 140),
                                CurrentLanguage::Table().getString("label_buy"), "UI/ButtonGreen", 52);
  OnClick(confirm.button, buy, [](BuyController& b) { b.CompraILoveShirt(); });
  OnClick(IconButton(p, "CerrarCustom", Place::At(1, 1, 100, 100, -45, -45), "", "UI/ButtonClose"), buy,
          [](BuyController& b) { b.CancelaCompraShirt(); });
}

void BuildPurchasePictures(Transform& canvas, BuyController& buy) {
  // Two separate pictures at the same place, one for food and one for the other items, so
  // BuyController can address them apart.
  for (const bool food : {false, true}) {
    engine::Image& picture =
        Picture(canvas, food ? "FoodToAdd" : "ItemToAdd", Place::At(0.5f, 0.5f, 220, 220));
    picture.gameObject().AddComponent<PurchasedItemPicture>();
    // Enabling the object is what starts the rise, so it has to be inactive until a purchase is
    // shown; at the end of the rise it switches itself off again.
    picture.gameObject().SetActive(false);
    (food ? buy.itemFoodToAddSprite : buy.itemToAddSprite) = &picture;
  }
}

std::string_view KeeperPicture(ShopKind shop) {
  switch (shop) {
    case ShopKind::kClothes:
      return "Shopkeepers/Clothes";
    case ShopKind::kFurniture:
      return "Shopkeepers/Furniture";
    case ShopKind::kDiy:
      return "Shopkeepers/Diy";
    case ShopKind::kToys:
      return "Shopkeepers/Toys";
    case ShopKind::kGarden:
      return "Shopkeepers/Garden";
    case ShopKind::kFood:
      return "Shopkeepers/Food";
    case ShopKind::kMagic:
      return "Shopkeepers/Magic";
    // An empty picture name makes BuildKeeper return before it creates anything, so the bank gets
    // neither a keeper nor a bubble.
    case ShopKind::kBank:
      break;
  }
  return {};
}

// The magic keeper's machine: its hat sways on the base layer; layer 5 holds it standing, layer 6 lets
// its sparkles glow while it floats.
nlohmann::json MagicKeeperMachine() {
  using Json = nlohmann::json;
  // Makes a looping clip with one curve. The keys passed in end at 1.2, the clip's length, on the
  // value they began with, so the loop closes without a jump: the hat goes from -4 to 4 and back
  // to -4.
  const auto clip = [](const char* name, const char* path, const char* property, Json keys) {
    // The JSON library reads a brace list of pairs that begin with a string as an object, and
    // other lists as an array. The extra braces after "curves" therefore make an array holding one
    // object.
    return Json{{"name", name},
                {"length", 1.2},
                {"loop", true},
                {"curves", {{{"path", path}, {"property", property}, {"keys", std::move(keys)}}}}};
  };
  const auto layer = [](const char* name, float weight, Json state) {
    // A layer has a single state, which is also its default. There are no transitions, so its
    // weight decides whether it has any effect.
    return Json{{"name", name}, {"weight", weight}, {"defaultState", state["name"]}, {"states", {state}}};
  };
  Json layers = Json::array();
  layers.push_back(
      layer("Base", 1,
            {{"name", "Idle"},
             {"clip", clip("Sway", "Hat", "localEulerAngles.z", {{0, -4}, {0.6, 4}, {1.2, -4}})}}));
  // These four weightless layers take the indexes 1 to 4, which puts Stand at 5 and Float at 6.
  // Adding or removing a name here would shift both.
  for (const char* rest : {"Hands", "Face", "Cape", "Wand"})
    layers.push_back(layer(rest, 0, {{"name", "Rest"}}));
  layers.push_back(layer("Stand", 1, {{"name", "Stand"}}));
  layers.push_back(
      layer("Float", 0,
            {{"name", "Glow"},
             {"clip", clip("Sparkle", "Sparkles", "localScale.x", {{0, 0.8}, {0.6, 1.2}, {1.2, 0.8}})}}));
  return Json{{"controller", {{"parameters", Json::array()}, {"layers", layers}}}};
}

// The keeper stands before the first items, its bubble on the price canvas above it.
void BuildKeeper(engine::Scene& scene, const ShopFloor& floor, Transform& prices) {
  const std::string_view picture = KeeperPicture(floor.shop);
  if (picture.empty()) return;
  const bool magic = floor.shop == ShopKind::kMagic;
  GameObject& keeper = scene.CreateObject("Shopkeeper");
  keeper.SetTag("Vendedor");
  keeper.transform().SetPosition({kKeeperX, magic ? -1.46f : -1.1f, -0.5f});
  auto& renderer = keeper.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Pictures::SpriteOrPlaceholder(picture));
  renderer.SetSortingOrder(20);
  // Reads the size back from the renderer, so the sprite must be set before this line; the
  // collider then covers the whole picture.
  keeper.AddComponent<engine::BoxCollider2D>().SetSize(renderer.sprite()->size());
  if (magic) {
    // The names Hat and Sparkles are the paths the clips in MagicKeeperMachine address. Renaming a
    // child here without its path there would leave its curve without a target.
    GameObject& hat = scene.CreateObject("Hat", &keeper.transform());
    hat.transform().SetLocalPosition({0, 0.95f, 0});
    auto& hatPicture = hat.AddComponent<engine::SpriteRenderer>();
    hatPicture.SetSprite(engine::Pictures::SpriteOrPlaceholder("Shopkeepers/MagicHat"));
    hatPicture.SetSortingOrder(21);
    GameObject& sparkles = scene.CreateObject("Sparkles", &keeper.transform());
    auto& glow = sparkles.AddComponent<engine::SpriteRenderer>();
    glow.SetSprite(engine::Pictures::SpriteOrPlaceholder("UI/ChestSparkle"));
    // Orders 19, 20 and 21 put the sparkles behind the keeper and the hat in front of it.
    glow.SetSortingOrder(19);
    keeper.AddComponent<engine::Animator>().ReadFields(MagicKeeperMachine());
    keeper.AddComponent<MagicShopkeeperBehaviour>();
  }
  // The bubble stands on the price canvas, so world units are divided by its scale: x is (-6 +
  // 0.6) / 0.01 = -540, and y is 150, or 130 for the magic keeper.
  engine::Image& bubble = ui::MakeImage(prices, "DialogBox",
                                        Place::At(0.5f, 0.5f, 420, 260, (kKeeperX + 0.6f) / kPriceCanvasScale,
                                                  (magic ? 1.3f : 1.5f) / kPriceCanvasScale),
                                        "UI/SpeechBubble");
  bubble.SetRaycastTarget(false);
  bubble.gameObject().SetActive(false);
  engine::Text& line = Label(bubble.transform(), "DialogText", Place{{0, 0}, {}, {50, 60}, true, {1, 1}}, 30);
  line.transform().SetLocalPosition({0, 12, 0});
  // The result is used at once, so AddShopLines has to supply a component for every shop that has
  // a keeper picture.
  AddShopLines(bubble.gameObject(), floor.shop)->dialogBox = &line;
  // The controller sits on the keeper, beside the collider, and holds the bubble, which stays
  // hidden until it is switched on.
  keeper.AddComponent<DialogBoxController>().dialogBox = &bubble.gameObject();
}

}  // namespace

void BuildShopFloor(engine::Scene& scene, const ShopFloor& floor) {
  MoveCamera& camera = BuildMovingCamera(scene, engine::Color::FromBytes(255, 240, 246));
  BuildBackdrop(scene, floor);
  GameObject& managers = scene.CreateObject("ShopManager");
  managers.AddComponent<ScriptManager>();
  ReadSceneConstants(managers.AddComponent<DataValues>());
  auto& shop = managers.AddComponent<LoadShop>();
  shop.tiendaACargar = std::string(floor.layout);
  auto& lift = managers.AddComponent<LoadShopFloors>();
  auto& buy = managers.AddComponent<BuyController>();
  managers.AddComponent<ShopGifting>();
  auto& payment = managers.AddComponent<ShopGiftPayment>();
  // The gift payment works on the buying and shop components of this same scene, so both have to
  // exist by now.
  payment.buy = &buy;
  payment.shop = &shop;
  scene.CreateObject("RoomItemContainer").SetTag(std::string(kRoomItemContainerTag));
  // Comes before the keeper and the limited offers because both are given this canvas to place
  // things on.
  Transform& prices = BuildPriceCanvas(scene, shop);
  BuildKeeper(scene, floor, prices);
  BuildLimitedOffers(floor.scene, prices);

  Transform& canvas = ui::MakeCanvas(scene).transform();
  BuildCameraButtons(canvas, camera);
  BuildHeader(canvas, shop, buy);
  BuildDock(canvas, floor, shop, lift);
  // The place in the order matters: made after the header and dock, the dimming covers them, and
  // made before the panels, it lies under them.
  engine::Image& dim =
      ui::MakeImage(canvas, "ImagenBloqueo", Place::Fill(), {}, engine::Color(0, 0, 0, 0.45f));
  dim.gameObject().SetActive(false);
  buy.imagenBloqueo = &dim.gameObject();
  BuildBuyPanel(canvas, buy);
  BuildNotEnoughPanel(canvas, buy);
  BuildPurchasePictures(canvas, buy);
  // The same test as in BuildDock, so a floor has both the lift button and its panel or neither.
  if (!floor.liftOperation.empty()) BuildLiftPanel(canvas, floor, lift);
  // The shirt panel gets a canvas of its own, as the gift panels do, so its drawing order does not
  // depend on the children of the main canvas.
  BuildCustomShirtPanel(ui::MakeCanvas(scene, "CanvasCompras").transform(), buy);
  BuildShopGiftPanels(ui::MakeCanvas(scene, "CanvasRegalos").transform(), managers);
}

void RegisterShopFloors(engine::Runtime& runtime) {
  // Nothing is built here: the stored function runs when a scene is made. It keeps a reference to
  // the table's entry and no copy, so the entries of ShopFloors must live as long as the
  // registration.
  for (const ShopFloor& floor : ShopFloors())
    runtime.RegisterScene(std::string(floor.scene),
                          [&floor](engine::Scene& scene) { BuildShopFloor(scene, floor); });
}

}  // namespace game
