#pragma once
// A tool's temporary file that a SIGINT, SIGTERM or SIGHUP (Ctrl-C, kill, a closed terminal)
// removes before the signal ends the process as it would have ended it anyway. One at a time.
#include <signal.h>

#include <array>
#include <string>

namespace files {

class RemovedOnSignal {
 public:
  // Holds the signals off until Watch, so that none ends the process between the making of the
  // file and its watch.
  RemovedOnSignal();
  // The signals do again what they did before, and come in.
  ~RemovedOnSignal();
  RemovedOnSignal(const RemovedOnSignal&) = delete;
  RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

  // From now on the signals remove the file name in the open folder (which must stay open while
  // watched), except those the process ignores (as under nohup): they stay ignored. A name too
  // long to keep is not watched.
  void Watch(int folder, const std::string& name);

 private:
  sigset_t held_{};
  sigset_t before_{};
  std::array<struct sigaction, 3> saved_{};
  std::array<bool, 3> replaced_{};
};

}  // namespace files
