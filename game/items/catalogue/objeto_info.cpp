// Template fields of ObjetoInfo.
#include "game/items/catalogue/objeto_info.h"

#include <nlohmann/json.hpp>

#include "engine/core/field_table.h"
#include "engine/render/picture_library.h"

namespace game {

void ObjetoInfo::ReadFields(const nlohmann::json& fields) {
  Behaviour::ReadFields(fields);
  ID = fields.value("ID", ID);
  nombre = fields.value("nombre", nombre);
  costo = fields.value("costo", costo);
  moneda = fields.value("moneda", moneda);
  itemType = fields.value("itemType", itemType);
  medidaIconoCompraX = fields.value("medidaIconoCompraX", medidaIconoCompraX);
  medidaIconoCompraY = fields.value("medidaIconoCompraY", medidaIconoCompraY);
  valorHambre = fields.value("valorHambre", valorHambre);
  objetoDePared = fields.value("objetoDePared", objetoDePared);
  inventoryType = fields.value("inventoryType", inventoryType);
  canBeLayered = fields.value("canBeLayered", canBeLayered);
  canBeScaled = fields.value("canBeScaled", canBeScaled);
  if (auto it = fields.find("spriteItem");
      it != fields.end() && it->is_string() && !it->get<std::string>().empty()) {
    spriteItem = engine::Pictures::LoadSprite(it->get<std::string>());
  }
}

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
