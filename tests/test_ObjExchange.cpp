// The picture and the model out of the main window and a model in, driven as a user
// drives them: the File menu, its file dialogs and the scale dialog.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "project/ObjMaterials.h"
#include "project/ObjReader.h"
#include "project/WholeFile.h"
#include "tests/ProgramFixture.h"
#include "tests/ProjectFileTestSupport.h"
#include "toolkit/BmpReader.h"
#include "toolkit/BmpWriter.h"
#include "toolkit/Controls.h"
#include "toolkit/PngEncoder.h"
#include "ui/ObjScale.h"

namespace {

// The headless host has no PNG writer: this stand-in writes the picture as a BMP file
// so that a test can read it back pixel for pixel.
class BmpForPng : public tk::PngEncoder {
 public:
  // The bytes are BMP whatever the file is called, so the tests decode a .png with DecodeBmp.
  std::string Encode(const tk::Bitmap& picture) override { return tk::EncodeBmp24(picture); }
};

// Filter indices count from 1: PNG is 1 and SVG is 2.
constexpr const char* kPictureFilter = "Изображение PNG (*.png)|*.png|Рисунок SVG (*.svg)|*.svg";
constexpr const char* kObjFilter = "Модель Wavefront OBJ (*.obj)|*.obj|Любой файл (*.*)|*.*";

// Dialogs are answered by callbacks that run while the menu command is being carried out, so an
// answer has to be set before Choose. What a dialog offered is kept in the members below for the
// test to check afterwards.
class ObjExchangeTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // The program is given a pointer to a member of this fixture, so TearDown clears it before the
    // fixture is destroyed.
    tk::SetPngEncoder(&encoder);
  }
  void TearDown() override { tk::SetPngEncoder(nullptr); }

  // Opens a project file of these items through "Открыть...".
  void OpenProject(const std::vector<std::string>& points, const std::vector<std::string>& lines,
                   const std::vector<std::string>& groups = {}) {
    // The name cube.txt matters: the export dialogs derive the names they offer from it, such as
    // cube.png and cube.obj.
    WriteBytes(dir.File("cube.txt"), ProjectFileBytes(points, lines, groups));
    ChooseFile(dir.File("cube.txt"), "N3");
  }
  // The user chooses `path` (with the filter `filterIndex`) in the dialog the menu item opens.
  void ChooseFile(const std::string& path, const std::string& item, int filterIndex = 1) {
    // The path and the filter are captured by value because the host keeps the callback after this
    // method has returned.
    host.AnswerFileDialog = [this, path, filterIndex](tk::FileDialog& dialog) {
      // Copied before the filter is changed, so that `shown` holds the dialog as the program set
      // it up.
      shown = dialog;
      dialog.FilterIndex = filterIndex;
      return std::optional<std::string>(path);
    };
    Choose(item);
  }
  // The scale dialog: the user types the scale (nothing: keeps the offered one), sets
  // the placement (by default the file's coordinates as they are) and presses a button.
  void AnswerScale(std::optional<std::string> scale, bool confirm = true,
                   ObjPlacement placement = ObjPlacement::AsInFile) {
    host.AnswerModal("TForm14", [this, scale, confirm, placement](tk::Form& form) {
      TForm14& dialog = static_cast<TForm14&>(form);
      // The offered values are read first, since the typing and clicking below change them.
      offeredScale = dialog.Edit1.Text();
      offeredCounts = dialog.Label2.Caption();
      offeredAtOrigin = dialog.CheckBox1.Checked();
      if (scale) Retype(dialog.Edit1, *scale);
      // A click toggles the box, and the box keeps its state from one import to the next, so it is
      // clicked only when its state differs from the wanted one.
      if (dialog.CheckBox1.Checked() != (placement == ObjPlacement::AtOrigin)) Click(dialog.CheckBox1);
      Click(confirm ? dialog.Button1 : dialog.Button2);
    });
  }
  void Import(const std::string& objText, std::optional<std::string> scale = std::nullopt,
              ObjPlacement placement = ObjPlacement::AsInFile) {
    // The file and the answer to the scale dialog must both be in place before the menu item is
    // chosen, because that call runs the import to its end.
    WriteBytes(dir.File("in.obj"), objText);
    AnswerScale(scale, true, placement);
    ChooseFile(dir.File("in.obj"), "N67");
  }

  std::vector<std::string> Points() { return Main().PointList.Items(); }
  std::vector<std::string> Lines() { return Main().LineList.Items(); }
  std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& m : host.Messages()) texts.push_back(m.text);
    return texts;
  }

  BmpForPng encoder;
  TempDir dir;
  // A placeholder until the first file dialog is answered.
  tk::FileDialog shown{"none", tk::FileDialog::Kind::Open};
  std::string offeredScale, offeredCounts;
  bool offeredAtOrigin = false;
};

TEST_F(ObjExchangeTest, ExportedPictureIsTheImageWithoutTheMarksOfTheSelection) {
  // Point 0 and segment 0 are selected from the start: ringed and thick in the image.
  OpenProject({"0| X=0| Y=0| Z=0| COL=clred", "1| X=100| Y=50| Z=30| COL=clyellow"}, {"0| P1=0| P2=1| COL=cllime"});
  // A copy, because the image is drawn anew further down and the last comparison still needs the
  // one with the marks.
  const tk::Bitmap marked = Picture();
  // The name has no extension, so filter 1 makes it shot.png.
  ChooseFile(dir.File("shot"), "N65");
  EXPECT_EQ(shown.Title, "Orvanta - Экспорт изображения...");
  EXPECT_EQ(shown.Filter, kPictureFilter);
  EXPECT_EQ(shown.InitialDir, dir.Path().string());
  EXPECT_EQ(shown.FileName, "cube.png");
  const std::optional<tk::Bitmap> written = tk::DecodeBmp(ReadBytes(dir.File("shot.png")));
  ASSERT_TRUE(written);

  // With -1 nothing is selected, and the rebuilt image is what the export should have written.
  Main().SelectedPoint = -1;
  Main().SelectedLine = -1;
  Main().RebuildObject();
  const tk::Bitmap& unmarked = Picture();
  // The sizes are asserted first because the comparison below reads as many pixels from the
  // written picture as the unmarked one has.
  ASSERT_EQ(written->Width(), unmarked.Width());
  ASSERT_EQ(written->Height(), unmarked.Height());
  EXPECT_TRUE(std::equal(unmarked.Bits(), unmarked.Bits() + unmarked.Width() * unmarked.Height(), written->Bits()));
  // Shows that the marks were visible in the first place; without this the test would also pass if
  // selection drew nothing.
  EXPECT_FALSE(std::equal(marked.Bits(), marked.Bits() + marked.Width() * marked.Height(), written->Bits()));
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ObjExchangeTest, PictureKindFollowsTheNameOrElseTheChosenFilter) {
  OpenProject({"0| X=0| Y=0| Z=0| COL=clred"}, {});
  // A known extension wins over the filter in any letter case. Without one the filter's extension
  // is added, also behind an unknown one: e.jpg with filter 2 becomes e.jpg.svg.
  const struct {
    const char* typed;
    int filter;
    const char* written;
    bool svg;
  } cases[] = {
      {"a", 1, "a.png", false}, {"b", 2, "b.svg", true},   {"c.SVG", 1, "c.SVG", true},
      {"d.png", 2, "d.png", false}, {"e.jpg", 2, "e.jpg.svg", true},
  };
  int lastFilter = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ChooseFile(dir.File(c.typed), "N65", c.filter);
    const std::string bytes = ReadBytes(dir.File(c.written));
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.starts_with("<?xml"), c.svg);
    // The dialog offers a name of the kind chosen last time.
    EXPECT_EQ(shown.FileName, lastFilter == 2 ? "cube.svg" : "cube.png");
    // Updated after the check, since the offered name dates from before this round's choice. It
    // follows the filter and not the kind written: c.SVG is written as SVG under filter 1, and the
    // next dialog still offers cube.png.
    lastFilter = c.filter;
  }
}

TEST_F(ObjExchangeTest, AFailedExportWritesNothingAndSaysWhy) {
  OpenProject({"0| X=0| Y=0| Z=0| COL=clred"}, {"0| P1=0| P2=0| COL=clred"});
  ChooseFile(dir.File("no/such/folder/a.png"), "N65");
  // Asserted, because the next line reads the first message. That line compares just the
  // beginning, as the reason at the end comes from the system.
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_TRUE(MessageTexts()[0].starts_with("Не удалось сохранить файл " + dir.File("no/such/folder/a.png") + ": "));
  host.ClearMessages();
  // The OBJ file and its materials go together: a .mtl that cannot be written keeps the OBJ file out too.
  std::filesystem::create_directory(dir.Path() / "m.mtl");
  // The name m stands for the pair m.obj and m.mtl, and a folder already has the second name, so
  // that file cannot be put in place.
  ChooseFile(dir.File("m"), "N66");
  EXPECT_EQ(MessageTexts().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "m.obj"));
}

TEST_F(ObjExchangeTest, ExportedModelHoldsThePointsInUseAndTheSubProjectsAsPlaced) {
  // Written before the project is opened, because the project's sub-project entry refers to it.
  WriteBytes(dir.File("house.txt"), ProjectFileBytes({"0| X=10| Y=0| Z=0| COL=clblue"}, {}));
  // Point 0 and segment 1 are deleted entries, and segment 2 ends at the deleted point, so it is
  // not exported. Point 3 belongs to no segment and is written as a "p" statement.
  OpenProject({"", "1| X=1| Y=2| Z=3| COL=clRed", "2| X=-4| Y=5| Z=6| COL=clred", "3| X=0| Y=0| Z=0| COL=clteal"},
              {"0| P1=1| P2=2| COL=cllime", "", "2| P1=2| P2=0| COL=clred", "3| P1=2| P2=1| COL=clnavy"},
              {dir.File("house.txt") + "| X=100| Y=0| Z=0| A=0| B=0| G=90"});
  ChooseFile(dir.File("model"), "N66");
  EXPECT_EQ(shown.Title, "Orvanta - Экспорт в OBJ...");
  EXPECT_EQ(shown.Filter, kObjFilter);
  EXPECT_EQ(shown.FileName, "cube.obj");
  // The sub-project's point (10, 0, 0) is turned by 90 degrees to (0, 10, 0) and then moved by 100
  // along X, giving 100 10 0. Its vertex number is 4 because numbering runs on through all objects
  // of the file.
  EXPECT_EQ(ReadBytes(dir.File("model.obj")),
            "# Orvanta\nmtllib model.mtl\n"
            "o cube.txt\nv 1 2 3 1 0 0\nv -4 5 6 1 0 0\nv 0 0 0 0 0.501961 0.501961\n"
            "usemtl clteal\np 3\nusemtl cllime\nl 1 2\nusemtl clnavy\nl 2 1\n"
            "o house.txt\nv 100 10 0 0 0 1\nusemtl clblue\np 4\n");
  EXPECT_EQ(ReadBytes(dir.File("model.mtl")), FormatMtl());
}

// The project has no deleted entries, so the numbers survive the trip as well as the coordinates
// and colours.
TEST_F(ObjExchangeTest, ExportedAndImportedAgainTheModelIsTheSame) {
  const std::vector<std::string> points = {"0| X=0| Y=0| Z=0| COL=clred", "1| X=100| Y=-50| Z=7| COL=clmoneygreen",
                                           "2| X=3| Y=3| Z=3| COL=clcream"};
  const std::vector<std::string> lines = {"0| P1=0| P2=1| COL=clskyblue", "1| P1=1| P2=2| COL=clmedgray"};
  OpenProject(points, lines);
  ChooseFile(dir.File("round.obj"), "N66");
  Choose("N6");  // Close
  NewProject();
  // Scale 1 is typed because the offered one would enlarge the model: its largest extent is 100,
  // which gives 400 / 100 = 4.
  AnswerScale("1");
  ChooseFile(dir.File("round.obj"), "N67");
  EXPECT_EQ(Points(), points);
  EXPECT_EQ(Lines(), lines);
}

TEST_F(ObjExchangeTest, ImportAppendsAfterTheLastEntriesAsTheConstructorsDo) {
  // The second point and the only segment are deleted entries. An import does not fill such gaps:
  // new points start at 2 and new segments at 1.
  OpenProject({"0| X=0| Y=0| Z=0| COL=clred", ""}, {""});
  // Goes together with ImageRebuilt() below, which tells whether the image was drawn again after
  // this point.
  StampImage();
  // Vertex 1 becomes point 2, and the face closes with a segment from point 5 back to point 2. The
  // missing library does no harm, as clYellow is itself a colour name, and the vertices take the
  // colour of the face that uses them.
  Import("# a square\nmtllib none.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nusemtl clYellow\nf 1 2 3 4\n");
  EXPECT_EQ(shown.Title, "Orvanta - Импорт из OBJ...");
  EXPECT_EQ(shown.Filter, kObjFilter);
  EXPECT_EQ(shown.InitialDir, dir.Path().string());
  // The dialog offers the scale of a largest extent of 400 and says what the file holds.
  EXPECT_EQ(offeredScale, "400");
  EXPECT_EQ(offeredCounts, "В файле точек: 4, отрезков: 4.");
  EXPECT_EQ(Points(), (std::vector<std::string>{"0| X=0| Y=0| Z=0| COL=clred", "", "2| X=0| Y=0| Z=0| COL=clyellow",
                                                "3| X=400| Y=0| Z=0| COL=clyellow", "4| X=400| Y=400| Z=0| COL=clyellow",
                                                "5| X=0| Y=400| Z=0| COL=clyellow"}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"", "1| P1=2| P2=3| COL=clyellow", "2| P1=3| P2=4| COL=clyellow",
                                               "3| P1=4| P2=5| COL=clyellow", "4| P1=5| P2=2| COL=clyellow"}));
  // The first and the last of the new points stand for the whole range 2 to 5.
  for (int n : {2, 5}) EXPECT_TRUE(Main().PointUsed.Get(n)) << n;
  EXPECT_TRUE(Main().LineUsed.Get(4));
  EXPECT_FALSE(Main().ProjectSaved);
  EXPECT_TRUE(Main().N4->Enabled());
  EXPECT_TRUE(ImageRebuilt());
  EXPECT_EQ(Status(), "Импорт из OBJ произошёл успешно: добавлено точек 4, отрезков 4");
}

// The whole import is one step of the history; a refused one is none.
TEST_F(ObjExchangeTest, AnImportIsTakenBackAndDoneAgainAsOneStep) {
  OpenProject({"0| X=0| Y=0| Z=0| COL=clred"}, {});
  const std::vector<std::string> points = Points(), lines = Lines();
  Import("v 0 0 0\nv 1 0 0\nv 1 1 0\nl 1 2 3\n", "1");
  const std::vector<std::string> importedPoints = Points(), importedLines = Lines();
  // One point of the project and three imported ones; the step must have changed something for the
  // undo below to prove anything.
  ASSERT_EQ(importedPoints.size(), 4u);
  // Vertex index 0 is refused although the vertex line before it is good.
  Import("v 0 0 0\nl 1 0\n", "1");
  ASSERT_EQ(Points(), importedPoints) << "the refused import changes nothing";

  // Had the refused import left a step, this undo would take back that one and the imported points
  // would remain.
  ASSERT_TRUE(host.ShortCut(Main(), "Ctrl+Z"));
  EXPECT_EQ(Points(), points);
  EXPECT_EQ(Lines(), lines);
  EXPECT_FALSE(Main().N81->Enabled()) << "the refused import left no step";
  ASSERT_TRUE(host.ShortCut(Main(), "Ctrl+Y"));
  EXPECT_EQ(Points(), importedPoints);
  EXPECT_EQ(Lines(), importedLines);
}

TEST_F(ObjExchangeTest, ImportTakesTheScaleTypedAndWaitsForOneThatIsANumber) {
  OpenProject({}, {});
  WriteBytes(dir.File("in.obj"), "v 0.5 1.5 -2.5\nv 10 0 0\nl 1 2\n");
  // The whole dialog is played inside this callback: four refused scales, then a good one.
  host.AnswerModal("TForm14", [this](tk::Form& form) {
    TForm14& dialog = static_cast<TForm14&>(form);
    for (const char* refused : {"abc", "0", "-2", ""}) {
      Retype(dialog.Edit1, refused);
      Click(dialog.Button1);
      // mrNone means that the window is still open and waiting for another scale.
      EXPECT_EQ(dialog.GetModalResult(), tk::mrNone) << refused;
    }
    Retype(dialog.Edit1, "1");
    // The box is ticked when the window first shows; this click unticks it, so that the
    // coordinates are rounded where they stand.
    Click(dialog.CheckBox1);
    // Enter confirms from the edit.
    host.PressKey(dialog, tk::VK_RETURN);
  });
  ChooseFile(dir.File("in.obj"), "N67");
  // Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and -2.5 gives -2. Without a
  // material the colour is white.
  EXPECT_EQ(Points(), (std::vector<std::string>{"0| X=0| Y=2| Z=-2| COL=clwhite", "1| X=10| Y=0| Z=0| COL=clwhite"}));
  EXPECT_TRUE(host.Messages().empty());
}

// The scale window places the model at the origin unless the user unticks its box,
// which keeps its state for the next import.
TEST_F(ObjExchangeTest, TheImportPlacesTheModelAtTheOriginUnlessTheUserKeepsItsPlace) {
  OpenProject({}, {});
  const std::string far = "v 1000000 1000000 5\nv 1000000.002 1000000 5\nv 1000000 1000000.001 5\nl 1 2 3\n";
  Import(far, std::nullopt, ObjPlacement::AtOrigin);
  EXPECT_TRUE(offeredAtOrigin) << "on when the window first shows";
  // The largest extent is 0.002 along X, and 400 / 0.002 = 200000.
  EXPECT_EQ(offeredScale, "200000");
  // The centre of the box is taken away before scaling. For the first vertex that leaves -0.001
  // and -0.0005, which times 200000 gives -200 and -100.
  EXPECT_EQ(Points(), (std::vector<std::string>{"0| X=-200| Y=-100| Z=0| COL=clwhite", "1| X=200| Y=-100| Z=0| COL=clwhite",
                                                "2| X=-200| Y=100| Z=0| COL=clwhite"}));
  EXPECT_TRUE(host.Messages().empty());

  // In its place the offered scale takes the model beyond the whole numbers.
  Import(far, std::nullopt, ObjPlacement::AsInFile);
  // Still ticked from the import before; the answer then unticks it, and that lasts although this
  // import is refused.
  EXPECT_TRUE(offeredAtOrigin);
  EXPECT_EQ(Points().size(), 3u);
  // The first vertex would land at 1000000 × 200000, far above 2147483647.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Импорт из OBJ невозможен: строка 1: координата, умноженная на "
                                                     "масштаб, выходит за пределы целых чисел."});
  host.ClearMessages();
  Import("v 3 4 5\n", "2", ObjPlacement::AsInFile);
  EXPECT_FALSE(offeredAtOrigin) << "as the user left it";
  // The coordinates are simply doubled, and the point takes number 3 behind the three of the first
  // import.
  EXPECT_EQ(Points().back(), "3| X=6| Y=8| Z=10| COL=clwhite");
}

TEST_F(ObjExchangeTest, ARefusedOrCancelledImportChangesNothing) {
  // Room for two points more.
  std::vector<std::string> full(kNumberCount - 2, "");
  full[0] = "0| X=0| Y=0| Z=0| COL=clred";
  OpenProject(full, {"0| P1=0| P2=0| COL=clred"});
  // The first three files are refused for their content, although their answer to the scale dialog
  // would be to cancel. The fourth fails after its scale is confirmed, and its message is checked
  // apart from the table.
  const struct {
    const char* name;
    const char* text;
    const char* message;  // nullptr: cancelled in the scale dialog
  } cases[] = {
      {"a vertex index of 0", "v 0 0 0\nv 1 0 0\n# comment\nl 1 0\n",
       "Импорт из OBJ невозможен: строка 4: номер вершины \"0\" равен нулю или не указывает на прочитанную вершину."},
      {"a bad number", "v 0 0 0\nv 1,5 0 0\n", "Импорт из OBJ невозможен: строка 2: неверная запись числа \"1,5\"."},
      {"one point more than the project has room for", "v 0 0 0\nv 1 0 0\nv 2 0 0\n",
       "Импорт из OBJ невозможен: строка 3: Ошибка37: превышено максимальное количество точек (20001)."},
      {"a coordinate that the scale takes beyond 32 bits", "v 3e9 0 0\n", nullptr},
      {"the scale dialog cancelled", "v 0 0 0\n", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.ClearMessages();
    const std::vector<std::string> points = Points(), lines = Lines();
    WriteBytes(dir.File("in.obj"), c.text);
    // The case is recognised by the start of its name, so renaming it means changing this line
    // too.
    const bool outOfRange = std::string(c.name).starts_with("a coordinate");
    AnswerScale(outOfRange ? std::optional<std::string>("1") : std::nullopt, outOfRange);
    ChooseFile(dir.File("in.obj"), "N67");
    EXPECT_EQ(Points(), points);
    EXPECT_EQ(Lines(), lines);
    // A refused or cancelled import must not mark the project as changed.
    EXPECT_TRUE(Main().ProjectSaved);
    if (c.message) { EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message}); }
    if (outOfRange) {
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Импорт из OBJ невозможен: строка 1: координата, умноженная на "
                                                         "масштаб, выходит за пределы целых чисел."});
    }
  }
  // A file that is not there: message 21, as Open says it.
  ChooseFile(dir.File("none.obj"), "N67");
  // A missing file is reported in the status line and not in a message box.
  EXPECT_EQ(Status(), "Ошибка21: указанный файл несуществует");
}

TEST(WholeFiles, AreAllWrittenOrNoneIsReplaced) {
  TempDir dir;
  WriteBytes(dir.File("a.txt"), "old a");
  // A folder under the name b.txt keeps the second file from being put in place, while the first
  // could be written without trouble.
  std::filesystem::create_directory(dir.Path() / "b.txt");
  const std::vector<FileContent> files = {{dir.File("a.txt"), "new a"}, {dir.File("b.txt"), "new b"}};
  const FileWriteResult written = WriteWholeFiles(files);
  EXPECT_FALSE(written.ok);
  // The result names the file that failed, not the first of the list.
  EXPECT_EQ(written.path, dir.File("b.txt"));
  EXPECT_EQ(ReadBytes(dir.File("a.txt")), "old a");
  // No temporary file stays behind.
  EXPECT_EQ(EntryCount(dir.Path()), 2);

  // One file that is replaced and one that is new.
  const std::vector<FileContent> good = {{dir.File("a.txt"), "new a"}, {dir.File("c.txt"), "new c"}};
  EXPECT_TRUE(WriteWholeFiles(good).ok);
  EXPECT_EQ(ReadBytes(dir.File("a.txt")), "new a");
  EXPECT_EQ(ReadBytes(dir.File("c.txt")), "new c");
}

}  // namespace
