// The call and the called friend's loader.
#include "game/pet/loaders/called_friend.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/pet/loaders/called_friend_outfit.h"
#include "game/pet/look/eye_styles.h"
#include "game/pet/look/face_layout.h"
#include "game/pet/look/look_values.h"
#include "game/pet/look/pet_figure.h"

namespace game {
namespace {

constexpr const char* kFigureTag = "PetFriend";
constexpr const char* kPuffTemplate = "PetFriendExplosion";

// The holder's numbers as the readers compare them: in decimal, under the save's key names.
class CalledFriendValues : public LookValues {
 public:
  // Keeps a reference, so each later read sees the holder's values at that moment.
  explicit CalledFriendValues(const ClickToCallFriend& holder) : h_(holder) {}
  // Matches the key exactly, including case: with color 7, "Color" gives "7", while "color" gives
  // nothing. A key outside the table returns nullopt, not "0", so a reader can tell an absent
  // value from a zero.
  std::optional<std::string> Text(std::string_view key) const override {
    const std::pair<std::string_view, std::int32_t> numbers[] = {
        {"Color", h_.color},         {"Cabeza", h_.cabeza}, {"Orejas", h_.orejas},
        {"Ojos", h_.ojos},           {"Boca", h_.boca},     {"Cejas", h_.cejas},
        {"colorCeja", h_.colorCeja}, {"Patron", h_.patron}, {"Nariz", h_.nariz}};
    for (const auto& [name, value] : numbers)
      if (name == key) return std::to_string(value);
    return std::nullopt;
  }

 private:
  // The holder lives on the room canvas, which outlives the figure's start.
  const ClickToCallFriend& h_;
};

// An unbound link yields a null sprite.
std::shared_ptr<engine::Sprite> Shown(const PetFigureLinks::Link& link) {
  return link ? link->sprite() : nullptr;
}

// Returns null if the runtime, the canvas or the child is missing, so callers need just one test.
engine::GameObject* CanvasChild(std::string_view name) {
  engine::Runtime* world = engine::Runtime::Current();
  engine::GameObject* canvas = world ? world->FindWithTag("Canvas") : nullptr;
  engine::Transform* child = canvas ? canvas->transform().Find(name) : nullptr;
  return child ? &child->gameObject() : nullptr;
}

// The puff is decoration: a missing or unreadable template is logged and gives null, and the call
// goes on without it. Only TemplateError is caught here.
engine::GameObject* MakePuff(engine::Vector3 at) {
  auto data = engine::assets::Resources::Load(kPuffTemplate, engine::assets::AssetKind::kTemplate);
  if (!data) {
    engine::Log::Warning("the call's puff template is missing");
    return nullptr;
  }
  try {
    const auto tree = engine::ObjectTemplate::Parse(data->bytes);
    return &engine::Runtime::Current()->Instantiate(tree->root(), at, engine::Quaternion{});
  } catch (const engine::TemplateError& e) {
    engine::Log::Warning(std::string("the call's puff template cannot be read: ") + e.what());
    return nullptr;
  }
}

// The upper lashes and brows take what the figure shows as it starts (its links are those children).
void CopyShownLashesAndBrows(PetFigureLinks& links, const engine::GameObject& figure) {
  for (auto [link, path] : {std::pair{&links.petEyeslashLeftUP, "PetFace/PetEyelashLeftUp"},
                            std::pair{&links.petEyeslashRightUP, "PetFace/PetEyelashRightUp"},
                            std::pair{&links.petEyebrowIzq, "PetFace/PetEyebrowIzq"},
                            std::pair{&links.petEyebrowDer, "PetFace/PetEyebrowDer"}}) {
    auto* source = FigureRenderer(figure, path);
    // Needs both the link and the source renderer; a pair lacking either keeps what it had.
    if (*link && source) (*link)->SetSprite(source->sprite());
  }
}

}  // namespace

// Visits the base fields first, then adds the chosen outfit word.
void OutfitType::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("type", type);
}

ClickToCallFriend* ClickToCallFriend::OfScene() {
  engine::GameObject* button = CanvasChild(kCanvasChild);
  return button ? button->GetComponent<ClickToCallFriend>() : nullptr;
}

// An early lookup only. Marker searches again if the marker was not there yet.
void ClickToCallFriend::Start() {
  if (!outfitType) outfitType = runtime()->FindObjectOfType<OutfitType>();
}

OutfitType* ClickToCallFriend::Marker() {
  if (!outfitType) outfitType = runtime()->FindObjectOfType<OutfitType>();
  return outfitType.Get();
}

void ClickToCallFriend::AbreVentanaAmigos() {
  // Raised when the panel opens and lowered only when a call succeeds, so a refused call leaves it
  // up.
  GameManager::Current().callFriendActivado = true;
  if (CallFriendPanel* panel = engine::FindService<CallFriendPanel>(*this)) panel->OpenForCall();
  engine::GameObject* bride = CanvasChild("PanelAmigos/PanelOutfit/Bride");
  engine::GameObject* groom = CanvasChild("PanelAmigos/PanelOutfit/Groom");
  engine::GameObject* free = CanvasChild("PanelAmigos/PanelOutfit/Free");
  if (bride) bride->SetActive(true);
  if (groom) groom->SetActive(true);
  // Bride and groom are already shown at this point; only the placing of the free button needs
  // both objects.
  if (!groom || !free) return engine::Log::Warning("the call panel has no outfit buttons");
  const engine::Vector3 at = groom->transform().localPosition();
  // Measured from the groom button, not from the free button's own place, so opening the panel
  // repeatedly does not make it drift.
  free->transform().SetLocalPosition({at.x + kFreeBesideGroomX, at.y + kFreeBesideGroomY, at.z});
}

void ClickToCallFriend::Choose(const char* word) {
  // Clears the old selection first, then stores the word, then calls. The word must be in the
  // marker before the figure exists, because LeerFriend::Start reads it to pick the outfit.
  if (CallFriendPanel* panel = engine::FindService<CallFriendPanel>(*this)) panel->ClearCallSelection();
  // Set before the call tests anything: a refused call keeps the word.
  if (OutfitType* marker = Marker()) marker->type = word;
  LlamaAmigo();
}

void ClickToCallFriend::QuitaExplosion() {
  if (CallFriendPanel* panel = engine::FindService<CallFriendPanel>(*this))
    panel->CloseAfterCall(kCloseDelay);
}

// The plain call offers only the free outfit: it reuses the friend panel, hides the parts for
// visits and gifts, and moves the free button to the groom's place.
void CallFriend::AbreVentanaAmigos() {
  GameManager::Current().callFriendActivado = true;
  engine::GameObject* panel = CanvasChild("PanelAmigos");
  if (!panel) return engine::Log::Warning("no friend panel to call a friend from");
  panel->SetActive(true);
  // Paths are relative to the panel, and a missing child gives null, so a panel without some of
  // these parts still opens.
  const auto child = [panel](std::string_view path) -> engine::GameObject* {
    engine::Transform* found = panel->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
  };
  for (const char* part : {"InputField", "Alerta", "ReloadButton", "RandomVisitButton", "callFriendButton",
                           "InvitadoText", "CallButton", "AddFriendButton"})
    if (engine::GameObject* hidden = child(part)) hidden->SetActive(false);
  engine::GameObject* groom = child("PanelOutfit/Groom");
  engine::GameObject* free = child("PanelOutfit/Free");
  if (engine::GameObject* bride = child("PanelOutfit/Bride")) bride->SetActive(false);
  if (groom) groom->SetActive(false);
  // The hidden groom button keeps its position, so it can still serve as the anchor.
  if (groom && free) free->transform().SetLocalPosition(groom->transform().localPosition());
  for (const char* part :
       {"PanelQTYRegalos", "SlotItemGift", "GiftingDesc", "DestinatarioText", "SendGiftButton"})
    if (engine::GameObject* hidden = child(part)) hidden->SetActive(false);
}

// Makes the friend figure, then the puff, then closes the panel. Each early return comes before
// the flag and the selection are cleared, so a failed call leaves the panel ready for another try.
void ClickToCallFriend::LlamaAmigo() {
  engine::Runtime* world = runtime();
  CallFriendPanel* panel = engine::FindService<CallFriendPanel>(*this);
  // One called friend at a time: a figure with this tag already in the world refuses the call.
  if (world->FindWithTag(kFigureTag)) {
    if (panel) panel->ShowCallRefused();
    return;
  }
  engine::GameObject* pet = world->FindWithTag("Mascota");
  if (!pet) return engine::Log::Warning("no pet in the room to call a friend beside");
  const engine::Vector3 at = pet->transform().position();
  // The friend stands two units to the pet's left at the same height and at depth 0: a pet at x 3
  // gets a friend at x 1.
  if (!MakePetFigure(kFigureTag, {at.x - 2, at.y, 0})) return;
  Humo = MakePuff({at.x, at.y, 0});
  GameManager::Current().callFriendActivado = false;
  if (panel) panel->ClearCallSelection();
  QuitaExplosion();
}

// Builds the settings that fit the shared look reader to a friend. The callbacks capture this, so
// the result belongs to one LeerFriend and must not be handed to another.
PetLookUse LeerFriend::FriendUse() {
  PetLookUse use;
  use.figureTag = kFigureTag;
  use.refindNoseAndLeftBrow = true;
  use.lastEar = 15;  // ears 16 to 20 draw the first ear, as the friend's reader always did
  // Style 71 goes by the viewing player's own account, whoever the friend is.
  use.style71Allowed = [this](const LookValues&) {
    const DataInicialization* data = HouseData(*this);
    // The house data's username comes first; GameManager's is used only when there is no house
    // data.
    return IsPrivilegedAccount(data ? data->Progreso.username : GameManager::Current().username);
  };
  use.afterEyes = [this](const PetFigureLinks& links) {
    // Keeps the sprites the reader has just shown, so the friend's open eyes can be found again
    // after they change.
    spriteOjoActual = Shown(links.petEyeLeft);
    spriteOjoActual2 = Shown(links.petEyeRight);
  };
  use.afterMouth = [this](engine::GameObject& figure) {
    if (auto* mouth = FigureRenderer(figure, "PetFace/PetMouth")) spriteBocaActual = mouth->sprite();
  };
  return use;
}

LeerFriend::LeerFriend() : reader(FriendUse()) {}

// The reader is built anew instead of copied, because the other reader's callbacks point at the
// other object. Its parts, values and links are not carried over; Start fills them.
LeerFriend::LeerFriend(const LeerFriend& other)
    : Behaviour(other),
      clickToCallFriend(other.clickToCallFriend),
      outfitType(other.outfitType),
      reader(FriendUse()),
      spriteOjoActual(other.spriteOjoActual),
      spriteOjoActual2(other.spriteOjoActual2),
      spriteBocaActual(other.spriteBocaActual) {}

// Gathers the parts, the marker and the holder, then reads the look piece by piece. Values and
// links must be set before the first reader runs, and without a holder or figure nothing is read
// or dressed.
void LeerFriend::Start() {
  engine::Runtime* world = runtime();
  reader.petParts = world->FindObjectOfType<PetParts>();
  outfitType = world->FindObjectOfType<OutfitType>();
  clickToCallFriend = ClickToCallFriend::OfScene();
  ClickToCallFriend* holder = clickToCallFriend.Get();
  engine::GameObject* figure = reader.Figure();
  if (!holder || !figure) return engine::Log::Warning("the called friend has no look to read");
  reader.values = std::make_shared<CalledFriendValues>(*holder);
  reader.links = PetFigureLinks::Bind(*figure);
  CopyShownLashesAndBrows(reader.links, *figure);
  LeeColor();
  LeerOrejas();
  LeeOjos();
  LeerBoca();
  LeeCabeza();
  LeerCejas();
  LeePatron();
  LeeNariz();
  // Comes after the part readers because it classifies the face the figure now has.
  ChecaAnatomia();
  // Colour is applied a second time, now that the parts are read and the layout has run.
  LeeColor();
  // With no marker the word is empty and matches none of the outfits, so the figure gets no
  // clothes here. The comparison is exact, so the buttons must store these same spellings.
  const std::string word = outfitType ? outfitType->type : std::string();
  if (word == "Free") CargaRopa();
  if (word == "Bride") CargaRopaBride();
  if (word == "Groom") CargaRopaGroom();
}

// Classifies the figure's eyes, mouth and nose and stores the results in the holder. The eye
// result also goes straight into the layout, while the anatomy flag comes from the holder as it
// was received.
void LeerFriend::ChecaAnatomia() {
  ClickToCallFriend* holder = clickToCallFriend.Get();
  engine::GameObject* figure = reader.Figure();
  if (!holder || !figure) return;
  const FaceClassification newer = ClassifyFace(*figure);
  holder->makeup = newer.eyes;
  holder->makeupBoca = newer.mouth;
  holder->makeupNariz = newer.nose;
  // No save keys to test: the layout always runs, switched by the friend's own flag.
  ApplyFaceLayout(*figure, FaceLayoutFlags{.hasAnatomy2Key = true,
                                           .hasSLMUKOjosKey = true,
                                           .anatomy2 = holder->anatomy,
                                           .slmukOjos = newer.eyes});
}

// The three loaders differ only in the outfit they pass on. Each does nothing when the holder or
// the figure is gone.
void LeerFriend::CargaRopa() {
  if (ClickToCallFriend* holder = clickToCallFriend.Get())
    if (engine::GameObject* figure = reader.Figure()) DressCalledFriend(*figure, *holder, FriendOutfit::kOwn);
}

// Chosen by the word "Bride"; the holder is passed along too, so the outfit code can use the
// friend's own data.
void LeerFriend::CargaRopaBride() {
  if (ClickToCallFriend* holder = clickToCallFriend.Get())
    if (engine::GameObject* figure = reader.Figure())
      DressCalledFriend(*figure, *holder, FriendOutfit::kBride);
}

// Chosen by the word "Groom", under the same conditions.
void LeerFriend::CargaRopaGroom() {
  if (ClickToCallFriend* holder = clickToCallFriend.Get())
    if (engine::GameObject* figure = reader.Figure())
      DressCalledFriend(*figure, *holder, FriendOutfit::kGroom);
}

}  // namespace game
