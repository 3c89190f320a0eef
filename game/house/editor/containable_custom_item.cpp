// The custom item painter: plush figures, fish in their tank places, wig colours, printed texts, the
// chest's entries and the item inside a snow globe, each drawn from the content text. Texts may come
// from other players' gifts, so numbers are read strictly, unknown items are skipped and globes inside
// globes stop at a fixed depth.
#include "game/house/editor/containable_custom_item.h"

#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/color_text.h"
#include "engine/text/number_parse.h"
#include "engine/text/text_case.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/globe_inner_item.h"
#include "game/house/editor/loot_box.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/printed_text.h"
#include "game/pet/wearables/wearable_placement.h"
#include "game/plush/plush_figures.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;

// Built into the glass when the "idE:" value is empty; a value of "na", or no such field, builds
// nothing.
constexpr int kNoItem = 15;
constexpr int kFishOrder = -38;
constexpr int kFishLayer = 9;
constexpr int kGlobeItemLayer = 8;

// Null past the last child, so a prefab with fewer children is tolerated; the index must not be
// negative.
GameObject* ChildAt(GameObject& object, int index) {
  Transform* child = index < object.transform().childCount() ? object.transform().GetChild(index) : nullptr;
  return child ? &child->gameObject() : nullptr;
}

// Each number picks a child of the object found before it: {1, 0, 0} is the first child of the
// first child of the second child. Once a step finds nothing, null is carried to the end.
GameObject* PathOfChildren(GameObject& object, std::initializer_list<int> path) {
  GameObject* at = &object;
  for (int index : path) {
    at = at ? ChildAt(*at, index) : nullptr;
  }
  return at;
}

GameObject* DirectChildNamed(GameObject& object, std::string_view name) {
  for (Transform* child : object.transform().children())
    if (child->gameObject().name() == name) return &child->gameObject();
  return nullptr;
}

// An item number of a content text: digits only ("na", garbage and overflow are none), and known to
// the catalogue with a template.
engine::GameObject* TemplateOfNumber(std::string_view text) {
  const std::optional<int> id = engine::text::ParseInt(text);
  // The digit test also turns away a sign, so "-5" names no item even where it parses as an int.
  if (!id || text.find_first_not_of("0123456789") != std::string_view::npos) return nullptr;
  Item* item = ItemDB::Catalogue().InitDatabaseItem(*id);
  return item ? item->ObjetoRoot() : nullptr;
}

void RemoveBody(GameObject& object) {
  if (auto* body = object.GetComponent<engine::Rigidbody2D>()) engine::Destroy(*body);
}

void DisableBox(GameObject* object) {
  if (auto* box = object ? object->GetComponent<engine::BoxCollider2D>() : nullptr) box->SetEnabled(false);
}

engine::SortingGroup& GroupOf(GameObject& object) {
  auto* group = object.GetComponent<engine::SortingGroup>();
  return group ? *group : object.AddComponent<engine::SortingGroup>();
}

// Empty pieces are kept, so positions stay fixed: "|type:fishTank|pez:7" gives "", "type:fishTank"
// and "pez:7". The pieces are views into the text, which must outlive them.
std::vector<std::string_view> SplitAtBars(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t bar = text.find('|', start);
    pieces.push_back(
        text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return pieces;
    start = bar + 1;
  }
}

}  // namespace

void ContainableCustomItem::VisitFields(engine::FieldVisitor& visit) {
  visit("contained", contained);
  visit("typeOf", typeOf);
}

void WornPiecePainting::Awake() {
  engine::OfferService<CustomPiecePainter>(*this);
}

// Only the text is handed over; the piece must already carry its typeOf, since SetParts chooses
// the drawing by it. False means the piece has no painter, not that its text was unreadable.
bool WornPiecePainting::PaintPiece(engine::GameObject& piece, const std::string& text) {
  auto* custom = piece.GetComponent<ContainableCustomItem>();
  if (!custom) return false;
  custom->contained = text;
  custom->SetParts();
  return true;
}

void ContainableCustomItem::Start() {
  if (!contained.empty()) SetParts();
}

void ContainableCustomItem::SetParts() {
  scriptManager = SceneRegistry(*this);
  const DataValues* values = scriptManager ? scriptManager->dataValues.Get() : nullptr;
  // The scene's data values, when present, decide the name of a kind, and the built-in name counts
  // only without them. The last three kinds below have fixed names.
  const auto is = [&](const std::string* sceneName, std::string_view fixed) {
    return typeOf == (sceneName ? std::string_view(*sceneName) : fixed);
  };
  if (is(values ? &values->typeOfPony : nullptr, custom_kind::kPony)) {
    SetPonyPartsObject(gameObject(), contained, 1, 2, 8, 3, 4, 5, 6, 0, 7);
  } else if (is(values ? &values->typeOfFishTank : nullptr, custom_kind::kFishTank)) {
    PaintFishTank();
  } else if (is(values ? &values->typeOfCustomWig : nullptr, custom_kind::kCustomWig)) {
    PaintWig();
  } else if (is(values ? &values->typeOfCustomShirt : nullptr, custom_kind::kCustomShirt)) {
    PaintPrint(PathOfChildren(gameObject(), {0, 0, 0}));
  } else if (is(values ? &values->typeOfBunny : nullptr, custom_kind::kBunny)) {
    SetBunnyParts(gameObject(), contained, 0, 4, 1, 2, 3, 5);
  } else if (typeOf == "customDisplay") {
    PaintPrint(PathOfChildren(gameObject(), {1, 0, 0}));
  } else if (typeOf == "customLootBox") {
    // The other kinds guard against a repeated call by looking at what is already drawn or by
    // overwriting it; the chest needs this flag, because LLootBox itself reads the content
    // whenever it is called.
    if (!set) LLootBox();
  } else if (typeOf == "customSnowglobe") {
    LoadSnowglobe();
  }
}

void ContainableCustomItem::PaintFishTank() {
  GameObject* places = ChildAt(gameObject(), 1);
  if (!places) return;
  const std::vector<std::string_view> pieces = SplitAtBars(contained);
  engine::Runtime* world = engine::Runtime::Current();
  for (int i = 0; i < places->transform().childCount(); ++i) {
    Transform& place = *places->transform().GetChild(i);
    // The text opens with a bar, so piece 0 is empty and piece 1 is the type; the first fish is
    // piece 2. With "|type:fishTank|pez:12|pez:7", place 0 gets item 12 and place 1 gets item 7.
    const std::size_t piece = static_cast<std::size_t>(i) + 2;
    // An occupied place is passed over, which lets the tank be repainted after a fish is added
    // without doubling the earlier ones. Places beyond the last piece stay free.
    if (place.childCount() > 0 || piece >= pieces.size() || !world) continue;
    GameObject* fishTemplate = TemplateOfNumber(GetDataValue(pieces[piece], "pez:").value_or(""));
    if (!fishTemplate) continue;  // an unknown fish leaves its place free
    GameObject& fish = world->Instantiate(*fishTemplate, place.position(), engine::Quaternion{}, &place);
    // From here the copy is turned from a room item into decoration: no body, no tag, no active
    // boxes, and an order and layer of its own.
    RemoveBody(fish);
    fish.SetTag("Untagged");
    if (fish.transform().childCount() > 0) DisableBox(ChildAt(fish, 0));
    DisableBox(&fish);
    if (auto* sprite = fish.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(kFishOrder);
    fish.SetLayer(kFishLayer);
    // The division works on the scale the copy has now, so it may run only once per fish: 0.9
    // becomes 0.6.
    fish.transform().SetLocalScale(fish.transform().localScale() / 1.5f);
  }
}

void ContainableCustomItem::PaintWig() {
  const auto* wig = gameObject().GetComponent<PetWig>();
  GameObject* parts = ChildAt(gameObject(), 1);
  if (!wig || !wig->isCustomWig || !parts) return;
  // The index is the child's position under the parts object. It must match the order in which
  // WigContentText takes its colours: parts 0 to 3 are c1 to c4, 4 to 7 are b1 to b4, and 8 is c5.
  static constexpr std::array<std::string_view, 9> kKeyOfPart = {
      "c1:", "c2:", "c3:", "c4:", "b1:", "b2:", "b3:", "b4:", "c5:"};
  for (int part = 0; part < 9; ++part) {
    GameObject* child = ChildAt(*parts, part);
    auto* sprite = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
    const std::optional<std::string> value = GetDataValue(contained, kKeyOfPart[part]);
    const auto colour = value ? engine::text::ParseHtmlColor(*value) : std::nullopt;
    if (sprite && colour) sprite->SetColor(colour->ToColor());  // not a colour: the part keeps its own
  }
}

void ContainableCustomItem::PaintPrint(GameObject* label) {
  auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
  if (!text) return;
  text->SetSupportRichText(false);  // another player's text shows as typed, never as markup
  text->SetText(PrintedText(GetDataValue(contained, "t:").value_or("")));
}

void ContainableCustomItem::LLootBox() {
  // Set even when the object has no LootBox, so SetParts does not try again.
  set = true;
  if (auto* box = gameObject().GetComponent<LootBox>()) box->ReadContent(contained);
}

void ContainableCustomItem::LoadSnowglobe() {
  GameObject* glass = DirectChildNamed(gameObject(), "Esfera");
  if (!glass) return;
  // A glass with a child is already filled. A room globe has nesting 0 and each inner painter one
  // more, so globes at 0 to 3 fill their glass and one at 4 stays empty, which ends the recursion
  // through SetParts.
  if (glass->transform().childCount() == 0 && globeNesting_ < kMaxGlobeNesting) {
    const std::string inner = GetDataValue(contained, "idE:").value_or("na");
    if (inner.empty()) {
      BuildInnerItem(*glass, kNoItem);
    } else if (inner != "na") {
      const std::optional<int> id = engine::text::ParseInt(inner);
      if (id && inner.find_first_not_of("0123456789") == std::string::npos) BuildInnerItem(*glass, *id);
    }
  }
  // Runs for a glass filled earlier too, so a repeated call sets the order again.
  OrderWornOffGlobe(*glass);
}

// The order of steps matters: the place is read while the item still has its components, painting
// comes before masking so that painted children exist by then, and the place is applied last.
void ContainableCustomItem::BuildInnerItem(GameObject& glass, int id) {
  GameObject* original = TemplateOfNumber(std::to_string(id));
  engine::Runtime* world = engine::Runtime::Current();
  if (!original || !world) return;  // an item the catalogue lacks leaves the globe empty
  GameObject& item = world->Instantiate(*original, &glass.transform(), false);
  RemoveBody(item);
  item.transform().SetLocalPosition({0, 0, 0});
  FitIntoGlass(item, glass);
  OrderInsideGlobe(item, id);
  const std::optional<GlobePlace> place = GlobePlaceOf(item);
  DestroyAllComponentSphereItem(item);
  item.SetTag("Untagged");
  item.SetLayer(kGlobeItemLayer);
  if (auto* painter = item.GetComponent<ContainableCustomItem>()) {
    // The bar in the key tells a nested text from none: "cn:|type:customWig" matches, "cn:na" does
    // not and leaves the text empty. Assigning it even then replaces any text copied from the
    // template, so Start will not paint that.
    painter->contained = GetDataValueWithoutRemoving(contained, "cn:|").value_or("");
    // Must be set before SetParts, which may build a further globe and reads the depth there.
    painter->globeNesting_ = globeNesting_ + 1;
    painter->SetParts();
  }
  MaskInnerItem(item);
  if (GameObject* collider = DirectChildNamed(item, "Collider")) engine::Destroy(*collider);
  // Reached only once an item is inside; a globe that stays empty keeps its glass tag and box.
  glass.SetTag("Untagged");
  if (auto* area = glass.GetComponent<engine::BoxCollider2D>()) engine::Destroy(*area);
  if (place) PlaceInGlobe(item, *place);
}

void ContainableCustomItem::MaskInnerItem(GameObject& item) {
  // The member serves as a working list for this one call. Its references are checked again before
  // use, and it is emptied afterwards so that nothing is masked twice.
  for (GameObject* found : GlobeMaskedObjects(item, MaskedChild::kFirst))
    objetosEncontrados.emplace_back(found);
  for (const auto& found : objetosEncontrados)
    if (GameObject* object = found.Get()) ShowOnlyInsideMask(*object);
  objetosEncontrados.clear();
}

void ContainableCustomItem::OrderWornOffGlobe(GameObject& glass) {
  const auto* info = gameObject().GetComponent<ObjetoInfo>();
  const Transform* parent = transform().parent();
  // Only a filled hat globe is concerned; a globe of another item type keeps the order its item
  // got when built.
  if (glass.transform().childCount() == 0 || !info || info->itemType != "hat") return;
  if (parent && parent->gameObject().name() == "PetHat") return;  // the wearer's reader orders it
  GroupOf(glass.transform().GetChild(0)->gameObject()).SetSortingOrder(6);
}

void ContainableCustomItem::DestroyAllComponentSphereItem(GameObject& go) {
  for (const auto& component : go.components()) {
    engine::Component* c = component.get();
    // Components already marked as removed, such as the body dropped by RemoveBody, are left alone
    // instead of being destroyed a second time.
    if (dynamic_cast<engine::Transform*>(c) || dynamic_cast<engine::SpriteRenderer*>(c) ||
        dynamic_cast<engine::Animator*>(c) || dynamic_cast<ContainableCustomItem*>(c) ||
        dynamic_cast<engine::SortingGroup*>(c) || c->IsRemoved())
      continue;
    engine::Destroy(*c);
  }
}

std::vector<GameObject*> ContainableCustomItem::BuscaHijosDeHijos(GameObject& objetoPadreRaiz) {
  std::vector<GameObject*> listaGO;
  for (Transform* child : objetoPadreRaiz.transform().children()) Buscador(listaGO, child->gameObject());
  return listaGO;
}

// Appends to the list without clearing it and, unlike BuscaHijosDeHijos, includes the object
// passed in. For A holding B, followed by its sibling C, the search from their parent lists A, B,
// C.
void ContainableCustomItem::Buscador(std::vector<GameObject*>& listaGO, GameObject& objetoPadreRaiz) {
  listaGO.push_back(&objetoPadreRaiz);
  for (Transform* child : objetoPadreRaiz.transform().children()) Buscador(listaGO, child->gameObject());
}

void SphereData::VisitFields(engine::FieldVisitor& visit) {
  visit("sx", sx);
  visit("sy", sy);
  visit("px", px);
  visit("py", py);
}

}  // namespace game
