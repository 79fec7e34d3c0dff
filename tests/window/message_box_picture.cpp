// Draws the box the program shows for an error (a title, a text and the exclamation mark), or
// with "question" for a question (Yes and No and the question mark), as it stands in the
// 640 x 480 frame: prints its place ("x y width height") and writes its pixels as a binary PPM,
// so that a test can tell which box the running program shows.
//   message_box_picture TITLE TEXT PICTURE.ppm [question]
#include <cstdio>
#include <fstream>
#include <optional>
#include <string_view>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/message_box.h"

int main(int argc, char** argv) {
  const bool question = argc == 5 && std::string_view(argv[4]) == "question";
  if (argc != 4 && !question) {
    std::fprintf(stderr, "usage: message_box_picture TITLE TEXT PICTURE.ppm [question]\n");
    return 2;
  }
  platform::App().Start(platform::RunMode::Headless);
  std::optional<platform::MsgResult> answer;
  const platform::Form& box = platform::ShowMessageBox(
      {argv[2], argv[1], question ? platform::MsgButtons::YesNo : platform::MsgButtons::Ok,
       question ? platform::MsgIcon::Question : platform::MsgIcon::Exclamation},
      answer);
  const platform::Surface frame = platform::App().ComposeShownFrame();
  std::ofstream picture(argv[3], std::ios::binary);
  picture << "P6\n" << box.Width << " " << box.Height << "\n255\n";
  for (int y = box.Top; y < box.Top + box.Height; ++y) {
    for (int x = box.Left; x < box.Left + box.Width; ++x) {
      const platform::Color c = frame.Point(x, y);
      picture << static_cast<char>(platform::RedOf(c)) << static_cast<char>(platform::GreenOf(c))
              << static_cast<char>(platform::BlueOf(c));
    }
  }
  std::printf("%d %d %d %d\n", box.Left, box.Top, box.Width, box.Height);
  platform::App().Shutdown();
  return picture.good() ? 0 : 1;
}
