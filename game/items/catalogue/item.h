// One catalogue entry as the game uses it: name, price, switches, pictures, template and material.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object_template.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace game {

struct Item {
  int ID = 0;
  std::string Name;
  int Cost = 0;
  std::string Type;
  bool canBeSold = false;
  bool canBeGifted = false;
  bool Stackable = false;
  std::string Icon;
  std::shared_ptr<engine::Sprite> Sprite;
  std::shared_ptr<engine::Sprite> SpritePet;   // the template's own picture (on the pet, in the room)
  std::shared_ptr<engine::Sprite> SpriteItem;  // the shop picture
  std::shared_ptr<engine::ObjectTemplate> Objeto;
  std::shared_ptr<engine::Material> Material;
  std::string Inventory;  // "decoration", "food", "clothes", "decoration2", "food2" or "clothes2"
  int sType = 0;

  engine::GameObject* ObjetoRoot() const { return Objeto ? &Objeto->root() : nullptr; }
};

}  // namespace game
