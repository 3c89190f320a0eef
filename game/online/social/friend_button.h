// One friend tile: filled from the friend's entry by the panel that makes it; a press prepares a visit
// to the friend, names the friend as a gift's recipient, or reads the friend's pet for calling it.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/online/social/friend_entry.h"

namespace engine {
class Text;
}

namespace game {

class Friends;
class Gifting;
class Visiting;
class ShopFriends;

class FriendButton : public engine::Behaviour {
 public:
  void Start() override;

  // The room tile's press.
  void PreparaAccionAmigo();
  // The shop tile's press: in gift mode it names the shop gift's recipient.
  void PreparaAccionEnviarComoRegalo();
  // Fills the tile: names, the portrait's look texts, the mutual mark. `shownName` replaces the pet
  // name on the first text (the one-user fetch shows the requested name).
  void Fill(const std::string& entry, const std::string* shownName = nullptr);
  void EstadoOutline(bool on);
  void MuestraManiqui(bool shown);

  engine::Ref<engine::Text> usuarioAmigoAMostrar, usernameAMostrar;
  std::string nombreUsuarioAmigo, nombreMascota;
  engine::Ref<Gifting> gifting;
  engine::Ref<Friends> friends;
  engine::Ref<Visiting> visiting;
  engine::Ref<ShopFriends> shopFriends;
  // The look read in call mode; the custom texts keep what was read before when an entry has none.
  friends::CalledFriendLook llamado;
  // The portrait's 15 look texts.
  std::array<std::string, 15> siluetaMascota;
  bool mutualidad = false;

 private:
  void EligeComoDestinatario();
  void LeeAmigoLlamado();
  engine::GameObject* Parte(std::string_view name) const;
};

// The visitor scene's note button: shown on a visit to a friend, left as the scene has it on a random one.
class FriendChecker : public engine::Behaviour {
 public:
  void Start() override;
  engine::Ref<engine::GameObject> noteButton;
};

}  // namespace game
