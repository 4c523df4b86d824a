// Thomas-Middlecoff relaxation ("tme", "tmei": the records of list 10 of
// sub-type 4): Jacobi sweeps between the part's coordinates and a second set
// toward the Winslow equations with source terms, the spacing controls, that
// the boundary's own spacing gives, so that the interior keeps the node
// distribution of its boundary. The controls are the quarter logarithms of
// the squared-length ratios of neighbouring boundary edges (clipped at 1:5),
// undefined values bridged along their lines and carried into the region
// (linearly on a face, by the Boolean sum of the four faces parallel to a
// direction in a volume). The face sweep works in the local tangent plane
// and pulls back a candidate that would leave the ring of its neighbours;
// the volume sweep is the 18-point Winslow point with controls. A node held
// with -5 stays; a moved node gets -14. The relaxation guard stops a
// diverging record with a warning and keeps finite positions.
#pragma once

#include "core/realarr.h"
#include "core/types.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/equipot.h"

namespace hx {

// The value that marks an undefined control (a zero-length edge).
inline constexpr double tmundefined = 10000.0;

// The control at a node from the squared lengths of the edge before (sb)
// and the edge next (sn).
double tmratio(double sb, double sn);

// Bridges the undefined values of the interior v[1..n-2] of one line
// linearly between their known neighbours (0 beyond the last known value and
// before the first).
void ctlgapfill(double* v, hxint n);

// The 18-point Winslow point with controls pi, pj, pk from the stencil
// points in the order of tmvoloff; a component whose metric sum vanishes
// against its numerator is the plain mean.
void tmvolpoint(const double x[18], const double y[18], const double z[18], double pi, double pj,
                double pk, double out[3]);
// The stencil offsets (di, dj, dk) of tmvolpoint, in steps of the node step.
extern const int tmvoloff[18][3];

// The controls of a face sweep for its two in-plane directions (a the first
// of i, j, k, e the second): p and q at base + ia sa + ie se for the node
// ia, ie node steps from the face's low corner.
struct Tmctl {
  const double* p;
  const double* q;
  hxint base, sa, se;
};
// One face sweep of a full-index face box from the set of sg into the set
// of tg (the same node words): every interior node not held (nor held and
// masked, -1005, with maskedheld), from the Winslow point of its ring with
// the controls in its tangent plane, pulled back while it leaves the ring,
// or the plain mean of the ring where the ring gives no plane; word -14.
// tol is the zero tolerance of the node differences. Cartesian faces go by
// rows, on the work threads when large; with rows false node by node, as
// cylindrical and spherical parts go: the two give the same bits.
void tmfacesweep(const Nodegrid& sg, const Nodegrid& tg, const hxint box[6], hxint s,
                 const Tmctl& ctl, double w, hxint coordkind, double tol, bool maskedheld,
                 bool rows = true);

// One record's relaxation of a full-index box (a face of a 3D part or a
// volume, reduced the recorded region for the re-projection of a face), at
// node step s: the box copied into the second set, the controls from the
// part's positions, the sweeps, the newest positions left in the part's
// arrays. coordkind 2 relaxes cylindrical nodes in Cartesian coordinates.
// shell: the region of a plate or disk part (the plane k = 1 of a grid one
// node thick), which has no edge fixes and no surfaces to go back onto.
Relaxrun tmrelaxbox(const Nodegrid& g, const Realout second[3], const hxint box[6],
                    const hxint reduced[6], hxint s, const Relaxparm& p, hxint coordkind,
                    double scale, bool shell = false);

// One sweep of one region (a full-index box; reduced its recorded region
// for the edge steps), chosen by its shape: a face of constant i, j or k
// swept from the part's positions into the second set, the region's edges
// fixed and redistributed and its nodes put back onto their surfaces there;
// a volume by the volume sweep. The controls come from the part's
// positions. Then the region's interior nodes are copied back into the
// part's arrays (its boundary stays as it was there). A line or a point is
// left alone. w is the weight factor, coordkind as for tmrelaxbox.
void tmsweeponce(const Nodegrid& g, const Realout second[3], const hxint box[6],
                 const hxint reduced[6], hxint s, double w, hxint coordkind, double scale);

// The pass of the generation stages over list 10: dimension 2 relaxes the
// face records (stage 11), 3 the volume records (stage 16). second is the
// second coordinate set, scale the part's length scale.
void tmrelaxpart(const Nodegrid& g, const Realout second[3], double scale, hxint dimension);
// The shell form for plate and disk parts: g the ni x nj grid (nk 1, the
// two coordinates in c[0], c[1], zeros in c[2]), second three arrays of
// that size; the "tme" records of dimension 2 (the k words taken as 1) in
// the plane, with controls from the spacing of their edges; the plate
// build calls it.
void tmrelaxshell(const Nodegrid& g, const Realout second[3], double scale, hxint dimension);

}  // namespace hx
