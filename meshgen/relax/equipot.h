// Equipotential ("relax", "relaxi") relaxation of the records of list 10
// of sub-type 1: weighted Jacobi sweeps between the part's coordinates and
// a second coordinate set of the same shape, toward the discrete Winslow
// equations without control terms. The volume form relaxes regions that
// extend in three directions with the 18-point update, the face form the
// face regions of 3D parts with the eight-neighbour update in the local
// tangent plane followed by the re-projection onto the attached surfaces.
#pragma once

#include <vector>

#include "core/realarr.h"
#include "core/types.h"
#include "geometry/projection/projrelax.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/faceseams.h"
#include "meshgen/relax/relaxregion.h"
#include "part/precstore.h"

namespace hx {

// The sweep parameters of one record.
struct Relaxparm {
  hxint sweeps = 1;   // G: at most this many sweeps
  double tol = 0.0;   // stop when the largest displacement of a sweep is at or below it
  double weight = 1;  // w
};

// The sweep parameters of the relaxation record in the record buffer.
Relaxparm relaxparmof();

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

// The control arrays of elliptic smoothing over the part's full index
// space (c[0] C1, c[1] C2, c[2] C3: on a face of constant c the control of
// in-plane direction d is c[3 - c - d]) and the faces the records name.
struct Jvctl {
  const double* c[3];
  const std::vector<Box6>* faces;
};

// The junction-vertex sweep of the face forms: every record's node from
// its ring (six, eight or ten neighbours) read in src, put back onto the
// surfaces attached at it (srfs, one list per record), written with its
// other positions into dst, word -14; the squared displacements raise mx.
// With ctl (smoothing) an eight-neighbour ring takes the controls of its
// face and a ten-neighbour ring starts at its second neighbour.
void jvsweep(const Nodegrid& g, const std::vector<Jvrecord>& recs,
             const std::vector<std::vector<Srfentry>>& srfs, const Realarr src[3],
             const Realout dst[3], double w, hxint coordkind, double scale, double& mx,
             hxint& nwarn, const Jvctl* ctl);

// The face regions of the relaxation record rec (its region and the
// regions joined to it), reduced and in full indices; false when one is not
// a face of the part. The record buffer is given back.
bool recordfaces(const Nodegrid& g, const Precrec& rec, std::vector<Box6>& reduced,
                 std::vector<Box6>& full);
// Faces with absent cells become rectangles of their present cells
// (facecutdeleted), in both forms.
void cutfaces(const Nodegrid& g, std::vector<Box6>& reduced, std::vector<Box6>& full);
// The surfaces attached at the positions of each record.
void jvsrflists(const std::vector<Jvrecord>& recs, std::vector<std::vector<Srfentry>>& lists);

// The passes of the generation stages: stage 16 (volumes) and stage 11
// (faces). second is the second coordinate set (three arrays over the
// part's full index space); scale the part's length scale.
void equipot3da(const Nodegrid& g, const Realout second[3]);
void equipot3db(const Nodegrid& g, const Realout second[3], double scale);

// The shell form for plate and disk parts: g the ni x nj grid (nk 1, the
// two coordinates in c[0], c[1]), second the two arrays of the second set;
// every "relax" record (the k words taken as 1) of dimension dim: its
// interior free nodes replaced, sweep after sweep, by the weighted mean of
// their eight neighbours, moved nodes given -12 at the end and the mid-side
// nodes beside them opened again. shellflag 2 (the pipeline's second run)
// skips a record whose cells all hold relaxed first nodes and gives each
// cell's first interior node -4 after it.
void equipotshell(const Nodegrid& g, const Realout second[2], hxint dim, hxint shellflag);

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
