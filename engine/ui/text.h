// A text label in a UI rectangle: size, nine alignments, line spacing, wrapping, best fit, rich text.
#pragma once

#include <memory>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return settings_.fontSize; }
  void SetFontSize(int size) { settings_.fontSize = size; }
  TextAnchor alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor alignment) { settings_.alignment = alignment; }
  // 1 for ordinary text; -1 stacks wrapped lines upward (reversed right-to-left lines read in order).
  float lineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float spacing) { settings_.lineSpacing = spacing; }
  bool supportRichText() const { return settings_.richText; }
  void SetSupportRichText(bool rich) { settings_.richText = rich; }
  bool wrap() const { return settings_.wrap; }
  void SetWrap(bool wrap) { settings_.wrap = wrap; }
  bool resizeTextForBestFit() const { return settings_.bestFit; }
  void SetResizeTextForBestFit(bool bestFit) { settings_.bestFit = bestFit; }
  int resizeTextMinSize() const { return settings_.minSize; }
  int resizeTextMaxSize() const { return settings_.maxSize; }
  void SetResizeTextMinSize(int size) { settings_.minSize = size; }
  void SetResizeTextMaxSize(int size) { settings_.maxSize = size; }

  // The layout in the element's own units (as last drawn, or at one pixel per unit before that).
  const TextLayout& layout();
  int lineCount() { return static_cast<int>(layout().lines.size()); }

  void Emit(const CanvasPass& pass, Frame& frame) override;
  void VisitFields(FieldVisitor& visit) override;

 private:
  const TextLayout& LayoutAt(float pixelScale);

  std::string text_;
  TextSettings settings_;
  // Cache of the last layout and picture, rebuilt when anything they depend on changes.
  std::string laidText_;
  TextSettings laidSettings_;
  Vector2 laidSize_;
  float laidScale_ = 0;
  bool hasLayout_ = false;
  TextLayout layout_;
  std::shared_ptr<Texture> picture_;
  Color pictureColor_;
  bool pictureValid_ = false;
};

}  // namespace engine
