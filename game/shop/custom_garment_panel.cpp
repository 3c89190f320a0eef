// The buy panel's custom garment branch: the three "I Love" garments and the two displays print a word
// the player types, drawn on the preview as it will look.
#include <array>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/picture_library.h"
#include "engine/text/text_case.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/typed_text.h"
#include "game/shop/buy_controller.h"
#include "game/shop/buy_question.h"
#include "game/shop/queued_units.h"

namespace game {
namespace {

using engine::Vector2;

// One piece of the preview. The number fields are applied as they stand, while an empty picture
// and an unset rotation mean that the object keeps what it has.
struct Part {
  std::string_view picture;  // empty: the picture stays
  Vector2 position, size;
  float scale;
  // Degrees about the z axis. Unset differs from 0: a 0 would turn the part upright, an unset
  // value skips the turn altogether.
  std::optional<float> rotation;
};

// A garment's row, found by its item number. The typed name is before + word + after, so the word
// "Max" on item 38332 reads "I Love Max Shirt"; the spaces around the word belong to the two
// pieces and must stay in them.
struct GarmentPreview {
  int item;
  std::string_view fixedName, before, after;  // the name in the question, and its typed form around the word
  Part body, rightSleeve, leftSleeve, print;
};

// clang-format off
const std::array<GarmentPreview, 3> kGarments = {{
    {38332, "I Love Tobble Shirt", "I Love ", " Shirt",
     {"HUD/CustomILoveShirt", {294, 12}, {198.6f, 169.25f}, 1, std::nullopt},
     {"HUD/ILoveShirtArm", {377, 45}, {75.1f, 99.5f}, 1, 25.0f},
     {"HUD/ILoveShirtArm", {205, 45}, {75.1f, 99.5f}, 1, -29.966f},
     {{}, {293.9f, -24.4f}, {180.1f, 46.65f}, 0.9493636f, 4.003f}},
    {50018, "I Love Tobble Dress", "I Love ", " Dress",
     {"HUD/ILoveDress", {288, 2}, {213, 167}, 1.182827f, std::nullopt},
     {"HUD/ILoveDressArm", {365, 68}, {78, 82}, 0.7f, std::nullopt},  // the right sleeve keeps its turn
     {"HUD/ILoveDressArm", {206, 68}, {78, 82}, 0.7f, -31.554f},
     {{}, {289, 18}, {180.1f, 46.65f}, 0.78877f, 4.003f}},
    {50019, "I Love Tobble Red Dress", "I Love ", " Red Dress",
     {"HUD/ILoveRedDress", {287.33f, 4.8125f}, {214, 149}, 1.3466f, std::nullopt},
     {"HUD/ILoveRedDressArm", {365, 68}, {78, 82}, 0.7f, std::nullopt},
     {"HUD/ILoveRedDressArm", {206, 68}, {78, 82}, 0.7f, -31.554f},
     {{}, {286, 34}, {180.1f, 46.65f}, 0.78877f, 4.003f}},
}};
// clang-format on

struct DisplayPreview {
  // A display's row changes only the body picture and the print colour. Its typed name has no
  // closing piece: before ends with an open bracket, which WriteCustomQuestion closes.
  int item;
  std::string_view fixedName, before, body;
  engine::Color print;
};

// An item belongs in this table or in kGarments, not in both: the methods below look in kGarments
// first and would not reach a second row here.
const std::array<DisplayPreview, 2> kDisplays = {{
    {50020, "Custom Led Display (Wuzzleholm)", "Custom Led Display( ", "HUD/CustomDisplay",
     engine::Color::FromBytes(255, 210, 0, 255)},
    {50021, "Custom Pink Led Display (Wuzzleholm)", "Custom Pink Led Display( ", "HUD/PinkLedDisplay",
     engine::Color::FromBytes(255, 255, 255, 255)},
}};

// Null means that the item has no row in this table, which the callers use as the test of its
// kind. A found row lies in a constant array of static lifetime, so the pointer stays valid.
template <class Row, std::size_t N>
const Row* RowOf(const std::array<Row, N>& rows, int item) {
  for (const Row& row : rows)
    if (row.item == item) return &row;
  return nullptr;
}

// The preview part of that name, found every time it is laid out.
engine::GameObject* PreviewPart(engine::GameObject* panel, std::string_view name) {
  engine::GameObject* found = nullptr;
  if (panel)
    panel->VisitTree(true, [&](const engine::GameObject& object) {
      // The visitor is handed const objects, though the panel itself came in as non-const; the
      // cast gives back the write access that Apply and SetActive need.
      if (object.name() == name) found = const_cast<engine::GameObject*>(&object);
      // False from the first match on tells the walk to stop, so found keeps that match.
      return !found;
    });
  return found;
}

// A missing object is skipped, so a panel without one of the parts still gets the others laid out.
// scaleZ is 0 for the body and sleeves and 1 for the printed word.
void Apply(engine::GameObject* object, const Part& part, float scaleZ) {
  if (!object) return;
  // The print rows have an empty picture because that part carries a text, so no sprite is looked
  // up for it.
  if (!part.picture.empty())
    if (auto* image = object->GetComponent<engine::Image>())
      image->SetSprite(engine::Pictures::SpriteOrPlaceholder(part.picture));
  object->transform().SetLocalPosition({part.position.x, part.position.y, 0});
  if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(part.size);
  object->transform().SetLocalScale({part.scale, part.scale, scaleZ});
  if (part.rotation) object->transform().SetLocalEulerAngles({0, 0, *part.rotation});
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// Picks the layout by idObtenidaDeCompra, which must be set before the call; an item in neither
// table changes nothing. The method is const because it alters the scene objects and no member.
void BuyController::LayOutCustomPreview() const {
  engine::GameObject* panel = buyPanelCustomShirt.Get();
  engine::GameObject* body = PreviewPart(panel, "IconoTopCamisa");
  engine::GameObject* right = PreviewPart(panel, "IconoMangaDerecha");
  engine::GameObject* left = PreviewPart(panel, "IconoMangaIzquierda");
  engine::GameObject* print = PreviewPart(panel, "CamisaText");
  if (const GarmentPreview* garment = RowOf(kGarments, idObtenidaDeCompra)) {
    Apply(body, garment->body, 0);
    Apply(right, garment->rightSleeve, 0);
    Apply(left, garment->leftSleeve, 0);
    Apply(print, garment->print, 1);
    // The same panel serves the displays, which switch the sleeves off, so a garment has to switch
    // them on again.
    for (engine::GameObject* sleeve : {right, left})
      if (sleeve) sleeve->SetActive(true);
  } else if (const DisplayPreview* display = RowOf(kDisplays, idObtenidaDeCompra)) {
    if (auto* image = body ? body->GetComponent<engine::Image>() : nullptr)
      image->SetSprite(engine::Pictures::SpriteOrPlaceholder(display->body));
    if (auto* text = print ? print->GetComponent<engine::Text>() : nullptr) text->SetColor(display->print);
    // A sign has no sleeves: the panel hides the garment's.
    for (engine::GameObject* sleeve : {right, left})
      if (sleeve) sleeve->SetActive(false);
  }
}

// With typed false the question names the item by its fixed name, otherwise by the player's word:
// "Hi" on item 50020 gives "Custom Led Display( Hi)". Items in neither table leave the question
// untouched.
void BuyController::WriteCustomQuestion(bool typed) {
  std::string name;
  if (const GarmentPreview* garment = RowOf(kGarments, idObtenidaDeCompra))
    name = typed ? std::string(garment->before) + customNameShirt + std::string(garment->after)
                 : std::string(garment->fixedName);
  else if (const DisplayPreview* display = RowOf(kDisplays, idObtenidaDeCompra))
    name = typed ? std::string(display->before) + customNameShirt + ")" : std::string(display->fixedName);
  else
    return;
  engine::Text* question = descriptionPanelCustomShirt.Get();
  if (!question) return;
  const bool arabic = Lenguajes::lenguaje() == "Arabic";
  question->SetSupportRichText(!arabic);  // the Arabic question carries no tags: a typed one shows as typed
  // Without a question for the current language the text already on the panel stays.
  if (std::optional<std::string> text = CustomGarmentQuestion(Lenguajes::lenguaje(), name))
    question->SetText(*text);
}

// Shows or hides the panel for whatever item is set, then fills it only for an item of the two
// tables. The fixed name is used here because the word has not been typed for this offer yet;
// GetCustomShirtString switches to the typed one.
void BuyController::ActivaCustomShirtPanel(bool estado) {
  if (engine::GameObject* panel = buyPanelCustomShirt.Get()) panel->SetActive(estado);
  LayOutCustomPreview();
  const bool garment = RowOf(kGarments, idObtenidaDeCompra), display = RowOf(kDisplays, idObtenidaDeCompra);
  if (!garment && !display) return;
  WriteCustomQuestion(false);
  const Lang& lang = CurrentLanguage::Table();
  Write(descriptionILoveShirt,
        lang.getString(garment ? "label_custom_shirt_instructions" : "label_custom_led_instructions"));
  // customNameShirt is not cleared on opening, so the preview prints the word it still holds.
  Write(ILoveCustomShirt, customNameShirt);
}

// Takes the typed word, keeps its cleaned form and redraws preview and question from that. The
// cleaning must come first, since the later steps and the purchase test read customNameShirt, not
// the argument.
void BuyController::GetCustomShirtString(const std::string& _palabra) {
  // The word becomes a value of a content text: the same rule as a chest name keeps it one.
  customNameShirt = CleanTypedValue(_palabra, kCustomWordLimit);
  // A refusal concerned the former word, so it goes away as soon as another is entered;
  // CompraILoveShirt shows it again if the new word fails too.
  if (engine::Text* refusal = prohibitedWordText.Get()) refusal->gameObject().SetActive(false);
  Write(ILoveCustomShirt, customNameShirt);
  if (!RowOf(kGarments, idObtenidaDeCompra) && !RowOf(kDisplays, idObtenidaDeCompra)) return;
  LayOutCustomPreview();
  WriteCustomQuestion(true);
}

// True means that the word is refused, not that it passed; CompraILoveShirt buys on false.
bool BuyController::VerifyCustomShirt() const {
  // The displays are seen in rooms that others visit: their words are tested too; one word, no space,
  // is the garments' rule only.
  const bool garment = idObjetivo == 38332 || idObjetivo == 50018 || idObjetivo == 50019;
  for (const std::string& word : prohibitedWords) {
    // The match is on any part of the text and ignores case: a listed "bad" also refuses "Badge".
    if (engine::text::ContainsIgnoreCase(customNameShirt, word)) return true;
    if (garment && customNameShirt.find(' ') != std::string::npos) return true;
  }
  return false;
}

// An accepted word goes on to CompraConfirmada. A refused one buys nothing and leaves the panel
// open with the message, so the player can type another.
void BuyController::CompraILoveShirt() {
  if (!VerifyCustomShirt()) return CompraConfirmada();
  if (engine::Text* refusal = prohibitedWordText.Get()) {
    refusal->SetText(CurrentLanguage::Table().getString("label_word_not_allowed"));
    refusal->gameObject().SetActive(true);
  }
}

// Closes each panel the purchase may have opened, skipping those the scene lacks. The typed word
// is kept in customNameShirt.
void BuyController::CancelaCompraShirt() {
  for (const engine::Ref<engine::GameObject>* panel :
       {&buyPanelCustomShirt, &buyPanel, &imagenBloqueo, &buyPanelWings})
    if (engine::GameObject* shown = panel->Get()) shown->SetActive(false);
}

}  // namespace game
