#include "geometry/SubProject.h"

#include <algorithm>

#include "geometry/M3D.h"

namespace {

bool Fits(const SubProject& subProject, const SubProjectWork& work) {
  const std::size_t count = subProject.points.size();
  return work.placed.size() >= count && work.screen.size() >= count && work.pixels.size() >= count;
}

std::array<std::int32_t, 6> Values(const TFLType& entry) {
  return {entry.X, entry.Y, entry.Z, entry.A, entry.B, entry.G};
}

}  // namespace

void PlaceSubProject(const SubProject& subProject, const TFLType& entry, std::span<TPoint3D> placed) {
  const std::size_t count = subProject.points.size();
  placed = placed.first(count);
  for (std::size_t i = 0; i < count; ++i) placed[i] = subProject.points[i].position;
  // The shared sine and cosine are computed once per angle and not once per point.
  RotateXYZ(placed, DegreesToRadians(entry.A), DegreesToRadians(entry.B), DegreesToRadians(entry.G));
  for (TPoint3D& point : placed) {
    point.X += entry.X;
    point.Y += entry.Y;
    point.Z += entry.Z;
  }
}

void DrawPlacedSubProject(const SubProject& subProject, const SubProjectWork& work,
                          const ProjectPlacedPoints& project, bool showPoints, bool showLines, tk::Bitmap& image,
                          const ColorLook* look) {
  if (!Fits(subProject, work)) return;
  const std::size_t count = subProject.points.size();
  const std::span<TPoint2D> screen = work.screen.first(count);
  const std::span<PixelPoint> pixels = work.pixels.first(count);
  const std::span<TPoint3D> placed = work.placed.first(count);
  project(placed, screen);
  for (std::size_t i = 0; i < count; ++i) pixels[i] = ImagePixel(screen[i], image);

  image.SetPenWidth(1);
  if (showPoints) {
    for (std::size_t i = 0; i < count; ++i)
      if (subProject.points[i].exists && pixels[i].x != kOffImage)
        image.SetPixel(pixels[i].x, pixels[i].y,
                       look ? look->Of(subProject.points[i].color, placed[i].X) : subProject.points[i].color);
  }
  if (showLines) {
    for (const SubProject::Segment& segment : subProject.segments) {
      const std::size_t from = static_cast<std::size_t>(segment.first);
      const std::size_t to = static_cast<std::size_t>(segment.second);
      image.SetPenColor(look ? look->Of(segment.color, (placed[from].X + placed[to].X) / 2) : segment.color);
      DrawSegment(image, screen[from], pixels[from], screen[to], pixels[to]);
    }
  }
}

void DrawSubProject(const SubProject& subProject, const TFLType& entry, const SubProjectWork& work,
                    const ProjectPlacedPoints& project, bool showPoints, bool showLines, tk::Bitmap& image) {
  if (!Fits(subProject, work)) return;
  PlaceSubProject(subProject, entry, work.placed);
  DrawPlacedSubProject(subProject, work, project, showPoints, showLines, image);
}

namespace {

// Each entry of the group list in list order, parsed and its file read. One that
// cannot be drawn sets its message; `draw` gets the others, with their index.
template <typename Draw>
void EachGroupedProject(const ItemList& groups, SubProjectBuffers& buffers,
                        const std::function<void(const std::string&)>& setStatus, Draw draw) {
  auto report = [&setStatus](const char* message) {
    if (setStatus) setStatus(message);
  };
  for (int e = 0; e < groups.Count(); ++e) {
    // An entry whose values are no whole numbers names no placed file.
    if (!ParseGroupEntry(groups.Get(e), buffers.entry)) {
      report(kSubProjectMissing);
      continue;
    }
    const KeptSubProjects::Reading reading = buffers.files.Read(buffers.entry.FileName);
    if (reading.status != SubProjectStatus::Ok) {
      report(SubProjectMessage(reading.status));
      continue;
    }
    draw(static_cast<std::size_t>(e), reading);
  }
  buffers.files.ForgetUnread();
}

}  // namespace

void DrawGroupedProjects(const ItemList& groups, SubProjectBuffers& buffers, const SubProjectWork& work,
                         const ProjectPlacedPoints& project, bool showPoints, bool showLines, tk::Bitmap& image,
                         const std::function<void(const std::string&)>& setStatus, const ColorLook* look) {
  buffers.placed.resize(static_cast<std::size_t>(groups.Count()));
  EachGroupedProject(groups, buffers, setStatus, [&](std::size_t e, const KeptSubProjects::Reading& reading) {
    const SubProject& subProject = *reading.subProject;
    if (!Fits(subProject, work)) return;
    SubProjectBuffers::Placed& placed = buffers.placed[e];
    if (placed.reading != reading.serial || placed.values != Values(buffers.entry)) {
      placed.points.resize(subProject.points.size());
      PlaceSubProject(subProject, buffers.entry, placed.points);
      placed.reading = reading.serial;
      placed.values = Values(buffers.entry);
    }
    std::copy(placed.points.begin(), placed.points.end(), work.placed.begin());
    DrawPlacedSubProject(subProject, work, project, showPoints, showLines, image, look);
  });
}

void ForEachGroupedProject(const ItemList& groups, SubProjectBuffers& buffers,
                           const std::function<void(const std::string&)>& setStatus,
                           const std::function<void(const SubProject&, const TFLType&)>& use) {
  EachGroupedProject(groups, buffers, setStatus, [&](std::size_t, const KeptSubProjects::Reading& reading) {
    use(*reading.subProject, buffers.entry);
  });
}
