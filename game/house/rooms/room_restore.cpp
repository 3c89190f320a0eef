/*
 * Turns a saved room or garden layout back into scene objects. PlanRestore sorts a room number
 * into a kind of restore and finds its area, KeysOf names that area's save keys, ReadRoomItems
 * joins the parallel lists under those keys into checked records, and PlaceRoomItems builds an
 * object from each record. SavedSurface and SavedLight read the single values the same careful
 * way, giving no value for a missing or mistyped one. Only PlaceRoomItems touches the scene.
 */
#include "game/house/rooms/room_restore.h"
#include "game/core/state/object_tags.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/rooms/furniture.h"
#include "game/house/rooms/room_table.h"
#include "game/items/catalogue/item.h"
#include "game/items/catalogue/objeto_info.h"

namespace game {
namespace {

using nlohmann::json;

// A member of an {x, y} entry read from its text: a number, or a text that parses; anything else is 0.
float Member(const json& entry, const char* name) {
  if (!entry.is_object()) return 0;
  auto member = entry.find(name);
  if (member == entry.end()) return 0;
  if (member->is_number()) return member->get<float>();
  if (!member->is_string()) return 0;
  const std::string& text = member->get_ref<const std::string&>();
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "1.5" gives 1.5, while "1.5m" stops early and gives 0.
  // Texts such as "nan" and "inf" do parse, which is why callers test for finite values.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// An empty list counts as a missing one, so callers test only for null. The pointer is into the
// tree and lasts no longer than it.
const json* ListAt(const json& tree, const std::string& key) {
  if (key.empty() || !tree.is_object()) return nullptr;
  auto list = tree.find(key);
  return list != tree.end() && list->is_array() && !list->empty() ? &*list : nullptr;
}

// The lists run in parallel but may differ in length; an item past the end of one gets null and
// keeps the default for that property.
const json* EntryAt(const json* list, std::size_t i) {
  return list && i < list->size() ? &(*list)[i] : nullptr;
}

bool IsWornType(const std::string& type) {
  return type == "wig" || type == "hat" || type == "glasses";
}

}  // namespace

RestorePlan PlanRestore(int n) {
  RestorePlan plan;
  // These numbers are answered before the room table is asked, and their plan carries no area: 120
  // ends here, 119 goes on to the lookup.
  if (n == 100 || n >= 120) {
    plan.road = RestoreRoad::kPetOnly;
    return plan;
  }
  const RoomNumberKind kind = KindOfRoomNumber(n);
  if (kind != RoomNumberKind::kOwn && kind != RoomNumberKind::kVisited) return plan;
  plan.area = LayoutAreaOf(n);
  if (!plan.area) return plan;
  const bool visited = kind == RoomNumberKind::kVisited;
  // Slot 0 means the area has no wallpaper or floor, in line with the same test in KeysOf.
  plan.surfaces = plan.area->slot != 0;
  if (plan.area->garden) {
    plan.road = visited ? RestoreRoad::kVisitedGarden : RestoreRoad::kOwnGarden;
    plan.place = PlaceFlags::kGarden;
    return plan;
  }
  plan.road = visited ? RestoreRoad::kVisitedRoom : RestoreRoad::kOwnRoom;
  plan.place = PlaceFlags::kIndoor;
  return plan;
}

// The seven list keys are built on the area's stem, the surface keys on its slot: slot 12 gives
// "Room12WallpaperID" and "Room12FloorID". Keys that do not apply stay empty, and the readers
// treat an empty key as nothing saved.
RoomLayoutKeys KeysOf(const RoomArea& area, bool withSurfaces) {
  const std::string stem = area.Stem();
  RoomLayoutKeys keys{stem + "Items",
                      stem + "Positions",
                      stem + "Capas",
                      stem + "Escalas",
                      stem + "Containable",
                      stem + "Rotaciones",
                      stem + "Rigidbody",
                      {},
                      {},
                      {}};
  if (withSurfaces && area.slot != 0) {
    const std::string slot = std::to_string(area.slot);
    keys.wallpaper = "Room" + slot + "WallpaperID";
    keys.floor = "Room" + slot + "FloorID";
    if (area.hasLight) keys.luz = "lucesRoom" + slot;
  }
  return keys;
}

// A height out of range is moved well inside the room, not to the nearest limit: 8 becomes 4.2 and
// -4 becomes 1.5, while exactly 7.5 stays.
float LimitedHeight(float y) {
  if (y > 7.5f) y = 4.2f;
  if (y < -3.5f) y = 1.5f;
  return y;
}

std::vector<SavedRoomItem> ReadRoomItems(const json& tree, const RoomLayoutKeys& keys, bool visited,
                                         const std::function<bool(std::int32_t)>& inCatalogue) {
  std::vector<SavedRoomItem> items;
  const json* ids = ListAt(tree, keys.items);
  if (!ids) return items;
  const json* positions = ListAt(tree, keys.positions);
  const json *capas = ListAt(tree, keys.capas), *escalas = ListAt(tree, keys.escalas);
  const json *contained = ListAt(tree, keys.containable), *rotations = ListAt(tree, keys.rotaciones);
  const json* bodies = ListAt(tree, keys.rigidbody);
  std::size_t count = ids->size();
  // A visited save is cut to the shortest of ids, positions and the item limit: 40 ids with 30
  // positions give at most 30, and no positions give none. In an own room an id without a position
  // is kept and placed at the origin.
  if (visited) count = std::min({count, positions ? positions->size() : 0, kMaxItemsPerRoom});
  for (std::size_t i = 0; i < count; ++i) {
    const json& id = (*ids)[i];
    // A bad id skips only its own entry. The index still advances, so later items keep their own
    // positions, layers and scales.
    if (!id.is_number_integer() || id.get<std::int64_t>() <= 0 || id.get<std::int64_t>() > INT32_MAX)
      continue;
    SavedRoomItem item;
    item.id = id.get<std::int32_t>();
    if (inCatalogue && !inCatalogue(item.id)) continue;
    const json* at = EntryAt(positions, i);
    item.position = at ? engine::Vector2{Member(*at, "x"), Member(*at, "y")} : engine::Vector2{};
    if (!std::isfinite(item.position.x) || !std::isfinite(item.position.y)) continue;
    if (const json* turn = EntryAt(rotations, i))
      item.rotation = {Member(*turn, "x"), Member(*turn, "y"), Member(*turn, "z"), Member(*turn, "w")};
    const engine::Quaternion& q = item.rotation;
    // One sum tests all four parts, since a single NaN or infinity makes it non-finite. All zeros
    // is no valid rotation and is replaced as well.
    if (!std::isfinite(q.x + q.y + q.z + q.w) || (q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0))
      item.rotation = engine::Quaternion::Identity();  // a mistyped rotation turns nothing
    if (const json* capa = EntryAt(capas, i); capa && capa->is_number_integer()) item.capa = capa->get<int>();
    if (const json* scale = EntryAt(escalas, i)) {
      const engine::Vector2 s{Member(*scale, "x"), Member(*scale, "y")};
      // Otherwise the scale stays unset, and the placed object keeps its template's scale.
      if (std::isfinite(s.x) && std::isfinite(s.y)) item.escala = s;
    }
    if (const json* text = EntryAt(contained, i); text && text->is_string())
      item.containable = text->get<std::string>();
    if (const json* body = EntryAt(bodies, i); body && body->is_boolean()) item.rigidbody = body->get<bool>();
    items.push_back(std::move(item));
  }
  return items;
}

void PlaceRoomItems(engine::Runtime& runtime, engine::GameObject& container,
                    const std::vector<SavedRoomItem>& items, const std::function<Item*(std::int32_t)>& itemOf,
                    const PlaceOptions& options) {
  for (const SavedRoomItem& saved : items) {
    Item* item = itemOf ? itemOf(saved.id) : nullptr;
    engine::GameObject* prototype = item ? item->ObjetoRoot() : nullptr;
    if (!prototype) continue;  // no template: the entry is skipped, the others stay as saved
    engine::GameObject& placed = runtime.Instantiate(*prototype, {saved.position.x, saved.position.y, 0},
                                                     saved.rotation, &container.transform());
    placed.SetTag(std::string(kRoomItemTag));
    // The text is in place before the item's own start, which paints it.
    if (auto* custom = placed.GetComponent<ContainableCustomItem>(); custom && saved.containable)
      custom->contained = *saved.containable;
    // The layer goes to the sorting group on the second child where there is one, since a group
    // orders its sprites together. Failing that, it goes to the object's own sprite.
    if (saved.capa) {
      engine::Transform* second =
          placed.transform().childCount() >= 2 ? placed.transform().GetChild(1) : nullptr;
      auto* group = second ? second->gameObject().GetComponent<engine::SortingGroup>() : nullptr;
      if (group)
        group->SetSortingOrder(*saved.capa);
      else if (auto* sprite = placed.GetComponent<engine::SpriteRenderer>())
        sprite->SetSortingOrder(*saved.capa);
    }
    if (saved.escala) placed.transform().SetLocalScale({saved.escala->x, saved.escala->y, 1});
    auto* body = placed.GetComponent<engine::Rigidbody2D>();
    // The saved value has three states: false removes the body, true asks for one, and absent
    // leaves the template as it is.
    const bool bodyRemoved = saved.rigidbody.has_value() && !*saved.rigidbody;
    // The pointer is not cleared after this, so the worn-item branch below has to test bodyRemoved
    // before it uses the body.
    if (bodyRemoved && body) runtime.Destroy(*body);
    // Our templates carry no body, so one the player switched on would otherwise be lost on reload.
    if (saved.rigidbody.value_or(false) && !body) {
      body = &placed.AddComponent<engine::Rigidbody2D>();
      body->SetConstraints(engine::kFreezeRotation);
      SetRestingBox(placed, true);
    }
    // A visited room ends here: its worn items gain no body and its heights are not limited.
    if (!options.ownRoom) continue;
    auto* info = placed.GetComponent<ObjetoInfo>();
    // Wigs, hats and glasses get a body even if none was saved, unless the save says it was
    // removed; one added or found above is reused.
    if (info && IsWornType(info->itemType) && !bodyRemoved) {
      if (!body) body = &placed.AddComponent<engine::Rigidbody2D>();
      body->SetSharedMaterial(options.bounceMaterial);
      body->SetFreezeRotation(true);
    }
    const engine::Vector3 local = placed.transform().localPosition();
    const float limited = LimitedHeight(local.y);
    // The position is written only when the height changed, so an item within the limits keeps its
    // exact place and depth.
    if (limited != local.y) placed.transform().SetLocalPosition({local.x, limited, 0});
  }
}

std::optional<std::int32_t> SavedSurface(const json& tree, const std::string& key) {
  if (key.empty() || !tree.is_object()) return std::nullopt;
  auto value = tree.find(key);
  if (value == tree.end() || !value->is_number_integer()) return std::nullopt;
  const std::int64_t number = value->get<std::int64_t>();
  if (number <= 0 || number > INT32_MAX) return std::nullopt;  // 0: no surface saved
  return static_cast<std::int32_t>(number);
}

std::optional<bool> SavedLight(const json& tree, const std::string& key) {
  if (key.empty() || !tree.is_object()) return std::nullopt;
  auto value = tree.find(key);
  if (value == tree.end() || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

}  // namespace game
