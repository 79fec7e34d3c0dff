#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tools/datafile/datafile.h"

namespace {

using datafile::Layout;

// Encoded into a file of the name, then read back as the decoder reads it.
std::vector<std::string> RoundTrip(const std::vector<std::string>& lines, const std::string& name) {
  const test_support::TempDir folder;
  test_support::WriteBytes(folder / name,
                           datafile::EncodeFile(lines, datafile::LayoutOfFile(name)));
  return datafile::ReadDataFile(folder / name);
}

TEST(DataFileCodec, RoundTripKeepsEveryCarriedText) {
  const std::vector<std::vector<std::string>> cases = {
      {"a"},                                               // shorter than the stride when stored
      {"016 Nesprávně označené zadané prvky.~"},           // Czech letters: one byte each
      {"2##alfa#b#c#°#cm#cm#usecka#poloprimka#kruznice"},  // "°" and "#" are carried as they are
      {"1##a#b#c", "04#######b#kolmice", "300 Konstrukce není dokončena.~"},
      {"ŽŠČŘĎŤŇÚŮÝÁÉĚÍÓ žščřďťňúůýáéěíó"},
  };
  for (const auto& lines : cases) {
    for (const char* name : {"09.dat", "Znamky.dat"}) {
      EXPECT_EQ(RoundTrip(lines, name), lines) << name << ": " << lines.front();
    }
  }
}

TEST(DataFileCodec, StoredLineCarriesEveryThirdWindows1250Character) {
  std::string bytes = datafile::EncodeFile({"a°č"}, Layout::Strided);
  ASSERT_EQ(bytes.size(), 9u + 2u);
  EXPECT_EQ(bytes.substr(9), "\r\n");
  EXPECT_EQ(bytes[2], 'a');
  EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 0xB0);  // degree sign
  EXPECT_EQ(static_cast<unsigned char>(bytes[8]), 0xE8);  // c with caron
  for (int filler : {0, 1, 3, 4, 6, 7}) {
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(bytes[filler]))) << filler;
  }
}

TEST(DataFileCodec, FillerIsIgnoredWhateverItIs) {
  // A reader must take positions 3, 6, 9 only: "#", CR-free junk and high bytes in the filler
  // change nothing; a line of fewer than three characters carries nothing.
  const test_support::TempDir folder;
  test_support::WriteBytes(folder / "09.dat",
                           "##1##2#\xE8"
                           "3\r\nxy\r\n\r\nab#cd\r\n\xB0\xB0z\r\n");
  EXPECT_EQ(datafile::ReadDataFile(folder / "09.dat"),
            (std::vector<std::string>{"123", "", "", "#", "z"}));
}

// A teacher's text as editors save it: the encoder takes the lines the program would take.
TEST(DataFileCodec, SourceLinesEndAsTheProgramsFilesMayEnd) {
  const std::vector<std::string> expected = {"abc", "dé", ""};
  for (const std::string_view text :
       {"abc\r\ndé\r\n\r\n", "abc\ndé\n\n", "abc\rdé\r\r", "abc\r\ndé\n\r",
        "\xEF\xBB\xBF"
        "abc\rdé\r\n\n"}) {
    EXPECT_EQ(datafile::SourceLines(text), expected) << text;
  }
  // A last line without an end counts; a final line end adds no empty line.
  EXPECT_EQ(datafile::SourceLines("abc\r\ndé"), (std::vector<std::string>{"abc", "dé"}));
  EXPECT_TRUE(datafile::SourceLines("").empty());
  EXPECT_TRUE(datafile::SourceLines("\xEF\xBB\xBF").empty());
}

TEST(DataFileCodec, EncodingIsReproducible) {
  const std::vector<std::string> lines = {"001 Nesprávně zvolená strana BC.~", "1##a#b#c"};
  EXPECT_EQ(datafile::EncodeFile(lines, Layout::Strided),
            datafile::EncodeFile(lines, Layout::Strided));
  datafile::Filler a;
  datafile::Filler b;
  for (int i = 0; i < 1000; ++i) {
    char c = a.Next();
    EXPECT_EQ(c, b.Next());
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
  }
}

TEST(DataFileCodec, RefusesLinesThatCannotBeShipped) {
  // An empty line would read back as an empty task, band or message; Greek letters and control
  // characters have no place in Windows-1250 text; no line at all would leave an empty file.
  const std::vector<std::vector<std::string>> cases = {
      {"1##a", ""}, {"010 Úhel α"}, {"a\tb"}, {"a\rb"}, {}};
  for (const auto& lines : cases) {
    EXPECT_THROW(datafile::EncodeFile(lines, Layout::Strided), std::invalid_argument)
        << (lines.empty() ? "no line" : lines.back());
  }
}

TEST(DataFileCodec, LayoutFollowsTheFileName) {
  for (const char* name : {"01.dat", "20.dat", "Errors.dat"}) {
    EXPECT_EQ(datafile::LayoutOfFile(name), Layout::Strided) << name;
  }
  for (const char* name : {"Znamky.dat", "Vysledky.dat", "01.res"}) {
    EXPECT_EQ(datafile::LayoutOfFile(name), Layout::Plain) << name;
  }
}

}  // namespace
