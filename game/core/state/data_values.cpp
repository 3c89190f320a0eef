// Loading the scene constants' fixed pictures and reading their number and text fields.
#include "game/core/state/data_values.h"

#include <nlohmann/json.hpp>

#include "engine/render/picture_library.h"

namespace game {

namespace {

Picture LoadFromPictureLibrary(std::string_view path) {
  return engine::Pictures::LoadSprite(path);
}

PictureLoader& Loader() {
  static PictureLoader loader = LoadFromPictureLibrary;
  return loader;
}

template <class T>
void ReadIf(const nlohmann::json& fields, const char* key, T& target) {
  const auto found = fields.find(key);
  if (found == fields.end()) return;
  if constexpr (std::is_same_v<T, int>) {
    if (found->is_number_integer()) target = found->get<int>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (found->is_string()) target = found->get<std::string>();
  } else {
    if (!found->is_array()) return;
    target.clear();
    for (const auto& v : *found) {
      if (v.is_number_integer()) target.push_back(v.get<int>());
    }
  }
}

}  // namespace

void DataValues::SetPictureLoader(PictureLoader loader) {
  Loader() = loader ? std::move(loader) : PictureLoader(LoadFromPictureLibrary);
}

void DataValues::Start() {
  fishTankEmpty = Loader()(kFishTankEmptyPath);
  fishTankFull = Loader()(kFishTankFullPath);
}

void DataValues::ReadFields(const nlohmann::json& fields) {
  Behaviour::ReadFields(fields);
#define PETHOUSE_READ(field) ReadIf(fields, #field, field)
  PETHOUSE_READ(starterCoins);
  PETHOUSE_READ(starterPremiumCoins);
  PETHOUSE_READ(starterRoomItems);
  PETHOUSE_READ(miStarterInventoryItems);
  PETHOUSE_READ(miStarterInventoryFood);
  PETHOUSE_READ(miStarterInventoryClothes);
  PETHOUSE_READ(littlePremiumReward);
  PETHOUSE_READ(mediumPremiumReward);
  PETHOUSE_READ(bigPremiumReward);
  PETHOUSE_READ(littlePremiumRewardID);
  PETHOUSE_READ(mediumPremiumRewardID);
  PETHOUSE_READ(bigPremiumRewardID);
  PETHOUSE_READ(littleReward);
  PETHOUSE_READ(mediumReward);
  PETHOUSE_READ(bigReward);
  PETHOUSE_READ(littleRewardID);
  PETHOUSE_READ(mediumRewardID);
  PETHOUSE_READ(bigRewardID);
  PETHOUSE_READ(fertilizanteArbol1);
  PETHOUSE_READ(fertilizanteFlor1);
  PETHOUSE_READ(fertilizanteVegetal1);
  PETHOUSE_READ(cookieRewardID);
  PETHOUSE_READ(cookieReward);
  PETHOUSE_READ(stuffedPonyv1);
  PETHOUSE_READ(stuffedBunnyv1);
  PETHOUSE_READ(typeOfPony);
  PETHOUSE_READ(typeOfFishTank);
  PETHOUSE_READ(typeOfBunny);
  PETHOUSE_READ(typeOfCustomWig);
  PETHOUSE_READ(typeOfCustomShirt);
  PETHOUSE_READ(srp);
  PETHOUSE_READ(rp);
  PETHOUSE_READ(room18);
  PETHOUSE_READ(room19);
  PETHOUSE_READ(room20);
  PETHOUSE_READ(room21);
  PETHOUSE_READ(room29);
  PETHOUSE_READ(room30);
  PETHOUSE_READ(room31);
  PETHOUSE_READ(garden3);
  PETHOUSE_READ(garden4);
  PETHOUSE_READ(garden5);
  PETHOUSE_READ(garden6);
  PETHOUSE_READ(secretLake);
  PETHOUSE_READ(rainbowHeaven);
  PETHOUSE_READ(vipAccessTicket);
  PETHOUSE_READ(treeHouse);
  PETHOUSE_READ(volcanoRoom);
#undef PETHOUSE_READ
}

}  // namespace game
