// The MARC option blocks of a material, written before its model block:
// the viscoelastic blocks, strain rate, work hardening, crack data, density
// effects, the temperature dependences, damage, failure, damping and
// orientation. See marcmatwrite.h for the field rules.
#include <algorithm>
#include <array>
#include <string>

#include "input/message.h"
#include "output/marc/marcmatwrite.h"

namespace hx {

namespace {

const std::string blank5(5, ' ');
const std::string blank10(10, ' ');
const std::string zero10 = "       0.0";
const std::string head1 = "    1     ";

// Row i of a two-value table in two ten-column fields, or "0.0" twice past
// its rows.
std::string rowor0(const Marctable& t, hxint i) {
  return i <= t.rows ? marcvalue(t.at(i, 1)) + marcvalue(t.at(i, 2)) : zero10 + zero10;
}

// One line per row, each value with E15.d.
void rowse15(const Marctable& t, int d) {
  for (hxint r = 1; r <= t.rows; ++r) {
    std::string line;
    for (hxint j = 1; j <= t.per; ++j) line += marce15(t.at(r, j), d);
    if (!marcput(line)) return;
  }
}

// The "DATA " flag of a block whose tables hold values (word k rounds to 2).
std::string dataflag(const Marcmat& m, hxint k) { return m.isset(k) && m.rounded(k) == 2 ? "DATA " : blank5; }

// Two tables side by side, row by row, as many rows as the longer one.
void twotables(const Marcmat& m, hxint count1, hxint off1, hxint count2, hxint off2) {
  const Marctable a = m.table(count1, off1, 2);
  const Marctable b = m.table(count2, off2, 2);
  const hxint rows = std::max(a.rows, b.rows);
  if (!marcput(m.number() + m.i5(rows) + m.count(count1) + m.count(count2))) return;
  for (hxint i = 1; i <= rows; ++i)
    if (!marcput(rowor0(a, i) + rowor0(b, i))) return;
}

// The temperature tables from count word 53 on: n tables, the offsets from
// word offsets; the latent-heat table (number latent) holds three values a
// row.
void temptables(const Marcmat& m, hxint n, hxint offsets, hxint latent) {
  for (hxint i = 1; i <= n; ++i) rowse15(m.table(52 + i, offsets + i - 1, i == latent ? 3 : 2), 8);
}

}  // namespace

void marcviscelprop(const Marcmat& m) {
  if (marcput("VISCELPROP") && marcput(head1)) twotables(m, 92, 95, 93, 94);
}

void marcviscelorth(const Marcmat& m) {
  marcput("VISCELORTH") && marcput(head1) && marcput(m.number() + m.count(92)) && marcput(m.reals(93, 99)) &&
      marcput(m.reals(100, 102));
}

void marcviscelmoon(const Marcmat& m) {
  if (!(marcput("VISCELMOON") && marcput(head1) && marcput(m.number() + m.count(92)))) return;
  const Marctable t = m.table(92, 93, 2);
  for (hxint r = 1; r <= t.rows; ++r)
    if (!marcput(marcvalue(t.at(r, 1)) + marcvalue(t.at(r, 2)))) return;
}

void marcviscelogden(const Marcmat& m) {
  if (marcput("VISCELOGDEN") && marcput(head1)) twotables(m, 92, 94, 93, 95);
}

void marcshiftfn(const Marcmat& m) {
  const hxint type = m.rounded(99);
  if (!(marcput("SHIFT FUNCTION") && marcput(head1) &&
        marcput(m.number() + m.count(99) + (type == 2 ? m.count(100) : blank5) + m.count(101))))
    return;
  if (type == 1) marcput(m.reals(102, 103));
  else if (type == 2) marclist8(m.table(100, 104, 1));
}

void marcstrainrate(const Marcmat& m) {
  if (!(marcput("STRAIN RATE " + dataflag(m, 92)) && marcput(m.count(93) + m.number() + blank5))) return;
  const Marctable t = m.table(93, 94, 2);
  for (hxint r = 1; r <= t.rows; ++r)
    if (!marcput(marcvalue(t.at(r, 1)) + marcvalue(t.at(r, 2)))) return;
}

void marcworkhard(const Marcmat& m) {
  const bool slopes = m.rounded(92) == 3;  // "wkslp": the slopes follow from the data
  if (!(marcput("WORK HARD " + dataflag(m, 92)) &&
        marcput((slopes ? "-1   " : m.count(93)) + (slopes ? "-1   " : m.count(94)) + m.number())))
    return;
  if (slopes) return;
  for (const Marctable& t : {m.table(93, 95, 2), m.table(94, 96, 2)})
    for (hxint r = 1; r <= t.rows; ++r)
      if (!marcput(blank5 + marcvalue(t.at(r, 1)) + blank5 + marcvalue(t.at(r, 2)))) return;
}

void marccrack(const Marcmat& m) {
  marcput("CRACK DATA") && marcput(head1) && marcput(m.number() + m.reals(42, 45));
}

void marcdensity(const Marcmat& m) {
  if (!(marcput(std::string("DENSITY EFFECTS") + (m.word(92) == 2.0 ? " DATA" : "     ")) &&
        marcput(m.counts(93, 96) + m.number())))
    return;
  for (hxint i = 0; i < 4; ++i) rowse15(m.table(93 + i, 97 + i, 2), 8);
}

void marctempeff(const Marcmat& m) {
  if (marcput(" TEMPERATURE EFFECTS" + dataflag(m, 52)) && marcput(m.counts(53, 58) + m.number()))
    temptables(m, 6, 59, 0);
}

void marctempts(const Marcmat& m) {
  if (marcput(" TEMPERATURE EFFECTS" + dataflag(m, 52)) && marcput(m.counts(53, 62) + m.number()))
    temptables(m, 10, 63, 9);
}

void marcorthotemp(const Marcmat& m) {
  if (marcput(std::string("ORTHO TEMP") + (m.word(52) == 2.0 ? "DATA " : "     ")) &&
      marcput(m.counts(53, 66) + m.number()) && marcput(m.counts(67, 71)))
    temptables(m, 19, 72, 19);
}

void marcdamage(const Marcmat& m) {
  if (!(marcput("DAMAGE") && marcput(head1) && marcput(m.number() + m.count(26)))) return;
  const hxint d = m.rounded(26);
  if (d >= 0 && d <= 2) marcput(m.reals(27, 34));
  else if (d == 3 || d == 4) marcput(m.reals(35, 38));
}

// The failure data sets: word 108 holds one bit for each set given (1 the
// first, 2 the second, 4 the third); the sets written run from the first to
// the highest given, a set below it that was not given written from its
// words with a warning.
void marcfaildata(const Marcmat& m) {
  constexpr std::array<const char*, 5> names = {"MX STRESS ", "MX STRAIN ", "HOFFMAN   ", "HILL      ", "TSAI-WU   "};
  const hxint mask = m.rounded(108);
  const hxint sets = (mask & 4) != 0 ? 3 : (mask & 2) != 0 ? 2 : (mask & 1) != 0 ? 1 : 0;
  if (!(marcput("FAIL DATA") && marcput(head1) &&
        marcput(m.number() + (m.isset(108) ? m.i5(sets) : blank5) + m.count(109))))
    return;
  hxint c = 0;
  for (hxint s = 1; s <= sets; ++s) {
    if ((mask & (1 << (s - 1))) == 0)
      putmsgtext(" warning - FAIL DATA set " + std::to_string(s) + " of material " + std::to_string(m.n()) +
                 " not given: written from its words");
    const hxint b = 110 + 14 * (s - 1);
    if (m.isset(b)) c = m.rounded(b);
    if (c == 0) {
      if (!marcput("     UFAIL")) return;
      continue;
    }
    const std::string name = c >= 1 && c <= 5 ? names[static_cast<std::size_t>(c - 1)] : blank10;
    if (!marcput(name + m.reals(b + 1, b + 6))) return;
    const hxint last = c <= 2 ? b + 9 : c <= 4 ? b + 10 : b + 13;
    if (c >= 1 && c <= 5 && !marcput(m.reals(b + 7, last))) return;
  }
}

void marcdamping(const Marcmat& m) {
  if (!marcput("DAMPING")) return;
  if (m.rounded(157) == 1) return marclist8(m.table(156, 155, 1));
  marcput(head1) && marcput(m.real(158) + m.real(159) + m.real(160));
}

void marcorient(const Marcmat& m) {
  constexpr std::array<const char*, 14> names = {"EDGE 1-2  ", "EDGE 2-3  ", "EDGE 3-4  ", "EDGE 3-1  ", "EDGE 4-1  ",
                                                 "XY PLANE  ", "YZ PLANE  ", "ZX PLANE  ", "XU PLANE  ", "YU PLANE  ",
                                                 "ZU PLANE  ", "UU PLANE  ", "UORIENT   ", "3D ANISO  "};
  const hxint type = m.isset(49) ? m.rounded(49) : 0;
  const std::string name = type >= 1 && type <= 14 ? names[static_cast<std::size_t>(type - 1)] : blank10;
  const bool first = type == 9 || type == 10 || type == 11 || type == 12 || type == 14;
  const bool second = type == 12 || type == 14;
  marcput("ORIENTATION") && marcput(head1) &&
      marcput(name + m.real(50) + (first ? m.reals(103, 105) : std::string(30, ' ')) +
              (second ? m.real(106) + m.real(152) + m.real(153) : std::string(30, ' ')));
}

}  // namespace hx
