#pragma once
// Who may use a data file that is written anew: the new file takes over the old one's rights, so
// that every account the teacher let use the file still may, whoever wrote it last.
#include <sys/stat.h>

#include <string>

#include "platform/write_result.h"

namespace platform {

// Gives the new file, open as fd, the rights of the old file at path, whose status is old: its
// owner (only the superuser can), its group, its mode and its access control list. On a file with
// a list, the mode's group bits are the list's mask. Where the group cannot be set, the rights it
// gave beyond everyone's go to an entry of the list for that group, and the new file's own group
// gets no more than everyone; where the file system keeps no lists, that is a GroupNotKept
// failure, unless the group gave no more than everyone has.
WriteResult HandOverRights(int fd, int oldFd, const struct stat& old);

}  // namespace platform
