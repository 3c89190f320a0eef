// Every scene of the game by the name it is registered and loaded with. Code names scenes only through
// these; a registry test checks that each is registered by a module and that no code loads another.
#pragma once

#include <string_view>

namespace game::scenes {

inline constexpr std::string_view kAviso = "Aviso";              // the online notice; the app starts here
inline constexpr std::string_view kEscenaCero = "EscenaCero";    // set-up: packages, then routing
inline constexpr std::string_view kSceneLoader = "SceneLoader";  // every scene change goes through it
inline constexpr std::string_view kMainTitle = "MainTitle";      // log-in, sign-up and guest play
inline constexpr std::string_view kRoom1 = "Room1";              // the main room of the house
inline constexpr std::string_view kPetCreator = "PetCreator";    // a new account's first pet

}  // namespace game::scenes
