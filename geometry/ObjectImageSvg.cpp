// The object image as SVG vectors: what RebuildObject draws, in its order, with the
// projected positions as they are, unrounded.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ShortestNumber.h"
#include "geometry/M3D.h"
#include "geometry/ModelDrawing.h"
#include "geometry/ObjectImage.h"
#include "geometry/SubProject.h"
#include "toolkit/Clipping.h"

namespace {

// A pixel of the image covers the unit square from (x, y) to (x + 1, y + 1) of the
// SVG, so a projected position, which names a pixel, lies half a unit further in.
constexpr const char* kPixelCentres = " transform=\"translate(0.5 0.5)\"";

// The text of one element, written in place and added to the document whole: the
// shapes are nearly all of a document.
class ShapeText {
 public:
  void Add(std::string_view text) {
    std::memcpy(end_, text.data(), text.size());
    end_ += text.size();
  }
  void Number(double value) { end_ = WriteShortestNumber(end_, value); }
  // A number's text written before, kShortestNumberSize characters moved at once.
  void NumberText(const char* text, std::size_t length) {
    std::memcpy(end_, text, kShortestNumberSize);
    end_ += length;
  }
  // A colour value as "#rrggbb".
  void Color(std::uint32_t value) {
    static constexpr char kHex[] = "0123456789abcdef";
    *end_++ = '#';
    for (const std::uint32_t channel : {value & 0xFFu, (value >> 8) & 0xFFu, (value >> 16) & 0xFFu}) {
      *end_++ = kHex[channel >> 4];
      *end_++ = kHex[channel & 0xFu];
    }
  }
  void AppendTo(std::string& out) const { out.append(text_, static_cast<std::size_t>(end_ - text_)); }

 private:
  // The longest, a label's text element up to its text, takes 173 with numbers of the
  // longest text.
  char text_[192];
  char* end_ = text_;
};

// The texts of the coordinates of projected points, each point's written when it is
// first asked for and then kept: most points end more than one segment.
class PositionTexts {
 public:
  // One cache line each: the points are asked for in no order.
  struct alignas(64) Texts {
    char x[kShortestNumberSize];
    char y[kShortestNumberSize];
    std::uint8_t xLength = 0;  // 0 while not written
    std::uint8_t yLength = 0;
  };

  // The points at `screen`, no texts written yet.
  void Reset(std::span<const TPoint2D> screen) {
    screen_ = screen;
    texts_.assign(screen.size(), {});
  }
  const TPoint2D& At(std::size_t point) const { return screen_[point]; }
  const Texts& Of(std::size_t point) {
    Texts& texts = texts_[point];
    if (texts.xLength == 0) {
      texts.xLength = static_cast<std::uint8_t>(WriteShortestNumber(texts.x, screen_[point].X) - texts.x);
      texts.yLength = static_cast<std::uint8_t>(WriteShortestNumber(texts.y, screen_[point].Y) - texts.y);
    }
    return texts;
  }

 private:
  std::span<const TPoint2D> screen_;
  std::vector<Texts> texts_;
};

// A document of many sub-projects in the picture may be larger than memory: handed on
// in pieces, it is held this long at most, and one element more.
constexpr std::size_t kSvgPieceSize = std::size_t{1} << 20;

class SvgWriter {
 public:
  // The document handed on to `pieces` piece by piece.
  SvgWriter(const ObjectImageBuilder::SvgPieces& pieces, int width, int height)
      : pieces_(pieces), width_(width), height_(height) {
    out_.reserve(kSvgPieceSize + 1024);
    out_ += R"(<?xml version="1.0" encoding="UTF-8"?>)"
            "\n"
            R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width=")";
    Number(width);
    out_ += R"(" height=")";
    Number(height);
    out_ += R"(" viewBox="0 0 )";
    Number(width);
    out_ += ' ';
    Number(height);
    out_ += "\">\n";
    Box(0, 0, width, height, tk::clBlack);
  }

  void End() {
    out_ += "</svg>\n";
    Pass();
  }

  // A group of lines and points at the pixels' centres.
  void BeginShapes() {
    out_ += "<g";
    out_ += kPixelCentres;
    out_ += R"( stroke-width="1">)"
            "\n";
  }
  void EndGroup() { out_ += "</g>\n"; }
  // A group put over what is drawn before it channel by channel, the brighter value
  // showing.
  void BeginLighterGroup() { out_ += "<g style=\"mix-blend-mode:lighten\">\n"; }

  // A segment between two projected points, in the part that can show. An end that
  // the cut leaves where it was is written in its point's kept texts.
  void Line(PositionTexts& points, std::size_t fromPoint, std::size_t toPoint, std::uint32_t color) {
    TPoint2D from = points.At(fromPoint), to = points.At(toPoint);
    if (!Clip(from, to)) return;
    ShapeText line;
    line.Add(R"(<line x1=")");
    End(line, points, fromPoint, from, R"(" y1=")");
    line.Add(R"(" x2=")");
    End(line, points, toPoint, to, R"(" y2=")");
    line.Add(R"(" stroke=")");
    line.Color(color);
    line.Add("\"/>\n");
    line.AppendTo(out_);
    PassWhenLong();
  }

  // A point: a square of one unit around its projected position.
  void Dot(TPoint2D at, std::uint32_t color) {
    if (!(at.X > -1 && at.X < width_ + 1 && at.Y > -1 && at.Y < height_ + 1)) return;
    ShapeText dot;
    dot.Add(R"(<rect x=")");
    dot.Number(at.X - 0.5);
    dot.Add(R"(" y=")");
    dot.Number(at.Y - 0.5);
    dot.Add(R"(" width="1" height="1" fill=")");
    dot.Color(color);
    dot.Add("\"/>\n");
    dot.AppendTo(out_);
    PassWhenLong();
  }

  // A text with its top-left corner at a pixel, on a box of the background colour,
  // as the canvas writes it.
  void Text(int left, int top, const tk::Font& font, std::string_view text) {
    const tk::TextSize size = tk::Fonts().Measure(font, text);
    Box(left, top, size.width, size.height, tk::clBlack);
    ShapeText label;
    label.Add(R"(<text x=")");
    label.Number(left);
    label.Add(R"(" y=")");
    label.Number(top + size.ascent);
    label.Add(R"(" font-family="'Courier New', 'Liberation Mono', monospace" font-size=")");
    label.Number(PixelSize(font.size));
    label.Add(R"(" fill=")");
    label.Color(font.color);
    label.Add("\">");
    label.AppendTo(out_);
    out_ += text;  // the axis labels, letters that need no escaping
    out_ += "</text>\n";
  }

 private:
  void PassWhenLong() {
    if (out_.size() >= kSvgPieceSize) Pass();
  }
  void Pass() {
    pieces_(out_);
    out_.clear();
  }

  void Box(double left, double top, double width, double height, std::uint32_t color) {
    ShapeText box;
    box.Add(R"(<rect x=")");
    box.Number(left);
    box.Add(R"(" y=")");
    box.Number(top);
    box.Add(R"(" width=")");
    box.Number(width);
    box.Add(R"(" height=")");
    box.Number(height);
    box.Add(R"(" fill=")");
    box.Color(color);
    box.Add("\"/>\n");
    box.AppendTo(out_);
  }

  // The X of a segment's end, `between` and its Y.
  static void End(ShapeText& line, PositionTexts& points, std::size_t point, TPoint2D at, std::string_view between) {
    // The same bits, the same texts (a cut to -0 at a point at 0 is not the same).
    if (std::memcmp(&at, &points.At(point), sizeof at) != 0) {
      line.Number(at.X);
      line.Add(between);
      line.Number(at.Y);
      return;
    }
    const PositionTexts::Texts& texts = points.Of(point);
    line.NumberText(texts.x, texts.xLength);
    line.Add(between);
    line.NumberText(texts.y, texts.yLength);
  }

  // The shortest text that reads back as the same double.
  void Number(double value) {
    char text[kShortestNumberSize];
    out_.append(text, WriteShortestNumber(text, value));
  }

  // Points are in pixels at 96 per inch, as the canvas takes them.
  static int PixelSize(int points) { return (points * 4 + 1) / 3; }

  // Cuts the segment to a frame one image wide around the image: what lies beyond
  // cannot show, and renderers lose precision on huge coordinates. False when
  // nothing of it is left or an end is no number.
  bool Clip(TPoint2D& from, TPoint2D& to) const {
    if (!std::isfinite(from.X) || !std::isfinite(from.Y) || !std::isfinite(to.X) || !std::isfinite(to.Y))
      return false;
    const double dx = to.X - from.X, dy = to.Y - from.Y;
    double enter = 0, leave = 1;
    if (!tk::ClipToRectangle({from.X, from.Y, to.X, to.Y}, -width_, -height_, 2.0 * width_, 2.0 * height_, enter, leave))
      return false;
    const TPoint2D start = from;
    if (leave < 1) to = {start.X + leave * dx, start.Y + leave * dy};
    if (enter > 0) from = {start.X + enter * dx, start.Y + enter * dy};
    return true;
  }

  const ObjectImageBuilder::SvgPieces& pieces_;
  std::string out_;  // the piece being written
  int width_;
  int height_;
};

}  // namespace

bool ObjectImageBuilder::WriteSvg(const ObjectImageInput& input, int width, int height, std::string& svg,
                                  const std::function<void(const std::string&)>& setStatus) {
  svg.clear();
  return WriteSvg(input, width, height, [&svg](std::string_view piece) { svg += piece; }, setStatus);
}

bool ObjectImageBuilder::WriteSvg(const ObjectImageInput& input, int width, int height, const SvgPieces& pieces,
                                  const std::function<void(const std::string&)>& setStatus) {
  if (!input.projectOpen) return false;
  if (!ReadView(input, width, height, setStatus)) return false;
  // Arrays of their own: the image's working arrays belong to its rebuilds.
  const auto drawing = std::make_unique<ModelDrawing>();
  if (input.points) drawing->ReadPoints(drawing->PointNumbers(*input.points, input.keptPoints), *input.points);
  const std::size_t count = static_cast<std::size_t>(drawing->pointCount);
  RotateXYZ(std::span(drawing->ModelPoints).first(count), view_.angleX, view_.angleY, view_.angleZ);
  const KeptLines* lineNumbers =
      input.showLines && input.lines ? &drawing->LineNumbers(*input.lines, input.keptLines) : nullptr;
  if (view_.image.depthCue) FindDepths(input, *drawing, lineNumbers);
  const bool stereo = view_.image.stereo;
  auto cued = [&](std::uint32_t named, double depth) { return Look() ? Look()->Of(named, depth) : named; };

  SvgWriter writer(pieces, width, height);
  PositionTexts positions;
  std::vector<TPoint3D> subProjectPoints;
  std::vector<TPoint2D> subProjectScreen;
  auto scene = [&] {
    if (input.axisLines) {
      std::array<TPoint2D, kAxisEnds.size()> ends;
      for (std::size_t i = 0; i < kAxisEnds.size(); ++i) ends[i] = ProjectOne(kAxisEnds[i]);
      positions.Reset(ends);
      writer.BeginShapes();
      for (std::size_t axis = 0; axis < kAxisLabels.size(); ++axis)
        writer.Line(positions, 2 * axis, 2 * axis + 1, Shown(tk::clWhite));
      writer.EndGroup();
      const tk::Font labelFont{"courier new", 12, Shown(tk::clWhite)};
      for (std::size_t axis = 0; axis < kAxisLabels.size(); ++axis) {
        const TPoint2D& positiveEnd = ends[2 * axis + 1];
        writer.Text(tk::RoundToPixel(positiveEnd.X), tk::RoundToPixel(positiveEnd.Y), labelFont, kAxisLabels[axis]);
      }
    }

    const auto& turned = drawing->ModelPoints;
    const auto& screen = drawing->ScreenPoints;
    ProjectTurned(std::span(turned).first(count), std::span(drawing->ScreenPoints).first(count));
    writer.BeginShapes();
    if (lineNumbers) {
      positions.Reset(std::span(screen).first(count));
      drawing->EachSegment(*lineNumbers, *input.lines, [&](std::size_t, std::size_t from, std::size_t to,
                                                           std::uint32_t color) {
        writer.Line(positions, from, to, cued(color, (turned[from].X + turned[to].X) / 2));
      });
    }
    if (input.showPoints) {
      for (std::size_t i = 0; i < count; ++i)
        if (drawing->PointExists[i]) writer.Dot(screen[i], cued(drawing->PointColors[i], turned[i].X));
    }

    // The sub-projects last, each with its points under its segments, in arrays of
    // their own: the base object's stay turned for the other eye.
    if (input.groups) {
      ForEachGroupedProject(*input.groups, drawing->subProjects, eye_ == ImageView::Eye::Right ? nullptr : setStatus,
                            [&](const SubProject& subProject, const TFLType& entry) {
                              const std::size_t points = subProject.points.size();
                              subProjectPoints.resize(points);
                              subProjectScreen.resize(points);
                              const std::span<TPoint3D> placed(subProjectPoints);
                              const std::span<TPoint2D> projected(subProjectScreen);
                              PlaceSubProject(subProject, entry, placed);
                              ProjectAll(placed, projected);
                              if (input.showPoints) {
                                for (std::size_t i = 0; i < points; ++i)
                                  if (subProject.points[i].exists)
                                    writer.Dot(projected[i], cued(subProject.points[i].color, placed[i].X));
                              }
                              if (input.showLines) {
                                positions.Reset(projected);
                                for (const SubProject::Segment& segment : subProject.segments) {
                                  const std::size_t from = static_cast<std::size_t>(segment.first);
                                  const std::size_t to = static_cast<std::size_t>(segment.second);
                                  writer.Line(positions, from, to,
                                              cued(segment.color, (placed[from].X + placed[to].X) / 2));
                                }
                              }
                            });
    }
    writer.EndGroup();
  };

  if (!stereo) {
    DrawFor(view_.image.eye, false);
    scene();
  } else {
    DrawFor(ImageView::Eye::Left, true);
    scene();
    // The right eye's picture over the left one, each pixel the brighter of the two in
    // each channel: the left eye's red stays, the right eye's green and blue join it.
    writer.BeginLighterGroup();
    DrawFor(ImageView::Eye::Right, true);
    scene();
    writer.EndGroup();
  }
  DrawFor(ImageView::Eye::Middle, false);
  writer.End();
  return true;
}
