// The part phase's passes of the view picture on a 64 x 48 raster: the part
// mesh's cells, outlines, inner lines of quadratic faces, masked faces, the
// partition edges and the special polygons; the block-boundary regions of
// each dimension through their own transformation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwpartpass.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/scenebox.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/bbwire.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/dispmaps.h"
#include "tests/support/bbpart.h"
#include "tests/graphics/vwtest.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace vwpartpasstest {

using namespace hx;

// A flat part of ni x nj full nodes in the k = 1 plane facing the viewer:
// node (a, b) at row 4 + 10 (b - 1), column 4 + 10 (a - 1), depth 100 (the
// raster's units are the window's).
struct Plate {
  hxint n[3];
  std::vector<double> x, y, d;
  Plate(hxint ni, hxint nj) : n{ni, nj, 1} {
    for (hxint b = 1; b <= nj; ++b)
      for (hxint a = 1; a <= ni; ++a) {
        x.push_back(4.0 + 10.0 * static_cast<double>(a - 1));
        y.push_back(4.0 + 10.0 * static_cast<double>(b - 1));
        d.push_back(100.0);
      }
  }
  hxint at(hxint a, hxint b) const { return a + n[0] * (b - 1); }
  Partwire wire() const {
    Partwire p;
    p.wx = Realarr(x.data()), p.wy = Realarr(y.data()), p.depth = Realarr(d.data());
    for (int e = 0; e < 3; ++e) p.n[e] = n[e];
    p.facemaps = regfacemaps();
    p.wf = bfmaptab.regface;
    p.edgemaps = regdrawnmaps();
    p.we = bfmaptab.regedge;
    return p;
  }
};

class Vwpartpass : public ::testing::Test {
 protected:
  hxtest::Session s;
  std::unique_ptr<Viewpic> vp = std::make_unique<Viewpic>();
  void SetUp() override {
    Xpicture x;
    x.imgrgb = hxtest::vwpalette1000;
    setxpicture(x);
    // The colour image without lighting: fills in their fill colour.
    vp->r = hxtest::vwimage8(false, 64);
    const std::uint32_t whole[1] = {0xffffffffu};
    ASSERT_TRUE(vwrastermake(vp->r, 48, 64, 32, whole));
    vp->colscale = vp->rowscale = vp->zscale = 1.0;
  }
  void TearDown() override { setxpicture(Xpicture{}); }
  std::uint32_t px(hxint i, hxint j) const { return vp->r.pixels[vp->r.word(i, j)]; }
  std::uint32_t idfill(hxint a) const {
    std::uint32_t t[8];
    idcolor(vp->r, a, t);
    return t[0];
  }
  std::uint32_t red() const {
    std::uint32_t t[8];
    pixelvalue(vp->r, 1.0, 0.0, 0.0, t);
    return t[0];
  }
  std::string picture() const { return hxtest::vwpicture(vp->r, false); }
};

TEST_F(Vwpartpass, LinearCellsOutlinesAndEdgesByOutlineMode) {
  hxtest::blockpart({1, 3}, {1, 3}, {1});
  const Plate p(3, 3);
  struct Case {
    hxint outline;
    std::uint32_t inner;  // the line between the cells (column 14)
  } cases[] = {{1, 1015}, {0, 0}};
  for (const Case& c : cases) {
    vwrasterclear(vp->r, 0);
    vwpartmesh(*vp, p.wire(), 1, c.outline, true, Vwlists{}, Vwpartform{});
    const std::string at = "outline " + std::to_string(c.outline) + "\n" + picture();
    EXPECT_EQ(px(9, 9), idfill(2)) << at;
    EXPECT_EQ(px(18, 19), idfill(2)) << at;
    EXPECT_EQ(px(9, 14), c.inner == 0 ? idfill(2) : c.inner) << at;
    // The region's border is a partition edge of the edge map: colour 21
    // over the outline.
    EXPECT_EQ(px(4, 9), 1021u) << at;
    EXPECT_EQ(px(14, 24), 1021u) << at;
    EXPECT_EQ(px(30, 30), 0u) << at;
    EXPECT_EQ(lighting.twoside, 0);
  }
}

TEST_F(Vwpartpass, AMaskedFaceKeepsItsEdgesAndNoMeshDrawsNothing) {
  hxtest::blockpart({1, 3}, {1, 3}, {1});
  const Plate p(3, 3);
  bfput1(regfacemaps() + 2 * bfmaptab.regface, facebit(2, 1, 1, 1), 1);
  vwpartmesh(*vp, p.wire(), 1, 1, true, Vwlists{}, Vwpartform{});
  EXPECT_EQ(px(9, 9), 0u) << picture();
  EXPECT_EQ(px(9, 14), 0u) << picture();
  EXPECT_EQ(px(4, 9), 1021u) << picture();
  bfput1(regfacemaps() + 2 * bfmaptab.regface, facebit(2, 1, 1, 1), 0);
  vwrasterclear(vp->r, 0);
  vwpartmesh(*vp, p.wire(), 1, 1, false, Vwlists{}, Vwpartform{});
  EXPECT_EQ(picture().find('#'), std::string::npos) << picture();
}

TEST_F(Vwpartpass, QuadraticFacesSplitRoundTheirCentre) {
  hxtest::blockpart({1, 3}, {1, 3}, {1});
  Plate p(3, 3);
  // The centre node off the face's middle by four columns.
  p.x[static_cast<std::size_t>(p.at(2, 2) - 1)] += 4.0;
  struct Case {
    hxint elemform;
    hxint straight, bent;  // the inner line 2-5 at row 9: column 14, or 16
  } cases[] = {{0, 1, 0}, {3, 0, 1}};
  for (const Case& c : cases) {
    vwrasterclear(vp->r, 0);
    vwpartmesh(*vp, p.wire(), 2, 1, true, Vwlists{}, Vwpartform{c.elemform});
    const std::string at = "elemform " + std::to_string(c.elemform) + "\n" + picture();
    // The inner lines in the identity's colour index (2 with shading),
    // the border segments in colour 15 under the edges' 21.
    EXPECT_EQ(px(9, 14) == 1002u, c.straight == 1) << at;
    EXPECT_EQ(px(9, 16) == 1002u, c.bent == 1) << at;
    EXPECT_EQ(px(4, 9), 1021u) << at;
    EXPECT_EQ(px(6, 8), idfill(2)) << at;
  }
  // Outline 0: the four cells lit, no inner line.
  vwrasterclear(vp->r, 0);
  vwpartmesh(*vp, p.wire(), 2, 0, true, Vwlists{}, Vwpartform{});
  EXPECT_EQ(px(9, 14), idfill(2)) << picture();
}

TEST_F(Vwpartpass, SpecialPolygonsFacesLinesAndTheBorderRule) {
  hxtest::blockpart({1, 3}, {1, 3}, {1});
  const Plate p(3, 3);
  const hxint a = p.at(1, 1), b = p.at(2, 1), c = p.at(2, 2), d = p.at(1, 2), e = p.at(3, 2), f = p.at(3, 3);
  struct Case {
    std::vector<std::int64_t> items;  // 4-node items
    hxint i, j;
    bool drawn;
  } cases[] = {
      {{a, b, c, d}, 9, 9, true},  // a face
      {{a, b, a, d}, 4, 9, true},  // node 3 = node 1: the wide segment 1-2
      {{a, b, a, d}, 9, 9, false},
      {{b, e, e, f}, 16, 22, true},  // nodes 2 = 3: a triangle
      {{b, e, e, f}, 20, 16, false},
  };
  for (const Case& k : cases) {
    vwrasterclear(vp->r, 0);
    Vwlists l;
    l.specpoly = k.items.data();
    l.cnt4 = 1;
    vwpartmesh(*vp, p.wire(), 1, 1, false, l, Vwpartform{});
    EXPECT_EQ(px(k.i, k.j) == red(), k.drawn) << k.items[2] << " at " << k.i << ", " << k.j << "\n" << picture();
  }
  // A point on row 0 leaves the whole item out.
  Plate q(3, 3);
  q.y[static_cast<std::size_t>(q.at(1, 1) - 1)] = 0.0;
  const std::vector<std::int64_t> face = {a, b, c, d};
  Vwlists l;
  l.specpoly = face.data();
  l.cnt4 = 1;
  vwrasterclear(vp->r, 0);
  vwpartmesh(*vp, q.wire(), 1, 1, false, l, Vwpartform{});
  EXPECT_EQ(picture().find('#'), std::string::npos) << picture();
}

using hxtest::Bbpart;

class Vwpartbb : public Vwpartpass {
 protected:
  void SetUp() override {
    Vwpartpass::SetUp();
    // The window's unit square over the raster, depths into 1000 or so.
    vp->colscale = 64.0, vp->rowscale = 48.0, vp->zorig = -10.0, vp->zscale = 100.0;
  }
  // The pixels of colour v, and the mean column of those not 0.
  hxint count(std::uint32_t v) const {
    hxint n = 0;
    for (const std::uint32_t w : vp->r.pixels) n += w == v ? 1 : 0;
    return n;
  }
  double meancolumn() const {
    double s = 0.0, n = 0.0;
    for (hxint i = 0; i < vp->r.nrow; ++i)
      for (hxint j = 0; j < vp->r.ncol; ++j)
        if (px(i, j) != 0) s += static_cast<double>(j), n += 1.0;
    return n > 0.0 ? s / n : -1.0;
  }
};

TEST_F(Vwpartbb, FaceRegionsOutlinedOrLitAndAnAbsentFaceDrawsNothing) {
  const Bbpart p;
  const hxint face[6] = {1, 1, 1, 3, 3, 1};  // normal to k, 4 by 4 full cells
  vwpartbbface(*vp, p.g, Bbxform{}, face, 20000, 0);
  EXPECT_GT(count(1015), 20) << picture();
  EXPECT_GT(count(idfill(20000)), 20) << picture();
  vwrasterclear(vp->r, 0);
  vwpartbbface(*vp, p.g, Bbxform{}, face, 20000, 1);
  EXPECT_EQ(count(1015), 0) << picture();
  EXPECT_GT(count(idfill(20000)), 20) << picture();
  const double still = meancolumn();
  // A translation moves it.
  vwrasterclear(vp->r, 0);
  Bbxform t;
  t.t[0] = 0.1;
  vwpartbbface(*vp, p.g, t, face, 20000, 1);
  EXPECT_GT(meancolumn(), still + 2.0) << picture();
  // One face region of the four absent: nothing.
  const Bbpart q([](hxint i, hxint j, hxint k) { return !(i == 2 && j == 2 && k == 1); });
  vwrasterclear(vp->r, 0);
  vwpartbbface(*vp, q.g, Bbxform{}, face, 20000, 0);
  EXPECT_EQ(picture().find('#'), std::string::npos) << picture();
}

TEST_F(Vwpartbb, LinesByDirectionAndNodesByTokenScale) {
  const Bbpart p;
  struct Case {
    hxint reg[6];
    std::uint32_t colour;  // the line colour found is 1007
  } cases[] = {{{1, 1, 1, 1, 1, 3}, 1015}, {{1, 1, 1, 3, 1, 1}, 1007}, {{1, 1, 1, 1, 3, 1}, 1007}};
  // The view looks along z: the record's matrix turns the part's z into x.
  Bbxform turn;
  const double m[9] = {0, 0, 1, 0, 1, 0, 1, 0, 0};
  std::copy(m, m + 9, turn.m);
  for (const Case& c : cases) {
    vwrasterclear(vp->r, 0);
    vwlineindex(vp->r, 7);
    vwpartbbline(*vp, p.g, c.reg[5] != c.reg[2] ? turn : Bbxform{}, c.reg);
    EXPECT_GT(count(c.colour), 3) << c.reg[3] << c.reg[4] << c.reg[5] << "\n" << picture();
    EXPECT_EQ(count(c.colour == 1015 ? 1007 : 1015), 0) << picture();
  }
  const hxint node[6] = {2, 2, 2, 2, 2, 2};
  hxint drawn[2] = {0, 0};
  for (const int k : {0, 1}) {
    vwrasterclear(vp->r, 0);
    vwlineindex(vp->r, 7);
    vwpartbbpoint(*vp, p.g, Bbxform{}, node, k == 0 ? 1.0 : 2.0);
    drawn[k] = count(1007);
  }
  EXPECT_GT(drawn[0], 10) << picture();
  EXPECT_GT(drawn[1], drawn[0] + 10) << picture();
}

}  // namespace vwpartpasstest
