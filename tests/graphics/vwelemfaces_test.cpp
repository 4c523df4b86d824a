// The element faces and 1D elements of the view picture on a 64 x 48
// raster: linear ones without grid lines (back faces, the class and shown
// filters, the colour of part and material, the 4-node special polygons,
// the beams cut by the slicing plane, the exploded offsets) and
// second-order ones with and without grid lines (the nine-point split
// round the centre node or the computed centre, collapsed faces, the
// three-node lines, the 8-node special polygons, exploded centres).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwfaces.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/vwquad8.h"
#include "part/parttable.h"
#include "tests/graphics/vwtest.h"
#include "tests/support/session.h"

namespace vwelemfacestest {

using namespace hx;

// Nodes by number (no map): rows, columns, depths in raster units.
struct Nodes {
  std::vector<double> i, j, z;
  hxint add(double r, double c, double d = 100.0) {
    i.push_back(r), j.push_back(c), z.push_back(d);
    return static_cast<hxint>(i.size());
  }
  // The same nodes as model points (x the column, y the row) whose window
  // point is the model point, exploded by factor.
  Vwexplode exploded(double factor) const {
    Vwexplode x;
    x.x = Realarr(j.data()), x.y = Realarr(i.data()), x.z = Realarr(z.data());
    x.n = static_cast<hxint>(i.size());
    x.factor = factor;
    x.project = [](double px, double py, double pz, double& wx, double& wy, double& wd) { wx = px, wy = py, wd = pz; };
    return x;
  }
  Vwpoints points() const {
    Vwpoints p;
    p.wy = Realarr(i.data()), p.wx = Realarr(j.data()), p.wd = Realarr(z.data());
    p.npts = static_cast<hxint>(i.size());
    return p;
  }
};

// The element lists: 6-word records (four nodes, part x 2^28 + material,
// the element) or 11-word ones (eight nodes, the centre node, part x 4096
// + material, a spare word); faces of 3D elements, then shells, then
// 1D elements.
struct Records {
  int words = 6;
  std::vector<std::int64_t> w;
  hxint solid = 0, faces = 0, total = 0;
  explicit Records(int n = 6) : words(n) {}
  void add(std::vector<std::int64_t> n, hxint part, hxint mat, std::int64_t centre = 0) {
    n.resize(words == 6 ? 4 : 8, 0);
    for (const auto v : n) w.push_back(v);
    ++total;
    if (words == 6) {
      w.push_back(part * (std::int64_t{1} << 28) + mat);
      w.push_back(total);
      return;
    }
    w.push_back(centre);
    w.push_back(part * 4096 + mat);
    w.push_back(0);
  }
  Vwlists lists() const {
    Vwlists l;
    l.extpoly = w.data();
    l.nbrick = solid, l.nface = faces, l.ntotal = total;
    return l;
  }
  Vwqlists qlists() const {
    Vwqlists l;
    l.rec11 = w.data();
    l.nsolid = solid, l.nface = faces, l.ntotal = total;
    return l;
  }
};

// An eight-node face of rows and columns 4..24 (corners at 4 and 24, the
// mid-side nodes between) and a centre node at (14, 14 + shift).
struct Face8 {
  std::vector<std::int64_t> nodes;
  std::int64_t centre;
  Face8(Nodes& n, double shift) {
    const double at[8][2] = {{4, 4}, {14, 4}, {24, 4}, {24, 14}, {24, 24}, {14, 24}, {4, 24}, {4, 14}};
    for (const auto& p : at) nodes.push_back(n.add(p[0], p[1]));
    centre = n.add(14, 14 + shift);
  }
};

class Vwelemfaces : public ::testing::Test {
 protected:
  hxtest::Session s;
  Vwraster r;
  void SetUp() override {
    Xpicture x;
    x.imgrgb = hxtest::vwpalette1000;
    setxpicture(x);
    r = hxtest::vwimage8(false, 8);
    const std::uint32_t whole[1] = {0xffffffffu};
    ASSERT_TRUE(vwrastermake(r, 48, 64, 32, whole));
    parmset(parm::nparts, 2);
    waensure(wa::parttab44, 44 * 2);
    waensure(wa::parttab25, 25 * 2);
    waensure(wa::matheader, 11 * 2);
    waensure(wa::matparams, 240 * 2);
    for (hxint k = 1; k <= 2; ++k) setpartint(k, Partint::display, 1), setmatint(k, Matint::display, 1);
  }
  void TearDown() override { setxpicture(Xpicture{}); }
  std::uint32_t px(hxint i, hxint j) const { return r.pixels[r.word(i, j)]; }
  std::uint32_t idfill(hxint a) const {
    std::uint32_t t[8];
    idcolor(r, a, t);
    return t[0];
  }
  std::string picture() const { return hxtest::vwpicture(r, false); }
};

TEST_F(Vwelemfaces, BackFacesFiltersAndColours) {
  Nodes n;
  // A square of rows 4..20, columns 4..20, its corners in the order that
  // faces the window (rows downwards) and the other way round.
  const hxint a = n.add(4, 4), b = n.add(4, 20), c = n.add(20, 20), d = n.add(20, 4);
  struct Case {
    bool turned, shell;
    hxint backplane, part, mat;
    bool d3, d2, partshown, matshown;
    bool drawn;
  } cases[] = {
      {false, false, 0, 1, 1, true, true, true, true, true},
      {true, false, 0, 1, 1, true, true, true, true, false},  // its back: removed
      {true, false, 1, 1, 1, true, true, true, true, true},   // removal off
      {true, true, 0, 1, 1, true, true, true, true, true},    // a shell: always
      {false, false, 0, 1, 1, false, true, true, true, false},
      {false, true, 0, 1, 1, true, false, true, true, false},
      {false, true, 0, 1, 1, false, true, true, true, true},
      {false, false, 0, 2, 1, true, true, false, true, false},
      {false, false, 0, 1, 2, true, true, true, false, false},
      {false, false, 0, 2, 2, true, true, true, true, true},
  };
  for (const Case& k : cases) {
    vwrasterclear(r, 0);
    setpartint(k.part, Partint::display, k.partshown ? 1 : 0);
    setmatint(k.mat, Matint::display, k.matshown ? 1 : 0);
    Records q;
    if (k.turned) q.add({a, b, c, d}, k.part, k.mat);
    else q.add({a, d, c, b}, k.part, k.mat);
    q.solid = k.shell ? 0 : 1;
    q.faces = 1;
    Vwswitches s;
    s.d3 = k.d3, s.d2 = k.d2, s.backplane = k.backplane, s.orient = -1;
    vwelemfaces(r, n.points(), q.lists(), s);
    const std::string at = std::to_string(&k - cases) + "\n" + picture();
    // Equal colour stamps: the identity p + 2 m.
    EXPECT_EQ(px(12, 12) == idfill(k.part + 2 * k.mat), k.drawn) << at;
    if (!k.drawn) {
      EXPECT_EQ(px(12, 12), 0u) << at;
    }
    setpartint(k.part, Partint::display, 1);
    setmatint(k.mat, Matint::display, 1);
  }
  // The same face in an image (rows upwards, orientation +1) keeps its
  // front.
  Nodes m;
  const hxint e = m.add(44, 4), f = m.add(44, 20), g = m.add(28, 20), h = m.add(28, 4);
  Records q;
  q.add({e, h, g, f}, 1, 1);
  q.solid = q.faces = 1;
  Vwswitches s;
  s.orient = 1;
  vwrasterclear(r, 0);
  vwelemfaces(r, m.points(), q.lists(), s);
  EXPECT_EQ(px(36, 12), idfill(3)) << picture();
}

// Without shading an item's identity picks palette colour -c from c =
// (a mod 63 + 63) mod 63 + 1, passing over the background's; when every
// colour is the background's the search ends after 63 tries.
TEST_F(Vwelemfaces, TheIdentityColourSearchWithoutShading) {
  lightingreset();  // no display: indexed colours
  struct Case {
    hxint id;
    hxint background;  // colours -1 .. -background show the background (63: all)
    hxint found;
  } cases[] = {{2, 0, 3}, {62, 0, 63}, {63, 0, 1}, {-5, 0, 59}, {0, 1, 2}, {62, 63, 63}};
  static hxint shadowed = 0;
  for (const Case& c : cases) {
    shadowed = c.background;
    Xpicture x;
    x.imgrgb = [](hxint k, const std::uint32_t[4], std::uint32_t out[4]) {
      out[0] = static_cast<std::uint32_t>(1000 + k);
      return k >= 0 || -k > shadowed;
    };
    setxpicture(x);
    EXPECT_EQ(vwitemid(r, c.id), c.found) << c.id << " " << c.background;
    EXPECT_EQ(r.fillpix[0], static_cast<std::uint32_t>(1000 - c.found)) << c.id << " " << c.background;
  }
}

TEST_F(Vwelemfaces, SpecialPolygonsAndBeamsUpToThePlane) {
  Nodes n;
  const hxint a = n.add(4, 4), b = n.add(4, 20), c = n.add(20, 20), d = n.add(20, 4);
  const hxint e = n.add(30, 4), f = n.add(30, 60);
  Records q;
  q.add({e, f}, 1, 1);  // a beam
  Vwlists l = q.lists();
  const std::vector<std::int64_t> special = {a, b, c, d};
  l.specpoly = special.data();
  l.cnt4 = 1;
  Vwswitches s;
  s.slicing = true;
  // The plane keeps the columns up to 40 (-column + 40 >= 0).
  r.plane[1] = -1.0, r.plane[3] = 40.0;
  vwelemfaces(r, n.points(), l, s);
  std::uint32_t red[8];
  pixelvalue(r, 1.0, 0.0, 0.0, red);
  EXPECT_EQ(px(12, 12), red[0]) << picture();
  EXPECT_EQ(px(30, 20), 1015u) << picture();
  EXPECT_EQ(px(30, 50), 0u) << picture();
  // The exploded twin draws no special polygon.
  vwrasterclear(r, 0);
  const Vwexplode x = n.exploded(0.0);
  vwelemfacesx(r, x, l, Vwswitches{});
  EXPECT_EQ(px(12, 12), 0u) << picture();
  EXPECT_EQ(px(30, 50), 1015u) << picture();
}

TEST_F(Vwelemfaces, ExplodedFacesMoveByPartAndMaterialOffsets) {
  Nodes n;
  const hxint a = n.add(4, 4), b = n.add(4, 20), c = n.add(20, 20), d = n.add(20, 4);
  Records q;
  q.add({a, b, c, d}, 2, 1);
  q.faces = 1;  // a shell: no orientation test
  // Model x is the column, y the row: part 2 moves 10 columns, material 1
  // 10 more, by the factor 1.5.
  setpartreal(2, Partreal::explodex, 10.0);
  setmatreal(1, Matreal::explodex, 10.0);
  const Vwexplode x = n.exploded(1.5);
  vwelemfacesx(r, x, q.lists(), Vwswitches{});
  EXPECT_EQ(px(12, 12), 0u) << picture();
  EXPECT_EQ(px(12, 42), idfill(4)) << picture();
  EXPECT_EQ(px(12, 52), 0u) << picture();
}

TEST_F(Vwelemfaces, EightNodeFacesSplitRoundTheirCentre) {
  Nodes n;
  const Face8 f(n, 4.0);
  struct Case {
    bool grid;
    std::int64_t centre;
    hxint i, j;
    std::uint32_t want;  // 0: the fill
  } cases[] = {
      // The centre line from node 2 (14, 4) to the centre: straight to the
      // computed centre (14, 14), bent to the node (14, 18).
      {true, 0, 14, 9, 1001},
      {true, 1, 14, 9, 1001},
      {true, 1, 9, 14, 0},
      {true, 0, 9, 14, 1001},  // the centre line from node 8 (4, 14)
      // The outline through the mid-side nodes in colour 15.
      {true, 0, 4, 9, 1015},
      {true, 0, 19, 24, 1015},
      // Without grid lines: no line at all.
      {false, 0, 14, 9, 0},
      {false, 0, 4, 9, 0},
  };
  for (const Case& k : cases) {
    vwrasterclear(r, 0);
    vwlineindex(r, 1);  // the line colour the pass finds
    Records q(11);
    q.add(f.nodes, 1, 1, k.centre == 0 ? 0 : f.centre);
    q.faces = 1;
    if (k.grid) vwquadfaces(r, n.points(), q.qlists(), Vwswitches{}, 1);
    else vwqelemfaces(r, n.points(), q.qlists(), Vwswitches{});
    const std::string at = std::to_string(&k - cases) + "\n" + picture();
    EXPECT_EQ(px(k.i, k.j), k.want == 0 ? idfill(3) : k.want) << at;
  }
}

// Lit, a second-order face of a 3D element seen from behind is dark; a
// shell's is lit as from the front (no back-face test for either).
TEST_F(Vwelemfaces, ShellFacesAreLitFromBothSides) {
  r = hxtest::vwimage8(true, 8);
  const std::uint32_t whole[1] = {0xffffffffu};
  ASSERT_TRUE(vwrastermake(r, 48, 64, 32, whole));
  Nodes n;
  const Face8 f(n, 0.0);
  std::vector<std::int64_t> back(f.nodes.rbegin(), f.nodes.rend());
  auto lit = [&](const std::vector<std::int64_t>& nodes, bool shell) {
    vwrasterclear(r, 0);
    Records q(11);
    q.add(nodes, 1, 1);
    q.solid = shell ? 0 : 1;
    q.faces = 1;
    vwqelemfaces(r, n.points(), q.qlists(), Vwswitches{});
    return px(10, 10);
  };
  // The ring of Face8 turns away from the window: its solid face is the
  // dark one.
  const std::uint32_t away = lit(f.nodes, false), toward = lit(back, false);
  EXPECT_NE(away, 0u);
  EXPECT_NE(away, toward);
  EXPECT_EQ(lit(f.nodes, true), toward);
  EXPECT_EQ(lit(back, true), toward);
  EXPECT_EQ(lighting.twoside, 0);
}

TEST_F(Vwelemfaces, HiddenAndCollapsedEightNodeFacesAndThreeNodeLines) {
  Nodes n;
  const Face8 f(n, 0.0);
  const std::vector<std::int64_t>& v = f.nodes;
  struct Case {
    std::vector<std::int64_t> nodes;
    bool partshown;
    hxint i, j;
    std::uint32_t want;  // 0 nothing, 1 the fill
  } cases[] = {
      {v, false, 14, 14, 0},
      {v, false, 4, 9, 0},
      // Corners 3 and 5 one node: the triangle of the other sides filled.
      {{v[0], v[1], v[2], v[3], v[2], v[5], v[6], v[7]}, true, 8, 10, 1},
      // Two distinct corners: the outline alone.
      {{v[0], v[1], v[2], v[1], v[0], v[1], v[2], v[1]}, true, 9, 4, 1015},
      {{v[0], v[1], v[2], v[1], v[0], v[1], v[2], v[1]}, true, 14, 14, 0},
  };
  for (const Case& k : cases) {
    vwrasterclear(r, 0);
    setpartint(1, Partint::display, k.partshown ? 1 : 0);
    Records q(11);
    q.add(k.nodes, 1, 1);
    q.faces = 1;
    vwquadfaces(r, n.points(), q.qlists(), Vwswitches{}, 1);
    const std::string at = std::to_string(&k - cases) + "\n" + picture();
    EXPECT_EQ(px(k.i, k.j), k.want == 1 ? idfill(3) : k.want) << at;
    setpartint(1, Partint::display, 1);
  }
  // A three-node line whose first segment lies beyond the plane keeps its
  // second, in the line colour the pass finds.
  const hxint a = n.add(30, 60), b = n.add(30, 30), c = n.add(40, 30);
  Records q(11);
  q.add({a, b, c}, 1, 1);
  Vwswitches s;
  s.slicing = true;
  r.plane[1] = -1.0, r.plane[3] = 31.0;  // kept: column <= 31
  vwrasterclear(r, 0);
  vwlineindex(r, 7);
  vwqelemfaces(r, n.points(), q.qlists(), s);
  EXPECT_EQ(px(35, 30), 1007u) << picture();
  EXPECT_EQ(px(30, 45), 0u) << picture();
}

TEST_F(Vwelemfaces, EightNodeSpecialsAndExplodedCentres) {
  Nodes n;
  const Face8 f(n, 0.0);
  // An 8-node special item whose node 5 is node 1: filled all the same.
  std::vector<std::int64_t> items = f.nodes;
  items[4] = items[0];
  Vwqlists q;
  q.special.specpoly = items.data();
  q.special.cnt8 = 1;
  vwqelemfaces(r, n.points(), q, Vwswitches{});
  std::uint32_t red[8];
  pixelvalue(r, 1.0, 0.0, 0.0, red);
  EXPECT_EQ(px(10, 8), red[0]) << picture();
  // Exploded by part 1's offset of 20 columns: the computed centre moves
  // with the face; the centre node of a shifted face is its own.
  setpartreal(1, Partreal::explodex, 20.0);
  const Vwexplode x = n.exploded(1.0);
  Records g(11);
  g.add(f.nodes, 1, 1);
  g.faces = 1;
  vwrasterclear(r, 0);
  vwlineindex(r, 1);
  vwquadfacesx(r, x, g.qlists(), Vwswitches{});
  EXPECT_EQ(px(14, 29), 1001u) << picture();  // the centre line from node 2 (14, 24)
  EXPECT_EQ(px(14, 9), 0u) << picture();
  EXPECT_EQ(px(9, 34), 1001u) << picture();
}

}  // namespace vwelemfacestest
