// Services offered by scenes: found by interface from the caller's scene outward, gone with their
// component, missing ones logged once.
#include "engine/core/scene_services.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

class Counter {
 public:
  static constexpr std::string_view kServiceName = "counter";
  virtual ~Counter() = default;
  virtual int Count() = 0;
};

class Greeter {
 public:
  static constexpr std::string_view kServiceName = "greeter";
  virtual ~Greeter() = default;
  virtual int Greet() = 0;
};

// One component may serve several interfaces.
class CountingGreeter : public Behaviour, public Counter, public Greeter {
 public:
  int value = 0;
  int Count() override { return ++value; }
  int Greet() override { return 100 + value; }
};

class Caller : public Behaviour {};

class SceneServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.RegisterScene("House", [](Scene& scene) {
      auto& provider = scene.CreateObject("Managers").AddComponent<CountingGreeter>();
      OfferService<Counter>(provider);
      OfferService<Greeter>(provider);
      scene.CreateObject("Pet").AddComponent<Caller>();
    });
    runtime.RegisterScene("City", [](Scene& scene) { scene.CreateObject("Map").AddComponent<Caller>(); });
  }
  Caller& CallerIn() { return *runtime.FindObjectOfType<Caller>(); }
  Runtime runtime;
};

TEST_F(SceneServicesTest, ACallerFindsEachInterfaceItsSceneOffers) {
  runtime.LoadScene("House");
  runtime.Step();
  Counter* counter = FindService<Counter>(CallerIn());
  Greeter* greeter = FindService<Greeter>(CallerIn());
  ASSERT_NE(counter, nullptr);
  ASSERT_NE(greeter, nullptr);
  EXPECT_EQ(counter->Count(), 1);
  EXPECT_EQ(greeter->Greet(), 101);  // the same component behind both
}

TEST_F(SceneServicesTest, ASceneWithoutTheServiceGetsNoneAndLogsItOnce) {
  runtime.LoadScene("City");
  runtime.Step();
  LogCapture log;
  EXPECT_EQ(FindService<Counter>(CallerIn()), nullptr);
  EXPECT_EQ(FindService<Counter>(CallerIn()), nullptr);
  EXPECT_EQ(log.Count("scene \"City\" has no counter service"), 1);
}

TEST_F(SceneServicesTest, TheServiceGoesWithItsComponentAndItsScene) {
  runtime.LoadScene("House");
  runtime.Step();
  auto* provider = runtime.FindObjectOfType<CountingGreeter>();
  Destroy(*provider);
  EXPECT_EQ(FindService<Counter>(CallerIn()), nullptr);  // gone from the Destroy call on

  runtime.LoadScene("House");
  runtime.Step();
  EXPECT_NE(FindService<Counter>(CallerIn()), nullptr);  // the new scene offers its own
  runtime.LoadScene("City");
  runtime.Step();
  LogCapture quiet;
  EXPECT_EQ(FindService<Counter>(CallerIn()), nullptr);  // nothing left of the house
}

TEST_F(SceneServicesTest, KeptObjectsAndTheActiveSceneServeEachOther) {
  auto& kept = runtime.CreateObject("Sounds");
  runtime.DontDestroyOnLoad(kept);
  auto& keptProvider = kept.AddComponent<CountingGreeter>();
  OfferService<Greeter>(keptProvider);
  runtime.LoadScene("House");
  runtime.Step();
  // The house's own greeter is nearer than the kept one; the kept caller reaches the active scene.
  auto* houseProvider = runtime.FindObjectOfType<CountingGreeter>() == &keptProvider
                            ? nullptr
                            : runtime.FindObjectOfType<CountingGreeter>();
  ASSERT_NE(houseProvider, nullptr);
  auto& keptCaller = kept.AddComponent<Caller>();
  EXPECT_EQ(FindService<Counter>(keptCaller), static_cast<Counter*>(houseProvider));
  EXPECT_EQ(FindService<Greeter>(keptCaller), static_cast<Greeter*>(&keptProvider));
  EXPECT_EQ(FindService<Greeter>(CallerIn()), static_cast<Greeter*>(houseProvider));

  runtime.LoadScene("City");
  runtime.Step();
  EXPECT_EQ(FindService<Greeter>(CallerIn()), static_cast<Greeter*>(&keptProvider));
}

TEST_F(SceneServicesTest, AWithdrawnOrReplacedServiceIsNoLongerFound) {
  runtime.LoadScene("House");
  runtime.Step();
  Scene& house = runtime.ActiveScene();
  auto& other = house.CreateObject("Other").AddComponent<CountingGreeter>();
  other.value = 50;
  OfferService<Counter>(other);
  EXPECT_EQ(FindService<Counter>(CallerIn())->Count(), 51);
  house.services().Withdraw<Counter>();
  LogCapture quiet;
  EXPECT_EQ(FindService<Counter>(CallerIn()), nullptr);
}

}  // namespace
}  // namespace engine
