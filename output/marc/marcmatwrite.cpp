// The MARC material dispatcher and the field rules of its blocks: see
// marcmatwrite.h.
#include "output/marc/marcmatwrite.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <span>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/deckints.h"
#include "output/foreignmats.h"
#include "output/realint.h"
#include "output/marc/marcdeck.h"
#include "output/writers.h"

namespace hx {

namespace {

// The largest integer five columns hold; the negative limit in i5 is -9999, as the sign takes a
// column.
constexpr hxint widest5 = 99999;

// The option blocks: the record word that holds each block's code.
struct Optblock {
  hxint word;
  // Compared exactly with the parameter word; small whole numbers like these have exact doubles.
  double code;
  void (*write)(const Marcmat&);
};
// The values index optblocks, so both must keep the same order: density is 7, and optblocks[7] is
// the marcdensity entry. A new option goes at the same place in each.
enum Opt : unsigned char {
  strainrate, workhard, crack, viscelprop, viscelorth, viscelmoon, viscelogden, density,
  tempeff, tempts, orthotemp, damage, faildata, damping, orient
};
// Entries that share a word exclude each other, as the word holds one code: a material with 40 in
// word 91 gets the strain rate block and cannot also get work hardening.
constexpr Optblock optblocks[] = {
    {91, 40.0, marcstrainrate}, {91, 41.0, marcworkhard},    {41, 42.0, marccrack},      {91, 43.0, marcviscelprop},
    {91, 44.0, marcviscelorth}, {91, 45.0, marcviscelmoon},  {91, 46.0, marcviscelogden}, {91, 48.0, marcdensity},
    {51, 50.0, marctempeff},    {51, 51.0, marctempts},      {51, 52.0, marcorthotemp},   {25, 60.0, marcdamage},
    {107, 61.0, marcfaildata},  {154, 70.0, marcdamping},    {165, 71.0, marcorient}};

// Each model: its block writer and the option blocks it admits, in order.
struct Model {
  void (*write)(const Marcmat&);
  // A view of one of the constant lists below, or empty for a model that admits no option block.
  std::span<const Opt> opts;
};
// The order within a list is the order in which the blocks are written.
constexpr Opt elastic[] = {strainrate, workhard, tempeff, tempts, damage, faildata, damping, orient};
constexpr Opt isotropic[] = {strainrate, workhard, crack, viscelprop, tempeff, tempts, damage, faildata, damping, orient};
constexpr Opt orthotropic[] = {strainrate, workhard, viscelorth, orthotemp, faildata, damping, orient};
constexpr Opt hypoelastic[] = {tempeff, tempts, faildata, damping, orient};
constexpr Opt mooney[] = {viscelmoon, tempeff, tempts, faildata, damping};
constexpr Opt ogden[] = {viscelogden, tempeff, tempts, faildata, damping};
constexpr Opt foam[] = {tempeff, tempts, faildata, damping};
constexpr Opt timetemp[] = {faildata, damping};
constexpr Opt powder[] = {density, tempeff, tempts, faildata, damping};
constexpr Opt soil[] = {workhard, tempeff, tempts, faildata, damping};
// Indexed by the material's type code less 1, so the position is the meaning: code 2 finds
// marciso. Its length must agree with the range test in marcmatwrite.
constexpr Model models[] = {
    {marcproperty, elastic},   {marciso, isotropic},   {marcisorp, elastic},   {marcortho, orthotropic},
    {marcaniso, orthotropic},  {marchypo, hypoelastic}, {marcmooney, mooney},  {marcogden, ogden},
    {marcfoam, foam},          {marctimetemp, timetemp}, {marccreep, {}},      {marcgap, {}},
    {marcpowder, powder},      {marcsoil, soil},         {marccomposite, {}}};

}  // namespace

void Marcmatwarn::report() const {
  if (bad > 0)
    putmsgtext(" warning - " + std::to_string(bad) + " MARC material counts of no five-column integer written blank");
  if (cut > 0)
    putmsgtext(" warning - " + std::to_string(cut) + " MARC material tables run past the material tables: cut there");
}

double Marctable::at(hxint r, hxint j) const {
  // Rows and values count from 1, the array from 0: base 10, per 2, row 3, value 2 give 10 + 4 + 1
  // = 15. A place outside the table or the array reads as 0.0.
  const hxint k = base + per * (r - 1) + j - 1;
  if (r < 1 || r > rows || j < 1 || j > per || k < 0 || k >= static_cast<hxint>(array.size())) return 0.0;
  // The array keeps the bit patterns of doubles in integer words, so the bits are reinterpreted; a
  // numeric conversion would give a different value.
  return std::bit_cast<double>(array[static_cast<std::size_t>(k)]);
}

bool Marcmat::isset(hxint k) const { return word(k) != unsetreal; }

hxint Marcmat::rounded(hxint k) const {
  if (!isset(k)) return 0;
  return realtointmarc(word(k)).value_or(0);
}

std::string Marcmat::real(hxint k) const {
  if (!isset(k)) return std::string(10, ' ');
  return marcvalue(word(k));
}

std::string Marcmat::reals(hxint first, hxint last) const {
  std::string s;
  for (hxint k = first; k <= last; ++k) s += real(k);
  return s;
}

std::string Marcmat::i5(hxint v) const {
  // 99999 is written, 100000 is left blank and counted. The counter can change in a const method
  // because warn_ is a reference.
  if (v > widest5 || v < -9999) {
    ++warn_.bad;
    return std::string(5, ' ');
  }
  return fmti(v, 5);
}

std::string Marcmat::count(hxint k) const {
  if (!isset(k)) return std::string(5, ' ');
  // Converted here and not through rounded, whose 0 for a failed conversion would be printed as a
  // real count of zero.
  const std::optional<hxint> v = realtointmarc(word(k));
  if (!v) {
    ++warn_.bad;
    return std::string(5, ' ');
  }
  return i5(*v);
}

std::string Marcmat::counts(hxint first, hxint last) const {
  std::string s;
  for (hxint k = first; k <= last; ++k) s += count(k);
  return s;
}

std::string Marcmat::number() const { return deckfmti(n_, 5, "the material number field", "the material cards"); }

Marctable Marcmat::tableat(std::span<const std::int64_t> a, hxint offset, hxint count, hxint per) const {
  Marctable t{a, offset, 0, per};
  if (count < 1 || per < 1) return t;
  const hxint size = static_cast<hxint>(a.size());
  // An offset equal to the size passes this test; it then gets no rows and is counted once as cut
  // below.
  if (offset < 0 || offset > size) {
    ++warn_.cut;
    return t;
  }
  // Only whole rows count: size 100, offset 95 and per 2 leave 5 / 2 = 2 rows, so a count of 4 is
  // cut to 2.
  t.rows = std::min(count, (size - offset) / per);
  if (t.rows < count) ++warn_.cut;
  return t;
}

Marctable Marcmat::table(hxint countword, hxint offsetword, hxint per) const {
  const hxint count = rounded(countword);
  // Tested before the offset, so a table with no rows is not reported as cut when its offset is
  // unset.
  if (count < 1) return Marctable{mesh_.abqtables, 0, 0, per};
  // Without this test rounded would turn a missing offset into 0 and the rows would come from the
  // start of the array.
  if (!isset(offsetword) || !realtointmarc(word(offsetword))) {
    ++warn_.cut;
    return Marctable{mesh_.abqtables, 0, 0, per};
  }
  return tableat(mesh_.abqtables, rounded(offsetword), count, per);
}

std::string marcvalue(double v) { return marcreal(v, matcard); }

std::string marce15(double v, int d) { return marcreal(v, matcard, 15, d); }

bool marcput(std::string_view line) {
  if (deckstate.failed != 0) return false;
  deckput(line);
  // Tested again after the line, so that chains of marcput calls joined by && stop at the line
  // that failed.
  return deckstate.failed == 0;
}

void marclist8(const Marctable& t) {
  std::string line;
  for (hxint r = 1; r <= t.rows; ++r) {
    for (hxint j = 1; j <= t.per; ++j) {
      line += marcvalue(t.at(r, j));
      // The exact test relies on every field being ten columns wide. Ten values give a line of 80
      // and one of 20; eight give one full line and nothing left over.
      if (line.size() == 80) {
        if (!marcput(line)) return;
        line.clear();
      }
    }
  }
  if (!line.empty()) marcput(line);
}

void marcmatwrite(const Mergedmesh& mesh, hxint n, Marcmatwarn& warn) {
  const hxint code = mesh.mats.header(n, Matint::marctype);
  // This range also guards the index into models below.
  if (code < 1 || code > 15) {
    marcput("$ **** MATERIAL " + fmti(n, 6) + " Should Be Defined Here **** ");
    putmsgtext(" warning - MATERIAL " + msgi(n, 6) + " not defined" + foreignmat(mesh.mats, n, Outcode::marc));
    return;
  }
  // m refers to the caller's warn, so the counts add up over all materials given the same one.
  const Marcmat m(mesh, n, warn);
  const Model& model = models[code - 1];
  for (const Opt o : model.opts) {
    const Optblock& b = optblocks[o];
    if (m.word(b.word) == b.code && deckstate.failed == 0) b.write(m);
  }
  if (deckstate.failed == 0) model.write(m);
  // The shift function of a viscoelastic isotropic material is stored but
  // has no place among the blocks MARC reads for it.
  if (code == 2 && m.word(91) == 43.0 && m.word(98) == 47.0)
    putmsgtext(" warning - SHIFT FUNCTION of material " + std::to_string(n) + " is not written");
}

}  // namespace hx
