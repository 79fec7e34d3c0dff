/*
 * Checks the results table of one exercise type. ResultsTable loads rows from a file named after
 * the type, inserts a row by rank and saves every row back. Record does all three under the file's
 * lock for one pupil's result. Rows with a valid mark are ordered by mark, then by more good
 * points, then by fewer bad points, and equal results keep their order of insertion. Rows without
 * a mark or of another shape follow in the order they were read. The tests also cover byte-exact
 * saving, size limits, removing what interrupted saves left, and several processes recording at
 * once, one of them renaming copies over the table.
 */
#include "shell/results_table.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "files/file_lock.h"
#include "files/system_calls.h"
#include "files/text_file.h"
#include "platform/test_driver.h"
#include "shell/state.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

using shell::ResultRow;
using shell::ResultsTable;

// Collects the names in row order, which is how table order is compared.
std::vector<std::string> Names(const ResultsTable& table) {
  std::vector<std::string> names;
  for (const ResultRow& row : table.Rows()) names.push_back(row.Jmeno);
  return names;
}

class ResultsTableTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Exercise type 7 makes the path 07.res, as the first test checks.
    shell::ExerciseType = 7;
    path_ = shell::ResultsTablePath();
  }

  ResultsTable LoadFile(const std::vector<std::string>& lines) {
    WriteDataFile(path_, lines);
    ResultsTable table;
    // Uses EXPECT, because gtest's ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(table.LoadResults(path_));
    return table;
  }

  std::string path_;
};

TEST_F(ResultsTableTest, PathNamesTheExerciseType) {
  // The type is padded to two digits, and the file sits directly in the data folder.
  EXPECT_EQ(path_, root_ + "07.res");
}

TEST_F(ResultsTableTest, InsertionOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> file;
    ResultRow inserted;
    std::vector<std::string> order;
  } const cases[] = {
      {"equal results keep the order of insertion",
       {"Petr|40|10|1", "Eva|40|10|1"},
       {"Jan", "40", "10", "1"},
       {"Petr", "Eva", "Jan"}},
      {"same mark, more good points first",
       {"Petr|40|10|1"},
       {"Jan", "45", "5", "1"},
       {"Jan", "Petr"}},
      {"same mark and good points, fewer bad points first",
       {"Petr|40|10|1"},
       {"Jan", "40", "5", "1"},
       {"Jan", "Petr"}},
      {"a lower mark comes first whatever the points",
       {"Petr|20|30|1"},
       {"Jan", "50", "0", "2"},
       {"Petr", "Jan"}},
      {"a row without a mark goes after every marked row",
       {"Petr|10|40|5"},
       {"Jan", "50", "0", ""},
       {"Petr", "Jan"}},
      {"a marked row goes above rows without a mark",
       {"Eva|50|0|", "|||"},
       {"Jan", "0", "50", "5"},
       {"Jan", "Eva", ""}},
      {"the name plays no part", {"Zdeněk|30|0|1"}, {"Adam", "30", "0", "1"}, {"Zdeněk", "Adam"}},
      {"into an empty table", {}, {"Jan", "10", "0", "1"}, {"Jan"}},
      {"a row with a mark out of range goes after the results",
       {"Petr|40|10|-2147483649", "Eva|40|10|256", "Ota|10|40|5"},
       {"Jan", "50", "0", "1"},
       {"Jan", "Ota", "Petr", "Eva"}},
      {"garbage and rows of other shapes go after the results, in their order",
       {"garbage", "A|1|2|3|extra", "B|x|0|1", "C|-5|0|1", "D|1.5e3|0|1", "Ota|10|40|5"},
       {"Jan", "50", "0", ""},
       {"Ota", "Jan", "garbage", "A", "B", "C", "D"}},
      {"a name cannot add fields",
       {"Petr|40|10|1"},
       {"J|50|0|1\r\n", "40", "10", "1"},
       {"Petr", "J5001"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResultsTable table = LoadFile(c.file);
    // No case reaches the row limit, so every insertion is accepted; in the last case the inserted
    // name loses its separators and line breaks, so it cannot add fields.
    ASSERT_TRUE(table.Insert(c.inserted));
    EXPECT_EQ(Names(table), c.order);
  }
}

TEST_F(ResultsTableTest, SavedFileHoldsEveryRowAndReadsBack) {
  std::vector<std::string> file;
  for (int i = 0; i < 12; ++i) file.push_back("Žák " + std::to_string(i) + "|20|30|3");
  ResultsTable table = LoadFile(file);
  ASSERT_TRUE(table.Insert({"Jiří", "30", "20", "2"}));
  // Saving takes a FileLock on the path.
  ASSERT_TRUE(table.SaveResults(files::FileLock(path_)));

  const std::string bytes = ReadBytes(path_);
  // Rows are written with CR LF endings in an encoding other than the UTF-8 source text, and the
  // new row's lower mark puts it first.
  EXPECT_TRUE(bytes.starts_with("Ji\xf8\xed|30|20|2\r\n\x8e\xe1k 0|20|30|3\r\n")) << bytes;
  ResultsTable reread;
  ASSERT_TRUE(reread.LoadResults(path_));
  // Reading back gives the same 13 rows, while ShownRows stops at kShownResultRows.
  EXPECT_EQ(reread.Rows(), table.Rows());
  EXPECT_EQ(reread.Rows().size(), 13u);
  ASSERT_EQ(reread.ShownRows().size(), shell::kShownResultRows);
  EXPECT_EQ(reread.ShownRows()[0].Jmeno, "Jiří");
}

TEST_F(ResultsTableTest, LinesOutsideTheFormatKeepEveryRow) {
  // A line without separators keeps its whole text as the name, an empty line becomes an all-empty
  // row, and fields past the fourth are left out of the row.
  ResultsTable table = LoadFile({"Jen jméno", "", "A|1|2|3|navíc"});
  ASSERT_EQ(table.Rows().size(), 3u);
  EXPECT_EQ(table.Rows()[0], (ResultRow{"Jen jméno", "", "", ""}));
  EXPECT_EQ(table.Rows()[2], (ResultRow{"A", "1", "2", "3"}));
  ASSERT_TRUE(table.Insert({"Nový", "10", "0", "1"}));
  EXPECT_EQ(table.Rows().size(), 4u);
  // The new row has a mark, so it goes above all three rows that are out of the format.
  EXPECT_EQ(table.Rows()[0].Jmeno, "Nový");
}

TEST_F(ResultsTableTest, FailedSaveKeepsTheOldFile) {
  const platform::TestDriver program;  // started: a write past the limit fails
  ResultsTable table = LoadFile({"Petr|40|10|1"});
  const std::string before = ReadBytes(path_);
  // The 200-character name makes the saved file larger than the 16-byte limit set below.
  ASSERT_TRUE(table.Insert({std::string(200, 'J'), "50", "0", "1"}));
  {
    // The limit lasts only for this block, so the last save succeeds.
    const FileSizeLimit limit(16);
    EXPECT_FALSE(table.SaveResults(files::FileLock(path_)));
  }
  EXPECT_EQ(ReadBytes(path_), before);
  // No temporary file is left behind next to the table.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root_)) ++files;
  // Only the table itself remains in the folder.
  EXPECT_EQ(files, 1u);
  EXPECT_TRUE(table.SaveResults(files::FileLock(path_)));
}

TEST_F(ResultsTableTest, UnreadTableIsNeverSaved) {
  ResultsTable table;
  EXPECT_FALSE(table.LoadResults(root_ + "missing.res"));
  ASSERT_TRUE(table.Insert({"Jan", "10", "0", "1"}));
  // A table whose load failed still accepts insertions but refuses to save, and no file is
  // created.
  EXPECT_FALSE(table.SaveResults(files::FileLock(root_ + "missing.res")));
  EXPECT_FALSE(std::filesystem::exists(root_ + "missing.res"));
}

TEST_F(ResultsTableTest, FullTableRefusesAnInsertion) {
  // The table is filled to kMaxResultRows, so the insertion is refused and the rows stay as they
  // were read.
  ResultsTable table = LoadFile(std::vector<std::string>(shell::kMaxResultRows, "Petr|40|10|1"));
  EXPECT_FALSE(table.Insert({"Jan", "50", "0", "1"}));
  EXPECT_EQ(table.Rows().size(), shell::kMaxResultRows);
  EXPECT_EQ(table.Rows()[0].Jmeno, "Petr");
}

// A table larger than the program reads is refused by its size, before a byte of it is read. One
// that holds exactly the most the program reads takes no row more, as the program could not read
// it again: it is full, and stays as it was.
TEST_F(ResultsTableTest, ATableAsLargeAsTheProgramReadsTakesNoRow) {
  const ResultRow jan{"Jan", "50", "0", "1"};
  WriteBytes(path_, "");
  // Makes the file one byte over kMostDataFileBytes with truncate, so no data has to be written.
  ASSERT_EQ(::truncate(path_.c_str(), files::kMostDataFileBytes + 1), 0);
  int reads = 0;
  // Counts pread calls and fails them, so any read would show up; none may happen.
  files::sys::SetFaultHook([&reads](std::string_view call) {
    reads += call == "pread" ? 1 : 0;
    return call == "pread" ? EIO : 0;
  });
  ResultsTable table;
  // Record refuses the table by its size alone: it reports Failed after zero reads and leaves the
  // file as it was.
  EXPECT_EQ(table.Record(jan, path_), shell::SaveOutcome::Failed);
  files::sys::SetFaultHook({});
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(std::filesystem::file_size(path_), files::kMostDataFileBytes + 1);

  // Exactly kMostDataFileBytes bytes, ending in CR LF so that the last line is whole.
  const std::string full = std::string(files::kMostDataFileBytes - 2, 'x') + "\r\n";
  WriteBytes(path_, full);
  // One more row would make the table too large to read again, so it reports TableFull and leaves
  // no temporary file.
  EXPECT_EQ(table.Record(jan, path_), shell::SaveOutcome::TableFull);
  EXPECT_TRUE(ReadBytes(path_) == full) << "the table stays as it was";
  EXPECT_TRUE(files::LeftoverTemporaries(files::FollowLinks(path_)).empty());
}

// More rows than a sort keeps in order by chance: equal results keep their order of insertion.
TEST_F(ResultsTableTest, EqualResultsKeepTheirOrderInALongTable) {
  std::vector<std::string> file;
  for (int i = 0; i < 200; ++i) {
    // Good points 0, 10 or 20 come from i mod 3, and mark 1 or 2 from i mod 2, giving six keys of
    // equal results with many rows each.
    file.push_back("Žák " + std::to_string(i) + "|" + std::to_string(i % 3 * 10) + "|0|" +
                   std::to_string(i % 2 + 1));
  }
  ResultsTable table = LoadFile(file);
  ASSERT_TRUE(table.Insert({"Jan", "20", "0", "1"}));
  std::vector<int> previousOfKey(6, -1);
  for (const ResultRow& row : table.Rows()) {
    if (row.Jmeno == "Jan") continue;
    const int number = std::stoi(row.Jmeno.substr(row.Jmeno.find(' ') + 1));
    // Rebuilds the row's key, from 0 to 5, out of its number.
    const int key = number % 3 * 2 + number % 2;
    // Within each key the numbers must rise, following the file's order.
    EXPECT_GT(number, previousOfKey[static_cast<std::size_t>(key)]) << row.Jmeno;
    previousOfKey[static_cast<std::size_t>(key)] = number;
  }
  // Jan follows every earlier result equal to his.
  const auto& rows = table.Rows();
  const auto jan =
      std::find_if(rows.begin(), rows.end(), [](const ResultRow& r) { return r.Jmeno == "Jan"; });
  ASSERT_NE(jan, rows.end());
  // Jan has mark 1 and 20 good points, the key of rows where i mod 6 is 2, and the last such row
  // below 200 is 194; the next group, mark 1 with 10 good points, starts at 4.
  EXPECT_EQ((jan - 1)->Jmeno, "Žák 194");
  EXPECT_EQ((jan + 1)->Jmeno, "Žák 4");
}

// What a teacher's file held comes back byte for byte, whatever the row.
TEST_F(ResultsTableTest, SavingKeepsTheBytesOfEveryStoredLine) {
  // Lines with arbitrary bytes, extra fields, an empty line and empty fields, all ending in CR LF.
  const std::string stored =
      "Petr\x81\x98|40|10|1\r\n"
      "garbage \x83\x88\x90 \xff\r\n"
      "A|1|2|3|extra|more\r\n"
      "\r\n"
      "|||\r\n";
  WriteBytes(path_, stored);
  ResultsTable table;
  ASSERT_EQ(table.Record({"Jan", "50", "0", "1"}, path_), shell::SaveOutcome::Stored);
  // The new row goes first, and every stored line follows byte for byte instead of being rebuilt
  // from its parsed fields.
  EXPECT_EQ(ReadBytes(path_), "Jan|50|0|1\r\n" + stored);
}

TEST_F(ResultsTableTest, RecordingRemovesWhatInterruptedSavesLeft) {
  WriteDataFile(path_, {"Petr|40|10|1"});
  for (const std::string& name : InterruptedSavesOf07()) {
    // Each interrupted save holds a table cut off in the middle of a row.
    WriteBytes(root_ + name, "Petr|40|10|1\r\nJ");
  }
  std::vector<std::string> kept = TeachersFilesLike07Leftovers();
  kept.push_back("08.res.~Ab3xY9");  // another table's save is that table's business
  // Files that only look like leftovers must survive with their contents.
  for (const std::string& name : kept) WriteBytes(root_ + name, "keep");
  ResultsTable table;
  // Record removes every interrupted save of this table and nothing else.
  ASSERT_EQ(table.Record({"Jan", "50", "0", "1"}, path_), shell::SaveOutcome::Stored);
  for (const std::string& name : InterruptedSavesOf07()) {
    EXPECT_FALSE(std::filesystem::exists(root_ + name)) << name;
  }
  for (const std::string& name : kept) EXPECT_EQ(ReadBytes(root_ + name), "keep") << name;
  // The table holds the row that was stored and the new one.
  EXPECT_EQ(table.Rows().size(), 2u);
}

// Pupils sharing one data folder finish together: each process records its row at the same
// moment, trying again while the table is busy, and the table ends with every row.
TEST_F(ResultsTableTest, PupilsFinishingTogetherLoseNoRow) {
  WriteDataFile(path_, {"Petr|40|10|1"});
  constexpr int kPupils = 12;
  // 12 processes of 5 rows each make 60 rows, which with the stored row gives 61.
  constexpr int kSeriesEach = 5;
  std::vector<pid_t> children;
  for (int pupil = 0; pupil < kPupils; ++pupil) {
    // Each child is a separate process with its own globals and descriptors, as separate pupils'
    // programs would be.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      bool stored = true;
      for (int series = 0; series < kSeriesEach; ++series) {
        ResultsTable table;
        table.LoadResults(path_);  // the screen's own reading, before the lock
        const ResultRow row{"Žák " + std::to_string(pupil * kSeriesEach + series), "30", "20", "3"};
        shell::SaveOutcome outcome = shell::SaveOutcome::Busy;
        while ((outcome = table.Record(row, path_)) == shell::SaveOutcome::Busy) ::usleep(1000);
        // Any outcome other than Stored, once Busy has been retried, makes the child fail.
        stored = outcome == shell::SaveOutcome::Stored && stored;
      }
      ::_exit(stored ? 0 : 1);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // Every child must exit normally with 0, meaning all five of its rows were stored.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  ResultsTable table;
  ASSERT_TRUE(table.LoadResults(path_));
  std::vector<std::string> names = Names(table);
  EXPECT_EQ(names.size(), 1u + kPupils * kSeriesEach);
  std::sort(names.begin(), names.end());
  // After sorting no two names are equal, so no row was written twice; together with the count,
  // none was lost.
  EXPECT_TRUE(std::adjacent_find(names.begin(), names.end()) == names.end());
  // No temporary file remains beside the table after all the saves.
  EXPECT_TRUE(files::LeftoverTemporaries(files::FollowLinks(path_)).empty());
}

// Another pupil's program keeps renaming new copies over the table, each under the lock of the
// table it read, while this one stores its rows: a table replaced between its opening and its
// locking is locked again under its name, so every row goes into the file the name shows.
TEST_F(ResultsTableTest, TableRenamedOverMeanwhileLosesNoRow) {
  WriteDataFile(path_, {"Petr|40|10|1"});
  int stop[2];
  // The pipe tells the child when to stop: its read end is non-blocking, so read fails with EAGAIN
  // until the parent closes the write end, and then returns 0.
  ASSERT_EQ(::pipe(stop), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(stop[1]);
    ::fcntl(stop[0], F_SETFL, O_NONBLOCK);
    int copies = 0;
    char ignored = 0;
    // Unflushed, so that the table is replaced and its lock let go as fast as can be.
    const std::string copy = path_ + ".copy";
    while (::read(stop[0], &ignored, 1) < 0 && errno == EAGAIN) {
      // The lock lasts for one pass: the child copies the lines it read under the lock into a new
      // file and renames it over the table.
      const files::FileLock lock(path_);
      if (!lock.Locked()) continue;
      const auto lines = files::ReadTextLines(lock);
      if (!lines) continue;
      WriteDataFile(copy, *lines);
      // Only successful renames count; the child exits 1 if there were none, so the test proves
      // that the table really was replaced.
      if (::rename(copy.c_str(), path_.c_str()) == 0) ++copies;
    }
    ::_exit(copies > 0 ? 0 : 1);
  }
  ::close(stop[0]);
  constexpr int kRows = 400;
  for (int i = 0; i < kRows; ++i) {
    ResultsTable table;
    shell::SaveOutcome outcome = shell::SaveOutcome::Busy;
    const ResultRow row{"Žák " + std::to_string(i), "30", "20", "3"};
    // Busy is retried at once, without sleeping, to race the child's renames.
    while ((outcome = table.Record(row, path_)) == shell::SaveOutcome::Busy) {
    }
    EXPECT_EQ(outcome, shell::SaveOutcome::Stored);
  }
  ::close(stop[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no copy was renamed over";
  ResultsTable table;
  ASSERT_TRUE(table.LoadResults(path_));
  // 400 rows plus the original: no row was lost into a file that had been replaced.
  EXPECT_EQ(table.Rows().size(), 1u + kRows);
}

}  // namespace
}  // namespace shell_test
