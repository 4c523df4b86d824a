// The candidate set and box distances: see candset.h.
#include "geometry/projection/candset.h"

#include <cmath>

#include "geometry/surfaces/geomset.h"

namespace hx {

namespace {

// Twice the capacity rounded up to a power of two keeps the probe chains
// short.
constexpr std::size_t tablesize = 4096;
constexpr std::size_t tablemask = tablesize - 1;

// The multiplication carries the low bits of k into the high ones and the shift by 52 keeps the
// top 12 bits, a slot in 0 .. 4095, so consecutive numbers scatter over the table.
std::size_t slotof(hxint k) {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(k) * 0x9E3779B97F4A7C15ull) >> 52) &
         tablemask;
}

}  // namespace

Candset::Candset() : keys_(tablesize, 0), stamps_(tablesize, 0) { items_.reserve(candcapacity); }

// A slot is taken when its stamp equals stamp_, so raising stamp_ empties the table without
// touching its slots; stamp 0 marks a slot as free.
void Candset::clear() {
  items_.clear();
  if (++stamp_ == 0) {
    // The stamps wrapped: every slot is free again.
    for (auto& s : stamps_) s = 0;
    stamp_ = 1;
  }
}

bool Candset::contains(hxint k) const {
  // The probe ends because at most 2000 of the 4096 slots carry the current stamp.
  for (std::size_t s = slotof(k);; s = (s + 1) & tablemask) {
    if (stamps_[s] != stamp_) return false;
    if (keys_[s] == k) return true;
  }
}

void Candset::add(hxint k) {
  if (count() >= candcapacity) return;
  std::size_t s = slotof(k);
  for (; stamps_[s] == stamp_; s = (s + 1) & tablemask)
    if (keys_[s] == k) return;
  stamps_[s] = stamp_;
  keys_[s] = k;
  items_.push_back(k);
}

bool Candset::underlimit() const { return count() < geomset().npll; }

void candnode(const Nodefacets& nf, Candset& set, hxint k) {
  for (hxint e = nf.first(k); e < nf.end(k); ++e) set.add(nf.facet(e));
}

void candedge(const Nodefacets& nf, Candset& set, hxint a, hxint b) {
  for (hxint e = nf.first(b); e < nf.end(b); ++e) {
    const hxint f = nf.facet(e);
    for (hxint g = nf.first(a); g < nf.end(a); ++g)
      if (nf.facet(g) == f) {
        set.add(f);
        break;
      }
  }
}

double boxdist(Vec3 p, Vec3 b, Vec3 d) {
  // With lo = 0 and w = 2, x = -1 gives 1, x = 5 gives 3 and x = 1 gives 0.
  auto gap = [](double x, double lo, double w) {
    if (x < lo) return lo - x;
    if (x > lo + w) return x - lo - w;
    return 0.0;
  };
  const double gx = gap(p.x, b.x, d.x), gy = gap(p.y, b.y, d.y), gz = gap(p.z, b.z, d.z);
  const double s = gx * gx + gy * gy + gz * gz;
  return s > 0.0 ? std::sqrt(s) : 0.0;
}

double boxfar(Vec3 p, Vec3 b, Vec3 d) {
  // The offset keeps its sign, which the squares below remove: lo = 0, w = 2, x = 0.5 compares
  // -0.5 with 1.5 and returns 1.5.
  auto far = [](double x, double lo, double w) {
    const double a = lo - x, c = lo + w - x;
    return std::fabs(c) > std::fabs(a) ? c : a;
  };
  const double fx = far(p.x, b.x, d.x), fy = far(p.y, b.y, d.y), fz = far(p.z, b.z, d.z);
  return std::sqrt(fx * fx + fy * fy + fz * fz);
}

}  // namespace hx
