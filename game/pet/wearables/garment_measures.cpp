/*
 * Hands the measures of wings, shirts, trousers and shoes to a field visitor and registers the
 * four component types under their class names. Each type passes the visitor to its base class
 * first, then offers its own floats under string names. Nothing is computed or checked here: a
 * measure the visitor leaves alone keeps its zero from the header.
 */
#include "game/pet/wearables/garment_measures.h"

namespace game {

// The last name has an extra "s" (alasDerPosY beside alaDerPosX). The visitor knows the field only
// by that spelling, so the string has to stay if the member is renamed.
void MedidasAlas::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("AlasWidth", AlasWidth);
  visit("AlasHeight", AlasHeight);
  visit("alaIzqPosX", alaIzqPosX);
  visit("alaIzqPosY", alaIzqPosY);
  visit("alaDerPosX", alaDerPosX);
  visit("alasDerPosY", alasDerPosY);
}

void MedidasCamisa::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("TopWidth", TopWidth);
  visit("TopHeight", TopHeight);
  visit("TopPosX", TopPosX);
  visit("TopPosY", TopPosY);
  visit("MangaIzqWidth", MangaIzqWidth);
  visit("MangaIzqHeight", MangaIzqHeight);
  visit("MangaIzqPosX", MangaIzqPosX);
  visit("MangaIzqPosY", MangaIzqPosY);
  visit("MangaDerWidth", MangaDerWidth);
  visit("MangaDerHeight", MangaDerHeight);
  visit("MangaDerPosX", MangaDerPosX);
  visit("MangaDerPosY", MangaDerPosY);
  visit("escalaX", escalaX);
}

void MedidasPants::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("PantsWidth", PantsWidth);
  visit("PantsHeight", PantsHeight);
  visit("pantsIzqPosX", pantsIzqPosX);
  visit("pantsIzqPosY", pantsIzqPosY);
  visit("pantsDerPosX", pantsDerPosX);
  visit("pantsDerPosY", pantsDerPosY);
}

void MedidasZapatos::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("ZapatosWidth", ZapatosWidth);
  visit("ZapatosHeight", ZapatosHeight);
  visit("zapatoIzqPosX", zapatoIzqPosX);
  visit("zapatoIzqPosY", zapatoIzqPosY);
  visit("zapatoDerPosX", zapatoDerPosX);
  visit("zapatoDerPosY", zapatoDerPosY);
}

void RegisterGarmentMeasures(engine::ComponentRegistry& r) {
  r.Register<MedidasAlas>("MedidasAlas");
  r.Register<MedidasCamisa>("MedidasCamisa");
  r.Register<MedidasPants>("MedidasPants");
  r.Register<MedidasZapatos>("MedidasZapatos");
}

}  // namespace game
