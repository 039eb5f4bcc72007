/*
 * Draws the sub-projects named by a group list: each entry is parsed, its file read, its points
 * turned and moved by the entry's values, then projected and plotted. One shared loop walks the
 * list and reports entries that cannot be used; the callers either draw straight into the image,
 * hand the entry on, or keep a transparent layer that is redrawn only when its content changes.
 * Placed points are kept between calls in the buffers, by position in the list and under a common
 * limit. The work arrays are scratch space that the next entry overwrites, so an entry must be
 * drawn before another is placed.
 */
#include "geometry/SubProject.h"

#include <algorithm>

#include "geometry/M3D.h"

namespace {

// The limit holds for the sum over all entries, not for each one.
constexpr std::size_t kKeptPlacedPoints = SubProjectBuffers::kKeptPlacedBytes / sizeof(TPoint3D);

// Nothing the sub-projects draw is 0: every pixel they set is opaque.
constexpr std::uint32_t kNoPixel = 0;

// The drawing code cuts the work spans to the point count, which is undefined for a shorter span,
// so this must be checked before anything is placed or drawn.
bool Fits(const SubProject& subProject, const SubProjectWork& work) {
  const std::size_t count = subProject.points.size();
  return work.placed.size() >= count && work.screen.size() >= count && work.pixels.size() >= count;
}

// The six numbers without the file name; the serial of the reading stands for the file's content
// when kept points are compared.
EntryValues Values(const TFLType& entry) { return {entry.X, entry.Y, entry.Z, entry.A, entry.B, entry.G}; }

void Place(const SubProject& subProject, const EntryValues& values, std::span<TPoint3D> placed) {
  const auto [x, y, z, a, b, g] = values;
  const std::size_t count = subProject.points.size();
  placed = placed.first(count);
  for (std::size_t i = 0; i < count; ++i) placed[i] = subProject.points[i].position;
  // The shared sine and cosine are computed once per angle and not once per point.
  RotateXYZ(placed, DegreesToRadians(a), DegreesToRadians(b), DegreesToRadians(g));
  for (TPoint3D& point : placed) {
    point.X += x;
    point.Y += y;
    point.Z += z;
  }
}

// The entry's sub-project placed into `work.placed`: copied from the placed points
// kept for entry `e` when they belong to this reading and these values, else placed
// afresh and kept, while the points kept in all leave room for them.
void PlaceKept(const SubProject& subProject, std::uint64_t reading, const EntryValues& values, std::size_t e,
               SubProjectBuffers& buffers, const SubProjectWork& work, std::size_t& keptPoints) {
  SubProjectBuffers::Placed& placed = buffers.placed[e];
  // Even on a match the points are copied out, because projecting gets work.placed as a writable
  // span and the kept points must stay as placed.
  if (placed.reading == reading && placed.values == values) {
    std::copy(placed.points.begin(), placed.points.end(), work.placed.begin());
    return;
  }
  const std::size_t count = subProject.points.size();
  // The entry's old points leave the total before the test, so a replacement is not counted twice:
  // with 1000 kept, 300 of them here, 200 new points make 900.
  keptPoints -= placed.points.size();
  if (keptPoints + count > kKeptPlacedPoints) {
    // Dropping the old points keeps the total, already reduced above, in step with what the
    // entries hold.
    placed = {};
    Place(subProject, values, work.placed);
    return;
  }
  placed.points.resize(count);
  Place(subProject, values, placed.points);
  placed.reading = reading;
  placed.values = values;
  keptPoints += count;
  std::copy(placed.points.begin(), placed.points.end(), work.placed.begin());
}

// The placed points kept by all entries, once the entries are as many as the
// group list's.
std::size_t KeptPoints(SubProjectBuffers& buffers, std::size_t entries) {
  // PlaceKept indexes this list by entry number, so it must be sized first. A shorter group list
  // drops the points at its tail; entries that shift position no longer match and are placed
  // again.
  buffers.placed.resize(entries);
  std::size_t kept = 0;
  for (const SubProjectBuffers::Placed& placed : buffers.placed) kept += placed.points.size();
  return kept;
}

}  // namespace

// Bypasses the kept points; `placed` needs room for at least as many points as the sub-project
// has.
void PlaceSubProject(const SubProject& subProject, const TFLType& entry, std::span<TPoint3D> placed) {
  Place(subProject, Values(entry), placed);
}

// Expects work.placed to hold this sub-project's points already. `look` and `drawn` may be null:
// without a look the stored colours are used, and without a box no extent is recorded.
void DrawPlacedSubProject(const SubProject& subProject, const SubProjectWork& work,
                          const ProjectPlacedPoints& project, bool showPoints, bool showLines, tk::Bitmap& image,
                          const ColorLook* look, PixelBox* drawn) {
  if (!Fits(subProject, work)) return;
  const std::size_t count = subProject.points.size();
  const std::span<TPoint2D> screen = work.screen.first(count);
  const std::span<PixelPoint> pixels = work.pixels.first(count);
  const std::span<TPoint3D> placed = work.placed.first(count);
  // Must run before the colours are chosen, since `look` takes its X from the same span that is
  // handed over here.
  project(placed, screen);
  for (std::size_t i = 0; i < count; ++i) pixels[i] = ImagePixel(screen[i], image);
  if (drawn && (showPoints || showLines)) {
    for (std::size_t i = 0; i < count; ++i)
      if (subProject.points[i].exists) drawn->Add(pixels[i]);
  }

  image.SetPenWidth(1);
  if (showPoints) {
    for (std::size_t i = 0; i < count; ++i)
      if (subProject.points[i].exists && pixels[i].x != kOffImage)
        image.SetPixel(pixels[i].x, pixels[i].y,
                       look ? look->Of(subProject.points[i].color, placed[i].X) : subProject.points[i].color);
  }
  // Lines come after the points and so cover them where both fall on a pixel.
  if (showLines) {
    for (const SubProject::Segment& segment : subProject.segments) {
      const std::size_t from = static_cast<std::size_t>(segment.first);
      const std::size_t to = static_cast<std::size_t>(segment.second);
      // One colour serves the whole segment, taken at the middle: ends at X 10 and 30 are coloured
      // as X 20.
      image.SetPenColor(look ? look->Of(segment.color, (placed[from].X + placed[to].X) / 2) : segment.color);
      DrawSegment(image, screen[from], pixels[from], screen[to], pixels[to]);
    }
  }
}

void DrawSubProject(const SubProject& subProject, const TFLType& entry, const SubProjectWork& work,
                    const ProjectPlacedPoints& project, bool showPoints, bool showLines, tk::Bitmap& image) {
  // Checked here as well as in DrawPlacedSubProject, because placing writes to work.placed before
  // that check is reached.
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
  // An empty std::function throws when called, so a caller without a status line is allowed for
  // here.
  auto report = [&setStatus](const char* message) {
    if (setStatus) setStatus(message);
  };
  // buffers.entry is reused for each entry, so `draw` must take what it needs from it before
  // returning. The index counts skipped entries too, which keeps it in step with buffers.placed.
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
  // Runs once the whole list has been read. The layer still uses its sub-project pointers after
  // this call, so files read in this pass must survive it.
  buffers.files.ForgetUnread();
}

}  // namespace

void DrawGroupedProjects(const ItemList& groups, SubProjectBuffers& buffers, const SubProjectWork& work,
                         const ProjectPlacedPoints& project, bool showPoints, bool showLines, tk::Bitmap& image,
                         const std::function<void(const std::string&)>& setStatus, const ColorLook* look,
                         PixelBox* drawn) {
  std::size_t keptPoints = KeptPoints(buffers, static_cast<std::size_t>(groups.Count()));
  EachGroupedProject(groups, buffers, setStatus, [&](std::size_t e, const KeptSubProjects::Reading& reading) {
    const SubProject& subProject = *reading.subProject;
    // A sub-project too large for the work arrays is left out without a message.
    if (!Fits(subProject, work)) return;
    PlaceKept(subProject, reading.serial, Values(buffers.entry), e, buffers, work, keptPoints);
    DrawPlacedSubProject(subProject, work, project, showPoints, showLines, image, look, drawn);
  });
}

// Hands over the points as read, not placed; the entry passed along is valid only until the next
// one is parsed.
void ForEachGroupedProject(const ItemList& groups, SubProjectBuffers& buffers,
                           const std::function<void(const std::string&)>& setStatus,
                           const std::function<void(const SubProject&, const TFLType&)>& use) {
  EachGroupedProject(groups, buffers, setStatus, [&](std::size_t, const KeptSubProjects::Reading& reading) {
    use(*reading.subProject, buffers.entry);
  });
}

// Files are read and messages reported even when the layer can be reused. The caller must pass
// sameView as false when the projection, the look or the display of points and lines changes, as
// none of these is compared here.
void SubProjectLayer::Draw(const ItemList& groups, SubProjectBuffers& buffers, const SubProjectWork& work,
                           const ProjectPlacedPoints& project, bool sameView, bool showPoints, bool showLines,
                           tk::Bitmap& image, const std::function<void(const std::string&)>& setStatus,
                           const ColorLook* look) {
  std::size_t keptPoints = KeptPoints(buffers, static_cast<std::size_t>(groups.Count()));
  entries_.clear();
  EachGroupedProject(groups, buffers, setStatus, [&](std::size_t e, const KeptSubProjects::Reading& reading) {
    if (Fits(*reading.subProject, work))
      entries_.push_back({e, reading.subProject, {reading.serial, Values(buffers.entry)}});
  });
  // The comparison follows list order, so swapping two different entries forces a redraw: the
  // later one covers the earlier. The four-iterator form also tells lists of different length
  // apart.
  const bool same = valid_ && sameView && pixels_.Width() == image.Width() && pixels_.Height() == image.Height() &&
                    std::equal(kept_.begin(), kept_.end(), entries_.begin(), entries_.end(),
                               [](const Placed& kept, const Entry& now) { return kept == now.placed; });
  if (!same) Redraw(buffers, work, project, showPoints, showLines, image, look, keptPoints);
  if (box_.Empty()) return;

  // Every row of the box: the layer's pixel where it has one, else the image's.
  const int width = image.Width();
  const int left = box_.wholeImage ? 0 : box_.left;
  // Right and bottom are inclusive, hence the last column is width - 1 and the loops run to
  // equality.
  const int right = box_.wholeImage ? width - 1 : box_.right;
  const int top = box_.wholeImage ? 0 : box_.top;
  const int bottom = box_.wholeImage ? image.Height() - 1 : box_.bottom;
  for (int y = top; y <= bottom; ++y) {
    // One offset serves both bitmaps because they have the same size by now, either found equal or
    // made so by Redraw.
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    const std::uint32_t* from = pixels_.Bits() + row;
    std::uint32_t* to = image.Bits() + row;
    for (int x = left; x <= right; ++x) to[x] = from[x] != kNoPixel ? from[x] : to[x];
  }
}

void SubProjectLayer::Redraw(SubProjectBuffers& buffers, const SubProjectWork& work,
                             const ProjectPlacedPoints& project, bool showPoints, bool showLines,
                             const tk::Bitmap& image, const ColorLook* look, std::size_t& keptPoints) {
  ++drawings_;
  // Stays false until the last entry is drawn, so an exception on the way makes the next Draw
  // start over.
  valid_ = false;
  // Only the box of the last layer holds pixels to clear.
  if (pixels_.Width() != image.Width() || pixels_.Height() != image.Height()) {
    // After a change of size the old box no longer describes the pixels, so the whole layer is
    // cleared.
    pixels_.SetSize(image.Width(), image.Height());
    box_.wholeImage = true;
  }
  const std::size_t width = static_cast<std::size_t>(pixels_.Width());
  if (box_.wholeImage)
    std::fill_n(pixels_.Bits(), width * static_cast<std::size_t>(pixels_.Height()), kNoPixel);
  else if (!box_.Empty())
    for (int y = box_.top; y <= box_.bottom; ++y) {
      std::uint32_t* row = pixels_.Bits() + static_cast<std::size_t>(y) * width;
      // The end of a fill is exclusive while the box is inclusive: left 3 and right 5 clear
      // columns 3, 4 and 5.
      std::fill(row + box_.left, row + box_.right + 1, kNoPixel);
    }
  // Reset only after clearing, which needed the old extent; the drawings below grow it anew.
  box_ = {};

  kept_.clear();
  for (const Entry& entry : entries_) {
    PlaceKept(*entry.subProject, entry.placed.reading, entry.placed.values, entry.index, buffers, work, keptPoints);
    DrawPlacedSubProject(*entry.subProject, work, project, showPoints, showLines, pixels_, look, &box_);
    // Recorded in drawing order, to be compared with the entries of the next Draw.
    kept_.push_back(entry.placed);
  }
  valid_ = true;
}
