// The output-code names: the table, the two questions, the element order of
// the quadratic codes, and the words that name no code.
#include <gtest/gtest.h>

#include <string>

#include "analysis/outcodes.h"
#include "core/settings.h"
#include "part/partidx.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

std::string pad(const std::string& w) { return (w + "        ").substr(0, 8); }

// The code a word chooses, with the answers to its question on the terminal.
Outcode choose(const std::string& word, const std::string& answer, hxint& found,
               std::string* printed = nullptr, const Elemorder& before = Elemorder{}) {
  hxtest::Session s;
  parmreset();
  parmset(parm::outcode, Outcode::abaqus);
  parmset(parm::defcode, Outcode::abaqus);
  found = -1;
  const std::string w = pad(word);
  part::elemorder = before;
  s.run(answer, [&] { found = setoutfmt(Wordview(w.data(), 8)) == Status::ok ? 1 : 0; });
  if (printed != nullptr) *printed = s.out;
  EXPECT_EQ(parmget(parm::outcode), parmget(parm::defcode)) << word;
  return parmget(parm::outcode);
}

TEST(Outcodes, NamesAndQuestions) {
  struct Case {
    const char* word;
    const char* answer;
    Outcode code;
    hxint found;
  };
  const Case cases[] = {
      {"lsdyna", "keyword\n", Outcode::lsdyna_keyword, 1},
      {"lsdyna3d", "fixed\n", Outcode::lsdyna_fixed, 1},
      {"stl", "3\n", Outcode::stl3, 1},
      {"stl", "5\n", Outcode::abaqus, 1},  // refused, and no other command's
      // An illegal answer keeps the code, and the word is taken all the same.
      {"lsdyna", "f\n", Outcode::abaqus, 1},
      {"universa", "", Outcode::universal, 1},  // "universal" arrives cut to 8
      {"viewpoin", "", Outcode::viewpoint, 1},
      {"univ", "", Outcode::abaqus, 0},
      {"cfx4", "", Outcode::cfx4, 1},
      {"flow3d", "", Outcode::cfx4, 1},
      {"cfx5a", "", Outcode::cfx5, 1},
      {"cfx5b", "", Outcode::cfx5b, 1},
      {"ne/nastr", "", Outcode::nenastran, 1},
      {"ztol", "", Outcode::abaqus, 0},
  };
  for (const Case& c : cases) {
    hxint found = -1;
    EXPECT_EQ(choose(c.word, c.answer, found), c.code) << c.word << " " << c.answer;
    EXPECT_EQ(found, c.found) << c.word;
  }
  std::string out;
  hxint found = -1;
  EXPECT_EQ(choose("stl", "0\n", found, &out), Outcode::abaqus);
  EXPECT_NE(out.find(" error - illegal STL mode"), std::string::npos);
  // "f" is no answer: the code stays.
  EXPECT_EQ(choose("lsdyna", "f\n", found, &out), Outcode::abaqus);
  EXPECT_NE(out.find(" error - illegal LS-DYNA output option"), std::string::npos);
}

TEST(Outcodes, ElementOrderOfTheQuadraticCodes) {
  hxint found = 0;
  choose("cosim", "", found);
  EXPECT_NE(elemorder.pendkind, 3);  // linear: the element form stays
  Elemorder quadratic;
  quadratic.pendorder = 2;
  choose("cosim", "", found, nullptr, quadratic);
  EXPECT_EQ(elemorder.pendkind, 3);
  choose("icfep", "", found);
  EXPECT_EQ(elemorder.pendorder, 2);
  EXPECT_EQ(elemorder.pendkind, 1);
}

}  // namespace
