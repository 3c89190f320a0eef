/*
 * Builds a house scene's friend panel in code and wires it to one `Friends` component.
 * BuildFriendPanel adds the component, makes the frame, then hands both to the builder functions,
 * which store references to some widgets in the component and leave others to be found by child
 * name, so those names must match the paths `Friends` looks up. Press handlers hold an engine::Ref
 * or look their target up at press time, and test it before use, so a press whose target is gone
 * does nothing. BuildFriendCall is separate and needs a button already on the canvas.
 */
#include "game/online/social/friend_panel.h"

#include <tuple>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/world/scene_utilities.h"
#include "game/online/account/title_widgets.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friends.h"
#include "game/online/social/gifting.h"
#include "game/online/social/staff_badge.h"
#include "game/online/social/tile_view_clip.h"
#include "game/pet/loaders/called_friend.h"
#include "game/pet/portraits/friend_slot.h"

namespace game {
namespace {

using title::OnClick;
using ui::Place;

// A centred label that lets presses through to whatever lies under it. Best fit shrinks a long
// text down to half the asked size: a pet name asked at 32 may go down to 16.
engine::Text& Line(engine::Transform& parent, std::string name, const Place& place, int size,
                   engine::Color color = title::kInk) {
  engine::Text& text =
      ui::MakeText(parent, std::move(name), place, "", size, engine::TextAnchor::kMiddleCenter, color);
  text.SetRaycastTarget(false);
  text.SetResizeTextForBestFit(true);
  text.SetResizeTextMinSize(size / 2);
  text.SetResizeTextMaxSize(size);
  return text;
}

// Hands the same image back, so a caller can make, hide and keep it in one expression. Raycasts
// are off too, so an outline shown later does not take the press meant for its button.
engine::Image& Hidden(engine::Image& image) {
  image.gameObject().SetActive(false);
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace

// The friend slot with its portrait and marks, the outline of a chosen tile, the two names.
engine::GameObject& BuildFriendTilePrototype(engine::Transform& panel) {
  // What a copy needs sits on the slot's root object, because friend_tiles::Make looks up
  // FriendButton, the portrait reader and Button there and nowhere deeper.
  engine::GameObject& slot = MakeFriendSlot(panel);
  auto& button = slot.AddComponent<engine::Button>();
  button.SetTargetGraphic(slot.GetComponent<engine::Image>());
  auto& tile = slot.AddComponent<FriendButton>();
  engine::Transform& root = slot.transform();
  Hidden(ui::MakeImage(root, "Outline", Place::Fill(), "UI/FriendTileOutline"));
  engine::Text& pet = Line(root, "NombreMascota", Place::At(0.5f, 0, 200, 40, 0, 62), 32);
  engine::Text& user = Line(root, "NombreUsuario", Place::At(0.5f, 0, 200, 32, 0, 24), 24, title::kLinkInk);
  // Names are other players' texts: shown as typed, never as markup.
  pet.SetSupportRichText(false);
  user.SetSupportRichText(false);
  tile.usuarioAmigoAMostrar = &pet;
  tile.usernameAMostrar = &user;
  slot.SetActive(false);
  return slot;
}

namespace {

// The fixed first tile: how to add a friend.
void BuildFixedTile(engine::Transform& container) {
  // This has to be the container's first child: Friends::InstanciaPagSeguidores destroys the tiles
  // from the second on and only hides or shows the first. So it is built with the container,
  // before a friend tile exists.
  engine::Image& frame =
      ui::MakeImage(container, "AgregaAmigo", Place::At(0, 1, 220, 250), "UI/FriendAddHint");
  frame.SetRaycastTarget(false);
  engine::Text& hint = Line(frame.transform(), "Text", Place::At(0.5f, 0, 200, 90, 0, 50), 28);
  hint.SetText(CurrentLanguage::Table().getString("label_add_friend_hint"));
  ui::InicializarTextoMultilinea(hint, CurrentLanguage::Get() == "Arabic", false, true);
}

// The viewport is a fixed window, and the container inside it begins at the same size. Its width
// of 940 is just what LayOut's default grid takes: four tiles of 220 and five gaps of 12.
engine::GameObject& BuildTileView(engine::Transform& panel, Friends& friends) {
  engine::GameObject& viewport =
      ui::MakeElement(panel, "ScrollAmigos", Place::At(0.5f, 1, 940, 1060, 0, -940));
  engine::GameObject& content =
      ui::MakeElement(viewport.transform(), "Contenedor", Place::At(0.5f, 1, 940, 1060));
  // With the pivot on the top edge, the height LayOut sets extends the container downwards and the
  // first row stays where it is.
  content.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1});
  BuildFixedTile(content.transform());
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.SetViewport(viewport.GetComponent<engine::RectTransform>());
  scroll.SetContent(content.GetComponent<engine::RectTransform>());
  scroll.SetHorizontal(false);
  friends.scrollRedPanelAmigos = &scroll;
  viewport.AddComponent<TileViewClip>().content = content.GetComponent<engine::RectTransform>();
  friends.panelContenedorAmigos = &content;
  return viewport;
}

void BuildFields(engine::Transform& panel, Friends& friends, const engine::Ref<Friends>& owner) {
  engine::Text& search = Line(panel, "BuscarText", Place::At(0.5f, 1, 200, 80, -360, -200), 36);
  friends.buscarAmigoText = &search;
  engine::InputField& searchField =
      title::EntryField(panel, "BuscarAmigo", Place::At(0.5f, 1, 680, 90, 100, -200),
                        engine::InputField::ContentType::kStandard);
  // Runs on each change of the text, so the page is filtered and rebuilt while the player types.
  searchField.onValueChanged().AddListener([owner](const std::string& word) {
    if (owner) owner->BusquedaAmigos(word);
  });
  engine::InputField& add = title::EntryField(panel, "InputField", Place::At(0.5f, 1, 680, 90, -70, -310),
                                              engine::InputField::ContentType::kStandard);
  engine::Text& placeholder = Line(add.transform(), "Placeholder", Place::Fill(), 36,
                                   engine::Color(title::kInk.r, title::kInk.g, title::kInk.b, 0.45f));
  add.SetPlaceholder(&placeholder);
  friends.friendUsernamePlaceholder = &placeholder;
  friends.inputAddFriend = &add.gameObject();
  // Each edit passes the typed name to the component and removes the alert an earlier press may
  // have left.
  add.onValueChanged().AddListener([owner](const std::string& typed) {
    if (owner) owner->RecibirASeguir(typed), owner->DesactivaAlertaUsername();
  });
  title::LabelledButton addButton =
      title::PictureButton(panel, "AddFriendButton", Place::At(0.5f, 1, 110, 110, 360, -310), "UI/FriendAdd");
  friends.botonAddFriend = &addButton.button->gameObject();
  OnClick(*addButton.button, [owner] {
    if (owner) owner->InicializaAgregarSeguidor();
  });
  engine::Text& alert = Line(panel, "Alerta", Place::At(0.5f, 1, 880, 60, 0, -395), 32, title::kWarning);
  alert.gameObject().SetActive(false);
  friends.textoAlerta = &alert;
  friends.textoAlertaGO = &alert.gameObject();
}

void BuildButtons(engine::Transform& panel, Friends& friends, const engine::Ref<Friends>& owner) {
  title::LabelledButton reload =
      title::PictureButton(panel, "ReloadButton", Place::At(0, 1, 110, 110, 90, -1595), "UI/FriendReload");
  friends.botonReload = reload.button;
  OnClick(*reload.button, [owner] {
    if (owner) owner->IniciaChecandoSeguidos();
  });
  title::LabelledButton random = title::PictureButton(
      panel, "RandomVisitButton", Place::At(1, 1, 110, 110, -90, -1595), "UI/FriendRandomVisit");
  friends.randonVisitButton = &random.button->gameObject();
  OnClick(*random.button, [owner] {
    if (owner) owner->MakeRandomVisit();
  });
  // No press is attached here. Friends::Start finds both arrows by these names, removes the
  // cooldown component and adds the page turn, so a renamed arrow would do nothing.
  for (const auto& [name, picture, x] :
       {std::tuple{"MovIzq", "UI/ArrowLeft", -170.0f}, std::tuple{"MovDer", "UI/ArrowRight", 170.0f}}) {
    title::LabelledButton arrow =
        title::PictureButton(panel, name, Place::At(0.5f, 1, 100, 100, x, -1595), picture);
    // The scene's arrows repeat while held; the panel makes them plain.
    arrow.button->gameObject().AddComponent<UI_HoldButtonCooldown>();
  }
  engine::Image& loading = Hidden(
      ui::MakeImage(panel, "ImagenLoading", Place::At(0.5f, 1, 140, 140, 0, -700), "UI/FriendLoading"));
  friends.imagenLoading = &loading.gameObject();
}

// The panel's own texts, there for every opener: the call openers show the panel without writing them.
void WritePanelTexts(const Friends& friends) {
  // A reference that is not set is passed over, so the fields must be stored before this runs or
  // their texts stay empty.
  const auto write = [](engine::Text* text, const char* key) {
    if (text) text->SetText(CurrentLanguage::Table().getString(key));
  };
  write(friends.panelAmigosTitle.Get(), "label_friends");
  write(friends.buscarAmigoText.Get(), "label_search_friend");
  write(friends.friendUsernamePlaceholder.Get(), "label_friend_username_placeholder");
}

// The call-friend parts and the gift parts: shown by the call and gift flows.
void BuildFlowParts(engine::Transform& panel, Friends& friends, Gifting* gifting,
                    const engine::Ref<Friends>& owner) {
  engine::Text& invited = Line(panel, "InvitadoText", Place::At(0.5f, 1, 880, 50, 0, -1495), 34);
  invited.SetSupportRichText(true);
  invited.gameObject().SetActive(false);
  // This press only opens the outfit choice; the call itself starts from LlamarButton inside that
  // panel.
  title::LabelledButton call =
      title::PictureButton(panel, "CallButton", Place::At(0.5f, 1, 110, 110, 0, -1595), "UI/FriendCall");
  call.button->gameObject().SetActive(false);
  OnClick(*call.button, [owner] {
    if (owner) owner->MuestraHijo("PanelOutfit", true);
  });
  engine::Button& ownOutfitCall =
      *title::PictureButton(panel, "callFriendButton", Place::At(0, 1, 110, 110, 215, -1595), "UI/FriendCall")
           .button;
  ownOutfitCall.gameObject().SetActive(false);
  // The handler keeps a reference to the CallFriend it adds, not to `Friends`: opening the panel
  // from this button goes through that component.
  const engine::Ref<CallFriend> opener(ownOutfitCall.gameObject().AddComponent<CallFriend>());
  OnClick(ownOutfitCall, [opener] {
    if (opener) opener->AbreVentanaAmigos();
  });
  // "Free" is moved beside "Groom" by the openers, so the three fit only as the openers place them.
  engine::GameObject& outfit = ui::MakePanel(panel, "PanelOutfit", Place::At(0.5f, 0.5f, 900, 380));
  // The own room's call holder dresses the called pet by the choice.
  using Choice = void (ClickToCallFriend::*)();
  // Each choice is kept as a member function pointer and run on the holder found at press time, so
  // the panel can be built in a scene that has no ClickToCallFriend, where the press does nothing.
  for (const auto& [name, picture, x, choose] :
       {std::tuple{"Bride", "UI/OutfitBride", -290.0f, Choice{&ClickToCallFriend::Bride}},
        std::tuple{"Groom", "UI/OutfitGroom", -95.0f, Choice{&ClickToCallFriend::Groom}},
        std::tuple{"Free", "UI/OutfitFree", 292.0f, Choice{&ClickToCallFriend::Free}}}) {
    engine::Button& choice =
        *title::PictureButton(outfit.transform(), name, Place::At(0.5f, 0.5f, 180, 180, x, 30), picture)
             .button;
    // `Friends` clears these marks by path, such as "PanelOutfit/Bride/Outline", so both the
    // choice's name and this child's name are fixed.
    Hidden(ui::MakeImage(choice.transform(), "Outline", Place::Fill(), "UI/FriendTileOutline"));
    OnClick(choice, [choose] {
      if (ClickToCallFriend* holder = ClickToCallFriend::OfScene()) (holder->*choose)();
    });
  }
  engine::Button& llamar = *title::PictureButton(outfit.transform(), "LlamarButton",
                                                 Place::At(0.5f, 0, 300, 90, 0, 60), "UI/ButtonBlue")
                                .button;
  // The call's own picture on the button, so it reads as the call in every language.
  ui::MakeImage(llamar.transform(), "Icon", Place::At(0.5f, 0.5f, 80, 80), "UI/FriendCall")
      .SetRaycastTarget(false);
  OnClick(llamar, [owner] {
    if (owner) owner->LlamarVecino();
  });
  // Friends::ShowCallRefused opens this by name; its own close button hides only this message and
  // leaves the friend panel open.
  engine::GameObject& error = ui::MakePanel(panel, "PanelError", Place::At(0.5f, 0.5f, 760, 360));
  Line(error.transform(), "Text", Place::At(0.5f, 0.6f, 680, 160), 36)
      .SetText(CurrentLanguage::Table().getString("label_connection_error"));
  OnClick(title::CloseButton(error.transform()), [owner] {
    if (owner) owner->MuestraHijo("PanelError", false);
  });
  // The gift flow's parts, hidden until a gift chooses its recipient here.
  engine::GameObject& quantity =
      ui::MakePanel(panel, "PanelQTYRegalos", Place::At(0.5f, 0, 760, 160, 0, 300));
  engine::Image& icon =
      Hidden(ui::MakeImage(panel, "SlotItemGift", Place::At(0, 1, 140, 140, 110, -1300), "UI/Panel"));
  engine::Text& desc = Line(panel, "GiftingDesc", Place::At(0.5f, 1, 600, 60, 40, -1270), 32);
  desc.gameObject().SetActive(false);
  engine::Text& recipient = Line(panel, "DestinatarioText", Place::At(0.5f, 1, 600, 50, 40, -1330), 32);
  recipient.gameObject().SetActive(false);
  title::LabelledButton send = title::PictureButton(
      panel, "SendGiftButton", Place::At(1, 1, 110, 110, -110, -1300), "UI/FriendSendGift");
  send.button->gameObject().SetActive(false);
  quantity.SetActive(false);
  desc.SetSupportRichText(true);
  // Without a `Gifting` the parts above still exist, so lookups by name find them, and
  // `friends.gifting` is left for Friends::Start to search for.
  if (!gifting) return;
  gifting->iconoItemRegalandoGO = &icon.gameObject();
  gifting->DescripcionRegaloGO = &desc.gameObject();
  gifting->descripcionRegalo = &desc;
  gifting->destinatarioText = &recipient;
  gifting->destinatarioTextGO = &recipient.gameObject();
  gifting->botonSendGift = send.button;
  gifting->panelQtyRegalos = &quantity;
  gifting->friends = &friends;
  friends.gifting = gifting;
}

}  // namespace

void BuildFriendCall(engine::Transform& canvas, engine::GameObject& managers) {
  // The marker goes on even when the canvas has no call button; only the holder and its press
  // depend on that child.
  managers.AddComponent<OutfitType>();
  engine::Transform* button = canvas.Find(ClickToCallFriend::kCanvasChild);
  if (!button) return;
  const engine::Ref<ClickToCallFriend> holder(button->gameObject().AddComponent<ClickToCallFriend>());
  if (auto* press = button->gameObject().GetComponent<engine::Button>())
    OnClick(*press, [holder] {
      if (holder) holder->AbreVentanaAmigos();
    });
}

Friends& BuildFriendPanel(engine::Transform& canvas, engine::GameObject& managers, Gifting* gifting) {
  auto& friends = managers.AddComponent<Friends>();
  const engine::Ref<Friends> owner(friends);
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(canvas, "PanelAmigos", {1000, 1760}, &header);
  // Friends::Hijo searches below this object, so its lookups by name depend on this being set.
  friends.panelAmigos = &panel;
  friends.panelAmigosTitle = header;
  OnClick(*title::PictureButton(panel.transform(), "CerrarAmigos", Place::At(1, 1, 110, 110, -20, -20),
                                "UI/ButtonClose")
               .button,
          [owner] {
            if (owner) owner->DesactivaPanelAmigos();
          });
  BuildFields(panel.transform(), friends, owner);
  // Comes after BuildFields, which stores the search label and the placeholder this writes.
  WritePanelTexts(friends);
  BuildTileView(panel.transform(), friends);
  BuildButtons(panel.transform(), friends, owner);
  BuildFlowParts(panel.transform(), friends, gifting, owner);
  // The prototype hangs on the panel, not in the tile container; there it would be counted, laid
  // out and destroyed like a friend's tile.
  friends.casillaAmigo = &BuildFriendTilePrototype(panel.transform());
  BuildRankingPanel(canvas, panel.transform());
  // The dock button is optional: without it the panel is complete and can still be opened through
  // the returned component.
  if (engine::Transform* open = canvas.Find("DockPanel/DockButtons/FriendsButton"))
    if (auto* button = open->gameObject().GetComponent<engine::Button>())
      OnClick(*button, [owner] {
        if (owner) owner->ActivaPanelAmigos();
      });
  return friends;
}

}  // namespace game
