// The formula compiler: codes in postfix order, precedence, signs, function
// calls, error codes and where compilation stops, continuation lines and the
// recorded text, parameters folded at compile time, the fixed tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exprtest.h"
#include "input/formula.h"
#include "input/params.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::compile;
using hxtest::render;

const std::vector<std::string> xyz = {"x", "y", "z"};
const std::vector<std::string> edit = {"x", "y", "z", "t1", "t2", "t3", "i", "j", "k", "pramp"};

struct FormulaTest : ::testing::Test {
  void SetUp() override { hxtest::Session::reset(); }
};

TEST_F(FormulaTest, CodesInPostfixOrder) {
  struct Case {
    const char* text;
    std::vector<std::string> vars;
    const char* codes;
  };
  const Case cases[] = {
      {"2 * x + 1", {"x"}, "1(2) 2 13 1(1) 11"},
      {"- x ** 2", {"x"}, "1(-1) 2 1(2) 15 13"},  // the sign takes the whole power
      {"- x ** 2 + y", xyz, "1(-1) 2 1(2) 15 13 3 11"},
      {"2 * rand + 1", {}, "1(2) 44 13 1(1) 11"},  // rand without arguments
      {"norm(5, 1.5, 0.2)", {}, "1(5) 1(1.5) 1(0.2) 38"},
      {"norm(5, 1) + norm(5) + norm", {}, "1(5) 1(1) 39 1(5) 40 11 41 11"},
      {"rand(7)", {}, "1(7) 43"},
      {"rand(7, 2)", {}, "1(7) 1(2) 42"},
      {"max(x, y, z)", xyz, "2 3 4 19/3"},
      {"min(x, 2)", xyz, "2 1(2) 20/2"},
      {"sin x", {"x"}, "2 21"},
      {"sin(x)", {"x"}, "2 21"},
      {"sin x ** 2", {"x"}, "2 21 1(2) 15"},  // (sin x) ** 2
      {"sin cos(x)", {"x"}, "2 22 21"},
      {"a - b - c", {"a", "b", "c"}, "0 0 12 0 12"},  // words the caller allows but without codes
      {"x - y - z", xyz, "2 3 12 4 12"},
      {"x / y * z", xyz, "2 3 14 4 13"},
      {"x ** y ^ z", xyz, "2 3 15 4 16"},  // left to right
      {"2 ** (- 1)", {}, "1(2) 1(-1) 1(1) 13 15"},
      {"atan2(y, x) + mod(x, 3) + sign(x, y)", xyz, "3 2 27 2 1(3) 17 11 2 3 18 11"},
      {"t1 + t2 + t3 + i * j * k + pramp", edit, "8 9 11 10 11 5 6 13 7 13 11 47 11"},
      {"u * v", {"u", "v"}, "45 46 13"},
      {"abs(x)+sqrt(x)+exp(x)+log(x)+tan(x)+asin(x)+acos(x)+atan(x)", {"x"},
       "2 35 2 34 11 2 33 11 2 31 11 2 23 11 2 24 11 2 25 11 2 26 11"},
      {"sinh(x)+cosh(x)+tanh(x)+log10(x)+int(x)+nint(x)", {"x"},
       "2 28 2 29 11 2 30 11 2 32 11 2 36 11 2 37 11"},
      {"1.5e-3 + 2d0", {}, "1(0.0015) 1(2) 11"},
  };
  for (const Case& c : cases) {
    const hxtest::Formula f = compile(c.text, c.vars);
    EXPECT_EQ(f.err, 0) << c.text;
    EXPECT_EQ(render(f.code), c.codes) << c.text;
  }
}

TEST_F(FormulaTest, ErrorCodes) {
  struct Case {
    const char* text;
    std::vector<std::string> vars;
    hxint err;
  };
  const Case cases[] = {
      {"x * - 2", {"x"}, 7},
      {"2 ** - 1", {}, 7},
      {"- - x", {"x"}, 7},
      {"+ x", {"x"}, 7},  // "+" is never a sign
      {"x +", {"x"}, 7},
      {"x + ;", {"x"}, 7},
      {"rand()", {}, 7},
      {"max(x)", {"x"}, 2},
      {"atan2(x)", {"x"}, 2},
      {"rand(1, 2, 3)", {}, 2},
      {"norm(1, 2, 3, 4)", {}, 2},
      {"sin(x, x)", {"x"}, 2},
      {"( x + 1", {"x"}, 5},
      {"x + 1 )", {"x"}, 6},
      {"x y", xyz, 6},
      {"x = 1", {"x"}, 6},
      {"x [", {"x"}, 6},
      {"z", {"u"}, 3},  // not a word of the caller
      {"foo(x)", {"x"}, 3},
      {"x(1)", {"x"}, 6},
      {"(x,", {"x"}, 6},
      {"(", {}, 7},
  };
  for (const Case& c : cases) {
    const hxtest::Formula f = compile(c.text, c.vars);
    EXPECT_EQ(f.err, c.err) << c.text;
  }
  // The codes written before the end stay.
  EXPECT_EQ(render(compile("( x + 1", {"x"}).code), "2 1(1) 11");
}

TEST_F(FormulaTest, WhereCompilationStops) {
  // A ";" ends the formula: pos at the command after it, lasttok the ";".
  hxtest::Formula f = compile("2 * x ; further", {"x"});
  EXPECT_EQ(f.err, 0);
  EXPECT_EQ(cmdline.pos, 9);
  EXPECT_EQ(f.lasttok, 4);
  // The end of the line: pos 257 and lasttok beyond the last token.
  f = compile("2 * x", {"x"});
  EXPECT_EQ(cmdline.pos, 257);
  EXPECT_EQ(f.lasttok, 4);
  // The columns before pos belong to the command and are not read.
  f = compile("load 2 * x", {"x"}, 6);
  EXPECT_EQ(f.err, 0);
  EXPECT_EQ(render(f.code), "1(2) 2 13");
  // After errors 2, 3, 6 and 7 at a word the rest of the line, beyond a ";"
  // too, is passed over; the caret stays on the bad word.
  for (const char* text : {"x y ; more", "q ; more", "max(x) ; more", "x * / 2 ; more"}) {
    f = compile(text, {"x"});
    EXPECT_NE(f.err, 0) << text;
    EXPECT_EQ(cmdline.pos, 257) << text;
  }
  compile("x y ; more", {"x"});
  EXPECT_EQ(cmdline.tokstart, 3);
  // Error 7 at the end, and error 5, return at once.
  f = compile("x * ; more", {"x"});
  EXPECT_EQ(f.err, 7);
  EXPECT_EQ(cmdline.pos, 7);
  f = compile("(x ; more", {"x"});
  EXPECT_EQ(f.err, 5);
  EXPECT_EQ(cmdline.pos, 6);
}

TEST_F(FormulaTest, ParametersAreFoldedWhenCompiled) {
  char name[16];
  std::memset(name, ' ', 16);
  name[0] = 'p';
  paramset(name, 4.0, 4, "b       ");
  const hxtest::Formula f = compile("%p * x", {"x"});
  EXPECT_EQ(render(f.code), "1(4) 2 13");
  paramset(name, 9.0, 9, "b       ");
  EXPECT_EQ(f.code.consts[0], 4.0);
  // "%" and a function word is that function.
  EXPECT_EQ(render(compile("%sin(x)", {"x"}).code), "2 21");
}

TEST_F(FormulaTest, FixedTablesAreChecked) {
  // More than 100 values on the evaluation stack.
  std::string many = "max(1";
  for (int k = 0; k < 120; ++k) many += ",1";
  many += ")";
  EXPECT_EQ(compile(many, {}).err, experr_limit);
  // More than 400 codes (across continuation lines, fed from a file).
  hxtest::Session s;
  std::string text;
  for (int line = 0; line < 60; ++line) text += "1+1+1+1+1+1+1+1 + &\n";
  text += "1\n";
  s.input("in.hx", text);
  hxint err = 0, nops = 0, lasttok = 0;
  Exprcode c;
  s.run("", [&] {
    hxtest::setline("", 257);
    exprparse(nullptr, 0, c.ops, c.consts, nops, err, lasttok);
  });
  EXPECT_EQ(err, experr_limit);
  EXPECT_LE(nops, exprmaxops);
  // Deeply nested parentheses.
  std::string deep(500, '(');
  deep += "1";
  EXPECT_EQ(compile(deep, {}).err, experr_limit);
}

TEST_F(FormulaTest, ContinuationLinesAndTheRecordedText) {
  hxtest::Session s;
  s.input("in.hx", "  3 * x  &\n\n+ 1 ; next\n");
  hxint err = -1, nops = 0, lasttok = 0;
  Exprcode c;
  const std::string w = hxtest::varwords({"x"});
  s.run("", [&] {
    // The command's own line is used up, so the formula starts on the next.
    hxtest::setline("x=", 257);
    exprparse(w.data(), 1, c.ops, c.consts, nops, err, lasttok);
  });
  c.nops = nops;
  EXPECT_EQ(err, 0);
  EXPECT_EQ(render(c), "1(3) 2 13 1(1) 11");
  EXPECT_EQ(std::string(exprtext.text, static_cast<std::size_t>(exprtext.len)), "     =3 * x+ 1 ; next");
  EXPECT_EQ(cmdline.pos, 7);
  EXPECT_EQ(lasttok, 3);

  // From the terminal the continuation prompt is shown.
  hxtest::Session t;
  t.run("x + 2\n", [&] {
    hxtest::setline("", 257);
    exprparse(w.data(), 1, c.ops, c.consts, nops, err, lasttok);
  });
  c.nops = nops;
  EXPECT_EQ(err, 0);
  EXPECT_EQ(render(c), "2 1(2) 11");
  EXPECT_NE(t.out.find("expression continued:"), std::string::npos) << t.out;
}

TEST_F(FormulaTest, MessagesOfTheErrorCodes) {
  EXPECT_EQ(exprerrtext(5), " error - unbalanced parenthesis in expression");
  EXPECT_EQ(exprerrtext(7), " error - missing an operand in expression");
  EXPECT_EQ(exprerrtext(experr_limit), " error - in expression syntax");
}

}  // namespace
