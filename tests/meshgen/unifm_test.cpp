// The uniform relaxation: the stencil's weights, the orientation codes and
// partners of same-part interface items, the numbering and the structures
// built on it (groups, cells, enclosed nodes, quads and closed fans), the
// Neumann ring and the ghost cells of boundary edges, and whole passes of
// the volume form over records of the store (an interface glues two
// blocks; a Neumann face; a work area too small).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/relaxrec.h"
#include "meshgen/relax/unifm.h"
#include "meshgen/relax/unifmcells.h"
#include "meshgen/relax/unifmgroups.h"
#include "meshgen/relax/unifmitems.h"
#include "meshgen/relax/unifmneumann.h"
#include "meshgen/relax/unifmnumber.h"
#include "meshgen/relax/unifmsetup.h"
#include "meshgen/relax/unifmstencil.h"
#include "part/bbstore.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// A part's node arrays in ordinary storage, with a second set.
struct Ugrid {
  hxint ni, nj, nk;
  std::vector<double> x, y, z, x2, y2, z2;
  std::vector<std::int64_t> w;
  Nodegrid g;
  Realout second[3];
  Ugrid(hxint a, hxint b, hxint c)
      : ni(a), nj(b), nk(c), x(a * b * c), y(a * b * c), z(a * b * c), x2(a * b * c),
        y2(a * b * c), z2(a * b * c), w(a * b * c, -1),
        g{{x.data(), y.data(), z.data()}, w.data(), a, b, c},
        second{x2.data(), y2.data(), z2.data()} {}
  void put(hxint i, hxint j, hxint k, Vec3 p) {
    const hxint q = g.at(i, j, k);
    g.set(0, q, p.x);
    g.set(1, q, p.y);
    g.set(2, q, p.z);
  }
  Vec3 at(hxint i, hxint j, hxint k) const {
    const hxint q = g.at(i, j, k);
    return {g.get(0, q), g.get(1, q), g.get(2, q)};
  }
  std::int64_t& code(hxint i, hxint j, hxint k) { return w[static_cast<std::size_t>(g.at(i, j, k) - 1)]; }
};

void unitcell(double x[8], double y[8], double z[8], Vec3 base) {
  for (int c = 0; c < 8; ++c) {
    x[c] = base.x + ucorner[c][0];
    y[c] = base.y + ucorner[c][1];
    z[c] = base.z + ucorner[c][2];
  }
}

TEST(Unifmstencil, EightUnitCubesWeighFortyEightAndKeepTheNodeAndOneCellGivesItsEdgeMean) {
  Ucells c;
  c.n = 8;
  for (int q = 0; q < 8; ++q) {
    // The cell whose corner q is the node at the origin.
    unitcell(c.x[q], c.y[q], c.z[q], {-double(ucorner[q][0]), -double(ucorner[q][1]), -double(ucorner[q][2])});
    c.corner[q] = q + 1;
  }
  Ustsum s;
  for (int q = 0; q < 8; ++q) unifmcell(c.x[q], c.y[q], c.z[q], c.corner[q], s);
  EXPECT_DOUBLE_EQ(s.d, 48.0);
  Vec3 p{9, 9, 9};
  ASSERT_TRUE(unifmstencil(c, p));
  EXPECT_NEAR(p.x, 0.0, 1e-15);
  EXPECT_NEAR(p.y, 0.0, 1e-15);
  EXPECT_NEAR(p.z, 0.0, 1e-15);
  // One cell with the node at corner 1: the mean of its three edge
  // neighbours (the face diagonals weigh 0 in a cube).
  Ucells one;
  one.n = 1;
  unitcell(one.x[0], one.y[0], one.z[0], {0, 0, 0});
  one.corner[0] = 1;
  ASSERT_TRUE(unifmstencil(one, p));
  EXPECT_NEAR(p.x, 1.0 / 3, 1e-15);
  EXPECT_NEAR(p.y, 1.0 / 3, 1e-15);
  EXPECT_NEAR(p.z, 1.0 / 3, 1e-15);
  // Sheared cells: the order of the cells does not change the result.
  for (int q = 0; q < 8; ++q)
    for (int k = 0; k < 8; ++k) c.x[q][k] += 0.3 * c.y[q][k] + 0.1 * c.z[q][k] * c.z[q][k];
  Vec3 a, b;
  ASSERT_TRUE(unifmstencil(c, a));
  Ucells r = c;
  for (int q = 0; q < 8; ++q) {
    std::copy(c.x[7 - q], c.x[7 - q] + 8, r.x[q]);
    std::copy(c.y[7 - q], c.y[7 - q] + 8, r.y[q]);
    std::copy(c.z[7 - q], c.z[7 - q] + 8, r.z[q]);
    r.corner[q] = c.corner[7 - q];
  }
  ASSERT_TRUE(unifmstencil(r, b));
  EXPECT_NEAR(a.x, b.x, 1e-14);
  EXPECT_NEAR(a.y, b.y, 1e-14);
  // No cell, or cells collapsed to a point: no position.
  Ucells none;
  EXPECT_FALSE(unifmstencil(none, p));
  for (int k = 0; k < 8; ++k) one.x[0][k] = one.y[0][k] = one.z[0][k] = 2.0;
  EXPECT_FALSE(unifmstencil(one, p));
}

// Corner N of a face of constant k (i 1..P, j 1..Q at k) in the corner table.
std::array<hxint, 3> kcorner(hxint N, hxint P, hxint Q, hxint k) {
  const hxint i[4] = {1, P, P, 1}, j[4] = {1, 1, Q, Q};
  return {i[N - 1], j[N - 1], k};
}

TEST(Unifmitems, EveryCodeMapsCornerNOfTheFirstSideOntoCornerTOfTheSecond) {
  for (hxint m = 1; m <= 8; ++m) {
    const bool straight = m == 1 || m == 3 || m == 6 || m == 8;
    const hxint P = 4, Q = 3;
    const Regbox a{1, 1, 1, P, Q, 1};
    const Regbox b = straight ? Regbox{1, 1, 2, P, Q, 2} : Regbox{1, 1, 2, Q, P, 2};
    for (hxint N = 1; N <= 4; ++N) {
      const auto c = kcorner(N, P, Q, 1);
      hxint i = 0, j = 0, k = 0;
      bbpartner(m, b, c[0] - 1, c[1] - 1, i, j, k);
      const auto t = kcorner(bbcorner[m - 1][N - 1], b[3], b[4], 2);
      EXPECT_EQ((std::array<hxint, 3>{i, j, k}), t) << "code " << m << " corner " << N;
      // And back through the inverse code.
      const Bbfull item{a, b, m};
      hxint pi = 0, pj = 0, pk = 0;
      ASSERT_TRUE(itempartner(item, t[0], t[1], t[2], pi, pj, pk));
      EXPECT_EQ((std::array<hxint, 3>{pi, pj, pk}), c) << "code " << m << " back " << N;
    }
  }
}

// Two faces k = 1 and k = 2 of a 3 x 3 x 2 part; the corners of the second
// placed by code m, the first at x, y = 10 (i - 1), 10 (j - 1).
TEST(Unifmitems, OrientationFindsEachCodeAndRefusesUnequalCountsAndTiesGiveTen) {
  hxtest::setpartlists({1, 2, 3}, {1, 2, 3}, {1, 2});
  for (hxint m = 1; m <= 8; ++m) {
    Ugrid u(3, 3, 2);
    for (hxint N = 1; N <= 4; ++N) {
      const auto a = kcorner(N, 3, 3, 1);
      const Vec3 pa{10.0 * double(a[0] - 1), 10.0 * double(a[1] - 1), 0.0};
      u.put(a[0], a[1], 1, pa);
      const auto b = kcorner(bbcorner[m - 1][N - 1], 3, 3, 2);
      u.put(b[0], b[1], 2, pa + Vec3{0.1, 0.0, 1.0});
    }
    std::int64_t t[13] = {1, 1, 1, 3, 3, 1, 1, 1, 2, 3, 3, 2, 0};
    const Bbitems items{t, 1};
    bborient(1, u.g, items);
    EXPECT_EQ(items.code(1), m);
    // A second side of another shape: no code.
    std::int64_t v[13] = {1, 1, 1, 3, 3, 1, 1, 1, 2, 2, 3, 2, 0};
    bborient(1, u.g, Bbitems{v, 1});
    EXPECT_EQ(v[12], 0);
  }
  // Lines whose ends lie exactly crosswise: 10; the same way: 9.
  Ugrid u(3, 3, 2);
  u.put(1, 1, 1, {0, 0, 0});
  u.put(3, 1, 1, {2, 0, 0});
  u.put(1, 1, 2, {1, 1, 0});
  u.put(3, 1, 2, {1, -1, 0});
  std::int64_t t[13] = {1, 1, 1, 3, 1, 1, 1, 1, 2, 3, 1, 2, 0};
  bborient(1, u.g, Bbitems{t, 1});
  EXPECT_EQ(t[12], 10);
  u.put(3, 1, 2, {2.1, 0, 0});
  u.put(1, 1, 2, {0.1, 0, 0});
  bborient(1, u.g, Bbitems{t, 1});
  EXPECT_EQ(t[12], 9);
}

// The record store of a part with index blocks.
struct Unifmstore : ::testing::Test {
  hxtest::Session s;
  void part(const std::vector<hxint>& i, const std::vector<hxint>& j, const std::vector<hxint>& k,
            const std::vector<std::array<hxint, 6>>& blocks) {
    hxtest::setpartlists(i, j, k);
    hxtest::emptystore();
    waensure(wa::delflags, bflayout());
    for (const auto& b : blocks) hxtest::recordbox(2, 8, b);
    bfbuild(0);
  }
  // A side record of list 24 or 49 with the identity; answers its command number.
  static hxint side(Plist list, std::array<hxint, 6> box, hxint iface, hxint seq, double tx = 0.0) {
    for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
    pbsetregion(box.data());
    pbset(Bbw::iface, iface);
    pbset(Bbpairw::masterseq, seq);
    pbset(Bbw::shift, tx);
    for (int d = 0; d < 3; ++d) pbset(Bbw::matrix + 4 * d, 1.0);
    precregion(Regform::box);
    precadd(list, 30);
    return precseq();
  }
  static void neumann(std::array<hxint, 6> box, hxint on) {
    for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
    for (int w = 0; w < 6; ++w) hxtest::setword(w + 1, box[static_cast<std::size_t>(w)]);
    pbset(Neuw::on, on);
    precregion(Regform::box);
    precadd(Plist::neu, Neuw::words);
  }
  // A "unifm" record over the regions; bits selects the Neumann records.
  static void unifm(const std::vector<std::array<hxint, 6>>& regions, hxint n, double tol,
                    double w, std::uint64_t bits = 0) {
    for (int q = 0; q < 41; ++q) part::precbuf[q] = 0;
    pbset(Relaxw::subtype, relaxsub::unifm);
    pbset(Relaxw::sweeps, n);
    pbset(Relaxw::tol, tol);
    pbset(Relaxw::weight, w);
    pbset(Relaxw::joined, -1);
    pbset(Relaxw::livebits, bits);
    if (regions.size() > 1) {
      const hxint at = walen(wa::multiregion);
      waensure(wa::multiregion, at + 6 * static_cast<hxint>(regions.size()) + 1);
      wasetint(wa::multiregion, boxlistcount(at), static_cast<hxint>(regions.size()));
      for (std::size_t b = 0; b < regions.size(); ++b)
        for (int q = 0; q < 6; ++q) wasetint(wa::multiregion, boxlistbox(at, static_cast<hxint>(b)) + q, regions[b][q]);
      pbset(Relaxw::joined, at);
    }
    for (int q = 0; q < 6; ++q) pbset(Regionw::lo + q, regions[0][q]);
    precregion(Regform::box);
    precadd(Plist::relax, Relaxw::words);
  }
  // Work array 7 as long as the set-up would make it (or given words).
  static void workspace(const Ugrid& u, hxint words = -1) {
    const hxint est = unifmsize();
    waensure(wa::work7, 5 * mesh.nnode + u.ni * u.nj * u.nk + (words >= 0 ? words : est));
  }
};

// Two blocks i 1..3 and 5..7 (the block between them absent) with the face
// i = 3 of the first glued to the face i = 5 of the second; the second block
// lies where the first ends. Both are regions of one record.
struct Unifmglued : Unifmstore {
  Ugrid u{7, 3, 3};
  void SetUp() override {
    part({1, 3, 5, 7}, {1, 3}, {1, 3}, {{1, 1, 1, 2, 2, 2}, {3, 1, 1, 4, 2, 2}});
    for (hxint k = 1; k <= 3; ++k)
      for (hxint j = 1; j <= 3; ++j)
        for (hxint i = 1; i <= 7; ++i)
          u.put(i, j, k, {double(i <= 3 ? i - 1 : (i == 4 ? 9 : i - 3)), double(j - 1), double(k - 1)});
  }
};

TEST_F(Unifmglued, TheGluedFaceSharesNumbersAndItsCentreHasEightCellsAndIsEnclosed) {
  const hxint first = side(Plist::bb, {2, 1, 1, 2, 2, 2}, 1, 0);
  (void)side(Plist::bbpairs, {3, 1, 1, 3, 2, 2}, 1, first);
  // A pair with a translation and one whose first side is missing give no item.
  const hxint moved = side(Plist::bb, {1, 1, 1, 1, 2, 2}, 2, 0, 1.0);
  (void)side(Plist::bbpairs, {4, 1, 1, 4, 2, 2}, 2, moved);
  (void)side(Plist::bbpairs, {4, 1, 1, 4, 2, 2}, 3, 999);
  std::int64_t t[3 * bbitem::words] = {};
  ASSERT_EQ(bbpairs(t, 2), 1);
  EXPECT_EQ((std::vector<std::int64_t>(t, t + 12)),
            (std::vector<std::int64_t>{2, 1, 1, 2, 2, 2, 3, 1, 1, 3, 2, 2}));
  const Bbitems items{t, 1};
  bborient(1, u.g, items);
  EXPECT_EQ(items.code(1), 1);
  const std::vector<Bbfull> glued = bbfullitems(items);
  const std::vector<Regbox> regions{{1, 1, 1, 3, 3, 3}, {5, 1, 1, 7, 3, 3}};
  std::vector<std::int64_t> numbering(7 * 3 * 3);
  const Unumbers nums{numbering.data(), 7, 3, 3};
  const hxint nn = unifmnumber(u.w.data(), glued, regions, 1, nums);
  // 54 region nodes, the nine of the face i = 5 numbered as their partners.
  EXPECT_EQ(nn, 45);
  for (hxint k = 1; k <= 3; ++k)
    for (hxint j = 1; j <= 3; ++j) EXPECT_EQ(nums.at(5, j, k), nums.at(3, j, k));
  EXPECT_EQ(nums.at(4, 2, 2), 0);
  std::vector<std::int64_t> D(nn);
  hxint gplus2 = 0;
  const hxint M = nodegroups(u.w.data(), nums, 1, nn, D, gplus2);
  EXPECT_EQ(M, 18);
  EXPECT_EQ(gplus2, 11);
  std::vector<std::int64_t> G(gplus2), members(M);
  grouplists(u.w.data(), nums, 1, nn, D, members, G);
  const hxint c = nums.at(3, 2, 2);
  ASSERT_LT(D[c - 1], 0);
  const hxint q = -D[c - 1];
  EXPECT_EQ(G[q] - G[q - 1], 2);
  std::vector<std::int64_t> off(nn + 2);
  const hxint ncell = cellcount(nums, 1, nn, off);
  EXPECT_EQ(ncell, 16 * 8);
  std::vector<std::int64_t> cells(ncell), enc(usetwords(nn)), inner(usetwords(nn));
  cellfill(nums, 1, nn, off, cells);
  EXPECT_EQ(off[c] - off[c - 1], 8);
  unifmenclosed(nums, regions, 1, off, cells, enc, inner);
  EXPECT_EQ(bfget1(enc.data(), c - 1), 1);
  // A corner of the glued face and a node of the part's outer boundary are not.
  EXPECT_EQ(bfget1(enc.data(), nums.at(3, 1, 1) - 1), 0);
  EXPECT_EQ(bfget1(enc.data(), nums.at(1, 2, 2) - 1), 0);
  EXPECT_EQ(bfget1(inner.data(), nums.at(2, 2, 2) - 1), 1);
  // Merging: every node of the old number takes the new one.
  renumnode(nums, 1, 7, c);
  EXPECT_EQ(nums.at(5, 2, 2), 7);
  EXPECT_EQ(std::count(numbering.begin(), numbering.end(), c), 0);
}

TEST_F(Unifmglued, ThePassMovesTheGluedCentreAsOneNodeAndLeavesItWithoutTheInterface) {
  u.put(3, 2, 2, {2.5, 1, 1});
  u.put(5, 2, 2, {2.5, 1, 1});
  unifm({{1, 1, 1, 2, 2, 2}, {3, 1, 1, 4, 2, 2}}, 30, 0.0, 1.0);
  workspace(u);
  std::vector<std::int64_t> before = u.w;
  unifm3da(u.g, u.second, 1e-4);
  // Not glued: four cells on one side, the node is not enclosed.
  EXPECT_EQ(u.at(3, 2, 2).x, 2.5);
  EXPECT_EQ(u.at(5, 2, 2).x, 2.5);
  u.w = before;
  const hxint first = side(Plist::bb, {2, 1, 1, 2, 2, 2}, 1, 0);
  (void)side(Plist::bbpairs, {3, 1, 1, 3, 2, 2}, 1, first);
  workspace(u);
  unifm3da(u.g, u.second, 1e-4);
  EXPECT_NEAR(u.at(3, 2, 2).x, 2.0, 1e-6);
  EXPECT_EQ(u.at(3, 2, 2).x, u.at(5, 2, 2).x);
  EXPECT_EQ(u.code(3, 2, 2), relaxmoved);
  // After the pass the interface nodes are held again: the second side -5.
  EXPECT_EQ(u.code(5, 1, 1), -5);
}

TEST_F(Unifmglued, AWorkAreaTooSmallRelaxesNothingAndSaysSo) {
  u.put(3, 2, 2, {2.5, 1, 1});
  u.put(5, 2, 2, {2.5, 1, 1});
  const hxint first = side(Plist::bb, {2, 1, 1, 2, 2, 2}, 1, 0);
  (void)side(Plist::bbpairs, {3, 1, 1, 3, 2, 2}, 1, first);
  unifm({{1, 1, 1, 2, 2, 2}, {3, 1, 1, 4, 2, 2}}, 10, 0.0, 1.0);
  workspace(u, 10);
  s.run("", [&] { unifm3da(u.g, u.second, 1e-4); });
  EXPECT_NE(s.out.find(" warning - no room for the uniform relaxation of a record"), std::string::npos);
  EXPECT_EQ(u.at(3, 2, 2).x, 2.5);
  EXPECT_EQ(u.at(2, 2, 2).x, 1.0);
}

TEST_F(Unifmstore, AFlatNeumannFaceHasANineEntryRingAndItsNodesSlideInThePlane) {
  part({1, 3}, {1, 3}, {1, 3}, {{1, 1, 1, 2, 2, 2}});
  Ugrid u(3, 3, 3);
  for (hxint k = 1; k <= 3; ++k)
    for (hxint j = 1; j <= 3; ++j)
      for (hxint i = 1; i <= 3; ++i) u.put(i, j, k, {double(i - 1), double(j - 1), double(k - 1)});
  const std::vector<Regbox> regions{{1, 1, 1, 3, 3, 3}};
  std::vector<std::int64_t> numbering(27);
  const Unumbers nums{numbering.data(), 3, 3, 3};
  const hxint nn = unifmnumber(u.w.data(), {}, regions, 1, nums);
  std::vector<std::int64_t> D(nn), G(2), off(nn + 2), enc(1), inner(1), neu(1);
  hxint gp2 = 0;
  (void)nodegroups(u.w.data(), nums, 1, nn, D, gp2);
  grouplists(u.w.data(), nums, 1, nn, D, {}, G);
  std::vector<std::int64_t> cells(cellcount(nums, 1, nn, off));
  cellfill(nums, 1, nn, off, cells);
  unifmenclosed(nums, regions, 1, off, cells, enc, inner);
  Uvol v(u.g);
  v.nums = nums, v.nn = nn, v.D = D, v.G = G, v.off = off, v.cells = cells;
  v.enclosed = enc, v.interior = inner, v.neumann = neu;
  const hxint n = nums.at(2, 2, 1);
  hxint ids[4];
  for (int q = 0; q < 4; ++q) ids[q] = cells[off[n - 1] - 1 + q];
  Uring ring;
  ASSERT_EQ(bndring(v, n, ids, 4, ring), 0);
  EXPECT_EQ(ring.len, 9);
  EXPECT_EQ(ring.entry[0], ring.entry[8]);
  EXPECT_EQ(ring.nodepartner, nums.at(2, 2, 2));
  // An inner partner outside the interior set: no ring.
  bfput1(inner.data(), nums.at(2, 2, 2) - 1, 0);
  EXPECT_NE(bndring(v, n, ids, 4, ring), 0);
  bfput1(inner.data(), nums.at(2, 2, 2) - 1, 1);

  // The whole pass with the face k = 1 under a Neumann record switched on
  // (and one switched off over another face), its centre moved in the plane.
  neumann({1, 1, 1, 2, 2, 1}, 1);
  neumann({1, 1, 2, 2, 2, 2}, 0);
  u.put(2, 2, 1, {1.3, 0.8, 0.0});
  unifm({{1, 1, 1, 2, 2, 2}}, 1, 0.0, 1.0, std::uint64_t{3} << 62);
  workspace(u);
  unifm3da(u.g, u.second, 1e-4);
  const Vec3 c = u.at(2, 2, 1);
  // Pulled most of the way back to the middle of the face, in its plane.
  EXPECT_LT(std::fabs(c.x - 1.0), 0.05);
  EXPECT_LT(std::fabs(c.y - 1.0), 0.05);
  EXPECT_NEAR(c.z, 0.0, 1e-12);
  EXPECT_EQ(u.code(2, 2, 1), relaxmoved);
  // Without the Neumann record's bit the face node stays.
  u.put(2, 2, 1, {1.3, 0.8, 0.0});
  hxtest::emptystore();
  for (const auto& b : std::vector<std::array<hxint, 6>>{{1, 1, 1, 2, 2, 2}}) hxtest::recordbox(2, 8, b);
  bfbuild(0);
  neumann({1, 1, 1, 2, 2, 1}, 1);
  unifm({{1, 1, 1, 2, 2, 2}}, 1, 0.0, 1.0, 0);
  unifm3da(u.g, u.second, 1e-4);
  EXPECT_EQ(u.at(2, 2, 1).x, 1.3);
}

// A node of a column of two cells on a boundary edge whose wedge has the
// given angle: the ghost templates of the three classes.
TEST(Unifmedge, WedgesOfNinetyOneTwentyAndSixtyDegreesTakeSixFourAndEightGhostCells) {
  const double deg = 0.017453292519943295;
  struct Wedge {
    double angle;
    int ghosts;
  };
  for (const Wedge& wedge : {Wedge{90.0, 6}, Wedge{120.0, 4}, Wedge{60.0, 8}}) {
    const double angle = wedge.angle;
    const int ghosts = wedge.ghosts;
    Ugrid u(2, 2, 3);
    const Vec3 D{1, 0, 0}, H{std::cos(angle * deg), std::sin(angle * deg), 0};
    for (hxint k = 1; k <= 3; ++k) {
      const Vec3 z{0, 0, double(k - 2)};
      u.put(1, 1, k, z);
      u.put(2, 1, k, z + D);
      u.put(1, 2, k, z + H);
      u.put(2, 2, k, z + D + H);
    }
    std::vector<std::int64_t> numbering(12);
    std::iota(numbering.begin(), numbering.end(), 1);
    Uvol v(u.g);
    v.nums = Unumbers{numbering.data(), 2, 2, 3};
    v.nn = 12;
    std::vector<std::int64_t> D12(12), inner(1, 0);
    for (hxint q = 0; q < 12; ++q) D12[q] = q + 1;
    v.D = D12;
    v.interior = inner;
    const hxint n = v.nums.at(1, 1, 2);
    const hxint ids[2] = {cellid(2, 2, 1, 1, 1), cellid(2, 2, 1, 1, 2)};
    Ucells c;
    const Realarr src[3] = {u.g.c[0], u.g.c[1], u.g.c[2]};
    const Ubuffers b{{src[0], src[1], src[2]}, {u.second[0], u.second[1], u.second[2]}};
    for (hxint id : ids) ASSERT_TRUE(unifm::gathercell(v, b, id, n, c));
    hxint nwarn = 0;
    ASSERT_EQ(edgeghost(v, n, ids, c, nwarn), 0) << angle;
    EXPECT_EQ(c.n, 2 + ghosts) << angle;
    Vec3 p;
    ASSERT_TRUE(unifmstencil(c, p));
    if (angle != 60.0) {
      // A straight edge of a regular grid, a symmetric wide wedge: the node
      // stays.
      EXPECT_NEAR(p.x, 0.0, 1e-12);
      EXPECT_NEAR(p.y, 0.0, 1e-12);
      EXPECT_NEAR(p.z, 0.0, 1e-12);
    }
  }
}

// The faces i = 1, j = 1 and k = 1 of a 3 x 3 x 3 block: the corner and the
// nodes on the seams close their fans, the corners of single faces do not.
TEST(Unifmfaces, ThreeFacesAtACornerCloseTheFansOfTheCornerAndTheSeams) {
  hxtest::setpartlists({1, 2, 3}, {1, 2, 3}, {1, 2, 3});
  Ugrid u(3, 3, 3);
  const std::vector<Regbox> regions{{1, 1, 1, 1, 3, 3}, {1, 1, 1, 3, 1, 3}, {1, 1, 1, 3, 3, 1}};
  std::vector<std::int64_t> numbering(27);
  const Unumbers nums{numbering.data(), 3, 3, 3};
  const hxint n = bndnumber(u.w.data(), {}, regions, 1, nums);
  EXPECT_EQ(n, 19);  // every node of the three faces, the shared ones once
  EXPECT_EQ(nums.at(2, 2, 2), 0);
  std::vector<std::int64_t> P(n + 2);
  const hxint nq = quadcount(nums, regions, 1, n, P);
  EXPECT_EQ(nq, 12 * 4);
  std::vector<std::int64_t> quads(nq), bits(usetwords(n));
  quadfill(nums, regions, 1, n, P, quads);
  const hxint c = nums.at(1, 1, 1);
  EXPECT_EQ(P[c] - P[c - 1], 3);
  fanclosed(u.w.data(), nums, regions, 1, P, quads, bits);
  EXPECT_EQ(bfget1(bits.data(), c - 1), 1);
  EXPECT_EQ(bfget1(bits.data(), nums.at(1, 2, 1) - 1), 1);
  EXPECT_EQ(bfget1(bits.data(), nums.at(1, 1, 3) - 1), 0);
  EXPECT_EQ(bfget1(bits.data(), nums.at(1, 3, 3) - 1), 0);
  // A held node never moves, closed fan or not.
  u.code(1, 1, 1) = -5;
  fanclosed(u.w.data(), nums, regions, 1, P, quads, bits);
  EXPECT_EQ(bfget1(bits.data(), c - 1), 0);
  EXPECT_TRUE(quadinregion(0, 1, 2, 2, 1, regions));
  EXPECT_FALSE(quadinregion(0, 1, 3, 2, 1, regions));
}

TEST_F(Unifmstore, TheSizeIsZeroWithoutRecordsAndHoldsWhatTheFaceFormLaysOut) {
  part({1, 3}, {1, 3}, {1, 2}, {{1, 1, 1, 2, 2, 2}});
  EXPECT_EQ(unifmsize(), 0);
  Ugrid u(3, 3, 2);
  for (hxint k = 1; k <= 2; ++k)
    for (hxint j = 1; j <= 3; ++j)
      for (hxint i = 1; i <= 3; ++i) u.put(i, j, k, {double(i - 1), double(j - 1), double(k - 1)});
  u.put(2, 2, 1, {1.5, 1, 0});
  unifm({{1, 1, 1, 2, 2, 1}}, 1, 0.0, 1.0);
  const hxint est = unifmsize();
  // Nine numbers, eight groups' room at most, four quads a corner count.
  EXPECT_GT(est, 0);
  workspace(u);
  unifm3db(u.g, u.second, 1e-4);
  EXPECT_NEAR(u.at(2, 2, 1).x, 77.0 / 73.0, 1e-12);
}

}  // namespace
