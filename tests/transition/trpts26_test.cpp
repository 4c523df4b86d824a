// The centre point of a triquadratic transition cell: an affine field on a
// cube gives its value at the centre, the edge points weigh nothing, and
// the points are looked up in their sources by the pattern record.
#include <gtest/gtest.h>

#include "transition/facegen/trpts26.h"

namespace trpts26test {

using hx::hxint;

// The 26 boundary points of the cube [0, 2]^3 in the brick numbering.
constexpr int cube[26][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2}, {2, 2, 2},
                             {0, 2, 2}, {1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}, {1, 0, 2}, {2, 1, 2},
                             {1, 2, 2}, {0, 1, 2}, {0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}, {0, 1, 1},
                             {2, 1, 1}, {1, 0, 1}, {1, 2, 1}, {1, 1, 0}, {1, 1, 2}};

double affine(const int p[3]) { return 3.0 + 0.5 * p[0] - 2.0 * p[1] + 0.25 * p[2]; }

TEST(Trpts26, AnAffineFieldOnACubeGivesItsCentre) {
  // Point k in source k % 7 + 1 at (k + 1, 2): every source kind is read
  // with its own extents.
  hx::Trsources src;
  for (auto& s : src.s) s.resize(30, 3);
  hx::Trpatrec rec;
  for (int k = 0; k < 26; ++k) {
    rec.code[k] = k % 7 + 1;
    rec.i[k] = k + 1;
    rec.j[k] = 2;
    hx::Trsource& s = src.of(rec.code[k]);
    s.val[static_cast<int>(hx::Trval::y)][s.at(k + 1, 2)] = affine(cube[k]);
  }
  EXPECT_NEAR(hx::trpts26(src, hx::Trval::y, rec), 3.0 + 0.5 - 2.0 + 0.25, 1e-14);
  EXPECT_EQ(hx::trpts26(src, hx::Trval::x, rec), 0.0);
  // The edge points weigh nothing.
  for (int k = 8; k < 20; ++k) {
    hx::Trsource& s = src.of(rec.code[k]);
    s.val[static_cast<int>(hx::Trval::y)][s.at(k + 1, 2)] = 1e6 * k;
  }
  EXPECT_NEAR(hx::trpts26(src, hx::Trval::y, rec), 1.75, 1e-14);
  double same[26];
  for (double& v : same) v = -4.5;
  EXPECT_DOUBLE_EQ(hx::trctrblend(same), -4.5);
}

}  // namespace trpts26test
