// The one outfit dresser: each worn item of a save made from its catalogue template under its anchor on a
// pet figure, driven by a slot table per use (the player's pet in the house, the stylist's figure), with
// the small steps those tables share.
#pragma once

#include <optional>
#include <span>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/game_object.h"

namespace game {

struct Item;
class PetWearable;

struct OutfitFlags {
  bool Anatomy2 = false;
  bool SLMUKOjos = false;
  // The visited pet's glasses are drawn by whether their catalogue entry was built before the dressing.
  bool glassesBuiltBefore = false;
};

// One worn copy as a slot step gets it.
struct WornPiece {
  engine::GameObject& piece;
  PetWearable* place;  // the garment's placement data; none when its template lacks it
  const Item& item;
};

struct DressingContext {
  engine::GameObject& figure;
  const nlohmann::json& tree;  // the save the outfit comes from
  const OutfitFlags& flags;
};

struct OutfitSlot {
  const char* key;       // the save key of the worn item number ("Mascara")
  const char* anchor;    // below the figure ("PetHead/PetMask")
  bool readOnlyWithKey;  // older saves lack the key: the slot is not read without it
  void (*dress)(const DressingContext&, WornPiece);
};

// Dresses the slots in table order: a slot whose number is missing, unreadable, -1 or 0 stays empty, and
// so does one the catalogue cannot build (with a log line); the others get a copy of the item's template
// under their anchor, the slot's step, the tag "Untagged" and every collider of the copy off.
void DressOutfit(engine::GameObject& figure, const nlohmann::json& tree, const OutfitFlags& flags,
                 std::span<const OutfitSlot> slots);

bool SaveHasKey(const nlohmann::json& tree, const char* key);

// Steps the slot tables share.
namespace dress {

inline constexpr int kWigPartOrders[9] = {90, 91, 92, 93, 65, 66, 67, 68, 94};

void Place(engine::GameObject& piece, float x, float y);
void Size(engine::GameObject& piece, float x, float y);
void Turn(engine::GameObject& piece, float degrees);
// The rotation entry of the loaders: the copy's present quaternion x and y (0 for our unrotated
// templates) taken as degrees, and the garment's own turn about the view axis.
void TurnByTemplate(engine::GameObject& piece, float degrees);
// The copy's own renderer takes the drawing order.
void SetOrder(engine::GameObject& piece, int order);
void RemoveBody(engine::GameObject& piece);
engine::GameObject* ColliderChild(engine::GameObject& piece);
void HideColliderChild(engine::GameObject& piece);
// Every picture under the piece's second child raised by `by` over its own drawing order.
void RaiseChildrenOfSecondChild(engine::GameObject& piece, int by);
// The limb pieces (sleeves, legs, shoes) at children `first` and `first` + 1 serve the figure of `tag`;
// with `order` they are also drawn at it.
void TagLimbPieces(engine::GameObject& piece, int first, const char* tag, std::optional<int> order = {});
// The saved custom text of the key (or its built-in default) painted onto the piece by the scene's
// painter; false when the save lacks the key, the scene has no painter or the piece is no custom item.
bool PaintCustom(engine::GameObject& piece, const nlohmann::json& tree, const char* key);
// The first child of the piece's "Esfera" (a snow-globe hat's inner item) drawn in a group of that order.
void SortGlobeInside(engine::GameObject& piece, int order);
// The nine part renderers under the custom wig's child 1 take their drawing orders (the house's 90-94
// and 65-68 unless given), and child 1's own group is switched off.
void OrderWigParts(engine::GameObject& piece, std::span<const int, 9> orders = kWigPartOrders);

}  // namespace dress
}  // namespace game
