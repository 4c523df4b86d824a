// The point-list tool's store and its XOR overlay: see ptlist.h.
#include "gui/listtools/ptlist.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "geometry/curves/splines.h"
#include "graphics/view/viewstate.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/picknode.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"
#include "gui/tools/transforms.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdraw.h"
#include "input/lexutil.h"

namespace hx {

namespace {

// An unset cell holds the 8-byte integer 2147483647 in place of a double.
constexpr std::int64_t unsetbits = 2147483647;
// Read as a double these bits are a tiny denormal, about 1.06e-314, which is why unset cells are
// told by their bits and not by their value.
const double unsetval = std::bit_cast<double>(unsetbits);
bool isunset(double v) { return std::bit_cast<std::int64_t>(v) == unsetbits; }
constexpr double notgiven = 1.0e30;
// Only the first component is tested: an end derivative counts as given once its x is set,
// whatever y and z hold.
bool given(const double* d) { return d[0] <= 9.9e29; }

// Points are numbered from 1, and point k has its cells at 3(k - 1) to 3(k - 1) + 2, so point 4 is
// in c[9] to c[11]. w depends on the mode: chord parameters in mode 1, running numbers in modes 2
// and 3. np counts incomplete points too and starts at 1 for the empty list.
struct Store {
  bool init = false;
  std::array<double, ptlistcap::cells> c{};    // x y z of each point
  std::array<double, ptlistcap::cells> y2{};   // the spline's second derivatives
  std::array<double, ptlistcap::points> w{};   // chord parameter or running number
  hxint np = 1, cur = 1, mode = 0;
  double d1[3] = {notgiven, notgiven, notgiven}, dn[3] = {notgiven, notgiven, notgiven};
  double mark[3] = {unsetval, unsetval, unsetval};  // where the square was drawn last
  hxint rfirst = 1, rlast = 1;                      // the polyline's redraw range
  hxint lo = 0, hi = 0;                             // splineeval's last interval
};
Store st;
Ptlistsink sink = nullptr;

// The public functions that use the store call this first, so no separate start-up call is needed;
// after the first time it returns at once.
void initstore() {
  if (st.init) return;
  st = Store{};
  st.init = true;
  st.c.fill(unsetval);
  st.y2.fill(unsetval);
  st.w.fill(unsetval);
  for (int i = 0; i < 3; ++i) st.y2[i] = 0.0;
}

bool inrange(hxint k) { return k >= 1 && k <= ptlistcap::points; }
// A point counts only when its three coordinates are set. A number out of range gives false, so
// callers may pass a current point lying past the end of the list.
bool complete(hxint k) {
  if (!inrange(k)) return false;
  const hxint b = 3 * (k - 1);
  return !isunset(st.c[b]) && !isunset(st.c[b + 1]) && !isunset(st.c[b + 2]);
}
// Does not check k; callers ask complete or wset beforehand.
const double* pt(hxint k) { return &st.c[3 * (k - 1)]; }
// After renumber incomplete points hold a number as well, so wset stands for complete only once
// chordparams has run.
bool wset(hxint k) { return inrange(k) && !isunset(st.w[k - 1]); }
double W(hxint k) { return st.w[k - 1]; }

// Drawing: each shape placed with the current view, pan offsets taken off,
// in the physical window's pixels.
bool drawable() { return sink != nullptr || winsel(9) != 0; }
bool place(const double* p, hxint& px, hxint& py) {
  double x = p[0], y = p[1], z = p[2], u = 0, v = 0, d = 0;
  hxint clipped = 0;
  worldtoscreen(x, y, z, 0, u, v, d, clipped);
  if (clipped != 0) return false;
  fractionpixel(u, v, px, py);
  return true;
}
void shape(hxint kind, const double* xyz, hxint n) {
  if (n <= 0 || !drawable()) return;
  // With a sink installed the shapes go to it in world coordinates and nothing is drawn on the
  // screen.
  if (sink != nullptr) {
    sink(kind, xyz, n);
    return;
  }
  if (kind == ptlistshape::line) {
    xlinestart();
    hxint drawn = 0;
    for (hxint i = 0; i < n; ++i) {
      hxint px = 0, py = 0;
      // A clipped point is left out and the line runs straight on to the next visible one; with
      // fewer than two left nothing is drawn.
      if (!place(xyz + 3 * i, px, py)) continue;
      xlinepixel(px, py);
      ++drawn;
    }
    if (drawn >= 2) xlinedraw();
    return;
  }
  hxint x = 0, y = 0;
  if (!place(xyz, x, y)) return;
  if (kind == ptlistshape::cross) {
    xpixelline({{x - 2, y + 2}, {x + 2, y - 2}});
    xpixelline({{x + 2, y + 2}, {x - 2, y - 2}});
  } else {
    xpixelline({{x - 5, y - 5}, {x + 5, y - 5}, {x + 5, y + 5}, {x - 5, y + 5}, {x - 5, y - 5}});
  }
}

// Inside the bracket shapes are drawn in XOR, so drawing the same shape a second time removes it.
// Every edit therefore draws the old shapes from the old data, changes the store, and then draws
// the new ones; changing the data first would leave stray lines behind.
void bracketopen() {
  tooloverlay(1, listtool::points);
  xorcolor(1, 4);
}
void bracketclose() { tooloverlay(0, listtool::points); }

void ptlistmarks(hxint first, hxint n) {
  for (hxint k = first; k < first + n; ++k)
    if (complete(k)) shape(ptlistshape::cross, pt(k), 1);
}

// The square from the remembered marker position to point k; the marker
// position becomes point k's cells.
void ptlistcurmark(hxint k, bool colour) {
  // The old square is erased from the remembered position and not from the point's cells, which
  // may have changed since it was drawn.
  const bool was = !isunset(st.mark[0]) && !isunset(st.mark[1]) && !isunset(st.mark[2]);
  if (colour) xorcolor(1, 4);
  if (was) shape(ptlistshape::square, st.mark, 1);
  if (colour) xorcolor(1, 4);
  if (complete(k)) shape(ptlistshape::square, pt(k), 1);
  // The cells are copied even when the point is incomplete. No square was drawn then, and the
  // unset value tells the next call that there is none to erase.
  for (int i = 0; i < 3; ++i) st.mark[i] = inrange(k) ? st.c[3 * (k - 1) + i] : unsetval;
}

// The next set parameter at or after from (up to limit), 0 when none.
hxint nextset(hxint from, hxint limit) {
  for (hxint k = std::max<hxint>(from, 1); k <= limit; ++k)
    if (wset(k)) return k;
  return 0;
}

// Spline pieces: runs of points between repeated points, each with at
// least two distinct points.
struct Piece {
  hxint s, e;
};
bool distinct(hxint a, hxint b) {
  // Chord parameters never decrease along the list, so comparing with the first one is enough to
  // find a second distinct point.
  const hxint f = nextset(a, b);
  if (f == 0) return false;
  for (hxint k = f + 1; k <= b; ++k)
    if (wset(k) && W(k) != W(f)) return true;
  return false;
}
bool findpiece(hxint from, Piece& p) {
  // With parameters 0, 5, 5, 9 for points 1 to 4, the equal pair 2 and 3 ends the first piece as 1
  // to 2, and the next search from 3 finds 3 to 4. A point entered twice thus makes a corner in
  // the curve.
  hxint s = std::max<hxint>(from, 1), prev = 0;
  for (hxint k = nextset(s, st.np); k != 0; k = nextset(k + 1, st.np)) {
    if (prev != 0 && W(k) == W(prev)) {
      // A repeated point ends the piece at the first of the pair.
      if (distinct(s, prev)) {
        p = {s, prev};
        return true;
      }
      // The run up to here had no two distinct points, as after a point entered three times; the
      // search restarts at the second of the pair.
      s = k;
    }
    prev = k;
  }
  if (!distinct(s, st.np)) return false;
  p = {s, st.np};
  return true;
}
std::vector<Piece> splinepieces() {
  std::vector<Piece> out;
  Piece p{};
  for (hxint from = 1; findpiece(from, p); from = p.e + 1) out.push_back(p);
  return out;
}

void solvepiece(const Piece& p) {
  std::vector<double> t, xyz;
  std::vector<hxint> idx;
  for (hxint k = p.s; k <= p.e; ++k) {
    // Incomplete points are left out so that the solver gets gapless arrays; idx remembers where
    // its results go back.
    if (!wset(k)) continue;
    idx.push_back(k);
    t.push_back(W(k));
    xyz.insert(xyz.end(), pt(k), pt(k) + 3);
  }
  const hxint n = static_cast<hxint>(idx.size());
  std::vector<double> d(3 * n), u(3 * n);
  const double natural[3] = {notgiven, notgiven, notgiven};
  // The user's end derivatives apply only to the piece that begins at point 1 or ends at point np.
  // Ends at a corner in between get the notgiven values.
  const double* s1 = p.s == 1 && given(st.d1) ? st.d1 : natural;
  const double* sn = p.e == st.np && given(st.dn) ? st.dn : natural;
  splinexyz(t.data(), xyz.data(), n, s1, sn, d.data(), u.data());
  for (hxint i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) st.y2[3 * (idx[i] - 1) + c] = d[3 * i + c];
}

// The samples' count factor: the window's horizontal pixel scale, the
// largest axis scale, the zoom and the view scale.
double samplescale() {
  hxint x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The pixel distance between the fractions 0 and 1 is the window's width in pixels.
  fractionpixel(0.0, 0.0, x0, y0);
  fractionpixel(1.0, 0.0, x1, y1);
  const Viewstate& v = viewstate;
  const double a = std::max({std::fabs(v.axscale[0]), std::fabs(v.axscale[1]), std::fabs(v.axscale[2])});
  return std::fabs(static_cast<double>(x1 - x0)) * a * std::fabs(v.zoom) * std::fabs(v.scale);
}

void drawspline() {
  std::vector<double> line;
  const hxint first = nextset(1, st.np);
  if (first == 0) return;
  line.insert(line.end(), pt(first), pt(first) + 3);
  const double s = samplescale();
  for (hxint e = first, a = nextset(first + 1, st.np); a != 0; e = a, a = nextset(a + 1, st.np)) {
    const double dt = W(a) - W(e);
    // Two equal parameters mark the break between pieces, which has no length to sample.
    if (dt == 0.0) continue;
    const double* ye = &st.y2[3 * (e - 1)];
    const double* ya = &st.y2[3 * (a - 1)];
    // Without second derivatives at both ends there is nothing to interpolate, so no samples are
    // added between them.
    if (isunset(ye[0]) || isunset(ya[0])) continue;
    const double ke = std::sqrt(ye[0] * ye[0] + ye[1] * ye[1] + ye[2] * ye[2]);
    const double ka = std::sqrt(ya[0] * ya[0] + ya[1] * ya[1] + ya[2] * ya[2]);
    // Stronger bending and larger scales give more samples. With dt = 4, a larger second
    // derivative of 0.5 and s = 200, f is 2 * sqrt(100) = 20, so i is 22 and 20 points go between
    // the two ends. A straight stretch has f = 0 and gets none.
    const double f = dt / 2.0 * std::sqrt(std::max(ke, ka) * s);
    // f is compared before it is converted, so a huge value ends at 500 and never overflows the
    // integer.
    const hxint i = f < 498.0 ? std::min<hxint>(static_cast<hxint>(f) + 2, 500) : 500;
    for (hxint m = 1; m <= i - 2; ++m) {
      const double t = static_cast<double>(m) / static_cast<double>(i - 1), r = 1.0 - t;
      for (int c = 0; c < 3; ++c)
        line.push_back(t * pt(a)[c] + r * pt(e)[c] +
                       ((r * r * r - r) * ye[c] + (t * t * t - t) * ya[c]) * dt * dt / 6.0);
    }
    line.insert(line.end(), pt(a), pt(a) + 3);
  }
  shape(ptlistshape::line, line.data(), static_cast<hxint>(line.size() / 3));
}

// Mode 0 draws the stored spline, 1 recomputes and draws it, 2 recomputes.
void ptlistcurve(hxint mode) {
  if (mode == 1 || mode == 2) {
    // The parameters must be renewed first, since the pieces and the solver read them. The old
    // derivatives are then cleared, so points outside a piece do not keep stale ones, and the
    // interval remembered by splineeval is dropped.
    const hxint distinctpts = chordparams();
    for (hxint k = 1; k <= st.np; ++k)
      for (int c = 0; c < 3; ++c) st.y2[3 * (k - 1) + c] = unsetval;
    st.lo = st.hi = 0;
    if (distinctpts >= 2)
      for (const Piece& p : splinepieces()) solvepiece(p);
  }
  if (mode == 0 || mode == 1) drawspline();
}

// Complete points are numbered 1, 2, 3 and so on; an incomplete one gets minus the number the next
// complete point has or would have. Complete, incomplete, complete gives 1, -2, 2.
void renumber() {
  hxint next = 1;
  for (hxint k = 1; k <= st.np; ++k)
    if (complete(k)) st.w[k - 1] = static_cast<double>(next++);
  next = 1;
  for (hxint k = 1; k <= st.np; ++k) {
    if (complete(k)) ++next;
    else st.w[k - 1] = -static_cast<double>(next);
  }
}

// The segments between consecutive complete points of first..last.
void ptlistpoly(bool renew, hxint first, hxint last) {
  if (renew) renumber();
  first = std::max<hxint>(first, 1);
  last = std::min(last, st.np);
  // prev passes over incomplete points, so the polyline bridges them. Each segment is a shape of
  // its own, which lets ptlistsegs erase a few and leave the others alone.
  hxint prev = 0;
  for (hxint k = first; k <= last; ++k) {
    if (!complete(k)) continue;
    if (prev != 0) {
      double seg[6];
      std::memcpy(seg, pt(prev), sizeof(double) * 3);
      std::memcpy(seg + 3, pt(k), sizeof(double) * 3);
      shape(ptlistshape::line, seg, 2);
    }
    prev = k;
  }
}

// Erases the segments touching first..last and widens the redraw range to
// the complete points around them: from the nearest complete point below
// to the nearest one after (or the last complete one within, or last).
void ptlistsegs(hxint first, hxint last) {
  // Must run before the data change, as it erases with the present coordinates. With points 1 to 6
  // complete, a call for point 3 erases 2-3 and 3-4 and leaves the range 2 to 4 for the redraw;
  // for point 6 the range is 5 to 6.
  hxint j = 0, c = 0;
  for (hxint k = first; k <= std::min(last, st.np); ++k)
    if (complete(k)) {
      if (j == 0) j = k;
      c = k;
    }
  hxint d = j != 0 ? j : first;
  for (hxint k = first - 1; k >= 1; --k)
    if (complete(k)) {
      d = k;
      break;
    }
  hxint hi = c != 0 ? c : last;
  for (hxint k = last + 1; k <= st.np; ++k)
    if (complete(k)) {
      hi = k;
      break;
    }
  ptlistpoly(false, d, hi);
  st.rfirst = d;
  st.rlast = hi;
  // A range of the first point alone holds no segment, so it is stretched to point 2.
  if (st.rfirst == 1 && st.rlast == 1 && st.np > 1) st.rlast = 2;
}

bool polymode() { return st.mode == 2 || st.mode == 3; }

// The whole overlay in the current bracket.
void overlay() {
  ptlistmarks(1, st.np);
  if (complete(st.cur)) shape(ptlistshape::square, pt(st.cur), 1);
  // In modes 0 and 4 only the crosses and the square are shown.
  if (st.mode == 1) ptlistcurve(0);
  else if (polymode()) ptlistpoly(false, 1, st.np);
}

// Cell formatting of op 1 with D significant digits, in a 12-character
// field, blanks removed.
std::string cellformat(double v, hxint D) {
  const double a = std::fabs(v);
  bool expo = false;
  hxint d = 0;
  // A negative number has one digit less, as its sign takes a place in the field.
  const auto expd = [&] { return v >= 0 ? std::min<hxint>(D, 6) : std::min<hxint>(D, 5); };
  // Zero is kept out by a > 0 and is written in the plain form below.
  if ((a > 0 && a < 1e-5) || a > 1e10) {
    expo = true;
    d = expd();
  } else if (a < 1) {
    d = v > 0 ? std::min<hxint>(D, 11) : v == 0 ? std::min<hxint>(D - 1, 11) : std::min<hxint>(D, 10);
  } else {
    hxint k = 1;
    double p = 10.0;
    while (p <= a) {
      ++k;
      p *= 10.0;
    }
    // k counts the digits before the point. 123.456 with D = 6 has k = 3 and gets 3 decimals. With
    // D = 12 the 12-character field allows only 11 - 3 = 8. 1234567 with D = 6 has k = 7 and goes
    // to the exponent form.
    if (D >= k) {
      d = v >= 0 ? std::min(D - k, 11 - k) : std::min(D - k, 10 - k);
    } else {
      expo = true;
      d = expd();
    }
  }
  d = std::clamp<hxint>(d, 0, 11);
  std::string s;
  if (expo) s = fmte(v, 12, static_cast<int>(d));
  else if (d == 0) s = fmti(static_cast<hxint>(std::trunc(v)), 12);
  else s = fmtf(v, 12, static_cast<int>(d));
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// One real from the text, free format: the first field (blank or comma
// ended); the number forms of the command reader, exponent letters E and D.
bool readone(const char* text, hxint len, double& v) {
  // Only the first 32 characters are looked at. Text after the first field is ignored, so "1.5, 2"
  // reads as 1.5, while a blank text or a value that is not finite is refused.
  std::string s(text, static_cast<std::size_t>(std::clamp<hxint>(len, 0, 32)));
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return false;
  std::size_t b = s.find_first_of(" ,", a);
  if (b == std::string::npos) b = s.size();
  return numtoreal(std::string_view(s).substr(a, b - a), v) && std::isfinite(v);
}

// Cell n takes value v (unsetval clears it): the marks it changes are
// erased with the old data and drawn again with the new.
void setcell(hxint n, double v) {
  // The three cells of a point give the same p: 4, 5 and 6 all give 2. A cell past the end
  // lengthens the list to that point; clearing a cell never shortens it.
  const hxint p = (n + 2) / 3;
  st.np = std::max(st.np, p);
  const bool was = complete(p);
  const double old = st.c[n - 1];
  // The new value is put in for a moment, only to learn whether the point will be complete; the
  // old one goes back because the erasing below needs it.
  st.c[n - 1] = v;
  const bool now = complete(p);
  st.c[n - 1] = old;
  bracketopen();
  // A point that is incomplete both before and after has no marks, so nothing needs redrawing.
  if (now || was) {
    if (st.mode == 1) ptlistcurve(0);
    else if (polymode()) ptlistsegs(p, p);
    ptlistmarks(p, 1);
  }
  st.c[n - 1] = v;
  if (now || was) {
    ptlistmarks(p, 1);
    if (st.mode == 1) ptlistcurve(1);
    else if (polymode()) ptlistpoly(true, st.rfirst, st.rlast);
  }
  // The square follows the current point's new place.
  if (p == st.cur) ptlistcurmark(st.cur, false);
  bracketclose();
}

bool parsecell(hxint n, const char* text, hxint len) {
  double v = 0.0;
  if (!readone(text, len, v)) return false;
  setcell(n, v);
  return true;
}

bool insertcells(hxint n, hxint len) {
  const hxint pts = len / 3;
  // Past the capacity nothing is inserted.
  if (pts <= 0 || st.np + pts > ptlistcap::points || n > 3 * st.np + 1) return false;
  const hxint end = 3 * st.np;
  // Copied from the end downwards, so that no cell is overwritten before it has moved. With np =
  // 4, n = 4 and len = 3, cells 4 to 12 go to 7 to 15 and point 2 becomes blank.
  for (hxint i = end; i >= n; --i) {
    st.c[i - 1 + len] = st.c[i - 1];
    st.y2[i - 1 + len] = st.y2[i - 1];
  }
  for (hxint i = n; i < n + len; ++i) {
    st.c[i - 1] = unsetval;
    st.y2[i - 1] = n == 1 ? 0.0 : unsetval;
  }
  const hxint p = (n + 2) / 3;
  for (hxint k = st.np; k >= p; --k) st.w[k - 1 + pts] = st.w[k - 1];
  st.np += pts;
  if (st.mode == 1) st.w[p - 1] = unsetval;
  else if (polymode()) renumber();
  // The square follows the current number to the point now holding it.
  bracketopen();
  // The new points are blank and add neither crosses nor segments, so only the square may have to
  // move.
  ptlistcurmark(st.cur, false);
  bracketclose();
  return true;
}

void deletecells(hxint n, hxint len) {
  const hxint pts = len / 3;
  const hxint p = (n + 2) / 3;
  if (pts <= 0 || p > st.np) return;
  // A count reaching past the end is cut to the last point. With np = 5, n = 4 and len = 6, points
  // 2 and 3 go, points 4 and 5 become 2 and 3, and np ends at 3.
  const hxint q = std::min(st.np, p + pts - 1);
  bracketopen();
  // The crosses and lines are erased while the store still holds the old points, before the cells
  // move down.
  ptlistmarks(p, q - p + 1);
  if (st.mode == 1) ptlistcurve(0);
  else if (polymode()) ptlistsegs(p, q);
  const hxint gone = q - p + 1;
  const hxint cells = 3 * gone;
  for (hxint i = n; i + cells <= 3 * st.np; ++i) {
    st.c[i - 1] = st.c[i - 1 + cells];
    st.y2[i - 1] = st.y2[i - 1 + cells];
  }
  for (hxint k = p; k + gone <= st.np; ++k) st.w[k - 1] = st.w[k - 1 + gone];
  for (hxint i = 3 * (st.np - gone); i < 3 * st.np; ++i) st.c[i] = st.y2[i] = unsetval;
  for (hxint k = st.np - gone; k < st.np; ++k) st.w[k] = unsetval;
  st.np -= gone;
  // The current number stays as it is, so the square moves to whichever point now has that number,
  // or vanishes if there is none.
  ptlistcurmark(st.cur, false);
  if (st.mode == 1) {
    ptlistcurve(1);
  } else if (polymode()) {
    renumber();
    // The end of the range has moved down with its points. Taking 2 and 3 out of five complete
    // points leaves the range 1 to 4, so b is 2 and the new segment 1-2 closes the gap. After a
    // deletion at the end no such segment is needed.
    const hxint b = std::min(st.rlast - gone, st.np);
    if (b > st.rfirst) ptlistpoly(false, st.rfirst, b);
  }
  bracketclose();
}

// The coordinates must come in the order x, y, z: the old lines are erased before x is stored and
// the new ones are drawn after z, so three calls make a single redraw.
void storecoord(int c, double v) {
  const hxint k = st.cur;
  if (c == 0) {
    if (st.mode == 1) {
      bracketopen();
      ptlistcurve(0);
      bracketclose();
    } else if (polymode()) {
      bracketopen();
      st.rfirst = st.rlast = k;
      ptlistsegs(k, k);
    }
  }
  st.c[3 * (k - 1) + c] = v;
  if (c == 2) {
    bracketopen();
    const bool was = !isunset(st.mark[0]) && !isunset(st.mark[1]) && !isunset(st.mark[2]);
    // The cells are already overwritten here, so the old cross is erased at the remembered marker
    // position, where the current point was.
    if (was) shape(ptlistshape::cross, st.mark, 1);
    ptlistcurmark(k, false);
    ptlistmarks(k, 1);
    if (st.mode == 1) ptlistcurve(1);
    else if (polymode()) ptlistpoly(true, st.rfirst, st.rlast);
    bracketclose();
  }
}

bool derivop(double* vec, int c, hxint& n, hxint len) {
  if (len == -1) {
    if (!given(vec)) return false;
    // The double travels as its bit pattern in the integer argument, not as a rounded number;
    // setting a component works the same way.
    n = std::bit_cast<hxint>(vec[c]);
    return true;
  }
  const double v = std::bit_cast<double>(n);
  // Only a len of 1 or more in spline mode solves and redraws the curve at once. Other calls just
  // store the component, so several can be set before the curve is computed.
  if (len >= 1 && st.mode == 1) {
    bracketopen();
    ptlistcurve(0);
    vec[c] = v;
    ptlistcurve(1);
    bracketclose();
  } else {
    vec[c] = v;
  }
  return true;
}

bool cellok(hxint n) { return n >= 1 && n <= ptlistcap::cells; }

}  // namespace

// The operations share n, text and len as input and output, and their meaning changes with op.
// False means refused or nothing there; an unknown op does nothing and returns true.
bool ptlistcell(hxint& n, char* text, hxint& len, hxint op, hxint textlen) {
  initstore();
  switch (op) {
    case 1: {
      if (!cellok(n) || n > 3 * st.np || isunset(st.c[n - 1])) return false;
      const std::string s = cellformat(st.c[n - 1], std::clamp<hxint>(ptlistdigits(), 1, 12));
      // Cut to the caller's buffer without a terminating null; len gives the length.
      const std::size_t m = std::min<std::size_t>(s.size(), static_cast<std::size_t>(std::max<hxint>(textlen, 0)));
      if (m > 0) std::memcpy(text, s.data(), m);
      len = static_cast<hxint>(m);
      return true;
    }
    case 4: return cellok(n) && parsecell(n, text, std::min(len, textlen));
    case 5:
      if (!cellok(n)) return false;
      // Clearing a cell past the end counts as done, and the list is not lengthened for it.
      if (n <= 3 * st.np) setcell(n, unsetval);
      return true;
    case 6: return cellok(n) && !isunset(st.c[n - 1]);
    case 7:
      // Only whole points can be inserted or deleted, so len must be a multiple of 3.
      if (!cellok(n) || len % 3 != 0) return false;
      return insertcells(n, len);
    case 8:
      if (!cellok(n) || len % 3 != 0) return false;
      deletecells(n, len);
      if (st.np == 0)
        for (int i = 0; i < 3; ++i) st.c[i] = unsetval;
      return true;
    case 9:
      // Checked against the capacity and not against np, so the current point may be a place still
      // to be filled.
      if (!inrange(n)) return false;
      st.cur = n;
      bracketopen();
      ptlistcurmark(n, false);
      bracketclose();
      return true;
    case 10: n = st.cur; return true;
    case 11: n = 1; return true;
    case 12: n = ptlistcap::points; return true;
    case 13: n = st.np; return true;
    case -1:
    case -2:
    case -3:
      if (st.cur <= 0 || st.cur > ptlistcap::points) return false;
      // Only the x operation lengthens the list, another reason why x has to come first.
      if (op == -1) st.np = std::max(st.np, st.cur);
      storecoord(static_cast<int>(-op - 1), std::bit_cast<double>(n));
      return true;
    case -4:
      bracketopen();
      overlay();
      bracketclose();
      return true;
    case -5: overlay(); return true;
    case -7:
      // -1 asks for the mode. Setting one prepares the parameters or numbers for it but draws
      // nothing; showing the overlay is a separate call.
      if (n == -1) {
        n = st.mode;
        return true;
      }
      if (n < 0 || n > 4) return false;
      st.mode = n;
      if (n == 1) ptlistcurve(2);
      else if (polymode()) renumber();
      return true;
    case -11:
    case -12:
    case -13:
      if (n < 1 || n > st.np || isunset(st.c[3 * (n - 1) + (-op - 11)])) return false;
      // The coordinate's bits are returned through len, since n holds the point number.
      len = std::bit_cast<hxint>(st.c[3 * (n - 1) + (-op - 11)]);
      return true;
    case -14:
    case -15:
    case -16: return derivop(st.d1, static_cast<int>(-op - 14), n, len);
    case -17:
    case -18:
    case -19: return derivop(st.dn, static_cast<int>(-op - 17), n, len);
    default: return true;
  }
}

bool ptlistmode(hxint& m) {
  hxint len = 0;
  return ptlistcell(m, nullptr, len, -7, 0);
}

// Mode 1 or -1 opens its own bracket; with other values the caller must already be in one. A
// second call over the same picture takes the overlay off again.
void ptlistshow(hxint mode) {
  if (ptlistpanel() <= 0) return;
  initstore();
  if (mode == 1 || mode == -1) bracketopen();
  overlay();
  if (mode == 1 || mode == -1) bracketclose();
}

// The parameter is the distance run along the complete points, and incomplete ones are passed
// over. Points (0,0,0), (3,4,0), (3,4,0) get 0, 5, 5 and the result is 2, as a repeated point adds
// no distance. The running numbers of the polyline modes are overwritten.
hxint chordparams() {
  initstore();
  hxint count = 0, last = 0;
  for (hxint k = 1; k <= st.np; ++k) {
    if (!complete(k)) {
      st.w[k - 1] = unsetval;
      continue;
    }
    if (last == 0) {
      st.w[k - 1] = 0.0;
      count = 1;
    } else {
      const double* a = pt(last);
      const double* b = pt(k);
      const double dist = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                                    (b[2] - a[2]) * (b[2] - a[2]));
      st.w[k - 1] = W(last) + dist;
      if (dist > 0) ++count;
    }
    last = k;
  }
  return count;
}

bool splineeval(double t, double& x, double& y, double& z) {
  initstore();
  if (st.mode != 1) return false;
  const auto ok = [](hxint k) { return wset(k) && !isunset(st.y2[3 * (k - 1)]); };
  // The last interval is tried first, which saves the search when calls move along the curve. It
  // excludes its upper end, so t at a knot moves on to the search.
  if (!(st.lo >= 1 && st.hi <= st.np && st.lo < st.hi && wset(st.lo) && wset(st.hi) && W(st.lo) <= t &&
        t < W(st.hi))) {
    // Bisection over the set parameters.
    hxint a = nextset(1, st.np), b = 0;
    for (hxint k = st.np; k >= 1; --k)
      if (wset(k)) {
        b = k;
        break;
      }
    if (a == 0 || b <= a || t < W(a) || t > W(b)) return false;
    // W(a) <= t <= W(b) holds throughout, and the loop ends when no set parameter lies between a
    // and b.
    while (nextset(a + 1, b) != b) {
      hxint m = (a + b) / 2;
      // The middle may be an incomplete point, so it moves up to the next set one. If that is b
      // itself, the first set point after a is taken and the interval still shrinks: with 1, 2 and
      // 6 set, the middle 3 leads to 6 and then to 2.
      m = nextset(m, b);
      if (m == b) m = nextset(a + 1, b);
      if (W(m) <= t) a = m;
      else b = m;
    }
    st.lo = a;
    st.hi = b;
  }
  const hxint lo = st.lo, hi = st.hi;
  if (!ok(lo) || !ok(hi)) return false;
  const double h = W(hi) - W(lo);
  if (h <= 0) return false;
  // The weights of the two ends add up to 1; this is the same cubic that drawspline samples.
  const double A = (W(hi) - t) / h, B = (t - W(lo)) / h;
  double out[3];
  for (int c = 0; c < 3; ++c)
    out[c] = A * pt(lo)[c] + B * pt(hi)[c] +
             ((A * A * A - A) * st.y2[3 * (lo - 1) + c] + (B * B * B - B) * st.y2[3 * (hi - 1) + c]) * h * h /
                 6.0;
  x = out[0];
  y = out[1];
  z = out[2];
  return true;
}

bool ptlistpoint(hxint k, double xyz[3]) {
  initstore();
  if (k < 1 || k > st.np || !complete(k)) return false;
  std::memcpy(xyz, pt(k), sizeof(double) * 3);
  return true;
}

// What is returned follows the last numbering: a chord parameter, or a running number that is
// negative for an incomplete point.
std::optional<double> ptlistword(hxint k) {
  initstore();
  if (k < 1 || k > st.np || !wset(k)) return std::nullopt;
  return W(k);
}

bool ptlistderiv(hxint end, double v[3]) {
  initstore();
  // 1 means the first point's derivative; any other value means the last point's.
  const double* d = end == 1 ? st.d1 : st.dn;
  if (!given(d)) return false;
  std::memcpy(v, d, sizeof(double) * 3);
  return true;
}

hxint ptlistcount() {
  initstore();
  return st.np;
}

// Calling again with from set to e + 1 steps through the pieces, as splinepieces does. The
// parameters must be up to date.
bool ptlistpiece(hxint from, hxint& s, hxint& e) {
  initstore();
  Piece p{};
  if (!findpiece(from, p)) return false;
  s = p.s;
  e = p.e;
  return true;
}

// A null sink sends the shapes back to the window. The sink lies outside the store, so ptlistreset
// keeps it.
void setptlistsink(Ptlistsink s) { sink = s; }

void ptlistreset() {
  // Clearing the flag makes initstore fill the store again, which it would otherwise skip.
  st.init = false;
  initstore();
}

}  // namespace hx
