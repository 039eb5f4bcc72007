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
// the points. `drawn`, when given, takes in the pixels of the points, and so the box
// of all that was drawn.
void DrawPlacedSubProject(const SubProject& subProject, const SubProjectWork& work,
                          const ProjectPlacedPoints& project, bool showPoints, bool showLines, tk::Bitmap& image,
                          const ColorLook* look = nullptr, PixelBox* drawn = nullptr);

// Places a sub-project read by ReadSubProject by its entry and draws it.
void DrawSubProject(const SubProject& subProject, const TFLType& entry, const SubProjectWork& work,
                    const ProjectPlacedPoints& project, bool showPoints, bool showLines, tk::Bitmap& image);

// The six values of a group entry that place its sub-project: X, Y, Z, A, B, G.
using EntryValues = std::array<std::int32_t, 6>;

// What drawing the sub-projects keeps from one drawing to the next: the readings of
// the files, kept until a file changes, and each entry's placed points, kept until
// its reading or its values change. The placed points kept stay below
// kKeptPlacedBytes in all: the entries beyond are placed again at every drawing, so
// that a thousand entries naming one large file cost no more memory than a few. A
// warm drawing allocates nothing.
struct SubProjectBuffers {
  static constexpr std::size_t kKeptPlacedBytes = std::size_t{64} << 20;
  struct Placed {
    std::uint64_t reading = 0;  // KeptSubProjects::Reading::serial, 0 for none
    EntryValues values{};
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
// `drawn`, when given, takes in the box of what was drawn.
void DrawGroupedProjects(const ItemList& groups, SubProjectBuffers& buffers, const SubProjectWork& work,
                         const ProjectPlacedPoints& project, bool showPoints, bool showLines, tk::Bitmap& image,
                         const std::function<void(const std::string&)>& setStatus, const ColorLook* look = nullptr,
                         PixelBox* drawn = nullptr);

// The pixels the grouped sub-projects set in the last picture, kept as a layer to
// put over the next one: the sub-projects are drawn last and only set pixels, so the
// layer gives the same picture as drawing them again. It is drawn again when the
// caller's view differs, or when the entries no longer place the same readings of
// their files in the same way; the files are still looked at on every drawing.
class SubProjectLayer {
 public:
  // Draws the sub-projects of `groups` over `image` as DrawGroupedProjects does.
  // `sameView` tells that everything else that decides their pixels (the view, the
  // image's size, the two switches, the look) is as it was at the last drawing.
  void Draw(const ItemList& groups, SubProjectBuffers& buffers, const SubProjectWork& work,
            const ProjectPlacedPoints& project, bool sameView, bool showPoints, bool showLines, tk::Bitmap& image,
            const std::function<void(const std::string&)>& setStatus, const ColorLook* look = nullptr);
  // How many times the layer was drawn afresh.
  std::uint64_t Drawings() const { return drawings_; }

 private:
  // A sub-project as an entry places it.
  struct Placed {
    std::uint64_t reading = 0;
    EntryValues values{};
    bool operator==(const Placed&) const = default;
  };
  struct Entry {
    std::size_t index;
    const SubProject* subProject;
    Placed placed;
  };
  void Redraw(SubProjectBuffers& buffers, const SubProjectWork& work, const ProjectPlacedPoints& project,
              bool showPoints, bool showLines, const tk::Bitmap& image, const ColorLook* look,
              std::size_t& keptPoints);

  // The entries of the kept layer, and those of this drawing.
  std::vector<Placed> kept_;
  std::vector<Entry> entries_;
  bool valid_ = false;
  // The layer: 0 where no sub-project sets a pixel, and the box outside which it is
  // all 0.
  tk::Bitmap pixels_;
  PixelBox box_;
  std::uint64_t drawings_ = 0;
};
