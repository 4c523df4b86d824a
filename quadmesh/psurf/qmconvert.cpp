// The program's surfaces as polygon surfaces: see qmconvert.h.
#include "quadmesh/psurf/qmconvert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/textfmt.h"
#include "geometry/facets/meshlists.h"
#include "input/message.h"
#include "quadmesh/cut/extract.h"
#include "quadmesh/psurf/qmmerge.h"
#include "quadmesh/psurf/qmtopo.h"
#include "quadmesh/stitch/bndserv.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

void refused(hxint id, const char* why) {
  putmsgtext(" warning - surface " + fmti(id, 8) + " " + why + ": it gives the quad mesher no polygons");
}

// The grid boundary walk of the sign (-1: along the first row first), from
// (0, 0) once round: point indices i + ni j.
std::vector<hxint> gridwalk(hxint ni, hxint nj, hxint sign) {
  std::vector<hxint> w;
  const auto p = [&](hxint i, hxint j) { w.push_back(i + ni * j); };
  if (sign == -1) {
    for (hxint i = 0; i <= ni - 2; ++i) p(i, 0);
    for (hxint j = 0; j <= nj - 2; ++j) p(ni - 1, j);
    for (hxint i = ni - 1; i >= 1; --i) p(i, nj - 1);
    for (hxint j = nj - 1; j >= 1; --j) p(0, j);
  } else {
    for (hxint j = 0; j <= nj - 2; ++j) p(0, j);
    for (hxint i = 0; i <= ni - 2; ++i) p(i, nj - 1);
    for (hxint j = nj - 1; j >= 1; --j) p(ni - 1, j);
    for (hxint i = ni - 1; i >= 1; --i) p(i, 0);
  }
  return w;
}

void pushfront(Qmpsurflist& list, Qmpsurf&& s) { list.insert(list.begin(), std::move(s)); }

void countelems(Qmpsurf& s) {
  s.ntri = static_cast<hxint>(s.tri.size()) / 3;
  s.nquad = static_cast<hxint>(s.quad.size()) / 4;
}

// A net that closes on itself: the two sides of a seam one node, not a
// boundary the cut cannot cross; the boundary loop then walked from node
// 0 (the net's first point) along its elements' boundary edges, the first
// loop met when the net has more than one (a band's two rims). A net whose
// coordinates pass 2^10 is merged scaled by the power of two (exact) that
// brings them below 2, tol with them: far out in space (a sphere of radius
// 1e34, beyond the magnitude that the merge takes for no point at all) it
// merges as its copy at unit size does.
void mergeseams(Qmpsurf& s, double tol) {
  std::vector<hxint> map;
  double cmax = 0.0;
  for (hxint k = 0; k < s.nnode; ++k) cmax = std::max(cmax, maxabs(s.pos(k)));
  hxint nm = 0;
  if (cmax > 0x1p10 && std::isfinite(cmax)) {
    const int e = -std::ilogb(cmax);
    std::vector<double> x(s.x.size()), y(s.y.size()), z(s.z.size());
    for (std::size_t k = 0; k < x.size(); ++k)
      x[k] = std::ldexp(s.x[k], e), y[k] = std::ldexp(s.y[k], e), z[k] = std::ldexp(s.z[k], e);
    nm = qmmergenodes(x.data(), y.data(), z.data(), map, s.nnode, std::ldexp(tol, e));
  } else {
    nm = qmmergenodes(s.x.data(), s.y.data(), s.z.data(), map, s.nnode, tol);
  }
  if (nm == s.nnode) return;
  Qmpsurf t;
  t.id = s.id;
  t.nnode = nm;
  const auto collapse = [&](std::vector<hxint> c) {
    for (hxint& v : c) v = map[at(v)];
    std::vector<hxint> w;
    for (const hxint v : c)
      if (w.empty() || w.back() != v) w.push_back(v);
    while (w.size() > 1 && w.back() == w.front()) w.pop_back();
    for (std::size_t a = 0; a < w.size(); ++a)
      for (std::size_t b = a + 1; b < w.size(); ++b)
        if (w[a] == w[b]) return;
    if (w.size() == 3) t.tri.insert(t.tri.end(), w.begin(), w.end());
    if (w.size() == 4) t.quad.insert(t.quad.end(), w.begin(), w.end());
  };
  for (hxint e = 0; e < s.nelem(); ++e) {
    const auto c = s.corners(e);
    collapse(std::vector<hxint>(c.begin(), c.end()));
  }
  countelems(t);
  qmnodeelems(t);
  // The boundary edge leaving node 0 in its element's direction, else the
  // first boundary edge of the record.
  hxint a = -1, b = -1;
  for (const hxint e : t.elems(0)) {
    const auto c = t.corners(e);
    for (std::size_t k = 0; k < c.size() && a < 0; ++k)
      if (c[k] == 0 && qmfindpair(t, e, 0, c[(k + 1) % c.size()]) < 0) a = 0, b = c[(k + 1) % c.size()];
  }
  if (a < 0) qmbndfirst(t, a, b);
  std::vector<hxint> loop;
  if (a >= 0) {
    loop.push_back(a);
    std::vector<char> on(at(nm), 0);
    on[at(a)] = 1;
    for (hxint prev = a, cur = b; cur != a && cur >= 0 && on[at(cur)] == 0;) {
      loop.push_back(cur);
      on[at(cur)] = 1;
      const hxint next = qmbndnext(t, prev, cur);
      prev = cur, cur = next;
    }
  }
  std::vector<hxint> fin(at(nm), -1);
  hxint next = 0;
  for (const hxint v : loop) fin[at(v)] = next++;
  t.nbnd = next;
  for (hxint v = 0; v < nm; ++v)
    if (fin[at(v)] < 0) fin[at(v)] = next++;
  t.x.assign(at(nm), 0.0), t.y.assign(at(nm), 0.0), t.z.assign(at(nm), 0.0);
  for (hxint v = s.nnode - 1; v >= 0; --v) t.setpos(fin[at(map[at(v)])], s.pos(v));
  for (hxint& v : t.tri) v = fin[at(v)];
  for (hxint& v : t.quad) v = fin[at(v)];
  qmnodeelems(t);
  s = std::move(t);
}


// The boundary edges of s as its elements run them: edge a -> b of an
// element that no other element holds either way.
std::vector<std::array<hxint, 2>> boundaryedges(const Qmpsurf& s) {
  std::vector<std::array<hxint, 2>> out;
  for (hxint e = 0; e < s.nelem(); ++e) {
    const auto c = s.corners(e);
    for (std::size_t k = 0; k < c.size(); ++k) {
      const hxint a = c[k], b = c[(k + 1) % c.size()];
      if (qmfindpair(s, e, a, b) < 0) out.push_back({a, b});
    }
  }
  return out;
}

// The nodes of s that lie inside a boundary edge of another element (a
// facet net whose two grids meet with unequal seam nodes): each such
// element is replaced by triangles fanned about its centre, a new node,
// through the nodes on its edges, so that every edge is held on both of
// its sides. True when an element was replaced.
bool mendjunctions(Qmpsurf& s) {
  const std::vector<std::array<hxint, 2>> edges = boundaryedges(s);
  if (edges.empty()) return false;
  std::vector<hxint> bnodes;
  double mean = 0.0;
  for (const auto& [a, b] : edges) {
    bnodes.push_back(a), bnodes.push_back(b);
    mean += norm(s.pos(b) - s.pos(a));
  }
  std::sort(bnodes.begin(), bnodes.end());
  bnodes.erase(std::unique(bnodes.begin(), bnodes.end()), bnodes.end());
  mean /= static_cast<double>(edges.size());
  if (!(mean > 0.0)) return false;
  // The boundary nodes in cells of the mean boundary edge.
  std::unordered_map<std::uint64_t, std::vector<hxint>> cells;
  const auto cellof = [&](double c) { return static_cast<std::int64_t>(std::floor(c / mean)); };
  const auto key = [](std::int64_t i, std::int64_t j, std::int64_t k) {
    const auto w = [](std::int64_t a) { return static_cast<std::uint64_t>(a) & 0x1fffffu; };
    return w(i) << 42 | w(j) << 21 | w(k);
  };
  for (const hxint v : bnodes) {
    const Vec3 p = s.pos(v);
    cells[key(cellof(p.x), cellof(p.y), cellof(p.z))].push_back(v);
  }
  // The nodes on each element's edges, by their place along the edge.
  std::map<hxint, std::vector<std::vector<std::pair<double, hxint>>>> on;
  for (hxint e = 0; e < s.nelem(); ++e) {
    const auto c = s.corners(e);
    for (std::size_t k = 0; k < c.size(); ++k) {
      const hxint a = c[k], b = c[(k + 1) % c.size()];
      if (qmfindpair(s, e, a, b) >= 0) continue;
      const Vec3 A = s.pos(a), D = s.pos(b) - A;
      const double l2 = norm2(D);
      if (!(l2 > 0.0)) continue;
      const Vec3 lo{std::min(A.x, A.x + D.x), std::min(A.y, A.y + D.y), std::min(A.z, A.z + D.z)};
      const Vec3 hi{std::max(A.x, A.x + D.x), std::max(A.y, A.y + D.y), std::max(A.z, A.z + D.z)};
      for (std::int64_t i = cellof(lo.x) - 1; i <= cellof(hi.x) + 1; ++i)
        for (std::int64_t j = cellof(lo.y) - 1; j <= cellof(hi.y) + 1; ++j)
          for (std::int64_t q = cellof(lo.z) - 1; q <= cellof(hi.z) + 1; ++q) {
            const auto it = cells.find(key(i, j, q));
            if (it == cells.end()) continue;
            for (const hxint v : it->second) {
              if (v == a || v == b) continue;
              const Vec3 w = s.pos(v) - A;
              const double t = dot(w, D) / l2;
              if (!(t > 1e-6 && t < 1.0 - 1e-6) || norm2(w - t * D) > 1e-10 * l2) continue;
              auto& sides = on[e];
              sides.resize(c.size());
              sides[k].push_back({t, v});
            }
          }
    }
  }
  if (on.empty()) return false;
  std::vector<hxint> tri, quad;
  for (hxint e = 0; e < s.nelem(); ++e) {
    const auto c = s.corners(e);
    const auto it = on.find(e);
    if (it == on.end()) {
      (c.size() == 3 ? tri : quad).insert((c.size() == 3 ? tri : quad).end(), c.begin(), c.end());
      continue;
    }
    std::vector<hxint> ring;
    Vec3 g{};
    for (std::size_t k = 0; k < c.size(); ++k) {
      ring.push_back(c[k]);
      g = g + s.pos(c[k]);
      auto& side = it->second[k];
      std::sort(side.begin(), side.end());
      for (const auto& [t, v] : side)
        if (ring.back() != v) ring.push_back(v);
    }
    g = (1.0 / static_cast<double>(c.size())) * g;
    const hxint centre = s.nnode++;
    s.x.push_back(g.x), s.y.push_back(g.y), s.z.push_back(g.z);
    for (std::size_t k = 0; k < ring.size(); ++k) tri.insert(tri.end(), {ring[k], ring[(k + 1) % ring.size()], centre});
  }
  s.tri = std::move(tri), s.quad = std::move(quad);
  countelems(s);
  qmnodeelems(s);
  return true;
}

// The elements of s in their components (through the edges they share),
// each a surface of its own numbered with its boundary loop first, the
// loop walked the way its elements run it; a component whose boundary is
// not one loop is left out.
std::vector<Qmpsurf> components(const Qmpsurf& s) {
  const hxint ne = s.nelem();
  std::vector<hxint> root(at(ne));
  for (hxint e = 0; e < ne; ++e) root[at(e)] = e;
  const auto find = [&](hxint e) {
    while (root[at(e)] != e) e = root[at(e)] = root[at(root[at(e)])];
    return e;
  };
  for (hxint e = 0; e < ne; ++e) {
    const auto c = s.corners(e);
    for (std::size_t k = 0; k < c.size(); ++k) {
      const hxint f = qmfindpair(s, e, c[k], c[(k + 1) % c.size()]);
      if (f >= 0) root[at(find(e))] = find(f);
    }
  }
  std::map<hxint, std::vector<hxint>> groups;
  for (hxint e = 0; e < ne; ++e) groups[find(e)].push_back(e);
  std::vector<Qmpsurf> out;
  for (const auto& [r, elems] : groups) {
    Qmpsurf t;
    t.id = s.id;
    std::vector<hxint> map(at(s.nnode), -1), old;
    const auto take = [&](hxint v) {
      if (map[at(v)] < 0) map[at(v)] = static_cast<hxint>(old.size()), old.push_back(v);
      return map[at(v)];
    };
    for (const hxint e : elems) {
      const auto c = s.corners(e);
      for (const hxint v : c) (c.size() == 3 ? t.tri : t.quad).push_back(take(v));
    }
    t.nnode = static_cast<hxint>(old.size());
    for (const hxint v : old) t.x.push_back(s.x[at(v)]), t.y.push_back(s.y[at(v)]), t.z.push_back(s.z[at(v)]);
    countelems(t);
    qmnodeelems(t);
    // One loop: every boundary node leaves by one boundary edge, and the
    // walk from the first comes back to it through them all.
    const std::vector<std::array<hxint, 2>> edges = boundaryedges(t);
    std::vector<hxint> succ(at(t.nnode), -1);
    bool simple = true;
    for (const auto& [a, b] : edges) {
      simple = simple && succ[at(a)] < 0;
      succ[at(a)] = b;
    }
    std::vector<hxint> loop;
    if (simple && !edges.empty()) {
      for (hxint v = edges[0][0]; loop.size() <= edges.size(); v = succ[at(v)]) {
        loop.push_back(v);
        if (succ[at(v)] < 0 || succ[at(v)] == edges[0][0]) break;
      }
      simple = loop.size() == edges.size() && succ[at(loop.back())] == edges[0][0];
    }
    if (!simple) continue;
    std::vector<hxint> fin(at(t.nnode), -1);
    hxint next = 0;
    for (const hxint v : loop) fin[at(v)] = next++;
    t.nbnd = next;
    for (hxint v = 0; v < t.nnode; ++v)
      if (fin[at(v)] < 0) fin[at(v)] = next++;
    Qmpsurf u = t;
    for (hxint v = 0; v < t.nnode; ++v) u.setpos(fin[at(v)], t.pos(v));
    for (hxint& v : u.tri) v = fin[at(v)];
    for (hxint& v : u.quad) v = fin[at(v)];
    qmnodeelems(u);
    out.push_back(std::move(u));
  }
  return out;
}

// Whether the boundary loop s holds (its first nbnd nodes) is the one its
// elements have: as many boundary edges as loop nodes, each between
// neighbours of the loop.
bool loopholds(const Qmpsurf& s) {
  const std::vector<std::array<hxint, 2>> edges = boundaryedges(s);
  if (static_cast<hxint>(edges.size()) != s.nbnd) return false;
  for (const auto& [a, b] : edges) {
    if (a >= s.nbnd || b >= s.nbnd) return false;
    const hxint d = (b - a + s.nbnd) % s.nbnd;
    if (d != 1 && d != s.nbnd - 1) return false;
  }
  return true;
}

}  // namespace

bool qmchainsegments(std::span<const hxint> segments, std::vector<hxint>& chain) {
  chain.clear();
  struct Seg {
    std::size_t first, len;
  };
  std::vector<Seg> seg;
  for (std::size_t p = 0; p < segments.size();) {
    const hxint l = segments[p];
    if (l <= 0 || p + 1 + at(l) > segments.size()) break;
    seg.push_back({p + 1, at(l)});
    p += 1 + at(l);
  }
  if (seg.empty()) return false;
  const auto first = [&](std::size_t k) { return segments[seg[k].first]; };
  const auto last = [&](std::size_t k) { return segments[seg[k].first + seg[k].len - 1]; };
  const hxint start = first(0);
  std::vector<hxint> taken;
  std::size_t cur = 0;
  hxint e = start;
  for (std::size_t step = 0; step <= seg.size(); ++step) {
    const Seg& s = seg[cur];
    if (e == first(cur)) {
      for (std::size_t q = 0; q + 1 < s.len; ++q) chain.push_back(segments[s.first + q]);
      e = last(cur);
    } else {
      for (std::size_t q = s.len - 1; q >= 1; --q) chain.push_back(segments[s.first + q]);
      e = first(cur);
    }
    if (e == start) break;
    std::size_t nxt = seg.size();
    for (std::size_t k = 0; k < seg.size() && nxt == seg.size(); ++k)
      if (k != cur && (first(k) == e || last(k) == e)) nxt = k;
    if (nxt == seg.size() || nxt == 0) return false;
    cur = nxt;
    if (step == seg.size()) return false;
  }
  if (e != start) return false;
  taken = chain;
  std::sort(taken.begin(), taken.end());
  return std::adjacent_find(taken.begin(), taken.end()) == taken.end();
}

bool qmnetpsurf(Qmpsurflist& list, hxint id, const double* x, const double* y, const double* z, hxint ni,
                hxint nj, hxint orient, double tol) {
  if (ni < 2 || nj < 2) return false;
  // The walk of the word +1 runs along the first row first: sign -1.
  const hxint sign = orient < 0 ? 1 : -1;
  std::vector<hxint> num;
  const hxint count = patchnumber(x, y, z, ni, nj, tol, sign, num);
  Qmpsurf s;
  s.id = id;
  s.nnode = count;
  std::vector<hxint> node(at(count + 1), -1);
  hxint next = 0;
  for (const hxint q : gridwalk(ni, nj, sign))
    if (node[at(num[at(q)])] < 0) node[at(num[at(q)])] = next++;
  s.nbnd = next;
  for (hxint k = 1; k <= count; ++k)
    if (node[at(k)] < 0) node[at(k)] = next++;
  s.x.assign(at(count), 0.0), s.y.assign(at(count), 0.0), s.z.assign(at(count), 0.0);
  for (hxint q = 0; q < ni * nj; ++q) {
    const hxint k = node[at(num[at(q)])];
    s.x[at(k)] = x[q], s.y[at(k)] = y[q], s.z[at(k)] = z[q];
  }
  const auto nd = [&](hxint i, hxint j) { return node[at(num[at(i + ni * j)])]; };
  for (hxint i = 0; i <= ni - 2; ++i)
    for (hxint j = 0; j <= nj - 2; ++j) {
      const hxint a = nd(i, j), b = nd(i + 1, j), c = nd(i + 1, j + 1), d = nd(i, j + 1);
      const hxint k = 1 + (b != a) + (c != a && c != b) + (d != a && d != b && d != c);
      if (k <= 2) continue;
      if (a == b || b == c || c == d || d == a) {
        hxint t[3] = {a, b, c};
        if (a == b)
          t[1] = c, t[2] = d;
        else if (b == c)
          t[2] = d;
        if (sign != -1) std::swap(t[1], t[2]);
        s.tri.insert(s.tri.end(), t, t + 3);
      } else if (sign == -1) {
        s.quad.insert(s.quad.end(), {a, b, c, d});
      } else {
        s.quad.insert(s.quad.end(), {a, d, c, b});
      }
    }
  countelems(s);
  qmnodeelems(s);
  mergeseams(s, tol);
  pushfront(list, std::move(s));
  return true;
}

bool qmfacetpsurf(Qmpsurflist& list, hxint id, const double* x, const double* y, const double* z, hxint npts,
                  const hxint* facets, hxint nfacets, std::span<const hxint> segments, hxint orient) {
  Qmpsurf s;
  s.id = id;
  s.nnode = std::max<hxint>(npts, 0);
  std::vector<hxint> node(at(s.nnode), -1);
  std::vector<hxint> chain;
  if (!segments.empty() && segments[0] > 0) {
    if (!qmchainsegments(segments, chain) ||
        std::any_of(chain.begin(), chain.end(), [&](hxint p) { return p < 1 || p > npts; })) {
      refused(id, "has a boundary that does not close");
      return false;
    }
  }
  hxint next = 0;
  for (const hxint p : chain) node[at(p - 1)] = next++;
  s.nbnd = next;
  for (hxint k = 0; k < s.nnode; ++k)
    if (node[at(k)] < 0) node[at(k)] = next++;
  s.x.assign(at(s.nnode), 0.0), s.y.assign(at(s.nnode), 0.0), s.z.assign(at(s.nnode), 0.0);
  for (hxint k = 0; k < s.nnode; ++k) {
    const hxint m = node[at(k)];
    s.x[at(m)] = x[k], s.y[at(m)] = y[k], s.z[at(m)] = z[k];
  }
  for (hxint f = 0; f < nfacets; ++f) {
    hxint c[4];
    bool inside = true;
    for (int k = 0; k < 4; ++k) {
      c[k] = facets[4 * f + k];
      inside = inside && c[k] >= 1 && c[k] <= npts;
      if (inside) c[k] = node[at(c[k] - 1)];
    }
    if (!inside) continue;
    // Repeated neighbours taken out: a facet of three distinct nodes is a
    // triangle, one of fewer is left out.
    hxint v[4];
    int m = 0;
    for (int k = 0; k < 4; ++k)
      if (m == 0 || c[k] != v[m - 1]) v[m++] = c[k];
    while (m > 1 && v[m - 1] == v[0]) --m;
    if (m < 3 || (m == 4 && (v[0] == v[2] || v[1] == v[3]))) continue;
    if (m == 3) {
      if (orient == 1)
        s.tri.insert(s.tri.end(), {v[0], v[1], v[2]});
      else
        s.tri.insert(s.tri.end(), {v[0], v[2], v[1]});
    } else if (orient == 1) {
      s.quad.insert(s.quad.end(), {v[0], v[1], v[2], v[3]});
    } else {
      s.quad.insert(s.quad.end(), {v[0], v[3], v[2], v[1]});
    }
  }
  countelems(s);
  if (s.nelem() == 0) {
    refused(id, "has no facet");
    return false;
  }
  qmnodeelems(s);
  // The boundary the program gives its facet surfaces is one loop of the
  // first piece it meets: where the facets meet with nodes inside each
  // other's edges, or lie apart in pieces, it is not the boundary their
  // elements have. The nodes inside edges are then taken into the
  // elements, and every piece bounded by one loop becomes a polygon
  // surface of its own, its boundary the loop its elements have.
  const bool mended = mendjunctions(s);
  if (!mended && (s.nbnd == 0 || loopholds(s))) {
    pushfront(list, std::move(s));
    return true;
  }
  std::vector<Qmpsurf> parts = components(s);
  if (parts.empty()) {
    refused(id, "has no piece bounded by one loop");
    return false;
  }
  for (Qmpsurf& p : parts) pushfront(list, std::move(p));
  return true;
}

bool qmtrimpsurf(Qmpsurflist& list, hxint id, const double* x, const double* y, const double* z, hxint npts,
                 hxint ni, hxint nj, const std::vector<char>& on, const std::vector<std::array<hxint, 3>>& tris,
                 std::span<const hxint> segments, hxint orient) {
  const hxint sign = orient < 0 ? 1 : -1;  // the cells' sense, as the nets'
  const double flatcos = qmset.flatcos;
  const auto P = [&](hxint q) { return Vec3{x[q], y[q], z[q]}; };
  // The kept cells, their corners E (i, j), F (i, j + 1), G (i + 1, j + 1)
  // and H (i + 1, j) as point indices.
  struct Cell {
    hxint e, f, g, h;
  };
  std::vector<Cell> cells;
  if (ni >= 2 && nj >= 2 && ni * nj <= npts && on.size() >= at((ni - 1) * (nj - 1)))
    for (hxint i = 0; i <= ni - 2; ++i)
      for (hxint j = 0; j <= nj - 2; ++j)
        if (on[at(i + (ni - 1) * j)] != 0) cells.push_back({i + ni * j, i + ni * (j + 1), i + 1 + ni * (j + 1), i + 1 + ni * j});
  std::vector<std::array<hxint, 3>> extra;
  for (const auto& t : tris)
    if (t[0] >= 1 && t[0] <= npts && t[1] >= 1 && t[1] <= npts && t[2] >= 1 && t[2] <= npts)
      extra.push_back({t[0] - 1, t[1] - 1, t[2] - 1});
  if (cells.empty() && extra.empty()) {
    refused(id, "has no cell inside its trim");
    return false;
  }
  // First numbering: the points the cells and triangles use, the centres of
  // the folded cells, in the order met.
  std::vector<hxint> tmp(at(npts), -1);
  std::vector<double> tx, ty, tz;
  const auto number = [&](hxint q) {
    if (tmp[at(q)] < 0) {
      tmp[at(q)] = static_cast<hxint>(tx.size());
      tx.push_back(x[q]), ty.push_back(y[q]), tz.push_back(z[q]);
    }
    return tmp[at(q)];
  };
  std::vector<std::array<hxint, 4>> quads;
  std::vector<std::array<hxint, 3>> split;
  double shortest = 1e30;
  for (const Cell& c : cells) {
    const hxint e = number(c.e), f = number(c.f), g = number(c.g), h = number(c.h);
    if (quadfold(P(c.e), P(c.f), P(c.g), P(c.h)) >= flatcos) {
      if (sign == 1)
        quads.push_back({e, f, g, h});
      else
        quads.push_back({e, h, g, f});
      continue;
    }
    const Vec3 o = 0.25 * (P(c.e) + P(c.f) + P(c.g) + P(c.h));
    const hxint on0 = static_cast<hxint>(tx.size());
    tx.push_back(o.x), ty.push_back(o.y), tz.push_back(o.z);
    if (sign == 1)
      split.insert(split.end(), {{e, f, on0}, {f, g, on0}, {g, h, on0}, {h, e, on0}});
    else
      split.insert(split.end(), {{f, e, on0}, {g, f, on0}, {h, g, on0}, {e, h, on0}});
    shortest = std::min(shortest, norm2(o - P(c.e)));
  }
  std::vector<std::array<hxint, 3>> xtri;
  for (const auto& t : extra) {
    const hxint p = number(t[0]), q = number(t[1]), r = number(t[2]);
    if (orient == 1)
      xtri.push_back({p, q, r});
    else
      xtri.push_back({p, r, q});
    for (int k = 0; k < 3; ++k) shortest = std::min(shortest, norm2(P(t[at(k)]) - P(t[at((k + 1) % 3)])));
  }
  // The boundary, in the first numbers.
  std::vector<hxint> chain;
  if (!qmchainsegments(segments, chain) ||
      std::any_of(chain.begin(), chain.end(), [&](hxint p) { return p < 1 || p > npts || tmp[at(p - 1)] < 0; })) {
    refused(id, "has a boundary that does not close");
    return false;
  }
  for (hxint& p : chain) p = tmp[at(p - 1)];
  // The merge tolerance: half the shortest triangle edge; without a
  // triangle 1e-6 of the points' box diagonal.
  const hxint nt = static_cast<hxint>(tx.size());
  double tol = 0.0;
  if (shortest < 1e30) {
    tol = shortest > 0.0 ? 0.5 * std::sqrt(shortest) : 0.0;
  } else {
    double lo[3] = {1e30, 1e30, 1e30}, hi[3] = {-1e30, -1e30, -1e30};
    for (hxint k = 0; k < nt; ++k) {
      const double p[3] = {tx[at(k)], ty[at(k)], tz[at(k)]};
      for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
    }
    tol = 1e-6 * std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                           (hi[2] - lo[2]) * (hi[2] - lo[2]));
  }
  std::vector<hxint> merged;
  const hxint nm = qmmergenodes(tx.data(), ty.data(), tz.data(), merged, nt, tol);
  // Boundary first: consecutive boundary points merged into one node are one
  // entry; a node named twice otherwise leaves no loop.
  std::vector<hxint> bnd;
  for (const hxint p : chain) {
    const hxint m = merged[at(p)];
    if (bnd.empty() || bnd.back() != m) bnd.push_back(m);
  }
  while (bnd.size() > 1 && bnd.back() == bnd.front()) bnd.pop_back();
  std::vector<hxint> fin(at(nm), -1);
  hxint next = 0;
  for (const hxint m : bnd) {
    if (fin[at(m)] >= 0) {
      refused(id, "has a boundary that does not close");
      return false;
    }
    fin[at(m)] = next++;
  }
  Qmpsurf s;
  s.id = id;
  s.nbnd = next;
  for (hxint m = 0; m < nm; ++m)
    if (fin[at(m)] < 0) fin[at(m)] = next++;
  s.nnode = nm;
  s.x.assign(at(nm), 0.0), s.y.assign(at(nm), 0.0), s.z.assign(at(nm), 0.0);
  for (hxint k = nt - 1; k >= 0; --k) {
    // Each merged node keeps the point of its first temporary node.
    const hxint f = fin[at(merged[at(k)])];
    s.x[at(f)] = tx[at(k)], s.y[at(f)] = ty[at(k)], s.z[at(f)] = tz[at(k)];
  }
  const auto fn = [&](hxint t) { return fin[at(merged[at(t)])]; };
  const auto distinct3 = [](hxint a, hxint b, hxint c) { return a != b && b != c && c != a; };
  std::vector<hxint> degtri;
  for (const auto& q : quads) {
    const hxint a = fn(q[0]), b = fn(q[1]), c = fn(q[2]), d = fn(q[3]);
    if (a == b || b == c) {
      if (distinct3(a, c, d)) degtri.insert(degtri.end(), {a, c, d});
    } else if (c == d || d == a) {
      if (distinct3(a, b, c)) degtri.insert(degtri.end(), {a, b, c});
    } else {
      s.quad.insert(s.quad.end(), {a, b, c, d});
    }
  }
  s.tri = std::move(degtri);
  for (const auto& t : xtri)
    if (distinct3(fn(t[0]), fn(t[1]), fn(t[2]))) s.tri.insert(s.tri.end(), {fn(t[0]), fn(t[1]), fn(t[2])});
  for (const auto& t : split) s.tri.insert(s.tri.end(), {fn(t[0]), fn(t[1]), fn(t[2])});
  countelems(s);
  qmnodeelems(s, true);
  // The triangles turned like the quadrilaterals they meet, and on from
  // triangle to triangle.
  std::vector<char> seen(at(s.ntri), 0);
  std::vector<hxint> stack;
  const auto tnode = [&](hxint t, int k) -> hxint& { return s.tri[at(3 * t + k)]; };
  const auto trinormal = [&](hxint t) {
    const Vec3 a = s.pos(tnode(t, 0)), b = s.pos(tnode(t, 1)), c = s.pos(tnode(t, 2));
    return cross(b - a, c - a);
  };
  for (hxint q = 0; q < s.nquad; ++q) {
    const auto c = s.corners(s.ntri + q);
    for (int k = 0; k < 4; ++k) {
      const hxint t = qmfindpair(s, s.ntri + q, c[at(k)], c[at((k + 1) % 4)]);
      if (t < 0 || t >= s.ntri || seen[at(t)] != 0) continue;
      const Vec3 pk = s.pos(c[at(k)]);
      const Vec3 nq = cross(s.pos(c[at((k + 1) % 4)]) - pk, s.pos(c[at((k + 3) % 4)]) - pk);
      const Vec3 a = s.pos(tnode(t, 0)), b = s.pos(tnode(t, 1)), cc = s.pos(tnode(t, 2));
      const Vec3 e0 = unit(b - a), e1 = unit(cc - b), e2 = unit(a - cc);
      const double c01 = std::fabs(dot(e0, e1)), c12 = std::fabs(dot(e2, e1)), c20 = std::fabs(dot(e2, e0));
      Vec3 nt3;
      if (c01 <= c12 && c01 <= c20)
        nt3 = cross(e0, e1);
      else if (c12 <= c20)
        nt3 = cross(e1, e2);
      else
        nt3 = cross(e2, e0);
      if (dot(nq, nt3) < 0.0) std::swap(tnode(t, 1), tnode(t, 2));
      seen[at(t)] = 1;
      stack.push_back(t);
    }
  }
  while (!stack.empty()) {
    const hxint t = stack.back();
    stack.pop_back();
    const Vec3 nt3 = trinormal(t);
    for (int k = 0; k < 3; ++k) {
      const hxint u = qmfindpair(s, t, tnode(t, k), tnode(t, (k + 1) % 3));
      if (u < 0 || u >= s.ntri || seen[at(u)] != 0) continue;
      if (dot(trinormal(u), nt3) < 0.0) std::swap(tnode(u, 1), tnode(u, 2));
      seen[at(u)] = 1;
      stack.push_back(u);
    }
  }
  pushfront(list, std::move(s));
  return true;
}

}  // namespace hx
