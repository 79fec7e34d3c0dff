#pragma once
// Configuration: the "Windows directory" and INI files in the classic profile format.
#include <optional>
#include <string>

namespace files {

// $WINDIR if set, else $XDG_CONFIG_HOME/rysenka, else ~/.config/rysenka. No trailing slash.
std::string WindowsDirectory();

// Reads key of [section] from an INI file; section and key names match without regard to case,
// blanks around names and values are trimmed. No value when the file, section or key is missing
// or the file cannot be read. An empty value is returned as an empty string.
std::optional<std::string> ReadIniValue(const std::string& path, const std::string& section,
                                        const std::string& key);

}  // namespace files
