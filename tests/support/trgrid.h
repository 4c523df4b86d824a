// A small part grid for the transition tests: ni x nj x nk nodes at x = i,
// y = 10 j, z = 100 k, node word 100 k + 10 j + i.
#pragma once

#include <cstdint>
#include <vector>

#include "meshgen/interp/nodegrid.h"

namespace hxtest {

struct Trgrid {
  hx::hxint ni, nj, nk;
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Trgrid(hx::hxint ni_, hx::hxint nj_, hx::hxint nk_) : ni(ni_), nj(nj_), nk(nk_) {
    for (hx::hxint k = 1; k <= nk; ++k)
      for (hx::hxint j = 1; j <= nj; ++j)
        for (hx::hxint i = 1; i <= ni; ++i) {
          x.push_back(static_cast<double>(i));
          y.push_back(10.0 * static_cast<double>(j));
          z.push_back(100.0 * static_cast<double>(k));
          w.push_back(100 * k + 10 * j + i);
        }
  }
  hx::Nodegrid grid() { return hx::Nodegrid{{x.data(), y.data(), z.data()}, w.data(), ni, nj, nk}; }
  std::int64_t& word(hx::hxint i, hx::hxint j, hx::hxint k) {
    return w[static_cast<std::size_t>(i - 1 + ni * ((j - 1) + nj * (k - 1)))];
  }
};

}  // namespace hxtest
