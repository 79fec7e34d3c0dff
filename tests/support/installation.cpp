/*
 * Builds a throwaway installation under a temporary root: windows, media and data folders, media
 * linked to the built pictures and sounds, an ini file naming both, and a minimal data set. WINDIR
 * names the windows folder from construction to destruction.
 */
#include "tests/support/installation.h"

#include <stdlib.h>

#include "shell/data_files.h"
#include "tests/support/files.h"

namespace test_support {

std::string ShippedDataFile(const std::string& name) {
  return std::string(RYSENKA_TEST_DATA_DIR) + "/" + name;
}

Installation::Installation() {
  for (const std::string& folder : {windows_, media_, data_}) {
    std::filesystem::create_directory(folder);
  }
  // The built media, linked: a test that spoils a picture puts a copy of its own in its place.
  for (const char* folder : {"Bitmap", "Sound"}) {
    std::filesystem::create_directory_symlink(std::string(RYSENKA_TEST_MEDIA_DIR) + "/" + folder,
                                              media_ + "/" + folder);
  }
  ::setenv("WINDIR", windows_.c_str(), 1);
  // Lines end in CR LF; WriteIni puts the section header before them.
  WriteIni("CD=" + media_ + "\r\nHD=" + data_ + "\r\n");
  for (int type = 1; type <= shell::kExerciseTypeCount; ++type) {
    // Each task file holds one line, "01#a#b" spread by StrideLine, and each results file starts
    // empty.
    WriteBytes(DataFile(shell::TaskFileName(type)), StrideLine("01#a#b") + "\r\n");
    WriteBytes(DataFile(shell::ResultsFileName(type)), "");
  }
  WriteBytes(DataFile(shell::kResultsLogFile), "");
  WriteDataFile(DataFile(shell::kMarksFile), kShippedMarks);
  WriteDataFile(DataFile(shell::kErrorsFile), {StrideLine("016 Chyba.x")});
}

Installation::~Installation() {
  ::unsetenv("WINDIR");
}

void Installation::WriteIni(const std::string& body) const {
  WriteBytes(windows_ + "/Vortana.ini", "[RYSK1]\r\n" + body);
}

std::string Installation::DataFile(const std::string& name) const {
  return data_ + "/" + name;
}

std::string Installation::OwnMediaFolder(const std::string& relative) const {
  namespace fs = std::filesystem;
  fs::path folder = media_;
  const fs::path inner = relative;
  // For "Bitmap/Games", the link media/Bitmap becomes a folder of links to the built Bitmap's
  // entries; the next part finds media/Bitmap/Games one of those links and puts a full recursive
  // copy in its place, leaving the built media untouched.
  for (auto part = inner.begin(); part != inner.end(); ++part) {
    folder /= *part;
    if (!fs::is_symlink(folder)) continue;
    const fs::path built = fs::read_symlink(folder);
    fs::remove(folder);
    if (std::next(part) == inner.end()) {
      fs::copy(built, folder, fs::copy_options::recursive);
      break;
    }
    // A folder on the way holds links to what it held.
    fs::create_directory(folder);
    for (const auto& entry : fs::directory_iterator(built)) {
      fs::create_symlink(entry.path(), folder / entry.path().filename());
    }
  }
  return folder.string();
}

}  // namespace test_support
