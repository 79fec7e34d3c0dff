#include "shell/configuration.h"

#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "shell/data_files.h"
#include "shell/marks.h"
#include "shell/state.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

using shell::StartupResult;

class ConfigurationTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    windows_ = root_ + "windows";
    media_ = root_ + "media";
    data_ = root_ + "data";
    for (const std::string& folder : {windows_, media_, data_}) {
      std::filesystem::create_directory(folder);
    }
    ::setenv("WINDIR", windows_.c_str(), 1);
    WriteIni("CD=" + media_ + "\r\nHD=" + data_ + "\r\n");
    for (int type = 1; type <= shell::kExerciseTypeCount; ++type) {
      WriteBytes(DataFile(shell::TaskFileName(type)), StrideLine("01#a#b") + "\r\n");
      WriteBytes(DataFile(shell::ResultsFileName(type)), "");
    }
    WriteBytes(DataFile(shell::kResultsLogFile), "");
    WriteDataFile(DataFile(shell::kMarksFile), kShippedMarks);
    WriteDataFile(DataFile(shell::kErrorsFile), {StrideLine("016 Chyba.x")});
  }

  void TearDown() override {
    ::unsetenv("WINDIR");
    ShellTest::TearDown();
  }

  void WriteIni(const std::string& body) {
    WriteBytes(windows_ + "/Vortana.ini", "[RYSK1]\r\n" + body);
  }
  std::string DataFile(const std::string& name) const { return data_ + "/" + name; }

  std::string windows_, media_, data_;
};

TEST_F(ConfigurationTest, StartsWithEveryFilePresent) {
  ASSERT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  EXPECT_EQ(shell::WindowsDir, windows_ + "/");
  EXPECT_EQ(shell::MediaDir, media_ + "/");
  EXPECT_EQ(shell::DataDir, data_ + "/");
  EXPECT_EQ(shell::MarkBandsLoaded, 5);
  EXPECT_EQ(shell::ComputeMark(30, 30), "1");
}

TEST_F(ConfigurationTest, DirectoryGetsExactlyOneTrailingSeparator) {
  WriteIni("CD=" + media_ + "/\r\nHD=" + data_ + "\r\n");
  ASSERT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  EXPECT_EQ(shell::MediaDir, media_ + "/");
  EXPECT_EQ(shell::DataDir, data_ + "/");
  EXPECT_EQ(shell::WithTrailingSeparator("/a/b"), "/a/b/");
  EXPECT_EQ(shell::WithTrailingSeparator("/a/b/"), "/a/b/");
  EXPECT_EQ(shell::WithTrailingSeparator(""), "/");
}

TEST_F(ConfigurationTest, MissingOrUnusableConfigurationEndsTheStart) {
  struct Case {
    const char* what;
    std::optional<std::string> ini;  // no value: no file at all
  };
  const std::string section = "[RYSK1]\r\n";
  const std::string data = "HD=" + data_ + "\r\n";
  const Case cases[] = {
      {"no file", std::nullopt},
      {"other section", "[OTHER]\r\nCD=" + media_ + "\r\n" + data},
      {"key CD missing", section + data},
      {"key HD missing", section + "CD=" + media_ + "\r\n"},
      {"empty value", section + "CD=\r\n" + data},
      {"blank value", section + "CD=   \r\n" + data},
      {"value Chyba", section + "CD=Chyba\r\n" + data},
      {"value Chyba with separator", section + "CD=Chyba\\\r\n" + data},
      {"data value Chyba", section + "CD=" + media_ + "\r\nHD=Chyba/\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(windows_ + "/Vortana.ini");
    if (c.ini) WriteBytes(windows_ + "/Vortana.ini", *c.ini);
    EXPECT_EQ(shell::LoadConfiguration(), StartupResult::ConfigurationMissing);
  }
  EXPECT_EQ(shell::StartupMessage(StartupResult::ConfigurationMissing),
            "Nelze nalézt soubor VORTANA.INI. Nainstalujte aplikaci znovu.");
  EXPECT_STREQ(shell::kStartupMessageTitle, "Chyba");
}

TEST_F(ConfigurationTest, AnyMissingDataFileEndsTheStart) {
  const std::string names[] = {"07.res",       "07.dat",     "01.dat",    "20.res",
                               "Vysledky.dat", "Znamky.dat", "Errors.dat"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string path = DataFile(name);
    const std::string bytes = ReadBytes(path);
    std::filesystem::remove(path);
    EXPECT_EQ(shell::LoadConfiguration(), StartupResult::DataFilesMissing);
    WriteBytes(path, bytes);
  }
  EXPECT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  EXPECT_EQ(shell::StartupMessage(StartupResult::DataFilesMissing),
            "Nelze nalézt soubory se zdroji dat. Nainstalujte aplikaci znovu.");
}

TEST_F(ConfigurationTest, MissingConfigurationIsReportedBeforeMissingDataFiles) {
  std::filesystem::remove(DataFile("Errors.dat"));
  WriteIni("CD=Chyba\r\nHD=" + data_ + "\r\n");
  EXPECT_EQ(shell::LoadConfiguration(), StartupResult::ConfigurationMissing);
}

}  // namespace
}  // namespace shell_test
