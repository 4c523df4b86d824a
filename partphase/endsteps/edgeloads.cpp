// Loads along edges: see edgeloads.h.
#include "partphase/endsteps/edgeloads.h"

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"

namespace hx {

namespace {

// The direction of extent of an edge box and its node count.
int edgedir(const hxint box[6]) {
  for (int d = 0; d < 3; ++d)
    if (box[d] != box[d + 3]) return d;
  // A box of a single point falls through to direction 0; its arc length is then 0 and the load is
  // refused.
  return 0;
}

// Steps n nodes from the box's low corner along d, the other two indices staying at that corner.
// The box must have passed inside() first, as nothing is checked here.
hxint edgeat(const Nodegrid& g, const hxint box[6], int d, hxint n) {
  hxint p[3] = {box[0], box[1], box[2]};
  p[d] += n;
  return g.at(p[0], p[1], p[2]);
}

double dist(const Nodegrid& g, hxint a, hxint b) {
  const double dx = g.get(0, b) - g.get(0, a), dy = g.get(1, b) - g.get(1, a),
               dz = g.get(2, b) - g.get(2, a);
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The warning of an edge with its six region words as recorded, three
// columns each and a blank between.
void warnedge(const char* head, const hxint rec[6], const char* tail) {
  std::string t = head;
  t += fmti(rec[0], 3);
  for (int w = 1; w < 6; ++w) t += " " + fmti(rec[w], 3);
  putmsgtext(t + tail);
}

void notdistributed() { putmsgtext(" warning   forces not distributed along this edge"); }

// Indices count from 1, and a box with its bounds reversed fails too, so later offsets along the
// edge are never negative.
bool inside(const Nodegrid& g, const hxint box[6]) {
  const hxint n[3] = {g.ni, g.nj, g.nk};
  for (int d = 0; d < 3; ++d)
    if (box[d] < 1 || box[d + 3] > n[d] || box[d] > box[d + 3]) return false;
  return true;
}

}  // namespace

// Sums straight chords between nodes stride apart: with stride 2 an edge over 1..5 adds 1 to 3 and
// 3 to 5, passing over nodes 2 and 4.
double edgearclen(const Nodegrid& g, const hxint box[6], hxint stride) {
  const int d = edgedir(box);
  const hxint last = box[d + 3] - box[d];
  double len = 0.0;
  for (hxint n = stride; n <= last; n += stride)
    len += dist(g, edgeat(g, box, d, n - stride), edgeat(g, box, d, n));
  return len;
}

void edgeloadcond(const Nodegrid& g) {
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::loads)) {
    hxint rec[6];
    // Read before curregfull resolves the region, so that warnings show the words as recorded; box
    // below holds the resolved bounds.
    pbregion(rec);
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    if (!inside(g, box)) {
      warnedge(" warning - edge ", rec, " does not exist");
      notdistributed();
      continue;
    }
    const int d = edgedir(box);
    const hxint count = box[d + 3] - box[d] + 1;
    bool ok = true;
    // Stops at the first bad node, so an edge gets one specific warning however many of its nodes
    // fail.
    for (hxint n = 0; n < count && ok; ++n) {
      const hxint w = g.code(edgeat(g, box, d, n));
      if (w == unsetnode) {
        warnedge(" warning - transition edge ", rec, " not supported yet");
        ok = false;
      } else if (!isnode(w)) {
        warnedge(" warning - edge ", rec, " does not exist");
        ok = false;
      }
    }
    if (!ok) {
      notdistributed();
      continue;
    }
    const double total = edgearclen(g, box, 1);
    // Both the force shares and the multiplier divide by this length.
    if (total == 0.0) {
      warnedge(" warning - edge ", rec, " has zero arc length");
      notdistributed();
      continue;
    }
    const double load[3] = {pb(Loadw::load), pb(Loadw::load + 1), pb(Loadw::load + 2)};
    const double m1 = pb(Loadw::mult1), m2 = pb(Loadw::mult2);
    const hxint curve = pb(Loadw::curve);
    // s is the arc length from the edge's start to the current node, before the length of the
    // segment just passed.
    double s = 0.0, before = 0.0;
    for (hxint n = 0; n < count; ++n) {
      const hxint at = edgeat(g, box, d, n);
      const double after = n + 1 < count ? dist(g, at, edgeat(g, box, d, n + 1)) : 0.0;
      // Each node carries half of each segment touching it, so the shares add up to the whole
      // load. With nodes at 0, 1 and 3 the values of t are 0.5, 1.5 and 1, and a load of 6 splits
      // into 1, 3 and 2.
      const double t = 0.5 * before + 0.5 * after;
      // Linear in arc length, not in node number: for the same nodes, multipliers 1 and 4 at the
      // ends give 2 at the middle node.
      const double m = m1 + (m2 - m1) * s / total;
      double f[3];
      hxint comps = 0;
      for (int c = 0; c < 3; ++c) {
        f[c] = load[c] * t / total;
        if (f[c] != 0.0) ++comps;
      }
      // The reals travel bit for bit in integer words, so a reader has to cast them back rather
      // than convert them.
      const hxint out[10] = {g.code(at),
                             curve,
                             std::bit_cast<hxint>(f[0]),
                             std::bit_cast<hxint>(f[1]),
                             std::bit_cast<hxint>(f[2]),
                             std::bit_cast<hxint>(m),
                             0,
                             0,
                             0,
                             0};
      scrncput(out);
      meshadd(&Meshcounts::nnodecond);
      // Counted once per node record written, not once per edge; the component count takes only
      // nonzero forces.
      meshadd(&Meshcounts::nedgeloads);
      meshadd(&Meshcounts::nloadcomps, comps);
      s += after;
      before = after;
    }
  }
}

}  // namespace hx
