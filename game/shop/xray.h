// The build-it-yourself piece checks of rooms 34 and 35 (is the piece in the saved bag or furniture?)
// and the seasonal letter: eighteen prizes from the data package, one chosen and sent to the server.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/core/state/run_random.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

inline constexpr int kLetterPrizes = 18;
inline constexpr std::int32_t kCollectionPrize = 37983;
inline constexpr std::array<std::int32_t, 12> kTesoros = {38036, 38037, 38038, 38039, 38040, 38041,
                                                          38042, 38043, 38044, 38045, 38046, 38047};

struct Item;

// The claim's congratulation in the language, the item's name within; none for another language.
std::optional<std::string> RewardCongratulation(std::string_view language, std::string_view name);

// A downloaded list's entries in order; an entry that is not a whole number is skipped and logged.
std::vector<int> ParseCommaList(std::string_view text, std::string_view what);
std::vector<int> ParsePrizeList(std::string_view text);

inline constexpr std::int32_t kPiezaRoom34 = 592008;
inline constexpr std::int32_t kPiezaJardin7 = 592007;

class XRay : public engine::Behaviour {
 public:
  // After 2 s, unless the collection was rewarded: twelve or more saved treasure entries put the prize
  // into the closet, announce it and save at once, so a restart never grants it twice.
  void InitCheckerTesoro(bool estado);
  // The key-item test of the start-up: in the live bag or the bag the scene's save held.
  bool ChecaExistencia(std::int32_t id) const;
  // The event's reward item drawn afresh; a changed reward item is no longer won.
  void AnalizaRewardItem();
  // The saved bag's piece entries now, the live bag's quantities 2 s later.
  void ChecandoPiezas();
  // After 2 s, unless refused: the event's reward item drawn, granted, announced, marked won and saved.
  void InitCheckerTesoroRewardItem(bool estado);
  // Opens the event panel, filled with the counts as they stand.
  void ChecaPiezas();
  engine::Ref<engine::GameObject> panelBIY;

  std::vector<int> tesorosToCheck, rwItemXE, rwItemX;
  int Piezas = 0;
  std::array<int, 4> Cantidades{};
  int IDRI = 0;
  int ItemRewardE = 0;
  RandomRange randomRange = RunRandomRange();
  // Count the piece in "misItems" and "room1Items" ... "room26Items" of the save loaded at scene start,
  // set or clear the area's flag in the live save record, save when found, and leave "Locked" or
  // "Unlocked" in the status.
  void ChecaRoomBIY();
  void ChecaJardinBIY();

  nlohmann::json savedTree;  // the save loaded at scene start
  std::string estatusRoomBIY;
  std::string estatusJardinBIY;

  XRay();
  // Opens the letter with the first eighteen prizes on its buttons (a shorter list hides the rest).
  void GetDataSanta();
  // Sends the chosen prize; the letter closes 4 s after the server's answer.
  void SendLetter();
  void DisableLetter();

  engine::Ref<engine::GameObject> santaLetter;
  std::array<engine::Ref<engine::GameObject>, kLetterPrizes> b;
  std::vector<int> regalos;
  int choosenPrize = 0;
  engine::Ref<engine::Button> sendButton;
  engine::Ref<engine::GameObject> panelSendingLetter;
  std::string santaURL;

 private:
  engine::Task SendPrizeSanta(std::string _item, std::string _uname);
  engine::Task CheckTesoros(bool estado);
  engine::Task ChecaCantidades();
  engine::Task Claim(bool estado);
  bool ClaimRefused(bool estado);
  void AnnounceReward(const Item& item);
  void NotaEnviada();
};

// A prize button of the letter.
class SantaButton : public engine::Behaviour {
 public:
  void VisitFields(engine::FieldVisitor& visit) override;
  // The scene's letter takes this prize and its send button becomes usable.
  void SelectPrize();
  // The button's first child shows the prize's picture.
  void InitButton();
  int id = 0;
};

// The letter's panel, its sending overlay and its button on the house canvas.
void BuildSeasonLetter(engine::Transform& canvas, XRay& letter);

// Changes scene by name through the loader scene.
class SantaLetter : public engine::Behaviour {
 public:
  void IrAEscena(const std::string& _nombreEscena);
};

// How often `piece` stands in the saved bag and the saved furniture of rooms 1 to 26.
int CuentaPiezas(const nlohmann::json& savedTree, std::int32_t piece);
// The same for a set of items: every saved entry equal to one of them counts.
int CuentaGuardados(const nlohmann::json& savedTree, const std::vector<int>& items);

}  // namespace game
