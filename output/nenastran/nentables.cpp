// The tabular functions and the analysis parameter cards of the NE/NASTRAN
// deck: a table card per load curve of a table kind, and the cards of the
// NE/NASTRAN option commands (analysis/nastran) in the order of their kinds.
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "analysis/nastran/nastopts.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/nenastran/nensections.h"

namespace hx {

namespace {

// The names of the table kinds 2 to 13.
constexpr const char* tablenames[12] = {"TABDMP1", "TABLED1", "TABLED2", "TABLED3", "TABLED4", "TABLEM1",
                                        "TABLEM2", "TABLEM3", "TABLEM4", "TABLES1", "TABLEST", "TABRND1"};

bool polynomial(hxint t) { return t == 6 || t == 10; }

// An interpolation field: a blank and LINEAR or LOG, blanks for any other
// code.
std::string_view interp(hxint code) {
  return code == 1 ? " LINEAR " : code == 2 ? " LOG    " : "        ";
}

// The data lines of a table: eight fields a line behind 8 blanks, then the
// end mark.
struct Datalines {
  std::string_view card;  // the table's name
  Nenline line{"", card};
  int fields = 0;
  void add(double v) {
    line.r(v);
    if (++fields == 8) {
      line.put();
      line = Nenline("", card);
      fields = 0;
    }
  }
  void end() { line.raw("   ENDT ").put(); }
};

}  // namespace

void nentables(Nendeck& d) {
  const Mergedcurves& lc = d.m().curves;
  if (lc.count <= 0) return;
  commentcard(14, 0);
  // Each warning names its table; the clamps' are not counted among the
  // others in their closing line.
  Warnlimit counted, clamps;
  bool banner = false;
  for (hxint c = 1; c <= lc.count; ++c) {
    const hxint n = static_cast<hxint>(lc.word(c, Lcw::points));
    const hxint t = static_cast<hxint>(lc.word(c, Lcw::dattyp));
    if (n < 1 || t < 2 || t > 13) continue;
    const hxint damping = static_cast<hxint>(lc.word(c, Lcw::damping));
    if (t == 2 && (damping < 0 || damping > 3)) {
      counted.warn(c, "modal damping tables", " warning - Modal damping table " + msgi(c, 6) + " type not recognized");
      continue;
    }
    if (!banner) nenbanner("TABULAR FUNCTIONS");
    banner = true;
    // The abscissa offset and scale are kept in the words of "offa" and
    // "sfa" by the table options of "lcd".
    const double x1 = lc.real(c, Lcw::offa), x2 = lc.real(c, Lcw::sfa);
    const double x3 = lc.real(c, Lcw::lower), x4 = lc.real(c, Lcw::upper);
    Nenline head(tablenames[t - 2]);
    head.i(c);
    if (t == 2) head.raw(damping <= 1 ? "      G" : damping == 2 ? "   CRIT" : "      Q");
    if (t == 3 || t == 7)
      head.raw(interp(static_cast<hxint>(lc.word(c, Lcw::xaxis)))).raw(interp(static_cast<hxint>(lc.word(c, Lcw::yaxis))));
    if (t == 4 || t == 5 || t == 6 || t == 8 || t == 9 || t == 10) head.r(x1);
    if (t == 5 || t == 6 || t == 9 || t == 10) head.r(x2);
    if (polynomial(t)) head.r(x3).r(x4);
    head.put();
    if ((t == 5 || t == 6 || t == 9 || t == 10) && x2 == 0.0)
      counted.warn(c, "tables", " warning - abscissa rescale factor for table " + msgi(c, 6) + " is zero");
    if (polynomial(t) && !(x3 < x4))
      clamps.warn(c, "tables", " warning - Upper clamp for table " + msgi(c, 6) + " is not greater than lower clamp");
    commentcard(14, c);
    Datalines data{tablenames[t - 2]};
    if (polynomial(t)) {
      // A curve given by its points has no coefficients: its table has
      // none either, rather than another curve's.
      const hxint at = static_cast<hxint>(lc.word(c, Lcw::seriesat));
      if (lc.word(c, Lcw::form) == 2 && at >= 0)
        for (hxint k = 1; k <= n; ++k) data.add(lc.coefficient(at + k));
      else
        counted.warn(c, "polynomial tables", " warning - polynomial table " + msgi(c, 6) + " has no coefficients");
    } else {
      const hxint start = static_cast<hxint>(lc.word(c, Lcw::start));
      for (hxint q = 0; q < n; ++q) {
        data.add(lc.point(start + 2 * q));
        data.add(lc.point(start + 2 * q + 1));
      }
    }
    data.end();
  }
  counted.close(" There were " + msgi(counted.count(), 8) + " warnings writing warnings");
  clamps.close(" There were " + msgi(clamps.count(), 8) + " tables whose upper clamp is not greater than the lower");
}

namespace {

// Word w of a definition (w = 0 its identification number) at offset o,
// as the view of the merged mesh gives the records.
hxint word(hxint o, hxint w) { return static_cast<hxint>(deckmesh().nastcardword(o + nastcw::id + w)); }
double real(hxint o, hxint w) { return std::bit_cast<double>(static_cast<std::int64_t>(word(o, w))); }

// A field of text placed from column from (1 to 8) of its 8 columns.
std::string at(std::string_view text, int from) {
  std::string f(8, ' ');
  f.replace(static_cast<std::size_t>(from - 1), text.size(), text);
  return f.substr(0, 8);
}
// The convergence letters of a sum of flags, from column 5.
std::string conv(hxint v) {
  std::string t;
  if ((v & 1) != 0) t += 'U';
  if ((v & 2) != 0) t += 'P';
  if (v > 3) t += 'W';
  return at(t, 5);
}

// The fields of a definition: R the real blank when unset, R! any real, P
// a count blank when not above 0, I any integer.
struct Def {
  hxint o;
  const char* card;
  std::string R(hxint w) const {
    if (real(o, w) == unsetreal) return std::string(8, ' ');
    return Rb(w);
  }
  std::string Rb(hxint w) const {
    return nenreal(real(o, w), card);
  }
  std::string P(hxint w) const { return word(o, w) > 0 ? I(w) : std::string(8, ' '); }
  std::string I(hxint w) const { return Nenline("").i(word(o, w)).text().substr(8); }
};

template <class Fn>
void eachdef(Nastcard kind, const char* card, Fn fn) {
  for (hxint o = nastcards.first[static_cast<int>(kind)]; o >= 0;) {
    fn(Def{o, card});
    const hxint next = static_cast<hxint>(deckmesh().nastcardword(o + nastcw::next));
    if (next <= o) break;
    o = next;
  }
}

void line(std::string_view head, std::initializer_list<std::string> fields) {
  Nenline l(head);
  for (const std::string& f : fields) l.raw(f);
  l.put();
}

const std::string blank(8, ' ');

void nengrav() {
  eachdef(Nastcard::grav, "GRAV", [](const Def& f) {
    line("GRAV", {f.I(0), f.I(1), f.Rb(2), f.Rb(3), f.Rb(4), f.Rb(5)});
    line("", {f.P(6), f.P(7), f.P(8)});
  });
}

void nennlparm() {
  eachdef(Nastcard::nlparm, "NLPARM", [](const Def& f) {
    const hxint m = word(f.o, 2), out = word(f.o, 6);
    const std::string method = m == 1 ? at("AUTO", 4) : m == 2 ? at("ITER", 4) : m == 3 ? at("SEMI", 4) : blank;
    const std::string inter = out == 1 ? at("YES", 5) : out == 2 ? at("NO", 5) : out == 3 ? at("ALL", 5) : blank;
    line("NLPARM", {f.I(0), f.I(1), blank, method, f.P(3), f.P(4), conv(word(f.o, 5)), inter});
    line("", {f.R(11), f.R(12), f.R(13), f.P(7), f.P(9), f.P(10), f.R(14), f.R(16)});
    line("", {f.P(8), blank, blank, blank, blank, blank, f.R(15), blank});
  });
}

void nenrandps() {
  eachdef(Nastcard::randps, "RANDPS", [](const Def& f) { line("RANDPS", {f.I(0), f.I(1), f.I(2), f.Rb(4), f.Rb(5), f.I(3)}); });
}

void nenrandt1() {
  eachdef(Nastcard::randt1, "RANDT1", [](const Def& f) { line("RANDT1", {f.I(0), f.I(1), f.Rb(2), f.Rb(3)}); });
}

void nentstep() {
  eachdef(Nastcard::tstep, "TSTEP", [](const Def& f) {
    if (word(f.o, 0) <= 0) return;
    const hxint n = word(f.o, 1);
    for (hxint k = 0; k < n; ++k) {
      const hxint w = 2 + 3 * k;
      if (k == 0) line("TSTEP", {f.I(0), f.I(w), f.Rb(w + 1), f.I(w + 2)});
      else line("", {blank, f.I(w), f.Rb(w + 1), f.I(w + 2)});
    }
  });
}

void nentstepnl() {
  eachdef(Nastcard::tstepnl, "TSTEPNL", [](const Def& f) {
    const hxint m = word(f.o, 3);
    const std::string method = m == 1 ? at("AUTO", 3) : m == 2 ? at("TSTEP", 3) : m == 3 ? at("ADAPT", 3) : blank;
    line("TSTEPNL", {f.I(0), f.I(1), f.R(21), f.P(2), method, f.P(4), f.P(6), conv(word(f.o, 7))});
    line("", {f.R(14), f.R(15), f.R(16), f.P(9), blank, f.P(12), f.R(17), f.R(23)});
    line("", {f.P(10), f.P(5), f.P(13), f.R(22), f.R(20), f.R(19), f.R(18), blank});
  });
}

void nenddamdat() {
  eachdef(Nastcard::ddamdat, "DDAMDAT", [](const Def& f) {
    line("DDAMDAT", {f.I(0), f.Rb(7), f.Rb(8), f.Rb(9), f.Rb(10), f.Rb(11), f.Rb(12), f.Rb(13)});
    const hxint ship = word(f.o, 1), place = word(f.o, 2), resp = word(f.o, 6);
    const std::string shipf = ship == 1 ? at("SURFACE", 2) : ship == 2 ? at("SUBMERG", 2) : blank;
    const std::string placef = place == 1 ? at("DECK", 3) : place == 2 ? at("HULL", 3) : place == 3 ? at("SHELL", 3) : blank;
    line("", {f.Rb(14), f.Rb(15), f.Rb(16), f.Rb(17), f.Rb(18), f.R(19), shipf, placef});
    // The shock directions: the base-4 digits of the three lowest places
    // that are not 0, the most significant first.
    const hxint dirs = word(f.o, 3);
    std::string digits;
    for (hxint scale = 16; scale >= 1; scale /= 4) {
      const hxint g = (dirs / scale) % 4;
      if (g != 0) digits += static_cast<char>('0' + g);
    }
    auto nonzero = [&](hxint w) { return word(f.o, w) != 0 ? f.I(w) : blank; };
    const std::string respf = resp == 1 ? at("ELASTIC", 2) : resp == 2 ? at("PLASTIC", 2) : blank;
    line("", {at(digits, 1), nonzero(4), nonzero(5), f.R(20), f.R(21), f.R(22), respf, blank});
  });
}

}  // namespace

void nenparams(Nendeck&) {
  struct Kind {
    Nastcard card;
    const char* title;
    void (*write)();
  };
  static constexpr Kind kinds[] = {
      {Nastcard::grav, "GRAVITY VECTOR DEFINITIONS", nengrav},
      {Nastcard::nlparm, "NONLINEAR STATIC ANALYSIS PARAMETERS", nennlparm},
      {Nastcard::randps, "POWER SPECTRAL DENSITY FACTORS", nenrandps},
      {Nastcard::randt1, "AUTOCORRELATION TIME LAG CONSTRAINTS", nenrandt1},
      {Nastcard::tstep, "TRANSIENT RESPONSE ANALYSIS OUTPUT INTERVALS", nentstep},
      {Nastcard::tstepnl, "NONLINEAR TRANSIENT ANALYSIS PARAMETERS", nentstepnl},
      {Nastcard::ddamdat, "DYNAMIC DESIGN ANALYSIS METHOD DATA", nenddamdat},
  };
  for (const Kind& k : kinds) {
    if (nastcards.first[static_cast<int>(k.card)] < 0) continue;
    nenbanner(k.title);
    k.write();
  }
}

}  // namespace hx
