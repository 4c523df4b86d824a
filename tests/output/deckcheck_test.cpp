// The faces held by more than two bricks in the deck check, where it looks
// at the faces of a block's cells and where it leaves them: a cell made
// twice in its part, bricks of a part that are no cells of its lattice on
// a cell's face, parts of one node range, the cells of two work threads.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "merge/mesh/gather.h"
#include "output/deckcheck.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"

namespace deckchecktest {

using namespace hx;
using Rec = std::array<hxint, 8>;

// A part of an n x n x n block of unit cells (nodes numbered along x, then
// y, then z, as the block build numbers them), its cells in the builder's
// order, then the bricks given (node numbers of the part, from 1; extra
// nodes after the block's at (0.5, 0.5, n + 1 + k)).
struct Cube {
  hxint n = 3;
  std::vector<Rec> more;
  hxint extra = 0;
};

hxint cubepart(const Cube& c) {
  const hxint p = hxtest::Meshfixture::newpart();
  const hxint base = mesh.nnode, m = c.n + 1;
  for (hxint k = 0; k <= c.n; ++k)
    for (hxint j = 0; j <= c.n; ++j)
      for (hxint i = 0; i <= c.n; ++i) {
        scrndaddraw(static_cast<double>(i), static_cast<double>(j), static_cast<double>(k), 0);
        meshadd(&Meshcounts::nnode, 1);
      }
  for (hxint e = 0; e < c.extra; ++e) {
    scrndaddraw(0.5 + static_cast<double>(e % 2), 0.5 + static_cast<double>(e / 2 % 2), static_cast<double>(c.n + 1), 0);
    meshadd(&Meshcounts::nnode, 1);
  }
  scrndflushraw();
  auto put = [&](const Rec& r) {
    hxint rec[10];
    for (int q = 0; q < 8; ++q) rec[q] = base + r[static_cast<std::size_t>(q)];
    rec[8] = 1;
    rec[9] = 0;
    scrbr8put(rec);
    meshadd(&Meshcounts::nbrick8, 1);
  };
  auto id = [&](hxint i, hxint j, hxint k) { return 1 + i + m * (j + m * k); };
  for (hxint k = 0; k < c.n; ++k)
    for (hxint j = 0; j < c.n; ++j)
      for (hxint i = 0; i < c.n; ++i)
        put({id(i, j, k), id(i + 1, j, k), id(i + 1, j + 1, k), id(i, j + 1, k), id(i, j, k + 1),
             id(i + 1, j, k + 1), id(i + 1, j + 1, k + 1), id(i, j + 1, k + 1)});
  for (const Rec& r : c.more) put(r);
  partlastnums(p);
  return p;
}

Solidfaults judged(const std::vector<Cube>& parts, hxint threads = 1) {
  hxtest::Meshfixture fx;
  for (const Cube& c : parts) cubepart(c);
  hxtest::Meshfixture::load();
  mrgnumber();
  setworkthreads(threads);
  const Solidfaults s = solidfaults(mrgview());
  setworkthreads(0);
  return s;
}

// Node numbers of the 3 x 3 x 3 block (4 nodes a row).
constexpr hxint at3(hxint i, hxint j, hxint k) { return 1 + i + 4 * (j + 4 * k); }

TEST(Deckcheck, FacesHeldThreeTimesInAndBesideABlock) {
  // The centre cell and the cell at the origin, and the origin cell with
  // its corners given from another corner (the same cell).
  const Rec centre = {at3(1, 1, 1), at3(2, 1, 1), at3(2, 2, 1), at3(1, 2, 1),
                      at3(1, 1, 2), at3(2, 1, 2), at3(2, 2, 2), at3(1, 2, 2)};
  const Rec origin = {at3(1, 0, 0), at3(1, 1, 0), at3(0, 1, 0), at3(0, 0, 0),
                      at3(1, 0, 1), at3(1, 1, 1), at3(0, 1, 1), at3(0, 0, 1)};
  // On the top face of the cell at (1, 1, 2): bricks of the part's four
  // extra nodes (65 to 68), no cells of its lattice.
  const Rec top = {at3(1, 1, 3), at3(2, 1, 3), at3(2, 2, 3), at3(1, 2, 3), 65, 66, 68, 67};
  struct Case {
    const char* what;
    std::vector<Cube> parts;
    hxint overheld;
  } cases[] = {
      {"the block alone", {Cube{}}, 0},
      {"its centre cell made twice: its six faces", {Cube{3, {centre}, 0}}, 6},
      {"its origin cell made again from another corner: its three inner faces", {Cube{3, {origin}, 0}}, 3},
      {"one brick on a top face: held twice", {Cube{3, {top}, 4}}, 0},
      {"two bricks on a top face: it is held three times", {Cube{3, {top, top}, 4}}, 1},
      {"two blocks, nothing merged", {Cube{}, Cube{}}, 0},
  };
  for (const Case& c : cases) {
    const Solidfaults s = judged(c.parts);
    EXPECT_EQ(s.overheld, c.overheld) << c.what;
    EXPECT_EQ(s.folded, 0) << c.what;
  }
}

// A cell made again that two work threads meet, each once: the block's
// first cell at the end of its records, a share of the records apart.
TEST(Deckcheck, CellMadeAgainOnAnotherThread) {
  constexpr hxint n = 81;
  auto at = [](hxint i, hxint j, hxint k) { return 1 + i + (n + 1) * (j + (n + 1) * k); };
  const Rec first = {at(0, 0, 0), at(1, 0, 0), at(1, 1, 0), at(0, 1, 0),
                     at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1)};
  EXPECT_EQ(judged({Cube{n, {first}, 0}}, 4).overheld, 3);
  EXPECT_EQ(judged({Cube{n, {}, 0}}, 4).overheld, 0);
}

// 8-node bricks of no volume as the deck check judges them: a brick whose
// corners lie in one plane and a brick whose top is turned over its bottom
// (its centre Jacobian 0, its halves of either hand) are folded whichever
// hand they are written in; a unit block far out and bricks far longer
// than they are thick, of no volume only to the rounding of the size of
// their coordinates, are sound.
TEST(Deckcheck, BricksOfNoVolume) {
  using Nodemap = hxtest::Meshfixture::Nodemap;
  struct Case {
    const char* what;
    int ni;
    std::array<double, 3> origin;
    Nodemap map;
    hxint folded;
  };
  const Case cases[] = {
      {"corners in one plane", 1, {0, 0, 0}, [](double x, double y, double z) { return std::array<double, 3>{x + 0.3 * z, y + 0.2 * z, 0.0}; }, 1},
      {"a top turned over the bottom", 1, {0, 0, 0},
       [](double x, double y, double z) { return std::array<double, 3>{z > 0.0 ? 1 - x : x, y, z}; }, 1},
      {"a unit block far out", 1, {1e15, 0, 0}, nullptr, 0},
      {"far longer than it is thick", 1, {0, 0, 0}, [](double x, double y, double z) { return std::array<double, 3>{1e100 * x, y, 1e-100 * z}; }, 0},
      {"1e-300 thick", 1, {0, 0, 0}, [](double x, double y, double z) { return std::array<double, 3>{x, 1e-300 * y, z}; }, 0},
  };
  for (const Case& c : cases) {
    hxtest::Meshfixture fx;
    fx.block(c.ni, 1, 1, c.origin, 1.0, 1, c.map);
    hxtest::Meshfixture::load();
    mrgnumber();
    const Solidfaults s = solidfaults(mrgview());
    EXPECT_EQ(s.folded + s.flat, c.folded) << c.what;
    EXPECT_EQ(s.overheld, 0) << c.what;
  }
}

// A quadratic part: an n x n x n block of unit cells as 20- or 27-node
// bricks on the lattice of every half step (nodes numbered along x, then y,
// then z; a 20-node brick leaves the face and body centres out), its cells
// in the builder's order, then the cells given again; nodes moved (by
// lattice place) where a case says.
struct Quadcube {
  hxint n = 2;
  std::vector<std::array<hxint, 3>> again;  // cells made twice
  struct Moved {
    std::array<hxint, 3> at;
    std::array<double, 3> to;
  };
  std::vector<Moved> moved;
  double shear = 0.0;  // x += shear z, then z squeezed to 0 where flat
  bool flat = false;
};

// The lattice place (0, 1, 2 along each axis, from a cell's low corner) of
// each position of a 20-node brick record, and of the seven centres of a
// 27-node brick (words 23 to 29).
constexpr int quadplace[27][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2}, {2, 2, 2},
                                  {0, 2, 2}, {1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}, {1, 0, 2}, {2, 1, 2},
                                  {1, 2, 2}, {0, 1, 2}, {0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}, {0, 1, 1},
                                  {2, 1, 1}, {1, 0, 1}, {1, 2, 1}, {1, 1, 0}, {1, 1, 2}, {1, 1, 1}};

Solidfaults quadjudged(const Quadcube& c, hxint kind, bool quadratic = true) {
  hxtest::Meshfixture fx;
  const hxint p = hxtest::Meshfixture::newpart();
  const hxint m = 2 * c.n + 1;
  for (hxint k = 0; k < m; ++k)
    for (hxint j = 0; j < m; ++j)
      for (hxint i = 0; i < m; ++i) {
        std::array<double, 3> x = {0.5 * static_cast<double>(i), 0.5 * static_cast<double>(j), 0.5 * static_cast<double>(k)};
        for (const Quadcube::Moved& v : c.moved)
          if (v.at == std::array<hxint, 3>{i, j, k}) x = v.to;
        x[0] += c.shear * x[2];
        if (c.flat) x[2] = 0.0;
        scrndaddraw(x[0], x[1], x[2], 0);
        meshadd(&Meshcounts::nnode, 1);
      }
  scrndflushraw();
  auto put = [&](hxint ci, hxint cj, hxint ck) {
    hxint rec[29] = {};
    for (int q = 0; q < 27; ++q) {
      if (q >= 20 && kind == 20) break;
      const hxint i = 2 * ci + quadplace[q][0], j = 2 * cj + quadplace[q][1], k = 2 * ck + quadplace[q][2];
      rec[q < 20 ? q : q + 2] = 1 + i + m * (j + m * k);
    }
    rec[Br20w::mat] = 1;
    scrbr20put(rec);
    meshadd(&Meshcounts::nbrick20, 1);
  };
  for (hxint k = 0; k < c.n; ++k)
    for (hxint j = 0; j < c.n; ++j)
      for (hxint i = 0; i < c.n; ++i) put(i, j, k);
  for (const auto& a : c.again) put(a[0], a[1], a[2]);
  partlastnums(p);
  hxtest::Meshfixture::load();
  mrgnumber();
  Mergedmesh view = mrgview();
  view.elemkind = kind == 27 ? 3 : 2;
  return solidfaults(view, {quadratic});
}

// The quadratic bricks as the linear ones: folded where a node or a Gauss
// point has no positive Jacobian (a corner pulled through its brick, a
// mid-node slid past its edge's quarter point, a face centre pushed
// through the brick, which only the 27-node form takes), flat, or on a
// face with two others (a cell made twice); nothing of a sound block, a
// curved one or a deck that leaves its quadratic bricks out.
TEST(Deckcheck, QuadraticBricksFoldedFlatAndOverheld) {
  struct Case {
    const char* what;
    Quadcube cube;
    hxint folded20, folded27, overheld;
    bool quadratic = true;
  };
  const Case cases[] = {
      {"the block alone", {}, 0, 0, 0},
      {"a block bulged by a mid-node", {2, {}, {{{1, 0, 0}, {0.5, -0.2, 0.0}}}}, 0, 0, 0},
      {"a corner pulled through its brick", {2, {}, {{{0, 0, 0}, {0.8, 0.8, 0.8}}}}, 1, 1, 0},
      {"a mid-node past its edge's quarter point", {2, {}, {{{1, 0, 0}, {0.1, 0.0, 0.0}}}}, 1, 1, 0},
      {"a face centre pushed through its brick", {2, {}, {{{1, 1, 0}, {0.5, 0.5, 1.2}}}}, 0, 1, 0},
      {"a brick squeezed flat", {1, {}, {}, 0.3, true}, 1, 1, 0},
      {"the centre cell made twice: its six faces", {3, {{1, 1, 1}}, {}}, 0, 0, 6},
      {"a corner cell made twice: its three inner faces", {2, {{1, 1, 1}}, {}}, 0, 0, 3},
      {"a corner pulled through, the deck of 8-node bricks", {2, {}, {{{0, 0, 0}, {0.8, 0.8, 0.8}}}}, 0, 0, 0, false},
  };
  for (const Case& c : cases)
    for (const hxint kind : {20, 27}) {
      const Solidfaults s = quadjudged(c.cube, kind, c.quadratic);
      EXPECT_EQ(s.qfolded, kind == 20 ? c.folded20 : c.folded27) << c.what << ", " << kind << " nodes";
      EXPECT_EQ(s.overheld, c.quadratic ? c.overheld : 0) << c.what << ", " << kind << " nodes";
      EXPECT_EQ(s.folded, 0) << c.what;
    }
}

// One quadratic element of each kind alone through the figure check of a
// deck of seven figures: far out along x (1e13, its sides of 0.5 rounded
// to none), the nodes at the ends of its sides along x are counted (a
// 20-node brick's corners and mid-side nodes along x, a 27-node brick's
// every node, its face centres joined to their mid-side nodes and the
// centre to the face centres; an 8-node shell's corners and its mid-side
// nodes along x, a 9-node shell's centre and those along y too; a 3-node
// beam's three nodes), and the corners of its shells collapsed to a line;
// a shell whose corner of 179.4 degrees the figures turn straight (at
// 1,234,567, no side changed by a tenth) has that corner counted, 8 or 9
// nodes alike, the corner measured along the tangents of its sides (one
// of them bowed out, its chords' corner turned straight, is not);
// nothing where the deck leaves that kind out, or keeps fourteen figures.
TEST(Deckcheck, QuadraticElementsThroughTheFigureCheck) {
  enum class Kind { brick20, brick27, shell8, shell9, beam3 };
  using Pts = std::vector<std::array<double, 3>>;
  // The lattice places of a 27-node brick's nodes (quadplace) at x0 + place / 2.
  const auto brick = [](double x0) {
    Pts p;
    for (const auto& q : quadplace) p.push_back({x0 + 0.5 * q[0], 0.5 * q[1], 0.5 * q[2]});
    return p;
  };
  // A shell's corners, mid-side nodes (side k from corner k) and centre.
  const auto shell = [](const std::array<std::array<double, 3>, 4>& c) {
    Pts p(c.begin(), c.end());
    for (int k = 0; k < 4; ++k)
      p.push_back({0.5 * (c[k][0] + c[(k + 1) % 4][0]), 0.5 * (c[k][1] + c[(k + 1) % 4][1]), 0.0});
    p.push_back({0.25 * (c[0][0] + c[1][0] + c[2][0] + c[3][0]), 0.25 * (c[0][1] + c[1][1] + c[2][1] + c[3][1]), 0.0});
    return p;
  };
  const Pts square = shell({{{1e13, 0, 0}, {1e13 + 1, 0, 0}, {1e13 + 1, 1, 0}, {1e13, 1, 0}}});
  // Its corner at (10, 1234567.295) 0.105 inside the chord from (0,
  // 1234567.4) to (20, 1234567.4); all of them rounded to 1234567.
  const Pts corner = shell({{{0, 1234567.4, 0}, {10, 1234567.295, 0}, {20, 1234567.4, 0}, {10, 1234577.4, 0}}});
  // The same with its side to (20, 1234567.4) bowed out through
  // (15, 1234568): its tangent at the corner turns some 14 degrees from the
  // chords', and the figures leave the corner turning, its chords straight.
  Pts bowed = corner;
  bowed[5][1] = 1234568.0;
  const Pts beam = {{1e13, 0, 0}, {1e13 + 0.5, 0, 0}, {1e13 + 1, 0, 0}};
  struct Case {
    const char* what;
    Kind kind;
    Pts nodes;
    hxint moved, turned;
    Quadheld held = {};
    int figures = 7;
  };
  const Case cases[] = {
      {"a 20-node brick far out", Kind::brick20, brick(1e13), 12, 0},
      {"a 27-node brick far out", Kind::brick27, brick(1e13), 27, 0},
      {"an 8-node shell far out", Kind::shell8, square, 6, 4},
      {"a 9-node shell far out", Kind::shell9, square, 9, 4},
      {"a 3-node beam far out", Kind::beam3, beam, 3, 0},
      {"an 8-node shell's corner turned straight", Kind::shell8, corner, 0, 1},
      {"a 9-node shell's corner turned straight", Kind::shell9, corner, 0, 1},
      {"an 8-node shell's corner at fourteen figures", Kind::shell8, corner, 0, 0, {}, 14},
      {"an 8-node shell's corner beside a bowed side", Kind::shell8, bowed, 0, 0},
      {"20-node bricks left out", Kind::brick20, brick(1e13), 0, 0, {false, true, true}},
      {"8-node shells left out", Kind::shell8, square, 0, 0, {true, false, true}},
      {"3-node beams left out", Kind::beam3, beam, 0, 0, {true, true, false}},
  };
  for (const Case& c : cases) {
    hxtest::Meshfixture fx;
    const hxint p = hxtest::Meshfixture::newpart();
    for (const auto& x : c.nodes) {
      scrndaddraw(x[0], x[1], x[2], 0);
      meshadd(&Meshcounts::nnode, 1);
    }
    scrndflushraw();
    const bool nine = c.kind == Kind::brick27 || c.kind == Kind::shell9;
    if (c.kind == Kind::brick20 || c.kind == Kind::brick27) {
      hxint rec[29] = {};
      for (int q = 0; q < (nine ? 27 : 20); ++q) rec[q < 20 ? q : q + 2] = q + 1;
      rec[Br20w::mat] = 1;
      scrbr20put(rec);
      meshadd(&Meshcounts::nbrick20, 1);
    } else if (c.kind == Kind::beam3) {
      hxint rec[28] = {}, grp[3] = {};
      rec[0] = 1, rec[1] = 2, rec[2] = 3, rec[Bm3w::mat] = 1;  // the middle node second
      scrbm3put(rec, grp);
      meshadd(&Meshcounts::nbeam3, 1);
    } else {
      hxint rec[26] = {};
      for (int q = 0; q < (nine ? 9 : 8); ++q) rec[Fc8w::nodes + q] = q + 1;
      rec[Fc8w::mat] = 1;
      scrfc8put(rec);
      meshadd(&Meshcounts::nface8rec, 1);
      meshadd(&Meshcounts::nshell8, 1);
    }
    partlastnums(p);
    hxtest::Meshfixture::load();
    mrgnumber();
    Mergedmesh view = mrgview();
    view.elemkind = nine ? 3 : 2;
    const Solidfaults s = solidfaults(view, c.held, c.figures);
    EXPECT_EQ(s.moved, c.moved) << c.what;
    EXPECT_EQ(s.turned, c.turned) << c.what;
  }
}

}  // namespace deckchecktest
