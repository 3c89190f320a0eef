// The type index behind GetComponent and the finders: base and derived classes, interfaces beside
// Component, components added, removed, destroyed and on inactive objects, copies, systems; and the
// same answers with the index switched off.
#include "engine/core/component_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

// The cases ask for components and systems by class, base and interface and compare the addresses
// they get with those of the objects they added. Kitten is a Cat, and Cat is both an Animal and a
// Touchable; Touchable has no link to Component, so finding it takes a cast across the class tree.
// The fixture's parameter sets the index switch before each case. That switch outlives the
// fixture, so it is turned on again afterwards for whatever test runs next.
class Touchable {
 public:
  virtual ~Touchable() = default;
  virtual std::string Feel() const = 0;
};

class Animal : public Behaviour {};
class Cat : public Animal, public Touchable {
 public:
  std::string Feel() const override { return "soft"; }
};
class Kitten final : public Cat {};
class Stone : public Component {};

class System : public EngineSystem {};
class LateSystem final : public System {};

// Every case runs with the index on and again off: the answers must not change.
class ComponentKindTest : public ::testing::TestWithParam<bool> {
 protected:
  // The runtime member is built before this runs, so the switch governs the lookups of a case but
  // not the construction of its runtime.
  void SetUp() override { caches::SetEnabled(GetParam()); }
  void TearDown() override { caches::SetEnabled(true); }
  Runtime runtime;
};

// The object holds its Transform first, then Stone, Kitten and Cat in the order of adding. Asking
// for Cat therefore gives the Kitten first and two matches in all, and asking for Component gives
// four, led by the Transform.
TEST_P(ComponentKindTest, GetComponentFindsTheClassItsBasesAndItsInterfacesInTheObjectsOrder) {
  GameObject& go = runtime.CreateObject("pet");
  Stone& stone = go.AddComponent<Stone>();
  Kitten& kitten = go.AddComponent<Kitten>();
  Cat& cat = go.AddComponent<Cat>();
  struct Case {
    const char* asked;
    const void* found;
    const void* expected;
    std::size_t all;
    std::size_t expectedAll;
  };
  // Addresses are compared as void pointers. Touchable is Cat's second base and lies at another
  // address inside the Kitten, so its row needs the cast to Touchable before the pointer loses its
  // type.
  const Case cases[] = {
      {"Kitten", go.GetComponent<Kitten>(), &kitten, go.GetComponents<Kitten>().size(), 1},
      {"Cat", go.GetComponent<Cat>(), &kitten, go.GetComponents<Cat>().size(), 2},
      {"Animal", go.GetComponent<Animal>(), &kitten, go.GetComponents<Animal>().size(), 2},
      {"Behaviour", go.GetComponent<Behaviour>(), &kitten, go.GetComponents<Behaviour>().size(), 2},
      {"Touchable", go.GetComponent<Touchable>(), static_cast<Touchable*>(&kitten),
       go.GetComponents<Touchable>().size(), 2},
      {"Stone", go.GetComponent<Stone>(), &stone, go.GetComponents<Stone>().size(), 1},
      {"Component", go.GetComponent<Component>(), &go.transform(), go.GetComponents<Component>().size(), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(c.found, c.expected);
    EXPECT_EQ(c.all, c.expectedAll);
  }
  EXPECT_EQ(go.GetComponents<Cat>()[1], &cat);
  EXPECT_EQ(go.GetComponent<Touchable>()->Feel(), "soft");
  EXPECT_EQ(go.GetComponent<Transform>(), &go.transform());
  EXPECT_EQ(runtime.CreateObject("empty").GetComponent<Animal>(), nullptr);
}

TEST_P(ComponentKindTest, AComponentOfAClassAskedBeforeIsFoundWhenAddedLaterAndLostWhenSwept) {
  GameObject& go = runtime.CreateObject("pet");
  EXPECT_EQ(go.GetComponent<Cat>(), nullptr);  // the answer for Cat is learnt on a Transform
  Cat& cat = go.AddComponent<Cat>();
  EXPECT_EQ(go.GetComponent<Cat>(), &cat);
  EXPECT_EQ(go.GetComponent<Animal>(), &cat);
  runtime.Destroy(cat);
  EXPECT_EQ(go.GetComponent<Cat>(), &cat) << "found until the end of the frame";
  EXPECT_EQ(runtime.FindObjectOfType<Cat>(), nullptr) << "finders skip it at once";
  runtime.Step();
  EXPECT_EQ(go.GetComponent<Animal>(), nullptr);
  // Up to here this case has met Cat just as an exact class. A Kitten added now must still answer
  // for it, and the earlier empty answers must not stick.
  Kitten& kitten = go.AddComponent<Kitten>();
  EXPECT_EQ(go.GetComponent<Cat>(), &kitten);
}

TEST_P(ComponentKindTest, FindersSkipInactiveAndDestroyedObjectsWhileGetComponentStillSeesInactiveOnes) {
  GameObject& hidden = runtime.CreateObject("hidden");
  Cat& hiddenCat = hidden.AddComponent<Cat>();
  hidden.SetActive(false);
  GameObject& gone = runtime.CreateObject("gone");
  gone.AddComponent<Kitten>();
  GameObject& here = runtime.CreateObject("here");
  Kitten& kitten = here.AddComponent<Kitten>();
  // No frame runs after this, so the object is still unswept when the finders are asked. Both it
  // and the hidden one were made before "here", so a finder that failed to skip either would
  // return the wrong component first.
  runtime.Destroy(gone);
  EXPECT_EQ(hidden.GetComponent<Animal>(), &hiddenCat);
  EXPECT_EQ(runtime.FindObjectOfType<Animal>(), &kitten);
  EXPECT_EQ(runtime.FindObjectsOfType<Cat>(), std::vector<Cat*>{&kitten});
  hidden.SetActive(true);
  // Once active again, the hidden cat comes first, because results follow the order in which the
  // objects were made.
  EXPECT_EQ(runtime.FindObjectsOfType<Cat>(), (std::vector<Cat*>{&hiddenCat, &kitten}));
}

TEST_P(ComponentKindTest, CopiesAndTheirChildrenAnswerAsTheirOriginals) {
  GameObject& original = runtime.CreateObject("basket");
  original.AddComponent<Kitten>();
  runtime.CreateObject("toy", &original.transform()).AddComponent<Stone>();
  GameObject& copy = runtime.Instantiate(original);
  ASSERT_NE(copy.GetComponent<Touchable>(), nullptr);
  EXPECT_EQ(copy.GetComponent<Touchable>()->Feel(), "soft");
  EXPECT_NE(copy.GetComponent<Kitten>(), original.GetComponent<Kitten>());
  EXPECT_NE(copy.GetComponentInChildren<Stone>(), nullptr);
  // The Kitten is the one Behaviour in the copied tree; Stone and the Transforms are plain
  // Components.
  EXPECT_EQ(copy.GetComponentsInChildren<Behaviour>().size(), 1u);
}

TEST_P(ComponentKindTest, SystemsAreFoundByTheirClassAndBaseAlsoWhenAddedAfterAnAsk) {
  // Asking first makes "none" the known answer for System, which must give way once a derived
  // system is added.
  EXPECT_EQ(runtime.GetSystem<System>(), nullptr);
  auto& late = runtime.AddSystem<LateSystem>();
  EXPECT_EQ(runtime.GetSystem<System>(), &late);
  EXPECT_EQ(runtime.GetSystem<LateSystem>(), &late);
}

// The suffix names the run: "Indexed" for true, "Cast" for false.
INSTANTIATE_TEST_SUITE_P(IndexOnAndOff, ComponentKindTest, ::testing::Bool(),
                         [](const auto& run) { return run.param ? "Indexed" : "Cast"; });

}  // namespace
}  // namespace engine
