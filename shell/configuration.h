#pragma once
// Start-up: the configuration file, the data directory's files and the marks table.
#include <string>
#include <string_view>

namespace shell {

enum class StartupResult {
  Ok,
  ConfigurationMissing,  // Vortana.ini, its section or a value is missing, empty or "Chyba"
  DataFolderClosed,      // this account may not read the data folder
  DataFilesMissing,      // the media folder or a data file is missing, or the marks or
                         // error-message table is unusable
  PicturesUnreadable,    // a picture of the media folder cannot be read
};

inline constexpr const char* kConfigurationFile = "Vortana.ini";
inline constexpr const char* kConfigurationSection = "RYSK1";
inline constexpr const char* kStartupMessageTitle = "Chyba";

// The text of the message box that ends the program after a failed start.
std::string StartupMessage(StartupResult result);

// A directory with exactly the one trailing '/' that file names are appended to; every "\" is
// read as "/".
std::string WithTrailingSeparator(std::string_view directory);

// Sets WindowsDir, MediaDir and DataDir from the configuration, checks that the media folder
// exists, that this account may read the data folder and that every data file exists, loads the
// marks and error-message tables, checks that every picture can be read and removes what
// interrupted saves left. Reports the first failure in that order; on a failure the caller shows
// StartupMessage titled "Chyba" and ends the program.
StartupResult LoadConfiguration();

}  // namespace shell
