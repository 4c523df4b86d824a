// Load curves, integration rules and local systems: the kernels of the
// "series" and "func" curves, the text length of a kept expression, the
// chains of the rules, the search and append of systems, and the curves of
// the keyword deck of the case deck-lsdyna-load-curves read back.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "analysis/features/featdefs.h"
#include "analysis/features/intrules.h"
#include "analysis/features/loadcurves.h"
#include "analysis/features/lsystems.h"
#include "core/endrun.h"
#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/formula.h"
#include "partphase/commands/exprcmds.h"
#include "tests/support/deckreader.h"
#include "tests/support/session.h"

namespace loadcurvestest {

using namespace hx;

TEST(Loadcurves, SeriesSamplesTheNormalisedAbscissa) {
  struct Case {
    const char* name;
    std::vector<double> coef;
    double shift, scale, lower, upper;
    std::vector<double> pairs;
  };
  const Case cases[] = {
      // u = (f - 1) / 2 at f = 0 and f = 2; y = 1 + u.
      {"a line", {1, 1}, 1, 2, 0, 2, {-0.5, 0.5, 0.5, 1.5}},
      // f = 0, 0.5, 1 (the last one the bound itself); y = 1 + 2u + 3u^2.
      {"a parabola", {1, 2, 3}, 0, 1, 0, 1, {0, 1, 0.5, 2.75, 1, 6}},
      {"one coefficient keeps its pair", {4}, 0, 1, 0, 1, {7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> got(c.pairs.size(), 7.0);
    lcsample(c.coef, c.shift, c.scale, c.lower, c.upper, got);
    EXPECT_EQ(got, c.pairs);
  }
  // The last abscissa is the upper bound exactly, not the sum of the steps.
  std::vector<double> got(2 * 11);
  lcsample(std::vector<double>(11, 0.0), 0.0, 1.0, 0.0, 0.7, got);
  EXPECT_EQ(got[20], 0.7);
}

TEST(Loadcurves, FunctionCurvesStepByAddition) {
  struct Case {
    const char* name;
    std::string expr;
    hxint m;
    double t0, t1;
    std::vector<double> pairs;
    hxint failed, messages;
  };
  const Case cases[] = {
      {"u squared", "u*u ;\n", 5, 0, 1, {0, 0, 0.25, 0.0625, 0.5, 0.25, 0.75, 0.5625, 1, 1}, 0, 0},
      {"one point at the start", "u+1 ;\n", 1, 3, 9, {3, 4}, 0, 0},
      {"failures keep 0 and ten are told", "1/(u-u) ;\n", 12, 0, 1, {}, 12, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hxtest::Session s;
    std::vector<double> pairs;
    hxint failed = -1;
    s.run(c.expr, [&] {
      static constexpr char names[] = "u       ";
      Exprcode code;
      hxint err = 0, last = 0;
      exprparse(names, 1, code.ops, code.consts, code.nops, err, last);
      ASSERT_EQ(err, 0);
      failed = lcfuncpoints(code, c.m, c.t0, c.t1, pairs);
    });
    EXPECT_EQ(failed, c.failed);
    if (!c.pairs.empty()) {
      EXPECT_EQ(pairs, c.pairs);
    }
    ASSERT_EQ(pairs.size(), static_cast<std::size_t>(2 * c.m));
    // t by repeated addition of the step: 11 steps of 1/11 from 0.
    double t = c.t0;
    for (hxint i = 0; i < c.m; ++i) {
      EXPECT_EQ(pairs[static_cast<std::size_t>(2 * i)], t);
      if (c.failed > 0) {
        EXPECT_EQ(pairs[static_cast<std::size_t>(2 * i + 1)], 0.0);
      }
      if (c.m > 1) t += (c.t1 - c.t0) / static_cast<double>(c.m - 1);
    }
    std::size_t told = 0;
    for (std::size_t p = s.out.find(" error - division by zero"); p != std::string::npos;
         p = s.out.find(" error - division by zero", p + 1))
      ++told;
    EXPECT_EQ(told, static_cast<std::size_t>(c.messages));
  }
}

// The largest point count follows every curve's count as it is stored: a
// "flcd" that ends at an error or at the end of its file keeps the points
// of its segments, and the count that sizes the writers' buffers has them.
TEST(Loadcurves, LargestCountFollowsEveryStoredCurve) {
  struct Case {
    const char* commands;
    hxint points, largest;
  };
  const Case cases[] = {
      {"flcd 8 sine 3 1 1 lp 0 0 1 1 :", 3, 3},
      {"flcd 8 sine 5 1 1", 5, 5},
      {"lcd 2 0 0 1 1 2 2 ;\nflcd 8 sine 4 1 1 cosine 3 1 1 bogus", 7, 7},
      {"lcd 2 0 0 1 1 2 2 3 3 4 4 5 5 6 6 7 7 ;\nflcd 8 sine 4 1 1", 4, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands);
    nlcrvreset();
    hxtest::Hxrun r;
    r.put("case.hx", std::string(c.commands) + "\n");
    (void)r.run({"-nogui", "i=case.hx"});
    ASSERT_TRUE(lcdefined(8)) << r.out;
    EXPECT_EQ(waint(wa::lcptr, Mergedcurves::curvewords * 7 + Lcw::points), c.points) << r.out;
    EXPECT_EQ(lcmaxpts, c.largest) << r.out;
  }
}

// A list of pairs or triples ended by another word than ";": the message
// has no " error" in front, and the error is counted all the same; the
// entries read before it are kept.
TEST(Loadcurves, ListEndsOtherThanBySemicolonAreCountedErrors) {
  struct Case {
    bool triples;
    const char* input;
    const char* message;
    std::vector<double> kept;
  };
  const Case cases[] = {
      {false, "0 0 1 1 :\n", " illegal termination of the 2D list", {0, 0, 1, 1}},
      {true, "0 0 0 1 1 1 :\n", " illegal termination of the 3D list", {0, 0, 0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    hxtest::Session s;
    const hxint before = runcounts.errors;
    std::vector<double> v;
    hxint k = 0, status = 0;
    s.input("list.hx", c.input);
    s.run("", [&] {
      if (c.triples) readtriples("x", "y", "z", v, k, status);
      else readpairs("x", "y", v, k, status);
    });
    EXPECT_NE(s.out.find(std::string(c.message) + "\n"), std::string::npos) << s.out;
    EXPECT_NE(s.out.rfind(" error", 0), 0u) << s.out;
    EXPECT_EQ(s.out.find("\n error"), std::string::npos) << s.out;
    EXPECT_EQ(runcounts.errors, before + 1);
    v.resize(c.kept.size());
    EXPECT_EQ(v, c.kept);
  }
}

TEST(Loadcurves, TextBeforeTheSemicolon) {
  struct Case {
    std::string text;
    hxint n, want;
  };
  const Case cases[] = {
      {"u*u ; rest", 10, 4}, {"u*u", 3, 3}, {std::string("ab\0;", 4), 4, 2}, {"abc;", 2, 2}, {";", 1, 0}, {"", 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(lensemi(c.text.data(), c.n), c.want) << c.text;
}

// The words of a chain of rules from word 1.
std::vector<double> chainwords(hxint a) {
  std::vector<double> w;
  for (hxint k = 1; k <= walen(a); ++k) w.push_back(wareal(a, k));
  return w;
}

TEST(Intrules, ChainsKeepTheirRecords) {
  struct Case {
    const char* name;
    bool beam;
    std::vector<std::string> commands;  // what each command reads after its word
    std::vector<double> words;         // the chain after them
    hxint warnings;
  };
  const double u = unsetreal;
  const Case cases[] = {
      {"a first beam rule", true, {"2 1 0 0 1 0.5 0.5 1 ;\n"}, {10, 2, 2, 1, 0, 0, 1, 0.5, 0.5, 1, -1}, 0},
      {"a rule again supersedes the first", true, {"3 1 0 0 1 ;\n", "3 2 ;\n", "3 2 ;\n"},
       {7, u, 1, 1, 0, 0, 1, 11, u, 0, 2, 15, 3, 0, 2, -1}, 2},
      {"a refused area still supersedes", true, {"3 1 ;\n", "3 0\n"}, {4, u, 0, 1, -1}, 1},
      {"equal spacing", false, {"4 y 5\n"}, {4, 4, 5, 1, -1}, 0},
      {"listed points", false, {"4 n 0 0 1 ;\n"}, {7, 4, 1, 0, 0, 0, 1, -1}, 0},
      {"a list ended by a colon stores nothing", false, {"4 n 0 0 1 :\n"}, {-1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hxtest::Session s;
    intrulesreset();
    const hxint a = c.beam ? wa::beamintrule : wa::shellintrule;
    waensure(a, 1);
    wasetreal(a, 1, -1.0);
    std::string out;
    for (const std::string& cmd : c.commands) {
      s.run(cmd, [&] { c.beam ? bindcmd() : sindcmd(); });
      out += s.out;
    }
    EXPECT_EQ(chainwords(a), c.words);
    std::size_t warned = 0;
    for (std::size_t p = out.find(" warning - ignoring previous definition of integration rule");
         p != std::string::npos; p = out.find(" warning - ignoring", p + 1))
      ++warned;
    EXPECT_EQ(warned, static_cast<std::size_t>(c.warnings));
  }
}

// 399 points are stored; 400 are read to the terminator, refused, and
// nothing is stored, the maxima raised all the same.
TEST(Intrules, PointsUpToTheLimit) {
  for (const hxint k : {rulepointsmax, rulepointsmax + 1, hxint{1000}}) {
    SCOPED_TRACE(k);
    hxtest::Session s;
    intrulesreset();
    waensure(wa::beamintrule, 1);
    wasetreal(wa::beamintrule, 1, -1.0);
    std::string text = "7 1\n";
    for (hxint q = 1; q <= k; ++q) text += std::to_string(q) + " 0 1\n";
    text += ";\n";
    s.run(text, [] { bindcmd(); });
    EXPECT_EQ(intrulemax.beamrule, 7);
    EXPECT_EQ(intrulemax.beampoints, k);
    if (k <= rulepointsmax) {
      ASSERT_EQ(walen(wa::beamintrule), 3 * k + 5);
      EXPECT_EQ(wareal(wa::beamintrule, 3 * k + 4), 1.0);  // the last weight
      EXPECT_EQ(wareal(wa::beamintrule, 3 * k + 5), -1.0);
      EXPECT_EQ(s.out.find(" error"), std::string::npos) << s.out;
    } else {
      EXPECT_EQ(walen(wa::beamintrule), 1);
      EXPECT_NE(s.out.find(" error - too many items in the list"), std::string::npos) << s.out;
    }
  }
}

TEST(Lsystems, FindAndAdd) {
  hxtest::Session s;
  featdefsreset();
  s.run("3 mx 1 ;\n", [] { lsyscmd(); });
  const double zero[9] = {}, at[3] = {1, 0, 0}, eye[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double other[3] = {1, 0, 1e-300};
  hxint k = 0;
  lsysfind(at, eye, k);
  EXPECT_EQ(k, 3);
  // Slots 1 and 2 were never defined: all zero, the first one matches.
  lsysfind(zero, zero, k);
  EXPECT_EQ(k, 1);
  lsysfind(other, eye, k);
  EXPECT_EQ(k, -1);
  lsysadd(other, eye, k);
  EXPECT_EQ(k, 4);
  EXPECT_EQ(walen(wa::lcsystems), 13 * 4);
  EXPECT_EQ(wareal(wa::lcsystems, 13 * 3 + 3), 1e-300);
  EXPECT_EQ(wareal(wa::lcsystems, 13 * 3 + 13), 0.0);
  EXPECT_EQ(wareal(wa::lcsystems, 13 * 2 + 13), 1.0);
  lsysfind(other, eye, k);
  EXPECT_EQ(k, 4);
}

// The curves of the case's deck as the deck reader takes them back.
TEST(Loadcurves, DeckCurvesReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = hxtest::readdeck(hxtest::readfile(
      (std::filesystem::path(src) / "tests/cases/deck-lsdyna-load-curves/expected/curves.k").string()));
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.curves, (std::set<long>{1, 2, 3, 4, 7}));
  using P = std::vector<std::array<double, 2>>;
  EXPECT_EQ(d.curvepoints.at(1), (P{{0, 0}, {2, 5}}));
  EXPECT_EQ(d.curvepoints.at(3), (P{{-0.5, 0.5}, {0.5, 1.5}}));
  // The sine of 9 points, 1 cycle per time over 2: the quarter points.
  const P& sine = d.curvepoints.at(4);
  ASSERT_EQ(sine.size(), 9u);
  for (std::size_t q = 0; q < 9; ++q) {
    EXPECT_DOUBLE_EQ(sine[q][0], 0.25 * static_cast<double>(q));
    EXPECT_NEAR(sine[q][1], q % 4 == 1 ? 1.0 : q % 4 == 3 ? -1.0 : 0.0, 1e-12);
  }
  // The cosine segment begins at the sine's last point, all moved by tinit 1,
  // and the points after at the running time 2 moved by 1.
  const P& seg = d.curvepoints.at(7);
  ASSERT_EQ(seg.size(), 10u);
  EXPECT_EQ(seg[4][0], 2.0);
  EXPECT_EQ(seg[5], (std::array<double, 2>{2.0, 1.0}));
  EXPECT_EQ(seg[8], (std::array<double, 2>{3.0, 0.0}));
  EXPECT_EQ(seg[9], (std::array<double, 2>{4.0, 1.0}));
}

}  // namespace loadcurvestest
