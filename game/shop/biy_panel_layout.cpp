// The event panel laid out for a portrait phone: the banner with the prize picture, the days line, the
// four pieces' counts and the total over the progress bar, the claim and buy buttons; the purchase
// panel with the item's picture and question; and the event's button in the house's top row.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/shop/biy_panel.h"
#include "game/shop/xray.h"

namespace game {
namespace {

using ui::Place;

// The button goes on the image's own object and tints that image, so a picture becomes tappable
// without an extra child. The listener stays with the button after the builder returns, so callers
// must capture by value, and only things that can be checked for life at the tap.
engine::Button& Clickable(engine::Image& image, std::function<void()> call) {
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  button.onClick().AddListener(std::move(call));
  return button;
}

// A text line with its shadow as the first child.
engine::GameObject& ShadowedLine(engine::Transform& parent, std::string name, const Place& place) {
  // Both texts start empty and are separate objects, so writing the line does not fill its shadow;
  // whoever sets the text has to write the first child as well. The shadow has the line's size and
  // is shifted 2 right and 2 down.
  engine::Text& line = ui::MakeText(parent, std::move(name), place, "", 40);
  engine::Text& shadow =
      ui::MakeText(line.transform(), "Shadow", Place::At(0.5f, 0.5f, place.size.x, place.size.y, 2, -2), "",
                   40, engine::TextAnchor::kMiddleCenter, engine::Color(0, 0, 0, 0.25f));
  shadow.SetRaycastTarget(false);
  line.SetRaycastTarget(false);
  return line.gameObject();
}

// Creates the children under the panel's root and stores in the panel's fields the ones its own
// code needs later. Later siblings are drawn over earlier ones, so the order of the calls is also
// the order of the layers.
void BuildEventPanel(PanelBIY& panel) {
  engine::Transform& root = panel.transform();
  panel.imagenBIY = &ui::MakeImage(root, "ImagenBIY", Place::At(0.5f, 1, 900, 491, 0, -285));
  panel.imagenBIYPremio = &ui::MakeImage(root, "ImagenBIYPremio", Place::At(0.5f, 1, 200, 200, 320, -440));
  panel.Days = &ui::MakeText(root, "Days", Place::At(0.5f, 1, 700, 60, 0, -575), "", 46);
  // The two arrays run in parallel: the name at index k belongs to the panel field at index k, so
  // a reordering has to be made in both.
  const char* names[] = {"CantidadUno", "CantidadDos", "CantidadTres", "CantidadCuatro"};
  engine::Ref<engine::GameObject>* lines[] = {&panel.cantidadUno, &panel.cantidadDos, &panel.cantidadTres,
                                              &panel.cantidadCuatro};
  for (int k = 0; k < 4; ++k) {
    // Two columns by two rows, filled row by row: k = 0 lands at (-220, -650), 1 at (220, -650), 2
    // at (-220, -715) and 3 at (220, -715).
    const float x = k % 2 == 0 ? -220.0f : 220.0f;
    const float y = k < 2 ? -650.0f : -715.0f;
    *lines[k] = &ShadowedLine(root, names[k], Place::At(0.5f, 1, 400, 60, x, y));
  }
  engine::Image& bar = ui::MakeImage(root, "ImageBIYL", Place::At(0.5f, 1, 720, 56, 0, -800), "UI/Panel",
                                     engine::Color(0.85f, 0.8f, 0.75f, 1));
  // The fill is a child of the bar and smaller, 700x40 inside 720x56, which leaves a rim of 10 at
  // the sides and 8 above and below.
  engine::Image& fill = ui::MakeImage(bar.transform(), "LoadingFill", Place::At(0.5f, 0.5f, 700, 40), {},
                                      engine::Color::FromBytes(120, 200, 140));
  // A filled image shows progress through its fill amount, so the panel moves the bar without
  // resizing it.
  fill.SetType(engine::Image::Type::kFilled);
  fill.SetFillMethod(engine::Image::FillMethod::kHorizontal);
  panel.imgLoadingFill = &fill;
  panel.cantidadTotal = &ShadowedLine(root, "CantidadTotal", Place::At(0.5f, 1, 400, 60, 0, -870));
  // The panel's start gives this line a 366x38 box; drawn at twice that, so its two lines can be read.
  engine::Text& hint = ui::MakeText(root, "InventoryOnly", Place::At(0.5f, 0.5f, 366, 38), "", 16,
                                    engine::TextAnchor::kMiddleCenter);
  hint.transform().SetLocalScale({2, 2, 1});
  // The help picture has the banner's size but sits at the centre of the panel, and it starts
  // hidden; the round button below switches it on and off.
  engine::Image& help = ui::MakeImage(root, "ImagenBIYHelp", Place::At(0.5f, 0.5f, 900, 491));
  help.gameObject().SetActive(false);
  panel.imagenBIYHelp = &help;
  // The tap handler outlives this function, so it holds a checked reference instead of the local
  // one and does nothing once the picture is gone.
  engine::Ref<engine::GameObject> helpShown = &help.gameObject();
  engine::Image& helpButton =
      ui::MakeImage(root, "HelpBIY", Place::At(0, 1, 80, 80, 60, -60), "UI/ButtonRound");
  ui::MakeText(helpButton.transform(), "Text", Place::At(0.5f, 0.5f, 80, 80), "?", 50)
      .SetRaycastTarget(false);
  Clickable(helpButton, [helpShown] {
    if (engine::GameObject* h = helpShown.Get()) h->SetActive(!h->activeSelf());
  });

  // Shared by the claim, buy and close handlers, each of which asks for the panel again at the tap
  // and skips the call if it no longer exists.
  engine::Ref<PanelBIY> owner = &panel;
  ui::ButtonParts claim = ui::MakeButton(root, "ClaimButton", Place::At(0.5f, 0, 320, 110, -200, 110), "");
  claim.button.onClick().AddListener([owner] {
    if (PanelBIY* p = owner.Get()) p->Claim();
  });
  panel.ClaimButton = &claim.button;
  panel.ClaimT = &claim.label;
  // This text takes the same spot as the claim button and is created after it, so it covers the
  // button whenever both are active.
  panel.DescGoal = &ui::MakeText(root, "DescGoal", Place::At(0.5f, 0, 400, 110, -200, 110), "", 40);
  // The backing must be made before the buy button to stay behind it; at 340x130 against 300x110
  // it shows a border of 20 at the sides and 10 above and below.
  ui::MakeImage(root, "FondoGBuy", Place::At(0.5f, 0, 340, 130, 200, 110), "UI/Panel",
                engine::Color::FromBytes(255, 214, 230));
  ui::ButtonParts buy =
      ui::MakeButton(root, "BuyButton", Place::At(0.5f, 0, 300, 110, 200, 110), "", "UI/ButtonPink");
  // The button kit makes a label with each button; here it is hidden and the coin picture takes
  // its place. The picture ignores raycasts so that the tap reaches the button's own image.
  buy.label.gameObject().SetActive(false);
  ui::MakeImage(buy.button.transform(), "Cookie", Place::At(0.5f, 0.5f, 80, 80), "UI/CookieCoin")
      .SetRaycastTarget(false);
  buy.button.onClick().AddListener([owner] {
    if (PanelBIY* p = owner.Get()) p->BuyItem();
  });
  engine::Image& close =
      ui::MakeImage(root, "CerrarBIY", Place::At(1, 1, 90, 90, -40, -40), "UI/ButtonClose");
  Clickable(close, [owner] {
    if (PanelBIY* p = owner.Get()) {
      p->gameObject().SetActive(false);
      p->DesImgBloq();
    }
  });
}

// Builds the confirmation panel beside the event panel on the canvas, not inside it, so hiding one
// does not hide the other.
engine::GameObject& BuildPurchasePanel(engine::Transform& canvas) {
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelCompraBIY", Place::At(0.5f, 0.5f, 820, 720));
  auto& purchase = panel.AddComponent<buyBIY>();
  ui::MakeImage(panel.transform(), "Icono", Place::At(0.5f, 1, 200, 200, 0, -170));
  ui::MakeText(panel.transform(), "Descripcion", Place::At(0.5f, 0.5f, 700, 200, 0, -40), "", 40,
               engine::TextAnchor::kUpperLeft);
  engine::Ref<buyBIY> owner = &purchase;
  ui::ButtonParts confirm =
      ui::MakeButton(panel.transform(), "ComprarBIY", Place::At(0.5f, 0, 300, 110, 0, 110), "OK");
  confirm.button.onClick().AddListener([owner] {
    if (buyBIY* b = owner.Get()) b->Comprar();
  });
  engine::Image& close = ui::MakeImage(panel.transform(), "CerrarCompraBIY",
                                       Place::At(1, 1, 90, 90, -40, -40), "UI/ButtonClose");
  Clickable(close, [owner] {
    if (buyBIY* b = owner.Get()) b->EstadoPanelCompra(false);
  });
  // A canvas without this object leaves the reference unset; it has to be looked up before the
  // start call below.
  if (engine::Transform* dimming = canvas.Find("ImagenBloqueadoraParaPopUps"))
    purchase.imagenBloqueo = &dimming->gameObject();
  // Started by hand and last, when the picture, the text, the buttons and the dimming reference
  // are already in place for it to find.
  purchase.start();
  return panel;
}

}  // namespace

// Adds new objects on each call, so it is meant to run once per canvas. The purchase panel is
// created after the event panel and is therefore drawn over it.
void BuildBIYPanel(engine::Transform& canvas, XRay& checks) {
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelBIY", Place::At(0.5f, 0.5f, 1000, 1400));
  auto& event = panel.AddComponent<PanelBIY>();
  BuildEventPanel(event);
  event.panelCompraBIY = &BuildPurchasePanel(canvas);
  checks.panelBIY = &panel;

  engine::Ref<XRay> owner = &checks;
  engine::Image& open =
      ui::MakeImage(canvas, "BIYButton", Place::At(0.5f, 1, 100, 100, -250, -520), "UI/ButtonRound");
  ui::MakeImage(open.transform(), "Icon", Place::At(0.5f, 0.5f, 64, 64), "UI/Panel",
                engine::Color::FromBytes(232, 207, 160))
      .SetRaycastTarget(false);
  // The tap goes through the checks object, which was handed the panel above, and does not show
  // the panel directly.
  Clickable(open, [owner] {
    if (XRay* x = owner.Get()) x->ChecaPiezas();
  });
  // Just over the header, under every overlay and panel of the canvas.
  if (engine::Transform* header = canvas.Find("CoinsPanel"))
    open.transform().SetSiblingIndex(header->GetSiblingIndex() + 1);
}

}  // namespace game
