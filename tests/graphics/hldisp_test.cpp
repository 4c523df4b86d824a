// The merge phase's "display" picture on a recording canvas: a cube seen
// from several views at several raster sizes shows exactly its visible
// edges, each whole, with back faces removed or kept; and the first-order
// element passes by themselves: back faces of 3D elements only, the depth
// limit and the window test, 1D elements, the four-node special polygons
// dashed at twice the width, the class switches and the exploded display.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/matrec.h"
#include "core/nodetable.h"
#include "core/parchunks.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/hiddenline/hlaxes.h"
#include "graphics/hiddenline/hlgrids.h"
#include "graphics/hiddenline/segscan.h"
#include "part/bitfield.h"
#include "graphics/hiddenline/mrgelems.h"
#include "graphics/hiddenline/quadfill.h"
#include "graphics/hiddenline/hlsymbols.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "tests/graphics/canvas.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace hldisptest {

using namespace hx;

struct P3 {
  double x, y, z;
};

// (x, y, z) turned by rx about x, then ry about y (degrees), scaled by 0.4
// about the window centre; depth grows toward the viewer.
P3 view(P3 p, double rx, double ry) {
  const double a = rx * M_PI / 180.0, b = ry * M_PI / 180.0;
  const double y1 = p.y * std::cos(a) - p.z * std::sin(a), z1 = p.y * std::sin(a) + p.z * std::cos(a);
  const double x2 = p.x * std::cos(b) + z1 * std::sin(b), z2 = -p.x * std::sin(b) + z1 * std::cos(b);
  return {0.5 + 0.4 * x2, 0.5 + 0.4 * y1, 0.4 * z2};
}

// The unit cube about the origin: node 1 + i + 2j + 4k at (i, j, k) - 0.5;
// its six faces with the corners counter-clockwise seen from outside.
struct Cube {
  std::array<P3, 8> node;
  std::array<std::array<std::int64_t, 4>, 6> face;
  Cube() {
    for (int k = 0; k < 8; ++k) node[k] = {(k & 1) - 0.5, ((k >> 1) & 1) - 0.5, ((k >> 2) & 1) - 0.5};
    const int f[6][4] = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5}, {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};
    for (int a = 0; a < 6; ++a) {
      for (int c = 0; c < 4; ++c) face[a][c] = f[a][c];
      const P3 &p = node[f[a][0] - 1], &q = node[f[a][1] - 1], &r = node[f[a][2] - 1];
      const P3 u{q.x - p.x, q.y - p.y, q.z - p.z}, v{r.x - p.x, r.y - p.y, r.z - p.z};
      const P3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
      const P3 m{(p.x + r.x) / 2, (p.y + r.y) / 2, (p.z + r.z) / 2};
      if (n.x * m.x + n.y * m.y + n.z * m.z < 0) std::swap(face[a][1], face[a][3]);
    }
  }
  // The twelve edges, each once.
  std::vector<std::pair<int, int>> edges() const {
    std::vector<std::pair<int, int>> e;
    for (const auto& f : face)
      for (int c = 0; c < 4; ++c) {
        const int a = static_cast<int>(std::min(f[c], f[(c + 1) % 4])), b = static_cast<int>(std::max(f[c], f[(c + 1) % 4]));
        if (std::find(e.begin(), e.end(), std::make_pair(a, b)) == e.end()) e.emplace_back(a, b);
      }
    return e;
  }
};

// The merged mesh of the picture: nodes in the merged node table with
// their projection in work array 8 (merged numbers 1, 2, ... unless given),
// first-order records of part 1 and material 1 (3D faces, then shells, then
// beams).
void scene(const std::vector<P3>& model, const std::vector<P3>& win, const std::vector<std::array<std::int64_t, 4>>& recs,
           hxint faces3d, hxint shells, const std::vector<hxint>& merged = {}) {
  std::vector<hxtest::Scenenode> nodes;
  for (std::size_t r = 0; r < model.size(); ++r)
    nodes.push_back({model[r].x, model[r].y, model[r].z, merged.empty() ? static_cast<hxint>(r + 1) : merged[r],
                     win[r].x, win[r].y, win[r].z});
  hxtest::mergedscene(nodes);
  const std::int64_t packed = 1 | std::int64_t{1} << 28;
  const hxint nrec = static_cast<hxint>(recs.size());
  waensure(wa::extpoly, 6 * nrec);
  for (hxint r = 0; r < nrec; ++r) {
    for (int k = 0; k < 4; ++k) wasetint(wa::extpoly, 6 * r + k + 1, recs[static_cast<std::size_t>(r)][k]);
    wasetint(wa::extpoly, 6 * r + 5, packed);
    wasetint(wa::extpoly, 6 * r + 6, r + 1);
  }
  setdrawpolys(faces3d, faces3d + shells, nrec, 0, 0, 0);
  displistclear();
}

// The length of segment a-b that the drawn pieces lying along it cover
// (a piece lies along it when both its ends are within tol of its line).
double covered(const std::vector<hxtest::Drawnseg>& segs, P3 a, P3 b, double tol) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  std::vector<std::pair<double, double>> iv;
  for (const auto& s : segs) {
    auto along = [&](double x, double y, double& t) {
      t = ((x - a.x) * dx + (y - a.y) * dy) / (len * len);
      return std::fabs((x - a.x) * dy - (y - a.y) * dx) / len <= tol;
    };
    double t1 = 0.0, t2 = 0.0;
    if (!along(s.x1, s.y1, t1) || !along(s.x2, s.y2, t2)) continue;
    t1 = std::clamp(t1, 0.0, 1.0), t2 = std::clamp(t2, 0.0, 1.0);
    iv.emplace_back(std::min(t1, t2), std::max(t1, t2));
  }
  std::sort(iv.begin(), iv.end());
  double sum = 0.0, lo = -1.0, hi = -1.0;
  for (const auto& [s, e] : iv) {
    if (s > hi) {
      sum += hi - lo;
      lo = s, hi = e;
    } else {
      hi = std::max(hi, e);
    }
  }
  sum += hi - lo;
  return sum * len;
}

// The length of the line y = 0.5 from x0 to x1 that the recorded pieces
// cover.
double covered2(const hl::Recsink& o, double x0, double x1) {
  std::vector<hxtest::Drawnseg> segs;
  for (hxint k = 0; k < o.count(); ++k) {
    const double* e = o.seg.data() + 4 * k;
    segs.push_back({e[0], e[1], e[2], e[3], 0});
  }
  return covered(segs, {x0, 0.5, 0}, {x1, 0.5, 0}, 0.01);
}

struct Cubecase {
  double rx, ry;
  hxint res;
  hxint backplane;
};

struct Hldisp : ::testing::TestWithParam<Cubecase> {
  hxtest::Session s;
  hxtest::Canvas c;
};

TEST_P(Hldisp, ACubeShowsExactlyItsVisibleEdgesEachWhole) {
  const Cubecase k = GetParam();
  const Cube cube;
  std::vector<P3> model(cube.node.begin(), cube.node.end()), win;
  for (const P3& p : model) win.push_back(view(p, k.rx, k.ry));
  scene(model, win, {cube.face.begin(), cube.face.end()}, 6, 0);
  setdispres(k.res);
  graphics::grafpar.backplane = k.backplane;
  graphics::grafpar.triad = 0;
  dispmerge();
  ASSERT_FALSE(c.segs.empty());
  for (const auto& sg : c.segs) EXPECT_EQ(sg.pen, itemcolor(1));
  // A face is in front when its turned normal points to the viewer.
  std::vector<bool> front(6);
  for (int f = 0; f < 6; ++f) {
    const P3 &p = win[cube.face[f][0] - 1], &q = win[cube.face[f][1] - 1], &r = win[cube.face[f][2] - 1];
    front[f] = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x) > 0;
  }
  const double cell = 1.0 / static_cast<double>(k.res);
  int visible = 0;
  for (const auto& [a, b] : cube.edges()) {
    bool seen = false;
    for (int f = 0; f < 6; ++f)
      for (int q = 0; q < 4; ++q) {
        const auto u = cube.face[f][q], v = cube.face[f][(q + 1) % 4];
        if (front[f] && ((u == a && v == b) || (u == b && v == a))) seen = true;
      }
    const P3 pa = win[a - 1], pb = win[b - 1];
    const double len = std::hypot(pb.x - pa.x, pb.y - pa.y);
    const double cov = covered(c.segs, pa, pb, 1.5 * cell);
    if (seen) {
      ++visible;
      EXPECT_GE(cov, len - 3.0 * cell) << "edge " << a << "-" << b << " not whole";
    } else {
      EXPECT_LE(cov, 2.5 * cell) << "edge " << a << "-" << b << " hidden but drawn";
    }
  }
  EXPECT_EQ(visible, 9);
  EXPECT_EQ(hldisp.raster.w, std::max<hxint>(k.res, 10));
}

INSTANTIATE_TEST_SUITE_P(Views, Hldisp,
                         ::testing::Values(Cubecase{30, 30, 512, 0}, Cubecase{30, 30, 512, 1},
                                           Cubecase{-25, 110, 64, 0}, Cubecase{-25, 110, 64, 1},
                                           Cubecase{60, -35, 1500, 0}, Cubecase{15, 160, 256, 1}));

// The cube's nodes and their window places turned by 30 degrees about x
// and y, on a recording canvas.
struct Cube30 : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  const Cube cube;
  std::vector<P3> model{cube.node.begin(), cube.node.end()}, win;
  Cube30() {
    for (const P3& p : model) win.push_back(view(p, 30, 30));
  }
};
using Hldispgroups = Cube30;
using Hldisptriad = Cube30;

// The picture reads each merged group's projected point: records naming
// merged duplicates (projected elsewhere) draw as the records naming their
// groups' first rows; and a picture after a picture of other records draws
// as it did before (the tables kept from picture to picture start afresh).
TEST_F(Hldispgroups, DuplicatesDrawAtTheirGroupsPointAndKeptTablesStartAfresh) {
  // Rows 9 and 10 merged into rows 1 and 7, projected elsewhere.
  model.push_back(model[0]), model.push_back(model[6]);
  win.push_back({0.05, 0.95, -0.3}), win.push_back({0.9, 0.1, 0.3});
  const std::vector<hxint> merged = {1, 2, 3, 4, 5, 6, 7, 8, 1, 7};
  const std::vector<std::array<std::int64_t, 4>> plain(cube.face.begin(), cube.face.end());
  std::vector<std::array<std::int64_t, 4>> dups = plain;
  for (std::size_t f = 0; f < dups.size(); ++f)
    for (auto& n : dups[f])
      if ((n == 1 && f % 2 == 0) || (n == 7 && f % 2 == 1)) n = n == 1 ? 9 : 10;
  const std::vector<std::array<std::int64_t, 4>> other = {plain[1], plain[4], {9, 10, 2, 3}};
  graphics::grafpar.triad = 0;
  setdispres(128);
  struct Shot {
    std::vector<hxtest::Drawnseg> segs;
    std::vector<std::int16_t> depth;
    std::vector<std::uint64_t> bits;
  };
  auto shot = [&](const std::vector<std::array<std::int64_t, 4>>& recs) {
    scene(model, win, recs, 6, 0, merged);
    c.segs.clear();
    dispmerge();
    return Shot{c.segs, hldisp.raster.depth, hldisp.raster.bits};
  };
  auto same = [](const Shot& a, const Shot& b) {
    if (a.depth != b.depth || a.bits != b.bits || a.segs.size() != b.segs.size()) return false;
    for (std::size_t k = 0; k < a.segs.size(); ++k) {
      const hxtest::Drawnseg &u = a.segs[k], &v = b.segs[k];
      if (!(u.x1 == v.x1 && u.y1 == v.y1 && u.x2 == v.x2 && u.y2 == v.y2 && u.pen == v.pen)) return false;
    }
    return true;
  };
  // Each first after a reset of the display state, then in turn.
  hldispreset(), setdispres(128);
  const Shot first = shot(plain);
  hldispreset(), setdispres(128);
  const Shot between = shot(other);
  ASSERT_FALSE(first.segs.empty());
  EXPECT_FALSE(same(between, first));
  hldispreset(), setdispres(128);
  EXPECT_TRUE(same(shot(other), between));
  EXPECT_TRUE(same(shot(dups), first));
  EXPECT_TRUE(same(shot(other), between));
  EXPECT_TRUE(same(shot(plain), first));
}

// With the triad on, the lower right corner of the raster is reserved
// (depth 32766) before the lines are drawn, and the triad's labels drawn.
TEST_F(Hldisptriad, TheTriadReservesItsCorner) {
  scene(model, win, {cube.face.begin(), cube.face.end()}, 6, 0);
  setdispres(128);
  for (const hxint on : {0, 1}) {
    graphics::grafpar.triad = on;
    c.texts.clear();
    dispmerge();
    const hl::Visraster& r = hldisp.raster;
    EXPECT_EQ(r.at(r.cell(127, 127)) == hl::depthreserved, on == 1);
    EXPECT_EQ(r.at(r.cell(120, 120)) == hl::depthreserved, on == 1);
    EXPECT_NE(r.at(r.cell(64, 64)), hl::depthreserved);
    int labels = 0;
    for (const auto& t : c.texts) labels += t.text == "X" || t.text == "Y" || t.text == "Z";
    EXPECT_EQ(labels, on == 1 ? 3 : 0);
  }
}

// The passes by themselves on a 64 x 64 raster, the window the unit square.
struct Passes : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  hl::Visraster r{64, 64};
  std::vector<double> x, y, z;
  std::vector<std::int64_t> recs;
  hl::Elemscene sc;
  // A node at window (wx, wy), raster depth d (zoff 0, zscale 1).
  std::int64_t node(double wx, double wy, double d) {
    x.push_back(wx), y.push_back(wy), z.push_back(d);
    return static_cast<std::int64_t>(x.size());
  }
  void rec(std::int64_t a, std::int64_t b, std::int64_t cc, std::int64_t d) {
    recs.insert(recs.end(), {a, b, cc, d, 0, 0});
  }
  // Two shells of the given material and part each, the scene's records.
  void shellpair(const std::array<std::int64_t, 4>& a, hxint mata, hxint parta, const std::array<std::int64_t, 4>& b,
                 hxint matb, hxint partb) {
    for (const auto& [q, m, pt] : {std::tuple{a, mata, parta}, std::tuple{b, matb, partb}}) {
      rec(q[0], q[1], q[2], q[3]);
      recs[recs.size() - 2] = m | std::int64_t{pt} << 28;
    }
    sc.rec6 = recs.data();
    sc.F = 0, sc.S = 2, sc.B = 2;
  }
  Projpts pts() const { return Projpts{Realarr(x.data()), Realarr(y.data()), Realarr(z.data()), nullptr, 0}; }
  // Both sweeps over the records (F faces of 3D elements, S - F shells, the
  // rest beams) on the raster cleared, the draw sweep over the faces the
  // fill kept (keep) or over every record: the lines drawn, the raster
  // after, and the faces kept.
  struct Sweeps {
    std::vector<hxtest::Drawnseg> segs;
    std::vector<std::int16_t> depth;
    std::vector<std::uint64_t> bits;
    std::size_t kept = 0;
  };
  Sweeps sweeps(hxint F, hxint S, bool keep) {
    hl::rasterclear(r);
    c.segs.clear();
    sc.rec6 = recs.data();
    sc.F = F, sc.S = S, sc.B = static_cast<hxint>(recs.size() / 6);
    const Projpts p = pts();
    hl::Keptfaces kept;
    hl::hlfillelems1(r, sc, p, keep ? &kept : nullptr);
    hl::Drawsink out;
    pencolor(1);
    hl::hldrawelems1(r, sc, p, nullptr, 0, out, keep ? &kept : nullptr);
    return {c.segs, r.depth, r.bits, kept.size()};
  }
  // The same lines in the same order and the same raster.
  static bool same(const Sweeps& a, const Sweeps& b) {
    if (a.depth != b.depth || a.bits != b.bits || a.segs.size() != b.segs.size()) return false;
    for (std::size_t k = 0; k < a.segs.size(); ++k) {
      const hxtest::Drawnseg &u = a.segs[k], &v = b.segs[k];
      if (!(u.x1 == v.x1 && u.y1 == v.y1 && u.x2 == v.x2 && u.y2 == v.y2 && u.pen == v.pen && u.width == v.width))
        return false;
    }
    return true;
  }
  // Fills then draws the records: F faces of 3D elements, S - F shells,
  // the rest beams.
  void picture(hxint F, hxint S, const std::vector<std::int64_t>& spec = {}) {
    sc.rec6 = recs.data();
    sc.F = F, sc.S = S, sc.B = static_cast<hxint>(recs.size() / 6);
    const Projpts p = pts();
    hl::hlfillelems1(r, sc, p);
    hl::Drawsink out;
    hl::hldrawelems1(r, sc, p, spec.empty() ? nullptr : spec.data(), static_cast<hxint>(spec.size() / 4), out);
  }
};

// A square of raster depth d from (a, b) to (a + e, b + e) in the window,
// its corners counter-clockwise (ccw) or clockwise with y upwards.
std::array<std::int64_t, 4> square(Passes& t, double a, double b, double e, double d, bool ccw) {
  const std::int64_t p = t.node(a, b, d), q = t.node(a + e, b, d), r = t.node(a + e, b + e, d), u = t.node(a, b + e, d);
  return ccw ? std::array<std::int64_t, 4>{p, q, r, u} : std::array<std::int64_t, 4>{p, u, r, q};
}

struct Facecase {
  bool solid, ccw;
  hxint backplane;
  bool drawn;
};

TEST_F(Passes, BackFacesAreRemovedForSolidsOnlyWhileTheFlagIsZero) {
  const Facecase cases[] = {{true, false, 0, false}, {true, false, 1, true}, {true, true, 0, true},
                            {false, false, 0, true}, {false, false, 1, true}};
  for (const Facecase& k : cases) {
    x.clear(), y.clear(), z.clear(), recs.clear(), c.segs.clear();
    hl::rasterclear(r);
    const auto q = square(*this, 0.3, 0.3, 0.4, 1000, k.ccw);
    rec(q[0], q[1], q[2], q[3]);
    sc.backplane = k.backplane;
    picture(k.solid ? 1 : 0, 1);
    // Drawn: every side whole.
    const P3 a{0.3, 0.3, 0}, b{0.7, 0.3, 0}, cc{0.7, 0.7, 0}, d{0.3, 0.7, 0};
    const double sides = covered(c.segs, a, b, 0.02) + covered(c.segs, b, cc, 0.02) + covered(c.segs, cc, d, 0.02) +
                         covered(c.segs, d, a, 0.02);
    if (k.drawn) EXPECT_GT(sides, 1.6 - 4 * 3.0 / 64) << k.solid << k.ccw << k.backplane;
    else EXPECT_TRUE(c.segs.empty()) << k.solid << k.ccw << k.backplane;
  }
}

TEST_F(Passes, ACornerAtTheDepthLimitPassesOneAboveItRemovesTheElement) {
  r.setlimit(1000);
  for (const double d : {1000.0, 1000.5}) {
    x.clear(), y.clear(), z.clear(), recs.clear(), c.segs.clear();
    hl::rasterclear(r);
    const auto q = square(*this, 0.3, 0.3, 0.4, 900, true);
    z[static_cast<std::size_t>(q[2] - 1)] = d;
    rec(q[0], q[1], q[2], q[3]);
    picture(1, 1);
    EXPECT_EQ(c.segs.empty(), d > 1000.0) << d;
  }
}

// The draw sweep over the faces the fill sweep kept draws what the sweep
// over every record draws: overlapping solids and shells, a back face, one
// beyond the depth limit, one outside the window, a beam.
TEST_F(Passes, TheFacesTheFillKeptDrawAsEveryRecordDoes) {
  r.setlimit(3000);
  const std::array<std::int64_t, 4> qs[] = {
      square(*this, 0.2, 0.2, 0.4, 1000, true),  square(*this, 0.35, 0.3, 0.4, 2000, true),
      square(*this, 0.1, 0.5, 0.3, 2500, false), square(*this, 0.5, 0.1, 0.3, 4000, true),
      square(*this, 1.2, 0.2, 0.3, 1500, true),  square(*this, 0.25, 0.4, 0.5, 1800, true)};
  for (const auto& q : qs) rec(q[0], q[1], q[2], q[3]);
  const std::int64_t a = node(0.1, 0.9, 100), b = node(0.9, 0.1, 2900);
  rec(a, b, b, a);
  const Sweeps every = sweeps(4, 6, false), kept = sweeps(4, 6, true);
  // The back face, the one beyond the limit and the one outside left out.
  EXPECT_EQ(kept.kept, 3U);
  ASSERT_FALSE(every.segs.empty());
  EXPECT_TRUE(same(every, kept));
}

// A large scene's kept faces are filled by bands of raster rows and their
// sides walked a chunk at a time on the work threads: the raster and the
// lines, in their order, are those of the sweeps over every record on the
// calling thread. Thousands of overlapping faces of every shape (convex,
// concave, twisted, degenerate, sub-cell, partly or far outside, across the
// bands' edges) on a raster whose rows share words of line bits.
TEST_F(Passes, ALargeSceneOnTheWorkThreadsFillsAndDrawsAsOnOne) {
  r = hl::Visraster{300, 300};
  r.setlimit(30000);
  std::uint64_t seed = 12345;
  auto uniform = [&seed](double lo, double hi) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + (hi - lo) * static_cast<double>(seed >> 11) / 9007199254740992.0;
  };
  for (int f = 0; f < 9000; ++f) {
    const double cx = uniform(-0.05, 1.05), cy = uniform(-0.05, 1.05), e = uniform(0.001, 0.06);
    std::array<std::int64_t, 4> q{};
    for (int k = 0; k < 4; ++k) {
      const double a = (k + uniform(-0.45, 0.45)) * M_PI / 2;
      q[static_cast<std::size_t>(k)] = node(cx + e * std::cos(a), cy + e * std::sin(a), uniform(100, 32000));
    }
    if (f % 7 == 0) std::swap(q[1], q[2]);  // twisted
    if (f % 11 == 0) q[3] = q[2];          // degenerate
    if (f % 997 == 0) x[static_cast<std::size_t>(q[0] - 1)] = -1.0e10;  // a corner far outside
    rec(q[0], q[1], q[2], q[3]);
  }
  setworkthreads(1);
  const Sweeps one = sweeps(3000, 9000, false);
  setworkthreads(4);
  const Sweeps four = sweeps(3000, 9000, true);
  setworkthreads(0);
  EXPECT_GT(four.kept, 6000U);
  ASSERT_GT(one.segs.size(), 5000U);
  EXPECT_TRUE(same(one, four));
}

TEST_F(Passes, OneDElementsGoInPenFiveWhateverTheirDepth) {
  r.setlimit(1000);
  const std::int64_t a = node(0.2, 0.5, 500), b = node(0.8, 0.5, 40000);
  rec(a, b, b, a);
  picture(0, 0);
  ASSERT_FALSE(c.segs.empty());
  for (const auto& sg : c.segs) EXPECT_EQ(sg.pen, 5);
  // Drawn up to where its depth passes the raster's greatest depth.
  EXPECT_GT(covered(c.segs, {0.2, 0.5, 0}, {0.8, 0.5, 0}, 0.02), 0.45);
}

TEST_F(Passes, TheClassSwitchesChooseTheRecords) {
  const auto solid = square(*this, 0.1, 0.3, 0.3, 1000, true), shell = square(*this, 0.6, 0.3, 0.3, 1000, true);
  rec(solid[0], solid[1], solid[2], solid[3]);
  rec(shell[0], shell[1], shell[2], shell[3]);
  sc.l3 = false;
  picture(1, 2);
  ASSERT_FALSE(c.segs.empty());
  for (const auto& sg : c.segs) EXPECT_GE(std::min(sg.x1, sg.x2), 0.55);
}

// A shell in front hides the middle of a special polygon behind it: the
// polygon is drawn in pen 2 at twice the element width, its hidden
// stretches dashed; the element lines take the rounded width and the width
// found is given back.
TEST_F(Passes, SpecialPolygonsAreDashedBehindFacesAtTwiceTheWidth) {
  for (const auto& [setting, elem] : {std::pair{0.4, hxint{1}}, std::pair{2.5, hxint{3}}}) {
    x.clear(), y.clear(), z.clear(), recs.clear(), c.segs.clear();
    hl::rasterclear(r);
    pencolor(1);
    const auto front = square(*this, 0.35, 0.2, 0.3, 3000, true);
    rec(front[0], front[1], front[2], front[3]);
    const auto back = square(*this, 0.2, 0.3, 0.6, 1000, true);
    sc.linewidth = setting;
    picture(0, 1, {back.begin(), back.end()});
    std::vector<hxtest::Drawnseg> spec;
    for (const auto& sg : c.segs) {
      if (sg.pen == 2) {
        EXPECT_EQ(sg.width, 2 * elem);
        spec.push_back(sg);
      } else {
        EXPECT_EQ(sg.width, elem);
      }
    }
    EXPECT_EQ(c.width, 1);
    // The lower side y = 0.3 runs behind the shell from x 0.35 to 0.65:
    // solid outside, dashes (about half) inside.
    const double outside = covered(spec, {0.2, 0.3, 0}, {0.33, 0.3, 0}, 0.01);
    const double inside = covered(spec, {0.37, 0.3, 0}, {0.63, 0.3, 0}, 0.01);
    EXPECT_GT(outside, 0.13 - 3.0 / 64);
    EXPECT_GT(inside, 0.05);
    EXPECT_LT(inside, 0.21);
  }
}

// A special polygon naming a node outside 1..count (or 0) is left out; the
// others are drawn.
TEST_F(Passes, SpecialPolygonsWithNodesOutsideTheMeshAreLeftOut) {
  const auto a = square(*this, 0.1, 0.3, 0.3, 1000, true), b = square(*this, 0.6, 0.3, 0.3, 1000, true);
  std::vector<std::int64_t> ids(x.size());
  for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = static_cast<std::int64_t>(k + 1);
  const Projpts p{Realarr(x.data()), Realarr(y.data()), Realarr(z.data()), ids.data(), static_cast<hxint>(ids.size())};
  const std::vector<std::int64_t> spec = {a[0], a[1], a[2], a[3], b[0], b[1], 999, b[3], 0, b[1], b[2], b[3]};
  sc.rec6 = nullptr;
  hl::Drawsink out;
  hl::hldrawelems1(r, sc, p, spec.data(), 3, out);
  ASSERT_FALSE(c.segs.empty());
  for (const auto& sg : c.segs) EXPECT_LT(std::max(sg.x1, sg.x2), 0.5);
}

// Two overlapping shells of parts 1 and 2: at their place part 2's is
// partly hidden; the exploded display moves it clear of part 1's, and
// then every side of both is whole.
TEST_F(Passes, TheExplodedDisplayDrawsTheMovedElements) {
  const auto a = square(*this, 0.1, 0.2, 0.35, 2000, true), b = square(*this, 0.3, 0.35, 0.35, 1000, true);
  shellpair(a, 1, 1, b, 1, 2);
  auto sides = [&] {
    double s0 = 0.0;
    for (const auto& q : {a, b})
      for (int k = 0; k < 4; ++k) {
        const auto u = static_cast<std::size_t>(q[k] - 1), v = static_cast<std::size_t>(q[(k + 1) % 4] - 1);
        s0 += covered(c.segs, {x[u] + (q == b ? 0.25 : 0.0), y[u], 0}, {x[v] + (q == b ? 0.25 : 0.0), y[v], 0}, 0.02);
      }
    return s0;
  };
  for (const double shift : {0.0, 0.25}) {
    c.segs.clear();
    hl::rasterclear(r);
    hl::Xplview moved;
    moved.model = [&](hxint n, double& px, double& py, double& pd) {
      px = x[static_cast<std::size_t>(n - 1)], py = y[static_cast<std::size_t>(n - 1)];
      pd = z[static_cast<std::size_t>(n - 1)];
    };
    moved.project = [&](double px, double py, double pd, hxint, hxint part, double& wx, double& wy, double& wd) {
      wx = px + (part == 2 ? shift : 0.0), wy = py, wd = pd;
    };
    hl::hlfillxpl1(r, sc, moved);
    hl::Drawsink out;
    hl::hldrawxpl1(r, sc, moved, out);
    if (shift > 0.0) EXPECT_GT(sides(), 2.8 - 8 * 3.0 / 64);
    else EXPECT_FALSE(c.segs.empty());
  }
  // Unmoved, part 2's square is partly behind part 1's.
  c.segs.clear();
  hl::rasterclear(r);
  picture(0, 2);
  const double hidden = covered(c.segs, {0.32, 0.35, 0}, {0.43, 0.35, 0}, 0.01);
  EXPECT_LT(hidden, 0.03);
}

// Second order: a shell of 8 nodes (corners and mid-sides, no centre
// node) in front of a line; moving its mid-side node 2 outwards bulges the
// filled area on side 1 over the line, which is then hidden there.
struct Second : Passes {
  std::vector<std::int64_t> recs2;
  // The 8 nodes of a square from (a, b) of side e at depth d, counter-
  // clockwise from its lower left corner; side 1 the lower one.
  std::array<std::int64_t, 8> face(double a, double b, double e, double d) {
    const double h = e / 2;
    const double px[8] = {a, a + h, a + e, a + e, a + e, a + h, a, a};
    const double py[8] = {b, b, b, b + h, b + e, b + e, b + e, b + h};
    std::array<std::int64_t, 8> n{};
    for (int k = 0; k < 8; ++k) n[k] = node(px[k], py[k], d);
    return n;
  }
  void rec2(const std::int64_t* n, int count, std::int64_t centre = 0) {
    std::int64_t w[11] = {0, 0, 0, 0, 0, 0, 0, 0, centre, 0, 0};
    for (int k = 0; k < count; ++k) w[k] = n[k];
    recs2.insert(recs2.end(), w, w + 11);
  }
  void picture2(hxint Q, hxint R, const std::vector<std::int64_t>& spec = {}, hxint n8 = 0, hxint n9 = 0) {
    sc.rec6 = recs.empty() ? nullptr : recs.data();
    sc.F = 0, sc.S = 0, sc.B = static_cast<hxint>(recs.size() / 6);
    sc.rec11 = recs2.empty() ? nullptr : recs2.data();
    sc.Q = Q, sc.R = R, sc.T = static_cast<hxint>(recs2.size() / 11);
    sc.cut = 1.0e9;
    const Projpts p = pts();
    hl::hlfillelems1(r, sc, p);
    hl::hlfillelems2(r, sc, p);
    hl::Drawsink out;
    hl::hldrawelems1(r, sc, p, nullptr, 0, out);
    hl::hldrawelems2(r, sc, p, spec.empty() ? nullptr : spec.data(), n8, n9, out);
  }
};

TEST_F(Second, AFaceIsFilledThroughItsMidSideNodes) {
  for (const double bulge : {0.0, 0.1}) {
    x.clear(), y.clear(), z.clear(), recs.clear(), recs2.clear(), c.segs.clear();
    hl::rasterclear(r);
    const auto f = face(0.3, 0.3, 0.4, 2000);
    y[static_cast<std::size_t>(f[1] - 1)] -= bulge;
    rec2(f.data(), 8);
    // A line 0.05 below side 1, behind the face.
    const std::int64_t a = node(0.1, 0.25, 1000), b = node(0.9, 0.25, 1000);
    rec(a, b, b, a);
    picture2(0, 1);
    const double seen = covered(c.segs, {0.1, 0.25, 0}, {0.9, 0.25, 0}, 0.01);
    if (bulge == 0.0) EXPECT_GT(seen, 0.8 - 6.0 / 64);
    else EXPECT_LT(seen, 0.7);
  }
}

TEST_F(Second, AGridNodeAtTheDepthLimitRemovesTheFace) {
  r.setlimit(3000);
  for (const double d : {2999.0, 3000.0}) {
    x.clear(), y.clear(), z.clear(), recs.clear(), recs2.clear(), c.segs.clear();
    hl::rasterclear(r);
    const auto f = face(0.3, 0.3, 0.4, 2000);
    z[static_cast<std::size_t>(f[3] - 1)] = d;
    rec2(f.data(), 8);
    const std::int64_t a = node(0.1, 0.5, 1000), b = node(0.9, 0.5, 1000);
    rec(a, b, b, a);
    picture2(0, 1);
    const double seen = covered(c.segs, {0.1, 0.5, 0}, {0.9, 0.5, 0}, 0.01);
    if (d < 3000.0) EXPECT_LT(seen, 0.5) << d;
    else EXPECT_GT(seen, 0.8 - 6.0 / 64) << d;
  }
}

TEST_F(Second, NinePointPolygonsHaveSpokesAndOneDElementsTwoHalvesInPenFive) {
  const auto f8 = face(0.1, 0.1, 0.3, 1000), f9 = face(0.55, 0.55, 0.3, 1000);
  const std::int64_t centre = node(0.7, 0.7, 1000);
  std::vector<std::int64_t> spec(f8.begin(), f8.end());
  spec.insert(spec.end(), f9.begin(), f9.end());
  spec.insert(spec.end(), {centre, 0, 0, 0});
  const std::int64_t e1 = node(0.1, 0.8, 1000), mid = node(0.25, 0.85, 1000), e2 = node(0.4, 0.8, 1000);
  const std::int64_t beam[3] = {e1, mid, e2};
  rec2(beam, 3);
  picture2(0, 0, spec, 1, 1);
  std::vector<hxtest::Drawnseg> pen2, pen5;
  for (const auto& sg : c.segs) (sg.pen == 2 ? pen2 : pen5).push_back(sg);
  // The spokes of the 9-point entry, none in the 8-point one.
  EXPECT_GT(covered(pen2, {0.7, 0.7, 0}, {0.7, 0.55, 0}, 0.01), 0.1);
  EXPECT_GT(covered(pen2, {0.7, 0.7, 0}, {0.85, 0.7, 0}, 0.01), 0.1);
  EXPECT_LT(covered(pen2, {0.25, 0.25, 0}, {0.25, 0.1, 0}, 0.01), 0.02);
  EXPECT_GT(covered(pen2, {0.1, 0.1, 0}, {0.4, 0.1, 0}, 0.01), 0.25);
  for (const auto& sg : pen5) EXPECT_EQ(sg.pen, 5);
  EXPECT_GT(covered(pen5, {0.1, 0.8, 0}, {0.25, 0.85, 0}, 0.01), 0.1);
  EXPECT_GT(covered(pen5, {0.25, 0.85, 0}, {0.4, 0.8, 0}, 0.01), 0.1);
  // "1dq" off: no 1D element.
  c.segs.clear();
  hl::rasterclear(r);
  sc.q1 = false;
  picture2(0, 0);
  EXPECT_TRUE(c.segs.empty());
}

// The index-line display: a shell of face code 3 with edges 1 and 3
// flagged: edges 1 and 3 solid in pen 3, edges 2 and 4 dashed in pen 2;
// code 6 draws as code 0 (7 and 3).
TEST_F(Passes, IndexLinesAreColouredByTheFaceCodeAndDashedUnlessFlagged) {
  hxint a = 0, b = 0;
  hl::idxedgepens(6, a, b);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 3);
  hl::idxedgepens(0, a, b);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 3);
  const auto q = square(*this, 0.3, 0.3, 0.4, 1000, true);
  rec(q[0], q[1], q[2], q[3]);
  recs[4] = 1 | std::int64_t{1} << 28 | std::int64_t{3} << 56 | std::int64_t{1} << 59 | std::int64_t{1} << 61;
  sc.rec6 = recs.data();
  sc.F = 0, sc.S = 1, sc.B = 1;
  Labelgrid lb;
  hl::Drawsink out;
  hl::hlelemsfd(r, sc, pts(), 1.0, false, false, hl::Idxnodes{}, lb, out);
  // Edge 1 runs along y = 0.3, edge 2 along x = 0.7.
  std::vector<hxtest::Drawnseg> e1, e2;
  for (const auto& sg : c.segs) {
    const bool flat = std::fabs(sg.y1 - sg.y2) < 1e-6, steep = std::fabs(sg.x1 - sg.x2) < 1e-6;
    if (flat && std::fabs(sg.y1 - 0.3) < 0.02) e1.push_back(sg);
    if (steep && std::fabs(sg.x1 - 0.7) < 0.02) e2.push_back(sg);
  }
  ASSERT_FALSE(e1.empty());
  ASSERT_FALSE(e2.empty());
  for (const auto& sg : e1) EXPECT_EQ(sg.pen, 3);
  for (const auto& sg : e2) EXPECT_EQ(sg.pen, 2);
  EXPECT_GT(covered(e1, {0.3, 0.3, 0}, {0.7, 0.3, 0}, 0.01), 0.4 - 6.0 / 64);
  const double dashed = covered(e2, {0.7, 0.3, 0}, {0.7, 0.7, 0}, 0.01);
  EXPECT_GT(dashed, 0.1);
  EXPECT_LT(dashed, 0.3);
  EXPECT_GT(e2.size(), 4U);
}

TEST(Hlpaint, ColoursCycleThroughTwoToSeven) {
  EXPECT_EQ(hl::paintpen(1), 2);
  EXPECT_EQ(hl::paintpen(7), 2);
  EXPECT_EQ(hl::paintpen(6), 7);
  EXPECT_EQ(hl::paintpen(0), 7);
}

// Painting by material: a square of material 3 in front of one of
// material 1 that it half covers. The front one is painted on every row in
// pen 4, its edges inside it; the back one only where it is not covered;
// a twisted face gets neither paint nor edges. Mode 2 titles itself.
TEST_F(Passes, FacesArePaintedWhereTheyAreTheNearestThing) {
  const auto front = square(*this, 0.2, 0.2, 0.3, 3000, true), back = square(*this, 0.35, 0.35, 0.3, 1000, true);
  shellpair(front, 3, 1, back, 1, 2);
  hl::hlfillelems1(r, sc, pts());
  hl::Drawsink out;
  hl::hlpaintelems(r, sc, pts(), 1, false, out);
  EXPECT_TRUE(c.texts.empty());
  double lo4 = 1.0, hi4 = 0.0;
  int rows2 = 0;
  for (const auto& sg : c.segs) {
    if (sg.pen == 4 && std::fabs(sg.y1 - sg.y2) < 1e-12) lo4 = std::min(lo4, sg.y1), hi4 = std::max(hi4, sg.y1);
    if (sg.pen == 2) {
      // The back square shows right of the front one or above it only.
      EXPECT_TRUE(std::min(sg.x1, sg.x2) >= 0.5 - 1.5 / 64 || std::min(sg.y1, sg.y2) >= 0.5 - 1.5 / 64)
          << sg.x1 << " " << sg.y1 << " " << sg.x2 << " " << sg.y2;
      ++rows2;
    }
  }
  EXPECT_LT(lo4, 0.2 + 2.0 / 64);
  EXPECT_GT(hi4, 0.5 - 2.0 / 64);
  EXPECT_GT(rows2, 5);
  // The edges of the front face run half a cell inside it.
  bool inset = false;
  for (const auto& sg : c.segs)
    inset = inset || (sg.pen == 4 && std::fabs(sg.y1 - sg.y2) < 1e-12 && std::fabs(sg.y1 - (0.2 + 0.5 / 64)) < 1e-9);
  EXPECT_TRUE(inset);
  // A twisted face: nothing painted or drawn.
  c.segs.clear();
  x.clear(), y.clear(), z.clear(), recs.clear();
  hl::rasterclear(r);
  const std::int64_t a = node(0.2, 0.2, 1000), b = node(0.6, 0.6, 1000), cc = node(0.6, 0.2, 1000), dd = node(0.2, 0.6, 1000);
  rec(a, b, cc, dd);
  sc.rec6 = recs.data();
  sc.F = 0, sc.S = 1, sc.B = 1;
  hl::hlfillelems1(r, sc, pts());
  hl::hlpaintelems(r, sc, pts(), 2, true, out);
  EXPECT_TRUE(c.segs.empty());
  ASSERT_EQ(c.texts.size(), 1U);
  EXPECT_EQ(c.texts[0].text, "Hexmaker display parts");
}

// The symbols in a parallel view on an empty 256 x 256 raster (depth
// (z + 1) 1000): an arrow of equal ends draws nothing, one along the line
// of sight draws its barbs 0.005 size left and right of the tip; a link
// shorter than 0.05 size is all zigzag, a longer one has end pieces of
// 0.025 size; the curl symbol's path stops at a vertex outside the window.
TEST(Hlsymbols, ArrowsLinksAndCurls) {
  hxtest::Session s;
  hxtest::Canvas c;
  graphics::viewstate.angle = 0.0;
  hl::Visraster r(256, 256);
  hl::Recsink out;
  hl::hlarrow(r, {0.1, 0.1, 0.2}, {0.1, 0.1, 0.2}, -1.0, 1000.0, 1.0, 1.0, out);
  EXPECT_EQ(out.count(), 0);
  hl::hlarrow(r, {0.0, 0.0, 0.3}, {0.0, 0.0, 0.1}, -1.0, 1000.0, 1.0, 2.0, out);
  double right = 0.0, left = 1.0;
  for (hxint k = 0; k < out.count(); ++k)
    for (int e = 0; e < 2; ++e) {
      const double px = out.seg[static_cast<std::size_t>(4 * k + 2 * e)];
      right = std::max(right, px), left = std::min(left, px);
    }
  EXPECT_NEAR(right, 0.51, 1.0 / 256);
  EXPECT_NEAR(left, 0.49, 1.0 / 256);
  auto length = [](const hl::Recsink& o) {
    double l = 0.0;
    for (hxint k = 0; k < o.count(); ++k) {
      const double* q = o.seg.data() + 4 * k;
      l += std::hypot(q[2] - q[0], q[3] - q[1]);
    }
    return l;
  };
  hl::Recsink shortlink, longlink;
  hl::hllinkglyph(r, {-0.02, 0.0, 0.0}, {0.02, 0.0, 0.0}, -1.0, 1000.0, 1.0, 1.0, shortlink);
  hl::hllinkglyph(r, {-0.05, 0.0, 0.0}, {0.05, 0.0, 0.0}, -1.0, 1000.0, 1.0, 1.0, longlink);
  // A zigzag over a distance D has strokes D/4 sqrt(5), D/2 sqrt(5), D/4
  // sqrt(5): over 0.04 for the short link; over 0.05 with two straight
  // ends of 0.025 for the long one.
  EXPECT_EQ(shortlink.count(), 3);
  EXPECT_NEAR(length(shortlink), 0.04 * std::sqrt(5.0), 1e-3);
  EXPECT_EQ(longlink.count(), 5);
  EXPECT_NEAR(length(longlink), 0.05 * std::sqrt(5.0) + 0.05, 1e-3);
  c.segs.clear();
  hl::dspcurlmark(0.001, 0.5, 1.0, 0);
  ASSERT_EQ(c.segs.size(), 2U);
  EXPECT_NEAR(c.segs[0].x1, 0.003, 1e-12);
  c.segs.clear();
  hl::dspcurlmark(0.5, 0.5, 1.0, 1);
  EXPECT_EQ(c.segs.size(), 7U);
  c.segs.clear();
  hl::drawsqmark(0.5, 0.5, 1.0);
  EXPECT_EQ(c.segs.size(), 4U);
  EXPECT_EQ(c.count(0.51, 0.51, 0.49, 0.51), 1);
  viewstatereset();
}

TEST(Hlgrids, TheBlockEdgeGrowsToTen) {
  const std::pair<hxint, hxint> table[] = {{1, 1},  {19, 1},  {20, 2},  {38, 2},  {39, 3},
                                          {62, 3}, {63, 4},  {289, 9}, {290, 10}, {5000, 10}};
  for (const auto& [n, b] : table) EXPECT_EQ(hl::gridblock(n), b) << n;
}

// A flat 25 x 25 grid (blocks of 2 x 2 cells) over the middle of a 128 x
// 128 raster in front of a line: the line is hidden behind it; the drawn
// lines are those on the block boundaries, or the border alone while the
// interiors are off; a grid with a point at the depth limit leaves its
// block unfilled.
TEST(Hlgrids, GridsHideWhatIsBehindThemAndDrawTheirBlockLines) {
  hxtest::Session s;
  hxtest::Canvas c;
  constexpr hxint n = 25;
  std::vector<double> wx(n * n), wy(n * n), dp(n * n, 3000.0);
  for (hxint l = 1; l <= n; ++l)
    for (hxint k = 1; k <= n; ++k) {
      wx[static_cast<std::size_t>(k - 1 + n * (l - 1))] = 0.3 + 0.4 * static_cast<double>(k - 1) / (n - 1);
      wy[static_cast<std::size_t>(k - 1 + n * (l - 1))] = 0.3 + 0.4 * static_cast<double>(l - 1) / (n - 1);
    }
  Projpoints p;
  p.wy = Realarr(wy.data()), p.wx = Realarr(wx.data()), p.depth = Realarr(dp.data()), p.n = n * n;
  hl::Visraster r(128, 128);
  hl::rasterfillgrid(r, p, n, n, 0.0, 1.0);
  // A line behind the grid across the middle.
  hl::Recsink behind;
  hl::Hlend a{0.1 * 128, 0.5 * 128, 1000, 0.1, 0.5}, b{0.9 * 128, 0.5 * 128, 1000, 0.9, 0.5};
  hl::hlseg(r, a, b, behind);
  EXPECT_LT(covered2(behind, 0.1, 0.9), 0.45);
  EXPECT_GT(covered2(behind, 0.1, 0.9), 0.3);
  for (const bool off : {false, true}) {
    hl::Recsink lines;
    hl::rasterdrawgrid(r, p, n, n, 0.0, 1.0, off, lines);
    // The grid's columns at x = 0.3 + 0.4 (k - 1) / 24: drawn at k = 1, 3,
    // 5, ... 25 (every second one), or at 1 and 25 only.
    std::vector<int> cols(n + 1, 0);
    for (hxint q = 0; q < lines.count(); ++q) {
      const double* e = lines.seg.data() + 4 * q;
      if (std::fabs(e[0] - e[2]) > 1e-9) continue;
      const double k = (e[0] - 0.3) / 0.4 * (n - 1) + 1;
      if (std::fabs(k - std::round(k)) < 1e-6) cols[static_cast<std::size_t>(std::lround(k))] = 1;
    }
    for (hxint k = 1; k <= n; ++k) {
      const bool want = off ? (k == 1 || k == n) : (k % 2 == 1);
      EXPECT_EQ(cols[static_cast<std::size_t>(k)] == 1, want) << "column " << k << (off ? " outline" : "");
    }
  }
  // A point at the depth limit: its block is not filled, the line shows
  // through it.
  r.setlimit(3000);
  hl::rasterclear(r);
  for (auto& v : dp) v = 2999.0;
  dp[static_cast<std::size_t>(12 + n * 12)] = 3000.0;
  hl::rasterfillgrid(r, p, n, n, 0.0, 1.0);
  hl::Recsink through;
  a = {0.1 * 128, 0.5 * 128, 1000, 0.1, 0.5}, b = {0.9 * 128, 0.5 * 128, 1000, 0.9, 0.5};
  hl::hlseg(r, a, b, through);
  EXPECT_GT(covered2(through, 0.1, 0.9), covered2(behind, 0.1, 0.9) + 0.02);
}

// A type-60 index window of a flat 5 x 6 grid (row l at y = 0.1 + 0.1 l)
// running past the last row: rows 5..6 and 1..2 are filled as two ranges,
// nothing between row 6 and row 1, while the draw pass's columns run on
// from row 6 to row 1; only the window's columns are drawn, and a window
// outside the grid draws nothing.
TEST(Hlgrids, TypeSixtyWindowsRunOnPastTheLastRow) {
  hxtest::Session s;
  hxtest::Canvas c;
  constexpr hxint nu = 5, nv = 6;
  std::vector<double> wx(nu * nv), wy(nu * nv), dp(nu * nv, 3000.0);
  for (hxint l = 1; l <= nv; ++l)
    for (hxint k = 1; k <= nu; ++k) {
      wx[static_cast<std::size_t>(k - 1 + nu * (l - 1))] = 0.1 + 0.1 * static_cast<double>(k);
      wy[static_cast<std::size_t>(k - 1 + nu * (l - 1))] = 0.1 + 0.1 * static_cast<double>(l);
    }
  Projpoints p;
  p.wy = Realarr(wy.data()), p.wx = Realarr(wx.data()), p.depth = Realarr(dp.data()), p.n = nu * nv;
  hl::Visraster r(100, 100);
  const hl::Gridwindow w{2, 5, 4, 8};
  hl::hlfillgrid60(r, p, nu, nv, w, 0.0, 1.0);
  auto depthat = [&](double x, double y) {
    return r.at(r.cell(static_cast<hxint>(x * 100), static_cast<hxint>((1.0 - y) * 100)));
  };
  EXPECT_GT(depthat(0.35, 0.65), 0);  // between rows 5 and 6
  EXPECT_GT(depthat(0.35, 0.25), 0);  // between rows 1 and 2
  EXPECT_EQ(depthat(0.35, 0.45), 0);  // no cell joins row 6 to row 1
  EXPECT_EQ(depthat(0.15 + 0.5 * 0.1, 0.65), 0);  // column 1 outside the window
  // The segment from row 6 to row 1 of column 2 written as a closed
  // surface's seam would be: the draw pass shows it.
  hl::SegEnd s1{0.3 * 100, (1.0 - 0.7) * 100, 3000, 0, 0}, s2{0.3 * 100, (1.0 - 0.2) * 100, 3000, 0, 0};
  const hl::Scanrec sc = hl::segsetup(s1, s2);
  hl::rastersegwrite(r, s1.a, s2.X, s2.Y, s2.a, sc);
  hl::Recsink lines;
  hl::hldrawgrid60(r, p, nu, nv, w, 0.0, 1.0, true, lines);
  bool runon = false;
  for (hxint q = 0; q < lines.count(); ++q) {
    const double* e = lines.seg.data() + 4 * q;
    EXPECT_GE(std::min(e[0], e[2]), 0.3 - 1e-9);
    EXPECT_LE(std::max(e[0], e[2]), 0.5 + 1e-9);
    // A column piece between y 0.2 and 0.7 lies on the segment from row 6
    // to row 1.
    if (std::fabs(e[0] - e[2]) < 1e-9 && std::min(e[1], e[3]) < 0.45 && std::max(e[1], e[3]) > 0.45) runon = true;
  }
  EXPECT_TRUE(runon);
  for (const hl::Gridwindow bad : {hl::Gridwindow{2, 1, 6, 3}, hl::Gridwindow{0, 1, 3, 3}, hl::Gridwindow{1, 1, 3, 13},
                                   hl::Gridwindow{3, 1, 3, 3}}) {
    hl::Visraster e(100, 100);
    hl::hlfillgrid60(e, p, nu, nv, bad, 0.0, 1.0);
    hl::Recsink none;
    hl::hldrawgrid60(e, p, nu, nv, bad, 0.0, 1.0, false, none);
    EXPECT_EQ(none.count(), 0);
    hxint filled = 0;
    for (const std::int16_t d : e.depth) filled += d > 0 ? 1 : 0;
    EXPECT_EQ(filled, 0);
  }
}

// A block-boundary interface's grid: every line written and drawn (a 5 x
// 5 grid's 5 columns, the border alone while interiors are off) at the
// thick-line width; one point a hexagon, drawn only where not hidden.
TEST(Hlgrids, InterfaceGridsDrawEveryLine) {
  hxtest::Session s;
  hxtest::Canvas c;
  constexpr hxint n = 5;
  std::vector<double> wx(n * n), wy(n * n), dp(n * n, 3000.0);
  for (hxint l = 1; l <= n; ++l)
    for (hxint k = 1; k <= n; ++k) {
      wx[static_cast<std::size_t>(k - 1 + n * (l - 1))] = 0.3 + 0.1 * static_cast<double>(k - 1);
      wy[static_cast<std::size_t>(k - 1 + n * (l - 1))] = 0.3 + 0.1 * static_cast<double>(l - 1);
    }
  Projpoints p;
  p.wy = Realarr(wy.data()), p.wx = Realarr(wx.data()), p.depth = Realarr(dp.data()), p.n = n * n;
  for (const bool off : {false, true}) {
    hl::Visraster r(128, 128);
    hl::hlfilldefgrid(r, p, n, n, 0.0, 1.0);
    hl::Recsink lines;
    c.width = 1;
    hl::hldrawdefgrid(r, p, n, n, 0.0, 1.0, 2.5, off, 1.0, lines);
    EXPECT_EQ(c.width, 1);  // put back
    std::vector<int> cols(n + 1, 0);
    for (hxint q = 0; q < lines.count(); ++q) {
      const double* e = lines.seg.data() + 4 * q;
      if (std::fabs(e[0] - e[2]) > 1e-9) continue;
      const double k = (e[0] - 0.3) / 0.1 + 1;
      if (std::fabs(k - std::round(k)) < 1e-6) cols[static_cast<std::size_t>(std::lround(k))] = 1;
    }
    for (hxint k = 1; k <= n; ++k) EXPECT_EQ(cols[static_cast<std::size_t>(k)] == 1, !off || k == 1 || k == n) << k;
  }
  {
    hl::Visraster r(128, 128);
    hl::Recsink hex;
    hl::hldrawdefgrid(r, p, 1, 1, 0.0, 1.0, 1.0, false, 2.0, hex);
    double len = 0.0;
    for (hxint q = 0; q < hex.count(); ++q) {
      const double* e = hex.seg.data() + 4 * q;
      len += std::hypot(e[2] - e[0], e[3] - e[1]);
      EXPECT_LE(std::hypot(e[0] - 0.3, e[1] - 0.3), 0.02 * std::sqrt(1.25) + 1e-9);
    }
    EXPECT_GT(len, 0.1);
    // Behind a nearer face: nothing.
    hl::Visraster front(128, 128);
    hl::rasterfillrect(front, hl::depthtop, 0, 127, 0, 127);
    hl::Recsink hidden;
    hl::hlhexmark(front, 3000.0, 0.3, 0.3, 2.0, hidden);
    EXPECT_EQ(hidden.count(), 0);
  }
}

// A masked 5 x 5 patch with one cell shown and two extra points and a
// triangle over them: only that cell and the triangle are filled; the draw
// pass draws the cell's four sides and the triangle's three, or only the
// outline run while interiors are off; a triangle or outline point the
// patch lacks is left out.
TEST(Hlgrids, MaskedPatchesShowTheirCellsTrianglesAndOutline) {
  hxtest::Session s;
  hxtest::Canvas c;
  constexpr hxint n = 5;
  std::vector<double> wx(n * n + 3), wy(n * n + 3), dp(n * n + 3, 3000.0);
  for (hxint l = 1; l <= n; ++l)
    for (hxint k = 1; k <= n; ++k) {
      wx[static_cast<std::size_t>(k - 1 + n * (l - 1))] = 0.1 + 0.1 * static_cast<double>(k - 1);
      wy[static_cast<std::size_t>(k - 1 + n * (l - 1))] = 0.1 + 0.1 * static_cast<double>(l - 1);
    }
  const double ex[3] = {0.7, 0.9, 0.8}, ey[3] = {0.7, 0.7, 0.9};
  for (int e = 0; e < 3; ++e) wx[n * n + e] = ex[e], wy[n * n + e] = ey[e];
  Projpoints p;
  p.wy = Realarr(wy.data()), p.wx = Realarr(wx.data()), p.depth = Realarr(dp.data()), p.n = n * n + 3;
  std::int64_t mask[1] = {0};
  bfput1(mask, (2 - 1) * (n - 1) + (1 - 1), 1);  // cell (2, 1)
  const std::int64_t tri[18] = {1, 2, 3, 0, 0, 0, 0, 0, 0, 1, 2, 9, 0, 0, 0, 0, 0, 0};
  const std::int64_t outline[8] = {3, 1, 2, 3, 2, 1, 7, 0};
  hl::Visraster r(100, 100);
  hl::hlfillpatch(r, p, n, n, mask, tri, 2, 0.0, 1.0);
  auto depthat = [&](double x, double y) {
    return r.at(r.cell(static_cast<hxint>(x * 100), static_cast<hxint>((1.0 - y) * 100)));
  };
  EXPECT_GT(depthat(0.25, 0.15), 0);  // cell (2, 1)
  EXPECT_EQ(depthat(0.15, 0.15), 0);  // cell (1, 1)
  EXPECT_EQ(depthat(0.35, 0.35), 0);
  EXPECT_GT(depthat(0.8, 0.75), 0);  // the triangle
  hl::Recsink lines;
  hl::hldrawpatch(r, p, n, n, mask, tri, 2, outline, 8, 0.0, 1.0, false, lines);
  double len = 0.0;
  for (hxint q = 0; q < lines.count(); ++q) {
    const double* e = lines.seg.data() + 4 * q;
    len += std::hypot(e[2] - e[0], e[3] - e[1]);
  }
  EXPECT_NEAR(len, 0.4 + 0.2 + 2.0 * std::hypot(0.1, 0.2), 4.0 / 100.0);
  hl::Recsink edge;
  hl::hldrawpatch(r, p, n, n, mask, tri, 2, outline, 8, 0.0, 1.0, true, edge);
  double elen = 0.0;
  for (hxint q = 0; q < edge.count(); ++q) {
    const double* e = edge.seg.data() + 4 * q;
    elen += std::hypot(e[2] - e[0], e[3] - e[1]);
  }
  // The run 1-2-3; the run 1-7 names a point the patch lacks.
  EXPECT_NEAR(elen, 0.2 + std::hypot(0.1, 0.2), 3.0 / 100.0);
}

// Facets: a square facet hides the line behind it, a facet naming a point
// the surface does not have is neither filled nor drawn nor counted in the
// depth range; a triangle (last two corners equal) draws three sides.
TEST(Hlgrids, FacetsNamingAPointOutsideTheSurfaceAreLeftOut) {
  std::vector<double> wx = {0.3, 0.7, 0.7, 0.3, 0.8}, wy = {0.3, 0.3, 0.7, 0.7, 0.8}, dp = {3000, 3000, 3000, 3000, 9000};
  Projpoints p;
  p.wy = Realarr(wy.data()), p.wx = Realarr(wx.data()), p.depth = Realarr(dp.data()), p.n = 4;
  const std::int64_t good[4] = {1, 2, 3, 4}, bad[8] = {1, 2, 3, 5, 0, 1, 2, 3};
  hl::Visraster r(128, 128);
  Zrange zr;
  zrfacets(bad, 2, 4, wx.data(), wy.data(), dp.data(), Scrwin{}, zr);
  EXPECT_TRUE(zr.empty());
  zrfacets(good, 1, 4, wx.data(), wy.data(), dp.data(), Scrwin{}, zr);
  EXPECT_EQ(zr.hi, 3000.0);
  hl::hlfillfacets(r, p, bad, 2, 0.0, 1.0);
  hl::Recsink none;
  hl::hldrawfacets(r, p, bad, 2, 0.0, 1.0, none);
  EXPECT_EQ(none.count(), 0);
  hl::Recsink behind;
  hl::Hlend a{0.1 * 128, 0.5 * 128, 1000, 0.1, 0.5}, b{0.9 * 128, 0.5 * 128, 1000, 0.9, 0.5};
  hl::hlseg(r, a, b, behind);
  EXPECT_GT(covered2(behind, 0.1, 0.9), 0.75);
  hl::hlfillfacets(r, p, good, 1, 0.0, 1.0);
  hl::Recsink hidden;
  a = {0.1 * 128, 0.5 * 128, 1000, 0.1, 0.5}, b = {0.9 * 128, 0.5 * 128, 1000, 0.9, 0.5};
  hl::hlseg(r, a, b, hidden);
  EXPECT_LT(covered2(hidden, 0.1, 0.9), 0.45);
  const std::int64_t tri[4] = {1, 2, 3, 3};
  hl::Visraster t(128, 128);
  hl::hlfillfacets(t, p, tri, 1, 0.0, 1.0);
  hl::Recsink sides;
  hl::hldrawfacets(t, p, tri, 1, 0.0, 1.0, sides);
  EXPECT_GE(sides.count(), 3);
}

TEST(Idxlabel, EachNumberSitsInItsOwnTextAtItsPlaceInTheLine) {
  const hl::Idxlabel a = hl::idxlabel(true, 12, 3, 45, 6);
  EXPECT_EQ(a.n, 9);
  EXPECT_EQ(a.text[0].substr(0, 9), "12       ");
  EXPECT_EQ(a.text[1].substr(0, 9), "   3     ");
  EXPECT_EQ(a.text[2].substr(0, 9), "     45  ");
  EXPECT_EQ(a.text[3].substr(0, 9), "        6");
  const hl::Idxlabel b = hl::idxlabel(false, 12, 3, 45, 6);
  EXPECT_EQ(b.n, 6);
  EXPECT_EQ(b.text[0].substr(0, 6), "      ");
  EXPECT_EQ(b.text[1].substr(0, 6), "3     ");
  // A line longer than 16 characters keeps its start.
  const hl::Idxlabel c = hl::idxlabel(true, 123456, 123456, 123456, 123456);
  EXPECT_EQ(c.n, 16);
  EXPECT_EQ(c.text[0].substr(0, 7), "123456 ");
  EXPECT_EQ(c.text[3].substr(14, 2), "  ");
}

// Labels on a 64 x 64 raster go into the picture's own 512 x 512 label
// grid: a label within 5 grid cells of the right side has no room, nor one
// below the grid; a node hidden behind a face gets no label; two labels at
// one place are drawn apart, clear of each other.
TEST_F(Passes, LabelsGoWhereTheyFitAtVisibleNodesOnly) {
  Labelgrid lb;
  EXPECT_EQ(labelfreez(r, 506, 300, lb, 1.0, 2, 2), 1);
  EXPECT_EQ(labelfreez(r, 505, 300, lb, 1.0, 2, 2), 0);
  EXPECT_EQ(labelfreez(r, 20, 512, lb, 0.64, 2, 1), 1);
  EXPECT_EQ(labelfreez(r, 20, 300, lb, 0.64, 2, 3), 0);
  EXPECT_EQ(labelfreez(r, 20, 300, lb, 0.64, 2, 3), 1);
  const auto front = square(*this, 0.2, 0.2, 0.4, 3000, true);
  rec(front[0], front[1], front[2], front[3]);
  const auto back = square(*this, 0.4, 0.4, 0.4, 1000, true);
  rec(back[0], back[1], back[2], back[3]);
  sc.rec6 = recs.data();
  sc.F = 0, sc.S = 2, sc.B = 2;
  // Node entries: part, I, J, K, node: the front square's corner 1
  // twice, the back square's corner 1 (hidden) once.
  const std::int64_t ijk[15] = {1, 1, 1, 1, front[0], 1, 2, 1, 1, front[0], 1, 3, 1, 1, back[0]};
  hl::Idxnodes nodes{ijk, 3, nullptr};
  hl::Drawsink out;
  hl::hlelemsfd(r, sc, pts(), 1.0, true, false, nodes, lb, out);
  std::vector<double> rows;
  for (const auto& t : c.texts)
    if (t.pen == 3) rows.push_back(t.y);
  ASSERT_EQ(rows.size(), 2U);
  double cw = 0.0, ch = 0.0;
  piccharsize(cw, ch);
  EXPECT_GE(std::fabs(rows[0] - rows[1]), ch);
  for (const auto& t : c.texts) EXPECT_EQ(t.text.find('3'), std::string::npos);
}

TEST(Hlaxes, TheTextLinesAreTwentyThreeCharacters) {
  EXPECT_EQ(hl::axisrange('x', 1.0, -250.0), "x  1.000E+00 -2.500E+02");
  EXPECT_EQ(hl::axisscale(3.0), "reference scale 1.0E+03");
  const std::string s = hl::axisscale(-3.0);
  EXPECT_EQ(s, "reference scale 1.0E-03");
  EXPECT_EQ(s.size(), 23U);
}

// The box of the unit cube about the origin turned 30, 30 with one tick at
// x = 0: on an empty raster every box edge is drawn and the tick has its
// value; behind a face over the whole window nothing of the box and no
// value shows, the four text lines stay.
TEST(Hlaxes, TheBoxAndTheTickValuesAreHiddenBehindFaces) {
  hxtest::Session s;
  hxtest::Canvas c;
  Axisgeom a;
  const double lo = -0.5, hi = 0.5;
  const P3 corner[8] = {{hi, lo, lo}, {hi, hi, lo}, {hi, hi, hi}, {hi, lo, hi},
                        {lo, lo, lo}, {lo, hi, lo}, {lo, hi, hi}, {lo, lo, hi}};
  auto put = [&](int k, P3 p) {
    const P3 w = view(p, 30, 30);
    a.x[k] = w.x, a.y[k] = w.y, a.z[k] = w.z;
  };
  for (int k = 0; k < 8; ++k) put(k + 1, corner[k]);
  // The x axis's edges 1-5, 2-6, 4-8, 3-7: y and z of each, and strokes of
  // 0.05 from outside onto the edge along y, then along z.
  const double yz[4][2] = {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}};
  for (int e = 0; e < 4; ++e) {
    const double y = yz[e][0], z = yz[e][1], oy = y < 0 ? -0.05 : 0.05, oz = z < 0 ? -0.05 : 0.05;
    put(9 + 4 * e, {0, y + oy, z});
    put(10 + 4 * e, {0, y, z});
    put(11 + 4 * e, {0, y, z + oz});
    put(12 + 4 * e, {0, y, z});
  }
  a.total = 1;
  a.ticks.count[0] = 1;
  a.ticks.ticks[0][0] = 0;
  hl::Visraster r(128, 128);
  const double zmin = -1.0, sc = 1000.0;
  const double bmin[3] = {lo, lo, lo}, bmax[3] = {hi, hi, hi};
  auto run = [&] {
    c.segs.clear(), c.texts.clear();
    hl::Drawsink out;
    hl::dspaxisticks(r, a, zmin, sc, 1.0, bmin, bmax, out);
  };
  run();
  for (const auto& e : std::vector<std::pair<int, int>>{{1, 2}, {3, 7}, {5, 8}}) {
    const P3 p{a.x[e.first], a.y[e.first], 0}, q{a.x[e.second], a.y[e.second], 0};
    EXPECT_GT(covered(c.segs, p, q, 0.01), std::hypot(q.x - p.x, q.y - p.y) - 6.0 / 128);
  }
  int values = 0, lines = 0;
  for (const auto& t : c.texts) {
    values += t.text == "0";
    lines += t.text.size() == 23;
  }
  EXPECT_EQ(values, 1);
  EXPECT_EQ(lines, 4);
  // A face in front of the whole box.
  hl::Quad q;
  const double X[4] = {1, 127, 127, 1}, Y[4] = {1, 1, 127, 127};
  for (int k = 0; k < 4; ++k) q.X[k] = X[k], q.Y[k] = Y[k], q.Z[k] = 5000;
  hxint flag = 0;
  hl::quadfill(r, q, flag, 1, 127);
  run();
  EXPECT_LT(c.segs.size(), 3U);
  values = lines = 0;
  for (const auto& t : c.texts) {
    values += t.text == "0";
    lines += t.text.size() == 23;
  }
  EXPECT_EQ(values, 0);
  EXPECT_EQ(lines, 4);
}

}  // namespace hldisptest
