#include "files/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>

#include "files/descriptor.h"
#include "files/file_lock.h"
#include "files/file_rights.h"
#include "files/followed_links.h"
#include "files/removed_on_signal.h"
#include "files/system_calls.h"
#include "utf8/utf8.h"

namespace files {

namespace {

// Unicode code points of the Windows-1250 bytes 0x80 to 0xFF; 0 marks a byte with no character.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// The Windows-1250 byte of a character, or no value.
std::optional<char> EncodeWindows1250(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  if (c < 0xA0 && kUpperHalf[c - 0x80] == 0) return static_cast<char>(c);
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == c) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

// What tells the program's own temporary files from a teacher's "07.res.backup": the mark, then
// six characters drawn from these, as mkstemp draws them.
constexpr std::string_view kTemporaryMark = ".~";
constexpr std::size_t kTemporaryLetters = 6;
constexpr std::string_view kTemporaryAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Names drawn before a folder full of them counts as a failure.
constexpr int kTemporaryNameTries = 100;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Every byte of an open file, read from its start whatever its position; none (EFBIG) past
// kMostDataFileBytes.
std::optional<std::string> ReadFrom(int fd) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = sys::Pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > kMostDataFileBytes) {
      errno = EFBIG;
      return std::nullopt;
    }
  }
}

// 0 where the open file may be read as a data file, else why not (EINVAL: no regular file).
int NotADataFile(const struct stat& file) {
  if (S_ISDIR(file.st_mode)) return EISDIR;
  if (!S_ISREG(file.st_mode)) return EINVAL;
  return static_cast<std::uintmax_t>(file.st_size) > kMostDataFileBytes ? EFBIG : 0;
}

// Every byte of the open file, where it is a data file: one larger than may be read is refused by
// its size, before any of it is read.
std::optional<std::string> ReadDataFile(int fd) {
  struct stat status {};
  if (sys::Fstat(fd, &status) != 0) return std::nullopt;
  if (const int error = NotADataFile(status); error != 0) {
    errno = error;
    return std::nullopt;
  }
  return ReadFrom(fd);
}

bool WriteAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t n = sys::Pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // a failure, though the system names none
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

std::string EncodeLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += ToWindows1250(line) + "\r\n";
  return bytes;
}

// What goes before an appended record so that it starts on a line of its own: nothing after a
// line end or in an empty file, the LF that completes a CR, else CR LF.
std::optional<std::string_view> LineBreakBefore(int fd, off_t size) {
  if (size == 0) return "";
  char last = 0;
  ssize_t n = 0;
  do {
    n = sys::Pread(fd, &last, 1, size - 1);
  } while (n < 0 && errno == EINTR);
  if (n != 1) return std::nullopt;
  if (last == '\n') return "";
  return last == '\r' ? "\n" : "\r\n";
}

// What an errno of writing a file means to the one who must mend it.
WriteFault FaultOf(int error) {
  switch (error) {
    case ENOSPC:
      return WriteFault::NoSpace;
    case EFBIG:
    case EDQUOT:
      return WriteFault::OverLimit;
    default:
      return WriteFault::Other;
  }
}

bool IsTemporaryName(std::string_view name, std::string_view fileName) {
  if (!name.starts_with(fileName)) return false;
  name.remove_prefix(fileName.size());
  if (!name.starts_with(kTemporaryMark)) return false;
  name.remove_prefix(kTemporaryMark.size());
  return name.size() == kTemporaryLetters &&
         name.find_first_not_of(kTemporaryAlphabet) == std::string_view::npos;
}

// Makes a new temporary file beside the file, under a name no other file has. The system takes
// what the umask (or a default ACL of the folder) closes from the mode.
int MakeTemporary(const FollowedName& file, mode_t mode, std::string& temporary) {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, kTemporaryAlphabet.size() - 1);
  for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
    temporary = file.name + std::string(kTemporaryMark);
    for (std::size_t i = 0; i < kTemporaryLetters; ++i) {
      temporary += kTemporaryAlphabet[letter(random)];
    }
    const int fd = sys::OpenAt(file.folder.Get(), temporary.c_str(),
                               O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Why the rename over another account's file failed: in a folder with the sticky bit, that file
// is closed to this user whatever the folder allows.
WriteResult RenameFailure(const FollowedName& file, const struct stat* old, int error) {
  struct stat folder {};
  const bool sticky = (error == EPERM || error == EACCES) && old != nullptr &&
                      old->st_uid != ::geteuid() && ::fstat(file.folder.Get(), &folder) == 0 &&
                      (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != ::geteuid();
  return sticky ? WriteResult{WriteFault::ReadOnly, error} : FolderFailure(error);
}

// Writes the file in its folder anew, replacing old (open as oldFd, with its status) or making
// it where old is null.
WriteResult Store(const FollowedName& file, int oldFd, const struct stat* old,
                  std::string_view bytes, OnSignal onSignal) {
  std::optional<RemovedOnSignal> removal;
  if (onSignal == OnSignal::RemoveTemporary) removal.emplace();
  // A new file gets what the umask leaves; one that replaces a file grants no account anything
  // until it has that file's rights, its new owner neither (this writer writes through fd).
  std::string temporary;
  const int fd = MakeTemporary(file, old != nullptr ? 0 : 0666, temporary);
  if (fd < 0) return FolderFailure(errno);
  if (removal) removal->Watch(file.folder.Get(), temporary);
  WriteResult result;
  if (old != nullptr) result = HandOverRights(fd, oldFd, *old);
  if (result && (!WriteAll(fd, bytes) || sys::Fsync(fd) != 0)) result = WriteFailure(errno);
  if (sys::Close(fd) != 0 && result) result = WriteFailure(errno);
  if (result && sys::RenameAt(file.folder.Get(), temporary.c_str(), file.folder.Get(),
                              file.name.c_str()) != 0) {
    result = RenameFailure(file, old, errno);
  }
  // Where even this fails, the next store or start removes it.
  if (!result) sys::UnlinkAt(file.folder.Get(), temporary.c_str(), 0);
  removal.reset();
  if (!result) return result;
  // Makes the rename itself durable; the data is safe either way, so a failure here is not one.
  const Descriptor folder(::openat(file.folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) ::fsync(folder.Get());
  return {};
}

// A regular file that this user may write, open as fd (O_PATH): None, or why not.
WriteResult Replaceable(int fd, struct stat& status) {
  if (sys::Fstat(fd, &status) != 0) return WriteFailure(errno);
  // A link put in the file's place since it was followed is not followed now.
  if (S_ISLNK(status.st_mode)) return {WriteFault::LinkNotFollowed};
  if (S_ISDIR(status.st_mode)) return WriteFailure(EISDIR);
  if (!S_ISREG(status.st_mode)) return {WriteFault::NotRegular};
  return WriteRefusal(fd, status);
}

}  // namespace

WriteResult WriteFailure(int error) {
  return {FaultOf(error), error};
}

WriteResult FolderFailure(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return {WriteFault::FolderClosed, error};
    default:
      return WriteFailure(error);
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = sys::Write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // a failure, though the system names none
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string FromWindows1250(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char b : bytes) {
    const auto byte = static_cast<unsigned char>(b);
    if (byte < 0x80) {
      out += b;
    } else {
      const char32_t c = kUpperHalf[byte - 0x80];
      out += utf8::EncodeUtf8(static_cast<int>(c != 0 ? c : byte));
    }
  }
  return out;
}

std::string ToWindows1250(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    out += EncodeWindows1250(utf8::DecodeUtf8At(utf8, pos)).value_or('?');
  }
  return out;
}

bool FitsWindows1250(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (!EncodeWindows1250(utf8::DecodeUtf8At(utf8, pos))) return false;
  }
  return true;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  const FollowedName name = FollowLinks(path);
  if (!name) {
    errno = name.error;
    return std::nullopt;
  }
  // Not blocking: a FIFO put in the file's place answers at once, and is no data file.
  const Descriptor file(sys::OpenAt(name.folder.Get(), name.name.c_str(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file) {
    // A link put in the file's place since it was followed.
    if (errno == ELOOP) errno = EPERM;
    return std::nullopt;
  }
  return ReadDataFile(file.Get());
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::string> DecodeTextLines(std::string_view bytes) {
  // An editor that writes a byte order mark has written UTF-8.
  const std::string_view text = WithoutByteOrderMark(bytes);
  if (text.size() != bytes.size() && utf8::IsUtf8(text)) return SplitLines(text);
  return SplitLines(FromWindows1250(text));
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return DecodeTextLines(*bytes);
}

std::optional<std::vector<std::string>> ReadTextLines(const FileLock& file) {
  if (!file.Locked()) return std::nullopt;
  const std::optional<std::string> bytes = ReadDataFile(file.Fd());
  if (!bytes) return std::nullopt;
  return DecodeTextLines(*bytes);
}

WriteResult WriteFileBytesAtomic(const std::string& path, std::string_view bytes,
                                 OnSignal onSignal) {
  // A link stays a link: the file it leads to is replaced, in that file's folder.
  const FollowedName file = FollowLinks(path);
  if (!file) return FollowFailure(file);
  // The old file itself, held: its rights are read from the very file judged.
  const Descriptor old(
      sys::OpenAt(file.folder.Get(), file.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!old && errno != ENOENT) return WriteFailure(errno);
  if (!old) return Store(file, -1, nullptr, bytes, onSignal);
  struct stat status {};
  if (const WriteResult refusal = Replaceable(old.Get(), status); !refusal) return refusal;
  return Store(file, old.Get(), &status, bytes, onSignal);
}

WriteResult WriteTextLinesAtomic(const std::string& path, const std::vector<std::string>& lines) {
  return WriteFileBytesAtomic(path, EncodeLines(lines));
}

WriteResult WriteTextLinesAtomic(const FileLock& file, const std::vector<std::string>& lines) {
  if (!file.Locked()) return {WriteFault::Other};
  const std::string bytes = EncodeLines(lines);
  // A file that could not be read again would lose every line it holds: the old one stays.
  if (bytes.size() > kMostDataFileBytes) return {WriteFault::TooLarge};
  struct stat status {};
  if (sys::Fstat(file.Fd(), &status) != 0) return WriteFailure(errno);
  return Store(file.Name(), file.Fd(), &status, bytes, OnSignal::AsSet);
}

std::string ClosedFolderOn(const std::string& path) {
  const FollowedName file = FollowLinks(path);
  if (file.error == EACCES) return file.path;
  return std::filesystem::path(file.path).parent_path().string();
}

std::vector<std::string> LeftoverTemporaries(const FollowedName& name) {
  std::vector<std::string> found;
  if (!name) return found;
  const int fd = ::openat(name.folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return found;
  DIR* folder = ::fdopendir(fd);
  if (folder == nullptr) {
    ::close(fd);
    return found;
  }
  while (const dirent* entry = ::readdir(folder)) {
    struct stat status {};
    if (IsTemporaryName(entry->d_name, name.name) &&
        ::fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode)) {
      found.emplace_back(entry->d_name);
    }
  }
  ::closedir(folder);
  return found;
}

void RemoveLeftoverTemporaries(const FollowedName& name) {
  for (const std::string& leftover : LeftoverTemporaries(name)) {
    sys::UnlinkAt(name.folder.Get(), leftover.c_str(), 0);
  }
}

WriteResult AppendTextLines(const FileLock& file, const std::vector<std::string>& lines) {
  if (!file.Locked()) return {WriteFault::Other};
  const int fd = file.Fd();
  struct stat before {};
  if (sys::Fstat(fd, &before) != 0) return WriteFailure(errno);
  // A name beside this one may be another account's file, hard-linked here: not appended to. It
  // is no fault the system names.
  if (before.st_nlink != 1) return {WriteFault::Other};
  const auto lineBreak = LineBreakBefore(fd, before.st_size);
  if (!lineBreak) return WriteFailure(errno);
  const std::string bytes = std::string(*lineBreak) + EncodeLines(lines);
  // Written at the end the lock keeps: no other pupil's program appends meanwhile.
  if (WriteAt(fd, bytes, before.st_size) && sys::Fsync(fd) == 0) return {};
  const int error = errno;
  // A record cut short by a full disk is taken back, so the log never holds half a record. Where
  // even that fails, what happened is still the write's failure.
  sys::Ftruncate(fd, before.st_size);
  return WriteFailure(error);
}

}  // namespace files
