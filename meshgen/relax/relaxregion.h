// Region services of the relaxation passes: the dimension test of a region,
// the change measure of a sweep, and the mask that holds the nodes of a
// region's absent faces and cells for the length of one record's relaxation.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// 0 when the region's dimension is dim, else 2. Each direction counts 1
// when its upper index exceeds its lower one, 0 when they are equal, and the
// (negative) difference when the upper is below the lower.
hxint regdimcheck(hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, hxint dim);

// The full indices of a region given in reduced indices, as curregfull
// converts the record buffer's region; false when a bound landed on a
// deleted partition (it then reaches the nearest partition). The record
// buffer is kept.
bool regionfull(const hxint reduced[6], hxint full[6]);
// The record buffer's region as the region of a plate or disk part: its k
// words taken as 1, converted as curregfull converts it (false where it
// is), into box in full indices with k 1.
bool shellregionfull(hxint box[6]);

// Raises mx to the largest squared distance between the sets a and b over
// the nodes of the full-index box whose words lie in -1..-99 (held nodes
// included), stepping by the node step s.
void relaxchange(const Nodegrid& g, const hxint box[6], hxint s, const Realarr a[3],
                 const Realarr b[3], double& mx);
// One node's squared displacement d2 into the change measure mx of a sweep.
// A NaN, once met, stays, so that a sweep whose positions left the reals
// is never taken for a calm one.
inline void raisechange(double& mx, double d2) {
  if (d2 > mx || d2 != d2) mx = d2;
}

// The nodes of a full-index box at node step s copied from one coordinate
// set into another.
void copyboxstep(const Realarr from[3], const Realout to[3], const Nodegrid& g, const hxint b[6],
                 hxint s);

// A cylindrical pair (r, theta degrees) as Cartesian x, y, and back: theta
// moved by whole turns to within half a turn of ref (a tie rounded to even,
// or away from zero with away), a radius within the zero tolerance keeping
// ref. The sweeps of cylindrical parts work between the two.
void cyltoxy(double r, double tdeg, double& x, double& y);
void xytocyl(double x, double y, double ref, double& r, double& t, bool away = false);

// The guard that every relaxation pass puts on its sweeps: told the change
// measure of each sweep, it stops the pass when the measure is not finite
// (a position left the reals: the pass keeps the positions the sweep
// started from) or when it has grown five sweeps in a row (the sweeps
// diverge: the pass keeps the latest positions, all finite).
class Relaxguard {
 public:
  enum Stop : hxint { none = 0, growing = 1, nonfinite = 2 };
  // The verdict on the sweep whose change measure is change.
  Stop after(double change);

 private:
  double last_ = -1.0;
  int grown_ = 0;
};

// The warning of a pass that its guard stopped: the part, the command, the
// sweep and the reduced region red of the record.
void relaxstopped(const char* command, const hxint red[6], hxint sweep, Relaxguard::Stop why);

// The mask of one relaxation record. mask() takes a region in reduced
// indices: the nodes of its absent faces (a face region) or absent cells (a
// volume) become masked, so that they are neither moved nor block (words of
// -99 and above are taken down below -999; -5 becomes -1005, the masked held
// word). Each word is kept exactly as it was, and unmask() puts every one
// back, node numbers and the unset word included. The storage grows with
// the largest region masked and is kept for the next record.
class Relaxmask {
 public:
  void mask(const Nodegrid& g, const hxint reduced[6], hxint s);
  void unmask(const Nodegrid& g);
  std::size_t size() const { return saved_.size(); }

 private:
  void hold(const Nodegrid& g, hxint p);
  void holdbox(const Nodegrid& g, hxint i1, hxint i2, hxint j1, hxint j2, hxint k1, hxint k2,
               hxint s);
  struct Held {
    hxint pos;
    std::int64_t word;
  };
  std::vector<Held> saved_;
};

}  // namespace hx
