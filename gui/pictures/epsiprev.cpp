// The hex form of the preview: see epsiprev.h.
#include "gui/pictures/epsiprev.h"

#include <string>

#include "core/ossvc.h"

namespace hx {

hxint epsprevsize(char, hxint w, hxint h, hxint depth) {
  // The added 2 covers the percent sign and the newline: w = 10, depth 1 and h = 3 give (2 * 2 +
  // 2) * 3 = 18.
  return (2 * ((w * depth + 7) / 8) + 2) * h;
}

hxint epsprevrows(hxint fd, const std::uint32_t* raster, hxint w, hxint h, hxint ppw) {
  static constexpr char hex[] = "0123456789abcdef";
  const hxint rowwords = (w + ppw - 1) / ppw;
  const hxint rowbytes = (w + 7) / 8;
  std::string out;
  out.reserve(static_cast<std::size_t>((2 * rowbytes + 2) * h));
  for (hxint r = 0; r < h; ++r) {
    out += '%';
    for (hxint b = 0; b < rowbytes; ++b) {
      const std::uint32_t word = raster[r * rowwords + b / 4];
      // Byte 0 of a word is shifted by 24 and byte 3 by 0, so the digits do not depend on the
      // machine's byte order.
      const unsigned v = word >> (8 * (3 - b % 4)) & 0xffu;
      out += hex[v >> 4];
      out += hex[v & 15];
    }
    out += '\n';
  }
  return fdwrite(fd, out.data(), static_cast<hxint>(out.size())) == 0 ? 0 : 1;
}

}  // namespace hx
