#pragma once
// Where the name of a data file leads, judged once. A data folder may be shared by a classroom,
// where every pupil may make, rename and delete entries: a link there is input from another
// account, and neither a read nor a store may follow it out of the classroom's files. So a link is
// followed where it is this account's own or the superuser's; another account's link only where
// the folder it finally leads into (the one that holds the file it leads to, or the folder itself
// where the link stands for a folder on the way; after ".", ".." and every link on the way, each
// judged the same way) is that account's own. A teacher's links into the teacher's folders keep
// working for every pupil, and no pupil's link leads anywhere but into that pupil's own folders.
//
// The walk ends in a descriptor of the folder that holds the file and the file's name in it, and
// everything after it (open, lock, rights, rename, clean-up) is done on that descriptor, so that
// nobody can swap what the name means between one look-up and the next.
#include <string>

#include "files/descriptor.h"

namespace files {

struct FollowedName {
  Descriptor folder;  // the folder that holds the file, opened only to be looked in (O_PATH)
  std::string name;   // the file's name in it: no link, or not there
  // The file as a path, for what is told. Where the walk failed: the link refused, or the folder
  // that may not be opened (EACCES).
  std::string path;
  // 0; ELOOP for a loop or a chain of more links than the system follows; EPERM for a link that is
  // not followed; EACCES where a folder on the way may not be opened; else what the system said
  // of a look-up that failed for another reason than "not there".
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// Follows path. Its folder part is opened as the system opens it (it is the data folder the
// program was told to use); the file's name and every link from there on are judged. A file that
// is not there ends the walk: a file may be made there.
FollowedName FollowLinks(const std::string& path);

}  // namespace files
