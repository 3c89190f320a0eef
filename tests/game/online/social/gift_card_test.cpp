// The gift card in a house scene against a scripted server: what each accepted gift adds and where, the
// gift check's item comparison, the acceptance report's replies, the card's lines per language, and the
// decline.
#include <gmock/gmock.h>

#include "engine/text/arabic_shaper.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/shop/rewards.h"
#include "tests/game/online/social/mailbox_fixture.h"

namespace game {
namespace {

// Drives the house scene's mailbox through the base fixture: a test opens the room, loads a
// mailbox holding one record, opens or accepts its card, then compares the lists and the counter.
// The cases of a loop share one running scene, so most amounts are checked as a difference from a
// count taken before the gift, and popups left open by one case are closed before the next.
class GiftCardTest : public MailboxTest {
 protected:
  // Looked up afresh on each call and dereferenced unchecked, so call this and Popup() after
  // OpenRoom() has brought the scene up.
  DataInicialization& Data() const { return *runtime->FindObjectOfType<DataInicialization>(); }
  Rewards& Popup() const { return *runtime->FindObjectOfType<Rewards>(); }
  // The mailbox holding this one record, then its entry.
  GiftPrefabInstance& OnlyEntry(const ScriptedMail& mail) {
    OpenMailbox(ReplyOf({mail}));
    const std::vector<GiftPrefabInstance*> entries = Entries();
    // A function returning a reference can't use ASSERT_EQ, so a wrong count is reported but
    // front() still runs; it needs at least one entry.
    EXPECT_EQ(entries.size(), 1u);
    return *entries.front();
  }
  // The check reply that lets a gift through: the encrypted text "door:" followed by the item id
  // as text, so "32002" and "032002" give different doors.
  std::string Door(const std::string& item) { return Encrypted("door:" + item); }
  // Does nothing when the panel is unset or not showing, so a loop can call it after a refused
  // gift as well as after a granted one.
  void ClosePopup() {
    if (engine::GameObject* popup = Popup().rewardPanel.Get(); popup && popup->activeInHierarchy())
      TapIn(*popup, "CloseRewards");
  }
  void CloseCardError() {
    if (engine::GameObject* error = Card().panelErrorRegalo.Get(); error && error->activeInHierarchy())
      TapIn(*error, "Close");
  }
  // An unset button counts as not interactable instead of crashing the test.
  bool Interactable(const engine::Ref<engine::Button>& button) const {
    return button && button->interactable();
  }
};

TEST_F(GiftCardTest, AnAcceptedGiftLandsWhereItsKindGoesWithItsWrap) {
  const std::string wig =
      "|type:customWig|b1:#AA8A4C|b2:#D4B66C|b3:#F5E6A4|b4:#FCF6D4|c1:#AA8A4C|c2:#D4B66C"
      "|c3:#F5E6A4|c4:#FCF6D4|c5:#FFFFFF";
  const std::string shirt = "|type:customShirt|t:I love my pet";
  const std::string globe = "|type:customSnowglobe|idE:na|cn:na";
  const std::string chest = "|type:customLootBox|i1:na";
  struct Case {
    const char* what;
    ScriptedMail mail;
    InventoryKind kind;
    int item, units;
    int wrapItem;
  };
  // Five of the rows expect the wrap item 39114 minus the wrap number: 7 gives 39107, 1 gives
  // 39113, 9 gives 39105. The note is the exception: its record says Wrap:3, which would give
  // 39111, yet 39112 is expected because its own template decides. Custom items pass an empty
  // "Mensaje:" so that the content text takes the third place of the mail.
  const Case cases[] = {
      {"five apples in wrap 7", {Gift("a", "32002", 5, "7")}, InventoryKind::kPantry, 32002, 5, 39107},
      {"a note keeps its template's wrap 0",
       {"ID:n|Tipo:0|ItemID:305|Wrap:3|Cantidad:1|Fecha:x|Remitente:bea", "Mensaje:hello"},
       InventoryKind::kBag,
       305,
       1,
       39112},
      {"a custom wig",
       {Gift("w", "34900", 1, "1"), "Mensaje:", "Contenido:" + wig},
       InventoryKind::kCloset,
       34900,
       1,
       39113},
      {"a custom shirt",
       {Gift("s", "38332", 2, "9"), "Mensaje:", "Contenido:" + shirt},
       InventoryKind::kCloset,
       38332,
       2,
       39105},
      {"a snow globe",
       {Gift("g", "30334", 1, "4"), "Mensaje:", "Contenido:" + globe},
       InventoryKind::kBag,
       30334,
       1,
       39110},
      {"a chest",
       {Gift("c", "30330", 1, "2"), "Mensaje:", "Contenido:" + chest},
       InventoryKind::kBag,
       30330,
       1,
       39112},
  };
  OpenRoom();
  for (const Case& c : cases) {
    // Kept by reference and counted again after the accept, so it has to be the live list and not
    // a copy of it.
    const SlotList& list = Inventario::FullList(c.kind);
    // The baselines matter because the cases pile up in one inventory: the note and the chest both
    // bring wrap 39112, so the chest starts with one already held.
    const int before = Units(list, c.item), wrapsBefore = Units(Inventario::nuevaListaItems(), c.wrapItem);
    const int counted = Data().regalosRecibidos;
    // Clears the save count so that the check further down sees saves from this case alone.
    ForgetSaves();
    GiftPrefabInstance& entry = OnlyEntry(c.mail);
    // Copied before the accept, because an accepted entry leaves the mailbox and can't be read
    // afterwards.
    const std::string content = entry.contained;
    Accept(entry, Door(entry.itemID));
    EXPECT_EQ(Units(list, c.item) - before, c.units) << c.what;
    EXPECT_EQ(Units(Inventario::nuevaListaItems(), c.wrapItem) - wrapsBefore, 1) << c.what << ": its wrap";
    // Searches all slots for the id together with the content, since a unit count alone would not
    // show that the custom text came along.
    if (!content.empty()) {
      EXPECT_TRUE(std::any_of(
          list.begin(), list.end(),
          [&](const NuevoSlotItem& slot) { return slot.id() == c.item && slot.contained == content; }))
          << c.what << ": with its content text";
    }
    // Counts gifts, not units: the shirt gift adds two units but raises the counter by one.
    EXPECT_EQ(Data().regalosRecibidos, counted + 1) << c.what;
    EXPECT_GE(Saves(), 1) << c.what;
    EXPECT_TRUE(Entries().empty()) << c.what << ": the entry goes";
    EXPECT_TRUE(Shown(Popup().rewardPanel)) << c.what;
    EXPECT_EQ(Popup().descriptionRP->text(), CurrentLanguage::Table().getString("label_item_added_gift"));
    ClosePopup();
    CloseMailbox();
  }
}

TEST_F(GiftCardTest, ARewardBagCreditsItsAmountTimesTheQuantityUpToTheBalancesLimit) {
  OpenRoom();
  const int coins = DataInicialization::coins();
  const int bagsBefore = Units(Inventario::nuevaListaItems(), 35001);
  Accept(OnlyEntry({Gift("m", "35001", 3, "6")}), Door("35001"));
  // Three bags of 250 coins make 750.
  EXPECT_EQ(DataInicialization::coins(), coins + 3 * 250);
  EXPECT_EQ(Units(Inventario::nuevaListaItems(), 35001), bagsBefore) << "the bag itself is not added";
  // An absolute count, unlike the other checks, so it relies on the inventory starting without
  // this wrap.
  EXPECT_EQ(Units(Inventario::nuevaListaItems(), 39108), 1);
  EXPECT_EQ(Popup().medidaIconoRegular, (engine::Vector2{204, 231}));
  // Without the bags' templates at hand their icons stand for their shop pictures.
  const auto icon = [](int id) { return ItemDB::Catalogue().InitDatabaseItem(id)->Sprite; };
  // Stops here if the icon is missing; otherwise the next comparison could pass with both pictures
  // null.
  ASSERT_NE(icon(35001), nullptr);
  EXPECT_EQ(Popup().imgiconoRP->sprite(), icon(35001)) << "the medium coin bag's own picture";
  // Shows that the picture check above can tell the two bags apart.
  EXPECT_NE(icon(35001), icon(35004)) << "not the medium star-coin bag's";
  EXPECT_EQ(Popup().descriptionRP->text(), "Your coin balance has been updated");
  ClosePopup();
  CloseMailbox();
  // Leaves room for 647 more coins below the largest 32-bit int. With 999 bags, even one coin per
  // bag would go past it, so the sum must be clamped and not wrap to a negative balance.
  DataInicialization::coins() = 2147483000;
  Accept(OnlyEntry({Gift("big", "35002", 999, "6")}), Door("35002"));
  EXPECT_EQ(DataInicialization::coins(), 2147483647) << "the credit stops at the balance's limit";
}

TEST_F(GiftCardTest, TheReceivedGiftTrophiesComeAtExactlyTwentySixtyAndAHundred) {
  struct Case {
    int before;
    int trophy;  // 0: none
  };
  // The counter is raised before it is compared: 19 becomes 20 and brings trophy 47, 59 becomes 60
  // for 48, 99 becomes 100 for 49. Starting at 18 or 20 lands on 19 or 21, which shows that the
  // match is exact and not "at least".
  const Case cases[] = {{18, 0}, {19, 47}, {20, 0}, {59, 48}, {99, 49}};
  OpenRoom();
  for (const Case& c : cases) {
    Data().regalosRecibidos = c.before;
    // Trophies won in earlier cases stay in the bag, so each case needs its own baseline.
    int trophies[3];
    for (int t = 0; t < 3; ++t) trophies[t] = Units(Inventario::nuevaListaItems(), 47 + t);
    Accept(OnlyEntry({Gift("t", "32002", 1, "1")}), Door("32002"));
    EXPECT_EQ(Data().regalosRecibidos, c.before + 1);
    // All three trophies are checked each time, so a wrong or extra one fails too. A trophy of 0
    // matches none of 47 to 49, which makes every expected difference 0.
    for (int t = 0; t < 3; ++t)
      EXPECT_EQ(Units(Inventario::nuevaListaItems(), 47 + t) - trophies[t], 47 + t == c.trophy ? 1 : 0)
          << "count " << c.before + 1 << ", trophy " << 47 + t;
    ClosePopup();
    CloseMailbox();
  }
}

TEST_F(GiftCardTest, OnlyARepliedDoorOfTheSameItemTextAndAStoredReportGrant) {
  struct Case {
    const char* what;
    std::string item;  // the record's ItemID
    std::string check;
    int reportStatus;
    std::string report;
    bool granted;
  };
  // The first row is the one that grants; the others spoil the item text, the check or the report.
  // The leading zero rows hold the same number on both sides, so a comparison by value would
  // wrongly grant them. An empty report is refused even with status 200.
  const Case cases[] = {
      {"the same item", "32002", Door("32002"), 200, "OK", true},
      {"a leading zero on the server's side", "32002", Door("032002"), 200, "OK", false},
      {"a leading zero on the card's side", "032002", Door("32002"), 200, "OK", false},
      {"no door", "32002", Encrypted("gate:32002"), 200, "OK", false},
      {"the word Error", "32002", "Error", 200, "OK", false},
      {"a check that does not decrypt", "32002", "garbled", 200, "OK", false},
      {"an empty report", "32002", Door("32002"), 200, "", false},
      {"a report saying Error", "32002", Door("32002"), 200, "Error", false},
      {"a report saying error", "32002", Door("32002"), 200, "error", false},
      {"a refused report", "32002", Door("32002"), 403, "", false},
  };
  OpenRoom();
  for (const Case& c : cases) {
    const int before = Units(Inventario::nuevaListaFood(), 32002), counted = Data().regalosRecibidos;
    Accept(OnlyEntry({Gift("d", c.item, 2, "5")}), c.check, c.reportStatus, c.report);
    EXPECT_EQ(Units(Inventario::nuevaListaFood(), 32002) - before, c.granted ? 2 : 0) << c.what;
    EXPECT_EQ(Data().regalosRecibidos - counted, c.granted ? 1 : 0) << c.what;
    // The game manager still points at the entry after a refusal, and at nothing once a granted
    // gift's entry is destroyed.
    EXPECT_EQ(GameManager::Current().regaloADestruir.Get() == nullptr, c.granted) << c.what << ": the entry";
    // A refusal swaps the card for the error panel, stops the loading image and gives both buttons
    // back, so the gift can be tried again.
    if (!c.granted) {
      EXPECT_TRUE(Shown(Card().panelErrorRegalo)) << c.what;
      EXPECT_FALSE(Card().gameObject().activeSelf()) << c.what;
      EXPECT_FALSE(Shown(Card().loadingImageGO)) << c.what;
      EXPECT_TRUE(Interactable(Card().botonAceptar) && Interactable(Card().eliminarButton)) << c.what;
    }
    // Both closers run for every case; the one whose panel is not showing does nothing.
    CloseCardError();
    ClosePopup();
    CloseMailbox();
  }
}

TEST_F(GiftCardTest, TheCardsLinesFollowTheLanguageAndAnotherLanguageKeepsThePrevious) {
  struct Case {
    const char* language;
    std::string from, silent;
  };
  // The order of the last two rows matters. German has no lines of its own here, so the card keeps
  // those of the language before it, and the row must follow Arabic directly. Spacing is compared
  // exactly: the Traditional Chinese line has a space after its colon and the Simplified one has
  // none.
  const Case cases[] = {
      {"English", "From: bea", "bea did not write a message"},
      {"Italiano", "Da: bea", "bea non ha scritto un messaggio"},
      {"SimplifiedChinese", "来自：bea", "bea 没有留下消息"},
      {"French", "De la part de: bea", "bea n'as pas écrit de message"},
      {"TraditionalChinese", "來自： bea", "bea  沒有留下訊息"},
      {"Spanish", "De: bea", "bea no escribió ningun mensaje"},
      {"Indonesian", "Dari: bea", "bea tidak mengirim pesan"},
      {"Arabic", engine::text::ShapeArabic("من:  bea"), engine::text::ShapeArabic("bea  لم يترك لك رسالة")},
      {"German", engine::text::ShapeArabic("من:  bea"), engine::text::ShapeArabic("bea  لم يترك لك رسالة")},
  };
  OpenRoom();
  for (const Case& c : cases) {
    Lenguajes::lenguaje() = c.language;
    // Sent without a message, which brings up the line saying that the sender wrote nothing.
    GiftPrefabInstance& entry = OnlyEntry({Gift("l", "32002", 3, "1")});
    TapOn(entry.gameObject());
    EXPECT_EQ(Card().remitente->text(), c.from) << c.language;
    EXPECT_EQ(Card().mensajeRecibido->text(), c.silent) << c.language;
    EXPECT_EQ(Card().cantidadRecibida->text(), "x3");
    EXPECT_EQ(Card().fechaRecibido->text(), "1/2/2025 10:00:00 AM");
    TapIn(Card().gameObject(), "CancelarButton");
  }
  // The loop ends on German, so the language is set back before checking that a written message is
  // shown as it came.
  Lenguajes::lenguaje() = "English";
  TapOn(OnlyEntry({Gift("l", "32002", 1, "1"), "Mensaje:see you soon"}).gameObject());
  EXPECT_EQ(Card().mensajeRecibido->text(), "see you soon");
}

TEST_F(GiftCardTest, TheAnswerButtonIsSetOnEveryCard) {
  struct Case {
    ScriptedMail mail;
    bool answerable;
  };
  // Unanswerable and answerable mails alternate, so a button state left over from the previous
  // card would fail the next case. The note and the gift from Tobble can't be answered; the
  // ordinary gifts can.
  const Case cases[] = {{{"ID:n|Tipo:0|ItemID:305|Wrap:1|Cantidad:1|Fecha:x|Remitente:bea"}, false},
                        {{Gift("g", "32002", 1, "1")}, true},
                        {{Gift("t", "32002", 1, "1", "Tobble")}, false},
                        {{Gift("g2", "32002", 1, "1")}, true}};
  OpenRoom();
  for (const Case& c : cases) {
    TapOn(OnlyEntry(c.mail).gameObject());
    EXPECT_EQ(Interactable(Card().botonResponder), c.answerable) << c.mail.record;
    TapIn(Card().gameObject(), "CancelarButton");
  }
}

TEST_F(GiftCardTest, ADeclinedGiftAddsNothingAndADeadServerKeepsIt) {
  OpenRoom();
  const int before = Units(Inventario::nuevaListaFood(), 32002), counted = Data().regalosRecibidos;
  // The failing round comes first, then the successful one, each with a freshly loaded entry.
  for (const int status : {500, 200}) {
    GiftPrefabInstance& entry = OnlyEntry({Gift("x", "32002", 4, "2")});
    // The wait below expects exactly one decline request, so requests from the earlier round must
    // not be counted.
    pets.Reset();
    pets.Answer("/pets/updategiftdeclined", status, "OK");
    TapOn(entry.gameObject());
    TapIn(Card().gameObject(), "EliminarButton");
    engine::GameObject& confirmation = *Card().panelConfirmacionDeclinarRegalo;
    ASSERT_TRUE(confirmation.activeInHierarchy());
    EXPECT_EQ(confirmation.transform().Find("Descripcion")->gameObject().GetComponent<engine::Text>()->text(),
              CurrentLanguage::Table().getString("label_remove_gift"));
    // The card's own button is locked while the confirmation is open.
    EXPECT_FALSE(Interactable(Card().botonGiftCard));
    TapIn(confirmation, "ConfirmarButton");
    // The request count alone would be satisfied before the reply has been handled, so the loading
    // image must be gone as well.
    ASSERT_TRUE(WaitFor([&] {
      return pets.Count("/pets/updategiftdeclined") == 1 && !Shown(Card().loadingImagePanelDeclinar);
    }));
    Settle();
    EXPECT_FALSE(confirmation.activeSelf());
    EXPECT_FALSE(Card().gameObject().activeSelf());
    EXPECT_EQ(pets.Seen().back().values.at("id"), "x");
    // With 500 the entry stays and the mailbox shows its error; with 200 the entry is gone and no
    // error appears.
    EXPECT_EQ(GameManager::Current().regaloADestruir.Get() != nullptr, status != 200) << status;
    EXPECT_EQ(Shown(Mailbox().panelError), status != 200) << status;
    if (status != 200) TapIn(*Mailbox().panelError, "CerrarError");
    CloseMailbox();
  }
  // Checked after both rounds, so neither the failed nor the accepted decline may add food or
  // count as a received gift.
  EXPECT_EQ(Units(Inventario::nuevaListaFood(), 32002), before);
  EXPECT_EQ(Data().regalosRecibidos, counted);
}

}  // namespace
}  // namespace game
