// The output file of each write and the dispatcher's passes over the node
// data of the merged mesh.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "analysis/materials/mattable.h"
#include "core/codetable.h"
#include "core/matrec.h"
#include "core/runmode.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/mergeoct.h"
#include "main/outdispatch.h"
#include "main/phaseloop.h"
#include "main/runstate.h"
#include "merge/mesh/gather.h"
#include "output/writers.h"
#include "part/meshcounts.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// opendeck in a directory of its own, its messages captured.
struct Decks : ::testing::Test {
  hxtest::Hxrun tmp;
  char cwd[4096] = {};
  void SetUp() override {
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(tmp.dir.c_str()), 0);
    core::runmode.names = Runnames{};
    core::runmode.outcount = 0;
    parmset(parm::outfiles, 0);
    setguiflag(0);
  }
  void TearDown() override { ASSERT_EQ(::chdir(cwd), 0); }
  std::string open(Outcode code) {
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    opendeck(code);
    (void)unitflush(termout);
    const std::string out = testing::internal::GetCapturedStdout();
    if (unitisopen(deckunit)) {
      EXPECT_EQ(unitclose(deckunit), 0);
    }
    return out;
  }
};

TEST_F(Decks, FirstDeckTakesTheNameLaterOnesANumber) {
  core::runmode.names.put(2, "run");
  EXPECT_EQ(open(Outcode::lsdyna_keyword), " output file name is run\n");
  EXPECT_EQ(open(Outcode::lsdyna_keyword), " output file name is run.0001\n");
  EXPECT_EQ(open(Outcode::lsdyna_keyword), " output file name is run.0002\n");
  EXPECT_TRUE(hxtest::fileexists(tmp.path("run")));
  EXPECT_TRUE(hxtest::fileexists(tmp.path("run.0002")));
  EXPECT_EQ(runmode.outcount, 3);
  EXPECT_EQ(parmget(parm::outfiles), 3);
}

TEST_F(Decks, CodesThatOpenNothingOrNameOtherwise) {
  core::runmode.names.put(2, "run");
  EXPECT_EQ(open(Outcode::none), "");  // no code: nothing opened, nothing counted
  EXPECT_EQ(runmode.outcount, 0);
  EXPECT_EQ(open(Outcode::mpacta), "");  // two files, opened by the writer
  EXPECT_EQ(runmode.outcount, 2);
  EXPECT_EQ(open(Outcode::stl2), "");  // one, opened by the writer
  EXPECT_EQ(runmode.outcount, 3);
  core::runmode.outcount = 0;
  // SAP2000 names its file itself (beside the output file): no deck.
  EXPECT_EQ(open(Outcode::sap2000), "");
  EXPECT_EQ(runmode.outcount, 1);
  core::runmode.outcount = 0;
  EXPECT_EQ(open(Outcode::tascflow), "");  // TASCflow names its files itself
  EXPECT_FALSE(hxtest::fileexists(tmp.path("run")));  // and none left an empty deck
}

TEST_F(Decks, LongNamesKeepTheirWholeLength) {
  const std::string dir = std::string(50, 'd');
  ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
  const std::string name = dir + "/deck";
  core::runmode.names.put(2, name.c_str());
  EXPECT_EQ(open(Outcode::lsdyna_keyword), " output file name is " + name + "\n");
  EXPECT_EQ(open(Outcode::lsdyna_keyword), " output file name is " + name + ".0001\n");
  EXPECT_TRUE(hxtest::fileexists(tmp.path(name + ".0001")));
}

TEST_F(Decks, ANameWithNoRoomForItsSuffixIsAnError) {
  const std::string name(253, 'n');
  core::runmode.names.put(2, name.c_str());
  core::runmode.outcount = 1;
  int status = -1;
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  try {
    opendeck(Outcode::lsdyna_keyword);
  } catch (const RunEnd& e) {
    status = e.status;
  }
  (void)unitflush(termout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find(" cannot take its numbered suffix"), std::string::npos) << out;
}

// A deck that would take the place of a file the run has open is refused,
// whatever name reaches that file: the run ends as an error and the file
// keeps what it held.
TEST(Decknames, NeverAFileTheRunHasOpen) {
  struct Case {
    const char* deck;    // the name "mof" gives
    const char* holder;  // the file it reaches
    const char* says;
  };
  const Case cases[] = {
      {"hsave", "hsave", " is the session file"},
      {"jou", "hsave", " is the session file"},  // a link to the journal
      {"hxhist", "hxhist", " is the history file"},
      {"case.hx", "case.hx", " is an input file"},
      {"more.hx", "more.hx", " is an input file"},  // an include file being read
  };
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    const std::string deck = c.deck;
    const std::string commands = "lsdyna keyword\nmof " + deck +
                                 "\nblock 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\nwrite\nend\n";
    if (deck == "more.hx") {
      r.put("case.hx", "include more.hx\n");
      r.put("more.hx", commands);
    } else {
      r.put("case.hx", commands);
    }
    if (deck == "jou") {
      ASSERT_EQ(::symlink("hsave", r.path("jou").c_str()), 0);
    }
    EXPECT_EQ(r.run({"-nogui", "i=case.hx"}), 1) << deck << "\n" << r.out;
    EXPECT_NE(r.out.find(" Hexmaker : Error: Cannot write output file\n " + deck + c.says + "\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("       0 OUTPUT FILE(S) WRITTEN\n       1 ERROR(S)\n  ERROR TERMINATION"), std::string::npos) << r.out;
    const std::string kept = r.file(c.holder);
    EXPECT_EQ(kept.find("*KEYWORD"), std::string::npos) << deck;
    if (deck == "case.hx" || deck == "more.hx") {
      EXPECT_EQ(kept, commands);
    }
    if (std::string(c.holder) == "hsave") {
      EXPECT_NE(kept.find("c  ERROR TERMINATION"), std::string::npos);
    }
  }
}

TEST(Mergeoct, DigitwiseLargerAndCompaction) {
  EXPECT_EQ(octmax6(0123, 0321), 0323);
  EXPECT_EQ(octmax6(07000000 | 01, 0), 01);  // digits above the sixth are dropped
  std::vector<hxint> num = {1, 2, 1, 0, 2};
  const std::vector<hxint> codes = {01, 020, 04, 0777, 0300};
  std::vector<hxint> merged = codes;
  mergeoctmax(num.data(), codes.data(), 5, merged.data(), 5);
  EXPECT_EQ(merged[0], 04);
  EXPECT_EQ(merged[1], 0320);
}

// Merged numbers above a point's own place (part ranges that overlap number
// a node once for each range) and above the room given: the codes are read
// from the points as they were, and nothing is written past the room.
TEST(Mergeoct, NumbersPastTheirPlaceAndTheRoom) {
  const std::vector<hxint> num = {3, 1, 2, 5};
  const std::vector<hxint> codes = {01, 02, 04, 07};
  std::vector<hxint> merged(4, 0);
  mergeoctmax(num.data(), codes.data(), 4, merged.data(), 3);
  EXPECT_EQ(merged, (std::vector<hxint>{02, 04, 01, 0}));
}

// A work space with n merged nodes in work array 7, all of them their own
// merged node, with the given codes.
void nodes(const std::vector<hxint>& codes, const std::vector<hxint>& map) {
  const hxint n = static_cast<hxint>(codes.size());
  ASSERT_TRUE(wainit(100000));
  waensure(wa::work7, 5 * n);
  waensure(wa::matheader, 11);
  waensure(wa::matparams, 240);
  for (hxint i = 1; i <= n; ++i) {
    wasetreal(wa::work7, i, static_cast<double>(i));
    wasetint(wa::work7, 3 * n + i, map[i - 1]);
    wasetint(wa::work7, 4 * n + i, codes[i - 1]);
  }
  part::mesh = Meshcounts{};
  part::mesh.nnode = n;
}

hxint codeof(hxint n, hxint i) { return waint(wa::work7, 4 * n + i); }

TEST(Outdispatch, PrepassesMarkBeamShellAndBrickNodes) {
  // Nodes 1..8 a brick, 9..10 a beam, 1, 2, 11, 12 a shell.
  nodes(std::vector<hxint>(12, 0), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  scrreset();
  // Scratch-record units as the start-up opens them.
  for (auto [u, recl] : std::vector<std::pair<hxint, hxint>>{{8, 27200}, {9, scrstate.br8.pagebytes()}, {15, 72000}}) {
    if (unitisopen(u)) (void)unitclose(u, true);
    ASSERT_EQ(unitopen(u, "", {.status = Fstatus::scratch, .access = Faccess::direct,
                               .form = Fform::unformatted, .recl = recl}),
              0);
  }
  hxint brick[10] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 0};
  scrbr8put(brick);
  hxint beam[27] = {9, 10, 0, 1};
  hxint grp[3] = {};
  scrbm2put(beam, grp);
  hxint shell[17] = {1, 2, 11, 12, 1};
  scrfc4put(shell);
  part::mesh.nbrick8 = 1;
  part::mesh.nbeam2 = 1;
  part::mesh.nshell4 = 1;
  const Mergedmesh& view = mrgview();
  std::vector<hxint> codes(12, 0);
  markbeamnodes(view, codes);
  markshellnodes(view, codes);
  EXPECT_EQ(codes[8], beammark);
  EXPECT_EQ(codes[10], shellmark);
  EXPECT_EQ(codes[0], shellmark);
  // NIKE3D: brick-only nodes get their rotations fixed, marked nodes do not.
  countbricks(view, codes, Outcode::nike3d);
  EXPECT_EQ(outcounts.solidcount, 1);
  EXPECT_EQ(codes[2], rotfixed);
  EXPECT_EQ(codes[0], shellmark);
  // DYNA3D with a thick-shell material: counted as thick shell.
  wasetint(wa::matheader, matintpos(1, Matint::elclass), 1);
  countbricks(mrgview(), codes, Outcode::dyna3d);
  EXPECT_EQ(outcounts.tshellcount, 1);
  EXPECT_EQ(outcounts.solidcount, 0);
  // Other codes count every brick as a solid.
  countbricks(mrgview(), codes, Outcode::abaqus);
  EXPECT_EQ(outcounts.solidcount, 1);
  // A code with thick shells, no thick-shell material: a solid, no thick shell.
  countbricks(mrgview(), codes, Outcode::dyna3d);
  wasetint(wa::matheader, matintpos(1, Matint::elclass), 0);
  countbricks(mrgview(), codes, Outcode::lsdyna_keyword);
  EXPECT_EQ(outcounts.tshellcount, 0);
  EXPECT_EQ(outcounts.solidcount, 1);
  for (hxint u : {8, 9, 15}) (void)unitclose(u, true);
}

// The dispatcher normalises the codes for its writer in codes of its own:
// the merged node table stays as the merge phase left it, so that a later
// write for another code sees the same node data. A code without its writer
// (taken off here: every deck code has one) is an internal error, its deck
// marked as failed.
TEST(Outdispatch, TheNodeTableOutlivesTheDeckUnchanged) {
  const std::vector<hxint> codes = {0123, 0321, 02, 0};
  const std::vector<hxint> map = {1, 1, 2, 3};
  nodes(codes, map);
  // A code whose writer is taken off for the test.
  const Writefn attached = codewriter(Outcode::tascflow);
  attachwriter(Outcode::tascflow, nullptr);
  parmset(parm::outcode, Outcode::tascflow);
  output::deckstate.failed = 0;
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  {
    hx::Deck deck(deckunit);
    outdispatch(mrgview(), deck);
  }
  (void)unitflush(termout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, " internal error - output code 24 has no deck writer: no deck is written\n");
  EXPECT_EQ(deckstate.failed, 1);
  attachwriter(Outcode::tascflow, attached);
  for (hxint i = 1; i <= 4; ++i) {
    EXPECT_EQ(codeof(4, i), codes[i - 1]) << i;
    EXPECT_EQ(waint(wa::work7, 12 + i), map[i - 1]) << i;
  }
  // A definition code names no deck: nothing is written, nothing failed.
  output::deckstate.failed = 0;
  parmset(parm::outcode, Outcode::fluentopts);
  testing::internal::CaptureStdout();
  {
    hx::Deck deck(deckunit);
    outdispatch(mrgview(), deck);
  }
  (void)unitflush(termout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(deckstate.failed, 0);
  parmset(parm::outcode, Outcode::none);
}

// The ANSYS deck's spring-damper and point-mass materials exist while its
// writer runs, in the dispatcher's adds made before its view (which counts
// them and is not stale), and are dropped after it; the request words stay
// as they were.
struct Ansysseen {
  hxint maxmat = 0, viewmats = 0, spring0 = 0, spring1 = 0, pointmass = 0;
  double type0 = 0.0, option1 = 0.0, typemass = 0.0;
};
Ansysseen ansysseen;
void ansyswriter(const Mergedmesh& mesh, Deck&) {
  mesh.check();
  Ansysseen& a = ansysseen;
  a.maxmat = matnums.maxmatno;
  a.viewmats = mesh.mats.count;
  a.spring0 = ansysadds.spring[0];
  a.spring1 = ansysadds.spring[1];
  a.pointmass = ansysadds.pointmass;
  a.type0 = matreal(a.spring0, static_cast<Matreal>(2));
  a.option1 = matreal(a.spring1, static_cast<Matreal>(216));  // KEYOPT(3): torsional
  a.typemass = matreal(a.pointmass, static_cast<Matreal>(2));
}
TEST(Outdispatch, AnsysMaterialsLiveWhileItsWriterRuns) {
  nodes({0, 0}, {1, 2});
  setmaxmatno(2);
  matsize();
  setansysreq(0, 1);
  setansysreq(1, 1);
  waensure(wa::ptmass117, 8);
  wasetint(wa::ptmass117, 1, 2);
  attachwriter(Outcode::ansys, ansyswriter);
  parmset(parm::outcode, Outcode::ansys);
  for (int pass = 0; pass < 2; ++pass) {
    ansysseen = Ansysseen{};
    {
      hx::Deck deck(deckunit);
      outdispatch(outview(Outcode::ansys), deck);
    }
    EXPECT_EQ(ansysseen.maxmat, 5) << pass;
    EXPECT_EQ(ansysseen.viewmats, 5) << pass;
    EXPECT_EQ(ansysseen.spring0, 3);
    EXPECT_EQ(ansysseen.spring1, 4);
    EXPECT_EQ(ansysseen.pointmass, 5);
    EXPECT_EQ(ansysseen.type0, 14.0);
    EXPECT_EQ(ansysseen.option1, 1.0);
    EXPECT_EQ(ansysseen.typemass, 21.0);
    EXPECT_EQ(matnums.maxmatno, 2);
    EXPECT_EQ(ansysreq[0], 1);
    EXPECT_EQ(ansysreq[1], 1);
  }
  attachwriter(Outcode::ansys, nullptr);
  parmset(parm::outcode, Outcode::none);
  setansysreq(0, 0);
  setansysreq(1, 0);
  wagrow(wa::ptmass117, -8);
}

TEST(Outdispatch, NoOutputCodeWarnsAndLeavesTheCodes) {
  nodes({05, 07}, {1, 2});
  parmset(parm::outcode, Outcode::none);
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  {
    hx::Deck deck(deckunit);
    outdispatch(mrgview(), deck);
  }
  (void)unitflush(termout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " warning - no output option was specified\n");
  EXPECT_EQ(codeof(2, 1), 05);
}

}  // namespace
