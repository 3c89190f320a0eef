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
inline constexpr std::string_view kMainGameFrog = "MainGameFrog";    // the frog tongue game

// Places the city map leads to that no module builds yet; asked for one, the map stays and logs it.
// A module that builds one takes it off this list (a test checks both ways).
inline constexpr std::array<std::string_view, 15> kCityPlacesToCome = {"RocketSpaceGame",
                                                                       "CS_StartMenu",
                                                                       "RopeCutMenu",
                                                                       "BalloonMinigame",
                                                                       "TreasureMap",
                                                                       "Clothes",
                                                                       "ItemBankShop",
                                                                       "Furniture",
                                                                       "PetStylist",
                                                                       "DIY",
                                                                       "Food",
                                                                       "Magic",
                                                                       "Toys",
                                                                       "Garden",
                                                                       "Fishing"};

}  // namespace game::scenes
