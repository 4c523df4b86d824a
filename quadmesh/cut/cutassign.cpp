// The pieces of the cut given to their surfaces: see cutassign.h.
#include "quadmesh/cut/cutassign.h"

#include <cstddef>

#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/stitch/bndcross.h"
#include "quadmesh/stitch/bndserv.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

bool onsurface(hxint kind) { return kind != cutkind::off; }
bool inner(hxint kind) { return kind == cutkind::inside || kind == cutkind::onedge; }

// Whether the side of the piece a-b of s to the left of its direction
// (about n) enters s, from the boundary point nearest its middle.
bool leftenters(const Qmpsurf& s, Vec3 a, Vec3 b, bool ownnormal, double tol) {
  // With n along z and the piece along x, the probe point m + cross(n, d) lies along y, to the
  // left. A surface that gives no boundary point answers false.
  const Vec3 m = 0.5 * (a + b), d = b - a;
  const auto g = bndclosest(s, m);
  if (!g || g->elem < 0) return false;
  Vec3 n;
  if (ownnormal)
    n = qmevalsrf(s, g->p, tol).n;
  else
    n = qmnetproj(s, g->p);
  return bndentering(s, g->elem, g->na, g->nb, m, m + cross(n, d), n);
}

}  // namespace

// Two sweeps run over the same rings: the first builds merged, one common sequence of the cut
// points; the second walks merged and the rings side by side and withdraws a mark where two
// surfaces share a piece. The result is in the lists alone, their owner marks and links; merged is
// a scratch copy.
bool cutassign(const Qmpsurflist& list, std::vector<Cutpt*>& lists, const std::vector<Vec3>& line, double tol) {
  const hxint ns = static_cast<hxint>(list.size()), n = static_cast<hxint>(line.size());
  if (n < 1) return true;
  std::vector<hxint> part;
  for (hxint k = 0; k < ns; ++k) {
    bool takes = false;
    for (Cutpt* c = lists[at(k)]; c != nullptr && !takes; c = c->next) takes = onsurface(c->kind);
    if (takes) part.push_back(k);
  }
  if (part.empty()) return true;
  std::vector<Cutpt*> zero(at(ns), nullptr), cursor(at(ns), nullptr);
  std::vector<hxint> length(at(ns), 0);
  hxint total = 0;
  for (const hxint k : part) {
    Cutpt* last = lists[at(k)];
    // A list must run by falling polyline index and end at the point for index 0. Closing it then
    // puts the cursor on the first point after index 0, where the sweep starts.
    for (length[at(k)] = 1; last->next != nullptr; last = last->next) ++length[at(k)];
    last->next = lists[at(k)];
    zero[at(k)] = last;
    cursor[at(k)] = last->next;
    total += length[at(k)];
  }
  // The rings opened again after their point-0 cut points.
  const auto reopen = [&] {
    for (const hxint s : part) {
      lists[at(s)] = zero[at(s)]->next;
      zero[at(s)]->next = nullptr;
    }
  };
  // Fraction of the way from p to k: a point 1 away from p on a segment of length 4 gives 0.25.
  // The point for k gives exactly 1 and, under rulep, the one for p exactly 0, free of rounding. A
  // segment of no length gives 0.5 instead of a division by zero.
  const auto param = [&](const Cutpt* v, hxint p, hxint k, bool rulep) {
    if (v->ipt == k) return 1.0;
    if (rulep && v->ipt == p) return 0.0;
    const double l = norm(line[at(k)] - line[at(p)]), d = norm(v->p - line[at(p)]);
    return l <= 1e-35 * d ? 0.5 : d / l;
  };
  // A cursor moved on to the point standing for index k, at most a turn.
  const auto seek = [&](hxint s, hxint k) {
    Cutpt* c = cursor[at(s)];
    for (hxint q = 0; q < length[at(s)]; ++q, c = c->next)
      if (c->ipt == k) {
        cursor[at(s)] = c;
        return;
      }
  };
  std::vector<double> par(at(ns), 0.0);
  std::vector<Cutpt> merged;
  hxint chosen = part.front();
  // Every copy moves a cursor on, and the sweep takes each ring once round:
  // a ring that misses an index of the polyline would turn for ever.
  const std::size_t mergecap = at(2 * total + n);
  for (hxint q = 0; q < n; ++q) {
    // For n = 4 the segments run 0-3, 3-2, 2-1, 1-0, the direction of the lists.
    const hxint p = (n - q) % n, k = (p - 1 + n) % n;
    for (const hxint s : part) par[at(s)] = param(cursor[at(s)], p, k, true);
    for (;;) {
      double best = 2.0;
      for (const hxint s : part) {
        if (par[at(s)] < best || (par[at(s)] == best && cursor[at(s)]->kind < cursor[at(chosen)]->kind))
          chosen = s, best = par[at(s)];
      }
      // The point for k is not copied here: it comes at fraction 0 of the next segment, and the
      // one for index 0 after the sweep, at the front.
      if (best >= 1.0) break;
      if (merged.size() >= mergecap) {
        // No owner has been written yet, but the rings must be opened, or a later walk to the null
        // end would not stop.
        reopen();
        return false;
      }
      merged.push_back(*cursor[at(chosen)]);
      merged.back().owner = -1;
      // Every ring at this fraction moves on, so a point two surfaces share at the same fraction
      // enters merged once.
      for (const hxint s : part)
        if (par[at(s)] <= best) {
          cursor[at(s)] = cursor[at(s)]->next;
          par[at(s)] = cursor[at(s)]->ipt == k ? 1.0 : param(cursor[at(s)], p, k, false);
        }
    }
    for (const hxint s : part) seek(s, k);
  }
  merged.insert(merged.begin(), *cursor[at(chosen)]);
  merged.front().owner = -1;
  const hxint nm = static_cast<hxint>(merged.size());
  // First owners.
  for (const hxint s : part) {
    Cutpt* c = zero[at(s)];
    for (hxint q = 0; q < length[at(s)]; ++q, c = c->next)
      c->owner = onsurface(c->kind) && onsurface(c->next->kind) ? s : -1;
  }
  // Shared pieces.
  for (const hxint s : part) cursor[at(s)] = zero[at(s)];
  hxint w = 0;
  for (hxint q = 0; q < n; ++q) {
    const hxint p = (n - q) % n, k = (p - 1 + n) % n;
    for (const hxint s : part) par[at(s)] = param(cursor[at(s)]->next, p, k, true);
    for (hxint guard = 0; guard <= nm; ++guard) {
      Cutpt& A = merged[at(w)];
      w = (w + 1) % nm;
      const Cutpt& B = merged[at(w)];
      const double tb = B.ipt == -1 ? param(&B, p, k, false) : 1.0;
      // Brings each ring to the piece covering A-B: with tb 0.6, a ring whose piece ends at 0.3
      // steps on, one whose piece ends at 0.6 or later stays. The 1e-7 keeps rounding from pushing
      // a ring one piece too far.
      for (const hxint s : part)
        for (hxint step = 0; par[at(s)] + 1e-7 < tb && step < length[at(s)]; ++step) {
          cursor[at(s)] = cursor[at(s)]->next;
          const Cutpt* nx = cursor[at(s)]->next;
          par[at(s)] = nx->ipt != -1 ? 1.0 : param(nx, p, k, false);
        }
      const bool bnd45 = (A.kind == cutkind::boundary || A.kind == cutkind::off) &&
                         (B.kind == cutkind::boundary || B.kind == cutkind::off);
      const bool skip = (bnd45 && B.owner >= 0 && B.owner != A.owner && norm(A.p - B.p) <= tol) ||
                        (bnd45 && (A.kind == cutkind::off || B.kind == cutkind::off));
      if (!skip) {
        std::vector<hxint> on;
        for (const hxint s : part)
          if (onsurface(cursor[at(s)]->kind) && onsurface(cursor[at(s)]->next->kind)) on.push_back(s);
        // Of two surfaces with both ends on the boundary, the first keeps the piece if it lies to
        // the left, else the second does, and the other loses its mark. In the remaining cases the
        // marks in the lists stay as they are.
        if (on.size() == 1) {
          A.owner = on[0];
        } else if (on.size() == 2 && A.kind == cutkind::boundary && B.kind == cutkind::boundary) {
          const hxint s1 = on[0], s2 = on[1];
          const Cutpt* v = cursor[at(s1)];
          if (leftenters(list[at(s1)], v->p, v->next->p, true, tol)) {
            cursor[at(s2)]->owner = -1;
            A.owner = s1;
          } else {
            cursor[at(s1)]->owner = -1;
            A.owner = s2;
          }
        }
      }
      if (tb >= 1.0) break;
    }
    for (const hxint s : part) seek(s, k);
  }
  reopen();
  // Filling in, and the interior points between unowned pieces dropped.
  for (const hxint s : part) {
    Cutpt* head = lists[at(s)];
    for (Cutpt* a = head; a != nullptr; a = a->next) {
      Cutpt* b = a->next != nullptr ? a->next : head;
      if (a->owner >= 0 && b->owner >= 0) continue;
      if (a->kind == cutkind::boundary && inner(b->kind)) {
        a->owner = s;
      } else if (inner(a->kind) && b->kind == cutkind::boundary) {
        b->owner = s;
      } else if (a->kind == cutkind::boundary && b->kind == cutkind::boundary && a != b &&
                 leftenters(list[at(s)], a->p, b->p, false, tol)) {
        a->owner = b->owner = s;
      }
    }
    for (Cutpt* a = lists[at(s)]; a != nullptr;) {
      const bool wrap = a->next == nullptr;
      Cutpt* b = wrap ? lists[at(s)] : a->next;
      // a stays while b goes, so a run of interior points falls in one pass. On the step from last
      // to first the head moves instead. a != b spares the last point left, so no list becomes
      // empty. Points are unlinked here, not deleted.
      if (a != b && a->owner < 0 && b->owner < 0 && inner(b->kind)) {
        if (wrap)
          lists[at(s)] = b->next;
        else
          a->next = b->next;
        continue;
      }
      a = wrap ? nullptr : a->next;
    }
  }
  return true;
}

}  // namespace hx
