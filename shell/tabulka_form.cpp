/*
 * Shows the results table of ExerciseType in five label columns with a hidden note about results
 * not stored. The constructor designs row 1 of each column. FormLoad scales the screen, clones the
 * further rows from row 1, reads the table file into table_ and fills the labels through ShowRows.
 * VlozNovyZaznam records a row through table_ and refreshes the rows when it is stored.
 * ShowNotStored reloads the file when the row is missing and shows the note. The back button
 * returns to ReturnForm.
 */
#include "shell/tabulka_form.h"

#include "platform/text_render.h"

#include "platform/application.h"
#include "platform/numeric.h"
#include "shell/help_form.h"
#include "shell/media.h"
#include "shell/navigation.h"
#include "shell/screen_scaling.h"
#include "shell/state.h"

namespace shell {
namespace {

constexpr std::uint8_t kHoverBack = 4;
// Row i has its top at kRowsTop + kRowSpacing * (i - 1); for example, row 3 sits at 225 and is 20
// high.
constexpr int kRowsTop = 165;
constexpr int kRowSpacing = 30;
constexpr int kRowHeight = 20;
// The note that the pupil's row is not in the table: between the title and the table's card, in
// the warm colour the program marks things with.
constexpr int kNoteTop = 92;
constexpr platform::Color kNoteColor = platform::Rgb(255, 214, 102);

// Only row 1 is designed here. CreateRows gives every later row the left edge of this label.
void DesignRowLabel(platform::Label& label, int left, int width) {
  label.Move(left, kRowsTop, width, kRowHeight);
  label.Align = platform::Alignment::Center;
  label.SetFont(platform::Font{"MS Sans Serif", 12, false, false});
}

}  // namespace

TabulkaForm::TabulkaForm()
    : INadpis(Add<platform::ImageBox>("INadpis")),
      picKonec(Add<platform::PictureBox>("picKonec")),
      LNeulozeno(Add<platform::Label>("LNeulozeno")) {
  MousePointer = platform::Cursor::Standard;
  INadpis.Move(0, 0, 238, 80);
  INadpis.MousePointer = platform::Cursor::Banner;
  picKonec.Move(546, 5, 91, 75);
  picKonec.MousePointer = platform::Cursor::Action;
  DesignRowLabel(LPoradi.Add(1), 32, 50);
  DesignRowLabel(LJmeno.Add(1), 91, 260);
  DesignRowLabel(LSpravne.Add(1), 376, 70);
  DesignRowLabel(LSpatne.Add(1), 464, 70);
  DesignRowLabel(LZnamka.Add(1), 544, 70);
  LPoradi[1].SetCaption("1.");
  LNeulozeno.Move(20, kNoteTop, 600, kRowHeight);
  LNeulozeno.ForeColor = kNoteColor;
  LNeulozeno.Align = platform::Alignment::Center;
  LNeulozeno.SetFont(platform::Font{"MS Sans Serif", 10, true, false});
  LNeulozeno.Back = platform::BackStyle::Transparent;
  LNeulozeno.Hide();

  On.MouseMove = [this](const platform::MouseArgs&) { Form_MouseMove(); };
  picKonec.On.Click = [this] { picKonec_Click(); };
  picKonec.On.MouseMove = [this](const platform::MouseArgs&) { picKonec_MouseMove(); };
  INadpis.On.Click = [this] { INadpis_Click(); };
}

TabulkaForm& TabulkaForm::Open(platform::Form& returnForm) {
  TabulkaForm& table = platform::App().FormOf<TabulkaForm>();
  table.ReturnForm = &returnForm;
  table.Show();
  CurrentForm = &table;
  return table;
}

// CreateRows must run before ShowRows, because ShowRows writes to rows 2 and up, which CreateRows
// loads.
void TabulkaForm::FormLoad() {
  SizeScreen(*this);
  ScaleFormToScreen(*this);
  SetPicture(MediaPicture("Bitmap\\Tab\\bckg.bmp"));
  back_ = {MediaPicture("Bitmap\\Games\\back_0.bmp"), MediaPicture("Bitmap\\Games\\back_1.bmp")};
  INadpis.SetPicture(
      MediaPicture("Bitmap\\Tab\\bckg_" + platform::Format00(ExerciseType) + ".bmp"));
  hover_ = HoverState();
  picKonec.SetPicture(back_[0]);
  CreateRows();
  table_.LoadResults(ResultsTablePath());
  ShowRows();
}

// The row 1 labels get the transparent back style and the scaled font here. Rows
// 2..kShownResultRows are loaded from each column, placed by design coordinates, and numbered
// "2.", "3." and so on in the first column.
void TabulkaForm::CreateRows() {
  const double f = ScaleFactor();
  for (auto* column : {&LPoradi, &LJmeno, &LSpravne, &LSpatne, &LZnamka}) {
    platform::Label& first = (*column)[1];
    first.Back = platform::BackStyle::Transparent;
    first.SetFontSize(12 * f);
  }
  for (int i = 2; i <= static_cast<int>(kShownResultRows); ++i) {
    for (auto* column : {&LPoradi, &LJmeno, &LSpravne, &LSpatne, &LZnamka}) {
      platform::Label& label = column->Load(i);
      label.Move((*column)[1].Left, kRowsTop + kRowSpacing * (i - 1));
      if (column == &LPoradi) label.SetCaption(platform::Str(i) + ".");
      label.Show();
      label.SetFontSize(12 * f);
    }
  }
}

// Every row is written on each call. Rows beyond the shown results get an empty ResultRow, so with
// 3 results, rows 4 and up are blanked. The rank column is never touched.
void TabulkaForm::ShowRows() {
  const auto shown = table_.ShownRows();
  for (int i = 1; i <= static_cast<int>(kShownResultRows); ++i) {
    const bool filled = i <= static_cast<int>(shown.size());
    const ResultRow empty;
    const ResultRow& row = filled ? shown[static_cast<std::size_t>(i - 1)] : empty;
    LJmeno[i].SetCaption(row.Jmeno);
    // A name too long for its column shows its start and is cut at the column's end.
    LJmeno[i].Align = platform::MeasureText(LJmeno[i].TextFont(), row.Jmeno) > LJmeno[i].Width
                          ? platform::Alignment::Left
                          : platform::Alignment::Center;
    LSpravne[i].SetCaption(row.Spravne);
    LSpatne[i].SetCaption(row.Spatne);
    LZnamka[i].SetCaption(row.Znamka);
  }
}

SaveOutcome TabulkaForm::VlozNovyZaznam(const std::string& name, const std::string& good,
                                        const std::string& bad, const std::string& mark) {
  // Only a stored row refreshes the display. A busy lock or a failure leaves the rows as they
  // were.
  const SaveOutcome outcome = table_.Record(ResultRow{name, good, bad, mark}, ResultsTablePath());
  if (outcome == SaveOutcome::Stored) ShowRows();
  return outcome;
}

void TabulkaForm::ShowNotStored(bool row, bool record) {
  // Other pupils' programs write to the same file, so it is read again before showing what it
  // holds.
  if (row) {
    table_.LoadResults(ResultsTablePath());
    ShowRows();
  }
  // The caller asks only when something is missing, so the last branch means only the log record
  // was not stored.
  LNeulozeno.SetCaption(
      row && record ? "Váš výsledek se nepodařilo uložit do této tabulky ani do přehledu výsledků."
      : row         ? "Váš výsledek se do této tabulky nepodařilo uložit."
            : "Váš výsledek se nepodařilo zapsat do přehledu výsledků (Vysledky.dat).");
  LNeulozeno.Show();
}

void TabulkaForm::picKonec_Click() {
  PlayClick();
  // Without a return screen, a back click only plays the sound.
  if (ReturnForm) LeaveFor(*this, *ReturnForm);
}

void TabulkaForm::INadpis_Click() {
  PlayClick();
  OpenHelp(*this, "Bitmap\\Help\\tab.bmp");
}

void TabulkaForm::picKonec_MouseMove() {
  if (hover_.Enter(kHoverBack)) picKonec.SetPicture(back_[1]);
}

// Leaving the back button for the background puts back its plain picture.
void TabulkaForm::Form_MouseMove() {
  if (hover_.Leave()) picKonec.SetPicture(back_[0]);
}

}  // namespace shell
