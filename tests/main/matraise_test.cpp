// Every command that names a material number above the highest one raises
// it with the material records grown to match, whichever phase and layer it
// belongs to; a number above the most a command may bring into being is
// refused before anything is raised or grown.
#include <gtest/gtest.h>

#include <string>

#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "tests/support/session.h"

namespace matraisetest {

using namespace hx;

// A block of one brick (of two along i for the beam command).
const std::string brick = "block 1 2;1 2;1 2;0 1;0 1;0 1\n";
const std::string bar = "block 1 3;1 2;1 2;0 2;0 1;0 1\n";

// A ViewPoint node file of one square and an element file of it labelled
// twice: two labels, two materials after the highest.
const std::string vpnodes = "1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n";
const std::string vpelems = "one 1 2 3 4\ntwo 1 2 3 4\n";

struct Raise {
  const char* what;
  std::string commands;
  hxint maxmat;
};

TEST(Matraise, EveryRaiseGrowsTheRecords) {
  const Raise cases[] = {
      {"a part's material option", brick + "mate 7\nendpart\n", 7},
      {"a part's materials command", brick + "mt 1 1 1 2 2 2 8\nendpart\n", 8},
      {"a part's beams", bar + "ibm 1 1 1 2 1 1 1 1 9 none csarea 0.01 2\nendpart\n", 9},
      {"a read mesh", "readmesh viewpoint vp.nod vp.ele\n", 3},
      {"a merge condition", brick + "eset 1 1 1 2 2 2 or all\nendpart\nmerge\nmt s all 11\n", 11},
      {"a spot weld's material", brick + "endpart\nmerge\nspwf rt 0.5 0.5 0.5 12 mat 1 mat 1\n", 12},
      {"gravity by depth", "lsdyna keyword\ngvst 9.81 z 6 ; 1000 0 ;\n", 6},
      {"the control phase's density", "rho 5 7.8e-9\n", 5},
  };
  for (const Raise& c : cases) {
    hxtest::Hxrun r;
    r.put("vp.nod", vpnodes);
    r.put("vp.ele", vpelems);
    r.put("case.hx", c.commands + "end\n");
    ASSERT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << c.what << "\n" << r.out;
    EXPECT_EQ(matnums.maxmatno, c.maxmat) << c.what;
    EXPECT_GE(walen(wa::matheader), matheaderwords * matnums.maxmatno) << c.what;
    EXPECT_GE(walen(wa::matparams), matparamwords * matnums.maxmatno) << c.what;
  }
}

// A mesh read past the most materials the store holds: the label that
// would need material matnumbermax + 1 skips its elements with a warning,
// the one before takes the last material.
TEST(Matraise, AReadMeshStopsAtTheMostMaterials) {
  hxtest::Hxrun r;
  r.put("vp.nod", vpnodes);
  r.put("vp.ele", vpelems);
  r.put("case.hx", "rho " + std::to_string(matnumbermax - 1) + " 1\nreadmesh viewpoint vp.nod vp.ele\nend\n");
  ASSERT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << r.out;
  EXPECT_NE(r.out.find(" warning - Viewpoint element label needs a material above 100000: element skipped"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(mesh.nshell4, 1);
  EXPECT_EQ(matnums.maxmatno, matnumbermax);
  EXPECT_GE(walen(wa::matparams), matparamwords * matnumbermax);
}

// A number past the most that a command may bring into being is refused at
// every command that reads one, and raises and grows nothing.
TEST(Matraise, TooLargeANumberRaisesNothing) {
  const std::string big = std::to_string(matnumbermax + 1);
  const std::string cases[] = {
      brick + "mate " + big + "\n",
      brick + "mt 1 1 1 2 2 2 " + big + "\n",
      bar + "ibm 1 1 1 2 1 1 1 1 " + big + " none csarea 0.01 2\n",
      brick + "endpart\nmerge\nspwf rt 0.5 0.5 0.5 " + big + " mat 1 mat 1\n",
      "rho " + big + " 7.8e-9\n",
      "lsdyna keyword\nlsdymats " + big + " 1 e 1 ;\n",
  };
  for (const std::string& c : cases) {
    hxtest::Hxrun r;
    r.put("case.hx", c + "end\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_NE(r.out.find(std::string(matnumbertoolarge)), std::string::npos) << c << "\n" << r.out;
    EXPECT_EQ(matnums.maxmatno, 1) << c;
    EXPECT_LT(walen(wa::matparams), 2 * matparamwords) << c;
  }
  // The store itself refuses such a number from any caller.
  matrecreset();
  EXPECT_FALSE(raisemaxmatno(matnumbermax + 1));
  EXPECT_EQ(matnums.maxmatno, 1);
  EXPECT_TRUE(raisemaxmatno(3));
  EXPECT_EQ(matnums.maxmatno, 3);
  EXPECT_GE(walen(wa::matparams), 3 * matparamwords);
}

}  // namespace matraisetest
