/*
 * Builds the shop floors' gift interface in code and wires it to the two components that run it.
 * BuildShopGiftPanels adds the ShopFriends component, links it with ShopGifting both ways, then
 * lets three builders create the panels. The builders store the widgets they make in the
 * components' fields, through which the components later fill, show and hide them. Clicks travel
 * the other way, through handlers that call back into the components. For the player the path runs
 * from the friend panel's send button to the message panel, then to the sending indicator and the
 * error or sent notice.
 */
#include "game/online/social/shop_gift_panels.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/online/account/title_widgets.h"
#include "game/online/social/friend_panel.h"
#include "game/online/social/gift_widgets.h"
#include "game/online/social/shop_friends.h"
#include "game/online/social/shop_gifting.h"

namespace game {
namespace {

using title::OnClick;
using ui::Place;

using gift_widgets::kMessageLimit;
using gift_widgets::Line;
using gift_widgets::Picture;

void BuildFriendPanel(engine::Transform& canvas, ShopFriends& friends, ShopGifting& gifting) {
  // Handlers capture these Refs instead of the plain references and test them at each call, so a
  // click that comes when the component no longer resolves does nothing.
  const engine::Ref<ShopFriends> owner(friends);
  const engine::Ref<ShopGifting> gift(gifting);
  engine::GameObject& blocker = title::Blocker(canvas, "PanelBloqueoAmigos");
  friends.panelBloqueoAmigos = &blocker;
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(canvas, "PanelAmigosTienda", {1000, 1600}, &header);
  panel.SetActive(false);
  friends.panelAmigos = &panel;
  friends.panelAmigosTitle = header;
  if (header) header->SetText(CurrentLanguage::Table().getString("label_friends"));
  engine::Transform& root = panel.transform();
  engine::InputField& search = title::EntryField(root, "BuscarAmigo", Place::At(0.5f, 1, 700, 100, 0, -190),
                                                 engine::InputField::ContentType::kStandard);
  // The search runs once editing ends, with the whole word, not at each keystroke.
  search.onEndEdit().AddListener([owner](const std::string& word) {
    if (owner) owner->BusquedaAmigos(word);
  });
  engine::Text& hint = Line(search.transform(), "Placeholder", Place::Fill(), 34);
  hint.SetText(CurrentLanguage::Table().getString("label_search_friend"));
  search.SetPlaceholder(&hint);
  friends.buscarAmigoText = &hint;
  engine::Text& alert = Line(root, "TextoAlerta", Place::At(0.5f, 1, 800, 60, 0, -270), 32);
  alert.SetColor(title::kWarning);
  // Hidden through its object, which is why both the text and its object are handed to
  // ShopFriends: one for the wording, one for visibility.
  alert.gameObject().SetActive(false);
  friends.textoAlerta = &alert;
  friends.textoAlertaGO = &alert.gameObject();
  engine::GameObject& container = ui::MakeElement(root, "Contenedor", Place::At(0.5f, 1, 940, 1040, 0, -300));
  // With the pivot on its top edge the container hangs from 300 below the panel's top and ends at
  // 1340 of 1600, clear of the buttons at the bottom. A centred pivot would push its upper part
  // out of the panel, since half of 1040 is more than 300.
  container.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1});
  friends.panelContenedorAmigos = &container;
  // The prototype sits under the panel's root, not in the container, so it is not among the
  // container's own children.
  friends.casillaAmigo = &BuildFriendTilePrototype(root);
  Picture(root, "MovIzq", Place::At(0, 0, 110, 110, 90, 110), "UI/ArrowLeft", [owner] {
    if (owner) owner->CambiaPagina("izquierda");
  });
  Picture(root, "MovDer", Place::At(1, 0, 110, 110, -90, 110), "UI/ArrowRight", [owner] {
    if (owner) owner->CambiaPagina("derecha");
  });
  engine::Button& send =
      Picture(root, "EnviarRegaloButton", Place::At(0.5f, 0, 150, 150, 0, 110), "UI/GiftBox", [gift] {
        if (gift) gift->ActivaPanelMensaje();
      });
  // Starts disabled; PreparaEnvio disables it again as soon as a gift has been paid for.
  send.SetInteractable(false);
  friends.botonEnviarRegalo = &send;
  OnClick(title::CloseButton(root), [owner] {
    if (owner) owner->DesactivaPanelAmigos();
  });
}

// The recipient and description lines are built without text because ActivaPanelMensaje writes
// them at each opening, from the friend and item chosen by then.
void BuildMessagePanel(engine::Transform& canvas, ShopGifting& gifting) {
  const engine::Ref<ShopGifting> gift(gifting);
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelMensajeTienda", Place::At(0.5f, 0.5f, 900, 820));
  gifting.panelMensaje = &panel;
  engine::Transform& root = panel.transform();
  // The input is the panel's first child.
  engine::InputField& input = title::EntryField(root, "InputMensaje", Place::At(0.5f, 0.5f, 760, 120, 0, -80),
                                                engine::InputField::ContentType::kStandard);
  // The length is limited here, in the input; GetMensaje stores whatever text it is given.
  input.SetCharacterLimit(kMessageLimit);
  input.transform().SetSiblingIndex(0);
  engine::Text& hint = Line(input.transform(), "Placeholder", Place::Fill(), 36);
  hint.SetText(CurrentLanguage::Table().getString("label_type_message"));
  input.SetPlaceholder(&hint);
  // The message reaches ShopGifting when editing ends. If the player types nothing, the empty text
  // set by ActivaPanelMensaje is what goes out.
  input.onEndEdit().AddListener([gift](const std::string& typed) {
    if (gift) gift->GetMensaje(typed);
  });
  gifting.inputMensaje = &input;
  gifting.textoDestinatario = &Line(root, "Destinatario", Place::At(0.5f, 1, 760, 80, 0, -90), 46);
  gifting.textoDescripcion = &Line(root, "Descripcion", Place::At(0.5f, 1, 800, 220, 0, -250), 36, true);
  Picture(root, "ConfirmarRegaloButton", Place::At(0.5f, 0, 150, 150, 0, 100), "UI/Check", [gift] {
    if (gift) gift->CompraConfirmada();
  });
  OnClick(title::CloseButton(root), [gift] {
    if (gift) gift->DesactivaPanelMensaje();
  });
}

// The error panel has one fixed text for all failures, while the notification box gets its picture
// and text from NotificacionRegaloEnviado when a gift has been sent.
void BuildNotices(engine::Transform& canvas, ShopGifting& gifting) {
  const engine::Ref<ShopGifting> gift(gifting);
  engine::GameObject& sending = title::Blocker(canvas, "CajaEnviandoRegalo");
  ui::MakeImage(sending.transform(), "Cargando", Place::At(0.5f, 0.5f, 180, 180), "UI/FriendLoading")
      .SetRaycastTarget(false);
  gifting.cajaEnviandoRegaloGO = &sending;
  engine::GameObject& error = ui::MakePanel(canvas, "PanelErrorTienda", Place::At(0.5f, 0.5f, 800, 420));
  Line(error.transform(), "Descripcion", Place::At(0.5f, 0.5f, 700, 200), 38)
      .SetText(CurrentLanguage::Table().getString("label_connection_error"));
  OnClick(title::CloseButton(error.transform()), [gift] {
    if (gift) gift->DesactivaPanelError();
  });
  gifting.panelError = &error;
  engine::GameObject& box = ui::MakePanel(canvas, "NotificacionTienda", Place::At(0.5f, 0.5f, 760, 420));
  engine::Image& picture = ui::MakeImage(box.transform(), "Imagen", Place::At(0.5f, 1, 150, 150, 0, -110));
  picture.SetRaycastTarget(false);
  gifting.notifBoxImg = &picture;
  gifting.notifBoxText = &Line(box.transform(), "Texto", Place::At(0.5f, 0, 680, 120, 0, 90), 44);
  // Closing the notice changes no gifting state, so the handler holds the box itself and needs no
  // ShopGifting method.
  const engine::Ref<engine::GameObject> shown(&box);
  OnClick(title::CloseButton(box.transform()), [shown] {
    if (engine::GameObject* b = shown.Get()) b->SetActive(false);
  });
  gifting.notificationBox = &box;
}

}  // namespace

// ShopGifting must already be on the managers object; without it nothing is added or built. Call
// it once per scene, since each call adds another ShopFriends and another set of panels.
void BuildShopGiftPanels(engine::Transform& canvas, engine::GameObject& managers) {
  auto* gifting = managers.GetComponent<ShopGifting>();
  if (!gifting) return;
  auto& friends = managers.AddComponent<ShopFriends>();
  friends.gifting = gifting;
  // ShopGifting::Start searches the scene for a ShopFriends just when this link is still empty.
  gifting->sf = &friends;
  BuildFriendPanel(canvas, friends, *gifting);
  BuildMessagePanel(canvas, *gifting);
  BuildNotices(canvas, *gifting);
}

}  // namespace game
