// The identity test of a recorded interface side's transformation: exact
// zeros for the translation and the normal offset, the matrix within
// 1.110223e-16 of the identity in every element.
#include <gtest/gtest.h>

#include "part/bbstore.h"

namespace {

using hx::xformident;

TEST(Bbstore, XformIdentity) {
  const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double t0[3] = {0, 0, 0};
  struct Case {
    int element;  // the matrix element changed (-1 none)
    double by;
    int shift;    // the translation component set to 1e-300 (-1 none)
    double normal;
    hx::hxint expect;
  } cases[] = {
      {-1, 0.0, -1, 0.0, 0},
      {1, 1.110223e-16, -1, 0.0, 0},   // at the tolerance: still the identity
      {0, 2.3e-16, -1, 0.0, -1},       // one step of 1 beyond it
      {5, -1.0e-16, -1, 0.0, 0},       // an off-diagonal element within it
      {7, 1.0e-15, -1, 0.0, -1},
      {-1, 0.0, 2, 0.0, -1},           // any translation, however small
      {-1, 0.0, -1, 1.0e-300, -1},     // any normal offset
      {-1, 0.0, -1, -0.0, 0},
  };
  for (const Case& c : cases) {
    double M[9], t[3];
    for (int k = 0; k < 9; ++k) M[k] = I[k];
    for (int k = 0; k < 3; ++k) t[k] = t0[k];
    if (c.element >= 0) M[c.element] += c.by;
    if (c.shift >= 0) t[c.shift] = 1e-300;
    EXPECT_EQ(xformident(t, M, c.normal), c.expect) << c.element << " " << c.by << " " << c.shift;
  }
}

}  // namespace
