// The LS-DYNA models 60 to 68 as descriptors of the reader engine
// (lsdyreader.h): elastic with viscosity (60) and its temperature lists,
// the Maxwell/Kelvin viscoelastic model (61), the viscous foam (62), the
// crushable foam (63), rate sensitive power-law plasticity (64), the
// modified Zerilli/Armstrong model (65) and the three 3D discrete beams
// (66 to 68).
#include <array>

#include "analysis/materials/lsdyreader.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// Sets up constant keyword tables that tell the reader engine which input words models 60 to 68
// accept. A row ties a keyword to a prompt and to the numbered material word that takes the value;
// the models table then joins rows, title, start values and family under a type number. Model 64
// alone has code of its own here: its hook rows lead to powerlaw, which asks its questions itself
// and returns whether reading goes on. What a definition changes lives in the context passed in,
// not in these tables.
constexpr const char* invalid = " error - invalid option";

// Model 60's lists: any list status other than 0 ends the reader, the
// values read before it stay, and no count is stored.
constexpr Matfamily listfamily{.prompt = " next option or ; :", .ownword = true, .listlen = false,
                               .listkeeps = true};

// The five lists start eight words apart (29, 37, 45, 53, 61), equal to their length 8, so "prs"
// fills 29 to 36 and a longer list would run into the next one.
constexpr Lsdyopt viscelastic[] = {
    {"e", " Young's modulus:", 21},
    {"visc", " viscosity:", 22},
    {"ca", " Value of A:", 23},
    {"cb", " Value of B:", 24},
    {"cc", " Value of C:", 25},
    {"ldft", " load curve:", 26},
    R::list("prs", " Poisson's ratioes", 29, 8),
    R::list("ts", " Temperatures", 37, 8),
    R::list("viscs", " Viscosity values", 45, 8),
    R::list("es", " Young's moduli", 53, 8),
    R::list("ctes", " Thermal expansion coef.", 61, 8),
};

// "mdec" and "kdec" share word 45, so the one given last decides the value and the word does not
// show which keyword it came from.
constexpr Lsdyopt maxwell[] = {
    {"k", " bulk modulus:", 21},
    {"g0", " shear modulus:", 29},
    {"ginf", " shear modulus:", 37},
    {"mdec", " decay constant:", 45},
    {"kdec", " relaxation constant:", 45},
    R::integer("form", " formulation flag:", 53, 0, 1, invalid),
    R::integer("sopt", " strain output option:", 61, 0, 2, invalid),
};

constexpr Lsdyopt viscousfoam[] = {
    {"e1", " Young's modulus:", 21},
    {"n1", " exponent:", 22},
    {"v2", " viscous coefficient:", 23},
    {"e2", " elastic modulus:", 24},
    {"n2", " exponent:", 25},
    {"pr", " Poisson's ratio:", 29},
};

constexpr Lsdyopt crushable[] = {
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 22},
    {"ldyv", " load curve:", 23},
    {"tcut", " cut-off stress:", 24},
    {"visc", " viscous coefficient:", 25},
};

// Model 64: a flag chooses between the value (0) and a load curve whose
// number is stored negated (1); "feps0" stores the strain normalization
// of its option 1, 2 or 3.
struct Flagrow {
  const char* key;
  // Asked first; its answer decides how the second number is stored.
  const char* flagprompt;
  // Used for flag 0; flag 1 asks with a fixed load curve prompt instead.
  const char* valueprompt;
  hxint w;
};
// The keys must match the hook rows of powerrows, since powerlaw finds its prompts and target word
// here.
constexpr Flagrow flagrows[] = {
    {"mk", " material constant flag:", " Value of k:", 23},
    {"sm", " strain hardening flag:", " Hardening constant:", 24},
    {"sn", " strain rate sens. flag:", " sensitivity coefficient:", 25},
};
// Indexed by option minus one, so its length must agree with the range 1 to 3 that powerlaw
// checks.
constexpr double normalization[] = {1.0, 0.001, 1.0e-6};

// Serves the four hook keywords of model 64. A failed read or a rejected flag returns ended before
// anything is stored, so the target word keeps its earlier value.
Lsdystep powerlaw(const Lsdymodel&, const char* word, Lsdyctx& c) {
  hxint i = 0;
  if (wordis(word, "feps0")) {
    if (!readintval(" initial strain:", i)) return Lsdystep::ended;
    // Must come before the lookup: option 0 would index element -1 and option 4 would run past the
    // table.
    if (i < 1 || i > 3) {
      inputerrtext(" error - illegal strain normalization flag");
      return Lsdystep::ended;
    }
    // Option 2 picks element 1 and puts 0.001 into word 35.
    lsdyset(c, 35, normalization[i - 1]);
    return Lsdystep::next;
  }
  for (const Flagrow& r : flagrows) {
    if (!wordis(word, r.key)) continue;
    if (!readintval(r.flagprompt, i)) return Lsdystep::ended;
    // Checked before the second question, so a bad flag is reported without asking for a value.
    if (i != 0 && i != 1) {
      inputerrtext(invalid);
      return Lsdystep::ended;
    }
    double v = 0.0;
    if (!readrealval(i == 0 ? r.valueprompt : " load curve:", v)) return Lsdystep::ended;
    // The sign carries the choice: "mk" with flag 1 and curve 7 stores -7 in word 23, with flag 0
    // and value 7 it stores 7. Subtracting from 0.0 keeps a zero positive, where a plain minus
    // would give -0.0.
    lsdyset(c, r.w, i == 0 ? v : 0.0 - v);
    return Lsdystep::next;
  }
  // Reached by a keyword that has neither a branch above nor an entry in flagrows; a new hook row
  // needs one of the two.
  return Lsdystep::ended;
}

// Hook rows hold just the keyword; their prompts and words are in powerlaw and flagrows.
constexpr Lsdyopt powerrows[] = {
    {"me", " elastic modulus:", 21},
    {"pr", " Poisson's ratio:", 22},
    R::hook("mk"),
    R::hook("sm"),
    R::hook("sn"),
    {"is", " initial strain:", 26},
    R::hook("feps0"),
    R::flag("vp", 50, 1.0),
};
// "vp" can only store 1, so this start value is what brings word 50 back to 0. Word 35 at 0 means
// that no "feps0" option was given, as the options store nonzero factors.
constexpr Lsdystart power0[] = {{35, 0.0}, {50, 0.0}};

constexpr Lsdyopt zerilli[] = {
    {"cg", " Value of G:", 21},
    {"ceps0", " Value of Epsilon0:", 22},
    {"cn", " Value of n:", 23},
    {"tr", " temperature:", 24},
    {"pc", " pressure cutoff:", 25},
    R::integer("sp", " spall type:", 26, 1, 3, invalid),
    {"fs", " failure strain:", 27},
    {"c1", " Value of C1:", 29},
    {"c2", " Value of C2:", 30},
    {"c3", " Value of C3:", 31},
    {"c4", " Value of C4:", 32},
    {"c5", " Value of C5:", 33},
    {"c6", " Value of C6:", 34},
    {"b1", " Value of B1:", 37},
    {"b2", " Value of B2:", 38},
    {"b3", " Value of B3:", 39},
    {"g1", " Value of G1:", 45},
    {"g2", " Value of G2:", 46},
    {"g3", " Value of G3:", 47},
    {"g4", " Value of G4:", 48},
    R::flag("vp", 50, 1.0),
};
// Needed because the "vp" flag has no keyword that clears it.
constexpr Lsdystart zerilli0[] = {{50, 0.0}};

// The linear stiffnesses and viscosities of the discrete beams 66 and 68.
constexpr auto linearbeam = std::to_array<Lsdyopt>({
    {"tsr", " stiffness:", 21},
    {"tss", " stiffness:", 22},
    {"tst", " stiffness:", 23},
    {"rsr", " stiffness:", 24},
    {"rss", " stiffness:", 25},
    {"rst", " stiffness:", 26},
    {"tvr", " viscosity:", 29},
    {"tvs", " viscosity:", 30},
    {"tvt", " viscosity:", 31},
    {"rvr", " viscosity:", 32},
    {"rvs", " viscosity:", 33},
    {"rvt", " viscosity:", 34},
});

// Uses the same words as linearbeam, 21 to 26 and 29 to 34, but they hold load curve numbers here
// instead of constants.
constexpr Lsdyopt nonlinearbeam[] = {
    {"ldrr", " load curve:", 21},   {"ldss", " load curve:", 22},   {"ldtt", " load curve:", 23},
    {"ldmrr", " load curve:", 24},  {"ldmss", " load curve:", 25},  {"ldmtt", " load curve:", 26},
    {"ldvrr", " load curve:", 29},  {"ldvss", " load curve:", 30},  {"ldvtt", " load curve:", 31},
    {"ldvmrr", " load curve:", 32}, {"ldvmss", " load curve:", 33}, {"ldvmtt", " load curve:", 34},
};

// Takes over the rows of linearbeam, so a change there alters models 66 and 68 together. The added
// rows must stay clear of its words and begin at 37.
constexpr auto plasticbeam = lsdyjoin(linearbeam, std::to_array<Lsdyopt>({
    {"ldyr", " load curve:", 37},
    {"ldys", " load curve:", 38},
    {"ldyt", " load curve:", 39},
    {"ldmr", " load curve:", 40},
    {"ldms", " load curve:", 41},
    {"ldmt", " load curve:", 42},
    {"fr", "  Fr-Fail:", 45},
    {"fs", "  Fs-Fail:", 46},
    {"ft", "  Ft-Fail:", 47},
    {"mr", "  Mr-Fail:", 48},
    {"ms", "  Ms-Fail:", 49},
    {"mt", "  Mt-Fail:", 50},
    {"ur", "  Ur-Fail:", 53},
    {"us", "  Us-Fail:", 54},
    {"ut", "  Ut-Fail:", 55},
    {"tr", "  THETAr-Fail:", 56},
    {"ts", "  THETAr-Fail:", 57},
    {"tt", "  THETAr-Fail:", 58},
}));

// A table with hook rows needs .hook set, as model 64 has; a table with a flag row gets a matching
// .start.
constexpr Lsdymodel models[] = {
    {.type = 60, .title = "Elastic with Viscosity", .opts = viscelastic, .lists = Lsdylists::strict,
     .family = &listfamily},
    {.type = 61, .title = "Maxwell/Kelvin Viscoelastic with Maximum Strain", .opts = maxwell,
     .family = &lsdynextfamily},
    {.type = 62, .title = "Viscous Foam, Ove Arup & Partners Model", .opts = viscousfoam,
     .family = &lsdynextfamily},
    {.type = 63, .title = "Crushable Foam", .opts = crushable, .family = &lsdynextfamily},
    {.type = 64, .title = "Strain Rate Sensitive Power-Law Plasticity", .start = power0, .opts = powerrows,
     .hook = powerlaw, .family = &lsdynextfamily},
    {.type = 65, .title = "Modified Zerilli/Armstrong", .start = zerilli0, .opts = zerilli,
     .family = &lsdynextfamily},
    {.type = 66, .title = "Linear Stiffness/Linear 3D Discrete Beam", .opts = linearbeam,
     .family = &lsdynextfamily},
    {.type = 67, .title = "Nonlinear Stiffness/Viscous 3D Discrete Beam", .opts = nonlinearbeam,
     .family = &lsdynextfamily},
    {.type = 68, .title = "Nonlinear Plastic/Linear Viscous 3D Discrete Beam", .opts = plasticbeam,
     .family = &lsdynextfamily},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run, and a new entry in models is
// included without a change here.
std::span<const Lsdymodel> lsdymodels60() { return models; }

}  // namespace hx
