// The LS-DYNA options command: what the control-card, memory and database
// words leave in the settings blocks after whole runs of command files.
#include <gtest/gtest.h>

#include <string>

#include "analysis/options/dynaopts.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Optrun {
  int status = -1;
  std::string out;
};
// "lsdyopts" and the words, to the end of the file.
Optrun optsession(const std::string& words, bool ends = true) {
  dynareset();
  hxtest::Hxrun r;
  r.put("case.hx", "lsdyna keyword\nlsdyopts\n" + words + (ends ? "\nend\n" : "\n"));
  Optrun res;
  res.status = r.run({"-nogui", "i=case.hx"});
  res.out = r.out;
  return res;
}

TEST(Lsdyopts, StartValuesAndNoMark) {
  dynareset();
  const Dynactl& d = dynactl();
  EXPECT_EQ(d.tdeath, 1e20);
  EXPECT_EQ(d.nrcyck, 250);
  EXPECT_EQ(d.irnxx, -1);
  EXPECT_EQ(d.scft, 0.9);
  for (int c = 1; c <= card::count; ++c) EXPECT_EQ(d.cardgiven[c], 0) << c;
  EXPECT_EQ(dynaopt().maxint, 3);
  EXPECT_EQ(dynaopt().asciibin[ascii::trhist], 1.0);
  EXPECT_EQ(dynaopt().nfgnsid[9], unsetreal);
}

TEST(Lsdyopts, ControlWords) {
  const Optrun r = optsession(
      "endtim 10 endcyc 500\ninn 1\norient\nusaco\nsn3 417\nlsnwds -5\ndtinit 1e-6\n"
      "n36flg\nexpsh\nmnelsz 0.2\nitrist 4\nlctm 0");
  ASSERT_EQ(r.status, 0) << r.out;
  const Dynactl& d = dynactl();
  EXPECT_EQ(d.endtim, 10.0);
  EXPECT_EQ(d.endcyc, 500);
  EXPECT_EQ(d.cardgiven[card::termination], 1);
  EXPECT_EQ(d.inn, 1);
  EXPECT_EQ(d.cardgiven[card::accuracy], 1);
  // A switch word: its field, the second adaptive card and the card.
  EXPECT_EQ(d.orient, 1);
  EXPECT_EQ(d.adpcard2, 1);
  EXPECT_EQ(d.cardgiven[card::adaptive], 1);
  EXPECT_EQ(d.cardgiven[card::coupling], 1);
  EXPECT_EQ(d.sn[2], 417);
  EXPECT_EQ(d.cardgiven[card::coarsen], 1);
  EXPECT_EQ(d.lsnwds, 0);
  EXPECT_EQ(d.dtinit, 1e-6);
  EXPECT_EQ(d.n36flg, 1);
  EXPECT_EQ(d.cardgiven[card::explshadow], 1);
  EXPECT_EQ(d.mnelsz, 0.2);
  EXPECT_EQ(d.itrist, 0);
  EXPECT_EQ(d.cardgiven[card::shell], 1);
  EXPECT_EQ(d.lctm, 0);
  EXPECT_EQ(d.cardgiven[card::timestep], 1);
  EXPECT_EQ(d.cardgiven[card::cpu], 0);
}

TEST(Lsdyopts, LoadCurveOfTheMaximumStep) {
  // Above the load curves: a warning, the number kept, the card not marked.
  Optrun r = optsession("lctm 7");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(" warning - load curve        7 not defined"), std::string::npos);
  EXPECT_EQ(dynactl().lctm, 7);
  EXPECT_EQ(dynactl().cardgiven[card::timestep], 0);
  // Negative: an input error, the number refused, the card not marked.
  r = optsession("lctm 0\nlctm -3", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - load curve number must be non-negative"), std::string::npos);
  EXPECT_EQ(dynactl().lctm, 0);
}

TEST(Lsdyopts, EndOfInputMarksNothing) {
  const Optrun r = optsession("inn", false);
  EXPECT_EQ(dynactl().cardgiven[card::accuracy], 0);
  EXPECT_EQ(dynactl().inn, 0);
  (void)r;
}

TEST(Lsdyopts, AsciiAndBinaryDatabases) {
  const Optrun r = optsession(
      "abstatbn 3\nrbout 0.5\njntforcb 2\nd3plot dtcycl 0.1 npltc 50 ;\n"
      "d3dump dtcycl 0.3 ;\nd3dump ;\nd3thdt ;\nxtfile ;\nd3part beam 1 dtcycl 0.2 ;\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const Dynaopt& o = dynaopt();
  EXPECT_EQ(o.asciibin[ascii::abstat], 3.0);
  EXPECT_EQ(o.asciidt[ascii::abstat], 0.0);
  EXPECT_EQ(o.asciigiven[ascii::abstat], 1);
  EXPECT_EQ(o.asciidt[ascii::rbout], 0.5);
  EXPECT_EQ(o.asciigiven[ascii::rbout], 1);
  EXPECT_EQ(o.asciigiven[ascii::rbdout], 0);
  EXPECT_EQ(o.asciibin[ascii::jntforc], 2.0);
  const Dynadb& d = dynadb();
  EXPECT_EQ(d.binset[bindb::d3plot][bindb::dt], 0.1);
  EXPECT_EQ(d.binset[bindb::d3plot][bindb::npltc], 50.0);
  EXPECT_EQ(d.binset[bindb::d3plot][bindb::lcdt], unsetreal);
  EXPECT_EQ(d.binset[bindb::d3plot][bindb::beam], unsetreal);
  EXPECT_EQ(d.bingiven[bindb::d3plot], 1);
  // A database word without options keeps the settings it had.
  EXPECT_EQ(d.bingiven[bindb::d3dump], 1);
  EXPECT_EQ(d.binset[bindb::d3dump][bindb::dt], 0.3);
  EXPECT_EQ(d.binset[bindb::d3dump][bindb::lcdt], unsetreal);
  EXPECT_EQ(d.bingiven[bindb::d3thdt], 0);
  EXPECT_EQ(d.binset[bindb::d3thdt][bindb::dt], 0.0);
  EXPECT_EQ(d.bingiven[bindb::xtfile], 1);
  // "dtcycl" stands before "beam": after "beam" it is the extra word.
  EXPECT_EQ(d.binset[bindb::d3part][bindb::beam], 1.0);
  EXPECT_EQ(d.binset[bindb::d3part][bindb::dt], unsetreal);
}

TEST(Lsdyopts, ExtentsFormatsAndSurfaces) {
  const Optrun r = optsession(
      "nintsld 4\nsigflg 0\ncmpflg 5\nn3thdt 1\nlsavs 2 4 ; ;\n"
      "iform 2\nfsi dt 0.01 id 3 stype 1 id 4 ;\nssstatex psid2 7 psid1\niflag 2\nsuperpl 0.1");
  ASSERT_EQ(r.status, 0) << r.out;
  const Dynaopt& o = dynaopt();
  EXPECT_EQ(o.sigflg, 2);
  EXPECT_EQ(o.cmpflg, 1);
  EXPECT_EQ(o.n3thdt, 1);
  EXPECT_EQ(o.extentgiven, 1);
  // "nintsld" asks for the third card; the later extent words keep it.
  EXPECT_EQ(o.nintsld, 4);
  EXPECT_EQ(o.extentcard3, 1);
  const Dynadb& d = dynadb();
  // Every entity type with a table number is present.
  EXPECT_EQ(d.extgiven[0], 1);
  EXPECT_EQ(d.exttab2[0][3], 4);
  EXPECT_EQ(d.exttype[0][2], 1);
  EXPECT_EQ(d.iform, 2.0);
  EXPECT_EQ(d.ibinary, 0.0);
  EXPECT_EQ(d.formatgiven, 1);
  EXPECT_EQ(d.fsidt, 0.01);
  ASSERT_EQ(d.nfsi, 2);
  EXPECT_EQ(wareal(wa::dynafsi, 1), 3.0);
  EXPECT_EQ(wareal(wa::dynafsi, 2), unsetreal);
  EXPECT_EQ(wareal(wa::dynafsi, 3), 1.0);
  EXPECT_EQ(wareal(wa::dynafsi, 4), 4.0);
  EXPECT_EQ(wareal(wa::dynafsi, 6), unsetreal);
  EXPECT_EQ(d.ssstatgiven, 1);
  EXPECT_EQ(d.psid[1], 7.0);
  EXPECT_EQ(d.psid[0], unsetreal);
  EXPECT_EQ(o.sprfgiven, 1);
  EXPECT_EQ(o.sprftype, 2);
  EXPECT_EQ(d.superpl, 0.1);
}

TEST(Lsdyopts, ForceGroupsHoldTen) {
  std::string words;
  for (int k = 1; k <= 11; ++k) words += "nsid " + std::to_string(k) + "\n";
  const Optrun r = optsession(words, false);
  EXPECT_NE(r.out.find(" warning - only 10 of Nodal Set ID wiil be saved"), std::string::npos);
  EXPECT_EQ(dynaopt().nfgnsidcount, 10);
  EXPECT_EQ(dynaopt().nfgnsid[9], 10.0);
  // The eleventh id stays in the input and is then no command.
  EXPECT_EQ(r.status, 1);
}

TEST(Lsdyopts, BadEntityTable) {
  Optrun r = optsession("lsavs 3 5 61", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - invalid table number"), std::string::npos);
  EXPECT_EQ(dynadb().exttab3[0][4], 5);
  EXPECT_EQ(dynadb().exttype[0][3], 1);
  // A refused first number leaves its type absent.
  r = optsession("lsmpgs 4 61", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(dynadb().exttype[1][4], 0);
}

// A block of option words left without its ";" ends at the next word that is
// none of its own, which then runs as a command of its own ("superpl").
TEST(Lsdyopts, BlocksEndAtTheNextCommand) {
  struct Case {
    const char* words;
    double Dynadb::*field;
    double value;
  };
  const Case cases[] = {
      {"d3plot dtcycl 0.01\nsuperpl 0.5", &Dynadb::superpl, 0.5},
      {"d3plot\nsuperpl 0.5", &Dynadb::superpl, 0.5},
      {"d3mean dtcycl 1 nr 2 superpl 0.5", &Dynadb::superpl, 0.5},
      {"xtfile nsid 3\nsuperpl 0.5", &Dynadb::superpl, 0.5},
      {"fsi dt 0.01 id 3\nsuperpl 0.5", &Dynadb::superpl, 0.5},
      {"ssstatex psid1 2\nsuperpl 0.5", &Dynadb::superpl, 0.5},
      {"lsavs 3 5\nsuperpl 0.5", &Dynadb::superpl, 0.5},
      {"lsavs 3 5 ;\nsuperpl 0.5", &Dynadb::superpl, 0.5},
      {"iform 2 d3dump dtcycl 3 ibinary 8", &Dynadb::ibinary, 8.0},
  };
  for (const Case& c : cases) {
    const Optrun r = optsession(c.words);
    EXPECT_EQ(r.status, 0) << c.words << "\n" << r.out;
    EXPECT_EQ(dynadb().*c.field, c.value) << c.words;
  }
  EXPECT_EQ(dynadb().binset[bindb::d3dump][bindb::dt], 3.0);
  EXPECT_EQ(dynadb().bingiven[bindb::d3dump], 1);
}

TEST(Lsdyopts, UnknownWordIsNoOption) {
  const Optrun r = optsession("zzoption", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - keyword zzoption is not a recognized command"), std::string::npos);
}

}  // namespace
