#include "game/house/editor/room_editor_scene.h"

#include <functional>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/house/editor/drag_drop_food.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/item_data_care.h"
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
  engine::Ref<GameObject> shown = &panel;
  engine::Ref<GetGifts> mailbox = &gifts;
  button.onClick().AddListener([shown, mailbox] {
    if (GameObject* p = shown.Get()) p->SetActive(false);
    if (GetGifts* g = mailbox.Get()) g->SwitchImagenBloqueadora(false);
  });
  return panel;
}

engine::Text& PanelText(GameObject& panel, const std::string& name, float y, int size = 40) {
  return ui::MakeText(panel.transform(), name, Place::At(0.5f, 0.5f, 640, 120, 0, y), "", size);
}

void BuildZones(Transform& canvas, Selling& selling) {
  const char* bars[] = {"Inventory Panel", "Closet Inventory Panel", "Food Inventory Panel"};
  for (int bar = 0; bar < 3; ++bar) {
    Transform* panel = canvas.Find(bars[bar]);
    if (!panel) continue;
    auto& till = ui::MakeImage(*panel, "CashRegister", Place::At(0, 0, 66, 66, 36, 300), "UI/CashRegister");
    auto& gift = ui::MakeImage(*panel, "GiftBox", Place::At(1, 0, 66, 66, -36, 300), "UI/GiftBox");
    till.SetRaycastTarget(false);
    gift.SetRaycastTarget(false);
    selling.registerCashMachine[bar] = &till.gameObject();
    selling.giftingBoxes[bar] = &gift.gameObject();
    selling.recyclingBox[bar] = &till.gameObject();
  }
}

void BuildSellPanels(Transform& canvas, Selling& selling, GetGifts& gifts) {
  selling.ImagenBloqueadora = gifts.imagenBloqueadora;
  GameObject& sell = ClosablePanel(canvas, "PanelVender", gifts);
  selling.PanelVender = &sell;
  selling.nombreDelItemAVender = &PanelText(sell, "NombreItem", 110);
  selling.iconoItemAVender =
      &ui::MakeImage(sell.transform(), "IconoItem", Place::At(0.5f, 0.5f, 160, 160, 0, -10));
  selling.cantidadAVenderText = &PanelText(sell, "Cantidad", -140);
  GameObject& refusal = ClosablePanel(canvas, "PanelNoPuedeVender", gifts);
  selling.PanelNoPuedeVender = &refusal;
  selling.ProhibidoVenderText = &PanelText(refusal, "ProhibidoVenderText", 110);
  selling.IconoItemProhibido =
      &ui::MakeImage(refusal.transform(), "IconoItemProhibido", Place::At(0.5f, 0.5f, 160, 160, 0, -60));
}

void BuildNotices(Transform& canvas, GetGifts& gifts, DragDropFood& food, Gifting& gifting) {
  GameObject& notAllowed = ClosablePanel(canvas, "PanelProhibidoItem", gifts);
  PanelText(notAllowed, "Titulo", 120, 48);
  PanelText(notAllowed, "Text", -20);
  GameObject& eating = ClosablePanel(canvas, "PanelMascotaComiendo", gifts);
  food.panelMascotaComiendo = &eating;
  food.textoMascotaComiendo = &PanelText(eating, "Text", 0);
  auto& picture = ui::MakeImage(canvas, "ImagenParaPopUp", Place::Fill(), {}, engine::Color(0, 0, 0, 0.3f));
  picture.gameObject().SetActive(false);
  picture.gameObject().transform().SetSiblingIndex(eating.transform().GetSiblingIndex());
  food.imagenParaPopUp = &picture.gameObject();
  GameObject& quantity = ClosablePanel(canvas, "PanelCantidadRegalo", gifts);
  PanelText(quantity, "Cantidad", 0).SetText("1");
  gifting.panelCantidad = &quantity;
}

engine::ParticleSystem& CareParticles(engine::Scene& scene, const std::string& name,
                                      std::string_view sprite) {
  auto& object = scene.CreateObject(name);
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  particles.playOnAwake = false;
  particles.startLifetime = 1.2f;
  particles.startSpeed = 1.5f;
  particles.startSize = 0.35f;
  particles.rateOverTime = 8;
  particles.spreadAngle = 40;
  particles.simulationSpace = engine::ParticleSystem::Space::kWorld;
  particles.sprite = engine::Pictures::LoadSprite(sprite);
  return particles;
}

// The tools stand on the pantry's panel, above its slots, so the care mode shows them with it.
GameObject& BuildCareTools(engine::Scene& scene, Transform& canvas) {
  Transform* pantry = canvas.Find("Food Inventory Panel");
  GameObject& panel =
      pantry ? ui::MakePanel(*pantry, "PetCarePanel", Place::At(1, 1, 290, 150, -150, 320), "UI/Panel", false)
             : ui::MakePanel(canvas, "PetCarePanel", Place::At(1, 0, 290, 150, -150, 700));
  engine::ParticleSystem& hearts = CareParticles(scene, "HeartParticles", "UI/Heart");
  engine::ParticleSystem& bubbles = CareParticles(scene, "BubbleParticles", "UI/Soap");
  const std::pair<const char*, const char*> tools[] = {{"manita", "UI/PettingHand"}, {"jabon", "UI/Soap"}};
  float x = -70;
  for (const auto& [kind, sprite] : tools) {
    GameObject& holder =
        ui::MakeElement(panel.transform(), std::string(kind) + "Slot", Place::At(0.5f, 0.5f, 130, 130, x, 0));
    auto& image = ui::MakeImage(holder.transform(), kind == std::string("manita") ? "Manita" : "Jabon",
                                Place::At(0.5f, 0.5f, 120, 120), sprite);
    auto& tool = image.gameObject().AddComponent<ItemDataCare>();
    tool.tipoDeItem = kind;
    tool.picture = image.sprite();
    tool.parti_corazon = &hearts;
    tool.parti_burbujas = &bubbles;
    x += 140;
  }
  return panel;
}

}  // namespace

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
  ResetHandOverForHouseStart();
  GameObject& movers = scene.CreateObject("EditorMovers");
  auto& roomItems = movers.AddComponent<DragDropScript>();
  auto& food = movers.AddComponent<DragDropFood>();
  auto& selling = managers.AddComponent<Selling>();
  auto& gifting = managers.AddComponent<Gifting>();
  BuildZones(canvas, selling);
  GameObject& tools = BuildCareTools(scene, canvas);
  BuildSellPanels(canvas, selling, gifts);
  BuildNotices(canvas, gifts, food, gifting);
  return {roomItems, food, tools};
}

}  // namespace game
