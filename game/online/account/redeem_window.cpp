/*
 * Builds the code window with its inner reward panel, and puts the button that opens it in the
 * settings window. Typed text goes from the entry field into the Redeemer on the window, and the
 * redeem button then makes that component send what it holds. The Redeemer is added before the
 * widgets because its fields are filled as they are made. The handlers hold references that they
 * test at each call, so an event after the target is gone does nothing.
 */
#include "game/online/account/redeem_window.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/picture_library.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/core/scenes/ui_kit.h"
#include "game/online/account/redeemer.h"
#include "game/online/account/title_widgets.h"
#include "game/online/account/user_settings.h"

namespace game {
namespace {

using title::OnClick;
using ui::Place;

// The text starts empty because the Redeemer writes it in the current language when it is enabled.
engine::Text& Line(engine::Transform& parent, std::string name, const Place& place, int size) {
  engine::Text& text =
      ui::MakeText(parent, std::move(name), place, "", size, engine::TextAnchor::kMiddleCenter, title::kInk);
  text.SetRaycastTarget(false);
  return text;
}

// The panel is a child of the window, so it disappears with it. Its own close button hides just
// the panel and leaves the window open.
void BuildRewardPanel(engine::Transform& window, Redeemer& redeemer) {
  engine::GameObject& panel = ui::MakePanel(window, "PanelReward", Place::At(0.5f, 0.5f, 700, 420));
  redeemer.panelReward = &panel;
  redeemer.textoReward = &Line(panel.transform(), "TextoReward", Place::At(0.5f, 0.5f, 600, 200), 44);
  const engine::Ref<Redeemer> owner(&redeemer);
  engine::Button& close = title::CloseButton(panel.transform());
  close.gameObject().SetName("CerrarReward");
  OnClick(close, [owner] {
    if (Redeemer* r = owner.Get()) r->PanelStatus(false);
  });
}

}  // namespace

engine::GameObject& BuildRedeemWindow(engine::Transform& canvas, engine::GameObject& settingsWindow,
                                      UserSettings& settings) {
  engine::Text* header = nullptr;
  engine::GameObject& window = title::FramedPanel(canvas, "VentanaCanjeo", {920, 1100}, &header);
  // The component's text fields are still empty here, and its OnEnable skips empty references; the
  // texts appear when the window is enabled after the fields are set.
  auto& redeemer = window.AddComponent<Redeemer>();
  redeemer.textoSuperior = header;
  engine::Transform& root = window.transform();
  engine::Image& picture =
      ui::MakeImage(root, "RewardImg", Place::At(0.5f, 1, 260, 260, 0, -300), "UI/RedeemGift");
  picture.SetRaycastTarget(false);
  redeemer.rewardImg = &picture.gameObject();
  // Kept apart from the image itself because the Redeemer puts this sprite back each time it is
  // enabled.
  redeemer.imagenRandom = engine::Pictures::SpriteOrPlaceholder("UI/RedeemGift");
  redeemer.textoInferior = &Line(root, "TextoInferior", Place::At(0.5f, 1, 800, 100, 0, -500), 38);
  const engine::Ref<Redeemer> owner(&redeemer);
  engine::InputField& field = title::EntryField(root, "CodigoField", Place::At(0.5f, 1, 700, 110, 0, -620),
                                                engine::InputField::ContentType::kStandard);
  // One handler serves both events. Receiving the same text twice is harmless, since GetCodigo
  // just overwrites what it holds.
  const auto keep = [owner](const std::string& typed) {
    if (Redeemer* r = owner.Get()) r->GetCodigo(typed);
  };
  field.onValueChanged().AddListener(keep);
  field.onEndEdit().AddListener(keep);
  title::LabelledButton redeem =
      title::PictureButton(root, "CanjearButton", Place::At(0.5f, 0, 520, 120, 0, 120), "UI/ButtonBlue", 44);
  redeemer.textoCanjear = redeem.label;
  OnClick(*redeem.button, [owner] {
    if (Redeemer* r = owner.Get()) r->InicializaCanjeo();
  });
  BuildRewardPanel(root, redeemer);
  // Closing and opening only switch this object on and off, so the window and its Redeemer are
  // reused and not rebuilt.
  const engine::Ref<engine::GameObject> shown(&window);
  engine::Button& close = title::CloseButton(root);
  close.gameObject().SetName("CerrarCanjeo");
  OnClick(close, [shown] {
    if (engine::GameObject* w = shown.Get()) w->SetActive(false);
  });
  title::LabelledButton opener = title::PictureButton(settingsWindow.transform(), "RedeemButton",
                                                      Place::At(0, 0, 100, 100, 125, 80), "UI/RedeemCode");
  const engine::Ref<UserSettings> owned(&settings);
  // The settings close before the code window opens, so the two do not stand open together. The
  // window opens even if the settings component is gone.
  OnClick(*opener.button, [owned, shown] {
    if (UserSettings* s = owned.Get()) s->ReproduceSonidoBoton(), s->EstadoVentanaAjustes(false);
    if (engine::GameObject* w = shown.Get()) w->SetActive(true);
  });
  return window;
}

}  // namespace game
