// The room navigator of a house scene: its room number, the room-list panel with its two pages and lock
// icons, the locked-content panel, and every move from one house area to another.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/core/house/house_services.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

struct GameManager;
class NextScene;
class ScriptManager;
struct RoomArea;

// Offered to its scene as the room on show.
class RoomNavigation : public engine::Behaviour,
                       public RoomOnShow,
                       public RoomListLocks,
                       public VisitorRoomEntry {
 public:
  // The room-list buttons in field order; the first page holds the first 31, the second the last 5.
  static constexpr std::array<std::string_view, 36> kButtonNames = {
      "Room1",   "Room2",         "Room3",     "Room4",    "Room5",        "Room6",
      "Room7",   "Room8",         "Room9",     "Room10",   "Room11",       "Room12",
      "Room13",  "Room14",        "Room15",    "Room16",   "Room17",       "Room18",
      "Room19",  "Room29",        "Room30",    "Room31",   "Room34",       "Garden1",
      "Garden2", "Garden3",       "Garden4",   "Garden5",  "Garden6",      "Garden7",
      "Garden8", "RoomTreeHouse", "RoomIgloo", "RoomLava", "RoomArcoiris", "JardinArcoiris"};
  static constexpr std::size_t kFirstPageButtons = 31;

  static void Register();

  void Awake() override;
  void Start() override;
  int ActualRoom() const override { return actualRoom; }

  void ChecaRoomYCambiaColor();
  void StatusNormalRooms(bool estado);
  void ChecaSiEstaDesbloqueada() override;
  void ChecaSiEstaDesbloqueadaVisitado();
  void ActivaPanelRoom();
  void DesactivaPanelRoom();
  void DesactivaPanelHabitacionBloqueada();
  void GoToRoomNotAvailable();
  std::string RetornaRequerimientoNivelRoom(const std::string& nivel);
  std::string RetornaRequerimientoNivelJardin(const std::string& nivel);
  void BlockRoomPanel();
  void AjustaHabitacion(int n) { actualRoom = n; }

  // The own moves (`GoToRoom2`, `GoToGarden`, `GoToTreeHouse` ...) by area number, and the visited moves
  // (`GoToRoom2Visitor` ...) by visited number; the list buttons call them.
  void GoToOwnArea(int number);
  void GoToVisitedArea(int visitedNumber);
  // A move by its operation name of the own or the visited list; false for a name of neither.
  bool GoTo(std::string_view operation);
  void GoToRoom1() { GoToOwnArea(1); }
  void GoToRoom1Visitor() { GoToVisitedArea(51); }

  // The door variants: each sets its area's flag and enters without a test.
  void GoToTreeHouseDoor();
  void GoToIglooDoor();
  void GoToLavaDoor();
  void GoToRainbowDoor();
  void GoToRainbowGardenDoor();

  void GoToMainRoomVisitor(const std::string& room, int actualRoom);
  // The visit's landing: GoToMainRoomVisitor by the landing table, or GoToRoom1Visitor without the key.
  void GoToVisitedMainRoom(std::optional<std::int64_t> mainRoom) override;
  void GoToCity();

  std::int32_t actualRoom = 0;
  engine::Ref<NextScene> loadingManager;
  engine::Ref<ScriptManager> scriptManager;
  std::array<engine::Ref<engine::GameObject>, kButtonNames.size()> buttons;
  engine::Ref<engine::Text> roomIndex;
  engine::Ref<engine::GameObject> panelRoom;
  engine::Ref<engine::GameObject> pantallaBloqueoPopUps;
  engine::Color colorVerde;
  engine::Color colorAzul;
  std::shared_ptr<engine::Sprite> botonHabilitadoNext;
  std::shared_ptr<engine::Sprite> botonInhabilitadoNext;
  engine::Ref<engine::Image> botonRight;
  engine::Ref<engine::Image> botonLeft;
  engine::Ref<engine::Text> textoRooms;
  engine::Ref<engine::Text> textoExtraRooms;
  engine::Ref<engine::GameObject> panelContenidoBloqueado;
  engine::Ref<engine::Text> mensajePanelContBloqueado;

  // The button object that stands for an area's button field, or none.
  engine::GameObject* Button(std::string_view field) const;

 private:
  void PassMove(std::string_view scene, int number);
  void DoorMove(bool GameManager::*flag, int number);
  void Refuse(const RoomArea& area);
  void ShowLockedPanel();
  void SetLockedTitle(std::string_view key);
  void HideLockIcon(const RoomArea& area);
};

}  // namespace game
