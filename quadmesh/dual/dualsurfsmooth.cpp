// The smoothing of a chord dual on the surface: see dualsurfsmooth.h.
#include "quadmesh/dual/dualsurfsmooth.h"

#include <algorithm>
#include <cmath>

#include "quadmesh/dual/dualrelax.h"
#include "quadmesh/psurf/qmsrfproj.h"

namespace hx {

namespace {

constexpr unsigned facemark = 1u, faceheld = 2u;

// Both parity bits are set to p together, although the flood in smoothdualsurf flips only
// cellparity.
void setbits(Qmcell* c, unsigned p) {
  c->flags = p != 0 ? (c->flags | cellparity | cellparity2) : (c->flags & ~(cellparity | cellparity2));
}

// pos and normal moved to the tangent-plane mean of pts and put onto the
// surface; the squared move.
double step(const Qmpsurf& s, Vec3& pos, Vec3& normal, const std::vector<Vec3>& pts) {
  // A point without neighbours stays put and reports no move, so it can't prolong the passes.
  if (pts.empty()) return 0.0;
  Vec3 p = pos;
  qmtanavg(p, pts, normal);
  Vec3 foot{}, n = normal;
  qmprojsrf(s, p, foot, n);
  // The move is measured to the foot on the surface, not to the tangent-plane mean, so a shift
  // that the projection undoes counts as none.
  const double d = norm2(foot - pos);
  pos = foot, normal = n;
  return d;
}

}  // namespace

hxint smoothdualsurf(const Qmpsurf& s, std::vector<Qmfnode>& bnodes, hxint nodecap, hxint nbnodes, hxint parity,
                     hxint facecap, double tolerance, hxint faceparity, hxint limit) {
  // Written as a negation so that a NaN tolerance is turned away too.
  if (!(tolerance > 0.0) || limit < 1) return 0;
  const unsigned p = static_cast<unsigned>(parity & 1), q = static_cast<unsigned>(faceparity & 1);
  std::vector<Qmcell*> nodes;
  nodes.reserve(static_cast<std::size_t>(std::max<hxint>(nodecap, 0)));
  const hxint nb = std::clamp<hxint>(nbnodes, 0, static_cast<hxint>(bnodes.size()));
  // The flood relies on cells entering with cellparity equal to p; one that carries the other
  // value counts as visited and is left out.
  const auto visited = [&](const Qmcell* c) { return ((c->flags & cellparity) != 0 ? 1u : 0u) != p; };
  const auto take = [&](Qmcell* c) {
    c->flags = p == 0 ? (c->flags | cellparity) : (c->flags & ~cellparity);
    nodes.push_back(c);
  };
  for (hxint i = 0; i < nb; ++i) {
    Qmfnode& b = bnodes[static_cast<std::size_t>(i)];
    if ((b.flags & fnodelinkb) == 0 && b.cell != nullptr && !visited(b.cell)) take(b.cell);
  }
  // The list grows while it is walked, so it is indexed: a push_back may reallocate it.
  for (std::size_t i = 0; i < nodes.size(); ++i)
    for (int k = 0; k < 4; ++k) {
      Qmcell* d = nodes[i]->boundary(k) ? nullptr : nodes[i]->side[k];
      if (d != nullptr && !visited(d)) take(d);
    }
  std::vector<Qmmeshnode*> faces;
  faces.reserve(static_cast<std::size_t>(std::max<hxint>(facecap, 0)));
  for (Qmcell* c : nodes)
    for (Qmmeshnode* f : c->corner)
      if (f != nullptr && (f->flags & facemark) == q) {
        // Flipping the mark at once lists a face shared by several cells only once.
        f->flags = (f->flags & ~facemark) | (1u - q);
        faces.push_back(f);
      }

  for (Qmcell* c : nodes) {
    Vec3 foot{};
    // Only the normal is kept here, for the first tangent plane; the foot is dropped and the
    // centre stays.
    qmprojsrf(s, c->c, foot, c->n);
  }
  for (Qmmeshnode* f : faces) {
    if (f->held()) f->flags |= faceheld;
    if ((f->flags & faceheld) != 0) continue;
    qmprojsrf(s, qmsrfproj2(s, f->u, f->v), f->p, f->n);
  }

  std::vector<Vec3> pts;
  // Starts above any finite tolerance so that the first pass runs: 0.01 gives 1.02.
  double d = 2.0 * tolerance + 1.0;
  for (hxint pass = 0; d > tolerance && pass < limit; ++pass) {
    d = 0.0;
    // Centres move in place, so later ones, and then the faces, already use the new positions.
    for (Qmcell* c : nodes) {
      pts.clear();
      for (int k = 0; k < 4; ++k) {
        const Qmmember m = sideof(c, k);
        if (!m.null()) pts.push_back(mempos(m));
        if (c->corner[k] != nullptr) pts.push_back(c->corner[k]->p);
      }
      d = std::max(d, step(s, c->c, c->n, pts));
    }
    for (Qmmeshnode* f : faces) {
      if ((f->flags & faceheld) != 0) continue;
      pts.clear();
      for (std::size_t j = 0; j < f->cells.size(); ++j) {
        // An empty cell slot falls back on the boundary record of the same index.
        if (f->cells[j] != nullptr) pts.push_back(f->cells[j]->c);
        else if (j < f->bnds.size() && f->bnds[j] != nullptr) pts.push_back(f->bnds[j]->p);
      }
      d = std::max(d, step(s, f->p, f->n, pts));
    }
    // Until here d is the largest squared move: 0.0004 becomes 0.02, which against a tolerance of
    // 0.01 asks for another pass.
    if (d > 0.0) d = std::sqrt(d);
  }

  for (Qmcell* c : nodes) {
    qmsrfproj(s, c->u, c->v, c->c);
    setbits(c, p);
  }
  for (Qmmeshnode* f : faces) {
    // Held faces did not move, so their parameters are kept.
    if ((f->flags & faceheld) == 0) qmsrfproj(s, f->u, f->v, f->p);
    f->flags = (f->flags & ~facemark) | q;
  }
  return 0;
}

}  // namespace hx
