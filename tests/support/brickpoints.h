// Test helpers: the points of node identities for the brick reductions, and
// the unit cube's corners as nodes 1-8.
#pragma once

#include <array>
#include <map>

#include "core/brickshape.h"

namespace hxtest {

struct Brickpoints final : hx::Nodexyz {
  std::map<hx::hxint, std::array<double, 3>> p;
  void at(hx::hxint n, double q[3]) const override {
    const auto& c = p.at(n);
    for (int a = 0; a < 3; ++a) q[a] = c[a];
  }
};

inline Brickpoints unitcubepoints() {
  Brickpoints xyz;
  const std::array<double, 3> c[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (int k = 0; k < 8; ++k) xyz.p[k + 1] = c[k];
  return xyz;
}

}  // namespace hxtest
