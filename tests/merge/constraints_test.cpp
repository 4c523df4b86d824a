// "mpce": the records of node-set and node-list equations and of a new
// dependent node at a point, and every refusal storing nothing: a node
// number outside the merged numbers (the dependent node's and a list's), a
// point mass not defined, a word of the wrong place.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "merge/conditions/constraints.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

struct Result {
  double x = 0, y = 0, z = 0;
  hxint code = 0, status = 0;
};

// A block of 1 x 1 x 1 cells (8 nodes) and the node sets "top" and "bot".
Result equation(hxtest::Session& s, const char* input) {
  Meshfixture m;
  m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  for (const char* name : {"top     ", "bot     "}) {
    hxint set = 0, st = 0;
    nsetfind(name, set, st);
  }
  Result r;
  s.run(input, [&] { mpcecmd(r.x, r.y, r.z, r.code, r.status); });
  return r;
}

std::vector<hxint> words() {
  std::vector<hxint> w;
  for (hxint k = 1; k <= walen(wa::mpcerec); ++k) w.push_back(waint(wa::mpcerec, k));
  return w;
}

hxint packed(const char* name) {
  hxint p = 0;
  packtext(name, 8, &p, 1);
  return p;
}

TEST(Constraints, EquationRecords) {
  {
    // The first ";" at bot's freedom repeats dy, the second ends the sets.
    hxtest::Session s;
    const Result r = equation(s, "7 n 8 dx nsets top dy bot ; ;\n");
    EXPECT_EQ(r.status, 0) << s.out;
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(words(), (std::vector<hxint>{13, 2, 7, 8, 1, 1, packed("top     "), 0, 2, packed("bot     "), 0, 2, 0}));
  }
  {
    hxtest::Session s;
    const Result r = equation(s, "2 rt 0 0 1 dz ; dx c0 2.5 nlists 1 2 ; dx 1.0 ; ;\n");
    EXPECT_EQ(r.status, 0) << s.out;
    EXPECT_EQ(r.code, 64);
    EXPECT_EQ(r.z, 1.0);
    EXPECT_EQ(words(), (std::vector<hxint>{12, 1, 2, 9, 1, 2, 2, 1, 2, 1, std::bit_cast<hxint>(1.0),
                                           std::bit_cast<hxint>(2.5)}));
  }
}

TEST(Constraints, EquationRefusals) {
  struct Case {
    const char* input;
    const char* message;
  };
  const char* const option = " error - illegal Multiple Boundary Constraint Equation option";
  const Case cases[] = {
      {"1 n 0 dx nsets top ; ;\n", " error - illegal node number"},
      {"1 n 9 dx nsets top ; ;\n", " error - illegal node number"},
      {"1 n 1 dx nlists 2 9 ; dx 1.0 ; ;\n", " error - illegal node number"},
      {"1 n 1 dx nlists 0 ; dx 1.0 ; ;\n", " error - illegal node number"},
      // Nothing more is read after the warning: "dx" is left as it stands.
      {"1 pm 3 dx nsets top ; ;\n", " warning - point mass not defined"},
      {"1 pm 0 dx nsets top ; ;\n", " error - point mass number must be positive"},
      {"1 q\n", option},
      {"1 n 1 dq\n", option},
      {"1 n 1 dx nsetz\n", option},
      {"1 n 1 dx nsets top dq\n", option},
      {"1 n 1 dx nlists 2 x\n", option},
      {"1 n 1 dx nsets top dy\n", ""},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    const Result r = equation(s, c.input);
    EXPECT_EQ(r.status, 1) << c.input;
    EXPECT_EQ(walen(wa::mpcerec), 0) << c.input;
    EXPECT_NE(s.out.find(c.message), std::string::npos) << c.input << s.out;
  }
}

}  // namespace
