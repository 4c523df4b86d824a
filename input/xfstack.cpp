// The transformation stack, its odometers and the level records: see xfstack.h.
#include "input/xfstack.h"

#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "input/partopts.h"
#include "main/runstate.h"

namespace hx {

namespace {

// A record holds its kind in word 0, the matrix by rows in words 1 to 9 and the translation in
// words 10 to 12, so the ones at 1, 5 and 9 are the diagonal.
void recidentity(double* rec, double kind) {
  for (hxint f = 0; f < xfrecwords; ++f) rec[f] = 0.0;
  rec[0] = kind;
  rec[1] = rec[5] = rec[9] = 1.0;
}

// Transformation k of the pair (mats, vecs) as an affine record; the
// identity when k is 0 or below or lies beyond the arrays.
void recfromarrays(double* rec, hxint mats, hxint vecs, hxint k) {
  if (k < 1 || 9 * k > walen(mats) || 3 * k > walen(vecs)) {
    recidentity(rec, xfkind_identity);
    return;
  }
  recidentity(rec, xfkind_affine);
  // Work array words count from 1: transformation 2 takes words 10 to 18 of mats and, in the next
  // loop, 4 to 6 of vecs.
  for (hxint f = 0; f < 9; ++f) rec[1 + f] = wareal(mats, 9 * (k - 1) + 1 + f);
  for (hxint f = 0; f < 3; ++f) rec[10 + f] = wareal(vecs, 3 * (k - 1) + 1 + f);
}

// Record r (1-based) of the level records into rec.
void recfromlevel(double* rec, hxint records, hxint r) {
  if (r < 1 || xfrecwords * r > walen(records)) {
    recidentity(rec, xfkind_identity);
    return;
  }
  for (hxint f = 0; f < xfrecwords; ++f) rec[f] = wareal(records, xfrecwords * (r - 1) + 1 + f);
}

// Steps positions first..last (1-based) like the digits of a counter, the
// last fastest. Returns the position advanced, or 0 when all are at their limit.
hxint odostep(hxint first, hxint last) {
  // With limits 2 and 3, counters (1,3) become (2,1) and 1 is returned; (2,3) wraps to (1,1) and
  // gives 0. A last counter preset to 0 becomes 1, so the first step yields the first combination.
  for (hxint p = last; p >= first; --p) {
    if (xfstack.counter[p - 1] < xfstack.limit[p - 1]) {
      ++xfstack.counter[p - 1];
      return p;
    }
    xfstack.counter[p - 1] = 1;
  }
  return 0;
}

hxint odostatus(hxint first, hxint last) {
  for (hxint p = first; p <= last; ++p)
    if (xfstack.counter[p - 1] < xfstack.limit[p - 1]) return 1;
  return 0;
}

// The own position p takes the transformation its counter selects.
void ownreload(hxint p, hxint gmat, hxint gvec, hxint lmat, hxint lvec) {
  double* rec = xfstack.rec[p - 1];
  const hxint c = xfstack.counter[p - 1];
  // A position of another code, such as xfpos_csys, keeps the record it has.
  if (xfstack.code[p - 1] == xfpos_grep)
    recfromarrays(rec, gmat, gvec, repopts.grep[c - 1]);
  else if (xfstack.code[p - 1] == xfpos_lrep)
    recfromarrays(rec, lmat, lvec, repopts.lrep[c - 1]);
}

}  // namespace

void xfrecpoint(const double* rec, double& x, double& y, double& z) {
  const double kind = rec[0];
  if (kind == xfkind_affine) {
    const double* m = rec + 1;
    const double* t = rec + 10;
    const double px = x, py = y, pz = z;
    x = m[0] * px + m[1] * py + m[2] * pz + t[0];
    y = m[3] * px + m[4] * py + m[5] * pz + t[1];
    z = m[6] * px + m[7] * py + m[8] * pz + t[2];
  } else if (kind == xfkind_cyl) {
    // x is the radius and y the angle in degrees: (2, 90, 5) becomes (0, 2, 5) before lcstoglobal.
    const double r = x, th = y * cs_deg2rad;
    x = r * std::cos(th);
    y = r * std::sin(th);
    lcstoglobal(x, y, z);
  } else if (kind == xfkind_sph) {
    // z is the elevation from the xy plane, not the angle from the z axis: (1, 0, 90) gives (0, 0,
    // 1).
    const double r = x, th = y * cs_deg2rad, ph = z * cs_deg2rad;
    x = r * std::cos(th) * std::cos(ph);
    y = r * std::sin(th) * std::cos(ph);
    z = r * std::sin(ph);
  }
}

// globaxes holds source axes counted from 1: with axes (2,1,3), unit scales and zero offsets,
// (5,6,7) becomes (6,5,7).
void xfglobplace(double& x, double& y, double& z) {
  const double v[3] = {x, y, z};
  const Nodexform& g = nodexform;
  x = g.globscale[0] * v[g.globaxes[0] - 1] + g.globoffset[0];
  y = g.globscale[1] * v[g.globaxes[1] - 1] + g.globoffset[1];
  z = g.globscale[2] * v[g.globaxes[2] - 1] + g.globoffset[2];
}

void xfstackapply(Realout x, Realout y, Realout z, hxint n) {
  for (hxint m = 1; m <= n; ++m) {
    double a = x(m), b = y(m), c = z(m);
    // Runs from the top of the stack down, so what repinit pushes last acts first: csys converts
    // to Cartesian before lrep, grep and then the levels move the point. Affine maps do not
    // commute in general, so the order matters.
    for (hxint p = xfstack.stackcount; p >= 1; --p) xfrecpoint(xfstack.rec[p - 1], a, b, c);
    xfglobplace(a, b, c);
    x.set(m, a);
    y.set(m, b);
    z.set(m, c);
  }
}

// Directions take only the matrix part: translations, records that are not affine and xfglobplace
// are left out.
void xfstackvec(Realout x, Realout y, Realout z, hxint n) {
  for (hxint m = 1; m <= n; ++m) {
    double px = x(m), py = y(m), pz = z(m);
    for (hxint p = xfstack.stackcount; p >= 1; --p) {
      const double* rec = xfstack.rec[p - 1];
      if (rec[0] != xfkind_affine) continue;
      const double* a = rec + 1;
      const double qx = px, qy = py, qz = pz;
      px = a[0] * qx + a[1] * qy + a[2] * qz;
      py = a[3] * qx + a[4] * qy + a[5] * qz;
      pz = a[6] * qx + a[7] * qy + a[8] * qz;
    }
    x.set(m, px);
    y.set(m, py);
    z.set(m, pz);
  }
}

// The determinant of a product is the product of the determinants, so counting sign changes is
// enough: one reflection gives -1, two give 1.
void xfhanded() {
  double sign = 1.0;
  for (hxint p = 1; p <= xfstack.stackcount; ++p) {
    const double* rec = xfstack.rec[p - 1];
    if (rec[0] != xfkind_affine) continue;
    const double* a = rec + 1;
    const double det = a[0] * (a[4] * a[8] - a[5] * a[7]) - a[1] * (a[3] * a[8] - a[5] * a[6]) +
                       a[2] * (a[3] * a[7] - a[4] * a[6]);
    if (det < 0.0) sign = -sign;
  }
  xfstack.handed = sign;
}

// A k outside the arrays comes back from recfromarrays as the identity, which leaves the point
// unchanged, as does a kind other than 1 or 2.
void xfnumpoint(double& x, double& y, double& z, hxint kind, hxint k) {
  double rec[xfrecwords];
  if (kind == 1)
    recfromarrays(rec, wa::globrot, wa::globtrans, k);
  else if (kind == 2)
    recfromarrays(rec, wa::locrot, wa::loctrans, k);
  else
    return;
  if (rec[0] != xfkind_affine) return;
  xfrecpoint(rec, x, y, z);
}

void xfrecset(hxint records, hxint field, hxint r, double value) {
  wasetreal(records, xfrecwords * (r - 1) + field, value);
}

// Fills fields 2 to 13 only; the kind in field 1 has to be set separately, for instance through
// xfrecset. r and k must be at least 1 and lie within the arrays.
void xfrecload(hxint records, hxint mats, hxint vecs, hxint r, hxint k) {
  for (hxint f = 0; f < 9; ++f)
    wasetreal(records, xfrecwords * (r - 1) + 2 + f, wareal(mats, 9 * (k - 1) + 1 + f));
  for (hxint f = 0; f < 3; ++f)
    wasetreal(records, xfrecwords * (r - 1) + 11 + f, wareal(vecs, 3 * (k - 1) + 1 + f));
}

void levinit(hxint records, hxint starts) {
  const hxint a = xfstack.actcount;
  if (a < 1) return;
  for (hxint p = 1; p <= a; ++p) {
    xfstack.counter[p - 1] = 1;
    recfromlevel(xfstack.rec[p - 1], records, waint(starts, xfstack.code[p - 1]));
  }
  // One step short of the first combination, so that levadvance has to be called before the first
  // use and then lands on all ones.
  xfstack.counter[a - 1] = 0;
  xfstack.stackcount = a;
}

void levadvance(hxint records, hxint starts, hxint& status) {
  const hxint a = xfstack.actcount;
  if (a < 1) {
    status = 0;
    return;
  }
  const hxint p = odostep(1, a);
  // The counters have wrapped to 1 here, but the records still hold the last combination; levinit
  // starts a new pass.
  if (p == 0) {
    status = 2;
    return;
  }
  // Positions before p kept their counters, so their records still hold. A level that starts at
  // record 5 with its counter at 3 loads record 7.
  for (hxint q = p; q <= a; ++q)
    recfromlevel(xfstack.rec[q - 1], records,
                 waint(starts, xfstack.code[q - 1]) + xfstack.counter[q - 1] - 1);
  status = odostatus(1, a);
}

// Must follow levinit, which cuts the stack back to the levels and would drop the positions pushed
// here.
void repinit(hxint gmat, hxint gvec, hxint lmat, hxint lvec) {
  xfstack.stackcount = xfstack.actcount;
  for (hxint p = 0; p < xfstackroom; ++p) xfstack.matinc[p] = xfstack.siinc[p] = 0;
  auto addpos = [&](hxint code, hxint limit, hxint mi, hxint si) -> hxint {
    const hxint p = ++xfstack.stackcount;
    xfstack.code[p - 1] = code;
    xfstack.counter[p - 1] = 1;
    xfstack.limit[p - 1] = limit;
    xfstack.matinc[p - 1] = mi;
    xfstack.siinc[p - 1] = si;
    return p;
  };
  // The level pushes leave room for the three own positions.
  if (repopts.ngrep > 0) {
    const hxint p = addpos(xfpos_grep, repopts.ngrep, repopts.gmi, repopts.gsii);
    ownreload(p, gmat, gvec, lmat, lvec);
  }
  if (repopts.nlrep > 0) {
    const hxint p = addpos(xfpos_lrep, repopts.nlrep, repopts.lmi, repopts.lsii);
    ownreload(p, gmat, gvec, lmat, lvec);
  }
  if (repopts.csys > 0) {
    // The kind is taken straight from repopts.csys, so its values must agree with the xfkind
    // codes.
    const hxint p = addpos(xfpos_csys, 1, 0, 0);
    recidentity(xfstack.rec[p - 1], static_cast<double>(repopts.csys));
  }
  // With 2 grep, 3 lrep and csys the counters start at (1,1,0); repadvance then gives (1,1,1),
  // (1,2,1) and so on, 6 combinations. The test keeps the last level's counter from being cleared
  // when nothing was pushed.
  if (xfstack.stackcount > xfstack.actcount) xfstack.counter[xfstack.stackcount - 1] = 0;
}

void repadvance(hxint& status, hxint gmat, hxint gvec, hxint lmat, hxint lvec) {
  const hxint first = xfstack.actcount + 1, last = xfstack.stackcount;
  if (last < first) {
    status = 0;
    return;
  }
  const hxint p = odostep(first, last);
  if (p == 0) {
    status = 2;
    return;
  }
  for (hxint q = p; q <= last; ++q) ownreload(q, gmat, gvec, lmat, lvec);
  status = odostatus(first, last);
}

}  // namespace hx
