// The help panel: six tabs (decoration, feeding, dressing, planting, selling, gifting), always opened on
// the first; its first closing marks the help as seen. The tip pop-ups of the cash register and the gift
// box. The panel opens by itself a while after a house scene starts until the mark is saved.
#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Runtime;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ScriptManager;

inline constexpr int kHelpTabs = 6;

class Tutorial : public engine::Behaviour {
 public:
  struct Tab {
    engine::Ref<engine::GameObject> panel;  // panelDecoration ...
    engine::Ref<engine::Text> title;        // decorationTitle ...
    engine::Ref<engine::Text> description;  // decorationDescription ...
    engine::Ref<engine::Image> button;      // decoButtonImg ...
  };
  enum TabIndex { kDecoration, kFeeding, kDressing, kPlanting, kSelling, kGifting };

  engine::Ref<engine::GameObject> panelTutorial;
  std::array<Tab, kHelpTabs> tabs;
  engine::Ref<engine::Text> tutorialTitle;
  engine::Color colorVerde = engine::Color::FromBytes(143, 209, 139);
  engine::Color colorBlanco = engine::Color::White();
  engine::Ref<ScriptManager> scriptManager;

  void OnEnable() override;
  void Start() override;

  void ActivaDecoration() { ActivaTab(kDecoration); }
  void ActivaFeeding() { ActivaTab(kFeeding); }
  void ActivaDressing() { ActivaTab(kDressing); }
  void ActivaPlanting() { ActivaTab(kPlanting); }
  void ActivaSelling() { ActivaTab(kSelling); }
  void ActivaGifting() { ActivaTab(kGifting); }
  void AjustaIdioma();
  // The help button: the pet info panel closes, the panel opens on its first tab over the dimming.
  void ActivaTutorial();
  void EstadoPanelTutorial(bool _estado);

 private:
  void ActivaTab(int tab);
};

class DescripcionesTutorial : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panelDescripcion;
  engine::Ref<engine::Image> imagenDescripcion;
  engine::Ref<engine::Text> tituloDescripcion;
  engine::Ref<engine::Text> descripcion;
  std::shared_ptr<engine::Sprite> cajaRegistradora;
  std::shared_ptr<engine::Sprite> cajaRegalo;

  void MuestraDescripcionRegisterMachine();
  void MuestraDescripcionGiftingBox();
  void DesactivaPanelDescripcion();

 private:
  void Muestra(const std::shared_ptr<engine::Sprite>& picture, const char* title, const char* text);
};

// The house start-up's automatic opening: 5 s after the scene started, while the help was never closed
// and no guided tour runs, the panel opens with the dimming and the mayor.
class HelpPanelOpener : public engine::Behaviour {
 public:
  static constexpr float kDelay = 5.0f;
  engine::Ref<engine::GameObject> panelTutorial;

  // After the house start-up has read the save's mark.
  void Start() override;
  void ActivaPanelTutorial();
  // The automatic opening is still to come in this scene.
  bool Due() const { return due_; }

 private:
  bool due_ = false;
};

// The guided tour runs, or the help panel shows or is still to open by itself: a tip of the scene
// waits until none of them is on the screen.
bool GuideOnScreenOrDue(engine::Runtime& runtime);

}  // namespace game
