// Steps the odometers of the transformation stack as the part-type
// dispatcher does, for the tests of the levels and of the stack.
#pragma once

#include <functional>

#include "core/types.h"
#include "core/wacatalog.h"
#include "part/xfstack.h"

namespace hxtest {

// Calls copy once for each copy of a part that the active levels and the
// part's repeats give, with the stack set for that copy.
inline void eachcopy(const std::function<void()>& copy) {
  hx::levinit(hx::wa::partdup22, hx::wa::partdup23);
  hx::hxint ls = 0;
  for (;;) {
    hx::levadvance(hx::wa::partdup22, hx::wa::partdup23, ls);
    if (ls == 2) break;
    hx::repinit(hx::wa::globrot, hx::wa::globtrans, hx::wa::locrot, hx::wa::loctrans);
    hx::hxint rs = 0;
    for (;;) {
      hx::repadvance(rs, hx::wa::globrot, hx::wa::globtrans, hx::wa::locrot, hx::wa::loctrans);
      if (rs == 2) break;
      copy();
      if (rs != 1) break;
    }
    if (ls != 1) break;
  }
}

}  // namespace hxtest
