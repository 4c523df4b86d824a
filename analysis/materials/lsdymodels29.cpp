// The LS-DYNA models 29 to 40 as descriptors of the reader engine
// (lsdyreader.h): the limited-force beam (29), shape memory (30), the
// slightly compressible rubber (31), laminated glass (32), Barlat's
// anisotropic plasticity (33, 36), the fabric (34), Green-Naghdi and
// transversely anisotropic plasticity (35, 37, 39), the Blatz-Ko foam (38)
// and the nonlinear orthotropic elastic material (40).
#include <array>
#include <cmath>

#include "analysis/materials/lsdyreader.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// An integer keyword that takes any value.
constexpr double anyint = 1.0e300;
// One text for the range-checked rows, such as "csflg" and "hr", and for refused(), which hooks
// return through when they check a value themselves.
constexpr const char* invalid = " error - invalid option";
constexpr hxint anglepos = static_cast<hxint>(Matreal::anglepos);

// " error - invalid option" ends the reader: nothing is stored.
Lsdystep refused() {
  inputerrtext(invalid);
  return Lsdystep::ended;
}

// Model 29: the applied moments and their load curves. The longest list of
// the definition (c.longest) is the count in word 169; "noax" clears the
// words and the count but not the longest length seen.
constexpr hxint moments = 29, mcurves = 37, mcount = 169;

// Zeroes words 29 to 44: eight moments in 29 to 36 and eight load curves in 37 to 44. Each of the
// three axis keywords calls it first, so a shorter second list can't keep values from a longer
// first one. The count in word 169 is left to the caller.
void clearmoments(Lsdyctx& c) {
  for (hxint k = moments; k <= mcurves + 7; ++k) lsdyset(c, k, 0.0);
}

// One list of up to 8 values from word first; false at the end of input
// (the values of a list that failed otherwise are used).
bool momentlist(const Lsdymodel& m, Lsdyctx& c, const char* name, hxint first) {
  // The array size passed to readlist keeps a list within its block: the last moment lands in word
  // 36, just before the first curve in word 37.
  std::array<double, 8> vals{};
  hxint k = 0, status = 0;
  readlist(name, vals.data(), vals.size(), k, status);
  // Only status 1 ends the reader. With any other status the k values obtained are still stored
  // and counted, which is more lenient than the layer list of model 32.
  if (status == 1) return false;
  for (hxint i = 0; i < k; ++i) lsdyset(c, first + i, vals[static_cast<std::size_t>(i)]);
  // Called after each of the two lists, so both the moments and the curves take part in the count
  // kept in word 169.
  lsdylistwarn(m, c, k, mcount);
  return true;
}

// Hook for "noax", "indept" and "dept". The three replace each other: whichever is entered last
// clears the moments and curves of the earlier ones before it stores its own.
Lsdystep limitedforce(const Lsdymodel& m, const char* word, Lsdyctx& c) {
  if (wordis(word, "noax")) {
    clearmoments(c);
    lsdyset(c, mcount, 0.0);
    return Lsdystep::next;
  }
  if (wordis(word, "indept")) {
    clearmoments(c);
    double a = 0.0, lc = 0.0;
    // The blocks are already zero here, so input that ends at this prompt leaves no moment behind,
    // while word 169 keeps the count it had.
    if (!readrealval(" applied moment:", a)) return Lsdystep::ended;
    lsdyset(c, moments, a);
    if (!readrealval(" load curve:", lc)) return Lsdystep::ended;
    lsdyset(c, mcurves, lc);
    // "indept" always holds one pair, the moment in word 29 and its curve in word 37, so the count
    // is written directly and c.longest is not touched in this branch.
    lsdyset(c, mcount, 1.0);
    return Lsdystep::next;
  }
  // "dept"
  clearmoments(c);
  // The moments must come before the curves. If input ends during the first list, the second is
  // never asked for.
  if (!momentlist(m, c, "applied moments", moments)) return Lsdystep::ended;
  return momentlist(m, c, "load curves", mcurves) ? Lsdystep::next : Lsdystep::ended;
}

// Gives the count a defined value before the first keyword, so a beam without any axis keyword has
// zero moments.
constexpr Lsdystart len0[] = {{mcount, 0.0}};

// A plain row gives keyword, prompt and target word. An R::hook row has only the keyword; its
// prompts and storing are done by the .hook function of the same model, here limitedforce.
constexpr Lsdyopt limited[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 22},
    {"df", " Damping factor:", 24},
    {"alco", " Axial load flag (0 or 1):", 45},
    {"bten", " Beam tension flag (0 or 1):", 46},
    {"lpr", " load curve:", 47},
    {"sfr", " scale factor:", 48},
    {"ymr", " yield moment:", 49},
    {"asoft", " softening factor:", 50},
    R::hook("dept"),
    R::hook("indept"),
    R::hook("noax"),
    {"lps1", " load curve:", 53},
    {"sfs1", " scale factor:", 54},
    {"lps2", " load curve:", 55},
    {"sfs2", " scale factor:", 56},
    {"yms1", " yield moment:", 57},
    {"yms2", " yield moment:", 58},
    {"lpt1", " load curve:", 61},
    {"sft1", " scale factor:", 62},
    {"lpt2", " load curve:", 63},
    {"sft2", " scale factor:", 64},
    {"ymt1", " yield moment:", 65},
    {"ymt2", " yield moment:", 66},
};

// Model 30: a typed value is a value (type 0) or a load curve, stored
// negated (type 1); any other type is passed over.
struct Typed {
  const char* key;
  // Target word for both types; the sign of the stored number is what marks a load curve.
  hxint w;
  const char* value;
  const char* curve;
};
// A key listed here also needs an R::hook row in the option table below, otherwise it is not
// routed to shapememory.
constexpr Typed typedrows[] = {
    {"sigass", 22, " Start value, forward phase:", " Start load curve, forward phase:"},
    {"sigasf", 23, " Final value, forward phase:", " Final load curve, forward phase:"},
    {"sigsas", 24, " Start value, reverse phase:", " Start load curve, reverse phase:"},
    {"sigsaf", 25, " Final value, reverse phase:", " Final load curve, reverse phase:"},
};

// Hook of model 30. It serves two groups of keywords: those whose number is read and dropped, and
// those of typedrows, which ask for a type first.
Lsdystep shapememory(const Lsdymodel&, const char* word, Lsdyctx& c) {
  if (wordin(word, {"sigy", "etan"})) {
    double ignored = 0.0;
    // The number is read so that it does not stay in the input, but it is stored nowhere. Only the
    // end of input has an effect.
    return readrealval(wordis(word, "sigy") ? " yield stress:" : " Tangent modulus:", ignored) ? Lsdystep::next
                                                                                             : Lsdystep::ended;
  }
  for (const Typed& t : typedrows) {
    if (!wordis(word, t.key)) continue;
    // A type other than 0 or 1 asks for no further number and leaves the word as it was, yet the
    // reader goes on with the next keyword.
    hxint type = 0;
    if (!readintval(" type:", type)) return Lsdystep::ended;
    if (type == 0) {
      double v = 0.0;
      if (!readrealval(t.value, v)) return Lsdystep::ended;
      lsdyset(c, t.w, v);
    } else if (type == 1) {
      hxint n = 0;
      if (!readintval(t.curve, n)) return Lsdystep::ended;
      // Curve 7 for "sigass" puts -7.0 into word 22. Curve 0 gives 0.0, which can't be told from a
      // typed value of zero.
      lsdyset(c, t.w, static_cast<double>(-n));
    }
    return Lsdystep::next;
  }
  // Reached only by a hook keyword without a branch above. A new R::hook row therefore needs its
  // own handling here, or entering it ends the reader.
  return Lsdystep::ended;
}

constexpr Lsdyopt memory[] = {
    {"e", " Youngs modulus:", 21},
    {"pr", " Poissons ratio:", 29},
    R::hook("sigy"),
    R::hook("etan"),
    R::hook("sigass"),
    R::hook("sigasf"),
    R::hook("sigsas"),
    R::hook("sigsaf"),
    {"epsl", " Strain:", 26},
    {"alpha", " Measure parameter:", 27},
    {"ymrt", " Young's modulus for martensite:", 28},
};

// Model 30 is a shell material: the kind is set before the title.
void memoryreader(const Lsdymodel& m, Lsdyctx& c) {
  setmatint(c.mat, Matint::elclass, matclass::shell);
  // A model with its own .reader has to make both engine calls itself, lsdybegin first and
  // lsdyloop after it. The loop's result has no further use here.
  lsdybegin(m, c);
  (void)lsdyloop(m, m.opts, c);
}

// Model 31: "exct" 0 (exit) stores 1.0, 1 (continue) 0.0.
Lsdystep rubber(const Lsdymodel&, const char*, Lsdyctx& c) {
  hxint v = 0;
  if (!readintval(" exit/continue flag:", v)) return Lsdystep::ended;
  // The check comes before the store, so a refused flag leaves word 37 unchanged.
  if (v != 0 && v != 1) return refused();
  // The sense is reversed on the way in: the typed 0 becomes 1.0, and the typed 1 becomes 0.0.
  // Code that reads word 37 back must undo this to show what was typed.
  lsdyset(c, 37, v == 0 ? 1.0 : 0.0);
  return Lsdystep::next;
}

constexpr Lsdyopt compressible[] = {
    {"pr", " Poisson's ratio:", 21},
    {"c100", " C100:", 22},
    {"c200", " C200:", 23},
    {"c300", " C300:", 24},
    {"c400", " C400:", 25},
    {"c110", " C110:", 29},
    {"c210", " C210:", 30},
    {"c010", " C010:", 31},
    {"c020", " C020:", 32},
    R::hook("exct"),
    {"mxst", " maximum strain:", 45},
    {"mnst", " minimum strain:", 46},
    {"spgg", " specimen guage length:", 53},
    {"spwd", " specimen width:", 54},
    {"sptk", " specimen thickness:", 55},
    {"ldgl", " load curve:", 56},
};

// Model 32: "imt" marks the layers of glass (1.0) among up to 32, the count
// in word 184; any list failure ends the reader.
Lsdystep glass(const Lsdymodel&, const char*, Lsdyctx& c) {
  // Room for 32 layers, which fill words 37 to 68 at most.
  std::array<double, 32> vals{};
  hxint k = 0, status = 0;
  readlist("  material list", vals.data(), vals.size(), k, status);
  // Any nonzero status returns before the first store, so a failed list leaves the earlier layers
  // and their count intact.
  if (status != 0) return Lsdystep::ended;
  // Every nonzero entry is reduced to 1.0. The list 0 2 0 gives 0.0, 1.0, 0.0 in words 37 to 39
  // and 3.0 in word 184. A shorter list given later overwrites only its own k words, so the count
  // decides how many of them apply.
  for (hxint i = 0; i < k; ++i) lsdyset(c, 37 + i, vals[static_cast<std::size_t>(i)] != 0.0 ? 1.0 : 0.0);
  lsdyset(c, 184, static_cast<double>(k));
  return Lsdystep::next;
}

// Two sets of properties with the same prompts: the unprefixed keys go to words 21 to 24, and
// their counterparts with a leading p to words 29 to 32.
constexpr Lsdyopt laminated[] = {
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 22},
    {"sigy", " Yield stress:", 23},
    {"etan", " Hardening modulus:", 24},
    {"psf", " Strain:", 25},
    {"pe", " Young's modulus:", 29},
    {"ppr", " Poisson's ratio:", 30},
    {"psigy", " Yield stress:", 31},
    {"petan", " Hardening modulus:", 32},
    R::hook("imt"),
};

// Model 33, "hard": 1 or 2 into word 31; 0 asks for a load curve, stored
// negated in word 35.
Lsdystep barlat(const Lsdymodel&, const char*, Lsdyctx& c) {
  hxint h = 0;
  if (!readintval(" Hardening option:", h)) return Lsdystep::ended;
  // Checked before anything is stored, so an option outside 0 to 2 changes neither word 31 nor
  // word 35.
  if (h < 0 || h > 2) {
    inputerrtext(" error - illegal hardening option");
    return Lsdystep::ended;
  }
  if (h > 0) {
    lsdyset(c, 31, static_cast<double>(h));
    return Lsdystep::next;
  }
  hxint n = 0;
  if (!readintval(" load curve:", n)) return Lsdystep::ended;
  // Curve 12 is kept as -12.0. The sign sets it apart from the positive numbers that "lcid" or
  // "c4" may put into the same word.
  lsdyset(c, 35, static_cast<double>(-n));
  return Lsdystep::next;
}

// Row for models whose axes option is a plain integer from 0 to 3, used by both 33 and 36. Models
// 34 and 40 take the option through a hook and lsdyaxesoption instead.
constexpr Lsdyopt aopt03 = R::integer("aopt", " material axes option:", 45, 0, 3, invalid);

// Several words have more than one keyword: 30 takes "cb" and "esr0", 31 "cc" and "hard", 32 "cf"
// and "c1", 35 "lcid", "c4" and "hard". The value entered last stays, so a new row must not reuse
// a word without regard to these pairs.
constexpr auto anisotropic = lsdyjoin(std::to_array<Lsdyopt>({
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 22},
    {"ck", " Value of k:", 23},
    {"eps0", " Value of epsilon0:", 24},
    {"cn", " Value of n:", 25},
    {"cm", " Value of m:", 26},
    {"ca", " Value of a:", 29},
    {"cb", " Value of b:", 30},
    {"cc", " Value of c:", 31},
    {"cf", " Value of f:", 32},
    {"cg", " Value of g:", 33},
    {"ch", " Value of h:", 34},
    R::integer("lcid", " load curve:", 35, -anyint, anyint, ""),
    R::flag("yld96", 27, 1.0),
    {"esr0", " Rate sensitivity:", 30},
    R::hook("hard"),
    {"c1", " Parameter c1:", 32},
    {"c2", " Parameter c2:", 33},
    {"c3", " Parameter c3:", 34},
    {"c4", " Parameter c4:", 35},
    {"alphax", " Parameter alphax:", 36},
    {"alphay", " Parameter alphay:", 37},
    {"alphaz0", " Parameter alphaz0:", 38},
    {"alphaz1", " Parameter alphaz1:", 39},
    aopt03,
}), lsdyaxesgroup);
// Word 27 is the "yld96" flag; starting at 0.0, it reads as off when the keyword is not given.
constexpr Lsdystart barlatstart[] = {{27, 0.0}, {185, 0.0}};

// Model 34: coefficients and the reduction factor are values (type 0) or
// load curves stored negated (type 1); forms 3 and 4 ask for the offset
// angles.
Lsdystep fabric(const Lsdymodel&, const char* word, Lsdyctx& c) {
  // Hook of model 34 with three paths: the axes option, the form with its optional angles, and a
  // shared path for the four keywords that ask for a type.
  if (wordis(word, "aopt")) return lsdyaxesoption(c, 3);
  if (wordis(word, "form")) {
    hxint f = 0;
    if (!readintval(" form:", f)) return Lsdystep::ended;
    // The form is stored before it is examined and without a range check. fabricatsemi reads it
    // back from word 50 later.
    lsdyset(c, 50, static_cast<double>(f));
    if (f != 3 && f != 4) return Lsdystep::next;
    double a = 0.0, b = 0.0;
    if (!readrealval(" A-axis offset angle:", a)) return Lsdystep::ended;
    lsdyset(c, 57, a);
    if (!readrealval(" B-axis offset angle:", b)) return Lsdystep::ended;
    lsdyset(c, 58, b);
    return Lsdystep::next;
  }
  const bool reduction = wordis(word, "tsrfac");
  // The last choice, word 48, stands for "ela" but also catches any other keyword. A new hook row
  // needs its own branch above this line, or its value ends up in word 48.
  const hxint w = reduction ? 52 : wordis(word, "flc") ? 46 : wordis(word, "fac") ? 47 : 48;
  hxint t = 0;
  if (!readintval(reduction ? " reduction factor type:" : " Coefficient type:", t)) return Lsdystep::ended;
  if (t == 0) {
    double v = 0.0;
    if (!readrealval(reduction ? " reduction factor:" : " Coefficent:", v)) return Lsdystep::ended;
    lsdyset(c, w, v);
  } else if (t == 1) {
    hxint n = 0;
    if (!readintval(reduction ? " reduction factor load curve:" : " Coefficent load curve:", n))
      return Lsdystep::ended;
    lsdyset(c, w, static_cast<double>(-n));
  } else {
    // Unlike model 30, which passes over an unknown type, this one reports it and ends the reader
    // with the target word unchanged.
    inputerrtext(reduction ? " error - invalid reduction type" : " error - invalid coefficient type");
    return Lsdystep::ended;
  }
  return Lsdystep::next;
}

// Only form 4 keeps the six load curves.
void fabricatsemi(Lsdyctx& c) {
  // Words are doubles, so 0.5 is added before the cast cuts off the fraction: 4.0 becomes 4.5 and
  // then 4, and a 3.9999 would still count as 4.
  if (static_cast<hxint>(lsdyget(c, 50) + 0.5) == 4) return;
  // These are the targets of "lca", "lcb", "lcab", "lcua", "lcub" and "lcuab". If one of those
  // rows moves to another word, this list must follow. Clearing here rather than when "form" is
  // read lets the curves and the form come in either order.
  for (hxint k : {24, 25, 26, 33, 34, 35}) lsdyset(c, k, 0.0);
}

constexpr auto fabricrows = lsdyjoin(std::to_array<Lsdyopt>({
    {"ea", " Ea:", 21},
    {"eb", " Eb:", 22},
    {"ec", " Ec:", 23},
    {"vba", " vba:", 29},
    {"vca", " vca:", 30},
    {"vcb", " vcb:", 31},
    R::integer("csflg", " compressive stress option:", 32, 0, 1, invalid),
    {"gab/gba", " Gab:", 37},
    {"gbc/gcb", " Gbc:", 38},
    {"gca", " Gca:", 39},
    {"e", " Young's modulus:", 40},
    {"pr", " Poisson's ratio:", 41},
    {"rlf", " ratio of thicknesses:", 42},
    {"rla", " damping coefficient:", 43},
    R::hook("aopt"),
    R::hook("flc"),
    R::hook("fac"),
    R::hook("ela"),
    R::flag("lnrc", 49, 1.0),
    R::hook("form"),
    {"fvopt", " Fabric venting option:", 51},
    R::hook("tsrfac"),
    R::integer("lca", " A-axis load curve:", 24, -anyint, anyint, ""),
    R::integer("lcb", " B-axis load curve:", 25, -anyint, anyint, ""),
    R::integer("lcab", " AB-axis load curve:", 26, -anyint, anyint, ""),
    R::integer("lcua", " A-axis unload/load curve:", 33, -anyint, anyint, ""),
    R::integer("lcub", " B-axis unload/load curve:", 34, -anyint, anyint, ""),
    R::integer("lcuab", " AB-axis unload/load curve:", 35, -anyint, anyint, ""),
}), lsdyaxesgroup);
// Words 48 and 49 belong to "ela" and "lnrc", so both read as 0.0 when the keywords are absent.
constexpr Lsdystart fabricstart[] = {{48, 0.0}, {49, 0.0}, {56, 0.0}, {185, 0.0}};

constexpr Lsdyopt greennaghdi[] = {
    {"e", " Young's modulus:", 21},
    {"src", " Value of C:", 22},
    {"srp", " Value of p:", 23},
    {"pr", " Poisson's ratio:", 29},
    {"sigy", " Yield stress:", 37},
    {"etan", " Hardening modulus:", 45},
    {"eb", " Value of beta-prime:", 53},
};

// "tanm" and "ck" share word 24, "sigy" and "cn" word 25. Whichever of a pair is entered last is
// the one kept.
constexpr auto threeparameter = lsdyjoin(std::to_array<Lsdyopt>({
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 22},
    R::integer("hr", " hardening option:", 23, 1, 3, invalid),
    {"tanm", " tangent modulus:", 24},
    {"sigy", " Yield stress:", 25},
    {"ck", " Value of k:", 24},
    {"cn", " Value of n:", 25},
    {"lcid", " load curve:", 26},
    {"e0", " intial yield stress parameter:", 27},
    {"spi", " intial yield stress parameter:", 28},
    {"cm", " Value of m:", 29},
    {"r00", " Value of R00:", 30},
    {"r45", " Value of R45:", 31},
    {"r90", " Value of R90:", 32},
    aopt03,
}), lsdyaxesgroup);
// Start value shared by models 36 and 40.
constexpr Lsdystart mangle0[] = {{185, 0.0}};

constexpr Lsdyopt transverse[] = {
    {"e", " Young's modulus:", 21},
    {"pr", " Poisson's ratio:", 29},
    {"sigy", " Yield stress:", 37},
    {"etan", " Hardening modulus:", 45},
    {"er", " Hardening parameter, R:", 53},
    {"ldss", " load curve:", 61},
};

constexpr Lsdyopt blatzko[] = {
    {"sm", " shear modulus:", 21},
};

// The rows of model 37 plus "ldfl" in word 22. The tables are separate, so a change to a common
// row has to be made in both.
constexpr Lsdyopt transversefld[] = {
    {"e", " Young's modulus:", 21},
    {"ldfl", " load curve:", 22},
    {"pr", " Poisson's ratio:", 29},
    {"sigy", " Yield stress:", 37},
    {"etan", " Hardening modulus:", 45},
    {"er", " Hardening parameter, R:", 53},
    {"ldss", " load curve:", 61},
};

// The word is not examined because "aopt" is the only hook row of model 40. A second hook row
// would be read as an axes option too.
Lsdystep orthoaopt(const Lsdymodel&, const char*, Lsdyctx& c) { return lsdyaxesoption(c, 3); }

constexpr auto nonlinearortho = lsdyjoin(std::to_array<Lsdyopt>({
    {"ex0", " Ex0:", 21},
    {"ey0", " Ey0:", 22},
    {"ez0", " Ez0:", 23},
    {"vba", " nu-ba:", 29},
    {"vca", " nu-ca:", 30},
    {"vcb", " nu-cb:", 31},
    {"dtm", " delta-t:", 32},
    {"trmp", " time to ramp:", 33},
    {"alpha", " expansion coefficient:", 34},
    {"gab/gba", " Shear modulus, Gab:", 37},
    {"gbc/gcb", " Shear modulus, Gbc:", 38},
    {"gca", " Shear modulus, Gca:", 39},
    {"ldnsa", " load curve:", 64},
    {"ldnsb", " load curve:", 65},
    {"efail", " Failure strain:", 66},
    {"dtfail", " time to ramp:", 67},
    {"cdamp", " Damping coefficient:", 68},
    R::hook("aopt"),
}), lsdyaxesgroup);

// Fields not named keep the defaults of Lsdymodel. Designated initializers must follow the order
// in which the struct declares its members, so a new field goes in at its declared place.
constexpr Lsdymodel models[] = {
    {.type = 29, .title = "material type # 29 (Limited Force)", .start = len0, .opts = limited,
     .lists = Lsdylists::warned, .hook = limitedforce},
    {.type = 30, .title = "material type # 30 (Shape Memory)", .opts = memory, .hook = shapememory,
     .reader = memoryreader},
    {.type = 31, .title = "Slightly Compressible Rubber Model", .opts = compressible, .hook = rubber,
     .family = &lsdynextfamily},
    {.type = 32, .title = "Laminated Glass Model", .opts = laminated, .hook = glass, .family = &lsdynextfamily},
    {.type = 33, .title = "Barlat's Anisotropic Plasticity Model", .start = barlatstart, .opts = anisotropic,
     .hook = barlat, .family = &lsdynextfamily},
    {.type = 34, .title = "Fabric Model", .start = fabricstart, .opts = fabricrows, .hook = fabric,
     .atsemi = fabricatsemi, .family = &lsdynextfamily},
    {.type = 35, .title = "Kinematic/Isotropic Elastic-Plastic Green-Naghdi Rate", .opts = greennaghdi,
     .family = &lsdynextfamily},
    {.type = 36, .title = "Barlat's 3-Parameter Plasticity Model", .start = mangle0, .opts = threeparameter,
     .family = &lsdynextfamily},
    {.type = 37, .title = "Transversely Anisotropic Elastic-Plastic", .opts = transverse,
     .family = &lsdynextfamily},
    {.type = 38, .title = "Blatz-Ko Compressible Foam", .opts = blatzko, .family = &lsdynextfamily},
    {.type = 39, .title = "Transversely Anisotropic Elastic-Plastic with FLD", .opts = transversefld,
     .family = &lsdynextfamily},
    {.type = 40, .title = "Nonlinear Elastic Orthotropic Material", .start = mangle0, .opts = nonlinearortho,
     .hook = orthoaopt, .family = &lsdynextfamily},
};

}  // namespace

// The span refers to an array with static storage, so it stays valid for the whole run and the
// caller owns nothing.
std::span<const Lsdymodel> lsdymodels29() { return models; }

}  // namespace hx
