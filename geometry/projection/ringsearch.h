// The expanding search of the closest-point routines over the bucket grid
// of a surface block: a cube round the point grows pass by pass; in each
// pass the buckets whose distance from the point lies in the ring (prev, r]
// are read, in the order of their numbers (z outermost, x innermost); once
// something is found, the step is set for one more pass and the search
// ends.
//
// Only buckets that hold entries are ever read, so a pass that covers a
// large part of the grid is served from an index of the occupied buckets
// (built for a surface once, when first needed), and passes that cannot
// reach any occupied bucket are counted without looking at any: the
// buckets read, and their order, are those of the plain pass-by-pass scan.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// A bucket grid as the searches read it: the box of the block's nodes, the
// bucket counts and edge, the cell start table and the entries (1-based
// words of the work space or of any integer array).
struct Ringgrid {
  Vec3 lo, hi;  // the node box (block words 3-8); also the grid's origin
  hxint nx = 1, ny = 1, nz = 1;
  double c = 1.0;  // bucket edge
  const std::int64_t* start = nullptr;  // start[b - 1] is cellstart(b)
  const std::int64_t* entry = nullptr;  // entry[e - 1] is entry e
  hxint ncell() const { return nx * ny * nz; }
  hxint first(hxint b) const { return start[b - 1]; }
  hxint end(hxint b) const { return start[b]; }
  hxint at(hxint e) const { return entry[e - 1]; }
  // The distance from p to bucket (ix, iy, iz).
  double bucketdist(Vec3 p, hxint ix, hxint iy, hxint iz) const;
};

// The occupied buckets of a grid, by blocks of 4 x 4 x 4 buckets.
class Bucketindex {
 public:
  void build(const Ringgrid& g);
  // The occupied buckets at a distance d with lo < d <= hi, ascending.
  void gather(const Ringgrid& g, Vec3 p, double lo, double hi, std::vector<hxint>& out) const;
  // The least distance above lo of an occupied bucket (3.16e18: none).
  double nextdist(const Ringgrid& g, Vec3 p, double lo) const;

 private:
  // f.take(bucket, d) for every occupied bucket at a distance d above lo of
  // the blocks whose distance f.wants.
  template <class F>
  void each(const Ringgrid& g, Vec3 p, double lo, F&& f) const;
  struct Block {
    Vec3 lo, hi;       // the block's box
    hxint first = 0;   // its buckets in cells_[first .. first + count - 1]
    hxint count = 0;
  };
  std::vector<Block> blocks_;  // the blocks with an occupied bucket
  std::vector<hxint> cells_;   // bucket numbers, ascending within a block
};

// How the step grows and what it becomes after the first find.
struct Ringrule {
  enum Afterfind { grid, facet, keep, tri };
  double step = 0.0;    // the first step (floored above 0 by the search)
  double growth = 1.2;  // per pass
  Afterfind after = grid;  // grid: max(step, 1.75c); facet: 0.75c; keep; tri: max(step, 1.74c, h)
  double h = 0.0;          // the step hint, for tri
};

enum class Ringend {
  found,  // something was found; the search ran its further pass
  far,    // the box lies farther than dmax: nothing read
  empty,  // the cube covered the whole box and nothing was found
};

// The search. visit(entry, e) is called for every entry of every bucket
// read, in order (e its position in the entries, from 1), and returns true
// when the entry counts as a find. idx is the
// surface's index of occupied buckets (built here when first needed), or
// null for a grid that is searched without one.
template <class Visit>
Ringend ringsearch(const Ringgrid& g, Vec3 p, const Ringrule& rule, double dmax, Bucketindex* idx,
                   bool& idxbuilt, Visit&& visit);

namespace ringdetail {
// The bucket ranges of the cube [p - r, p + r] along one axis.
void range(double pc, double lo, double hi, double r, double inv, hxint n, hxint& a, hxint& b);
double boxdistbox(Vec3 p, Vec3 lo, Vec3 hi);
double boxfarbox(Vec3 p, Vec3 lo, Vec3 hi);
// Buckets of a cube above which the index serves a pass.
inline constexpr hxint directmax = 512;
}  // namespace ringdetail

template <class Visit>
Ringend ringsearch(const Ringgrid& g, Vec3 p, const Ringrule& rule, double dmax, Bucketindex* idx,
                   bool& idxbuilt, Visit&& visit) {
  using namespace ringdetail;
  // A step of no length would never let the cube grow.
  double step = rule.step > 0.0 ? rule.step : 0.05 * g.c;
  if (!(step > 0.0)) step = smallreal;
  const double r0 = boxdistbox(p, g.lo, g.hi);
  if (r0 - step > dmax) return Ringend::far;
  const double rfar = boxfarbox(p, g.lo, g.hi);
  // A point or a box beyond the reals (a surface point near the largest
  // double) has no distance that the cube could grow to: nothing is near.
  if (!std::isfinite(r0) || !std::isfinite(rfar)) return Ringend::far;
  const double inv = 1.0 / g.c;
  double prev = -1.0, r = r0;
  int pass = 1;
  bool found = false;
  std::vector<hxint> cells;
  auto readbucket = [&](hxint b) {
    for (hxint e = g.first(b); e < g.end(b); ++e)
      if (visit(g.at(e), e)) found = true;
  };
  auto useindex = [&]() {
    if (idx == nullptr) return false;
    if (!idxbuilt) {
      idx->build(g);
      idxbuilt = true;
    }
    return true;
  };
  for (;;) {
    if (!found && prev >= 0.0 && g.ncell() > directmax && useindex()) {
      // Passes whose ring holds no occupied bucket read nothing.
      const double next = idx->nextdist(g, p, prev);
      while (r + step < next) {
        r += step;
        step *= rule.growth;
        prev = r;
        if (r >= rfar) return Ringend::empty;
      }
    }
    r += step;
    step *= rule.growth;
    hxint ax, bx, ay, by, az, bz;
    range(p.x, g.lo.x, g.hi.x, r, inv, g.nx, ax, bx);
    range(p.y, g.lo.y, g.hi.y, r, inv, g.ny, ay, by);
    range(p.z, g.lo.z, g.hi.z, r, inv, g.nz, az, bz);
    const hxint span = (bx - ax + 1) * (by - ay + 1) * (bz - az + 1);
    if (span > directmax && useindex()) {
      cells.clear();
      idx->gather(g, p, prev, r, cells);
      for (const hxint b : cells) readbucket(b);
    } else {
      for (hxint iz = az; iz <= bz; ++iz)
        for (hxint iy = ay; iy <= by; ++iy)
          for (hxint ix = ax; ix <= bx; ++ix) {
            const hxint b = 1 + ix + g.nx * (iy + g.ny * iz);
            if (g.end(b) <= g.first(b)) continue;
            const double d = g.bucketdist(p, ix, iy, iz);
            if (prev < d && d <= r) readbucket(b);
          }
    }
    prev = r;
    if (found) {
      if (pass == 2) return Ringend::found;
      switch (rule.after) {
        case Ringrule::grid: step = step > 1.75 * g.c ? step : 1.75 * g.c; break;
        case Ringrule::facet: step = 0.75 * g.c; break;
        case Ringrule::keep: break;
        case Ringrule::tri: {
          double s = step > 1.74 * g.c ? step : 1.74 * g.c;
          step = s > rule.h ? s : rule.h;
          break;
        }
      }
      pass = 2;
      continue;
    }
    if (r >= rfar) return Ringend::empty;
  }
}

}  // namespace hx
