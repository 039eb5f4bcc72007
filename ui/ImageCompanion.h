#pragma once
// A window that stays open beside the main window while the user works there (the
// measurements). The main window tells it when each user action has ended, offers it
// the points a plain click picks in the picture, and marks the points it names.
#include <vector>

#include "geometry/ObjectImage.h"

class ImageCompanion {
 public:
  virtual ~ImageCompanion() = default;
  // The action may have changed the model, or closed the project.
  virtual void ActionEnded() = 0;
  virtual void PointPicked(int number) = 0;
  virtual std::vector<PointMark> PointMarks() const = 0;
};
