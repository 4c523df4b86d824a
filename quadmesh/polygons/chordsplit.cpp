// The polygon split along a new chord: see chordsplit.h.
#include "quadmesh/polygons/chordsplit.h"

#include <algorithm>
#include <cmath>

#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/qmframe.h"

namespace hx {

namespace {

constexpr double twopi = 6.283185308;


// The remainder of a negative int is negative in C++, so 4 is added before the second one: -1
// gives slot 3.
int wrap(int k) { return ((k % 4) + 4) % 4; }

// F's vertices from a forward to b (both included).
void forward(const Qmngon* f, const Qmdnode* a, const Qmdnode* b, std::vector<Qmdnode*>& out) {
  // Both ends must be vertices of f, which facewith has checked for the calls in split. With
  // vertices 10, 11, 12, 13, going from 12 to 10 gives 12, 13, 10; equal ends give one vertex.
  hxint i = qmvertindex(*f, a);
  for (hxint s = 0; s < f->n(); ++s, i = (i + 1) % f->n()) {
    out.push_back(f->vert[static_cast<std::size_t>(i)]);
    if (f->vert[static_cast<std::size_t>(i)] == b) return;
  }
}

// A numbered surface takes precedence over psurf. Without either, or when the evaluation reports a
// negative status, the point comes back unchanged.
Vec3 onsurface(const Qmsurfctx* ctx, Vec3 p) {
  if (ctx == nullptr) return p;
  if (ctx->surface >= 1) {
    Vec3 q{}, n{};
    qmsrfprojnorm(p, ctx->surface, q, n);
    return q;
  }
  if (ctx->psurf != nullptr) {
    const Qmfoot f = qmevalsrf(*ctx->psurf, p, 0.0);
    if (f.status >= 0) return f.p;
  }
  return p;
}

void means(Qmngon* g, bool xyz) {
  double u = 0.0, v = 0.0;
  Vec3 p{};
  for (const Qmdnode* d : g->vert) u += d->u, v += d->v, p = p + d->p;
  // The zero weight spares an empty polygon the division and puts it at the origin.
  const double w = g->n() > 0 ? 1.0 / static_cast<double>(g->n()) : 0.0;
  g->u = u * w, g->v = v * w;
  if (xyz) g->p = w * p;
}

// The face of a holding pa, pb, a, b (and the chord's boundary nodes).
Qmngon* facewith(Qmdnode* a, const std::vector<const Qmdnode*>& need) {
  // The search looks only at the faces a itself points to, so a must hold up-to-date face
  // pointers; the first one that contains every needed vertex wins.
  std::vector<Qmngon*> cand;
  if (a->isb()) {
    auto* b = static_cast<Qmbnode*>(a);
    cand = {b->left, b->right};
  } else {
    auto* e = static_cast<Qminode*>(a);
    cand.assign(std::begin(e->face), std::end(e->face));
  }
  for (Qmngon* f : cand) {
    if (f == nullptr || f->n() == 0) continue;
    if (std::all_of(need.begin(), need.end(), [&](const Qmdnode* d) { return qmvertindex(*f, d) >= 0; })) return f;
  }
  return nullptr;
}

// One cut of the polygon f by the chord edge from cur to next. pa and a lie on one side of the
// chord, pb and b on the other, so f runs a to pa, cur, pb to b, next.
struct Step {
  Qmdnode *cur, *next, *pa, *pb, *a, *b;
  Qmngon* f;
};

// Works in two passes: the first follows the chord and records each cut without writing to the
// mesh, so a return of 1 leaves it intact; the second cuts, after which neighbours and positions
// are set for all the new polygons together.
hxint split(Qmesh& m, const Qmsurfctx* ctx, Qmdnode* start, unsigned ipv, unsigned& pparity, hxint& npoly) {
  if (start == nullptr) return 1;
  // The chord's course and the framing nodes, all found before anything changes.
  Qmdnode *last = nullptr, *pa = nullptr, *pb = nullptr, *next = nullptr;
  if (start->isb()) {
    auto* s = static_cast<Qmbnode*>(start);
    last = s->chordend, pa = s->prev, pb = s->next, next = s->link;
  } else {
    auto* s = static_cast<Qminode*>(start);
    last = start;
    // An interior start belongs to a closed chord, which ends where it began. A linked interior
    // node whose face[0] is still null shows which pair of opposite links the chord follows; the
    // other pair frames it. This must be read before the second pass fills the faces.
    const bool l1new = s->link[0] != nullptr && !s->link[0]->isb() &&
                       static_cast<Qminode*>(s->link[0])->face[0] == nullptr;
    if (l1new) pa = s->link[1], pb = s->link[3], next = s->link[0];
    else pa = s->link[0], pb = s->link[2], next = s->link[1];
  }
  std::vector<Step> steps;
  Qmdnode* cur = start;
  // More steps than the mesh has nodes means the chord never reaches its last node; the bound ends
  // such a walk.
  const hxint bound = static_cast<hxint>(m.bnodelist.size() + m.inodelist.size()) + 1;
  for (;;) {
    if (next == nullptr || last == nullptr || pa == nullptr || pb == nullptr ||
        static_cast<hxint>(steps.size()) > bound)
      return 1;
    Step st{cur, next, pa, pb, nullptr, nullptr, nullptr};
    Qmdnode* after = nullptr;
    if (next->isb()) {
      auto* b = static_cast<Qmbnode*>(next);
      // The sides are swapped against those of a boundary start, because the chord arrives here
      // instead of leaving.
      st.a = b->next, st.b = b->prev;
    } else {
      auto* e = static_cast<Qminode*>(next);
      const hxint j = qmlinkof(*e, cur);
      if (j == 0) return 1;
      // qmlinkof counts from 1, with 0 for no link. If cur is link[0], j is 1, so a is link[3], b
      // is link[1] and the chord goes on through link[2].
      st.a = e->link[wrap(static_cast<int>(j) - 2)], st.b = e->link[wrap(static_cast<int>(j))];
      after = e->link[wrap(static_cast<int>(j) + 1)];  // the opposite link
    }
    if (st.a == nullptr || st.b == nullptr) return 1;
    std::vector<const Qmdnode*> need{pa, pb, st.a, st.b};
    // Only boundary ends of the chord must already be vertices of the polygon; interior chord
    // nodes join it with the cut.
    if (cur->isb()) need.push_back(cur);
    if (next->isb()) need.push_back(next);
    st.f = facewith(st.a, need);
    if (st.f == nullptr) return 1;
    // A polygon crossed twice is refused, since its first cut frees it and the second would use a
    // dead pointer.
    for (const Step& o : steps)
      if (o.f == st.f) return 1;
    steps.push_back(st);
    if (next == last) break;
    if (next->isb()) return 1;  // a chord ends at its last node
    // The side nodes found at next frame the following cut, which keeps a and b on the same sides
    // all along the chord.
    cur = next, next = after, pa = st.a, pb = st.b;
  }
  std::vector<Qmngon*> as, bs;
  for (const Step& st : steps) {
    if (!st.next->isb()) {
      auto* e = static_cast<Qminode*>(st.next);
      e->setvisit(ipv);
      e->setbuilt(ipv);
      // Chord nodes are placed during the cuts, so that the polygon means taken after the loop
      // already include their new positions.
      if (ctx != nullptr) e->p = onsurface(ctx, 0.5 * (st.a->p + st.b->p));
    }
    // Both outlines keep the old polygon's direction: the first is cur, next, a to pa, the second
    // cur, pb to b, next. They share just the chord edge, run opposite ways.
    std::vector<Qmdnode*> v1{st.cur, st.next}, v2{st.cur};
    forward(st.f, st.a, st.pa, v1);
    forward(st.f, st.pb, st.b, v2);
    v2.push_back(st.next);
    Qmngon* p1 = m.newngon();
    Qmngon* p2 = m.newngon();
    for (auto [g, vt] : {std::pair{p1, &v1}, std::pair{p2, &v2}}) {
      g->vert = *vt;
      g->nbr.assign(vt->size(), nullptr);
      g->bnd.resize(vt->size());
      for (std::size_t i = 0; i < vt->size(); ++i) g->bnd[i] = (*vt)[i]->isb() ? 1 : 0;
      g->setvisit(pparity);
      if (ctx == nullptr) means(g, false);
      // The old vertices that held the old polygon hold the new one.
      for (Qmdnode* d : *vt) {
        // The chord's two nodes touch both halves, so their faces are set by side further down.
        if (d == st.cur || d == st.next) continue;
        if (d->isb()) {
          auto* b = static_cast<Qmbnode*>(d);
          if (b->left == st.f) b->left = g;
          if (b->right == st.f) b->right = g;
        } else {
          for (auto& fc : static_cast<Qminode*>(d)->face)
            if (fc == st.f) fc = g;
        }
      }
    }
    if (st.cur->isb()) {
      auto* b = static_cast<Qmbnode*>(st.cur);
      b->left = p1, b->right = p2;
    } else {
      auto* e = static_cast<Qminode*>(st.cur);
      // face[i] lies between link[i] and link[i+1]. With pa at link[1], s is 2, so p1 goes to
      // face[0] and p2 to face[3].
      const hxint s = qmlinkof(*e, st.pa);
      if (s != 0) {
        e->face[wrap(static_cast<int>(s) - 2)] = p1;
        e->face[wrap(static_cast<int>(s) - 3)] = p2;
      }
    }
    if (st.next->isb()) {
      auto* b = static_cast<Qmbnode*>(st.next);
      b->left = p2, b->right = p1;
    } else {
      auto* e = static_cast<Qminode*>(st.next);
      // These are the two slots on the near side of next; the step that leaves it fills the other
      // two. With cur at link[0], j is 1, so p1 goes to face[3] and p2 to face[0].
      const hxint j = qmlinkof(*e, st.cur);
      if (j != 0) {
        e->face[wrap(static_cast<int>(j) - 2)] = p1;
        e->face[wrap(static_cast<int>(j) - 1)] = p2;
      }
    }
    // Neighbours that named the old polygon forget it.
    for (Qmngon* h : st.f->nbr)
      if (h != nullptr)
        for (auto& e : h->nbr)
          if (e == st.f) e = nullptr;
    // The old polygon may go only now, when its vertices and neighbours no longer point to it.
    qmngonfree(m, st.f);
    // One polygon goes and two come, a net gain of one.
    ++npoly;
    as.push_back(p1);
    bs.push_back(p2);
  }
  // This waits for the last cut because a new polygon's neighbour across a crossed edge is made by
  // the next cut; qmngonplace in turn reads the neighbour entries.
  for (std::size_t i = 0; i < as.size(); ++i)
    for (Qmngon* g : {as[i], bs[i]}) {
      if (ctx != nullptr) {
        means(g, true);
        g->p = onsurface(ctx, g->p);
      }
      qmngonnbrs(g);
    }
  (void)qmngonplace(static_cast<hxint>(as.size()), as, bs);
  return 0;
}

}  // namespace

hxint qmsplitchord(Qmesh& m, Qmdnode* start, unsigned ipvalue, unsigned& pparity, hxint& npoly) {
  return split(m, nullptr, start, ipvalue, pparity, npoly);
}
hxint qmsplitchord3(Qmesh& m, const Qmsurfctx& ctx, Qmdnode* start, unsigned ipvalue, unsigned& pparity,
                    hxint& npoly) {
  return split(m, &ctx, start, ipvalue, pparity, npoly);
}

// Entry i is the polygon across the edge from vertex i to the next one, read from the faces of
// that edge's nodes, which must be final. An edge between two boundary nodes has no neighbour.
void qmngonnbrs(Qmngon* g) {
  const hxint n = g->n();
  for (hxint i = 0; i < n; ++i) {
    Qmdnode* vi = g->vert[static_cast<std::size_t>(i)];
    Qmdnode* vj = g->vert[static_cast<std::size_t>((i + 1) % n)];
    Qmngon* h = nullptr;
    if (vi->isb() && vj->isb()) {
      h = nullptr;
    } else if (vj->isb()) {
      h = static_cast<Qmbnode*>(vj)->left;
    } else if (vi->isb()) {
      h = static_cast<Qmbnode*>(vi)->right;
    } else {
      auto* e = static_cast<Qminode*>(vj);
      const hxint k = qmlinkof(*e, vi);
      if (k != 0) h = e->face[k - 1];
    }
    g->nbr[static_cast<std::size_t>(i)] = h;
    if (h == nullptr) continue;
    // The neighbour runs the shared edge the other way, so there the edge starts at vj.
    const hxint at = qmvertindex(*h, vj);
    if (at >= 0) h->nbr[static_cast<std::size_t>(at)] = g;
  }
}

namespace {

// The known contributions of g: its neighbours that are not new, and a
// point on the unit circle per run of edges along the factor boundary.
void known(const Qmngon* g, const std::vector<Qmngon*>& fresh, const Qmngon* partner, double& su, double& sv,
           hxint& c) {
  // New neighbours are left out of the sums because their positions are the unknowns of
  // qmngonplace.
  su = sv = 0.0, c = 0;
  const hxint n = g->n();
  const auto isnew = [&](const Qmngon* h) { return std::find(fresh.begin(), fresh.end(), h) != fresh.end(); };
  const auto linked = [](const Qmdnode* d) { return d->isb() && static_cast<const Qmbnode*>(d)->link != nullptr; };
  const auto circle = [&](const Qmdnode* s, const Qmdnode* e) {
    const double a0 = std::atan2(s->v, s->u);
    double a1 = std::atan2(e->v, e->u);
    // The arc is taken with rising angle: from 170 to -170 degrees the end becomes 190 and the
    // middle 180, where the plain mean would give 0, the opposite side.
    if (a1 < a0) a1 += twopi;
    const double a = 0.5 * (a0 + a1);
    su += std::cos(a), sv += std::sin(a), ++c;
  };
  const Qmdnode* runstart = nullptr;
  for (hxint i = 0; i < n; ++i) {
    const Qmngon* h = g->nbr[static_cast<std::size_t>(i)];
    if (h != nullptr && !isnew(h)) su += h->u, sv += h->v, ++c;
    if (h == nullptr && runstart == nullptr) runstart = g->vert[static_cast<std::size_t>(i)];
    if (runstart != nullptr && i + 1 < n) {
      const Qmdnode* j = g->vert[static_cast<std::size_t>(i + 1)];
      if (j != runstart && linked(j)) {
        circle(runstart, j);
        runstart = nullptr;
      }
    }
  }
  // A run still open at the last vertex goes on past vertex 0, so its end is sought from the start
  // of the list.
  if (runstart == nullptr) return;
  for (hxint i = 0; i < n; ++i) {
    const Qmdnode* d = g->vert[static_cast<std::size_t>(i)];
    const Qmngon* h = g->nbr[static_cast<std::size_t>(i)];
    const bool end = partner != nullptr ? (d->isb() && h != nullptr && h != partner) : linked(d);
    if (end) {
      circle(runstart, d);
      return;
    }
  }
}

}  // namespace

hxint qmngonplace(hxint k, const std::vector<Qmngon*>& a, const std::vector<Qmngon*>& b) {
  if (k <= 0) return 0;
  std::vector<Qmngon*> fresh;
  // Taking the pairs in turn puts a polygon's partner one place away and its neighbours along the
  // chord two places away, which keeps the matrix within two bands on either side.
  for (hxint i = 0; i < k; ++i) fresh.push_back(a[static_cast<std::size_t>(i)]), fresh.push_back(b[static_cast<std::size_t>(i)]);
  const auto n = static_cast<hxint>(fresh.size());
  std::vector<double> su(static_cast<std::size_t>(n)), sv(su);
  std::vector<hxint> c(static_cast<std::size_t>(n));
  for (hxint r = 0; r < n; ++r) {
    const Qmngon* partner = k == 1 ? fresh[static_cast<std::size_t>(r ^ 1)] : nullptr;
    known(fresh[static_cast<std::size_t>(r)], fresh, partner, su[static_cast<std::size_t>(r)],
          sv[static_cast<std::size_t>(r)], c[static_cast<std::size_t>(r)]);
  }
  if (k == 1) {
    // One pair is solved in closed form. Counts 2 and 1 with sums 0.6 and -0.4 give den = 5 and u
    // = 0.16 and -0.12; indeed (0.6 - 0.12) / 3 = 0.16.
    const double c1 = static_cast<double>(c[0]), c2 = static_cast<double>(c[1]), den = c1 * c2 + c1 + c2;
    // Without a known neighbour on either side nothing fixes the pair, and the vertex means stay.
    if (den == 0.0) return 0;
    fresh[0]->u = ((c2 + 1) * su[0] + su[1]) / den, fresh[0]->v = ((c2 + 1) * sv[0] + sv[1]) / den;
    fresh[1]->u = ((c1 + 1) * su[1] + su[0]) / den, fresh[1]->v = ((c1 + 1) * sv[1] + sv[0]) / den;
    return 0;
  }
  std::vector<double> mat(static_cast<std::size_t>(5 * n), 0.0), rhs(static_cast<std::size_t>(2 * n));
  const auto set = [&](hxint r, hxint col, double x) { mat[static_cast<std::size_t>(5 * col + r - col + 2)] = x; };
  for (hxint r = 0; r < n; ++r) {
    const hxint i = r / 2;
    std::vector<hxint> nb;
    if (i > 0) nb.push_back(r - 2);
    if (i + 1 < k) nb.push_back(r + 2);
    nb.push_back(r % 2 == 0 ? r + 1 : r - 1);
    // The partner is in the list, so d is never 0. Two known and three new neighbours give d = 5
    // and off-diagonal entries of -0.2.
    const double d = static_cast<double>(c[static_cast<std::size_t>(r)] + static_cast<hxint>(nb.size()));
    set(r, r, 1.0);
    for (hxint col : nb) set(r, col, -1.0 / d);
    rhs[static_cast<std::size_t>(r)] = su[static_cast<std::size_t>(r)] / d;
    rhs[static_cast<std::size_t>(n + r)] = sv[static_cast<std::size_t>(r)] / d;
  }
  std::vector<double> given = rhs;
  const hxint code = band5sys(mat, rhs, n);
  // If the factorisation fails, each polygon gets the known part of its mean alone, and the code
  // is passed on.
  const std::vector<double>& x = code == 0 ? rhs : given;
  for (hxint r = 0; r < n; ++r) {
    fresh[static_cast<std::size_t>(r)]->u = x[static_cast<std::size_t>(r)];
    fresh[static_cast<std::size_t>(r)]->v = x[static_cast<std::size_t>(n + r)];
  }
  return code;
}

namespace {
// Valid only for rows within two of the column; beyond that the index falls into another column's
// entries.
double& band(std::vector<double>& mat, hxint r, hxint c) { return mat[static_cast<std::size_t>(5 * c + r - c + 2)]; }
double band(const std::vector<double>& mat, hxint r, hxint c) { return mat[static_cast<std::size_t>(5 * c + r - c + 2)]; }
}  // namespace

// Elimination in place without row exchanges, so nothing fills in outside the bands: multipliers
// end up below the diagonal, the upper factor on and above it.
hxint band5lu(std::vector<double>& mat, hxint n) {
  for (hxint k = 0; k < n; ++k) {
    const double p = band(mat, k, k);
    // The negated comparison also rejects a NaN among the first two pivots; later ones fail only
    // at exactly 0.
    if (k < 2 ? !(std::fabs(p) >= 3.16e-18) : p == 0.0) return -(k + 1);
    for (hxint i = k + 1; i <= std::min(k + 2, n - 1); ++i) {
      const double l = band(mat, i, k) / p;
      band(mat, i, k) = l;
      for (hxint j = k + 1; j <= std::min(k + 2, n - 1); ++j)
        if (j - i <= 2) band(mat, i, j) -= l * band(mat, k, j);
    }
  }
  return 0;
}

// Expects the factors band5lu leaves, not the matrix itself. Each right-hand side is overwritten
// with its solution, forward through the unit lower factor, then back through the upper one.
hxint band5solve(const std::vector<double>& mat, std::vector<double>& rhs, hxint n, hxint m) {
  if (n == 0 || m == 0) return 1;
  for (hxint s = 0; s < m; ++s) {
    double* x = rhs.data() + s * n;
    for (hxint i = 0; i < n; ++i)
      for (hxint k = std::max<hxint>(0, i - 2); k < i; ++k) x[i] -= band(mat, i, k) * x[k];
    for (hxint i = n - 1; i >= 0; --i) {
      for (hxint j = i + 1; j <= std::min(i + 2, n - 1); ++j) x[i] -= band(mat, i, j) * x[j];
      x[i] /= band(mat, i, i);
    }
  }
  return 0;
}

// mat is overwritten by its factors. On a failed pivot rhs is left untouched.
hxint band5sys(std::vector<double>& mat, std::vector<double>& rhs, hxint n) {
  const hxint code = band5lu(mat, n);
  if (code != 0) return code;
  (void)band5solve(mat, rhs, n, 2);
  return 0;
}

}  // namespace hx
