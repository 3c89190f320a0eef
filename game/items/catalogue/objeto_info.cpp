// Template fields of ObjetoInfo.
#include "game/items/catalogue/objeto_info.h"

#include <nlohmann/json.hpp>

#include "engine/render/picture_library.h"

namespace game {

// Binds each template key to the member of the same name, after the base class has bound its own
// fields. The sprite is the exception: its key carries a path, which a setter turns into a loaded
// sprite, and an empty path leaves spriteItem as it was.
void ObjetoInfo::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("ID", ID);
  visit("nombre", nombre);
  visit("costo", costo);
  visit("moneda", moneda);
  visit("itemType", itemType);
  visit("medidaIconoCompraX", medidaIconoCompraX);
  visit("medidaIconoCompraY", medidaIconoCompraY);
  visit("valorHambre", valorHambre);
  visit("objetoDePared", objetoDePared);
  visit("inventoryType", inventoryType);
  visit("canBeLayered", canBeLayered);
  visit("canBeScaled", canBeScaled);
  visit("spriteItem", engine::SetField<std::string>([this](const std::string& path) {
          if (!path.empty()) spriteItem = engine::Pictures::LoadSprite(path);
        }));
}

}  // namespace game
