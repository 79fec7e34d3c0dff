#include "shell/save_failure.h"

#include "platform/message_box.h"

namespace shell {
namespace {

constexpr const char* kTitle = "Chyba";

}  // namespace

void TellResultsTableNotSaved() {
  platform::MsgBox(
      "Výsledek se nepodařilo uložit do tabulky výsledků. Dříve uložené výsledky zůstaly "
      "zachovány.",
      kTitle, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

void TellResultLogNotWritten() {
  platform::MsgBox(
      "Výsledek se nepodařilo zapsat do přehledu výsledků (Vysledky.dat). Dříve zapsané "
      "výsledky zůstaly zachovány.",
      kTitle, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

}  // namespace shell
