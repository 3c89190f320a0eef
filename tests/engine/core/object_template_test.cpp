// Object templates: built through the component registry, copied by Instantiate, clear errors.
#include "engine/core/object_template.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"

namespace engine {
namespace {

// The tests follow a template from JSON text to live objects. The registry links a type name to a
// class, Parse uses it to build a prototype that belongs to no scene, and Instantiate copies the
// prototype into the runtime, where callbacks begin. This component shows both stages: id is
// filled while parsing, and awake turns true when a copy wakes. Bad text ends at the parse with a
// TemplateError.
class ItemInfo : public Behaviour {
 public:
  int id = 0;
  bool awake = false;
  // A missing "ID" gives 0. One of the wrong type makes value() throw, which has to reach the
  // caller of Parse as a TemplateError with "bad field" in it.
  void ReadFields(const nlohmann::json& fields) override {
    Behaviour::ReadFields(fields);
    id = fields.value("ID", 0);
  }
  void Awake() override { awake = true; }
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override { registry.Register<ItemInfo>("ItemInfo"); }
  ComponentRegistry registry;
  Runtime runtime;
};

// The mirrored x scale and the inactive child are values a copy could easily lose; the first test
// looks for both.
constexpr const char* kLamp = R"({
  "name": "Lamp", "tag": "Item", "layer": 3,
  "transform": {"position": [1, 2, 0], "scale": [-1, 1, 1]},
  "components": [{"type": "ItemInfo", "ID": 412}],
  "children": [{"name": "Glow", "active": false, "transform": {"euler": [0, 0, 45]}}]
})";

TEST_F(TemplateTest, BuildsAPrototypeThatGetsNoCallbacksUntilCopied) {
  auto lamp = ObjectTemplate::Parse(kLamp, registry);
  GameObject& proto = lamp->root();
  EXPECT_EQ(proto.scene(), nullptr);
  EXPECT_EQ(proto.tag(), "Item");
  EXPECT_EQ(proto.layer(), 3);
  auto* info = proto.GetComponent<ItemInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->id, 412);
  EXPECT_FALSE(info->awake);
  Transform* glow = proto.transform().Find("Glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->gameObject().activeSelf());
  EXPECT_NEAR(glow->localEulerAngles().z, 45, 1e-3);

  // A field written on the prototype is carried by every later copy.
  info->id = 99;
  GameObject& copy = runtime.Instantiate(proto);
  EXPECT_EQ(copy.name(), "Lamp(Clone)");
  EXPECT_TRUE(copy.GetComponent<ItemInfo>()->awake);
  EXPECT_EQ(copy.GetComponent<ItemInfo>()->id, 99);
  EXPECT_FLOAT_EQ(copy.transform().localScale().x, -1);
  EXPECT_FALSE(copy.transform().Find("Glow")->gameObject().activeInHierarchy());
}

TEST_F(TemplateTest, MalformedTemplatesAreClearErrors) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"{not json", "not valid JSON"},
      {R"({"name": "A", "components": [{"type": "Nope"}]})", "unknown component \"Nope\""},
      {R"({"name": "A", "components": [{"ID": 1}]})", "no \"type\""},
      {R"({"name": "A", "transform": {"position": "here"}})", "position"},
      {R"({"name": "A", "children": {}})", "\"children\" must be an array"},
      {R"({"name": "A", "components": [{"type": "ItemInfo", "ID": "x"}]})", "bad field"},
  };
  for (const auto& c : cases) {
    // Just TemplateError is caught, so an error of another type fails the test. If Parse accepts
    // the text, the failure is noted and the loop goes on to the next row.
    try {
      ObjectTemplate::Parse(c.text, registry);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const TemplateError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace engine
