#pragma once
// The results-table screen: the best ten results of the exercise type.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/image_box.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "shell/hover.h"
#include "shell/results_table.h"

namespace shell {

class TabulkaForm : public platform::Form {
 public:
  TabulkaForm();

  // Loads the screen, names the screen its back button returns to, shows it and makes it the
  // current screen. The return screen is set before the screen can be pressed.
  static TabulkaForm& Open(platform::Form& returnForm);

  // The screen shown again by the back button.
  platform::Form* ReturnForm = nullptr;

  // Tries once to insert the result into the table's file and shows the rows again when it was
  // stored. Tells the pupil nothing: StoreSeriesResult does.
  SaveOutcome VlozNovyZaznam(const std::string& name, const std::string& good,
                             const std::string& bad, const std::string& mark);
  // Says below the title what of the result was not stored: the row, the record of the results
  // log, or both. Without the row, shows what the table's file holds.
  void ShowNotStored(bool row, bool record);

  platform::ImageBox& INadpis;     // title of the exercise type: help
  platform::PictureBox& picKonec;  // back
  platform::ControlArray<platform::Label> LPoradi{*this, "LPoradi"};
  platform::ControlArray<platform::Label> LJmeno{*this, "LJmeno"};
  platform::ControlArray<platform::Label> LSpravne{*this, "LSpravne"};
  platform::ControlArray<platform::Label> LSpatne{*this, "LSpatne"};
  platform::ControlArray<platform::Label> LZnamka{*this, "LZnamka"};
  platform::Label& LNeulozeno;  // the pupil's result is not in the table or the log

 protected:
  void FormLoad() override;

 private:
  void CreateRows();
  void ShowRows();
  void picKonec_Click();
  void picKonec_MouseMove();
  void Form_MouseMove();
  void INadpis_Click();

  ResultsTable table_;
  HoverState hover_;
  std::array<std::shared_ptr<const platform::Surface>, 2> back_;  // plain, lit
};

}  // namespace shell
