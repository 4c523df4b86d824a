// The LS-DYNA options command: what the control-card, memory, database,
// implicit, thermal, CFD and damping words, the body loads, spring back,
// staged construction, Brode blast, gravity loading by depth and cross
// sections leave in the settings blocks and work arrays after whole runs of
// command files, the cards they mark and the messages of refused values.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "analysis/options/dynaopts.h"
#include "core/matrec.h"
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
// A set-up goes before "lsdyopts".
Optrun optsession(const std::string& words, bool ends = true, const std::string& setup = "") {
  dynareset();
  hxtest::Hxrun r;
  r.put("case.hx", "lsdyna keyword\n" + setup + "lsdyopts\n" + words + (ends ? "\nend\n" : "\n"));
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

bool has(const Optrun& r, const std::string& line) { return r.out.find("\n" + line + "\n") != std::string::npos; }

using Intf = hxint Dynactl::*;
using Realf = double Dynactl::*;

// Words against the fields they set and the card they mark (0: none).
TEST(Lsdyopts, WordsSetTheirFieldsAndCards) {
  struct Case {
    const char* words;
    std::variant<Intf, Realf> field;
    double value;
    int card;
  };
  const Case cases[] = {
      {"iautf 1", &Dynactl::iautf, 1, card::impauto},
      {"dtmini 0.001", &Dynactl::dtmini, 0.001, card::impauto},
      {"newbet 0.3", &Dynactl::newbet, 0.3, card::impdynamics},
      {"neig 12", &Dynactl::neig, 12, card::impeigen},
      {"zerov 1", &Dynactl::zerov, 1, card::impgeneral},
      {"arclen 2.5", &Dynactl::arclen, 2.5, card::impsolution},
      {"impln3", &Dynactl::impln3, 1, card::impsolution},
      {"autotol 0.1", &Dynactl::autotol, 0.1, card::impsolver},
      {"endtime 4", &Dynactl::endtime, 4, card::impstab},
      {"ianprc 5", &Dynactl::ianprc, 5, card::solution},
      {"divcp 1", &Dynactl::divcp, 1, card::thermnonlin},
      {"gpt 4", &Dynactl::gpt, 4, card::thermsolver},
      {"tscpt 0.7", &Dynactl::tscpt, 0.7, card::thermstep},
      {"itsflg 1", &Dynactl::itsflg, 1, card::cfdauto},
      {"cfl 0.9", &Dynactl::cfl, 0.9, card::cfdgeneral},
      {"iwrt", &Dynactl::iwrt, 1, card::cfdmomentum},
      {"plcid 3", &Dynactl::plcid, 3, card::cfdpressure},
      {"ehgt 2", &Dynactl::ehgt, 2, card::cfdtransport},
      {"smagc 0.17", &Dynactl::smagc, 0.17, card::cfdturbulence},
      {"dtinit 1e-6", &Dynactl::dtinit, 1e-6, card::timestep},
      {"gflg", &Dynactl::gflg, 1, 0},
      {"rflg", &Dynactl::rflg, 1, 0},
      {"cdamp 0.05", &Dynactl::cdamp, 0.05, 0},
      {"pidrb 3", &Dynactl::pidrb, 3, 0},
      {"psid 7", &Dynactl::psid, 7, 0},
      {"lcid 0", &Dynactl::lcid, 0, 0},
      {"xgdr 0", &Dynactl::xgdr, 0, 0},
  };
  for (const Case& c : cases) {
    const Optrun r = optsession(c.words);
    ASSERT_EQ(r.status, 0) << c.words << "\n" << r.out;
    const Dynactl& d = dynactl();
    const double v = std::holds_alternative<Intf>(c.field) ? static_cast<double>(d.*std::get<Intf>(c.field))
                                                            : d.*std::get<Realf>(c.field);
    EXPECT_EQ(v, c.value) << c.words;
    int marked = 0;
    for (int k = 1; k <= card::count; ++k)
      if (d.cardgiven[k] == 1) marked = marked == 0 ? k : -1;
    EXPECT_EQ(marked, c.card) << c.words;
  }
  // "tpz3d" only marks its card.
  ASSERT_EQ(optsession("tpz3d").status, 0);
  EXPECT_EQ(dynactl().cardgiven[card::thermtopaz], 1);
}

// Values refused: nothing stored, the card not marked, and the message in
// its columns; an input error ends the run.
TEST(Lsdyopts, RefusedValuesAreNotStored) {
  struct Case {
    const char* words;
    const char* message;
    int status;
  };
  const Case cases[] = {
      {"dtmaxi -2.5", " warning - load curve        3 not defined", 0},
      {"divcp 1.5", " warning - illegal LS-DYNA analysis option", 0},
      {"ianprc 6", " error - illegal LS-DYNA analysis option", 1},
      {"iddlc -2", " error - load curve number must be non-negative", 1},
      {"lcid -2", " error - load curve number must be non-negative", 1},
      {"xgrav 2 -1", " error - load curve number must be non-negative", 1},
      {"zavdr -4", " error - load curve number must be non-negative", 1},
  };
  for (const Case& c : cases) {
    const Optrun r = optsession(c.words, c.status == 0);
    EXPECT_EQ(r.status, c.status) << c.words << "\n" << r.out;
    EXPECT_TRUE(has(r, c.message)) << c.words << "\n" << r.out;
    const Dynactl& d = dynactl();
    EXPECT_EQ(d.dtmaxi, 0.0);
    EXPECT_EQ(d.dtmaxlc, 0);
    EXPECT_EQ(d.divcp, 1.0);
    EXPECT_EQ(d.ianprc, 0);
    EXPECT_EQ(d.iddlc, 0);
    EXPECT_EQ(d.lcid, 0);
    EXPECT_EQ(dynaopt().gravx, 0.0);
    EXPECT_EQ(d.zavdr, 0);
    for (int k = 1; k <= card::count; ++k) EXPECT_EQ(d.cardgiven[k], 0) << c.words << " card " << k;
  }
}

// The load curve of the maximum step: stored and marked within the curves.
TEST(Lsdyopts, MaximumStepCurve) {
  const std::string curves = "lcd 1 0 0 1 1 ;\nlcd 3 0 0 1 1 ;\n";
  Optrun r = optsession("dtmaxi -2.5", true, curves);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(dynactl().dtmaxi, -2.5);
  EXPECT_EQ(dynactl().dtmaxlc, 3);
  EXPECT_EQ(dynactl().cardgiven[card::impauto], 1);
  r = optsession("dtmaxi 0.5");
  EXPECT_EQ(dynactl().dtmaxi, 0.5);
  EXPECT_EQ(dynactl().dtmaxlc, 0);
  EXPECT_EQ(dynactl().cardgiven[card::impauto], 1);
}

// The damping warning runs its number on one column nearer than the other
// load-curve warnings; both store the curve.
TEST(Lsdyopts, LoadCurveWarnings) {
  const Optrun r = optsession("iddlc 9\nxgrav 2 7", true, "lcd 1 0 0 1 1 ;\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r, " warning - load curve       9 not defined")) << r.out;
  EXPECT_TRUE(has(r, " warning - load curve        7 not defined")) << r.out;
  EXPECT_EQ(dynactl().iddlc, 9);
  EXPECT_EQ(dynaopt().gravx, 2.0);
  EXPECT_EQ(dynaopt().gravlcx, 7);
}

TEST(Lsdyopts, BodyLoadsAndBrode) {
  const Optrun r = optsession("grav 0 0 -9.81\nzvel 3 0\nyavcr 1 2 3\nhiteb 12\nlcb2 4\nxgrav 2");
  // "xgrav" cut short by the end of input stores nothing.
  const Dynaopt& o = dynaopt();
  EXPECT_EQ(o.gravz, 9.81);  // the base acceleration: gravity's opposite
  EXPECT_EQ(o.gravlcz, 0);
  EXPECT_EQ(o.gravx, 0.0);
  EXPECT_EQ(o.avelz, 3.0);
  EXPECT_EQ(dynactl().yavcr[2], 3.0);
  EXPECT_EQ(dynadb().hiteb, 12.0);
  EXPECT_EQ(dynadb().lcb2, 4);
  EXPECT_EQ(o.brodeflag, 1);
  (void)r;
}

// "spbk": the type, the material list appended to work array abaqstepdata,
// the constraint codes of the nodes; a second "spbk" keeps the list.
TEST(Lsdyopts, SpringBack) {
  Optrun r = optsession("spbk opt1 nastran mts 1 2 3 ; nd1 12 dx dz ; nd3 5 rx ; ;\nspbk opt2 thickness ;");
  ASSERT_EQ(r.status, 0) << r.out;
  const Dynactl& d = dynactl();
  EXPECT_EQ(d.spbktype, 0);  // reset by the second "spbk"
  EXPECT_EQ(d.spbkthick, 1);
  ASSERT_EQ(d.spbkmatcount, 3);
  EXPECT_EQ(walen(wa::abaqstepdata), d.spbkmatstart + 3);
  for (hxint k = 1; k <= 3; ++k) EXPECT_EQ(waint(wa::abaqstepdata, d.spbkmatstart + k), k);
  EXPECT_EQ(d.spbknode[0], -1);  // reset by the second "spbk"
  EXPECT_EQ(d.spbkcode[0], 65);
  EXPECT_EQ(d.spbkcode[2], 512);
  EXPECT_EQ(r.out.find("missing the material list"), std::string::npos);
  r = optsession("spbk opt1 lsdyna nd2 4 dy ; ;");
  EXPECT_EQ(dynactl().spbktype, 1);
  EXPECT_EQ(dynactl().spbknode[1], 4);
  EXPECT_EQ(dynactl().spbkcode[1], 8);
  EXPECT_TRUE(has(r, " warning - spring back is missing the material list")) << r.out;
  struct Bad {
    const char* words;
    const char* message;
  };
  const Bad bad[] = {{"spbk opt1 abaqus", " warning - illegal spring back type"},
                     {"spbk opt2 thin", " warning - illegal sprong back thickness option"},
                     {"spbk nd1 3 dw", " warning - illegal nodal constraint"},
                     {"spbk opt3", " warning - illegal spring back option"}};
  for (const Bad& b : bad) {
    r = optsession(b.words, false);
    EXPECT_EQ(r.status, 1) << b.words << "\n" << r.out;
    EXPECT_TRUE(has(r, b.message)) << b.words << "\n" << r.out;
  }
  // Before the bad word, the reset of "spbk" stands.
  EXPECT_EQ(dynactl().spbkthick, -1);
}

// "staged": a header and 6 words a stage per record; two records append
// two, and the block names the second. An abandoned list stores nothing.
TEST(Lsdyopts, StagedConstruction) {
  const Optrun r = optsession(
      "staged 0 1 2 9.81 1 1 1 0 1 0.1 0 1 ;\n"
      "staged 0.5 1 3 9.8 0.9 2 1 0 1 0.1 0 1 2 1 2 0.2 1 2 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  const Dynactl& d = dynactl();
  ASSERT_EQ(d.stagecount, 2);
  EXPECT_EQ(d.stagestart, 12);
  EXPECT_EQ(walen(wa::abaqstepdata), 12 + 6 + 12);
  EXPECT_EQ(wareal(wa::abaqstepdata, 13), 0.5);
  EXPECT_EQ(waint(wa::abaqstepdata, 15), 3);
  EXPECT_EQ(waint(wa::abaqstepdata, 18), 2);
  EXPECT_EQ(waint(wa::abaqstepdata, 25), 2);
  EXPECT_EQ(wareal(wa::abaqstepdata, 30), 2.0);
  optsession("staged 0 1 2 9.81 1 1 1 0 1", false);
  EXPECT_EQ(dynactl().stagecount, 0);
  EXPECT_EQ(walen(wa::abaqstepdata), 0);
}

TEST(Lsdyopts, StageListErrors) {
  std::string many = "staged 0 1 2 9.81 1 1";
  for (int s = 1; s <= 834; ++s) many += "\n" + std::to_string(s) + " 0 1 0.1 0 1";
  Optrun r = optsession(many + " ;", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r, " error - exceeded limit of construction stages")) << r.out.substr(r.out.size() - 400);
  r = optsession("staged 0 1 2 9.81 1 1 1 0 1 0.1 0 1 :", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r, " error - illegal construction stage option")) << r.out;
}

// "gvst": the table appended to the load-curve data at its spare word, the
// materials brought into being with their records.
TEST(Lsdyopts, GravityByDepth) {
  Optrun r = optsession("gvst 9.81 z 1 4 ; 1000 0 1000 10 ;\ngvst 9.8 2 2 ; 500 1 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  const Dynactl& d = dynactl();
  EXPECT_EQ(d.gvstdir, 2);
  EXPECT_EQ(d.gvstnmat, 1);
  EXPECT_EQ(d.gvstmat[0], 2);
  EXPECT_EQ(d.gvstnpair, 1);
  // The first table took words 1 to 4, the second starts on the spare word 5.
  EXPECT_EQ(d.gvstpos, 5);
  EXPECT_EQ(walen(wa::lcdata), 7);
  EXPECT_EQ(wareal(wa::lcdata, 4), 10.0);
  EXPECT_EQ(wareal(wa::lcdata, 5), 500.0);
  EXPECT_EQ(wareal(wa::lcdata, 6), 1.0);
  EXPECT_EQ(matnums.maxmatno, 4);
  EXPECT_GE(walen(wa::matheader), 4 * matheaderwords);
  EXPECT_GE(walen(wa::matparams), 4 * matparamwords);
  r = optsession("gvst 9.81 w", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r, " error - illegal load direction")) << r.out;
  EXPECT_EQ(dynactl().gvstacc, 9.81);
  EXPECT_EQ(dynactl().gvstpos, -1);
  r = optsession("gvst 9.81 x 7 0 ;", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r, " error - illegal material number")) << r.out;
  EXPECT_EQ(matnums.maxmatno, 7);
  EXPECT_GE(walen(wa::matparams), 7 * matparamwords);
  EXPECT_EQ(dynactl().gvstnpair, 0);
  // A number past any machine's room sizes nothing.
  r = optsession("gvst 9.81 x 3 200000 ;", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r, " warning - material number too large - no action taken")) << r.out;
  EXPECT_EQ(matnums.maxmatno, 3);
  EXPECT_LT(walen(wa::matparams), 4 * matparamwords);
}

// The DYNA3D options take the same Brode blast words, before their own, and
// the same gravity loading by depth.
TEST(Lsdyopts, DynaThreeDeeSharesBrodeAndGravity) {
  dynareset();
  hxtest::Hxrun r;
  r.put("case.hx", "dynaopts\nhiteb 12\ngvst 9.81 y 1 ; 1000 0 ;\nend\n");
  ASSERT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << r.out;
  EXPECT_EQ(dynadb().hiteb, 12.0);
  EXPECT_EQ(dynaopt().brodeflag, 1);
  EXPECT_EQ(dynactl().gvstdir, 2);
  EXPECT_EQ(dynactl().gvstnpair, 1);
  EXPECT_EQ(wareal(wa::lcdata, dynactl().gvstpos), 1000.0);
}

// Cross sections: the plane values in list order, the identified form with
// its heading; a word of no value ends the operands and runs as a command.
TEST(Lsdyopts, CrossSections) {
  Optrun r = optsession("cplane psid 3 xct 0 zct 1 ;\nidhead csid 5 heading topplate2");
  ASSERT_EQ(r.status, 0) << r.out;
  const Dynadb& d = dynadb();
  EXPECT_EQ(d.cplane, 2);
  EXPECT_EQ(d.cplanevals[0], 3.0);
  EXPECT_EQ(d.cplanevals[1], 0.0);
  EXPECT_EQ(d.cplanevals[2], unsetreal);
  EXPECT_EQ(d.cplanevals[3], 1.0);
  EXPECT_EQ(d.csid, 5.0);
  EXPECT_EQ(std::string(d.csdesc, 70), "topplate" + std::string(62, ' '));
  r = optsession("cplane xct 1 psid 2 endtim 3");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(dynadb().cplane, 1);
  EXPECT_EQ(dynadb().cplanevals[0], unsetreal);
  EXPECT_EQ(dynadb().cplanevals[1], 1.0);
  EXPECT_EQ(dynactl().psid, 0);
  EXPECT_EQ(dynactl().endtim, 3.0);
}

// Option readers take only their own words: a command after an unfinished
// list stays in the input and runs.
TEST(Lsdyopts, ListsLeaveTheNextCommand) {
  const Optrun r = optsession("cplane psid 3\nendtim 2\nidhead\nendcyc 9");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(dynactl().endtim, 2.0);
  EXPECT_EQ(dynactl().endcyc, 9);
  EXPECT_EQ(dynadb().cplanevals[0], 3.0);
}

}  // namespace
