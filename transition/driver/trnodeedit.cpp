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

// Walks the part's expression records in order and applies each to the caller's coordinate arrays
// or to three scratch arrays that last for the whole call, so a later formula can use what an
// earlier one left.
void trnodeedit(const Realout c[3], const Realout f[3], hxint n, const hxint region[6], hxint nodestep) {
  std::vector<double> t[3];
  for (auto& v : t) v.assign(static_cast<std::size_t>(std::max<hxint>(n, 0)), 0.0);
  std::vector<hxint> ops;
  std::vector<double> consts;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::exprs)) {
    const hxint what = pb(Exprw::what);
    // The range test guards the index what - 1 into v below.
    if (what < 1 || what > 6 || !exprrecord(ops, consts) || !curregfull()) continue;
    hxint box[6];
    pbregion(box);
    hxint lo[3], hi[3];
    bool empty = false;
    for (int d = 0; d < 3; ++d) {
      lo[d] = std::max(box[d], region[d]);
      hi[d] = std::min(box[d + 3], region[d + 3]);
      // Bounds are inclusive: 1..9 against 5..13 gives 5..9, and lo equal to hi still holds a
      // plane of points.
      empty = empty || lo[d] > hi[d];
    }
    if (empty) continue;
    // Targets 1 to 3 are the caller's coordinates, 4 to 6 the temporaries, so what 5 picks t[1].
    const Realout v[6] = {c[0], c[1], c[2], Realout(t[0].data()), Realout(t[1].data()), Realout(t[2].data())};
    const hxint clip[6] = {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]};
    edexprapply(v[what - 1], v, f, n, clip, ops.data(), consts.data(), static_cast<hxint>(ops.size()), nodestep);
  }
}

}  // namespace hx
