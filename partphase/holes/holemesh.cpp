// The meshes of the part's hole groups: see holemesh.h.
#include "partphase/holes/holemesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/elemgeom.h"
#include "core/scratchrec.h"
#include "geometry/facets/orienttri.h"
#include "geometry/projection/projisect.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/regiontests.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/numbering.h"
#include "partphase/build/srfcheck.h"
#include "partphase/holes/holemark.h"
#include "partphase/holes/srfpolys.h"
#include "quadmesh/polygons/facerelax.h"
#include "quadmesh/qmlimits.h"
#include "quadmesh/qmregion.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

Vec3 gridpoint(const Nodegrid& g, hxint p) { return {g.get(0, p), g.get(1, p), g.get(2, p)}; }

// The part node of in-plane indices (ia, ib) at normal index n.
hxint gridat(const Nodegrid& g, const Holequads& h, hxint n, hxint ia, hxint ib) {
  hxint idx[3];
  idx[h.d] = n;
  idx[h.a] = ia;
  idx[h.b] = ib;
  return g.at(idx[0], idx[1], idx[2]);
}

// A point and the unit normal of surface s there (the point itself and the
// fallback normal when it cannot be projected).
void surfpoint(hxint s, Vec3& P, Vec3& N, Vec3 fallback) {
  Vec3 q = P, n{};
  hxint quiet = 10;
  if (s >= 1 && projentry(q, n, srfentryof(s), projquiet, quiet) <= projok) {
    P = q;
    N = n;
  } else {
    N = fallback;
  }
}

// The point q (Cartesian) onto surface s, nearest.
void ontosurf(Vec3& q, hxint s) {
  if (s < 1) return;
  Vec3 p = q, n{};
  hxint quiet = 10;
  if (projentry(p, n, srfentryof(s), projquiet, quiet) <= projok) q = p;
}

Vec3 pieceaxis(const Holepiece& p) { return unit(Vec3{p.axis[0], p.axis[1], p.axis[2]}); }
Vec3 piececentre(const Holepiece& p) { return {p.meet[0], p.meet[1], p.meet[2]}; }

// The 8-node quads of a group's linear mesh (nodes in h.nodes, quads of 4
// in lin, outline nodes 1..n): outline point k becomes node 2k - 1 and the
// part's mid-edge node after it node 2k, interior node i node n + i; an
// interior edge gets a node at its middle on the surface, an edge of a
// hole ring the ring's point between its corners, the piece's ring table
// the nodes of its 24 points.
void holequad8(const Nodegrid& g, Holequads& h, const std::vector<std::array<hxint, 4>>& lin) {
  const hxint n = static_cast<hxint>(h.outline.size()), nn = static_cast<hxint>(h.nodes.size());
  const Holepiece& p0 = holestate.pieces[h.pieces[0]];
  std::vector<Vec3> pts(at(n + nn));
  for (hxint k = 1; k <= nn; ++k) pts[at(k <= n ? 2 * k - 2 : n + k - 1)] = h.nodes[at(k - 1)];
  for (hxint k = 1; k <= n; ++k) {
    const auto& t1 = h.outline[at(h.reversed ? n - k : k - 1)];
    const hxint m = k == n ? 1 : k + 1;
    const auto& t2 = h.outline[at(h.reversed ? n - m : m - 1)];
    pts[at(2 * k - 1)] = partcart(gridpoint(g, gridat(g, h, p0.plane, (t1[0] + t2[0]) / 2, (t1[1] + t2[1]) / 2)));
  }
  const auto renum = [&](hxint v) { return v <= n ? 2 * v - 1 : n + v; };
  std::vector<std::array<hxint, 8>> q8(lin.size());
  for (std::size_t j = 0; j < lin.size(); ++j)
    for (int c = 0; c < 4; ++c) {
      const hxint a = lin[j][at(c)], b = lin[j][at((c + 1) % 4)];
      q8[j][at(2 * c)] = renum(a);
      // Outline neighbours only: a chord between two outline points is an
      // interior edge.
      hxint mid = -1;
      if (a <= n && b <= n && std::abs(a - b) == 1) mid = a + b - 1;
      if (a <= n && b <= n && n > 2 && std::abs(a - b) == n - 1) mid = 2 * n;
      q8[j][at(2 * c + 1)] = mid;
    }
  std::vector<std::vector<std::size_t>> bycorner(at(n + nn + 1));
  for (std::size_t j = 0; j < q8.size(); ++j)
    for (int c = 0; c < 8; c += 2) bycorner[at(q8[j][at(c)])].push_back(j);
  h.rings.assign(h.pieces.size(), std::vector<hxint>(24, 0));
  std::vector<std::vector<Vec3>> ringpts;
  for (const std::size_t p : h.pieces) ringpts.push_back(holestate.pieces[p].ring);
  for (std::size_t j = 0; j < q8.size(); ++j)
    for (int c = 1; c < 8; c += 2) {
      if (q8[j][at(c)] != -1) continue;
      const hxint u = q8[j][at(c - 1)], v = q8[j][at((c + 1) % 8)];
      if (u == v) {
        q8[j][at(c)] = u;
        continue;
      }
      std::size_t other = q8.size();
      int place = 0;
      for (const std::size_t o : bycorner[at(u)]) {
        if (o == j) continue;
        for (int e = 1; e < 8; e += 2) {
          const hxint a = q8[o][at(e - 1)], b = q8[o][at((e + 1) % 8)];
          if ((a == u && b == v) || (a == v && b == u)) other = o, place = e;
        }
      }
      if (other < q8.size()) {
        Vec3 mid = 0.5 * (pts[at(u - 1)] + pts[at(v - 1)]);
        ontosurf(mid, h.surface);
        pts.push_back(mid);
        q8[j][at(c)] = q8[other][at(place)] = static_cast<hxint>(pts.size());
        continue;
      }
      // An edge of one quad: on a hole ring, the segment it fits best.
      double best = bigreal;
      std::size_t piece = 0;
      int w0 = 0;
      bool swapped = false;
      for (std::size_t r = 0; r < ringpts.size(); ++r) {
        if (ringpts[r].size() != 24) continue;
        for (int w = 2; w <= 24; w += 2) {
          const Vec3 A = ringpts[r][at(w - 2)], B = ringpts[r][at(w % 24)];
          const double d1 = norm2(pts[at(u - 1)] - A) + norm2(pts[at(v - 1)] - B);
          const double d2 = norm2(pts[at(u - 1)] - B) + norm2(pts[at(v - 1)] - A);
          if (std::min(d1, d2) < best) {
            best = std::min(d1, d2);
            piece = r;
            w0 = w;
            swapped = d2 < d1;
          }
        }
      }
      if (w0 == 0) continue;
      pts.push_back(ringpts[piece][at(w0 - 1)]);
      const hxint made = static_cast<hxint>(pts.size());
      q8[j][at(c)] = made;
      std::vector<hxint>& table = h.rings[piece];
      table[at(w0 - 2)] = swapped ? v : u;
      table[at(w0 - 1)] = made;
      table[at(w0 % 24)] = swapped ? u : v;
    }
  h.nodes = std::move(pts);
  h.quads = std::move(q8);
}

// The layer array of a group: W places a layer, R layers; part
// coordinates and node numbers.
struct Layers {
  hxint W = 0, R = 1;
  std::vector<Vec3> x;
  std::vector<hxint> node;
  Vec3& pt(hxint l, hxint k) { return x[at((l - 1) * W + k - 1)]; }
  hxint& num(hxint l, hxint k) { return node[at((l - 1) * W + k - 1)]; }
};

// The outline places of every layer from the part's nodes (in a quadratic
// part each followed by the part's mid-edge node after it: its number, and
// its coordinates when it has one); the centroid (Cartesian) of the far
// layer's outline.
Vec3 outlinelayers(const Nodegrid& g, const Holequads& h, Layers& L, hxint s) {
  const hxint n = static_cast<hxint>(h.outline.size());
  Vec3 sum{};
  const auto triple = [&](hxint k) -> const std::array<hxint, 2>& {
    return h.outline[at(h.reversed ? n - k : k - 1)];
  };
  for (hxint l = 1; l <= L.R; ++l) {
    const hxint normal = h.facecode >= 4 ? h.faceindex - (l - 1) : h.faceindex + (l - 1);
    for (hxint k = 1; k <= n; ++k) {
      const auto& t = triple(k);
      const hxint p = gridat(g, h, normal, t[0], t[1]);
      const hxint place = (k - 1) * s + 1;
      L.pt(l, place) = gridpoint(g, p);
      L.num(l, place) = g.code(p);
      if (l == L.R) sum = sum + partcart(L.pt(l, place));
      if (s != 2) continue;
      const auto& t2 = triple(k == n ? 1 : k + 1);
      const hxint m = gridat(g, h, normal, (t[0] + t2[0]) / 2, (t[1] + t2[1]) / 2);
      L.num(l, 2 * k) = g.code(m);
      if (g.code(m) > 0) L.pt(l, 2 * k) = gridpoint(g, m);
    }
  }
  return (1.0 / static_cast<double>(n)) * sum;
}

struct Band {
  hxint m = 1;       // element rings across the band
  hxint steps = 1;   // s m radial steps
  double delta = 0;  // the radial step
};
Band bandof(const Holepiece& p, hxint s) {
  Band b;
  b.m = std::max<hxint>(p.net, 1);
  b.steps = s * b.m;
  b.delta = (p.radius - p.inner) / static_cast<double>(b.steps);
  return b;
}

bool hasband(const Holepiece& p, const std::vector<hxint>& ring) {
  if (!(p.inner > 0.0 && p.inner < p.radius) || ring.empty()) return false;
  for (const hxint v : ring)
    if (v < 1) return false;
  return true;
}

void shells(const Holequads& h, Layers& L, hxint s) {
  const hxint n2 = s * static_cast<hxint>(h.outline.size());
  for (hxint k = n2 + 1; k <= L.W; ++k) L.num(1, k) = extrudenode(L.pt(1, k));
  // The block's shell orientation and settings over the group's first piece.
  const Holepiece& p0 = holestate.pieces[h.pieces[0]];
  hxint box[6];
  for (int c = 0; c < 3; ++c) {
    box[c] = p0.lo[c];
    box[c + 3] = p0.hi[c];
  }
  Extrudeshell set;
  set.mat = h.mat;
  set.thick = genstate.defthick;
  hxint found = 0, sign = 0, mat = h.mat;
  double ref[3] = {}, pointval = 0.0;
  regsettings(box, mat, set.thick, set.offset, pointval);
  shellorient(box, found, sign, ref);
  if (found != 0 && !h.quads.empty()) {
    double x[3], y[3], z[3];
    hxint nodes[4];
    for (int c = 0; c < 4; ++c) nodes[c] = L.num(1, h.quads[0][at(s * c)]);
    for (int c = 0; c < 3; ++c) {
      const Vec3 v = partcart(L.pt(1, h.quads[0][at(s * c)]));
      x[c] = v.x, y[c] = v.y, z[c] = v.z;
    }
    hxint turned = 0;
    orienttri(x, y, z, nodes, ref, sign, xfstack.handed, turned);
    set.flip = turned != 0;
  }
  const int count = s == 2 ? 8 : 4;
  for (const auto& q : h.quads) {
    hxint nodes[8];
    for (int c = 0; c < count; ++c) nodes[c] = L.num(1, q[at(c)]);
    extrudeshell(nodes, count, set);
  }
  // The bands round holes with an inner radius: on the radial line of each
  // ring point the nodes of s m steps inward (in a quadratic part the lines
  // of the mid-points take the corners' radii only), on the surface, the
  // cylinder of their radius and the plane of the line.
  for (std::size_t c = 0; c < h.pieces.size(); ++c) {
    const Holepiece& p = holestate.pieces[h.pieces[c]];
    const std::vector<hxint>& ring = h.rings[c];
    if (!hasband(p, ring)) continue;
    const Band b = bandof(p, s);
    const Vec3 H = piececentre(p), a = pieceaxis(p);
    const hxint np = static_cast<hxint>(ring.size());
    // node(line, step): step 0 the ring's own node.
    std::vector<hxint> node(at(np * (b.steps + 1)), 0);
    const auto nd = [&](hxint line, hxint step) -> hxint& { return node[at((line - 1) * (b.steps + 1) + step)]; };
    for (hxint line = 1; line <= np; ++line) {
      nd(line, 0) = L.num(1, ring[at(line - 1)]);
      const Vec3 P = partcart(L.pt(1, ring[at(line - 1)]));
      const Vec3 F = H + dot(P - H, a) * a, e = unit(P - F);
      for (hxint t = 1; t <= b.steps; ++t) {
        if (s == 2 && line % 2 == 0 && t % 2 != 0) continue;
        const double rho = p.radius - static_cast<double>(t) * b.delta;
        Vec3 q = F + rho * e;
        Srfentry cyl, plane;
        cyl.type = stype::cylinder;
        cyl.p[0] = F.x, cyl.p[1] = F.y, cyl.p[2] = F.z;
        cyl.p[3] = a.x, cyl.p[4] = a.y, cyl.p[5] = a.z;
        cyl.p[6] = rho;
        const Vec3 pn = unit(cross(a, e));
        plane.type = stype::plane;
        plane.p[0] = F.x, plane.p[1] = F.y, plane.p[2] = F.z;
        plane.p[3] = pn.x, plane.p[4] = pn.y, plane.p[5] = pn.z;
        hxint quiet = 10;
        projmulti(q, srfentryof(h.surface), cyl, plane, 15, 0.001 * rho, projquiet, quiet);
        nd(line, t) = extrudenode(cartpart(q));
      }
    }
    for (hxint p1 = 1; p1 <= np; p1 += s) {
      const hxint p2 = p1 + s > np ? 1 : p1 + s, pm = p1 + 1;
      for (hxint t = 0; t < b.steps; t += s) {
        if (s == 1) {
          const hxint q4[4] = {nd(p1, t), nd(p2, t), nd(p2, t + 1), nd(p1, t + 1)};
          extrudeshell(q4, 4, set);
        } else {
          const hxint q8[8] = {nd(p1, t),     nd(pm, t),     nd(p2, t),     nd(p2, t + 1),
                               nd(p2, t + 2), nd(pm, t + 2), nd(p1, t + 2), nd(p1, t + 1)};
          extrudeshell(q8, 8, set);
        }
      }
    }
  }
}

void solids(const Holequads& h, Layers& L, Vec3 G, hxint s) {
  const hxint n2 = s * static_cast<hxint>(h.outline.size()), R = L.R;
  const Holepiece& p0 = holestate.pieces[h.pieces[0]];
  const Vec3 a = pieceaxis(p0);
  Vec3 e1{}, e2{};
  axisframe(a, e1, e2);
  const double size = std::max(1e-9, genstate.lenscale);
  // The face layer's new nodes; the far layer on the plane through the far
  // outline's centre, then along the axis onto the far surface.
  for (hxint k = n2 + 1; k <= L.W; ++k) {
    L.num(1, k) = extrudenode(L.pt(1, k));
    const Vec3 P = partcart(L.pt(1, k));
    Vec3 Q = P + dot(G - P, a) * a;
    if (h.far >= 1) alongaxis(Q, h.far, e1, e2, size);
    L.pt(R, k) = cartpart(Q);
  }
  // Relaxed over the far surface where the mesher holds the face's dual.
  {
    std::vector<double> fx, fy, fz;
    for (hxint k = 1; k <= L.W; ++k) fx.push_back(L.pt(R, k).x), fy.push_back(L.pt(R, k).y), fz.push_back(L.pt(R, k).z);
    if (qmfacerelax(h.far >= 1 ? h.far : -1, fx.data(), fy.data(), fz.data(), L.W, 2 * L.W, s, genstate.coordkind))
      for (hxint k = n2 + 1; k <= L.W; ++k) L.pt(R, k) = {fx[at(k - 1)], fy[at(k - 1)], fz[at(k - 1)]};
  }
  // In a quadratic part the far layer's interior mid-edge nodes amid their
  // corners, on the far surface.
  if (s == 2) {
    std::vector<int> uses(at(L.W + 1), 0);
    for (const auto& q : h.quads)
      for (int c = 1; c < 8; c += 2) ++uses[at(q[at(c)])];
    for (const auto& q : h.quads)
      for (int c = 1; c < 8; c += 2) {
        const hxint v = q[at(c)];
        if (v <= n2 || uses[at(v)] != 2) continue;
        uses[at(v)] = 0;
        Vec3 mid = 0.5 * (partcart(L.pt(R, q[at(c - 1)])) + partcart(L.pt(R, q[at((c + 1) % 8)])));
        ontosurf(mid, h.far);
        L.pt(R, v) = cartpart(mid);
      }
  }
  // The layers between, and the far layer's numbers, place by place.
  for (hxint k = n2 + 1; k <= L.W; ++k) {
    const Vec3 P1 = partcart(L.pt(1, k)), PR = partcart(L.pt(R, k));
    for (hxint l = 2; l < R; ++l) {
      const double t = static_cast<double>(l - 1) / static_cast<double>(R - 1);
      L.pt(l, k) = cartpart((1.0 - t) * P1 + t * PR);
      L.num(l, k) = extrudenode(L.pt(l, k));
    }
    if (R >= 2) L.num(R, k) = extrudenode(L.pt(R, k));
  }
  if (R < 1 + s || h.quads.empty()) return;
  // The group's layer order from the first brick's volume.
  bool swap = xfstack.handed < 0.0;
  {
    double x[8], y[8], z[8];
    for (int c = 0; c < 8; ++c) {
      const Vec3 v = partcart(L.pt(c < 4 ? 1 : 1 + s, h.quads[0][at(s * (c % 4))]));
      x[c] = v.x, y[c] = v.y, z[c] = v.z;
    }
    if (hexcentrejac(x, y, z) < 0.0) swap = !swap;
  }
  const int count = s == 2 ? 8 : 4;
  for (const auto& q : h.quads)
    for (hxint l = 1; l + s <= R; l += s) {
      hxint lower[8], upper[8], middle[4] = {};
      for (int c = 0; c < count; ++c) {
        lower[c] = L.num(l, q[at(c)]);
        upper[c] = L.num(l + s, q[at(c)]);
      }
      if (s == 2)
        for (int c = 0; c < 4; ++c) middle[c] = L.num(l + 1, q[at(2 * c)]);
      extrudebrick(lower, upper, middle, count, h.mat, 63, swap);
    }
  // The bands of bricks round holes with an inner radius, countersunk by
  // the cone angle.
  for (std::size_t c = 0; c < h.pieces.size(); ++c) {
    const Holepiece& p = holestate.pieces[h.pieces[c]];
    const std::vector<hxint>& ring = h.rings[c];
    if (!hasband(p, ring)) continue;
    const Band b = bandof(p, s);
    const hxint np = static_cast<hxint>(ring.size());
    const double width = p.radius - p.inner;
    const Vec3 H = piececentre(p), pa = pieceaxis(p);
    const double cone = p.cone > 0.0 ? width / std::tan(p.cone) : 0.0;
    const hxint mat = p.mat != 0 ? p.mat : h.mat;
    // node(line, layer, step): step 0 the ring's own node.
    std::vector<hxint> node(at(np * R * (b.steps + 1)), 0);
    const auto nd = [&](hxint line, hxint l, hxint u) -> hxint& {
      return node[at(((line - 1) * R + (l - 1)) * (b.steps + 1) + u)];
    };
    for (hxint line = 1; line <= np; ++line)
      for (hxint l = 1; l <= R; ++l) {
        nd(line, l, 0) = L.num(l, ring[at(line - 1)]);
        const Vec3 P = partcart(L.pt(l, ring[at(line - 1)]));
        const Vec3 F = H + dot(P - H, pa) * pa, e = unit(P - F);
        const double fl = static_cast<double>(R - l) / static_cast<double>(R - 1);
        for (hxint u = 1; u <= b.steps; ++u) {
          if (s == 2 && (l % 2 == 1) + (line % 2 == 1) + (u % 2 == 0) < 2) continue;
          Vec3 Q = F + (p.radius - static_cast<double>(u) * b.delta) * e;
          if (p.cone > 0.0)
            Q = Q + (static_cast<double>(u) / static_cast<double>(b.steps)) * fl * cone * pa;
          else if (l == 1)
            alongaxis(Q, h.surface, e1, e2, size);
          else if (l == R && h.far >= 1)
            alongaxis(Q, h.far, e1, e2, size);
          nd(line, l, u) = extrudenode(cartpart(Q));
        }
      }
    for (hxint p1 = 1; p1 <= np; p1 += s) {
      const hxint p2 = p1 + s > np ? 1 : p1 + s, pm = p1 + 1;
      for (hxint pair = 1; pair + s <= R; pair += s) {
        // Face codes 4 to 6 take the layer pairs from the far side.
        const hxint l = h.facecode >= 4 ? R + 1 - s - pair : pair;
        for (hxint u = 0; u < b.steps; u += s) {
          if (s == 1) {
            const hxint lo[4] = {nd(p1, l, u), nd(p2, l, u), nd(p2, l, u + 1), nd(p1, l, u + 1)};
            const hxint up[4] = {nd(p1, l + 1, u), nd(p2, l + 1, u), nd(p2, l + 1, u + 1), nd(p1, l + 1, u + 1)};
            extrudebrick(lo, up, nullptr, 4, mat, 60, swap);
            continue;
          }
          const auto quad = [&](hxint ll) {
            return std::array<hxint, 8>{nd(p1, ll, u),     nd(pm, ll, u),     nd(p2, ll, u),     nd(p2, ll, u + 1),
                                        nd(p2, ll, u + 2), nd(pm, ll, u + 2), nd(p1, ll, u + 2), nd(p1, ll, u + 1)};
          };
          const auto lo = quad(l), up = quad(l + 2);
          const hxint mid[4] = {nd(p1, l + 1, u), nd(p2, l + 1, u), nd(p2, l + 1, u + 2), nd(p1, l + 1, u + 2)};
          hxint flags = 60;
          if (h.facecode <= 3) {
            flags = 0;
            if (l == 1) flags |= 32;          // the face layer below
            if (l + 2 == R) flags |= 16;      // the far layer above
            if (u == 0) flags |= 8;           // the outermost band
            if (u + 2 == b.steps) flags |= 4; // the innermost band, at the hole
          }
          extrudebrick(lo.data(), up.data(), mid, 8, mat, flags, swap);
        }
      }
    }
  }
}

}  // namespace

Vec3 partcart(Vec3 v) {
  if (genstate.coordkind == 2) cyl2cartloc(Realout(&v.x), Realout(&v.y), Realout(&v.z), 1);
  return v;
}
Vec3 cartpart(Vec3 v) {
  if (genstate.coordkind == 2) tocylloc(Realout(&v.x), Realout(&v.y), Realout(&v.z), 1);
  return v;
}

void alongaxis(Vec3& q, hxint s, Vec3 e1, Vec3 e2, double size) {
  Srfentry p1, p2;
  p1.type = p2.type = stype::plane;
  p1.p[0] = p2.p[0] = q.x, p1.p[1] = p2.p[1] = q.y, p1.p[2] = p2.p[2] = q.z;
  p1.p[3] = e1.x, p1.p[4] = e1.y, p1.p[5] = e1.z;
  p2.p[3] = e2.x, p2.p[4] = e2.y, p2.p[5] = e2.z;
  hxint quiet = 10;
  projmulti(q, srfentryof(s), p1, p2, 15, size, projquiet, quiet);
}

void axisframe(Vec3 a, Vec3& e1, Vec3& e2) {
  const double ax = std::fabs(a.x), ay = std::fabs(a.y), az = std::fabs(a.z);
  const Vec3 u = ax <= ay && ax <= az ? Vec3{1, 0, 0} : (ay <= az ? Vec3{0, 1, 0} : Vec3{0, 0, 1});
  e1 = unit(u - dot(u, a) * a);
  e2 = unit(cross(a, e1));
}

void clearmesher() {
  qmfreecurves();
  qmresetout();
  qmfreelists();
  qmfreenet();
}

bool meshfill(hxint nkeep, std::vector<Vec3>& nodes, std::vector<std::array<hxint, 4>>& quads) {
  hxint nq = 0, nn = 0, status = 0;
  qmfactordrv(nq, nn, status);
  if (status != qmfilled) {
    putmsgtext(status == qmoddboundary ? " error - boundary parity"
                                       : " error - the quad mesher could not fill the region with quadrilaterals");
    clearmesher();
    return false;
  }
  std::vector<double> mx, my, mz;
  std::vector<hxint> q;
  qmnodesout(mx, my, mz, q);
  if (qmlimits.aspect > 1.0 || qmlimits.edgemin > 0.0)
    quadcollapse(mx.data(), my.data(), mz.data(), q.data(), nn, nq, qmlimits.aspect, qmlimits.edgemin, nkeep);
  for (hxint k = 0; k < nn; ++k) nodes.push_back({mx[at(k)], my[at(k)], mz[at(k)]});
  for (hxint k = 0; k < nq; ++k) quads.push_back({q[at(4 * k)], q[at(4 * k + 1)], q[at(4 * k + 2)], q[at(4 * k + 3)]});
  return true;
}

hxint extrudenode(Vec3 part) { return pagenode(part.x, part.y, part.z, 0); }

void extrudeshell(const hxint* nodes, int count, const Extrudeshell& s) {
  if (count == 8) {
    hxint rec[26] = {};
    for (int c = 0; c < 4; ++c) {
      rec[c] = nodes[2 * c];
      rec[4 + c] = nodes[2 * c + 1];
    }
    if (s.flip) {
      // (a, d, c, b): the mid-edge nodes of the first and last edges, and
      // of the second and third, change places.
      std::swap(rec[1], rec[3]);
      std::swap(rec[4], rec[7]);
      std::swap(rec[5], rec[6]);
    }
    rec[8] = s.centre;
    rec[Fc8w::mat] = s.mat;
    for (int c = 0; c < 4; ++c) rec[11 + c] = std::bit_cast<hxint>(s.thick);
    rec[22] = std::bit_cast<hxint>(s.offset);
    meshadd(&Meshcounts::nshell8);
    meshadd(&Meshcounts::nface8rec);
    scrfc8put(rec);
    return;
  }
  hxint rec[17] = {};
  for (int c = 0; c < 4; ++c) rec[c] = nodes[c];
  if (s.flip) {
    std::swap(rec[0], rec[1]);
    std::swap(rec[2], rec[3]);
  }
  rec[Fc4w::mat] = s.mat;
  rec[Fc4w::kind] = genstate.intset;
  for (int c = 0; c < 4; ++c) rec[Fc4w::thick + c] = std::bit_cast<hxint>(s.thick);
  rec[Fc4w::offset] = std::bit_cast<hxint>(s.offset);
  meshadd(&Meshcounts::nface4rec);
  meshadd(&Meshcounts::nshell4);
  scrfc4put(rec);
}

void extrudebrick(const hxint* lower, const hxint* upper, const hxint* middle, int count, hxint mat,
              hxint flags, bool swap, const hxint* extra) {
  if (swap) {
    std::swap(lower, upper);
    // Faces 1 and 2 change places with the layers.
    flags = (flags & ~48) | ((flags & 32) >> 1) | ((flags & 16) << 1);
  }
  const auto faces = static_cast<int>(brickfacecount(flags));
  if (count == 8) {
    hxint rec[29] = {};
    for (int c = 0; c < 4; ++c) {
      rec[c] = lower[2 * c];
      rec[4 + c] = upper[2 * c];
      rec[8 + c] = lower[2 * c + 1];
      rec[12 + c] = upper[2 * c + 1];
      rec[16 + c] = middle[c];
    }
    if (extra != nullptr) {
      for (int c = 0; c < 7; ++c) rec[Br20w::flags + 1 + c] = extra[c];
      if (swap) std::swap(rec[Br20w::flags + 5], rec[Br20w::flags + 6]);
    }
    rec[Br20w::mat] = mat;
    rec[Br20w::flags] = flags;
    meshadd(&Meshcounts::nbrick20);
    meshadd(&Meshcounts::nquadface, faces);
    scrbr20put(rec);
    return;
  }
  hxint rec[10];
  for (int c = 0; c < 4; ++c) {
    rec[c] = lower[c];
    rec[c + 4] = upper[c];
  }
  rec[Br8w::mat] = mat;
  rec[Br8w::flags] = flags;
  meshadd(&Meshcounts::nbrick8);
  meshadd(&Meshcounts::nbrick8b);
  meshadd(&Meshcounts::nlinface, faces);
  scrbr8put(rec);
}

bool polyorient(std::vector<Vec3>& outline, Vec3 P, Vec3 N) { return looporient(outline, P, N); }

bool circleorient(const std::vector<Vec3>& ring, Vec3 P, Vec3 N) { return loopcw(ring, P, N); }

void holeprepare(const Nodegrid& g) {
  Holemeshes& hm = partphase::holemeshes;
  hm = Holemeshes{};
  Holestate& hs = partphase::holestate;
  const hxint s = idxtab.nodestep;
  if (hs.groups.empty() || (s != 1 && s != 2)) return;
  std::vector<Holegroup> meshed;
  for (const Holegroup& grp : hs.groups) {
    Holequads h;
    h.group = grp.number;
    for (std::size_t p = 0; p < hs.pieces.size(); ++p)
      if (hs.pieces[p].group == grp.number) h.pieces.push_back(p);
    if (h.pieces.empty() || grp.outline.size() < 3) continue;
    const Holepiece& p0 = hs.pieces[h.pieces[0]];
    const hxint d = std::abs(p0.code);
    h.d = static_cast<int>(d) - 1;
    h.a = h.d == 0 ? 1 : 0;
    h.b = h.d == 2 ? 1 : 2;
    h.mat = genstate.defmat;
    for (const std::size_t p : h.pieces)
      if (hs.pieces[p].mat != 0) h.mat = hs.pieces[p].mat;
    hxint farindex = 0;
    if (p0.lo[h.d] == p0.plane) {
      h.facecode = p0.code;
      h.faceindex = p0.lo[h.d];
      farindex = p0.hi[h.d];
    } else {
      h.facecode = d + 3;
      h.faceindex = p0.hi[h.d];
      farindex = p0.lo[h.d];
    }
    h.layers = p0.hi[h.d] - p0.lo[h.d] + 1;
    {
      hxint lo[3] = {p0.lo[0], p0.lo[1], p0.lo[2]}, hi[3] = {p0.hi[0], p0.hi[1], p0.hi[2]};
      lo[h.d] = hi[h.d] = farindex;
      hxint face[6];
      redindex(lo[0], lo[1], lo[2], face[0], face[1], face[2]);
      redindex(hi[0], hi[1], hi[2], face[3], face[4], face[5]);
      h.far = h.facecode > 0 ? facesurfnum(face) : -1;
    }
    h.surface = p0.surface;
    h.outline = grp.outline;
    const hxint n = static_cast<hxint>(h.outline.size());
    std::vector<Vec3> line;
    for (const auto& t : h.outline) line.push_back(partcart(gridpoint(g, gridat(g, h, p0.plane, t[0], t[1]))));
    // The surface's polygons, and the outline counterclockwise about it: about
    // the face's outward normal, as the rings, where the centre cannot be put
    // on the surface.
    Vec3 P = piececentre(p0), N{};
    surfpoint(h.surface, P, N, -1.0 * pieceaxis(p0));
    hxint reversed = 0;
    Qmpsurflist psurfs;
    if (srftopolys(h.surface, P, geomset().getol, line, reversed, psurfs, N) != 0) {
      // The group keeps its cells.
      putmsgtext(" error - surface(s) not connected or not tangent to other surfaces");
      continue;
    }
    h.reversed = reversed != 0;
    clearmesher();
    std::vector<double> x(at(n)), y(at(n)), z(at(n));
    for (hxint k = 0; k < n; ++k) x[at(k)] = line[at(k)].x, y[at(k)] = line[at(k)].y, z[at(k)] = line[at(k)].z;
    qmaddcurve(x.data(), y.data(), z.data(), n, 0);
    for (const std::size_t pi : h.pieces) {
      Holepiece& p = hs.pieces[pi];
      Vec3 Pc = piececentre(p), Nc{};
      surfpoint(p.surface, Pc, Nc, -1.0 * pieceaxis(p));
      // A ring turned against the normal is turned round, for the mesher
      // and for the mid-points of a quadratic part alike.
      if (circleorient(p.ring, Pc, Nc)) {
        std::reverse(p.ring.begin(), p.ring.end());
        // The corners back on the odd points.
        if (s == 2 && !p.ring.empty()) std::rotate(p.ring.begin(), p.ring.end() - 1, p.ring.end());
      }
      double rx[12], ry[12], rz[12];
      const hxint rn = std::min<hxint>(12, static_cast<hxint>(p.ring.size()) / s);
      for (hxint k = 0; k < rn; ++k) {
        const Vec3& v = p.ring[at(s * k)];
        rx[k] = v.x, ry[k] = v.y, rz[k] = v.z;
      }
      qmaddcurve(rx, ry, rz, rn, 0);
    }
    std::vector<std::array<hxint, 4>> lin;
    // No later group is meshed either; all keep their cells.
    if (qmpsurfdrv(std::move(psurfs), h.surface, x.data(), y.data(), z.data(), n) != 0) {
      putmsgtext(" error - boundary parity");
      clearmesher();
      break;
    }
    if (!meshfill(n, h.nodes, lin)) break;
    if (s == 2) {
      holequad8(g, h, lin);
    } else {
      for (const auto& l4 : lin) h.quads.push_back({l4[0], l4[1], l4[2], l4[3], 0, 0, 0, 0});
      for (std::size_t c = 0; c < h.pieces.size(); ++c) {
        std::vector<hxint> ring;
        qmcurvenodeget(static_cast<hxint>(c + 1), ring);
        h.rings.push_back(std::move(ring));
      }
    }
    clearmesher();
    hm.groups.push_back(std::move(h));
    meshed.push_back(grp);
  }
  // Only the meshed groups' cells are left out.
  hs.groups = std::move(meshed);
  hm.cut = !hm.groups.empty();
}

void holemesh(const Nodegrid& g) {
  const hxint s = idxtab.nodestep;
  for (const Holequads& h : holemeshes.groups) {
    Layers L;
    L.W = static_cast<hxint>(h.nodes.size());
    L.R = h.facecode < 0 ? 1 : h.layers;
    L.x.assign(at(L.W * L.R), Vec3{});
    L.node.assign(at(L.W * L.R), 0);
    for (hxint k = 1; k <= L.W; ++k) L.pt(1, k) = cartpart(h.nodes[at(k - 1)]);
    const Vec3 G = outlinelayers(g, h, L, s);
    if (h.facecode < 0)
      shells(h, L, s);
    else
      solids(h, L, G, s);
  }
}

}  // namespace hx
