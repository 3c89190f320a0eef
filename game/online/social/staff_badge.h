// A visited home of the game's staff shows its badge: a crown and a developer label for a developer's
// home, a star and an artist label for an artist's. The famous-pet cards and the ranking panel that
// shows them are scene content the friend panel opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

// The settings' name lists ("developerAccountNames", "artistAccountNames", names separated by ",").
std::vector<std::string> StaffNames(std::string_view setting);

class VisitingArtistsChecker : public engine::Behaviour {
 public:
  // Names compared exactly: the home's owner is the last visited one.
  void Start() override;
  engine::Ref<engine::GameObject> corona, textoDev, estrellita, textoArtista;
};

class FamousPet : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> likesText, visitButtonText;
  std::string username;
};

class LeaderBoardRanking : public engine::Behaviour {
 public:
  void EstadoLeaderBoard(bool estado);
  engine::Ref<engine::GameObject> leaderBoard;
  std::vector<engine::Ref<engine::GameObject>> slotsPets;
};

// The badge over a visited home's canvas, hidden until the checker shows it.
void BuildStaffBadge(engine::Transform& canvas);
// The ranking panel with its famous-pet cards, opened by `opener` (a button under the friend panel).
void BuildRankingPanel(engine::Transform& canvas, engine::Transform& friendPanel);

}  // namespace game
