// Grouping and ungrouping driven as a user drives them: the two buttons of the main
// window, the file dialog, the placement dialog and the ungrouping dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/AddProj.h"
#include "ui/DelProj.h"
#include "project/ProjectFile.h"
#include "tests/ProgramFixture.h"
#include "tests/ProjectFileTestSupport.h"

namespace {

constexpr const char* kFilter = "Текстовый файл (*.txt)|*.txt|Любой файл (*.*)|*.*";
constexpr const char* kGrouped = "Группировка проекта произошла успешно";
constexpr const char* kUngrouped = "Разгруппировка проекта произошла успешно";
constexpr const char* kMessage19 =
    "Ошибка19: путь к присоединённому файлу указан неверно. Продолжение построения объекта...";
constexpr const char* kMessage20 = "Ошибка20: загрузка файла невозможна";

using Values = std::array<std::string, 6>;
// The six texts stand in the order X, Y, Z, A, B, G, the order of the fields in a stored entry and
// of the placement dialog's edits Edit1 to Edit6.
const Values kZero = {"0", "0", "0", "0", "0", "0"};

// Group and Ungroup first set the answers the dialogs will get and then press the main window's
// button, since the dialogs open and close within that click. What a dialog showed or returned is
// copied into the fields below while it is still there, so the tests can look at it afterwards. A
// field keeps its last value when a later click opens no dialog.
class GroupingTest : public ProgramFixture {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    WriteBytes(dir.File(name), bytes);
    return dir.File(name);
  }
  // A sub-project file with one point and these entries of its own.
  std::string WriteProject(const std::string& name, const std::vector<std::string>& groups = {}) {
    return Write(name, ProjectFileBytes({"0| X=10| Y=0| Z=0| COL=clred"}, {}, groups));
  }

  // The user presses "Группировать проект", chooses `path` and, in the placement
  // dialog, types `values` and presses "Группировать".
  void Group(const std::string& path, const Values& values = kZero) {
    // The path is captured by value because this answer stays in place after Group returns; a
    // later press of the button without a new answer chooses the same file again.
    host.AnswerFileDialog = [path](tk::FileDialog&) { return std::optional<std::string>(path); };
    host.AnswerModal("TForm12", [this, values](tk::Form& form) {
      TForm12& dialog = static_cast<TForm12&>(form);
      std::array<tk::Edit*, 6> edits = {&dialog.Edit1, &dialog.Edit2, &dialog.Edit3,
                                        &dialog.Edit4, &dialog.Edit5, &dialog.Edit6};
      // Position i of the values goes to edit i, so a change in the order of the edits above would
      // swap coordinates and angles in the tests' entries.
      for (std::size_t i = 0; i < edits.size(); ++i) Retype(*edits[i], values[i]);
      Click(dialog.Button1);
      placementResult = dialog.GetModalResult();
    });
    Click(Main().BitBtn6);
  }
  // Counts over the whole log, not since the last click. A test in which the dialog may have been
  // shown before must compare with a count taken earlier.
  int PlacementShown() { return static_cast<int>(std::count(host.ModalLog().begin(), host.ModalLog().end(), "TForm12")); }

  // The user presses "Разгруппировать проект", selects line `index` (none for -1)
  // and presses "Разгруппировать".
  void Ungroup(int index) {
    host.AnswerModal("TForm13", [this, index](tk::Form& form) {
      TForm13& dialog = static_cast<TForm13&>(form);
      // Copied before the button is pressed, so this is the list as the user found it, with the
      // chosen entry still in it.
      shownEntries = dialog.ListBox1.Items().Items();
      // With -1 no line is clicked, and the button is pressed on a list without a selection.
      if (index >= 0) host.MouseDown(dialog.ListBox1, index);
      Click(dialog.Button1);
      ungroupResult = dialog.GetModalResult();
    });
    Click(Main().BitBtn7);
  }

  // Returns a copy, so a list taken before an ungrouping can be compared with the one after it.
  std::vector<std::string> Groups() { return Main().GroupList.Items(); }

  TempDir dir;
  tk::ModalResult placementResult = tk::mrNone;
  tk::ModalResult ungroupResult = tk::mrNone;
  std::vector<std::string> shownEntries;
};

TEST_F(GroupingTest, AddsTheEntryAndTheFilesOwnEntriesMovedByTheValues) {
  NewProject();
  const std::string file = WriteProject("house.txt", {"D:\\p\\cube.txt| X=1| Y=2| Z=3| A=0| B=45| G=0"});
  Group(file, {"10", "0", "-5", "90", "0", "0"});

  // The file's own entry comes first and holds the typed values. The copied one holds sums field
  // by field: X 10 + 1 = 11, Z -5 + 3 = -2, A 90 + 0 = 90, B 0 + 45 = 45. Its path is kept as
  // written.
  EXPECT_EQ(Groups(), (std::vector<std::string>{file + "| X=10| Y=0| Z=-5| A=90| B=0| G=0",
                                                "D:\\p\\cube.txt| X=11| Y=2| Z=-2| A=90| B=45| G=0"}));
  EXPECT_EQ(placementResult, tk::mrOk);
  EXPECT_FALSE(Main().ProjectSaved);
  EXPECT_TRUE(Main().N4->Enabled());
  // The copied entry names a file that is not there; the last word is the grouping's.
  EXPECT_EQ(Status(), kGrouped);
  ASSERT_EQ(host.FileDialogLog().size(), 1u);
  EXPECT_EQ(host.FileDialogLog()[0].name, "OpenDialog2");
  EXPECT_EQ(host.FileDialogLog()[0].title, "Orvanta - Группировать проект...");
  EXPECT_EQ(host.FileDialogLog()[0].filter, kFilter);
  EXPECT_EQ(host.FileDialogLog()[0].initialDir, ProjectDialogFolder());
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(GroupingTest, KeepsTheTypedTextsAndSumsInDecimal) {
  // The file's own entry keeps each text as typed, blanks, signs and hexadecimal included, while
  // the copied entries get decimal sums: $ff is 255, and with 1 gives 256; 0x10 is 16 and gives
  // 17. Angles are not brought back into one turn (360 + 6 stays 366), and two entries with the
  // same path both stay. Past the 32-bit range, 2147483647 + 1 becomes -2147483648.
  const struct {
    const char* name;
    Values values;
    std::vector<std::string> ownEntries;
    std::vector<std::string> expected;  // after the file's own entry
    // Only the tail of the file's own entry, as its path lies in the temporary folder and is put
    // in front when the case runs.
    std::string ownEntryValues;
  } cases[] = {
      {"no entries of its own", kZero, {}, {}, "| X=0| Y=0| Z=0| A=0| B=0| G=0"},
      {"texts as typed", {" 7", "+5", "$ff", "0x10", "-0", " -3"}, {"/a.txt| X=1| Y=1| Z=1| A=1| B=1| G=1"},
       {"/a.txt| X=8| Y=6| Z=256| A=17| B=1| G=-2"}, "| X= 7| Y=+5| Z=$ff| A=0x10| B=-0| G= -3"},
      {"three entries of its own", {"1", "2", "3", "4", "5", "6"},
       {"/a.txt| X=0| Y=0| Z=0| A=0| B=0| G=0", "/b.txt| X=-1| Y=-2| Z=-3| A=-4| B=-5| G=-6",
        "/a.txt| X=$10| Y=0| Z=0| A=0| B=0| G=360"},
       {"/a.txt| X=1| Y=2| Z=3| A=4| B=5| G=6", "/b.txt| X=0| Y=0| Z=0| A=0| B=0| G=0",
        "/a.txt| X=17| Y=2| Z=3| A=4| B=5| G=366"},
       "| X=1| Y=2| Z=3| A=4| B=5| G=6"},
      {"sums wrap around in 32 bits", {"2147483647", "-2147483648", "0", "0", "0", "0"},
       {"/a.txt| X=1| Y=-1| Z=0| A=0| B=0| G=0"}, {"/a.txt| X=-2147483648| Y=2147483647| Z=0| A=0| B=0| G=0"},
       "| X=2147483647| Y=-2147483648| Z=0| A=0| B=0| G=0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole list is compared below, not just what was added, so each case needs a start
    // without entries from the case before.
    StartProgram();
    NewProject();
    const std::string file = WriteProject("sub.txt", c.ownEntries);
    Group(file, c.values);
    std::vector<std::string> expected = {file + c.ownEntryValues};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(Groups(), expected);
  }
}

// There are two kinds of refusal, both before the placement dialog appears: a file that is missing
// or has no exact header is passed over silently, while a path that cannot be stored brings up a
// message box.
TEST_F(GroupingTest, RefusesWithoutAChangeWhatCannotBeGrouped) {
  const std::string good = WriteProject("good.txt");
  std::string withBlank = ReadBytes(good);
  // The first line end closes the header, so this puts a single blank after the header and leaves
  // the rest of the file as it was.
  withBlank.insert(withBlank.find("\r\n"), 1, ' ');
  std::string small = ReadBytes(good);
  small[0] = 'p';
  const struct {
    const char* name;
    std::string path;
  } silent[] = {
      {"missing file", dir.File("none.txt")},
      {"header with a blank after it", Write("blank.txt", withBlank)},
      {"header with a small first letter", Write("small.txt", small)},
      {"a folder", dir.Path().string()},
  };
  for (const auto& c : silent) {
    SCOPED_TRACE(c.name);
    StartProgram();
    NewProject();
    Group(c.path);
    EXPECT_EQ(PlacementShown(), 0);
    EXPECT_TRUE(Groups().empty());
    EXPECT_TRUE(Main().ProjectSaved);
    EXPECT_TRUE(host.Messages().empty());
    host.ClearMessages();
  }

  // A path with the field separator or a line end cannot be stored: a box says so.
  for (const std::string folder : {"a|b", "a\nb", "a\rb"}) {
    SCOPED_TRACE(folder);
    std::filesystem::create_directory(dir.File(folder));
    // The file itself is a good project and its own name is harmless; the forbidden character is
    // in the folder's name, so the check has to cover the whole path.
    const std::string unstorable = WriteProject(folder + "/sub.txt");
    StartProgram();
    // Cleared after the start, so that the one message expected below can come only from the
    // grouping.
    host.ClearMessages();
    NewProject();
    Group(unstorable);
    EXPECT_EQ(PlacementShown(), 0);
    EXPECT_TRUE(Groups().empty());
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text,
              "Путь к файлу содержит символ \"|\" или перевод строки и не может быть записан в список группировки.");
  }
}

// Such a file once ended the program: the check read it whole for its first line.
TEST_F(GroupingTest, AFileLargerThanMemoryIsRefusedUnread) {
  const std::string huge = HugeSparseProject(dir);
  SKIP_WITHOUT_HUGE_FILES(huge);
  NewProject();
  Group(huge);
  EXPECT_EQ(PlacementShown(), 0);
  EXPECT_TRUE(Groups().empty());
  EXPECT_TRUE(host.Messages().empty());
  // The copy of the file's own entries refuses it as a damaged file, should it grow
  // so large once it has passed the check.
  Main().GroupProject(huge, {"0", "0", "0", "0", "0", "0"});
  EXPECT_EQ(Status(), "Ошибка20: загрузка файла невозможна");
  EXPECT_TRUE(Groups().empty());
}

// Both logs stay empty: the buttons stop before the file dialog, not merely before the list is
// changed.
TEST_F(GroupingTest, NoProjectOpenMeansBothButtonsDoNothing) {
  const std::string file = WriteProject("sub.txt");
  Group(file);
  Ungroup(0);
  EXPECT_TRUE(host.FileDialogLog().empty());
  EXPECT_TRUE(host.ModalLog().empty());
}

TEST_F(GroupingTest, APlacementThatIsNoWholeNumberKeepsTheDialogOpen) {
  NewProject();
  const std::string file = WriteProject("sub.txt");
  std::vector<std::string> textsAfterClick;
  host.AnswerFileDialog = [file](tk::FileDialog&) { return std::optional<std::string>(file); };
  host.AnswerModal("TForm12", [&](tk::Form& form) {
    TForm12& dialog = static_cast<TForm12&>(form);
    Retype(dialog.Edit3, "abc");
    Retype(dialog.Edit6, "1.5");
    Click(dialog.Button1);
    // No result means that the click did not close the dialog. The texts are then read to show
    // that the wrong ones were left for the user to correct, not reset.
    EXPECT_EQ(dialog.GetModalResult(), tk::mrNone);
    textsAfterClick = {dialog.Edit1.Text(), dialog.Edit3.Text(), dialog.Edit6.Text()};
  });
  Click(Main().BitBtn6);
  EXPECT_EQ(textsAfterClick, (std::vector<std::string>{"0", "abc", "1.5"}));
  EXPECT_TRUE(Groups().empty());
  EXPECT_TRUE(Main().ProjectSaved);

  // Every opening starts from "0" in all six edits.
  std::vector<std::string> atOpening;
  host.AnswerModal("TForm12", [&](tk::Form& form) {
    TForm12& dialog = static_cast<TForm12&>(form);
    for (tk::Edit* edit : {&dialog.Edit1, &dialog.Edit2, &dialog.Edit3, &dialog.Edit4, &dialog.Edit5, &dialog.Edit6})
      atOpening.push_back(edit->Text());
  });
  // The file dialog still answers with the same file. The handler presses nothing this time, so
  // only the texts at opening matter: "abc" and "1.5" from the time before must be gone.
  Click(Main().BitBtn6);
  EXPECT_EQ(atOpening, std::vector<std::string>(6, "0"));
}

// The header is good in all these files, so the placement dialog is shown and confirmed before the
// damage is found. Even then nothing is added, not even the file's own entry, and the project
// still counts as saved.
TEST_F(GroupingTest, ADamagedFileAddsNothingAndSaysSo) {
  const std::string good = ProjectFileBytes({"0| X=10| Y=0| Z=0| COL=clred"}, {"0| P1=0| P2=0| COL=clred"},
                                            {"/a.txt| X=1| Y=2| Z=3| A=4| B=5| G=6"});
  // Replaces the first match only. The counts of points, segments and group entries are all 1, so
  // the cases include the start of the line that follows to pick the right one. A text that is not
  // found would make replace throw.
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"point count no number", replaced("\r\n1\r\n0| X", "\r\none\r\n0| X")},
      {"point count beyond 20001", replaced("\r\n1\r\n0| X", "\r\n20002\r\n0| X")},
      {"coordinate no whole number", replaced("X=10", "X=1e1")},
      {"segment beyond the points", replaced("P2=0", "P2=1")},
      {"ends in the segments", good.substr(0, good.find("0| P1"))},
      {"ends before the group entries", good.substr(0, good.find("/a.txt"))},
      {"group count negative", replaced("\r\n1\r\n/a.txt", "\r\n-1\r\n/a.txt")},
      {"group entry that does not parse", replaced("G=6", "G=six")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartProgram();
    NewProject();
    const int shown = PlacementShown();
    Group(Write("damaged.txt", c.bytes), {"1", "1", "1", "1", "1", "1"});
    EXPECT_EQ(PlacementShown(), shown + 1);
    EXPECT_EQ(placementResult, tk::mrOk);
    EXPECT_TRUE(Groups().empty());
    EXPECT_TRUE(Main().ProjectSaved);
    EXPECT_EQ(Status(), kMessage20);
    EXPECT_TRUE(host.Messages().empty());
  }
}

TEST_F(GroupingTest, UngroupingTakesOnlyTheChosenEntry) {
  NewProject();
  // No entries: the dialog is not shown.
  Ungroup(0);
  EXPECT_TRUE(host.ModalLog().empty());

  const std::string file = WriteProject("sub.txt", {"/a.txt| X=0| Y=0| Z=0| A=0| B=0| G=0"});
  Group(file);
  Group(WriteProject("other.txt"));
  const std::vector<std::string> three = Groups();
  ASSERT_EQ(three.size(), 3u);

  // No line selected: nothing happens and the dialog stays open.
  Ungroup(-1);
  // The list holds sub.txt, the entry copied from it, and other.txt, in that order; the indices
  // below refer to it.
  EXPECT_EQ(shownEntries, three);
  EXPECT_EQ(ungroupResult, tk::mrNone);
  EXPECT_EQ(Groups(), three);
  EXPECT_NE(Status(), kUngrouped);

  // The sub-project's own entry goes; the entry once copied from it stays.
  Ungroup(0);
  EXPECT_EQ(ungroupResult, tk::mrOk);
  EXPECT_EQ(Groups(), (std::vector<std::string>{three[1], three[2]}));
  EXPECT_FALSE(Main().ProjectSaved);
  EXPECT_TRUE(Main().N4->Enabled());
  EXPECT_EQ(Status(), kUngrouped);

  // After the first removal two entries are left. Taking index 1 before index 0 keeps both indices
  // valid.
  Ungroup(1);
  Ungroup(0);
  EXPECT_TRUE(Groups().empty());
  const std::size_t shown = host.ModalLog().size();
  Ungroup(0);
  EXPECT_EQ(host.ModalLog().size(), shown);
}

TEST_F(GroupingTest, TheUngroupingListShowsTheProjectOpenNow) {
  NewProject();
  const std::string first = WriteProject("first.txt");
  Group(first);
  // Closed without saving: "Да" in the confirmation.
  host.AnswerModal("TForm4", [this](tk::Form& form) { Click(*form.Find<tk::Button>("Button2")); });
  Choose("N6");
  // If the project were still open, the steps below would not test a list filled by a second
  // project.
  ASSERT_FALSE(Main().ProjectOpen);
  Write("base.txt", ProjectFileBytes({}, {}, {"/x.txt| X=0| Y=0| Z=0| A=0| B=0| G=0"}));
  host.AnswerFileDialog = [this](tk::FileDialog&) { return std::optional<std::string>(dir.File("base.txt")); };
  Choose("N3");
  ASSERT_EQ(Groups().size(), 1u);
  Ungroup(-1);
  EXPECT_EQ(shownEntries, (std::vector<std::string>{"/x.txt| X=0| Y=0| Z=0| A=0| B=0| G=0"}));
  // The entry read from the file names /x.txt, which is not there, so opening the project reports
  // the wrong path but keeps the entry in the list.
  EXPECT_EQ(Status(), kMessage19);
}

TEST_F(GroupingTest, TheBaseProjectsOwnFileIsDrawnByItsLastSavedState) {
  NewProject();
  ApplyPoint("newpoint(0,30,0,clred)");
  host.AnswerFileDialog = [this](tk::FileDialog&) { return std::optional<std::string>(dir.File("base.txt")); };
  Choose("N5");
  Group(dir.File("base.txt"), {"0", "0", "20", "0", "0", "0"});
  const int cx = Picture().Width() / 2;
  const int cy = Picture().Height() / 2;
  const tk::Color red = 255;
  // The saved point has Y=30 and Z=0, and the placement adds Z=20. On the picture Y runs to the
  // right and Z upwards from the centre, which gives 30 to the right and 20 up.
  EXPECT_EQ(Pixel(cx + 30, cy - 20), red);

  // The model moves on; the sub-project keeps the saved point until the next save.
  ApplyPoint("editpoint(0,0,60,0,clred)");
  EXPECT_EQ(Pixel(cx + 60, cy), red);
  EXPECT_EQ(Pixel(cx + 30, cy - 20), red);
  // The sub-project's copy would be here, at Y=60 and Z=20, if it followed the model in memory
  // instead of the saved file.
  EXPECT_EQ(Pixel(cx + 60, cy - 20), tk::clBlack);
  Choose("N4");
  // The axis lines off and on again: two rebuilds.
  Click(Main().BitBtn1);
  Click(Main().BitBtn1);
  // After the save and the rebuilds the two places have changed over: the old one is black, and
  // the copy shows the saved Y=60, still raised by 20.
  EXPECT_EQ(Pixel(cx + 30, cy - 20), tk::clBlack);
  EXPECT_EQ(Pixel(cx + 60, cy - 20), red);
}

}  // namespace
