// Test helpers that read back the picture files through real programs:
// Ghostscript renders a PostScript file into a PNG image or extracts its
// text, libtiff's tiffinfo describes a TIFF file, and a small PNG decoder
// (zlib's inflate and the five PNG row filters) gives the rendered pixels.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/session.h"

namespace hxtest {

// The standard output of a shell command line (test tools only), and its
// exit status.
inline std::string commandout(const std::string& cmd, int& status) {
  std::string out;
  status = -1;
  if (std::FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    status = ::pclose(p);
  }
  return out;
}

inline bool havetool(const char* name) {
  int st = 0;
  (void)commandout(std::string("command -v ") + name + " >/dev/null 2>&1 && echo y", st);
  return st == 0;
}

// An RGB image, row 0 at the top.
struct Rgbimage {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  bool dark(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const unsigned char* p = &rgb[static_cast<std::size_t>(3 * (y * w + x))];
    return p[0] + p[1] + p[2] < 3 * 128;
  }
  // A dark pixel within r pixels of (x, y).
  bool darknear(int x, int y, int r) const {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (dark(x + dx, y + dy)) return true;
    return false;
  }
};

inline std::uint32_t be32(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// Decodes an 8-bit RGB PNG (colour type 2, no interlace); an empty image
// for anything else.
inline Rgbimage pngread(const std::string& bytes) {
  Rgbimage img;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 8 || bytes.compare(1, 3, "PNG") != 0) return img;
  std::string idat;
  int depth = 0, type = 0;
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint32_t len = be32(b + at);
    const std::string kind = bytes.substr(at + 4, 4);
    if (at + 12 + len > bytes.size()) return Rgbimage{};
    if (kind == "IHDR") {
      img.w = static_cast<int>(be32(b + at + 8));
      img.h = static_cast<int>(be32(b + at + 12));
      depth = b[at + 16];
      type = b[at + 17];
    } else if (kind == "IDAT") {
      idat.append(bytes, at + 8, len);
    }
    at += 12 + len;
  }
  if (depth != 8 || type != 2 || img.w < 1 || img.h < 1) return Rgbimage{};
  const std::size_t stride = static_cast<std::size_t>(3 * img.w);
  std::vector<unsigned char> raw((stride + 1) * static_cast<std::size_t>(img.h));
  uLongf rawlen = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &rawlen, reinterpret_cast<const Bytef*>(idat.data()),
                 static_cast<uLong>(idat.size())) != Z_OK)
    return Rgbimage{};
  img.rgb.assign(stride * static_cast<std::size_t>(img.h), 0);
  for (int y = 0; y < img.h; ++y) {
    const unsigned char filter = raw[static_cast<std::size_t>(y) * (stride + 1)];
    const unsigned char* in = &raw[static_cast<std::size_t>(y) * (stride + 1) + 1];
    unsigned char* out = &img.rgb[static_cast<std::size_t>(y) * stride];
    const unsigned char* up = y > 0 ? out - stride : nullptr;
    for (std::size_t i = 0; i < stride; ++i) {
      const int a = i >= 3 ? out[i - 3] : 0, u = up ? up[i] : 0, c = (i >= 3 && up) ? up[i - 3] : 0;
      int v = in[i];
      if (filter == 1) v += a;
      else if (filter == 2) v += u;
      else if (filter == 3) v += (a + u) / 2;
      else if (filter == 4) {
        const int p = a + u - c, pa = std::abs(p - a), pb = std::abs(p - u), pc = std::abs(p - c);
        v += (pa <= pb && pa <= pc) ? a : (pb <= pc ? u : c);
      }
      out[i] = static_cast<unsigned char>(v & 0xff);
    }
  }
  return img;
}

// Renders a PostScript file with Ghostscript at the given resolution (dots
// an inch), cropped to its bounding box as an EPS reader does.
inline Rgbimage gsrender(const std::string& psfile, const std::string& pngfile, int dpi,
                         int& status) {
  (void)commandout("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r" +
                       std::to_string(dpi) + " -sOutputFile='" + pngfile + "' '" + psfile +
                       "' 2>&1",
                   status);
  return pngread(readfile(pngfile));
}

// The text Ghostscript finds on the page.
inline std::string gstext(const std::string& psfile, int& status) {
  return commandout("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=- '" +
                        psfile + "' 2>&1",
                    status);
}

}  // namespace hxtest
