// The board's names read as what they are.
#include <gtest/gtest.h>

#include <string>

#include "platform/text_render.h"

namespace platform {
namespace {

// Ink columns of a rendered text: a bare stroke has one or two, a letter with a loop more.
int InkColumns(const TextMask& mask) {
  int columns = 0;
  for (int x = 0; x < mask.width; ++x) {
    bool ink = false;
    for (int y = 0; y < mask.height; ++y) {
      ink |= mask.coverage[static_cast<std::size_t>(y * mask.width + x)] != 0;
    }
    columns += ink;
  }
  return columns;
}

TEST(TextRender, ALoneEllIsNotACapitalIButAWordKeepsItsLetters) {
  for (double size : {8.0, 10.0}) {
    const Font font{"MS Sans Serif", size, false, false};
    for (const auto& [ell, capital] : {std::pair{"l", "I"}, {"l1", "I1"}, {"k, l", "k, I"}}) {
      EXPECT_GT(InkColumns(RenderText(font, ell, false)),
                InkColumns(RenderText(font, capital, false)))
          << ell << " at " << size;
    }
    EXPECT_EQ(InkColumns(RenderText(font, "ll", false)),
              2 * InkColumns(RenderText(font, "I", false)))
        << "inside a word the letter stays plain, at " << size;
  }
}

}  // namespace
}  // namespace platform
