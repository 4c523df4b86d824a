// The 3D curve store: see curves3d.h.
#include "geometry/curves/curves3d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/runmode.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/cmdline.h"

namespace hx {

namespace {

// Words before curve c's record, so record word w, counted from 1, is array word rec(c) + w: curve
// 3 has rec 26 and words 27 to 39. None of these small accessors checks c; callers test inrange or
// grow the slots first.
hxint rec(hxint c) { return crv3dwords * (c - 1); }
hxint dw(hxint c, hxint w) { return waint(wa::c3dptr, rec(c) + w); }
void setdw(hxint c, hxint w, hxint v) { wasetint(wa::c3dptr, rec(c) + w, v); }
double boxw(hxint c, hxint k) { return wareal(wa::c3dptr, rec(c) + crv3dword::box + k); }

void setbox(hxint c, const Crvbox& b) {
  for (hxint k = 0; k < 6; ++k) wasetreal(wa::c3dptr, rec(c) + crv3dword::box + k, b.v[k]);
}

// Segment k is found through the curve's own offset: with offset 40, segment 3 has words 61 to 70.
// Neither c nor k is checked.
hxint segw(hxint c, hxint k, hxint w) {
  return waint(wa::compcurves, dw(c, crv3dword::segoffset) + crvsegwords * (k - 1) + w);
}
void setsegw(hxint c, hxint k, hxint w, hxint v) {
  wasetint(wa::compcurves, dw(c, crv3dword::segoffset) + crvsegwords * (k - 1) + w, v);
}

// The count can be set on its own through setcrv3dcount, so the array's real length is tested as
// well.
bool inrange(hxint c) {
  return c >= 1 && c <= geometry::crv3dtab.crv3dcount && walen(wa::c3dptr) >= crv3dwords * c;
}

// Slots up to n exist (new ones zero).
void growslots(hxint n) {
  const hxint have = geometry::crv3dtab.crv3dcount;
  if (n <= have) return;
  // A number whose slots could not be counted asks for more words than there
  // are; the work space refuses that and ends the run.
  waensure(wa::c3dptr, n > INT64_MAX / crv3dwords ? INT64_MAX : crv3dwords * n);
  // Only the added slots are cleared; going from 2 slots to 5 zeroes words 27 to 65. Numbers
  // skipped on the way thus have no points and count as undefined.
  for (hxint w = crv3dwords * have + 1; w <= crv3dwords * n; ++w) wasetint(wa::c3dptr, w, 0);
  geometry::crv3dtab.crv3dcount = n;
}

// Slot c emptied at the ends of arrays 84 and 85.
void emptyslot(hxint c) {
  for (hxint w = 1; w <= crv3dwords; ++w) setdw(c, w, 0);
  // With no points and the offsets at the array ends, relocate finds the curve already last. The
  // inverted box makes the first widen take over the new bounds.
  setdw(c, crv3dword::ptoffset, walen(wa::c3ddata));
  setdw(c, crv3dword::segoffset, walen(wa::compcurves));
  setbox(c, Crvbox{});
}

// The curve's points and records moved to the ends of arrays 84 and 85
// when other data lies behind them, so that the curve grows and shrinks at
// the arrays' ends. Nothing changes when it is last already.
void relocate(hxint c) {
  const hxint np = dw(c, crv3dword::npoints), ns = dw(c, crv3dword::nsegs);
  const hxint po = dw(c, crv3dword::ptoffset), so = dw(c, crv3dword::segoffset);
  const hxint l84 = walen(wa::c3ddata), l85 = walen(wa::compcurves);
  // Both arrays must end with this curve. If either does not, both parts move, which keeps the
  // later growth and trimming a plain change of length.
  if (po + 3 * np == l84 && so + crvsegwords * ns == l85) return;
  // l84 and l85 were read before the growth and are the new offsets. The copies land behind all
  // old data, and the record switches to them only after the words are in place.
  wasetlen(wa::c3ddata, l84 + 3 * np);
  wasetlen(wa::compcurves, l85 + crvsegwords * ns);
  wacommit();
  for (hxint w = 1; w <= 3 * np; ++w) wasetint(wa::c3ddata, l84 + w, waint(wa::c3ddata, po + w));
  for (hxint w = 1; w <= crvsegwords * ns; ++w)
    wasetint(wa::compcurves, l85 + w, waint(wa::compcurves, so + w));
  setdw(c, crv3dword::ptoffset, l84);
  setdw(c, crv3dword::segoffset, l85);
}

// A segment typed at the terminal in the part or merge phase makes its
// curve drawn.
void displaymark(hxint c) {
  const hxint phase = runmode.cmdphase;
  // The mark is only ever set here, never cleared.
  if ((phase == 2 || phase == 3) && cmdline.curunit == termin) setdw(c, crv3dword::display, 1);
}

double d2(const double* a, const double* b) {
  const double x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
  return x * x + y * y + z * z;
}

}  // namespace

void Crvbox::widen(double x, double y, double z) {
  v[0] = std::min(v[0], x), v[1] = std::max(v[1], x);
  v[2] = std::min(v[2], y), v[3] = std::max(v[3], y);
  v[4] = std::min(v[4], z), v[5] = std::max(v[5], z);
}

void Crvbox::widen(const Crvbox& b) {
  for (int k = 0; k < 6; k += 2) {
    v[k] = std::min(v[k], b.v[k]);
    v[k + 1] = std::max(v[k + 1], b.v[k + 1]);
  }
}

double Crvbox::diag2() const {
  double s = 0.0;
  for (int k = 0; k < 6; k += 2) {
    // One inverted axis is enough to count as empty; without this test the huge starting bounds
    // would be squared into the sum.
    if (v[k] > v[k + 1]) return 0.0;
    s += (v[k + 1] - v[k]) * (v[k + 1] - v[k]);
  }
  return s;
}

Crvbox ptsbox3(const double* pts, hxint n) {
  Crvbox b;
  for (hxint j = 0; j < n; ++j) b.widen(pts[3 * j], pts[3 * j + 1], pts[3 * j + 2]);
  return b;
}

void setcrv3dcount(hxint n) { geometry::crv3dtab.crv3dcount = n; }
void setcrv3dcur(hxint n) { geometry::crv3dtab.crv3dcur = n; }
void setcrvlastnum(hxint n) { geometry::crv3dtab.crvlastnum = n; }
// A high-water mark: removing segments or deleting curves does not lower it.
void raisecrvmaxpts(hxint n) {
  if (n > geometry::crv3dtab.crvmaxpts) geometry::crv3dtab.crvmaxpts = n;
}

bool crv3ddefined(hxint c) { return crv3dnpts(c) >= 1; }

hxint crv3dnpts(hxint c) {
  if (!inrange(c)) return 0;
  const hxint n = dw(c, crv3dword::npoints), off = dw(c, crv3dword::ptoffset);
  // A record counts only if its points lie wholly inside array 84: 4 points at offset 30 need a
  // length of at least 42. Deleted curves fail on the zero count.
  if (n < 1 || off < 0 || off + 3 * n > walen(wa::c3ddata)) return 0;
  return n;
}

std::vector<double> crv3dpoints(hxint c) {
  const hxint n = crv3dnpts(c);
  std::vector<double> pts(static_cast<std::size_t>(3 * n));
  // The offset is read only for a curve that passed crv3dnpts, since dw does not check c.
  const hxint off = n > 0 ? dw(c, crv3dword::ptoffset) : 0;
  for (hxint j = 0; j < 3 * n; ++j) pts[static_cast<std::size_t>(j)] = wareal(wa::c3ddata, off + j + 1);
  return pts;
}

Vec3 crv3dpoint(hxint c, hxint j) {
  // No range test is made, so c and j must be valid already. With offset 30, point 2 is words 34
  // to 36.
  const hxint o = dw(c, crv3dword::ptoffset) + 3 * (j - 1);
  return {wareal(wa::c3ddata, o + 1), wareal(wa::c3ddata, o + 2), wareal(wa::c3ddata, o + 3)};
}

Crvbox crv3dbox(hxint c) {
  Crvbox b;
  if (!inrange(c)) return b;
  for (hxint k = 0; k < 6; ++k) b.v[k] = boxw(c, k);
  return b;
}

hxint crv3dgetword(hxint c, hxint w) { return inrange(c) ? dw(c, w) : 0; }
void crv3dsetword(hxint c, hxint w, hxint v) {
  if (inrange(c)) setdw(c, w, v);
}
hxint crv3dsegword(hxint c, hxint k, hxint w) { return segw(c, k, w); }

void crv3ddefine(hxint n) {
  if (n < 1) return;
  geometry::crv3dtab.crv3dcur = n;
  // The slot must exist before emptyslot writes its record.
  growslots(n);
  emptyslot(n);
}

void crv3ddelete(hxint n) {
  if (!inrange(n)) return;
  if (geometry::crv3dtab.crv3dcur == n) geometry::crv3dtab.crv3dcur = 0;
  // The offsets are cleared too, but the words in arrays 84 and 85 stay and crv3dcount does not
  // drop, so the number remains in range with no points.
  for (hxint w = 1; w <= crv3dwords; ++w) setdw(n, w, 0);
}

void crv3daddseg(hxint c, std::span<const double> pts, const Crvseg& seg, const Crvbox& box) {
  // Integer division drops an incomplete last point: 7 values give 2 points.
  const auto np = static_cast<hxint>(pts.size() / 3);
  if (np < 1 || !inrange(c)) return;
  // This must come before the offset is read, because it may change it. Afterwards the curve's
  // next segment record starts exactly at l85 + 1, which is where setsegw writes below.
  relocate(c);
  const hxint w3 = dw(c, crv3dword::npoints), w4 = dw(c, crv3dword::ptoffset);
  const hxint l85 = walen(wa::compcurves);
  wasetlen(wa::c3ddata, walen(wa::c3ddata) + 3 * np);
  wasetlen(wa::compcurves, l85 + crvsegwords);
  wacommit();
  for (hxint w = 1; w <= crvsegwords; ++w) wasetint(wa::compcurves, l85 + w, 0);
  // Where the new points go and in which order.
  hxint at = w4 + 3 * w3;  // the word after which the first new point is written
  bool reversed = false, front = false;
  if (w3 > 0) {
    double f[3], l[3];
    for (int k = 0; k < 3; ++k) {
      f[k] = wareal(wa::c3ddata, w4 + 1 + k);
      l[k] = wareal(wa::c3ddata, w4 + 3 * (w3 - 1) + 1 + k);
    }
    const double* p1 = pts.data();
    const double* pn = pts.data() + 3 * (np - 1);
    // Squared distances from the curve's last point (a, b) and first point (cc, e) to the first
    // and last new points.
    const double a = d2(l, p1), b = d2(l, pn), cc = d2(f, p1), e = d2(f, pn);
    const double m = std::min({a, b, cc, e});
    if (a == m || b == m) {
      // The new end nearer the curve's last point must come first. For a curve ending at x = 10
      // and points running from 30 to 12, a is 400 and b is 4, so they are stored from 12 to 30.
      // Equal distances also reverse.
      reversed = !(b > a);
    } else {
      front = true;
      // In front, the new end nearer the curve's first point must come last. For a curve from 0 to
      // 10 and points from -5 to -1, cc is 25 and e is 1, so the order is kept and -1 lies next to
      // 0.
      reversed = !(cc > e);
      // The curve's points move up by np points, the last word first.
      for (hxint w = 3 * w3; w >= 1; --w)
        wasetint(wa::c3ddata, w4 + 3 * np + w, waint(wa::c3ddata, w4 + w));
      const hxint ns = dw(c, crv3dword::nsegs);
      // Existing segments keep pointing at the same points, which now lie np places higher. The
      // new segment is not yet in nsegs and is not shifted.
      for (hxint k = 1; k <= ns; ++k) {
        setsegw(c, k, crvsegw::first, segw(c, k, crvsegw::first) + np);
        setsegw(c, k, crvsegw::last, segw(c, k, crvsegw::last) + np);
      }
      at = w4;
    }
  }
  for (hxint j = 0; j < np; ++j) {
    const hxint src = reversed ? np - 1 - j : j;
    for (hxint k = 0; k < 3; ++k)
      wasetreal(wa::c3ddata, at + 3 * j + 1 + k, pts[static_cast<std::size_t>(3 * src + k)]);
  }
  const hxint k = dw(c, crv3dword::nsegs) + 1;
  setdw(c, crv3dword::nsegs, k);
  // With 5 old and 3 new points, the range is 6 to 8 when appended and 1 to 3 when put in front.
  setsegw(c, k, crvsegw::first, front ? 1 : w3 + 1);
  setsegw(c, k, crvsegw::last, front ? np : w3 + np);
  setsegw(c, k, crvsegw::source, seg.source);
  setsegw(c, k, crvsegw::number, seg.number);
  setsegw(c, k, crvsegw::edge, seg.edge);
  // Offset 0 is a valid definition, the first in an empty array 183, so only a negative value
  // means none. The record was zeroed above, which leaves both spline words 0 otherwise.
  if (seg.splinedef >= 0) {
    setsegw(c, k, crvsegw::spline, 1);
    setsegw(c, k, crvsegw::splinedef, seg.splinedef);
  }
  Crvbox b = crv3dbox(c);
  // The caller's box is merged as given; it is not checked against pts.
  b.widen(box);
  setbox(c, b);
  setdw(c, crv3dword::npoints, w3 + np);
  raisecrvmaxpts(w3 + np);
  displaymark(c);
}

void crv3drmseg() {
  const hxint c = geometry::crv3dtab.crv3dcur;
  if (!inrange(c)) return;
  const hxint ns = dw(c, crv3dword::nsegs);
  if (ns < 1) {
    displaymark(c);
    return;
  }
  // The lengths are cut at the array ends below, so this curve must be last there or another
  // curve's data would be lost.
  relocate(c);
  const hxint w3 = dw(c, crv3dword::npoints), w4 = dw(c, crv3dword::ptoffset);
  const hxint v = segw(c, ns, crvsegw::first), u = segw(c, ns, crvsegw::last);
  const hxint width = u - v + 1;
  // A segment starting at point 1 was put in front or is the only one. With 8 points and a last
  // segment 1 to 3, points 4 to 8 move down to 1 to 5. Copying upwards is right because each
  // source lies above its target. Otherwise the points are already at the tail and the cut alone
  // removes them.
  if (v == 1) {
    for (hxint w = 1; w <= 3 * (w3 - width); ++w)
      wasetint(wa::c3ddata, w4 + w, waint(wa::c3ddata, w4 + 3 * width + w));
    // The removed segment's own record is shifted too, which does not matter because the cut below
    // drops it.
    for (hxint k = 1; k <= ns; ++k) {
      setsegw(c, k, crvsegw::first, segw(c, k, crvsegw::first) - width);
      setsegw(c, k, crvsegw::last, segw(c, k, crvsegw::last) - width);
    }
  }
  setdw(c, crv3dword::npoints, w3 - width);
  setdw(c, crv3dword::nsegs, ns - 1);
  wasetlen(wa::compcurves, walen(wa::compcurves) - crvsegwords);
  wasetlen(wa::c3ddata, walen(wa::c3ddata) - 3 * width);
  displaymark(c);
}

bool crv3dcreate(hxint k, std::span<const Vec3> pts) {
  const auto n = static_cast<hxint>(pts.size());
  if (k < 1 || n < 1) return false;
  growslots(k);
  emptyslot(k);
  // These equal the offsets emptyslot has just stored, so the record's offset words need no
  // further change.
  const hxint pos = walen(wa::c3ddata), seg = walen(wa::compcurves);
  wasetlen(wa::c3ddata, pos + 3 * n);
  wasetlen(wa::compcurves, seg + crvsegwords);
  wacommit();
  Crvbox b;
  for (hxint j = 0; j < n; ++j) {
    const Vec3 v = pts[static_cast<std::size_t>(j)];
    wasetreal(wa::c3ddata, pos + 3 * j + 1, v.x);
    wasetreal(wa::c3ddata, pos + 3 * j + 2, v.y);
    wasetreal(wa::c3ddata, pos + 3 * j + 3, v.z);
    b.widen(v.x, v.y, v.z);
  }
  // The zeros also state source part, no edge and no spline.
  for (hxint j = 1; j <= crvsegwords; ++j) wasetint(wa::compcurves, seg + j, 0);
  wasetint(wa::compcurves, seg + crvsegw::first, 1);
  wasetint(wa::compcurves, seg + crvsegw::last, n);
  setdw(k, crv3dword::npoints, n);
  setdw(k, crv3dword::display, 1);
  setdw(k, crv3dword::nsegs, 1);
  setbox(k, b);
  raisecrvmaxpts(n);
  return true;
}

void crv3dpurge() {
  for (hxint w = 1; w <= walen(wa::c3dptr); ++w) wasetint(wa::c3dptr, w, 0);
  for (const hxint a : {wa::c3dptr, wa::c3ddata, wa::compcurves}) waensure(a, 1);
  // With the count at 0, inrange refuses every number. The values crvmaxpts and crvlastnum are
  // kept, and array 183 is not touched.
  geometry::crv3dtab.crv3dcount = 0;
  geometry::crv3dtab.crv3dcur = 0;
}

hxint crv3dsplinedef(std::span<const double> words) {
  // The old length is the offset returned, so definition word w, from 1, is at offset + w. Callers
  // pass it on as Crvseg::splinedef.
  const hxint off = walen(wa::c3dparm);
  waensure(wa::c3dparm, off + static_cast<hxint>(words.size()));
  for (std::size_t w = 0; w < words.size(); ++w)
    wasetreal(wa::c3dparm, off + static_cast<hxint>(w) + 1, words[w]);
  return off;
}

// All four counts return to their defaults; the work arrays themselves are not changed.
void curves3dreset() { geometry::crv3dtab = Crv3dtab{}; }

}  // namespace hx
