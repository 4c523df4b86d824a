// The MARC model blocks: the elastic and elastic-plastic models (PROPERTY,
// the two ISOTROPIC layouts, ORTHOTROPIC, ANISOTROPIC, HYPOELASTIC), the
// rubber, foam, gap, powder, soil and composite models, TIME-TEMP and CREEP.
// See marcmatwrite.h for the field rules.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "output/marc/marcdeck.h"
#include "output/marc/marcmatwrite.h"
#include "output/realint.h"

namespace hx {

namespace {

const std::string blank5(5, ' ');
const std::string blank10(10, ' ');
const std::string zero10 = "       0.0";
const std::string one5 = "    1";

// A name of ten columns by a code 1..names.size(); blanks otherwise.
template <std::size_t N>
std::string named(const std::array<const char*, N>& names, const Marcmat& m, hxint word) {
  const hxint c = m.rounded(word);
  if (!m.isset(word) || c < 1 || c > static_cast<hxint>(N)) return blank10;
  return names[static_cast<std::size_t>(c - 1)];
}

constexpr std::array<const char*, 10> yieldnames = {" VON MISES", " LIN MOHRC", " PBL MOHRC", " BUY MOHRC", " NORM ORNL",
                                                    " CRMO ORNL", " REVP ORNL", " ARST ORNL", " GEN-PLAST", "VISCO PLAS"};
constexpr std::array<const char*, 3> hardnames = {" ISOTROPIC", " KINEMATIC", "  COMBINED"};
constexpr std::array<const char*, 3> soilnames = {"    LINEAR", "NON LINEAR", "   CAMCLAY"};

// The yield criterion and the hardening rule of words 1 and 2.
std::string yieldhard(const Marcmat& m) { return named(yieldnames, m, 1) + named(hardnames, m, 2); }

// "    1" when word k is exactly 1, blanks otherwise.
std::string flag1(const Marcmat& m, hxint k) { return m.word(k) == 1.0 ? one5 : blank5; }

// The viscoplastic parameters: count word k, offset word off.
void viscoplastic(const Marcmat& m, hxint k, hxint off) {
  if (m.rounded(k) >= 1) marclist8(m.table(k, off, 1));
}

// One line per row of t, each value in a field of ten columns.
void rows10(const Marctable& t) {
  for (hxint r = 1; r <= t.rows; ++r) {
    std::string line;
    for (hxint j = 1; j <= t.per; ++j) line += marcvalue(t.at(r, j));
    if (!marcput(line)) return;
  }
}

}  // namespace

void marcproperty(const Marcmat& m) {
  marcput("PROPERTY") && marcput("    1     ") && marcput(m.reals(1, 7) + m.number()) &&
      marcput(m.reals(8, 10) + "        0." + m.real(11));
}

void marciso(const Marcmat& m) {
  if (!(marcput(" ISOTROPIC") && marcput("    1          ") &&
        marcput(m.number() + yieldhard(m) + "    0" + m.count(3) + "    0" + m.count(4)) && marcput(m.reals(5, 10)) &&
        marcput(m.reals(11, 13) + zero10 + m.real(14))))
    return;
  viscoplastic(m, 4, 15);
}

void marcisorp(const Marcmat& m) {
  marcput("ISOTROPIC ") && marcput("    1     ") && marcput(m.number()) &&
      marcput(m.real(1) + "        0." + m.reals(2, 4)) && marcput(m.reals(5, 7) + "        0." + m.real(8));
}

void marcortho(const Marcmat& m) {
  if (!(marcput("ORTHOTROPIC") && marcput("    1          ") &&
        marcput(m.number() + yieldhard(m) + m.count(3) + "    0" + "    0" + m.count(4)) && marcput(m.reals(5, 11)) &&
        marcput(m.reals(12, 17)) && marcput(m.reals(18, 25)) && marcput(m.reals(26, 33))))
    return;
  viscoplastic(m, 4, 34);
}

void marcaniso(const Marcmat& m) {
  if (!(marcput("ANISOTROPIC") && marcput("    1          ") && marcput(m.number() + yieldhard(m) + m.count(3)) &&
        marcput(m.reals(4, 8))))
    return;
  // The stiffness, expansion, yield-ratio and conductivity terms follow
  // only when the data are given in the deck.
  if (m.rounded(3) != 2) return;
  marcput(m.reals(9, 16)) && marcput(m.reals(17, 24)) && marcput(m.reals(25, 29)) && marcput(m.reals(30, 35)) &&
      marcput(m.reals(36, 41)) && marcput(m.reals(42, 47));
}

void marchypo(const Marcmat& m) {
  marcput("HYPOELASTIC") && marcput("    1     ") && marcput(m.number() + flag1(m, 1)) && marcput(m.reals(2, 7));
}

void marcmooney(const Marcmat& m) {
  marcput("    MOONEY") && marcput("    1     ") && marcput(m.number() + flag1(m, 1)) && marcput(m.reals(1, 7)) &&
      marcput(m.reals(8, 10));
}

void marcogden(const Marcmat& m) {
  if (!(marcput("     OGDEN") && marcput("    1     ") && marcput(m.number() + m.count(1)) && marcput(m.reals(2, 4)) &&
        marcput(m.reals(5, 7))))
    return;
  const Marctable t = m.table(1, 8, 2);
  for (hxint r = 1; r <= t.rows; ++r) {
    if (!marcput(marcvalue(t.at(r, 1)) + marcreal(t.at(r, 2), matcard, 5))) return;
  }
}

void marcfoam(const Marcmat& m) {
  if (!(marcput("FOAM      ") && marcput("    1     ") && marcput(m.number() + m.count(1)) &&
        marcput(zero10 + m.reals(2, 3)) && marcput(m.reals(4, 6))))
    return;
  rows10(m.table(1, 8, 3));
}

void marcgap(const Marcmat& m) {
  marcput("GAP DATA  ") && marcput("    1     ") && marcput(m.reals(1, 6) + m.counts(7, 8));
}

void marcpowder(const Marcmat& m) {
  marcput("POWDER    ") && marcput("    1     ") && marcput(m.number()) && marcput(m.reals(1, 8)) &&
      marcput(m.reals(9, 11)) && marcput(m.reals(12, 15)) && marcput(m.reals(16, 19));
}

void marcsoil(const Marcmat& m) {
  marcput("SOIL      ") && marcput("    1     ") && marcput(m.number() + named(soilnames, m, 1)) &&
      marcput(m.reals(2, 6) + "         0" + m.reals(7, 8)) && marcput(m.reals(9, 12));
}

void marccomposite(const Marcmat& m) {
  if (!(marcput("COMPOSITE ") && marcput("    1     ") && marcput(m.number() + m.counts(1, 2) + m.real(3)))) return;
  const Marctable t = m.table(1, 4, 3);
  for (hxint r = 1; r <= t.rows; ++r) {
    const std::optional<hxint> mat = realtointmarc(t.at(r, 1));
    const std::string matfield = mat ? m.i5(*mat) : blank5;
    if (!marcput(matfield + marcvalue(t.at(r, 2)) + marcvalue(t.at(r, 3)))) return;
  }
}

void marctimetemp(const Marcmat& m) {
  if (!(marcput("TIME-TEMP ") && marcput(one5) && marcput(m.reals(1, 2)) && marcput(m.number()) &&
        marcput(m.counts(3, 7)) && marcput(m.counts(8, 9))))
    return;
  // Property k (1..7): its segments' list from word 9 + k in the segment
  // array, two words a segment (the data's offset and its rows); the data
  // of a segment in the material table array: the cooling factor,
  // exponent and constant, then value and temperature a row.
  struct Segment {
    Marctable head;  // one row of three: A, a, B
    Marctable rows;  // the value-temperature rows
    hxint nrows = 0;
  };
  std::array<std::vector<Segment>, 7> props;
  for (hxint k = 1; k <= 7; ++k) {
    const hxint nseg = m.rounded(2 + k);
    if (nseg < 1) continue;
    if (!m.isset(9 + k)) continue;
    const Marctable list = m.tableat(m.setarray(), m.rounded(9 + k), nseg, 2);
    for (hxint j = 1; j <= list.rows; ++j) {
      const std::optional<hxint> o = realtointmarc(list.at(j, 1));
      const std::optional<hxint> nr = realtointmarc(list.at(j, 2));
      Segment s;
      s.head = m.tableat(m.tablearray(), o.value_or(-1), 1, 3);
      s.rows = m.tableat(m.tablearray(), o.value_or(-1) + 3, std::max<hxint>(nr.value_or(0), 0), 2);
      s.nrows = nr.value_or(0);
      props[static_cast<std::size_t>(k - 1)].push_back(s);
    }
  }
  for (const auto& segs : props)
    for (const Segment& s : segs)
      if (!marcput(marcvalue(s.head.at(1, 1)) + marcvalue(s.head.at(1, 2)) + marcvalue(s.head.at(1, 3)))) return;
  for (const auto& segs : props) {
    std::string line;
    for (std::size_t j = 0; j < segs.size(); ++j) {
      line += m.i5(segs[j].nrows);
      if (line.size() == 80 || j + 1 == segs.size()) {
        if (!marcput(line)) return;
        line.clear();
      }
    }
  }
  for (const auto& segs : props)
    for (const Segment& s : segs)
      for (hxint r = 1; r <= s.rows.rows; ++r)
        if (!marcput(marcvalue(s.rows.at(r, 1)) + marcvalue(s.rows.at(r, 2)))) return;
}

void marccreep(const Marcmat& m) {
  const bool userlaw = m.word(18) == 1.0;
  if (!marcput(std::string("CREEP     ") + (m.isset(1) && m.rounded(1) == 2 ? "DATA " : "     "))) return;
  std::string line;
  bool written[4] = {};
  for (hxint k = 2; k <= 5; ++k) {
    if (userlaw || !m.isset(k)) {
      line += blank5;
      continue;
    }
    line += m.count(k);
    written[k - 2] = m.rounded(k) >= 1;
  }
  const std::string e15blank(15, ' ');
  line += (userlaw || !m.isset(6)) ? e15blank : marce15(m.word(6), 7);
  line += m.isset(7) ? marce15(m.word(7), 7) : e15blank;
  line += m.isset(8) ? marce15(m.word(8), 7) : e15blank;
  line += blank5 + m.number() + (m.isset(9) && m.rounded(9) == 1 ? one5 : blank5);
  if (!marcput(line)) return;
  for (hxint t = 0; t < 4; ++t) {
    if (!written[t]) continue;
    const Marctable tab = m.table(2 + t, 10 + t, 2);
    for (hxint r = 1; r <= tab.rows; ++r)
      if (!marcput(marce15(tab.at(r, 1), 7) + marce15(tab.at(r, 2), 7))) return;
  }
}

}  // namespace hx
