// The view state of the physical window and the projection of model points
// to window coordinates and depth: a rotation about the view centre, a
// stretch per axis, a normalisation that makes the scene's diagonal one
// window unit, a zoom, an optional perspective and an optional pan. Window
// coordinates run from 0 to 1 across and up the viewport, the picture centre
// at (0.5, 0.5); depth grows towards the viewer, and a depth at or above
// farmark (10000) marks a point that is not shown.
//
// Matrices are stored column after column: column j of the orientation
// matrix is the unit vector of window axis j (1 across, 2 up, 3 depth) in
// model coordinates. The effective matrix m and the window offsets are
// derived: every array projection refreshes them from the orientation, the
// axis scale factors, the view scale and the centre; projpoint uses them as
// they stand.
#pragma once

#include "core/realarr.h"
#include "core/types.h"
#include "graphics/view/ticks.h"

namespace hx {

inline constexpr double farmark = 10000.0;

// The axis box of the scene and its tick marks, in projected form after
// projscene: points 1-8 the corners of the widened box, then 16 points a
// tick (index 0 of x holds the tick exponent). Room for 33 ticks: three
// axes of at most 11 ticks each.
inline constexpr int axisticksmax = 3 * ticksmax;
inline constexpr int axispoints = 8 + 16 * axisticksmax + 1;
struct Axisgeom {
  double x[axispoints] = {}, y[axispoints] = {}, z[axispoints] = {};
  Axisticks ticks;  // the tick values of the three axes
  hxint total = 0;  // ticks in all
};

struct Viewstate {
  double angle = 0.3;            // perspective when above 0.001, else parallel
  double refrot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // the orientation kept by "fix"
  double rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};     // the orientation matrix
  double pan[2] = {0.0, 0.0};    // subtracted from window x and y while panflag is 1
  double fixcen[3] = {0.0, 0.0, 0.0};  // the centre kept by "fix"
  double axscale[3] = {1.0, 1.0, 1.0};
  double zoom = 1.0;
  double scenemin[3] = {0.0, 0.0, 0.0}, scenemax[3] = {0.0, 0.0, 0.0};  // the last fit's box
  Axisgeom axis;
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // effective matrix: rot(i,j) a_i s0
  double ty = 0.0, tx = 0.0, td = 0.0;        // window offsets
  double scale = 0.0;                          // view scale s0, set by the fits
  hxint panflag = 0;       // the fixed view: 1 fixed ("fix"), 0 free
  hxint depthpend = 0;     // 1: the depth of the centre is re-centred before the next rotation
  bool orthoproj = false;  // the interface's orthographic projection
  double centre[3] = {0.0, 0.0, 0.0};
  double farside = 0.0, depthfactor = 0.0;     // depth normalisation
  hxint scenefit = 0;                          // 1: the last scene box was empty in x
};
namespace graphics {
inline Viewstate viewstate;  // the mutable instance: graphics/ only
}
inline const Viewstate& viewstate = graphics::viewstate;

// The depth values every view shares: the depth cut ("zclip": the distance
// to the screen plus 0.5), the slice offset, and the slice depth the scene
// projections write.
struct Depthset {
  double cut = 1.5;
  double sliceoff = 0.0;
  double slicedepth = 1.5;
};
namespace graphics {
inline Depthset depthset;  // the mutable instance: graphics/ only
}
inline const Depthset& depthset = graphics::depthset;
// "zclip": the depth cut and the slice offset together.
void setdepthcut(double cut, double sliceoff);

// The empty-scene flag of the last fit: 2 asks the next picture to fit again.
void setscenefit(hxint v);

// Recomputes the effective matrix and offsets from the view state.
void viewrefresh(Viewstate& v);

// One point with the stored effective matrix and offsets.
void projpoint(double& wx, double& wy, double& depth, double x, double y, double z, double angle,
               double zoom);
// n points (refreshing first; the pan offsets subtracted when panflag is 1).
// The arrays may be plain doubles or words of the work space; an output may
// be the input it replaces.
void projarrays(hxint n, Realout wy, Realout wx, Realout depth, Realarr x, Realarr y, Realarr z,
                const double scale[3], double zoom, double angle);
void projgrid(hxint ni, hxint nj, double* wy, double* wx, double* depth, const double* x,
              const double* y, const double* z, const double scale[3], double zoom, double angle);
void projtriples(hxint n, double* out, const double* in, const double scale[3], double zoom,
                 double angle);
// Parallel only; the pan offsets always subtracted, no depth cut. projsel
// takes point k only when sel[k] exceeds the points taken so far, packed;
// count the points taken.
void projsel(hxint n, double* wy, double* wx, double* depth, const double* x, const double* y,
             const double* z, const double scale[3], const hxint* sel, double zoom, hxint& count);
void projxyz(hxint n, double* wy, double* wx, double* depth, const double* x, const double* y,
             const double* z, const double scale[3], double zoom);
// The flat mapping of a plate picture.
void pic2scr(double& wx, double& wy, double x, double y, double zoom);
// The perspective step alone, and its inverse.
void perspective(double x, double y, double w, double& wx, double& wy, double& depth);
void unproject(double sx, double sy, double d, double& x, double& y, double& w);
// Rotates the matrix about window axis 1, 2 or 3 (any other value: 1).
void rotview(double r[9], hxint axis, double degrees);

// The per-run reset of the state of this file (registered at start-up by
// graphics/hooks).
void viewstatereset();

}  // namespace hx
