/*
 * Runs a program in a forked child with its standard output and error both sent into one pipe. The
 * parent reads that pipe to its end, then reaps the child and records the exit status or signal.
 */
#include "tests/tools/tool_run.h"

#include <sys/wait.h>
#include <unistd.h>

namespace tools_test {

ToolRun RunTool(const std::vector<std::string>& argv, const std::function<bool()>& prepare) {
  int pipe[2];
  // A failed pipe yields a default ToolRun: status -1, signal 0, nothing said.
  if (::pipe(pipe) != 0) return {};
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    if (::dup2(pipe[1], 1) == 1 && ::dup2(pipe[1], 2) == 2 && (!prepare || prepare())) {
      ::execvp(args[0], args.data());
    }
    ::_exit(127);
  }
  ::close(pipe[1]);
  ToolRun run;
  char buffer[4096];
  // End of file comes only once every write end is closed, so the parent closes its own copy above
  // before reading.
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
    run.said.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe[0]);
  int status = 0;
  // If fork failed, child is -1, so no wait is made and status stays -1.
  if (child > 0 && ::waitpid(child, &status, 0) == child) {
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  }
  return run;
}

}  // namespace tools_test
