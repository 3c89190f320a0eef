// The stand-alone games' save step changes one field of the stored save and nothing else: the coins to
// the live balance, or the rope game's level raised (never lowered) on the record read at level start.
// A save that does not read stays as it was.
#include "game/minigames/minigame_save_patch.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/log.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "tests/game/house/house_fixture.h"

namespace game {
namespace {

class MinigameSaveStep : public HouseFixture {
 protected:
  // A player's save with a room, inventories and a balance of 40.
  static SAVEDATA PlayedSave() {
    SAVEDATA save;
    save.Color = 8;
    save.Coins = 40;
    save.PremiumCoins = 7;
    save.Nivel = 3;
    save.misItems = {101, 102};
    save.miComida = {5};
    save.miCantidadComida = {2};
    save.miContenidoComida = {""};
    RoomLists& room = *save.Room(1);
    room.Items = {17, 18};
    room.Positions = {{1.5F, -2.0F}, {0.25F, 3.0F}};
    room.Capas = {2, 3};
    return save;
  }
  static std::string StoredText() { return GameServices::Prefs().GetString("SaveData"); }

  engine::LogCapture log;
};

TEST_F(MinigameSaveStep, TheCoinFormStoresTheLiveBalanceAndEveryOtherFieldAsRead) {
  const SAVEDATA before = PlayedSave();
  StoreSave(before);
  DataInicialization::coins() = 250;
  MinigameSavePatch step;
  ASSERT_TRUE(step.Apply(CoinsPatch{}));

  SAVEDATA expected = before;
  expected.Coins = 250;
  EXPECT_EQ(StoredRecord(), expected);
  EXPECT_EQ(GameManager::Current().playerData, StoredText());
  EXPECT_EQ(log.Count("Se ha guardado el progreso"), 1);
}

TEST_F(MinigameSaveStep, TheLevelFormRaisesTheStoredLevelOnlyInsideALevelAndNeverLowersIt) {
  struct Case {
    std::int32_t stored;
    bool insideALevel;
    std::int32_t afterwards;
    bool saved;
  };
  // Level 3 won: the fourth opens.
  for (const Case& c : {Case{0, true, 4, true}, Case{3, true, 4, true}, Case{4, true, 4, false},
                        Case{9, true, 9, false}, Case{0, false, 0, false}}) {
    SCOPED_TRACE(::testing::Message() << "stored " << c.stored << (c.insideALevel ? "" : " outside"));
    SAVEDATA before = PlayedSave();
    before.currentSTLevel = c.stored;
    StoreSave(before);
    const std::string text = StoredText();
    GameManager::Current().playerData.clear();
    log.Clear();

    MinigameSavePatch step;
    ASSERT_TRUE(step.ReadStored());
    // Coins earned elsewhere since the level started are not the level form's to store.
    DataInicialization::coins() = 999;
    EXPECT_EQ(step.Apply(LevelPatch{.currentLevel = 3, .insideALevel = c.insideALevel}), c.saved);

    SAVEDATA expected = before;
    expected.currentSTLevel = c.afterwards;
    EXPECT_EQ(StoredRecord(), expected);
    EXPECT_EQ(log.Count("Se ha guardado el progreso"), c.saved ? 1 : 0);
    if (c.saved) {
      EXPECT_EQ(GameManager::Current().playerData, StoredText());
    } else {
      EXPECT_EQ(StoredText(), text);
      EXPECT_TRUE(GameManager::Current().playerData.empty());
    }
  }
}

TEST_F(MinigameSaveStep, AnUnreadableSaveIsLeftAsItWasWithALogLine) {
  struct Case {
    const char* name;
    const char* stored;
  };
  for (const Case& c : {Case{"not hex", "this is no save"},
                        Case{"not json", "00112233445566778899aabbccddeeff"}, Case{"empty", ""}}) {
    SCOPED_TRACE(c.name);
    GameServices::Prefs().SetString("SaveData", c.stored);
    GameManager::Current().playerData = "the live copy";
    log.Clear();
    DataInicialization::coins() = 250;

    MinigameSavePatch coins;
    EXPECT_FALSE(coins.Apply(CoinsPatch{}));
    MinigameSavePatch level;
    EXPECT_FALSE(level.ReadStored());
    EXPECT_FALSE(level.Apply(LevelPatch{.currentLevel = 1, .insideALevel = true}));

    EXPECT_EQ(StoredText(), c.stored);
    EXPECT_EQ(GameManager::Current().playerData, "the live copy");
    EXPECT_EQ(log.Count("Se ha guardado el progreso"), 0);
    EXPECT_GE(log.Count("cannot read the stored save"), 2);
  }
}

}  // namespace
}  // namespace game
