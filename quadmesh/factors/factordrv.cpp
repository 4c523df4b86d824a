// The factor driver of the quad mesher: see factordrv.h.
#include "quadmesh/factors/factordrv.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <unordered_map>
#include <vector>

#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "quadmesh/dual/dualrelax.h"
#include "quadmesh/factors/factout.h"
#include "quadmesh/factors/factpolys.h"
#include "quadmesh/factors/qmsmooth.h"
#include "quadmesh/factors/qmuntangle.h"
#include "quadmesh/network/edgesub.h"
#include "quadmesh/network/netdriver.h"
#include "quadmesh/network/netfactor.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmframe.h"
#include "quadmesh/qmwork.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The nodes of a mesh in cells of the matching tolerance, for the nearest
// node within it.
struct Nodegrid {
  double h = 1.0;
  std::unordered_map<std::uint64_t, std::vector<hxint>> cells;
  static std::uint64_t key(std::int64_t i, std::int64_t j, std::int64_t k) {
    const auto w = [](std::int64_t a) { return static_cast<std::uint64_t>(a) & 0x1fffffu; };
    return w(i) << 42 | w(j) << 21 | w(k);
  }
  std::int64_t cell(double c) const { return static_cast<std::int64_t>(std::floor(c / h)); }
  hxint nearest(const std::vector<Vec3>& p, Vec3 q, double tol) const {
    hxint best = -1;
    double bd = tol * tol;
    const std::int64_t i = cell(q.x), j = cell(q.y), k = cell(q.z);
    for (std::int64_t a = i - 1; a <= i + 1; ++a)
      for (std::int64_t b = j - 1; b <= j + 1; ++b)
        for (std::int64_t c = k - 1; c <= k + 1; ++c) {
          const auto it = cells.find(key(a, b, c));
          if (it == cells.end()) continue;
          for (const hxint n : it->second) {
            const double d = norm2(p[at(n)] - q);
            if (d <= bd) bd = d, best = n;
          }
        }
    return best;
  }
};

// The segments of the region's boundary that one side alone holds: the
// outline's (its closing one too but for an open outline, kind 1) and
// those of every later curve of kind 0, a hole; a later curve of another
// kind is held from both sides. Each is a side of one quad, and the other
// sides of the quads pair up, so no quad mesh has an odd count of them.
hxint onesidedsegments(const std::vector<Qmcurve>& curves) {
  hxint count = 0;
  for (std::size_t c = 0; c < curves.size(); ++c) {
    const hxint n = static_cast<hxint>(curves[c].pts.size());
    if (c == 0) count += curves[c].kind == 1 ? std::max<hxint>(n - 1, 0) : n;
    else if (curves[c].kind == 0) count += n;
  }
  return count;
}

// Whether the circuit f goes along one network edge twice, once on each of
// its sides: the edge is then a bridge of the network, to a hole or along
// a curve inside the region that the refinement left unsplit, and f bounds
// no disk. Every template lays its cells as in a disk, so the cells of the
// two sides are laid over each other along the whole edge: such a factor
// folds widely in every trial, and no smoothing parts the two sides.
bool walksbridge(const Netfactor& f) {
  std::vector<hxint> edges;
  for (const hxint e : f.edge)
    if (e >= 0) edges.push_back(e);
  std::sort(edges.begin(), edges.end());
  return std::adjacent_find(edges.begin(), edges.end()) != edges.end();
}

// The normals of s at the nodes of j, for the fold test.
std::vector<Vec3> nodenormals(const Qmpsurf& s, const Qmjoined& j) {
  std::vector<Vec3> normals(at(j.size()));
  for (hxint k = 0; k < j.size(); ++k) normals[at(k)] = qmnetproj(s, j.p[at(k)]);
  return normals;
}

// A quad of the mesh is sound when each corner turns the mesh's way about
// its node's normal (a sine below -1e-8 is folded, as the smoothing tells
// it) and more than leastsine its own way about the quad's own normal, the
// cross product of its diagonals: the plane a shell element is given. On a
// curved surface a quad whose nodes stand off the surface by a share of
// its width can be bent through 180 degrees in that plane while each of
// its corners turns right about the surface, and a straight corner is no
// corner of a quad. A sine is a corner's area over its sides' product, so
// the test is the same at any scale. It is 1e-4, not less: a deck prints
// some eight figures, and a corner whose sine is a few millionths can be
// written straight or reflex by the rounding alone.
constexpr double leastsine = 1e-4;

// A corner within half a degree of 180 is no corner of a quad either: the
// quad is a triangle with a node on a side, its element all but singular
// there. The sine of 0.51 degrees: the deck's figures turn a side of a
// hundredth of the region by some thousandths of a degree, and a corner
// kept just beyond half a degree (179.4999) was written at 179.5000.
constexpr double straightsine = 0.008901061644095576;

// The cosine of 45 degrees.
constexpr double facingcos = 0.7071067811865476;

// The squared distance of p from its foot on s.
double offsurface2(const Qmpsurf& s, Vec3 p) {
  Vec3 foot{}, m{};
  if (s.id >= 1) qmsrfprojnorm(p, s.id, foot, m);
  else foot = qmevalsrf(s, p, 0.0).p;
  return norm2(p - foot);
}

// The squared size of quad i of j: its longer diagonal's.
double quadsize2(const Qmjoined& j, std::size_t i) {
  const auto& q = j.quads[i];
  return std::max(norm2(j.p[at(q[2])] - j.p[at(q[0])]), norm2(j.p[at(q[3])] - j.p[at(q[1])]));
}

// Whether the nodes of quad i of j lie on s, each within a hundredth of the
// quad's size of its foot: a point given off the surface (an outline point
// the deck keeps where it was given) tilts its quads as far as it lies off.
bool onsurface(const Qmpsurf& s, const Qmjoined& j, std::size_t i) {
  const double size2 = quadsize2(j, i);
  for (const hxint v : j.quads[i])
    if (offsurface2(s, j.p[at(v)]) > 1e-4 * size2) return false;
  return true;
}

// The node of the quads of j that lies farthest off s beyond a hundredth
// of its quad's size (onsurface), and how far; -1 for none.
std::pair<hxint, double> farthestoff(const Qmpsurf& s, const Qmjoined& j, std::initializer_list<std::size_t> quads) {
  std::pair<hxint, double> far{-1, 0.0};
  double most = 0.0;
  for (const std::size_t i : quads) {
    const double size2 = quadsize2(j, i);
    for (const hxint v : j.quads[i])
      if (const double d2 = offsurface2(s, j.p[at(v)]); d2 > 1e-4 * size2 && d2 > most) {
        most = d2;
        far = {v, std::sqrt(d2)};
      }
  }
  return far;
}

// Whether s stands for a program surface whose normal is its own exactly
// at every point (a sphere, an ellipsoid, a cylinder, a cone, a torus), as
// a mesh surface's, averaged over its facets, is not beside a crease.
bool exactnormal(const Qmpsurf& s) {
  const hxint t = s.id >= 1 ? srftype(s.id) : 0;
  return t == stype::sphere || t == stype::ellipsoid || t == stype::cylinder || t == stype::cone || t == stype::torus;
}

// Whether corner k of quad i of j on s lies within half a degree of
// straight in the quad's own plane (own, of length lown), or beyond it
// (reflex, and so folded too), or within half a degree of straight about
// its node's surface normal n, as the shell laid on the surface has it: the
// sides of a corner that follows a curved surface bend with it, and in
// space the corner looks a degree or two short of straight. A quad whose
// plane turns from the normal by more than 45 degrees stands across the
// surface (standingquad), or the normal is not the surface's there (a
// node given off it, a mesh surface's crease): its corners are measured
// so only where the normal is the surface's own and its nodes lie on it.
// A quad that spans a sphere from pole to pole, beside an outline's side
// through it, stands on edge, and its corners about the normals are
// straight however it lies.
bool straightcorner(const Qmpsurf& s, const Qmjoined& j, std::size_t i, std::size_t k, Vec3 own, double lown,
                    Vec3 n) {
  const auto& q = j.quads[i];
  const Vec3& p = j.p[at(q[k])];
  const Vec3 a = j.p[at(q[(k + 1) % 4])] - p, b = j.p[at(q[(k + 3) % 4])] - p;
  if (!(dot(a, b) < 0.0)) return false;
  const Vec3 c = cross(a, b);
  const double l = std::sqrt(norm2(a) * norm2(b)), ln = std::sqrt(norm2(n));
  if (dot(c, own) <= straightsine * l * lown) return true;
  if (!(std::fabs(dot(c, n)) <= straightsine * l * ln) || !(ln > 0.0)) return false;
  return std::fabs(dot(own, n)) >= facingcos * lown * ln || (exactnormal(s) && onsurface(s, j, i));
}

Vec3 ownnormal(const Qmjoined& j, std::size_t i) {
  const auto& q = j.quads[i];
  return cross(j.p[at(q[2])] - j.p[at(q[0])], j.p[at(q[3])] - j.p[at(q[1])]);
}

// Whether quad i of j has a corner within half a degree of straight.
bool straightquad(const Qmpsurf& s, const Qmjoined& j, const std::vector<Vec3>& normals, std::size_t i) {
  const Vec3 own = ownnormal(j, i);
  const double lown = std::sqrt(norm2(own));
  for (std::size_t k = 0; k < 4; ++k)
    if (straightcorner(s, j, i, k, own, lown, normals[at(j.quads[i][k])])) return true;
  return false;
}

// How far a quad's own plane may turn from the surface beyond the turn of
// the surface's normals over its corners: 30 degrees, its area then some
// 15 percent above the area it covers on the surface. A quad laid on a
// surface turns with it; a needle along a curved surface narrower than the
// surface's rise over its length has its four nodes nearly on one line of
// the surface, and its plane, through that line's bend, stands across the
// surface: folded along a diagonal, one half on the surface and the other
// standing up, its corners sound about the normal and its area several
// times the strip it covers.
const double standcos = std::cos(30.0 * 3.14159265358979323846 / 180.0);

// Whether quad i of j, its nodes on s, stands across the surface: its own
// normal (turned the mesh's way, sense) turns from a corner's surface normal
// by more than standcos's angle beyond the largest turn between two of its
// corners' normals.
bool standingquad(const Qmpsurf& s, const Qmjoined& j, const std::vector<Vec3>& normals, double sense,
                  std::size_t i) {
  const auto& q = j.quads[i];
  const Vec3 own = ownnormal(j, i);
  const double lown = std::sqrt(norm2(own));
  if (!(lown > 0.0)) return false;
  std::array<Vec3, 4> n{};
  double least = 1.0;
  for (std::size_t k = 0; k < 4; ++k) {
    const Vec3& m = normals[at(q[k])];
    const double lm = std::sqrt(norm2(m));
    if (!(lm > 0.0)) return false;
    n[k] = (1.0 / lm) * m;
    least = std::min(least, sense * dot(own, n[k]) / lown);
  }
  if (least >= standcos) return false;
  double spread = 1.0;
  for (std::size_t a = 0; a < 4; ++a)
    for (std::size_t b = a + 1; b < 4; ++b) spread = std::min(spread, dot(n[a], n[b]));
  const double turn = std::acos(std::clamp(spread, -1.0, 1.0)) + std::acos(standcos);
  if (turn >= 3.14159265358979323846 || least >= std::cos(turn)) return false;
  return onsurface(s, j, i);
}

// Whether quad i of j is folded: a corner turned against the mesh or
// straight (within leastsine) or reflex in its own plane.
bool foldedquad(const Qmjoined& j, const std::vector<Vec3>& normals, double sense, std::size_t i) {
  const auto& q = j.quads[i];
  const Vec3 own = ownnormal(j, i);
  const double lown = std::sqrt(norm2(own));
  for (std::size_t k = 0; k < 4; ++k) {
    const Vec3& p = j.p[at(q[k])];
    const Vec3 a = j.p[at(q[(k + 1) % 4])] - p, b = j.p[at(q[(k + 3) % 4])] - p;
    const Vec3 c = cross(a, b);
    const double l = std::sqrt(norm2(a) * norm2(b));
    if (l > 0.0 && sense * dot(c, normals[at(q[k])]) < -1e-8 * l) return true;
    if (!(dot(c, own) > leastsine * l * lown)) return true;
  }
  return false;
}

bool bentquad(const Qmpsurf& s, const Qmjoined& j, const std::vector<Vec3>& normals, double sense, std::size_t i) {
  return foldedquad(j, normals, sense, i) || straightquad(s, j, normals, i) || standingquad(s, j, normals, sense, i);
}

// The first pair of quads of j (in the order of the first) beside each
// other across a side whose own planes face away from each other, and
// every quad of such a pair marked in over. Each quad may be sound about
// the normals at its own corners and the two still lie folded over their
// side, as two shells laid on the surface never do: a side of the outline
// that spans half a sphere is a chord through it, and the quads along it
// stand on edge. So do the quads at an outline point given off the
// surface by a share of their width (the deck keeps it where it was
// given): the normal at its foot measures no corner of a quad turned from
// it (straightcorner), but the planes of its quads, the shells' own, fold
// over their sides all the same, on any surface.
std::pair<hxint, hxint> foldedsides(const Qmjoined& j, std::vector<char>& over) {
  std::vector<hxint> start, inc;
  qmnodequads(j, start, inc);
  std::pair<hxint, hxint> first{-1, -1};
  for (std::size_t i = 0; i < j.quads.size(); ++i) {
    const auto& q = j.quads[i];
    const Vec3 own = ownnormal(j, i);
    for (std::size_t k = 0; k < 4; ++k) {
      const hxint a = q[k], b = q[(k + 1) % 4];
      for (hxint m = start[at(a)]; m < start[at(a) + 1]; ++m) {
        const auto o = at(inc[at(m)]);
        if (o <= i) continue;
        const auto& r = j.quads[o];
        if (std::find(r.begin(), r.end(), b) == r.end() || dot(own, ownnormal(j, o)) > 0.0) continue;
        over[i] = over[o] = 1;
        if (first.first < 0) first = {static_cast<hxint>(i), static_cast<hxint>(o)};
      }
    }
  }
  return first;
}

// The quads of j that are not sound, in order: those unsound alone, or
// where there are none, those folded over a side.
std::vector<hxint> bentquads(const Qmpsurf& s, const Qmjoined& j, const std::vector<Vec3>& normals) {
  const double sense = qmmeshsense(j, normals);
  std::vector<hxint> bent;
  for (std::size_t i = 0; i < j.quads.size(); ++i)
    if (bentquad(s, j, normals, sense, i)) bent.push_back(static_cast<hxint>(i));
  if (!bent.empty()) return bent;
  std::vector<char> over(j.quads.size(), 0);
  if (foldedsides(j, over).first < 0) return bent;
  for (std::size_t i = 0; i < j.quads.size(); ++i)
    if (over[i] != 0) bent.push_back(static_cast<hxint>(i));
  return bent;
}

// The quads about a held node x of j in their turn round it, as
// (quad, corner of x): the first one's side leaving x lies along the
// region's border, each next one begins at the side the one before ends
// at. Empty where x is no corner of the border (an inner node) or its
// quads do not make one such chain.
std::vector<std::pair<hxint, std::size_t>> cornerfan(const Qmjoined& j, const std::vector<hxint>& start,
                                                     const std::vector<hxint>& inc, hxint x) {
  std::vector<std::pair<hxint, std::size_t>> around;
  for (hxint m = start[at(x)]; m < start[at(x) + 1]; ++m) {
    const auto& q = j.quads[at(inc[at(m)])];
    for (std::size_t k = 0; k < 4; ++k)
      if (q[k] == x) around.emplace_back(inc[at(m)], k);
  }
  const auto leaving = [&](const std::pair<hxint, std::size_t>& c) { return j.quads[at(c.first)][(c.second + 1) % 4]; };
  const auto arriving = [&](const std::pair<hxint, std::size_t>& c) { return j.quads[at(c.first)][(c.second + 3) % 4]; };
  std::vector<std::pair<hxint, std::size_t>> fan;
  for (const auto& c : around) {
    bool after = false;
    for (const auto& o : around) after = after || arriving(o) == leaving(c);
    if (after) continue;
    if (!fan.empty()) return {};
    fan.push_back(c);
  }
  while (!fan.empty() && fan.size() < around.size()) {
    const hxint end = arriving(fan.back());
    std::size_t found = around.size();
    for (std::size_t i = 0; i < around.size(); ++i)
      if (leaving(around[i]) == end) found = i;
    if (found == around.size()) return {};
    fan.push_back(around[found]);
  }
  return fan;
}

// The free nodes of j that stand off the program surface put onto it, each
// where that leaves its quads as sound as they were. The smoothing lands
// only the nodes it moves, and a node of a factor's side whose every move
// it refuses keeps its place on the polygon surface, a chord's sag below
// the program surface.
void landnodes(const Qmpsurf& s, Qmjoined& j) {
  if (s.id < 1) return;
  std::vector<hxint> start, inc;
  qmnodequads(j, start, inc);
  const std::vector<Vec3> normals = nodenormals(s, j);
  const double sense = qmmeshsense(j, normals);
  const auto sound = [&](hxint x) {
    for (hxint k = start[at(x)]; k < start[at(x) + 1]; ++k)
      if (bentquad(s, j, normals, sense, at(inc[at(k)]))) return false;
    return true;
  };
  for (hxint x = 0; x < j.size(); ++x) {
    if (j.fixed[at(x)] != 0) continue;
    const Vec3 was = j.p[at(x)];
    Vec3 q{}, n = j.n[at(x)];
    qmsmoothland(s.id, was, q, n);
    if (!(norm2(q - was) > 0.0)) continue;
    const bool before = sound(x);
    j.p[at(x)] = q;
    if (before && !sound(x)) j.p[at(x)] = was;
    else j.n[at(x)] = n;
  }
}

// The passes of the finish for a mesh of q quads: they grow with its
// square root.
hxint smoothpasses(std::size_t q) { return 8 * static_cast<hxint>(std::sqrt(static_cast<double>(q))); }

// The most node visits that smoothing a mesh of q quads takes: its passes
// over its nodes, about as many as its quads.
double smoothcost(hxint q) {
  const auto n = static_cast<std::size_t>(std::max<hxint>(q, 0));
  return static_cast<double>(smoothpasses(n)) * static_cast<double>(n);
}

// j smoothed on s and the quads it leaves folded over untangled: the
// quads still folded. The smoothing takes at most limit passes where limit
// is positive (its tolerance that of its full count), and passes tells how
// many it took.
std::vector<hxint> smoothjoined(const Qmpsurf& s, Qmjoined& j, double scale, hxint limit, hxint& passes) {
  const hxint itmax = smoothpasses(j.quads.size());
  const std::uint64_t before = qmwork.smoothpasses;
  if (itmax > 0) qmsmooth(s.id, j, limit > 0 ? std::min(itmax, limit) : itmax, scale / static_cast<double>(itmax), 0);
  passes = static_cast<hxint>(qmwork.smoothpasses - before);
  landnodes(s, j);
  std::vector<Vec3> normals = nodenormals(s, j);
  if (itmax > 0 && !qmfoldedquads(j, normals).empty()) {
    (void)qmuntangle(s.id, j, normals, itmax, scale / static_cast<double>(itmax));
    normals = nodenormals(s, j);
  }
  // A corner the smoothing leaves straight (a node of the mesh on the line
  // of its two neighbours in one quad: the smoothing's measure of shape
  // barely sees it) is opened as the untangling opens its slivers: its
  // node moved to raise the worst corner it moves, or, a node held, the
  // quad's free nodes.
  std::vector<hxint> open;
  for (std::size_t i = 0; i < j.quads.size(); ++i) {
    const Vec3 own = ownnormal(j, i);
    const double lown = std::sqrt(norm2(own));
    for (std::size_t k = 0; k < 4; ++k) {
      if (!straightcorner(s, j, i, k, own, lown, normals[at(j.quads[i][k])])) continue;
      const hxint x = j.quads[i][k];
      if (j.fixed[at(x)] == 0) open.push_back(x);
      else open.insert(open.end(), j.quads[i].begin(), j.quads[i].end());
    }
  }
  if (!open.empty()) {
    qmliftnodes(s.id, j, normals, open);
    normals = nodenormals(s, j);
  }
  return bentquads(s, j, normals);
}


// The factors joined afresh, the corners of the border where their quads
// fold laid open (openfan), untangled and smoothed as the first round was
// (at most limit passes): whether that leaves no quad folded, the mesh
// then in j. The quads at the tip of a narrow notch can be laid by their
// factor along one of its sides, so that the tip's corner of more than
// 180 degrees is left to one of them; the smoothing of the joined mesh
// then pulls the others round the tip after it, and no smoothing or
// untangling of node by node turns them back.
bool openfolds(const Qmpsurf& s, std::deque<Qmfactormesh>& factors, const std::deque<Qmnetedge>& sides, double scale,
               hxint limit, Qmjoined& j) {
  Qmjoined k = qmjoinfactors(factors, sides);
  std::vector<Vec3> normals = nodenormals(s, k);
  const double sense = qmmeshsense(k, normals);
  std::vector<hxint> start, inc;
  qmnodequads(k, start, inc);
  bool opened = false;
  for (const hxint q : qmfoldedquads(k, normals))
    for (const hxint v : k.quads[at(q)])
      if (k.fixed[at(v)] != 0 && openfan(s, k, start, inc, normals, sense, v)) opened = true;
  if (!opened) return false;
  const hxint itmax = smoothpasses(k.quads.size());
  normals = nodenormals(s, k);
  if (qmuntangle(s.id, k, normals, itmax, scale / static_cast<double>(itmax)) != 0) return false;
  hxint passes = 0;
  if (!smoothjoined(s, k, scale, limit, passes).empty()) return false;
  j = std::move(k);
  return true;
}

// The polygons of the factors as they stand traced into polys, merged and
// checked: the faults (1 when a trace or the merge fails) and the factors
// whose trace fails or that hold a vertex of a polygon at fault, each once.
struct Polycheck {
  hxint faults = 0;
  std::vector<std::size_t> owners;
};

Polycheck tracepolys(Qmesh& polys, const std::deque<Qmfactormesh>& factors, const std::deque<Qmnetedge>& sides) {
  qmclearout(polys);
  Polycheck c;
  // The records of factor k are numbered from bfirst[k] + 1 and ifirst[k] + 1.
  std::vector<std::size_t> bfirst, ifirst;
  for (std::size_t k = 0; k < factors.size(); ++k) {
    bfirst.push_back(polys.bnodelist.size());
    ifirst.push_back(polys.inodelist.size());
    if (qmfactorpolys(polys, factors[k].f) != 0) c.owners.push_back(k);
  }
  if (!c.owners.empty()) {
    c.faults = 1;
    return c;
  }
  // The interface nodes the join adds belong to no factor.
  const std::size_t iend = polys.inodelist.size();
  std::vector<const Qmngon*> faulty;
  c.faults = qmjoinpolys(polys, sides, &faulty);
  std::vector<char> seen(factors.size(), 0);
  const auto own = [&](const std::vector<std::size_t>& first, std::size_t n) {
    const auto k = static_cast<std::size_t>(std::upper_bound(first.begin(), first.end(), n) - first.begin()) - 1;
    if (seen[k] == 0) seen[k] = 1, c.owners.push_back(k);
  };
  for (const Qmngon* g : faulty)
    for (const Qmdnode* v : g->vert) {
      if (v == nullptr || v->number < 1) continue;
      const auto n = static_cast<std::size_t>(v->number - 1);
      if (v->isb()) own(bfirst, n);
      else if (n < iend) own(ifirst, n);
    }
  return c;
}

// The messages of the stages silenced while a trial is checked: its faults
// are no faults of the mesh that is kept.
struct Quietcheck {
  hxint before = msgstate.msgquiet;
  Quietcheck() { setmsgquiet(1); }
  ~Quietcheck() { setmsgquiet(before); }
  Quietcheck(const Quietcheck&) = delete;
  Quietcheck& operator=(const Quietcheck&) = delete;
};

// The factors' polygons made to check before the mesh is smoothed: no
// smoothing mends a dual, and a mesh whose dual does not check is refused
// whatever its shape. While c has faults, each factor that holds one has
// its other trials built, cheapest first, each traced and checked only;
// the first that leaves fewer faults is kept. A factor is tried once (tried
// marks it), and one that keeps no trial is built again as it was. The
// faults left; polys holds the dual as checked last.
hxint mendpolys(Qmesh& polys, std::deque<Qmfactormesh>& factors, const std::vector<Qmfactorinput>& inputs,
                const Qmpsurf& s, const std::deque<Qmnetedge>& sides, std::vector<char>& tried, Polycheck c) {
  bool better = true;
  while (c.faults != 0 && better) {
    better = false;
    for (const std::size_t k : c.owners) {
      if (tried[k] != 0) continue;
      tried[k] = 1;
      Qmfactormesh& fm = factors[k];
      const std::vector<hxint> ranked = fm.f.ranked;
      const hxint first = fm.f.trial;
      for (const hxint t : ranked) {
        if (t == first) continue;
        if (fm.f.ok) qmnetrelease(fm.f);
        if (!qmbuildfactor(fm, static_cast<hxint>(k), inputs[k], s, t)) continue;
        Polycheck d;
        {
          const Quietcheck quiet;
          d = tracepolys(polys, factors, sides);
        }
        if (d.faults < c.faults) {
          c = std::move(d);
          better = true;
          break;
        }
      }
      if (better) {
        // The others stay its to try when its quads fold.
        fm.f.ranked = ranked;
        break;
      }
      if (fm.f.ok && fm.f.trial == first) continue;
      if (fm.f.ok) qmnetrelease(fm.f);
      if (!qmbuildfactor(fm, static_cast<hxint>(k), inputs[k], s, first)) return std::max<hxint>(c.faults, 1);
      fm.f.ranked = ranked;
    }
  }
  return c.faults;
}

}  // namespace

bool openfan(const Qmpsurf& s, Qmjoined& j, const std::vector<hxint>& start, const std::vector<hxint>& inc,
             const std::vector<Vec3>& normals, double sense, hxint x) {
  const auto fan = cornerfan(j, start, inc, x);
  if (fan.size() < 2) return false;
  const auto node = [&](std::size_t k, std::size_t by) { return j.quads[at(fan[k].first)][(fan[k].second + by) % 4]; };
  for (std::size_t k = 0; k < fan.size(); ++k)
    if ((k > 0 && j.fixed[at(node(k, 1))] != 0) || !onsurface(s, j, at(fan[k].first))) return false;
  const Vec3 p = j.p[at(x)];
  const double ln = std::sqrt(norm2(normals[at(x)]));
  if (!(ln > 0.0)) return false;
  const Vec3 n = (sense / ln) * normals[at(x)];
  const auto flat = [&](Vec3 d) { return d - dot(d, n) * n; };
  Vec3 t1 = flat(j.p[at(node(0, 1))] - p);
  const double l1 = std::sqrt(norm2(t1));
  if (!(l1 > 0.0)) return false;
  t1 = (1.0 / l1) * t1;
  const Vec3 t2 = cross(n, t1);
  constexpr double pi = 3.14159265358979323846;
  const auto turn = [&](hxint v) {
    const Vec3 d = flat(j.p[at(v)] - p);
    const double a = std::atan2(dot(d, t2), dot(d, t1));
    return a < 0.0 ? a + 2.0 * pi : a;
  };
  const double whole = turn(node(fan.size() - 1, 3));
  if (!(whole > pi)) return false;
  bool folded = false;
  double was = 0.0;
  for (std::size_t k = 0; k + 1 < fan.size(); ++k) {
    const double a = turn(node(k, 3));
    folded = folded || !(a > was) || !(a < whole) || a - was >= pi;
    was = a;
  }
  if (!folded && whole - was < pi) return false;
  const auto place = [&](hxint v, double a) {
    if (j.fixed[at(v)] != 0) return;
    const double r = std::sqrt(norm2(flat(j.p[at(v)] - p)));
    Vec3 q = p + (r * std::cos(a)) * t1 + (r * std::sin(a)) * t2, m = j.n[at(v)];
    if (s.id >= 1) {
      Vec3 landed{};
      qmsmoothland(s.id, q, landed, m);
      q = landed;
    }
    j.p[at(v)] = q, j.n[at(v)] = m;
  };
  const double step = whole / static_cast<double>(fan.size());
  for (std::size_t k = 0; k < fan.size(); ++k) {
    if (k > 0) place(node(k, 1), step * static_cast<double>(k));
    place(node(k, 2), step * (static_cast<double>(k) + 0.5));
  }
  return true;
}

bool qmbuildfactor(Qmfactormesh& fm, hxint index, const Qmfactorinput& in, const Qmpsurf& s, hxint only) {
  hxint parity = 0, nodeparity = 0;
  fm.nodes.clear();
  fm.f = qmdualdisp(index, in.pts, in.flags, s, parity, 0, in.edges, only);
  if (!fm.f.ok) {
    qmnetrelease(fm.f);
    return false;
  }
  qmdualnodes(fm.f.bnd, fm.nodes, parity, nodeparity);
  qmnodeproj(s, fm.f.bnd, nodeparity);
  for (Qmfnode& b : fm.f.bnd)
    if (b.mesh1 != nullptr) b.mesh1->n = qmnetproj(s, b.start);
  return true;
}

hxint qmsmoothalone(Qmfactormesh& fm, const Qmpsurf& s, double scale) {
  std::deque<Qmfactormesh> one;
  one.push_back(std::move(fm));
  std::vector<Qmmeshnode*> owners;
  Qmjoined j = qmjoinfactors(one, {}, &owners);
  const hxint itmax = smoothpasses(j.quads.size());
  if (itmax > 0) qmsmooth(s.id, j, itmax, scale / static_cast<double>(itmax), 0);
  for (hxint k = 0; k < j.size(); ++k)
    if (Qmmeshnode* mn = owners[at(k)]; mn != nullptr && j.fixed[at(k)] == 0) mn->p = j.p[at(k)], mn->n = j.n[at(k)];
  fm = std::move(one.front());
  return static_cast<hxint>(bentquads(s, j, nodenormals(s, j)).size());
}

bool qmrefold(std::deque<Qmfactormesh>& factors, hxint k, const Qmfactorinput& in, const Qmpsurf& s, double scale,
              double* budget) {
  Qmfactormesh& fm = factors[at(k)];
  const std::vector<hxint> ranked = fm.f.ranked;
  const hxint first = fm.f.trial;
  // Whether the budget holds the smoothing of the factor as built, which
  // it then pays for.
  const auto afford = [&] {
    if (budget == nullptr) return true;
    const double cost = smoothcost(fm.f.celltotal);
    if (cost > *budget) return false;
    *budget -= cost;
    return true;
  };
  if (!afford()) return false;
  hxint least = qmsmoothalone(fm, s, scale), best = first;
  // A factor sound when smoothed alone was still found folded in the
  // joined mesh: there its template is what folds, so the first other
  // template sound alone takes its place; with none, it stays, smoothed
  // alone afresh.
  const bool soundalone = least == 0;
  if (soundalone) least = 1;
  bool smoothed = true;
  for (const hxint t : ranked) {
    if (least == 0) break;
    if (t == first) continue;
    qmnetrelease(fm.f);
    if (!qmbuildfactor(fm, k, in, s, t)) continue;
    if (!afford()) {
      smoothed = false;
      break;
    }
    const hxint folds = qmsmoothalone(fm, s, scale);
    if (folds < least) least = folds, best = t;
  }
  if (soundalone && best == first) least = 0;
  if (fm.f.ok && fm.f.trial == best && smoothed) return least == 0;
  // The best is built again, as it was smoothed (where the budget holds
  // that: else the joined mesh's smoothing is its only one).
  if (fm.f.ok) qmnetrelease(fm.f);
  if (!qmbuildfactor(fm, k, in, s, best)) return false;
  if (afford()) (void)qmsmoothalone(fm, s, scale);
  return least == 0;
}

bool qmnumbernodes(const Qmjoined& j, const std::vector<Qmcurve>& curves, Qmmesh& mesh) {
  mesh = Qmmesh{};
  if (curves.empty()) return false;
  Vec3 lo{1e-18, 1e-18, 1e-18}, hi{-1e-18, -1e-18, -1e-18};
  for (const Vec3& p : j.p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  const double tol = 1e-5 * norm(hi - lo);
  Nodegrid g;
  // Cells no finer than the box allows keys for: 2^21 a side.
  g.h = std::max({tol, maxabs(hi - lo) / 1e6, 1e-300});
  for (hxint n = 0; n < j.size(); ++n) {
    const Vec3& p = j.p[at(n)];
    g.cells[Nodegrid::key(g.cell(p.x), g.cell(p.y), g.cell(p.z))].push_back(n);
  }
  std::vector<hxint> newnum(at(j.size()), -1);
  hxint next = 0;
  const Qmcurve& outline = curves[0];
  for (std::size_t k = 0; k < outline.pts.size(); ++k) {
    const hxint n = g.nearest(j.p, outline.pts[k], tol);
    if (n < 0 || newnum[at(n)] >= 0) return false;
    newnum[at(n)] = next++;
  }
  for (const auto& q : j.quads)
    for (const hxint v : q)
      if (newnum[at(v)] < 0) newnum[at(v)] = next++;
  mesh.nodes.resize(at(next));
  for (hxint n = 0; n < j.size(); ++n)
    if (newnum[at(n)] >= 0) mesh.nodes[at(newnum[at(n)])] = j.p[at(n)];
  mesh.quads.reserve(j.quads.size());
  for (const auto& q : j.quads)
    mesh.quads.push_back({newnum[at(q[0])] + 1, newnum[at(q[1])] + 1, newnum[at(q[2])] + 1, newnum[at(q[3])] + 1});
  for (std::size_t c = 1; c < curves.size(); ++c) {
    std::vector<hxint> nodes;
    for (const Vec3& p : curves[c].pts) {
      const hxint n = g.nearest(j.p, p, tol);
      if (n < 0 || newnum[at(n)] < 0) return false;
      nodes.push_back(newnum[at(n)] + 1);
    }
    mesh.holes.push_back(std::move(nodes));
  }
  return true;
}

hxint qmfactormesh(Qmregion& r, Qmnet& net, Qmmesh& mesh) {
  mesh = Qmmesh{};
  if (!r.hascurrent || r.curves.empty() || r.curves[0].pts.empty()) return qmgaveup;
  const Qmpsurf& s = r.current;
  // The parity is the curves' own: a region no mesh can fill is refused
  // before any network is laid.
  if (onesidedsegments(r.curves) % 2 != 0) return qmoddboundary;
  // The network walks every closed curve counter-clockwise in the disk
  // (it takes the later ones from their last point, so that they bound the
  // region from the other side): a curve given the other way round is
  // handed over turned. The numbering reads the curves as they were given.
  std::vector<Qmcurve> curves = r.curves;
  for (Qmcurve& c : curves) {
    if (c.kind == 1 || c.pts.size() < 3) continue;
    double area = 0.0, u0 = 0.0, v0 = 0.0;
    std::vector<double> u(c.pts.size()), v(c.pts.size());
    for (std::size_t k = 0; k < c.pts.size(); ++k) qmsrfproj(s, u[k], v[k], c.pts[k]);
    for (std::size_t k = 0; k < c.pts.size(); ++k) {
      const std::size_t l = (k + 1) % c.pts.size();
      area += (u[k] - u0) * (v[l] - v0) - (u[l] - u0) * (v[k] - v0);
    }
    if (area < 0.0) std::reverse(c.pts.begin(), c.pts.end());
  }
  qmtargetlen(net, s, curves[0]);
  net.netstatus = 0;
  // A template class asks for one more run on the network left.
  for (int run = 0; run < 2; ++run) {
    if (const hxint st = qmnetwork(net, s, curves); st != qmfilled) return st;
    if (net.netstatus >= 0) break;
    net.netstatus = netretry;
  }
  std::deque<Qmnetedge> sides(net.edges.size());
  std::deque<Qmfactormesh> factors;
  std::vector<Qmfactorinput> inputs;
  // The polygons of every factor, one list entry per factor meshed.
  Qmesh& polys = quadmesh::qmesh;
  // The number of the first factor that goes along a network edge on both
  // of its sides.
  hxint counter = 0, bridged = -1;
  for (hxint first = 1;; first = 0) {
    ++counter;
    const Netfactor nf = getnextfactor(net, first);
    const hxint n = nf.size();
    if (n == 0 && net.walk.broken) {
      putmsgtext("qmfactordrv: a circuit of the network does not close");
      return qmgaveup;
    }
    if (n == 0) break;
    if (n % 2 != 0) {
      char line[96];
      std::snprintf(line, sizeof line, " Error - factor %lld has an odd number of nodes.",
                    static_cast<long long>(counter));
      putmsgtext(line);
      continue;
    }
    std::vector<Vec3> pts(at(n));
    std::vector<Qmnetedge*> edges(at(n), nullptr);
    for (hxint k = 0; k < n; ++k) {
      pts[at(k)] = {nf.x[at(k)], nf.y[at(k)], nf.z[at(k)]};
      const hxint e = nf.edge[at(k)];
      if (e >= 0 && at(e) < sides.size()) edges[at(k)] = &sides[at(e)];
    }
    if (bridged < 0 && walksbridge(nf)) bridged = counter;
    Qmfactormesh& fm = factors.emplace_back();
    Qmfactorinput& in = inputs.emplace_back(Qmfactorinput{std::move(pts), nf.fz, std::move(edges)});
    if (!qmbuildfactor(fm, static_cast<hxint>(factors.size()) - 1, in, s, -1)) {
      factors.pop_back(), inputs.pop_back();
      continue;
    }
  }
  if (factors.empty()) {
    putmsgtext("qmfactordrv: no usable factor");
    return qmgaveup;
  }
  // The polygons merged across the shared sides and checked: a mesh whose
  // dual does not trace or check is no sound fill, whatever its quads.
  std::vector<char> polytried(factors.size(), 0);
  const auto checked = [&] {
    // The first trace is checked as the trials are, quietly: a fault that
    // a trial mends is none of the mesh kept, and one that none mends is
    // told below.
    Polycheck first;
    {
      const Quietcheck quiet;
      first = tracepolys(polys, factors, sides);
    }
    if (mendpolys(polys, factors, inputs, s, sides, polytried, std::move(first)) == 0) return true;
    putmsgtext("qmfactordrv: the polygons of the joined factors do not check");
    return false;
  };
  if (!checked()) return qmgaveup;
  // A factor that bounds no disk is given up before any smoothing: every
  // trial of it folds widely, each smoothed in vain to its cap.
  if (bridged >= 0) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "qmfactordrv: factor %lld goes along both sides of a network edge: a hole or a curve"
                  " the network did not split off",
                  static_cast<long long>(bridged));
    putmsgtext(line);
    return qmgaveup;
  }
  // The finish: the passes grow with the square root of the quads, the
  // tolerance is the length scale shared among them.
  Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
  for (const Vec3& p : r.curves[0].pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  const double scale = 1e-4 * norm(hi - lo);
  std::vector<char> refolded(factors.size(), 0);
  std::size_t before = 0;
  // The repair is bounded. Each round smooths the whole mesh and each trial
  // its factor alone: a round that leaves more quads folded than the one
  // before has made the mesh worse, and the repair ends there (a region of
  // 3,369 quads whose folds went from 128 to 185, 222 and 214 took 10 s
  // before it was refused); the trials of all rounds may take the visits
  // of the first round's smoothing (its passes over the mesh's quads), or
  // of a mesh of 1,000 quads where that is more, a trial that would pass
  // them not smoothed (some 50 trials of up to 1,588 quads beside a star
  // of 50 points took 11.5 s for a mesh of 1,185; the trials of a mesh of
  // 6,258 quads, each of up to 6,864, some 32 s after its first
  // smoothing's 6); and a later round's smoothing takes no more passes
  // than the first's. Counted at the passes' cap, the trials and a later
  // round that no fold lets settle took 7 and 4 times the first round (a
  // disc of 400 points, one pulled in to a spike: 97 s of processor time
  // before its refusal, where the disc meshes in 3).
  double budget = 0.0;
  bool budgeted = false;
  hxint firstpasses = 0;
  Qmjoined j;
  for (;;) {
    j = qmjoinfactors(factors, sides);
    // A mesh with a quad folded over is no fill of the region, however it
    // was numbered. The factors that hold quads still folded once the
    // smoothing's folds are untangled get their other templates tried,
    // each once; the whole is smoothed again when one of them comes out
    // sound.
    hxint passes = 0;
    const std::vector<hxint> folds = smoothjoined(s, j, scale, firstpasses, passes);
    if (folds.empty()) break;
    const hxint q = folds[0];
    const bool worse = before > 0 && folds.size() > before;
    before = folds.size();
    if (!budgeted) {
      firstpasses = std::max<hxint>(passes, 1);
      budget = std::max(static_cast<double>(passes) * static_cast<double>(j.quads.size()), smoothcost(1000));
      budgeted = true;
    }
    std::vector<char> folded(factors.size(), 0);
    for (const hxint k : folds) folded[at(j.quadfactor[at(k)])] = 1;
    bool mended = false, lost = false;
    for (std::size_t k = 0; k < factors.size() && !worse; ++k)
      if (folded[k] != 0 && refolded[k] == 0) {
        refolded[k] = 1;
        if (qmrefold(factors, static_cast<hxint>(k), inputs[k], s, scale, &budget)) mended = true;
        // A template built once is built again alike: no factor is lost,
        // or the mesh would have a hole.
        lost = lost || !factors[k].f.ok;
      }
    if (!mended || lost) {
      // A last resort: the corners of the border where the quads fold laid
      // open, where the factors as they stand still check.
      if (!lost) {
        bool sound = false;
        {
          const Quietcheck quiet;
          sound = tracepolys(polys, factors, sides).faults == 0;
        }
        if (sound && openfolds(s, factors, sides, scale, firstpasses, j)) break;
      }
      // The worst cause is named: a quad folded over, else one with a
      // straight corner, else one that stands across the surface, else two
      // folded over their side.
      const std::vector<Vec3> normals = nodenormals(s, j);
      const double sense = qmmeshsense(j, normals);
      const auto first = [&](auto&& bad) {
        for (const hxint k : folds)
          if (bad(at(k))) return k;
        return hxint{-1};
      };
      char line[128];
      hxint named = first([&](std::size_t i) { return foldedquad(j, normals, sense, i); });
      const char* cause = "qmfactordrv: quadrilateral %lld is folded";
      if (named < 0) {
        named = first([&](std::size_t i) { return straightquad(s, j, normals, i); });
        cause = "qmfactordrv: quadrilateral %lld has a corner of 180 degrees";
      }
      if (named < 0) {
        named = first([&](std::size_t i) { return standingquad(s, j, normals, sense, i); });
        cause = "qmfactordrv: quadrilateral %lld stands across the surface";
      }
      std::vector<char> over(j.quads.size(), 0);
      if (const auto [a, b] = named < 0 ? foldedsides(j, over) : std::pair<hxint, hxint>{-1, -1}; a >= 0) {
        char text[320];
        std::snprintf(text, sizeof text, "qmfactordrv: quadrilaterals %lld and %lld fold over at their common side",
                      static_cast<long long>(a + 1), static_cast<long long>(b + 1));
        std::string said = text;
        // A node of theirs given off the surface tilts them so: it is
        // named, where the user can move it.
        const auto [node, off] = farthestoff(s, j, {at(a), at(b)});
        if (node >= 0) {
          const Vec3 w = r.frame.world(j.p[at(node)]);
          std::snprintf(text, sizeof text, ", beside the point %.6g, %.6g, %.6g of the region's curves, %.3g off its surface",
                        w.x, w.y, w.z, r.frame.scale * off);
          said += text;
        }
        putmsgtext(said);
        return qmgaveup;
      }
      if (named < 0) named = q;
      std::snprintf(line, sizeof line, cause, static_cast<long long>(named + 1));
      putmsgtext(line);
      return qmgaveup;
    }
    // The polygons traced again from the factors as they now stand.
    if (!checked()) return qmgaveup;
  }
  if (!qmnumbernodes(j, r.curves, mesh)) {
    mesh = Qmmesh{};
    putmsgtext("qmfactordrv: a point of the region's curves is no node of the mesh");
    return qmgaveup;
  }
  return qmfilled;
}

void qmgetnextnote() {
  putmsgtext("");
  putmsgtext("Invoke getnextfactor.");
}

}  // namespace hx
