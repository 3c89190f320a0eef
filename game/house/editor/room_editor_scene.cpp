/*
 * Assembles the room editor on a canvas that already holds the inventory bars: it clears leftover
 * drag state, adds the movers and slot drag components, then builds the zones, care tools, notices
 * and item tools and wires them to those components. The bars are looked up by name, so they have
 * to exist before BuildRoomEditor runs. Parts are connected by storing references in the
 * components, which is why a component is added before the builder that fills it. The two movers
 * and the care tools' holder are returned for the inventory modes to switch.
 */
#include "game/house/editor/room_editor_scene.h"

#include <functional>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/house/editor/chest_panel_parts.h"
#include "game/house/editor/closet_slot_drags.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/custom_items_ui_controller.h"
#include "game/house/editor/custom_layer.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/item_data_care.h"
#include "game/house/editor/properties_panel_scene.h"
#include "game/house/editor/slot_drag_road.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gifting.h"
#include "game/shop/selling.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using ui::Place;

// A hidden panel with a close button that hides it and the dimming image.
GameObject& ClosablePanel(Transform& canvas, const std::string& name, GetGifts& gifts, float w = 760,
                          float h = 420) {
  GameObject& panel = ui::MakePanel(canvas, name, Place::At(0.5f, 0.5f, w, h));
  auto& image =
      ui::MakeImage(panel.transform(), "CloseButton", Place::At(1, 1, 80, 80, -40, -40), "UI/ButtonClose");
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  // The listener keeps Refs and tests both, so the panel and the mailbox may disappear
  // independently. Hiding the panel alone would leave the dimming image over the scene.
  engine::Ref<GameObject> shown = &panel;
  engine::Ref<GetGifts> mailbox = &gifts;
  button.onClick().AddListener([shown, mailbox] {
    if (GameObject* p = shown.Get()) p->SetActive(false);
    if (GetGifts* g = mailbox.Get()) g->SwitchImagenBloqueadora(false);
  });
  return panel;
}

// The text starts empty, so the caller has to keep the reference to fill it later, as BuildNotices
// does with textoMascotaComiendo.
engine::Text& PanelText(GameObject& panel, const std::string& name, float y, int size = 40) {
  return ui::MakeText(panel.transform(), name, Place::At(0.5f, 0.5f, 640, 120, 0, y), "", size);
}

void BuildZones(Transform& canvas, Selling& selling) {
  // The order is a contract with BarIndex in the slot drag code: 0 is the bag, 1 the closet, 2 the
  // pantry. A bar that is not on the canvas is skipped and its array elements stay unset, without
  // shifting the others.
  const char* bars[] = {"Inventory Panel", "Closet Inventory Panel", "Food Inventory Panel"};
  for (int bar = 0; bar < 3; ++bar) {
    Transform* panel = canvas.Find(bars[bar]);
    if (!panel) continue;
    auto& till = ui::MakeImage(*panel, "CashRegister", Place::At(0, 0, 66, 66, 36, 300), "UI/CashRegister");
    auto& gift = ui::MakeImage(*panel, "GiftBox", Place::At(1, 0, 66, 66, -36, 300), "UI/GiftBox");
    // Drops are judged by the pointer's position and not by what lies under it, so the two
    // pictures are kept out of raycasts and cannot take a press meant for the bar.
    till.SetRaycastTarget(false);
    gift.SetRaycastTarget(false);
    selling.registerCashMachine[bar] = &till.gameObject();
    selling.giftingBoxes[bar] = &gift.gameObject();
    // The recycling box has no picture of its own; it shares the object of the cash register.
    selling.recyclingBox[bar] = &till.gameObject();
  }
}

void BuildNotices(Transform& canvas, GetGifts& gifts, DragDropFood& food) {
  GameObject& eating = ClosablePanel(canvas, "PanelMascotaComiendo", gifts);
  food.panelMascotaComiendo = &eating;
  food.textoMascotaComiendo = &PanelText(eating, "Text", 0);
  auto& picture = ui::MakeImage(canvas, "ImagenParaPopUp", Place::Fill(), {}, engine::Color(0, 0, 0, 0.3f));
  picture.gameObject().SetActive(false);
  // Later siblings are drawn on top, and the dimming picture was made after the panel. Taking over
  // the panel's index puts it just beneath: with the panel at 7 and the picture at 8, they end as
  // picture 7, panel 8.
  picture.gameObject().transform().SetSiblingIndex(eating.transform().GetSiblingIndex());
  food.imagenParaPopUp = &picture.gameObject();
}

engine::ParticleSystem& CareParticles(engine::Scene& scene, const std::string& name,
                                      std::string_view sprite) {
  auto& object = scene.CreateObject(name);
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  // Nothing is emitted until a care tool starts the system. At 8 particles a second living 1.2
  // seconds each, about ten are visible at once.
  particles.playOnAwake = false;
  particles.startLifetime = 1.2f;
  particles.startSpeed = 1.5f;
  particles.startSize = 0.35f;
  particles.rateOverTime = 8;
  particles.spreadAngle = 40;
  // In world space, particles already released stay on their own path when the emitter is moved.
  particles.simulationSpace = engine::ParticleSystem::Space::kWorld;
  particles.sprite = engine::Pictures::LoadSprite(sprite);
  return particles;
}

// The tools stand on the pantry's panel, above its slots, so the care mode shows them with it.
GameObject& BuildCareTools(engine::Scene& scene, Transform& canvas) {
  // A scene without the pantry bar still gets the tools, on a panel placed directly on the canvas;
  // its place is then counted from the bottom right corner of the canvas.
  Transform* pantry = canvas.Find("Food Inventory Panel");
  GameObject& panel =
      pantry ? ui::MakePanel(*pantry, "PetCarePanel", Place::At(1, 1, 290, 150, -150, 320), "UI/Panel", false)
             : ui::MakePanel(canvas, "PetCarePanel", Place::At(1, 0, 290, 150, -150, 700));
  engine::ParticleSystem& hearts = CareParticles(scene, "HeartParticles", "UI/Heart");
  engine::ParticleSystem& bubbles = CareParticles(scene, "BubbleParticles", "UI/Soap");
  const std::pair<const char*, const char*> tools[] = {{"manita", "UI/PettingHand"}, {"jabon", "UI/Soap"}};
  // Centres at -70 and 70 leave 10 between the two holders of 130, and the pair spans -135 to 135
  // inside the panel's width of 290.
  float x = -70;
  for (const auto& [kind, sprite] : tools) {
    GameObject& holder =
        ui::MakeElement(panel.transform(), std::string(kind) + "Slot", Place::At(0.5f, 0.5f, 130, 130, x, 0));
    // The literal is wrapped in a string so that the text is compared; two plain character
    // pointers would compare addresses.
    auto& image = ui::MakeImage(holder.transform(), kind == std::string("manita") ? "Manita" : "Jabon",
                                Place::At(0.5f, 0.5f, 120, 120), sprite);
    auto& tool = image.gameObject().AddComponent<ItemDataCare>();
    tool.tipoDeItem = kind;
    tool.picture = image.sprite();
    // Both tools share the same two particle systems, so a change made to one system through
    // either tool shows in the other as well.
    tool.parti_corazon = &hearts;
    tool.parti_burbujas = &bubbles;
    x += 140;
  }
  return panel;
}

// A picture button that runs one of the item tools on the selected item.
engine::Image& ToolButton(Transform& parent, const std::string& name, const Place& place,
                          std::string_view sprite, CustomLayer& tools, void (CustomLayer::*operation)()) {
  // Returns the picture and not the button, because the layer tools keep the picture of their
  // arrows. The operation is a member pointer, called only if the tools still exist at the click.
  engine::Image& image = ui::MakeImage(parent, name, place, sprite);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  engine::Ref<CustomLayer> self(&tools);
  button.onClick().AddListener([self, operation] {
    if (CustomLayer* t = self.Get()) (t->*operation)();
  });
  return image;
}

void BuildScalePanel(Transform& canvas, CustomLayer& tools) {
  Transform* found = canvas.Find("PanelDeformation");
  GameObject* deformation = found ? &found->gameObject() : nullptr;
  if (!deformation) deformation = &ui::MakePanel(canvas, "PanelDeformation", Place::At(0.5f, 0.5f, 760, 100));
  Transform& panel = deformation->transform();
  // A panel found in the scene may have another size, so it is set in both cases: the places of
  // the buttons and the slider below are laid out for 420 by 260.
  if (auto* rect = panel.gameObject().GetComponent<engine::RectTransform>()) rect->SetSizeDelta({420, 260});
  const std::pair<const char*, void (CustomLayer::*)()> presets[] = {{"ScaleX1", &CustomLayer::ScaleX1},
                                                                     {"ScaleX15", &CustomLayer::ScaleX15},
                                                                     {"ScaleX2", &CustomLayer::ScaleX2}};
  const char* labels[] = {"x1", "x1.5", "x2"};
  float x = -150;
  for (int i = 0; i < 3; ++i) {
    engine::Image& image = ToolButton(panel, presets[i].first, Place::At(0.5f, 1, 90, 90, x, -60),
                                      "UI/ButtonRound", tools, presets[i].second);
    ui::MakeText(image.transform(), "Text", Place::Fill(), labels[i], 32).SetRaycastTarget(false);
    x += 100;
  }
  // After the loop x is 150, so this becomes the fourth button of the row at -150, -50, 50 and
  // 150. With a width of 90 the row reaches 195 to either side, inside the panel's 210.
  ToolButton(panel, "InvertButton", Place::At(0.5f, 1, 90, 90, x, -60), "UI/ArrowLeft", tools,
             &CustomLayer::InvertScale);
  GameObject& sliderObject = ui::MakeElement(panel, "ScaleSlider", Place::At(0.5f, 0, 360, 60, 0, 60));
  ui::MakeImage(sliderObject.transform(), "Background", Place::Fill(), "UI/ProgressBarBack")
      .SetRaycastTarget(false);
  auto& slider = sliderObject.AddComponent<engine::Slider>();
  slider.SetRange(0.5f, 2);
  // The starting value is set silently, so that building the panel does not count as the player
  // scaling an item.
  slider.SetValueWithoutNotify(1);
  engine::Image& handle =
      ui::MakeImage(sliderObject.transform(), "Handle", Place::At(0, 0.5f, 50, 50), "UI/ButtonRound");
  slider.SetHandleRect(handle.gameObject().GetComponent<engine::RectTransform>());
  sliderObject.SetTag("scalingSlider");
  tools.sliderEscala = &slider;
  tools.panelDeformation = deformation;
  // Hidden only after everything is wired; the scale button's listener shows it again through
  // panelDeformation.
  deformation->SetActive(false);
}

CustomLayer& BuildItemTools(Transform& canvas, GameObject& managers) {
  auto& tools = managers.AddComponent<CustomLayer>();
  tools.plusButton = engine::Pictures::LoadSprite("UI/ArrowUp");
  tools.lessButton = engine::Pictures::LoadSprite("UI/ArrowDown");
  tools.plusDisabledButton = tools.lessDisabledButton = engine::Pictures::LoadSprite("UI/Lock");
  GameObject& layer = ui::MakePanel(canvas, "PanelLayer", Place::At(0, 0, 130, 330));
  tools.panelLayer = &layer;
  tools.increaseLayerImage =
      &ToolButton(layer.transform(), "IncreaseLayer", Place::At(0.5f, 1, 100, 100, 0, -60), "UI/ArrowUp",
                  tools, &CustomLayer::IncreaseItemLayer);
  tools.currentItemLayerText =
      &ui::MakeText(layer.transform(), "CurrentLayerText", Place::At(0.5f, 0.5f, 120, 80), "0", 40);
  tools.currentItemLayerText->SetRaycastTarget(false);
  tools.decreaseLayerImage =
      &ToolButton(layer.transform(), "DecreaseLayer", Place::At(0.5f, 0, 100, 100, 0, 60), "UI/ArrowDown",
                  tools, &CustomLayer::DecreaseItemLayer);
  // Built by hand and not with ToolButton, because its click opens a panel instead of running a
  // CustomLayer operation.
  engine::Image& scale = ui::MakeImage(canvas, "ScaleButton", Place::At(0, 0, 100, 100), "UI/ZoomIn");
  auto& scaleButton = scale.gameObject().AddComponent<engine::Button>();
  scaleButton.SetTargetGraphic(&scale);
  engine::Ref<CustomLayer> self(&tools);
  scaleButton.onClick().AddListener([self] {
    if (CustomLayer* t = self.Get()) {
      if (GameObject* panel = t->panelDeformation.Get()) panel->SetActive(true);
    }
  });
  tools.scaleButton = &scale.gameObject();
  scale.gameObject().SetActive(false);
  BuildScalePanel(canvas, tools);
  return tools;
}

}  // namespace

// The GameManager state outlasts a scene, so an item held or a drag running when the last scene
// ended would otherwise block or misdirect the first drag here. Two fields are written out after
// the reset, so their start does not depend on the defaults of InsertionState.
void ResetHandOverForHouseStart() {
  GameManager& gm = GameManager::Current();
  gm.insertion = InsertionState{};
  gm.insertion.fishOverFishAreaID = kNoItem;
  gm.insertion.typeOfInsertion = "";
  gm.estaArrastrando = false;
  gm.giftingActivado = false;
}

RoomEditorParts BuildRoomEditor(engine::Scene& scene, Transform& canvas, GameObject& managers,
                                GetGifts& gifts) {
  // Comes first, so that no component added below starts with the previous scene's state.
  ResetHandOverForHouseStart();
  GameObject& movers = scene.CreateObject("EditorMovers");
  auto& roomItems = movers.AddComponent<DragDropScript>();
  auto& food = movers.AddComponent<DragDropFood>();
  movers.AddComponent<EditorSlotDrags>();
  movers.AddComponent<ClosetSlotDrags>();
  movers.AddComponent<WornPiecePainting>();
  auto& selling = managers.AddComponent<Selling>();
  auto& gifting = managers.AddComponent<Gifting>();
  BuildZones(canvas, selling);
  GameObject& tools = BuildCareTools(scene, canvas);
  BuildSellPanels(canvas, selling, gifts.imagenBloqueadora);
  BuildNotices(canvas, gifts, food);
  BuildItemNeededPanel(canvas, gifting, gifts);
  // The inner call runs first and creates the CustomLayer that the properties panel then fills
  // with its bar, rotation panel and dial.
  BuildPropertiesPanel(canvas, BuildItemTools(canvas, managers));
  BuildInsertionPanel(canvas, managers);
  // Without a DataValues component on the managers the scene simply gets no chest panel.
  if (auto* values = managers.GetComponent<DataValues>()) BuildChestPanel(scene, canvas, managers, *values);
  return {roomItems, food, tools};
}

}  // namespace game
