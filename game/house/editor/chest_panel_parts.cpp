/*
 * Builds the custom chest panel in code and stores its pieces in the fields of CustomLootBox,
 * whose methods the buttons call. BuildChestPanel adds that component first, because the builders
 * after it write into it. The sell button and the sale confirmation are separate: they are made
 * when a caller asks, and the caller keeps the returned object. Click handlers hold an engine::Ref
 * to the component and look it up at each click, so a button that outlives it does nothing.
 */
#include "game/house/editor/chest_panel_parts.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_values.h"
#include "game/house/editor/chest_content.h"
#include "game/house/editor/custom_loot_box.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using ui::Place;

constexpr float kPanelWidth = 900;
constexpr float kPanelHeight = 1400;
constexpr int kColumns = 7;
// Seven columns of 120 make a grid 840 wide, which leaves 30 on each side of the 900 wide panel.
constexpr float kSlotStep = 120;
const engine::Color kInk = engine::Color::FromBytes(74, 58, 84);

// The image is both the visible picture and the button's target graphic, so one object serves for
// both.
engine::Button& PictureButton(Transform& parent, const std::string& name, const Place& place,
                              std::string_view picture, std::function<void()> click) {
  engine::Image& image = ui::MakeImage(parent, name, place, picture);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  button.onClick().AddListener(std::move(click));
  return button;
}

// Calls `operation` on the scene's panel while it lives.
std::function<void()> OnPanel(CustomLootBox& panel, void (CustomLootBox::*operation)()) {
  // Serves methods without arguments; CustomLootBoxStatus takes a bool, so its buttons bring their
  // own lambdas.
  engine::Ref<CustomLootBox> self(&panel);
  return [self, operation] {
    if (CustomLootBox* p = self.Get()) (p->*operation)();
  };
}

void BuildPanelBody(CustomLootBox& box, Transform& canvas, DataValues& values) {
  GameObject& panel =
      ui::MakePanel(canvas, "PanelCustomChest", Place::At(0.5f, 0.5f, kPanelWidth, kPanelHeight, 0, 80));
  box.customLootBox = &panel;
  Transform& p = panel.transform();
  // Creation order fixes the child numbers: Header 0, CloseBtn 1, CurrentObj 2, Slots 3,
  // NameHolder 4. A piece added before NameHolder would shift it away from child 4. The header is
  // a mere picture and takes no touches.
  ui::MakeImage(p, "Header", Place::At(0.5f, 1, kPanelWidth - 40, 130, 0, -80), "UI/PanelHeader")
      .SetRaycastTarget(false);
  engine::Ref<CustomLootBox> self(&box);
  PictureButton(p, "CloseBtn", Place::At(1, 1, 96, 96, -64, -80), "UI/ButtonClose", [self] {
    if (CustomLootBox* b = self.Get()) b->CustomLootBoxStatus(false);
  });
  engine::Image& frame =
      ui::MakeImage(p, "CurrentObj", Place::At(0.5f, 1, 170, 170, 0, -250), "UI/SlotFrameDefault");
  // The frame and the picture inside it share the name "CurrentObj"; itemSelected is the inner
  // one. Keeping the aspect lets tall and wide items fit the 130 square without being stretched.
  box.itemSelected = &ui::MakeImage(frame.transform(), "CurrentObj", Place::At(0.5f, 0.5f, 130, 130));
  box.itemSelected->SetRaycastTarget(false);
  box.itemSelected->SetPreserveAspect(true);
  box.containerGO = &ui::MakeElement(p, "Slots", Place::At(0.5f, 0.5f, kColumns * kSlotStep, 840, 0, 0));
  // Child 4 holds the name field, a label that takes the typed name.
  engine::Image& nameHolder =
      ui::MakeImage(p, "NameHolder", Place::At(0.5f, 1, 520, 100, 0, -80), "UI/ButtonGrey");
  // Shows "CustomChest" until a chest's name is put in.
  ui::MakeText(nameHolder.transform(), "NameField", Place::Fill(), std::string(kUnnamedChest), 34,
               engine::TextAnchor::kMiddleCenter, kInk);
  ui::ButtonParts drop =
      ui::MakeButton(p, "DropButton", Place::At(0.5f, 0, 300, 110, 180, 120), "", "UI/ButtonGreen", 40);
  drop.button.onClick().AddListener(OnPanel(box, &CustomLootBox::RemoveItemLootBox));
  box.botonDrop = &drop.button;
  GameObject& notice =
      ui::MakePanel(p, "LimitNotice", Place::At(0.5f, 0, 820, 90, 0, 240), "UI/ButtonYellow");
  box.limiteGO = &notice;
  box.textoLimiteAlcanzado = &ui::MakeText(notice.transform(), "Text", Place::Fill(), "", 28);
  // A missing alpha square falls back to the library's picture or its placeholder.
  box.alfaSquare =
      values.alphaSquare ? values.alphaSquare : engine::Pictures::SpriteOrPlaceholder("UI/AlphaSquare");
  // These are the same template objects DataValues holds, which is why ChestSlotKind can tell a
  // kind by comparing addresses.
  box.slotBasico = values.normalSlot;
  box.slotPony = values.ponySlot;
  box.slotPecera = values.fishtankSlot;
  box.slotCamisa = values.customShirtSlot;
  box.slotConejo = values.bunnySlot;
  box.slotPeluca = values.customWigSlot;
}

void BuildErrorBox(CustomLootBox& box, Transform& canvas) {
  GameObject& error = ui::MakePanel(canvas, "PanelErrorChest", Place::At(0.5f, 0.5f, 760, 420));
  // Starts empty, because the message is passed in when an error occurs, such as the full-chest
  // text from DropIntoChest.
  ui::MakeText(error.transform(), "Text", Place::At(0.5f, 0.5f, 640, 200, 0, 40), "", 40);
  PictureButton(error.transform(), "CloseButton", Place::At(1, 1, 80, 80, -40, -40), "UI/ButtonClose",
                OnPanel(box, &CustomLootBox::DesactivaPanelMensajesError));
  box.panelError = &error;
}

void BuildOpenButton(CustomLootBox& box, Transform& canvas) {
  engine::Ref<CustomLootBox> self(&box);
  engine::Button& open =
      PictureButton(canvas, "OpenChestButton", Place::At(0, 0, 120, 120), "UI/ChestOpen", [self] {
        if (CustomLootBox* b = self.Get()) b->CustomLootBoxStatus(true);
      });
  box.botonOpenLootBox = &open.gameObject();
  // Hidden until ChestOnSelect meets a chest and switches it on through botonOpenLootBox.
  open.gameObject().SetActive(false);
}

void BuildSparkle(CustomLootBox& box, engine::Scene& scene) {
  // Made in the scene and not in the canvas, because its copies appear at a chest's world
  // position. It stays inactive as a template; each insertion shows a copy of it.
  GameObject& sparkle = scene.CreateObject("ChestSparkle");
  auto& sprite = sparkle.AddComponent<engine::SpriteRenderer>();
  sprite.SetSprite(engine::Pictures::SpriteOrPlaceholder("UI/ChestSparkle"));
  sprite.SetSortingOrder(120);
  sparkle.transform().SetLocalScale({1.6f, 1.6f, 1});
  sparkle.SetActive(false);
  box.insertionEffect = &sparkle;
}

}  // namespace

CustomLootBox& BuildChestPanel(engine::Scene& scene, Transform& canvas, GameObject& managers,
                               DataValues& values) {
  auto& box = managers.AddComponent<CustomLootBox>();
  // The open button stays under the panel it opens.
  BuildOpenButton(box, canvas);
  BuildPanelBody(box, canvas, values);
  // Comes after the panel body, so as a later sibling it is drawn over the panel.
  BuildErrorBox(box, canvas);
  BuildSparkle(box, scene);
  return box;
}

GameObject& MakeChestSellButton(Transform& panel) {
  ui::ButtonParts sell =
      ui::MakeButton(panel, "SellButton", Place::At(0.5f, 0, 300, 110, -180, 120), "", "UI/ButtonPink", 40);
  // Moved 40 to the left to leave room for the coin and the price on the right of the button.
  sell.label.gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-40, 0});
  ui::MakeImage(sell.button.transform(), "Coin", Place::At(1, 0.5f, 44, 44, -96, 0), "UI/Coin")
      .SetRaycastTarget(false);
  // The price is written twice: this dark copy sits 2 to the right of and 3 below the white one
  // made next, and so acts as its shadow. Both texts need the same number, and the white one must
  // be made last to lie on top.
  ui::MakeText(sell.button.transform(), "TMPTextGCS", Place::At(1, 0.5f, 80, 60, -34, -3), "0", 34,
               engine::TextAnchor::kMiddleCenter, kInk)
      .SetRaycastTarget(false);
  ui::MakeText(sell.button.transform(), "TMPTextGC", Place::At(1, 0.5f, 80, 60, -36, 0), "0", 34,
               engine::TextAnchor::kMiddleCenter, engine::Color::White())
      .SetRaycastTarget(false);
  // With the label, coin and prices all ignoring touches, a press anywhere on them reaches the
  // button's own image.
  sell.label.SetRaycastTarget(false);
  return sell.button.gameObject();
}

std::string ChestSaleText(const ChestSaleQuestion& question) {
  std::string text = CurrentLanguage::Table().getString("label_chest_sell_question");
  // The position in this array is the number of the mark it replaces: {0} the count, {1} the item,
  // {2} the coins.
  const std::string parts[] = {"<color=#e84a5f>1 </color>",
                               "<color=#00a0b0>" + question.itemName + "</color>",
                               "<color=#e84a5f>" + std::to_string(question.coins) + "</color>"};
  for (int n = 0; n < 3; ++n) {
    // Marks are found by their text, so a translation may put them in any order or leave one out.
    // The first occurrence of each is replaced: with 40 coins, "{2}" becomes
    // "<color=#e84a5f>40</color>".
    const std::string mark = "{" + std::to_string(n) + "}";
    if (const std::size_t at = text.find(mark); at != std::string::npos)
      text.replace(at, mark.size(), parts[n]);
  }
  return text;
}

GameObject& MakeChestSaleConfirmation(Transform& panel, const ChestSaleQuestion& question,
                                      const std::shared_ptr<engine::Sprite>& picture,
                                      std::function<void()> confirm, std::function<void()> cancel) {
  GameObject& shown = ui::MakeElement(panel, "SellConfirmPanel", Place::Fill());
  // Black at quarter opacity over the whole panel, made first so that the confirmation box lies
  // above it.
  ui::MakeImage(shown.transform(), "Dim", Place::Fill(), {}, engine::Color(0, 0, 0, 0.25f));
  engine::Image& back =
      ui::MakeImage(shown.transform(), "Fondo", Place::At(0.5f, 0.5f, 760, 560), "UI/Panel");
  engine::Image& frame = ui::MakeImage(back.transform(), "CurrentObj", Place::At(0.5f, 1, 170, 170, 0, -120),
                                       "UI/SlotFrameDefault");
  engine::Image& shownPicture =
      ui::MakeImage(frame.transform(), "CurrentObj", Place::At(0.5f, 0.5f, 130, 130));
  shownPicture.SetSprite(picture);
  shownPicture.SetPreserveAspect(true);
  engine::Text& text = ui::MakeText(back.transform(), "Descripcion", Place::At(0.5f, 0.5f, 660, 170, 0, -20),
                                    ChestSaleText(question), 38, engine::TextAnchor::kMiddleCenter, kInk);
  // Without rich text the colour tags from ChestSaleText would show as letters.
  text.SetSupportRichText(true);
  text.SetWrap(true);
  PictureButton(back.transform(), "Confirma", Place::At(0.5f, 0, 130, 130, 120, 100), "UI/Check",
                std::move(confirm));
  PictureButton(back.transform(), "Cancela", Place::At(0.5f, 0, 130, 130, -120, 100), "UI/ButtonClose",
                std::move(cancel));
  // Neither button removes the confirmation by itself; the caller's callbacks can do so with this
  // object.
  return shown;
}

SlotKind ChestSlotKind(const DataValues& values, const GameObject* shape) {
  // Compares object identity, not names. A shape that matches none of the five custom templates
  // counts as a plain bag slot.
  if (shape == values.ponySlot.Get()) return SlotKind::kPony;
  if (shape == values.bunnySlot.Get()) return SlotKind::kBunny;
  if (shape == values.fishtankSlot.Get()) return SlotKind::kFishTank;
  if (shape == values.customShirtSlot.Get()) return SlotKind::kShirt;
  if (shape == values.customWigSlot.Get()) return SlotKind::kWig;
  return SlotKind::kPlainBag;
}

void LayOutChestSlots(Transform& container) {
  // Counts placed slots apart from the child index, so a skipped slot leaves no gap in the grid.
  int shown = 0;
  for (int i = 0; i < container.childCount(); ++i) {
    GameObject& slot = container.GetChild(i)->gameObject();
    const auto* mark = slot.GetComponent<ChestSlot>();
    if (!mark || mark->entry < 0) continue;
    auto* rect = slot.GetComponent<engine::RectTransform>();
    if (!rect) continue;
    // Columns are centred on x 0 and rows go down from y 290. Slot 0 lands at (-360, 290); slot 8
    // is column 1 of row 1, so (1 - 3) * 120 = -240 and 290 - 120 = 170.
    const float x = (static_cast<float>(shown % kColumns) - (kColumns - 1) / 2.0f) * kSlotStep;
    const float y = 290 - static_cast<float>(shown / kColumns) * kSlotStep;
    rect->SetAnchoredPosition({x, y});
    ++shown;
  }
}

}  // namespace game
