// The pet-book portrait's placement rows: fixed places, sizes and scales keyed by the name of the
// picture an image shows, for the special eyes and lashes, the coloured brows, the newer mouths and
// noses, several patterns and ear 9. A picture no row lists leaves the images as they are.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

void ApplyLeftEyeRows(engine::Image* leftEye);
// Keyed by the left eye only.
void ApplyTwoEyeRows(engine::Image* leftEye, engine::Image* rightEye);
void ApplyLowerLashRows(engine::Image* leftLash, engine::Image* rightLash);
// "lashes64" also makes `eyeParts` (lower lashes and eyes) clear.
void ApplyUpperLashRows(engine::Image* leftUpper, engine::Image* rightUpper,
                        const std::vector<engine::Ref<engine::Image>>& eyeParts);
void ApplyBrowRows(engine::Image* leftBrow, engine::Image* rightBrow);
void ApplyMouthRows(engine::Image* mouth);
void ApplyNoseRows(engine::Image* nose);
void ApplyPatternRows(engine::Image* pattern);
// Ear 9 moves the panel's portrait child "Pet".
void ApplyEarRow(const engine::Image* ears, engine::Transform* portrait);

}  // namespace game
