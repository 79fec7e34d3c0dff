// The dialogue of the step buttons: the statement, the lists each stage offers, the step back
// from each stage and the hint over the image point.
#include <gtest/gtest.h>

#include "kernel/construction_tables.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "shell/state.h"
#include "tests/quadrilaterals/parallelogram_pupil.h"
#include "tests/support/error_log.h"
#include "tests/support/label_ink.h"

namespace parallelogram_test {
namespace {

using parallelogram::RovnoForm;

// The "=" of each value stands a few pixels after the ink of its name, whatever the name's width.
void ExpectValueRightAfterItsName(const RovnoForm& form) {
  for (const int name : {0, 2, 4}) {
    const int gap = test_support::InkOf(form.lblZadani[name + 1]).Left -
                    test_support::InkOf(form.lblZadani[name]).Right;
    EXPECT_GT(gap, 1) << "name " << name;
    EXPECT_LT(gap, 7) << "name " << name;
  }
}

TEST_F(ParallelogramTest, TheStatementShowsTheGivensWithTheirUnits) {
  platform::SeedRandom(8);
  RovnoForm& form = OpenRovno();
  ASSERT_TRUE(StartTask(form, "25"));  // a, b, alfa
  EXPECT_EQ(form.lblZadani[0].Caption(), "a");
  EXPECT_EQ(form.lblZadani[1].Caption(),
            "=  " + std::to_string(static_cast<int>(form.GivenValue[0])) + " cm, ");
  EXPECT_EQ(form.lblZadani[4].Caption(), "a");
  EXPECT_EQ(form.lblZadani[4].TextFont().Name, "Symbol");
  // Czech writes the degree sign right after the digits.
  EXPECT_EQ(form.lblZadani[5].Caption(),
            "=  " + std::to_string(static_cast<int>(form.GivenValue[2])) + "°");
  ExpectValueRightAfterItsName(form);
  ASSERT_TRUE(StartTask(form, "01"));
  EXPECT_EQ(form.lblZadani[4].Caption(), "e");
  EXPECT_EQ(form.lblZadani[4].TextFont().Name, "MS Sans Serif");
  EXPECT_TRUE(form.lblZadani[4].TextFont().Italic);
  ExpectValueRightAfterItsName(form);
}

TEST_F(ParallelogramTest, EachStageOffersItsRows) {
  platform::SeedRandom(9);
  RovnoForm& form = OpenRovno();
  ASSERT_TRUE(StartTask(form, "17"));
  Pupil pupil(form, *driver_);
  pupil.MarkGivens();
  driver_->Click(form.cmd[1]);
  EXPECT_EQ(form.ComboLabel[3].Caption(), "CDS");
  EXPECT_EQ(form.Combo.Height, 84);
  driver_->Click(form.ComboLabel[1]);
  EXPECT_TRUE(form.cmd[2].Visible());
  EXPECT_FALSE(form.cmd[1].Enabled);
  driver_->Click(form.cmd[2]);
  EXPECT_EQ(form.Combo.Height, 44);
  driver_->Click(form.ComboLabel[2]);  // SUS for an SSS line: 101, and rows labelled for SUS
  EXPECT_EQ(form.lblText3.Caption(), "délka strany AS = ");
  EXPECT_EQ(form.lblText7->Caption(), "vel. úhlu ASB = ");
  EXPECT_EQ(form.lblText8->Caption(), "°");
  EXPECT_TRUE(form.cmd[4].Visible());
  EXPECT_FALSE(form.cmd[4].Enabled);
  pupil.Type("1", "2", "3");
  EXPECT_TRUE(form.cmd[4].Enabled);

  // The centre list of ABS offers only its vertices.
  form.Dialogue().ChosenTriangle = "ABS";
  form.StepNumber = 2;
  form.SetToolButton(1, 11, true);
  driver_->Click(form.cmd[1]);
  ASSERT_TRUE(form.Combo.Visible());
  EXPECT_EQ(form.Combo.Height, 124);
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(form.ComboLabel[row].Enabled, row >= 4) << row;
  EXPECT_EQ(form.ComboLabel[6].Caption(), "vrchol S");
}

// After each starting triangle the centre list enables the midpoints of its sides (a vertex
// triangle) or its vertices (a centre triangle), and the image list the vertices it has.
TEST_F(ParallelogramTest, ListsEnableTheRowsOfTheChosenTriangle) {
  RovnoForm& form = OpenRovno();
  for (const char* code : {"01", "17"}) {
    for (int triangleRow = 1; triangleRow <= 4; ++triangleRow) {
      platform::SeedRandom(static_cast<std::uint32_t>(triangleRow));
      form.PicTop_Click(2);
      ASSERT_TRUE(StartTask(form, code));
      Pupil pupil(form, *driver_, Hands::Handlers);
      pupil.MarkGivens();
      pupil.Choose(1, triangleRow);
      pupil.Choose(2, pupil.TheoremRow());
      const auto v = pupil.ExpectedValues();
      pupil.Type(v[0], v[1], v[2]);
      pupil.Confirm();
      const std::string triangle = form.Dialogue().ChosenTriangle;
      SCOPED_TRACE("task " + std::string(code) + ", triangle " + triangle);
      ASSERT_EQ(form.StepNumber, 2);
      form.ToolButtonDown(1, {});
      const bool vertexTriangle = triangle.back() != 'S';
      for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(form.ComboLabel[row].Enabled, (row <= 3) == vertexTriangle)
            << "centre row " << row;
      }
      for (int row = 7; row <= 8; ++row) EXPECT_FALSE(form.ComboLabel[row].Visible()) << row;
      form.ListRowChosen(vertexTriangle ? 1 : 6);
      ASSERT_EQ(form.StepNumber, 3);
      form.ToolButtonDown(1, {});
      for (int row = 1; row <= 4; ++row) {
        const bool ofTriangle =
            triangle.find(static_cast<char>('A' + row - 1)) != std::string::npos;
        EXPECT_EQ(form.ComboLabel[row].Enabled, ofTriangle) << "image row " << row;
      }
      form.HideList();
    }
  }
}

TEST_F(ParallelogramTest, TheImageListOfCdsSeeksAThenB) {
  platform::SeedRandom(10);
  RovnoForm& form = OpenRovno();
  ASSERT_TRUE(StartTask(form, "18"));  // starts from CDS
  Pupil pupil(form, *driver_);
  pupil.MarkGivens();
  pupil.BuildTriangle();
  pupil.ChooseCentre();
  driver_->Click(form.cmd[1]);
  EXPECT_EQ(form.Dialogue().SoughtPoint, "A");
  EXPECT_EQ(form.Dialogue().ImageVertex, "C");
  EXPECT_EQ(form.ComboLabel[3].Caption(), "hledaný bod A je obrazem vrcholu C");
  EXPECT_EQ(form.Combo.Width, 224);
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(form.ComboLabel[row].Enabled, row >= 3) << row;
  driver_->Click(form.ComboLabel[3]);
  pupil.ClickImage();
  driver_->Click(form.cmd[1]);
  EXPECT_EQ(form.Dialogue().SoughtPoint, "B");
  EXPECT_EQ(form.Dialogue().ImageVertex, "D");
  EXPECT_EQ(shell::PenaltyPoints, 0);
}

TEST_F(ParallelogramTest, StepBackFromEachStage) {
  platform::SeedRandom(12);
  RovnoForm& form = OpenRovno();
  ASSERT_TRUE(StartTask(form, "01"));
  Pupil pupil(form, *driver_);
  pupil.MarkGivens();
  pupil.WorkExample();
  ASSERT_TRUE(form.ConstructionFinished);
  ASSERT_EQ(form.StepNumber, 4.0f);
  // From the finished figure: the triangle's sides and S stay, the image tool is offered.
  driver_->Click(form.cmd[3]);
  EXPECT_EQ(kernel::ObjectCount, 4);
  EXPECT_FALSE(form.ConstructionFinished);
  EXPECT_TRUE(form.Pic.Enabled);
  EXPECT_TRUE(form.cmd[1].Enabled);
  // The image found again completes the figure again.
  pupil.FindImage();
  EXPECT_TRUE(form.ConstructionFinished);
  EXPECT_EQ(kernel::ObjectCount, 8);
  // Presses as quick as a pupil's: the second of two is a double-click.
  const auto stepBack = [&] {
    driver_->Click(form.cmd[3]);
    driver_->Advance(150);
  };
  stepBack();  // 3
  stepBack();  // 2: S goes
  EXPECT_EQ(kernel::ObjectCount, 3);
  EXPECT_EQ(form.lblText1.Caption(), "Nyní zvol střed souměrnosti.");
  stepBack();  // 1: the board is empty again
  EXPECT_EQ(kernel::ObjectCount, 0);
  EXPECT_EQ(form.StepNumber, 1.0f);
  EXPECT_TRUE(form.cmd[1].Enabled);
  EXPECT_FALSE(form.cmd[3].Enabled);
  EXPECT_FALSE(form.txtVstup->Visible());
  EXPECT_EQ(shell::PenaltyPoints, 0);
}

TEST_F(ParallelogramTest, ValuesWithoutATriangleLeaveOnlyTheStepBack) {
  platform::SeedRandom(13);
  RovnoForm& form = OpenRovno();
  ASSERT_TRUE(StartTask(form, "01"));
  Pupil pupil(form, *driver_);
  pupil.MarkGivens();
  pupil.Choose(1, pupil.TriangleRow());
  pupil.Choose(2, pupil.TheoremRow());
  pupil.Type("2", "2", "10");
  driver_->Click(form.cmd[4]);
  EXPECT_TRUE(form.Dialogue().StartTriangleFailed);
  EXPECT_EQ(form.StepNumber, 2.0f);
  EXPECT_FALSE(form.cmd[1].Enabled);
  EXPECT_FALSE(form.cmd[2].Enabled);
  EXPECT_TRUE(form.cmd[3].Enabled);
  driver_->Click(form.cmd[3]);
  EXPECT_EQ(form.StepNumber, 1.0f);
  EXPECT_EQ(kernel::ObjectCount, 0);
  EXPECT_EQ(form.txtVstup->Text(), "");
  EXPECT_FALSE(form.txtVstup->Visible());
  // The example goes on to its end without further penalty.
  pupil.BuildTriangle();
  pupil.ChooseCentre();
  pupil.FindImage();
  EXPECT_TRUE(form.ConstructionFinished);
  EXPECT_EQ(shell::PenaltyPoints, 3);  // the three values typed wrong
}

TEST_F(ParallelogramTest, TheHintShowsOverTheSoughtImagePoint) {
  platform::SeedRandom(14);
  RovnoForm& form = OpenRovno();
  ASSERT_TRUE(StartTask(form, "01"));
  Pupil pupil(form, *driver_);
  pupil.MarkGivens();
  pupil.BuildTriangle();
  pupil.ChooseCentre();
  pupil.Choose(1, pupil.ImageRow());
  const kernel::BoardPoint p = form.Dialogue().LastImagePoint;
  form.BoardMouseMove({0, 0, p.X + 4, p.Y - 4});
  EXPECT_TRUE(form.Text.Visible());
  EXPECT_EQ(form.Text.Caption(), "Obraz\nve střed. souměrnosti");
  EXPECT_EQ(form.Text.Left, p.X + 4 + 15);
  form.BoardMouseMove({0, 0, p.X + 5, p.Y});
  EXPECT_FALSE(form.Text.Visible());
}

}  // namespace
}  // namespace parallelogram_test

namespace parallelogram_test {
namespace {

TEST_F(ParallelogramTest, AnotherStartingTriangleMovesToTheLineOfTheSameGivens) {
  struct Case {
    const char* code;
    int triangleRow;
    const char* line;  // the code of the line found; none: 133
  };
  // Opposite angles are equal: the first line of the same sides whose angle is the given one
  // or its opposite is taken.
  const Case cases[] = {
      {"25", 2, "26"},     // a, b, alfa from BCD: the line of gama comes first
      {"26", 4, "25"},     // a, b, gama from DAB: alfa
      {"41", 3, "42"},     // a, b, beta from CDA: delt
      {"42", 1, "41"},     // a, b, delt from ABC: beta
      {"27", 2, "28"},     // c, b, alfa from BCD: gama
      {"01", 3, "05"},     // lengths only
      {"17", 2, nullptr},  // a, e, f from BCS: no line
  };
  platform::SeedRandom(15);
  RovnoForm& form = OpenRovno(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("task ") + c.code);
    ASSERT_TRUE(StartTask(form, c.code));
    Pupil pupil(form, *driver_);
    pupil.MarkGivens();
    pupil.Choose(1, c.triangleRow);
    const std::string found = kernel::TaskTable(form.CurrentTask).TaskCode;
    if (c.line == nullptr) {
      EXPECT_EQ(found, c.code);
      test_support::ExpectCharged({133}, 3);
      continue;
    }
    EXPECT_EQ(found, c.line);
    // The example goes on along the line found and finishes without a penalty.
    pupil.Choose(2, pupil.TheoremRow());
    const auto v = pupil.ExpectedValues();
    pupil.Type(v[0], v[1], v[2]);
    pupil.Confirm();
    pupil.ChooseCentre();
    pupil.FindImage();
    EXPECT_TRUE(form.ConstructionFinished);
    EXPECT_EQ(shell::PenaltyPoints, 0);
    ExpectTheGivenFigure(form);
    driver_->Click(form.PicTop[1]);
    EXPECT_EQ(shell::ErrorCount, 0) << test_support::LoggedErrors();
    driver_->Click(form.picPokracuj);
    driver_->Advance(1000);
  }
}

TEST_F(ParallelogramTest, TheCentreIsRegisteredAndLabelledUnlessItIsAVertex) {
  struct Case {
    const char* code;
    const char* label;
  };
  platform::SeedRandom(16);
  RovnoForm& form = OpenRovno();
  for (const Case c : {Case{"01", "S"}, Case{"17", ""}}) {
    SCOPED_TRACE(std::string("task ") + c.code);
    ASSERT_TRUE(StartTask(form, c.code));
    Pupil pupil(form, *driver_);
    pupil.MarkGivens();
    pupil.BuildTriangle();
    pupil.ChooseCentre();
    ASSERT_EQ(kernel::ObjectCount, 4);
    ASSERT_EQ(kernel::PointCount, 4);
    const kernel::ConstructionObject& s = kernel::ObjectTable(4);
    EXPECT_EQ(s.Kind, "bod");
    EXPECT_EQ(s.Name1, "S");
    EXPECT_EQ(s.Label1, c.label);
    EXPECT_EQ((kernel::BoardPoint{s.X1, s.Y1}), form.Dialogue().SymmetryCentre);
    EXPECT_EQ(kernel::PointTable(4).Name1, "S");
    // Where the diagonals cross: the midpoint of A and C, or the vertex S of the triangle.
    const auto v = ConstructedVertices();
    if (std::string(c.code) == "01") {
      EXPECT_EQ(s.X1, platform::RoundHalfEven((v[0].X + v[2].X) / 2.0));
      EXPECT_EQ(s.Y1, platform::RoundHalfEven((v[0].Y + v[2].Y) / 2.0));
    } else {
      const kernel::ConstructionObject& bs = kernel::ObjectTable(2);
      EXPECT_EQ((kernel::BoardPoint{s.X1, s.Y1}), (kernel::BoardPoint{bs.X2, bs.Y2}));
    }
    driver_->Click(form.PicTop[2]);
    driver_->Advance(1000);
  }
}

}  // namespace
}  // namespace parallelogram_test
