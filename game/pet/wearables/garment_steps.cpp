// The shared garment steps.
#include "game/pet/wearables/garment_steps.h"

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/data_values.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"

namespace game {
namespace {

// The script manager's own link wins; the search through the scene's objects runs only when that
// link gives nothing. Null when both fail, which the callers answer with built-in names.
DataValues* SceneValues() {
  if (DataValues* values = SceneManager(&ScriptManager::dataValues)) return values;
  return engine::FindObjectOfType<DataValues>();
}

}  // namespace

FaceLayout PetFaceLayout() {
  const DataInicialization* data = HouseData();
  if (!data) return {};
  return {data->Anatomy2, data->Progreso.SLMUKOjos};
}

std::optional<WornCustomText> CustomTextOf(const engine::GameObject& garment) {
  const DressingTools* tools = DressingToolsOf(garment);
  return tools ? tools->CustomText(garment) : std::nullopt;
}

// The built-in name stands in only when there is no DataValues at all; a name found there is
// returned as it is, even an empty one.
std::string CustomShirtKind() {
  const DataValues* values = SceneValues();
  return values ? values->typeOfCustomShirt : std::string(custom_kind::kCustomShirt);
}

std::string CustomWigKind() {
  const DataValues* values = SceneValues();
  return values ? values->typeOfCustomWig : std::string(custom_kind::kCustomWig);
}

// The member pointer lets hats, wigs and other garments share this step while each names its own
// closet method. A hat holding the text "abc" with kind "customSnowglobe" is added with its ID,
// "abc" and that kind. The worn object itself is left as it was; removing it is up to the caller.
void SendBackKeepingText(const engine::GameObject& worn, Inventario& closet, const std::string& kind,
                         CustomClosetAdd customAdd) {
  const auto* info = worn.GetComponent<ObjetoInfo>();
  if (!info) return;
  const auto text = CustomTextOf(worn);
  if (text && text->typeOf == kind) {
    (closet.*customAdd)(info->ID, text->contained, kind, false);
  } else {
    closet.AddItemCloset(info->ID);
  }
}

// Only the upper end is checked, so the index must not be negative. With two children, index 2
// gives null.
engine::GameObject* ChildAt(engine::GameObject& object, int index) {
  if (index >= object.transform().childCount()) return nullptr;
  return &object.transform().GetChild(index)->gameObject();
}

void SetChildOrder(engine::GameObject& object, int index, int order) {
  engine::GameObject* child = ChildAt(object, index);
  if (auto* renderer = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr)
    renderer->SetSortingOrder(order);
}

}  // namespace game
