// The LS-DYNA equations of state: see lsdyeos.h. Types 1 to 9 and 11 read
// the keyword rows of the DYNA3D forms of the same number under LS-DYNA's
// rules (the common keywords of lsdymatcom, the equation-of-state titles,
// a failed check ending the reader, the list warnings and the point count
// in word 171); type 11 adds its load-curve numbers, 10 and 12 share the
// propellant rows, 13 is the JWLB form.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/dyna3d/dynamat.h"
#include "analysis/materials/lsdyeos.h"
#include "analysis/materials/lsdymat.h"
#include "analysis/materials/lsdyreader.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "geometry/curves/curves2d.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// The record word of the point count of types 8 and 9.
constexpr hxint pointcount = 171;

void eoscommon(const Lsdymodel&, Lsdyctx&, hxint& status) { lsdymatcom(status, eostitleline, eostitlemax); }

const Matfamily eosfamily{.common = eoscommon,
                          .titleline = eostitleline,
                          .titlemax = eostitlemax,
                          .listword = pointcount};

constexpr Lsdyopt propellant[] = {
    {"a", " a:", 71},         {"b", " b:", 72},         {"xp1", " xp1:", 73},     {"xp2", " xp2:", 74},
    {"frer", " frer:", 75},   {"g", " g:", 79},         {"r1", " r1:", 80},       {"r2", " r2:", 81},
    {"r3", " r3:", 82},       {"r5", " r5:", 83},       {"r6", " r6:", 87},       {"fmxig", " fmxig:", 88},
    {"freq", " freq:", 89},   {"grow1", " grow1:", 90}, {"em", " em:", 91},       {"ar1", " ar1:", 95},
    {"es1", " es1:", 96},     {"cvp", " cvp:", 97},     {"cvr", " cvr:", 98},     {"eetal", " eetal:", 99},
    {"ccrit", " ccrit:", 103}, {"enq", " enq:", 104},   {"tmp0", " tmp0:", 105},  {"grow2", " grow2:", 111},
    {"ar2", " ar2:", 112},    {"es2", " es2:", 113},    {"en", " en:", 114},      {"fmxgr", " fmxgr:", 115},
    {"fmngr", " fmngr:", 116},
};

// "e0" and "v0" have words of their own, apart from the common "excl".
constexpr Lsdyopt jwlb[] = {
    {"a1", " a1:", 71},   {"a2", " a2:", 72},   {"a3", " a3:", 73},   {"a4", " a4:", 74},   {"a5", " a5:", 75},
    {"r1", " r1:", 79},   {"r2", " r2:", 80},   {"r3", " r3:", 81},   {"r4", " r4:", 82},   {"r5", " r5:", 83},
    {"al1", " al1:", 87}, {"al2", " al2:", 88}, {"al3", " al3:", 89}, {"al4", " al4:", 90}, {"al5", " al5:", 91},
    {"bl1", " bl1:", 95}, {"bl2", " bl2:", 96}, {"bl3", " bl3:", 97}, {"bl4", " bl4:", 98}, {"bl5", " bl5:", 99},
    {"rl1", " rl1:", 111}, {"rl2", " rl2:", 112}, {"rl3", " rl3:", 113}, {"rl4", " rl4:", 114},
    {"rl5", " rl5:", 115}, {"c0", " c0:", 116},  {"omega", " omega:", 117}, {"e0", " e0:", 106},
    {"v0", " v0:", 107},
};

// Type 11: "lcvir" and "lccru" name a load curve instead of the points,
// stored negated in the count word; the points are form 11's.
constexpr Lsdyopt lcrows[] = {R::hook("lcvir"), R::hook("lccru")};

Lsdystep porehook(const Lsdymodel& m, const char* word, Lsdyctx& c) {
  const bool vir = wordis(word, "lcvir");
  if (!vir && !wordis(word, "lccru")) return dynaeosmodel(11)->hook(m, word, c);
  hxint n = 0;
  if (!readintval(vir ? " Virgin load curve number:" : " Completely crushed load curve number:", n))
    return Lsdystep::ended;
  if (n < 1) {
    inputerrtext(" error - load curve number out of range");
    return Lsdystep::ended;
  }
  lsdyset(c, vir ? 71 : 72, -static_cast<double>(n));
  return Lsdystep::next;
}

// Types 8 and 9: the count starts again at 0 for a material with a title
// line; one with a larger number keeps its count until a list is read.
void tabulated(const Lsdymodel& m, Lsdyctx& c) {
  lsdybegin(m, c);
  const bool reset = c.mat <= mattitlemax;
  if (reset) lsdyset(c, pointcount, 0.0);
  (void)lsdyloop(m, m.opts, c);
  if (reset || c.longest > 0) lsdysharedword(c.mat, Sharedword::cabrz, true);
}

struct Eostype {
  hxint type;
  const char* title;
};
constexpr Eostype titles[] = {
    {1, "equation of state form 1  (Linear Polynomial)"},
    {2, "equation of state form 2 (JWL High Explosive)"},
    {3, "equation of state form 3 (Sack)"},
    {4, "equation of state form 4 (Gruneisen)"},
    {5, "equation of state form 5  (Ratio Of Polynomials)"},
    {6, "equation of state form 1  (Linear Polynomial With Energy Deposition)"},
    {7, "equation of state form 7 (Ignition And Growth Of Reaction In High Explosive)"},
    {8, "equation of state form 8 (Tabulated With Compaction)"},
    {9, "equation of state form 9 (Tabulated)"},
    {10, "equation of state form 10 (Propellant Deflagration)"},
    {11, "equation of state form 11 (Pore Collapse)"},
    {12, "equation of state form 7 (Ignition And Growth Of Reaction In High Explosive)"},
    {13, "equation of state form 14 (JWLB)"},
};

// The descriptors, made once: the rows of the DYNA3D forms with LS-DYNA's
// rules and titles.
struct Eosmodels {
  std::vector<Lsdyopt> pore;
  std::vector<Lsdymodel> models;
  Eosmodels() {
    const Lsdymodel* f11 = dynaeosmodel(11);
    pore.assign(f11->opts.begin(), f11->opts.end());
    pore.insert(pore.end(), std::begin(lcrows), std::end(lcrows));
    for (const Eostype& e : titles) {
      Lsdymodel m{.type = e.type, .title = e.title, .family = &eosfamily};
      if (e.type <= 9) m.opts = dynaeosmodel(e.type)->opts;
      if (e.type == 8 || e.type == 9) {
        m.lists = Lsdylists::warned;
        m.reader = tabulated;
      }
      if (e.type == 10 || e.type == 12) m.opts = propellant;
      if (e.type == 11) {
        m.opts = pore;
        m.hook = porehook;
      }
      if (e.type == 13) m.opts = jwlb;
      models.push_back(m);
    }
  }
};

const Eosmodels& eosmodels() {
  static const Eosmodels all;
  return all;
}

// The materials given each user of a shared word: bit 1 the common
// keyword, bit 2 the equation of state.
std::map<std::pair<hxint, Sharedword>, int> sharers;

}  // namespace

const Lsdymodel& lsdyeosmodel(hxint t) {
  const auto& all = eosmodels().models;
  return all[static_cast<std::size_t>(t >= 2 && t <= 13 ? t - 1 : 0)];
}

void lsdyeosread(hxint t) {
  Lsdyctx c;
  c.mat = matnums.curmatno;
  lsdyrun(lsdyeosmodel(t), c);
}

void lsdysharedword(hxint m, Sharedword w, bool eos) {
  int& given = sharers[{m, w}];
  const int before = given;
  given |= eos ? 2 : 1;
  if (given != 3 || before == 3 || before == 0) return;
  putmsgtext(" warning - \"cabrz\" and the equation of state's point count share record word 171");
  putmsgtext(" warning   in LS-DYNA material number " + fmti(m, 8));
}

void lsdyeosreset() { sharers.clear(); }

}  // namespace hx
