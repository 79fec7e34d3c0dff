#include "files/removed_on_signal.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cstring>

namespace files {
namespace {

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

// The file the handler removes, its folder held open and its name kept where the handler may read
// them without allocating.
int watchedFolder = -1;
char watchedName[NAME_MAX + 1];

extern "C" void RemoveAndEnd(int signal) {
  ::unlinkat(watchedFolder, watchedName, 0);
  ::signal(signal, SIG_DFL);
  // Delivered as the handler returns: the process ends with the signal's status.
  ::raise(signal);
}

}  // namespace

RemovedOnSignal::RemovedOnSignal() {
  ::sigemptyset(&held_);
  for (const int signal : kSignals) ::sigaddset(&held_, signal);
  ::pthread_sigmask(SIG_BLOCK, &held_, &before_);
}

RemovedOnSignal::~RemovedOnSignal() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (replaced_[i]) ::sigaction(kSignals[i], &saved_[i], nullptr);
  }
  ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void RemovedOnSignal::Watch(int folder, const std::string& name) {
  if (name.size() < sizeof watchedName) {
    watchedFolder = folder;
    std::memcpy(watchedName, name.c_str(), name.size() + 1);
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    action.sa_mask = held_;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
      struct sigaction current {};
      ::sigaction(kSignals[i], nullptr, &current);
      if (current.sa_handler == SIG_IGN) continue;
      replaced_[i] = ::sigaction(kSignals[i], &action, &saved_[i]) == 0;
    }
  }
  ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace files
