// The flow-code regions and heat-generation faces of the shaded pictures:
// see vwregions.h.
#include "graphics/shaded/vwregions.h"

#include <algorithm>
#include <string>

#include "graphics/hiddenline/hlbound.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/shaded/rasterpoly.h"
#include "graphics/shaded/vwfacesets.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/wireframe/facecond.h"
#include "graphics/wireframe/pointitems.h"

namespace hx {

namespace {

// The face records' condition kind and the record word (from 1) holding
// the region of a display-list kind; 0 for another kind.
struct Region {
  hxint code = 0;
  int word = 0;
};
Region regionof(hxint kind) {
  switch (kind) {
    case 38: return {-38, 6};
    case 93: return {-37, 6};
    case 92: return {-36, 7};
    case 91: return {-34, 7};
    default: return {};
  }
}

}  // namespace

void vwcfdfaces(const Vwitemctx& x, hxint kind, hxint value) {
  const Region g = regionof(kind);
  if (g.code == 0 || x.r == nullptr || x.c == nullptr || x.pts == nullptr) return;
  Vwraster& r = *x.r;
  hl::Degencount degen;
  vwlineindex(r, 47);
  vwredfill(r);
  forface4records([&](const hxint* rec) {
    if (rec[4] != g.code || rec[g.word - 1] != value) return;
    degen.face(*x.c, rec);
    const std::int64_t nodes[4] = {rec[0], rec[1], rec[2], rec[3]};
    double i[4], j[4], z[4];
    hxint q[4];
    if (!x.pts->at(nodes, 4, i, j, z, q)) return;
    int o[4];
    const hxint flag = vwtriorder(q, o);
    // Every face goes to the fill turning the same way.
    const auto s = [&](const int* p) {
      return (i[p[2]] - i[p[0]]) * (j[p[3]] - j[p[1]]) - (i[p[3]] - i[p[1]]) * (j[p[2]] - j[p[0]]);
    };
    if (s(o) < 0.0) std::swap(o[0], o[1]), std::swap(o[2], o[3]);
    double a[4], b[4], c[4];
    hxint n[4];
    for (int k = 0; k < 4; ++k) a[k] = i[o[k]], b[k] = j[o[k]], c[k] = z[o[k]], n[k] = nodes[o[k]];
    if (vwculled(r, a, b, 4)) return;
    (void)vwquadlines(r, a, b, c, flag, 0U);
    for (int k = 0; k < 4; ++k) {
      const int m = (k + 1) % 4;
      if (n[k] != n[m]) vwpassseg(r, a[k], b[k], c[k], a[m], b[m], c[m]);
    }
  });
  const std::string text = hl::boundwarning(kind, value);
  if (!text.empty()) degen.warn(" degenerate shell elements in" + text);
}

void vwvhgfaces(const Vwitemctx& x, hxint count, hxint style) {
  if (x.r == nullptr || x.pts == nullptr) return;
  Vwraster& r = *x.r;
  vwlineindex(r, 15);
  vwredfill(r);
  fornumberedfaces(count, [&](hxint, const std::int64_t* w) {
    double i[4], j[4], z[4];
    hxint q[4];
    if (!x.pts->at(w + 1, 4, i, j, z, q)) return;
    // A repeated corner last: P = Q (R, S, P, P), Q = R (S, P, R, R),
    // S = P (Q, R, S, S).
    static constexpr int orders[4][4] = {{2, 3, 0, 0}, {3, 0, 2, 2}, {1, 2, 3, 3}, {0, 1, 2, 3}};
    const int rule = q[0] == q[1] ? 0 : q[1] == q[2] ? 1 : q[3] == q[0] ? 2 : 3;
    const int* o = orders[rule];
    double a[4], b[4], c[4];
    for (int k = 0; k < 4; ++k) a[k] = i[o[k]], b[k] = j[o[k]], c[k] = z[o[k]];
    const hxint flag = q[o[2]] == q[o[3]] ? -1 : 0;
    if (style == 0) {
      (void)vwquadlines(r, a, b, c, flag, 0xFU);
      return;
    }
    if (vwculled(r, a, b, 4)) return;
    rasterpoly(r, a, b, c, *std::min_element(b, b + 4), *std::max_element(b, b + 4));
  });
}

}  // namespace hx
