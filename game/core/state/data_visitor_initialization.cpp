// The visited save of the run, the visitor scene's start-up and the whole-JSON check of downloaded visit
// data.
#include "game/core/state/data_visitor_initialization.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/text/json.h"
#include "engine/ui/button.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_state.h"

namespace game {

namespace {

// Turns the visited player's downloaded save text into a decrypted text and a parsed tree, all
// held in the run state, and passes the tree on to services of the scene. Start calls Cargar,
// which decrypts, tests and parses in that order, as each step reads what the one before it
// stored. Two coroutines follow: one has the pet drawn, the other sets the rank title and has the
// friend's entry rewritten. Both fetch the tree again when they resume and do nothing with a
// missing one.
constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  // The last search cannot fail once the first has found a character. For " {} " first is 1 and
  // last is 2, so the length is 2 - 1 + 1 = 2.
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Remembers where parsing failed without keeping any of the text; a text nested deeper than any game
// document fails too.
struct ErrorPosition : engine::text::JsonDepth {
  std::size_t position = 0;
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(std::int64_t) { return true; }
  bool number_unsigned(std::uint64_t) { return true; }
  bool number_float(double, const std::string&) { return true; }
  bool string(std::string&) { return true; }
  bool binary(nlohmann::json::binary_t&) { return true; }
  // A false from here stops the parser without a call to parse_error, so position stays 0 and
  // IsValidJson has to ask tooDeep() to tell the two failures apart.
  bool start_object(std::size_t) { return Enter(); }
  bool key(std::string&) { return true; }
  bool end_object() {
    Leave();
    return true;
  }
  bool start_array(std::size_t) { return Enter(); }
  bool end_array() {
    Leave();
    return true;
  }
  bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception&) {
    position = at;
    return false;
  }
};

// Three stages of one save. The tree is shared and const, so a reader that copied the pointer
// keeps its tree alive after ClearPlayer resets this one.
struct VisitedSave {
  std::string text;
  std::string decrypted;
  std::shared_ptr<const nlohmann::json> tree;
  void ClearPlayer() {
    text.clear();
    decrypted.clear();
    tree.reset();
  }
};

constexpr float kFriendRewriteDelay = 2;
constexpr std::string_view kInfoBookTag = "BiografiaPetIcon";

// The save text read as the save key decrypts it; a text that is not hex decrypts to nothing readable.
std::string Decrypted(std::string_view text) {
  try {
    return DecryptFromHexText(text, GameSettings::DataKey());
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("visit: the visited save does not decrypt: ") + e.what());
    // The empty result is shorter than the two characters IsValidJson asks for, so a failed
    // decryption takes the same way back to the main room as a text that is not JSON.
    return {};
  }
}

}  // namespace

std::string& DataVisitorInitialization::jsonString() {
  return RunState::Current().Get<VisitedSave>().text;
}

std::string& DataVisitorInitialization::jsonStringDesencriptado() {
  return RunState::Current().Get<VisitedSave>().decrypted;
}

std::shared_ptr<const nlohmann::json>& DataVisitorInitialization::itemData() {
  return RunState::Current().Get<VisitedSave>().tree;
}

void DataVisitorInitialization::ClearVisitedSave() {
  RunState::Current().Get<VisitedSave>().ClearPlayer();
}

std::optional<std::string_view> DataVisitorInitialization::RankTitle(std::int64_t nivel) {
  static constexpr std::array<std::string_view, 10> kTitles = {
      "Newbie!",    "Playful Pet",  "Popular Pet",     "Famous Pet",  "Celebrity Pet",
      "Heroic Pet", "Platinum Pet", "Influential Pet", "Rising Star", "VIP Pet"};
  if (nivel < 1 || nivel > 100) return std::nullopt;
  // The range test above keeps the index within the ten titles: levels 1 to 10 give 0, level 11
  // gives 1 and level 100 gives 99 / 10 = 9.
  return kTitles[static_cast<std::size_t>((nivel - 1) / 10)];
}

void DataVisitorInitialization::Start() {
  Cargar();
}

void DataVisitorInitialization::Cargar() {
  jsonStringDesencriptado() = Decrypted(jsonString());
  // The test comes before the parse because parse throws on malformed text, while the test just
  // answers false.
  if (IsValidJson(jsonStringDesencriptado())) {
    itemData() = std::make_shared<const nlohmann::json>(nlohmann::json::parse(jsonStringDesencriptado()));
    StartCoroutine(CoLeeMascotaForanea());
  } else {
    engine::Log::Warning("visit: the visited save is not a save; back to the own main room");
    // This flag lives in the run state and would outlast the scene change, so it is dropped before
    // the main room loads.
    GameManager::Current().estaSaludandoVisita = false;
    if (engine::Runtime* world = runtime()) world->LoadScene(scenes::kRoom1);
    return;  // the scene is replaced, which would end the rewrite before its time
  }
  StartCoroutine(UpdateFriendInFriendlist());
}

engine::Task DataVisitorInitialization::CoLeeMascotaForanea() {
  co_await engine::WaitForSeconds(0);
  LeeMascotaForanea();
}

void DataVisitorInitialization::LeeMascotaForanea() {
  // A copy of the pointer, not a reference to it, so the tree stays valid for the drawing steps
  // even if the visited save is cleared meanwhile.
  const std::shared_ptr<const nlohmann::json> save = itemData();
  if (!save) return;
  if (VisitedPetDrawing* drawing = engine::FindService<VisitedPetDrawing>(*this)) {
    drawing->LeeMascotaForanea(save);
    CargaRopa();
    // Without "Anatomy2" in the save, SLMUKBoca and SLMUKNariz keep the values they had.
    if (save->is_object() && save->contains("Anatomy2")) ChecaAnatomia();
  }
  // An absent user name compares unequal to the account name, so no separate test is needed. This
  // step does not depend on the drawing service.
  if (GameManager::Current().visitedFriendUsername == kMascotAccount) LockInfoBookForMascot();
}

void DataVisitorInitialization::CargaRopa() {
  const std::shared_ptr<const nlohmann::json> save = itemData();
  VisitedPetDrawing* drawing = engine::FindService<VisitedPetDrawing>(*this);
  if (save && drawing) drawing->CargaRopa(*save);
}

void DataVisitorInitialization::ChecaAnatomia() {
  const std::shared_ptr<const nlohmann::json> save = itemData();
  VisitedPetDrawing* drawing = engine::FindService<VisitedPetDrawing>(*this);
  if (!save || !drawing) return;
  const VisitedFaceFlags flags = drawing->ChecaAnatomia(*save);
  SLMUKBoca = flags.SLMUKBoca;
  SLMUKNariz = flags.SLMUKNariz;
}

void DataVisitorInitialization::LockInfoBookForMascot() {
  engine::Runtime* world = runtime();
  engine::GameObject* book = world ? world->FindWithTag(kInfoBookTag) : nullptr;
  auto* button = book ? book->GetComponent<engine::Button>() : nullptr;
  // A missing runtime, tagged object or button component each end up as null here, and nothing is
  // locked.
  if (!button) return;
  button->SetTransition(engine::Selectable::Transition::kColorTint);
  button->SetInteractable(false);
}

engine::Task DataVisitorInitialization::UpdateFriendInFriendlist() {
  co_await engine::WaitForSeconds(kFriendRewriteDelay);
  // Runs ahead of the check below because the title needs the tree alone, not a user name.
  LevelNames();
  // Read after the wait, so a save cleared during the delay is seen as missing.
  const std::shared_ptr<const nlohmann::json> save = itemData();
  const std::optional<std::string>& user = GameManager::Current().visitedFriendUsername;
  if (!save || !user) co_return;
  if (VisitedFriendEntry* entries = engine::FindService<VisitedFriendEntry>(*this))
    entries->RewriteVisitedFriend(*user, *save);
}

void DataVisitorInitialization::LevelNames() {
  const std::shared_ptr<const nlohmann::json> save = itemData();
  if (!save || !save->is_object()) return;
  const auto nivel = save->find("Nivel");
  // Only a whole number counts: "Nivel" given as 12.0 or as the text "12" leaves the title as it
  // is.
  if (nivel == save->end() || !nivel->is_number_integer()) return;
  const std::optional<std::string_view> title = RankTitle(nivel->get<std::int64_t>());
  if (!title) return;
  if (PetInfoTitles* titles = engine::FindService<PetInfoTitles>(*this))
    titles->SetVisitedTitle(std::string(*title));
}

bool DataVisitorInitialization::IsValidJson(std::string_view strInput) {
  const std::string_view text = Trimmed(strInput);
  // The size is tested first because front() and back() need a non-empty view. A bare 12 is valid
  // JSON but is refused here, without a log line.
  const bool delimited = text.size() >= 2 && ((text.front() == '{' && text.back() == '}') ||
                                              (text.front() == '[' && text.back() == ']'));
  if (!delimited) return false;
  ErrorPosition sax;
  if (nlohmann::json::sax_parse(text.begin(), text.end(), &sax)) return true;
  if (sax.tooDeep()) {
    engine::Log::Warning("JSON nests deeper than " + std::to_string(engine::text::kMaxJsonDepth) + " levels");
  } else {
    // The position counts from the start of the trimmed text, so leading white space of the
    // download is not included.
    engine::Log::Warning("JSON parse error at byte " + std::to_string(sax.position));
  }
  return false;
}

}  // namespace game
