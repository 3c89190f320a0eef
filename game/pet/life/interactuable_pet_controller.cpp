#include "game/pet/life/interactuable_pet_controller.h"

#include "game/core/state/script_manager.h"

namespace game {

void InteractuablePetController::Register() {
  ScriptManager::RegisterManager<InteractuablePetController>("interactPet", &ScriptManager::interactPet);
}

void InteractuablePetController::AnulaAccionesMascota() {
  ++accionesAnuladas;
}

void InteractuablePetController::SueltaJugueteManos() {
  ++juguetesSoltados;
}

}  // namespace game
