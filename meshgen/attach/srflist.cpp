// The projection-surface list: see srflist.h.
#include "meshgen/attach/srflist.h"

#include <algorithm>
#include <cmath>

#include "input/coordsys.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Keeps a short list of projection surfaces free of redundant entries, and moves single nodes
// between the grid and Cartesian form. srfgather walks the records, turns each one whose region
// holds the box into an entry, offers it to srflistadd and lastly sorts the list. The entry
// builders read the shared record buffer, so they describe whichever record is current there.
// nodecart and nodeput form a pair around a change to one node.
bool sameparms(const double* a, const double* b, int n) {
  for (int k = 0; k < n; ++k)
    if (!(a[k] == b[k])) return false;  // a NaN is equal to nothing
  return true;
}

// Is surface m the plain entry e (its type and P1..P19)?
bool memberis(hxint m, const Srfentry& e) {
  if (srftype(m) != e.type) return false;
  for (hxint k = 1; k <= srfparmwords - 1; ++k)
    if (!(srfparm(m, k) == e.parm(k))) return false;
  return true;
}

// Is every member of composite a a member of composite b?
bool membersin(const Srfentry& a, const Srfentry& b) {
  const hxint na = srfmembercount(a), nb = srfmembercount(b);
  for (hxint p = 1; p <= na; ++p) {
    const hxint m = srfmember(a, p);
    bool found = false;
    for (hxint q = 1; q <= nb && !found; ++q) found = srfmember(b, q) == m;
    if (!found) return false;
  }
  return true;
}

}  // namespace

bool srflistadd(Srflist& l, const Srfentry& x) {
  // A full list refuses x before any comparison, so even a replacement, which would leave n as it
  // is, is not made.
  if (l.n >= srflistmax) return false;
  for (hxint k = 0; k < l.n; ++k)
    if (l.e[k].type == x.type && sameparms(l.e[k].p, x.p, srfparmwords)) return false;
  const bool xcomp = x.type == stype::composite;
  for (hxint k = 0; k < l.n; ++k) {
    Srfentry& ek = l.e[k];
    const bool ecomp = ek.type == stype::composite;
    if (ecomp && xcomp) {
      const hxint mk = srfmembercount(ek), mc = srfmembercount(x);
      // Equal member sets end here and x is dropped. With {1,2} listed, {1,2,3} is turned away
      // here, while {1} takes its place below.
      if (mc >= mk && membersin(ek, x)) return false;
      if (mc <= mk && membersin(x, ek)) {
        const double keep = ek.p[srfparmwords - 1];  // the last word stays
        ek = x;
        ek.p[srfparmwords - 1] = keep;
        return false;
      }
    } else if (ecomp) {
      for (hxint p = 1; p <= srfmembercount(ek); ++p)
        if (memberis(srfmember(ek, p), x)) {
          ek = x;
          return false;
        }
    } else if (xcomp) {
      for (hxint p = 1; p <= srfmembercount(x); ++p)
        if (memberis(srfmember(x, p), ek)) return false;
    }
  }
  l.e[l.n++] = x;
  return true;
}

void sortrows21(Srflist& l) {
  if (l.n < 2 || l.n > srflistmax) return;
  std::stable_sort(l.e, l.e + l.n,
                   [](const Srfentry& a, const Srfentry& b) { return a.type < b.type; });
}

Srfentry sfrecentry() {
  Srfentry e = sfrecentryfull();
  // srflistadd compares this word too, so with it zeroed two records that differ only in P20 count
  // as duplicates.
  e.p[srfparmwords - 1] = 0.0;
  return e;
}

Srfentry sfrecentryfull() {
  Srfentry e;
  e.type = pb(Sfw::type);
  for (hxint k = 0; k < srfparmwords; ++k) e.p[k] = pb(Sfw::desc + k);
  return e;
}

void srfgather(Srflist& l, const hxint lo[3], const hxint hi[3]) {
  l.n = 0;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::surfproj)) {
    if (l.n >= srflistmax) break;
    if (!curregfull()) continue;
    bool holds = true;
    // Both bounds are inclusive: a region 1..5 holds the box 3..5 but not 3..6.
    for (int d = 0; d < 3 && holds; ++d)
      holds = lo[d] >= pb(Regionw::lo + d) && hi[d] <= pb(Regionw::hi + d);
    if (holds) (void)srflistadd(l, sfrecentry());
  }
  sortrows21(l);
}

Vec3 nodecart(const Nodegrid& g, hxint i, hxint j, hxint k, bool cyl, double& angle) {
  // The conversion rewrites the stored node, which stays Cartesian in the grid until nodeput is
  // called with the same angle.
  if (cyl) cyl2cartline(g.c[0], g.c[1], g.c[2], Realout(&angle), g.ni, g.nj, i, j, k, 0, 0, 0, 1);
  const hxint p = g.at(i, j, k);
  return {g.get(0, p), g.get(1, p), g.get(2, p)};
}

void nodeput(const Nodegrid& g, hxint i, hxint j, hxint k, Vec3 v, bool cyl, double angle) {
  const hxint p = g.at(i, j, k);
  g.set(0, p, v.x);
  g.set(1, p, v.y);
  g.set(2, p, v.z);
  if (cyl) cart2cylline(g.c[0], g.c[1], g.c[2], Realarr(&angle), g.ni, g.nj, i, j, k, 0, 0, 0, 1);
}

hxint redfull(int d, hxint r) {
  if (r < 1 || r > idxtab.nred[d]) return 0;
  const hxint f = idxtab.red[d][r - 1];
  // A partition may be stored with a minus sign; -7 gives 7.
  return f < 0 ? -f : f;
}

bool ispartidx(int d, hxint f) {
  return (d == 0 ? isiindex(f) : d == 1 ? isjindex(f) : iskindex(f)) != 0;
}

}  // namespace hx
