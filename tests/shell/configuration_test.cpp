#include "shell/configuration.h"

#include <filesystem>
#include <optional>

#include "shell/marks.h"
#include "shell/state.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/files.h"
#include "tests/support/installation.h"

namespace shell_test {
namespace {

using shell::StartupResult;

class ConfigurationTest : public ShellTest {
 protected:
  test_support::Installation install_;
};

TEST_F(ConfigurationTest, StartsWithEveryFilePresent) {
  ASSERT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  EXPECT_EQ(shell::WindowsDir, install_.WindowsFolder() + "/");
  EXPECT_EQ(shell::MediaDir, install_.MediaFolder() + "/");
  EXPECT_EQ(shell::DataDir, install_.DataFolder() + "/");
  EXPECT_EQ(shell::MarkBandsLoaded, 5);
  EXPECT_EQ(shell::ComputeMark(30, 30), "1");
}

TEST_F(ConfigurationTest, DirectoryGetsExactlyOneTrailingSeparator) {
  install_.WriteIni("CD=" + install_.MediaFolder() + "/\r\nHD=" + install_.DataFolder() + "\r\n");
  ASSERT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  EXPECT_EQ(shell::MediaDir, install_.MediaFolder() + "/");
  EXPECT_EQ(shell::DataDir, install_.DataFolder() + "/");
  EXPECT_EQ(shell::WithTrailingSeparator("/a/b"), "/a/b/");
  EXPECT_EQ(shell::WithTrailingSeparator("/a/b/"), "/a/b/");
  EXPECT_EQ(shell::WithTrailingSeparator(""), "/");
  // Written the Windows way.
  install_.WriteIni("CD=" + install_.MediaFolder() + "\\\r\nHD=" + install_.DataFolder() +
                    "\\\r\n");
  ASSERT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  EXPECT_EQ(shell::MediaDir, install_.MediaFolder() + "/");
  EXPECT_EQ(shell::DataDir, install_.DataFolder() + "/");
  EXPECT_EQ(shell::WithTrailingSeparator("\\srv\\data\\"), "/srv/data/");
}

TEST_F(ConfigurationTest, MissingOrUnusableConfigurationEndsTheStart) {
  struct Case {
    const char* what;
    std::optional<std::string> ini;  // no value: no file at all
  };
  const std::string section = "[RYSK1]\r\n";
  const std::string data = "HD=" + install_.DataFolder() + "\r\n";
  const Case cases[] = {
      {"no file", std::nullopt},
      {"other section", "[OTHER]\r\nCD=" + install_.MediaFolder() + "\r\n" + data},
      {"key CD missing", section + data},
      {"key HD missing", section + "CD=" + install_.MediaFolder() + "\r\n"},
      {"empty value", section + "CD=\r\n" + data},
      {"blank value", section + "CD=   \r\n" + data},
      {"value Chyba", section + "CD=Chyba\r\n" + data},
      {"value Chyba with separator", section + "CD=Chyba\\\r\n" + data},
      {"data value Chyba", section + "CD=" + install_.MediaFolder() + "\r\nHD=Chyba/\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(install_.WindowsFolder() + "/Vortana.ini");
    if (c.ini) WriteBytes(install_.WindowsFolder() + "/Vortana.ini", *c.ini);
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
    const std::string path = install_.DataFile(name);
    const std::string bytes = ReadBytes(path);
    std::filesystem::remove(path);
    EXPECT_EQ(shell::LoadConfiguration(), StartupResult::DataFilesMissing);
    WriteBytes(path, bytes);
  }
  EXPECT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  EXPECT_EQ(shell::StartupMessage(StartupResult::DataFilesMissing),
            "Nelze nalézt soubory se zdroji dat. Nainstalujte aplikaci znovu.");
}

// Without its media folder every screen would be black and silent while results are still
// stored: that is told at start as a missing data folder is.
TEST_F(ConfigurationTest, MissingMediaOrDataFolderEndsTheStartLikeMissingDataFiles) {
  const std::string file = install_.DataFile("07.dat");
  const std::string missing = install_.MediaFolder() + "-gone";
  const struct {
    const char* what;
    std::string media;
    std::string data;
  } cases[] = {
      {"no media folder", missing, install_.DataFolder()},
      {"media folder names a file", file, install_.DataFolder()},
      {"no data folder", install_.MediaFolder(), missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    install_.WriteIni("CD=" + c.media + "\r\nHD=" + c.data + "\r\n");
    EXPECT_EQ(shell::LoadConfiguration(), StartupResult::DataFilesMissing);
  }
  // An empty media folder is one: its missing pictures show where they are used.
  install_.WriteIni("CD=" + install_.MediaFolder() + "\r\nHD=" + install_.DataFolder() + "\r\n");
  EXPECT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
}

// A teacher's marks or error-message table that cannot be used is told like a missing file.
TEST_F(ConfigurationTest, UnusableTeacherFilesEndTheStartLikeMissingOnes) {
  struct Case {
    const char* file;
    std::vector<std::string> lines;
  } const cases[] = {
      {"Znamky.dat", {}},
      {"Znamky.dat", {"0|100", "50|x|1"}},
      {"Errors.dat", {}},
      {"Errors.dat", {"garbage without stride"}},
      {"Errors.dat", {test_support::StrideLine("016"), test_support::StrideLine("abc x message.")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + ::testing::PrintToString(c.lines));
    const std::string path = install_.DataFile(c.file);
    const std::string bytes = ReadBytes(path);
    WriteDataFile(path, c.lines);
    EXPECT_EQ(shell::LoadConfiguration(), StartupResult::DataFilesMissing);
    WriteBytes(path, bytes);
  }
  EXPECT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
}

// A save cut short leaves its temporary file; the next start removes it and nothing else.
TEST_F(ConfigurationTest, StartRemovesWhatInterruptedSavesLeft) {
  const std::vector<std::string> leftovers = {"07.res.~a1B2c3", "20.res.~XXXXXX"};
  const std::vector<std::string> kept = {"07.res",        "07.res.lock",       "07.res.backup",
                                         "07.res.~a1B2c", "notes.res.~a1B2c3", "07.dat.~a1B2c3"};
  for (const std::string& name : leftovers) WriteBytes(install_.DataFile(name), "Petr|40");
  for (const std::string& name : kept) WriteBytes(install_.DataFile(name), "keep");
  ASSERT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  for (const std::string& name : leftovers) {
    EXPECT_FALSE(std::filesystem::exists(install_.DataFile(name))) << name;
  }
  for (const std::string& name : kept) {
    EXPECT_TRUE(std::filesystem::exists(install_.DataFile(name))) << name;
  }
}

// Another pupil's program saving a table right now has its temporary file there: the start
// leaves it until that pupil's lock is free.
TEST_F(ConfigurationTest, StartLeavesASaveInProgressAlone) {
  const std::string table = install_.DataFile("07.res");
  const std::string saving = table + ".~a1B2c3";
  WriteBytes(saving, "Petr|40");
  LockHeldElsewhere otherPupil(table);
  ASSERT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  EXPECT_TRUE(std::filesystem::exists(saving));
  otherPupil.Release();
  ASSERT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  EXPECT_FALSE(std::filesystem::exists(saving));
}

TEST_F(ConfigurationTest, MissingConfigurationIsReportedBeforeMissingDataFiles) {
  std::filesystem::remove(install_.DataFile("Errors.dat"));
  install_.WriteIni("CD=Chyba\r\nHD=" + install_.DataFolder() + "\r\n");
  EXPECT_EQ(shell::LoadConfiguration(), StartupResult::ConfigurationMissing);
}

}  // namespace
}  // namespace shell_test
