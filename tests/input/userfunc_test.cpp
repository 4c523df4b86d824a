// User-defined functions: the stored table and bodies, the syntax errors of
// a definition, calls from bracketed expressions and compiled formulas, the
// names compared on 8 characters, and the stack machine of the bodies with
// its failures and its reseeding rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/sortrand.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/capture.h"
#include "exprtest.h"
#include "input/expreval.h"
#include "input/exprscan.h"
#include "input/formeval.h"
#include "input/formula.h"
#include "input/params.h"
#include "input/userfunc.h"
#include "main/runstate.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::setline;

struct UserfuncTest : ::testing::Test {
  void SetUp() override {
    hxtest::Session::reset();
    ASSERT_TRUE(wainit(100000));
    input::fnstate = Fnstate{};
    input::rndstate = Rndstate{};
  }
  void TearDown() override {
    input::fnstate = Fnstate{};
    input::rndstate = Rndstate{};
  }
};

// Runs "def" with the rest of the line; returns the status and the messages.
hxint define(const std::string& rest, std::vector<std::string>* lines = nullptr) {
  hxint status = -1;
  int st = 0;
  const auto out = hxtest::capturestdout(
      [&] {
        setline("def " + rest, 4);
        fndefine(status);
      },
      st);
  if (lines != nullptr) *lines = out;
  return status;
}

struct Fnvalue {
  double r = 0.0;
  hxint i = 0;
  hxint err = -1;
  std::vector<std::string> lines;
  hxint scanerr = -1;
};
Fnvalue fnexpreval(const std::string& text) {
  Fnvalue v;
  int st = 0;
  v.lines = hxtest::capturestdout(
      [&] {
        Cmdtokens tok;
        hxint endcol = 0;
        setline(text);
        cmdexprscan(tok, v.scanerr, 1, endcol);
        if (v.scanerr == 0) cmdexpreval(tok, v.i, v.r, v.err);
      },
      st);
  return v;
}

TEST_F(UserfuncTest, DefinitionsAreStoredAndCalled) {
  EXPECT_EQ(define("f(a,b) = a*a + 2*b"), 0);
  EXPECT_EQ(fnstate.fncount, 1);
  EXPECT_EQ(walen(wa::fntable), 5);
  EXPECT_EQ(waint(wa::fntable, 3), 2);
  const hxint c = waint(wa::fntable, 4);
  const hxint o = waint(wa::fntable, 5);
  ASSERT_EQ(c, 7);
  EXPECT_EQ(o, 0);
  const hxint want[7] = {1001, 1001, 13, 1, 1002, 13, 11};
  for (hxint k = 0; k < c; ++k) {
    EXPECT_EQ(waint(wa::fncodes, o + 1 + k), want[k]) << k;
    EXPECT_EQ(wareal(wa::fncodes, o + c + 1 + k), k == 3 ? 2.0 : 0.0) << k;
  }
  char name[8];
  fnname(1, name);
  EXPECT_EQ(std::string(name, 8), "f       ");
  hxint nargs = 0;
  EXPECT_EQ(fnlookup("f       ", nargs), 1);
  EXPECT_EQ(nargs, 2);
  EXPECT_EQ(fnlookup("g       ", nargs), 0);
  EXPECT_EQ(nargs, -1);

  Fnvalue v = fnexpreval("[f(3,4)]");
  EXPECT_EQ(v.err, 0);
  EXPECT_EQ(v.r, 17.0);
  // In a compiled formula the call is code -m.
  const hxtest::Formula fo = hxtest::compile("f(u, 1) + 1", {"u"});
  EXPECT_EQ(hxtest::render(fo.code), "45 1(1) -1 1(1) 11");
  double r = 0.0;
  hxint err = 0;
  exprevalx(2.0, fo.code.ops, fo.code.consts, fo.code.nops, r, err);
  EXPECT_EQ(r, 7.0);
  // In a condition.
  Cmdtokens tok;
  setline("f(1,1) == 3");
  condscan(tok, err, 1, 11);
  EXPECT_EQ(err, 0);
  EXPECT_TRUE(condeval(tok, err));
}

TEST_F(UserfuncTest, FunctionsWithoutArgumentsCannotBeCalled) {
  EXPECT_EQ(define("g() = 5"), 0);
  EXPECT_EQ(waint(wa::fntable, 3), 0);
  EXPECT_EQ(fnexpreval("[g()]").scanerr, 7);
  EXPECT_EQ(fnexpreval("[g]").scanerr, 7);
  EXPECT_EQ(fnexpreval("[g 1]").scanerr, 2);
}

TEST_F(UserfuncTest, ParametersAreTakenWhenDefined) {
  char name[16];
  std::memset(name, ' ', 16);
  name[0] = 'p';
  paramset(name, 10.0, 10, "b       ");
  EXPECT_EQ(define("h(x) = x + %p"), 0);
  paramset(name, 20.0, 20, "b       ");
  EXPECT_EQ(fnexpreval("[h(1)]").r, 11.0);
}

TEST_F(UserfuncTest, SyntaxErrorsOfADefinition) {
  struct Case {
    const char* rest;
    hxint status;
  };
  const Case cases[] = {
      {"f a = 1", 1}, {"f", 1}, {"f(a b) = 1", 2}, {"f(a;b) = 1", 2},
      {"f(a) a", 3},  {"f(a)", 3}, {"f(a,", 3}, {"f() 5", 3},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    EXPECT_EQ(define(c.rest, &lines), c.status) << c.rest;
    ASSERT_FALSE(lines.empty()) << c.rest;
    EXPECT_EQ(lines[0], " error - illegal function definition") << c.rest;
    EXPECT_EQ(fnstate.fncount, 0) << c.rest;
  }
  // The line is abandoned after the report.
  EXPECT_EQ(std::string(cmdline.line, 6), "escape");
}

TEST_F(UserfuncTest, ErrorsOfTheBodyStoreNothing) {
  ASSERT_EQ(define("f(a,b) = a*b"), 0);
  std::vector<std::string> lines;
  // No call of a user-defined function inside a body.
  EXPECT_EQ(define("f2(a) = f(a,1)", &lines), 3);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], " error - illegal symbol in expression");
  EXPECT_EQ(define("f3(a) = (a", &lines), 5);
  EXPECT_EQ(define("f4(a) = a b", &lines), 6);
  EXPECT_EQ(fnstate.fncount, 1);
  EXPECT_EQ(walen(wa::fntable), 5);
  // An argument name is compared on 8 characters.
  EXPECT_EQ(define("k(alpha123) = alpha123"), 0);
  EXPECT_EQ(define("k2(alphabeta9) = alphabeta9", &lines), 3);
  EXPECT_EQ(fnexpreval("[k(4)]").r, 4.0);
}

TEST_F(UserfuncTest, NamesAreComparedOnEightCharacters) {
  ASSERT_EQ(define("longfunction(a) = a + 1"), 0);
  EXPECT_EQ(fnexpreval("[longfunc(1)]").r, 2.0);
  EXPECT_EQ(fnexpreval("[longfunczzz(1)]").r, 2.0);
  // A second definition of a name is stored but the first stays in force.
  ASSERT_EQ(define("longfunction(a) = a + 100"), 0);
  EXPECT_EQ(fnstate.fncount, 2);
  EXPECT_EQ(fnexpreval("[longfunction(1)]").r, 2.0);
}

TEST_F(UserfuncTest, BodiesContinueAfterAnAmpersand) {
  hxtest::Session t;
  hxint status = -1;
  t.run(" + 2\n", [&] {
    setline("def q(a) = a * 3 &", 4);
    fndefine(status);
  });
  EXPECT_EQ(status, 0);
  EXPECT_NE(t.out.find("expression continued:"), std::string::npos) << t.out;
  EXPECT_EQ(fnexpreval("[q(2)]").r, 8.0);
}

TEST_F(UserfuncTest, FailuresInsideAFunction) {
  ASSERT_EQ(define("d(a,b) = a / b"), 0);
  Fnvalue v = fnexpreval("[d(0,0)]");  // not a number, no message
  EXPECT_EQ(v.err, 0);
  EXPECT_TRUE(std::isnan(v.r));
  EXPECT_TRUE(v.lines.empty());
  v = fnexpreval("[d(1,0) + 5]");
  EXPECT_EQ(v.err, 1);
  EXPECT_EQ(v.r, 5.0);  // the call gives 0 and the evaluation goes on
  EXPECT_EQ(v.lines, std::vector<std::string>{" error -  division by zero in user defined function"});

  struct Case {
    const char* def;
    const char* message;
  };
  const Case cases[] = {
      {"e1(a) = (0-a) ** 0.5", " error - exponentiation of negative number in user defined function"},
      {"e2(a) = mod(a, 0)", " error - modulo by zero in user defined function"},
      {"e3(a) = asin(a)", " error - number not in domain of arcsin in user defined function"},
      {"e4(a) = acos(a)", " error - number not in domain of arccos in user defined function"},
      {"e5(a) = log(0-a)", " error - logarithm of non-positive number in user defined function"},
      {"e6(a) = sqrt(0-a)", " error - square root of negative number in user defined function"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(define(c.def), 0) << c.def;
    const std::string call = std::string("[") + std::string(c.def, 2) + "(2)]";
    v = fnexpreval(call);
    EXPECT_EQ(v.err, 1) << c.def;
    EXPECT_EQ(v.lines, std::vector<std::string>{c.message}) << c.def;
  }

  // Eleven failing calls: ten messages of the function, then the count.
  std::string many = "[1";
  for (int k = 0; k < 11; ++k) many += "+d(1,0)";
  many += "]";
  v = fnexpreval(many);
  ASSERT_EQ(v.lines.size(), 11u);
  EXPECT_EQ(v.lines[9], " error -  division by zero in user defined function");
  EXPECT_EQ(v.lines[10], "       11 expression errors");

  // exprevalx hands the function's status to its caller.
  const hxtest::Formula fo = hxtest::compile("u + d(1, 0)", {"u"});
  double r = 0.0;
  hxint err = 0;
  int st = 0;
  (void)hxtest::capturestdout(
      [&] { exprevalx(2.0, fo.code.ops, fo.code.consts, fo.code.nops, r, err); }, st);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(r, 2.0);
}

TEST_F(UserfuncTest, DataArrayElementsInsideAFunction) {
  hxtest::definearray("b(2,3) 1 2 3 4 5 6 ;");  // b(i, j) = i + 2 (j - 1)
  ASSERT_EQ(define("g(a) = %b(a, 3)"), 0);
  Fnvalue v = fnexpreval("[g(2) * 10]");
  EXPECT_EQ(v.err, 0);
  EXPECT_EQ(v.r, 60.0);
  EXPECT_TRUE(v.lines.empty());
  // Past the end the element stands as its first index and the call goes on.
  v = fnexpreval("[g(7) + 1]");
  EXPECT_EQ(v.r, 8.0);
  EXPECT_EQ(v.lines, std::vector<std::string>{" error - indices out of range in parameter array"});
  // The wrong number of indices stops the function, which gives 0.
  ASSERT_EQ(define("h(a) = %b(a) + 1"), 0);
  v = fnexpreval("[h(1) + 5]");
  EXPECT_EQ(v.r, 5.0);
  EXPECT_NE(v.err, 0);
  EXPECT_EQ(v.lines, std::vector<std::string>{" error - wrong number of indices in parameter array"});
}

TEST_F(UserfuncTest, OnlyTheFirstSeededFormOfAFamilyReseeds) {
  ASSERT_EQ(define("nn(a) = norm(1,0,1) + 1000 * norm(1,5,2)"), 0);
  rndseed(1);
  double s1 = 0.0, s2 = 0.0;
  for (int k = 0; k < 20; ++k) s1 += rndnext();
  for (int k = 0; k < 20; ++k) s2 += rndnext();
  const double want = (1.0 * (s1 - 10.0) + 0.0) + 1000.0 * (2.0 * (s2 - 10.0) + 5.0);
  rndseed(42);
  EXPECT_EQ(fnexpreval("[nn(0)]").r, want);
  EXPECT_EQ(rndstate.mean, 5.0);
  EXPECT_EQ(rndstate.sigma, 2.0);
  // Every call is a run of its own: it reseeds again.
  rndseed(43);
  EXPECT_EQ(fnexpreval("[nn(0)]").r, want);
}

}  // namespace
