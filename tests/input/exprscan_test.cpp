// The command language's expressions: the entries and error codes of the
// scanners (bracketed expressions and conditions), and the values, failures
// and messages of their evaluators.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/sortrand.h"
#include "tests/support/capture.h"
#include "exprtest.h"
#include "input/expreval.h"
#include "input/exprscan.h"
#include "input/formeval.h"
#include "input/params.h"
#include "main/runstate.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::setline;

std::string render(const Cmdtokens& t) {
  std::ostringstream o;
  for (hxint n = 0; n < t.ntok; ++n) {
    if (n > 0) o << ' ';
    std::string name(t.tname[n], 16);
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.empty()) {
      o << t.tvalue[n];
    } else {
      o << name;
      if (t.tvalue[n] != 0.0) o << '/' << t.tvalue[n];
    }
  }
  return o.str();
}

struct Scan {
  Cmdtokens tok;
  hxint err = -1;
  hxint endcol = 0;
};

Scan scanexpr(const std::string& text, hxint startcol = 1) {
  Scan s;
  setline(text);
  cmdexprscan(s.tok, s.err, startcol, s.endcol);
  return s;
}

Scan scancond(const std::string& text, bool sixteen = false) {
  Scan s;
  setline(text);
  const hxint n = static_cast<hxint>(text.size());
  if (sixteen)
    condscan16(s.tok, s.err, 1, n);
  else
    condscan(s.tok, s.err, 1, n);
  return s;
}

struct ExprscanTest : ::testing::Test {
  void SetUp() override {
    hxtest::Session::reset();
    input::rndstate = Rndstate{};
  }
  void TearDown() override {
    setpartphasecode(0);
    input::rndstate = Rndstate{};
  }
};

TEST_F(ExprscanTest, BracketedExpressions) {
  struct Case {
    const char* text;
    const char* entries;
  };
  const Case cases[] = {
      {"[1+2*3]", "1 2 3 * +"},
      {"[-2**2]", "-1 2 2 ** *"},  // the sign takes the whole power
      {"[-2**2+1]", "-1 2 2 ** * 1 +"},
      {"[+3]", "1 3 *"},
      {"[2**(-1)]", "2 -1 1 * **"},
      {"[2**3**2]", "2 3 ** 2 **"},  // left to right
      {"[2^3]", "2 3 ^"},
      {"[8/4/2]", "8 4 / 2 /"},
      {"[max(1,2,3)]", "1 2 3 max/3"},
      {"[min(1,2)+max(3,4)]", "1 2 min/2 3 4 max/2 +"},
      {"[rand]", "rand0"},
      {"[norm(5,0,1)]", "5 0 1 norm3"},
      {"[rand(7)]", "7 rand1"},
      {"[2*rand+1]", "2 rand0 * 1 +"},
      {"[sin 30]", "30 sin"},
      {"[sin 30 ** 2]", "30 sin 2 **"},
      {"[atan2(1,sqrt(2))]", "1 2 sqrt atan2"},
      {"[(1)]", "1"},
      {"[ 1.5e-3 ]", "0.0015"},
  };
  for (const Case& c : cases) {
    const Scan s = scanexpr(c.text);
    EXPECT_EQ(s.err, 0) << c.text;
    EXPECT_EQ(render(s.tok), c.entries) << c.text;
    EXPECT_EQ(s.endcol, static_cast<hxint>(std::strlen(c.text))) << c.text;
  }
  // The expression starts at the first "[" at or after the given column.
  const Scan s = scanexpr("val 7 [1+1] ; ", 5);
  EXPECT_EQ(s.err, 0);
  EXPECT_EQ(render(s.tok), "1 1 +");
  EXPECT_EQ(s.endcol, 11);
}

TEST_F(ExprscanTest, ErrorCodesOfBracketedExpressions) {
  struct Case {
    const char* text;
    hxint err;
    hxint endcol;  // the column of the token where the error was found
  };
  const Case cases[] = {
      {"[2**-1]", 7, 5}, {"[1+-2]", 7, 4},  {"[2*-3]", 7, 4},  {"[1 2]", 6, 4},
      {"[(1 2)]", 5, 6}, {"[(1+2]", 5, 6},  {"[1+2)]", 5, 5},  {"[abc]", 3, 2},
      {"[max(1)]", 2, 7}, {"[atan2(1)]", 2, 9}, {"[rand()]", 7, 7}, {"[1;2]", 6, 3},
      {"[]", 7, 2},      {"[1+]", 7, 4},    {"[(]", 7, 3},     {"[rand(1,2,3)]", 2, 12},
      {"[1,2]", 6, 3},   {"[1)]", 5, 3},    {"[*2]", 7, 2},    {"[2 [3]]", 6, 4},
  };
  for (const Case& c : cases) {
    const Scan s = scanexpr(c.text);
    EXPECT_EQ(s.err, c.err) << c.text;
    EXPECT_EQ(s.endcol, c.endcol) << c.text;
  }
  // Without "[" the first word is refused.
  EXPECT_EQ(scanexpr("1+2]").err, 1);
}

TEST_F(ExprscanTest, ParametersArraysAndNodeCoordinates) {
  char name[16];
  std::memset(name, ' ', 16);
  std::memcpy(name, "abc", 3);
  paramset(name, 2.5, 2, "b       ");
  Scan s = scanexpr("[%abc*2]");
  EXPECT_EQ(s.err, 0);
  EXPECT_EQ(render(s.tok), "2.5 2 *");
  // A bare name is no parameter.
  EXPECT_EQ(scanexpr("[abc]").err, 3);
  // The coordinates of a node need a part.
  setpartphasecode(0);
  EXPECT_EQ(scanexpr("[x(1,1,1)]").err, 3);
  setpartphasecode(5);
  s = scanexpr("[x(1,1,1)]");
  EXPECT_EQ(s.err, 0);
  EXPECT_EQ(render(s.tok), "1 1 1 x");
  EXPECT_EQ(scanexpr("[y(1,1)]").err, 2);
}

TEST_F(ExprscanTest, ContinuationLines) {
  hxtest::Session t;
  Scan s;
  t.run("2 ]\n", [&] {
    setline("val [1 +");
    cmdexprscan(s.tok, s.err, 1, s.endcol);
  });
  EXPECT_EQ(s.err, 0);
  EXPECT_EQ(render(s.tok), "1 2 +");
  EXPECT_EQ(s.endcol, 3);  // on the line that closed it
  EXPECT_NE(t.out.find(" expression continued:"), std::string::npos) << t.out;
}

TEST_F(ExprscanTest, Conditions) {
  struct Case {
    const char* text;
    const char* entries;
  };
  const Case cases[] = {
      {"2.gt.1", "2 1 >"},
      {"(1.ne.2)", "1 2 !="},
      {"1 = 1", "1 1 =="},
      {"1 == 1", "1 1 =="},
      {"1.le.2.and.3.ge.3", "1 2 <= 3 3 >= &&"},
      {"1 < 2 && 3 > 4 || 1", "1 2 < 3 4 > && 1 ||"},  // one level, left to right
      {"1 | 0 & 1", "1 0 || 1 &&"},
      {"1.eqv.2 .neqv. 0", "1 2 ev 0 xo"},
      {"1.5.gt.1", "1.5 1 >"},
      {"-1 < -2", "-1 1 * -1 2 * <"},
      {"max(1, 2) >= 2", "1 2 max/2 2 >="},
      {"(1 < 2) + 1", "1 2 < 1 +"},
      // Negation binds to an operand of the logical operators.
      {"!1 == 2", "1 2 == !"},
      {".not. 1 .and. 0", "1 ! 0 &&"},
      {"1 && !0", "1 0 ! &&"},
      {"!!0", "0 ! !"},
  };
  for (const Case& c : cases) {
    const Scan s = scancond(c.text);
    EXPECT_EQ(s.err, 0) << c.text;
    EXPECT_EQ(render(s.tok), c.entries) << c.text;
    const Scan s16 = scancond(c.text, true);
    EXPECT_EQ(render(s16.tok), c.entries) << c.text;
  }
  struct Bad {
    const char* text;
    hxint err;
  };
  const Bad bad[] = {
      {"1 <", 7}, {"1 < )", 3}, {"max(1, )", 3}, {"(1", 5}, {"1)", 5}, {"1 2", 6},
      {"abc", 3}, {"1 ! 2", 6}, {"== 1", 7}, {"", 7}, {"1 ;", 6},
  };
  for (const Bad& b : bad) EXPECT_EQ(scancond(b.text).err, b.err) << b.text;
  // In a condition "%" and a function word is that function.
  EXPECT_EQ(render(scancond("%abs(-2) > 1").tok), "-1 2 * abs 1 >");
}

TEST_F(ExprscanTest, FixedTablesAreChecked) {
  // 501 entries, over continuation lines.
  hxtest::Session t;
  std::string lines = "[1\n";
  for (int k = 0; k < 5; ++k) {
    for (int m = 0; m < 50; ++m) lines += "+1";
    lines += "\n";
  }
  lines += "]\n";
  t.input("in.hx", lines);
  Scan s;
  t.run("", [&] {
    nextline("");
    cmdexprscan(s.tok, s.err, 1, s.endcol);
  });
  EXPECT_EQ(s.err, experr_limit);
  EXPECT_EQ(s.tok.ntok, cmdmaxtokens);
  std::string deep = "[" + std::string(120, '(') + "1" + std::string(120, ')') + "]";
  EXPECT_EQ(scanexpr(deep).err, experr_limit);  // 480 levels
  std::string wide = "[max(1";
  for (int k = 0; k < 110; ++k) wide += ",1";
  wide += ")]";
  EXPECT_EQ(scanexpr(wide).err, experr_limit);  // 111 values at once on the stack
  std::string fits = "[max(1";
  for (int k = 0; k < 98; ++k) fits += ",1";
  fits += ")]";
  EXPECT_EQ(scanexpr(fits).err, 0);
}

// The value of a bracketed expression.
struct Value {
  double r = 0.0;
  hxint i = -9;
  hxint err = -1;
};
Value evalexpr(const std::string& text) {
  const Scan s = scanexpr(text);
  EXPECT_EQ(s.err, 0) << text;
  Value v;
  cmdexpreval(s.tok, v.i, v.r, v.err);
  return v;
}

TEST_F(ExprscanTest, ValuesOfBracketedExpressions) {
  struct Case {
    const char* text;
    double r;
    hxint i;
  };
  const Case cases[] = {
      {"[7/2]", 3.5, 3},         {"[-7/2]", -3.5, -3},     {"[3e9]", 3e9, 0},
      {"[2**3]", 8, 8},          {"[2**(-2)]", 0.25, 0},   {"[(-2)**3]", -8, -8},
      {"[0**0]", 0, 0},          {"[mod(-7,3)]", -1, -1},  {"[mod(7.5,2)]", 1.5, 1},
      {"[sign(3,-0.0)]", 3, 3},  {"[sin(90)]", 1, 1},      {"[sqrt(0)]", 0, 0},
      {"[nint(2.5)]", 3, 3},     {"[nint(-2.5)]", -3, -3}, {"[int(-2.7)]", -2, -2},
      {"[max(3,1,2)]", 3, 3},    {"[2.9999999999999996]", 2.9999999999999996, 3},
      {"[log10(100)+abs(-1)]", 3, 3},
  };
  for (const Case& c : cases) {
    const Value v = evalexpr(c.text);
    EXPECT_EQ(v.err, 0) << c.text;
    EXPECT_DOUBLE_EQ(v.r, c.r) << c.text;
    EXPECT_EQ(v.i, c.i) << c.text;
  }
  EXPECT_EQ(evalexpr("[asin(1)]").r, std::asin(1.0) * 57.2957792130523);
  EXPECT_EQ(evalexpr("[atan2(1,0)]").r, 1.570796326794897 * 57.2957792130523);
}

TEST_F(ExprscanTest, FailuresOfBracketedExpressions) {
  struct Case {
    const char* text;
    hxint err;
    const char* message;
  };
  const Case cases[] = {
      {"[1/0]", 1, " error - in expression, division by zero"},
      {"[0/0]", 1, " error - in expression, division by zero"},
      {"[(-2)**0.5]", 2, " error - in expression, exponentiation of a negative number"},
      {"[mod(7,0)]", 3, " error - in expression,  modulo by zero"},
      {"[mod(0,0)]", 3, " error - in expression,  modulo by zero"},
      {"[asin(2)]", 4, " error - in expression, number not in domain of arcsin"},
      {"[acos(-2)]", 5, " error - in expression, number not in domain of arccos"},
      {"[log(0)]", 6, " error - in expression, logarithm of non-positive number"},
      {"[sqrt(-1)]", 7, " error - in expression, square root of negative number"},
  };
  for (const Case& c : cases) {
    Value v;
    int st = 0;
    const auto lines = hxtest::capturestdout([&] { v = evalexpr(c.text); }, st);
    EXPECT_EQ(v.err, c.err) << c.text;
    EXPECT_EQ(lines, std::vector<std::string>{c.message}) << c.text;
  }
  // The value after a failure is the bottom of the stack at that moment.
  Value v;
  int st = 0;
  (void)hxtest::capturestdout([&] { v = evalexpr("[5+1/0]"); }, st);
  EXPECT_EQ(v.r, 5.0);
  EXPECT_EQ(v.i, 5);
  // The node coordinates: no part open.
  setpartphasecode(5);
  const auto lines = hxtest::capturestdout([&] { v = evalexpr("[x(1,1,1)]"); }, st);
  EXPECT_EQ(v.err, 3);
  EXPECT_EQ(lines, std::vector<std::string>{
                       " error - in expression, coordinate uninitialized or non-existent"});
}

TEST_F(ExprscanTest, DataArrayElementsOfBracketedExpressions) {
  hxtest::definearray("b(2,3) 1 2 3 4 5 6 ;");  // b(i, j) = i + 2 (j - 1)
  Value v = evalexpr("[%b(2, 2.6) * 10]");  // 2.6 rounds to 3
  EXPECT_EQ(v.err, 0);
  EXPECT_EQ(v.r, 60.0);
  // An element that cannot be had stands as its first index; the
  // evaluation goes on.
  int st = 0;
  auto lines = hxtest::capturestdout([&] { v = evalexpr("[%b(3, 1) + 1]"); }, st);
  EXPECT_NE(v.err, 0);
  EXPECT_EQ(v.r, 4.0);
  EXPECT_EQ(lines, std::vector<std::string>{" error - indices out of range"});
  lines = hxtest::capturestdout([&] { v = evalexpr("[%b(1) + 1]"); }, st);
  EXPECT_NE(v.err, 0);
  EXPECT_EQ(lines, std::vector<std::string>{" error - wrong number of indices"});
}

TEST_F(ExprscanTest, RandomNumbersReseedAtEveryEvaluation) {
  rndseed(5);
  double s = 0.0;
  for (int k = 0; k < 20; ++k) s += rndnext();
  const double u = rndnext();
  const Value a = evalexpr("[norm(5,2,0.5)]");
  EXPECT_EQ(a.r, 0.5 * (s - 10.0) + 2.0);
  EXPECT_EQ(rndstate.mean, 2.0);
  EXPECT_EQ(rndstate.sigma, 0.5);
  // The plain forms go on with the sequence, the mean and the scale set there.
  EXPECT_EQ(evalexpr("[rand]").r, u - 0.5 + 2.0);
  const Value b = evalexpr("[norm(5,2,0.5)]");
  EXPECT_EQ(a.r, b.r);
  // rand(7) twice in one expression gives the same number twice.
  EXPECT_EQ(evalexpr("[rand(7)-rand(7)]").r, 0.0);
}

// Token lists built by hand: the numbers are the correctly rounded doubles.
Cmdtokens tokens(std::initializer_list<std::pair<const char*, double>> entries) {
  Cmdtokens t;
  for (const auto& e : entries) {
    std::memset(t.tname[t.ntok], ' ', 16);
    std::memcpy(t.tname[t.ntok], e.first, std::strlen(e.first));
    t.tvalue[t.ntok] = e.second;
    ++t.ntok;
  }
  return t;
}

TEST_F(ExprscanTest, ConditionValues) {
  hxint err = 0;
  const double inf = INFINITY;
  auto both = [&](const Cmdtokens& t) {
    const bool a = condeval(t, err);
    EXPECT_EQ(err, 0);
    const bool b = condeval16(t, err);
    EXPECT_EQ(err, 0);
    return std::pair<bool, bool>(a, b);
  };
  using P = std::pair<bool, bool>;
  // Two different finite values never compare equal.
  EXPECT_EQ(both(tokens({{"", 0.1}, {"", 0.2}, {"+", 0}, {"", 0.3}, {"==", 0}})), P(false, false));
  EXPECT_EQ(both(tokens({{"", 0.1}, {"", 0.2}, {"+", 0}, {"", 0.3}, {"!=", 0}})), P(true, true));
  EXPECT_EQ(both(tokens({{"", 1}, {"", 0}, {"&&", 0}})), P(false, false));
  EXPECT_EQ(both(tokens({{"", 2}, {"", 0}, {"||", 0}})), P(true, true));
  EXPECT_EQ(both(tokens({{"", 1}, {"", 2}, {"ev", 0}})), P(true, true));
  EXPECT_EQ(both(tokens({{"", 1}, {"", 0}, {"xo", 0}})), P(true, true));
  EXPECT_EQ(both(tokens({{"", 0}, {"!", 0}})), P(true, true));
  // Infinities: the system's comparison, against the difference and its tolerance.
  EXPECT_EQ(both(tokens({{"", inf}, {"", inf}, {"==", 0}})), P(false, true));
  EXPECT_EQ(both(tokens({{"", inf}, {"", 1}, {">", 0}})), P(false, true));
  EXPECT_EQ(both(tokens({{"", inf}, {"", inf}, {">=", 0}})), P(true, true));
  // 0/0 in a condition is not a number, which counts as true.
  const Scan s = scancond("0/0");
  EXPECT_TRUE(condeval(s.tok, err));
  EXPECT_EQ(err, 0);
  // Numbers in a condition are converted digit by digit: 0.3 is 3 x 0.1.
  EXPECT_TRUE(condeval(scancond("0.1+0.2 == 0.3").tok, err));
}

}  // namespace
