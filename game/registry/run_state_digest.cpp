// The digest reads the run state through field tables, so a new data field is one line here.
#include "game/registry/run_state_digest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/crypto/digest.h"
#include "engine/platform/local_clock.h"
#include "engine/text/culture.h"
#include "engine/text/date_time_text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/items/inventory/inventario.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// The data fields; the scene object references and the insertion hand-over are left out.
constexpr std::pair<const char*, std::string GameManager::*> kGameManagerTexts[] = {
    {"gameVersion", &GameManager::gameVersion},
    {"bundleVersion", &GameManager::bundleVersion},
    {"username", &GameManager::username},
};

// The name on the left is the key in the digest, the pointer on the right the member it reads.
// Nothing ties the two together, so a pair that names one member and points at another still
// compiles and reports the wrong value under that key. Digests are compared as text, so renaming,
// moving or adding an entry changes every digest, even for an unchanged run.
constexpr std::pair<const char*, bool GameManager::*> kGameManagerFlags[] = {
    {"savingTip", &GameManager::savingTip},
    {"enJuego", &GameManager::enJuego},
    {"nuevoIngreso", &GameManager::nuevoIngreso},
    {"primeraVezJugando", &GameManager::primeraVezJugando},
    {"sessionExpired", &GameManager::sessionExpired},
    {"estaArrastrando", &GameManager::estaArrastrando},
    {"estaTomandoFoto", &GameManager::estaTomandoFoto},
    {"estaSaludandoVisita", &GameManager::estaSaludandoVisita},
    {"enMinijuego", &GameManager::enMinijuego},
    {"giftingActivado", &GameManager::giftingActivado},
    {"callFriendActivado", &GameManager::callFriendActivado},
    {"estaTriste", &GameManager::estaTriste},
    {"yaSaludo", &GameManager::yaSaludo},
    {"interactuandoUI", &GameManager::interactuandoUI},
    {"tieneRegalosEnBandeja", &GameManager::tieneRegalosEnBandeja},
    {"logroVisitaActivado", &GameManager::logroVisitaActivado},
    {"visitaRandom", &GameManager::visitaRandom},
    {"puedeChecarEstausVisitado", &GameManager::puedeChecarEstausVisitado},
    {"inventoryWarning", &GameManager::inventoryWarning},
    {"estaSentado", &GameManager::estaSentado},
    {"sletter", &GameManager::sletter},
    {"estaBanando", &GameManager::estaBanando},
    {"esta_Comiendo", &GameManager::esta_Comiendo},
    {"advancedEdition", &GameManager::advancedEdition},
    {"esta_Durmiendo", &GameManager::esta_Durmiendo},
    {"canSendCustomizableItems", &GameManager::canSendCustomizableItems},
    {"inventarioCargado", &GameManager::inventarioCargado},
    {"foodCargado", &GameManager::foodCargado},
    {"ropaCargado", &GameManager::ropaCargado},
    {"santaLSent", &GameManager::santaLSent},
    {"inDoor", &GameManager::inDoor},
    {"outDoor", &GameManager::outDoor},
    {"deCompras", &GameManager::deCompras},
    {"enJardin", &GameManager::enJardin},
    {"enPesca", &GameManager::enPesca},
    {"enMystery", &GameManager::enMystery},
    {"isRoom18Unlocked", &GameManager::isRoom18Unlocked},
    {"isRoom19Unlocked", &GameManager::isRoom19Unlocked},
    {"isRoom20Unlocked", &GameManager::isRoom20Unlocked},
    {"isRoom21Unlocked", &GameManager::isRoom21Unlocked},
    {"isRoom29Unlocked", &GameManager::isRoom29Unlocked},
    {"isRoom30Unlocked", &GameManager::isRoom30Unlocked},
    {"isRoom31Unlocked", &GameManager::isRoom31Unlocked},
    {"isRoom34Unlocked", &GameManager::isRoom34Unlocked},
    {"isGarden3Unlocked", &GameManager::isGarden3Unlocked},
    {"isGarden4Unlocked", &GameManager::isGarden4Unlocked},
    {"isGarden5Unlocked", &GameManager::isGarden5Unlocked},
    {"isGarden6Unlocked", &GameManager::isGarden6Unlocked},
    {"isGarden7Unlocked", &GameManager::isGarden7Unlocked},
    {"isTreeHouseUnlocked", &GameManager::isTreeHouseUnlocked},
    {"isIglooUnlocked", &GameManager::isIglooUnlocked},
    {"isLavaRoomUnlocked", &GameManager::isLavaRoomUnlocked},
    {"isRainbowUnlocked", &GameManager::isRainbowUnlocked},
    {"isRainbowGardenUnlocked", &GameManager::isRainbowGardenUnlocked},
    {"necesitaActualizar", &GameManager::necesitaActualizar},
    {"banStatus", &GameManager::banStatus},
    {"multipleDeviceDetected", &GameManager::multipleDeviceDetected},
    {"dispositivoBaneado", &GameManager::dispositivoBaneado},
    {"di0Enabled", &GameManager::di0Enabled},
    {"di1Enabled", &GameManager::di1Enabled},
    {"di2Enabled", &GameManager::di2Enabled},
    {"di3Enabled", &GameManager::di3Enabled},
    {"RewardItemEnabled", &GameManager::RewardItemEnabled},
    {"getTimeFromServer", &GameManager::getTimeFromServer},
    {"canLogOut", &GameManager::canLogOut},
    {"desierto", &GameManager::desierto},
    {"oceano", &GameManager::oceano},
    {"nubes", &GameManager::nubes},
};

// A table holds members of one type, because the pointer-to-member type is part of the array's
// type. A field that isn't an int needs a table of its own type and its own Put call.
constexpr std::pair<const char*, int GameManager::*> kGameManagerNumbers[] = {
    {"itemsComprados", &GameManager::itemsComprados},
    {"xpearned", &GameManager::xpearned},
    {"dailyItem", &GameManager::dailyItem},
    {"dwPz", &GameManager::dwPz},
    {"dwPE", &GameManager::dwPE},
    {"dsIP", &GameManager::dsIP},
    {"dsIP0", &GameManager::dsIP0},
    {"dsIP2", &GameManager::dsIP2},
    {"dsIP3", &GameManager::dsIP3},
    {"numItemsForReward", &GameManager::numItemsForReward},
};

// Copies each listed member into `out` under its table name. The JSON type keeps insertion order,
// so keys come out in table order; a name used twice would keep its first place and take the later
// value.
template <class Owner, class Fields>
void Put(Json& out, const Owner& owner, const Fields& fields) {
  for (const auto& [name, field] : fields) out[name] = owner.*field;
}

// An unset text becomes null and an empty one "", so the digest tells the two apart. The key is
// written in both cases.
void PutOptional(Json& out, const char* name, const std::optional<std::string>& text) {
  out[name] = text ? Json(*text) : Json(nullptr);
}

// The order of the calls below is the order of the keys in the text, so it has to stay the same
// between two runs that are compared.
Json GameManagerFields(const GameManager& m) {
  Json out;
  Put(out, m, kGameManagerTexts);
  // The hash keeps this entry at 64 hex digits however long the save is. A mismatch shows that the
  // saves differ, not where.
  out["playerData sha256"] = engine::crypto::Sha256Hex(m.playerData);  // the save text is compared whole
  PutOptional(out, "password", m.password);
  PutOptional(out, "visitedFriendUsername", m.visitedFriendUsername);
  PutOptional(out, "gameSession", m.gameSession);
  Put(out, m, kGameManagerFlags);
  Put(out, m, kGameManagerNumbers);
  // Starts as an array so that an empty queue prints as [] and not as null, which a default Json
  // would give.
  Json bought = Json::array();
  // Each unit is an array of three values without names, so their order (id, contained, type) is
  // part of the format.
  for (const BuyQueue& unit : m.itemsBought) bought.push_back({unit.id, unit.contained, unit.type});
  out["itemsBought"] = std::move(bought);
  return out;
}

// One array of id, quantity and contained for each slot, in list order. Two lists with the same
// items in a different order therefore give different digests.
Json Slots(const SlotList& list) {
  Json out = Json::array();
  for (const NuevoSlotItem& slot : list) out.push_back({slot.id(), slot.quantity, slot.contained});
  return out;
}

using D = DataInicialization;
// The floats are widened to double and printed with enough digits to read back exactly: 0.1f comes
// out as 0.10000000149011612. Even a difference in a float's last bit shows in the digest.
constexpr std::pair<const char*, float D::*> kHouseNeeds[] = {{"salud", &D::salud}, {"higiene", &D::higiene}};
// These members have a fixed 32-bit type, which the table's pointer type has to match.
constexpr std::pair<const char*, std::int32_t D::*> kHouseNumbers[] = {
    {"hambre", &D::hambre},
    {"premiumCoins", &D::premiumCoins},
    {"nivel", &D::nivel},
    {"puntos", &D::puntos},
    {"puntosMeta", &D::puntosMeta},
    {"puntosBase", &D::puntosBase},
    {"cookieCoins", &D::cookieCoins},
    {"vecesAlimentada", &D::vecesAlimentada},
    {"itemsComprados", &D::itemsComprados},
    {"palas", &D::palas},
    {"palasPremium", &D::palasPremium},
};

// The needs come first, then the whole numbers, then the last save's date, which stands outside
// the tables because it is the only field read here on its own.
Json HouseFields(const DataInicialization& house) {
  Json out;
  Put(out, house, kHouseNeeds);
  Put(out, house, kHouseNumbers);
  out["FechaUltimoGuardado"] = house.FechaUltimoGuardado;
  return out;
}

}  // namespace

// Only reads the state. The first keys come from process-wide state and are present in any scene;
// only the last depends on what the runtime has loaded.
std::string RunStateDigest(engine::Runtime& runtime) {
  Json digest;
  // Cut to whole seconds, and formatted with the invariant culture so that the player's language
  // can't change the text.
  digest["deviceClock"] = engine::text::FormatDateTime(
      engine::LocalClock::LocalNow(), "yyyy-MM-dd'T'HH:mm:ss", engine::text::Culture::Invariant());
  digest["gameManager"] = GameManagerFields(GameManager::Current());
  // Read through a static call, so the coins are reported even when no house object exists.
  digest["coins"] = DataInicialization::coins();
  digest["bag"] = Slots(Inventario::nuevaListaItems());
  digest["closet"] = Slots(Inventario::nuevaListaClothes());
  digest["pantry"] = Slots(Inventario::nuevaListaFood());
  // With no house object the key stays and its value is null, so leaving the house shows as a
  // change and not as a missing line.
  const auto* house = runtime.FindObjectOfType<DataInicialization>();
  digest["house"] = house ? HouseFields(*house) : Json(nullptr);
  // Indents by one space a level, which puts each value on its own line for a plain text diff.
  // dump throws if a string isn't valid UTF-8.
  return digest.dump(1) + "\n";
}

}  // namespace game
