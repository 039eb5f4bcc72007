// The object image as SVG vectors: what RebuildObject draws, in its order, with the
// projected positions as they are, unrounded.
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "geometry/M3D.h"
#include "geometry/ModelDrawing.h"
#include "geometry/ObjectImage.h"
#include "geometry/SubProject.h"
#include "model/Colors.h"
#include "model/ItemReader.h"

namespace {

// A pixel of the image covers the unit square from (x, y) to (x + 1, y + 1) of the
// SVG, so a projected position, which names a pixel, lies half a unit further in.
constexpr const char* kPixelCentres = " transform=\"translate(0.5 0.5)\"";

class SvgWriter {
 public:
  SvgWriter(std::string& out, int width, int height) : out_(out), width_(width), height_(height) {
    out_.clear();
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

  void End() { out_ += "</svg>\n"; }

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

  // A segment from one projected position to another, in the part that can show.
  void Line(TPoint2D from, TPoint2D to, std::uint32_t color) {
    if (!Clip(from, to)) return;
    out_ += R"(<line x1=")";
    Number(from.X);
    out_ += R"(" y1=")";
    Number(from.Y);
    out_ += R"(" x2=")";
    Number(to.X);
    out_ += R"(" y2=")";
    Number(to.Y);
    out_ += R"(" stroke=")";
    Color(color);
    out_ += "\"/>\n";
  }

  // A point: a square of one unit around its projected position.
  void Dot(TPoint2D at, std::uint32_t color) {
    if (!(at.X > -1 && at.X < width_ + 1 && at.Y > -1 && at.Y < height_ + 1)) return;
    out_ += R"(<rect x=")";
    Number(at.X - 0.5);
    out_ += R"(" y=")";
    Number(at.Y - 0.5);
    out_ += R"(" width="1" height="1" fill=")";
    Color(color);
    out_ += "\"/>\n";
  }

  // A text with its top-left corner at a pixel, on a box of the background colour,
  // as the canvas writes it.
  void Text(int left, int top, const tk::Font& font, std::string_view text) {
    const tk::TextSize size = tk::Fonts().Measure(font, text);
    Box(left, top, size.width, size.height, tk::clBlack);
    out_ += R"(<text x=")";
    Number(left);
    out_ += R"(" y=")";
    Number(top + size.ascent);
    out_ += R"(" font-family="'Courier New', 'Liberation Mono', monospace" font-size=")";
    Number(PixelSize(font.size));
    out_ += R"(" fill=")";
    Color(font.color);
    out_ += "\">";
    out_ += text;  // the axis labels, letters that need no escaping
    out_ += "</text>\n";
  }

 private:
  void Box(double left, double top, double width, double height, std::uint32_t color) {
    out_ += R"(<rect x=")";
    Number(left);
    out_ += R"(" y=")";
    Number(top);
    out_ += R"(" width=")";
    Number(width);
    out_ += R"(" height=")";
    Number(height);
    out_ += R"(" fill=")";
    Color(color);
    out_ += "\"/>\n";
  }

  // The shortest text that reads back as the same double.
  void Number(double value) {
    std::array<char, 32> text;
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    out_.append(text.data(), result.ptr);
  }

  void Color(std::uint32_t value) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::uint32_t channels[] = {value & 0xFFu, (value >> 8) & 0xFFu, (value >> 16) & 0xFFu};
    out_ += '#';
    for (std::uint32_t channel : channels) {
      out_ += kHex[channel >> 4];
      out_ += kHex[channel & 0xFu];
    }
  }

  // Points are in pixels at 96 per inch, as the canvas takes them.
  static int PixelSize(int points) { return (points * 4 + 1) / 3; }

  // Cuts the segment to a frame one image wide around the image: what lies beyond
  // cannot show, and renderers lose precision on huge coordinates. False when
  // nothing of it is left or an end is no number.
  bool Clip(TPoint2D& from, TPoint2D& to) const {
    if (!std::isfinite(from.X) || !std::isfinite(from.Y) || !std::isfinite(to.X) || !std::isfinite(to.Y))
      return false;
    const double left = -width_, right = 2.0 * width_, top = -height_, bottom = 2.0 * height_;
    const double dx = to.X - from.X, dy = to.Y - from.Y;
    double enter = 0, leave = 1;
    // Liang and Barsky: each side of the frame narrows the part of the segment inside.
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
    if (!side(-dx, from.X - left) || !side(dx, right - from.X) || !side(-dy, from.Y - top) ||
        !side(dy, bottom - from.Y))
      return false;
    const TPoint2D start = from;
    if (leave < 1) to = {start.X + leave * dx, start.Y + leave * dy};
    if (enter > 0) from = {start.X + enter * dx, start.Y + enter * dy};
    return true;
  }

  std::string& out_;
  int width_;
  int height_;
};

}  // namespace

bool ObjectImageBuilder::WriteSvg(const ObjectImageInput& input, int width, int height, std::string& svg,
                                  const std::function<void(const std::string&)>& setStatus) {
  if (!input.projectOpen) return false;
  if (!ReadView(input, width, height, setStatus)) return false;
  // Arrays of their own: the image's working arrays belong to its rebuilds.
  const auto drawing = std::make_unique<ModelDrawing>();
  if (input.points) drawing->ReadPoints(drawing->PointNumbers(*input.points, input.keptPoints), *input.points);
  const std::size_t count = static_cast<std::size_t>(drawing->pointCount);
  RotateXYZ(std::span(drawing->ModelPoints).first(count), view_.angleX, view_.angleY, view_.angleZ);
  if (view_.image.depthCue) {
    const KeptLines* lineNumbers =
        input.showLines && input.lines ? &drawing->LineNumbers(*input.lines, input.keptLines) : nullptr;
    FindDepths(input, *drawing, lineNumbers);
  }
  const bool stereo = view_.image.stereo;
  auto cued = [&](std::uint32_t named, double depth) { return Look() ? Look()->Of(named, depth) : named; };

  SvgWriter writer(svg, width, height);
  std::vector<TPoint3D> subProjectPoints;
  std::vector<TPoint2D> subProjectScreen;
  auto scene = [&] {
    if (input.axisLines) {
      std::array<TPoint2D, kAxisEnds.size()> ends;
      for (std::size_t i = 0; i < kAxisEnds.size(); ++i) ends[i] = ProjectOne(kAxisEnds[i]);
      writer.BeginShapes();
      for (std::size_t axis = 0; axis < kAxisLabels.size(); ++axis)
        writer.Line(ends[2 * axis], ends[2 * axis + 1], Shown(tk::clWhite));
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
    if (input.showLines && input.lines) {
      for (const std::string& item : input.lines->Items()) {
        if (item.empty()) continue;
        const LineNumbers line = ReadLineNumbers(item);
        if (!drawing->Drawable(line.p1) || !drawing->Drawable(line.p2)) continue;
        const std::size_t from = static_cast<std::size_t>(line.p1), to = static_cast<std::size_t>(line.p2);
        writer.Line(screen[from], screen[to], cued(ColorByName(line.color), (turned[from].X + turned[to].X) / 2));
      }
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
                                for (const SubProject::Segment& segment : subProject.segments) {
                                  const std::size_t from = static_cast<std::size_t>(segment.first);
                                  const std::size_t to = static_cast<std::size_t>(segment.second);
                                  writer.Line(projected[from], projected[to],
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
