// VORUR, the check and apply passes and the builder: see vorur.h.
#include "partphase/holes/vorur.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "core/elemgeom.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "meshgen/attach/projcurve.h"
#include "part/delflags.h"
#include "part/notbuilt.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/precwords.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/numbering.h"
#include "partphase/holes/holemesh.h"
#include "partphase/holes/srfpolys.h"
#include "quadmesh/qmregion.h"

namespace hx {

namespace {

using Triple = std::array<hxint, 3>;

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The words of an entry (from 1).
namespace vw {
inline constexpr hxint code = 1, index = 2, count = 14, lo = 15, hi = 16, layers = 17, srfhi = 18,
                       srflo = 19, curve = 20, mat = 21, ref = 22;
}

// The in-plane directions of a face of normal d: the first and the second.
int inplane1(int d) { return d == 0 ? 1 : 0; }
int inplane2(int d) { return d == 2 ? 1 : 2; }

// The node of a triple, Cartesian.
Vec3 nodeat(const Nodegrid& g, const Triple& t) {
  const hxint p = g.at(t[0], t[1], t[2]);
  return partcart({g.get(0, p), g.get(1, p), g.get(2, p)});
}

const char* const facemsg = " error - Vorur needs two flat faces with area and a curve of 3 or more points";

// A VORUR record as the check pass takes it.
struct Vorurrec {
  hxint face[6] = {};  // face A, reduced
  hxint table = -1;    // its region block in array 161
  hxint mat = 0;
  hxint ncurves = 0;
  hxint curve = 0;
};

// A reduced region to full indices; false when a bound lies on a null
// partition.
bool tofull(const hxint red[6], hxint full[6]) {
  pbsetregion(red);
  const bool ok = curregfull();
  for (int w = 0; w < 6; ++w) full[w] = pb(Iword{w + 1});
  return ok;
}

// Face B, the second region of the record's block; false when there is
// none.
bool faceb(const Vorurrec& r, hxint red[6]) {
  const hxint len = walen(wa::multiregion);
  if (r.table < 0 || boxlistbox(r.table, 1) + 5 > len) return false;
  if (waint(wa::multiregion, boxlistcount(r.table)) < 2) return false;
  for (int w = 0; w < 6; ++w) red[w] = waint(wa::multiregion, boxlistbox(r.table, 1) + w);
  return true;
}

// The points of curve c (H of them, Cartesian).
std::vector<Vec3> curvepoints(hxint c) {
  std::vector<Vec3> pts;
  const hxint h = crv3dnpts(c);
  for (hxint j = 1; j <= h; ++j) pts.push_back(crv3dpoint(c, j));
  return pts;
}

// The curve checks: true when curve c can close a loop.
bool curveok(hxint c) {
  const hxint h = c >= 1 && crv3ddefined(c) ? crv3dnpts(c) : 0;
  if (h < 1) {
    putmsgtext(" error - invalid Vorur curve number");
    return false;
  }
  if (h % 2 == 0) {
    putmsgtext(" error - Vorur curve must have odd number or points");
    return false;
  }
  if (h < 3) {
    putmsgtext(facemsg);
    return false;
  }
  return true;
}

// The entry of one record; false after its message (the pass stops).
bool checkrecord(const Nodegrid& g, const Vorurrec& r, Vorurpair& p) {
  hxint redb[6], fa[6], fb[6];
  if (!faceb(r, redb) || !tofull(r.face, fa) || !tofull(redb, fb)) {
    putmsgtext(facemsg);
    return false;
  }
  // The normal direction: the one in which A is flat (k without a further
  // test in the original rule; here a face flat in none is refused).
  int d = -1;
  for (int c = 0; c < 3 && d < 0; ++c)
    if (fa[c] == fa[c + 3]) d = c;
  if (d < 0 || fb[d] != fb[d + 3]) {
    putmsgtext(facemsg);
    return false;
  }
  const int q1 = inplane1(d), q2 = inplane2(d);
  for (const hxint* f : {fa, fb})
    for (const int q : {q1, q2})
      if (f[q + 3] <= f[q]) {
        putmsgtext(facemsg);
        return false;
      }
  for (int c = 0; c < 3; ++c) {
    p.lo[c][0] = fa[c], p.hi[c][0] = fa[c + 3];
    p.lo[c][1] = fb[c], p.hi[c][1] = fb[c + 3];
  }
  // The column of present cells through A, along the normal.
  hxint cell[3] = {r.face[0], r.face[1], r.face[2]};
  const auto present = [&](hxint rd) {
    cell[d] = rd;
    return bfgetcell(cell[0], cell[1], cell[2]);
  };
  hxint lo = r.face[d], hi = r.face[d + 3];
  while (lo > 1 && present(lo - 1)) --lo;
  while (hi < idxtab.nred[d] && present(hi)) ++hi;
  p.clo = idxtab.red[d][lo - 1];
  p.chi = idxtab.red[d][hi - 1];
  const hxint ai = fa[d];
  if (p.clo == ai) {
    p.code = p.chi == p.clo ? -(d + 1) : d + 1;
  } else if (p.chi == ai) {
    p.code = d + 4;
  } else {
    putmsgtext(" error - Vorur face must be part of the boundary");
    return false;
  }
  p.layers = p.chi - p.clo + 1;
  // The surfaces of the column's two end planes: the last record over A in
  // each.
  bool foundhi = false, foundlo = false;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::surfproj)) {
    const hxint sd = pb(Sfw::sd);
    hxint red[6], f[6];
    for (int w = 0; w < 6; ++w) red[w] = pb(Iword{w + 1});
    if (!tofull(red, f) || f[d] != f[d + 3]) continue;
    bool over = true;
    for (const int q : {q1, q2}) over = over && f[q] <= fa[q + 3] && f[q + 3] >= fa[q];
    if (!over) continue;
    if (f[d] == p.chi) p.srfhi = sd, foundhi = true;
    if (f[d] == p.clo) p.srflo = sd, foundlo = true;
  }
  // An inline surface (number 0) cannot be handed to the mesher.
  if (!foundhi || !foundlo || p.srfhi < 1 || p.srflo < 1) {
    putmsgtext(" error - vorur boundary face not projected to surface");
    return false;
  }
  if (r.ncurves < 1) {
    putmsgtext(" error - invalid Vorur curve number");
    return false;
  }
  p.curve = r.curve;
  if (!curveok(p.curve)) return false;
  p.mat = r.mat;
  Triple cA{}, cB{};
  p.count = static_cast<hxint>(quafeloop(g, p, idxtab.nodestep, cA, cB, &p.ref).size());
  // The mesher fills only polygons of an even number of points: the faces
  // keep their cells rather than lose them to a mesh that cannot be made.
  if ((p.count + crv3dnpts(p.curve) - 2) % 2 != 0) {
    putmsgtext(" error - boundary parity");
    return false;
  }
  return true;
}

// One layer of nodes: a position (part coordinates) and a number a slot.
struct Layer {
  std::vector<Vec3> x;
  std::vector<hxint> num;
};

// The far surface's node of P (Cartesian): P moved to the plane through c
// across the surface normal m at P's projection, then along m onto the far
// surface.
Vec3 farnode(Vec3 P, Vec3 c, hxint far, Vec3 fallback, double size) {
  Vec3 q = P, m{};
  hxint quiet = 10;
  if (projentry(q, m, srfentryof(far), projquiet, quiet) > projok || norm2(m) == 0.0) m = fallback;
  m = unit(m);
  Vec3 Q = P + dot(m, c - P) * m;
  Vec3 t1{}, t2{};
  axisframe(m, t1, t2);
  alongaxis(Q, far, t1, t2, size);
  return Q;
}

// The slots of a mesh: the quads' slot numbers (from 1; 4 a quad, or 8,
// corner and mid-side in turn, for quadratic parts), the 27-node form's
// centre slots, the near layer's positions (Cartesian) and which slots are
// mid-edge nodes.
struct Quadslots {
  std::vector<std::array<hxint, 8>> quads;
  std::vector<hxint> centre;
  std::vector<Vec3> x;
  std::vector<bool> mid;
  hxint loopslots = 0;  // the slots of the part's own nodes
  hxint polyslots = 0;  // ... and of the polygon with its mid-sides
};

// A point onto surface srf (none when srf is 0).
Vec3 ontosurface(Vec3 p, hxint srf) {
  if (srf < 1) return p;
  Vec3 q{}, m{};
  srfprojnorm(p, srf, q, m);
  return q;
}

// The mid-side nodes of a quadratic mesh: polygon point P takes slot 2P - 1,
// the side from P to P + 1 slot 2P (n to 1: 2n), the mesher's interior node
// P slot n + P, the other quad sides new slots in the order met (shared by
// the two quads of a side, a side of one corner slot taking that slot),
// then the centres. Loop mid-sides are the part's nodes at the mean of
// their indices (pos gives a triple's position), the others midpoints onto
// the near surface.
Quadslots quafemidnodes(const std::vector<Vec3>& nodes, const std::vector<std::array<hxint, 4>>& quads,
                        hxint count, hxint n, const std::vector<Vec3>& loopmids, hxint srf, bool nine) {
  const hxint nn = static_cast<hxint>(nodes.size());
  Quadslots s;
  s.loopslots = 2 * count - 1;
  s.polyslots = 2 * n;
  s.x.assign(at(n + nn), Vec3{});
  s.mid.assign(at(n + nn), false);
  const auto slotof = [&](hxint P) { return P <= n ? 2 * P - 1 : n + P; };
  for (hxint P = 1; P <= nn; ++P) s.x[at(slotof(P) - 1)] = nodes[at(P - 1)];
  for (hxint P = 1; P <= n; ++P) {
    const hxint k = 2 * P;
    s.mid[at(k - 1)] = true;
    s.x[at(k - 1)] = P < count ? loopmids[at(P - 1)]
                               : ontosurface(0.5 * (nodes[at(P - 1)] + nodes[at(P % n)]), srf);
  }
  // The other sides, by their two corners.
  std::map<std::pair<hxint, hxint>, hxint> sides;
  for (const auto& q : quads) {
    std::array<hxint, 8> e{};
    for (int c = 0; c < 4; ++c) {
      const hxint a = q[at(c)], b = q[at((c + 1) % 4)];
      e[at(2 * c)] = slotof(a);
      hxint& m = e[at(2 * c + 1)];
      const hxint lo = std::min(a, b), hi = std::max(a, b);
      if (a == b) {
        m = slotof(a);
      } else if (hi <= n && (hi - lo == 1 || (lo == 1 && hi == n))) {
        m = hi - lo == 1 ? 2 * lo : 2 * n;
      } else if (const auto it = sides.find({lo, hi}); it != sides.end()) {
        m = it->second;
      } else {
        // A chord between two polygon points takes a slot of its own too.
        m = static_cast<hxint>(s.x.size()) + 1;
        sides.emplace(std::make_pair(lo, hi), m);
        s.x.push_back(ontosurface(0.5 * (nodes[at(a - 1)] + nodes[at(b - 1)]), srf));
        s.mid.push_back(true);
      }
    }
    s.quads.push_back(e);
  }
  if (nine)
    for (const auto& e : s.quads) {
      Vec3 c{};
      for (int k = 0; k < 8; ++k) c = c + (k % 2 == 1 ? 0.5 : -0.25) * s.x[at(e[at(k)] - 1)];
      s.centre.push_back(static_cast<hxint>(s.x.size()) + 1);
      s.x.push_back(ontosurface(c, srf));
      s.mid.push_back(false);
    }
  return s;
}

// The slots of a linear mesh: the mesher's nodes in order.
Quadslots linearslots(const std::vector<Vec3>& nodes, const std::vector<std::array<hxint, 4>>& quads, hxint count,
                      hxint n) {
  Quadslots s;
  s.loopslots = count;
  s.polyslots = n;
  s.x = nodes;
  s.mid.assign(nodes.size(), false);
  for (const auto& q : quads) s.quads.push_back({q[0], q[1], q[2], q[3], 0, 0, 0, 0});
  return s;
}

// The mesh of one entry into nodes and elements.
void quafebuild(const Nodegrid& g, const Vorurpair& p, const std::vector<Triple>& loop, bool reversed,
                hxint curvedir, const std::vector<Vec3>& nodes, const std::vector<std::array<hxint, 4>>& quads,
                hxint n) {
  const int d = (std::abs(p.code) - 1) % 3;
  const hxint count = p.count, s = idxtab.nodestep;
  const bool quad = s == 2, nine = quad && uses27nodes();
  const hxint K = p.code < 0 ? 1 : p.layers;
  const hxint mat = p.mat >= 1 ? p.mat : genstate.defmat;
  const int per = quad ? 8 : 4;
  // The loop's triples in the polygon's order, and in a quadratic part the
  // triples of the mid-sides between them: the mean of two neighbours' (the
  // junction from A's walk to B's taking cB for cA).
  std::vector<Triple> ring(at(count)), rmid;
  for (hxint k = 1; k <= count; ++k) ring[at(k - 1)] = loop[at(reversed ? count - k : k - 1)];
  if (quad) {
    Triple cA{}, cB{};
    (void)quafeloop(g, p, s, cA, cB, nullptr);
    const auto ia = std::find(loop.begin(), loop.end(), cA) - loop.begin();
    std::vector<Triple> omid;
    for (hxint k = 0; k + 1 < count; ++k) {
      const Triple a = k == ia ? cB : loop[at(k)], b = loop[at(k + 1)];
      omid.push_back({(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2});
    }
    for (hxint k = 0; k + 1 < count; ++k) rmid.push_back(omid[at(reversed ? count - 2 - k : k)]);
  }
  const hxint nearidx = p.code >= 4 ? p.chi : p.clo;
  std::vector<Vec3> loopmids;
  for (Triple t : rmid) {
    t[at(d)] = nearidx;
    loopmids.push_back(nodeat(g, t));
  }
  const hxint nearsrf = p.code >= 4 ? p.srfhi : p.srflo;
  const hxint far = p.code >= 4 ? p.srflo : p.srfhi;
  Quadslots S = quad ? quafemidnodes(nodes, quads, count, n, loopmids, nearsrf, nine)
                     : linearslots(nodes, quads, count, n);
  const hxint R = static_cast<hxint>(S.x.size()), ls = S.loopslots, ps = S.polyslots;
  // A mid-edge slot of a 20-node part has no node in the layers between.
  const auto skipped = [&](hxint slot, hxint l) { return quad && !nine && l % 2 == 0 && S.mid[at(slot - 1)]; };
  std::vector<Layer> L(at(K));
  for (Layer& l : L) {
    l.x.assign(at(R), Vec3{});
    l.num.assign(at(R), 0);
  }
  for (hxint k = 0; k < R; ++k) L[0].x[at(k)] = cartpart(S.x[at(k)]);
  // The loop slots of every layer: the part's own nodes.
  Vec3 c{};
  for (hxint l = 1; l <= K; ++l) {
    const hxint normal = p.code >= 4 ? p.chi - (l - 1) : p.clo + (l - 1);
    for (hxint slot = 1; slot <= ls; ++slot) {
      const bool corner = !quad || slot % 2 == 1;
      Triple t = corner ? ring[at(quad ? slot / 2 : slot - 1)] : rmid[at(slot / 2 - 1)];
      t[at(d)] = normal;
      const hxint q = g.at(t[0], t[1], t[2]);
      Layer& ly = L[at(l - 1)];
      if (!corner && skipped(slot, l)) continue;
      // A loop node that no element of the part took is numbered now.
      const hxint w = g.code(q);
      ly.num[at(slot - 1)] = w >= -99 && w <= -1 ? numbernode(g, q) : w;
      if (corner || ly.num[at(slot - 1)] > 0) ly.x[at(slot - 1)] = {g.get(0, q), g.get(1, q), g.get(2, q)};
      if (l == K && corner) c = c + partcart(ly.x[at(slot - 1)]);
    }
  }
  c = (1.0 / static_cast<double>(count)) * c;
  if (p.code < 0) {
    for (hxint k = ls; k < R; ++k) L[0].num[at(k)] = extrudenode(L[0].x[at(k)]);
    Extrudeshell set;
    set.mat = mat;
    set.thick = genstate.defthick;
    for (std::size_t qi = 0; qi < S.quads.size(); ++qi) {
      hxint v[8];
      for (int j = 0; j < per; ++j) v[j] = L[0].num[at(S.quads[qi][at(j)] - 1)];
      set.centre = nine ? L[0].num[at(S.centre[qi] - 1)] : 0;
      extrudeshell(v, per, set);
    }
    return;
  }
  Layer& nearl = L[0];
  Layer& farl = L[at(K - 1)];
  // The direction from the near layer to the far one, where the far
  // surface gives no normal.
  Vec3 nc{};
  for (hxint k = 1; k <= count; ++k) nc = nc + S.x[at(quad ? 2 * k - 2 : k - 1)];
  const Vec3 fallback = unit(c - (1.0 / static_cast<double>(count)) * nc);
  const double size = std::max(1e-9, genstate.lenscale);
  // The far positions (Cartesian): the interior slots from the near ones,
  // the curve's points from the curve, then the mid-sides between them.
  std::vector<Vec3> fx(at(R));
  for (hxint k = 0; k < ls; ++k) fx[at(k)] = partcart(farl.x[at(k)]);
  for (hxint k = ps; k < R; ++k) fx[at(k)] = farnode(S.x[at(k)], c, far, fallback, size);
  const std::vector<Vec3> cp = curvepoints(p.curve);
  const hxint H = static_cast<hxint>(cp.size());
  const bool forward = (curvedir == 1) != reversed;
  for (hxint j = 1; j <= n - count; ++j) {
    const hxint k = quad ? 2 * (count + j) - 1 : count + j;
    fx[at(k - 1)] = farnode(cp[at(forward ? j : H - 1 - j)], c, far, fallback, size);
  }
  if (quad) {
    for (hxint k = 2 * count; k <= ps; k += 2) fx[at(k - 1)] = 0.5 * (fx[at(k - 2)] + fx[at(k % ps)]);
    // The shared mid-edge nodes: midpoints of their far corners.
    for (const auto& e : S.quads)
      for (int c2 = 1; c2 < 8; c2 += 2) {
        const hxint m = e[at(c2)];
        if (m > ps && S.mid[at(m - 1)])
          fx[at(m - 1)] = ontosurface(0.5 * (fx[at(e[at(c2 - 1)] - 1)] + fx[at(e[at((c2 + 1) % 8)] - 1)]), far);
      }
  }
  for (hxint k = ls; k < R; ++k) farl.x[at(k)] = cartpart(fx[at(k)]);
  // The new nodes: the near curve region, each interior slot near and far,
  // the far curve region.
  for (hxint k = ls; k < ps; ++k) nearl.num[at(k)] = extrudenode(nearl.x[at(k)]);
  for (hxint k = ps; k < R; ++k) {
    nearl.num[at(k)] = extrudenode(nearl.x[at(k)]);
    farl.num[at(k)] = extrudenode(farl.x[at(k)]);
  }
  for (hxint k = ls; k < ps; ++k) farl.num[at(k)] = extrudenode(farl.x[at(k)]);
  // The layers between, slot by slot.
  for (hxint k = ls; k < R; ++k) {
    const Vec3 P1 = S.x[at(k)], PK = fx[at(k)];
    for (hxint l = 2; l < K; ++l) {
      if (skipped(k + 1, l)) continue;
      const double t = static_cast<double>(l - 1) / static_cast<double>(K - 1);
      L[at(l - 1)].x[at(k)] = cartpart((1.0 - t) * P1 + t * PK);
      L[at(l - 1)].num[at(k)] = extrudenode(L[at(l - 1)].x[at(k)]);
    }
  }
  if (S.quads.empty()) return;
  // The layer order from the first hexahedron's volume.
  const hxint up = quad ? 2 : 1;
  bool swap = false;
  {
    double x[8], y[8], z[8];
    for (int j = 0; j < 8; ++j) {
      const Vec3 v = partcart(L[at(j < 4 ? 0 : up)].x[at(S.quads[0][at(quad ? 2 * (j % 4) : j % 4)] - 1)]);
      x[j] = v.x, y[j] = v.y, z[j] = v.z;
    }
    swap = hexcentrejac(x, y, z) < 0.0;
  }
  // The first brick carries the check mark, so that the merge phase
  // measures the entry's orientation afresh (a mirroring level among them).
  bool first = true;
  for (hxint qi = 0; qi < static_cast<hxint>(S.quads.size()); ++qi) {
    const auto& q = S.quads[at(qi)];
    for (hxint l = 1; l + up <= K; l += up) {
      const Layer &lo = L[at(l - 1)], &mi = L[at(l)], &hi = L[at(l - 1 + up)];
      hxint lower[8], upper[8], middle[4], extra[7];
      for (int j = 0; j < per; ++j) {
        lower[j] = lo.num[at(q[at(j)] - 1)];
        upper[j] = hi.num[at(q[at(j)] - 1)];
      }
      for (int j = 0; j < 4 && quad; ++j) middle[j] = mi.num[at(q[at(2 * j)] - 1)];
      if (nine) {
        const hxint ce = S.centre[at(qi)] - 1;
        const int sides[4] = {7, 3, 1, 5};
        for (int j = 0; j < 4; ++j) extra[j] = mi.num[at(q[at(sides[j])] - 1)];
        extra[4] = lo.num[at(ce)], extra[5] = hi.num[at(ce)], extra[6] = mi.num[at(ce)];
      }
      extrudebrick(lower, upper, quad ? middle : nullptr, per, mat, first ? 63 | 64 : 63, swap,
                   nine ? extra : nullptr);
      first = false;
    }
  }
}

// The quad mesh of an entry: the boundary loop closed with the curve's
// inner points, turned by srftopolys about the surface of face A's plane
// (the loop's points then rotated back to the front) and filled; false
// after the message when the surface or the mesher fails.
bool quafemesh(const Nodegrid& g, const Vorurpair& p, Vorurmesh& m) {
  Triple cA{}, cB{};
  m.loop = quafeloop(g, p, idxtab.nodestep, cA, cB, nullptr);
  const std::vector<Vec3> cp = curvepoints(p.curve);
  const hxint H = static_cast<hxint>(cp.size());
  m.curvedir = norm2(cp[0] - nodeat(g, m.loop.back())) > norm2(cp[0] - nodeat(g, m.loop.front())) ? -1 : 1;
  std::vector<Vec3> poly;
  for (const Triple& t : m.loop) poly.push_back(nodeat(g, t));
  for (hxint j = 2; j <= H - 1; ++j) poly.push_back(cp[at(m.curvedir == 1 ? j - 1 : H - j)]);
  m.n = static_cast<hxint>(poly.size());
  const int d = (std::abs(p.code) - 1) % 3;
  const hxint surface = p.lo[d][0] == p.chi ? p.srfhi : p.srflo;
  hxint reversed = 0;
  Qmpsurflist psurfs;
  if (srftopolys(surface, p.ref, geomset().getol, poly, reversed, psurfs) != 0) {
    putmsgtext(" error - surface(s) not connected or not tangent to other surfaces");
    return false;
  }
  m.reversed = reversed != 0;
  // Reversed, the loop's points stand at the front again.
  if (m.reversed) std::rotate(poly.begin(), poly.begin() + (H - 2), poly.end());
  clearmesher();
  std::vector<double> x(at(m.n)), y(at(m.n)), z(at(m.n));
  for (hxint k = 0; k < m.n; ++k) x[at(k)] = poly[at(k)].x, y[at(k)] = poly[at(k)].y, z[at(k)] = poly[at(k)].z;
  qmaddcurve(x.data(), y.data(), z.data(), m.n, 0);
  if (qmpsurfdrv(std::move(psurfs), surface, x.data(), y.data(), z.data(), m.n) != 0) {
    putmsgtext(" error - boundary parity");
    clearmesher();
    return false;
  }
  if (!meshfill(m.n, m.nodes, m.quads)) return false;
  clearmesher();
  return true;
}

}  // namespace

Vorurpair vorurentry(hxint e) {
  const hxint b = vorurwords * (e - 1);
  const auto w = [&](hxint k) { return waint(wa::regpairtab, b + k); };
  Vorurpair p;
  p.code = w(vw::code);
  for (int c = 0; c < 3; ++c)
    for (int f = 0; f < 2; ++f) {
      p.lo[c][f] = w(vw::index + 2 * c + f);
      p.hi[c][f] = w(vw::index + 6 + 2 * c + f);
    }
  p.count = w(vw::count);
  p.clo = w(vw::lo);
  p.chi = w(vw::hi);
  p.layers = w(vw::layers);
  p.srfhi = w(vw::srfhi);
  p.srflo = w(vw::srflo);
  p.curve = w(vw::curve);
  p.mat = w(vw::mat);
  p.ref = {wareal(wa::regpairtab, b + vw::ref), wareal(wa::regpairtab, b + vw::ref + 1),
           wareal(wa::regpairtab, b + vw::ref + 2)};
  return p;
}

void vorurappend(const Vorurpair& p) {
  const hxint b = walen(wa::regpairtab);
  waensure(wa::regpairtab, b + vorurwords);
  const auto set = [&](hxint k, hxint v) { wasetint(wa::regpairtab, b + k, v); };
  set(vw::code, p.code);
  for (int c = 0; c < 3; ++c)
    for (int f = 0; f < 2; ++f) {
      set(vw::index + 2 * c + f, p.lo[c][f]);
      set(vw::index + 6 + 2 * c + f, p.hi[c][f]);
    }
  set(vw::count, p.count);
  set(vw::lo, p.clo);
  set(vw::hi, p.chi);
  set(vw::layers, p.layers);
  set(vw::srfhi, p.srfhi);
  set(vw::srflo, p.srflo);
  set(vw::curve, p.curve);
  set(vw::mat, p.mat);
  wasetreal(wa::regpairtab, b + vw::ref, p.ref.x);
  wasetreal(wa::regpairtab, b + vw::ref + 1, p.ref.y);
  wasetreal(wa::regpairtab, b + vw::ref + 2, p.ref.z);
}

hxint vorurcount() { return walen(wa::regpairtab) / vorurwords; }

std::vector<Triple> quafeloop(const Nodegrid& g, const Vorurpair& p, hxint s, Triple& cA, Triple& cB, Vec3* ref) {
  const int d = (std::abs(p.code) - 1) % 3, q1 = inplane1(d), q2 = inplane2(d);
  // The closest corners, the first pair in the search order on ties.
  double best = 3.16e18;
  for (int a2 = 0; a2 < 2; ++a2)
    for (int a1 = 0; a1 < 2; ++a1)
      for (int b2 = 0; b2 < 2; ++b2)
        for (int b1 = 0; b1 < 2; ++b1) {
          Triple ta{}, tb{};
          ta[at(d)] = p.lo[d][0];
          ta[at(q1)] = a1 == 0 ? p.lo[q1][0] : p.hi[q1][0];
          ta[at(q2)] = a2 == 0 ? p.lo[q2][0] : p.hi[q2][0];
          tb[at(d)] = p.lo[d][1];
          tb[at(q1)] = b1 == 0 ? p.lo[q1][1] : p.hi[q1][1];
          tb[at(q2)] = b2 == 0 ? p.lo[q2][1] : p.hi[q2][1];
          const double dist = norm2(nodeat(g, ta) - nodeat(g, tb));
          if (dist < best) best = dist, cA = ta, cB = tb;
        }
  // The far end of face f's range in direction q from corner t.
  const auto farend = [&](const Triple& t, int f, int q) {
    return t[at(q)] == p.lo[q][f] ? p.hi[q][f] : p.lo[q][f];
  };
  const auto edge = [&](const Triple& t, int f, int q) {
    Triple e = t;
    e[at(q)] = farend(t, f, q);
    return unit(nodeat(g, e) - nodeat(g, t));
  };
  const Vec3 a1 = edge(cA, 0, q1), a2 = edge(cA, 0, q2), b1 = edge(cB, 1, q1), b2 = edge(cB, 1, q2);
  // The omitted edges: the pair most nearly parallel, Y, M, V, T on ties.
  double top = dot(a1, b1);
  int oa = q1, ob = q1;
  if (const double m = dot(a1, b2); m > top) top = m, oa = q1, ob = q2;
  if (const double v = dot(b2, a2); v > top) top = v, oa = q2, ob = q2;
  if (const double t = dot(a2, b1); t > top) top = t, oa = q2, ob = q1;
  if (ref != nullptr) {
    Triple nb = cA;
    nb[at(oa)] += farend(cA, 0, oa) > cA[at(oa)] ? 1 : -1;
    *ref = 0.9 * nodeat(g, cA) + 0.1 * nodeat(g, nb);
  }
  std::vector<Triple> out;
  // Three legs from t, the first along `first`, alternating with `other`,
  // each to the other end of face f's range.
  const auto legs = [&](Triple t, int f, int first, int other) {
    for (int leg = 0; leg < 3; ++leg) {
      const int q = leg == 1 ? other : first;
      const hxint to = farend(t, f, q), span = std::abs(to - t[at(q)]);
      const hxint step = to > t[at(q)] ? s : -s;
      for (hxint k = 0; k < (span - 1) / s + 1; ++k) {
        t[at(q)] += step;
        out.push_back(t);
      }
    }
  };
  Triple start = cA;
  start[at(oa)] = farend(cA, 0, oa);
  out.push_back(start);
  legs(start, 0, oa == q1 ? q2 : q1, oa);
  legs(cB, 1, ob == q1 ? q2 : q1, ob);
  return out;
}

void quafecheck(const Nodegrid& g) {
  if (walen(wa::regpairtab) > 0) waensure(wa::regpairtab, 0);
  partphase::vorurmeshes.clear();
  if (!precany(Plist::vorur)) return;
  // The records first: the surface scan loads the record buffer.
  std::vector<Vorurrec> recs;
  for ([[maybe_unused]] const Precitem item : preclive(Plist::vorur)) {
    Vorurrec r;
    for (int w = 0; w < 6; ++w) r.face[w] = pb(Iword{w + 1});
    r.table = pb(Vorurw::table);
    r.mat = pb(Vorurw::mat);
    r.ncurves = pb(Vorurw::ncurves);
    r.curve = pb(Vorurw::curves);
    recs.push_back(r);
  }
  std::vector<Vorurpair> pairs;
  for (const Vorurrec& r : recs) {
    Vorurpair p;
    if (!checkrecord(g, r, p)) break;
    pairs.push_back(p);
  }
  if (pairs.empty()) return;
  // The meshes are made here, while the faces' cells can still be kept: an
  // entry whose mesh cannot be made stops the pass like a check error.
  for (const Vorurpair& p : pairs) {
    Vorurmesh m;
    if (!quafemesh(g, p, m)) return;
    partphase::vorurmeshes.push_back(std::move(m));
    vorurappend(p);
  }
}

void quafeapply(const Nodegrid& g) {
  const hxint entries = vorurcount();
  for (hxint e = 1; e <= entries; ++e) {
    if (at(e) > vorurmeshes.size()) return;
    const Vorurmesh& m = vorurmeshes[at(e - 1)];
    quafebuild(g, vorurentry(e), m.loop, m.reversed, m.curvedir, m.nodes, m.quads, m.n);
  }
}

}  // namespace hx
