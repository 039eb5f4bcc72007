#pragma once
// A folder of the benchmark's own under the system's temporary folder, removed with
// its content.
#include <cstdlib>
#include <filesystem>
#include <string>

struct BenchFolder {
  std::filesystem::path path;

  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
};
