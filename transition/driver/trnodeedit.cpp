// The expression assignments on the points of a transition: see
// trnodeedit.h.
#include "transition/driver/trnodeedit.h"

#include <algorithm>
#include <vector>

#include "input/formeval.h"
#include "part/exprrec.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/precwords.h"

namespace hx {

void trnodeedit(const Realout c[3], const Realout f[3], hxint n, const hxint region[6], hxint nodestep) {
  std::vector<double> t[3];
  for (auto& v : t) v.assign(static_cast<std::size_t>(std::max<hxint>(n, 0)), 0.0);
  std::vector<hxint> ops;
  std::vector<double> consts;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::exprs)) {
    const hxint what = pb(Exprw::what);
    if (what < 1 || what > 6 || !exprrecord(ops, consts) || !curregfull()) continue;
    hxint box[6];
    pbregion(box);
    hxint lo[3], hi[3];
    bool empty = false;
    for (int d = 0; d < 3; ++d) {
      lo[d] = std::max(box[d], region[d]);
      hi[d] = std::min(box[d + 3], region[d + 3]);
      empty = empty || lo[d] > hi[d];
    }
    if (empty) continue;
    const auto nops = static_cast<hxint>(ops.size());
    for (hxint p = 1; p <= n; ++p) {
      double idx[3];
      bool inside = true;
      for (int d = 0; d < 3; ++d) {
        idx[d] = f[d](p);
        inside = inside && idx[d] >= static_cast<double>(lo[d]) && idx[d] <= static_cast<double>(hi[d]);
        if (nodestep == 2) idx[d] = (idx[d] + 1.0) / 2.0;
      }
      if (!inside) continue;
      const auto q = static_cast<std::size_t>(p - 1);
      double v = 0.0;
      expreval(v, c[0](p), c[1](p), c[2](p), t[0][q], t[1][q], t[2][q], idx[0], idx[1], idx[2], ops.data(),
               consts.data(), nops);
      if (what <= 3) c[what - 1].set(p, v);
      else t[what - 4][q] = v;
    }
  }
}

}  // namespace hx
