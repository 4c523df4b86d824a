// The faces of the named interface regions: see namregfaces.h.
#include "partphase/endsteps/namregfaces.h"

#include <algorithm>
#include <utility>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/bcfaces.h"
#include "partphase/endsteps/faceselect.h"
#include "partphase/endsteps/trnodefile.h"

namespace hx {

namespace {

constexpr hxint codenamreg = -38;
constexpr hxint entrywords = 12;

// The entry of the named-region table that the record in the buffer names,
// 0 when none ("namreg" alone names no interface).
hxint regionentry() {
  const hxint entry = pb(Namregw::entry);
  return entry >= 1 && entrywords * entry <= walen(wa::flowlabels) ? entry : 0;
}

// The face of corners c of element e, its face side, for the entry; the
// entry's face count raised. piece: the region is a piece of the part's
// task blocks too (a face or a volume of a part built as task blocks), which
// the multi-block decks write.
void namput(const hxint c[4], hxint entry, hxint e, hxint side, bool piece = false) {
  hxint rec[17] = {c[0], c[1], c[2], c[3], codenamreg, entry, 0, 0, 0, 0, 0, 0, 0, 0, 0, e, side};
  rec[Fc4w::piece] = piece ? 1 : 0;
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec);
  const hxint at = entrywords * (entry - 1) + entrywords;
  wasetint(wa::flowlabels, at, waint(wa::flowlabels, at) + 1);
}

}  // namespace

void namregfaces(const Nodegrid& g, const hxint box[6], const hxint block[6], const hxint tr[6],
                 hxint orient) {
  if (!precany(Plist::namregs)) return;
  const Elemmap map{{scratchstretch(0), scratchstretch(1), scratchstretch(2)}, g.ni, g.nj};
  const std::int64_t* xyz[3] = {wordptr(wabase(wa::xcoord)), wordptr(wabase(wa::ycoord)),
                                wordptr(wabase(wa::zcoord))};
  const Realarr coords[3] = {xyz[0], xyz[1], xyz[2]};
  for (const Precitem item : precwalk(Plist::namregs)) {
    const hxint entry = regionentry();
    // A name alone is a region of the grid codes' task blocks, which read
    // the record itself.
    if (entry == 0) precmark(item.number);
    if (entry == 0 || !curregfull()) continue;
    hxint r[6], inblock[6];
    pbregion(r);
    for (int d = 0; d < 3; ++d)
      if (r[d] > r[d + 3]) std::swap(r[d], r[d + 3]);
    if (!clipregion(r, inblock, box, tr, 1, true)) continue;
    const hxint f[3] = {r[0] != r[3] ? 1 : 0, r[1] != r[4] ? 1 : 0, r[2] != r[5] ? 1 : 0};
    const bool piece = genstate.structured != 0 && f[0] + f[1] + f[2] >= 2;
    for (hxint i = r[0]; i <= std::max(r[0], r[3] - 1); ++i)
      for (hxint j = r[1]; j <= std::max(r[1], r[4] - 1); ++j)
        for (hxint k = r[2]; k <= std::max(r[2], r[5] - 1); ++k) {
          hxint c[4];
          face4words(i, j, k, f[0], f[1], f[2], g.words, g.ni, g.nj, c);
          // A face with a corner that is no node (deleted or unset) is
          // passed over; the faces after it are still taken.
          if (!isnode(c[0]) || !isnode(c[1]) || !isnode(c[2]) || !isnode(c[3])) continue;
          const Faceelems fe =
              faceelemsflip(map, coords, block, i, j, k, f[0], f[1], f[2], orient, 1, xfstack.handed, g.nk);
          hxint e = 0, side = 0;
          if (fe.e1 > 0) e = fe.e1, side = fe.f1;
          else if (fe.e2 > 0) e = fe.e2, side = fe.f2;
          if (e != 0) namput(c, entry, e, side, piece);
        }
  }
}

void trnamregfaces(hxint n) {
  if (n < 1 || !precany(Plist::namregs)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::namregs)) {
    const hxint entry = regionentry();
    hxint r[6];
    if (entry == 0 || !bcrecordregion(r)) continue;
    trfaces(n, 1, [&](const Trface& t) {
      if (t.elem > 0 && trfacein(r, t.box)) namput(t.nodes, entry, t.elem, t.face);
    });
  }
}

}  // namespace hx
