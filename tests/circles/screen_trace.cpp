/*
 * Builds a growing text of the screen after each gesture. Heading appends a "## " line and moves
 * both counters to the current sizes of the error log and the object table, so the next Note
 * reports only what came after it. Note writes the gesture, the step and a finished mark, each
 * tool's face and state, the prompt, the description and the optional sign, the open list's rows,
 * then the error-log entries and objects added since the previous Note or Heading, and moves the
 * counters on. Text returns everything appended so far.
 */
#include "tests/circles/screen_trace.h"

#include <sstream>

#include "circles/dialogue/faces.h"
#include "kernel/construction_tables.h"
#include "shell/state.h"

namespace circles_test {

namespace {

// A label as "caption" (hidden labels in brackets).
std::string Shown(const platform::Label& label) {
  const std::string caption = '"' + label.Caption() + '"';
  // A hidden label keeps its caption but in brackets, so a hidden "ok" is written ["ok"] and a
  // visible one "ok".
  return label.Visible() ? caption : "[" + caption + "]";
}

}  // namespace

ScreenTrace::ScreenTrace(circles::TecnyForm& form) : form_(form) {}

void ScreenTrace::Heading(const std::string& text) {
  text_ += "## " + text + "\n";
  // Entries and objects from before the heading are treated as already written, so a case's first
  // Note starts clean.
  logged_ = shell::ErrorCount;
  objects_ = kernel::ObjectCount;
}

void ScreenTrace::Note(const std::string& gesture) {
  std::ostringstream out;
  out << "> " << gesture << "\n  step " << form_.StepNumber
      << (form_.ConstructionFinished ? " finished" : "") << " | tools";
  for (int i = 1; i <= 5; ++i) {
    const circles::face::Shown shown = circles::face::ShownOn(form_.cmd[i]);
    // Each tool is written as face number/availability, then e or d for enabled or disabled, then
    // h when hidden; an enabled, visible tool ends in plain e.
    out << ' ' << shown.Number << '/' << shown.Available << (form_.cmd[i].Enabled ? 'e' : 'd')
        << (form_.cmd[i].Visible() ? "" : "h");
  }
  out << "\n  prompt " << Shown(form_.lblText1) << " | description " << Shown(form_.lblText3);
  // The sign is written when it is visible or still holds text while hidden, with its left edge
  // given relative to the description's left edge.
  if (form_.lblText4.Visible() || !form_.lblText4.Caption().empty()) {
    out << " sign " << Shown(form_.lblText4) << " at +"
        << form_.lblText4.Left - form_.lblText3.Left;
  }
  out << '\n';
  if (form_.Combo.Visible()) {
    out << "  list " << form_.Combo.Width << 'x' << form_.Combo.Height << ':';
    for (int row = 1; row <= 3; ++row) {
      // A row is listed only if it is visible and its 20-pixel band fits the list's height: a
      // height of 40 lists rows 1 and 2, since row 3 needs 60.
      if (!form_.ComboLabel[row].Visible() || 20 * row > form_.Combo.Height) continue;
      out << " \"" << form_.ComboLabel[row].Caption() << '"'
          << (form_.ComboLabel[row].Enabled ? "" : " (disabled)");
    }
    out << '\n';
  }
  // A log that has shrunk below the counter was reset, so writing restarts from entry 1 rather
  // than skipping the new entries.
  if (shell::ErrorCount < logged_) logged_ = 0;
  for (int i = logged_ + 1; i <= shell::ErrorCount; ++i) {
    const shell::ErrorLogEntry& e = shell::ErrorLog[static_cast<std::size_t>(i)];
    out << "  charged " << e.Code << " \"" << e.Message << "\" " << e.Points << '\n';
  }
  logged_ = shell::ErrorCount;
  // When objects were taken back, the loop below adds nothing and only the new count is written;
  // the counter then follows the smaller table.
  if (kernel::ObjectCount < objects_) out << "  taken back to " << kernel::ObjectCount << '\n';
  for (int i = objects_ + 1; i <= kernel::ObjectCount; ++i) {
    const kernel::ConstructionObject& o = kernel::ObjectTable(i);
    out << "  + " << o.Kind << " \"" << o.Name1 << "\" \"" << o.Name2 << "\" (" << o.X1 << ','
        << o.Y1 << ") (" << o.X2 << ',' << o.Y2 << ")\n";
  }
  objects_ = kernel::ObjectCount;
  text_ += out.str();
}

}  // namespace circles_test
