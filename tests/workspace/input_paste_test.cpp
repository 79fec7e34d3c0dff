// A paste into the numeric inputs of every exercise screen that has them is one edit: it leaves
// what typing its keys would leave, with one change event, however long it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/input_event.h"
#include "tests/support/long_paste.h"
#include "tests/workspace/workspace_fixture.h"

namespace workspace_test {
namespace {

using test_support::ChangeCount;
using test_support::KeysOfPastedText;
using test_support::Repeated;
using test_support::SameText;

// What typing the keys into an empty input leaves: digits and minus signs, wherever they stand,
// backspaces, and no more than the limit (0: none).
std::string TypedNumber(std::string_view keys, int limit) {
  std::string text;
  for (const char c : keys) {
    if (c == platform::kKeyBack) {
      if (!text.empty()) text.pop_back();
    } else if ((limit == 0 || static_cast<int>(text.size()) < limit) &&
               ((c >= '0' && c <= '9') || c == '-')) {
      text += c;
    }
  }
  return text;
}

const struct {
  const char* what;
  std::string keys;
} kPastes[] = {
    {"digits", Repeated("0123456789")},
    {"letters", Repeated("abcžŠ xyz")},
    {"a mix", Repeated("-12a-3,4 5\b6-\xc5\xbe"
                       "7\r\n")},
    {"minus signs anywhere", Repeated("a-1-2b3--")},
};

class InputPaste : public WorkspaceTest {
 protected:
  // Pastes each text into each input of the screen: first a short one, also typed key by key,
  // then the whole one.
  void PasteIntoEveryInput(workspace::ExerciseScreen& screen) {
    for (platform::TextBox* box : {screen.txtVstup, screen.txtVstup2, screen.txtVstup3}) {
      if (!box) continue;
      SCOPED_TRACE(box->Name());
      box->Show();
      box->SetFocus();
      for (const auto& paste : kPastes) {
        SCOPED_TRACE(paste.what);
        const std::string sample = paste.keys.substr(0, 300);
        box->SetText("");
        driver_->Type(sample);
        const std::string typed = box->Text();
        EXPECT_EQ(typed, TypedNumber(sample, box->MaxLength));
        // A paste leaves what typing its text leaves: its backspaces are dropped.
        box->SetText("");
        driver_->Paste(sample);
        EXPECT_EQ(box->Text(), TypedNumber(KeysOfPastedText(sample), box->MaxLength));

        box->SetText("");
        const ChangeCount changes(*box);
        driver_->Paste(paste.keys);
        const std::string number = TypedNumber(KeysOfPastedText(paste.keys), box->MaxLength);
        EXPECT_TRUE(SameText(box->Text(), number));
        EXPECT_EQ(changes(), number.empty() ? 0 : 1);
      }
    }
  }
};

TEST_F(InputPaste, EveryScreensInputsTakeAPasteAsOneEdit) {
  const struct {
    const char* name;
    std::function<workspace::ExerciseScreen&()> open;
  } screens[] = {
      {"Troj1Form", [this]() -> workspace::ExerciseScreen& { return OpenScreen<Troj1Screen>(1); }},
      {"Troj2Form", [this]() -> workspace::ExerciseScreen& { return OpenScreen<Troj2Screen>(4); }},
      {"CtyrUForm", [this]() -> workspace::ExerciseScreen& { return OpenScreen<CtyrUScreen>(9); }},
      {"LichoForm", [this]() -> workspace::ExerciseScreen& { return OpenScreen<LichoScreen>(11); }},
      {"RovnoForm", [this]() -> workspace::ExerciseScreen& { return OpenScreen<RovnoScreen>(10); }},
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(s.name);
    PasteIntoEveryInput(s.open());
  }
}

// The change handler runs for the paste: three pasted values make confirming available.
TEST_F(InputPaste, PastedValuesMakeConfirmAvailable) {
  RovnoScreen& screen = OpenScreen<RovnoScreen>(10);
  platform::TextBox* boxes[] = {screen.txtVstup, screen.txtVstup2, screen.txtVstup3};
  for (platform::TextBox* box : boxes) {
    box->Show();
    box->SetFocus();
    EXPECT_FALSE(screen.cmd[4].Enabled);
    driver_->Paste("x12");
  }
  EXPECT_TRUE(screen.cmd[4].Enabled);
}

}  // namespace
}  // namespace workspace_test
