#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "geometry/FileFormats.h"
#include "geometry/ObjectImage.h"
#include "model/Model.h"
#include "model/ModelHistory.h"
#include "model/Selection.h"
#include "project/ObjReader.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"
#include "toolkit/Host.h"
#include "ui/common/EditDialog.h"
#include "ui/common/MainWindowPort.h"
#include "ui/common/ImageCompanion.h"

struct FileReport;

// Captions that carry state.
inline constexpr const char* kAxisLinesOn = "Выключить осевые линии";
inline constexpr const char* kAxisLinesOff = "Включить осевые линии";
// The interpretative-mode caption offers the other mode. Start-up, New and Close
// write it with a Cyrillic first letter, the mode toggle with a Latin "C".
inline constexpr const char* kModeInterpretative = "Создавать объект компилятивно";
inline constexpr const char* kModeInterpretativeLatin = "Cоздавать объект компилятивно";
inline constexpr const char* kModeCompilative = "Создавать объект интерпретативно";
inline constexpr const char* kPointsOn = "Выключить показ точек";
inline constexpr const char* kPointsOff = "Включить показ точек";
inline constexpr const char* kLinesOn = "Выключить показ линий";
inline constexpr const char* kLinesOff = "Включить показ линий";
inline constexpr const char* kNoFileLoaded = "Файл не загружен";
inline constexpr const char* kCaptionPrefix = "Orvanta - ";
inline constexpr const char* kNonameFile = "Noname.txt";
inline constexpr const char* kActionUndone = "Действие отменено";
inline constexpr const char* kActionRedone = "Действие повторено";
// The status line after a change of the picture's scale: the text, then the scale in
// whole percent and "%".
inline constexpr const char* kScaleStatus = "Масштаб: ";

// The view settings and captions that start-up, New and Close give the main window,
// and so every new project.
struct StartView {
  const char* distance = "1000";
  const char* angleX = "0";
  const char* angleY = "0";
  const char* angleZ = "0";
  bool perspective = true;
  const char* axisLinesCaption = kAxisLinesOn;
  const char* modeCaption = kModeInterpretative;
  bool compilative = false;
};
inline constexpr StartView kStartView{};

// The side of the main window's square picture on the 1024 x 768 work area: the
// command line draws its pictures at this size, as the window shows them.
inline constexpr int kPictureSide = 458;

// The standard views: the texts they write into the angle edits X, Y and Z.
struct StandardView {
  const char* angleX;
  const char* angleY;
  const char* angleZ;
};
// Each looks at the model from the positive end of an axis, or of all three: the
// front from +X (the start view), the top from +Z with the front below, the side from
// +Y with the front on the left, and the isometric view the classic 35, 0, 45 with the
// signs that bring the front, the right and the top ends of the axes towards the
// viewer (the front drawn to the left, the right down to the right, the top up).
inline constexpr StandardView kFrontView{"0", "0", "0"};
inline constexpr StandardView kTopView{"0", "90", "0"};
inline constexpr StandardView kSideView{"0", "0", "-90"};
inline constexpr StandardView kIsometricView{"-35", "0", "-45"};

class TForm5;
class TForm6;
class TForm14;

// The windows the main window opens. The program makes them after the main window
// and hands them over; the windows of the other folders come as what opens them.
struct MainWindowChildren {
  tk::Form* about = nullptr;              // TForm2
  tk::Form* exitQuestion = nullptr;       // TForm3
  tk::Form* closeQuestion = nullptr;      // TForm4
  TForm5* pointDialog = nullptr;
  TForm6* lineDialog = nullptr;
  tk::Form* demonstration = nullptr;      // TForm7
  tk::Form* help = nullptr;               // TForm8
  std::function<void(int figureKind)> openFigureConstructor;  // TForm9
  std::function<void(int solidKind)> openSolidConstructor;    // TForm10
  tk::Form* simplification = nullptr;     // TForm11
  tk::Form* groupPlacement = nullptr;     // TForm12
  tk::Form* ungrouping = nullptr;         // TForm13
  TForm14* objScale = nullptr;
  ImageCompanion* measurements = nullptr;  // TForm15, beside the main window
  tk::Form* modelInformation = nullptr;    // TForm16
  tk::Form* transformation = nullptr;      // TForm17
};

// The main window: the model's lists, the procedure edits, the view settings,
// the toggles, the object image, the status line and the main menu. It owns the
// run state of the program; the other windows see it through its port.
class TForm1 : public tk::Form, public MainWindowPort, private tk::DispatchWatcher {
 public:
  TForm1();
  ~TForm1() override;

  void SetChildren(MainWindowChildren children) { children_ = std::move(children); }

  // The model; the three list boxes show its lists themselves.
  WireModel model;
  ItemList& PointList = model.PointList;
  ItemList& LineList = model.LineList;
  ItemList& GroupList = model.GroupList;
  FlagTable& PointUsed = model.PointUsed;
  FlagTable& LineUsed = model.LineUsed;
  // Every user action that changed the model, for "Отменить" and "Повторить".
  ModelHistory History{model};
  // The points and segments selected in the picture.
  ItemSelection Selection{PointList, LineList};

  // Run state.
  bool ScreenOk = false;
  bool ProjectOpen = false;
  bool ProjectSaved = false;
  bool ShowPoints = true;
  bool ShowLines = true;
  int SelectedPoint = 0;
  int SelectedLine = 0;
  std::string ActiveEdit;
  // How the image looks at the model: scale, pan, depth cueing and stereo. Not saved;
  // New, Open and Close return it to its start.
  ImageView PictureView;

  // Controls.
  tk::Edit Edit1{this, "Edit1"};
  tk::Edit Edit2{this, "Edit2"};
  tk::Label Label1{this, "Label1"};
  tk::Label Label2{this, "Label2"};
  tk::ListBox ListBox1{this, "ListBox1"};
  tk::ListBox ListBox2{this, "ListBox2"};
  tk::CheckBox CheckBox1{this, "CheckBox1"};
  tk::Label Label4{this, "Label4"};
  tk::Edit Edit4{this, "Edit4"};
  tk::Button BitBtn1{this, "BitBtn1"};
  tk::Button BitBtn2{this, "BitBtn2"};
  tk::Button BitBtn3{this, "BitBtn3"};
  tk::Button BitBtn4{this, "BitBtn4"};
  tk::Button BitBtn5{this, "BitBtn5"};
  tk::ListBox ListBox3{this, "ListBox3"};
  tk::Button BitBtn6{this, "BitBtn6"};
  tk::Button BitBtn7{this, "BitBtn7"};
  tk::Image Image1{this, "Image1"};
  tk::Label Label5{this, "Label5"};
  tk::Edit Edit5{this, "Edit5"};
  tk::Label Label6{this, "Label6"};
  tk::Edit Edit6{this, "Edit6"};
  tk::Label Label7{this, "Label7"};
  tk::Edit Edit7{this, "Edit7"};
  tk::StatusBar StatusBar1{this, "StatusBar1"};

  tk::MainMenu MainMenu1{"MainMenu1"};
  // Menu items, owned by MainMenu1.
  tk::MenuItem *N1 = nullptr, *N2 = nullptr, *N3 = nullptr, *N4 = nullptr, *N5 = nullptr,
               *N6 = nullptr, *N13 = nullptr, *N7 = nullptr;
  tk::MenuItem *N64 = nullptr, *N65 = nullptr, *N66 = nullptr, *N67 = nullptr, *N68 = nullptr;
  tk::MenuItem *N8 = nullptr, *N14 = nullptr, *N15 = nullptr, *N16 = nullptr, *N17 = nullptr,
               *N18 = nullptr, *N19 = nullptr, *N20 = nullptr, *N21 = nullptr, *N22 = nullptr;
  tk::MenuItem *N48 = nullptr, *N49 = nullptr, *N50 = nullptr, *N51 = nullptr, *N52 = nullptr,
               *N53 = nullptr, *N54 = nullptr, *N55 = nullptr, *N56 = nullptr, *N57 = nullptr,
               *N58 = nullptr, *N59 = nullptr, *N60 = nullptr, *N61 = nullptr, *N63 = nullptr;
  tk::MenuItem *N24 = nullptr, *N23 = nullptr, *N9 = nullptr, *N10 = nullptr, *N11 = nullptr,
               *N12 = nullptr;
  // "Правка" with "Отменить" and "Повторить", then the selection's commands.
  tk::MenuItem *N80 = nullptr, *N81 = nullptr, *N82 = nullptr;
  tk::MenuItem *N78 = nullptr, *N83 = nullptr, *N84 = nullptr, *N85 = nullptr, *N86 = nullptr, *N79 = nullptr,
               *N87 = nullptr, *N88 = nullptr;
  // "Вид": the scale, the standard views and the cues, with the separators N101 and N102.
  tk::MenuItem *N90 = nullptr, *N91 = nullptr, *N92 = nullptr, *N93 = nullptr, *N94 = nullptr,
               *N101 = nullptr, *N95 = nullptr, *N96 = nullptr, *N97 = nullptr, *N98 = nullptr,
               *N102 = nullptr, *N99 = nullptr, *N100 = nullptr;
  // "Сервис" with "Измерения..." and "Сведения о модели...".
  tk::MenuItem *N110 = nullptr, *N111 = nullptr, *N112 = nullptr;

  tk::FileDialog OpenDialog1{"OpenDialog1", tk::FileDialog::Kind::Open};
  tk::FileDialog SaveDialog1{"SaveDialog1", tk::FileDialog::Kind::Save};
  tk::FileDialog OpenDialog2{"OpenDialog2", tk::FileDialog::Kind::Open};
  tk::FileDialog SaveDialog2{"SaveDialog2", tk::FileDialog::Kind::Save};  // the picture
  tk::FileDialog SaveDialog3{"SaveDialog3", tk::FileDialog::Kind::Save};  // the model as OBJ
  tk::FileDialog OpenDialog3{"OpenDialog3", tk::FileDialog::Kind::Open};  // a model from OBJ

  // Window handlers.
  void FormCreate();
  void FormActivate();
  void FormCloseQuery(bool& canClose);
  void FormKeyDown(int key);

  // Edits, toggles and lists.
  void Edit1Change();
  void Edit2Change();
  void Edit4Change();
  void Edit5Change();
  void Edit6Change();
  void Edit7Change();
  void Edit1Click();
  void Edit2Click();
  void Edit4Click();
  void Edit5Click();
  void Edit6Click();
  void Edit7Click();
  void CheckBox1Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn7Click();
  void ListBox1MouseDown(tk::MouseButton button);
  void ListBox2MouseDown(tk::MouseButton button);
  void ListBox3MouseDown(tk::MouseButton button);

  // The mouse in the object image (defined with the turning and the picking): a
  // drag with the left button turns the view, a click picks a point or a segment,
  // a double click on a point opens it in the point editor.
  void Image1MouseDown(tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp(tk::MouseButton button, int x, int y);
  void Image1DblClick(int x, int y);
  std::string Image1ToolTip(int x, int y);
  // Esc with the keyboard in the picture empties the selection.
  void Image1KeyDown(int key);
  // The wheel zooms about the place under the pointer.
  void Image1MouseWheel(int steps, int x, int y);

  // File menu (defined with the project files).
  void N2Click();  // New
  void N3Click();  // Open...
  void N4Click();  // Save
  void N5Click();  // Save as...
  void N6Click();  // Close
  void N7Click();  // Exit
  void OpenDialog1CanClose(bool& canClose);
  void SaveDialog1CanClose(bool& canClose);
  void SaveProject(const std::string& path);
  void LoadProject(const std::string& path);
  // Opens a project named outside the open dialog (the command line) as the dialog would.
  void OpenGivenFile(const std::string& path);
  // Whether the save dialogs may write the files: none of them exists, or the user
  // answered "Да" to replacing the first one that does.
  static bool MayReplace(std::initializer_list<std::string> paths);

  // The picture and the model out, a model in (ui/Export.cpp, ui/ObjImport.cpp).
  void N65Click();  // Экспорт изображения...
  void N66Click();  // Экспорт в OBJ...
  void N67Click();  // Импорт из OBJ...
  void SaveDialog2CanClose(bool& canClose);
  void SaveDialog3CanClose(bool& canClose);
  void OpenDialog3CanClose(bool& canClose);
  // Writes the picture (PNG, SVG) or the model with the sub-projects the picture
  // shows (OBJ, with its .mtl file beside it) through the table of formats, whole or
  // not at all. False, with the reason said, when nothing was written.
  bool Export(FileFormat format, const std::string& path);
  // What the exports are made of: the open project's model and view, without the
  // marking of a selected point or segment and without a dialog's preview, at the
  // image's size; drawing messages go to the status line.
  ExportSource PictureSource();
  // Shows what a file command says, on the status line or in a message box.
  void ShowFileReport(const FileReport& report);
  // Appends the points and segments of a file read by ReadObjFile, placed and its
  // coordinates times the scale, as the constructors append theirs: one action, or nothing at
  // all with a message box when the file cannot be taken.
  bool ImportObj(const ObjReadResult& file, double scale, ObjPlacement placement);
  // The file of the open project: empty when it was never saved or no project is open.
  std::string ProjectPath() const override { return projectPath_; }
  // The folder of the project's file, or the project folder for a project never saved.
  std::string ProjectFolder() const;
  // The file name of the project's file ("Noname.txt" for a project never saved).
  std::string ProjectFileName() const;

  // The Edit menu: takes back the last change of the model, or does it again.
  void N81Click();  // Undo
  void N82Click();  // Redo
  // The Edit menu's commands of the selection (ui/Selection.cpp).
  void N83Click();  // Копировать
  void N84Click();  // Вставить
  void N85Click();  // Выделить всё
  void N86Click();  // Снять выделение
  void N87Click();  // Преобразование...
  void N88Click();  // Удалить выделенное

  // The View menu (ui/ViewMenu.cpp).
  void N91Click();   // Приблизить
  void N92Click();   // Отдалить
  void N93Click();   // Исходный масштаб
  void N94Click();   // Показать всё
  void N95Click();   // Спереди
  void N96Click();   // Сверху
  void N97Click();   // Сбоку
  void N98Click();   // Изометрия
  void N99Click();   // Глубина яркостью
  void N100Click();  // Стерео (красный/голубой)
  // PictureView scaled and panned so that the picture shows all the model draws with
  // its sub-projects; false, with the reason in the status line, when the view
  // settings do not allow a picture.
  bool FitPictureView();
  // PictureView at its start, the cues' items unchecked.
  void ResetPictureView();
  // "Сервис" (ui/ServiceMenu.cpp): the measurement window beside this one, the model
  // information.
  void N111Click();  // Измерения...
  void N112Click();  // Сведения о модели...

  // Grouping (defined with the group dialogs).
  void OpenDialog2CanClose(bool& canClose);
  // Attaches the file with the six placement texts X, Y, Z, A, B, G (whole numbers as
  // typed), and copies the file's own group entries moved by them.
  void GroupProject(const std::string& fileName, const std::array<std::string, 6>& values);
  // Detaches group entry `index`.
  void UngroupProject(int index) override;

  // The other menu commands.
  void N15Click();
  void N16Click();
  void N18Click();
  void N19Click();
  void N21Click();
  void N22Click();
  void FigureClick(int figureKind);
  void SolidClick(int solidKind);
  void N24Click();
  void N23Click();
  void N10Click();
  void N12Click();
  // The point dialog in edit mode, opened on that point as a pick in its list would
  // choose it (a double click on the point in the image).
  void ShowPointEditorOn(int point);

  // Operations the other windows use.
  void RebuildObject() override;
  // Runs `changes` as one user action of which only the last picture can be seen:
  // of the rebuilds it asks for, each sets the status line and fails at a stored
  // number that is no whole number where it is asked for, but only the last draws,
  // once `changes` is done. The state the last rebuild draws must not change after
  // it within `changes`.
  void RebuildOnce(const std::function<void()>& changes) override;
  // How many rebuilds have drawn the image.
  std::uint64_t ImageDrawings() const { return imageBuilder_.Drawings(); }
  // What a rebuild of the image reads from the window: the picture's input with the
  // marks of the selected point and segment and the open dialog's preview.
  ObjectImageInput RebuildInput() const;
  // A dialog's preview is drawn with the object; whose it is, or was last (a
  // PreviewSourceKind).
  bool PreviewActive() const { return preview_ != nullptr; }
  int PreviewKind() const { return previewKind_; }
  bool IsInterpretative() const override { return !BitBtn3.Enabled(); }
  bool AxisLinesOn() const { return BitBtn1.Caption() == kAxisLinesOn; }
  void SetStatusText(const std::string& text) override { StatusBar1.SetSimpleText(text); }
  const std::string& StatusText() const { return StatusBar1.SimpleText(); }
  // Clears the image to black and writes "Файл не загружен" centred on it.
  void ShowNoFileLoaded();
  // Clears the image to black.
  void ClearImage();
  // The enabled states of the File and "Компонент" menus and of Edit1, Edit2 and
  // the lists, for a project open or not.
  void SetProjectControlsEnabled(bool projectOpen);
  // "Отменить" and "Повторить" enabled while a project is open and there is a step
  // to take back or to do again.
  void UpdateHistoryItems();
  // The selection's commands enabled while a project is open, those that work on
  // the selection while it holds something.
  void UpdateSelectionItems();
  // The selection changed: the picture marks it, in either editing mode, and the
  // status line counts it.
  void SelectionChanged();

  // ProcedureHost.
  WireModel& Model() override { return model; }
  std::string PointProcedureText() const override { return Edit1.Text(); }
  std::string LineProcedureText() const override { return Edit2.Text(); }

  // MainWindowPort.
  void MarkChanged() override;
  void RebuildAgainIfModeToggled() override;
  void StartPreview(const PreviewSource& source) override;
  void EndPreview() override;
  int ImageLeftOnScreen() const override { return Left() + Image1.Left(); }
  void SetPointProcedureText(const std::string& text) override { Edit1.SetText(text); }
  void SetLineProcedureText(const std::string& text) override { Edit2.SetText(text); }
  ItemSelection& PictureSelection() override { return Selection; }
  void SelectPoint(int number) override { SelectedPoint = number; }
  void SelectLine(int number) override { SelectedLine = number; }
  void GroupChosenProject(const std::array<std::string, 6>& values) override;
  void CloseProjectUnsaved() override;

 private:
  // What a project file holds besides the model and the procedure edits.
  struct ViewState {
    std::string distance, angleX, angleY, angleZ, axisLinesCaption, modeCaption;
    bool perspective = false, compilative = false;
    bool operator==(const ViewState&) const = default;
  };
  ViewState CurrentView() const;
  // The model and the view as they are now are those of the project's file.
  void MarkSavedState();
  // After an undo or a redo: the lists were replaced, the project is changed unless
  // it is back at its saved state, and the picture follows as for a procedure.
  void HistoryMoved(const char* message);

  // tk::DispatchWatcher: each handler of the event dispatch ends a user action.
  void HandlerStarting() override;
  void HandlerEnded() override;

  void BuildMenu();
  void BuildServiceMenu();
  void SetAccessKeys();
  void LayOut();
  void SetStartState();
  // The change handlers of the distance and the angle edits share one rule.
  void ViewSettingChange(const tk::Edit& edit, const char* message);
  // Steps the edit ActiveEdit names by +1 or -1.
  void StepActiveEdit(int delta);
  tk::Edit* ActiveViewEdit();
  // A press on the point or the line list: marks the pressed element in the image.
  void ElementListPressed(const tk::ListBox& list, const FlagTable& used, int& selected);
  // The dialog commands of "Компонент": nothing while no project is open.
  void ShowPointDialog(EditDialogMode mode);
  void ShowLineDialog(EditDialogMode mode);
  // What every drawing of the picture reads from the window: the view and the model.
  ObjectImageInput ImageInput() const;
  // The caption names the open project's file: "Orvanta - PATH", "Orvanta -
  // Noname.txt" for a project never saved, "Orvanta" while none is open.
  void SetProjectPath(std::string path);

  // A left press in the image, until its release: a click, or a drag that turns
  // the view once the pointer has left the place of the press.
  struct ImageDrag {
    bool pressed = false;
    bool turning = false;
    int pressX = 0, pressY = 0;
    int lastX = 0, lastY = 0;
    // The pixels moved that have not yet made a whole degree, across and down.
    std::int64_t carryAcross = 0, carryDown = 0;
  };
  // The drag turns the view by the pointer's move since the last one.
  void TurnView(std::int64_t across, std::int64_t down);
  // A press that moves the picture, until the release of its button.
  struct ImagePan {
    bool pressed = false;
    tk::MouseButton button = tk::MouseButton::Left;
    int lastX = 0, lastY = 0;
  };
  void PanPicture(int x, int y);
  // PictureView changed: the status line tells the scale when it asks to, and the
  // picture follows in interpretative mode.
  void PictureViewChanged(bool tellScale);
  void ShowStandardView(const StandardView& view);
  // What the picture shows under (x, y): a point, else a segment, else nothing.
  struct Picked {
    enum class Kind { Nothing, Point, Segment } kind = Kind::Nothing;
    int number = -1;
    std::int32_t first = 0, second = 0;  // a segment's ends
  };
  Picked PickInImage(int x, int y) const;

  // A left press with Ctrl in the image, until its release: a click that adds the
  // point or segment under it to the selection or takes it out, or a drag that
  // draws a band over the picture and selects what lies inside.
  struct SelectionDrag {
    bool pressed = false;
    bool banding = false;
    int pressX = 0, pressY = 0;
    // The picture as it was at the press, under the band.
    tk::Bitmap under;
  };
  void SelectionPress(int x, int y);
  void SelectionMove(int x, int y);
  void SelectionRelease(int x, int y);

  MainWindowChildren children_;
  std::string projectPath_;
  // The window whose preview the image draws, while there is one.
  const PreviewSource* preview_ = nullptr;
  int previewKind_ = 0;
  ObjectImageBuilder imageBuilder_;
  ViewState savedView_;
  ImageDrag imageDrag_;
  SelectionDrag selectionDrag_;
  // The last left press in the image held Ctrl: a double click goes on selecting.
  bool lastPressCtrl_ = false;
  ImagePan imagePan_;
  // Within RebuildOnce: its depth, and whether a rebuild is to draw at its end.
  int rebuildHold_ = 0;
  bool rebuildWanted_ = false;
};

extern TForm1* Form1;
