/*
 * Makes, arranges and filters the friend tiles. Make copies a prototype into a container and binds
 * its press, LayOut then places whatever the container shows, and Of gives LayOut and OutlinesOff
 * the children that still count. Nothing is kept between calls: the container's child order
 * decides where a tile lands.
 */
#include "game/online/social/friend_tiles.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/online/social/friend_button.h"
#include "game/pet/portraits/friend_slot.h"
#include "game/pet/portraits/ui_friend_pet_reader.h"

namespace game::friend_tiles {

std::vector<engine::GameObject*> Of(const engine::GameObject* container) {
  std::vector<engine::GameObject*> tiles;
  if (!container) return tiles;
  for (engine::Transform* child : container->transform().children())
    if (child->gameObject().IsAlive()) tiles.push_back(&child->gameObject());
  return tiles;
}

FriendButton* Make(engine::GameObject* prototype, engine::GameObject* container, const std::string& entry,
                   void (FriendButton::*click)(), const std::string* shownName) {
  if (!prototype || !container) return nullptr;
  engine::GameObject& tile = engine::Instantiate(*prototype, &container->transform());
  tile.SetActive(true);
  auto* button = tile.GetComponent<FriendButton>();
  if (!button) return nullptr;
  button->Fill(entry, shownName);
  if (auto* portrait = tile.GetComponent<UIFriendPetReader>()) FillFriendSlot(*portrait, entry);
  if (auto* press = tile.GetComponent<engine::Button>()) {
    // The copy starts without listeners, so a press runs only `click`.
    press->onClick().RemoveAllListeners();
    const engine::Ref<FriendButton> pressed(button);
    press->onClick().AddListener([pressed, click] {
      if (FriendButton* b = pressed.Get()) (b->*click)();
    });
  }
  return button;
}

void LayOut(engine::GameObject* container, const Grid& grid) {
  if (!container) return;
  int n = 0;
  for (engine::GameObject* tile : Of(container)) {
    auto* rect = tile->GetComponent<engine::RectTransform>();
    if (!rect || !tile->activeSelf()) continue;
    // Hidden tiles do not advance `n`, so they leave no hole. With the default grid the sixth
    // shown tile (n = 5) lands in column 1, row 1: x = 12 + 232 = 244, y = -12 - 262 = -274.
    const int column = n % grid.columns, row = n / grid.columns;
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({grid.gap + static_cast<float>(column) * (grid.width + grid.gap),
                               -grid.gap - static_cast<float>(row) * (grid.height + grid.gap)});
    ++n;
  }
  // Rounds up: six tiles in four columns need 2 rows, a height of 12 + 2 * 262 = 536.
  const int rows = (n + grid.columns - 1) / grid.columns;
  if (auto* rect = container->GetComponent<engine::RectTransform>())
    rect->SetSizeDelta({rect->sizeDelta().x, grid.gap + static_cast<float>(rows) * (grid.height + grid.gap)});
}

void OutlinesOff(const engine::GameObject* container) {
  for (engine::GameObject* tile : Of(container))
    if (auto* button = tile->GetComponent<FriendButton>()) button->EstadoOutline(false);
}

std::vector<std::string> Matching(const std::vector<std::string>& entries, std::string_view word) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  std::string lowered(word);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower);
  std::vector<std::string> found;
  // An empty word matches each entry that is not itself empty, so clearing the search brings the
  // list back.
  for (const std::string& entry : entries)
    if (std::search(entry.begin(), entry.end(), lowered.begin(), lowered.end(),
                    [&](char a, char b) { return lower(a) == b; }) != entry.end())
      found.push_back(entry);
  return found;
}

}  // namespace game::friend_tiles
