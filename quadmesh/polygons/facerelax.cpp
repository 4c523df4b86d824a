// The part-face node relaxation: see facerelax.h.
#include "quadmesh/polygons/facerelax.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "input/coordsys.h"
#include "quadmesh/qmframe.h"

namespace hx {

namespace {

// The interior nodes reachable from the boundary nodes' links and their
// polygons, in traversal order; the visit bits restored afterwards.
void reachable(const std::vector<Qmbnode*>& bnodes, hxint nb, unsigned ip, unsigned pp, std::vector<Qminode*>& es,
               std::vector<Qmngon*>& gs) {
  // A visit bit equal to ip means not reached yet. It is turned as the node is queued, so a node
  // met along several links enters es once.
  const auto adde = [&](Qmdnode* d) {
    if (d == nullptr || d->isb()) return;
    auto* e = static_cast<Qminode*>(d);
    if (e->visit() != ip) return;
    e->setvisit(1 - ip);
    es.push_back(e);
  };
  for (hxint i = 0; i < nb && i < static_cast<hxint>(bnodes.size()); ++i) {
    const Qmbnode* b = bnodes[static_cast<std::size_t>(i)];
    if (!b->paired()) adde(b->link);
  }
  // The loop goes by index because adde appends to es meanwhile, which could invalidate iterators.
  for (std::size_t s = 0; s < es.size(); ++s) {
    Qminode* e = es[s];
    for (int k = 0; k < 4; ++k) adde(e->link[k]);
    for (Qmngon* g : e->face) {
      if (g == nullptr || g->n() == 0 || g->visit() != pp) continue;
      g->setvisit(1 - pp);
      gs.push_back(g);
    }
  }
  // With the bits back at ip and pp, qmfixbound and qmrelax can run one after the other with the
  // same parities.
  for (Qminode* e : es) e->setvisit(ip);
  for (Qmngon* g : gs) g->setvisit(pp);
}

}  // namespace

void qmfixbound(const std::vector<Qmbnode*>& bnodes, hxint nb, hxint /*nq*/, hxint /*npoly*/, hxint /*sweeps*/,
                unsigned& iparity, unsigned pparity) {
  std::vector<Qminode*> es;
  std::vector<Qmngon*> gs;
  reachable(bnodes, nb, iparity, pparity, es, gs);
  for (Qmngon* g : gs)
    if (std::any_of(g->vert.begin(), g->vert.end(), [](const Qmdnode* d) { return d->isb(); })) g->setfixed(true);
}

hxint qmrelax(double tol, hxint surface, const std::vector<Qmbnode*>& bnodes, hxint nb, hxint /*nq*/,
              hxint /*npoly*/, hxint sweeps, unsigned& iparity, unsigned pparity, hxint keepnormals) {
  std::vector<Qminode*> es;
  std::vector<Qmngon*> gs;
  reachable(bnodes, nb, iparity, pparity, es, gs);
  std::vector<Qmngon*> free;
  for (Qmngon* g : gs)
    if (!g->fixed()) free.push_back(g);
  // Below surface 1 the position stays the plain mean. A zero normal from the projection is not
  // stored, so the earlier one survives.
  const auto onto = [&](Qmngon* g) {
    if (surface < 1) return;
    Vec3 q{}, n{};
    qmsrfprojnorm(g->p, surface, q, n);
    g->p = q;
    if (keepnormals != 1 && (n.x != 0.0 || n.y != 0.0 || n.z != 0.0)) g->normal = n;
  };
  if (keepnormals != 1)
    for (Qmngon* g : free) onto(g);
  hxint made = 0;
  // With no free polygon most stays 0, so for a tol of 0 or more the loop ends after one sweep and
  // 1 is returned.
  do {
    double most = 0.0;
    for (Qmngon* g : free) {
      Vec3 sum{};
      hxint c = 0;
      // Positions change in place, so a polygon later in free already averages the new positions
      // of earlier ones, and the order of free affects the result. Neighbours at x = 0, 2 and 4
      // give 6 / 3 = 2.
      for (const Qmngon* h : g->nbr)
        if (h != nullptr) sum = sum + h->p, ++c;
      if (c == 0) continue;
      const Vec3 old = g->p;
      g->p = (1.0 / static_cast<double>(c)) * sum;
      onto(g);
      // The move is measured after the projection, so it is the real displacement on the surface
      // that is held against tol.
      most = std::max(most, norm(g->p - old));
    }
    ++made;
    if (most <= tol) break;
  } while (made < sweeps);
  return made;
}

double qmrelaxtol(const std::vector<Vec3>& pts) {
  if (pts.empty()) return 0.0;
  constexpr double big = std::numeric_limits<double>::infinity();
  Vec3 lo{big, big, big}, hi{-big, -big, -big};
  for (const Vec3& p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  const double d = norm(hi - lo);
  // An extent of 3 by 4 by 0 has the diagonal 5 and gives 5e-5.
  return d > 0.0 ? 1e-5 * d : 0.0;
}

namespace {

// The two passes' traversal: the boundary polygons numbered, every other
// polygon visited in order handed to f with its place.
template <class F>
void facewalk(Qmesh& m, F&& f) {
  // Nodes and polygons whose bits equal p and q are still to be visited. The order depends on the
  // links and bits alone, not on positions, so two walks over an unchanged mesh hand out the same
  // places.
  const unsigned p = m.iparity, q = m.pparity;
  std::vector<Qminode*> stack;
  stack.reserve(static_cast<std::size_t>(std::max<hxint>(m.nq, 0)));
  const auto mark = [&](Qmdnode* d) {
    if (d == nullptr || d->isb()) return;
    auto* e = static_cast<Qminode*>(d);
    if (e->visit() != p) return;
    e->setvisit(1 - p);
    e->setbuilt(1 - p);
    stack.push_back(e);
  };
  const hxint nb = std::min<hxint>(m.nb, static_cast<hxint>(m.bnodes.size()));
  for (hxint i = 0; i < nb; ++i) {
    Qmbnode* b = m.bnodes[static_cast<std::size_t>(i)];
    if (b->paired() || b->link == nullptr) continue;
    if (b->left != nullptr) {
      // Turning the bit here keeps the boundary polygons from f, so they take up no place in the
      // interior numbering.
      b->left->number = i + 1;
      b->left->setvisit(1 - q);
    }
    mark(b->link);
  }
  for (hxint i = 0; i < nb; ++i) {
    Qmbnode* b = m.bnodes[static_cast<std::size_t>(i)];
    if (b->paired() || b->link == nullptr || b->link->isb()) continue;
    const auto* e = static_cast<const Qminode*>(b->link);
    for (int k = 0; k < 4; ++k)
      if (!e->blink(k)) mark(e->link[k]);
  }
  hxint place = 0;
  // The node pushed last is expanded first. Changing the seeding loops or this order would shift
  // the places, and with them the match to the caller's arrays.
  while (!stack.empty()) {
    Qminode* e = stack.back();
    stack.pop_back();
    for (int k = 0; k < 4; ++k)
      if (!e->blink(k)) mark(e->link[k]);
    for (Qmngon* g : e->face) {
      if (g == nullptr || g->visit() != q) continue;
      f(g, place++);
      g->setvisit(1 - q);
    }
  }
  // The parities are flipped instead of the bits being restored: what was reached now counts as
  // unvisited, ready for the next walk or for reachable.
  m.iparity = 1 - p;
  m.pparity = 1 - q;
}

}  // namespace

void qmfacerelax(Qmesh& m, hxint surface, double* x, double* y, double* z, hxint sweeps, hxint step, hxint coord) {
  const bool cyl = coord == 2;
  const hxint nb = std::min<hxint>(m.nb, static_cast<hxint>(m.bnodes.size()));
  const auto at = [](hxint i) { return static_cast<std::size_t>(i); };
  std::vector<Vec3> bpts;
  for (hxint i = 0; i < nb; ++i) {
    double a = x[at(i * step)], b = y[at(i * step)], c = z[at(i * step)];
    if (cyl) {
      double save = 0.0;
      cyl2cartline(&a, &b, &c, &save, 1, 1, 1, 1, 1, 0, 0, 0, 1);
    }
    bpts.push_back({a, b, c});
    Qmbnode* bn = m.bnodes[at(i)];
    if (bn->left != nullptr) bn->left->p = bpts.back();
  }
  const double tol = qmrelaxtol(bpts);
  // Each interior node keeps its own angle for the way back.
  std::vector<double> angle;
  // Interior nodes follow the boundary block without a step: with nb 10 and step 2, place 2 is at
  // index 10 * 2 + 2 = 22. The angles are pushed in the same order, so angle[k] belongs to place
  // k.
  facewalk(m, [&](Qmngon* g, hxint k) {
    const std::size_t w = at(nb * step + k);
    double a = x[w], b = y[w], c = z[w];
    if (cyl) {
      double save = 0.0;
      cyl2cartline(&a, &b, &c, &save, 1, 1, 1, 1, 1, 0, 0, 0, 1);
      angle.push_back(save);
    }
    g->p = {a, b, c};
  });
  m.sweeps = sweeps;
  // The fixing must come before the sweeps, or qmrelax would move the polygons at the boundary
  // too.
  qmfixbound(m.bnodes, m.nb, m.nq, m.npoly, m.sweeps, m.iparity, m.pparity);
  (void)qmrelax(tol, surface, m.bnodes, m.nb, m.nq, m.npoly, m.sweeps, m.iparity, m.pparity, 1);
  // This second walk meets the polygons at the same places as the first, which sends each result
  // back to where it was read. The boundary entries of x, y and z are not written.
  facewalk(m, [&](Qmngon* g, hxint k) {
    const std::size_t w = at(nb * step + k);
    double a = g->p.x, b = g->p.y, c = g->p.z;
    if (cyl) {
      double ref = at(k) < angle.size() ? angle[at(k)] : 0.0;
      cart2cylline(&a, &b, &c, &ref, 1, 1, 1, 1, 1, 0, 0, 0, 1);
    }
    x[w] = a, y[w] = b, z[w] = c;
  });
}

// For example, nb 10, step 2 and npoly 30 require nn = 10 * 2 + 20 = 40.
bool qmfacerelax(hxint surface, double* x, double* y, double* z, hxint nn, hxint sweeps, hxint step, hxint coord) {
  Qmesh& m = quadmesh::qmesh;
  // The face's node count must be the mesh's: its boundary places and one
  // place per polygon that is not a boundary node's.
  if (m.nb <= 0 || m.npoly <= 0 || step < 1 || nn != m.nb * step + (m.npoly - m.nb)) return false;
  qmfacerelax(m, surface, x, y, z, sweeps, step, coord);
  return true;
}

}  // namespace hx
