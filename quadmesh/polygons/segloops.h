// The free boundary of a set of surfaces (gridded surfaces and polylines):
// their boundary segments entered in a uniform grid of cells, the common
// part of nearly parallel overlapping segments cancelled, what is left
// chained into loops; with the fraction to a plane its cell walk uses.
#pragma once

#include <deque>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

struct Qmsegpoint {
  Vec3 p{};
};
struct Qmseg {
  Qmsegpoint* a = nullptr;
  Qmsegpoint* b = nullptr;
  hxint mark = 0;
};
struct Qmsegentry {
  Qmseg* seg = nullptr;
  int orient = 0;  // 0: the loop runs from a to b
  Qmsegentry* next = nullptr;
};
struct Qmloop {
  Qmsegentry* first = nullptr;  // the newest link first
  hxint nseg = 0;
  double length = 0.0;
  bool closed = false;
};

// The segment grid: cell (i, j, k) covers [x0 + i h, x0 + (i + 1) h) and so
// on, index i + nx (j + ny k); the records on their lists for release.
struct Qmseggrid {
  hxint nx = 0, ny = 0, nz = 0;
  Vec3 o{};
  double h = 0.0;
  double coslim = 0.99;
  double minlen = 0.0;
  bool hraised = false;  // the cell size raised to twice the largest tolerance
  std::vector<Qmsegentry*> cells;
  std::deque<Qmsegpoint> points;
  std::deque<Qmseg> segs;
  std::deque<Qmsegentry> entries;
  std::deque<Qmloop> loops;  // in making order; the list reads newest first
  hxint nloops = 0;
  hxint nopen = 0;  // loops that did not close
};

// The fraction of the way from a to b at which a coordinate reaches c
// (negative: 0; along the plane: 0, 1 or 1e30).
double qmplanefrac(double a, double b, double c);

// Length sum, segment count and box of a grid surface's boundary (ni x nj
// points, (i, j) at j + nj i) and of polylines: runs of a count n and n
// point numbers from 1, ended by a count of 0 or less (a run naming a
// point outside the arrays ends the list).
void qmsegstatsurf(const double* x, const double* y, const double* z, hxint ni, hxint nj, double& len, hxint& nseg,
                   Vec3& lo, Vec3& hi);
void qmsegstatruns(const double* x, const double* y, const double* z, hxint npts, const std::vector<hxint>& runs,
                   double& len, hxint& nseg, Vec3& lo, Vec3& hi);

// Sets the grid (the cosine limit and minimum loop length only when above
// 0; h raised to twice tolmax when smaller). Status 0; 1 when a count is
// not positive, h not above 0 or the cells too many.
[[nodiscard]] hxint qmseginit(Qmseggrid& g, Vec3 o, hxint nx, hxint ny, hxint nz, double h, double coslim,
                              double minlen, double tolmax);
void qmsegsurf(Qmseggrid& g, const double* x, const double* y, const double* z, hxint ni, hxint nj, double te,
               double tl);
void qmsegruns(Qmseggrid& g, const double* x, const double* y, const double* z, hxint npts,
               const std::vector<hxint>& runs, double te, double tl);
// Chains what is left into loops; returns their count.
hxint qmsegloops(Qmseggrid& g, double t);
// The points of loop i (newest first; the last when i is too large).
std::vector<Vec3> qmlooppoints(const Qmseggrid& g, hxint i);
void qmloopdump(const Qmseggrid& g);
void qmgriddump(const Qmseggrid& g);
void qmsegfree(Qmseggrid& g);

// The cells the segment from a to b touches, each once, in walking order.
std::vector<hxint> qmsegcellwalk(const Qmseggrid& g, Vec3 a, Vec3 b);

}  // namespace hx
