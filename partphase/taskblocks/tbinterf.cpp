// The interfaces between the task blocks of a part: every pair of blocks of
// one dimension whose closed boxes share a piece of one dimension less (a
// face of solid blocks, an edge of shell blocks) is a record of the two
// local index ranges of the piece and the two global block numbers, kept
// with the list; at the end of the pass each record becomes two face
// records of kind -34 under a new interface identifier.
#include <algorithm>
#include <array>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "partphase/taskblocks/taskblocks.h"

namespace hx {


void tbinterfaces(Tblist& tb, hxint B) {
  tb.interfaces.clear();
  for (hxint t = 1; t <= tb.n; ++t) {
    hxint a[6];
    tbfull(tb, t, a);
    const hxint d1 = boxdim(a);
    for (hxint t2 = t + 1; t2 <= tb.n; ++t2) {
      hxint b[6];
      tbfull(tb, t2, b);
      if (boxdim(b) != d1) continue;
      hxint lo[3], hi[3];
      bool meet = true;
      hxint dim = 0;
      for (int d = 0; d < 3; ++d) {
        lo[d] = std::max(a[d], b[d]);
        hi[d] = std::min(a[d + 3], b[d + 3]);
        meet = meet && lo[d] <= hi[d];
        dim += std::min<hxint>(hi[d] - lo[d], 1);
      }
      if (!meet || dim != d1 - 1) continue;
      hxint r1[6], r2[6];
      tblocal(tb, t, a, lo, hi, r1);
      tblocal(tb, t2, b, lo, hi, r2);
      std::array<hxint, 14> rec{};
      for (int q = 0; q < 6; ++q) {
        rec[static_cast<std::size_t>(q)] = r1[q];
        rec[static_cast<std::size_t>(q + 7)] = r2[q];
      }
      rec[6] = t + B;
      rec[13] = t2 + B;
      tb.interfaces.push_back(rec);
    }
  }
}

void tbintfwrite(const Tblist& tb) {
  for (const auto& rec : tb.interfaces) {
    const hxint id = ++partphase::tbrun.ifaceid;
    for (int side = 0; side < 2; ++side) {
      const std::size_t at = side == 0 ? 0 : 7;
      hxint out[17] = {};
      out[0] = id;
      out[1] = rec[at + 6];
      out[4] = -34;
      for (std::size_t q = 0; q < 6; ++q) out[5 + q] = rec[at + q];
      meshadd(&Meshcounts::nface4rec);
      scrfc4put(out);
    }
    partphase::tbrun.rec34 += 2;
  }
}

}  // namespace hx
