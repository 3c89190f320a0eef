// The custom chest panel of a house scene: it opens over the chest the room item mover selected, shows
// the chest's entries as slots, takes one unit of the chosen entry back into the room or sells it, and
// writes the chest's content text after every change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/core/house/house_services.h"
#include "game/items/inventory/slot_handles.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class LootBox;

// The entry a slot of the panel stands for: slots keep their entry, so the take-out and the sale act on
// the entry touched even where a kind the panel does not show leaves a gap.
class ChestSlot : public engine::Component {
 public:
  int entry = 0;
};

// Offered to its scene as the choice of the open chest panel's slot.
class CustomLootBox : public engine::Behaviour, public ChestChoice, public ChestMessages {
 public:
  static void Register();

  engine::Ref<engine::GameObject> customLootBox;
  engine::Ref<engine::GameObject> slotBasico, slotPony, slotPecera, slotCamisa, slotConejo, slotPeluca;
  std::string itemSelectedcontained;
  engine::Ref<engine::Image> itemSelected;
  int itemIDSelected = 0;
  engine::Ref<engine::GameObject> containerGO;
  engine::Ref<engine::GameObject> botonOpenLootBox;
  engine::Ref<engine::Button> botonDrop;
  engine::Ref<engine::Button> botonSell;
  engine::Ref<engine::Text> txtGC, txtGCS;
  int coinsToSell = 0;
  engine::Ref<engine::Text> textoLimiteAlcanzado;
  engine::Ref<engine::GameObject> limiteGO;
  engine::Ref<engine::GameObject> insertionEffect;
  std::shared_ptr<engine::Sprite> alfaSquare;
  engine::Ref<engine::GameObject> panelError;
  std::string boxName;
  engine::Ref<engine::GameObject> boxNameGO;
  engine::Ref<engine::GameObject> sellButton;
  engine::Ref<engine::GameObject> GOObtenido;

  void Awake() override;
  void Start() override;
  // Keeps the open button over the selected chest.
  void Update() override;

  void CustomLootBoxStatus(bool _status);
  void GetBoxName(const std::string& _name);
  void SLootBox();
  void LoadLootBox(const std::vector<int>& _items, const std::vector<int>& _quant,
                   const std::vector<std::string>& _contained, const std::string& _name);
  void AddPonyItem(int _id, const std::string& _contained, int entry);
  void AddBunnyItem(int _id, const std::string& _contained, int entry);
  void AddFishtankItem(int _id, const std::string& _contained, int entry);
  void AddCustomWigItem(int _id, const std::string& _contained, int entry);
  void AddCustomShirtItem(int _id, const std::string& _contained, int entry);
  void AddNormalItem(int _id, int units, int entry);
  // A slot handle's SetToDrop: the slot becomes the one the drop and sell buttons act on.
  void Choose(SlotHandle& handle) override;
  void RemoveItemLootBox();
  void ConfirmaVender();
  void SellItemLootBox();
  void CierraPanelConfirmaVenta();
  void ActivaPanelMensajesError(const std::string& _mensaje) override;
  void DesactivaPanelMensajesError();

 private:
  LootBox* Chest() const;
  // The entry the chosen slot stands for and its handle; none when nothing valid is chosen.
  SlotHandle* ChosenHandle(int& entry) const;
  // One unit less on the chosen slot and its entry; the slot and entry go with the last unit.
  void TakeUnit(SlotHandle& handle, int entry);
  bool RoomIsFull();
  engine::GameObject* MakeSlot(const engine::Ref<engine::GameObject>& shape, int _id, int units,
                               const std::string& _contained, int entry);
  void MakeSellButton();
  void SetCloseUsable(bool usable);
};

}  // namespace game
