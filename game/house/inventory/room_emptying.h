// Emptying the room into the open mode's inventory after a confirmation, the room search that leaves only
// the items whose name holds a word movable and touchable, its release, and the room-lock panel's texts.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
class Image;
class InputField;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class DataValues;
class GetGifts;
class Inventario;

class RoomEmptying : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panelVaciarInventario;
  engine::Ref<engine::Image> iconoAVaciar;
  std::shared_ptr<engine::Sprite> vaciarDecoracionSprite, vaciarClothesSprite, vaciarFoodSprite;
  engine::Ref<engine::Text> textoDescripcionVaciar;
  std::string inventarioVaciar;
  engine::Ref<engine::GameObject> targeteado;
  engine::Ref<engine::GameObject> itemsInRoom;
  engine::Ref<engine::InputField> inputBusquedaRoom;
  engine::Ref<Inventario> inventario;
  engine::Ref<GetGifts> getGifts;
  engine::Ref<DataValues> dataValues;

  // Finds what the scene did not set: the room items, the inventory, the overlay owner, the constants.
  void Start() override;

  // "decoration" (bag), "clothes" (closet) or any other word (pantry): asks before emptying.
  void SetInventarioVaciar(const std::string& aVaciar);
  void AceptarVaciarInventario();
  void EstadoPanelVaciar(bool estado);
  void VaciarHabitacion();
  void VaciarHabitacionRopa();
  void VaciarHabitacionComida();

  void BusquedaRoom(const std::string& palabra);
  void ActivaCollidersBR();
  void SetDescripcionesBR();

 private:
  const DataValues& Values() const;
  void ReturnToBag(engine::GameObject& item);
  void ReturnToCloset(engine::GameObject& item);
  void UnloadShelf(engine::GameObject& shelf);
  void SearchShelf(engine::GameObject& shelf, const std::string& palabra);
  template <class Return>
  void Pass(int inventoryType, Return giveBack);

  // The shelf items a search froze and the body type each had before it, for the release.
  std::vector<std::pair<engine::Ref<engine::GameObject>, engine::RigidbodyType2D>> shelfBodiesBefore_;
};

}  // namespace game
