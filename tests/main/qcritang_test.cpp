// The critical factor angle across a session: "qcritang" sets it when the
// value is above 0, and the end of a lattice part (not of an aquad part)
// puts it back to 70.
#include <gtest/gtest.h>

#include <string>

#include "quadmesh/qmlimits.h"
#include "tests/support/session.h"

namespace {

const char* const lattice =
    "sd 1 plan 0 0 0 0 0 1\n"
    "curd 1 lp3 -2.5 -2.5 0 2.5 -2.5 0 2.5 2.5 0 -2.5 2.5 0 -2.5 -2.5 0 ;;\n"
    "lattice 2 0 0 1 90 0 0 0 1 0 0 1 1.0 0\nendpart\n";
const char* const aquad =
    "sd 1 mesh 3 3\n0 0 0  1 0 0  2 0 0\n0 1 0  1 1 0  2 1 0\n0 2 0  1 2 0  2 2 0 ;\n"
    "aquad 1 1 1 1 0 1 4 0 0.5 0.5 0 1.5 0.5 0 1.5 1.5 0 0.5 1.5 0\n";

TEST(Qcritang, SetOnlyAboveZeroAndResetAfterALatticePart) {
  struct Case {
    std::string commands;
    double critang;
  };
  const Case cases[] = {
      {"qcritang 45", 45.0},
      {"qcritang 45\nqcritang 0\nqcritang -5", 45.0},
      {"qcritang 0", 70.0},
      {std::string("qcritang 45\n") + lattice, 70.0},
      {std::string("qcritang 45\n") + aquad, 45.0},
      {std::string(lattice) + "qcritang 30", 30.0},
  };
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    r.run({"-nogui"}, c.commands + "\nend\n");
    EXPECT_EQ(hx::qmgetcritang(), c.critang) << c.commands << "\n" << r.out;
  }
}

}  // namespace
