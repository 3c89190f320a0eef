// The visit is counted and saved only once the downloaded home is known to be a save: an empty or
// unreadable download ends like a failed request, with nothing counted and the window usable again.
#include "game/online/social/visiting.h"

#include <array>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/net/http_await.h"
#include "engine/render/camera.h"
#include "engine/text/arabic_shaper.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/locale/lang.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/script_manager.h"
#include "game/items/inventory/inventario.h"
#include "game/online/account/panel_texts.h"
#include "game/online/social/friend_entry.h"
#include "game/online/social/friend_lists.h"
#include "game/online/social/friends.h"
#include "game/online/social/get_gifts.h"
#include "game/pet/life/interactuable_pet_controller.h"

namespace game {
namespace {

constexpr std::string_view kMascot = DataVisitorInitialization::kMascotAccount;
constexpr float kMoveDelay = 1, kActionPanelDelay = 0.6f, kVisitCameraSize = 5;

struct Trophy {
  int visits;
  int item;
};
// Each pair is a visit count and the item given at it: the 30th visit gives item 29, the 80th item
// 30, the 200th item 31.
constexpr std::array<Trophy, 3> kVisitTrophies = {{{30, 29}, {80, 30}, {200, 31}}};

struct QuestionParts {
  std::string_view language, before, after;
};
constexpr std::array<QuestionParts, 8> kQuestions = {{
    {"English", "Do you want to visit ", " ?"},
    {"Italiano", "Vuoi visitare ", " ?"},
    {"SimplifiedChinese", "你想访问 ", " 吗？"},
    {"French", "Veux-tu rendre visite à ", " ?"},
    {"TraditionalChinese", "你想拜訪 ", " 嗎？"},
    {"Spanish", "¿Quieres visitar a ", " ?"},
    {"Indonesian", "Ingin mengunjungi ", " ?"},
    {"Arabic", "اتريد زيارة ", " ؟"},
}};

// A version as a decimal number; none for a text that is not wholly one.
std::optional<double> Version(std::string_view text) {
  // std::stod throws on text without a number, the empty string included, and on a value out of
  // range; both become none. It also stops quietly at the first character it can't use, so the
  // used length is compared: "1.2.3" reads 1.2 with 3 of 5 characters used and is refused.
  try {
    std::size_t used = 0;
    const double value = std::stod(std::string(text), &used);
    if (used != text.size()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The friend's version beats the own; an own version that is no number counts as 0.
bool Newer(double friends, std::string_view own) {
  // The comparison is strict, so equal versions count as playable: 2.5 against "2.5" is false, 2.6
  // against "2.5" is true.
  return friends > Version(own).value_or(0);
}

// The save's "mainRoom" as a whole number; a value of another type lands like any other unknown one.
std::optional<std::int64_t> MainRoomOf(const nlohmann::json& save) {
  const auto room = save.find("mainRoom");
  if (room == save.end()) return std::nullopt;
  // No key gives none, while a key of another type gives -1: 3 stays 3, but "3" as a string or 3.0
  // as a fraction becomes -1. The room navigation receives these as two different cases.
  return room->is_number_integer() ? room->get<std::int64_t>() : -1;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  // An unset or destroyed object is passed over, so callers needn't test their references first.
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Removes every entry of `user` from `list`, leaving its last `kept` entries unexamined.
void RemoveEntries(std::vector<std::string>& list, std::string_view user, std::size_t kept = 0) {
  // The subtraction is guarded because the sizes are unsigned. With five entries and one kept,
  // indexes 0 to 3 are examined and index 4 stays even if it names the user; with one entry and
  // one kept, nothing is examined.
  const std::size_t examined = list.size() > kept ? list.size() - kept : 0;
  std::vector<std::string> rest;
  // The user is read from an entry before that entry is moved out. The survivors keep their order.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (i >= examined || friends::UserOf(list[i]) != user) rest.push_back(std::move(list[i]));
  list = std::move(rest);
}

}  // namespace

void Visiting::Register() {
  ScriptManager::RegisterManager<Visiting>("visiting", &ScriptManager::visiting);
}

Visiting::Visiting()
    : removeFriendURL(GameSettings::PetsUrl("removefriend")),
      checkIfVisitedURL(GameSettings::PetsUrl("checkvisit")),
      toCheckFriendURL(GameSettings::PetsUrl("checkvisitorsd2")),
      getVisitorDataURL(GameSettings::PetsUrl("getvisitedhomev7")),
      getKeyRandomVisitURL(GameSettings::PetsUrl("randomVisit")) {}

void Visiting::Awake() {
  // Offered in Awake under the interface, so a visited room can ask for the check without knowing
  // this class.
  engine::OfferService<VisitMeetingCheck>(*this);
}

void Visiting::Start() {
  // Until this lookup succeeds, scriptManager may be null, and then the mailbox and the friends
  // panel are simply left out by the methods that use them.
  if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
}

GetGifts* Visiting::Mailbox() const {
  return scriptManager ? scriptManager->getGifts.Get() : nullptr;
}

// Joins the two halves of the language's sentence around the name: "English" with "Toby" gives "Do
// you want to visit Toby ?". The language must match a table entry exactly, case included.
std::optional<std::string> Visiting::Question(std::string_view language, std::string_view petName) {
  for (const QuestionParts& q : kQuestions) {
    if (q.language != language) continue;
    std::string text = std::string(q.before) + std::string(petName) + std::string(q.after);
    // Shaping comes after joining, because the form of an Arabic letter depends on its neighbours
    // and the name may be Arabic too.
    if (language == LanguageNames::kArabic) text = engine::text::ShapeArabic(text);
    return text;
  }
  return std::nullopt;
}

void Visiting::ShowRemoveButton(bool usable) {
  engine::GameObject* window = ventanaVisita.Get();
  // Looked up by name on each call, as the button is not kept in a field. A missing window or
  // button makes this a no-op.
  engine::Transform* remove = window ? window->transform().Find("RemoveFriendButton") : nullptr;
  if (auto* button = remove ? remove->gameObject().GetComponent<engine::Button>() : nullptr)
    button->SetInteractable(usable);
}

// Opens the window for a known player. The user name given here only decides the remove button;
// AceptaVisita reads usuarioAVisitar, which must therefore be set by the caller before the player
// accepts.
void Visiting::PreparaVisita(const std::string& usuario, const std::string& nombreMascota) {
  EstadoImagenBloqueadoraVisitas(true);
  ShowRemoveButton(true);
  // Clears what an earlier random visit may have left, since AceptaVisita picks its route by this
  // flag.
  GameManager::Current().visitaRandom = false;
  // A language without a question leaves the text as it was.
  if (std::optional<std::string> question = Question(Lenguajes::lenguaje(), nombreMascota))
    if (engine::Text* text = textoVisita.Get()) text->SetText(*question);
  Show(ventanaVisita, true);
  // The mascot account can be visited but not removed from the friends.
  if (usuario == kMascot) ShowRemoveButton(false);
}

void Visiting::PreparaVisitaAleatoria() {
  GameManager::Current().visitaRandom = true;
  EstadoImagenBloqueadoraVisitas(true);
  // The player isn't known until the server picks one, so there is nobody to remove yet.
  ShowRemoveButton(false);
  account::Write(textoVisita, "label_make_random_visit");
  Show(ventanaVisita, true);
}

// Both routes meet in DescargaMascotaForanea: a random visit first asks the server for a player, a
// named one first has its versions tested.
void Visiting::AceptaVisita() {
  const GameManager& gm = GameManager::Current();
  if (gm.visitaRandom) {
    // The coroutine takes its strings by value, so it owns copies that stay valid while it waits
    // for the reply.
    StartCoroutine(PermisoParaVisitarAleatorio(gm.username, gm.gameVersion, gm.bundleVersion));
  } else {
    StartCoroutine(ChecaDisponibilidadMascotaForanea(usuarioAVisitar));
  }
}

void Visiting::DeclinaVisita() {
  Show(ventanaVisita, false);
  EstadoImagenBloqueadoraVisitas(false);
}

void Visiting::EstadoImagenBloqueadoraVisitas(bool estado) {
  Show(imagenBloqueadoraVisitas, estado);
}

// The loading mark and the accept button are opposites: while a request runs the mark shows and
// the button is locked, which keeps a second press from starting a second visit.
void Visiting::Busy(bool busy) {
  Show(cargandoPerfilForaneoImgGO, busy);
  if (engine::Button* answer = botonCancelaConfirmaVisita.Get()) answer->SetInteractable(!busy);
}

// Shared tail of the three unsuccessful endings. It closes the window, its overlay and the friends
// panel, and unlocks the accept button that Busy(true) locked; without that the next visit could
// not be accepted. A successful visit does not pass here but calls Busy(false).
void Visiting::CommonEnding() {
  Show(cargandoPerfilForaneoImgGO, false);
  Show(ventanaVisita, false);
  EstadoImagenBloqueadoraVisitas(false);
  if (Friends* panel = scriptManager ? scriptManager->friends.Get() : nullptr) panel->DesactivaPanelAmigos();
  if (engine::Button* answer = botonCancelaConfirmaVisita.Get()) answer->SetInteractable(true);
}

// The reason goes to the log only; the player sees the general error panel. Without a mailbox no
// panel appears, but the window still closes.
void Visiting::FailureEnding(std::string_view why) {
  engine::Log::Warning("visit: " + std::string(why));
  if (GetGifts* gifts = Mailbox()) {
    gifts->SwitchImagenBloqueadora(true);
    Show(gifts->panelError, true);
  }
  CommonEnding();
}

// Prefers the chest's message panel, which can name the cause, and falls back to the mailbox's
// error panel when the scene offers no such service.
void Visiting::NotAPlayer() {
  GetGifts* gifts = Mailbox();
  if (gifts) gifts->SwitchImagenBloqueadora(true);
  if (ChestMessages* chest = engine::FindService<ChestMessages>(*this)) {
    chest->ActivaPanelMensajesError(account::Localised("label_non_existent_player"));
  } else if (gifts) {
    Show(gifts->panelError, true);
  }
  CommonEnding();
}

void Visiting::NewerFriend() {
  engine::Log::Info("visit: the friend plays a newer version of the game or its content");
  if (GetGifts* gifts = Mailbox()) {
    gifts->SwitchImagenBloqueadora(true);
    Show(gifts->panelError, true);
    engine::GameObject* panel = gifts->panelError.Get();
    // The panel is already showing by now, so a missing description line costs only the specific
    // wording.
    engine::Transform* line = panel ? panel->transform().Find("Descripcion") : nullptr;
    if (auto* text = line ? line->gameObject().GetComponent<engine::Text>() : nullptr) {
      account::LayOutForLanguage(text);
      text->SetText(account::Localised("label_neighbor_not_available"));
    }
  }
  CommonEnding();
}

engine::Task Visiting::ChecaDisponibilidadMascotaForanea(std::string userToVisit) {
  Busy(true);
  const engine::FormFields fields = {{"visiting", std::move(userToVisit)}};
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(toCheckFriendURL, fields);
  if (!reply.Ok()) co_return FailureEnding("the availability test failed");
  // The server reports an unknown player in the body of a successful reply, so this exact text is
  // tested apart from the status.
  if (reply.body == "No se encontro jugador") co_return NotAPlayer();
  // A missing field becomes the empty string, which Version refuses, so an incomplete reply ends
  // as a failure instead of passing as version 0.
  const std::optional<double> version = Version(GetDataValue(reply.body, "version:").value_or(""));
  const std::optional<double> bundle = Version(GetDataValue(reply.body, "bundleVersion:").value_or(""));
  if (!version || !bundle) co_return FailureEnding("the availability reply holds no versions");
  const GameManager& gm = GameManager::Current();
  // One newer part is enough to refuse. With own version 2.5 and bundle 10, a friend at 2.5 and 11
  // is refused, while one at 2.5 and 10 or 2.4 and 9 is downloaded.
  if (Newer(*version, gm.gameVersion) || Newer(*bundle, gm.bundleVersion)) co_return NewerFriend();
  StartCoroutine(DescargaMascotaForanea(usuarioAVisitar));
}

engine::Task Visiting::PermisoParaVisitarAleatorio(std::string username, std::string gameVersion,
                                                   std::string bundleVersion) {
  const engine::FormFields fields = {{"username", std::move(username)},
                                     {"gameVersion", std::move(gameVersion)},
                                     {"bundleVersion", std::move(bundleVersion)}};
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(getKeyRandomVisitURL, fields);
  // Refusals can arrive with a good status, so the two error texts are tested as well.
  if (!reply.Ok() || reply.body == "error" || reply.body == "Ocurrio un error")
    co_return FailureEnding("no random player to visit");
  const std::optional<std::string> user = GetDataValue(reply.body, "usuario:");
  if (!user || user->empty()) co_return FailureEnding("the random pick names no player");
  // Stored before the download starts, so the picked player takes the place of whoever was chosen
  // earlier.
  usuarioAVisitar = *user;
  StartCoroutine(DescargaMascotaForanea(usuarioAVisitar));
}

void Visiting::DescargaMascota() {
  StartCoroutine(DescargaMascotaForanea(usuarioAVisitar));
}

// The order matters: download, decrypt, validate, keep the text, count, then enter. Each early
// return happens before CountAndSave, so a failed visit leaves the count alone.
engine::Task Visiting::DescargaMascotaForanea(std::string username) {
  Busy(true);
  // Comes before the request, so a failed download doesn't leave the previous home behind as the
  // visited one.
  DataVisitorInitialization::ClearVisitedSave();
  const engine::FormFields fields = {{"username", username}};
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(getVisitorDataURL, fields);
  if (!reply.Ok()) co_return FailureEnding("the visited home could not be downloaded");
  std::string plain;
  try {
    plain = DecryptFromHexText(reply.body, GameSettings::DataKey());
  } catch (const std::exception& e) {
    co_return FailureEnding(std::string("the visited home does not decrypt: ") + e.what());
  }
  // The parse below has no handler around it and throws on malformed text, so validation must come
  // first.
  if (reply.body.empty() || !DataVisitorInitialization::IsValidJson(plain))
    co_return FailureEnding("the download is not a save; nothing is counted");
  const nlohmann::json save = nlohmann::json::parse(plain);
  // Keeps the text as downloaded, still encrypted; the decrypted copy stays local to this
  // coroutine.
  DataVisitorInitialization::jsonString() = reply.body;
  CountAndSave();
  // username is given away here and must not be read afterwards.
  EnterVisitedHome(std::move(username), save);
  // The mark stays on and the button locked during this second, so the visit can't be accepted
  // again before the room change.
  co_await engine::WaitForSeconds(kMoveDelay);
  Busy(false);
  if (VisitorRoomEntry* entry = engine::FindService<VisitorRoomEntry>(*this)) {
    // A save that is valid JSON but no object, such as an array, is treated like one without a
    // main room.
    entry->GoToVisitedMainRoom(save.is_object() ? MainRoomOf(save) : std::nullopt);
  } else {
    engine::Log::Warning("visit: no room navigation in this scene to enter the visited home");
  }
}

// Returns false without counting when the scene has no house data; otherwise the result is that of
// the save, which runs after the count and any trophy are in place.
bool Visiting::CountAndSave() {
  DataInicialization* data = HouseData(*this);
  if (!data) return false;
  ++data->visitas;
  for (const Trophy& trophy : kVisitTrophies) {
    // Equality, not a threshold, makes each trophy a single event: going from 29 to 30 gives item
    // 29, and the visit that makes 31 gives nothing.
    if (data->visitas != trophy.visits) continue;
    if (auto* bag = runtime()->FindObjectOfType<Inventario>()) bag->AddItemInventory(trophy.item);
    // Set even when no inventory is found in the scene.
    GameManager::Current().logroVisitaActivado = true;
  }
  return data->GuardarJuego();
}

// Sets the state the visited room starts from, so it has to run before the room navigation.
void Visiting::EnterVisitedHome(std::string visited, const nlohmann::json&) {
  GameManager& gm = GameManager::Current();
  gm.visitedFriendUsername = visited;
  // Arms the meeting check; CheckIfUserWasVisited clears it again, so one visit arms it once.
  gm.puedeChecarEstausVisitado = true;
  if (engine::Camera* camera = engine::Camera::main()) camera->SetOrthographicSize(kVisitCameraSize);
  // The mascot's home is entered without the greeting state.
  if (visited != kMascot) gm.estaSaludandoVisita = true;
}

void Visiting::EliminarAmigo() {
  StartCoroutine(EliminaAmigo(GameManager::Current().username, usuarioAVisitar));
}

engine::Task Visiting::EliminaAmigo(std::string, std::string friendUsername) {
  co_await engine::WaitForSeconds(0);
  Show(ventanaVisita, false);
  EstadoImagenBloqueadoraVisitas(false);
  // The tile may already be gone if the panel was rebuilt or closed, so the reference is resolved
  // first.
  if (engine::GameObject* tile = botonAmigo.Get()) engine::Destroy(*tile);
  FriendLists& lists = FriendLists::Current();
  // This list may be absent, and its last entry is kept whatever it holds. The two lists below are
  // examined in full.
  if (lists.seguidosTemp) RemoveEntries(*lists.seguidosTemp, friendUsername, 1);
  RemoveEntries(lists.seguidos(), friendUsername);
  if (DataInicialization* data = HouseData(*this)) RemoveEntries(data->amis, friendUsername);
}

// Locks or frees the pet and the room list button together. Either may be missing from the scene,
// and the other is still switched.
void Visiting::PetTouchable(bool touchable) {
  engine::GameObject* pet = runtime() ? runtime()->FindWithTag("Mascota") : nullptr;
  if (auto* controller = pet ? pet->GetComponent<InteractuablePetController>() : nullptr)
    controller->puedeInteractuar = touchable;
  if (engine::Button* rooms = roomIndexButton.Get()) rooms->SetInteractable(touchable);
}

void Visiting::CheckIfUserWasVisited(const std::string&, const std::string& friendUsername) {
  PetTouchable(false);
  // Cleared before the delayed step starts, so the flag is already down while that step waits.
  GameManager::Current().puedeChecarEstausVisitado = false;
  StartCoroutine(ActionPanelStep(friendUsername));
}

// Takes the name by value, because the caller's reference may be gone after the delay.
engine::Task Visiting::ActionPanelStep(std::string friendUsername) {
  co_await engine::WaitForSeconds(kActionPanelDelay);
  if (friendUsername != kMascot) {
    PetTouchable(false);  // the pet's own start gave touches back meanwhile
    if (GetGifts* gifts = Mailbox()) gifts->SwitchImagenBloqueadora(true);
    engine::GameObject* canvas = runtime()->FindWithTag("Canvas");
    engine::Transform* panel = canvas ? canvas->transform().Find("PanelAcciones") : nullptr;
    // A missing canvas or panel stores null, and Show then does nothing.
    PanelAcciones = panel ? &panel->gameObject() : nullptr;
    Show(PanelAcciones, true);
  } else {
    PetTouchable(true);  // no panel gives the pet and the room list back in the mascot's home
  }
  // Both branches end here, so the mascot is the target again until another player is chosen.
  usuarioAVisitar = std::string(kMascot);
}

// Takes the mark off the tile at posicionCasilla, by convention the tile's first child. The index
// is checked against the present number of tiles, since the panel may hold fewer than when it was
// stored; an index out of range changes no tile.
void Visiting::QuitaBolsaVisitado() {
  Friends* panel = scriptManager ? scriptManager->friends.Get() : nullptr;
  engine::GameObject* container = panel ? panel->panelContenedorAmigos.Get() : nullptr;
  if (container && posicionCasilla >= 0 && posicionCasilla < container->transform().childCount()) {
    engine::Transform& entry = *container->transform().GetChild(posicionCasilla);
    if (entry.childCount() > 0) {
      engine::GameObject& mark = entry.GetChild(0)->gameObject();
      mark.SetActive(false);
      if (auto* image = mark.GetComponent<engine::Image>()) image->SetEnabled(false);
    }
  }
  // Reset whether or not a mark was found, so a stale index isn't used next time.
  posicionCasilla = 0;
}

}  // namespace game
