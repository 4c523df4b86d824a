// The node sweep and the queries of the current polygon surface: see
// qmnodeproj.h.
#include "quadmesh/psurf/qmnodeproj.h"

#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmframe.h"

namespace hx {

// Floods the mesh nodes outward from the factor's nodes with a stack, using bit 0 of their flags
// as the visited mark, and answers single normal and ratio queries on the same surface. The sweep
// flips a node's bit as it is stacked and the caller's parity at the end, so the next sweep finds
// the nodes it reached unvisited without any clearing. The two point queries do not touch that
// mark.
void qmnodeproj(const Qmpsurf& s, std::vector<Qmfnode>& fnodes, hxint& parity) {
  const unsigned p = parity != 0 ? 1u : 0u;
  std::vector<Qmmeshnode*> stack;
  const auto take = [&](Qmmeshnode* m) {
    if (m == nullptr || (m->flags & 1u) != p) return;
    m->flags ^= 1u;
    stack.push_back(m);
  };
  for (Qmfnode& f : fnodes) take(f.mesh2);
  while (!stack.empty()) {
    Qmmeshnode* m = stack.back();
    stack.pop_back();
    Vec3 g = m->p;
    bool project = true;
    if (!m->fixed()) {
      if (m->held()) {
        // A held node keeps both its position and its normal, yet its neighbours are still taken
        // below, so it does not stop the flood.
        project = false;
      } else {
        Vec3 sum{};
        hxint n = 0;
        for (const Qmcell* c : m->cells)
          if (c != nullptr) sum = sum + c->c, ++n;
        if (n > 0) g = (1.0 / static_cast<double>(n)) * sum;
      }
    }
    if (project) {
      Vec3 foot, normal;
      qmprojsrf(s, g, foot, normal);
      if (!m->fixed()) m->p = foot;
      m->n = normal;
    }
    for (Qmmeshnode* q : m->nbrs) take(q);
  }
  parity = 1 - parity;
}

Vec3 qmnetproj(const Qmpsurf& s, Vec3 p) {
  const Qmfoot f = qmevalsrf(s, p, qmset.qmsnaptol);
  if (s.id < 1) return f.n;
  Vec3 foot, m;
  qmsrfprojnorm(p, s.id, foot, m);
  // A program surface that gives no normal there leaves s's own.
  if (norm2(m) == 0.0) return f.n;
  return dot(m, f.n) < 0.0 ? -m : m;
}

void qmuvratio(const Qmpsurf& s, double ua, double va, double ub, double vb, double f, double& u, double& v) {
  const Vec3 pa = qmsrfproj2(s, ua, va), pb = qmsrfproj2(s, ub, vb);
  double lo = 0.0, hi = 1.0, t = f;
  for (int k = 0; k < 16; ++k) {
    // u and v keep the last t tried: with f = 0.25, a first ratio of 0.4 sets hi = 0.25 and tries
    // 0.125 next.
    u = (1.0 - t) * ua + t * ub, v = (1.0 - t) * va + t * vb;
    const Vec3 q = qmsrfproj2(s, u, v);
    const double da = norm(q - pa), db = norm(q - pb);
    const double r = da + db > 0.0 ? da / (da + db) : f;
    if (r > f)
      hi = t;
    else
      lo = t;
    t = 0.5 * (lo + hi);
  }
}

}  // namespace hx
