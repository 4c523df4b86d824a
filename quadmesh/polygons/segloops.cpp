// The free boundary loops of a set of surfaces: see segloops.h.
#include "quadmesh/polygons/segloops.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "input/message.h"

namespace hx {

// Collects the boundary edges of surfaces in a cell grid, cancels the stretches that two surfaces
// share, and chains what is left into loops. qmseginit must come first; qmsegsurf and qmsegruns
// then feed point walks through qmsegadd, which compares each new segment with those in nearby
// cells before entering the remains. qmsegloops runs last and empties the cells as it builds the
// loops that qmlooppoints reads. Segments are filed and removed by the same qmsegcellwalk, so
// their end points must not change while they are in the grid.
double qmplanefrac(double a, double b, double c) {
  double t = 0.0;
  // When a and b nearly coincide compared with the distance to c, a plane beyond both counts as
  // never reached (1e30). Equal a and b always return inside this block, so the division below
  // never has a zero divisor.
  if (std::fabs(b - a) <= 1e-20 * std::fabs(c - a)) {
    if ((c > a && c > b) || (c < a && c < b)) return 1e30;
    if (c == a) return 0.0;
    if (c == b) return 1.0;
  }
  t = (c - a) / (b - a);
  return t < 0.0 ? 0.0 : t;
}

namespace {

double comp(Vec3 p, int d) { return d == 0 ? p.x : (d == 1 ? p.y : p.z); }
void setcomp(Vec3& p, int d, double v) { (d == 0 ? p.x : (d == 1 ? p.y : p.z)) = v; }

hxint count(const Qmseggrid& g, int d) { return d == 0 ? g.nx : (d == 1 ? g.ny : g.nz); }

hxint clampcell(const Qmseggrid& g, int d, hxint c) { return std::max<hxint>(0, std::min(count(g, d) - 1, c)); }

hxint cellof(const Qmseggrid& g, int d, double a) {
  const double f = std::floor((a - comp(g.o, d)) / g.h);
  // The negated test also catches NaN, and both limits keep the cast in range. The result may
  // still lie outside the grid, so callers clamp it.
  if (!(f > -1e15)) return 0;
  if (f > 1e15) return count(g, d) - 1;
  return static_cast<hxint>(f);
}

// x runs fastest: with nx = 4 and ny = 3, cell (1, 2, 1) is 1 + 4 * (2 + 3 * 1) = 21. blockof
// inverts this formula, so the two must change together.
hxint index(const Qmseggrid& g, const hxint c[3]) {
  return clampcell(g, 0, c[0]) + g.nx * (clampcell(g, 1, c[1]) + g.ny * clampcell(g, 2, c[2]));
}

}  // namespace

// Steps from cell to cell across the nearest face plane ahead and lists each cell once. With
// origin 0 and h = 1, a line from x = 0.5 to 2.5 crosses x = 1 at fraction 0.25 and then x = 2 at
// 2/3 of the rest, giving cells 0, 1, 2. Without cells the list is empty.
std::vector<hxint> qmsegcellwalk(const Qmseggrid& g, Vec3 a, Vec3 b) {
  std::vector<hxint> out;
  if (g.cells.empty()) return out;
  const auto handle = [&](const hxint c[3]) {
    const hxint i = index(g, c);
    if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
  };
  hxint cur[3], end[3], flag[3], step[3];
  for (int d = 0; d < 3; ++d) {
    flag[d] = comp(a, d) <= comp(b, d) ? 1 : 0;
    step[d] = flag[d] == 1 ? 1 : -1;
    cur[d] = cellof(g, d, comp(a, d));
    // A start that rounding puts on the upper face of its cell belongs to the next cell when the
    // line runs upward; otherwise the first step would have length zero.
    if (flag[d] == 1 && comp(g.o, d) + static_cast<double>(cur[d] + 1) * g.h <= comp(a, d)) ++cur[d];
    end[d] = cellof(g, d, comp(b, d));
    // Cells outside the grid are its border cells.
    cur[d] = clampcell(g, d, cur[d]);
    end[d] = clampcell(g, d, end[d]);
  }
  handle(cur);
  Vec3 p = a;
  const hxint bound = g.nx + g.ny + g.nz + 3;
  for (hxint n = 0; n < bound && (cur[0] != end[0] || cur[1] != end[1] || cur[2] != end[2]); ++n) {
    double t[3], face[3];
    for (int d = 0; d < 3; ++d) {
      // The plane ahead is the upper face going up and the lower face going down: from cell 2 that
      // is o + 3h or o + 2h. An axis already in its end cell gets 1e30 and is not stepped.
      face[d] = comp(g.o, d) + static_cast<double>(cur[d] + flag[d]) * g.h;
      t[d] = cur[d] == end[d] ? 1e30 : qmplanefrac(comp(p, d), comp(b, d), face[d]);
    }
    // Clamping or rounding can leave the end cell unreached though no plane lies before b. An axis
    // is then chosen by how near its plane is to b and given fraction 1, so that the walk can go
    // on.
    if (t[0] > 1 && t[1] > 1 && t[2] > 1) {
      const double dx = std::fabs(face[0] - b.x), dy = std::fabs(face[1] - b.y), dz = std::fabs(face[2] - b.z);
      if (dz < dx && dz < dy && cur[2] != end[2]) t[2] = 1;
      else if (dy < dx && dy < dz && cur[1] != end[1]) t[1] = 1;
      else t[0] = 1;
    }
    const auto near2 = [&](int i, int j) { return std::fabs(t[i] - t[j]) < 1e-4 && t[i] <= 1 && t[j] <= 1; };
    const double spread = std::fabs(t[0] - t[1]) + std::fabs(t[1] - t[2]) + std::fabs(t[0] - t[2]);
    int moved[3] = {0, 0, 0};
    double tt = 0.0;
    // A line through a cell corner touches the cells around it, so the three cells one step away
    // and the three two steps away are listed as well as the diagonal one; otherwise a neighbour
    // along the line could be missed.
    if (spread < 1e-4 && t[0] <= 1 && t[1] <= 1 && t[2] <= 1) {
      for (int d = 0; d < 3; ++d) {
        hxint c[3] = {cur[0], cur[1], cur[2]};
        c[d] += step[d];
        handle(c);
        hxint e[3] = {cur[0] + step[0], cur[1] + step[1], cur[2] + step[2]};
        e[d] = cur[d];
        handle(e);
      }
      moved[0] = moved[1] = moved[2] = 1;
      tt = t[0];
    } else {
      int pair[2] = {-1, -1};
      if (near2(1, 2)) pair[0] = 1, pair[1] = 2;
      else if (near2(0, 2)) pair[0] = 0, pair[1] = 2;
      else if (near2(0, 1)) pair[0] = 0, pair[1] = 1;
      // Crossing an edge where two planes meet lists both side cells before the diagonal cell is
      // entered.
      if (pair[0] >= 0) {
        for (int s = 0; s < 2; ++s) {
          hxint c[3] = {cur[0], cur[1], cur[2]};
          c[pair[s]] += step[pair[s]];
          handle(c);
        }
        moved[pair[0]] = moved[pair[1]] = 1;
        tt = t[pair[0]];
      } else {
        int best = -1;
        for (int d = 0; d < 3; ++d)
          if (t[d] <= 1 && t[d] < t[(d + 1) % 3] && t[d] < t[(d + 2) % 3]) best = d;
        if (best < 0) break;
        moved[best] = 1;
        tt = t[best];
      }
    }
    bool progress = false;
    for (int d = 0; d < 3; ++d)
      if (moved[d] != 0) {
        const hxint c = clampcell(g, d, cur[d] + step[d]);
        progress = progress || c != cur[d];
        cur[d] = c;
      }
    // A step that clamping cancels on each moved axis would repeat for ever, so the walk ends
    // here.
    if (!progress) break;
    p = p + tt * (b - p);
    // The crossed coordinates are set exactly to the plane, so that rounding cannot leave p short
    // of it and have the same face crossed again.
    for (int d = 0; d < 3; ++d)
      if (moved[d] != 0) setcomp(p, d, face[d]);
    handle(cur);
  }
  return out;
}

namespace {

// Segments and entries keep the returned address, so the container must not move its elements when
// it grows; the same holds for segs and entries.
Qmsegpoint* newpoint(Qmseggrid& g, Vec3 p) {
  g.points.push_back({p});
  return &g.points.back();
}

void enter(Qmseggrid& g, Qmseg* s) {
  for (hxint c : qmsegcellwalk(g, s->a->p, s->b->p)) {
    g.entries.push_back({s, 0, g.cells[static_cast<std::size_t>(c)]});
    g.cells[static_cast<std::size_t>(c)] = &g.entries.back();
  }
}

Qmseg* newseg(Qmseggrid& g, Qmsegpoint* a, Qmsegpoint* b) {
  g.segs.push_back({a, b, 0});
  return &g.segs.back();
}

// The entry of the segment with end points a and b removed from cell c.
Qmseg* unlinkseg(Qmseggrid& g, hxint c, const Qmsegpoint* a, const Qmsegpoint* b) {
  // at points to the link that leads to the entry, so the head of the list and later entries are
  // unlinked alike. Segments match by the addresses of their end points, in either order. The
  // entry stays in g.entries, so a loop standing on it can still read its next.
  Qmsegentry** at = &g.cells[static_cast<std::size_t>(c)];
  for (; *at != nullptr; at = &(*at)->next) {
    Qmseg* s = (*at)->seg;
    if ((s->a == a && s->b == b) || (s->a == b && s->b == a)) {
      *at = (*at)->next;
      return s;
    }
  }
  return nullptr;
}

void removeseg(Qmseggrid& g, const Qmseg* s) {
  for (hxint c : qmsegcellwalk(g, s->a->p, s->b->p)) (void)unlinkseg(g, c, s->a, s->b);
}

// End point x of one segment against segment s's line.
struct Proj {
  double t = 0.0, d = 0.0, e1 = 0.0, e2 = 0.0;
  bool on = false, inside = false;
};
// t is the foot of x on the line, as a fraction of the length and not limited to 0..1; d is the
// distance from the line. e1 and e2 are distances to s1 and s2 along it, both negative for a foot
// between them and both positive beyond. For length 10 and a foot at 12, e1 = 12 and e2 = 2, so x
// is on with te = 3 but not with te = 1. A segment of no length gives t = 0 and the distance to
// s1.
Proj project(Vec3 x, Vec3 s1, Vec3 s2, double te, double tl) {
  Proj r;
  const Vec3 dir = s2 - s1;
  const double l = norm(dir);
  if (l > 0.0) {
    r.t = dot(x - s1, dir) / (l * l);
    r.d = norm(x - (s1 + r.t * dir));
  } else {
    r.d = norm(x - s1);
  }
  if (r.t < 0) r.e1 = -r.t * l, r.e2 = (1 - r.t) * l;
  else if (r.t > 1) r.e1 = r.t * l, r.e2 = (r.t - 1) * l;
  else r.e1 = -r.t * l, r.e2 = -(1 - r.t) * l;
  r.on = !(r.e1 > te && r.e2 > te) && r.d <= tl;
  r.inside = -r.e1 > te && -r.e2 > te;
  return r;
}

struct Rel {
  double cos = 0.0;
  Proj a1, a2, b1, b2;  // A's ends on B, B's ends on A
};
Rel qmsegrel(const Qmseg& a, const Qmseg& b, double te, double tl) {
  Rel r;
  const Vec3 da = a.b->p - a.a->p, db = b.b->p - b.a->p;
  const double la = norm(da), lb = norm(db);
  // A segment of no length gets cosine 0, as if perpendicular, so any positive coslim rejects the
  // pair.
  r.cos = la > 0 && lb > 0 ? dot(da, db) / (la * lb) : 0.0;
  r.a1 = project(a.a->p, b.a->p, b.b->p, te, tl);
  r.a2 = project(a.b->p, b.a->p, b.b->p, te, tl);
  r.b1 = project(b.a->p, a.a->p, a.b->p, te, tl);
  r.b2 = project(b.b->p, a.a->p, a.b->p, te, tl);
  return r;
}

bool inunit(double t) { return t >= 0.0 && t <= 1.0; }

// The pending pieces compared with the segments of the block's cells.
void resolve(Qmseggrid& g, double te, double tl, const std::vector<hxint>& block, std::vector<Qmseg*>& pending) {
  for (std::size_t k = 0; k < pending.size();) {
    Qmseg* p = pending[k];
    std::vector<Qmseg*> marked;
    bool done = false;
    for (hxint c : block) {
      for (Qmsegentry* e = g.cells[static_cast<std::size_t>(c)]; e != nullptr && !done; e = e->next) {
        Qmseg* t = e->seg;
        // A segment has an entry in each cell it crosses; the mark keeps one rejected for its
        // angle from being measured again for this piece. The marks are cleared before the next
        // piece.
        if (t->mark != 0) continue;
        if ((t->a == p->a && t->b == p->b) || (t->a == p->b && t->b == p->a)) continue;
        const Rel r = qmsegrel(*p, *t, te, tl);
        if (std::fabs(r.cos) < g.coslim) {
          t->mark = 1;
          marked.push_back(t);
          continue;
        }
        if (!inunit(r.a1.t) && !inunit(r.a2.t) && !inunit(r.b1.t) && !inunit(r.b2.t)) continue;
        // True when both segments run the same way; the cases below use it to pair the right end
        // points.
        const bool same = r.a1.t < r.a2.t;
        const auto piece = [&](Qmsegpoint* x, Qmsegpoint* y) {
          pending.push_back(newseg(g, newpoint(g, x->p), newpoint(g, y->p)));
        };
        const auto part = [&](Qmsegpoint* x, Qmsegpoint* y) { enter(g, newseg(g, x, y)); };
        bool applies = true;
        std::vector<std::pair<Qmsegpoint*, Qmsegpoint*>> parts;
        // All of t lies on p. With p from 0 to 10 and t from 3 to 6 the same way, 0..3 and 10..6
        // become pending and nothing of t stays. Remains no longer than te are dropped.
        if (r.b1.on && r.b2.on) {
          if (same) {
            if (-r.b1.e1 > te) piece(p->a, t->a);
            if (-r.b2.e2 > te) piece(p->b, t->b);
          } else {
            if (-r.b2.e1 > te) piece(p->a, t->b);
            if (-r.b1.e2 > te) piece(p->b, t->a);
          }
        } else if (r.a1.on && r.a2.on) {
          if (same) {
            if (-r.a1.e1 > te) parts.emplace_back(t->a, p->a);
            if (-r.a2.e2 > te) parts.emplace_back(p->b, t->b);
          } else {
            if (-r.a2.e1 > te) parts.emplace_back(t->a, p->b);
            if (-r.a1.e2 > te) parts.emplace_back(p->a, t->b);
          }
        } else if (same && r.a2.inside && r.a2.d <= tl && r.b1.d <= tl) {
          if (r.a1.t < 0 && r.a1.e1 > te) piece(p->a, t->a);
          parts.emplace_back(p->b, t->b);
        } else if (!same && r.a1.inside && r.a1.d <= tl && r.b1.d <= tl) {
          if (r.a2.t < 0 && r.a2.e1 > te) piece(p->b, t->a);
          parts.emplace_back(p->a, t->b);
        } else if (!same && r.a2.inside && r.a2.d <= tl && r.b2.d <= tl) {
          if (r.a1.t > 1 && r.a1.e2 > te) piece(p->a, t->b);
          parts.emplace_back(p->b, t->a);
        } else if (same && r.a1.inside && r.a1.d <= tl && r.b2.d <= tl) {
          if (r.a2.t > 1 && r.a2.e2 > te) piece(p->b, t->b);
          parts.emplace_back(p->a, t->a);
        } else {
          applies = false;
        }
        if (!applies) continue;
        // t leaves its cells before its remains are filed, so the cancelled stretch cannot be met
        // again.
        removeseg(g, t);
        for (auto [x, y] : parts) part(x, y);
        done = true;
      }
      if (done) break;
    }
    for (Qmseg* s : marked) s->mark = 0;
    // After the erase, k already names the next piece; pieces added at the end are still compared
    // with this block in the same loop.
    if (done) pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(k));
    else ++k;
  }
}

// The cell and its neighbours, up to 27 cells, cut off at the grid's border: with nx = 4 and ny =
// 3, cell 21 splits into i = 1, j = 5 % 3 = 2, k = 21 / 12 = 1.
std::vector<hxint> blockof(const Qmseggrid& g, hxint cell) {
  const hxint i = cell % g.nx, j = (cell / g.nx) % g.ny, k = cell / (g.nx * g.ny);
  std::vector<hxint> out;
  for (hxint c = std::max<hxint>(0, k - 1); c <= std::min(g.nz - 1, k + 1); ++c)
    for (hxint b = std::max<hxint>(0, j - 1); b <= std::min(g.ny - 1, j + 1); ++b)
      for (hxint a = std::max<hxint>(0, i - 1); a <= std::min(g.nx - 1, i + 1); ++a)
        out.push_back(a + g.nx * (b + g.ny * c));
  return out;
}

void qmsegadd(Qmseggrid& g, double te, double tl, Qmsegpoint* a, Qmsegpoint* b) {
  std::vector<Qmseg*> pending{newseg(g, a, b)};
  const std::vector<hxint> walk = qmsegcellwalk(g, a->p, b->p);
  if (walk.size() <= 1) {
    if (!walk.empty()) resolve(g, te, tl, blockof(g, walk[0]), pending);
  } else {
    for (std::size_t s = 0; s + 1 < walk.size() && !pending.empty(); ++s) resolve(g, te, tl, blockof(g, walk[s]), pending);
  }
  // Only pieces that survive the whole walk are filed, so the new segment is not in the grid while
  // it is being compared.
  for (Qmseg* s : pending) enter(g, s);
}

// The boundary walk of a grid surface: the point numbers in order, closed.
std::vector<hxint> gridwalk(hxint ni, hxint nj) {
  std::vector<hxint> w;
  if (ni < 1 || nj < 1) return w;
  const auto at = [&](hxint i, hxint j) { return j + nj * i; };
  for (hxint i = 0; i < ni; ++i) w.push_back(at(i, 0));
  for (hxint j = 1; j < nj; ++j) w.push_back(at(ni - 1, j));
  for (hxint i = ni - 2; i >= 0 && nj > 1; --i) w.push_back(at(i, nj - 1));
  for (hxint j = nj - 2; j >= 1 && ni > 1; --j) w.push_back(at(0, j));
  w.push_back(at(0, 0));
  return w;
}

// The runs of a run list, each as point indices from 0; a run that names
// a point outside 1..npts ends the list.
std::vector<std::vector<hxint>> runsof(const std::vector<hxint>& runs, hxint npts) {
  // Each run is a count followed by that many point numbers from 1: 3 1 2 5 2 7 8 gives 0, 1, 4
  // and 6, 7. A count of 0 or less, or one beyond the end of the list, also stops the reading;
  // earlier runs are kept.
  std::vector<std::vector<hxint>> out;
  std::size_t k = 0;
  while (k < runs.size()) {
    const hxint n = runs[k++];
    if (n <= 0 || static_cast<std::size_t>(n) > runs.size() - k) break;
    std::vector<hxint> r;
    for (hxint s = 0; s < n; ++s) r.push_back(runs[k++] - 1);
    if (std::any_of(r.begin(), r.end(), [&](hxint i) { return i < 0 || i >= npts; })) break;
    out.push_back(std::move(r));
  }
  return out;
}

// len, nseg, lo and hi accumulate over calls, so the caller must set them before the first one.
void stats(const double* x, const double* y, const double* z, const std::vector<hxint>& w, double& len, hxint& nseg,
           Vec3& lo, Vec3& hi) {
  for (std::size_t s = 0; s < w.size(); ++s) {
    const auto i = static_cast<std::size_t>(w[s]);
    const Vec3 p{x[i], y[i], z[i]};
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    if (s == 0) continue;
    const auto j = static_cast<std::size_t>(w[s - 1]);
    len += norm(p - Vec3{x[j], y[j], z[j]});
    ++nseg;
  }
}

void addwalk(Qmseggrid& g, const double* x, const double* y, const double* z, const std::vector<hxint>& w, double te,
             double tl, bool close) {
  if (w.empty() || g.cells.empty()) return;
  const auto pt = [&](hxint i) { return Vec3{x[i], y[i], z[i]}; };
  Qmsegpoint* first = newpoint(g, pt(w[0]));
  Qmsegpoint* last = first;
  // A closed walk repeats its first point at the end. That copy is left out and the last segment
  // joins the first point's own record instead.
  const std::size_t n = close ? w.size() - 1 : w.size();
  for (std::size_t s = 1; s < n; ++s) {
    const Vec3 p = pt(w[s]);
    // Points within te of the last one kept are skipped, so short steps add up until they exceed
    // te and no segment is shorter.
    if (norm(p - last->p) <= te) continue;
    Qmsegpoint* q = newpoint(g, p);
    qmsegadd(g, te, tl, last, q);
    last = q;
  }
  if (close && last != first && norm(last->p - first->p) > te) qmsegadd(g, te, tl, last, first);
}

Vec3 freeend(const Qmsegentry* e) { return e->orient == 0 ? e->seg->b->p : e->seg->a->p; }
Vec3 otherend(const Qmsegentry* e) { return e->orient == 0 ? e->seg->a->p : e->seg->b->p; }

}  // namespace

void qmsegstatsurf(const double* x, const double* y, const double* z, hxint ni, hxint nj, double& len, hxint& nseg,
                   Vec3& lo, Vec3& hi) {
  stats(x, y, z, gridwalk(ni, nj), len, nseg, lo, hi);
}

void qmsegstatruns(const double* x, const double* y, const double* z, hxint npts, const std::vector<hxint>& runs,
                   double& len, hxint& nseg, Vec3& lo, Vec3& hi) {
  for (const auto& r : runsof(runs, npts)) stats(x, y, z, r, len, nseg, lo, hi);
}

hxint qmseginit(Qmseggrid& g, Vec3 o, hxint nx, hxint ny, hxint nz, double h, double coslim, double minlen,
                double tolmax) {
  qmsegfree(g);
  // The sizes are tested before the divisions, which therefore cannot divide by zero, and the
  // quotient test bounds the product at 100000000 cells without overflow. On a refusal the grid is
  // left without cells, and adding to it does nothing.
  if (nx < 1 || ny < 1 || nz < 1 || !(h > 0.0) || nx > 100000000 / ny / nz) return 1;
  g.o = o, g.nx = nx, g.ny = ny, g.nz = nz, g.h = h;
  // Cells at least twice tolmax wide keep segments that touch within the tolerance in neighbouring
  // cells: h = 0.5 with tolmax = 0.4 becomes 0.8.
  g.hraised = 2.0 * tolmax > h;
  if (g.hraised) g.h = 2.0 * tolmax;
  // A coslim or minlen of 0 or less keeps the value the grid already has.
  if (coslim > 0.0) g.coslim = coslim;
  if (minlen > 0.0) g.minlen = minlen;
  g.cells.assign(static_cast<std::size_t>(nx * ny * nz), nullptr);
  return 0;
}

void qmsegsurf(Qmseggrid& g, const double* x, const double* y, const double* z, hxint ni, hxint nj, double te,
               double tl) {
  addwalk(g, x, y, z, gridwalk(ni, nj), te, tl, true);
}

void qmsegruns(Qmseggrid& g, const double* x, const double* y, const double* z, hxint npts,
               const std::vector<hxint>& runs, double te, double tl) {
  for (const auto& r : runsof(runs, npts)) addwalk(g, x, y, z, r, te, tl, false);
}

hxint qmsegloops(Qmseggrid& g, double t) {
  const auto link = [&](Qmseg* s, int orient, Qmsegentry* next) {
    g.entries.push_back({s, orient, next});
    return &g.entries.back();
  };
  for (std::size_t c = 0; c < g.cells.size(); ++c) {
    while (g.cells[c] != nullptr) {
      Qmseg* s = g.cells[c]->seg;
      // A segment leaves all its cells when a loop takes it, so it is used once and the enclosing
      // while loop comes to an end.
      removeseg(g, s);
      g.loops.push_back({link(s, 0, nullptr), 1, 0.0, false});
      Qmloop& l = g.loops.back();
      ++g.nloops;
      const Vec3 start = s->a->p;
      for (;;) {
        const Qmsegentry* cur = l.first;
        const Vec3 p = freeend(cur);
        // Each round adds the length of the segment taken before it; the one that closes the loop
        // ends the rounds, so its length is added separately below.
        l.length += norm(cur->seg->b->p - cur->seg->a->p);
        hxint lo[3], hi[3];
        for (int d = 0; d < 3; ++d) {
          // The box of half-width t around the free end can reach into neighbouring cells, so all
          // the cells it touches are searched.
          lo[d] = clampcell(g, d, cellof(g, d, comp(p, d) - t));
          hi[d] = clampcell(g, d, cellof(g, d, comp(p, d) + t));
        }
        Qmseg* best = nullptr;
        int orient = 0;
        double dist = 1e18;
        for (hxint k = lo[2]; k <= hi[2]; ++k)
          for (hxint j = lo[1]; j <= hi[1]; ++j)
            for (hxint i = lo[0]; i <= hi[0]; ++i)
              for (Qmsegentry* e = g.cells[static_cast<std::size_t>(i + g.nx * (j + g.ny * k))]; e != nullptr;
                   e = e->next) {
                if (e->seg == cur->seg) continue;
                const double da = norm(e->seg->a->p - p), db = norm(e->seg->b->p - p);
                // orient 0 means that the segment joins the loop at its a and its b becomes the
                // new free end; 1 is the reverse.
                if (da < dist) dist = da, best = e->seg, orient = 0;
                if (db < dist) dist = db, best = e->seg, orient = 1;
              }
        if (best == nullptr) {
          ++g.nopen;  // kept, flagged open
          break;
        }
        removeseg(g, best);
        // New entries go in front, so first is the growing end and the starting segment is last in
        // the list.
        l.first = link(best, orient, l.first);
        ++l.nseg;
        if (norm(freeend(l.first) - start) <= t) {
          l.length += norm(best->b->p - best->a->p);
          l.closed = true;
          break;
        }
      }
      // Chains of fewer than three segments, or no longer than minlen, are dropped and their count
      // as open is taken back. Their segments have already left the grid, so they cannot start
      // another loop.
      if (l.nseg < 3 || !(l.length > g.minlen)) {
        if (!l.closed) --g.nopen;
        g.loops.pop_back();
        --g.nloops;
      }
    }
  }
  return g.nloops;
}

std::vector<Vec3> qmlooppoints(const Qmseggrid& g, hxint i) {
  std::vector<Vec3> out;
  if (g.loops.empty()) return out;
  const hxint n = static_cast<hxint>(g.loops.size());
  // Loops are numbered from the newest: with three loops, i = 0 reads loops[2]. An index out of
  // range gives the first loop found.
  const hxint at = i < 0 || i >= n ? 0 : n - 1 - i;
  const Qmsegentry* e = g.loops[static_cast<std::size_t>(at)].first;
  const Qmsegentry* last = nullptr;
  for (; e != nullptr; e = e->next) out.push_back(freeend(e)), last = e;
  // The list ends with the starting segment, whose other end is the loop's start. A closed loop of
  // four segments thus gives five points, the first and last within the tolerance of each other.
  if (last != nullptr) out.push_back(otherend(last));
  return out;
}

void qmloopdump(const Qmseggrid& g) {
  char buf[160];
  for (hxint i = 0; i < static_cast<hxint>(g.loops.size()); ++i) {
    putmsgtext("curd " + std::to_string(i + 1) + " lp3");
    for (const Vec3& p : qmlooppoints(g, i)) {
      std::snprintf(buf, sizeof buf, "%f %f %f", p.x, p.y, p.z);
      putmsgtext(buf);
    }
    putmsgtext(";;;");
  }
}

// Shows what is still filed in the cells, a segment once for each cell it crosses; after
// qmsegloops nothing is left to print.
void qmgriddump(const Qmseggrid& g) {
  char buf[240];
  for (std::size_t c = 0; c < g.cells.size(); ++c) {
    if (g.cells[c] == nullptr) continue;
    putmsgtext("Bucket " + std::to_string(c));
    for (const Qmsegentry* e = g.cells[c]; e != nullptr; e = e->next) {
      const Vec3 a = e->seg->a->p, b = e->seg->b->p;
      std::snprintf(buf, sizeof buf, "  edge from %f %f %f to %f %f %f %lld", a.x, a.y, a.z, b.x, b.y, b.z,
                    static_cast<long long>(e->seg->mark));
      putmsgtext(buf);
    }
  }
}

// The lists point into one another, so they are emptied together. The sizes, coslim and minlen
// stay as they are.
void qmsegfree(Qmseggrid& g) {
  g.cells.clear();
  g.points.clear();
  g.segs.clear();
  g.entries.clear();
  g.loops.clear();
  g.nloops = 0;
  g.nopen = 0;
}

}  // namespace hx
