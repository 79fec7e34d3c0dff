#include "shell/configuration.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "files/config.h"
#include "files/text_file.h"
#include "shell/data_files.h"
#include "shell/marks.h"
#include "shell/media_check.h"
#include "shell/penalty.h"
#include "shell/results_table.h"
#include "shell/state.h"

namespace shell {
namespace {

// A directory value of the configuration, or no value when it is missing. An empty value or the
// classic "Chyba" placeholder counts as missing.
std::optional<std::string> ReadDirectory(const char* key) {
  const auto value =
      files::ReadIniValue(WindowsDir + kConfigurationFile, kConfigurationSection, key);
  if (!value || value->empty() || *value == "Chyba" || *value == "Chyba/" || *value == "Chyba\\") {
    return std::nullopt;
  }
  return WithTrailingSeparator(*value);
}

// Without its media folder every screen would be black and grey and silent.
bool MediaFolderExists() {
  std::error_code error;
  return std::filesystem::is_directory(MediaDir, error);
}

// The folder is there, but its files cannot be listed or opened by this account: that is the
// teacher's to mend, not a reason to install again.
bool DataFolderClosed() {
  struct stat folder {};
  if (::stat(DataDir.c_str(), &folder) != 0) return errno == EACCES;
  return S_ISDIR(folder.st_mode) && ::access(DataDir.c_str(), R_OK | X_OK) != 0;
}

bool AllDataFilesExist() {
  for (int type = 1; type <= kExerciseTypeCount; ++type) {
    const bool taskFile = files::FileExists(DataDir + TaskFileName(type));
    const bool resultsFile = files::FileExists(DataDir + ResultsFileName(type));
    if (!taskFile || !resultsFile) return false;
  }
  for (const char* name : {kResultsLogFile, kMarksFile, kErrorsFile}) {
    if (!files::FileExists(DataDir + name)) return false;
  }
  return true;
}

}  // namespace

std::string StartupMessage(StartupResult result) {
  switch (result) {
    case StartupResult::ConfigurationMissing:
      return "Nelze nalézt soubor VORTANA.INI. Nainstalujte aplikaci znovu.";
    case StartupResult::DataFolderClosed:
      return "Složka se zdroji dat není pro váš účet přístupná. Řekněte to učiteli.";
    case StartupResult::DataFilesMissing:
      return "Nelze nalézt soubory se zdroji dat. Nainstalujte aplikaci znovu.";
    case StartupResult::PicturesUnreadable:
      return UnreadablePicturesMessage(UnreadablePictures());
    case StartupResult::Ok:
      break;
  }
  return {};
}

std::string WithTrailingSeparator(std::string_view directory) {
  std::string result(directory);
  // A folder written the Windows way, "...\data\", names the same folder.
  std::replace(result.begin(), result.end(), '\\', '/');
  if (result.empty() || result.back() != '/') result += '/';
  return result;
}

StartupResult LoadConfiguration() {
  WindowsDir = WithTrailingSeparator(files::WindowsDirectory());
  const auto media = ReadDirectory("CD");
  const auto data = ReadDirectory("HD");
  if (!media || !data) return StartupResult::ConfigurationMissing;
  MediaDir = *media;
  DataDir = *data;
  if (!MediaFolderExists()) return StartupResult::DataFilesMissing;
  if (DataFolderClosed()) return StartupResult::DataFolderClosed;
  if (!AllDataFilesExist()) return StartupResult::DataFilesMissing;
  if (!LoadMarks(DataDir + kMarksFile)) return StartupResult::DataFilesMissing;
  if (!LoadErrorsTable(DataDir + kErrorsFile)) return StartupResult::DataFilesMissing;
  if (!UnreadablePictures().empty()) return StartupResult::PicturesUnreadable;
  RemoveInterruptedSaves();
  return StartupResult::Ok;
}

}  // namespace shell
