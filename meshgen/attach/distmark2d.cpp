// The lines of the spacing and distribution records of a plate or disk part
// marked as distributed: see attachpass.h.
#include "meshgen/attach/attachpass.h"
#include "meshgen/attach/zoneedge.h"
#include "meshgen/relax/relaxregion.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

// Walks the spacing records and then the distribution records, and gives the interior nodes of
// each usable line the distnode word. A line is passed over when its region is a single point,
// does not convert to full indices or has an absent index edge. The grid's codes are all that
// changes, not its coordinates.
void distmark2d(const Nodegrid& g) {
  const hxint h = idxtab.nodestep;
  const bool preview = partrecords.previewseq != 0;
  for (const bool isspacing : {true, false}) {
    for (const Precitem item : precwalk(isspacing ? Plist::spacing : Plist::dists)) {
      (void)item;
      hxint r[6], f[6];
      pbregion(r);
      r[2] = r[5] = 1;
      const hxint kind = isspacing ? pb(Spacingw::kind) : pb(Distw::kind);
      const int d = r[0] < r[3] ? 0 : (r[1] < r[4] ? 1 : -1);
      if (d < 0 || !regionfull(r, f)) continue;
      const hxint len = f[d + 3] - f[d];
      if (!preview) {
        const bool three = isspacing ? kind == spacing::das : kind == distkind::drs;
        // Counted in vertex intervals: with h = 2, a length of 4 gives 2, too few for das or drs
        // but enough for the others.
        if (len / h < (three ? 3 : 2)) continue;
      }
      bool present = true;
      for (hxint q = r[d]; q < r[d + 3] && present; ++q) {
        hxint at[3] = {r[0], r[1], 1}, field = 0;
        at[d] = q;
        present = bfgetedge(d + 1, at[0], at[1], at[2], field);
      }
      if (!present || (isspacing && r[d + 3] - r[d] < 2)) continue;
      for (hxint q = f[d] + 1; q < f[d + 3]; ++q) {
        const hxint p = d == 0 ? g.at(q, f[1], 1) : g.at(f[0], q, 1);
        // Nodes that already carry a word keep it.
        if (g.code(p) == 0) g.setcode(p, nodeword::distnode);
      }
    }
  }
}

}  // namespace hx
