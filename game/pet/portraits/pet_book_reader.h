// The pet-book portrait of the pet info window: a copy of the pictures the live pet figure shows at
// that moment, each image sized after its picture, the special pictures moved and scaled by their
// names, then 0.02 s later tinted from the save: the own pet, or the visited pet in a visited home.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class DataInicialization;
class PetParts;

inline constexpr const char* kOwnFigureTag = "Mascota";
inline constexpr const char* kVisitedFigureTag = "MascotaForanea";

class PetBookReader : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> OjoIzq, OjoDer, PesOjoIz, PesOjoIzqUP, PesOjoDer, PesOjoDerUP, CejaIzq, CejaDer;
  engine::Ref<engine::Image> Boca, Nariz, FaceFill;
  std::vector<engine::Ref<engine::Image>> cabeza, ceja;
  engine::Ref<engine::Image> Head, Ears;
  // 0 head, 1 ears, 2 eyes, 3 body colour, 4 brows, 5 gender, 6 empty, 7 nose, 8 mouth, 9 pattern,
  // 10 brow colour.
  std::vector<std::string> siluetaMascota = std::vector<std::string>(11);
  engine::Ref<DataInicialization> dataInit;
  engine::Ref<PetParts> petParts;

  // The own pet's portrait, and the visited pet's; the card calls them by these names, apart from the
  // engine's Start, which this reader does not use.
  void start();  // NOLINT(bugprone-virtual-near-miss)
  void startF();
  void ConfiguraCaraPet();
  void ConfiguraCaraPetF();
  // Schedule the delayed colour step of each variant.
  void AsignaPartesFaciales();
  void AsignaPartesFacialesF();
  void DefineColorCabeza();
  void DefineColorCeja();
  void AsignarColor(engine::Color colour);
  void AsignarColorCeja(engine::Color colour);

 private:
  // The variant's figure once the catalogue and the house data are found; none stops the run.
  engine::GameObject* Begin(const char* figureTag);
  void CopyFrom(engine::GameObject& figure);
  void ColourFrom(bool visited);
  const nlohmann::json* Tree(bool visited) const;

  bool visited_ = false;  // the variant the last colour step drew, whose tree the brow tint tests
};

}  // namespace game
