// The coordinate transformation reader: the elementary operations and their
// order, three-point definitions, frames, repeats with their limits, the
// transformation text, and the errors and warnings, shown as the maps of
// given points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/xform.h"
#include "main/runstate.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

struct Xf {
  std::vector<double> m, t;
  hxint n = 0;
  double normrec[5] = {9, 9, 9, 9, 9};
  std::string out;
  int status = -1;
  // Point p mapped by transformation k (1-based).
  std::vector<double> map(hxint k, std::vector<double> p) const {
    const double* a = m.data() + 9 * (k - 1);
    const double* s = t.data() + 3 * (k - 1);
    return {a[0] * p[0] + a[1] * p[1] + a[2] * p[2] + s[0], a[3] * p[0] + a[4] * p[1] + a[5] * p[2] + s[1],
            a[6] * p[0] + a[7] * p[1] + a[8] * p[2] + s[2]};
  }
};

// Reads up to nmax transformations from a command file holding text (or,
// with terminal, from the terminal), with the orientation ("orpt") the test
// has set.
Xf readfrom(const std::string& text, hxint nmax, bool terminal = false) {
  const Orient keep = orient;
  Session s;
  input::orient = keep;
  Xf x;
  x.m.assign(static_cast<std::size_t>(9 * nmax), -7.0);
  x.t.assign(static_cast<std::size_t>(3 * nmax), -7.0);
  if (!terminal) s.input("in.hx", text);
  x.n = nmax;
  s.run(terminal ? text : "", [&] { readxform(x.m.data(), x.t.data(), x.n, x.normrec); });
  x.out = s.out;
  x.status = s.status;
  return x;
}

void expectpoint(const std::vector<double>& got, const std::vector<double>& want,
                 const std::string& what) {
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[static_cast<std::size_t>(c)], want[static_cast<std::size_t>(c)], 1e-12) << what << " coordinate " << c;
}

struct XformTest : ::testing::Test {
  void SetUp() override {
    Session::reset();
    input::orient = Orient{};
  }
  void TearDown() override { input::orient = Orient{}; }
};

TEST_F(XformTest, MapsOfGivenPoints) {
  struct Case {
    const char* text;
    std::vector<double> p, q;
  };
  const Case cases[] = {
      {";", {1, 2, 3}, {1, 2, 3}},
      {"v 1 2 3 ;", {0, 0, 0}, {1, 2, 3}},
      {"vect 1 2 3 ;", {1, 1, 1}, {2, 3, 4}},
      {"rx 90 mz 1 ;", {0, 1, 0}, {0, 0, 2}},     // the rotation first, then the move
      {"mz 1 rx 90 ;", {0, 1, 0}, {0, -1, 1}},    // and the other way round
      {"ry 90 ;", {1, 0, 0}, {0, 0, -1}},
      {"rz 90 ;", {1, 0, 0}, {0, 1, 0}},
      {"raxis 180 1 0 0 0 0 1 ;", {0, 0, 0}, {2, 0, 0}},
      {"mx 1 my 2 mz 3 ;", {0, 0, 0}, {1, 2, 3}},
      {"dv 1 1 1 2 3 4 ;", {0, 0, 0}, {1, 2, 3}},
      {"scv 0 0 2 5 ;", {0, 0, 0}, {0, 0, 5}},
      {"scv 0 0 0 5 ;", {1, 1, 1}, {1, 1, 1}},   // a vector of length 0 moves nothing
      {"mx 1 rxy ;", {1, 2, 3}, {2, 2, -3}},
      {"mx 1 ryz ;", {1, 2, 3}, {-2, 2, 3}},
      {"my 1 rzx ;", {1, 2, 3}, {1, -3, 3}},
      {"mx 1 csca 2 ;", {1, 1, 1}, {4, 2, 2}},
      {"mx 1 ysca 3 ;", {1, 1, 1}, {2, 3, 1}},
      {"rz 90 mx 1 inv ;", {0, 0, 0}, {0, 1, 0}},
      {"rt 0 0 0 rt 1 0 0 rt 0 1 0", {1, 2, 3}, {1, 2, 3}},  // no ";" after three points
      {"rt 1 1 1 v 1 0 0 v 0 1 0", {0, 0, 0}, {1, 1, 1}},
      {"rt 0 0 5 rt 0 1 5 rt -1 0 5", {1, 0, 0}, {0, 1, 5}},
      {"cy 1 0 0 cy 1 90 0 rt 1 0 1", {0, 0, 0}, {1, 0, 0}},
      {"rect 0 0 0 sphe 1 90 0 rt 0 0 1", {1, 0, 0}, {0, 1, 0}},
      {"rt 5 5 5 ;", {1, 2, 3}, {1, 2, 3}},   // ";" before the second point: the identity
      {"rt 5 5 5 mx 1 ;", {0, 0, 0}, {1, 0, 0}},  // a keyword after a point starts over
  };
  for (const Case& c : cases) {
    const Xf x = readfrom(std::string(c.text) + "\n", 1);
    ASSERT_EQ(x.n, 1) << c.text << x.out;
    expectpoint(x.map(1, c.p), c.q, c.text);
  }
}

TEST_F(XformTest, RotationAboutAnAxis) {
  const Xf x = readfrom("raxis 120 0 0 0 1 1 1 ;\n", 1);
  ASSERT_EQ(x.n, 1);
  expectpoint(x.map(1, {1, 0, 0}), {0, 1, 0}, "x to y");
  expectpoint(x.map(1, {0, 1, 0}), {0, 0, 1}, "y to z");
  const Xf y = readfrom("raxis 90 0 0 5 0 0 1 ;\n", 1);
  expectpoint(y.map(1, {1, 0, 5}), {0, 1, 5}, "about a line away from the origin");
}

TEST_F(XformTest, ListsOfTransformations) {
  // ";" alone: the reader asks again until three are read.
  Xf x = readfrom(";\n;\nmx 1 ;\n", 3);
  EXPECT_EQ(x.n, 3);
  expectpoint(x.map(3, {0, 0, 0}), {1, 0, 0}, "third");
  // "save" and "last" copy an earlier transformation of the list.
  x = readfrom("mx 1 ; my 2 ; save 1 mz 3 ; last ;\n", 4);
  EXPECT_EQ(x.n, 4);
  expectpoint(x.map(3, {0, 0, 0}), {1, 0, 3}, "save");
  expectpoint(x.map(4, {0, 0, 0}), {1, 0, 3}, "last");
  // Repeats: a step of 30 degrees gives 30, 60, 90, 120.
  x = readfrom("rz 30 ; repeat 4 ;\n", 4);
  EXPECT_EQ(x.n, 4);
  for (hxint k = 1; k <= 4; ++k) {
    const double a = 30.0 * static_cast<double>(k) * 3.141592653589793 / 180.0;
    expectpoint(x.map(k, {1, 0, 0}), {std::cos(a), std::sin(a), 0}, "repeat " + std::to_string(k));
  }
  // cos 90 of the repeated matrix is stored as exactly 0.
  EXPECT_EQ(x.m[9 * 2 + 0], 0.0);
  EXPECT_EQ(x.m[9 * 2 + 4], 0.0);
  // Translations are repeated too.
  x = readfrom("mx 2 ; repe 3 ; my 1 ;\n", 4);
  EXPECT_EQ(x.n, 4);
  expectpoint(x.map(3, {0, 0, 0}), {6, 0, 0}, "third step");
  expectpoint(x.map(4, {0, 0, 0}), {0, 1, 0}, "after the repeat");
}

TEST_F(XformTest, RepeatLimits) {
  Xf x = readfrom("rz 10 ; repeat 5 ;\n", 3);
  EXPECT_EQ(x.n, 3);
  EXPECT_NE(x.out.find(" warning - too many repeated transformations"), std::string::npos);
  const double a = 30.0 * 3.141592653589793 / 180.0;
  expectpoint(x.map(3, {1, 0, 0}), {std::cos(a), std::sin(a), 0}, "30 degrees");
  x = readfrom("rz 10 ; repeat 1 ;\n", 2);
  EXPECT_EQ(x.n, 2);
  EXPECT_NE(x.out.find(" warning - number of repeats must be greater than 1"), std::string::npos);
  expectpoint(x.map(2, {1, 0, 0}), {1, 0, 0}, "nothing repeated");
  EXPECT_EQ(x.m[9], 1.0);
}

TEST_F(XformTest, TextOfTheTransformations) {
  const Xf x = readfrom("RX 9.0e1 MZ 2 ;\n", 1);
  EXPECT_EQ(x.n, 1);
  EXPECT_EQ(xftext.str(), "RX 9.0e1 MZ 2 ;");
}

TEST_F(XformTest, FramesOfThreePoints) {
  // "tf" places the frame of the three points.
  Xf x = readfrom("tf rt 0 0 0 rt 0 1 0 rt -1 0 0 ;\n", 1);
  ASSERT_EQ(x.n, 1) << x.out;
  expectpoint(x.map(1, {1, 0, 0}), {0, 1, 0}, "tf");
  expectpoint(x.map(1, {0, 0, 1}), {0, 0, 1}, "tf");
  // "ftf" carries one frame onto another.
  x = readfrom("ftf rt 1 0 0 rt 2 0 0 rt 1 1 0 rt 0 0 3 rt 0 1 3 rt -1 0 3 ;\n", 1);
  ASSERT_EQ(x.n, 1) << x.out;
  expectpoint(x.map(1, {1, 0, 0}), {0, 0, 3}, "ftf origin");
  expectpoint(x.map(1, {2, 0, 0}), {0, 1, 3}, "ftf first axis");
  expectpoint(x.map(1, {1, 1, 0}), {-1, 0, 3}, "ftf second axis");
}

TEST_F(XformTest, NormalOffset) {
  input::orient = {-1, {4, 5, 6}};
  Xf x = readfrom("mx 1 ;\n", 1);
  EXPECT_EQ(x.normrec[0], 0.0);
  x = readfrom("normal 2.5 ;\n", 1);
  const double want[5] = {2.5, -1, 4, 5, 6};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(x.normrec[k], want[k]);
  expectpoint(x.map(1, {1, 2, 3}), {1, 2, 3}, "the matrix is unchanged");
}

TEST_F(XformTest, ErrorsEndTheList) {
  struct Case {
    const char* text;
    hxint n;  // transformations read
    const char* message;
    bool report;  // the input-error report follows
  };
  const Case cases[] = {
      {"mx 1 ; foo ;\n", 1, " error - illegal command in coordinate transformation", true},
      {"rt 0 0 0 rt 1 0 0 rt 2 0 0\n", 0, " error - bad coordinate transformation", true},
      {"raxis 90 0 0 0 0 0 0 ;\n", 0, " error - local axis has zero length", false},
      {"tf rt 0 0 0 rt 0 0 0 rt 1 0 0 ;\n", 0, " error - local axis has zero length", false},
      {"xsca 0 inv ;\n", 0, " error - bad coordinate transformation", true},
      {"repeat 3 ;\n", 0, " error - no previous transformation defined", true},
  };
  for (const Case& c : cases) {
    const Xf x = readfrom(c.text, 3, true);
    EXPECT_EQ(x.n, c.n) << c.text;
    EXPECT_NE(x.out.find(c.message), std::string::npos) << c.text << x.out;
    EXPECT_EQ(x.out.find("^") != std::string::npos, c.report) << c.text << x.out;
  }
  // "ftf" with a degenerate first frame: reported before the second frame
  // is read, and the transformation stays as it was.
  Xf x = readfrom("mx 1 ftf rt 0 0 0 rt 0 0 0 rt 1 0 0 rt 0 0 0 rt 1 0 0 rt 0 1 0 ;\n", 1, true);
  EXPECT_EQ(x.n, 1);
  EXPECT_NE(x.out.find(" error - local axis has zero length"), std::string::npos);
  expectpoint(x.map(1, {0, 0, 0}), {1, 0, 0}, "ftf left nothing changed");
  // Warnings do not end anything.
  x = readfrom("last mx 1 ; save 2 ;\n", 2, true);
  EXPECT_EQ(x.n, 2);
  EXPECT_NE(x.out.find(" warning - no previous transformation defined"), std::string::npos);
  EXPECT_NE(x.out.find(" warning - illegal numbered transformation to be saved"), std::string::npos);
  // A command file ends the run at an input error.
  x = readfrom("foo ;\n", 1);
  EXPECT_EQ(x.status, 1);
}

TEST_F(XformTest, EndOfInput) {
  // An abandoned command at the first word: -1; later: the transformations
  // finished before.
  Xf x = readfrom("escape\n", 2);
  EXPECT_EQ(x.n, -1);
  x = readfrom("mx 1 ; rx escape\n", 3);
  EXPECT_EQ(x.n, 1);
}

TEST_F(XformTest, SingleTransformationsOfSurfaces) {
  Session s;
  s.input("in.hx", "mx 1 rz 90 ;\n");
  double m[9], t[3];
  hxint st = -1;
  s.run("", [&] { readxform1(m, t, st); });
  EXPECT_EQ(st, 0);
  EXPECT_NEAR(t[1], 1.0, 1e-15);
  EXPECT_EQ(xftext.str(), "mx rz ;");  // the numbers are not collected
  Session r;
  st = -1;
  r.run("repeat 2 ;\n", [&] { readxform1(m, t, st); });
  EXPECT_EQ(st, 1);
  EXPECT_NE(r.out.find(" error - illegal command in coordinate transformation"), std::string::npos);
}

TEST_F(XformTest, TheWordsTheHelpNamesAreTheReadersOwn) {
  // Each word the help within a transformation names as the language's is
  // read as one (its operands then meet the end of input), where a word
  // of none is refused at once.
  for (const std::string_view w : xformwords()) {
    const Xf x = readfrom(std::string(w) + "\n", 2);
    EXPECT_EQ(x.out.find("illegal command in coordinate transformation"), std::string::npos) << w << x.out;
  }
  const Xf x = readfrom("block\n", 2);
  EXPECT_NE(x.out.find("illegal command in coordinate transformation"), std::string::npos) << x.out;
}

}  // namespace
