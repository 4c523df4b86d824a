// The expanding bucket search: see ringsearch.h.
#include "geometry/projection/ringsearch.h"

#include <algorithm>
#include <cmath>

#include "geometry/projection/candset.h"

namespace hx {

namespace ringdetail {

// The inclusive 0-based bucket indices a..b that the cube touches along one axis. The 0.01 widens
// both ends so that a bucket just touching the cube is kept: with lo = 0, inv = 1, pc = 5 and r =
// 2, a = trunc(2.99) = 2 and b = trunc(7.01) = 7. The caller's distance test drops the surplus.
void range(double pc, double lo, double hi, double r, double inv, hxint n, hxint& a, hxint& b) {
  auto clampidx = [n](double v) {
    if (!(v >= 1.0)) return hxint{0};  // below 1, or no number
    // Compared as doubles before the cast, since converting a value beyond hxint's range is
    // undefined.
    if (v >= static_cast<double>(n - 1)) return n - 1;
    return static_cast<hxint>(v);
  };
  a = pc < lo ? 0 : clampidx(std::trunc((pc - r - lo) * inv - 0.01));
  b = pc > hi ? n - 1 : clampidx(std::trunc((pc + r - lo) * inv + 0.01));
}

// boxdist and boxfar take a corner and edge lengths, hence hi - lo.
double boxdistbox(Vec3 p, Vec3 lo, Vec3 hi) { return boxdist(p, lo, hi - lo); }
double boxfarbox(Vec3 p, Vec3 lo, Vec3 hi) { return boxfar(p, lo, hi - lo); }

}  // namespace ringdetail

double Ringgrid::bucketdist(Vec3 p, hxint ix, hxint iy, hxint iz) const {
  const Vec3 b{lo.x + static_cast<double>(ix) * c, lo.y + static_cast<double>(iy) * c,
               lo.z + static_cast<double>(iz) * c};
  return boxdist(p, b, {c, c, c});
}

namespace {
constexpr hxint blockedge = 4;
}

void Bucketindex::build(const Ringgrid& g) {
  blocks_.clear();
  cells_.clear();
  // Rounded up, so a partial block covers the remainder: nx = 10 gives 3 blocks, the last with
  // buckets 8 and 9.
  const hxint bx = (g.nx + blockedge - 1) / blockedge, by = (g.ny + blockedge - 1) / blockedge,
              bz = (g.nz + blockedge - 1) / blockedge;
  for (hxint kb = 0; kb < bz; ++kb)
    for (hxint jb = 0; jb < by; ++jb)
      for (hxint ib = 0; ib < bx; ++ib) {
        Block blk;
        blk.first = static_cast<hxint>(cells_.size());
        const hxint i1 = ib * blockedge, j1 = jb * blockedge, k1 = kb * blockedge;
        const hxint i2 = std::min(i1 + blockedge, g.nx), j2 = std::min(j1 + blockedge, g.ny),
                    k2 = std::min(k1 + blockedge, g.nz);
        for (hxint k = k1; k < k2; ++k)
          for (hxint j = j1; j < j2; ++j)
            for (hxint i = i1; i < i2; ++i) {
              // The numbering must match ringsearch's own, and each() inverts it.
              const hxint b = 1 + i + g.nx * (j + g.ny * k);
              if (g.end(b) > g.first(b)) cells_.push_back(b);
            }
        blk.count = static_cast<hxint>(cells_.size()) - blk.first;
        if (blk.count == 0) continue;
        // The block's box, a little larger than its buckets so that the
        // tests on it never exclude a bucket by rounding.
        const double slack = 1e-9 * g.c;
        blk.lo = {g.lo.x + static_cast<double>(i1) * g.c - slack,
                  g.lo.y + static_cast<double>(j1) * g.c - slack,
                  g.lo.z + static_cast<double>(k1) * g.c - slack};
        blk.hi = {g.lo.x + static_cast<double>(i2) * g.c + slack,
                  g.lo.y + static_cast<double>(j2) * g.c + slack,
                  g.lo.z + static_cast<double>(k2) * g.c + slack};
        blocks_.push_back(blk);
      }
}

template <class F>
void Bucketindex::each(const Ringgrid& g, Vec3 p, double lo, F&& f) const {
  // wants() is asked afresh for each block, so a bound that shrinks during the walk prunes the
  // later blocks.
  for (const Block& blk : blocks_) {
    // A block whose every point is within lo holds no bucket beyond it.
    if (!f.wants(ringdetail::boxdistbox(p, blk.lo, blk.hi)) ||
        ringdetail::boxfarbox(p, blk.lo, blk.hi) <= lo)
      continue;
    for (hxint k = blk.first; k < blk.first + blk.count; ++k) {
      const hxint b = cells_[static_cast<std::size_t>(k)];
      // Undoes the numbering: with nx = 10, ny = 5, bucket 74 gives ix = 3, iy = 2, iz = 1.
      const hxint ix = (b - 1) % g.nx, iy = ((b - 1) / g.nx) % g.ny, iz = (b - 1) / (g.nx * g.ny);
      const double d = g.bucketdist(p, ix, iy, iz);
      if (d > lo) f.take(b, d);
    }
  }
}

// Appends to out without clearing it. The ring is open at lo and closed at hi, so successive
// passes never read a bucket twice.
void Bucketindex::gather(const Ringgrid& g, Vec3 p, double lo, double hi,
                         std::vector<hxint>& out) const {
  struct {
    double hi;
    std::vector<hxint>& out;
    bool wants(double d) const { return d <= hi; }
    void take(hxint b, double d) {
      if (d <= hi) out.push_back(b);
    }
  } f{hi, out};
  each(g, p, lo, f);
  // Cells ascend only within a block; the sort restores the order of the direct scan.
  std::sort(out.begin(), out.end());
}

double Bucketindex::nextdist(const Ringgrid& g, Vec3 p, double lo) const {
  struct {
    // Stays bigreal when no bucket qualifies, which lets ringsearch step on until the cube covers
    // the box.
    double best = bigreal;
    bool wants(double d) const { return d < best; }
    void take(hxint, double d) {
      if (d < best) best = d;
    }
  } f;
  each(g, p, lo, f);
  return f.best;
}

}  // namespace hx
