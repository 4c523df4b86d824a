// The STAR-CD material command: the cell type of each word in header word 7
// with an all-zero record and the other header words untouched, the room
// made, a type word of no cell type (type 0, stored after the error), a word
// other than ";" after the type, and the handler of the code.
#include <gtest/gtest.h>

#include <string>

#include "analysis/materials/mattable.h"
#include "analysis/materials/starmats.h"
#include "core/codetable.h"
#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/matrun.h"
#include "tests/support/session.h"

namespace starmatstest {

using namespace hx;
using hxtest::math;
using hxtest::matw;

hxtest::Matresult session(const std::string& commands) { return hxtest::matrun("c STAR-CD", commands, true); }
using hxtest::mattyped;

// An LS-DYNA material 7 with words in its header (its colour stamp of the
// merge phase among them) and record, then the command at " merge>": the
// type in header word 7, the record zero, the other header words as they
// were.
TEST(Starmats, EachCellTypeOverAMaterial) {
  const std::string before = hxtest::stampedmaterial(7) + "starcd\n";
  const auto header = hxtest::headerafter(before, 7);
  ASSERT_NE(matw(7, 4), 0.0);
  struct Cell {
    const char* word;
    hxint type;
  };
  for (const Cell c : {Cell{"fluid", starcell::fluid}, Cell{"solid", starcell::solid},
                       Cell{"baffle", starcell::baffle}}) {
    const auto s = session(before + "starmats 7 " + c.word + " ;");
    ASSERT_EQ(s.status, 0) << s.out;
    EXPECT_EQ(math(7, 7), c.type) << c.word;
    for (hxint w = 1; w <= 11; ++w) {
      if (w == 7) continue;
      EXPECT_EQ(math(7, w), header[static_cast<std::size_t>(w)]) << c.word << " " << w;
    }
    for (hxint w = 1; w <= 240; ++w) ASSERT_EQ(matw(7, w), 0.0) << c.word << " " << w;
    EXPECT_EQ(matnums.curmatno, 7);
  }
}

// Room for a first material 7 alone: the records of 7 materials, 2 to 6 all
// zero; a second definition replaces the type.
TEST(Starmats, RoomAndRedefinition) {
  const auto s = session("starmats 7 solid ;\nstarmats 7 baffle ;");
  ASSERT_EQ(s.status, 0) << s.out;
  EXPECT_EQ(matnums.maxmatno, 7);
  EXPECT_EQ(walen(wa::matheader), 77);
  EXPECT_EQ(walen(wa::matparams), 1680);
  EXPECT_EQ(math(7, 7), starcell::baffle);
  for (hxint m = 2; m <= 6; ++m) EXPECT_EQ(math(m, 7), 0) << m;
}

// A type word of no cell type: the error, then the material is still made,
// with type 0 and a zero record, and the command ends: the next line is a
// command again (from the standard input, where the run goes on, the error
// counted). From a file the error ends the run.
TEST(Starmats, IllegalTypeStoresZero) {
  auto s = mattyped("starmats 5 solid ;\nstarmats 5 gas ;\nstarmats 9 liquid\nstarmats 8 fluid ;\n");
  ASSERT_EQ(s.status, 1) << s.out;
  EXPECT_EQ(hxtest::countin(s.out, " error - illegal material type"), 2) << s.out;
  EXPECT_EQ(s.out.find("illegal starmats option"), std::string::npos) << s.out;
  EXPECT_EQ(math(5, 7), starcell::none);
  EXPECT_EQ(math(9, 7), starcell::none);
  EXPECT_EQ(math(8, 7), starcell::fluid);
  EXPECT_EQ(matnums.maxmatno, 9);
  s = session("starmats 5 solid ;\nstarmats 5 gas ;");
  EXPECT_EQ(s.status, 1);
  EXPECT_NE(s.out.find(" error - illegal material type"), std::string::npos) << s.out;
}

// A word other than ";" after the type: the error after the material is
// stored; end of input at the type leaves everything as it was.
TEST(Starmats, ClosingWordAndEndOfInput) {
  auto s = session("starmats 7 fluid x");
  EXPECT_EQ(s.status, 1);
  EXPECT_NE(s.out.find(" error - illegal starmats option"), std::string::npos) << s.out;
  EXPECT_EQ(math(7, 7), starcell::fluid);
  (void)mattyped("", false);
  const hxint lens[2] = {walen(wa::matheader), walen(wa::matparams)};
  s = mattyped("starmats 3\n", false);
  EXPECT_EQ(s.status, 0) << s.out;
  EXPECT_EQ(matnums.maxmatno, 1);
  EXPECT_EQ(walen(wa::matheader), lens[0]);
  EXPECT_EQ(walen(wa::matparams), lens[1]);
  // Typed at the terminal the closer is prompted for.
  s = mattyped("starmats 3 fluid\n;\n");
  EXPECT_NE(s.out.find(" ; :"), std::string::npos) << s.out;
  EXPECT_EQ(math(3, 7), starcell::fluid);
}

// A NASTRAN slot taken over warns; "starmats" chooses STAR-CD at both
// prompts, and only its own word is the handler's.
TEST(Starmats, SlotsAndTheHandlerOfTheCode) {
  auto s = hxtest::matrun("nastran", "nastmats 7 1 e 1 ;\nstarmats 2 solid ;", true);
  ASSERT_EQ(s.status, 0) << s.out;
  EXPECT_NE(s.out.find(" warning - material        2 overwrites a NASTRAN material slot"), std::string::npos)
      << s.out;
  EXPECT_EQ(matowner(2), Outcode::none);
  EXPECT_EQ(codecmds(Outcode::starcd).material, &matstarcd);
  hxint found = 1;
  matstarcd("starmat ", found);
  EXPECT_EQ(found, 0);
  s = session("block 1 2;1 2;1 2;0 1;0 1;0 1;\nendpart\nmerge\nstarcd\nstarmats 4 baffle ;");
  ASSERT_EQ(s.status, 0) << s.out;
  EXPECT_EQ(math(4, 7), starcell::baffle);
}

}  // namespace starmatstest
