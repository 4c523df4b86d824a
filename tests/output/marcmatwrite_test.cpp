// The MARC material blocks from records set word by word: the blocks each
// model admits and their order, unset words as blank fields, the FAIL DATA
// sets from the mask of the sets given, tables cut at the end of their
// array, the undefined material's comment, and the smaller blocks' edge
// layouts.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/deck.h"
#include "core/matrec.h"
#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/runmode.h"
#include "core/units.h"
#include "core/workspace.h"
#include "output/cardtext.h"
#include "output/marc/marcmatwrite.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace marcmatwritetest {

using namespace hx;

// One material (number 1) of MARC type code, its words and a table array.
struct Material {
  // All words start as integer 0, and the constructor then sets one of them, the type code, at the
  // one-based Matint position less one.
  std::vector<hxint> headers = std::vector<hxint>(matheaderwords, 0);
  // Zero bits read back as the double 0.0, so a word a case leaves alone counts as given with the
  // value 0.0. A blank field has to be asked for with unsetreal.
  std::vector<std::int64_t> params = std::vector<std::int64_t>(matparamwords, 0);
  // Holds doubles as their bit patterns, like params; a parameter word can hold an offset into
  // this array.
  std::vector<std::int64_t> tables;
  explicit Material(hxint code) { headers[static_cast<std::size_t>(Matint::marctype) - 1] = code; }
  // The word number k is one-based and must lie in 1 to matparamwords: 0 would wrap round in the
  // cast to size_t and index far outside the vector. Returning the material lets a case chain its
  // words in one expression.
  Material& w(hxint k, double v) {
    // The bits are stored, not a converted integer, so fractions and the unsetreal marker survive
    // exactly.
    params[static_cast<std::size_t>(k - 1)] = std::bit_cast<std::int64_t>(v);
    return *this;
  }
  // Appends to the array, so the position of a value depends on what earlier calls added.
  Material& table(std::initializer_list<double> values) {
    for (double v : values) tables.push_back(std::bit_cast<std::int64_t>(v));
    return *this;
  }
  // The deck lines of the material, and the warnings told.
  std::string deck(std::string* said = nullptr) const {
    // Each call works in its own directory with a newly opened deck unit, so one material can be
    // written repeatedly and no case sees the deck of another.
    hxtest::Tempdir dir("hxmarcmat");
    EXPECT_TRUE(wainit(10000));
    setguiflag(0);
    EXPECT_EQ(unitopen(deckunit, dir.path("deck"), {.status = Fstatus::replace}), 0);
    int status = 0;
    // Standard output is captured only around the writing, and the lines gathered here become the
    // text handed back through said.
    const std::vector<std::string> lines = hxtest::capturefd(1, [&] {
      Mergedmesh view;
      view.mats.count = 1;
      view.mats.headers = headers;
      view.mats.params = params;
      view.abqtables = tables;
      hx::Deck d(deckunit);
      const Deckscope scope(d, view);
      Marcmatwarn warn;
      marcmatwrite(view, 1, warn);
      // The totals have to be told inside the capture, or the tests that search said for the cut
      // tables and the blank counts would not find them.
      warn.report();
      // The buffered lines go out while the unit is still open; d itself ends with the lambda,
      // before unitclose.
      d.flush();
    }, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(unitclose(deckunit), 0);
    // A caller that passes no string drops the printed text. The string is cleared first, so one
    // variable can serve several calls without old warnings matching.
    if (said != nullptr) {
      said->clear();
      for (const std::string& l : lines) *said += l + "\n";
    }
    // The file is read after the unit is closed and before dir goes out of scope, since the return
    // value is built before locals are destroyed.
    return hxtest::readfile(dir.path("deck"));
  }
};

TEST(Marcmatwrite, BlocksOfEachModelInTheirOrder) {
  // The text in what serves only as the failure message; the deck is the complete expected output,
  // trailing blanks included.
  struct Case {
    const char* what;
    Material mat;
    std::string deck;
  };
  // Reals take ten columns and most counts five, so a blank field shows as a run of that many
  // spaces. Distinct values reveal swapped fields: in the orientation case words 50, 103 to 106,
  // 152 and 153 hold 1 to 7 and must appear in that order. Where a case has further blocks, such
  // as DAMAGE or WORK HARD, they stand before the block of the model itself.
  const Case cases[] = {
      {"isotropic of e, pr and rho: words the command set to 0 are 0.0, the hardening rule blank",
       Material(2).w(1, 1.0).w(5, 2.1e5).w(6, 0.3).w(7, 7.8e-9),
       " ISOTROPIC\n    1          \n    1 VON MISES              0    0    0    0\n"
       "  210000.0       0.3 7.800E-09       0.0       0.0       0.0\n"
       "       0.0       0.0       0.0       0.0       0.0\n"},
      {"an orthotropic material's code 50 temperature table is not its block; its code 52 is",
       Material(4).w(51, 50.0).w(1, 5.0).w(2, 1.0),
       "ORTHOTROPIC\n    1          \n    1 NORM ORNL ISOTROPIC    0    0    0    0\n"
       "       0.0       0.0       0.0       0.0       0.0       0.0       0.0\n"
       "       0.0       0.0       0.0       0.0       0.0       0.0\n"
       "       0.0       0.0       0.0       0.0       0.0       0.0       0.0       0.0\n"
       "       0.0       0.0       0.0       0.0       0.0       0.0       0.0       0.0\n"},
      {"anisotropic data not in the deck: the block ends after its first data line",
       Material(5).w(3, 1.0),
       "ANISOTROPIC\n    1          \n    1                        1\n"
       "       0.0       0.0       0.0       0.0       0.0\n"},
      {"unset words are blank fields, the others keep their values",
       Material(1).w(6, unsetreal).w(7, unsetreal).w(1, 7.0),
       "PROPERTY\n    1     \n       7.0       0.0       0.0       0.0       0.0                        1\n"
       "       0.0       0.0       0.0        0.       0.0\n"},
      {"hypoelastic without \"anexp\" and mooney with c10 = 1",
       Material(6).w(1, 0.0),
       "HYPOELASTIC\n    1     \n    1     \n       0.0       0.0       0.0       0.0       0.0       0.0\n"},
      {"the mooney flag of c10 exactly 1", Material(7).w(1, 1.0),
       "    MOONEY\n    1     \n    1    1\n       1.0       0.0       0.0       0.0       0.0       0.0       0.0\n"
       "       0.0       0.0       0.0\n"},
      {"soil of no model: ten blanks for the name", Material(14),
       "SOIL      \n    1     \n    1          \n       0.0       0.0       0.0       0.0       0.0         0       0.0       0.0\n"
       "       0.0       0.0       0.0       0.0\n"},
      {"gap data carry no material number", Material(12).w(7, 1.0),
       "GAP DATA  \n    1     \n       0.0       0.0       0.0       0.0       0.0       0.0    1    0\n"},
      {"creep by a user law: blank counts and first constant, no rows",
       Material(11).w(2, 2.0).w(10, 0.0).w(18, 1.0).w(7, unsetreal).w(8, unsetreal).table({1, 2, 3, 4}),
       "CREEP          \n" + std::string(74, ' ') + "1     \n"},
      {"damage of a user model ends after its numbers, then the model block",
       Material(3).w(25, 60.0).w(26, 5.0),
       "DAMAGE\n    1     \n    1    5\nISOTROPIC \n    1     \n    1\n"
       "       0.0        0.       0.0       0.0       0.0\n       0.0       0.0       0.0        0.       0.0\n"},
      {"damping without modal fractions, orientation of 3daniso with every field",
       Material(6).w(154, 70.0).w(158, 0.1).w(159, 0.2).w(160, 0.3).w(165, 71.0).w(49, 14.0).w(50, 1.0).w(103, 2.0)
           .w(104, 3.0).w(105, 4.0).w(106, 5.0).w(152, 6.0).w(153, 7.0),
       "DAMPING\n    1     \n       0.1       0.2       0.3\nORIENTATION\n    1     \n"
       "3D ANISO         1.0       2.0       3.0       4.0       5.0       6.0       7.0\n"
       "HYPOELASTIC\n    1     \n    1     \n       0.0       0.0       0.0       0.0       0.0       0.0\n"},
      {"work hardening by \"wkslp\": minus ones and no rows",
       Material(14).w(91, 41.0).w(92, 3.0).w(93, 2.0).w(95, 0.0).table({1, 2, 3, 4}),
       "WORK HARD      \n-1   -1       1\nSOIL      \n    1     \n    1          \n"
       "       0.0       0.0       0.0       0.0       0.0         0       0.0       0.0\n"
       "       0.0       0.0       0.0       0.0\n"},
      {"a temperature table of no rows has its two lines; a table of 0 shows 0, an unset one blanks",
       Material(9).w(51, 50.0).w(53, unsetreal).w(2, 1.0),
       " TEMPERATURE EFFECTS     \n         0    0    0    0    0    1\nFOAM      \n    1     \n    1    0\n"
       "       0.0       1.0       0.0\n       0.0       0.0       0.0\n"},
  };
  // Whole decks are compared, so an extra block, a missing line or a changed order fails as surely
  // as a wrong number.
  for (const Case& c : cases) EXPECT_EQ(c.mat.deck(), c.deck) << c.what;
}

TEST(Marcmatwrite, FailureSetsFollowTheMaskOfTheSetsGiven) {
  // The mask has one bit a set, the lowest for set 1. With 2.0 only set 2 is given, yet the count
  // written is 2: set 1 keeps its place as UFAIL, and that filler is what the warning is about.
  // With an unset mask the count is blank and no set follows.
  struct Case {
    double mask;
    std::string deck;
    bool warned;
  };
  // Set 2 holds a Hill criterion; set 1 of criterion 0 writes "UFAIL".
  const Case cases[] = {
      {1.0, "FAIL DATA\n    1     \n    1    1    0\n     UFAIL\n", false},
      {2.0,
       "FAIL DATA\n    1     \n    1    2    0\n     UFAIL\n"
       "HILL           900.0       0.0       0.0       0.0       0.0       0.0\n"
       "       0.0       0.0       0.0       0.0\n",
       true},
      {unsetreal, "FAIL DATA\n    1     \n    1         0\n", false},
  };
  for (const Case& c : cases) {
    Material m(10);
    // The words of both sets are present in every case and only the mask in word 108 changes. Set
    // 1 has its criterion in word 109, set 2 in word 124, with its first value, 900, in word 125.
    m.w(107, 61.0).w(108, c.mask).w(109, 0.0).w(124, 4.0).w(125, 900.0);
    std::string said;
    const std::string deck = m.deck(&said);
    // Only the start of the deck is compared, because the block of the material's own model may
    // follow the failure data.
    EXPECT_EQ(deck.substr(0, c.deck.size()), c.deck) << c.mask;
    // The comparison works both ways: the warning must be there for mask 2.0 and must be absent
    // for the other two.
    EXPECT_EQ(said.find("FAIL DATA set 1 of material 1 not given") != std::string::npos, c.warned) << said;
  }
}

TEST(Marcmatwrite, UndefinedMaterialsAndCutTables) {
  std::string said;
  // The comparison is exact, so the comment line is all that an undefined material leaves in the
  // deck.
  EXPECT_EQ(Material(17).deck(&said), "$ **** MATERIAL      1 Should Be Defined Here **** \n");
  EXPECT_NE(said.find(" warning - MATERIAL      1 not defined"), std::string::npos) << said;

  // Ten viscoplastic values announced, four in the array past the offset:
  // the rows that exist are written, the cut told once.
  Material iso(2);
  // Word 4 announces 10 values and word 15 holds the offset 2, which skips the two nines. Of the
  // six values in the array 1, 2, 3 and 4 remain, and they fill one short row.
  iso.w(4, 10.0).w(15, 2.0).table({9, 9, 1, 2, 3, 4});
  const std::string deck = iso.deck(&said);
  // The newlines at both ends make this match a whole line, so neither a skipped 9 nor a value
  // from beyond the array can share the row.
  EXPECT_NE(deck.find("\n       1.0       2.0       3.0       4.0\n"), std::string::npos) << deck;
  EXPECT_NE(said.find("1 MARC material tables run past the material tables: cut there"), std::string::npos) << said;

  // A count too wide for five columns is blank, never asterisks.
  Material ogden(8);
  // 123456 has six digits, one more than the field holds.
  ogden.w(1, 123456.0).w(8, 0.0);
  const std::string wide = ogden.deck(&said);
  EXPECT_NE(wide.find("\n    1     \n"), std::string::npos) << wide;
  // The whole deck is searched, so an overflowed field in any line would be found.
  EXPECT_EQ(wide.find('*'), std::string::npos) << wide;
  EXPECT_NE(said.find("MARC material counts of no five-column integer written blank"), std::string::npos) << said;
}

TEST(Marcmatwrite, ShiftFunctionIsToldNotWritten) {
  std::string said;
  const std::string deck = Material(2).w(91, 43.0).w(98, 47.0).deck(&said);
  // The title is looked for in the deck and in the printed text separately: it must be missing
  // from the first and stand in the second together with the material's number.
  EXPECT_EQ(deck.find("SHIFT FUNCTION"), std::string::npos);
  EXPECT_NE(said.find(" warning - SHIFT FUNCTION of material 1 is not written"), std::string::npos) << said;
}

}  // namespace marcmatwritetest
