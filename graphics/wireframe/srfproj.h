// The display data of a defined surface (its words in work array 46) and
// the scratch of projected points in work array 47, shared by the surface
// drawers and the surface labels: the array is sized for the points before
// each projection, and the views onto it are taken after it grew.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "graphics/wireframe/grids.h"

namespace hx {

// A count or point number kept as a real, rounded (0 when out of range).
hxint srfround(double v);

// The display data of surface s: D(k) is word p + k of work array 46.
struct Srfdata {
  hxint p = -1;
  hxint len = 0;
  bool has(hxint k) const { return p >= 0 && k >= 1 && p + k <= len; }
  double d(hxint k) const;
  hxint i(hxint k) const { return has(k) ? srfround(d(k)) : 0; }
  hxint w(hxint k) const;
};
Srfdata srfdata(hxint s);

// The projected points: window x, y and depth blocks of n reals.
struct Srfscratch {
  double* wy = nullptr;
  double* wx = nullptr;
  double* depth = nullptr;
  hxint n = 0;
  explicit Srfscratch(hxint count);
  Projpoints points() const;
};

// The reals of work array 46 from word (absolute).
const double* srfreals(hxint word);
// n points of three blocks from word first (absolute in work array 46),
// with the view's perspective angle or the one given.
bool srfproject(Srfscratch& sc, hxint first, hxint n);
bool srfproject(Srfscratch& sc, hxint first, hxint n, double angle);
// The run list of integer words from D(start) to the end of the data.
std::vector<std::int64_t> srfruns(const Srfdata& d, hxint start);
// A faceted surface's points and quadrilaterals: nq facets, np points whose
// x block starts at array-46 word xblock (data word 10 holds the integer
// position before it); false without them.
bool srffacets(hxint s, Srfdata& d, hxint& nq, hxint& np, hxint& xblock);
// The nq quadrilaterals of a faceted surface (4 point numbers each, integer
// words from D(41) on).
std::vector<std::int64_t> srfquads(const Srfdata& d, hxint nq);
// A masked grid's sizes: m x n grid points, t points in all, the triangles;
// false when its data do not hold them.
bool srfmasked(const Srfdata& d, hxint& m, hxint& n, hxint& t, hxint& ntri);
// The cell mask of a masked grid of t points (raw words).
const std::int64_t* srfmask(const Srfdata& d, hxint t);
// Word k (1..9) of triangle e (from 1) of a masked grid (integer words).
hxint srftriangle(const Srfdata& d, hxint m, hxint n, hxint t, hxint e, hxint k);

// A masked patch's display data as its writers store them: the m x n grid
// and t points in all, the cell mask, the triangles (9 integer words each,
// the first three extra-point numbers: 1 the point after the grid's) and
// the outline runs (a count, then that many extra-point numbers, integer
// words from the array-46 position after the integer at data word 23; a
// count below 1, or one reaching past the array, ends them). Copies: they
// stay valid when the work space grows.
struct Srfpatch {
  hxint m = 0, n = 0, t = 0, ntri = 0;
  std::vector<std::int64_t> mask, tris, runs;
};
// False when surface s's data do not hold a masked patch.
bool srfpatch(hxint s, Srfpatch& p);

// A shown surface that the plain grid passes draw: a type without passes
// of its own (facets 24, 61; masked patches 15, 27, 28, 62; the index
// windows of 60, which the part pictures take as plain grids; composites
// have no grid). A shown facet surface (types 24, 61). A shown masked
// patch (types 15, 27, 28, 62).
bool gridsurface(hxint n, bool part = false);
bool facetsurface(hxint n);
bool patchsurface(hxint n);
// The display grid of surface n: its point counts, or false without one.
bool gridsize(hxint n, hxint& m, hxint& k);
// f(projected points, m, k) with the display grid of surface n projected.
template <class F>
void withgrid(hxint n, F&& f) {
  hxint m = 0, k = 0;
  if (!gridsize(n, m, k)) return;
  Srfscratch sc(m * k);
  if (srfproject(sc, srfdata(n).p + 41, m * k)) f(sc, m, k);
}

// f(projected points, quadrilaterals, count) of faceted surface s, its
// points projected; false without them.
template <class F>
bool forsrffacets(hxint s, F&& f) {
  Srfdata d;
  hxint nq = 0, np = 0, xb = 0;
  if (!srffacets(s, d, nq, np, xb)) return false;
  Srfscratch sc(np);
  if (!srfproject(sc, xb, np)) return false;
  const std::vector<std::int64_t> quads = srfquads(d, nq);
  f(sc, quads.data(), nq);
  return true;
}

// f(projected points, patch) of masked patch s, its t points projected
// with the perspective angle given; false without them.
template <class F>
bool forsrfpatch(hxint s, double angle, F&& f) {
  Srfpatch p;
  if (!srfpatch(s, p)) return false;
  Srfscratch sc(p.t);
  if (!srfproject(sc, srfdata(s).p + 41, p.t, angle)) return false;
  f(static_cast<const Srfscratch&>(sc), static_cast<const Srfpatch&>(p));
  return true;
}

}  // namespace hx
