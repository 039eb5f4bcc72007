#pragma once
// Drawing the grouped sub-projects: each file a group entry names is read afresh,
// placed by its entry and drawn over what is on the image. The object image and the
// demonstration share this; each turns and projects the placed points its own way.
#include <functional>
#include <span>
#include <string>

#include "geometry/M3D.h"
#include "model/ItemList.h"
#include "project/GroupEntry.h"
#include "project/SubProjectFile.h"
#include "toolkit/Bitmap.h"

// Turns and projects the points of a sub-project once its entry has placed them:
// screen[i] becomes the screen point of placed[i], for every i. The placed points
// may be changed in place.
using ProjectPlacedPoints = std::function<void(std::span<TPoint3D> placed, std::span<TPoint2D> screen)>;

// The points of a sub-project read by ReadSubProject placed by its entry: turned
// about its origin by A, B and G (about X, then Y, then Z) and moved by X, Y and Z.
// `placed` must hold the sub-project's points.
void PlaceSubProject(const SubProject& subProject, const TFLType& entry, std::span<TPoint3D> placed);

// Draws a sub-project read by ReadSubProject. Its points are turned about its
// origin by the entry's A, B and G (about X, then Y, then Z), moved by X, Y and Z
// and handed to `project`; then, in pen width 1, its points are set as pixels of
// their colour when `showPoints` and its segments drawn over them in their colours
// when `showLines`. `placed` and `screen` are the caller's working arrays; they must
// hold the sub-project's points (20001 entries hold any), else nothing is drawn.
void DrawSubProject(const SubProject& subProject, const TFLType& entry, std::span<TPoint3D> placed,
                    std::span<TPoint2D> screen, const ProjectPlacedPoints& project, bool showPoints,
                    bool showLines, tk::Bitmap& image);

// What drawing the sub-projects keeps from one drawing to the next: storage only,
// no content, so that a warm drawing allocates nothing.
struct SubProjectBuffers {
  TFLType entry;
  SubProject subProject;
};

// Every entry of the group list in list order: parses it, reads its file afresh and
// hands the sub-project with its entry to `use`. An entry that cannot be drawn (its
// values are not whole numbers, its file is missing, is no project or is damaged)
// sets its message through `setStatus` and is passed over; the next entries follow.
void ForEachGroupedProject(const ItemList& groups, SubProjectBuffers& buffers,
                           const std::function<void(const std::string&)>& setStatus,
                           const std::function<void(const SubProject&, const TFLType&)>& use);

// Every entry of the group list, drawn as DrawSubProject draws it (ForEachGroupedProject).
void DrawGroupedProjects(const ItemList& groups, SubProjectBuffers& buffers, std::span<TPoint3D> placed,
                         std::span<TPoint2D> screen, const ProjectPlacedPoints& project, bool showPoints,
                         bool showLines, tk::Bitmap& image,
                         const std::function<void(const std::string&)>& setStatus);
