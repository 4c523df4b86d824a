// The 3 by 3 face transition of a window, through a recording element
// layer: the bricks, faces and new nodes of a whole face, each brick of
// positive volume in every orientation code, the nodes kept for the next
// window, the faces a zero box or the face bounds leave out, and the
// refusals.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/keystore.h"
#include "core/nodescratch.h"
#include "core/settings.h"
#include "core/units.h"
#include "input/comments.h"
#include "part/meshcounts.h"
#include "part/xfstack.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"
#include "tests/support/trgrid.h"
#include "transition/facegen/trfg1.h"

namespace trfg1atest {

using hx::hxint;
using hx::Trstatus;

// A face of constant k: fine points F (a, b) at (a - 1, b - 1, h) with index
// coordinates (a, b, 2), coarse points K (a, b) at (3 (a - 1), r (b - 1), 0)
// with (3a - 2, r (b - 1) + 1, 1), r the ratio along direction 2 (3 or 2);
// the fine side at height h (negative: below).
hx::Trfgsets face(hxint nk1, hxint nk2, double h, hxint r = 3) {
  hx::Trfgsets s;
  const hxint nf1 = 3 * (nk1 - 1) + 1, nf2 = r * (nk2 - 1) + 1;
  s.F.resize(nf1, nf2);
  s.K.resize(nk1, nk2);
  s.A.resize(2 * (nk1 - 1), nf2);
  s.B.resize(nk1, r == 3 ? 2 * (nk2 - 1) : 3 * (nk2 - 1) / 2);
  hxint node = 0;
  for (hxint b = 1; b <= nf2; ++b)
    for (hxint a = 1; a <= nf1; ++a) {
      const std::size_t q = s.F.at(a, b);
      s.F.node[q] = ++node;
      const double v[6] = {double(a - 1), double(b - 1), h, double(a), double(b), 2.0};
      for (int k = 0; k < 6; ++k) s.F.val[(k + 3) % 6][q] = v[k];
    }
  for (hxint b = 1; b <= nk2; ++b)
    for (hxint a = 1; a <= nk1; ++a) {
      const std::size_t q = s.K.at(a, b);
      s.K.node[q] = ++node;
      const double v[6] = {3.0 * double(a - 1), double(r * (b - 1)), 0.0, double(3 * a - 2), double(r * (b - 1) + 1), 1.0};
      for (int k = 0; k < 6; ++k) s.K.val[(k + 3) % 6][q] = v[k];
    }
  return s;
}

// The whole face as the window; the face boxes tell the face types apart.
hx::Trfg1args whole(const hx::Trfgsets& s, hxint code) {
  hx::Trfg1args a;
  a.fi1 = a.fj1 = 1;
  a.fi2 = s.F.n;
  a.fj2 = s.F.m;
  a.bounds[0] = a.bounds[2] = 1;
  a.bounds[1] = s.F.n;
  a.bounds[3] = s.F.m;
  const auto setbox = [](hxint* b, hxint tag) {
    for (int w = 0; w < 6; ++w) b[w] = tag + w;
  };
  setbox(a.finebox, 100);
  setbox(a.coarsebox, 200);
  setbox(a.colbox[0], 300);
  setbox(a.colbox[1], 400);
  setbox(a.rowbox[0], 500);
  setbox(a.rowbox[1], 600);
  a.code = code;
  a.trnum = 7;
  return a;
}

// The element layer, recorded: nodes numbered on from 1000 with their
// points, the cell faces of the element corner order, faces and bricks.
struct Layer {
  hxint next = 1000, created = 0;
  std::map<hxint, std::array<double, 3>> at;
  std::vector<std::array<hxint, 8>> bricks;
  std::map<hxint, int> facesbytag;  // by the first word of their box
  std::vector<std::array<hxint, 6>> flags;
  hx::Trfgservices svc;
  explicit Layer(const hx::Trfgsets& s) {
    for (const hx::Trptset* p : {&s.F, &s.K})
      for (std::size_t q = 0; q < p->node.size(); ++q) at[p->node[q]] = {p->val[3][q], p->val[4][q], p->val[5][q]};
    svc.newnode = [this](hxint& w, hxint& c, double& x, double& y, double& z, const double*) {
      w = next++;
      c = 1;
      ++created;
      at[w] = {x, y, z};
    };
    svc.cellset = [](const hxint c[8], const hxint q[4]) -> hxint {
      // The faces as the cell face rule numbers them.
      static const int faces[6][4] = {{1, 2, 3, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {1, 4, 8, 5}, {5, 6, 7, 8}};
      const std::set<hxint> want(q, q + 4);
      for (int f = 0; f < 6; ++f) {
        std::set<hxint> got;
        for (int m = 0; m < 4; ++m) got.insert(c[faces[f][m] - 1]);
        if (got == want) return f + 1;
      }
      return 0;
    };
    svc.wrface = [this](const hxint box[6], const hxint*, const double (*)[3], hxint) { ++facesbytag[box[0] / 100]; };
    svc.wrbrick = [this](const hxint c[8], hxint, const double*, const double*, const double*, const hxint f[6]) {
      std::array<hxint, 8> b;
      std::copy(c, c + 8, b.begin());
      bricks.push_back(b);
      flags.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
    };
    svc.centroid = [](const double x[8], const double y[8], const double z[8], double c[3]) {
      c[0] = c[1] = c[2] = 0;
      for (int n = 0; n < 8; ++n) {
        c[0] += x[n] / 8;
        c[1] += y[n] / 8;
        c[2] += z[n] / 8;
      }
    };
  }
  // The least Jacobian determinant of a brick at its eight corners.
  double leastjacobian(const std::array<hxint, 8>& b) const {
    static const int nb[8][3] = {{2, 4, 5}, {3, 1, 6}, {4, 2, 7}, {1, 3, 8}, {8, 6, 1}, {5, 7, 2}, {6, 8, 3}, {7, 5, 4}};
    double least = 1e300;
    for (int n = 0; n < 8; ++n) {
      const auto& o = at.at(b[static_cast<std::size_t>(n)]);
      double e[3][3];
      for (int m = 0; m < 3; ++m)
        for (int d = 0; d < 3; ++d) e[m][d] = at.at(b[static_cast<std::size_t>(nb[n][m] - 1)])[static_cast<std::size_t>(d)] - o[static_cast<std::size_t>(d)];
      const double det = e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) -
                         e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
                         e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
      least = std::min(least, det);
    }
    return least;
  }
};

TEST(Trfg1, AWholeFaceTakes13BricksACellAndTheFacesOfItsBoundary) {
  hx::keyclear();
  hx::Trfgsets s = face(3, 3, 1.0);
  Layer l(s);
  const hx::Trfg1args a = whole(s, 1);
  ASSERT_EQ(hx::trfg1a(s, a, l.svc), Trstatus::done);
  EXPECT_EQ(l.bricks.size(), 52u);
  EXPECT_EQ(l.created, 40);  // the 4 x 7 points of A and the 3 x 4 of B
  EXPECT_EQ(l.facesbytag, (std::map<hxint, int>{{1, 36}, {2, 4}, {3, 8}, {4, 8}, {5, 8}, {6, 8}}));
  for (const auto& b : l.bricks) EXPECT_GT(l.leastjacobian(b), 0.0);
  // Every face written set one flag of its brick: 72 in all.
  int set = 0;
  for (const auto& f : l.flags)
    for (const hxint v : f) set += static_cast<int>(v);
  EXPECT_EQ(set, 72);
  // Again with the same transition: the kept nodes, no new one, the same bricks.
  hx::Trfgsets again = face(3, 3, 1.0);
  const auto first = l.bricks;
  l.bricks.clear();
  ASSERT_EQ(hx::trfg1a(again, a, l.svc), Trstatus::done);
  EXPECT_EQ(l.created, 40);
  EXPECT_EQ(l.bricks, first);
  // A zero fine box writes no fine face; a window of one cell its 13 bricks.
  hx::keyclear();
  hx::Trfgsets one = face(3, 3, 1.0);
  Layer m(one);
  hx::Trfg1args b = whole(one, 1);
  b.finebox[0] = 0;
  b.fi2 = b.fj2 = 4;
  ASSERT_EQ(hx::trfg1a(one, b, m.svc), Trstatus::done);
  EXPECT_EQ(m.bricks.size(), 13u);
  EXPECT_EQ(m.facesbytag, (std::map<hxint, int>{{2, 1}, {3, 4}, {5, 4}}));
  hx::keyclear();
}

// The recorded bricks as the keyword deck's node and solid lines.
std::string deck(const Layer& l) {
  std::string d = "*KEYWORD\n*NODE\n";
  char line[160];
  for (const auto& [n, p] : l.at) {
    std::snprintf(line, sizeof line, "%lld,%.17g,%.17g,%.17g\n", static_cast<long long>(n), p[0], p[1], p[2]);
    d += line;
  }
  d += "*ELEMENT_SOLID\n";
  long long e = 0;
  for (const auto& b : l.bricks) {
    std::snprintf(line, sizeof line, "%lld,1,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld\n", ++e,
                  static_cast<long long>(b[0]), static_cast<long long>(b[1]), static_cast<long long>(b[2]),
                  static_cast<long long>(b[3]), static_cast<long long>(b[4]), static_cast<long long>(b[5]),
                  static_cast<long long>(b[6]), static_cast<long long>(b[7]));
    d += line;
  }
  return d + "*END\n";
}

TEST(Trfg1, EveryBrickIsPositiveInEachOrientationCode) {
  // Codes 2, 3 and 6 turn the element's lattice into a mirror of the
  // brick's own: their fine side lies below the coarse one. 3 by 3 over 2 by
  // 3 cells, 3 by 2 over 2 by 2 pattern units. Each deck is also read by
  // VTK: every scaled Jacobian above 0, the outer surface the zone's box
  // (6 by 9 or 6 by 8, one high) with the fine cells, the coarse cells and
  // 4 or 6 side faces to a cell or unit.
  const bool vtk = std::system("/usr/bin/python3 -c 'import vtk' >/dev/null 2>&1") == 0;
  const std::string checker = hxtest::sourcedir() + "/tests/transition/trmeshcheck.py";
  hxtest::Tempdir dir("trfg1codes");
  for (const hxint r : {3, 2})
    for (hxint code = 1; code <= 6; ++code) {
      hx::keyclear();
      const bool mirror = code == 2 || code == 3 || code == 6;
      hx::Trfgsets s = face(3, r == 3 ? 4 : 5, mirror ? -1.0 : 1.0, r);
      Layer l(s);
      const hx::Trfg1args a = whole(s, code);
      ASSERT_EQ(r == 3 ? hx::trfg1a(s, a, l.svc) : hx::trfg1b(s, a, l.svc), Trstatus::done) << r << code;
      EXPECT_EQ(l.bricks.size(), r == 3 ? 78u : 72u) << r << code;
      for (const auto& b : l.bricks) EXPECT_GT(l.leastjacobian(b), 0.0) << r << code;
      if (!vtk) continue;
      const std::string path = dir.path("code" + std::to_string(r) + std::to_string(code) + ".k");
      hxtest::writefile(path, deck(l));
      const std::string want = r == 3 ? " --bricks 78 --faces 100 --area 138" : " --bricks 72 --faces 96 --area 124";
      const std::string cmd = "/usr/bin/python3 '" + checker + "' '" + path + "'" + want + " >/dev/null";
      EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
  hx::keyclear();
}

TEST(Trfg1, AThreeByTwoFaceTakes18BricksAPatternUnit) {
  // 10 by 5 fine nodes: three units of one coarse cell by the pair.
  hx::keyclear();
  hx::Trfgsets s = face(4, 3, 1.0, 2);
  Layer l(s);
  ASSERT_EQ(hx::trfg1b(s, whole(s, 1), l.svc), Trstatus::done);
  EXPECT_EQ(l.bricks.size(), 54u);
  EXPECT_EQ(l.created, 6 * 5 + 4 * 3);  // A 6 x 5, B 4 x 3
  EXPECT_EQ(l.facesbytag, (std::map<hxint, int>{{1, 36}, {2, 6}, {3, 6}, {4, 6}, {5, 12}, {6, 12}}));
  for (const auto& b : l.bricks) EXPECT_GT(l.leastjacobian(b), 0.0);
  // An odd number of coarse cells along direction 2 is refused.
  hx::keyclear();
  hx::Trfgsets odd = face(4, 4, 1.0, 2);
  Layer m(odd);
  hxtest::Session run;
  Trstatus got = Trstatus::done;
  run.run("", [&] { got = hx::trfg1b(odd, whole(odd, 1), m.svc); });
  EXPECT_EQ(got, Trstatus::wrongratio);
  EXPECT_EQ(run.out, " warning - illegal ratio of elements in transition      7\n");
  EXPECT_TRUE(m.bricks.empty());
  hx::keyclear();
}

TEST(Trfg1, RefusalsBuildAndKeepNothing) {
  struct Case {
    const char* what;
    std::function<void(hx::Trfgsets&, hx::Trfg1args&)> spoil;
    Trstatus want;
    const char* says;
  };
  const Case cases[] = {
      {"ratio", [](hx::Trfgsets& s, hx::Trfg1args&) { s.F.resize(9, 7); }, Trstatus::wrongratio,
       " warning - illegal ratio of elements in transition      7\n"},
      {"blend set", [](hx::Trfgsets& s, hx::Trfg1args&) { s.A.resize(4, 6); }, Trstatus::wrongratio,
       " internal error - face transition 7: point sets of the wrong size\n"},
      {"window", [](hx::Trfgsets&, hx::Trfg1args& a) { a.fi2 = 8; }, Trstatus::wrongratio,
       " internal error - face transition 7: window outside the face\n"},
      {"bounds", [](hx::Trfgsets&, hx::Trfg1args& a) { a.bounds[3] = 0; }, Trstatus::wrongratio,
       " internal error - face transition 7: face bounds outside the face\n"},
      {"code", [](hx::Trfgsets&, hx::Trfg1args& a) { a.code = 7; }, Trstatus::wrongratio,
       " internal error - face transition 7: orientation code 7 out of range\n"},
  };
  for (const Case& c : cases) {
    hx::keyclear();
    hx::Trfgsets s = face(3, 3, 1.0);
    Layer l(s);
    hx::Trfg1args a = whole(s, 1);
    c.spoil(s, a);
    hxtest::Session run;
    Trstatus got = Trstatus::done;
    run.run("", [&] { got = hx::trfg1a(s, a, l.svc); });
    EXPECT_EQ(got, c.want) << c.what;
    EXPECT_EQ(run.out, c.says) << c.what;
    EXPECT_TRUE(l.bricks.empty()) << c.what;
    hxint st = 0, w[8];
    hx::keyfetch(4 * 7 - 2, 1, 8, w, st);
    EXPECT_EQ(st, 1) << c.what;
  }
  hx::keyclear();
}

TEST(Trfg1, NodesKeptForOtherExtentsAreNotTaken) {
  // A transition number whose kept nodes belong to a face of other
  // extents: the blend sets start without nodes, with an internal warning.
  hx::keyclear();
  {
    // At other index positions, so that no node of it is found by position.
    hx::Trfgsets s = face(3, 4, 1.0);
    for (hx::Trptset* p : {&s.F, &s.K})
      for (double& v : p->val[0]) v += 100.0;
    Layer l(s);
    ASSERT_EQ(hx::trfg1a(s, whole(s, 1), l.svc), Trstatus::done);
  }
  hx::Trfgsets s = face(3, 3, 1.0);
  Layer l(s);
  hxtest::Session run;
  Trstatus got = Trstatus::wrongratio;
  run.run("", [&] { got = hx::trfg1a(s, whole(s, 1), l.svc); });
  EXPECT_EQ(got, Trstatus::done);
  EXPECT_EQ(run.out, " internal error - face transition 7: kept node numbers of other extents passed over\n");
  EXPECT_EQ(l.created, 40);
  hx::keyclear();
}

// Laid as node layers for the AUTODYN output: no brick, four layers of 7 by
// 10 nodes from the coarse face when it lies on the side of the fine face's
// normal, their comment line and chains, the nodes kept all the same.
struct Nodelayers : ::testing::Test, hxtest::Meshfixture {};

TEST_F(Nodelayers, TheWindowIsLaidAsFourLayersWithItsCommentLine) {
  for (const double h : {1.0, -1.0}) {
    hx::keyclear();
    (void)newpart();
    hx::parmset(hx::parm::transexch, 0);  // as the end-of-part driver does before each run
    const hxint before = hx::mesh.nnode;
    hx::Trfgsets t = face(3, 4, h);
    Layer m(t);
    hxint chains = 0;
    m.svc.edgechains = [&](const hx::Trptset& F, const hx::Trptset& K) { return chains = F.size() + K.size(); };
    hx::Trfg1args a = whole(t, 1);
    a.nobricks = true;
    const hxint reg[6] = {1, 1, 1, 19, 28, 2};
    std::copy(reg, reg + 6, a.region);
    for (int c = 0; c < 27; ++c) a.codetable[c] = -1;
    ASSERT_EQ(hx::trfg1a(t, a, m.svc), Trstatus::done) << h;
    EXPECT_TRUE(m.bricks.empty());
    EXPECT_EQ(m.created, 0);
    EXPECT_EQ(hx::mesh.nnode - before, 4 * 7 * 10) << h;
    EXPECT_EQ(chains, 70 + 12);
    EXPECT_EQ(hx::parmget(hx::parm::transexch), 82);
    ASSERT_FALSE(hx::commentstore.line.empty());
    const hx::Commentline& line = hx::commentstore.line.back();
    EXPECT_EQ(line.key1, 1);
    const char* want = "                   1         7         1        10         1         4          ";
    EXPECT_EQ(std::string(line.text.data(), 80), want);
    // The first real node laid: the coarse face's at z = 0 when the coarse
    // face lies below the fine one (against its normal), else F's.
    hx::scrndflushraw();
    std::vector<double> x(static_cast<std::size_t>(hx::mesh.nnode)), y(x.size()), z(x.size());
    std::vector<hxint> c(x.size());
    hx::scrndreadall(x.data(), y.data(), z.data(), c.data(), 1);
    std::size_t first = static_cast<std::size_t>(before);
    while (first < z.size() && z[first] >= hx::nodeplaceholder) ++first;
    ASSERT_LT(first, z.size());
    EXPECT_EQ(z[first], h > 0 ? 0.0 : h) << h;
    hxint st = 1, w[8];
    hx::keyfetch(4 * 7 - 2, 1, 8, w, st);
    EXPECT_EQ(st, 0);
  }
  hx::keyclear();
}

hxint lastnode = 5000;
hxint fakenode(double, double, double, hxint) { return ++lastnode; }

// Bound to the element layer: the records of a whole 3 by 3 face on the
// transition files, as many as their counts, each of its size.
TEST_F(Nodelayers, BoundToTheElementLayerTheRecordsGoToTheTransitionFiles) {
  hx::keyclear();
  (void)newpart();
  for (const hxint u : {87, 88, 89}) (void)hx::unitclose(u, true);
  hx::Trfgsets s = face(3, 3, 1.0);
  hxint counts[4] = {};
  hxtest::Trgrid part(7, 7, 2);
  hx::Trcontext ctx{.grid = part.grid(), .counts = counts, .svc = {}};
  ctx.svc.newnode = fakenode;
  hx::Trfg1args a = whole(s, 1);
  const hxint reg[6] = {1, 1, 1, 7, 7, 2};
  std::copy(reg, reg + 6, a.region);
  const hxint blk[6] = {1, 1, 1, 3, 3, 2};
  hx::Trfgservices svc;
  hx::trfgbind(ctx, blk, a, svc);
  const hxint bricks = hx::mesh.nbrick8;
  ASSERT_EQ(hx::trfg1a(s, a, svc), Trstatus::done);
  EXPECT_EQ(hx::mesh.nbrick8 - bricks, 52);
  EXPECT_EQ(lastnode, 5040);
  EXPECT_EQ(counts[0], 52);
  EXPECT_EQ(counts[1], 72);
  EXPECT_EQ(counts[2], 40);
  for (const auto& [unit, bytes, n] : {std::array<hxint, 3>{87, 304, 52}, {88, 192, 72}, {89, 104, 40}}) {
    ASSERT_EQ(hx::unitrewind(unit), 0) << unit;
    std::vector<char> buf(1000);
    hxint got = 0, records = 0;
    while (hx::unitreadbin(unit, buf.data(), 1000, got) == 0) {
      EXPECT_EQ(got, bytes) << unit;
      ++records;
    }
    EXPECT_EQ(records, n) << unit;
    (void)hx::unitclose(unit, true);
  }
  hx::keyclear();
}

// Bound to the part build, a generator lays node layers and builds no
// brick exactly when the AUTODYN output is chosen, ordering the layers by
// the handedness of the part's transformations.
TEST(Trfg1, TheAutodynOutputChoosesTheNodeLayers) {
  hxint counts[4] = {};
  hxtest::Trgrid part(7, 7, 2);
  const hx::Trcontext ctx{.grid = part.grid(), .counts = counts, .svc = {}};
  const hxint blk[6] = {1, 1, 1, 3, 3, 2};
  const struct {
    hx::Outcode code;
    double handed;
    bool nobricks;
    double sign;
  } cases[] = {{hx::Outcode::autodyn, 1.0, true, 1.0},
               {hx::Outcode::autodyn, -1.0, true, -1.0},
               {hx::Outcode::lsdyna_keyword, -1.0, false, -1.0},
               {hx::Outcode::none, 1.0, false, 1.0}};
  for (const auto& c : cases) {
    hx::parmset(hx::parm::outcode, c.code);
    hx::sethanded(c.handed);
    hx::Trfg1args a;
    hx::Trfgservices svc;
    hx::trfgbind(ctx, blk, a, svc);
    EXPECT_EQ(a.nobricks, c.nobricks) << static_cast<int>(c.code);
    EXPECT_EQ(a.orientsign, c.sign) << c.handed;
  }
  hx::parmset(hx::parm::outcode, hx::Outcode::none);
  hx::sethanded(1.0);
}

TEST(Trfg1, NodeLayersOfADegenerateFineFaceAreRefused) {
  hx::keyclear();
  hx::Trfgsets t = face(3, 3, 1.0);
  for (auto& v : t.F.val[3]) v = 0.0;  // every fine point at x = 0
  Layer m(t);
  hx::Trfg1args a = whole(t, 1);
  a.nobricks = true;
  hxtest::Session run;
  Trstatus got = Trstatus::done;
  run.run("", [&] { got = hx::trfg1a(t, a, m.svc); });
  EXPECT_EQ(got, Trstatus::wrongratio);
  EXPECT_EQ(run.out, " warning - transition 7: the order of its node layers is undefined, none laid\n");
  hx::keyclear();
}

}  // namespace trfg1atest
