#include "platform/image_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include <zlib.h>

namespace platform {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Media pictures are a few hundred kilobytes; anything far larger is not one of them.
constexpr std::uintmax_t kMaxFileSize = 64u << 20;
constexpr std::int64_t kMaxSide = 8192;
// No picture the program shows holds more pixels than its 640 x 480 screen (a strip of button
// frames is wide but low), nor its finer copy more than four times that; a larger one is refused
// before its pixels are read.
constexpr std::int64_t kMaxPixels = 640 * 480;
constexpr std::int64_t kMaxFinerPixels = 4 * kMaxPixels;

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  return !file.fail();
}

// Little-endian reads; callers check the bounds first.
std::uint32_t U16(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}
std::uint32_t U32(const Bytes& b, std::size_t at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}
std::int32_t I32(const Bytes& b, std::size_t at) {
  return static_cast<std::int32_t>(U32(b, at));
}

void PutLE(Bytes& out, std::uint32_t value, int byte_count) {
  for (int i = 0; i < byte_count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void PutBE32(Bytes& out, std::uint32_t value) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// ---- BMP reading ----

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
// The headers, masks and palette of any supported BMP lie within its first bytes.
constexpr std::size_t kLargestHeadSize = kFileHeaderSize + 124 + 256 * 4;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

// One colour channel of a 32-bit pixel described by a bit mask, widened to 8 bits.
struct Channel {
  std::uint32_t mask = 0;
  int Extract(std::uint32_t pixel) const {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const std::uint32_t value = (pixel & mask) >> shift;
    if (bits >= 8) return static_cast<int>(value >> (bits - 8));
    return static_cast<int>(value * 255u / ((1u << bits) - 1u));
  }
};

struct BmpLayout {
  std::int64_t width = 0;
  std::int64_t height = 0;  // always positive here
  bool top_down = false;
  int bits_per_pixel = 0;
  std::size_t row_stride = 0;
  std::size_t pixel_offset = 0;
  std::vector<Color> palette;
  std::array<Channel, 3> channels{};  // red, green, blue of 32-bit pixels
};

bool SupportedHeaderSize(std::uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool SupportedDepth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// Reads the masks of a 32-bit picture. They lie in the larger headers, or right after a plain one.
bool ReadChannels(const Bytes& file, std::uint32_t header_size, std::uint32_t compression,
                  BmpLayout& layout) {
  if (compression == kUncompressed) {
    layout.channels = {Channel{0x00FF0000}, Channel{0x0000FF00}, Channel{0x000000FF}};
    return true;
  }
  const std::size_t at = kFileHeaderSize + kInfoHeaderSize;
  if (header_size == kInfoHeaderSize && at + 12 > file.size()) return false;
  layout.channels = {Channel{U32(file, at)}, Channel{U32(file, at + 4)},
                     Channel{U32(file, at + 8)}};
  return true;
}

bool ReadPalette(const Bytes& file, std::uint32_t header_size, BmpLayout& layout) {
  const std::size_t largest = std::size_t{1} << layout.bits_per_pixel;
  const std::uint32_t used = U32(file, kFileHeaderSize + 32);
  const std::size_t count = used == 0 ? largest : used;
  if (count > largest) return false;
  const std::size_t start = kFileHeaderSize + header_size;
  if (start + count * 4 > file.size()) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = start + i * 4;
    layout.palette.push_back(Rgb(file[at + 2], file[at + 1], file[at]));
  }
  return true;
}

// file holds the first kLargestHeadSize bytes (or all of a shorter file) of file_size bytes.
std::optional<BmpLayout> ReadLayout(const Bytes& file, std::uintmax_t file_size,
                                    std::int64_t max_pixels) {
  if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M') {
    return std::nullopt;
  }
  const std::uint32_t header_size = U32(file, 14);
  if (!SupportedHeaderSize(header_size) || kFileHeaderSize + header_size > file.size()) {
    return std::nullopt;
  }
  BmpLayout layout;
  layout.width = I32(file, 18);
  const std::int64_t height = I32(file, 22);
  layout.top_down = height < 0;
  layout.height = height < 0 ? -height : height;
  layout.bits_per_pixel = static_cast<int>(U16(file, 28));
  const std::uint32_t compression = U32(file, 30);
  if (layout.width < 1 || layout.width > kMaxSide || layout.height < 1 ||
      layout.height > kMaxSide || layout.width * layout.height > max_pixels || U16(file, 26) != 1 ||
      !SupportedDepth(layout.bits_per_pixel)) {
    return std::nullopt;
  }
  const bool masked = compression == kBitFields && layout.bits_per_pixel == 32;
  if (compression != kUncompressed && !masked) return std::nullopt;
  if (layout.bits_per_pixel == 32 && !ReadChannels(file, header_size, compression, layout)) {
    return std::nullopt;
  }
  if (layout.bits_per_pixel <= 8 && !ReadPalette(file, header_size, layout)) return std::nullopt;

  layout.row_stride =
      static_cast<std::size_t>((layout.width * layout.bits_per_pixel + 31) / 32 * 4);
  layout.pixel_offset = U32(file, 10);
  const auto data_size = layout.row_stride * static_cast<std::size_t>(layout.height);
  if (layout.pixel_offset > file_size || data_size > file_size - layout.pixel_offset) {
    return std::nullopt;
  }
  return layout;
}

// Pixel x of one stored row.
Color PixelAt(const Bytes& row, const BmpLayout& layout, std::size_t x) {
  const int bits = layout.bits_per_pixel;
  if (bits <= 8) {
    const std::size_t bit = x * static_cast<std::size_t>(bits);
    const unsigned byte = row[bit / 8];
    const unsigned index = (byte >> (8 - bits - static_cast<int>(bit % 8))) & ((1u << bits) - 1u);
    // An index past a short palette is not a colour of the picture; black keeps it visible.
    return index < layout.palette.size() ? layout.palette[index] : kBlack;
  }
  const std::size_t at = x * static_cast<std::size_t>(bits / 8);
  if (bits == 24) return Rgb(row[at + 2], row[at + 1], row[at]);
  const std::uint32_t pixel = U32(row, at);
  return Rgb(layout.channels[0].Extract(pixel), layout.channels[1].Extract(pixel),
             layout.channels[2].Extract(pixel));
}

// ---- PNG writing ----

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) crc = kTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void PutChunk(Bytes& png, std::string_view type, const Bytes& data) {
  PutBE32(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t crc_start = png.size();
  png.insert(png.end(), type.begin(), type.end());
  png.insert(png.end(), data.begin(), data.end());
  PutBE32(png, Crc32(png.data() + crc_start, png.size() - crc_start));
}

// The rows as a zlib stream, compressed as well as zlib can.
Bytes Deflated(const Bytes& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    return {};
  }
  out.resize(size);
  return out;
}

// Opens a picture file at its start; its size, or no value when it is missing or far larger
// than any picture.
std::optional<std::uintmax_t> OpenPictureFile(std::ifstream& file, const std::string& path) {
  file.open(path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  const std::streamoff size = file.tellg();
  if (size < 0 || static_cast<std::uintmax_t>(size) > kMaxFileSize) return std::nullopt;
  file.seekg(0);
  return static_cast<std::uintmax_t>(size);
}

// The layout of the BMP at path, read from its headers; file is left open after them.
std::optional<BmpLayout> OpenBmp(std::ifstream& file, const std::string& path,
                                 std::int64_t max_pixels) {
  const std::optional<std::uintmax_t> file_size = OpenPictureFile(file, path);
  if (!file_size) return std::nullopt;
  Bytes head(static_cast<std::size_t>(std::min<std::uintmax_t>(*file_size, kLargestHeadSize)));
  if (!file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) {
    return std::nullopt;
  }
  return ReadLayout(head, *file_size, max_pixels);
}

// The pixels are read a row at a time: a picture costs its surface and one row, not a copy of
// the whole file as well.
std::optional<Surface> ReadBmp(const std::string& path, std::int64_t max_pixels) {
  std::ifstream file;
  const std::optional<BmpLayout> layout = OpenBmp(file, path, max_pixels);
  if (!layout) return std::nullopt;
  const int width = static_cast<int>(layout->width);
  const int height = static_cast<int>(layout->height);
  std::vector<Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  Bytes row(layout->row_stride);
  file.seekg(static_cast<std::streamoff>(layout->pixel_offset));
  for (int stored_row = 0; stored_row < height; ++stored_row) {
    if (!file.read(reinterpret_cast<char*>(row.data()), static_cast<std::streamsize>(row.size()))) {
      return std::nullopt;
    }
    const int y = layout->top_down ? stored_row : height - 1 - stored_row;
    Color* out = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    if (layout->bits_per_pixel == 24) {
      for (int x = 0; x < width; ++x) {
        const std::size_t at = static_cast<std::size_t>(x) * 3;
        out[x] = Rgb(row[at + 2], row[at + 1], row[at]);
      }
      continue;
    }
    for (int x = 0; x < width; ++x) out[x] = PixelAt(row, *layout, static_cast<std::size_t>(x));
  }
  return Surface::FromPixels(width, height, std::move(pixels));
}

// ---- PNG reading ----

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BE32(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
         static_cast<std::uint32_t>(b[at + 2]) << 8 | static_cast<std::uint32_t>(b[at + 3]);
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes a row's filter in place; prior is the row above, already unfiltered (zeros for the
// first). False for an unknown filter.
bool Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t size,
              std::size_t channels) {
  const auto left = [&](std::size_t i) { return i >= channels ? row[i - channels] : 0; };
  switch (filter) {
    case 0:
      return true;
    case 1:
      for (std::size_t i = channels; i < size; ++i) row[i] += row[i - channels];
      return true;
    case 2:
      for (std::size_t i = 0; i < size; ++i) row[i] += prior[i];
      return true;
    case 3:
      for (std::size_t i = 0; i < size; ++i) row[i] += (left(i) + prior[i]) / 2;
      return true;
    case 4:
      for (std::size_t i = 0; i < size; ++i) {
        row[i] += Paeth(left(i), prior[i], i >= channels ? prior[i - channels] : 0);
      }
      return true;
    default:
      return false;
  }
}

// The picture's rows inflated one at a time from its IDAT chunks, so that a picture costs its
// pixels and two rows, not its whole inflated stream as well.
class RowInflater {
 public:
  using Chunks = std::vector<std::pair<std::size_t, std::size_t>>;  // where each IDAT's data lies
  RowInflater(const Bytes& file, const Chunks& idat) : file_(file), idat_(idat) {
    started_ = inflateInit(&stream_) == Z_OK;
    ok_ = started_;
  }
  ~RowInflater() {
    if (started_) inflateEnd(&stream_);
  }
  RowInflater(const RowInflater&) = delete;
  RowInflater& operator=(const RowInflater&) = delete;

  // Fills all of out; false when the stream is damaged or ends before.
  bool Next(std::uint8_t* out, std::size_t size) {
    stream_.next_out = out;
    stream_.avail_out = static_cast<uInt>(size);
    while (ok_ && stream_.avail_out > 0) {
      if (ended_) return false;
      Feed();
      const int status = inflate(&stream_, Z_NO_FLUSH);
      ended_ = status == Z_STREAM_END;
      if (status != Z_OK && !ended_) ok_ = false;
    }
    return ok_;
  }
  // True when the stream ends right after the rows read.
  bool AtEnd() {
    std::uint8_t extra = 0;
    while (ok_ && !ended_) {
      stream_.next_out = &extra;
      stream_.avail_out = 1;
      Feed();
      const int status = inflate(&stream_, Z_NO_FLUSH);
      ended_ = status == Z_STREAM_END;
      if ((status != Z_OK && !ended_) || stream_.avail_out == 0) ok_ = false;
    }
    return ok_;
  }

 private:
  // Gives the stream the next chunk that holds data once it has used the last, if any is left;
  // zlib tells a stream that needs more than there is.
  void Feed() {
    while (stream_.avail_in == 0 && next_ < idat_.size()) {
      const auto [at, length] = idat_[next_++];
      stream_.next_in = const_cast<Bytef*>(file_.data() + at);
      stream_.avail_in = static_cast<uInt>(length);
    }
  }

  const Bytes& file_;
  const Chunks& idat_;
  std::size_t next_ = 0;
  z_stream stream_{};
  bool started_ = false;  // the stream holds zlib's memory until its end
  bool ok_ = false;
  bool ended_ = false;
};

std::optional<Surface> ReadPng(const std::string& path, std::int64_t max_pixels) {
  std::ifstream in;
  const std::optional<std::uintmax_t> size = OpenPictureFile(in, path);
  if (!size) return std::nullopt;
  Bytes file(static_cast<std::size_t>(*size));
  if (!in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()))) {
    return std::nullopt;
  }
  if (file.size() < 8 || !std::equal(kPngSignature.begin(), kPngSignature.end(), file.begin())) {
    return std::nullopt;
  }
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::size_t channels = 0;
  RowInflater::Chunks idat;
  bool ended = false;
  for (std::size_t pos = 8; !ended;) {
    if (file.size() - pos < 12) return std::nullopt;
    const std::size_t length = BE32(file, pos);
    if (length > file.size() - pos - 12) return std::nullopt;
    const std::string_view type(reinterpret_cast<const char*>(&file[pos + 4]), 4);
    const std::size_t data = pos + 8;
    if (Crc32(&file[pos + 4], length + 4) != BE32(file, data + length)) return std::nullopt;
    if (pos == 8) {
      // The header comes first: 8 bits a channel, RGB or RGBA, no interlace.
      if (type != "IHDR" || length != 13) return std::nullopt;
      width = BE32(file, data);
      height = BE32(file, data + 4);
      const std::uint8_t colour_type = file[data + 9];
      if (file[data + 8] != 8 || (colour_type != 2 && colour_type != 6) || file[data + 10] != 0 ||
          file[data + 11] != 0 || file[data + 12] != 0) {
        return std::nullopt;
      }
      channels = colour_type == 6 ? 4 : 3;
      if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
          static_cast<std::int64_t>(width) * height > max_pixels) {
        return std::nullopt;
      }
    } else if (type == "IDAT") {
      idat.emplace_back(data, length);
    } else {
      ended = type == "IEND";
    }
    pos = data + length + 4;
  }
  const std::size_t row_size = channels * width;
  RowInflater rows(file, idat);
  std::vector<Color> pixels(static_cast<std::size_t>(width) * height);
  Bytes prior(1 + row_size, 0);
  Bytes row(1 + row_size);
  for (std::size_t y = 0; y < height; ++y) {
    if (!rows.Next(row.data(), row.size())) return std::nullopt;
    if (!Unfilter(row[0], row.data() + 1, prior.data() + 1, row_size, channels)) {
      return std::nullopt;
    }
    Color* out = pixels.data() + y * width;
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint8_t* p = row.data() + 1 + x * channels;
      out[x] = Rgb(p[0], p[1], p[2]);
    }
    std::swap(row, prior);
  }
  if (!rows.AtEnd()) return std::nullopt;
  return Surface::FromPixels(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

}  // namespace

std::optional<Surface> LoadBmp(const std::string& path) {
  return ReadBmp(path, kMaxPixels);
}

bool BmpReadable(const std::string& path) {
  std::ifstream file;
  return OpenBmp(file, path, kMaxPixels).has_value();
}

std::optional<Surface> LoadFinerPng(const std::string& path) {
  return ReadPng(path, kMaxFinerPixels);
}

bool SaveBmp(const Surface& picture, const std::string& path) {
  if (picture.Empty()) return false;
  const auto width = static_cast<std::uint32_t>(picture.Width());
  const auto height = static_cast<std::uint32_t>(picture.Height());
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t data_offset = kFileHeaderSize + kInfoHeaderSize;
  Bytes bmp = {'B', 'M'};
  PutLE(bmp, data_offset + stride * height, 4);
  PutLE(bmp, 0, 4);  // reserved
  PutLE(bmp, data_offset, 4);
  PutLE(bmp, kInfoHeaderSize, 4);
  PutLE(bmp, width, 4);
  PutLE(bmp, height, 4);  // positive: rows stored bottom-up
  PutLE(bmp, 1, 2);       // planes
  PutLE(bmp, 24, 2);
  PutLE(bmp, kUncompressed, 4);
  PutLE(bmp, stride * height, 4);
  PutLE(bmp, 3780, 4);  // 96 dots per inch, in dots per metre
  PutLE(bmp, 3780, 4);
  PutLE(bmp, 0, 4);  // colours used
  PutLE(bmp, 0, 4);  // important colours
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Color c = picture.Point(x, y);
      bmp.insert(bmp.end(),
                 {static_cast<std::uint8_t>(BlueOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                  static_cast<std::uint8_t>(RedOf(c))});
    }
    bmp.resize(bmp.size() + (stride - width * 3), 0);
  }
  return WriteFile(path, bmp);
}

namespace {

// The picture as PNG rows, RGB or with an alpha byte after each pixel.
bool WritePng(const Surface& picture, const std::vector<std::uint8_t>* alpha,
              const std::string& path) {
  const std::size_t pixels =
      static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
  if (picture.Empty() || (alpha != nullptr && alpha->size() != pixels)) return false;
  const std::uint8_t channels = alpha != nullptr ? 4 : 3;
  Bytes header;
  PutBE32(header, static_cast<std::uint32_t>(picture.Width()));
  PutBE32(header, static_cast<std::uint32_t>(picture.Height()));
  // 8 bits a channel, RGB (2) or RGBA (6), deflate, no filter, no interlace.
  header.insert(header.end(), {8, static_cast<std::uint8_t>(alpha != nullptr ? 6 : 2), 0, 0, 0});
  Bytes raw;
  raw.reserve(static_cast<std::size_t>(picture.Height()) *
              (1 + channels * static_cast<std::size_t>(picture.Width())));
  std::size_t at = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    raw.push_back(0);  // filter type None
    for (int x = 0; x < picture.Width(); ++x, ++at) {
      const Color c = picture.Point(x, y);
      raw.insert(raw.end(),
                 {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                  static_cast<std::uint8_t>(BlueOf(c))});
      if (alpha != nullptr) raw.push_back((*alpha)[at]);
    }
  }
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  const Bytes compressed = Deflated(raw);
  if (compressed.empty()) return false;
  PutChunk(png, "IDAT", compressed);
  PutChunk(png, "IEND", {});
  return WriteFile(path, png);
}

}  // namespace

bool SavePng(const Surface& picture, const std::string& path) {
  return WritePng(picture, nullptr, path);
}

bool SavePng(const Surface& picture, const std::vector<std::uint8_t>& alpha,
             const std::string& path) {
  return WritePng(picture, &alpha, path);
}

}  // namespace platform
