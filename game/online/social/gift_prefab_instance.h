// One mailbox entry: a gift in its wrap or a note, with what the gift card shows of it. Pressing it opens
// the card, closes the mailbox and names the entry as the one the card removes after an answer.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

class GetGifts;
class ItemDB;
class ScriptManager;

class GiftPrefabInstance : public engine::Behaviour {
 public:
  void Start() override;
  void VisitFields(engine::FieldVisitor& visit) override;

  // The entry's control runs these three, in this order.
  void InicializaPanelGiftCard();
  void DesactivaPanelCuadriculaRegalos();
  void EnviameADestruir();

  std::string itemID, itemRegalosDBID, sender, message;
  int itemIDparsed = 0;
  std::string fecha;
  int cantidad = 1;
  int wrap = 0;           // a note keeps its template's
  std::string contained;  // a note keeps its template's
  engine::Ref<GetGifts> panelRegalos;
  engine::Ref<ItemDB> database;
  engine::Ref<engine::GameObject> panelCajaRegalos, gridPanelRegalos;
  engine::Ref<ScriptManager> scriptManager;
};

}  // namespace game
