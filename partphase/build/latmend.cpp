// The joins of a quadrilateral lattice's crossings, decided by the shells
// of the boundary faces: see latmend.h.
#include "partphase/build/latmend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// A face's quality: the worst of its shells' corner sines (1 at best, below
// 0 where one turns back); none where the cell makes no boundary face, and
// below every shell where the face covers a point of the boundary; not a
// number where the cell's face cannot be told before its edges are made
// (the boundary cuts it twice, a line's crossing is held for another, or
// two nodes would lie at one point).
constexpr double noface = std::numeric_limits<double>::infinity();
constexpr double covered = -2.0;

struct Corner {
  hxint node = -1;
  int slot = interior;
};

struct Face {
  std::size_t k = 0;  // 3 to 5 corners; 0 no boundary face
  bool known = true;
  bool closed = false;  // its two crossings one point: no chord
  std::array<Vec3, 5> x{};
  std::array<Corner, 5> c{};
  Vec3 nrm;  // the mean of its interior corners' normals
  bool folded = false;  // it turns against the lattice's cells
};

bool samepoint(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool sameface(const Face& a, const Face& b) {
  return a.known == b.known && a.k == b.k &&
         std::equal(a.x.begin(), a.x.begin() + static_cast<std::ptrdiff_t>(a.k), b.x.begin(), samepoint);
}

// The shells face f is made of, as corner indices (a triangle's fourth
// its first): its corners, or for five a quadrilateral and a triangle,
// cut at corner e (latfiveear's).
std::size_t shellsof(const Face& f, std::size_t e, std::array<std::array<std::size_t, 4>, 2>& out) {
  if (f.k == 3) {
    out[0] = {0, 1, 2, 0};
    return 1;
  }
  if (f.k == 4) {
    out[0] = {0, 1, 2, 3};
    return 1;
  }
  out[0] = {(e + 1) % 5, (e + 2) % 5, (e + 3) % 5, (e + 4) % 5};
  out[1] = {(e + 4) % 5, e, (e + 1) % 5, (e + 4) % 5};
  return 2;
}

double shellq(const Face& f, const std::array<std::size_t, 4>& c) {
  if (c[3] == c[0]) {
    const std::array<Vec3, 3> t{f.x[c[0]], f.x[c[1]], f.x[c[2]]};
    return latshellquality(t, f.nrm);
  }
  const std::array<Vec3, 4> q{f.x[c[0]], f.x[c[1]], f.x[c[2]], f.x[c[3]]};
  return latshellquality(q, f.nrm);
}

// The cells' key; a face's, of the two a cell may hold.
std::int64_t cellkey(hxint r, hxint q) { return (static_cast<std::int64_t>(r + 1) << 32) + (q + 1); }
hxint keyrow(std::int64_t key) { return static_cast<hxint>(key >> 32) - 1; }
hxint keycol(std::int64_t key) { return static_cast<hxint>(key & 0xffffffff) - 1; }

class Mend {
 public:
  Mend(Lattice& l, const Latgrid& g, const std::vector<Vec3>& boundary, double e, double b)
      : lat(l), grid(g), edge(e), bound(b) {
    std::size_t nb = boundary.size();
    if (nb > 1 && samepoint(boundary.front(), boundary.back())) --nb;
    pts.assign(boundary.begin(), boundary.begin() + static_cast<std::ptrdiff_t>(nb));
    for (std::size_t i = 0; i < pts.size(); ++i)
      if (std::isfinite(pts[i].x) && std::isfinite(pts[i].y) && std::isfinite(pts[i].z))
        buckets[bucketof(pts[i])].push_back(i);
    // The closed polyline's segments in runs, each in a ball.
    for (std::size_t first = 0; first < pts.size(); first += runlength) {
      const std::size_t last = std::min(first + runlength, pts.size());
      Vec3 lo = pts[first], hi = lo;
      for (std::size_t k = first; k <= last; ++k) {
        const Vec3 a = pts[k % pts.size()];
        lo = Vec3{std::fmin(lo.x, a.x), std::fmin(lo.y, a.y), std::fmin(lo.z, a.z)};
        hi = Vec3{std::fmax(hi.x, a.x), std::fmax(hi.y, a.y), std::fmax(hi.z, a.z)};
      }
      Ball b{0.5 * (lo + hi), 0.0};
      for (std::size_t k = first; k <= last; ++k) b.radius = std::fmax(b.radius, norm(pts[k % pts.size()] - b.centre));
      balls.push_back(b);
    }
  }
  Latmended run();

 private:
  // The way the cells' corners, in the order of cellfaces, turn about the
  // surface's normal: 1 or -1, read at the centre; 0 where it cannot be.
  double handed = 0.0;
  void readhand();

  Lattice& lat;
  const Latgrid& grid;
  double edge, bound;
  std::vector<Vec3> pts;
  // The boundary's points by the cell of an edge they lie in.
  std::unordered_map<std::int64_t, std::vector<std::size_t>> buckets;
  // Runs of the boundary's segments in the balls that hold them.
  static constexpr std::size_t runlength = 32;
  struct Ball {
    Vec3 centre;
    double radius;
  };
  std::vector<Ball> balls;
  // Whether p lies on the boundary, to the rounding of a crossing: where a
  // line meets no boundary a node may hold its own point as its crossing.
  bool onboundary(Vec3 p) const {
    double at = 0.0;
    return along(p, at);
  }
  // Where p lies along the boundary, as its segment's index and the share
  // of it before p, if it lies on the boundary.
  bool along(Vec3 p, double& where) const {
    const double tol = 1e-9 * (edge + maxabs(p));
    for (std::size_t c = 0; c < balls.size(); ++c) {
      if (!(norm(p - balls[c].centre) <= balls[c].radius + tol)) continue;
      for (std::size_t k = c * runlength; k < std::min((c + 1) * runlength, pts.size()); ++k) {
        const Vec3 a = pts[k], e = pts[(k + 1) % pts.size()] - a;
        const double l2 = norm2(e);
        const double t = l2 > 0.0 ? std::clamp(dot(p - a, e) / l2, 0.0, 1.0) : 0.0;
        if (norm(a + t * e - p) <= tol) {
          where = static_cast<double>(k) + t;
          return true;
        }
      }
    }
    return false;
  }
  // The corners of the boundary strictly between x and y along it, the way
  // that passes fewer, each handed to keep: the points where the boundary
  // turns by the bound's angle or more (not a point of a straight side, nor
  // of a curve drawn in many), which a chord from x to y cuts off.
  template <typename F>
  void corners(Vec3 x, Vec3 y, F keep) const {
    double a = 0.0, b = 0.0;
    if (pts.size() < 3 || !along(x, a) || !along(y, b)) return;
    const std::size_t n = pts.size();
    if (a > b) std::swap(a, b);
    // The points after a up to b one way, after b round to a the other.
    const auto after = [](double t) { return static_cast<std::size_t>(std::floor(t)) + 1; };
    const auto upto = [](double t) { return static_cast<std::size_t>(std::ceil(t)); };
    const std::size_t i0 = after(a), i1 = upto(b), j0 = after(b), j1 = upto(a) + n;
    const std::size_t one = i1 > i0 ? i1 - i0 : 0, other = j1 > j0 ? j1 - j0 : 0;
    const auto put = [&](std::size_t k) {
      const Vec3 v = pts[k % n], u = unit(v - pts[(k + n - 1) % n]), w = unit(pts[(k + 1) % n] - v);
      if (norm(cross(u, w)) >= bound || dot(u, w) < 0.0) keep(v);
    };
    if (one <= other)
      for (std::size_t k = i0; k < i1; ++k) put(k);
    else
      for (std::size_t k = j0; k < j1; ++k) put(k);
  }

  Latnode& node(hxint id) { return lat.nodes[at(id)]; }
  hxint cell(hxint r, hxint q) const { return grid.node(r, q); }
  bool inside(hxint id) const { return id >= 0 && lat.nodes[at(id)].status == 1; }

  std::int64_t slab(double v) const {
    return static_cast<std::int64_t>(std::clamp(std::floor(v / edge), -1e15, 1e15));
  }
  static std::int64_t bucketkey(std::int64_t x, std::int64_t y, std::int64_t z) {
    return ((x & 0x1fffff) << 42) | ((y & 0x1fffff) << 21) | (z & 0x1fffff);
  }
  std::int64_t bucketof(Vec3 p) const { return bucketkey(slab(p.x), slab(p.y), slab(p.z)); }
  // The boundary's points in the cells of the box lo to hi, each handed to
  // f (or every point in the box, where it spans more cells than there are
  // points).
  template <typename F>
  void pointsnear(Vec3 lo, Vec3 hi, F f) const {
    const double cellsin = (static_cast<double>(slab(hi.x) - slab(lo.x)) + 1.0) *
                           (static_cast<double>(slab(hi.y) - slab(lo.y)) + 1.0) *
                           (static_cast<double>(slab(hi.z) - slab(lo.z)) + 1.0);
    if (!(cellsin <= static_cast<double>(pts.size()))) {
      for (std::size_t i = 0; i < pts.size(); ++i)
        if (pts[i].x >= lo.x && pts[i].x <= hi.x && pts[i].y >= lo.y && pts[i].y <= hi.y && pts[i].z >= lo.z &&
            pts[i].z <= hi.z)
          f(i);
      return;
    }
    for (std::int64_t cx = slab(lo.x); cx <= slab(hi.x); ++cx)
      for (std::int64_t cy = slab(lo.y); cy <= slab(hi.y); ++cy)
        for (std::int64_t cz = slab(lo.z); cz <= slab(hi.z); ++cz)
          if (const auto it = buckets.find(bucketkey(cx, cy, cz)); it != buckets.end())
            for (const std::size_t i : it->second) f(i);
  }

  bool crossing(hxint a, hxint o, int kind, Corner& c, Vec3& x) const;
  Face polyface(std::span<const hxint> ids, std::span<const int> kinds) const;
  std::size_t cellfaces(std::int64_t key, std::array<Face, 2>& out) const;
  bool coverspoint(const Face& f, std::vector<std::size_t>* which) const;
  double quality(const Face& f) const;

  // The joins.
  struct Join {
    int kind = 0;  // 0 a node's crossings one point, 1 a node onto its crossing, 2 a crossing onto a point
    hxint node = -1;
    int slot = interior;
    Vec3 p;
    bool operator==(const Join& o) const {
      return kind == o.kind && node == o.node && slot == o.slot && samepoint(p, o.p);
    }
  };
  bool movable(hxint id) const;
  void apply(const Join& j);
  void candidates(const Face& f, std::vector<Join>& out) const;

  // A chain of joins laid on the lattice one after another, each undone in
  // turn, with the faces of the cells it changes judged as it goes: each
  // cell's faces before the chain, and the qualities of those that differ
  // from them now and were, in order, so that the worst is read at once.
  struct Saved {
    hxint id;
    Latnode rec;
  };
  struct Cellstate {
    std::array<Face, 2> before, now;
    std::array<double, 2> was{}, is{};
    std::array<std::size_t, 2> cutwas{}, cutis{};  // corners of the region the faces cut off
    std::array<bool, 2> changed{};
    std::size_t count = 0;
  };
  std::vector<Saved> saved;  // the records the join being applied changes
  std::vector<Join> chain;
  std::vector<std::vector<Saved>> undos;
  std::vector<std::vector<std::int64_t>> chaincells;
  std::unordered_map<std::int64_t, Cellstate> cells;
  std::set<std::pair<double, std::int64_t>> nows, wases;  // by quality, then face (cell key twice, plus 0 or 1)
  std::size_t lost = 0;  // faces of its cells that cannot be told, before or now
  // The corners of the region that the changed faces cut off now, less
  // those they cut off before.
  std::ptrdiff_t cutmore = 0;
  std::size_t cuts(const Face& f) const;

  void keep(hxint id) {
    for (const Saved& s : saved)
      if (s.id == id) return;
    saved.push_back({id, lat.nodes[at(id)]});
  }
  std::vector<std::int64_t> cellsof(const Join& j) const;
  void refresh(std::int64_t key);
  void push(const Join& j);
  void pop();
  void clear();

  struct Verdict {
    double was = noface, now = noface;
    bool lost = false;
    std::ptrdiff_t cutmore = 0;
  };
  Verdict verdict() const {
    return {wases.empty() ? noface : wases.begin()->first, nows.empty() ? noface : nows.begin()->first, lost > 0,
            cutmore};
  }
  // The worst changed face, where a chain goes on from.
  const Face* worst() const {
    if (nows.empty()) return nullptr;
    const std::int64_t id = nows.begin()->second;
    return &cells.at(id >> 1).now[static_cast<std::size_t>(id & 1)];
  }
  // Better faces than before; where they covered a point of the boundary,
  // sound ones.
  bool better(const Verdict& v) const {
    return !v.lost && v.now > v.was && (v.was > covered || v.now >= bound);
  }
  std::vector<Join> explore(const Join& first, std::size_t most, double& best);
};

// The crossing of the side from interior node a to node o along a line of
// kind (0 row, 1 column, 2 diagonal) as the edges take it; false where o
// holds none for that side, which then has no edge.
bool Mend::crossing(hxint a, hxint o, int kind, Corner& c, Vec3& x) const {
  if (o < 0) return false;
  const Latnode& d = lat.nodes[at(o)];
  if (kind == 0 && d.hasrow && d.diagof < 0)
    c = {o, rowcross};
  else if (kind == 1 && d.hascol)
    c = {o, colcross};
  else if (kind == 2 && d.hasrow && d.diagof == a)
    c = {o, rowcross};
  else
    return false;
  x = d.pt[at(c.slot)];
  return true;
}

// The boundary face of a cell's polygon of corner nodes ids, side j of kind
// kinds[j] joining corner j to the next: its interior corners, one run of
// them, between the crossings of the sides that leave the run, turned
// counterclockwise about the corners' normals with a crossing first, as the
// part's shells are made.
Face Mend::polyface(std::span<const hxint> ids, std::span<const int> kinds) const {
  Face f;
  const std::size_t m = ids.size();
  bool turned = false;
  std::array<bool, 4> in{};
  std::size_t count = 0;
  for (std::size_t j = 0; j < m; ++j) count += (in[j] = inside(ids[j])) ? 1 : 0;
  if (count == 0 || count == m) return f;
  std::size_t j0 = m, starts = 0;
  for (std::size_t j = 0; j < m; ++j)
    if (in[j] && !in[(j + m - 1) % m]) {
      j0 = j;
      ++starts;
    }
  if (starts != 1) {
    f.known = false;
    return f;
  }
  std::size_t j1 = j0;
  while (in[(j1 + 1) % m]) j1 = (j1 + 1) % m;
  const std::size_t je = (j0 + m - 1) % m;
  Corner ce, cx;
  Vec3 xe, xx;
  // A crossing off the boundary (a line's that meets none) takes a place
  // along it that is no crossing's, and the faces beside it cannot be told.
  if (!crossing(ids[j0], ids[je], kinds[je], ce, xe) || !crossing(ids[j1], ids[(j1 + 1) % m], kinds[j1], cx, xx) ||
      !onboundary(xe) || !onboundary(xx)) {
    f.known = false;
    return f;
  }
  const auto put = [&](Corner c, Vec3 x) {
    f.c[f.k] = c;
    f.x[f.k++] = x;
  };
  put(ce, xe);
  for (std::size_t j = j0;; j = (j + 1) % m) {
    put({ids[j], interior}, lat.nodes[at(ids[j])].pt[interior]);
    f.nrm = f.nrm + lat.nodes[at(ids[j])].normal;
    if (j == j1) break;
  }
  // The crossings of one node at one point are one corner; two nodes' at
  // one point would be two nodes there.
  f.closed = samepoint(xe, xx);
  if (f.closed && ce.node != cx.node) {
    f.known = false;
    return f;
  }
  if (!f.closed) put(cx, xx);
  f.nrm = unit(f.nrm);
  // With intermediate points a face is filled by the quad mesher through
  // its edges' points, which must be even in number round it: an open face
  // takes points along its chord to make them so, a closed one has none.
  if (f.closed && lat.inter > 0) {
    std::size_t count = 0;
    for (std::size_t j = 0; j < f.k; ++j) {
      const bool along = f.c[j].slot == interior && f.c[(j + 1) % f.k].slot == interior;
      const double len = norm(f.x[(j + 1) % f.k] - f.x[j]);
      count += 1 + static_cast<std::size_t>(
                       along ? lat.inter : std::min<hxint>(static_cast<hxint>(len / edge + 0.5), lat.inter));
    }
    if (count % 2 != 0) {
      f.known = false;
      return f;
    }
  }
  if (f.k < 3) {
    f.k = 0;
    return f;
  }
  Vec3 centre, area;
  for (std::size_t j = 0; j < f.k; ++j) centre = centre + f.x[j];
  centre = (1.0 / static_cast<double>(f.k)) * centre;
  for (std::size_t j = 0; j < f.k; ++j) area = area + cross(f.x[j] - centre, f.x[(j + 1) % f.k] - centre);
  // A face that turns against the lattice's cells lies folded over the
  // faces beside it.
  const double turn = dot(area, f.nrm);
  f.folded = handed != 0.0 && !(turn * handed > 0.0);
  turned = handed != 0.0 ? handed < 0.0 : turn < 0.0;
  if (turned) {
    std::reverse(f.x.begin(), f.x.begin() + static_cast<std::ptrdiff_t>(f.k));
    std::reverse(f.c.begin(), f.c.begin() + static_cast<std::ptrdiff_t>(f.k));
  }
  return f;
}

// The faces of a cell, whose corners are the nodes of (r, q), (r, q + 1),
// (r + 1, q + 1) and (r + 1, q): one, or two triangles either side of a
// diagonal from (r, q + 1) to (r + 1, q).
std::size_t Mend::cellfaces(std::int64_t key, std::array<Face, 2>& out) const {
  const hxint r = keyrow(key), q = keycol(key);
  const hxint a = cell(r, q), b = cell(r, q + 1), c = cell(r + 1, q + 1), d = cell(r + 1, q);
  // A diagonal ends at an interior node and at another or at the
  // diagonal's own crossing; a cell without one is a single face.
  const auto holdsdiag = [&](hxint from, hxint to) {
    return to >= 0 && lat.nodes[at(to)].hasrow && lat.nodes[at(to)].diagof == from;
  };
  const bool diagonal = grid.diagonals && ((inside(b) && inside(d)) || (inside(b) && !inside(d) && holdsdiag(b, d)) ||
                                           (inside(d) && !inside(b) && holdsdiag(d, b)));
  if (!diagonal) {
    const std::array<hxint, 4> ids{a, b, c, d};
    const std::array<int, 4> kinds{0, 1, 0, 1};
    out[0] = polyface(ids, kinds);
    out[1] = Face{};
    return 1;
  }
  const std::array<hxint, 3> t1{a, b, d}, t2{b, c, d};
  const std::array<int, 3> k1{0, 2, 1}, k2{1, 0, 2};
  out[0] = polyface(t1, k1);
  out[1] = polyface(t2, k2);
  return 2;
}

// Whether a point of the boundary lies inside the face (its corners in the
// plane of its area) with a piece of the region's outside that is no
// sliver: the triangle of the point and the side of the face nearest it
// (the chord between its crossings, where the boundary turns in between
// them) holds the bound. A point on a side or just over it, where the
// boundary bends a little on a curved surface, is no such piece. The
// points, in which.
bool Mend::coverspoint(const Face& f, std::vector<std::size_t>* which) const {
  if (f.k < 3 || buckets.empty()) return false;
  Vec3 lo = f.x[0], hi = f.x[0], centre, area;
  for (std::size_t j = 0; j < f.k; ++j) {
    const Vec3 v = f.x[j];
    lo = Vec3{std::fmin(lo.x, v.x), std::fmin(lo.y, v.y), std::fmin(lo.z, v.z)};
    hi = Vec3{std::fmax(hi.x, v.x), std::fmax(hi.y, v.y), std::fmax(hi.z, v.z)};
    centre = centre + v;
  }
  // A face far larger than an edge is no boundary cell's.
  if (!((hi.x - lo.x) + (hi.y - lo.y) + (hi.z - lo.z) <= 30.0 * edge)) return false;
  centre = (1.0 / static_cast<double>(f.k)) * centre;
  for (std::size_t j = 0; j < f.k; ++j) area = area + cross(f.x[j] - centre, f.x[(j + 1) % f.k] - centre);
  if (!(norm(area) > 0.0)) return false;
  const Vec3 n = unit(area);
  const Vec3 u = unit(f.x[0] - centre - dot(f.x[0] - centre, n) * n);
  if (!(norm(u) > 0.0)) return false;
  const Vec3 v = cross(n, u);
  double reach = 0.0;
  std::array<std::array<double, 2>, 5> q{};
  for (std::size_t j = 0; j < f.k; ++j) {
    q[j] = {dot(f.x[j] - centre, u), dot(f.x[j] - centre, v)};
    reach = std::fmax(reach, norm(f.x[j] - centre));
  }
  bool any = false;
  pointsnear(lo, hi, [&](std::size_t i) {
    if (any && which == nullptr) return;
    const Vec3 d = pts[i] - centre;
    if (!(std::fabs(dot(d, n)) <= reach)) return;
    const double bu = dot(d, u), bv = dot(d, v);
    bool in = false;
    for (std::size_t j = 0; j < f.k; ++j) {
      const auto& a = q[j];
      const auto& b = q[(j + 1) % f.k];
      if ((a[1] > bv) != (b[1] > bv) && bu < a[0] + (bv - a[1]) * (b[0] - a[0]) / (b[1] - a[1])) in = !in;
    }
    if (!in) return;
    std::size_t side = 0;
    double near = noface;
    for (std::size_t j = 0; j < f.k; ++j) {
      const Vec3 a = f.x[j], e = f.x[(j + 1) % f.k] - a;
      const double l2 = norm2(e);
      const double t = l2 > 0.0 ? std::clamp(dot(pts[i] - a, e) / l2, 0.0, 1.0) : 0.0;
      if (const double dist = norm(a + t * e - pts[i]); dist < near) {
        near = dist;
        side = j;
      }
    }
    const std::array<Vec3, 3> piece{f.x[side], pts[i], f.x[(side + 1) % f.k]};
    if (!(std::fabs(latshellquality(piece, f.nrm)) >= bound)) return;
    any = true;
    if (which != nullptr) which->push_back(i);
  });
  return any;
}

// The corners of the region that face f cuts off: those its chord passes
// (corners), of a face that can be told.
std::size_t Mend::cuts(const Face& f) const {
  if (!f.known || f.k < 3 || f.closed) return 0;
  std::size_t n = 0;
  corners(f.x[0], f.x[f.k - 1], [&](Vec3) { ++n; });
  return n;
}

double Mend::quality(const Face& f) const {
  if (!f.known) return std::numeric_limits<double>::quiet_NaN();
  if (f.k == 0) return noface;
  if (f.folded) return -1.0;
  // The shells as the part makes them.
  std::array<std::array<std::size_t, 4>, 2> shells;
  const std::size_t ns =
      shellsof(f, f.k == 5 ? latfiveear(std::span<const Vec3, 5>(f.x.data(), 5), f.nrm, bound) : 4, shells);
  double q = 1.0;
  for (std::size_t s = 0; s < ns; ++s) q = std::fmin(q, shellq(f, shells[s]));
  return coverspoint(f, nullptr) ? covered : q;
}

// An interior node that may move onto a crossing of its lines: not the
// centre, and with at most one interior neighbour along its row and one
// along its column, so that as a boundary point it keeps an edge of one or
// both, each of its two crossings' slots holding one (a boundary node
// makes no diagonal but to a diagonal's crossing: the cells of its
// diagonals become single faces).
bool Mend::movable(hxint id) const {
  const Latnode& n = lat.nodes[at(id)];
  if (n.status != 1 || (n.row == grid.centrerow && n.col == grid.centrecol)) return false;
  const int rows = (inside(cell(n.row, n.col - 1)) ? 1 : 0) + (inside(cell(n.row, n.col + 1)) ? 1 : 0);
  const int cols = (inside(cell(n.row - 1, n.col)) ? 1 : 0) + (inside(cell(n.row + 1, n.col)) ? 1 : 0);
  return rows <= 1 && cols <= 1 && rows + cols > 0;
}

void Mend::apply(const Join& j) {
  keep(j.node);
  Latnode& b = node(j.node);
  b.joined = true;
  if (j.kind == 0) {
    b.pt[rowcross] = b.pt[colcross] = j.p;
    return;
  }
  if (j.kind == 2) {
    if (latshared(b))
      b.pt[rowcross] = b.pt[colcross] = j.p;
    else
      b.pt[at(j.slot)] = j.p;
    return;
  }
  // The node holds the crossing as a boundary node, both its lines ending
  // there; the nodes beyond it hold their crossings of its lines no more,
  // but where the other side of such a node's line is inside as well.
  const hxint r = b.row, q = b.col;
  const auto drop = [&](hxint m, int kind, hxint far) {
    if (m < 0 || inside(m)) return;
    const Latnode& d = lat.nodes[at(m)];
    if (kind == 0 && d.hasrow && d.diagof < 0 && !inside(far)) {
      keep(m);
      node(m).hasrow = false;
    } else if (kind == 1 && d.hascol && !inside(far)) {
      keep(m);
      node(m).hascol = false;
    } else if (kind == 2 && d.hasrow && d.diagof == j.node) {
      keep(m);
      node(m).hasrow = false;
      node(m).diagof = -1;
    }
  };
  drop(cell(r, q - 1), 0, cell(r, q - 2));
  drop(cell(r, q + 1), 0, cell(r, q + 2));
  drop(cell(r - 1, q), 1, cell(r - 2, q));
  drop(cell(r + 1, q), 1, cell(r + 2, q));
  if (grid.diagonals) {
    drop(cell(r - 1, q + 1), 2, -1);
    drop(cell(r + 1, q - 1), 2, -1);
  }
  Latnode& n = node(j.node);
  n.status = -1;
  n.pt[rowcross] = n.pt[colcross] = j.p;
  n.hasrow = n.hascol = true;
  n.diagof = -1;
}

// The joins that may mend face f: where it covers points of the boundary,
// its nearest crossing moved onto each, where it is near; else, for each of its shells below
// the bound as it is first cut and as it is made, the join of the two
// corners of the shell's shortest side, the piece between them, where they
// are a boundary node's two crossings (made one point: either, or a point
// of the boundary within their distance of both) or a crossing and the
// interior node its line leaves (the node moved onto it, or onto a corner
// of the boundary in the box of the node and the crossings of its lines).
void Mend::candidates(const Face& f, std::vector<Join>& out) const {
  // A covered point is taken by the crossing nearest it where the move
  // turns the crossing's line by no more than the bound's angle: within its
  // share of the piece of the line from its node.
  std::vector<std::size_t> which;
  if (coverspoint(f, &which)) {
    for (const std::size_t i : which) {
      std::size_t j = f.k;
      for (std::size_t c = 0; c < f.k; ++c)
        if (f.c[c].slot != interior && (j == f.k || norm(pts[i] - f.x[c]) < norm(pts[i] - f.x[j]))) j = c;
      if (j == f.k) continue;
      const std::size_t nd = j == 0 ? 1 : f.k - 2;
      if (norm(pts[i] - f.x[j]) <= bound * norm(f.x[j] - f.x[nd])) out.push_back({2, f.c[j].node, f.c[j].slot, pts[i]});
    }
    return;
  }
  const std::size_t from = out.size();
  // The piece between corners i and j of the face.
  const auto piece = [&](std::size_t i, std::size_t j) {
    const Corner a = f.c[i], b = f.c[j];
    // A point of the boundary first: of joins that mend alike, the one
    // that keeps the boundary's corner is taken.
    if (a.slot != interior && b.slot != interior && a.node == b.node) {
      const Latnode& n = lat.nodes[at(a.node)];
      if (n.hasrow && n.diagof < 0 && n.hascol && !latshared(n)) {
        // Onto a corner of the boundary between them, or else either.
        const std::size_t before = out.size();
        corners(f.x[i], f.x[j], [&](Vec3 p) { out.push_back({0, a.node, interior, p}); });
        if (out.size() == before)
          for (const std::size_t k : {i, j})
            if (onboundary(f.x[k])) out.push_back({0, a.node, interior, f.x[k]});
      }
      return;
    }
    // A crossing and its node beside it.
    const std::size_t x = a.slot != interior ? i : j, nd = x == i ? j : i;
    const std::size_t beside = x == 0 ? 1 : x + 1 == f.k ? f.k - 2 : f.k;
    if (f.c[x].slot == interior || f.c[nd].slot != interior || nd != beside || !movable(f.c[nd].node)) return;
    // Onto a corner of the boundary between the crossing and another of the
    // node's lines, which the chords beside the node, moved, would cut off;
    // else onto the crossing.
    const hxint id = f.c[nd].node;
    const Latnode& n = lat.nodes[at(id)];
    for (const auto& [dr, dq] : {std::pair<hxint, hxint>{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
      Corner c;
      Vec3 y;
      if (const hxint o = cell(n.row + dr, n.col + dq); !inside(o) && crossing(id, o, dr == 0 ? 0 : 1, c, y))
        corners(f.x[x], y, [&](Vec3 p) { out.push_back({1, id, interior, p}); });
    }
    if (onboundary(f.x[x])) out.push_back({1, id, interior, f.x[x]});
  };
  std::array<std::array<std::size_t, 4>, 2> shells;
  for (const std::size_t e : {std::size_t{4}, f.k == 5 ? latfiveear(std::span<const Vec3, 5>(f.x.data(), 5), f.nrm,
                                                                    bound)
                                                       : std::size_t{4}}) {
    const std::size_t ns = shellsof(f, e, shells);
    for (std::size_t s = 0; s < ns; ++s) {
      if (!(shellq(f, shells[s]) < bound)) continue;
      const std::size_t m = shells[s][3] == shells[s][0] ? 3 : 4;
      std::size_t best = 0;
      for (std::size_t k = 1; k < m; ++k)
        if (norm(f.x[shells[s][(k + 1) % m]] - f.x[shells[s][k]]) <
            norm(f.x[shells[s][(best + 1) % m]] - f.x[shells[s][best]]))
          best = k;
      piece(shells[s][best], shells[s][(best + 1) % m]);
    }
  }
  // Each once.
  for (std::size_t k = from; k < out.size(); ++k)
    if (std::find(out.begin() + static_cast<std::ptrdiff_t>(from), out.begin() + static_cast<std::ptrdiff_t>(k),
                  out[k]) != out.begin() + static_cast<std::ptrdiff_t>(k))
      out.erase(out.begin() + static_cast<std::ptrdiff_t>(k--));
}

// The cells whose faces a join may change: the four about its node, and
// for a node moved onto its crossing those about its neighbours, whose
// crossings of its lines it drops.
std::vector<std::int64_t> Mend::cellsof(const Join& j) const {
  std::vector<std::int64_t> out;
  const Latnode& n = lat.nodes[at(j.node)];
  const auto about = [&](hxint r, hxint q) {
    for (const hxint dr : {-1, 0})
      for (const hxint dq : {-1, 0}) out.push_back(cellkey(r + dr, q + dq));
  };
  about(n.row, n.col);
  if (j.kind == 1)
    for (const auto& [dr, dq] : {std::pair<hxint, hxint>{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, -1}})
      about(n.row + dr, n.col + dq);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// The faces of a cell as the lattice holds them now, against those before
// the chain. A join beside a face that cannot be told, before or after it,
// is never taken.
void Mend::refresh(std::int64_t key) {
  Cellstate& s = cells.at(key);
  cellfaces(key, s.now);
  for (std::size_t i = 0; i < s.count; ++i) {
    const std::int64_t id = 2 * key + static_cast<std::int64_t>(i);
    if (std::isnan(s.is[i]) || std::isnan(s.was[i])) --lost;
    if (s.changed[i]) {
      if (!std::isnan(s.is[i])) nows.erase({s.is[i], id});
      if (!std::isnan(s.was[i])) wases.erase({s.was[i], id});
      cutmore -= static_cast<std::ptrdiff_t>(s.cutis[i]) - static_cast<std::ptrdiff_t>(s.cutwas[i]);
    }
    s.changed[i] = !sameface(s.before[i], s.now[i]);
    s.is[i] = quality(s.now[i]);
    if (std::isnan(s.is[i]) || std::isnan(s.was[i])) ++lost;
    if (!s.changed[i]) continue;
    s.cutis[i] = cuts(s.now[i]);
    cutmore += static_cast<std::ptrdiff_t>(s.cutis[i]) - static_cast<std::ptrdiff_t>(s.cutwas[i]);
    if (!std::isnan(s.is[i])) nows.insert({s.is[i], id});
    if (!std::isnan(s.was[i])) wases.insert({s.was[i], id});
  }
}

void Mend::push(const Join& j) {
  std::vector<std::int64_t> keys = cellsof(j);
  for (const std::int64_t k : keys)
    if (cells.find(k) == cells.end()) {
      Cellstate s;
      s.count = cellfaces(k, s.before);
      for (std::size_t i = 0; i < s.count; ++i) {
        s.was[i] = quality(s.before[i]);
        if (std::isnan(s.was[i])) ++lost;
        s.cutwas[i] = s.cutis[i] = cuts(s.before[i]);
      }
      s.now = s.before;
      s.is = s.was;
      cells.emplace(k, s);
    }
  saved.clear();
  apply(j);
  undos.push_back(std::move(saved));
  saved.clear();
  chain.push_back(j);
  for (const std::int64_t k : keys) refresh(k);
  chaincells.push_back(std::move(keys));
}

void Mend::pop() {
  const std::vector<Saved>& u = undos.back();
  for (auto it = u.rbegin(); it != u.rend(); ++it) lat.nodes[at(it->id)] = it->rec;
  undos.pop_back();
  chain.pop_back();
  const std::vector<std::int64_t> keys = std::move(chaincells.back());
  chaincells.pop_back();
  for (const std::int64_t k : keys) refresh(k);
}

void Mend::clear() {
  while (!chain.empty()) pop();
  cells.clear();
  nows.clear();
  wases.clear();
  lost = 0;
  cutmore = 0;
}

// From a first join, a chain: while the worst face it changes stays below
// the bound, the join that best mends that face is added, so that the nodes
// of a line beside a boundary that runs along it move onto it one after
// another, each one's move leaving the next cell a sliver, until the line
// leaves the boundary. The chain up to the join after which its faces are
// best, where that is better than before (best), or none; the lattice is
// left as it was.
std::vector<Mend::Join> Mend::explore(const Join& first, std::size_t most, double& best) {
  clear();
  std::vector<Join> out, next;
  push(first);
  for (;;) {
    // Chains whose faces hold the bound are alike: the first is taken.
    const Verdict v = verdict();
    if (better(v) && (out.empty() || std::fmin(v.now, bound) > best)) {
      best = std::fmin(v.now, bound);
      out = chain;
    }
    if (v.lost || v.now >= bound || chain.size() >= most) break;
    const Face* f = worst();
    if (f == nullptr) break;
    next.clear();
    candidates(*f, next);
    // A chain mends covered points by moving crossings onto them, or
    // slivers by joins of crossings, not both.
    std::erase_if(next, [&](const Join& n) {
      return (n.kind == 2) != (first.kind == 2) || std::find(chain.begin(), chain.end(), n) != chain.end();
    });
    std::size_t pick = next.size();
    double pickq = 0.0;
    for (std::size_t k = 0; k < next.size(); ++k) {
      push(next[k]);
      const Verdict w = verdict();
      pop();
      // A join that cuts off no more corners first, then the better faces.
      const double q = std::fmin(w.now, bound) - (w.cutmore > 0 ? 4.0 : 0.0);
      if (!w.lost && (pick == next.size() || q > pickq)) {
        pick = k;
        pickq = q;
      }
    }
    if (pick == next.size()) break;
    push(next[pick]);
  }
  clear();
  return out;
}

void Mend::readhand() {
  for (const auto& [dr, dq] : {std::pair<hxint, hxint>{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
    const hxint o = cell(grid.centrerow, grid.centrecol), b = cell(grid.centrerow, grid.centrecol + dq),
                d = cell(grid.centrerow + dr, grid.centrecol);
    if (!inside(o) || !inside(b) || !inside(d)) continue;
    const Latnode& n = lat.nodes[at(o)];
    // From (r, q) to (r, q + 1), then on to (r + 1, q): a step back along
    // either turns the other way.
    const double t = dot(cross(lat.nodes[at(b)].pt[interior] - n.pt[interior],
                               lat.nodes[at(d)].pt[interior] - n.pt[interior]),
                         n.normal) *
                     static_cast<double>(dr * dq);
    if (t != 0.0) {
      handed = t > 0.0 ? 1.0 : -1.0;
      return;
    }
  }
}

Latmended Mend::run() {
  readhand();
  Latmended result;
  std::vector<std::int64_t> queue;
  std::unordered_set<std::int64_t> queued;
  const auto enqueue = [&](std::int64_t k) {
    if (queued.insert(k).second) queue.push_back(k);
  };
  for (const Latnode& n : lat.nodes)
    if (n.status != 1 && (n.hasrow || n.hascol))
      for (const hxint dr : {-1, 0})
        for (const hxint dq : {-1, 0}) enqueue(cellkey(n.row + dr, n.col + dq));
  // A chain moves one node at least each join but the first few, and the
  // cells looked at again are those the chains change.
  const std::size_t most = queue.size() + 8;
  const std::size_t budget = 4 * queue.size() + 64;
  std::vector<Join> first;
  std::array<Face, 2> faces;
  for (std::size_t head = 0; head < queue.size() && head < budget; ++head) {
    const std::int64_t key = queue[head];
    queued.erase(key);
    first.clear();
    const std::size_t nf = cellfaces(key, faces);
    // A face mended: one whose shells, as they are made (a face of five
    // corners cut as latfiveear cuts it), fall below the bound; a face that
    // a better cut keeps sound is left as it is.
    for (std::size_t i = 0; i < nf; ++i)
      if (quality(faces[i]) < bound) candidates(faces[i], first);
    std::vector<Join> chosen;
    double best = 0.0;
    for (const Join& j : first) {
      double q = 0.0;
      std::vector<Join> c = explore(j, most, q);
      if (!c.empty() && (chosen.empty() || q > best)) {
        best = q;
        chosen = std::move(c);
      }
    }
    if (chosen.empty()) continue;
    for (const Join& j : chosen) push(j);
    std::vector<std::int64_t> changed;
    for (const auto& [k, s] : cells) changed.push_back(k);
    // The chain stays: its records are not undone.
    chain.clear();
    undos.clear();
    chaincells.clear();
    cells.clear();
    nows.clear();
    wases.clear();
    lost = 0;
    cutmore = 0;
    std::sort(changed.begin(), changed.end());
    for (const std::int64_t k : changed) enqueue(k);
    result.changed = true;
  }
  // The worst shell of the faces that can be told, about every node of the
  // boundary now.
  std::unordered_set<std::int64_t> seen;
  for (const Latnode& n : lat.nodes)
    if (n.status != 1)
      for (const hxint dr : {-1, 0})
        for (const hxint dq : {-1, 0})
          if (const std::int64_t k = cellkey(n.row + dr, n.col + dq); seen.insert(k).second) {
            const std::size_t nf = cellfaces(k, faces);
            for (std::size_t i = 0; i < nf; ++i)
              if (const double q = quality(faces[i]); !std::isnan(q) && q < noface)
                result.worst = std::fmin(result.worst, q);
          }
  return result;
}

}  // namespace

Latmended latmend(Lattice& lat, const Latgrid& grid, const std::vector<Vec3>& boundary, double edge, double bound) {
  Mend m(lat, grid, boundary, edge, bound);
  return m.run();
}

}  // namespace hx
