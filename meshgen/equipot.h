// Equipotential ("relax", "relaxi") relaxation of the records of list 10
// of sub-type 1: weighted Jacobi sweeps between the part's coordinates and
// a second coordinate set of the same shape, toward the discrete Winslow
// equations without control terms. The volume form relaxes regions that
// extend in three directions with the 18-point update, the face form the
// face regions of 3D parts with the eight-neighbour update in the local
// tangent plane followed by the re-projection onto the attached surfaces.
#pragma once

#include "core/realarr.h"
#include "core/types.h"
#include "meshgen/nodegrid.h"
#include "meshgen/relaxregion.h"

namespace hx {

// The sweep parameters of one record.
struct Relaxparm {
  hxint sweeps = 1;   // G: at most this many sweeps
  double tol = 0.0;   // stop when the largest displacement of a sweep is at or below it
  double weight = 1;  // w
};

// What a relaxation did: the sweeps run, the last change measure, and why
// the guard stopped it (Relaxguard::none when it ran its course).
struct Relaxrun {
  hxint sweeps = 0;
  double change = 0.0;
  hxint stopped = 0;
};

// The bookkeeping after sweep n of a record whose largest squared
// displacement was mx, with flag 1 when the sweep wrote the second set:
// the run and the guard told, intwo set when the positions to keep are in
// the second set (the sweep's own, or those it started from when it left
// the reals). True when the sweeps end here; otherwise flag turns.
bool sweepdone(Relaxrun& run, Relaxguard& guard, hxint n, double mx, double tol, int& flag,
               bool& intwo);

// The passes of the generation stages: stage 16 (volumes) and stage 11
// (faces). second is the second coordinate set (three arrays over the
// part's full index space); scale the part's length scale.
void equipot3da(const Nodegrid& g, const Realout second[3]);
void equipot3db(const Nodegrid& g, const Realout second[3], double scale);

// The volume relaxation of one full-index box at node step s, the masks
// already in place: the box copied into the second set, the sweeps, the
// newest positions left in the part's arrays and every moved node given
// the word -14. coordkind 2 relaxes cylindrical (r, theta degrees, z)
// nodes in Cartesian coordinates.
Relaxrun equipotvolume(const Nodegrid& g, const Realout second[3], const hxint box[6], hxint s,
                       const Relaxparm& p, hxint coordkind);

// The face relaxation of one full-index face box, without the
// re-projection (the stage pass adds it): as equipotvolume.
Relaxrun equipotface(const Nodegrid& g, const Realout second[3], const hxint box[6], hxint s,
                     const Relaxparm& p, hxint coordkind);

}  // namespace hx
