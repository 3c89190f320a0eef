// The reward popup of a house scene, announced as its callers announce a gain (the icon set from the
// item's template, the text written, the popup opened) and closed by the player's tap on its control.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/online/social/get_gifts.h"
#include "game/pet/wearables/garment_measures.h"
#include "game/shop/rewards.h"
#include "tests/game/shop/shop_fixture.h"

namespace game {
namespace {

using engine::Vector2;

constexpr int kHoodie = 16, kShoes = 17, kPants = 82, kStarWings = 34863;

class RewardPopup : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    StoreSave(Player(100, 10));
    Start();
    Open("Room1");
    WaitForFade();
    registry = runtime->FindObjectOfType<ScriptManager>();
    ASSERT_NE(registry, nullptr);
    ASSERT_TRUE(registry->rewards);
  }
  Rewards& Popup() const { return *registry->rewards.Get(); }
  static const engine::GameObject& Template(int id) {
    const Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
    EXPECT_NE(item, nullptr) << id;
    EXPECT_NE(item->ObjetoRoot(), nullptr) << id;
    return *item->ObjetoRoot();
  }
  // A caller's announcement of the item.
  void Announce(int id, const std::string& text) {
    Popup().InicializaPanelRewards(Template(id));
    Popup().descriptionRP->SetText(text);
    Popup().EstadoPanelRewards(true);
    runtime->RunFrames(1);
  }
  std::set<IconRole> Enabled() const {
    std::set<IconRole> on;
    const GarmentIconImages images = Popup().IconImages();
    for (int role = 0; role < kIconRoles; ++role)
      if (images[role]->enabled()) on.insert(IconRole(role));
    return on;
  }
  static Vector2 Size(const engine::Image& image) {
    return image.gameObject().GetComponent<engine::RectTransform>()->sizeDelta();
  }
  static Vector2 Place(const engine::Image& image) { return image.transform().localPosition().xy(); }
  bool OverlayShown() const { return registry->getGifts->imagenBloqueadora->activeSelf(); }

  ScriptManager* registry = nullptr;
};

// Each announcement replaces the last one's icon and text; the popup stays open and the overlay on.
TEST_F(RewardPopup, EachAnnouncementShowsOnlyItsKindsPartsAndReplacesTheLast) {
  struct Case {
    int id;
    std::set<IconRole> shown;
  };
  const Case cases[] = {{kHoodie, {kTopBody, kLeftSleeve, kRightSleeve}},
                        {kOceanLamp, {kRegularIcon}},
                        {kStarWings, {kLeftWing, kRightWing}},
                        {kPants, {kLeftLeg, kRightLeg}},
                        {kShoes, {kLeftShoe, kRightShoe}},
                        {kHoodie, {kTopBody, kLeftSleeve, kRightSleeve}},
                        {kOceanLamp, {kRegularIcon}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string text = "You got item " + std::to_string(c.id);
    Announce(c.id, text);
    EXPECT_EQ(Enabled(), c.shown);
    EXPECT_EQ(Popup().descriptionRP->text(), text);
    EXPECT_TRUE(Popup().rewardPanel->activeSelf());
    EXPECT_TRUE(OverlayShown());
  }
}

// The popup's own layout vectors carry the template's measures: the top's parts, the sleeves' picture of
// child 1, both wings at the left wing's height, and the regular size of the item's purchase size.
TEST_F(RewardPopup, TheIconIsDrawnAsTheTemplatesMeasuresSay) {
  Announce(kHoodie, "");
  const engine::GameObject& top = Template(kHoodie);
  const auto& shirt = *top.GetComponent<MedidasCamisa>();
  Rewards& r = Popup();
  EXPECT_EQ(Size(*r.imgiconoTopCamisaRP), (Vector2{shirt.TopWidth, shirt.TopHeight}));
  EXPECT_EQ(Place(*r.imgiconoTopCamisaRP), (Vector2{shirt.TopPosX, shirt.TopPosY}));
  EXPECT_EQ(Size(*r.imgiconoMangaDerRP), (Vector2{shirt.MangaDerWidth, shirt.MangaDerHeight}));
  EXPECT_EQ(Place(*r.imgiconoMangaIzqRP), (Vector2{shirt.MangaIzqPosX, shirt.MangaIzqPosY}));
  const auto sleeve =
      top.transform().GetChild(1)->gameObject().GetComponent<engine::SpriteRenderer>()->sprite();
  EXPECT_EQ(r.imgiconoMangaIzqRP->sprite(), sleeve);
  EXPECT_EQ(r.imgiconoMangaDerRP->sprite(), sleeve);
  EXPECT_EQ(r.imgiconoTopCamisaRP->sprite(), top.GetComponent<ObjetoInfo>()->spriteItem);

  Announce(kStarWings, "");
  const auto& wings = *Template(kStarWings).GetComponent<MedidasAlas>();
  EXPECT_EQ(Place(*r.imgiconoAlaDerRP), (Vector2{wings.alaDerPosX, wings.alaIzqPosY}));
  EXPECT_EQ(Place(*r.imgiconoAlaIzqRP), (Vector2{wings.alaIzqPosX, wings.alaIzqPosY}));
  EXPECT_EQ(Size(*r.imgiconoAlaDerRP), (Vector2{wings.AlasWidth, wings.AlasHeight}));

  Announce(kOceanLamp, "");
  const auto& lamp = *Template(kOceanLamp).GetComponent<ObjetoInfo>();
  const Vector2 purchaseSize{static_cast<float>(lamp.medidaIconoCompraX),
                             static_cast<float>(lamp.medidaIconoCompraY)};
  EXPECT_EQ(r.medidaIconoRegular, purchaseSize);
  EXPECT_EQ(Size(*r.imgiconoRP), purchaseSize);
}

// A caller that sized the regular icon itself gets the stored size back from the regular step.
TEST_F(RewardPopup, TheRegularStepPutsTheStoredSizeBack) {
  Announce(kOceanLamp, "");
  Rewards& r = Popup();
  r.imgiconoRP->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({40, 30});
  r.ActivaItemRegularPanelVender();
  EXPECT_EQ(Size(*r.imgiconoRP), r.medidaIconoRegular);
  r.medidaIconoRegular = {90, 70};
  r.ActivaItemRegularPanelVender();
  EXPECT_EQ(Size(*r.imgiconoRP), (Vector2{90, 70}));
}

// What the popup is given may lack the catalogue entry or its kind's measures: it shows the regular icon,
// at the item's own size or at the last regular size, and never fails.
TEST_F(RewardPopup, ATemplateWithoutItsEntryOrMeasuresShowsTheRegularIcon) {
  Announce(kOceanLamp, "");
  const Vector2 lastRegular = Popup().medidaIconoRegular;

  engine::GameObject& bare = runtime->CreateObject("NotAnItem");
  Popup().InicializaPanelRewards(bare);
  EXPECT_EQ(Enabled(), std::set<IconRole>{kRegularIcon});
  EXPECT_EQ(Size(*Popup().imgiconoRP), lastRegular);

  engine::GameObject& unknown = runtime->CreateObject("UnknownItem");
  auto& unknownInfo = unknown.AddComponent<ObjetoInfo>();
  unknownInfo.ID = 987654;
  unknownInfo.medidaIconoCompraX = 120, unknownInfo.medidaIconoCompraY = 80;
  Popup().InicializaPanelRewards(unknown);
  EXPECT_EQ(Enabled(), std::set<IconRole>{kRegularIcon});
  EXPECT_EQ(Size(*Popup().imgiconoRP), (Vector2{120, 80}));

  // A top whose template lost its sleeves' child: the regular icon at its purchase size.
  engine::GameObject& sleeveless = runtime->CreateObject("SleevelessTop");
  auto& info = sleeveless.AddComponent<ObjetoInfo>();
  info.ID = kHoodie;
  info.medidaIconoCompraX = 150, info.medidaIconoCompraY = 140;
  sleeveless.AddComponent<MedidasCamisa>();
  Popup().InicializaPanelRewards(sleeveless);
  EXPECT_EQ(Enabled(), std::set<IconRole>{kRegularIcon});
  EXPECT_EQ(Size(*Popup().imgiconoRP), (Vector2{150, 140}));
}

// The close control takes the overlay away, even one another panel behind the popup switched on.
TEST_F(RewardPopup, ClosingThePopupHidesTheOverlay) {
  registry->getGifts->SwitchImagenBloqueadora(true);
  Announce(kStarWings, "Wings!");
  Tap("CloseRewards");
  runtime->RunFrames(1);
  EXPECT_FALSE(Popup().rewardPanel->activeSelf());
  EXPECT_FALSE(OverlayShown());
}

// The watch-ad panel writes both texts on each opening, in the language of that moment.
TEST_F(RewardPopup, TheWatchAdTextsAreWrittenAnewOnEachOpening) {
  Rewards& r = Popup();
  const std::string languages[] = {"English", "Spanish", "Arabic"};
  for (const std::string& language : languages) {
    SCOPED_TRACE(language);
    CurrentLanguage::Change(language);
    r.anuncioText->SetText("stale");
    r.buttonVerAnuncioText->SetText("stale");
    r.EstadoPanelVerAnuncio(true);
    const Lang& lang = CurrentLanguage::Table();
    EXPECT_EQ(r.anuncioText->text(), lang.getString("label_rewards_description"));
    EXPECT_EQ(r.buttonVerAnuncioText->text(), lang.getString("label_rewards_watch"));
    EXPECT_FALSE(r.anuncioText->text().empty());
    EXPECT_TRUE(r.panelVerAnuncio->activeSelf());
    EXPECT_TRUE(OverlayShown());
    Tap("CloseVerAnuncio");
    runtime->RunFrames(1);
    EXPECT_FALSE(r.panelVerAnuncio->activeSelf());
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(r.anuncioText->text(), lang.getString("label_rewards_description")) << "hiding keeps the texts";
  }
  CurrentLanguage::Change("English");
}

}  // namespace
}  // namespace game
