// The element graph of a polygon surface: see elemgraph.h.
#include "quadmesh/stitch/elemgraph.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "quadmesh/cut/extract.h"
#include "quadmesh/psurf/qmtopo.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

}  // namespace

Elemgraph qmtograph(const Qmpsurf& s) {
  Elemgraph g;
  std::vector<Grnode*> node(at(s.nnode));
  for (hxint i = 0; i < s.nnode; ++i) {
    // These pointers stay valid while the graph grows and when it is returned, because a deque
    // neither moves its elements on appending at the end nor when it is itself moved.
    Grnode* n = node[at(i)] = g.newnode();
    n->p = s.pos(i);
    n->u = s.u.empty() ? 0.0 : s.u[at(i)], n->v = s.v.empty() ? 0.0 : s.v[at(i)];
  }
  std::vector<Grelem*> elem(at(s.nelem()));
  // All element records are made before any is linked, since a neighbour may have a higher number
  // than e. Their tag -1 is what qmfromgraph takes as not yet reached.
  for (hxint e = 0; e < s.nelem(); ++e) elem[at(e)] = g.newelem(-1);
  for (hxint e = 0; e < s.nelem(); ++e) {
    const auto c = s.corners(e);
    const hxint m = static_cast<hxint>(c.size());
    Grelem* r = elem[at(e)];
    r->nside = m;
    for (hxint k = 0; k < m; ++k) {
      r->corner[at(k)] = node[at(c[at(k)])];
      const hxint f = qmfindpair(s, e, c[at(k)], c[at((k + 1) % m)]);
      // An edge with no other element across it becomes null, which qmfromgraph counts as a
      // boundary edge.
      r->nbr[at(k)] = f < 0 || f == e ? nullptr : elem[at(f)];
    }
  }
  g.entry = elem.empty() ? nullptr : elem[0];
  return g;
}

std::optional<Qmpsurf> qmfromgraph(Elemgraph& g, hxint srfnum, hxint nnode, hxint ntri, hxint nquad) {
  if (g.entry == nullptr || nnode < 3 || ntri < 0 || nquad < 0) return std::nullopt;
  Qmpsurf P;
  P.ntri = ntri, P.nquad = nquad;
  P.tri.reserve(at(3 * ntri)), P.quad.reserve(at(4 * nquad));
  // Breadth-first: queued elements carry -3, numbered ones their number.
  std::vector<Grelem*> queue{g.entry};
  std::vector<Grnode*> list;
  // Elements and nodes must come in with negative tags, as a tag of 0 or more counts as already
  // numbered. The tags are changed even when the result is none, so a graph cannot be converted
  // twice without resetting them.
  g.entry->tag = -3;
  hxint nt = 0, nq = 0, boundaryedges = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    Grelem* E = queue[head];
    if (E->nside != 3 && E->nside != 4) return std::nullopt;
    for (hxint k = 0; k < E->nside; ++k) {
      Grelem* f = E->nbr[at(k)];
      if (f == nullptr) ++boundaryedges;
      if (f != nullptr && f->tag < 0 && f->tag != -3) f->tag = -3, queue.push_back(f);
    }
    for (hxint k = 0; k < E->nside; ++k) {
      Grnode* c = E->corner[at(k)];
      if (c == nullptr) return std::nullopt;
      if (c->tag < 0) c->tag = static_cast<hxint>(list.size()), list.push_back(c);
    }
    if (E->nside == 3) {
      if (nt == ntri) return std::nullopt;
      for (hxint k = 0; k < 3; ++k) P.tri.push_back(E->corner[at(k)]->tag);
      // Triangles take the numbers 0 to ntri - 1 and quadrilaterals those from ntri on, whatever
      // order the search meets them in. With ntri = 5 the first quadrilateral is element 5.
      E->tag = nt++;
    } else {
      if (nq == nquad) return std::nullopt;
      for (hxint k = 0; k < 4; ++k) P.quad.push_back(E->corner[at(k)]->tag);
      E->tag = ntri + nq++;
    }
  }
  if (nt != ntri || nq != nquad || static_cast<hxint>(list.size()) != nnode) return std::nullopt;
  P.nnode = nnode;
  // The boundary walk needs node-to-element lists, so they are built here for the breadth-first
  // numbering and again at the end for the final one.
  qmnodeelems(P);
  // The boundary loop, bounded by the boundary edges and closing over all.
  std::vector<hxint> num(at(nnode), -1);
  hxint a = -1, b = -1;
  qmbndfirst(P, a, b);
  if (a < 0) return std::nullopt;
  hxint nbnd = 0;
  num[at(a)] = nbnd++;
  for (hxint prev = a, cur = b; cur != a;) {
    // Stops on a dead end, on a node met before the loop has closed, or on more nodes than
    // boundary edges, so the walk always ends.
    if (cur < 0 || num[at(cur)] >= 0 || nbnd >= boundaryedges) return std::nullopt;
    num[at(cur)] = nbnd++;
    const hxint next = qmbndnext(P, prev, cur);
    prev = cur, cur = next;
  }
  // A shorter loop means another boundary exists: a ring with 8 outer and 4 inner edges counts 12
  // but closes after 8, and is refused.
  if (nbnd != boundaryedges) return std::nullopt;
  P.nbnd = nbnd;
  hxint next = nbnd;
  // Interior nodes follow the loop in the order the search reached them.
  for (hxint i = 0; i < nnode; ++i)
    if (num[at(i)] < 0) num[at(i)] = next++;
  P.u.assign(at(nnode), 0.0), P.v.assign(at(nnode), 0.0);
  P.x.assign(at(nnode), 0.0), P.y.assign(at(nnode), 0.0), P.z.assign(at(nnode), 0.0);
  P.xmin = P.ymin = P.zmin = 1e30, P.xmax = P.ymax = P.zmax = -1e30;
  for (hxint i = 0; i < nnode; ++i) {
    const Grnode* r = list[at(i)];
    const hxint k = num[at(i)];
    P.setpos(k, r->p);
    if (k < nbnd) P.u[at(k)] = r->u, P.v[at(k)] = r->v;
    P.xmin = std::min(P.xmin, r->p.x), P.xmax = std::max(P.xmax, r->p.x);
    P.ymin = std::min(P.ymin, r->p.y), P.ymax = std::max(P.ymax, r->p.y);
    P.zmin = std::min(P.zmin, r->p.z), P.zmax = std::max(P.zmax, r->p.z);
  }
  for (hxint& c : P.tri) c = num[at(c)];
  for (hxint& c : P.quad) c = num[at(c)];
  // Each node record ends up with its number in the new surface, so a caller holding the record
  // can find the node there.
  for (hxint i = 0; i < nnode; ++i) list[at(i)]->tag = num[at(i)];
  double big = 0.0;
  const auto d2 = [&](hxint p, hxint q) {
    const Vec3 d = P.pos(p) - P.pos(q);
    return dot(d, d);
  };
  for (hxint t = 0; t < ntri; ++t)
    for (hxint k = 0; k < 3; ++k) big = std::max(big, d2(P.tri[at(3 * t + k)], P.tri[at(3 * t + (k + 1) % 3)]));
  // A quadrilateral is measured by its diagonals, corners 0-2 and 1-3, a triangle by its three
  // edges.
  for (hxint q = 0; q < nquad; ++q)
    for (hxint k = 0; k < 2; ++k) big = std::max(big, d2(P.quad[at(4 * q + k)], P.quad[at(4 * q + k + 2)]));
  P.hedge = std::sqrt(big);
  qmbndflagalloc(P);
  qmnodeelems(P);
  P.id = srfnum;
  return P;
}

// The size comes from nbnd, so the boundary count must be set before this call. Codes already
// present are overwritten with zeros.
void qmbndflagalloc(Qmpsurf& s) { s.bndcode.assign(at(bndcodewords(s.nbnd)), 0); }

}  // namespace hx
