#pragma once
// Data files are Windows-1250 text with CR LF line ends; the program works in UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_lock.h"
#include "files/followed_links.h"
#include "files/write_result.h"

namespace files {

// Converts Windows-1250 bytes to UTF-8. The five bytes the code page leaves undefined become the
// control characters of the same number (U+0081 ...), as Windows reads them, so that they come
// back unchanged when written again.
std::string FromWindows1250(std::string_view bytes);

// Converts UTF-8 to Windows-1250. A character the code page cannot hold becomes '?', so it stays
// visible in its place; invalid UTF-8 bytes are treated the same way.
std::string ToWindows1250(std::string_view utf8);

// True when every character of the UTF-8 text exists in Windows-1250.
bool FitsWindows1250(std::string_view utf8);

bool FileExists(const std::string& path);

// The most a data file may hold to be read. A larger file is one that cannot be read, and so is
// never written anew from what it held either.
inline constexpr std::size_t kMostDataFileBytes = std::size_t{16} << 20;

// Every byte of a regular file of at most kMostDataFileBytes, its name followed as FollowLinks
// follows it; no value when it cannot be read, with errno saying why (EPERM for a link not
// followed, EISDIR for a folder, EINVAL for a special file, which is never waited on, EFBIG for
// a larger file).
std::optional<std::string> ReadFileBytes(const std::string& path);
// Writes every byte to the open file, going on after a partial write or an interruption; false
// with errno saying why when it failed.
bool WriteAll(int fd, std::string_view bytes);
// The bytes without the UTF-8 byte order mark that some editors put at the start.
std::string_view WithoutByteOrderMark(std::string_view bytes);
// Lines of a text: CR LF, LF or CR ends a line; a last line without an end counts.
std::vector<std::string> SplitLines(std::string_view text);

// Reads a data file as UTF-8 lines. It is Windows-1250, unless an editor saved it as UTF-8 with a
// byte order mark. No value when the file cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);
// The same, through a lock that is held.
std::optional<std::vector<std::string>> ReadTextLines(const FileLock& file);

// What a SIGINT, SIGTERM or SIGHUP does while a write's temporary file exists.
enum class OnSignal {
  AsSet,            // what the process set for it (the program: a request to quit)
  RemoveTemporary,  // the temporary is removed and the signal ends the process (a tool)
};

// Writes the file anew with the bytes, atomically: a temporary file in the same folder
// (path + ".~" + six letters or digits) is written, flushed and renamed over the old one, so a
// failure leaves the old file as it was, and a reader meanwhile finds the whole old file. The name
// is followed once (see FollowLinks): through a link that may be followed, the file it leads to
// is written so, beside itself, and the link stays; another account's link is not followed
// (LinkNotFollowed). The new file keeps the old one's rights (see HandOverRights). A file that was
// not there gets the mode the umask leaves of 0666. A file the program may not write (see
// WriteRefusal), or that is no regular file (NotRegular), is not replaced: that is a failure too.
WriteResult WriteFileBytesAtomic(const std::string& path, std::string_view bytes,
                                 OnSignal onSignal = OnSignal::AsSet);
// The same with the lines, each ended by CR LF.
WriteResult WriteTextLinesAtomic(const std::string& path, const std::vector<std::string>& lines);
// The locked file written anew so with the lines; not where they would make it larger than a data
// file may be to be read (TooLarge), so that what it holds can be read again.
WriteResult WriteTextLinesAtomic(const FileLock& file, const std::vector<std::string>& lines);

// The first folder on the way to the file written for path (where its links lead) that this
// user may not open: the one a PathClosed fault is about.
std::string ClosedFolderOn(const std::string& path);

// The temporary files that an interrupted write left beside the file the name leads to, and
// nothing else; they are removed where a write of the name would make its own.
std::vector<std::string> LeftoverTemporaries(const FollowedName& name);
void RemoveLeftoverTemporaries(const FollowedName& name);

// Appends the lines to the locked file, each ended by CR LF, in one write, starting on a line of
// their own also when the file's last line has no line end. False when the lock is not held, when
// the file has another name beside this one (a hard link: Other, with no cause), or when the write
// fails; a write cut short is taken back, so the file keeps its old size, unless the file cannot be
// shortened either (the write's failure is told all the same).
WriteResult AppendTextLines(const FileLock& file, const std::vector<std::string>& lines);

}  // namespace files
