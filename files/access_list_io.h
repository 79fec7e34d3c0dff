#pragma once
// A file's access control list, read from and written to the open file itself, never by a name
// that another account could point elsewhere meanwhile.
#include <optional>

#include "files/access_rights.h"
#include "files/write_result.h"

namespace files {

// The list of the file open as fd (opened with O_PATH too), read through /proc/self/fd: none
// where the file system keeps no lists, and its mode alone says who may use it. Any other
// failure, a missing /proc too, is told.
WriteResult ReadAccessList(int fd, std::optional<AccessRights>& list);

// Sets the list of the file open as fd, and with it the permission bits of its mode.
WriteResult WriteAccessList(int fd, const AccessRights& rights);

}  // namespace files
