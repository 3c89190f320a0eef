// What the room moves and the doors read and run of the house start-up's live values. The start-up
// (the owner of the level, the save record and the save road) fills these; tests set them directly.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct SAVEDATA;

struct HouseLinks {
  static inline std::function<int()> nivel;                          // the live level
  static inline std::function<SAVEDATA*()> progreso;                 // the live save record
  static inline std::function<const nlohmann::json*()> visitedSave;  // the visited save tree, if any
  static inline std::function<void()> guardarJuego;                  // capture and save
  // The meeting with the visited pet (Visiting.CheckIfUserWasVisited); none until visits are built.
  static inline std::function<void(const std::string& username, const std::string& friendUsername)>
      checkIfUserWasVisited;

  static int Nivel() { return nivel ? nivel() : 0; }
  static void Reset() {
    nivel = nullptr;
    progreso = nullptr;
    visitedSave = nullptr;
    guardarJuego = nullptr;
    checkIfUserWasVisited = nullptr;
  }
};

}  // namespace game
