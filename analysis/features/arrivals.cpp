// Load arrival and pressure distributions: see arrivals.h.
#include "analysis/features/arrivals.h"

#include <cassert>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Words of an arrival record (integer words iw, real words rw).
namespace iw {
// Word numbers count from 1 within a record. The decay word holds 0 constant, 1 to 3 the inverse
// powers, 4 a free exponent and 5 linear.
constexpr hxint curve = 1, kind = 2, cosine = 3, decay = 4, dist = 6;
}
namespace rw {
// The source takes words 1 to 3 and the axis 4 to 6, so a new word can't be put between them.
constexpr hxint source = 1, axis = 4, velocity = 7, offset = 8, scale = 9, low = 10,
                expo = 11, high = 12;
}
// Words of a distribution record.
namespace dw {
// "first" is the place in distrib147 of the first value; "count" is the number of pairs for a
// table and 3 for a Gauss curve.
constexpr hxint kind = 1, first = 2, count = 3;
}
constexpr hxint gauss = 1, table = 2;
constexpr hxint tablemax = 2000;  // values of one table

// Both helpers address the current record, so arrcount must be at least 1. With arrcount 3, word 2
// is integer 10 * 2 + 2 = 22 and real 20 * 2 + 2 = 42.
hxint iword(hxint k) { return arrintwords * (arrcount - 1) + k; }
hxint rword(hxint k) { return arrrealwords * (arrcount - 1) + k; }

// A direction normalised into words 4-6; false when the command ends.
bool readaxis(std::initializer_list<std::string_view> prompts) {
  double a[3];
  if (!readrealvals(prompts, a)) return false;
  const double l2 = a[0] * a[0] + a[1] * a[1] + a[2] * a[2];
  // Written as a negated test so that a length that is not a number is refused too. The error
  // returns true: the axis words stay as they were and the option loop goes on.
  if (!(l2 > 0.0)) {
    inputerrtext(" error - vector must have positive length");
    return true;
  }
  const double l = std::sqrt(l2);
  // facearrival relies on this unit length: its dot products with the axis are taken as distances.
  for (int i = 0; i < 3; ++i) wasetreal(wa::arrtime57, rword(rw::axis + i), a[i] / l);
  return true;
}

// Source kind k, then the point and (for all but a point) the direction.
bool readsource(hxint k, std::initializer_list<std::string_view> point,
                std::initializer_list<std::string_view> axis) {
  wasetint(wa::arrtime56, iword(iw::kind), k);
  double s[3];
  if (!readrealvals(point, s)) return false;
  for (int i = 0; i < 3; ++i) wasetreal(wa::arrtime57, rword(rw::source + i), s[i]);
  // A point source passes an empty axis list and is finished here.
  return axis.size() == 0 || readaxis(axis);
}

const std::initializer_list<std::string_view> coords = {" x-coordinate:", " y-coordinate:",
                                                             " z-coordinate:"};
const std::initializer_list<std::string_view> normal = {
    " x-component of the normal:", " y-component of the normal:", " z-component of the normal:"};

// The decay option; false when the command ends.
bool readdecay() {
  double s = 0.0;
  if (!readrealval(" scale:", s)) return false;
  // The scale is stored before the decay word is read, so it stays even when that word is unknown.
  wasetreal(wa::arrtime57, rword(rw::scale), s);
  char w[8];
  if (readword(" decay type:", w) != Status::ok) return false;
  hxint type = -1;
  const char* factor = nullptr;
  if (wordin(w, {"cons", "constant"})) type = 0;
  else if (wordis(w, "r")) type = 1;
  else if (wordis(w, "r2")) type = 2;
  else if (wordis(w, "r3")) type = 3;
  else if (wordis(w, "exp")) type = 4, factor = " exponent:";
  else if (wordin(w, {"line", "linear"})) type = 5, factor = " pressure factor at 0:";
  if (type < 0) return true;  // an unknown decay word changes nothing more
  // Types 4 and 5 go on to share the word "expo": an exponent for the first, the factor at
  // distance 0 for the second.
  wasetint(wa::arrtime56, iword(iw::decay), type);
  if (factor == nullptr) return true;
  double e = 0.0;
  if (!readrealval(factor, e)) return false;
  wasetreal(wa::arrtime57, rword(rw::expo), e);
  return true;
}

// One option; false when the command ends.
bool arrioption(const char* w) {
  // Reads one real into word k of the current record; a failed read gives false, which ends the
  // loop in arricmd.
  const auto real = [](std::string_view prompt, hxint k) {
    double v = 0.0;
    if (!readrealval(prompt, v)) return false;
    wasetreal(wa::arrtime57, rword(k), v);
    return true;
  };
  if (wordin(w, {"velo", "velocity"})) return real(" velocity:", rw::velocity);
  if (wordis(w, "toff")) return real(" time offset:", rw::offset);
  if (wordin(w, {"poin", "point"}))
    return readsource(1, {" x, y, and z of point:", " y and z of point:", " z of point:"}, {});
  if (wordis(w, "line"))
    return readsource(2, coords,
                      {" x-component of the axis:", " y-component of the axis:",
                       " z-component of the axis:"});
  if (wordin(w, {"plan", "plane"})) return readsource(3, coords, normal);
  if (wordis(w, ";")) return false;
  if (wordin(w, {"cosi", "cosine"})) {
    wasetint(wa::arrtime56, iword(iw::cosine), 1);
    // With the cosine on, a face turned away would get a negative load, so an untouched lower
    // bound rises to 0. The test relies on the exact -bigreal that arricmd stored; a bound given
    // by "cl" is kept, and a later "cl" still replaces the 0.
    if (wareal(wa::arrtime57, rword(rw::low)) == -bigreal) wasetreal(wa::arrtime57, rword(rw::low), 0.0);
    return true;
  }
  if (wordis(w, "cg")) return real(" max. pressure:", rw::high);
  if (wordis(w, "cl")) return real(" min. pressure:", rw::low);
  if (wordin(w, {"deca", "decay"})) return readdecay();
  if (wordin(w, {"lase", "laser"})) {
    wasetint(wa::arrtime56, iword(iw::kind), 4);
    hxint d = 0;
    if (!readintval(" distribution #:", d)) return false;
    // The number is stored unchecked, so the distribution may be defined later; disteval gives 0
    // for a number beyond the records.
    wasetint(wa::arrtime56, iword(iw::dist), d);
    return readsource(4, coords, normal);
  }
  inputerrtext(" error - illegal arrival time command");
  return true;
}

}  // namespace

void setarrcount(hxint n) { analysis::arrcount = n; }

void arricmd() {
  // The bounds open fully before any option is read. Left at zero, they would clamp the loads of a
  // record without "cg" and "cl" to 0.
  wasetreal(wa::arrtime57, rword(rw::low), -bigreal);
  wasetreal(wa::arrtime57, rword(rw::high), bigreal);
  hxint lc = 0;
  if (!readintval(" load curve #:", lc)) return;
  wasetint(wa::arrtime56, iword(iw::curve), lc);
  for (;;) {
    char w[8];
    if (readword(" arrival option:", w) != Status::ok) return;
    if (!arrioption(w)) return;
  }
}

void distcmd(hxint n) {
  char w[8];
  if (readword(" Gauss or table option:", w) != Status::ok) return;
  // The pool's spare last word becomes the first new value, and growing by the number of values
  // leaves a new spare at the end. From length 1, a Gauss curve takes words 1 to 3 and the length
  // becomes 4.
  const hxint at = walen(wa::distrib147);
  std::vector<double> v;
  hxint kind = 0, count = 0;
  if (wordin(w, {"gaus", "gauss"})) {
    v.resize(3);
    if (!readrealvals({" first Gauss coefficient:", " second Gauss coefficient:",
                       " third Gauss coefficient:"},
                      v.data()))
      return;
    // The third coefficient divides: a zero one would put infinities in the loads.
    if (v[2] == 0.0) return inputerrtext(" error - illegal dist option");
    kind = gauss, count = 3;
  } else if (wordin(w, {"tabl", "table"})) {
    // Sized for the longest list first, then cut to the k values really read, since the size
    // decides how far the pool grows.
    v.resize(tablemax);
    hxint k = 0, st = 0;
    readlist("table entry", v.data(), tablemax, k, st);
    if (st != 0) return;
    if (k % 2 != 0) return inputerrtext(" error - table entries must be paired");
    v.resize(k);
    kind = table, count = k / 2;
  } else {
    return inputerrtext(" error - illegal dist option");
  }
  // Nothing is stored until all input has been read and checked, so a refused command leaves
  // record and pool as they were. Giving n again appends new values and repoints the record; the
  // old values remain in the pool.
  const hxint r = distwords * (n - 1);
  wasetint(wa::arrtimedist, r + dw::kind, kind);
  wasetint(wa::arrtimedist, r + dw::first, at);
  wasetint(wa::arrtimedist, r + dw::count, count);
  wagrow(wa::distrib147, static_cast<hxint>(v.size()));
  for (hxint i = 0; i < static_cast<hxint>(v.size()); ++i) wasetreal(wa::distrib147, at + i, v[i]);
}

double disteval(hxint d, double r) {
  if (d < 1 || distwords * d > walen(wa::arrtimedist)) return 0.0;
  const hxint rec = distwords * (d - 1);
  const hxint kind = waint(wa::arrtimedist, rec + dw::kind);
  const hxint at = waint(wa::arrtimedist, rec + dw::first);
  const hxint m = waint(wa::arrtimedist, rec + dw::count);
  const hxint values = kind == table ? 2 * m : 3;
  // The values must lie wholly inside the pool: at 1 with length 4, three values fit, while five
  // don't.
  if (kind == 0 || m < 1 || at < 1 || values > walen(wa::distrib147) - at + 1) return 0.0;
  const auto val = [at](hxint i) { return wareal(wa::distrib147, at + i); };
  if (kind == table) {
    if (r <= val(0)) return val(1);
    for (hxint k = 1; k < m; ++k) {
      const double x0 = val(2 * k - 2), y0 = val(2 * k - 1), x1 = val(2 * k), y1 = val(2 * k + 1);
      // Here r is above x0 and at most x1, so the divisor is positive even when the table repeats
      // an abscissa. For the pairs (0, 10) and (2, 4), r = 0.5 gives 10 + 0.25 * (-6) = 8.5.
      if (r <= x1) return y0 + (r - x0) / (x1 - x0) * (y1 - y0);
    }
    // Beyond the last abscissa the last value holds, as the first does before the table.
    return val(2 * m - 1);
  }
  const double a1 = val(0), a2 = val(1), a3 = val(2);
  // The peak is a1 / a3 at r = a2, and a3 is the width. With 6, 0 and 2 the value is 3 at r = 0
  // and about 1.82 at r = 2.
  return std::exp(-(r - a2) * (r - a2) * 0.5 / (a3 * a3)) * a1 / a3;
}

namespace {

struct V3 {
  double x = 0.0, y = 0.0, z = 0.0;
};
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 unit(V3 a) {
  const double l = std::sqrt(dot(a, a));
  // A zero vector stays zero instead of being divided by 0, so a corner with collinear edges gets
  // a zero normal.
  return l > 0.0 ? (1.0 / l) * a : V3{};
}

}  // namespace

// Each record of curve lc works on its own copy of the nodal values: source geometry, then cosine,
// decay and bounds. The centroid's distance decides the arrival time, the nodes' own distances the
// decay.
void facearrival(std::span<const double> x, std::span<const double> y, std::span<const double> z,
                 hxint n1, hxint n2, hxint n3, hxint n4, hxint lc, double& time, double& p1,
                 double& p2, double& p3, double& p4, hxint absflag) {
  time = 0.0;
  if (arrcount == 0) return;
  // A triangle's node 4 is its node 3, so it takes node 3's distance and cosine.
  const hxint nodes[4] = {n1, n2, n3, n4};
  V3 p[4], nrm[4];
  for (int i = 0; i < 4; ++i) {
    const auto n = static_cast<std::size_t>(nodes[i]);
    assert(n < x.size() && n < y.size() && n < z.size());
    p[i] = {x[n], y[n], z[n]};
  }
  const bool tri = n3 == n4;
  V3 c;
  if (tri) {
    c = (1.0 / 3.0) * (p[0] + p[1] + p[2]);
    // The normal points away from the side on which the nodes run counter-clockwise: (0,0,0),
    // (1,0,0), (0,1,0) gives -z. A source above that triangle therefore has a positive cosine.
    const V3 nn = cross(p[2] - p[0], p[1] - p[0]);
    // A degenerate triangle has no normal: no arrival, time 0 as for no record.
    if (dot(nn, nn) == 0.0) return;
    for (V3& v : nrm) v = unit(nn);
  } else {
    c = 0.25 * (p[0] + p[1] + p[2] + p[3]);
    // Each corner takes the normal of its own two edges, in the same sense as the triangle's, so a
    // warped face gets four different normals.
    for (int i = 0; i < 4; ++i) nrm[i] = unit(cross(p[(i + 3) % 4] - p[i], p[(i + 1) % 4] - p[i]));
  }
  // Only records that both arrays hold: "dist" may have raised the count.
  const hxint records = std::min({arrcount, walen(wa::arrtime56) / arrintwords,
                                  walen(wa::arrtime57) / arrrealwords});
  double best = bigreal, q[4] = {}, keep[4] = {};
  // The arguments are both input and output; this copy lets every record start from the unscaled
  // values.
  const double in[4] = {p1, p2, p3, p4};
  for (hxint k = 1; k <= records; ++k) {
    const auto iv = [k](hxint w) { return waint(wa::arrtime56, arrintwords * (k - 1) + w); };
    const auto rv = [k](hxint w) { return wareal(wa::arrtime57, arrrealwords * (k - 1) + w); };
    const hxint kind = iv(iw::kind);
    if (iv(iw::curve) != lc || kind < 1 || kind > 4) continue;
    const V3 s{rv(rw::source), rv(rw::source + 1), rv(rw::source + 2)};
    const V3 a{rv(rw::axis), rv(rw::axis + 1), rv(rw::axis + 2)};
    const double sc = rv(rw::scale), e = rv(rw::expo);
    double d = 0.0, delta[4] = {}, cosv[4] = {};
    for (int i = 0; i < 4; ++i) q[i] = in[i];
    if (kind == 1) {
      d = std::sqrt(dot(c - s, c - s));
      for (int i = 0; i < 4; ++i) {
        delta[i] = std::sqrt(dot(p[i] - s, p[i] - s));
        cosv[i] = delta[i] == 0.0 ? 0.0 : dot(p[i] - s, nrm[i]) / delta[i];
      }
    } else if (kind == 2) {
      const double h = dot(c - s, a), d2 = dot(c - s, c - s) - h * h;
      d = d2 > 0.0 ? std::sqrt(d2) : d2;
      for (int i = 0; i < 4; ++i) {
        const V3 off = p[i] - (s + dot(p[i] - s, a) * a);
        delta[i] = std::sqrt(dot(off, off));
        cosv[i] = dot(off, nrm[i]) / delta[i];
      }
    } else if (kind == 3) {
      d = std::fabs(dot(c - s, a));
      for (int i = 0; i < 4; ++i) {
        const double t = dot(p[i] - s, a);
        delta[i] = std::fabs(t);
        // t * a points from the plane towards the node, so faces on both sides are loaded outwards
        // from it.
        cosv[i] = dot(t * a, nrm[i]) / delta[i];
      }
    } else {
      // The distance keeps its sign here, unlike for a plane: a centroid behind the source makes
      // it negative, and the record is dropped below.
      d = dot(c - s, a);
      for (int i = 0; i < 4; ++i) {
        const double h = dot(p[i] - s, a), r2 = dot(p[i] - s, p[i] - s) - h * h;
        // Nodes at or behind the source plane get nothing; the others are scaled by the
        // distribution at their distance from the beam's axis.
        q[i] = h <= 0.0 ? 0.0 : disteval(iv(iw::dist), r2 > 0.0 ? std::sqrt(r2) : r2) * q[i];
        delta[i] = h;
        cosv[i] = dot(a, nrm[i]);
      }
    }
    const hxint decay = iv(iw::decay);
    const double low = rv(rw::low), high = rv(rw::high);
    for (int i = 0; i < 4; ++i) {
      if (iv(iw::cosine) == 1) q[i] *= absflag == 1 ? std::fabs(cosv[i]) : cosv[i];
      const double del = delta[i];
      // Linear decay also applies at distance 0, where it gives e; the inverse powers are skipped
      // there because they would divide by 0. With scale 2 and distance 4, "r2" multiplies by
      // 0.25.
      if (decay == 5) q[i] *= sc * del + e;
      else if (decay == 2 && del > 0.0) q[i] *= std::pow(sc / del, 2);
      else if (decay == 3 && del > 0.0) q[i] *= std::pow(sc / del, 3);
      else if (decay == 4 && del > 0.0) q[i] *= std::pow(sc / del, e);
      else if (decay != 0 && decay != 2 && decay != 3 && decay != 4 && del > 0.0) q[i] *= sc / del;
      // Written so that a value that is not a number takes the lower bound.
      q[i] = q[i] >= low ? q[i] : low;
      // The upper bound comes second, so it wins if the two bounds cross.
      q[i] = q[i] <= high ? q[i] : high;
    }
    if (d < 0.0) continue;
    double t = rv(rw::offset);
    const double v = rv(rw::velocity);
    // A zero velocity leaves the offset alone as the arrival time. Comparing products first also
    // keeps 0 / 0 and huge quotients out of t.
    if (std::fabs(v) > d * 3.16e-18) t += d / v;
    // Negative times don't count, and on a tie the lower-numbered record stays.
    if (t >= 0.0 && t < best) {
      best = t;
      for (int i = 0; i < 4; ++i) keep[i] = q[i];
    }
  }
  // No record applied: time is still 0 and the nodal values haven't been touched.
  if (best == bigreal) return;
  time = best;
  p1 = keep[0], p2 = keep[1], p3 = keep[2], p4 = keep[3];
}

// Clearing the count is enough for facearrival, which returns at once when it is 0; the arrays
// aren't cleared here.
void arrivalsreset() { analysis::arrcount = 0; }

}  // namespace hx
