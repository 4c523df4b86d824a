// The face transition generators by variant and group: see trfgtable.h.
#include "transition/faces/trfgtable.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "transition/facegen/trfg1.h"
#include "transition/facegen/trfg1cd.h"
#include "transition/facegen/trfg2.h"
#include "transition/facegen/trfg3.h"
#include "transition/facegen/trfg4abc.h"
#include "transition/facegen/trfg4d.h"
#include "transition/patterns/trcellperm.h"

namespace hx {

namespace {

// The element layer's settings of a call, bound to the part build's
// services.
void bind(const Trfgcall& c, Trfg1args& a, Trfgservices& svc) {
  a.code = c.code;
  a.trnum = c.trnum;
  a.t = c.t;
  std::copy(c.region, c.region + 6, a.region);
  std::copy(c.codetable, c.codetable + 27, a.codetable);
  trfgbind(*c.ctx, c.blockbox, a, svc);
}

// The first group's generators take the four sets of their window: the
// faces the call holds, and the blend sets A and B sized from the coarse
// face, by the ratio of each direction: A 2 (nk1 - 1) by nf2 at a ratio of
// 3 along direction 1, 3 (nk1 - 1) / 2 at 2; B nk1 by 2 (nk2 - 1) at 3 along
// direction 2, 3 (nk2 - 1) / 2 at 2.
// The second group's generators size their sets by their own layout
// (trfg2size); the rest of the call is the first group's.
// Under a hold the sets are sized and taken on its first cell only.
using Trfg1gen = Trstatus (*)(Trfgsets&, const Trfg1args&, const Trfgservices&);
struct Trlinearkeys {
  void (*take)(Trfgsets&, hxint);
  void (*keep)(const Trfgsets&, hxint);
};
constexpr Trlinearkeys keys1{trfg1take, trfg1keep}, keys2{trfg2take, trfg2keep};
Trstatus runlinear(Trfgcall& c, Trfg1gen gen, const std::function<void(Trfgsets&)>& size, const Trlinearkeys& keys) {
  Trfgsets own;
  Trfgsets& s = c.hold != nullptr ? c.hold->s : own;
  std::swap(s.F, *c.F);
  std::swap(s.K, *c.K);
  if (c.hold == nullptr) {
    size(s);
  } else if (c.hold->keep == nullptr) {
    size(s);
    keys.take(s, c.trnum);
    c.hold->keep = keys.keep;
  }
  Trfg1args a;
  a.held = c.hold != nullptr;
  a.fi1 = c.window[0];
  a.fi2 = c.window[1];
  a.fj1 = c.window[2];
  a.fj2 = c.window[3];
  std::copy(c.cell, c.cell + 4, a.cell);
  std::copy(c.bounds, c.bounds + 4, a.bounds);
  std::copy(c.coarsebox, c.coarsebox + 6, a.coarsebox);
  std::copy(c.finebox, c.finebox + 6, a.finebox);
  for (int e = 0; e < 2; ++e) {
    std::copy(c.colbox[e], c.colbox[e] + 6, a.colbox[e]);
    std::copy(c.rowbox[e], c.rowbox[e] + 6, a.rowbox[e]);
  }
  Trfgservices svc;
  bind(c, a, svc);
  const Trstatus done = gen(s, a, svc);
  if (c.hold != nullptr && done == Trstatus::done) c.hold->ran = true;
  std::swap(s.F, *c.F);
  std::swap(s.K, *c.K);
  return done;
}

// A face of the call into a source of the quadratic generators (values x,
// y, z then i, j, k) and its node words back, with their creation flags.
void tosource(const Trptset& P, Trsource& q) {
  for (hxint b = 1; b <= P.m; ++b)
    for (hxint a = 1; a <= P.n; ++a) {
      const std::size_t from = P.at(a, b), to = q.at(a, b);
      q.node[to] = P.node[from];
      for (int d = 0; d < 3; ++d) {
        q.val[d][to] = P.val[3 + d][from];
        q.val[3 + d][to] = P.val[d][from];
      }
    }
}
void fromsource(const Trsource& q, Trptset& P) {
  for (hxint b = 1; b <= P.m; ++b)
    for (hxint a = 1; a <= P.n; ++a) {
      const std::size_t from = q.at(a, b), to = P.at(a, b);
      P.node[to] = q.node[from];
      P.created[to] = q.made[from];
      for (int d = 0; d < 3; ++d) P.val[3 + d][to] = q.val[d][from];
    }
}

// A quadratic generator of the third or fourth group over the window: its
// sources sized for the fine face by its kind, the faces copied in, the
// sides in its order (coarse, fine, first and last column, first and last
// row), the part's quadratic lattice. Under a hold the sets are the hold's:
// sized, filled and taken on the group's first cell, the shared ones
// handed over from the other group's when its cell ran last.
using Trquadgen = Trstatus (*)(Trquadsets&, const Trquadargs&, const Trfgservices&, Trquadcounts&);
// Whether the call's fine and coarse faces fit the sources of the sets.
bool facesfit(Trquadsets& s, const Trfgcall& c) {
  return s.of(1).n >= c.F->n && s.of(1).m >= c.F->m && s.of(2).n >= c.K->n && s.of(2).m >= c.K->m;
}
Trstatus runquad(Trfgcall& c, const Trquadkind& kind, Trquadgen gen) {
  Trquadsets own;
  Trfghold* h = c.hold;
  const int g = trquadgroup(kind) - 3;
  Trquadsets& s = h != nullptr ? h->quad[g] : own;
  // Faces that do not fit the sources are refused by the generator's own
  // checks, before it reads them.
  auto fits = [&] { return facesfit(s, c); };
  if (h == nullptr || h->quadkind[g] == nullptr) {
    trquadsize(kind, s, c.F->n, c.F->m);
    if ((h == nullptr || h->quadshared < 0) && fits()) {
      tosource(*c.F, s.of(1));
      tosource(*c.K, s.of(2));
    }
    if (h != nullptr) {
      if (h->quadshared < 0) {
        (void)trquadtake(kind, s, c.trnum, Trquadpart::shared);
        h->quadshared = g;
      }
      (void)trquadtake(kind, s, c.trnum, Trquadpart::own);
      h->quadkind[g] = &kind;
    }
  }
  if (h != nullptr && h->quadshared != g) {
    trquadshare(h->quad[h->quadshared], s);
    h->quadshared = g;
  }
  Trquadargs a;
  a.held = h != nullptr;
  a.mixed = c.mixed;
  a.nf1 = c.F->n;
  a.nf2 = c.F->m;
  a.nc1 = c.K->n;
  a.nc2 = c.K->m;
  a.ri1 = c.window[0];
  a.ri2 = c.window[1];
  a.rj1 = c.window[2];
  a.rj2 = c.window[3];
  std::copy(c.cell, c.cell + 4, a.cell);
  a.fi1 = c.bounds[0];
  a.fi2 = c.bounds[1];
  a.fj1 = c.bounds[2];
  a.fj2 = c.bounds[3];
  const hxint* sides[6] = {c.coarsebox, c.finebox, c.colbox[0], c.colbox[1], c.rowbox[0], c.rowbox[1]};
  for (int e = 0; e < 6; ++e) std::copy(sides[e], sides[e] + 6, a.sides[e]);
  a.orient = c.code;
  a.trnum = c.trnum;
  a.t = c.t;
  a.elmode = c.ctx->elemmode;
  a.lattice = trpartlattice(c.ctx->cornerbits);
  Trfg1args b;
  Trfgservices svc;
  bind(c, b, svc);
  a.mat = b.mat;
  Trquadcounts n;
  const Trstatus done = gen(s, a, svc, n);
  if (done != Trstatus::done) return done;
  if (h != nullptr) {
    h->ran = true;
  } else if (fits()) {
    fromsource(s.of(1), *c.F);
    fromsource(s.of(2), *c.K);
  }
  return done;
}

// The held quadratic sets kept, and the faces given back to the call.
void keepquad(Trfgcall& c, Trfghold& h) {
  Trquadsets& s = h.quad[h.quadshared];
  const Trquadkind& k = *h.quadkind[h.quadshared];
  if (facesfit(s, c)) {
    fromsource(s.of(1), *c.F);
    fromsource(s.of(2), *c.K);
  }
  trquadkeep(k, s, c.trnum, Trquadpart::shared);
  for (int g = 0; g < 2; ++g)
    if (h.quadkind[g] != nullptr) trquadkeep(*h.quadkind[g], h.quad[g], c.trnum, Trquadpart::own);
}

Trstatus runfg1(Trfgcall& c, Trfg1gen gen, hxint r1, hxint r2) {
  return runlinear(c, gen, [&](Trfgsets& s) {
    const hxint nk1 = s.K.n, nk2 = s.K.m;
    s.A.resize(r1 == 3 ? 2 * (nk1 - 1) : 3 * (nk1 - 1) / 2, s.F.m);
    s.B.resize(nk1, r2 == 3 ? 2 * (nk2 - 1) : 3 * (nk2 - 1) / 2);
  }, keys1);
}
Trstatus runfg2(Trfgcall& c, Trfg1gen gen, Trfg2kind k) {
  return runlinear(c, gen, [&](Trfgsets& s) { trfg2size(s, k); }, keys2);
}

Trstatus run1a(Trfgcall& c) { return runfg1(c, trfg1a, 3, 3); }
Trstatus run1b(Trfgcall& c) { return runfg1(c, trfg1b, 3, 2); }
Trstatus run1c(Trfgcall& c) { return runfg1(c, trfg1c, 2, 3); }
Trstatus run1d(Trfgcall& c) { return runfg1(c, trfg1d, 2, 2); }
Trstatus run2a(Trfgcall& c) { return runfg2(c, trfg2a, Trfg2kind::a); }
Trstatus run2b(Trfgcall& c) { return runfg2(c, trfg2b, Trfg2kind::b); }
Trstatus run2c(Trfgcall& c) { return runfg2(c, trfg2c, Trfg2kind::c); }
Trstatus run2d(Trfgcall& c) { return runfg2(c, trfg2d, Trfg2kind::d); }
Trstatus run3a(Trfgcall& c) { return runquad(c, trfg3akind, trfg3a); }
Trstatus run3b(Trfgcall& c) { return runquad(c, trfg3bkind, trfg3b); }
Trstatus run3c(Trfgcall& c) { return runquad(c, trfg3ckind, trfg3c); }
Trstatus run3d(Trfgcall& c) { return runquad(c, trfg3dkind, trfg3d); }
Trstatus run4a(Trfgcall& c) { return runquad(c, trfg4akind, trfg4a); }
Trstatus run4b(Trfgcall& c) { return runquad(c, trfg4bkind, trfg4b); }
Trstatus run4c(Trfgcall& c) { return runquad(c, trfg4ckind, trfg4c); }
Trstatus run4d(Trfgcall& c) { return runquad(c, trfg4dkind, trfg4d); }

// By variant (a-d), then group (1-4).
constexpr Trfgentry entries[4][4] = {
    {{"trfg1a", run1a}, {"trfg2a", run2a}, {"trfg3a", run3a}, {"trfg4a", run4a}},
    {{"trfg1b", run1b}, {"trfg2b", run2b}, {"trfg3b", run3b}, {"trfg4b", run4b}},
    {{"trfg1c", run1c}, {"trfg2c", run2c}, {"trfg3c", run3c}, {"trfg4c", run4c}},
    {{"trfg1d", run1d}, {"trfg2d", run2d}, {"trfg3d", run3d}, {"trfg4d", run4d}},
};

// Every generator of the table runs: the face engine calls them unasked.
constexpr bool allrun() {
  for (const auto& row : entries)
    for (const Trfgentry& e : row)
      if (e.run == nullptr) return false;
  return true;
}
static_assert(allrun(), "a face transition generator without its run");

constexpr hxint ratios[4][2] = {{3, 3}, {3, 2}, {2, 3}, {2, 2}};

}  // namespace

void trfgkeep(Trfgcall& c, Trfghold& h) {
  if (h.quadshared >= 0) {
    if (h.ran) keepquad(c, h);
    return;
  }
  if (h.keep == nullptr || !h.ran) return;
  std::swap(h.s.F, *c.F);
  std::swap(h.s.K, *c.K);
  h.keep(h.s, c.trnum);
  std::swap(h.s.F, *c.F);
  std::swap(h.s.K, *c.K);
}

hxint trvarratio(Trvariant v, int dir) { return ratios[static_cast<int>(v)][dir - 1]; }

bool trvariantof(hxint r1, hxint r2, Trvariant& v) {
  for (int n = 0; n < 4; ++n)
    if (ratios[n][0] == r1 && ratios[n][1] == r2) {
      v = static_cast<Trvariant>(n);
      return true;
    }
  return false;
}

const Trfgentry& trfgentry(Trvariant v, int group) { return entries[static_cast<int>(v)][group - 1]; }

}  // namespace hx
