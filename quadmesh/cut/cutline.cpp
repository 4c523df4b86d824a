// The cutting polyline of a region: see cutline.h.
#include "quadmesh/cut/cutline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "input/message.h"
#include "quadmesh/qmfault.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

}  // namespace

bool psurfnearest(const Qmpsurflist& list, Vec3& p, hxint& which, Qmfoot& foot) {
  // On equal distances the earlier surface wins, and without a foot the outputs stay untouched. p
  // moves only after the loop, since each distance is measured from the point as given.
  double best = 1e34;
  bool found = false;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const Qmfoot f = qmevalsrf(list[k], p, qmset.qmsnaptol);
    if (f.elem < 0) continue;
    const double d = norm2(f.p - p);
    if (d < best) best = d, which = static_cast<hxint>(k), foot = f, found = true;
  }
  if (found) p = foot.p;
  return found;
}

bool cutlineprep(const Qmpsurflist& list, const double* x, const double* y, const double* z, hxint n,
                 std::vector<Vec3>& line, double& cuttol) {
  line.clear();
  double lo[3] = {1e34, 1e34, 1e34}, hi[3] = {-1e34, -1e34, -1e34};
  for (hxint k = 0; k < n; ++k) {
    const double p[3] = {x[k], y[k], z[k]};
    for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
  }
  double diag2 = 0.0;
  for (int a = 0; a < 3 && n > 0; ++a) diag2 += (hi[a] - lo[a]) * (hi[a] - lo[a]);
  const double diag = std::sqrt(diag2);
  // A diagonal of 50 gives 0.005. The second term takes over only for outlines of almost no size
  // and keeps the tolerance above zero when all points coincide.
  cuttol = std::max(1e-4 * diag, 1e-12 * (1.0 + diag));
  std::vector<Vec3> laid;
  for (hxint k = 0; k < n; ++k) {
    Vec3 p{x[k], y[k], z[k]};
    hxint which = 0;
    Qmfoot f;
    (void)psurfnearest(list, p, which, f);
    // A point for which no surface gives a foot is kept where it is.
    laid.push_back(p);
  }
  if (!cutlinerefine(list, laid, cuttol, at(64 * n + 10000), line, nullptr)) {
    qmfault("the outline laid on the surface does not settle");
    line.clear();
    return false;
  }
  return true;
}

// Halves each edge of the closed outline until its midpoint, laid on the surface, is close enough
// to the chord. A new midpoint becomes the nearer goal while the further end waits beneath it in
// ends. On false, line and from hold the part done so far.
bool cutlinerefine(const Qmpsurflist& list, const std::vector<Vec3>& laid, double tol, std::size_t cap,
                   std::vector<Vec3>& line, std::vector<hxint>* from) {
  line.clear();
  if (from != nullptr) from->clear();
  const double tol2 = tol * tol;
  const std::size_t n = laid.size();
  std::size_t total = n;
  std::vector<Vec3> ends;  // the ends still to reach, the nearest last
  for (std::size_t k = 0; k < n; ++k) {
    Vec3 A = laid[k];
    line.push_back(A);
    if (from != nullptr) from->push_back(static_cast<hxint>(k));
    ends.assign(1, laid[(k + 1) % n]);
    while (!ends.empty()) {
      const Vec3 B = ends.back();
      Vec3 m = 0.5 * (A + B);
      hxint which = 0;
      Qmfoot f;
      (void)psurfnearest(list, m, which, f);
      const Vec3 u = unit(B - A);
      const Vec3 foot = A + dot(m - A, u) * u;
      // Only the offset across the chord counts: with tol 0.005, 0.02 splits and 0.004 does not.
      // The length test ends the halving where the surface jumps.
      if (norm2(m - foot) > tol2 && norm2(B - A) > tol2) {
        if (total >= cap) return false;
        ++total;
        ends.push_back(m);
        continue;
      }
      ends.pop_back();
      A = B;
      // With ends empty, B is the next laid point, which its own turn adds; adding it here would
      // double it.
      if (!ends.empty()) {
        line.push_back(B);
        if (from != nullptr) from->push_back(static_cast<hxint>(k));
      }
    }
  }
  return true;
}

void cutlinethin(std::vector<Vec3>& line, hxint keepall, double cuttol) {
  if (keepall == 1) return;
  const hxint n = static_cast<hxint>(line.size());
  std::vector<char> kept(at(n), 1);
  const double tol2 = cuttol * cuttol;
  const auto prevkept = [&](hxint i) {
    for (hxint k = 1; k <= n; ++k)
      if (kept[at((i - k + n) % n)] != 0) return (i - k + n) % n;
    return i;
  };
  const auto nextkept = [&](hxint i) {
    for (hxint k = 1; k <= n; ++k)
      if (kept[at((i + k) % n)] != 0) return (i + k) % n;
    return i;
  };
  // Neighbours are the nearest points still kept, so a removal changes the tests after it.
  for (hxint i = 0; i < n; ++i) {
    const Vec3 p = line[at(i)], a = line[at(prevkept(i))], b = line[at(nextkept(i))];
    const double la = norm(a - p), lb = norm(b - p);
    const double c = la == 0.0 || lb == 0.0 ? -1.0 : dot(a - p, b - p) / (la * lb);
    // Passes only an angle at p above about 143 degrees; sharper corners stay however small their
    // offset. A point coinciding with a neighbour counts as straight.
    if (!(c < -0.8)) continue;
    double d2 = 0.0;
    if (norm2(b - a) == 0.0) {
      d2 = norm2(p - a);
    } else {
      const Vec3 u = unit(b - a);
      d2 = norm2(p - (a + dot(p - a, u) * u));
    }
    if (d2 < tol2) kept[at(i)] = 0;
  }
  // The first point is measured against the last one kept, across the closing edge; a point left
  // alone is its own predecessor and stays.
  for (hxint i = 0; i < n; ++i)
    if (kept[at(i)] != 0 && prevkept(i) != i && norm2(line[at(i)] - line[at(prevkept(i))]) < tol2) kept[at(i)] = 0;
  std::vector<Vec3> out;
  for (hxint i = 0; i < n; ++i)
    if (kept[at(i)] != 0) out.push_back(line[at(i)]);
  line = std::move(out);
}

}  // namespace hx
