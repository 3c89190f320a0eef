// Points to level: level L begins at 100 × L² points.
#pragma once

namespace game {

// Grants are taken while the total is at most this (the last grant is not clipped).
inline constexpr int kPointsCap = 1000199;

// The level of a point total, by the single-precision square-root rule; 0 for no points (and for a
// corrupt negative total, where the square root has no value).
int LevelForPoints(int points);
// 100 × L², saturated at the largest int for levels whose start no int holds.
int PointsForLevel(int level);

}  // namespace game
