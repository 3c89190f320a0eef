/*
 * Links a mailbox entry to the scene and carries a press on it over to the gift card. Start must
 * run first: it finds the mailbox by its tag and copies from it the card and grid panels that the
 * press handlers open and close. The handlers leave their results in GameManager, where the entry
 * becomes the one to destroy. A link that was not found makes its step do nothing.
 */
#include "game/online/social/gift_prefab_instance.h"

#include "engine/core/field_table.h"
#include "engine/core/runtime.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/item_db.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gift_card.h"
#include "game/online/social/mailbox_reply.h"

namespace game {

void GiftPrefabInstance::VisitFields(engine::FieldVisitor& visit) {
  visit("wrap", wrap);
  visit("contained", contained);
}

void GiftPrefabInstance::Start() {
  engine::Runtime* world = runtime();
  if (!world) return;
  if (engine::GameObject* controller = world->FindWithTag(GetGifts::kTag))
    panelRegalos = controller->GetComponent<GetGifts>();
  if (GetGifts* mailbox = panelRegalos.Get()) {
    panelCajaRegalos = mailbox->panelCajaRegalos;
    gridPanelRegalos = mailbox->panelRegalos;
  }
  scriptManager = world->FindObjectOfType<ScriptManager>();
  database = world->FindObjectOfType<ItemDB>();
  itemIDparsed = mailbox::ItemNumber(itemID);
  ItemCatalogue& catalogue = ItemDB::Catalogue();
  catalogue.InitDatabaseItem(itemIDparsed);
  // An entry whose item is not in the catalogue is hidden, though its links are already filled.
  if (!catalogue.ChecaSiExisteEnDatabase(itemIDparsed)) gameObject().SetActive(false);
}

void GiftPrefabInstance::InicializaPanelGiftCard() {
  engine::GameObject* card = panelCajaRegalos.Get();
  if (!card) return;
  card->SetActive(true);
  if (auto* shown = card->GetComponent<GiftCard>()) shown->MuestraRegalo(*this);
}

void GiftPrefabInstance::DesactivaPanelCuadriculaRegalos() {
  // The flag drops even when the mailbox is missing.
  GameManager::Current().tieneRegalosEnBandeja = false;
  if (GetGifts* mailbox = panelRegalos.Get())
    if (engine::GameObject* marker = mailbox->indicadorNuevoRegalo.Get()) marker->SetActive(false);
  if (engine::GameObject* panel = gridPanelRegalos.Get()) panel->SetActive(false);
}

void GiftPrefabInstance::EnviameADestruir() {
  GameManager::Current().regaloADestruir = &gameObject();
}

}  // namespace game
