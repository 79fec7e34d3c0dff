/*
 * Tests how input driven through a TestDriver reaches a shown form's controls: which control gets
 * each mouse, key, timer or close event, in what order, and in which coordinates. Each test makes
 * a driver, gets a form from App().FormOf, shows it, drives input, and compares what the form
 * recorded with the expected sequence. EventForm's handlers append text entries to one shared log,
 * so a single vector comparison checks both target and order. KeyForm and ArrayForm check key
 * filtering, change counting and control arrays the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/control_array.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/shapes.h"
#include "platform/test_driver.h"
#include "platform/text_box.h"
#include "platform/timer.h"

namespace platform {
namespace {

// Records the events of two picture boxes, a nested one and the background.
class EventForm : public Form {
 public:
  // Each entry holds the receiving control's name, the event kind and, for mouse events, its
  // button or local coordinates, in arrival order.
  std::vector<std::string> log;
  PictureBox* a = nullptr;
  PictureBox* b = nullptr;
  PictureBox* inner = nullptr;
  LineShape* band = nullptr;

 protected:
  void FormLoad() override {
    a = &Add<PictureBox>("A");
    a->Move(10, 10, 100, 100);
    b = &Add<PictureBox>("B");
    b->Move(200, 10, 100, 100);
    // Inner lies at B's (10, 10), so it spans form pixels 210 to 239 both ways; form point (215,
    // 25) falls in Inner at (5, 5) and in B at (15, 15).
    inner = &Add<PictureBox>("Inner", b);
    inner->Move(10, 10, 30, 30);
    // The line runs diagonally across A, so a move at form (60, 60) lies on it.
    band = &Add<LineShape>("Band", a);
    band->X1 = 0;
    band->Y1 = 0;
    band->X2 = 99;
    band->Y2 = 99;
    Record(*a);
    Record(*b);
    Record(*inner);
    On.MouseDown = [this](const MouseArgs&) { log.push_back("form down"); };
    On.MouseMove = [this](const MouseArgs& m) {
      log.push_back("form move " + std::to_string(m.X) + "," + std::to_string(m.Y));
    };
  }

 private:
  // The name is copied into each lambda, so the logging never reads the box's name again.
  void Record(PictureBox& p) {
    const std::string n = p.Name();
    p.On.MouseDown = [this, n](const MouseArgs& m) {
      log.push_back(n + " down " + std::to_string(m.Button) + " " + std::to_string(m.X) + "," +
                    std::to_string(m.Y));
    };
    p.On.MouseUp = [this, n](const MouseArgs& m) {
      log.push_back(n + " up " + std::to_string(m.X) + "," + std::to_string(m.Y));
    };
    p.On.MouseMove = [this, n](const MouseArgs& m) {
      log.push_back(n + " move " + std::to_string(m.Button));
    };
    p.On.Click = [this, n] { log.push_back(n + " click"); };
    p.On.DblClick = [this, n] { log.push_back(n + " dblclick"); };
  }
};

// An empty form, shown only to change the active form in the middle of a press.
class OtherForm : public Form {};

using Log = std::vector<std::string>;

TEST(Events, PressAndReleaseOverOneControlGiveDownUpClick) {
  TestDriver driver;
  auto& f = App().FormOf<EventForm>();
  f.Show();
  driver.Click(20, 30);
  // A starts at form (10, 10), so the click at (20, 30) arrives at A's (10, 20); button 1 is the
  // left button.
  EXPECT_EQ(f.log, (Log{"A down 1 10,20", "A up 10,20", "A click"}));
}

TEST(Events, ReleaseElsewhereGivesNoClickAndKeepsTheMouse) {
  TestDriver driver;
  auto& f = App().FormOf<EventForm>();
  f.Show();
  driver.Press(20, 30);
  driver.MoveTo(250, 50);
  // The release at form (250, 50) is over B, yet it is reported to A at (250 - 10, 50 - 10) =
  // (240, 40).
  driver.Release(250, 50);
  // The pressed control keeps the mouse: move and release come to it, in its own pixels.
  EXPECT_EQ(f.log, (Log{"A down 1 10,20", "A move 1", "A up 240,40"}));
}

TEST(Events, SecondQuickPressIsADoubleClick) {
  TestDriver driver;
  auto& f = App().FormOf<EventForm>();
  f.Show();
  driver.DoubleClick(20, 30);
  // The second press logs a dblclick instead of a second down, and its release logs no second
  // click.
  EXPECT_EQ(f.log, (Log{"A down 1 10,20", "A up 10,20", "A click", "A dblclick", "A up 10,20"}));
  f.log.clear();
  // With 600 ms between the presses, each counts as a separate click.
  driver.Advance(600);
  driver.Click(20, 30);
  driver.Advance(600);
  driver.Click(20, 30);
  EXPECT_EQ(f.log, (Log{"A down 1 10,20", "A up 10,20", "A click", "A down 1 10,20", "A up 10,20",
                        "A click"}));
}

TEST(Events, DisabledControlHandsTheMouseToItsContainer) {
  TestDriver driver;
  auto& f = App().FormOf<EventForm>();
  f.Show();
  f.inner->Enabled = false;
  driver.Click(215, 25);
  EXPECT_EQ(f.log, (Log{"B down 1 15,15", "B up 15,15", "B click"}));
  f.log.clear();
  f.b->Enabled = false;
  driver.Click(215, 25);
  // B being disabled too, the press falls through to the form, which handles only down and move
  // events.
  EXPECT_EQ(f.log, (Log{"form down"}));
}

TEST(Events, MoveReachesTopmostVisibleControlOrTheBackground) {
  TestDriver driver;
  auto& f = App().FormOf<EventForm>();
  f.Show();
  driver.MoveTo(215, 25);
  driver.MoveTo(400, 300);
  f.inner->Hide();
  driver.MoveTo(215, 25);
  // Shapes take no mouse: the move over the rubber band reaches the picture under it.
  driver.MoveTo(60, 60);
  // (400, 300) is over no box, so the form gets the move in its own pixels; with Inner hidden,
  // (215, 25) reaches B.
  EXPECT_EQ(f.log, (Log{"Inner move 0", "form move 400,300", "B move 0", "A move 0"}));
}

TEST(Events, CaptureSurvivesANewScreenShownInBetween) {
  TestDriver driver;
  auto& f = App().FormOf<EventForm>();
  f.Show();
  // Replaces A's logging down handler, so only the release appears in the log.
  f.a->On.MouseDown = [&](const MouseArgs&) { App().FormOf<OtherForm>().Show(); };
  driver.Press(20, 30);
  ASSERT_EQ(App().ActiveForm(), App().FindForm<OtherForm>());
  driver.Release(20, 30);
  // The release still reaches A even though OtherForm is now the active form.
  EXPECT_EQ(f.log, (Log{"A up 10,20"}));
}

TEST(Events, UnloadWaitsForTheRunningHandler) {
  TestDriver driver;
  auto& f = App().FormOf<EventForm>();
  f.Show();
  bool still_loaded = true;
  f.a->On.MouseDown = [&](const MouseArgs&) {
    f.Unload();
    Wait(100);  // events are processed, yet the screen object must stay alive
    still_loaded = f.IsLoaded();
    f.log.push_back("after wait");  // touches the screen: ASan would catch a destroyed one
  };
  driver.Press(20, 30);
  EXPECT_FALSE(still_loaded);
  EXPECT_EQ(App().FindForm<EventForm>(), nullptr);
  driver.Release(20, 30);  // the capture went away with the screen
}

TEST(Events, WaitOnTheVirtualClockCostsNoRealTimeAndRunsTimers) {
  TestDriver driver;
  auto& f = App().FormOf<EventForm>();
  Timer& t = f.AddTimer();
  t.Interval = 1000;
  int ticks = 0;
  int nested = 0;
  t.OnTimer = [&] {
    ++ticks;
    if (ticks == 1) {
      // A handler that waits past further ticks is not entered again.
      Wait(3500);
      nested = ticks;
    }
  };
  t.SetEnabled(true);
  const std::int64_t start = TickCount();
  Wait(10000);
  EXPECT_GE(TickCount() - start, 10000);
  EXPECT_EQ(nested, 1);
  EXPECT_GE(ticks, 6);
  EXPECT_LE(ticks, 7);
  // Zero and negative waits must simply return.
  Wait(0);
  Wait(-5);
}

TEST(Events, InputScheduledInsideAWaitIsHandledThere) {
  TestDriver driver;
  auto& f = App().FormOf<EventForm>();
  f.Show();
  InputEvent press;
  press.kind = InputEvent::Kind::MouseDown;
  press.x = 220;
  press.y = 90;
  press.button = kLeftButton;
  // The press is due 50 ms into the wait below; (220, 90) lies below Inner, in B at (20, 80).
  driver.Schedule(50, press);
  Wait(100);
  EXPECT_EQ(f.log, (Log{"B down 1 20,80"}));
}

class KeyForm : public Form {
 public:
  TextBox* box = nullptr;
  int changes = 0;

 protected:
  void FormLoad() override {
    box = &Add<TextBox>("Box");
    box->Move(10, 10, 40, 20);
    box->MaxLength = 3;
    // Setting the character to 0 drops it; any other value is typed in its place.
    box->OnKeyPress = [](int& c) {
      if (c == 'x') c = 0;    // cancelled
      if (c == 'y') c = '7';  // replaced
    };
    box->OnChange = [this] { ++changes; };
  }
};

TEST(Events, KeyPressFiltersAndChangeFollowsEveryChange) {
  TestDriver driver;
  auto& f = App().FormOf<KeyForm>();
  f.Show();
  driver.Click(20, 20);
  ASSERT_TRUE(f.box->HasFocus());
  driver.Type("1x2y9");
  // From "1x2y9": 1 and 2 are typed, x is dropped, y becomes 7, and 9 is refused by the limit, so
  // three changes.
  EXPECT_EQ(f.box->Text(), "127");  // the limit of three characters holds
  EXPECT_EQ(f.changes, 3);
  driver.KeyDown(kKeyBack);
  EXPECT_EQ(f.box->Text(), "12");
  f.box->SetText("");
  // The backspace made the fourth change and clearing the text makes the fifth.
  EXPECT_EQ(f.changes, 5);
  f.box->SetText("");  // no change, no event
  EXPECT_EQ(f.changes, 5);
}

TEST(Events, KeysTypedWhileTheChangeHandlerWaitsKeepTheirOrder) {
  TestDriver driver;
  auto& f = App().FormOf<KeyForm>();
  f.Show();
  f.box->MaxLength = 0;
  f.box->OnKeyPress = nullptr;
  driver.Click(20, 20);
  InputEvent key;
  key.kind = InputEvent::Kind::Text;
  key.text = "b";
  bool first = true;
  f.box->OnChange = [&] {
    if (!first) return;
    first = false;
    // The scheduled 'b' arrives during the change handler for 'a' and must be typed before the
    // later 'c'.
    driver.Schedule(5, key);  // arrives while this handler waits
    Wait(20);
  };
  driver.Type("a");
  driver.Type("c");
  EXPECT_EQ(f.box->Text(), "abc");
}

class ArrayForm : public Form {
 public:
  ControlArray<Label> rows{*this, "Row"};
  std::vector<int> pressed;

 protected:
  void FormLoad() override {
    rows.Add(1).Move(0, 0, 50, 20);
    rows[1].SetCaption("jedna");
    rows.On.MouseDown = [this](int i, const MouseArgs&) { pressed.push_back(i); };
  }
};

TEST(Events, ControlArrayElementsGrowAsCopiesAndReportTheirIndex) {
  TestDriver driver;
  auto& f = App().FormOf<ArrayForm>();
  f.Show();
  // The new element copies element 1's caption but starts hidden; after moving it to y = 20, (10,
  // 30) hits element 2 and (10, 5) hits element 1.
  Label& second = f.rows.Load(2);
  EXPECT_FALSE(second.Visible());
  EXPECT_EQ(second.Caption(), "jedna");
  second.Move(0, 20);
  second.Show();
  driver.Press(10, 30);
  driver.Release(10, 30);
  driver.Press(10, 5);
  EXPECT_EQ(f.pressed, (std::vector<int>{2, 1}));
  EXPECT_EQ(f.rows.UBound(), 2);
}

TEST(Events, CloseRequestGoesToItsHandler) {
  TestDriver driver;
  int asked = 0;
  App().SetCloseRequestHandler([&] { ++asked; });
  // The close request only calls the handler; the application keeps running.
  driver.Close();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(App().Running());
}

}  // namespace
}  // namespace platform
