// The volume definitions of "vd" and the inside test of a volume of
// revolution: see volumes.h.
#include "analysis/features/volumes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "core/linsolve.h"
#include "core/textfmt.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"

namespace hx {

namespace {

// Squared axis lengths at or below this are refused.
constexpr double axismin = 3.16e-18;

// The words of volume n: setting one, reading one back.
struct Volume {
  hxint n;
  void put(hxint w, double v) const { wasetreal(wa::volreal, vdw::words * (n - 1) + w, v); }
  double get(hxint w) const { return wareal(wa::volreal, vdw::words * (n - 1) + w); }
  // One value for each prompt into words w, w + 1 ..., each stored as soon
  // as it is read; false when the input ended or the command was abandoned.
  bool read(hxint w, std::initializer_list<std::string_view> prompts) const {
    for (const std::string_view p : prompts) {
      double v = 0.0;
      if (!readrealval(p, v)) return false;
      put(w++, v);
    }
    return true;
  }
  // Words w and w + 1 in order, the smaller first.
  void order(hxint w) const {
    const double a = get(w), b = get(w + 1);
    if (a > b) put(w, b), put(w + 1, a);
  }
};


// The centre, or a point of the axis, into words 1-3.
bool centre(const Volume& v) { return v.read(vdw::centre, {" x-center:", " y-center:", " z-center:"}); }

// The axis of words 4-6, read and made unit length; false (after the error
// of the kind when it has no length) when the command ends.
bool unitaxis(const Volume& v, std::string_view zero) {
  if (!v.read(vdw::axis, {" x-component:", " y-component:", " z-component:"})) return false;
  double len2 = 0.0;
  for (hxint d = 0; d < 3; ++d) len2 += v.get(vdw::axis + d) * v.get(vdw::axis + d);
  if (!(len2 > axismin)) {
    inputerrtext(zero);
    return false;
  }
  const double len = std::sqrt(len2);
  for (hxint d = 0; d < 3; ++d) v.put(vdw::axis + d, v.get(vdw::axis + d) / len);
  return true;
}

// A cylinder's radius into word 7; false when the command ends.
bool cylradius(const Volume& v) {
  if (!v.read(vdw::cylradius, {" radius:"})) return false;
  if (!(v.get(vdw::cylradius) > 0.0)) {
    inputerrtext(" error - cylindrical radius must be positive");
    return false;
  }
  return true;
}

// Whether 2D curve k is defined: its description names a first point.
bool curvedefined(hxint k) {
  return k <= ncrv2d && walen(wa::c2d130) >= lddesc::words * k && lddescword(k, lddesc::first) > 0;
}

void readrevolution(const Volume& v) {
  if (!centre(v) || !unitaxis(v, " error - axis of rotation is zero")) return;
  double r = 0.0;
  hxint k = 0;
  if (readreal(" 2D curve number:", r, k) != Status::ok) return;
  v.put(vdw::curve, r);
  if (k <= 0) return inputerrtext(" error - line number must be positive");
  // Not an input error: the definition stands, its curve may come later.
  if (!curvedefined(k)) putmsgtext(" warning - line number " + fmti(k, 8) + "is not defined");
}

void readnearsurface(const Volume& v) {
  for (hxint d = 0; d < 3; ++d) v.put(vdw::centre + d, 0.0);
  hxint s = 0;
  if (readsurface(" surface name/number:", s) != Status::ok) return;
  v.put(vdw::surf, static_cast<double>(s));
  if (s <= 0) return inputerrtext(" error - surface definition number be positive");
  if (s > nsurf || srftype(s) <= 0) putmsgtext(" warning - surface number " + fmti(s, 8) + " is not defined (sd)");
  if (!v.read(vdw::distance, {" distance from surface:"})) return;
  if (v.get(vdw::distance) < 0.0) inputerrtext(" error - tolerance must be non-negative");
}

// The six bounds of a box, each pair in order; false when the command ends.
bool bounds(const Volume& v) {
  if (!v.read(vdw::centre, {" minimum x-coordinate:", " minimum y-coordinate:", " minimum z-coordinate:",
                            " maximum x-coordinate:", " maximum y-coordinate:", " maximum z-coordinate:"}))
    return false;
  for (hxint d = 0; d < 3; ++d) {
    const double lo = v.get(vdw::centre + d), hi = v.get(vdw::boxmax + d);
    if (lo > hi) v.put(vdw::centre + d, hi), v.put(vdw::boxmax + d, lo);
  }
  return true;
}

void settype(hxint n, hxint code) { wasetint(wa::volint, n, code); }

void readbox(const Volume& v) {
  if (!bounds(v)) return;
  char w[8];
  if (readword(" option or ; :", w) != Status::ok) return;
  if (wordis(w, "adaptive")) {
    settype(v.n, vdkind::adaptive);
    if (!v.read(vdw::material, {" material number:"})) return;
    if (v.get(vdw::material) < 0.0) return inputerrtext(" error - material number must be non-negative");
    if (!v.read(vdw::level, {" level of refinement:"})) return;
    if (!(v.get(vdw::level) >= 1.0)) return inputerrtext(" error - level must be positive");
    if (readword(" end with ; :", w) != Status::ok) return;
  } else if (wordis(w, "coarsen")) {
    settype(v.n, vdkind::coarsen);
    if (!v.read(vdw::inside, {" outside or inside (0 or 1):"})) return;
    if (v.get(vdw::inside) != 0.0 && v.get(vdw::inside) != 1.0)
      return inputerrtext(" error - illegal coarsen flag");
    if (readword(" end with ; :", w) != Status::ok) return;
  }
  if (!wordis(w, ";")) inputerrtext(" error - illegal box option");
}

void readsphbox(const Volume& v) {
  if (!bounds(v)) return;
  char w[8];
  if (readword(" option or ; :", w) != Status::ok || wordis(w, ";")) return;
  if (wordis(w, "motion")) {
    if (!v.read(vdw::motion, {" x-component:", " y-component:", " z-component:", " load curve number:",
                              " type of motion:"}))
      return;
    if (readword(" option or ; :", w) != Status::ok || wordis(w, ";")) return;
  }
  inputerrtext(" error - illegal box option");
}

void readellipsoid(const Volume& v) {
  if (!centre(v) ||
      !v.read(vdw::radii, {" first radius:", " second radius:", " third radius:"}))
    return;
  for (hxint d = 0; d < 3; ++d) v.put(vdw::shift + d, 0.0);
  double m[9], t[3], normrec[5];
  hxint k = 1;
  readxform(m, t, k, normrec);
  if (k < 1) return;
  for (hxint d = 0; d < 3; ++d) v.put(vdw::shift + d, t[d]);
  double inv[9];
  if (inv3x3(m, inv) != 0) return inputerrtext(" error - illegal transformation");
  for (hxint q = 0; q < 9; ++q) v.put(vdw::inverse + q, inv[q]);
}

}  // namespace

void vdcmd(hxint n) {
  if (n < 1 || walen(wa::volint) < n || walen(wa::volreal) < vdw::words * n) return;
  char w[8];
  if (readword(" volume type :", w) != Status::ok) return;
  using namespace vdkind;
  static constexpr Wordcode<hxint> kinds[] = {
      {"sp", sphere},     {"csp", -sphere},    {"cy", cylinder},  {"ccy", -cylinder}, {"cr", revolved},
      {"ccr", -revolved}, {"cyf", fincyl},     {"ccyf", -fincyl}, {"sd", surface},    {"csd", -surface},
      {"nsd", normal},    {"cnsd", -normal},   {"box", box},      {"cbox", -box},     {"sphbox", sphbox},
      {"el", ellipsoid},  {"cel", -ellipsoid}};
  const hxint code = wordcode(w, kinds);
  if (code == 0) return inputerrtext(" error - illegal volume type");
  settype(n, code);
  const Volume v{n};
  switch (code < 0 ? -code : code) {
    case sphere:
      if (!centre(v) || !v.read(vdw::radius, {" radius:"})) return;
      if (!(v.get(vdw::radius) > 0.0)) inputerrtext(" error - spherical radius must be positive");
      return;
    case cylinder:
      if (centre(v) && unitaxis(v, " error - cylindrical axis has no magnitude"))
        (void)cylradius(v);
      return;
    case revolved: return readrevolution(v);
    case fincyl:
      if (!centre(v) || !unitaxis(v, " error - extrusion axis is zero") ||
          !cylradius(v) || !v.read(vdw::zmin, {" minimum local z-coordinate:", " maximum local z-coordinate:"}))
        return;
      return v.order(vdw::zmin);
    case surface:
    case normal: return readnearsurface(v);
    case box: return readbox(v);
    case sphbox: return readsphbox(v);
    default: return readellipsoid(v);
  }
}

int vdrevolve(double x, double y, double z, const double q[3], const double a[3], Realarr pts, hxint m) {
  if (m < 1) return 0;
  double umin = pts(1), umax = umin, vmin = pts(2), vmax = vmin;
  for (hxint k = 2; k <= m; ++k) {
    umin = std::min(umin, pts(2 * k - 1)), umax = std::max(umax, pts(2 * k - 1));
    vmin = std::min(vmin, pts(2 * k)), vmax = std::max(vmax, pts(2 * k));
  }
  const double d2 = (umax - umin) * (umax - umin) + (vmax - vmin) * (vmax - vmin);
  if (!(d2 > 0.0)) return 0;
  const Vec3 axis{a[0], a[1], a[2]}, p{x - q[0], y - q[1], z - q[2]};
  Vec3 onto = p, nrm{};
  hxint side = 0, seg = 0;
  double t = 0.0;
  if (revproject(onto, axis, pts, m, nrm, side, seg, t) > 0) return 0;
  if (norm2(p - onto) <= d2 * 1e-10) return 1;
  const double w = dot(p, axis), r2 = norm2(p - w * axis);
  const double rho = r2 > 0.0 ? std::sqrt(r2) : 0.0;
  // The unit vector from (rho, w) to point k, left as it is when zero.
  auto towards = [&](hxint k, double& ux, double& uy) {
    ux = pts(2 * k - 1) - rho, uy = pts(2 * k) - w;
    const double l2 = ux * ux + uy * uy;
    if (l2 > 0.0) {
      const double l = std::sqrt(l2);
      ux /= l, uy /= l;
    }
  };
  double sum = 0.0;
  hxint prev = m;
  for (hxint k = 1; k <= m; ++k) {
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
    towards(k, ax, ay);
    towards(prev, bx, by);
    const double theta = std::acos(std::min(1.0, std::max(-1.0, ax * bx + ay * by)));
    sum += bx * ay > ax * by ? -theta : theta;
    prev = k;
  }
  return std::fabs(sum) > 1.0 ? 1 : 0;
}

}  // namespace hx
