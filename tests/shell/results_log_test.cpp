/*
 * Checks the result log. ResultLogLines builds the four fixed-width lines of one record from the
 * name, game, task type, example count, good and bad points, mark and finish time. ResultLogRecord
 * builds a record without an explicit count, taking it from the shared ExampleCount.
 * AppendResultLog adds a record to Vysledky.dat in the data folder under its lock, and its
 * SaveOutcome reports whether the record was stored, the log was busy, the disk was full or the
 * append failed.
 */
#include "shell/results_log.h"

#include <cerrno>

#include "files/system_calls.h"
#include "files/text_file.h"
#include "shell/state.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// A fixed finish time lets the date and time fields be compared exactly: day and month print
// without padding, while hour and minute get two digits.
const platform::LocalDateTime kFinished{2026, 2, 4, 8, 5, 30};

class ResultsLogTest : public ShellTest {};

TEST_F(ResultsLogTest, RecordLinesAreExact) {
  const auto lines =
      shell::ResultLogLines("Jana", "Trojúhelníky", "sss", 3, "30", "0", "1", kFinished);
  ASSERT_EQ(lines.size(), 4u);
  // The name is padded to a fixed width before the date, and the date is padded so that the time
  // column lines up.
  EXPECT_EQ(lines[0],
            "Jméno: Jana" + std::string(31, ' ') + "   Datum: 4.2.2026  " + "   Čas: 08:05");
  EXPECT_EQ(lines[1],
            "Hra: Trojúhelníky" + std::string(8, ' ') + " Typ úlohy: sss" + std::string(27, ' '));
  EXPECT_EQ(lines[2],
            "Počet příkladů:   3    "
            "   Klad. body: 30    "
            " Záp. body: 0     "
            "   Známka:  1");
  // Each record ends with a rule of 75 equals signs.
  EXPECT_EQ(lines[3], std::string(75, '='));
}

TEST_F(ResultsLogTest, LongValuesStayWholeAndEmptyMarkEndsTheLine) {
  const std::string name(40, 'N');
  const platform::LocalDateTime late{2026, 12, 31, 23, 59, 0};
  const auto lines =
      shell::ResultLogLines(name, std::string(25, 'T'), "Typ", 5, "50", "0", "", late);
  // A 40-character name leaves no padding: values longer than their field are kept whole, not cut.
  EXPECT_EQ(lines[0], "Jméno: " + name + "   Datum: 31.12.2026   Čas: 23:59");
  EXPECT_TRUE(lines[1].starts_with("Hra: " + std::string(25, 'T') + " Typ úlohy: "));
  // An empty mark leaves the line ending right after the label and its blanks.
  EXPECT_TRUE(lines[2].ends_with("   Známka:  "));
  EXPECT_TRUE(lines[2].starts_with("Počet příkladů:   5    "));
}

std::vector<std::string> Record(const std::string& name) {
  return shell::ResultLogRecord(name, "Kružnice", "Tečny", "20", "0", "1");
}

TEST_F(ResultsLogTest, AppendsRecordsInWindows1250) {
  // The content already in the file must stay in front of the new records.
  WriteBytes(DataPath("Vysledky.dat"), "older record\r\n");
  // ResultLogRecord takes its example count from this global, as the third line of the record
  // shows.
  shell::ExampleCount = 2;
  ASSERT_EQ(
      shell::AppendResultLog(shell::ResultLogRecord("Jiří", "Kružnice", "Tečny", "15", "5", "2")),
      shell::SaveOutcome::Stored);
  // The line break in the name must not split the record, so the file reads as 1 + 4 + 4 = 9
  // lines.
  ASSERT_EQ(shell::AppendResultLog(Record("Eva\r\n")), shell::SaveOutcome::Stored);

  const std::string bytes = ReadBytes(DataPath("Vysledky.dat"));
  // The raw bytes check the encoding, while the lines read back through ReadTextLines compare with
  // the source text.
  EXPECT_TRUE(bytes.starts_with("older record\r\nJm\xe9no: Ji\xf8\xed ")) << bytes;
  const auto lines = files::ReadTextLines(DataPath("Vysledky.dat"));
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 9u);
  EXPECT_EQ((*lines)[2],
            "Hra: Kružnice" + std::string(12, ' ') + " Typ úlohy: Tečny" + std::string(25, ' '));
  EXPECT_EQ((*lines)[3],
            "Počet příkladů:   2    "
            "   Klad. body: 15    "
            " Záp. body: 5     "
            "   Známka:  2");
  EXPECT_EQ((*lines)[4], std::string(75, '='));
  EXPECT_TRUE((*lines)[5].starts_with("Jméno: Eva "));
  EXPECT_EQ((*lines)[8], std::string(75, '='));
}

// On a network folder an append is not atomic, so pupils finishing together take turns: while
// another pupil's program holds the log's lock, the log is busy and nothing is written; once the
// lock is free, the record follows.
TEST_F(ResultsLogTest, LogIsBusyWhileAnotherPupilHoldsItsLock) {
  const std::string before = "older record\r\n";
  WriteBytes(DataPath("Vysledky.dat"), before);
  LockHeldElsewhere otherPupil(DataPath("Vysledky.dat"));
  // While the lock is held elsewhere, the append reports Busy and the file's bytes stay unchanged.
  EXPECT_EQ(shell::AppendResultLog(Record("Eva")), shell::SaveOutcome::Busy);
  EXPECT_EQ(ReadBytes(DataPath("Vysledky.dat")), before);
  otherPupil.Release();
  // Once the lock is released, the same record is stored, giving 1 + 4 lines.
  EXPECT_EQ(shell::AppendResultLog(Record("Eva")), shell::SaveOutcome::Stored);
  const auto lines = files::ReadTextLines(DataPath("Vysledky.dat"));
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 5u);
  EXPECT_TRUE((*lines)[1].starts_with("Jméno: Eva "));
}

// A disk that fills up halfway through a record, on a file system that then cannot take the part
// written back either: what happened is told, the full disk.
TEST_F(ResultsLogTest, AnAppendThatCannotBeTakenBackIsToldAsWhatFailedFirst) {
  WriteBytes(DataPath("Vysledky.dat"), "older record\r\n");
  int writes = 0;
  // The first pwrite writes short, every later one fails with ENOSPC, and ftruncate fails with
  // EIO, so the partly written record cannot be cut back.
  files::sys::SetFaultHook([&writes](std::string_view call) {
    if (call == "pwrite") return writes++ == 0 ? files::sys::kShortWrite : ENOSPC;
    return call == "ftruncate" ? EIO : 0;
  });
  // The outcome reports the first failure, the full disk, not the later EIO.
  EXPECT_EQ(shell::AppendResultLog(Record("Eva")), shell::SaveOutcome::DiskFull);
  // The hook is cleared before the checks, so that a failing assertion cannot leave faults for
  // later tests.
  files::sys::SetFaultHook({});
  // The append wrote twice before giving up.
  EXPECT_EQ(writes, 2);
}

TEST_F(ResultsLogTest, FailedAppendIsReported) {
  // Pointing the data folder at a folder that does not exist makes the append fail.
  shell::DataDir = root_ + "no such folder/";
  EXPECT_EQ(shell::AppendResultLog(Record("Eva")), shell::SaveOutcome::Failed);
}

}  // namespace
}  // namespace shell_test
