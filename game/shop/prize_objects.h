// The prize objects of the rooms: a mystery box, a coin bag, a star-coin bag and a bundle pay out once
// when the pet walks into them, announce it with the reward popup and leave the room; and the coin
// sprites thrown up when coins are paid in a room.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/core/state/run_random.h"

namespace engine {
class Collider2D;
class Sprite;
}  // namespace engine

namespace game {

class Rewards;
class ScriptManager;

// The sequence the four kinds share: the guard on the pet, the payment, the popup, the pet's actions
// cancelled, the save a second later and the removal. The behaviour and its trigger are off before it
// pays, so that neither the reports of later physics steps nor a failing entry pays twice.
class PrizeObject : public engine::Behaviour {
 public:
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override { Payout(other, false); }
  void OnTriggerStay2D(engine::Collider2D& other) override { Payout(other, true); }

  engine::Ref<ScriptManager> scriptManager;

 protected:
  // Pays and puts its icon and icon size into the popup.
  virtual void Pay(Rewards* rewards) = 0;
  // The popup text, none for a language the kind has no text in (the popup keeps its text).
  virtual std::optional<std::string> PopupText(std::string_view language, bool stay) const = 0;
  virtual bool ArabicLayout(bool /*arabic*/) const { return true; }
  virtual bool SoundInStay() const { return true; }
  // Off the room at the end of the frame; the star-coin bag stays a while, invisible.
  virtual void LeaveRoom();

  std::string OwnName() const;
  std::shared_ptr<engine::Sprite> OwnPicture() const;

 private:
  void Payout(engine::Collider2D& other, bool stay);
  void SwitchOff();
  void Announce(Rewards* rewards, bool stay);
};

class MysteryBox : public PrizeObject {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;
  std::vector<int> itemsContenidos;
  RandomRange randomRange = RunRandomRange();

 protected:
  void Pay(Rewards* rewards) override;
  std::optional<std::string> PopupText(std::string_view language, bool stay) const override;
  bool SoundInStay() const override { return false; }
};

class CoinBag : public PrizeObject {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;
  int cantidadDeCoins = 0;

 protected:
  void Pay(Rewards* rewards) override;
  std::optional<std::string> PopupText(std::string_view language, bool stay) const override;
  // It has no Arabic text of its own: it shows the star-coin bag's, laid out as Arabic.
  bool ArabicLayout(bool arabic) const override { return arabic; }
};

class PremiumBag : public PrizeObject {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;
  int cantidadDeCoins = 0;

  // How long the emptied bag stays in the room while its star coins are counted into the header.
  static constexpr float kRemovalSeconds = 5;

 protected:
  // The whole amount is credited at once; the count-in only animates the header.
  void Pay(Rewards* rewards) override;
  std::optional<std::string> PopupText(std::string_view language, bool stay) const override;
  // Out of the room capture at once (the save a second later must not keep it), gone after 5 s.
  void LeaveRoom() override;

 private:
  engine::Task CountIn(int from, int to);
  engine::Task Removal();
};

class Bundle : public PrizeObject {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;
  std::vector<int> inventoryItems, foodItems, clothesItems;

 protected:
  void Pay(Rewards* rewards) override;
  std::optional<std::string> PopupText(std::string_view language, bool stay) const override;
  bool SoundInStay() const override { return false; }
};

// A coin sprite thrown when it is switched on: "arriba" flies up from where it was placed and is removed,
// "izquierda" and "derecha" start at the pet and jump aside; after 3.3 s it is off, ready again.
class CoinLerp : public engine::Behaviour {
 public:
  static constexpr float kLifeSeconds = 3.3f;

  void VisitFields(engine::FieldVisitor& visit) override;
  void OnEnable() override;

  float fuerza = 0;
  std::string tipoMoneda;  // "arriba", "izquierda" or "derecha"

 private:
  engine::Task TakeAway();
};

// The four kinds as room items the pet's walk switches on when it arrives.
void RegisterPrizeKinds();

// The popup texts of the three kinds, by language name; none for a language without one.
std::optional<std::string> BoxPopupText(std::string_view language, std::string_view name);
std::optional<std::string> StarCoinPopupText(std::string_view language, std::string_view name);
std::optional<std::string> CoinPopupText(std::string_view language, std::string_view name, bool stay);

}  // namespace game
