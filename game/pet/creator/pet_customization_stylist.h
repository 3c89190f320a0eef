// The stylist screen's component: the part pictures the setters show, the seven section prices and
// their total, the palette and the colour picker panel, gender, name, the clothes button, the panels
// and the way out without saving. Every choice goes at once into the loader's record; only the loader's
// confirm button charges the total and stores it.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/pet/creator/stylist_styles.h"
#include "game/pet/loaders/leer_mascota_stylist.h"
#include "game/pet/loaders/stylist_screen.h"
#include "game/pet/look/pet_figure.h"

namespace game {

class SeccionesMascota;

// The sentence of the confirmation's total in a language, "Total: 120 coins"; none for a language the
// screen has no words for. Arabic comes shaped for display.
std::optional<std::string> TotalSentence(std::string_view language, int total);

class PetCustomizationStylist : public engine::Behaviour, public StylistScreen {
 public:
  // Scene settings.
  engine::Ref<engine::GameObject> panelError;
  engine::Ref<engine::Text> errorText;
  engine::Ref<engine::Button> quitaPrendasBtn;
  std::shared_ptr<engine::Sprite> prendaActivaSprite, prendaInactivaSprite;
  engine::Ref<engine::GameObject> colorPicker;
  engine::Ref<engine::GameObject> panelSalirSinGuardar, panelNombreVacio, panelMascotaConfirmacion,
      imagenBloqueo, panelMonedasInsuficientes;
  engine::Ref<engine::InputField> inputNombreMascota;
  engine::Ref<engine::Text> totalCostoTXT, totalCostoPanelConf, salirSinGuardarText;
  engine::Ref<engine::Image> GeneroMasculino, GeneroFemenino;
  std::shared_ptr<engine::Sprite> GeneroMasculinoActivado, GeneroMasculinoDesactivado, GeneroFemeninoActivado,
      GeneroFemeninoDesactivado;

  // Found when the screen starts.
  engine::Ref<engine::GameObject> Pet;
  engine::Ref<LeerMascotaStylist> leerMascota;
  engine::Ref<SeccionesMascota> seccion;
  // The figure's renderers (cuerpo, the face parts) the setters change.
  PetFigureLinks figure;
  // The button of the one style kept for listed accounts, hidden for the others.
  engine::Ref<engine::GameObject> privilegedEyes;

  std::int32_t totalCosto = 0;
  std::int32_t seccion1 = 0, seccion2 = 0, seccion3 = 0, seccion4 = 0, seccion5 = 0, seccion6 = 0,
               seccion7 = 0;
  std::string NombreMascota;
  bool estadoPrendas = true;
  // The 25 palette colours, in palette order.
  std::array<engine::Color, 25> palette{};

  // Offers the screen to the loader before any start step runs.
  void Awake() override;
  // The part pictures, the gender buttons, the right-brow picture.
  void Start() override;
  // The total and its two labels.
  void Update() override;

  // A part picture by its field name ("eye56x", "mouth23"); none when it did not load.
  std::shared_ptr<engine::Sprite> Picture(std::string_view field) const;
  // The pictures the scene supplies (mouths 1 to 22 and 31 to 38).
  void SetScenePicture(std::string field, std::shared_ptr<engine::Sprite> picture);

  void ChangeColor(const std::string& colorname);
  void AsignarColorCuerpo(engine::Color colour) override;
  void AsignarColorCeja(engine::Color colour);
  void StatusColorPicker(bool estado);
  void RecibirNombreMascota(const std::string& nombre);
  void GeneroMasculinoFunc();
  void GeneroFemeninoFunc();
  void CambiaSpritesGenero();
  void EjecutaEstadoRopa();
  void EstadoPrendasMascota(bool estado);
  void EstadoPanelSalirSinGuardar(bool estado);
  void SalirSinGuardarCambios();
  void CierraPanelEmptyName();
  void DesactivaPanelMonedasInsuficientes();
  void DeclinaNuevaMascota();
  void DesactivaPanelError();

  // The priced part setters, each taking a style name ("head7", "eyebrow27Colorida", "petMouth40").
  void ChangeHead(const std::string& head);
  void ChangeEar(const std::string& ear);
  void ChangeEyebrow(const std::string& eyebrow);
  void ChangeNose(const std::string& nose);
  void ChangeMouth(const std::string& mouth);
  void CambiarPatron(const std::string& patron);
  // The nose back at its normal place and size.
  void NarizNormal();
  // The eye setter ("eyes1" to "eyes20", "eyes22" to "eyes37", "eyes40" to "eyes71"; 71 only for a listed
  // account) and the normal eye placement of the face layout in use.
  void ChangeEyes(const std::string& eyes);
  void OjosNormales();

  // The stylist screen the loader reaches.
  void ShowSavedName(const std::string& name) override;
  std::optional<std::string> AcceptedName() const override;
  int Total() const override { return totalCosto; }
  void PrimeColourPicker(int savedColour) override;
  void ShowNotice(Notice notice) override;

 private:
  void LoadPictures();
  // The figure's renderers, bound on first use (the loader paints through them before this starts).
  PetFigureLinks& Figure();
  void Take(const StylistStyle& style, std::int32_t SAVEDATA::*field, std::int32_t& price);
  void ShowEyes(const StylistStyle& style);
  void ShowGender(bool male);
  SAVEDATA* Record() const;
  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> pictures_;
};

}  // namespace game
