#pragma once
// A window that stays open beside the main window while the user works there (the
// measurements). The main window opens it, tells it when each user action has ended,
// offers it the points a plain click picks in the picture, and marks the points it
// names; while it is closed, it takes nothing and names none.
#include <vector>

#include "geometry/ObjectImage.h"

class ImageCompanion {
 public:
  // Shows the window beside the main window, or brings it to the front.
  virtual void Open() = 0;
  // The action may have changed the model, or closed the project.
  virtual void ActionEnded(bool projectOpen) = 0;
  virtual void PointPicked(int number) = 0;
  virtual std::vector<PointMark> PointMarks() const = 0;

 protected:
  ~ImageCompanion() = default;
};
