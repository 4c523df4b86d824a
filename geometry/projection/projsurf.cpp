// Projection of a point onto one surface: see projsurf.h.
#include "geometry/projection/projsurf.h"

#include <cmath>
#include <map>
#include <string>

#include "core/linsolve.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/iges/igesfirst.h"
#include "geometry/projection/closest.h"
#include "geometry/projection/projkernels.h"
#include "geometry/projection/refine.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/profrev.h"
#include "geometry/surfaces/srfblocks.h"
#include "input/message.h"

namespace hx {

namespace {

// The member of a composite that won its last projection, by the
// composite's member list (its offset in array 78): tried first next time.
std::map<hxint, hxint> winners;

Vec3 vec(const double* p, int k) { return {p[k - 1], p[k], p[k + 1]}; }

// The 2D curve of a type-3 or type-4 surface, when it has at least 2 points.
bool curveof(double v, Polyline2& c) {
  const Crv2dref r = crv2dref(srfint(v));
  if (r.count < 2) return false;
  c.pts = Realarr(wordptr(wabase(wa::c2ddef) + r.pos - 1));
  c.n = r.count;
  return true;
}

// The failure messages, under the counter rule; i = -1 counts without printing.
struct Warn {
  Projnode node;
  hxint& nwarn;
  bool allowed() {
    if (nwarn >= 10) return false;
    ++nwarn;
    return true;
  }
  std::string nodetext() const {
    return "(" + fmti(node.i, 5) + "," + fmti(node.j, 5) + "," + fmti(node.k, 5) + ")";
  }
  // A message with a point form and a node form.
  void twoforms(std::string_view pointform, std::string_view head, std::string_view tail) {
    if (!allowed() || node.i == -1) return;
    putmsgtext(node.i == 0 ? std::string(pointform) : std::string(head) + nodetext() + std::string(tail));
  }
  void always(const std::string& text) {
    if (allowed()) putmsgtext(text);
  }
  void sphere() {
    twoforms(" warning - point at center of sphere not projected", " warning - node ",
             " at center of sphere not projected");
  }
  void cylinder() {
    twoforms(" warning - point on axis of cylinder not projected", " warning - node ",
             " on axis of cylinder not projected");
  }
  void spheroid() {
    twoforms(" warning - cannot project point onto ellipse", " warning - cannot project node ",
             " onto ellipse");
  }
  void torus() {
    twoforms(" warning - cannot project point onto torus", " warning - cannot project node ",
             " onto torus");
  }
  void axis() {
    if (allowed() && node.i != -1)
      putmsgtext(" warning - can not project node " + nodetext() + " - on the axis of rotation");
  }
  void curve(double v) {
    always(" warning - 2D curve definition " + fmti(srfint(v), 8) + " does not exist");
  }
};

// Which message a failure would give.
enum class Why { none, sphere, cylinder, spheroid, torus, axis, curve };

// Whether the exact refinement runs: an accuracy level of 2 or more, and
// no IGES binary file of a version before 2.2.0.
bool refining() {
  const hxint v = igesbver();
  return geomset().acclevel >= 2.0 && !(v >= 1 && v <= 4);
}
double refinetol() { return 1e-6 / geomset().acclevel; }
hxint refineiter() { return static_cast<hxint>(20.0 * accbudget()); }

// The placement of a block (origin and matrix by rows, global = M local +
// O) and its inverse; false when the matrix is singular.
struct Place {
  Vec3 o;
  double m[9] = {};
  double inv[9] = {};
  Vec3 local(Vec3 p) const {
    const Vec3 d = p - o;
    return {inv[0] * d.x + inv[1] * d.y + inv[2] * d.z, inv[3] * d.x + inv[4] * d.y + inv[5] * d.z,
            inv[6] * d.x + inv[7] * d.y + inv[8] * d.z};
  }
  Vec3 dir(Vec3 v) const {
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
  }
  Vec3 global(Vec3 v) const { return dir(v) + o; }
};
bool placeof(hxint pos, hxint w, Place& pl) {
  pl.o = {blkreal(pos, w), blkreal(pos, w + 1), blkreal(pos, w + 2)};
  for (int k = 0; k < 9; ++k) pl.m[k] = blkreal(pos, w + 3 + k);
  // By rows: the inverse of the transpose is the transpose of the inverse.
  return inv3x3(pl.m, pl.inv) == 0;
}

// The start parameters of the refinement from lastcell: t pairs with the
// grid's first direction, s with its second.
void startparams(hxint pos, hxint w, hxint ni, hxint nj, double& us, double& vs) {
  const hxint c = std::min(std::max<hxint>(lastcell.col, 0), ni - 2);
  const hxint r = std::min(std::max<hxint>(lastcell.row, 0), nj - 2);
  auto u = [&](hxint k) { return blkreal(pos, w + k - 1); };
  us = (1.0 - lastcell.t) * u(c + 1) + lastcell.t * u(c + 2);
  vs = (1.0 - lastcell.s) * u(ni + r + 1) + lastcell.s * u(ni + r + 2);
}

// The IGES table entry of a surface made from an IGES entity.
hxint igesentry(hxint n) {
  if (n < 1 || n > nsurf) return 0;
  const hxint b = srfentryword(n, srfword::igesbase);
  return b > 0 ? b : srfentryword(n, srfword::igesentry);
}

// The pole class of the grid (1 first row, 2 last row, 4 first column, 8 last
// column) as the refinement's edges (1 u = 0, 2 u = 1, 4 v = 0, 8 v = 1).
hxint edgesofclass(hxint cls) {
  return ((cls & 4) ? 1 : 0) | ((cls & 8) ? 2 : 0) | ((cls & 1) ? 4 : 0) | ((cls & 2) ? 8 : 0);
}

enum class Refiner { nurbs, iges, spline, hermite };

// Refinement R1 / R3 of a coarse grid answer: in the frame of the block's
// placement, from the parameters of lastcell. The coarse answer stands when
// the placement or the refinement fails.
void refinegrid(Refiner how, hxint n, hxint t, const Vec3 p0, Vec3& pt, Vec3& nrm, hxint& st,
                hxint cls, const double* par) {
  const hxint pos = srfentryword(n, srfword::offset);
  if (pos < 0) return;
  Place pl;
  if (!placeof(pos, gridw::xform, pl)) return;
  const Gridsizes g = gridsizesof(pos);
  if (g.ni < 2 || g.nj < 2) return;
  double u = 0.0, v = 0.0;
  startparams(pos, gridparamw(pos, t), g.ni, g.nj, u, v);
  Vec3 q = pl.local(p0), nn;
  hxint rs = 1;
  switch (how) {
    case Refiner::nurbs: rs = nurbsrefine(igesentry(n), u, v, q, nn, refinetol(), refineiter(), 0.0); break;
    case Refiner::iges:
      rs = igesrefine(igesentry(n), u, v, q, nn, refinetol(), refineiter(), 0.0, 0);
      break;
    case Refiner::spline: {
      Nurbsdef def;
      double off = 0.0;
      if (!nurbsdefof(blkcount(pos, gridw::own28), def, off)) return;
      rs = splrefine(def, u, v, q, nn, refinetol(), refineiter(), off);
      break;
    }
    case Refiner::hermite: {
      const Hermdata h{blkcount(pos, gridw::own28)};
      if (h.first < 1) return;
      rs = hermrefine(h, u, v, q, nn, refinetol(), refineiter(), edgesofclass(cls), par[19]);
      break;
    }
  }
  if (rs != 0) return;
  pt = pl.global(q);
  nrm = unit(pl.dir(nn));
  st = 0;
}

// A grid, facet, trimmed or pole surface (P4 its own number) with its
// refinement; bound is the distance bound of the closest-point search.
hxint tabulated(Vec3& pt, Vec3& nrm, hxint t, const double* p, double bound, bool& refined) {
  const hxint n = srfint(p[3]);
  const Vec3 p0 = pt;
  Vec3 q = pt;
  hxint st = 1;
  auto grid = [&](hxint cls) {
    return cls == 0 ? surfclosest(q, n, nrm, bound) : poleclosest(q, n, nrm, bound, cls);
  };
  auto withr1 = [&](Refiner how, hxint cls) {
    st = grid(cls);
    if (st == 1) return st;
    pt = q;
    if (refining()) refinegrid(how, n, t, p0, pt, nrm, st, cls, p), refined = true;
    return st;
  };
  switch (t) {
    case 2: case 7: case 13: case 17: case 21: case 22: case 25: case 26: case 70:
      st = surfclosest(q, n, nrm, bound);
      if (st != 1) pt = q;
      return st;
    case 16: return withr1(Refiner::nurbs, 0);
    case 18: return withr1(Refiner::iges, 0);
    case 29: return withr1(Refiner::spline, 0);
    case 24: case 61:
      st = polyclosest(q, n, nrm, bound);
      if (st != 1) pt = q;
      return st;
    case 62: {
      double d = bound;
      st = maskclosest(q, n, nrm, d);
      if (st != 1) pt = q;
      return st;
    }
    case 15: case 27: case 28: {
      double d = bound;
      st = maskclosest(q, n, nrm, d);
      if (st == 1) return st;
      pt = q;
      // A trimmed plane is exact already; the others refine onto their
      // surface.
      if (st != 0 || t == 15 || !refining()) return st;
      // The cell of the answer in the whole grid, for the start parameters.
      const hxint pos = srfentryword(n, srfword::offset);
      Place pl;
      if (pos < 0 || !placeof(pos, maskw::place, pl)) return st;
      Vec3 qq = pt, nn;
      double dd = bigreal;
      if (maskgridclosest(qq, n, nn, dd, false) == 1) return st;
      const Masksizes ms = masksizesof(pos);
      double u = 0.0, v = 0.0;
      startparams(pos, blkcount(pos, maskw::params) + 1, ms.ni, ms.nj, u, v);
      Vec3 loc = pl.local(p0), ln;
      const hxint rs = t == 27 ? nurbsrefine(igesentry(n), u, v, loc, ln, refinetol(), refineiter(), 0.0)
                               : igesrefine(igesentry(n), u, v, loc, ln, refinetol(), refineiter(), 0.0, 0);
      refined = true;
      if (rs == 0) pt = pl.global(loc), nrm = unit(pl.dir(ln)), st = 0;
      return st;
    }
    case 71: {
      st = surfclosest(q, n, nrm, bound);
      if (st == 1) return st;
      pt = q;
      if (geomset().acclevel >= 2.0) refinegrid(Refiner::hermite, n, t, p0, pt, nrm, st, 0, p), refined = true;
      return st;
    }
    default: break;
  }
  if (t >= 30 && t <= 44) return withr1(Refiner::nurbs, t - 29);
  if (t >= 45 && t <= 59) return withr1(Refiner::iges, t - 44);
  if (t >= 87 && t <= 101) return withr1(Refiner::spline, t - 86);
  if (t >= 72 && t <= 86) {
    st = poleclosest(q, n, nrm, bound, t - 71);
    if (st == 1) return st;
    pt = q;
    if (geomset().acclevel >= 2.0) refinegrid(Refiner::hermite, n, t, p0, pt, nrm, st, t - 71, p), refined = true;
    return st;
  }
  return 1;
}

// The surface of revolution of a 2D curve (type 3).
hxint revolved(Vec3& pt, Vec3& nrm, const double* p, Why& why) {
  Polyline2 c;
  if (!curveof(p[6], c)) {
    why = Why::curve;
    return projfailed;
  }
  const Vec3 a = vec(p, 4);
  Vec3 q = pt;
  Profhit hit;
  const hxint st = revproject(q, a, c.pts, c.n, nrm, hit.side, hit.seg, hit.t);
  if (st == 1) {
    why = Why::axis;
    return st;
  }
  if (geomset().acclevel < 2.0 || st != 0) {
    pt = q;
    return st;
  }
  // The segment that holds the polyline interval, and the interval in it.
  const hxint crv = srfint(p[6]);
  const hxint nseg = crv2dnseg(crv);
  hxint sum = 0, k = 0, j = 0;
  for (hxint s = 1; s <= nseg; ++s) {
    const hxint np = crv2dseg(crv, s).npts;
    const hxint prev = sum;
    sum += s == 1 ? np : np - 1;
    if (sum > hit.seg) {
      k = s;
      j = hit.seg - prev + (s == 1 ? 0 : 1);
      break;
    }
  }
  const Crv2dseg sg = crv2dseg(crv, k);
  if (k == 0 || j < 1 || j >= sg.npts) {
    pt = q;
    return st;
  }
  auto sp = [&](hxint i) {
    i = std::min(std::max<hxint>(i, 1), sg.npts);
    return wareal(wa::c2dptr, sg.paramoff + i);
  };
  const double t = hit.t;
  double s0 = (1.0 - t) * sp(j) + t * sp(j + 1), slo = sp(j), shi = sp(j + 1);
  if (t == 0.0) slo = sp(j - 1), shi = sp(j + 1);
  else if (t == 1.0) slo = sp(j), shi = sp(j + 2);
  if (j == 1 && t == 0.0) s0 = 0.999 * s0 + 0.001 * sp(j + 1), slo = sp(j), shi = sp(j + 1);
  if (j == sg.npts - 1 && t == 1.0) {
    const double old = s0;
    s0 = 0.999 * s0 + 0.001 * sp(j);
    slo = sp(j), shi = old;
  }
  Vec3 e = pt;
  Vec3 en = nrm;
  (void)profrevexact(e, slo, s0, shi, hit.side, j, crv, k, a, en);
  pt = e;
  nrm = en;
  return st;
}

// The dispatch of one surface that is no composite, without messages:
// status and, for a failure, which message it would give.
hxint single(Vec3& pt, Vec3& nrm, hxint t, const double* p, Why& why, double bound, bool& refined) {
  why = Why::none;
  refined = false;
  hxint st = projok;
  switch (t) {
    case stype::parab:
      parabrev(pt, vec(p, 4), p[6], p[7], p[8], nrm);
      return projok;
    case stype::rev2d:
      return revolved(pt, nrm, p, why);
    case stype::cyl2d: {
      Polyline2 c;
      if (!curveof(p[12], c)) {
        why = Why::curve;
        return projfailed;
      }
      double m[9];
      for (int k = 0; k < 9; ++k) m[k] = p[3 + k];
      return extrudeproj(pt, m, c, nrm);
    }
    case stype::sphere:
      st = sphereproj(pt, p[3], nrm);
      if (st != projok) why = Why::sphere;
      return st;
    case stype::ellipsoid:
      st = spheroidproj(pt, vec(p, 4), p[7], p[6], nrm);
      if (st != projok) why = Why::spheroid;
      return st;
    case stype::plane:
      planeproj(pt, vec(p, 4), nrm);
      return projok;
    case stype::cylinder:
      st = cylproj(pt, vec(p, 4), p[6], nrm);
      if (st != projok) why = Why::cylinder;
      return st;
    case stype::cone:
      coneproj(pt, vec(p, 4), p[7], nrm);
      return projok;
    case stype::torus:
      st = torusproj(pt, vec(p, 4), p[6], p[7], p[8], nrm);
      if (st != projok) why = Why::torus;
      return st;
    case stype::iplane:
    case stype::igesplane:
      return iplaneproj(pt, p[3], p[4], p[5], p[6], nrm);
    case 64:
      return partfaceproj(srfint(p[3]), srfint(p[4]), srfint(p[5]), srfint(p[6]), srfint(p[7]),
                          srfint(p[8]), pt, nrm);
    default:
      if (t >= 1 && t <= stype::maxcode) return tabulated(pt, nrm, t, p, bound, refined);
      // Codes without a handler project nothing.
      return projfailed;
  }
}

void message(Warn& w, Why why, const double* p, hxint t) {
  switch (why) {
    case Why::none: break;
    case Why::sphere: w.sphere(); break;
    case Why::cylinder: w.cylinder(); break;
    case Why::spheroid: w.spheroid(); break;
    case Why::torus: w.torus(); break;
    case Why::axis: w.axis(); break;
    case Why::curve: w.curve(t == stype::rev2d ? p[6] : p[12]); break;
  }
}

// The composite surface: every member is projected and the nearest result
// wins, its distance bounding the searches of the members after it. The
// last winner is tried first; the member list stays as it was given.
hxint composite(Vec3& pt, Vec3& nrm, const double* p, Warn& w) {
  const hxint d = srfint(p[3]);
  const hxint count = srfint(p[4]);
  if (count <= 0) {
    w.always(" warning - projection onto null composite surface");
    return projfailed;
  }
  double best = bigreal, bound = bigreal;
  Vec3 bestpt, bestn;
  hxint istat = projok;
  hxint chosen = 0;
  hxint beststat = projok;
  hxint lasttype = 0;
  Why lastwhy = Why::none;
  double lastp[srfparmwords] = {};
  const hxint len78 = walen(wa::compsurf);
  const auto hint = winners.find(d);
  const hxint first = hint != winners.end() && hint->second >= 1 && hint->second <= count ? hint->second : 0;
  for (hxint k = 0; k <= count; ++k) {
    // The last winner first, then the list in order without it.
    const hxint m = k == 0 ? first : k;
    if (m == 0 || (k > 0 && m == first)) continue;
    const hxint s = d + m >= 1 && d + m <= len78 ? waint(wa::compsurf, d + m) : 0;
    const Srfentry e = srfentryof(s);
    Vec3 q = pt - e.origin();
    Vec3 qn;
    Why why = Why::none;
    bool refined = false;
    hxint st = projfailed;
    // A member redefined as a composite after this list was made, or one on
    // the part's own mesh, has no projection as a member.
    if (e.type != stype::composite && e.type != 64) {
      st = single(q, qn, e.type, e.p, why, bound, refined);
      if (why == Why::curve) st = projnocurve;
    }
    istat = st;
    lasttype = e.type;
    lastwhy = why;
    for (hxint j = 0; j < srfparmwords; ++j) lastp[j] = e.p[j];
    if (st == projfailed || st == projnocurve) continue;
    if (e.type == 16 && refined && st != 0) continue;
    const Vec3 r = q + e.origin();
    const double d2 = norm2(pt - r);
    if (d2 < best) {
      best = d2;
      bestpt = r;
      bestn = qn;
      beststat = st;
      chosen = m;
      bound = std::sqrt(d2);
    }
  }
  if (chosen == 0) {
    // Nothing projected: the point stays where it is.
    if (istat != projok && (lasttype == 3 || lasttype == 4 || lasttype == 5 || lasttype == 6 ||
                            lasttype == 11 || lasttype == 14))
      message(w, lastwhy, lastp, lasttype);
    return istat;
  }
  pt = bestpt;
  nrm = bestn;
  winners[d] = chosen;
  return beststat;
}

}  // namespace

hxint revproject(Vec3& p, Vec3 axis, Realarr pts, hxint count, Vec3& normal, hxint& side, hxint& seg,
                 double& t) {
  if (count < 2) return projfailed;
  Polyline2 c;
  c.pts = pts;
  c.n = count;
  Profhit hit;
  const hxint st = profrevpoly(p, axis, c, normal, hit);
  if (st <= 0) side = hit.side, seg = hit.seg, t = hit.t;
  return st;
}

hxint projsurf(Vec3& pt, Vec3& normal, hxint itype, Projnode node, const double* p, hxint& nwarn) {
  Warn w{node, nwarn};
  if (itype == stype::composite) return composite(pt, normal, p, w);
  Why why = Why::none;
  bool refined = false;
  const hxint st = single(pt, normal, itype, p, why, bigreal, refined);
  if (st != projok) message(w, why, p, itype);
  return st;
}

hxint projentry(Vec3& pt, Vec3& normal, const Srfentry& e, Projnode node, hxint& nwarn) {
  const Vec3 o = e.origin();
  Vec3 q = pt - o;
  const hxint st = projsurf(q, normal, e.type, node, e.p, nwarn);
  if (st <= 0) pt = q + o;
  return st;
}

void closestcacheclear(hxint) { srftouch(); }

void projsurfreset() { winners.clear(); }

}  // namespace hx
