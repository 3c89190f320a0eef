/*
 * Builds the gift and note panels under the canvas, stores their parts in the fields of the
 * scene's Gifting and wires their buttons to its methods. A gift passes from the send button to
 * the message panel, then to the wrap panel, whose check button calls PreparaEnvio. Notes use one
 * panel, opened from the gift card or a visited home's button, and end in PreparaEnvioNota.
 * BuildGiftPanels is the entry point; the quantity holder, send button, item-needed panel and card
 * must exist before it runs, as missing ones are skipped. Handlers test their reference to the
 * sender before using it.
 */
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/online/account/title_widgets.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gift_card.h"
#include "game/online/social/gift_panels.h"
#include "game/online/social/gift_widgets.h"
#include "game/online/social/gifting.h"

namespace game {
namespace {

using title::OnClick;
using ui::Place;

using gift_widgets::kMessageLimit;
using gift_widgets::Line;
using gift_widgets::Picture;

// A message input: its typed text goes to the sender when the edit ends.
engine::InputField& MessageInput(engine::Transform& panel, std::string name, float y,
                                 engine::Ref<Gifting> owner, engine::Ref<engine::Text>& placeholderField) {
  engine::InputField& input = title::EntryField(panel, std::move(name), Place::At(0.5f, 0.5f, 760, 120, 0, y),
                                                engine::InputField::ContentType::kStandard);
  // The gift message and the note share this limit because both inputs are made here.
  input.SetCharacterLimit(kMessageLimit);
  engine::Text& placeholder = Line(input.transform(), "Placeholder", Place::Fill(), 36);
  placeholder.SetColor(engine::Color(0.5f, 0.45f, 0.55f, 0.8f));
  input.SetPlaceholder(&placeholder);
  // Handed back through the parameter because the sender rewrites the placeholder in the player's
  // language when a panel opens.
  placeholderField = &placeholder;
  // Both inputs report to the same method, so a gift message and a note reach the sender by one
  // path. The text is passed on at the end of the edit, not with each letter.
  input.onEndEdit().AddListener([owner](const std::string& typed) {
    if (owner) owner->RecibeMensaje(typed);
  });
  return input;
}

// Fills a holder that the friend panel has already made. Without it neither the controls nor their
// four pictures are set up.
void BuildQuantity(Gifting& gifting, const engine::Ref<Gifting>& owner) {
  engine::GameObject* panel = gifting.panelQtyRegalos.Get();
  if (!panel) return;
  gifting.botonMasQtyRegalarEnabled = engine::Pictures::LoadSprite("UI/Plus");
  gifting.botonMasQtyRegalarDisabled = engine::Pictures::LoadSprite("UI/PlusOff");
  gifting.botonMenosQtyRegalarEnabled = engine::Pictures::LoadSprite("UI/Minus");
  gifting.botonenossQtyRegalarDisabled = engine::Pictures::LoadSprite("UI/MinusOff");
  engine::Transform& root = panel->transform();
  // Minus starts with its disabled picture and plus with the enabled one, which fits the initial
  // count of 1. PreparaGifting sets them again for the item's maximum.
  engine::Button& minus =
      Picture(root, "MenosButton", Place::At(0.5f, 0.5f, 110, 110, -170, 0), "UI/MinusOff", [owner] {
        if (owner) owner->DecrementaQtyEnviarRegalo();
      });
  engine::Button& plus =
      Picture(root, "MasButton", Place::At(0.5f, 0.5f, 110, 110, 170, 0), "UI/Plus", [owner] {
        if (owner) owner->IncrementaQtyEnviarRegalo();
      });
  // The sender keeps the images, not the buttons, because it shows a limit by swapping the
  // picture. The buttons go on taking taps at the limit, and the sender's own checks hold the
  // range.
  gifting.botonDecrementaQtyRegalar = minus.gameObject().GetComponent<engine::Image>();
  gifting.botonIncrementaQtyRegalar = plus.gameObject().GetComponent<engine::Image>();
  gifting.cantidadRegalarText = &Line(root, "Cantidad", Place::At(0.5f, 0.5f, 180, 110), 64);
  gifting.cantidadRegalarText->SetText("1");
}

void BuildMessagePanel(engine::Transform& canvas, Gifting& gifting, const engine::Ref<Gifting>& owner) {
  // There are two dimming images because the steps end at different times: the first leaves with
  // the message panel, while the second stays on beneath the wrap panel.
  gifting.imagenBloqueadoraEnvoltorio = &title::Blocker(canvas, "ImagenBloqueadoraEnvoltorio");
  gifting.imagenBloqueadoraMensaje = &title::Blocker(canvas, "ImagenBloqueadoraMensaje");
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelMensajeRegalo", Place::At(0.5f, 0.5f, 900, 720));
  gifting.panelMensajeRegalo = &panel;
  engine::Transform& root = panel.transform();
  gifting.descripcionPanelMensaje = &Line(root, "Descripcion", Place::At(0.5f, 1, 780, 90, 0, -90), 44);
  // Made without a picture, since EstadoPanelMensajeRegalo sets the item's own each time. It
  // ignores taps because it's just an illustration.
  engine::Image& icon = ui::MakeImage(root, "Icono", Place::At(0.5f, 0.5f, 180, 180, 0, 110));
  icon.SetRaycastTarget(false);
  gifting.iconoItemRegalarPanelMensaje = &icon;
  gifting.inputText = &MessageInput(root, "InputMensaje", -70, owner, gifting.introduceMensajePlaceHolder);
  gifting.enviarRegaloFinalButton =
      &Picture(root, "EnviarRegaloButton", Place::At(0.5f, 0, 150, 150, 0, 100), "UI/Check", [owner] {
        if (!owner) return;
        // The wrap panel follows: it keeps the message panel's dimming image and holds the final send.
        if (engine::GameObject* message = owner->panelMensajeRegalo.Get()) message->SetActive(false);
        if (engine::GameObject* dim = owner->imagenBloqueadoraEnvoltorio.Get()) dim->SetActive(false);
        // Opening comes before selecting, because SetEnvoltorioCoin replaces the prompt that the
        // opening writes with the result of the price check. Passing the stored wrap restores the
        // last choice and compares its price with the balance as it is now.
        owner->EstadoPanelEnvoltorio(true);
        owner->SetEnvoltorioCoin(owner->envoltorioAEnviar);
      });
  engine::Button& close = title::CloseButton(root);
  OnClick(close, [owner] {
    if (owner) owner->EstadoPanelMensajeRegalo(false);
  });
  // Kept so that PreparaGifting can make the button usable again for the next gift.
  gifting.botonCerrarPanelEscribirMensaje = &close;
}

// The wrap must be from 1 to 9, because the price is dereferenced without a check and a number
// outside the table has none.
void BuildWrap(engine::Transform& grid, int wrap, const engine::Ref<Gifting>& owner) {
  const WrapPrice price = *WrapPriceOf(wrap);
  // Three columns, filled row by row, with integer division picking the row. Wrap 5 has index 4,
  // so it's in column 1 and row 1, at x = 0 and y = 30.
  const float x = -250.0f + 250.0f * ((wrap - 1) % 3), y = 220.0f - 190.0f * ((wrap - 1) / 3);
  engine::Button& button = Picture(grid, "Wrap" + std::to_string(wrap), Place::At(0.5f, 0.5f, 140, 140, x, y),
                                   "Prefabs/Wrap" + std::to_string(wrap), [owner, wrap] {
                                     if (owner) owner->SetEnvoltorioCoin(wrap);
                                   });
  engine::Transform& tag =
      ui::MakeElement(button.transform(), "Precio", Place::At(0.5f, 0, 150, 50, 0, -20)).transform();
  engine::Image& coin = ui::MakeImage(tag, "Moneda", Place::At(0, 0.5f, 44, 44, 24, 0),
                                      price.starCoins ? "UI/StarCoin" : "UI/Coin");
  // The coin picture ignores taps, so it can't take one meant for the wrap button it's attached
  // to.
  coin.SetRaycastTarget(false);
  Line(tag, "Texto", Place::At(0.5f, 0.5f, 90, 50, 24, 0), 38).SetText(std::to_string(price.price));
}

void BuildWrapPanel(engine::Transform& canvas, Gifting& gifting, const engine::Ref<Gifting>& owner) {
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelEnvoltorios", Place::At(0.5f, 0.5f, 900, 1100));
  gifting.panelEnvoltorios = &panel;
  engine::Transform& root = panel.transform();
  // The chosen wrap fills the panel behind the choices.
  engine::GameObject& backgrounds = ui::MakeElement(root, "ImagesBGWraps", Place::Fill());
  // The order of creation matters: EnableBackgroundWrap finds a background by its child index, so
  // wrap 1 has to be child 0 and nothing else may be added to this holder before it.
  for (int wrap = 1; wrap <= 9; ++wrap) {
    engine::Image& picture =
        ui::MakeImage(backgrounds.transform(), "BG" + std::to_string(wrap),
                      Place::At(0.5f, 0.5f, 820, 820, 0, 40), "Prefabs/Wrap" + std::to_string(wrap));
    picture.SetColor(engine::Color(1, 1, 1, 0.25f));
    picture.SetRaycastTarget(false);
    // All nine start hidden, which gives EnableBackgroundWrap the state it expects, with no more
    // than one active.
    picture.gameObject().SetActive(false);
  }
  gifting.panelImagesBGWraps = &backgrounds;
  gifting.wrappingText = &Line(root, "Titulo", Place::At(0.5f, 1, 760, 90, 0, -80), 50);
  for (int wrap = 1; wrap <= 9; ++wrap) BuildWrap(root, wrap, owner);
  // One line serves both as the prompt to choose a wrap and as the notice that there aren't enough
  // coins.
  gifting.selectWrappingText = &Line(root, "Estado", Place::At(0.5f, 0, 780, 70, 0, 215), 36);
  // Stored because SetEnvoltorioCoin locks it while the selected wrap costs more than the player
  // has.
  gifting.botonEnviarConEnvoltorio =
      &Picture(root, "EnviarConEnvoltorioButton", Place::At(0.5f, 0, 140, 140, 0, 95), "UI/Check", [owner] {
        if (owner) owner->PreparaEnvio();
      });
  // Closing here doesn't return to the message panel, which was hidden when this one opened. The
  // gift has to be started again from the send button.
  OnClick(title::CloseButton(root), [owner] {
    if (owner) owner->EstadoPanelEnvoltorio(false);
  });
}

// One panel serves both answers and notes to a visited home. The method that opens it writes the
// heading and sets the flag that tells the two apart.
void BuildNotePanel(engine::Transform& canvas, Gifting& gifting, const engine::Ref<Gifting>& owner) {
  gifting.imagenBloqueadoraMensajeResponder = &title::Blocker(canvas, "ImagenBloqueadoraMensajeResponder");
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelMensajeResponder", Place::At(0.5f, 0.5f, 900, 720));
  gifting.panelMensajeResponder = &panel;
  engine::Transform& root = panel.transform();
  gifting.replyToText = &Line(root, "ReplyTo", Place::At(0.5f, 1, 780, 90, 0, -90), 44);
  engine::Image& icon = ui::MakeImage(root, "Icono", Place::At(0.5f, 0.5f, 180, 180, 0, 110), "Prefabs/Nota");
  icon.SetRaycastTarget(false);
  // Has its own input and placeholder, so emptying the note leaves the text field of the gift
  // message alone.
  gifting.inputTextNota = &MessageInput(root, "InputNota", -70, owner, gifting.inputPlaceholderAnswerGift);
  gifting.enviarNotaFinalButton =
      &Picture(root, "EnviarNotaButton", Place::At(0.5f, 0, 150, 150, 0, 100), "UI/Check", [owner] {
        if (owner) owner->PreparaEnvioNota();
      });
  engine::Button& close = title::CloseButton(root);
  // Goes through the answer method even for a visited home's note. With false that method leaves
  // sendingNoteVisiting unchanged.
  OnClick(close, [owner] {
    if (owner) owner->EstadoPanelMensajeResponder(false);
  });
  gifting.botonCerrarPanelResponder = &close;
}

// The loading picture is a child of the blocker, so switching the one stored object shows or hides
// both.
void BuildSendingIndicator(engine::Transform& canvas, Gifting& gifting) {
  engine::GameObject& box = title::Blocker(canvas, "CajaEnviandoRegalo");
  ui::MakeImage(box.transform(), "Cargando", Place::At(0.5f, 0.5f, 180, 180), "UI/FriendLoading")
      .SetRaycastTarget(false);
  gifting.cajaEnviandoRegaloGO = &box;
}

// The item-needed panel is the room editor's; its two texts are written from here.
void LinkItemNeeded(Gifting& gifting) {
  engine::GameObject* panel = gifting.panelItemNeeded.Get();
  if (!panel) return;
  // Paths are relative to the panel, so "BuyButton/Text" is the text inside the button and "Text"
  // is the panel's own. A path that isn't found gives null, and EstadoPanelItemNeeded then skips
  // that text.
  const auto text = [panel](const char* path) -> engine::Text* {
    engine::Transform* found = panel->transform().Find(path);
    return found ? found->gameObject().GetComponent<engine::Text>() : nullptr;
  };
  gifting.itemNeededText = text("Text");
  gifting.buyButtonTextPanelNeeded = text("BuyButton/Text");
}

// In the right column, above the report flag: the left column is full of the needs' buttons.
void BuildVisitNote(engine::Transform& canvas, const engine::Ref<Gifting>& owner) {
  engine::Button& note =
      Picture(canvas, "NotaVisitaButton", Place::At(1, 1, 110, 110, -80, -505), "UI/GiftAnswer", [owner] {
        if (owner) owner->PrepareNoteVisiting(true);
      });
  // Starts hidden and is handed to the FriendChecker added to the canvas, so the button isn't on
  // offer as soon as it's built.
  note.gameObject().SetActive(false);
  canvas.gameObject().AddComponent<FriendChecker>().noteButton = &note.gameObject();
}

}  // namespace

void BuildGiftPanels(engine::Transform& canvas, Gifting& gifting, GetGifts& gifts, bool visited) {
  // One reference is made here and copied into each handler, so the handlers don't depend on the
  // lifetime of this call's arguments.
  const engine::Ref<Gifting> owner(gifting);
  gifting.notaSprite = engine::Pictures::LoadSprite("Prefabs/Nota");
  gifting.cajaRegaloSprite = engine::Pictures::LoadSprite("UI/GiftBox");
  BuildQuantity(gifting, owner);
  // The friend panel owns this button, so it gets just its action here. It begins the flow with an
  // empty message.
  if (engine::Button* send = gifting.botonSendGift.Get())
    OnClick(*send, [owner] {
      if (owner) owner->EstadoPanelMensajeRegalo(true);
    });
  BuildMessagePanel(canvas, gifting, owner);
  BuildWrapPanel(canvas, gifting, owner);
  BuildNotePanel(canvas, gifting, owner);
  BuildSendingIndicator(canvas, gifting);
  LinkItemNeeded(gifting);
  if (visited) BuildVisitNote(canvas, owner);
  // The answer button sits on the card inside the mailbox, so the lookup goes through the mailbox
  // panel. If the panel, the card or the button is absent, no handler is attached and the rest of
  // the flow still works.
  GiftCard* card = gifts.panelCajaRegalos ? gifts.panelCajaRegalos->GetComponent<GiftCard>() : nullptr;
  if (engine::Button* answer = card ? card->botonResponder.Get() : nullptr)
    OnClick(*answer, [owner] {
      if (owner) owner->EstadoPanelMensajeResponder(true);
    });
}

}  // namespace game
