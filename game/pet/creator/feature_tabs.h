// The tab bar of the creator and the stylist: one feature section shown at a time, its tab highlighted,
// the name and gender labels in the player's language, and the shown part icons tinted with the pet's
// head colour (the creator's preview or the stylist's figure).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

class PetCustomization;
class PetCustomizationStylist;

// The tab buttons' arguments in tab order ("baseTab1" to "baseTab7").
inline constexpr std::array<std::string_view, 7> kFeatureTabArguments{"cabeza", "orejas", "ojos",  "cejas",
                                                                      "nariz",  "boca",   "patron"};
inline constexpr std::string_view kItemIconTag = "ItemIcon";

class SeccionesMascota : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> secciones;
  // In tab order: head, ears, eyes, brows, nose, mouth, pattern.
  std::array<engine::Ref<engine::GameObject>, 7> sections;
  std::array<engine::Ref<engine::GameObject>, 7> tabs;
  engine::Ref<engine::Text> nombreLabel, placeHolderNombreLabel, generoNombreLabel;
  engine::Ref<PetCustomization> customCreator;
  engine::Ref<PetCustomizationStylist> custom;
  bool enEstilista = false;  // the stylist's screen: the icons take the stylist figure's head colour
  engine::Color baseColorEnabled{0.682f, 0.588f, 0.537f, 1};
  engine::Color baseColorDisabled{1, 1, 1, 1};

  void Start() override;
  void Update() override { CheckTabs(); }

  void SeccionesControllerEnable(std::string_view parteCorporal);
  void CheckTabs();
  void CambiaColorIconosCreator();
  void CambiaColorIconos();
  // Gives every shown part icon the colour, when a section of `secciones` is shown (or, with
  // `anyListed`, when the list has any section at all).
  void TintShownIcons(engine::Color colour, bool anyListed = false);
};

}  // namespace game
