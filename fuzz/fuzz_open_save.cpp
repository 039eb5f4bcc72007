// The File menu on any file: Open it in the main window, Save it As another file,
// Close. A file the reader takes must open as a project and be saved with the very
// texts it held, whatever its items do to the drawing on the way (a bad number there
// may only end the drawing with one message box); a file it refuses must leave no
// project open. Every project must close again afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/Program.h"
#include "fuzz/FuzzSupport.h"
#include "model/KeptNumbers.h"
#include "project/ProjectFile.h"
#include "toolkit/HeadlessHost.h"
#include "ui/BaseM.h"

namespace {

// The running program and a folder of its own for the two files.
struct Session {
  tk::HeadlessHost host;
  std::unique_ptr<Program> program = std::make_unique<Program>();
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("orvanta-fuzz-open-save-" + std::to_string(getpid()));
  std::string opened, saved;

  Session() {
    std::filesystem::create_directories(folder);
    opened = (folder / "opened.txt").string();
    saved = (folder / "saved.txt").string();
  }
  ~Session() {
    program.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  TForm1& Main() { return program->MainForm(); }

  // Chooses a File menu item; its file dialog is answered with `path`.
  void Choose(tk::MenuItem* item, const std::string& path) {
    host.AnswerFileDialog = [path](tk::FileDialog&) { return std::optional<std::string>(path); };
    host.Choose(*item);
  }
};

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The in-use flags of a list agree with its items.
bool FlagsMatch(const ItemList& list, const FlagTable& flags) {
  for (int n = 0; n < 20001; ++n)
    if (flags.Get(n) != (n < list.Count() && !list.Text(n).empty())) return false;
  return true;
}

// The numbers kept beside a list are those of its items read afresh.
template <class Entry>
bool KeptAsRead(const KeptNumbers<Entry>& kept, const ItemList& list) {
  if (kept.Entries().size() != static_cast<std::size_t>(list.Count())) return false;
  for (int i = 0; i < list.Count(); ++i)
    if (!(kept.Entries()[static_cast<std::size_t>(i)] == Entry::Read(list.Text(i)))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One program for all inputs, as a user opens one file after another.
  static Session session;
  TForm1& main = session.Main();
  const std::string_view bytes = InputText(data, size);
  WriteFile(session.opened, bytes);
  std::filesystem::remove(session.saved);
  session.host.ClearMessages();

  session.Choose(main.N3, session.opened);
  // A bad number in an item ends the drawing with one box, not one box a drawing.
  FUZZ_CHECK(session.host.Messages().size() <= 1, "Open showed %zu message boxes", session.host.Messages().size());
  const ProjectReadResult expected = ParseProject(bytes);
  if (expected.status != ProjectReadStatus::Ok) {
    FUZZ_CHECK(!main.ProjectOpen, "a refused file opened a project");
    return 0;
  }
  FUZZ_CHECK(main.ProjectOpen && main.ProjectSaved, "the file did not open as an unchanged project");
  FUZZ_CHECK(FlagsMatch(main.PointList, main.PointUsed) && FlagsMatch(main.LineList, main.LineUsed),
             "the in-use flags do not match the loaded items");
  FUZZ_CHECK(KeptAsRead(main.model.keptPoints, main.PointList) && KeptAsRead(main.model.keptLines, main.LineList),
             "the kept numbers are not those of the loaded items");

  session.Choose(main.N5, session.saved);
  const ProjectReadResult saved = ParseProject(ReadFile(session.saved));
  FUZZ_CHECK(saved.status == ProjectReadStatus::Ok, "the saved file is no project");
  FUZZ_CHECK(expected.data == saved.data, "the saved project differs from the opened one");

  session.Choose(main.N6, "");
  FUZZ_CHECK(!main.ProjectOpen, "the saved project did not close");
  return 0;
}
