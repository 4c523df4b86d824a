// The thicknesses of the surface-pair shells at the merged nodes: between
// the plane z = 0 and the plane z = 2 + x / 2 each node of a flat shell
// measures 2 + x / 2 along z, whichever way its shells are wound; nodes of
// no surface-pair shell get -1, and a part's coordinate system left over
// from the part phase does not move the merged nodes.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/nodescratch.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/nodethick.h"
#include "geometry/surfaces/surftable.h"
#include "merge/loop/mergecmds.h"
#include "merge/mesh/gather.h"
#include "merge/mesh/tolerance.h"
#include "part/meshcounts.h"
#include "part/partopts.h"
#include "partphase/commands/runflags.h"
#include "core/deck.h"
#include "core/units.h"
#include "output/ansys/ansdeck.h"
#include "output/nastran/nasdeck.h"
#include "tests/support/capture.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;
using P3 = std::array<double, 3>;

// A part of the given nodes and face records: 4-node records (nodes counted
// from 1 within the part, material, surface-pair item) and 8-node shells.
struct Shell4 {
  std::array<hxint, 4> n;
  hxint mat, item;
};
struct Shell8 {
  std::array<hxint, 8> n;  // corners 1-4, then the mid-side nodes
  hxint item;
};
void part(const std::vector<P3>& nodes, const std::vector<Shell4>& s4, const std::vector<Shell8>& s8 = {}) {
  const hxint p = Meshfixture::newpart();
  const hxint base = mesh.nnode;
  for (const P3& c : nodes) {
    scrndaddraw(c[0], c[1], c[2], 0);
    meshadd(&Meshcounts::nnode, 1);
  }
  scrndflushraw();
  for (const Shell4& s : s4) {
    hxint rec[17] = {};
    for (int k = 0; k < 4; ++k) rec[k] = s.n[static_cast<std::size_t>(k)] > 0 ? base + s.n[static_cast<std::size_t>(k)] : 0;
    rec[Fc4w::mat] = s.mat;
    rec[Fc4w::srfpair] = s.item;
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec, 1);
    if (s.mat > 0) meshadd(&Meshcounts::nshell4, 1);
  }
  for (const Shell8& s : s8) {
    hxint rec[26] = {};
    for (int k = 0; k < 8; ++k) rec[k] = base + s.n[static_cast<std::size_t>(k)];
    rec[Fc8w::mat] = 1;
    rec[Fc8w::srfpair] = s.item;
    scrfc8put(rec);
    meshadd(&Meshcounts::nface8rec, 1);
    meshadd(&Meshcounts::nshell8, 1);
  }
  partlastnums(p);
}

void tolerance(double tol) {
  char word[8];
  std::memset(word, ' ', 8);
  word[0] = 't';
  tolapply(word, tol, false);
}

struct Nodethick : ::testing::Test {
  Meshfixture m;
  void SetUp() override {
    // Surface 3 is the pair of planes 1 and 2.
    srfgrow(3);
    srfsetplane(1, {0, 0, 0}, {0, 0, 1});
    srfsetplane(2, {0, 0, 2}, {-0.5, 0, 1});
    double par[srfparmwords] = {};
    par[5] = 1.0, par[6] = 2.0;
    srfsetparms(3, par);
  }
  static double at(hxint m) { return wareal(wa::nodethick, m); }
};

TEST_F(Nodethick, ShellsOfBothWindingsAndNodesOfNone) {
  // Part 1: two shells of item 3 sharing the edge x = 1, the second wound
  // the other way round; part 2: a shell of no item and a face condition
  // of item 3; part 3: an 8-node shell of item 3 whose edge x = 2 merges
  // with part 1's.
  part({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}},
       {{{1, 2, 5, 4}, 1, 3}, {{2, 5, 6, 3}, 1, 3}});
  part({{6, 0, 0}, {7, 0, 0}, {7, 1, 0}, {6, 1, 0}}, {{{1, 2, 3, 0}, 1, 0}, {{1, 3, 4, 0}, -2, 3}});
  part({{2, 0, 0}, {4, 0, 0}, {4, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, 0.5, 0}, {3, 1, 0}, {2, 0.5, 0}}, {},
       {{{1, 2, 3, 4, 5, 6, 7, 8}, 3}});
  Meshfixture::load();
  tolerance(1e-6);
  const hxint k = parmget(parm::lastnode);
  ASSERT_EQ(k, 16);  // 18 nodes, two merged
  ASSERT_TRUE(nodethick(1.0));
  ASSERT_EQ(walen(wa::nodethick), k);
  for (hxint r = 1; r <= mesh.nnode; ++r) {
    const hxint mn = Meshfixture::mergedof(r);
    const double x = Meshfixture::coord(r, 0);
    const bool none = r >= 7 && r <= 10;  // part 2
    EXPECT_NEAR(at(mn), none ? -1.0 : 2.0 + 0.5 * x, 1e-9) << "row " << r;
  }
}

TEST_F(Nodethick, MergedNodesStandWhereTheMergeLeftThem) {
  part({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}}, {{{1, 2, 3, 4}, 1, 3}});
  Meshfixture::load();
  tolerance(1e-6);
  // A cylinder part's coordinate system, as the last part may leave it.
  part::repopts.csys = 2;
  ASSERT_TRUE(nodethick(1.0));
  part::repopts.csys = 0;
  for (hxint r = 1; r <= 4; ++r)
    EXPECT_NEAR(at(Meshfixture::mergedof(r)), 2.0 + 0.5 * Meshfixture::coord(r, 0), 1e-9) << r;
}

// The merge phase measures only after a part built surface-pair shells,
// once a stay, and forgets them when the mesh has no nodes.
TEST_F(Nodethick, TheMergePhaseMeasuresOnceAStayWhenAPartAskedForIt) {
  part({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}}, {{{1, 2, 3, 4}, 1, 3}});
  Meshfixture::load();
  tolerance(1e-6);
  mrgshellthick();
  EXPECT_EQ(walen(wa::nodethick), 0);  // no part asked for them
  setrunflag(&Runflags::shellproj, 1);
  mrgshellthick();
  ASSERT_EQ(walen(wa::nodethick), 4);
  EXPECT_NEAR(at(2), 3.0, 1e-9);
  wasetreal(wa::nodethick, 2, 0.0);
  mrgshellthick();
  EXPECT_EQ(at(2), 0.0);  // measured already in this stay
  const hxint n = mesh.nnode;
  part::mesh.nnode = 0;
  mrgshellthick();
  part::mesh.nnode = n;
  EXPECT_EQ(runflags.shellproj, 0);
}

// The deck a writer makes of the merged mesh, its lines that keep says so.
template <class Writer, class Keep>
std::string decklines(Writer writer, Keep keep) {
  hxtest::Tempdir dir("hxdeckthick");
  EXPECT_EQ(unitopen(deckunit, dir.path("deck"), {.status = Fstatus::replace}), 0);
  int status = 0;
  (void)hxtest::capturefd(1, [&] {
    Deck d(deckunit);
    writer(mrgview(), d);
    d.flush();
  }, status);
  EXPECT_EQ(unitclose(deckunit), 0);
  std::string kept;
  std::istringstream in(hxtest::readfile(dir.path("deck")));
  for (std::string l; std::getline(in, l);)
    if (keep(l)) kept += l + "\n";
  return kept;
}

// The ANSYS and NASTRAN decks give a surface-pair shell the thicknesses
// measured at its corners, a shell of no pair its own; the measured ones
// only while a part built surface-pair shells.
TEST_F(Nodethick, ShellsTakeTheThicknessesMeasuredAtTheirCorners) {
  part({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {6, 0, 0}, {7, 0, 0}, {7, 1, 0}},
       {{{1, 2, 3, 4}, 1, 3}, {{5, 6, 7, 0}, 1, 0}});
  Meshfixture::load();
  tolerance(1e-6);
  const auto rcards = [](const std::string& l) { return l.find("R,") != std::string::npos && l.find("EN,") == std::string::npos; };
  // The NASTRAN shell cards and their continuation lines.
  bool shell = false;
  const auto shells = [&shell](const std::string& l) {
    const bool keep = l.starts_with("CQUAD4") || l.starts_with("CTRIA3") || (shell && l.starts_with("+"));
    shell = l.starts_with("CQUAD4") || l.starts_with("CTRIA3");
    return keep;
  };
  const std::string own = decklines(ansdeck, rcards), ownnas = decklines(nasdeck, shells);
  setrunflag(&Runflags::shellproj, 1);
  mrgshellthick();
  const std::string measured = decklines(ansdeck, rcards), measurednas = decklines(nasdeck, shells);
  setrunflag(&Runflags::shellproj, 0);
  // Corners at x = 0, 1, 1, 0 measure 2, 2.5, 2.5, 2; the triangle of no
  // pair keeps its zeros (the material's default).
  EXPECT_EQ(own.find("2.500000E+00"), std::string::npos) << own;
  EXPECT_NE(measured.find("2.000000E+00, 2.500000E+00, 2.500000E+00, 2.000000E+00"), std::string::npos) << measured;
  EXPECT_EQ(ownnas.find("2.5"), std::string::npos) << ownnas;
  EXPECT_NE(measurednas.find("\n+                            2.0     2.5     2.5     2.0\n"), std::string::npos)
      << measurednas;
  const std::size_t second = measurednas.find("CQUAD4         2");
  ASSERT_NE(second, std::string::npos) << measurednas;
  EXPECT_EQ(measurednas.find('+', second), std::string::npos) << measurednas;
}

TEST_F(Nodethick, NoMergedTableNoChange) {
  EXPECT_FALSE(nodethick(1.0));
  EXPECT_EQ(walen(wa::nodethick), 0);
}

}  // namespace
