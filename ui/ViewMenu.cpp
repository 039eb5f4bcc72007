// The View menu of the main window: the picture's scale and pan, the standard views
// and the cues of depth. The scale, the pan and the cues are a way of looking, like
// the display of points and lines: no change of the project, no step of the history,
// drawn at once in interpretative mode. The standard views write the angle edits as
// typing would.
#include <optional>
#include <string>

#include "ui/BaseM.h"

void TForm1::N91Click() {
  if (!ProjectOpen) return;
  const tk::Bitmap& image = Image1.Picture();
  PictureView = PictureView.Zoomed(+1, {image.Width() / 2.0, image.Height() / 2.0}, image.Width(), image.Height());
  PictureViewChanged(true);
}

void TForm1::N92Click() {
  if (!ProjectOpen) return;
  const tk::Bitmap& image = Image1.Picture();
  PictureView = PictureView.Zoomed(-1, {image.Width() / 2.0, image.Height() / 2.0}, image.Width(), image.Height());
  PictureViewChanged(true);
}

// Back to the picture's own scale, unmoved.
void TForm1::N93Click() {
  if (!ProjectOpen) return;
  PictureView.scale = 1;
  PictureView.panX = 0;
  PictureView.panY = 0;
  PictureViewChanged(true);
}

void TForm1::N94Click() {
  if (!ProjectOpen) return;
  if (FitPictureView()) PictureViewChanged(true);
}

void TForm1::N95Click() { ShowStandardView(kFrontView); }
void TForm1::N96Click() { ShowStandardView(kTopView); }
void TForm1::N97Click() { ShowStandardView(kSideView); }
void TForm1::N98Click() { ShowStandardView(kIsometricView); }

void TForm1::N99Click() {
  if (!ProjectOpen) return;
  PictureView.depthCue = !PictureView.depthCue;
  N99->SetChecked(PictureView.depthCue);
  PictureViewChanged(false);
}

void TForm1::N100Click() {
  if (!ProjectOpen) return;
  PictureView.stereo = !PictureView.stereo;
  N100->SetChecked(PictureView.stereo);
  PictureViewChanged(false);
}

void TForm1::Image1MouseWheel(int steps, int x, int y) {
  if (!ProjectOpen) return;
  const tk::Bitmap& image = Image1.Picture();
  PictureView = PictureView.Zoomed(steps, {static_cast<double>(x), static_cast<double>(y)}, image.Width(),
                                   image.Height());
  PictureViewChanged(true);
}

bool TForm1::FitPictureView() {
  const tk::Bitmap& image = Image1.Picture();
  std::optional<ImageView::Box> drawn;
  // A builder of its own: the image's builder keeps where the image shows the points.
  ObjectImageBuilder builder;
  if (!builder.FindDrawnBox(ImageInput(), image.Width(), image.Height(), drawn,
                            [this](const std::string& text) { SetStatusText(text); }))
    return false;
  PictureView = PictureView.Fitted(drawn, image.Width(), image.Height());
  return true;
}

void TForm1::ResetPictureView() {
  PictureView = {};
  N99->SetChecked(false);
  N100->SetChecked(false);
}

void TForm1::PictureViewChanged(bool tellScale) {
  if (tellScale) SetStatusText(kScaleStatus + std::to_string(PictureView.ScalePercent()) + "%");
  if (IsInterpretative()) RebuildObject();
}

// The three angles at once, each edit's change handler checking it, marking the change
// and asking for the one picture of all three.
void TForm1::ShowStandardView(const StandardView& view) {
  if (!ProjectOpen) return;
  RebuildOnce([&] {
    Edit5.SetText(view.angleX);
    Edit6.SetText(view.angleY);
    Edit7.SetText(view.angleZ);
  });
}
