// The changes of the view: see viewedit.h.
#include "graphics/view/viewedit.h"

#include <algorithm>
#include <cmath>

#include "core/textfmt.h"
#include "graphics/view/projpart.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/viewutil.h"
#include "input/message.h"

namespace hx {

namespace {

// The factor of the translations: 1 + 2 E tan(a/2), from the stored angle
// even when the mapping is parallel.
double shiftfactor() {
  // This is the inverse of the perspective reduction at the depth of the view centre, so a window
  // distance becomes the model-side distance that looks that long there. With the cut 1.5 and the
  // angle 0.3 it is 1 + 3 * 0.1511 = 1.453.
  return 1.0 + 2.0 * depthset.cut * std::tan(viewstate.angle / 2.0);
}

// x / d, or 0 when d is 0 (a zoom or a view scale of 0 moves nothing).
double over(double x, double d) { return d != 0.0 ? x / d : 0.0; }

// The pan of a fixed view turned into a move of the centre from the kept
// centre; the converted values stay in the pan.
void panconvert() {
  // The centre is rebuilt from fixcen plus the converted pan, not added to its present value, so
  // whatever the centre held before is replaced. A zero scale or zoom turns the pan into no move.
  Viewstate& v = graphics::viewstate;
  const double f = shiftfactor();
  v.pan[0] = over(v.pan[0] * f, v.axscale[0] * v.scale * v.zoom);
  v.pan[1] = over(v.pan[1] * f, v.axscale[1] * v.scale * v.zoom);
  const double d[3] = {v.pan[0], v.pan[1], 0.0};
  double o[3];
  adjtransform(v.rot, v.axscale, d, o);
  for (int k = 0; k < 3; ++k) v.centre[k] = v.fixcen[k] + o[k];
  v.depthpend = 1;
}

}  // namespace

void viewrotate(hxint axis, double degrees) { rotview(graphics::viewstate.rot, axis, degrees); }

void viewtranslate(Viewdir dir, double dist) {
  Viewstate& v = graphics::viewstate;
  // The pan is already in window units and is subtracted from the projected position, so "up"
  // lowers pan[1] to raise the picture. The centre and the depth request stay untouched until the
  // pan is converted.
  if (v.panflag != 0) {
    switch (dir) {
      case Viewdir::up: v.pan[1] -= dist; break;
      case Viewdir::down: v.pan[1] += dist; break;
      case Viewdir::left: v.pan[0] += dist; break;
      case Viewdir::right: v.pan[0] -= dist; break;
    }
    return;
  }
  const double s = over(shiftfactor() * dist, v.scale * v.zoom);
  const bool vertical = dir == Viewdir::up || dir == Viewdir::down;
  const double d[3] = {vertical ? 0.0 : s, vertical ? s : 0.0, 0.0};
  double o[3];
  adjtransform(v.rot, v.axscale, d, o);
  // Moving the centre one way shifts the picture the other way, hence the minus sign for up and
  // right.
  const double sign = dir == Viewdir::up || dir == Viewdir::right ? -1.0 : 1.0;
  for (int k = 0; k < 3; ++k) v.centre[k] += sign * o[k];
  v.depthpend = 1;
}

void viewfix() {
  Viewstate& v = graphics::viewstate;
  // Must come before the centre is copied to fixcen: the pan is folded into the centre first, and
  // clearing it below would otherwise lose that shift.
  if (v.panflag == 1) panconvert();
  for (int k = 0; k < 9; ++k) v.refrot[k] = v.rot[k];
  for (int k = 0; k < 3; ++k) v.fixcen[k] = v.centre[k];
  v.panflag = 1;
  v.pan[0] = 0.0;
  v.pan[1] = 0.0;
}

void viewunfix() {
  Viewstate& v = graphics::viewstate;
  // Without this test a free view would have its centre overwritten by the old fixcen plus a stale
  // pan.
  if (v.panflag != 1) return;
  panconvert();
  v.panflag = 0;
}

bool perspok(double a) {
  if (viewstate.orthoproj) {
    putmsgtext(" warning - angle of perspective ignored and has no effect on orthographic "
               "projection");
    return false;
  }
  // 180 itself is excluded because the projection uses the tangent of half the angle, which has no
  // finite value at 90 degrees.
  if (a < 0.0 || a >= 180.0) {
    putmsgtext(" error - angle of perspective " + fmtpe(a, 12, 5) +
               (a < 0.0 ? " must be non-negative" : " must be less than 180"));
    return false;
  }
  return true;
}

bool axscaleok(double f) {
  // Written as a positive test so that NaN is refused along with zero and negative factors.
  if (f > 0.0) return true;
  putmsgtext(" error - scale factor " + fmtpe(f, 12, 5) + " must be positive");
  return false;
}

void viewrestorefixed() {
  // The view stays fixed, since panflag is not changed. The effective matrix and offsets follow
  // only at the next viewrefresh.
  Viewstate& v = graphics::viewstate;
  v.pan[0] = 0.0;
  v.pan[1] = 0.0;
  for (int k = 0; k < 9; ++k) v.rot[k] = v.refrot[k];
  for (int k = 0; k < 3; ++k) v.centre[k] = v.fixcen[k];
}

void compviewrotate(hxint axis, double degrees) { rotview(graphics::compview.rot, axis, degrees); }

void compviewtranslate(Viewdir dir, double dist) {
  Compview& c = graphics::compview;
  const bool vertical = dir == Viewdir::up || dir == Viewdir::down;
  const double f = 1.0 + 2.0 * 1.5 * std::tan(c.angle / 2.0);
  // The axis scale of the direction is divided out here, which is why adjtransform is given unit
  // scales below. Unlike the physical view, no depth re-centring is requested.
  const double s = over(f * dist, c.scale * c.zoom * c.ascale[vertical ? 1 : 0]);
  const double d[3] = {vertical ? 0.0 : s, vertical ? s : 0.0, 0.0};
  const double unit[3] = {1.0, 1.0, 1.0};
  double o[3];
  adjtransform(c.rot, unit, d, o);
  const double sign = dir == Viewdir::up || dir == Viewdir::right ? -1.0 : 1.0;
  for (int k = 0; k < 3; ++k) c.centre[k] += sign * o[k];
}

void compviewzoomby(double f) { graphics::compview.zoom *= f; }

void setcompangle(double a) { graphics::compview.angle = a; }

void compviewrestore() {
  // Only the zoom and the orientation go back; the centre and the perspective angle keep their
  // values.
  Compview& c = graphics::compview;
  c.zoom = 1.0;
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) c.rot[k] = identity[k];
}

void fitrectangle(double xmin, double xmax, double ymin, double ymax) {
  const Viewstate& v = viewstate;
  const double z = v.zoom, w = v.scale;
  if (w == 0.0 || z == 0.0) return;
  // Undoes the parallel window mapping for the rectangle's middle: minus 0.5, over the zoom, plus
  // the offset. The offsets are those of the last viewrefresh, so they must still match the
  // picture the rectangle was drawn on; td keeps the depth of the present centre.
  const double c[3] = {(((xmin + xmax) / 2.0 - 0.5) / z + v.tx) / w,
                       (((ymin + ymax) / 2.0 - 0.5) / z + v.ty) / w, v.td / w};
  double o[3];
  adjtransform(v.rot, v.axscale, c, o);
  for (int k = 0; k < 3; ++k) setviewcentre(k, o[k]);
  const double g = 1.0 + 4.0 / 3.0 * depthset.cut * std::tan(v.angle / 2.0);
  const double side = std::max(xmax - xmin, ymax - ymin);
  // The threshold is the side at which 0.95 z / side reaches 100000, so a zero side never divides.
  // For z = 2 and a side of 0.5 the zoom is 3.8 times the perspective allowance g.
  setviewzoom(side > 0.95 * z * 1e-5 ? g * 0.95 * z / side : 100000.0);
}

void compfitrectangle(double xmin, double xmax, double ymin, double ymax) {
  Compview& v = graphics::compview;
  const double z = v.zoom, w = v.scale;
  if (w == 0.0 || z == 0.0) return;
  const double c[3] = {(((xmin + xmax) / 2.0 - 0.5) / z + v.tx) / w,
                       (((ymin + ymax) / 2.0 - 0.5) / z + v.ty) / w, v.td / w};
  const double unit[3] = {1.0, 1.0, 1.0};
  adjtransform(v.rot, unit, c, v.centre);
  // Same limit as in fitrectangle but without a perspective factor; z was read before the zoom is
  // replaced.
  const double side = std::max(xmax - xmin, ymax - ymin);
  v.zoom = side > 0.95 * z * 1e-5 ? 0.95 * z / side : 100000.0;
}

void flatfitrectangle(bool comp, double xmin, double xmax, double ymin, double ymax) {
  const double z = comp ? compview.zoom : viewstate.zoom;
  const double s = comp ? compview.scale : viewstate.scale;
  const double* a = comp ? compview.ascale : viewstate.axscale;
  const double t[2] = {comp ? compview.tx : viewstate.tx, comp ? compview.ty : viewstate.ty};
  if (z == 0.0 || s == 0.0 || a[0] == 0.0 || a[1] == 0.0) return;
  const double mid[2] = {(xmin + xmax) / 2.0, (ymin + ymax) / 2.0};
  double c[2];
  // Solves the flat mapping for the model coordinate. With z = 2, t = 0.5, a s = 0.1 and a middle
  // of 0.7 the centre is (0.1 + 0.5) / 0.1 = 6. The third centre component is left alone.
  for (int k = 0; k < 2; ++k) c[k] = ((mid[k] - 0.5) / z + t[k]) / (a[k] * s);
  const double side = std::max(xmax - xmin, ymax - ymin);
  const double zoom = side > 0.95 * z * 1e-5 ? 0.95 * z / side : 100000.0;
  if (comp) {
    Compview& v = graphics::compview;
    v.centre[0] = c[0];
    v.centre[1] = c[1];
    v.zoom = zoom;
  } else {
    setviewcentre(0, c[0]);
    setviewcentre(1, c[1]);
    setviewzoom(zoom);
  }
}

// The projection functions take their zoom as an argument, so a new value shows only when a caller
// passes the stored one on.
void viewzoomby(double f) { graphics::viewstate.zoom *= f; }

void setperspangle(double a) { graphics::viewstate.angle = a; }

void setaxscale(int axis, double value) {
  Viewstate& v = graphics::viewstate;
  double d[3], e[3];
  for (int k = 0; k < 3; ++k) {
    d[k] = v.scenemax[k] - v.scenemin[k];
    e[k] = d[k];
    // The box extents count as already stretched by the present factors, so the old factor is
    // divided out as the new one goes in. The factors must therefore be stored after this loop.
    if (axis < 0 || axis == k) e[k] = over(e[k] * value, v.axscale[k]);
  }
  const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (l > 0.0) {
    // The cut and slice offset grow with the diagonal. Extents 3, 4, 0 with the first factor going
    // from 1 to 2 become 6, 4, 0, so r = 7.21 / 5 = 1.44 and a cut of 1.5 becomes 2.16.
    const double r = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]) / l;
    setdepthcut(depthset.cut * r, depthset.sliceoff * r);
  }
  for (int k = 0; k < 3; ++k)
    if (axis < 0 || axis == k) v.axscale[k] = value;
}

void setviewcentre(int k, double value) {
  if (k >= 0 && k < 3) graphics::viewstate.centre[k] = value;
}

void viewmovecentre(const double d[3]) {
  // Adds to the present centre and, unlike viewtranslate, leaves the depth request to the caller
  // through setdepthpend.
  Viewstate& v = graphics::viewstate;
  double o[3];
  adjtransform(v.rot, v.axscale, d, o);
  for (int k = 0; k < 3; ++k) v.centre[k] += o[k];
}

void setdepthpend(hxint value) { graphics::viewstate.depthpend = value; }

void setviewrot(const double r[9]) {
  for (int k = 0; k < 9; ++k) graphics::viewstate.rot[k] = r[k];
}
void setfixview(hxint value) { graphics::viewstate.panflag = value; }
void setviewzoom(double z) { graphics::viewstate.zoom = z; }
// The array projections overwrite axscale with the scale they are given, so a value set here lasts
// only if callers pass it back.
void setaxscalevalue(int k, double value) {
  if (k >= 0 && k < 3) graphics::viewstate.axscale[k] = value;
}
void setfixcentre(int k, double value) {
  if (k >= 0 && k < 3) graphics::viewstate.fixcen[k] = value;
}
void setviewpan(double px, double py) {
  graphics::viewstate.pan[0] = px;
  graphics::viewstate.pan[1] = py;
}
void setviewscale(double s) { graphics::viewstate.scale = s; }

}  // namespace hx
