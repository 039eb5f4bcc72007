#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/Points.h"

class FlagTable;

// Which open window the preview shows.
enum PreviewSourceKind : int {
  kPointDialogPreview = 0,   // TForm5
  kLineDialogPreview = 1,    // TForm6
  kFigurePreview = 2,        // TForm9, plane-figure constructor
  kSolidPreview = 3,         // TForm10, solid constructor
  kTransformPreview = 4,     // TForm17, transformation of points
};

// A segment of the transformation's preview: an end of 0 or more is a place of the
// preview's points, an end below 0 the model's point -1 - end where it stands.
struct PreviewSegment {
  std::int32_t from = 0;
  std::int32_t to = 0;
};

// What the open dialog shows in the image, read afresh at every rebuild: the texts of
// its edits as they stand, and for the constructors their kind and local vertices.
// The builder checks every field itself; a field that fails only hides the preview.
struct PreviewInput {
  // edits[n] is the text of the dialog's EditN:
  //   point dialog: 1, 2, 3 X, Y, Z; 4 colour name;
  //   line dialog: 2, 3 the two point numbers; 4 colour name;
  //   plane-figure constructor: 1, 2 sizes; 3, 4, 5 angles; 6 colour; 7, 8, 9 centre;
  //   solid constructor: 1 .. 4 sizes and counts; 5, 6, 7 angles; 8 colour; 9, 10, 11 centre.
  static constexpr int kEditCount = 12;
  std::array<std::string_view, kEditCount> edits{};

  // The model's point flags: the line dialog joins points in use only.
  const FlagTable* pointUsed = nullptr;

  // Constructors: the figure or solid kind (FigurePreviewKind, SolidPreviewKind) and
  // the shape's vertices in its own coordinates (FigureVertices, SolidVertices).
  int kind = 0;
  const TPoint3D* vertices = nullptr;
  int vertexCount = 0;

  // The transformation window: the places its points would take and the segments
  // between them, empty while a field fails its check.
  std::span<const TPoint3D> places;
  std::span<const PreviewSegment> segments;
};

// The preview's working arrays, of fixed capacity and cleared at every rebuild: the
// constructors' vertices placed and projected, and the point dialog's one point.
struct PreviewPoints {
  static constexpr int kVertexCapacity = 200;
  std::array<TPoint3D, kVertexCapacity> ModelVertices{};
  std::array<TPoint2D, kVertexCapacity> ScreenVertices{};
  TPoint3D ModelPoint{};
  TPoint2D ScreenPoint{};

  void Clear() {
    ModelVertices.fill({});
    ScreenVertices.fill({});
    ModelPoint = {};
    ScreenPoint = {};
  }
};
