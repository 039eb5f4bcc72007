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

void RotateX(TPoint3D& point, double angle) {
  UseAngle(angle);
  const double y = point.Y * cachedCosine - point.Z * cachedSine;
  const double z = point.Y * cachedSine + point.Z * cachedCosine;
  point.Y = y;
  point.Z = z;
}

void RotateY(TPoint3D& point, double angle) {
  UseAngle(angle);
  const double x = point.X * cachedCosine + point.Z * cachedSine;
  const double z = -point.X * cachedSine + point.Z * cachedCosine;
  point.X = x;
  point.Z = z;
}

void RotateZ(TPoint3D& point, double angle) {
  UseAngle(angle);
  const double x = point.X * cachedCosine - point.Y * cachedSine;
  const double y = point.X * cachedSine + point.Y * cachedCosine;
  point.X = x;
  point.Y = y;
}

TPoint2D ProjectPerspective(std::int32_t width, std::int32_t height, std::int32_t distance,
                            const TPoint3D& point) {
  if (distance == 0) return ProjectParallel(width, height, point);
  const double scale = point.X / distance + 1;
  return {point.Y * scale + width / 2.0, height / 2.0 - point.Z * scale};
}

TPoint2D ProjectParallel(std::int32_t width, std::int32_t height, const TPoint3D& point) {
  return {width / 2.0 + point.Y, height / 2.0 - point.Z};
}
