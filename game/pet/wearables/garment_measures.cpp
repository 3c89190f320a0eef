#include "game/pet/wearables/garment_measures.h"

#include "engine/core/field_table.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

void Read(const nlohmann::json& fields, const char* key, float& value) {
  value = fields.value(key, value);
}

}  // namespace

void MedidasAlas::ReadFields(const nlohmann::json& fields) {
  Behaviour::ReadFields(fields);
  Read(fields, "AlasWidth", AlasWidth);
  Read(fields, "AlasHeight", AlasHeight);
  Read(fields, "alaIzqPosX", alaIzqPosX);
  Read(fields, "alaIzqPosY", alaIzqPosY);
  Read(fields, "alaDerPosX", alaDerPosX);
  Read(fields, "alasDerPosY", alasDerPosY);
}

void MedidasAlas::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("AlasWidth", AlasWidth);
  visit("AlasHeight", AlasHeight);
  visit("alaIzqPosX", alaIzqPosX);
  visit("alaIzqPosY", alaIzqPosY);
  visit("alaDerPosX", alaDerPosX);
  visit("alasDerPosY", alasDerPosY);
}

void MedidasCamisa::ReadFields(const nlohmann::json& fields) {
  Behaviour::ReadFields(fields);
  Read(fields, "TopWidth", TopWidth);
  Read(fields, "TopHeight", TopHeight);
  Read(fields, "TopPosX", TopPosX);
  Read(fields, "TopPosY", TopPosY);
  Read(fields, "MangaIzqWidth", MangaIzqWidth);
  Read(fields, "MangaIzqHeight", MangaIzqHeight);
  Read(fields, "MangaIzqPosX", MangaIzqPosX);
  Read(fields, "MangaIzqPosY", MangaIzqPosY);
  Read(fields, "MangaDerWidth", MangaDerWidth);
  Read(fields, "MangaDerHeight", MangaDerHeight);
  Read(fields, "MangaDerPosX", MangaDerPosX);
  Read(fields, "MangaDerPosY", MangaDerPosY);
  Read(fields, "escalaX", escalaX);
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

void MedidasPants::ReadFields(const nlohmann::json& fields) {
  Behaviour::ReadFields(fields);
  Read(fields, "PantsWidth", PantsWidth);
  Read(fields, "PantsHeight", PantsHeight);
  Read(fields, "pantsIzqPosX", pantsIzqPosX);
  Read(fields, "pantsIzqPosY", pantsIzqPosY);
  Read(fields, "pantsDerPosX", pantsDerPosX);
  Read(fields, "pantsDerPosY", pantsDerPosY);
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

void MedidasZapatos::ReadFields(const nlohmann::json& fields) {
  Behaviour::ReadFields(fields);
  Read(fields, "ZapatosWidth", ZapatosWidth);
  Read(fields, "ZapatosHeight", ZapatosHeight);
  Read(fields, "zapatoIzqPosX", zapatoIzqPosX);
  Read(fields, "zapatoIzqPosY", zapatoIzqPosY);
  Read(fields, "zapatoDerPosX", zapatoDerPosX);
  Read(fields, "zapatoDerPosY", zapatoDerPosY);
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
