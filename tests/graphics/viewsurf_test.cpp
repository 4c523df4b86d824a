// The merge phase's view picture with a block-boundary interface and the
// axis triad, into a 64 x 64 colour image: the interface filled and lined,
// the triad in its three colours, both in the raster and in "hximage.ps"
// as Ghostscript renders it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/viewmerge.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "part/bbstore.h"
#include "tests/support/imagelayer.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace viewsurftest {

using namespace hx;

using hxtest::palettecolour;

// Interface 1 as a 3 x 3 grid over the model square (-0.2..0.2)^2 at z 0.
void interface() {
  const hxint h = 10, n = 9;
  waensure(wa::surfaces, h + 3 * n);
  for (hxint k = 0; k < n; ++k) {
    wasetreal(wa::surfaces, h + 1 + k, -0.2 + 0.2 * static_cast<double>(k % 3));
    wasetreal(wa::surfaces, h + 1 + n + k, -0.2 + 0.2 * static_cast<double>(k / 3));
    wasetreal(wa::surfaces, h + 1 + 2 * n + k, 0.0);
  }
  waensure(wa::bbifint, 12);
  const std::int64_t info[5] = {1, 1, 3, 3, h};
  for (int w = 0; w < 5; ++w) wasetint(wa::bbifint, w + 1, info[w]);
  bbraisehighest(1);
}

// The distinct colours of a binary PPM file (comment lines in its header).
std::set<std::uint32_t> ppmcolours(const std::string& path) {
  std::set<std::uint32_t> out;
  const std::string b = hxtest::readfile(path);
  std::size_t at = 0;
  auto token = [&]() {
    for (;;) {
      while (at < b.size() && std::isspace(static_cast<unsigned char>(b[at])) != 0) ++at;
      if (at < b.size() && b[at] == '#') {
        while (at < b.size() && b[at] != '\n') ++at;
        continue;
      }
      break;
    }
    const std::size_t s = at;
    while (at < b.size() && std::isspace(static_cast<unsigned char>(b[at])) == 0) ++at;
    return b.substr(s, at - s);
  };
  if (token() != "P6") return out;
  const long w = std::atol(token().c_str()), h = std::atol(token().c_str());
  (void)token();
  ++at;
  if (w <= 0 || h <= 0 || b.size() < at + static_cast<std::size_t>(3 * w * h)) return out;
  for (std::size_t k = at; k + 2 < b.size(); k += 3)
    out.insert(static_cast<std::uint32_t>(static_cast<unsigned char>(b[k])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[k + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[k + 2])) << 16);
  return out;
}

TEST(Viewsurf, AnInterfaceAndTheTriadAppearInTheRasterAndTheImage) {
  hxtest::Session s;
  const std::string here = std::filesystem::current_path();
  ASSERT_EQ(chdir(s.dir.c_str()), 0);
  hxtest::palettelayer(64);
  hxtest::mergedscene({{0.9, 0.9, 0.0, 1, 0.9, 0.9, 0.1}});
  displistclear();
  interface();
  // A parallel view of unit scale: model x, y are window x, y.
  const Viewstate was = viewstate;
  graphics::viewstate.angle = 0.0, graphics::viewstate.scale = 1.0;
  settriadsw(1);
  (void)viewgridflag(1);
  s.run("", [] { viewmerge(1); });
  hxint lines = 0, fill = 0, axes[3] = {0, 0, 0};
  const hxint axiscolour[3] = {49, 21, 2};
  for (const std::uint32_t w : viewpic.r.pixels) {
    if (w == palettecolour(63)) ++lines;
    else if (w != 0xffffffffu && (w & 0xff0000u) != 0x800000u) ++fill;
    for (int k = 0; k < 3; ++k) axes[k] += w == palettecolour(axiscolour[k]) ? 1 : 0;
  }
  EXPECT_GT(lines, 20);
  EXPECT_GT(fill, 100);
  // Seen from above, the z axis is the one pixel at the triad's origin.
  EXPECT_GE(axes[0], 4);
  EXPECT_GE(axes[1], 4);
  EXPECT_EQ(axes[2], 1);
  EXPECT_EQ(s.out.find("triad"), std::string::npos) << s.out;
  EXPECT_EQ(s.out.find("block boundaries"), std::string::npos) << s.out;
  // The image as Ghostscript draws it holds the same colours.
  ASSERT_TRUE(hxtest::fileexists(s.path("hximage.ps")));
  const std::string cmd = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=ppmraw -r144 -sOutputFile=" + s.path("out.ppm") +
                          " " + s.path("hximage.ps") + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::set<std::uint32_t> seen = ppmcolours(s.path("out.ppm"));
  EXPECT_TRUE(seen.count(palettecolour(63)) == 1);
  for (const hxint c : axiscolour) EXPECT_TRUE(seen.count(palettecolour(c)) == 1) << c;
  settriadsw(0);
  graphics::viewstate = was;
  setxpicture(Xpicture{});
  setcolorinfohook(nullptr);
  ASSERT_EQ(chdir(here.c_str()), 0);
}

}  // namespace viewsurftest
