// Pictures compiled into the program (the tool-bar's SVG icons) and the PNG icons of Qt's resources
// that the style gives the first window are rendered while the program is built, by Qt's own image
// readers; the backend takes the pixels from there instead of reading the picture again at run time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vovida::platform::qt {

struct PrerenderedPicture {
  const unsigned char* source;  // the bytes of the picture file
  std::size_t sourceSize;
  int width;
  int height;
  int format;                   // the QImage format the reader gave, 32 bits per pixel
  const std::uint32_t* pixels;  // row by row, width * height
};

// The pictures rendered at build time, ending with a null pointer.
extern const PrerenderedPicture* const kPrerenderedPictures[];

// The picture rendered from exactly these bytes, or nullptr when they are not among them.
const PrerenderedPicture* FindPrerenderedPicture(std::string_view bytes);

}  // namespace vovida::platform::qt
