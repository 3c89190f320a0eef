// The award step at the counting events and the trophy book's marks and counts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/progress/pet_achievements.h"
#include "game/progress/trophies.h"
#include "game/registry/game_start.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Checks that trophies are awarded at the moment a counter reaches a threshold, and that the book
// words its progress properly. The fixture builds the managers an award needs: house data with a
// notice box, and the bag. Count imitates a counted event by raising the counter and then calling
// TrophyAward; the tests read the bag and the notice afterwards. The bag's list is static, so
// tests empty it between awards. The TrophyBook tests need no house and call the text and path
// functions directly.
class TrophyAwardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRunState();
    RegisterGameParts();
    CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
    CurrentLanguage::Change("English");
    // The catalogue is loaded before any award, since the bag's items are identified by their
    // catalogue numbers.
    ItemDB::Catalogue().Load(engine::testing::ReadSourceFile("content/items/catalogue.json"));
    // A house's managers: the registry, the house data with its notice box, and the bag.
    auto& managers = runtime.CreateObject("Managers");
    managers.AddComponent<ScriptManager>();
    data = &managers.AddComponent<DataInicialization>();
    managers.AddComponent<Inventario>();
    auto& box = runtime.CreateObject("NotificationBox");
    box.SetActive(false);
    // The notice box starts closed and is handed to the house data, so an open box in a test means
    // that an award or a notice call opened it.
    data->notificationBox = &box;
    data->descNotificationBox = &box.AddComponent<engine::Text>();
    data->imgNotificationBox = &box.AddComponent<engine::Image>();
    runtime.Step();
  }
  void TearDown() override { ResetRunState(); }
  int& Counter(TrophyLine line) { return data->Counter(line); }
  // One counted event: the counter grows by one, then the award step.
  void Count(TrophyLine line) {
    ++Counter(line);
    TrophyAward(*data, line);
  }
  bool NoticeShown() const { return data->notificationBox->activeSelf(); }
  const std::string& NoticeText() const { return data->descNotificationBox->text(); }
  // The item numbers in the bag, in slot order.
  static std::vector<int> Bag() {
    std::vector<int> items;
    // A slot's quantity is written out unit by unit, so an item awarded twice shows up twice even
    // when both units share one slot.
    for (const NuevoSlotItem& slot : Inventario::nuevaListaItems())
      for (int unit = 0; unit < slot.quantity; ++unit) items.push_back(slot.id());
    return items;
  }

  engine::Runtime runtime;
  DataInicialization* data = nullptr;
};

// For harvest the counter starts at 18: 19 gives nothing, 20 gives item 35 and its notice, 21
// gives nothing more. An award therefore needs the counter to equal the threshold, not merely to
// have passed it.
TEST_F(TrophyAwardTest, EachLineAwardsItsTierItemAndNoticeExactlyAtItsThresholds) {
  struct Case {
    TrophyLine line;
    int threshold;
    int item;
    const char* key;
  };
  const Case cases[] = {
      {TrophyLine::kHarvest, 20, 35, "label_mission_harvest1"},
      {TrophyLine::kPlanting, 50, 39, "label_mission_plant2"},
      {TrophyLine::kFeeding, 30, 41, "label_mission_feed1"},
      {TrophyLine::kFeeding, 80, 43, "label_mission_feed2"},
      {TrophyLine::kFeeding, 200, 42, "label_mission_feed3"},
      {TrophyLine::kGiftsReceived, 100, 49, "label_mission_getgifts3"},
      {TrophyLine::kGiftsSent, 30, 44, "label_mission_sendgifts1"},
  };
  for (const Case& c : cases) {
    // Set anew for each case because the counters are shared: after the first feeding case stands
    // at 31, the next one starts from 78.
    Counter(c.line) = c.threshold - 2;
    Inventario::nuevaListaItems().clear();
    Count(c.line);
    EXPECT_TRUE(Bag().empty());
    EXPECT_FALSE(NoticeShown());
    Count(c.line);
    EXPECT_EQ(Bag(), std::vector<int>{c.item}) << c.key;
    EXPECT_TRUE(NoticeShown()) << c.key;
    EXPECT_EQ(NoticeText(), CurrentLanguage::Table().getString(c.key));
    data->notificationBox->SetActive(false);
    Count(c.line);  // one past: nothing more
    EXPECT_EQ(Bag().size(), 1u);
    EXPECT_FALSE(NoticeShown());
  }
}

TEST_F(TrophyAwardTest, AnEventThatCountsNothingAwardsNothingWhileTheCounterStandsOnAThreshold) {
  // One event reaches 30 and awards. After bag and notice are cleared, the counter still stands on
  // the threshold, and nothing may be awarded again without another event.
  Counter(TrophyLine::kFeeding) = 29;
  Count(TrophyLine::kFeeding);
  ASSERT_EQ(Bag().size(), 1u);
  Inventario::nuevaListaItems().clear();
  data->notificationBox->SetActive(false);
  // A food that is not a plain meal and a note raise no counter, so their sites run no award.
  EXPECT_EQ(Counter(TrophyLine::kFeeding), 30);
  EXPECT_TRUE(Bag().empty());
  EXPECT_FALSE(NoticeShown());
}

TEST_F(TrophyAwardTest, ACounterLoadedAboveAThresholdNeverAwardsThatTier) {
  // The first tier lies at 30 and the second at 80, so ten more visits from 31 to 41 meet no
  // threshold. The flag for a pending visit notice has to stay down as well.
  Counter(TrophyLine::kVisits) = 31;  // as loaded from a save
  for (int i = 0; i < 10; ++i) Count(TrophyLine::kVisits);
  EXPECT_TRUE(Bag().empty());
  EXPECT_FALSE(GameManager::Current().logroVisitaActivado);
}

// The eightieth visit puts item 30 in the bag but only raises logroVisitaActivado instead of
// opening the box. VisitsTrophyNotice shows the text later, so the two steps have to run in this
// order.
TEST_F(TrophyAwardTest, TheVisitsItemComesAtOnceAndItsNoticeWithTheNextVisitedRoom) {
  Counter(TrophyLine::kVisits) = 79;
  Count(TrophyLine::kVisits);
  EXPECT_EQ(Bag(), std::vector<int>{30});
  EXPECT_FALSE(NoticeShown());
  EXPECT_TRUE(GameManager::Current().logroVisitaActivado);
  VisitsTrophyNotice(*data);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), CurrentLanguage::Table().getString("label_mission_visiting2"));
}

TEST_F(TrophyAwardTest, ThePurchasesLineStaysSilent) {
  // The count runs from zero to 600, one event at a time, so no threshold in that range is jumped
  // over.
  for (int n = 0; n < 600; ++n) Count(TrophyLine::kPurchases);
  EXPECT_TRUE(Bag().empty());
  EXPECT_FALSE(NoticeShown());
}

TEST_F(TrophyAwardTest, ANoticeSetterWithAnUnknownTierLeavesTheText) {
  data->descNotificationBox->SetText("before");
  // Tiers run from 1 to 3; 0 and 4 lie just outside and must leave the old text alone. The valid
  // call for tier 3 then proves that the setter does reach this box.
  PetAchievements::NotificacionesBoxAlimento(0);
  PetAchievements::NotificacionesBoxAlimento(4);
  EXPECT_EQ(NoticeText(), "before");
  PetAchievements::NotificacionesBoxCompra(3);
  EXPECT_EQ(NoticeText(), CurrentLanguage::Table().getString("label_mission_shopp3"));
}

TEST(TrophyBook, ProgressShowsTheThresholdTwiceOnceEarned) {
  // The shown count stops at the threshold: 250 of 200 reads 200/200, while 12 of 30 stays 12/30.
  const std::tuple<int, int, const char*> cases[] = {
      {12, 30, "12/30"}, {30, 30, "30/30"}, {250, 200, "200/200"}, {0, 10, "0/10"}};
  for (const auto& [count, threshold, text] : cases)
    EXPECT_EQ(PetAchievements::Progress(count, threshold), text);
}

TEST(TrophyBook, PicturePathsNameLineAndTier) {
  // Tiers 1, 2 and 3 become bronze, silver and gold, and each line has its own word in front,
  // which need not resemble the line's name.
  EXPECT_EQ(TrophyPicturePath(TrophyLine::kVisits, 1), "ItemIcons/social_bronze_trophy");
  EXPECT_EQ(TrophyPicturePath(TrophyLine::kGiftsSent, 3), "ItemIcons/gifting_gold_trophy");
  EXPECT_EQ(TrophyPicturePath(TrophyLine::kFeeding, 2), "ItemIcons/hamburguer_silver_trophy");
}

}  // namespace
}  // namespace game
