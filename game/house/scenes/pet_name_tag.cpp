/*
 * Decrypts the stored save once at scene start and shows the pet's name from it; without started
 * services or a stored save, the label keeps its text.
 */
#include "game/house/scenes/pet_name_tag.h"

#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"

namespace game {

void PetNameTag::Start() {
  if (!GameServices::Started()) return;
  const std::string stored = GameServices::Prefs().GetString("SaveData");
  if (stored.empty()) return;
  std::string name;
  try {
    name = ReadSaveJson(DecryptFromHexText(stored, GameSettings::DataKey())).PetName;
  } catch (const std::exception& e) {
    // The error ends here, so the name stays empty and the label is cleared below.
    engine::Log::Error(std::string("the stored save cannot be read: ") + e.what());
  }
  if (engine::Text* shown = label.Get()) {
    shown->SetSupportRichText(false);  // a name is shown as typed, never as markup
    shown->SetText(name);
  }
}

}  // namespace game
