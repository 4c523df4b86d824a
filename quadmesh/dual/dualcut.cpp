// The corner cutting of a factor's boundary: see dualcut.h.
#include "quadmesh/dual/dualcut.h"

#include <cstddef>
#include <cstdlib>
#include <utility>

#include "quadmesh/qmlimits.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

bool freeside(const Qmcell* c) { return !c->boundary(3) && c->side[3] == nullptr && c->fside[3] == nullptr; }

// The point of what stands at a position.
Vec3 standp(const Dualpos& p) { return p.base != nullptr ? p.base->p : p.cut->c; }

// Side k of the cut cell c to what stands at p: a base record, or the
// free side of an earlier cut cell, which the new cell closes.
void standlink(Qmcell* c, int k, const Dualpos& p) {
  if (p.base != nullptr) {
    sidebnd(c, k, p.base);
    return;
  }
  sidecell(p.cut, 3, c);
  sidecell(c, k, p.cut);
}

Qmcell* cutcell(const Qmpsurf& s, Dualcells& cells, Vec3 q, hxint parity) {
  Qmcell* c = dualcell(cells, -1, 0.0, 0.0, parity);
  qmsegmid(s, c->u, c->v, c->c, q, q);
  return c;
}

Dualworking uncut(std::vector<Qmfnode>& base) {
  Dualworking w;
  w.rec = base;
  for (Qmfnode& b : base) w.pos.push_back({&b, nullptr, false});
  return w;
}

// The boundary after a pass, walked from the entry cell over the cut
// cells' free sides and the base records between them; false when the
// walk runs past its bound.
bool rebuild(Dualworking& w, std::vector<Qmfnode>& base, Qmcell* entry) {
  const hxint nf = static_cast<hxint>(base.size());
  Dualworking out;
  out.ncut = w.ncut;
  Qmcell* x = entry;
  const Qmcell* came = entry;
  hxint l = 0;
  const hxint bound = 4 * w.ncut + nf + 4;
  const auto leave = [&](int k) {
    came = x;
    if (x->boundary(k)) {
      l = pmod(x->fside[k]->node + 1, nf);
      x = nullptr;
    } else {
      x = x->side[k];
    }
  };
  for (hxint steps = 0;; ++steps) {
    if (steps > bound) return false;
    if (x != nullptr && freeside(x)) {
      Qmfnode r;
      r.u = x->u, r.v = x->v, r.p = x->c, r.node = out.size();
      out.rec.push_back(r);
      out.pos.push_back({nullptr, x, false});
      leave(2);
    } else if (x != nullptr) {
      int k = 2;
      if (!x->boundary(0) && x->side[0] == came)
        k = 3;
      else if (!x->boundary(1) && x->side[1] == came)
        k = 0;
      else if (!x->boundary(2) && x->side[2] == came)
        k = 1;
      leave(k);
    } else if (base[at(l)].cell != nullptr) {
      x = base[at(l)].cell;
    } else {
      Qmfnode r = base[at(l)];
      r.node = out.size();
      out.rec.push_back(r);
      out.pos.push_back({&base[at(l)], nullptr, false});
      l = pmod(l + 1, nf);
    }
    if (x == entry) break;
  }
  // Start points: between two cut positions the midpoint of their points;
  // after a base record the start of the base record that follows it.
  const hxint n = out.size();
  for (hxint i = 0; i < n; ++i) {
    const hxint next = pmod(i + 1, n);
    const Dualpos &a = out.pos[at(i)], &b = out.pos[at(next)];
    if (a.base == nullptr && b.base == nullptr)
      out.rec[at(next)].start = 0.5 * (out.rec[at(i)].p + out.rec[at(next)].p);
    else if (a.base != nullptr && b.base == nullptr)
      out.rec[at(next)].start = base[at(pmod(a.base->node + 1, nf))].start;
  }
  w = std::move(out);
  return true;
}

}  // namespace

Dualworking qmcornercut(const Qmpsurf& s, std::vector<Qmfnode>& base, Dualcells& cells, hxint parity,
                        std::vector<Dualpt>& dp, Dualcorners& corners) {
  const hxint nf = static_cast<hxint>(base.size());
  double mean = 0.0;
  for (hxint i = 0; i < nf; ++i) mean += norm(base[at(pmod(i + 1, nf))].start - base[at(i)].start);
  mean /= static_cast<double>(nf);
  Dualworking w = uncut(base);
  qmbndframes(s, w.rec, dp);
  corners = qmcorners(dp, qmlimits.critang);
  // Each pass adds cut cells; a boundary that keeps offering cuts stops
  // after as many passes as the factor has points.
  for (hxint pass = 0; pass < nf && w.size() > 6; ++pass) {
    const hxint n = w.size(), k = corners.count();
    const std::vector<hxint>& c = corners.corner;
    hxint kk = k;
    if (k == 4) {
      const hxint s1 = pmod(c[1] - c[0], n), s2 = pmod(c[2] - c[1], n), s3 = pmod(c[3] - c[2], n),
                  s4 = pmod(c[0] - c[3], n);
      if (s1 == s3 || s2 == s4 || std::abs(s1 - s3) == std::abs(s2 - s4)) kk = 0;  // box-like: not cut
    }
    if (kk <= 3) break;
    Qmcell* entry = nullptr;
    const auto P = [&](hxint i) -> Dualpos& { return w.pos[at(pmod(i, n))]; };
    for (hxint j = 0; j < kk; ++j) {
      const hxint a = c[at(j)];
      if (c[at(pmod(j + 1, kk))] != pmod(a + 1, n)) continue;
      if (P(a - 1).taken || P(a).taken || P(a + 1).taken || P(a + 2).taken) continue;
      P(a).taken = P(a + 1).taken = P(a + 2).taken = true;
      const Vec3 A = P(a - 1).base != nullptr && P(a).base != nullptr ? w.rec[at(pmod(a, n))].start
                                                                      : 0.5 * (standp(P(a - 1)) + standp(P(a)));
      const Vec3 B = P(a + 2).base != nullptr && P(a + 3).base != nullptr
                         ? w.rec[at(pmod(a + 3, n))].start
                         : 0.5 * (standp(P(a + 2)) + standp(P(a + 3)));
      const Vec3 p = standp(P(a - 1)), l = standp(P(a)), q = standp(P(a + 2)), r = standp(P(a + 3)),
                 m = standp(P(a + 1));
      if (norm(A - B) < 1.5 * mean) {
        Qmcell* x = cutcell(s, cells, 0.25 * (p + l + q + r), parity);
        standlink(x, 0, P(a)), standlink(x, 1, P(a + 1)), standlink(x, 2, P(a + 2));
        w.ncut += 1;
        entry = x;
        continue;
      }
      const Vec3 mid = 0.25 * (p + l + q + r);
      Qmcell* c0 = cutcell(s, cells, 0.375 * (p + l) + 0.125 * (q + r), parity);
      Qmcell* c1 = cutcell(s, cells, mid, parity);
      Qmcell* c2 = cutcell(s, cells, 0.125 * (p + l) + 0.375 * (q + r), parity);
      Qmcell* c3 = cutcell(s, cells, 0.5 * (mid + m), parity);
      standlink(c0, 0, P(a)), sidecell(c0, 1, c3), sidecell(c0, 2, c1);
      sidecell(c1, 0, c0), sidecell(c1, 1, c3), sidecell(c1, 2, c2);
      sidecell(c2, 0, c1), sidecell(c2, 1, c3), standlink(c2, 2, P(a + 2));
      sidecell(c3, 0, c0), standlink(c3, 1, P(a + 1)), sidecell(c3, 2, c2), sidecell(c3, 3, c1);
      w.ncut += 4;
      entry = c1;
    }
    if (entry == nullptr) break;

    if (!rebuild(w, base, entry)) {
      // The walk did not close: the factor stays uncut.
      for (Qmfnode& b : base) b.cell = nullptr;
      cells.clear();
      w = uncut(base);
      qmbndframes(s, w.rec, dp);
      corners = qmcorners(dp, qmlimits.critang);
      break;
    }
    qmbndframes(s, w.rec, dp);
    corners = qmcorners(dp, qmlimits.critang);
  }
  return w;
}

}  // namespace hx
