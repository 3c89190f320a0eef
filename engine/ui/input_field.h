// A one-line text entry: typed text while focused, character limit, content types, change and
// end-of-edit events; the label shows the text (stars for passwords) and a placeholder when empty.
#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

class InputField : public Selectable {
 public:
  enum class ContentType { kStandard, kPassword, kName, kEmailAddress, kIntegerNumber };

  const std::string& text() const { return text_; }
  // Cut to the character limit; sends the change event when the text changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // In letters (code points); 0 means no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type);

  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

  bool isFocused() const { return focused_; }
  // Starts editing (also by pressing the field); typed text then reaches it.
  void ActivateInputField();
  // Ends editing and sends the end-of-edit event if it was editing.
  void DeactivateInputField();

  // Applies typed text the way the keyboard sends it: '\b' deletes the last letter, '\n' ends the edit.
  void ProcessTyping(std::string_view typed);

  unsigned PointerEvents() const override { return Selectable::PointerEvents() | kPointerClick; }
  void OnPointerClick(const PointerEventData& data) override;
  void OnSelect() override { ActivateInputField(); }
  void OnDeselect() override { DeactivateInputField(); }
  void Start() override { UpdateLabel(); }
  void Update() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visit) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  bool Accepts(char32_t letter, const std::u32string& before) const;
  void UpdateLabel();

  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::kStandard;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  UiEvent<const std::string&> onValueChanged_;
  UiEvent<const std::string&> onEndEdit_;
  bool focused_ = false;
};

}  // namespace engine
