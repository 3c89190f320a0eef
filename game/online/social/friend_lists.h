// The friend lists that outlive a scene: the server's follow list of this run, the entries the house
// scene's list holds, and the entries the pages show. A part of the run state; the title clears it for
// the next player.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/house/data_inicializacion.h"

namespace game {

struct FriendLists {
  static FriendLists& Current();

  std::optional<std::vector<std::string>> seguidosTemp;      // none until a fetch got a list
  std::optional<std::vector<std::string>> mascotasSeguidos;  // nothing fills it
  std::vector<std::string> seguidosFilter;

  // `seguidos`: once built, the very list `amis` of the scene's data, so additions and removals through
  // either reach the next save; a list of its own before, or once that scene has ended.
  std::vector<std::string>& seguidos();
  void BindSeguidos(DataInicialization& data) { owner = &data; }

  void ClearPlayer();

 private:
  engine::Ref<DataInicialization> owner;
  std::vector<std::string> unbound;
};

}  // namespace game
