// The outfit copy, field by field in the order the record is filled.
#include "game/core/house/outfit_copy.h"

namespace game {

void RopaAGuardar(const CapturedOutfit& c, SAVEDATA& p) {
  p.Mascara = c._Mascara;
  p.Top = c._Top;
  p.Pants = c._Pants;
  p.Lentes = c._Lentes;
  p.Sombrero = c._Sombrero;
  p.Tail = c._Tail;
  p.Alas = c._Alas;
  p.Zapatos = c._Zapatos;
  p.Peluca = c._Peluca;
  p.petPos = c._petPos;
  p.AccesorioMano = c._AccesorioMano;
  p.configPetWig = c._configPetWig;
  p.configPetShirt = c._configPetShirt;
  p.configPetHat = c._configPetHat;
}

}  // namespace game
