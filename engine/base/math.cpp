// Quaternion conversions to and from Euler angles.
#include "engine/base/math.h"

#include <numbers>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float deg) {
  float wrapped = std::fmod(deg, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  return wrapped;
}
}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  auto axis = [](float deg, float ax, float ay, float az) {
    const float half = deg * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return Quaternion(ax * s, ay * s, az * s, std::cos(half));
  };
  // Applied z first, then x, then y.
  return axis(yDeg, 0, 1, 0) * axis(xDeg, 1, 0, 0) * axis(zDeg, 0, 0, 1);
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler() for the z-x-y order.
  const float sinX = 2.0f * (w * x - y * z);
  float ex;
  if (std::fabs(sinX) >= 1.0f) {
    ex = std::copysign(90.0f, sinX);
  } else {
    ex = std::asin(sinX) * kRadToDeg;
  }
  const float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
  const float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Quaternion p(v.x, v.y, v.z, 0);
  const Quaternion r = *this * p * Inverse();
  return {r.x, r.y, r.z};
}

}  // namespace engine
