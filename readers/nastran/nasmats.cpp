// The NASTRAN material entries (MAT1, MAT2, MAT4, MAT5, MAT8, MAT9, MAT10):
// their constants into every material of the part that a property made
// with their id, or a material of their own when no property names it.
#include <unordered_map>
#include <vector>

#include "analysis/nastran/nastmats.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "readers/nastran/nassweeps.h"

namespace hx {

namespace {

Nasstate& st() { return readers::nasstate; }

// The words 1-9 (or 2) of a material system MCSID.
void mcsid(const Nasentry& l, int k, std::vector<Naswordval>& v) {
  if (!l.is(k, naskind::integer)) return;
  const hxint c = l.ival[k - 1];
  if (c == 0) {
    v.push_back({2, 0.0});
    return;
  }
  const Nassys* sys = st().systems.at(c);
  if (sys == nullptr || !sys->resolved()) return;
  const double* w = sys->w;
  for (int a = 0; a < 3; ++a) {
    v.push_back({1 + a, w[9 + a]});
    v.push_back({4 + a, w[9 + a] + w[6 + a]});
    v.push_back({7 + a, w[9 + a] + w[a]});
  }
}

}  // namespace

Nasgot nasmatentry(Nassweep& s) {
  const Nasentry e = s.e;
  struct Kind {
    std::int64_t word;
    hxint type;
    int last;  // the last field of line 1 stored
  };
  static constexpr Kind kinds[] = {{nasw("MAT1"), 1, 9}, {nasw("MAT2"), 2, 9}, {nasw("MAT4"), 4, 4}, {nasw("MAT5"), 5, 9},
                                   {nasw("MAT8"), 8, 9}, {nasw("MAT9"), 9, 9}, {nasw("MAT10"), 10, 5}};
  const Kind* k = nullptr;
  for (const Kind& x : kinds)
    if (s.is(x.word)) k = &x;
  if (k == nullptr) return Nasgot::notmine;
  if (!e.is(2, naskind::integer) || !nasrule(e, 3, k->last, "R-")) return Nasgot::handled;
  std::vector<Naswordval> v;
  hxint word = 21;
  auto take = [&](const Nasentry& l, int from, int to) {
    for (int f = from; f <= to; ++f, ++word)
      if (l.is(f, naskind::real)) v.push_back({word, l.rval[f - 1]});
  };
  take(e, 3, k->last);
  Nasentry c;
  switch (k->type) {
    case 1:
      if (s.more(c)) {
        take(c, 2, 4);
        mcsid(c, 5, v);
      }
      break;
    case 2:
      if (s.more(c)) {
        take(c, 2, 9);
        if (s.more(c)) mcsid(c, 2, v);
      }
      break;
    case 8:
      if (s.more(c)) {
        take(c, 2, 9);
        if (s.more(c)) take(c, 2, 4);
      }
      break;
    case 9:
      for (int line = 2; line <= 4 && s.more(c); ++line) take(c, 2, line == 4 ? 8 : 9);
      break;
    default: break;
  }
  const hxint mid = e.ival[1];
  if (!nasmatfill(mid, k->type, v)) {
    const hxint m = nastriplemat(0, 0, mid);
    if (m == 0) return Nasgot::handled;
    setmatint(m, Matint::nastid, mid);
    setmatint(m, Matint::model, 0);
    (void)nasmatfill(mid, k->type, v);
  }
  return Nasgot::handled;
}

void nasmatend() {
  Nasstate& n = st();
  // The material ids a property names beside its own (a PSHELL's MID2,
  // MID3 and MID4, a layup's plies) become the number of the first material
  // of that id that a material entry filled, which the decks written from
  // the model define under its own number; an id that no material entry
  // read filled names none, and is named at the end of the read.
  std::unordered_map<hxint, hxint> filled;
  for (hxint m = n.lastmat; m > n.matbase; --m)
    if (matint(m, Matint::model) != 0) filled[matint(m, Matint::nastid)] = m;
  hxint none = 0;
  auto number = [&](hxint m, double mid) {
    if (mid == unsetreal || !(mid > 0.0)) return mid;
    const auto id = static_cast<hxint>(mid);
    // The property's own id is its own material, of no data when the deck
    // has no entry of it (its elements then name a property of none).
    if (id == matint(m, Matint::nastid)) return matint(m, Matint::model) != 0 ? static_cast<double>(m) : unsetreal;
    if (const auto it = filled.find(id); it != filled.end()) return static_cast<double>(it->second);
    if (none++ == 0) n.left.midnonefirst = id;
    return unsetreal;
  };
  auto word = [&](hxint m, hxint w) {
    const double v = matreal(m, static_cast<Matreal>(w));
    if (v != unsetreal) setmatreal(m, static_cast<Matreal>(w), number(m, v));
  };
  for (hxint m = n.matbase + 1; m <= n.lastmat; ++m) {
    const double cls = matreal(m, static_cast<Matreal>(100));
    if (cls == 2.0) {
      for (const hxint w : {116, 106, 108, 113}) word(m, w);
      continue;
    }
    if (cls != 5.0) continue;
    word(m, 116);
    const double at = matreal(m, static_cast<Matreal>(nastw::plypos));
    if (!(at > 0.0)) continue;
    const auto o = static_cast<hxint>(at);
    const auto count = static_cast<hxint>(wareal(wa::shmatang, o + 1));
    for (hxint k = 0; k + 4 <= count; k += 4)
      wasetreal(wa::shmatang, o + 2 + k, number(m, wareal(wa::shmatang, o + 2 + k)));
  }
  n.left.midnone = none;
  for (hxint m = n.matbase + 1; m <= n.lastmat; ++m) setmatint(m, Matint::nastid, m);
}

}  // namespace hx
