// The evaluators of compiled formulas: the operations and their failures,
// whole powers by repeated multiplication, the bindings of each evaluator,
// the random numbers and when each evaluator reseeds, the messages and the
// count warnings, and the part edits over a region.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/sortrand.h"
#include "tests/support/capture.h"
#include "exprtest.h"
#include "input/formeval.h"
#include "input/formula.h"
#include "main/runstate.h"
#include "part/partidx.h"
#include "tests/support/session.h"
#include "tests/support/cputime.h"

namespace {

using namespace hx;
using hxtest::compile;

struct FormevalTest : ::testing::Test {
  void SetUp() override {
    hxtest::Session::reset();
    input::rndstate = Rndstate{};
    part::idxtab.nodestep = 1;
  }
  void TearDown() override {
    input::rndstate = Rndstate{};
    part::idxtab.nodestep = 1;
  }
};

// exprevalx of a formula in u: the value, or the failure code.
struct Xresult {
  double value;
  hxint err;
};
Xresult evalx(const char* text, double u = 0.0) {
  const hxtest::Formula f = compile(text, {"u"});
  EXPECT_EQ(f.err, 0) << text;
  Xresult r{-777.0, -1};
  exprevalx(u, f.code.ops, f.code.consts, f.code.nops, r.value, r.err);
  return r;
}

TEST_F(FormevalTest, OperationsAndFailures) {
  struct Case {
    const char* text;
    double value;  // expected when err is 0
    hxint err;
  };
  const double nan = std::nan("");
  const Case cases[] = {
      {"2 ** 3", 8.0, 0},
      {"2 ** (-2)", 0.25, 0},
      {"(-2) ** 3", -8.0, 0},
      {"(-2) ** 0.5", 0, evfail_power},
      {"0 ** 0", 0.0, 0},
      {"0 ** (-3)", 0.0, 0},
      {"5 ** 0", 1.0, 0},
      {"4 ** 0.5", 2.0, 0},
      {"1 / 0", 0, evfail_division},
      {"0 / 0", nan, 0},  // not a failure
      {"1e-20 / 1e-2", 1e-18, 0},
      {"1 / 1e-17", 1e17, 0},
      {"1 / 3e-18", 0, evfail_division},  // below 3.16e-18 times the dividend
      {"mod(7, 0)", 0, evfail_modulo},
      {"mod(-7, 3)", -1.0, 0},
      {"mod(7.5, 2)", 1.5, 0},
      {"sign(3, -0.0)", 3.0, 0},
      {"sign(-3, -1)", -3.0, 0},
      {"sin(90)", 1.0, 0},
      {"cos(0)", 1.0, 0},
      {"atan2(1, 0)", 57.2957792130523 * std::atan2(1.0, 0.0), 0},
      {"asin(1.0000001)", 0, evfail_arcsin},
      {"acos(-1.5)", 0, evfail_arccos},
      {"asin(1)", 57.2957792130523 * std::asin(1.0), 0},
      {"sqrt(0)", 0.0, 0},
      {"sqrt(-1e-30)", 0, evfail_sqrt},
      {"log(0)", 0, evfail_log},
      {"log10(-1)", 0, evfail_log},
      {"log10(1000)", 3.0, 0},
      {"nint(2.5)", 3.0, 0},
      {"nint(-2.5)", -3.0, 0},
      {"int(-2.7)", -2.0, 0},
      {"abs(-4)", 4.0, 0},
      {"max(1, 5, 3)", 5.0, 0},
      {"min(2, 2)", 2.0, 0},
      {"max(1, 5, 3) * 2 - u", 7.0, 0},
  };
  for (const Case& c : cases) {
    const Xresult r = evalx(c.text, 3.0);
    EXPECT_EQ(r.err, c.err) << c.text;
    if (c.err != 0)
      EXPECT_EQ(r.value, -777.0) << c.text << ": the result is left unchanged";
    else if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(r.value)) << c.text;
    else
      EXPECT_DOUBLE_EQ(r.value, c.value) << c.text;
  }
  // Degrees go through the program's own factors.
  EXPECT_EQ(evalx("asin(1)").value, std::asin(1.0) * 57.2957792130523);
  EXPECT_NE(evalx("asin(1)").value, 90.0);
  EXPECT_EQ(evalx("sin(30)").value, std::sin(30.0 * 0.0174532925199433));
}

// The plain loop of repeated multiplication the language has always used.
double naivepow(double a, double n) {
  double r = 1.0;
  for (double k = 0; k < n; k += 1) r *= a;
  return r;
}

TEST_F(FormevalTest, WholePowersKeepEveryBitAndNeverHang) {
  const double bases[] = {0.5, -0.5, 0.9999, -0.9999, 1.5, -1.5, 1.0, -1.0, 3.0, -3.0,
                          1e-5, -1e-5, 0.7, -0.7, 1e300, -1e-300, 5e-324};
  for (double a : bases) {
    for (double n : {1.0, 2.0, 3.0, 17.0, 100.0, 1023.0, 1100.0, 4000.0, 4001.0}) {
      double r = 0.0;
      ASSERT_TRUE(exprpower(a, n, r));
      EXPECT_EQ(std::bit_cast<std::uint64_t>(r), std::bit_cast<std::uint64_t>(naivepow(a, n)))
          << a << " ** " << n;
      double q = 0.0;
      ASSERT_TRUE(exprpower(a, -n, q));
      double d = 1.0;
      for (double k = 0; k < n; k += 1) d /= a;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(q), std::bit_cast<std::uint64_t>(d))
          << a << " ** -" << n;
    }
  }
  // Exponents that would take ages as plain loops.
  const hxtest::Cpuclock clock;
  struct Big {
    double a, b, r;
  };
  const Big big[] = {{2.0, 1e15, INFINITY}, {-2.0, 1e15 + 1, -INFINITY}, {0.5, 1e15, 0.0},
                     {1.0, 1e300, 1.0},     {-1.0, 1e15 + 1, -1.0},      {-1.0, 1e300, 1.0},
                     {2.0, -1e15, 0.0},     {1.0000001, 1e12, INFINITY}, {0.9999999, 1e12, 0.0}};
  for (const Big& b : big) {
    double r = 7.0;
    ASSERT_TRUE(exprpower(b.a, b.b, r));
    EXPECT_EQ(r, b.r) << b.a << " ** " << b.b;
  }
  double r = 0.0;
  ASSERT_TRUE(exprpower(-0.5, 1e15 + 1, r));
  EXPECT_EQ(r, 0.0);
  EXPECT_TRUE(std::signbit(r));  // the sign of the product with an odd count
  ASSERT_TRUE(exprpower(-0.5, 1e15, r));
  EXPECT_FALSE(std::signbit(r));
  // Counts beyond 2^53 are even, whatever remains after the loop stops.
  ASSERT_TRUE(exprpower(-0.5, 0x1p60, r));
  EXPECT_FALSE(std::signbit(r));
  ASSERT_TRUE(exprpower(-3.0, 0x1p60 + 0x1p8, r));
  EXPECT_EQ(r, INFINITY);
  EXPECT_LT(clock.seconds(), hxtest::cpubound(5.0));
}

TEST_F(FormevalTest, EachEvaluatorBindsItsOwnVariables) {
  const hxtest::Formula uv = compile("u * 10 + v", {"u", "v"});
  double r = 0.0;
  exprevalvec(2.0, 3.0, uv.code.ops, uv.code.consts, uv.code.nops, r);
  EXPECT_EQ(r, 23.0);
  exprevalvec2(4.0, 5.0, uv.code.ops, uv.code.consts, uv.code.nops, r);
  EXPECT_EQ(r, 45.0);
  // v is not bound in exprevalx: its code pushes nothing, and the "+" that
  // lacks an operand stops the evaluation rather than read below the stack.
  hxint err = 0;
  exprevalx(4.0, uv.code.ops, uv.code.consts, uv.code.nops, r, err);
  EXPECT_EQ(err, evfail_limit);
  EXPECT_EQ(r, 45.0);
  const hxtest::Formula n = compile("x + 2*y + 4*z + 8*i + 16*j + 32*k + 64*t1 + 128*t2 + 256*t3",
                                    {"x", "y", "z", "i", "j", "k", "t1", "t2", "t3"});
  expreval(r, 1, 1, 1, 1, 1, 1, 1, 1, 1, n.code.ops, n.code.consts, n.code.nops);
  EXPECT_EQ(r, 511.0);
  expreval(r, 0, 0, 0, 0, 0, 0, 0, 0, 1, n.code.ops, n.code.consts, n.code.nops);
  EXPECT_EQ(r, 32.0);  // the arguments are x, y, z, t1, t2, t3, i, j, k
  // The two-argument arc tangent: safe in expreval, the system's in exprevalx.
  const hxtest::Formula a = compile("atan2(u, 1e-19)", {"u"});
  exprevalx(1.0, a.code.ops, a.code.consts, a.code.nops, r, err);
  EXPECT_EQ(r, std::atan2(1.0, 1e-19) * 57.2957792130523);
  const hxtest::Formula b = compile("atan2(x, 1e-19)", {"x"});
  expreval(r, 1, 0, 0, 0, 0, 0, 0, 0, 0, b.code.ops, b.code.consts, b.code.nops);
  EXPECT_EQ(r, 1.570796326794897 * 57.2957792130523);
}

TEST_F(FormevalTest, RandomNumbersAndWhenTheyReseed) {
  // norm(7, 10, 2) in expreval sets the mean and the scale for everyone.
  const hxtest::Formula n = compile("norm(7, 10, 2)", {});
  double first = 0.0, again = 0.0;
  expreval(first, 0, 0, 0, 0, 0, 0, 0, 0, 0, n.code.ops, n.code.consts, n.code.nops);
  expreval(again, 0, 0, 0, 0, 0, 0, 0, 0, 0, n.code.ops, n.code.consts, n.code.nops);
  EXPECT_EQ(first, again);  // reseeded at every evaluation
  EXPECT_EQ(rndstate.mean, 10.0);
  EXPECT_EQ(rndstate.sigma, 2.0);
  EXPECT_EQ(rndstate.seed, 7.0);
  rndseed(7);
  double s = 0.0;
  for (int k = 0; k < 20; ++k) s += rndnext();
  EXPECT_EQ(first, 2.0 * (s - 10.0) + 10.0);

  // exprevalx discards the arguments: no reseeding, the mean stays 10.
  rndseed(99);
  const double u = rndnext();
  rndseed(99);
  const Xresult r = evalx("rand(5, 0)");
  EXPECT_EQ(r.value, u - 0.5 + 10.0);
  EXPECT_EQ(rndstate.mean, 10.0);
  for (int k = 0; k < 200; ++k) {
    const double v = evalx("rand").value;
    EXPECT_GE(v, 9.5);
    EXPECT_LT(v, 10.5);
  }
  // Seeded and unseeded forms in one formula of expreval.
  const hxtest::Formula m = compile("rand(3) + rand", {});
  double v1 = 0.0, v2 = 0.0;
  expreval(v1, 0, 0, 0, 0, 0, 0, 0, 0, 0, m.code.ops, m.code.consts, m.code.nops);
  expreval(v2, 0, 0, 0, 0, 0, 0, 0, 0, 0, m.code.ops, m.code.consts, m.code.nops);
  EXPECT_EQ(v1, v2);
}

TEST_F(FormevalTest, MessagesAndTheResultKeptAfterAFailure) {
  struct Case {
    const char* text;
    const char* expreval;
    const char* vec;
  };
  const Case cases[] = {
      {"1/x", " error -  division by zero", " error -  division by zero in surface evaluation"},
      {"(x-1)**0.5", " error - exponentiation of negative number",
       " error - exponentiation of negative number in surface evaluation"},
      {"mod(1,x)", " error - modulo by zero", " error - modulo by zero at node in surface evaluation"},
      {"asin(x+2)", " error - number not in domain of arcsin",
       " error - number not in domain of arcsin in surafce evaluation"},
      {"acos(x+2)", " error - number not in domain of arccos",
       " error - number not in domain of arccos in surface evaluation"},
      {"log(x)", " error - logarithm of non-positive number",
       " error - logarithm of non-positive number in surface evaluation"},
      {"sqrt(x-1)", " error - square root of negative number",
       " error - square root of negative number in surface evaluation"},
  };
  for (const Case& c : cases) {
    const hxtest::Formula f = compile(c.text, {"x", "u"});
    double r = 5.0;
    int st = 0;
    auto lines = hxtest::capturestdout(
        [&] { expreval(r, 0, 0, 0, 0, 0, 0, 0, 0, 0, f.code.ops, f.code.consts, f.code.nops); }, st);
    EXPECT_EQ(lines, std::vector<std::string>{c.expreval}) << c.text;
    EXPECT_EQ(r, 5.0);
    const hxtest::Formula g = compile(std::string(c.text).replace(std::string(c.text).find('x'), 1, "u"),
                                      {"u", "v"});
    lines = hxtest::capturestdout(
        [&] { exprevalvec(0, 0, g.code.ops, g.code.consts, g.code.nops, r); }, st);
    EXPECT_EQ(lines, std::vector<std::string>{c.vec}) << c.text;
    lines = hxtest::capturestdout(
        [&] { exprevalvec2(0, 0, g.code.ops, g.code.consts, g.code.nops, r); }, st);
    EXPECT_EQ(lines, std::vector<std::string>{c.vec}) << c.text;
    EXPECT_EQ(r, 5.0);
  }
}

// A part of 4 x 3 x 2 nodes for the edits.
struct Part {
  static constexpr hxint ni = 4, nj = 3, nk = 2, n = ni * nj * nk;
  std::vector<double> x, y, z, t1, t2, t3, pramp;
  std::vector<hxint> code;
  Part() : x(n), y(n), z(n), t1(n, 0.5), t2(n, 0.25), t3(n, 0.125), pramp(n, 9.0), code(n, -1) {
    for (hxint k = 1; k <= nk; ++k)
      for (hxint j = 1; j <= nj; ++j)
        for (hxint i = 1; i <= ni; ++i) {
          x[w(i, j, k)] = static_cast<double>(i);
          y[w(i, j, k)] = static_cast<double>(10 * j);
          z[w(i, j, k)] = static_cast<double>(100 * k);
        }
  }
  static hxint w(hxint i, hxint j, hxint k) { return (i - 1) + ni * (j - 1) + ni * nj * (k - 1); }
  void edit(std::vector<double>& target, const char* text, hxint kind, hxint i1, hxint j1,
            hxint k1, hxint i2, hxint j2, hxint k2) {
    const hxtest::Formula f =
        compile(text, {"x", "y", "z", "t1", "t2", "t3", "i", "j", "k", "pramp"});
    ASSERT_EQ(f.err, 0) << text;
    exprevalijk(target.data(), x.data(), y.data(), z.data(), t1.data(), t2.data(), t3.data(),
                pramp.data(), ni, nj, nk, i1, j1, k1, i2, j2, k2, f.code.ops, f.code.consts,
                f.code.nops, code.data(), kind, idxtab.nodestep);
  }
};

TEST_F(FormevalTest, EditsOverARegion) {
  Part p;
  p.code[Part::w(2, 1, 1)] = 0;     // not an edited node
  p.code[Part::w(3, 1, 1)] = -100;  // nor this
  p.code[Part::w(4, 1, 1)] = -99;
  p.edit(p.t1, "x + y + z + t2 + t3 + pramp + i * 1000 + j * 10000 + k * 100000", 4, 1, 1, 1, 4, 1,
         1);
  EXPECT_EQ(p.t1[Part::w(1, 1, 1)], 1 + 10 + 100 + 0.25 + 0.125 + 9 + 1000 + 10000 + 100000);
  EXPECT_EQ(p.t1[Part::w(2, 1, 1)], 0.5);
  EXPECT_EQ(p.t1[Part::w(3, 1, 1)], 0.5);
  EXPECT_EQ(p.t1[Part::w(4, 1, 1)], 4 + 10 + 100 + 0.25 + 0.125 + 9 + 4000 + 10000 + 100000);
  EXPECT_EQ(p.t1[Part::w(1, 2, 1)], 0.5);  // outside the region

  // With node step 2 the indices are (index + 1) / 2, and half of a
  // coordinate change reaches the mid-side node outside each face.
  part::idxtab.nodestep = 2;
  Part q;
  q.edit(q.t2, "i", 5, 4, 1, 1, 4, 1, 1);
  EXPECT_EQ(q.t2[Part::w(4, 1, 1)], 2.5);
  EXPECT_EQ(q.t2[Part::w(3, 1, 1)], 0.25);  // only coordinates spread
  q.edit(q.x, "x + 1", 1, 2, 2, 1, 3, 2, 1);
  EXPECT_EQ(q.x[Part::w(2, 2, 1)], 3.0);
  EXPECT_EQ(q.x[Part::w(3, 2, 1)], 4.0);
  EXPECT_EQ(q.x[Part::w(1, 2, 1)], 1.5);  // half of the change of node 2
  EXPECT_EQ(q.x[Part::w(4, 2, 1)], 4.5);  // half of the change of node 3
  EXPECT_EQ(q.x[Part::w(2, 1, 1)], 2.5);  // below in j
  EXPECT_EQ(q.x[Part::w(3, 3, 1)], 3.5);  // above in j
  EXPECT_EQ(q.x[Part::w(2, 2, 2)], 2.5);  // above in k; there is no node below k = 1
}

TEST_F(FormevalTest, DataArrayElementsInEdits) {
  hxtest::definearray("b(2,3) 1 2 3 4 5 6 ;");  // b(i, j) = i + 2 (j - 1)
  Part p;
  p.edit(p.t1, "%b(2, 3) * 10 + %b(i, 1.6)", 4, 1, 1, 1, 2, 1, 1);  // 1.6 rounds to 2
  EXPECT_EQ(p.t1[Part::w(1, 1, 1)], 63.0);
  EXPECT_EQ(p.t1[Part::w(2, 1, 1)], 64.0);
  // A failure leaves the node as it was and is reported once per node.
  int st = 0;
  auto lines = hxtest::capturestdout([&] { p.edit(p.t2, "%b(i, 3)", 5, 1, 1, 1, 3, 1, 1); }, st);
  EXPECT_EQ(p.t2[Part::w(1, 1, 1)], 5.0);
  EXPECT_EQ(p.t2[Part::w(2, 1, 1)], 6.0);
  EXPECT_EQ(p.t2[Part::w(3, 1, 1)], 0.25);
  EXPECT_EQ(lines, std::vector<std::string>{" error - indices out of range"});
  lines = hxtest::capturestdout([&] { p.edit(p.t3, "%b(1) + 1", 6, 1, 1, 1, 2, 1, 1); }, st);
  EXPECT_EQ(lines, std::vector<std::string>(2, " error - wrong number of indices"));
  EXPECT_EQ(p.t3[Part::w(1, 1, 1)], 0.125);
}

TEST_F(FormevalTest, EditFailuresAreCountedPerNode) {
  Part p;
  int st = 0;
  auto lines = hxtest::capturestdout([&] { p.edit(p.t3, "1 / (i - 2)", 6, 1, 1, 1, 4, 3, 2); }, st);
  // Node i = 2 fails in each of the 6 (j, k) rows; the others are written.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], " error -  division by zero at node i=   2,j=   1,k=   1");
  EXPECT_EQ(lines[5], " error -  division by zero at node i=   2,j=   3,k=   2");
  EXPECT_EQ(p.t3[Part::w(2, 1, 1)], 0.125);
  EXPECT_EQ(p.t3[Part::w(3, 1, 1)], 1.0);
  // 18 failing nodes: ten messages, then the count.
  Part q;
  lines = hxtest::capturestdout([&] { q.edit(q.t3, "log(i - 3)", 6, 1, 1, 1, 4, 3, 2); }, st);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[9], " error - logarithm of non-positive number at node i=   2,j=   2,k=   2");
  EXPECT_EQ(lines[10], " warning - there were       18 edit expression errors");
}

// The points of a transition, edited at their own index coordinates: only
// those in the clipped region, the bound included; the temporaries and the
// other coordinates read as they stand; failures counted over the call.
TEST_F(FormevalTest, EditsAtTransitionPoints) {
  // Five points along i at 1, 4/3, 5/3, 2 and 7/3, j = 1, k = 1.5.
  std::vector<double> x = {0.0, 1.0, 2.0, 3.0, 4.0}, y(5, 10.0), z(5, 0.0), t1 = {1, 2, 3, 4, 5}, t2(5), t3(5);
  std::vector<double> fi = {1.0, 4.0 / 3.0, 5.0 / 3.0, 2.0, 7.0 / 3.0}, fj(5, 1.0), fk(5, 1.5);
  const Realout v[6] = {x.data(), y.data(), z.data(), t1.data(), t2.data(), t3.data()};
  const Realout f[3] = {fi.data(), fj.data(), fk.data()};
  const hxint clip[6] = {1, 1, 1, 2, 1, 2};
  const hxtest::Formula g = compile("x + y + t1 + 100 * i", {"x", "y", "z", "t1", "t2", "t3", "i", "j", "k"});
  ASSERT_EQ(g.err, 0);
  edexprapply(v[2], v, f, 5, clip, g.code.ops, g.code.consts, g.code.nops, 1);
  EXPECT_DOUBLE_EQ(z[0], 0 + 10 + 1 + 100);
  EXPECT_DOUBLE_EQ(z[2], 2 + 10 + 3 + 500.0 / 3.0);
  EXPECT_DOUBLE_EQ(z[3], 3 + 10 + 4 + 200);
  EXPECT_EQ(z[4], 0.0);  // past the region's high bound
  // Node step 2: the formula's i of index n is (n + 1) / 2.
  const hxtest::Formula gi = compile("i", {"x", "y", "z", "t1", "t2", "t3", "i", "j", "k"});
  edexprapply(v[4], v, f, 5, clip, gi.code.ops, gi.code.consts, gi.code.nops, 2);
  EXPECT_DOUBLE_EQ(t2[3], 1.5);
  // Sixteen failing points in one call: ten messages, then the count.
  std::vector<double> many(16, 0.0), mi(16, 1.0), mj(16, 1.0), mk(16, 1.0);
  const Realout mv[6] = {many.data(), many.data(), many.data(), many.data(), many.data(), many.data()};
  const Realout mf[3] = {mi.data(), mj.data(), mk.data()};
  const hxtest::Formula h = compile("1 / x", {"x", "y", "z", "t1", "t2", "t3", "i", "j", "k"});
  int st = 0;
  const auto lines =
      hxtest::capturestdout([&] { edexprapply(mv[3], mv, mf, 16, clip, h.code.ops, h.code.consts, h.code.nops, 1); }, st);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], " error -  division by zero at node i=   1,j=   1,k=   1");
  EXPECT_EQ(lines[10], " warning - there were       16 edit expression errors");
}

TEST_F(FormevalTest, EditsWithRandomNumbersRepeat) {
  Part p, q;
  p.code[Part::w(1, 1, 1)] = 0;  // the region's corner is not edited
  q.code[Part::w(1, 1, 1)] = 0;
  rndseed(1);
  p.edit(p.t1, "norm(7, 0, 1)", 4, 1, 1, 1, 4, 3, 2);
  rndseed(12345);
  q.edit(q.t1, "norm(7, 0, 1)", 4, 1, 1, 1, 4, 3, 2);
  // The same values on every run, different from node to node.
  EXPECT_EQ(p.t1, q.t1);
  EXPECT_NE(p.t1[Part::w(2, 1, 1)], p.t1[Part::w(3, 1, 1)]);
  EXPECT_EQ(p.t1[Part::w(1, 1, 1)], 0.5);
}

}  // namespace
