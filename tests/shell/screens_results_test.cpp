/*
 * Tests the results table screen for exercise type 7. ResultsScreenTest points the shell at the
 * test installation and makes a bare opener form current, as an exercise screen would be when it
 * opens the table. Each test writes the type's 07.res file and then checks what the table shows,
 * how an insertion is saved and displayed, how Back and help return, and where the wrong-steps
 * list is placed beside the current screen.
 */
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/text_file.h"
#include "platform/application.h"
#include "platform/sound.h"
#include "shell/chybovy_form.h"
#include "shell/help_form.h"
#include "shell/state.h"
#include "shell/tabulka_form.h"
#include "tests/shell/screens_fixture.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

using platform::App;

// Stands for the exercise screen that opens the results table from its tool bar.
class OpenerScreen : public platform::Form {};

class ResultsScreenTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // Type 7 makes the table read 07.res and show bckg_07.
    UseInstallation(7);
    opener_ = &App().FormOf<OpenerScreen>();
    opener_->Show();
    // The back test expects CurrentForm to return to this form once the table closes.
    shell::CurrentForm = opener_;
  }

  // Labels are indexed 1 to 10, one per row shown; rows with no record give empty captions.
  std::vector<std::string> Column(const platform::ControlArray<platform::Label>& labels) const {
    std::vector<std::string> captions;
    for (int i = 1; i <= 10; ++i) captions.push_back(labels[i].Caption());
    return captions;
  }

  platform::Form* opener_ = nullptr;
};

TEST_F(ResultsScreenTest, ShowsTheFirstTenRowsOfTheTypesFile) {
  std::vector<std::string> lines;
  // Twelve rows are written, so the table has to stop at ten.
  for (int i = 1; i <= 12; ++i) lines.push_back("Žák " + std::to_string(i) + "|40|10|2");
  WriteDataFile(install_.DataFile("07.res"), lines);

  shell::TabulkaForm& table = shell::TabulkaForm::Open(*opener_);
  EXPECT_TRUE(table.Visible());
  EXPECT_EQ(shell::CurrentForm, &table);
  EXPECT_EQ(table.INadpis.Picture(), Shown("Bitmap\\Tab\\bckg_07.bmp"));
  // Only the first number has no leading blank; every other one, including " 10.", starts with
  // one.
  const std::vector<std::string> numbers{"1.",  " 2.", " 3.", " 4.", " 5.",
                                         " 6.", " 7.", " 8.", " 9.", " 10."};
  EXPECT_EQ(Column(table.LPoradi), numbers);
  EXPECT_EQ(table.LJmeno[1].Caption(), "Žák 1");
  EXPECT_EQ(table.LJmeno[10].Caption(), "Žák 10");
  EXPECT_EQ(table.LZnamka[10].Caption(), "2");
  // Rows are 30 apart starting at 165, so row 10 is at 165 + 30*9 = 435.
  EXPECT_EQ(table.LJmeno[10].Top, 165 + 30 * 9);
  EXPECT_EQ(table.LZnamka[10].Left, 544);
  EXPECT_EQ(table.LJmeno[3].TextFont().Size, 12);
}

TEST_F(ResultsScreenTest, InsertionIsSavedSortedAndShown) {
  WriteDataFile(install_.DataFile("07.res"), {"Petr|40|10|1", "Eva|20|30|3"});
  shell::TabulkaForm& table = platform::App().FormOf<shell::TabulkaForm>();
  // The "|" in the name is dropped before saving, so "Jan|a" becomes "Jana", because "|" separates
  // the fields; the row with 45 is placed ahead of 40 and 20, and the file is written in
  // Windows-1250 with CRLF line ends.
  ASSERT_EQ(table.VlozNovyZaznam("Jan|a", "45", "5", "1"), shell::SaveOutcome::Stored);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(ReadBytes(install_.DataFile("07.res")),
            files::ToWindows1250("Jana|45|5|1\r\nPetr|40|10|1\r\nEva|20|30|3\r\n"));
  // The insertion refreshes the labels even though the table was never opened through Open.
  EXPECT_EQ(Column(table.LJmeno),
            (std::vector<std::string>{"Jana", "Petr", "Eva", "", "", "", "", "", "", ""}));
}

TEST_F(ResultsScreenTest, BackReturnsToTheOpenerAlsoAfterHelp) {
  shell::TabulkaForm& table = shell::TabulkaForm::Open(*opener_);
  // Clicking the heading picture opens the table's help; the table is hidden while help shows and
  // returns when help closes.
  driver_.Click(table.INadpis);
  auto* help = App().FindForm<shell::HelpForm>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Picture(), Shown("Bitmap\\Help\\tab.bmp"));
  EXPECT_FALSE(table.Visible());
  driver_.Click(320, 240);
  EXPECT_TRUE(table.Visible());
  EXPECT_EQ(shell::CurrentForm, &table);

  const int sounds = platform::SoundsRequested();
  driver_.MoveTo(table.picKonec);
  driver_.MoveTo(table.picKonec.Left + 2, table.picKonec.Top + 2);
  // Two moves within the back button give only one sound.
  EXPECT_EQ(platform::SoundsRequested() - sounds, 1);
  EXPECT_EQ(table.picKonec.Picture(), Shown("Bitmap\\Games\\back_1.bmp"));

  driver_.Click(table.picKonec);
  EXPECT_EQ(App().FindForm<shell::TabulkaForm>(), nullptr);
  EXPECT_TRUE(opener_->Visible());
  EXPECT_EQ(shell::CurrentForm, opener_);
}

TEST_F(ResultsScreenTest, WrongStepsListFollowsTheCurrentScreen) {
  opener_->Left = 10;
  opener_->Top = 5;
  // ErrorLog is indexed from 1 up to ErrorCount.
  shell::ErrorCount = 2;
  shell::ErrorLog[1].Message = "Špatný bod.  -1 bod";
  shell::ErrorLog[2].Message = "  -3 body";
  shell::ChybovyForm& list = App().FormOf<shell::ChybovyForm>();
  list.Show();
  // With the opener at (10, 5), the list sits at (226, 94), which is 216 to the right of the
  // opener and 89 below it.
  EXPECT_EQ(list.Left, 226);
  EXPECT_EQ(list.Top, 94);
  EXPECT_EQ(list.Width, 406);
  EXPECT_EQ(list.Height, 356);
  EXPECT_EQ(list.Text1.Text(),
            "Během konstrukce byly provedeny tyto chybné kroky:\r\n\r\n"
            " 1. Špatný bod.  -1 bod\r\n 2.   -3 body\r\n");
  // Showing the list does not make it current; the opener stays current.
  EXPECT_EQ(shell::CurrentForm, opener_);
  list.Unload();
}

// A name of 40 characters is stored whole; the screen shows its start, cut at the column's end,
// where a centred one would lose both ends.
TEST_F(ResultsScreenTest, ALongNameIsCutOnScreenNotInTheFile) {
  const std::string name = "Maximilián Přemysl Hohenzollern-Šternber";  // 40 characters
  WriteDataFile(install_.DataFile("07.res"), {"Jan|30|20|2"});
  shell::TabulkaForm& table = platform::App().FormOf<shell::TabulkaForm>();
  ASSERT_EQ(table.VlozNovyZaznam(name, "40", "10", "1"), shell::SaveOutcome::Stored);
  EXPECT_EQ(table.LJmeno[1].Caption(), name);
  // Only the long name is left-aligned; a name that fits stays centred, as row 2 shows.
  EXPECT_EQ(table.LJmeno[1].Align, platform::Alignment::Left);
  EXPECT_EQ(table.LJmeno[2].Align, platform::Alignment::Center);
  const auto lines = files::ReadTextLines(install_.DataFile("07.res"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->front(), name + "|40|10|1");
}

}  // namespace
}  // namespace shell_test
