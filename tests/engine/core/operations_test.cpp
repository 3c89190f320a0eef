// Operations by name: delivered to each behaviour that offers the name, an argument of the wrong kind
// logged and kept back, tasks started, a name nobody offers dropped with a log line.
#include "engine/core/operations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/time/task.h"

namespace engine {
namespace {

// The two behaviours list their operations in VisitOperations, each with a name, the kind of
// argument it takes and the code to run. SendOperation looks the name up on one object,
// SendOperationToTag first finds the object by its tag, and both return a Delivery that tells what
// became of the call. Counter keeps the calls as text in heard, and Other counts "Die" alone, the
// name the two share. That lets the tests check arguments, refusals and delivery to several
// behaviours.
class Counter : public Behaviour, public OperationOwner {
 public:
  void VisitOperations(OperationTable& table) override {
    table.Add("Die", [this] { heard.push_back("Die"); });
    table.AddInt("ChangeScore", [this](int n) { heard.push_back("ChangeScore " + std::to_string(n)); });
    table.AddFlag("SetPaused", [this](bool on) { heard.push_back(on ? "paused" : "running"); });
    table.AddObject("SetPlayer", [this](GameObject* o) { heard.push_back(o ? o->name() : "none"); });
    // The captured this lives in the lambda object and not in the coroutine's frame, so that
    // object has to outlast the half-second wait.
    table.AddTask("GameOver", [this]() -> Task {
      heard.push_back("game over begins");
      co_await WaitForSeconds(0.5f);
      heard.push_back("game over ends");
    });
  }
  std::vector<std::string> heard;
};

class Other : public Behaviour, public OperationOwner {
 public:
  void VisitOperations(OperationTable& table) override {
    table.Add("Die", [this] { ++deaths; });
  }
  int deaths = 0;
};

class OperationsTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the runtime has to come before the object
  // and the object before its component.
  Runtime runtime;
  GameObject& player = runtime.CreateObject("Player");
  Counter& counter = player.AddComponent<Counter>();
};

TEST_F(OperationsTest, EachKindOfArgumentReachesItsOperation) {
  GameObject& column = runtime.CreateObject("Column");
  struct Case {
    const char* name;
    OperationArgument argument;
    const char* heard;
  };
  // Numbers travel as floating point and are cut, not rounded: 300.9 arrives as 300. An empty
  // reference still counts as an object argument and reaches the operation as null, hence "none".
  const Case cases[] = {{"Die", {}, "Die"},
                        {"ChangeScore", 300.9, "ChangeScore 300"},
                        {"SetPaused", true, "paused"},
                        {"SetPlayer", Ref<GameObject>(&column), "Column"},
                        {"SetPlayer", Ref<GameObject>(), "none"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter is shared by all rows, so what the row before left has to go.
    counter.heard.clear();
    EXPECT_EQ(SendOperation(player, c.name, c.argument), Delivery::kDelivered);
    EXPECT_EQ(counter.heard, std::vector<std::string>{c.heard});
  }
}

TEST_F(OperationsTest, AWrongArgumentOrAnUnknownNameIsLoggedAndKeptBack) {
  struct Case {
    const char* name;
    OperationArgument argument;
    Delivery result;
    const char* logged;
  };
  // An empty argument means "nothing", which differs from a number or a flag, and a flag is not
  // taken as 0 or 1. The last row has no wrong argument; no behaviour on the object lists that
  // name.
  const Case cases[] = {{"ChangeScore", true, Delivery::kWrongArgument, "takes a number, not a flag"},
                        {"ChangeScore", {}, Delivery::kWrongArgument, "takes a number, not nothing"},
                        {"Die", 2.0, Delivery::kWrongArgument, "takes nothing, not a number"},
                        {"Fly", {}, Delivery::kNoOperation, "offers the operation \"Fly\""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_EQ(SendOperation(player, c.name, c.argument), c.result);
    EXPECT_TRUE(counter.heard.empty());
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
  }
  LogCapture log;
  // No object carries the tag, which is kNoTarget. kNoOperation is for an object that was found
  // but does not offer the name.
  EXPECT_EQ(SendOperationToTag(runtime, "GameController", "Die"), Delivery::kNoTarget);
  EXPECT_TRUE(log.Contains("no object tagged \"GameController\""));
}

TEST_F(OperationsTest, EveryBehaviourWithTheNameGetsItAndASwitchedOffOneDoesNot) {
  Other& other = player.AddComponent<Other>();
  Other& asleep = player.AddComponent<Other>();
  asleep.SetEnabled(false);
  // The object is so far just named "Player"; the lookup goes by tag, which must be set
  // separately.
  player.SetTag("Player");
  // One willing behaviour is enough for kDelivered; the disabled one is passed over and does not
  // turn the result into a failure.
  EXPECT_EQ(SendOperationToTag(runtime, "Player", "Die"), Delivery::kDelivered);
  EXPECT_EQ(counter.heard, std::vector<std::string>{"Die"});
  EXPECT_EQ(other.deaths, 1);
  EXPECT_EQ(asleep.deaths, 0);
}

TEST_F(OperationsTest, AnOperationThatIsATaskRunsToItsFirstWaitAndGoesOnInGameTime) {
  runtime.Step();
  EXPECT_EQ(SendOperation(player, "GameOver"), Delivery::kDelivered);
  // No frame has run since the send, so the first part of the task ran inside the call itself.
  EXPECT_EQ(counter.heard, std::vector<std::string>{"game over begins"});
  // At 60 frames a second, 40 frames are about 0.67 s, past the 0.5 s wait.
  runtime.RunFrames(40);
  EXPECT_EQ(counter.heard.back(), "game over ends");
}

}  // namespace
}  // namespace engine
