// The shopkeepers of the floors: a tap on the keeper opens its speech bubble with one of its shop's
// lines, the next tap or 6 s close it; the magic keeper floats on one visit in twenty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace engine {
class Animator;
class ComponentRegistry;
class Text;
}  // namespace engine

namespace game {

enum class ShopKind;

// A shop's lines: each time the bubble it sits on is shown, the lines are read in the player's
// language and one of them, each equally likely, goes into the bubble's text.
class DialogoVendedor : public engine::Behaviour {
 public:
  std::vector<std::string> dialogos;  // as many entries as the shop has keys
  engine::Ref<engine::Text> dialogBox;

  void OnEnable() override;
  const std::vector<std::string>& keys() const { return keys_; }

 protected:
  explicit DialogoVendedor(std::vector<std::string> keys);

 private:
  std::vector<std::string> keys_;
};

class DialogoVendedorFurniture : public DialogoVendedor {
 public:
  DialogoVendedorFurniture();
};
class DialogoVendedorGarden : public DialogoVendedor {
 public:
  DialogoVendedorGarden();
};
// Ten entries: the seventh line twice.
class DialogoVendedorMagic : public DialogoVendedor {
 public:
  DialogoVendedorMagic();
};
class DialogoVendedorToys : public DialogoVendedor {
 public:
  DialogoVendedorToys();
};
class DialogoVendedorClothes : public DialogoVendedor {
 public:
  DialogoVendedorClothes();
};
class DialogoVendedorDiy : public DialogoVendedor {
 public:
  DialogoVendedorDiy();
};
class DialogoVendedorFood : public DialogoVendedor {
 public:
  DialogoVendedorFood();
};

// The bubble's switch: a tap on an object tagged "Vendedor" while no UI element is selected.
class DialogBoxController : public engine::Behaviour {
 public:
  static constexpr float kOpenSeconds = 6;
  engine::Ref<engine::GameObject> dialogBox;

  void Update() override;
  engine::Task desactivaDialogo();
};

class MagicShopkeeperBehaviour : public engine::Behaviour {
 public:
  engine::Animator* animador = nullptr;
  int numeroAleatorio = 0;  // the keeper floats on a draw of 10
  float amplitud = 0.2f;
  float velocidad = 3.5f;
  float tempVal = 0;
  float altura = -1.46f;
  engine::Vector3 tempPos;

  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& visit) override;
};

// The line component of a shop on `bubble`; none for the bank.
DialogoVendedor* AddShopLines(engine::GameObject& bubble, ShopKind shop);
void RegisterShopkeepers(engine::ComponentRegistry& registry);

}  // namespace game
