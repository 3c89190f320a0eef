// Loading the scene constants' fixed pictures and reading their number and text fields.
#include "game/core/state/data_values.h"

#include <exception>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/render/picture_library.h"
#include "engine/text/json.h"

namespace game {

namespace {

// Fills the constants of a house scene from two sources. Start fetches the two fish tank pictures
// through a replaceable loader, which is this function unless SetPictureLoader was given another.
// The numbers, lists and texts come by key: VisitFields ties text keys to members, and
// ReadSceneConstants feeds a DataValues from the "Scenes/DataValues" resource. The loader is
// shared by all instances, so a replacement must be set before Start runs.
Picture LoadFromPictureLibrary(std::string_view path) {
  return engine::Pictures::LoadSprite(path);
}

// The static is created on first use, so the loader is ready however early it is asked for.
// Returning a reference lets SetPictureLoader replace the stored function.
PictureLoader& Loader() {
  static PictureLoader loader = LoadFromPictureLibrary;
  return loader;
}

}  // namespace

void DataValues::SetPictureLoader(PictureLoader loader) {
  // A null loader is turned into the default here, because calling an empty std::function in Start
  // would throw.
  Loader() = loader ? std::move(loader) : PictureLoader(LoadFromPictureLibrary);
}

void DataValues::Start() {
  fishTankEmpty = Loader()(kFishTankEmptyPath);
  fishTankFull = Loader()(kFishTankFullPath);
}

void DataValues::VisitFields(engine::FieldVisitor& visit) {
  // The base class visits its own fields first; leaving this out would drop them from reading.
  Behaviour::VisitFields(visit);
  // The keys are the names used in the scene data, so renaming a member must not change its
  // string.
  visit("starterCoins", starterCoins);
  visit("starterPremiumCoins", starterPremiumCoins);
  visit("starterRoomItems", starterRoomItems);
  visit("miStarterInventoryItems", miStarterInventoryItems);
  visit("miStarterInventoryFood", miStarterInventoryFood);
  visit("miStarterInventoryClothes", miStarterInventoryClothes);
  // These twelve reward fields are visited again further down under the content's names, so one
  // member answers to two keys. For example, "littleReward" and "littleCoinBagAmount" both reach
  // littleReward, while "littleCoinBag" reaches the item number littleRewardID.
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
  // Also visited below as "cookieRewardAmount"; cookieRewardID has no second name.
  visit("cookieReward", cookieReward);
  // The content's names of the reward bags and their amounts.
  for (const auto& [key, member] : {std::pair{"littleCoinBag", &littleRewardID},
                                    {"littleCoinBagAmount", &littleReward},
                                    {"mediumCoinBag", &mediumRewardID},
                                    {"mediumCoinBagAmount", &mediumReward},
                                    {"bigCoinBag", &bigRewardID},
                                    {"bigCoinBagAmount", &bigReward},
                                    {"littleStarCoinBag", &littlePremiumRewardID},
                                    {"littleStarCoinBagAmount", &littlePremiumReward},
                                    {"mediumStarCoinBag", &mediumPremiumRewardID},
                                    {"mediumStarCoinBagAmount", &mediumPremiumReward},
                                    {"bigStarCoinBag", &bigPremiumRewardID},
                                    {"bigStarCoinBagAmount", &bigPremiumReward},
                                    {"cookieRewardAmount", &cookieReward}})
    visit(key, *member);
  visit("stuffedPonyv1", stuffedPonyv1);
  visit("stuffedBunnyv1", stuffedBunnyv1);
  // The kind names already hold the custom_kind values, so data needs these keys only to override
  // them. An override must still match the name after "|type:" in content texts.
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
  visit("blueModernCloset", blueModernCloset);
  visit("rainbowHeaven", rainbowHeaven);
  visit("vipAccessTicket", vipAccessTicket);
  visit("treeHouse", treeHouse);
  visit("volcanoRoom", volcanoRoom);
}

void ReadSceneConstants(DataValues& values) {
  auto text = engine::assets::Resources::Load("Scenes/DataValues", engine::assets::AssetKind::kText);
  // A missing resource is only a warning, and the values passed in are left untouched.
  if (!text) return engine::Log::Warning("no \"Scenes/DataValues\" resource: the scene constants stay 0");
  try {
    // The whole text is parsed before ReadFields is entered, so malformed JSON changes no field.
    // Errors from parsing or reading are logged here and do not reach the caller.
    values.ReadFields(engine::text::ParseKeyedJsonOrThrow(text->bytes));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the scene constants do not read: ") + e.what());
  }
}

}  // namespace game
