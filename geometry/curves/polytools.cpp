// Polylines as the surface constructors refine them: see polytools.h.
#include "geometry/curves/polytools.h"

#include <algorithm>
#include <cmath>

#include "core/vecops.h"

namespace hx {

namespace {

// Inserts the extra points of every segment that test passes: k = int(len
// / h') pieces (1 below 2), min(k - 1, m) points.
template <class Test>
void densify(Polyline& p, double hprime, hxint m, Test test) {
  // A step that is zero, negative or not a number leaves the polyline unchanged. The callers
  // guarantee at least three points, so p[0] exists.
  if (!(hprime > 0.0)) return;
  Polyline out;
  out.push_back(p[0]);
  for (std::size_t s = 1; s < p.size(); ++s) {
    const Vec3 a = p[s - 1], b = p[s];
    const double len = norm(b - a);
    if (len > 0.0 && test(norm2(b - a))) {
      // The cap is applied before the conversion, so a tiny step cannot give a value too large for
      // the integer.
      hxint k = static_cast<hxint>(std::fmin(len / hprime, 1e9));
      if (k < 2) k = 1;
      const hxint extra = std::min(k - 1, m);
      for (hxint q = 1; q <= extra; ++q) {
        // Dividing by extra + 1 keeps the spacing even when m limits the count. Length 10 with
        // step 3 gives 3 pieces and points at 1/3 and 2/3; with m = 1 there is one point at 1/2.
        const double t = static_cast<double>(q) / static_cast<double>(extra + 1);
        out.push_back(a + t * (b - a));
      }
    }
    out.push_back(b);
  }
  p = std::move(out);
}

// The relative arc length walker of one polyline.
struct Walker {
  // The polyline is held by reference and must outlive the walker. cur is the vertex reached and t
  // its relative length; prev and d are the start and relative length of the segment last walked.
  const Polyline& p;
  double L;
  std::size_t cur = 0, prev = 0;
  double t = 0.0, d = 0.0;
  explicit Walker(const Polyline& q) : p(q), L(polylen(q)) {
    // A polyline without length starts at its last vertex, so the walk never tries to advance it.
    if (!(L > 0.0)) tolast();
  }
  std::size_t last() const { return p.size() - 1; }
  bool atlast() const { return cur == last(); }
  void tolast() {
    prev = cur;
    cur = last();
    t = 1.0;
  }
  // To the next vertex, over the segments of zero length.
  void advance() {
    prev = cur;
    double len = 0.0;
    while (cur < last()) {
      ++cur;
      len = norm(p[cur] - p[cur - 1]);
      if (len > 0.0) break;
      // Skipping a repeated vertex moves prev along, so backto interpolates on the segment that
      // has length.
      prev = cur;
    }
    d = L > 0.0 ? len / L : 0.0;
    // The last vertex gets exactly 1, whatever rounding the sum has gathered, so two walkers end
    // at equal t.
    t = cur == last() ? 1.0 : std::fmin(t + d, 1.0);
  }
  // The point taken back along the last segment to relative length tb.
  Vec3 backto(double tb) const {
    if (!(d > 0.0)) return p[cur];
    // With t = 0.6, d = 0.2 and tb = 0.5, w is 0.5, the middle of the segment.
    const double w = (t - tb) / d;
    return w * p[prev] + (1.0 - w) * p[cur];
  }
};

}  // namespace

double polylen(const Polyline& p) {
  double l = 0.0;
  for (std::size_t s = 1; s < p.size(); ++s) l += norm(p[s] - p[s - 1]);
  return l;
}

void polydense2(Polyline& p, double h, hxint m) {
  if (p.size() < 3) return;
  double hp = h;
  // Only inner segments can lower the step; the first and last are left out here but are still
  // divided by densify. Three points have no inner segment, so h is used.
  for (std::size_t s = 2; s + 1 < p.size(); ++s) {
    const double len = norm(p[s] - p[s - 1]);
    if (len > 0.0) hp = std::fmin(hp, len);
  }
  densify(p, hp, m, [](double) { return true; });
}

void polydensify(Polyline& p, double h, hxint m) {
  if (p.size() < 3) return;
  // The limit is compared with squared lengths: h = 0.1 gives 100, so only segments longer than 10
  // count. The same test picks the segments to divide, and shorter ones stay whole.
  const double limit = std::fmax(1000.0 * h, 3.16e-18);
  double hp = h;
  for (std::size_t s = 1; s < p.size(); ++s) {
    const double l2 = norm2(p[s] - p[s - 1]);
    if (l2 > limit) hp = std::fmin(hp, std::sqrt(l2));
  }
  densify(p, hp, m, [&](double l2) { return l2 > limit; });
}

Polyline polyrefine(const Polyline& p, double h) {
  Polyline out;
  if (p.empty()) return out;
  out.push_back(p[0]);
  for (std::size_t s = 1; s < p.size(); ++s) {
    const Vec3 a = p[s - 1], b = p[s];
    // Rounds to the nearest number of pieces: length 10 with h = 4 gives 2.5, hence 3 pieces and
    // two added points. One piece or fewer, or 1e7 and more, adds nothing.
    const double k = h > 0.0 ? std::round(norm(b - a) / h) : 0.0;
    if (k > 1.0 && k < 1e7) {
      const hxint n = static_cast<hxint>(k);
      // The fraction grows by repeated addition, as the constructors that
      // match these points expect.
      double f = 0.0;
      for (hxint q = 1; q < n; ++q) out.push_back(a + (f += 1.0 / k) * (b - a));
    }
    out.push_back(b);
  }
  return out;
}

std::vector<std::pair<Vec3, Vec3>> stationwalk(const Polyline& a, const Polyline& b) {
  std::vector<std::pair<Vec3, Vec3>> st;
  if (a.empty() || b.empty()) return st;
  Walker A(a), B(b);
  auto station = [&]() {
    // Vertices at nearly equal t are paired directly. Otherwise the walker that is ahead is taken
    // back to the other's t, so each station has a vertex of at least one polyline.
    if (std::fabs(A.t - B.t) <= 0.0001) st.emplace_back(a[A.cur], b[B.cur]);
    else if (A.t > B.t) st.emplace_back(A.backto(B.t), b[B.cur]);
    else st.emplace_back(a[A.cur], B.backto(A.t));
  };
  st.emplace_back(a[A.cur], b[B.cur]);
  while (!(A.atlast() && B.atlast())) {
    // With vertices at 0, 0.5, 1 on a and 0, 0.25, 1 on b, both advance first and the station is
    // at 0.25. Then b advances, giving 0.5, and then a, giving 1.
    if (std::fabs(A.t - B.t) <= 0.001 && !A.atlast() && !B.atlast()) {
      A.advance();
      B.advance();
    } else if (A.t == B.t) {
      // Equal t gets here only when one walker is at its end, so both stand at 1. The other may
      // still have vertices left, and jumping to the end finishes the walk.
      A.tolast();
      B.tolast();
    } else if (A.t < B.t) {
      A.advance();
    } else {
      B.advance();
    }
    station();
  }
  return st;
}

Vec3 vertextangent(const Polyline& p, std::size_t v, double near) {
  Vec3 t{};
  const Vec3 q = p[v];
  // Each side uses the closest vertex in order that is at least near away, which skips bunched
  // points. The two chords are summed without normalising, so the longer one weighs more; an end
  // vertex uses one side, and none found gives zero.
  for (std::size_t b = v; b-- > 0;)
    if (norm(q - p[b]) >= near) {
      t = t + (q - p[b]);
      break;
    }
  for (std::size_t f = v + 1; f < p.size(); ++f)
    if (norm(p[f] - q) >= near) {
      t = t + (p[f] - q);
      break;
    }
  return t;
}

double polyparam3(const Polyline& p, std::vector<double>& t) {
  const hxint n = static_cast<hxint>(p.size());
  std::vector<double> xyz(static_cast<std::size_t>(3 * n));
  for (std::size_t k = 0; k < p.size(); ++k) {
    xyz[3 * k] = p[k].x;
    xyz[3 * k + 1] = p[k].y;
    xyz[3 * k + 2] = p[k].z;
  }
  // t must have its full size first, because arcparams writes through the bare pointer.
  t.assign(p.size(), 0.0);
  return n < 1 ? 0.0 : arcparams(xyz.data(), t.data(), n);
}

Vec3 polyatparam3(const Polyline& p, const std::vector<double>& par, double t) {
  const std::size_t n = p.size();
  if (n == 0) return {};
  if (n == 1) return p[0];
  // Despite the names, hi is the lower index. For par 0, 0.2, 0.6, 1 and t = 0.5 the search ends
  // with hi = 2 and lo = 3, and f is 0.75. A t beyond the range extrapolates from the end
  // interval.
  std::size_t hi = 1, lo = n;  // 1-based bounds of the interval
  if (n > 2)
    while (lo - hi > 1) {
      const std::size_t mid = (lo + hi) / 2;
      if (t > par[mid - 1]) hi = mid;
      else lo = mid;
    }
  const double a = par[hi - 1], b = par[lo - 1];
  double f = (t - a) / (b - a);
  // When the interval is vanishingly short the quotient is useless, so t itself serves as the
  // fraction.
  if (!(std::fabs(b - a) > 3.16e-18 * std::fabs(t - a))) f = t;
  return (1.0 - f) * p[hi - 1] + f * p[lo - 1];
}

}  // namespace hx
