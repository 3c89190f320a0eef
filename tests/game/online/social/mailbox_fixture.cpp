/*
 * Sets up a house scene with the full item catalogue and icons, then scripts the fake server's
 * mailbox replies and taps through the panels as a player would. SetUp fills state shared by the
 * whole process, so it has to run before the room is opened, and TearDown takes it out again. A
 * test usually builds a body with Gift and ReplyOf, hands it to OpenMailbox, picks from Entries
 * and goes on with Accept or TapIn. The helpers that talk to the server wait until no request is
 * in flight, so results can be read as soon as they return.
 */
#include "tests/game/online/social/mailbox_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/crypto/reply_cipher.h"
#include "engine/render/picture_library.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/items/catalogue/item_db.h"
#include "tests/support/source_files.h"

namespace game {

namespace {

// Item icons as a run finds them: the built-in ones among the resources, the others in the icons package.
class ItemIcons : public ItemAssetSource {
 public:
  // An inventory name ending in "2" means that the icon lies in the icons package under its bare
  // name; otherwise "ItemIcons/" goes in front of it. The emptiness check must come first, as
  // back() on an empty string is undefined.
  std::shared_ptr<engine::Sprite> Icon(const std::string& inventory, const std::string& name) const override {
    const bool fromPackages = !inventory.empty() && inventory.back() == '2';
    return engine::Pictures::SpriteOrPlaceholder(fromPackages ? name : "ItemIcons/" + name);
  }
  std::shared_ptr<engine::ObjectTemplate> Template(const std::string&, const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<engine::Material> Material(const std::string&, const std::string&) const override {
    return nullptr;
  }
};

}  // namespace

// The base fixture comes first, since the stored record read further down belongs to its account.
// Some tests call TearDown and SetUp in the middle of their body, so the pair must work more than
// once in a process.
void MailboxTest::SetUp() {
  AccountHouseTest::SetUp();
  icons_ = std::make_shared<engine::assets::Package>(
      "icons", 1,
      engine::assets::PackageArchive::FromFile(std::string(PETHOUSE_BINARY_DIR) +
                                               "/storage/Android33/icons"));
  engine::assets::Resources::AddProvider(icons_);
  // The catalogue a run takes from its data package.
  ItemDB::Catalogue().Clear();
  // The icon source is in place before the catalogue loads, so no item is read while the previous
  // source is still set.
  ItemDB::Catalogue().SetAssetSource(std::make_shared<ItemIcons>());
  ItemDB::Catalogue().Load(engine::testing::ReadSourceFile("content/items/catalogue.json"));
  GameManager::Current().savingTip = true;  // shown in an earlier scene of this run
  SAVEDATA toured = StoredRecord();         // the guided tour taken: nothing opens over the mailbox
  toured.tutorialHecho = true;
  StoreSave(toured);
}

// Undoes SetUp with the base fixture last. The provider is removed by its address, so icons_ must
// still own the package here. The plain asset source goes back in, so later tests do not inherit
// these icons.
void MailboxTest::TearDown() {
  engine::assets::Resources::RemoveProvider(icons_.get());
  ItemDB::Catalogue().Clear();
  ItemDB::Catalogue().SetAssetSource(std::make_shared<ItemAssetSource>());
  AccountHouseTest::TearDown();
}

std::string MailboxTest::PassPhrase() {
  // A settings file without this key yields a JSON null, whose conversion to a string throws, so
  // the test stops here and not at a reply that cannot be read.
  return nlohmann::json::parse(engine::testing::ReadSourceFile("config/settings.json"))["replyPassPhrase"];
}

std::string MailboxTest::Encrypted(const std::string& plain) {
  return engine::crypto::EncryptReply(PassPhrase(), plain);
}

// Just the records are encrypted; messages and contents go in plain text and always end in ";".
// With two mails and `finalSemicolon` false the records read "r1;r2" but the messages "m1;m2;". No
// mail at all gives an encrypted empty string and two empty lists.
std::string MailboxTest::ReplyOf(const std::vector<ScriptedMail>& mail, bool finalSemicolon) {
  std::string records, messages, contents;
  for (std::size_t i = 0; i < mail.size(); ++i) {
    records += mail[i].record + (finalSemicolon || i + 1 < mail.size() ? ";" : "");
    messages += mail[i].message + ";";
    contents += mail[i].content + ";";
  }
  return "gifts:" + Encrypted(records) + "|msg:" + messages + "|content:" + contents;
}

// Writes a record of kind 1. Gift("a1", "32002", 5, "7") starts
// "ID:a1|Tipo:1|ItemID:32002|Wrap:7|Cantidad:5". Nothing is checked, so tests can pass wraps or
// quantities out of range.
std::string MailboxTest::Gift(const std::string& id, const std::string& item, int qty,
                              const std::string& wrap, const std::string& sender) {
  return "ID:" + id + "|Tipo:1|ItemID:" + item + "|Wrap:" + wrap + "|Cantidad:" + std::to_string(qty) +
         "|Fecha:1/2/2025 10:00:00 AM|Remitente:" + sender;
}

void MailboxTest::OpenMailbox(const std::string& body, int status) {
  // The reset clears the request counts, so the count of 1 awaited below can only come from this
  // tap. Replies for later steps have to be scripted after this call.
  pets.Reset();
  pets.Answer("/pets/checaregalos", status, body);
  Tap("MailButton");
  ASSERT_TRUE(
      WaitFor([&] { return pets.Count("/pets/checaregalos") == 1 && GameServices::Http().InFlight() == 0; }));
  Settle();
}

// Works after a good reply and after a failed one: whichever panel is on show gets its own close
// button tapped, and with neither shown nothing happens.
void MailboxTest::CloseMailbox() {
  if (engine::GameObject* panel = Mailbox().panelRegalos.Get(); panel && panel->activeInHierarchy())
    TapIn(*panel, "Close");
  if (engine::GameObject* error = Mailbox().panelError.Get(); error && error->activeInHierarchy())
    TapIn(*error, "CerrarError");
}

// The pointers lead into the live grid. A later reply may rebuild it, so fetch them anew after
// each OpenMailbox.
std::vector<GiftPrefabInstance*> MailboxTest::Entries() const {
  std::vector<GiftPrefabInstance*> shown;
  for (engine::Transform* child : Mailbox().panelRegalosGRID->transform().children())
    if (child->gameObject().IsAlive() && child->gameObject().activeSelf())
      if (auto* entry = child->gameObject().GetComponent<GiftPrefabInstance>()) shown.push_back(entry);
  return shown;
}

void MailboxTest::TapOn(engine::GameObject& object) {
  ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
  // One frame runs before the corners are read, so a panel that has just opened is laid out and
  // the tap lands where the object really is.
  runtime->Step();
  const auto corners = object.GetComponent<engine::RectTransform>()->WorldCorners();
  const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  input->Inject([middle](engine::InputState& state) { state.PointerDown(0, middle); });
  runtime->Step();
  input->Inject([middle](engine::InputState& state) { state.PointerUp(0, middle); });
  runtime->Step();
}

void MailboxTest::TapIn(engine::GameObject& root, std::string_view child) {
  engine::Transform* found = root.transform().Find(child);
  ASSERT_NE(found, nullptr) << child;
  TapOn(found->gameObject());
}

// Both replies are scripted before the first tap, because accepting sets off the check and then
// the report with no pause for the test to step in.
void MailboxTest::Accept(GiftPrefabInstance& entry, const std::string& checkReply, int reportStatus,
                         const std::string& reportReply) {
  pets.Reset();
  pets.Answer("/pets/giftchecker", checkReply);
  pets.Answer("/pets/updategiftreceived2", reportStatus, reportReply);
  TapOn(entry.gameObject());
  TapIn(Card().gameObject(), "AceptarButton");
  ASSERT_TRUE(WaitFor([&] { return GameServices::Http().InFlight() == 0 && !Shown(Card().loadingImageGO); }));
  Settle();
}

bool MailboxTest::Shown(const engine::Ref<engine::GameObject>& object) const {
  return object && object->activeInHierarchy();
}

// Adds up all slots with this id, as one item may fill several; 0 when there is none.
int MailboxTest::Units(const SlotList& list, int id) {
  int units = 0;
  for (const NuevoSlotItem& slot : list)
    if (slot.id() == id) units += slot.quantity;
  return units;
}

}  // namespace game
