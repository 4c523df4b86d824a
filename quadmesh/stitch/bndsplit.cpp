// The splits of the trimming and the extraction: see bndsplit.h.
#include "quadmesh/stitch/bndsplit.h"

#include <algorithm>
#include <cstddef>

#include "quadmesh/cut/polytri.h"
#include "quadmesh/psurf/qmtopo.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

}  // namespace

bool qmloopsplit(const Qmpsurf& s, Cutarena& arena, Cutpt* head, std::vector<Subtri*>& subtab, hxint& result) {
  result = 0;
  if (head == nullptr) return true;
  std::vector<Cutpt*> pts;
  for (Cutpt* c = head; c != nullptr; c = c->next) {
    // One point of another kind means the cut is no loop within an element, which is not a
    // failure: the return is true with result 0.
    if (c->kind != cutkind::inside) return true;
    pts.push_back(c);
  }
  const hxint e = head->elem;
  if (e < 0 || e >= s.nelem()) return true;
  arena.nodecount = s.nnode;
  // With 100 surface nodes and a loop of three points the ids are 100 to 102, so they never
  // collide with mesh nodes in the rings below.
  for (Cutpt* c : pts) c->id = arena.nodecount++;
  const auto c = s.corners(e);
  const std::size_t m = c.size();
  // Finds the closest pair of element corner and loop point, which become the two ends of the
  // bridge joining outline and loop.
  double best = 1e18;
  std::size_t kb = 0, pb = 0;
  for (std::size_t p = 0; p < pts.size(); ++p)
    for (std::size_t k = 0; k < m; ++k) {
      const double d = norm(s.pos(c[k]) - pts[p]->p);
      if (d < best) best = d, kb = k, pb = p;
    }
  std::vector<hxint> ring;
  // The ring is made one closed polygon by walking the bridge twice: the outline from corner kb
  // back to kb, then the loop from point pb back to pb. A triangle with a loop of four points
  // gives 4 + 5 = 9 entries, both bridge ends appearing twice.
  for (std::size_t q = 0; q <= m; ++q) ring.push_back(c[(kb + q) % m]);
  for (std::size_t q = 0; q <= pts.size(); ++q) ring.push_back(pts[(pb + q) % pts.size()]->id);
  std::vector<hxint> inner;
  // The disk takes the loop backwards, so ring and disk run along each loop edge in opposite
  // directions.
  for (auto it = pts.rbegin(); it != pts.rend(); ++it) inner.push_back((*it)->id);
  const Vec3 c0 = s.pos(c[kb]), c1 = s.pos(c[(kb + 1) % m]), cl = s.pos(c[(kb + m - 1) % m]);
  const Vec3 normal = cross(c0 - c1, (m == 3 ? s.pos(c[(kb + 2) % 3]) : cl) - c1);
  Subtri *a = nullptr, *b = nullptr;
  hxint na = 0, nb = 0;
  // A failure leaves subtab as it was, but the ids and the arena's node count have already been
  // set.
  if (!qmpolytri(s, arena, head, ring, normal, a, na) || !qmpolytri(s, arena, head, inner, normal, b, nb)) return false;
  Subtri* chain = a != nullptr ? a : b;
  // In these fresh lists nbr[0] is the link to the next triangle, so the disk is appended at the
  // ring's last one. Both must be in one chain before qmtrilink gets it with the total count.
  if (a != nullptr) {
    Subtri* t = a;
    while (t->nbr[0] != nullptr) t = t->nbr[0];
    t->nbr[0] = b;
  }
  subtab[at(e)] = chain;
  qmtrilink(chain, na + nb);
  result = 1;
  return true;
}

hxint qmsubtrinbr(hxint e, const Qmpsurf& s, Subtri* t, int k, const std::vector<Subtri*>& subtab, Subtri*& n,
                  int& edge) {
  n = nullptr;
  edge = 0;
  if (Subtri* b = t->nbr[k]) {
    n = b;
    edge = b->nbr[0] == t ? 0 : (b->nbr[1] == t ? 1 : 2);
    return e;
  }
  const int j = (k + 1) % 3;
  hxint f = -1;
  const auto across = [&](const Cutpt* c) { return c->elem == e ? c->elem2 : c->elem; };
  // A corner that is a cut point knows the two elements it lies between, so the one that is not e
  // is across. Only an edge between two mesh nodes needs the topology search.
  if (t->pt[k] != nullptr)
    f = across(t->pt[k]);
  else if (t->pt[j] != nullptr)
    f = across(t->pt[j]);
  else
    f = qmfindpair(s, e, t->node[k], t->node[j]);
  // An unsplit element is returned with n null, and an index past the last element becomes -1.
  if (f < 0 || f >= s.nelem() || subtab[at(f)] == nullptr) return f < s.nelem() ? f : -1;
  hxint code = 0;
  // The far sub-triangle is found by position: the one nearest the shared edge's midpoint, whose
  // code -1 or -2 names edge 0 or 1, any other edge 2.
  n = qmtrinearest(s, subtab[at(f)], code, 0.5 * (cornerpos(s, *t, k) + cornerpos(s, *t, j)));
  edge = code == -1 ? 0 : (code == -2 ? 1 : 2);
  return f;
}

hxint qmbndsplit(Qmpsurf& s) {
  const hxint a = s.nbnd, n0 = s.nnode;
  struct Item {
    hxint i, elem, u;
  };
  std::vector<Item> items;  // the newest first: descending i
  std::vector<char> taken(at(s.nelem()), 0);
  for (hxint i = 0; i < a && !s.bndcode.empty(); ++i) {
    const hxint k = (i + 1) % a;
    if (codeget(s.bndcode, i) != 2 || codeget(s.bndcode, k) != 3) continue;
    const auto ek = s.elems(k);
    hxint elem = -1;
    for (const hxint e : s.elems(i))
      if (std::find(ek.begin(), ek.end(), e) != ek.end()) {
        elem = e;
        break;
      }
    // An element is split at most once per call: a second such edge on the same element stays
    // whole.
    if (elem < 0 || taken[at(elem)] != 0) continue;
    taken[at(elem)] = 1;
    const auto c = s.corners(elem);
    hxint u = -1;
    for (std::size_t q = 0; q < c.size(); ++q)
      if (c[q] == i) u = static_cast<hxint>(q);
    // Inserting at the front leaves the items in descending i, which the downward renumbering
    // below relies on.
    items.insert(items.begin(), {i, elem, u});
  }
  const hxint g = static_cast<hxint>(items.size());
  if (g == 0) return 0;
  hxint nt = 0, nq = 0;
  for (const Item& it : items) (it.elem < s.ntri ? nt : nq) += 1;
  const hxint nb2 = a + g, nn2 = n0 + 2 * g;
  std::vector<double> x(at(nn2)), y(at(nn2)), z(at(nn2));
  std::vector<std::int64_t> code(at(bndcodewords(nb2)), 0);
  std::vector<hxint> map(at(n0), 0), mid(at(g)), cen(at(g));
  const auto put = [&](hxint o, Vec3 p) { x[at(o)] = p.x, y[at(o)] = p.y, z[at(o)] = p.z; };
  // Boundary nodes are filled from the top down, each midpoint landing just after its node i,
  // while centroids are filled upward from nb2. With a = 4 and edge 1-2 split, nodes 3 and 2
  // become 4 and 3, the midpoint is 2, nodes 1 and 0 stay, the centroid is 5 and the old node 4
  // becomes 6.
  hxint k = a - 1, o = nb2 - 1, l = nb2;
  for (hxint w = 0; w < g; ++w) {
    const Item& it = items[at(w)];
    for (; k > it.i; --k, --o) {
      put(o, s.pos(k));
      codeset(code, o, codeget(s.bndcode, k));
      map[at(k)] = o;
    }
    put(o, 0.5 * (s.pos(it.i) + s.pos((it.i + 1) % a)));
    mid[at(w)] = o--;
    const auto c = s.corners(it.elem);
    Vec3 sum{};
    for (const hxint q : c) sum = sum + s.pos(q);
    const double m = static_cast<double>(c.size());
    put(l, {sum.x / m, sum.y / m, sum.z / m});
    cen[at(w)] = l++;
  }
  for (; k >= 0; --k, --o) {
    put(o, s.pos(k));
    codeset(code, o, codeget(s.bndcode, k));
    map[at(k)] = o;
  }
  for (hxint n = a; n < n0; ++n) {
    put(n + 2 * g, s.pos(n));
    map[at(n)] = n + 2 * g;
  }
  std::vector<hxint> tri, quad;
  std::vector<char> removed(at(s.nelem()), 0);
  for (hxint w = 0; w < g; ++w) {
    const Item& it = items[at(w)];
    const auto c = s.corners(it.elem);
    const std::size_t m = c.size();
    const auto cm = [&](hxint q) { return map[at(c[at((it.u + q) % static_cast<hxint>(m))])]; };
    const hxint M = mid[at(w)], Z = cen[at(w)];
    // cm(0) and cm(1) are the ends of the split edge and the fan keeps the element's corner order.
    // A triangle yields four triangles and a quadrilateral five, so a split quadrilateral moves to
    // the triangle list.
    tri.insert(tri.end(), {cm(0), M, Z, M, cm(1), Z, Z, cm(1), cm(2)});
    if (m == 3) {
      tri.insert(tri.end(), {Z, cm(2), cm(0)});
    } else {
      tri.insert(tri.end(), {Z, cm(2), cm(3), Z, cm(3), cm(0)});
    }
    removed[at(it.elem)] = 1;
  }
  // Kept triangles follow the fans, so element numbers from before the call no longer hold.
  for (hxint e = 0; e < s.ntri; ++e)
    if (removed[at(e)] == 0)
      for (const hxint q : s.corners(e)) tri.push_back(map[at(q)]);
  for (hxint e = s.ntri; e < s.nelem(); ++e)
    if (removed[at(e)] == 0)
      for (const hxint q : s.corners(e)) quad.push_back(map[at(q)]);
  // The surface is overwritten only here, because every step above still reads its old positions,
  // corners and codes.
  s.x = std::move(x), s.y = std::move(y), s.z = std::move(z);
  s.bndcode = std::move(code);
  s.tri = std::move(tri), s.quad = std::move(quad);
  s.nbnd = nb2, s.nnode = nn2;
  s.ntri = static_cast<hxint>(s.tri.size()) / 3, s.nquad = static_cast<hxint>(s.quad.size()) / 4;
  s.u.assign(at(nn2), 0.0), s.v.assign(at(nn2), 0.0);
  // Needs the new element lists and counts in place, as the old node-to-element lists use the
  // former numbering.
  qmnodeelems(s);
  return g;
}

}  // namespace hx
