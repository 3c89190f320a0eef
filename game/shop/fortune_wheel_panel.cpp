// The wheel panel laid out for a portrait phone: the face with its pointer and spin button, the next-spin
// label, the won prize, the counter bar with the weekly prize and its buy button; and the two prize panels.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/shop/coin_purchase.h"
#include "game/shop/fortune_wheel.h"

namespace game {
namespace {

using ui::Place;

const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);

// Raycasts are off so that a label lying over a control does not take its touches.
engine::Text& Label(engine::Transform& parent, std::string name, const Place& place, int size,
                    std::string text = {}) {
  engine::Text& label = ui::MakeText(parent, std::move(name), place, std::move(text), size,
                                     engine::TextAnchor::kMiddleCenter, kInk);
  label.SetRaycastTarget(false);
  return label;
}

engine::Image& Picture(engine::Transform& parent, std::string name, const Place& place,
                       std::string_view sprite) {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, sprite);
  image.SetRaycastTarget(false);
  return image;
}

// Unlike Picture, this leaves raycasts as MakeImage set them, because the image is what receives
// the press. The button sits on the same object as its image, which Lock and Unlock rely on when
// they look for the image to tint.
engine::Button& Control(engine::Transform& parent, std::string name, const Place& place,
                        std::string_view sprite, std::function<void()> call) {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, sprite);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  button.onClick().AddListener(std::move(call));
  return button;
}

// A won amount: the currency's picture beside its number, hidden until a prize is won.
engine::GameObject& PrizeDisplay(engine::Transform& parent, std::string name, std::string_view icon,
                                 engine::Ref<engine::Text>& amount) {
  // Both currencies use this same place, 420 above the bottom edge, as does the question mark.
  // Only one of the three should be visible, which the reward methods see to.
  engine::GameObject& display =
      ui::MakeElement(parent, std::move(name), Place::At(0.5f, 0, 360, 120, 0, 420));
  Picture(display.transform(), "Icon", Place::At(0.5f, 0.5f, 100, 100, -90, 0), icon);
  // Fills the caller's reference, so the wheel can later write the amount without searching for
  // the label.
  amount = &Label(display.transform(), "Amount", Place::At(0.5f, 0.5f, 220, 110, 70, 0), 60);
  display.SetActive(false);
  return display;
}

// A prize panel over the wheel: its text, its picture and a close control.
engine::GameObject& PrizePanel(engine::Transform& canvas, std::string name, engine::Ref<engine::Text>& text,
                               engine::Ref<engine::Image>& picture, std::function<void()> close) {
  // Built before name is moved into MakePanel below, after which its content can no longer be
  // relied on. "PanelRewardExtra" gives "ClosePanelRewardExtra".
  const std::string closeName = "Close" + name;
  engine::GameObject& panel =
      ui::MakePanel(canvas, std::move(name), Place::At(0.5f, 0.5f, 820, 900), "UI/RewardFrame");
  engine::Transform& p = panel.transform();
  Picture(p, "Glow", Place::At(0.5f, 1, 460, 460, 0, -330), "UI/TurningRays")
      .SetColor(engine::Color::FromBytes(255, 216, 107, 170));
  // Starts without a sprite; ShowItemPicture supplies one when a prize is won. Keeping the aspect
  // stops items of other proportions from being stretched into the square.
  engine::Image& icon = Picture(p, "PrizePicture", Place::At(0.5f, 1, 200, 200, 0, -330), {});
  icon.SetPreserveAspect(true);
  picture = &icon;
  text = &Label(p, "Descripcion", Place::At(0.5f, 0, 700, 220, 0, 200), 46);
  Control(p, closeName, Place::At(1, 1, 100, 100, -45, -45), "UI/ButtonClose", std::move(close));
  return panel;
}

void SetShownIn(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Creates the objects and binds them to the public references of the wheel component, through
// which its methods reach the screen. A reference left unbound raises no error: the wheel's
// helpers skip it, so that part just stays still.
FortuneWheelManagerX& BuildWheelPanel(engine::Transform& canvas) {
  engine::GameObject& panel =
      ui::MakePanel(canvas, "PanelRuleta", Place::At(0.5f, 0.5f, 1000, 1560), "UI/WheelPanel");
  auto& wheel = panel.AddComponent<FortuneWheelManagerX>();
  panel.AddComponent<DailyWheel>();
  // The callbacks hold this reference rather than the component's address, so a press after the
  // component has gone does nothing.
  engine::Ref<FortuneWheelManagerX> ref = &wheel;
  // Turns a method without arguments into a listener. The inner lambda copies ref and method
  // because it outlives this function. EstadoPanelReward takes a bool, so it gets a lambda of its
  // own further down.
  const auto call = [ref](void (FortuneWheelManagerX::*method)()) {
    return [ref, method] {
      if (FortuneWheelManagerX* w = ref.Get()) (w->*method)();
    };
  };
  engine::Transform& p = panel.transform();
  // Hides the wheel panel only; the blocker and the prize panels are children of the canvas and
  // keep their state.
  Control(p, "CloseWheel", Place::At(1, 1, 100, 100, -50, -50), "UI/ButtonClose", [ref] {
    if (FortuneWheelManagerX* w = ref.Get()) w->gameObject().SetActive(false);
  });

  // The face turns under the pointer; the 54-degree sector's star coins give way to the extra prize.
  engine::Image& face = Picture(p, "Circle", Place::At(0.5f, 1, 800, 800, 0, -520), "UI/WheelFace");
  wheel.Circle = &face.gameObject();
  // A frame as large as the face and turned by 54 degrees, so whatever is placed at its top lies
  // on that sector and travels with the face. When the face rests at -54, the two angles cancel
  // and the contents stand upright under the pointer.
  engine::Transform& sector = ui::MakeElement(face.transform(), "Sector54", Place::Fill()).transform();
  sector.SetLocalEulerAngles({0, 0, 54});
  wheel.coinCambiable =
      &Picture(sector, "StarCoinCambiable", Place::At(0.5f, 1, 80, 80, 0, -130), "UI/StarCoin").gameObject();
  wheel.coinsCambiables =
      &Label(sector, "AmountCambiable", Place::At(0.5f, 1, 120, 70, 0, -205), 50, "6").gameObject();
  engine::Image& extra = Picture(sector, "PremioCambiable", Place::At(0.5f, 1, 120, 120, 0, -150), {});
  extra.SetPreserveAspect(true);
  // Starts hidden with the coins shown, which matches any count but 7; ChecaHoras swaps them.
  extra.gameObject().SetActive(false);
  wheel.premioCambiable = &extra.gameObject();
  Picture(p, "WheelPointer", Place::At(0.5f, 1, 120, 150, 0, -135), "UI/WheelPointer");
  // Shares the centre of the face but is a child of the panel, so it does not turn with it.
  engine::Button& turn = Control(p, "TurnButton", Place::At(0.5f, 1, 230, 230, 0, -520), "UI/WheelSpin",
                                 call(&FortuneWheelManagerX::TurnWheel));
  // Locked until the wheel's check says otherwise.
  turn.SetInteractable(false);
  // The same grey as kGrey in the wheel's own code; if the two differ, the button changes shade at
  // the first Lock.
  turn.gameObject().GetComponent<engine::Image>()->SetColor(engine::Color::FromBytes(133, 133, 133));
  wheel.TurnButton = &turn;

  wheel.nextSpin = &Label(p, "NextSpin", Place::At(0.5f, 0, 800, 80, 0, 560), 46);
  wheel.interrog =
      &Picture(p, "Interrog", Place::At(0.5f, 0, 110, 110, 0, 420), "UI/WheelQuestion").gameObject();
  wheel.coinsPrize = &PrizeDisplay(p, "CoinsPrize", "UI/Coin", wheel.coinsPrizeText);
  wheel.premiumCoinsPrize = &PrizeDisplay(p, "PremiumCoinsPrize", "UI/StarCoin", wheel.premiumCoinsPrizeText);
  engine::Text& delta = Label(p, "CoinsDeltaText", Place::At(0.5f, 0, 300, 70, 0, 500), 40);
  wheel.CoinsDeltaText = &delta;

  // The counter bar runs to the weekly prize at its end.
  Picture(p, "DiasBarBack", Place::At(0.5f, 0, 640, 60, -90, 290), "UI/WheelBarBack");
  // Filled from the left, so the fill amount is the visible share of the width: after two spins
  // 0.289 of 620 is about 179 units. It is 20 units smaller than its back each way, which leaves
  // an even border of 10.
  engine::Image& fill = Picture(p, "DiasBarFill", Place::At(0.5f, 0, 620, 40, -90, 290), "UI/WheelBarFill");
  fill.SetType(engine::Image::Type::kFilled);
  fill.SetFillMethod(engine::Image::FillMethod::kHorizontal);
  fill.SetFillOrigin(0);
  fill.SetFillAmount(0);
  wheel.imgFillDays = &fill;
  // Start puts the banner picture here. The 150 by 143 frame has nearly the proportions of the 86
  // by 82 sprite, so it is enlarged without visible distortion.
  engine::Image& weekly = Picture(p, "WeeklyPrize", Place::At(0.5f, 0, 150, 143, 320, 290), {});
  wheel.rewardImg = &weekly;
  // The caption is looked up once, while building, so a later change of language does not reach it
  // by itself.
  ui::ButtonParts buy = ui::MakeButton(p, "BuyWPrizeButton", Place::At(0.5f, 0, 360, 120, 0, 110),
                                       CurrentLanguage::Table().getString("label_buy"), "UI/ButtonGreen", 46);
  buy.button.onClick().AddListener(call(&FortuneWheelManagerX::BuyWPrize));

  // The weekly prize panel with its screen blocker, and the extra prize panel over it.
  engine::Image& blocker =
      ui::MakeImage(canvas, "ImagenBloqueoReward", Place::Fill(), {}, engine::Color(0, 0, 0, 0.45f));
  blocker.gameObject().SetActive(false);
  wheel.imagenBloqueoReward = &blocker.gameObject();
  wheel.panelReward =
      &PrizePanel(canvas, "PanelRewardWeekly", wheel.rewardDescription, wheel.rewardPanelImg, [ref] {
        if (FortuneWheelManagerX* w = ref.Get()) w->EstadoPanelReward(false);
      });
  // Closes only itself and leaves the blocker alone, which belongs to the weekly panel.
  wheel.panelRewardExtra =
      &PrizePanel(canvas, "PanelRewardExtra", wheel.rewardExtraDescription, wheel.rewardExtraPanelImg, [ref] {
        if (FortuneWheelManagerX* w = ref.Get()) SetShownIn(w->panelRewardExtra, false);
      });

  // The header's wheel button opens the panel; its first showing runs the wheel.
  engine::Ref<engine::GameObject> shown = &panel;
  // On a canvas without this button the panel is still built and returned, but nothing here opens
  // it.
  if (engine::Transform* lottery = canvas.Find("CoinsPanel/Lottery"))
    if (auto* button = lottery->gameObject().GetComponent<engine::Button>())
      button->onClick().AddListener([shown] {
        if (engine::GameObject* w = shown.Get()) w->SetActive(true);
      });
  return wheel;
}

}  // namespace game
