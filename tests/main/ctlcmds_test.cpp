// Control-phase commands: what each group leaves in the run state, and the
// order in which the interpreter tests the words.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "input/coordsys.h"
#include "input/params.h"
#include "main/ctlinterp.h"
#include "main/ctlmotion.h"
#include "main/ctlpicture.h"
#include "main/runstate.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/parttable.h"
#include "part/xfstack.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// Copies a fixed-width character field into a string for comparison with a literal. n must be the
// declared width of the field, 80 for the family names and 8 for deftv, since the field is read by
// width and not up to a terminator.
std::string field(const char* f, std::size_t n) { return std::string(trimmed(f, n)); }

// Runs a command file to its end and hands the final state to check.
void session(const std::string& commands, const std::function<void(const std::string&)>& check) {
  // Both globals outlive a run, so they go back to their defaults first. Otherwise a family name
  // or colour stored by an earlier session could satisfy a check.
  picsettings = Picsettings{};
  graphics::picout = Picout{};
  hxtest::Hxrun r;
  r.put("case.hx", commands + "\nend\n");
  // A failed ASSERT returns from this helper alone: check is then not called, but the calling test
  // goes on to its next session. Requiring 0 also means that no command passed here may raise an
  // error.
  ASSERT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << commands << "\n" << r.out;
  check(r.out);
}

TEST(Ctlcommands, PostscriptFamily) {
  session("ps abcdef", [](const std::string&) {
    EXPECT_EQ(field(picout.psfamname, 80), "abcdef");
    EXPECT_EQ(picout.psfamlen, 6);
  });
  // "off" keeps the old name in psfamsave and stores the word "none" as the family, which is why
  // the length is 4 and not 0.
  session("postscri abcdef\nps off", [](const std::string&) {
    EXPECT_EQ(field(picout.psfamname, 80), "none");
    EXPECT_EQ(field(picout.psfamsave, 80), "abcdef");
    EXPECT_EQ(picout.psfamlen, 4);
  });
  // "on" brings the saved name back together with its length, from 4 to 6 again.
  session("ps abcdef\nps off\nps on", [](const std::string&) {
    EXPECT_EQ(field(picout.psfamname, 80), "abcdef");
    EXPECT_EQ(picout.psfamlen, 6);
    EXPECT_EQ(picout.psfamseq, 0);
  });
  // The case is kept: "OFF" is a family name, not the switch.
  session("ps OFF", [](const std::string&) { EXPECT_EQ(field(picout.psfamname, 80), "OFF"); });
  // The field is 80 wide, but the length stops at 77 for a longer name.
  session("ps " + std::string(80, 'q'), [](const std::string&) { EXPECT_EQ(picout.psfamlen, 77); });
}

TEST(Ctlcommands, PartModeAndDisplaySettings) {
  // The colour commands write to separate slots: "mesh" is slot 0 and gets 2 for red, "tax" is
  // slot 5 and gets 7 for yellow. A thickness of exactly 10.0 is accepted, so the upper limit is
  // part of the range.
  session("partmode interval\nset tv view\nset cblind on\nset bgcolr on\nset thick 10.0\n"
          "set mesh red\nset tax yellow",
          [](const std::string&) {
            EXPECT_EQ(partmode, 1);
            EXPECT_EQ(field(picsettings.deftv, 8), "view");
            EXPECT_EQ(picout.cblind, 1);
            EXPECT_EQ(picout.bgswap, 1);
            EXPECT_EQ(picout.linethick, 10.0);
            EXPECT_EQ(picout.itemcolour[0], 2);
            EXPECT_EQ(picout.itemcolour[5], 7);
          });
  // The later partmode wins, 1 and then 0. Thickness 0 is the lower end of the range and is
  // accepted, where -1 is refused in the next test.
  session("partmode i\npartmode s\nset thick 0", [](const std::string&) {
    EXPECT_EQ(partmode, 0);
    EXPECT_EQ(picout.linethick, 0.0);
  });
}

// A failed setting keeps the previous value (read from the standard input,
// where the error does not end the run; it is counted).
TEST(Ctlcommands, RefusedValuesKeepThePreviousOne) {
  // No valid "set tv" is given below, so the "none" checked at the end is the default that the
  // refused "what" has to leave in place.
  picsettings = Picsettings{};
  hxtest::Hxrun r;
  // The exit status is 1 because errors were counted, yet the lines after each error are still
  // carried out: "mate 5" is stored although two thickness values were refused before it.
  ASSERT_EQ(r.run({"-nogui"}, "set thick 2.5\nset thick 10.5\nset thick -1\npartmode i\n"
                              "partmode int\nmate 5\nmate 0\nset tv what\nend\n"),
            1);
  EXPECT_EQ(picout.linethick, 2.5);
  EXPECT_EQ(partmode, 1);
  EXPECT_EQ(matnums.defmatno, 5);
  EXPECT_EQ(field(picsettings.deftv, 8), "none");
}

TEST(Ctlcommands, DialectsAndOutputCodes) {
  // A material family sets only the definition code; "flowmats" is taken at once.
  session("lsdyna keyword\nflowmats", [](const std::string&) {
    EXPECT_EQ(parmget(parm::outcode), Outcode::lsdyna_keyword);
    EXPECT_EQ(parmget(parm::defcode), Outcode::cfx4);
  });
  // The reverse of an output command: only the definition code changes and the output code stays
  // none.
  session("dynaopts", [](const std::string&) {
    EXPECT_EQ(parmget(parm::defcode), Outcode::dyna3d);
    EXPECT_EQ(parmget(parm::outcode), Outcode::none);
  });
  session("flueopts",
          [](const std::string&) { EXPECT_EQ(parmget(parm::defcode), Outcode::fluentopts); });
  session("lsdyna3d fixed",
          [](const std::string&) { EXPECT_EQ(parmget(parm::outcode), Outcode::lsdyna_fixed); });
  session("stl 3", [](const std::string&) { EXPECT_EQ(parmget(parm::outcode), Outcode::stl3); });
  // Two output commands in a row do not add up; the second replaces the first.
  session("universal\nviewpoint",
          [](const std::string&) { EXPECT_EQ(parmget(parm::outcode), Outcode::viewpoint); });
  session("cfx5a", [](const std::string&) { EXPECT_EQ(parmget(parm::outcode), Outcode::cfx5); });
  // This dialect also leaves a pending element order, so a test of the output code alone would
  // miss half of its effect.
  session("icfep", [](const std::string&) {
    EXPECT_EQ(parmget(parm::outcode), Outcode::icfep);
    EXPECT_EQ(elemorder.pendorder, 2);
    EXPECT_EQ(elemorder.pendkind, 1);
  });
  session("cosim", [](const std::string&) { EXPECT_EQ(elemorder.pendkind, 1); });
  // The kinds combine: "cosim" alone gives 1, but after "icfep", which also gives 1 alone, the
  // result is 3. A plain overwrite would leave 1.
  session("icfep\ncosim", [](const std::string&) { EXPECT_EQ(elemorder.pendkind, 3); });
  session("mate 5", [](const std::string&) { EXPECT_EQ(matnums.defmatno, 5); });
}

TEST(Ctlcommands, CoordinateOrderAndGlobalTransform) {
  // Two axes are typed and the third is worked out as the one left over: 2 1 gives 3, and 1 3
  // gives 2. "csca 2" reaches all three scales, then "ysca 3" replaces the second, giving 2, 3, 2.
  // It does not multiply, which would give 6.
  session("exch 2 1\ngexch 1 3\ncsca 2\nxoff 10\nysca 3\nzoff -1", [](const std::string&) {
    EXPECT_EQ(parmget(parm::exch1), 2);
    EXPECT_EQ(parmget(parm::exch2), 1);
    EXPECT_EQ(parmget(parm::exch3), 3);
    EXPECT_EQ(nodexform.globaxes[0], 1);
    EXPECT_EQ(nodexform.globaxes[1], 3);
    EXPECT_EQ(nodexform.globaxes[2], 2);
    EXPECT_EQ(nodexform.globscale[0], 2.0);
    EXPECT_EQ(nodexform.globscale[1], 3.0);
    EXPECT_EQ(nodexform.globscale[2], 2.0);
    EXPECT_EQ(nodexform.globoffset[0], 10.0);
    EXPECT_EQ(nodexform.globoffset[2], -1.0);
  });
  session("fllomaax ts", [](const std::string&) { EXPECT_EQ(runstate.flipopt, 1); });
  // The unknown word is not counted as an error, since session requires exit status 0.
  session("fllomaax rs\nfllomaax nonsense", [](const std::string&) { EXPECT_EQ(runstate.flipopt, 3); });
}

TEST(Ctlcommands, DensityGrowsTheMaterialArrays) {
  // Material 12 needs room for all twelve: 12 * 240 = 2880 parameter words and 12 * 11 = 132
  // header words. Its density is the fifth word of its block, at 11 * 240 + 4 counted from zero.
  session("rho 12 7.8e-9", [](const std::string&) {
    EXPECT_EQ(matnums.maxmatno, 12);
    EXPECT_EQ(matnums.curmatno, 12);
    EXPECT_GE(walen(wa::matheader), 132);
    EXPECT_GE(walen(wa::matparams), 2880);
    EXPECT_EQ(wareal(wa::matparams, 11 * 240 + 4), 7.8e-9);
  });
  // A refused material number leaves the current one as it was.
  hxtest::Hxrun r;
  ASSERT_EQ(r.run({"-nogui"}, "ro 3 1.5\nro 0\nro -4\nend\n"), 1);
  EXPECT_EQ(matnums.curmatno, 3);
  EXPECT_EQ(wareal(wa::matparams, 2 * 240 + 4), 1.5);
}

TEST(Ctlcommands, WordsNoRowTakesAreLeftForTheCaller) {
  for (const char* w : {"post    ", "veloc   ", "mat     ", "blox    ", "bloc    ", "merge   "}) {
    // Cleared before each word, so that the answer does not depend on a definition code left by an
    // earlier test.
    parmset(parm::defcode, Outcode::none);
    EXPECT_EQ(ctlinterp(Wordview(w, 8)), Status::notmine) << w;
  }
}

}  // namespace

namespace {

using namespace hx;

TEST(Ctlmotion, VelocityRotationAndZeroTolerance) {
  hxtest::Hxrun r;
  // The check that value[8] is 0.0 after the refused rotation relies on this reset.
  part::partvel = Partvel{};
  part::repopts = Repopts{};
  ASSERT_EQ(r.run({"-nogui"}, "velo 1 0 0\nrota 1 2 3 0 0 1e-10\nztol 1e-6\nend\n"), 1);
  EXPECT_EQ(partvel.flag, 1);
  EXPECT_EQ(partvel.value[0], 1.0);
  EXPECT_EQ(partvel.value[8], 0.0);  // the near-zero axis was refused
  EXPECT_NE(r.out.find(" error - axis of rotation is zero"), std::string::npos);
  EXPECT_EQ(coordtol.zerotol, 1e-6);
  // The limit for a zero axis lies between 1e-10 and 1e-8. The "ztol 1e-6" of the run before does
  // not raise it, since 1e-8 is smaller than that and is accepted.
  ASSERT_EQ(r.run({"-nogui"}, "rota 1 2 3 0 0 1e-8\nend\n"), 0);
  EXPECT_EQ(partvel.value[3], 1.0);
  EXPECT_EQ(partvel.value[8], 1e-8);
  EXPECT_EQ(repopts.velgiven, 1);
}

TEST(Ctlmotion, TolerancesShareOneSequence) {
  hxtest::Hxrun r;
  part::repopts = Repopts{};
  // Stamps are handed out in command order: ptol gets 1, the first bptol 2, bnstol 3, the second
  // bptol 4. The last two commands are refused and use up no stamp, so tolseq ends at 4.
  ASSERT_EQ(r.run({"-nogui"}, "ptol 7 0.01\nbptol 2 5 0.1\nbnstol left right 0.2\n"
                              "bptol 5 2 0.3\nbpto 0 3 0.4\nptol -1\nend\n"),
            1);
  // ptol for a part not made yet grows the part records to it.
  EXPECT_GE(walen(wa::parttab44), partintwords * 7);
  EXPECT_EQ(partreal(7, Partreal::tol), 0.01);
  EXPECT_EQ(partint(7, Partint::tolstamp), 1);
  // One pair, replaced by the later command with its stamp.
  EXPECT_EQ(repopts.npairtol, 1);
  // A pair matches in either order, so 5 2 replaces 2 5. The numbers are stored as last typed, 5
  // first.
  EXPECT_EQ(waint(wa::bptolint, 1), 5);
  EXPECT_EQ(waint(wa::bptolint, 2), 2);
  EXPECT_EQ(waint(wa::bptolint, 3), 4);
  EXPECT_EQ(wareal(wa::bptolreal, 1), 0.3);
  EXPECT_EQ(repopts.nbnstol, 1);
  EXPECT_EQ(repopts.bnsseq[0], 3);
  // Names are blank-padded to eight characters, and the comparison takes all eight.
  EXPECT_EQ(std::string(repopts.bnsname2[0], 8), "right   ");
  EXPECT_EQ(repopts.tolseq, 4);
  EXPECT_EQ(repopts.pairtolcap, 100);
}

TEST(Ctlmotion, TheHundredAndFirstBnstolIsRefused) {
  hxtest::Hxrun r;
  part::repopts = Repopts{};
  std::string in;
  // The same two names are given each time. Unlike the part pairs, repeated bnstol commands are
  // not merged, so 100 entries fill up and the last command is refused.
  for (int k = 0; k < 101; ++k) in += "bnstol a b 1\n";
  ASSERT_EQ(r.run({"-nogui"}, in + "end\n"), 1);
  EXPECT_EQ(repopts.nbnstol, 100);
  EXPECT_NE(r.out.find(" error - exceeded the maximum number of bnstol commands"), std::string::npos);
}

TEST(Ctlparams, ScalarParameters) {
  hxtest::Hxrun r;
  input::paramtab = Paramtab{};
  ASSERT_EQ(r.run({"-nogui"}, "para a 1 b 2.5 ;\nend\n"), 0) << r.out;
  char name[16];
  // The lookup takes a blank-padded name of 16 characters, so the literal is spread into the full
  // field first.
  putfield(name, 16, "a");
  double v = 0.0;
  hxint iv = 0;
  hxint code = -1;
  paramlookup(name, v, iv, code);
  EXPECT_EQ(v, 1.0);
  EXPECT_EQ(iv, 1);
  putfield(name, 16, "b");
  paramlookup(name, v, iv, code);
  EXPECT_EQ(v, 2.5);
}

}  // namespace
