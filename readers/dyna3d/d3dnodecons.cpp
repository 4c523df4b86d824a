// The DYNA3D nodal constraint sets and initial velocities: each set of a
// code 1 to 7 a node set named "ncns" and a serial, with a constraint on
// the set that ties the nodes in the code's global directions; each node
// of a velocity not zero an initial-velocity condition. See d3dread.h.
#include <algorithm>
#include <bit>
#include <string>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "part/partopts.h"
#include "partphase/endsteps/nodeconds.h"
#include "partphase/sets/namedsets.h"
#include "readers/dyna3d/d3dread.h"
#include "readers/frame/readtx.h"

namespace hx {

namespace {

// The x, y and z flags of the constraint codes 1 to 7.
constexpr hxint codeflags[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                   {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};

// The constraint of node set s in the directions of code c appended to the
// list of constraints on node sets (10 words: 30, the set, the flags).
void setconstraint(hxint s, hxint c) {
  const hxint at = walen(wa::nodecond);
  waensure(wa::nodecond, at + 10);
  const hxint w[10] = {30, s, codeflags[c][0], codeflags[c][1], codeflags[c][2], 0, 0, 0, 0, 0};
  for (hxint k = 0; k < 10; ++k) wasetint(wa::nodecond, at + k + 1, w[k]);
}

D3end constraintsets(D3read& r) {
  const std::size_t w = r.large ? 8 : 5;
  const hxint percard = r.large ? 10 : 16;
  hxint serial = 0;
  for (hxint i = 0; i < r.c(d3w::nodecons); ++i) {
    if (!r.next()) return D3end::summary;
    const hxint n = r.i(1, w);
    const hxint c = r.i(w + 1, 5);
    if (r.badfield) return D3end::summary;
    if (c > 7) return r.illegal();
    if (c <= 0) {
      // A set of no direction: its one further card is passed over.
      if (!r.next()) return D3end::summary;
      (void)r.i(1, w);
      (void)r.i(w + 1, w);
      if (r.badfield) return D3end::summary;
      continue;
    }
    rdkeepsets();
    const std::string name = uniqnsetname("ncns", serial);
    putmsgtext(" created node set " + name + " for nodal constraints");
    hxint s = 0, st = 0;
    nsetfind(name, s, st);
    setconstraint(s, c);
    // At least one node card, however few nodes the header gives.
    hxint left = std::max<hxint>(n, 0);
    do {
      if (!r.next()) return D3end::summary;
      const hxint k = std::min(left, percard);
      hxint nodes[16];
      for (hxint j = 0; j < k; ++j) nodes[j] = r.i(1 + w * static_cast<std::size_t>(j), w);
      if (r.badfield) return D3end::summary;
      for (hxint j = 0; j < k; ++j) {
        const hxint node = r.node(nodes[j]);
        if (node == 0) return D3end::stop;
        nsetadd(s, node);
      }
      left -= k;
    } while (left > 0);
  }
  return D3end::go;
}

D3end velocities(D3read& r) {
  if (r.c(d3w::initial) == 0) return D3end::go;
  const std::size_t w = r.large ? 8 : 5;
  const hxint n = r.c(d3w::nodes);
  for (hxint i = 1; i <= n; ++i) {
    if (!r.next()) return D3end::summary;
    const hxint k = r.i(1, w);
    const double v[3] = {r.r(w + 1, 10), r.r(w + 11, 10), r.r(w + 21, 10)};
    const hxint inc = r.i(w + 31, 5);
    if (r.badfield) return D3end::summary;
    // Cards generated between the cards given are not read.
    if ((k == n && i != n) || inc != 0) {
      putmsgtext(" error - increments are not allowed");
      inputerr(1);
      r.status = 1;
      return D3end::summary;
    }
    if (v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0) continue;
    const hxint node = r.node(k);
    if (node == 0) return D3end::stop;
    const hxint rec[10] = {node, 0, std::bit_cast<hxint>(v[0]), std::bit_cast<hxint>(v[1]), std::bit_cast<hxint>(v[2]),
                           0, 27, 0, 0, 0};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond);
    nodecondcount(rec, 0);
  }
  // The model has initial conditions, even of no node (a read that fails
  // before here leaves the flag as it was).
  setvelgiven();
  return D3end::go;
}

}  // namespace

D3end d3dnodecons(D3read& r) {
  if (const D3end e = constraintsets(r); e != D3end::go) return e;
  return velocities(r);
}

}  // namespace hx
