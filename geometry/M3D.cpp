#include "geometry/M3D.h"

#include <cmath>

namespace {

// Starts as ResetRotationCache leaves it, so even an early rotation is sound.
double cachedAngle = 0;
double cachedSine = 0;
double cachedCosine = 1;
std::uint64_t cacheFills = 0;

void UseAngle(double angle) {
  if (angle == cachedAngle) return;
  cachedAngle = angle;
  cachedSine = std::sin(angle);
  cachedCosine = std::cos(angle);
  ++cacheFills;
}

}  // namespace

void ResetRotationCache() {
  cachedAngle = 0;
  cachedSine = 0;
  cachedCosine = 1;
}

std::uint64_t RotationCacheFills() { return cacheFills; }

namespace {

// The turns with the sine and cosine given; the single and the whole-span
// rotations share them, so both give the same values.
inline void TurnX(TPoint3D& point, double sine, double cosine) {
  const double y = point.Y * cosine - point.Z * sine;
  const double z = point.Y * sine + point.Z * cosine;
  point.Y = y;
  point.Z = z;
}

inline void TurnY(TPoint3D& point, double sine, double cosine) {
  const double x = point.X * cosine + point.Z * sine;
  const double z = -point.X * sine + point.Z * cosine;
  point.X = x;
  point.Z = z;
}

inline void TurnZ(TPoint3D& point, double sine, double cosine) {
  const double x = point.X * cosine - point.Y * sine;
  const double y = point.X * sine + point.Y * cosine;
  point.X = x;
  point.Y = y;
}

template <void (*Turn)(TPoint3D&, double, double)>
void TurnAll(std::span<TPoint3D> points, double angle) {
  if (points.empty()) return;  // no point asks for the sine and cosine
  UseAngle(angle);
  const double sine = cachedSine, cosine = cachedCosine;
  for (TPoint3D& point : points) Turn(point, sine, cosine);
}

}  // namespace

void RotateX(TPoint3D& point, double angle) {
  UseAngle(angle);
  TurnX(point, cachedSine, cachedCosine);
}

void RotateY(TPoint3D& point, double angle) {
  UseAngle(angle);
  TurnY(point, cachedSine, cachedCosine);
}

void RotateZ(TPoint3D& point, double angle) {
  UseAngle(angle);
  TurnZ(point, cachedSine, cachedCosine);
}

void RotateXYZ(std::span<TPoint3D> points, double angleX, double angleY, double angleZ) {
  if (points.empty()) return;  // no point asks for the sines and cosines
  // The cache serves the three angles in turn, as it serves three passes.
  UseAngle(angleX);
  const double sineX = cachedSine, cosineX = cachedCosine;
  UseAngle(angleY);
  const double sineY = cachedSine, cosineY = cachedCosine;
  UseAngle(angleZ);
  const double sineZ = cachedSine, cosineZ = cachedCosine;
  for (TPoint3D& point : points) {
    TurnX(point, sineX, cosineX);
    TurnY(point, sineY, cosineY);
    TurnZ(point, sineZ, cosineZ);
  }
}

void RotateX(std::span<TPoint3D> points, double angle) { TurnAll<TurnX>(points, angle); }
void RotateY(std::span<TPoint3D> points, double angle) { TurnAll<TurnY>(points, angle); }
void RotateZ(std::span<TPoint3D> points, double angle) { TurnAll<TurnZ>(points, angle); }

TPoint2D ProjectPerspective(std::int32_t width, std::int32_t height, std::int32_t distance,
                            const TPoint3D& point) {
  if (distance == 0) return ProjectParallel(width, height, point);
  const double scale = point.X / distance + 1;
  return {point.Y * scale + width / 2.0, height / 2.0 - point.Z * scale};
}

TPoint2D ProjectParallel(std::int32_t width, std::int32_t height, const TPoint3D& point) {
  return {width / 2.0 + point.Y, height / 2.0 - point.Z};
}
