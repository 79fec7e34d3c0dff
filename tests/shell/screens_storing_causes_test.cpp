// A result that one file cannot take: the pupil is told why, and the other file takes its part.
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/text_file.h"
#include "platform/application.h"
#include "shell/results_table.h"
#include "shell/save_failure.h"
#include "shell/state.h"
#include "shell/tabulka_form.h"
#include "tests/shell/storing_fixture.h"
#include "tests/support/accounts.h"

namespace shell_test {
namespace {

using platform::App;

constexpr test_support::Account kPupil{1001, 1001, {}};

// A failure the pupil is told of: what the file could not take, why, and what to do.
struct Failure {
  shell::ResultFile file;
  std::string cause;
};

bool IsToldAs(const std::string& text, const Failure& failure) {
  const bool table = failure.file == shell::ResultFile::Table;
  const std::string opening =
      table ? "Výsledek se nepodařilo uložit do tabulky výsledků."
            : "Výsledek se nepodařilo zapsat do přehledu výsledků (Vysledky.dat).";
  const std::string closing =
      table ? " Dříve uložené výsledky zůstaly zachovány. Řekněte to učiteli."
            : " Dříve zapsané výsledky zůstaly zachovány. Řekněte to učiteli.";
  return text == opening + failure.cause + closing;
}

Failure TableFailure(std::string cause) {
  return {shell::ResultFile::Table, std::move(cause)};
}

Failure LogFailure(std::string cause) {
  return {shell::ResultFile::Log, std::move(cause)};
}

// What the pupil was told and shown at the end of the storing.
struct Told {
  bool rowStored = false;
  std::vector<std::string> messages;
  std::string note;  // below the table's title
};

class StoringCausesTest : public StoringTest {
 protected:
  // Stores Jan's result as this process's account.
  Told Store() {
    messages_.clear();
    shell::TabulkaForm& table = App().FormOf<shell::TabulkaForm>();
    Told told{shell::StoreSeriesResult(table, Jan()), {}, {}};
    for (const auto& message : messages_) told.messages.push_back(message.text);
    told.note = table.LNeulozeno.Caption();
    table.Unload();
    return told;
  }

  // The same as a pupil's account, whose program sends back what it told: whether the row was
  // stored, each message, the note, separated by NUL.
  Told StoreAsPupil() {
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    const int status = test_support::RunAsAccount(kPupil, [&] {
      const Told told = Store();
      std::string sent = told.rowStored ? "1" : "0";
      for (const std::string& text : told.messages) sent += '\0' + text;
      sent += '\0' + told.note;
      const bool whole =
          ::write(pipe[1], sent.data(), sent.size()) == static_cast<ssize_t>(sent.size());
      return whole ? 0 : 1;
    });
    ::close(pipe[1]);
    std::string received;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) received.append(buffer, n);
    ::close(pipe[0]);
    EXPECT_EQ(status, 0);
    std::vector<std::string> parts;
    for (std::size_t start = 0, end; start <= received.size(); start = end + 1) {
      end = std::min(received.find('\0', start), received.size());
      parts.push_back(received.substr(start, end - start));
    }
    Told told;
    told.rowStored = parts.front() == "1";
    told.note = parts.back();
    if (parts.size() > 1) told.messages.assign(parts.begin() + 1, parts.end() - 1);
    return told;
  }
};

// With both files free, the row is stored first, then the record.
TEST_F(StoringCausesTest, RowIsStoredBeforeTheRecord) {
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, shell::DataDir.c_str(), IN_MOVED_TO | IN_MODIFY), 0);
  EXPECT_TRUE(Store().rowStored);
  // Each file as it changed: the table when its new version took its name, the log when it grew.
  std::vector<std::string> changed;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      const std::string name = event->len > 0 ? event->name : "";
      if (name == "07.res" || name == "Vysledky.dat") changed.push_back(name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  ::close(watch);
  EXPECT_EQ(changed, (std::vector<std::string>{"07.res", "Vysledky.dat"}));
  EXPECT_EQ(files::ReadTextLines(Table()), (Lines{"Jan|45|5|1", "Petr|40|10|1"}));
  EXPECT_EQ(LogLines(), 4u);
}

// Each file that cannot take its part is told with its own cause, in the order they were tried,
// and the pupil is asked to tell the teacher; the file stays as it was, and the other file takes
// its part all the same. The conditions are real: another account's rights, a disk that is full,
// a limit on the size of a file.
TEST_F(StoringCausesTest, EachFailureIsToldWithItsCauseAndTheOtherFileTakesItsPart) {
  enum class Needs { Nothing, SmallDisk, PupilsAccount };
  const auto readOnly = [](const std::string& path) {
    std::filesystem::permissions(path, std::filesystem::perms(0444));
  };
  const Lines oneRow = {"Petr|40|10|1"};
  const struct {
    const char* what;
    Needs needs;
    // Spoils the data folder, which holds the table oneRow and the log "x\r\n".
    std::function<void()> spoil;
    std::optional<rlim_t> sizeLimit;
    std::vector<Failure> told;
    const char* note;
  } cases[] = {
      // The row fails, the record is stored.
      {"the table read-only",
       Needs::Nothing,
       [&] { readOnly(Table()); },
       {},
       {TableFailure(" Soubor 07.res je jen pro čtení.")},
       kNotStoredNote},
      {"the data folder closed to the pupil",
       Needs::PupilsAccount,
       [&] {
         // The pupil may pass through the test's folders, and write the table and the log.
         for (const std::string& folder : {shell::DataDir, shell::DataDir + ".."}) {
           std::filesystem::permissions(folder, std::filesystem::perms(0755));
         }
         for (const std::string& file : {Table(), Log()}) {
           std::filesystem::permissions(file, std::filesystem::perms(0666));
         }
       },
       {},
       {TableFailure(" Do složky s daty nelze zapisovat.")},
       kNotStoredNote},
      {"the disk full, the log's last block with room",
       Needs::SmallDisk,
       [&] { FillDisk(0); },
       {},
       {TableFailure(" Disk je plný.")},
       kNotStoredNote},
      {"the table full",
       Needs::Nothing,
       [&] { WriteDataFile(Table(), Lines(shell::kMaxResultRows, oneRow[0])); },
       {},
       {TableFailure(" Tabulka výsledků je plná.")},
       kNotStoredNote},
      {"the table past the size limit",
       Needs::Nothing,
       [&] { WriteDataFile(Table(), Lines(100, oneRow[0])); },
       1024,
       {TableFailure(" Zápis by překročil limit nastavený pro tento účet.")},
       kNotStoredNote},
      // The record fails, the row is stored.
      {"the log read-only",
       Needs::Nothing,
       [&] { readOnly(Log()); },
       {},
       {LogFailure(" Soubor Vysledky.dat je jen pro čtení.")},
       kRecordNotStoredNote},
      {"the disk's last block taken by the first row of a table",
       Needs::SmallDisk,
       [&] {
         // An empty table, as shipped: its first row takes the last block, and the record finds
         // none.
         WriteBytes(Table(), "");
         WriteBytes(Log(), LogFillingItsBlock());
         FillDisk(1);
       },
       {},
       {LogFailure(" Disk je plný.")},
       kRecordNotStoredNote},
      // Another name of the log may be another account's file, hard-linked here: not a file
      // read-only, but one that takes no record.
      {"the log with a second name",
       Needs::Nothing,
       [&] { std::filesystem::create_hard_link(Log(), shell::DataDir + "kopie.dat"); },
       {},
       {LogFailure("")},
       kRecordNotStoredNote},
      {"the log past the size limit",
       Needs::Nothing,
       [&] { WriteBytes(Log(), std::string(1100, '=') + "\r\n"); },
       1024,
       {LogFailure(" Zápis by překročil limit nastavený pro tento účet.")},
       kRecordNotStoredNote},
      // Both fail.
      {"the disk full",
       Needs::SmallDisk,
       [&] {
         WriteBytes(Log(), LogFillingItsBlock());
         FillDisk(0);
       },
       {},
       {TableFailure(" Disk je plný."), LogFailure(" Disk je plný.")},
       kNeitherStoredNote},
  };
  std::vector<std::string> notTried;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UseNoDisk();
    const bool canTry = c.needs == Needs::SmallDisk       ? UseSmallDisk()
                        : c.needs == Needs::PupilsAccount ? test_support::CanActAsOtherAccounts()
                                                          : true;
    if (!canTry) {
      notTried.push_back(c.what);
      continue;
    }
    for (const std::string& file : {Table(), Log()}) {
      if (std::filesystem::exists(file)) {
        std::filesystem::permissions(file, std::filesystem::perms(0644));
      }
    }
    WriteDataFile(Table(), oneRow);
    // A log of its own: no name another case gave it stays.
    std::filesystem::remove(Log());
    WriteBytes(Log(), "x\r\n");
    c.spoil();
    const std::string tableBefore = ReadBytes(Table());
    const std::string logBefore = ReadBytes(Log());
    const bool rowStored = c.note == std::string(kRecordNotStoredNote);
    const bool recordStored = c.note == std::string(kNotStoredNote);

    Told told;
    {
      std::optional<FileSizeLimit> limit;
      if (c.sizeLimit) limit.emplace(*c.sizeLimit);
      told = c.needs == Needs::PupilsAccount ? StoreAsPupil() : Store();
    }
    EXPECT_EQ(told.rowStored, rowStored);
    EXPECT_EQ(told.messages.size(), c.told.size());
    for (std::size_t i = 0; i < std::min(told.messages.size(), c.told.size()); ++i) {
      EXPECT_TRUE(IsToldAs(told.messages[i], c.told[i])) << told.messages[i];
    }
    EXPECT_EQ(told.note, c.note);
    if (rowStored) {
      Lines rows = {"Jan|45|5|1"};
      for (const std::string& row : files::SplitLines(files::FromWindows1250(tableBefore))) {
        rows.push_back(row);
      }
      EXPECT_EQ(files::ReadTextLines(Table()), rows);
    } else {
      EXPECT_EQ(ReadBytes(Table()), tableBefore);
    }
    EXPECT_TRUE(files::LeftoverTemporaries(files::FollowLinks(Table())).empty());
    const std::string log = ReadBytes(Log());
    if (recordStored) {
      EXPECT_TRUE(log.starts_with(logBefore + files::ToWindows1250("Jméno: Jan "))) << log;
    } else {
      EXPECT_EQ(log, logBefore);
    }
  }
  if (!notTried.empty()) {
    GTEST_SKIP() << notTried.size() << " cases not tried without the superuser, the first "
                 << notTried[0];
  }
}

}  // namespace
}  // namespace shell_test
