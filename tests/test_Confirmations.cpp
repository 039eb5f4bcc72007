// The exit and close confirmations, the help window and the about box.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "model/Colors.h"
#include "tests/ProgramFixture.h"
#include "tests/ProjectFileTestSupport.h"
#include "ui/About.h"
#include "ui/CloseM.h"
#include "ui/Exit.h"
#include "ui/Help.h"

namespace {

// Drives the program through a simulated host and checks when it asks before leaving or closing a
// project, and what the help window and the about box show. A test first registers its answer to a
// modal window and then triggers the action; the answer runs while that window is shown, and the
// host logs the window's name. Shown counts the entries of that log, so its results add up over a
// test. The questions turn on Main().ProjectSaved, which ChangeProject brings to false through a
// real edit. Other tests compare texts with the colour table and with the package's own files.
class ConfirmationsTest : public ProgramFixture {
 protected:
  // Makes the project unsaved the way a user does, by adding one point, so a test that starts with
  // it can expect a PointList count of 1. The fatal check returns from this helper only; the
  // calling test would go on after a failure.
  void ChangeProject() {
    NewProject();
    ApplyPoint("newpoint(1,2,3,clred)");
    ASSERT_FALSE(Main().ProjectSaved);
  }
  // While the window is shown, the user presses its button.
  void Answer(const std::string& form, const std::string& button) {
    // The lambda runs later, when the form is shown, so the button's name is captured by copy: a
    // reference could dangle once Answer has returned. For the same reason Answer has to come
    // before the action that opens the window.
    host.AnswerModal(form, [this, button](tk::Form& f) { host.Click(Find<tk::Button>(f, button)); });
  }
  long Shown(const std::string& form) { return std::count(host.ModalLog().begin(), host.ModalLog().end(), form); }
  void ExpectLeavingAsksNothing() {
    Choose("N7");
    EXPECT_TRUE(host.QuitRequested());
    // Zero over the whole log, so the question must not have come up earlier in the test either,
    // for instance during a save.
    EXPECT_EQ(Shown("TForm3"), 0);
  }
  // The ways of leaving the program.
  std::function<void()> ViaMenu() {
    // Returned as a callable instead of being run at once, so that one loop can go through the
    // ways of leaving and register an answer before each. It holds `this` and must not outlive the
    // test.
    return [this] { Choose("N7"); };
  }
  std::function<void()> ViaCloseBox() {
    return [this] { host.CloseBox(Main()); };
  }
  std::function<void()> ViaAltF4() {
    return [this] { host.ShortCut(Main(), "Alt+F4"); };
  }
};

TEST_F(ConfirmationsTest, WindowsHaveTheirCaptionsSizesAndBorders) {
  const struct {
    tk::Form* form;
    const char* caption;
    int width, height;
    bool minimize;
  } cases[] = {
      {Form3, "Orvanta - Выход", 336, 111, false},
      {Form4, "Orvanta - Закрыть", 373, 114, false},
      {Form8, "Orvanta - Справка", 600, 700, true},
      {Form2, "Orvanta - О программе...", 431, 133, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.form->Caption(), c.caption);
    EXPECT_EQ(c.form->Width(), c.width);
    EXPECT_EQ(c.form->Height(), c.height);
    EXPECT_EQ(c.form->GetBorderStyle(), tk::BorderStyle::Single);
    EXPECT_EQ(c.form->Position(), tk::FormPosition::ScreenCenter);
    EXPECT_TRUE(c.form->GetBorderIcons().systemMenu);
    EXPECT_EQ(c.form->GetBorderIcons().minimize, c.minimize);
    EXPECT_FALSE(c.form->GetBorderIcons().maximize);
  }
}

TEST_F(ConfirmationsTest, QuestionsHaveTheirTextsAndButtons) {
  EXPECT_EQ(Form3->Label1.Caption(), "Рабочий файл не сохранён. Вы действительно хотите выйти?");
  EXPECT_EQ(Form3->Label1.FontHeight(), 12);
  EXPECT_EQ(Form4->Label1.Caption(), "Рабочий файл не сохранён. Вы действительно хотите закрыть файл?");
  // The two questions number their buttons the other way round: "Да" is Button1 on Form3 but
  // Button2 on Form4. The tests below that answer by button name depend on this.
  const struct {
    tk::Form* form;
    const char* name;
    const char* caption;
    int left;
  } buttons[] = {
      {Form3, "Button1", "Да", 40},  {Form3, "Button2", "Нет", 184},
      {Form4, "Button2", "Да", 56},  {Form4, "Button1", "Нет", 208},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.form->Name() + " " + b.name);
    const tk::Button& button = Find<tk::Button>(*b.form, b.name);
    EXPECT_EQ(button.Caption(), b.caption);
    EXPECT_EQ(button.Left(), b.left);
    EXPECT_EQ(button.Top(), 40);
    EXPECT_EQ(button.Width(), 97);
    EXPECT_EQ(button.Height(), 25);
  }
  // The casts give both elements one type; with two different form classes the loop's braced list
  // could not be deduced.
  for (tk::Form* form : {static_cast<tk::Form*>(Form3), static_cast<tk::Form*>(Form4)}) {
    const tk::Label& label = Find<tk::Label>(*form, "Label1");
    EXPECT_EQ(label.Left(), 8);
    EXPECT_EQ(label.Top(), 8);
  }
}

TEST_F(ConfirmationsTest, LeavingWithoutAProjectAsksNothing) {
  ExpectLeavingAsksNothing();
}

TEST_F(ConfirmationsTest, LeavingAnUnchangedProjectAsksNothing) {
  NewProject();
  ExpectLeavingAsksNothing();
}

TEST_F(ConfirmationsTest, LeavingASavedProjectAsksNothing) {
  TempDir dir;
  ChangeProject();
  // The callback stands in for the user's choice of a file. It captures `dir` by reference, which
  // holds because `dir` lives until the end of the test.
  host.AnswerFileDialog = [&dir](tk::FileDialog&) { return dir.File("cube.txt"); };
  Choose("N4");
  // Confirms that the save took place; otherwise a question on leaving would be the right
  // behaviour and the failure below would mislead.
  ASSERT_TRUE(Main().ProjectSaved);
  ExpectLeavingAsksNothing();
}

TEST_F(ConfirmationsTest, LeavingWithUnsavedChangesAsksAndNoKeepsEverything) {
  ChangeProject();
  const std::string caption = Main().Caption();
  int asked = 0;
  // Three ways of leaving times two refusals make six rounds on the same project. Nothing is set
  // up again in between, so a round that changed the project would also spoil the ones after it.
  for (const auto& leave : {ViaMenu(), ViaCloseBox(), ViaAltF4()}) {
    // "Нет", then the question's own close box.
    for (bool pressNo : {true, false}) {
      if (pressNo)
        Answer("TForm3", "Button2");
      else
        host.AnswerModal("TForm3", nullptr);
      leave();
      ++asked;
      // The log is never emptied here, so the expected count is the running number of rounds: 1
      // after the first, 6 after the last. A way of leaving that asked twice would show at once.
      EXPECT_EQ(Shown("TForm3"), asked);
      EXPECT_FALSE(host.QuitRequested());
      EXPECT_TRUE(Main().ProjectOpen);
      EXPECT_FALSE(Main().ProjectSaved);
      EXPECT_EQ(Main().PointList.Count(), 1);
      EXPECT_EQ(Main().Caption(), caption);
    }
  }
}

TEST_F(ConfirmationsTest, LeavingWithUnsavedChangesAndYesEndsTheProgram) {
  ChangeProject();
  Answer("TForm3", "Button1");
  host.CloseBox(Main());
  EXPECT_EQ(Shown("TForm3"), 1);
  EXPECT_TRUE(host.QuitRequested());
}

TEST_F(ConfirmationsTest, ClosingWithUnsavedChangesAsksAndNoKeepsTheProject) {
  ChangeProject();
  // The second pass reuses the project that the first one refused to close, so it also shows that
  // a refusal leaves the question armed.
  for (bool pressNo : {true, false}) {
    if (pressNo)
      Answer("TForm4", "Button1");
    else
      host.AnswerModal("TForm4", nullptr);
    Choose("N6");
    EXPECT_TRUE(Main().ProjectOpen);
    EXPECT_FALSE(Main().ProjectSaved);
    EXPECT_TRUE(Main().N4->Enabled());
    EXPECT_EQ(Main().PointList.Count(), 1);
    EXPECT_EQ(Main().Caption(), "Orvanta - Noname.txt");
  }
  EXPECT_EQ(Shown("TForm4"), 2);
}

TEST_F(ConfirmationsTest, ClosingWithYesDropsTheChangesWithoutSaving) {
  TempDir dir;
  NewProject();
  host.AnswerFileDialog = [&dir](tk::FileDialog&) { return dir.File("cube.txt"); };
  Choose("N5");
  // The bytes as saved, read before the point is added. Comparing them again at the end shows that
  // closing with "Да" did not write the change.
  const std::string saved = ReadBytes(dir.File("cube.txt"));
  ApplyPoint("newpoint(1,2,3,clred)");

  Answer("TForm4", "Button2");
  Choose("N6");
  EXPECT_EQ(Shown("TForm4"), 1);
  EXPECT_FALSE(Main().ProjectOpen);
  EXPECT_TRUE(Main().ProjectSaved);
  EXPECT_EQ(Main().Caption(), "Orvanta");
  EXPECT_EQ(Main().PointList.Count(), 0);
  EXPECT_TRUE(Main().N2->Enabled());
  EXPECT_EQ(ReadBytes(dir.File("cube.txt")), saved);
  // The single entry is the dialog that named the file for the first save. Closing must not add
  // another by offering to save.
  EXPECT_EQ(host.FileDialogLog().size(), 1u);
  // Nothing is left unsaved: leaving asks nothing.
  Choose("N7");
  EXPECT_EQ(Shown("TForm3"), 0);
  EXPECT_TRUE(host.QuitRequested());
}

TEST_F(ConfirmationsTest, ClosingASavedProjectAsksNothing) {
  NewProject();
  // A new project counts as saved until it is changed, so no answer is registered here.
  Choose("N6");
  EXPECT_EQ(Shown("TForm4"), 0);
  EXPECT_FALSE(Main().ProjectOpen);
}

TEST_F(ConfirmationsTest, HelpShowsTheManual) {
  const tk::Memo& memo = Find<tk::Memo>(*Form8, "Memo1");
  EXPECT_EQ(memo.Left(), 0);
  EXPECT_EQ(memo.Top(), 0);
  EXPECT_EQ(memo.Width(), Form8->ClientWidth());
  EXPECT_EQ(memo.Height(), Form8->ClientHeight());
  EXPECT_TRUE(memo.ReadOnly());
  EXPECT_TRUE(memo.VerticalScrollBar());
  EXPECT_TRUE(memo.WordWrap());

  // The manual's 114 lines come first, as they are; what the program has beyond the
  // manual follows them.
  ASSERT_GT(memo.Lines().size(), 114u);
  const std::vector<std::string> lines(memo.Lines().begin(), memo.Lines().begin() + 114);
  EXPECT_EQ(lines[0],
            "Программа Orvanta предназначена для создания и демонстрационного показа каркасных трёхмерных ");
  EXPECT_EQ(lines[1], "объектов.");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[12], "NewPoint(X3D,Y3D,Z3D,COLOR)");
  EXPECT_EQ(lines[113], "Правильная призма - 3<=X<=50");
  // Trailing spaces are part of the manual's text, as in its first line above. Trimming the lines
  // would change this count, and dropping blank lines would change the next one.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with(' '); }), 11);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), 14);
  // Each entry has to be one bare line: splitting the text at "\n" alone would leave a "\r" at the
  // end of lines that came with both.
  for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
  // The colour lines name the colours of the colour table, in its order.
  const auto first = std::find(lines.begin(), lines.end(), "В процедуры заносятся предопределённые названия цветов:");
  // Stops the test if the heading is missing, since the loop below steps on from this position:
  // colour 0 is expected one line after the heading, colour 1 two lines after it.
  ASSERT_NE(first, lines.end());
  for (int i = 0; i < kColorCount; ++i) {
    std::string name;
    ColorNameByIndex(i, name);
    EXPECT_EQ(*(first + 1 + i), std::string(ColorLabels[static_cast<std::size_t>(i)]) + " - " + name);
  }
}

// After the manual, a section of its own tells what the program has beyond it: each
// feature in one line, each named where the user finds it.
TEST_F(ConfirmationsTest, HelpTellsWhatTheProgramHasBeyondTheManual) {
  const std::vector<std::string>& lines = Find<tk::Memo>(*Form8, "Memo1").Lines();
  // More than 116 lines means at least one line after the blank line at 114 and the heading at
  // 115, so the section copied below is not empty.
  ASSERT_GT(lines.size(), 116u);
  EXPECT_EQ(lines[113], "Правильная призма - 3<=X<=50");
  EXPECT_EQ(lines[114], "");
  EXPECT_EQ(lines[115], "О возможностях программы сверх описанных выше.");
  const std::vector<std::string> section(lines.begin() + 116, lines.end());
  const char* const features[] = {"Ctrl+Z",      "перетаскивание левой кнопкой", "Экспорт изображения...",
                                  "Импорт из OBJ...", "F9",                       "«Запись»",
                                  "Меню «Вид»",  "Меню «Сервис»",                "Преобразование...",
                                  "F10",         "orvanta --help"};
  for (const char* feature : features) {
    SCOPED_TRACE(feature);
    // The search is by substring and wants exactly one line for each feature. Mentioning a key
    // such as F9 in a second line of the section fails the test just as leaving it out does.
    EXPECT_EQ(std::count_if(section.begin(), section.end(),
                            [&](const std::string& line) { return line.find(feature) != std::string::npos; }),
              1);
  }
  for (const std::string& line : section) EXPECT_FALSE(line.empty());
}

TEST_F(ConfirmationsTest, AboutShowsThePictureNameAndContacts) {
  const tk::Image& image = Find<tk::Image>(*Form2, "Image1");
  EXPECT_EQ(image.Left(), 8);
  EXPECT_EQ(image.Top(), 8);
  EXPECT_EQ(image.Width(), 89);
  EXPECT_EQ(image.Height(), 89);
  EXPECT_TRUE(image.Stretch());
  ASSERT_GT(image.Picture().Width(), 0);
  ASSERT_GT(image.Picture().Height(), 0);
  int lit = 0;
  // Each comparison adds 0 or 1, so `lit` ends as the number of pixels that are not black. It
  // tells a decoded picture from one that has a size but no content.
  for (int y = 0; y < image.Picture().Height(); ++y)
    for (int x = 0; x < image.Picture().Width(); ++x) lit += image.Picture().Pixel(x, y) != tk::clBlack;
  EXPECT_GT(lit, 100);

  const tk::Label& name = Find<tk::Label>(*Form2, "Label1");
  EXPECT_EQ(name.Caption(), "Программа Orvanta");
  EXPECT_EQ(name.Left(), 112);
  EXPECT_EQ(name.Top(), 8);
  // Carries the top of the previous label through the loop, so each contact has to lie strictly
  // below the one before it, starting from the program's name at 8.
  int top = name.Top();
  for (const char* contact : {"Label2", "Label3", "Label4"}) {
    SCOPED_TRACE(contact);
    const tk::Label& label = Find<tk::Label>(*Form2, contact);
    EXPECT_FALSE(label.Caption().empty());
    EXPECT_EQ(label.Left(), 112);
    EXPECT_GT(label.Top(), top);
    EXPECT_LE(label.Top() + label.Height(), Form2->ClientHeight());
    top = label.Top();
  }
}

// The about box's lines say what the package says of the program: its developers and
// their address (the package's maintainer), its copyright and its version.
TEST_F(ConfirmationsTest, AboutSaysWhatThePackageSays) {
  const std::string source = ORVANTA_SOURCE_DIR;
  // The one line of a file that starts with `key`, the rest of it.
  auto value = [](const std::string& text, const std::string& key) {
    const std::size_t at = text.find("\n" + key);
    if (at == std::string::npos) return std::string();
    const std::size_t begin = at + 1 + key.size();
    return text.substr(begin, text.find('\n', begin) - begin);
  };
  const std::string packaging = ReadBytes(source + "/packaging/CMakeLists.txt");
  const std::string maintainer = value(packaging, "set(ORVANTA_MAINTAINER \"");  // NAME <ADDRESS>")
  const std::string name = maintainer.substr(0, maintainer.find(" <"));
  // The value still carries the closing characters of the CMake line. From NAME <ADDRESS>") the
  // name is what precedes " <"; with '<' at 5 and '>' at 13 the address is the 13 - 5 - 1 = 7
  // characters from 6 on.
  const std::string address = maintainer.substr(maintainer.find('<') + 1, maintainer.find('>') - maintainer.find('<') - 1);
  const std::string copyright = value(ReadBytes(source + "/packaging/copyright"), "Copyright: ");
  const std::string project = ReadBytes(source + "/CMakeLists.txt");
  // 24 is the length of the searched text, its final space included, which puts the position on
  // the first digit of the version.
  const std::size_t version = project.find("project(Orvanta VERSION ") + 24;
  ASSERT_FALSE(name.empty());
  ASSERT_FALSE(copyright.empty());
  EXPECT_EQ(Find<tk::Label>(*Form2, "Label2").Caption(), "Разработчики: " + name);
  EXPECT_EQ(Find<tk::Label>(*Form2, "Label3").Caption(), "Почта: " + address);
  EXPECT_EQ(Find<tk::Label>(*Form2, "Label4").Caption(), "Авторские права: " + copyright);
  const tk::Label& versionLine = Find<tk::Label>(*Form2, "Label5");
  // The version ends at the next space, so the project line needs something after the number, on
  // the same line.
  EXPECT_EQ(versionLine.Caption(), "Версия " + project.substr(version, project.find(' ', version) - version));
  EXPECT_GT(versionLine.Top(), Find<tk::Label>(*Form2, "Label4").Top());
  EXPECT_LE(versionLine.Top() + versionLine.Height(), Form2->ClientHeight());
}

TEST_F(ConfirmationsTest, HelpAndAboutOpenWithOrWithoutAProjectAndChangeNothing) {
  // Both passes share one program: the second adds a project to what the first left, and starts
  // with ProjectSaved false, so a window that reset the flag would be noticed.
  for (bool withProject : {false, true}) {
    SCOPED_TRACE(withProject ? "project open" : "no project");
    if (withProject) ChangeProject();
    const bool saved = Main().ProjectSaved;
    const bool saveEnabled = Main().N4->Enabled();
    // Taken anew in each pass because the log keeps growing: the second pass starts from 1 and
    // expects 2.
    const long help = Shown("TForm8"), about = Shown("TForm2");
    Choose("N10");
    Choose("N12");
    EXPECT_EQ(Shown("TForm8"), help + 1);
    EXPECT_EQ(Shown("TForm2"), about + 1);
    EXPECT_EQ(Main().ProjectOpen, withProject);
    EXPECT_EQ(Main().ProjectSaved, saved);
    EXPECT_EQ(Main().N4->Enabled(), saveEnabled);
  }
}

}  // namespace
