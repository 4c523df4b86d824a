// Projection onto one surface by number: see projcurve.h.
#include "meshgen/attach/projcurve.h"

#include <cmath>

#include "geometry/projection/projisect.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/surftable.h"
#include "meshgen/attach/srflist.h"

namespace hx {

void srfprojnorm(Vec3 p, hxint n, Vec3& q, Vec3& normal) {
  q = p;
  normal = {};
  hxint nwarn = 0;
  Vec3 nrm;
  // A positive return means the point could not be taken. q is handed over for change, so it is
  // set back to p, and normal keeps the zero set above.
  if (projentry(q, nrm, srfentryof(n), projquiet, nwarn) > 0) {
    q = p;
    return;
  }
  normal = unit(nrm);
}

namespace {

// The tolerance grows with the distance from the origin: (10, -20, 5) gives 35 * 1e-4 = 0.0035.
double pointtol(Vec3 p) { return (std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z)) * 1e-4; }

constexpr Projnode pointnode{0, 0, 0};

Srfentry planeentry(Vec3 at, Vec3 normal) {
  Srfentry e;
  e.type = stype::plane;
  const double v[6] = {at.x, at.y, at.z, normal.x, normal.y, normal.z};
  for (int k = 0; k < 6; ++k) e.p[k] = v[k];
  return e;
}

}  // namespace

void projsrfmeet(bool report, Vec3& p, const hxint* surfs, hxint n, Vec3* normals, double* dists) {
  if (n < 1 || n > srflistmax) return;
  double t = pointtol(p);
  hxint nwarn = 10000;
  Srflist l;
  const Srfentry* slot[srflistmax] = {};  // the entry of each listed surface
  Srfentry own[srflistmax];
  for (hxint i = 0; i < n; ++i) {
    if (srftype(surfs[i]) < 1) continue;
    own[i] = srfentryof(surfs[i]);
    // Type and every parameter word must match exactly. A definition listed twice would otherwise
    // count as two surfaces and choose the wrong projection below: numbers {4, 4, 7} leave l.n = 2
    // if 4 and 7 differ.
    bool found = false;
    for (hxint k = 0; k < l.n && !found; ++k) {
      found = l.e[k].type == own[i].type;
      for (hxint w = 0; w < srfparmwords && found; ++w) found = l.e[k].p[w] == own[i].p[w];
    }
    if (!found) l.e[l.n++] = own[i];
  }
  sortrows21(l);
  // Sorting moves the entries, so the slots are looked up by value after it. They point into l,
  // which must not change from here on.
  auto entryof = [&](const Srfentry& e) -> const Srfentry* {
    for (hxint k = 0; k < l.n; ++k) {
      bool same = l.e[k].type == e.type;
      for (hxint w = 0; w < srfparmwords && same; ++w) same = l.e[k].p[w] == e.p[w];
      if (same) return &l.e[k];
    }
    return nullptr;
  };
  for (hxint i = 0; i < n; ++i)
    if (srftype(surfs[i]) >= 1) slot[i] = entryof(own[i]);
  for (int pass = 0; pass < 2; ++pass) {
    hxint bflag = 0;
    if (l.n == 1) {
      projsrfavg(p, 1, l.entries());
    } else if (l.n == 2) {
      projsrf2(p, l.e[0], l.e[1], 90, t, pointnode, nwarn, bflag);
    } else if (l.n >= 3) {
      // p carries over from one triple to the next, so the last triple has the final word; four
      // surfaces make four triples.
      for (hxint a = 0; a < l.n; ++a)
        for (hxint b = a + 1; b < l.n; ++b)
          for (hxint c = b + 1; c < l.n; ++c) projmulti(p, l.e[a], l.e[b], l.e[c], 15, t, pointnode, nwarn);
    }
    // Starting at (100, 0, 0) gives t = 0.01; ending at (1, 0, 0) gives t2 = 0.0001, below a tenth
    // of t, so the pass is repeated once with the finer tolerance.
    const double t2 = pointtol(p);
    if (pass > 0 || !(0.1 * t > t2)) break;
    t = t2;
  }
  // Without report, normals and dists are not touched and may be null.
  if (!report) return;
  for (hxint i = 0; i < n; ++i) {
    if (slot[i] == nullptr) {
      dists[i] = 3.16e18;
      continue;
    }
    Vec3 f = p, nrm;
    hxint w = 0;
    (void)projentry(f, nrm, *slot[i], pointnode, w);
    normals[i] = nrm;
    dists[i] = norm(f - p);
  }
}

Vec3 srfprojpt(Vec3 p, Vec3 n1, Vec3 n2, hxint n) {
  hxint nwarn = 10000;
  Vec3 q = p;
  projmulti(q, srfentryof(n), planeentry(p, n1), planeentry(p, n2), 15, pointtol(p), pointnode, nwarn);
  return q;
}

}  // namespace hx
