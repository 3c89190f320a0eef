// The inventory modes of a house scene: closed, edit (bag), dressing (closet) and care (pantry). The open
// mode is the set of panels shown; this class is the one place that opens and closes them, hides the
// room's controls, dims the room items the mode does not handle and gives the pet back when closing.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/time/task.h"
#include "game/core/house/house_services.h"
#include "game/house/inventory/mode_dimming.h"
#include "game/items/inventory/slot_handles.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class DataInicialization;
class Inventario;
class InventoryPetServices;
class ScriptManager;

enum class InventoryMode { kClosed, kEdit, kDressing, kCare };

// Offered to its scene as the inventory screen the living pet asks.
class InventoryModes : public engine::Behaviour, public InventoryScreen {
 public:
  // Scene references.
  engine::Ref<engine::GameObject> EditionMode, RoomPanel, DockPanel, EstatusPanel;
  engine::Ref<engine::GameObject> InventoryPanel, ClosetPanel, FoodPanel, PetCarePanel, inventoryPanel;
  engine::Ref<engine::GameObject> RoomIndexButton, HidePetButton, LockRoomButton;
  engine::Ref<engine::GameObject> ZoomInButton, ZoomOutButton, UpButton, DownButton;
  std::vector<engine::Ref<engine::GameObject>> botonesZoomInventario, botonesUpDownInventario;
  engine::Ref<engine::GameObject> inventoryEmptyBtn, clothesEmptyBtn, foodEmptyBtn;
  engine::Ref<engine::Text> inventarioVacioTexto, closetVacioTexto;
  engine::Ref<Inventario> inventario;
  engine::Ref<InventoryPetServices> petServices;
  engine::Ref<DataInicialization> dataInit;
  // The move handlers of the three modes (the room editor's DragDropScript, DragDropClothesScript and
  // DragDropFood); exactly the open mode's one is enabled. None while the scene has no such handler.
  engine::Ref<engine::Behaviour> dragDropScript, dragDropClothesScript, dragDropFood;
  // Found when the scene object starts.
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::GameObject> itemsInRoom;

  // The camera eases in to 5.4 (staged edit opening) or out to 5 (closing) until it gets there.
  bool zoomInicial = false, zoomFinal = false;
  // Whether an item carries a glow-in-the-dark part, for the dimming; none: no item glows.
  std::function<bool(const engine::GameObject&)> glows;

  static constexpr float kModeViewSize = 5.7f;
  static constexpr float kZoomInSize = 5.4f;
  static constexpr float kRoomViewSize = 5.0f;
  static constexpr float kZoomArrived = 0.001f;

  void Awake() override;
  void Start() override;
  void Update() override;

  bool PanelAbierto() const override { return AnyPanelOpen(); }
  void ShowRoomIndexButton(bool shown) override;
  void RoomIndexButtonClickable(bool clickable) override;
  void DesactivaCollidersRopa() override;

  void ActivaInventario();
  void ActivaCloset();
  void ActivaPetCareInventario();
  void DesctivaInventario();
  engine::Task ActivaItemsInventario();
  engine::Task ActivaItemsCloset();
  engine::Task EnableHouseIndex();

  InventoryMode OpenMode() const;
  bool AnyPanelOpen() const { return OpenMode() != InventoryMode::kClosed; }

 private:
  ModeColors Colors() const;
  bool InFirstRoom() const;
  engine::GameObject* CanvasChild(std::string_view path) const;
  void ShowEventButtons(bool shown);
  void HideRoomControls();
  void ShowCityWay(bool shown);
  void ShowSettings(bool shown);
  void ShowDressingButtons();
  void ShowFirstPage(InventoryKind kind);
  void SetCameraSize(float size);
  void EaseCamera(bool& flag, float target, float speed);
  void ShowEmptyNote(const engine::Ref<engine::GameObject>& panel, const engine::Ref<engine::Text>& note,
                     bool empty, const char* key);
  void EnableOnly(const engine::Ref<engine::Behaviour>& handler);
  void SetPetController(bool on);
  void CancelPet();
  void CloseSearchBars();
  void SaveOnClose();
  void RestoreRoomColors();
};

}  // namespace game
