#pragma once
// Why a data file was not written, as far as the system tells.

namespace files {

enum class WriteFault {
  None,
  FolderClosed,  // no file may be made in its folder, or this one not replaced there (sticky bit)
  PathClosed,    // a folder on the way to the file may not be opened (searched) by this user
  ReadOnly,      // the file's own rights refuse this user (or a sticky folder keeps it another's)
  LinkNotFollowed,  // the file is reached through another account's link, which is not followed
  NotRegular,       // a FIFO, a device or a socket stands where the file is
  GroupNotKept,  // the file's rights cannot all be kept by this user (its group is not this user's)
  NoSpace,       // the disk is full
  OverLimit,     // the file would pass this user's file-size limit, or the user's disk quota
  TooLarge,      // the file would hold more than a data file may to be read again
  Other,         // missing, or another fault of the system
};

struct WriteResult {
  WriteFault fault = WriteFault::None;
  int error = 0;  // the system's error number (errno) behind the fault; 0 where it gave none
  explicit operator bool() const { return fault == WriteFault::None; }
};

// The fault that the system's error number of writing or setting up a file comes to: a full disk,
// a limit, or another fault. A refusal here is no word on the folder or the file's rights.
WriteResult WriteFailure(int error);

// The same for making, renaming or removing a file in its folder, where a refusal is the
// folder's.
WriteResult FolderFailure(int error);

}  // namespace files
