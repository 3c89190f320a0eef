#include "game/core/world/place_table.h"

#include <array>
#include <utility>

#include "game/core/state/game_manager.h"

namespace game {
namespace {

// The city, its shop floors and the destinations that switch the place on the way in.
constexpr std::array<std::pair<std::string_view, PlaceSetter>, 13> kPlaces{{
    {"City", &GameManager::SonidoExterior},
    {"Clothes", &GameManager::SonidoDeCompras},
    {"ItemBankShop", &GameManager::SonidoDeCompras},
    {"Furniture", &GameManager::SonidoDeCompras},
    {"PetStylist", &GameManager::SonidoDeCompras},
    {"DIY", &GameManager::SonidoDeCompras},
    {"Food", &GameManager::SonidoDeCompras},
    {"Toys", &GameManager::SonidoDeCompras},
    {"Garden", &GameManager::SonidoDeCompras},  // the garden shop, not a house garden
    {"RopeCutMenu", &GameManager::SonidoDeCompras},
    {"BalloonMinigame", &GameManager::SonidoDeCompras},
    {"Magic", &GameManager::SonidoMystery},
    {"Fishing", &GameManager::SonidoEnPesca},
}};

}  // namespace

PlaceSetter PlaceOfScene(std::string_view scene) {
  for (const auto& [name, setter] : kPlaces)
    if (name == scene) return setter;
  return nullptr;
}

}  // namespace game
