/*
 * Builds the bag, closet and pantry panels, the warning panel and the slot templates in code, and
 * wires their controls to Inventario and the tools. BuildInventoryPanels first fills DataValues
 * with templates and pictures, then makes the panels and search bars, and adds the fold and sort
 * buttons last. Object names and the order of children matter: Inventario::Start and HideTags find
 * objects by path, and the Shape functions by child index. Listeners aimed at components hold a
 * Ref and do nothing once their target is gone.
 */
#include "game/items/inventory/inventory_panels.h"

#include <initializer_list>
#include <string>

#include "engine/core/object_template.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_values.h"
#include "game/core/state/script_manager.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/inventory_tools.h"
#include "game/items/inventory/slot_handles.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ui::Place;

constexpr float kPanelWidth = 1080;
constexpr float kPanelHeight = 380;
constexpr float kSlotSize = 122;
// The search bar, the magnifier, the fold and sort buttons stand in a row above the panel's top.
constexpr float kToolRowY = kPanelHeight / 2 + 45;
// Panel picks a colour with (n - 1) % 7, so at least seven entries are needed; the closet's seven
// tags use each of them once.
const Color kTagColours[] = {Color::FromBytes(255, 255, 255), Color::FromBytes(246, 165, 192),
                             Color::FromBytes(127, 179, 245), Color::FromBytes(143, 209, 139),
                             Color::FromBytes(255, 216, 107), Color::FromBytes(201, 179, 240),
                             Color::FromBytes(240, 122, 122)};

// Must be called right after the shine is made, so that the label becomes child 1 of the handle.
engine::Text& StackLabel(Transform& handle) {
  auto& label = ui::MakeText(handle, "Stack Amount", Place::At(1, 0, 56, 40, -14, 8), "1", 30,
                             engine::TextAnchor::kMiddleRight, Color::FromBytes(74, 58, 84));
  label.SetWrap(false);
  return label;
}

// Slot object: frame picture; child 0 the handle (icon) with child 0 a shine, 1 the stack label, then
// the picture holder (custom kinds) and the coin mark.
template <class Handle>
GameObject& SlotShape(Transform& holder, const std::string& name, int pictures, bool coin) {
  auto& frame =
      ui::MakeImage(holder, name, Place::At(0.5f, 0.5f, kSlotSize, kSlotSize), "UI/SlotFrameDefault");
  auto& handle = ui::MakeImage(frame.transform(), "Handle", Place::At(0.5f, 0.5f, 92, 92));
  handle.gameObject().AddComponent<Handle>();
  // The order of creation fixes the child indices. The Shape functions reach the picture holder as
  // child 2 of the handle, so the shine and the label have to come before it.
  ui::MakeElement(handle.transform(), "Shine", Place::At(0.5f, 0.5f, 92, 92));
  StackLabel(handle.transform());
  if (pictures > 0) {
    auto& picturesHolder = ui::MakeElement(handle.transform(), "Pictures", Place::At(0.5f, 0.5f, 92, 92));
    // Picture 0 fills the slot; the next ones sit over it, smaller.
    for (int n = 0; n < pictures; ++n) {
      // Sizes and places given here are only a start; ShapePlush and ShapeWig set their own
      // afterwards.
      const float size = n == 0 ? 92 : 58;
      ui::MakeImage(picturesHolder.transform(), "Picture" + std::to_string(n),
                    Place::At(0.5f, 0.5f, size, size));
    }
  }
  // The coin's index depends on the kind: it is child 3 of the handle when there is a picture
  // holder and child 2 when there is none.
  if (coin) ui::MakeImage(handle.transform(), "Coin", Place::At(0, 1, 34, 34, 10, -10), "UI/Coin");
  return frame.gameObject();
}

// The custom wig's picture 1 is the dye mark in the corner, tinted with the wig's second colour.
void ShapeWig(GameObject& slot) {
  // Follows slot, handle, picture holder, second picture. Nothing is checked for null, so the
  // template must be made with at least two pictures.
  Transform& mark = *slot.transform().GetChild(0)->GetChild(2)->GetChild(1);
  auto& image = *mark.gameObject().GetComponent<engine::Image>();
  image.SetSprite(engine::Pictures::SpriteOrPlaceholder("UI/ButtonRound"));
  mark.gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({30, 30});
  // Relative to the slot's middle, the 30-wide mark spans 15 to 45 to the right and the same
  // downwards, which keeps it inside the handle's half size of 46.
  mark.gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({30, -30});
}

// The custom shirt's picture 1 is the printed text over the shirt.
void ShapeShirt(GameObject& slot) {
  Transform& holder = *slot.transform().GetChild(0)->GetChild(2);
  // The shirt template is made with one picture, so this text is added as child 1 of the holder.
  // With more pictures its index would shift.
  ui::MakeText(holder, "Picture1", Place::At(0.5f, 0.5f, 86, 40), "", 26).SetWrap(false);
}

// The custom chest's picture 2 holds the chest's name as its child 0.
void ShapeChest(GameObject& slot) {
  Transform& holder = *slot.transform().GetChild(0)->GetChild(2);
  // The chest template has two pictures, which makes this holder child 2. The name fills its 120
  // by 30 area and stays on one line.
  auto& nameHolder = ui::MakeElement(holder, "Picture2", Place::At(0.5f, 0, 120, 30, 0, -2));
  ui::MakeText(nameHolder.transform(), "Name", Place::Fill(), "", 20).SetWrap(false);
}

// A plush figure's pictures stacked in its slot as the room figure stacks its parts: per child, the
// place (x, y) and size in the room figure's units, drawn in child order.
struct PlushPart {
  float x, y, size;
};
// Part n is applied to child n of the holder, so a template needs at least as many pictures as
// there are parts: nine for the pony and six for the bunny. A missing child would be dereferenced
// as null.
void ShapePlush(GameObject& slot, std::initializer_list<PlushPart> parts) {
  constexpr float kPixelsPerUnit = 72;
  Transform& holder = *slot.transform().GetChild(0)->GetChild(2);
  int child = 0;
  for (const PlushPart& part : parts) {
    auto* rect = holder.GetChild(child++)->gameObject().GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({part.size * kPixelsPerUnit, part.size * kPixelsPerUnit});
    // The whole figure is lowered by 8. The pony's body {0, -0.2, 0.8} becomes 57.6 wide and is
    // placed at y = -14.4 - 8 = -22.4.
    rect->SetAnchoredPosition({part.x * kPixelsPerUnit, part.y * kPixelsPerUnit - 8});
  }
}

// The picture count passed to SlotShape and the Shape call that follows belong together; changing
// one without the other shifts the child indices that the Shape function relies on.
void BuildTemplates(Transform& canvas, DataValues& v) {
  auto& holder = ui::MakeElement(canvas, "SlotTemplates", Place::At(0.5f, 0.5f, kSlotSize, kSlotSize));
  Transform& t = holder.transform();
  v.normalSlot = SlotShape<ItemData>(t, "Slot", 0, true);
  v.ponySlot = SlotShape<ItemDataCustom>(t, "PonySlot", 9, false);
  v.bunnySlot = SlotShape<ItemDataCustom>(t, "BunnySlot", 6, false);
  // Pony: right hair, left hair, tail, body, head, eyes, top hair, ears, accessory.
  ShapePlush(*v.ponySlot.Get(), {{0.3f, 0.22f, 0.42f},
                                 {-0.08f, 0.22f, 0.5f},
                                 {-0.36f, -0.14f, 0.55f},
                                 {0, -0.2f, 0.8f},
                                 {0.1f, 0.16f, 0.62f},
                                 {0.12f, 0.14f, 0.4f},
                                 {0.1f, 0.42f, 0.42f},
                                 {0.02f, 0.44f, 0.4f},
                                 {0.3f, 0.42f, 0.28f}});
  // Bunny: body, eyes, hand accessory, head accessory, mouth, middle-body accessory.
  ShapePlush(*v.bunnySlot.Get(), {{0, -0.05f, 0.95f},
                                  {0, 0.12f, 0.38f},
                                  {0.3f, -0.12f, 0.24f},
                                  {0.02f, 0.42f, 0.32f},
                                  {0, -0.02f, 0.26f},
                                  {0, -0.2f, 0.3f}});
  v.fishtankSlot = SlotShape<ItemDataCustom>(t, "FishTankSlot", 2, false);
  v.displaySlot = SlotShape<ItemDataCustom>(t, "DisplaySlot", 2, false);
  v.lootboxSlot = SlotShape<ItemDataCustom>(t, "LootBoxSlot", 2, true);
  ShapeChest(*v.lootboxSlot.Get());
  v.customSnowglobeSlot = SlotShape<ItemDataCustom>(t, "SnowGlobeSlot", 2, true);
  v.closetSlot = SlotShape<ItemDataCloset>(t, "ClothSlot", 0, true);
  v.customShirtSlot = SlotShape<ItemDataClosetCustom>(t, "ShirtSlot", 1, false);
  ShapeShirt(*v.customShirtSlot.Get());
  // Two pictures are required here, because ShapeWig restyles the second one as the dye mark.
  v.customWigSlot = SlotShape<ItemDataClosetCustom>(t, "WigSlot", 2, true);
  ShapeWig(*v.customWigSlot.Get());
  v.customSnowglobeSlotClothes = SlotShape<ItemDataClosetCustom>(t, "SnowGlobeHatSlot", 2, true);
  v.foodSlot = SlotShape<ItemDataFood>(t, "FoodSlot", 0, true);
  // With the holder inactive, the templates are not active in the hierarchy. That keeps them
  // unseen and makes DestroyStrayHandles pass over their handles; without it, clearing a panel
  // would destroy them.
  holder.SetActive(false);
}

// Only empty fields are filled, so a picture already set in v is kept.
void SetPictures(DataValues& v) {
  using engine::Pictures;
  if (!v.spriteNormalCoin) v.spriteNormalCoin = Pictures::SpriteOrPlaceholder("UI/Coin");
  if (!v.spriteBlueCoin) v.spriteBlueCoin = Pictures::SpriteOrPlaceholder("UI/StarCoin");
  if (!v.spriteCookieCoin) v.spriteCookieCoin = Pictures::SpriteOrPlaceholder("UI/CookieCoin");
  if (!v.spriteNormalSlot) v.spriteNormalSlot = Pictures::SpriteOrPlaceholder("UI/SlotFrame1");
  if (!v.spriteBlueSlot) v.spriteBlueSlot = Pictures::SpriteOrPlaceholder("UI/SlotFrame2");
  if (!v.spriteRareSlot) v.spriteRareSlot = Pictures::SpriteOrPlaceholder("UI/SlotFrame3");
  if (!v.lootBoxEmpty) v.lootBoxEmpty = Pictures::SpriteOrPlaceholder("HUD/ChestIcon");
  if (!v.lootBoxFull) v.lootBoxFull = Pictures::SpriteOrPlaceholder("HUD/ChestIcon");
  if (!v.alphaSquare) v.alphaSquare = Pictures::SpriteOrPlaceholder("UI/AlphaSquare");
}

// Returns the button rather than the image, so callers can bind onClick in the same expression;
// the image is reached through the button's object.
engine::Button& PlainButton(Transform& parent, const std::string& name, const Place& place,
                            std::string_view picture) {
  auto& image = ui::MakeImage(parent, name, place, picture);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

// A panel along the bottom: the frame, its top strip with the category tags, the page buttons and the
// slot container.
GameObject& Panel(Transform& canvas, const std::string& name, const std::string& container, int tags,
                  const std::function<void(int)>& selectTag) {
  // Anchored to the middle of the canvas's bottom edge and raised by half its height, 190, so that
  // the panel rests on that edge.
  auto& panel =
      ui::MakePanel(canvas, name, Place::At(0.5f, 0, kPanelWidth, kPanelHeight, 0, kPanelHeight / 2));
  // HideTags looks the tags up as Bordes/ImageSup/Cat followed by the number, so these names must
  // change in both places or folding stops working.
  auto& bordes = ui::MakeElement(panel.transform(), "Bordes", Place::Fill());
  auto& top = ui::MakeElement(bordes.transform(), "ImageSup", Place::At(0.5f, 1, kPanelWidth, 90, 0, -50));
  for (int n = 1; n <= tags; ++n) {
    // Tags are 110 apart and 104 wide, which leaves a gap of 6. The first is at x = -330 and a
    // seventh would be at -330 + 660 = 330, so seven tags are centred on the strip.
    auto& tag = PlainButton(top.transform(), "Cat" + std::to_string(n),
                            Place::At(0.5f, 0.5f, 104, 64, -330 + 110.0f * (n - 1), 0), "UI/Tab");
    tag.gameObject().GetComponent<engine::Image>()->SetColor(kTagColours[(n - 1) % 7]);
    // Both captures are copies, because selectTag and n are gone by the time a tag is clicked.
    tag.onClick().AddListener([selectTag, n] { selectTag(n); });
  }
  // The container reaches 440 to each side and the page buttons begin at 490 - 40 = 450, so slots
  // and arrows do not overlap. PlaceOnPage divides this width among the places of a page.
  ui::MakeElement(panel.transform(), container, Place::At(0.5f, 0.5f, 880, 150, 0, -40));
  // No listener is bound to the page buttons here; Inventario::Start finds them by the names
  // MovIzq and MovDer and adds it.
  PlainButton(panel.transform(), "MovIzq", Place::At(0.5f, 0.5f, 80, 80, -490, -40), "UI/ArrowLeft");
  PlainButton(panel.transform(), "MovDer", Place::At(0.5f, 0.5f, 80, 80, 490, -40), "UI/ArrowRight");
  return panel;
}

// The search bar sits closed at the panel's right edge; the magnifier slides it in and out.
engine::InputField& SearchBar(GameObject& panel, engine::Ref<GameObject>& bar,
                              const std::function<void()>& slide) {
  // The bar is created at the same closed x that SlideSearchBar returns it to, and its y stays on
  // the tool row while it slides.
  auto& object =
      ui::MakeImage(panel.transform(), "BarraBusqueda",
                    Place::At(0.5f, 0.5f, 300, 70, Inventario::kSearchBarClosedX, kToolRowY), "UI/ButtonGrey")
          .gameObject();
  auto& field = object.AddComponent<engine::InputField>();
  auto& text =
      ui::MakeText(object.transform(), "Text", Place::Fill(), "", 32, engine::TextAnchor::kMiddleLeft);
  field.SetTextComponent(&text);
  // Hands the bar's object to Inventario through the reference parameter, which must therefore be
  // the field of the same panel.
  bar = object;
  PlainButton(panel.transform(), "Lupa", Place::At(0.5f, 0.5f, 70, 70, 490, kToolRowY), "UI/ButtonRound")
      .onClick()
      .AddListener(slide);
  return field;
}

GameObject& WarningPanel(Transform& canvas, Inventario& inventario) {
  auto& panel = ui::MakePanel(canvas, "PanelAdvertencia", Place::At(0.5f, 0.5f, 820, 560));
  // The tag and the object's name differ in word order, so a lookup by tag and one by name need
  // different strings.
  panel.SetTag("AdvertenciaPanel");
  ui::MakeText(panel.transform(), "Text", Place::At(0.5f, 0.5f, 720, 300, 0, 60), "", 38);
  auto& toggleObject =
      ui::MakeElement(panel.transform(), "ToggleDoNotShow", Place::At(0.5f, 0, 600, 70, 0, 150));
  // Anchored at the left edge and moved by half its width, 48, so the box covers the first 96
  // units of the row.
  auto& box =
      ui::MakeImage(toggleObject.transform(), "Background", Place::At(0, 0.5f, 96, 48, 48, 0), "UI/Toggle");
  ui::MakeText(toggleObject.transform(), "Label", Place::At(0.5f, 0.5f, 480, 70, 60, 0), "", 32);
  auto& toggle = toggleObject.AddComponent<engine::Toggle>();
  toggle.SetGraphic(&box);
  engine::Ref<Inventario> owner(&inventario);
  // The toggle's new value is passed on unchanged at each change, both when it is switched on and
  // when it is switched off.
  toggle.onValueChanged().AddListener([owner](bool on) {
    if (Inventario* i = owner.Get()) i->SetWarningInventoryStatus(on);
  });
  PlainButton(panel.transform(), "CloseBtn", Place::At(1, 1, 80, 80, -40, -40), "UI/ButtonClose")
      .onClick()
      .AddListener([owner] {
        if (Inventario* i = owner.Get()) i->EstadoWarningStatus(false);
      });
  return panel;
}

// Each fold button starts with the "tags shown" picture.
void FoldButton(Transform& parent, const std::string& name, engine::Ref<GameObject>& field,
                const std::function<void()>& fold) {
  // Storing the button's object in the HideTags field is what lets Fold reach its image later.
  auto& button = PlainButton(parent, name, Place::At(0.5f, 0.5f, 70, 70, -490, kToolRowY), "UI/ArrowLeft");
  field = button.gameObject();
  button.onClick().AddListener(fold);
}

}  // namespace

// Call it once per canvas, as each call adds a new set of panels, templates and tools. The
// returned struct holds references, usable only while the panel objects exist.
InventoryPanels BuildInventoryPanels(Transform& canvas, Inventario& inventario, DataValues& values) {
  BuildTemplates(canvas, values);
  SetPictures(values);
  inventario.dataValues = &values;
  engine::Ref<Inventario> owner(&inventario);
  // Wraps an action so that it runs on the Inventario only if that still exists. The generic
  // argument list lets the one wrapper serve the magnifier with no argument, the tags with a
  // number and the search fields with a text.
  const auto call = [owner](auto action) {
    return [owner, action](auto... args) {
      if (Inventario* i = owner.Get()) action(*i, args...);
    };
  };

  // The tag counts 6, 7 and 2 match the highest index that the three InicializaFiltro methods
  // handle, so a new category needs a change in both places.
  GameObject& bag = Panel(canvas, "Inventory Panel", "Slot Panel", 6,
                          call([](Inventario& i, int n) { i.InicializaFiltroInventario(n); }));
  GameObject& closet = Panel(canvas, "Closet Inventory Panel", "Slot Clothes Panel", 7,
                             call([](Inventario& i, int n) { i.InicializaFiltroRopa(n); }));
  GameObject& pantry = Panel(canvas, "Food Inventory Panel", "Slot Food Panel", 2,
                             call([](Inventario& i, int n) { i.InicializaFiltroFood(n); }));
  // The result of Find is used without a null check, so the name has to equal the container name
  // passed to Panel above.
  inventario.slotPanel = bag.transform().Find("Slot Panel")->gameObject();
  inventario.slotClothesPanel = closet.transform().Find("Slot Clothes Panel")->gameObject();
  inventario.slotFoodPanel = pantry.transform().Find("Slot Food Panel")->gameObject();
  // The pantry's two fixed children stand in front of its slots.
  ui::MakeElement(inventario.slotFoodPanel.Get()->transform(), "Plate", Place::At(0, 0.5f, 0, 0));
  ui::MakeElement(inventario.slotFoodPanel.Get()->transform(), "PlateShadow", Place::At(0, 0.5f, 0, 0));

  SearchBar(bag, inventario.inventarioBarraBusqueda,
            call([](Inventario& i) { i.SwitchLupaBarraBusquedaInventario(); }))
      .onValueChanged()
      .AddListener(call([](Inventario& i, const std::string& t) { i.BusquedaInventario(t); }));
  SearchBar(closet, inventario.closetBarraBusqueda,
            call([](Inventario& i) { i.SwitchLupaBarraBusquedaClothes(); }))
      .onValueChanged()
      .AddListener(call([](Inventario& i, const std::string& t) { i.BusquedaClothes(t); }));
  SearchBar(pantry, inventario.foodBarraBusqueda,
            call([](Inventario& i) { i.SwitchLupaBarraBusquedaFood(); }))
      .onValueChanged()
      .AddListener(call([](Inventario& i, const std::string& t) { i.BusquedaFood(t); }));

  // The tools sit on the canvas object and not on a panel, so hiding a panel does not deactivate
  // them.
  auto& tools = canvas.gameObject();
  auto& hideTags = tools.AddComponent<HideTags>();
  auto& sorting = tools.AddComponent<InventorySorting>();
  // The fields ending in H hold the picture for shown tags, an arrow to the left; the others hold
  // the one for folded tags.
  hideTags.HideIXH = hideTags.HideCXH = engine::Pictures::SpriteOrPlaceholder("UI/ArrowLeft");
  hideTags.HideIX = hideTags.HideCX = engine::Pictures::SpriteOrPlaceholder("UI/ArrowRight");
  engine::Ref<HideTags> folds(&hideTags);
  FoldButton(bag.transform(), "HideI", hideTags.HideI, [folds] {
    if (HideTags* h = folds.Get()) h->Hide();
  });
  FoldButton(closet.transform(), "HideC", hideTags.HideC, [folds] {
    if (HideTags* h = folds.Get()) h->HideCloset();
  });
  // Fold compares sprite pointers, so the button must carry the very object stored in HideIXH.
  // With any other sprite Fold would match neither state and the click would do nothing.
  hideTags.HideI.Get()->GetComponent<engine::Image>()->SetSprite(hideTags.HideIXH);
  hideTags.HideC.Get()->GetComponent<engine::Image>()->SetSprite(hideTags.HideCXH);
  engine::Ref<InventorySorting> sorter(&sorting);
  // Sorting is offered for the bag alone, since AZSorting orders just the bag's list.
  PlainButton(bag.transform(), "AZ", Place::At(0.5f, 0.5f, 70, 70, -410, kToolRowY), "UI/ButtonYellow")
      .onClick()
      .AddListener([sorter] {
        if (InventorySorting* s = sorter.Get()) s->AZSorting();
      });
  GameObject& warning = WarningPanel(canvas, inventario);
  return {bag, closet, pantry, warning};
}

}  // namespace game
