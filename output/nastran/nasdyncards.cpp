// The NASTRAN analysis cards: see nasdyncards.h.
#include "output/nastran/nasdyncards.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/nastran/nastopts.h"
#include "core/numfield.h"
#include "output/cardtext.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nasdeck.h"

namespace hx {

namespace {

// The records as the view of the merged mesh gives them: word w of the
// record at offset o.
struct Cards {
  const Mergedmesh& mesh;
  hxint word(hxint o, hxint w) const { return mesh.nastcardword(o + w); }
  double real(hxint o, hxint w) const { return std::bit_cast<double>(static_cast<std::int64_t>(word(o, w))); }
};

using F16 = std::string;

F16 blank() { return F16(16, ' '); }
// The numbers too wide for their 16 columns that i16 met, in order: named
// by line(), which knows their card and places.
std::vector<hxint> widenumbers;

// An integer as it stands; a count or option blank at 0 or less.
F16 i16(hxint v) {
  if (!intfits(v, 16)) {
    widenumbers.push_back(v);
    return F16(16, '*');
  }
  char f[16];
  nasint(f, v, 16);
  return F16(f, 16);
}
F16 pos16(hxint v) { return v > 0 ? i16(v) : blank(); }
// A real of card ("GRAV"); r16 blank for the unset real.
F16 always16(double v, const char* card) {
  char f[16];
  nasreal(f, 16, v, card);
  return F16(f, 16);
}
F16 r16(double v, const char* card) { return v == unsetreal ? blank() : always16(v, card); }
// A text placed to end in column 15 of its field.
F16 at15(const char* t) {
  F16 f = blank();
  const std::size_t n = std::strlen(t);
  f.replace(15 - n, n, t);
  return f;
}
F16 conv(hxint v) {
  F16 f = blank();
  std::size_t at = 12;
  if ((v & 1) != 0) f[at++] = 'U';
  if ((v & 2) != 0) f[at++] = 'P';
  if ((v & 4) != 0) f[at++] = 'W';
  return f;
}
F16 kmethod(hxint v) { return v == 1 ? at15("AUTO") : v == 2 ? at15("ITER") : v == 3 ? at15("SEMI") : blank(); }
F16 method(hxint v) { return v == 1 ? at15("AUTO") : v == 2 ? at15("TSTEP") : v == 3 ? at15("ADAPT") : blank(); }
F16 intout(hxint v) {
  if (v == 2) {
    F16 f = blank();
    f.replace(12, 2, "NO");
    return f;
  }
  return v == 1 ? at15("YES") : v == 3 ? at15("ALL") : blank();
}

// A card: its head (the name's field, or a continuation's) and fields of
// 16 columns; a number too wide for its field refuses the deck.
void line(const char* head, std::initializer_list<F16> fields) {
  std::string l(head);
  std::size_t wide = 0;
  // Field 1 is the name's eight columns, then one field for each sixteen.
  int field = 1 + static_cast<int>((l.size() - 8) / 16);
  for (const F16& f : fields) {
    ++field;
    if (wide < widenumbers.size() && f == F16(16, '*')) {
      const std::string_view name = trimmed(head, 8);
      deckintrefuse(widenumbers[wide++], 16, "field " + std::to_string(field),
                    name == "*" ? std::string("the continuation cards") : "the " + std::string(name) + " cards");
    }
    l += f;
  }
  widenumbers.clear();
  deckput(l);
}

template <typename Fn>
void eachrecord(const Cards& c, Nastcard kind, Fn fn) {
  for (hxint o = nastcards.first[static_cast<int>(kind)]; o >= 0;) {
    fn(o);
    const hxint next = c.word(o, nastcw::next);
    if (next <= o) break;
    o = next;
  }
}

}  // namespace

std::vector<hxint> nastgravsets(const Mergedmesh& mesh) {
  const Cards c{mesh};
  std::vector<hxint> sets;
  eachrecord(c, Nastcard::grav, [&](hxint o) {
    if (c.word(o, nastcw::id) > 0) sets.push_back(c.word(o, nastcw::id));
  });
  std::sort(sets.begin(), sets.end());
  sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
  return sets;
}

void nastdyncards(const Mergedmesh& mesh) {
  const Cards c{mesh};
  const char* more = "*       ";
  eachrecord(c, Nastcard::grav, [&](hxint o) {
    line("GRAV*   ", {i16(c.word(o, 2)), i16(c.word(o, 3)), always16(c.real(o, 4), "GRAV"), always16(c.real(o, 5), "GRAV")});
    line(more, {always16(c.real(o, 6), "GRAV"), always16(c.real(o, 7), "GRAV")});
  });
  eachrecord(c, Nastcard::nlparm, [&](hxint o) {
    auto p = [&](hxint w) { return pos16(c.word(o, w)); };
    auto r = [&](hxint w) { return r16(c.real(o, w), "NLPARM"); };
    line("NLPARM* ", {i16(c.word(o, 2)), i16(c.word(o, 3)), r(20), kmethod(c.word(o, 4))});
    line(more, {p(5), p(6), conv(c.word(o, 7)), intout(c.word(o, 8))});
    line(more, {r(13), r(14), r(15), p(9)});
    line(more, {p(11), p(12), r(16), r(18)});
    line(more, {p(10), blank(), blank(), blank()});
    line(more, {r(19), blank(), r(17), blank()});
  });
  eachrecord(c, Nastcard::randps, [&](hxint o) {
    line("RANDPS* ", {i16(c.word(o, 2)), i16(c.word(o, 3)), i16(c.word(o, 4)), always16(c.real(o, 6), "RANDPS")});
    line(more, {always16(c.real(o, 7), "RANDPS"), i16(c.word(o, 5))});
  });
  eachrecord(c, Nastcard::randt1, [&](hxint o) {
    line("RANDT1* ", {i16(c.word(o, 2)), i16(c.word(o, 3)), always16(c.real(o, 4), "RANDT1"), always16(c.real(o, 5), "RANDT1")});
  });
  eachrecord(c, Nastcard::tstep, [&](hxint o) {
    if (c.word(o, nastcw::id) <= 0) return;
    // Each step group on a line of eight fields of its own, fields 3 to 5
    // (the first's field 2 the ID): in large fields the first line of each
    // pair, the second (fields 6 to 9) blank.
    const hxint m = c.word(o, 3);
    for (hxint t = 0; t < m; ++t) {
      const hxint at = 4 + 3 * t;
      if (t == 0) {
        line("TSTEP*  ", {i16(c.word(o, 2)), i16(c.word(o, at)), always16(c.real(o, at + 1), "TSTEP"), i16(c.word(o, at + 2))});
        continue;
      }
      deckput("*");
      line("*                       ", {i16(c.word(o, at)), always16(c.real(o, at + 1), "TSTEP"), i16(c.word(o, at + 2))});
    }
  });
  eachrecord(c, Nastcard::tstepnl, [&](hxint o) {
    auto p = [&](hxint w) { return pos16(c.word(o, w)); };
    auto r = [&](hxint w) { return r16(c.real(o, w), "TSTEPNL"); };
    line("TSTEPNL*", {i16(c.word(o, 2)), i16(c.word(o, 3)), r(23), p(4)});
    line(more, {method(c.word(o, 5)), p(6), p(8), conv(c.word(o, 9))});
    line(more, {r(16), r(17), r(18), p(11)});
    line(more, {p(13), p(14), r(19), blank()});
    line(more, {p(12), p(7), p(15), r(24)});
    line(more, {r(22), r(21), r(20), blank()});
  });
}

}  // namespace hx
