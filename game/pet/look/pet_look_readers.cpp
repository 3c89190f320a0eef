// The player's and the visited pet's readers.
#include "game/pet/look/pet_look_readers.h"

#include "engine/core/runtime.h"
#include "game/core/state/game_manager.h"
#include "game/pet/look/eye_styles.h"

namespace game {
namespace {

// Configures the shared reader for two pets and connects it to their figures. Each use sets the
// figure's tag and its rule for eye style 71; the visited one also adds hooks that copy the shown
// eyes and mouth into a MascotaForanea record. The player's reader gets values and catalogue
// through SetSource, while the visited one finds catalogue and record in Start and has its values
// set separately. LeeMascotaForanea then runs all the steps.
PetLookUse PlayerUse() {
  PetLookUse use;
  use.figureTag = "Mascota";
  use.refindNoseAndLeftBrow = true;
  use.style71Allowed = [](const LookValues& own) {
    return IsPrivilegedAccount(own.Text("username").value_or(""));
  };
  return use;
}

// An empty link gives null, so the eye hook overwrites the record with null instead of keeping an
// older picture.
std::shared_ptr<engine::Sprite> Shown(const PetFigureLinks::Link& link) {
  return link ? link->sprite() : nullptr;
}

}  // namespace

bool VisitedStyle71Allowed(const LookValues& visited) {
  const std::vector<std::string> names = PrivilegedAccountNames();
  if (names.empty()) return false;
  const std::optional<std::string> account = visited.Text("username");
  // Writing the bound as i + 1 stops before the last name. With three names, the first two are
  // compared with the visited save's account and the third with the requested name below.
  for (std::size_t i = 0; i + 1 < names.size(); ++i)
    if (account && *account == names[i]) return true;
  const auto& requested = GameManager::Current().visitedFriendUsername;
  return requested && *requested == names.back();
}

LeerMascota::LeerMascota() : reader(PlayerUse()) {}

// The flag is set after a figure has been found, so a call made too early is tried again later.
// Once bound, the links are not renewed, even if the figure is replaced.
void LeerMascota::BindOnce() {
  if (bound_) return;
  engine::GameObject* figure = reader.Figure();
  if (!figure) return;
  bound_ = true;
  reader.links = PetFigureLinks::Bind(*figure);
}

void LeerMascota::Start() {
  BindOnce();
  // The links are bound to these same children, so the copy leaves the figure as it is.
  if (engine::GameObject* figure = reader.Figure()) {
    for (auto [link, path] : {std::pair{&reader.links.petEyeslashLeftUP, "PetFace/PetEyelashLeftUp"},
                              std::pair{&reader.links.petEyeslashRightUP, "PetFace/PetEyelashRightUp"},
                              std::pair{&reader.links.petEyebrowIzq, "PetFace/PetEyebrowIzq"},
                              std::pair{&reader.links.petEyebrowDer, "PetFace/PetEyebrowDer"}}) {
      auto* source = FigureRenderer(*figure, path);
      if (*link && source) (*link)->SetSprite(source->sprite());
    }
  }
}

// Binds here too, because a caller may set the source before Start has run.
void LeerMascota::SetSource(std::shared_ptr<const LookValues> values, PetParts* parts) {
  BindOnce();
  reader.values = std::move(values);
  reader.petParts = parts;
}

// The hooks capture this and look up mascotaForanea when they run. That matters because the reader
// is built before that member is initialised, and Start fills it later.
PetLookUse LeerMascotaForanea::VisitedUse() {
  PetLookUse use;
  use.figureTag = "MascotaForanea";
  use.style71Allowed = VisitedStyle71Allowed;
  use.afterEyes = [this](const PetFigureLinks& links) {
    if (MascotaForanea* record = mascotaForanea.Get()) {
      record->spriteOjoActual = Shown(links.petEyeLeft);
      record->spriteOjoActual2 = Shown(links.petEyeRight);
    }
  };
  use.afterMouth = [this](engine::GameObject& figure) {
    MascotaForanea* record = mascotaForanea.Get();
    auto* mouth = FigureRenderer(figure, "PetFace/PetMouth");
    // Unlike the eyes, a missing mouth renderer leaves the recorded picture unchanged.
    if (record && mouth) record->spriteBocaActual = mouth->sprite();
  };
  return use;
}

LeerMascotaForanea::LeerMascotaForanea() : reader(VisitedUse()) {}

// Copying the reader whole would copy hooks that still point at the other object. A fresh use is
// built for this one and the public fields are carried over by hand, so a field added to the
// reader must be added here as well.
LeerMascotaForanea::LeerMascotaForanea(const LeerMascotaForanea& other)
    : Behaviour(other), reader(VisitedUse()), mascotaForanea(other.mascotaForanea) {
  reader.links = other.reader.links;
  reader.petParts = other.reader.petParts;
  reader.values = other.reader.values;
}

void LeerMascotaForanea::Start() {
  auto* runtime = engine::Runtime::Current();
  if (!runtime) return;
  reader.petParts = runtime->FindObjectOfType<PetParts>();
  mascotaForanea = runtime->FindObjectOfType<MascotaForanea>();
  // Without a figure the links stay as they were, but the catalogue and record are already set.
  if (engine::GameObject* figure = reader.Figure()) {
    reader.links = PetFigureLinks::Bind(*figure);
    auto* right = FigureRenderer(*figure, "PetFace/PetEyebrowDer");
    if (reader.links.petEyebrowDer && right) reader.links.petEyebrowDer->SetSprite(right->sprite());
  }
}

void LeerMascotaForanea::LeeMascotaForanea() {
  reader.ReadAll();
}

}  // namespace game
