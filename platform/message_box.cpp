/*
 * Shows a modal message box that the program draws itself, and waits for its answer. MsgBox and
 * MsgBoxUnless first ask a test responder, then take the default button in headless runs, and
 * otherwise build a MessageBoxForm through ShowMessageBox and wait on the application. FormLoad
 * lays the form out from the request and paints the frame, title and icon once onto a picture box.
 * The buttons are repainted whenever the pointer moves, and keys come through a hidden text box.
 * The form writes the answer through a reference to the caller's optional, so it must be unloaded
 * before that optional goes away.
 */
#include "platform/message_box.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/text_ink.h"
#include "platform/text_render.h"

namespace platform {
namespace {

// Empty until SetMessageBoxResponder is called; MsgBoxUnless tests it before every box.
std::function<MsgResult(const MsgBoxRequest&)>& Responder() {
  static std::function<MsgResult(const MsgBoxRequest&)> responder;
  return responder;
}

// The program's own look: a deep-blue title band, a light card, its blue edge, dark-blue ink,
// and warm orange for the button under the pointer.
constexpr Color kTitleBand = Rgb(28, 62, 104);
constexpr Color kCard = Rgb(236, 244, 252);
constexpr Color kCardEdge = Rgb(120, 160, 205);
constexpr Color kInk = Rgb(22, 44, 80);
constexpr Color kButtonFace = Rgb(250, 252, 255);
constexpr Color kHighlight = Rgb(255, 214, 102);
constexpr Color kHighlightEdge = Rgb(214, 118, 0);
constexpr Color kDefaultEdge = Rgb(96, 136, 196);

constexpr int kFrame = 2;
constexpr int kTitleHeight = 28;
constexpr int kMargin = 12;  // of the title and around the body
constexpr int kIconSize = 36;
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 14;

const Font kTextFont{"MS Sans Serif", 10, false, false};
const Font kTitleFont{"MS Sans Serif", 10, true, false};

// Prints text with the middle of its ink at (cx, cy).
void PrintCentred(Surface& s, const std::string& text, int cx, int cy) {
  // The ink box's edges are inclusive, so its middle is (Left + Right + 1) / 2: for ink from 1 to
  // 8 that is 5, and the text starts at cx - 5.
  const InkBox ink = TextInk(s.TextFont, text, s.SmoothText);
  s.CurrentX = cx - (ink.Left + ink.Right + 1) / 2;
  s.CurrentY = cy - (ink.Top + ink.Bottom + 1) / 2;
  s.Print(text, true);
}

// A face with a one-pixel border and its corners taken off, on the ground colour.
void DrawFace(Surface& s, int x, int y, int w, int h, Color face, Color edge, Color ground) {
  // Setting the four corner pixels back to the ground colour takes the corners off the border.
  s.FillRect(x, y, w, h, face);
  s.Box(x, y, x + w - 1, y + h - 1, edge);
  for (const auto& [cx, cy] :
       {std::pair{x, y}, {x + w - 1, y}, {x, y + h - 1}, {x + w - 1, y + h - 1}})
    s.PSet(cx, cy, ground);
}

// answer_ refers to the caller's optional, which the buttons and keys set; buttons_ keeps the
// buttons in order so Light can repaint them and treat the first as the default.
class MessageBoxForm : public Form {
 public:
  MessageBoxForm(const MsgBoxRequest& request, std::optional<MsgResult>& answer)
      : request_(request), answer_(answer) {}

  // keys_ is set only in FormLoad, so this must be called after the form has loaded.
  void TakeKeyboard() { keys_->SetFocus(); }

 protected:
  void FormLoad() override {
    PictureBox& face = Add<PictureBox>("Face");
    Label& text = Add<Label>("Text", &face);
    text.Back = BackStyle::Transparent;
    text.ForeColor = kInk;
    text.SetFont(kTextFont);
    text.WordWrap = true;
    text.Width = 360;
    text.SetAutoSize(true);
    text.SetCaption(request_.text);

    const bool icon = request_.icon != MsgIcon::None;
    const int iconSpace = icon ? kIconSize + kMargin : 0;
    const int titleWidth = MeasureText(kTitleFont, request_.title) + 2 * kMargin;
    const int bodyTop = kFrame + kTitleHeight + kMargin + 4;
    // With an icon the body is at least as tall as the icon, so a one-line text still leaves room
    // for it.
    const int bodyHeight = std::max(text.Height, icon ? kIconSize : 0);
    // The box is as wide as the widest of 280, the title with its margins, and the body; beside an
    // icon, a 360-pixel text gives 4 + 24 + 8 + 48 + 360 = 444.
    Width = std::max(
        {280, titleWidth + 2 * kFrame, 2 * kFrame + 2 * kMargin + 8 + iconSpace + text.Width});
    const bool yesNo = request_.buttons == MsgButtons::YesNo;
    const int count = yesNo ? 2 : request_.buttons == MsgButtons::Ok ? 1 : 0;
    const int buttonRow = count > 0 ? 6 + kButtonHeight + kMargin : 0;
    // bodyTop is 2 + 28 + 12 + 4 = 46, and a button row adds 6 + 28 + 12 = 46, so a box with
    // buttons is its body height plus 106.
    Height = bodyTop + bodyHeight + kMargin + buttonRow + kFrame;
    // Centres the box in a 640 by 480 area.
    Left = (640 - Width) / 2;
    Top = (480 - Height) / 2;
    BackColor = kCard;
    face.Move(0, 0, Width, Height);
    face.SetBackColor(kCard);
    // The frame, title and icon are painted once onto the face; only the buttons are repainted
    // later.
    DrawFrame(face.Image());
    if (icon) DrawIcon(face.Image(), kFrame + kMargin + 4, bodyTop + (bodyHeight - kIconSize) / 2);
    // The text stands level with the icon's middle when it is a single line.
    text.Move(kFrame + kMargin + 8 + iconSpace, bodyTop + (bodyHeight - text.Height) / 2);
    face.On.MouseMove = [this](const MouseArgs&) { Light(nullptr); };
    // The text lies on the face, so it shares the face's handler: moving over either puts out the
    // highlight.
    text.On.MouseMove = face.On.MouseMove;

    // Centres the buttons as a row: two buttons take 84 + 14 + 84 = 182 pixels, so x starts at
    // (Width - 182) / 2. With no buttons the loop never uses it.
    int x = (Width - count * kButtonWidth - (count - 1) * kButtonGap) / 2;
    const int y = Height - kFrame - kMargin - kButtonHeight;
    for (int i = 0; i < count; ++i) {
      const MsgResult result = yesNo ? (i == 0 ? MsgResult::Yes : MsgResult::No) : MsgResult::Ok;
      PictureBox& b = Add<PictureBox>(yesNo ? (i == 0 ? "Yes" : "No") : "Ok", &face);
      b.Move(x, y, kButtonWidth, kButtonHeight);
      // The Tag is the caption that Light prints on the button.
      b.Tag = yesNo ? (i == 0 ? "Ano" : "Ne") : "OK";
      b.MousePointer = Cursor::Arrow;
      // Setting answer_ is what ends the wait in MsgBoxUnless.
      b.On.Click = [this, result] { answer_ = result; };
      b.On.MouseMove = [this, &b](const MouseArgs&) { Light(&b); };
      buttons_.push_back(&b);
      x += kButtonWidth + kButtonGap;
    }
    // The buttons have no face until Light draws one, so every button is painted unlit here once.
    Light(nullptr);

    // Keys reach text boxes only; a hidden one keeps the keyboard for Enter and Escape.
    keys_ = &Add<TextBox>("Keys");
    keys_->Move(0, 0, 0, 0);
    // Enter gives the first button's answer and Escape the last one's. With no buttons the key is
    // cleared first, so neither key answers a notice, and clearing it at the end consumes every
    // key.
    keys_->OnKeyDown = [this, yesNo, count](int& key, int) {
      if (count == 0) key = 0;
      if (key == kKeyReturn) answer_ = yesNo ? MsgResult::Yes : MsgResult::Ok;
      if (key == kKeyEscape) answer_ = yesNo ? MsgResult::No : MsgResult::Ok;
      key = 0;
    };
    // Swallows typed characters so the hidden box never holds text.
    keys_->OnKeyPress = [](int& c) { c = 0; };
  }

 private:
  void DrawFrame(Surface& s) const {
    // Filling everything with the edge colour and then the card kFrame pixels inside it leaves a
    // 2-pixel border; the title band then covers the top of the card.
    s.FillRect(0, 0, Width, Height, kCardEdge);
    s.FillRect(kFrame, kFrame, Width - 2 * kFrame, Height - 2 * kFrame, kCard);
    s.FillRect(kFrame, kFrame, Width - 2 * kFrame, kTitleHeight, kTitleBand);
    s.TextFont = kTitleFont;
    s.SmoothText = true;
    s.ForeColor = kWhite;
    s.CurrentX = kFrame + kMargin;
    s.CurrentY = kFrame + (kTitleHeight - s.TextHeight()) / 2;
    s.Print(request_.title, true);
  }

  void DrawIcon(Surface& s, int left, int top) const {
    // Information, and any icon value not named below, keeps the blue disc with a white "i";
    // Question changes only the mark.
    Color fill = kCardEdge;
    Color ink = kWhite;
    std::string mark = "i";
    if (request_.icon == MsgIcon::Critical) {
      fill = Rgb(210, 50, 50);
      mark = "×";
    } else if (request_.icon == MsgIcon::Question) {
      mark = "?";
    } else if (request_.icon == MsgIcon::Exclamation) {
      fill = Rgb(255, 176, 46);
      ink = kInk;
      mark = "!";
    }
    const int r = kIconSize / 2;
    // The radius is one less than half the icon size, 17 pixels for 36, so the disc stays inside
    // the icon square.
    s.FillCircle(left + r, top + r, r - 1, fill);
    s.TextFont = Font{"MS Sans Serif", 16, true, false};
    s.ForeColor = ink;
    PrintCentred(s, mark, left + r, top + r);
  }

  // Draws every button, the one under the pointer (or none) highlighted. The first, the answer
  // Enter gives, wears a frame twice as wide.
  void Light(const PictureBox* lit) {
    // With no buttons the loop never runs, so buttons_.front() is read only when there is a
    // button.
    for (PictureBox* b : buttons_) {
      Surface& s = b->Image();
      const bool on = b == lit;
      const bool fallback = b == buttons_.front();
      const Color edge = on ? kHighlightEdge : fallback ? kDefaultEdge : kCardEdge;
      DrawFace(s, 0, 0, b->Width, b->Height, on ? kHighlight : kButtonFace, edge, kCard);
      // This second, inner box makes the default button's frame two pixels wide.
      if (fallback) s.Box(1, 1, b->Width - 2, b->Height - 2, edge);
      s.TextFont = kTitleFont;
      s.SmoothText = true;
      s.ForeColor = kInk;
      PrintCentred(s, b->Tag, b->Width / 2, b->Height / 2);
    }
  }

  MsgBoxRequest request_;
  std::optional<MsgResult>& answer_;
  std::vector<PictureBox*> buttons_;
  TextBox* keys_ = nullptr;
};

}  // namespace

void SetMessageBoxResponder(std::function<MsgResult(const MsgBoxRequest&)> responder) {
  Responder() = std::move(responder);
}

Form& ShowMessageBox(const MsgBoxRequest& request, std::optional<MsgResult>& answer) {
  Application& app = App();
  // The application takes the form; the cast holds because the form was just made as a
  // MessageBoxForm.
  auto& form = static_cast<MessageBoxForm&>(
      app.AddUntypedForm(std::make_unique<MessageBoxForm>(request, answer)));
  app.PushModal(form);
  form.Show();
  // The hidden text box takes the focus so that Enter and Escape reach it.
  form.TakeKeyboard();
  return form;
}

std::optional<MsgResult> MsgBoxUnless(const MsgBoxRequest& request,
                                      const std::function<bool()>& withdrawn) {
  const MsgResult default_answer =
      request.buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
  std::optional<MsgResult> answer;
  Application& app = App();
  // A responder answers without showing anything, and headless runs take the default button.
  if (Responder()) {
    answer = Responder()(request);
  } else if (app.Mode() == RunMode::Headless) {
    answer = default_answer;
  } else {
    // A box before any screen (a failed start) is shown on the full screen too, at its scale.
    if (app.ShownForms().empty()) app.EnterFullScreen();
    Form& form = ShowMessageBox(request, answer);
    // INT64_MAX sets no time limit: the wait ends on an answer, on the application stopping, or on
    // withdrawal.
    app.WaitUntil(INT64_MAX, [&] { return answer.has_value() || !app.Running() || withdrawn(); });
    form.Unload();
    if (!answer && !withdrawn()) answer = default_answer;  // the program is ending
  }
  // Withdrawal wins over any answer, including a responder's or the headless default.
  if (withdrawn()) return std::nullopt;
  return answer;
}

MsgResult MsgBox(const std::string& text, const std::string& title, MsgButtons buttons,
                 MsgIcon icon) {
  // Because withdrawn is always false, MsgBoxUnless always returns an answer (the responder's, the
  // default, or the box's), so the dereference holds.
  return *MsgBoxUnless({text, title, buttons, icon}, [] { return false; });
}

}  // namespace platform
