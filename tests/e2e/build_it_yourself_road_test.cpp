// The build-it-yourself event against the reference server's content: a player whose bag holds the four
// pieces at their targets claims the room-34 door from the event panel, room 34 opens, and after the game
// is closed and opened again the panel shows its won view.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/save_data.h"
#include "game/items/inventory/inventario.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

// Roof, wall, window and door, each held at the target its template gives; the door of room 34.
constexpr std::array<int, 4> kPieces = {591227, 591226, 591228, 591229};
constexpr std::array<int, 4> kTargets = {3, 4, 2, 2};
constexpr int kRoom34Door = 592008;

class BuildItYourselfRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver_.Launch());
    driver_.AddAccount("ivy", "pw");
    game::SAVEDATA save = TitleDriver::ReturningPlayerSave("ivy");
    for (std::size_t k = 0; k < kPieces.size(); ++k) {
      save.misItems.push_back(kPieces[k]);
      save.miCantidadItems.push_back(kTargets[k]);
      save.containedInventory.emplace_back();
    }
    driver_.StoreSave("ivy", save);
    driver_.LogInToTheHouse("ivy", "pw");
    driver_.game().RunFor(2.2f);  // the pieces are counted 2 s after the house starts
  }
  engine::Runtime& World() { return driver_.game().runtime(); }
  engine::GameObject* Panel() {
    engine::GameObject* canvas = World().Find("Canvas");
    return canvas ? FindChild(*canvas, "PanelBIY") : nullptr;
  }
  bool ShownInPanel(std::string_view name) {
    engine::GameObject* object = Panel() ? FindChild(*Panel(), name) : nullptr;
    return object && object->activeInHierarchy();
  }
  std::string TextInPanel(std::string_view name) {
    engine::GameObject* object = Panel() ? FindChild(*Panel(), name) : nullptr;
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
  void OpenTheEvent() {
    driver_.Tap("BIYButton");
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->activeInHierarchy());
  }
  static int DoorsInTheBag() {
    int units = 0;
    for (const game::NuevoSlotItem& slot : game::Inventario::FullList(game::InventoryKind::kBag))
      if (slot.id() == kRoom34Door) units += slot.quantity;
    return units;
  }

  TitleDriver driver_{"build-it-yourself"};
};

TEST_F(BuildItYourselfRoad, TheClaimedDoorOpensRoom34AndTheWonViewOutlivesARestart) {
  OpenTheEvent();
  EXPECT_EQ(TextInPanel("CantidadTotal"), "11 of 11");
  ASSERT_TRUE(ShownInPanel("ClaimButton"));
  ASSERT_TRUE(FindChild(*Panel(), "ClaimButton")->GetComponent<engine::Button>()->interactable());
  driver_.Tap("ClaimButton", Panel());
  driver_.game().RunFor(2.5f);  // the claim's save follows 2 s later
  EXPECT_EQ(DoorsInTheBag(), 1);
  auto* data = World().FindObjectOfType<game::DataInicialization>();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->isRoom34Unlocked);
  EXPECT_FALSE(ShownInPanel("ClaimButton"));

  ASSERT_TRUE(driver_.Relaunch("Room1"));
  driver_.game().RunFor(2.2f);
  EXPECT_EQ(DoorsInTheBag(), 1) << "claimed once, not again at the start";
  data = World().FindObjectOfType<game::DataInicialization>();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->isRoom34Unlocked);
  EXPECT_TRUE(data->Progreso.RewardItem);
  EXPECT_EQ(data->Progreso.IDRewardItem, kRoom34Door);
  OpenTheEvent();
  EXPECT_FALSE(ShownInPanel("ClaimButton"));
  EXPECT_TRUE(ShownInPanel("DescGoal"));
  EXPECT_EQ(TextInPanel("DescGoal"), TitleDriver::Label("label_claimed_biy"));
  EXPECT_FALSE(ShownInPanel("ImageBIYL")) << "no progress bar once won";
}

}  // namespace
}  // namespace e2e
