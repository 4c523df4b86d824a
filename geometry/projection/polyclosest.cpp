// Closest points of the facet surfaces (polyclosest): see closest.h.
//
// The search seeds from the facets round the 8 nearest nodes and walks to
// the facets across an edge or round a node (the node-to-facet lists of the
// record) when a hit lies near one. Hits on an edge or node are kept, so
// that at the end an edge of the surface's boundary chains gives -2, and
// two facets meeting at an inner crease give the sum of their normals
// turned the same way, in the sense of the first facet's own.
//
// The record's facets and nodes lie in the order of the file they came
// from, which scatters the few a search looks at over the whole record: the
// search reads a copy of the mesh renumbered in the order of the bucket
// grid (kept per surface, facetmesh), with the same lists in the same
// order, so that it examines the same facets in the same order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "core/ossvc.h"
#include "core/realarr.h"
#include "geometry/projection/closest.h"
#include "geometry/projection/closestcore.h"
#include "geometry/projection/quadclosest.h"
#include "geometry/surfaces/srfblocks.h"

namespace hx {

namespace {

using Mesh = Srfcache::Facetmesh;

struct Hit {
  Vec3 n;
  hxint facet = 0;     // local
  hxint a = 0, b = 0;  // the edge's local nodes, or the node twice
};

// The copy of the record in local numbering: the nodes in the order of the
// bucket entries, the facets in the order of their first node's first
// appearance there.
void facetmesh(Mesh& m, hxint pos, const Facetsizes& fs, const Ringgrid& g) {
  const hxint nn = fs.nn, nf = fs.nf;
  const hxint base = wabase(wa::surfaces);
  const std::int64_t* w = wordptr(base + pos);
  const Realarr x(wordptr(base + fs.nodepos)), y(wordptr(base + fs.nodepos + nn)),
      z(wordptr(base + fs.nodepos + 2 * nn));
  std::vector<std::int32_t> lnode(static_cast<std::size_t>(nn + 1), 0), lfacet(static_cast<std::size_t>(nf + 1), 0);
  m.onode.clear();
  const hxint nent = std::max<hxint>(g.end(g.ncell()) - 1, 0);
  for (hxint e = 1; e <= nent; ++e) {
    const hxint k = g.at(e);
    if (k >= 1 && k <= nn && lnode[static_cast<std::size_t>(k)] == 0) {
      m.onode.push_back(static_cast<std::int32_t>(k));
      lnode[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(m.onode.size());
    }
  }
  for (hxint k = 1; k <= nn; ++k)
    if (lnode[static_cast<std::size_t>(k)] == 0) {
      m.onode.push_back(static_cast<std::int32_t>(k));
      lnode[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(m.onode.size());
    }
  hugereserve(m.xyz, static_cast<std::size_t>(3 * nn));
  m.xyz.resize(static_cast<std::size_t>(3 * nn));
  for (hxint l = 1; l <= nn; ++l) {
    const hxint k = m.onode[static_cast<std::size_t>(l - 1)];
    double* q = m.xyz.data() + 3 * (l - 1);
    q[0] = x(k), q[1] = y(k), q[2] = z(k);
  }
  auto corner = [&](hxint f, int c) {
    const hxint k = w[blockhead + 4 * (f - 1) + c];
    return k >= 1 && k <= nn ? lnode[static_cast<std::size_t>(k)] : 0;
  };
  std::vector<std::int32_t> order(static_cast<std::size_t>(nf));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) { return corner(a, 0) < corner(b, 0); });
  m.ofacet = order;
  hugereserve(m.corner, static_cast<std::size_t>(4 * nf));
  m.corner.resize(static_cast<std::size_t>(4 * nf));
  for (hxint s = 1; s <= nf; ++s) {
    const hxint f = m.ofacet[static_cast<std::size_t>(s - 1)];
    lfacet[static_cast<std::size_t>(f)] = static_cast<std::int32_t>(s);
    for (int c = 0; c < 4; ++c) m.corner[static_cast<std::size_t>(4 * (s - 1) + c)] = corner(f, c);
  }
  // The node-to-facet lists of the record, in their order, for the local nodes.
  const std::int64_t* start = w + fs.startw() - 1;
  const std::int64_t* list = w + fs.listw() - 1;
  m.nstart.assign(static_cast<std::size_t>(nn + 1), 0);
  hugereserve(m.nlist, static_cast<std::size_t>(start[nn] - 1));
  for (hxint l = 1; l <= nn; ++l) {
    const hxint k = m.onode[static_cast<std::size_t>(l - 1)];
    m.nstart[static_cast<std::size_t>(l - 1)] = static_cast<std::int32_t>(m.nlist.size());
    for (hxint e = start[k - 1]; e < start[k]; ++e) {
      const hxint f = list[e - 1];
      m.nlist.push_back(f >= 1 && f <= nf ? lfacet[static_cast<std::size_t>(f)] : 0);
    }
  }
  m.nstart[static_cast<std::size_t>(nn)] = static_cast<std::int32_t>(m.nlist.size());
  // The bucket entries and the coordinates of their nodes.
  hugereserve(m.entry, static_cast<std::size_t>(nent));
  m.entry.resize(static_cast<std::size_t>(nent));
  hugereserve(m.entxyz, static_cast<std::size_t>(3 * nent));
  m.entxyz.assign(static_cast<std::size_t>(3 * nent), 0.0);
  for (hxint e = 1; e <= nent; ++e) {
    const hxint v = g.at(e);
    hxint l = 0;
    if (v >= 1 && v <= nn) l = lnode[static_cast<std::size_t>(v)];
    else if (v <= -1 && v >= -nf) l = -lfacet[static_cast<std::size_t>(-v)];
    m.entry[static_cast<std::size_t>(e - 1)] = l;
    if (l > 0)
      for (int c = 0; c < 3; ++c) m.entxyz[static_cast<std::size_t>(3 * (e - 1) + c)] = m.xyz[static_cast<std::size_t>(3 * (l - 1) + c)];
  }
  m.built = true;
}

struct Facets {
  const Mesh& m;
  Vec3 pt(hxint l) const {
    const double* q = m.xyz.data() + 3 * (l - 1);
    return {q[0], q[1], q[2]};
  }
  hxint corner(hxint f, int c) const { return m.corner[static_cast<std::size_t>(4 * (f - 1) + c)]; }
  // Every facet of local node l, in the record's order.
  void node(Candset& set, hxint l) const {
    if (l < 1) return;
    for (std::int32_t e = m.nstart[static_cast<std::size_t>(l - 1)]; e < m.nstart[static_cast<std::size_t>(l)]; ++e)
      set.add(m.nlist[static_cast<std::size_t>(e)]);
  }
  // Every facet that local nodes a and b share, in the order of b's list.
  void edge(Candset& set, hxint a, hxint b) const {
    if (a < 1 || b < 1) return;
    const auto a0 = m.nlist.begin() + m.nstart[static_cast<std::size_t>(a - 1)],
               a1 = m.nlist.begin() + m.nstart[static_cast<std::size_t>(a)];
    for (std::int32_t e = m.nstart[static_cast<std::size_t>(b - 1)]; e < m.nstart[static_cast<std::size_t>(b)]; ++e) {
      const std::int32_t f = m.nlist[static_cast<std::size_t>(e)];
      if (std::find(a0, a1, f) != a1) set.add(f);
    }
  }
};

constexpr hxint maxhits = 20;

// Whether the pair (a, b) of nodes lies on the boundary chains of the
// record: a node when it stands in a chain, an edge when its nodes follow
// each other in one.
bool bndpair(hxint pos, hxint nbound, hxint a, hxint b) {
  hxint k = facetchainw(pos);
  const hxint len = walen(wa::surfaces) - pos;
  for (hxint c = 0; c < nbound && k <= len; ++c) {
    const hxint cnt = blkint(pos, k);
    if (cnt <= 0 || k + cnt > len) break;
    for (hxint i = 1; i <= cnt; ++i) {
      const hxint v = blkint(pos, k + i);
      if (a == b) {
        if (v == a) return true;
      } else if (i < cnt) {
        const hxint u = blkint(pos, k + i + 1);
        if ((v == a && u == b) || (v == b && u == a)) return true;
      }
    }
    k += cnt + 1;
  }
  return false;
}

}  // namespace

hxint polyclosest(Vec3& p, hxint n, Vec3& nrm, double dmax) {
  bool fresh = false;
  Srfcache& cache = srfcache(cachefacet, n, fresh);
  if (cache.pos < 0) return 1;
  const hxint pos = cache.pos;
  const Facetsizes fs = facetsizesof(pos);
  if (fs.nf < 1 || fs.nn < 1 || fs.nodepos < 0) return 1;
  Ringgrid g = ringgridof(pos, fs.nx, fs.ny, fs.nz, blkreal(pos, facw::cell), fs.nodestart(),
                          fs.nodeentry());
  if (!cache.mesh.built) facetmesh(cache.mesh, pos, fs, g);
  const Mesh& mesh = cache.mesh;
  g.entry = mesh.entry.data();
  const Facets fc{mesh};
  const double* entxyz = mesh.entxyz.data();
  Candset& set = searchset();
  set.clear();
  Nearslots<8> near;
  Ringrule rule;
  rule.step = 0.05001 * blkreal(pos, facw::measure);
  rule.growth = 1.1;
  rule.after = Ringrule::facet;
  const Ringend end = ringsearch(g, p, rule, dmax, &cache.index[0], cache.built[0], [&](hxint e, hxint at) {
    if (e < 0) {
      set.add(-e);
      return true;
    }
    if (e == 0) return false;
    const double* q = entxyz + 3 * (at - 1);
    return near.offer(norm2(Vec3{q[0], q[1], q[2]} - p), e);
  });
  if (end == Ringend::far) return 1;
  if (end == Ringend::empty) lowlevelerror(1);
  for (int s = 0; s < 8; ++s)
    if (near.held(s)) fc.node(set, near.node[s]);

  double best = dmax * dmax;
  Vec3 bestpt, acc;
  hxint state = 1;
  Hit hits[maxhits];
  hxint nhits = 0;
  auto save = [&](Vec3 nn, hxint f, hxint a, hxint b) {
    if (nhits < maxhits) hits[nhits++] = {nn, f, a, b};
  };
  for (hxint i = 1; i <= set.count(); ++i) {
    const hxint f = set.at(i);
    if (f < 1 || f > fs.nf) continue;
    const hxint c1 = fc.corner(f, 0), c2 = fc.corner(f, 1), c3 = fc.corner(f, 2),
                c4 = fc.corner(f, 3);
    if (c1 < 1 || c2 < 1 || c3 < 1 || c4 < 1) continue;
    const bool tri = c3 == c4;
    Vec3 pt, nn;
    double w[3] = {1.0, 1.0, 1.0}, s = 0.5, t = 0.5, wmin = 1.0;
    if (tri) {
      const Vec3 c[3] = {fc.pt(c1), fc.pt(c2), fc.pt(c3)};
      pt = p;
      if (triclosest(c, pt, nn, w) == 1) continue;
      const bool s1 = w[0] <= 0.005, s2 = w[1] <= 0.005, s3 = w[2] <= 0.005;
      if (s1 && s2) fc.node(set, c2);
      else if (s3 && s2) fc.node(set, c3);
      else if (s3 && s1) fc.node(set, c1);
      else if (s2) fc.edge(set, c2, c3);
      else if (s3) fc.edge(set, c3, c1);
      else if (s1) fc.edge(set, c1, c2);
      wmin = std::min({w[0], w[1], w[2]});
      if (wmin < 0.005) nn = (100.0 * wmin + 0.5) * nn;
    } else {
      const Vec3 c[4] = {fc.pt(c1), fc.pt(c2), fc.pt(c3), fc.pt(c4)};
      (void)quadclosest(c, p, nn, s, t);
      pt = quadpoint(c, s, t);
      if (s <= 0.005) {
        if (t <= 0.005) fc.node(set, c1);
        else if (t >= 0.995) fc.node(set, c4);
        else fc.edge(set, c1, c4);
      } else if (s >= 0.995) {
        if (t <= 0.005) fc.node(set, c2);
        else if (t >= 0.995) fc.node(set, c3);
        else fc.edge(set, c2, c3);
      } else if (t <= 0.005) {
        fc.edge(set, c1, c2);
      } else if (t >= 0.995) {
        fc.edge(set, c4, c3);
      }
      nn = edgeweighted(nn, s, t);
    }
    const double q = norm2(pt - p);
    if (!(q - best < 1e-4 * best)) continue;
    if (std::fabs(q - best) < 1e-4 * best && state != 0) {
      acc = dot(acc, nn) < 0.0 ? acc - nn : acc + nn;
    } else {
      acc = nn;
      state = 1;
      nhits = 0;
    }
    if (q < best) best = q, bestpt = pt;
    if (tri) {
      if (wmin <= 1e-4 && state != -1) {
        state = -2;
        const bool z1 = w[0] <= 1e-4, z2 = w[1] <= 1e-4, z3 = w[2] <= 1e-4;
        if (z1 && z3) save(nn, f, c1, c1);
        else if (z1 && z2) save(nn, f, c2, c2);
        else if (z2 && z3) save(nn, f, c3, c3);
        else if (z1) save(nn, f, c1, c2);
        else if (z2) save(nn, f, c2, c3);
        else save(nn, f, c3, c1);
        continue;
      }
      state = wmin < 0.005 ? -1 : 0;
      continue;
    }
    if (s >= 0.005 && s <= 0.995 && t >= 0.005 && t <= 0.995) {
      state = 0;
      continue;
    }
    if (s < 0.005) {
      if (s <= 1e-4 && state != -1) {
        state = -2;
        save(nn, f, t <= 1e-4 ? c1 : t >= 0.9999 ? c4 : c1, t <= 1e-4 ? c1 : t >= 0.9999 ? c4 : c4);
        continue;
      }
      state = -1;
    } else if (s > 0.995) {
      if (s >= 0.9999 && state != -1) {
        state = -2;
        save(nn, f, t <= 1e-4 ? c2 : t >= 0.9999 ? c3 : c2, t <= 1e-4 ? c2 : t >= 0.9999 ? c3 : c3);
        continue;
      }
      state = -1;
    } else if (state == -2) {
      continue;
    }
    if (t < 0.005) {
      if (t > 1e-4 || state == -1) {
        state = -1;
      } else {
        state = -2;
        if (s > 1e-4 && s < 0.9999) save(nn, f, c1, c2);
      }
    } else if (t > 0.995) {
      if (t < 0.9999 || state == -1) {
        state = -1;
      } else {
        state = -2;
        if (s > 1e-4 && s < 0.9999) save(nn, f, c3, c4);
      }
    }
  }
  if (!(best < dmax * dmax)) return 1;
  hxint status = state == 1 ? 0 : state;
  if (state == -2) {
    // The saved pairs by the record's node numbers.
    auto onode = [&](hxint l) { return static_cast<hxint>(mesh.onode[static_cast<std::size_t>(l - 1)]); };
    const hxint nbound = blkint(pos, facw::nbound);
    const bool onbnd = nhits > 0 && bndpair(pos, nbound, onode(hits[0].a), onode(hits[0].b));
    if (onbnd) {
      status = -2;
    } else {
      status = 0;
      for (hxint k = 0; k < nhits; ++k)
        if (onode(hits[k].a) > onode(hits[k].b)) std::swap(hits[k].a, hits[k].b);
      const bool nodehit = std::any_of(hits, hits + nhits, [](const Hit& h) { return h.a == h.b; });
      if (!nodehit && nhits == 2 && hits[0].a == hits[1].a && hits[0].b == hits[1].b) {
        // A crease between two facets: both normals turned to one side.
        const hxint a = hits[0].a, b = hits[0].b;
        Vec3 sum;
        for (int k = 0; k < 2; ++k) {
          const hxint f = hits[k].facet;
          hxint zc = 0;
          for (int c = 0; c < 4 && zc == 0; ++c) {
            const hxint v = fc.corner(f, c);
            if (v != a && v != b) zc = v;
          }
          Vec3 nk = hits[k].n;
          if (zc > 0) {
            const Vec3 fv = cross(fc.pt(zc) - fc.pt(b), fc.pt(a) - fc.pt(b));
            const double d = dot(nk, fv);
            if (k == 0 ? !(d > 0.0) : d > 0.0) nk = -nk;
          }
          sum = sum + nk;
        }
        // The rule turns the two alike but takes its sense from the order
        // of the edge's node numbers: the sum keeps the sense of the first
        // facet's own normal, as a point inside either facet would get, so
        // that the surface's normal does not turn over on a crease (the
        // diagonal of a flat square of two facets).
        acc = dot(sum, hits[0].n) < 0.0 ? -sum : sum;
      }
    }
  }
  nrm = unit(acc);
  p = bestpt;
  return status;
}

}  // namespace hx
