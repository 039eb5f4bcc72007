#pragma once

// A point in model space: X towards the viewer, Y to the right, Z upwards.
struct TPoint3D {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

// A projected point: canvas column and row with their fractions.
struct TPoint2D {
  double X = 0;
  double Y = 0;
};
