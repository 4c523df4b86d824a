// The face templates of a part: see templates.h.
#include "partphase/endsteps/templates.h"

#include <cstdint>
#include <vector>

#include "core/realarr.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "meshgen/interp/nodegrid.h"
#include "part/bitfield.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"

namespace hx {

void tmpltarrays(hxint ni, hxint nj, hxint nk) {
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::tmplt)) {
    const hxint id = pb(Tmpltw::id);
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    int flat = -1, flats = 0;
    for (int q = 0; q < 3; ++q)
      if (box[q] == box[q + 3]) {
        flat = q;
        ++flats;
      }
    if (flats != 1) continue;
    // The face's first and second directions.
    const int a = flat == 0 ? 1 : 0, b = flat == 2 ? 1 : 2;
    const hxint d = box[a + 3] - box[a] + 1, c = box[b + 3] - box[b] + 1;
    const hxint h = walen(wa::sphprojint), off = walen(wa::sphprojreal);
    wasetlen(wa::sphprojint, h + 10);
    wasetlen(wa::sphprojreal, off + 3 * d * c);
    wacommit();
    // The growth may have moved the node arrays.
    const Nodegrid g = partgrid(ni, nj, nk);
    std::int64_t bits = 0;
    bfput1(&bits, 0, 1);
    const hxint header[10] = {id, off, 2, 2, 0, 1, d, 1, c, bits};
    for (hxint w = 0; w < 10; ++w) wasetint(wa::sphprojint, h + 1 + w, header[w]);
    hxint at[3] = {box[0], box[1], box[2]};
    for (int comp = 0; comp < 3; ++comp)
      for (hxint q = 0; q < c; ++q)
        for (hxint p = 0; p < d; ++p) {
          at[a] = box[a] + p;
          at[b] = box[b] + q;
          wasetreal(wa::sphprojreal, off + comp * d * c + p + q * d + 1,
                    g.get(comp, g.at(at[0], at[1], at[2])));
        }
    // A template holds Cartesian coordinates whatever the part's system:
    // the later parts place it by lines in space.
    if (partcoordkind() == 2) {
      const hxint n = d * c;
      std::int64_t* base = wordptr(wabase(wa::sphprojreal)) + off;
      std::vector<double> angle(static_cast<std::size_t>(n));
      cyl2cartline(Realout(base), Realout(base + n), Realout(base + 2 * n), Realout(angle.data()),
                   n, 1, 1, 1, 1, 1, 0, 0, n);
    }
  }
}

}  // namespace hx
