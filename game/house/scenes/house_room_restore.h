// The room on show restored from the loaded save: items, wallpaper, floor and light of an own room,
// then the once-per-run inventory refill. A visitor room waits for its friend's save and is not here.
#pragma once

namespace engine {
class Behaviour;
class Runtime;
}  // namespace engine

namespace game {

class DataInicialization;
class Inventario;

// `PosicionaItemsRoom`: `host` runs the delayed steps (the refill, the way out of a missing wallpaper
// material 2 s later) and they stop with it.
void PosicionaItemsRoom(engine::Runtime& runtime, engine::Behaviour& host, const DataInicialization& data,
                        Inventario* inventario, int room);

}  // namespace game
