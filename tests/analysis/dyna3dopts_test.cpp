// The DYNA3D options command: what each word leaves in dynaopt and
// cmdstate after whole runs of command files, the values it refuses and
// keeps out of the blocks, and the words it leaves to other commands.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "analysis/options/dyna3dopts.h"
#include "analysis/options/dynaopts.h"
#include "analysis/options/optcmds.h"
#include "core/codetable.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Dynarun {
  int status = -1;
  std::string out;
};
// "dyna3d", the set-up, "dynaopts" and the words, to the end of the file.
Dynarun dynasession(const std::string& words, const std::string& setup = "") {
  hxtest::Hxrun r;
  r.put("case.hx", "dyna3d\n" + setup + "dynaopts\n" + words + "\nend\n");
  Dynarun res;
  res.status = r.run({"-nogui", "i=case.hx"});
  res.out = r.out;
  return res;
}
bool has(const Dynarun& r, const std::string& text) { return r.out.find(text) != std::string::npos; }

using Dynafield = std::variant<hxint Dynaopt::*, double Dynaopt::*, hxint Cmdstate::*, double Cmdstate::*>;
double dynafield(const Dynafield& f) {
  if (const auto* a = std::get_if<hxint Dynaopt::*>(&f)) return static_cast<double>(dynaopt().**a);
  if (const auto* b = std::get_if<double Dynaopt::*>(&f)) return dynaopt().**b;
  if (const auto* c = std::get_if<hxint Cmdstate::*>(&f)) return static_cast<double>(cmdstate().**c);
  return cmdstate().*std::get<double Cmdstate::*>(f);
}

TEST(Dyna3dopts, StartValues) {
  dynareset();
  cmdstatereset();
  const Dynaopt& o = dynaopt();
  EXPECT_EQ(o.itrx, 250);
  EXPECT_EQ(o.edsdf, 1);
  EXPECT_EQ(o.tolrx, 0.001);
  EXPECT_EQ(o.facrx, 0.995);
  EXPECT_EQ(o.sfor, 0);
  EXPECT_EQ(o.lcmax, 0);
  const Cmdstate& c = cmdstate();
  EXPECT_EQ(c.hgflag, 0);
  EXPECT_EQ(c.ihq, 0);
  EXPECT_EQ(c.qh, 0.1);
  EXPECT_EQ(c.ibq, 0);
  // q1 the quadratic, q2 the linear coefficient, in this order.
  EXPECT_EQ(c.q1, 1.5);
  EXPECT_EQ(c.q2, 0.06);
  EXPECT_LT(reinterpret_cast<const char*>(&c.q1), reinterpret_cast<const char*>(&c.q2));
}

// Each value word with its field: an integer field takes the integer part
// of the number typed, a real field the number itself.
TEST(Dyna3dopts, ValueWords) {
  struct Row {
    const char* word;
    const char* value;
    Dynafield field;
    double expect;
  };
  const Row rows[] = {
      {"term", "2.5e-3", &Dynaopt::term, 2.5e-3},      {"snrs", "1", &Dynaopt::snrs, 1},
      {"tssf", "0.67", &Dynaopt::tssf, 0.67},          {"teo", "2", &Dynaopt::teo, 2},
      {"plas", "3.9", &Dynaopt::plas, 3},              {"stat", "100", &Dynaopt::stat, 100},
      {"prtflg", "1", &Dynaopt::prtflg, 1},            {"itrx", "500", &Dynaopt::itrx, 500},
      {"tolrx", "0.002", &Dynaopt::tolrx, 0.002},      {"facrx", "0.99", &Dynaopt::facrx, 0.99},
      {"scftrx", "0.8", &Dynaopt::scftrx, 0.8},        {"stss", "2", &Dynaopt::stss, 2},
      {"iif", "1e-4", &Dynaopt::iif, 1e-4},            {"stsm", "0.1", &Dynaopt::stsm, 0.1},
      {"tsmin", "0.05", &Dynaopt::tsmin, 0.05},        {"ticsf", "3e-5", &Dynaopt::ticsf, 3e-5},
      {"rayl", "0.02", &Dynaopt::rayl, 0.02},          {"prti", "1e-3", &Dynaopt::prti, 1e-3},
      {"plti", "2e-3", &Dynaopt::plti, 2e-3},          {"itss", "1e-7", &Dynaopt::itss, 1e-7},
      {"pnlt", "0.3", &Dynaopt::pnlt, 0.3},            {"lcmax", "4", &Dynaopt::lcmax, 4},
      {"nrest", "1000", &Dynaopt::nrest, 1000},        {"nrunr", "50", &Dynaopt::nrunr, 50},
      {"ihq", "4", &Cmdstate::ihq, 4},                 {"qh", "0.05", &Cmdstate::qh, 0.05},
      {"ibq", "1", &Cmdstate::ibq, 1},                 {"q1", "1.2", &Cmdstate::q1, 1.2},
      {"q2", "0.04", &Cmdstate::q2, 0.04},
  };
  std::string words;
  for (const Row& r : rows) words.append(r.word).append(" ").append(r.value).append("\n");
  const Dynarun r = dynasession(words);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(std::size(rows), 29u);
  for (const Row& row : rows) EXPECT_EQ(dynafield(row.field), row.expect) << row.word;
  EXPECT_EQ(cmdstate().hgflag, 1);
}

// Every hourglass word sets the given flag; a word of another group does not.
TEST(Dyna3dopts, HourglassFlag) {
  for (const char* w : {"ihq 2", "qh 0.2", "ibq 1", "q1 1", "q2 0.1"}) {
    ASSERT_EQ(dynasession(w).status, 0);
    EXPECT_EQ(cmdstate().hgflag, 1) << w;
  }
  ASSERT_EQ(dynasession("term 1").status, 0);
  EXPECT_EQ(cmdstate().hgflag, 0);
}

TEST(Dyna3dopts, SwitchesAndFlags) {
  const Dynarun r = dynasession("ssdm\nstup\ndrdb\nrfpf 1\ndefpf 1\nedsdf 0");
  ASSERT_EQ(r.status, 0) << r.out;
  const Dynaopt& o = dynaopt();
  EXPECT_EQ(o.ssdm, 1);
  EXPECT_EQ(o.stup, 1);
  EXPECT_EQ(o.drdb, 1);
  EXPECT_EQ(o.rfpf, 1);
  EXPECT_EQ(o.defpf, 1);
  EXPECT_EQ(o.edsdf, 0);
  // A flag other than 0 or 1 is an error; the field keeps its value.
  for (const char* w : {"rfpf 2", "defpf -1", "edsdf 5"}) {
    const Dynarun e = dynasession(w);
    EXPECT_EQ(e.status, 1) << w;
    EXPECT_TRUE(has(e, " error - illegal flag")) << e.out;
  }
  EXPECT_EQ(dynaopt().edsdf, 1);
  EXPECT_EQ(dynasession("defpf 1\ndefpf 3").status, 1);
  EXPECT_EQ(dynaopt().defpf, 1);
}

TEST(Dyna3dopts, ShellFormulation) {
  const char* const names[] = {"hl", "bt", "bciz", "c0", "membrane", "yase", "yasefi", "bdfi", "btsri"};
  for (hxint k = 0; k < 9; ++k) {
    ASSERT_EQ(dynasession(std::string("sfor ") + names[k]).status, 0) << names[k];
    EXPECT_EQ(dynaopt().sfor, k + 1) << names[k];
  }
  // An unknown formulation is reported with its word and changes nothing.
  const Dynarun r = dynasession("sfor yasefi\nsfor belytsch");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r, " error - illegal shell element formulation belytsch\n")) << r.out;
  EXPECT_EQ(dynaopt().sfor, 7);
}

// "lcmax": a negative curve is refused and not stored.
TEST(Dyna3dopts, LimitingCurveRefused) {
  const Dynarun r = dynasession("lcmax 3\nlcmax -1");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r, " error - load curve number must be non-negative")) << r.out;
  EXPECT_EQ(dynaopt().lcmax, 3);
}

TEST(Dyna3dopts, BodyLoads) {
  const std::string curves = "lcd 1 0 0 1 1 ;\nlcd 2 0 0 1 1 ;\n";
  Dynarun r = dynasession("grav 1 2 -9.81 2\nxvel 3.5 1\nzvel 4 0", curves);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_FALSE(has(r, "warning")) << r.out;
  const Dynaopt& o = dynaopt();
  // The base acceleration: gravity's opposite.
  EXPECT_EQ(o.gravx, -1.0);
  EXPECT_EQ(o.gravy, -2.0);
  EXPECT_EQ(o.gravz, 9.81);
  EXPECT_EQ(o.gravlcx, 2);
  EXPECT_EQ(o.gravlcy, 2);
  EXPECT_EQ(o.gravlcz, 2);
  EXPECT_EQ(o.avelx, 3.5);
  EXPECT_EQ(o.avellcx, 1);
  EXPECT_EQ(o.avelz, 4.0);
  EXPECT_EQ(o.avellcz, 0);
  // Curves not defined are warned about and stored all the same.
  r = dynasession("ngrav 0.5 1 0.25 7 2 0\nyvel 6 9", curves);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r, " warning - load curve        7 not defined\n")) << r.out;
  EXPECT_TRUE(has(r, " warning - load curve        9 not defined\n")) << r.out;
  EXPECT_EQ(o.gravx, 0.5);
  EXPECT_EQ(o.gravy, 0.25);
  EXPECT_EQ(o.gravz, 2.0);
  EXPECT_EQ(o.gravlcx, 1);
  EXPECT_EQ(o.gravlcy, 7);
  EXPECT_EQ(o.gravlcz, 0);
  EXPECT_EQ(o.avely, 6.0);
  EXPECT_EQ(o.avellcy, 9);
}

// A negative curve ends the command with nothing of it stored, also the
// components read before it.
TEST(Dyna3dopts, BodyLoadCurveRefused) {
  for (const char* w : {"grav 1 2 3 -1", "ngrav 1 0 2 -2 3 0", "xvel 5 -1"}) {
    const Dynarun r = dynasession(w);
    EXPECT_EQ(r.status, 1) << w;
    EXPECT_TRUE(has(r, " error - load curve number must be non-negative")) << r.out;
    const Dynaopt& o = dynaopt();
    EXPECT_EQ(o.gravx, 0.0) << w;
    EXPECT_EQ(o.gravlcx, 0) << w;
    EXPECT_EQ(o.avelx, 0.0) << w;
  }
}

// The Brode blast words are offered first; the words of other codes are
// not the handler's and reach the phase's other commands.
TEST(Dyna3dopts, OwnWordsOnly) {
  hxint found = 1;
  optdyna3d("aneden  ", found);
  EXPECT_EQ(found, 0);
  optdyna3d("endtim  ", found);
  EXPECT_EQ(found, 0);
  const Dynarun r = dynasession("yldb 1.5\nendtim 3");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(dynadb().yldb, 1.5);
  EXPECT_EQ(dynaopt().brodeflag, 1);
  EXPECT_TRUE(has(r, " error - keyword endtim   is not a recognized command")) << r.out;
  EXPECT_EQ(dynactl().endtim, 0.0);
}

// The option handler and settings block of each code that has them.
TEST(Dyna3dopts, HandlerOfEachCode) {
  struct Row {
    Outcode code;
    Cmdfn option;
    bool settings;  // a settings block its words fill, reset with every run
  };
  const Row rows[] = {{Outcode::dyna3d, optdyna3d, true},   {Outcode::nekton3d, optnekton, true},
                      {Outcode::nekton2d, optnekton, true}, {Outcode::tascflow, opttascint, true},
                      {Outcode::cfx4, optflow, false},      {Outcode::fluentopts, optfluent, false},
                      {Outcode::nek5000, nullptr, false}};
  for (const Row& r : rows) {
    EXPECT_EQ(codecmds(r.code).option, r.option) << static_cast<int>(r.code);
    EXPECT_EQ(codecmds(r.code).settingsreset != nullptr, r.settings) << static_cast<int>(r.code);
  }
}

}  // namespace
