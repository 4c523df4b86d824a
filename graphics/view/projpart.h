// The part-phase projections: the open part's shown nodes for the physical
// window (projpart, the counterpart of the merge picture's projscene), a
// plate or disk part flat in its x-y plane (projplate), the nodes of the
// present faces alone (projpartfacesc), and the part's index space for the
// computational window, which has a view of its own (compview).
//
// The node arrays and the outputs run over the part's full index space,
// first index fastest: node (i, j, k) at i + imax ((j - 1) + jmax (k - 1));
// the index-space outputs over the reduced index space likewise. Outputs of
// positions that no pass reaches keep what they held.
#pragma once

#include "core/realarr.h"
#include "core/types.h"
#include "graphics/view/scenebox.h"

namespace hx {

// The computational view: the view of the part's index space.
struct Compview {
  double angle = 0.3;
  double rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double ascale[3] = {1.0, 1.0, 1.0};
  double zoom = 1.0;
  double scale = 0.0;  // s' (idxviewscale)
  double centre[3] = {0.0, 0.0, 0.0};
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double ty = 0.0, tx = 0.0, td = 0.0;
  double depthmin = 0.0, depthfactor = 0.0;
};
namespace graphics {
inline Compview compview;  // the mutable instance: graphics/ only
}
inline const Compview& compview = graphics::compview;
// The computational view's scale and centre fitted to the open part's
// reduced counts (idxviewscale).
void compviewfit();
// The per-run reset (registered at start-up by graphics/hooks).
void compviewreset();
// The computational view's orientation, scales, zoom, angle and centre set
// from v (its depth normalisation kept) and its effective matrix and
// offsets recomputed from them; compviewrefresh recomputes them alone.
void setcompview(const Compview& v);
void compviewrefresh();

// Node (fi, fj, fk) of the part in model coordinates: cylindrical parts
// (coordinate system 2: r, theta degrees, z) mapped through the active local
// system, spherical ones (3: r, theta, phi degrees) not.
void partnodexyz(const Partgrid& g, hxint fi, hxint fj, hxint fk, double& x, double& y, double& z);

// The outputs cleared; the axis geometry of the scene box; the nodes of the
// present entities (cells only while cells is set) projected; the depth
// normalisation and the slice depth; the pan offsets taken off when the
// pan flag is 1.
void projpart(const Partgrid& g, Realout wy, Realout wx, Realout depth, const double smin[3],
              const double smax[3], const double scale[3], double angle, double zoom, bool cells);
// The flat picture: ticks, axis box and the nodes of the present entities
// of the i-j plane, ((x ax s0 - tx) Z + 0.5, (y ay s0 - ty) Z + 0.5).
void projplate(const Partgrid& g, Realout wy, Realout wx, const double smin[2],
               const double smax[2], const double scale[2], double zoom);
// Every node of every present face patch, parallel, with the given
// orientation; the raw depth without offset or cut.
void projpartfacesc(const Partgrid& g, const double rot[9], Realout wy, Realout wx, Realout depth,
                    const double scale[3], double zoom);
// The index points of the present nodes (reduced counts ni, nj, nk) with
// the computational view, depth normalised to 0..1 (its minimum and factor
// stored in compview); the corners of the present faces, parallel, raw
// depth; a plate's present nodes flat.
void projidxnodes(hxint ni, hxint nj, hxint nk, const double rot[9], double* wy, double* wx,
                  double* depth, const double scale[3], double angle, double zoom);
void projidxfaces(hxint ni, hxint nj, hxint nk, const double rot[9], double* wy, double* wx,
                  double* depth, const double scale[3], double zoom);
void projidx2d(hxint ni, double* wy, double* wx, const double scale[2], double zoom);

}  // namespace hx
