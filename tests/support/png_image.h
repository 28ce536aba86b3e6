// Pictures of the tests as PNG files: written with stored (uncompressed) deflate blocks, and read
// back when they were written that way, so that goldens need no image library.
#pragma once
#include <optional>
#include <string>

#include "platform/image.h"

namespace vovida::test {

std::string EncodePng(const platform::Image& img);
// Reads a PNG of 8-bit RGB written by EncodePng; nothing for anything else.
std::optional<platform::Image> DecodePng(const std::string& bytes);
// The golden picture beside the fixtures, compared with a picture; on a difference the picture
// is written into the temporary folder and its path returned in *written.
bool MatchesGoldenPng(const platform::Image& img, const std::string& goldenPath, const std::string& tmpPath,
                      std::string* message);

}  // namespace vovida::test
