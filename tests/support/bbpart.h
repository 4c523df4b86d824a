// An open part for the tests of its block-boundary regions: reduced
// indices 1..3 at full 1, 3, 5 in every direction, its volume cells
// recorded (all, or those a test keeps), the deletion flags built, model
// coordinates 0.1 a full index, in a parallel view centred on the part.
#pragma once

#include <vector>

#include "core/realarr.h"
#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/scenebox.h"
#include "graphics/view/viewstate.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "tests/support/partfixture.h"

namespace hxtest {

struct Bbpart {
  std::vector<double> x, y, z;
  hx::Partgrid g;
  explicit Bbpart(bool (*cell)(hx::hxint, hx::hxint, hx::hxint) = nullptr) {
    using namespace hx;
    setpartlists({1, 3, 5}, {1, 3, 5}, {1, 3, 5});
    emptystore();
    waensure(wa::delflags, bflayout());
    for (hxint w = 1; w <= walen(wa::delflags); ++w) wasetint(wa::delflags, w, 0);
    for (hxint k = 1; k < 3; ++k)
      for (hxint j = 1; j < 3; ++j)
        for (hxint i = 1; i < 3; ++i)
          if (cell == nullptr || cell(i, j, k)) recordbox(2, 8, {i, j, k, i + 1, j + 1, k + 1});
    bfbuild(0);
    for (hxint c = 1; c <= 5; ++c)
      for (hxint b = 1; b <= 5; ++b)
        for (hxint a = 1; a <= 5; ++a) {
          x.push_back(0.1 * static_cast<double>(a));
          y.push_back(0.1 * static_cast<double>(b));
          z.push_back(0.1 * static_cast<double>(c));
        }
    g.open = true;
    g.x = Realarr(x.data());
    g.y = Realarr(y.data());
    g.z = Realarr(z.data());
    g.n1 = g.n2 = g.n3 = 5;
    Viewstate v;
    v.angle = 0.0;
    v.scale = 1.0;
    v.centre[0] = v.centre[1] = v.centre[2] = 0.3;
    graphics::viewstate = v;
    graphics::depthset = Depthset{};
    viewrefresh(graphics::viewstate);
  }
};

}  // namespace hxtest
