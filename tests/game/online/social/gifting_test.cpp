// The house gift flow against the fake web server, driven as the player does: apples dragged from the
// pantry onto the gift box, the quantity buttons, a friend's tile, the message and wrap panels, the
// final send; then what the inventories, the save, the counters and the panels show for each reply.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/slot_handles.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friends.h"
#include "game/online/social/gifting.h"
#include "tests/game/online/social/mailbox_fixture.h"

namespace game {
namespace {

// The item id the pantry is stocked with and the one the unit counts below look for.
constexpr int kApple = 32002;

// Builds a friend record as the save keeps it, fields split by "|" with the user name after
// "Siguiendo:". FriendOf("bea") gives the tile that ChooseBea later finds by that name.
std::string FriendOf(const std::string& user) {
  return "ID:10000001|genero:F|color:7|cabeza:3|orejas:12|cejas:2|ojos:54|nariz:31|boca:12|patron:4|"
         "pestanas:21|visitado:0|colorCeja:-271426|mutualidad:1|Siguiendo:" +
         user + "|nombre:Mochi";
}

// Drives one gift through the real panels. A test calls OpenWith first, scripts the reply, then
// calls Give, or DropApples and ChooseBea when it has to stop halfway. Give leaves no request
// pending, so inventories and the save can be read straight after it.
class GiftingTest : public MailboxTest {
 protected:
  // Room1 with `apples` in the pantry (and a single pear), the balances and one friend, bea.
  void OpenWith(int apples, int coins = 500, int starCoins = 5, int sent = 0) {
    // The save is changed and stored before the room opens, because the scene takes its pantry,
    // balances and friends from the stored record. The four food lists run in parallel: entry i of
    // each describes the same row, so they must keep equal lengths.
    SAVEDATA save = StoredRecord();
    save.miComida = {kApple};
    save.miCantidadComida = {apples};
    save.miContenidoComida = {""};
    save.containedFood = {""};
    save.amis = {FriendOf("bea")};
    save.Coins = coins;
    save.PremiumCoins = starCoins;
    save.regalosEnviados = sent;
    save.Puntos = 0;
    StoreSave(save);
    OpenRoom();
    runtime->RunFrames(5);
  }
  // Looked up in the current runtime at each call, so a reference kept from before a TearDown and
  // SetUp pair must not be used after it.
  Gifting& Gifts() const { return *runtime->FindObjectOfType<Gifting>(); }
  DataInicialization& Data() const { return *runtime->FindObjectOfType<DataInicialization>(); }
  // Finds the draggable object inside a pantry slot, not the slot itself. Null when the food list
  // is empty, when the panel is absent or when no living slot holds an apple; DropApples relies on
  // that null to know that the pantry still has to be opened.
  engine::GameObject* AppleSlot() const {
    engine::GameObject* panel = Inventario::nuevaListaFood().empty() ? nullptr : runtime->Find("Canvas");
    engine::Transform* slots =
        panel ? panel->transform().Find("Food Inventory Panel/Slot Food Panel") : nullptr;
    if (!slots) return nullptr;
    for (engine::Transform* slot : slots->children()) {
      if (slot->childCount() == 0 || !slot->gameObject().IsAlive()) continue;
      auto* handle = slot->GetChild(0)->gameObject().GetComponent<SlotHandle>();
      if (handle && handle->item && handle->item->ID == kApple) return &handle->gameObject();
    }
    return nullptr;
  }
  // Corners 0 and 2 lie opposite each other, so their average is the centre of the rectangle in
  // the coordinates the pointer uses.
  engine::Vector2 Middle(engine::GameObject& object) const {
    const auto c = object.GetComponent<engine::RectTransform>()->WorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  // Plays a press, a move to each point and a release, with one frame after each event so that the
  // input system sees them apart. Three points take 1 + 3 + 1 = 5 frames. The list must not be
  // empty, since its first and last points are read unconditionally.
  void Drag(std::vector<engine::Vector2> points) {
    input->Inject([p = points.front()](engine::InputState& s) { s.PointerDown(0, p); });
    runtime->Step();
    for (const engine::Vector2& p : points) {
      input->Inject([p](engine::InputState& s) { s.PointerMove(0, p); });
      runtime->Step();
    }
    input->Inject([p = points.back()](engine::InputState& s) { s.PointerUp(0, p); });
    runtime->Step();
  }
  // The pantry open, the apples dragged along the bar onto the gift box.
  void DropApples() {
    // The button is tapped only while no apple is on show, so a pantry that is already open is
    // left as it is.
    if (!AppleSlot() || !AppleSlot()->activeInHierarchy()) Tap("FoodButton");
    runtime->RunFrames(5);
    engine::GameObject* slot = AppleSlot();
    ASSERT_NE(slot, nullptr);
    const engine::Vector2 at = Middle(*slot);
    // The gift box's place follows from the screen width: at 540 wide, 540 / 1.065 + 6 is about
    // 513. The height stays that of the apples, so the pointer travels sideways along the bar.
    const float giftX = static_cast<float>(engine::Screen::width()) / 1.065f + 6;
    // The short move of 20 comes first, so the drag is under way before the pointer jumps to the
    // box.
    Drag({at, {at.x + 20, at.y}, {giftX, at.y}});
    runtime->RunFrames(2);
  }
  // Taps an object by its path, first from the canvas itself, then from each of the canvas's
  // children. A hidden match does not end the search, since the same path may exist under another
  // child that is shown. If just a hidden one turns up, TapOn fails and names it.
  void TapNamed(std::string_view name) {
    WaitForFade();
    engine::GameObject* canvas = runtime->Find("Canvas");
    engine::Transform* found = canvas ? canvas->transform().Find(name) : nullptr;
    // Once an active match is held, the remaining children are passed over, so the first one shown
    // wins.
    for (engine::Transform* child : canvas->transform().children())
      if (!found || !found->gameObject().activeInHierarchy())
        if (engine::Transform* deeper = child->Find(name); deeper && deeper->gameObject().activeInHierarchy())
          found = deeper;
    ASSERT_NE(found, nullptr) << name;
    TapOn(found->gameObject());
  }
  // Taps the tile whose user name is "bea". Tiles already destroyed may still hang in the
  // container, hence the check that the tile is alive.
  void ChooseBea() {
    for (engine::Transform* tile : Gifts().friends->panelContenedorAmigos->transform().children())
      if (auto* button = tile->gameObject().GetComponent<FriendButton>();
          button && tile->gameObject().IsAlive() && button->nombreUsuarioAmigo == "bea")
        return TapOn(tile->gameObject());
    FAIL() << "no tile of bea";
  }
  // Units, bea, the message panel's send, a wrap, the final send; then the replies read.
  void Give(int units, int wrap = 2) {
    ASSERT_NO_FATAL_FAILURE(DropApples());
    // A dropped gift starts at quantity 1, so 3 units need two taps on the plus button.
    for (int i = 1; i < units; ++i) TapNamed("PanelAmigos/PanelQTYRegalos/MasButton");
    ASSERT_NO_FATAL_FAILURE(ChooseBea());
    TapNamed("PanelAmigos/SendGiftButton");
    TapNamed("PanelMensajeRegalo/EnviarRegaloButton");
    TapNamed("PanelEnvoltorios/Wrap" + std::to_string(wrap));
    TapNamed("PanelEnvoltorios/EnviarConEnvoltorioButton");
    // The box shown while sending closes whatever the reply was, so this wait suits refused gifts
    // as well as accepted ones.
    ASSERT_TRUE(WaitFor([&] { return !Gifts().cajaEnviandoRegaloGO->activeSelf(); }));
    Settle();
  }
  // Counts the apples in the stored save rather than in the live inventory, which shows whether a
  // change was written out. The rows are summed, so apples split over several rows still count in
  // full.
  static int SavedApples() {
    const SAVEDATA save = StoredRecord();
    int units = 0;
    for (std::size_t i = 0; i < save.miComida.size(); ++i)
      if (save.miComida[i] == kApple) units += save.miCantidadComida.at(i);
    return units;
  }
  // Returns the latest gift request the server saw, or nothing if none was made. Later matches
  // overwrite earlier ones.
  std::optional<testing::SeenRequest> LastGift() const {
    std::optional<testing::SeenRequest> last;
    for (const testing::SeenRequest& seen : pets.Seen())
      if (seen.path == "/pets/sendgiftA2") last = seen;
    return last;
  }
  // Counts a panel as shown only if its parents are active too; an unset reference counts as
  // hidden.
  bool ShownPanel(const engine::Ref<engine::GameObject>& panel) const {
    return panel && panel->activeInHierarchy();
  }
};

TEST_F(GiftingTest, TheQuantityStaysWithinTheSlotAndEachBoundShowsItsDisabledPicture) {
  // With one apple both bounds meet at once: the plus button already has its disabled picture at
  // quantity 1. With five there is room to move between the bounds.
  for (const int units : {1, 5}) {
    SCOPED_TRACE(units);
    OpenWith(units);
    ASSERT_NO_FATAL_FAILURE(DropApples());
    Gifting& gifts = Gifts();
    ASSERT_TRUE(ShownPanel(gifts.panelQtyRegalos));
    const auto picture = [](const engine::Ref<engine::Image>& image) { return image->sprite(); };
    EXPECT_EQ(picture(gifts.botonIncrementaQtyRegalar),
              units == 1 ? gifts.botonMasQtyRegalarDisabled : gifts.botonMasQtyRegalarEnabled);
    EXPECT_EQ(picture(gifts.botonDecrementaQtyRegalar), gifts.botonenossQtyRegalarDisabled);
    // Seven taps are more than either slot allows, so the extra ones must leave the quantity at 1
    // or 5 instead of running past it.
    for (int i = 0; i < 7; ++i) TapNamed("PanelAmigos/PanelQTYRegalos/MasButton");
    EXPECT_EQ(gifts.cantidadRegalar, units);
    EXPECT_EQ(gifts.cantidadRegalarText->text(), std::to_string(units));
    EXPECT_EQ(picture(gifts.botonIncrementaQtyRegalar), gifts.botonMasQtyRegalarDisabled);
    for (int i = 0; i < 7; ++i) TapNamed("PanelAmigos/PanelQTYRegalos/MenosButton");
    EXPECT_EQ(gifts.cantidadRegalar, 1);
    EXPECT_EQ(picture(gifts.botonDecrementaQtyRegalar), gifts.botonenossQtyRegalarDisabled);
    EXPECT_FALSE(gifts.botonSendGift->IsInteractable()) << "no recipient yet";
    ASSERT_NO_FATAL_FAILURE(ChooseBea());
    // The send button is read a frame after the tap on bea.
    runtime->Step();
    EXPECT_TRUE(gifts.botonSendGift->IsInteractable());
    // A fresh house for the next pass. The test framework runs its own TearDown after the body,
    // which pairs with the last SetUp here.
    TearDown();
    SetUp();
  }
}

// Only a reply the server sends for a stored row is a sent gift; every other one puts the apples back.
struct ReplyCase {
  // Names the case in the failure trace.
  const char* what;
  int status;
  const char* body;
  // Sets the player's ban flag before the gift; no request may then reach the server.
  bool banned;
  // Decides the expected numbers: 9 apples, one gift counted and 470 coins when true; 12, none and
  // 500 when false.
  bool sent;
};

class GiftingReplyTest : public GiftingTest {
 protected:
  // Runs every case in a house of its own: 12 apples, 3 of them given. The live pantry and the
  // stored save are compared separately, so apples put back in memory but not written out would
  // fail.
  void Check(const std::vector<ReplyCase>& cases) {
    for (const ReplyCase& c : cases) {
      SCOPED_TRACE(c.what);
      OpenWith(12);
      // Resetting after the room has opened makes the request count below cover this gift alone.
      // The reply is scripted after the reset.
      pets.Reset();
      pets.Answer("/pets/sendgiftA2", c.status, c.body);
      GameManager::Current().banStatus = c.banned;
      ASSERT_NO_FATAL_FAILURE(Give(3));
      // 12 - 3 = 9 when the gift went out, while a refused one must end at the full 12 again.
      EXPECT_EQ(MailboxTest::Units(Inventario::nuevaListaFood(), kApple), c.sent ? 9 : 12);
      EXPECT_EQ(SavedApples(), c.sent ? 9 : 12) << "saved at once";
      EXPECT_EQ(Data().regalosEnviados, c.sent ? 1 : 0);
      EXPECT_EQ(DataInicialization::coins(), c.sent ? 470 : 500) << "wrap 2 is charged only when sent";
      // A ban has its own notice, checked further down, so the general error panel must stay
      // hidden in that case.
      EXPECT_EQ(ShownPanel(Mailbox().panelError), !c.sent && !c.banned);
      EXPECT_EQ(pets.Count("/pets/sendgiftA2"), c.banned ? 0 : 1);
      if (c.banned) {
        engine::Transform* notice = runtime->Find("Canvas")->transform().Find("PanelBaneo");
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->gameObject().activeSelf());
      }
      // The flag is set back before the next case, which expects a player who may send.
      GameManager::Current().banStatus = false;
      TearDown();
      SetUp();
    }
  }
};

TEST_F(GiftingReplyTest, AStoredReplyKeepsTheGiftAndTheErrorWordsGiveTheApplesBackAtOnceAndSaved) {
  // Status 200 alone does not make a gift sent: the body decides, and an empty one counts as a
  // failure just like an error word.
  Check({
      {"stored", 200, "OK", false, true},
      {"empty", 200, "", false, false},
      {"error word", 200, "error", false, false},
      {"other error word", 200, "Ocurrio un error", false, false},
  });
}

TEST_F(GiftingReplyTest, ARefusalNoAnswerOrABanGivesTheApplesBackAtOnceAndSaved) {
  // The banned case scripts "OK" on purpose: the apples come back because nothing is sent, not
  // because the server refused.
  Check({
      {"device refused", 200, "Device error", false, false},
      {"no such player", 200, "ID NOT FOUND", false, false},
      {"transport error", 500, "", false, false},
      {"banned", 200, "OK", true, false},
  });
}

TEST_F(GiftingTest, AGiftRequestCarriesItsSixteenFieldsInOrderWithTheSaveAfterTheRemoval) {
  OpenWith(12);
  pets.Answer("/pets/sendgiftA2", "OK");
  // Wrap 7 costs 100 coins, which the default balance of 500 covers.
  ASSERT_NO_FATAL_FAILURE(Give(5, 7));
  const std::optional<testing::SeenRequest> gift = LastGift();
  ASSERT_TRUE(gift);
  // The names are compared as a list, so a field added, dropped or moved fails the test.
  EXPECT_EQ(gift->fields, (std::vector<std::string>{
                              "tipo", "itemAEnviarPost", "remitentePost", "destinatarioPost",
                              "fechaDeEnvioPost", "recibidoPost", "fechaDeRecibidoPost", "mensajePost",
                              "hash", "qty", "lang", "key", "envoltorio", "contained", "gsession", "udata"}));
  // A copy that can be changed, since looking up by [] may insert. A missing field then reads as
  // an empty string and fails its comparison instead of throwing.
  std::map<std::string, std::string> v = gift->values;
  EXPECT_EQ(v["tipo"], "1");
  EXPECT_EQ(v["itemAEnviarPost"], std::to_string(kApple));
  EXPECT_EQ(v["remitentePost"], "ann");
  EXPECT_EQ(v["destinatarioPost"], "bea");
  EXPECT_EQ(v["hash"], testing::FakePetsServer::TokenNumber(1));
  EXPECT_EQ(v["qty"], "5");
  EXPECT_EQ(v["envoltorio"], "7");
  EXPECT_EQ(v["recibidoPost"], "false");
  EXPECT_EQ(v["fechaDeRecibidoPost"], "0");
  // The save travels encrypted inside the request, so it is decrypted with the game's data key and
  // read back. It must already hold 12 - 5 = 7 apples at the moment of sending, before any reply.
  const SAVEDATA sent = ReadSaveJson(DecryptFromHexText(v["udata"], GameSettings::DataKey()));
  int apples = 0;
  for (std::size_t i = 0; i < sent.miComida.size(); ++i)
    if (sent.miComida[i] == kApple) apples += sent.miCantidadComida[i];
  EXPECT_EQ(apples, 7) << "the save written after the removal";
}

// One gift of `units` apples by a player who has sent `sentBefore` gifts. `points` is the whole
// score afterwards, as the save starts at 0, and `trophy` is the item id that must be added.
struct ExperienceCase {
  int units, sentBefore, points;
  const char* popup;
  int trophy;  // 0: none
};

class GiftingExperienceTest : public GiftingTest {
 protected:
  void Check(const std::vector<ExperienceCase>& cases) {
    for (const ExperienceCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.units << " after " << c.sentBefore);
      // Forty apples leave room for the largest case, 36 units.
      OpenWith(40, 500, 5, c.sentBefore);
      pets.Answer("/pets/sendgiftA2", "OK");
      // The trophies held are counted before the gift, so the check below is on the one gained and
      // not on the total.
      const int trophies = MailboxTest::Units(Inventario::nuevaListaItems(), c.trophy);
      ASSERT_NO_FATAL_FAILURE(Give(c.units));
      EXPECT_EQ(Data().puntos, c.points);
      EXPECT_EQ(Data().sumaPointsTextGO->GetComponent<engine::Text>()->text(), c.popup);
      EXPECT_EQ(Data().regalosEnviados, c.sentBefore + 1);
      if (c.trophy) {
        EXPECT_EQ(MailboxTest::Units(Inventario::nuevaListaItems(), c.trophy), trophies + 1);
      }
      // Trophy ids start at 44 and their labels at 1, so 44 - 43 picks label_mission_sendgifts1
      // and 46 picks label_mission_sendgifts3. Without a trophy the plain text for a sent gift
      // must show.
      EXPECT_EQ(Data().descNotificationBox->text(),
                c.trophy ? CurrentLanguage::Table().getString("label_mission_sendgifts" +
                                                              std::to_string(c.trophy - 43))
                         : CurrentLanguage::Table().getString("label_gift_sent"));
      TearDown();
      SetUp();
    }
  }
};

// The popup shows the quantity (up to 35) while twice it is granted, up to 35.
TEST_F(GiftingExperienceTest, ExperienceIsTwiceTheQuantityUpToThirtyFive) {
  // From a score of 0, one unit gives 2 points and 35 units give 70, while 36 units give a flat
  // 35. The popup reads "+35" for both of the larger gifts.
  Check({{1, 0, 2, "+1", 0}, {35, 0, 70, "+35", 0}, {36, 0, 35, "+35", 0}});
}

TEST_F(GiftingExperienceTest, TheFirstGiftsSentTrophyComesExactlyAtThirty) {
  // The counter goes up by one with the gift: 28 becomes 29 and earns nothing, 29 becomes 30 and
  // earns trophy 44, 30 becomes 31 and earns nothing more.
  Check({{1, 28, 2, "+1", 0}, {1, 29, 2, "+1", 44}, {1, 30, 2, "+1", 0}});
}

TEST_F(GiftingExperienceTest, TheNextGiftsSentTrophiesComeAtAHundredAndTwoHundred) {
  // Here 99 becomes 100 for trophy 45, and 199 becomes 200 for trophy 46.
  Check({{1, 99, 2, "+1", 45}, {1, 199, 2, "+1", 46}});
}

TEST_F(GiftingTest, AWrapIsSendableExactlyWhileItsPriceIsWithinTheBalance) {
  // With 80 coins and 1 star coin, some prices meet a balance exactly: wrap 1 at 80 coins and wrap
  // 3 at 1 star can still be sent.
  OpenWith(12, 80, 1);
  ASSERT_NO_FATAL_FAILURE(DropApples());
  ASSERT_NO_FATAL_FAILURE(ChooseBea());
  TapNamed("PanelAmigos/SendGiftButton");
  TapNamed("PanelMensajeRegalo/EnviarRegaloButton");
  Gifting& gifts = Gifts();
  const std::string noCoins = CurrentLanguage::Table().getString("label_no_coins");
  struct Case {
    int wrap, price;
    // `stars` tells which balance the price is held against. Wrap 6 costs just 2, but in star
    // coins, so a balance of 1 refuses it although 80 coins are left.
    bool stars, sendable;
  } cases[] = {{1, 80, false, true},   {2, 30, false, true}, {3, 1, true, true},
               {4, 80, false, true},   {5, 60, false, true}, {6, 2, true, false},
               {7, 100, false, false}, {8, 3, true, false},  {9, 1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wrap);
    TapNamed("PanelEnvoltorios/Wrap" + std::to_string(c.wrap));
    EXPECT_EQ(gifts.envoltorioAEnviar, c.wrap);
    EXPECT_EQ(gifts.costoADescontarWrapping, c.price);
    EXPECT_EQ(gifts.envoltorioType, c.stars);
    EXPECT_EQ(gifts.botonEnviarConEnvoltorio->IsInteractable(), c.sendable);
    // The text must be emptied again when a wrap that can be paid follows one that cannot, as wrap
    // 9 follows wrap 8.
    EXPECT_EQ(gifts.selectWrappingText->text(), c.sendable ? "" : noCoins);
  }
  // Going from one wrap to another must move the highlight: after 7 and then 3, just the
  // background at index 2, the wrap number less one, stays on.
  TapNamed("PanelEnvoltorios/Wrap7");
  TapNamed("PanelEnvoltorios/Wrap3");
  engine::Transform& backgrounds = gifts.panelImagesBGWraps->transform();
  for (int i = 0; i < backgrounds.childCount(); ++i)
    EXPECT_EQ(backgrounds.GetChild(i)->gameObject().activeSelf(), i == 2) << i;
}

TEST_F(GiftingTest, TheDescriptionAndWriteToLinesFollowTheLanguageAndKeepTheirTextOutsideTheEight) {
  struct Case {
    const char* language;
    std::string send, write;
  } cases[] = {
      {"English",
       "Send <color=#e84a5f>3 </color><color=#00a0b0>Apple</color> to: ", "Write a message to bea:"},
      {"Italiano",
       "Manda <color=#e84a5f>3 </color><color=#00a0b0>Apple</color> a: ", "Scrivi un messaggio a bea:"},
      {"SimplifiedChinese", "将 <color=#e84a5f>3 </color><color=#00a0b0>Apple</color> 送给：",
       "留下消息给 bea："},
      {"French",
       "Envoyer <color=#e84a5f>3 </color><color=#00a0b0>Apple</color> à: ", "Écrire un message à bea:"},
      {"TraditionalChinese", "將 <color=#e84a5f>3 </color><color=#00a0b0>Apple</color> 送給： ",
       "留下訊息給 bea："},
      {"Spanish",
       "Enviar <color=#e84a5f>3 </color><color=#00a0b0>Apple</color> a: ", "Escribe un mensaje para bea:"},
      {"Indonesian", "Memberikan <color=#e84a5f>3 </color><color=#00a0b0>Apple</color> kepada :  ",
       "Tuliskan pesan untuk bea:"},
  };
  for (const Case& c : cases) {
    // An empty result never equals a string, so a language without a line fails here too. Trailing
    // spaces and full-width colons are part of the expected text.
    EXPECT_EQ(SendLine(c.language, 3, "Apple"), c.send) << c.language;
    EXPECT_EQ(WriteToLine(c.language, "bea"), c.write) << c.language;
  }
  const std::optional<std::string> arabic = SendLine("Arabic", 3, "Apple");
  ASSERT_TRUE(arabic);
  EXPECT_EQ(arabic->find('3'), std::string::npos) << "no quantity in Arabic";
  EXPECT_NE(arabic->find("Apple"), std::string::npos);
  EXPECT_TRUE(WriteToLine("Arabic", "bea"));
  // An unknown language gives no line at all, which lets the caller keep the text it has.
  EXPECT_FALSE(SendLine("Klingon", 3, "Apple"));
  EXPECT_FALSE(WriteToLine("Klingon", "bea"));

  OpenWith(5);
  ASSERT_NO_FATAL_FAILURE(DropApples());
  // Copied as a string, so the later comparison is with the text from before the language changed.
  const std::string english = Gifts().descripcionRegalo->text();
  Lenguajes::lenguaje() = "Klingon";
  // The tap raises the quantity to 2, which would rewrite the line in a known language.
  TapNamed("PanelAmigos/PanelQTYRegalos/MasButton");
  EXPECT_EQ(Gifts().descripcionRegalo->text(), english) << "the line keeps its text";
  Lenguajes::lenguaje() = "English";
}

TEST_F(GiftingTest, AnAnswerToACardGoesToItsSenderEvenAfterANoteInAVisitedHome) {
  OpenWith(12);
  Gifting& gifts = Gifts();
  // A note to cid is begun and put away first, leaving a recipient behind that the answer to bea's
  // card must not pick up.
  GameManager::Current().visitedFriendUsername = "cid";
  gifts.PrepareNoteVisiting(true);
  EXPECT_TRUE(gifts.sendingNoteVisiting);
  gifts.EstadoPanelMensajeResponder(false);
  OpenMailbox(ReplyOf({{Gift("g1", std::to_string(kApple), 2, "3", "bea")}}));
  TapOn(Entries().at(0)->gameObject());
  // Scripted after OpenMailbox, which resets the server before it answers.
  pets.Answer("/pets/sendgiftA2", "OK");
  pets.Answer("/pets/giftchecker", Encrypted("door:" + std::to_string(kApple)));
  pets.Answer("/pets/updategiftreceived2", "OK");
  TapIn(Card().gameObject(), "ResponderButton");
  // Answering a card ends the visiting state; otherwise the note would go to the owner of the
  // visited home.
  EXPECT_FALSE(gifts.sendingNoteVisiting);
  TapNamed("PanelMensajeResponder/EnviarNotaButton");
  // Waits for both the request and the closing of the sending box, as the box is also closed
  // before sending begins.
  ASSERT_TRUE(WaitFor(
      [&] { return pets.Count("/pets/sendgiftA2") == 1 && !gifts.cajaEnviandoRegaloGO->activeSelf(); }));
  Settle();
  const std::optional<testing::SeenRequest> note = LastGift();
  ASSERT_TRUE(note);
  EXPECT_EQ(note->values.at("destinatarioPost"), "bea");
  // A note travels the same way as a gift but as kind 0, with item 305 and a quantity of 1.
  EXPECT_EQ(note->values.at("tipo"), "0");
  EXPECT_EQ(note->values.at("itemAEnviarPost"), "305");
  EXPECT_EQ(note->values.at("qty"), "1");
  EXPECT_EQ(Data().regalosEnviados, 0) << "a note is no gift";
  EXPECT_EQ(Data().descNotificationBox->text(), CurrentLanguage::Table().getString("label_note_sent"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(GiftingTest, ANoteWrittenInAVisitedHomeGoesToItsOwner) {
  OpenWith(12);
  // The visited home's data as a visit leaves it. The line below must greet "cid", the user name,
  // and not "Pip", the pet's name.
  DataVisitorInitialization::itemData() =
      std::make_shared<const nlohmann::json>(nlohmann::json{{"username", "cid"}, {"PetName", "Pip"}});
  Gifting& gifts = Gifts();
  gifts.PrepareNoteVisiting(true);
  EXPECT_TRUE(ShownPanel(gifts.panelMensajeResponder));
  EXPECT_EQ(gifts.replyToText->text(), "Write a message to cid:");
  pets.Answer("/pets/sendgiftA2", "OK");
  TapNamed("PanelMensajeResponder/EnviarNotaButton");
  ASSERT_TRUE(WaitFor(
      [&] { return pets.Count("/pets/sendgiftA2") == 1 && !gifts.cajaEnviandoRegaloGO->activeSelf(); }));
  Settle();
  EXPECT_EQ(LastGift()->values.at("destinatarioPost"), "cid");
  EXPECT_EQ(MailboxTest::Units(Inventario::nuevaListaFood(), kApple), 12) << "a note takes nothing";
  // The visit data is static and would outlive the scene, so it is dropped by hand.
  DataVisitorInitialization::itemData().reset();
}

}  // namespace
}  // namespace game
