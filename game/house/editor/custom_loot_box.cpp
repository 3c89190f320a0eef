/*
 * Runs the panel of an open chest: its slots, its name, and taking out or selling one unit at a
 * time. The chest's lists live in its LootBox, and each slot on screen carries the index of its
 * entry in a ChestSlot mark, so the two must be kept in step. Opening loads the slots, a tap goes
 * through Choose, and TakeUnit then removes a unit for both the take-out and the sale. Each of
 * these ends in SLootBox, which writes the chest's text, as does closing the panel.
 */
#include "game/house/editor/custom_loot_box.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/house/editor/bar_zones.h"
#include "game/house/editor/chest_insertion.h"
#include "game/house/editor/chest_panel_parts.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/editor_scene.h"
#include "game/house/editor/loot_box.h"
#include "game/house/editor/slot_drag_road.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/slot_handles.h"
#include "game/items/inventory/slot_painting.h"
#include "game/online/social/get_gifts.h"
#include "game/pet/life/pet_house.h"

namespace game {
namespace {

// These two IDs are recognised by number and get their own slot shapes before the template's kind
// is looked at.
constexpr int kPonyItem = 400000;
constexpr int kBunnyItem = 400004;
// Take-out and sale stop above this many room items.
constexpr int kChestRoomLimit = 300;

std::string Localised(std::string_view key) {
  return CurrentLanguage::Table().getString(key);
}

// Falls back to a search of the scene when the registry does not hold the component, so the
// overlay also works in scenes that do not register it.
void SwitchOverlay(bool on) {
  ScriptManager* registry = SceneRegistry();
  GetGifts* gifts = registry ? registry->getGifts.Get() : nullptr;
  if (!gifts && engine::Runtime::Current()) gifts = engine::Runtime::Current()->FindObjectOfType<GetGifts>();
  if (gifts) gifts->SwitchImagenBloqueadora(on);
}

void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
  if (engine::Button* b = button.Get()) b->SetInteractable(usable);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

engine::Text* TextOf(engine::Transform* t) {
  return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
}

const DataValues* SceneValues() {
  ScriptManager* registry = SceneRegistry();
  if (const DataValues* values = registry ? registry->dataValues.Get() : nullptr) return values;
  engine::Runtime* world = engine::Runtime::Current();
  return world ? world->FindObjectOfType<DataValues>() : nullptr;
}

// The kind a catalogue item's template names, "" for a plain item.
std::string TemplateKind(const Item& item) {
  engine::GameObject* root = item.ObjetoRoot();
  const auto* custom = root ? root->GetComponent<ContainableCustomItem>() : nullptr;
  return custom ? custom->typeOf : "";
}

// The two custom handle types are tested separately here and in ContentOf, so another type that
// carries a text has to be added to both.
bool IsCustomHandle(const SlotHandle& handle) {
  return dynamic_cast<const ItemDataCustom*>(&handle) || dynamic_cast<const ItemDataClosetCustom*>(&handle);
}

std::string ContentOf(const SlotHandle& handle) {
  if (const auto* bag = dynamic_cast<const ItemDataCustom*>(&handle)) return bag->contained;
  if (const auto* closet = dynamic_cast<const ItemDataClosetCustom*>(&handle)) return closet->contained;
  return "";
}

void ShowAmount(SlotHandle& handle) {
  if (engine::Transform* label = handle.transform().Find("Stack Amount"))
    if (engine::Text* text = TextOf(label)) text->SetText(std::to_string(handle.amount));
}

}  // namespace

void CustomLootBox::Register() {
  ScriptManager::RegisterManager("lootBox", &ScriptManager::lootBox);
}

// Offers this object to the scene as the chest's choice and message services, so other code can
// reach it through those interfaces.
void CustomLootBox::Awake() {
  engine::OfferService<ChestChoice>(*this);
  engine::OfferService<ChestMessages>(*this);
}

void CustomLootBox::Start() {
  engine::GameObject* panel = customLootBox.Get();
  // The name field is found by position, as the first child of the panel's fifth child, so
  // reordering the panel's children breaks it. With fewer than five children the name cannot be
  // edited, but the rest of the panel still works.
  engine::Transform* holder =
      panel && panel->transform().childCount() > 4 ? panel->transform().GetChild(4) : nullptr;
  engine::Transform* field = holder ? holder->GetChild(0) : nullptr;
  boxNameGO = field ? &field->gameObject() : nullptr;
  if (!field) return;
  engine::Text* label = TextOf(field);
  auto* input = field->gameObject().GetComponent<engine::InputField>();
  if (!input) input = &field->gameObject().AddComponent<engine::InputField>();
  input->SetTextComponent(label);
  // Set without notifying, so the placeholder is not treated as a name typed by the player.
  input->SetTextWithoutNotify(std::string(kUnnamedChest));
  input->SetCharacterLimit(kChestNameLimit);
  input->SetContentType(engine::InputField::ContentType::kName);
  engine::Ref<CustomLootBox> self(this);
  input->onValueChanged().AddListener([self](const std::string& typed) {
    if (CustomLootBox* box = self.Get()) box->GetBoxName(typed);
  });
  if (label) {
    label->SetSupportRichText(false);
    label->SetResizeTextForBestFit(true);
    label->SetWrap(true);
    label->SetResizeTextMaxSize(34);
  }
}

// Keeps the open button above the selected item. It needs a visible button, a chosen chest and a
// selection, and otherwise leaves the button where it is.
void CustomLootBox::Update() {
  engine::GameObject* button = botonOpenLootBox.Get();
  const InsertionState& insertion = GameManager::Current().insertion;
  engine::GameObject* selected = insertion.objectLayering.Get();
  if (!button || !button->activeSelf() || !insertion.lootBoxToModify || !selected) return;
  const engine::Vector3 p = selected->transform().position();
  const engine::Vector2 at = ScreenPointOf({p.x + 0.5f, p.y + 4, p.z});
  button->transform().SetPosition({at.x, at.y, 0});
}

LootBox* CustomLootBox::Chest() const {
  engine::GameObject* chest = GameManager::Current().insertion.lootBoxToModify.Get();
  return chest ? chest->GetComponent<LootBox>() : nullptr;
}

void CustomLootBox::GetBoxName(const std::string& _name) {
  // The field's name mode already keeps these out; a text set by code is held to the same rule.
  const std::string kept = ChestNameFromInput(_name);
  // An empty result is stored as the placeholder name, while the input itself stays empty so the
  // player can go on typing. For typed text that is wholly filtered out, boxName becomes the
  // placeholder, the field becomes empty and the label shows the placeholder.
  boxName = kept.empty() ? std::string(kUnnamedChest) : kept;
  engine::GameObject* field = boxNameGO.Get();
  if (!field) return;
  // Writes back only when the filter changed something, and without notifying, as the listener
  // would otherwise call this method again.
  if (auto* input = field->GetComponent<engine::InputField>(); input && input->text() != kept)
    input->SetTextWithoutNotify(kept);
  if (engine::Text* label = field->GetComponent<engine::Text>(); label && kept.empty())
    label->SetText(std::string(kUnnamedChest));
}

void CustomLootBox::CustomLootBoxStatus(bool _status) {
  engine::GameObject* panel = customLootBox.Get();
  GameManager& gm = GameManager::Current();
  if (!_status) {
    if (panel) panel->SetActive(false);
    // Saving comes first, because it uses boxName, which is cleared a few lines below.
    SLootBox();
    if (engine::GameObject* container = containerGO.Get()) {
      for (int i = 0; i < container->transform().childCount(); ++i)
        engine::Runtime::Current()->Destroy(container->transform().GetChild(i)->gameObject());
    }
    SwitchOverlay(false);
    // The chest is still the selected one: its open button comes back.
    if (engine::GameObject* button = botonOpenLootBox.Get())
      button->SetActive(gm.insertion.lootBoxToModify.Get() != nullptr);
    gm.insertion.lootBoxOpened = false;
    boxName.clear();
    GOObtenido = nullptr;
    return;
  }
  LootBox* chest = Chest();
  // Without a chest or a panel nothing has been changed yet, so the overlay does not come on over
  // an empty screen.
  if (!chest || !panel) return;
  panel->SetActive(true);
  SwitchOverlay(true);
  if (engine::GameObject* button = botonOpenLootBox.Get()) button->SetActive(false);
  // Nothing is chosen when the panel opens, so taking out and selling stay disabled until Choose
  // enables them.
  SetUsable(botonDrop, false);
  if (engine::Button* drop = botonDrop.Get())
    if (engine::Text* label = TextOf(drop->transform().GetChild(0))) label->SetText(Localised("drop_label"));
  if (engine::Image* picture = itemSelected.Get()) picture->SetSprite(alfaSquare);
  GOObtenido = nullptr;
  LoadLootBox(chest->ids, chest->quantity, chest->contained, chest->boxName);
  // Raised after loading, since Choose ignores taps while the flag is down.
  gm.insertion.lootBoxOpened = true;
  // Loading fills the field without notifying, so GetBoxName does not run. Without this copy,
  // closing an untouched panel would save the chest without its name.
  boxName = chest->boxName;
  // The sell button is made on the first opening and kept; its label is set on each opening so
  // that it follows the current language.
  if (!sellButton) MakeSellButton();
  if (engine::GameObject* sell = sellButton.Get())
    if (engine::Text* label = TextOf(sell->transform().Find("Text")))
      label->SetText(Localised("label_sell_item"));
  SetUsable(botonSell, false);
  SetLabel(txtGC, "0");
  SetLabel(txtGCS, "0");
}

void CustomLootBox::MakeSellButton() {
  engine::GameObject* panel = customLootBox.Get();
  if (!panel) return;
  engine::GameObject& made = MakeChestSellButton(panel->transform());
  sellButton = &made;
  botonSell = made.GetComponent<engine::Button>();
  engine::Ref<CustomLootBox> self(this);
  if (engine::Button* button = botonSell.Get())
    button->onClick().AddListener([self] {
      if (CustomLootBox* box = self.Get()) box->ConfirmaVender();
    });
  // The labels are found by name inside the new button, so these names must match the ones
  // MakeChestSellButton gives its children.
  txtGCS = TextOf(made.transform().Find("TMPTextGCS"));
  txtGC = TextOf(made.transform().Find("TMPTextGC"));
}

void CustomLootBox::LoadLootBox(const std::vector<int>& _items, const std::vector<int>& _quant,
                                const std::vector<std::string>& _contained, const std::string& _name) {
  // Lists of different length cannot be paired, so no slots are made for them, though the name is
  // still shown.
  if (_items.size() == _quant.size()) {
    for (int k = 0; k < static_cast<int>(_items.size()); ++k) {
      // The content list may be shorter than the other two; a missing text becomes "n", the mark
      // for no content.
      const std::string text = k < static_cast<int>(_contained.size()) ? _contained[k] : "n";
      const Item* item = ItemDB::Catalogue().InitDatabaseItem(_items[k]);
      if (!item) continue;  // gone from the catalogue: its entry stays in the chest, unseen
      if (_items[k] == kPonyItem) {
        AddPonyItem(_items[k], text, k);
        continue;
      }
      if (_items[k] == kBunnyItem) {
        AddBunnyItem(_items[k], text, k);
        continue;
      }
      const std::string kind = TemplateKind(*item);
      // The index k goes along unchanged, so a skipped entry leaves a gap: with three entries and
      // the second unknown, the slots carry 0 and 2 and still point at the right places in the
      // chest. A kind not listed here gets no slot, and its entry stays in the chest.
      if (kind == "fishTank") {
        AddFishtankItem(_items[k], text, k);
      } else if (kind == "customWig") {
        AddCustomWigItem(_items[k], text, k);
      } else if (kind == "customShirt") {
        AddCustomShirtItem(_items[k], text, k);
      } else if (kind.empty() || kind == "shelf") {
        AddNormalItem(_items[k], _quant[k], k);
      }
    }
  }
  if (engine::GameObject* field = boxNameGO.Get()) {
    if (auto* input = field->GetComponent<engine::InputField>()) input->SetTextWithoutNotify(_name);
    if (auto* label = field->GetComponent<engine::Text>()) label->SetText(_name);
  }
}

// Copies the slot shape into the container, paints it and makes its handle tappable. It returns
// null without creating anything when the shape, the container, the scene values or the catalogue
// entry is absent.
engine::GameObject* CustomLootBox::MakeSlot(const engine::Ref<engine::GameObject>& shape, int _id, int units,
                                            const std::string& _contained, int entry) {
  engine::GameObject* original = shape.Get();
  engine::GameObject* container = containerGO.Get();
  const DataValues* values = SceneValues();
  Item* item = ItemDB::Catalogue().InitDatabaseItem(_id);
  if (!original || !container || !values || !item) return nullptr;
  engine::GameObject& slot =
      engine::Runtime::Current()->Instantiate(*original, &container->transform(), false);
  slot.transform().SetLocalScale({1, 1, 1});
  // This mark is the link back to the chest's lists; ChosenHandle reads it and TakeUnit renumbers
  // it.
  slot.AddComponent<ChestSlot>().entry = entry;
  const NuevoSlotItem shown(item, units, _contained == "n" ? "" : _contained);
  PaintSlot(slot, ChestSlotKind(*values, original), shown, *values);
  LayOutChestSlots(container->transform());
  engine::Transform* handle = slot.transform().GetChild(0);
  if (!handle) return &slot;
  // A tap chooses the slot: its handle's SetToDrop, whichever handle kind the template carries.
  auto& tap = handle->gameObject().AddComponent<engine::Button>();
  tap.SetTargetGraphic(handle->gameObject().GetComponent<engine::Image>());
  // Held as a reference because the slot can be destroyed when its last unit goes, after which a
  // tap finds nothing.
  engine::Ref<SlotHandle> chosen(handle->gameObject().GetComponent<SlotHandle>());
  tap.onClick().AddListener([chosen] {
    if (SlotHandle* h = chosen.Get()) h->SetToDrop();
  });
  return &slot;
}

// Each entry has a slot of its own: merging two entries into one slot would leave the take-out and the
// sale with no entry to act on for the second.
void CustomLootBox::AddPonyItem(int _id, const std::string& _contained, int entry) {
  MakeSlot(slotPony, _id, 1, _contained, entry);
}
void CustomLootBox::AddBunnyItem(int _id, const std::string& _contained, int entry) {
  MakeSlot(slotConejo, _id, 1, _contained, entry);
}
void CustomLootBox::AddFishtankItem(int _id, const std::string& _contained, int entry) {
  MakeSlot(slotPecera, _id, 1, _contained, entry);
}
void CustomLootBox::AddCustomWigItem(int _id, const std::string& _contained, int entry) {
  MakeSlot(slotPeluca, _id, 1, _contained, entry);
}
void CustomLootBox::AddCustomShirtItem(int _id, const std::string& _contained, int entry) {
  MakeSlot(slotCamisa, _id, 1, _contained, entry);
}
void CustomLootBox::AddNormalItem(int _id, int units, int entry) {
  // Plain items are the ones that stack, so this slot takes the real quantity where the custom
  // kinds pass 1.
  MakeSlot(slotBasico, _id, units, "n", entry);
}

// Remembers the tapped slot for the two buttons. The handle kept in GOObtenido decides which entry
// is acted on, while itemIDSelected decides what is built in the room, so both are set together.
void CustomLootBox::Choose(SlotHandle& handle) {
  if (!GameManager::Current().insertion.lootBoxOpened || !handle.item) return;
  if (engine::Image* picture = itemSelected.Get()) picture->SetSprite(handle.item->Sprite);
  itemIDSelected = handle.item->ID;
  GOObtenido = &handle.gameObject();
  SetUsable(botonDrop, true);
  SetUsable(botonSell, true);
  engine::GameObject* root = handle.item->ObjetoRoot();
  const auto* info = root ? root->GetComponent<ObjetoInfo>() : nullptr;
  // A template without info sells for 0, and the value is for one unit, whatever the size of the
  // stack.
  coinsToSell = info ? UnitSaleValue(info->costo, info->moneda, 40) : 0;
  SetLabel(txtGC, std::to_string(coinsToSell));
  SetLabel(txtGCS, std::to_string(coinsToSell));
  // A plain handle leaves the text of an earlier choice in place; that does no harm because the
  // take-out uses the text only for custom handles.
  if (IsCustomHandle(handle)) itemSelectedcontained = ContentOf(handle);
}

// Recounts the room's items and stores the count in the shared state. The limit itself still
// passes: with 300 items the answer is no, with 301 it is yes and the notice is shown.
bool CustomLootBox::RoomIsFull() {
  engine::Transform* container = RoomItemContainer();
  InsertionState& insertion = GameManager::Current().insertion;
  insertion.itemCounter = container ? container->childCount() : 0;
  if (insertion.itemCounter <= kChestRoomLimit) return false;
  SetLabel(textoLimiteAlcanzado, Localised("limite_alcanzado_loot_box"));
  if (engine::GameObject* notice = limiteGO.Get()) notice->SetActive(true);
  return true;
}

// Follows the chosen handle to its slot and the slot's mark, then checks the index against the
// chest as it is now. The caller's entry is written only on success, so it must not be used when
// the result is null.
SlotHandle* CustomLootBox::ChosenHandle(int& entry) const {
  engine::GameObject* chosen = GOObtenido.Get();
  auto* handle = chosen ? chosen->GetComponent<SlotHandle>() : nullptr;
  engine::Transform* slot = handle ? handle->transform().parent() : nullptr;
  const auto* mark = slot ? slot->gameObject().GetComponent<ChestSlot>() : nullptr;
  const LootBox* chest = Chest();
  if (!mark || !chest || mark->entry < 0 || mark->entry >= chest->EntryCount()) return nullptr;
  entry = mark->entry;
  return handle;
}

// Takes one unit from the handle, its label and the chest's quantity together. The caller must
// have got handle and entry from ChosenHandle, since the chest is dereferenced without a test.
// After the last unit the slot is destroyed, so the handle must not be used after this call.
void CustomLootBox::TakeUnit(SlotHandle& handle, int entry) {
  LootBox& chest = *Chest();
  --handle.amount;
  ShowAmount(handle);
  if (entry < static_cast<int>(chest.quantity.size())) --chest.quantity[entry];
  if (handle.amount >= 1) return;
  engine::Transform* slot = handle.transform().parent();
  chest.RemoveEntry(entry);
  if (engine::GameObject* container = containerGO.Get()) {
    for (int i = 0; i < container->transform().childCount(); ++i) {
      auto* mark = container->transform().GetChild(i)->gameObject().GetComponent<ChestSlot>();
      // Removing an entry moves the later ones down by one, and their marks must follow: with
      // entries 0 to 3 and entry 1 removed, marks 2 and 3 become 1 and 2. Otherwise the next
      // take-out would act on a neighbour.
      if (mark && mark->entry > entry) --mark->entry;
    }
  }
  // The slot going away gets -1, which ChosenHandle refuses, so it cannot be mistaken for the
  // entry that moved into its place.
  if (auto* mark = slot->gameObject().GetComponent<ChestSlot>()) mark->entry = -1;
  engine::Runtime::Current()->Destroy(slot->gameObject());
  if (engine::GameObject* container = containerGO.Get()) LayOutChestSlots(container->transform());
  GOObtenido = nullptr;
}

void CustomLootBox::RemoveItemLootBox() {
  SetUsable(botonSell, false);
  int entry = 0;
  // The room is tested first, so a full room shows its notice and takes nothing out.
  SlotHandle* handle = RoomIsFull() ? nullptr : ChosenHandle(entry);
  engine::GameObject* chest = GameManager::Current().insertion.lootBoxToModify.Get();
  Item* item = ItemDB::Catalogue().InitDatabaseItem(itemIDSelected);
  engine::Transform* room = RoomItemContainer();
  // Everything needed to build the item is checked before a unit is taken, so a missing template
  // or room does not lose the unit.
  if (handle && chest && item && item->ObjetoRoot() && room) {
    // Read before TakeUnit, which may destroy the handle's slot.
    const bool custom = IsCustomHandle(*handle);
    TakeUnit(*handle, entry);
    const engine::Vector3 p = chest->transform().position();
    engine::GameObject& made = engine::Runtime::Current()->Instantiate(*item->ObjetoRoot(), {p.x - 2, p.y, 0},
                                                                       engine::Quaternion::Identity(), room);
    // Whatever comes out is a room item, so the next save keeps it.
    MarkAsRoomItem(made);
    // The content saved by Choose is copied onto the new object, and SetParts follows so that it
    // is built from that text. A plain item keeps its template's own content.
    if (auto* content = made.GetComponent<ContainableCustomItem>(); content && custom) {
      content->contained = itemSelectedcontained;
      content->SetParts();
    }
  }
  // Reached on refusal too: the player has to tap a slot again before the next take-out.
  SetUsable(botonDrop, false);
  SLootBox();
}

// Only asks; the sale happens in SellItemLootBox if the player agrees. Name and price come from
// the last choice, and a panel that is not visible asks nothing.
void CustomLootBox::ConfirmaVender() {
  engine::GameObject* panel = customLootBox.Get();
  if (!panel || !panel->activeInHierarchy()) return;
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(itemIDSelected);
  engine::GameObject* root = item ? item->ObjetoRoot() : nullptr;
  const auto* info = root ? root->GetComponent<ObjetoInfo>() : nullptr;
  ChestSaleQuestion question{info ? info->nombre : "", coinsToSell};
  engine::Transform* current = panel->transform().Find("CurrentObj/CurrentObj");
  auto* picture = current ? current->gameObject().GetComponent<engine::Image>() : nullptr;
  engine::Ref<CustomLootBox> self(this);
  MakeChestSaleConfirmation(
      panel->transform(), question, picture ? picture->sprite() : nullptr,
      [self] {
        if (CustomLootBox* box = self.Get()) box->SellItemLootBox();
      },
      [self] {
        if (CustomLootBox* box = self.Get()) box->CierraPanelConfirmaVenta();
      });
  // The panel's other buttons are locked while the question is open, so the chest cannot be closed
  // or the chosen unit taken out beneath it. Declining gives back the close button, while take-out
  // and sale wait for a new tap on a slot.
  SetUsable(botonDrop, false);
  SetUsable(botonSell, false);
  SetCloseUsable(false);
}

void CustomLootBox::SetCloseUsable(bool usable) {
  engine::GameObject* panel = customLootBox.Get();
  engine::Transform* close = panel ? panel->transform().Find("CloseBtn") : nullptr;
  if (auto* button = close ? close->gameObject().GetComponent<engine::Button>() : nullptr)
    button->SetInteractable(usable);
}

void CustomLootBox::CierraPanelConfirmaVenta() {
  engine::GameObject* panel = customLootBox.Get();
  // The question is found by name under the panel, and when there is none this just makes the
  // close button usable again.
  if (engine::Transform* confirm = panel ? panel->transform().Find("SellConfirmPanel") : nullptr)
    engine::Runtime::Current()->Destroy(confirm->gameObject());
  SetCloseUsable(true);
}

// The question is closed first, so it goes away even if the sale is refused. As with the take-out,
// a room above the limit stops the sale, and one unit is sold per confirmation.
void CustomLootBox::SellItemLootBox() {
  CierraPanelConfirmaVenta();
  int entry = 0;
  SlotHandle* handle = RoomIsFull() ? nullptr : ChosenHandle(entry);
  if (handle) TakeUnit(*handle, entry);
  SetUsable(botonDrop, false);
  SLootBox();
  // After TakeUnit the pointer serves only as a sign that a unit was taken and is not
  // dereferenced. The chest's text is already written by now, so coins are added only for a unit
  // that has left the chest.
  if (handle) {
    DataInicialization::coins() += coinsToSell;
    if (DataInicialization* data = HouseData(*this)) data->ActualizaStatsUI();
    ScriptManager* registry = SceneRegistry(*this);
    if (Sonidos* sounds = registry ? registry->sonidos.Get() : nullptr) sounds->ReproduceSonidoComprar();
    if (auto* label = engine::FindService<CoinsLabel>(*this))
      label->ShowCoinsLabel("+" + std::to_string(coinsToSell));
    // The label and the experience granted on the next line state the same amount, so change them
    // together.
    ShowPointsLabel(*this, "+2");
    GrantExperience(*this, 2);
  }
  SetUsable(botonSell, false);
}

// Saves the lists as they are now under the name held in boxName, so that name must be current
// before this is called. With no chest selected nothing is written.
void CustomLootBox::SLootBox() {
  engine::GameObject* chest = GameManager::Current().insertion.lootBoxToModify.Get();
  if (!chest) return;
  WriteChestText(*chest, boxName);
}

void CustomLootBox::ActivaPanelMensajesError(const std::string& _mensaje) {
  // The overlay comes on before the box is looked up, so it is switched even when the message box
  // is not set; DesactivaPanelMensajesError switches it off in the same way.
  SwitchOverlay(true);
  engine::GameObject* box = panelError.Get();
  if (!box) return;
  box->SetActive(true);
  if (engine::Text* text = TextOf(box->transform().GetChild(0))) text->SetText(_mensaje);
}

void CustomLootBox::DesactivaPanelMensajesError() {
  SwitchOverlay(false);
  if (engine::GameObject* box = panelError.Get()) box->SetActive(false);
}

}  // namespace game
