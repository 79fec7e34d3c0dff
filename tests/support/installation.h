#pragma once
// An installed program for a test: in a fresh folder, a data folder with a small data set that
// the start-up accepts, a media folder with links to the built pictures and sounds, and
// Vortana.ini in a windows folder pointing at
// both. WINDIR names the windows folder while the installation lives.
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace test_support {

// The bands of the shipped Znamky.dat; touching bands give the shared bound the better mark.
inline const std::vector<std::string> kShippedMarks = {"0|30|5", "30|50|4", "50|75|3", "75|90|2",
                                                       "90|100|1"};

// The path of a file of the data set the build ships.
std::string ShippedDataFile(const std::string& name);

class Installation {
 public:
  Installation();
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  // The folders, without a separator at the end.
  const std::string& WindowsFolder() const { return windows_; }
  const std::string& MediaFolder() const { return media_; }
  const std::string& DataFolder() const { return data_; }

  // Writes Vortana.ini anew: the section [RYSK1], then body.
  void WriteIni(const std::string& body) const;
  // DataFolder() + "/" + name.
  std::string DataFile(const std::string& name) const;
  // Puts a copy of the built media folder ("Bitmap/Games") in place of its link, for the test to
  // spoil; returns its path.
  std::string OwnMediaFolder(const std::string& relative) const;

 private:
  TempDir root_;
  std::string windows_ = root_ / "windows";
  std::string media_ = root_ / "media";
  std::string data_ = root_ / "data";
};

}  // namespace test_support
