// Field tables: each member kind converts what fits and keeps its value, with one log line, for what does
// not; components read their base's table and their own from a template without throwing.
#include "engine/core/field_table.h"

#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/object_template.h"

namespace engine {
namespace {

// One member of every kind, each with a value a read must either replace or keep.
struct Probe {
  bool flag = false;
  int count = 7;
  float speed = 1.5f;
  std::string word = "kept";
  std::vector<int> numbers{1, 2};
  std::vector<std::string> words{"a"};
  Vector2 place{1, 2};
  Color tint{0.1f, 0.2f, 0.3f, 0.4f};

  // One table serves both directions: FieldReader writes through these references and MemberText
  // reads them, so a test sets and checks a member by the same key.
  void VisitFields(FieldVisitor& visit) {
    visit("flag", flag);
    visit("count", count);
    visit("speed", speed);
    visit("word", word);
    visit("numbers", numbers);
    visit("words", words);
    visit("place", place);
    visit("tint", tint);
  }
};

// Writes the member under one key as text, to compare with a table of expected values.
class MemberText final : public FieldVisitor {
 public:
  // The key is copied into a string, so the object does not depend on the storage behind the
  // caller's view.
  explicit MemberText(std::string_view key) : key_(key) {}
  std::string text() const { return out_.str(); }

  // Spelled out as words, because a stream would print a bool as 1 or 0.
  void operator()(std::string_view key, bool& m) override { Note(key, m ? "true" : "false"); }
  void operator()(std::string_view key, int& m) override { Note(key, m); }
  void operator()(std::string_view key, float& m) override { Note(key, m); }
  // The quotes make an empty string visible as '', distinct from the empty text left when no key
  // matched.
  void operator()(std::string_view key, std::string& m) override { Note(key, "'" + m + "'"); }
  void operator()(std::string_view key, std::vector<int>& m) override { NoteList(key, m); }
  void operator()(std::string_view key, std::vector<std::string>& m) override { NoteList(key, m); }
  void operator()(std::string_view key, Vector2& m) override {
    if (key == key_) out_ << "(" << m.x << " " << m.y << ")";
  }
  void operator()(std::string_view key, Color& m) override {
    if (key == key_) out_ << "(" << m.r << " " << m.g << " " << m.b << " " << m.a << ")";
  }
  // An own parse has no member behind it to print; the override is there because the visitor
  // interface asks for it.
  void operator()(std::string_view, const FieldParse&) override {}

 private:
  template <class T>
  void Note(std::string_view key, const T& value) {
    if (key == key_) out_ << value;
  }
  template <class T>
  void NoteList(std::string_view key, const std::vector<T>& list) {
    if (key != key_) return;
    out_ << "[";
    // The space goes before each element but the first, so {4, 5} becomes [4 5] and an empty list
    // becomes [].
    for (std::size_t i = 0; i < list.size(); ++i) out_ << (i ? " " : "") << list[i];
    out_ << "]";
  }
  std::string key_;
  std::ostringstream out_;
};

// The probe is taken by non-const reference because VisitFields hands out writable members, though
// MemberText changes none of them. A key that is not in the table gives an empty text.
std::string TextOf(Probe& probe, std::string_view key) {
  MemberText text(key);
  probe.VisitFields(text);
  return text.text();
}

TEST(FieldTableTest, EachKindTakesWhatFitsAndKeepsItsValueForWhatDoesNot) {
  struct Case {
    const char* key;
    const char* value;  // JSON
    const char* after;  // the member as text after the read
    bool refused;
  };
  // The rows mark the borders of each conversion. 3.0 fits an int because it has no fraction, 2.5
  // does not; 3000000000 is above the largest 32-bit int, 2147483647, and 1e300 is beyond a float.
  // One bad element refuses a whole list, so [4, "x"] leaves [1 2] and not [4]. A place needs two
  // numbers and ignores a third; a tint needs three and takes alpha 1 when the fourth is absent.
  const Case cases[] = {
      {"flag", "true", "true", false},
      {"flag", "1", "false", true},
      {"flag", "\"true\"", "false", true},
      {"count", "42", "42", false},
      {"count", "-3", "-3", false},
      {"count", "3.0", "3", false},
      {"count", "2.5", "7", true},
      {"count", "3000000000", "7", true},
      {"count", "-3000000000", "7", true},
      {"count", "true", "7", true},
      {"count", "\"4\"", "7", true},
      {"speed", "0.25", "0.25", false},
      {"speed", "2", "2", false},
      {"speed", "1e300", "1.5", true},
      {"speed", "null", "1.5", true},
      {"word", "\"hi\"", "'hi'", false},
      {"word", "\"\"", "''", false},
      {"word", "5", "'kept'", true},
      {"numbers", "[4, 5]", "[4 5]", false},
      {"numbers", "[]", "[]", false},
      {"numbers", "[4, \"x\"]", "[1 2]", true},
      {"numbers", "4", "[1 2]", true},
      {"words", "[\"x\", \"y\"]", "[x y]", false},
      {"words", "[\"x\", 1]", "[a]", true},
      {"place", "[3, 4]", "(3 4)", false},
      {"place", "[3, 4, 5]", "(3 4)", false},
      {"place", "[3]", "(1 2)", true},
      {"place", "[3, \"a\"]", "(1 2)", true},
      {"place", "{\"x\": 3}", "(1 2)", true},
      {"tint", "[0.5, 0.25, 0, 0.75]", "(0.5 0.25 0 0.75)", false},
      {"tint", "[1, 0, 0]", "(1 0 0 1)", false},
      {"tint", "[1, 0]", "(0.1 0.2 0.3 0.4)", true},
      {"tint", "[1, 0, \"a\"]", "(0.1 0.2 0.3 0.4)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    // A new probe for each row, so that a refused value is compared with the defaults and not with
    // what an earlier row wrote.
    Probe probe;
    // Capturing starts before the reader exists, so a line logged while it is built would count as
    // well.
    LogCapture log;
    // The library reads a list of pairs whose first part is a string as an object, so this is
    // {key: value} with one entry.
    const nlohmann::json fields{{c.key, nlohmann::json::parse(c.value)}};
    FieldReader reader(fields, "Probe on \"Box\"");
    probe.VisitFields(reader);
    EXPECT_EQ(TextOf(probe, c.key), c.after);
    if (c.refused) {
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_NE(log.Lines()[0].find(std::string("Probe on \"Box\": field \"") + c.key + "\""),
                std::string::npos)
          << log.Lines()[0];
    } else {
      EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    }
  }
}

TEST(FieldTableTest, MissingKeysAndOtherKeysLeaveEveryMemberAsItWas) {
  Probe probe;
  LogCapture log;
  // Neither key is in the probe's table. The table asks for its own keys, so extra ones in the
  // JSON go by without a log line.
  const nlohmann::json fields{{"type", "Probe"}, {"unknown", 1}};
  FieldReader reader(fields, "Probe");
  probe.VisitFields(reader);
  Probe untouched;
  for (const char* key : {"flag", "count", "speed", "word", "numbers", "words", "place", "tint"})
    EXPECT_EQ(TextOf(probe, key), TextOf(untouched, key)) << key;
  EXPECT_TRUE(log.Lines().empty());
}

// The probe visits eight members, yet the log must hold one line: the complaint is about the
// fields as a whole and is not repeated for each member.
TEST(FieldTableTest, FieldsThatAreNotAnObjectAreOneLineAndReadNothing) {
  Probe probe;
  LogCapture log;
  const nlohmann::json fields = nlohmann::json::array({1, 2});
  FieldReader reader(fields, "Probe");
  probe.VisitFields(reader);
  EXPECT_EQ(probe.count, 7);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("not a JSON object"), std::string::npos);
}

TEST(FieldTableTest, OwnParsesRunOnlyWhenPresentAndTheirRefusalsAreLoggedNotThrown) {
  int calls = 0;
  // Returning false is how a parse refuses a value. The 3 under "mode" is no string, so it is
  // counted as a call and then logged as refused.
  const FieldParse counting = [&calls](const nlohmann::json& value) {
    ++calls;
    return value.is_string();
  };
  // An inline object read with value(), as a physics material is, meets a string where a number goes.
  const FieldParse inner = [](const nlohmann::json& value) { return value.value("friction", 0.0f) > 0; };
  LogCapture log;
  const nlohmann::json fields{{"mode", 3}, {"material", {{"friction", "high"}}}};
  FieldReader reader(fields, "Probe");
  reader("absent", counting);
  EXPECT_EQ(calls, 0);
  reader("mode", counting);
  EXPECT_EQ(calls, 1);
  // value() throws a type error when the key is there with the wrong type; its default covers just
  // a missing key. The reader has to catch that and log it like a parse that returned false.
  EXPECT_NO_THROW(reader("material", inner));
  EXPECT_EQ(log.Count("field \"mode\" cannot take 3"), 1);
  EXPECT_EQ(log.Count("field \"material\""), 1);
}

TEST(FieldTableTest, ASetterEntryGetsTheConvertedValueOnlyWhenItFits) {
  std::vector<int> set;
  // SetField puts the type check in front of the setter, so the lambda sees ints and needs no
  // check of its own. The string "4" is not converted, and the list ends with the single 4.
  const FieldParse entry = SetField<int>([&set](int n) { set.push_back(n); });
  LogCapture log;
  const nlohmann::json fields{{"fits", 4}, {"wrong", "4"}};
  FieldReader reader(fields, "Probe");
  reader("fits", entry);
  reader("wrong", entry);
  reader("absent", entry);
  EXPECT_EQ(set, std::vector<int>{4});
  EXPECT_EQ(log.Count("field \"wrong\""), 1);
}

// A base with a table and a kind that adds its own, as the game's components do.
class Mover : public Behaviour {
 public:
  float speed = 1;
  // Each level calls its base first, which is how inherited keys get read. Without the call in
  // NamedMover, "speed" would not be visited, and its bad value would go by without a log line.
  void VisitFields(FieldVisitor& visit) override {
    Behaviour::VisitFields(visit);
    visit("speed", speed);
  }
};
class NamedMover final : public Mover {
 public:
  std::string label;
  void VisitFields(FieldVisitor& visit) override {
    Mover::VisitFields(visit);
    visit("label", label);
  }
};

TEST(FieldTableTest, ATemplateReadsTheBaseTableAndTheKindsOwnAndNamesTheOneThatDoesNotFit) {
  ComponentRegistry registry;
  // The name has to be registered before the parse, which looks up each "type" in this registry.
  registry.Register<NamedMover>("NamedMover");
  LogCapture log;
  auto lamp = ObjectTemplate::Parse(
      R"({"name": "Lamp", "components": [
            {"type": "NamedMover", "enabled": false, "speed": "fast", "label": "moth"}]})",
      registry);
  const auto* mover = lamp->root().GetComponent<NamedMover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_FALSE(mover->enabled());
  EXPECT_EQ(mover->speed, 1);
  // "label" comes after the refused "speed" in the table, so this shows that one bad field does
  // not stop the ones behind it.
  EXPECT_EQ(mover->label, "moth");
  EXPECT_EQ(log.Count("NamedMover on \"Lamp\": field \"speed\" cannot take \"fast\""), 1)
      << (log.Lines().empty() ? "" : log.Lines()[0]);
}

}  // namespace
}  // namespace engine
