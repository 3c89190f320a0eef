// The pet info card: the owner's user name, the pet's name, birth date, gender, level, points, six
// activity counters and its rank title, with labels of its own in the eight languages; the own pet in
// the house, the visited pet in a visited home. Showing or hiding it starts the pet-book portrait.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/house/house_services.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DataInicialization;

class PetInfoBoard : public engine::Behaviour, public PetInfoTitles {
 public:
  engine::Ref<engine::Text> petName, bornDate, petGender, petLevel, petPoints, giftsSent;
  engine::Ref<engine::Text> visitsNumber, fruitsNumber, itemsBought, giftsReceived, seedsPlanted;
  engine::Ref<engine::Text> usernameText, username;
  engine::Ref<engine::Text> rank;  // "Rank" under "PanelPetInfo"
  std::string rank2;               // the own pet's level title, written by the house's level-title step
  std::string rank3;               // the visited pet's, written by the visit
  engine::Ref<DataInicialization> dataInit;
  engine::Ref<engine::GameObject> panelInfo;
  bool esMascotaForanea = false;

  void Awake() override;
  void Start() override;
  void SetOwnTitle(std::string title) override { rank2 = std::move(title); }
  void SetVisitedTitle(std::string title) override { rank3 = std::move(title); }
  void GetPetInfo();
  // Shows or hides the card, then starts the pet-book portrait (the visited one from room 50 up).
  void EstadoPanelInfo(bool estado);

 private:
  engine::Text* FindRankLine() const;
};

}  // namespace game
