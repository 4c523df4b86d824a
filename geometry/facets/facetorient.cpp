// Facet orientation and the offset along the normals: see facetorient.h.
#include "geometry/facets/facetorient.h"

#include <algorithm>
#include <cmath>

#include "core/vecops.h"

namespace hx {

namespace {

constexpr double unplaced = 3.16e18;

int ncorners(const Facet4& f) { return (f[3] == f[2] || f[3] == 0) ? 3 : 4; }

// The facets of every node (from 1): the listed corners of each facet, a
// zero node number not listed.
struct Nodefacets {
  std::vector<hxint> start, list;  // node k: list[start[k-1] .. start[k]-1) (0-based)
  std::size_t count(hxint k) const {
    return static_cast<std::size_t>(start[static_cast<std::size_t>(k)] - start[static_cast<std::size_t>(k - 1)]);
  }
  hxint at(hxint k, std::size_t i) const {
    return list[static_cast<std::size_t>(start[static_cast<std::size_t>(k - 1)]) + i];
  }
};

Nodefacets nodefacets(const std::vector<Facet4>& facets, hxint nn) {
  Nodefacets nf;
  nf.start.assign(static_cast<std::size_t>(nn + 1), 0);
  auto each = [&](auto&& put) {
    for (std::size_t f = 0; f < facets.size(); ++f) {
      const Facet4& c = facets[f];
      for (int k = 0; k < ncorners(c); ++k)
        if (c[static_cast<std::size_t>(k)] >= 1 && c[static_cast<std::size_t>(k)] <= nn)
          put(c[static_cast<std::size_t>(k)], static_cast<hxint>(f + 1));
    }
  };
  each([&](hxint n, hxint) { ++nf.start[static_cast<std::size_t>(n)]; });
  for (std::size_t k = 1; k < nf.start.size(); ++k) nf.start[k] += nf.start[k - 1];
  nf.list.assign(static_cast<std::size_t>(nf.start.back()), 0);
  std::vector<hxint> fill(nf.start.begin(), nf.start.end() - 1);
  each([&](hxint n, hxint f) { nf.list[static_cast<std::size_t>(fill[static_cast<std::size_t>(n - 1)]++)] = f; });
  return nf;
}

Vec3 node(const std::vector<Vec3>& p, hxint k) { return p[static_cast<std::size_t>(k - 1)]; }

Vec3 facetnormal(const Facet4& f, const std::vector<Vec3>& p) {
  return cross(node(p, f[2]) - node(p, f[1]), node(p, f[0]) - node(p, f[1]));
}
Vec3 unitorzero(Vec3 a) {
  const double l = norm(a);
  return l > 0.0 ? (1.0 / l) * a : a;
}
Vec3 centroid(const Facet4& f, const std::vector<Vec3>& p) {
  if (ncorners(f) == 3) return (1.0 / 3.0) * (node(p, f[0]) + node(p, f[1]) + node(p, f[2]));
  return 0.25 * (node(p, f[0]) + node(p, f[1]) + node(p, f[2]) + node(p, f[3]));
}
void flip(Facet4& f) {
  if (ncorners(f) == 3)
    f = {f[0], f[2], f[1], f[1]};
  else
    f = {f[0], f[3], f[2], f[1]};
}

// The unit corner normal of facet f at node k (zero when k is no corner or
// the normal has no length).
Vec3 cornernormal(const Facet4& f, hxint k, const std::vector<Vec3>& p) {
  const int c = ncorners(f);
  for (int i = 0; i < c; ++i) {
    if (f[static_cast<std::size_t>(i)] != k) continue;
    const Vec3 at = node(p, k);
    const Vec3 next = node(p, f[static_cast<std::size_t>((i + 1) % c)]);
    const Vec3 prev = node(p, f[static_cast<std::size_t>((i + c - 1) % c)]);
    return unitorzero(cross(next - at, prev - at));
  }
  return {0.0, 0.0, 0.0};
}

Vec3 scaled(Vec3 a, double d) {
  const double l = norm(a);
  return l > 0.0 ? (d / l) * a : a;
}

// The edges around a node: the other node and the first and second facet.
struct Nodeedge {
  hxint other, f1, f2;
};
// The node's edges and class: 0 every edge shared by two facets, 2 exactly
// two edges, 1 otherwise (the list then keeps the shared edges only).
int nodeedges(hxint k, const Nodefacets& nf, const std::vector<Facet4>& facets,
              std::vector<Nodeedge>& e) {
  e.clear();
  std::size_t shared = 0;
  for (std::size_t i = 0; i < nf.count(k); ++i) {
    const hxint g = nf.at(k, i);
    const Facet4& f = facets[static_cast<std::size_t>(g - 1)];
    const int c = ncorners(f);
    int pos = 0;
    while (pos < c && f[static_cast<std::size_t>(pos)] != k) ++pos;
    const hxint p = f[static_cast<std::size_t>((pos + c - 1) % c)];
    const hxint q = f[static_cast<std::size_t>((pos + 1) % c)];
    for (const hxint o : {p, q}) {
      auto it = std::find_if(e.begin(), e.end(), [&](const Nodeedge& x) { return x.other == o; });
      if (it != e.end()) {
        it->f2 = g;
        ++shared;
      } else {
        e.push_back({o, g, 0});
      }
    }
  }
  if (e.size() == 2) return 2;
  if (shared == e.size()) return 0;
  std::erase_if(e, [](const Nodeedge& x) { return x.f2 == 0; });
  return 1;
}

}  // namespace

void facetorient(std::vector<Facet4>& facets, const std::vector<Vec3>& nodes, hxint mode,
                 const Vec3& pt) {
  const hxint nn = static_cast<hxint>(nodes.size());
  const Nodefacets nf = nodefacets(facets, nn);
  const std::size_t N = facets.size();
  std::vector<bool> done(N, false);
  std::vector<std::size_t> stack;
  stack.reserve(N);
  for (;;) {
    std::size_t seed = N;
    if (mode == 1 || mode == -1) {
      double best = 3.16e18;
      for (std::size_t f = 0; f < N; ++f) {
        if (done[f]) continue;
        const double d2 = norm2(pt - centroid(facets[f], nodes));
        if (d2 < best) best = d2, seed = f;
      }
    } else {
      seed = static_cast<std::size_t>(std::find(done.begin(), done.end(), false) - done.begin());
    }
    if (seed >= N) return;
    Facet4& s = facets[seed];
    if (mode == 1 || mode == -1) {
      if (dot(pt - centroid(s, nodes), facetnormal(s, nodes)) * static_cast<double>(mode) < 0.0) flip(s);
    } else if (mode == 2) {
      flip(s);
    }
    done[seed] = true;
    stack.push_back(seed);
    while (!stack.empty()) {
      const std::size_t f = stack.back();
      stack.pop_back();
      const Facet4 F = facets[f];
      const int c = ncorners(F);
      bool havenormal = false;
      Vec3 nf1{0, 0, 0};
      const Vec3 qf = centroid(F, nodes);
      for (int k = 0; k < c; ++k) {
        const hxint a = F[static_cast<std::size_t>(k)], b = F[static_cast<std::size_t>((k + 1) % c)];
        if (a < 1 || a > nn) continue;
        for (std::size_t i = 0; i < nf.count(a); ++i) {
          const std::size_t g = static_cast<std::size_t>(nf.at(a, i) - 1);
          if (g == f || done[g]) continue;
          Facet4& G = facets[g];
          if (std::find(G.begin(), G.end(), b) == G.end()) continue;
          if (!havenormal) nf1 = unitorzero(facetnormal(F, nodes)), havenormal = true;
          const Vec3 m = 0.5 * (node(nodes, a) + node(nodes, b));
          const Vec3 qg = centroid(G, nodes);
          double theta = 0.0;
          hxint flag = 0;
          vtxangledeg(qf.x, qf.y, qf.z, m.x, m.y, m.z, qg.x, qg.y, qg.z, theta, flag);
          if (flag != 0) theta = 0.0;
          const double d = dot(nf1, unitorzero(facetnormal(G, nodes)));
          if (theta > 120.0 || std::abs(d) > 0.8) {
            if (d < 0.0) flip(G);
            done[g] = true;
            stack.push_back(g);
          }
        }
      }
    }
  }
}

std::vector<Vec3> facetoffset(const std::vector<Vec3>& nodes, const std::vector<Facet4>& facets,
                              double d) {
  const hxint nn = static_cast<hxint>(nodes.size());
  std::vector<Vec3> out(nodes.size(), Vec3{unplaced, 0.0, 0.0});
  const Nodefacets nf = nodefacets(facets, nn);
  auto placed = [&](hxint k) { return out[static_cast<std::size_t>(k - 1)].x != unplaced; };
  auto fac = [&](hxint g) -> const Facet4& { return facets[static_cast<std::size_t>(g - 1)]; };
  auto allnormals = [&](hxint k) {
    Vec3 s{0, 0, 0};
    for (std::size_t i = 0; i < nf.count(k); ++i) s = s + cornernormal(fac(nf.at(k, i)), k, nodes);
    return s;
  };
  std::vector<int> cls(static_cast<std::size_t>(nn));
  std::vector<std::vector<Nodeedge>> edges(static_cast<std::size_t>(nn));
  for (hxint k = 1; k <= nn; ++k)
    cls[static_cast<std::size_t>(k - 1)] = nodeedges(k, nf, facets, edges[static_cast<std::size_t>(k - 1)]);
  // Inner nodes: the sum of the corner normals of their distinct facets.
  for (hxint k = 1; k <= nn; ++k) {
    if (cls[static_cast<std::size_t>(k - 1)] != 0) continue;
    std::vector<hxint> fs;
    for (const Nodeedge& e : edges[static_cast<std::size_t>(k - 1)]) {
      fs.push_back(e.f1);
      if (e.f2 != 0) fs.push_back(e.f2);
    }
    std::sort(fs.begin(), fs.end());
    fs.erase(std::unique(fs.begin(), fs.end()), fs.end());
    Vec3 s{0, 0, 0};
    for (const hxint g : fs) s = s + cornernormal(fac(g), k, nodes);
    out[static_cast<std::size_t>(k - 1)] = node(nodes, k) + scaled(s, d);
  }
  // The mean over the node's edges to placed neighbours c (those that take
  // part) of (P(c) + m(c)) - P'(c), m the neighbour's normal; zero when none.
  auto correction = [&](hxint k, auto&& normal) {
    Vec3 corr{0, 0, 0};
    int count = 0;
    for (const Nodeedge& e : edges[static_cast<std::size_t>(k - 1)]) {
      const hxint c = e.other;
      Vec3 m;
      if (c < 1 || c > nn || !placed(c) || !normal(e, m)) continue;
      corr = corr + ((node(nodes, c) + scaled(m, d)) - out[static_cast<std::size_t>(c - 1)]);
      ++count;
    }
    return count > 0 ? (1.0 / count) * corr : corr;
  };
  // Boundary nodes: their own normal and the mean correction of the placed
  // neighbours along shared edges.
  for (hxint k = 1; k <= nn; ++k) {
    if (cls[static_cast<std::size_t>(k - 1)] != 1) continue;
    const Vec3 corr = correction(k, [&](const Nodeedge& e, Vec3& m) {
      if (e.f1 == 0 || e.f2 == 0) return false;
      m = cornernormal(fac(e.f1), e.other, nodes) + cornernormal(fac(e.f2), e.other, nodes);
      return true;
    });
    out[static_cast<std::size_t>(k - 1)] = node(nodes, k) + scaled(allnormals(k), d) + corr;
  }
  // Nodes of two edges: their own facet's normal, the correction of the
  // neighbours in more than one facet taken off. A neighbour not placed
  // (only a degenerate mesh has one) adds nothing.
  for (hxint k = 1; k <= nn; ++k) {
    if (cls[static_cast<std::size_t>(k - 1)] != 2) continue;
    const Vec3 corr = correction(k, [&](const Nodeedge& e, Vec3& m) {
      if (nf.count(e.other) <= 1) return false;
      m = allnormals(e.other);
      return true;
    });
    const Vec3 own = nf.count(k) > 0 ? cornernormal(fac(nf.at(k, 0)), k, nodes) : Vec3{0, 0, 0};
    out[static_cast<std::size_t>(k - 1)] = node(nodes, k) + d * own - corr;
  }
  return out;
}

}  // namespace hx
