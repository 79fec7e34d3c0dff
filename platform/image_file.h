#pragma once
// Picture files: BMP and PNG in (the media), BMP and PNG out (the media generator, screenshots).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace platform {

// Reads an uncompressed BMP of 1, 4, 8, 24 or 32 bits per pixel. No value when the file is
// missing, truncated, not such a BMP, or holds more pixels than the 640 x 480 screen.
std::optional<Surface> LoadBmp(const std::string& path);
// Whether LoadBmp would read the picture, from its headers and size alone: the file opens, is
// such a BMP and is long enough to hold all its pixels.
bool BmpReadable(const std::string& path);
// Reads a PNG of 8-bit RGB or RGBA (alpha is left out), not interlaced, of at most four times the
// screen's pixels: a picture drawn at twice the size of one on the screen. No value when the file
// is missing, damaged or not such a PNG.
std::optional<Surface> LoadFinerPng(const std::string& path);
// Writes a 24-bit BMP.
bool SaveBmp(const Surface& picture, const std::string& path);
// Writes an RGB PNG, compressed.
bool SavePng(const Surface& picture, const std::string& path);
// Writes an RGBA PNG: alpha holds a byte per pixel, row by row (0 transparent, 255 opaque).
bool SavePng(const Surface& picture, const std::vector<std::uint8_t>& alpha,
             const std::string& path);

}  // namespace platform
