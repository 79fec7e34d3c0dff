/*
 * Builds the Czech text that tells the pupil a result was not stored, and shows it in a message
 * box. The text joins four parts: a lead sentence chosen by the file, a cause chosen by the
 * outcome, a sentence saying earlier results were kept, and a request to tell the teacher.
 */
#include "shell/save_failure.h"

#include "platform/message_box.h"
#include "shell/data_files.h"
#include "shell/state.h"

namespace shell {
namespace {

constexpr const char* kTitle = "Chyba";

// What the teacher has to mend, in a few words; nothing when the system did not say.
std::string Cause(ResultFile file, SaveOutcome failure) {
  // Each cause starts with a blank so that it joins the lead sentence. Busy, Failed and Stored
  // fall to the default case and add nothing.
  switch (failure) {
    case SaveOutcome::FolderClosed:
      return " Do složky s daty nelze zapisovat.";
    case SaveOutcome::ReadOnly:
      // For the table, the name of the current ExerciseType's results file is used; for the log,
      // the log's file name.
      return " Soubor " +
             (file == ResultFile::Table ? ResultsFileName(ExerciseType) : kResultsLogFile) +
             " je jen pro čtení.";
    case SaveOutcome::DiskFull:
      return " Disk je plný.";
    case SaveOutcome::OverLimit:
      return " Zápis by překročil limit nastavený pro tento účet.";
    case SaveOutcome::TableFull:
      return " Tabulka výsledků je plná.";
    default:
      return "";
  }
}

}  // namespace

std::string NotStoredText(ResultFile file, SaveOutcome failure) {
  const bool table = file == ResultFile::Table;
  // The chosen literal is a const char*; adding the std::string that Cause returns makes the whole
  // expression a std::string.
  return (table ? "Výsledek se nepodařilo uložit do tabulky výsledků."
                : "Výsledek se nepodařilo zapsat do přehledu výsledků (Vysledky.dat).") +
         Cause(file, failure) +
         (table ? " Dříve uložené výsledky zůstaly zachovány."
                : " Dříve zapsané výsledky zůstaly zachovány.") +
         " Řekněte to učiteli.";
}

void TellNotStored(ResultFile file, SaveOutcome failure) {
  platform::MsgBox(NotStoredText(file, failure), kTitle, platform::MsgButtons::Ok,
                   platform::MsgIcon::Exclamation);
}

}  // namespace shell
