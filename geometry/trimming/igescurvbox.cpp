// IGES curve polylines and boxes: see igescurvbox.h.
#include "geometry/trimming/igescurvbox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "core/vecops.h"
#include "geometry/iges/igescompchain.h"
#include "geometry/iges/igescrveval.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/trimming/uvloop.h"

namespace hx {

namespace {

// Turns an IGES curve into a placed polyline and widens a box by its points. Curves that need
// sampling go through igescurvsamp, which seeds samples, halves intervals until the midpoints lie
// close to their chords, then edits the samples round composite joints; point lists and lines are
// copied unrefined. The sample list stays sorted by parameter, and rejected samples remain in it,
// marked by state, until the final copy to out, because the joint step finds neighbours by index.
constexpr hxint maxsamples = 5000;
// A fresh sample is just inserted and not yet judged; judging makes it tosplit or dropped. A
// tosplit sample becomes split in the pass that puts midpoints on both its sides, and kept in the
// pass after that.
enum : int { kept = 1, split = 2, dropped = 3, fresh = 4, tosplit = 5 };

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

struct Sample {
  double t = 0;
  Vec3 p;
  int st = kept;
};

Vec3 placed(const Uvplace& pl, double x, double y, double z) {
  const double* R = pl.R;
  return {R[0] * x + R[3] * y + R[6] * z + pl.T[0], R[1] * x + R[4] * y + R[7] * z + pl.T[1],
          R[2] * x + R[5] * y + R[8] * z + pl.T[2]};
}

void widen(double* b, const Vec3& p) {
  b[0] = std::min(b[0], p.x), b[1] = std::max(b[1], p.x);
  b[2] = std::min(b[2], p.y), b[3] = std::max(b[3], p.y);
  b[4] = std::min(b[4], p.z), b[5] = std::max(b[5], p.z);
}

// An empty box, its minimum still above its maximum, has diagonal 0. With fine set, an extent at
// rounding level counts as none: x from 1000 to 1000.0000005 spans 5e-7, below 1e-9 * 1000 = 1e-6.
double diag(const double* b, bool fine) {
  if (b[0] > b[1]) return 0.0;
  double s = 0.0;
  for (int k = 0; k < 6; k += 2) {
    double e = b[k + 1] - b[k];
    if (fine && e <= 1e-9 * std::max(std::fabs(b[k]), std::fabs(b[k + 1]))) e = 0.0;
    s += e * e;
  }
  return std::sqrt(s);
}

bool retained(int st) { return st == kept || st == split || st == tosplit; }

}  // namespace

hxint igescurvsamp(hxint c, const Uvplace& place, double reltol, std::vector<Vec3>& out, double box[6], hxint ends) {
  std::vector<double> b;
  hxint m = 1;
  crvbreaks(c, b, m);
  std::vector<std::array<double, 6>> mbox(at(m), {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal});
  auto raw = [&](double t, Vec3& p) {
    double x = 0, y = 0, z = 0;
    const bool ok = igescurveval(c, t, x, y, z) == Status::ok;
    p = {x, y, z};
    return ok;
  };
  std::vector<Sample> s;
  if (m >= 2) {
    for (hxint k = 1; k <= m; ++k) {
      const double a = b[at(k - 1)], e = b[at(k)];
      double h = 0.0;
      (void)memberstep(a, e, raw, h);
      // Each joint gets two auxiliary samples on either side. Only the member's midpoint starts as
      // tosplit, so no midpoint is ever put between a joint and its auxiliaries, and the joint
      // step can rely on j - 2 .. j + 2.
      const double ts[6] = {a, a + h, a + 2 * h, 0.5 * (a + e), e - 2 * h, e - h};
      for (int q = 0; q < 6; ++q) s.push_back({ts[q], {}, q == 3 ? tosplit : kept});
    }
    s.push_back({1.0, {}, kept});
  } else {
    std::vector<double> knots;
    hxint n = 0;
    double t0 = 0, t1 = 1;
    igescurvrange(c, knots, n, t0, t1);
    std::vector<double> inner;
    if (t1 > t0)
      for (hxint q = 2; q <= n - 1; ++q) {
        const double x = knots[at(q - 1)];
        if (x > t0 && x < t1) inner.push_back((x - t0) / (t1 - t0));
      }
    // 0, the breaks and 1, an odd count (the midpoint of the last break and
    // 1 added to make it so); 0, 0.5, 1 without breaks.
    const double last = inner.empty() ? 0.0 : inner.back();
    const bool extra = inner.size() % 2 == 0;
    std::vector<double> vals(inner.size() + (extra ? 3 : 2), 0.0);
    std::copy(inner.begin(), inner.end(), vals.begin() + 1);
    if (extra) vals[vals.size() - 2] = 0.5 * (last + 1.0);
    vals.back() = 1.0;
    // Breaks at 0.25 and 0.5 give 0, 0.25, 0.5, 0.75, 1: odd positions are split and even ones
    // kept, so no two samples to split are neighbours and both ends stay.
    for (std::size_t q = 0; q < vals.size(); ++q) s.push_back({vals[q], {}, q % 2 == 1 ? tosplit : kept});
  }
  auto eval = [&](Sample& q) {
    Vec3 r;
    (void)raw(q.t, r);
    q.p = placed(place, r.x, r.y, r.z);
    widen(box, q.p);
    if (m >= 2)
      for (hxint k = 0; k < m; ++k)
        if (q.t <= b[at(k + 1)]) {
          widen(mbox[at(k)].data(), q.p);
          break;
        }
  };
  for (Sample& q : s) eval(q);
  // Splitting passes: each adds samples or stops below maxsamples.
  for (hxint pass = 0; pass < maxsamples; ++pass) {
    double L = diag(box, false);
    if (L == 0.0) L = 1.0;
    hxint N = static_cast<hxint>(s.size());
    if (N < 3) break;
    hxint w = 0;
    for (hxint i = 1; i <= N - 2; ++i)
      if (s[at(i)].st == tosplit) w += 2;
    if (w == 0) break;
    std::vector<Sample> g;
    for (hxint i = 0; i < N; ++i) {
      Sample q = s[at(i)];
      const bool sp = q.st == tosplit && i >= 1 && i <= N - 2;
      if (sp && !(g.size() >= 2 && g.back().st == split)) g.push_back({0.5 * (s[at(i - 1)].t + q.t), {}, fresh});
      if (q.st == split) q.st = kept;
      if (sp) q.st = split;
      g.push_back(q);
      if (sp) g.push_back({0.5 * (q.t + s[at(i + 1)].t), {}, fresh});
    }
    s = std::move(g);
    N = static_cast<hxint>(s.size());
    for (Sample& q : s)
      if (q.st == fresh) eval(q);
    for (hxint i = 1; i < N - 1; ++i) {
      Sample& q = s[at(i)];
      if (q.st != fresh) continue;
      const Sample &a = s[at(i - 1)], &cc = s[at(i + 1)];
      if (closeparams(a.t, cc.t)) {
        q.st = dropped;
        continue;
      }
      double sz = L;
      if (m >= 2)
        for (hxint k = 0; k < m; ++k)
          if (q.t <= b[at(k + 1)]) {
            // A member is measured against its own box, so a small member beside a large one is
            // still refined. A member without extent gets size 1 instead of a zero tolerance.
            sz = diag(mbox[at(k)].data(), true);
            if (sz == 0.0) sz = 1.0;
            break;
          }
      q.st = middev(q.p, a.p, cc.p) > reltol * sz ? tosplit : dropped;
    }
    // Each of the w midpoints just judged may need two more, so the next pass can add 2w. With N =
    // 3000 and w = 1000 the test 4000 < 4000 fails and refinement stops; samples still marked
    // tosplit are output.
    if (!(N + w < maxsamples - w)) break;
  }
  const hxint N = static_cast<hxint>(s.size());
  auto P = [&](hxint q) -> const Vec3& { return s[at(q)].p; };
  auto set = [&](std::initializer_list<hxint> qs, int st) {
    for (const hxint q : qs)
      if (q >= 0 && q < N) s[at(q)].st = st;
  };
  // The joints.
  hxint j = 1;
  for (hxint k = 2; k <= m; ++k) {
    while (j < N && s[at(j)].t < b[at(k - 1)]) ++j;
    if (j < 3 || j + 4 > N - 1) continue;
    // When either test gives 4, the joint goes together with its four auxiliaries and the polyline
    // runs straight between the samples beyond them.
    if (foldtest(P(j - 3), P(j - 1), P(j), P(j + 3)) == 4 || foldtest(P(j - 3), P(j), P(j + 1), P(j + 3)) == 4) {
      set({j - 2, j - 1, j, j + 1, j + 2}, dropped);
      continue;
    }
    // q1 .. q4 are squared, so the factor 100 below means ten times the length. cs is the cosine
    // between the outer steps of the two sides; above 0.85 they differ by less than about 32
    // degrees.
    const double q1 = norm2(P(j - 1) - P(j - 2)), q2 = norm2(P(j) - P(j - 1)), q3 = norm2(P(j + 1) - P(j)),
                 q4 = norm2(P(j + 2) - P(j + 1));
    const double cs = q1 == 0.0 || q4 == 0.0 ? 1.0 : dot(P(j - 1) - P(j - 2), P(j + 2) - P(j + 1)) / std::sqrt(q1 * q4);
    if (q2 > 100 * q1 && cs > 0.85) {
      set({j - 1}, kept), set({j - 2, j + 1, j + 2}, dropped);
    } else if (q2 <= 100 * q1 && q3 > 100 * q4 && cs > 0.85) {
      set({j + 1}, kept), set({j - 2, j - 1, j + 2}, dropped);
    } else if ((1.5 * q2 < q1 || 1.5 * q1 < q2 || 1.5 * q4 < q3 || 1.5 * q3 < q4) && cs <= 0.85) {
      // At a sharper bend with uneven steps the joint moves to the point linelinemid finds from
      // one line on each side, and the auxiliaries go. If it returns anything but 0, all five
      // samples stay.
      const Vec3 &a1 = P(j - 3), &b1 = P(j - 1), &a2 = P(j + 1), &b2 = P(j + 4);
      double mx = 0, my = 0, mz = 0;
      if (linelinemid(a1.x, a1.y, a1.z, b1.x, b1.y, b1.z, a2.x, a2.y, a2.z, b2.x, b2.y, b2.z, mx, my, mz) == 0) {
        s[at(j)].p = {mx, my, mz};
        set({j - 2, j - 1, j + 1, j + 2}, dropped);
      }
    }
  }
  // The auxiliary samples the joints left, next to every member end.
  if (ends != 0 && m >= 2) {
    auto st = [&](hxint q) { return q >= 0 && q < N ? s[at(q)].st : 0; };
    hxint jp = 0;
    j = 1;
    for (hxint k = 2; k <= m + 1; ++k) {
      while (j < N - 1 && s[at(j)].t < b[at(k - 1)]) ++j;
      // A side is thinned only where the joint step left it whole; if that step dropped the joint
      // or one auxiliary, what remains there is left alone.
      if (st(jp) != dropped && st(jp + 1) != dropped && st(jp + 2) != dropped) set({jp + 1, jp + 2}, dropped);
      if (st(j - 2) != dropped && st(j - 1) != dropped && st(j) != dropped) set({j - 2, j - 1}, dropped);
      jp = j;
    }
  }
  out.clear();
  for (const Sample& q : s)
    if (retained(q.st)) out.push_back(q.p);
  return 0;
}

hxint igescurvbox(hxint c, hxint type, const Uvplace& place, std::vector<Vec3>& out, double box[6], hxint ends) {
  for (int k = 0; k < 6; ++k) box[k] = k % 2 == 0 ? bigreal : -bigreal;
  switch (type) {
    case 102: igescurvcomp(c); [[fallthrough]];
    case 100:
    case 104:
    case 112:
    case 126: return igescurvsamp(c, place, 4e-5 * geomset().getol, out, box, ends);
    case 106: {
      std::vector<double> pts;
      hxint n = 0;
      igescurvpts(c, pts, n);
      hxint ty = 0, dir = 0;
      const hxint off = igescurvcur(c, ty, dir);
      std::array<double, 12> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
      if (off >= 0) igesrecxf(off, m);
      out.clear();
      // pts holds all x, then all y, then all z, n of each; a list shorter than 3n gives no
      // points.
      for (hxint k = 0; k < n && 3 * n <= static_cast<hxint>(pts.size()); ++k) {
        double x = pts[at(k)], y = pts[at(n + k)], z = pts[at(2 * n + k)];
        igesxfpt(m, x, y, z);
        out.push_back(placed(place, x, y, z));
        widen(box, out.back());
      }
      return 0;
    }
    case 110: {
      out.clear();
      for (const double t : {0.0, 1.0}) {
        double x = 0, y = 0, z = 0;
        (void)igescurveval(c, t, x, y, z);
        out.push_back(placed(place, x, y, z));
        widen(box, out.back());
      }
      return 0;
    }
    default: return 0;
  }
}

}  // namespace hx
