// Small steps the garment classes share: the pet's face layout, a garment's custom kind, the custom kind
// names of the scene and the drawing order of a child.
#pragma once

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "game/pet/wearables/dressing_tools.h"

namespace game {

struct FaceLayout {
  bool anatomy2 = false;     // DataInicialization.Anatomy2: the second face layout
  bool specialEyes = false;  // SAVEDATA.SLMUKOjos of the loaded save
};
// The layout of the scene's pet; both false without the house data.
FaceLayout PetFaceLayout();

// The custom kind and content text of `garment`, none for a plain one.
std::optional<WornCustomText> CustomTextOf(const engine::GameObject& garment);
// The scene's names of the custom shirt and wig kinds (DataValues), or the built-in ones.
std::string CustomShirtKind();
std::string CustomWigKind();

class Inventario;

// A worn garment going back to the closet: with its content text through `customAdd` when its custom
// kind is `kind`, else as a plain item.
using CustomClosetAdd = void (Inventario::*)(int, const std::string&, const std::string&, bool);
void SendBackKeepingText(const engine::GameObject& worn, Inventario& closet, const std::string& kind,
                         CustomClosetAdd customAdd);

// The sprite order of child `index` of `object`, when it has that child and a sprite.
void SetChildOrder(engine::GameObject& object, int index, int order);
engine::GameObject* ChildAt(engine::GameObject& object, int index);

}  // namespace game
