/*
 * Builds the pet info window's content in code and hands the created objects to two components.
 * Text lines go to a PetInfoBoard on the holder object, and the layers of the large portrait go to
 * a PetBookReader on the panel itself. The lines start empty and the portrait starts with a
 * default picture for each part. The close button reaches the board through a checked reference.
 * The panel's existing child "Rank" is moved into the layout instead of being created.
 */
#include "game/pet/portraits/pet_info_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/pet/look/pet_parts.h"
#include "game/pet/portraits/info_window_portrait.h"
#include "game/pet/portraits/pet_book_reader.h"
#include "game/pet/portraits/pet_info_board.h"
#include "game/pet/portraits/portrait_steps.h"

namespace game {
namespace {

using engine::TextAnchor;
using engine::Vector2;
using ui::Place;

// Reference pixels per world unit: the figure's face, in world units, at the card's size.
constexpr float kBookScale = 120;
constexpr int kLineSize = 38;

// Makes one empty text line, 60 high, placed from the panel's centre. The caller stores the
// returned reference in the board, which is how the line can be filled afterwards.
engine::Text& Line(engine::Transform& panel, std::string name, float x, float y, float width,
                   TextAnchor alignment = TextAnchor::kMiddleLeft) {
  engine::Text& text =
      ui::MakeText(panel, std::move(name), Place::At(0.5f, 0.5f, width, 60, x, y), "", kLineSize, alignment);
  // Lines take no pointer hits, so they can't get in the way of controls such as the close button.
  text.SetRaycastTarget(false);
  text.SetSupportRichText(false);  // names other players chose show as written
  // Without wrapping, a long name or translation stays on its single row instead of breaking into
  // a second one that would meet the row below.
  text.SetWrap(false);
  return text;
}

// One image of the book portrait where the figure's face puts that part (world units, face-local).
engine::Image& BookPart(engine::Transform& pet, std::string name, Vector2 at, Vector2 scale,
                        const char* picture) {
  // Each part begins as a square of 0.4 world units, and its own scale then multiplies that. Under
  // the book scale of 120, a part of scale 1 is 48 reference pixels wide.
  engine::Image& image = ui::MakeImage(pet, std::move(name), Place::At(0.5f, 0.5f, 0.4f, 0.4f));
  image.SetSprite(engine::Pictures::SpriteOrPlaceholder(std::string(kPetPartsFolder) + picture));
  image.SetRaycastTarget(false);
  image.transform().SetLocalPosition({at.x, at.y, 0});
  image.transform().SetLocalScale({scale.x, scale.y, 1});
  return image;
}

// Creates the portrait's layers from the ears up to the mouth and records each one in the reader.
// Positions are in the face's own units, so moving or resizing the whole portrait takes a change
// to the parent element only.
void BuildBook(engine::GameObject& panel, PetBookReader& book) {
  engine::Transform& pet =
      ui::MakeElement(panel.transform(), kPetBookPortrait, Place::At(0.5f, 0.5f, 0, 0, -188, 190))
          .transform();
  // This scale turns the world units below into reference pixels: the head's 2.9 by 2.4 becomes
  // 348 by 288.
  pet.SetLocalScale({kBookScale, kBookScale, 1});
  book.Ears = &BookPart(pet, "Ears", {0, 0.95f}, {1, 1}, "petEar1");
  book.Head = &BookPart(pet, "Head", {0, 0}, {1, 1}, "petHead1");
  // Ears, head and face pattern need real sizes, because BookPart leaves them at the 0.4 square
  // with a scale of 1.
  portrait::SetSize(book.Ears.Get(), {3.4f, 1.7f});
  portrait::SetSize(book.Head.Get(), {2.9f, 2.4f});
  book.FaceFill = &BookPart(pet, "FaceFill", {0, -0.05f}, {1, 1}, "patron0");
  portrait::SetSize(book.FaceFill.Get(), {2.9f, 2.4f});
  // Left and right parts have separately measured offsets and scales, so one side can't be derived
  // by negating the other.
  book.PesOjoIz = &BookPart(pet, "PesOjoIz", {-0.7639604f, -0.1f}, {2.825222f, 2.832942f}, "slash1");
  book.PesOjoDer = &BookPart(pet, "PesOjoDer", {0.8012187f, -0.1f}, {2.818612f, 2.832942f}, "slash1");
  book.OjoIzq = &BookPart(pet, "OjoIzq", {-0.6697048f, -0.29f}, {1.543222f, 1.500678f}, "petEyes1");
  book.OjoDer = &BookPart(pet, "OjoDer", {0.6976697f, -0.29f}, {1.543222f, 1.537157f}, "petEyes1");
  // The upper lashes get a picture at once but are made transparent below, so the images stay
  // enabled while nothing shows.
  book.PesOjoIzqUP = &BookPart(pet, "PesOjoIzqUP", {-0.9f, -0.36f}, {1.1f, 1.1f}, "lashes53");
  book.PesOjoDerUP = &BookPart(pet, "PesOjoDerUP", {0.94f, -0.36f}, {1.1f, 1.1f}, "lashes53");
  // Upper lashes show only once a copy finds them on the figure.
  for (auto* upper : {book.PesOjoIzqUP.Get(), book.PesOjoDerUP.Get()}) upper->SetColor({1, 1, 1, 0});
  book.CejaIzq = &BookPart(pet, "CejaIzq", {-0.6879998f, 0.2979999f}, {1.353547f, 1.321063f}, "petEyebrow1");
  book.CejaDer = &BookPart(pet, "CejaDer", {0.727f, 0.321f}, {1.353547f, 1.321063f}, "petEyebrow1");
  // The brows' size is multiplied by their scale as well: 0.33 times 1.353547 is about 0.45 units
  // across.
  for (auto* brow : {book.CejaIzq.Get(), book.CejaDer.Get()}) portrait::SetSize(brow, {0.33f, 0.17f});
  book.Nariz = &BookPart(pet, "Nariz", {0.009000037f, -0.5449999f}, {1.215089f, 1.215089f}, "petNose1");
  book.Boca = &BookPart(pet, "Boca", {0.015f, -0.85f}, {0.7150724f, 0.7978849f}, "petMouth1");
  // The groups copy the references set above, so they have to be filled after the parts exist;
  // earlier they would hold empty references.
  book.cabeza = {book.Head, book.Ears};
  book.ceja = {book.CejaIzq, book.CejaDer};
}

// Upper rows step down by 70 from 370, and the rank line at 20 continues that step below the
// points at 90. The full-width rows step by 65, from -60 to -385.
void LinkLines(engine::Transform& panel, PetInfoBoard& board) {
  // The label is right-aligned and the name left-aligned, so the two meet at the same place
  // however long the translated label is.
  board.usernameText = &Line(panel, "UsernameLabel", -190, 470, 420, TextAnchor::kMiddleRight);
  board.username = &Line(panel, "Username", 162, 470, 260);
  board.petName = &Line(panel, "PetNameLine", 210, 370, 440);
  board.bornDate = &Line(panel, "BornDateLine", 210, 300, 440);
  board.petGender = &Line(panel, "GenderLine", 210, 230, 440);
  board.petLevel = &Line(panel, "LevelLine", 210, 160, 440);
  board.petPoints = &Line(panel, "PointsLine", 210, 90, 440);
  board.giftsSent = &Line(panel, "GiftsSentLine", 0, -60, 800);
  board.visitsNumber = &Line(panel, "VisitsLine", 0, -125, 800);
  board.fruitsNumber = &Line(panel, "FruitsLine", 0, -190, 800);
  board.itemsBought = &Line(panel, "ItemsBoughtLine", 0, -255, 800);
  board.giftsReceived = &Line(panel, "GiftsReceivedLine", 0, -320, 800);
  board.seedsPlanted = &Line(panel, "SeedsPlantedLine", 0, -385, 800);
  // When the panel has no such child, or the child has no text, board.rank stays unset and the
  // other lines still work. A child that is found must carry a RectTransform.
  if (engine::Transform* rank = panel.Find("Rank")) {
    auto* rect = rank->gameObject().GetComponent<engine::RectTransform>();
    // Both anchors go to the panel's centre first, so that the size and position below are
    // measured from the same origin as the lines made by Line.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({440, 60});
    rect->SetAnchoredPosition({210, 20});
    if (auto* text = rank->gameObject().GetComponent<engine::Text>()) {
      text->SetFontSize(kLineSize), text->SetAlignment(TextAnchor::kMiddleLeft), text->SetWrap(false);
      text->SetSupportRichText(false);
      board.rank = text;
    }
  }
}

}  // namespace

// The panel must be built before anything writes to the returned board's lines. The board belongs
// to the holder object, and the caller only borrows it.
PetInfoBoard& BuildPetInfoPanel(engine::GameObject& panel, engine::GameObject& boardHolder,
                                bool visitedHome) {
  auto& board = boardHolder.AddComponent<PetInfoBoard>();
  board.esMascotaForanea = visitedHome;
  board.panelInfo = &panel;
  auto& book = panel.AddComponent<PetBookReader>();
  BuildBook(panel, book);
  LinkLines(panel.transform(), board);
  MakeInfoWindowPortrait(panel.transform(), visitedHome);
  // Anchored to the middle of the bottom edge, 90 up, so the button follows that edge if the
  // panel's height changes.
  engine::Image& close = ui::MakeImage(panel.transform(), "PetInfoCloseButton",
                                       Place::At(0.5f, 0, 120, 120, 0, 90), "UI/ButtonClose");
  auto& button = close.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&close);
  // The listener keeps a Ref instead of the plain reference, so a click that comes after the board
  // is gone finds null and does nothing.
  engine::Ref<PetInfoBoard> shown = &board;
  button.onClick().AddListener([shown] {
    if (PetInfoBoard* b = shown.Get()) b->EstadoPanelInfo(false);
  });
  return board;
}

}  // namespace game
