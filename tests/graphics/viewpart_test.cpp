// The part phase's view picture into a 64 x 64 colour image, no part open:
// the outlines of the shown parts built before in pen 6 and the shown 3D
// curves in pen 7, each with the depth test; a part not shown and a curve
// not shown draw nothing; no warning names them. The block-boundary
// interfaces are drawn, and the list's labels of curves and of the parts
// built before, with no warning of entries left out. The merged model of the parts built before: its
// first- and second-order faces drawn with and without grid lines from
// the nodes projected with the picture's own view, inside its depth range,
// none of a part not shown.
#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "graphics/devices/winsvc.h"
#include "graphics/shaded/lighting.h"
#include "graphics/display/grafpar.h"
#include "graphics/shaded/viewpart.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/shaded/vwlabels.h"
#include "graphics/view/viewedit.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "part/meshcounts.h"
#include "part/bbstore.h"
#include "part/parttable.h"
#include "tests/support/imagelayer.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"
#include "tests/support/srfscene.h"

namespace viewparttest {

using namespace hx;

using hxtest::palettecolour;

// The texts registered for picking.
std::vector<std::string>& registered() {
  static std::vector<std::string> t;
  return t;
}

// The pixels of the polylines' colour: index 64 in the window.
struct Counts {
  hxint lines = 0;
};

struct Viewpart : ::testing::Test {
  hxtest::Session s;
  std::string here = std::filesystem::current_path();
  Viewstate was = viewstate;
  Depthset cut = depthset;
  Viewpart() {
    EXPECT_EQ(chdir(s.dir.c_str()), 0);
    hxtest::palettelayer(64);
    Winservices w;
    w.picklabeladd = [](double, double, std::string_view t, hxint, hxint) -> hxint {
      registered().emplace_back(t);
      return 0;
    };
    setwinservices(w);
    registered().clear();
    displistclear();
    // A parallel view of unit scale: model x, y are window x, y.
    hxtest::plainview();
    // A part built before: the square (0.2..0.8)^2 at z 0 as one outline
    // chain, and a node the chain names past the table's rows.
    hxtest::mergedscene({{0.2, 0.2, 0.0, 1}, {0.8, 0.2, 0.0, 2}, {0.8, 0.8, 0.0, 3}, {0.2, 0.8, 0.0, 4}});
    const std::vector<std::int64_t> list = {1, 6, 1, 2, 3, 4, 1, 9, 0, 0};
    waensure(wa::wirecoord, static_cast<hxint>(list.size()));
    for (std::size_t k = 0; k < list.size(); ++k) wasetint(wa::wirecoord, static_cast<hxint>(k + 1), list[k]);
  }
  ~Viewpart() override {
    setcrv3dcount(0);
    graphics::viewstate = was;
    graphics::depthset = cut;
    setxpicture(Xpicture{});
    setcolorinfohook(nullptr);
    setwinservices(Winservices{});
    EXPECT_EQ(chdir(here.c_str()), 0);
  }
  // Curve 1 along the diagonal at depth z, shown or not.
  static void curve(double z, hxint shown) {
    const std::vector<double> pts = {0.1, 0.1, z, 0.9, 0.9, z};
    crv3ddefine(1);
    crv3daddseg(1, pts, Crvseg{}, ptsbox3(pts.data(), 2));
    wasetint(wa::c3dptr, crv3dword::display, shown);
  }
  Counts run() {
    s.run("", [] { viewpart(); });
    Counts c;
    for (const std::uint32_t w : viewpic.r.pixels) c.lines += w == palettecolour(64) ? 1 : 0;
    return c;
  }
};

TEST_F(Viewpart, OutlinesOfEarlierPartsAndCurvesAreDrawn) {
  curve(0.0, 0);
  const Counts outline = run();
  setpartint(1, Partint::display, 0);
  curve(0.0, 1);
  const Counts diagonal = run();
  setpartint(1, Partint::display, 1);
  const Counts both = run();
  // Four sides of about 38 pixels, the diagonal of about 51 pixels.
  EXPECT_GT(outline.lines, 100);
  EXPECT_GT(diagonal.lines, 40);
  EXPECT_GE(both.lines, std::max(outline.lines, diagonal.lines) + 30);
  EXPECT_EQ(s.out.find("merged mesh"), std::string::npos) << s.out;
  EXPECT_EQ(s.out.find("curves"), std::string::npos) << s.out;
  // Neither the hidden part nor the hidden curve.
  setpartint(1, Partint::display, 0);
  curve(0.0, 0);
  EXPECT_EQ(run().lines, 0);
}

TEST_F(Viewpart, InterfacesAreDrawn) {
  auto count = [&](hxint colour) {
    hxint n = 0;
    for (const std::uint32_t w : viewpic.r.pixels) n += w == palettecolour(colour) ? 1 : 0;
    return n;
  };
  (void)run();
  EXPECT_EQ(count(63), 0);
  hxtest::putinterface(1, 1, 3, 3, hxtest::putgridblocks(3, 3, 0.3, 0.3, 0.2, 0.2));
  bbraisehighest(1);
  (void)run();
  // The 4 x 4 interface lines of colour 63 over about 26 pixels each.
  EXPECT_GT(count(63), 60);
}

TEST_F(Viewpart, CurveAndPartNumberLabelsAreDrawn) {
  (void)viewgridflag(1);
  curve(0.0, 1);
  auto labelled = [&] {
    hxint n = 0;
    for (const std::uint32_t w : viewpic.r.pixels) n += w == palettecolour(49) ? 1 : 0;
    return n;
  };
  (void)run();
  const hxint before = labelled();
  EXPECT_TRUE(registered().empty());
  ASSERT_TRUE(displistadd(51, nullptr));
  (void)run();
  // The curve's number registered and drawn in colour 49.
  EXPECT_EQ(registered(), std::vector<std::string>{"1"});
  EXPECT_GT(labelled(), before + 3);
  EXPECT_EQ(s.out.find("not built"), std::string::npos) << s.out;
  // Part 1 built before part 2, the one being made: its number at a node.
  parmset(parm::nparts, 2);
  displistclear();
  ASSERT_TRUE(displistadd(57, nullptr));
  registered().clear();
  (void)run();
  EXPECT_EQ(registered(), std::vector<std::string>{"1"});
  EXPECT_EQ(s.out.find("not built"), std::string::npos) << s.out;
  // Not shown: no number.
  setpartint(1, Partint::display, 0);
  registered().clear();
  (void)run();
  EXPECT_TRUE(registered().empty());
  // The merged model's node numbers: no warning names them
  // (tests/graphics/viewitems draws them).
  ASSERT_TRUE(displistadd(23, nullptr));
  (void)run();
  EXPECT_EQ(s.out.find("left out"), std::string::npos) << s.out;
}

// The merged model's square (0.3..0.7)^2 at z = 0.4 as one face: a
// first-order record over its corners, or a second-order one over its
// corners and mid-sides; the merge phase's projection left at 0, so that
// only the picture's own projection places it. No outline chains.
void mergedsquare(bool second) {
  const double x[8] = {0.3, 0.7, 0.7, 0.3, 0.5, 0.7, 0.5, 0.3}, y[8] = {0.3, 0.3, 0.7, 0.7, 0.3, 0.5, 0.7, 0.5};
  std::vector<hxtest::Scenenode> nodes;
  for (int k = 0; k < 8; ++k) nodes.push_back({x[k], y[k], 0.4, k + 1, 0.0, 0.0, 0.0});
  hxtest::mergedscene(nodes);
  wasetlen(wa::wirecoord, 0);
  if (second) {
    // Corner, mid-side, ... round the face; no centre; part 1, material 1.
    const std::int64_t rec[11] = {1, 5, 2, 6, 3, 7, 4, 8, 0, 1 * 4096 + 1, 0};
    waensure(wa::poly2ord, 11);
    for (hxint k = 0; k < 11; ++k) wasetint(wa::poly2ord, k + 1, rec[k]);
    setdrawpolys(0, 0, 0, 1, 1, 1);
  } else {
    const std::int64_t rec[6] = {1, 2, 3, 4, 1 | std::int64_t{1} << 28, 1};
    waensure(wa::extpoly, 6);
    for (hxint k = 0; k < 6; ++k) wasetint(wa::extpoly, k + 1, rec[k]);
    setdrawpolys(1, 1, 1, 0, 0, 0);
  }
}

TEST_F(Viewpart, TheMergedModelIsDrawnInItsDepthRange) {
  struct Case {
    bool second;
    hxint grid;
  };
  for (const Case k : {Case{false, 1}, Case{false, 0}, Case{true, 1}, Case{true, 0}}) {
    SCOPED_TRACE(std::to_string(k.second) + " " + std::to_string(k.grid));
    (void)viewgridflag(k.grid);
    mergedsquare(k.second);
    setdrawpolys(0, 0, 0, 0, 0, 0);
    (void)run();
    const std::vector<std::uint32_t> without = viewpic.r.pixels;
    EXPECT_EQ(viewpic.zorig, -0.125);
    mergedsquare(k.second);
    (void)run();
    // Every pixel of the square's middle differs from the picture without
    // it.
    hxint changed = 0;
    for (hxint row = 24; row < 40; ++row)
      for (hxint col = 24; col < 40; ++col) {
        const auto at = static_cast<std::size_t>(viewpic.r.at(row, col));
        changed += viewpic.r.pixels[at] != without[at] ? 1 : 0;
      }
    EXPECT_EQ(changed, 16 * 16);
    // The square's one depth is the whole range, at the middle of the
    // depth values.
    double wx = 0.0, wy = 0.0, wd = 0.0;
    projpoint(wx, wy, wd, 0.5, 0.5, 0.4, viewstate.angle, viewstate.zoom);
    EXPECT_DOUBLE_EQ(viewpic.zorig, wd - 0.125);
    EXPECT_EQ(s.out.find("not built"), std::string::npos) << s.out;
    // Its part not shown: nothing of it.
    setpartint(1, Partint::display, 0);
    (void)run();
    EXPECT_EQ(viewpic.r.pixels, without);
    setpartint(1, Partint::display, 1);
    wasetlen(wa::extpoly, 0);
    wasetlen(wa::poly2ord, 0);
    setdrawpolys(0, 0, 0, 0, 0, 0);
  }
}

// A fixed view moves the merged model with the part's own nodes: the pan
// offsets are taken from its projected points too.
TEST_F(Viewpart, TheMergedModelMovesWithAFixedView) {
  (void)viewgridflag(0);
  mergedsquare(false);
  setdrawpolys(0, 0, 0, 0, 0, 0);
  (void)run();
  const std::vector<std::uint32_t> without = viewpic.r.pixels;
  // The pixels that differ from the picture without the square over
  // raster rows r0 .. r1 - 1 (window x) in the middle of its columns.
  auto changedin = [&](hxint r0, hxint r1) {
    hxint changed = 0;
    for (hxint row = r0; row < r1; ++row)
      for (hxint col = 24; col < 40; ++col) {
        const auto at = static_cast<std::size_t>(viewpic.r.at(row, col));
        changed += viewpic.r.pixels[at] != without[at] ? 1 : 0;
      }
    return changed;
  };
  mergedsquare(false);
  setfixview(1);
  setviewpan(0.25, 0.0);
  (void)run();
  setfixview(0);
  setviewpan(0.0, 0.0);
  // A quarter of the window to the left: rows 19 .. 45 move to 3 .. 29.
  const hxint left = changedin(6, 14), right = changedin(36, 44);
  wasetlen(wa::extpoly, 0);
  setdrawpolys(0, 0, 0, 0, 0, 0);
  EXPECT_EQ(left, 16 * 8);
  EXPECT_EQ(right, 0);
}

}  // namespace viewparttest
