// Storing the result of a finished series in the shared data folder, as the pupil sees it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/label.h"
#include "platform/text_file.h"
#include "shell/results_log.h"
#include "shell/results_table.h"
#include "shell/series_result.h"
#include "shell/state.h"
#include "shell/tabulka_form.h"
#include "tests/shell/screens_fixture.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

using platform::App;
using platform::MsgBoxRequest;
using platform::MsgResult;

constexpr const char* kStoringNotice = "Ukládám výsledek. Chvilku strpení, prosím…";
constexpr const char* kNotStoredNote = "Váš výsledek se do této tabulky nepodařilo uložit.";
constexpr const char* kRecordNotStoredNote =
    "Váš výsledek se nepodařilo zapsat do přehledu výsledků (Vysledky.dat).";
constexpr const char* kNeitherStoredNote =
    "Váš výsledek se nepodařilo uložit do této tabulky ani do přehledu výsledků.";
constexpr const char* kAskRow = "Do tabulky výsledků právě ukládá jiný žák";
constexpr const char* kAskRecord = "Do přehledu výsledků (Vysledky.dat) právě zapisuje jiný žák";
constexpr const char* kAskBoth =
    "Do tabulky výsledků i do přehledu výsledků (Vysledky.dat) právě ukládají jiní žáci";

// Whether a shown screen carries the text.
bool Shows(const std::string& text) {
  for (const platform::Form* form : App().ShownForms()) {
    if (!form->Visible()) continue;
    for (const auto& control : form->Controls()) {
      const auto* label = dynamic_cast<const platform::Label*>(control.get());
      if (label && label->Visible() && label->Caption() == text) return true;
    }
  }
  return false;
}

class StoringTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    UseInstallation(7);
    shell::ExampleCount = 3;
    WriteDataFile(Table(), {"Petr|40|10|1"});
  }

  std::string Table() const { return install_.DataFile("07.res"); }
  std::string Log() const { return install_.DataFile("Vysledky.dat"); }
  std::size_t LogLines() const { return platform::ReadTextLines(Log()).value_or(Lines{}).size(); }

  static shell::SeriesResult Jan() {
    return {{"Jan", "45", "5", "1"},
            shell::ResultLogRecord("Jan", "Trojúhelníky", "sss", "45", "5", "1")};
  }

  // Answers every message box with answer(request), noting each and the time it came.
  void Answer(std::function<MsgResult(const MsgBoxRequest&)> answer) {
    platform::SetMessageBoxResponder([this, answer](const MsgBoxRequest& request) {
      messages_.push_back(request);
      asked_at_.push_back(platform::TickCount());
      return answer(request);
    });
  }

  // The lock holders of the files a case names: "table", "log".
  std::vector<std::unique_ptr<LockHeldElsewhere>> Hold(bool table, bool log) const {
    std::vector<std::unique_ptr<LockHeldElsewhere>> held;
    if (table) held.push_back(std::make_unique<LockHeldElsewhere>(Table()));
    if (log) held.push_back(std::make_unique<LockHeldElsewhere>(Log()));
    return held;
  }

  using Lines = std::vector<std::string>;
  std::vector<std::int64_t> asked_at_;
};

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
    EXPECT_EQ(platform::ReadTextLines(Table()), rows);
    EXPECT_EQ(LogLines(), c.log ? 0u : 4u);
    EXPECT_EQ(table.LJmeno[1].Caption(), c.table ? "Petr" : "Jan");
    EXPECT_TRUE(table.LNeulozeno.Visible());
    EXPECT_EQ(table.LNeulozeno.Caption(), c.note);
    table.Unload();
  }
}

// Both files held: the log's lock comes free while the question is up, and the record goes in
// at once. The question about both is then untrue: it is taken away and asked again about the row
// alone; giving up then loses the row alone, and only the row is told as not stored.
TEST_F(StoringTest, RecordIsStoredWhileTheQuestionIsUp) {
  shell::TabulkaForm& table = App().FormOf<shell::TabulkaForm>();
  const LockHeldElsewhere tableHeld(Table());
  std::optional<LockHeldElsewhere> logHeld(std::in_place, Log());
  std::vector<std::size_t> logLinesWhenAsked;
  std::size_t logLinesWhileAsked = 0;
  Answer([&](const MsgBoxRequest&) {
    logLinesWhenAsked.push_back(LogLines());
    logHeld.reset();
    driver_.Advance(100);  // the pupil reads the question
    logLinesWhileAsked = LogLines();
    return MsgResult::No;
  });
  EXPECT_FALSE(shell::StoreSeriesResult(table, Jan()));
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_TRUE(messages_[0].text.starts_with(kAskBoth));
  EXPECT_TRUE(messages_[1].text.starts_with(kAskRow));
  EXPECT_EQ(logLinesWhenAsked, (std::vector<std::size_t>{0, 4}));
  EXPECT_EQ(logLinesWhileAsked, 4u);
  EXPECT_EQ(LogLines(), 4u);
  EXPECT_EQ(platform::ReadTextLines(Table()), (Lines{"Petr|40|10|1"}));
  EXPECT_EQ(table.LNeulozeno.Caption(), kNotStoredNote);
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
        return platform::ReadTextLines(Table()).value_or(Lines{}).size() == 2 && LogLines() == 4;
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
      EXPECT_EQ(platform::ReadTextLines(Table()), (Lines{"Jan|45|5|1", "Petr|40|10|1"}));
      EXPECT_EQ(LogLines(), 4u);
      App().SetCloseRequestHandler(nullptr);
      table.Unload();
    }
  }
}

// Each failure is told with its cause, the record's before the row's, and the pupil is asked to
// tell the teacher.
TEST_F(StoringTest, EachFailureIsToldWithItsCause) {
  const std::string table07 =
      "Výsledek se nepodařilo uložit do tabulky výsledků. Soubor 07.res je jen pro čtení. Dříve "
      "uložené výsledky zůstaly zachovány. Řekněte to učiteli.";
  const std::string logReadOnly =
      "Výsledek se nepodařilo zapsat do přehledu výsledků (Vysledky.dat). Soubor Vysledky.dat je "
      "jen pro čtení. Dříve zapsané výsledky zůstaly zachovány. Řekněte to učiteli.";
  const std::string tableOverLimit =
      "Výsledek se nepodařilo uložit do tabulky výsledků. Zápis by překročil limit nastavený pro "
      "tento účet. Dříve uložené výsledky zůstaly zachovány. Řekněte to učiteli.";
  const std::string logOverLimit =
      "Výsledek se nepodařilo zapsat do přehledu výsledků (Vysledky.dat). Zápis by překročil "
      "limit nastavený pro tento účet. Dříve zapsané výsledky zůstaly zachovány. Řekněte to "
      "učiteli.";
  const std::string tableFull =
      "Výsledek se nepodařilo uložit do tabulky výsledků. Tabulka výsledků je plná. Dříve uložené "
      "výsledky zůstaly zachovány. Řekněte to učiteli.";
  const auto readOnly = [](const std::string& path) {
    std::filesystem::permissions(path, std::filesystem::perms(0444));
  };
  const struct {
    const char* what;
    std::function<void(const std::string& table, const std::string& log)> spoil;
    bool sizeLimit;
    Lines told;
    const char* note;
  } cases[] = {
      {"the table read-only",
       [&](const std::string& table, const std::string&) { readOnly(table); },
       false,
       {table07},
       kNotStoredNote},
      {"the log read-only",
       [&](const std::string&, const std::string& log) { readOnly(log); },
       false,
       {logReadOnly},
       kRecordNotStoredNote},
      {"the account's file-size limit",
       nullptr,
       true,
       {logOverLimit, tableOverLimit},
       kNeitherStoredNote},
      {"the table full",
       [](const std::string& table, const std::string&) {
         WriteDataFile(table, Lines(shell::kMaxResultRows, "Petr|40|10|1"));
       },
       false,
       {tableFull},
       kNotStoredNote},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& path : {Table(), Log()}) {
      std::filesystem::permissions(path, std::filesystem::perms(0666));
    }
    WriteDataFile(Table(), {"Petr|40|10|1"});
    WriteBytes(Log(), "x\r\n");
    if (c.spoil) c.spoil(Table(), Log());
    const std::string tableBefore = ReadBytes(Table());
    shell::TabulkaForm& table = App().FormOf<shell::TabulkaForm>();
    messages_.clear();
    const bool rowStored = c.note == std::string(kRecordNotStoredNote);
    const bool recordStored = c.note == std::string(kNotStoredNote);
    {
      std::optional<FileSizeLimit> limit;
      if (c.sizeLimit) limit.emplace(8);
      EXPECT_EQ(shell::StoreSeriesResult(table, Jan()), rowStored);
    }
    Lines told;
    for (const auto& message : messages_) {
      EXPECT_EQ(message.title, "Chyba");
      told.push_back(message.text);
    }
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(ReadBytes(Table()) == tableBefore, !rowStored);
    EXPECT_EQ(ReadBytes(Log()) == "x\r\n", !recordStored);
    EXPECT_EQ(table.LNeulozeno.Caption(), c.note);
    EXPECT_TRUE(platform::LeftoverTemporaries(Table()).empty());
    table.Unload();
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
  const auto log = platform::ReadTextLines(Log());
  ASSERT_TRUE(log);
  ASSERT_EQ(log->size(), 4u);
  EXPECT_TRUE((*log)[0].starts_with("Jméno: Jan "));
  EXPECT_EQ(ReadBytes(Table()), "Petr|40|10|1\r\n");
  EXPECT_TRUE(platform::LeftoverTemporaries(Table()).empty());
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
  EXPECT_EQ(platform::ReadTextLines(Table()), (Lines{"Jan|45|5|1", "Petr|40|10|1"}));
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
  EXPECT_EQ(platform::ReadTextLines(Table()), (Lines{"Petr|40|10|1"}));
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
  EXPECT_EQ(platform::ReadTextLines(Table()), (Lines{"Jan|45|5|1", "Petr|40|10|1"}));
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
  const auto log = platform::ReadTextLines(Log());
  ASSERT_TRUE(log);
  ASSERT_EQ(log->size(), 4u);
  EXPECT_TRUE((*log)[0].starts_with("Jméno: Jan "));
  EXPECT_EQ(ReadBytes(Table()), "Petr|40|10|1\r\n");
}

}  // namespace
}  // namespace shell_test
