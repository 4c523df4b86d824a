// The LS-DYNA models 29 to 134: every keyword row against the record format,
// the records the end-to-end case leaves, the entry forms, the refusals and
// the angle-list position kept by a definition that appends no list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "analysis/materials/lsdyreader.h"
#include "analysis/materials/matcmds.h"
#include "analysis/materials/mattable.h"
#include "analysis/options/dynaopts.h"
#include "core/matrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "tests/analysis/lsdysession.h"
#include "tests/support/matrun.h"
#include "tests/support/session.h"

namespace lsdymodels_test {

using namespace hx;
using lsdysession::h;
using lsdysession::line;
using lsdysession::padded;
using lsdysession::w;


// Both run() and session() start from fresh mattitles and a dynareset(), because this state
// belongs to the process and not to a run: titles or options left by one test would otherwise show
// up in the next. The text is written as case.hx and run without a window, and the exit status is
// returned. The callers expect 1, since each end-to-end command file stops on a command that is
// refused; the materials defined before that point stay readable through w, h and line.
int run(const std::string& text) {
  analysis::mattitles = Mattitles{};
  dynareset();
  hxtest::Hxrun r;
  r.put("case.hx", text);
  return r.run({"-nogui", "i=case.hx"});
}
// The command file of an end-to-end case; empty when it is not found.
std::string casefile(const std::string& name) {
  // Callers assert that the text is not empty before they run it. Otherwise a wrong source
  // directory would show up as a long row of wrong material words and not as a command file that
  // could not be read.
  return hxtest::readfile(hxtest::sourcedir() + "/tests/cases/" + name + "/case.hx");
}
using Out = hxtest::Matresult;
// The commands after "lsdyna keyword", to the end of the file.
Out session(const std::string& commands) {
  // The commands follow "lsdyna keyword" and have to bring their own "end" if the run is to finish
  // normally. One test leaves it out on purpose, to see what a definition keeps when the input
  // stops in the middle of it. The result carries the exit status and the printed text; the
  // material words are read from the work arrays afterwards, so they must be checked before the
  // next session() call.
  analysis::mattitles = Mattitles{};
  dynareset();
  return hxtest::matrun("lsdyna keyword", commands, false);
}

// Word k of material m holds v.
struct Word {
  // The numbers are compared exactly, without a tolerance, so v has to be written with the same
  // decimal text value as the command file gives. A whole number such as 0 or 400 may stand for v,
  // because a constant that a double holds exactly is allowed in a braced list.
  hxint m, k;
  double v;
};
// N is deduced from the array, so a table can grow without a count to maintain. The checks are
// EXPECT and not ASSERT: one wrong word does not hide the others, and the message names the
// material and word, which the line number alone would not give.
template <std::size_t N>
void expectwords(const Word (&words)[N]) {
  for (const Word& x : words) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
}

// A case's commands, run alone: a message ends the run with it (null: the
// run goes on), and word k of material 1 holds v afterwards.
struct Case {
  // One Case looks at one word only. To check two effects of the same commands, the tables repeat
  // the commands with another k, as the "noax" cases do for words 169 and 30. The material checked
  // is number 1, so a case about another material needs a test of its own.
  const char* commands;
  const char* message;
  hxint k;
  double v;
};
// Each case gets its own session(), so a refusal in one of them cannot stop the ones after it and
// no case depends on the order of the table.
template <std::size_t N>
void expectcases(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    // The appended "end" closes an accepted definition, and it also serves the cases that stop too
    // early. In "lsdymats 1 90 fsp 1" the reader wants a second number, finds "end" in its place
    // and answers " error - expecting a floating point number".
    const Out o = session(std::string(c.commands) + "\nend");
    EXPECT_EQ(o.status, c.message == nullptr ? 0 : 1) << c.commands << "\n" << o.out;
    if (c.message != nullptr) {
      EXPECT_NE(o.out.find(c.message), std::string::npos) << c.commands << "\n" << o.out;
    }
    // The word is checked after a refusal as well as after success. This pins what a refused
    // command leaves behind: in "lsdymats 1 61 form 1 form 2 ;" the second value is refused and
    // word 53 must still hold 1.
    EXPECT_EQ(w(1, c.k), c.v) << c.commands;
  }
}

// A row as the format gives it: R a value, I an integer within lo..hi
// (" error - invalid option" otherwise where msg), F a switch storing lo,
// H a keyword of the model's own code, A the angle list, L a list of at most
// lo values from the word (its count into word hi where hi > 0), C a
// load-curve number that must be positive, T a series term: its value into
// the word, the number-of-terms word lo raised to its index hi.
struct Row {
  // The key and prompt are borrowed pointers, so they must point to literals or to text held by
  // kept(). A key with a slash names two spellings of one keyword: "gab/gba" is entered as "gab"
  // in the storing test and as "gba" in a separate case, and both reach word 37. A form 'S' also
  // occurs, a real value that in addition sets word 59 to 1.0.
  const char* key;
  const char* prompt;
  hxint w;
  char form = 'R';
  // What lo and hi mean depends on the form. In {"cds", ..., 29, 'L', 16, 25} at most 16 values go
  // into the words from 29 and their count into word 25. In a series row such as "g3" of model 73
  // they are 41 and 3: the word of the number of terms, and the index of this term.
  double lo = 0.0, hi = 0.0;
};
// A bound that stands for "no range" in the integer rows. The tests compare with it by ==, so an
// unranged row must use this very constant for hi; any other large number would be taken for a
// real limit, and the storing test would then enter that limit as the value.
constexpr double any = 1.0e300;
// The two switches are separate because the prompt and the own word do not go together in every
// model. The expected ownword is next or own, while the prompt depends on next alone: models 76,
// 103, 126 and 134 prompt with " parameter or ; :" and still have a word of their own. Since own
// comes last with a default, the other entries can leave it out.
struct Model {
  hxint type;
  const char* name;
  bool next;  // " next option or ; :" into a word of its own
  std::vector<Row> rows;
  bool own = false;  // " parameter or ; :" into a word of its own
};

// The order of these fourteen rows matters to the callers, not just to the comparison. The first
// twelve are the points and vectors, then come "mangle" and the angle list, so resize(12) drops
// exactly the last two and pop_back() only the list. The keywords xp, ax and vx share word 53, and
// likewise for the other two coordinates, so the last one entered wins: "xp 1 ax 2" leaves 2.
std::vector<Row> axes() {
  return {{"xp", " xp:", 53},         {"yp", " yp:", 54}, {"zp", " zp:", 55}, {"ax", " ax:", 53},
          {"ay", " ay:", 54},         {"az", " az:", 55}, {"vx", " vx:", 53}, {"vy", " vy:", 54},
          {"vz", " vz:", 55},         {"dx", " dx:", 61}, {"dy", " dy:", 62}, {"dz", " dz:", 63},
          {"mangle", " mangle:", 185}, {"beta", "material angle", 0, 'A'}};
}
// The model's own rows come first and the axes after them, as the reader's table is compared index
// by index. The parameter is a copy, so appending to it leaves the caller's rows alone.
std::vector<Row> withaxes(std::vector<Row> rows) {
  for (const Row& r : axes()) rows.push_back(r);
  return rows;
}

// Used for both 41 and 50. The words do not simply count up: "ithermal" goes to word 30, with word
// 29 passed over. The names p1 to p3 share words 61 to 63 with dx to dz of the axes added at the
// end. Hook rows carry word 0, since their own code decides where the values go and the row test
// compares only their key and kind.
std::vector<Row> userrows() {
  std::vector<Row> rows = {{"nhv", " nhv:", 21},        {"iortho", "", 22, 'F', 1.0},
                           {"ibulk", " ibulk:", 23},    {"ig", " ig:", 24},
                           {"ivect", "", 25, 'F', 1.0}, {"ifail", "", 26, 'F', 1.0},
                           {"ihyper", " Deformation gradient flag:", 27}, {"ieos", "", 28, 'F', 1.0},
                           {"ithermal", "", 30, 'F', 1.0}};
  static const char* cards[] = {"card1", "card2", "card3", "card4", "card5",
                                "card6", "card7", "card8", "card9", "card10"};
  for (const char* c : cards) rows.push_back({c, "", 0, 'H'});
  // This "beta" is a hook and stands before the axes rows. The first match wins, so the order is
  // part of what is checked, and the general angle list of axes() must not appear a second time.
  for (const Row& r : std::vector<Row>{{"aopt", "", 0, 'H'},
                                       {"mopt", " material axes change flag:", 46, 'I', 0, 2},
                                       {"p1", " p1:", 61},
                                       {"p2", " p2:", 62},
                                       {"p3", " p3:", 63},
                                       {"beta", "", 0, 'H'}})
    rows.push_back(r);
  std::vector<Row> a = axes();
  a.pop_back();  // "beta" places its angles after the card block
  for (const Row& r : a) rows.push_back(r);
  return rows;
}
// The keys are in the order of the reader's table and not in numerical order: c13 and c14 come
// before c9, and c15 and c16 before c11. Sorting them would break the index by index comparison,
// even though each key would still have the right word.
std::vector<Row> temprate() {
  return {{"e", " Young's modulus:", 21},   {"pr", " Poisson's ratio:", 22}, {"t", " initial temperature:", 23},
          {"hc", " heat generation coef:", 24}, {"c1", " Value of C1:", 29}, {"c2", " Value of C2:", 30},
          {"c3", " Value of C3:", 31},      {"c4", " Value of C4:", 32},     {"c5", " Value of C5:", 37},
          {"c6", " Value of C6:", 38},      {"c7", " Value of C7:", 39},     {"c8", " Value of C8:", 40},
          {"c13", " Value of C13:", 41},    {"c14", " Value of C14:", 42},   {"c9", " Value of C9:", 45},
          {"c10", " Value of C10:", 46},    {"c15", " Value of C15:", 47},   {"c16", " Value of C16:", 48},
          {"c11", " Value of C11:", 49},    {"c12", " Value of C12:", 50},   {"c17", " Value of C17:", 51},
          {"c18", " Value of C18:", 52},    {"al1", " Value of Alpha1:", 53}, {"al2", " Value of Alpha2:", 54},
          {"al4", " Value of Alpha4:", 55}, {"al5", " Value of Alpha5:", 56}, {"al6", " Value of Alpha6:", 57},
          {"kap", " Value of Kappa:", 58}};
}
// Model 52 takes the whole table of model 51 and adds three rows at its end. The difference is
// visible to the user: "exp 2" is refused in a model 51 definition as a keyword it does not
// recognize, while "c9" works in model 52 through the shared part.
std::vector<Row> sandia() {
  std::vector<Row> rows = temprate();
  for (const Row& r : std::vector<Row>{{"exp", " exponent in damage evolution:", 59},
                                       {"por", " porosity:", 60},
                                       {"efs", " failure strain for erosion:", 28}})
    rows.push_back(r);
  return rows;
}
// One table serves models 54 and 55, which differ here only in number and title. Its "aopt" is a
// hook and not a ranged integer row, so its limit is not covered by the table test; a separate
// case checks that "aopt 4" is refused and leaves word 45 at 0.
std::vector<Row> damage() {
  return withaxes({{"ex", " Young's modulus, Ex:", 21}, {"ey", " Young's modulus, Ey:", 22},
                   {"ez", " Young's modulus, Ez:", 23}, {"bt", " Weighting factor:", 24},
                   {"ycfac", " Compression Strength:", 25}, {"dfailm", " maximum matrix strain:", 26},
                   {"dfails", " maximum matrix shear strain:", 27}, {"efs", " effective failure strain:", 28},
                   {"vba", " Poisson's ratio, nu-ba:", 29}, {"vca", " Poisson's ratio, nu-ca:", 30},
                   {"vcb", " Poisson's ratio, nu-cb:", 31}, {"gab/gba", " Shear modulus, Gab:", 37},
                   {"gbc/gcb", " Shear modulus, Gbc:", 38}, {"gca", " Shear modulus, Gca:", 39},
                   {"tfail", " tfail:", 48}, {"ns", " shear stress parameter:", 49},
                   {"soft", " reduction factor:", 50}, {"frbt", " fiber tensile strength:", 51},
                   {"dfailt", " Failure Strain:", 56}, {"dfailc", " Failure Strain:", 57},
                   {"xc", " compressive strength:", 64}, {"xt", " long. tensile strength:", 65},
                   {"yc", " trans. tensile strength:", 66}, {"yt", " trans. compressive strength:", 67},
                   {"sc", " shear strength:", 68}, {"aopt", "", 0, 'H'}});
}
// S: a value that marks the shell form (word 59 := 1.0 after it).
std::vector<Row> composite() {
  // Word 59 tells which of the two element forms the values describe, and the last keyword entered
  // decides. The rows of form 'S' and "shll" make it 1, "solid" makes it 2, and so do hooks such
  // as "xt": "xt 1" alone leaves 2, while "xt 1 xcs 2" ends on 1. Even "mopt 3", which is refused,
  // leaves the 2 behind.
  std::vector<Row> rows = {
      {"ea", " Ea:", 21}, {"eb", " Eb:", 22}, {"ec", " Ec:", 23}, {"kf", " bulk modulus:", 24},
      {"sr", " reduction factor:", 25, 'S'}, {"sf", " softening reduction factor:", 26, 'S'},
      {"vba", " Poisson's ratio, nu-ba:", 29}, {"vca", " Poisson's ratio, nu-ca:", 30},
      {"vcb", " Poisson's ratio, nu-cb:", 31}, {"sba", "", 0, 'H'}, {"sca", "", 0, 'H'}, {"scb", "", 0, 'H'},
      {"gab/gba", " Shear modulus, Gab:", 37}, {"gbc/gcb", " Shear modulus, Gbc:", 38},
      {"gca", " Shear modulus, Gca:", 39}, {"xc", "", 0, 'H'}, {"yc", "", 0, 'H'}, {"zc", "", 0, 'H'},
      {"mopt", "", 0, 'H'}, {"tsize", " time step size:", 48, 'S'}, {"alp", " shear stress parameter:", 49, 'S'},
      {"soft", " softening reduction factor:", 50, 'S'}, {"fbrt", " softening of strength:", 51, 'S'},
      {"xt", "", 0, 'H'}, {"yt", "", 0, 'H'}, {"zt", "", 0, 'H'},
      {"xcs", " Long. compressive strength:", 64, 'S'}, {"xts", " Long. tensile strength:", 65, 'S'},
      {"ycs", " Trans. compressive strength:", 66, 'S'}, {"yts", " Trans. tensile strength:", 67, 'S'},
      {"sc", " shear strength:", 68, 'S'}, {"shll", "", 59, 'F', 1.0}, {"solid", "", 59, 'F', 2.0},
      {"aopt", " material axes option:", 45, 'I', 0, 4}};
  std::vector<Row> a = axes();
  a.resize(12);  // no "mangle": "beta" is the single angle, "betal" the list
  for (const Row& r : a) rows.push_back(r);
  // The order and the meaning of these names differ from the common axes. Here "beta" is one real
  // value in word 185, the word that "mangle" has elsewhere, and the list of angles is entered as
  // "betal", which comes first.
  for (const Row& r : std::vector<Row>{{"p1", " p1:", 61},
                                       {"p2", " p2:", 62},
                                       {"p3", " p3:", 63},
                                       {"betal", "material angle", 0, 'A'},
                                       {"beta", " mangle:", 185}})
    rows.push_back(r);
  return rows;
}

// Six stiffnesses in words 21 to 26, then six viscosities in 29 to 34, with words 27 and 28 left
// out. Model 66 uses the table as it is and model 68 starts with it, so a change here has to be
// right for both.
std::vector<Row> linearbeam() {
  return {{"tsr", " stiffness:", 21}, {"tss", " stiffness:", 22}, {"tst", " stiffness:", 23},
          {"rsr", " stiffness:", 24}, {"rss", " stiffness:", 25}, {"rst", " stiffness:", 26},
          {"tvr", " viscosity:", 29}, {"tvs", " viscosity:", 30}, {"tvt", " viscosity:", 31},
          {"rvr", " viscosity:", 32}, {"rvs", " viscosity:", 33}, {"rvt", " viscosity:", 34}};
}
// The twelve shared rows stay in front, followed by the load curves in 37 to 42 and the failure
// values in 45 to 50 and 53 to 58. Several rows have the same prompt, so it is the key and the
// word that tell them apart: "ts 4" must reach word 57.
std::vector<Row> plasticbeam() {
  std::vector<Row> rows = linearbeam();
  for (const Row& r : std::vector<Row>{
           {"ldyr", " load curve:", 37},     {"ldys", " load curve:", 38},     {"ldyt", " load curve:", 39},
           {"ldmr", " load curve:", 40},     {"ldms", " load curve:", 41},     {"ldmt", " load curve:", 42},
           {"fr", "  Fr-Fail:", 45},         {"fs", "  Fs-Fail:", 46},         {"ft", "  Ft-Fail:", 47},
           {"mr", "  Mr-Fail:", 48},         {"ms", "  Ms-Fail:", 49},         {"mt", "  Mt-Fail:", 50},
           {"ur", "  Ur-Fail:", 53},         {"us", "  Us-Fail:", 54},         {"ut", "  Ut-Fail:", 55},
           {"tr", "  THETAr-Fail:", 56},     {"ts", "  THETAr-Fail:", 57},     {"tt", "  THETAr-Fail:", 58}})
    rows.push_back(r);
  return rows;
}

// The orthotropic viscoelastic model: the axes without "mangle" or the
// angle list; its "beta" is a real in the word of "dx".
std::vector<Row> orthovisco() {
  std::vector<Row> rows = {{"ea", " ea:", 21}, {"eb", " eb:", 22}, {"ec", " ec:", 23},
                           {"vf", " Volume Friction of Viscoelastic:", 24}, {"k", " Elastic Bulk Modulus:", 25},
                           {"g0", " Short-Time Shear Modulus:", 26}, {"ginf", " Long-Time Shear Modulus:", 27},
                           {"b", " Decay Constant:", 28}, {"prba", " prba:", 29}, {"prca", " prca:", 30},
                           {"prcb", " prcb:", 31}, {"gab/gba", " Gab:", 37}, {"gbc/gcb", " Gbc:", 38},
                           {"gca", " Gca:", 39}, {"aopt", " material axes option:", 45, 'I', 0, 4}};
  std::vector<Row> a = axes();
  // Twelve rows leave the points and vectors. The "beta" added below is a plain real in word 61,
  // so it and "dx" overwrite each other: "dx 1 beta 2" leaves 2. As "mangle" is dropped, the
  // reader must refuse it, which a case for model 86 checks.
  a.resize(12);
  for (const Row& r : a) rows.push_back(r);
  rows.push_back({"beta", " material angle:", 61});
  return rows;
}

// A text that the rows of the tables built here point to: kept for the run.
const char* kept(const std::string& text) {
  // A set keeps each string in a node of its own, so the pointers handed out earlier stay valid
  // however many texts are added later. In a growing vector of strings the short ones would move
  // and leave the rows pointing at nothing. A text that is inserted again gives back the first
  // copy, so repeated calls of models() add no further strings.
  static std::set<std::string> texts;
  return texts.insert(text).first->c_str();
}

// Model 72's two numbered series: "l01" ... "l13" into words 37 to 49 and
// "n01" ... "n13" into 53 to 65, their prompts with the ordinal of the number.
std::vector<Row> concrete() {
  std::vector<Row> rows = {
      {"pr", " Constant Poission's Ratio:", 21}, {"ft", " Unixial tensile strength:", 22},
      {"a0", " Max Shear failure a0:", 23}, {"a1", " Max Shear failure a1:", 24},
      {"a2", "Max Shear failure a2:", 25}, {"b1", " Damage Scaling Factor:", 26},
      {"omega", " Fractional dilatancy:", 27}, {"a1f", " Failed Material Pressure Hardening:", 28},
      {"sl", " Lamda stretch factor, s:", 29}, {"nout", " Effective plastic strain selector:", 30},
      {"edrop", " Post peak dilatancy decay:", 31}, {"rsize", " Unit conversion factor for length:", 32},
      {"ucf", " Unit conversion factor for stress:", 33}, {"lcrate", " Load curve for strain rate effects:", 34},
      {"locwid", " 3 X max aggregrate diameter :", 35}, {"npts", " Number of points in l v.s. n damage:", 36}};
  // Builds both numbered series from one rule: the key is padded to two digits and the word is
  // first + i - 1. For the letter l with first 37, i = 1 gives "l01" in word 37 and i = 13 gives
  // "l13" in word 49. The lambda appends straight to rows, so the place of each call in the
  // function sets the place of its rows in the table.
  const auto series = [&](char letter, const char* what, hxint first) {
    for (int i = 1; i <= 13; ++i) {
      // The test is on the whole number and not on its last digit, so 11, 12 and 13 get "th" as
      // they should. It would not do for 21 or 22, which the series do not reach.
      const char* th = i == 1 ? "st" : i == 2 ? "nd" : i == 3 ? "rd" : "th";
      rows.push_back({kept(std::string(1, letter) + (i < 10 ? "0" : "") + std::to_string(i)),
                      kept(" " + std::to_string(i) + th + " value of " + what + ":"), first + i - 1});
    }
  };
  // The first series ends at word 49, b3, a0y and a1y take 50 to 52, and the second series runs
  // from 53 to 65, so b2 starts at 66. Changing the length of a series means moving the rows
  // behind it.
  series('l', "damage function", 37);
  rows.push_back({"b3", " Triaxial tension damage coefficient:", 50});
  rows.push_back({"a0y", " Initial yield surface coefficient A0Y:", 51});
  rows.push_back({"a1y", " Initial yield surface coefficient A1Y:", 52});
  series('n', "scale factor", 53);
  rows.push_back({"b2", " Tensile damage scaling exponent b2:", 66});
  rows.push_back({"a2f", " Residual failure surface coefficient A2F:", 67});
  rows.push_back({"a2y", " Initial yeild surface coefficient A2Y:", 68});
  return rows;
}

// Six series terms key1 ... key6 with prompts before + i + after into
// words first, first + 2 ..., raising word count.
std::vector<Row> terms(const char* key, const char* before, const char* after, hxint first, hxint count) {
  // The step of two leaves room for a second series between the terms. With first 53 for "g" and
  // first 54 for "beta", g1 is in 53, beta1 in 54, g2 in 55 and so on to beta6 in 64. Each row
  // also names the word that counts the terms, so entering a late term such as "g3" in model 73 is
  // enough to make the count in word 41 at least 3.
  std::vector<Row> rows;
  for (int i = 1; i <= 6; ++i)
    rows.push_back({kept(key + std::to_string(i)), kept(before + std::to_string(i) + after), first + 2 * (i - 1), 'T',
                    static_cast<double>(count), static_cast<double>(i)});
  return rows;
}
// Joins the parts in the order given, which is the order of comparison. It lets a model put
// generated terms in the middle of its literal rows, as model 76 does before and after its load
// curve rows.
std::vector<Row> joined(std::initializer_list<std::vector<Row>> parts) {
  std::vector<Row> rows;
  for (const std::vector<Row>& p : parts) rows.insert(rows.end(), p.begin(), p.end());
  return rows;
}
// The coefficients c10 to c02 use words 37 to 41, which mu1 to mu5 use as well, so a definition
// holds one set or the other and the last entry wins: "c10 1 mu1 2" leaves 2 in word 37, and the
// reverse order leaves 1. Both term series count in word 24, the word that "nv" stores into
// directly.
std::vector<Row> ogden() {
  std::vector<Row> rows = {
      {"pr", " Poisson's Ratio:", 21}, {"n", " Order of Fit To Experimental Data:", 22},
      {"formf", " Formulation Flag:", 23, 'I', -any, any}, {"nv", " Number of Terms in Fit:", 24},
      {"g", " Shear Modulus:", 25}, {"sigf", " Limit stress for damping:", 26},
      {"sgl", " Specimen Guage Length:", 29}, {"sw", " Specimen Width:", 30}, {"st", " Specimen Thickness:", 31},
      {"lcid1", " Force Versus Actual Change Load Curve:", 32}, {"data", " Type of Experimental Data:", 33},
      {"lcid2", " Bt Least Square Fit Load Curve:", 34}, {"tramp", " Ramp Time for Loading:", 36},
      {"c10", " Hyperelastic Coefficient C10:", 37}, {"c01", " Hyperelastic Coefficient C01:", 38},
      {"c11", " Hyperelastic Coefficient C11:", 39}, {"c20", " Hyperelastic Coefficient C20:", 40},
      {"c02", " Hyperelastic Coefficient C02:", 41},
      {"mu1", " Ogden Coefficient Mu1:", 37}, {"mu2", " Ogden Coefficient Mu2:", 38},
      {"mu3", " Ogden Coefficient Mu3:", 39}, {"mu4", " Ogden Coefficient Mu4:", 40},
      {"mu5", " Ogden Coefficient Mu5:", 41}, {"mu6", " Ogden Coefficient Mu6:", 42},
      {"mu7", " Ogden Coefficient Mu7:", 43}, {"mu8", " Ogden Coefficient Mu8:", 44},
      {"alpha1", " Ogden Coefficient Alpha1:", 45}, {"alpha2", " Ogden Coefficient Alpha2:", 46},
      {"alpha3", " Ogden Coefficient Alpha3:", 47}, {"alpha4", " Ogden Coefficient Alpha4:", 48},
      {"alpha5", " Ogden Coefficient Alpha5:", 49}, {"alpha6", " Ogden Coefficient Alpha6:", 50},
      {"alpha7", " Ogden Coefficient Alpha7:", 51}, {"alpha8", " Ogden Coefficient Alpha8:", 52}};
  return joined({rows, terms("g", " G", " Maxwell Constant:", 53, 24),
                 terms("beta", " Beta-", " Decay Constant:", 54, 24), {{"bstart", " Initial value:", 65}}});
}

// Model 103: the single angle is "beta", the list "betal"; no "mangle".
std::vector<Row> viscoplastic() {
  // Many words here have two names, and the later entry replaces the earlier: qx1 to cx2 share 33
  // to 36 with s11 to s12, r00 to r90 share 39 to 41 with f, g and h, and p1 to p3 share 61 to 63
  // with dx to dz. So "r90 1 h 2" leaves 2 in word 41. Unlike in composite(), the single angle
  // stands before the list.
  std::vector<Row> rows = {
      {"e", " Young's Modulus:", 21}, {"pr", " Poisson's Ratio:", 22}, {"sigy", " Yield Stress:", 23},
      {"flag", "", 0, 'H'}, {"lcss", " Load Curve:", 25}, {"alpha", " Distribution of Hardening:", 26},
      {"qr1", " Qr1:", 29}, {"cr1", " Cr1:", 30}, {"qr2", " Qr2:", 31}, {"cr2", " Cr2:", 32},
      {"qx1", " Qx1:", 33}, {"cx1", " Cx1:", 34}, {"qx2", " Qx2:", 35}, {"cx2", " Cx2:", 36},
      {"vk", " Vk:", 37}, {"vm", " Vm:", 38}, {"r00", " R00:", 39}, {"r45", " R45:", 40},
      {"r90", " R90:", 41}, {"f", " F:", 39}, {"g", " G:", 40}, {"h", " H:", 41},
      {"l", " L:", 42}, {"m", " M:", 43}, {"n", " N:", 44}, {"aopt", "", 0, 'H'}};
  std::vector<Row> a = axes();
  a.resize(12);
  for (const Row& r : a) rows.push_back(r);
  for (const Row& r : std::vector<Row>{{"p1", " p1:", 61},
                                       {"p2", " p2:", 62},
                                       {"p3", " p3:", 63},
                                       {"beta", " material angle:", 185},
                                       {"betal", "material angle", 0, 'A'},
                                       {"plas", "", 27, 'F', 1.0},
                                       {"s11", " Yield stress in local x-direction (S11):", 33},
                                       {"s22", " Yield stress in local y-direction (S22):", 34},
                                       {"s33", " Yield stress in local z-direction (S33):", 35},
                                       {"s12", " Yield stress in local xy-direction (S12):", 36}})
    rows.push_back(r);
  return rows;
}
std::vector<Row> honeycomb() {
  // The material axes option ends at 2 in this model, not at 3 or 4 as in its neighbours, and
  // there is neither a single angle nor an angle list. A case checks that "aopt 3" is refused and
  // that "aopt 2" leaves the list position in word 179 at 0.
  std::vector<Row> rows = {
      {"e", " Young's Modulus:", 21}, {"pr", " Poisson's Ratio:", 22}, {"sigy", " Yield Stress:", 23},
      {"lca", " Sigma-aa/Normal Strain-bb Load Curve:", 24}, {"lcb", " Sigma-bb/Normal Strain-bb Load Curve:", 25},
      {"lcc", " Sigma-cc/Normal Strain-bb Load Curve:", 26}, {"lcs", " Shear Stress/Volume/Strain Load Curve:", 27},
      {"vf", " Relative Volume:", 28}, {"eaau", " Eaau:", 29}, {"ebbu", " Ebbu:", 30}, {"eccu", " Eccu:", 31},
      {"gabu", " Gabu:", 32}, {"gbcu", " Gbcu:", 33}, {"gcau", " Gcau:", 34},
      {"mu", " Material Viscosity Coefficient:", 35}, {"bulk", " Bulk Viscosity Flag:", 36},
      {"lcab", " Sigma-ab/Shear Strain ab Load Curve:", 37}, {"lcbc", " Sigma-bc/Shear Strain bc Load Curve:", 38},
      {"lcca", " Sigma-ca/Shear Strain ca Load Curve:", 39}, {"lcsr", " Strain Rate Effects Load Curve:", 40},
      {"tsef", " Tensile Strain at Element Failure:", 41}, {"ssef", " Shear Strain at Element Failure:", 42},
      {"aopt", " material axes option:", 45, 'I', 0, 2}};
  std::vector<Row> a = axes();
  a.resize(12);  // no single angle, no angle list
  for (const Row& r : a) rows.push_back(r);
  return rows;
}
std::vector<Row> viscofabric() {
  // The constants alternate with their decay values as in terms(), but these are plain real rows.
  // Entering "g6" here raises no count; "nt" in word 46 and "ntk" in word 50 hold only what the
  // user types. That is why the rows are written out and not generated.
  return {{"k", " Constant Elastic Bulk Modulus:", 21}, {"cs", " Compressive Stress:", 22},
          {"g1", " G1 Maxwell Constant:", 29},          {"beta1", " Beta-1 Decay Constant:", 30},
          {"g2", " G2 Maxwell Constant:", 31},          {"beta2", " Beta-2 Decay Constant:", 32},
          {"g3", " G3 Maxwell Constant:", 33},          {"beta3", " Beta-3 Decay Constant:", 34},
          {"g4", " G4 Maxwell Constant:", 35},          {"beta4", " Beta-4 Decay Constant:", 36},
          {"g5", " G5 Maxwell Constant:", 37},          {"beta5", " Beta-5 Decay Constant:", 38},
          {"g6", " G6 Maxwell Constant:", 39},          {"beta6", " Beta-6 Decay Constant:", 40},
          {"lcid2", " Load Curve for Least Squares Fit:", 45}, {"nt", " Number of Terms in Fit:", 46},
          {"bstart", " Starting Beta:", 47},            {"tramp", " Ramp Time for Loading:", 48},
          {"lcidk", " Load Curve for Least Squares Fit:", 49}, {"ntk", " Number of Terms in Fit:", 50},
          {"bstartk", " Starting Beta:", 51},           {"trampk", " Ramp Time for Loading:", 52},
          {"k1", " K1 Maxwell Constant:", 53},          {"bk1", " Beta-K1 Decay Constant:", 54},
          {"k2", " K2 Maxwell Constant:", 55},          {"bk2", " Beta-K2 Decay Constant:", 56},
          {"k3", " K3 Maxwell Constant:", 57},          {"bk3", " Beta-K3 Decay Constant:", 58},
          {"k4", " K4 Maxwell Constant:", 59},          {"bk4", " Beta-K4 Decay Constant:", 60},
          {"k5", " K5 Maxwell Constant:", 61},          {"bk5", " Beta-K5 Decay Constant:", 62},
          {"k6", " K6 Maxwell Constant:", 63},          {"bk6", " Beta-K6 Decay Constant:", 64}};
}

std::vector<Model> models() {
  // Both table tests loop over this list, so a model added here is checked for its rows and for
  // storing its values without further code. The rows must stand in the reader's order. A model
  // whose values are kept only in a certain form needs extra words in the storing test, as model
  // 34 does. The list names 41 and 50 for the user-defined models; another test defines one with
  // number 45 and enters cards and angles for it.
  return {
      {29, "material type # 29 (Limited Force)", false,
       {{"e", " Youngs modulus:", 21},          {"pr", " Poissons ratio:", 22},
        {"df", " Damping factor:", 24},         {"alco", " Axial load flag (0 or 1):", 45},
        {"bten", " Beam tension flag (0 or 1):", 46}, {"lpr", " load curve:", 47},
        {"sfr", " scale factor:", 48},          {"ymr", " yield moment:", 49},
        {"asoft", " softening factor:", 50},    {"dept", "", 0, 'H'},
        {"indept", "", 0, 'H'},                 {"noax", "", 0, 'H'},
        {"lps1", " load curve:", 53},           {"sfs1", " scale factor:", 54},
        {"lps2", " load curve:", 55},           {"sfs2", " scale factor:", 56},
        {"yms1", " yield moment:", 57},         {"yms2", " yield moment:", 58},
        {"lpt1", " load curve:", 61},           {"sft1", " scale factor:", 62},
        {"lpt2", " load curve:", 63},           {"sft2", " scale factor:", 64},
        {"ymt1", " yield moment:", 65},         {"ymt2", " yield moment:", 66}}},
      {30, "material type # 30 (Shape Memory)", false,
       {{"e", " Youngs modulus:", 21}, {"pr", " Poissons ratio:", 29}, {"sigy", "", 0, 'H'},
        {"etan", "", 0, 'H'}, {"sigass", "", 0, 'H'}, {"sigasf", "", 0, 'H'}, {"sigsas", "", 0, 'H'},
        {"sigsaf", "", 0, 'H'}, {"epsl", " Strain:", 26}, {"alpha", " Measure parameter:", 27},
        {"ymrt", " Young's modulus for martensite:", 28}}},
      {31, "Slightly Compressible Rubber Model", true,
       {{"pr", " Poisson's ratio:", 21}, {"c100", " C100:", 22}, {"c200", " C200:", 23},
        {"c300", " C300:", 24}, {"c400", " C400:", 25}, {"c110", " C110:", 29}, {"c210", " C210:", 30},
        {"c010", " C010:", 31}, {"c020", " C020:", 32}, {"exct", "", 0, 'H'},
        {"mxst", " maximum strain:", 45}, {"mnst", " minimum strain:", 46},
        {"spgg", " specimen guage length:", 53}, {"spwd", " specimen width:", 54},
        {"sptk", " specimen thickness:", 55}, {"ldgl", " load curve:", 56}}},
      {32, "Laminated Glass Model", true,
       {{"e", " Young's modulus:", 21}, {"pr", " Poisson's ratio:", 22}, {"sigy", " Yield stress:", 23},
        {"etan", " Hardening modulus:", 24}, {"psf", " Strain:", 25}, {"pe", " Young's modulus:", 29},
        {"ppr", " Poisson's ratio:", 30}, {"psigy", " Yield stress:", 31},
        {"petan", " Hardening modulus:", 32}, {"imt", "", 0, 'H'}}},
      {33, "Barlat's Anisotropic Plasticity Model", true,
       withaxes({{"e", " Young's modulus:", 21}, {"pr", " Poisson's ratio:", 22}, {"ck", " Value of k:", 23},
                 {"eps0", " Value of epsilon0:", 24}, {"cn", " Value of n:", 25}, {"cm", " Value of m:", 26},
                 {"ca", " Value of a:", 29}, {"cb", " Value of b:", 30}, {"cc", " Value of c:", 31},
                 {"cf", " Value of f:", 32}, {"cg", " Value of g:", 33}, {"ch", " Value of h:", 34},
                 {"lcid", " load curve:", 35, 'I', -any, any}, {"yld96", "", 27, 'F', 1.0},
                 {"esr0", " Rate sensitivity:", 30}, {"hard", "", 0, 'H'}, {"c1", " Parameter c1:", 32},
                 {"c2", " Parameter c2:", 33}, {"c3", " Parameter c3:", 34}, {"c4", " Parameter c4:", 35},
                 {"alphax", " Parameter alphax:", 36}, {"alphay", " Parameter alphay:", 37},
                 {"alphaz0", " Parameter alphaz0:", 38}, {"alphaz1", " Parameter alphaz1:", 39},
                 {"aopt", " material axes option:", 45, 'I', 0, 3}})},
      {34, "Fabric Model", true,
       withaxes({{"ea", " Ea:", 21}, {"eb", " Eb:", 22}, {"ec", " Ec:", 23}, {"vba", " vba:", 29},
                 {"vca", " vca:", 30}, {"vcb", " vcb:", 31},
                 {"csflg", " compressive stress option:", 32, 'I', 0, 1}, {"gab/gba", " Gab:", 37},
                 {"gbc/gcb", " Gbc:", 38}, {"gca", " Gca:", 39}, {"e", " Young's modulus:", 40},
                 {"pr", " Poisson's ratio:", 41}, {"rlf", " ratio of thicknesses:", 42},
                 {"rla", " damping coefficient:", 43}, {"aopt", "", 0, 'H'}, {"flc", "", 0, 'H'},
                 {"fac", "", 0, 'H'}, {"ela", "", 0, 'H'}, {"lnrc", "", 49, 'F', 1.0}, {"form", "", 0, 'H'},
                 {"fvopt", " Fabric venting option:", 51}, {"tsrfac", "", 0, 'H'},
                 {"lca", " A-axis load curve:", 24, 'I', -any, any},
                 {"lcb", " B-axis load curve:", 25, 'I', -any, any},
                 {"lcab", " AB-axis load curve:", 26, 'I', -any, any},
                 {"lcua", " A-axis unload/load curve:", 33, 'I', -any, any},
                 {"lcub", " B-axis unload/load curve:", 34, 'I', -any, any},
                 {"lcuab", " AB-axis unload/load curve:", 35, 'I', -any, any}})},
      {35, "Kinematic/Isotropic Elastic-Plastic Green-Naghdi Rate", true,
       {{"e", " Young's modulus:", 21}, {"src", " Value of C:", 22}, {"srp", " Value of p:", 23},
        {"pr", " Poisson's ratio:", 29}, {"sigy", " Yield stress:", 37}, {"etan", " Hardening modulus:", 45},
        {"eb", " Value of beta-prime:", 53}}},
      {36, "Barlat's 3-Parameter Plasticity Model", true,
       withaxes({{"e", " Young's modulus:", 21}, {"pr", " Poisson's ratio:", 22},
                 {"hr", " hardening option:", 23, 'I', 1, 3}, {"tanm", " tangent modulus:", 24},
                 {"sigy", " Yield stress:", 25}, {"ck", " Value of k:", 24}, {"cn", " Value of n:", 25},
                 {"lcid", " load curve:", 26}, {"e0", " intial yield stress parameter:", 27},
                 {"spi", " intial yield stress parameter:", 28}, {"cm", " Value of m:", 29},
                 {"r00", " Value of R00:", 30}, {"r45", " Value of R45:", 31}, {"r90", " Value of R90:", 32},
                 {"aopt", " material axes option:", 45, 'I', 0, 3}})},
      {37, "Transversely Anisotropic Elastic-Plastic", true,
       {{"e", " Young's modulus:", 21}, {"pr", " Poisson's ratio:", 29}, {"sigy", " Yield stress:", 37},
        {"etan", " Hardening modulus:", 45}, {"er", " Hardening parameter, R:", 53},
        {"ldss", " load curve:", 61}}},
      {38, "Blatz-Ko Compressible Foam", true, {{"sm", " shear modulus:", 21}}},
      {39, "Transversely Anisotropic Elastic-Plastic with FLD", true,
       {{"e", " Young's modulus:", 21}, {"ldfl", " load curve:", 22}, {"pr", " Poisson's ratio:", 29},
        {"sigy", " Yield stress:", 37}, {"etan", " Hardening modulus:", 45},
        {"er", " Hardening parameter, R:", 53}, {"ldss", " load curve:", 61}}},
      {40, "Nonlinear Elastic Orthotropic Material", true,
       withaxes({{"ex0", " Ex0:", 21}, {"ey0", " Ey0:", 22}, {"ez0", " Ez0:", 23}, {"vba", " nu-ba:", 29},
                 {"vca", " nu-ca:", 30}, {"vcb", " nu-cb:", 31}, {"dtm", " delta-t:", 32},
                 {"trmp", " time to ramp:", 33}, {"alpha", " expansion coefficient:", 34},
                 {"gab/gba", " Shear modulus, Gab:", 37}, {"gbc/gcb", " Shear modulus, Gbc:", 38},
                 {"gca", " Shear modulus, Gca:", 39}, {"ldnsa", " load curve:", 64},
                 {"ldnsb", " load curve:", 65}, {"efail", " Failure strain:", 66},
                 {"dtfail", " time to ramp:", 67}, {"cdamp", " Damping coefficient:", 68},
                 {"aopt", "", 0, 'H'}})},
      {41, "User-Defined Material Model", true, userrows()},
      {50, "User-Defined Material Model", true, userrows()},
      {51, "Temperature and Rate Dependent Plasticity", true, temprate()},
      {52, "Sandia's Damage Model", true, sandia()},
      {53, "Low Density Closed Cell Polyurethane Foam", true,
       {{"e", " Young's modulus:", 21}, {"ca", " Value of A:", 22}, {"cb", " Value of B:", 23},
        {"cc", " Value of C:", 24}, {"p0", " pressure:", 25}, {"phi", " ratio of densities:", 26},
        {"g0", " volumetric strain:", 27}, {"lcid", " Stress Versus -gamma Load Curve:", 28, 'I', -any, any}}},
      {54, "Composite Damage Model (Chang criterion)", true, damage()},
      {55, "Composite Damage Model (Tsay-Wu criterion)", true, damage()},
      {57, "Low Density Urethane Foam", true,
       {{"e", " Young's modulus:", 21}, {"ldns", " load curve:", 22}, {"tcut", " cut-off stress:", 23},
        {"hunl", "  unloading factor:", 24}, {"beta", " decay constant:", 25},
        {"vc", " viscous coefficient:", 26}, {"sf", " shape factor:", 27},
        {"fopt", " failure option:", 28, 'I', 0, 1}, {"kflg", " viscosity activation flag:", 29, 'I', 0, 1},
        {"oe", " Young's modulus:", 30}, {"obeta", " decay constant:", 31},
        {"sc", " stiffness coefficient:", 37}}},
      {59, "Composite Failure Model - Plasticity Based", true, composite()},
      {60, "Elastic with Viscosity", true,
       {{"e", " Young's modulus:", 21}, {"visc", " viscosity:", 22}, {"ca", " Value of A:", 23},
        {"cb", " Value of B:", 24}, {"cc", " Value of C:", 25}, {"ldft", " load curve:", 26},
        {"prs", " Poisson's ratioes", 29, 'L', 8}, {"ts", " Temperatures", 37, 'L', 8},
        {"viscs", " Viscosity values", 45, 'L', 8}, {"es", " Young's moduli", 53, 'L', 8},
        {"ctes", " Thermal expansion coef.", 61, 'L', 8}}},
      {61, "Maxwell/Kelvin Viscoelastic with Maximum Strain", true,
       {{"k", " bulk modulus:", 21}, {"g0", " shear modulus:", 29}, {"ginf", " shear modulus:", 37},
        {"mdec", " decay constant:", 45}, {"kdec", " relaxation constant:", 45},
        {"form", " formulation flag:", 53, 'I', 0, 1}, {"sopt", " strain output option:", 61, 'I', 0, 2}}},
      {62, "Viscous Foam, Ove Arup & Partners Model", true,
       {{"e1", " Young's modulus:", 21}, {"n1", " exponent:", 22}, {"v2", " viscous coefficient:", 23},
        {"e2", " elastic modulus:", 24}, {"n2", " exponent:", 25}, {"pr", " Poisson's ratio:", 29}}},
      {63, "Crushable Foam", true,
       {{"e", " Young's modulus:", 21}, {"pr", " Poisson's ratio:", 22}, {"ldyv", " load curve:", 23},
        {"tcut", " cut-off stress:", 24}, {"visc", " viscous coefficient:", 25}}},
      {64, "Strain Rate Sensitive Power-Law Plasticity", true,
       {{"me", " elastic modulus:", 21}, {"pr", " Poisson's ratio:", 22}, {"mk", "", 0, 'H'},
        {"sm", "", 0, 'H'}, {"sn", "", 0, 'H'}, {"is", " initial strain:", 26}, {"feps0", "", 0, 'H'},
        {"vp", "", 50, 'F', 1.0}}},
      {65, "Modified Zerilli/Armstrong", true,
       {{"cg", " Value of G:", 21}, {"ceps0", " Value of Epsilon0:", 22}, {"cn", " Value of n:", 23},
        {"tr", " temperature:", 24}, {"pc", " pressure cutoff:", 25}, {"sp", " spall type:", 26, 'I', 1, 3},
        {"fs", " failure strain:", 27}, {"c1", " Value of C1:", 29}, {"c2", " Value of C2:", 30},
        {"c3", " Value of C3:", 31}, {"c4", " Value of C4:", 32}, {"c5", " Value of C5:", 33},
        {"c6", " Value of C6:", 34}, {"b1", " Value of B1:", 37}, {"b2", " Value of B2:", 38},
        {"b3", " Value of B3:", 39}, {"g1", " Value of G1:", 45}, {"g2", " Value of G2:", 46},
        {"g3", " Value of G3:", 47}, {"g4", " Value of G4:", 48}, {"vp", "", 50, 'F', 1.0}}},
      {66, "Linear Stiffness/Linear 3D Discrete Beam", true, linearbeam()},
      {67, "Nonlinear Stiffness/Viscous 3D Discrete Beam", true,
       {{"ldrr", " load curve:", 21}, {"ldss", " load curve:", 22}, {"ldtt", " load curve:", 23},
        {"ldmrr", " load curve:", 24}, {"ldmss", " load curve:", 25}, {"ldmtt", " load curve:", 26},
        {"ldvrr", " load curve:", 29}, {"ldvss", " load curve:", 30}, {"ldvtt", " load curve:", 31},
        {"ldvmrr", " load curve:", 32}, {"ldvmss", " load curve:", 33}, {"ldvmtt", " load curve:", 34}}},
      {68, "Nonlinear Plastic/Linear Viscous 3D Discrete Beam", true, plasticbeam()},
      {69, "Side Impact Dummy Damper, SID Damper", true,
       {{"st", " Piston stroke:", 21}, {"cd", " piston diameter:", 22}, {"cr", " default radius:", 23},
        {"ch", " controller position:", 24}, {"ck", "", 0, 'H'}, {"cc", " discharge coefficient:", 27},
        {"ckk", " stiffness coefficient:", 28}, {"cds", "  Orifice locations", 29, 'L', 16, 25},
        {"crs", " Radii", 45, 'L', 16}, {"rhof", " fluid density:", 61}, {"c1", " Value of C1:", 62},
        {"c2", " Value of C2:", 63}, {"ldfd", " load curve:", 64}, {"lddd", " load curve:", 65},
        {"d0", " initial displacement:", 66}, {"c3", " Value of C3:", 67}, {"sf", " Scale factor:", 184},
        {"lvdc", " Coefficient:", 185}}},
      {70, "Hydraulic/Gas Damper", true,
       {{"c0", " length of gas column:", 21}, {"cn", " adiabatic constant:", 22},
        {"p0", " inital gas pressure:", 23}, {"pa", " atmospheric pressure:", 24},
        {"ap", " piston cross sectional area:", 25}, {"kh", " hydraulic constant:", 26},
        {"ldn", " load curve:", 27}, {"fr", " return factor:", 28}, {"sclf", " scale factor:", 29},
        {"clr", " clearance:", 30}}},
      {71, "Cable Model", true,
       {{"e", " Young's modulus:", 21}, {"ldn", " load curve:", 22}, {"f0", " tensile force:", 23}}},
      {72, "Concrete Damage Model Release 3", false, concrete()},
      {73, "Low Density Viscoelastic Foam", false,
       joined({{{"e", " Young's Modulus:", 21}, {"lcid", " Stress Versus Strain Load Curve:", 22},
                {"tc", " Tension Cut-off Stress:", 23}, {"hu", " Hysteretic Unloading Factor:", 24},
                {"beta", " Decay Constant:", 25}, {"damp", " Viscous Coefficient:", 26},
                {"shape", " Shape Factor:", 27}, {"fail", " Failure Option:", 28},
                {"bvflag", " Bulk Viscosity Flag:", 29}, {"kcon", " Stiffness Coefficient:", 37},
                {"lcid2", " Least Squares Fit Load Curve:", 38}, {"bstart", " Starting Beta:", 39},
                {"tramp", " Ramp Time for Loading:", 40}, {"nt", " Number of Terms:", 41}},
               terms("g", " G", ":", 53, 41), terms("beta", " Beta(", "):", 54, 41)})},
      {75, "Bilkhu/Dubois Foam Model", true,
       {{"e", " Young's modulus:", 21}, {"ld1", " load curve:", 22}, {"ld2", " load curve:", 23},
        {"visc", " viscous coefficient:", 24}, {"pcut", " pressure cutoff:", 25},
        {"vpcut", " variable pressure cutoff:", 26}, {"tcut", " tension cutoff:", 27},
        {"vtcut", " variable tension cutoff:", 28}, {"lcrate", " load curve:", 29},
        {"pcoef", " Poisson coefficient:", 30}}},
      {76, "General Viscoelastic", false,
       joined({{{"k", " Constant Elastic Bulk Modulus:", 21}, {"pcf", "", 22, 'F', 1.0}, {"ef", " Elastic Flag:", 23}},
               terms("g", " G", " Maxwell Constant:", 29, 46), terms("beta", " Beta-", " Decay Constant:", 30, 46),
               {{"lcid2", " Load Curve for Least Squares Fit:", 45}, {"nt", " Number of Terms in Fit:", 46},
                {"bstart", " Starting Beta:", 47}, {"tramp", " Ramp Time for Loading:", 48},
                {"lcidk", " Load Curve for Least Squares Fit:", 49}, {"ntk", " Number of Terms in Fit:", 50},
                {"bstartk", " Starting Beta:", 51}, {"trampk", " Ramp Time for Loading:", 52}},
               terms("k", " K", " Maxwell Constant:", 53, 50), terms("betak", " Beta-K", " Decay Constant:", 54, 50)}),
       true},
      {77, "Ogden Rubber", false, ogden()},
      {78, "Solid/Concrete", false,
       {{"g", " Shear Modulus:", 21}, {"k", " Bulk Modulus:", 22}, {"lcpv", " Load Curve number:", 23, 'C'},
        {"lcvm", "", 0, 'H'}, {"lcyp", " Load Curve number:", 24, 'C'},
        {"lcfp", " Load Curve number:", 25, 'C'}, {"lcrp", " Load Curve number:", 26, 'C'},
        {"pc", " Pressure Cutoff:", 27}, {"out", " Plastic Strain Output:", 28},
        {"b", " Residual Strength Factor:", 29}, {"fail", " Failure of Element:", 30}}},
      {79, "Hysteretic Soil", false,
       {{"k0", " Bulk Modulus:", 21}, {"p0", " Pressure Cutoff:", 22}, {"b", " Moduli Exponent:", 23},
        {"a0", " Yield Function Constant C0:", 24}, {"a1", " Yield Function Constant C1:", 25},
        {"a2", " Yield Function Constant C2:", 26}, {"df", " Damping Factor:", 27},
        {"rp", " Reference Pressure:", 28}, {"gam1", " Shear Strain Gamma1:", 29},
        {"gam2", " Shear Strain Gamma2:", 30}, {"gam3", " Shear Strain Gamma3:", 31},
        {"gam4", " Shear Strain Gamma4:", 32}, {"gam5", " Shear Strain Gamma5:", 33},
        {"tau1", " Shear Stress Tau1:", 37}, {"tau2", " Shear Stress Tau2:", 38},
        {"tau3", " Shear Stress Tau3:", 39}, {"tau4", " Shear Stress Tau4:", 40},
        {"tau5", " Shear Stress Tau5:", 41}, {"lcid", " Load Curve:", 45}, {"sfld", " Scale Factor:", 46}}},
      {80, "Ramberg-Osgood Plasticity", false,
       {{"gy", " Reference Shear Strain:", 21}, {"ty", " Reference Shear Stress:", 29},
        {"a", " Stress Coefficient:", 37}, {"r", " Stress Exponent:", 45}, {"k", " Elastic Bulk Modulus:", 53}}},
      {81, "Pastic with Damage", false,
       {{"e", " Young's Modulus:", 21}, {"cc", " Strain Rate Parameter C:", 22},
        {"p", " Strain Rate Parameter p:", 23}, {"pr", " Poisson's Ratio:", 29}, {"sigy", " Yield Stress:", 37},
        {"lcss", " Load Curve:", 38}, {"etan", " Tangent Modulus:", 45}, {"eppf", " Plastic Strain:", 46},
        {"tdel", " Time Step:", 47}, {"lcsr", " Load Curve:", 48}, {"eppfr", " Plastic Strain at Rupture:", 49},
        {"vp", "", 50, 'F', 1.0}, {"lcdm", " load curve:", 51, 'I', -any, any},
        {"numint", " Number of points:", 52, 'I', -any, any}, {"eps", " Plastic Strain", 53, 'L', 8},
        {"es", " Yield Stress", 61, 'L', 8}}},
      {83, "Fu-Chang's Foam with Rate Effects", false,
       {{"e", " Young's Modulus:", 21}, {"ed", " Stiffness Coefficient:", 22},
        {"tc", " Tension Cut-off Stress:", 23}, {"fail", " Failure Option:", 24},
        {"damp", " Viscous Coefficient:", 25}, {"tbid", " Table (Load Curve) number:", 26, 'C'},
        {"bvflag", " Bulk Viscosity Activation:", 29}, {"sflag", " Strain Rate Flag:", 30},
        {"rflag", " Strain Rate Evaluation Flag:", 31}, {"tflag", " Tensile Stress Evaluation Flag:", 32},
        {"pvid", " load curve:", 33, 'I', -any, any}, {"sraf", " Strain Rate Average Flag:", 34},
        {"d0", " Material Constant D0:", 37}, {"n0", " Material Constant n0:", 38},
        {"n1", " Material Constant n1:", 39}, {"n2", " Material Constant n2:", 40},
        {"n3", " Material Constant n3:", 41}, {"c0", " Material Constant c0:", 42},
        {"c1", " Material Constant c1:", 43}, {"c2", " Material Constant c:", 44},
        {"c3", " Material Constant c3:", 45}, {"c4", " Material Constant c4:", 46},
        {"c5", " Material Constant c5:", 47}, {"aij", " Material Constant aij:", 48},
        {"sij", " Material Constant sij:", 49}, {"ratemin", " Minimum Strain Rate:", 50},
        {"ratemax", " Maximum Strain Rate:", 51}}},
      {86, "Orthotropic-Viscoelastic", false,
       orthovisco()},
      {87, "Cellular Rubber", false,
       {{"pr", " Poisson's Ratio:", 21}, {"n", " Order of Fit:", 22}, {"sgl", " Specimen Guage Length:", 29},
        {"sw", " Specimen Width:", 30}, {"st", " Specimen Thickness:", 31}, {"lcid", " Load Curve:", 32},
        {"c10", " Hyperelastic Coefficient C10:", 37}, {"c01", " Hyperelastic Coefficient C01:", 38},
        {"c11", " Hyperelastic Coefficient C11:", 39}, {"c20", " Hyperelastic Coefficient C20:", 40},
        {"c02", " Hyperelastic Coefficient C02:", 41}, {"p0", " Initial Air Pressure:", 53},
        {"phi", " Ratio:", 54}, {"ivs", " Initial Volumetric Strain:", 55},
        {"g", " Shear Relaxation Modulus:", 61}, {"b", " Decay Constant:", 62}}},
      {88, "Mechanical Threshold Stress", false,
       {{"siga", " Long Range Interactions:", 21}, {"sigi", " Interstitial Atoms Interactions:", 22},
        {"sigs", " Solute Atoms Interactions:", 23}, {"sig0", " Initial Value of Sigma:", 24},
        {"hf0", " Material Constant:", 25}, {"hf1", " Material Constant:", 26},
        {"hf2", " Material Constant:", 27}, {"sigs0", " Stress:", 28}, {"edots0", " Strain Rate:", 29},
        {"burg", " Vector Magnitude:", 30}, {"capa", " Material Constant:", 31},
        {"boltz", " Boltzmann's Constant:", 32}, {"sm0", " Shear Modulus:", 33},
        {"sm1", " Shear Modulus Constant:", 34}, {"sm2", " Shear Modulus Constant:", 35},
        {"edot0", " Reference Strain-Rate:", 36}, {"g0", " Activation Energy:", 37},
        {"pinv", " Material Constant:", 38}, {"qinv", " Material Constant:", 39},
        {"edoti", " Strain Rate:", 40}, {"g0i", " Activation Energy:", 41},
        {"pinvi", " Material Constant:", 42}, {"qinvi", " Material Constant:", 43},
        {"edots", " Strain-Rate:", 44}, {"g0s", " Activation Energy:", 45},
        {"pinvs", " Material Constant:", 46}, {"qinvs", " Material Constant:", 47},
        {"rhocpr", " Density*Specific Heat:", 48}, {"temprf", " Temperature:", 49},
        {"bulk", " Bulk Modulus:", 50}, {"alpha", " Material Constant:", 51}, {"eps0", " Factor:", 52}}},
      {90, "Acoustic", false,
       {{"ss", " Sound Speed:", 21}, {"b", " Damping Factor:", 22}, {"cf", " Cavitation Flag:", 23},
        {"atmos", " Atmospheric Pressure:", 24}, {"grav", " Gravitational Acceleration:", 29},
        {"fsp", "", 0, 'H'}, {"fsn", "", 0, 'H'}}},
      {96, "Brittle Damage", false,
       {{"e", " Young's Modulus:", 21}, {"frarf", " Friction:", 22}, {"erf", " Young's Modulus:", 23},
        {"ysrf", " Yield Stress:", 24}, {"ehrf", " Hardening Modulus:", 25}, {"fsrf", " Failure Strain:", 26},
        {"sigy", " Yield Stress:", 27}, {"pr", " Poisson's Ratio:", 29}, {"tlimit", " Tensile Limit:", 37},
        {"slimit", " Shear Limit:", 38}, {"ftough", " Fracture Toughness:", 45},
        {"sreten", " Shear Retention:", 53}, {"visc", " Viscosity:", 61}}},
      {100, "Spot Weld", true,
       {{"e", " Young's modulus:", 21}, {"pr", " Poisson's ratio:", 29}, {"es", " Yield Stress:", 37},
        {"etan", " Hardening modulus:", 45}, {"tsms", " Time step size for mass scaling:", 53},
        {"fs", " Failure strain for eroding elements:", 61}, {"nrrf", " Force resultant Nrrf at failure:", 62},
        {"nrsf", " Force resultant Nrsf at failure:", 63}, {"nrtf", " Force resultant Nrtf at failure:", 64},
        {"mrrf", " Moment resultant Mrrf at failure:", 65}, {"mssf", " Moment resultant Mssf at failure:", 66},
        {"trrf", " Moment resultant Trrf at failure:", 67}}},
      {103, "Anisotropic Viscoplastic", false, viscoplastic(), true},
      {126, "Metallic Honeycomb", false, honeycomb(), true},
      {134, "Viscoelastic Fabric", false, viscofabric(), true},
  };
}

// A row of form 'S' falls to the default together with 'R': to the reader it is a real value, and
// what sets it apart is the word 59 in lund, which the test checks by itself. Hooks and series
// terms share one kind, but only the terms have a word and limits that can be compared.
Lsdykind kindof(char f) {
  switch (f) {
    case 'I': return Lsdykind::integer;
    case 'F': return Lsdykind::flag;
    case 'H':
    case 'T': return Lsdykind::hook;
    case 'A': return Lsdykind::angles;
    case 'L': return Lsdykind::list;
    case 'C': return Lsdykind::curve;
    default: return Lsdykind::real;
  }
}

// Every row of every model in the order of comparison (the first match wins).
TEST(Lsdymodels29, EveryKeywordRowAsTheFormatGivesIt) {
  for (const Model& want : models()) {
    const Lsdymodel* m = lsdymodel(want.type);
    // ASSERT and not EXPECT, because the pointer is dereferenced in the very next checks. A model
    // number the reader does not know ends the test with its number in the message.
    ASSERT_NE(m, nullptr) << want.type;
    const std::string at = "type " + std::to_string(want.type);
    // Both titles go through padded(), so the comparison does not depend on the blanks after
    // either of them.
    EXPECT_EQ(padded(m->title), padded(want.name)) << at;
    const Matfamily& f = lsdyrules(*m);
    EXPECT_STREQ(f.prompt, want.next ? " next option or ; :" : " parameter or ; :") << at;
    EXPECT_EQ(f.ownword, want.next || want.own) << at;
    EXPECT_TRUE(f.failends) << at;
    // The loop below indexes the reader's rows with the index of the expected ones, so the two
    // lengths have to agree before it starts. A row added on one side only is reported here and
    // not as a read past the end.
    ASSERT_EQ(m->opts.size(), want.rows.size()) << at;
    for (std::size_t k = 0; k < want.rows.size(); ++k) {
      const Row& r = want.rows[k];
      const Lsdyopt& o = m->opts[k];
      const std::string row = at + " row " + r.key;
      EXPECT_STREQ(o.key, r.key) << row;
      EXPECT_EQ(o.kind, kindof(r.form)) << row;
      // For a hook only the key and the kind are compared. Its prompts, words and limits are in
      // its own code, and the case tables of the later tests cover them.
      if (r.form == 'H') continue;
      // A flag takes no value, so it has no prompt to compare. The rows carry an empty text in
      // that place.
      if (r.form != 'F') {
        EXPECT_STREQ(o.prompt, r.prompt) << row;
      }
      // The angle list has no word of its own in the row: its values go to the side lists of work
      // array 69 and only their position comes back into the material, in word 179.
      if (r.form != 'A') {
        EXPECT_EQ(o.w, r.w) << row;
      }
      // The same field a holds three different things: the value a flag stores, the largest number
      // of list items, or the word that counts the series terms. The second figure is read from
      // count for a list and from b for a term, as the next check shows.
      if (r.form == 'F' || r.form == 'L' || r.form == 'T') {
        EXPECT_EQ(o.a, r.lo) << row;
      }
      if (r.form == 'L' || r.form == 'T') {
        EXPECT_EQ(r.form == 'L' ? static_cast<double>(o.count) : o.b, r.hi) << row;
      }
      // The check runs for every row that is not a hook, so it also catches a plain row that would
      // mark the shell form by mistake, not just an 'S' row that fails to.
      EXPECT_EQ(o.lund, r.form == 'S' ? 59 : 0) << row;
      if (r.form == 'I') {
        EXPECT_EQ(o.a, r.lo) << row;
        EXPECT_EQ(o.b, r.hi) << row;
        // Only a row with real limits has a refusal to announce. An unranged integer row accepts
        // whatever number comes, so its message is not looked at.
        if (r.hi != any) {
          EXPECT_STREQ(o.msg, " error - invalid option") << row;
        }
      }
    }
  }
}

// Each value row given a value in a material of its own: the value lands in
// its word (the integer rows as their integer value).
TEST(Lsdymodels29, EveryValueRowStoresInItsWord) {
  // One long command file defines a separate material for each row. Words shared by several
  // keywords, such as 53 for xp, ax and vx, therefore cannot overwrite each other, and a value
  // that lands in the wrong word is seen as a missing one in the right word. The expected values
  // are collected alongside and compared after the run.
  std::string cmds;
  struct Want {
    hxint m, k;
    double v;
  };
  std::vector<Want> want;
  hxint m = 0;
  for (const Model& t : models())
    for (const Row& r : t.rows) {
      // Left out are hooks, angle lists and value lists, whose entries need more than one keyword
      // and one number. They are covered by the tests with written commands.
      if (r.form != 'R' && r.form != 'I' && r.form != 'F' && r.form != 'S' && r.form != 'C' && r.form != 'T') continue;
      ++m;
      // The real values end in .5 and differ from material to material, so a value that is cut to
      // an integer or stored in the wrong material is noticed: material 3 gets 5.5. They are
      // positive, as the load curve rows demand. A ranged integer gets its upper limit, which must
      // still be accepted, an unranged one gets 7, and a flag expects the value it stores by
      // itself.
      const double v = r.form == 'I' ? (r.hi == any ? 7.0 : r.hi) : r.form == 'F' ? r.lo : 2.5 + static_cast<double>(m);
      // Takes the first spelling of a key with a slash. Without one, find() gives npos and
      // substr() returns the whole key, so no separate branch is needed.
      const std::string key = std::string(r.key).substr(0, std::string(r.key).find('/'));
      cmds += "lsdymats " + std::to_string(m) + " " + std::to_string(t.type) + " " + key +
              (r.form == 'F' ? std::string() : " " + std::to_string(v)) +
              (t.type == 34 ? " form 4 0 0" : "") + " ;\n";  // only form 4 keeps the fabric's curves
      want.push_back({m, r.w, v});
      // An 'S' row has two effects, so it adds a second expectation for the same material: its own
      // word and the shell mark in word 59.
      if (r.form == 'S') want.push_back({m, 59, 1.0});
    }
  const Out o = session(cmds + "end");
  // A refused command ends the file, and every material after it would be undefined. Stopping here
  // with the printed text shows the one cause and not hundreds of wrong words.
  ASSERT_EQ(o.status, 0) << o.out;
  for (const Want& x : want) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
}

// The side lists of work array 69, walked from the first record: each
// record the position of the next and its count; the walk ends at the
// array's last word, -1.0.
std::vector<hxint> chainwalk() {
  // A record at p holds the position of the next record, the count, and then the values, so the
  // next one is at p + count + 2. With the words 6 3 10 20 30 -1 the walk starts at 1, finds count
  // 3, goes on to 1 + 3 + 2 = 6 and stops there on the -1. An empty chain is a single word -1. The
  // returned positions are those that words 179 and 180 of a material refer to.
  std::vector<hxint> starts;
  const hxint len = walen(wa::shmatang);
  hxint p = 1;
  while (p >= 1 && p < len && wareal(wa::shmatang, p) != -1.0) {
    starts.push_back(p);
    const hxint next = static_cast<hxint>(wareal(wa::shmatang, p));
    EXPECT_EQ(next, p + static_cast<hxint>(wareal(wa::shmatang, p + 1)) + 2) << p;
    // A broken record could point back to itself or to an earlier one, and the walk would then
    // never end. Leaving the loop lets the two checks after it fail and report the chain.
    if (next <= p) break;
    p = next;
  }
  EXPECT_EQ(p, len);
  EXPECT_EQ(wareal(wa::shmatang, len), -1.0);
  return starts;
}

// The records of the end-to-end case, read back in their word maps: its
// file ends on the refused exit/continue flag, after every other definition.
TEST(Lsdymodels29, TheCaseLeavesItsRecords) {
  const std::string text = casefile("lsdymats-models-29-40");
  ASSERT_FALSE(text.empty()) << "the case's command file is not found";
  // The text is checked before the run and the status asserted after it. Status 1 is the expected
  // end here: with 0 the last command of the file would have been accepted, and with a status 1
  // from an earlier command the words of the later materials below would be wrong.
  ASSERT_EQ(run(text), 1);
  const struct {
    hxint m, k;
    double v;
  } words[] = {
      {2, 21, 2e5},  {2, 169, 0},   {3, 21, 2e5},  {3, 22, 0.3},  {3, 24, 0.1},  {3, 45, 1},    {3, 46, 0},
      {3, 47, 4},    {3, 50, 0.5},  {3, 29, 1},    {3, 31, 3},    {3, 32, 0},    {3, 37, 6},    {3, 39, 8},
      {3, 40, 0},    {3, 169, 5},   {3, 53, 1},    {3, 54, 2},    {3, 66, 9},    {4, 29, 1},    {4, 30, 0},
      {4, 37, 2},    {4, 169, 1},   {5, 21, 7e4},  {5, 29, 0.33}, {5, 22, 300},  {5, 23, -7},   {5, 24, 0},
      {5, 25, 100},  {5, 26, 0.07}, {5, 27, 0.2},  {5, 28, 5e4},  {6, 21, 0.49}, {6, 32, 8},    {6, 37, 1},
      {6, 45, 1},    {6, 46, -1},   {6, 56, 3},    {7, 37, 0},    {7, 38, 1},    {7, 39, 1},    {7, 40, 0},
      {7, 184, 3},   {7, 32, 0.1},  {8, 35, 3},    {8, 45, 2},    {8, 53, 1},    {8, 54, 0},    {8, 55, 0},
      {8, 61, 0},    {8, 62, 1},    {8, 185, 30},  {8, 27, 0},    {9, 27, 1},    {9, 30, 0.02}, {9, 35, -12},
      {9, 31, 0},    {9, 39, 4},    {10, 32, 1},   {10, 37, 4},   {10, 46, 0.5}, {10, 47, -3},  {10, 48, 2},
      {10, 49, 1},   {10, 50, 4},   {10, 57, 10},  {10, 58, 20},  {10, 51, 1},   {10, 52, -9},  {10, 24, 5},
      {10, 35, 10},  {10, 45, 3},   {10, 179, -1}, {11, 50, 2},   {11, 24, 0},   {12, 53, 0.5}, {13, 23, 2},
      {13, 24, 500}, {13, 25, 0.25}, {13, 26, 4},  {13, 32, 0.8}, {14, 61, 6},   {15, 21, 3},   {16, 22, 5},
      {17, 37, 4},   {17, 38, 5},   {17, 68, 0.05}, {17, 45, 3},  {17, 179, -1}};
  for (const auto& x : words) EXPECT_EQ(w(x.m, x.k), x.v) << "material " << x.m << " word " << x.k;
  const hxint types[] = {29, 29, 29, 30, 31, 32, 33, 33, 34, 34, 35, 36, 37, 38, 39, 40, 31};
  // Material 2 is the first one compared, hence the shift by two in the index. Header word 7 holds
  // the model number, so this checks that each definition was taken for the model meant,
  // independently of its words.
  for (hxint m = 2; m <= 18; ++m) EXPECT_EQ(h(m, 7), types[m - 2]) << m;
  EXPECT_EQ(h(5, 3), 3);  // the shape memory model is a shell material
  EXPECT_EQ(line(2), padded("material type # 29 (Limited Force)"));
  EXPECT_EQ(line(10), padded("Fabric Model"));
  // The angle lists of materials 8, 11 and 13, in the order of definition.
  const std::vector<hxint> records = chainwalk();
  // The size has to be right before the positions are used as indices. From a record's start, + 1
  // is its count, + 2 the first angle and + 3 the second, so the checks below read the count 3 and
  // second angle 45 of the first list, the second angle -15 of the next, and the first angle 30 of
  // the last.
  ASSERT_EQ(records.size(), 3U);
  EXPECT_EQ(w(8, 179), static_cast<double>(records[0]));
  EXPECT_EQ(w(11, 179), static_cast<double>(records[1]));
  EXPECT_EQ(w(13, 179), static_cast<double>(records[2]));
  EXPECT_EQ(wareal(wa::shmatang, records[0] + 1), 3.0);
  EXPECT_EQ(wareal(wa::shmatang, records[0] + 3), 45.0);
  EXPECT_EQ(wareal(wa::shmatang, records[1] + 3), -15.0);
  EXPECT_EQ(wareal(wa::shmatang, records[2] + 2), 30.0);
}

// The entry forms and their checks: what each leaves and says.
TEST(Lsdymodels29, EntryFormsAndRefusals) {
  // Each pair fixes a rule that the row table cannot show. A value typed as "1 7" after sigass is
  // a load curve number and is kept negated, as -7. A refused entry leaves its word as it was,
  // while the words read before it stay: "pr 0.4 exct 2" keeps 0.4. In model 40 an angle list
  // after "aopt 3" puts its position into word 179, here 1, the start of an empty chain.
  const Case cases[] = {
      // "e" is a whole word: "ea" goes to the common keywords.
      {"lsdymats 1 29 ea 1 ;", " error - keyword ea       not a recognized material option", 21, 0},
      {"lsdymats 1 30 sigass 2 e 5 ;", nullptr, 22, 0},
      {"lsdymats 1 30 sigass 1 7 ;", nullptr, 22, -7},
      // "noax" clears the moments and their count.
      {"lsdymats 1 29 dept 1 2 ; 3 4 ; noax ;", nullptr, 169, 0},
      {"lsdymats 1 29 dept 1 2 ; 3 4 ; noax ;", nullptr, 30, 0},
      {"lsdymats 1 29 dept 1 2 ; 3 4 ; indept 5 6 ;", nullptr, 38, 0},
      {"lsdymats 1 30 sigy 400 ;", nullptr, 21, 0},
      {"lsdymats 1 31 exct 1 ;", nullptr, 37, 0},
      {"lsdymats 1 31 pr 0.4 exct 2 ;", " error - invalid option", 21, 0.4},
      {"lsdymats 1 32 imt 1 2 : 3 ;", " illegal termination of a list", 184, 0},
      {"lsdymats 1 33 hard 3 ;", " error - illegal hardening option", 31, 0},
      {"lsdymats 1 33 hard 2 ;", nullptr, 31, 2},
      {"lsdymats 1 33 cb 1 esr0 2 ;", nullptr, 30, 2},
      {"lsdymats 1 33 aopt 4 ;", " error - invalid option", 45, 0},
      {"lsdymats 1 34 flc 2 ;", " error - invalid coefficient type", 46, 0},
      {"lsdymats 1 34 tsrfac 0 0.3 ;", nullptr, 52, 0.3},
      {"lsdymats 1 34 tsrfac 5 ;", " error - invalid reduction type", 52, 0},
      {"lsdymats 1 34 csflg 2 ;", " error - invalid option", 32, 0},
      // A reader that ends on an error keeps the load curves of its form.
      {"lsdymats 1 34 lca 5 csflg 2 ;", " error - invalid option", 24, 5},
      {"lsdymats 1 36 hr 0 ;", " error - invalid option", 23, 0},
      {"lsdymats 1 36 tanm 1 ck 3 ;", nullptr, 24, 3},
      {"lsdymats 1 40 gba 4 ;", nullptr, 37, 4},
      {"lsdymats 1 40 aopt 3 beta 10 ; ;", nullptr, 179, 1},
  };
  expectcases(cases);
}

// A definition that ends with an empty angle list keeps the position the
// material had: the end of the chain is where the next material's list goes.
TEST(Lsdymodels29, EmptyAngleListKeepsTheEarlierPosition) {
  // The rule is checked for model 22, which lies below the range of the tables here, and for two
  // models of this range, so that all of them treat the angle list alike.
  for (const char* type : {"22", "34", "36"}) {
    const std::string t(type);
    // The first list takes position 1 and makes the record 5 2 10 20, so the chain ends at 5. The
    // redefinition types an angle and then an empty list, which appends nothing and leaves word
    // 179 of material 1 at 1. The list of material 2 therefore starts at 5. If the list with the 5
    // had been appended too, the chain would hold three records.
    const Out o = session("lsdymats 1 " + t + " beta 10 20 ; ;\nlsdymats 1 " + t +
                          " beta 5 ; beta ; ;\nlsdymats 2 " + t + " beta 7 ; ;\nend");
    ASSERT_EQ(o.status, 0) << o.out;
    const std::vector<hxint> records = chainwalk();
    ASSERT_EQ(records.size(), 2U) << t;
    EXPECT_EQ(w(1, 179), static_cast<double>(records[0])) << t;
    EXPECT_EQ(w(2, 179), static_cast<double>(records[1])) << t;
    EXPECT_EQ(wareal(wa::shmatang, records[1] + 2), 7.0) << t;
  }
}

}  // namespace lsdymodels_test

namespace lsdymodels_test {

// The records of the end-to-end case of models 41 to 59, read back in their
// word maps, with the card block and the angle lists of work array 69.
TEST(Lsdymodels29, TheCaseOfModels41To59LeavesItsRecords) {
  const std::string text = casefile("lsdymats-models-41-59");
  ASSERT_FALSE(text.empty()) << "the case's command file is not found";
  ASSERT_EQ(run(text), 1);
  // Words 45, 53 to 55, 61 to 63 and 185 describe the material axes in several of these models, so
  // the same numbers return with different materials. Materials 9 and 10 are both of model 59 and
  // end with different marks in word 59: 1 for the shell form and 2 for the solid one.
  const Word words[] = {
      {1, 21, 3},    {1, 22, 1},    {1, 23, 1},    {1, 24, 2},     {1, 25, 1},    {1, 26, 1},    {1, 27, 1},
      {1, 28, 1},    {1, 30, 1},    {1, 45, 4},    {1, 46, 2},     {1, 61, 1},    {1, 62, 2},    {1, 63, 3},
      {1, 53, 5},    {1, 185, 0},   {3, 21, 2e5},  {3, 52, 18},    {3, 57, 0.6},  {3, 58, 2},    {4, 41, 13},
      {4, 59, 2},    {4, 60, 0.01}, {4, 28, 0.5},  {5, 28, 4},     {5, 27, 0.01}, {6, 37, 4},    {6, 57, -0.02},
      {6, 68, 5},    {6, 45, 2},    {6, 185, 15},  {7, 45, 3},     {7, 179, -1},  {8, 25, 0.5},  {8, 28, 1},
      {8, 29, 0},    {8, 37, 0.3},  {9, 25, 0.5},  {9, 32, 1},     {9, 64, 8},    {9, 59, 1},    {9, 45, 3},
      {9, 62, 2},    {9, 63, 4},    {9, 185, 30},  {10, 40, 5},    {10, 59, 2},   {10, 46, 0}};
  expectwords(words);
  const hxint types[] = {41, 50, 51, 52, 53, 54, 55, 57, 59, 59};
  for (hxint m = 1; m <= 10; ++m) EXPECT_EQ(h(m, 7), types[m - 1]) << m;
  EXPECT_EQ(line(1), padded("User-Defined Material Model"));
  EXPECT_EQ(line(9), padded("Composite Failure Model - Plasticity Based"));
  // Material 1: its card block, its angles; material 2: a block of zeros;
  // materials 6 and 9: their angles.
  const std::vector<hxint> records = chainwalk();
  // Five records from four materials: material 1 has both a card block and an angle list, in that
  // order, while material 2 has only a block. The block's position is in word 180 and the position
  // of the angles in word 179, so the two kinds of record share one chain without being confused.
  ASSERT_EQ(records.size(), 5U);
  EXPECT_EQ(w(1, 180), static_cast<double>(records[0]));
  EXPECT_EQ(w(1, 179), static_cast<double>(records[1]));
  // A card block always holds 90 values, however few are typed: ten cards of nine words. With the
  // two leading words of the record the next one starts 92 further on.
  EXPECT_EQ(records[1], records[0] + 92);
  EXPECT_EQ(wareal(wa::shmatang, records[0] + 1), 90.0);
  // These are the first two cards of the block. Each takes nine words, eight for values and the
  // ninth for the number typed: 1 2 3 and five zeros with count 3, then 4 5 6 and five zeros with
  // count 3. In the record they follow the two leading words, hence the offset of 2.
  const double card1[] = {1, 2, 3, 0, 0, 0, 0, 0, 3, 4, 5, 6, 0, 0, 0, 0, 0, 3};
  for (hxint k = 0; k < 18; ++k) EXPECT_EQ(wareal(wa::shmatang, records[0] + 2 + k), card1[k]) << k;
  EXPECT_EQ(wareal(wa::shmatang, records[1] + 1), 2.0);
  EXPECT_EQ(wareal(wa::shmatang, records[1] + 3), 20.0);
  EXPECT_EQ(w(2, 180), static_cast<double>(records[2]));
  // Material 2 has no card values, and its block is still there at full length and cleared. So a
  // position in word 180 does not mean that a card was entered.
  for (hxint k = 0; k < 90; ++k) EXPECT_EQ(wareal(wa::shmatang, records[2] + 2 + k), 0.0) << k;
  EXPECT_EQ(w(2, 179), 0.0);
  EXPECT_EQ(w(6, 179), static_cast<double>(records[3]));
  EXPECT_EQ(w(9, 179), static_cast<double>(records[4]));
  EXPECT_EQ(wareal(wa::shmatang, records[4] + 3), 45.0);
}

// The user-defined models' cards and angles, and the refusals of 41 to 59.
TEST(Lsdymodels29, CardsAnglesAndChecksOfModels41To59) {
  // Work array 69 holding 40 words: the angles go 92 words further on.
  Out o = session("lsdymats 1 22 beta 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 "
                  "27 28 29 30 31 32 33 34 35 36 37 ; ;\n"
                  "lsdymats 2 45 card2 1 2 3 ; card2 9 ; beta 5 6 ; ;\nend");
  // The first material's 37 angles fill positions 1 to 39 and leave the end mark at 40, which is
  // where the second material's block begins. That block takes 92 words, so its angles start at
  // 132, with the count 2 in 133 and the first angle 5 in 134. Within the block the second card
  // starts at value offset 9 and has its count at offset 17.
  ASSERT_EQ(o.status, 0) << o.out;
  EXPECT_EQ(w(2, 180), 40.0);
  EXPECT_EQ(w(2, 179), 132.0);
  EXPECT_EQ(wareal(wa::shmatang, 40 + 2 + 9), 9.0);   // written again from the first word
  EXPECT_EQ(wareal(wa::shmatang, 40 + 2 + 10), 2.0);  // beyond the new count the earlier values stay
  // The count belongs to the last entry of the card. It is 1 after "card2 9", although the 2 from
  // the earlier "card2 1 2 3" is still found in the word after the 9.
  EXPECT_EQ(wareal(wa::shmatang, 40 + 2 + 17), 1.0);
  EXPECT_EQ(wareal(wa::shmatang, 133), 2.0);
  EXPECT_EQ(wareal(wa::shmatang, 134), 5.0);
  // The list of material 1, the card block of material 2 and its angles. Entering the same card
  // twice writes into the one block and adds no second record.
  EXPECT_EQ(chainwalk().size(), 3U);

  // The refused "card3" case leaves position 1 in word 180: the block was already in use when its
  // list was refused. The "aopt 3" of model 59 leaves word 179 at 0, whereas for some other models
  // the same entry puts -1 there. The numbers 56 and 58 have no model and are refused at once, so
  // their commands need no semicolon.
  const Case cases[] = {
      {"lsdymats 1 41 aopt 5 ;", " error - invalid option", 45, 0},
      {"lsdymats 1 41 mopt 3 ;", " error - invalid option", 46, 0},
      {"lsdymats 1 41 card3 1 2 : ;", " illegal termination of a list", 180, 1},
      {"lsdymats 1 51 exp 2 ;", " error - keyword exp      not a recognized material option", 59, 0},
      {"lsdymats 1 52 c9 2 ;", nullptr, 45, 2},
      {"lsdymats 1 54 aopt 4 ;", " error - invalid option", 45, 0},
      {"lsdymats 1 57 fopt 2 ;", " error - invalid option", 28, 0},
      {"lsdymats 1 57 kflg 2 ;", " error - invalid option", 29, 0},
      {"lsdymats 1 57 beta 0.5 ;", nullptr, 25, 0.5},
      {"lsdymats 1 59 xt 1 ;", nullptr, 59, 2},
      {"lsdymats 1 59 xt 1 xcs 2 ;", nullptr, 59, 1},
      {"lsdymats 1 59 aopt 3 ;", nullptr, 179, 0},
      {"lsdymats 1 59 mopt 3 ;", " error - invalid option", 59, 2},
      {"lsdymats 1 59 solid shll ;", nullptr, 59, 1},
      {"lsdymats 1 56", " error - illegal material type number       56", 21, 0},
      {"lsdymats 1 58", " error - illegal material type number       58", 21, 0},
  };
  expectcases(cases);
}

}  // namespace lsdymodels_test

namespace lsdymodels_test {

// The records of the end-to-end case of models 60 to 68, read back in their
// word maps: its file ends on a refused strain normalization flag.
TEST(Lsdymodels29, TheCaseOfModels60To68LeavesItsRecords) {
  const std::string text = casefile("lsdymats-models-60-68");
  ASSERT_FALSE(text.empty()) << "the case's command file is not found";
  ASSERT_EQ(run(text), 1);
  // Material 10 is the definition on which the file stops. Its "vp" flag in word 50 had been
  // stored, while the refused normalization flag left word 35 at 0; material 5, of the same model,
  // shows the word filled with 0.001.
  const Word words[] = {
      {1, 21, 2e5},  {1, 22, 0.1},   {1, 26, 4},     {1, 29, 0.3},   {1, 31, 0.32}, {1, 32, 0},
      {1, 38, 100},  {1, 46, 2},     {1, 54, 1.9e5}, {1, 62, 1.1e-5}, {2, 21, 1e3},  {2, 29, 50},
      {2, 37, 10},   {2, 45, 0.7},   {2, 53, 1},     {2, 61, 2},     {3, 22, 2},    {3, 25, 5},
      {3, 29, 0.2},  {4, 23, 5},     {4, 25, 0.3},   {5, 21, 2e5},   {5, 23, -7},   {5, 24, 0.2},
      {5, 25, -8},   {5, 26, 0.01},  {5, 35, 0.001}, {5, 50, 1},     {6, 22, 1},    {6, 26, 3},
      {6, 29, 1},    {6, 34, 6},     {6, 37, 11},    {6, 39, 13},    {6, 45, 21},   {6, 48, 24},
      {6, 50, 1},    {7, 21, 1},     {7, 26, 6},     {7, 29, 7},     {7, 34, 12},   {8, 21, 1},
      {8, 26, 2},    {8, 29, 3},     {8, 34, 4},     {9, 21, 1},     {9, 34, 2},    {9, 37, 3},
      {9, 42, 4},    {9, 45, 5},     {9, 50, 6},     {9, 53, 7},     {9, 56, 8},    {9, 57, 9},
      {9, 58, 10},   {401, 21, 7},   {10, 50, 1},    {10, 35, 0}};
  expectwords(words);
  const hxint types[] = {60, 61, 62, 63, 64, 65, 66, 67, 68, 64};
  for (hxint m = 1; m <= 10; ++m) EXPECT_EQ(h(m, 7), types[m - 1]) << m;
  // Material 401 is far above the others. It makes the reader handle a gap in the numbers, as the
  // records have to reach a material whose predecessors were not defined.
  EXPECT_EQ(h(401, 7), 63);
  EXPECT_EQ(line(1), padded("Elastic with Viscosity"));
  EXPECT_EQ(line(9), padded("Nonlinear Plastic/Linear Viscous 3D Discrete Beam"));
  EXPECT_EQ(line(10), padded("Strain Rate Sensitive Power-Law Plasticity"));
  // The lists store no count.
  EXPECT_EQ(w(1, static_cast<hxint>(Matreal::listlen)), 0.0);
}

// The entry forms and refusals of models 60 to 68: each case leaves word k
// of material 1 at v (a refusal ends the file with its message).
TEST(Lsdymodels29, FlagsListsAndRefusalsOfModels60To68) {
  // The first number after mk, sm or sn says what the second one is. With 0 it is stored as it
  // stands, 350 for "mk 0 350"; with 1 it is a curve number and stored negated, so "mk 1 7" gives
  // -7 and "sn 1 -3" gives 3. After feps0 the flags 1, 2 and 3 store 1, 0.001 and 1e-6. A new
  // definition of the same material sets words 50 and 35 back to 0.
  const Case cases[] = {
      {"lsdymats 1 60 prs 1 2 3 ; ;", nullptr, 31, 3},
      {"lsdymats 1 60 prs 1 2 3 ; ;", nullptr, 32, 0},
      {"lsdymats 1 60 e 5 prs 1 2 3 4 5 6 7 8 9 ;", " error - too many items in the list", 21, 5},
      {"lsdymats 1 60 visc 4 ts 5 6 : ;", " illegal termination of a list", 22, 4},
      {"lsdymats 1 61 mdec 2 kdec 3 ;", nullptr, 45, 3},
      {"lsdymats 1 61 kdec 3 mdec 2 ;", nullptr, 45, 2},
      {"lsdymats 1 61 form 1 form 2 ;", " error - invalid option", 53, 1},
      {"lsdymats 1 61 sopt 3 ;", " error - invalid option", 61, 0},
      {"lsdymats 1 64 mk 1 7 ;", nullptr, 23, -7},
      {"lsdymats 1 64 mk 0 350 ;", nullptr, 23, 350},
      {"lsdymats 1 64 sm 0 2 sm 2 ;", " error - invalid option", 24, 2},
      {"lsdymats 1 64 sn 1 -3 ;", nullptr, 25, 3},
      {"lsdymats 1 64 feps0 1 ;", nullptr, 35, 1},
      {"lsdymats 1 64 feps0 3 ;", nullptr, 35, 1e-6},
      {"lsdymats 1 64 feps0 2 feps0 4 ;", " error - illegal strain normalization flag", 35, 0.001},
      {"lsdymats 1 64 vp feps0 3 ;\nlsdymats 1 64 ;", nullptr, 50, 0},
      {"lsdymats 1 64 vp feps0 3 ;\nlsdymats 1 64 ;", nullptr, 35, 0},
      {"lsdymats 1 65 vp ;\nlsdymats 1 65 ;", nullptr, 50, 0},
      {"lsdymats 1 65 sp 0 ;", " error - invalid option", 26, 0},
      {"lsdymats 1 68 ts 4 ;", nullptr, 57, 4},
      {"lsdymats 1 67 ldvmss 9 ;", nullptr, 33, 9},
  };
  expectcases(cases);
  // The list rules of model 60: no count, the values read stay.
  const Matfamily& f = lsdyrules(*lsdymodel(60));
  // Why a refused list of model 60 still ends the file but loses nothing typed before it: the
  // family keeps the values read and stores no count, and the strict list rule is the model's own
  // setting. These three go together, so a change to one of them should be tried against the list
  // cases above.
  EXPECT_FALSE(f.listlen);
  EXPECT_TRUE(f.listkeeps);
  EXPECT_EQ(lsdymodel(60)->lists, Lsdylists::strict);
}

}  // namespace lsdymodels_test

namespace lsdymodels_test {

// The records of the end-to-end case of models 69 to 77, read back in their
// word maps: its file ends on an invalid damping option.
TEST(Lsdymodels29, TheCaseOfModels69To77LeavesItsRecords) {
  const std::string text = casefile("lsdymats-models-69-77");
  ASSERT_FALSE(text.empty()) << "the case's command file is not found";
  ASSERT_EQ(run(text), 1);
  // The term counts can be traced here. Material 5 has its fourth term in word 59, which is 53 + 2
  // * 3, and its count in word 41 is 4. Material 7 has its third K term in 57 and 3 in word 50.
  // Materials 3 and 401 are cables and carry 6 in word 120, which no row of their table fills.
  const Word words[] = {
      {1, 21, 10},     {1, 22, 2},     {1, 23, 0.5},   {1, 24, 3},     {1, 25, 5},     {1, 26, -12},
      {1, 27, 0.6},    {1, 28, 7},     {1, 29, 1},     {1, 33, 5},     {1, 34, 0},     {1, 45, 0.1},
      {1, 46, 0.2},    {1, 47, 0},     {1, 61, 1e-9},  {1, 62, 11},    {1, 63, 12},    {1, 64, 4},
      {1, 65, 5},      {1, 66, 0.25},  {1, 67, 13},    {1, 184, 1.5},  {1, 185, 0.8},  {2, 21, 100},
      {2, 22, 1.4},    {2, 23, 0.2},   {2, 24, 0.1},   {2, 25, 30},    {2, 26, 2},     {2, 27, 6},
      {2, 28, 0.5},    {2, 29, 2},     {2, 30, 1},     {3, 21, 2e5},   {3, 22, 7},     {3, 23, 50},
      {3, 120, 6},     {4, 21, 0.2},   {4, 22, 3},     {4, 23, 10},    {4, 24, 0.4},   {4, 25, 0.001},
      {4, 26, 1.6},    {4, 27, 0.5},   {4, 28, 0.44},  {4, 34, 8},     {4, 36, 13},    {4, 37, 0},
      {4, 49, 1e3},    {4, 50, 1.15},  {4, 51, 6},     {4, 52, 0.6},   {4, 53, 0},     {4, 65, 0.5},
      {4, 66, 1.35},   {4, 67, 0.002}, {4, 68, 0.005}, {5, 21, 1e3},   {5, 22, 9},     {5, 23, 1e10},
      {5, 24, 1},      {5, 25, 0.1},   {5, 26, 0.05},  {5, 27, 2},     {5, 28, 1},     {5, 29, 1},
      {5, 37, 20},     {5, 38, 10},    {5, 39, 0.01},  {5, 40, 0.5},   {5, 41, 4},     {5, 53, 3},
      {5, 54, 0.2},    {5, 59, 1},     {5, 60, 0.4},   {6, 21, 5e3},   {6, 22, 11},    {6, 23, 12},
      {6, 24, 0.1},    {6, 25, 1},     {6, 26, 2},     {6, 27, 3},     {6, 28, 4},     {6, 29, 13},
      {6, 30, 0.05},   {7, 21, 1e4},   {7, 22, 1},     {7, 23, 1},     {7, 29, 100},   {7, 30, 0.1},
      {7, 31, 50},     {7, 32, 0.2},   {7, 45, 14},    {7, 46, 2},     {7, 47, 0.01},  {7, 48, 2},
      {7, 49, 15},     {7, 50, 3},     {7, 51, 0.02},  {7, 52, 3},     {7, 57, 30},    {7, 58, 0.3},
      {8, 21, 0.49},   {8, 22, 2},     {8, 23, 2},     {8, 24, 8},     {8, 25, 1e3},   {8, 26, 5},
      {8, 29, 25},     {8, 30, 10},    {8, 31, 2},     {8, 32, 16},    {8, 33, 1},     {8, 34, 17},
      {8, 36, 0.1},    {8, 37, 0.5},   {8, 38, 0.2},   {8, 39, 7},     {8, 45, 2},     {8, 52, -2},
      {8, 53, 10},     {8, 54, 0.01},  {8, 65, 0.001}, {9, 24, 6},     {9, 55, 20},    {9, 56, 0.02},
      {401, 21, 3e5},  {401, 120, 6},  {10, 21, 4},    {10, 26, 40}};
  expectwords(words);
  const hxint types[] = {69, 70, 71, 72, 73, 75, 76, 77, 77, 69};
  // Materials 9 and 10 repeat models 77 and 69 with fewer words, so the titles below are compared
  // only for the first eight.
  for (hxint m = 1; m <= 10; ++m) EXPECT_EQ(h(m, 7), types[m - 1]) << m;
  EXPECT_EQ(h(401, 7), 71);
  const char* titles[] = {"Side Impact Dummy Damper, SID Damper", "Hydraulic/Gas Damper", "Cable Model",
                          "Concrete Damage Model Release 3", "Low Density Viscoelastic Foam",
                          "Bilkhu/Dubois Foam Model", "General Viscoelastic", "Ogden Rubber"};
  for (hxint m = 1; m <= 8; ++m) EXPECT_EQ(line(m), padded(titles[m - 1])) << m;
}

// The entry forms and refusals of models 69 to 77: each case leaves word k
// of material 1 at v (a refusal ends the file with its message).
TEST(Lsdymodels29, ListsTermsAndRefusalsOfModels69To77) {
  // A new cds list replaces the count but clears nothing: after six locations and then two, word
  // 25 is 2 and word 34 still holds the old sixth. A refused list leaves the earlier count. In
  // model 73 the terms only raise the count, so "nt 5 g2 1" keeps 5. In model 77 "nv 8" stays 8
  // after g1 but becomes 6 after g2, so its count is not simply the larger of the two numbers. The
  // integer -3.9 is cut towards zero, to -3.
  const Case cases[] = {
      // Five orifice locations: their count, the words beyond them untouched.
      {"lsdymats 1 69 cds 1 2 3 4 5 ; ;", nullptr, 25, 5},
      {"lsdymats 1 69 cds 1 2 3 4 5 6 ; cds 7 8 ; ;", nullptr, 25, 2},
      {"lsdymats 1 69 cds 1 2 3 4 5 6 ; cds 7 8 ; ;", nullptr, 34, 6},
      {"lsdymats 1 69 crs 9 8 ; ;", nullptr, 25, 0},
      {"lsdymats 1 69 crs 9 8 ; ;", nullptr, 46, 8},
      {"lsdymats 1 69 cds 1 2 ; cds 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 ;",
       " error - too many items in the list", 25, 2},
      {"lsdymats 1 69 cds 1 2 ; cds 5 6 7 : ;", " illegal termination of a list", 25, 2},
      {"lsdymats 1 69 crs 1 x ;", " error - expecting a floating point number", 25, 0},
      {"lsdymats 1 69 ck 1 12 ;", nullptr, 26, -12},
      {"lsdymats 1 69 ck 0 3.5 ;", nullptr, 26, 3.5},
      {"lsdymats 1 69 ck 0 3.5 ck 2 ;", " error - invalid damping option", 26, 3.5},
      {"lsdymats 1 71 e 5 ;", nullptr, 120, 6},
      {"lsdymats 1 72 l13 4 ;", nullptr, 49, 4},
      {"lsdymats 1 72 n01 5 ;", nullptr, 53, 5},
      {"lsdymats 1 72 l13 4 b3 1 a1y 2 n01 5 ;", nullptr, 49, 4},
      {"lsdymats 1 73 g3 1 ;", nullptr, 41, 3},
      {"lsdymats 1 73 nt 5 g2 1 ;", nullptr, 41, 5},
      {"lsdymats 1 76 betak4 1 ;", nullptr, 50, 4},
      {"lsdymats 1 76 betak4 1 ;", nullptr, 46, 0},
      {"lsdymats 1 76 g6 1 ntk 2 ;", nullptr, 46, 6},
      {"lsdymats 1 77 nv 8 g1 1 ;", nullptr, 24, 8},
      {"lsdymats 1 77 nv 8 g2 1 ;", nullptr, 24, 6},
      {"lsdymats 1 77 beta6 1 ;", nullptr, 24, 6},
      {"lsdymats 1 77 nv 3 beta6 1 ;", nullptr, 24, 6},
      {"lsdymats 1 77 c10 1 mu1 2 ;", nullptr, 37, 2},
      {"lsdymats 1 77 mu1 2 c10 1 ;", nullptr, 37, 1},
      {"lsdymats 1 77 formf -3.9 ;", nullptr, 23, -3},
      {"lsdymats 1 74", " error - illegal material type number       74", 21, 0},
  };
  expectcases(cases);
  // A cable whose reader ends at the end of input keeps its formulation word.
  Out o = session("lsdymats 1 71 e 5");
  // There is no semicolon and no "end" here. Word 21 has its value already, but word 120 is still
  // noelform, while the same entry closed with a semicolon leaves 6 there. So "e" stores at once,
  // and the element form is set only when the definition is finished.
  EXPECT_EQ(w(1, 21), 5.0) << o.out;
  EXPECT_EQ(w(1, 120), noelform) << o.out;
  // Model 72's "a2" prompts without a leading blank.
  o = session("lsdymats 1 72 a2");
  // The line break in the searched text is what makes the check strict. A prompt with a leading
  // blank, as its neighbours have, would not match.
  EXPECT_NE(o.out.find("\nMax Shear failure a2:"), std::string::npos) << o.out;
}

}  // namespace lsdymodels_test

namespace lsdymodels_test {

// Each branch of the LS-DYNA command grows the material arrays to the
// material it defines and never shortens one that is longer already.
TEST(Lsdymodels29, RecordsNeverShortened) {
  // Three commands reach the same entry function and each sizes the arrays in its own branch, so
  // each is tried. The second name is filled up with a blank to eight characters, the length of
  // the others. The words are what follows the command name and describe material 2 in each case.
  const struct {
    const char* cmd;
    const char* words;
  } branches[] = {{"lsdymats", "2 1 struct e 4 ;\n"}, {"lsdyeos ", "2 1 ;\n"}, {"lsdythmt", "2 1 ;\n"}};
  for (const auto& [cmd, words] : branches) {
    hxtest::Session s;
    // The two arrays start on different sides of what material 2 needs. A header has 11 words, so
    // room for five is more than enough and must stay 55; a parameter record has 240 words, so
    // room for one must grow to 480. A branch that simply set both to the size for two materials
    // would shorten the first to 22.
    waensure(wa::matheader, 11 * 5);
    waensure(wa::matparams, 240 * 1);
    setmaxmatno(1);
    // The definition is run directly through matlsdyna() and not from a command file, so the
    // output code, the command word and the input that a normal run would have set by then are
    // given here by hand.
    parmset(parm::defcode, Outcode::lsdyna_keyword);
    s.input("in.hx", words);
    setmatcmdword(cmd);
    hxint found = 0;
    s.run("", [&] { matlsdyna(found); });
    // Shows that the command word was recognized. Without this check a name that matched no branch
    // would leave the header array at its length and seem to pass that part of the test.
    EXPECT_EQ(found, 1);
    EXPECT_EQ(walen(wa::matheader), 11 * 5) << words;
    EXPECT_EQ(walen(wa::matparams), 240 * 2) << words;
    EXPECT_EQ(matnums.maxmatno, 2);
  }
}

}  // namespace lsdymodels_test

namespace lsdymodels_test {

// The records of the end-to-end case of models 78 to 88, read back in their
// word maps: its file ends on a refused material axes option.
TEST(Lsdymodels29, TheCaseOfModels78To88LeavesItsRecords) {
  const std::string text = casefile("lsdymats-models-78-88");
  ASSERT_FALSE(text.empty()) << "the case's command file is not found";
  ASSERT_EQ(run(text), 1);
  // Word 24 of materials 1 and 2 shows the two ways of filling it in model 78: -4 from the keyword
  // that negates its curve number and 5 from the one that stores it as typed. Material 5 has the
  // count 5 in word 181 for its two lists, although the plastic strains stop after three values in
  // 53 to 55: the longer list counts.
  const Word words[] = {
      {1, 21, 1e3},   {1, 22, 2e3},   {1, 23, 1},     {1, 24, -4},    {1, 25, 2},     {1, 26, 3},
      {1, 27, -5},    {1, 28, 1},     {1, 29, 0.2},   {1, 30, 1},     {2, 24, 5},     {3, 21, 1e4},
      {3, 22, -1},    {3, 23, 0.5},   {3, 24, 1},     {3, 26, 3},     {3, 27, 0.1},   {3, 28, 100},
      {3, 29, 0.001}, {3, 33, 0.05},  {3, 37, 10},    {3, 41, 50},    {3, 45, 7},     {3, 46, 2},
      {4, 21, 0.01},  {4, 29, 100},   {4, 37, 1.5},   {4, 45, 3},     {4, 53, 5e4},   {5, 21, 2e5},
      {5, 22, 40},    {5, 23, 5},     {5, 29, 0.3},   {5, 37, 250},   {5, 38, 6},     {5, 45, 1e3},
      {5, 46, 0.2},   {5, 47, 1e-6},  {5, 48, 7},     {5, 49, 0.5},   {5, 50, 1},     {5, 51, 8},
      {5, 52, 5},     {5, 53, 0},     {5, 54, 0.5},   {5, 55, 0.2},   {5, 61, 250},   {5, 65, 450},
      {5, 66, 0},     {5, 181, 5},    {6, 21, 10},    {6, 22, 20},    {6, 23, 1},     {6, 25, 0.05},
      {6, 26, 9},     {6, 29, 1},     {6, 31, 2},     {6, 33, 3},     {6, 34, 4},     {6, 37, 1},
      {6, 38, 2},     {6, 41, 5},     {6, 42, 6},     {6, 43, 0},     {6, 44, 8},     {6, 47, 11},
      {6, 48, 12},    {6, 49, 13},    {6, 50, 1e-4},  {6, 51, 1e4},   {7, 21, 1},     {7, 23, 3},
      {7, 24, 0.5},   {7, 25, 4},     {7, 28, 7},     {7, 29, 0.1},   {7, 31, 0.3},   {7, 37, 8},
      {7, 38, 9},     {7, 39, 10},    {7, 45, 2},     {7, 53, 2},     {7, 54, 3},     {7, 55, 4},
      {7, 61, 30},    {7, 62, 0},     {7, 63, 6},     {7, 185, 0},    {8, 21, 0.4},   {8, 22, 2},
      {8, 29, 50},    {8, 31, 2},     {8, 32, 11},    {8, 37, 1},     {8, 41, 5},     {8, 53, 0.1},
      {8, 54, 0.05},  {8, 55, 0.01},  {8, 61, 3},     {8, 62, 0.2},   {9, 21, 50},    {9, 24, 3},
      {9, 25, 4},     {9, 26, 0},     {9, 27, 6},     {9, 31, 10},    {9, 33, 12},    {9, 34, 0},
      {9, 35, 14},    {9, 36, 15},    {9, 37, 16},    {9, 39, 18},    {9, 41, 20},    {9, 44, 23},
      {9, 47, 26},    {9, 48, 27},    {9, 52, 31},    {401, 21, 1},   {10, 21, 5},    {10, 45, 0}};
  expectwords(words);
  const hxint types[] = {78, 78, 79, 80, 81, 83, 86, 87, 88, 86};
  for (hxint m = 1; m <= 10; ++m) EXPECT_EQ(h(m, 7), types[m - 1]) << m;
  EXPECT_EQ(h(401, 7), 80);
  EXPECT_EQ(line(1), padded("Solid/Concrete"));
  EXPECT_EQ(line(5), padded("Pastic with Damage"));
  EXPECT_EQ(line(6), padded("Fu-Chang's Foam with Rate Effects"));
  EXPECT_EQ(line(9), padded("Mechanical Threshold Stress"));
  // No list of these models reaches the side lists: the chain is empty.
  EXPECT_TRUE(chainwalk().empty());
}

// The checked load curves, the lists and the axes of models 78 to 88: each
// case leaves word k of material 1 at v (a refusal ends the file with its
// message).
TEST(Lsdymodels29, CurvesListsAndAxesOfModels78To88) {
  // The same refusal is expected from the checked rows of models 78 and 83 and from the "lcvm"
  // hook, so the text is held once.
  constexpr const char* curve = " error - load curve number out of range";
  // The negated "lcvm" and the plain "lcyp" share word 24, so the last one entered decides the
  // sign. A checked curve number is a real, and 2.5 is kept as typed; the unchecked integer rows
  // cut 2.7 to 2. The lists of model 81 never shorten the count: after eps 3, es 5 and eps 2
  // values it is 5, and the third strain typed first is still in word 55. In model 86 "aopt 3"
  // does not touch word 179.
  const Case cases[] = {
      {"lsdymats 1 78 lcvm 4 ;", nullptr, 24, -4},
      {"lsdymats 1 78 lcvm 4 lcyp 4 ;", nullptr, 24, 4},
      {"lsdymats 1 78 lcyp 4 lcvm 3 ;", nullptr, 24, -3},
      // A refused number stays in its word, not negated.
      {"lsdymats 1 78 lcpv 0 ;", curve, 23, 0},
      {"lsdymats 1 78 lcpv -2 ;", curve, 23, -2},
      {"lsdymats 1 78 lcvm -3 ;", curve, 24, -3},
      {"lsdymats 1 78 lcrp 2.5 ;", nullptr, 26, 2.5},
      {"lsdymats 1 83 tbid -1 ;", curve, 26, -1},
      {"lsdymats 1 83 c2 3 ;", nullptr, 44, 3},
      {"lsdymats 1 83 pvid 2.7 ;", nullptr, 33, 2},
      {"lsdymats 1 81 eps 1 2 3 ; es 1 2 3 4 5 ; eps 7 8 ; ;", nullptr, 181, 5},
      {"lsdymats 1 81 eps 1 2 3 ; es 1 2 3 4 5 ; eps 7 8 ; ;", nullptr, 55, 3},
      {"lsdymats 1 81 eps 1 2 3 ; es 1 2 3 4 5 ; eps 7 8 ; ;", nullptr, 65, 5},
      // The count keeps the longest list of an earlier definition too.
      {"lsdymats 1 81 es 1 2 3 4 5 6 ; ;\nlsdymats 1 81 eps 1 2 ; ;", nullptr, 181, 6},
      {"lsdymats 1 81 vp ;\nlsdymats 1 81 ;", nullptr, 50, 0},
      {"lsdymats 1 81 vp ;", nullptr, 50, 1},
      {"lsdymats 1 81 numint 5 ;", nullptr, 52, 5},
      {"lsdymats 1 81 lcdm 2.7 ;", nullptr, 51, 2},
      {"lsdymats 1 86 xp 1 ax 2 ;", nullptr, 53, 2},
      {"lsdymats 1 86 dx 1 beta 2 ;", nullptr, 61, 2},
      {"lsdymats 1 86 gba 4 ;", nullptr, 37, 4},
      {"lsdymats 1 86 aopt 4 ;", nullptr, 45, 4},
      {"lsdymats 1 86 aopt 3 ;", nullptr, 179, 0},
      {"lsdymats 1 86 aopt 1 aopt 5 ;", " error - invalid option", 45, 1},
      {"lsdymats 1 86 aopt -1 ;", " error - invalid option", 45, 0},
      {"lsdymats 1 86 mangle 5 ;", " error - keyword mangle   not a recognized material option", 185, 0},
      {"lsdymats 1 82", " error - illegal material type number       82", 21, 0},
      {"lsdymats 1 84", " error - illegal material type number       84", 21, 0},
      {"lsdymats 1 85", " error - illegal material type number       85", 21, 0},
  };
  expectcases(cases);
  const Matfamily& f = lsdyrules(*lsdymodel(81));
  // Both lists of model 81 report to this one word, and listgrows makes it keep the largest number
  // seen. This is why a second definition with only two strains still leaves the 6 of the first
  // one.
  EXPECT_EQ(f.listword, 181);
  EXPECT_TRUE(f.listgrows);
  EXPECT_EQ(lsdymodel(81)->lists, Lsdylists::plain);
}

// After an error the file hands over to the terminal ("errmod 2"): a list
// the list reader refused keeps its values and its count and the reader
// reads on at " parameter or ; :"; a refused load curve or axes option ends
// the reader, and the typed keyword goes to the command prompt.
TEST(Lsdymodels29, WhatAnErrorOfModels78To88Ends) {
  // The words are chosen to show where the typed keyword ended up. When the reader is still
  // active, "pr 0.3" reaches word 29. When it has ended, "k 5" goes to the command prompt and word
  // 22 or 25 stays 0. The list case with nine values keeps the first eight: the last of them is in
  // word 68, and word 181 counts 8.
  const struct {
    const char* commands;
    const char* message;
    const char* typed;
    std::vector<Word> words;
  } cases[] = {
      {"lsdymats 1 81 es 1 2 3 4 5 6 7 8 9 ;", " error - too many items in the list", "pr 0.3 ;\nend\n",
       {{1, 68, 8}, {1, 181, 8}, {1, 29, 0.3}}},
      {"lsdymats 1 81 es 5 6 : ;", " illegal termination of a list", "pr 0.3 ;\nend\n",
       {{1, 61, 5}, {1, 62, 6}, {1, 181, 2}, {1, 29, 0.3}}},
      {"lsdymats 1 78 lcpv 0 ;", " error - load curve number out of range", "k 5 ;\nend\n",
       {{1, 23, 0}, {1, 22, 0}}},
      {"lsdymats 1 78 lcvm -3 ;", " error - load curve number out of range", "g 5 ;\nend\n",
       {{1, 24, -3}, {1, 21, 0}}},
      {"lsdymats 1 83 tbid -1 ;", " error - load curve number out of range", "ed 5 ;\nend\n",
       {{1, 26, -1}, {1, 22, 0}}},
      {"lsdymats 1 86 aopt 2 aopt 5 ;", " error - invalid option", "k 5 ;\nend\n", {{1, 45, 2}, {1, 25, 0}}},
  };
  for (const auto& c : cases) {
    // This test uses Hxrun directly, because it has to put "errmod 2" in front of the commands and
    // to supply typed input. It therefore does the resets that run() and session() do for the
    // others.
    analysis::mattitles = Mattitles{};
    dynareset();
    hxtest::Hxrun r;
    r.put("case.hx", std::string("errmod 2\nlsdyna keyword\n") + c.commands + "\n");
    (void)r.run({"-nogui", "i=case.hx"}, c.typed);
    // The exit status is not checked, as the run goes on at the terminal after the error. The
    // message proves that the intended refusal took place, and the words prove what happened next.
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.commands << "\n" << r.out;
    for (const Word& x : c.words) EXPECT_EQ(w(x.m, x.k), x.v) << c.commands << " word " << x.k;
  }
}

// The records of the end-to-end case of models 90 to 134, read back in their
// word maps, with the one angle list of work array 69: its file ends on a
// refused flag of the viscoplastic model.
TEST(Lsdymodels29, TheCaseOfModels90To134LeavesItsRecords) {
  const std::string text = casefile("lsdymats-models-90-134");
  ASSERT_FALSE(text.empty()) << "the case's command file is not found";
  ASSERT_EQ(run(text), 1);
  // Material 8 is where the file stops: the refused flag 5 is still in word 24, and word 25 after
  // it was not filled. Material 5 shows the accepted form, flag 1 with curve 3 in words 24 and 25,
  // and the -1 in word 179 that belongs to its "aopt 3". Material 6 has no angle list, so its word
  // 179 is 0.
  const Word words[] = {
      {1, 21, 1500},  {1, 22, 0.1},   {1, 23, 1},     {1, 24, 0.101}, {1, 29, 9.81},  {1, 30, 1},
      {1, 31, 2},     {1, 32, 3},     {1, 33, 0},     {1, 34, 0},     {1, 35, 1},     {2, 21, 3e4},
      {2, 22, 0.3},   {2, 23, 2e5},   {2, 24, 40},    {2, 25, 2e3},   {2, 26, 0.05},  {2, 27, 35},
      {2, 29, 0.2},   {2, 37, 3},     {2, 38, 5},     {2, 45, 0.1},   {2, 53, 0.03},  {2, 61, 1e-4},
      {3, 21, 2e5},   {3, 29, 0.3},   {3, 37, 300},   {3, 45, 1e3},   {3, 53, 1e-6},  {3, 61, 0.2},
      {3, 62, 1},     {3, 64, 3},     {3, 65, 4},     {3, 67, 6},     {4, 21, 2e5},   {4, 22, 0.3},
      {4, 23, 250},   {4, 24, 2},     {4, 25, 7},     {4, 26, 0.5},   {4, 29, 1},     {4, 32, 4},
      {4, 33, 5},     {4, 35, 7},     {4, 36, 9},     {4, 37, 9},     {4, 38, 10},    {4, 39, 1.1},
      {4, 41, 1.3},   {4, 42, 1.4},   {4, 44, 1.6},   {4, 45, 2},     {4, 53, 1},     {4, 62, 2},
      {4, 63, 4},     {4, 185, 30},   {4, 27, 1},     {5, 24, 1},     {5, 25, 3},     {5, 45, 3},
      {5, 179, -1},   {5, 39, 0.9},   {5, 27, 0},     {6, 21, 7e4},   {6, 24, 1},     {6, 27, 4},
      {6, 28, 0.2},   {6, 29, 11},    {6, 34, 16},    {6, 35, 0.05},  {6, 36, 1},     {6, 37, 5},
      {6, 40, 8},     {6, 41, 0.1},   {6, 42, 0.2},   {6, 45, 2},     {6, 53, 1},     {6, 63, 1},
      {6, 179, 0},    {7, 21, 1e3},   {7, 22, 5},     {7, 29, 1},     {7, 30, 0.1},   {7, 39, 6},
      {7, 40, 0.6},   {7, 45, 10},    {7, 46, 3},     {7, 47, 0.01},  {7, 48, 1},     {7, 49, 11},
      {7, 50, 4},     {7, 51, 0.02},  {7, 52, 2},     {7, 53, 1},     {7, 54, 0.1},   {7, 63, 6},
      {7, 64, 0.6},   {8, 21, 1},     {8, 24, 5},     {8, 25, 0}};
  expectwords(words);
  const hxint types[] = {90, 96, 100, 103, 103, 126, 134, 103};
  for (hxint m = 1; m <= 8; ++m) EXPECT_EQ(h(m, 7), types[m - 1]) << m;
  const char* titles[] = {"Acoustic", "Brittle Damage", "Spot Weld", "Anisotropic Viscoplastic",
                          "Anisotropic Viscoplastic", "Metallic Honeycomb", "Viscoelastic Fabric"};
  for (hxint m = 1; m <= 7; ++m) EXPECT_EQ(line(m), padded(titles[m - 1])) << m;
  // Material 4's list is the first of the run: work array 69, one word long
  // before it, holds the record and the terminator after it.
  EXPECT_EQ(w(4, 179), 1.0);
  const std::vector<hxint> records = chainwalk();
  ASSERT_EQ(records.size(), 1U);
  const double chain[] = {6, 3, 10, 20, 30, -1};
  // The length is asserted first, since the loop reads all six words. The record itself is 6 3 10
  // 20 30: next position 6, three angles, then the end mark in the last word of the array.
  ASSERT_EQ(walen(wa::shmatang), 6);
  for (hxint k = 1; k <= 6; ++k) EXPECT_EQ(wareal(wa::shmatang, k), chain[k - 1]) << k;
}

// The entry forms and refusals of models 90 to 134, and the numbers of the
// range that have no model: each case leaves word k of material 1 at v.
TEST(Lsdymodels29, EntriesAndRefusalsOfModels90To134) {
  // In model 103 the list and "aopt 3" both write word 179, and the later one wins, so "betal 10
  // 20 ; aopt 3" leaves -1. A list that ends on a colon is refused and leaves 0. A redefinition
  // clears "plas" but keeps the single angle in 185. The refused numbers at the end are the edges
  // of the gaps between models: 91 and 95 lie between 90 and 96, 104 and 125 between 103 and 126,
  // and 135 follows the last one.
  const Case cases[] = {
      // A read that fails after the first value of the point keeps it (the
      // end of input alike: the case lsdymats-free-surface-prompt).
      {"lsdymats 1 90 fsp 1", " error - expecting a floating point number", 30, 1},
      {"lsdymats 1 90 fsp 1", " error - expecting a floating point number", 31, 0},
      {"lsdymats 1 90 fsn 4 5 6 ;", nullptr, 35, 6},
      {"lsdymats 1 96 erf 200000 ;", nullptr, 23, 2e5},
      {"lsdymats 1 96 erf 200000 ;", nullptr, 21, 0},
      {"lsdymats 1 100 e 3 ea 1 ;", " error - keyword ea       not a recognized material option", 21, 3},
      {"lsdymats 1 103 flag 2 7 ;", nullptr, 25, 7},
      {"lsdymats 1 103 flag 1 8 ;", nullptr, 25, 8},
      {"lsdymats 1 103 flag 0 lcss 4 ;", nullptr, 25, 4},
      // A refused flag keeps the value typed and ends the reader.
      {"lsdymats 1 103 flag 5 ;", " error - invalid material flag option", 24, 5},
      {"lsdymats 1 103 flag 5 7 ;", " error - invalid material flag option", 25, 0},
      {"lsdymats 1 103 aopt 3 ;", nullptr, 45, 3},
      {"lsdymats 1 103 aopt 3 ;", nullptr, 179, -1},
      {"lsdymats 1 103 aopt 5 ;", " error - invalid option", 45, 0},
      {"lsdymats 1 103 plas ;", nullptr, 27, 1},
      {"lsdymats 1 103 plas ;\nlsdymats 1 103 ;", nullptr, 27, 0},
      // The single angle is not reset by a redefinition.
      {"lsdymats 1 103 beta 30 ;\nlsdymats 1 103 ;", nullptr, 185, 30},
      {"lsdymats 1 103 beta", " error - expecting a floating point number", 185, 0},
      {"lsdymats 1 103 qx1 5 s11 6 ;", nullptr, 33, 6},
      {"lsdymats 1 103 s11 6 qx1 5 ;", nullptr, 33, 5},
      {"lsdymats 1 103 dx 1 p1 2 ;", nullptr, 61, 2},
      {"lsdymats 1 103 r90 1 h 2 ;", nullptr, 41, 2},
      // An "aopt" 3 after the list takes its position.
      {"lsdymats 1 103 betal 10 20 ; aopt 3 ;", nullptr, 179, -1},
      {"lsdymats 1 103 betal 10 20 : ;", " illegal termination of a list", 179, 0},
      {"lsdymats 1 126 aopt 3 ;", " error - invalid option", 45, 0},
      {"lsdymats 1 126 aopt 2 ;", nullptr, 179, 0},
      {"lsdymats 1 126 bulk -3.5 ;", nullptr, 36, -3.5},
      {"lsdymats 1 134 lcid2 4 lcidk 5 ;", nullptr, 45, 4},
      {"lsdymats 1 134 lcid2 4 lcidk 5 ;", nullptr, 49, 5},
      {"lsdymats 1 91", " error - illegal material type number       91", 21, 0},
      {"lsdymats 1 95", " error - illegal material type number       95", 21, 0},
      {"lsdymats 1 97", " error - illegal material type number       97", 21, 0},
      {"lsdymats 1 99", " error - illegal material type number       99", 21, 0},
      {"lsdymats 1 101", " error - illegal material type number      101", 21, 0},
      {"lsdymats 1 102", " error - illegal material type number      102", 21, 0},
      {"lsdymats 1 104", " error - illegal material type number      104", 21, 0},
      {"lsdymats 1 125", " error - illegal material type number      125", 21, 0},
      {"lsdymats 1 127", " error - illegal material type number      127", 21, 0},
      {"lsdymats 1 133", " error - illegal material type number      133", 21, 0},
      {"lsdymats 1 135", " error - illegal material type number      135", 21, 0},
  };
  expectcases(cases);
  // The list that an "aopt" 3 left without a reference is appended all the
  // same; a second list replaces the first.
  Out o = session("lsdymats 1 103 betal 10 20 ; aopt 3 ;\nlsdymats 2 103 betal 1 ; betal 5 6 7 ; ;\nend");
  ASSERT_EQ(o.status, 0) << o.out;
  const std::vector<hxint> records = chainwalk();
  // Material 1 has no reference to its list, yet the list is the first record, with two angles in
  // positions 1 to 4. Material 2 typed two lists and only the second is appended: its record
  // starts at 5 with count 3, and the last angle, 7, is four words after the start.
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(wareal(wa::shmatang, records[0] + 1), 2.0);
  EXPECT_EQ(w(2, 179), static_cast<double>(records[1]));
  EXPECT_EQ(wareal(wa::shmatang, records[1] + 1), 3.0);
  EXPECT_EQ(wareal(wa::shmatang, records[1] + 4), 7.0);
  // A last "betal" without angles keeps the position the material had.
  o = session("lsdymats 1 103 betal 10 20 ; ;\nlsdymats 1 103 betal 5 ; betal ; ;\nlsdymats 2 103 betal 7 ; ;\nend");
  ASSERT_EQ(o.status, 0) << o.out;
  // This local vector hides the function kept() for the rest of the test. The first record is the
  // original list of material 1, from position 1 to 4; the redefinition added none, so the list of
  // material 2 is the second record, at 5, with its only angle two words after the start.
  const std::vector<hxint> kept = chainwalk();
  ASSERT_EQ(kept.size(), 2U);
  EXPECT_EQ(w(1, 179), static_cast<double>(kept[0]));
  EXPECT_EQ(w(2, 179), static_cast<double>(kept[1]));
  EXPECT_EQ(wareal(wa::shmatang, kept[1] + 2), 7.0);
}

}  // namespace lsdymodels_test
