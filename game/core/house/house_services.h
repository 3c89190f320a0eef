// What a house scene offers the subsystems that sit below the one owning each concept: the pet's life
// reaches experience, the inventory modes, the room on show and the purchase panel through these, and
// the save road reaches the room capture. Each is found from the scene (engine::FindService) and
// offered by the house scene's component that has it; a scene without one gets none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/house/trophy_line.h"

namespace game {

class DataInicialization;

// Experience, levels and trophies (the level controller).
class Experience {
 public:
  static constexpr std::string_view kServiceName = "experience";
  virtual ~Experience() = default;
  // LevelController.ActualizaXP: points added, a level reached shows its panel.
  virtual void ActualizaXP(int points) = 0;
  // The trophy of `line` at the tier its counter has reached, if any.
  virtual void TrophyAward(TrophyLine line) = 0;
};

// The inventory modes as the pet sees them (the house's inventory modes and their pet services).
class InventoryScreen {
 public:
  static constexpr std::string_view kServiceName = "inventory screen";
  virtual ~InventoryScreen() = default;
  // Any of the bag, closet or pet-care panels is open.
  virtual bool PanelAbierto() const = 0;
  virtual void ShowRoomIndexButton(bool shown) = 0;
  // The room index button takes clicks again (or not); it stays shown either way.
  virtual void RoomIndexButtonClickable(bool clickable) = 0;
  // The colliders of the clothes the pet wears off (the pet is moving).
  virtual void DesactivaCollidersRopa() = 0;
};

// The pet info card's level titles: the own pet's, written by the house's level-title step, and the
// visited pet's, written by the visitor scene's start-up.
class PetInfoTitles {
 public:
  static constexpr std::string_view kServiceName = "pet info titles";
  virtual ~PetInfoTitles() = default;
  virtual void SetOwnTitle(std::string title) = 0;
  virtual void SetVisitedTitle(std::string title) = 0;
};

// The room the scene shows (RoomNavigation.actualRoom).
class RoomOnShow {
 public:
  static constexpr std::string_view kServiceName = "room on show";
  virtual ~RoomOnShow() = default;
  virtual int ActualRoom() const = 0;
};

// The room list's locks (RoomNavigation.ChecaSiEstaDesbloqueada): refreshed after an unlock is bought.
class RoomListLocks {
 public:
  static constexpr std::string_view kServiceName = "room list locks";
  virtual ~RoomListLocks() = default;
  virtual void ChecaSiEstaDesbloqueada() = 0;
};

// The visit's move into the visited home: the visitor room of the visited save's "mainRoom" (none when
// the save has no such key), by a loader scene change (the room navigation).
class VisitorRoomEntry {
 public:
  static constexpr std::string_view kServiceName = "visitor room entry";
  virtual ~VisitorRoomEntry() = default;
  virtual void GoToVisitedMainRoom(std::optional<std::int64_t> mainRoom) = 0;
};

// The chest panel's message box (CustomLootBox.ActivaPanelMensajesError).
class ChestMessages {
 public:
  static constexpr std::string_view kServiceName = "chest messages";
  virtual ~ChestMessages() = default;
  virtual void ActivaPanelMensajesError(const std::string& mensaje) = 0;
};

// The house rooms' share of the save road.
class RoomSaveShare {
 public:
  static constexpr std::string_view kServiceName = "room save";
  virtual ~RoomSaveShare() = default;
  // GuardarJuego's capture: the room on show in the player's own house, else the pet and inventories.
  virtual void CaptureForSave(DataInicialization& data) = 0;
  // GuardaRoomActual: the zero-surface defaults, then the captured room on show into the record.
  virtual void CopyRoomOnShow(DataInicialization& data) = 0;
};

// The floating coins label of the sell manager (Selling.sumaCoinsText, shown by Selling.sumaCoinsGO).
class CoinsLabel {
 public:
  static constexpr std::string_view kServiceName = "coins label";
  virtual ~CoinsLabel() = default;
  virtual void ShowCoinsLabel(const std::string& text) = 0;
};

// The cookie-coin purchase panel (CookiePurchaseController).
class PurchasePanel {
 public:
  static constexpr std::string_view kServiceName = "purchase panel";
  virtual ~PurchasePanel() = default;
  // Its offer fields set (isDailyItem and isCookieItem false) and the panel opened; false when it cannot.
  virtual bool AbrePanelCompra(int purchasingItem, bool isAnItem, bool isMachineItem) = 0;
  // CompraObjetoCookie: the panel opened for the item in its cookie mode (only isCookieItem set), at its
  // catalogue price in cookie coins; false when it cannot (a panel without that mode cannot).
  virtual bool CompraObjetoCookie(int /*objeto*/) { return false; }
};

}  // namespace game
