// The seasonal letter in the main room against a scripted game server: the eighteen prizes of the data
// package on its buttons, a chosen prize sent, and the letter closed four seconds after the answer; an
// empty answer shows the note-sent notice and saves, anything else the error panel, saving nothing.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/item_db.h"
#include "game/shop/xray.h"
#include "tests/game/house/editor/chest_fixture.h"
#include "tests/support/serve_in_background.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Twenty prizes: the buttons take the first eighteen.
constexpr std::string_view kPrizes =
    "300,301,302,303,304,200,202,204,206,100,103,106,400,403,406,409,412,415,418,421";

// Runs the letter against an HTTP server on a thread of its own. The handler and the test share
// reply_ and sent_, so both sides reach them under mutex_; the test sets the answer first, then
// sends and reads what arrived.
class SeasonLetter : public ChestFixture {
 protected:
  void SetUp() override {
    ChestFixture::SetUp();
    Start();
    web_.Post("/pets/santaPrize2", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      // The body is recorded before the answer is chosen, so a refused letter counts as sent too
      // and ChooseAndSend does not wait in vain for it.
      sent_.push_back(request.body);
      // This reply is a signal to the handler and not a body: it makes the server answer with
      // status 500.
      if (reply_ == "500") {
        response.status = 500;
        return;
      }
      response.set_content(reply_, "text/plain");
    });
    // The system picks a free port, and the address in the settings needs its number, so binding
    // comes before the settings are built.
    const int port = web_.bind_to_any_port("127.0.0.1");
    serving_ = test_support::ServeInBackground(web_);
    // The project's settings file is the base, with two entries replaced. The network time page is
    // carried over from the settings in force, because Set puts the new settings in their place.
    auto settings = nlohmann::json::parse(engine::testing::ReadSourceFile("config/settings.json"));
    settings["networkTimePage"] = GameSettings::NetworkTimePage();
    settings["webServer"] = "http://127.0.0.1:" + std::to_string(port);
    GameSettings::Set(engine::Settings::FromJson(settings.dump()));
    GameManager::Current().username = "ann";
    Lenguajes::lenguaje() = "English";
  }
  void TearDown() override {
    // The server is stopped before the join; the thread is busy listening until then, and joining
    // first would wait without end.
    web_.stop();
    serving_.join();
    DataTables::Current().regalos.clear();
    ChestFixture::TearDown();
  }
  void OpenWithPrizes(std::string_view prizes) {
    DataTables::Current().regalos = std::string(prizes);
    SAVEDATA save = Furnished();
    save.tutorialHecho = true;
    StoreSave(save);
    OpenRoom("Room1");
    // Saves made while the room opens are dropped from the count, so Saves() starts at 0 for the
    // letter itself.
    ForgetSaves();
    GameManager::Current().santaLSent = false;
  }
  void Answer(std::string reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
  }
  std::vector<std::string> Sent() {
    std::lock_guard lock(mutex_);
    return sent_;
  }
  // A name that is not found counts as not shown, and so does an object whose parent is hidden.
  bool Shown(std::string_view name) const {
    engine::GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
  XRay& Letter() const { return *runtime->FindObjectOfType<XRay>(); }
  // Chooses the prize, sends, and steps until the answer is in (the 4 s after it not yet passed).
  void ChooseAndSend(std::string_view button) {
    Tap(button);
    // The count is taken before the tap, so an answer that comes very quickly is still noticed as
    // one more than before.
    const std::size_t before = Sent().size();
    Tap("SendButton");
    EXPECT_TRUE(Shown("PanelSendingLetter"));
    // The network works in real time while frames can run much faster, so the condition sleeps 2
    // ms at each check to give the server thread its turn.
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return Sent().size() > before;
        },
        600));
    // A recorded request does not mean that its answer has reached the game. Ten steps with 5 ms
    // between them give the answer about 50 ms to arrive while few frames pass.
    for (int i = 0; i < 10; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      runtime->Step();
    }
  }

  httplib::Server web_;
  std::thread serving_;
  std::mutex mutex_;
  std::string reply_;
  std::vector<std::string> sent_;
};

TEST_F(SeasonLetter, TheFirstEighteenPrizesAreOfferedAndTheChosenOneIsSentTwice) {
  OpenWithPrizes(kPrizes);
  Tap("LetterButton");
  ASSERT_TRUE(Shown("SantaLetter"));
  EXPECT_FALSE(Letter().sendButton->interactable()) << "no prize chosen yet";
  std::vector<int> offered;
  for (const auto& button : Letter().b) {
    ASSERT_TRUE(button->activeSelf());
    const int id = button->GetComponent<SantaButton>()->id;
    offered.push_back(id);
    EXPECT_EQ(button->transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->sprite(),
              ItemDB::Catalogue().InitDatabaseItem(id)->Sprite);
  }
  // The order of the list is kept, and its last two entries, 418 and 421, find no button.
  EXPECT_EQ(offered, (std::vector<int>{300, 301, 302, 303, 304, 200, 202, 204, 206, 100, 103, 106, 400, 403,
                                       406, 409, 412, 415}));
  Tap("CerrarCarta");
  EXPECT_FALSE(Shown("SantaLetter"));
  Tap("LetterButton");
  // Index 17 is the last button. Opening the letter again must start from the head of the list and
  // not go on to 418.
  EXPECT_EQ(Letter().b[17]->GetComponent<SantaButton>()->id, 415) << "the same prizes again";

  // The first pass uses the letter that is already open. The second opens it again with santaLSent
  // already true, which must not stop another letter.
  for (int letter = 1; letter <= 2; ++letter) {
    SCOPED_TRACE(letter);
    if (letter == 2) Tap("LetterButton");
    Answer("");
    ChooseAndSend("b3");
    // Button names count from 1, so b3 is the third prize, 302.
    EXPECT_EQ(Sent().back(), "item=302&user=ann");
    EXPECT_TRUE(Shown("SantaLetter")) << "open until 4 s after the answer";
    // 3.5 s is short of the four-second wait and the panel is still up; the 0.6 s that follow
    // bring it to 4.1 s, past the end.
    PassTime(3.5);
    runtime->RunFrames(2);
    EXPECT_TRUE(Shown("PanelSendingLetter"));
    PassTime(0.6);
    runtime->RunFrames(2);
    EXPECT_FALSE(Shown("SantaLetter"));
    EXPECT_FALSE(Shown("PanelSendingLetter"));
    EXPECT_TRUE(Shown("NotificationBox"));
    EXPECT_EQ(TextOf("DescNotificationBox")->text(), CurrentLanguage::Table().getString("label_note_sent"));
    EXPECT_TRUE(GameManager::Current().santaLSent);
    EXPECT_EQ(Saves(), letter);
    EXPECT_TRUE(StoredRecord().SLetterS);
    // The notice is put away by hand so that the second pass has to show it anew.
    FindAny("NotificationBox")->SetActive(false);
  }
}

TEST_F(SeasonLetter, ARefusalAGarbledAnswerOrADeadServerShowsTheErrorAndSavesNothing) {
  for (const char* reply : {"error", "<html>busy</html>", "500"}) {
    SCOPED_TRACE(reply);
    // Opening the room again in each pass resets the save count and the sent flag, so one reply
    // cannot affect the next.
    OpenWithPrizes(kPrizes);
    Answer(reply);
    Tap("LetterButton");
    ChooseAndSend("b1");
    PassTime(4.1);
    runtime->RunFrames(2);
    EXPECT_FALSE(Shown("SantaLetter"));
    EXPECT_FALSE(Shown("PanelSendingLetter"));
    EXPECT_TRUE(Shown("PanelErrorConexion"));
    EXPECT_TRUE(Shown("ImagenBloqueadora"));
    EXPECT_FALSE(GameManager::Current().santaLSent);
    EXPECT_EQ(Saves(), 0);
  }
}

// A short list fills the buttons it can and hides the rest; an entry that is not a number is skipped.
TEST_F(SeasonLetter, AShortPrizeListFillsTheButtonsItCan) {
  // Of the five entries "abc" and the empty one are dropped, leaving 300, 301 and 302 for the
  // buttons at index 0 to 2. The gaps close up, so index 2 shows 302.
  OpenWithPrizes("300,abc,301,,302");
  Tap("LetterButton");
  for (int i = 0; i < kLetterPrizes; ++i)
    EXPECT_EQ(Letter().b[static_cast<std::size_t>(i)]->activeSelf(), i < 3) << i;
  EXPECT_EQ(Letter().b[2]->GetComponent<SantaButton>()->id, 302);
  // An entry is dropped whole when it is not a number: "x3" gives nothing, not 3.
  EXPECT_EQ(ParsePrizeList("1,2,x3,4"), (std::vector<int>{1, 2, 4}));
}

}  // namespace
}  // namespace game
