// The dual smoothing of the chord dual generator: see dualsmooth.h.
#include "quadmesh/psurf/dualsmooth.h"

#include <algorithm>

#include "quadmesh/psurf/untangle.h"

namespace hx {

namespace {

// Smooths the interior nodes of a dual in u and v: each pass first repairs places where a node's
// neighbours are badly arranged, then moves nodes to the mean of their neighbours. smoothdual
// collects the reached nodes, narrows them to the marked ones and their rings in mode 2, and calls
// repairpatch, which gathers a patch and hands it to the conjugate gradient minimiser through
// Patch. The visit bit serves the collecting and the pass bit the passes and patches; both are put
// back to the starting parity at the end.
constexpr unsigned visitbit = cellparity, passbit = cellparity2;

unsigned bit(const Qmcell* c, unsigned b) { return (c->flags & b) != 0 ? 1u : 0u; }
void setbit(Qmcell* c, unsigned b, unsigned v) { c->flags = v != 0 ? (c->flags | b) : (c->flags & ~b); }
unsigned depth(const Qmcell* c) { return (c->flags & celldepthmask) >> celldepthshift; }
void setdepth(Qmcell* c, unsigned d) { c->flags = (c->flags & ~celldepthmask) | ((d & 7u) << celldepthshift); }

// The interior neighbour in slot k, null for a factor node or none.
Qmcell* inner(const Qmcell* c, int k) { return c->boundary(k) ? nullptr : c->side[k]; }

// The neighbour's parameters (a factor node's too; an empty slot at the
// node itself).
void nbuv(const Qmcell* c, int k, double& u, double& v) {
  const Qmmember m = sideof(c, k);
  // An empty slot thus adds nothing to the energy or the gradient, and in the averaging it holds
  // the node back instead of pulling it towards the origin.
  if (m.null()) u = c->u, v = c->v;
  else u = m.u(), v = m.v();
}

// Every interior node reached from the seeding factor nodes, each visit
// bit flipped from e.
std::vector<Qmcell*> collect(std::vector<Qmfnode>& bnodes, hxint nb, unsigned e, hxint capacity) {
  std::vector<Qmcell*> list;
  list.reserve(static_cast<std::size_t>(std::max<hxint>(capacity, 0)));
  const hxint n = std::min<hxint>(nb, static_cast<hxint>(bnodes.size()));
  for (hxint i = 0; i < n; ++i) {
    const Qmfnode& b = bnodes[static_cast<std::size_t>(i)];
    if ((b.flags & fnodelinkb) != 0 || b.cell == nullptr) continue;
    if (bit(b.cell, visitbit) == e) setbit(b.cell, visitbit, 1u - e), list.push_back(b.cell);
  }
  // The list is its own queue and grows while it is read, so it is walked by index; a push_back
  // may move the storage under an iterator.
  for (std::size_t i = 0; i < list.size(); ++i)
    for (int k = 0; k < 4; ++k) {
      Qmcell* d = inner(list[i], k);
      if (d != nullptr && bit(d, visitbit) == e) setbit(d, visitbit, 1u - e), list.push_back(d);
    }
  return list;
}

// The marked nodes and the rings their depths ask for.
std::vector<Qmcell*> selectmarked(const std::vector<Qmcell*>& list) {
  std::vector<Qmcell*> sel;
  unsigned c = 0;
  for (Qmcell* x : list)
    if ((x->flags & cellmarked) != 0) sel.push_back(x), c = std::max(c, depth(x));
  // Depths spread from the largest down, so a node raised to c - 1 has its turn in the next round.
  // A marked node of depth 3 gives 2 to its first ring, 1 to the second and 0 to the third, which
  // spreads no further.
  for (; c >= 1; --c) {
    const std::size_t level = sel.size();
    for (std::size_t i = 0; i < level; ++i) {
      if (depth(sel[i]) != c) continue;
      for (int k = 0; k < 4; ++k) {
        Qmcell* d = inner(sel[i], k);
        if (d == nullptr) continue;
        if ((d->flags & cellmarked) != 0) {
          if (depth(d) + 1 < c) setdepth(d, c - 1);
        } else {
          d->flags |= cellmarked;
          setdepth(d, c - 1);
          sel.push_back(d);
        }
      }
    }
  }
  return sel;
}

// Whether the node's neighbours, seen from their centroid, turn counter-
// clockwise without a flat corner and none sits on the centroid.
bool proper(const Qmcell* c) {
  double du[4], dv[4], mu = 0.0, mv = 0.0;
  for (int k = 0; k < 4; ++k) nbuv(c, k, du[k], dv[k]), mu += du[k], mv += dv[k];
  mu *= 0.25, mv *= 0.25;
  for (int k = 0; k < 4; ++k) {
    du[k] -= mu, dv[k] -= mv;
    if (du[k] * du[k] + dv[k] * dv[k] < qmset.smminlen2) return false;
  }
  for (int k = 0; k < 4; ++k) {
    const int r = (k + 1) % 4;
    if (du[k] * dv[r] - dv[k] * du[r] < 0.0) return false;
    // d * d / l is the squared cosine between neighbouring legs, compared without roots or a
    // division. The sign test on d limits the rejection to angles near 180 degrees; legs pointing
    // almost the same way give a similar square but pass.
    const double d = du[k] * du[r] + dv[k] * dv[r];
    const double l = (du[k] * du[k] + dv[k] * dv[k]) * (du[r] * du[r] + dv[r] * dv[r]);
    if (d < 0.0 && d * d > qmset.smcos2 * l) return false;
  }
  return true;
}

// The patch as the minimisation sees it.
struct Patch {
  const std::vector<Qmcell*>& list;
  hxint n;
  hxint size() const { return n; }
  void get(std::vector<double>& x) const {
    for (hxint i = 0; i < n; ++i) x[static_cast<std::size_t>(2 * i)] = list[static_cast<std::size_t>(i)]->u,
                                  x[static_cast<std::size_t>(2 * i + 1)] = list[static_cast<std::size_t>(i)]->v;
  }
  void set(const std::vector<double>& x, const std::vector<double>& d, double t) const {
    // Node i owns entries 2i for u and 2i + 1 for v. The trial point goes straight into the nodes,
    // because energy and gradient read the positions there.
    for (hxint i = 0; i < n; ++i) {
      const auto a = static_cast<std::size_t>(2 * i);
      list[static_cast<std::size_t>(i)]->u = x[a] + t * d[a];
      list[static_cast<std::size_t>(i)]->v = x[a + 1] + t * d[a + 1];
    }
  }
  double energy() const { return patchenergy(list, n); }
  void gradient(std::vector<double>& g) const { patchgrad(list, n, g); }
};

void allocate(Dualpatchwork& w, hxint cap) {
  w.cap = cap;
  w.list.assign(static_cast<std::size_t>(cap + 1), nullptr);
  const auto k = static_cast<std::size_t>(2 * cap + 2);
  w.cg.base.assign(k, 0.0), w.cg.grad.assign(k, 0.0), w.cg.dir.assign(k, 0.0);
}

}  // namespace

hxint dualnodebad(const Qmcell* node) {
  double du[4], dv[4];
  for (int k = 0; k < 4; ++k) {
    nbuv(node, k, du[k], dv[k]);
    // The legs start at the node's own position, whereas proper measures from the centroid of the
    // neighbours.
    du[k] -= node->u, dv[k] -= node->v;
  }
  return legsinvalid(du, dv) ? 1 : 0;
}

double patchenergy(const std::vector<Qmcell*>& patch, hxint count) {
  double e = 0.0;
  for (hxint i = 0; i < count; ++i) {
    const Qmcell* c = patch[static_cast<std::size_t>(i)];
    for (int k = 0; k < 4; ++k) {
      double u = 0.0, v = 0.0;
      nbuv(c, k, u, v);
      e += (u - c->u) * (u - c->u) + (v - c->v) * (v - c->v);
    }
  }
  return e;
}

void patchgrad(const std::vector<Qmcell*>& patch, hxint count, std::vector<double>& grad) {
  for (hxint i = 0; i < count; ++i) {
    const Qmcell* c = patch[static_cast<std::size_t>(i)];
    double gu = 0.0, gv = 0.0;
    for (int k = 0; k < 4; ++k) {
      double u = 0.0, v = 0.0;
      nbuv(c, k, u, v);
      // With c->u at 0 and neighbours at 1, 1, 1 and 3, gu is -12; it reaches 0 when the node sits
      // at their mean, 1.5.
      gu += 2.0 * (c->u - u), gv += 2.0 * (c->v - v);
    }
    grad[static_cast<std::size_t>(2 * i)] = gu, grad[static_cast<std::size_t>(2 * i + 1)] = gv;
  }
}

void repairpatch(hxint mode, Qmcell* node, hxint parity) {
  Dualpatchwork& w = quadmesh::dualpatch;
  const unsigned p = static_cast<unsigned>(parity & 1);
  if (w.cap < 50) allocate(w, 100);
  for (;;) {
    hxint n = 0;
    bool full = false;
    const auto take = [&](Qmcell* d) {
      if (n + 1 > w.cap) {
        full = true;
        return;
      }
      w.list[static_cast<std::size_t>(n++)] = d;
      setbit(d, passbit, 1u - p);
    };
    const auto eligible = [&](const Qmcell* d) {
      return d != nullptr && bit(d, passbit) == p && (mode == 1 || (d->flags & cellmarked) != 0);
    };
    take(node);
    // The list is read as it grows, so the group spreads from bad node to bad node; the pass bit
    // set by take keeps a node from being listed twice.
    for (hxint i = 0; i < n && !full; ++i)
      for (int k = 0; k < 4 && !full; ++k) {
        Qmcell* d = inner(w.list[static_cast<std::size_t>(i)], k);
        if (eligible(d) && dualnodebad(d) != 0) take(d);
      }
    // The length is fixed here so that the second sweep adds one ring and does not go on to the
    // neighbours of that ring.
    const hxint group = n;
    for (hxint i = 0; i < group && !full; ++i)
      for (int k = 0; k < 4 && !full; ++k) {
        Qmcell* d = inner(w.list[static_cast<std::size_t>(i)], k);
        if (eligible(d)) take(d);
      }
    if (!full) {
      Patch patch{w.list, n};
      cgminimise(patch, w.cg, Cgflat::fail);
      return;
    }
    // Too many for the arrays: this attempt's marks undone, the arrays
    // made for twice the list it would have reached.
    for (hxint i = 0; i < n; ++i) setbit(w.list[static_cast<std::size_t>(i)], passbit, p);
    allocate(w, 2 * w.cap + 2);
  }
}

void smoothdual(hxint mode, hxint passes, std::vector<Qmfnode>& bnodes, hxint capacity, hxint nbnodes,
                const hxint& parity, double tolerance) {
  const unsigned p0 = static_cast<unsigned>(parity & 1);
  std::vector<Qmcell*> list = collect(bnodes, nbnodes, p0, capacity);
  const std::vector<Qmcell*> todo = mode == 2 ? selectmarked(list) : list;
  unsigned e = p0, g = 1u - p0;
  hxint n = passes;
  for (hxint k = 0; k < n && k < dualpasslimit;) {
    bool repaired = false;
    for (Qmcell* c : todo) {
      if (bit(c, passbit) != e || proper(c)) continue;
      const double u0 = c->u, v0 = c->v;
      repairpatch(mode, c, parity);
      // The move is compared squared: 2.5e-11 corresponds to a shift of 5e-6.
      if ((c->u - u0) * (c->u - u0) + (c->v - v0) * (c->v - v0) > 2.5e-11) repaired = true;
    }
    double m = 4.0;
    for (Qmcell* c : todo) {
      if (bit(c, passbit) != e) continue;
      double su = 0.0, sv = 0.0;
      for (int j = 0; j < 4; ++j) {
        double u = 0.0, v = 0.0;
        nbuv(c, j, u, v);
        su += u, sv += v;
      }
      const double du = 0.25 * su - c->u, dv = 0.25 * sv - c->v;
      // Written in place, so nodes later in the list already average the new position.
      c->u += du, c->v += dv;
      setbit(c, passbit, g);
      m = std::max(m, du * du + dv * dv);
    }
    if (tolerance * tolerance > m && !repaired) break;
    ++k;
    // The two bit values exchange roles, so the nodes just set to g are the ones to do in the next
    // pass, with no clearing in between.
    g = e, e = 1u - e;
    // A repair near the end extends the run: if smextra were 3, n = 10 and k = 8 would give 7 < 8
    // and make n 11. The loop condition still stops at dualpasslimit.
    if (repaired && n - qmset.smextra < k) n = k + qmset.smextra;
  }
  for (Qmcell* c : list) {
    setbit(c, visitbit, p0), setbit(c, passbit, p0);
    c->flags &= ~(cellmarked | celldepthmask);
  }
}

void dualsmoothreset() { quadmesh::dualpatch = Dualpatchwork{}; }

}  // namespace hx
