// The two pet look readers of this subsystem, both uses of the one reader: LeerMascota draws the
// player's pet (tag "Mascota") from the own save tree, LeerMascotaForanea a visited pet (tag
// "MascotaForanea") from the visited save tree and records its face pictures in MascotaForanea.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "game/pet/look/pet_look_reader.h"

namespace game {

// The visited figure's record of the face pictures its reader showed, from which the visit
// animations restore the face.
class MascotaForanea : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Sprite> spriteOjoActual;   // left eye
  std::shared_ptr<engine::Sprite> spriteOjoActual2;  // right eye
  std::shared_ptr<engine::Sprite> spriteBocaActual;  // mouth
};

class LeerMascota : public engine::Behaviour {
 public:
  LeerMascota();
  PetLookReader reader;

  // Binds the links from the figure tagged "Mascota" and copies the upper lashes and brows it shows.
  void Start() override;

  // The values (the own save tree) and the catalogue, set by the caller before the steps run.
  void SetSource(std::shared_ptr<const LookValues> values, PetParts* parts);

  void LeeColor() { reader.LeeColor(); }
  void LeeCabeza() { reader.LeeCabeza(); }
  void LeerOrejas() { reader.LeerOrejas(); }
  void LeeOjos() { reader.LeeOjos(); }
  void LeerBoca() { reader.LeerBoca(); }
  void LeerCejas() { reader.LeerCejas(); }
  void LeePatron() { reader.LeePatron(); }
  void LeeNariz() { reader.LeeNariz(); }

 private:
  bool bound_ = false;
  void BindOnce();
};

class LeerMascotaForanea : public engine::Behaviour {
 public:
  LeerMascotaForanea();
  // A copy records into its own MascotaForanea link, not the original's.
  LeerMascotaForanea(const LeerMascotaForanea& other);
  PetLookReader reader;
  engine::Ref<MascotaForanea> mascotaForanea;

  // Finds the catalogue and MascotaForanea by type, binds the links from the figure tagged
  // "MascotaForanea" and copies the right brow it shows.
  void Start() override;
  // The visited save tree, set by the visit before the steps run.
  void SetValues(std::shared_ptr<const LookValues> values) { reader.values = std::move(values); }

  // The eight steps once each, in the visit's order (one mouth read).
  void LeeMascotaForanea();

 private:
  PetLookUse VisitedUse();
};

// Who may wear style 71 on a visited pet: the visited save's "username" against every privileged name
// but the last, the last against the account name the visit was requested for.
bool VisitedStyle71Allowed(const LookValues& visited);

}  // namespace game
