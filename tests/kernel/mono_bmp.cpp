/*
 * Encodes a surface as an uncompressed 1-bit BMP: a two-entry palette header, then every pixel row
 * packed into bits. The whole file is built in memory and written in one call, so the result
 * reports only whether the stream is still good after that write.
 */
#include "mono_bmp.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace kernel_test {

namespace {

// Appends the low `bytes` bytes of value least significant first, the byte order of every BMP
// header field.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

bool SaveMonochromeBmp(const platform::Surface& picture, const std::string& path) {
  const int width = picture.Width();
  const int height = picture.Height();
  // Rows are padded to a multiple of 4 bytes; a width of 385 gives (385 + 31) / 32 * 4 = 52 bytes.
  const int row_bytes = (width + 31) / 32 * 4;
  // A 14-byte file header, a 40-byte info header, then two 4-byte palette entries.
  const std::uint32_t header_bytes = 14 + 40 + 8;
  const std::uint32_t image_bytes = static_cast<std::uint32_t>(row_bytes * height);
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put(out, header_bytes + image_bytes, 4);
  Put(out, 0, 4);
  Put(out, header_bytes, 4);
  Put(out, 40, 4);
  Put(out, static_cast<std::uint32_t>(width), 4);
  Put(out, static_cast<std::uint32_t>(height), 4);
  Put(out, 1, 2);  // planes
  Put(out, 1, 2);  // bits per pixel
  Put(out, 0, 4);  // no compression
  Put(out, image_bytes, 4);
  // The resolution fields, in pixels per metre.
  Put(out, 3780, 4);
  Put(out, 3780, 4);
  // Two palette colours used, both important.
  Put(out, 2, 4);
  Put(out, 2, 4);
  Put(out, 0x00000000, 4);  // palette: 0 black
  Put(out, 0x00FFFFFF, 4);  //          1 white
  // A positive height stores the rows bottom-up, so the last surface row is written first.
  for (int y = height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(row_bytes), 0);
    for (int x = 0; x < width; ++x) {
      // A row starts zeroed, so every non-white pixel keeps palette index 0; the leftmost pixel is
      // the high bit of its byte.
      if (picture.Point(x, y) == platform::kWhite) {
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace kernel_test
