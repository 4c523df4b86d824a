// The structured layout of a linear volume transition: see trstruct.h.
// Three passes, one a layer, rows outer and positions inner (across the
// arrays: their first index outer, the refined second inner); the order of
// the passes follows the side the coarse face lies on, so that the
// sub-block's cells keep a positive volume.
#include "transition/volume/trstruct.h"

#include <span>
#include <string>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/vecops.h"
#include "input/comments.h"
#include "meshgen/attach/attachpass.h"
#include "part/xfstack.h"

namespace hx {

namespace {

int rowclass(hxint l, hxint n) { return l == 1 ? 1 : (l == n ? 3 : 2); }

// The sign of the coarse side against the fine face's normal at its first
// node, times the handedness of the transformations; +1 for a single row.
double structsign(const Trvolargs& a) {
  const Trlayer &F = a.fine, &C = a.coarse;
  if (F.nl == 1 || F.nm < 2) return 1.0;
  const auto P = [](const Trlayer& L, hxint m, hxint l, int d) { return L.c[d](L.at(m, l)); };
  double u[3], v[3], q[3];
  for (int d = 0; d < 3; ++d) {
    u[d] = P(F, 2, 1, d) - P(F, 1, 1, d);
    v[d] = P(F, 1, 2, d) - P(F, 1, 1, d);
    q[d] = P(C, 1, 1, d) - P(F, 1, 1, d);
  }
  double n[3];
  crossprod(n[0], n[1], n[2], u[0], u[1], u[2], v[0], v[1], v[2]);
  return (q[0] * n[0] + q[1] * n[1] + q[2] * n[2]) * xfstack.handed;
}

}  // namespace

Trstructpos trstructpos(hxint ratio, hxint m) {
  const hxint p = ratio == 2 ? 4 : 3, g = (m - 1) / p, t = (m - 1) % p;
  Trstructpos s;
  if (t == 0) {
    s.copy = ratio == 2 ? 2 * g + 1 : g + 1;
    return s;
  }
  s.coarse = ratio == 2 ? 2 * g + t : g + t;
  s.keepfirst = ratio == 2 && t == 1;
  s.mid = ratio == 2 ? 3 * g + t : 2 * g + t;
  return s;
}

void trstructured(const Trcontext& ctx, Trvolargs& a, hxint ratio) {
  const Trlayer &F = a.fine, &C = a.coarse, &M = a.mid;
  const hxint nmf = F.nm;
  // The code table's classes are by the arrays' first and second index:
  // across them the layer's row comes first.
  const bool across = F.across;
  const auto code = [&](int layer, int cm, int cl) {
    return across ? trcodeat(a.poscode, layer, cl, cm) : trcodeat(a.poscode, layer, cm, cl);
  };
  const auto add = [&](const Trlayer& L, hxint m, hxint l, hxint code) {
    const hxint at = L.at(m, l);
    return ctx.svc.newnode(L.c[0](at), L.c[1](at), L.c[2](at), code);
  };
  const auto fine = [&] {
    for (hxint l = 1; l <= F.nl; ++l)
      for (hxint m = a.mf1; m <= a.mf2; ++m)
        F.word(m, l) = add(F, m, l, code(3, rowclass(m, nmf), rowclass(l, F.nl)));
  };
  const auto coarse = [&] {
    for (hxint l = 1; l <= C.nl; ++l)
      for (hxint m = a.mf1; m <= a.mf2; ++m) {
        const Trstructpos s = trstructpos(ratio, m);
        if (s.coarse == 0) {
          ctx.svc.newnode(bigreal, bigreal, bigreal, 0);
          continue;
        }
        const int b = m == 2 ? 1 : (m == nmf - 1 ? 3 : 2);
        const hxint n = add(C, s.coarse, l, code(1, b, rowclass(l, C.nl)));
        if (!s.keepfirst || C.word(s.coarse, l) <= 0) C.word(s.coarse, l) = n;
      }
  };
  const auto middle = [&] {
    for (hxint l = 1; l <= M.nl; ++l)
      for (hxint m = a.mf1; m <= a.mf2; ++m) {
        const Trstructpos s = trstructpos(ratio, m);
        if (s.mid == 0) {
          add(C, s.copy, l, code(1, 2, rowclass(l, C.nl)));
          continue;
        }
        const hxint at = M.at(s.mid, l);
        double p[3] = {M.c[0](at), M.c[1](at), M.c[2](at)};
        projtrnode(M.f[0](at), M.f[1](at), M.f[2](at), p);
        for (int d = 0; d < 3; ++d) M.c[d].set(at, p[d]);
        M.word(s.mid, l) = add(M, s.mid, l, code(2, 2, rowclass(l, M.nl)));
      }
  };
  if (structsign(a) >= 0.0) {
    fine();
    middle();
    coarse();
  } else {
    coarse();
    middle();
    fine();
  }
  // The sub-block's index box as the block decks read it back: six
  // bounds, positions 1 to the width, rows 1 to the row count, layers 1 to
  // 3 (the pass order above, positions fastest).
  std::string t(10, ' ');
  for (const hxint v : {hxint{1}, a.mf2 - a.mf1 + 1, hxint{1}, F.nl, hxint{1}, hxint{3}}) t += fmti(v, 10);
  t.resize(80, ' ');
  commentput(1, parmget(parm::transetup), t.c_str());
  hxint words = 0;
  if (ctx.svc.edgechains != nullptr)
    // The grids by their arrays' own first and second counts.
    words = ctx.svc.edgechains(std::span<const hxint>(F.node, static_cast<std::size_t>(F.nm * F.nl)),
                               across ? F.nl : F.nm, across ? F.nm : F.nl,
                               std::span<const hxint>(C.node, static_cast<std::size_t>(C.nm * C.nl)),
                               across ? C.nl : C.nm, across ? C.nm : C.nl);
  parmset(parm::transexch, words);
}

}  // namespace hx
