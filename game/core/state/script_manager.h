// The scene registry: one reference to each manager of a house scene, filled by type in a fixed order.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"

namespace game {

class DataInicialization;
class InteractuablePetController;
class ItemDB;
class Inventario;
class RoomNavigation;
class RoomSaving;
class Friends;
class GetGifts;
class Gifting;
class PetAchievements;
class Visiting;
class Selling;
class LevelController;
class Rewards;
class Sonidos;
class CoinPurchase;
class UserSettings;
class DailyWheel;
class PetParts;
class LeerMascota;
class PetInfoBoard;
class DailyAdReward;
class AutoBackUpSaveData;
class DragDropScript;
class DragDropClothesScript;
class DragDropFood;
class GiftCard;
class DataValues;
class CustomLayer;
class Pony;
class CustomItemsUIController;
class CookiePurchaseController;
class Bunny;
class CustomLootBox;

inline constexpr std::string_view kRoomItemContainerTag = "RoomItemContainer";

// Offered to its scene as the "scene registry" service (SceneRegistry finds it).
class ScriptManager : public engine::Behaviour {
  struct Lookup {
    std::function<bool(ScriptManager&)> fill;  // true when it found the manager
    std::function<bool(const ScriptManager&)> isSet;
  };

 public:
  static constexpr std::string_view kServiceName = "scene registry";

  // Field names in the order the registry looks them up.
  static constexpr std::array<std::string_view, 35> kLookupOrder = {"dataInit",
                                                                    "leerMascota",
                                                                    "petAchievements",
                                                                    "interactPet",
                                                                    "itemDatabase",
                                                                    "petParts",
                                                                    "inventory",
                                                                    "roomNavigation",
                                                                    "roomSaving",
                                                                    "friends",
                                                                    "itemsInRoom",
                                                                    "getGifts",
                                                                    "visiting",
                                                                    "selling",
                                                                    "levelController",
                                                                    "rewards",
                                                                    "sonidos",
                                                                    "coinPurchase",
                                                                    "userSettings",
                                                                    "dailyWheel",
                                                                    "petInfoBoard",
                                                                    "dailyAdReward",
                                                                    "autoBackup",
                                                                    "dragDropScript",
                                                                    "dragDropClothesScript",
                                                                    "dragDropFoodScript",
                                                                    "gifting",
                                                                    "giftCard",
                                                                    "dataValues",
                                                                    "customLayer",
                                                                    "pony",
                                                                    "customItemUIController",
                                                                    "cookiePurchaseController",
                                                                    "bunny",
                                                                    "lootBox"};

  // Makes a manager type known to every registry: its field is then filled with the one active
  // component of that type. Each subsystem registers its manager once at start-up; a field whose type
  // was never registered stays none, like a manager the scene lacks. False for an unknown field name.
  template <class T>
  static bool RegisterManager(std::string_view field, engine::Ref<T> ScriptManager::*member) {
    return SetLookup(field, LookupOf(member));
  }

  void Awake() override;
  // Fills every field in lookup order; when no active object carries the "RoomItemContainer" tag, the
  // lookups after `itemsInRoom` are left for FillMissing.
  void Start() override;
  // Repeats the lookup of every field that is still none and keeps the others (the house scene
  // start-up runs this after the registry's own start, in either order).
  void FillMissing();

  engine::Ref<DataInicialization> dataInit;
  engine::Ref<InteractuablePetController> interactPet;
  engine::Ref<ItemDB> itemDatabase;
  engine::Ref<Inventario> inventory;
  engine::Ref<RoomNavigation> roomNavigation;
  engine::Ref<RoomSaving> roomSaving;
  engine::Ref<engine::GameObject> itemsInRoom;
  engine::Ref<Friends> friends;
  engine::Ref<GetGifts> getGifts;
  engine::Ref<Gifting> gifting;
  engine::Ref<PetAchievements> petAchievements;
  engine::Ref<Visiting> visiting;
  engine::Ref<Selling> selling;
  engine::Ref<LevelController> levelController;
  engine::Ref<Rewards> rewards;
  engine::Ref<Sonidos> sonidos;
  engine::Ref<CoinPurchase> coinPurchase;
  engine::Ref<UserSettings> userSettings;
  engine::Ref<DailyWheel> dailyWheel;
  engine::Ref<PetParts> petParts;
  engine::Ref<LeerMascota> leerMascota;
  engine::Ref<PetInfoBoard> petInfoBoard;
  engine::Ref<DailyAdReward> dailyAdReward;
  engine::Ref<AutoBackUpSaveData> autoBackup;
  engine::Ref<DragDropScript> dragDropScript;
  engine::Ref<DragDropClothesScript> dragDropClothesScript;
  engine::Ref<DragDropFood> dragDropFoodScript;
  engine::Ref<GiftCard> giftCard;
  engine::Ref<DataValues> dataValues;
  engine::Ref<CustomLayer> customLayer;
  engine::Ref<Pony> pony;
  engine::Ref<CustomItemsUIController> customItemUIController;
  engine::Ref<CookiePurchaseController> cookiePurchaseController;
  engine::Ref<Bunny> bunny;
  engine::Ref<CustomLootBox> lootBox;

 private:
  template <class T>
  static Lookup LookupOf(engine::Ref<T> ScriptManager::*member) {
    return {.fill =
                [member](ScriptManager& registry) {
                  registry.*member = registry.Find<T>();
                  return static_cast<bool>(registry.*member);
                },
            .isSet = [member](const ScriptManager& registry) { return static_cast<bool>(registry.*member); }};
  }
  static bool SetLookup(std::string_view field, Lookup lookup);
  static std::array<Lookup, kLookupOrder.size()>& Lookups();

  template <class T>
  T* Find() const {
    engine::Runtime* world = runtime();
    return world ? world->FindObjectOfType<T>() : nullptr;
  }
  // Runs the lookup of one field; true when it found something.
  bool Look(std::size_t position);
  bool IsSet(std::size_t position) const;
};

// The registry of the scene `from` runs in (or of the active scene); none, logged once, where the scene
// offers none.
ScriptManager* SceneRegistry(const engine::Component& from);
ScriptManager* SceneRegistry();
// One manager of that registry; none without the registry or the manager.
template <class T>
T* SceneManager(const engine::Component& from, engine::Ref<T> ScriptManager::*field) {
  ScriptManager* registry = SceneRegistry(from);
  return registry ? (registry->*field).Get() : nullptr;
}
template <class T>
T* SceneManager(engine::Ref<T> ScriptManager::*field) {
  ScriptManager* registry = SceneRegistry();
  return registry ? (registry->*field).Get() : nullptr;
}

// Points at the scene's registry (found by type) when its object starts.
class ScriptManagerContainer : public engine::Behaviour {
 public:
  void Start() override;

  engine::Ref<ScriptManager> scriptManager;
};

}  // namespace game
