#include "toolkit/Host.h"

#include <stdexcept>

#include "model/ConvertError.h"

namespace tk {

namespace {
Host* currentHost = nullptr;
}

Host& CurrentHost() {
  if (!currentHost) throw std::logic_error("no toolkit host is installed");
  return *currentHost;
}

void SetHost(Host* host) { currentHost = host; }

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const ConvertError& error) {
    CurrentHost().ShowMessage(error.what(), kProgramName, MessageIcon::Error);
  }
}

bool FileDialog::Execute() { return CurrentHost().ExecuteFileDialog(*this); }

void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title) {
  CurrentHost().ShowMessage(text, title, icon);
}

}  // namespace tk
