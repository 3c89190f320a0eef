/*
 * Shows a badge in the visited home of a listed developer or artist, and builds the ranking panel
 * with its famous-pet cards. BuildStaffBadge creates both badges hidden and gives them to a
 * VisitingArtistsChecker, whose Start compares the home's owner with the name lists from the
 * settings and reveals at most one pair. The ranking panel is independent of this: its cards have
 * fixed content, and two buttons open and close it through LeaderBoardRanking.
 */
#include "game/online/social/staff_badge.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/online/account/title_widgets.h"

namespace game {
namespace {

using ui::Place;

// An empty name is never found, because StaffNames drops empty entries; a home without a visited
// owner therefore gets no badge. The list is split again on each call.
bool Listed(std::string_view setting, const std::string& name) {
  const std::vector<std::string> names = StaffNames(setting);
  return std::find(names.begin(), names.end(), name) != names.end();
}

void Show(const engine::Ref<engine::GameObject>& object) {
  if (engine::GameObject* o = object.Get()) o->SetActive(true);
}

// Created inactive, so nothing shows until the checker has matched the owner; with raycasts off
// the picture does not take taps meant for what lies beneath.
engine::GameObject& Badge(engine::Transform& canvas, std::string name, std::string_view picture, float y) {
  engine::Image& image =
      ui::MakeImage(canvas, std::move(name), Place::At(0.5f, 1, 130, 110, -110, y), picture);
  image.SetRaycastTarget(false);
  image.gameObject().SetActive(false);
  return image.gameObject();
}

engine::GameObject& BadgeLabel(engine::Transform& canvas, std::string name, const char* key, float y) {
  engine::Text& text = ui::MakeText(canvas, std::move(name), Place::At(0.5f, 1, 320, 80, 120, y),
                                    CurrentLanguage::Table().getString(key), 44,
                                    engine::TextAnchor::kMiddleLeft, engine::Color::FromBytes(204, 62, 86));
  text.SetRaycastTarget(false);
  text.gameObject().SetActive(false);
  return text.gameObject();
}

// One card: the pet's picture, its owner, its likes and the visit label.
void FamousCard(engine::Transform& panel, LeaderBoardRanking& ranking, const char* owner,
                std::string_view picture, int likes, float y) {
  engine::Image& card = ui::MakeImage(panel, std::string("Famous") + owner,
                                      Place::At(0.5f, 1, 820, 260, 0, y), "UI/FamousCard");
  // The owner's name serves twice, as the card's username and as the end of its object name, for
  // example "FamousTobble".
  auto& famous = card.gameObject().AddComponent<FamousPet>();
  famous.username = owner;
  ui::MakeImage(card.transform(), "Pet", Place::At(0, 0.5f, 200, 170, 130, 0), picture)
      .SetRaycastTarget(false);
  ui::MakeText(card.transform(), "Username", Place::At(0.5f, 0.5f, 380, 70, 40, 45), owner, 48,
               engine::TextAnchor::kMiddleLeft, title::kInk)
      .SetRaycastTarget(false);
  // The count is the fixed number given by the caller, written after a heart sign, such as 9999
  // for the first card.
  famous.likesText = &ui::MakeText(card.transform(), "Likes", Place::At(0.5f, 0.5f, 380, 60, 40, -30),
                                   "\u2665 " + std::to_string(likes), 40, engine::TextAnchor::kMiddleLeft,
                                   engine::Color::FromBytes(204, 62, 86));
  // The cards are a showcase: their visit mark is a label, not a control.
  engine::Image& mark =
      ui::MakeImage(card.transform(), "VisitMark", Place::At(1, 0.5f, 180, 90, -120, 0), "UI/ButtonBlue");
  mark.SetRaycastTarget(false);
  famous.visitButtonText = &ui::MakeText(mark.transform(), "Text", Place::Fill(),
                                         CurrentLanguage::Table().getString("label_visit_home"), 34,
                                         engine::TextAnchor::kMiddleCenter, engine::Color::White());
  // Cards are stored in the order they are built, which is also their order from top to bottom.
  ranking.slotsPets.push_back(&card.gameObject());
}

}  // namespace

// Splits the setting at commas and skips empty pieces: "a,,bc" gives "a" and "bc". Spaces are kept
// as part of a name, so "a, b" yields " b", which would not match "b".
std::vector<std::string> StaffNames(std::string_view setting) {
  std::vector<std::string> names;
  const std::string& list = GameSettings::Get().Get(std::string(setting));
  // Each pass moves start beyond the comma it found. At the last piece end is the list's size, so
  // start becomes size + 1 and the loop stops; an empty list makes one pass and adds nothing.
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) names.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Developers are tested first, so a name on both lists gets the crown and not the star. The owner
// is read once, at Start; a later change of the visited friend does not alter the badge.
void VisitingArtistsChecker::Start() {
  const std::string owner = GameManager::Current().visitedFriendUsername.value_or("");
  if (Listed("developerAccountNames", owner)) {
    Show(corona);
    Show(textoDev);
  } else if (Listed("artistAccountNames", owner)) {
    Show(estrellita);
    Show(textoArtista);
  }
}

void LeaderBoardRanking::EstadoLeaderBoard(bool estado) {
  if (engine::GameObject* panel = leaderBoard.Get()) panel->SetActive(estado);
}

void BuildStaffBadge(engine::Transform& canvas) {
  engine::GameObject& holder = ui::MakeElement(canvas, "VisitingArtistsChecker", Place::At(0, 0, 0, 0));
  // The holder has no size or picture and exists to carry the component. Its four references must
  // be set before Start runs, because Show skips an empty one without notice.
  auto& checker = holder.AddComponent<VisitingArtistsChecker>();
  checker.corona = &Badge(canvas, "Corona", "UI/StaffCrown", -560);
  checker.textoDev = &BadgeLabel(canvas, "TextoDev", "label_staff_developer", -560);
  // Both pairs share the same height, since the checker shows one pair at most.
  checker.estrellita = &Badge(canvas, "Estrellita", "UI/StaffStar", -560);
  checker.textoArtista = &BadgeLabel(canvas, "TextoArtista", "label_staff_artist", -560);
}

void BuildRankingPanel(engine::Transform& canvas, engine::Transform& friendPanel) {
  engine::Text* header = nullptr;
  engine::GameObject& panel = title::FramedPanel(canvas, "PanelLeaderBoard", {960, 1200}, &header);
  header->SetText(CurrentLanguage::Table().getString("label_famous_pets"));
  engine::GameObject& holder = ui::MakeElement(canvas, "LeaderBoardRanking", Place::At(0, 0, 0, 0));
  // The component sits on its own holder beside the panel, so hiding the panel does not deactivate
  // the object that has to open it again.
  auto& ranking = holder.AddComponent<LeaderBoardRanking>();
  ranking.leaderBoard = &panel;
  // The cards are 260 high and placed 280 apart, which leaves a gap of 20 between them; a further
  // card would follow at -1060.
  FamousCard(panel.transform(), ranking, "Tobble", "UI/Tobble", 9999, -220);
  FamousCard(panel.transform(), ranking, "PetHouseTeam", "UI/StaffCrown", 4210, -500);
  FamousCard(panel.transform(), ranking, "ArtistPip", "UI/StaffStar", 3876, -780);
  const engine::Ref<LeaderBoardRanking> owner(ranking);
  title::OnClick(title::CloseButton(panel.transform()), [owner] {
    if (owner) owner->EstadoLeaderBoard(false);
  });
  // The button is a child of the friend panel, so it appears and disappears with it, while the
  // ranking panel it opens belongs to the canvas.
  title::OnClick(*title::PictureButton(friendPanel, "RankingButton", Place::At(1, 1, 110, 110, -215, -1595),
                                       "UI/RankingButton")
                      .button,
                 [owner] {
                   if (owner) owner->EstadoLeaderBoard(true);
                 });
}

}  // namespace game
