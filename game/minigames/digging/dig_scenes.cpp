// The dig areas' scenes: pet-only house scenes with 23 plots, four clods, the notices, the area panel
// with the weekly set, the side column, the not-enough panels and, in the shovel areas, the shovel
// choice, the counts, the shop and the information panel.
#include "game/minigames/digging/dig_scenes.h"

#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/ui_kit.h"
#include "game/house/scenes/house_scenes.h"
#include "game/minigames/digging/dig_parts.h"
#include "game/minigames/digging/digging.h"
#include "game/minigames/digging/shovel_areas.h"
#include "game/minigames/popup_order.h"
#include "game/minigames/template_loading.h"
#include "game/pet/life/interactuable_pet_controller.h"

namespace game {
namespace {

using ui::Place;

// Room numbers among the pet-only numbers, one an area, so their saves write no room layout.
constexpr int kLostForestRoom = 140, kVolcanoRoom = 141, kAncientEgyptRoom = 142, kDeepOceanRoom = 143,
              kCloudLandRoom = 144;

// What distinguishes one area's scene from another. RegisterDigScenes keeps one static instance
// for each area, and the builders only read it.
struct AreaLook {
  std::string_view scene;
  int room;
  std::string look;         // the picture names' area word
  std::string placeholder;  // the slots' empty picture
};

// Makes an empty text that lets taps through to the control below it; the area fills in the words
// later through the field that stores it.
engine::Text& Caption(engine::Transform& parent, std::string name, const Place& place, int size) {
  engine::Text& text = ui::MakeText(parent, std::move(name), place, "", size);
  text.SetRaycastTarget(false);
  return text;
}

// For decoration only: the raycast target is switched off, so images that act as buttons are made
// with ui::MakeImage directly.
engine::Image& Picture(engine::Transform& parent, std::string name, const Place& place,
                       std::string_view sprite) {
  engine::Image& image = ui::MakeImage(parent, std::move(name), place, sprite);
  image.SetRaycastTarget(false);
  return image;
}

// Takes any callable with an Area reference, so that a button can pass arguments such as true or a
// pack number. The Ref is checked at each tap, and a tap after the area is gone does nothing.
template <class Area, class Call>
void OnTap(engine::Button& button, Area& area, Call call) {
  engine::Ref<Area> ref = &area;
  button.onClick().AddListener([ref, call] {
    if (Area* a = ref.Get()) call(*a);
  });
}

// Returns the named child of the canvas, or makes a small centred one when there is none, so
// callers always get an object. A child made here is not sure to carry an Image, which is why
// callers test for their components.
engine::GameObject& CanvasChild(engine::Transform& canvas, std::string_view name) {
  if (engine::Transform* found = canvas.Find(name)) return found->gameObject();
  return ui::MakeElement(canvas, std::string(name), Place::At(0.5f, 0.5f, 10, 10));
}

// Five rows of plots below the header, the pet starting in the middle.
void BuildPlots(engine::Scene& scene, DigArea& area, const AreaLook& look) {
  const auto plot = LoadMinigameTemplate("Minigames/Dig/Plot" + look.look);
  const auto clod = LoadMinigameTemplate("Minigames/Dig/Clod" + look.look);
  // If either template is missing nothing more is built here: no plots, clods, hint sprites or
  // notices. The area's lists then stay empty.
  if (!plot || !clod) return;
  // Between the header and the bottom bar, clear of the side buttons.
  const std::array<int, 6> perRow = {3, 4, 4, 4, 4, 4};
  // The first row has three plots and the other five have four: 3 + 5 × 4 = 23. Row 0 is at y =
  // 2.1 and row 5 at y = -2.9.
  for (std::size_t row = 0; row < perRow.size(); ++row) {
    const float y = 2.1f - 1.0f * static_cast<float>(row);
    for (int i = 0; i < perRow[row]; ++i) {
      // Centres each row on x = 0. Four plots stand at -1.725, -0.575, 0.575 and 1.725, three at
      // -1.15, 0 and 1.15.
      const float x = 1.15f * (static_cast<float>(i) - static_cast<float>(perRow[row] - 1) / 2);
      engine::GameObject& copy = scene.runtime().Instantiate(plot->root());
      // The name uses the list size before the copy is added, so the names run from DiggingPlot0
      // to DiggingPlot22 and match the list positions.
      copy.SetName("DiggingPlot" + std::to_string(area.plotsExcavacion.size()));
      copy.transform().SetPosition({x, y, 0});
      copy.transform().SetLocalScale({0.8f, 0.8f, 1});
      area.plotsExcavacion.emplace_back(&copy);
    }
  }
  // The four pushes all go up and alternate between left and right, so the clods scatter instead
  // of flying as one.
  const std::array<engine::Vector2, 4> pushes = {{{-60, 160}, {55, 170}, {-35, 190}, {40, 150}}};
  for (const engine::Vector2 push : pushes) {
    engine::GameObject& copy = scene.runtime().Instantiate(clod->root());
    // TierraExcavacion applies this force each time it is shown. A template without that behaviour
    // still gives a clod in the list, only without its own push.
    if (auto* tierra = copy.GetComponent<TierraExcavacion>()) tierra->fuerza = push;
    area.tierrasExcavacion.emplace_back(&copy);
  }
  // The picture of a dug plot belongs to the area; the two hint pictures are the same in all
  // areas.
  area.spriteYaExcavado = engine::Pictures::LoadSprite("Minigames/Dig/PlotDug" + look.look);
  area.diggingHintCorrect = engine::Pictures::LoadSprite("Minigames/Dig/HintCorrect");
  area.diggingHintIncorrect = engine::Pictures::LoadSprite("Minigames/Dig/HintIncorrect");
  for (const char* name : {"CoinNotice", "XPNotice"}) {
    const auto notice = LoadMinigameTemplate(std::string("Minigames/Dig/") + name);
    // A missing notice is skipped by itself, leaving only its own field empty.
    if (!notice) continue;
    engine::GameObject& copy = scene.runtime().Instantiate(notice->root());
    copy.transform().SetPosition({0, 1.5f, 0});
    (std::string_view(name) == "CoinNotice" ? area.coin : area.xp) = &copy;
  }
}

// A slot drawn at its place's size, built at the icon scale the areas give a found treasure (0.24) and
// enlarged back, so that an icon of 100 x 100 at that scale fills it.
engine::GameObject& Slot(engine::Transform& parent, std::string name, const Place& place,
                         const std::string& placeholder, bool prize) {
  // Worked through for a weekly slot of 150: the frame is built at 150 × 0.24 = 36 and enlarged by
  // 1 / 0.24, about 4.17, which shows it at 150 again. Children inherit the enlargement, so an
  // icon scaled to 0.24 appears at its full 100.
  constexpr float kIconScale = 0.24f;
  Place scaled = place;
  scaled.size = place.size * kIconScale;
  engine::Image& frame = Picture(parent, std::move(name), scaled, "UI/SlotFrameDefault");
  frame.transform().SetLocalScale({1 / kIconScale, 1 / kIconScale, 1});
  // The picture is 24 × 24 inside the frame and shows as 100 × 100, which leaves a rim of 25 in a
  // weekly slot of 150 and of 5 in a side slot of 110. The child's name matters, because
  // BuildSideColumn finds it as "Tesoro".
  engine::Image& tesoro = Picture(frame.transform(), "Tesoro",
                                  Place::At(0.5f, 0.5f, 100 * kIconScale, 100 * kIconScale), placeholder);
  // Only the weekly slots carry an item number; the side column's slots are pictures alone.
  if (prize) tesoro.gameObject().AddComponent<DiggingPrizeSlot>();
  return frame.gameObject();
}

// Builds the area panel with its weekly set and its two buttons, and stores each part in the area.
// BuildShovelChoice adds to this panel later, so it must have run by then.
void BuildAreaPanel(engine::Transform& canvas, DigArea& area, const AreaLook& look) {
  // Tinted and partly see-through, while the second blocker below is fully transparent. Both are
  // made before the panel, so they come earlier among the canvas's children, and both start
  // inactive.
  engine::GameObject& block = ui::MakeImage(canvas, "ImagenBloqueoExcabacion", Place::Fill(), {},
                                            engine::Color(0.2f, 0.15f, 0.25f, 0.45f))
                                  .gameObject();
  block.SetActive(false);
  area.imagenBloqueoExcabacion = &block;
  engine::GameObject& endBlock =
      ui::MakeImage(canvas, "ImagenBloqueoFinal", Place::Fill(), {}, engine::Color(0, 0, 0, 0)).gameObject();
  endBlock.SetActive(false);
  area.imagenBloqueadoraPanelExcavacionFinal = &endBlock;
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelExcavacion", Place::At(0.5f, 0.5f, 920, 1180));
  area.panelExcavacion = &panel;
  area.textoLostForest =
      &Caption(panel.transform(), "TextoLostForest", Place::At(0.5f, 1, 820, 120, 0, -100), 60);
  area.weeklyTreasureText =
      &Caption(panel.transform(), "WeeklyTreasureText", Place::At(0.5f, 1, 820, 80, 0, -200), 42);
  for (int i = 0; i < DigArea::kWeeklySlots; ++i) {
    // Rows 0 and 1 are centred for four slots and later rows for three. Slot 5 is row 1, column 1,
    // at x = 170 × (1 - 1.5) = -85 and y = -500; a slot 8 starts row 2 at x = -170. A change of
    // kWeeklySlots needs another look at this centring.
    const int row = i / 4, column = i % 4, inRow = row < 2 ? 4 : 3;
    const float x = 170.0f * (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2);
    // The last slot of the set is the rare one.
    const std::string picture =
        i == DigArea::kWeeklySlots - 1 ? "Minigames/Dig/RareSlot_1" : look.placeholder;
    // Slots are added in order, so the position in the list is the number of the weekly slot.
    area.tesorosEncontradosPanelExcavacion.emplace_back(
        &Slot(panel.transform(), "TesoroSemanal" + std::to_string(i),
              Place::At(0.5f, 1, 150, 150, x, -330.0f - 170.0f * static_cast<float>(row)), picture, true));
  }
  ui::ButtonParts dig = ui::MakeButton(panel.transform(), "BotonDig", Place::At(0.5f, 0, 380, 130, -210, 110),
                                       "", "UI/ButtonGreen", 48);
  // The button's object is kept as well as its label, because the shovel areas hide the whole
  // button.
  area.botonDig = &dig.button.gameObject();
  area.botonExcavarText = &dig.label;
  // Digging starts by closing this panel; the exit button beside it leads back to the treasure map
  // instead.
  OnTap(dig.button, area, [](DigArea& a) { a.EstadoPanelExcabacion(false); });
  ui::ButtonParts exit = ui::MakeButton(panel.transform(), "BotonSalir",
                                        Place::At(0.5f, 0, 380, 130, 210, 110), "", "UI/ButtonBlue", 48);
  area.botonSalir = &exit.button.gameObject();
  area.botonSalirText = &exit.label;
  OnTap(exit.button, area, [](DigArea& a) { a.SalirAlMapaTesoro(); });
}

void BuildSideColumn(engine::Transform& canvas, DigArea& area, const AreaLook& look) {
  // A band over the bottom bar: the area's title, the heading and the treasures found on this visit.
  area.tituloCanvasLostForest =
      &Caption(canvas, "TituloCanvasLostForest", Place::At(0.5f, 1, 440, 70, -270, -1615), 38);
  area.treasuresFoundText =
      &Caption(canvas, "TreasuresFoundText", Place::At(0.5f, 1, 440, 60, -270, -1675), 28);
  // Slots are 110 wide and 120 apart, starting at x = 60, which leaves a gap of 10 between
  // neighbours.
  for (int i = 0; i < DigArea::kTreasuresPerVisit; ++i) {
    engine::GameObject& slot = Slot(
        canvas, "TesoroLateral" + std::to_string(i),
        Place::At(0.5f, 1, 110, 110, 60.0f + 120.0f * static_cast<float>(i), -1645), look.placeholder, false);
    // Only the empty frame shows at first. The result of Find is used without a test because Slot
    // has just created this child.
    slot.transform().Find("Tesoro")->gameObject().SetActive(false);
    area.tesorosLateralesUI.emplace_back(&slot);
  }
  // The house canvas carries both notices' objects; the area gives them their look.
  engine::GameObject& near = CanvasChild(canvas, "TreasureNear");
  // The child may come from the house canvas with its own layout, so size and position are set
  // here whether it was found or newly made.
  if (auto* rect = near.GetComponent<engine::RectTransform>()) {
    rect->SetSizeDelta({220, 220});
    rect->SetAnchoredPosition({0, 420});
  }
  if (auto* picture = near.GetComponent<engine::Image>())
    picture->SetSprite(engine::Pictures::LoadSprite("Minigames/Dig/TreasureNear"));
  near.SetActive(false);
  engine::GameObject& mark = CanvasChild(canvas, "CloudLandX");
  // The image is switched off in all areas, so the object itself draws no picture. Only its active
  // state differs: on in cloud land, off elsewhere.
  if (auto* picture = mark.GetComponent<engine::Image>()) picture->SetEnabled(false);
  mark.SetActive(look.scene == scenes::kCloudLand);
}

// Builds two separate panels, one for too few coins and one for item lists that can't be used.
// Each has a single button, and both buttons leave for the treasure map, so the player is not left
// in an area where digging is impossible.
void BuildNotEnoughPanel(engine::Transform& canvas, DigArea& area) {
  engine::GameObject& panel =
      ui::MakePanel(canvas, "PanelMonedasInsuficientes", Place::At(0.5f, 0.5f, 860, 620));
  area.panelMonedasInsuficientes = &panel;
  Picture(panel.transform(), "Icon", Place::At(0.5f, 1, 140, 140, 0, -120), "UI/Coin");
  area.monedasInsuficientesExcavar =
      &Caption(panel.transform(), "MonedasInsuficientesExcavar", Place::At(0.5f, 0.5f, 740, 200, 0, 10), 40);
  ui::ButtonParts exit = ui::MakeButton(panel.transform(), "BotonSalirMonedas",
                                        Place::At(0.5f, 0, 380, 130, 0, 100), "", "UI/ButtonBlue", 48);
  area.botonSalirMonedasEscavar = &exit.label;
  OnTap(exit.button, area, [](DigArea& a) { a.SalirAlMapaTesoro(); });
  engine::GameObject& broken = ui::MakePanel(canvas, "PanelListasRotas", Place::At(0.5f, 0.5f, 860, 560));
  area.panelListasRotas = &broken;
  area.listasRotasText =
      &Caption(broken.transform(), "ListasRotasText", Place::At(0.5f, 0.5f, 740, 220, 0, 60), 40);
  ui::ButtonParts leave = ui::MakeButton(broken.transform(), "BotonSalirListas",
                                         Place::At(0.5f, 0, 380, 130, 0, 100), "", "UI/ButtonBlue", 48);
  // The label stays empty, since this button shows an arrow icon instead of a word.
  leave.label.SetText("");
  ui::MakeImage(leave.button.transform(), "Icon", Place::At(0.5f, 0.5f, 80, 80), "UI/ArrowLeft")
      .SetRaycastTarget(false);
  OnTap(leave.button, area, [](DigArea& a) { a.SalirAlMapaTesoro(); });
}

// Builds what all the dig areas share and returns the component that runs the area. `shovels`
// decides its type, and BuildShovelArea depends on that when it casts the result.
DigArea& BuildArea(engine::Scene& scene, const AreaLook& look, bool shovels) {
  const std::string background = "Backgrounds/" + std::string(look.scene);
  const HouseScene house{std::string(look.scene), look.room,        {HouseKind::kPetOnly, background},
                         "House/WallpaperPet",    "House/FloorPet", false};
  // Comes first because the pet, the room surfaces and the canvas used below are looked up in the
  // scene it builds.
  BuildHouseScene(scene, house);
  // The pet walks only where the area sends it.
  // The area's own ground instead of the room's surfaces.
  for (const char* surface : {"RoomWallpaper", "RoomFloor"})
    if (engine::GameObject* found = scene.runtime().Find(surface)) found->SetActive(false);
  if (auto* pet = scene.runtime().FindObjectOfType<InteractuablePetController>()) {
    pet->enMinijuego = true;
    // Multiplies the scale the house scene gave the pet, so its proportions, and a mirrored axis
    // if there is one, are kept.
    pet->transform().SetLocalScale(pet->transform().localScale() * 0.6f);
    // A kinematic body is not moved by gravity or forces, so physics can't push the pet away from
    // where the code puts it.
    if (auto* body = pet->gameObject().GetComponent<engine::Rigidbody2D>())
      body->SetBodyType(engine::RigidbodyType2D::kKinematic);
  }
  engine::GameObject& managers = scene.CreateObject("DiggingManager");
  // Exactly one of the three components is added. `shovels` is tested first, so Egypt, the ocean
  // and cloud land all run on AncientEgypt; of the remaining two, only the volcano has a class of
  // its own.
  DigArea* area = nullptr;
  if (shovels)
    area = &managers.AddComponent<AncientEgypt>();
  else if (look.scene == scenes::kVolcano)
    area = &managers.AddComponent<Volcano>();
  else
    area = &managers.AddComponent<Digging>();
  BuildPlots(scene, *area, look);
  if (engine::GameObject* canvas = scene.runtime().FindWithTag("Canvas")) {
    // Remembers how many children the canvas had before the area added its own, so that
    // KeepUnderRewardPopup can tell the new ones apart. Children that CanvasChild merely found lie
    // before this index.
    const int firstOwn = canvas->transform().childCount();
    BuildSideColumn(canvas->transform(), *area, look);
    BuildAreaPanel(canvas->transform(), *area, look);
    BuildNotEnoughPanel(canvas->transform(), *area);
    KeepUnderRewardPopup(canvas->transform(), firstOwn);
  }
  return *area;
}

// The shovel areas' own parts: the choice buttons and buy buttons on the area panel, the counts, the
// chosen shovel, the not-enough-shovels panel, the shop with its ten packs and the information panel.
void BuildShovelChoice(engine::Transform& canvas, AncientEgypt& area) {
  // Needs the panel and the dig button from BuildAreaPanel, so this can run only after BuildArea
  // has built the canvas parts.
  engine::Transform& panel = area.panelExcavacion->transform();
  const std::pair<const char*, bool> kinds[] = {{"SelectionNormalButton", false},
                                                {"SelectionPremiumButton", true}};
  for (const auto& [name, premium] : kinds) {
    // The normal shovel is always on the left and the premium one on the right, for the choice and
    // for its buy button.
    const float x = premium ? 210.0f : -210.0f;
    ui::ButtonParts choose =
        ui::MakeButton(panel, name, Place::At(0.5f, 0, 300, 200, x, 300), "", "UI/ButtonYellow", 40);
    Picture(choose.button.transform(), "Icon", Place::At(0.5f, 0.5f, 110, 110, -60, 0),
            premium ? "Minigames/Dig/ShovelPremium" : "Minigames/Dig/ShovelNormal");
    engine::Text& count =
        Caption(choose.button.transform(), "Count", Place::At(0.5f, 0.5f, 120, 90, 60, 0), 48);
    (premium ? area.cashShs : area.coinShs) = &count;
    // `premium` is captured by value because the loop's binding no longer exists when the tap
    // comes.
    OnTap(choose.button, area,
          [premium](AncientEgypt& a) { premium ? a.ExcavaPremium() : a.ExcavaGratis(); });
    (premium ? area.selectionPremiumButton : area.selectionNormalButton) = &choose.button.gameObject();
    ui::ButtonParts buy = ui::MakeButton(panel, std::string(name) + "Buy",
                                         Place::At(0.5f, 0, 300, 90, x, 240), "", "UI/ButtonGreen", 34);
    (premium ? area.comprarText2 : area.comprarText) = &buy.label;
    // Both buy buttons open the same shop, which sells both kinds.
    OnTap(buy.button, area, [](AncientEgypt& a) { a.EstadoPanelComprarPalas(true); });
  }
  // In these areas the two shovel buttons take the place of the plain dig button. Clearing the
  // field as well as hiding the object means that code going through botonDig can't bring it back,
  // and must accept an empty Ref.
  area.botonDig->SetActive(false);
  area.botonDig = nullptr;
  // Starts with the normal shovel; the two sprites loaded next are kept so that the picture can
  // follow the choice.
  area.ShovelSelection = &Picture(canvas, "ShovelSelection", Place::At(1, 1, 130, 130, -110, -400),
                                  "Minigames/Dig/ShovelNormal");
  area.ShovelNormalSel = engine::Pictures::LoadSprite("Minigames/Dig/ShovelNormal");
  area.ShovelPremiumSel = engine::Pictures::LoadSprite("Minigames/Dig/ShovelPremium");
  const std::pair<const char*, bool> markers[] = {{"PalaNormalSelected", false},
                                                  {"PalaPremiumSelected", true}};
  // Both markers start hidden, so neither shovel looks chosen before the player picks one.
  for (const auto& [name, premium] : markers) {
    engine::Image& mark = Picture(canvas, name, Place::At(1, 1, 60, 60, premium ? -60 : -160, -480),
                                  "Minigames/Dig/ShovelMarker");
    mark.gameObject().SetActive(false);
    (premium ? area.palaPremiumSelected : area.palaNormalSelected) = &mark.gameObject();
  }
  // A second pair of counters, on the canvas and not on the panel. coinSh and cashSh are these,
  // coinShs and cashShs those on the choice buttons, so a change in the number of shovels concerns
  // both pairs.
  for (int kind = 0; kind < 2; ++kind) {
    const bool premium = kind == 1;
    Picture(canvas, premium ? "IconoPremium" : "IconoNormal",
            Place::At(1, 1, 70, 70, -180, premium ? -640 : -560),
            premium ? "Minigames/Dig/ShovelPremium" : "Minigames/Dig/ShovelNormal");
    engine::Text& count = Caption(canvas, premium ? "CashSh" : "CoinSh",
                                  Place::At(1, 1, 120, 70, -80, premium ? -640 : -560), 44);
    (premium ? area.cashSh : area.coinSh) = &count;
  }
  ui::ButtonParts info = ui::MakeButton(canvas, "BotonInfoPalas", Place::At(1, 1, 110, 110, -110, -740), "",
                                        "UI/ButtonRound", 40);
  Picture(info.button.transform(), "Icon", Place::At(0.5f, 0.5f, 80, 80), "Minigames/Dig/Info");
  OnTap(info.button, area, [](AncientEgypt& a) { a.InfoPanel(true); });
}

// Builds the three panels that only the shovel areas have: too few shovels, the shop and the
// information. Each part is stored in the area, which opens and closes the panels through its own
// methods.
void BuildShovelPanels(engine::Transform& canvas, AncientEgypt& area) {
  engine::GameObject& insufficient =
      ui::MakePanel(canvas, "PanelPalasInsuf", Place::At(0.5f, 0.5f, 860, 660));
  area.panelPalasInsuf = &insufficient;
  Picture(insufficient.transform(), "Icon", Place::At(0.5f, 1, 140, 140, 0, -120),
          "Minigames/Dig/ShovelNormal");
  area.descripcionPalasInsuf =
      &Caption(insufficient.transform(), "DescripcionPalasInsuf", Place::At(0.5f, 0.5f, 740, 200, 0, 20), 40);
  ui::ButtonParts buy = ui::MakeButton(insufficient.transform(), "BotonComprarPalas",
                                       Place::At(0.5f, 0, 360, 130, -200, 100), "", "UI/ButtonGreen", 40);
  area.comprarPalas = &buy.label;
  // Leads from the notice straight to the shop, while the exit button beside it only closes the
  // notice and does not leave the area.
  OnTap(buy.button, area, [](AncientEgypt& a) { a.EstadoPanelComprarPalas(true); });
  ui::ButtonParts exit = ui::MakeButton(insufficient.transform(), "BotonSalirExcavacion",
                                        Place::At(0.5f, 0, 360, 130, 200, 100), "", "UI/ButtonBlue", 40);
  area.salirExcavacion = &exit.label;
  OnTap(exit.button, area, [](AncientEgypt& a) { a.EstadoPanelPalasInsuficientes(false); });

  engine::GameObject& shop = ui::MakePanel(canvas, "PanelComprarPalas", Place::At(0.5f, 0.5f, 980, 1320));
  area.panelComprarPalas = &shop;
  for (int id = 1; id <= 10; ++id) {
    // The result is dereferenced without a test, so the pack table has to contain every number
    // from 1 to 10.
    const ShovelPack& pack = *FindShovelPack(id);
    // The column comes from the currency and the row from the number: pack 7 is in row (7 - 1) % 5
    // = 1, at y = -180 - 225 = -405. Packs whose numbers differ by 5 share a row, so they need
    // different currencies or their buttons would cover each other.
    const int column = pack.starCoins ? 1 : 0, row = (id - 1) % 5;
    ui::ButtonParts button = ui::MakeButton(shop.transform(), "Pack" + std::to_string(id),
                                            Place::At(0.5f, 1, 420, 200, column == 0 ? -225.0f : 225.0f,
                                                      -180.0f - 225.0f * static_cast<float>(row)),
                                            "", "UI/ButtonYellow", 40);
    Picture(button.button.transform(), "Shovel", Place::At(0, 0.5f, 90, 90, 60, 0),
            pack.starCoins ? "Minigames/Dig/ShovelPremium" : "Minigames/Dig/ShovelNormal");
    // Amount and price are written here from the pack table, unlike the captions that the area
    // fills in, so a change in the table shows up in the shop by itself.
    Caption(button.button.transform(), "Amount", Place::At(0, 0.5f, 100, 70, 160, 0), 34)
        .SetText("x" + std::to_string(pack.shovels));
    Picture(button.button.transform(), "Price", Place::At(1, 0.5f, 60, 60, -170, 0),
            pack.starCoins ? "UI/StarCoin" : "UI/Coin");
    Caption(button.button.transform(), "PriceText", Place::At(1, 0.5f, 130, 70, -75, 0), 38)
        .SetText(std::to_string(pack.price));
    // The number is copied into the listener, so each button buys its own pack after the loop has
    // ended.
    OnTap(button.button, area, [id](AncientEgypt& a) { a.CompraShovels(id); });
  }
  // A plain image with a Button added, made with MakeImage so that it still receives taps.
  engine::Image& close =
      ui::MakeImage(shop.transform(), "CerrarTienda", Place::At(1, 1, 110, 110, -40, -40), "UI/ButtonClose");
  OnTap(close.gameObject().AddComponent<engine::Button>(), area,
        [](AncientEgypt& a) { a.EstadoPanelComprarPalas(false); });

  engine::GameObject& info = ui::MakePanel(canvas, "InfoPanel", Place::At(0.5f, 0.5f, 860, 700));
  area.infoPanel = &info;
  Picture(info.transform(), "Normal", Place::At(0, 1, 120, 120, 120, -170), "Minigames/Dig/ShovelNormal");
  area.infoNormal = &Caption(info.transform(), "InfoNormal", Place::At(0, 1, 560, 160, 480, -170), 36);
  Picture(info.transform(), "Premium", Place::At(0, 1, 120, 120, 120, -380), "Minigames/Dig/ShovelPremium");
  area.infoPremium = &Caption(info.transform(), "InfoPremium", Place::At(0, 1, 560, 160, 480, -380), 36);
  engine::Image& shut =
      ui::MakeImage(info.transform(), "CerrarInfo", Place::At(1, 1, 110, 110, -40, -40), "UI/ButtonClose");
  OnTap(shut.gameObject().AddComponent<engine::Button>(), area, [](AncientEgypt& a) { a.InfoPanel(false); });
}

// Creates all three ambience players in each shovel area and sets the flags that say which area
// this is.
void BuildAmbience(engine::Scene& scene, AncientEgypt& area, const AreaLook& look) {
  // Pointers to members let one loop fill three different fields; each row ties a scene name to
  // the field for its sound.
  const std::pair<std::string_view, engine::Ref<engine::GameObject> AncientEgypt::*> players[] = {
      {scenes::kAncientEgypt, &AncientEgypt::sonidoDesierto},
      {scenes::kDeepOcean, &AncientEgypt::sonidoOceano},
      {scenes::kCloudLand, &AncientEgypt::sonidoNubes}};
  for (const auto& [scene_name, field] : players) {
    engine::GameObject& player = scene.CreateObject("Ambience" + std::string(scene_name));
    auto& speaker = player.AddComponent<engine::AudioSource>();
    speaker.SetClip(engine::AudioClip::Load("Sounds/ambience" + std::string(scene_name)));
    speaker.SetLoop(true);
    speaker.SetPlayOnAwake(true);
    // Every player is left inactive, so the one that should be heard has to be activated later.
    player.SetActive(false);
    area.*field = &player;
  }
  // The three shovel looks have different scene names, so exactly one of these flags is true.
  area.desierto = look.scene == scenes::kAncientEgypt;
  area.oceano = look.scene == scenes::kDeepOcean;
  area.nubes = look.scene == scenes::kCloudLand;
}

void BuildShovelArea(engine::Scene& scene, const AreaLook& look) {
  // The cast holds because passing true makes BuildArea create an AncientEgypt; with false it
  // would be undefined behaviour.
  auto& area = static_cast<AncientEgypt&>(BuildArea(scene, look, true));
  // Keeps the part after the last slash: "Minigames/Dig/LFIconE_1" becomes "LFIconE_1". Without a
  // slash, rfind gives npos, adding 1 wraps to 0 and the whole name is kept.
  area.nombreSpriteLateral = area.nombreSpriteTesoroCentral =
      look.placeholder.substr(look.placeholder.rfind('/') + 1);
  // Counted from the plots that were really built: 23 normally, 0 when a template failed to load.
  area.numeroMaxSlotsEnEscena = static_cast<std::int32_t>(area.plotsExcavacion.size());
  BuildAmbience(scene, area, look);
  if (engine::GameObject* canvas = scene.runtime().FindWithTag("Canvas")) {
    // Measured again, because BuildArea has already added and handled its own children; only the
    // shovel parts are passed on this time.
    const int firstOwn = canvas->transform().childCount();
    BuildShovelChoice(canvas->transform(), area);
    BuildShovelPanels(canvas->transform(), area);
    KeepUnderRewardPopup(canvas->transform(), firstOwn);
  }
}

}  // namespace

// Registers a builder for each dig scene and for the treasure map. Nothing is built here; each
// builder runs when it is handed a scene.
void RegisterDigScenes(engine::Runtime& runtime) {
  // The looks are static because the builders registered below read them long after this function
  // has returned.
  static const AreaLook forest{scenes::kLostForest, kLostForestRoom, "LostForest", "Minigames/Dig/LFIcon_1"};
  static const AreaLook volcano{scenes::kVolcano, kVolcanoRoom, "Volcano", "Minigames/Dig/LFIconV_1"};
  static const AreaLook egypt{scenes::kAncientEgypt, kAncientEgyptRoom, "AncientEgypt",
                              "Minigames/Dig/LFIconE_1"};
  static const AreaLook ocean{scenes::kDeepOcean, kDeepOceanRoom, "DeepOcean", "Minigames/Dig/LFIconO_1"};
  static const AreaLook cloud{scenes::kCloudLand, kCloudLandRoom, "CloudLand", "Minigames/Dig/LFIconC_1"};
  runtime.RegisterScene(std::string(scenes::kLostForest),
                        [](engine::Scene& s) { BuildArea(s, forest, false); });
  runtime.RegisterScene(std::string(scenes::kVolcano),
                        [](engine::Scene& s) { BuildArea(s, volcano, false); });
  // The lambda copies the pointer, not the loop variable, and the pointer leads to a static look,
  // so it stays valid for every later load.
  for (const AreaLook* look : {&egypt, &ocean, &cloud})
    runtime.RegisterScene(std::string(look->scene), [look](engine::Scene& s) { BuildShovelArea(s, *look); });
  runtime.RegisterScene(std::string(scenes::kTreasureMap), BuildTreasureMapScene);
}

}  // namespace game
