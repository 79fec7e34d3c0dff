#include "shell/configuration.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "files/followed_links.h"
#include "files/system_calls.h"
#include "files/text_file.h"
#include "shell/marks.h"
#include "shell/media_check.h"
#include "shell/penalty.h"
#include "shell/results_table.h"
#include "shell/save_outcome.h"
#include "shell/state.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/accounts.h"
#include "tests/support/files.h"
#include "tests/support/installation.h"
#include "tools/media_manifest/media_manifest.h"
#include "workspace/task_file_reader.h"

namespace shell_test {
namespace {

using shell::StartupResult;

constexpr uid_t kPupil = 1001;

class ConfigurationTest : public ShellTest {
 protected:
  // The pupil's account may pass through the test's folders and read the configuration.
  void OpenToThePupil() const {
    for (const std::string& folder : {root_, install_.MediaFolder() + "/..",
                                      install_.WindowsFolder(), install_.WindowsFolder() + "/.."}) {
      std::filesystem::permissions(folder, std::filesystem::perms(0755));
    }
    std::filesystem::permissions(install_.WindowsFolder() + "/Vortana.ini",
                                 std::filesystem::perms(0644));
  }

  test_support::Installation install_;
};

int StartAsThePupil() {
  return test_support::RunAsAccount({kPupil, kPupil, {}},
                                    [] { return static_cast<int>(shell::LoadConfiguration()); });
}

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
  // An empty media folder has no picture the screens could show.
  const std::string empty = install_.MediaFolder() + "-empty";
  std::filesystem::create_directory(empty);
  install_.WriteIni("CD=" + empty + "\r\nHD=" + install_.DataFolder() + "\r\n");
  EXPECT_EQ(shell::LoadConfiguration(), StartupResult::PicturesUnreadable);
}

// A picture the program cannot read would leave an invisible button that still takes clicks, or
// a black screen: the start names it and ends, as for a missing data file.
TEST_F(ConfigurationTest, UnreadablePicturesEndTheStartAndAreNamed) {
  const struct {
    const char* what;
    std::function<void(const std::string& games, const std::string& help)> spoil;
    std::vector<std::string> named;
  } cases[] = {
      {"a help picture replaced by a folder",
       [](const std::string&, const std::string& help) {
         std::filesystem::remove(help + "/07.bmp");
         std::filesystem::create_directory(help + "/07.bmp");
       },
       {"Bitmap\\Help\\07.bmp"}},
      {"a button picture missing, another cut short",
       [](const std::string& games, const std::string&) {
         std::filesystem::remove(games + "/check_0.bmp");
         std::filesystem::resize_file(games + "/board1.bmp", 300);
       },
       {"Bitmap\\Games\\check_0.bmp", "Bitmap\\Games\\board1.bmp"}},
      {"a picture that is no BMP",
       [](const std::string& games, const std::string&) {
         WriteBytes(games + "/new_1.bmp", "GIF89a");
       },
       {"Bitmap\\Games\\new_1.bmp"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::Installation install;
    c.spoil(install.OwnMediaFolder("Bitmap/Games"), install.OwnMediaFolder("Bitmap/Help"));
    ASSERT_EQ(shell::LoadConfiguration(), StartupResult::PicturesUnreadable);
    EXPECT_EQ(shell::UnreadablePictures(), c.named);
    const std::string message = shell::StartupMessage(StartupResult::PicturesUnreadable);
    for (const std::string& name : c.named) {
      EXPECT_NE(message.find(name), std::string::npos) << message;
    }
    EXPECT_TRUE(message.ends_with(". Nainstalujte aplikaci znovu.")) << message;
  }
}

// Seven pictures gone: the first three are named, and the other four counted.
TEST_F(ConfigurationTest, SevenUnreadablePicturesAreToldAsThreeNamesAndFourOthers) {
  const std::string games = install_.OwnMediaFolder("Bitmap/Games");
  for (const char* name : {"check_0.bmp", "check_1.bmp", "new_0.bmp", "new_1.bmp", "back_0.bmp",
                           "back_1.bmp", "board1.bmp"}) {
    ASSERT_TRUE(std::filesystem::remove(games + "/" + name)) << name;
  }
  ASSERT_EQ(shell::LoadConfiguration(), StartupResult::PicturesUnreadable);
  const auto unreadable = shell::UnreadablePictures();
  ASSERT_EQ(unreadable.size(), 7u);
  EXPECT_EQ(shell::StartupMessage(StartupResult::PicturesUnreadable),
            "Nelze načíst tyto obrázky: " + unreadable[0] + ", " + unreadable[1] + ", " +
                unreadable[2] + " a další 4. Nainstalujte aplikaci znovu.");
}

TEST_F(ConfigurationTest, UnreadablePicturesMessage) {
  EXPECT_EQ(shell::UnreadablePicturesMessage({"Bitmap\\Help\\07.bmp"}),
            "Nelze načíst obrázek Bitmap\\Help\\07.bmp. Nainstalujte aplikaci znovu.");
  EXPECT_EQ(shell::UnreadablePicturesMessage({"a.bmp", "b.bmp"}),
            "Nelze načíst tyto obrázky: a.bmp, b.bmp. Nainstalujte aplikaci znovu.");
  EXPECT_EQ(shell::UnreadablePicturesMessage({"a", "b", "c", "d"}),
            "Nelze načíst tyto obrázky: a, b, c, d. Nainstalujte aplikaci znovu.");
  // More are named by the first of them and a count, in the form the number asks for.
  EXPECT_EQ(shell::UnreadablePicturesMessage({"a", "b", "c", "d", "e"}),
            "Nelze načíst tyto obrázky: a, b, c a další 2. Nainstalujte aplikaci znovu.");
  EXPECT_EQ(shell::UnreadablePicturesMessage({"a", "b", "c", "d", "e", "f", "g", "h"}),
            "Nelze načíst tyto obrázky: a, b, c a dalších 5. Nainstalujte aplikaci znovu.");
}

// A folder of pictures closed to the pupil's account: each of its pictures is named. The check
// runs as another account where the tests run as the superuser, who could read it.
TEST_F(ConfigurationTest, PicturesClosedToTheAccountAreUnreadable) {
  const std::string games = install_.OwnMediaFolder("Bitmap/Games");
  ASSERT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  std::filesystem::permissions(games, std::filesystem::perms::none);
  // The pupil's account may pass through the test's folders.
  for (const std::string& folder : {root_, install_.MediaFolder() + "/..", install_.MediaFolder(),
                                    install_.MediaFolder() + "/Bitmap"}) {
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
  }
  const auto unreadable = [] { return static_cast<int>(shell::UnreadablePictures().size()); };
  const int found = test_support::CanActAsOtherAccounts()
                        ? test_support::RunAsAccount({kPupil, kPupil, {}}, unreadable)
                        : unreadable();
  std::filesystem::permissions(games, std::filesystem::perms::owner_all);
  const auto& manifest = media::MediaManifest();
  EXPECT_EQ(found, std::count_if(manifest.begin(), manifest.end(), [](const auto& file) {
              return file.path.starts_with("Bitmap\\Games\\");
            }));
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

// Teachers' editors: a UTF-8 file with a byte order mark, or lines ended by CR alone. Nothing is
// lost of the first line, and every line counts.
TEST_F(ConfigurationTest, TeacherFilesFromOtherEditorsAreReadWhole) {
  const std::string bom = "\xEF\xBB\xBF";
  WriteBytes(install_.DataFile("Znamky.dat"),
             bom + "0|29|5\r\n30|49|4\r\n50|69|3\r\n70|89|2\r\n90|100|1\r\n");
  WriteBytes(install_.DataFile("Errors.dat"),
             bom + StrideLine("016 Chybí úsečka.x") + "\r\n" + StrideLine("017 Druhá.x") + "\r\n");
  WriteBytes(install_.DataFile("07.dat"), bom + StrideLine("01#a#b") + "\r\n" + StrideLine("02#c"));
  WriteBytes(install_.DataFile("08.dat"), StrideLine("01#a") + "\r" + StrideLine("02#b") + "\r");
  WriteBytes(
      install_.WindowsFolder() + "/Vortana.ini",
      bom + "[RYSK1]\rCD=" + install_.MediaFolder() + "\rHD=" + install_.DataFolder() + "\r");
  ASSERT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  EXPECT_EQ(shell::DataDir, install_.DataFolder() + "/");

  EXPECT_EQ(shell::MarkBandsLoaded, 5);
  EXPECT_EQ(shell::ComputeMark(2, 10), "5");  // 20 %: the first band
  shell::LogError(16, "  -1 bod", 1);
  ASSERT_EQ(shell::ErrorCount, 1);
  EXPECT_EQ(shell::ErrorLog[1].Message, "Chybí úsečka.  -1 bod");
  const auto withMark = workspace::ReadTaskLines(install_.DataFile("07.dat"));
  ASSERT_EQ(withMark.size(), 2u);
  EXPECT_EQ(withMark[0][0], "01");
  EXPECT_EQ(workspace::ReadTaskLines(install_.DataFile("08.dat")).size(), 2u);

  // Vortana.ini with CR alone.
  WriteBytes(install_.WindowsFolder() + "/Vortana.ini",
             "[RYSK1]\rCD=" + install_.MediaFolder() + "\rHD=" + install_.DataFolder() + "\r");
  EXPECT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
}

// A save cut short leaves its temporary file; the next start removes it and nothing else: not a
// teacher's file of a similar name, nor a folder.
TEST_F(ConfigurationTest, StartRemovesWhatInterruptedSavesLeft) {
  std::vector<std::string> leftovers = InterruptedSavesOf07();
  leftovers.push_back("20.res.~XXXXXX");
  const std::vector<std::string> kept = TeachersFilesLike07Leftovers();
  for (const std::string& name : leftovers) WriteBytes(install_.DataFile(name), "Petr|40");
  for (const std::string& name : kept) WriteBytes(install_.DataFile(name), "keep");
  std::filesystem::create_directory(install_.DataFile("07.res.~Folder"));
  // A link with a temporary's name is no temporary of ours.
  std::filesystem::create_symlink("07.res.lock", install_.DataFile("07.res.~Linked"));
  ASSERT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  for (const std::string& name : leftovers) {
    EXPECT_FALSE(std::filesystem::exists(install_.DataFile(name))) << name;
  }
  for (const std::string& name : kept) {
    EXPECT_EQ(ReadBytes(install_.DataFile(name)), "keep") << name;
  }
  EXPECT_TRUE(std::filesystem::is_directory(install_.DataFile("07.res.~Folder")));
  EXPECT_TRUE(std::filesystem::is_symlink(install_.DataFile("07.res.~Linked")));
  EXPECT_EQ(ReadBytes(install_.DataFile("07.res")), "");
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

// A pupil whose account may read a table but not write it starts while another pupil saves it:
// the saver's temporary stays, and the save completes with its row. With nobody saving, the same
// start removes what an interrupted save left.
TEST_F(ConfigurationTest, StartAsAReaderLeavesASaveInProgressAlone) {
  if (!test_support::CanActAsOtherAccounts()) {
    GTEST_SKIP() << "acting as a pupil's account needs the superuser";
  }
  OpenToThePupil();
  // The folder would let the pupil remove any file in it.
  std::filesystem::permissions(install_.DataFolder(), std::filesystem::perms(0777));
  const std::string table = install_.DataFile("07.res");
  std::filesystem::permissions(table, std::filesystem::perms(0644));
  const pid_t saver = ::getpid();
  std::vector<std::string> temporaries;
  int started = -1;
  // The pupil starts just before the saver renames its temporary over the table.
  files::sys::SetFaultHook([&](std::string_view call) {
    if (call == "renameat" && ::getpid() == saver && started < 0) {
      temporaries = files::LeftoverTemporaries(files::FollowLinks(table));
      started = StartAsThePupil();
    }
    return 0;
  });
  shell::ResultsTable results;
  const shell::SaveOutcome saved = results.Record({"Petr", "40", "10", "2"}, table);
  files::sys::SetFaultHook({});
  EXPECT_EQ(temporaries.size(), 1u);
  EXPECT_EQ(started, static_cast<int>(StartupResult::Ok));
  EXPECT_EQ(saved, shell::SaveOutcome::Stored);
  EXPECT_EQ(ReadBytes(table), "Petr|40|10|2\r\n");
  EXPECT_TRUE(files::LeftoverTemporaries(files::FollowLinks(table)).empty());

  WriteBytes(table + ".~a1B2c3", "Petr|40");
  EXPECT_EQ(StartAsThePupil(), static_cast<int>(StartupResult::Ok));
  EXPECT_FALSE(std::filesystem::exists(table + ".~a1B2c3"));
}

// A classroom starting at once takes no turns at the tables: only a table with leftovers beside
// it is locked at start.
TEST_F(ConfigurationTest, StartLocksOnlyATableWithLeftovers) {
  int locks = 0;
  files::sys::SetFaultHook([&locks](std::string_view call) {
    locks += call == "fcntl";
    return 0;
  });
  EXPECT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  EXPECT_EQ(locks, 0);
  WriteBytes(install_.DataFile("07.res.~a1B2c3"), "Petr|40");
  EXPECT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  files::sys::SetFaultHook({});
  EXPECT_EQ(locks, 1);
  EXPECT_FALSE(std::filesystem::exists(install_.DataFile("07.res.~a1B2c3")));
}

// A teacher's read-only table keeps no lock from being taken by anyone, so what an interrupted
// save left beside it is removed at start all the same.
TEST_F(ConfigurationTest, StartRemovesLeftoversBesideAReadOnlyTable) {
  const std::string table = install_.DataFile("07.res");
  const std::string leftover = table + ".~a1B2c3";
  WriteBytes(leftover, "Petr|40");
  std::filesystem::permissions(table, std::filesystem::perms(0444));
  ASSERT_EQ(shell::LoadConfiguration(), StartupResult::Ok);
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_EQ(ReadBytes(table), "");
}

// An account that may not read the data folder, or the folder that holds it, is told so, and to
// tell the teacher, not that the files are missing. The start runs as a pupil's account where the
// tests run as the superuser.
TEST_F(ConfigurationTest, DataFolderClosedToTheAccountIsToldAtStart) {
  if (!test_support::CanActAsOtherAccounts()) {
    GTEST_SKIP() << "acting as a pupil's account needs the superuser";
  }
  const std::string data = install_.DataFolder();
  OpenToThePupil();
  for (const auto perms :
       {std::filesystem::perms(0700), std::filesystem::perms(0711), std::filesystem::perms(0744)}) {
    SCOPED_TRACE(static_cast<int>(perms));
    std::filesystem::permissions(data, perms);
    EXPECT_EQ(StartAsThePupil(), static_cast<int>(StartupResult::DataFolderClosed));
  }
  std::filesystem::permissions(data, std::filesystem::perms(0755));
  EXPECT_NE(StartAsThePupil(), static_cast<int>(StartupResult::DataFolderClosed));
  // An open data folder inside a folder closed to the account is closed to it too.
  const std::string school = root_ + "school";
  std::filesystem::create_directory(school);
  std::filesystem::rename(data, school + "/data");
  install_.WriteIni("CD=" + install_.MediaFolder() + "\r\nHD=" + school + "/data\r\n");
  std::filesystem::permissions(school, std::filesystem::perms(0700));
  EXPECT_EQ(StartAsThePupil(), static_cast<int>(StartupResult::DataFolderClosed));
  std::filesystem::permissions(school, std::filesystem::perms(0755));
  EXPECT_NE(StartAsThePupil(), static_cast<int>(StartupResult::DataFolderClosed));
  EXPECT_EQ(shell::StartupMessage(StartupResult::DataFolderClosed),
            "Složka se zdroji dat není pro váš účet přístupná. Řekněte to učiteli.");
}

TEST_F(ConfigurationTest, MissingConfigurationIsReportedBeforeMissingDataFiles) {
  std::filesystem::remove(install_.DataFile("Errors.dat"));
  install_.WriteIni("CD=Chyba\r\nHD=" + install_.DataFolder() + "\r\n");
  EXPECT_EQ(shell::LoadConfiguration(), StartupResult::ConfigurationMissing);
}

}  // namespace
}  // namespace shell_test
