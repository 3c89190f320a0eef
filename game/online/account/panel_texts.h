// What the account panels do with their texts and objects: localised texts by key, the shared layout
// rule for the current language, and showing an object that may be gone.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game::account {

std::string Localised(std::string_view key);
// The label, if any, takes the key's text in the current language.
void Write(const engine::Ref<engine::Text>& label, std::string_view key);
// Right-aligned for Arabic, centred otherwise.
void LayOutForLanguage(engine::Text* label);
void Show(const engine::Ref<engine::GameObject>& object, bool shown);

}  // namespace game::account
