// The boundary conditions on the faces a transition made: the faces of the
// transition face file that a record's region takes, their records as the
// part's own faces get them, the "pramp" pressures of corners that only a
// transition made, and the slave nodes of a sliding interface.
#include "partphase/endsteps/trbcfaces.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "partphase/endsteps/exprfaces.h"
#include "partphase/endsteps/exprnodeconds.h"
#include "partphase/endsteps/facesets.h"
#include "partphase/endsteps/namregfaces.h"
#include "partphase/endsteps/nodeconds.h"
#include "partphase/endsteps/shellconds.h"
#include "partphase/sets/namedsets.h"
#include "partphase/endsteps/nodesets.h"
#include "partphase/endsteps/trnodefile.h"
#include "tests/support/partrecs.h"

namespace trbcfacestest {

using namespace hx;

const hxint novalue = std::bit_cast<hxint>(-3.16e18);

// A face record of node step 1 in the plane k = 3: its box (i1, j1, i2,
// j2), nodes 901..904 at z = 2, element and face number.
void writeface(hxint i1, hxint j1, hxint i2, hxint j2, hxint k, hxint elem, hxint face) {
  hxint w[24] = {i1, j1, k, i2, j2, k, 901, 902, 903, 904};
  const double xyz[12] = {0, 0, 2, 1, 0, 2, 1, 1, 2, 0, 1, 2};
  std::memcpy(w + 10, xyz, sizeof xyz);
  w[22] = elem;
  w[23] = face;
  ASSERT_EQ(unitwritebin(trfaceunit, w, sizeof w), 0);
}

void writenode(hxint node, double fi, double fj, double fk) {
  const Trnode t{{0, 0, 0, 0, 0, 0}, node, 0.5, 0.5, 2.0, fi, fj, fk};
  ASSERT_EQ(unitwritebin(trnodeunit, &t, sizeof t), 0);
}

// The 4-node face records from number first on.
std::vector<std::vector<hxint>> faces(hxint first) {
  std::vector<std::vector<hxint>> out;
  for (hxint n = first; n <= mesh.nface4rec; ++n) {
    std::vector<hxint> r(17);
    scrfc4getn(n, r.data());
    out.push_back(r);
  }
  return out;
}

TEST(Trbcfaces, FacesInTheRegionTakeItsRecord) {
  hxtest::Partcmds r("pr 1 1 3 3 3 3 4 2.0");
  ASSERT_EQ(unitrewind(trfaceunit), 0);
  writeface(1, 1, 2, 2, 3, 7, 6);    // inside
  writeface(3, 1, 4, 2, 3, 8, 6);    // touches the region's edge only
  writeface(1, 1, 2, 2, 2, 9, 6);    // another plane
  writeface(2, 2, 4, 3, 3, -5, 1);   // across the region's edge: a shell
  const hxint before = mesh.nface4rec, prfaces = mesh.nprface4;
  trbcfaces(partgrid(3, 3, 3), 4, 0);
  const auto f = faces(before + 1);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(mesh.nprface4, prfaces + 2);
  const hxint elems[2] = {7, -5}, sides[2] = {6, 1};
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(f[q][0], 901);
    EXPECT_EQ(f[q][3], 904);
    EXPECT_EQ(f[q][4], -1);
    EXPECT_EQ(f[q][5], 4);
    EXPECT_EQ(std::bit_cast<double>(f[q][6]), 2.0);
    for (int c = 7; c < 11; ++c) EXPECT_EQ(f[q][c], novalue);
    EXPECT_EQ(f[q][15], elems[q]);
    EXPECT_EQ(f[q][16], sides[q]) << "the element's face, or side 1 of a shell";
  }
}

// One transition face on k = 3 under "pramp = 2*i" and a pressure on the
// whole face, its four corners at i = 1.5, 2.5, 2.5 and fi4.
void prampface(double fi4) {
  parmset(parm::partexprs, 1);
  ASSERT_EQ(unitrewind(trfaceunit), 0);
  writeface(1, 1, 2, 2, 3, 7, 6);
  ASSERT_EQ(unitrewind(trnodeunit), 0);
  writenode(901, 1.5, 1, 3);
  writenode(902, 2.5, 1, 3);
  writenode(903, 2.5, 2, 3);
  writenode(904, fi4, 2, 3);
  trbcfaces(partgrid(3, 3, 3), 1, 4);
}

TEST(Trbcfaces, PressuresOfTransitionCornersFromTheirExpression) {
  hxtest::Partcmds r("pramp = 2*i\npr 1 1 3 3 3 3 4 0.0");
  // The fourth corner lies outside every "pramp" region: it counts as 0.
  const hxint before = mesh.nface4rec;
  prampface(3.5);
  const auto f = faces(before + 1);
  ASSERT_EQ(f.size(), 1u);
  const double want[4] = {3.0, 5.0, 5.0, 0.0};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(std::bit_cast<double>(f[0][7 + c]), want[c]) << c;
  EXPECT_EQ(std::bit_cast<double>(f[0][6]), 3.25) << "the mean of the corners";
  // Without transition nodes no corner has a value: magnitude 0, no values.
  ASSERT_EQ(unitrewind(trfaceunit), 0);
  writeface(1, 1, 2, 2, 3, 7, 6);
  trbcfaces(partgrid(3, 3, 3), 1, 0);
  const auto g = faces(before + 2);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(std::bit_cast<double>(g[0][6]), 0.0);
  for (int c = 7; c < 11; ++c) EXPECT_EQ(g[0][c], novalue);
}

// A transition node's fractional position is rounded: one within 0.01 of a
// "pramp" region's bound lies in it, one further off does not.
TEST(Trbcfaces, PrampRegionsTakeTransitionCornersWithinTheTolerance) {
  struct Case {
    double fi;
    double want;
  } cases[] = {{3.005, 6.01}, {2.995, 5.99}, {3.02, 0.0}, {0.995, 1.99}, {0.98, 0.0}};
  for (const Case& c : cases) {
    hxtest::Partcmds r("pramp = 2*i\npr 1 1 3 3 3 3 4 0.0");
    const hxint before = mesh.nface4rec;
    prampface(c.fi);
    const auto f = faces(before + 1);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_DOUBLE_EQ(std::bit_cast<double>(f[0][10]), c.want) << c.fi;
  }
}

TEST(Trbcfaces, FlippedFacesAndSlaveNodes) {
  hxtest::Partcmds r("orpt flip\npr 1 1 3 3 3 3 4 2.0\norpt off\nsi 1 1 3 3 3 3 2 s");
  ASSERT_EQ(unitrewind(trfaceunit), 0);
  writeface(1, 1, 2, 2, 3, -5, 1);
  ASSERT_EQ(unitrewind(trnodeunit), 0);
  writenode(911, 1.5, 1.5, 3.005);  // within 0.01 of the plane
  writenode(912, 1.5, 1.5, 2.5);
  const hxint before = mesh.nface4rec, nc = mesh.nnodecond, sib = mesh.nsibeamnodes;
  trbcfaces(partgrid(3, 3, 3), 1, 2);
  const auto f = faces(before + 1);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0][1], 904) << "flip exchanges the second and fourth corners";
  EXPECT_EQ(f[0][3], 902);
  EXPECT_EQ(f[0][16], 2) << "a reversed shell face is side 2";
  EXPECT_EQ(f[1][4], -2);
  EXPECT_EQ(f[1][1], 902);
  EXPECT_EQ(mesh.nnodecond, nc + 1);
  EXPECT_EQ(mesh.nsibeamnodes, sib + 1);
  hxint rec[10];
  scrncgetn(mesh.nnodecond, rec);
  EXPECT_EQ(rec[0], 911);
  EXPECT_EQ(rec[6], 43);
}

// A transition node record whose number is no node (0, negative or the
// unset word) gives no record to the steps that take transition nodes by
// their position; the node beside it does, after the part's own nodes of
// the region where the step takes them too.
TEST(Trbcfaces, TransitionNodesWithoutANumberAreSkipped) {
  struct Case {
    const char* cmd;
    void (*step)(hxint nodes);
    hxint kind, own;
  } cases[] = {
      {"si 1 1 3 3 3 3 2 s", [](hxint n) { trbcfaces(partgrid(3, 3, 3), 0, n); }, 43, 0},
      {"vft 1 1 3 3 3 3 5 x ;", [](hxint n) { trexprnodetemps(partgrid(3, 3, 3), n); }, 3, 0},
      {"tepro 1 1 3 3 3 3 4 x ; 2", [](hxint n) { tempprofile(partgrid(3, 3, 3), n); }, 48, 9},
  };
  for (const Case& c : cases) {
    hxtest::Partcmds r(c.cmd);
    ASSERT_EQ(unitrewind(trnodeunit), 0);
    writenode(0, 1.5, 1.5, 3);
    writenode(-7, 1.5, 1.5, 3);
    writenode(1'000'000'000'000'000, 1.5, 1.5, 3);
    writenode(915, 1.5, 1.5, 3);
    const hxint before = mesh.nnodecond;
    c.step(4);
    ASSERT_EQ(mesh.nnodecond, before + c.own + 1) << c.cmd << r.out;
    hxint rec[10];
    scrncgetn(mesh.nnodecond, rec);
    EXPECT_EQ(rec[0], 915) << c.cmd;
    EXPECT_EQ(rec[6], c.kind) << c.cmd;
  }
}

// The transition node file also lists grid nodes of the part (those on a
// transitional face): a step that walks the grid over a region as well
// takes from the file only the nodes the grid does not hold there, so each
// node gets its condition once. A record at a whole position whose grid
// word is another number, and one at a fractional position, are taken.
TEST(Trbcfaces, TransitionNodesThatTheGridHoldsAreTakenOnce) {
  struct Case {
    const char* cmd;
    void (*step)(hxint nodes);
    hxint kind;
  } cases[] = {
      {"fc 1 1 3 3 3 3 1 5.0 0 0 1", [](hxint n) { trnodecondfa(partgrid(3, 3, 3), n, 1); }, 0},
      {"te 1 1 3 3 3 3 300", [](hxint n) { trnodecondfa(partgrid(3, 3, 3), n, 1); }, 30},
      {"vft 1 1 3 3 3 3 5 x ;", [](hxint n) { trexprnodetemps(partgrid(3, 3, 3), n); }, 3},
  };
  for (const Case& c : cases) {
    hxtest::Partcmds r(c.cmd);
    const Nodegrid g = partgrid(3, 3, 3);
    const hxint own = g.code(g.at(2, 2, 3));
    ASSERT_TRUE(isnode(own)) << r.out;
    ASSERT_EQ(unitrewind(trnodeunit), 0);
    writenode(own, 2, 2, 3);
    writenode(915, 2, 2, 3);
    writenode(916, 1.5, 2, 3);
    const hxint before = mesh.nnodecond;
    c.step(3);
    ASSERT_EQ(mesh.nnodecond, before + 2) << c.cmd << r.out;
    for (hxint q = 0; q < 2; ++q) {
      hxint rec[10];
      scrncgetn(before + 1 + q, rec);
      EXPECT_EQ(rec[0], 915 + q) << c.cmd;
      EXPECT_EQ(rec[6], c.kind) << c.cmd;
    }
  }
}

TEST(Trbcfaces, FlowBoundariesOnTheFacesOfTransitionSolids) {
  hxtest::Partcmds r("cfc 1 1 3 3 3 3 zone7 wall");
  ASSERT_EQ(unitrewind(trfaceunit), 0);
  writeface(1, 1, 2, 2, 3, 7, 6);   // a solid's face in the plane
  writeface(1, 1, 2, 2, 3, -5, 1);  // a shell: never
  writeface(3, 1, 4, 2, 3, 8, 6);   // touches the region's edge only
  const hxint before = mesh.nface4rec;
  trflowfaceconds(3);
  const auto f = faces(before + 1);
  ASSERT_EQ(f.size(), 1u) << r.out;
  EXPECT_EQ(f[0][0], 901);
  EXPECT_EQ(f[0][4], -24);
  EXPECT_EQ(f[0][15], 7);
  EXPECT_EQ(f[0][16], 6);
}

TEST(Trbcfaces, FaceGroupsOnTransitionFacesOnTheirSide) {
  // The six face groups of a block of 2 x 2 x 2 cells; the group of the
  // bottom (k = 1, material above it) takes the transition face there,
  // the group of the top none.
  hxtest::Partcmds r("", "mpact\nblock 1 3;1 3;1 3;0 1;0 1;0 1\n");
  ASSERT_EQ(unitrewind(trfaceunit), 0);
  writeface(1, 1, 2, 2, 1, 7, 5);
  writeface(2, 2, 3, 3, 1, -8, 1);
  const hxint before = mesh.nface4rec;
  trl60faces(2);
  const auto f = faces(before + 1);
  ASSERT_EQ(f.size(), 2u) << r.out;
  EXPECT_EQ((std::vector<hxint>(f[0].begin(), f[0].begin() + 6)),
            (std::vector<hxint>{901, 904, 903, 902, -39, 5}))
      << "a solid's face 5 goes c1, c4, c3, c2";
  EXPECT_EQ(f[0][15], 7);
  EXPECT_EQ(f[0][16], 5);
  EXPECT_EQ((std::vector<hxint>(f[1].begin(), f[1].begin() + 4)), (std::vector<hxint>{901, 904, 903, 902}))
      << "a shell's side 1 too";
  EXPECT_EQ(f[1][16], 1);
}

TEST(Trbcfaces, FaceSetsTakeTransitionFaces) {
  hxtest::Partcmds r("fset 1 1 3 3 3 3 or top");
  ASSERT_EQ(unitrewind(trfaceunit), 0);
  writeface(1, 1, 2, 2, 3, 7, 6);   // a solid's face: key 8 e + face
  writeface(1, 1, 2, 2, 3, -5, 1);  // a shell's: key 2 e, not turned
  writeface(1, 1, 2, 2, 2, 9, 6);   // another plane
  const auto sets = hxtest::records(Plist::fsets);
  ASSERT_EQ(sets.size(), 1u) << r.out;
  hxint t = 0;
  fsetfind(nsettmpname(sets[0].seq), t);
  fsetempty(t, 0);
  fsettrans(3);
  hxint c[fsetkinds];
  fsetkindcount(t, c);
  EXPECT_EQ((std::vector<hxint>(c, c + 2)), (std::vector<hxint>{1, 1}));
  EXPECT_EQ(fsetmiss(t, 2, 8 * 7 + 6, 0, 1), 0);
  EXPECT_EQ(fsetmiss(t, 1, 2 * 5, 0, 1), 0);
  fsetempty(t, 0);
}

TEST(Trbcfaces, NamedRegionsTakeTheFacesOfTransitionSolids) {
  hxtest::Partcmds r("flowint 1 1 3 3 3 3 wall top");
  ASSERT_EQ(unitrewind(trfaceunit), 0);
  writeface(1, 1, 2, 2, 3, 7, 6);   // a solid's face in the plane
  writeface(1, 1, 2, 2, 3, -5, 1);  // a shell: no record
  ASSERT_GE(walen(wa::flowlabels), 12);
  const hxint before = mesh.nface4rec, count = waint(wa::flowlabels, 12);
  trnamregfaces(2);
  const auto f = faces(before + 1);
  ASSERT_EQ(f.size(), 1u) << r.out;
  EXPECT_EQ((std::vector<hxint>{f[0][0], f[0][3], f[0][4], f[0][5], f[0][15], f[0][16]}),
            (std::vector<hxint>{901, 904, -38, 1, 7, 6}));
  EXPECT_EQ(waint(wa::flowlabels, 12), count + 1) << "the region's face count";
}

TEST(Trbcfaces, ShellMarksOnTransitionShellsAndEdges) {
  hxtest::Partcmds r("chz 1 1 3 3 3 3 7\nchz 1 1 3 3 1 3 8");
  ASSERT_EQ(unitrewind(trfaceunit), 0);
  writeface(1, 1, 2, 2, 3, -5, 1);  // a shell on the face: marked
  writeface(1, 1, 2, 2, 3, 9, 6);   // a solid's face: not
  if (!unitisopen(tredgeunit)) {
    Fopen how;
    how.status = Fstatus::scratch;
    how.form = Fform::unformatted;
    ASSERT_EQ(unitopen(tredgeunit, "", how), 0);
  }
  ASSERT_EQ(unitrewind(tredgeunit), 0);
  const Tredge along{-6, {1, 1, 3, 2, 1, 3}, {905, 906}}, off{-7, {1, 2, 3, 2, 2, 3}, {907, 908}};
  ASSERT_EQ(unitwritebin(tredgeunit, &along, sizeof along), 0);
  ASSERT_EQ(unitwritebin(tredgeunit, &off, sizeof off), 0);
  const hxint first = mesh.nnodecond + 1;
  trchzcond(2, 2);
  ASSERT_EQ(mesh.nnodecond, first + 1) << r.out;
  hxint rec[10];
  scrncgetn(first, rec);
  EXPECT_EQ((std::vector<hxint>(rec, rec + 7)), (std::vector<hxint>{0, 5, 7, 1, 0, 0, 300}));
  scrncgetn(first + 1, rec);
  EXPECT_EQ((std::vector<hxint>(rec, rec + 7)), (std::vector<hxint>{0, 6, 8, 0, 905, 906, 300}));
}

}  // namespace trbcfacestest
