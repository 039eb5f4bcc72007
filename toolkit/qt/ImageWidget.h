#pragma once
#include <QWidget>

#include "toolkit/Controls.h"

namespace tk::qt {

// Paints an image control straight from its bitmap's pixels, scaled to the widget
// when the control stretches its picture.
class ImageWidget : public QWidget {
 public:
  ImageWidget(const Image& image, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Image& image_;
};

}  // namespace tk::qt
