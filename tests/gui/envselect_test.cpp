// The objects named by number: the global patch numbers over the shown
// surfaces (a composite counts four but is no patch surface itself, a
// hidden surface's patch is defined but not displayed), the walk from a
// global number back to its surface, the validity of curves, surfaces and
// parts, and the selection of one object.
#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "gui/tools/envselect.h"
#include "gui/tools/selbitmap.h"
#include "tests/geometry/crvsession.h"

namespace envselecttest {

using namespace hx;

std::string mesh(int n, double x0) {
  std::string t = "sd " + std::to_string(n) + " mesh 2 2\n";
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) t += std::to_string(x0 + i) + " " + std::to_string(j) + " 0\n";
  return t + ";\n";
}

struct Envselect : ::testing::Test, hxtest::Crvsession {
  void SetUp() override {
    geometry::nsurf = 0;
    // Surfaces 1, 2 and 4 grids of four patches; 3 the composite of 1 and 2.
    const std::string out = file(mesh(1, 0) + mesh(2, 2) + "sd 3 sds 1 2 ;\n" + mesh(4, 6) +
                                 "curd 1 lp3 0 0 0 1 0 0 ;;\n");
    ASSERT_EQ(nsurf, 4) << out;
    for (hxint s = 1; s <= 4; ++s) srfsetword(s, srfword::display, 1);
    ASSERT_GE(crv3dtab.crv3dcount, 1) << out;
    ASSERT_GT(crv3dgetword(1, crv3dword::npoints), 0) << out;
    crv3dsetword(1, crv3dword::display, 1);
    selreset();
    envselectreset();
  }
};

TEST_F(Envselect, PatchNumbersRunOverTheShownSurfaces) {
  struct Case {
    hxint s, q, status, g;
  } cases[] = {
      {1, 1, objstatus::valid, 1},
      {2, 4, objstatus::valid, 8},
      {4, 1, objstatus::valid, 13},  // the composite's four count before it
      {3, 1, objstatus::undefined, 0},
      {2, 5, objstatus::undefined, 0},
      {2, 0, objstatus::undefined, 0},
      {5, 1, objstatus::undefined, 0},
  };
  for (const Case& c : cases) {
    hxint g = -1, status = -1;
    srfpatchbase(c.s, c.q, g, status);
    EXPECT_EQ(status, c.status) << c.s << "." << c.q;
    EXPECT_EQ(g, c.g) << c.s << "." << c.q;
  }
  // Surface 2 hidden: its patches are defined but not displayed, and no
  // longer counted before surface 4.
  srfsetword(2, srfword::display, 0);
  hxint g = -1, status = -1;
  srfpatchbase(2, 1, g, status);
  EXPECT_EQ(status, objstatus::hidden);
  srfpatchbase(4, 1, g, status);
  EXPECT_EQ(g, 9);
}

TEST_F(Envselect, TheWalkGivesEachNumbersSurfaceAndPatch) {
  hxint s = -1, p = -1;
  srfpatchnext(0, s, p);
  const hxint want[][3] = {{1, 1, 1}, {5, 2, 1}, {8, 2, 4}, {9, 3, 1}, {13, 4, 1}, {16, 4, 4}, {17, 0, 0}};
  for (const auto& w : want) {
    srfpatchnext(w[0], s, p);
    EXPECT_EQ(s, w[1]) << w[0];
    EXPECT_EQ(p, w[2]) << w[0];
  }
  // Exhausted until rewound.
  srfpatchnext(2, s, p);
  EXPECT_EQ(s, 0);
  srfpatchnext(0, s, p);
  srfpatchnext(2, s, p);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(p, 2);
}

TEST_F(Envselect, ValidityAndSelection) {
  hxint status = -1;
  EXPECT_TRUE(srfvalid(3, status));
  srfsetword(2, srfword::display, 0);
  EXPECT_FALSE(srfvalid(3, status));  // a member hidden
  EXPECT_EQ(status, objstatus::hidden);
  EXPECT_FALSE(srfvalid(9, status));
  EXPECT_EQ(status, objstatus::undefined);
  EXPECT_TRUE(crvvalid(1, status));
  crv3dsetword(1, crv3dword::display, 0);
  EXPECT_FALSE(crvvalid(1, status));
  EXPECT_EQ(status, objstatus::hidden);
  EXPECT_FALSE(crvvalid(2, status));
  EXPECT_EQ(status, objstatus::undefined);
  // No part outside the part and merge phases.
  EXPECT_FALSE(partvalid(0, status));
  EXPECT_EQ(status, objstatus::undefined);

  // A patch selected by its surface and local number: the global item.
  selectobj(selobj::edge, 4, 2, status);
  EXPECT_EQ(status, objstatus::valid);
  EXPECT_EQ(selkind(), selobj::edge);
  EXPECT_EQ(selcount(), 1);
  EXPECT_TRUE(selget(selection(), 10));  // surface 2 hidden: 4 + 4 before it, patch 2
  // An invalid object: nothing selected, the test's status.
  selectobj(selobj::surface, 2, 0, status);
  EXPECT_EQ(status, objstatus::hidden);
  EXPECT_EQ(selcount(), 0);
}

}  // namespace envselecttest
