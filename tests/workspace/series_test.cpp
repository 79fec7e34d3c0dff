// A whole series on the test screen: check, continue, the mark, the results table and the log.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/date_time.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/sound.h"
#include "shell/media.h"
#include "shell/results_log.h"
#include "shell/setup_form.h"
#include "shell/tabulka_form.h"
#include "tests/support/files.h"
#include "tests/workspace/workspace_fixture.h"
#include "workspace/scoring.h"

namespace workspace_test {
namespace {

// Load clears the points and the view offset set just before it (7, 3 and {40, -20} all go back to
// zero), reads the task file once and asks for exactly one new example; the 3 given to OpenScreen
// comes back as ExamplesLeft.
TEST_F(WorkspaceTest, LoadStartsTheSeriesAndTheFirstExample) {
  shell::PositivePoints = 7;
  shell::PenaltyPoints = 3;
  kernel::ViewOffset = {40, -20};
  Troj1Screen& screen = OpenScreen<Troj1Screen>(1, 3);
  EXPECT_EQ(screen.Caption, "Vortana Rysenka 1");
  EXPECT_EQ(screen.ExamplesLeft, 3);
  EXPECT_EQ(screen.TasksRead, 1);
  EXPECT_EQ(screen.TaskCount, static_cast<int>(DataLines("01.dat").size()));
  EXPECT_EQ(screen.NewExamples, 1);
  EXPECT_EQ(shell::PositivePoints, 0);
  EXPECT_EQ(shell::PenaltyPoints, 0);
  EXPECT_EQ(kernel::ViewOffset, (kernel::BoardPoint{0, 0}));
  EXPECT_EQ(screen.StepNumber, 1);
  EXPECT_EQ(screen.lblText1.Caption(),
            "Nejprve narýsuješ stranu trojúhelníka. Zvol, kterou úsečkou začneš.");
  EXPECT_FALSE(screen.ImgHodnoceni.Visible());
  EXPECT_FALSE(screen.picPokracuj.Enabled);
  // The tool bar is completed edge to edge.
  for (int i = 1; i <= 4; ++i) {
    // Four buttons 91 pixels apart from 273: at 273, 364, 455 and 546.
    EXPECT_EQ(screen.PicTop[i].Left, 273 + 91 * (i - 1));
    EXPECT_EQ(screen.PicTop[i].Top, 5);
    EXPECT_TRUE(screen.PicTop[i].Visible());
  }
  EXPECT_EQ(screen.HidenPic.Width, screen.Pic.Width);
  EXPECT_EQ(screen.HidenPic.Height, screen.Pic.Height);
  EXPECT_EQ(screen.VPImage.Left, 325);
  EXPECT_TRUE(screen.MarkingPanelOpen());
  EXPECT_TRUE(platform::MissingPictures().empty());
}

// Two examples: the first faultless and finished, the second unfinished with a wrong marking.
TEST_F(WorkspaceTest, SeriesEndsWithMarkResultsTableAndLog) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>(1, 2);
  shell::SetupForm& setup = platform::App().FormOf<shell::SetupForm>();

  // The first example comes finished with no wrong marking, so the check scores it 10 good and 0
  // bad.
  driver_->Click(screen.PicTop[1]);
  EXPECT_EQ(shell::PositivePoints, 10);
  EXPECT_EQ(shell::NegativePoints, 0);
  EXPECT_TRUE(screen.ImgHodnoceni.Visible());
  // Shown but disabled, because no error was logged.
  EXPECT_FALSE(screen.ImgHodnoceni.Enabled);  // nothing to list
  EXPECT_TRUE(screen.picPokracuj.Enabled);
  EXPECT_FALSE(screen.PicTop[2].Enabled);
  EXPECT_TRUE(screen.PicTop[4].Enabled);
  EXPECT_FALSE(screen.Pic.Enabled);
  EXPECT_FALSE(screen.picSipka[1].Enabled);
  // After a check, button 1 shows its pressed picture, 2 and 3 show they are unavailable, and
  // continue shows cell 22.
  EXPECT_EQ(screen.PicTop[1].Picture(), screen.Pictures().CheckPressed.get());
  for (int i : {2, 3}) {
    EXPECT_EQ(screen.PicTop[i].Picture(), screen.Pictures().ToolBarUnavailable[i].get()) << i;
  }
  EXPECT_EQ(screen.picPokracuj.Picture(), screen.Pictures().Continue.Cell(22).get());

  // Set before continuing, so the next example arrives unfinished and its check logs the marking
  // error.
  screen.FinishOnNewExample = false;
  screen.MarkingWrong = true;
  driver_->Click(screen.picPokracuj);
  EXPECT_EQ(screen.ExamplesLeft, 1);
  EXPECT_EQ(screen.NewExamples, 2);
  EXPECT_FALSE(screen.picPokracuj.Enabled);
  EXPECT_EQ(screen.picPokracuj.Picture(), shell::PokracujBackground.get());
  EXPECT_TRUE(screen.Pic.Enabled);
  EXPECT_TRUE(screen.PicTop[2].Enabled);
  for (int i : {1, 2, 3}) {
    EXPECT_EQ(screen.PicTop[i].Picture(), screen.Pictures().ToolBar[i].Plain.get()) << i;
  }
  EXPECT_FALSE(screen.ImgHodnoceni.Visible());

  driver_->Click(screen.PicTop[1]);
  // The marking error costs 1 penalty point and the unfinished construction 10 more, 11 in all;
  // its message shows the 10 - 1 = 9 that UnfinishedText(1) gives, and the example scores 0 good
  // and 10 bad.
  EXPECT_EQ(shell::PenaltyPoints, 11);
  ASSERT_EQ(shell::ErrorCount, 2);
  EXPECT_EQ(shell::ErrorLog[2].Code, "300");
  EXPECT_EQ(shell::ErrorLog[2].Message, "Konstrukce není dokončena.    - 9 bodů");
  EXPECT_EQ(shell::PositivePoints, 10);
  EXPECT_EQ(shell::NegativePoints, 10);
  EXPECT_TRUE(screen.ImgHodnoceni.Enabled);

  // The record's time is taken between these two moments, so the log has to match the lines for
  // one of them.
  const platform::LocalDateTime before = platform::Now();
  driver_->Click(screen.picPokracuj);
  const platform::LocalDateTime after = platform::Now();

  // The last example ends the series: the screen is gone and the results table returns to the
  // setup form.
  EXPECT_EQ(platform::App().FindForm<Troj1Screen>(), nullptr);
  shell::TabulkaForm* table = platform::App().FindForm<shell::TabulkaForm>();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(shell::CurrentForm, table);
  EXPECT_EQ(table->ReturnForm, &setup);
  EXPECT_TRUE(table->Visible());
  // 10 of 20 points is 50 %: the bands 30-50 and 50-75 both hold it, the later one wins.
  EXPECT_EQ(DataLines("01.res"), std::vector<std::string>{"Pavla Nováková|10|10|3"});
  const std::vector<std::string> log = DataLines("Vysledky.dat");
  const auto expected = [](const platform::LocalDateTime& t) {
    return shell::ResultLogLines("Pavla Nováková", "Trojúhelník",
                                 "Trojúhelník podle vět sss, sus, usu", 2, "10", "10", "3", t);
  };
  // Either time may be the one stamped, if a clock change falls between the two reads.
  EXPECT_TRUE(log == expected(before) || log == expected(after));
  EXPECT_EQ(log.size(), 4u);
}

// The disk fills up while the log is written: what was written of the record is taken back, the
// log keeps its old size, and the pupil is told; the results table has the row.
TEST_F(WorkspaceTest, LogRecordCutShortIsTakenBackAndTold) {
  // A last line without its line end: the record would have started with one.
  const std::string before = std::string(2000, '=') + "\r\nJm\xE9no: Eva";
  // An old log that ends without a line end.
  test_support::WriteBytes(dataDir_ + "Vysledky.dat", before);
  std::vector<platform::MsgBoxRequest> messages;
  platform::SetMessageBoxResponder([&messages](const platform::MsgBoxRequest& request) {
    messages.push_back(request);
    return platform::MsgResult::Ok;
  });
  Troj1Screen& screen = OpenScreen<Troj1Screen>(1, 1);
  driver_->Click(screen.PicTop[1]);
  {
    // Only 40 bytes past the old log may be written, so the record fails partway; the limit ends
    // at the brace, before anything is checked.
    const test_support::FileSizeLimit limit(before.size() + 40);
    driver_->Click(screen.picPokracuj);
  }
  // Reset, so that later tests see message boxes as usual.
  platform::SetMessageBoxResponder(nullptr);

  // Byte for byte the old log: the part of the record that was written is gone.
  EXPECT_EQ(test_support::ReadBytes(dataDir_ + "Vysledky.dat"), before);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Chyba");
  EXPECT_NE(messages[0].text.find("Vysledky.dat"), std::string::npos);
  // The results-table row is still written, 10 good and 0 bad.
  EXPECT_EQ(DataLines("01.res"), std::vector<std::string>{"Pavla Nováková|10|0|1"});
  EXPECT_NE(platform::App().FindForm<shell::TabulkaForm>(), nullptr);
}

// A finished example loses its penalty from 10 good, down to 0 good and 10 bad (13 stops at 10);
// an unfinished one scores 0 and 10 with any penalty.
TEST_F(WorkspaceTest, PenaltiesScoreAsTheyShould) {
  struct Case {
    bool finished;
    int penalty;
    int good;
    int bad;
  };
  for (const Case c : {Case{true, 0, 10, 0}, Case{true, 4, 6, 4}, Case{true, 10, 0, 10},
                       Case{true, 13, 0, 10}, Case{false, 0, 0, 10}, Case{false, 12, 0, 10}}) {
    const workspace::ExampleScore s = workspace::ScoreExample(c.finished, c.penalty);
    EXPECT_EQ(s.Good, c.good) << c.finished << " " << c.penalty;
    EXPECT_EQ(s.Bad, c.bad) << c.finished << " " << c.penalty;
  }
  // 10 minus the penalty in Czech number forms (bodů, body, bod), and empty once the penalty
  // reaches 10.
  EXPECT_EQ(workspace::UnfinishedText(0), "    - 10 bodů");
  EXPECT_EQ(workspace::UnfinishedText(7), "    - 3 body");
  EXPECT_EQ(workspace::UnfinishedText(9), "    - 1 bod");
  EXPECT_EQ(workspace::UnfinishedText(10), "");
  EXPECT_EQ(workspace::UnfinishedText(14), "");
}

// Back (PicTop[4]) after a check returns to the setup form and writes neither the results table
// nor the log.
TEST_F(WorkspaceTest, BackButtonLeavesTheSeriesWithoutRecord) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>(1, 1);
  driver_->Click(screen.PicTop[1]);
  driver_->Click(screen.PicTop[4]);
  EXPECT_EQ(platform::App().FindForm<Troj1Screen>(), nullptr);
  EXPECT_EQ(shell::CurrentForm, platform::App().FindForm<shell::SetupForm>());
  EXPECT_TRUE(DataLines("01.res").empty());
  EXPECT_TRUE(DataLines("Vysledky.dat").empty());
}

// PicTop[3] opens the table with this screen to return to, and closing it asks for no new example:
// NewExamples stays 1.
TEST_F(WorkspaceTest, ResultsTableShowsOverTheExampleAndReturnsToIt) {
  Troj1Screen& screen = OpenScreen<Troj1Screen>(1, 1);
  driver_->Click(screen.PicTop[3]);
  shell::TabulkaForm* table = platform::App().FindForm<shell::TabulkaForm>();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(shell::CurrentForm, table);
  EXPECT_EQ(table->ReturnForm, &screen);
  driver_->Click(table->picKonec);
  EXPECT_EQ(shell::CurrentForm, &screen);
  EXPECT_TRUE(screen.Visible());
  EXPECT_EQ(screen.NewExamples, 1);
}

}  // namespace
}  // namespace workspace_test
