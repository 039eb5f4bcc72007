#pragma once
// The one clipping of a segment to a rectangle, for the lines drawn into a bitmap and
// the lines written as SVG vectors.

namespace tk {

// A segment from (x0, y0) to (x1, y1); its point at t is (x0, y0) + t (x1 - x0, y1 - y0).
struct Segment {
  double x0, y0, x1, y1;
};

// Liang and Barsky: narrows [enter, leave] from [0, 1] to the part of the segment
// inside the rectangle left <= x <= right, top <= y <= bottom. False when nothing of
// it is inside.
inline bool ClipToRectangle(const Segment& s, double left, double top, double right, double bottom, double& enter,
                            double& leave) {
  enter = 0;
  leave = 1;
  const double dx = s.x1 - s.x0;
  const double dy = s.y1 - s.y0;
  // One side of the rectangle: keeps the t with p * t <= q.
  auto side = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > leave) return false;
      if (t > enter) enter = t;
    } else {
      if (t < enter) return false;
      if (t < leave) leave = t;
    }
    return true;
  };
  return side(-dx, s.x0 - left) && side(dx, right - s.x0) && side(-dy, s.y0 - top) && side(dy, bottom - s.y0);
}

}  // namespace tk
