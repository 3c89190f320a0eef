/*
 * Fills a friend tile from its text entry and decides what a press on it means. Fill stores the
 * user and pet names that the press handlers later use, so it has to run before a press.
 * PreparaAccionAmigo reads the mode flags in GameManager and names a gift recipient, reads the
 * friend's look for a call, or prepares a visit. The tile changes its panels through references
 * that Start completes, and it skips most panels that are absent.
 */
#include "game/online/social/friend_button.h"

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/state/game_manager.h"
#include "game/online/social/friend_call.h"
#include "game/online/social/friends.h"
#include "game/online/social/gifting.h"
#include "game/online/social/shop_friends.h"
#include "game/online/social/shop_gifting.h"
#include "game/online/social/visiting.h"

namespace game {
namespace {

// A typed name shown inside a colour tag cannot open tags of its own.
std::string WithoutTags(std::string_view name) {
  // Only the angle brackets are dropped and the letters between them stay: "<b>Ana" becomes
  // "bAna".
  std::string clean;
  for (char c : name)
    if (c != '<' && c != '>') clean += c;
  return clean;
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace

// References that are already set are kept and only empty ones are searched for. shopFriends is
// not searched for here, and without it the shop press does nothing.
void FriendButton::Start() {
  engine::Runtime* world = runtime();
  if (!world) return;
  if (!gifting) gifting = world->FindObjectOfType<Gifting>();
  if (!friends) friends = world->FindObjectOfType<Friends>();
  if (!visiting) visiting = world->FindObjectOfType<Visiting>();
}

// Looks the part up by name below this tile, so copies of one tile each find their own. Callers
// must expect null.
engine::GameObject* FriendButton::Parte(std::string_view name) const {
  engine::Transform* found = transform().Find(name);
  return found ? &found->gameObject() : nullptr;
}

// The text references are bound again before anything is written. A given shownName replaces the
// pet name on the first text and leaves the second as it was, while both stored names still come
// from the entry.
void FriendButton::Fill(const std::string& entry, const std::string* shownName) {
  // A copied tile names its own texts.
  for (auto [link, name] :
       {std::pair{&usuarioAmigoAMostrar, "NombreMascota"}, {&usernameAMostrar, "NombreUsuario"}})
    if (engine::GameObject* part = Parte(name)) *link = part->GetComponent<engine::Text>();
  nombreUsuarioAmigo = friends::UserOf(entry);
  nombreMascota = friends::EntryValue(entry, "nombre:").value_or("");
  SetText(usuarioAmigoAMostrar, shownName ? *shownName : nombreMascota);
  if (!shownName) SetText(usernameAMostrar, nombreUsuarioAmigo);
  siluetaMascota = friends::TileLook(entry);
  mutualidad = friends::IsMutual(entry);
  if (engine::GameObject* mark = Parte("Mutual")) mark->SetActive(mutualidad);
}

void FriendButton::EstadoOutline(bool on) {
  if (engine::GameObject* outline = Parte("Outline")) outline->SetActive(on);
}

void FriendButton::MuestraManiqui(bool shown) {
  if (engine::GameObject* mannequin = Parte("Maniqui")) mannequin->SetActive(shown);
}

// Marks this tile as chosen, for gift mode and call mode alike. The panel's outlines are cleared
// before this one is lit; in the other order the clearing could remove the new mark.
void FriendButton::EligeComoDestinatario() {
  if (Gifting* gifts = gifting.Get()) {
    gifts->destinatario = nombreUsuarioAmigo;
    if (engine::Text* line = gifts->destinatarioText.Get()) line->SetText(nombreUsuarioAmigo);
  }
  if (Friends* panel = friends.Get()) panel->ApagaOutlines();
  EstadoOutline(true);
}

// Gift mode is tested before call mode, and a visit is prepared when neither is on. Choosing a
// named friend ends a random visit in all three cases, and FriendChecker later reads that flag.
void FriendButton::PreparaAccionAmigo() {
  GameManager& state = GameManager::Current();
  state.visitaRandom = false;
  Friends* panel = friends.Get();
  if (state.giftingActivado) {
    EligeComoDestinatario();
    if (panel) panel->MuestraHijo("InvitadoText", false);
    return;
  }
  if (state.callFriendActivado) return LeeAmigoLlamado();
  // PreparaVisita runs first and the target user and pressed tile are written after it, so these
  // two values stand whatever the call does to them.
  if (Visiting* visit = visiting.Get()) {
    visit->PreparaVisita(nombreUsuarioAmigo, nombreMascota);
    visit->usuarioAVisitar = nombreUsuarioAmigo;
    visit->botonAmigo = &gameObject();
  }
  const RoomOnShow* room = engine::FindService<RoomOnShow>(*this);
  // The invitation line is hidden only if the room service is found and reports a number up to 49;
  // otherwise it keeps its state.
  if (panel && room && room->ActualRoom() <= 49) panel->MuestraHijo("InvitadoText", false);
}

// Outside gift mode, or without the shop panel, the press has no effect. The send button becomes
// usable here, after the tile was chosen as recipient.
void FriendButton::PreparaAccionEnviarComoRegalo() {
  if (!GameManager::Current().giftingActivado) return;
  ShopFriends* panel = shopFriends.Get();
  if (!panel) return;
  if (ShopGifting* gift = panel->gifting.Get()) gift->destinatario = nombreUsuarioAmigo;
  panel->ApagaOutlines();
  EstadoOutline(true);
  if (engine::Button* send = panel->botonEnviarRegalo.Get()) send->SetInteractable(true);
}

// Only a complete entry (the friend's home visited) describes the pet well enough to dress it.
void FriendButton::LeeAmigoLlamado() {
  // The friend becomes the recipient and gets the outline even if the entry turns out to be
  // incomplete.
  EligeComoDestinatario();
  const DataInicialization* data = HouseData(*this);
  // The name comes from an entry, so the search is case-sensitive. Without house data there is no
  // index, which leads to the incomplete branch.
  std::optional<std::size_t> at =
      data ? friends::FindFriend(data->amis, nombreUsuarioAmigo, false) : std::nullopt;
  const bool complete = at && friends::IsComplete(data->amis[*at]);
  Friends* panel = friends.Get();
  engine::GameObject* invited = panel ? panel->panelAmigos.Get() : nullptr;
  engine::Transform* line = invited ? invited->transform().Find("InvitadoText") : nullptr;
  auto* lineText = line ? line->gameObject().GetComponent<engine::Text>() : nullptr;
  const std::string name = WithoutTags(nombreUsuarioAmigo);
  if (complete) {
    // The entry is read twice: into this tile's llamado, which keeps custom texts from earlier
    // reads, and into the scene's call holder, if there is one.
    friends::ReadCalledFriend(data->amis[*at], llamado);
    if (ClickToCallFriend* call = ClickToCallFriend::OfScene()) CopyFriendToCall(data->amis[*at], *call);
    panel->MuestraHijo("InvitadoText", true);
    panel->MuestraHijo("CallButton", true);
    if (lineText) lineText->SetText("You'll invite: <color=#e84a5f>" + name + " </color>");
    return;
  }
  if (panel) panel->MuestraHijo("InvitadoText", true);
  // The player is asked to visit first, and an object tagged "PetFriend" is then destroyed, so a
  // pet called earlier does not stay beside this message.
  if (lineText) lineText->SetText("You need to visit: <color=#e84a5f>" + name + " </color>");
  if (engine::Runtime* world = runtime())
    if (engine::GameObject* called = world->FindWithTag("PetFriend")) engine::Destroy(*called);
}

// PreparaAccionAmigo clears the random flag, so the note button is switched on after a friend was
// picked from a tile.
void FriendChecker::Start() {
  if (!GameManager::Current().visitaRandom)
    if (engine::GameObject* button = noteButton.Get()) button->SetActive(true);
}

}  // namespace game
