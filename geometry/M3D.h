#pragma once
#include <cstdint>
#include <span>

#include "base/Points.h"

// Degrees to radians, the factor held in extended precision.
inline constexpr long double kDegreesToRadians = 0.017453292519943295769L;
inline double DegreesToRadians(double degrees) {
  return static_cast<double>(degrees * kDegreesToRadians);
}

// The one cache of the last angle's sine and cosine, shared by the three rotations:
// they compute a sine and a cosine only when the angle differs from the cached one.
void ResetRotationCache();
void RotateX(TPoint3D& point, double angle);
void RotateY(TPoint3D& point, double angle);
void RotateZ(TPoint3D& point, double angle);
// Every point turned as by the single rotations, the sine and cosine looked up once.
void RotateX(std::span<TPoint3D> points, double angle);
void RotateY(std::span<TPoint3D> points, double angle);
void RotateZ(std::span<TPoint3D> points, double angle);
// RotateX, RotateY and RotateZ of a whole span, in one pass: each point is turned
// about X, then Y, then Z, exactly as by the three rotations one after the other.
void RotateXYZ(std::span<TPoint3D> points, double angleX, double angleY, double angleZ);
// How many times the cache has computed a sine and a cosine since the program started.
std::uint64_t RotationCacheFills();

// The model origin lands at (width / 2, height / 2). A distance of 0 projects in parallel.
TPoint2D ProjectPerspective(std::int32_t width, std::int32_t height, std::int32_t distance,
                            const TPoint3D& point);
TPoint2D ProjectParallel(std::int32_t width, std::int32_t height, const TPoint3D& point);
