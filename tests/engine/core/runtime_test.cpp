// Lifecycle order, sweeps that change their lists, weak handles, finders and scene loads.
#include "engine/core/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

// The tests step a Runtime frame by frame and compare what happened with the expected calls.
// Recorder adds each callback to this one shared list as "id.Callback", and RuntimeTest empties
// the list before each case so whole sequences can be compared. Its hooks let a case act in the
// middle of a frame, for example to destroy another object. Sweeps and scene loads are carried out
// inside Step, so the cases make a request, step, and then look at the result.
std::vector<std::string> calls;

class Recorder : public Behaviour {
 public:
  // On a live object Awake and OnEnable run inside AddComponent, before a test can set the id, so
  // those two calls are recorded under "r".
  std::string id = "r";
  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onStart;
  void Awake() override { calls.push_back(id + ".Awake"); }
  void OnEnable() override { calls.push_back(id + ".OnEnable"); }
  void Start() override {
    calls.push_back(id + ".Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    calls.push_back(id + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  Runtime runtime;
};

TEST_F(RuntimeTest, CallbacksRunInTheDocumentedOrder) {
  auto& go = runtime.CreateObject("A");
  auto& r = go.AddComponent<Recorder>();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  runtime.Step();
  runtime.Step();
  // Start comes once, in the first Step and before that frame's Update; the second Step adds just
  // Update and LateUpdate.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                             "r.Update", "r.LateUpdate"}));
  calls.clear();
  runtime.Destroy(go);
  EXPECT_FALSE(Ref<Recorder>(r));  // checked before the sweep: reads as none at once
  // The destroyed object gets no further Update in this frame, just its two farewell calls from
  // the sweep.
  runtime.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(RuntimeTest, DisabledBehaviourWakesButStartsOnlyWhenEnabled) {
  auto& go = runtime.CreateObject("A");
  go.SetActive(false);
  auto& r = go.AddComponent<Recorder>();
  EXPECT_TRUE(calls.empty());  // inactive objects get no calls
  // Both switches are off at this point. Turning the object on alone wakes the behaviour but gives
  // no OnEnable, and the Step that follows adds no Start or Update.
  r.SetEnabled(false);
  go.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake"}));
  runtime.Step();
  EXPECT_EQ(calls.size(), 1u);
  r.SetEnabled(true);
  // OnEnable already came from SetEnabled; this frame brings the delayed Start, followed at once
  // by the first Update.
  runtime.Step();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(RuntimeTest, ObjectsMadeDuringUpdateStartNextFrame) {
  auto& go = runtime.CreateObject("A");
  auto& maker = go.AddComponent<Recorder>();
  maker.id = "maker";
  maker.onUpdate = [&](Recorder& self) {
    self.onUpdate = nullptr;
    auto& child = runtime.CreateObject("B");
    child.AddComponent<Recorder>().id = "made";
  };
  // The new object wakes in the middle of maker.Update, but its Start, Update and LateUpdate are
  // missing from this frame.
  runtime.Step();
  // The maker woke before its id was set.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "maker.Start", "maker.Update",
                                             "r.Awake", "r.OnEnable", "maker.LateUpdate"}));
  calls.clear();
  runtime.Step();
  // The new Start runs before the Update of the older maker: a frame gives all pending starts
  // first and then the updates.
  EXPECT_EQ(calls, (std::vector<std::string>{"made.Start", "maker.Update", "made.Update", "maker.LateUpdate",
                                             "made.LateUpdate"}));
}

TEST_F(RuntimeTest, DestroyDuringUpdateSkipsTheVictimButKeepsItInTheTreeUntilTheSweep) {
  auto& parent = runtime.CreateObject("P");
  auto& killer = parent.AddComponent<Recorder>();
  killer.id = "killer";
  auto& victimObject = runtime.CreateObject("V", &parent.transform());
  auto& victim = victimObject.AddComponent<Recorder>();
  victim.id = "victim";
  // This first frame gets both Start calls out of the way, so the next list holds just what the
  // destruction causes.
  runtime.Step();
  calls.clear();
  killer.onUpdate = [&](Recorder&) {
    runtime.Destroy(victimObject);
    EXPECT_EQ(parent.transform().childCount(), 1);  // still counts until the sweep
  };
  runtime.Step();
  // The victim was made later and would be updated after the killer, so its Update is skipped in
  // the same frame. OnDisable and OnDestroy wait until the late updates are done.
  EXPECT_EQ(calls, (std::vector<std::string>{"killer.Update", "killer.LateUpdate", "victim.OnDisable",
                                             "victim.OnDestroy"}));
  EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST_F(RuntimeTest, DeactivationDisablesTheTreeAndFindersSkipIt) {
  auto& parent = runtime.CreateObject("P");
  parent.SetTag("Player");
  auto& child = runtime.CreateObject("C", &parent.transform());
  child.AddComponent<Recorder>();
  runtime.Step();
  calls.clear();
  EXPECT_EQ(runtime.FindWithTag("Player"), &parent);
  EXPECT_EQ(runtime.FindObjectOfType<Recorder>(), child.GetComponent<Recorder>());
  // The callback comes straight from SetActive, with no Step between. The child's own flag stays
  // true; it is inactive just because of its parent, and so it returns when the parent does.
  parent.SetActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"}));
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(runtime.FindWithTag("Player"), nullptr);
  EXPECT_EQ(runtime.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(runtime.Find("P/C"), nullptr);
  // A hidden child is still reachable through its parent's transform.
  EXPECT_EQ(parent.transform().Find("C"), &child.transform());
  parent.SetActive(true);
  EXPECT_EQ(runtime.Find("P/C"), &child);
}

TEST_F(RuntimeTest, FailureInACallbackIsLoggedAndTheFrameGoesOn) {
  LogCapture log;
  auto& a = runtime.CreateObject("A").AddComponent<Recorder>();
  a.id = "a";
  // This object is made first, so its Update throws before that of "b". Finding "b.Update" in the
  // list shows that the walk went on after the failure.
  a.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  runtime.CreateObject("B").AddComponent<Recorder>().id = "b";
  runtime.Step();
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_NE(std::find(calls.begin(), calls.end(), "b.Update"), calls.end());
}

TEST_F(RuntimeTest, TransformsKeepWorldPoseOnReparentAndFindByPath) {
  auto& a = runtime.CreateObject("A");
  a.transform().SetPosition({10, 0, 0});
  a.transform().SetLocalScale({2, 2, 1});
  auto& b = runtime.CreateObject("B");
  b.transform().SetPosition({12, 4, 0});
  b.transform().SetParent(&a.transform());
  EXPECT_FLOAT_EQ(b.transform().position().x, 12);
  // The world offset from A is (2, 4), and A's scale of 2 halves it to a local (1, 2).
  EXPECT_FLOAT_EQ(b.transform().localPosition().x, 1);
  EXPECT_FLOAT_EQ(b.transform().localPosition().y, 2);
  auto& c = runtime.CreateObject("C");
  c.transform().SetLocalPosition({1, 1, 0});
  // With false the local values are kept and the world position changes; the SetParent call above
  // did the reverse.
  c.transform().SetParent(&b.transform(), false);
  // B kept its world scale 1 under A's 2, so C's local offset counts half.
  EXPECT_FLOAT_EQ(b.transform().localScale().x, 0.5f);
  // B's local scale 0.5 times A's 2 gives world scale 1, so C lies one unit from B: 12 + 1 = 13.
  EXPECT_FLOAT_EQ(c.transform().position().x, 13);
  EXPECT_EQ(a.transform().Find("B/C"), &c.transform());
  EXPECT_EQ(runtime.Find("A/B/C"), &c);
  // Rotation about z turns children with it.
  a.transform().SetLocalEulerAngles({0, 0, 90});
  // B's local (1, 2) scaled by 2 is (2, 4). A quarter turn makes that (-4, 2), and adding A's (10,
  // 0) gives (6, 2).
  EXPECT_NEAR(b.transform().position().x, 10 - 4, 1e-4);
  EXPECT_NEAR(b.transform().position().y, 2, 1e-4);
  EXPECT_NEAR(a.transform().localEulerAngles().z, 90, 1e-3);
  // Exact floats survive writes (negative x scale is the facing).
  b.transform().SetLocalScale({-0.7911432f, 0.7911432f, 1});
  EXPECT_EQ(b.transform().localScale().x, -0.7911432f);
  c.transform().SetSiblingIndex(0);
  EXPECT_EQ(c.transform().GetSiblingIndex(), 0);
}

class Holder : public Behaviour {
 public:
  Ref<GameObject> target;
  Ref<Holder> self;
  int value = 0;
  // Runs on a copy, whose references still point where the original's did. Remap swaps a reference
  // into the copied tree for its counterpart and returns others unchanged. Each reference member
  // needs a line here, or the copy would keep pointing at the original; plain values such as value
  // need none.
  void RemapReferences(const CloneMap& map) override {
    target = map.Remap(target);
    self = map.Remap(self);
  }
};

TEST_F(RuntimeTest, InstantiateCopiesTheTreeAndPointsInnerReferencesAtTheCopies) {
  auto& original = runtime.CreateObject("Lamp");
  auto& child = runtime.CreateObject("Shade", &original.transform());
  auto& outside = runtime.CreateObject("Outside");
  auto& h = original.AddComponent<Holder>();
  // Three kinds of reference are set up: to a child inside the tree, to the component itself, and,
  // on the child, to an object outside the tree. The first two must move to the copies and the
  // third must stay.
  h.target = &child;
  h.self = &h;
  h.value = 7;
  auto& inner = child.AddComponent<Holder>();
  inner.target = &outside;
  auto& copy = runtime.Instantiate(original, Vector3{5, 0, 0}, Quaternion::Identity());
  EXPECT_EQ(copy.name(), "Lamp(Clone)");
  auto* hc = copy.GetComponent<Holder>();
  ASSERT_NE(hc, nullptr);
  EXPECT_EQ(hc->value, 7);
  EXPECT_EQ(hc->target.Get(), &copy.transform().GetChild(0)->gameObject());
  EXPECT_EQ(hc->self.Get(), hc);
  EXPECT_EQ(copy.transform().GetChild(0)->gameObject().GetComponent<Holder>()->target.Get(), &outside);
  EXPECT_FLOAT_EQ(copy.transform().position().x, 5);
}

TEST_F(RuntimeTest, RemovedComponentIsStillFoundUntilTheEndOfTheFrame) {
  auto& go = runtime.CreateObject("A");
  auto& r = go.AddComponent<Recorder>();
  // Removes the component and leaves its object. GetComponent goes on returning it until the
  // sweep, while weak handles and finders drop it at once.
  runtime.Destroy(r);
  EXPECT_EQ(go.GetComponent<Recorder>(), &r);
  EXPECT_FALSE(Ref<Recorder>(r));
  EXPECT_EQ(runtime.FindObjectOfType<Recorder>(), nullptr);
  runtime.Step();
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
}

TEST_F(RuntimeTest, DelayedDestroyWaitsForGameTime) {
  auto& go = runtime.CreateObject("A");
  Ref<GameObject> ref(go);
  runtime.Destroy(go, 0.5f);
  runtime.RunFrames(20);  // 1/3 s
  EXPECT_TRUE(ref);
  // 40 frames make about 0.67 s of game time, past the 0.5 s delay.
  runtime.RunFrames(20);
  EXPECT_FALSE(ref);
}

// Registering just stores a builder; it runs when a load is carried out in Step. Components made
// in a builder wake after it has returned, which is why "first" and "second" show up in their
// Awake calls, unlike ids set on live objects.
class SceneTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    runtime.RegisterScene(
        "First", [](Scene& s) { s.CreateObject("FirstObject").AddComponent<Recorder>().id = "first"; });
    runtime.RegisterScene("Second", [](Scene& s) {
      auto& a = s.CreateObject("SecondObject");
      auto& r = a.AddComponent<Recorder>();
      r.id = "second";
    });
  }
};

TEST_F(SceneTest, SingleLoadReplacesEverythingButKeptObjects) {
  runtime.LoadScene("First");
  runtime.Step();
  // Made while First is the active scene, so the load below would take it away if it were not
  // marked as kept.
  auto& kept = runtime.CreateObject("Database");
  runtime.DontDestroyOnLoad(kept);
  runtime.Step();
  calls.clear();
  runtime.LoadScene("Second");
  // The old scene still gets its whole frame before the switch. The new scene wakes at the end of
  // that frame, so its Start is not yet in the list.
  runtime.Step();
  EXPECT_EQ(runtime.Find("FirstObject"), nullptr);
  EXPECT_NE(runtime.Find("SecondObject"), nullptr);
  EXPECT_EQ(runtime.Find("Database"), &kept);
  EXPECT_EQ(runtime.ActiveScene().name(), "Second");
  // Old objects are disabled and destroyed before the new ones wake.
  EXPECT_EQ(calls, (std::vector<std::string>{"first.Update", "first.LateUpdate", "first.OnDisable",
                                             "first.OnDestroy", "second.Awake", "second.OnEnable"}));
}

TEST_F(SceneTest, TwoLoadsInOneFrameGiveOneTheLastWinning) {
  runtime.LoadScene("First");
  // A load is a request until Step. The second one takes the place of the first, and nothing in
  // First wakes.
  runtime.LoadScene("Second");
  runtime.Step();
  EXPECT_EQ(runtime.LoadedScenes().size(), 1u);
  EXPECT_EQ(runtime.ActiveScene().name(), "Second");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "first.Awake"), 0);
}

TEST_F(SceneTest, TheSameAdditiveSceneAskedTwiceInAFrameLoadsOnce) {
  runtime.LoadScene("First");
  runtime.Step();
  runtime.LoadScene("Second", LoadSceneMode::kAdditive);
  // The repeat is dropped because the same scene is already waiting in this frame. Carried out
  // twice, it would leave three scenes and two "second.Awake" calls.
  runtime.LoadScene("Second", LoadSceneMode::kAdditive);
  runtime.Step();
  EXPECT_EQ(runtime.LoadedScenes().size(), 2u);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "second.Awake"), 1);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheCurrentScene) {
  runtime.LoadScene("First");
  runtime.Step();
  runtime.LoadScene("Second", LoadSceneMode::kAdditive);
  runtime.Step();
  EXPECT_EQ(runtime.LoadedScenes().size(), 2u);
  EXPECT_NE(runtime.Find("FirstObject"), nullptr);
  EXPECT_NE(runtime.Find("SecondObject"), nullptr);
  runtime.UnloadScene("Second");
  // Unloading, too, is checked after a frame, when the objects of the scene have been swept.
  runtime.Step();
  EXPECT_EQ(runtime.Find("SecondObject"), nullptr);
  EXPECT_NE(runtime.Find("FirstObject"), nullptr);
}

TEST_F(SceneTest, AsyncLoadRisesToNinetyPercentThenActivatesOnALaterFrame) {
  runtime.LoadScene("First");
  runtime.Step();
  auto op = runtime.LoadSceneAsync("Second");
  std::vector<float> progress;
  // The limit of ten frames turns a load that does not finish into a failed check instead of an
  // endless loop.
  while (!op->isDone && progress.size() < 10) {
    runtime.Step();
    progress.push_back(op->progress);
    if (!op->isDone) {
      EXPECT_NE(runtime.Find("FirstObject"), nullptr);  // the old scene keeps running
    }
  }
  ASSERT_TRUE(op->isDone);
  // Three entries are asked for so that the load takes several frames, and the index size() - 2
  // below needs at least two.
  ASSERT_GE(progress.size(), 3u);
  // The last entry comes from the frame that activated the scene, so the one before it shows the
  // value at which the load was waiting.
  EXPECT_FLOAT_EQ(progress[progress.size() - 2], 0.9f);
  EXPECT_EQ(runtime.Find("FirstObject"), nullptr);
  EXPECT_EQ(runtime.ActiveScene().name(), "Second");
}

TEST_F(SceneTest, UnknownSceneIsALoggedErrorNotACrash) {
  LogCapture log;
  runtime.LoadScene("Nowhere");
  runtime.LoadSceneAsync("Nowhere");
  runtime.Step();
  // One line from each kind of load; the async call with an unknown name must not bring the test
  // down either.
  EXPECT_EQ(log.Count("Nowhere"), 2);
}

// A lamp and its shade, four behaviours in three execution orders, made in tree order.
GameObject& MakeLamp(Runtime& runtime) {
  // On a live object the component has already woken as "r" when these values are set, so they do
  // not affect its own wake-up. They count in a scene build, where waking waits, and in copies,
  // which carry them from the start.
  auto add = [](GameObject& go, std::string id, int order) {
    auto& r = go.AddComponent<Recorder>();
    r.id = std::move(id);
    r.SetExecutionOrder(order);
  };
  auto& lamp = runtime.CreateObject("Lamp");
  add(lamp, "a", 0);
  add(lamp, "b", -1);
  auto& shade = runtime.CreateObject("Shade", &lamp.transform());
  add(shade, "c", 1);
  add(shade, "d", 0);
  return lamp;
}

std::vector<std::string> AwakeCalls() {
  std::vector<std::string> awake;
  // Keeps the order of the shared list and leaves out the other callbacks, which would come
  // between the wake-ups.
  for (const auto& call : calls) {
    if (call.ends_with(".Awake")) awake.push_back(call);
  }
  return awake;
}

TEST_F(RuntimeTest, EveryWayOfMakingATreeWakesItInOneOrder) {
  struct Way {
    const char* name;
    std::function<void(Runtime&)> make;
  };
  const Way ways[] = {
      {"scene build",
       [](Runtime& rt) {
         rt.RegisterScene("Room", [&rt](Scene&) { MakeLamp(rt); });
         rt.LoadScene("Room");
         rt.Step();
       }},
      {"copy", [](Runtime& rt) { rt.Instantiate(MakeLamp(rt)); }},
      {"copy under a parent",
       [](Runtime& rt) { rt.Instantiate(MakeLamp(rt), &rt.CreateObject("Table").transform()); }},
      {"copy with a pose",
       [](Runtime& rt) {
         rt.Instantiate(MakeLamp(rt), Vector3{1, 2, 0}, Quaternion::Identity());
       }},
      {"copy with a pose while a scene builds",
       [](Runtime& rt) {
         GameObject& original = MakeLamp(rt);
         // The builder holds references to locals of this function, so the load has to be carried
         // out by the Step below, before they go out of scope.
         rt.RegisterScene("Room", [&](Scene&) {
           rt.Instantiate(original, Vector3{1, 2, 0}, Quaternion::Identity());
         });
         // Additive, because a single load would clear away the original together with the old
         // scene.
         rt.LoadScene("Room", LoadSceneMode::kAdditive);
         rt.Step();
       }},
  };
  for (const Way& way : ways) {
    // A runtime of its own for each way, hiding the fixture's, so that no object or registered
    // scene carries over from the way before.
    Runtime rt;
    calls.clear();
    way.make(rt);
    // A copy's original woke when it was made; only the last four wake-ups are the tree's.
    std::vector<std::string> awake = AwakeCalls();
    // Must stop here on fewer than four, as end() - 4 would then lie before the start of the list.
    ASSERT_GE(awake.size(), 4u) << way.name;
    awake.erase(awake.begin(), awake.end() - 4);
    // Sorted by execution order: b has -1, a and d have 0, c has 1. The tie goes to tree order, so
    // a on the lamp comes before d on the shade.
    EXPECT_EQ(awake, (std::vector<std::string>{"b.Awake", "a.Awake", "d.Awake", "c.Awake"})) << way.name;
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class CountingSystem : public EngineSystem {
 public:
  int inputs = 0;
  void OnInput() override { ++inputs; }
};

class SpawningSystem : public EngineSystem {
 public:
  explicit SpawningSystem(Runtime& runtime) : runtime_(runtime) {}
  // Twenty additions in one call would make a vector grow and move its storage, so a walk that
  // held iterators or references into it would be left with dangling ones.
  void OnInput() override {
    // Services join the runtime on first use, which may be inside another system's step.
    for (int i = 0; i < 20; ++i) runtime_.AddSystem<CountingSystem>();
  }

 private:
  Runtime& runtime_;
};

TEST(RuntimeSystemsTest, ASystemMayAddSystemsWhileTheFrameWalksThem) {
  Runtime runtime;
  // The runtime is passed twice in effect: it owns the call, and as the argument it is the
  // reference the system keeps for adding others later.
  runtime.AddSystem<SpawningSystem>(runtime);
  runtime.Step();
  ASSERT_NE(runtime.GetSystem<CountingSystem>(), nullptr);
  EXPECT_EQ(runtime.GetSystem<CountingSystem>()->inputs, 1);  // added this frame, run in this walk
}

}  // namespace
}  // namespace engine
