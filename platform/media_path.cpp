#include "platform/media_path.h"

#include <strings.h>

#include <filesystem>
#include <optional>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The entry of folder spelled like name without regard to case: the exact spelling when it
// exists, else the first such entry in name order, so the choice does not depend on the listing.
std::optional<std::string> FindEntry(const fs::path& folder, const std::string& name) {
  std::error_code error;
  if (fs::exists(folder / name, error)) return name;
  std::optional<std::string> found;
  const fs::path listed = folder.empty() ? fs::path(".") : folder;
  for (fs::directory_iterator it(listed, error), end; !error && it != end; it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (::strcasecmp(entry.c_str(), name.c_str()) == 0 && (!found || entry < *found)) {
      found = std::move(entry);
    }
  }
  return found;
}

}  // namespace

std::string ResolvePath(const std::string& root, const std::string& relative) {
  fs::path path = root;
  bool resolving = true;  // once a component is missing, the rest cannot be found either
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = relative.find_first_of("\\/", start);
    if (end == std::string::npos) end = relative.size();
    const std::string component = relative.substr(start, end - start);
    start = end + 1;
    if (component.empty() || component == ".") continue;
    std::optional<std::string> entry;
    if (resolving) entry = FindEntry(path, component);
    resolving = entry.has_value();
    path /= entry.value_or(component);
  }
  return path.string();
}

}  // namespace platform
