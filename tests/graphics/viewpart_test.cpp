// The part phase's view picture into a 64 x 64 colour image, no part open:
// the outlines of the shown parts built before in pen 6 and the shown 3D
// curves in pen 7, each with the depth test; a part not shown and a curve
// not shown draw nothing; no warning names them. The block-boundary
// interfaces are drawn, and the list's labels of curves and of the parts
// built before.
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
#include "graphics/display/grafpar.h"
#include "graphics/shaded/viewpart.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/shaded/vwlabels.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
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
  // A kind the part picture has a pass for but that is not built here.
  ASSERT_TRUE(displistadd(23, nullptr));
  (void)run();
  EXPECT_NE(s.out.find(" warning - the view picture's display list entries are not built yet: left out"),
            std::string::npos)
      << s.out;
}

}  // namespace viewparttest
