// A boundary plane put into the plane table by a test, as the "plane"
// command would define it: type word, point, normal (normalised), its
// orientation kind and distance tolerance; its plane number.
#pragma once

#include <array>
#include <cmath>
#include <cstring>

#include "analysis/features/planes.h"

namespace hxtest {

inline hx::hxint planerec(const char* type, std::array<double, 3> p, std::array<double, 3> n,
                          hx::hxint orient = 0, double tol = 1e-6) {
  hx::Planerec& r = hx::analysis::planetable.plane[++hx::analysis::planetable.count];
  std::memcpy(r.type, type, std::strlen(type));
  const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (int k = 0; k < 3; ++k) {
    r.v[k] = p[k];
    r.v[3 + k] = n[k] / l;
  }
  r.orient = orient;
  r.tol = tol;
  return hx::planetable.count;
}

}  // namespace hxtest
