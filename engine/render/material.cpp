// Material loading from the resources' JSON form.
#include "engine/render/material.h"

#include <nlohmann/json.hpp>

#include "engine/text/json.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/render/picture_library.h"
#include "engine/text/color_text.h"

namespace engine {
namespace {
// Writes `out` only on success. Every array element must be a number, even past the fourth, which
// is the last one used; three numbers give an alpha of 1.
bool ReadColor(const nlohmann::json& value, Color& out) {
  if (value.is_array() && value.size() >= 3) {
    for (const auto& v : value)
      if (!v.is_number()) return false;
    out = Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                value.size() > 3 ? value[3].get<float>() : 1.0f);
    return true;
  }
  if (value.is_string()) {
    if (auto parsed = text::ParseHtmlColor(value.get<std::string>())) {
      out = parsed->ToColor();
      return true;
    }
  }
  return false;
}
}  // namespace

std::shared_ptr<Material> Material::Load(std::string_view path) {
  auto data = assets::Resources::Load(path, assets::AssetKind::kMaterial);
  if (!data) return nullptr;
  return FromAsset(data->bytes, path);
}

std::shared_ptr<Material> Material::FromAsset(std::string_view bytes, std::string_view path) {
  // Text that does not parse becomes a null value, so it ends in the same warning as valid JSON of
  // another type.
  nlohmann::json json = engine::text::ParseKeyedJson(bytes).value_or(nlohmann::json());
  if (!json.is_object()) {
    Log::Warning("material \"" + std::string(path) + "\" is not a JSON object");
    return nullptr;
  }
  // The default name is the path's last part: "ui/panel" gives "panel", and a path without a slash
  // is used whole. A "name" string replaces it.
  std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
  if (json.contains("name") && json["name"].is_string()) name = json["name"].get<std::string>();
  auto material = std::make_shared<Material>(name);
  Color color;
  // An unreadable colour is passed over and the material stays white.
  if (json.contains("color") && ReadColor(json["color"], color)) material->SetColor(color);
  if (json.contains("texture") && json["texture"].is_string())
    material->SetMainTexture(Pictures::LoadTexture(json["texture"].get<std::string>()));
  return material;
}

}  // namespace engine
