// The project reader on any bytes. Whatever it accepts must come back the same when
// it is written and read again: the file the program saves of a loaded project
// holds the very texts it loaded. What it refuses it refuses without a crash.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "project/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ProjectReadResult read = ParseProject(InputText(data, size));
  if (read.status != ProjectReadStatus::Ok) return 0;
  const ProjectData& loaded = read.data;
  FUZZ_CHECK(loaded.points.size() <= 20001 && loaded.lines.size() <= 20001, "%zu points, %zu lines",
             loaded.points.size(), loaded.lines.size());

  const ProjectBytes saved = FormatProject(loaded);
  FUZZ_CHECK(!saved.replacedCharacters, "a loaded text could not be saved as it was");
  const ProjectReadResult again = ParseProject(saved.bytes);
  FUZZ_CHECK(again.status == ProjectReadStatus::Ok, "the saved project is refused on reading");
  FUZZ_CHECK(loaded == again.data, "the saved project reads back differently");
  FUZZ_CHECK(FormatProject(again.data).bytes == saved.bytes, "saving the project again gives other bytes");
  return 0;
}
