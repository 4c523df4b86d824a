// Node angles and scope picking: see scopepick.h.
#include "quadmesh/network/scopepick.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "input/message.h"
#include "quadmesh/psurf/qmnodeproj.h"

namespace hx {

namespace {

constexpr double deg = 57.29577950560105;
// The clamp keeps a dot product that rounding pushes past 1 from making acos return NaN.
double angle(Vec3 a, Vec3 b) { return std::acos(std::clamp(dot(a, b), -1.0, 1.0)) * deg; }
Vec3 pos(const Netnode& n) { return {n.x, n.y, n.z}; }

[[noreturn]] void offcircuit(const char* text) {
  fatalmsg(text, static_cast<hxint>(std::strlen(text)));
}

}  // namespace

// The side a is the normal crossed with the chord from p0 to p2, and c is that chord's part in the
// tangent plane. A straight flat run along x with normal z gives a = y, c = x and the angles 90,
// 90, 90, 90, 0, 0.
void nodeangles(const Qmpsurf& s, Vec3 p0, Vec3 p1, Vec3 p2, std::array<Vec3, 3>& frame, std::array<double, 6>& ang) {
  const Vec3 n = qmnetproj(s, p1);
  const Vec3 d = unit(p2 - p0);
  const Vec3 a = unit(cross(n, d));
  const Vec3 c = unit(cross(a, n));
  const Vec3 ein = unit(p1 - p0), eout = unit(p2 - p1);
  ang = {angle(a, ein), angle(a, eout), angle(n, ein), angle(n, eout), angle(c, ein), angle(c, eout)};
  frame = {a, n, c};
}

hxint picknnscope(Qmnet& net, const Qmpsurf& s, hxint t, const std::vector<Circnode>& start, std::vector<hxint>& cand,
                  Vec3 dir, hxint mode, const std::vector<std::vector<Circnode>>& islands) {
  const hxint m = static_cast<hxint>(cand.size());
  // A lone entry is returned as it stands, with no screening and no change to its fragid or to
  // netstatus.
  if (m == 1) return 0;
  const bool island = !islands.empty();
  const std::vector<Circnode>& ref = island ? islands.front() : start;
  const hxint L = static_cast<hxint>(ref.size());
  const bool strict = mode == pickunifyend || mode == pickrefineend;
  const hxint a = start[static_cast<std::size_t>(t)].node;
  const Vec3 A = pos(net.node(a));
  dir = unit(dir);
  hxint remaining = m, nd = 0;
  for (const hxint x : cand) {
    if (x < 0) {
      --remaining;
    } else if (net.node(x).nconnectors == 1) {
      ++nd;
    }
  }
  struct Score {
    double dist = 0.0, par = 0.0, perp = 0.0, conn = 0.0, weight = 1.0;
  };
  std::vector<Score> sc(cand.size());
  // The tiny floors keep the divisions in the score defined when the candidates lie at the start
  // node or have no connectors.
  double maxdist = 1e-20, maxnc = 1e-20;
  const Vec3 sref{net.scoperef[0], net.scoperef[1], net.scoperef[2]};
  for (std::size_t i = 0; i < cand.size(); ++i) {
    const hxint x = cand[i];
    if (x < 0) continue;
    hxint q = -1;
    for (hxint k = 0; k < L && q < 0; ++k)
      if (ref[static_cast<std::size_t>(k)].node == x) q = k;
    if (q < 0)
      offcircuit(island ? "picknnscope: A netnode on nnlst isn't on the circuit of the ifrag."
                        : "picknnscope: A netnode on nnlst isn't on the subnet boundary.");
    const Netnode& X = net.node(x);
    const Vec3 xp = pos(X);
    const Vec3 pp = pos(net.node(ref[static_cast<std::size_t>((q - 1 + L) % L)].node));
    const Vec3 pn = pos(net.node(ref[static_cast<std::size_t>((q + 1) % L)].node));
    Score& r = sc[i];
    r.weight = X.fragid == -1 ? 0.5 : X.fragid == -2 ? 0.75 : 1.0;
    r.conn = static_cast<double>(X.nconnectors);
    maxnc = std::max(maxnc, r.conn);
    const auto drop = [&] {
      cand[i] = -1;
      --remaining;
    };
    Vec3 tangent{};
    if (nd == 0) {
      const Vec3 e1 = unit(pn - xp), e2 = unit(pp - xp);
      double corner = angle(e2, e1);
      // The corner is measured from the next node round to the previous one, up to 360 degrees:
      // with normal z, next on x and previous on y give 90, the two swapped give 270.
      if (dot(qmnetproj(s, xp), cross(e1, e2)) < 0.0) corner = 360.0 - corner;
      // Entries go in list order while another is left: corners of 40, 50 and 30 lose the first
      // two and keep the third.
      if (corner < 60.0 && remaining > 1) {
        drop();
        continue;
      }
      tangent = unit(pn - pp);
    }
    r.dist = norm(xp - A);
    maxdist = std::max(maxdist, r.dist);
    // A candidate at the start node's own position gets a zero direction, which the half-space
    // test below never drops.
    const Vec3 dr = r.dist > 0.0 ? (1.0 / r.dist) * (xp - A) : Vec3{};
    if ((strict || (mode == pickrefine && std::fabs(start[static_cast<std::size_t>(t)].bend) < 0.01)) &&
        dot(sref, dr) < 0.0 && remaining > 1) {
      drop();
      continue;
    }
    if (nd == 0) r.par = std::fabs(dot(dir, dr)), r.perp = std::fabs(dot(tangent, dr));
  }
  hxint win = -1;
  for (std::size_t i = 0; i < cand.size() && win < 0; ++i)
    if (cand[i] >= 0) win = static_cast<hxint>(i);
  if (win < 0) return -1;
  double best = 1e30;
  for (std::size_t i = 0; i < cand.size(); ++i) {
    if (cand[i] < 0) continue;
    const Score& r = sc[i];
    // The lowest score wins, the earlier entry on a tie. Terms 0.2 and 0.1, half the largest
    // distance, half the most connectors and weight 0.5 give 1.8 / 5 = 0.36.
    const double v = nd > 0 ? r.dist : (r.par + r.perp + r.dist / maxdist + r.conn / maxnc + r.weight) / 5.0;
    if (v < best) best = v, win = static_cast<hxint>(i);
  }
  Netnode& w = net.node(cand[static_cast<std::size_t>(win)]);
  // The change to -2 makes netstatus count a node down once, however often it is picked.
  if (w.fragid == -1) {
    w.fragid = -2;
    --net.netstatus;
  }
  return win;
}

}  // namespace hx
