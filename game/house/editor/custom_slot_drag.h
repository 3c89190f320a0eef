// What a custom bag slot's drag (ItemDataCustom) does differently from a plain bag slot's: the room item
// takes the slot's content text and look, a room holds at most four fish tanks, only the plush figures
// meet the room limits, a refused item goes back with its text, and custom items are given only with
// the VIP ticket.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ContainableCustomItem;
class Inventario;

// The kind a content text opens with ("|type:<kind>|...").
std::string ContentKind(std::string_view contained);

// The new room item: rotation frozen when it has a body, the slot's text and its look redrawn.
void DressCustomRoomItem(engine::GameObject& made, const std::string& contained);
// Children of the room item container whose name holds "FishTank", counted up to 5.
int CountFishTanks(const engine::Transform& container);
// The refusal text key for a custom item of `kind` that left the bar, none when it stays.
std::optional<std::string_view> CustomRoomRefusal(std::string_view kind, int fishTanks, int room, int items,
                                                  int animated);
// A refused item back into the bag as a new slot with its content text.
void ReturnCustomToBag(Inventario& inventario, int id, const std::string& contained);

// What the gift box does with a custom slot.
enum class CustomGift { kTicketNeeded, kRefused, kOffered, kIgnored };
CustomGift CustomGiftRule(bool hasTicket, const ContainableCustomItem* onTemplate,
                          const std::string& contained, bool canBeGifted);

}  // namespace game
