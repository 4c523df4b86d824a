// The NASTRAN and NE/NASTRAN option cards: the records of work array 182
// that whole runs leave, read back list by list against tables of expected
// words (no NASTRAN deck is written yet), and the cards refused.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/nastran/nastopts.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/matrun.h"

namespace nastoptstest {

using namespace hx;

// An expected word: an integer, or a real compared by its bits.
struct W {
  std::int64_t bits;
  W(int v) : bits(v) {}
  W(double v) : bits(std::bit_cast<std::int64_t>(v)) {}
  static W word(std::int64_t b) {
    W w(0);
    w.bits = b;
    return w;
  }
  bool operator==(const W&) const = default;
};
using Record = std::vector<W>;

// The records of one kind's list, each from its id word to its end (len
// words a record; 0: a TSTEP record, as long as its rows).
std::vector<Record> records(Nastcard kind, hxint len) {
  std::vector<Record> out;
  for (hxint o = nastcards.first[static_cast<int>(kind)]; o != -1; o = waint(wa::lcint, o + nastcw::next)) {
    const hxint n = len > 0 ? len : tstephead + 3 * waint(wa::lcint, o + tstephead);
    Record r;
    for (hxint w = nastcw::id; w <= n; ++w) r.push_back(W::word(waint(wa::lcint, o + w)));
    out.push_back(r);
    if (out.size() > 100) break;
  }
  return out;
}

hxtest::Matresult run(const std::string& code, const std::string& commands, bool ends = true) {
  return hxtest::matrun(code, commands, ends);
}

TEST(Nastopts, CardsReadBack) {
  const auto s = run("nastopts",
                     "grav 5 9.81 0 0 -1\n"
                     "grav 5 1 0 -1 0 cid 2\n"
                     "grav 6 2 1 0 0\n"
                     "randps 3 1 2 4 0.5 -0.5\n"
                     "randt1 3 10 0.0 2.5\n"
                     "tstep 3 10 0.01 1 20 0.02 2 sol 101\n"
                     "tstep 3 5 0.1 0\n"
                     "randt1 3 11 0.5 3.5");
  ASSERT_EQ(s.status, 0) << s.out;
  // The second card of id 5 replaced the first in place.
  EXPECT_EQ(records(Nastcard::grav, gravwords),
            (std::vector<Record>{{5, 2, 1.0, 0.0, -1.0, 0.0, 0, 0, 0}, {6, 0, 2.0, 1.0, 0.0, 0.0, 0, 0, 0}}));
  EXPECT_EQ(records(Nastcard::randps, randpswords), (std::vector<Record>{{3, 1, 2, 4, 0.5, -0.5}}));
  EXPECT_EQ(records(Nastcard::randt1, randt1words), (std::vector<Record>{{3, 11, 0.5, 3.5}}));
  // The first TSTEP of id 3 is superseded and stays in the list.
  EXPECT_EQ(records(Nastcard::tstep, 0),
            (std::vector<Record>{{-1, 2, 10, 0.01, 1, 20, 0.02, 2}, {3, 1, 5, 0.1, 0}}));
  EXPECT_EQ(optrecfind(3, nastcards.first[static_cast<int>(Nastcard::tstep)]),
            nastcards.last[static_cast<int>(Nastcard::tstep)]);
  EXPECT_EQ(nastcards.sol, 101);
  EXPECT_EQ(nastcards.first[static_cast<int>(Nastcard::nlparm)], -1);
}

TEST(Nastopts, NenastranGravityOptions) {
  // The options end at a word that is none of them: the next card.
  const auto s = run("nenstopt", "grav 1 9.81 0 0 -1 tid2 7 cid 3 tid2 8 randt1 4 1 0 1");
  ASSERT_EQ(s.status, 0) << s.out;
  EXPECT_EQ(records(Nastcard::grav, gravwords), (std::vector<Record>{{1, 3, 9.81, 0.0, 0.0, -1.0, 0, 8, 0}}));
  EXPECT_EQ(records(Nastcard::randt1, randt1words), (std::vector<Record>{{4, 1, 0.0, 1.0}}));
}

TEST(Nastopts, RefusedAndAbandonedCards) {
  // NASTRAN's "grav" takes "cid" only: "tid1" is left for the next command.
  auto s = run("nastopts", "grav 2 1 0 0 1 tid1 4", false);
  EXPECT_EQ(s.status, 1);
  EXPECT_NE(s.out.find(" error - keyword tid1     is not a recognized command"), std::string::npos) << s.out;
  EXPECT_EQ(records(Nastcard::grav, gravwords), (std::vector<Record>{{2, 0, 1.0, 0.0, 0.0, 1.0, 0, 0, 0}}));
  // A card that the file ends in is not stored.
  s = run("nastopts", "randps 3 1 2 4 0.5", false);
  EXPECT_EQ(records(Nastcard::randps, randpswords), std::vector<Record>{});
  const hxtest::Refusal cases[] = {
      {"grav 0 1 0 0 1", " error - identification number        0 must be positive"},
      {"tstep -2 1 1 1", " error - identification number       -2 must be positive"},
      {"randt1 1 1e8 0 1", " error - integer value too large (100000000 or more)"},
      {"nlparm 1 10 kstep 1e9", " error - integer value too large (100000000 or more)"},
  };
  hxtest::expectrefusals("nastopts", cases);
}

constexpr double U = unsetreal;

TEST(Nastopts, NonlinearCards) {
  auto s = run("nastopts",
               "nlparm 1 10 iter kstep 5 u w u yes\n"
               "nlparm 2 4 semi maxdiv 3 maxbis 2 maxqn 6 maxls 7 epsu 0.1 epsp 0.2 epsw 0.3 fstress 0.4 "
               "rtolb 0.5 lstol 0.6 maxr 0.7 dt 0.8 all p maxiter 9\n"
               "tstepnl 3 100 0.01 no 2 method 3 kstep 4 adjust 5 maxiter 6 p w maxdiv 7 maxbis 8 maxqn 9 "
               "maxls 10 mstep 11 epsu 1 epsp 2 epsw 3 fstress 4 rtolb 5 utol 6 maxr 7 rb 8\n"
               "nlparm 1 20 auto");
  ASSERT_EQ(s.status, 0) << s.out;
  // The second card of id 1 puts every option it lacks back to its default.
  EXPECT_EQ(records(Nastcard::nlparm, nlparmwords),
            (std::vector<Record>{{1, 20, 1, 0, 0, 0, 0, 0, 0, 0, 0, U, U, U, U, U, U, U, U},
                                 {2, 4, 3, 0, 9, 2, 3, 3, 2, 6, 7, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8}}));
  EXPECT_EQ(records(Nastcard::tstepnl, tstepnlwords),
            (std::vector<Record>{{3, 100, 2, 3, 4, 5, 6, 6, 0, 7, 8, 9, 10, 11, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0,
                                  7.0, 0.01, 8.0, U}}));
  // Under NE/NASTRAN "maxqn" is no option: it ends the card and is the next
  // command; "lstol" of TSTEPNL is one.
  s = run("nenstopt", "tstepnl 3 100 0.01 lstol 0.5 maxls 2\nnlparm 1 10 iter maxqn 3", false);
  EXPECT_EQ(s.status, 1);
  EXPECT_NE(s.out.find(" error - keyword maxqn    is not a recognized command"), std::string::npos) << s.out;
  EXPECT_EQ(records(Nastcard::nlparm, nlparmwords),
            (std::vector<Record>{{1, 10, 2, 0, 0, 0, 0, 0, 0, 0, 0, U, U, U, U, U, U, U, U}}));
  const Record t = records(Nastcard::tstepnl, tstepnlwords).at(0);
  EXPECT_EQ(t[12], W(2));     // word 14, maxls
  EXPECT_EQ(t[23], W(0.5));   // word 25, lstol
}

TEST(Nastopts, ShockData) {
  const std::string factors = " 1 2 3 4 5 6 7 8 9 10 11 12";
  const auto s = run("nenstopt",
                     "ddamdat 1 submerg hull" + factors + " xshk zshk yshk elastic gcf 2.5\n"
                     "ddamdat 2 surface shell 0.4" + factors + " zshk zshk xshk zshk plastic fadir 1 vdir 2\n"
                     "ddamdat 3 submerged deck" + factors + " minacc 0.1 cutoff 0.9");
  ASSERT_EQ(s.status, 0) << s.out;
  // The factors as read: velocity scale 1-3, velocity weight 4-6,
  // acceleration scale 7-9, acceleration weight 10-12; in the record the
  // scale factors come first.
  const Record f = {1.0, 2.0, 3.0, 7.0, 8.0, 9.0, 4.0, 5.0, 6.0, 10.0, 11.0, 12.0};
  auto expect = [&](Record head, Record tail) {
    head.insert(head.end(), f.begin(), f.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  EXPECT_EQ(records(Nastcard::ddamdat, ddamwords),
            (std::vector<Record>{expect({1, 2, 2, 30, 0, 0, 1}, {U, 2.5, U, U}),
                                 // a direction given again keeps its one digit: z then x
                                 expect({2, 1, 3, 13, 1, 2, 2}, {0.4, U, U, U}),
                                 // "submerged" is no ship type
                                 expect({3, 0, 1, 0, 0, 0, 0}, {U, U, 0.1, 0.9})}));
}

}  // namespace nastoptstest
