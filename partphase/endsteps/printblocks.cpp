// The node print blocks and line constraints of a part: see printblocks.h.
#include "partphase/endsteps/printblocks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "meshgen/interp/nodegrid.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/trnodefile.h"

namespace hx {

namespace {

// The record's region read directly from the index lists, each pair of
// bounds in ascending order; false (with a warning naming the command)
// when an index lies outside the lists or names a deleted entry.
bool directregion(const char* what, hxint f[6]) {
  // Words 0 to 2 are the first bounds in i, j and k, words 3 to 5 the second, so w % 3 picks the
  // list. An index outside its list and a zero entry both give 0, and the one test below catches
  // the two cases. The warning prints the reduced indices as the command gave them.
  for (int w = 0; w < 6; ++w) {
    const int d = w % 3;
    const hxint r = pb(Regionw::lo + w);
    f[w] = r >= 1 && r <= idxtab.nred[d] ? std::abs(idxtab.red[d][r - 1]) : 0;
    if (f[w] < 1) {
      std::string t = std::string(" warning - ") + what + " region";
      for (int q = 0; q < 6; ++q) t += fmti(pb(Regionw::lo + q), 4);
      putmsgtext(t + " lies outside the part: not applied");
      return false;
    }
  }
  // The list entries have lost their sign, and the bounds may come in either order. The callers'
  // loops and the transition node search rely on low before high.
  for (int d = 0; d < 3; ++d)
    if (f[d] > f[d + 3]) std::swap(f[d], f[d + 3]);
  return true;
}

// The record and its count go together, so a record written past this function would be missing
// from the count.
void put(const hxint rec[10]) {
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

}  // namespace

void nodeprintblk(hxint ntrans) {
  if (!precany(Plist::npb)) return;
  const Nodegrid g = partgrid(genstate.ni, genstate.nj, genstate.nk);
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::npb)) {
    hxint f[6];
    // A refused region drops this block only, and the walk goes on with the next.
    if (!directregion("node print block", f)) continue;
    for (hxint k = f[2]; k <= f[5]; ++k)
      for (hxint j = f[1]; j <= f[4]; ++j)
        for (hxint i = f[0]; i <= f[3]; ++i) {
          const hxint n = g.code(g.at(i, j, k));
          if (!isnode(n)) continue;
          const hxint rec[10] = {n, 0, 0, 0, 0, 0, nckind::nodehist, 0, 0, 0};
          put(rec);
        }
    if (ntrans < 1) continue;
    // Transition nodes have no place in the index grid, so the loops above cannot reach them. They
    // are found by the same sorted box.
    trnewnodesin(ntrans, f, g, [&](const Trnode& t) {
      const hxint rec[10] = {t.node, 0, 0, 0, 0, 0, nckind::nodehist, 0, 0, 0};
      put(rec);
    });
  }
}

void linenodecons() {
  if (!precany(Plist::sc)) return;
  const Nodegrid g = partgrid(genstate.ni, genstate.nj, genstate.nk);
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::sc)) {
    const hxint dir = pb(Scw::orient);
    // The direction is 1, 2 or 3 for i, j or k, and a record with another value is passed over
    // without a message.
    if (dir < 1 || dir > 3) continue;
    hxint f[6];
    if (!directregion("smoothing constraint", f)) continue;
    const int d = static_cast<int>(dir) - 1;
    // A line needs at least one index between its ends. Bounds 4 and 5 leave none (5 > 4), while 4
    // and 6 leave index 5.
    if (f[d] + 1 > f[d + 3] - 1) continue;
    // The lines: the other two directions, the higher one outer.
    const int inner = d == 0 ? 1 : 0, outer = d == 2 ? 1 : 2;
    for (hxint b = f[outer]; b <= f[outer + 3]; ++b)
      for (hxint a = f[inner]; a <= f[inner + 3]; ++a) {
        hxint p[3];
        p[outer] = b;
        p[inner] = a;
        p[d] = f[d];
        const hxint first = g.code(g.at(p[0], p[1], p[2]));
        p[d] = f[d + 3];
        const hxint last = g.code(g.at(p[0], p[1], p[2]));
        // Each record names both end nodes, so a line with an end that is no node gives none at
        // all, while a missing interior node below loses only its own record.
        if (!isnode(first) || !isnode(last)) continue;
        for (hxint t = f[d] + 1; t <= f[d + 3] - 1; ++t) {
          p[d] = t;
          const hxint n = g.code(g.at(p[0], p[1], p[2]));
          if (!isnode(n)) continue;
          const hxint rec[10] = {n, first, last, 0, 0, 0, nckind::alesmooth, 0, 0, 0};
          put(rec);
          // put has already raised the count of nodal conditions, and this one counts the line
          // constraints among them.
          meshadd(&Meshcounts::nlinecons);
        }
      }
  }
}

}  // namespace hx
