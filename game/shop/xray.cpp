#include "game/shop/xray.h"

#include "game/core/house/data_inicializacion.h"
#include "game/core/state/save_data.h"

namespace game {
namespace {

int Count(const nlohmann::json& tree, const std::string& key, std::int32_t piece) {
  auto list = tree.find(key);
  if (list == tree.end() || !list->is_array()) return 0;
  int found = 0;
  for (const auto& entry : *list)
    if (entry.is_number_integer() && entry.get<std::int64_t>() == piece) ++found;
  return found;
}

// Sets the house data's flag and saves when the piece is there (the save puts the flag into the record
// the room list tests); returns the status word.
std::string Check(DataInicialization* data, const nlohmann::json& tree, std::int32_t piece,
                  bool DataInicialization::*flag) {
  const bool found = CuentaPiezas(tree, piece) > 0;
  if (data) data->*flag = found;
  if (found && data) data->GuardarJuego();
  return found ? "Unlocked" : "Locked";
}

}  // namespace

int CuentaPiezas(const nlohmann::json& savedTree, std::int32_t piece) {
  if (!savedTree.is_object()) return 0;
  int found = Count(savedTree, "misItems", piece);
  for (int room = 1; room <= 26; ++room)
    found += Count(savedTree, "room" + std::to_string(room) + "Items", piece);
  return found;
}

void XRay::ChecaRoomBIY() {
  estatusRoomBIY = Check(HouseData(*this), savedTree, kPiezaRoom34, &DataInicialization::isRoom34Unlocked);
}

void XRay::ChecaJardinBIY() {
  estatusJardinBIY = Check(HouseData(*this), savedTree, kPiezaJardin7, &DataInicialization::Jardin7);
}

}  // namespace game
