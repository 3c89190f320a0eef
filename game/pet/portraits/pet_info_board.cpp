/*
 * Fills the card's text lines from one set of values, gathered either from the player's own data
 * or from the visited player's tree. `GetPetInfo` picks the source by `esMascotaForanea`, joins
 * each value to the label of the current language and writes the line. The rank titles arrive
 * separately through the `PetInfoTitles` service and must be set before that call to appear.
 * `EstadoPanelInfo` is independent of the text: it toggles the panel and starts the pet-book
 * portrait.
 */
#include "game/pet/portraits/pet_info_board.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/core/transform.h"
#include "engine/text/arabic_shaper.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager.h"
#include "game/pet/look/look_values.h"
#include "game/pet/portraits/pet_book_reader.h"
#include "game/pet/portraits/pet_info_labels.h"

namespace game {
namespace {

// Room numbers from here up count as visited: 49 starts the own portrait, 50 the visited one.
constexpr int kFirstVisitedRoom = 50;

// The text of a tree value, none when the key is missing or the value no number or text: another
// player's save may lack it.
std::optional<std::string> TreeValue(const nlohmann::json* tree, std::string_view key) {
  if (!tree || !tree->is_object()) return std::nullopt;
  auto it = tree->find(key);
  return it == tree->end() ? std::nullopt : LookValueText(*it);
}

// Accepts a JSON boolean only. A number 1 or a text "true" counts as unknown, and the gender line
// then ends after its label.
std::optional<bool> TreeBool(const nlohmann::json* tree, std::string_view key) {
  if (!tree || !tree->is_object()) return std::nullopt;
  auto it = tree->find(key);
  if (it == tree->end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

// The gender label up to its value ("Gender: "), for a save that does not say.
std::string_view GenderPrefix(std::string_view male) {
  // For "Gender: Male" the colon is at 6, so the first 8 characters remain, trailing space
  // included. A label without ": " comes back whole.
  const std::size_t colon = male.find(": ");
  return colon == std::string_view::npos ? male : male.substr(0, colon + 2);
}

// An empty optional means the save does not say; the line then shows its label with nothing after
// it.
struct CardValues {
  std::string user;
  std::optional<std::string> name, born, level, points, giftsSent, visits, fruits, itemsBought, giftsReceived,
      seedsPlanted;
  std::optional<bool> male;
};

// Name, birth date and gender come from the save tree, the counters from the live fields of the
// house data. Without house data only the user name is filled.
CardValues OwnValues(const DataInicialization* data) {
  CardValues v;
  v.user = GameManager::Current().username;
  const nlohmann::json* tree = data ? data->itemData.get() : nullptr;
  v.name = TreeValue(tree, "PetName"), v.born = TreeValue(tree, "fechaNacimiento");
  v.male = TreeBool(tree, "Genero");
  if (!data) return v;
  v.level = std::to_string(data->nivel), v.points = std::to_string(data->puntos);
  v.giftsSent = std::to_string(data->regalosEnviados), v.visits = std::to_string(data->visitas);
  v.fruits = std::to_string(data->frutasCosechadas), v.itemsBought = std::to_string(data->itemsComprados);
  v.giftsReceived = std::to_string(data->regalosRecibidos);
  v.seedsPlanted = std::to_string(data->semillasPlantadas);
  return v;
}

// Everything but the user name comes from the visited tree, so each counter can be missing on its
// own.
CardValues VisitedValues() {
  CardValues v;
  v.user = GameManager::Current().visitedFriendUsername.value_or("");
  const nlohmann::json* tree = DataVisitorInitialization::itemData().get();
  v.name = TreeValue(tree, "PetName"), v.born = TreeValue(tree, "fechaNacimiento");
  v.male = TreeBool(tree, "Genero");
  v.level = TreeValue(tree, "Nivel"), v.points = TreeValue(tree, "Puntos");
  v.giftsSent = TreeValue(tree, "regalosEnviados"), v.visits = TreeValue(tree, "visitas");
  v.fruits = TreeValue(tree, "frutasCosechadas"), v.itemsBought = TreeValue(tree, "itemsComprados");
  v.giftsReceived = TreeValue(tree, "regalosRecibidos"),
  v.seedsPlanted = TreeValue(tree, "semillasPlantadas");
  return v;
}

void Write(const engine::Ref<engine::Text>& line, const std::string& text) {
  if (engine::Text* shown = line.Get()) shown->SetText(text);
}

}  // namespace

void PetInfoBoard::Awake() {
  // Offered in `Awake` so that the level-title step and the visit can hand over their titles
  // through the interface.
  engine::OfferService<PetInfoTitles>(*this);
}

void PetInfoBoard::Start() {
  // References that are already set are kept; the search only fills gaps.
  if (!dataInit) dataInit = runtime()->FindObjectOfType<DataInicialization>();
  if (!rank) rank = FindRankLine();
}

engine::Text* PetInfoBoard::FindRankLine() const {
  engine::GameObject* canvas = runtime()->FindWithTag("Canvas");
  engine::Transform* line = canvas ? canvas->transform().Find("PanelPetInfo/Rank") : nullptr;
  return line ? line->gameObject().GetComponent<engine::Text>() : nullptr;
}

void PetInfoBoard::GetPetInfo() {
  // Looked up again on each call; if the search finds nothing, the earlier reference stays in use.
  if (engine::Text* line = FindRankLine()) rank = line;
  const CardValues v = esMascotaForanea ? VisitedValues() : OwnValues(dataInit.Get());
  // The user name lines are written before the label check, so a language without card labels
  // still updates them and leaves the other lines unchanged.
  Write(usernameText, CurrentLanguage::Table().getString("label_username") + ": ");
  // Names other players chose are shown as written: the card's lines read no markup.
  Write(username, v.user);
  const std::string& language = CurrentLanguage::Get();
  const std::optional<PetInfoLabels> labels = PetInfoLabelsFor(language);
  if (!labels) return;
  const bool arabic = language == LanguageNames::kArabic;
  auto line = [&](const engine::Ref<engine::Text>& text, std::string_view label,
                  const std::optional<std::string>& value) {
    // Label and value are joined first and shaped as one string, because Arabic shaping depends on
    // neighbouring letters.
    const std::string whole = std::string(label) + value.value_or("");
    Write(text, arabic ? engine::text::ShapeArabic(whole) : whole);
  };
  line(petName, labels->name, v.name);
  line(bornDate, labels->born, v.born);
  // The gender word is part of the label itself, so no separate value is passed.
  line(petGender, v.male ? (*v.male ? labels->male : labels->female) : GenderPrefix(labels->male),
       std::nullopt);
  line(petLevel, labels->level, v.level);
  line(petPoints, labels->points, v.points);
  line(giftsSent, labels->giftsSent, v.giftsSent);
  line(visitsNumber, labels->visits, v.visits);
  line(fruitsNumber, labels->fruits, v.fruits);
  line(itemsBought, labels->itemsBought, v.itemsBought);
  line(giftsReceived, labels->giftsReceived, v.giftsReceived);
  line(seedsPlanted, labels->seedsPlanted, v.seedsPlanted);
  // The title is copied at this moment; one set later shows at the next call.
  Write(rank, std::string(labels->rank) + (esMascotaForanea ? rank3 : rank2));
}

void PetInfoBoard::EstadoPanelInfo(bool estado) {
  if (engine::GameObject* panel = panelInfo.Get()) panel->SetActive(estado);
  engine::GameObject* canvas = runtime()->FindWithTag("Canvas");
  engine::Transform* info = canvas ? canvas->transform().Find("PanelPetInfo") : nullptr;
  PetBookReader* book = info ? info->gameObject().GetComponent<PetBookReader>() : nullptr;
  // Without the reader the panel has still been shown or hidden; only the portrait is skipped.
  if (!book) return;
  const RoomOnShow* room = engine::FindService<RoomOnShow>(*this);
  // The portrait variant follows the room, not `esMascotaForanea`. With no room service the own
  // pet is drawn.
  if (room && room->ActualRoom() >= kFirstVisitedRoom)
    book->startF();
  else
    book->start();
}

}  // namespace game
