// The symmetry-plane table: see symmtab.h.
#include "output/symmtab.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/features/planes.h"
#include "core/codetable.h"
#include "core/settings.h"
#include "core/textfmt.h"

namespace hx {

namespace {

double dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
void cross(const double* a, const double* b, double* c) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}
// An axis of 0 gives the zero vector. The cross-checks in combsplit count on this: with no axis
// group the cosine comes out as 0.
void axisvec(hxint a, double* e) {
  e[0] = e[1] = e[2] = 0.0;
  if (a >= 1 && a <= 3) e[a - 1] = 1.0;
}
void copy3(const double* s, double* d) { std::memcpy(d, s, 3 * sizeof(double)); }

// Plane numbers start at 1, so the 0 that symmplane returns for an unknown ordinal is rejected
// here before the table is read.
bool issymm(hxint plane) {
  return plane >= 1 && plane <= planetable.count && wordis(planetable.plane[plane].type, "symm");
}
const double* ppoint(hxint plane) { return planetable.plane[plane].v; }
const double* pnormal(hxint plane) { return planetable.plane[plane].v + 3; }

// Normalises a line direction and snaps its small components to zero; false
// when it has no length.
bool normline(double* l) {
  // Written as a negated comparison so that a NaN length fails as well. The snapping gives exact
  // zeros, which alongaxis needs for its equality tests.
  const double len2 = dot(l, l);
  if (!(len2 > 0.0)) return false;
  const double len = std::sqrt(len2);
  for (int k = 0; k < 3; ++k) {
    l[k] /= len;
    if (std::fabs(l[k]) < symmtol) l[k] = 0.0;
  }
  return true;
}
// The axis (1..3) of a direction with two zero components, 0 otherwise.
hxint alongaxis(const double* l) {
  const int zeros = (l[0] == 0.0) + (l[1] == 0.0) + (l[2] == 0.0);
  if (zeros != 2) return 0;
  return l[0] != 0.0 ? 1 : l[1] != 0.0 ? 2 : 3;
}

// The flags of a plane constraint (kinds 1, 2) or a line along an axis (5).
void planeflags(hxint axis, hxint f[6]) {
  // The axis must be 1 to 3, as it indexes f directly. Axis 1 sets f[0], f[4] and f[5]; for a line
  // along axis 1, lineflags sets f[1], f[2] and f[3] to f[5].
  f[axis - 1] = 1;
  for (hxint r = 1; r <= 3; ++r)
    if (r != axis) f[3 + r - 1] = 1;
}
void lineflags(hxint axis, hxint f[6]) {
  for (int k = 3; k < 6; ++k) f[k] = 1;
  for (hxint t = 1; t <= 3; ++t)
    if (t != axis) f[t - 1] = 1;
}
void pointflags(hxint f[6]) {
  for (int k = 0; k < 6; ++k) f[k] = 1;
}

// The position test of an oblique remainder over n planes.
hxint positiontest(double x, double y, double z, hxint kind, const double* d, const double* mean,
                   hxint n) {
  // A point at the origin has no direction to test, so the mean of the planes' points stands in.
  // The sign of the result carries the verdict: with d = (0.6, 0.8, 0), kind 4 and the point (-4,
  // 3, 0) the cosine is 0 and n is returned; (3, 4, 0) gives 1 and so -n.
  double q[3] = {x, y, z};
  if (dot(q, q) == 0.0) copy3(mean, q);
  const double s = dot(q, q);
  if (s == 0.0) return n;
  const double w = std::fabs(dot(q, d)) / std::sqrt(s);
  if ((kind == 4 || kind == 6) && w < symmtol) return n;
  return -n;
}

// The general rule: one running constraint over all planes.
hxint combgen(double x, double y, double z, const hxint* list, hxint n, hxint f[6]) {
  // The constraint so far is k (its kind, 0 for none yet), a (its axis, 0 if general) and d (plane
  // normal or line direction); m is the mean of the points of c planes. Kinds 1 and 2 are axis
  // planes through and off the origin, 3 and 4 the same for general planes, 5 and 6 lines along an
  // axis and in general direction, 7 a point.
  hxint k = 0, a = 0, c = 0;
  double d[3] = {0, 0, 0}, m[3] = {0, 0, 0};
  for (hxint i = 0; i < n; ++i) {
    const hxint plane = symmplane(list[i]);
    if (!issymm(plane)) continue;
    hxint b = 0;
    const hxint e = symmplanekind(plane, b);
    const double* nrm = pnormal(plane);
    const double* p = ppoint(plane);
    if (k == 0) {
      k = e;
      a = b;
      if (e == 0) d[0] = d[1] = d[2] = 0.0;
      else copy3(nrm, d);
      copy3(p, m);
      c = 1;
      continue;
    }
    // The cosine between the two directions, which takes both to have unit length: near 0 they are
    // perpendicular, near 1 parallel. For a line against a plane, 0 means that the line runs along
    // the plane and survives.
    const double v = std::fabs(dot(d, nrm));
    bool line = false;
    if (v < symmtol) {
      if (k >= 5) {
        if (e >= 5) k = 7;
      } else if (e >= 5) {
        k = e;
        copy3(nrm, d);
        a = b;
      } else if (k <= 2 && e <= 2) {
        // Two perpendicular axis planes meet in a line along the third axis. The axis numbers add
        // up to 6, so axes 1 and 3 leave 6 - 1 - 3 = 2.
        a = 6 - a - b;
        axisvec(a, d);
        k = 5;
      } else {
        line = true;
      }
    } else if (std::fabs(1.0 - v) < symmtol) {
      // With parallel directions, a line stands upright on the plane and leaves only a point,
      // while two parallel lines stay a line, the axis kind 5 winning over 6.
      if (k >= 5 && e <= 4) k = 7;
      else if ((k == 5 || k == 6) && e >= 5) k = std::min(k, e);
      else if (k <= 4 && e >= 5) k = 7;
      else if (k <= 4 && e <= 4) {
        // Parallel planes merge into one kind: 2 with anything gives 2, 1 with 3 stays 1, 1 with 4
        // becomes 2, and 3 with 4 becomes 4.
        if (k == 2 || e == 2) k = 2;
        else if ((k == 1 && (e == 1 || e == 3)) || (e == 1 && (k == 1 || k == 3))) k = 1;
        else if ((k == 1 && e == 4) || (k == 4 && e == 1)) k = 2;
        else k = std::max(k, e);
      }
    } else if (k >= 5 || e >= 5) {
      k = 7;
    } else {
      line = true;
    }
    if (line) {
      double l[3], ea[3];
      if (k <= 2) {
        // The exact axis vector replaces the stored normal. Axis 2 takes the product in reverse
        // order, which sets the sign of the line: against the normal (0.6, 0.8, 0), axis 1 and
        // axis 2 both give (0, 0, 1).
        axisvec(a, ea);
        if (a == 2) cross(nrm, ea, l);
        else cross(ea, nrm, l);
      } else if (e <= 2) {
        axisvec(b, ea);
        if (b == 2) cross(ea, d, l);
        else cross(d, ea, l);
      } else {
        cross(d, nrm, l);
      }
      if (!normline(l)) {
        k = 6;
      } else if (const hxint ax = alongaxis(l); ax != 0) {
        k = 5;
        a = ax;
        axisvec(a, d);
      } else {
        k = 6;
        copy3(l, d);
      }
    }
    // Running mean without a stored sum: values 2, 4 and 9 take it through 2 and 3 to 5.
    for (int q = 0; q < 3; ++q) m[q] += (p[q] - m[q]) / static_cast<double>(c + 1);
    ++c;
  }
  // curkind and curdir are the hand-over to symmdiradd, symmposfind and nodesymmdir, so those must
  // run before the next combination overwrites them. A return of 0 means that the flags alone
  // describe the constraint.
  Symmtables& t = output::symmtables;
  t.curkind = k;
  copy3(d, t.curdir);
  switch (k) {
    case 1:
    case 2: planeflags(a, f); return 0;
    case 5: lineflags(a, f); return 0;
    case 7: pointflags(f); return 0;
    case 3: return n;
    default: return positiontest(x, y, z, k, d, m, n);
  }
}

// The split rule of output codes 9 and 28: the axis-aligned planes and lines
// in one group, the oblique ones in another, combined apart.
hxint combsplit(double x, double y, double z, hxint* list, hxint n, hxint f[6]) {
  Symmtables& t = output::symmtables;
  // g, ga and u hold the kind, axis and direction of the axis group; k, d, m and c hold the
  // oblique group as in combgen. first is the position of the first oblique plane counted from 1,
  // so 0 can mean none.
  hxint g = 0, ga = 0;
  double u[3] = {0, 0, 0};
  hxint k = 0, c = 0, first = 0;
  double d[3] = {0, 0, 0}, m[3] = {0, 0, 0};
  bool point = false;

  auto axisgroup = [&](hxint e, const double* nrm, hxint b) {
    if (g == 0) {
      g = e;
      copy3(nrm, u);
      ga = b;
      return;
    }
    // Directions in this group are taken to run along axes, so whatever is not perpendicular is
    // treated as parallel.
    const double v = std::fabs(dot(u, nrm));
    if (v < symmtol) {
      if (g == 5) {
        if (e == 5) point = true;
      } else if (e == 5) {
        g = 5;
        copy3(nrm, u);
        ga = b;
      } else {
        g = 5;
        ga = 6 - ga - b;
        axisvec(ga, u);
      }
    } else {
      if (g == 5 && e == 5) return;
      if (g == 5 || e == 5) point = true;
      else g = (g == 2 || e == 2) ? 2 : 1;
    }
  };

  for (hxint i = 0; i < n && !point; ++i) {
    const hxint plane = symmplane(list[i]);
    if (!issymm(plane)) continue;
    hxint b = 0;
    const hxint e = symmplanekind(plane, b);
    if (e == 0) continue;
    const double* nrm = pnormal(plane);
    const double* p = ppoint(plane);
    if (e == 1 || e == 2 || e == 5) {
      axisgroup(e, nrm, b);
      continue;
    }
    if (k == 0) {
      k = e;
      copy3(nrm, d);
      copy3(p, m);
      c = 1;
      first = i + 1;
      continue;
    }
    // The same angle cases as in combgen, but a clash sets point, which ends the loop since no
    // further plane can loosen it.
    const double v = std::fabs(dot(d, nrm));
    bool line = false;
    if (v < symmtol) {
      if (k >= 5) {
        if (e == 6) point = true;
      } else if (e == 6) {
        k = 6;
        copy3(nrm, d);
      } else {
        line = true;
      }
    } else if (std::fabs(1.0 - v) < symmtol) {
      if (k >= 5) {
        if (e <= 4) point = true;
        else k = std::min(k, e);
      } else {
        if (e == 6) point = true;
        else k = std::max(k, e);
      }
    } else if (k >= 5 || e >= 5) {
      point = true;
    } else {
      line = true;
    }
    if (point) break;
    bool emptied = false;
    if (line) {
      double l[3];
      cross(d, nrm, l);
      const bool ok = normline(l);
      const hxint ax = ok ? alongaxis(l) : 0;
      // Oblique planes can meet along an axis: normals (0.6, 0.8, 0) and (0.8, -0.6, 0) give the
      // line (0, 0, -1), axis 3. That line passes to the axis group as kind 5, and the oblique
      // group starts empty again for the planes that follow.
      if (ax != 0) {
        double ea[3];
        axisvec(ax, ea);
        axisgroup(5, ea, ax);
        k = 0;
        d[0] = d[1] = d[2] = 0.0;
        m[0] = m[1] = m[2] = 0.0;
        c = 0;
        first = 0;
        emptied = true;
      } else {
        k = 6;
        if (ok) copy3(l, d);
      }
    }
    if (point) break;
    // A plane whose line went to the axis group must not enter the mean of the emptied oblique
    // group.
    if (!emptied) {
      for (int q = 0; q < 3; ++q) m[q] += (p[q] - m[q]) / static_cast<double>(c + 1);
      ++c;
    }
  }

  // Cross-checks of the two groups.
  if (!point) {
    double ea[3];
    axisvec(ga, ea);
    // Measures the oblique direction against the axis. An axis line absorbs an oblique line
    // parallel to it or an oblique plane it runs along; an axis plane tolerates an oblique line
    // only if the line runs along it. Otherwise just a point is left.
    const double ca = std::fabs(dot(d, ea));
    if (g == 5) {
      if (k == 5 || k == 6) {
        if (std::fabs(ca - 1.0) > symmtol) point = true;
        else k = 0;
      } else if (k == 7) {
        point = true;
      } else if (k >= 1 && k <= 4) {
        if (ca > symmtol) point = true;
        else k = 0;
      }
    } else if (k == 7) {
      point = true;
    } else if ((k == 5 || k == 6) && (g == 1 || g == 2) && ca > symmtol) {
      point = true;
    }
  }
  // Here the list keeps its order and curdir its former value; the return of 0 tells the caller
  // not to use either.
  if (point) {
    pointflags(f);
    t.curkind = 7;
    return 0;
  }
  if (g == 1 || g == 2) planeflags(ga, f);
  else if (g == 5) lineflags(ga, f);

  // The oblique planes move to the front of the list.
  hxint mcount = 0;
  if (first > 0) {
    // Only the first mcount entries count afterwards, since the others are overwritten, not
    // swapped: with 4 and 5 oblique, 1 4 2 5 becomes 4 5 2 5. The order among the oblique planes
    // is kept, which symmcombfind needs.
    hxint moved[symmlistmax + 1];
    for (hxint i = first - 1; i < n; ++i) {
      hxint b = 0;
      const hxint plane = symmplane(list[i]);
      const hxint e = issymm(plane) ? symmplanekind(plane, b) : 0;
      if (e == 3 || e == 4 || e == 6) moved[mcount++] = list[i];
    }
    for (hxint i = 0; i < mcount; ++i) list[i] = moved[i];
  }
  t.curkind = k;
  copy3(d, t.curdir);
  if (mcount == 0) return 0;
  if (k == 3) return mcount;
  return positiontest(x, y, z, k, d, m, mcount);
}

}  // namespace

void symmreset() {
  Symmtables& t = output::symmtables;
  t.ncomb = 0;
  t.poolused = 0;
  t.ndir = 0;
  t.npos = 0;
}

// Turns an ordinal among the "symm" planes into a table number: if planes 1 and 3 are "symm" and 2
// is not, ordinal 2 gives 3. The lists of this file hold ordinals, so they must pass through here
// before the plane table is read.
hxint symmplane(hxint k) {
  hxint ord = 0;
  for (hxint p = 1; p <= planetable.count; ++p)
    if (issymm(p) && ++ord == k) return p;
  return 0;
}

// Counts the planes holding nodes up to and including the k-th. Node counts 2, 0, 5 give 1, 1, 2,
// so a plane without nodes gets the rank of the one before it.
hxint symmusedrank(hxint k) {
  hxint ord = 0, used = 0;
  for (hxint p = 1; p <= planetable.count; ++p) {
    if (!issymm(p)) continue;
    ++ord;
    if (planetable.plane[p].nodecount > 0) ++used;
    if (ord == k) return used;
  }
  return 0;
}

hxint symmplanekind(hxint plane, hxint& axis) {
  if (!issymm(plane)) return 0;
  const double* p = ppoint(plane);
  const double* nrm = pnormal(plane);
  const double t0 = p[0] * nrm[0], t1 = p[1] * nrm[1], t2 = p[2] * nrm[2];
  double s = std::fabs(t0 + t1 + t2);
  // The sum is judged against its largest term: large products that cancel leave a rounding
  // residue, which must still count as a plane through the origin. The axis stays untouched when 0
  // is returned, so callers preset it.
  if (symmtol * std::max({std::fabs(t0), std::fabs(t1), std::fabs(t2)}) > s) s = 0.0;
  const bool origin = s == 0.0;
  switch (planetable.plane[plane].orient) {
    case 1:
    case 2:
    case 3: axis = planetable.plane[plane].orient; return origin ? 1 : 2;
    case 0: axis = 0; return origin ? 3 : 4;
    case 4:
      if (nrm[1] == 0.0 && nrm[2] == 0.0) axis = 1;
      else if (nrm[0] == 0.0 && nrm[2] == 0.0) axis = 2;
      else if (nrm[0] == 0.0 && nrm[1] == 0.0) axis = 3;
      else {
        axis = 0;
        return 6;
      }
      return 5;
    default: return 0;
  }
}

// Pythagoras with d of unit length: v = (3, 4, 0) and d = (1, 0, 0) give the root of 25 - 9, which
// is 4. The floor of 0 keeps rounding from sending a negative value to the root.
double symmlinedist(const double v[3], const double d[3]) {
  const double vv = dot(v, v);
  const double vd = dot(v, d);
  return std::sqrt(std::max(0.0, vv - vd * vd));
}

void symmonplanes(double x, double y, double z, hxint list[symmlistmax], hxint& n) {
  n = 0;
  hxint ord = 0;
  const double q[3] = {x, y, z};
  for (hxint p = 1; p <= planetable.count; ++p) {
    if (!issymm(p)) continue;
    // Counted before the distance test, so that the ordinal agrees with symmplane whether or not
    // the point lies on the plane.
    ++ord;
    const double* pt = ppoint(p);
    const double r[3] = {q[0] - pt[0], q[1] - pt[1], q[2] - pt[2]};
    // A "vector" plane is the line through its point along its normal: the
    // point lies on it within the tolerance of its distance from the line.
    const double dist = planetable.plane[p].orient == 4 ? symmlinedist(r, pnormal(p)) : std::fabs(dot(r, pnormal(p)));
    // More than symmlistmax planes through one point: the first ones count.
    if (dist <= planetable.plane[p].tol && n < symmlistmax) list[n++] = ord;
  }
}

// The flags are only ever set to 1 on either path, so the caller must pass them zeroed. The split
// rule also rewrites the list, so a caller that needs the original order has to keep a copy.
hxint symmcombine(double x, double y, double z, hxint* list, hxint n, hxint flags[6]) {
  const Outcode code = parmget(parm::outcode);
  if (codehas(code, Cap::symmsplit))
    return combsplit(x, y, z, list, n, flags);
  return combgen(x, y, z, list, n, flags);
}

void symmnodesetup(hxint, double x, double y, double z, hxint flags[6]) {
  hxint list[symmlistmax];
  hxint n = 0;
  symmonplanes(x, y, z, list, n);
  if (n == 0) return;
  // Saved before the combination, which may rewrite the list.
  const hxint first = list[0];
  const hxint r = symmcombine(x, y, z, list, n, flags);
  auto oblique = [](hxint plane) {
    const hxint o = planetable.plane[plane].orient;
    return o == 0 || o == 4;
  };
  // One remaining plane adds the node to that plane's own count, and several are booked as a
  // combination. A negative result records a direction with the node's position, and a lone
  // oblique plane is then counted down instead of up.
  if (r == 1) {
    const hxint plane = symmplane(list[0]);
    if (plane > 0 && oblique(plane)) setplanenodecount(plane, planetable.plane[plane].nodecount + 1);
  } else if (r > 1) {
    symmcombadd(list, r);
  } else if (r < 0) {
    if (n == 1) {
      const hxint plane = symmplane(first);
      if (plane > 0 && oblique(plane)) setplanenodecount(plane, planetable.plane[plane].nodecount - 1);
    }
    symmdiradd(x, y, z);
  }
}

hxint symmnodecount() { return output::symmtables.ncomb; }

// Compares entry by entry, so order matters. Equal sets match because symmonplanes lists the
// ordinals in ascending order.
hxint symmcombfind(const hxint* list, hxint n) {
  const Symmtables& t = output::symmtables;
  for (hxint e = 1; e <= t.ncomb; ++e) {
    if (t.combn[e] != n) continue;
    if (std::equal(list, list + n, t.pool + t.comboff[e])) return e;
  }
  return 0;
}

void symmcombadd(const hxint* list, hxint n) {
  Symmtables& t = output::symmtables;
  if (const hxint e = symmcombfind(list, n); e > 0) {
    ++t.combnodes[e];
    return;
  }
  // A full table drops the new combination silently. The extra word is room for the closing zero,
  // which poolused does not count, so the next list overwrites it: lists of 2 and 3 entries start
  // at 0 and 2, with the zero at 5.
  if (t.ncomb >= symmcombmax || t.poolused + n + 1 > symmpoolmax) return;
  const hxint e = ++t.ncomb;
  t.combn[e] = n;
  t.combnodes[e] = 1;
  t.comboff[e] = t.poolused;
  std::copy(list, list + n, t.pool + t.poolused);
  t.poolused += n;
  t.pool[t.poolused] = 0;  // the zero word behind the last list
}

hxint symmdircount() { return output::symmtables.ndir; }

// The absolute value makes opposite directions equal, so a line is found whichever way it points.
// The arguments must have unit length.
hxint symmdirfind(double a, double b, double c) {
  const Symmtables& t = output::symmtables;
  const double v[3] = {a, b, c};
  for (hxint j = 1; j <= t.ndir; ++j)
    if (std::fabs(1.0 - std::fabs(dot(t.dir[j], v))) < symmtol) return j;
  return 0;
}

hxint symmposcount() { return output::symmtables.npos; }

// The kind comes from curkind, not from an argument, so the result belongs to the latest
// combination.
hxint symmposfind(hxint j) {
  const Symmtables& t = output::symmtables;
  for (hxint k = 1; k <= t.npos; ++k)
    if (t.poskind[k] == t.curkind && t.posdir[k] == j) return k;
  return 0;
}

// Works on curdir and curkind as the last combination left them. One direction can own several
// position records, one for each kind, and each keeps a node count and the mean of its positions.
void symmdiradd(double x, double y, double z) {
  Symmtables& t = output::symmtables;
  hxint j = symmdirfind(t.curdir[0], t.curdir[1], t.curdir[2]);
  if (j == 0) {
    if (t.ndir >= symmdirmax) return;
    j = ++t.ndir;
    copy3(t.curdir, t.dir[j]);
    perpvector(t.curdir[0], t.curdir[1], t.curdir[2], t.perp[j]);
  }
  const double q[3] = {x, y, z};
  if (const hxint k = symmposfind(j); k > 0) {
    const hxint c = ++t.posnodes[k];
    for (int a = 0; a < 3; ++a) t.posmean[k][a] += (q[a] - t.posmean[k][a]) / static_cast<double>(c);
    return;
  }
  if (t.npos >= symmposmax) return;
  const hxint k = ++t.npos;
  t.poskind[k] = t.curkind;
  t.posnodes[k] = 1;
  t.posdir[k] = j;
  copy3(q, t.posmean[k]);
}

// Takes the axis on which the direction has its smallest component and removes the part along the
// direction; that choice keeps the remainder well away from zero. For (1, 2, 2) it is axis 1: the
// unit vector's component is 1/3, the remainder (8, -2, -2)/9, and normalised about (0.943,
// -0.236, -0.236).
void perpvector(double a, double b, double c, double p[3]) {
  double u[3] = {a, b, c};
  const double l2 = dot(u, u);
  if (!(l2 > 0.0)) {
    p[0] = p[1] = p[2] = 0.0;
    return;
  }
  const double l = std::sqrt(l2);
  for (double& v : u) v /= l;
  int h = 0;
  for (int k = 1; k < 3; ++k)
    if (std::fabs(u[k]) < std::fabs(u[h])) h = k;
  double e[3] = {0, 0, 0};
  e[h] = 1.0;
  const double o = u[h];
  if (std::fabs(o) <= symmtol) {
    copy3(e, p);
    return;
  }
  double q[3] = {e[0] - o * u[0], e[1] - o * u[1], e[2] - o * u[2]};
  const double q2 = dot(q, q);
  if (q2 > 0.0) {
    const double ql = std::sqrt(q2);
    for (double& v : q) {
      v /= ql;
      if (std::fabs(v) < symmtol) v = 0.0;
    }
  }
  copy3(q, p);
}

// Repeats the steps of symmnodesetup but only looks the direction up, so the table must be filled
// first. It still overwrites curkind and curdir.
hxint nodesymmdir(double x, double y, double z) {
  hxint list[symmlistmax];
  hxint n = 0;
  symmonplanes(x, y, z, list, n);
  if (n == 0) return 0;
  hxint flags[6] = {};
  if (symmcombine(x, y, z, list, n, flags) == 0) return 0;
  const Symmtables& t = output::symmtables;
  return symmdirfind(t.curdir[0], t.curdir[1], t.curdir[2]);
}

// Fills r with three vectors in turn: the direction, its stored perpendicular and their cross
// product. An index outside the table gives the identity.
void symmdirsys(hxint j, double r[9]) {
  const Symmtables& t = output::symmtables;
  if (j <= 0 || j > t.ndir) {
    const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::copy(id, id + 9, r);
    return;
  }
  copy3(t.dir[j], r);
  copy3(t.perp[j], r + 3);
  double tv[3];
  cross(t.dir[j], t.perp[j], tv);
  if (!normline(tv)) return;
  if (const hxint ax = alongaxis(tv); ax != 0) axisvec(ax, tv);
  copy3(tv, r + 6);
}

// Replaces the whole table, curkind and curdir included, whereas symmreset only zeroes the counts
// that bound the searches.
void symmtabreset() {
  output::symmtables = Symmtables{};
}

}  // namespace hx
