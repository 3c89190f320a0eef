// Input field editing: letters are checked against the content type and the limit one by one.
#include "engine/ui/input_field.h"

#include <nlohmann/json.hpp>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/text/utf8.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

bool IsAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool IsLetter(char32_t c) {
  // From 0xC0 upwards everything but the multiplication and division signs passes, so accented and
  // non-Latin letters are taken without a character table.
  return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}
// Capitals lie 32 below their small letters in both ranges; 0xDF and 0xFF have no capital at that
// distance and stay as they are.
char32_t Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1 letters
  return c;
}
char32_t Lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

}  // namespace

// The cut is made on decoded letters, so it cannot split a multi-byte character. Content type
// rules are not applied to text set from code.
void InputField::SetTextWithoutNotify(std::string text) {
  std::u32string letters = text::DecodeUtf8(text);
  if (characterLimit_ > 0 && static_cast<int>(letters.size()) > characterLimit_)
    letters.resize(characterLimit_);
  text_ = text::EncodeUtf8(letters);
  UpdateLabel();
}

void InputField::SetText(std::string text) {
  const std::string before = text_;
  SetTextWithoutNotify(std::move(text));
  if (text_ != before) onValueChanged_.Invoke(text_);
}

// Setting the text again applies the new limit at once; the change event goes out only if
// something was cut off.
void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  SetText(text_);
}

// Text already present is kept unchecked; the label is redrawn because passwords show as stars.
void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  UpdateLabel();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  // Typed angle brackets are letters, not markup.
  if (text) text->SetSupportRichText(false);
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  UpdateLabel();
}

// `before` is the text so far, and the letter is judged as if added at its end, the only place
// where typing happens.
bool InputField::Accepts(char32_t c, const std::u32string& before) const {
  if (c < 0x20 || c == 0x7F) return false;
  switch (contentType_) {
    case ContentType::kStandard:
    case ContentType::kPassword:
      return true;
    case ContentType::kName:
      // No leading or double spaces.
      if (c == U' ') return !before.empty() && before.back() != U' ';
      if (c == U'\'') return !before.empty() && before.back() != U'\'' && before.back() != U' ';
      return IsLetter(c);
    case ContentType::kEmailAddress:
      return IsAsciiLetter(c) || (c >= U'0' && c <= U'9') ||
             std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
    case ContentType::kIntegerNumber:
      // A minus fits only in first place: "-5" can be typed, "5-" cannot.
      return (c >= U'0' && c <= U'9') || (c == U'-' && before.empty());
  }
  return false;
}

// Edits a decoded copy and writes it back once, so a batch sends at most one change event: "ab"
// followed by a backspace reports just "a" in an empty standard field.
void InputField::ProcessTyping(std::string_view typed) {
  if (!focused_ || typed.empty()) return;
  std::u32string letters = text::DecodeUtf8(text_);
  const std::string before = text_;
  bool ended = false;
  for (char32_t c : text::DecodeUtf8(typed)) {
    // Handled before Accepts, which refuses control characters.
    if (c == U'\b') {
      if (!letters.empty()) letters.pop_back();
      continue;
    }
    if (c == U'\n' || c == U'\r') {
      ended = true;
      // Whatever was typed after the line end in the same batch is dropped.
      break;
    }
    // Goes on rather than stopping, so a later backspace or line end in the batch still works when
    // the field is full.
    if (characterLimit_ > 0 && static_cast<int>(letters.size()) >= characterLimit_) continue;
    if (!Accepts(c, letters)) continue;
    if (contentType_ == ContentType::kName) {
      // Each word starts with a capital and goes on in small letters.
      const bool wordStart = letters.empty() || letters.back() == U' ';
      // Typing "mary ANN" gives "Mary Ann"; an apostrophe does not start a word.
      c = wordStart ? Upper(c) : Lower(c);
    }
    letters.push_back(c);
  }
  text_ = text::EncodeUtf8(letters);
  UpdateLabel();
  // Sent before the edit ends, so listeners learn of the last change before the end-of-edit event.
  if (text_ != before) onValueChanged_.Invoke(text_);
  if (ended) {
    // Focus is dropped before the selection is cleared, so a following OnDeselect finds nothing to
    // end and the event is not sent twice.
    DeactivateInputField();
    // The selection is cleared only if it is still this object, since a listener may have selected
    // another one.
    if (auto* events = EventSystem::current(); events && events->currentSelectedGameObject() == object_)
      events->SetSelectedGameObject(nullptr);
  }
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  InputSystem::SetTextInputActive(true);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls this again returns at once.
  focused_ = false;
  InputSystem::SetTextInputActive(false);
  onEndEdit_.Invoke(text_);
}

// Lets a click resume editing in a field that is still selected but was deactivated by code.
void InputField::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  ActivateInputField();
}

void InputField::Update() {
  if (focused_) ProcessTyping(Input::inputString());
}

// A field disabled during editing also releases text input and sends its end-of-edit event.
void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent_.Get()) {
    if (contentType_ == ContentType::kPassword) {
      // One star per letter, not per byte.
      label->SetText(std::string(text::DecodeUtf8(text_).size(), '*'));
    } else {
      label->SetText(text_);
    }
  }
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::VisitFields(FieldVisitor& visit) {
  Selectable::VisitFields(visit);
  // Stored directly, without SetCharacterLimit, so loading neither cuts the text nor sends events;
  // Start brings the label up to date.
  visit("characterLimit", SetField<int>([this](int limit) { characterLimit_ = std::max(0, limit); }));
  visit("contentType", SetField<std::string>([this](const std::string& t) {
          contentType_ = t == "Password"        ? ContentType::kPassword
                         : t == "Name"          ? ContentType::kName
                         : t == "EmailAddress"  ? ContentType::kEmailAddress
                         : t == "IntegerNumber" ? ContentType::kIntegerNumber
                                                : ContentType::kStandard;
        }));
  visit("text", text_);
}

// The label and placeholder are looked up in the map so that a cloned field works on its own
// copies.
void InputField::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  textComponent_ = map.Remap(textComponent_);
  placeholder_ = map.Remap(placeholder_);
}

}  // namespace engine
