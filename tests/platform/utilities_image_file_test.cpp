/*
 * Tests the BMP and PNG readers and writers. BMP files are built byte by byte by MakeBmp in every
 * supported depth and header layout, then loaded; broken, truncated, randomly damaged and
 * oversized ones must be refused, and SaveBmp must round-trip through LoadBmp. PNGs from SavePng
 * are taken apart by a separate reader here, which checks each chunk's CRC bitwise and inflates
 * the data with zlib, then compares the bytes row by row. LoadFinerPng reads PNGs made by MakePng,
 * which use every row filter, split IDAT chunks and chosen faults.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <zlib.h>

#include "platform/image_file.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using test_support::ReadBytes;
using test_support::TempDir;
using test_support::WriteBytes;

// Appends byte_count bytes of value, low byte first, as BMP fields are stored.
void Put(std::string& out, std::uint32_t value, int byte_count) {
  for (int i = 0; i < byte_count; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads byte_count bytes starting at `at`, big-endian for PNG fields or little-endian for BMP
// ones; in.at throws if the range runs past the end.
std::uint32_t Get(const std::string& in, std::size_t at, int byte_count, bool big_endian) {
  std::uint32_t value = 0;
  for (int i = 0; i < byte_count; ++i) {
    const auto byte = static_cast<std::uint8_t>(in.at(at + static_cast<std::size_t>(i)));
    value |= static_cast<std::uint32_t>(byte) << (8 * (big_endian ? byte_count - 1 - i : i));
  }
  return value;
}

// The 3 x 2 test picture: width 3 makes every depth need row padding.
const Color kExpected[2][3] = {
    {kRed, Rgb(0, 255, 0), Rgb(0, 0, 255)},
    {kWhite, kBlack, Rgb(10, 20, 30)},
};

// A BMP layout to write; the tests use 1, 4, 8, 24 or 32 bits and headers of 40, 108 or 124 bytes.
struct BmpFormat {
  int bits = 24;
  int header_size = 40;
  bool top_down = false;
  bool bit_fields = false;  // 32-bit pixels as R G B X bytes described by masks
};

// Writes the test picture in the given layout. Palette pictures index their colours in order.
std::string MakeBmp(const BmpFormat& format) {
  // Other depths list the six colours of kExpected row by row, so index y * 3 + x picks each
  // pixel's own colour.
  const std::vector<Color> palette =
      format.bits == 1 ? std::vector<Color>{kBlack, kWhite}
                       : std::vector<Color>{kRed,   Rgb(0, 255, 0), Rgb(0, 0, 255),
                                            kWhite, kBlack,         Rgb(10, 20, 30)};
  const bool paletted = format.bits <= 8;
  // Four bits always gets a full 16-entry palette (black past the sixth entry), eight bits only 6
  // entries to match its colours-used field, and one bit 2 entries.
  const int palette_size = !paletted ? 0 : format.bits == 4 ? 16 : static_cast<int>(palette.size());
  // After a 40-byte header the three bit-field masks follow as 12 extra bytes; larger headers hold
  // them inside.
  const int masks_after = format.bit_fields && format.header_size == 40 ? 12 : 0;
  // Rows are padded to whole 4-byte words: 3 pixels at 24 bits are 72 bits, so (72 + 31) / 32 * 4
  // = 12 bytes; at 8 bits 24 bits give 4 bytes.
  const int stride = (3 * format.bits + 31) / 32 * 4;
  // The pixel offset is 14 bytes of file header, then the info header, the masks and 4 bytes per
  // palette entry: 14 + 40 + 0 + 24 = 78 at 8 bits.
  const int offset = 14 + format.header_size + masks_after + palette_size * 4;

  std::string bmp = "BM";
  Put(bmp, static_cast<std::uint32_t>(offset + 2 * stride), 4);
  Put(bmp, 0, 4);
  Put(bmp, static_cast<std::uint32_t>(offset), 4);
  std::string header;
  Put(header, static_cast<std::uint32_t>(format.header_size), 4);
  Put(header, 3, 4);
  // A negative height marks top-down rows; -2 becomes 0xFFFFFFFE as an unsigned field.
  Put(header, static_cast<std::uint32_t>(format.top_down ? -2 : 2), 4);
  Put(header, 1, 2);
  Put(header, static_cast<std::uint32_t>(format.bits), 2);
  // Compression 3 means bit fields, 0 means none.
  Put(header, format.bit_fields ? 3 : 0, 4);
  Put(header, static_cast<std::uint32_t>(2 * stride), 4);
  Put(header, 3780, 4);
  Put(header, 3780, 4);
  Put(header, format.bits == 8 ? 6 : 0, 4);  // colours used: 0 means all for 1 and 4 bits
  Put(header, 0, 4);
  if (format.bit_fields) {
    // The masks put red in the lowest byte, green and blue above it, matching the R G B X pixel
    // bytes written for bit fields.
    for (const std::uint32_t mask : {0x000000FFu, 0x0000FF00u, 0x00FF0000u}) Put(header, mask, 4);
  }
  // Zero-fills the rest of a 108- or 124-byte header; with 40 bytes it keeps the 12 mask bytes
  // just written.
  header.resize(static_cast<std::size_t>(format.header_size + masks_after), '\0');
  bmp += header;
  if (paletted) {
    for (int i = 0; i < palette_size; ++i) {
      const Color c = static_cast<std::size_t>(i) < palette.size()
                          ? palette[static_cast<std::size_t>(i)]
                          : kBlack;
      // Palette entries are stored blue, green, red, then a zero byte.
      bmp += {static_cast<char>(BlueOf(c)), static_cast<char>(GreenOf(c)),
              static_cast<char>(RedOf(c)), 0};
    }
  }
  for (int stored = 0; stored < 2; ++stored) {
    // Bottom-up files store the lower picture row first.
    const int y = format.top_down ? stored : 1 - stored;
    std::string row;
    std::uint32_t bits = 0;
    int bit_count = 0;
    for (int x = 0; x < 3; ++x) {
      const Color c = kExpected[y][x];
      if (paletted) {
        const std::uint32_t index =
            format.bits == 1 ? (c == kWhite ? 1u : 0u) : static_cast<std::uint32_t>(y * 3 + x);
        // Palette indices are packed from the left: the first pixel ends up in the highest bits.
        bits = bits << format.bits | index;
        bit_count += format.bits;
      } else if (format.bit_fields) {
        row += {static_cast<char>(RedOf(c)), static_cast<char>(GreenOf(c)),
                static_cast<char>(BlueOf(c)), 0};
      } else {
        row += {static_cast<char>(BlueOf(c)), static_cast<char>(GreenOf(c)),
                static_cast<char>(RedOf(c))};
        // The fourth byte of a plain 32-bit pixel is 0x7F, yet the expected colour is unchanged by
        // it.
        if (format.bits == 32) row += '\x7F';
      }
    }
    if (paletted) {
      // Moves the packed bits to the top of the word before writing it high byte first: 4 bits use
      // 12 bits, so they shift by 20.
      bits <<= (32 - bit_count);
      for (int i = 3; i >= 0; --i) row += static_cast<char>(bits >> (8 * i));
    }
    row.resize(static_cast<std::size_t>(stride), '\0');
    bmp += row;
  }
  return bmp;
}

// What the test picture reads as at the given depth: one bit holds only black and white.
Color ExpectedAt(int bits, int x, int y) {
  const Color c = kExpected[y][x];
  // One bit holds only white as index 1; every other colour reads black.
  return bits == 1 && c != kWhite ? kBlack : c;
}

TEST(LoadBmp, ReadsEveryDepthAndLayout) {
  TempDir dir;
  // 5 depths by 3 header sizes by 2 row orders make 30 files.
  for (const int bits : {1, 4, 8, 24, 32}) {
    for (const int header_size : {40, 108, 124}) {
      for (const bool top_down : {false, true}) {
        const BmpFormat format{bits, header_size, top_down, false};
        const std::string name = "b" + std::to_string(bits) + "_" + std::to_string(header_size) +
                                 (top_down ? "_down" : "_up");
        SCOPED_TRACE(name);
        WriteBytes(dir / name, MakeBmp(format));
        const std::optional<Surface> picture = LoadBmp(dir / name);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->Width(), 3);
        ASSERT_EQ(picture->Height(), 2);
        for (int y = 0; y < 2; ++y) {
          for (int x = 0; x < 3; ++x) EXPECT_EQ(picture->Point(x, y), ExpectedAt(bits, x, y));
        }
      }
    }
  }
}

TEST(LoadBmp, ReadsBitFieldMasks) {
  TempDir dir;
  for (const int header_size : {40, 108}) {
    WriteBytes(dir / "masked.bmp", MakeBmp({32, header_size, false, true}));
    const std::optional<Surface> picture = LoadBmp(dir / "masked.bmp");
    ASSERT_TRUE(picture) << header_size;
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) EXPECT_EQ(picture->Point(x, y), kExpected[y][x]);
    }
  }
}

// Sets a little-endian field of a valid file to a bad value.
std::string Patched(std::size_t at, std::uint32_t value, int byte_count) {
  // Every patched file starts from an 8-bit, 40-byte-header, bottom-up picture; the offsets below
  // are its fields: 10 pixel offset, 14 header size, 18 width, 22 height, 26 planes, 28 bits, 30
  // compression, 46 colours used.
  std::string bmp = MakeBmp({8, 40, false, false});
  std::string field;
  Put(field, value, byte_count);
  bmp.replace(at, field.size(), field);
  return bmp;
}

TEST(LoadBmp, RefusesWhatIsNotAnUncompressedBmp) {
  TempDir dir;
  // A missing file and a folder are refused as well.
  EXPECT_FALSE(LoadBmp(dir / "missing.bmp"));
  EXPECT_FALSE(LoadBmp(dir.Path().string()));
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "This is not a picture, only some text that is long enough to be read as one."},
      {"PNG", std::string("\x89PNG\r\n\x1A\n", 8) + std::string(100, '\0')},
      {"old OS/2 header", Patched(14, 12, 4)},
      {"width 0", Patched(18, 0, 4)},
      {"negative width", Patched(18, 0xFFFFFFFD, 4)},
      {"huge width", Patched(18, 0x7FFFFFFF, 4)},
      {"height 0", Patched(22, 0, 4)},
      {"smallest height", Patched(22, 0x80000000, 4)},
      {"two planes", Patched(26, 2, 2)},
      {"16 bits", Patched(28, 16, 2)},
      {"run-length encoded", Patched(30, 1, 4)},
      {"bit fields at 8 bits", Patched(30, 3, 4)},
      {"too many colours", Patched(46, 257, 4)},
      {"palette past the end", Patched(46, 200, 4)},
      {"pixels past the end", Patched(10, 0xFFFFFFF0, 4)},
  };
  for (const auto& c : cases) {
    WriteBytes(dir / "bad.bmp", c.bytes);
    EXPECT_FALSE(LoadBmp(dir / "bad.bmp")) << c.what;
  }
}

// A complete, well-formed file with more pixels than the screen is refused before it is decoded;
// a wide but low strip of button frames is not.
TEST(LoadBmp, RefusesAPictureLargerThanTheScreen) {
  TempDir dir;
  const struct {
    int width, height;
    bool loads;
  } cases[] = {
      {640, 480, true}, {2162, 23, true}, {641, 480, false}, {480, 641, false}, {8192, 40, false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(SaveBmp(Surface(c.width, c.height), dir / "big.bmp"));
    EXPECT_EQ(LoadBmp(dir / "big.bmp").has_value(), c.loads) << c.width << " x " << c.height;
  }
}

TEST(LoadBmp, RefusesEveryTruncationOfAGoodFile) {
  TempDir dir;
  for (const int bits : {1, 8, 24, 32}) {
    const std::string bmp = MakeBmp({bits, 124, false, false});
    // Every strict prefix of a 124-byte-header file must fail, down to an empty one.
    for (std::size_t length = 0; length < bmp.size(); ++length) {
      WriteBytes(dir / "cut.bmp", bmp.substr(0, length));
      EXPECT_FALSE(LoadBmp(dir / "cut.bmp")) << bits << " bits cut to " << length;
    }
  }
}

TEST(LoadBmp, SurvivesDamagedBytes) {
  TempDir dir;
  // A fixed seed makes the 3000 damaged files the same on every run.
  std::mt19937 engine(2024);
  const std::string good = MakeBmp({8, 40, false, false});
  for (int round = 0; round < 3000; ++round) {
    std::string bad = good;
    for (int k = 0; k < 3; ++k) {
      bad[engine() % bad.size()] = static_cast<char>(engine() & 0xFF);
    }
    WriteBytes(dir / "damaged.bmp", bad);
    const std::optional<Surface> picture = LoadBmp(dir / "damaged.bmp");
    // Damage may leave a readable picture; the test asks only that loading does not crash and that
    // what loads has a size.
    if (picture) {
      EXPECT_GT(picture->Width(), 0);
      EXPECT_GT(picture->Height(), 0);
    }
  }
}

Surface TestPicture(int width, int height) {
  Surface picture(width, height);
  for (int y = 0; y < height; ++y) {
    // Every channel varies with x and y, so shifted, swapped or flipped pixels change the
    // comparison.
    for (int x = 0; x < width; ++x) picture.PSet(x, y, Rgb(x * 37, y * 53, (x ^ y) * 11));
  }
  return picture;
}

TEST(SaveBmp, RoundTripsThroughLoadBmp) {
  TempDir dir;
  for (const int width : {1, 2, 3, 4, 5}) {
    const Surface picture = TestPicture(width, 3);
    ASSERT_TRUE(SaveBmp(picture, dir / "saved.bmp"));
    const std::optional<Surface> loaded = LoadBmp(dir / "saved.bmp");
    ASSERT_TRUE(loaded) << width;
    EXPECT_EQ(loaded->Width(), width);
    EXPECT_EQ(loaded->Pixels(), picture.Pixels()) << width;
  }
  // A write into a missing folder and an empty surface both report failure.
  EXPECT_FALSE(SaveBmp(TestPicture(2, 2), dir / "no-such-folder/x.bmp"));
  EXPECT_FALSE(SaveBmp(Surface(), dir / "empty.bmp"));
}

// ---- PNG checked by an independent reader ----

std::uint32_t BitwiseCrc32(const std::string& bytes) {
  // Standard CRC-32, one bit at a time, independent of any table the writer might use; 0u - (crc &
  // 1) is all ones when the low bit is set, which selects the polynomial.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : bytes) {
    crc ^= static_cast<std::uint8_t>(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Inflates a zlib stream with zlib itself; fails the test on a damaged one.
std::string Inflate(const std::string& zlib) {
  std::string out;
  z_stream stream{};
  EXPECT_EQ(inflateInit(&stream), Z_OK);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zlib.data()));
  stream.avail_in = static_cast<uInt>(zlib.size());
  int status = Z_OK;
  // Each pass inflates into a 4096-byte buffer; the loop stops on the stream's end or on any
  // error, and the check below fails on the latter.
  while (status == Z_OK) {
    char chunk[4096];
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk, sizeof chunk - stream.avail_out);
  }
  EXPECT_EQ(status, Z_STREAM_END);
  EXPECT_EQ(stream.avail_in, 0u) << "bytes after the stream";
  inflateEnd(&stream);
  return out;
}

// The header and the inflated rows of a PNG, its chunks and their CRCs checked on the way.
struct ParsedPng {
  std::string Header;
  std::string Raw;
};

// Chunks are a 4-byte big-endian length, a 4-byte type, the data and a CRC over the type and data,
// so the next chunk starts 12 + length bytes on.
ParsedPng ParsePng(const std::string& png) {
  ParsedPng parsed;
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
  std::vector<std::string> types;
  std::string zlib;
  for (std::size_t pos = 8; pos < png.size();) {
    const std::uint32_t length = Get(png, pos, 4, true);
    const std::string type_and_data = png.substr(pos + 4, 4 + length);
    EXPECT_EQ(Get(png, pos + 8 + length, 4, true), BitwiseCrc32(type_and_data))
        << type_and_data.substr(0, 4);
    types.push_back(type_and_data.substr(0, 4));
    if (types.back() == "IHDR") parsed.Header = type_and_data.substr(4);
    // IDAT data is joined before inflating, since one zlib stream may be split over several
    // chunks.
    if (types.back() == "IDAT") zlib += type_and_data.substr(4);
    pos += 12 + length;
  }
  EXPECT_GE(types.size(), 3u);
  // With fewer than three chunks there is no complete picture, so nothing is inflated.
  if (types.size() < 3) return parsed;
  EXPECT_EQ(types.front(), "IHDR");
  EXPECT_EQ(types.back(), "IEND");
  parsed.Raw = Inflate(zlib);
  return parsed;
}

// Each row a filter byte and the pixels, RGB or RGBA (with alpha, alpha[i] after pixel i).
void ExpectRows(const ParsedPng& png, const Surface& picture,
                const std::vector<std::uint8_t>* alpha) {
  const int w = picture.Width();
  const int h = picture.Height();
  const std::size_t channels = alpha ? 4 : 3;
  ASSERT_EQ(png.Header.size(), 13u);
  EXPECT_EQ(Get(png.Header, 0, 4, true), static_cast<std::uint32_t>(w));
  EXPECT_EQ(Get(png.Header, 4, 4, true), static_cast<std::uint32_t>(h));
  // Bit depth 8, colour type 6 (RGBA) or 2 (RGB), then compression, filter method and interlace
  // all 0.
  EXPECT_EQ(png.Header.substr(8),
            std::string(alpha ? "\x08\x06\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5));
  // One filter byte plus the pixels: 1 + 3 * 300 = 901 bytes for the 300-wide RGB picture.
  const std::size_t rowSize = 1 + channels * static_cast<std::size_t>(w);
  ASSERT_EQ(png.Raw.size(), static_cast<std::size_t>(h) * rowSize);
  for (int y = 0; y < h; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * rowSize;
    // Filter 0 in every row means the raw bytes are the pixel values themselves.
    ASSERT_EQ(png.Raw[row], 0) << "filter None";
    for (int x = 0; x < w; ++x) {
      const std::size_t at = row + 1 + static_cast<std::size_t>(x) * channels;
      const Color c =
          Rgb(static_cast<std::uint8_t>(png.Raw[at]), static_cast<std::uint8_t>(png.Raw[at + 1]),
              static_cast<std::uint8_t>(png.Raw[at + 2]));
      ASSERT_EQ(c, picture.Point(x, y)) << x << "," << y;
      if (alpha) {
        ASSERT_EQ(static_cast<std::uint8_t>(png.Raw[at + 3]),
                  (*alpha)[static_cast<std::size_t>(y * w + x)])
            << x << "," << y;
      }
    }
  }
}

TEST(SavePng, WritesValidChunksAndTheExactPixels) {
  TempDir dir;
  const Surface picture = TestPicture(300, 250);
  ASSERT_TRUE(SavePng(picture, dir / "shot.png"));
  ExpectRows(ParsePng(ReadBytes(dir / "shot.png")), picture, nullptr);
}

TEST(SavePng, WritesTheAlphaOfEachPixel) {
  TempDir dir;
  const Surface picture = TestPicture(48, 48);
  std::vector<std::uint8_t> alpha(48 * 48);
  // i * 7 cast to a byte wraps past 255, so the plane holds many different values.
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(SavePng(picture, alpha, dir / "icon.png"));
  ExpectRows(ParsePng(ReadBytes(dir / "icon.png")), picture, &alpha);
  // An alpha plane of another size is refused.
  alpha.pop_back();
  EXPECT_FALSE(SavePng(picture, alpha, dir / "short.png"));
}

TEST(SavePng, ReportsAFailedWrite) {
  TempDir dir;
  EXPECT_FALSE(SavePng(TestPicture(2, 2), dir / "no-such-folder/x.png"));
  EXPECT_FALSE(SavePng(Surface(), dir / "empty.png"));
}

// ---- PNG reading, from files made here ----

// How a test PNG is made; the defaults give a plain RGB picture.
struct PngRecipe {
  // The recipe fields are set by position in the tests, in this order.
  int colour_type = 2;  // RGB; 6 is RGBA
  int bit_depth = 8;
  int interlace = 0;
  int idat_parts = 1;        // the stream split over this many IDAT chunks
  int filter_of_row_1 = -1;  // else rows take the filters 0..4 in turn
  int rows_stored = -1;      // else all of them
  std::uint32_t crc_error = 0;
  int filter_of_every_row = -1;  // else as filter_of_row_1 says
};

void PutBE(std::string& out, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) out += static_cast<char>(v >> (8 * i));
}

void PutChunk(std::string& png, const std::string& type, const std::string& data,
              std::uint32_t crc_error = 0) {
  PutBE(png, static_cast<std::uint32_t>(data.size()));
  png += type + data;
  // A nonzero crc_error flips CRC bits, damaging the chunk.
  PutBE(png, BitwiseCrc32(type + data) ^ crc_error);
}

// Predicts the value nearest a + b - c among a, b and c; ties go to a first, then to b.
int PaethOf(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// The picture as a PNG whose rows use every filter; alpha, where there is one, is x * 5.
std::string MakePng(const Surface& picture, const PngRecipe& recipe) {
  const std::size_t channels = recipe.colour_type == 6 ? 4 : 3;
  const std::size_t row_size = channels * static_cast<std::size_t>(picture.Width());
  std::string raw;
  std::vector<int> prior(row_size, 0);
  const int rows = recipe.rows_stored < 0 ? picture.Height() : recipe.rows_stored;
  for (int y = 0; y < rows; ++y) {
    std::vector<int> row;
    for (int x = 0; x < picture.Width(); ++x) {
      const Color c = picture.Point(x, y);
      row.insert(row.end(), {RedOf(c), GreenOf(c), BlueOf(c)});
      if (channels == 4) row.push_back((x * 5) & 0xFF);
    }
    // One filter for every row wins, then a chosen filter for row 1; otherwise y % 5 cycles rows
    // through 0 to 4.
    const int filter = recipe.filter_of_every_row >= 0         ? recipe.filter_of_every_row
                       : y == 1 && recipe.filter_of_row_1 >= 0 ? recipe.filter_of_row_1
                                                               : y % 5;
    raw += static_cast<char>(filter);
    for (std::size_t i = 0; i < row_size; ++i) {
      // a is the same channel one pixel left, b the byte above and c the byte above left, each 0
      // beyond the picture; prior is all zeros for the first row.
      const int a = i >= channels ? row[i - channels] : 0;
      const int b = prior[i];
      const int c = i >= channels ? prior[i - channels] : 0;
      // The eight entries keep filter & 7 in range, so filters 5 to 7 encode as 0 and produce the
      // unknown-filter file.
      const int predicted[] = {0, a, b, (a + b) / 2, PaethOf(a, b, c), 0, 0, 0};
      // The difference wraps to a byte through the char cast, as PNG filtering requires.
      raw += static_cast<char>(row[i] - predicted[filter & 7]);
    }
    // The previous row is kept unfiltered, as a decoder rebuilds it.
    prior = row;
  }
  // compressBound gives the largest possible output; the string is cut to the real size
  // afterwards.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string zlib(size, '\0');
  EXPECT_EQ(compress(reinterpret_cast<Bytef*>(zlib.data()), &size,
                     reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size())),
            Z_OK);
  zlib.resize(size);
  std::string header;
  PutBE(header, static_cast<std::uint32_t>(picture.Width()));
  PutBE(header, static_cast<std::uint32_t>(picture.Height()));
  header += {static_cast<char>(recipe.bit_depth), static_cast<char>(recipe.colour_type), 0, 0,
             static_cast<char>(recipe.interlace)};
  std::string png("\x89PNG\r\n\x1A\n", 8);
  PutChunk(png, "IHDR", header);
  // An ancillary tEXt chunk the reader has to skip.
  PutChunk(png, "tEXt", std::string("Comment\0made here", 17));
  // One more than an even share keeps the count at idat_parts at most: 100 bytes in 3 parts give
  // 34, 34 and 32.
  const std::size_t part = zlib.size() / static_cast<std::size_t>(recipe.idat_parts) + 1;
  for (std::size_t at = 0; at < zlib.size(); at += part) {
    PutChunk(png, "IDAT", zlib.substr(at, part), recipe.crc_error);
  }
  PutChunk(png, "IEND", "");
  return png;
}

TEST(LoadFinerPng, ReadsEveryRowFilterWithOrWithoutAlpha) {
  TempDir dir;
  const Surface picture = TestPicture(37, 21);
  for (const int colour_type : {2, 6}) {
    for (const int parts : {1, 3}) {
      // RGB and RGBA, in one IDAT or three; the alpha channel is dropped, so the pixels must equal
      // the picture's.
      WriteBytes(dir / "fine.png", MakePng(picture, {colour_type, 8, 0, parts}));
      const std::optional<Surface> loaded = LoadFinerPng(dir / "fine.png");
      ASSERT_TRUE(loaded) << colour_type << " in " << parts;
      EXPECT_EQ(loaded->Width(), 37);
      EXPECT_EQ(loaded->Pixels(), picture.Pixels()) << colour_type << " in " << parts;
    }
  }
  // What SavePng writes, a picture of the finer size.
  const Surface finer = TestPicture(1280, 960);
  ASSERT_TRUE(SavePng(finer, dir / "saved.png"));
  const std::optional<Surface> loaded = LoadFinerPng(dir / "saved.png");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Pixels(), finer.Pixels());
}

// A picture made for the ties of the Paeth predictor: with a the byte to the left, b the one
// above and c the one above left, red makes |b - c| = |a + b - 2c| < |a - c| at every pixel off
// the first row and column (a wins the tie with c), green |a - c| = |a + b - 2c| < |b - c| (b
// wins it). A reader that breaks either tie the other way reads wrong bytes. (A tie of a with b
// alone changes nothing: it needs a = b.)
Surface PaethTiePicture() {
  Surface picture(8, 10);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // Red steps 6 per column and -12 per row, so a - c = -12, b - c = 6 and a + b - 2c = -6;
      // green steps -10 and 5, giving 5, -10 and -5.
      picture.PSet(x, y, Rgb(150 + 6 * x - 12 * y, 100 - 10 * x + 5 * y, (x * 7 + y * 29) % 256));
    }
  }
  return picture;
}

TEST(LoadFinerPng, ReadsEveryFilterOnRowsWhosePaethPredictionsTie) {
  const Surface picture = PaethTiePicture();
  int ties = 0;
  for (int y = 1; y < picture.Height(); ++y) {
    for (int x = 1; x < picture.Width(); ++x) {
      for (const auto channel : {RedOf, GreenOf}) {
        const int a = channel(picture.Point(x - 1, y));
        const int b = channel(picture.Point(x, y - 1));
        const int c = channel(picture.Point(x - 1, y - 1));
        // pa, pb and pc are the distances of a, b and c from the prediction p = a + b - c, written
        // out.
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        // Counts a red tie that a must win over c and a green tie that b must win over c.
        ties += (pa == pc && pa < pb && a != c) || (pb == pc && pb < pa && b != c);
      }
    }
  }
  // 7 by 9 interior pixels in two channels make 126 ties.
  ASSERT_EQ(ties, 2 * 7 * 9) << "every pixel off the edges, in red and in green";
  TempDir dir;
  for (const int colour_type : {2, 6}) {
    // -1 cycles the filters row by row; 0 to 4 give every row that one filter.
    for (const int filter : {-1, 0, 1, 2, 3, 4}) {
      // Only colour_type is set here; the rest keep their defaults.
      PngRecipe recipe{colour_type};
      recipe.filter_of_every_row = filter;
      WriteBytes(dir / "ties.png", MakePng(picture, recipe));
      const std::optional<Surface> loaded = LoadFinerPng(dir / "ties.png");
      ASSERT_TRUE(loaded) << colour_type << ", filter " << filter;
      EXPECT_EQ(loaded->Pixels(), picture.Pixels()) << colour_type << ", filter " << filter;
    }
  }
}

TEST(LoadFinerPng, RefusesWhatItCannotRead) {
  TempDir dir;
  const Surface picture = TestPicture(12, 8);
  const struct {
    const char* name;
    std::string png;
  } cases[] = {
      {"16 bits a channel", MakePng(picture, {2, 16})},
      {"a palette", MakePng(picture, {3})},
      {"grey", MakePng(picture, {0})},
      {"interlaced", MakePng(picture, {2, 8, 1})},
      {"an unknown filter", MakePng(picture, {2, 8, 0, 1, 5})},
      {"rows missing", MakePng(picture, {2, 8, 0, 1, -1, 7})},
      {"a row too many", MakePng(picture, {2, 8, 0, 1, -1, 9})},
      {"a damaged chunk", MakePng(picture, {2, 8, 0, 1, -1, -1, 0x100})},
      {"more pixels than four screens", MakePng(Surface(1281, 960), {})},
      {"not a PNG", "GIF89a" + MakePng(picture, {}).substr(6)},
  };
  for (const auto& c : cases) {
    WriteBytes(dir / "bad.png", c.png);
    EXPECT_FALSE(LoadFinerPng(dir / "bad.png")) << c.name;
  }
  EXPECT_FALSE(LoadFinerPng(dir / "missing.png"));
  WriteBytes(dir / "large.png", MakePng(Surface(1280, 960), {}));
  EXPECT_TRUE(LoadFinerPng(dir / "large.png")) << "four screens";
}

TEST(LoadFinerPng, RefusesEveryTruncationAndSurvivesDamagedBytes) {
  TempDir dir;
  // A 9 x 7 RGBA picture in two IDAT chunks.
  const std::string good = MakePng(TestPicture(9, 7), {6, 8, 0, 2});
  for (std::size_t length = 0; length < good.size(); ++length) {
    WriteBytes(dir / "cut.png", good.substr(0, length));
    EXPECT_FALSE(LoadFinerPng(dir / "cut.png")) << "cut to " << length;
  }
  // A fixed seed makes the damaged files repeatable; whatever still loads must keep its width of
  // 9.
  std::mt19937 engine(2026);
  for (int round = 0; round < 2000; ++round) {
    std::string bad = good;
    for (int k = 0; k < 3; ++k) bad[engine() % bad.size()] = static_cast<char>(engine() & 0xFF);
    WriteBytes(dir / "damaged.png", bad);
    const std::optional<Surface> picture = LoadFinerPng(dir / "damaged.png");
    if (picture) {
      EXPECT_EQ(picture->Width(), 9);
    }
  }
}

}  // namespace
}  // namespace platform
