// The trace of the cutting polyline over a polygon surface: see cuttrace.h.
#include "quadmesh/cut/cuttrace.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/vecops.h"
#include "input/message.h"
#include "quadmesh/cut/segexit.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/psurf/qmtopo.h"
#include "quadmesh/qmfault.h"
#include "quadmesh/stitch/bndcross.h"
#include "quadmesh/stitch/bndserv.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

bool lines(Vec3 p, Vec3 d, Vec3 q, Vec3 e, double& t, double& s) {
  return lineline(p.x, p.y, p.z, d.x, d.y, d.z, q.x, q.y, q.z, e.x, e.y, e.z, t, s) == 0;
}

// The cut list as the trace builds it: new points in front, the oldest
// kept at hand.
struct Tracelist {
  Cutpt* first = nullptr;
  Cutpt* oldest = nullptr;
  bool empty() const { return first == nullptr; }
  void push(Cutpt* c) {
    c->next = first;
    first = c;
    if (oldest == nullptr) oldest = c;
  }
  Cutpt* succ(Cutpt* c) const { return c->next != nullptr ? c->next : first; }
};

Cutpt* newcut(Cutarena& a, Vec3 p, hxint kind, hxint elem, hxint ipt) {
  Cutpt* c = a.newpt();
  c->p = p, c->kind = kind, c->elem = elem, c->ipt = ipt;
  return c;
}

// The element across the edge of e that p lies on (within tol) when the
// segment p -> b leaves e across it; -1 for none.
hxint sideacross(const Qmpsurf& s, hxint e, Vec3 p, Vec3 b, double tol) {
  const auto c = s.corners(e);
  const std::size_t m = c.size();
  Vec3 centre{};
  for (const hxint n : c) centre = centre + (1.0 / static_cast<double>(m)) * s.pos(n);
  for (std::size_t k = 0; k < m; ++k) {
    const Vec3 A = s.pos(c[k]), d = s.pos(c[(k + 1) % m]) - A;
    const double l2 = norm2(d);
    if (!(l2 > 0.0)) continue;
    const Vec3 f = A + std::clamp(dot(p - A, d) / l2, 0.0, 1.0) * d;
    if (norm(p - f) > tol) continue;
    // The inward direction of the edge, from its foot towards the centre.
    const Vec3 in = centre - (A + (dot(centre - A, d) / l2) * d);
    if (dot(b - p, in) >= 0.0) continue;
    const hxint g = qmfindpair(s, e, c[k], c[(k + 1) % m]);
    if (g >= 0) return g;
  }
  return -1;
}

// The first crossing c of a walk from a towards b, set apart from the
// crossing of the same edge that the list left that edge's element by
// before it (the two sides of a spike whose tip crosses the edge next to a
// corner). Each crossing within a thousandth of the edge of a corner is
// pulled to that thousandth, so the two may meet there within rounding,
// leaving no width between them for the element's side of the spike and a
// piece of none beyond. The later crossing goes halfway between the
// earlier one and the corner when its own line meets the edge nearer the
// corner than the earlier one's, and as far again past it otherwise: the
// crossings keep the order of the lines they lie on. With wrap, the list's
// first point follows its last (the closed list at the end of the trace,
// where a tip at the polyline's first point lies between the trace's first
// crossing and its last).
void apart(const Qmpsurf& s, Cutpt* c, Vec3 a, Vec3 b, Cutpt* wrap = nullptr) {
  if (c == nullptr || c->kind != cutkind::onedge || c->na < 0 || c->nb < 0) return;
  const auto sameedge = [&](const Cutpt* d) {
    return (d->na == c->na && d->nb == c->nb) || (d->na == c->nb && d->nb == c->na);
  };
  const auto succ = [&](const Cutpt* x) { return x->next != nullptr ? x->next : wrap; };
  // The points of the spike's tip, then the crossing before them.
  Cutpt* tip = nullptr;
  Cutpt* d = succ(c);
  for (; d != nullptr && d != c && d->kind == cutkind::inside && d->elem == c->elem; d = succ(d)) tip = d;
  if (tip == nullptr || d == nullptr || d == c || d->kind != cutkind::onedge || d->elem2 != c->elem || !sameedge(d))
    return;
  const Vec3 A = s.pos(c->na), E = s.pos(c->nb) - A;
  const double l2 = norm2(E);
  if (!(l2 > 0.0)) return;
  const double sc = dot(c->p - A, E) / l2, sd = dot(d->p - A, E) / l2;
  if (!(std::abs(sc - sd) < 1e-6)) return;
  // Parameters measured from the corner both lie by.
  const bool fromb = sd > 0.5;
  const auto fromcorner = [&](double v) { return fromb ? 1.0 - v : v; };
  const double u = fromcorner(sd);
  if (!(u > 0.0 && u < 0.01)) return;
  double tn = 0.0, un = 0.0, to = 0.0, uo = 0.0;
  if (!lines(a, b - a, A, E, tn, un)) return;
  const Cutpt* before = succ(d);
  const bool ordered = before != nullptr && lines(before->p, tip->p - before->p, A, E, to, uo);
  const double v = ordered && fromcorner(un) > fromcorner(uo) ? 1.5 * u : 0.5 * u;
  c->p = A + (fromb ? 1.0 - v : v) * E;
}

}  // namespace

bool psurfsharededge(const Qmpsurf& s, hxint e1, hxint e2, hxint& a, hxint& b) {
  if (e1 < 0 || e2 < 0 || e1 >= s.nelem() || e2 >= s.nelem()) return false;
  const auto c1 = s.corners(e1), c2 = s.corners(e2);
  const std::size_t m1 = c1.size(), m2 = c2.size();
  for (std::size_t j = 0; j < m2; ++j) {
    const hxint rj = c2[m2 - 1 - j], rj1 = c2[(2 * m2 - 2 - j) % m2];
    for (std::size_t i = 0; i < m1; ++i)
      if (c1[i] == rj && c1[(i + 1) % m1] == rj1) {
        a = c1[i], b = c1[(i + 1) % m1];
        return true;
      }
  }
  return false;
}

Vec3 psurfedgenormal(const Qmpsurf& s, hxint e, hxint a, Vec3 p, hxint b) {
  const Vec3 d = s.pos(b) - s.pos(a);
  const auto c = s.corners(e);
  const std::size_t m = c.size();
  Vec3 n{};
  if (m == 3) {
    double best = 2.0;
    for (std::size_t k = 0; k < 3; ++k) {
      const Vec3 uk = unit(s.pos(c[(k + 1) % 3]) - s.pos(c[k])), um = unit(s.pos(c[k]) - s.pos(c[(k + 2) % 3]));
      const double v = std::fabs(dot(um, uk));
      if (v < best) best = v, n = cross(um, uk);
    }
  } else {
    const auto at4 = [&](hxint node) {
      for (std::size_t k = 0; k < 4; ++k)
        if (c[k] == node) {
          const Vec3 o = s.pos(c[k]);
          return unit(cross(s.pos(c[(k + 1) % 4]) - o, s.pos(c[(k + 3) % 4]) - o));
        }
      return Vec3{};
    };
    const double l2 = norm2(d);
    const double t = l2 > 0.0 ? dot(p - s.pos(a), d) / l2 : 0.5;
    n = t * at4(b) + (1.0 - t) * at4(a);
  }
  return unit(cross(n, d));
}

bool elembndhit(const Qmpsurf& s, hxint e, Vec3& r, Vec3 q, Vec3 p) {
  if (e < 0 || e >= s.nelem()) return false;
  const auto c = s.corners(e);
  const std::size_t m = c.size();
  double best = 1e20;
  bool moved = false;
  for (std::size_t k = 0; k < m; ++k) {
    const hxint a = c[k], b = c[(k + 1) % m];
    if (qmfindpair(s, e, a, b) >= 0) continue;
    double t1 = 0.0, t2 = 0.0;
    const Vec3 A = s.pos(a), B = s.pos(b);
    if (!lines(q, p - q, A, B - A, t1, t2)) continue;
    if (!(t1 > 0.1 && t2 > -0.005 && t2 < 1.005)) continue;
    const Vec3 x = t2 * B + (1.0 - t2) * A;
    if (norm2(x - p) < best) best = norm2(x - p), r = x, moved = true;
  }
  return moved;
}

bool cutwalk(const Qmpsurf& s, Cutarena& arena, hxint e0, hxint ea, hxint eb, hxint target, Vec3 a, Vec3 b,
             double tol, Cutpt*& list) {
  list = nullptr;
  if (norm(b - a) < tol) return true;
  const Vec3 dir = unit(b - a);
  hxint cur = e0, fa = ea, fb = eb;
  Vec3 S = a;
  const auto front = [&](Cutpt* c) {
    c->next = list;
    list = c;
  };
  for (hxint step = 0; step <= s.nelem() + 1; ++step) {
    if (cur < 0 || cur >= s.nelem()) return true;
    if (cur == target) {
      Vec3 q = b;
      psurfnudge(s, target, q, qmset.qmreltol);
      Cutpt* c = newcut(arena, q, cutkind::inside, target, -1);
      c->id = -1;
      front(c);
      return true;
    }
    Segexit x;
    if (!elemexit(s, cur, target >= 0 ? 1 : 0, S, b, fa, fb, x, true)) {
      // A start on an edge of the element with the segment heading out
      // across it: the walk goes on in the element across.
      const hxint across = sideacross(s, cur, S, b, tol);
      if (across < 0) {
        qmfault("a segment of the outline leaves the element of the surface it starts in by no edge");
        return false;
      }
      cur = across, fa = fb = -1;
      continue;
    }
    if (x.flag == 1 || x.first < 0 || x.second < 0) return true;
    edgeslide(x.x, s.pos(x.first), s.pos(x.second), tol);
    if (x.t < 0.0) {
      qmfault("the walk of a segment of the outline across the surface turned back");
      return false;
    }
    const hxint across = qmfindpair(s, cur, x.first, x.second);
    // A straight segment crosses a straight edge once: leaving back across
    // the edge the walk came in by (a segment along that edge, within
    // rounding of it) undoes that crossing, which would leave a piece of
    // no width in the element between. The walk goes on from the edge in
    // the element it had left.
    if (list != nullptr && list->kind == cutkind::onedge && list->elem == across && list->elem2 == cur &&
        ((list->na == x.first && list->nb == x.second) || (list->na == x.second && list->nb == x.first))) {
      list = list->next;
      cur = across, S = x.x, fa = x.first, fb = x.second;
      continue;
    }
    Cutpt* c = newcut(arena, x.x, cutkind::onedge, cur, -1);
    c->id = -1;
    c->elem2 = across;
    c->na = x.first, c->nb = x.second;
    front(c);
    if (c->elem2 < 0) {
      c->kind = cutkind::boundary;
      return true;
    }
    // A crossing within tol of the end ends the walk once the element
    // across holds the end (or the end lies in none). Elements narrower
    // than tol there (the fan round a sphere's pole) are walked on
    // through: each cut point stays in the element next to the one before.
    if ((target < 0 || c->elem2 == target) && norm(a + dot(x.x - a, dir) * dir - b) < tol) return true;
    cur = c->elem2, S = x.x, fa = x.first, fb = x.second;
  }
  qmfault("the walk of a segment of the outline across the surface did not end");
  return false;
}

bool cuttrace(Qmpsurf& s, Cutarena& arena, const Cutrow& row, double tol, Cutpt*& result) {
  result = nullptr;
  const hxint n = static_cast<hxint>(row.loc.size());
  arena.nodecount = s.nnode;
  if (n < 1) return true;
  const auto C = [&](hxint k) { return row.pts[at(k % n)]; };
  const auto code = [&](hxint k) { return row.loc[at(k % n)]; };
  Tracelist L;
  hxint i = -1, j = 0, ea = -1, eb = -1, e = code(0), m = 0;
  bool advance = true;
  Vec3 P = C(0), Q = C(0);
  const hxint c0 = code(0);
  m = c0 == -1 ? -1 : (c0 == -2 ? 1 : 0);
  const auto bndpoint = [&](Vec3 p, hxint kind, hxint ipt) {
    Cutpt* c = newcut(arena, p, kind, -1, ipt);
    if (const auto b = bndclosest(s, p)) c->elem = b->elem, c->na = b->na, c->nb = b->nb;
    return c;
  };
  // The start cut point, at P, when the list is still empty.
  const auto start = [&](int branch) {
    if (!L.empty()) return;
    if (branch == 5)
      L.push(newcut(arena, P, cutkind::inside, e, i));
    else if (branch != 43 && c0 == -2)
      L.push(bndpoint(P, cutkind::boundary, i));
    else
      L.push(newcut(arena, P, cutkind::off, -1, i));
  };
  const auto boundaryat = [&](Vec3 p, hxint elem, hxint na, hxint nb) {
    Cutpt* c = newcut(arena, p, cutkind::boundary, elem, -1);
    c->na = na, c->nb = nb;
    L.push(c);
  };
  // The boundary points that the walks of the current segment ended at,
  // each with the list's first point then.
  struct Reached {
    Vec3 p;
    Cutpt* first;
  };
  std::vector<Reached> reached;
  // The trace's first crossing and the segment of its walk: set apart at
  // the end from the last one, should a spike's tip lie between them.
  Cutpt* firstcross = nullptr;
  Vec3 firsta{}, firstb{};
  const hxint cap = 16 * (n + s.nelem() + s.nbnd) + 1000;
  for (hxint iter = 0; i < n - 1; ++iter) {
    if (iter > cap) {
      qmfault("the trace of the outline across the surface did not end");
      return false;
    }
    // Branch 1: the next segment.
    if (advance) {
      ++i;
      reached.clear();
      const hxint ci = code(i);
      if (!L.empty() && L.first->ipt != i) {
        const hxint fk = L.first->kind;
        if (((fk == cutkind::off || fk == cutkind::boundary) && ci < 0) || (fk == cutkind::inside && ci >= 0)) {
          L.first->ipt = i;
        } else {
          L.push(newcut(arena, Q, cutkind::inside, e, i));
          P = Q;
        }
      }
      if (ci >= 0) e = ci;
      j = (i + 1) % n;
      Q = C(j);
      advance = false;
    }
    const hxint cj = code(j);
    // The segment's end off the surface reached from the boundary.
    const auto offend = [&] {
      start(41);
      if (cj == -2) {
        L.push(bndpoint(Q, cutkind::boundary, -1));
        m = 1;
      } else {
        // Off the surface there is no current edge: the outline may come
        // back in through the edge it left by.
        L.push(newcut(arena, Q, cutkind::off, -1, -1));
        m = -1;
        ea = eb = -1;
      }
      P = Q;
      advance = true;
    };
    // Branch 2: entering from the boundary.
    if (m == 1) {
      if (const auto b = bndclosest(s, P)) {
        e = b->elem, ea = b->na, eb = b->nb;
        const Vec3 N = qmnetproj(s, b->p);
        if (bndentering(s, e, ea, eb, b->p, Q, N)) {
          start(2);
          if (norm(b->p - L.first->p) >= tol) {
            boundaryat(b->p, e, ea, eb);
            P = b->p;
            m = 0;
          }
        }
      }
    }
    // Branch 3: crossing the boundary.
    if (m == 1 || m == -1) {
      Vec3 R;
      hxint ne = -1, na = ea, nb = eb;
      if (bndsegcross(s, R, ne, na, P, Q, tol, 1e4 * qmset.qmreltol, nb)) {
        e = ne, ea = na, eb = nb;
        start(3);
        boundaryat(R, e, ea, eb);
        P = R;
        if (ea == eb) {
          m = 1;
        } else {
          const Vec3 u = unit(s.pos(ea) - s.pos(eb)), w = unit(Q - R);
          m = std::fabs(dot(u, w)) >= 0.9999 || norm2(Q - R) == 0.0 ? 1 : 0;
        }
      } else {
        const Qmfoot f = qmevalsrf(s, 0.5 * (P + Q), tol);
        hxint status = f.status;
        if (status != 1)
          if (const auto b = bndclosest(s, f.p); b && norm(b->p - f.p) <= tol) status = 1;
        if (status == 0 && f.elem == e) {
          start(3);
          Vec3 q = f.p;
          psurfnudge(s, e, q, qmset.qmreltol);
          L.push(newcut(arena, q, cutkind::inside, e, -1));
          m = 0;
        } else if (status == 0) {
          m = 0;
        }
      }
    }
    // Branch 4: the segment's end reached from outside or from the
    // boundary.
    if ((m == 1 || m == -1) && cj < 0) {
      offend();
    } else if (m == 1 && cj >= 0) {
      const Qmfoot f = qmevalsrf(s, P, tol);
      Vec3 R = f.elem >= 0 ? f.p : P;
      if (f.elem >= 0) e = f.elem;
      (void)elembndhit(s, e, R, Q, P);
      if (ea < 0 || ea >= s.nbnd)
        if (const auto b = bndclosest(s, R)) ea = b->na;
      eb = s.nbnd > 0 ? (ea + 1) % s.nbnd : -1;
      boundaryat(R, e, ea, eb);
      m = 0;
      P = R;
    } else if (m == -1 && cj >= 0) {
      const Vec3 D = Q - P;
      double best = 1e38;
      hxint skipa = -1, skipb = -1, found = -1, fe = -1;
      if (!L.empty()) skipa = L.first->na, skipb = L.first->nb;
      const double eps = qmset.qmparslack;
      Vec3 R{};
      for (hxint k = 0; k < s.nbnd; ++k) {
        const hxint k1 = (k + 1) % s.nbnd;
        if ((k == skipa && k1 == skipb) || (k == skipb && k1 == skipa)) continue;
        const Vec3 E = s.pos(k1) - s.pos(k);
        double t1 = 0.0, t2 = 0.0;
        if (!lines(P, D, s.pos(k), E, t1, t2)) continue;
        if (!(t1 >= -eps && t1 <= 1.0 + eps && t2 >= -eps && t2 <= 1.0 + eps)) continue;
        const double score = norm(t1 * D) + norm(s.pos(k) + t2 * E - (P + t1 * D));
        if (score < best) best = score, fe = qmfindpair(s, -1, k, k1), found = k, R = s.pos(k) + t2 * E;
      }
      if (found < 0) {
        qmfault("a point of the outline on the surface's boundary lies on no edge of it");
        return false;
      }
      start(43);
      e = fe, ea = found, eb = (found + 1) % s.nbnd;
      boundaryat(R, e, ea, eb);
      m = 0;
      P = R;
    }
    // Branch 5: inside the surface.
    if (m == 0 && !advance) {
      start(5);
      Cutpt* w = nullptr;
      if (!cutwalk(s, arena, e, ea, eb, cj, P, Q, tol, w)) return false;
      ea = eb = -1;
      if (w == nullptr) {
        if (norm(P - Q) < tol) {
          L.first->p = Q;
          L.first->ipt = i + 1;
        } else {
          L.push(newcut(arena, Q, cutkind::inside, cj, i + 1));
        }
        advance = true;
        continue;
      }
      // The walk's points in front, its newest first.
      Cutpt* last = w;
      while (last->next != nullptr) last = last->next;
      last->next = L.first;
      if (L.oldest == nullptr) L.oldest = last;
      L.first = w;
      apart(s, last, P, Q);
      if (firstcross == nullptr) firstcross = last, firsta = P, firstb = Q;
      Cutpt* F = w;
      P = F->p;
      const double d = norm(P - Q);
      const double tau = std::max(1e-4 * cutptsize(s, *F), 1e-5 * std::max(maxabs(P), maxabs(Q)));
      if (F->kind == cutkind::boundary) {
        m = 1;
        if (d < tau) {
          advance = true;
        } else if (cj < 0) {
          // A walk towards an end off the surface that ends at a boundary
          // point an earlier walk of this segment ended at goes round
          // between them (elements so steep or so large that the line of
          // the segment leaves them far from it): the segment leaves the
          // surface at that point, and the walks since are dropped.
          const auto again = std::find_if(reached.begin(), reached.end(),
                                          [&](const Reached& r) { return norm(r.p - P) < tol; });
          if (again != reached.end()) {
            L.first = again->first;
            P = again->p;
            offend();
          } else {
            reached.push_back({P, F});
          }
        }
      } else if (d < tau) {
        advance = true;
        if (cj < 0 || F->elem == cj) {
          if (F->kind == cutkind::onedge) {
            const Vec3 ck = C((i + 2) % n);
            hxint a = -1, b = -1;
            if (!psurfsharededge(s, F->elem, F->elem2, a, b)) {
              qmfault("two elements of the surface that the outline crosses between share no edge");
              return false;
            }
            const Vec3 n1 = psurfedgenormal(s, F->elem, a, P, b), n2 = psurfedgenormal(s, F->elem2, b, P, a);
            if (dot(n1, ck - P) < dot(n2, ck - P)) {
              e = F->elem2;
            } else {
              F->kind = cutkind::inside, F->elem2 = F->na = F->nb = -1;
              e = F->elem;
              const Cutpt* nx = L.succ(F);
              F->p = F->p + (2.0 * tau) * unit(nx->p - F->p);
              P = F->p;
            }
          } else {
            e = F->elem;
          }
        } else {
          if (F->kind != cutkind::onedge) F->kind = cutkind::onedge, F->elem2 = cj;
          L.push(newcut(arena, Q, cutkind::inside, cj, j));
          P = Q;
        }
      } else {
        e = F->kind == cutkind::onedge ? F->elem2 : F->elem;
        advance = true;
      }
    }
  }
  if (L.empty()) return true;
  const auto lastof = [&] {
    Cutpt* c = L.first;
    while (c->next != nullptr) c = c->next;
    return c;
  };
  if (L.first->next != nullptr) {
    // Boundary short cuts, the pass going on with B.
    for (Cutpt* a = L.first; a != nullptr;) {
      Cutpt* b = L.succ(a);
      const bool waslast = a->next == nullptr;
      if (a->kind == cutkind::boundary && b->kind == cutkind::boundary && a != b)
        if (Cutpt* r = bndshortcut(s, arena, *a, *b, tol)) {
          r->next = a->next;
          a->next = r;
        }
      a = waslast ? nullptr : b;
    }
    // The closing point: the first one is the end of the closing segment.
    Cutpt* oldest = lastof();
    if (oldest->ipt == 0) {
      if (oldest->kind == L.first->kind) L.first = L.first->next;
    } else {
      Cutpt* f = L.first;
      L.first = f->next;
      f->ipt = 0;
      f->next = nullptr;
      oldest->next = f;
    }
    for (Cutpt* c = L.first; c != nullptr; c = c->next)
      if (c == firstcross) {
        apart(s, firstcross, firsta, firstb, L.first);
        break;
      }
  }
  if (L.first != nullptr && L.first->next != nullptr) {
    // Near duplicates: each step removes a point or moves on.
    for (Cutpt* a = L.first; a != nullptr;) {
      const bool wrap = a->next == nullptr;
      Cutpt* b = wrap ? L.first : a->next;
      if (a == b) break;
      const double size = std::min(cutptsize(s, *a), cutptsize(s, *b));
      const bool close = norm(a->p - b->p) < 1e-4 * size;
      const bool pair4 = a->kind == cutkind::boundary && b->kind == cutkind::boundary;
      if (((a->kind == cutkind::onedge && b->kind == cutkind::inside) || pair4) && b->ipt == -1) {
        if (close) {
          if (wrap)
            L.first = b->next;
          else
            a->next = b->next;
          continue;
        }
      } else if (((a->kind == cutkind::inside && b->kind == cutkind::onedge) || pair4) && a->ipt == -1) {
        if (close) {
          Cutpt* keep = a->next;
          const hxint owner = a->owner;
          *a = *b;
          a->owner = owner;
          if (wrap) {
            a->next = keep;
            L.first = b->next;
          }
          continue;
        }
      }
      a = wrap ? nullptr : a->next;
    }
  }
  if (L.first == nullptr) return true;
  // Isolated boundary points, and the cut flag.
  std::vector<Cutpt*> order;
  for (Cutpt* c = L.first; c != nullptr; c = c->next) order.push_back(c);
  const std::size_t cnt = order.size();
  for (std::size_t q = 1; q <= cnt; ++q) {
    Cutpt* c = order[q % cnt];
    const Cutpt* pr = order[(q - 1) % cnt];
    const Cutpt* sc = order[(q + 1) % cnt];
    const auto in23 = [](const Cutpt* x) { return x->kind == cutkind::inside || x->kind == cutkind::onedge; };
    if (c->kind == cutkind::boundary && in23(pr) && in23(sc)) {
      psurfnudge(s, c->elem, c->p, qmset.qmreltol);
      c->kind = cutkind::inside, c->na = c->nb = -1;
    }
    if (c->kind == cutkind::inside || c->kind == cutkind::onedge || c->kind == cutkind::boundary) s.cutflag = 1;
  }
  result = L.first;
  return true;
}

}  // namespace hx
