// Every window of the program on the Qt backend, in the real window font: each label
// shows its whole text clear of the control beside it, and each constructor is as
// wide as its rules make it with the widths that font gives.
#include <QLabel>
#include <memory>
#include <string>

#include "app/Program.h"
#include "tests/qt/QtProgramFixture.h"
#include "toolkit/LabelRoom.h"
#include "tools/WindowTour.h"
#include "ui/Measure.h"

namespace {

class QtWindowLayouts : public QtProgramFixture {
 protected:
  static void ExpectRoomForEveryLabel(tk::Form& form, QWidget* window) {
    for (const tk::CrampedLabel& label : tk::CrampedLabels(form))
      ADD_FAILURE() << label.label << " \"" << label.text << "\" ends at " << label.textRight << ", past "
                    << label.against << " at " << label.limit;
    // Labels of a font of their own too: each shows its whole text.
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (!label->isVisible()) continue;
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
    }
  }
};

TEST_F(QtWindowLayouts, EveryLabelHasRoomForItsText) {
  ExpectRoomForEveryLabel(Main(), host.Window(Main()));
  for (const WindowOpening& opening : WindowTour()) {
    SCOPED_TRACE(opening.what);
    bool shown = false;
    OnModal<QWidget>([&](QWidget* dialog) {
      shown = true;
      ExpectRoomForEveryLabel(*opening.form, dialog);
      dialog->close();
    });
    host.Run(opening.open);
    EXPECT_TRUE(shown);
  }
  // The measurements, beside the main window.
  host.Run([&] { Main().N111Click(); });
  ExpectRoomForEveryLabel(*Form15, host.Window(*Form15));
  host.Run([] { Form15->Hide(); });
}

// A constructor is as wide as its second explanation line and a margin; it stands
// with its right edge at the picture, or at the screen's left edge when it is wider.
TEST_F(QtWindowLayouts, ConstructorsAreAsWideAsTheirSecondLineGives) {
  const int pictureLeft = Main().Left() + Main().Image1.Left();
  for (const WindowOpening& opening : WindowTour()) {
    const bool figure = opening.form == Form9;
    if (!figure && opening.form != Form10) continue;
    SCOPED_TRACE(opening.what);
    const tk::Label& second = figure ? Form9->Label01 : Form10->Label01;
    OnModal<QWidget>([&](QWidget* dialog) {
      const int width = second.Left() + second.Width() + (figure ? 24 : 16);
      EXPECT_EQ(second.Width(), host.Window(*opening.form)->findChild<QLabel*>("Label01")->sizeHint().width());
      EXPECT_EQ(dialog->frameGeometry(), QRect(std::max(0, pictureLeft - width), dialog->frameGeometry().top(),
                                               width, opening.form->Height()));
      dialog->close();
    });
    host.Run(opening.open);
  }
}

}  // namespace
