// The adaptive samplers of parameter-space trimming curves: see
// igescrvmap.h. One sampler serves both surfaces; a policy says where they
// differ (the domain and its tolerance, the crease knots, the tolerance
// floor, the near-neighbour test).
#include "geometry/trimming/igescrvmap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/vecops.h"
#include "geometry/iges/igescompchain.h"
#include "geometry/iges/igescrveval.h"
#include "geometry/iges/igesdir.h"
#include "geometry/trimming/uvloop.h"

namespace hx {

namespace {

// Caps both the number of refinement passes and the length the sample list may reach; run() stops
// before a pass that could go past it.
constexpr hxint maxsamples = 5000;

// Sample states: retained; split in the last pass; dropped; new; to be
// split; auxiliary next to a member end.
enum : int { kept = 1, split = 2, dropped = 3, fresh = 4, tosplit = 5, aux = 6 };

// Turns a signed index into a vector subscript. Igescrvsrfmap has a parameter of the same name
// that hides this function, so it writes ::hx::at there.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// One point of the curve: its parameter t in 0..1, the (u, v) there, the placed model point p and
// the state st, which decides whether it is split, output or used only as a neighbour.
struct Sample {
  double t = 0, u = 0, v = 0;
  Vec3 p;
  int st = kept;
};

// Bounds in the order xmin, xmax, ymin, ymax, zmin, zmax. A new box is inverted, so the first
// add() sets both bounds of each axis.
struct Box6 {
  double b[6] = {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal};
  void add(const Vec3& p) {
    b[0] = std::min(b[0], p.x), b[1] = std::max(b[1], p.x);
    b[2] = std::min(b[2], p.y), b[3] = std::max(b[3], p.y);
    b[4] = std::min(b[4], p.z), b[5] = std::max(b[5], p.z);
  }
  double diag() const {
    // Without this test an inverted, still empty box would give a huge diagonal instead of 0.
    if (b[0] > b[1]) return 0.0;
    return std::sqrt((b[1] - b[0]) * (b[1] - b[0]) + (b[3] - b[2]) * (b[3] - b[2]) + (b[5] - b[4]) * (b[5] - b[4]));
  }
  // The diagonal with every extent within 1e-9 of its bounds taken as 0.
  double fine() const {
    double s = 0.0;
    for (int k = 0; k < 6; k += 2) {
      double e = b[k + 1] - b[k];
      // An extent from 1000 to 1000.0000005 is 5e-7, below 1e-9 * 1000 = 1e-6, so it counts as 0.
      // An empty box has negative extents and also ends at 0 here.
      if (e <= 1e-9 * std::max(std::fabs(b[k]), std::fabs(b[k + 1]))) e = 0.0;
      s += e * e;
    }
    return std::sqrt(s);
  }
};

// The box runs umin, umax, vmin, vmax; one that has taken no point yet is inverted and gives 0.
double uvdiag(const double* uvbox) {
  if (uvbox[0] > uvbox[1]) return 0.0;
  return std::hypot(uvbox[1] - uvbox[0], uvbox[3] - uvbox[2]);
}

// Where the two samplers differ.
struct Policy {
  bool iges = false;           // another IGES surface over the unit square
  double dom[4] = {0, 1, 0, 1};
  // The slack handed to uvclamp, and the (u, v) distance below which a new sample is dropped; the
  // second is read only when iges is false.
  double tol = 0.02, dmin = 0;  // domain tolerance, shortest interval
  Uvwindow win;
  std::vector<double> ucrease, vcrease;
};

// Interior knots of multiplicity at least the order, scanned as the
// surface's knot list runs.
std::vector<double> creases(const std::vector<double>& t, hxint k, hxint n) {
  // Counts equal knots in a run and records the value once a larger knot follows, so the knot that
  // ends the scan is not recorded. Order 2, n = 5 and knots 0 0 1 2 2 3 3: the scan sees 1, 2, 2,
  // 3, and 2 is recorded with a run of 2.
  std::vector<double> c;
  if (k < 1 || n + 1 > static_cast<hxint>(t.size())) return c;
  hxint run = 0;
  for (hxint p = k + 1; p <= n + 1; ++p) {
    const double x = t[at(p - 1)];
    if (p == k + 1) {
      run = 0;
    } else if (x > t[at(p - 2)]) {
      if (run >= k) c.push_back(t[at(p - 2)]);
      run = 1;
    } else {
      ++run;
    }
  }
  return c;
}

// The comparison is strict: a sample lying exactly on a crease value does not straddle it.
bool straddles(double a, double b, const std::vector<double>& ks) {
  for (const double k : ks)
    if ((a < k && k < b) || (b < k && k < a)) return true;
  return false;
}

}  // namespace

// Gives each member of a composite a share of 0..1 in proportion to its stored length. Lengths 1,
// 3 and 4 give the breaks 0, 0.125, 0.5 and 1. Another curve type, fewer than two members or no
// positive length gives one member over 0..1.
void crvbreaks(hxint c, std::vector<double>& b, hxint& m) {
  hxint type = 0, level = 0;
  igescurvsel(c, type, level);
  const Igesdirstate& st = igesdirstate;
  m = type == 102 ? st.crvmembers : 1;
  b.assign({0.0, 1.0});
  if (m < 2) {
    m = 1;
    return;
  }
  double sum = 0.0;
  std::vector<double> w(at(m));
  for (hxint k = 0; k < m; ++k) sum += (w[at(k)] = std::max(igesparreal(st.crvlenpos, k), 0.0));
  if (!(sum > 0.0)) {
    m = 1;
    return;
  }
  b.assign(at(m + 1), 0.0);
  double part = 0.0;
  for (hxint k = 1; k < m; ++k) b[at(k)] = (part += w[at(k - 1)]) / sum;
  // Set exactly rather than summed, so rounding cannot leave t = 1 beyond the last break, where
  // Sampler::eval and judge would find no member for it.
  b[at(m)] = 1.0;
}


namespace {

// The tolerance is relative to each coordinate of a, so a coordinate that is exactly 0 in a
// matches only an exact 0 in b.
bool same3(const Vec3& a, const Vec3& b) {
  return std::fabs(a.x - b.x) <= 5e-6 * std::fabs(a.x) && std::fabs(a.y - b.y) <= 5e-6 * std::fabs(a.y) &&
         std::fabs(a.z - b.z) <= 5e-6 * std::fabs(a.z);
}

}  // namespace

// Relative to the larger parameter, so the test narrows towards 0: 0.5 and 0.500001 are close, 0
// and 1e-12 are not.
bool closeparams(double a, double c) { return std::fabs(c - a) <= 1e-5 * std::max(std::fabs(c), std::fabs(a)); }

// Distance of p from the midpoint of the chord a-c. A coordinate difference within 1e-9 of the
// coordinates themselves counts as 0, so rounding far from the origin does not look like
// curvature.
double middev(const Vec3& p, const Vec3& a, const Vec3& c) {
  const Vec3 mid = 0.5 * (a + c);
  double d[3] = {p.x - mid.x, p.y - mid.y, p.z - mid.z};
  const double pc[3] = {p.x, p.y, p.z}, mc[3] = {mid.x, mid.y, mid.z};
  for (int k = 0; k < 3; ++k)
    if (std::fabs(d[k]) <= 1e-9 * std::max(std::fabs(pc[k]), std::fabs(mc[k]))) d[k] = 0.0;
  return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// Finds a step h for which the points at 0, h and 2h from each end of the member are pairwise
// distinct. It starts at 1e-4 of the length and doubles; 0.4096 of the length would let the two
// triples cross, so h falls back to 0.2048 and is accepted although its points still coincide.
// False means only that pt failed.
bool memberstep(double a, double e, const std::function<bool(double, Vec3&)>& pt, double& h) {
  h = 1e-4 * (e - a);
  bool isshort = false;
  // Each round doubles h or ends, so the search is bounded.
  for (int round = 0; round < 4000; ++round) {
    for (int g = 0; g < 4000; ++g) {
      if (e - 2 * h > a + 2 * h) {
        // A step lost in the rounding of e would put the end samples on the same parameter, so h
        // grows until it changes e.
        if (e - h != e) break;
        h *= 2;
      } else {
        h /= 2;
        isshort = true;
        break;
      }
    }
    if (isshort) return true;
    Vec3 p[3];
    const double ts[3] = {a, a + h, a + 2 * h}, te[3] = {e, e - h, e - 2 * h};
    for (int q = 0; q < 3; ++q)
      if (!pt(ts[q], p[q])) return false;
    if (same3(p[0], p[1]) || same3(p[2], p[1]) || same3(p[0], p[2])) {
      h *= 2;
      continue;
    }
    for (int q = 0; q < 3; ++q)
      if (!pt(te[q], p[q])) return false;
    // The far end must pass with the same h; a failure here doubles h and tests the start again as
    // well.
    if (same3(p[0], p[1]) || same3(p[2], p[1]) || same3(p[0], p[2])) {
      h *= 2;
      continue;
    }
    return true;
  }
  return true;
}

namespace {

// Holds the sample list while it is refined. The caller fills b and m (see crvbreaks) before run()
// and reads s after it. The placement, the point function and both box arrays are held by
// reference or pointer and must outlive the object; the boxes only grow, from whatever bounds the
// caller put in them.
class Sampler {
public:
  Sampler(hxint c, const Uvplace& pl, const Uvpoint& at, double reltol, Policy po, double* uvbox, double* box)
      : c_(c), pl_(pl), at_(at), reltol_(reltol), po_(std::move(po)), uvbox_(uvbox), box_(box) {}

  // Steps 1 to 19; false for a curve point outside the domain.
  bool run();

  // Ordered by t. Dropped samples stay in the list as neighbours for later tests, so readers must
  // filter by state.
  std::vector<Sample> s;
  std::vector<double> b;  // member breaks b(1..m+1) at 0..m
  hxint m = 1;
  // Model size that the deviation limits scale with; run() refreshes it at the start of each pass
  // because new samples can enlarge the box.
  double L = 1.0;

private:
  hxint c_;
  const Uvplace& pl_;
  const Uvpoint& at_;
  double reltol_;
  Policy po_;
  double* uvbox_;
  double* box_;
  // One model box per member, sized only for two or more members; judge() takes the member's size
  // from it.
  std::vector<Box6> mbox_;
  bool creased() const { return !po_.ucrease.empty() || !po_.vcrease.empty(); }

  // The curve's (u, v) at t, clamped; false outside the domain.
  bool uvat(double t, double& u, double& v) {
    double x = 0, y = 0, z = 0;
    if (igescurveval(c_, t, x, y, z) != Status::ok) return false;
    if (po_.iges) {
      // The swap comes first because the window is given in swapped order. With ua = 2 and ub = 6,
      // a first coordinate of 3 becomes 0.25.
      if (po_.win.swap) std::swap(x, y);
      x = (x - po_.win.ua) / (po_.win.ub - po_.win.ua);
      y = (y - po_.win.va) / (po_.win.vb - po_.win.va);
    }
    u = x, v = y;
    if (!std::isfinite(u) || !std::isfinite(v)) return false;
    if (uvclamp(u, v, po_.dom[0], po_.dom[1], po_.dom[2], po_.dom[3], po_.tol)) return false;
    // The box takes in each accepted point, including the probes of memberstep and samples that
    // are dropped later.
    uvbox_[0] = std::min(uvbox_[0], u), uvbox_[1] = std::max(uvbox_[1], u);
    uvbox_[2] = std::min(uvbox_[2], v), uvbox_[3] = std::max(uvbox_[3], v);
    return true;
  }
  Vec3 placed(const Vec3& q) const {
    // R is stored by columns: R[0..2] is the image of the x axis. The result is R * q + T.
    const double* R = pl_.R;
    return {R[0] * q.x + R[3] * q.y + R[6] * q.z + pl_.T[0], R[1] * q.x + R[4] * q.y + R[7] * q.z + pl_.T[1],
            R[2] * q.x + R[5] * q.y + R[8] * q.z + pl_.T[2]};
  }
  // A sample evaluated: its (u, v), model point and the boxes.
  bool eval(Sample& q, bool members) {
    if (!uvat(q.t, q.u, q.v)) return false;
    q.p = placed(at_(q.u, q.v));
    Box6 mb;
    for (int k = 0; k < 6; ++k) mb.b[k] = box_[k];
    mb.add(q.p);
    for (int k = 0; k < 6; ++k) box_[k] = mb.b[k];
    // A parameter exactly on a break goes to the earlier member: with breaks 0, 0.25 and 1, t =
    // 0.25 enlarges the first box.
    if (members && m >= 2)
      for (hxint k = 0; k < m; ++k)
        if (q.t <= b[at(k + 1)]) {
          mbox_[at(k)].add(q.p);
          break;
        }
    return true;
  }
  double modeldiag() const {
    Box6 mb;
    for (int k = 0; k < 6; ++k) mb.b[k] = box_[k];
    const double d = mb.diag();
    // A box without extent gives 1, so the limits derived from L do not collapse to 0.
    return d > 0.0 ? d : 1.0;
  }
  bool initial();
  bool joints();
  void judge(Sample& q, const Sample& a, const Sample& c);
  void creasecheck();
  bool grading(hxint& marked);
};

bool Sampler::initial() {
  // Six samples per member and one at t = 1, so two members start with 13. Later samples are
  // inserted only beside samples to be split, so the two auxiliary ones on each side of a joint
  // stay next to it, as joints() expects.
  if (m >= 2) {
    for (hxint k = 1; k <= m; ++k) {
      const double a = b[at(k - 1)], e = b[at(k)];
      double h = 0.0;
      const auto pt = [&](double t, Vec3& p) {
        double u = 0, v = 0;
        if (!uvat(t, u, v)) return false;
        p = at_(u, v);
        return true;
      };
      if (!memberstep(a, e, pt, h)) return false;
      const double ts[6] = {a, a + h, a + 2 * h, 0.5 * (a + e), e - 2 * h, e - h};
      const int sts[6] = {kept, aux, aux, tosplit, aux, aux};
      for (int q = 0; q < 6; ++q) s.push_back({ts[q], 0, 0, {}, sts[q]});
    }
    s.push_back({1.0, 0, 0, {}, kept});
  } else {
    // A single curve starts with a kept sample at each knot value and one to be split midway
    // between neighbours. Knots 0, 1 and 4 give values 0, 0.25 and 1, hence samples at 0, 0.125,
    // 0.25, 0.625 and 1.
    std::vector<double> knots;
    hxint n = 0;
    double t0 = 0, t1 = 1;
    igescurvrange(c_, knots, n, t0, t1);
    std::vector<double> vals{0.0};
    if (po_.iges) {
      if (n >= 3 && knots[at(n - 1)] != knots[0])
        for (hxint q = 2; q <= n - 1; ++q) vals.push_back((knots[at(q - 1)] - knots[0]) / (knots[at(n - 1)] - knots[0]));
    } else if (t1 > t0) {
      for (hxint q = 2; q <= n - 1; ++q) {
        const double x = knots[at(q - 1)];
        // Strictly inside the range, so repeated end knots add no samples at 0 or 1.
        if (x > t0 && x < t1) vals.push_back((x - t0) / (t1 - t0));
      }
    }
    vals.push_back(1.0);
    for (std::size_t q = 0; q < vals.size(); ++q) {
      if (q > 0) s.push_back({0.5 * (vals[q - 1] + vals[q]), 0, 0, {}, tosplit});
      s.push_back({vals[q], 0, 0, {}, kept});
    }
  }
  for (Sample& q : s)
    if (!eval(q, true)) return false;
  return true;
}

// Decides whether a new sample between a and c is split further. A dropped one means the chord is
// close enough there; it remains in the list, and grading() may still mark it.
void Sampler::judge(Sample& q, const Sample& a, const Sample& c) {
  if (closeparams(a.t, c.t)) {
    q.st = dropped;
    return;
  }
  const Vec3 mid = 0.5 * (a.p + c.p);
  const double big = std::max({std::fabs(mid.x), std::fabs(mid.y), std::fabs(mid.z)});
  const double dev = middev(q.p, a.p, c.p);
  // The floor grows with the distance from the origin, so the limit does not fall below what
  // coordinates of that size can resolve.
  const double floor = po_.iges ? 0.0 : 1e-6 * big;
  double limit = reltol_ * L;
  if (m >= 2) {
    double sz = L;
    for (hxint k = 0; k < m; ++k)
      if (q.t <= b[at(k + 1)]) {
        sz = mbox_[at(k)].fine();
        if (sz == 0.0) sz = 1.0;
        break;
      }
    // A small member gets a finer limit, but no finer than a tenth of the whole curve's. With L =
    // 100, a member of size 40 is held to 40 * reltol and one of size 2 to 10 * reltol.
    limit = std::max(sz, 0.1 * L) * reltol_;
  }
  q.st = dev > std::max(limit, floor) ? tosplit : dropped;
}

void Sampler::creasecheck() {
  const hxint N = static_cast<hxint>(s.size());
  for (hxint j = 1; j <= N - 2; ++j) {
    Sample& q = s[at(j)];
    if (q.st != tosplit) continue;
    const Sample &a = s[at(j - 1)], &c = s[at(j + 1)];
    // A surface may jump at a knot of this multiplicity, so halving need not reduce the deviation.
    // The sample is kept as it is instead of being split again.
    if (straddles(a.u, c.u, po_.ucrease) || straddles(a.v, c.v, po_.vcrease)) q.st = kept;
  }
}

// Evens out the spacing: a dropped sample is marked for splitting when the chord between its
// neighbours is more than four times a nearby chord before or after it. Near the ends the indices
// wrap to the other end of the list. The outcome is the count in marked.
bool Sampler::grading(hxint& marked) {
  const hxint N = static_cast<hxint>(s.size());
  marked = 0;
  auto st = [&](hxint k) { return k >= 0 && k < N ? s[at(k)].st : 0; };
  for (hxint i = 1; i <= N - 2; ++i) {
    if (s[at(i)].st != dropped) continue;
    const double c = norm(s[at(i + 1)].p - s[at(i - 1)].p);
    // Very short chords are left alone, which also keeps this step from refining without end.
    if (!(c > 1e-6 * L)) continue;
    hxint a = i - 1 < 2 ? N - 3 : i - 1;
    if (st(a) == aux) a -= 4;
    if (a < 2) a = N - 3;
    if (a < 0 || a >= N || st(a) == aux) continue;
    // A dropped sample is no chord end, so the chord reaches to the sample beyond it.
    const hxint bb = st(a - 1) == dropped ? a - 2 : a - 1;
    if (bb <= 0 || st(bb) == dropped) continue;
    // A chord of 10 beside one of 2 is marked, since 10 / 4 = 2.5 exceeds 2.
    if (c / 4 > norm(s[at(a)].p - s[at(bb)].p)) {
      s[at(i)].st = tosplit, ++marked;
      continue;
    }
    hxint f = i + 1 < N - 1 ? i + 1 : 3;
    if (st(f) == aux) f += 4;
    if (f >= N - 1) f = 3;
    if (f >= N || st(f) == aux) continue;
    const hxint g = st(f + 1) == dropped ? f + 2 : f + 1;
    if (g < N && st(g) != dropped && norm(s[at(g)].p - s[at(f)].p) < c / 4) s[at(i)].st = tosplit, ++marked;
  }
  return true;
}

// Settles the five samples around each inner member break once refinement is over. The search
// index carries on from joint to joint because the breaks ascend.
bool Sampler::joints() {
  hxint j = 1;
  const hxint N = static_cast<hxint>(s.size());
  for (hxint k = 2; k <= m; ++k) {
    while (j < N && s[at(j)].t < b[at(k - 1)]) ++j;
    // The tests below read from j - 3 to j + 4, so a joint too near the list's ends is left
    // unchanged.
    if (j < 3 || j + 4 > N - 1) continue;
    auto P = [&](hxint q) -> const Vec3& { return s[at(q)].p; };
    if (foldtest(P(j - 3), P(j - 1), P(j), P(j + 3)) == 4 || foldtest(P(j - 3), P(j), P(j + 1), P(j + 3)) == 4) {
      // Dropping the joint also drops its two neighbours on each side further down, so the curve
      // passes straight over the fold.
      s[at(j)].st = dropped;
    } else {
      const double q1 = norm2(P(j - 1) - P(j - 2)), q2 = norm2(P(j) - P(j - 1)), q3 = norm2(P(j + 1) - P(j)),
                   q4 = norm2(P(j + 2) - P(j + 1));
      // These are squared lengths, so the factor 1.5 allows steps that differ by about 22 percent.
      // If the steps on either side differ more, the joint's model point is replaced by the one
      // from linelinemid; its (u, v) stays.
      if (!(q1 <= 1.5 * q2 && q2 <= 1.5 * q1 && q3 <= 1.5 * q4 && q4 <= 1.5 * q3)) {
        const Vec3 &a1 = P(j - 3), &b1 = P(j - 1), &a2 = P(j + 1), &b2 = P(j + 4);
        double mx = 0, my = 0, mz = 0;
        if (linelinemid(a1.x, a1.y, a1.z, b1.x, b1.y, b1.z, a2.x, a2.y, a2.z, b2.x, b2.y, b2.z, mx, my, mz) == 0)
          s[at(j)].p = {mx, my, mz};
      }
    }
    s[at(j - 2)].st = dropped, s[at(j + 2)].st = dropped;
    if (s[at(j)].st == dropped) {
      s[at(j - 1)].st = dropped, s[at(j + 1)].st = dropped;
      continue;
    }
    auto uv2 = [&](hxint p, hxint q) {
      const double du = s[at(p)].u - s[at(q)].u, dv = s[at(p)].v - s[at(q)].v;
      return du * du + dv * dv;
    };
    const double tj = s[at(j)].t;
    // The distances are squared, so this asks whether the step into the joint is over ten times
    // the one before it. Steps 0.001 and 0.02 give 1e-4 < 4e-4: the curve jumps in (u, v), and a
    // sample just before the joint is kept to hold the near side of the jump.
    if (100 * uv2(j - 2, j - 1) < uv2(j - 1, j)) {
      s[at(j - 1)].t = tj - 1e-5 * std::fabs(tj - s[at(j - 1)].t);
      // The member boxes are left out, since no sample is judged after this point.
      if (!eval(s[at(j - 1)], false)) return false;
      s[at(j - 1)].st = kept;
    } else {
      s[at(j - 1)].st = dropped;
    }
    if (100 * uv2(j + 2, j + 1) < uv2(j + 1, j)) {
      s[at(j + 1)].t = tj + 1e-6 * std::fabs(s[at(j + 1)].t - tj);
      if (!eval(s[at(j + 1)], false)) return false;
      s[at(j + 1)].st = kept;
    } else {
      s[at(j + 1)].st = dropped;
    }
  }
  return true;
}

// Samples still waiting to be split count as well: they remain when the pass loop stops at the
// size limit.
bool retained(int st) { return st == kept || st == split || st == tosplit; }

// Takes the start samples, refines until nothing is marked or the list is nearly full, settles the
// joints and then thins the result by changing states only. False comes from a point that uvat()
// rejects.
bool Sampler::run() {
  if (m >= 2) mbox_.assign(at(m), Box6{});
  if (!initial()) return false;
  // Refinement passes; each adds samples or stops, and the list stays
  // below maxsamples.
  for (hxint pass = 1; pass <= maxsamples; ++pass) {
    L = modeldiag();
    hxint N = static_cast<hxint>(s.size());
    hxint w = 0;
    if (N >= 3)
      for (hxint i = 1; i <= N - 2; ++i)
        if (s[at(i)].st == tosplit) w += 2;
    if (w > 0) {
      const double diag0 = uvdiag(uvbox_);
      std::vector<Sample> g;
      g.reserve(at(N + w));
      for (hxint i = 0; i < N; ++i) {
        Sample q = s[at(i)];
        const bool sp = q.st == tosplit && i >= 1 && i <= N - 2;
        if (sp && !(g.size() >= 2 && g.back().st == split)) g.push_back({0.5 * (s[at(i - 1)].t + q.t), 0, 0, {}, fresh});
        // A split mark lasts for one pass; after that the sample is simply kept.
        if (q.st == split) q.st = kept;
        if (sp) q.st = split;
        g.push_back(q);
        if (sp) g.push_back({0.5 * (q.t + s[at(i + 1)].t), 0, 0, {}, fresh});
      }
      s = std::move(g);
      N = static_cast<hxint>(s.size());
      for (hxint i = 1; i < N - 1; ++i) {
        Sample& q = s[at(i)];
        if (q.st != fresh) continue;
        if (!eval(q, true)) return false;
        const double du = s[at(i + 1)].u - s[at(i - 1)].u, dv = s[at(i + 1)].v - s[at(i - 1)].v;
        // Both sides are squared: 4e-10 stands for a distance of 2e-5 times the (u, v) diagonal
        // measured before this pass.
        const bool near = po_.iges ? du * du + dv * dv <= 4e-10 * diag0 * diag0 : std::hypot(du, dv) <= po_.dmin;
        if (near) q.st = dropped;
      }
      // Judging waits until the whole pass is evaluated, because it needs both neighbours and the
      // member boxes with the new points in them.
      for (hxint i = 1; i < N - 1; ++i)
        if (s[at(i)].st == fresh) judge(s[at(i)], s[at(i - 1)], s[at(i + 1)]);
      if (creased() && pass >= 4) creasecheck();
      // The next pass can split at most the w samples just added, two more for each, hence N + 2w.
      // With N = 4000 and w = 500 the loop ends here.
      if (N + w >= maxsamples - w) break;
    } else {
      // Spacing is looked at only when no sample is left to split; what it marks is split in the
      // next pass.
      hxint marked = 0;
      (void)grading(marked);
      if (creased() && pass >= 4) creasecheck();
      if (marked == 0 || N + 2 * marked >= maxsamples) break;
    }
  }
  if (m >= 2 && !joints()) return false;
  // The final selection.
  hxint N = static_cast<hxint>(s.size());
  // The samples beside the two ends go, but never the ends themselves. A list of five is left with
  // only its first and last.
  for (const hxint q : {hxint{1}, hxint{2}, N - 3, N - 2})
    if (q >= 1 && q <= N - 2) s[at(q)].st = dropped;
  hxint prev = -1;
  for (hxint i = 0; i < N; ++i) {
    if (!retained(s[at(i)].st)) continue;
    if (prev >= 0 && s[at(i)].u == s[at(prev)].u && s[at(i)].v == s[at(prev)].v) {
      // Of two successive retained samples with equal (u, v) the later one goes, except at the end
      // of the list, where the earlier one gives way so that the last sample survives.
      if (i == N - 1) {
        s[at(prev)].st = dropped;
        prev = i;
      } else {
        s[at(i)].st = dropped;
      }
      continue;
    }
    prev = i;
  }
  hxint a = -1, bq = s.empty() || !retained(s[0].st) ? -1 : 0;
  for (hxint i = 1; i <= N - 2; ++i) {
    if (!retained(s[at(i)].st)) continue;
    if (a >= 0 && bq >= 0) {
      const Vec3 &pa = s[at(a)].p, &pb = s[at(bq)].p, &pc = s[at(i)].p;
      const Vec3 l1 = pb - pa, l2 = pb - pc;
      const double n1 = norm(l1), n2 = norm(l2);
      // The middle of three retained samples goes when it is close to the midpoint of the other
      // two and the path turns by less than about 20 degrees there (cosine below -0.94). The loop
      // ends at N - 2, so the last sample takes no part.
      if (norm(pb - 0.5 * (pa + pc)) < 2 * reltol_ * L && n1 > 0.0 && n2 > 0.0 && dot(l1, l2) / (n1 * n2) < -0.94) {
        s[at(bq)].st = dropped;
        bq = i;
        continue;
      }
    }
    a = bq, bq = i;
  }
  return true;
}

// The composite's chain orientation, in force for the sampling only.
struct Chainon {
  explicit Chainon(hxint c) { igescompchain(c); }
  // Runs on each way out of the samplers, early returns included.
  ~Chainon() { geometry::igesdirstate.chainvalid = 0; }
  // A copy would clear the flag when destroyed, while the first object is still in use.
  Chainon(const Chainon&) = delete;
  Chainon& operator=(const Chainon&) = delete;
};

}  // namespace

// Samples the curve over the surface's own domain, resamples the polygon and closes it. A small
// gap is closed by joining the ends, a larger one by cutting the polygon to the range loopclose2d
// finds; otherwise the status stays crvmapopen.
hxint igescrvmap(hxint c, const Uvplace& place, double reltol, const Uvnurbs& srf, Trimbnd& out, double uvbox[4],
                 double box[6]) {
  out = Trimbnd{};
  Policy po;
  po.dom[0] = srf.umin, po.dom[1] = srf.umax, po.dom[2] = srf.vmin, po.dom[3] = srf.vmax;
  const double D = std::hypot(srf.umax - srf.umin, srf.vmax - srf.vmin);
  // Two percent of the domain's diagonal as slack, and 2e-6 of it as the shortest (u, v) interval.
  po.tol = 0.02 * D, po.dmin = 1e-4 * po.tol;
  po.ucrease = creases(srf.uknot, srf.ku, srf.nu);
  po.vcrease = creases(srf.vknot, srf.kv, srf.nv);
  // Must be read before po is moved into the sampler.
  const bool creased = !po.ucrease.empty() || !po.vcrease.empty();
  const Chainon chain(c);
  Sampler sm(c, place, srf.at, reltol, std::move(po), uvbox, box);
  crvbreaks(c, sm.b, sm.m);
  if (!sm.run()) return crvmapoutside;
  const hxint N = static_cast<hxint>(sm.s.size());
  std::vector<double> t, u, v;
  for (const Sample& q : sm.s)
    if (retained(q.st)) t.push_back(q.t), u.push_back(q.u), v.push_back(q.v);
  if (t.empty()) return crvmapopen;
  const double gap = std::hypot(sm.s.back().u - sm.s.front().u, sm.s.back().v - sm.s.front().v);
  // N counts dropped samples too, so the tolerated gap shrinks as refinement goes deeper.
  const bool appended = gap > D / static_cast<double>(N);
  if (appended) t.push_back(t[0]), u.push_back(u[0]), v.push_back(v[0]);
  const hxint K = static_cast<hxint>(t.size());
  // Section starts are 1-based point numbers. A member starts at the point before the first one
  // past its break: for t = 0, 0.2, 0.5, 0.7, 1 and a break at 0.5 that is point 3.
  std::vector<hxint> secs{1};
  for (hxint q = 2, k = 2; k <= K - 1 && q <= sm.m; ++k)
    if (t[at(k)] > sm.b[at(q - 1)]) secs.push_back(k), ++q;
  secs.push_back(K);
  hxint ns = static_cast<hxint>(secs.size()), n = 0;
  uvresample(5.0, u, v, K, out.u, out.v, n, secs, ns, K - (appended ? 1 : 0));
  secs.resize(at(ns));
  hxint status = crvmapopen;
  if (gap < 0.15 * D) {
    // Resampling may have moved the ends, so the closing point is made an exact copy of the first
    // again.
    if (appended && n >= 1) out.u[at(n - 1)] = out.u[0], out.v[at(n - 1)] = out.v[0];
    status = creased ? crvmapcrease : crvmapok;
  } else {
    hxint first = 0, last = 0;
    bool found = false;
    // The copy of the first point that closes the polygon would meet the
    // first segment at that point: the ends are searched without it.
    loopclose2d(out.u, out.v, appended ? n - 1 : n, first, last, found);
    if (found) {
      std::vector<double> cu(out.u.begin() + first - 1, out.u.begin() + last),
          cv(out.v.begin() + first - 1, out.v.begin() + last);
      out.u = std::move(cu), out.v = std::move(cv);
      std::vector<hxint> ss;
      auto put = [&](hxint e) {
        // Keeps the starts strictly ascending when two of them land on the same point.
        if (ss.empty() || e > ss.back()) ss.push_back(e);
      };
      // Renumbers the sections to the cut range. With first = 4, last = 20 and starts 1, 10, 25
      // the result is 1, 7, 17.
      for (hxint k = 0; k + 1 < ns; ++k) {
        const hxint s0 = secs[at(k)], e0 = secs[at(k + 1)];
        if (s0 <= first && first < e0) put(1);
        else if (first <= s0 && s0 <= last) put(s0 - first + 1);
        if (s0 < last && last <= e0) put(last - first + 1);
      }
      secs = std::move(ss);
      n = last - first + 1;
      // A crease stays reported however the loop was closed.
      status = creased ? crvmapcrease : crvmapok;
    }
  }
  // Reached for an open polygon too, so the caller gets its points along with the status.
  out.u.resize(at(n)), out.v.resize(at(n));
  out.secs = std::move(secs);
  return status;
}

hxint igescrvsrfmap(hxint c, const Uvplace& place, const Uvpoint& at, double reltol, const Uvwindow& win,
                    Trimbnd& out, double uvbox[4], double box[6]) {
  out = Trimbnd{};
  Policy po;
  po.iges = true;
  po.win = win;
  // A window of no width would make uvat() divide by zero.
  if (!(win.ub != win.ua) || !(win.vb != win.va)) return crvsrfoutside;
  const Chainon chain(c);
  Sampler sm(c, place, at, reltol, std::move(po), uvbox, box);
  crvbreaks(c, sm.b, sm.m);
  if (!sm.run()) return crvsrfoutside;
  // Pointers into sm.s, which must not change from here on. Auxiliary samples that survived run()
  // are output here, unlike in igescrvmap.
  std::vector<const Sample*> r;
  for (const Sample& q : sm.s)
    if (retained(q.st) || q.st == aux) r.push_back(&q);
  if (r.empty()) return crvsrfoutside;
  const hxint N = static_cast<hxint>(sm.s.size());
  const double gap = std::hypot(sm.s.back().u - sm.s.front().u, sm.s.back().v - sm.s.front().v);
  // The gap is measured against the curve's own (u, v) extent, not the domain's.
  if (gap > uvdiag(uvbox) / static_cast<double>(N)) r.push_back(r.front());
  const hxint K = static_cast<hxint>(r.size());
  out.secs.push_back(1);
  // Several breaks may be passed at one point; they then share a single section start, so a member
  // without points of its own gets none.
  for (hxint q = 2, k = 2; k <= K - 1; ++k)
    for (; q <= sm.m && r[::hx::at(k)]->t > sm.b[::hx::at(q - 1)]; ++q)
      if (k > out.secs.back()) out.secs.push_back(k);
  if (K > out.secs.back()) out.secs.push_back(K);
  for (const Sample* q : r) {
    // At a joint the model point may be the one set by joints(), so x, y, z need not be the
    // surface point at this (u, v).
    out.u.push_back(q->u), out.v.push_back(q->v);
    out.x.push_back(q->p.x), out.y.push_back(q->p.y), out.z.push_back(q->p.z);
  }
  return crvsrfok;
}

}  // namespace hx
