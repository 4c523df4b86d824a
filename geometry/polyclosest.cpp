// Closest points of the facet surfaces (polyclosest): see closest.h.
//
// The search seeds from the facets round the 8 nearest nodes and walks to
// the facets across an edge or round a node (the node-to-facet lists of the
// record) when a hit lies near one. Hits on an edge or node are kept, so
// that at the end an edge of the surface's boundary chains gives -2, and
// two facets meeting at an inner crease give the sum of their normals
// turned the same way.
#include <algorithm>
#include <cmath>

#include "core/realarr.h"
#include "geometry/closest.h"
#include "geometry/closestcore.h"
#include "geometry/quadclosest.h"
#include "geometry/srfblocks.h"

namespace hx {

namespace {

// Moves a point to the closest point of a facet surface and gives the unit normal there. A ring
// search over a cached grid fills a candidate set, which grows while it is walked, since a hit
// near an edge or node adds the neighbouring facets. The smallest squared distance wins, and
// near-equal hits blend their normals. Hits kept on edges and nodes decide at the end between
// status -2 and 0; -1 means close to an edge but not on it, and 1 that no point was found.
constexpr const double* nullarr = nullptr;

struct Hit {
  Vec3 n;
  hxint facet = 0;
  hxint a = 0, b = 0;  // the edge's nodes, or the node twice
};

struct Facets {
  const std::int64_t* w = nullptr;  // w[k - 1] is block word k
  Realarr x{nullarr}, y{nullarr}, z{nullarr};
  hxint nf = 0, nn = 0;
  Nodefacets lists;
  Vec3 pt(hxint k) const { return {x(k), y(k), z(k)}; }
  hxint corner(hxint f, int c) const { return w[blockhead + 4 * (f - 1) + c]; }  // c 0..3
};

constexpr hxint maxhits = 20;

// Whether the pair (a, b) lies on the boundary chains of the record: a node
// when it stands in a chain, an edge when its nodes follow each other in one.
bool bndpair(const std::int64_t* w, hxint chainw, hxint nbound, hxint a, hxint b) {
  // Each chain is a count word followed by its nodes. With k at the words 3, 7, 8, 9 the nodes are
  // w[k] to w[k + 2] and the next count is word k + 4. The pair (9, 7) does not match there: a
  // closed chain must repeat its first node.
  hxint k = chainw;
  for (hxint c = 0; c < nbound; ++c) {
    const hxint cnt = w[k - 1];
    if (cnt <= 0) break;
    for (hxint i = 0; i < cnt; ++i) {
      const hxint v = w[k + i];
      if (a == b) {
        if (v == a) return true;
      } else if (i + 1 < cnt) {
        const hxint u = w[k + i + 1];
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
  Facets fc;
  const hxint base = wabase(wa::surfaces);
  fc.w = wordptr(base + pos);
  const std::int64_t* nodes = wordptr(base + fs.nodepos);  // nodes[0] is x of node 1
  // All x come first, then all y, then all z: with 100 nodes, y of node 1 is nodes[100] and z is
  // nodes[200].
  fc.x = Realarr(nodes);
  fc.y = Realarr(nodes + fs.nn);
  fc.z = Realarr(nodes + 2 * fs.nn);
  fc.nf = fs.nf;
  fc.nn = fs.nn;
  fc.lists.start = fc.w + fs.startw() - 1;
  fc.lists.list = fc.w + fs.listw() - 1;
  const Ringgrid g = ringgridof(pos, fs.nx, fs.ny, fs.nz, blkreal(pos, facw::cell),
                                fs.nodestart(), fs.nodeentry());
  Candset& set = searchset();
  set.clear();
  Nearslots<8> near;
  Ringrule rule;
  rule.step = 0.05001 * blkreal(pos, facw::measure);
  rule.growth = 1.1;
  rule.after = Ringrule::facet;
  // Negative grid entries are facets and go straight into the set; positive ones are nodes, which
  // compete by squared distance for the 8 slots.
  const Ringend end = ringsearch(g, p, rule, dmax, &cache.index[0], cache.built[0], [&](hxint e) {
    if (e < 0) {
      set.add(-e);
      return true;
    }
    return near.offer(norm2(fc.pt(e) - p), e);
  });
  if (end == Ringend::far) return 1;
  if (end == Ringend::empty) lowlevelerror(1);
  for (int s = 0; s < 8; ++s)
    if (near.held(s)) candnode(fc.lists, set, near.node[s]);

  double best = dmax * dmax;
  Vec3 bestpt, acc;
  hxint state = 1;
  Hit hits[maxhits];
  hxint nhits = 0;
  auto save = [&](Vec3 nn, hxint f, hxint a, hxint b) {
    if (nhits < maxhits) hits[nhits++] = {nn, f, a, b};
  };
  // count() is read again on each turn because candnode and candedge extend the set inside the
  // loop.
  for (hxint i = 1; i <= set.count(); ++i) {
    const hxint f = set.at(i);
    if (f < 1 || f > fc.nf) continue;
    const hxint c1 = fc.corner(f, 0), c2 = fc.corner(f, 1), c3 = fc.corner(f, 2),
                c4 = fc.corner(f, 3);
    const bool tri = c3 == c4;
    Vec3 pt, nn;
    double w[3] = {1.0, 1.0, 1.0}, s = 0.5, t = 0.5, wmin = 1.0;
    if (tri) {
      const Vec3 c[3] = {fc.pt(c1), fc.pt(c2), fc.pt(c3)};
      pt = p;
      if (triclosest(c, pt, nn, w) == 1) continue;
      // Each weight belongs to an edge, not to the corner of the same number: w[0] vanishes on c1
      // c2, w[1] on c2 c3, w[2] on c3 c1. So (0.001, 0.002, 0.997) lies near c2, where the first
      // two edges meet.
      const bool s1 = w[0] <= 0.005, s2 = w[1] <= 0.005, s3 = w[2] <= 0.005;
      if (s1 && s2) candnode(fc.lists, set, c2);
      else if (s3 && s2) candnode(fc.lists, set, c3);
      else if (s3 && s1) candnode(fc.lists, set, c1);
      else if (s2) candedge(fc.lists, set, c2, c3);
      else if (s3) candedge(fc.lists, set, c3, c1);
      else if (s1) candedge(fc.lists, set, c1, c2);
      wmin = std::min({w[0], w[1], w[2]});
      // Fades the normal's share towards an edge: 1 at wmin 0.005, 0.7 at 0.002, 0.5 at 0.
      if (wmin < 0.005) nn = (100.0 * wmin + 0.5) * nn;
    } else {
      const Vec3 c[4] = {fc.pt(c1), fc.pt(c2), fc.pt(c3), fc.pt(c4)};
      (void)quadclosest(c, p, nn, s, t);
      pt = quadpoint(c, s, t);
      // s runs from c1 to c2 and t from c1 to c4, so small s with large t is corner c4.
      if (s <= 0.005) {
        if (t <= 0.005) candnode(fc.lists, set, c1);
        else if (t >= 0.995) candnode(fc.lists, set, c4);
        else candedge(fc.lists, set, c1, c4);
      } else if (s >= 0.995) {
        if (t <= 0.005) candnode(fc.lists, set, c2);
        else if (t >= 0.995) candnode(fc.lists, set, c3);
        else candedge(fc.lists, set, c2, c3);
      } else if (t <= 0.005) {
        candedge(fc.lists, set, c1, c2);
      } else if (t >= 0.995) {
        candedge(fc.lists, set, c4, c3);
      }
      nn = edgeweighted(nn, s, t);
    }
    const double q = norm2(pt - p);
    // With best 4.0 the tolerance is 0.0004: 4.0003 is a tie, 4.0005 is dropped and 3.9 starts
    // afresh, forgetting the kept hits. The negated test also drops a distance that is no number.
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
      // Within 1e-4 the hit counts as on the edge, and -2 is provisional until the chains are
      // checked. A tied hit that already gave -1 blocks this.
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
        // At a corner both expressions give the same node, otherwise the two ends of the edge: t =
        // 0.5 saves (c1, c4), t = 1 saves (c4, c4).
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
  // A first hit slightly beyond dmax can pass the tie tolerance, but it leaves best unchanged and
  // is refused here.
  if (!(best < dmax * dmax)) return 1;
  hxint status = state == 1 ? 0 : state;
  if (state == -2) {
    const hxint nbound = fc.w[facw::nbound - 1];
    const hxint chainw = facetchainw(pos);
    const bool onbnd = nhits > 0 && bndpair(fc.w, chainw, nbound, hits[0].a, hits[0].b);
    if (onbnd) {
      status = -2;
    } else {
      status = 0;
      // Two facets may name their common edge in opposite directions; ordering makes (9, 5) and
      // (5, 9) compare equal.
      for (hxint k = 0; k < nhits; ++k)
        if (hits[k].a > hits[k].b) std::swap(hits[k].a, hits[k].b);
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
            // The third corners of two facets lie on opposite sides of the edge, so their cross
            // products oppose each other when flat. Hence the first normal is turned along its
            // product and the second against its own, which puts both on one side.
            const Vec3 fv = cross(fc.pt(zc) - fc.pt(b), fc.pt(a) - fc.pt(b));
            const double d = dot(nk, fv);
            if (k == 0 ? !(d > 0.0) : d > 0.0) nk = -nk;
          }
          sum = sum + nk;
        }
        acc = sum;
      }
    }
  }
  nrm = unit(acc);
  p = bestpt;
  return status;
}

}  // namespace hx
