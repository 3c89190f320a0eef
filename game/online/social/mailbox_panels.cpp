/*
 * Builds the mailbox screens as scene objects under the given canvas and stores pointers to them
 * in GetGifts and GiftCard, the components that run them afterwards. BuildMailboxPanels makes the
 * mailbox panel first, then the card, whose builder adds the GiftCard component and passes it on
 * to the decline and error panels. Button handlers hold Ref handles rather than references and
 * test them before use, so a press with an empty handle does nothing. The mail button is looked up
 * last: a canvas without one still gets its panels.
 */
#include "game/online/social/mailbox_panels.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/online/account/title_widgets.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gift_card.h"
#include "game/online/social/gift_prefab_instance.h"
#include "game/online/social/tile_view_clip.h"

namespace game {
namespace {

using title::OnClick;
using ui::Place;

// Takes no presses, so a label lying over a button lets the press through. The text shrinks to fit
// between half of `size` and `size`: 44 gives 22 to 44.
engine::Text& Line(engine::Transform& parent, std::string name, const Place& place, int size,
                   engine::TextAnchor anchor = engine::TextAnchor::kMiddleCenter) {
  engine::Text& text = ui::MakeText(parent, std::move(name), place, "", size, anchor, title::kInk);
  text.SetRaycastTarget(false);
  text.SetResizeTextForBestFit(true);
  text.SetResizeTextMinSize(size / 2);
  text.SetResizeTextMaxSize(size);
  // Senders' names and messages are other players' texts: shown as typed, never as markup.
  text.SetSupportRichText(false);
  return text;
}

// Starts inactive and returns the object, not the image, because the owner shows the mark by
// switching the object on and off.
engine::GameObject& Loading(engine::Transform& parent, const Place& place) {
  engine::Image& mark = ui::MakeImage(parent, "ImgCargando", place, "UI/FriendLoading");
  mark.SetRaycastTarget(false);
  mark.gameObject().SetActive(false);
  return mark.gameObject();
}

// A hidden entry to copy: a pressable picture carrying the entry's values.
engine::GameObject& EntryLook(engine::Transform& parent, std::string name, std::string_view picture) {
  engine::Image& look = ui::MakeImage(parent, std::move(name), Place::At(0, 1, 200, 200), picture);
  look.gameObject().AddComponent<engine::Button>().SetTargetGraphic(&look);
  look.gameObject().AddComponent<GiftPrefabInstance>();
  // Inactive, so the template itself does not show in the panel beside its copies.
  look.gameObject().SetActive(false);
  return look.gameObject();
}

// `gifts` and `owner` name the same component: the reference fills its fields now, the handle goes
// into the close handler, which runs later.
void BuildMailbox(engine::Transform& canvas, GetGifts& gifts, const engine::Ref<GetGifts>& owner) {
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(canvas, "PanelRegalos", {1000, 1400}, &header);
  gifts.panelRegalos = &panel;
  gifts.panelRegalosTitle = header;
  OnClick(title::CloseButton(panel.transform()), [owner] {
    if (owner) owner->DesactivaPanelRegalos();
  });
  engine::GameObject& viewport =
      ui::MakeElement(panel.transform(), "ScrollRegalos", Place::At(0.5f, 1, 940, 1160, 0, -760));
  engine::GameObject& grid =
      ui::MakeElement(viewport.transform(), "GridRegalos", Place::At(0.5f, 1, 940, 1160));
  // The pivot on the top edge keeps the grid's top in place when its height changes, so further
  // rows extend it downwards.
  grid.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1});
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.SetViewport(viewport.GetComponent<engine::RectTransform>());
  scroll.SetContent(grid.GetComponent<engine::RectTransform>());
  scroll.SetHorizontal(false);
  viewport.AddComponent<TileViewClip>().content = grid.GetComponent<engine::RectTransform>();
  gifts.scrollRegalos = &scroll;
  gifts.panelRegalosGRID = &grid;
  // Made hidden and with an empty string, so whoever shows this line has to set its words too.
  engine::Text& empty = Line(panel.transform(), "EmptyMail", Place::At(0.5f, 0.5f, 800, 120), 44);
  empty.gameObject().SetActive(false);
  gifts.emptyMail = &empty;
  gifts.imgCargando = &Loading(panel.transform(), Place::At(0.5f, 0.5f, 140, 140, 0, 160));
  // Gifts and notes are copied from separate templates. The gift one starts with the picture of
  // wrap 2, the wrap that WrapOf falls back to.
  gifts.prefabRegalo = &EntryLook(panel.transform(), "EntradaRegalo", "Prefabs/Wrap2");
  gifts.prefabNota = &EntryLook(panel.transform(), "EntradaNota", "Prefabs/Nota");
}

// The card's buttons share one row above its bottom edge and differ only in `x`. At 150 wide and
// 180 apart (-270, -90, 90, 270) they leave 30 between neighbours, so a wider button needs new
// offsets.
engine::Button& CardButton(engine::Transform& card, std::string name, float x, std::string_view picture) {
  return *title::PictureButton(card, std::move(name), Place::At(0.5f, 0, 150, 150, x, 120), picture).button;
}

// The panel hangs from the canvas, not from the card, so hiding the card does not hide it. The
// card keeps the pointer and has to switch it.
void BuildDeclineConfirmation(engine::Transform& canvas, GiftCard& card, const engine::Ref<GiftCard>& owner) {
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelDeclinarRegalo", Place::At(0.5f, 0.5f, 800, 640));
  auto& confirm = panel.AddComponent<PanelDeclinarRegalo>();
  confirm.descripcion = &Line(panel.transform(), "Descripcion", Place::At(0.5f, 1, 700, 140, 0, -110), 44);
  engine::Image& icon = ui::MakeImage(panel.transform(), "Icono", Place::At(0.5f, 0.5f, 180, 180, 0, 20));
  icon.SetRaycastTarget(false);
  card.iconoItemRecibidoDeclinar = &icon;
  // Neither this handler nor the cancel one hides the panel itself; both only call the card, which
  // decides what happens to it.
  OnClick(*title::PictureButton(panel.transform(), "ConfirmarButton", Place::At(0.5f, 0, 140, 140, -120, 100),
                                "UI/Check")
               .button,
          [owner] {
            if (owner) owner->IniciaActualizaBaseDatosRegaloDeclinado();
          });
  OnClick(*title::PictureButton(panel.transform(), "CancelarButton", Place::At(0.5f, 0, 140, 140, 120, 100),
                                "UI/ButtonClose")
               .button,
          [owner] {
            if (owner) owner->DesactivaConfirmacionDeclinar();
          });
  // Shares the icon's centre and is smaller (120 against 180), so it shows over the icon while the
  // card waits.
  card.loadingImagePanelDeclinar = &Loading(panel.transform(), Place::At(0.5f, 0.5f, 120, 120, 0, 20));
  card.panelConfirmacionDeclinarRegalo = &panel;
}

void BuildCardErrorPanel(engine::Transform& canvas, GiftCard& card, GetGifts& gifts) {
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelErrorRegalo", Place::At(0.5f, 0.5f, 800, 420));
  // Both texts are looked up once, while the panel is built, and keep the language in use at that
  // moment.
  const Lang& lang = CurrentLanguage::Table();
  Line(panel.transform(), "Titulo", Place::At(0.5f, 1, 700, 80, 0, -70), 48)
      .SetText(lang.getString("label_error"));
  Line(panel.transform(), "Descripcion", Place::At(0.5f, 0.5f, 700, 160, 0, -20), 38)
      .SetText(lang.getString("label_connection_error"));
  const engine::Ref<engine::GameObject> shown(&panel);
  const engine::Ref<GetGifts> mailbox(gifts);
  // Closing must also switch off the mailbox's blocking image, or it would stay on with the panel
  // gone. The two handles are tested apart, so one being empty does not stop the other step.
  OnClick(title::CloseButton(panel.transform()), [shown, mailbox] {
    if (engine::GameObject* p = shown.Get()) p->SetActive(false);
    if (mailbox) mailbox->SwitchImagenBloqueadora(false);
  });
  card.panelErrorRegalo = &panel;
}

// The GiftCard has to exist before the two panels built at the end, because each writes its own
// pointers into it.
void BuildCard(engine::Transform& canvas, GetGifts& gifts) {
  engine::GameObject& panel =
      ui::MakePanel(canvas, std::string(GiftCard::kPanelName), Place::At(0.5f, 0.5f, 900, 1100));
  // The card takes the presses that land on it; locked while the decline confirmation shows.
  auto& body = panel.AddComponent<engine::Button>();
  auto& card = panel.AddComponent<GiftCard>();
  const engine::Ref<GiftCard> owner(card);
  card.botonGiftCard = &body;
  // Card and mailbox point at each other: the card reaches the mailbox through `getGifts`, the
  // mailbox reaches the card's panel through `panelCajaRegalos`.
  card.getGifts = &gifts;
  gifts.panelCajaRegalos = &panel;
  engine::Transform& root = panel.transform();
  card.remitente = &Line(root, "Remitente", Place::At(0.5f, 1, 700, 70, 0, -130), 46);
  card.mensajeRecibido = &Line(root, "Mensaje", Place::At(0.5f, 1, 760, 160, 0, -250), 38);
  engine::Image& icon = ui::MakeImage(root, "Icono", Place::At(0.5f, 0.5f, 240, 240, 0, 60));
  icon.SetRaycastTarget(false);
  card.iconoItemRecibido = &icon;
  card.cantidadRecibida = &Line(root, "Cantidad", Place::At(0.5f, 0.5f, 160, 70, 190, -30), 44);
  card.nombreDelItem = &Line(root, "NombreItem", Place::At(0.5f, 0.5f, 780, 60, 0, -110), 40);
  card.fechaRecibido = &Line(root, "Fecha", Place::At(0.5f, 0.5f, 780, 50, 0, -170), 30);
  engine::Button& accept = CardButton(root, "AceptarButton", -270, "UI/Check");
  engine::Button& decline = CardButton(root, "EliminarButton", -90, "UI/GiftDecline");
  engine::Button& answer = CardButton(root, "ResponderButton", 90, "UI/GiftAnswer");
  engine::Button& cancel = CardButton(root, "CancelarButton", 270, "UI/ButtonClose");
  engine::Button& close = title::CloseButton(root);
  card.botonAceptar = &accept;
  card.eliminarButton = &decline;
  card.botonResponder = &answer;
  card.botonCancelar = &cancel;
  card.botonDesactivarPanel = &close;
  card.loadingImageGO = &Loading(root, Place::At(0.5f, 0.5f, 140, 140, 0, 60));
  OnClick(accept, [owner] {
    if (owner) owner->ChecaSiExisteRegalo1();
  });
  OnClick(decline, [owner] {
    if (owner) owner->ActivaConfirmacionDeclinar();
  });
  const engine::Ref<GetGifts> mailbox(gifts);
  // Cancel and the corner button do the same: the card closes, then the blocking image goes off,
  // even when the card's handle is empty. The handles are copied into each handler, so they
  // outlast this function.
  for (engine::Button* closing : {&cancel, &close})
    OnClick(*closing, [owner, mailbox] {
      if (owner) owner->DesactivaPanelGiftCard();
      if (mailbox) mailbox->SwitchImagenBloqueadora(false);
    });
  BuildDeclineConfirmation(canvas, card, owner);
  BuildCardErrorPanel(canvas, card, gifts);
}

}  // namespace

void BuildMailboxPanels(engine::Transform& canvas, GetGifts& gifts) {
  const engine::Ref<GetGifts> owner(gifts);
  BuildMailbox(canvas, gifts, owner);
  BuildCard(canvas, gifts);
  engine::Transform* mail = canvas.Find("DockPanel/DockButtons/MailButton");
  if (!mail) return;
  // The marker and the button are looked up separately; a mail button without the marker still
  // opens the mailbox, and `indicadorNuevoRegalo` is then left as it was.
  if (engine::Transform* marker = mail->Find("IndicadorNuevoRegalo"))
    gifts.indicadorNuevoRegalo = &marker->gameObject();
  if (auto* button = mail->gameObject().GetComponent<engine::Button>())
    OnClick(*button, [owner] {
      // The blocking image goes on first, then the panel shows, and the check for gifts starts
      // last, with the panel already open.
      if (!owner) return;
      owner->SwitchImagenBloqueadora(true);
      owner->ActivaPanelRegalos();
      owner->IniciaChecandoRegalos();
    });
}

}  // namespace game
