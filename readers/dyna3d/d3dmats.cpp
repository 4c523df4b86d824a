// The DYNA3D materials and equations of state: each material of the deck a
// material of the model after those defined, its control card, title,
// constants, equation of state, section cards, temperature table and
// integration-point angles.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "readers/dyna3d/d3dread.h"

namespace hx {

namespace {

void word(hxint m, hxint w, double v) { setmatreal(m, static_cast<Matreal>(w), v); }
void head(hxint m, hxint w, hxint v) { setmatint(m, static_cast<Matint>(w), v); }

// n real fields of width w from column 1 into the words from first on.
void reals(D3read& r, hxint m, hxint first, int n, std::size_t w) {
  for (int k = 0; k < n; ++k) word(m, first + k, r.r(1 + w * static_cast<std::size_t>(k), w));
}

// The equation of state cards of a type: {cards, fields a card, width,
// first word} per group of cards.
struct Eosgroup {
  int cards, fields;
  std::size_t width;
  hxint first;  // the word of the first card's first field; the next card's follow
  hxint step;   // words from one card to the next
};

D3end eos(D3read& r, hxint m, hxint type) {
  std::vector<Eosgroup> g;
  switch (type) {
    case 1: g = {{1, 8, 10, 71, 8}, {1, 1, 10, 79, 1}}; break;
    case 2:
    case 3: g = {{1, 7, 10, 71, 7}}; break;
    case 4: g = {{1, 8, 10, 71, 8}}; break;
    case 5: g = {{8, 4, 16, 71, 4}, {1, 2, 16, 103, 2}}; break;
    case 6: g = {{1, 8, 10, 71, 8}, {1, 2, 10, 79, 2}}; break;
    case 7: g = {{3, 5, 10, 71, 8}, {1, 4, 10, 95, 4}, {1, 3, 10, 103, 3}, {1, 0, 10, 0, 0}}; break;
    case 8: g = {{8, 5, 16, 71, 5}, {1, 3, 16, 111, 3}}; break;
    case 9: g = {{6, 5, 16, 71, 5}, {1, 3, 16, 101, 3}}; break;
    case 11: {
      if (!r.next()) return D3end::summary;
      const hxint n = r.i(1, 5), mm = r.i(6, 5);
      for (int k = 0; k < 4; ++k) word(m, 73 + k, r.r(11 + 10 * static_cast<std::size_t>(k), 10));
      if (r.badfield) return D3end::summary;
      if (n < 0 || mm < 0) return r.illegal();
      word(m, 71, static_cast<double>(n));
      word(m, 72, static_cast<double>(mm));
      const hxint l = walen(wa::eosdata);
      word(m, 77, static_cast<double>(l));
      word(m, 78, static_cast<double>(l + 2 * n));
      waensure(wa::eosdata, l + 2 * n + 2 * mm);
      for (hxint j = 1; j <= n + mm; ++j) {
        if (!r.next()) return D3end::summary;
        const double a = r.r(1, 15), b = r.r(16, 15);
        if (r.badfield) return D3end::summary;
        wasetreal(wa::eosdata, l + 2 * j - 1, a);
        wasetreal(wa::eosdata, l + 2 * j, b);
      }
      return D3end::go;
    }
    default: return D3end::go;  // 10 and 12 on: the title alone
  }
  for (const Eosgroup& e : g)
    for (int c = 0; c < e.cards; ++c) {
      if (!r.next()) return D3end::summary;
      reals(r, m, e.first + e.step * c, e.fields, e.width);
      if (r.badfield) return D3end::summary;
    }
  return D3end::go;
}

// The section cards of the element class.
D3end section(D3read& r, hxint m, hxint cls, hxint form) {
  if (cls != 1 && cls != 2 && cls != 3) return D3end::go;
  for (int c = 1; c <= 3; ++c) {
    if (!r.next()) return D3end::summary;
    auto take = [&](std::initializer_list<hxint> words) {
      std::size_t col = 1;
      for (const hxint w : words) {
        word(m, w, r.r(col, 10));
        col += 10;
      }
    };
    if (cls == 1 && c == 2) take({17, 16, 18});
    if (cls == 3 && c == 2) take({17, 18, 19, 16});
    if (cls == 3 && c == 3) take({10, 11, 12, 13, 14});
    if (cls == 2 && form == 3 && c == 3) take({10});
    if (cls == 2 && form == 2 && c == 2) take({17});
    if (cls == 2 && form == 2 && c == 3) take({10, 11, 12, 13, 14});
    if (cls == 2 && form != 2 && form != 3 && c == 2) take({17, 16, 19});
    if (cls == 2 && form != 2 && form != 3 && c == 3) take({10, 11, 12, 13, 14, 15});
    if (r.badfield) return D3end::summary;
  }
  return D3end::go;
}

// n reals of 8 fields of 10 columns a card (a card at the least) into the
// words of array a from first on.
D3end values(D3read& r, hxint a, hxint first, hxint n) {
  hxint got = 0;
  do {
    if (!r.next()) return D3end::summary;
    for (int k = 0; k < 8 && got < n; ++k, ++got) wasetreal(a, first + got, r.r(1 + 10 * static_cast<std::size_t>(k), 10));
    if (r.badfield) return D3end::summary;
  } while (got < n);
  return D3end::go;
}

hxint whole(double v) { return static_cast<hxint>(std::lround(v)); }

}  // namespace

D3end d3dmaterials(D3read& r) {
  const hxint n = r.c(d3w::materials);
  if (n <= 0) return D3end::go;
  // The tables only grow: the materials after the offset are the deck's.
  if (!raisemaxmatno(r.matbase + n)) return r.illegal();
  for (hxint i = 1; i <= n; ++i) {
    const hxint m = r.matbase + i;
    if (!r.next()) return D3end::summary;
    for (hxint w = 1; w <= matheaderwords; ++w) head(m, w, 0);
    for (hxint w = 1; w <= matparamwords; ++w) word(m, w, 0.0);
    // The words are DYNA3D's: a deck of another code's materials names the
    // material as DYNA3D's, not as its own of these words.
    setmatcode(m, Outcode::dyna3d);
    (void)r.i(1, 5);
    const hxint type = r.i(6, 5);
    head(m, 7, type);
    word(m, 4, r.r(11, 10));
    const hxint eostype = r.i(21, 5);
    head(m, 8, eostype);
    head(m, 2, r.i(26, 5));
    word(m, 3, r.r(31, 10));
    head(m, 1, r.i(41, 5));
    word(m, 1, r.r(46, 10));
    word(m, 2, r.r(56, 10));
    const hxint kind = r.i(66, 5);
    // DYNA3D's element kinds 1 beam, 2 shell, 3 thick shell are the
    // classes 2, 3 and 1.
    const hxint cls = kind >= 1 ? kind % 3 + 1 : kind;
    head(m, 3, cls);
    word(m, 119, static_cast<double>(r.i(71, 5)));
    const hxint form = r.i(76, 5);
    word(m, 120, static_cast<double>(form));
    if (r.badfield) return D3end::summary;
    r.materials = i;
    if (!r.next()) return D3end::summary;
    mattitleset(m, std::string_view(r.card).substr(0, 80));
    for (int c = 0; c < 4; ++c) {
      if (!r.next()) return D3end::summary;
      reals(r, m, 21 + 8 * c, 8, 10);
      if (r.badfield) return D3end::summary;
    }
    for (int c = 0; c < 2; ++c) {
      if (!r.next()) return D3end::summary;
      if (type == 11) reals(r, m, 53 + 8 * c, 5, 16);
      else reals(r, m, 53 + 8 * c, 8, 10);
      if (r.badfield) return D3end::summary;
    }
    if (type == 20) word(m, 70, 0.0);
    if (eostype >= 1) {
      if (!r.next()) return D3end::summary;
      if (char* t = eostitleline(m); t != nullptr) titleput(t, std::string_view(r.card).substr(0, 80));
      if (const D3end e = eos(r, m, eostype); e != D3end::go) return e;
    }
    if (const D3end e = section(r, m, cls, form); e != D3end::go) return e;
    const double w21 = matreal(m, static_cast<Matreal>(21));
    if (type == 23 && w21 > 0.0) {
      // A row holds 48 temperatures: a table of more has no room.
      const hxint nt = whole(w21);
      if (nt > 48) return r.illegal();
      const hxint l = walen(wa::matlamin);
      waensure(wa::matlamin, l + 624);
      word(m, 100, static_cast<double>(l));
      for (hxint row = 0; row < 13; ++row)
        if (const D3end e = values(r, wa::matlamin, l + 48 * row + 1, nt); e != D3end::go) return e;
    }
    const double w18 = matreal(m, static_cast<Matreal>(18));
    if ((type == 22 || type == 23) && cls == 3 && matreal(m, static_cast<Matreal>(45)) == 3.0 && w18 >= 0.0) {
      // A count from a real of the deck sizes the block: held to what a
      // table keyed by a number may hold, its values taken once read.
      if (!(w18 < static_cast<double>(wakeyedmax(1)))) return r.illegal();
      const hxint na = whole(w18);
      const hxint l = walen(wa::shmatang);
      waensure(wa::shmatang, std::max<hxint>(l, 1) + na + 2);
      if (const D3end e = values(r, wa::shmatang, std::max<hxint>(l, 1) + 2, na); e != D3end::go) return e;
      std::vector<double> a(static_cast<std::size_t>(na));
      for (hxint k = 0; k < na; ++k) a[static_cast<std::size_t>(k)] = wareal(wa::shmatang, std::max<hxint>(l, 1) + 2 + k);
      waensure(wa::shmatang, l);
      word(m, 101, static_cast<double>(matlistappend(a.data(), na, true)));
    }
  }
  return D3end::go;
}

}  // namespace hx
