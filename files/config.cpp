/*
 * Finds the configuration directory from environment variables. It reads one INI value by scanning
 * the file's lines, tracking whether the latest section header matches, and returns the first
 * matching key inside a matching section.
 */
#include "files/config.h"

#include <pwd.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "files/text_file.h"

namespace files {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string HomeDirectory() {
  std::string home = Environment("HOME");
  // If both HOME and the password database give nothing, home stays empty and WindowsDirectory
  // gives "/.config/rysenka".
  if (home.empty()) {
    const passwd* user = ::getpwuid(::getuid());
    if (user != nullptr && user->pw_dir != nullptr) home = user->pw_dir;
  }
  return home;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For example, "  a b \r" becomes "a b".
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A value written in matching quotes is read without them, as the classic profile reader does.
std::string_view Unquote(std::string_view value) {
  // The size check keeps a lone quote character as it is. 'x' becomes x, but "x' is unchanged.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

bool SameName(std::string_view a, std::string_view b) {
  // Lengths are compared first, so strncasecmp never reads past either view.
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string WindowsDirectory() {
  const std::string windir = Environment("WINDIR");
  if (!windir.empty()) return WithoutTrailingSlash(windir);
  // Only an absolute XDG_CONFIG_HOME counts; a relative one is to be ignored.
  const std::string config_home = Environment("XDG_CONFIG_HOME");
  if (!config_home.empty() && config_home.front() == '/') {
    return WithoutTrailingSlash(config_home) + "/rysenka";
  }
  return WithoutTrailingSlash(HomeDirectory()) + "/.config/rysenka";
}

std::optional<std::string> ReadIniValue(const std::string& path, const std::string& section,
                                        const std::string& key) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  bool in_section = false;
  // Whatever editor wrote it: a byte order mark, and lines ended by CR LF, LF or CR alone.
  for (const std::string& raw : SplitLines(WithoutByteOrderMark(*bytes))) {
    const std::string_view line = Trim(raw);
    // Lines starting with ';' are comments.
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      // A header with no ']' leaves in_section as it was.
      if (close != std::string_view::npos)
        in_section = SameName(Trim(line.substr(1, close - 1)), section);
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!in_section || equals == std::string_view::npos) continue;
    // The first match wins, and later duplicates are never reached. A section that appears twice
    // is scanned both times.
    if (SameName(Trim(line.substr(0, equals)), key)) {
      // For example, Name = 'a b' gives a b.
      return std::string(Unquote(Trim(line.substr(equals + 1))));
    }
  }
  return std::nullopt;
}

}  // namespace files
