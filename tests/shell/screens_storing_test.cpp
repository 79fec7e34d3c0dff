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

#include "platform/application.h"
#include "platform/label.h"
#include "platform/text_file.h"
#include "shell/results_log.h"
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

  using Lines = std::vector<std::string>;
  std::vector<std::int64_t> asked_at_;
};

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
