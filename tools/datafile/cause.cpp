#include "tools/datafile/cause.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace datafile {

std::string SystemCause(int error) {
  switch (error) {
    case EISDIR:
      return "it is a folder";
    case ELOOP:
      return "it is reached through more than 40 links, or a loop of links";
    default:
      return std::strerror(error);
  }
}

std::string ReadCause(const std::string& path, int error) {
  struct stat file {};
  switch (error) {
    case ENOENT:
      return "it does not exist";
    case EACCES:
      // The file itself, or a folder on its way that may not be searched.
      return ::stat(path.c_str(), &file) == 0 ? "this account may not read it"
                                              : "a folder on its way is closed to this account";
    // What the program's reader answers for a file it refuses for what it is.
    case EINVAL:
      return std::string(kNotRegular);
    case EPERM:
      return std::string(kLinkNotFollowed);
    default:
      return SystemCause(error);
  }
}

}  // namespace datafile
