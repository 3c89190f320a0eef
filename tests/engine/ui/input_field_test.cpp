// Input field editing as typed: limits, content types, backspace, return, password display, events.
#include "engine/ui/input_field.h"

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Types into a field frame by frame and compares the stored text, the text shown and the events.
// Tap gives the field focus, without which typed characters do not reach it, and each Type call
// feeds one frame. Changes and ended edits are collected in two lists, so a test also sees how
// often each event came.
class InputFieldTest : public testing::UiFixture {
 protected:
  InputFieldTest() {
    GameObject& go = Element("field", {0, 0}, {300, 60});
    field_ = &go.AddComponent<InputField>();
    GameObject& label = runtime_.CreateObject("Text", &go.transform());
    EnsureRectTransform(label);
    text_ = &label.AddComponent<Text>();
    GameObject& hint = runtime_.CreateObject("Placeholder", &go.transform());
    EnsureRectTransform(hint);
    placeholder_ = &hint.AddComponent<Text>();
    placeholder_->SetText("Name...");
    field_->SetTextComponent(text_);
    field_->SetPlaceholder(placeholder_);
    field_->onValueChanged().AddListener([&](const std::string& t) { changes_.push_back(t); });
    field_->onEndEdit().AddListener([&](const std::string& t) { ends_.push_back(t); });
  }
  // An edit may still be open here, and switching a field off ends it. The listeners must go
  // first, because the lists they write to are destroyed ahead of the runtime.
  ~InputFieldTest() override {
    field_->onValueChanged().RemoveAllListeners();
    field_->onEndEdit().RemoveAllListeners();
  }
  InputField* field_ = nullptr;
  Text* text_ = nullptr;
  Text* placeholder_ = nullptr;
  std::vector<std::string> changes_, ends_;
};

struct TypingCase {
  const char* name;
  InputField::ContentType type;
  // Counted in letters, not bytes; 0 means no limit.
  int limit;
  std::vector<std::string> typed;  // one entry per frame
  std::string text;
  std::string shown;
};

class InputFieldTyping : public InputFieldTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(InputFieldTyping, TypedTextEndsUpAsExpected) {
  const TypingCase& c = GetParam();
  field_->SetContentType(c.type);
  field_->SetCharacterLimit(c.limit);
  Tap({270, 480});
  ASSERT_TRUE(field_->isFocused());
  for (const std::string& typed : c.typed) Type(typed);
  EXPECT_EQ(field_->text(), c.text);
  EXPECT_EQ(text_->text(), c.shown);
}

// The limits cut 16 letters to 11 and "ñañu" to 3, though each ñ is two bytes in UTF-8. The name
// type drops the leading spaces and the 9, joins the double space and sets the case of each word.
// The integer type keeps a minus just at the start, so "-12a-3" gives "-123". The password case
// stores what was typed and shows one star per letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputFieldTyping,
    ::testing::Values(
        TypingCase{"limit",
                   InputField::ContentType::kStandard,
                   11,
                   {"abcdefghij", "klmnop"},
                   "abcdefghijk",
                   "abcdefghijk"},
        TypingCase{"limitCountsLetters", InputField::ContentType::kStandard, 3, {"ñañu"}, "ñañ", "ñañ"},
        TypingCase{"backspace", InputField::ContentType::kStandard, 0, {"abc", "\b\b", "Z"}, "aZ", "aZ"},
        TypingCase{"backspaceOnEmpty", InputField::ContentType::kStandard, 0, {"\b\b", "x"}, "x", "x"},
        TypingCase{"password", InputField::ContentType::kPassword, 0, {"sécret"}, "sécret", "******"},
        TypingCase{"name",
                   InputField::ContentType::kName,
                   0,
                   {"  mARIA  de la 9paz"},
                   "Maria De La Paz",
                   "Maria De La Paz"},
        TypingCase{"integer", InputField::ContentType::kIntegerNumber, 0, {"-12a-3"}, "-123", "-123"},
        TypingCase{"markupIsText", InputField::ContentType::kStandard, 0, {"<b>"}, "<b>", "<b>"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(InputFieldTest, ReturnEndsTheEditOnceAndTypingNoLongerReachesIt) {
  Tap({270, 480});
  // Focus alone does not hide it; the first text does.
  EXPECT_TRUE(placeholder_->enabled());
  Type("Ana");
  EXPECT_FALSE(placeholder_->enabled());
  Type("\n");
  EXPECT_FALSE(field_->isFocused());
  Type("xyz");
  EXPECT_EQ(field_->text(), "Ana");
  // One event for the three letters typed in one frame, and none for the return.
  EXPECT_EQ(changes_, (std::vector<std::string>{"Ana"}));
  EXPECT_EQ(ends_, (std::vector<std::string>{"Ana"}));
  EXPECT_EQ(events_->currentSelectedGameObject(), nullptr);
}

TEST_F(InputFieldTest, SetTextCutsToTheLimitAndClearShowsThePlaceholder) {
  field_->SetCharacterLimit(4);
  field_->SetText("abcdefg");
  EXPECT_EQ(field_->text(), "abcd");
  field_->SetText("");
  EXPECT_TRUE(placeholder_->enabled());
  // Setting text from code reports the cut text as a change but, as ends_ shows below, no ended
  // edit.
  EXPECT_EQ(changes_, (std::vector<std::string>{"abcd", ""}));
  field_->SetInteractable(false);
  Tap({270, 480});
  EXPECT_FALSE(field_->isFocused());
  EXPECT_TRUE(ends_.empty());
}

TEST_F(InputFieldTest, SwitchingTheFieldOffEndsTheEdit) {
  Tap({270, 480});
  Type("Bo");
  field_->gameObject().SetActive(false);
  // Checked without running a frame: the edit ends inside SetActive.
  EXPECT_EQ(ends_, (std::vector<std::string>{"Bo"}));
  EXPECT_FALSE(field_->isFocused());
}

}  // namespace
}  // namespace engine
