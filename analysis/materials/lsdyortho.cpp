// The LS-DYNA models with material axes: types 2 (orthotropic or
// anisotropic elastic), 21 (thermal orthotropic), 22 (fiber composite with
// damage, with its layer angles) and 23 (thermal orthotropic laminate, with
// its property tables over temperature in work array 82), as descriptors of
// the reader engine (lsdyreader.h).
#include <algorithm>
#include <array>
#include <string>

#include "analysis/materials/lsdyreader.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// The anisotropic form of type 2.
constexpr hxint anisotropic = 1002;

// The 21 anisotropic constants and the orthotropic ones are two readings of
// words 21 to 41.
constexpr auto orthotropic = lsdyjoin(lsdyratiorows, std::to_array<Lsdyopt>({
    {"ea", " ea:", 21},
    {"eb", " eb:", 22},
    {"ec", " ec:", 23},
    {"aopt", " material axis option:", 45},
    {"xp", " xp:", 53},
    {"yp", " yp:", 54},
    {"zp", " zp:", 55},
    {"v1/vx", " vx:", 53},
    {"v2/vy", " vy:", 54},
    {"v3/vz", " vz:", 55},
    {"a1/ax", " a1:", 53},
    {"a2/ay", " a2:", 54},
    {"a3/az", " a3:", 55},
    {"d1/p1/dx", " d1:", 61},
    {"d2/p2/dy", " d2:", 62},
    {"d3/p3/dz", " d3:", 63},
    R::hook("cmat"),
    {"beta", " Angle offset of material axis:", 61},
}));
// Takes "cmat". The header switches to the anisotropic form before the first value is asked, so
// input that ends midway leaves the switch and the constants read so far in place. Returning ended
// makes lsdytake return false, which stops the option loop.
Lsdystep anisoconstants(const Lsdymodel&, const char*, Lsdyctx& c) {
  setmatint(c.mat, Matint::model, anisotropic);
  // k is the word itself: the first value goes to word 21, the last to word 41. Words 21 to 23 are
  // also "ea", "eb" and "ec", so between "cmat" and those options the later one wins.
  for (hxint k = 21; k <= 41; ++k) {
    double v = 0.0;
    if (!readrealval(" next anisotropic constant:", v)) return Lsdystep::ended;
    lsdyset(c, k, v);
  }
  return Lsdystep::next;
}
// The form is asked after the title: a refused one keeps the title.
void orthoelastic(const Lsdymodel& m, Lsdyctx& c) {
  lsdybegin(m, c);
  char form[8];
  // Without an answer the reader stops here, with the title set and no option read.
  if (readword(" ORTHO or ANISO:", form) != Status::ok) return;
  // Only "aniso" writes the header; "ortho" passes on to the same option loop without touching it.
  // Both forms share one option table, so "cmat" can still switch the form later.
  if (wordis(form, "aniso")) setmatint(c.mat, Matint::model, anisotropic);
  else if (!wordis(form, "ortho")) return inputerrtext(" error - illegal tropic type");
  (void)lsdyloop(m, m.opts, c);
}

// Joined at the end of the option tables: lsdyfind takes the first row that names a word, so a row
// further up with the same key would win over these.
constexpr auto prows = std::to_array<Lsdyopt>({
    {"p1", " p1:", 61},
    {"p2", " p2:", 62},
    {"p3", " p3:", 63},
});

// "beta" and "p1" both write word 61, so the one given last holds. With no hook and no reader,
// this type runs through the plain lsdybegin and lsdyloop path of lsdyrun.
constexpr auto thermortho = lsdyjoin(lsdyratiorows, std::to_array<Lsdyopt>({
                                         {"ea", " Ea:", 21},
                                         {"eb", " Eb:", 22},
                                         {"ec", " Ec:", 23},
                                         {"alpa", " alpha-a:", 32},
                                         {"alpb", " alpha-b:", 33},
                                         {"alpc", " alpha-c:", 34},
                                         {"aopt", " material axis option:", 45},
                                     }),
                                     lsdyaxesrows, std::to_array<Lsdyopt>({{"beta", " material angle:", 61}}), prows);

// Types 22 and 23 start with no angles (word 179 -1.0) and "mangle" 0.
constexpr Lsdystart layered0[] = {{179, -1.0}, {185, 0.0}};
// "beta" is a list of layer angles here, not a single number as in type 21: it goes to the
// context's angle array, and so does not compete with "p1" for word 61.
constexpr auto composite = lsdyjoin(lsdyratiorows, std::to_array<Lsdyopt>({
                                        {"ea", " Ea-longitudinal direction:", 21},
                                        {"eb", " Eb-transverse direction:", 22},
                                        {"ec", " Ec-normal direction:", 23},
                                        {"k", " bulk modulus of failed material:", 24},
                                        {"aopt", " material axes option:", 45},
                                        {"axes", " Material axes change:", 46},
                                    }),
                                    lsdyaxesrows,
                                    std::to_array<Lsdyopt>({
                                        {"sc", " Shear strength on a-b plane:", 64},
                                        {"xt", " Longitudinal tensile strength along a-axis:", 65},
                                        {"yt", " Longitudinal tensile strength along b-axis:", 66},
                                        {"yc", " Transverse compressive strength:", 67},
                                        {"alpha", " Nonlinear shear stress parameter:", 68},
                                        {"sn", " Normal tensile strength:", 71},
                                        {"syz", " Transverse shear strength:", 72},
                                        {"szx", " Transverse shear strength:", 73},
                                        {"mangle", " mangle:", 185},
                                        R::angles("beta", "material angle"),
                                    }),
                                    prows);

// Type 23: the 13 property tables of its lamination block, 48 values each,
// in this order (the temperatures last); value i of each belongs to
// temperature i.
constexpr hxint tablesize = 48;
// In lamtables the label is the prompt handed to readlist; in lamalias it is the key that replaces
// the synonym.
struct Lamtable {
  const char* key;
  const char* label;
};
// The position in this array is the place in the block: "ea" at 0 starts at offset 0, "gab" at 9
// starts 9 * 48 = 432 values further on. Reordering the rows would move the stored tables.
constexpr Lamtable lamtables[] = {
    {"ea", "ea"},   {"eb", "eb"},   {"ec", "ec"},   {"vba", "vba"}, {"vca", "vca"},
    {"vcb", "vcb"}, {"aa", "aa"},   {"ab", "ab"},   {"ac", "ac"},   {"gab", "gab"},
    {"gbc", "gbc"}, {"gca", "gca"}, {"t", "temperature:"},
};
// The synonyms of the shear tables.
constexpr Lamtable lamalias[] = {{"gba", "gab"}, {"gcb", "gbc"}};

// The longest table is in word 21; the first table read is never warned of.
Lsdystep lamtable(const Lsdymodel&, const char* word, Lsdyctx& c) {
  std::string_view key = trimmed(word, 8);
  // "gba" becomes "gab" and is then found at position 9, so both spellings fill the same table.
  // Each synonym also needs its place in the hook key of the option table, or it would not get
  // here.
  for (const Lamtable& a : lamalias)
    if (key == a.key) key = a.label;
  const hxint n = static_cast<hxint>(std::size(lamtables));
  // The search stops at the last row without comparing it, which keeps j in range and makes "t"
  // the row for whatever is left. So each hook key of the option table needs a row in lamtables or
  // lamalias.
  hxint j = 0;
  while (j < n - 1 && key != lamtables[j].key) ++j;
  std::array<double, tablesize> vals{};
  hxint k = 0, status = 0;
  // The values are staged: a list that ends with a nonzero status returns before anything is
  // stored, and an earlier table of the same name stays whole.
  readlist(lamtables[j].label, vals.data(), tablesize, k, status);
  if (status != 0) return Lsdystep::ended;
  const hxint first = c.lamstart + tablesize * j;
  // The block offset counts from 0 and the array from 1. With lamstart 0, "eb" (j = 1) fills from
  // index 49 up to at most 96. Entries beyond k keep what they held.
  for (hxint i = 0; i < k; ++i) wasetreal(wa::matlamin, first + i + 1, vals[static_cast<std::size_t>(i)]);
  // The length only grows within one definition: tables of 5, 8 and 3 points leave 8.
  lsdyset(c, 21, std::max(lsdyget(c, 21), static_cast<double>(k)));
  // These are warnings only: the table is already stored and reading goes on. A longer table is
  // reported as well as a shorter one, as longest is raised only afterwards.
  if (c.longest > 0 && k != c.longest) {
    const std::string line = " warning   in LS-DYNA material number " + fmti(c.mat, 8);
    if (k < 2) {
      putmsgtext(" warning - curve requires at least 2 points");
      putmsgtext(line);
    }
    putmsgtext(" warning - curves are of different lengths");
    putmsgtext(line);
  }
  c.longest = std::max(c.longest, k);
  return Lsdystep::next;
}

// The property names are hooks because their values go to the lamination block: word 21, which
// holds "ea" in the other types here, is the table length in this one.
constexpr auto laminate = lsdyjoin(std::to_array<Lsdyopt>({
                                       R::hook("ea"),
                                       R::hook("eb"),
                                       R::hook("ec"),
                                       R::hook("vba"),
                                       R::hook("vca"),
                                       R::hook("vcb"),
                                       R::hook("aa"),
                                       R::hook("ab"),
                                       R::hook("ac"),
                                       R::hook("gab/gba"),
                                       R::hook("gbc/gcb"),
                                       R::hook("gca"),
                                       R::hook("t"),
                                       {"aopt", " material axes option:", 45},
                                       {"v1/vx", " v1:", 53},
                                       {"v2/vy", " v2:", 54},
                                       {"v3/vz", " v3:", 55},
                                   }),
                                   lsdyaxisrows,
                                   std::to_array<Lsdyopt>({
                                       {"mangle", " mangle:", 185},
                                       R::angles("beta", "material angle"),
                                   }),
                                   prows);
// Word 184 is where the block starts; word 21 starts from 0, so that a
// redefinition with shorter tables does not keep the old length.
void laminatereader(const Lsdymodel& m, Lsdyctx& c) {
  // lamstart must be set before this runs, since lamtable places its values by the same number
  // that is recorded here. Both words are written before the loop, because the first table already
  // reads word 21.
  lsdybegin(m, c);
  lsdyset(c, 184, static_cast<double>(c.lamstart));
  lsdyset(c, 21, 0.0);
  (void)lsdyloop(m, m.opts, c);
}

// A model has one hook for all its hook rows, which is why lamtable looks at the word it is given
// while anisoconstants can ignore it. Types 2 and 23 bring a reader because they have work to do
// between the title and the loop.
constexpr Lsdymodel models[] = {
    {.type = 2,
     .title = "material type # 2  (Orthotropic Elastic)",
     .opts = orthotropic,
     .hook = anisoconstants,
     .reader = orthoelastic},
    {.type = 21, .title = "material type # 21 (Thermal Orthotropic Elastic)", .opts = thermortho},
    {.type = 22,
     .title = "material type # 22 (Fiber Composite with Damage)",
     .start = layered0,
     .opts = composite,
     .lists = Lsdylists::strict},
    {.type = 23,
     .title = "material type # 23 (Thermal Orthotropic Elastic Laminate)",
     .start = layered0,
     .opts = laminate,
     .lists = Lsdylists::strict,
     .hook = lamtable,
     .reader = laminatereader},
};

}  // namespace

// The span looks into a constant array that lives as long as the program, so pointers to its
// models stay valid.
std::span<const Lsdymodel> lsdyortho() { return models; }

}  // namespace hx
