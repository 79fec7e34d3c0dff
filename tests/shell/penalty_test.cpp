/*
 * Checks how wrong steps are charged. LogError looks up a code in the lines of Errors.dat and adds
 * one entry to ErrorLog for each matching line, holding that line's message followed by the given
 * penalty text. It also adds the points to PenaltyPoints. ErrorLog is filled from index 1, and it
 * keeps its entries, together with ErrorCount and PenaltyPoints, until ResetExamplePenalty is
 * called. Charge and ChargePoints take their points from PenaltyTable through PointsOf and their
 * text from PointsText. LoadErrorsTable keeps a table read at start-up for use when the file can
 * no longer be read.
 */
#include "shell/penalty.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/message_box.h"
#include "shell/state.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

class PenaltyTest : public ShellTest {
 protected:
  void SetUp() override {
    // The base setup runs first; the file written here is what every LogError in these tests
    // reads, and some tests rewrite it.
    ShellTest::SetUp();
    // The last carried character of a line is not part of its message.
    WriteDataFile(DataPath("Errors.dat"), {
                                              StrideLine("016 Špatně zvolený bod.x"),
                                              StrideLine("  7 Sedm s mezerami.x"),
                                              StrideLine("070 Sedmdesát.x"),
                                              StrideLine("021 První řádek kódu 21.x"),
                                              StrideLine(" 21 Druhý řádek kódu 21.x"),
                                              StrideLine("300 x"),
                                              StrideLine("5"),
                                              "",
                                          });
  }
};

TEST_F(PenaltyTest, FoundCodeAddsPointsAndMessageWithPenaltyText) {
  // Code 16 matches the line starting with 016. The message is the text after the code and
  // separator, minus the dropped last character, with the passed text appended.
  shell::LogError(16, "  -1 bod", 1);
  EXPECT_EQ(shell::PenaltyPoints, 1);
  ASSERT_EQ(shell::ErrorCount, 1);
  // The code is stored without its leading zero.
  EXPECT_EQ(shell::ErrorLog[1].Code, "16");
  EXPECT_EQ(shell::ErrorLog[1].Message, "Špatně zvolený bod.  -1 bod");
  EXPECT_EQ(shell::ErrorLog[1].Points, 1);

  // The line for 300 carries only the dropped character, so its message is empty, and so is the
  // penalty text; its 10 points still count, making 11.
  shell::LogError(300, "", 10);
  EXPECT_EQ(shell::PenaltyPoints, 11);
  ASSERT_EQ(shell::ErrorCount, 2);
  EXPECT_EQ(shell::ErrorLog[2].Message, "");
}

TEST_F(PenaltyTest, CodesMatchAsNumbersWithZerosOrBlanksInFront) {
  struct Case {
    std::int16_t code;
    const char* message;  // empty: no line carries the code
  } const cases[] = {
      {7, "Sedm s mezerami."},
      {70, "Sedmdesát."},
      {16, "Špatně zvolený bod."},
      {160, ""},
      {5, ""},  // a line too short to carry a message
      {0, ""},  // blank lines read as code 0 but carry nothing
  };
  // Each case starts from a reset, so the counts reflect this one call only.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    shell::ResetExamplePenalty();
    shell::LogError(c.code, "  -3 body", 3);
    // An empty expected message marks a code that must not be charged: no entry and no points.
    if (*c.message == '\0') {
      EXPECT_EQ(shell::ErrorCount, 0);
      EXPECT_EQ(shell::PenaltyPoints, 0);
    } else {
      ASSERT_EQ(shell::ErrorCount, 1);
      EXPECT_EQ(shell::ErrorLog[1].Message, std::string(c.message) + "  -3 body");
      EXPECT_EQ(shell::PenaltyPoints, 3);
    }
  }
}

TEST_F(PenaltyTest, MissingCodeChangesNothing) {
  shell::LogError(16, "  -1 bod", 1);
  // The whole log is copied, so the check covers every slot and not just the count.
  const auto before = shell::ErrorLog;
  shell::LogError(999, "  -3 body", 3);
  EXPECT_EQ(shell::PenaltyPoints, 1);
  EXPECT_EQ(shell::ErrorCount, 1);
  for (int i = 1; i <= shell::kErrorLogSize; ++i) {
    EXPECT_EQ(shell::ErrorLog[i].Message, before[i].Message);
  }
}

TEST_F(PenaltyTest, RepeatedCodeCountsEveryLineInFileOrder) {
  // Code 21 stands on two lines, one with a leading zero and one with a leading blank; each adds
  // an entry and its points, so 3 points become 6.
  shell::LogError(21, " - 3 body", 3);
  EXPECT_EQ(shell::PenaltyPoints, 6);
  ASSERT_EQ(shell::ErrorCount, 2);
  EXPECT_EQ(shell::ErrorLog[1].Message, "První řádek kódu 21. - 3 body");
  EXPECT_EQ(shell::ErrorLog[2].Message, "Druhý řádek kódu 21. - 3 body");

  // A second wrong step of the same kind is logged again.
  shell::LogError(16, "  -1 bod", 1);
  // Entries are not merged: two calls with 16 add two entries, making 4 in all, and 6 + 1 + 1 = 8
  // points.
  shell::LogError(16, "  -1 bod", 1);
  EXPECT_EQ(shell::ErrorCount, 4);
  EXPECT_EQ(shell::PenaltyPoints, 8);
}

TEST_F(PenaltyTest, FullLogRefusesEntriesButKeepsCounting) {
  for (int i = 0; i < shell::kErrorLogSize + 5; ++i) shell::LogError(16, "  -1 bod", 1);
  // The count stops at capacity while the points keep adding up, to kErrorLogSize + 5.
  EXPECT_EQ(shell::ErrorCount, shell::kErrorLogSize);
  EXPECT_EQ(shell::PenaltyPoints, shell::kErrorLogSize + 5);
  EXPECT_EQ(shell::ErrorLog[shell::kErrorLogSize].Message, "Špatně zvolený bod.  -1 bod");
  // Slot 0 is never written, because entries start at index 1.
  EXPECT_TRUE(shell::ErrorLog[0].Message.empty());
}

TEST_F(PenaltyTest, NewExampleStartsAnEmptyLogAndClearingEmptiesStoredEntries) {
  shell::LogError(21, "  -3 body", 3);
  // The reset empties the log, so the next entry goes into slot 1 again.
  shell::ResetExamplePenalty();
  shell::LogError(16, "  -1 bod", 1);
  EXPECT_EQ(shell::ErrorCount, 1);
  EXPECT_EQ(shell::ErrorLog[1].Message, "Špatně zvolený bod.  -1 bod");

  // Wipes the code, message and points of every slot, slot 0 included.
  shell::ClearErrorLog();
  EXPECT_EQ(shell::ErrorCount, 1);  // the count belongs to the caller
  for (const shell::ErrorLogEntry& entry : shell::ErrorLog) {
    EXPECT_TRUE(entry.Code.empty());
    EXPECT_TRUE(entry.Message.empty());
    EXPECT_EQ(entry.Points, 0);
  }
}

// A line carries its code, a separator and at least the dropped last character; a shorter line
// is no message, whatever its code characters say.
TEST_F(PenaltyTest, LinesShorterThanFiveCharactersAreNoMessages) {
  // None of these reaches five characters; 016 with a blank and 16 x show that a matching code and
  // separator are not enough.
  for (const char* carried : {"", "0", "01", "016", "016 ", "16 x"}) {
    SCOPED_TRACE(carried);
    WriteDataFile(DataPath("Errors.dat"), {StrideLine(carried)});
    shell::ResetExamplePenalty();
    shell::LogError(16, "  -1 bod", 1);
    EXPECT_EQ(shell::PenaltyPoints, 0);
    EXPECT_EQ(shell::ErrorCount, 0);
  }
  // Five characters is the shortest message line: the code, a blank and the dropped character
  // leave an empty message, so only the penalty text remains.
  WriteDataFile(DataPath("Errors.dat"), {StrideLine("016 x")});
  shell::LogError(16, "  -1 bod", 1);
  ASSERT_EQ(shell::ErrorCount, 1);
  EXPECT_EQ(shell::ErrorLog[1].Message, "  -1 bod");
}

// The table read at start-up keeps charging wrong steps while the file cannot be read, and the
// pupil is told once, not at every step.
TEST_F(PenaltyTest, ATableThatCannotBeReadLaterIsToldOnceAndStillCharges) {
  std::vector<std::string> told;
  // Records the text of each message box instead of showing it, and answers OK.
  platform::SetMessageBoxResponder([&told](const platform::MsgBoxRequest& request) {
    told.push_back(request.text);
    return platform::MsgResult::Ok;
  });
  // Reading while the file exists gives the copy that keeps charging after the file is removed.
  ASSERT_TRUE(shell::LoadErrorsTable(DataPath("Errors.dat")));
  const std::string bytes = ReadBytes(DataPath("Errors.dat"));
  std::filesystem::remove(DataPath("Errors.dat"));
  shell::LogError(16, "  -1 bod", 1);
  shell::LogError(21, "  -2 body", 2);
  // 1 point, plus 2 for each of code 21's two lines, makes 5 points and three entries.
  EXPECT_EQ(shell::PenaltyPoints, 5);
  ASSERT_EQ(shell::ErrorCount, 3);
  EXPECT_EQ(shell::ErrorLog[1].Message, "Špatně zvolený bod.  -1 bod");
  // Two failed reads tell the pupil only once, and the notice names the file.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("Errors.dat"), std::string::npos);
  // Readable again, then lost again: told again.
  WriteBytes(DataPath("Errors.dat"), bytes);
  shell::LogError(16, "  -1 bod", 1);
  // A successful read in between brings no new notice.
  EXPECT_EQ(told.size(), 1u);
  std::filesystem::remove(DataPath("Errors.dat"));
  shell::LogError(16, "  -1 bod", 1);
  EXPECT_EQ(told.size(), 2u);
  // The file is lost again after a good read, so a second notice comes; the points are 5 + 1 + 1 =
  // 7.
  EXPECT_EQ(shell::PenaltyPoints, 7);
  // Removes the responder so that it cannot outlive the vector it captures by reference.
  platform::SetMessageBoxResponder(nullptr);
}

// The points of a charge come from the penalty table, and its text from the points.
TEST_F(PenaltyTest, ChargeTakesThePointsOfTheCodeAndTellsThem) {
  struct Case {
    // A callable, so that each case can use a different overload of Charge or ChargePoints.
    std::function<void()> Charge;
    const char* Message;
    int Points;
  } const cases[] = {
      {[] { shell::Charge(16); }, "Špatně zvolený bod.  -1 bod", 1},
      {[] { shell::Charge(21); }, "První řádek kódu 21.  -3 body", 3},
      {[] { shell::Charge(21, shell::PointsForm::Spaced); }, "První řádek kódu 21. - 3 body", 3},
      {[] { shell::Charge(21, "sss."); }, "První řádek kódu 21.sss.  -3 body", 3},
      {[] { shell::ChargePoints(7, 2); }, "Sedm s mezerami.  -2 body", 2},
      {[] { shell::ChargePoints(7, 5, shell::PointsForm::Classic); }, "Sedm s mezerami.  - 5 bodů",
       5},
  };
  // The reset makes every charge land in slot 1; for code 21 only the entry from the first of its
  // two lines is checked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    shell::ResetExamplePenalty();
    c.Charge();
    ASSERT_GE(shell::ErrorCount, 1);
    EXPECT_EQ(shell::ErrorLog[1].Message, c.Message);
    EXPECT_EQ(shell::ErrorLog[1].Points, c.Points);
  }
}

// PointsOf reads the built-in PenaltyTable, not Errors.dat, and an unknown code costs nothing.
TEST(PenaltyPoints, ChoicesCostThreeDrawingsOneAndAnUnfinishedConstructionTen) {
  EXPECT_EQ(shell::PointsOf(135), 3);  // a wrong row of the perpendicular list
  EXPECT_EQ(shell::PointsOf(211), 1);  // a line that misses its point
  EXPECT_EQ(shell::PointsOf(300), 10);
  EXPECT_EQ(shell::PointsOf(999), 0);
  const std::vector<shell::PenaltyRow>& table = shell::PenaltyTable();
  // The table is sorted by code and holds no repeated code, so each code has exactly one row.
  EXPECT_TRUE(std::ranges::is_sorted(table, std::ranges::less{}, &shell::PenaltyRow::Code));
  EXPECT_TRUE(std::ranges::adjacent_find(table, {}, &shell::PenaltyRow::Code) == table.end());
}

TEST(PenaltyPoints, TextFollowsThePoints) {
  // The default form puts two blanks before the minus; the word changes with the count, with one
  // form for 1, one for 2 to 4 and one for 5.
  EXPECT_EQ(shell::PointsText(1), "  -1 bod");
  EXPECT_EQ(shell::PointsText(2), "  -2 body");
  EXPECT_EQ(shell::PointsText(4), "  -4 body");
  EXPECT_EQ(shell::PointsText(5), "  -5 bodů");
  // Spaced gives one blank, a minus and a blank; Classic gives two blanks, a minus and a blank.
  EXPECT_EQ(shell::PointsText(3, shell::PointsForm::Spaced), " - 3 body");
  EXPECT_EQ(shell::PointsText(2, shell::PointsForm::Classic), "  - 2 body");
}

}  // namespace
}  // namespace shell_test
