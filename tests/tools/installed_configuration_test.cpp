// run.sh's install step (tools/install-program.sh) into a fresh home, and the program's own
// start-up then: it finds the configuration the install wrote, however XDG_CONFIG_HOME is set,
// and a second install leaves the data folder and the configuration as the school left them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "shell/configuration.h"
#include "shell/state.h"
#include "tests/support/files.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_run.h"

namespace {

using test_support::ScopedEnv;

enum class ConfigHome { Unset, Absolute, Relative };

// A fresh home of a user whose XDG_CONFIG_HOME is as the case sets it; the program is installed
// where run.sh puts it when XDG_DATA_HOME is not set.
class Home {
 public:
  explicit Home(ConfigHome configHome) {
    if (configHome == ConfigHome::Absolute) config_home_ = folder_ / "my config";
    if (configHome == ConfigHome::Relative) config_home_ = "my config";
  }

  std::string Prefix() const { return folder_ / ".local/share/rysenka"; }
  std::string DataFolder() const { return Prefix() + "/data"; }

  // Runs the install as run.sh does, from the home: what it said, or no value when it failed.
  std::optional<std::string> Install() const {
    const tools_test::ToolRun run =
        tools_test::RunTool({RYSENKA_INSTALL_SCRIPT, RYSENKA_BUILD_DIR, Prefix()}, [this] {
          for (const auto& [name, value] : Variables()) {
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
          }
          return ::chdir(folder_.Path().c_str()) == 0;
        });
    EXPECT_EQ(run.status, 0) << run.said;
    if (run.status != 0) return std::nullopt;
    return run.said;
  }

  // The program's start-up in this user's environment: the data folder it found, or why not.
  std::string Start() const {
    std::list<ScopedEnv> environment;
    for (const auto& [name, value] : Variables()) {
      environment.emplace_back(name, value ? value->c_str() : nullptr);
    }
    const shell::StartupResult started = shell::LoadConfiguration();
    return started == shell::StartupResult::Ok ? shell::DataDir : shell::StartupMessage(started);
  }

 private:
  // The variables of this user's environment that say where things go; no value: not set.
  std::vector<std::pair<const char*, std::optional<std::string>>> Variables() const {
    return {{"HOME", folder_.Path().string()},
            {"XDG_CONFIG_HOME", config_home_},
            {"XDG_DATA_HOME", std::nullopt},
            {"WINDIR", std::nullopt}};
  }

  test_support::TempDir folder_;
  std::optional<std::string> config_home_;
};

using Files = std::map<std::string, std::string>;

// Every file below the folder, with its bytes.
Files FilesBelow(const std::string& folder) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[std::filesystem::relative(entry.path(), folder)] =
          test_support::ReadBytes(entry.path());
    }
  }
  return files;
}

// The names of the files that are new, gone or changed.
std::vector<std::string> Changed(const Files& before, const Files& after) {
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : before) {
    if (!after.contains(name) || after.at(name) != bytes) changed.push_back(name);
  }
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name)) changed.push_back(name);
  }
  return changed;
}

// XDG_CONFIG_HOME that is not an absolute path is ignored, as the program ignores it.
TEST(Install, WritesTheConfigurationWhereTheProgramReadsIt) {
  const struct {
    const char* what;
    ConfigHome configHome;
  } cases[] = {{"XDG_CONFIG_HOME unset", ConfigHome::Unset},
               {"XDG_CONFIG_HOME set", ConfigHome::Absolute},
               {"XDG_CONFIG_HOME a relative path", ConfigHome::Relative}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Home home(c.configHome);
    const std::optional<std::string> said = home.Install();
    if (!said) continue;
    EXPECT_EQ(home.Start(), home.DataFolder() + "/");
    // The install says where it is.
    EXPECT_NE(said->find(shell::WindowsDir + shell::kConfigurationFile), std::string::npos)
        << *said;
  }
}

// A pupil's stored result, a record of the log, a task file and the configuration a teacher
// edited: a second install changes none of them.
TEST(Install, ASecondInstallKeepsTheDataFolderAndTheConfiguration) {
  const Home home(ConfigHome::Absolute);
  ASSERT_TRUE(home.Install());
  const std::string data = home.DataFolder();
  ASSERT_EQ(home.Start(), data + "/");
  test_support::WriteDataFile(data + "/07.res", {"Jana|45|5|1"});
  test_support::WriteDataFile(data + "/Vysledky.dat", {"Jméno: Jana", "Známka: 1"});
  test_support::WriteDataFile(data + "/09.dat",
                              {test_support::StrideLine("01#ABC#a#b#beta#cm#cm#°#sus")});
  const std::string ini = shell::WindowsDir + shell::kConfigurationFile;  // as the start read it
  test_support::WriteBytes(ini, test_support::ReadBytes(ini) + "; set by the teacher\r\n");
  const auto before = FilesBelow(data);
  const std::string iniBefore = test_support::ReadBytes(ini);

  ASSERT_TRUE(home.Install());
  EXPECT_EQ(Changed(before, FilesBelow(data)), std::vector<std::string>{});
  EXPECT_EQ(test_support::ReadBytes(ini), iniBefore);
  EXPECT_EQ(home.Start(), data + "/");
}

}  // namespace
