// The table keywords of the ABAQUS material command: thermal expansion,
// conductivity, latent and specific heat, porous moduli, acoustic media,
// deformation plasticity, user materials, elastic behaviours; concrete,
// plasticity, rate dependence, creep, swelling, yield, foam, cyclic
// plasticity and viscoelasticity. Each is a shape for the table reader of
// abaqtable; the irregular ones read their rows here.
#include <string>
#include <vector>

#include "analysis/materials/abaqmat.h"
#include "analysis/materials/abaqtable.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/lists.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Turns each table keyword into record words and rows of abaqmat. Most readers only build a
// Tablespec, which says which record words take the offset, the counts and the option and where
// each value sits in a row, and let Abqcmd::table do the reading; aqusmt and the three
// viscoelastic readers collect their rows themselves and call append. Where a keyword has
// variants, an option word picks the one to run. Readers that write the offset themselves do so
// before they append, since it is the array's length at that moment.
constexpr const char* temptfv = " Temp (aqotmp), field (aqofv), or ; :";

// The temperature and field variables after n values of a row.
template <hxint n>
constexpr Rowopt tfvlower[] = {{"aqotmp", " temperature:", n + 1}, {"aqofv", "Field Variable Values", n + 2, true}};
// n is the count of values before the temperature. For n = 2 the temperature is row word 3 and the
// field variables start at word 4, so a staged row of 18 words has room for 15 of them.
template <hxint n>
constexpr Rowopt tfv[] = {{"aqotmp", " Temperature:", n + 1}, {"aqofv", "Field Variable", n + 2, true}};

// A table whose rows are given at one of three levels of anisotropy: the
// level word chooses the variant.
struct Level {
  const char* word;
  Tablespec spec;
};
// An unknown level ends the command but still writes the offset and the pre words, taken from the
// first entry. The entries of one call must therefore agree in both, and there must be at least
// one.
bool leveltable(const Abqcmd& c, std::span<const Level> levels) {
  char w[8];
  if (readword(" Level Of Anisotrophy:", w) != Status::ok) return false;
  for (const Level& l : levels)
    if (wordis(w, l.word)) return c.table(l.spec);
  // The table was begun before its first row found the level wrong.
  const Tablespec& t = levels[0].spec;
  c.set(t.offsetword, static_cast<double>(walen(wa::abaqmat)));
  for (const Recset& r : t.pre)
    if (r.word > 0) c.set(r.word, r.value);
  return c.fail(" error - illegal level of anisotrophy");
}

constexpr const char* experr = " error - illegal thermal expansion option";

constexpr Rowval alpha1[] = {{" alpha:", 1}};
constexpr Rowval alpha3[] = {{" alpha_11:", 1}, {" alpha_22:", 2}, {" alpha_33:", 3}};
constexpr Rowval alpha6[] = {{" alpha_11:", 1}, {" alpha_22:", 2}, {" alpha_33:", 3},
                             {" alpha_12:", 4}, {" alpha_13:", 5}, {" alpha_23:", 6}};

// With one value the level is written before each row's values are read; with three or six it is
// written after them. All three share a 15-word row, so the room for field variables shrinks from
// 13 to 11 to 8.
Tablespec npm(std::span<const Rowval> v, std::span<const Rowopt> o, double level, const char* look) {
  return {.offsetword = 16, .values = v, .staged = 15, .subprompt = temptfv, .opts = o,
          .suberror = experr, .look = look, .rowsword = 18, .nfvword = 17, .pre = {{19, 1.0}},
          .level = {15, level}, .levelfirst = level == 1.0};
}
bool aqnpm(const Abqcmd& c) {
  static const Level levels[] = {{"aqexis", npm(alpha1, tfvlower<1>, 1.0, " alpha:")},
                                 {"aqexor", npm(alpha3, tfvlower<3>, 2.0, " alpha_11:")},
                                 {"aqexan", npm(alpha6, tfvlower<6>, 3.0, " alpha_11:")}};
  return leveltable(c, levels);
}

constexpr Rowval st1[] = {{" alpha_st:", 1}};
constexpr Rowval st3[] = {{" alpha_st in the 1-direction:", 1}, {" alpha_st in the 2-direction:", 2},
                          {" alpha_st in the 3-direction:", 3}};
constexpr Rowval st6[] = {{" alpha_st,11 component:", 1}, {" alpha_st,22 component:", 2},
                          {" alpha_st,33 component:", 3}, {" alpha_st,12 component:", 4},
                          {" alpha_st,13 component:", 5}, {" alpha_st,23 component:", 6}};
template <hxint n>
constexpr Rowopt stressopts[] = {{"aqeps", " Effective Pressure Stress:", n + 1},
                                 {"aqotmp", " temperature:", n + 2}};
// None of these options is a list, so the width rule would fall back to the full 15 words.
// fixedwidth gives the size wanted: the values, the pressure and the temperature, which is 5 words
// for the three-value level. An option not given in a row stays unset.
Tablespec mstr(std::span<const Rowval> v, std::span<const Rowopt> o, double level, const char* look) {
  const auto n = static_cast<hxint>(v.size());
  return {.offsetword = 21, .values = v, .staged = 15,
          .subprompt = " Stress (aqeps), Temp (aqotmp), or ; :", .opts = o, .suberror = experr,
          .look = look, .rowsword = 23, .pre = {{24, 1.0}}, .post = {{22, 0.0}}, .level = {20, level},
          .levelfirst = level == 1.0, .fixedwidth = n + 2};
}
bool aqmstr(const Abqcmd& c) {
  static const Level levels[] = {
      {"aqexis", mstr(st1, stressopts<1>, 1.0, " alpha_st:")},
      {"aqexor", mstr(st3, stressopts<3>, 2.0, " alpha_st, in the 1-direction:")},
      {"aqexan", mstr(st6, stressopts<6>, 3.0, " alpha_st,11 component:")}};
  return leveltable(c, levels);
}

bool aqporf(const Abqcmd& c) {
  return c.table({.offsetword = 26, .values = alpha1, .staged = 15, .subprompt = temptfv,
                  .opts = tfvlower<1>, .suberror = experr, .look = " alpha:", .rowsword = 28,
                  .nfvword = 27, .pre = {{29, 1.0}}, .level = {25, 1.0}, .levelfirst = true});
}

constexpr Abqkeyword thermopts[] = {{"aqnpm", aqnpm}, {"aqmstr", aqmstr}, {"aqporf", aqporf}};
// "aqexze" gives the initial temperature and asks for the option again.
bool aqtherm(const Abqcmd& c) {
  constexpr Rowval start[] = {{" Initial Temperature:", 14}};
  for (;;) {
    char w[8];
    if (readword(" Thermal Expansion Option:", w) != Status::ok) return false;
    // Any word but aqexze leaves the loop, either by running its reader or as an error; a ";" is
    // an error here as well. When aqexze is repeated the last temperature stays.
    if (!wordis(w, "aqexze")) {
      for (const Abqkeyword& k : thermopts)
        if (wordis(w, k.word)) return k.run(c);
      return c.fail(experr);
    }
    if (!c.values(start)) return false;
  }
}

constexpr Rowval cond1[] = {{" conductivity:", 1}};
constexpr Rowval cond3[] = {{" k_11:", 1}, {" k_22:", 2}, {" k_33:", 3}};
// The order differs from that of alpha6: k_12 comes second and k_22 third. Only the position in
// the row tells the stored components apart, so the prompts must not be rearranged to match.
constexpr Rowval cond6[] = {{" k_11:", 1}, {" k_12:", 2}, {" k_22:", 3}, {" k_13:", 4}, {" k_23:", 5}, {" k_33:", 6}};
Tablespec cond(std::span<const Rowval> v, std::span<const Rowopt> o, double level, const char* look) {
  return {.offsetword = 32, .values = v, .staged = 15, .subprompt = temptfv, .opts = o,
          .suberror = " error - illegal conductivity option", .look = look, .rowsword = 35,
          .nfvword = 34, .level = {33, level}, .levelfirst = level == 1.0};
}
bool aqcond(const Abqcmd& c) {
  static const Level levels[] = {{"aqcdis", cond(cond1, tfvlower<1>, 1.0, " conductivity:")},
                                 {"aqcdor", cond(cond3, tfvlower<3>, 2.0, " k_11:")},
                                 {"aqcdan", cond(cond6, tfvlower<6>, 3.0, " k_11:")}};
  return leveltable(c, levels);
}

// firstlook lets the table end at once, with nothing appended and a row count of 0. With no
// options, each row keeps its three staged words.
bool aqlath(const Abqcmd& c) {
  constexpr Rowval v[] = {{" Latent heat per unit mass:", 1}, {" Solidus temperature:", 2}, {" Liquidus temperature:", 3}};
  return c.table({.offsetword = 37, .values = v, .staged = 3, .look = " Latent heat per unit mass or ; :",
                  .firstlook = true, .rowsword = 36});
}

// The rows are as wide as the last word given in any of them. Values alone give width 1, a
// temperature in one row makes it 2 for all, and three field variables make it 5. Word 40 holds
// that width, and no separate count of field variables is stored.
bool aqspec(const Abqcmd& c) {
  constexpr Rowval v[] = {{" Specific heat:", 1}};
  return c.table({.offsetword = 39, .values = v, .staged = 15, .subprompt = temptfv, .opts = tfv<1>,
                  .look = " Specific heat or ; :", .firstlook = true, .widthbyuse = true, .rowsword = 38,
                  .widthword = 40});
}

// The temperature is asked for first but sits last in the row, at word 3; the two moduli are
// options for words 1 and 2 and stay unset when not given.
bool aqporo(const Abqcmd& c) {
  constexpr Rowval v[] = {{" Temperature:", 3}};
  constexpr Rowopt o[] = {{"aqslgr", " Solid Grain Bulk Modulus:", 1}, {"aqprfl", " Permeating Fluid Bulk Modulus:", 2}};
  return c.table({.offsetword = 50, .values = v, .staged = 3, .subprompt = " Grain (aqslgr), Fluid (aqprfl), or ; :",
                  .opts = o, .look = " next Temperature or ; :", .firstlook = true, .rowsword = 51});
}

bool aqacm(const Abqcmd& c) {
  constexpr Rowval bulk[] = {{" Bulk Modulus:", 30}};
  constexpr Rowval v[] = {{" Volumetric Drag Coefficient:", 1}, {" Frequency:", 2}};
  // The offset is set before the bulk modulus is asked for.
  c.set(abqacousticpos, static_cast<double>(walen(wa::abaqmat)));
  // Nothing is appended between the two settings of the offset, so the table writes the same
  // number again. Without firstlook at least one row must be given.
  return c.values(bulk) &&
         c.table({.offsetword = abqacousticpos, .values = v, .staged = 2, .look = " Volumetric Drag Coefficient or ; :",
                  .rowsword = 31});
}

bool aqdepl(const Abqcmd& c) {
  constexpr Rowval v[] = {{" Youngs Modulus:", 1}, {" Poissons Ratio:", 2}, {" Yield Stress:", 3},
                          {" Exponent:", 4},       {" Yield Offset:", 5},   {" Temperature:", 6}};
  return c.table({.offsetword = 52, .values = v, .staged = 6, .look = " Youngs Modulus or ; :",
                  .firstlook = true, .rowsword = 53});
}

// "aqusmt": one row of up to 200 parameters, ended by the list's own ";".
bool usmt(const Abqcmd& c, double option) {
  c.set(55, option);
  std::vector<double> v(200, unsetreal);
  hxint n = 0, st = 0;
  readlist("User Material Parameter", v.data(), 200, n, st);
  if (st != 0) return false;
  // The buffer limits the list to 200 values; it is cut to the n that were read so that no unset
  // tail is appended.
  v.resize(static_cast<std::size_t>(n));
  c.append(v);
  c.set(56, static_cast<double>(n));
  return true;
}
bool aqusmt(const Abqcmd& c) {
  c.set(54, static_cast<double>(walen(wa::abaqmat)));
  // The option numbers run against the order of the table: aqumsy stores 2 and aqumusy stores 1 in
  // word 55.
  static constexpr Abqkeyword opts[] = {{"aqumsy", [](const Abqcmd& k) { return usmt(k, 2.0); }},
                                        {"aqumusy", [](const Abqcmd& k) { return usmt(k, 1.0); }}};
  return abqchoose(c, " User Material option or ; :", opts, nullptr);
}

// "aqelas": the kind chooses the values and the option prompt.
struct Elastic {
  const char* word;
  std::vector<const char*> prompts;
  const char* option;
};
// The row is the k values, the temperature at k + 1 and up to 15 field variables, hence k + 16
// staged words: 18 for the two isotropic values. Word 57 gets the stored width, k + 1 plus the
// most field variables of any row.
bool elastic(const Abqcmd& c, hxint kind, const Elastic& e) {
  std::vector<Rowval> v;
  for (const char* p : e.prompts) v.push_back({p, static_cast<hxint>(v.size()) + 1});
  const auto k = static_cast<hxint>(v.size());
  const Rowopt o[] = {{"aqotmp", " Temperature:", k + 1}, {"aqofv", "Field Variable", k + 2, true}};
  std::string look(e.option);
  // Replaces the final colon, turning " Isotropic option:" into " Isotropic option or ; :", so
  // each option text must end in a colon. The string has to outlive the table call, which is given
  // only its pointer.
  look.replace(look.size() - 1, 1, " or ; :");
  return c.table({.offsetword = 59, .values = v, .staged = k + 16, .subprompt = e.option, .opts = o,
                  .look = look.c_str(), .rowsword = 58, .widthword = 57, .post = {{60, static_cast<double>(kind)}}});
}
bool aqelas(const Abqcmd& c) {
  // The position in this list is the code stored in word 60, from 1 for aqelis to 5 for aqelan, so
  // moving or inserting an entry changes the stored codes. The loop below runs to the same count
  // of 5.
  static const Elastic kinds[] = {
      {"aqelis", {" Youngs Modulus:", " Poissons Ratio:"}, " Isotropic option:"},
      {"aqelec", {" E1:", " E2:", " E3:", " v12:", " v13:", " v23:", " G12:", " G13:", " G23:"}, " Engineering option:"},
      {"aqella", {" E1:", " E2:", " v12:", " G12:", " G13:", " G23:"}, " Lamina option:"},
      {"aqelor", {" D1111:", " D1122:", " D2222:", " D1133:", " D2233:", " D3333:", " D1212:", " D1313:", " D2323:"},
       " Orthotropic option:"},
      {"aqelan", {" D1111:", " D1122:", " D2222:", " D1133:", " D2233:", " D3333:", " D1112:", " D2212:", " D3312:",
                  " D1212:", " D1113:", " D2213:", " D3313:", " D1213:", " D1313:", " D1123:", " D2223:", " D3323:",
                  " D1223:", " D1323:", " D2323:"},
       " Anisotropic option:"}};
  c.set(59, static_cast<double>(walen(wa::abaqmat)));
  char w[8];
  if (readword(" Elastic behavior:", w) != Status::ok) return false;
  for (hxint k = 0; k < 5; ++k)
    if (wordis(w, kinds[k].word)) return elastic(c, k + 1, kinds[k]);
  return c.failword(w);
}

// "aqhyper" "aqsepp": the order N decides which coefficients are asked.
bool aqsepp(const Abqcmd& c) {
  struct Coef {
    const char* prompt;
    hxint at, order;
  };
  // Each coefficient has a fixed place in the 20-word row whatever the order is. For order 2 the
  // prompts are C10, C01, C20, C11, C02, D1, D2 and the temperature, which fill words 1 to 5, 15,
  // 16 and 20; the rest stay unset. The temperature has order 1 so that it is asked for at every
  // order.
  static constexpr Coef coefs[] = {
      {" C10:", 1, 1},  {" C01:", 2, 1},  {" C20:", 3, 2},  {" C11:", 4, 2},  {" C02:", 5, 2},
      {" C30:", 6, 3},  {" C21:", 7, 3},  {" C12:", 8, 3},  {" C03:", 9, 3},  {" C40:", 10, 4},
      {" C31:", 11, 4}, {" C22:", 12, 4}, {" C13:", 13, 4}, {" C04:", 14, 4}, {" D1:", 15, 1},
      {" D2:", 16, 2},  {" D3:", 17, 3},  {" D4:", 18, 4},  {" Temperature:", 20, 1}};
  c.set(110, static_cast<double>(walen(wa::abaqmat)));
  hxint n = 0;
  if (!readintval(" order of the polynomial:", n)) return false;
  // failword takes eight characters, hence the two blanks. The keyword is named because the
  // refused input is a number and not a word.
  if (n < 1 || n > 4) return c.failword("aqsepp  ");
  std::vector<Rowval> v;
  for (const Coef& k : coefs)
    if (k.order <= n) v.push_back({k.prompt, k.at});
  return c.table({.offsetword = 110, .values = v, .staged = 20, .look = " Next coefficient C10 or ; :",
                  .rowsword = 111, .post = {{109, static_cast<double>(n)}}});
}
bool aqhyper(const Abqcmd& c) {
  static constexpr Abqkeyword opts[] = {{"aqseps", [](const Abqcmd& k) { k.set(109, 0.0); return true; }},
                                        {"aqsepp", aqsepp}};
  return abqchoose(c, " Hyperelastic option or ; :", opts, nullptr);
}

bool aqhomi(const Abqcmd& c) {
  constexpr Rowval v[] = {{" Youngs modulus:", 1}, {" Poissons ratio:", 2}, {" I1:", 3}, {" I2:", 4}, {" I3:", 5}};
  return c.table({.offsetword = 112, .values = v, .staged = 5, .look = " Next Youngs modulus or ; :", .rowsword = 113});
}
bool aqhypo(const Abqcmd& c) {
  // aqhoms writes 0 into the row count of aqhomi. aqhomi reads at least one row before it looks
  // for the end, so 0 is never a count of its own.
  static constexpr Abqkeyword opts[] = {{"aqhoms", [](const Abqcmd& k) { k.set(113, 0.0); return true; }},
                                        {"aqhomi", aqhomi}};
  return abqchoose(c, " Hypoelastic option:", opts, nullptr);
}

bool pore(const Abqcmd& c, double option, const char* second) {
  // Word 114 says what the second value of each row is: 1 for a shear modulus, 2 for a Poissons
  // ratio. It is a pre word, so it is written before the first row is read.
  const Rowval v[] = {{" bulk modulus:", 1}, {second, 2}, {" elastic tensile limit:", 3}};
  return c.table({.offsetword = 115, .values = v, .staged = 19, .subprompt = " Porous Elastic option or ; :",
                  .opts = tfv<3>, .look = " bulk modulus or ; :", .rowsword = 116, .nfvword = 117,
                  .pre = {{114, option}}});
}
bool aqpore(const Abqcmd& c) {
  static constexpr Abqkeyword opts[] = {{"aqctsm", [](const Abqcmd& k) { return pore(k, 1.0, " shear modulus:"); }},
                                        {"aqcpsm", [](const Abqcmd& k) { return pore(k, 2.0, " Poissons ratio:"); }}};
  return abqchoose(c, " Porous Elastic option:", opts, nullptr);
}

constexpr Abqkeyword thermkeys[] = {
    {"aqtherm", aqtherm}, {"aqcond", aqcond}, {"aqlath", aqlath}, {"aqspec", aqspec},   {"aqporo", aqporo},
    {"aqacm", aqacm},     {"aqdepl", aqdepl}, {"aqusmt", aqusmt}, {"aqelas", aqelas},   {"aqhyper", aqhyper},
    {"aqhypo", aqhypo},   {"aqpore", aqpore}};

// Inelastic and viscoelastic tables.

bool aqconc(const Abqcmd& c) {
  constexpr Rowval v[] = {{" Compressive stress:", 1}, {" Plastic strain:", 2}};
  return c.table({.offsetword = 63, .values = v, .staged = 2, .look = " Compressive stress or ; :",
                  .firstlook = true, .rowsword = 64});
}

bool aqtens(const Abqcmd& c) {
  constexpr Rowval v[] = {{" Remaining stress:", 1}, {" Remaining strain:", 2}};
  return c.table({.offsetword = 65, .values = v, .staged = 2, .look = " Remaining stress or ; :",
                  .firstlook = true, .rowsword = 66});
}

bool aqdppm(const Abqcmd& c) {
  // Every word of a row is optional here, so there is no number to look ahead for: a row ends at
  // its ";" and a second ";" straight after it ends the table. A ";" at once gives a table of 0
  // rows.
  constexpr Rowopt o[] = {{"aqdpm1", " angle:", 1},       {"aqdpm2", " ratio:", 2},
                          {"aqdpm3", " angle:", 3},       {"aqotmp", " Temperature:", 4},
                          {"aqofv", "Field Variable", 5, true}};
  return c.table({.offsetword = 75, .values = {}, .staged = 19, .subprompt = " Plasticity option or ; :",
                  .opts = o, .emptyends = true, .rowsword = 76, .nfvword = 77});
}

bool aqplas(const Abqcmd& c) {
  c.set(78, static_cast<double>(walen(wa::abaqmat)));
  char w[8];
  hxint kind = 0;
  if (peekword(" Plastic option or yield stress:", w, kind) != Status::ok) return false;
  // A number here is the first yield stress: it was only peeked at, so the table still reads it,
  // and word 79 is left as it was.
  if (kind != kindint) {
    if (readword(" Plastic option:", w) != Status::ok) return false;
    if (wordis(w, "aqishrd")) c.set(79, 0.0);
    else if (wordis(w, "aqkihard")) c.set(79, 1.0);
    else return c.failword(w);
  }
  constexpr Rowval v[] = {{" Yeild Stress:", 1}, {" Plastic Strain:", 2}};
  // Rows go on while the next token is a number; any other token ends them and must then be the
  // closing ";".
  return c.table({.offsetword = 78, .values = v, .staged = 18, .subprompt = " Plasticity option or ; :",
                  .opts = tfv<2>, .look = " Yeild Stress or ; :", .firstlook = true,
                  .lookkind = Rowlook::number, .rowsword = 80, .nfvword = 81});
}

bool aqrdvp(const Abqcmd& c) {
  constexpr Rowval v[] = {{" material parameter D:", 1}, {" material parameter p:", 2}};
  return c.table({.offsetword = 88, .values = v, .staged = 18, .subprompt = " Rate Dependent option or ; :",
                  .opts = tfv<2>, .look = " Material parameter D or ; :", .firstlook = true, .rowsword = 89,
                  .nfvword = 90});
}

// Word 96 decides how words 91 and 92 are read. For forms 2 and 3 they are the offset and the row
// count of a table; for aqhscre, form 4, they are the parameters A and B themselves.
bool creeptable(const Abqcmd& c, double form) {
  constexpr Rowval v[] = {{" parameter A:", 1}, {" parameter n:", 2}, {" parameter m:", 3}, {" Temperature:", 4}};
  return c.table({.offsetword = 91, .values = v, .staged = 4, .look = " value of A or ; :", .rowsword = 92,
                  .post = {{96, form}}});
}
bool aqcree(const Abqcmd& c) {
  static constexpr Abqkeyword opts[] = {
      {"aquscre", [](const Abqcmd& k) { k.set(96, 1.0); return true; }},
      {"aqthcre", [](const Abqcmd& k) { return creeptable(k, 2.0); }},
      {"aqshcre", [](const Abqcmd& k) { return creeptable(k, 3.0); }},
      {"aqhscre", [](const Abqcmd& k) {
         constexpr Rowval v[] = {{" parameter A:", 91}, {" parameter B:", 92}, {" parameter n:", 93},
                                 {" parameter dH:", 94}, {" parameter R:", 95}};
         if (!k.values(v)) return false;
         k.set(96, 4.0);
         return true;
       }}};
  return abqchoose(c, " Form of the CREEP law:", opts, nullptr);
}

// An unknown word is no error here: the result is true, so the command loop goes on with the next
// keyword.
bool aqswel(const Abqcmd& c) {
  char w[8];
  if (readword(" SWELLING option:", w) != Status::ok) return false;
  if (wordis(w, "aqusswe")) {
    c.set(102, 1.0);
  } else if (wordis(w, "aqdtswe")) {
    constexpr Rowval v[] = {{" strain rate:", 1}};
    return c.table({.offsetword = 103, .values = v, .staged = 17, .subprompt = " Yield option or ; :",
                    .opts = tfv<1>, .look = " next strain rate or ; :", .rowsword = 104, .nfvword = 105,
                    .post = {{102, 2.0}}});
  }
  // Any other word stores nothing.
  return true;
}

bool aqyield(const Abqcmd& c) {
  constexpr Rowval v[] = {{" yield stress:", 1}, {" plastic strain:", 2}};
  return c.table({.offsetword = 125, .values = v, .staged = 18, .subprompt = " Yield option or ; :",
                  .opts = tfv<2>, .look = " next yield stress or ; :", .rowsword = 126, .nfvword = 127});
}

bool aqfoam(const Abqcmd& c) {
  // Two prompts have the same text; only the order tells them apart, the first going to row word 1
  // and the second to row word 3.
  constexpr Rowval v[] = {{" yield stress:", 1}, {" strength:", 2}, {" yield stress:", 3},
                          {" bulk modulus:", 4}, {" ratio of stresses:", 5}};
  return c.table({.offsetword = 128, .values = v, .staged = 21, .subprompt = " Yield option or ; :",
                  .opts = tfv<5>, .look = " next yield stress or ; :", .rowsword = 129, .nfvword = 130});
}

bool aqcycl(const Abqcmd& c) {
  c.set(131, static_cast<double>(walen(wa::abaqmat)));
  // The default for input that goes straight to numbers; the option word below may change it to 2.
  c.set(133, 1.0);
  char w[8];
  hxint kind = 0;
  if (peekword(" Cycled Plastic option or yield stress :", w, kind) != Status::ok) return false;
  if (kind != kindint) {
    if (readword(" :", w) != Status::ok) return false;
    if (wordis(w, "aqcycl1")) c.set(133, 1.0);
    else if (wordis(w, "aqcycl2")) c.set(133, 2.0);
    else return c.failword(w);
  }
  constexpr Rowval v[] = {{" yield stress:", 1}, {" plastic strain:", 2}, {" temperature:", 3}};
  return c.table({.offsetword = 131, .values = v, .staged = 3, .look = " next yield stress or ; :", .rowsword = 132});
}

// A ";" left by a look-ahead, taken by " ; :": it must be ";".
bool takesemi(const Abqcmd& c, const char* look, bool& taken) {
  Status st = Status::ok;
  taken = peekterm(look, st);
  if (st != Status::ok) return false;
  // Without a terminator nothing is consumed and the next reader gets the token. With one, closing
  // reads it and refuses anything but ";", so callers must test the result before they use taken.
  return !taken || c.closing();
}

// Reads the values into row words from 1; false when the command ends.
bool rowvalues(std::span<const Rowval> v, double* row) {
  for (const Rowval& r : v)
    if (!readrealval(r.prompt, row[r.at - 1])) return false;
  return true;
}

bool visc1(const Abqcmd& c) {
  // One row of six words is appended in either case. A ";" in place of the k1 values skips them,
  // and words 4 to 6 stay unset; when they are given, no ";" is read after them here.
  std::vector<double> e(6, unsetreal);
  constexpr Rowval g[] = {{" real part of g1:", 1}, {" imaginary part of g1:", 2}, {" a:", 3}};
  constexpr Rowval k[] = {{" real part of k1:", 4}, {" imaginary part of k1:", 5}, {" b:", 6}};
  bool semi = false;
  if (!rowvalues(g, e.data()) || !takesemi(c, " real part of k1 or ; :", semi)) return false;
  if (!semi && !rowvalues(k, e.data())) return false;
  c.set(136, 1.0);
  c.append(e);
  return true;
}

bool visc2(const Abqcmd& c) {
  // The frequency is asked for third but lies in row word 5, after the wk pair, so a row without
  // wk keeps its shape with words 3 and 4 unset.
  constexpr Rowval g[] = {{" real part of wg:", 1}, {" imaginary part of wg:", 2}, {" frequency:", 5}};
  constexpr Rowval k[] = {{" real part of wk:", 3}, {" imaginary part of wk:", 4}};
  std::vector<double> rows;
  hxint n = 0;
  for (;;) {
    rows.resize(rows.size() + 5, unsetreal);
    double* row = rows.data() + 5 * n;
    bool semi = false;
    if (!rowvalues(g, row) || !takesemi(c, " real part of wk or ; :", semi)) return false;
    if (!semi && !rowvalues(k, row)) return false;
    // A ";" after a row is optional between rows, but the last row needs it as well as the one
    // that closes the table: the first is taken here and the second by closing. When a ";" also
    // stood in for the wk values, the input ends in three.
    if (!takesemi(c, " ; :", semi)) return false;
    ++n;
    Status st = Status::ok;
    const bool end = peekterm(" real part of wg or ; :", st);
    if (st != Status::ok) return false;
    if (end) break;
  }
  if (!c.closing()) return false;
  c.set(137, static_cast<double>(n));
  c.set(136, 2.0);
  c.append(rows);
  return true;
}

// Prony series: ratios by option words, each row completed by its time.
bool visc3(const Abqcmd& c) {
  // During the loop one open row is staged after the n finished ones, and ratios go into it until
  // a time completes it. The input aqprny1 0.3 10 aqprny2 0.2 100 ; gives n = 2 with rows (0.3,
  // unset, 10) and (unset, 0.2, 100).
  std::vector<double> rows(3, unsetreal);
  hxint n = 0;
  bool aftertime = false;
  for (;;) {
    char w[8];
    hxint kind = 0;
    if (peekword(" Prony option or time :", w, kind) != Status::ok) return false;
    double* row = rows.data() + 3 * n;
    if (kind == kindint) {
      if (!readrealval(" relaxation time:", row[2])) return false;
      ++n;
      rows.resize(rows.size() + 3, unsetreal);
      aftertime = true;
      continue;
    }
    if (readword(" Prony option:", w) != Status::ok) return false;
    if (wordis(w, "aqprny1")) {
      if (!readrealval(" shear relaxation modulus ratio:", row[0])) return false;
    } else if (wordis(w, "aqprny2")) {
      if (!readrealval(" bulk relaxation modulus ratio:", row[1])) return false;
    } else {
      // A ";" counts as the end only right after a time. At the start, or after a ratio whose row
      // has no time yet, it is refused like an unknown word.
      if (!wordis(w, ";") || !aftertime) return c.failword(w);
      break;
    }
    aftertime = false;
  }
  // Drops the open row that follows the last finished one.
  rows.resize(static_cast<std::size_t>(3 * n));
  c.set(137, static_cast<double>(n));
  c.set(136, 3.0);
  c.append(rows);
  return true;
}

bool aqvisco(const Abqcmd& c) {
  // Each of the three readers appends once, near its end, so this length is where its rows begin.
  c.set(135, static_cast<double>(walen(wa::abaqmat)));
  static constexpr Abqkeyword opts[] = {{"aqvisc1", visc1}, {"aqvisc2", visc2}, {"aqvisc3", visc3}};
  return abqchoose(c, " Viscoelastic option:", opts, nullptr);
}

constexpr Abqkeyword inelkeys[] = {
    {"aqconc", aqconc}, {"aqtens", aqtens},   {"aqdppm", aqdppm},   {"aqplas", aqplas},  {"aqrdvp", aqrdvp},
    {"aqcree", aqcree}, {"aqswel", aqswel},   {"aqyield", aqyield}, {"aqfoam", aqfoam},  {"aqcycl", aqcycl},
    {"aqvisco", aqvisco}};

}  // namespace

std::span<const Abqkeyword> abqthermkeys() { return thermkeys; }
std::span<const Abqkeyword> abqinelkeys() { return inelkeys; }

}  // namespace hx
