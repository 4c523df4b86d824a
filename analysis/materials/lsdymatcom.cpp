// The keywords every LS-DYNA material model shares: see lsdymat.h.
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "analysis/materials/lsdyeos.h"
#include "analysis/materials/lsdymat.h"
#include "analysis/materials/mattable.h"
#include "analysis/options/dynaopts.h"
#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

// Header integers and record reals are separate stores: seth writes the first, the setw forms the
// second. They act on matnums.curmatno, so the command must have read the material number before
// any keyword is handled.
void seth(Matint w, hxint v) { setmatint(matnums.curmatno, w, v); }
void setw(hxint k, double v) { setmatreal(matnums.curmatno, static_cast<Matreal>(k), v); }
void setw(Matreal w, double v) { setmatreal(matnums.curmatno, w, v); }
// Constant expression, so that the tables below can mix named record words with plain numbers.
constexpr hxint wn(Matreal w) { return static_cast<hxint>(w); }

// A real value keyword: the value goes into words first..last.
struct Realword {
  // At most eight characters, the length of a command word; hence "quadratu" for the longer
  // spelling.
  const char* word;
  const char* prompt;
  // An inclusive range: the one value read is copied into each word of it, and a single word has
  // first equal to last.
  hxint first, last;
  bool fails = false;  // a failure criterion: analysis::matfailflag is set after the prompt
  hxint elform = -1;   // >= 0: word 120 takes this value after the read
};

// Several rows write the same word, because its meaning depends on the element class: word 10 is a
// thickness, an area, a cable volume or a smoothing length. The value given last stands. "shth"
// with 0.1 puts 0.1 into words 10 to 13, and "shth2" with 0.2 after it changes word 11 alone; in
// the other order "shth" overwrites all four.
constexpr Realword realwords[] = {
    // General.
    {"rho", " density:", wn(Matreal::density), wn(Matreal::density)},
    {"hgq", " hourglass viscosity:", wn(Matreal::hgq), wn(Matreal::hgq)},
    {"bqq", " quadratic bulk viscosity:", wn(Matreal::bqq), wn(Matreal::bqq)},
    {"bql", " linear bulk viscosity:", wn(Matreal::bql), wn(Matreal::bql)},
    // Section and integration.
    {"quad", " quadrature rule:", 16, 16},
    {"quadratu", " quadrature rule:", 16, 16},
    {"shear", " shear factor:", 17, 17},
    {"sthi", " beam thickness in s-direction:", 10, 11},
    {"shth", " shell thickness:", 10, 13},
    {"sthi1", " thickness:", 10, 10},
    {"shth1", " thickness:", 10, 10},
    {"sthi2", " thickness:", 11, 11},
    {"shth2", " thickness:", 11, 11},
    {"tthi", " thickness:", 12, 13},
    {"tthi1", " thickness:", 12, 12},
    {"shth3", " thickness:", 12, 12},
    {"tthi2", " thickness:", 13, 13},
    {"shth4", " thickness:", 13, 13},
    {"sloc", " reference in s-direction:", 14, 14},
    {"shloc", " reference in s-direction:", 14, 14},
    {"tloc", " reference in t-direction:", 15, 15},
    {"marea", " Non-structural mass per unit area:", 186, 186},
    {"thic", " thickness:", 10, 13},
    {"thick", " thickness:", 10, 13},
    {"propt", " print out option:", 19, 19},
    {"bmcross", " beam cross section:", 19, 19},
    // Smoothing, ALE and SPH.
    {"afac", " Simple Average Smoothing Factor:", 190, 190},
    {"bfac", " Volume Weighting Smoothing Factor:", 191, 191},
    {"cfac", " Isoparametric Smoothing Factor:", 192, 192},
    {"dfac", " Equipotential Smoothing Factor:", 193, 193},
    {"efac", " Equilibrium Smoothing Factor:", 189, 189},
    {"sts", " Start Time for Smoothing:", 194, 194},
    {"ets", " End Time for Smoothing:", 195, 195},
    {"aaf", " ALE Advection Factor:", 170, 170},
    {"cslh", " Smoothing length constant:", 10, 10},
    {"hmin", " Minimum smoothing length factor:", 11, 11},
    {"hmax", " Maximum smoothing length factor:", 12, 12},
    {"sphini", " Initial smoothing length:", 13, 13},
    {"sphdeath", " Stopping time for SPH:", 14, 14},
    {"sphstart", " Starting time for SPH:", 15, 15},
    {"hxcslh", " Smoothing length constant in X:", 196, 196, false, 1},
    {"hycslh", " Smoothing length constant in Y:", 197, 197, false, 1},
    {"hzcslh", " Smoothing length constant in Z:", 198, 198, false, 1},
    {"hxini", " Initial smoothing length in X:", 199, 199, false, 1},
    {"hyini", " Initial smoothing length in Y:", 200, 200, false, 1},
    {"hzini", " Initial smoothing length in Z:", 201, 201, false, 1},
    // Beams, cables and discrete elements.
    {"carea", " Cross-sectional area:", 10, 10},
    {"iss", " Area moment of inertia about s-axis:", 11, 11},
    {"itt", " Area moment of inertia about t-axis:", 12, 12},
    {"irr", " Polar moment of inertia about r-axis:", 13, 13},
    {"sarea", " Shear area:", 14, 14},
    {"vold", " Cable Volume:", 10, 10},
    {"lump", " Lumped (Geometric) Inertia:", 11, 11},
    {"cabarea", " Cable Area:", 13, 13},
    {"caboff", " Cable Offset:", 14, 14},
    // Failure.
    {"excl", " Exclusion number:", wn(Matreal::excl), wn(Matreal::excl), true},
    {"pfail", " Failure pressure:", 172, 172, true},
    {"sigp1", " Failure principal stress:", 173, 173, true},
    {"sigvm", " Failure equivalent stress:", 174, 174, true},
    {"epsp1", " Failure principal strain:", 175, 175, true},
    {"epssh", " Failure shear strain:", 176, 176, true},
    {"sigth", " Threshold stress:", 177, 177, true},
    {"impulse", " Failure stress impulse:", wn(Matreal::impulse), wn(Matreal::impulse)},
};

// Word 170 holds the ALE advection factor ("aaf") or the cable's rotation
// release about y ("cabry"): of the two, the one given second in a
// definition is refused, so that neither silently replaces the other.
struct Word170 {
  bool aaf = false;
  bool cabry = false;
};
// Lives across the calls of one definition, as each call handles a single keyword. lsdymatcomstart
// clears it, so the rule does not look at what an earlier definition of the same material left in
// word 170.
Word170 word170;

// True when the word may store into word 170 (after the error otherwise).
bool word170free(const char* w) {
  const bool aaf = wordis(w, "aaf");
  if (!aaf && !wordis(w, "cabry")) return true;
  // Looks at the other keyword's flag, so repeating the same one is allowed. After "aaf", a
  // "cabry" finds word170.aaf set and is refused, while a second "aaf" passes and replaces the
  // value.
  if (aaf ? word170.cabry : word170.aaf) {
    inputerrtext(" error - keyword " + std::string(w, 8) + " not a recognized material option");
    return false;
  }
  (aaf ? word170.aaf : word170.cabry) = true;
  return true;
}

// The cable releases about x and y ("cabrx", "cabry", words 169 and 170)
// are refused for the models that keep their list length in word 169.
bool releasefree(const char* w) {
  if (!wordin(w, {"cabrx", "cabry"})) return true;
  // The "lsdymats" command stores the type before it runs the model's reader, so the test sees the
  // new type. Under "lsdyeos" it is the type the material already had, or 0 if it has none, which
  // is not in the list.
  const hxint t = matint(matnums.curmatno, Matint::model);
  // A model whose descriptor keeps a list length in word 169 has to be named here, or "cabrx"
  // would replace that length with 1.
  for (hxint listed : {4, 1004, 5, 10, 14, 16, 24})
    if (t == listed) {
      inputerrtext(" error - keyword " + std::string(w, 8) + " not a recognized material option");
      return false;
    }
  return true;
}

void realword(const Realword& r) {
  double v = 0.0;
  const bool ok = readrealval(r.prompt, v);
  // Comes before the test of the read, so a failure keyword raises the flag even when no value
  // follows. It then stays up for the run, until lsdymatreset.
  if (r.fails) analysis::matfailflag = 1;
  // A failed read leaves the record as it was, including the formulation word.
  if (!ok) return;
  for (hxint k = r.first; k <= r.last; ++k) setw(k, v);
  if (r.elform >= 0) setw(Matreal::elform, static_cast<double>(r.elform));
}

// The element formulation words of one class and their codes; any other
// word stores the class's default code and is an error.
struct Formcode {
  const char* word;
  hxint code;
};
// One class of elements: the keyword that asks for its formulation and the words it accepts. The
// four classes store into the same word, so the last one given stands; neither the element class
// in the header is set here nor compared with it.
struct Formulation {
  const char* keyword;
  const char* prompt;
  const char* name;  // in the error message
  // Stored for an unknown word: 1 for bricks, the code of "csb", and 0 for the other classes.
  hxint fallback;
  const Formcode* codes;
  // The pointer does not carry the length of its table, so the count travels with it.
  std::size_t ncodes;
};
// Here 0 is a real choice, "cflf". That is why a material without a formulation holds noelform and
// not 0.
constexpr Formcode brickforms[] = {
    {"cflf", 0},  {"csb", 1},   {"i8b", 2},    {"i14b", 3},  {"aleb", 5},  {"e1b", 6},  {"ea1b", 7},
    {"apb", 8},   {"crfm", 9},  {"alemm", 11}, {"1wvoid", 12}, {"apb8", 14}, {"ess8", 18},
    {"ce4p", 19}, {"ce4o", 20}, {"ens", 31},   {"ens8", 32}, {"mff", 41},  {"sle", 99}};
constexpr Formcode beamforms[] = {{"hl", 1},   {"bs", 2},   {"truss", 3}, {"bsi", 4},
                                  {"bst", 5},  {"dis1", 6}, {"spw", 9}};
// Two words may share a code, as "ew" and "blev" do with 8; a word must occur once, since the
// search stops at the first match.
constexpr Formcode shellforms[] = {
    {"hl", 1},    {"bt", 2},    {"bciz", 3},  {"c0", 4},    {"membrane", 5}, {"srhl", 6},
    {"srcr", 7},  {"ew", 8},    {"blev", 8},  {"fibt", 9},  {"bwc", 10},     {"chl", 11},
    {"psts", 12}, {"pstn", 13}, {"assa", 14}, {"assv", 15}, {"fast", 16},    {"fidk", 18},
    {"fc0", 20},  {"fc05", 21}, {"lsp3", 22}, {"btth", 25}, {"fcth", 26},    {"ens", 31},
    {"ens8", 32}, {"mfsf", 43}, {"mfas", 44}, {"sle", 99}};
constexpr Formcode tshellforms[] = {{"spp", 1}, {"r22", 2}, {"s22", 3}};
constexpr Formulation formulations[] = {
    {"elfob", " brick formulation:", "brick", 1, brickforms, std::size(brickforms)},
    {"elfom", " beam formulation:", "beam", 0, beamforms, std::size(beamforms)},
    {"elfor", " shell formulation:", "shell", 0, shellforms, std::size(shellforms)},
    {"elfot", " thick shell formulation:", "thick shell", 0, tshellforms, std::size(tshellforms)},
};

void formulation(const Formulation& f) {
  // Exactly eight characters with no room for a terminating null, so the message below builds its
  // string with an explicit length.
  char w[8];
  Status st = Status::ok;
  st = readword(f.prompt, w);
  if (st != Status::ok) return;
  for (std::size_t k = 0; k < f.ncodes; ++k)
    if (wordis(w, f.codes[k].word)) return setw(Matreal::elform, static_cast<double>(f.codes[k].code));
  // The default is stored before the error is reported, so an illegal word also replaces a
  // formulation given earlier.
  setw(Matreal::elform, static_cast<double>(f.fallback));
  inputerrtext(std::string(" error - illegal ") + f.name + " element formulation " + std::string(w, 8));
}

// An integer value; false at the end of input.
bool readint(const char* prompt, hxint& v) { return readintval(prompt, v); }

// The construction stages: sets the staged-construction count to -1 while it is 0.
void stagesasked() {
  Dynactl& d = dynactlset();
  // Only 0 is replaced, so a count already set survives: 0 becomes -1, while 5 stays 5 and a
  // second request leaves -1 alone.
  if (d.stagecount == 0) d.stagecount = -1;
}

// A construction-stage record of kind 67, 68 or 69 appended to the
// nodal-condition records once all its prompts were answered.
void stagerecord(hxint kind) {
  // Zeroed first, so words that a kind does not use go out as 0.
  hxint rec[10] = {};
  rec[0] = matnums.curmatno;
  rec[Ncw::kind] = kind;
  // Reals travel in the integer record as their bit pattern, not as a converted number: 1.0 is
  // stored as 4607182418800017408. Whoever reads the record must cast the bits back, and must know
  // from the kind which words are reals.
  auto real = [](double v) { return std::bit_cast<hxint>(v); };
  double r1 = 0.0, r2 = 0.0;
  hxint i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0;
  if (kind == 67) {
    // The prompts run in this order and stop at the first failure. The return then comes before
    // anything is appended, so no half-filled record or raised count is left behind.
    if (!readrealval(" stress reduction starting time:", r1) ||
        !readrealval(" element deletion time:", r2) || !readint(" ending construction stage:", i1))
      return;
    rec[1] = real(r1);
    rec[2] = real(r2);
    rec[3] = i1;
  } else if (kind == 68) {
    if (!readint(" direction (1, 2, 3):", i1) || !readint(" load curve number:", i2) ||
        !readrealval(" acceleration:", r1) || !readint(" dynamic relaxation load curve number:", i3) ||
        !readint(" starting construction stage:", i4) || !readint(" ending construction stage:", i5))
      return;
    rec[1] = i1;
    rec[2] = i2;
    rec[3] = real(r1);
    rec[4] = i3;
    rec[5] = i4;
    // The values skip index 6: the fifth goes to 5 and the sixth to 7.
    rec[7] = i5;
  } else {
    if (!readint(" load curve number:", i1) || !readint(" starting construction stage:", i2) ||
        !readint(" ending construction stage:", i3))
      return;
    rec[1] = i1;
    rec[2] = i2;
    rec[3] = i3;
  }
  scrncput(rec);
  // The count must go up by one with each record put, so the two calls belong together.
  meshadd(&Meshcounts::nnodecond, 1);
  stagesasked();
}

// Returns true once the keyword is known, even if its value could not be read or was refused.
// Otherwise lsdymatcom would go on and report a known keyword as unrecognized.
bool intwords(const char* w) {
  hxint v = 0;
  if (wordis(w, "hgqt")) {
    if (readint(" hourglass viscosity type:", v)) seth(Matint::hgtype, v);
  } else if (wordis(w, "bqt")) {
    if (readint(" bulk viscosity type:", v)) seth(Matint::bulktype, v);
  } else if (wordis(w, "tsti")) {
    if (readint(" # through shell integrations:", v)) setw(18, static_cast<double>(v));
  } else if (wordis(w, "userrl")) {
    if (!readint(" integration rule or cross section number:", v)) return true;
    // The number is stored negative whichever sign was typed, so 5 and -5 both give -5. Zero has
    // no negative form to mark it and is refused, leaving the word unchanged.
    if (v == 0) inputerrtext(" error - illegal integration rule or cross section number");
    else setw(Matreal::quad, static_cast<double>(v > 0 ? -v : v));
  } else if (wordis(w, "stcs")) {
    if (!readint(" Beam Cross Section number:", v)) return true;
    // Shares its word with "userrl" and stores the same negative form, but takes positive numbers
    // only: 3 becomes -3, and -3 is an error.
    if (v <= 0) inputerrtext(" error - illegal beam cross section number");
    else setw(Matreal::quad, static_cast<double>(-v));
  } else if (wordis(w, "migl")) {
    if (!readint(" material initialization for gravity loading:", v)) return true;
    if (v != 0 && v != 1) inputerrtext(" error - illegal material initialization for gravity loading flag");
    else setw(Matreal::migl, static_cast<double>(v));
  } else if (wordis(w, "aet")) {
    if (!readint(" ambient element type:", v)) return true;
    if (v < 1 || v > 4) inputerrtext(" error - illegal ambient element type");
    else setw(Matreal::aet, static_cast<double>(v));
  } else if (wordis(w, "idof")) {
    if (!readint(" Thickness field continuity (1 or 2):", v)) return true;
    // Unlike the checks above, an illegal value is not an error here: a 3 brings the warning and
    // stores 0, replacing any earlier value.
    if (v != 1 && v != 2) {
      putmsgtext(" warning - illegal thickness field continuity factor using default");
      v = 0;
    }
    setw(187, static_cast<double>(v));
  } else if (wordis(w, "setyp")) {
    if (!readint(" Thickness field continuity (1 or 2):", v)) return true;
    if (v < 1 || v > 3) {
      putmsgtext(" warning - illegal element type factor using default");
      v = 0;
    }
    setw(188, static_cast<double>(v));
  } else if (wordis(w, "cablcid")) {
    double r = 0.0;
    // The nearest whole number, halves away from zero.
    if (readrealval(" Local Coordinate ID:", r)) setw(12, std::round(r));
  } else {
    return false;
  }
  return true;
}

// Keywords that are complete in themselves and prompt for nothing. The class words change the
// header and leave the section data in the record as it is.
bool classwords(const char* w) {
  if (wordin(w, {"tshe", "tshell"})) seth(Matint::elclass, matclass::tshell);
  else if (wordis(w, "brick")) seth(Matint::elclass, matclass::brick);
  else if (wordin(w, {"beam", "beams"})) seth(Matint::elclass, matclass::beam);
  else if (wordin(w, {"shel", "shell", "shells"})) seth(Matint::elclass, matclass::shell);
  else if (wordis(w, "sph")) {
    seth(Matint::elclass, matclass::sph);
    // Order matters: "hxcslh" and its relatives set the formulation to 1 and "sphuser" sets it to
    // 2, so "sph" given after them puts it back to 0.
    setw(Matreal::elform, 0.0);
  } else if (wordis(w, "sphuser")) setw(Matreal::elform, 2.0);
  else if (wordis(w, "cabrx")) setw(169, 1.0);
  else if (wordis(w, "cabry")) setw(170, 1.0);
  else if (wordis(w, "cabrz")) setw(171, 1.0);
  else return false;
  return true;
}

}  // namespace

// Has to run before each definition's first keyword; the command does this in readerstart, for
// equations of state and thermal materials too.
void lsdymatcomstart() { word170 = Word170{}; }

void lsdymatcom(hxint& status) { lsdymatcom(status, mattitleline, mattitlemax); }

// Handles the one word in matcmdword, trying the groups in turn until one claims it. Only the
// title depends on the arguments: a density given under "lsdyeos" still goes into the material's
// own record. An error leaves status at 0, so it does not tell the caller that the keyword failed.
void lsdymatcom(hxint& status, char* (*titleline)(hxint mat), hxint titlemax) {
  status = 0;
  const char* w = matcmdword;
  if (wordis(w, ";")) {
    status = 1;
    return;
  }
  // Reports the use of word 171 before classwords stores 1 there. If a type 8 or 9 equation of
  // state was already noted for this material, its mark 2 joined with this 1 makes 3 and the
  // warning appears; a repeated "cabrz" then finds 3 already there and stays silent.
  if (wordis(w, "cabrz")) lsdysharedword(matnums.curmatno, Sharedword::cabrz, false);
  // The order of the tests matters: a "cabry" refused for its model type does not reach
  // word170free, so it leaves no mark and "aaf" remains possible.
  if (!releasefree(w) || !word170free(w)) return;
  for (const Realword& r : realwords)
    if (wordis(w, r.word)) return realword(r);
  if (wordin(w, {"head", "heading", "titl"})) {
    char t[80];
    // The title is read before its line is looked up, so it is taken from the input even when the
    // material number has no line in the table. The table line must hold 80 characters, as the
    // copy has a fixed length and adds no null.
    restofline(t, 1, 80);
    if (char* line = titleline(matnums.curmatno); line != nullptr) std::memcpy(line, t, 80);
    else putmsgtext(" warning - ignored material header past " + fmti(titlemax, 8));
    return;
  }
  if (classwords(w) || intwords(w)) return;
  for (const Formulation& f : formulations)
    if (wordis(w, f.keyword)) return formulation(f);
  if (wordis(w, "cstage")) {
    // Asked for before the prompts, so the request stands even if no stage number follows, in
    // contrast to stagerecord, which makes it last.
    stagesasked();
    double a = 0.0, b = 0.0;
    if (!readrealval(" Construction stage to add part:", a)) return;
    // Stored before the second prompt: if that one fails, the adding stage is kept and the
    // removing stage stays as it was. "addte" treats its curve and scale the same way.
    setw(Matreal::cstageadd, a);
    if (readrealval(" Construction stage to remove part:", b)) setw(Matreal::cstagerem, b);
    return;
  }
  if (wordis(w, "addte")) {
    double a = 0.0, b = 0.0;
    if (!readrealval(" Thermal expansion load curve:", a)) return;
    setw(Matreal::addtelc, a);
    if (readrealval(" Thermal expansion scale:", b)) setw(Matreal::addtescale, b);
    return;
  }
  if (wordis(w, "stagremo")) return stagerecord(67);
  if (wordis(w, "staggrav")) return stagerecord(68);
  if (wordis(w, "stagstif")) return stagerecord(69);
  // Accepted without effect; without this test both would end in the error below.
  if (wordis(w, "c") || wordis(w, "")) return;
  inputerrtext(" error - keyword " + std::string(w, 8) + " not a recognized material option");
}

}  // namespace hx
