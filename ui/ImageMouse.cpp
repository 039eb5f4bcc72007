// The mouse in the object image: a drag turns the view, a drag with the right or the
// middle button or with Shift moves the picture, a click picks what the picture shows
// under the pointer, a double click opens a point in the editor, and the pointer
// resting on a point or a segment names it; with Ctrl a click or a drag selects.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "geometry/Measurements.h"
#include "geometry/Picking.h"
#include "model/IntConv.h"
#include "model/ItemReader.h"
#include "ui/BaseM.h"

namespace {

// A press and a release this near to each other are a click, and a drag turns the
// view only once the pointer has gone farther from the press.
constexpr std::int64_t kClickRadius = 3;
// How near to the pointer a point or a segment must be drawn to be picked.
constexpr double kPointPickRadius = 6;
constexpr double kSegmentPickRadius = 4;
// The view turns by half a degree for each pixel the pointer moves.
constexpr std::int64_t kPixelsPerDegree = 2;
constexpr std::int64_t kFullTurn = 360;

bool WithinClick(std::int64_t dx, std::int64_t dy) { return dx * dx + dy * dy <= kClickRadius * kClickRadius; }

// Adds the pixels moved to the carry and takes out the whole degrees it holds;
// what stays is less than a degree, so a slow drag turns too.
std::int64_t TakeDegrees(std::int64_t& carry, std::int64_t pixels) {
  carry += pixels;
  const std::int64_t degrees = carry / kPixelsPerDegree;
  carry -= degrees * kPixelsPerDegree;
  return degrees;
}

// Turns the angle of the edit by `degrees`, brought into -359 .. 359 by whole
// turns, as if the new value had been typed. An edit that holds no whole number is
// left alone: false.
bool TurnAngleEdit(tk::Edit& edit, std::int64_t degrees) {
  const std::optional<std::int32_t> angle = TryStrToInt(edit.Text());
  if (!angle) return false;
  if (degrees != 0) edit.SetText(std::to_string((*angle + degrees) % kFullTurn));
  return true;
}

// The Z angle turns the object about the picture's vertical after the Y angle has
// turned it about the Y axis. Turned more than a quarter round, the Y axis points
// to the left, and a larger Y angle lifts the front of the object where it lowers
// it otherwise: the Y angle then turns the other way, so that the front still
// follows the pointer.
std::int64_t DownwardTurn(const tk::Edit& angleZ) {
  const std::optional<std::int32_t> z = TryStrToInt(angleZ.Text());
  if (!z) return 1;
  const std::int64_t turn = (*z % kFullTurn + kFullTurn) % kFullTurn;
  return turn > 90 && turn < 270 ? -1 : 1;
}

}  // namespace

void TForm1::Image1MouseDown(tk::MouseButton button, tk::ShiftState shift, int x, int y) {
  if (!ProjectOpen || imageDrag_.pressed || imagePan_.pressed || selectionDrag_.pressed) return;
  if (button == tk::MouseButton::Left) lastPressCtrl_ = shift.ctrl;
  if (button == tk::MouseButton::Left && shift.ctrl) {
    SelectionPress(x, y);
    return;
  }
  if (button != tk::MouseButton::Left || shift.shift) {
    imagePan_ = {.pressed = true, .button = button, .lastX = x, .lastY = y};
    return;
  }
  imageDrag_ = {.pressed = true, .pressX = x, .pressY = y, .lastX = x, .lastY = y};
}

void TForm1::Image1MouseMove(int x, int y) {
  if (selectionDrag_.pressed) {
    SelectionMove(x, y);
    return;
  }
  if (ProjectOpen && imagePan_.pressed) {
    // As for the turning: a box once, and the move ends.
    try {
      PanPicture(x, y);
    } catch (...) {
      imagePan_ = {};
      throw;
    }
    return;
  }
  ImageDrag& drag = imageDrag_;
  if (!ProjectOpen || !drag.pressed) return;
  if (!drag.turning && WithinClick(std::int64_t{x} - drag.pressX, std::int64_t{y} - drag.pressY)) return;
  drag.turning = true;
  const std::int64_t across = std::int64_t{x} - drag.lastX;
  const std::int64_t down = std::int64_t{y} - drag.lastY;
  drag.lastX = x;
  drag.lastY = y;
  // A rebuild that meets a stored number that is no whole number shows its box once
  // and ends the drag: the moves after it turn nothing until the next press.
  try {
    TurnView(across, down);
  } catch (...) {
    imageDrag_ = {};
    throw;
  }
}

// Across the picture turns about its vertical (Z), down it about the horizontal (Y):
// a drag to the right brings the front of the object to the right, a drag downwards
// brings it down. The edits' change handlers check, mark the change and, in
// interpretative mode, rebuild: once for both.
void TForm1::TurnView(std::int64_t across, std::int64_t down) {
  ImageDrag& drag = imageDrag_;
  const std::int64_t degreesZ = TakeDegrees(drag.carryAcross, across);
  const std::int64_t degreesDown = TakeDegrees(drag.carryDown, down);
  RebuildOnce([&] {
    if (!TurnAngleEdit(Edit7, degreesZ)) drag.carryAcross = 0;
    if (!TurnAngleEdit(Edit6, DownwardTurn(Edit7) * degreesDown)) drag.carryDown = 0;
  });
}

// The picture moves with the pointer, pixel for pixel.
void TForm1::PanPicture(int x, int y) {
  auto moved = [](std::int32_t pan, int to, int from) {
    const std::int64_t limit = ImageView::kMaxPan;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{pan} + to - from, -limit, limit));
  };
  const std::int32_t panX = moved(PictureView.panX, x, imagePan_.lastX);
  const std::int32_t panY = moved(PictureView.panY, y, imagePan_.lastY);
  imagePan_.lastX = x;
  imagePan_.lastY = y;
  if (panX == PictureView.panX && panY == PictureView.panY) return;
  PictureView.panX = panX;
  PictureView.panY = panY;
  PictureViewChanged(false);
}

// A click picks at the place of its press, as a press on the item in its list would.
void TForm1::Image1MouseUp(tk::MouseButton button, int x, int y) {
  if (imagePan_.pressed) {
    if (button == imagePan_.button) imagePan_ = {};
    return;
  }
  if (button != tk::MouseButton::Left) return;
  if (selectionDrag_.pressed) {
    SelectionRelease(x, y);
    return;
  }
  const ImageDrag drag = imageDrag_;
  imageDrag_ = {};
  if (!ProjectOpen || !drag.pressed || drag.turning) return;
  if (!WithinClick(std::int64_t{x} - drag.pressX, std::int64_t{y} - drag.pressY)) return;
  const Picked picked = PickInImage(drag.pressX, drag.pressY);
  switch (picked.kind) {
    case Picked::Kind::Point:
      // The window beside this one may take the point too: one picture for both.
      RebuildOnce([&] {
        ListBox1.SetItemIndex(picked.number);
        ListBox1MouseDown(tk::MouseButton::Left);
        if (children_.measurements) children_.measurements->PointPicked(picked.number);
      });
      break;
    case Picked::Kind::Segment:
      ListBox2.SetItemIndex(picked.number);
      ListBox2MouseDown(tk::MouseButton::Left);
      break;
    case Picked::Kind::Nothing:
      break;
  }
}

void TForm1::Image1DblClick(int x, int y) {
  imageDrag_ = {};
  imagePan_ = {};
  if (!ProjectOpen) return;
  // Two quick clicks with Ctrl select and unselect, as two slow ones do.
  if (lastPressCtrl_) {
    SelectionPress(x, y);
    return;
  }
  const Picked picked = PickInImage(x, y);
  if (picked.kind != Picked::Kind::Point) return;
  ShowPointEditorOn(picked.number);
}

std::string TForm1::Image1ToolTip(int x, int y) {
  if (!ProjectOpen) return {};
  const Picked picked = PickInImage(x, y);
  switch (picked.kind) {
    case Picked::Kind::Point: {
      const std::optional<PointNumbers> point = TryReadPointNumbers(PointList.Get(picked.number));
      if (!point) return {};
      return "Точка " + std::to_string(picked.number) + ": " + std::to_string(point->x) + ", " +
             std::to_string(point->y) + ", " + std::to_string(point->z);
    }
    case Picked::Kind::Segment: {
      const std::string segment = "Отрезок " + std::to_string(picked.number) + ": " + std::to_string(picked.first) +
                                  " - " + std::to_string(picked.second);
      const std::optional<PointNumbers> first = ExistingPoint(model, picked.first);
      const std::optional<PointNumbers> second = ExistingPoint(model, picked.second);
      if (!first || !second) return segment;
      return segment + ", длина " + DistanceText(*first, *second);
    }
    case Picked::Kind::Nothing:
      break;
  }
  return {};
}

// Only what the last picture drew of the project itself, and is still in the model:
// not the sub-projects, nor a point deleted since the picture was drawn.
TForm1::Picked TForm1::PickInImage(int x, int y) const {
  const DrawnObject drawn = imageBuilder_.LastPicture();
  const int point = NearestPoint(drawn, x, y, kPointPickRadius);
  if (point >= 0 && point < PointList.Count() && PointUsed.Get(point))
    return {.kind = Picked::Kind::Point, .number = point};
  const SegmentUnderPointer segment = NearestSegment(drawn, LineList, x, y, kSegmentPickRadius);
  if (segment.number >= 0 && LineUsed.Get(segment.number))
    return {.kind = Picked::Kind::Segment, .number = segment.number, .first = segment.first, .second = segment.second};
  return {};
}

// ---------------------------------------------------------------------------
// The selection: a click with Ctrl adds or takes out the point or the segment under
// the pointer, a drag with Ctrl selects what a band holds. The band is drawn over the
// picture as it stood at the press; the picture is drawn again once, at the release.

void TForm1::SelectionPress(int x, int y) {
  imageDrag_ = {};
  selectionDrag_ = {};
  selectionDrag_.pressed = true;
  selectionDrag_.pressX = x;
  selectionDrag_.pressY = y;
}

void TForm1::SelectionMove(int x, int y) {
  SelectionDrag& drag = selectionDrag_;
  if (!ProjectOpen) return;
  if (!drag.banding && WithinClick(std::int64_t{x} - drag.pressX, std::int64_t{y} - drag.pressY)) return;
  tk::Bitmap& picture = Image1.Picture();
  if (!drag.banding) {
    drag.banding = true;
    drag.under = picture;
  } else {
    picture.Draw(0, 0, drag.under);
  }
  // The band's four sides, one pixel wide, its corners at the press and the pointer.
  const int left = std::min(drag.pressX, x), right = std::max(drag.pressX, x) + 1;
  const int top = std::min(drag.pressY, y), bottom = std::max(drag.pressY, y) + 1;
  picture.SetBrushColor(kSelectionColor);
  picture.FillRect(left, top, right, top + 1);
  picture.FillRect(left, bottom - 1, right, bottom);
  picture.FillRect(left, top, left + 1, bottom);
  picture.FillRect(right - 1, top, right, bottom);
  picture.SetBrushColor(tk::clBlack);
}

void TForm1::SelectionRelease(int x, int y) {
  const SelectionDrag drag = std::exchange(selectionDrag_, {});
  if (!ProjectOpen) return;
  if (drag.banding) {
    // The band goes, also when the picture cannot be drawn again.
    Image1.Picture().Draw(0, 0, drag.under);
    for (int point : PointsInRectangle(imageBuilder_.LastPicture(), drag.pressX, drag.pressY, x, y))
      if (PointUsed.Get(point)) Selection.SetPoint(point, true);
    SelectSegmentsBetweenSelectedPoints(Selection, model);
    SelectionChanged();
    return;
  }
  if (!WithinClick(std::int64_t{x} - drag.pressX, std::int64_t{y} - drag.pressY)) return;
  const Picked picked = PickInImage(drag.pressX, drag.pressY);
  switch (picked.kind) {
    case Picked::Kind::Point:
      Selection.SetPoint(picked.number, !Selection.HasPoint(picked.number));
      break;
    case Picked::Kind::Segment:
      Selection.SetLine(picked.number, !Selection.HasLine(picked.number));
      break;
    case Picked::Kind::Nothing:
      return;
  }
  SelectionChanged();
}
