// The creator's feature tabs.
#include "game/pet/creator/feature_tabs.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/pet/creator/pet_customization.h"
#include "game/pet/creator/pet_customization_stylist.h"
#include "game/pet/look/pet_look_readers.h"

namespace game {
namespace {

// Switches between feature sections, colours the tab of the shown one and tints the visible part
// icons like the pet's head. The tab arguments, sections and tabs share one index, so their orders
// must match. Choosing a tab changes the sections first and tints afterwards, while the tab
// colours are refreshed separately on each Update.
bool Shown(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy();
}

void Label(const engine::Ref<engine::Text>& label, const char* key) {
  if (engine::Text* text = label.Get()) text->SetText(CurrentLanguage::Table().getString(key));
}

}  // namespace

void SeccionesMascota::Start() {
  Label(nombreLabel, "label_pet_name");
  Label(placeHolderNombreLabel, "label_tap_change_name");
  Label(generoNombreLabel, "label_pet_gender");
  for (std::size_t i = 0; i < sections.size(); ++i)
    if (engine::GameObject* section = sections[i].Get()) section->SetActive(i == 0);
  // Tabs already assigned are kept; an empty place is looked up by a tag counted from 1, so index
  // 0 takes "baseTab1".
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (!tabs[i]) tabs[i] = engine::Runtime::Current()->FindWithTag("baseTab" + std::to_string(i + 1));
}

void SeccionesMascota::CheckTabs() {
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    engine::GameObject* tab = tabs[i].Get();
    engine::Image* image = tab ? tab->GetComponent<engine::Image>() : nullptr;
    // The colour follows what is really visible, so a section switched elsewhere or hidden with
    // its parent is reflected too. A missing section counts as hidden.
    if (image) image->SetColor(Shown(sections[i]) ? baseColorEnabled : baseColorDisabled);
  }
}

void SeccionesMascota::SeccionesControllerEnable(std::string_view parteCorporal) {
  const auto found = std::find(kFeatureTabArguments.begin(), kFeatureTabArguments.end(), parteCorporal);
  // An unknown argument leaves the sections and icons as they are. "ojos" is at index 2 and opens
  // the third section.
  if (found == kFeatureTabArguments.end()) return;
  const std::size_t chosen = static_cast<std::size_t>(found - kFeatureTabArguments.begin());
  for (std::size_t i = 0; i < sections.size(); ++i)
    if (engine::GameObject* section = sections[i].Get()) section->SetActive(i == chosen);
  // Tinting has to follow the switch, because TintShownIcons passes over icons that are not active
  // yet.
  if (enEstilista) {
    CambiaColorIconos();
  } else {
    CambiaColorIconosCreator();
  }
}

void SeccionesMascota::CambiaColorIconosCreator() {
  customCreator = engine::FindObjectOfType<PetCustomization>();
  PetCustomization* creator = customCreator.Get();
  LeerMascota* reader = creator ? creator->preview.Get() : nullptr;
  // Any missing link on the way to the head gives null, and the icons keep their colours.
  engine::SpriteRenderer* head = reader ? reader->reader.links.petHead.Get() : nullptr;
  if (head) TintShownIcons(head->color());
}

void SeccionesMascota::CambiaColorIconos() {
  custom = engine::FindObjectOfType<PetCustomizationStylist>();
  PetCustomizationStylist* stylist = custom.Get();
  engine::SpriteRenderer* head = stylist ? stylist->figure.petHead.Get() : nullptr;
  if (head) TintShownIcons(head->color());
}

void SeccionesMascota::TintShownIcons(engine::Color colour, bool anyListed) {
  // An empty list stops the tint in both modes, since none_of is true for an empty range.
  if (anyListed ? secciones.empty() : std::none_of(secciones.begin(), secciones.end(), Shown)) return;
  for (engine::GameObject* icon : engine::Runtime::Current()->FindGameObjectsWithTag(kItemIconTag)) {
    if (!icon->activeInHierarchy()) continue;
    if (auto* image = icon->GetComponent<engine::Image>()) image->SetColor(colour);
  }
}

}  // namespace game
