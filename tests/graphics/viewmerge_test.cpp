// The merge phase's view picture without a server, into a 64 x 64 colour
// image: one face drawn when it turns toward the viewer (and from behind
// after "backplan off"), outlined only with grid lines, the triad's corner
// reserved, "hximage.ps" written and the window's size in the header 0
// after it, a link at that name refused with the message.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/viewmerge.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/wireframe/drawset.h"
#include "part/meshcounts.h"
#include "tests/support/imagelayer.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace viewmergetest {

using namespace hx;

constexpr hxint side = 64;

// The square (0.3..0.7)^2 of window units at depth 0.1 as one 3D face, its
// corners in the given order.
void square(const std::array<std::int64_t, 4>& order) {
  const double x[4] = {0.3, 0.7, 0.7, 0.3}, y[4] = {0.3, 0.3, 0.7, 0.7};
  std::vector<hxtest::Scenenode> nodes;
  for (int k = 0; k < 4; ++k) nodes.push_back({x[k], y[k], 0.0, k + 1, x[k], y[k], 0.1});
  hxtest::mergedscene(nodes);
  waensure(wa::extpoly, 6);
  for (int k = 0; k < 4; ++k) wasetint(wa::extpoly, k + 1, order[static_cast<std::size_t>(k)]);
  wasetint(wa::extpoly, 5, 1 | std::int64_t{1} << 28);
  wasetint(wa::extpoly, 6, 1);
  setdrawpolys(1, 1, 1, 0, 0, 0);
  displistclear();
}

// The X layer of the image and no text window: texts and the character
// size go nowhere a test before left them.
void imageonly() {
  setxpicture(hxtest::imagelayer(side, 2));
  setcolorinfohook(hxtest::imagecolours);
  setdrawtexthook([](double, double, std::string_view, hxint) {});
  setcharsizehook([](double& w, double& h) { w = 0.01, h = 0.02; });
  vpdefine(0.0, 1.0, 0.0, 1.0, 1, 9);
}

struct Counts {
  hxint face = 0, outline = 0;
};
Counts count() {
  Counts c;
  for (const std::uint32_t w : viewpic.r.pixels) {
    if (w == 0x696969u) ++c.outline;
    else if (w != 0xffffffffu) ++c.face;
  }
  return c;
}

struct Viewcase {
  std::array<std::int64_t, 4> order;
  hxint backplane, grid;
  bool face, outline;
};

TEST(Viewmerge, OneFaceByTurnBackplaneAndGridLines) {
  const Viewcase cases[] = {
      {{1, 2, 3, 4}, 0, 1, true, true},   // toward the viewer
      {{1, 4, 3, 2}, 0, 1, false, false},  // from behind: removed
      {{1, 4, 3, 2}, 1, 1, true, true},   // "backplan off": kept
      {{1, 2, 3, 4}, 0, 0, true, false},  // no grid lines: no outline
  };
  for (const Viewcase& k : cases) {
    hxtest::Session s;
    const std::string here = std::filesystem::current_path();
    ASSERT_EQ(chdir(s.dir.c_str()), 0);
    imageonly();
    square(k.order);
    graphics::grafpar.backplane = k.backplane;
    (void)viewgridflag(k.grid);
    s.run("", [] { viewmerge(1); });
    const Counts c = count();
    EXPECT_EQ(c.face > 100, k.face) << c.face;
    EXPECT_EQ(c.outline > 20, k.outline) << c.outline;
    // The image file, and the header's window size 0 after it.
    EXPECT_TRUE(hxtest::fileexists(s.path("hximage.ps")));
    EXPECT_EQ(hxtest::readfile(s.path("hximage.ps")).rfind("%!PS-Adobe-2.0 EPSF-2.0\n", 0), 0u);
    EXPECT_EQ(viewpic.winw, 0);
    EXPECT_EQ(viewpic.orient, 1);
    // The triad's corner kept free at the reserved depth.
    EXPECT_EQ(viewpic.r.depth[viewpic.r.at(1, side - 2)], viewreserved);
    EXPECT_NE(viewpic.r.depth[viewpic.r.at(side / 2, side / 2)], viewreserved);
    setxpicture(Xpicture{});
    setcolorinfohook(nullptr);
    ASSERT_EQ(chdir(here.c_str()), 0);
  }
}

TEST(Viewmerge, ALinkAtTheImageNameIsNotFollowed) {
  hxtest::Session s;
  const std::string here = std::filesystem::current_path();
  ASSERT_EQ(chdir(s.dir.c_str()), 0);
  hxtest::writefile(s.path("kept"), "kept\n");
  ASSERT_EQ(symlink("kept", s.path("hximage.ps").c_str()), 0);
  imageonly();
  square({1, 2, 3, 4});
  s.run("", [] { viewmerge(1); });
  EXPECT_EQ(hxtest::readfile(s.path("kept")), "kept\n");
  EXPECT_NE(s.out.find("I/O Error - Cannot open postscript file :"), std::string::npos) << s.out;
  EXPECT_NE(s.out.find("hximage.ps"), std::string::npos) << s.out;
  setxpicture(Xpicture{});
  setcolorinfohook(nullptr);
  ASSERT_EQ(chdir(here.c_str()), 0);
}

// The display list's entries add to the view picture's depth range as to
// the display picture's: a located shell whose node lies far in front of
// the face gives the depths a smaller scale; no warning names the entry.
TEST(Viewmerge, ALocatedShellWidensTheDepthRange) {
  hxtest::Session s;
  const std::string here = std::filesystem::current_path();
  ASSERT_EQ(chdir(s.dir.c_str()), 0);
  imageonly();
  (void)viewgridflag(1);
  double scale[2] = {0.0, 0.0};
  for (int k = 0; k < 2; ++k) {
    square({1, 2, 3, 4});
    // The face's depths 0.1 to 0.3; node 5 of the shell at 0.9.
    std::vector<hxtest::Scenenode> nodes;
    const double x[5] = {0.3, 0.7, 0.7, 0.3, 0.5}, y[5] = {0.3, 0.3, 0.7, 0.7, 0.5}, z[5] = {0.1, 0.1, 0.3, 0.3, 0.9};
    for (int q = 0; q < 5; ++q) nodes.push_back({x[q], y[q], 0.0, q + 1, x[q], y[q], z[q]});
    hxtest::mergedscene(nodes);
    hxint rec[17] = {1, 2, 3, 5};
    rec[Fc4w::mat] = 1;
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec, 1);
    meshadd(&Meshcounts::nshell4, 1);
    const std::int64_t one[1] = {1};
    if (k == 1) {
      ASSERT_TRUE(displistadd(43, one));
    }
    s.run("", [] { viewmerge(1); });
    scale[k] = viewpic.zscale;
  }
  EXPECT_NEAR(scale[0], 32762.0 / (1.01 * 0.2), 1.0);
  EXPECT_NEAR(scale[1], 32762.0 / (1.01 * 0.8), 1.0);
  EXPECT_EQ(s.out.find("not built"), std::string::npos) << s.out;
  setxpicture(Xpicture{});
  setcolorinfohook(nullptr);
  ASSERT_EQ(chdir(here.c_str()), 0);
}

}  // namespace viewmergetest
