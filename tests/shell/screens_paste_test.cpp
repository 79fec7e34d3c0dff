// A paste into the setup screen's name box, and into the wrong-steps list that takes no typing,
// is one edit that leaves what typing its keys would leave.
#include <string>
#include <string_view>
#include <vector>

#include "platform/application.h"
#include "platform/input_event.h"
#include "shell/chybovy_form.h"
#include "shell/player_name.h"
#include "shell/setup_form.h"
#include "tests/shell/screens_fixture.h"
#include "tests/support/long_paste.h"
#include "utf8/utf8.h"

namespace shell_test {
namespace {

using platform::App;
using test_support::ChangeCount;
using test_support::KeysOfPastedText;
using test_support::Repeated;

// What typing the keys into the empty name box leaves: no "|", no blank first, no control
// character but the backspace, and at most the name's length.
std::string TypedName(std::string_view keys) {
  std::vector<int> name;
  for (const int c : utf8::DecodeUtf8(keys)) {
    if (c == platform::kKeyBack) {
      if (!name.empty()) name.pop_back();
    } else if (c != '|' && !utf8::IsControlCharacter(c) &&
               name.size() < shell::kMaxPlayerNameLength && !(name.empty() && utf8::IsBlank(c))) {
      name.push_back(c);
    }
  }
  return utf8::EncodeUtf8(name);
}

TEST_F(ScreensTest, APasteIntoTheNameIsOneEditAsTypingLeavesIt) {
  const struct {
    const char* what;
    std::string keys;
  } cases[] = {
      {"letters", Repeated("Nováková")},
      {"digits", Repeated("0123456789")},
      {"a mix", Repeated(" |\xc2\xa0Jan\b Nov\xc3\xa1k|\t\r\n7 ")},
      {"blanks and bars", Repeated(" |\xe2\x80\x83")},
      {"a control character before a blank", "\x7f Jan"},
      {"C1 codes before a blank", "\xc2\x85\xc2\x9f\xc2\xa0Jan"},
  };
  StartToMenu();
  ChooseType(1, 2);
  shell::SetupForm& setup = *App().FindForm<shell::SetupForm>();
  driver_.Click(setup.ICislo[2]);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setup.TJmeno.SetText("");
    const std::string sample = c.keys.substr(0, 300);
    driver_.Type(sample);
    const std::string typed = setup.TJmeno.Text();
    EXPECT_EQ(typed, TypedName(sample));
    setup.TJmeno.SetText("");
    driver_.Paste(sample);
    EXPECT_EQ(setup.TJmeno.Text(), TypedName(KeysOfPastedText(sample)));

    setup.TJmeno.SetText("");
    const ChangeCount changes(setup.TJmeno);
    driver_.Paste(c.keys);
    const std::string name = TypedName(KeysOfPastedText(c.keys));
    EXPECT_EQ(setup.TJmeno.Text(), name);
    EXPECT_EQ(changes(), name.empty() ? 0 : 1);
    // The change handler ran: a name and a number bring the continue button.
    EXPECT_EQ(setup.picPokracuj.Visible(), !name.empty());
  }
}

TEST_F(ScreensTest, APasteIntoTheWrongStepsListChangesNothing) {
  StartToMenu();
  shell::ChybovyForm& list = App().FormOf<shell::ChybovyForm>();
  list.Show();
  list.Text1.SetFocus();
  const std::string shown = list.Text1.Text();
  const ChangeCount changes(list.Text1);
  driver_.Paste(Repeated("abc 123\r\n"));
  EXPECT_EQ(list.Text1.Text(), shown);
  EXPECT_EQ(changes(), 0);
}

}  // namespace
}  // namespace shell_test
