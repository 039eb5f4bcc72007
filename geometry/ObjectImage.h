#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ItemList.h"
#include "base/Points.h"
#include "geometry/ImageView.h"
#include "geometry/Picking.h"
#include "geometry/Preview.h"
#include "geometry/Shapes.h"
#include "model/KeptNumbers.h"
#include "model/Selection.h"
#include "project/SubProjectFile.h"
#include "toolkit/Bitmap.h"

struct ModelDrawing;
struct VertexRuns;

// A point of the base object marked in the picture with a text beside it.
struct PointMark {
  int number = 0;
  std::string text;
  bool operator==(const PointMark&) const = default;
};

// What one rebuild of the object image reads from the main window.
struct ObjectImageInput {
  bool projectOpen = false;
  bool perspective = false;        // CheckBox1
  std::string_view distance;       // Edit4
  std::string_view angleX;         // Edit5
  std::string_view angleY;         // Edit6
  std::string_view angleZ;         // Edit7
  bool axisLines = true;           // BitBtn1's caption is "Выключить осевые линии"
  bool showPoints = true;
  bool showLines = true;
  int selectedPoint = 0;
  int selectedLine = 0;
  // The picture's selection, marked: rings around its points, its segments a pixel
  // wider. None for the pictures that are exported.
  const ItemSelection* selection = nullptr;
  const ItemList* points = nullptr;
  const ItemList* lines = nullptr;
  const ItemList* groups = nullptr;
  // The numbers kept beside `points` and `lines`; without them every item text is
  // read afresh.
  const KeptPoints* keptPoints = nullptr;
  const KeptLines* keptLines = nullptr;
  bool previewActive = false;
  int previewSource = 0;
  PreviewInput preview;  // the open dialog's fields, read while previewActive
  // Written over everything else, beside the points the picture drew.
  std::vector<PointMark> marks;
  // How the picture is looked at: scale, pan, depth cueing, stereo.
  ImageView view;
};

// The ends of the three axis lines, negative end first, and the labels written at
// their positive ends.
inline constexpr std::array<TPoint3D, 6> kAxisEnds = {
    {{-200, 0, 0}, {200, 0, 0}, {0, -200, 0}, {0, 200, 0}, {0, 0, -200}, {0, 0, 200}}};
inline constexpr std::array<const char*, 3> kAxisLabels = {"X", "Y", "Z"};
// The labels' font, in the colour of their axis.
inline constexpr const char* kAxisLabelFontName = "courier new";
inline constexpr int kAxisLabelFontSize = 12;

// Colours that no model item has, none of the twenty named ones: the rings around
// the selected points (orange, 255, 128, 0), and the transformation's preview
// (azure, 0, 128, 255).
inline constexpr tk::Color kSelectionColor = 0x0080FF;
inline constexpr tk::Color kTransformPreviewColor = 0xFF8000;

// Prepares the canvas of the object image as every drawing on it expects it: brush
// black, pen white of width 1, font "courier new" 12 in white.
void PrepareObjectImage(tk::Bitmap& image);

// Redraws the whole object image from the item texts, through the numbers kept
// beside them. The working arrays are owned by the builder, of fixed capacity.
class ObjectImageBuilder {
 public:
  // The range of point numbers 0 .. 20000; point items beyond it are not drawn.
  static constexpr int kCapacity = 20001;

  // `settleTime` is that of the kept readings of the sub-project files
  // (KeptSubProjects).
  explicit ObjectImageBuilder(std::chrono::nanoseconds settleTime = KeptSubProjects::kSettleTime);
  ~ObjectImageBuilder();
  ObjectImageBuilder(const ObjectImageBuilder&) = delete;
  ObjectImageBuilder& operator=(const ObjectImageBuilder&) = delete;

  // `setStatus` receives the status line text of a failed check. A number inside an
  // item text that is no whole number ends the rebuild with ConvertError. False when
  // nothing was drawn: no project is open or the view settings were refused.
  bool RebuildObject(const ObjectImageInput& input, tk::Bitmap& image,
                     const std::function<void(const std::string&)>& setStatus);

  // What RebuildObject would do with this input, found without drawing anything.
  enum class Outcome {
    Nothing,  // no project is open
    Refused,  // a view setting failed its check
    Fails,    // a number inside an item text is no whole number
    Draws,
  };
  // Sets the status line texts of that rebuild, but for Fails, where the rebuild
  // itself must run to fail where it fails.
  Outcome CheckObject(const ObjectImageInput& input, const tk::Bitmap& image,
                      const std::function<void(const std::string&)>& setStatus);
  // How many rebuilds have drawn the image.
  std::uint64_t Drawings() const { return drawings_; }
  // How many rebuilds have drawn the sub-projects afresh, not from the layer kept
  // of the rebuild before.
  std::uint64_t SubProjectLayerDrawings() const;
  // The picture RebuildObject draws on an image of `width` x `height`, without a
  // dialog's preview, as an SVG 1.1 document of that size: the same projection,
  // unrounded. It checks, says and fails as RebuildObject does. In
  // geometry/ObjectImageSvg.cpp.
  bool WriteSvg(const ObjectImageInput& input, int width, int height, std::string& svg,
                const std::function<void(const std::string&)>& setStatus);
  // The same document handed to `pieces` in pieces of about a megabyte, in order, as
  // it is written, so that a document larger than memory can reach its file.
  using SvgPieces = std::function<void(std::string_view)>;
  bool WriteSvg(const ObjectImageInput& input, int width, int height, const SvgPieces& pieces,
                const std::function<void(const std::string&)>& setStatus);
  // The box around what RebuildObject would draw of the model and its sub-projects
  // (the points shown and the ends of the segments shown) at scale 1 without pan, as
  // the middle eye sees it; nothing in `box` when nothing of them would be drawn. It
  // checks, says and fails as RebuildObject does.
  bool FindDrawnBox(const ObjectImageInput& input, int width, int height, std::optional<ImageView::Box>& box,
                    const std::function<void(const std::string&)>& setStatus);
  // Where the last rebuild drew the base object; empty when that rebuild stopped
  // before it had drawn the points, or after ForgetPicture.
  DrawnObject LastPicture() const;
  // The image shows something else now.
  void ForgetPicture() { drawn_ = {}; }

 private:
  struct Work;

  // The view settings of one rebuild, checked and converted.
  struct View {
    double angleX = 0;  // radians
    double angleY = 0;
    double angleZ = 0;
    bool perspective = false;
    std::int32_t distance = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    ImageView image;
    bool operator==(const View&) const = default;
  };
  // What decides the pixels of the sub-projects besides their files and entries: the
  // view, the eye they are drawn for, the depths of the cue and the two switches.
  struct SubProjectView {
    View view;
    ImageView::Eye eye = ImageView::Eye::Middle;
    DepthCue cue;
    bool showPoints = false;
    bool showLines = false;
    bool operator==(const SubProjectView&) const = default;
  };

  // The steps of a rebuild, in the order they run.
  bool ReadView(const ObjectImageInput& input, int width, int height,
                const std::function<void(const std::string&)>& setStatus);
  // Everything that follows the reading of the points, drawn for the eye `eye_`.
  void DrawScene(const ObjectImageInput& input, const KeptLines* lineNumbers, const ItemList& lines,
                 tk::Bitmap& image, const std::function<void(const std::string&)>& setStatus);
  void DrawAxes(tk::Bitmap& image);
  // The base object's points turned by the view angles in place, once for every eye.
  void TurnPoints();
  void ProjectPoints();
  // Points turned by the view angles in place and projected into `screen`: the base
  // object's and each sub-project's.
  void ProjectAll(std::span<TPoint3D> points, std::span<TPoint2D> screen) const;
  // Points turned already, projected for the eye and placed on the image.
  void ProjectTurned(std::span<const TPoint3D> points, std::span<TPoint2D> screen) const;
  TPoint2D ProjectTurned(TPoint3D point) const;
  // A turned point seen from an eye `eyeOffset` along Y from the middle one.
  TPoint2D ProjectFromEye(TPoint3D point, double eyeOffset) const;
  // The depths of what the picture draws of the model and its sub-projects, for the
  // depth cue.
  void FindDepths(const ObjectImageInput& input, const ModelDrawing& drawing, const KeptLines* lineNumbers);
  // The eye the picture is drawn for next, and the colours it is drawn in.
  void DrawFor(ImageView::Eye eye, bool stereo);
  // Through the cue and the stereo channels, when the view asks for either.
  const ColorLook* Look() const { return view_.image.depthCue || view_.image.stereo ? &look_ : nullptr; }
  tk::Color Shown(tk::Color color) const { return view_.image.stereo ? look_.Of(color) : color; }
  // The right eye's picture drawn in green and blue, the left eye's in red in `image`
  // become one.
  void CombineEyes(tk::Bitmap& image) const;
  void DrawPreview(const ObjectImageInput& input, tk::Bitmap& image);
  // The preview of each source, in geometry/Preview.cpp.
  void DrawPointPreview(const PreviewInput& preview, tk::Bitmap& image);
  void DrawLinePreview(const PreviewInput& preview, tk::Bitmap& image);
  void DrawFigurePreview(const PreviewInput& preview, tk::Bitmap& image);
  void DrawSolidPreview(const PreviewInput& preview, tk::Bitmap& image);
  void DrawTransformPreview(const PreviewInput& preview, tk::Bitmap& image);
  // Working arrays of the full capacity that nothing uses until the sub-projects
  // are drawn, last of all.
  struct SpareArrays {
    std::span<TPoint3D> model;
    std::span<TPoint2D> screen;
  };
  SpareArrays SparePoints();
  void DrawSubProjects(const ObjectImageInput& input, tk::Bitmap& image,
                       const std::function<void(const std::string&)>& setStatus);
  void DrawSelectionRings(const ObjectImageInput& input, tk::Bitmap& image) const;
  void DrawMarks(const std::vector<PointMark>& marks, tk::Bitmap& image) const;

  // One point turned by the view angles and projected.
  TPoint2D ProjectOne(TPoint3D point) const;
  // Places and projects a constructor's vertices into the preview's working arrays;
  // false when the runs reach beyond the vertices the window gave.
  bool PlaceShapeVertices(const PreviewInput& preview, const ShapePlacement& placement, const VertexRuns& runs);
  // The projected place of a point of the base object, or null when that number
  // was not read as a point in this rebuild.
  const TPoint2D* ProjectedPoint(int number) const;

  std::unique_ptr<Work> work_;
  PreviewPoints previewWork_;
  View view_;
  // The eye the scene under way is drawn for, and its colours.
  ImageView::Eye eye_ = ImageView::Eye::Middle;
  DepthCue cue_;
  ColorLook look_;
  // The right eye's picture of a stereo rebuild.
  tk::Bitmap rightEye_;
  // The view of each eye's kept layer of the sub-projects.
  std::array<std::optional<SubProjectView>, 3> subProjectViews_;
  std::uint64_t drawings_ = 0;
  // What LastPicture tells besides the working arrays.
  struct Drawn {
    bool complete = false;
    bool pointsShown = false;
    bool linesShown = false;
  };
  Drawn drawn_;
};
