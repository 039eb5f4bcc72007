// The preview of an open dialog: drawn over the object and under the sub-projects,
// whatever the display of points and lines says. A field that fails its check draws
// nothing and says nothing.
#include <cstdint>
#include <optional>

#include "geometry/ObjectImage.h"
#include "model/Colors.h"
#include "model/IntConv.h"
#include "model/Model.h"

namespace {

constexpr int kRingRadius = 5;
constexpr int kNewLineWidth = 5;

}  // namespace

void ObjectImageBuilder::DrawPreview(const ObjectImageInput& input, tk::Bitmap& image) {
  previewWork_.Clear();
  const PreviewInput& preview = input.preview;
  switch (input.previewSource) {
    case kPointDialogPreview:
      DrawPointPreview(preview, image);
      break;
    case kLineDialogPreview:
      DrawLinePreview(preview, image);
      break;
    case kFigurePreview:
      DrawFigurePreview(preview, image);
      break;
    case kSolidPreview:
      DrawSolidPreview(preview, image);
      break;
    default:
      break;  // no window of that number shows a preview
  }
}

// The candidate point, turned and projected like the object, in a ring of its colour.
void ObjectImageBuilder::DrawPointPreview(const PreviewInput& preview, tk::Bitmap& image) {
  const std::optional<std::int32_t> x = TryStrToInt(preview.edits[1]);
  const std::optional<std::int32_t> y = TryStrToInt(preview.edits[2]);
  const std::optional<std::int32_t> z = TryStrToInt(preview.edits[3]);
  const std::string_view colorName = preview.edits[4];
  if (!x || !y || !z || !IsColorName(colorName)) return;

  const std::uint32_t color = ColorByName(colorName);
  previewWork_.ModelPoint = {static_cast<double>(*x), static_cast<double>(*y), static_cast<double>(*z)};
  previewWork_.ScreenPoint = ProjectOne(previewWork_.ModelPoint);
  const int px = tk::RoundToPixel(previewWork_.ScreenPoint.X);
  const int py = tk::RoundToPixel(previewWork_.ScreenPoint.Y);
  // The ring goes on top of the pixel: its black inside covers the centre.
  image.SetPixel(px, py, color);
  image.SetPenColor(color);
  image.Ellipse(px - kRingRadius, py - kRingRadius, px + kRingRadius, py + kRingRadius);
}

// The candidate segment between two points of the object, with a 5-pixel pen.
void ObjectImageBuilder::DrawLinePreview(const PreviewInput& preview, tk::Bitmap& image) {
  auto pointInUse = [&](std::string_view text) -> const TPoint2D* {
    const std::optional<std::int32_t> number = TryStrToInt(text);
    if (!number || !preview.pointUsed || !preview.pointUsed->Get(*number)) return nullptr;
    return ProjectedPoint(*number);
  };
  const TPoint2D* from = pointInUse(preview.edits[2]);
  const TPoint2D* to = pointInUse(preview.edits[3]);
  const std::string_view colorName = preview.edits[4];
  if (!from || !to || !IsColorName(colorName)) return;

  image.SetPenWidth(kNewLineWidth);
  image.SetPenColor(ColorByName(colorName));
  image.MoveTo(from->X, from->Y);
  image.LineTo(to->X, to->Y);
  image.SetPenWidth(1);
}

// The plane-figure constructor's outline.
void ObjectImageBuilder::DrawFigurePreview(const PreviewInput&, tk::Bitmap&) {}

// The solid constructor's edges.
void ObjectImageBuilder::DrawSolidPreview(const PreviewInput&, tk::Bitmap&) {}
