// Every scene of the game by the name it is registered and loaded with. Code names scenes only through
// these; a registry test checks that each is registered by a module and that no code loads another.
#pragma once

#include <array>
#include <string_view>

namespace game::scenes {

inline constexpr std::string_view kAviso = "Aviso";                  // the online notice; the app starts here
inline constexpr std::string_view kEscenaCero = "EscenaCero";        // set-up: packages, then routing
inline constexpr std::string_view kSceneLoader = "SceneLoader";      // every scene change goes through it
inline constexpr std::string_view kMainTitle = "MainTitle";          // log-in, sign-up and guest play
inline constexpr std::string_view kRoom1 = "Room1";                  // the main room of the house
inline constexpr std::string_view kPetCreator = "PetCreator";        // a new account's first pet
inline constexpr std::string_view kCity = "City";                    // the city map, from the city package
inline constexpr std::string_view kMinigamesRoom = "MinigamesRoom";  // the city's minigame lobby
inline constexpr std::string_view kPetStylist = "PetStylist";        // the paid restyle of the pet

// The shop floors: the city opens the ground floors and the bank, the lift the upper floors.
inline constexpr std::string_view kClothes = "Clothes";
inline constexpr std::string_view kClothes2nd = "Clothes2nd";
inline constexpr std::string_view kClothes3rd = "Clothes3rd";
inline constexpr std::string_view kClothes4th = "Clothes4th";
inline constexpr std::string_view kFurniture = "Furniture";
inline constexpr std::string_view kFurniture2nd = "Furniture2nd";
inline constexpr std::string_view kFurniture3rd = "Furniture3rd";
inline constexpr std::string_view kFurniture4th = "Furniture4th";
inline constexpr std::string_view kDIY = "DIY";
inline constexpr std::string_view kDIY2nd = "DIY2nd";
inline constexpr std::string_view kDIY3rd = "DIY3rd";
inline constexpr std::string_view kDIY4th = "DIY4th";
inline constexpr std::string_view kToys = "Toys";
inline constexpr std::string_view kToys2nd = "Toys2nd";
inline constexpr std::string_view kToys3rd = "Toys3rd";
inline constexpr std::string_view kToys4th = "Toys4th";
inline constexpr std::string_view kGarden = "Garden";
inline constexpr std::string_view kGarden2nd = "Garden2nd";
inline constexpr std::string_view kGarden3rd = "Garden3rd";
inline constexpr std::string_view kGarden4th = "Garden4th";
inline constexpr std::string_view kFood = "Food";
inline constexpr std::string_view kFood2nd = "Food2nd";
inline constexpr std::string_view kMagic = "Magic";
inline constexpr std::string_view kMagic2nd = "Magic2nd";
inline constexpr std::string_view kItemBankShop = "ItemBankShop";
inline constexpr std::string_view kFruitCatcher = "FruitCatcher";        // the lobby's fruit catcher
inline constexpr std::string_view kBalloonMinigame = "BalloonMinigame";  // the balloon popper
inline constexpr std::string_view kRopeCutMenu = "RopeCutMenu";          // the rope game's menu
inline constexpr std::string_view kRopeCutLevelSelection = "RopeCutLevelSelection";  // its levels
// The rope game's levels.
inline constexpr std::string_view kLevel1ST = "Level1ST";
inline constexpr std::string_view kLevel2ST = "Level2ST";
inline constexpr std::string_view kLevel3ST = "Level3ST";
inline constexpr std::string_view kLevel4ST = "Level4ST";
inline constexpr std::string_view kLevel5ST = "Level5ST";
inline constexpr std::string_view kLevel6ST = "Level6ST";
inline constexpr std::string_view kLevel7ST = "Level7ST";
inline constexpr std::string_view kLevel8ST = "Level8ST";
inline constexpr std::string_view kLevel9ST = "Level9ST";
inline constexpr std::string_view kLevel10ST = "Level10ST";
inline constexpr std::string_view kLevel11ST = "Level11ST";
inline constexpr std::string_view kLevel12ST = "Level12ST";
inline constexpr std::string_view kLevel13ST = "Level13ST";
inline constexpr std::string_view kLevel14ST = "Level14ST";
inline constexpr std::string_view kLevel15ST = "Level15ST";

inline constexpr std::string_view kMainGameFrog = "MainGameFrog";  // the frog tongue game

inline constexpr std::string_view kRocketSpaceGame = "RocketSpaceGame";  // the rocket runner
// The endless jumper: its menu and its game.
inline constexpr std::string_view kCSStartMenu = "CS_StartMenu";
inline constexpr std::string_view kZintaloopGame = "ZintaloopGame";
// The treasure map and its five dig areas.
inline constexpr std::string_view kTreasureMap = "TreasureMap";
inline constexpr std::string_view kLostForest = "LostForest";
inline constexpr std::string_view kVolcano = "Volcano";
inline constexpr std::string_view kAncientEgypt = "AncientEgypt";
inline constexpr std::string_view kDeepOcean = "DeepOcean";
inline constexpr std::string_view kCloudLand = "CloudLand";
inline constexpr std::string_view kFishing = "Fishing";  // the fishing spot

// Places the city map leads to that no module builds yet; asked for one, the map stays and logs it.
// A module that builds one takes it off this list (a test checks both ways).
inline constexpr std::array<std::string_view, 0> kCityPlacesToCome = {};

}  // namespace game::scenes
