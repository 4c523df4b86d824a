// PostScript picture files against std::to_chars: 10^6 segments of a
// picture through drawseg (clipping, the preview raster, the path lines of
// the file) into a PostScript picture file, and the same "X Y m" and
// "X Y l" lines formatted with std::to_chars into one buffer written with
// one write, in one run.
//
// The segments look like the edges of a mesh picture: short, with most
// following on from the last one, a few crossing the window's edge.
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/psfile.h"
#include "main/hooks.h"

namespace {

std::uint64_t state = 0x9E3779B97F4A7C15ull;
std::uint64_t next() {  // splitmix64
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

struct Seg {
  double x1, y1, x2, y2;
};

// "X Y op" with X and Y 8 wide, 2 decimals.
char* coord(char* p, double v) {
  char tmp[32];
  const auto r = std::to_chars(tmp, tmp + 32, v, std::chars_format::fixed, 2);
  const long n = r.ptr - tmp;
  for (long k = n; k < 8; ++k) *p++ = ' ';
  for (long k = 0; k < n; ++k) *p++ = tmp[k];
  return p;
}

}  // namespace

int main() {
  hx::hookinit();
  constexpr std::size_t n = 1'000'000;
  std::vector<Seg> segs(n);
  double x = 0.5, y = 0.5;
  for (Seg& s : segs) {
    if (uniform() < 0.2) {
      x = uniform() * 1.1 - 0.05;
      y = uniform() * 1.1 - 0.05;
    }
    const double nx = x + (uniform() - 0.5) * 0.02, ny = y + (uniform() - 0.5) * 0.02;
    s = {x, y, nx, ny};
    x = nx;
    y = ny;
  }
  const std::string dir = "/tmp/hxpsbench";
  (void)std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str());

  int files = 0;
  const double tp = hxbench::seconds([&] {
    const std::string fam = dir + "/p" + std::to_string(files++);
    hx::putfield(hx::graphics::picout.psfamname, 80, fam);
    hx::graphics::picout.psfamlen = static_cast<hx::hxint>(fam.size());
    hx::graphics::picout.psfamseq = 0;
    hx::picopen();
    for (const Seg& s : segs) hx::drawseg(s.x1, s.y1, s.x2, s.y2);
    hx::picclose();
  });

  // The same lines: the clipped segments as the picture file got them.
  std::vector<Seg> clipped;
  clipped.reserve(n);
  for (const Seg& s : segs) {
    double a = s.x1, b = s.y1, c = s.x2, d = s.y2, z1 = 0, z2 = 0;
    hx::hxint out = 0;
    hx::clipseg3(a, b, z1, c, d, z2, 0.005, 0.995, 0.005, 0.995, out);
    if (out == 0) clipped.push_back({a, b, c, d});
  }
  std::vector<char> buf(clipped.size() * 40, 0);
  const double tc = hxbench::seconds([&] {
    char* p = buf.data();
    // The picture file's rules: a move that repeats the pen point is left
    // out, a path is stroked after 100 segments.
    double lx = -1.0, ly = -1.0;
    int count = 0;
    for (const Seg& s : clipped) {
      const double X1 = 576.0 * s.x1 + 18.0, Y1 = 576.0 * s.y1 + 108.0;
      if (X1 != lx || Y1 != ly || count > 104) {
        if (count > 100) {
          for (const char c : std::string_view("stroke\n")) *p++ = c;
          count = 0;
        }
        p = coord(p, X1);
        *p++ = ' ';
        p = coord(p, Y1);
        *p++ = ' ';
        *p++ = 'm';
        *p++ = '\n';
      }
      lx = 576.0 * s.x2 + 18.0;
      ly = 576.0 * s.y2 + 108.0;
      ++count;
      p = coord(p, 576.0 * s.x2 + 18.0);
      *p++ = ' ';
      p = coord(p, 576.0 * s.y2 + 108.0);
      *p++ = ' ';
      *p++ = 'l';
      *p++ = '\n';
    }
    const int fd = ::open((dir + "/plain").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, buf.data(), static_cast<std::size_t>(p - buf.data())) < 0) std::abort();
    ::close(fd);
  });
  // The segment lines of the last picture file are those of the plain
  // buffer: every "l" line, in order.
  std::vector<std::string> lfile, lplain;
  {
    std::string text;
    if (std::FILE* f = std::fopen((dir + "/p" + std::to_string(files - 1) + "001").c_str(), "rb")) {
      char b[65536];
      std::size_t got = 0;
      while ((got = std::fread(b, 1, sizeof b, f)) > 0) text.append(b, got);
      std::fclose(f);
    }
    auto lines = [](std::string_view t, std::vector<std::string>& out) {
      for (std::size_t at = 0; at < t.size();) {
        const std::size_t e = t.find('\n', at);
        const std::string_view l = t.substr(at, e == std::string_view::npos ? t.npos : e - at);
        if (l.size() == 19 && l.back() == 'l') out.emplace_back(l);
        if (e == std::string_view::npos) break;
        at = e + 1;
      }
    };
    lines(text, lfile);
    std::string plain(buf.data(), buf.size());
    lines(plain.substr(0, plain.find('\0')), lplain);
  }
  hxbench::check(lfile.size() == clipped.size(), "the picture file has %zu segment lines for %zu segments",
                 lfile.size(), clipped.size());
  hxbench::check(lfile == lplain, "the picture file's segment lines differ from std::to_chars's");
  std::printf("segments %zu (%zu drawn)\n", n, clipped.size());
  std::printf("drawseg into a PostScript file  %8.3f s\n", tp);
  std::printf("std::to_chars, one write        %8.3f s\n", tc);
  std::printf("speed ratio (to_chars time / drawseg time) %.2f\n", tc / tp);
  (void)std::system(("rm -rf " + dir).c_str());
  return hxbench::answerstatus();
}
