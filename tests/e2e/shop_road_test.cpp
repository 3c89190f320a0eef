// A player with 1 000 coins walks from the house through the city to the Furniture floor, takes the lift
// to "Furniture3rd", buys two Ocean Lamps, goes back through the city and home, and finds both lamps in
// the bag once, the coins at 360 and the save saying so, also after the game is closed and opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "server/lib/saves.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

constexpr int kOceanLamp = 139;

class ShopRoad : public ::testing::Test {
 protected:
  void StoreSave(const std::string& owner, int coins) {
    game::SAVEDATA save;
    save.username = owner;
    save.PetName = "Pip";
    save.Color = 8;
    save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
    save.Coins = coins;
    save.tutorialHecho = true;
    server::StoredSave stored;
    stored.text = game::EncryptToHexText(game::WriteSaveJson(save), driver_.context().secrets.dataKey);
    stored.gameVersion = "102.0";
    stored.uploadedAt = driver_.context().Now();
    stored.road = "test";
    driver_.context().saves.Store(owner, stored);
  }
  engine::Runtime& Runtime() { return driver_.game().runtime(); }
  engine::Camera& Camera() { return *engine::Camera::main(); }
  std::string Text(std::string_view name) {
    engine::GameObject* canvas = Runtime().Find("Canvas");
    engine::GameObject* object = canvas ? FindChild(*canvas, name) : nullptr;
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "";
  }
  // Holds a pan button while `far` says which way the target still lies (0 when it is on screen).
  void PanWhile(const std::function<int()>& far) {
    for (int side = far(), frames = 0; side != 0 && frames < 900; side = far(), ++frames) {
      engine::GameObject* button = Runtime().Find(side > 0 ? "RightButtonCam" : "LeftButtonCam");
      ASSERT_NE(button, nullptr);
      const auto c = button->GetComponent<engine::RectTransform>()->WorldCorners();
      const engine::Vector2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
      driver_.game().input().Inject([at](engine::InputState& s) { s.PointerDown(0, at); });
      Runtime().Step();
      driver_.game().input().Inject([at](engine::InputState& s) { s.PointerUp(0, at); });
    }
    Runtime().Step();
  }
  // The city building's button on screen, then tapped.
  void TapBuilding(std::string_view operation) {
    engine::GameObject* button = FindChild(*Runtime().Find("Canvas"), operation);
    ASSERT_NE(button, nullptr) << operation;
    PanWhile([&] {
      const auto c = button->GetComponent<engine::RectTransform>()->WorldCorners();
      const float x = (c[0].x + c[2].x) / 2, width = static_cast<float>(engine::Screen::width());
      return x < width * 0.3f ? -1 : x > width * 0.7f ? 1 : 0;
    });
    driver_.Tap(operation);
  }
  engine::GameObject* FloorItem(int id) {
    for (engine::GameObject* item : Runtime().FindGameObjectsWithTag("ObjetoDeJuego"))
      if (auto* info = item->GetComponent<game::ObjetoInfo>(); info && info->ID == id) return item;
    return nullptr;
  }
  void TapItem(int id) {
    engine::GameObject* item = FloorItem(id);
    ASSERT_NE(item, nullptr) << id;
    const float x = item->transform().position().x;
    PanWhile([&] {
      const float camera = Camera().transform().position().x;
      return camera < x - 0.2f ? 1 : camera > x + 0.2f ? -1 : 0;
    });
    const engine::Vector3 at = Camera().WorldToScreenPoint(item->transform().position());
    driver_.game().input().Inject([at](engine::InputState& s) { s.PointerDown(0, {at.x, at.y}); });
    Runtime().Step();
    driver_.game().input().Inject([at](engine::InputState& s) { s.PointerUp(0, {at.x, at.y}); });
    Runtime().Step();
  }
  static int LampsInTheBag() {
    int lamps = 0;
    for (const auto& slot : game::Inventario::nuevaListaItems())
      if (slot.item && slot.item->ID == kOceanLamp) lamps += slot.quantity;
    return lamps;
  }
  static game::SAVEDATA StoredSave() {
    return game::ReadSaveJson(game::DecryptFromHexText(game::GameServices::Prefs().GetString("SaveData"),
                                                       game::GameSettings::DataKey()));
  }

  TitleDriver driver_{"shop-road"};
};

TEST_F(ShopRoad, TwoOceanLampsBoughtOnTheThirdFurnitureFloorReachTheBagOnceAndStay) {
  ASSERT_TRUE(driver_.Launch());
  driver_.AddAccount("mika", "secret");
  StoreSave("mika", 1000);
  driver_.Press("ContinueButton");
  driver_.Type(*driver_.title().LoginPanel, "UsernameField", "mika");
  driver_.Type(*driver_.title().LoginPanel, "PasswordField", "secret");
  driver_.Press("LoginButton", driver_.title().LoginPanel.Get());
  ASSERT_TRUE(driver_.WaitForScene("Room1"));
  driver_.game().RunFor(5.5f);  // past the greeting and the saving tip
  driver_.Tap("CerrarTip");
  driver_.Tap("CityMapButton");
  ASSERT_TRUE(driver_.WaitForScene("City"));
  driver_.game().RunFor(0.5f);
  TapBuilding("GoToFurniture");
  ASSERT_TRUE(driver_.WaitForScene("Furniture"));
  driver_.game().RunFor(0.3f);
  driver_.Tap("LiftButton");
  driver_.Tap("GoToFurniture3rd");
  ASSERT_TRUE(driver_.WaitForScene("Furniture3rd"));
  driver_.game().RunFor(0.3f);
  EXPECT_EQ(Text("CoinsText"), "1,000");
  TapItem(kOceanLamp);
  EXPECT_EQ(Text("ItemName"), "Ocean Lamp");
  driver_.Tap("BotonSuma");
  driver_.Tap("ComprarButton");
  driver_.game().RunFor(1);
  EXPECT_EQ(Text("CoinsText"), "360");
  driver_.Tap("CityButton");
  ASSERT_TRUE(driver_.WaitForScene("City"));
  driver_.game().RunFor(0.5f);
  driver_.Tap("HomeButton");
  ASSERT_TRUE(driver_.WaitForScene("Room1"));
  driver_.game().RunFor(2);  // the delivery waits a second
  EXPECT_EQ(LampsInTheBag(), 2);
  EXPECT_EQ(game::DataInicialization::coins(), 360);
  game::SAVEDATA saved = StoredSave();
  EXPECT_EQ(saved.Coins, 360);
  EXPECT_TRUE(saved.itemsBought.empty()) << "delivered, and saved as delivered";
  EXPECT_NE(std::find(saved.misItems.begin(), saved.misItems.end(), kOceanLamp), saved.misItems.end());

  ASSERT_TRUE(driver_.Relaunch("Room1"));
  driver_.game().RunFor(2);
  EXPECT_EQ(game::DataInicialization::coins(), 360);
  EXPECT_EQ(LampsInTheBag(), 2);
  saved = StoredSave();
  EXPECT_EQ(saved.Coins, 360);
  EXPECT_TRUE(saved.itemsBought.empty());
}

}  // namespace
}  // namespace e2e
