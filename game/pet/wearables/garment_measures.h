// The picture measures a two-part garment's template carries for the previews that draw it from its
// shop picture: the sizes and places of the two wings, the two trouser legs, the top with its sleeves, the
// two shoes (interface units of the preview images).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_template.h"

namespace game {

class MedidasAlas : public engine::Behaviour {
 public:
  float AlasWidth = 0, AlasHeight = 0, alaIzqPosX = 0, alaIzqPosY = 0, alaDerPosX = 0;
  float alasDerPosY = 0;  // carried; both wings stand at the left wing's height
  void VisitFields(engine::FieldVisitor& visit) override;
};

class MedidasCamisa : public engine::Behaviour {
 public:
  float TopWidth = 0, TopHeight = 0, TopPosX = 0, TopPosY = 0;
  float MangaIzqWidth = 0, MangaIzqHeight = 0, MangaIzqPosX = 0, MangaIzqPosY = 0;
  float MangaDerWidth = 0, MangaDerHeight = 0, MangaDerPosX = 0, MangaDerPosY = 0;
  float escalaX = 0;  // carried, not read
  void VisitFields(engine::FieldVisitor& visit) override;
};

class MedidasPants : public engine::Behaviour {
 public:
  float PantsWidth = 0, PantsHeight = 0, pantsIzqPosX = 0, pantsIzqPosY = 0, pantsDerPosX = 0,
        pantsDerPosY = 0;
  void VisitFields(engine::FieldVisitor& visit) override;
};

class MedidasZapatos : public engine::Behaviour {
 public:
  float ZapatosWidth = 0, ZapatosHeight = 0, zapatoIzqPosX = 0, zapatoIzqPosY = 0, zapatoDerPosX = 0,
        zapatoDerPosY = 0;
  void VisitFields(engine::FieldVisitor& visit) override;
};

void RegisterGarmentMeasures(engine::ComponentRegistry& registry);

}  // namespace game
