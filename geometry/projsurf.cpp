// Projection of a point onto one surface: see projsurf.h.
#include "geometry/projsurf.h"

#include <string>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves2d.h"
#include "geometry/projkernels.h"
#include "input/message.h"

namespace hx {

namespace {

Closestcache cache;
// The surface kinds without a projection yet that were reported.
bool reported[stype::maxcode + 1] = {};

Vec3 vec(const double* p, int k) { return {p[k - 1], p[k], p[k + 1]}; }

// The kinds whose surfaces would come from constructors not built yet: the
// tabulated, facet, patch, IGES, NURBS, spline and hermite surfaces and the
// surface on the part's mesh.
bool notbuilt(hxint t) {
  switch (t) {
    case 2: case 7: case 13: case 15: case 16: case 17: case 18: case 21: case 22: case 24:
    case 25: case 26: case 27: case 28: case 29: case 61: case 62: case 64: case 70:
      return true;
    default:
      return (t >= 30 && t <= 59) || (t >= 71 && t <= 101);
  }
}

// A 2D curve of fewer than 2 points (types 3 and 4).
bool nocurve(double v) { return crv2dref(srfint(v)).count < 2; }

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

// A kind without a projection yet: reported once in the run.
void unbuilt(hxint t) {
  if (reported[t]) return;
  reported[t] = true;
  putmsgtext(" warning - points cannot be projected onto surfaces of type " + fmti(t, 3) +
             " yet");
}

// The dispatch of one surface that is no composite, without messages:
// status and, for a failure, which message it would give.
enum class Why { none, sphere, cylinder, spheroid, torus, curve };

hxint single(Vec3& pt, Vec3& nrm, hxint t, const double* p, Why& why) {
  why = Why::none;
  hxint st = projok;
  switch (t) {
    case stype::parab:
      parabrev(pt, vec(p, 4), p[6], p[7], p[8], nrm);
      return projok;
    case stype::rev2d:
      if (nocurve(p[6])) {
        why = Why::curve;
        return projfailed;
      }
      unbuilt(t);
      return projfailed;
    case stype::cyl2d:
      if (nocurve(p[12])) {
        why = Why::curve;
        return projfailed;
      }
      unbuilt(t);
      return projfailed;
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
    default:
      if (t >= 1 && t <= stype::maxcode && notbuilt(t)) unbuilt(t);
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
    case Why::curve: w.curve(t == stype::rev2d ? p[6] : p[12]); break;
  }
}

// The composite surface: every member is projected and the nearest result
// wins; the winner moves to the front of the member list, so that the next
// projection tries it first.
hxint composite(Vec3& pt, Vec3& nrm, const double* p, Warn& w) {
  const hxint d = srfint(p[3]);
  const hxint count = srfint(p[4]);
  if (count <= 0) {
    w.always(" warning - projection onto null composite surface");
    return projfailed;
  }
  double best = bigreal;
  Vec3 bestpt, bestn;
  hxint istat = projok;
  hxint chosen = 0;
  hxint beststat = projok;
  hxint lasttype = 0;
  Why lastwhy = Why::none;
  double lastp[srfparmwords] = {};
  const hxint len78 = walen(wa::compsurf);
  for (hxint m = 1; m <= count; ++m) {
    const hxint s = d + m >= 1 && d + m <= len78 ? waint(wa::compsurf, d + m) : 0;
    const Srfentry e = srfentryof(s);
    Vec3 q = pt - e.origin();
    Vec3 qn;
    Why why = Why::none;
    hxint st = projfailed;
    if (e.type == stype::composite) {
      // A member redefined as a composite after this list was made.
      st = projfailed;
    } else {
      st = single(q, qn, e.type, e.p, why);
      if (why == Why::curve) st = projnocurve;
    }
    istat = st;
    lasttype = e.type;
    lastwhy = why;
    for (hxint k = 0; k < srfparmwords; ++k) lastp[k] = e.p[k];
    if (st == projfailed || st == projnocurve) continue;
    const Vec3 r = q + e.origin();
    const double d2 = norm2(pt - r);
    if (d2 < best) {
      best = d2;
      bestpt = r;
      bestn = qn;
      beststat = st;
      chosen = m;
    }
  }
  if (chosen == 0) {
    // Nothing projected: the point stays where it is.
    if (istat != projok) message(w, lastwhy, lastp, lasttype);
    return istat;
  }
  pt = bestpt;
  nrm = bestn;
  if (chosen != 1) {
    const hxint first = waint(wa::compsurf, d + 1);
    wasetint(wa::compsurf, d + 1, waint(wa::compsurf, d + chosen));
    wasetint(wa::compsurf, d + chosen, first);
  }
  return beststat;
}

}  // namespace

hxint projsurf(Vec3& pt, Vec3& normal, hxint itype, Projnode node, const double* p, hxint& nwarn) {
  Warn w{node, nwarn};
  if (itype == stype::composite) return composite(pt, normal, p, w);
  Why why = Why::none;
  const hxint st = single(pt, normal, itype, p, why);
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

const Closestcache& closestcache() { return cache; }

void closestcacheclear(hxint n) {
  if (cache.surface == n) cache.surface = 0;
}

void projsurfreset() {
  for (bool& r : reported) r = false;
}

}  // namespace hx
