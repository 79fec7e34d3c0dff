#pragma once
// Where the name of a data file leads through symbolic links. A data folder may be shared by a
// classroom, where every pupil may make files: a link there is input from another account, and a
// store must not follow it into a file elsewhere. A link is followed only where it belongs to this
// account or to the owner of the folder it lies in, the rule the system itself applies in shared
// sticky folders; so a teacher's own links keep working.
#include <string>

namespace platform {

struct FollowedName {
  std::string path;  // the file the name leads to: the name itself where it is no link
  // 0; ELOOP for a loop, or a chain of more links than the system follows; EPERM for a link made
  // by another account, which is not followed
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// Follows the links from path. A name that is not there (or cannot be looked at) ends the walk:
// a file may be made there, or the system tells why not when it is opened.
FollowedName FollowLinks(const std::string& path);

}  // namespace platform
