#include "game/pet/wearables/garment_measures.h"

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

void MedidasPants::ReadFields(const nlohmann::json& fields) {
  Behaviour::ReadFields(fields);
  Read(fields, "PantsWidth", PantsWidth);
  Read(fields, "PantsHeight", PantsHeight);
  Read(fields, "pantsIzqPosX", pantsIzqPosX);
  Read(fields, "pantsIzqPosY", pantsIzqPosY);
  Read(fields, "pantsDerPosX", pantsDerPosX);
  Read(fields, "pantsDerPosY", pantsDerPosY);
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

void RegisterGarmentMeasures(engine::ComponentRegistry& r) {
  r.Register<MedidasAlas>("MedidasAlas");
  r.Register<MedidasCamisa>("MedidasCamisa");
  r.Register<MedidasPants>("MedidasPants");
  r.Register<MedidasZapatos>("MedidasZapatos");
}

}  // namespace game
