// "measure" and "elm" at " merge>" over 8-node shells: the shells of a
// quadratic mesh measured by the quadratic shell and angle kernels, and
// selected as 8-word highlight polygons.
#include <gtest/gtest.h>

#include <string>

#include "graphics/display/qualstate.h"
#include "tests/support/session.h"

namespace shell8test {

// Two unit squares side by side as 8-node shells, the far corner of the
// second lifted by 1: warp 0 and 0 for the first, 54.7356 and 60 degrees
// for the second.
constexpr const char* twoshells =
    "lsdyna keyword\nquadratic\n"
    "lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 2 ;\n"
    "block 1 2 3 ; 1 2 ; 1 ; 0 1 2 ; 0 1 ; 0 ;\npb 3 2 1 3 2 1 z 1\nendpart\nmerge\n";

}  // namespace shell8test

namespace {

using namespace hx;

TEST(Shell8measure, SelectsTheWarpedShell) {
  struct Case {
    const char* commands;
    hxint polygons8;  // 8-word highlight polygons chosen
  };
  const Case cases[] = {
      {"measure warp\nelm 50 70", 1},
      {"measure warp\nelm -1 70", 2},
      // None in range: the nearest, the warped one (60 lies 10 below 70).
      {"measure warp\nelm 70 80", 1},
      {"measure orthogon\nelm -31 -29", 1},
  };
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string(shell8test::twoshells) + c.commands + "\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << c.commands << "\n" << r.out;
    EXPECT_EQ(elmstore.count[0], 0) << c.commands;
    EXPECT_EQ(elmstore.count[1], c.polygons8) << c.commands;
    EXPECT_EQ(elmstore.count[2], 0) << c.commands;
  }
}

}  // namespace
