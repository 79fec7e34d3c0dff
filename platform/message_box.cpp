#include "platform/message_box.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/text_render.h"

namespace platform {
namespace {

std::function<MsgResult(const MsgBoxRequest&)>& Responder() {
  static std::function<MsgResult(const MsgBoxRequest&)> responder;
  return responder;
}

constexpr Color kFace = Rgb(236, 236, 236);
constexpr Color kTitleBar = Rgb(40, 80, 150);

class MessageBoxForm : public Form {
 public:
  MessageBoxForm(const MsgBoxRequest& request, MsgResult& answer, bool& answered)
      : request_(request), answer_(answer), answered_(answered) {}

 protected:
  void FormLoad() override {
    const Font text_font{"MS Sans Serif", 10, false, false};
    Label& text = Add<Label>("Text");
    text.Back = BackStyle::Transparent;
    text.SetFont(text_font);
    text.WordWrap = true;
    text.Width = 360;
    text.SetAutoSize(true);
    text.SetCaption(request_.text);
    const int icon_space = request_.icon == MsgIcon::None ? 0 : 48;
    Width = std::max(260, icon_space + text.Width + 40);
    Height = 30 + std::max(text.Height, icon_space ? 36 : 0) + 70;
    Left = (640 - Width) / 2;
    Top = (480 - Height) / 2;
    BackColor = kFace;
    text.Move(20 + icon_space, 44);

    Label& title = Add<Label>("Title");
    title.Move(0, 0, Width, 24);
    title.BackColor = kTitleBar;
    title.ForeColor = kWhite;
    title.SetFont(Font{"MS Sans Serif", 10, true, false});
    title.SetCaption(" " + request_.title);

    if (icon_space) {
      PictureBox& icon = Add<PictureBox>("Icon");
      icon.Move(18, 40, 36, 36);
      icon.SetBackColor(kFace);
      DrawIcon(icon.Image());
    }

    const bool yes_no = request_.buttons == MsgButtons::YesNo;
    const int count = yes_no ? 2 : 1;
    const int button_w = 80;
    int x = (Width - count * button_w - (count - 1) * 12) / 2;
    const int y = Height - 40;
    for (int i = 0; i < count; ++i) {
      const MsgResult result = yes_no ? (i == 0 ? MsgResult::Yes : MsgResult::No) : MsgResult::Ok;
      Label& b = Add<Label>(yes_no ? (i == 0 ? "Yes" : "No") : "Ok");
      b.Move(x, y, button_w, 26);
      b.Align = Alignment::Center;
      b.BackColor = i == 0 ? Rgb(200, 215, 240) : Rgb(220, 220, 220);
      b.SetFont(text_font);
      b.SetCaption(yes_no ? (i == 0 ? "Ano" : "Ne") : "OK");
      b.MousePointer = Cursor::Arrow;
      b.On.Click = [this, result] { Answer(result); };
      x += button_w + 12;
    }
    // Keys reach text boxes only; a hidden one keeps the keyboard for Enter and Escape.
    keys_ = &Add<TextBox>("Keys");
    keys_->Move(0, 0, 0, 0);
    keys_->OnKeyDown = [this, yes_no](int& key, int) {
      if (key == kKeyReturn) Answer(yes_no ? MsgResult::Yes : MsgResult::Ok);
      if (key == kKeyEscape) Answer(yes_no ? MsgResult::No : MsgResult::Ok);
      key = 0;
    };
    keys_->OnKeyPress = [](int& c) { c = 0; };
  }

 public:
  void TakeKeyboard() { keys_->SetFocus(); }

 private:
  void Answer(MsgResult r) {
    answer_ = r;
    answered_ = true;
  }

  void DrawIcon(Surface& s) const {
    Color fill = Rgb(40, 110, 200);
    std::string mark = "i";
    if (request_.icon == MsgIcon::Critical) {
      fill = Rgb(200, 30, 30);
      mark = "×";
    } else if (request_.icon == MsgIcon::Question) {
      mark = "?";
    } else if (request_.icon == MsgIcon::Exclamation) {
      fill = Rgb(230, 170, 0);
      mark = "!";
    }
    s.FillCircle(17, 17, 16, fill);
    s.TextFont = Font{"MS Sans Serif", 16, true, false};
    s.ForeColor = kWhite;
    s.SmoothText = true;
    s.CurrentX = 18 - s.TextWidth(mark) / 2;
    s.CurrentY = 17 - s.TextHeight(mark) / 2;
    s.Print(mark);
  }

  MsgBoxRequest request_;
  MsgResult& answer_;
  bool& answered_;
  TextBox* keys_ = nullptr;
};

}  // namespace

void SetMessageBoxResponder(std::function<MsgResult(const MsgBoxRequest&)> responder) {
  Responder() = std::move(responder);
}

MsgResult MsgBox(const std::string& text, const std::string& title, MsgButtons buttons,
                 MsgIcon icon) {
  const MsgBoxRequest request{text, title, buttons, icon};
  const MsgResult default_answer = buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
  if (Responder()) return Responder()(request);
  Application& app = App();
  if (app.Mode() == RunMode::Headless) return default_answer;
  MsgResult answer = default_answer;
  bool answered = false;
  auto& form = static_cast<MessageBoxForm&>(
      app.AddUntypedForm(std::make_unique<MessageBoxForm>(request, answer, answered)));
  app.PushModal(form);
  form.Show();
  form.TakeKeyboard();
  app.WaitUntil(INT64_MAX, [&] { return answered || !app.Running(); });
  form.Unload();
  return answer;
}

}  // namespace platform
