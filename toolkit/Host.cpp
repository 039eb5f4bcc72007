/*
 * Holds the current host and dispatch watcher as global pointers it does not own, and forwards the
 * free functions to that host. Dispatch brackets each handler with the watcher's two calls and
 * turns a conversion error into a message; other exceptions pass through.
 */
#include "toolkit/Host.h"

#include <stdexcept>

#include "base/ConvertError.h"

namespace tk {

namespace {
Host* currentHost = nullptr;
DispatchWatcher* dispatchWatcher = nullptr;

// Tells the watcher of a handler's end however the handler ends.
class WatchedHandler {
 public:
  WatchedHandler() : watcher_(dispatchWatcher) {
    if (watcher_) watcher_->HandlerStarting();
  }
  ~WatchedHandler() {
    // A watcher replaced or removed during the handler is not called, as it may be gone.
    if (watcher_ && watcher_ == dispatchWatcher) watcher_->HandlerEnded();
  }
  WatchedHandler(const WatchedHandler&) = delete;
  WatchedHandler& operator=(const WatchedHandler&) = delete;

 private:
  DispatchWatcher* watcher_;
};
}  // namespace

Host& CurrentHost() {
  if (!currentHost) throw std::logic_error("no toolkit host is installed");
  return *currentHost;
}

void SetHost(Host* host) { currentHost = host; }

void SetDispatchWatcher(DispatchWatcher* watcher) { dispatchWatcher = watcher; }
DispatchWatcher* CurrentDispatchWatcher() { return dispatchWatcher; }

void Dispatch(const std::function<void()>& handler) {
  // Declared outside the try, so the watcher hears of the end only after the error message was
  // shown.
  WatchedHandler watched;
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

bool AskYesNo(const std::string& text, const std::string& title) { return CurrentHost().AskYesNo(text, title); }

}  // namespace tk
