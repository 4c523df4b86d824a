// The shell-to-solid records: see shtosorecs.h.
#include "partphase/endsteps/shtosorecs.h"

#include "core/scratchrec.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/precwords.h"

namespace hx {

namespace {

// The node number at (i, j, k), 0 for none or a position outside the part.
hxint nodeat(const Nodegrid& g, hxint i, hxint j, hxint k) {
  if (i < 1 || j < 1 || k < 1 || i > g.ni || j > g.nj || k > g.nk) return 0;
  const hxint w = g.code(g.at(i, j, k));
  return w > 0 ? w : 0;
}

// An edge of shells: kind 31 on each node of the line.
void edgerecs(const Nodegrid& g, const hxint r[6], hxint id) {
  hxint step[3];
  for (int d = 0; d < 3; ++d) step[d] = r[d + 3] > r[d] ? 1 : 0;
  const hxint n = (r[3] - r[0]) + (r[4] - r[1]) + (r[5] - r[2]) + 1;
  hxint p[3] = {r[0], r[1], r[2]};
  for (hxint t = 0; t < n; ++t) {
    if (const hxint node = nodeat(g, p[0], p[1], p[2]); node > 0) {
      const hxint rec[10] = {node, id, 0, 0, 0, 0, 31, 0, 0, 0};
      scrncput(rec);
      meshadd(&Meshcounts::nnodecond);
      meshadd(&Meshcounts::nshtosoedge);
    }
    for (int d = 0; d < 3; ++d) p[d] += step[d];
  }
}

// A line inside a solid: a fibre of up to nine nodes for each of its nodes.
void fibrerecs(const Nodegrid& g, const hxint r[6], hxint id, hxint dirword, hxint before,
               hxint after, bool& warned) {
  int line = -1;
  for (int d = 0; d < 3 && line < 0; ++d)
    if (r[d] < r[d + 3]) line = d;
  if (line < 0) return;
  // The fibre's direction: the word's direction when it is another one,
  // else the later of the two others.
  int fibre = static_cast<int>(dirword) - 1;
  if (fibre == line || fibre < 0 || fibre > 2) fibre = line == 2 ? 1 : 2;
  const int third = 3 - line - fibre;
  for (hxint t = r[line]; t <= r[line + 3]; ++t) {
    hxint nodes[9] = {};
    int count = 0;
    for (hxint f = r[fibre] - before; f <= r[fibre] + after; ++f) {
      hxint p[3];
      p[line] = t;
      p[fibre] = f;
      p[third] = r[third];
      const hxint node = nodeat(g, p[0], p[1], p[2]);
      if (node > 0 && count < 9) {
        nodes[count++] = node;
        continue;
      }
      if (node > 0) continue;
      if (!warned) putmsgtext(" warning - some fibers ignored due to mesh gaps");
      warned = true;
    }
    hxint rec[17] = {};
    for (int s = 0; s < 4; ++s) rec[s] = nodes[s];
    rec[4] = -35;
    rec[5] = id;
    for (int s = 4; s < 9; ++s) rec[s + 2] = nodes[s];
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec);
  }
}

}  // namespace

void shtosorecs(const Nodegrid& g) {
  bool warned = false;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::shtoso)) {
    if (!curregfull()) continue;
    hxint r[6];
    pbregion(r);
    const hxint id = pb(Shtosow::id);
    if (pb(Shtosow::where) == 1) {
      edgerecs(g, r, id);
    } else {
      fibrerecs(g, r, id, pb(Shtosow::fibre), pb(Shtosow::before), pb(Shtosow::after), warned);
    }
  }
}

}  // namespace hx
