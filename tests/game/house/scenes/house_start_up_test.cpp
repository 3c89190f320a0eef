// A house scene starts from the stored save: one load, the pet drawn from that same tree, the scene's
// registry holding its real managers and the live values every subsystem reads pointed at this scene.
#include <gtest/gtest.h>

#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/core/state/script_manager.h"
#include "game/house/rooms/house_links.h"
#include "game/pet/look/house_pet_look.h"
#include "game/progress/progress_link.h"
#include "tests/game/house/house_fixture.h"

namespace game {
namespace {

class HouseStartUpTest : public HouseFixture {
 protected:
  void StoreSave(const SAVEDATA& save) {
    GameServices::Prefs().SetString(kSaveDataKey,
                                    EncryptToHexText(WriteSaveJson(save), GameSettings::DataKey()));
  }
  DataInicialization& Data() const {
    auto* data = runtime->FindObjectOfType<DataInicialization>();
    EXPECT_NE(data, nullptr);
    return *data;
  }
  int Named(std::string_view name) const {
    int found = 0;
    for (engine::GameObject* top : runtime->ActiveScene().rootObjects())
      top->VisitTree(true, [&](const engine::GameObject& object) {
        found += object.name() == name;
        return true;
      });
    return found;
  }
};

TEST_F(HouseStartUpTest, TheSceneLoadsTheSaveOnceAndItsRegistryHoldsTheRealManagers) {
  SAVEDATA save;
  save.PetName = "Bolt";
  save.Nivel = 7;
  save.Puntos = 5000;
  save.PremiumCoins = 33;
  save.visitas = 4;
  StoreSave(save);
  Open("Room1");
  DataInicialization& data = Data();
  EXPECT_TRUE(data.enHabitacionLocal);
  EXPECT_EQ(data.nivel, 7);
  EXPECT_EQ(data.Progreso.PetName, "Bolt");

  auto* registry = runtime->FindObjectOfType<ScriptManager>();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(DataInicialization::scriptManager.Get(), registry);
  EXPECT_EQ(registry->dataInit.Get(), &data);
  EXPECT_TRUE(registry->roomSaving);
  EXPECT_TRUE(registry->inventory);
  EXPECT_TRUE(registry->levelController);
  EXPECT_TRUE(registry->petAchievements);
  EXPECT_EQ(Named("Inventory Panel"), 1);  // the inventory's own panels, no stand-in beside them
  EXPECT_EQ(Named("Closet Inventory Panel"), 1);
  EXPECT_EQ(Named("Food Inventory Panel"), 1);

  // The pet reads the tree the data manager loaded.
  auto* look = runtime->FindObjectOfType<HousePetLook>();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->itemData, data.itemData);
  EXPECT_EQ(look->Progreso.PetName, "Bolt");
  EXPECT_NE(runtime->FindWithTag("Mascota"), nullptr);
}

TEST_F(HouseStartUpTest, TheLiveValuesPointAtTheSceneOnShowAndGoBackWhenItGoes) {
  SAVEDATA save;
  save.Nivel = 3;
  save.visitas = 9;
  StoreSave(save);
  Open("Room1");
  DataInicialization* first = &Data();
  EXPECT_EQ(HouseLinks::Nivel(), 3);
  ASSERT_TRUE(HouseLinks::progreso);
  EXPECT_EQ(HouseLinks::progreso(), &first->Progreso);
  const ProgressValues& values = ProgressLink::Current().values;
  EXPECT_EQ(values.nivel, &first->nivel);
  EXPECT_EQ(values.puntos, &first->puntos);
  EXPECT_EQ(Counter(TrophyLine::kVisits), 9);
  first->nivel = 4;  // a level-up seen through both links
  EXPECT_EQ(HouseLinks::Nivel(), 4);

  Open("Room7");
  DataInicialization* second = &Data();
  EXPECT_EQ(ProgressLink::Current().values.nivel, &second->nivel);
  EXPECT_EQ(HouseLinks::progreso(), &second->Progreso);

  runtime.reset();  // the scene goes: nothing points into it any more
  EXPECT_FALSE(HouseLinks::nivel);
  EXPECT_FALSE(HouseLinks::progreso);
  EXPECT_EQ(ProgressLink::Current().values.nivel, &StandInProgress::Current().nivel);
}

TEST_F(HouseStartUpTest, AnUnreadableSaveGoesBackToTheTitleAndKeepsTheStoredText) {
  GameServices::Prefs().SetString(kSaveDataKey, "00ff");
  Start();
  runtime->LoadScene("Room1");
  EXPECT_TRUE(ReachScene("MainTitle"));
  EXPECT_EQ(GameServices::Prefs().GetString(kSaveDataKey), "00ff");
  EXPECT_FALSE(HouseLinks::nivel);
}

}  // namespace
}  // namespace game
