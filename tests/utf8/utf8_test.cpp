#include "utf8/utf8.h"

#include <gtest/gtest.h>

namespace utf8 {
namespace {

TEST(Utf8, DecodesCzechAndMarksBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("čř"), (std::vector<int>{0x10D, 0x159}));
  EXPECT_EQ(DecodeUtf8("\xC3x"), (std::vector<int>{0xFFFD, 'x'}));
  EXPECT_EQ(DecodeUtf8("a\xE2\x82"), (std::vector<int>{'a', 0xFFFD, 0xFFFD}));
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("Jméno: ů⊥α")), "Jméno: ů⊥α");
}

}  // namespace
}  // namespace utf8
