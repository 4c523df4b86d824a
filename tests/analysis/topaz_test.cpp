// The TOPAZ3D and ES3D materials and options: whole runs read back from
// the material table (record words, header words 6 and 7, titles) and from
// the TOPAZ fields of dynaopt and the emissivity table, by tables of
// expected words (no TOPAZ3D or ES3D deck is written yet); the refusals
// with what they leave; the found flag and the one report of a bad word.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/materials/mattable.h"
#include "analysis/options/dynaopts.h"
#include "analysis/topaz/topazmats.h"
#include "analysis/topaz/topazopts.h"
#include "core/matrec.h"
#include "core/settings.h"
#include "tests/support/matrun.h"
#include "tests/support/session.h"

namespace topaztest {

using namespace hx;
using hxtest::math;
using hxtest::matw;

std::string title(hxint m) {
  std::string t(mattitles.text[m - 1], 80);
  return t.substr(0, t.find_last_not_of(' ') + 1);
}
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}
hxtest::Matresult run(const std::string& code, const std::string& commands, bool ends = true) {
  analysis::mattitles = Mattitles{};
  return hxtest::matrun(code, commands, ends);
}

// A material block and the words it leaves: record words, then header
// words 6 (the generation curve) and 7 (the type), and the title.
struct Matcase {
  const char* commands;
  hxint mat;
  std::vector<std::pair<hxint, double>> words;
  hxint curve, type;
  const char* title;
};

TEST(Topazmats, EveryTypeReadBack) {
  const Matcase cases[] = {
      {"tz3dmats 1 1 ro 2.7 k 200 cp 900 tlha 500 lh 3e5 tgm 2 ;", 1,
       {{4, 2.7}, {122, 200}, {121, 900}, {7, 500}, {8, 3e5}, {9, 2}}, 0, 1,
       "Material Type 1 - Isotropic"},
      // "a1" writes the word of "xp".
      {"tz3dmats 2 2 xp 1 yp 5 zp 6 a1 3 k1 1 k2 2 k3 3 aopt 2 d1 4 d2 7 d3 8 cp 9 endm", 2,
       {{53, 3}, {54, 5}, {55, 6}, {122, 1}, {123, 2}, {124, 3}, {45, 2}, {61, 4}, {62, 7}, {63, 8}, {121, 9}},
       0, 2, "Material Type 2 - Orthotropic"},
      // The second "temp" list leaves the fourth and fifth values of the first.
      {"tz3dmats 3 3 temp 1 2 3 4 5 ; temp 7 8 9 ; cp 10 11 ; k 12 ; ro 1.5 tgc 2000 endmat", 3,
       {{121, 7}, {122, 8}, {123, 9}, {124, 4}, {125, 5}, {126, 0}, {129, 10}, {130, 11}, {131, 0}, {137, 12},
        {4, 1.5}},
       2000, 3, "Material Type 3 - Isotropic Tempperature Dependent"},
      {"otz3dmat 4 4 temp 1 ; k1 1 2 ; k2 3 ; k3 4 5 6 7 8 9 10 11 ; aopt 1 a3 2 tgc -3 mat", 4,
       {{121, 1}, {137, 1}, {138, 2}, {145, 3}, {153, 4}, {160, 11}, {45, 1}, {55, 2}}, -3, 4,
       "Material Type 4 - Orthotropic Temperature Dependent"},
      // "head" takes the rest of its line, leading blanks skipped.
      {"tz3dmats 5 1 head   Copper at room temperature\nk 400 tgc 0 ;", 5, {{122, 400}}, 0, 1,
       "Copper at room temperature"},
      {"es3d\nmat 6 1 ro 1e-6 e 8.85e-12 ;", 6, {{4, 1e-6}, {7, 8.85e-12}}, 0, 1, ""},
  };
  for (const Matcase& c : cases) {
    const auto r = run("topaz3d", c.commands);
    ASSERT_EQ(r.status, 0) << c.commands << "\n" << r.out;
    for (const auto& [k, v] : c.words) EXPECT_EQ(matw(c.mat, k), v) << c.commands << " word " << k;
    EXPECT_EQ(math(c.mat, 6), c.curve) << c.commands;
    EXPECT_EQ(math(c.mat, 7), c.type) << c.commands;
    EXPECT_EQ(title(c.mat), c.title) << c.commands;
  }
}

// A redefinition writes the type and its keywords' words only: the
// values of a type-1 block stay under a type-3 block of the same number,
// the curve included.
TEST(Topazmats, RedefinitionKeepsTheWordsItDoesNotWrite) {
  const auto r = run("topaz3d", "tz3dmats 1 1 ro 2 k 3 cp 4 tgc 5000 ;\ntz3dmats 1 3 temp 9 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(math(1, 7), 3);
  EXPECT_EQ(math(1, 6), 5000);
  EXPECT_EQ(matw(1, 4), 2.0);
  EXPECT_EQ(matw(1, 121), 9.0);
  EXPECT_EQ(matw(1, 122), 3.0);
}

// The curve test: a magnitude of 1 to 1000 is looked up (curve 1 is
// defined here, 3 is not), a larger one is not; the number is stored in
// either case. A title past material 400 is read and dropped.
TEST(Topazmats, CurveAndTitleWarnings) {
  const auto r = run("topaz3d",
                     "lcd 1 0 0 1 1 ;\n"
                     "tz3dmats 1 1 tgc -1 ;\ntz3dmats 2 1 tgc -3 ;\ntz3dmats 3 2 tgc 1001 ;\n"
                     "tz3dmats 401 1 head dropped\n;\ntz3dmats 7 1 ro 4 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(count(r.out, " warning - load curve "), 1) << r.out;
  EXPECT_NE(r.out.find(" warning - load curve        3 not defined"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" warning - ignored material header past      400"), std::string::npos) << r.out;
  EXPECT_EQ(math(1, 6), -1);
  EXPECT_EQ(math(2, 6), -3);
  EXPECT_EQ(math(3, 6), 1001);
  EXPECT_EQ(matnums.maxmatno, 401);
  EXPECT_EQ(math(401, 7), 1);
  // "head" took its line: the block went on to ";" and the next block ran.
  EXPECT_EQ(matw(7, 4), 4.0);
}

// A TOPAZ3D block numbered as a NASTRAN slot takes it over, warned of.
TEST(Topazmats, NastranSlotOverwrittenIsWarnedOf) {
  const auto r = run("nastran", "nastmats 7 1 e 2e11 nu 0.3 ;\ntopaz3d\ntz3dmats 2 1 ro 2 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(" warning - material        2 overwrites a NASTRAN material slot"), std::string::npos)
      << r.out;
  EXPECT_EQ(matowner(2), Outcode::none);
  EXPECT_EQ(math(2, 7), 1);
}

// The end word is consumed with its block: "mat" ends block 1, and the 2
// after it is read as a command.
TEST(Topazmats, EndWordIsConsumed) {
  const auto r = run("topaz3d", "tz3dmats 1 1 ro 1 mat 2 1 ro 2 ;", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - keyword 2        is not a recognized command"), std::string::npos) << r.out;
  EXPECT_EQ(matnums.maxmatno, 1);
}

// The errors, each ending the run, and what each leaves.
struct Refusal {
  const char* code;
  const char* commands;
  const char* message;
  hxint mat, type;  // header word 7 of material mat afterwards (mat 0: none)
  hxint maxmat;
};

TEST(Topazmats, Refusals) {
  const Refusal cases[] = {
      // The type is stored before it is tested.
      {"es3d", "mat 3 2 ro 1 ;", " error - illegal Electrostatic TOPAZ3D material type", 3, 2, 3},
      {"topaz3d", "tz3dmats 2 5 ro 1 ;", " error - illegal TOPAZ3D material type", 2, 5, 2},
      {"otopaz3d", "otz3dmat 2 0 ;", " error - illegal TOPAZ3D material type", 2, 0, 2},
      {"topaz3d", "tz3dmats 1 1 ro 3 xx ;", " error - illegal TOPAZ material option", 1, 1, 1},
      {"topaz3d", "tz3dmats 1 2 xx ;", " error - illegal TOPAZ material option", 1, 2, 1},
      {"topaz3d", "tz3dmats 1 3 aopt 1 ;", " error - illegal material option", 1, 3, 1},
      {"topaz3d", "tz3dmats 1 4 k 1 ;", " error - illegal material option", 1, 4, 1},
      {"es3d", "mat 1 1 tgc 1 ;", " error - illegal TOPAZ material option", 1, 1, 1},
      // Nothing grows for a number that is not positive.
      {"topaz3d", "tz3dmats 0 1 ;", " error - material number must be positive", 0, 0, 1},
  };
  for (const Refusal& c : cases) {
    const auto r = run(c.code, c.commands, false);
    EXPECT_EQ(r.status, 1) << c.commands;
    EXPECT_EQ(count(r.out, " error - "), 1) << c.commands << "\n" << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.commands << "\n" << r.out;
    if (c.mat > 0) {
      EXPECT_EQ(math(c.mat, 7), c.type) << c.commands;
    }
    EXPECT_EQ(matnums.maxmatno, c.maxmat) << c.commands;
  }
  // The words stored before a bad keyword stay.
  const auto r = run("topaz3d", "tz3dmats 1 1 ro 3 xx ;", false);
  EXPECT_EQ(matw(1, 4), 3.0);
}

// At the terminal a bad keyword does not end the run: the reader's report
// is the only one of the word, and the flag says the word was taken even
// when the block ends before its type.
TEST(Topazmats, FoundAndOneReportAtTheTerminal) {
  struct Case {
    const char* input;
    const char* message;  // reported once; null: no message
  };
  const Case cases[] = {
      {"1 1 ro 2 xx\n", " error - illegal TOPAZ material option"},
      {"1 3 zz\n", " error - illegal material option"},
      {"0\n", " error - material number must be positive"},
      {"1\n", nullptr},  // end of input at the type
      {"", nullptr},     // end of input at the number
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    hxint found = 0;
    s.run(c.input, [&] {
      parmset(parm::defcode, Outcode::topaz3d);
      mattopaz("tz3dmats", found, 8);
    });
    EXPECT_EQ(found, 1) << c.input;
    EXPECT_EQ(count(s.out, " error - "), c.message != nullptr ? 1 : 0) << c.input << s.out;
    if (c.message != nullptr) {
      EXPECT_NE(s.out.find(c.message), std::string::npos) << s.out;
    }
  }
  hxtest::Session s;
  hxint found = 1;
  s.run("1 1 ;\n", [&] { mattopaz("tz3dopts", found, 8); });
  EXPECT_EQ(found, 0);
}

// The option words of both twins: the fields they set, the T column for
// "tz3dopts", the O column for "otz3dops".
template <class T>
struct Field {
  const char* name;
  T Dynaopt::*field;
  T t, o;
};
const char* goodwords =
    "timin 1.5 timend 10 iunit kelvin solver 1 flux phase bwmo 2 delt 0.25 step variable\n"
    "dctol 0.01 iprt 5 iplt 6 tipar 0.5 nbsr 7 nbei 8 nibsr 9 msrf 10 sbrf 11 radiatio exchange\n"
    "transien dtmin 0.1 dtmax 2 dcmx 3 mfts 0.5 nonlinea tzrelax 0.7 nssd 4 sbc 5.67e-8\n"
    "rctol 0.001 mrdi 20\n";
TEST(Topazopts, WordsOfBothTwins) {
  using D = Dynaopt;
  const Field<hxint> ints[] = {
      {"tziunit", &D::tziunit, 5, 3},    {"tzsolver", &D::tzsolver, 6, 0}, {"tzmem", &D::tzmem, 4, 2},
      {"tzflux", &D::tzflux, 1, 1},      {"tzphase", &D::tzphase, 1, 1},   {"tzbwmo", &D::tzbwmo, 2, 2},
      {"tzstep", &D::tzstep, 1, 0},      {"tziprt", &D::tziprt, 5, 5},     {"tziplt", &D::tziplt, 6, 6},
      {"tznbsr", &D::tznbsr, 7, 7},      {"tznbei", &D::tznbei, 8, 8},     {"tznibsr", &D::tznibsr, 9, 9},
      {"tzmsrf", &D::tzmsrf, 10, 10},    {"tzsbrf", &D::tzsbrf, 11, 11},   {"tzradiat", &D::tzradiat, -2, 1},
      {"tztransien", &D::tztransien, 1, 0}, {"tznonlin", &D::tznonlin, 1, 0}, {"tznssd", &D::tznssd, 4, 4},
      {"tzmrdi", &D::tzmrdi, 20, 20},
  };
  const Field<double> reals[] = {
      {"tztimin", &D::tztimin, 1.5, 1.5},   {"tztimend", &D::tztimend, 10, 10}, {"tzcgtol", &D::tzcgtol, 1e-6, 0},
      {"tzdelt", &D::tzdelt, 0.25, 0.25},   {"tzdctol", &D::tzdctol, 0.01, 0.01}, {"tztipar", &D::tztipar, 0.5, 0.5},
      {"tzdtmin", &D::tzdtmin, 0.1, 0.1},   {"tzdtmax", &D::tzdtmax, 2, 2},     {"tzdcmx", &D::tzdcmx, 3, 3},
      {"tzmfts", &D::tzmfts, 0.5, 1.5},     {"tzrelax", &D::tzrelax, 0.7, 0.7}, {"tzsbc", &D::tzsbc, 5.67e-8, 5.67e-8},
      {"tzrctol", &D::tzrctol, 0.001, 0.001},
  };
  // The T twin's own words and choices; the O twin's, which end on the
  // "later one wins" pairs.
  const std::string t = std::string("tz3dopts\n") + goodwords +
                        "iunit rankine radiatio faexchng cgtol 1e-6 tzmem 4 solver 6";
  const std::string o = std::string("otz3dops\n") + goodwords +
                        "iunit fahrenheit solver 0 mfts 1.5 radiatio view step fixed steady linear";
  for (bool twin : {true, false}) {
    const auto r = run("topaz3d", twin ? t : o);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(count(r.out, " warning - "), twin ? 2 : 0) << r.out;
    for (const auto& f : ints) EXPECT_EQ(dynaopt().*f.field, twin ? f.t : f.o) << f.name << " " << twin;
    for (const auto& f : reals) EXPECT_EQ(dynaopt().*f.field, twin ? f.t : f.o) << f.name << " " << twin;
  }
}

// The emissivity table: rows filled from their first word, the words after
// the last value kept; rows 9 and 10 taken; tznemiss only grows.
TEST(Topazopts, EmissivityTable) {
  const auto r = run("topaz3d",
                     "tz3dopts\nrband 1 2 3 ; rband 4 5 ;\nemissivi 5 0.1 0.2 0.3 ; emissivi 5 0.9 ;\n"
                     "emissivi 3 0.3 ; emissivi 10 0.4 ; emissivi 9 0.5 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  const Emisstab& e = emisstab();
  EXPECT_EQ(std::vector<double>(e.row[0], e.row[0] + 4), (std::vector<double>{4, 5, 3, 0}));
  EXPECT_EQ(dynaopt().tznrband, 2);
  EXPECT_EQ(std::vector<double>(e.row[5], e.row[5] + 4), (std::vector<double>{0.9, 0.2, 0.3, 0}));
  EXPECT_EQ(e.row[3][0], 0.3);
  EXPECT_EQ(e.row[10][0], 0.4);
  EXPECT_EQ(e.row[9][0], 0.5);
  EXPECT_EQ(dynaopt().tznemiss, 10);
  // A new run starts from the start values.
  const auto fresh = run("topaz3d", "tz3dopts");
  EXPECT_EQ(emisstab().row[5][0], 0.0);
  EXPECT_EQ(dynaopt().tznemiss, 0);
  EXPECT_EQ(dynaopt().tzmem, 2);
}

// The failed checks: kept (the value stays), refused (the start value
// stays), unchanged and abandoned; each ends the run with its message.
struct Optrefusal {
  const char* commands;
  const char* message;
  double Dynaopt::*real;  // the field afterwards, or
  hxint Dynaopt::*integer;
  double value;
};
TEST(Topazopts, FailedChecks) {
  using D = Dynaopt;
  const Optrefusal cases[] = {
      {"tz3dopts\ndelt -0.1", " error - time step cannot be negative", &D::tzdelt, nullptr, -0.1},
      {"tz3dopts\ndtmax -2", " error - time step cannot be negative", &D::tzdtmax, nullptr, -2},
      {"tz3dopts\nmfts 1.5", " error - factor must be between 0. and 1.", &D::tzmfts, nullptr, 1.5},
      {"otz3dops\nmfts -1", " error - factor must not be negative", &D::tzmfts, nullptr, -1},
      {"tz3dopts\ncgtol -1", " error - conj. grad. conv. tol. must not be negative", &D::tzcgtol, nullptr, 0},
      {"tz3dopts\ntzmem -1", " error - memory size must not be negative", nullptr, &D::tzmem, 2},
      {"tz3dopts\nsolver 7", " error - illegal solver option", nullptr, &D::tzsolver, 0},
      {"otz3dops\nsolver 2", " error - illegal solver option", nullptr, &D::tzsolver, 0},
      {"tz3dopts\nbwmo 3", " error - illegal bandwidth minimization option", nullptr, &D::tzbwmo, 3},
      {"tz3dopts\niprt -1", " error - number of steps must not be negative", nullptr, &D::tziprt, -1},
      {"otz3dops\nnbsr -2", " error - number of steps must not be negative", nullptr, &D::tznbsr, -2},
      {"tz3dopts\nnibsr -1", " error - number of iterations must not be negative", nullptr, &D::tznibsr, -1},
      {"tz3dopts\nmsrf -1", " error - number of reformations must not be negative", nullptr, &D::tzmsrf, -1},
      {"otz3dops\nmrdi -1", " error - number of iterations must not be negative", nullptr, &D::tzmrdi, -1},
      {"tz3dopts\niunit kelvin iunit celsius", " error - illegal temperature units option", nullptr, &D::tziunit, 4},
      {"otz3dops\niunit celsius", " error - illegal temperature units option", nullptr, &D::tziunit, 0},
      {"tz3dopts\nradiatio view radiatio radiant", " error - illegal radiation calculation type", nullptr,
       &D::tzradiat, 1},
      {"otz3dops\nradiatio faexchng", " error - illegal radiation type", nullptr, &D::tzradiat, 0},
      {"tz3dopts\nstep variable step sometimes", " error - illegal time step code", nullptr, &D::tzstep, 1},
      {"tz3dopts\nemissivi 11 0.5 ;", " error - emissivity curve number must be between 1 and 8", nullptr,
       &D::tznemiss, 0},
      {"tz3dopts\nemissivi 0 0.5 ;", " error - emissivity curve number must be between 1 and 8", nullptr,
       &D::tznemiss, 0},
      // The old twin does not know "cgtol": the interpreter does not either.
      {"otz3dops\ncgtol 1", " error - keyword cgtol    is not a recognized command", &D::tzcgtol, nullptr, 0},
      // The list reader stops at its eighth value (last: the table is
      // checked after the loop).
      {"tz3dopts\nrband 1 2 3 4 5 6 7 8 9 ;", " error - too many items in the list", nullptr, &D::tznrband, 8},
  };
  for (const Optrefusal& c : cases) {
    const auto r = run("topaz3d", c.commands, false);
    EXPECT_EQ(r.status, 1) << c.commands;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.commands << "\n" << r.out;
    const double v = c.real != nullptr ? dynaopt().*c.real : static_cast<double>(dynaopt().*c.integer);
    EXPECT_EQ(v, c.value) << c.commands;
  }
  EXPECT_EQ(emisstab().row[0][7], 8.0);
}

// "es3dopts" is the T twin's word (the active code becomes 14) and no
// other code's; the option words take only their operands, so a command
// after them on the line runs.
TEST(Topazopts, Es3dWordAndTheNextCommand) {
  const auto r = run("topaz3d", "tz3dopts\nflux mate 3 es3dopts\nmat 1 1 e 2 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(parmget(parm::defcode), Outcode::es3d);
  EXPECT_EQ(matnums.defmatno, 3);
  EXPECT_EQ(matw(1, 7), 2.0);
  EXPECT_EQ(math(1, 7), 1);
  for (const char* code : {"otz3dops", "lsdyopts"}) {
    const auto other = run("topaz3d", std::string(code) + "\nes3dopts", false);
    EXPECT_EQ(other.status, 1) << code;
    EXPECT_NE(other.out.find(" error - keyword es3dopts is not a recognized command"), std::string::npos)
        << other.out;
  }
  hxint found = 1;
  optotopaz("es3dopts", found);
  EXPECT_EQ(found, 0);
}

}  // namespace topaztest
