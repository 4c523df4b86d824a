// The face conditions: the values each condition stores in its records
// (sliding-interface options, the obstruction word, the user-defined KIVA
// face types, the flow regions found again by name, the distributed load's
// set-level record), the element and side of shell and brick faces, and a
// refused condition writing nothing.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "merge/conditions/facecondcmd.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

void fcond(const char* w) {
  char b[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  for (int k = 0; k < 8 && w[k] != '\0'; ++k) b[k] = w[k];
  facecondcmd(Wordview(b));
}

// A face set "f" of shell 3's side 1 and brick 7's face 3.
void fcfaces() {
  hxint n = 0;
  fsetfind("f       ", n);
  const hxint shell[4] = {1, 2, 3, 4}, brick[4] = {5, 6, 7, 8};
  fsetadd(n, 1, 2 * 3 + 1, 0, 1, shell);
  fsetadd(n, 2, 8 * 7 + 3, 0, 1, brick);
}

std::vector<std::vector<hxint>> fcrecords() {
  std::vector<std::vector<hxint>> out;
  for (hxint r = 1; r <= scrstate.fc4.count; ++r) {
    hxint f[17];
    scrfc4getn(r, f);
    out.emplace_back(f, f + 17);
  }
  return out;
}

double fcreal(hxint w) { return std::bit_cast<double>(w); }

TEST(Facecond, ValuesElementsAndSides) {
  hxtest::Session s;
  Meshfixture m;
  fcfaces();
  s.run("f 1 m fail 10 20 fsf 0.5 0.25 ;\nf 3 maybe\nf 0 300 n\n", [] {
    fcond("si");
    fcond("re");
    fcond("re");
  });
  const auto r = fcrecords();
  ASSERT_EQ(r.size(), 6u);
  // The shell face, then the brick face, of each condition.
  EXPECT_EQ(std::vector<hxint>(r[0].begin(), r[0].begin() + 5), (std::vector<hxint>{1, 2, 3, 4, -2}));
  EXPECT_EQ(r[0][15], -3);
  EXPECT_EQ(r[0][16], 2);
  EXPECT_EQ(r[1][15], 7);
  EXPECT_EQ(r[1][16], 3);
  EXPECT_EQ(r[0][7], 1);  // V8 the interface, V9 master
  EXPECT_EQ(r[0][8], 1);
  EXPECT_EQ(fcreal(r[0][9]), 10.0);
  EXPECT_EQ(fcreal(r[0][10]), 20.0);
  EXPECT_EQ(fcreal(r[0][11]), 0.5);
  EXPECT_EQ(fcreal(r[0][12]), 0.25);
  // Emissivity curve 3: no temperature asked; a word other than yes or no
  // leaves the faces obstructing (V8 0.0); "n" not obstructing.
  EXPECT_EQ(r[2][5], 3);
  EXPECT_EQ(fcreal(r[2][7]), 0.0);
  EXPECT_EQ(fcreal(r[4][6]), 300.0);
  EXPECT_EQ(fcreal(r[4][7]), 1.0);
  EXPECT_EQ(mesh.nreface, 4);
  EXPECT_EQ(mesh.nreobst, 2);
}

TEST(Facecond, TablesAndSetRecords) {
  hxtest::Session s;
  Meshfixture m;
  fcfaces();
  s.run("f userdef 7\nf userdef 3\nf userdef 7\nf Inlet\nf Inlet\n"
        "f 4 cr or 5 hp 2.0 1.5 0.5\nf 5 7.0 0 0 2\n",
        [] {
          fcond("kivabc");
          fcond("kivabc");
          fcond("kivabc");
          fcond("cfxbc");
          fcond("cfxbc");
          fcond("dsload");
          fcond("tract");
        });
  const auto r = fcrecords();
  ASSERT_EQ(r.size(), 12u) << s.out;
  EXPECT_EQ(r[0][5], 20);
  EXPECT_EQ(r[2][5], 21);
  EXPECT_EQ(r[4][5], 20);
  // One region, found again by its name: both commands' faces counted.
  EXPECT_EQ(r[6][5], 1);
  EXPECT_EQ(r[8][5], 1);
  EXPECT_EQ(walen(wa::flowlabels), 12);
  EXPECT_EQ(waint(wa::flowlabels, 11), 1);
  EXPECT_EQ(waint(wa::flowlabels, 12), 4);
  // "dsload": type 5, curve 4, "cr" 1, "nf" 1, z at 0 and at start, the
  // system 5, no reference node.
  const std::vector<hxint>& d = r[10];
  EXPECT_EQ(std::vector<hxint>(d.begin(), d.begin() + 5), (std::vector<hxint>{5, 4, 1, 1, -10}));
  EXPECT_EQ(fcreal(d[5]), 1.5);
  EXPECT_EQ(fcreal(d[6]), 2.0);
  EXPECT_EQ(fcreal(d[10]), 0.5);
  EXPECT_EQ(d[14], 5);
  EXPECT_EQ(d[15], -1);
  // "tract": the direction made a unit vector.
  const std::vector<hxint>& t = r[11];
  EXPECT_EQ(t[4], -9);
  EXPECT_EQ(t[5], 5);
  EXPECT_EQ(fcreal(t[9]), 1.0);
  EXPECT_EQ(fcreal(t[8]), 0.0);
  EXPECT_EQ(mesh.nsetloads, 2);
  EXPECT_EQ(s.out.find(" warning - no faces found in the set"), std::string::npos) << s.out;
}

// A set that does not exist (made empty) is warned of as that; a set of a
// quadratic face alone gives a condition of faces its quadratic record, as
// "pr" has it; "tract" still writes its record. The counts of a face with
// near convection stay as they were.
TEST(Facecond, SetWithoutItsFacesWarned) {
  struct Case {
    const char* word;
    const char* input;
    hxint records;  // 4-node records written
    hxint quads;    // 8-node records written
  };
  const Case cases[] = {{"pr", "g 3 2.5\n", 0, 0},     {"fl", "q 3 1.0\n", 0, 1}, {"tract", "g 5 7.0 0 0 2\n", 1, 0},
                        {"dsload", "g 4 p 2.0\n", 1, 0}, {"nr", "g\n", 0, 0},       {"cvt", "f 2.0 300\n", 2, 0}};
  for (const Case& c : cases) {
    hxtest::Session s;
    Meshfixture m;
    fcfaces();
    hxint q = 0;
    fsetfind("q       ", q);
    const hxint nodes[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    fsetadd(q, 3, 2 * 5, 0, 1, nodes);
    s.run(c.input, [&] { fcond(c.word); });
    EXPECT_EQ(scrstate.fc4.count, c.records) << c.word;
    EXPECT_EQ(scrstate.fc8.count, c.quads) << c.word;
    // The set "g" is none's: said as that alone.
    const bool missing = c.input[0] == 'g';
    const bool warned = s.out.find(missing ? " warning - face set g does not exist"
                                           : " warning - no faces found in the set") != std::string::npos;
    EXPECT_EQ(warned, missing) << c.word << s.out;
    if (missing) {
      EXPECT_EQ(s.out.find("no faces found"), std::string::npos) << c.word << s.out;
    }
    EXPECT_EQ(mesh.ncvtface, 0) << c.word;
  }
}

TEST(Facecond, RefusedWritesNothing) {
  const char* cases[][2] = {{"fl", "f -2 1.0\n"},     {"si", "f 0\n"},        {"si", "f 1 m bogus\n"},
                            {"syf", "f 201\n"},       {"bf", "f 0\n"},        {"starbc", "f 1 2 nowhere\n"},
                            {"dsload", "f 1 zz\n"},   {"fbc", "f nowall\n"},  {"pr", "f 3\n"}};
  for (const auto& c : cases) {
    hxtest::Session s;
    Meshfixture m;
    fcfaces();
    s.run(c[1], [&] { fcond(c[0]); });
    EXPECT_EQ(scrstate.fc4.count, 0) << c[0] << " " << c[1];
    EXPECT_EQ(mesh.nface4rec, 0) << c[0];
  }
}

}  // namespace
