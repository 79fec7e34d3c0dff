#include <gtest/gtest.h>

#include <optional>

#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/test_driver.h"
#include "platform/text_box.h"

// When a box closes, the keyboard goes back to whatever held it beneath: the box beneath, or the
// screen's control that had the focus.
namespace platform {
namespace {

const MsgBoxRequest kQuit{"Opravdu chcete ukončit tento program?", "Ukončení aplikace",
                          MsgButtons::YesNo, MsgIcon::Question};

// A screen whose name box has the keyboard, and a button whose click asks and waits inside its
// handler for the answer, as the program's questions do.
class NameForm : public Form {
 public:
  TextBox* name = nullptr;
  PictureBox* ask = nullptr;

 protected:
  void FormLoad() override {
    name = &Add<TextBox>("Name");
    name->Move(10, 10, 200, 20);
    ask = &Add<PictureBox>("Ask");
    ask->Move(10, 50, 100, 30);
  }
};

// Shows the box and waits for its answer, processing events meanwhile, as MsgBox does in a window.
std::optional<MsgResult> AskAndWait(const MsgBoxRequest& request) {
  std::optional<MsgResult> answer;
  Form& box = ShowMessageBox(request, answer);
  App().WaitUntil(TickCount() + 10000, [&answer] { return answer.has_value(); });
  box.Unload();
  return answer;
}

InputEvent Input(InputEvent::Kind kind, int key = 0) {
  InputEvent e;
  e.kind = kind;
  e.key = key;
  return e;
}

InputEvent Mouse(InputEvent::Kind kind, const Control& c) {
  InputEvent e = Input(kind);
  TestDriver::CentreOf(c, e.x, e.y);
  e.button = kLeftButton;
  return e;
}

NameForm& ScreenWithTheKeyboard() {
  NameForm& screen = App().FormOf<NameForm>();
  screen.Show();
  screen.name->SetFocus();
  return screen;
}

// A question (or a failure box) waits inside a click's handler; a request to close the window
// brings the quit question over it, waiting inside its own handler, and Escape says No. Enter or
// Escape then answers the box beneath, and after it the name box takes the typing.
TEST(BoxKeys, TheBoxBeneathAndThenTheScreenHaveTheKeyboardBack) {
  const struct {
    const char* what;
    MsgBoxRequest beneath;
    int key;
    MsgResult answer;
  } cases[] = {
      {"the retry question, Enter",
       {"Chcete to zkusit znovu?", "Ukládání výsledku", MsgButtons::YesNo, MsgIcon::Question},
       kKeyReturn,
       MsgResult::Yes},
      {"the retry question, Escape",
       {"Chcete to zkusit znovu?", "Ukládání výsledku", MsgButtons::YesNo, MsgIcon::Question},
       kKeyEscape,
       MsgResult::No},
      {"the failure box, Enter",
       {"Výsledek se nepodařilo uložit.", "Chyba", MsgButtons::Ok, MsgIcon::Exclamation},
       kKeyReturn,
       MsgResult::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestDriver driver;
    NameForm& screen = ScreenWithTheKeyboard();
    std::optional<MsgResult> quit;
    App().SetCloseRequestHandler([&quit] { quit = AskAndWait(kQuit); });
    std::optional<MsgResult> beneath;
    screen.ask->On.Click = [&] { beneath = AskAndWait(c.beneath); };
    // Each input is due at its time; they come, in this order, inside the waits.
    driver.Schedule(1, Mouse(InputEvent::Kind::MouseDown, *screen.ask));
    driver.Schedule(2, Mouse(InputEvent::Kind::MouseUp, *screen.ask));
    driver.Schedule(10, Input(InputEvent::Kind::Close));
    driver.Schedule(20, Input(InputEvent::Kind::KeyDown, kKeyEscape));
    driver.Schedule(30, Input(InputEvent::Kind::KeyDown, c.key));
    driver.Advance(100);
    EXPECT_EQ(quit, MsgResult::No);
    EXPECT_EQ(beneath, c.answer);
    driver.Type("Jan");
    EXPECT_EQ(screen.name->Text(), "Jan");
  }
}

// Two boxes shown one over the other without waiting; the lower one is taken away while the upper
// is up (a question that became untrue). The keyboard stays with the upper box, also when the
// screen beneath gives its name box the focus meanwhile, and goes to the name box after it.
TEST(BoxKeys, ABoxTakenAwayBeneathLeavesTheKeyboardWithTheBoxAbove) {
  TestDriver driver;
  NameForm& screen = ScreenWithTheKeyboard();
  std::optional<MsgResult> lower;
  std::optional<MsgResult> upper;
  Form& lowerBox = ShowMessageBox(
      {"Chcete to zkusit znovu?", "Ukládání výsledku", MsgButtons::YesNo, MsgIcon::Question},
      lower);
  Form& upperBox = ShowMessageBox(kQuit, upper);
  lowerBox.Unload();
  screen.name->SetFocus();
  driver.Type("x");
  driver.KeyDown(kKeyEscape);
  EXPECT_EQ(upper, MsgResult::No);
  EXPECT_EQ(lower, std::nullopt);
  EXPECT_EQ(screen.name->Text(), "");
  upperBox.Unload();
  driver.Type("Jan");
  EXPECT_EQ(screen.name->Text(), "Jan");
}

}  // namespace
}  // namespace platform
