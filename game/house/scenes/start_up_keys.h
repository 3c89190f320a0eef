// The house start-up's rules for keys older saves lack, and the unlocks it repairs from what the save
// and the bag hold.
#pragma once

#include <cstdint>
#include <functional>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct GameManager;
struct RoomArea;
struct SAVEDATA;
class DataInicialization;

// A garden the save does not know yet gets empty plots: tree 0, not planted, no time, five empty fruit
// slots. Only that garden's own plots; the others keep what the save holds.
void SetGardenDefaults(SAVEDATA& record, const RoomArea& garden);

// The garden keys: "Jardin3" to "Jardin7" and "isragun" each set their unlock when present; each one
// that is absent clears it and writes its garden's empty plots into the record.
void ApplyGardenKeys(DataInicialization& data, const nlohmann::json& tree, GameManager& flags);

// `UnlockLockedRoomsBug`: a room that holds furniture in the save must be open (flags only ever set).
void UnlockLockedRoomsBug(const nlohmann::json& tree, GameManager& flags);

// The key items: each one in the bag opens its room or garden (flags only ever set).
void UnlockByKeyItems(const std::function<bool(std::int32_t)>& inBag, GameManager& flags);

}  // namespace game
