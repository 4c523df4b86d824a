// The ruled and swept surfaces of 2D curves: see curvesurf.h.
//
// rule2d: curve A laid in the plane y = y1 and curve B in y = y2 (their
// first coordinate x, their second z), walked together by relative arc
// length; n points across each station (int(7.01 / r), 3 below 4).
// swept: at each station of the sweeping curve (its first coordinate x,
// its second z) the profile, blended linearly between the two profiles
// listed around it, is set up in the plane of the curve's normal N (the
// tangent turned clockwise, times the orientation sign) and the y axis: a
// profile point (X, Y) becomes Q + X N + (0, Y, 0).
#include "geometry/surfaces/curvesurf.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/numfield.h"
#include "core/status.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/sdinput.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The swept lists' fixed room.
constexpr std::size_t maxprofiles = 300, maxstations = 300, maxparams = 1000;

// The vertices of a polyline in traversal order (reversed for a direction
// that is not positive).
Polyline traversal(const Polyline& p, hxint dir) {
  Polyline q = p;
  if (dir <= 0) std::reverse(q.begin(), q.end());
  return q;
}

// The chosen vertices (positions 1..n in traversal order): the first, every
// vertex where the running length reaches h or the polyline turns by more
// than the cosine limit, the last.
std::vector<std::size_t> polyfeat2(const Polyline& q, double h, double cmin) {
  const std::size_t n = q.size();
  std::vector<std::size_t> out{1};
  double sum = 0.0;
  bool haveref = false;
  Vec3 ref{};
  for (std::size_t j = 2; j + 1 <= n; ++j) {
    const Vec3 in = q[j - 1] - q[j - 2];
    if (!(norm(in) > 0.0)) continue;
    sum += norm(in);
    if (!haveref) {
      ref = unit(in);
      haveref = true;
    }
    const Vec3 next = q[j] - q[j - 1];
    const bool turn = norm(next) > 0.0 && dot(unit(next), ref) <= cmin;
    if (sum >= h || turn) {
      out.push_back(j);
      sum = 0.0;
      haveref = false;
    }
  }
  if (n > 1) out.push_back(n);
  return out;
}

// Merges the relative arc lengths of the chosen vertices into the sorted
// list; a value within 0.005 r of the entries before and after it is left
// out. The result starts with 0 and ends with 1.
void arcmerge2(std::vector<double>& list, const std::vector<std::size_t>& chosen,
               const Polyline& q, double L, double r) {
  std::vector<double> w;
  double s = 0.0;
  std::size_t c = 0;
  for (std::size_t v = 1; v <= q.size(); ++v) {
    if (v > 1) s = std::fmin(s + norm(q[v - 1] - q[v - 2]), L);
    if (c < chosen.size() && chosen[c] == v) {
      w.push_back(L > 0.0 ? s / L : 0.0);
      ++c;
    }
  }
  std::vector<double> out;
  std::size_t k = 0;
  const double gap = 0.005 * r;
  for (double x : w) {
    while (k < list.size() && list[k] < x) out.push_back(list[k++]);
    const bool nearbefore = !out.empty() && std::fabs(x - out.back()) <= gap;
    const bool nearafter = k < list.size() && std::fabs(list[k] - x) <= gap;
    if (!nearbefore && !nearafter) out.push_back(x);
  }
  while (k < list.size()) out.push_back(list[k++]);
  if (out.empty() || out.front() != 0.0) out.insert(out.begin(), 0.0);
  if (out.back() != 1.0) out.push_back(1.0);
  list = std::move(out);
}

// The point of the polyline (traversal order) at arc length a, tolerance e.
Vec3 polyat2(const Polyline& q, double L, double a, double e) {
  if (a <= 0.0) return q.front();
  if (a >= L) return q.back();
  double s = 0.0;
  for (std::size_t v = 1; v < q.size(); ++v) {
    const double len = norm(q[v] - q[v - 1]);
    if (s + len > a - e) {
      if (std::fabs(s + len - a) <= e) return q[v];
      const double f = len > 0.0 ? (a - s) / len : 0.0;
      return q[v - 1] + f * (q[v] - q[v - 1]);
    }
    s += len;
  }
  return q.back();
}

// The point Q and the unit normal of the sweeping curve (points p, length
// L) at relative arc length t, for the orientation sign sg.
void sweepat(const Polyline& p, double L, double t, double sg, Vec3& Q, Vec3& N) {
  double s = 0.0;
  Vec3 tan{};
  Q = p.back();
  bool found = false;
  for (std::size_t v = 1; v < p.size() && !found; ++v) {
    const double len = norm(p[v] - p[v - 1]);
    const double end = L > 0.0 ? (s + len) / L : 1.0;
    if (end > t - 0.0001) {
      found = true;
      if (std::fabs(end - t) <= 0.0001) {
        Q = p[v];
        tan = vertextangent(p, v, 0.00005 * L);
      } else {
        const double w = len > 0.0 ? (t * L - s) / len : 0.0;
        Q = p[v - 1] + w * (p[v] - p[v - 1]);
        tan = p[v] - p[v - 1];
      }
    }
    s += len;
  }
  N = sg * unit(Vec3{tan.y, -tan.x, 0.0});
}

// A 2D curve number read at prompt and checked; its points in c and the
// number in v. Status ok, ended or refused.
hxint curvein(std::string_view prompt, double& v, Polyline& c, bool positive) {
  if (!sdreal(prompt, v)) return sdst::ended;
  const double a = std::trunc(positive ? v : std::fabs(v));
  Crv2dref ref;
  if (const hxint st = sdcurve2d(a, ref); st != sdst::ok) return st;
  c = crv2dpoly(static_cast<hxint>(a));
  if (v < 0.0) std::reverse(c.begin(), c.end());
  return sdst::ok;
}

}  // namespace

Polyline crv2dpoly(hxint c) {
  Polyline p;
  const Crv2dref ref = crv2dref(c);
  for (hxint i = 0; i < ref.count; ++i)
    p.push_back({wareal(wa::c2ddef, ref.pos + 2 * i), wareal(wa::c2ddef, ref.pos + 2 * i + 1), 0.0});
  return p;
}

Polyline crv3dpoly(hxint c) {
  Polyline p;
  const std::vector<double> v = crv3dpoints(c);
  for (std::size_t k = 0; k + 2 < v.size(); k += 3) p.push_back({v[k], v[k + 1], v[k + 2]});
  return p;
}

hxint srfrule2d(hxint& offset, Srfentry& e) {
  double y1 = 0.0, y2 = 0.0, c1 = 0.0, c2 = 0.0;
  Polyline A, B;
  if (!sdreal(" y-coordinate of first cross section:", y1)) return sdst::ended;
  if (const hxint st = curvein(" first 2D curve definition number:", c1, A, false); st != sdst::ok)
    return st;
  if (!sdreal(" y-coordinate of second cross section:", y2)) return sdst::ended;
  if (const hxint st = curvein(" second 2D curve definition number:", c2, B, false); st != sdst::ok)
    return st;
  double m[9], t[3], normal = 0.0;
  if (!sdxform(m, t, normal)) return sdst::ended;
  const double LA = polylen(A), LB = polylen(B);
  if (!(LA > 0.0) || !(LB > 0.0))
    return sdfail(4, " error - arc of polygonal lines must be positive");
  const hxint nA = static_cast<hxint>(A.size()), nB = static_cast<hxint>(B.size());
  const double h = std::fmin(LA / static_cast<double>(nA - 1), LB / static_cast<double>(nB - 1));
  polydense2(A, h, std::max<hxint>(1, 200 / nA));
  polydense2(B, h, std::max<hxint>(1, 200 / nB));
  hxint n = geomcount(0, 7.01 / geomset().getol);
  if (n < 4) n = 3;
  const auto st = stationwalk(A, B);
  Gridpts g(n, static_cast<hxint>(st.size()));
  for (std::size_t j = 0; j < st.size(); ++j) {
    const Vec3 a = st[j].first, b = st[j].second;
    for (hxint i = 1; i <= n; ++i) {
      const double s = static_cast<double>(i - 1) / static_cast<double>(n - 1);
      g.put(i, static_cast<hxint>(j + 1), (1 - s) * a.x + s * b.x, (1 - s) * y1 + s * y2,
            (1 - s) * a.y + s * b.y);
    }
  }
  double xf[12];
  sdxfwords(m, t, xf);
  Gridrec r;
  if (gridstore(g, xf, true, 3, false, r) != 0) return 1;
  for (double& p : e.p) p = 0.0;
  e.p[12] = y1, e.p[13] = c1, e.p[14] = y2, e.p[15] = c2;
  e.type = 13;
  offset = r.off;
  return sdst::ok;
}

hxint srfswept(hxint& offset, Srfentry& e) {
  const double r = geomset().getol;
  double cv = 0.0;
  Polyline S;
  if (const hxint st = curvein(" sweeping 2D curve definition number:", cv, S, true); st != sdst::ok)
    return st;
  char w[8];
  if (readword(" normal orientation (Left or Right):", w) != Status::ok) return sdst::ended;
  double sg = 0.0;
  if (wordis(w, "l") || wordis(w, "left")) sg = -1.0;
  else if (wordis(w, "r") || wordis(w, "right")) sg = 1.0;
  else return sdfail(4, " error - illegal normal orientation");
  std::vector<Polyline> prof;
  std::vector<double> pos, num;
  for (;;) {
    double c = 0.0;
    if (!sdreal(" next 2D curve definition number to be swept:", c)) return sdst::ended;
    if (prof.size() >= maxprofiles) return sdfail(7, " error - too many curves to be swept (301)");
    const double a = std::trunc(std::fabs(c));
    Crv2dref ref;
    if (const hxint st = sdcurve2d(a, ref); st != sdst::ok) return st;
    double p = 0.0;
    if (!sdreal(" relative arc length position:", p)) return sdst::ended;
    if (p < 0.0 || p > 1.0) return sdfail(3, " error - parameter must be between 0 and 1");
    // Positions must increase: a pair that is not would leave grid points
    // unwritten.
    if (!pos.empty() && !(p > pos.back()))
      return sdfail(3, " error - relative arc length positions must be monitonically increasing");
    prof.push_back(crv2dpoly(static_cast<hxint>(a)));
    num.push_back(c);
    pos.push_back(p);
    hxint iv = 0, kind = 0;
    double rv = 0.0;
    char text[24];
    if (readnumword(" next 2D curve number to be swept or ; :", iv, rv, text, kind) != Status::ok)
      return sdst::ended;
    if (kind == 3 && (text[0] == ';' || text[0] == ':')) {
      if (readword(" next 2D curve number to be swept or ; :", w) != Status::ok) return sdst::ended;
      if (!wordis(w, ";")) return sdfail(6, " error - illegal swept surface option");
      break;
    }
  }
  if (prof.size() < 2) return sdfail(8, " error - there musyt be at least 2 swept curves");
  if (!(pos.back() > pos.front())) return sdfail(9, " error - zero arc length range in swept curves");
  const double L0 = polylen(S);
  if (!(L0 > 0.0)) return sdfail(5, " error - arc length of first curve is zero");
  double m[9], t[3], normal = 0.0;
  if (!sdxform(m, t, normal)) return sdst::ended;
  const double cmin = 1.0 - 0.0005 * r;
  // The stations along the sweeping curve.
  std::vector<double> P;
  if (pos.front() > 0.0) P.push_back(0.0);
  P.insert(P.end(), pos.begin(), pos.end());
  if (pos.back() < 1.0) P.push_back(1.0);
  arcmerge2(P, polyfeat2(S, 0.2 * r * L0, cmin), S, L0, r);
  std::vector<double> Sv;
  {
    std::size_t a = 0;
    while (a < P.size() && P[a] < pos.front()) ++a;
    std::size_t b = a;
    while (b < P.size() && P[b] < pos.back()) ++b;
    for (std::size_t k = a; k <= b && k < P.size(); ++k) Sv.push_back(P[k]);
  }
  // The profile parameters.
  std::vector<double> T{0.0, 1.0};
  std::vector<Polyline> trav;
  std::vector<double> len;
  for (std::size_t k = 0; k < prof.size(); ++k) {
    trav.push_back(traversal(prof[k], num[k] < 0.0 ? -1 : 1));
    len.push_back(polylen(trav.back()));
    arcmerge2(T, polyfeat2(trav.back(), 0.02 * r * len.back(), cmin), trav.back(), len.back(), r);
  }
  if (Sv.size() > maxstations || T.size() > maxparams)
    return sdfail(7, " error - too many stations or profile points in swept surface");
  const hxint nS = static_cast<hxint>(Sv.size()), nT = static_cast<hxint>(T.size());
  Gridpts g(nS, nT);
  hxint jp = 0;
  auto nearest = [&](double p) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < Sv.size(); ++k)
      if (std::fabs(Sv[k] - p) < std::fabs(Sv[best] - p)) best = k;
    return best;
  };
  for (std::size_t k = 1; k < prof.size(); ++k) {
    const double ee = std::fmin(0.005, std::fmin(0.005 * len[k - 1], 0.005 * len[k]));
    const std::size_t i1 = nearest(pos[k - 1]), i2 = nearest(pos[k]);
    if (i2 <= i1) continue;
    for (std::size_t j = k > 1 ? i1 + 1 : i1; j <= i2; ++j) {
      const double a = (Sv[j] - Sv[i1]) / (Sv[i2] - Sv[i1]);
      Vec3 Q, N;
      sweepat(S, L0, Sv[j], sg, Q, N);
      ++jp;
      for (hxint mm = 1; mm <= nT; ++mm) {
        const double tm = T[static_cast<std::size_t>(mm - 1)];
        const Vec3 pa = polyat2(trav[k - 1], len[k - 1], tm * len[k - 1], ee);
        const Vec3 pb = polyat2(trav[k], len[k], tm * len[k], ee);
        const double X = (1 - a) * pa.x + a * pb.x, Y = (1 - a) * pa.y + a * pb.y;
        g.put(jp, mm, Q.x + X * N.x, Y, Q.y + X * N.y);
      }
    }
  }
  double xf[12];
  sdxfwords(m, t, xf);
  Gridrec rec;
  if (gridstore(g, xf, true, 3 + nS + nT, false, rec) != 0) return 1;
  for (int k = 0; k < 12; ++k) wasetreal(wa::surfaces, rec.word(gridw::xform + k), 0.0);
  for (double& p : e.p) p = 0.0;
  e.type = 17;
  offset = rec.off;
  // The profile curves of the definition, for the commands that read them.
  waensuremin(wa::zbuffer, static_cast<hxint>(num.size()) + 1);
  wasetint(wa::zbuffer, 1, static_cast<hxint>(num.size()));
  for (std::size_t k = 0; k < num.size(); ++k)
    wasetint(wa::zbuffer, static_cast<hxint>(k) + 2, static_cast<hxint>(num[k]));
  return sdst::ok;
}

}  // namespace hx
