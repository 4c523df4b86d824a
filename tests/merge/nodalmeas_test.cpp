// The nodal measures at " merge>": the node sums and averages (counts and
// volume weights, failed values left out, nodes without a value marked, a
// node of failed values only a sample of the failed-point marker,
// several parts' nodes summed as one), the samples they give, the Jacobians
// at the corners of a face and the nodes the solid kernels' values belong
// to; and "elm" on a nodal measure: the faces touching an in-range node, as
// polygons of work array 86.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/qualstate.h"
#include "merge/quality/nodalmeas.h"
#include "merge/quality/qualkernels.h"
#include "merge/quality/shellkernels.h"
#include "part/meshcounts.h"
#include "tests/support/session.h"

namespace nodalmeastest {

using namespace hx;

// The samples nodestat hands, in order, and the elements without a value.
struct Samples {
  std::vector<double> v;
  hxint none = 0;
};
Samples samples(const Nodalsums& s, hxint skipped) {
  Samples out;
  nodestat(s, skipped, [&](const Qualelem& e) {
    if (e.degenerate) ++out.none;
    for (hxint k = 0; k < e.nvals; ++k) out.v.push_back(e.vals[k].v);
  });
  return out;
}

TEST(Nodalmeas, SumsAveragesAndMarkers) {
  struct Elem {
    std::vector<hxint> nodes;
    std::vector<double> a, b;
    double w;
  };
  struct Case {
    hxint code;
    std::vector<Elem> elems;
    std::vector<double> avg;  // nodes 1..4 after nodeavg
    const char* what;
  };
  const double none = nodalnone;
  const Case cases[] = {
      {19, {{{1, 2}, {1, 5}, {0, 0}, 0}, {{1, 3}, {3, -1}, {0, 0}, 0}}, {2, 5, -1, none}, "the mean determinant"},
      {22, {{{1}, {0}, {1}, 1}, {{1}, {0}, {0.5}, -3}}, {0.625, none, none, none}, "weighted by |volume|"},
      {20, {{{1, 2}, {0, 0}, {0.5, 0}, 0}, {{1, 2}, {0, 0}, {0, failedpoint}, 0}}, {0.5, failedpoint, none, none},
       "failed values left out; a node of failed values only marked"},
      {22, {{{1, 2}, {0, 0}, {0.8, 0}, 2}, {{1}, {0}, {failedpoint}, 5}}, {0.8, failedpoint, none, none},
       "a failed value adds no weight"},
  };
  for (const Case& c : cases) {
    Nodalsums s = nodalsums(c.code, 4);
    for (const Elem& e : c.elems) {
      const std::vector<double> zero(e.nodes.size(), 0.0);
      nodeacc(s, e.nodes.data(), static_cast<hxint>(e.nodes.size()), e.a.data(), e.b.data(), zero.data(), e.w);
    }
    nodeavg(s);
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(s.sum[k], c.avg[k - 1]) << c.what << " node " << k;
    // The nodes with a value are samples, and so are those of failed
    // values only, with the failed-point marker, as a failed point of
    // "jacobian" is.
    std::vector<double> want;
    for (double v : c.avg)
      if (v != none) want.push_back(v);
    const Samples got = samples(s, 2);
    EXPECT_EQ(got.v, want) << c.what;
    EXPECT_EQ(got.none, 2) << "each skipped element one without a value";
  }
}

TEST(Nodalmeas, NodesOfAMergedNumberSumAtItsFirst) {
  // Node 3 stands for node 1 (both one merged node): the values of both
  // add at node 1; node 3 has none of its own.
  Nodalsums s = nodalsums(19, 3);
  s.credit[3] = 1;
  const hxint n1[1] = {1}, n3[2] = {3, 2};
  const double a1[1] = {1}, a3[2] = {3, 7}, z[2] = {};
  nodeacc(s, n1, 1, a1, z, z, 0);
  nodeacc(s, n3, 2, a3, z, z, 0);
  nodeavg(s);
  EXPECT_DOUBLE_EQ(s.sum[1], 2.0);
  EXPECT_DOUBLE_EQ(s.sum[2], 7.0);
  EXPECT_DOUBLE_EQ(s.sum[3], nodalnone);
  EXPECT_EQ(samples(s, 0).v, (std::vector<double>{2, 7}));
}

TEST(Nodalmeas, AnAverageThatIsNotANumberIsNoSample) {
  Nodalsums s = nodalsums(19, 2);
  const hxint n[2] = {1, 2};
  const double a[2] = {std::nan(""), 4}, z[2] = {};
  nodeacc(s, n, 2, a, z, z, 0);
  nodeavg(s);
  const Samples got = samples(s, 0);
  EXPECT_EQ(got.v, (std::vector<double>{4}));
  EXPECT_EQ(got.none, 1);
}

// Coordinates from 1, as the kernels index them.
struct Pts {
  double x[10] = {}, y[10] = {}, z[10] = {};
  Pts(std::initializer_list<std::array<double, 3>> p) {
    int k = 1;
    for (const auto& q : p) {
      x[k] = q[0], y[k] = q[1], z[k] = q[2];
      ++k;
    }
  }
};

TEST(Nodalmeas, FaceCornerJacobians) {
  // A flat square of side a: the solid standing for it is a cube, every
  // measure 1 at the four corners, the determinant (a/2)^3.
  for (double a : {1.0, 3.0}) {
    const Pts sq{{0, 0, 0}, {a, 0, 0}, {a, a, 0}, {0, a, 0}};
    const hxint list[4] = {1, 2, 3, 4};
    double d[4] = {}, r[4] = {}, s[4] = {};
    hxint n = 4;
    shjacnodes(sq.x, sq.y, sq.z, list, n, d, r, s);
    EXPECT_EQ(n, 4);
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(d[k], a * a * a / 8.0, 1e-12) << a;
      EXPECT_NEAR(r[k], 1.0, 1e-12) << a;
      EXPECT_NEAR(s[k], 1.0, 1e-12) << a;
    }
  }
  // A triangle: its constant Jacobian at its three corners only (the
  // values beyond them untouched).
  const Pts tri{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
  const hxint list[3] = {1, 2, 3};
  double d[4] = {9, 9, 9, 9}, r[4] = {}, s[4] = {};
  hxint n = 3;
  shjacnodes(tri.x, tri.y, tri.z, list, n, d, r, s);
  EXPECT_EQ(n, 3);
  for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(d[k], d[0]);
  EXPECT_GT(d[0], 0.0);
  EXPECT_EQ(d[3], 9.0);
  // Two corners on one point: no usable face.
  n = 2;
  shjacnodes(tri.x, tri.y, tri.z, list, n, d, r, s);
  EXPECT_EQ(n, 0);
}

TEST(Nodalmeas, WedgeValuesBelongToTheirNodes) {
  // The right angle at node 1 (renumbered by the kernel to take the
  // reference's corner 3), corners 4, 5, 6 at heights 1, 2, 3 above 1, 2,
  // 3: the determinant at a corner is proportional to the height of its
  // edge, so at list position p it is h(p) times that at position 1.
  const double h[3] = {1, 2, 3};
  const Pts w{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, h[0]}, {1, 0, h[1]}, {0, 1, h[2]}};
  const hxint list[6] = {1, 2, 3, 4, 5, 6};
  double d[6], r[6], s[6];
  eljacnodes(w.x, w.y, w.z, list, d, r, s, 6);
  hxint slot[27];
  ASSERT_EQ(elnodalslots(w.x, w.y, w.z, list, 6, slot), 6);
  std::set<hxint> seen(slot, slot + 6);
  EXPECT_EQ(seen.size(), 6u) << "every node once";
  double at1 = 0.0;
  for (int i = 0; i < 6; ++i)
    if (slot[i] == 1) at1 = d[i];
  ASSERT_GT(at1, 0.0);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(d[i] / at1, h[(slot[i] - 1) % 3], 1e-12) << "slot " << i;
  // The pyramid's 13 values at its 20-node layout's corners and edges.
  hxint p[27];
  ASSERT_EQ(elnodalslots(w.x, w.y, w.z, list, 13, p), 13);
  EXPECT_EQ(std::vector<hxint>(p, p + 13), (std::vector<hxint>{1, 2, 3, 4, 5, 9, 10, 11, 12, 17, 18, 19, 20}));
}

// Two unit bricks and a brick of length 2 along x: part 1 the unit brick
// [0,1] and the long one [1,3] in one block, part 2 the unit brick [3,4]
// (merged with part 1 at x = 3 by "stp"). Determinants 1/8, 1/4, 1/8:
// the nodal averages 0.125 at x = 0 and x = 4, 0.1875 at x = 1 and x = 3
// (each node of the long brick shared with a unit one).
constexpr const char* bricks =
    "lsdyna keyword\n"
    "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;\n"
    "block 1 2 3 ; 1 2 ; 1 2 ; 0 1 3 ; 0 1 ; 0 1 ;\nendpart\n"
    "block 1 2 ; 1 2 ; 1 2 ; 3 4 ; 0 1 ; 0 1 ;\nendpart\n"
    "merge\nstp 0.01\nmeasure anjac\n";

// The faces (corner lists, in record order of the bricks) that touch a
// node at one of the abscissae xs.
std::vector<hxint> facesat(const std::set<double>& xs) {
  const hxint n = mesh.nnode;
  std::vector<hxint> out;
  for (hxint r = 1; r <= scrstate.br8.count; ++r) {
    hxint rec[10];
    scrbr8getn(r, rec);
    for (const auto& f : brickfacecorners) {
      bool hit = false;
      for (int c : f) hit = hit || xs.count(wareal(wa::work7, nodecolpos(n, Nodecol::x, rec[c - 1]))) > 0;
      if (hit)
        for (int c : f) out.push_back(rec[c - 1]);
    }
  }
  return out;
}

TEST(Nodalmeas, ElmSelectsTheFacesAtInRangeNodes) {
  struct Case {
    const char* range;
    std::set<double> xs;  // the abscissae of the in-range nodes
  };
  const Case cases[] = {
      {"0.18 0.19", {1.0, 3.0}},
      {"0.1 0.13", {0.0, 4.0}},
      {"0.1 0.3", {0.0, 1.0, 3.0, 4.0}},
      // No value in range: nothing, no nearest fallback.
      {"0.2 0.24", {}},
  };
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string(bricks) + "elm " + c.range + "\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << r.out;
    ASSERT_NE(r.out.find(" measure ranges from  1.250000E-01 to  1.875000E-01"), std::string::npos) << r.out;
    const std::vector<hxint> want = facesat(c.xs);
    EXPECT_EQ(r.out.find(" warning - no elements found within range") != std::string::npos, want.empty()) << c.range;
    const auto n = static_cast<hxint>(want.size()) / 4;
    EXPECT_EQ(elmstore.count[0], n) << c.range;
    EXPECT_EQ(elmstore.count[1] + elmstore.count[2], 0) << c.range;
    if (n == 0) continue;
    ASSERT_EQ(walen(wa::specpoly), 4 * n) << c.range;
    std::vector<hxint> got;
    for (hxint w = 1; w <= 4 * n; ++w) got.push_back(waint(wa::specpoly, w));
    EXPECT_EQ(got, want) << c.range;
  }
}

TEST(Nodalmeas, ElmOnShellsWritesEachShellOnce) {
  // Two flat shells, a unit square and a 2 x 1 rectangle beside it
  // (standing for a cube of side 1 and a box 2 x 1 x 1.5: corner values
  // 1/8 and 3/8, their shared side's nodes 1/4): a range holding the shared
  // value finds both, each once; a range holding one shell's free corners
  // that shell alone.
  struct Case {
    const char* range;
    std::vector<hxint> shells;  // the records found
  };
  const Case cases[] = {{"0.2 0.3", {1, 2}}, {"0.3 0.4", {2}}, {"0.1 0.2", {1}}};
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    r.put("case.hx",
          "lsdyna keyword\nlsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 2 ;\n"
          "block 1 2 3 ; 1 2 ; 1 ; 0 1 3 ; 0 1 ; 0 ;\nendpart\nmerge\nmeasure anjac\nelm " +
              std::string(c.range) + "\nend\n");
    r.run({"-nogui", "i=case.hx"});
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_NE(r.out.find(" measure ranges from  1.250000E-01 to  3.750000E-01"), std::string::npos) << r.out;
    ASSERT_EQ(scrstate.fc4.count, 2) << r.out;
    std::vector<hxint> want;
    for (hxint k : c.shells) {
      hxint rec[17];
      scrfc4getn(k, rec);
      want.insert(want.end(), rec, rec + 4);
    }
    ASSERT_EQ(elmstore.count[0], static_cast<hxint>(c.shells.size())) << c.range << r.out;
    std::vector<hxint> got;
    for (hxint w = 1; w <= walen(wa::specpoly); ++w) got.push_back(waint(wa::specpoly, w));
    EXPECT_EQ(got, want) << c.range;
  }
}

// The coordinates of node r of the merged mesh.
std::array<double, 3> at(hxint r) {
  const hxint n = mesh.nnode;
  std::array<double, 3> p{};
  for (int a = 0; a < 3; ++a) p[static_cast<std::size_t>(a)] = wareal(wa::work7, nodecolpos(n, coordcol(a), r));
  return p;
}

TEST(Nodalmeas, ElmOnQuadraticBricksWritesTheirFaceRings) {
  // One quadratic unit brick (20 nodes, or the 27-node form; 1/8 at every
  // node) and a 3 x 1 quadratic shell beside it (3/4 at every node, out of
  // the range): only the brick's six faces are found, each the ring
  // of the face from a corner round it with the outward normal, mid-nodes
  // between its corners; the faces at x, y and z = 0 from corner 1 (the
  // origin); the 27-node form with the face's centre in word 9 and words
  // 10-12 zero.
  for (const char* kind : {"quadrati", "triquadr"}) {
    const bool nine = std::string(kind) == "triquadr";
    hxtest::Hxrun r;
    r.put("case.hx", std::string("lsdyna keyword\nlsdymats 1 1 struct e 2.1e11 pr 0.3 rho 2 ;\n") + kind +
                         "\nblock 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\n"
                         "block 1 2 ; 1 2 ; 1 ; 5 8 ; 0 1 ; 0.5 ;\nendpart\n"
                         "merge\nmeasure anjac\nelm 0.1 0.2\nend\n");
    r.run({"-nogui", "i=case.hx"});
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(scrstate.fc8.count, 1) << "the shell is there to be passed over";
    const int s = nine ? 2 : 1, words = nine ? 12 : 8;
    ASSERT_EQ(elmstore.count[s], 6) << kind;
    EXPECT_EQ(elmstore.count[0] + elmstore.count[3 - s], 0) << kind;
    ASSERT_EQ(walen(wa::specpoly), 6 * words) << kind;
    std::set<std::pair<int, double>> planes;
    for (hxint f = 0; f < 6; ++f) {
      hxint w[12];
      for (int k = 0; k < words; ++k) w[k] = waint(wa::specpoly, f * words + k + 1);
      std::array<double, 3> c[4];
      for (int a = 0; a < 4; ++a) c[a] = at(w[2 * a]);
      // The plane of the face: the coordinate its corners share.
      int axis = -1;
      for (int d = 0; d < 3; ++d)
        if (c[0][d] == c[1][d] && c[0][d] == c[2][d] && c[0][d] == c[3][d]) axis = d;
      ASSERT_GE(axis, 0) << kind << " polygon " << f;
      const double v = c[0][static_cast<std::size_t>(axis)];
      planes.insert({axis, v});
      for (int a = 0; a < 4; ++a) {
        const std::array<double, 3> m = at(w[2 * a + 1]);
        for (int d = 0; d < 3; ++d) EXPECT_EQ(m[d], (c[a][d] + c[(a + 1) % 4][d]) / 2) << kind << " polygon " << f;
      }
      // Outward: the circuit's normal along the axis, + at 1, - at 0.
      const double e1[3] = {c[1][0] - c[0][0], c[1][1] - c[0][1], c[1][2] - c[0][2]};
      const double e3[3] = {c[3][0] - c[0][0], c[3][1] - c[0][1], c[3][2] - c[0][2]};
      const int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
      const double normal = e1[a1] * e3[a2] - e1[a2] * e3[a1];
      EXPECT_GT(v == 1.0 ? normal : -normal, 0.0) << kind << " polygon " << f;
      if (v == 0.0) {
        EXPECT_EQ(at(w[0]), (std::array<double, 3>{0, 0, 0})) << kind << " polygon " << f;
      }
      if (!nine) continue;
      const std::array<double, 3> centre = at(w[8]);
      for (int d = 0; d < 3; ++d)
        EXPECT_EQ(centre[d], (c[0][d] + c[2][d]) / 2) << kind << " polygon " << f;
      EXPECT_EQ(w[9], 0);
      EXPECT_EQ(w[10], 0);
      EXPECT_EQ(w[11], 0);
    }
    EXPECT_EQ(planes.size(), 6u) << kind << ": every face once";
  }
}

}  // namespace nodalmeastest
