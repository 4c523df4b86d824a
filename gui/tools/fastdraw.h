// The fast wire-frame sketch of a picture window, drawn while the view is
// dragged: the partition lines of the open part (or its index lattice in
// the computational window), the outlines of the parts already built, the
// borders of the surfaces and of the block-boundary grids, the 3D curves
// and the axis triad, projected with the live view straight into the
// window through the clipping buffer, with the "pm" faces, the merged
// two-node segments, the part phase's block-boundary regions and the
// overlays of the open tools.
#pragma once

#include "core/types.h"
#include "graphics/view/scenebox.h"
#include "graphics/wireframe/bbwire.h"

namespace hx {

// Picture targets: the physical window (slot 9) and the computational one (8).
namespace pictarget {
inline constexpr hxint phys = 1, comp = 2;
}  // namespace pictarget

// The drawing area of a target in window units (origin bottom left) and the
// window units per pixel across and up.
struct Fastarea {
  double x0 = 0.0, y0 = 0.0, w = 0.0, h = 0.0;
  double fx = 1.0, fy = 1.0;
};
// The target's area as it stands now; false when it has none (no window,
// or an area without width or height).
bool fastarea(hxint t, Fastarea& a);
// The clipping buffer's rectangle set to the area, and a point at fractions
// (u, v) of the area added to its polyline (in the window's pixels).
void areaclip(const Fastarea& a);
void areaadd(const Fastarea& a, double u, double v);
// A polyline of model points in the area with the live physical view (pan
// included), broken where a point lies behind the eye; drawn at its end.
class Arealine {
 public:
  explicit Arealine(const Fastarea& a);
  ~Arealine();
  Arealine(const Arealine&) = delete;
  Arealine& operator=(const Arealine&) = delete;
  void add(double x, double y, double z);

 private:
  const Fastarea& a_;
};

// The whole sketch of target t into the current window: the window
// filled with the background role, then the passes, the busy cursor shown
// meanwhile and the window flushed at the end.
void fastredraw(hxint t, const Fastarea& a);
// The phase's pass: the open part's partition lines and the outlines of
// the parts already built (physical target, part phases, fast graphics
// off), the index lattice (computational target), the outlines (merge
// phase).
void fastmesh(hxint t, const Fastarea& a);
// Every present reduced edge of the open part drawn along its full-index
// nodes (cylindrical nodes converted), directions k, j and i in turn.
void fastpartlines(const Fastarea& a);
// The "pm" faces of the pictures' polygon lists: 4- and 8-node faces as
// closed loops, 9-node faces as the loop of their first eight and the two
// lines through node 9; their nodes the open part's (i fastest) or, merged,
// the merged mesh's. A face naming a node outside the mesh is left out.
void fastfaces(const Fastarea& a, bool merged);
// The merged mesh's two-node segments of a shown material and part.
void fastlinelist(const Fastarea& a);
// The overlays of the open tools in the current colour: the point list's,
// else (no edge list open) the Surface List's highlights while the spot-weld
// list is closed; then the set editor's markers.
void fasttools();
// Every present reduced edge as one straight segment in index space.
void fastcompgrid(const Fastarea& a);
// Reduced index point (i, j, k) in fractions of the computational window's
// area with the computational view.
void compproject(double& x, double& y, double i, double j, double k, double angle, double zoom);
// The border lines of an nu x nv grid of points at(i, j) (first index
// fastest): rows 1 and nv, columns 1 and nu; a grid of one row or column
// as drawgridborder draws it.
void drawgridedge(const Fastarea& a, hxint nu, hxint nv, const double* x, const double* y, const double* z);
// Row 1 and row nv (nv > 1) only when nu > 1; column 1 and column nu
// (nu > 1) only when nv > 1.
void drawgridborder(const Fastarea& a, hxint nu, hxint nv, const double* x, const double* y, const double* z);
// The shown surfaces: masked and polygon surfaces by their boundary
// polylines, the others by their display grid's border.
void fastsurfaces(const Fastarea& a);
// One surface's outline as fastsurfaces draws it (nothing for a surface
// without data); the clipping buffer set by the caller.
void fastsurfoutline(const Fastarea& a, hxint s);
// The shown 3D curves (nothing with fast graphics on).
void fastcurves(const Fastarea& a);
// The shown block-boundary interfaces of a stored grid by its border; then,
// in the part phase, the regions of the open part's first-side records whose
// interface is shown (fastbbregion).
void fastbbs(const Fastarea& a);
// One region of the open part through the record's transformation: a node
// as a cross of 10 by 10 window units, a line region along its nodes, a
// face region by its outline; nothing for a region with an entity that is
// not present, nor for a volume.
void fastbbregion(const Fastarea& a, const Partgrid& g, const Bbxform& f, const hxint reg[6]);
// The axis triad at the lower right of the area: X, Y, Z (I, J, K for the
// computational target) along the view's screen components of each axis.
void axistriad(hxint t, const Fastarea& a);

}  // namespace hx
