// The part options: repeat lists checked against the numbered
// transformations, materials, local transformations, the part records they
// write and the tolerance lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "main/runstate.h"
#include "part/partopts.h"
#include "part/parttable.h"
#include "tests/input/exprtest.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

// Offers option words of a part with their operands to the option reader and checks the returned
// status, the messages and what was stored. Results land in three places: the shared option
// structure, the work space arrays and the records of the current part. The statuses seen here are
// 1 for an option taken, 0 for a word that is no option, 2 when input ends at an operand and 3 for
// a refused operand. Counts and options are global, so the fixture resets them around a test.
struct PartoptsTest : ::testing::Test {
  Session s;  // one session: its start empties the work space
  void SetUp() override {
    part::repopts = Repopts{};
    core::matnums.maxmatno = 1;
    setzerotol(0.0);
    for (const Intslot k : {parm::nlocxf, parm::nglobxf, parm::nparts}) parmset(k, 0);
  }
  void TearDown() override {
    part::repopts = Repopts{};
    core::matnums.maxmatno = 1;
    setzerotol(0.0);
  }
  // Offers the option word with its operands; status and messages.
  struct Result {
    hxint status = -1;
    std::string out;
  };
  Result option(const char* word, const std::string& operands, bool terminal = false) {
    Result r;
    char w[8];
    // The reader gets eight characters padded with blanks and no terminator. A word may therefore
    // have at most eight letters, which "rotation" and "material" just fill.
    std::memset(w, ' ', 8);
    std::memcpy(w, word, std::strlen(word));
    hxtest::feed(s, operands, terminal, [&] { readrepopts(w, r.status); });
    r.out = s.out;
    return r;
  }
};

TEST_F(PartoptsTest, RepeatListsDropUndefinedTransformations) {
  // Setting the count is enough here, because the repeat list is checked against the number of
  // transformations and not their contents.
  parmset(parm::nglobxf, 2);
  Result r = option("repe", "1 7 2 ;\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" warning - global transformation number      7 not defined"), std::string::npos)
      << r.out;
  ASSERT_EQ(repopts.ngrep, 2);
  EXPECT_EQ(repopts.grep[0], 1);
  EXPECT_EQ(repopts.grep[1], 2);
  parmset(parm::nlocxf, 1);
  // Zero is accepted without a definition, while -1 is dropped, so the list becomes 0 1.
  r = option("lrepeat", "0 -1 1 ;\n");
  EXPECT_NE(r.out.find(" warning - local transformation number     -1 not defined"), std::string::npos)
      << r.out;
  ASSERT_EQ(repopts.nlrep, 2);
  EXPECT_EQ(repopts.lrep[1], 1);
}

TEST_F(PartoptsTest, Materials) {
  Result r = option("mate", "0\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(repopts.partmat, 0);
  r = option("material", "7\n");
  EXPECT_EQ(repopts.partmat, 7);
  EXPECT_EQ(matnums.maxmatno, 7);
  r = option("mate", "3\n");
  EXPECT_EQ(matnums.maxmatno, 7);  // never lowered
  // A refused number leaves the material from the command before it, 3, in place.
  r = option("mate", "-1\n", true);
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find(" error - illegal material number"), std::string::npos);
  EXPECT_EQ(repopts.partmat, 3);
}

TEST_F(PartoptsTest, LocalTransformations) {
  Result r = option("lct", "2 mx 1 ; my 2 ;\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(parmget(parm::nlocxf), 2);
  EXPECT_EQ(wareal(wa::loctrans, 1), 1.0);
  // A move takes three words, so word 5 is the y move of the second transformation: 3 * (2 - 1) +
  // 2.
  EXPECT_EQ(wareal(wa::loctrans, 5), 2.0);
  // Transformation 1 is rewritten in place. The second one and the count of 2 must survive, since
  // a shorter command does not shrink the list.
  r = option("lct", "1 mz 3 ;\n");
  EXPECT_EQ(parmget(parm::nlocxf), 2);  // the count stays
  EXPECT_EQ(wareal(wa::loctrans, 3), 3.0);
  EXPECT_EQ(wareal(wa::loctrans, 5), 2.0);
  EXPECT_EQ(wareal(wa::locrot, 9 + 5), 1.0);
  r = option("lct", "0\n", true);
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find(" error - number of transformations must be positive"), std::string::npos);
  // The count bounds what is read and takes no room: the arrays grow to
  // the transformations read (a move and its repeats up to a word that
  // ends the list).
  r = option("lct", "2000000000000000000 mx 1 ; repeat 3 ; zz\n", true);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - illegal command in coordinate transformation"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("too much memory requested"), std::string::npos) << r.out;
  // The move and its repeats give 1, 2 and 3 along x, so three transformations need 27 rotation
  // and 9 translation words.
  EXPECT_EQ(parmget(parm::nlocxf), 3);
  EXPECT_EQ(walen(wa::locrot), 27);
  EXPECT_EQ(walen(wa::loctrans), 9);
  EXPECT_EQ(wareal(wa::loctrans, 4), 2.0);
  EXPECT_EQ(wareal(wa::loctrans, 7), 3.0);
  // A repeat that would make more than any work space holds is refused by
  // the work space before it is made.
  r = option("lct", "2000000000000000000 mx 1 ; repeat 2000000000000000000 ;\n");
  // The failure shows in the status of the session, not in the one the option returns.
  EXPECT_EQ(s.status, 1);
  EXPECT_NE(r.out.find("too much memory requested"), std::string::npos) << r.out;
}

TEST_F(PartoptsTest, RecordsOfTheCurrentPart) {
  // The records belong to the part numbered by this count, here 2.
  parmset(parm::nparts, 2);
  EXPECT_EQ(option("velo", "1 2 3\n").status, 1);
  EXPECT_EQ(option("rotation", "4 5 6 7 8 9\n").status, 1);
  EXPECT_EQ(option("temp", "300\n").status, 1);
  EXPECT_EQ(repopts.velgiven, 1);
  EXPECT_EQ(repopts.tempgiven, 1);
  EXPECT_EQ(partreal(2, Partreal::temp), 300.0);
  // The three velocity operands and the six of the rotation fill nine words in a row, numbered 0
  // to 8.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(partreal(2, partvelword(k)), static_cast<double>(k + 1));
  EXPECT_EQ(option("thick", "0.5\n").status, 1);
  EXPECT_EQ(repopts.thick, 0.5);
  EXPECT_EQ(option("res", "2\n").status, 1);
  EXPECT_EQ(repopts.zoning, 2.0);
  EXPECT_EQ(option("ztol", "1e-6\n").status, 1);
  EXPECT_EQ(coordtol.zerotol, 1e-6);
  // The end of input at an operand keeps what was read.
  EXPECT_EQ(option("velo", "9 escape\n").status, 2);
  EXPECT_EQ(partreal(2, Partreal::velx), 9.0);
  EXPECT_EQ(partreal(2, Partreal::vely), 2.0);
}

TEST_F(PartoptsTest, Tolerances) {
  // Part 3 takes a tolerance although the part count is 0 here, so a tolerance may be given ahead
  // of its part.
  EXPECT_EQ(option("ptol", "3 0.25\n").status, 1);
  EXPECT_EQ(partreal(3, Partreal::tol), 0.25);
  EXPECT_EQ(partint(3, Partint::tolstamp), 1);
  EXPECT_EQ(option("bptol", "2 3 0.1\n").status, 1);
  // A pair counts as the same in either order: 3 2 replaces the entry of 2 3, and the number of
  // pairs stays 1.
  EXPECT_EQ(option("bpto", "3 2 0.2\n").status, 1);
  ASSERT_EQ(repopts.npairtol, 1);
  EXPECT_EQ(waint(wa::bptolint, 1), 3);
  EXPECT_EQ(waint(wa::bptolint, 2), 2);
  EXPECT_EQ(waint(wa::bptolint, 3), 3);  // the later sequence number
  EXPECT_EQ(wareal(wa::bptolreal, 1), 0.2);
  EXPECT_EQ(option("bptol", "1 2 0.3\n").status, 1);
  EXPECT_EQ(repopts.npairtol, 2);
  Result r = option("ptol", "0 1\n", true);
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find(" error - part number must be positive"), std::string::npos);
  r = option("bptol", "1 0 1\n", true);
  EXPECT_EQ(r.status, 3);
  for (int k = 0; k < 100; ++k) ASSERT_EQ(option("bnstol", "a b 0.5\n").status, 1);
  EXPECT_EQ(repopts.nbnstol, 100);
  // The tolerance commands share one sequence. Four accepted commands came before, and the two
  // refused ones took no number, so the hundredth here gets 4 + 100 = 104.
  EXPECT_EQ(repopts.bnsseq[99], 104);
  // The table is full at 100 entries, so one more is refused and the count stays.
  r = option("bnstol", "a b 0.5\n", true);
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find(" error - exceeded the maximum number of bnstol commands"), std::string::npos);
  EXPECT_EQ(repopts.nbnstol, 100);
}

TEST_F(PartoptsTest, OtherWordsAreNoOption) {
  const Repopts before = repopts;
  Result r = option("block", "1 2 3\n");
  // Status 0 lets the caller try the word as another command, and the options compared below are
  // unchanged.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(repopts.ngrep, before.ngrep);
  EXPECT_EQ(repopts.partmat, before.partmat);
}

}  // namespace
