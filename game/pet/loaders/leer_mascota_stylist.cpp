// The stylist loader: its start sequence, the two delayed steps, the make-up locks and the paid save.
#include "game/pet/loaders/leer_mascota_stylist.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/ui/image.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/loaders/stylist_outfit.h"
#include "game/pet/loaders/stylist_screen.h"
#include "game/pet/look/eye_styles.h"
#include "game/pet/look/face_layout.h"
#include "game/pet/look/look_values.h"
#include "game/pet/look/outfit_dresser.h"
#include "game/pet/look/pet_figure.h"
#include "game/pet/look/pet_parts.h"

namespace game {
namespace {

// A label that is not set in the scene is skipped, so the notices still work without it.
void Say(const engine::Ref<engine::Text>& label, const char* key) {
  if (engine::Text* text = label.Get()) text->SetText(CurrentLanguage::Table().getString(key));
}

// The save tree's list holds the item number (entries that are no whole number are passed over).
bool ListHolds(const nlohmann::json& tree, const std::string& key, int item) {
  // A tree that is no object gives end(), so it is answered like a missing key: not held.
  const auto list = tree.is_object() ? tree.find(key) : tree.end();
  if (list == tree.end() || !list->is_array()) return false;
  // Entries are compared as 64-bit numbers, so an oversized one such as 4294967301 cannot wrap
  // round and match item 5.
  for (const nlohmann::json& entry : *list)
    if (entry.is_number_integer() && entry.get<std::int64_t>() == item) return true;
  return false;
}

// The stylist's ranges: heads 1 to 20 (21 draws head 1), ears 0 to 14, noses 31 to 34 placed.
PetLookUse StylistUse() {
  PetLookUse use;
  use.figureTag = "Mascota";
  // The account is asked for when an eye style is read, not now: this runs in the constructor,
  // before any save has been loaded. A save without a user name counts as the empty name.
  use.style71Allowed = [](const LookValues& own) {
    return IsPrivilegedAccount(own.Text("username").value_or(""));
  };
  use.lastHead = 20;
  use.lastEar = 14;
  use.lastPlacedNose = 34;
  return use;
}

}  // namespace

// A city path set in ItemDB wins; the standard city scene serves only when none is set.
std::string StylistCityScene() {
  return ItemDB::cityPath().empty() ? std::string(scenes::kCity) : ItemDB::cityPath();
}

LeerMascotaStylist::LeerMascotaStylist() : reader(StylistUse()) {}

// Looked up anew at each use and null when the scene offers no such service, so every caller tests
// the result.
StylistScreen* LeerMascotaStylist::Screen() const {
  return engine::FindService<StylistScreen>(*this);
}

void LeerMascotaStylist::Start() {
  reader.petParts = runtime()->FindObjectOfType<PetParts>();
  if (engine::GameObject* figure = reader.Figure()) reader.links = PetFigureLinks::Bind(*figure);
  // Everything below needs the save, so a failed read leaves for the title at once, before
  // `reader.values` or any coroutine exists.
  if (!CargarMascota()) {
    runtime()->LoadScene(scenes::kMainTitle);
    return;
  }
  // The values are given a plain pointer into the tree; the `itemData` member is what keeps that
  // tree alive, so it must not be replaced while the reader is in use.
  reader.values = std::make_shared<TreeLookValues>(itemData.get());
  // Needs `reader.values`, and so comes after it; it also comes before the drawing, so that the
  // record and the figure start from the same look.
  TakeLookAsDrawn();
  if (StylistScreen* screen = Screen()) screen->ShowSavedName(reader.values->Text("PetName").value_or(""));
  LeeColor();
  LeeCabeza();
  LeerOrejas();
  StartCoroutine(LeeOjos());
  LeerBoca();
  LeerCejas();
  LeePatron();
  LeeNariz();
  // The face-layout fix waits for the saved eyes and clothes: it runs at the end of the outfit step.
  StartCoroutine(CargaRopa());
  LockMakeUp();
  // Runs after LeerCejas so that the copy takes the brow picture drawn from the save.
  if (engine::GameObject* figure = reader.Figure())
    if (auto* right = FigureRenderer(*figure, "PetFace/PetEyebrowDer"); right && reader.links.petEyebrowDer)
      reader.links.petEyebrowDer->SetSprite(right->sprite());
}

// Reading, decrypting and parsing share one try block: whichever throws, the answer is false and
// `saveRead` stays unset, which keeps the paid save from writing an unread record.
bool LeerMascotaStylist::CargarMascota() {
  try {
    jsonString = GameServices::Prefs().GetString(kSaveDataKey);
    jsonStringDesencriptado = DecryptFromHexText(jsonString, GameSettings::DataKey());
    SaveReading read = ReadSaveWithTree(jsonStringDesencriptado);
    Progreso = std::move(read.record);
    itemData = std::make_shared<const nlohmann::json>(std::move(read.tree));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the stylist finds no readable save, back to the title: ") + e.what());
    return false;
  }
  saveRead = true;
  return true;
}

// A look value the record could not take (a number saved as text, as older saves hold "Color") would
// be written back as the record's default: the record takes it as the readers draw it.
void LeerMascotaStylist::TakeLookAsDrawn() {
  const std::pair<const char*, std::int32_t SAVEDATA::*> look[] = {
      {"Color", &SAVEDATA::Color}, {"Cabeza", &SAVEDATA::Cabeza}, {"Orejas", &SAVEDATA::Orejas},
      {"Ojos", &SAVEDATA::Ojos},   {"Cejas", &SAVEDATA::Cejas},   {"colorCeja", &SAVEDATA::colorCeja},
      {"Nariz", &SAVEDATA::Nariz}, {"Boca", &SAVEDATA::Boca},     {"Patron", &SAVEDATA::Patron}};
  // A key that is absent or gives no number leaves the record's field alone. A "Color" saved as
  // the text "7" puts 7 into Progreso.Color, and the later save writes it as a number.
  for (const auto& [key, field] : look)
    if (const std::optional<std::int32_t> value = reader.values->Int32(key)) Progreso.*field = *value;
}

void LeerMascotaStylist::LeeColor() {
  reader.LeeColor();
  StylistScreen* screen = Screen();
  const std::optional<std::string> text = reader.values->Text("Color");
  // The body colour is matched as text against 1 to 25, so a value outside that range sets none on
  // the screen. The picker below is primed separately, from the value as a number.
  for (int n = 1; n <= 25 && text; ++n)
    if (*text == std::to_string(n) && screen && reader.petParts)
      screen->AsignarColorCuerpo(*reader.petParts->BodyColour(n));
  if (const std::optional<std::int32_t> value = reader.values->Int32("Color"); value && screen)
    screen->PrimeColourPicker(*value);
}

// Chooses the style row a second time beside the reader's own drawing, only to learn which style
// was really used. When it is the saved one, the flag follows its number: 52 gives false, 53 gives
// true.
engine::Task LeerMascotaStylist::LeeOjos() {
  co_await engine::WaitForSeconds(0.0001f);
  const std::optional<std::string> style = reader.values->Text("Ojos");
  const EyeStyleRow& row = EyeStyleFor(style.value_or(""), IsPrivilegedAccount(Progreso.username));
  reader.LeeOjos();
  // The fallback (an unknown value, or 71 for another account) leaves the flag as it was.
  if (style && *style == std::to_string(row.style)) SLMUKOjos = row.style >= 53;
}

// The wait is a hundred times that of LeeOjos, so that the eyes are drawn before the clothes and
// before ChecaAnatomia, which judges the pictures then on the figure.
engine::Task LeerMascotaStylist::CargaRopa() {
  co_await engine::WaitForSeconds(0.01f);
  if (engine::GameObject* figure = reader.Figure()) DressStylistFigure(*figure, *itemData, Progreso);
  ChecaAnatomia();
}

void LeerMascotaStylist::ChecaAnatomia() {
  engine::GameObject* figure = reader.Figure();
  const nlohmann::json& tree = *itemData;
  // A save lacking either key keeps its flags and face layout as they are.
  if (!figure || !SaveHasKey(tree, "Anatomy2") || !SaveHasKey(tree, "SLMUKOjos")) return;
  // The three flags are taken from the pictures on the figure and replace what was loaded or set
  // by LeeOjos; Anatomy2 alone still comes from the record.
  const FaceClassification newer = ClassifyFace(*figure);
  SLMUKOjos = newer.eyes;
  SLMUKBoca = newer.mouth;
  SLMUKNariz = newer.nose;
  ApplyFaceLayout(*figure, {true, true, Progreso.Anatomy2, SLMUKOjos});
}

bool LeerMascotaStylist::SavedItemInBag(int item) const {
  return itemData && ListHolds(*itemData, "misItems", item);
}

bool LeerMascotaStylist::SavedItemInRooms(int item) const {
  // Searches the lists "room1Items" to "room27Items" and stops at the first hit; a room without a
  // list counts as empty.
  for (int room = 1; itemData && room <= 27; ++room)
    if (ListHolds(*itemData, "room" + std::to_string(room) + "Items", item)) return true;
  return false;
}

void LeerMascotaStylist::LockMakeUp() {
  // Each group opens as a whole when either of its two tests holds, so one matching item is enough
  // for all its buttons.
  const std::pair<std::vector<engine::Ref<engine::Button>>*, bool> groups[] = {
      {&HalloweenFeatures, CHMUK() || CHMUKRoom()},
      {&RainbowFeatures, CHMUKRAINBOW() || CHMUKRoomRainbow()},
      {&SweetFeatures, CHMUKSWEET() || CHMUKRoomSweet()}};
  for (const auto& [buttons, unlocked] : groups) {
    for (const engine::Ref<engine::Button>& ref : *buttons) {
      engine::Button* button = ref.Get();
      if (!button) continue;
      button->SetInteractable(unlocked);
      if (unlocked) continue;
      engine::Transform& t = button->transform();
      // The picture to replace is the first child of the button's second child. A button built
      // differently is still locked, only without the lock picture.
      engine::Transform* holder = t.childCount() > 1 ? t.GetChild(1) : nullptr;
      engine::Image* icon = holder && holder->childCount() > 0
                                ? holder->GetChild(0)->gameObject().GetComponent<engine::Image>()
                                : nullptr;
      if (icon) icon->SetSprite(lockIcon), icon->SetPreserveAspect(true);
    }
  }
}

// The two balances have different sources: coins come from the shared DataInicialization, stars
// from this loader's record. Both are rewritten on each update, so a change shows without a
// further call.
void LeerMascotaStylist::Update() {
  if (engine::Text* coins = monedasBalance.Get()) coins->SetText(std::to_string(DataInicialization::coins()));
  if (engine::Text* stars = bcBalance.Get()) stars->SetText(std::to_string(Progreso.PremiumCoins));
}

// First step of the paid save: it checks the name, then leaves the price to ChecaBalance. Nothing
// is written or charged here.
void LeerMascotaStylist::PreparaGuardadoMascota() {
  StylistScreen* screen = Screen();
  if (!screen || !saveRead) return;
  if (!screen->AcceptedName()) {
    Say(nombreMascotaVacioText, "label_empty_name");
    screen->ShowNotice(StylistScreen::Notice::kEmptyName);
    return;
  }
  ChecaBalance();
}

void LeerMascotaStylist::ChecaBalance() {
  StylistScreen* screen = Screen();
  if (!screen) return;
  // A price equal to the balance is accepted: 300 coins pay for a total of 300.
  // PermisoParaEnviarMascota refuses only a greater total, so the two tests agree.
  if (screen->Total() <= DataInicialization::coins()) {
    Say(textoConfirmarCambiosMascota, "label_save_new_look");
    screen->ShowNotice(StylistScreen::Notice::kConfirmation);
  } else {
    Say(monedasInsuficientesText, "label_insuf_coins_pet_look");
    screen->ShowNotice(StylistScreen::Notice::kNotEnoughCoins);
  }
}

void LeerMascotaStylist::GuardaMascota() {
  PermisoParaEnviarMascota("");
}

void LeerMascotaStylist::PermisoParaEnviarMascota(const std::string&) {
  StylistScreen* screen = Screen();
  const std::optional<std::string> name = screen ? screen->AcceptedName() : std::nullopt;
  // Reached only through the checks; a second press before the city loads pays nothing again.
  if (!screen || !saveRead || saved_ || !name) return;
  // The price is tested again because the total or the coins may have changed since the
  // confirmation was shown; ChecaBalance then puts up the notice for too few coins.
  if (screen->Total() > DataInicialization::coins()) return ChecaBalance();
  // The changes go into a copy, so a failed save leaves Progreso, and with it the balance shown,
  // as it was.
  SAVEDATA record = Progreso;
  record.Coins = UnitOperation(DataInicialization::coins(), screen->Total());
  record.PetName = *name;
  record.SLMUKOjos = SLMUKOjos;
  std::string saveText;
  try {
    saveText = EncryptToHexText(WriteSaveJson(record), GameSettings::DataKey());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the new look was not saved: ") + e.what());
  }
  GameServices::Data().CreateFolder("Data");
  // An exception above leaves the text empty, and the test for that comes first, so the stored
  // save is never overwritten with nothing. Both failures end in the same notice.
  if (saveText.empty() || !GameServices::Prefs().SetString(kSaveDataKey, saveText)) {
    engine::Log::Error("the new look was not saved; nothing was charged");
    screen->ShowNotice(StylistScreen::Notice::kSaveFailed);
    return;
  }
  // Set only once the write has succeeded, so that after a failure the player can press again. The
  // shared coins and the game's copy of the save follow here too, before the city scene loads.
  saved_ = true;
  Progreso = std::move(record);
  // Read from Progreso because `record` has just been moved from.
  DataInicialization::coins() = Progreso.Coins;
  GameManager::Current().playerData = std::move(saveText);
  runtime()->LoadScene(StylistCityScene());
}

}  // namespace game
