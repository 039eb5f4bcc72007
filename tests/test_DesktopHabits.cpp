// Habits of a desktop program, through the headless host: Enter presses each
// dialog's action button, saving over an existing file asks first, every menu item
// has an access key of its own, a recording shows its mark in the screen's corner,
// and a wide constructor uses the room left of the work area on a larger screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "constructor/Constructor_3D.h"
#include "demo/Demo.h"
#include "model/Colors.h"
#include "tests/ProgramFixture.h"
#include "tests/ProjectFileTestSupport.h"
#include "toolkit/BmpWriter.h"
#include "toolkit/PngEncoder.h"
#include "ui/BaseM.h"

namespace {

class BmpForPng : public tk::PngEncoder {
 public:
  std::string Encode(const tk::Bitmap& picture) override { return tk::EncodeBmp24(picture); }
};

class DesktopHabitsTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // The recordings go into the folder Save of the current folder.
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    std::filesystem::create_directory(dir.Path() / "Save");
    tk::SetPngEncoder(&encoder);
    WriteBytes(dir.File("house.txt"), ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clred"}, {}));
    Open(dir.File("house.txt"));
  }
  void TearDown() override {
    tk::SetPngEncoder(nullptr);
    std::filesystem::current_path(previousFolder);
  }

  void Open(const std::string& path) {
    host.AnswerFileDialog = [path](tk::FileDialog&) { return std::optional<std::string>(path); };
    Choose("N3");
  }
  // The dialog of the menu item offers a name; the user chooses `path`. True when the
  // dialog closed on it.
  bool SaveAs(const std::string& item, const std::string& path) {
    closed = false;
    host.AnswerFileDialog = [this, path](tk::FileDialog& dialog) {
      const std::function<void(bool&)> check = dialog.OnCanClose;
      dialog.OnCanClose = [this, check](bool& canClose) {
        check(canClose);
        closed = canClose;
      };
      return std::optional<std::string>(path);
    };
    Choose(item);
    return closed;
  }

  static tk::Button* DefaultButton(const tk::Form& form) {
    for (tk::Control* control : form.Controls())
      if (auto* button = dynamic_cast<tk::Button*>(control); button && button->Default()) return button;
    return nullptr;
  }

  BmpForPng encoder;
  TempDir dir;
  std::filesystem::path previousFolder;
  bool closed = false;
};

// Enter with the keyboard in an edit, a check box or a list of items presses the
// window's action button; on another button, or in a sliding colour list, it
// presses nothing.
TEST_F(DesktopHabitsTest, EnterPressesTheActionButtonOfEachDialog) {
  WriteBytes(dir.File("in.obj"), "v 0 0 0\nv 1 0 0\nl 1 2\n");
  Main().GroupList.Append("house.txt| X=0| Y=0| Z=0| A=0| B=0| G=0");
  struct Case {
    const char* window;
    std::function<void()> open;
    const char* caption;
  };
  auto menu = [this](const char* item) { return [this, item] { Choose(item); }; };
  auto file = [this](const char* path, std::function<void()> open) {
    return [this, path, open] {
      host.AnswerFileDialog = [this, path](tk::FileDialog&) { return std::optional<std::string>(dir.File(path)); };
      open();
    };
  };
  const Case cases[] = {
      {"TForm5", menu("N15"), "Создать"},
      {"TForm5", menu("N18"), "Изменить"},
      {"TForm5", menu("N21"), "Удалить"},
      {"TForm6", menu("N16"), "Создать"},
      {"TForm6", menu("N19"), "Изменить"},
      {"TForm6", menu("N22"), "Удалить"},
      {"TForm9", menu("N49"), "Создать"},
      {"TForm10", menu("N61"), "Создать"},
      {"TForm12", file("house.txt", [this] { Click(Main().BitBtn6); }), "Группировать"},
      {"TForm13", [this] { Click(Main().BitBtn7); }, "Разгруппировать"},
      {"TForm7", menu("N23"), "Начать демонстрацию"},
      {"TForm14", file("in.obj", menu("N67")), "Импортировать"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.caption);
    bool shown = false;
    host.AnswerModal(c.window, [&](tk::Form& form) {
      shown = true;
      tk::Button* action = DefaultButton(form);
      ASSERT_NE(action, nullptr);
      EXPECT_EQ(action->Caption(), c.caption);
      int presses = 0;
      action->OnClick = [&] { ++presses; };
      // The sliding colour list, opened by "...".
      if (auto* more = form.Find<tk::Button>("Button1"); more && more->Caption() == "...") Click(*more);
      for (tk::Control* control : form.Controls()) {
        if (!control->Visible() || !control->Enabled()) continue;
        const bool button = dynamic_cast<tk::Button*>(control) != nullptr;
        auto* list = dynamic_cast<tk::ListBox*>(control);
        const bool colours = list && list->Items().Count() > 0 && list->Items().Get(0) == ColorLabels[0];
        const bool field = dynamic_cast<tk::Edit*>(control) || dynamic_cast<tk::CheckBox*>(control) ||
                           (list && !colours);
        if (!button && !list && !field) continue;
        SCOPED_TRACE(control->Name());
        host.SetFocus(control);
        const int before = presses;
        host.PressKey(form, tk::VK_RETURN);
        EXPECT_EQ(presses, before + (field ? 1 : 0));
      }
      EXPECT_GT(presses, 0);
    });
    c.open();
    EXPECT_TRUE(shown);
    StartProgram();
    WriteBytes(dir.File("house.txt"), ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clred"}, {}));
    Open(dir.File("house.txt"));
    Main().GroupList.Append("house.txt| X=0| Y=0| Z=0| A=0| B=0| G=0");
  }
}

// What Enter does is what the action button does: the point typed is created.
TEST_F(DesktopHabitsTest, EnterInTheNewPointDialogCreatesThePoint) {
  host.AnswerModal("TForm5", [this](tk::Form& form) {
    auto& x = Find<tk::Edit>(form, "Edit1");
    host.Replace(x, "25");
    host.PressKey(form, tk::VK_RETURN);
  });
  Choose("N15");
  EXPECT_EQ(Main().PointList.Items(), (std::vector<std::string>{"0| X=0| Y=0| Z=0| COL=clred",
                                                                "1| X=25| Y=0| Z=0| COL=clwhite"}));
}

// "Сохранить как..." and every export ask before they replace a file; "Нет" keeps
// the file as it was and the dialog open, "Да" replaces it. A new name, and a folder
// of that name, ask nothing.
TEST_F(DesktopHabitsTest, SavingOverAFileAsksFirst) {
  struct Case {
    const char* item;
    const char* typed;
    const char* existing;  // the file asked about
  };
  const Case cases[] = {
      {"N5", "other.txt", "other.txt"},
      {"N5", "other", "other.txt"},
      {"N65", "picture.png", "picture.png"},
      {"N65", "picture.svg", "picture.svg"},
      {"N66", "model.obj", "model.obj"},
      {"N66", "model", "model.obj"},
      // The materials beside the model would be replaced too.
      {"N66", "colours.obj", "colours.mtl"},
  };
  for (const Case& c : cases) {
    for (const bool yes : {false, true}) {
      SCOPED_TRACE(std::string(c.item) + " " + c.typed + (yes ? " Да" : " Нет"));
      const std::string old = "old bytes\r\n";
      WriteBytes(dir.File(c.existing), old);
      std::vector<std::string> asked;
      host.AnswerQuestion = [&](const std::string& text) {
        asked.push_back(text);
        return yes;
      };
      EXPECT_EQ(SaveAs(c.item, dir.File(c.typed)), yes);
      EXPECT_EQ(asked, std::vector<std::string>{"Файл «" + std::string(c.existing) + "» уже существует. Заменить его?"});
      EXPECT_EQ(ReadBytes(dir.File(c.existing)) == old, !yes);
      std::filesystem::remove(dir.File(c.existing));
      std::filesystem::remove(dir.File("model.obj"));
      std::filesystem::remove(dir.File("model.mtl"));
      std::filesystem::remove(dir.File("colours.obj"));
    }
  }
  int questions = 0;
  host.AnswerQuestion = [&](const std::string&) {
    ++questions;
    return false;
  };
  EXPECT_TRUE(SaveAs("N5", dir.File("new.txt")));
  EXPECT_TRUE(SaveAs("N65", dir.File("new.png")));
  EXPECT_TRUE(SaveAs("N66", dir.File("new.obj")));
  // "Сохранить" writes the project's own file without a question.
  Main().MarkChanged();
  Choose("N4");
  EXPECT_EQ(questions, 0);
  EXPECT_TRUE(Main().ProjectSaved);
}

// Each item of every menu has an access key: a letter of its caption that no other
// item of the same menu has, in either case. The captions stay as they are.
TEST_F(DesktopHabitsTest, EveryMenuItemHasAnAccessKeyOfItsOwn) {
  // Lower case for the Latin and Cyrillic letters the captions use.
  auto lower = [](std::string letter) {
    if (letter.size() == 1) return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0]))));
    if (letter == "Ё") return std::string("ё");
    auto& b = reinterpret_cast<unsigned char(&)[2]>(letter[0]);
    if (b[0] == 0xD0 && b[1] >= 0x90 && b[1] <= 0x9F) b[1] += 0x20;  // А .. П
    else if (b[0] == 0xD0 && b[1] >= 0xA0 && b[1] <= 0xAF) b[0] = 0xD1, b[1] -= 0x20;  // Р .. Я
    return letter;
  };
  std::function<void(const tk::MenuItem&)> check = [&](const tk::MenuItem& menu) {
    std::set<std::string> taken;
    for (const auto& item : menu.Items()) {
      if (item->IsSeparator()) continue;
      SCOPED_TRACE(item->Name() + " " + item->Caption());
      EXPECT_FALSE(item->AccessKey().empty());
      EXPECT_NE(item->Caption().find(item->AccessKey()), std::string::npos);
      EXPECT_EQ(item->Caption().find('&'), std::string::npos);
      EXPECT_TRUE(taken.insert(lower(item->AccessKey())).second) << "taken in " << menu.Name();
      check(*item);
    }
  };
  check(Main().MainMenu1);
  EXPECT_EQ(Main().N1->Caption(), "Файл");
  EXPECT_EQ(Main().N1->AccessKey(), "Ф");
}

// The mark shows while a recording runs, in the top right corner of the whole
// screen: beside the frame on a larger screen, over it on a 1024 x 768 one. The
// frames the recording takes are the frame image, which never holds the mark.
TEST_F(DesktopHabitsTest, RecordingShowsItsMarkInTheScreensCorner) {
  struct Case {
    int width, height;
    bool besideTheFrame;
  };
  for (const Case& c : {Case{1024, 768, false}, Case{1920, 1080, true}, Case{1024, 1000, true}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    StartProgram(c.width, c.height);
    Open(dir.File("house.txt"));
    bool checked = false;
    host.AnswerModal("TForm7", [&](tk::Form&) {
      TForm7& demo = *Form7;
      Click(demo.BitBtn1);
      ASSERT_TRUE(demo.Running());
      EXPECT_FALSE(demo.RecordingMark.Visible());
      host.PressKey(demo, tk::VK_F9);
      ASSERT_TRUE(demo.Recording());
      EXPECT_TRUE(demo.RecordingMark.Visible());
      const tk::ScreenArea screen = host.WholeScreen();
      const tk::Image& mark = demo.RecordingMark;
      EXPECT_EQ(mark.Left() + mark.Width(), screen.left + screen.width - 8);
      EXPECT_EQ(mark.Top(), screen.top + 8);
      EXPECT_EQ(mark.Width(), mark.Picture().Width());
      const bool outside = mark.Left() >= 1024 || mark.Top() + mark.Height() <= 0;
      EXPECT_EQ(outside, c.besideTheFrame);
      // Red in the mark's picture, none of its pixels in the frame it covers.
      int red = 0;
      for (int y = 0; y < mark.Picture().Height(); ++y)
        for (int x = 0; x < mark.Picture().Width(); ++x) red += mark.Picture().Pixel(x, y) == 0x0000FF;
      EXPECT_GT(red, 20);
      host.Tick(demo, TForm7::kFrameTimer);
      host.PressKey(demo, tk::VK_F9);
      EXPECT_FALSE(demo.RecordingMark.Visible());
      host.PressKey(demo, tk::VK_F9);
      host.PressKey(demo, tk::VK_ESCAPE);
      EXPECT_FALSE(demo.RecordingMark.Visible());
      checked = true;
    });
    Choose("N23");
    EXPECT_TRUE(checked);
  }
}

// A constructor wider than the room left of the picture: on a 1024 x 768 screen it
// stands at the screen's left edge over the picture, on a wide screen it ends where
// the picture begins.
TEST_F(DesktopHabitsTest, AWideConstructorUsesTheRoomLeftOfTheWorkArea) {
  for (const int width : {1024, 1920}) {
    SCOPED_TRACE(width);
    StartProgram(width, 1080 * (width > 1024) + 768 * (width == 1024));
    Open(dir.File("house.txt"));
    int left = 0, right = 0;
    host.AnswerModal("TForm10", [&](tk::Form& form) {
      left = form.Left();
      right = form.Left() + form.Width();
    });
    Choose("N61");  // the truncated pyramid, the widest
    const int pictureLeft = Main().Left() + Main().Image1.Left();
    if (width == 1024) {
      EXPECT_EQ(left, 0);
      EXPECT_GT(right, pictureLeft);
    } else {
      EXPECT_LT(left, 0);
      EXPECT_GE(left, host.WholeScreen().left);
      EXPECT_EQ(right, pictureLeft);
    }
  }
}

}  // namespace
