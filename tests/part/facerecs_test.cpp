// Display face records of the merged mesh: brick faces without shared ones,
// shells, beams, the incremental gathering, quadratic records, the part's
// reduced-index node list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/facerecs.h"
#include "part/partidx.h"
#include "part/parttable.h"

namespace {

using namespace hx;
// The words of the part records the tests build.
using enum Partint;
using u64 = std::uint64_t;

// Nodes of a 3 x 2 x 2 grid: n(i, j, k) = i + 3 (j - 1) + 6 (k - 1) at (i - 1, j - 1, k - 1).
hxint node(hxint i, hxint j, hxint k) { return i + 3 * (j - 1) + 6 * (k - 1); }

struct Faces : ::testing::Test {
  std::vector<double> x, y, z;
  std::vector<std::int64_t> counts, order, recs, pt;
  hxint nrec = 0, nbf = 0, ncbb = 0;

  void SetUp() override {
    struct Recfile {
      hxint unit, recl;
    };
    for (const Recfile& r : {Recfile{8, 27200}, Recfile{9, scrstate.br8.pagebytes()}, Recfile{15, 72000}, Recfile{16, 232},
                             Recfile{14, 208}, Recfile{19, 74400}}) {
      Fopen how{.status = Fstatus::scratch, .form = Fform::unformatted};
      how.access = Faccess::direct;
      how.recl = r.recl;
      ASSERT_EQ(unitopen(r.unit, "", how), 0);
    }
    scrreset();
    part::mesh = Meshcounts{};
    for (hxint k = 1; k <= 2; ++k)
      for (hxint j = 1; j <= 2; ++j)
        for (hxint i = 1; i <= 3; ++i) {
          x.push_back(static_cast<double>(i - 1));
          y.push_back(static_cast<double>(j - 1));
          z.push_back(static_cast<double>(k - 1));
        }
    part::mesh.nnode = 12;
    counts.assign(200, 0);
    order.assign(200, 0);
    recs.assign(6 * 100, 0);
    parmset(parm::facelistparts, 0);
  }
  void TearDown() override {
    for (hxint u : {8, 9, 14, 15, 16, 19}) (void)unitclose(u, true);
    scrreset();
    part::mesh = Meshcounts{};
  }
  // Part p's record with the ranges given as (word, value).
  void part(hxint p, std::initializer_list<std::pair<Partint, hxint>> words) {
    pt.resize(static_cast<std::size_t>(partintwords * p), 0);
    for (auto [w, v] : words) pt[static_cast<std::size_t>(partintpos(p, w) - 1)] = v;
  }
  static std::vector<hxint> brick(int which, hxint mat, hxint flags) {
    const hxint i0 = which;  // brick 1 spans i 1..2, brick 2 i 2..3
    return {node(i0, 1, 1), node(i0 + 1, 1, 1), node(i0 + 1, 2, 1), node(i0, 2, 1),
            node(i0, 1, 2), node(i0 + 1, 1, 2), node(i0 + 1, 2, 2), node(i0, 2, 2), mat, flags};
  }
  void putbrick(const std::vector<hxint>& b) {
    scrbr8put(b.data());
    ++part::mesh.nbrick8;
  }
  void gather(hxint P) {
    elemfacelist1(x.data(), y.data(), z.data(), counts.data(), order.data(), recs.data(), nrec, nbf, ncbb, pt.data(), P);
  }
  const std::int64_t* rec(hxint r) const { return recs.data() + 6 * (r - 1); }
  static hxint mat(const std::int64_t* r) { return static_cast<hxint>(static_cast<u64>(r[4]) & ((u64{1} << 28) - 1)); }
  static hxint partof(const std::int64_t* r) { return static_cast<hxint>((static_cast<u64>(r[4]) >> 28) & ((u64{1} << 28) - 1)); }
  static hxint code(const std::int64_t* r) { return static_cast<hxint>((static_cast<u64>(r[4]) >> 56) & 7); }
  static hxint edges(const std::int64_t* r) { return static_cast<hxint>((static_cast<u64>(r[4]) >> 59) & 15); }
  std::set<hxint> nodes(hxint r) const { return {rec(r)[0], rec(r)[1], rec(r)[2], rec(r)[3]}; }
};

TEST_F(Faces, SharedFacesOfOnePartAndMaterialDisappear) {
  struct Case {
    hxint mat2;
    bool twoparts;
    hxint faces;
  } cases[] = {{3, false, 10}, {4, false, 12}, {3, true, 12}};
  for (const Case& c : cases) {
    TearDown();
    x.clear(), y.clear(), z.clear(), pt.clear();
    nrec = nbf = ncbb = 0;
    SetUp();
    putbrick(brick(1, 3, 63));
    putbrick(brick(2, c.mat2, 63));
    if (c.twoparts) {
      part(1, {{firstbrick8, 1},
               {lastbrick8, 1},
               {firstlinface, 1},
               {lastlinface, 6},
               {firstshell4, 1},
               {lastshell4, 0}});
      part(2, {{firstbrick8, 2},
               {lastbrick8, 2},
               {firstlinface, 7},
               {lastlinface, 12},
               {firstshell4, 1},
               {lastshell4, 0}});
    } else {
      part(1, {{firstbrick8, 1},
               {lastbrick8, 2},
               {firstlinface, 1},
               {lastlinface, 12},
               {firstshell4, 1},
               {lastshell4, 0}});
    }
    gather(c.twoparts ? 2 : 1);
    EXPECT_EQ(nbf, c.faces);
    EXPECT_EQ(nrec, c.faces);
    EXPECT_EQ(ncbb, c.faces);
    EXPECT_EQ(parmget(parm::facelistcount), c.faces);
    EXPECT_EQ(parmget(parm::facelistparts), c.twoparts ? 2 : 1);
    const std::set<hxint> shared{node(2, 1, 1), node(2, 2, 1), node(2, 1, 2), node(2, 2, 2)};
    int sharedfaces = 0;
    for (hxint r = 1; r <= nbf; ++r) sharedfaces += nodes(r) == shared;
    EXPECT_EQ(sharedfaces, c.faces == 10 ? 0 : 2);
  }
}

TEST_F(Faces, StagedNodesCodesAndEdgeFlags) {
  // Faces 4 (y = 0) and 5 (z = 1) of brick 1 only.
  putbrick(brick(1, 3, (1 << 3) | (1 << 4)));
  part(1, {{firstbrick8, 1},
           {lastbrick8, 1},
           {firstlinface, 1},
           {lastlinface, 6},
           {firstshell4, 1},
           {lastshell4, 0}});
  gather(1);
  ASSERT_EQ(nbf, 2);
  // Face 4: corners 1 2 6 5 = nodes 1 2 8 7, smallest first; its edge
  // across to face 5 (position 3) carries the flag.
  EXPECT_EQ(std::vector<hxint>(rec(1), rec(1) + 4), (std::vector<hxint>{1, 2, 8, 7}));
  EXPECT_EQ(code(rec(1)), 3);
  EXPECT_EQ(edges(rec(1)), 0b0100);
  EXPECT_EQ(mat(rec(1)), 3);
  EXPECT_EQ(partof(rec(1)), 1);
  EXPECT_EQ(rec(1)[5], 1);
  // Face 5: corners 5 6 7 8 = nodes 7 8 11 10; its edge 1 borders face 4.
  EXPECT_EQ(std::vector<hxint>(rec(2), rec(2) + 4), (std::vector<hxint>{7, 8, 11, 10}));
  EXPECT_EQ(code(rec(2)), 5);
  EXPECT_EQ(edges(rec(2)), 0b0001);
}

TEST_F(Faces, InvertedBrickIsTurnedBack) {
  // Layers given the wrong way round: the bottom face is flagged as face 5.
  std::vector<hxint> b = brick(1, 3, 1 << 4);
  std::rotate(b.begin(), b.begin() + 4, b.begin() + 8);
  putbrick(b);
  part(1, {{firstbrick8, 1},
           {lastbrick8, 1},
           {firstlinface, 1},
           {lastlinface, 6},
           {firstshell4, 1},
           {lastshell4, 0}});
  gather(1);
  ASSERT_EQ(nbf, 1);
  // After the turn it is face 6 at z = 0: corners 4 3 2 1.
  EXPECT_EQ(std::vector<hxint>(rec(1), rec(1) + 4), (std::vector<hxint>{1, 4, 5, 2}));
  EXPECT_EQ(code(rec(1)), 6);
}

TEST_F(Faces, DegenerateAndRepeatedFaces) {
  // A brick whose face 5 collapses to two nodes gives no record for it; a
  // face with three distinct nodes gives one holding its repeated node twice.
  std::vector<hxint> wedge = brick(1, 3, (1 << 4) | (1 << 3));
  wedge[5] = wedge[4];  // corner 6 on 5
  wedge[6] = wedge[7];  // corner 7 on 8
  putbrick(wedge);
  // Three identical bricks: each face appears three times; two of each go.
  std::vector<hxint> empty = brick(2, 3, 0);  // no face flagged: still an element
  putbrick(empty);
  for (int t = 0; t < 3; ++t) putbrick(brick(2, 5, 1 << 5));
  part(1, {{firstbrick8, 1},
           {lastbrick8, 5},
           {firstlinface, 1},
           {lastlinface, 30},
           {firstshell4, 1},
           {lastshell4, 0}});
  gather(1);
  ASSERT_EQ(nbf, 2);
  EXPECT_EQ(nodes(1).size(), 3u);  // face 4 of the wedge: 1 2 7 7 with corners 6 and 5 joined
  EXPECT_EQ(rec(1)[5], 1);
  EXPECT_EQ(rec(2)[5], 5);  // the brick without flags kept its number 2
  EXPECT_EQ(mat(rec(2)), 5);
}

TEST_F(Faces, ShellsBeamsAndGatheringAgain) {
  putbrick(brick(1, 3, 63));
  // Shells: one marked across its first side pair (field 1 = 2), one with
  // no pair marked (code 5); a face condition (material 0) is passed over.
  hxint s1[17] = {1, 2, 5, 4, 7, 2 | (1 << 8), 0}, s2[17] = {7, 8, 11, 10, 7, 0},
        cond[17] = {1, 2, 3, 4, -1, 0};
  scrfc4put(s1);
  scrfc4put(cond);
  scrfc4put(s2);
  hxint b1[27] = {3, 6, 0, 9}, b0[27] = {0, 6, 0, 9}, skip[27] = {1, 2, 0, 0};
  hxint grp[3] = {};
  scrbm2put(skip, grp);
  scrbm2put(b1, grp);
  scrbm2put(b0, grp);
  part::mesh.nbeam2 = 2;
  part(1, {{firstbrick8, 1},
           {lastbrick8, 1},
           {firstface4, 1},
           {lastface4, 3},
           {firstshell4, 1},
           {lastshell4, 2},
           {firstlinface, 1},
           {lastlinface, 8},
           {firstbeam2, 1},
           {lastbeam2, 2}});
  gather(1);
  EXPECT_EQ(nbf, 6);
  EXPECT_EQ(ncbb, 8);
  EXPECT_EQ(nrec, 9);
  EXPECT_EQ(code(rec(7)), 1);
  EXPECT_EQ(edges(rec(7)), 0b0100);  // row 6 3 5 4: field 5 of the shell is 1
  EXPECT_EQ(rec(7)[5], 1);
  EXPECT_EQ(code(rec(8)), 5);
  EXPECT_EQ(rec(8)[5], 2);
  EXPECT_EQ(std::vector<hxint>(rec(9), rec(9) + 4), (std::vector<hxint>{3, 6, 6, 3}));
  EXPECT_EQ(code(rec(9)), 0);
  EXPECT_EQ(rec(9)[5], 1);
  EXPECT_EQ(mat(rec(9)), 9);

  // A second part: its brick faces follow the old ones, its shell the old
  // shells, and the beams are gathered again for all parts.
  putbrick(brick(2, 4, 1 << 0));
  hxint s3[17] = {2, 3, 6, 5, 8, 0};
  scrfc4put(s3);
  part(2, {{firstbrick8, 2},
           {lastbrick8, 2},
           {firstface4, 4},
           {lastface4, 4},
           {firstshell4, 3},
           {lastshell4, 3},
           {firstlinface, 9},
           {lastlinface, 9},
           {firstbeam2, 3},
           {lastbeam2, 2}});
  gather(2);
  EXPECT_EQ(nbf, 7);
  EXPECT_EQ(ncbb, 10);
  EXPECT_EQ(nrec, 11);
  EXPECT_EQ(partof(rec(7)), 2);
  EXPECT_EQ(rec(7)[5], 2);  // the second brick overall
  EXPECT_EQ(mat(rec(8)), 7);
  EXPECT_EQ(partof(rec(10)), 2);
  EXPECT_EQ(rec(10)[5], 3);
  EXPECT_EQ(code(rec(11)), 0);
  EXPECT_EQ(rec(11)[5], 1);
}

TEST_F(Faces, PackedFieldsStayInTheirBits) {
  putbrick(brick(1, (hxint{1} << 28) + 5, 1 << 0));
  part(1, {{firstbrick8, 1},
           {lastbrick8, 1},
           {firstlinface, 1},
           {lastlinface, 6},
           {firstshell4, 1},
           {lastshell4, 0}});
  gather(1);
  ASSERT_EQ(nbf, 1);
  EXPECT_EQ(mat(rec(1)), 5);
  EXPECT_EQ(partof(rec(1)), 1);
  EXPECT_EQ(static_cast<u64>(rec(1)[4]) >> 63, 0u);
}

TEST_F(Faces, QuadraticRecords) {
  // Two 20-node bricks of one part sharing face x = 1 (the mid-side nodes
  // get numbers of their own above 12, placed at the edge midpoints).
  auto midnode = [&](hxint a, hxint b) {
    x.push_back((x[static_cast<std::size_t>(a - 1)] + x[static_cast<std::size_t>(b - 1)]) / 2);
    y.push_back((y[static_cast<std::size_t>(a - 1)] + y[static_cast<std::size_t>(b - 1)]) / 2);
    z.push_back((z[static_cast<std::size_t>(a - 1)] + z[static_cast<std::size_t>(b - 1)]) / 2);
    return static_cast<hxint>(x.size());
  };
  std::vector<std::vector<hxint>> br;
  for (int which = 1; which <= 2; ++which) {
    std::vector<hxint> c = brick(which, 3, 63);
    std::vector<hxint> r(c.begin(), c.begin() + 8);
    const int edges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                              {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
    for (const auto& e : edges) {
      const hxint a = r[e[0] - 1], b = r[e[1] - 1];
      hxint m = 0;
      for (const auto& other : br)  // reuse the mid-side node of a shared edge
        for (int w = 8; w < 20; ++w)
          if (m == 0) {
            const int oe = w - 8;
            const hxint oa = other[edges[oe][0] - 1], ob = other[edges[oe][1] - 1];
            if ((oa == a && ob == b) || (oa == b && ob == a))
              m = other[static_cast<std::size_t>(w)];
          }
      r.push_back(m != 0 ? m : midnode(a, b));
    }
    r.push_back(3);   // material
    r.push_back(63);  // all six faces
    r.resize(29, 0);
    br.push_back(r);
    scrbr20put(r.data());
  }
  part::mesh.nbrick20 = 2;
  part::mesh.nnode = static_cast<hxint>(x.size());
  counts.assign(static_cast<std::size_t>(mesh.nnode) + 2, 0);
  EXPECT_EQ(br20orient(br[0].data(), x.data(), y.data(), z.data()), 1);
  std::vector<hxint> turned = br[0];
  for (int w = 0; w < 4; ++w)
    std::swap(turned[static_cast<std::size_t>(w)], turned[static_cast<std::size_t>(w + 4)]);
  for (int w = 8; w < 12; ++w)
    std::swap(turned[static_cast<std::size_t>(w)], turned[static_cast<std::size_t>(w + 4)]);
  EXPECT_EQ(br20orient(turned.data(), x.data(), y.data(), z.data()), 2);
  part(1, {{firstbrick20, 1}, {lastbrick20, 2}});
  std::vector<std::int64_t> q(11 * 40, 0);
  hxint qbf = -1, qsh = -1, qrec = -1;
  elemfacelist2(x.data(), y.data(), z.data(), q.data(), 40, counts.data(), order.data(), qbf, qsh, qrec,
                pt.data(), 1);
  EXPECT_EQ(qbf, 10);
  EXPECT_EQ(qsh, 10);
  EXPECT_EQ(qrec, 10);
  // The twelve flagged faces gathered into room for eleven: the twelfth is
  // caught before it is written.
  EXPECT_DEATH(elemfacelist2(x.data(), y.data(), z.data(), q.data(), 11, counts.data(), order.data(), qbf, qsh,
                             qrec, pt.data(), 1),
               "display record past its array");
  for (hxint r = 0; r < qbf; ++r) {
    EXPECT_EQ(q[static_cast<std::size_t>(11 * r + 9)], 3 + (1 << 12));
    EXPECT_GT(q[static_cast<std::size_t>(11 * r)], 0);
  }
  hxint key[6];
  quadfacekey(q.data(), key);
  EXPECT_EQ(key[4], 3);
  EXPECT_EQ(key[5], 1);
  // A triangle: two neighbouring corners equal.
  const std::int64_t tri[11] = {5, 0, 5, 0, 9, 0, 7, 0, 0, 2 + (4 << 12), 1};
  quadfacekey(tri, key);
  EXPECT_EQ(std::vector<hxint>(key, key + 6), (std::vector<hxint>{5, 7, 9, 5, 2, 4}));
  const std::int64_t quad[11] = {8, 0, 3, 0, 6, 0, 9, 0, 0, 1, 1};
  quadfacekey(quad, key);
  EXPECT_EQ(std::vector<hxint>(key, key + 4), (std::vector<hxint>{3, 6, 9, 8}));
}

TEST_F(Faces, ReducedIndexNodeList) {
  part::idxtab = Idxtab{};
  part::idxtab.nred[0] = 2;
  part::idxtab.nred[1] = 3;
  part::idxtab.nred[2] = 1;
  const hxint il[2] = {1, 3}, jl[3] = {1, 0, 2}, kl[1] = {-1};
  for (int r = 0; r < 2; ++r) part::idxtab.red[0][r] = il[r];
  for (int r = 0; r < 3; ++r) part::idxtab.red[1][r] = jl[r];
  part::idxtab.red[2][0] = kl[0];
  // Full space 3 x 2 x 1; node (3, 2, 1) is missing.
  const std::int64_t nodes[6] = {11, 12, 13, 14, 15, 1000000000000000};
  waensure(wa::redidxnodes, 40);
  wasetint(wa::redidxnodes, 1, 1);  // one entry already there
  partnodelist(nodes, 3, 2, 4);
  EXPECT_EQ(waint(wa::redidxnodes, 1), 4);
  const hxint want[3][5] = {{4, 1, 1, 1, 11}, {4, 1, 3, 1, 14}, {4, 2, 1, 1, 13}};
  for (int m = 0; m < 3; ++m)
    for (int w = 0; w < 5; ++w) EXPECT_EQ(waint(wa::redidxnodes, 5 * (m + 2) - 3 + w), want[m][w]) << m << w;
}

}  // namespace
