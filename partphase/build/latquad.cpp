// The quadrilateral lattice: the lines where two families of parallel planes
// cut the surface, grown ring by ring from the centre until a ring lies
// beyond the boundary, then joined by row, column and diagonal edges with
// their intermediate points. See latgen.h.
#include "partphase/build/latgen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <unordered_map>

#include "core/vecops.h"
#include "geometry/facets/planepolyx.h"
#include "geometry/projection/placeline.h"
#include "geometry/projection/projisect.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "meshgen/attach/planedist.h"
#include "meshgen/attach/projcurve.h"
#include "partphase/build/latmend.h"
#include "partphase/build/latregion.h"
#include "quadmesh/srfplaneproj.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The state of one growth: the sparse grid of nodes, the anchors of the row
// and column planes, the plane normals and the spacing.
struct Quadgrow {
  const LatticeParams& p;
  Lattice& lat;
  hxint n = 0, c = 0;
  std::unordered_map<hxint, hxint> cells;  // row * n + column -> node
  std::vector<Vec3> rowanchor, colanchor;
  std::vector<double> bnd;  // the closed boundary, x, y, z interleaved
  Polyindex bidx;            // the same for the many crossings of the growth
  Vec3 n0, m0, nc;
  double h = 0.0, tau = 0.0;
  double snap = 0.0;  // within it a point lies on the boundary (latsnapof)
  // A plane carries the lattice: its entry, and its normal, the same at
  // every point.
  bool planar = false;
  Srfentry plane;
  // On a plane the region lies within the boundary's farthest point from
  // the centre (distances in the plane): a point beyond it is outside
  // whatever its crossings say (a boundary that crosses itself leaves such
  // points without a crossing ahead) and never becomes an interior node, so
  // that the rings stop growing there. On a sphere the distance from the
  // centre grows toward the far pole with no other maximum, so the region
  // lies within the farthest foot of its boundary too (with the arcs between
  // the feet): a boundary off the sphere that no lattice line meets then
  // stops the rings there instead of letting them wrap round the sphere
  // again and again up to the grid's edge.
  // On a cylinder the region lies within the boundary's span along the
  // axis: a row that leaves it stops there. And on the surfaces that map
  // the region, a row stops where it leaves the region's map.
  bool bounded = false;
  double reach = 0.0;
  Vec3 pc;
  Latspan span;
  Latchart chart;
  bool beyond(const Vec3& q) const {
    return (bounded && !(norm(q - pc) <= reach)) || span.beyond(q) || chart.beyond(q);
  }

  Quadgrow(const LatticeParams& params, Lattice& l) : p(params), lat(l) {}

  hxint get(hxint r, hxint q) const {
    if (r < 0 || q < 0 || r >= n || q >= n) return -1;
    const auto it = cells.find(r * n + q);
    return it == cells.end() ? -1 : it->second;
  }
  Latnode& node(hxint id) { return lat.nodes[at(id)]; }
  bool isin(hxint r, hxint q) const {
    const hxint id = get(r, q);
    return id >= 0 && lat.nodes[at(id)].status == 1;
  }
  // The node of a cell, created with status -1 when absent; -1 outside the
  // grid, where the growth stops.
  hxint make(hxint r, hxint q) {
    if (r < 0 || q < 0 || r >= n || q >= n) return -1;
    hxint id = get(r, q);
    if (id >= 0) return id;
    id = lat.addnode(r, q);
    lat.nodes[at(id)].status = -1;
    cells[r * n + q] = id;
    return id;
  }
  // The boundary's points by place, and the way it turns about the
  // normal at the centre (1 counterclockwise, -1 clockwise, 0 untold).
  std::map<std::array<double, 3>, std::size_t> vertices;
  double winding = 0.0;
  // Whether the line of a through x, in the plane with normal nrm, passes
  // x without leaving the region: x a point of the boundary where the
  // boundary turns into the region (an inner corner of it, or the bottom of
  // a notch), the line on to q inside it there as it is behind x. Such a
  // line touches the boundary and meets it there, but crosses it not.
  bool touches(Vec3 a, Vec3 x, Vec3 q) const {
    const auto it = vertices.find({x.x, x.y, x.z});
    if (it == vertices.end() || winding == 0.0) return false;
    const std::size_t m = p.boundary.size() - 1, k = it->second;
    // The neighbours along the boundary, the closing point passed over.
    Vec3 prev = x, next = x;
    for (std::size_t j = 1; j < m && norm(prev - x) == 0.0; ++j) prev = p.boundary[(k + m - j) % m];
    for (std::size_t j = 1; j < m && norm(next - x) == 0.0; ++j) next = p.boundary[(k + j) % m];
    const Vec3 n = normalat(x), t = q - a;
    // The turn from d to v about n, in [0, 2 pi).
    const auto turn = [&](Vec3 d, Vec3 v) {
      const double w = std::atan2(dot(cross(d, v), n), dot(d, v));
      return w < 0.0 ? w + 2.0 * std::numbers::pi : w;
    };
    // The region lies on the left of the boundary where it turns
    // counterclockwise: from the next point round to the previous.
    const Vec3 from = winding > 0.0 ? next - x : prev - x, to = winding > 0.0 ? prev - x : next - x;
    const double open = turn(from, to);
    const auto within = [&](Vec3 v) {
      const double w = turn(from, v);
      return w > 0.0 && w < open;
    };
    return within(t) && within(-1.0 * t);
  }
  // The crossing of the plane with normal nrm through a with the boundary,
  // the nearest toward q that the line leaves the region at; status 1 with
  // none. The first point it touches on the way, if any, in touched.
  Vec3 leaving(Vec3 a, Vec3 nrm, Vec3 q, hxint& st, Vec3* touched = nullptr) const {
    Vec3 from = a;
    for (int k = 0; k < 4; ++k) {
      Vec3 x = q;
      planepolyx(from, nrm, x, bidx, st, snap);
      if (st != 0 || !touches(a, x, q)) return x;
      if (touched != nullptr && k == 0) *touched = x;
      // On from just past the point touched.
      from = x + (1e-9 * (norm(q - a) + maxabs(x))) * unit(q - a);
    }
    st = 1;
    return q;
  }
  // The crossing of the boundary nearest a toward q in the plane with
  // normal nrm; q itself when there is none. The line to q is taken to
  // leave the region at a point it touches on the way where it leaves it
  // only beyond q (q lies beyond the boundary by the node's other lines).
  Vec3 nearcross(Vec3 a, Vec3 nrm, Vec3 q) const {
    hxint st = 0;
    Vec3 touched = q;
    const Vec3 x = leaving(a, nrm, q, st, &touched);
    const bool touch = !(touched.x == q.x && touched.y == q.y && touched.z == q.z);
    if (touch && (st != 0 || norm(x - a) > norm(q - a) * (1.0 + latonboundary) + snap)) return touched;
    return st == 0 ? x : q;
  }
  // True, with x, when the boundary lies between a and q, or q lies on it
  // to a rounding margin: a node on the boundary taken as interior would see
  // no crossing ahead of it, and the growth would run on beyond the
  // boundary from there.
  bool crossed(Vec3 a, Vec3 nrm, Vec3 q, Vec3& x) const {
    const double r = norm(q - a);
    x = q;
    // Most steps lie far from the boundary: its grid says so at once.
    if (!polynear(bidx, a, r + snap)) return false;
    hxint st = 0;
    x = leaving(a, nrm, q, st);
    if (st != 0) x = q;
    return st == 0 && norm(x - a) <= r * (1.0 + latonboundary) + snap;
  }
  // A crossing near the node's other crossing (where a row and a column
  // line meet on the boundary: at a corner of it, or at a node on it) is
  // that point, so that the node holds one point there: within the share
  // of an edge of each, the node's point, which a node within it of the
  // boundary holds as the crossings do, lies between the two, and its row
  // and column, run on from there to crossings apart, would cross.
  void setcross(hxint id, bool row, Vec3 x) {
    Latnode& t = node(id);
    if (row) t.diagof = -1;
    const Vec3 other = t.pt[row ? colcross : rowcross];
    if ((row ? t.hascol : t.hasrow) && norm(x - other) <= std::fmax(2.0 * snap, latonboundary * (p.edge + maxabs(x))))
      x = other;
    t.pt[row ? rowcross : colcross] = x;
    (row ? t.hasrow : t.hascol) = true;
  }
  Vec3 normalat(Vec3 q) const {
    if (planar) return nc;
    Vec3 f, nrm;
    srfprojnorm(q, p.surface, f, nrm);
    return nrm;
  }
  // The point of the lattice at cell (r, q), from the source's interior point.
  // On a plane it is where the plane meets the row and column planes, found
  // at once (the search only comes near it), then put on the surface as the
  // search's last step does.
  Vec3 newpoint(hxint s, hxint r, hxint q) {
    if (planar) {
      Vec3 x, nrm;
      hxint nwarn = 0;
      if (plane3x(x, plane.origin(), Vec3{plane.p[3], plane.p[4], plane.p[5]}, rowanchor[at(r)], n0,
                  colanchor[at(q)], m0) == 0 &&
          projentry(x, nrm, plane, projquiet, nwarn) == 0)
        return x;
    }
    Vec3 x = node(s).pt[interior];
    (void)projsurftol(x, Vec3{}, p.surface, rowanchor[at(r)], n0, colanchor[at(q)], m0, 15);
    return x;
  }
  // On a plane, the point at distance d from p on the line where the plane
  // through p with normal a meets the surface, on the side of v (the point
  // the search from p + d unit(v) comes to); false when that line is
  // undefined or runs across v.
  bool planestep(Vec3 pt, Vec3 a, Vec3 v, double d, Vec3& q) const {
    Vec3 t = cross(a, nc);
    const double s = dot(t, v);
    if (norm(t) == 0.0 || s == 0.0) return false;
    t = unit(t);
    q = pt + (s > 0.0 ? d : -d) * t;
    return true;
  }
  void setinterior(hxint id, Vec3 q) { setinterior(id, q, normalat(q)); }
  void setinterior(hxint id, Vec3 q, Vec3 nrm) {
    Latnode& t = node(id);
    t.pt[interior] = q;
    t.normal = nrm;
    t.status = 1;
  }
  // The direction of the lines where the row and column planes meet,
  // turned to the side of the surface's normal at the centre. A lattice
  // point is where its line meets the surface, and the lattice covers its
  // region once while the normal there keeps to that side: where the normal
  // turns across the line, the rows and columns run along each other (a
  // sphere's rows round the point whose normal is the lattice normal), and
  // past it the lines meet the surface a second time or miss it, and the
  // rows fold back over the region.
  Vec3 tline;
  bool folded = false;
  // Cell (r, col) becomes interior at q, the point its line gave, unless the
  // lattice folds there: q past the fold (or on it, to a thousandth, where
  // the cells have no area left), or q not on its line, which misses the
  // surface (its planes off q by a tenth of an edge, beyond ten times what
  // the search settles to, a ten-thousandth of the coordinates).
  bool lay(hxint id, hxint r, hxint col, Vec3 q) {
    const Vec3 nrm = normalat(q);
    const double off = std::fmax(std::fabs(dot(q - rowanchor[at(r)], n0)), std::fabs(dot(q - colanchor[at(col)], m0)));
    if (!(dot(nrm, tline) > 1e-3) || !(off <= 0.1 * p.edge + 1e-3 * maxabs(q))) {
      folded = true;
      return false;
    }
    setinterior(id, q, nrm);
    return true;
  }

  bool setup();
  void ontocorners();
  hxint quadring(hxint k);
  double ringchord(hxint k) const;
  hxint quadspine(double hh, hxint k);
  void extend(hxint k, double s);
  // The spacing of the row and column planes the set-up laid through the
  // centre's neighbours: the step of a ring whose own chords are not
  // measured (no two neighbours of it inside).
  double anchorstep() const {
    double sum = 0.0;
    for (int sg : {1, -1}) {
      sum += std::fabs(dot(rowanchor[at(c + sg)] - rowanchor[at(c)], n0));
      sum += std::fabs(dot(colanchor[at(c + sg)] - colanchor[at(c)], m0));
    }
    return 0.25 * sum;
  }
  void edges(hxint kk);
  void edgepoints();
};

bool Quadgrow::setup() {
  const double l = p.edge;
  // The grid is sized by the boundary's farthest point from the centre, as
  // the boundary lies on the surface: a point of the curve off the surface
  // counts where it projects, so that it does not make rings the region
  // cannot need (on a closed surface they wrap round it without end). The
  // growth starts where the centre projects, so a centre off the surface
  // counts there too: measured from a centre far off, a closed surface's
  // rings would wrap round it until the grid's edge.
  srfprojnorm(p.centre, p.surface, pc, nc);
  const Vec3 from = norm(nc) > 0.0 ? pc : p.centre;
  double r = 0.0;
  for (const Vec3& b : p.boundary) {
    Vec3 f, nrm;
    srfprojnorm(b, p.surface, f, nrm);
    r = std::fmax(r, norm(nrm) > 0.0 ? std::fmin(norm(f - from), norm(b - from)) : norm(b - from));
    bnd.insert(bnd.end(), {b.x, b.y, b.z});
  }
  bidx = polyindex(bnd.data(), static_cast<hxint>(bnd.size() / 3));
  snap = latsnapof(l, r);
  for (std::size_t k = 0; k + 1 < p.boundary.size(); ++k)
    vertices.emplace(std::array<double, 3>{p.boundary[k].x, p.boundary[k].y, p.boundary[k].z}, k);
  if (norm(nc) > 0.0 && p.boundary.size() > 3) {
    Vec3 area;
    for (std::size_t k = 0; k + 1 < p.boundary.size(); ++k)
      area = area + cross(p.boundary[k] - pc, p.boundary[k + 1] - pc);
    const double w = dot(area, nc);
    winding = w > 0.0 ? 1.0 : w < 0.0 ? -1.0 : 0.0;
  }
  if (const char* refusal = latsizerefusal(r, l, p.inter)) {
    putmsgtext(refusal);
    return false;
  }
  n = static_cast<hxint>(r * 20.0 / l);
  // An edge as long as the boundary or longer still has the centre's cell
  // and its first ring within the grid, where the first steps go.
  n = std::max<hxint>(n, 5);
  if (n % 2 == 0) ++n;
  c = n / 2;
  // Room for the nodes of a flat disc of radius r and their edges, so that
  // the growth does not move its records again and again (a hint only).
  const double disc = std::min(4.0 * (r / l) * (r / l) + 64.0, 5e5);
  lat.nodes.reserve(static_cast<std::size_t>(disc));
  lat.edges.reserve(static_cast<std::size_t>(disc) * (p.shape == 1 ? 3 : 2));
  cells.reserve(static_cast<std::size_t>(disc));
  rowanchor.assign(at(n), Vec3{});
  colanchor.assign(at(n), Vec3{});
  planar = norm(nc) > 0.0 && srftype(p.surface) == stype::plane;
  if (planar) {
    plane = srfentryof(p.surface);
    const Vec3 un = unit(nc);
    for (const Vec3& b : p.boundary) {
      const Vec3 d = b - pc;
      reach = std::fmax(reach, norm(d - dot(d, un) * un));
    }
    reach = reach * (1.0 + 1e-9) + 1e-9 * l;
  } else if (norm(nc) > 0.0 && srftype(p.surface) == stype::sphere) {
    // The arc between two feet is the chord between them put out onto the
    // sphere: a point of the chord lies no farther from the centre than its
    // farther end, and its foot no farther from it than the arc's height.
    const double rad = srfentryof(p.surface).p[3];
    const std::size_t nb = p.boundary.size();
    const auto foot = [&](std::size_t i) {
      Vec3 f, nrm;
      srfprojnorm(p.boundary[i % nb], p.surface, f, nrm);
      return norm(nrm) > 0.0 ? f : p.boundary[i % nb];
    };
    // Every arc of the closed boundary, the closing one from the last foot
    // back to the first among them.
    Vec3 prev = nb > 0 ? foot(0) : Vec3{};
    reach = nb > 0 ? norm(prev - pc) : 0.0;
    for (std::size_t i = 1; nb > 1 && i <= nb; ++i) {
      const Vec3 f = foot(i);
      const double d = norm(f - pc);
      const double s = norm(f - prev);
      const double rise = rad - std::sqrt(std::fmax(rad * rad - 0.25 * s * s, 0.0));
      reach = std::fmax(reach, std::fmax(d, norm(prev - pc)) + rise);
      prev = f;
    }
    reach = reach * (1.0 + 1e-9) + 1e-9 * l;
  }
  bounded = planar || reach > 0.0;
  span = latspan(p);
  chart = latchart(p);
  n0 = p.normal;
  const Vec3 d = l * cross(nc, n0);
  if (norm(nc) == 0.0) {
    putmsgtext(" error - lattice surface does not take the centre point");
    return false;
  }
  if (norm(d) <= 1e-6 * l) {
    putmsgtext(" error - lattice normal is parallel to the surface normal at the centre");
    return false;
  }
  const hxint o = make(c, c);
  node(o).pt[interior] = pc;
  node(o).normal = nc;
  node(o).status = 1;
  rowanchor[at(c)] = colanchor[at(c)] = pc;
  if (p.mode == 1) {
    h = l * std::sin(p.angle);
    tau = 0.0001 * h;
  }
  // The row steps, to columns c + 1 and c - 1.
  for (int sg : {1, -1}) {
    const Vec3 step = static_cast<double>(sg) * d;
    Vec3 q;
    if (p.mode == 1) {
      const Vec3 t = unit(step - dot(step, nc) * nc);
      twoplaneproj(pc, pc + l * t, t, pc, n0, p.surface, tau, q);
    } else {
      srfplaneproj(pc, nc, step, l, p.surface, q);
    }
    const hxint id = make(c, c + sg);
    Vec3 x;
    if (crossed(pc, n0, q, x)) {
      setcross(id, true, x);
    } else {
      setinterior(id, q);
    }
    colanchor[at(c + sg)] = q;
  }
  // The column direction: the row turned by the angle about the normal.
  const bool rin = isin(c, c + 1), lin = isin(c, c - 1);
  Vec3 v = rin && lin ? node(get(c, c + 1)).pt[interior] - node(get(c, c - 1)).pt[interior]
           : rin      ? node(get(c, c + 1)).pt[interior] - pc
           : lin      ? pc - node(get(c, c - 1)).pt[interior]
                      : d;
  v = unit(v - dot(v, nc) * nc);
  Vec3 w = pc + v;
  rotaxis(pc.x, pc.y, pc.z, nc.x, nc.y, nc.z, p.angle, w.x, w.y, w.z);
  w = w - pc;
  m0 = cross(nc, w);
  tline = unit(cross(n0, m0));
  if (dot(tline, nc) < 0.0) tline = -tline;
  for (int sg : {1, -1}) {
    const Vec3 step = static_cast<double>(sg) * w;
    Vec3 q;
    if (p.mode == 1)
      twoplaneproj(pc, pc + l * step, w, pc, m0, p.surface, tau, q);
    else
      srfplaneproj(pc, nc, step, l, p.surface, q);
    const hxint id = make(c + sg, c);
    Vec3 x;
    if (crossed(pc, m0, q, x)) {
      setcross(id, false, x);
    } else {
      setinterior(id, q);
    }
    rowanchor[at(c + sg)] = q;
  }
  return true;
}

hxint Quadgrow::quadring(hxint k) {
  hxint count = 0;
  if (folded) return 0;
  const hxint lo = c - k, hi = c + k;
  // The first ring holds the centre's four neighbours, laid by the set-up:
  // interior ones make it a ring with interior nodes, whose next ring is
  // grown from anchors extended to it, as every other's is.
  hxint held = 0;
  if (k == 1)
    for (const auto& [r, q] : {std::pair{c - 1, c}, {c + 1, c}, {c, c - 1}, {c, c + 1}}) held += isin(r, q) ? 1 : 0;
  // Pass 1: the sides, each cell from its neighbour toward the centre.
  const auto side = [&](hxint tr, hxint tq, hxint sr, hxint sq) {
    const hxint s = get(sr, sq);
    if (s < 0 || node(s).status != 1) return;
    hxint t = get(tr, tq);
    const bool samecol = sq == tq;
    if (t >= 0 && (node(t).status == 1 || (node(t).hascol && samecol))) return;
    const Vec3 q = newpoint(s, tr, tq);
    t = make(tr, tq);
    if (t < 0) return;
    const Vec3 from = node(s).pt[interior];
    Vec3 x;
    if (crossed(from, samecol ? m0 : n0, q, x)) {
      setcross(t, !samecol, x);
    } else if (!beyond(q) && lay(t, tr, tq, q)) {
      ++count;
    }
  };
  for (hxint r = lo + 1; r < hi; ++r) {
    side(r, lo, r, lo + 1);
    side(r, hi, r, hi - 1);
  }
  for (hxint q = lo + 1; q < hi; ++q) {
    side(lo, q, lo + 1, q);
    side(hi, q, hi - 1, q);
  }
  // Pass 2: the corners, from the diagonal neighbour toward the centre.
  for (hxint tr : {lo, hi})
    for (hxint tq : {lo, hi}) {
      if (get(tr, tq) >= 0) continue;
      const hxint sr = tr == lo ? lo + 1 : hi - 1, sq = tq == lo ? lo + 1 : hi - 1;
      const hxint s = get(sr, sq);
      if (s < 0 || node(s).status != 1) continue;
      const bool vin = isin(sr, tq), hin = isin(tr, sq);
      if (!vin && !hin) continue;
      const Vec3 q = newpoint(s, tr, tq);
      const hxint t = make(tr, tq);
      if (t < 0) continue;
      const hxint via = vin ? get(sr, tq) : get(tr, sq);
      Vec3 x;
      if (crossed(node(via).pt[interior], vin ? m0 : n0, q, x)) {
        node(t).status = -1;
        setcross(t, !vin, x);
      } else if (!beyond(q) && lay(t, tr, tq, q)) {
        ++count;
      }
    }
  if (count + held > 0) return count + held;
  // Pass 3, after a ring without interior nodes: the crossings around it,
  // first of the rows (from the cell to the right, else the left), then of
  // the columns (from the cell below, else above). Without a crossing the
  // point itself is stored.
  for (const bool row : {true, false})
    for (hxint tr = lo - 1; tr <= hi + 1; ++tr)
      for (hxint tq = lo - 1; tq <= hi + 1; ++tq) {
        const hxint r1 = row ? tr : tr + 1, q1 = row ? tq + 1 : tq, r2 = row ? tr : tr - 1, q2 = row ? tq - 1 : tq;
        const hxint s = isin(r1, q1) ? get(r1, q1) : isin(r2, q2) ? get(r2, q2) : -1;
        const hxint t0 = get(tr, tq);
        const bool open =
            t0 < 0 || (row ? node(t0).status == -1 : node(t0).status != 1 && !node(t0).hascol);
        if (s < 0 || !open) continue;
        const Vec3 q = newpoint(s, tr, tq);
        const hxint t = make(tr, tq);
        if (t >= 0) setcross(t, row, nearcross(node(s).pt[interior], row ? n0 : m0, q));
      }
  if (p.shape != 1) return 0;
  for (hxint sr = lo; sr <= hi; ++sr)
    for (hxint sq = lo; sq <= hi; ++sq) {
      if (!isin(sr, sq)) continue;
      const hxint s = get(sr, sq);
      const hxint ur = get(sr - 1, sq + 1), dl = get(sr + 1, sq - 1);
      hxint tr = 0, tq = 0;
      if (ur < 0) {
        tr = sr - 1, tq = sq + 1;
      } else if (dl < 0 || node(dl).status != 1) {
        tr = sr + 1, tq = sq - 1;
      } else if (node(ur).status != 1) {
        tr = sr - 1, tq = sq + 1;
      } else {
        continue;
      }
      // The row-crossing slot holds one point: a row crossing there, or
      // the crossing of the other diagonal through the cell, stays, and
      // this diagonal has no edge to it (its edge would end on that point,
      // off its own line, and its points run off beyond the boundary).
      const hxint t0 = get(tr, tq);
      if (t0 >= 0 && node(t0).hasrow) continue;
      const Vec3 q = newpoint(s, tr, tq);
      const hxint t = make(tr, tq);
      if (t < 0) continue;
      const Vec3 from = node(s).pt[interior];
      setcross(t, true, nearcross(from, unit(cross(node(s).normal, q - from)), q));
      node(t).diagof = s;
    }
  return 0;
}

double Quadgrow::ringchord(hxint k) const {
  double sum = 0.0;
  hxint count = 0;
  const auto pair = [&](hxint r1, hxint q1, hxint r2, hxint q2) {
    if (!isin(r1, q1) || !isin(r2, q2)) return;
    sum += norm(lat.nodes[at(get(r1, q1))].pt[interior] - lat.nodes[at(get(r2, q2))].pt[interior]);
    ++count;
  };
  for (hxint q = c - k; q < c + k; ++q) {
    pair(c - k, q, c - k, q + 1);
    pair(c + k, q, c + k, q + 1);
  }
  for (hxint r = c - k; r < c + k; ++r) {
    pair(r, c - k, r + 1, c - k);
    pair(r, c + k, r + 1, c + k);
  }
  return count == 0 ? 0.0 : sum / static_cast<double>(static_cast<float>(count));
}

void Quadgrow::extend(hxint k, double s) {
  if (c - k - 1 < 0 || c + k + 1 >= n) return;
  rowanchor[at(c - k - 1)] = rowanchor[at(c - k)] + s * n0;
  rowanchor[at(c + k + 1)] = rowanchor[at(c + k)] - s * n0;
  colanchor[at(c - k - 1)] = colanchor[at(c - k)] + s * m0;
  colanchor[at(c + k + 1)] = colanchor[at(c + k)] - s * m0;
}

hxint Quadgrow::quadspine(double hh, hxint k) {
  hxint inside = 0;
  double sum = 0.0;
  // One probe from side node (pr, pq) outward from its inner neighbour:
  // rowside for the left and right sides, sign -1 on the left and top.
  const auto probe = [&](hxint pr, hxint pq, hxint ir, hxint iq, bool rowside, int sign) {
    if (!isin(pr, pq) || !isin(ir, iq)) return;
    const Vec3 pp = lat.nodes[at(get(pr, pq))].pt[interior];
    const Vec3 v = pp - lat.nodes[at(get(ir, iq))].pt[interior];
    const Vec3 a = rowside ? n0 : m0;
    Vec3 q;
    if (p.mode == 1) {
      const Vec3 across = rowside ? m0 : n0;
      const Vec3 s = pp + (static_cast<double>(sign) * hh) * across;
      twoplaneproj(pp, s, across, pp, a, p.surface, tau, q);
    } else if (!(planar && planestep(pp, a, v, hh, q))) {
      sphplaneproj(pp, a, v, hh, p.surface, q);
    }
    // A probe beyond the boundary: a crossing nearer than its point.
    if (polynear(bidx, pp, norm(q - pp)) && !(norm(q - pp) <= norm(nearcross(pp, a, q) - pp))) return;
    ++inside;
    if (p.mode != 1) sum += std::fabs(dot(q - pp, rowside ? m0 : n0));
  };
  for (hxint r = c - k; r <= c + k; ++r) {
    probe(r, c - k, r, c - k + 1, true, -1);
    probe(r, c + k, r, c + k - 1, true, 1);
  }
  for (hxint q = c - k; q <= c + k; ++q) {
    probe(c - k, q, c - k + 1, q, false, -1);
    probe(c + k, q, c + k - 1, q, false, 1);
  }
  if (inside > 0) extend(k, p.mode == 1 ? hh : sum / static_cast<double>(inside));
  return inside;
}

// An interior node whose row and column both meet the boundary beyond it
// at one point, within twice the share of an edge within which a point lies
// on the boundary, lies there: where a row and a column pass a corner of
// the boundary each within that share, which joins their crossings to it,
// but meet a little farther from it, the crossings of the two nodes beyond
// were one point, and the boundary face between them had no area; and
// where they meet just beyond a chord of the boundary under a curved
// surface, their crossings lay next to each other on the chord, the face a
// sliver folded over the node. The node becomes a boundary node holding
// both crossings there (the row's), and the two beyond hold them no more.
void Quadgrow::ontocorners() {
  const auto same = [&](Vec3 a, Vec3 b) { return norm(a - b) <= 2.0 * snap; };
  // From the nodes beyond the boundary that hold a row's crossing, to the
  // interior node before it on the row, and on to that node's column.
  const std::size_t count = lat.nodes.size();
  for (std::size_t id = 0; id < count; ++id) {
    const Latnode& m = lat.nodes[id];
    if (m.status == 1 || !m.hasrow || m.diagof >= 0) continue;
    for (const hxint q : {m.col - 1, m.col + 1}) {
      const hxint ni = get(m.row, q);
      // The centre, which the growth started from, stays (one that near
      // the boundary is refused).
      if (ni < 0 || node(ni).status != 1 || (m.row == c && q == c)) continue;
      Latnode& n = node(ni);
      const Vec3 x = m.pt[rowcross];
      hxint k = -1;
      for (const hxint r : {n.row - 1, n.row + 1}) {
        const hxint j = get(r, n.col);
        if (j >= 0 && node(j).status != 1 && node(j).hascol && same(node(j).pt[colcross], x)) k = j;
      }
      if (k < 0 || !(norm(x - n.pt[interior]) <= 0.1 * p.edge)) continue;
      n.status = -1;
      n.pt[rowcross] = n.pt[colcross] = x;
      n.hasrow = n.hascol = true;
      n.diagof = -1;
      node(static_cast<hxint>(id)).hasrow = false;
      node(k).hascol = false;
      break;
    }
  }
}

void Quadgrow::edges(hxint kk) {
  const hxint lo = c - kk - 1, hi = c + kk + 1;
  // Two ends that would both take a crossing of the same line are not joined.
  const auto joinable = [&](hxint a, hxint b, bool row) {
    const Latnode& x = node(a);
    const Latnode& y = node(b);
    const auto holds = [&](const Latnode& d) { return d.status == 1 || (row ? d.hasrow && d.diagof < 0 : d.hascol); };
    if (!holds(x) || !holds(y)) return false;
    return x.status == 1 || y.status == 1;
  };
  for (hxint r = lo; r <= hi; ++r)
    for (hxint q = lo; q < hi; ++q) {
      const hxint a = get(r, q), b = get(r, q + 1);
      if (a >= 0 && b >= 0 && joinable(a, b, true)) lat.addedge(a, b, 0);
    }
  for (hxint r = lo; r < hi; ++r)
    for (hxint q = lo; q <= hi; ++q) {
      const hxint a = get(r, q), b = get(r + 1, q);
      if (a >= 0 && b >= 0 && joinable(a, b, false)) lat.addedge(a, b, 1);
    }
  if (p.shape != 1) return;
  for (hxint r = lo; r < hi; ++r)
    for (hxint q = lo; q < hi; ++q) {
      const hxint a = get(r, q + 1), b = get(r + 1, q);
      if (a < 0 || b < 0) continue;
      // A diagonal ends at the crossing of its own line.
      const bool ain = node(a).status == 1, bin = node(b).status == 1;
      if ((ain && bin) || (!ain && bin && node(a).hasrow && node(a).diagof == b) ||
          (ain && !bin && node(b).hasrow && node(b).diagof == a))
        lat.addedge(a, b, 2);
    }
}

void Quadgrow::edgepoints() {
  const hxint nint = p.inter;
  if (nint <= 0) return;
  for (hxint i : lat.edgeorder()) {
    Latedge& e = lat.edges[at(i)];
    e.pts.assign(at(nint + 2), Vec3{});
    e.nums.assign(at(nint + 2), 0);
    const Vec3 a = lat.nodes[at(e.a)].pt[latslot(lat.nodes[at(e.a)], e.kind)];
    const Vec3 b = lat.nodes[at(e.b)].pt[latslot(lat.nodes[at(e.b)], e.kind)];
    hxint m = nint + 2;
    if (e.boundary == 1) m = std::min<hxint>(static_cast<hxint>(norm(a - b) / p.edge + 0.5), nint) + 2;
    e.pts[0] = a;
    e.pts[at(m - 1)] = b;
    if (m > 2) {
      std::vector<Vec3> pts(e.pts.begin(), e.pts.begin() + m);
      const hxint ar = lat.nodes[at(e.a)].row, ac = lat.nodes[at(e.a)].col;
      // An end moved off the edge's line by the joins at the boundary
      // (latmend) takes the points off it too.
      if (lat.nodes[at(e.a)].joined || lat.nodes[at(e.b)].joined)
        srfedgedist(p.surface, pts);
      else if (e.kind == 0)
        planeedgedist(p.surface, rowanchor[at(ar)], n0, pts);
      else if (e.kind == 1)
        planeedgedist(p.surface, colanchor[at(ac)], m0, pts);
      else
        srfedgedist(p.surface, pts);
      std::copy(pts.begin(), pts.end(), e.pts.begin());
    }
    e.m = m - 2;
  }
}

}  // namespace

bool quadlat(const LatticeParams& p, Lattice& lat, bool mend) {
  // The projections that place the nodes are held to a quarter of the
  // share of an edge within which a point lies on the boundary (latsnap):
  // at their own level they settle to a share of the coordinates, which far
  // from the origin is more (on a cylinder of radius 10000 at edge 20 the
  // nodes of the lines through a corner lay 0.03 from it, past the share).
  Lataccuracy held;
  held.raise(4.0 * projsettle * latsize(p) / (latsnap * p.edge));
  Quadgrow g(p, lat);
  if (!g.setup()) return false;
  // The rings stay inside the grid with two cells to spare: the edges and
  // the closing pass reach two rings beyond the last.
  const hxint ringmax = g.c - 2;
  hxint last = 0, lastcount = 0;
  double lasth = g.h > 0.0 ? g.h : g.anchorstep();
  if (ringmax >= 1) {
    lastcount = g.quadring(1);
    last = 1;
    // A first ring with no two neighbours inside steps by the set-up's
    // spacing.
    if (p.mode != 1) g.h = g.ringchord(1) > 0.0 ? g.ringchord(1) : lasth;
    if (g.h > 0.0) lasth = g.h;
    hxint probes = g.quadspine(g.h, 1);
    hxint k = 2;
    while (probes > 0 && k <= ringmax && !g.folded) {
      lastcount = g.quadring(k);
      last = k;
      if (p.mode != 1) g.h = g.ringchord(k);
      if (g.h > 0.0) {
        lasth = g.h;
        probes = g.quadspine(g.h, k);
        ++k;
      } else {
        probes = 0;
      }
    }
    // The ring beyond the last one with interior nodes is built as well, so
    // that its crossings exist and the edges reach the boundary.
    while (lastcount > 0 && last + 1 <= ringmax && !g.folded) {
      g.extend(last, lasth);
      lastcount = g.quadring(last + 1);
      ++last;
    }
  }
  if (g.folded) {
    putmsgtext(" error - lattice lines fold back inside the boundary: the lattice normal lies too near the surface normal there");
    return false;
  }
  g.ontocorners();
  Latgrid grid;
  grid.node = [&g](hxint r, hxint q) { return g.get(r, q); };
  grid.centrerow = grid.centrecol = g.c;
  grid.diagonals = p.shape == 1;
  if (mend) {
    const Latmended m = latmend(lat, grid, p.boundary, p.edge, latbound(p.type, p.shape, p.angle));
    lat.mended = m.changed;
    lat.mendworst = m.worst;
  }
  g.edges(std::min(last + 1, g.c - 1));
  g.edgepoints();
  return true;
}

}  // namespace hx
