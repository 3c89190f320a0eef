// The panels of the gift and note flows: the quantity buttons and description, the message and note
// panels, the wraps and their prices, the item-needed panel, the notification box and the sell/gift
// switch.
#include "game/online/social/gift_panels.h"

#include <array>

#include "engine/core/runtime.h"
#include "engine/render/picture_library.h"
#include "engine/text/arabic_shaper.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/online/account/title_widgets.h"
#include "game/online/social/friends.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gift_card.h"
#include "game/online/social/gifting.h"

namespace game {
namespace {

using title::OnClick;
using ui::Place;

// The words around the variable part of a line. In the send table, `opening` leaves a colour tag
// open and `closing` ends a second one, so SendLine has to supply the tags in between.
struct Pieces {
  std::string_view language, opening, closing;
};
// Arabic has no row here because SendLine builds that line itself before it looks in this table. A
// new row must open the quantity's colour at the end of `opening` and start `closing` with the end
// tag of the item's colour.
constexpr std::array<Pieces, 7> kSendPieces = {{
    {"English", "Send <color=#e84a5f>", "</color> to: "},
    {"Italiano", "Manda <color=#e84a5f>", "</color> a: "},
    {"SimplifiedChinese", "将 <color=#e84a5f>", "</color> 送给："},
    {"French", "Envoyer <color=#e84a5f>", "</color> à: "},
    {"TraditionalChinese", "將 <color=#e84a5f>", "</color> 送給： "},
    {"Spanish", "Enviar <color=#e84a5f>", "</color> a: "},
    {"Indonesian", "Memberikan <color=#e84a5f>", "</color> kepada :  "},
}};
// Arabic is an ordinary row in this table, and WriteToLine shapes the finished line afterwards.
constexpr std::array<Pieces, 8> kWritePieces = {{
    {"English", "Write a message to ", ":"},
    {"Italiano", "Scrivi un messaggio a ", ":"},
    {"SimplifiedChinese", "留下消息给 ", "："},
    {"French", "Écrire un message à ", ":"},
    {"TraditionalChinese", "留下訊息給 ", "："},
    {"Spanish", "Escribe un mensaje para ", ":"},
    {"Indonesian", "Tuliskan pesan untuk ", ":"},
    {"Arabic", "اكتب لرسالة ل ", ":"},
}};
// Indexed by wrap number minus one, so the order is part of the data: moving a row changes the
// price of a wrap. The flag marks a price in star coins instead of coins.
constexpr std::array<WrapPrice, 9> kWraps = {{
    {80, false},
    {30, false},
    {1, true},
    {80, false},
    {60, false},
    {2, true},
    {100, false},
    {3, true},
    {1, true},
}};

// Compares the names exactly, one row at a time, and returns a pointer into the constant table.
// Null means the language has no row, and the callers turn that into an empty optional.
template <std::size_t N>
const Pieces* PiecesOf(const std::array<Pieces, N>& table, std::string_view language) {
  for (const Pieces& pieces : table)
    if (pieces.language == language) return &pieces;
  return nullptr;
}

// This helper and the three setters after it skip a reference that isn't set, so the panel methods
// can run in a scene that has just some of the parts.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}
void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->SetInteractable(on);
}
void SetPicture(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& picture) {
  if (engine::Image* i = image.Get()) i->SetSprite(picture);
}
// Selected, emptied and left: a panel opens on an empty input that takes no typing until tapped.
void EmptyInput(const engine::Ref<engine::InputField>& input) {
  engine::InputField* field = input.Get();
  if (!field) return;
  field->ActivateInputField();
  field->SetText("");
  field->DeactivateInputField();
}
// Looks the text up on each call, so a panel that rewrites its labels when it opens follows a
// change of language.
std::string Key(const char* key) {
  return CurrentLanguage::Table().getString(key);
}

}  // namespace

// Wraps are numbered from 1. Wrap 3 reads entry 2 and costs 1 star coin, while 0 and 10 are
// outside the table and give an empty result.
std::optional<WrapPrice> WrapPriceOf(int wrap) {
  if (wrap < 1 || wrap > static_cast<int>(kWraps.size())) return std::nullopt;
  return kWraps[wrap - 1];
}

// For English, a quantity of 3 and an item "Lamp", the visible text is "Send 3 Lamp to: ", with
// the number in one colour and the item in another. The Arabic line carries no quantity. An
// unlisted language gives an empty result, and the caller then leaves the old text standing.
std::optional<std::string> SendLine(std::string_view language, int quantity, const std::string& itemName) {
  if (language == LanguageNames::kArabic) return engine::text::ShapeArabic("ارسل  " + itemName + " الى: ");
  const Pieces* pieces = PiecesOf(kSendPieces, language);
  if (!pieces) return std::nullopt;
  return std::string(pieces->opening) + std::to_string(quantity) + " </color><color=#00a0b0>" + itemName +
         std::string(pieces->closing);
}

std::optional<std::string> WriteToLine(std::string_view language, const std::string& userName) {
  const Pieces* pieces = PiecesOf(kWritePieces, language);
  if (!pieces) return std::nullopt;
  const std::string line = std::string(pieces->opening) + userName + std::string(pieces->closing);
  // Shaping comes after the joining, so the user name goes through the shaper together with the
  // words around it.
  return language == LanguageNames::kArabic ? engine::text::ShapeArabic(line) : line;
}

// Undoes the part of PreparaGifting that shows the gift controls inside the friend panel. The
// panel itself stays as it is.
void Gifting::OcultaParteDeRegalo() {
  for (const engine::Ref<engine::GameObject>& part :
       {iconoItemRegalandoGO, DescripcionRegaloGO, destinatarioTextGO, panelQtyRegalos})
    Show(part, false);
  if (engine::Button* send = botonSendGift.Get()) send->gameObject().SetActive(false);
  if (engine::Text* desc = descripcionRegalo.Get()) desc->SetEnabled(false);
}

// Turns the friend panel into a recipient picker for one item. It relies on cantidadMaximaRegalar,
// cantidadRegalar, tipoInventarioAExtraer, nombreItemRegalar and iconoItemRegalar having been set
// for that item beforehand.
void Gifting::PreparaGifting(int itemNumber) {
  // With a maximum of 1 neither button can change anything, so plus starts with its disabled
  // picture as minus does.
  SetPicture(botonIncrementaQtyRegalar,
             cantidadMaximaRegalar == 1 ? botonMasQtyRegalarDisabled : botonMasQtyRegalarEnabled);
  SetPicture(botonDecrementaQtyRegalar, botonenossQtyRegalarDisabled);
  SetText(cantidadRegalarText, std::to_string(cantidadRegalar));
  // Drops the recipient of an earlier gift, so a new one has to be chosen. The recipient line is
  // emptied further down for the same reason.
  destinatario = "";
  Friends* panel = friends.Get();
  if (panel) {
    for (const engine::Ref<engine::GameObject>* part :
         {&panel->botonAddFriend, &panel->inputAddFriend, &panel->textoAlertaGO, &panel->randonVisitButton})
      Show(*part, false);
  }
  // Just these three sources write the item number here. With another source itemAEnviar2 keeps
  // the value it had.
  if (tipoInventarioAExtraer == "inventario" || tipoInventarioAExtraer == "closet" ||
      tipoInventarioAExtraer == "food")
    itemAEnviar2 = std::to_string(itemNumber);
  if (panel) SetText(panel->panelAmigosTitle, Key("label_friends"));
  Show(panelQtyRegalos, true);
  if (panel) Show(panel->panelAmigos, true);
  for (const engine::Ref<engine::GameObject>& part :
       {iconoItemRegalandoGO, DescripcionRegaloGO, destinatarioTextGO})
    Show(part, true);
  if (engine::Button* send = botonSendGift.Get()) send->gameObject().SetActive(true);
  if (engine::GameObject* icon = iconoItemRegalandoGO.Get())
    if (auto* image = icon->GetComponent<engine::Image>()) image->SetSprite(iconoItemRegalar);
  if (engine::Text* line = destinatarioText.Get()) {
    line->SetEnabled(true);
    line->SetText("");
  }
  if (engine::Text* desc = descripcionRegalo.Get()) desc->SetEnabled(true);
  SetInteractable(botonCerrarPanelEscribirMensaje, true);
  if (panel) {
    for (const char* part : {"callFriendButton", "InvitadoText", "CallButton"})
      panel->MuestraHijo(part, false);
    panel->ActivaPanelAmigosRegalos();
  }
  SeteaMensajeEnvio(1);
}

// Swaps pictures without locking the button, so the comparison with the maximum is what stops the
// count. With a maximum of 3, a tap at 2 gives 3 and the disabled plus picture, and a further tap
// leaves 3 in place.
void Gifting::IncrementaQtyEnviarRegalo() {
  if (cantidadMaximaRegalar == 1) return;
  SetPicture(botonDecrementaQtyRegalar, botonMenosQtyRegalarEnabled);
  if (cantidadRegalar < cantidadMaximaRegalar) {
    ++cantidadRegalar;
    SetText(cantidadRegalarText, std::to_string(cantidadRegalar));
  }
  if (cantidadRegalar == cantidadMaximaRegalar)
    SetPicture(botonIncrementaQtyRegalar, botonMasQtyRegalarDisabled);
  SeteaMensajeEnvio(cantidadRegalar);
}

// Mirrors the increment with 1 as the floor. A tap at 2 gives 1 and the disabled minus picture,
// and the plus picture is enabled again because the maximum is above 1 at this point.
void Gifting::DecrementaQtyEnviarRegalo() {
  if (cantidadMaximaRegalar == 1) return;
  SetPicture(botonIncrementaQtyRegalar, botonMasQtyRegalarEnabled);
  if (cantidadRegalar >= 2) {
    --cantidadRegalar;
    SetText(cantidadRegalarText, std::to_string(cantidadRegalar));
  }
  if (cantidadRegalar == 1) SetPicture(botonDecrementaQtyRegalar, botonenossQtyRegalarDisabled);
  SeteaMensajeEnvio(cantidadRegalar);
}

// Rewrites the description for the given quantity, so each change of the count has to end with
// this call or the sentence and the number would disagree.
void Gifting::SeteaMensajeEnvio(int _cantidad) {
  if (const std::optional<std::string> line = SendLine(Lenguajes::lenguaje(), _cantidad, nombreItemRegalar))
    SetText(descripcionRegalo, *line);
}

void Gifting::EstadoPanelMensajeRegalo(bool _estado) {
  EmptyInput(inputText);
  // The input opens empty, so no earlier message leaves with this gift unseen.
  if (_estado) mensaje = "";
  IdiomaDescPanelRegalo();
  SetPicture(iconoItemRegalarPanelMensaje, iconoItemRegalar);
  for (const engine::Ref<engine::GameObject>& part :
       {panelMensajeRegalo, imagenBloqueadoraEnvoltorio, imagenBloqueadoraMensaje})
    Show(part, _estado);
  SetInteractable(enviarNotaFinalButton, true);
  SetInteractable(botonCerrarPanelResponder, true);
}

// Uses `destinatario` as it stands, so the recipient must be chosen before the message panel opens
// for the heading to carry a name.
void Gifting::IdiomaDescPanelRegalo() {
  SetText(introduceMensajePlaceHolder, Key("label_type_message"));
  if (const std::optional<std::string> line = WriteToLine(Lenguajes::lenguaje(), destinatario))
    SetText(descripcionPanelMensaje, *line);
}

// A note answering a card goes to the card's sender, even after a note was written in a visited home.
void Gifting::EstadoPanelMensajeResponder(bool _estado) {
  if (_estado) sendingNoteVisiting = false;
  EmptyInput(inputTextNota);
  SetInteractable(enviarNotaFinalButton, true);
  SetInteractable(botonCerrarPanelResponder, true);
  IdiomaDescPanelRegalo();
  SetPicture(iconoItemRegalarPanelMensaje, iconoItemRegalar);
  SetText(inputPlaceholderAnswerGift, Key("label_type_message"));
  // The name is read from the card at the moment of opening, so the heading matches the gift last
  // shown there. Without a card it's the label alone.
  const GiftCard* card = SceneGiftCard(*this);
  if (_estado) SetText(replyToText, Key("label_answer_gift") + (card ? card->remitenteStr : std::string()));
  Show(panelMensajeResponder, _estado);
  Show(imagenBloqueadoraMensajeResponder, _estado);
}

// Opens the same note panel as an answer does, but marks the note as one for a visited home. The
// flag outlives the call, which is why EstadoPanelMensajeResponder clears it when an answer opens.
void Gifting::PrepareNoteVisiting(bool _estado) {
  sendingNoteVisiting = true;
  EmptyInput(inputTextNota);
  SetInteractable(enviarNotaFinalButton, true);
  SetInteractable(botonCerrarPanelResponder, true);
  IdiomaDescPanelRegalo();
  SetPicture(iconoItemRegalarPanelMensaje, notaSprite);
  SetText(inputPlaceholderAnswerGift, Key("label_type_message"));
  const std::string owner = VisitedOwner();
  // In a language without a row the heading keeps its previous text.
  if (const std::optional<std::string> line = WriteToLine(Lenguajes::lenguaje(), owner))
    SetText(replyToText, *line);
  Show(panelMensajeResponder, _estado);
  Show(imagenBloqueadoraMensajeResponder, _estado);
}

// Closing also removes the dimming image that the message panel left on for this one. The chosen
// wrap and its price aren't touched, so they are still there at the next opening.
void Gifting::EstadoPanelEnvoltorio(bool _estado) {
  Show(imagenBloqueadoraMensaje, _estado);
  Show(panelEnvoltorios, _estado);
  SetText(wrappingText, Key("label_envoltorio"));
  SetText(selectWrappingText, Key("label_select_envoltorio"));
}

// Selects a wrap and then checks whether the player can pay for it. A number outside the table
// keeps the previous wrap, price and currency but still repeats the check. An unaffordable wrap
// stays selected with its background shown, and the send button is what gets locked.
void Gifting::SetEnvoltorioCoin(int envoltorio) {
  if (const std::optional<WrapPrice> wrap = WrapPriceOf(envoltorio)) {
    costoADescontarWrapping = wrap->price;
    envoltorioType = wrap->starCoins;
    envoltorioAEnviar = envoltorio;
    EnableBackgroundWrap(envoltorio - 1);
  }
  const DataInicialization* data = HouseData(*this);
  // The balance must be in the wrap's own currency. Wrap 6 costs 2 star coins, so it's compared
  // with premiumCoins and a balance of exactly 2 is enough. With no house data that balance counts
  // as 0, which locks the star coin wraps.
  const std::int32_t balance = envoltorioType ? (data ? data->premiumCoins : 0) : DataInicialization::coins();
  const bool affordable = costoADescontarWrapping <= balance;
  SetInteractable(botonEnviarConEnvoltorio, affordable);
  SetText(selectWrappingText, affordable ? std::string() : Key("label_no_coins"));
}

// Takes the index of a child, one less than the wrap number: wrap 4 shows child 3. The search
// stops at the first active child, so it depends on at most one background being active. An index
// out of range hides the old one and shows nothing.
void Gifting::EnableBackgroundWrap(int i) {
  engine::GameObject* holder = panelImagesBGWraps.Get();
  if (!holder) return;
  for (engine::Transform* child : holder->transform().children())
    if (child->gameObject().activeSelf()) {
      child->gameObject().SetActive(false);
      break;
    }
  if (i >= 0 && i < holder->transform().childCount())
    holder->transform().GetChild(i)->gameObject().SetActive(true);
}

// The panel and its dimming image change together, so neither is left on screen alone. The texts
// are written on closing too, which is harmless as they're hidden by then.
void Gifting::EstadoPanelItemNeeded(bool estado) {
  Show(panelItemNeeded, estado);
  Show(imagenBloqueadora, estado);
  SetText(buyButtonTextPanelNeeded, Key("label_buy"));
  SetText(itemNeededText, Key("label_ticket_needed"));
}

void Gifting::ShowNotification(const std::shared_ptr<engine::Sprite>& picture, const char* key) {
  // The house's notification box, once the data manager has found it.
  if (DataInicialization* data = HouseData(*this)) {
    // Each reference is filled just while it's unset, so one that was already assigned wins over
    // the house's. With no house data the method uses whatever it already holds.
    if (!notificationBox) notificationBox = data->notificationBox;
    if (!notifBoxImg) notifBoxImg = data->imgNotificationBox;
    if (!notifBoxText) notifBoxText = data->descNotificationBox;
  }
  SetPicture(notifBoxImg, picture);
  SetText(notifBoxText, Key(key));
  Show(notificationBox, true);
}

void Gifting::NotificacionRegaloEnviado() {
  ShowNotification(cajaRegaloSprite, "label_gift_sent");
}
void Gifting::NotificacionRegaloRecibido() {
  ShowNotification(cajaRegaloSprite, "label_new_gift_received");
}
void Gifting::NotificacionPremioRecibido() {
  ShowNotification(cajaInventarioSprite, "label_new_item_received");
}
void Gifting::NotificacionNotaEnviada() {
  ShowNotification(notaSprite, "label_note_sent");
}

// The reference matters: it flips the flag inside the shared GameManager, not a local copy. The
// picture doesn't change here, so Refresca has to run afterwards to show the new mode.
void SwitchSellingToGifting::SwitcheaSellingAGifting() {
  bool& on = GameManager::Current().giftingActivado;
  on = !on;
}

// Reads the shared flag instead of keeping its own state, so it can be called at any moment and
// shows the mode in force.
void SwitchSellingToGifting::Refresca() {
  if (auto* image = gameObject().GetComponent<engine::Image>())
    image->SetSprite(GameManager::Current().giftingActivado ? gifting : selling);
}

}  // namespace game
