#pragma once
// The end of a series of type 7 on the results-table screen, its result being stored in the data
// folder: the texts the pupil may be shown and the files as a test spoils or holds them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "shell/series_result.h"
#include "tests/shell/screens_fixture.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_dir.h"

namespace shell_test {

inline constexpr const char* kStoringNotice = "Ukládám výsledek. Chvilku strpení, prosím…";
inline constexpr const char* kNotStoredNote = "Váš výsledek se do této tabulky nepodařilo uložit.";
inline constexpr const char* kRecordNotStoredNote =
    "Váš výsledek se nepodařilo zapsat do přehledu výsledků (Vysledky.dat).";
inline constexpr const char* kNeitherStoredNote =
    "Váš výsledek se nepodařilo uložit do této tabulky ani do přehledu výsledků.";
inline constexpr const char* kAskRow = "Do tabulky výsledků právě ukládá jiný žák";
inline constexpr const char* kAskRecord =
    "Do přehledu výsledků (Vysledky.dat) právě zapisuje jiný žák";
inline constexpr const char* kAskBoth =
    "Do tabulky výsledků i do přehledu výsledků (Vysledky.dat) právě ukládají jiní žáci";

// Whether a shown screen carries the text.
bool Shows(const std::string& text);

class StoringTest : public ScreensTest {
 protected:
  using Lines = std::vector<std::string>;

  // The data folder is the installation's, its table 07.res holding one row.
  void SetUp() override;

  std::string Table() const;
  std::string Log() const;
  std::size_t LogLines() const;

  static shell::SeriesResult Jan();

  // Answers every message box with answer(request), noting each and the time it came.
  void Answer(std::function<platform::MsgResult(const platform::MsgBoxRequest&)> answer);

  // The lock holders of the files a case names: "table", "log".
  std::vector<std::unique_ptr<LockHeldElsewhere>> Hold(bool table, bool log) const;

  // Moves the data folder to a small disk of its own, empty; false when no disk can be mounted
  // here. Without a disk, the installation's data folder.
  bool UseSmallDisk();
  void UseNoDisk();
  // The room left on the disk but for the given number of blocks is filled.
  void FillDisk(std::size_t blocksLeft) const;
  // A log that ends at the end of a block of the disk, so that a record appended needs a block of
  // its own.
  std::string LogFillingItsBlock() const;

  std::vector<std::int64_t> asked_at_;

 private:
  test_support::TempDir disks_;
  std::optional<test_support::SmallDisk> disk_;
};

}  // namespace shell_test
