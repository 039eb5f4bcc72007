#include "app/HeadlessProgram.h"

#include <QGuiApplication>
#include <filesystem>
#include <iostream>

#include "app/CommandArgs.h"
#include "app/Program.h"
#include "project/GroupEntry.h"
#include "toolkit/HeadlessHost.h"
#include "toolkit/qt/QtFontEngine.h"
#include "toolkit/LibPngEncoder.h"
#include "ui/BaseM.h"
#include "ui/FileMessages.h"

namespace {

// Qt keeps the arguments it is given for the life of the application.
int applicationArgc = 1;
char applicationName[] = "orvanta";
char* applicationArgv[] = {applicationName, nullptr};

QtMessageHandler qtHandler = nullptr;

// Standard error carries the program's messages: Qt's notes about its setting (no
// runtime folder, no screen) stay out; its errors get through.
void OnlyQtErrors(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) qtHandler(type, context, message);
}

std::unique_ptr<QGuiApplication> MakeApplicationIfNone() {
  if (QCoreApplication::instance()) return nullptr;
  // Never a display: the fonts come from the font files whatever screen there is.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qtHandler = qInstallMessageHandler(OnlyQtErrors);
  return std::make_unique<QGuiApplication>(applicationArgc, applicationArgv);
}

}  // namespace

struct HeadlessProgram::Parts {
  std::unique_ptr<QGuiApplication> application = MakeApplicationIfNone();
  tk::HeadlessHost host;
  tk::qt::QtFontEngine fonts;
  tk::LibPngEncoder png;
  std::unique_ptr<Program> program;
};

HeadlessProgram::HeadlessProgram() : parts_(std::make_unique<Parts>()) {
  tk::SetFontEngine(&parts_->fonts);
  tk::SetPngEncoder(&parts_->png);
  // The windows are made once the fonts are in place: they measure their labels.
  parts_->program = std::make_unique<Program>();
}

HeadlessProgram::~HeadlessProgram() {
  parts_->program.reset();
  tk::SetPngEncoder(nullptr);
  tk::SetFontEngine(nullptr);
}

TForm1& HeadlessProgram::MainForm() { return parts_->program->MainForm(); }

tk::HeadlessHost& HeadlessProgram::Host() { return parts_->host; }

void HeadlessProgram::Say(const std::string& context, const std::string& text) {
  std::cerr << "orvanta: ";
  if (!context.empty()) std::cerr << context << ": ";
  std::cerr << text << "\n";
}

void HeadlessProgram::SayReport(const FileReport& report, const std::string& file) {
  Say(report.namesFile ? std::string() : file, report.text);
}

void HeadlessProgram::SayStatus(const std::string& context) {
  TForm1& form = MainForm();
  if (form.StatusText().empty()) return;
  Say(context, form.StatusText());
  form.SetStatusText("");
}

bool HeadlessProgram::SayMessages(const std::string& context) {
  tk::HeadlessHost& host = Host();
  const bool none = host.Messages().empty();
  for (const tk::HeadlessHost::Message& message : host.Messages()) Say(context, message.text);
  host.ClearMessages();
  return none;
}

bool HeadlessProgram::Open(const std::string& path) {
  TForm1& form = MainForm();
  form.SetStatusText("");
  Host().ClearMessages();
  // The open dialog gives whole paths, and so the caption and the group entries get them.
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(path, error);
  tk::Dispatch([&] { form.OpenGivenFile(error ? path : whole.string()); });
  if (!form.ProjectOpen) {
    SayMessages(path);
    SayStatus(path);
    return false;
  }
  // What the loading said about the view or a drawing is said again by the drawing.
  Host().ClearMessages();
  form.SetStatusText("");
  return true;
}

bool HeadlessProgram::Reads(const std::string& path) {
  TForm1& form = MainForm();
  const std::string project = form.ProjectPath();
  if (!project.empty() && SameFile(path, project)) return true;
  for (const std::string& text : form.GroupList.Items()) {
    const std::optional<TFLType> entry = ParseGroupEntry(text);
    if (entry && SameFile(path, entry->FileName)) return true;
  }
  return false;
}

bool HeadlessProgram::Run(const std::function<void()>& action, const std::string& context) {
  Host().ClearMessages();
  tk::Dispatch(action);
  return SayMessages(context);
}

bool HeadlessProgram::Export(FileFormat format, const std::string& path, const std::string& context) {
  TForm1& form = MainForm();
  form.SetStatusText("");
  ExportOutcome outcome;
  const bool whole = Run([&] { outcome = WriteExport(format, form.PictureSource(), path); }, context);
  SayStatus(context);
  if (!whole) return false;
  if (const std::optional<FileReport> report = ExportReport(outcome)) SayReport(*report, path);
  return outcome.status == ExportOutcome::Status::Written;
}
