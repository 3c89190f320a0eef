// The bag, the closet and the pantry refilled from the save tree once per game run.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Behaviour;
}  // namespace engine

namespace game {

class DataValues;
class Inventario;

// Each entry of a saved list is added through the inventory's own add for its kind and then takes its
// saved quantity and content text. An id the catalogue lacks is skipped without shifting the
// quantities of the entries after it.
void CargaInv(Inventario& inventario, const nlohmann::json& tree, const DataValues& values);
void CargaClosetC(Inventario& inventario, const nlohmann::json& tree, const DataValues& values);
void CargaComidaC(Inventario& inventario, const nlohmann::json& tree);

// `CargaInventario`, `CargaCloset`, `CargaComida`: the bag 0.5 s later, the closet and the pantry on the
// next frame, each only while its once-per-run flag is clear.
void StartInventoryRefill(engine::Behaviour& host, Inventario& inventario,
                          std::shared_ptr<const nlohmann::json> tree);

}  // namespace game
