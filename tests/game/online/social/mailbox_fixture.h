// A house scene whose mailbox talks to the fake web server: the player taps the mail button, an entry,
// the card's buttons; the test scripts the server's replies and reads what shows and what the
// inventories hold.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/items/inventory/nuevo_slot_item.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gift_card.h"
#include "game/online/social/gift_prefab_instance.h"
#include "tests/game/online/account/account_house_fixture.h"

namespace engine::assets {
class Package;
}

namespace game {

// One record of a scripted mailbox reply, its message piece and its content piece.
struct ScriptedMail {
  std::string record;
  std::string message = "Mensaje:";
  std::string content = "Contenido:";
};

class MailboxTest : public AccountHouseTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  static std::string PassPhrase();
  static std::string Encrypted(const std::string& plain);
  // The reply body: each record, message and content followed by ";" unless `lastBar` is false for
  // the records.
  static std::string ReplyOf(const std::vector<ScriptedMail>& mail, bool finalSemicolon = true);
  static std::string Gift(const std::string& id, const std::string& item, int qty, const std::string& wrap,
                          const std::string& sender = "bea");

  GetGifts& Mailbox() const { return *runtime->FindObjectOfType<GetGifts>(); }
  GiftCard& Card() const { return *Mailbox().panelCajaRegalos->GetComponent<GiftCard>(); }
  // The mailbox answered with `body`: the mail button tapped, the replies read.
  void OpenMailbox(const std::string& body, int status = 200);
  void CloseMailbox();
  // The entries shown, in grid order (hidden ones left out).
  std::vector<GiftPrefabInstance*> Entries() const;
  // Taps the object's middle through the input system.
  void TapOn(engine::GameObject& object);
  void TapIn(engine::GameObject& root, std::string_view child);
  // The entry opened and accepted, the server answering the check and the report as given.
  void Accept(GiftPrefabInstance& entry, const std::string& checkReply, int reportStatus = 200,
              const std::string& reportReply = "OK");
  bool Shown(const engine::Ref<engine::GameObject>& object) const;
  static int Units(const SlotList& list, int id);

 private:
  std::shared_ptr<engine::assets::Package> icons_;
};

}  // namespace game
