// Segment exits from elements and sub-triangles: see segexit.h.
#include "quadmesh/cut/segexit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/vecops.h"
#include "geometry/projection/quadclosest.h"
#include "input/message.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmtopo.h"
#include "quadmesh/qmfault.h"

namespace hx {

namespace {

struct Crossing {
  Vec3 p{};
  hxint a = -1, b = -1;
  double t = 0.0, s = 0.0, gap = 1e18, angle = 0.0;
  int edge = -1;
};

bool samepair(hxint a, hxint b, hxint c, hxint d) { return (a == c && b == d) || (a == d && b == c); }

// The squared gap within which the lines of a segment and of an edge of a
// polygon of mean edge mean meet: a twentieth of that edge. Lines that
// pass farther apart cross nowhere, whatever their parameters say.
double meetgap(double mean) { return (0.05 * mean) * (0.05 * mean); }

// The closest approach of the lines p + t d and q + s e: false when
// parallel.
bool lines(Vec3 p, Vec3 d, Vec3 q, Vec3 e, double& t, double& s) {
  return lineline(p.x, p.y, p.z, d.x, d.y, d.z, q.x, q.y, q.z, e.x, e.y, e.z, t, s) == 0;
}

// The share of edge E from corner c within which a crossing of the segment
// a -> b is pulled off that corner, to that share: a thousandth of the edge,
// so that no piece of a split has a side of no length there, but no more
// than half the distance of the segment's nearer end from the corner (an
// end within a millionth of the edge of it is at the corner, and the
// thousandth holds). A spike's tip a few hundred-thousandths from a corner
// of the net, both its sides crossing an edge from that corner nearer than
// the thousandth, had the first side's crossing pulled past the second's,
// and the cut crossed itself there.
double offcorner(Vec3 c, Vec3 E, Vec3 a, Vec3 b) {
  const double len = norm(E), r = std::min(norm(a - c), norm(b - c));
  return len > 0.0 && r > 1e-6 * len ? std::min(0.001, 0.5 * r / len) : 0.001;
}

}  // namespace

bool polyexit(const Qmpsurf* s, hxint e, hxint limit, const Vec3* k, const hxint* nodes, int count, Vec3 a, Vec3 b,
              hxint first, hxint second, Segexit& out, bool quiet) {
  out = Segexit{};
  out.x = a;
  out.second = second;
  const hxint ein = first, fin = second;
  const Vec3 d = b - a;
  double mean = 0.0;
  for (int i = 0; i < count; ++i) mean += norm(k[(i + 1) % count] - k[i]);
  mean /= count;
  Crossing best, next;
  double cmax = 0.0;
  bool counted = false, lastbnd = false;
  struct Raw {
    double t = 0.0, s = 0.0;
    bool ok = false;
  } raw[8];
  // A crossing this near the start is the start itself, on the edge it came
  // in by, but for another edge crossed within a hundredth of a millionth
  // of the segment yet farther out than rounding: the segment came in by
  // one side of a sliver (two points of earlier cuts a ten-millionth
  // apart) and leaves it by the other, and that crossing, passed over,
  // left the walk on the edge it came in by.
  double size = 0.0;
  for (int i = 0; i < count; ++i) size = std::max(size, maxabs(k[i]));
  const double dl = norm(d);
  const double near = dl > 0.0 ? std::min(1e-6, 1e-12 * size / dl) : 1e-6;
  // The gaps are squared distances: a second crossing is one whose line
  // comes as near the segment's as the best one's does within the meeting
  // gap (a corner's two edges), not one whose line passes as far off as
  // the polygon is wide. Taken within a twentieth of the mean edge itself,
  // the gaps of a sub-triangle a thousandth of the region across let in an
  // edge along the segment some twenty of its widths away: in a sliver
  // beside a piece of the cut along a generator of a cylinder's net, the
  // next piece, which leaves the sliver by the generator, was sent on
  // across that first piece instead.
  const double near2 = meetgap(mean);
  for (int i = 0; i < count; ++i) {
    cmax = std::max(cmax, maxabs(k[i]));
    const hxint na = nodes[i], nb = nodes[(i + 1) % count];
    Vec3 E = k[(i + 1) % count] - k[i];
    const bool bnd = s != nullptr && qmfindpair(*s, e, na, nb) < 0;
    lastbnd = bnd;
    if (bnd) E = qmevalsrf(*s, k[(i + 1) % count], qmset.qmsnaptol).p - k[i];
    double t = 100.0, sp = 100.0;
    bool ok = lines(a, d, k[i], E, t, sp);
    if (!ok) t = sp = 100.0;
    if (bnd && !ok && norm2(E) > 0.0) {
      const Vec3 u = unit(E);
      const Vec3 f = k[i] + dot(b - k[i], u) * u;
      if (norm2(b - f) <= 1e-6) {
        sp = std::clamp(dot(b - k[i], E) / norm2(E), 0.0, 1.0);
        const Vec3 q = k[i] + sp * E;
        t = norm2(d) > 0.0 ? dot(q - a, d) / norm2(d) : 0.0;
        ok = true;
      }
    }
    raw[i] = {t, sp, ok};
    const double least = ein >= 0 && !samepair(na, nb, ein, fin) ? near : 1e-6;
    if (!(ok && t > least && (t < 1.0002 || limit == 0) && sp > -0.001 && sp < 1.001)) continue;
    counted = true;
    const Vec3 p = k[i] + sp * E;
    double len = norm(b - a);
    if (len > 0.005 * cmax) len = norm(p - a);
    const double angle = len > 1e-5 * cmax ? qmangle(b, a, p, {}) : 1.5;
    const double lo = offcorner(k[i], E, a, b), hi = 1.0 - offcorner(k[i] + E, -1.0 * E, a, b);
    if (sp > hi && sp < 1.001) sp = hi;
    if (sp > -0.001 && sp < lo) sp = lo;
    const Vec3 q = k[i] + sp * E;
    Crossing c;
    c.p = q, c.a = na, c.b = nb, c.t = t, c.s = sp, c.gap = norm2(a + t * d - q), c.angle = angle, c.edge = i;
    if (c.gap < best.gap) {
      if (best.gap < c.gap + near2) next = best;
      best = c;
    } else if (c.gap < next.gap && c.gap < best.gap + near2) {
      next = c;
    }
  }
  if (!counted) {
    if (s != nullptr && lastbnd) {
      out.flag = 1;
      return true;
    }
    int pick = -1;
    double off = 0.0;
    for (int i = 0; i < count; ++i) {
      if (!(raw[i].t > 0.0 && raw[i].t < 99.0)) continue;
      const double dist = raw[i].s < 0.0 ? -raw[i].s : (raw[i].s > 1.0 ? raw[i].s - 1.0 : 0.0);
      if (pick < 0 || dist < off) pick = i, off = dist;
    }
    if (pick < 0) {
      if (!quiet) qmfault("a segment of the outline crosses no edge of the element of the surface it starts in");
      return false;
    }
    double sp = raw[pick].s;
    if (sp > 0.99999) sp = 0.99999;
    if (sp < 1e-6) sp = 1e-5;
    out.x = k[pick] + sp * (k[(pick + 1) % count] - k[pick]);
    out.first = nodes[pick], out.second = nodes[(pick + 1) % count];
    out.t = raw[pick].t;
    return true;
  }
  if (next.edge >= 0 && norm(next.p - best.p) <= 1e-5 * cmax) {
    const int di = std::abs(next.edge - best.edge);
    if (di == 1 || di == count - 1) {
      const int lo = std::min(next.edge, best.edge), hi = std::max(next.edge, best.edge);
      const int shared = di == 1 ? hi : 0;
      (void)lo;
      const int follow = (shared + 1) % count;
      const Vec3 u = k[follow] - k[shared];
      const double l = norm(u);
      out.first = nodes[shared], out.second = nodes[follow];
      out.x = l > 0.0 ? k[shared] + (1e-4 / l) * u : k[shared];
      out.t = l > 0.0 ? 1e-4 / l : 0.0;
      return true;
    }
  }
  bool take2 = false;
  if (next.edge >= 0) {
    const auto inside01 = [](double v) { return v > 0.0 && v < 1.0; };
    const auto closed01 = [](double v) { return v >= 0.0 && v <= 1.0; };
    const bool bestentry = samepair(best.a, best.b, ein, fin), nextentry = samepair(next.a, next.b, ein, fin);
    if (next.angle < best.angle - 0.35) {
      take2 = true;
    } else if (inside01(next.s) && !closed01(best.s)) {
      take2 = true;
    } else if ((!inside01(best.s) || closed01(next.s)) && (!nextentry || bestentry)) {
      if (bestentry && !nextentry)
        take2 = true;
      else if (!(best.t > 0.0 && best.t <= 1.0) || !(next.t > 0.0 && next.t <= 1.0))
        take2 = next.t > 1e-5 && next.t <= best.t;
      else
        take2 = next.gap < best.gap;
    }
  }
  const Crossing& c = take2 ? next : best;
  out.x = c.p, out.first = c.a, out.second = c.b, out.t = c.t;
  return true;
}

bool elemexit(const Qmpsurf& s, hxint e, hxint limit, Vec3 a, Vec3 b, hxint first, hxint second, Segexit& out,
              bool quiet) {
  const auto c = s.corners(e);
  Vec3 k[4];
  hxint nd[4];
  for (std::size_t q = 0; q < c.size(); ++q) k[q] = s.pos(c[q]), nd[q] = c[q];
  return polyexit(&s, e, limit, k, nd, static_cast<int>(c.size()), a, b, first, second, out, quiet);
}

bool subtriwalk(const Subtri& t, const Vec3 k[3], Cutpt* head, Cutpt* cur, Cutarena& arena, hxint entry,
                hxint& exit, Cutpt*& result, const Qmpsurf* s) {
  const auto weights = [&](Vec3 p, double w[3]) {
    Vec3 n;
    w[0] = w[1] = w[2] = -1.0;
    (void)triclosest(k, p, n, w);
  };
  const auto strictly = [&](const Cutpt* c) {
    if (c->kind == cutkind::onedge || c->kind == cutkind::boundary) return false;
    double w[3];
    weights(c->p, w);
    return w[0] >= qmset.qmintol && w[1] >= qmset.qmintol && w[2] >= qmset.qmintol;
  };
  // Inside the sub-triangle by the sides of its edges, however near one
  // (a point on the border is not).
  const Vec3 up = cross(k[1] - k[0], k[2] - k[0]);
  const auto within = [&](Vec3 p) {
    for (int e = 0; e < 3; ++e)
      if (!(dot(cross(k[(e + 1) % 3] - k[e], p - k[e]), up) > 0.0)) return false;
    return true;
  };
  // A point inside the element on the border of this sub-triangle away
  // from the edge the list came in by, where an earlier split's edge
  // passes, with the list turning back into this sub-triangle from it (the
  // tip of a spike of the outline touching that edge from this side): the
  // point is pushed into the sub-triangle, off that edge, so that the list
  // goes on through it here. Left where it was, it would be where the list
  // leaves, and the list would come back across the same edge at the same
  // point from the sub-triangle beyond. So too where the list goes on from
  // it inside the sub-triangle, along that edge a sliver's width off it
  // (an outline along a line of the surface's net, pushed off the line).
  const double area2 = norm2(up);
  // The weight of corner j at p, unclamped: its share of the sub-triangle
  // on the far side of the opposite edge from p.
  const auto weight = [&](int j, Vec3 p) {
    const Vec3 a = k[(j + 1) % 3], b = k[(j + 2) % 3];
    return dot(cross(b - a, p - a), up) / area2;
  };
  const auto tucked = [&](Cutpt* c, const Cutpt* after) {
    if (c->kind != cutkind::inside || after == c || !(area2 > 0.0)) return false;
    int j = -1;
    for (int q = 0; q < 3; ++q) {
      const double w = weight(q, c->p);
      if (w >= 2.0 * qmset.qmintol) continue;
      if (j >= 0 || std::abs(w) >= qmset.qmintol) return false;
      j = q;
    }
    if (j < 0 || -((j + 1) % 3 + 1) == entry) return false;
    if (!(weight(j, after->p) > qmset.qmintol || within(after->p))) return false;
    const double w = weight(j, c->p);
    const Vec3 p = c->p + ((2.0 * qmset.qmintol - w) / (1.0 - w)) * (k[j] - c->p);
    double v[3];
    weights(p, v);
    if (!(v[0] >= qmset.qmintol && v[1] >= qmset.qmintol && v[2] >= qmset.qmintol)) return false;
    c->p = p;
    return true;
  };
  hxint length = 0;
  for (Cutpt* c = head; c != nullptr; c = c->next) ++length;
  Cutpt* P = cur;
  Cutpt* N = cur->next != nullptr ? cur->next : head;
  const auto after = [&](const Cutpt* c) { return c->next != nullptr ? c->next : head; };
  bool inner = false;
  hxint step = 0;
  const auto stepon = [&] {
    for (; strictly(N) || tucked(N, after(N)); ++step) {
      if (step > length) {
        qmfault("the outline's points in a triangle of the cut never leave it");
        return false;
      }
      P = N, inner = true;
      N = N->next != nullptr ? N->next : head;
    }
    return true;
  };
  if (!stepon()) return false;
  Vec3 x{};
  const hxint entrycode = entry == -1 || entry == -2 ? entry : -3;
  Segexit ex;
  if (!inner) {
    const hxint a0 = entry == -1 ? 0 : (entry == -2 ? 1 : 2), a1 = (a0 + 1) % 3;
    static constexpr hxint corners[3] = {0, 1, 2};
    if (!polyexit(nullptr, 0, 0, k, corners, 3, P->p, N->p, a0, a1, ex)) return false;
    // N on the sub-triangle's border: on an element edge, or a point
    // inside the element that an earlier split's edge passes through.
    // The edge of the sub-triangle nearest a point on its border.
    const auto borderedge = [&](Vec3 p) -> hxint {
      double w[3];
      weights(p, w);
      return !(w[1] > w[0] || w[1] > w[2]) ? -2 : (w[2] < w[0] ? -3 : -1);
    };
    // A point on an edge of the element lies on this sub-triangle's border
    // only where that border runs along the element's edge. A sub-triangle
    // edge across the element a sliver's width from the point (the element
    // split by an outline along a line of the net) is crossed, and the
    // point reached in the sub-triangle beyond: taken as on the crossed
    // edge, it would split that edge on this side alone, the sliver beyond
    // left whole and the sub-triangles no longer meeting. So too a point
    // inside the element that lies beyond the crossed edge by more than the
    // tolerance (the tip of a spike a sliver's width past a split's edge):
    // taken as on that edge, the walk would enter the sub-triangle beyond
    // by the edge it then leaves by again.
    const auto across = [&](const Cutpt* c) {
      if (ex.flag != 0 || ex.first < 0 || !(ex.t < 1.0)) return false;
      const double scale = std::max({maxabs(k[0]), maxabs(k[1]), maxabs(k[2])});
      if (!(norm(ex.x - c->p) > 1e-12 * scale)) return false;
      if (c->kind == cutkind::inside) {
        const int opp = samepair(ex.first, ex.second, 0, 1) ? 2 : (samepair(ex.first, ex.second, 1, 2) ? 0 : 1);
        if (area2 > 0.0 && weight(opp, c->p) < -qmset.qmintol) return true;
        // Within the tolerance of this sub-triangle's edge, but beyond the
        // sub-triangle across it by more than that one's own (a sliver
        // along the edge, as an earlier split beside a line of the net
        // leaves): reached there, the list would stand in the sliver at a
        // point outside it. It is reached across the edge, and the sliver
        // walked through.
        const Subtri* nb = s != nullptr ? t.nbr[(opp + 1) % 3] : nullptr;
        if (nb == nullptr) return false;
        Vec3 m[3];
        for (int q = 0; q < 3; ++q) m[q] = cornerpos(*s, *nb, q);
        const Vec3 mup = cross(m[1] - m[0], m[2] - m[0]);
        const double marea2 = norm2(mup);
        if (!(marea2 > 0.0)) return false;
        for (int q = 0; q < 3; ++q) {
          const Vec3 a = m[(q + 1) % 3], b = m[(q + 2) % 3];
          if (dot(cross(b - a, c->p - a), mup) / marea2 < -qmset.qmintol) return true;
        }
        return false;
      }
      if ((c->kind != cutkind::onedge && c->kind != cutkind::boundary) || c->na < 0 || c->nb < 0) return false;
      const auto along = [&](int q) {
        const hxint v = t.node[q];
        if (v == c->na || v == c->nb) return true;
        const Cutpt* d = t.pt[q];
        return d != nullptr && (d->kind == cutkind::onedge || d->kind == cutkind::boundary) &&
               samepair(d->na, d->nb, c->na, c->nb);
      };
      const int m = static_cast<int>(-borderedge(c->p) - 1);
      return !(along(m) && along((m + 1) % 3));
    };
    if (ex.t > 0.999 && (N->kind == cutkind::onedge || N->kind == cutkind::boundary || N->kind == cutkind::inside) &&
        !across(N)) {
      exit = borderedge(N->p);
      // A point inside the element on this side of the edge the list came
      // in by, too near it to count as strictly inside (the list running
      // along that edge, a sliver's width off it): the list is followed on
      // through this sub-triangle from there, not sent back across. One on
      // that edge itself is where the list leaves.
      if (!(N->kind == cutkind::inside && exit == entrycode && within(N->p))) {
        result = N;
        return true;
      }
      P = N, inner = true;
      N = N->next != nullptr ? N->next : head;
      ++step;
      if (!stepon()) return false;
    }
  }
  if (!inner) {
    const hxint f = ex.first, g = ex.second;
    if (samepair(f, g, 0, 1))
      exit = -1;
    else if (samepair(f, g, 1, 2))
      exit = -2;
    else if (samepair(f, g, 2, 0))
      exit = -3;
    else {
      qmfault("a crossing of the outline leaves a triangle of the cut by no edge of it");
      return false;
    }
    x = ex.x;
  } else {
    int pick = -1;
    bool pickedtrue = false;
    double bestgap = 1e18, bests = -0.5;
    // A true crossing is one whose lines meet where its parameters say:
    // within the meeting gap, or, its parameters a rounding beyond their
    // range (N on the edge), within the rounding of the corners' size. An
    // edge nearly parallel to the segment a tenth of the sub-triangle away
    // (the element's side beside a slot that dips below a line of the net,
    // out of parallel by the rounding of a tilted plane's points) gives
    // parameters in range where the lines pass nearest, and taken as the
    // crossing, against N on the line of the net a rounding past the
    // segment's end, it sent the slot out through the element's side.
    double mean = 0.0, scale = 0.0;
    for (int q = 0; q < 3; ++q) mean += norm(k[(q + 1) % 3] - k[q]) / 3.0, scale = std::max(scale, maxabs(k[q]));
    const double meets = meetgap(mean), rounding = (1e-12 * scale) * (1e-12 * scale);
    // Bounded by the list's length, as the walk is.
    for (;;) {
      pick = -1, pickedtrue = false, bestgap = 1e18, bests = -0.5;
      for (int e = 0; e < 3; ++e) {
        double tt = 0.0, ss = 0.0;
        const Vec3 E = k[(e + 1) % 3] - k[e];
        if (!lines(P->p, N->p - P->p, k[e], E, tt, ss)) continue;
        const double tc = std::clamp(tt, 0.0, 1.0), sc = std::clamp(ss, 0.0, 1.0);
        const double gap = norm2(P->p + tc * (N->p - P->p) - (k[e] + sc * E));
        const bool inrange = tt >= 0.0 && tt <= 1.0 && ss >= 0.0 && ss <= 1.0;
        const bool truecross = (inrange && gap <= meets) || gap <= rounding;
        if (pickedtrue && !truecross) continue;
        if ((truecross && !pickedtrue) || gap < bestgap) {
          pick = e, pickedtrue = truecross, bestgap = gap, bests = ss;
        }
      }
      // No edge crossed on the way to a point inside the sub-triangle, too
      // near its border to count as strictly inside (an outline point on a
      // node, pushed off it along the diagonal that splits its element):
      // the list stays in this sub-triangle and is followed on from there.
      if (pickedtrue || N->kind != cutkind::inside || !within(N->p)) break;
      P = N;
      N = N->next != nullptr ? N->next : head;
      if (++step > length) {
        qmfault("the outline's points in a triangle of the cut never leave it");
        return false;
      }
      if (!stepon()) return false;
    }
    if (pick < 0) {
      qmfault("a segment of the outline from inside a triangle of the cut leaves it by no edge");
      return false;
    }
    exit = -1 - pick;
    if (t.nbr[pick] == nullptr) {
      result = N;
      return true;
    }
    x = k[pick] + bests * (k[(pick + 1) % 3] - k[pick]);
    // N itself on the exit edge (a point of the outline that an earlier
    // split's edge passes through): N is where the list leaves, not a new
    // point on top of it.
    if (norm(x - N->p) <= 1e-12 * std::max({maxabs(k[0]), maxabs(k[1]), maxabs(k[2])})) {
      result = N;
      return true;
    }
  }
  Cutpt* c = arena.newpt();
  c->id = arena.nodecount++;
  c->p = x;
  c->kind = cutkind::onedge;
  c->na = c->nb = -1;
  c->ipt = -1;
  P->next = c;
  c->next = N == head ? nullptr : N;
  result = c;
  return true;
}

void edgecrossmargin(const Qmpsurf& s, hxint e, Vec3& x, double& cosab, Vec3 a, Vec3 b, Vec3 q, double margin,
                     double& cosqb, double& dist, hxint& flag) {
  flag = 1;
  Segexit ex;
  if (!elemexit(s, e, 1, a, b, -1, -1, ex)) return;
  if (ex.flag == 0 && ex.t < 0.5) {
    Segexit again;
    if (!elemexit(s, e, 1, a, b, ex.first, ex.second, again)) return;
    ex = again;
  }
  if (ex.flag != 0 || ex.first == ex.second || ex.first < 0 || ex.second < 0) return;
  const Vec3 na = s.pos(ex.first), nb = s.pos(ex.second);
  const double l = norm(nb - na);
  if (l <= 2.0 * margin) return;
  flag = 0;
  const Vec3 u = (1.0 / l) * (nb - na);
  x = ex.x;
  dist = norm(b - x);
  cosab = dot(unit(b - a), u);
  cosqb = dot(unit(b - q), u);
  if (norm(x - na) < margin)
    x = na + margin * u;
  else if (norm(x - nb) < margin)
    x = nb - margin * u;
}

}  // namespace hx
