#pragma once
// Drawing the grouped sub-projects: each file a group entry names is read as it is
// on disk, placed by its entry and drawn over what is on the image. The object
// image and the demonstration share this; each turns and projects the placed points
// its own way.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/ItemList.h"
#include "base/Points.h"
#include "geometry/ImageView.h"
#include "geometry/PixelPoint.h"
#include "project/GroupEntry.h"
#include "project/SubProjectFile.h"
#include "toolkit/Bitmap.h"

// Turns and projects the points of a sub-project once its entry has placed them:
// screen[i] becomes the screen point of placed[i], for every i. The placed points
// may be changed in place.
using ProjectPlacedPoints = std::function<void(std::span<TPoint3D> placed, std::span<TPoint2D> screen)>;

// The caller's working arrays, used from index 0: the placed points, their screen
// points and their pixels. They must hold the sub-project's points (20001 entries
// hold any), else nothing is drawn.
struct SubProjectWork {
  std::span<TPoint3D> placed;
  std::span<TPoint2D> screen;
  std::span<PixelPoint> pixels;
};

// The points of a sub-project placed by its entry: turned about its origin by A, B
// and G (about X, then Y, then Z), then moved by X, Y and Z. `placed` holds them all.
void PlaceSubProject(const SubProject& subProject, const TFLType& entry, std::span<TPoint3D> placed);

// Draws a sub-project whose points `work.placed` holds, placed: they are handed to
// `project`; then, in pen width 1, the points are set as pixels of their colour when
// `showPoints` and the segments drawn over them in their colours when `showLines`.
// With a look the colours are taken through it at the depths (X) `project` leaves in
// the points.
void DrawPlacedSubProject(const SubProject& subProject, const SubProjectWork& work,
                          const ProjectPlacedPoints& project, bool showPoints, bool showLines, tk::Bitmap& image,
                          const ColorLook* look = nullptr);

// Places a sub-project read by ReadSubProject by its entry and draws it.
void DrawSubProject(const SubProject& subProject, const TFLType& entry, const SubProjectWork& work,
                    const ProjectPlacedPoints& project, bool showPoints, bool showLines, tk::Bitmap& image);

// What drawing the sub-projects keeps from one drawing to the next: the readings of
// the files, kept until a file changes, and each entry's placed points, kept until
// its reading or its values change. A warm drawing allocates nothing.
struct SubProjectBuffers {
  struct Placed {
    std::uint64_t reading = 0;  // KeptSubProjects::Reading::serial, 0 for none
    std::array<std::int32_t, 6> values{};
    std::vector<TPoint3D> points;
  };
  TFLType entry;
  KeptSubProjects files;
  std::vector<Placed> placed;  // by entry
};

// Every entry of the group list in list order: parses it, reads its file as it is
// on disk now and hands the sub-project with its entry to `use`. An entry that cannot
// be drawn (its values are not whole numbers, its file is missing, is no project or
// is damaged) sets its message through `setStatus` and is passed over; the next
// entries follow.
void ForEachGroupedProject(const ItemList& groups, SubProjectBuffers& buffers,
                           const std::function<void(const std::string&)>& setStatus,
                           const std::function<void(const SubProject&, const TFLType&)>& use);

// Every entry of the group list, drawn as DrawSubProject draws it (ForEachGroupedProject).
void DrawGroupedProjects(const ItemList& groups, SubProjectBuffers& buffers, const SubProjectWork& work,
                         const ProjectPlacedPoints& project, bool showPoints, bool showLines, tk::Bitmap& image,
                         const std::function<void(const std::string&)>& setStatus, const ColorLook* look = nullptr);
