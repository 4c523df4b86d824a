// The LS-DYNA models 69 to 77 as descriptors of the reader engine
// (lsdyreader.h): the side impact dummy damper (69) with its orifice lists,
// the hydraulic/gas damper (70), the cable (71), the concrete damage model
// (72) with its two numbered series, the low density viscoelastic foam (73),
// the Bilkhu/Dubois foam (75), the general viscoelastic model (76) and the
// Ogden rubber (77), the last three with series terms that raise their
// number of terms. 74 has no model.
#include <algorithm>
#include <array>

#include "analysis/materials/lsdyreader.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

namespace R = lsdyrow;

// Describes the input of models 69 to 77 as constant keyword tables and supplies the few steps
// that a plain row cannot express. Most rows just name a keyword, a prompt and a target word.
// Series rows carry two more numbers, and raiseterm uses them to store a value and keep the
// model's number of terms in step with it. The damper's "ck" goes to damping, which asks a flag
// before its value. All results go into the words of the context that the engine passes in, so the
// order in which keywords are given can matter where they share a word.
constexpr double anyint = 1.0e300;

// Model 69's lists: any list status other than 0 ends the reader, the
// values read before it stay; only "cds" keeps its count (word 25).
constexpr Matfamily damperfamily{.prompt = " next option or ; :", .ownword = true, .listlen = false,
                                 .listkeeps = true};

// A series term: its value into word w, then the number-of-terms word
// count becomes at least the term's index i (the hook's row).
constexpr Lsdyopt term(const char* key, const char* prompt, hxint w, hxint count, hxint i) {
  // The row's two spare numbers carry the count word and the index, which lets one hook serve
  // every series without a table of its own. term("g3", " G3:", 57, 41, 3) gives w = 57, a = 41
  // and b = 3. The initializer is positional and depends on the field order of Lsdyopt.
  return {key, prompt, w, Lsdykind::hook, static_cast<double>(count), static_cast<double>(i)};
}

// The term row of the word: its value, then its number of terms raised to
// its index; above index 1 no higher than cap.
Lsdystep raiseterm(const Lsdymodel& m, const char* word, Lsdyctx& c, double cap) {
  // The hook is handed the keyword and not its row, so the row is looked up again to get its
  // prompt, target word, count word and index.
  const Lsdyopt* o = lsdyfind(m.opts, word);
  double v = 0.0;
  // The null test must come first, because the read uses the row's prompt. Either failure ends
  // before the value or the count is touched.
  if (o == nullptr || !readrealval(o->prompt, v)) return Lsdystep::ended;
  // Stored before the count is worked out; the two words differ in the tables here, so the order
  // does not change the result.
  lsdyset(c, o->w, v);
  // The word number travels as a double in the row; small whole numbers are exact there, so the
  // cast gives back the number passed to term.
  const auto n = static_cast<hxint>(o->a);
  // A term can raise the count but not lower it here: with 2 in word 41, "g5" makes it 5, and a
  // later "g3" leaves it at 5. Terms may therefore come in any order, and "g5" or "beta5" alone is
  // enough to raise it.
  double terms = std::max(lsdyget(c, n), o->b);
  // Index 1 skips the cap. With "nv" given as 8 and a cap of 6, "g1" leaves 8, while "g2" takes
  // max(8, 2) = 8 and then cuts it to 6.
  if (o->b >= 2.0) terms = std::min(terms, cap);
  // The count word also has a plain keyword, "nt", "ntk" or "nv". Given after the terms, that
  // keyword replaces the count worked out here; given before them, it acts as a lower bound,
  // subject to the cap.
  lsdyset(c, n, terms);
  return Lsdystep::next;
}

// With anyint as cap the minimum has no effect on real counts. The wrapper exists because a hook's
// signature has no room for the cap.
Lsdystep seriesterm(const Lsdymodel& m, const char* word, Lsdyctx& c) { return raiseterm(m, word, c, anyint); }
// The Ogden rubber keeps at most six terms once a term above the first is given.
Lsdystep ogdenterm(const Lsdymodel& m, const char* word, Lsdyctx& c) { return raiseterm(m, word, c, 6.0); }

// Model 69, "ck": a flag chooses the damping constant (0) or a load curve
// whose number is stored negated (1); another flag ends the reader with
// word 26 as it was.
Lsdystep damping(const Lsdymodel&, const char*, Lsdyctx& c) {
  // The keyword is not looked at, since "ck" is the sole hook row of siddamper. A second hook row
  // in that table would need a test on the word here.
  hxint flag = 0;
  if (!readintval(" damping option flag:", flag)) return Lsdystep::ended;
  // Tested before the second prompt, which would otherwise treat every flag other than 0 as a load
  // curve.
  if (flag != 0 && flag != 1) {
    inputerrtext(" error - invalid damping option");
    return Lsdystep::ended;
  }
  double v = 0.0;
  // The flag changes just the question; both answers are read as a real into the same variable,
  // and a failed read leaves word 26 alone.
  if (!readrealval(flag == 0 ? " damping constant:" : " damping constant load curve:", v)) return Lsdystep::ended;
  // The sign tells the two uses of the word apart: curve 12 is stored as -12, a constant of 12 as
  // 12. The form 0.0 - v turns a zero into plain 0 and not -0.0.
  lsdyset(c, 26, flag == 0 ? v : 0.0 - v);
  return Lsdystep::next;
}

// The two lists lie back to back: "cds" takes 16 words from 29 to 44, "crs" 16 from 45 to 60, and
// "rhof" follows at 61, so neither length can grow without moving the rows behind it. "cds" is
// spelled out field by field because it also names a count word, which the "crs" row does not.
// Word 26 is filled by the "ck" hook.
constexpr Lsdyopt siddamper[] = {
    {"st", " Piston stroke:", 21},
    {"cd", " piston diameter:", 22},
    {"cr", " default radius:", 23},
    {"ch", " controller position:", 24},
    R::hook("ck"),
    {"cc", " discharge coefficient:", 27},
    {"ckk", " stiffness coefficient:", 28},
    {.key = "cds", .prompt = "  Orifice locations", .w = 29, .kind = Lsdykind::list, .a = 16, .count = 25},
    R::list("crs", " Radii", 45, 16),
    {"rhof", " fluid density:", 61},
    {"c1", " Value of C1:", 62},
    {"c2", " Value of C2:", 63},
    {"ldfd", " load curve:", 64},
    {"lddd", " load curve:", 65},
    {"d0", " initial displacement:", 66},
    {"c3", " Value of C3:", 67},
    {"sf", " Scale factor:", 184},
    {"lvdc", " Coefficient:", 185},
};

// Ten plain rows fill words 21 to 30 without a gap. The load curve in word 27 keeps its number as
// given, unlike the negated one of the damper 69.
constexpr Lsdyopt gasdamper[] = {
    {"c0", " length of gas column:", 21},
    {"cn", " adiabatic constant:", 22},
    {"p0", " inital gas pressure:", 23},
    {"pa", " atmospheric pressure:", 24},
    {"ap", " piston cross sectional area:", 25},
    {"kh", " hydraulic constant:", 26},
    {"ldn", " load curve:", 27},
    {"fr", " return factor:", 28},
    {"sclf", " scale factor:", 29},
    {"clr", " clearance:", 30},
};

// The element formulation is not among the keywords; cableatsemi supplies it when the definition
// is closed.
constexpr Lsdyopt cable[] = {
    {"e", " Young's modulus:", 21},
    {"ldn", " load curve:", 22},
    {"f0", " tensile force:", 23},
};
// A cable given to ";" takes the element formulation 6.
void cableatsemi(Lsdyctx& c) { lsdyset(c, 120, 6.0); }

// The two series run in parallel: the damage value i is in word 36 + i and its scale factor in
// word 52 + i, so "l07" is word 43 and "n07" word 59, 16 apart. Words 50 to 52 between them belong
// to other keywords, so neither series can be extended in place. "npts" is a plain row: giving
// points does not raise it, unlike the number of terms in models 73, 76 and 77.
constexpr Lsdyopt concrete[] = {
    {"pr", " Constant Poission's Ratio:", 21},
    {"ft", " Unixial tensile strength:", 22},
    {"a0", " Max Shear failure a0:", 23},
    {"a1", " Max Shear failure a1:", 24},
    {"a2", "Max Shear failure a2:", 25},
    {"b1", " Damage Scaling Factor:", 26},
    {"omega", " Fractional dilatancy:", 27},
    {"a1f", " Failed Material Pressure Hardening:", 28},
    {"sl", " Lamda stretch factor, s:", 29},
    {"nout", " Effective plastic strain selector:", 30},
    {"edrop", " Post peak dilatancy decay:", 31},
    {"rsize", " Unit conversion factor for length:", 32},
    {"ucf", " Unit conversion factor for stress:", 33},
    {"lcrate", " Load curve for strain rate effects:", 34},
    {"locwid", " 3 X max aggregrate diameter :", 35},
    {"npts", " Number of points in l v.s. n damage:", 36},
    {"l01", " 1st value of damage function:", 37},
    {"l02", " 2nd value of damage function:", 38},
    {"l03", " 3rd value of damage function:", 39},
    {"l04", " 4th value of damage function:", 40},
    {"l05", " 5th value of damage function:", 41},
    {"l06", " 6th value of damage function:", 42},
    {"l07", " 7th value of damage function:", 43},
    {"l08", " 8th value of damage function:", 44},
    {"l09", " 9th value of damage function:", 45},
    {"l10", " 10th value of damage function:", 46},
    {"l11", " 11th value of damage function:", 47},
    {"l12", " 12th value of damage function:", 48},
    {"l13", " 13th value of damage function:", 49},
    {"b3", " Triaxial tension damage coefficient:", 50},
    {"a0y", " Initial yield surface coefficient A0Y:", 51},
    {"a1y", " Initial yield surface coefficient A1Y:", 52},
    {"n01", " 1st value of scale factor:", 53},
    {"n02", " 2nd value of scale factor:", 54},
    {"n03", " 3rd value of scale factor:", 55},
    {"n04", " 4th value of scale factor:", 56},
    {"n05", " 5th value of scale factor:", 57},
    {"n06", " 6th value of scale factor:", 58},
    {"n07", " 7th value of scale factor:", 59},
    {"n08", " 8th value of scale factor:", 60},
    {"n09", " 9th value of scale factor:", 61},
    {"n10", " 10th value of scale factor:", 62},
    {"n11", " 11th value of scale factor:", 63},
    {"n12", " 12th value of scale factor:", 64},
    {"n13", " 13th value of scale factor:", 65},
    {"b2", " Tensile damage scaling exponent b2:", 66},
    {"a2f", " Residual failure surface coefficient A2F:", 67},
    {"a2y", " Initial yeild surface coefficient A2Y:", 68},
};

// Model 73: the terms raise word 41.
constexpr Lsdyopt viscofoam[] = {
    {"e", " Young's Modulus:", 21},
    {"lcid", " Stress Versus Strain Load Curve:", 22},
    {"tc", " Tension Cut-off Stress:", 23},
    {"hu", " Hysteretic Unloading Factor:", 24},
    {"beta", " Decay Constant:", 25},
    {"damp", " Viscous Coefficient:", 26},
    {"shape", " Shape Factor:", 27},
    {"fail", " Failure Option:", 28},
    {"bvflag", " Bulk Viscosity Flag:", 29},
    {"kcon", " Stiffness Coefficient:", 37},
    {"lcid2", " Least Squares Fit Load Curve:", 38},
    {"bstart", " Starting Beta:", 39},
    {"tramp", " Ramp Time for Loading:", 40},
    {"nt", " Number of Terms:", 41},
    term("g1", " G1:", 53, 41, 1),
    term("g2", " G2:", 55, 41, 2),
    term("g3", " G3:", 57, 41, 3),
    term("g4", " G4:", 59, 41, 4),
    term("g5", " G5:", 61, 41, 5),
    term("g6", " G6:", 63, 41, 6),
    term("beta1", " Beta(1):", 54, 41, 1),
    term("beta2", " Beta(2):", 56, 41, 2),
    term("beta3", " Beta(3):", 58, 41, 3),
    term("beta4", " Beta(4):", 60, 41, 4),
    term("beta5", " Beta(5):", 62, 41, 5),
    term("beta6", " Beta(6):", 64, 41, 6),
};

// Three rows ask with the same load curve prompt, so the keyword alone tells whether the number
// goes to word 22, 23 or 29.
constexpr Lsdyopt bilkhu[] = {
    {"e", " Young's modulus:", 21},
    {"ld1", " load curve:", 22},
    {"ld2", " load curve:", 23},
    {"visc", " viscous coefficient:", 24},
    {"pcut", " pressure cutoff:", 25},
    {"vpcut", " variable pressure cutoff:", 26},
    {"tcut", " tension cutoff:", 27},
    {"vtcut", " variable tension cutoff:", 28},
    {"lcrate", " load curve:", 29},
    {"pcoef", " Poisson coefficient:", 30},
};

// Model 76: the shear terms raise word 46, the bulk terms word 50.
constexpr Lsdyopt viscoelastic[] = {
    {"k", " Constant Elastic Bulk Modulus:", 21},
    R::flag("pcf", 22, 1.0),
    {"ef", " Elastic Flag:", 23},
    term("g1", " G1 Maxwell Constant:", 29, 46, 1),
    term("g2", " G2 Maxwell Constant:", 31, 46, 2),
    term("g3", " G3 Maxwell Constant:", 33, 46, 3),
    term("g4", " G4 Maxwell Constant:", 35, 46, 4),
    term("g5", " G5 Maxwell Constant:", 37, 46, 5),
    term("g6", " G6 Maxwell Constant:", 39, 46, 6),
    term("beta1", " Beta-1 Decay Constant:", 30, 46, 1),
    term("beta2", " Beta-2 Decay Constant:", 32, 46, 2),
    term("beta3", " Beta-3 Decay Constant:", 34, 46, 3),
    term("beta4", " Beta-4 Decay Constant:", 36, 46, 4),
    term("beta5", " Beta-5 Decay Constant:", 38, 46, 5),
    term("beta6", " Beta-6 Decay Constant:", 40, 46, 6),
    {"lcid2", " Load Curve for Least Squares Fit:", 45},
    {"nt", " Number of Terms in Fit:", 46},
    {"bstart", " Starting Beta:", 47},
    {"tramp", " Ramp Time for Loading:", 48},
    {"lcidk", " Load Curve for Least Squares Fit:", 49},
    {"ntk", " Number of Terms in Fit:", 50},
    {"bstartk", " Starting Beta:", 51},
    {"trampk", " Ramp Time for Loading:", 52},
    term("k1", " K1 Maxwell Constant:", 53, 50, 1),
    term("k2", " K2 Maxwell Constant:", 55, 50, 2),
    term("k3", " K3 Maxwell Constant:", 57, 50, 3),
    term("k4", " K4 Maxwell Constant:", 59, 50, 4),
    term("k5", " K5 Maxwell Constant:", 61, 50, 5),
    term("k6", " K6 Maxwell Constant:", 63, 50, 6),
    term("betak1", " Beta-K1 Decay Constant:", 54, 50, 1),
    term("betak2", " Beta-K2 Decay Constant:", 56, 50, 2),
    term("betak3", " Beta-K3 Decay Constant:", 58, 50, 3),
    term("betak4", " Beta-K4 Decay Constant:", 60, 50, 4),
    term("betak5", " Beta-K5 Decay Constant:", 62, 50, 5),
    term("betak6", " Beta-K6 Decay Constant:", 64, 50, 6),
};

// Model 77: the hyperelastic coefficients share words 37 to 41 with the
// first five Ogden coefficients; the terms update word 24 ("nv").
constexpr Lsdyopt ogden[] = {
    {"pr", " Poisson's Ratio:", 21},
    {"n", " Order of Fit To Experimental Data:", 22},
    R::integer("formf", " Formulation Flag:", 23, -anyint, anyint, ""),
    {"nv", " Number of Terms in Fit:", 24},
    {"g", " Shear Modulus:", 25},
    {"sigf", " Limit stress for damping:", 26},
    {"sgl", " Specimen Guage Length:", 29},
    {"sw", " Specimen Width:", 30},
    {"st", " Specimen Thickness:", 31},
    {"lcid1", " Force Versus Actual Change Load Curve:", 32},
    {"data", " Type of Experimental Data:", 33},
    {"lcid2", " Bt Least Square Fit Load Curve:", 34},
    {"tramp", " Ramp Time for Loading:", 36},
    {"c10", " Hyperelastic Coefficient C10:", 37},
    {"c01", " Hyperelastic Coefficient C01:", 38},
    {"c11", " Hyperelastic Coefficient C11:", 39},
    {"c20", " Hyperelastic Coefficient C20:", 40},
    {"c02", " Hyperelastic Coefficient C02:", 41},
    {"mu1", " Ogden Coefficient Mu1:", 37},
    {"mu2", " Ogden Coefficient Mu2:", 38},
    {"mu3", " Ogden Coefficient Mu3:", 39},
    {"mu4", " Ogden Coefficient Mu4:", 40},
    {"mu5", " Ogden Coefficient Mu5:", 41},
    {"mu6", " Ogden Coefficient Mu6:", 42},
    {"mu7", " Ogden Coefficient Mu7:", 43},
    {"mu8", " Ogden Coefficient Mu8:", 44},
    {"alpha1", " Ogden Coefficient Alpha1:", 45},
    {"alpha2", " Ogden Coefficient Alpha2:", 46},
    {"alpha3", " Ogden Coefficient Alpha3:", 47},
    {"alpha4", " Ogden Coefficient Alpha4:", 48},
    {"alpha5", " Ogden Coefficient Alpha5:", 49},
    {"alpha6", " Ogden Coefficient Alpha6:", 50},
    {"alpha7", " Ogden Coefficient Alpha7:", 51},
    {"alpha8", " Ogden Coefficient Alpha8:", 52},
    term("g1", " G1 Maxwell Constant:", 53, 24, 1),
    term("g2", " G2 Maxwell Constant:", 55, 24, 2),
    term("g3", " G3 Maxwell Constant:", 57, 24, 3),
    term("g4", " G4 Maxwell Constant:", 59, 24, 4),
    term("g5", " G5 Maxwell Constant:", 61, 24, 5),
    term("g6", " G6 Maxwell Constant:", 63, 24, 6),
    term("beta1", " Beta-1 Decay Constant:", 54, 24, 1),
    term("beta2", " Beta-2 Decay Constant:", 56, 24, 2),
    term("beta3", " Beta-3 Decay Constant:", 58, 24, 3),
    term("beta4", " Beta-4 Decay Constant:", 60, 24, 4),
    term("beta5", " Beta-5 Decay Constant:", 62, 24, 5),
    term("beta6", " Beta-6 Decay Constant:", 64, 24, 6),
    {"bstart", " Initial value:", 65},
};

// The hook must fit the table: rows made by term need seriesterm or ogdenterm, and the "ck" row
// needs damping. Model 76 keeps two counts, in words 46 and 50, yet shares seriesterm with model
// 73, because the count word comes from the row. Models 72, 73 and 77 name no family and use the
// descriptor's default.
constexpr Lsdymodel models[] = {
    {.type = 69, .title = "Side Impact Dummy Damper, SID Damper", .opts = siddamper, .lists = Lsdylists::strict,
     .hook = damping, .family = &damperfamily},
    {.type = 70, .title = "Hydraulic/Gas Damper", .opts = gasdamper, .family = &lsdynextfamily},
    {.type = 71, .title = "Cable Model", .opts = cable, .atsemi = cableatsemi, .family = &lsdynextfamily},
    {.type = 72, .title = "Concrete Damage Model Release 3", .opts = concrete},
    {.type = 73, .title = "Low Density Viscoelastic Foam", .opts = viscofoam, .hook = seriesterm},
    {.type = 75, .title = "Bilkhu/Dubois Foam Model", .opts = bilkhu, .family = &lsdynextfamily},
    {.type = 76, .title = "General Viscoelastic", .opts = viscoelastic, .hook = seriesterm, .family = &lsdyownfamily},
    {.type = 77, .title = "Ogden Rubber", .opts = ogden, .hook = ogdenterm},
};

}  // namespace

// Returns a view of static data, so the caller owns nothing and the span stays valid for the whole
// run; its length follows the table.
std::span<const Lsdymodel> lsdymodels69() { return models; }

}  // namespace hx
