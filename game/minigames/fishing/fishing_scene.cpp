// The fishing spot's scene: a pet-only house scene with the pet on a jetty holding its rod over the
// water, the hook and its line, the tap alert, the instructions and escape panels and the way back.
#include "game/minigames/fishing/fishing_scene.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/line_renderer.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/world/motions.h"
#include "game/house/scenes/house_scenes.h"
#include "game/minigames/fishing/fishing.h"
#include "game/minigames/popup_order.h"
#include "game/minigames/template_loading.h"
#include "game/pet/life/interactuable_pet_controller.h"

namespace game {
namespace {

using ui::Place;

constexpr int kFishingRoom = 145;
constexpr engine::Vector3 kPetPlace{-1.55f, -0.95f, 0};
// Used for the hook and for the point it is drawn back to. Fishing::ActivaFishing writes the same
// numbers as a local position, so the two places have to change together.
constexpr engine::Vector3 kHookRest{-0.6684214f, 0.09504688f, 0};
constexpr float kWaterLine = -1.35f;

engine::GameObject& Picture(engine::Scene& scene, std::string name, std::string_view sprite,
                            engine::Vector3 at, int order) {
  engine::GameObject& object = scene.CreateObject(std::move(name));
  auto& picture = object.AddComponent<engine::SpriteRenderer>();
  picture.SetSprite(engine::Pictures::LoadSprite(sprite));
  picture.SetSortingOrder(order);
  object.transform().SetPosition(at);
  return object;
}

// The callback is a plain function pointer, so the lambdas passed in must capture nothing. They
// receive the spot as an argument, and only if the Ref still yields one.
void OnTap(engine::Button& button, Fishing& spot, void (*call)(Fishing&)) {
  engine::Ref<Fishing> ref = &spot;
  button.onClick().AddListener([ref, call] {
    if (Fishing* f = ref.Get()) call(*f);
  });
}

void BuildWaterAndRod(engine::Scene& scene, Fishing& spot) {
  engine::GameObject& water = Picture(scene, "Agua", "Minigames/Fishing/Water", {1.3f, -3.2f, 0}, 2);
  // At unit scale the area's top lies at -3.2 + 0.05 + 1.85 = -1.3, just above kWaterLine, and its
  // left edge at 1.3 - 1.7 = -0.4. The resting hook at x -0.67 is thus outside until a cast
  // carries it to the right.
  auto& area = water.AddComponent<engine::BoxCollider2D>();
  area.SetSize({3.4f, 3.7f});
  area.SetOffset({0, 0.05f});
  // As a trigger the water does not push the hook away; it only raises the hook's
  // OnTriggerEnter2D, which ends the flight.
  area.SetIsTrigger(true);
  Picture(scene, "Muelle", "Minigames/Fishing/Jetty", {-1.7f, -2.2f, 0}, 3);
  Picture(scene, "Cana", "Minigames/Fishing/Rod", {-0.95f, 0, 0}, 70);
  // An object without a picture that marks where FollowLine starts the line.
  engine::GameObject& tip = scene.CreateObject("PuntaCana");
  tip.transform().SetPosition({-0.56f, 0.9f, 0});
  spot.puntaCana = &tip;
  engine::GameObject& rest = scene.CreateObject("AnzueloStartPos");
  rest.transform().SetPosition(kHookRest);
  engine::GameObject& line = scene.CreateObject("HiloCana");
  auto& renderer = line.AddComponent<engine::LineRenderer>();
  renderer.startWidth = renderer.endWidth = 0.03f;
  // One below the rod's 70, so the line ranks behind the rod.
  renderer.SetSortingOrder(69);
  spot.HiloCana = &line;
  spot.HiloCanaR = &renderer;
  // The hook comes from a template and is loaded last, after the rod's tip and the line are wired.
  // If it cannot be loaded, spot.anzuelo stays empty and FollowLine leaves the line alone.
  const auto hook = LoadMinigameTemplate("Minigames/Fishing/Hook");
  if (!hook) return;
  engine::GameObject& copy = scene.runtime().Instantiate(hook->root());
  copy.transform().SetPosition(kHookRest);
  // The template cannot know this scene's water height or rest point, so both are filled in on the
  // copy.
  if (auto* bob = copy.GetComponent<Flotacion>()) bob->tempVal = kWaterLine;
  if (auto* cast = copy.GetComponent<LanzarAnzuelo>()) cast->anzueloStartPos = &rest;
  // Fishing::Start takes the LanzarAnzuelo from this object, so it must be set before Start runs.
  spot.anzuelo = &copy;
}

// Captions start empty. Fishing fills the instructions and the escape text when it needs them, and
// raycasts are off so the text takes no taps.
engine::Text& Caption(engine::Transform& parent, std::string name, const Place& place, int size) {
  engine::Text& text = ui::MakeText(parent, std::move(name), place, "", size);
  text.SetRaycastTarget(false);
  return text;
}

void BuildPanels(engine::Transform& canvas, Fishing& spot) {
  // Covers the whole canvas and starts hidden. Fishing shows it together with the instructions or
  // the escape panel, and its active state is also what TapAllowed checks.
  engine::Image& block = ui::MakeImage(canvas, "ImgBloqueadoraFishing", Place::Fill(), {},
                                       engine::Color(0.2f, 0.15f, 0.25f, 0.45f));
  block.gameObject().SetActive(false);
  spot.imgBloqueadoraFishing = &block.gameObject();
  engine::Image& alert = ui::MakeImage(canvas, "TapAlert", Place::At(0.5f, 0.5f, 300, 300, 200, 380),
                                       "Minigames/Fishing/TapAlert");
  alert.SetRaycastTarget(false);
  alert.gameObject().SetActive(false);
  spot.tapAlert = &alert.gameObject();

  engine::GameObject& how = ui::MakePanel(canvas, "PanelInstrucciones", Place::At(0.5f, 0.5f, 860, 760));
  ui::MakeImage(how.transform(), "Icon", Place::At(0.5f, 1, 160, 160, 0, -130), "Minigames/Fishing/Hook")
      .SetRaycastTarget(false);
  spot.instrucciones1 =
      &Caption(how.transform(), "Instrucciones1", Place::At(0.5f, 0.5f, 760, 150, 0, 40), 40);
  spot.instrucciones2 =
      &Caption(how.transform(), "Instrucciones2", Place::At(0.5f, 0.5f, 760, 150, 0, -120), 40);
  engine::Image& close = ui::MakeImage(how.transform(), "CerrarInstrucciones",
                                       Place::At(1, 1, 110, 110, -40, -40), "UI/ButtonClose");
  OnTap(close.gameObject().AddComponent<engine::Button>(), spot,
        [](Fishing& f) { f.EstadoPanelInstrucciones(false); });
  spot.panelInstrucciones = &how;

  engine::GameObject& gone = ui::MakePanel(canvas, "PanelPezEscapo", Place::At(0.5f, 0.5f, 820, 560));
  spot.seFuePezText = &Caption(gone.transform(), "SeFuePezText", Place::At(0.5f, 0.5f, 720, 200, 0, 40), 44);
  engine::Image& shut = ui::MakeImage(gone.transform(), "CerrarPezEscapo",
                                      Place::At(1, 1, 110, 110, -40, -40), "UI/ButtonClose");
  OnTap(shut.gameObject().AddComponent<engine::Button>(), spot,
        [](Fishing& f) { f.EstadoPanelPezEscape(false); });
  spot.panelPezEscapo = &gone;

  // Fishing::Start shows this panel when the catch list is rejected. No close button is wired to
  // it here, and its text is set at once because Fishing keeps no reference to it.
  engine::GameObject& broken = ui::MakePanel(canvas, "PanelListaRota", Place::At(0.5f, 0.5f, 820, 520));
  Caption(broken.transform(), "ListaRotaText", Place::At(0.5f, 0.5f, 720, 260, 0, 40), 40)
      .SetText(CurrentLanguage::Table().getString("label_fishing_spot_closed"));
  spot.panelListaRota = &broken;
}

void BuildButtons(engine::Transform& canvas, Fishing& spot) {
  engine::Image& info =
      ui::MakeImage(canvas, "BotonInstrucciones", Place::At(1, 1, 130, 130, -110, -1250), "UI/ButtonRound");
  ui::MakeImage(info.transform(), "Icon", Place::At(0.5f, 0.5f, 90, 90), "Minigames/Dig/Info")
      .SetRaycastTarget(false);
  OnTap(info.gameObject().AddComponent<engine::Button>(), spot,
        [](Fishing& f) { f.EstadoPanelInstrucciones(true); });
  // Placed 150 units below the info button; at a height of 130 each, that leaves a gap of 20.
  engine::Image& cancel =
      ui::MakeImage(canvas, "BotonCancelar", Place::At(1, 1, 130, 130, -110, -1400), "UI/ButtonRound");
  ui::MakeImage(cancel.transform(), "Icon", Place::At(0.5f, 0.5f, 90, 90), "UI/City").SetRaycastTarget(false);
  auto& button = cancel.gameObject().AddComponent<engine::Button>();
  button.SetInteractable(false);  // usable from 1 s in
  OnTap(button, spot, [](Fishing& f) { f.Cancelar(); });
  // ActivaFishing enables the button through this reference.
  spot.botonCancelar = &button;
}

}  // namespace

// The house scene has to come first, because the surfaces, the pet and the canvas are then looked
// up in it. The Fishing component comes before the builders, which fill its fields.
void BuildFishingScene(engine::Scene& scene) {
  static const HouseScene house{
      std::string(scenes::kFishing), kFishingRoom,     {HouseKind::kPetOnly, "Backgrounds/Fishing"},
      "House/WallpaperPet",          "House/FloorPet", false};
  BuildHouseScene(scene, house);
  // Both surfaces are looked up by name and switched off, and a name that is not found is skipped.
  for (const char* surface : {"RoomWallpaper", "RoomFloor"})
    if (engine::GameObject* found = scene.runtime().Find(surface)) found->SetActive(false);
  // The pet stands on the jetty, still, at its minigame size.
  if (auto* pet = scene.runtime().FindObjectOfType<InteractuablePetController>()) {
    pet->enMinijuego = true;
    // Multiplies the scale the pet already has instead of setting a fixed one: a scale of 1
    // becomes 0.6, and 1.5 becomes 0.9.
    pet->transform().SetLocalScale(pet->transform().localScale() * 0.6f);
    pet->transform().SetPosition(kPetPlace);
    // A kinematic body is not moved by gravity or forces, so the pet stays at kPetPlace.
    if (auto* body = pet->gameObject().GetComponent<engine::Rigidbody2D>())
      body->SetBodyType(engine::RigidbodyType2D::kKinematic);
  }
  engine::GameObject& managers = scene.CreateObject("FishingManager");
  auto& spot = managers.AddComponent<Fishing>();
  BuildWaterAndRod(scene, spot);
  if (engine::GameObject* canvas = scene.runtime().FindWithTag("Canvas")) {
    // Counted before this scene adds its widgets, so it is the index of the first one: with five
    // children already on the canvas, the scene's own start at index 5. Counting later would miss
    // some of them.
    const int firstOwn = canvas->transform().childCount();
    BuildButtons(canvas->transform(), spot);
    BuildPanels(canvas->transform(), spot);
    KeepUnderRewardPopup(canvas->transform(), firstOwn);
  }
}

}  // namespace game
