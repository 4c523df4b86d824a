// What the benchmarks of one face generator run in-process share: the
// figures a size's process sends back, the node numbers its element layer
// counts out, and the scratch files of a part build's nodes and bricks.
#pragma once

#include "core/nodescratch.h"
#include "core/scratchrec.h"
#include "core/types.h"
#include "core/units.h"

namespace hxbench {

// The generator's time and the plain loop's, the peak memory before the
// sets are made and after, and what was made.
struct Trgenfigures {
  double gen = 0, plain = 0;
  double cells = 0;  // the face walked cell by cell, where a benchmark does
  long base = 0, peak = 0;
  long points = 0, nodes = 0, bricks = 0, faces = 0;
};

// The node numbers handed out, one after another.
inline hx::hxint& trlastnode() {
  static hx::hxint last = 0;
  return last;
}
inline hx::hxint trcountnode(double, double, double, hx::hxint) { return ++trlastnode(); }

// The scratch files of the nodes, the 8-node bricks' pages and the 20-node
// bricks, as a part build opens them: false when one cannot be opened.
inline bool trscratchfiles() {
  const hx::hxint units[3][2] = {{hx::nodeunit, 4104}, {9, hx::scrstate.br8.pagebytes()}, {16, 232}};
  for (const auto& u : units) {
    hx::Fopen how{.status = hx::Fstatus::scratch, .form = hx::Fform::unformatted};
    how.access = hx::Faccess::direct;
    how.recl = u[1];
    if (hx::unitopen(u[0], "", how) != 0) return false;
  }
  return true;
}

}  // namespace hxbench
