// The IGES file "wiges" writes of a surface of revolution whose 2D curve is
// a cubic spline: its four entities, the generatrix mapped by the
// placement of its form, and names that are kept whole.
#include <gtest/gtest.h>

#include <dirent.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/iges/igeswrite.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

struct Igeswrite : hxtest::Srfsession {
  // 2D curve 1 as one cubic spline segment of n points (u, 0, v) at
  // parameters t with zero second derivatives, placed by the translation
  // (tx, tz) and the matrix m; surface 2 turns it about the axis at (1, 2,
  // 3) along +z.
  void spline(const std::vector<double>& u, const std::vector<double>& v, const std::vector<double>& t,
              double tx, double tz, const double m[4]) {
    const hxint n = static_cast<hxint>(u.size());
    crv2dsize(1);
    crv2dstart(1);
    const Crv2dnew g = crv2dnewseg(12, 23 + 7 * n, n);
    const auto put = [&](hxint k, double x) { wasetreal(wa::seg2dalg, g.form + k, x); };
    put(2, tx), put(3, tz);
    for (int k = 0; k < 4; ++k) put(4 + k, m[k]);
    put(23, static_cast<double>(n));
    for (hxint i = 0; i < n; ++i) {
      const std::size_t j = static_cast<std::size_t>(i);
      put(24 + 3 * i, u[j]), put(25 + 3 * i, 0.0), put(26 + 3 * i, v[j]);
      put(24 + 3 * n + i, t[j]);
      for (int c = 0; c < 3; ++c) put(24 + 4 * n + 3 * i + c, 0.0);
    }
    srfgrow(2);
    double p[srfparmwords] = {1, 2, 3, 0, 0, 1, 1};
    srfsetparms(2, p);
    srfsetword(2, srfword::type, stype::rev2d);
  }
  std::vector<std::string> written(const std::string& name) {
    std::vector<std::string> ls;
    std::istringstream in(hxtest::readfile(name + ".igs"));
    for (std::string l; std::getline(in, l);) ls.push_back(l);
    return ls;
  }
};

TEST_F(Igeswrite, RevolvedSplineIsFourEntitiesWithItsPlacement) {
  // A quarter turn and a shift: (1, 0) goes to (10, 21), (1, 4) to (6, 21).
  const double m[4] = {0, -1, 1, 0};
  spline({1, 1}, {0, 4}, {0, 4}, 10, 20, m);
  const hxint list[] = {2};
  const std::string name = s.path("rev");
  ASSERT_EQ(wigescmd(igesoutunit, igesscratchunit, name, list, 1), wigesst::written);
  const auto ls = written(name);
  ASSERT_EQ(ls.size(), 4u + 8u + 9u + 1u);
  for (const auto& l : ls) EXPECT_EQ(l.size(), 80u);
  // D entries: 124, 112 placed by DE 1, 110, 120.
  EXPECT_EQ(ls[4].substr(0, 8), "     124");
  EXPECT_EQ(ls[6].substr(0, 8), "     112");
  EXPECT_EQ(ls[6].substr(48, 8), "       1");
  EXPECT_EQ(ls[7].substr(56, 8), "C-SPLINE");
  EXPECT_EQ(ls[8].substr(0, 8), "     110");
  EXPECT_EQ(ls[10].substr(0, 8), "     120");
  EXPECT_EQ(ls[10].substr(72), "D      7");
  std::string p112, p120;
  for (std::size_t k = 12; k + 1 < ls.size(); ++k) {
    const std::string text = ls[k].substr(0, ls[k].substr(0, 64).find_last_not_of(' ') + 1);
    if (ls[k].substr(64, 8) == "       3") p112 += text;
    if (ls[k].substr(64, 8) == "       7") p120 += text;
  }
  EXPECT_EQ(p112,
            "112,3,2,3,1,0.0,4.0,10.0,-1.0,0.0,0.0,0.0,0.0,0.0,0.0,21.0,0.0,0.0,0.0,"
            "6.0,-1.0,0.0,0.0,0.0,0.0,0.0,0.0,21.0,0.0,0.0,0.0;");
  EXPECT_EQ(p120, "120,5,3,0.0,6.283185307179586;");
  EXPECT_EQ(ls.back(), "S      1G      3D      8P      9" + std::string(40, ' ') + "T      1");
}

TEST_F(Igeswrite, LongNameIsKeptWholeAndBlankWritesNothing) {
  const double m[4] = {1, 0, 0, 1};
  spline({1, 2, 2}, {0, 1, 3}, {0, 1, 2}, 0, 0, m);
  const hxint list[] = {2, 2};
  // Past the 80 characters of a fixed field: the file is the name given.
  const std::string name = s.path(std::string(120, 'a'));
  ASSERT_EQ(wigescmd(igesoutunit, igesscratchunit, name, list, 2), wigesst::written);
  const auto ls = written(name);
  ASSERT_FALSE(ls.empty());
  EXPECT_EQ(ls[1].substr(34, 16), "12Haaaaaaaa.igs,");
  // The same surface twice: eight entities.
  EXPECT_EQ(ls.back().substr(16, 8), "D     16");
  EXPECT_EQ(wigescmd(igesoutunit, igesscratchunit, "   ", list, 2), wigesst::blankname);
  // Nothing else is left beside the file: no scratch file, no temporary.
  std::vector<std::string> names;
  if (DIR* d = opendir(s.dir.c_str())) {
    while (const dirent* e = readdir(d))
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    closedir(d);
  }
  EXPECT_EQ(names, std::vector<std::string>{std::string(120, 'a') + ".igs"});
}

}  // namespace
