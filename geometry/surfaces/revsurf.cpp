// The revolved 3D curve and the pipe: see curvesurf.h.
//
// r3dc: the curve in the frame of the axis (e1, e2, d, components snapped
// to -1, 0, 1 within 1e-6), its stations where the length reaches 0.02 g
// of the whole or the curve turns, turned from the begin to the end angle
// in stations of at most D = max(11, int(223 / g)) a turn; the angle is the
// fast index. The record's word 12 holds E; behind the three tail words
// the nj station parameters and the ni angle parameters (each 0 to 1).
// pipe: rings of m = max(11, int(109.01 / g)) points around the refined
// curve at the stations where it bends or its radius changes, their frames
// carried along from a first frame; the ring index is the fast index.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/status.h"
#include "core/textfmt.h"
#include "core/vecops.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/analytic.h"
#include "geometry/surfaces/curvesurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/sdinput.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr double pi = std::numbers::pi;

double snap(double v) {
  // Removes rounding noise: a cosine of 6e-17 at a quarter turn becomes exactly 0, so points there
  // lie exactly on the frame's axes.
  for (double s : {0.0, 1.0, -1.0})
    if (std::fabs(v - s) <= 1e-6) return s;
  return v;
}

hxint curvepoints(hxint c) { return crv3dnpts(c); }

// The evenly spaced parameters of n stations, the last exactly 1.
std::vector<double> evenparams(hxint n) {
  // Five stations give 0, 0.25, 0.5, 0.75, 1. A single station gets 1, and its loop never runs, so
  // n - 1 = 0 is not used as a divisor; with n = 0 the list stays empty.
  std::vector<double> t(static_cast<std::size_t>(n), 0.0);
  for (hxint k = 1; k < n; ++k) t[static_cast<std::size_t>(k)] = static_cast<double>(k) / static_cast<double>(n - 1);
  if (n > 0) t.back() = 1.0;
  return t;
}

// The radius at relative arc length s from the (position, radius) pairs.
double radiusat(const std::vector<double>& pos, const std::vector<double>& rad, double s) {
  // Positions must not decrease. Outside their range the end radii hold; between them the radius
  // is linear: radii 1, 3, 2 at 0, 0.5, 1 give 2 at 0.25. Where a position is given twice, its
  // first radius applies at that spot and the second just beyond it.
  if (s <= pos.front()) return rad.front();
  for (std::size_t k = 1; k < pos.size(); ++k)
    if (s <= pos[k]) {
      const double w = pos[k] > pos[k - 1] ? (s - pos[k - 1]) / (pos[k] - pos[k - 1]) : 1.0;
      return rad[k - 1] + w * (rad[k] - rad[k - 1]);
    }
  return rad.back();
}

}  // namespace

// The input is read in a fixed order: local system, curve number, the two angles, then the
// transformation. A missing value returns 2 and a refused curve number 3; the grid is stored only
// after all of it has been read.
hxint srfrev3d(hxint& offset, Srfentry& e) {
  if (srfreadlocal(e) != 0) return 1;
  double cv = 0.0;
  if (!sdreal(" 3D curve definition number:", cv)) return 2;
  // Truncation keeps the sign, and the sign matters: -3 takes curve 3 run backwards, which the
  // reversal below carries out. Table lookups therefore use the absolute value.
  const hxint c = static_cast<hxint>(std::trunc(cv));
  if (c == 0) return sdfail(3, " error - 3D curve definition number must greater than 0");
  if (std::abs(c) > crv3dtab.crv3dcount) return sdfail(3, " error - 3D curve definition number is too large");
  if (curvepoints(std::abs(c)) < 1) return sdfail(3, " error - numbered line is not defined");
  double b = 0.0, en = 0.0;
  if (!sdreal(" begin angle:", b) || !sdreal(" end angle:", en)) return 2;
  b *= pi / 180.0;
  en *= pi / 180.0;
  double m[9], t[3], normal = 0.0;
  if (!sdxform(m, t, normal)) return 2;
  const double g = geomset().getol;
  const hxint D = sdcount(11, 223.0);
  double f[9];
  dirframe(e.p[3], e.p[4], e.p[5], f);
  for (double& v : f) v = snap(v);
  const Vec3 e1{f[0], f[1], f[2]}, e2{f[3], f[4], f[5]}, d{f[6], f[7], f[8]}, O = e.origin();
  Polyline loc;
  // Each point is expressed by its components along e1, e2 and d from the origin, so turning it
  // later changes only the first two.
  for (const Vec3& P : crv3dpoly(std::abs(c))) loc.push_back({dot(e1, P - O), dot(e2, P - O), dot(d, P - O)});
  if (c < 0) std::reverse(loc.begin(), loc.end());
  // The curve stations.
  const double L = polylen(loc);
  Polyline st{loc.front()};
  double acc = 0.0;
  // acc is the length since the last station. With g = 1 a vertex is kept once 0.02 of the whole
  // length has passed or the direction turns by about 1.8 degrees (cosine 0.9995 or less).
  // Repeated points are skipped since they have no direction. The two end points are kept whatever
  // the tests say.
  for (std::size_t i = 1; i + 1 < loc.size(); ++i) {
    const Vec3 in = loc[i] - loc[i - 1], out = loc[i + 1] - loc[i];
    if (!(norm(in) > 0.0)) continue;
    acc += norm(in);
    const bool sharp = norm(out) > 0.0 && dot(unit(in), unit(out)) <= 1.0 - 0.0005 * g;
    if (acc >= 0.02 * g * L || sharp) {
      st.push_back(loc[i]);
      acc = 0.0;
    }
  }
  if (loc.size() > 1) st.push_back(loc.back());
  const hxint nj = static_cast<hxint>(st.size());
  // The angular stations.
  const double span = std::clamp(en - b, -2.0 * pi, 2.0 * pi);
  // Keeps the angular step near that of a full turn: with D = 223, half a turn gives int(111 +
  // 1.5) = 112 stations, that is 111 steps against 222. A zero span would give one station, which
  // the clamp raises to 2. The sign of span is dropped here but still sets the direction of
  // turning below.
  hxint ni = static_cast<hxint>(std::fabs(span) * static_cast<double>(D - 1) / (2.0 * pi) + 1.5);
  ni = std::clamp<hxint>(ni, 2, D);
  std::vector<double> cs(static_cast<std::size_t>(ni)), sn(static_cast<std::size_t>(ni));
  for (hxint k = 0; k < ni; ++k) {
    const double th = k == ni - 1 ? en : b + static_cast<double>(k) * span / static_cast<double>(ni - 1);
    // Over a full turn from 0 the snapped values at the end are exactly 1 and 0, so the last
    // column of points repeats the first without a gap.
    cs[static_cast<std::size_t>(k)] = snap(std::cos(th));
    sn[static_cast<std::size_t>(k)] = snap(std::sin(th));
  }
  Gridpts grid(ni, nj);
  for (hxint j = 1; j <= nj; ++j) {
    const Vec3 s = st[static_cast<std::size_t>(j - 1)];
    for (hxint k = 1; k <= ni; ++k) {
      const double C = cs[static_cast<std::size_t>(k - 1)], S = sn[static_cast<std::size_t>(k - 1)];
      // A plane rotation about d. The local point (2, 0, 5) at 90 degrees has E = 0 and F = 2,
      // giving O + 2 e2 + 5 d.
      const double E = s.x * C - s.y * S, F = s.x * S + s.y * C;
      const Vec3 p = O + E * e1 + F * e2 + s.z * d;
      grid.put(k, j, p.x, p.y, p.z);
    }
  }
  double xf[12];
  sdxfwords(m, t, xf);
  Gridrec r;
  // The tail is reserved here, as its size cannot be taken from the three standard words: 4 curve
  // stations and 10 angles need 17 words.
  if (gridstore(grid, xf, true, 3 + ni + nj, true, r) != 0) return 1;
  hxint w = r.tail() + 3;
  for (double v : evenparams(nj)) wasetreal(wa::surfaces, w++, v);
  for (double v : evenparams(ni)) wasetreal(wa::surfaces, w++, v);
  // The origin and axis were read from these words earlier, so they may be cleared only now that
  // the points are built.
  for (double& p : e.p) p = 0.0;
  e.type = 70;
  offset = r.off;
  return 0;
}

// Works in stages: radius pairs, refined curve, stations, ring positions, then rings built one
// from another. The output arguments are set only at the end, so a failing return leaves the
// caller's entry and offset as they were.
hxint pipesurf(hxint& offset, Srfentry& e) {
  constexpr std::size_t maxpairs = 5000;
  double cv = 0.0;
  if (!sdreal(" sweeping 3D curve definition number:", cv)) return 2;
  const hxint c = static_cast<hxint>(std::trunc(cv));
  if (c < 1) return sdfail(3, " error - curve definition number must be positive");
  if (c > crv3dtab.crv3dcount)
    return sdfail(3, " error - 3D curve number exceeds the number of defined 3D curves.");
  if (curvepoints(c) < 2)
    return sdfail(3, std::string(" error - 3D curve number").append(fmti(c, 8)).append(" is not defined"));
  std::vector<double> rad, pos;
  for (;;) {
    double r = 0.0, p = 0.0;
    if (!sdreal(" next radius:", r) || !sdreal(" relative position:", p)) return 2;
    if (rad.size() >= maxpairs) return sdfail(7, " error - too many radii to be swept (301)");
    if (r < 0.0) return sdfail(3, " error - radius must be non-negative");
    if (p < 0.0 || p > 1.0) return sdfail(3, " error - relative position must be between 0 and 1");
    // Equal positions are accepted; two radii at one place make a step in the pipe.
    if (!pos.empty() && p < pos.back())
      return sdfail(3, " error - relative arc length positions must be monitonically increasing");
    rad.push_back(r);
    pos.push_back(p);
    hxint iv = 0, kind = 0;
    double rv = 0.0;
    char text[24];
    if (readnumword(" next radius or ; :", iv, rv, text, kind) != Status::ok) return 2;
    // Kind 3 means a word comes next instead of a number; it is then read and has to be the
    // closing semicolon. Otherwise the loop goes round and reads another pair.
    if (kind == 3) {
      char w[8];
      if (readword(" next radius or ; :", w) != Status::ok) return 2;
      if (!wordis(w, ";")) return sdfail(6, " error - illegal pipe surface option");
      break;
    }
  }
  if (rad.size() < 2) return sdfail(8, " error - there musyt be at least 2 radii");
  if (!(pos.back() > pos.front())) return sdfail(9, " error - zero arc length range in pipe surface");
  double mm[9], t[3], normal = 0.0;
  if (!sdxform(mm, t, normal)) return 2;
  const double g = geomset().getol;
  const hxint m = sdcount(11, 109.01);
  // The curve refined by the local radius: no segment longer than a 10
  // degree arc of it (times g), nor than b.
  const Polyline base = crv3dpoly(c);
  double L = polylen(base);
  // Caps a segment at three times the mean length: 11 points over a length of 10 give 3. With
  // fewer than five points the cap is the whole length, so it splits nothing.
  const double bmax = base.size() < 5 ? L : 3.0 * L / static_cast<double>(base.size() - 1);
  const double rmax = *std::max_element(rad.begin(), rad.end());
  Polyline P{base.front()};
  double s0 = 0.0;
  for (std::size_t k = 1; k < base.size(); ++k) {
    const double f = norm(base[k] - base[k - 1]);
    const double e0 = L > 0.0 ? s0 / L : 0.0, a = L > 0.0 ? (s0 + f) / L : 1.0;
    double h = -1.0;
    // h becomes the smallest radius given within this segment's relative range and stays -1 when
    // there is none; such a segment is limited by bmax alone.
    for (std::size_t q = 0; q < pos.size(); ++q)
      if (pos[q] >= e0 && pos[q] <= a) h = h < 0.0 ? rad[q] : std::fmin(h, rad[q]);
    // A radius of zero, as at a pointed end, would make the arc limit zero, so at least a
    // hundredth of the largest radius is used.
    if (h >= 0.0) h = std::fmax(h, rmax / 100.0);
    else if (std::fabs(a - 1.0) <= 1e-4 && std::fabs(pos.back() - 1.0) <= 1e-4) h = std::fmax(rad.back(), rmax / 100.0);
    double limit = bmax;
    if (h >= 0.0) limit = std::fmin(g * pi * h / 18.0, bmax);
    if (f > limit && limit > 0.0) {
      const hxint parts = geomcount(0, f / limit) + 1;
      for (hxint q = 1; q < parts; ++q)
        P.push_back(base[k - 1] + (static_cast<double>(q) / static_cast<double>(parts)) * (base[k] - base[k - 1]));
    }
    P.push_back(base[k]);
    s0 += f;
  }
  L = polylen(P);
  // The relative arc length of every vertex.
  std::vector<double> sv(P.size(), 0.0);
  // Running sums, then divided by the length; a curve of zero length gets all zeros instead of a
  // division by zero.
  for (std::size_t k = 1; k < P.size(); ++k) sv[k] = sv[k - 1] + norm(P[k] - P[k - 1]);
  for (double& v : sv) v = L > 0.0 ? v / L : 0.0;
  // The stations.
  std::vector<double> stations{0.0};
  {
    std::size_t k = 1;
    while (k < P.size() && !(norm(P[k] - P[k - 1]) > 0.0)) ++k;
    // arc, turn and dev accumulate since the last station, while rprev and nprev always refer to
    // the previous vertex.
    double arc = 0.0, turn = 0.0, dev = 0.0, rprev = radiusat(pos, rad, 0.0);
    Vec3 nprev{};
    bool havenprev = false;
    for (; k + 1 < P.size(); ++k) {
      const Vec3 in = P[k] - P[k - 1], out = P[k + 1] - P[k];
      if (!(norm(in) > 0.0)) continue;
      const double r = radiusat(pos, rad, sv[k]);
      const Vec3 n = unit(unit(in) + unit(out));
      arc += norm(in);
      if (norm(out) > 0.0) turn += std::acos(std::clamp(dot(unit(in), unit(out)), -1.0, 1.0));
      dev += norm(in);
      // The law of cosines gives the distance between the tips of the two radii set along nprev
      // and n. Parallel directions with radii 2 and 3 give sqrt(4 - 12 + 9) = 1, the pure change
      // of radius. Rounding could make the sum slightly negative, hence the fmax.
      if (havenprev)
        dev += std::sqrt(std::fmax(rprev * rprev - 2.0 * rprev * r * std::fabs(dot(nprev, n)) + r * r, 0.0));
      nprev = n, rprev = r, havenprev = true;
      // The distance from the chord between the neighbours.
      const Vec3 ch = P[k + 1] - P[k - 1];
      const double cl = norm(ch);
      const double off = cl > 0.0 ? norm(cross(P[k] - P[k - 1], ch)) / cl : 0.0;
      // One test is enough for a station. off is not accumulated; it is the vertex's own distance
      // from the chord, compared with the local radius.
      if (arc >= 0.2 * L || turn >= 0.022 || dev > 0.001 * L || off > 0.001 * r) {
        stations.push_back(sv[k]);
        arc = turn = dev = 0.0;
      }
    }
    if (P.size() > 1) stations.push_back(1.0);
  }
  // The ring positions.
  std::vector<double> list;
  if (pos.front() > 0.0) list.push_back(0.0);
  list.insert(list.end(), pos.begin(), pos.end());
  if (pos.back() < 1.0) list.push_back(1.0);
  {
    std::vector<double> merged;
    std::size_t q = 0;
    for (double x : stations) {
      while (q < list.size() && list[q] <= x) merged.push_back(list[q++]);
      // Given positions are kept and curve stations give way to them: beside a given 0.5, a
      // station at 0.50005 is dropped and one at 0.52 stays.
      const bool near = (!merged.empty() && std::fabs(x - merged.back()) <= 1e-4) ||
                        (q < list.size() && std::fabs(list[q] - x) <= 1e-4);
      if (!near) merged.push_back(x);
    }
    while (q < list.size()) merged.push_back(list[q++]);
    if (merged.back() != 1.0) merged.push_back(1.0);
    // Cuts the list to the range the radii cover, both ends included. For radii given from 0.2 to
    // 0.8 the added 0 and 1 drop out again.
    std::size_t a = 0;
    while (a < merged.size() && merged[a] < pos.front()) ++a;
    std::size_t z = a;
    while (z < merged.size() && merged[z] < pos.back()) ++z;
    list.assign(merged.begin() + static_cast<std::ptrdiff_t>(a), merged.begin() + static_cast<std::ptrdiff_t>(std::min(z + 1, merged.size())));
  }
  {
    double sp = 2.0 * pi * pos.back() * (pos.back() - pos.front()) / L;
    // A curve so long that its rings would pass what one line of points may
    // hold gets them spaced wider, as many as that line takes.
    double want = 0.0;
    // A trial count with the same gap test as the loop below, so sp can be widened before rings
    // are added.
    for (std::size_t k = 1; k < list.size(); ++k) {
      const double gap = list[k] - list[k - 1];
      if (sp > 0.0 && gap > 1.5 * sp) want += std::round(gap / sp);
    }
    if (want > static_cast<double>(geomcountmax)) sp *= want / static_cast<double>(geomcountmax);
    std::vector<double> out{list.front()};
    for (std::size_t k = 1; k < list.size(); ++k) {
      const double gap = list[k] - list[k - 1];
      if (sp > 0.0 && gap > 1.5 * sp) {
        // A gap of 1 with sp = 0.3 becomes three equal parts, adding rings at 1/3 and 2/3. The cap
        // at 1e6 keeps the conversion to an integer in range.
        const hxint q = std::max<hxint>(1, static_cast<hxint>(std::round(std::fmin(gap / sp, 1e6))));
        for (hxint r = 1; r < q; ++r) out.push_back(list[k - 1] + gap * static_cast<double>(r) / static_cast<double>(q));
      }
      out.push_back(list[k]);
    }
    list = std::move(out);
  }
  // The first frame.
  Vec3 T0{};
  for (std::size_t k = 1; k < P.size(); ++k)
    if (norm(P[k] - P[k - 1]) > 0.0) {
      T0 = unit(P[k] - P[k - 1]);
      break;
    }
  // Picks the axis along which T0 has its smallest component, x winning ties, so that the
  // projection below does not come near zero. T0 = (0, 0, 1) takes x.
  Vec3 ax{1, 0, 0};
  if (std::fabs(T0.y) < std::fabs(T0.x) && std::fabs(T0.y) <= std::fabs(T0.z)) ax = {0, 1, 0};
  else if (std::fabs(T0.z) < std::fabs(T0.x) && std::fabs(T0.z) < std::fabs(T0.y)) ax = {0, 0, 1};
  Vec3 U0 = unit(ax - dot(ax, T0) * T0);
  Vec3 V0 = unit(cross(U0, T0));
  // Without any segment of positive length T0 stays zero and V0 cannot be formed. The negated
  // comparison also catches a NaN.
  if (!(norm(U0) > 0.0) || !(norm(V0) > 0.0))
    return sdfail(4, " error - cannot orient first cross section of pipe surface");
  // The rings of each interval between given positions.
  auto nearest = [&](double p) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < list.size(); ++k)
      if (std::fabs(list[k] - p) < std::fabs(list[best] - p)) best = k;
    return best;
  };
  std::vector<std::vector<Vec3>> rings;
  Vec3 W = V0;
  for (std::size_t k = 1; k < pos.size(); ++k) {
    const std::size_t ia = nearest(pos[k - 1]), ib = nearest(pos[k]);
    // From the second interval on, the ring shared with the previous one is skipped. With 0.5
    // given twice, the interval between the pair adds no ring, and the next one starts at the
    // second 0.5 with the new radius, which forms the step.
    for (std::size_t q = k >= 2 ? ia + 1 : ia; q <= ib && q < list.size(); ++q) {
      const double sig = list[q];
      const double w = list[ib] > list[ia] ? (sig - list[ia]) / (list[ib] - list[ia]) : 0.0;
      const double r = rad[k - 1] + w * (rad[k] - rad[k - 1]);
      // The centre and the ring direction.
      Vec3 Q = P.back(), Dd{}, S = T0;
      std::size_t v = 0;
      bool vertex = false;
      for (std::size_t x = 0; x < P.size(); ++x)
        if (std::fabs(sv[x] - sig) <= 1e-4) {
          v = x;
          vertex = true;
          break;
        }
      if (vertex) {
        Q = P[v];
        Dd = vertextangent(P, v, 5e-5 * L);
        // S is the direction in which the curve arrives, taken from the last segment of positive
        // length before the vertex; at the start of the curve it remains T0.
        for (std::size_t x = v; x > 0; --x)
          if (norm(P[x] - P[x - 1]) > 0.0) {
            S = unit(P[x] - P[x - 1]);
            break;
          }
      } else {
        std::size_t x = 1;
        while (x + 1 < P.size() && sv[x] < sig) ++x;
        const double len = sv[x] - sv[x - 1];
        const double f = len > 0.0 ? (sig - sv[x - 1]) / len : 0.0;
        Q = P[x - 1] + f * (P[x] - P[x - 1]);
        Dd = P[x] - P[x - 1];
        S = unit(P[x] - P[x - 1]);
      }
      Dd = unit(Dd);
      // The ring lies in the plane of U and W, and V becomes the next ring's W, so rings must be
      // built in order. On a straight run along z with W = (0, -1, 0), U is (1, 0, 0) and V is (0,
      // -1, 0) again: no twist builds up.
      const Vec3 U = unit(cross(Dd, W)), V = unit(cross(U, S));
      if (!(norm(Dd) > 0.0) || !(norm(S) > 0.0) || !(norm(U) > 0.0) || !(norm(V) > 0.0))
        return sdfail(4, " error - cannot orient a cross section of pipe surface");
      std::vector<Vec3> ring;
      for (hxint p = 1; p <= m; ++p) {
        // The last point takes angle 0 again, so the ring closes exactly; m = 13 gives twelve
        // steps of 30 degrees.
        const double phi = p == m ? 0.0 : static_cast<double>(p - 1) * 2.0 * pi / static_cast<double>(m - 1);
        ring.push_back(Q + (r * std::cos(phi)) * U + (r * std::sin(phi)) * W);
      }
      rings.push_back(std::move(ring));
      W = V;
    }
  }
  const hxint ni = static_cast<hxint>(rings.size());
  Gridpts grid(ni, m);
  for (hxint s = 1; s <= ni; ++s)
    for (hxint p = 1; p <= m; ++p) {
      const Vec3 q = rings[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(p - 1)];
      grid.put(s, p, q.x, q.y, q.z);
    }
  double xf[12];
  sdxfwords(mm, t, xf);
  Gridrec rec;
  if (gridstore(grid, xf, true, 3, false, rec) != 0) return 1;
  for (int k = 0; k < 12; ++k) wasetreal(wa::surfaces, rec.word(gridw::xform + k), 0.0);
  for (double& p : e.p) p = 0.0;
  e.type = 25;
  offset = rec.off;
  return 0;
}

}  // namespace hx
