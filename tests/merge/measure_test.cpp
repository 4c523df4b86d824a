// "measure" at " merge>": the type words and their numbers (the whole
// 8-character word), the measures kept for block-structured meshes, the
// refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/settings.h"
#include "graphics/display/qualstate.h"
#include "partphase/pictures/qualdisp.h"
#include "merge/quality/measure.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

TEST(Measure, TypeWords) {
  struct Case {
    const char* word;
    hxint code;
  };
  for (const Case c : {Case{"volume  ", 1}, Case{"jacobian", 3}, Case{"aspect  ", 7}, Case{"dvk     ", 10},
                       Case{"stiffn  ", 16}, Case{"subvol  ", 18}, Case{"wannjac ", 22},
                       // Eight-letter words need all eight letters.
                       Case{"jacobia ", 0}, Case{"stiffnes", 0}, Case{"orthog  ", 0}})
    EXPECT_EQ(measurecode(c.word), c.code) << c.word;
}

TEST(Measure, Refused) {
  struct Case {
    const char* input;
    hxint blockfiles;  // -1: 0 with pictures on
    const char* message;
  };
  const Case cases[] = {
      {"dvi\n", 0, " measure option is restricted to structured meshes only"},
      {"dlk\n", 0, " measure option is restricted to structured meshes only"},
      // Accepted on a block-structured mesh: with none merged there is
      // nothing to measure.
      {"dvi\n", 1, " warning - no elements to measure"},
      // With no mesh merged there is nothing to measure (pictures off),
      // the nodal measures alike; with pictures on and no graph window the
      // command ends.
      {"aspect\n", 0, " warning - no elements to measure"},
      {"annjac\n", 0, " warning - no elements to measure"},
      {"volume\n", -1, " error - cannot open physical window for graphics"},
      {"jacobia\n", 0, " error - illegal measure option"},
      {"area\n", 0, " error - illegal measure option"},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    parmset(parm::blockfiles, c.blockfiles < 0 ? 0 : c.blockfiles);
    parmset(parm::noplot, c.blockfiles < 0 ? 0 : 1);
    s.run(c.input, [] { measurecmd(); });
    EXPECT_NE(s.out.find(c.message), std::string::npos) << c.input << s.out;
  }
}

// The merge phase's statistics and histogram over given samples: the
// range widened when narrow (by a tenth, a twentieth for the Jacobians, the
// angles to 5 degrees), the margins, the bins and the count axis.
TEST(Measure, HistogramOfTheMergePhase) {
  struct Case {
    hxint code;
    std::vector<double> samples;
    double lo, hi;               // the graph's value range
    std::vector<hxint> bins;     // the bins that count one each
    double mean, sd;
    const char* line;
  };
  const Case cases[] = {
      {1, {1.0}, 0.895, 1.105, {151}, 1.0, 0.0, " measure ranges from  1.000000E+00 to  1.000000E+00"},
      {1, {1.0, 2.0}, 0.975, 2.025, {8, 293}, 1.5, 0.5, " mean  1.500000E+00, standard deviation  5.000000E-01"},
      {4, {90.0, 90.0}, 87.375, 92.625, {151}, 90.0, 0.0, " measure ranges from  9.000000E+01 to  9.000000E+01"},
      {15, {60.0}, 57.375, 62.625, {151}, 60.0, 0.0, " measure ranges from  6.000000E+01 to  6.000000E+01"},
      {3, {1.0}, 0.9475, 1.0525, {151}, 1.0, 0.0, " mean  1.000000E+00, standard deviation  0.000000E+00"},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    Qualresult r;
    s.run("", [&] {
      parmset(parm::noplot, 1);
      r = qualstats(c.code, Qualphase::merge, [&](const Qualvisit& visit) {
        for (const double v : c.samples) {
          Qualelem e;
          e.nvals = 1;
          e.vals[0] = {v, Qualrole::value};
          visit(e);
        }
      });
    });
    EXPECT_NE(s.out.find(c.line), std::string::npos) << c.code << s.out;
    EXPECT_NEAR(r.mean, c.mean, 1e-12) << c.code;
    EXPECT_NEAR(r.sd, c.sd, 1e-12) << c.code;
    EXPECT_EQ(qualhist.latest, c.code);
    EXPECT_NEAR(qualhist.lower[c.code - 1][0], c.lo, 1e-9) << c.code;
    EXPECT_NEAR(qualhist.upper[c.code - 1][0], c.hi, 1e-9) << c.code;
    double counted = 0.0;
    for (const hxint b : c.bins) counted += qualhist.bins[c.code - 1][b - 1];
    EXPECT_EQ(counted, static_cast<double>(c.samples.size())) << c.code;
  }
}

// A negative stiffness point is warned of as a negative Jacobian, a
// negative volume as negative subvolumes.
TEST(Measure, NegativeWarnings) {
  for (const hxint code : {hxint{16}, hxint{1}}) {
    hxtest::Session s;
    s.run("", [&] {
      parmset(parm::noplot, 1);
      (void)qualstats(code, Qualphase::merge, [&](const Qualvisit& visit) {
        Qualelem e;
        e.nvals = 1;
        e.vals[0] = {-1.0, Qualrole::value};
        e.negative = true;
        visit(e);
      });
    });
    const char* line = code == 16 ? " warning -       1 elements have a negative Jacobian"
                                  : " warning -       1 elements have some negative subvolumes";
    EXPECT_NE(s.out.find(line), std::string::npos) << code << s.out;
  }
}

// A sample that is not a number leaves its element without a value,
// counted: the range line then starts at -1.0E+10, the statistics keep the
// other samples.
TEST(Measure, NotANumberSkippedAndCounted) {
  hxtest::Session s;
  Qualresult r;
  s.run("", [&] {
    parmset(parm::noplot, 1);
    r = qualstats(1, Qualphase::merge, [&](const Qualvisit& visit) {
      for (const double v : {std::nan(""), 2.0}) {
        Qualelem e;
        qualadd(e, v);
        if (qualready(e)) visit(e);
      }
    });
  });
  EXPECT_NE(s.out.find(" measure ranges from -1.000000E+10 to  2.000000E+00"), std::string::npos) << s.out;
  EXPECT_EQ(r.min, 2.0);
  EXPECT_EQ(r.mean, 2.0);
  EXPECT_EQ(qualhist.bins[0][150], 1.0);
}

}  // namespace
