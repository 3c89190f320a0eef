// Loading the scene constants' fixed pictures and reading their number and text fields.
#include "game/core/state/data_values.h"

#include <nlohmann/json.hpp>

#include "engine/core/field_table.h"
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

void DataValues::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("starterCoins", starterCoins);
  visit("starterPremiumCoins", starterPremiumCoins);
  visit("starterRoomItems", starterRoomItems);
  visit("miStarterInventoryItems", miStarterInventoryItems);
  visit("miStarterInventoryFood", miStarterInventoryFood);
  visit("miStarterInventoryClothes", miStarterInventoryClothes);
  visit("littlePremiumReward", littlePremiumReward);
  visit("mediumPremiumReward", mediumPremiumReward);
  visit("bigPremiumReward", bigPremiumReward);
  visit("littlePremiumRewardID", littlePremiumRewardID);
  visit("mediumPremiumRewardID", mediumPremiumRewardID);
  visit("bigPremiumRewardID", bigPremiumRewardID);
  visit("littleReward", littleReward);
  visit("mediumReward", mediumReward);
  visit("bigReward", bigReward);
  visit("littleRewardID", littleRewardID);
  visit("mediumRewardID", mediumRewardID);
  visit("bigRewardID", bigRewardID);
  visit("fertilizanteArbol1", fertilizanteArbol1);
  visit("fertilizanteFlor1", fertilizanteFlor1);
  visit("fertilizanteVegetal1", fertilizanteVegetal1);
  visit("cookieRewardID", cookieRewardID);
  visit("cookieReward", cookieReward);
  visit("stuffedPonyv1", stuffedPonyv1);
  visit("stuffedBunnyv1", stuffedBunnyv1);
  visit("typeOfPony", typeOfPony);
  visit("typeOfFishTank", typeOfFishTank);
  visit("typeOfBunny", typeOfBunny);
  visit("typeOfCustomWig", typeOfCustomWig);
  visit("typeOfCustomShirt", typeOfCustomShirt);
  visit("srp", srp);
  visit("rp", rp);
  visit("room18", room18);
  visit("room19", room19);
  visit("room20", room20);
  visit("room21", room21);
  visit("room29", room29);
  visit("room30", room30);
  visit("room31", room31);
  visit("garden3", garden3);
  visit("garden4", garden4);
  visit("garden5", garden5);
  visit("garden6", garden6);
  visit("secretLake", secretLake);
  visit("rainbowHeaven", rainbowHeaven);
  visit("vipAccessTicket", vipAccessTicket);
  visit("treeHouse", treeHouse);
  visit("volcanoRoom", volcanoRoom);
}

}  // namespace game
