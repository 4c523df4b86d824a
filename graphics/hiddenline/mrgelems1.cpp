// The first-order element passes of the "display" picture: see mrgelems1.h.
#include "graphics/hiddenline/mrgelems1.h"

#include <algorithm>
#include <cmath>

#include "graphics/devices/picout.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/quadfill.h"
#include "graphics/hiddenline/segscan.h"
#include "graphics/view/projscene.h"

namespace hx::hl {

namespace {

// The four corners of one record in raster units, with their window
// positions; id the corner's node (after renumbering when there is one)
// for the degenerate test.
struct Corners {
  double X[4], Y[4], Z[4], x[4], y[4], d[4];
  hxint id[4];
  Hlend end(int k) const { return {X[k], Y[k], Z[k], x[k], y[k]}; }
};

void toraster(const Visraster& r, const Elemscene& s, Corners& c, int k, double x, double y, double d) {
  c.x[k] = x, c.y[k] = y, c.d[k] = d;
  c.X[k] = x * static_cast<double>(r.w);
  c.Y[k] = (1.0 - y) * static_cast<double>(r.h);
  c.Z[k] = (d - s.zoff) * s.zscale;
}

// Any corner beyond the depth limit (one at the limit passes).
bool beyondlimit(const Visraster& r, const Corners& c, int n) {
  for (int k = 0; k < n; ++k)
    if (!(c.Z[k] <= r.limit)) return true;
  return false;
}

bool outside(const Visraster& r, const Corners& c) {
  const auto [x0, x1] = std::minmax({c.X[0], c.X[1], c.X[2], c.X[3]});
  const auto [y0, y1] = std::minmax({c.Y[0], c.Y[1], c.Y[2], c.Y[3]});
  return x1 <= 1.0 || x0 >= static_cast<double>(r.w) || y1 <= 1.0 || y0 >= static_cast<double>(r.h);
}

// Raster rows run downwards: a face turned towards the viewer runs
// counter-clockwise with y upwards, and then at least two of its corners
// give a - b > 0 (with a tolerance for corners nearly straight).
bool facesviewer(const Corners& c) {
  int pass = 0;
  for (int k = 0; k < 4; ++k) {
    const int p = (k + 3) % 4, n = (k + 1) % 4;
    const double a = (c.X[p] - c.X[k]) * (c.Y[n] - c.Y[k]);
    const double b = (c.X[n] - c.X[k]) * (c.Y[p] - c.Y[k]);
    if (a - b > -0.001 * (std::fabs(a) + std::fabs(b))) ++pass;
  }
  return pass >= 2;
}

bool selected(const Elemscene& s, const std::int64_t* rec) {
  return s.shown == nullptr || s.shown(rec6mat(rec[4]), rec6part(rec[4]));
}

// The corners of a record at the mesh's place; false when a node has no
// projected point.
bool placed(const Visraster& r, const Elemscene& s, const Projpts& p, const std::int64_t* nodes, int n, Corners& c) {
  for (int k = 0; k < n; ++k) {
    double x = 0.0, y = 0.0, d = 0.0;
    if (!p.at(nodes[k], x, y, d)) return false;
    c.id[k] = p.renumber != nullptr ? p.renumber[nodes[k] - 1] : nodes[k];
    toraster(r, s, c, k, x, y, d);
  }
  return true;
}

bool moved(const Visraster& r, const Elemscene& s, const Xplpoint& p, const std::int64_t* rec, int n, Corners& c) {
  const hxint mat = rec6mat(rec[4]), part = rec6part(rec[4]);
  for (int k = 0; k < n; ++k) {
    double x = 0.0, y = 0.0, d = 0.0;
    p(rec[k], mat, part, x, y, d);
    c.id[k] = rec[k];
    toraster(r, s, c, k, x, y, d);
  }
  return true;
}

// The line width of a draw pass while it lives, and back to the width it
// found on every way out.
struct Width {
  hxint saved;
  explicit Width(hxint w) : saved(xlinewidthnow()) { xsetlinewidth(w); }
  ~Width() { xsetlinewidth(saved); }
  Width(const Width&) = delete;
  Width& operator=(const Width&) = delete;
};

// Records 1..F (with the back-face test while the flag is 0) and F+1..S of
// the switched-on classes whose corners are found and pass the depth and
// window tests: f(corners).
template <class Get, class F>
void forfaces(const Visraster& r, const Elemscene& s, Get&& get, F&& f) {
  if (s.rec6 == nullptr) return;
  const hxint ends[3] = {0, s.F, s.S};
  const bool on[2] = {s.l3, s.l2};
  for (int cl = 0; cl < 2; ++cl) {
    if (!on[cl]) continue;
    for (hxint k = ends[cl]; k < ends[cl + 1]; ++k) {
      const std::int64_t* rec = s.rec6 + 6 * k;
      if (!selected(s, rec)) continue;
      Corners c;
      if (!get(rec, 4, c) || beyondlimit(r, c, 4) || outside(r, c)) continue;
      if (cl == 0 && s.backplane == 0 && !facesviewer(c)) continue;
      f(c);
    }
  }
}

// The fill of one face and the writing of its edges (all four, or only
// those whose ends both lie below the depth limit).
void fillface(Visraster& r, const Corners& c, bool alledges) {
  Quad q;
  for (int k = 0; k < 4; ++k) q.X[k] = c.X[k], q.Y[k] = c.Y[k], q.Z[k] = c.Z[k];
  hxint flag = 0;
  for (int k = 0; k < 4; ++k)
    if (c.id[k] == c.id[(k + 1) % 4]) flag = -1;
  const auto [ymin, ymax] = std::minmax({c.Y[0], c.Y[1], c.Y[2], c.Y[3]});
  quadfill(r, q, flag, ymin, ymax);
  for (int k = 0; k < 4; ++k) {
    const int n = (k + 1) % 4;
    if (!alledges && !(c.Z[k] < r.limit && c.Z[n] < r.limit)) continue;
    SegEnd a{c.X[k], c.Y[k], c.Z[k], 0, 0}, b{c.X[n], c.Y[n], c.Z[n], 0, 0};
    const Scanrec sc = segsetup(a, b);
    rastersegwrite(r, a.a, b.X, b.Y, b.a, sc);
  }
}

void drawedges(const Visraster& r, const Corners& c, Hlsink& out) {
  for (int k = 0; k < 4; ++k) {
    Hlend a = c.end(k), b = c.end((k + 1) % 4);
    hlsegline(r, a, b, out);
  }
}

// The 1D elements: corners 1 and 2, no depth test, a two-cell margin.
template <class Get>
void drawbeams(Visraster& r, const Elemscene& s, Get&& get, Hlsink& out) {
  if (!s.l1 || s.rec6 == nullptr || s.B <= s.S) return;
  pencolor(5);
  const double w = static_cast<double>(r.w), h = static_cast<double>(r.h);
  for (hxint k = s.S; k < s.B; ++k) {
    const std::int64_t* rec = s.rec6 + 6 * k;
    if (!selected(s, rec)) continue;
    Corners c;
    if (!get(rec, 2, c)) continue;
    if (std::max(c.X[0], c.X[1]) < 2.0 || std::min(c.X[0], c.X[1]) > w - 2.0 || std::max(c.Y[0], c.Y[1]) < 2.0 ||
        std::min(c.Y[0], c.Y[1]) > h - 2.0)
      continue;
    Hlend a = c.end(0), b = c.end(1);
    hlsegmark(r, a, b, out);
  }
}

// The dash tolerance of a special polygon: from the first corner of least
// and the first of greatest depth, the depth change per cell along the
// longer screen extent, at least 5, plus 20.
hxint dashtol(const Corners& c) {
  int lo = 0, hi = 0;
  for (int k = 1; k < 4; ++k) {
    if (c.Z[k] < c.Z[lo]) lo = k;
    if (c.Z[k] > c.Z[hi]) hi = k;
  }
  const double dz = c.Z[hi] - c.Z[lo], dx = c.X[hi] - c.X[lo], dy = c.Y[hi] - c.Y[lo];
  const double D = std::fabs(dx) > std::fabs(dy) ? std::fabs(dx) : std::fabs(dy);
  const double v = std::trunc(dz / std::max(D - 1.0, 1.0));
  return 20 + static_cast<hxint>(std::max(std::min(v, 1.0e9), 5.0));
}

void drawspecial(Visraster& r, const Elemscene& s, const Projpts& p, const std::int64_t* spec4, hxint n4,
                 Hlsink& out) {
  if (spec4 == nullptr || n4 < 1) return;
  pencolor(2);
  const Width width(2 * redrawwidth(s.linewidth));
  for (hxint e = 0; e < n4; ++e) {
    Corners c;
    if (!placed(r, s, p, spec4 + 4 * e, 4, c) || outside(r, c) || beyondlimit(r, c, 4)) continue;
    for (int k = 0; k < 4; ++k) rastercellwrite(r, c.X[k], c.Y[k], c.Z[k]);
    const hxint t = dashtol(c);
    for (int k = 0; k < 4; ++k) {
      const int n = (k + 1) % 4;
      Hlend a = c.end(k), b = c.end(n);
      double za = c.d[k], zb = c.d[n];
      hlsegdash(r, a, za, b, zb, t, out);
    }
  }
}

}  // namespace

void hlfillelems1(Visraster& r, const Elemscene& s, const Projpts& p) {
  auto get = [&](const std::int64_t* rec, int n, Corners& c) { return placed(r, s, p, rec, n, c); };
  forfaces(r, s, get, [&](const Corners& c) { fillface(r, c, false); });
}

void hldrawelems1(Visraster& r, const Elemscene& s, const Projpts& p, const std::int64_t* spec4, hxint n4,
                  Hlsink& out) {
  auto get = [&](const std::int64_t* rec, int n, Corners& c) { return placed(r, s, p, rec, n, c); };
  {
    const Width width(redrawwidth(s.linewidth));
    forfaces(r, s, get, [&](const Corners& c) { drawedges(r, c, out); });
    drawbeams(r, s, get, out);
  }
  drawspecial(r, s, p, spec4, n4, out);
}

void hlfillxpl1(Visraster& r, const Elemscene& s, const Xplpoint& p) {
  auto get = [&](const std::int64_t* rec, int n, Corners& c) { return moved(r, s, p, rec, n, c); };
  forfaces(r, s, get, [&](const Corners& c) { fillface(r, c, true); });
}

void hldrawxpl1(Visraster& r, const Elemscene& s, const Xplpoint& p, Hlsink& out) {
  auto get = [&](const std::int64_t* rec, int n, Corners& c) { return moved(r, s, p, rec, n, c); };
  const Width width(redrawwidth(s.linewidth));
  forfaces(r, s, get, [&](const Corners& c) { drawedges(r, c, out); });
  drawbeams(r, s, get, out);
}

}  // namespace hx::hl
