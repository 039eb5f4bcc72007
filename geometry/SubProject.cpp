/*
 * Takes group entries from text to pixels: each entry is parsed, its file read, and the points
 * turned, moved, projected and drawn. ForEachGroupedProject does the reading and reports failures,
 * and DrawGroupedProjects plugs DrawSubProject into it. The buffers and both working arrays are
 * reused from one entry to the next, so their contents last for one sub-project.
 */
#include "geometry/SubProject.h"

void PlaceSubProject(const SubProject& subProject, const TFLType& entry, std::span<TPoint3D> placed) {
  const std::size_t count = subProject.points.size();
  // Cuts the array to this sub-project's points, so the turns and the move below leave the rest of
  // the working array untouched.
  placed = placed.first(count);
  for (std::size_t i = 0; i < count; ++i) placed[i] = subProject.points[i].position;
  // All points are turned about one axis before the next, so the shared sine and
  // cosine are computed once per angle and not once per point.
  const double a = DegreesToRadians(entry.A);
  const double b = DegreesToRadians(entry.B);
  const double g = DegreesToRadians(entry.G);
  RotateX(placed, a);
  RotateY(placed, b);
  RotateZ(placed, g);
  // Moving comes last; moved any earlier, the points would swing around the origin with the turns.
  for (TPoint3D& point : placed) {
    point.X += entry.X;
    point.Y += entry.Y;
    point.Z += entry.Z;
  }
}

void DrawSubProject(const SubProject& subProject, const TFLType& entry, std::span<TPoint3D> placed,
                    std::span<TPoint2D> screen, const ProjectPlacedPoints& project, bool showPoints,
                    bool showLines, tk::Bitmap& image) {
  const std::size_t count = subProject.points.size();
  // Must precede the calls to first(), which require that many entries.
  if (placed.size() < count || screen.size() < count) return;
  placed = placed.first(count);
  screen = screen.first(count);
  PlaceSubProject(subProject, entry, placed);
  // `project` may overwrite `placed`, so from here on drawing relies on `screen` alone.
  project(placed, screen);

  image.SetPenWidth(1);
  if (showPoints) {
    for (std::size_t i = 0; i < count; ++i) {
      const SubProject::Point& point = subProject.points[i];
      // Points that do not exist were still placed and projected, which keeps index i the same in
      // `points` and `screen`.
      if (!point.exists) continue;
      image.SetPixel(tk::RoundToPixel(screen[i].X), tk::RoundToPixel(screen[i].Y), point.color);
    }
  }
  if (showLines) {
    for (const SubProject::Segment& segment : subProject.segments) {
      image.SetPenColor(segment.color);
      // Segment ends index `screen` directly, so both must be from 0 to count - 1.
      const TPoint2D& from = screen[static_cast<std::size_t>(segment.first)];
      const TPoint2D& to = screen[static_cast<std::size_t>(segment.second)];
      image.MoveTo(from.X, from.Y);
      image.LineTo(to.X, to.Y);
    }
  }
}

void ForEachGroupedProject(const ItemList& groups, SubProjectBuffers& buffers,
                           const std::function<void(const std::string&)>& setStatus,
                           const std::function<void(const SubProject&, const TFLType&)>& use) {
  // An empty setStatus is allowed and mutes the messages; `use` has no such check and must be
  // callable.
  auto report = [&setStatus](const char* message) {
    if (setStatus) setStatus(message);
  };
  for (const std::string& text : groups.Items()) {
    // An entry whose values are no whole numbers names no placed file.
    if (!ParseGroupEntry(text, buffers.entry)) {
      report(kSubProjectMissing);
      continue;
    }
    const SubProjectStatus status = ReadSubProject(buffers.entry.FileName, buffers.subProject);
    if (status != SubProjectStatus::Ok) {
      report(SubProjectMessage(status));
      continue;
    }
    // Both references point into `buffers`, which the next entry overwrites, so `use` must copy
    // whatever it wants to keep.
    use(buffers.subProject, buffers.entry);
  }
}

void DrawGroupedProjects(const ItemList& groups, SubProjectBuffers& buffers, std::span<TPoint3D> placed,
                         std::span<TPoint2D> screen, const ProjectPlacedPoints& project, bool showPoints,
                         bool showLines, tk::Bitmap& image,
                         const std::function<void(const std::string&)>& setStatus) {
  ForEachGroupedProject(groups, buffers, setStatus, [&](const SubProject& subProject, const TFLType& entry) {
    DrawSubProject(subProject, entry, placed, screen, project, showPoints, showLines, image);
  });
}
