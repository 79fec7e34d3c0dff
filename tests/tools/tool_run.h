#pragma once
// A program run as a teacher runs it from a shell: in a child process, its standard output and
// error caught together.
#include <functional>
#include <string>
#include <vector>

namespace tools_test {

struct ToolRun {
  int status = -1;   // the exit status (127: it could not be started), -1 if it did not end
  int signal = 0;    // the signal that ended it, 0 if none did
  std::string said;  // what it wrote on its standard output and error
};

// Runs the program argv[0] (found on PATH where it names no folder) with the further arguments.
// In the child, prepare runs first (a file-size limit, another account, an environment, the
// standard output sent elsewhere: it is already caught when prepare runs); where it returns false,
// the program is not run.
ToolRun RunTool(const std::vector<std::string>& argv, const std::function<bool()>& prepare = {});

}  // namespace tools_test
