#pragma once
// Who may use a data file that is written anew: every account may do with the new file what it
// could do with the old one, whoever wrote it last (the writer, now its owner, aside).
#include <sys/stat.h>

#include "files/write_result.h"

namespace files {

// Gives the new file, open as fd and granting no account anything yet (made with mode 0: its
// writer writes through fd), the rights of the old file, open as oldFd (also with O_PATH) and of
// status old: its owner (only the superuser can), its group, and its list (see ReplacedRights),
// read from oldFd itself. The list is set at once, and with it the permission bits, so that no
// account may use the new file before it has its finished rights. The sticky bit follows, and
// the setgid bit where the group may not execute; setuid, and setgid with group execute, are
// dropped, as any write by another account drops them. A GroupNotKept failure where no list can
// keep every account's rights (or, on a file system without lists, the group's rights are not
// everyone's); any failed call is a failure told, and so is a list the new file took from its
// folder where the old file has none.
WriteResult HandOverRights(int fd, int oldFd, const struct stat& old);

}  // namespace files
