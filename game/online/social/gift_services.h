// What the gift card needs of the scene's reward popup, which the shops own: it announces a received
// item, or a reward bag's credited balance.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class GiftReceivedPopup {
 public:
  static constexpr std::string_view kServiceName = "gift received popup";
  virtual ~GiftReceivedPopup() = default;
  // The item's picture from its template (without one, its icon as the regular icon) and the description
  // "label_item_added_gift"; the popup opens.
  virtual void ShowItemReceived(const engine::GameObject* itemTemplate,
                                std::shared_ptr<engine::Sprite> icon) = 0;
  // A reward bag's picture as the single regular icon at 204 by 231; the description, when given,
  // replaces the popup's; the popup opens.
  virtual void ShowBalanceUpdated(std::shared_ptr<engine::Sprite> picture,
                                  const std::string* description) = 0;
};

}  // namespace game
