// The meshes of the part's hole groups: see holemesh.h.
#include "partphase/holemesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/elemgeom.h"
#include "core/scratchrec.h"
#include "geometry/orienttri.h"
#include "geometry/projisect.h"
#include "geometry/projsurf.h"
#include "geometry/surftable.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/regiontests.h"
#include "part/xfstack.h"
#include "partphase/buildstate.h"
#include "partphase/holemark.h"
#include "partphase/numbering.h"
#include "quadmesh/qmlimits.h"
#include "quadmesh/qmregion.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// Part coordinates to Cartesian ones and back (cylindrical parts).
Vec3 tocart(Vec3 v) {
  if (genstate.coordkind == 2) cyl2cartloc(Realout(&v.x), Realout(&v.y), Realout(&v.z), 1);
  return v;
}
Vec3 topart(Vec3 v) {
  if (genstate.coordkind == 2) tocylloc(Realout(&v.x), Realout(&v.y), Realout(&v.z), 1);
  return v;
}

Vec3 gridpoint(const Nodegrid& g, hxint p) { return {g.get(0, p), g.get(1, p), g.get(2, p)}; }

// The part node of in-plane indices (ia, ib) at normal index n.
hxint gridat(const Nodegrid& g, const Holequads& h, hxint n, hxint ia, hxint ib) {
  hxint idx[3];
  idx[h.d] = n;
  idx[h.a] = ia;
  idx[h.b] = ib;
  return g.at(idx[0], idx[1], idx[2]);
}

// The nearest point of the closed polyline to P, and the unit tangent there.
void nearest(const std::vector<Vec3>& pts, Vec3 P, Vec3& Q, Vec3& T) {
  // Tries each edge, the closing one from the last point to the first included, and keeps the
  // smallest squared distance; on a tie the earlier edge stays.
  const std::size_t n = pts.size();
  double best = -1.0;
  for (std::size_t k = 0; k < n; ++k) {
    const Vec3 a = pts[k], b = pts[(k + 1) % n], e = b - a;
    const double ee = dot(e, e);
    // The foot of P on the edge, clamped to its ends. An edge of zero length gives t = 0, which
    // avoids a division by zero.
    const double t = ee > 0.0 ? std::clamp(dot(P - a, e) / ee, 0.0, 1.0) : 0.0;
    const Vec3 q = a + t * e;
    const double dd = norm2(P - q);
    if (best >= 0.0 && dd >= best) continue;
    best = dd;
    Q = q;
    // At a corner the tangent is the chord between the two neighbours of that corner, so the same
    // corner reached from either of its edges gives the same direction.
    if (t <= 0.0)
      T = unit(b - pts[(k + n - 1) % n]);
    else if (t >= 1.0)
      T = unit(pts[(k + 2) % n] - a);
    else
      T = unit(e);
  }
}

// True when the line runs clockwise about N, for a P inside it. With N = +z, P at the origin and
// the nearest point (0,-1) on a bottom edge running along +x, the cross product is (0,0,-1): the
// line is counterclockwise and the answer false.
bool orienttest(const std::vector<Vec3>& pts, Vec3 P, Vec3 N) {
  if (pts.size() < 2) return false;
  Vec3 Q{}, T{};
  nearest(pts, P, Q, T);
  return dot(cross(P - Q, T), N) > 0.0;
}

// A point and the unit normal of surface s there (the point itself and the
// fallback normal when it cannot be projected).
void surfpoint(hxint s, Vec3& P, Vec3& N, Vec3 fallback) {
  Vec3 q = P, n{};
  hxint quiet = 10;
  // The surface number is tested first, so srfentryof is not asked for a number below 1. P changes
  // only when the projection succeeds.
  if (s >= 1 && projentry(q, n, srfentryof(s), projquiet, quiet) <= projok) {
    P = q;
    N = n;
  } else {
    N = fallback;
  }
}

// The point q onto surface s along the axis a: where s meets the two planes
// through q with normals e1 and e2.
void alongaxis(Vec3& q, hxint s, Vec3 e1, Vec3 e2, double size) {
  // Both planes contain the line through q along the axis, because e1 and e2 are perpendicular to
  // it. Meeting them with s therefore moves q along the axis and not sideways.
  Srfentry p1, p2;
  p1.type = p2.type = stype::plane;
  p1.p[0] = p2.p[0] = q.x, p1.p[1] = p2.p[1] = q.y, p1.p[2] = p2.p[2] = q.z;
  p1.p[3] = e1.x, p1.p[4] = e1.y, p1.p[5] = e1.z;
  p2.p[3] = e2.x, p2.p[4] = e2.y, p2.p[5] = e2.z;
  hxint quiet = 10;
  projmulti(q, srfentryof(s), p1, p2, 15, size, projquiet, quiet);
}

// The axis frame: u the coordinate axis along which |a| is smallest.
void axisframe(Vec3 a, Vec3& e1, Vec3& e2) {
  // The smallest component marks the coordinate axis farthest from parallel to a, so the part of u
  // left after removing its share along a cannot vanish. The vector a must have unit length. For a
  // = (0,0,1), u and e1 are the x axis and e2 is the y axis.
  const double ax = std::fabs(a.x), ay = std::fabs(a.y), az = std::fabs(a.z);
  const Vec3 u = ax <= ay && ax <= az ? Vec3{1, 0, 0} : (ay <= az ? Vec3{0, 1, 0} : Vec3{0, 0, 1});
  e1 = unit(u - dot(u, a) * a);
  e2 = unit(cross(a, e1));
}

// Unit length matters to the callers: they find the foot of a point on the axis as H + dot(P - H,
// a) * a.
Vec3 pieceaxis(const Holepiece& p) { return unit(Vec3{p.axis[0], p.axis[1], p.axis[2]}); }
Vec3 piececentre(const Holepiece& p) { return {p.meet[0], p.meet[1], p.meet[2]}; }

// The mesher keeps its curves, lists and output between calls, so this runs before a group is
// given to it and again once the results are copied out or the meshing has failed.
void clearmesher() {
  qmfreecurves();
  qmresetout();
  qmfreelists();
  qmfreenet();
}

// The layer array of a group: W places a layer, R layers; part
// coordinates and node numbers.
struct Layers {
  // Layers and places count from 1, a whole layer lying together. With W = 40, place 3 of layer 2
  // is at index 40 + 3 - 1 = 42. The outline takes the first places of a layer, the mesher's other
  // nodes follow.
  hxint W = 0, R = 1;
  std::vector<Vec3> x;
  std::vector<hxint> node;
  Vec3& pt(hxint l, hxint k) { return x[at((l - 1) * W + k - 1)]; }
  hxint& num(hxint l, hxint k) { return node[at((l - 1) * W + k - 1)]; }
};

hxint newnode(Vec3 part) { return pagenode(part.x, part.y, part.z, 0); }

void putshell(const hxint nodes[4], hxint mat, double thick, double offset, bool flip) {
  hxint rec[17] = {};
  for (int n = 0; n < 4; ++n) rec[n] = nodes[n];
  // Corners a b c d become b a d c, the same quadrilateral walked the other way, which turns its
  // normal over.
  if (flip) {
    std::swap(rec[0], rec[1]);
    std::swap(rec[2], rec[3]);
  }
  rec[Fc4w::mat] = mat;
  rec[Fc4w::kind] = genstate.intset;
  for (int n = 0; n < 4; ++n) rec[Fc4w::thick + n] = std::bit_cast<hxint>(thick);
  rec[Fc4w::offset] = std::bit_cast<hxint>(offset);
  meshadd(&Meshcounts::nface4rec);
  meshadd(&Meshcounts::nshell4);
  scrfc4put(rec);
}

// Swapping the two layers reverses the sign of the brick's volume without touching the order
// inside a layer. The low six bits of flags are counted into nlinface: 63 adds 6, 60 adds 4.
void putbrick(const hxint lower[4], const hxint upper[4], hxint mat, hxint flags, bool swap) {
  hxint rec[10];
  for (int n = 0; n < 4; ++n) {
    rec[n] = swap ? upper[n] : lower[n];
    rec[n + 4] = swap ? lower[n] : upper[n];
  }
  rec[Br8w::mat] = mat;
  rec[Br8w::flags] = flags;
  meshadd(&Meshcounts::nbrick8);
  meshadd(&Meshcounts::nbrick8b);
  meshadd(&Meshcounts::nlinface, std::popcount(static_cast<std::uint64_t>(flags & 63)));
  scrbr8put(rec);
}

// The outline places of every layer from the part's nodes; the centroid
// (Cartesian) of the far layer's outline.
Vec3 outlinelayers(const Nodegrid& g, const Holequads& h, Layers& L) {
  const hxint n = static_cast<hxint>(h.outline.size());
  Vec3 sum{};
  for (hxint l = 1; l <= L.R; ++l) {
    // Layer 1 is the face the mesh was made on, and further layers go into the block: from
    // faceindex 9 with code 6 they are 9, 8, 7; from faceindex 1 with code 3 they are 1, 2, 3.
    const hxint normal = h.facecode >= 4 ? h.faceindex - (l - 1) : h.faceindex + (l - 1);
    for (hxint k = 1; k <= n; ++k) {
      // The mesher was given the outline after polyorient, so a reversed one must be read
      // backwards here for place k to be the mesher's node k.
      const auto& t = h.outline[at(h.reversed ? n - k : k - 1)];
      const hxint p = gridat(g, h, normal, t[0], t[1]);
      L.pt(l, k) = gridpoint(g, p);
      L.num(l, k) = g.code(p);
      // Summed in Cartesian coordinates, since a mean of cylindrical angles and radii is not the
      // centre of the points.
      if (l == L.R) sum = sum + tocart(L.pt(l, k));
    }
  }
  return (1.0 / static_cast<double>(n)) * sum;
}

// The ring nodes of a band round piece p: m steps from the radius to the
// inner radius on the radial line of each ring place, projected onto the
// surface, the cylinder of their radius and the plane of the line.
hxint shellband(const Holepiece& p, const Holequads& h, const std::vector<hxint>& ring, Layers& L,
                double thick, double offset, bool flip) {
  const hxint m = std::max<hxint>(p.net, 1);
  // With radius 10, inner radius 4 and 3 steps the spacing is 2 and the new nodes lie at radii 8,
  // 6 and 4. The ring at radius 10 already has its nodes.
  const double delta = (p.radius - p.inner) / static_cast<double>(m);
  const Vec3 H = piececentre(p), a = pieceaxis(p);
  // Taken before the first newnode call: the numbering function r below relies on the band's nodes
  // following on from here without a gap.
  const hxint first = mesh.nnode + 1;
  for (const hxint place : ring) {
    const Vec3 P = tocart(L.pt(1, place));
    // F is the foot of the ring point on the hole's axis and e the outward radial direction, so
    // the rings stay centred on the axis at the height of their own point.
    const Vec3 F = H + dot(P - H, a) * a, e = unit(P - F);
    for (hxint t = 1; t <= m; ++t) {
      const double rho = p.radius - static_cast<double>(t) * delta;
      Vec3 q = F + rho * e;
      Srfentry cyl, plane;
      cyl.type = stype::cylinder;
      cyl.p[0] = F.x, cyl.p[1] = F.y, cyl.p[2] = F.z;
      cyl.p[3] = a.x, cyl.p[4] = a.y, cyl.p[5] = a.z;
      cyl.p[6] = rho;
      // Perpendicular to both the axis and the radial line, so this plane holds the node at its
      // angle while the cylinder holds it at its radius.
      const Vec3 pn = unit(cross(a, e));
      plane.type = stype::plane;
      plane.p[0] = F.x, plane.p[1] = F.y, plane.p[2] = F.z;
      plane.p[3] = pn.x, plane.p[4] = pn.y, plane.p[5] = pn.z;
      hxint quiet = 10;
      projmulti(q, srfentryof(h.surface), cyl, plane, 15, 0.001 * rho, projquiet, quiet);
      newnode(topart(q));
    }
  }
  const hxint np = static_cast<hxint>(ring.size());
  // Follows the order of the loops above, m nodes for a ring place. With first = 101 and m = 3,
  // place 2 starts at 104.
  const auto r = [&](hxint pl, hxint t) { return first + m * (pl - 1) + t - 1; };
  for (hxint pl = 1; pl <= np; ++pl) {
    const hxint q = pl == np ? 1 : pl + 1;
    // The outermost quadrilateral takes two nodes of the ring itself, which joins the band to the
    // mesh round it. The last place closes on the first.
    const hxint outer[4] = {L.num(1, ring[at(pl - 1)]), L.num(1, ring[at(q - 1)]), r(q, 1), r(pl, 1)};
    putshell(outer, h.mat, thick, offset, flip);
    for (hxint t = 1; t < m; ++t) {
      const hxint band[4] = {r(pl, t), r(q, t), r(q, t + 1), r(pl, t + 1)};
      putshell(band, h.mat, thick, offset, flip);
    }
  }
  return first;
}

void shells(const Nodegrid& g, const Holequads& h, Layers& L) {
  const hxint n = static_cast<hxint>(h.outline.size());
  // The outline places already carry the part's node numbers from outlinelayers. New nodes there
  // would split the hole mesh from the block, so numbering starts after them.
  for (hxint k = n + 1; k <= L.W; ++k) L.num(1, k) = newnode(L.pt(1, k));
  // The block's shell orientation and settings over the group's first piece.
  const Holepiece& p0 = holestate.pieces[h.pieces[0]];
  hxint box[6];
  for (int c = 0; c < 3; ++c) {
    box[c] = p0.lo[c];
    box[c + 3] = p0.hi[c];
  }
  hxint found = 0, sign = 0, mat = h.mat;
  double ref[3] = {}, thick = genstate.defthick, offset = 0.0, pointval = 0.0;
  regsettings(box, mat, thick, offset, pointval);
  shellorient(box, found, sign, ref);
  bool flip = false;
  // Without an orientation found for the box the mesher's own direction stays. Otherwise the first
  // quadrilateral is tested and its answer used for the whole group and its bands.
  if (found != 0 && !h.quads.empty()) {
    double x[3], y[3], z[3];
    hxint nodes[4];
    for (int c = 0; c < 4; ++c) nodes[c] = L.num(1, h.quads[0][at(c)]);
    for (int c = 0; c < 3; ++c) {
      const Vec3 v = tocart(L.pt(1, h.quads[0][at(c)]));
      x[c] = v.x, y[c] = v.y, z[c] = v.z;
    }
    hxint turned = 0;
    orienttri(x, y, z, nodes, ref, sign, xfstack.handed, turned);
    flip = turned != 0;
  }
  for (const auto& q : h.quads) {
    const hxint nodes[4] = {L.num(1, q[0]), L.num(1, q[1]), L.num(1, q[2]), L.num(1, q[3])};
    putshell(nodes, h.mat, thick, offset, flip);
  }
  (void)g;
  for (std::size_t c = 0; c < h.pieces.size(); ++c) {
    const Holepiece& p = holestate.pieces[h.pieces[c]];
    // A piece with no inner radius, or one not below its radius, gets no band.
    if (p.inner > 0.0 && p.inner < p.radius) shellband(p, h, h.rings[c], L, thick, offset, flip);
  }
}

void solids(const Holequads& h, Layers& L, Vec3 G) {
  const hxint n = static_cast<hxint>(h.outline.size()), R = L.R;
  const Holepiece& p0 = holestate.pieces[h.pieces[0]];
  const Vec3 a = pieceaxis(p0);
  Vec3 e1{}, e2{};
  axisframe(a, e1, e2);
  const double size = std::max(1e-9, genstate.lenscale);
  // The face layer's new nodes; the far layer on the plane through the far
  // outline's centre, then along the axis onto the far surface.
  for (hxint k = n + 1; k <= L.W; ++k) {
    L.num(1, k) = newnode(L.pt(1, k));
    const Vec3 P = tocart(L.pt(1, k));
    // Carries the face node along the axis into the plane through G. Without a far surface this is
    // its final place; with one it is the start for alongaxis.
    Vec3 Q = P + dot(G - P, a) * a;
    if (h.far >= 1) alongaxis(Q, h.far, e1, e2, size);
    L.pt(R, k) = topart(Q);
  }
  // The layers between, and the far layer's numbers, place by place.
  for (hxint k = n + 1; k <= L.W; ++k) {
    const Vec3 P1 = tocart(L.pt(1, k)), PR = tocart(L.pt(R, k));
    for (hxint l = 2; l < R; ++l) {
      // Even spacing on the straight line between the face and far nodes, in Cartesian space: with
      // R = 5, layer 2 lies a quarter of the way. The far node's position must be known before
      // this loop.
      const double t = static_cast<double>(l - 1) / static_cast<double>(R - 1);
      L.pt(l, k) = topart((1.0 - t) * P1 + t * PR);
      L.num(l, k) = newnode(L.pt(l, k));
    }
    if (R >= 2) L.num(R, k) = newnode(L.pt(R, k));
  }
  // A single layer has no thickness to fill with bricks, and leaving here also keeps the division
  // by R - 1 in the bands below from being by zero.
  if (R < 2 || h.quads.empty()) return;
  // The group's layer order from the first brick's volume.
  bool swap = xfstack.handed < 0.0;
  {
    double x[8], y[8], z[8];
    for (int c = 0; c < 8; ++c) {
      const Vec3 v = tocart(L.pt(c < 4 ? 1 : 2, h.quads[0][at(c % 4)]));
      x[c] = v.x, y[c] = v.y, z[c] = v.z;
    }
    if (hexcentrejac(x, y, z) < 0.0) swap = !swap;
  }
  for (const auto& q : h.quads)
    for (hxint l = 1; l < R; ++l) {
      const hxint lower[4] = {L.num(l, q[0]), L.num(l, q[1]), L.num(l, q[2]), L.num(l, q[3])};
      const hxint upper[4] = {L.num(l + 1, q[0]), L.num(l + 1, q[1]), L.num(l + 1, q[2]),
                              L.num(l + 1, q[3])};
      putbrick(lower, upper, h.mat, 63, swap);
    }
  // The bands of bricks round holes with an inner radius.
  for (std::size_t c = 0; c < h.pieces.size(); ++c) {
    const Holepiece& p = holestate.pieces[h.pieces[c]];
    if (!(p.inner > 0.0 && p.inner < p.radius)) continue;
    const std::vector<hxint>& ring = h.rings[c];
    const hxint m = std::max<hxint>(p.net, 1), np = static_cast<hxint>(ring.size());
    const double width = p.radius - p.inner, delta = width / static_cast<double>(m);
    const Vec3 H = piececentre(p), pa = pieceaxis(p);
    // The axial depth of the cone over the band's width, the angle in radians: a width of 2 at 45
    // degrees gives 2.
    const double cone = p.cone > 0.0 ? width / std::tan(p.cone) : 0.0;
    const hxint mat = p.mat != 0 ? p.mat : h.mat;
    // As in shellband, read before the band's nodes are made, because r counts from it.
    const hxint first = mesh.nnode + 1;
    for (const hxint place : ring)
      for (hxint l = 1; l <= R; ++l) {
        const Vec3 P = tocart(L.pt(l, place));
        const Vec3 F = H + dot(P - H, pa) * pa, e = unit(P - F);
        // Runs from 1 on the face layer to 0 on the far layer, so the cone's shift fades out
        // through the thickness.
        const double fl = static_cast<double>(R - l) / static_cast<double>(R - 1);
        for (hxint u = 1; u <= m; ++u) {
          // A conical band is shifted along the axis in proportion to u and fl, fully at the inner
          // ring of the face layer, and is not projected. Otherwise the face and far layers are
          // brought onto their surfaces along the axis, and the layers between stay where the
          // radial line puts them.
          Vec3 Q = F + (p.radius - static_cast<double>(u) * delta) * e;
          if (p.cone > 0.0)
            Q = Q + (static_cast<double>(u) / static_cast<double>(m)) * fl * cone * pa;
          else if (l == 1)
            alongaxis(Q, h.surface, e1, e2, size);
          else if (l == R && h.far >= 1)
            alongaxis(Q, h.far, e1, e2, size);
          newnode(topart(Q));
        }
      }
    // Must match the loops above: place outermost, then layer, then step. With first = 201, m = 2
    // and R = 3, layer 2 of place 1 starts at 203 and place 2 at 207.
    const auto r = [&](hxint pl, hxint l, hxint u) { return first + (pl - 1) * m * R + (l - 1) * m + u - 1; };
    for (hxint pl = 1; pl <= np; ++pl) {
      const hxint q = pl == np ? 1 : pl + 1;
      for (hxint s = 1; s < R; ++s) {
        // For codes from 4 up the layers run against the grid index, so they are taken from the
        // far end and the bricks come out in ascending index. With R = 4, s = 1 gives l = 3.
        const hxint l = h.facecode >= 4 ? R - s : s;
        const hxint lower[4] = {L.num(l, ring[at(pl - 1)]), L.num(l, ring[at(q - 1)]), r(q, l, 1), r(pl, l, 1)};
        const hxint upper[4] = {L.num(l + 1, ring[at(pl - 1)]), L.num(l + 1, ring[at(q - 1)]), r(q, l + 1, 1),
                                r(pl, l + 1, 1)};
        putbrick(lower, upper, mat, 60, swap);
        for (hxint u = 1; u < m; ++u) {
          const hxint lo[4] = {r(pl, l, u), r(q, l, u), r(q, l, u + 1), r(pl, l, u + 1)};
          const hxint up[4] = {r(pl, l + 1, u), r(q, l + 1, u), r(q, l + 1, u + 1), r(pl, l + 1, u + 1)};
          putbrick(lo, up, mat, 60, swap);
        }
      }
    }
  }
}

}  // namespace

// Leaves the outline counterclockwise about N, for P inside it. The result must be kept, since
// outlinelayers needs it to pair the part's nodes with the mesher's.
bool polyorient(std::vector<Vec3>& outline, Vec3 P, Vec3 N) {
  if (!orienttest(outline, P, N)) return false;
  std::reverse(outline.begin(), outline.end());
  return true;
}

// Tests without changing the ring; the caller reverses its own copy.
bool circleorient(const std::vector<Vec3>& ring, Vec3 P, Vec3 N) { return orienttest(ring, P, N); }

void holeprepare(const Nodegrid& g) {
  Holemeshes& hm = partphase::holemeshes;
  // Cleared before the early return, so that a part without hole meshes does not see those of the
  // part before.
  hm = Holemeshes{};
  Holestate& hs = partphase::holestate;
  if (hs.groups.empty() || !qmcanfill() || idxtab.nodestep != 1) return;
  std::vector<Holegroup> meshed;
  bool failed = false;
  for (const Holegroup& grp : hs.groups) {
    if (failed) break;
    Holequads h;
    h.group = grp.number;
    for (std::size_t p = 0; p < hs.pieces.size(); ++p)
      if (hs.pieces[p].group == grp.number) h.pieces.push_back(p);
    // An outline of fewer than three points encloses nothing; the group is passed over and so
    // drops out of the list kept at the end.
    if (h.pieces.empty() || grp.outline.size() < 3) continue;
    const Holepiece& p0 = hs.pieces[h.pieces[0]];
    const hxint d = std::abs(p0.code);
    h.d = static_cast<int>(d) - 1;
    // The two in-plane directions in ascending order, the same pairing as dirsof gives the
    // outline's a and b.
    h.a = h.d == 0 ? 1 : 0;
    h.b = h.d == 2 ? 1 : 2;
    h.mat = genstate.defmat;
    // The last piece with a material of its own decides for the whole group.
    for (const std::size_t p : h.pieces)
      if (hs.pieces[p].mat != 0) h.mat = hs.pieces[p].mat;
    hxint farindex = 0;
    // The hole's plane is either the low or the high end of the box in the normal direction. At
    // the low end the piece's code is kept, negative for shells; at the high end it becomes 4 to
    // 6, so code 2 gives 5.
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
      // Flattens the box onto the end away from the hole's plane, to look up the surface of the
      // far face. Shells have no far face and get -1.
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
    for (const auto& t : h.outline) line.push_back(tocart(gridpoint(g, gridat(g, h, p0.plane, t[0], t[1]))));
    Vec3 P = piececentre(p0), N{};
    surfpoint(h.surface, P, N, -1.0 * pieceaxis(p0));
    h.reversed = polyorient(line, P, N);
    clearmesher();
    std::vector<double> x(at(n)), y(at(n)), z(at(n));
    for (hxint k = 0; k < n; ++k) x[at(k)] = line[at(k)].x, y[at(k)] = line[at(k)].y, z[at(k)] = line[at(k)].z;
    // The outline goes in first and the rings after it in the order of h.pieces; the qmcurvenodes
    // calls below count on that order when they ask for ring c + 1.
    qmaddcurve(x.data(), y.data(), z.data(), n, 0);
    for (const std::size_t pi : h.pieces) {
      const Holepiece& p = hs.pieces[pi];
      Vec3 Pc = piececentre(p), Nc{};
      surfpoint(p.surface, Pc, Nc, -1.0 * pieceaxis(p));
      std::vector<Vec3> ring = p.ring;
      if (circleorient(ring, Pc, Nc)) std::reverse(ring.begin(), ring.end());
      double rx[12], ry[12], rz[12];
      const hxint rn = std::min<hxint>(12, static_cast<hxint>(ring.size()));
      for (hxint k = 0; k < rn; ++k) rx[k] = ring[at(k)].x, ry[k] = ring[at(k)].y, rz[k] = ring[at(k)].z;
      qmaddcurve(rx, ry, rz, rn, 0);
    }
    qmpsurfdrv(h.surface, x.data(), y.data(), z.data(), n);
    hxint nq = 0, nn = 0, status = 0;
    qmfactordrv(nq, nn, status);
    // A failure ends the meshing of this part's holes. Groups meshed before it are kept; this one
    // and those after it are left out of both lists.
    if (status != 0) {
      putmsgtext(" error - boundary parity");
      clearmesher();
      failed = true;
      break;
    }
    std::vector<double> mx(at(nn)), my(at(nn)), mz(at(nn));
    std::vector<hxint> q(at(4 * nq));
    qmnodesout(mx.data(), my.data(), mz.data(), q.data());
    if (qmlimits.aspect > 1.0 || qmlimits.edgemin > 0.0)
      quadcollapse(mx.data(), my.data(), mz.data(), q.data(), nn, nq, qmlimits.aspect, qmlimits.edgemin, n);
    for (hxint k = 0; k < nn; ++k) h.nodes.push_back({mx[at(k)], my[at(k)], mz[at(k)]});
    for (hxint k = 0; k < nq; ++k) h.quads.push_back({q[at(4 * k)], q[at(4 * k + 1)], q[at(4 * k + 2)], q[at(4 * k + 3)]});
    // The ring nodes are read while the mesher still holds its curves, hence before clearmesher.
    for (std::size_t c = 0; c < h.pieces.size(); ++c) {
      std::vector<hxint> ring(12, 0);
      qmcurvenodes(static_cast<hxint>(c + 1), ring.data());
      h.rings.push_back(std::move(ring));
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
  for (const Holequads& h : holemeshes.groups) {
    Layers L;
    L.W = static_cast<hxint>(h.nodes.size());
    // A negative code is a shell hole, meshed in its face alone; a solid one has a layer for each
    // normal index of its box.
    L.R = h.facecode < 0 ? 1 : h.layers;
    L.x.assign(at(L.W * L.R), Vec3{});
    L.node.assign(at(L.W * L.R), 0);
    for (hxint k = 1; k <= L.W; ++k) L.pt(1, k) = topart(h.nodes[at(k - 1)]);
    // Comes after the mesher's points are copied in, because it overwrites the outline places with
    // the part's own positions and numbers.
    const Vec3 G = outlinelayers(g, h, L);
    if (h.facecode < 0)
      shells(g, h, L);
    else
      solids(h, L, G);
  }
}

}  // namespace hx
