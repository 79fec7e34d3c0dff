// Storing the result of a finished series in the shared data folder, as the pupil sees it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/text_file.h"
#include "platform/application.h"
#include "shell/series_result.h"
#include "shell/tabulka_form.h"
#include "tests/shell/storing_fixture.h"

namespace shell_test {
namespace {

using platform::App;
using platform::MsgBoxRequest;
using platform::MsgResult;

// The pupil gives up: the question named what was waiting, and the table screen says exactly what
// is not stored; what is stored is in its file.
TEST_F(StoringTest, GivingUpSaysExactlyWhatWasNotStored) {
  const struct {
    const char* what;
    bool table;
    bool log;
    const char* question;
    const char* note;
  } cases[] = {
      {"the table held", true, false, kAskRow, kNotStoredNote},
      {"the log held", false, true, kAskRecord, kRecordNotStoredNote},
      {"both held", true, true, kAskBoth, kNeitherStoredNote},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteDataFile(Table(), {"Petr|40|10|1"});
    WriteBytes(Log(), "");
    shell::TabulkaForm& table = App().FormOf<shell::TabulkaForm>();
    const auto held = Hold(c.table, c.log);
    messages_.clear();
    Answer([](const MsgBoxRequest&) { return MsgResult::No; });
    EXPECT_EQ(shell::StoreSeriesResult(table, Jan()), !c.table);
    ASSERT_EQ(messages_.size(), 1u) << "nothing but the question";
    EXPECT_TRUE(messages_[0].text.starts_with(c.question)) << messages_[0].text;
    const Lines rows = c.table ? Lines{"Petr|40|10|1"} : Lines{"Jan|45|5|1", "Petr|40|10|1"};
    EXPECT_EQ(files::ReadTextLines(Table()), rows);
    EXPECT_EQ(LogLines(), c.log ? 0u : 4u);
    EXPECT_EQ(table.LJmeno[1].Caption(), c.table ? "Petr" : "Jan");
    EXPECT_TRUE(table.LNeulozeno.Visible());
    EXPECT_EQ(table.LNeulozeno.Caption(), c.note);
    table.Unload();
  }
}

// A record that cannot be stored for good does not wait for another pupil: while the table is
// held, the question names the row alone; when the pupil gives up, the record's failure is told
// with its cause.
TEST_F(StoringTest, RecordThatFailedForGoodIsNotNamedAsWaiting) {
  const struct {
    const char* what;
    bool fullDisk;
    const char* cause;
  } cases[] = {
      {"the log read-only", false, " Soubor Vysledky.dat je jen pro čtení."},
      {"the disk full", true, " Disk je plný."},
  };
  std::vector<std::string> notTried;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.fullDisk) {
      UseNoDisk();
    } else if (!UseSmallDisk()) {
      notTried.push_back(c.what);
      continue;
    }
    WriteDataFile(Table(), {"Petr|40|10|1"});
    if (c.fullDisk) {
      WriteBytes(Log(), LogFillingItsBlock());
      FillDisk(0);
    } else {
      WriteBytes(Log(), "");
      std::filesystem::permissions(Log(), std::filesystem::perms(0444));
    }
    const std::string logBefore = ReadBytes(Log());
    shell::TabulkaForm& table = App().FormOf<shell::TabulkaForm>();
    const LockHeldElsewhere otherPupil(Table());
    messages_.clear();
    Answer([](const MsgBoxRequest& request) {
      return request.buttons == platform::MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
    });
    EXPECT_FALSE(shell::StoreSeriesResult(table, Jan()));
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_TRUE(messages_[0].text.starts_with(kAskRow)) << messages_[0].text;
    EXPECT_EQ(messages_[1].text,
              std::string("Výsledek se nepodařilo zapsat do přehledu výsledků (Vysledky.dat).") +
                  c.cause + " Dříve zapsané výsledky zůstaly zachovány. Řekněte to učiteli.");
    EXPECT_EQ(ReadBytes(Log()), logBefore);
    EXPECT_EQ(table.LNeulozeno.Caption(), kNeitherStoredNote);
    table.Unload();
  }
  if (!notTried.empty()) GTEST_SKIP() << "a small disk cannot be mounted here: " << notTried[0];
}

// Both files held: one lock comes free while the question is up, and its file is stored at once.
// The question about both is then untrue: it is taken away and at once, not after another wait
// behind the notice, asked again about the other file alone; giving up then loses that file alone,
// and only it is told as not stored.
TEST_F(StoringTest, FileStoredWhileTheQuestionIsUpBringsTheQuestionAboutTheOtherAtOnce) {
  const struct {
    const char* what;
    bool tableFreed;
    const char* question;  // the second one
    const char* note;
  } cases[] = {
      {"the log freed", false, kAskRow, kNotStoredNote},
      {"the table freed", true, kAskRecord, kRecordNotStoredNote},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteDataFile(Table(), {"Petr|40|10|1"});
    WriteBytes(Log(), "");
    shell::TabulkaForm& table = App().FormOf<shell::TabulkaForm>();
    std::optional<LockHeldElsewhere> tableHeld(std::in_place, Table());
    std::optional<LockHeldElsewhere> logHeld(std::in_place, Log());
    // The lines of the file that comes free.
    const auto freedLines = [&] {
      return c.tableFreed ? files::ReadTextLines(Table()).value_or(Lines{}).size() : LogLines();
    };
    std::vector<std::size_t> freedLinesWhenAsked;
    messages_.clear();
    asked_at_.clear();
    Answer([&](const MsgBoxRequest&) {
      freedLinesWhenAsked.push_back(freedLines());
      (c.tableFreed ? tableHeld : logHeld).reset();
      driver_.Advance(100);  // the pupil reads the question
      return MsgResult::No;
    });
    EXPECT_EQ(shell::StoreSeriesResult(table, Jan()), c.tableFreed);
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_TRUE(messages_[0].text.starts_with(kAskBoth)) << messages_[0].text;
    EXPECT_TRUE(messages_[1].text.starts_with(c.question)) << messages_[1].text;
    EXPECT_LE(asked_at_[1] - asked_at_[0], 100 + shell::kLockRetryMs);
    EXPECT_EQ(freedLinesWhenAsked,
              (c.tableFreed ? std::vector<std::size_t>{1, 2} : std::vector<std::size_t>{0, 4}));
    EXPECT_EQ(files::ReadTextLines(Table()),
              (c.tableFreed ? Lines{"Jan|45|5|1", "Petr|40|10|1"} : Lines{"Petr|40|10|1"}));
    EXPECT_EQ(LogLines(), c.tableFreed ? 0u : 4u);
    EXPECT_EQ(table.LNeulozeno.Caption(), c.note);
    table.Unload();
  }
}

// A lock freed while the notice is up is taken within a tenth of a second; a lock still held
// after four seconds brings the question. Times on the virtual clock.
TEST_F(StoringTest, FreedLockIsTakenAtOnceAndTheQuestionComesAfterFourSeconds) {
  const struct {
    const char* what;
    bool table;
    bool log;
  } cases[] = {
      {"the table held", true, false},
      {"the log held", false, true},
      {"both held", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::int64_t releaseAfter : {1530, 6030}) {
      SCOPED_TRACE(releaseAfter);
      WriteDataFile(Table(), {"Petr|40|10|1"});
      WriteBytes(Log(), "");
      shell::TabulkaForm& table = App().FormOf<shell::TabulkaForm>();
      auto held = Hold(c.table, c.log);
      const std::int64_t start = platform::TickCount();
      std::optional<std::int64_t> releasedAt;
      App().SetCloseRequestHandler([&] {
        held.clear();
        releasedAt = platform::TickCount();
      });
      platform::InputEvent release;
      release.kind = platform::InputEvent::Kind::Close;
      driver_.Schedule(releaseAfter, release);
      messages_.clear();
      asked_at_.clear();
      // The question stays up until the row and the record are in.
      const auto stored = [&] {
        return files::ReadTextLines(Table()).value_or(Lines{}).size() == 2 && LogLines() == 4;
      };
      Answer([&](const MsgBoxRequest&) {
        while (!stored() && platform::TickCount() - start < 10000) driver_.Advance(10);
        return MsgResult::Yes;
      });
      EXPECT_TRUE(shell::StoreSeriesResult(table, Jan()));
      const std::int64_t storedAt = platform::TickCount();
      ASSERT_TRUE(releasedAt);
      EXPECT_LE(storedAt - *releasedAt, 100);
      if (releaseAfter < 4000) {
        EXPECT_TRUE(messages_.empty());
      } else {
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_GE(asked_at_[0] - start, 4000);
        EXPECT_LE(asked_at_[0] - start, 4100);
      }
      EXPECT_EQ(files::ReadTextLines(Table()), (Lines{"Jan|45|5|1", "Petr|40|10|1"}));
      EXPECT_EQ(LogLines(), 4u);
      App().SetCloseRequestHandler(nullptr);
      table.Unload();
    }
  }
}

// Switched off while the question is up, both files having been held: the record that went in
// as soon as the log's lock was free stays; the table is as it was, with nothing half-saved.
TEST_F(StoringTest, KilledWhileTheQuestionIsUpKeepsWhatWasStored) {
  shell::TabulkaForm& table = App().FormOf<shell::TabulkaForm>();
  LockHeldElsewhere tableHeld(Table());
  LockHeldElsewhere logHeld(Log());
  int asked[2];
  int logFree[2];
  ASSERT_EQ(::pipe(asked), 0);
  ASSERT_EQ(::pipe(logFree), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    tableHeld.LeaveToParent();
    logHeld.LeaveToParent();
    ::close(asked[0]);
    ::close(logFree[1]);
    platform::SetMessageBoxResponder([&](const MsgBoxRequest&) {
      char signal = 'q';
      if (::write(asked[1], &signal, 1) != 1 || ::read(logFree[0], &signal, 1) != 1) ::_exit(1);
      driver_.Advance(100);  // the question stays up
      signal = 's';
      if (::write(asked[1], &signal, 1) == 1) ::pause();  // until the end
      return MsgResult::No;
    });
    shell::StoreSeriesResult(table, Jan());
    ::_exit(0);
  }
  ::close(asked[1]);
  ::close(logFree[0]);
  char signal = 0;
  ASSERT_EQ(::read(asked[0], &signal, 1), 1) << "no question came";
  EXPECT_EQ(ReadBytes(Log()), "");
  logHeld.Release();
  ASSERT_EQ(::write(logFree[1], &signal, 1), 1);
  ASSERT_EQ(::read(asked[0], &signal, 1), 1);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  ::close(asked[0]);
  ::close(logFree[1]);
  const auto log = files::ReadTextLines(Log());
  ASSERT_TRUE(log);
  ASSERT_EQ(log->size(), 4u);
  EXPECT_TRUE((*log)[0].starts_with("Jméno: Jan "));
  EXPECT_EQ(ReadBytes(Table()), "Petr|40|10|1\r\n");
  EXPECT_TRUE(files::LeftoverTemporaries(files::FollowLinks(Table())).empty());
}

// Another pupil's program holds the table's lock. The record is appended at once; the screens are
// drawn and answer input while the row waits, a notice saying that the result is being stored;
// after the wait the pupil is asked, and a try once the lock is free stores exactly one row.
TEST_F(StoringTest, HeldTableIsWaitedForWithTheScreenAliveThenTriedAgain) {
  shell::TabulkaForm& table = App().FormOf<shell::TabulkaForm>();
  std::optional<LockHeldElsewhere> otherPupil(std::in_place, Table());
  const std::int64_t start = platform::TickCount();

  // A request to close the window in the middle of the wait is taken at once.
  std::optional<std::int64_t> closeTakenAt;
  bool noticeShownThen = false;
  App().SetCloseRequestHandler([&] {
    closeTakenAt = platform::TickCount();
    noticeShownThen = Shows(kStoringNotice);
  });
  platform::InputEvent close;
  close.kind = platform::InputEvent::Kind::Close;
  driver_.Schedule(1000, close);

  std::size_t logLinesWhenAsked = 0;
  Answer([&](const MsgBoxRequest& request) {
    logLinesWhenAsked = LogLines();
    EXPECT_FALSE(Shows(kStoringNotice)) << "the notice gives way to the question";
    // Still held at the first question; the pupil tries again once the other pupil is done.
    if (messages_.size() == 2) otherPupil.reset();
    return request.buttons == platform::MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
  });
  EXPECT_TRUE(shell::StoreSeriesResult(table, Jan()));

  ASSERT_TRUE(closeTakenAt);
  EXPECT_LT(*closeTakenAt - start, 1000 + shell::kLockRetryMs);
  EXPECT_TRUE(noticeShownThen);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[0].title, "Ukládání výsledku");
  EXPECT_NE(messages_[0].text.find("Do tabulky výsledků právě ukládá jiný žák"), std::string::npos);
  EXPECT_LE(asked_at_[0] - start, shell::kLockWaitMs + shell::kLockRetryMs);
  EXPECT_GE(asked_at_[0] - start, shell::kLockWaitMs);
  EXPECT_EQ(logLinesWhenAsked, 4u) << "the record is in the log before the table is mentioned";
  EXPECT_EQ(files::ReadTextLines(Table()), (Lines{"Jan|45|5|1", "Petr|40|10|1"}));
  EXPECT_EQ(LogLines(), 4u);
  EXPECT_EQ(table.LJmeno[1].Caption(), "Jan");
  EXPECT_FALSE(table.LNeulozeno.Visible());
  EXPECT_FALSE(Shows(kStoringNotice));
}

// The pupil gives up while the table is busy: the record is kept, the row is not, and the table
// shows what its file holds, saying the pupil's row is not in it.
TEST_F(StoringTest, GivingUpShowsTheTableAsItsFileHoldsIt) {
  shell::TabulkaForm& table = App().FormOf<shell::TabulkaForm>();
  const LockHeldElsewhere otherPupil(Table());
  Answer([](const MsgBoxRequest&) { return MsgResult::No; });
  EXPECT_FALSE(shell::StoreSeriesResult(table, Jan()));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(files::ReadTextLines(Table()), (Lines{"Petr|40|10|1"}));
  EXPECT_EQ(LogLines(), 4u);
  EXPECT_EQ(table.LJmeno[1].Caption(), "Petr");
  EXPECT_EQ(table.LJmeno[2].Caption(), "");
  EXPECT_TRUE(table.LNeulozeno.Visible());
  EXPECT_EQ(table.LNeulozeno.Caption(), kNotStoredNote);
}

// The record of the log waits the same way; the table is stored meanwhile.
TEST_F(StoringTest, HeldLogIsWaitedForToo) {
  shell::TabulkaForm& table = App().FormOf<shell::TabulkaForm>();
  std::optional<LockHeldElsewhere> otherPupil(std::in_place, Log());
  Answer([&](const MsgBoxRequest&) {
    otherPupil.reset();
    return MsgResult::Yes;
  });
  EXPECT_TRUE(shell::StoreSeriesResult(table, Jan()));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].text.find("Do přehledu výsledků (Vysledky.dat) právě zapisuje jiný žák"),
            std::string::npos);
  EXPECT_EQ(files::ReadTextLines(Table()), (Lines{"Jan|45|5|1", "Petr|40|10|1"}));
  EXPECT_EQ(LogLines(), 4u);
}

// A table that cannot be written, or that a teacher marked read-only, is a failed save: the
// record is in the log before the pupil is told, the file stays as it was, and the table shows
// what it holds, saying the pupil's row is not in it.
TEST_F(StoringTest, FailedSaveIsToldAfterTheRecordAndTheTableShowsItsFile) {
  const struct {
    const char* what;
    std::function<void(const std::string& table)> spoil;
    Lines shown;  // the names on the results screen afterwards
  } cases[] = {
      {"the table is read-only",
       [](const std::string& path) {
         std::filesystem::permissions(path, std::filesystem::perms(0444));
       },
       {"Petr", ""}},
      {"the table is gone",
       [](const std::string& path) { std::filesystem::remove(path); },
       {"", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteDataFile(Table(), {"Petr|40|10|1"});
    WriteBytes(Log(), "");
    shell::TabulkaForm& table = App().FormOf<shell::TabulkaForm>();
    c.spoil(Table());
    messages_.clear();
    std::size_t logLinesWhenTold = 0;
    Answer([&](const MsgBoxRequest&) {
      logLinesWhenTold = LogLines();
      return MsgResult::Ok;
    });
    EXPECT_FALSE(shell::StoreSeriesResult(table, Jan()));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].title, "Chyba");
    EXPECT_NE(messages_[0].text.find("tabulky výsledků"), std::string::npos);
    EXPECT_EQ(logLinesWhenTold, 4u);
    EXPECT_EQ((Lines{table.LJmeno[1].Caption(), table.LJmeno[2].Caption()}), c.shown);
    EXPECT_TRUE(table.LNeulozeno.Visible());
    if (std::filesystem::exists(Table())) {
      EXPECT_EQ(ReadBytes(Table()), "Petr|40|10|1\r\n");
    }
    table.Unload();
  }
}

// Switched off while the pupil reads that the row could not be stored: the record is in the log.
TEST_F(StoringTest, KilledWhileTheFailureIsToldLeavesTheRecord) {
  std::filesystem::permissions(Table(), std::filesystem::perms(0444));
  shell::TabulkaForm& table = App().FormOf<shell::TabulkaForm>();
  int told[2];
  ASSERT_EQ(::pipe(told), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(told[0]);
    platform::SetMessageBoxResponder([&told](const MsgBoxRequest&) {
      const char box = 'b';
      if (::write(told[1], &box, 1) == 1) ::pause();  // the box stays up until the end
      return MsgResult::Ok;
    });
    shell::StoreSeriesResult(table, Jan());
    ::_exit(0);
  }
  ::close(told[1]);
  char box = 0;
  ASSERT_EQ(::read(told[0], &box, 1), 1) << "no message box came";
  ::close(told[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  const auto log = files::ReadTextLines(Log());
  ASSERT_TRUE(log);
  ASSERT_EQ(log->size(), 4u);
  EXPECT_TRUE((*log)[0].starts_with("Jméno: Jan "));
  EXPECT_EQ(ReadBytes(Table()), "Petr|40|10|1\r\n");
}

}  // namespace
}  // namespace shell_test
