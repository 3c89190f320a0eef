// A surface look shared by renderers: a colour and an optional texture; renderers copy it on write.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(std::string name, Color color = Color::White()) : name_(std::move(name)), color_(color) {}

  // A material from resources (JSON {"name", "color": "#rrggbb[aa]" | [r, g, b, a], "texture": path});
  // none when missing or malformed (logged).
  static std::shared_ptr<Material> Load(std::string_view path);
  // The same from the JSON bytes of a material asset the caller already holds.
  static std::shared_ptr<Material> FromAsset(std::string_view bytes, std::string_view path);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }

 private:
  std::string name_;
  Color color_ = Color::White();
  std::shared_ptr<Texture> mainTexture_;
};

}  // namespace engine
